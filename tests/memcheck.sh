#!/usr/bin/env bash
# A prefix of tests/run_cases.sh: runs PROGRAM under valgrind's memcheck, which must find no error,
# no leak, no descriptor left open but the standard three and, where both the month and the year
# are given and it prints them, not one allocation: such a month is formatted on the stack and
# written unbuffered. Then it ends as PROGRAM did; otherwise with status 99, saying why.
#   memcheck.sh VALGRIND PROGRAM [ARGUMENT...]
# Today's date may allocate in the C library's time-zone code.
set -uo pipefail
valgrind=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The descriptors that the test runner leaves open (ctest's log, make's job server) are closed
# first, so that any other one still open at exit is the program's.
for fd in /proc/self/fd/*; do
  fd=${fd##*/}
  [ "$fd" -le 2 ] || [ ! -e "/proc/self/fd/$fd" ] || eval "exec $fd>&-"
done
# Its log on a descriptor of its own, which it does not count as the program's: a log file that
# valgrind opened itself would take the lowest free one, standard output where that is closed.
exec 9>"$log"
"$valgrind" --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite --track-fds=yes \
  --log-fd=9 "$@"
status=$?
exec 9>&-
faults=$(grep -E 'ERROR SUMMARY: [1-9]|definitely lost: [1-9]' "$log")
faults+=$(grep -E 'Open file descriptor ([3-9]|[1-9][0-9]+):' "$log" | grep -vF ": $log")
grep -q 'ERROR SUMMARY: 0 errors' "$log" || faults+="no ERROR SUMMARY from valgrind"
if [ $# -ge 3 ] && [ $status -eq 0 ]; then
  faults+=$(grep -E 'total heap usage: [1-9]' "$log")
fi
[ -z "$faults" ] || {
  echo "memcheck: $faults" >&2
  exit 99
}
exit $status
