/* A known-bad input of the checks on a program's headers, linked without one of
 * the protections that tyx has, or with a library that tyx must not need. */
int main(void) { return 0; }
