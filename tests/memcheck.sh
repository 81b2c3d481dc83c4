#!/usr/bin/env bash
# A prefix of run_cases.sh: PROGRAM under memcheck, which must find no error, no leak, no
# descriptor open but the standard three, and for a month given in full and printed, not one
# allocation (today's date may allocate in the C library's zone code). Then it ends as PROGRAM
# did, or else with status 99, saying why.   memcheck.sh VALGRIND PROGRAM [ARGUMENT...]
set -uo pipefail
valgrind=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# What the test runner leaves open (ctest's log, make's job server) is closed first. valgrind's
# lines on standard error begin with ==PID==, the rest are the program's (a log file would take the
# lowest free descriptor).
for fd in /proc/self/fd/*; do
  fd=${fd##*/}
  [ "$fd" -le 2 ] || [ ! -e "/proc/self/fd/$fd" ] || eval "exec $fd>&-"
done
"$valgrind" --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite --track-fds=yes \
  "$@" 2>"$log"
status=$?
grep -v '^==[0-9]*== ' "$log" >&2
faults=$(
  grep -E '== (Invalid|Conditional|Mismatched|Syscall)|definitely lost: [1-9]' "$log"
  grep -E 'Open file descriptor ([3-9]|[1-9][0-9]+):' "$log"
  [ $# -lt 3 ] || [ $status -ne 0 ] || grep -E 'total heap usage: [1-9]' "$log"
  grep -q 'ERROR SUMMARY: 0 errors' "$log" || grep 'ERROR SUMMARY' "$log" || echo "no summary"
)
[ -z "$faults" ] || { echo "memcheck: $faults" >&2 && exit 99; }
exit $status
