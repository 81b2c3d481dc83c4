#!/usr/bin/env bash
# fault.sh KIND TYX...: run_cases.sh's known-bad input, tyx with a day moved (grid), status 1 for
# usage (status), its streams swapped (stream), TZ ignored (zone), a write error hidden (hidden).
kind=$1
shift
case $kind in
  grid) "$@" | sed '3s/ 1 / 2 /' && exit "${PIPESTATUS[0]}" ;;
  status) "$@" || { status=$? && exit $((status == 255 ? 1 : status)); } ;;
  stream) exec "$@" 3>&1 1>&2 2>&3 ;;
  zone) TZ=UTC0 exec "$@" ;;
  hidden) "$@" 2>/dev/null || exit 0 ;;
esac
