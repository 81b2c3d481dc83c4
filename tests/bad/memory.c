/* Known-bad inputs of memcheck.sh: the fault that the first argument names. */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>

char *volatile kept;

int main(int argc, char *argv[]) {
  const char *fault = argc > 1 ? argv[1] : "";
  if (strcmp(fault, "leak") == 0) {
    kept = malloc(16);
    kept = NULL;
  } else if (strcmp(fault, "allocation") == 0) { /* given two arguments, as a whole month */
    kept = malloc(16);
    free(kept);
  } else if (strcmp(fault, "invalid-read") == 0) {
    kept = malloc(4);
    /* cppcheck-suppress arrayIndexOutOfBounds ; one past its end, the fault */
    return kept[4];
  } else if (strcmp(fault, "descriptor") == 0) {
    return open("/dev/null", O_RDONLY) < 0;
  }
  return 0;
}
