/* A known-bad input of the checks on a program's headers and code: built as tyx is, it has every
 * protection that tyx has (a canary for its buffer, a fortified call, the loader's); each plant
 * takes one away, or adds a library that tyx must not need. */
#include <stdio.h>
#ifdef NO_CANARY /* as an attribute: the hardening's options come after the plant's */
__attribute__((no_stack_protector))
#endif
int main(int argc, char **argv) {
  char line[64];
  snprintf(line, sizeof line, "%d %s", argc, argv[0]);
  return puts(line) < 0;
}
