#!/usr/bin/env bash
# A known-bad input of run_cases.sh, which must fail the case: a prefix that starts tyx with one
# fault, a day moved (grid), 1 for the usage status (status), standard output and error swapped
# (stream), TZ ignored (zone), a failed write reported as a success (hidden).   fault.sh KIND ...
kind=$1
shift
case $kind in
  grid) "$@" | sed '3s/ 1 / 2 /' && exit "${PIPESTATUS[0]}" ;;
  status) "$@" || { status=$? && exit $((status == 255 ? 1 : status)); } ;;
  stream) exec "$@" 3>&1 1>&2 2>&3 ;;
  zone) TZ=UTC0 exec "$@" ;;
  hidden) "$@" 2>/dev/null || exit 0 ;;
esac
