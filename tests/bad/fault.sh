#!/usr/bin/env bash
# A prefix of run_cases.sh that starts tyx with one fault planted, a known-bad input of the
# runner, which must fail the case:   fault.sh KIND TYX [ARGUMENT...]
# grid: a day moved; status: 1 for the usage text's status; stream: standard output and error
# swapped; zone: TZ ignored; hidden: a failed write reported as a success.
kind=$1
shift
case $kind in
  grid) "$@" | sed '3s/ 1 / 2 /' && exit "${PIPESTATUS[0]}" ;;
  status) "$@" || { status=$? && exit $((status == 255 ? 1 : status)); } ;;
  stream) exec "$@" 3>&1 1>&2 2>&3 ;;
  zone) TZ=UTC0 exec "$@" ;;
  hidden) "$@" 2>/dev/null || exit 0 ;;
esac
