#!/usr/bin/env bash
# The program's cases (tests/cases/table) on one tyx, run as a user runs it:
#   run_cases.sh [--only NAME]... [--oracle PROGRAM] [--clock NAME=LIB] [--windows] TYX [PREFIX...]
#   run_cases.sh --sweep all|sample --oracle PROGRAM [--windows] TYX [PREFIX...]
# PREFIX, word for word, starts TYX (qemu-NAME -cpu MODEL, Wine and windows_run, memcheck.sh).
# PROGRAM is tyx_oracle; without it the cases about today are skipped. LIB (fixed_clock.c) is
# preloaded through NAME (LD_PRELOAD; under qemu QEMU_SET_ENV, as LD_PRELOAD=LIB) to stop the
# clock; without it those cases are skipped. --windows: CR LF ends each line, the usage status is
# -1 (windows_run shows it as 255), a gone reader's 1. --sweep: every month that tyx accepts, or
# a sample of years. Ends with `N passed, N failed, N skipped`; status 1 if any failed, 77 if all
# were skipped, 2 for wrong words.
set -euo pipefail
cases=$(dirname "$0")/cases
only=() oracle="" clock="" windows="" sweep=""
while [ $# -gt 0 ]; do
  case $1 in
    --only) only+=("${2:?}") && shift 2 ;;
    --oracle | --clock | --sweep) declare "${1#--}=${2:?$1 needs a value}" && shift 2 ;;
    --windows) windows=1 && shift ;;
    *) break ;;
  esac
done
tyx=${1:?usage: run_cases.sh [OPTION...] TYX [PREFIX...]}
prefix=("${@:2}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0 failed=0 skipped=0

# as_written: standard input as tyx writes it here (CR LF on Windows).
as_written() { if [ -n "$windows" ]; then sed -z 's/\n/\r\n/g'; else cat; fi; }
# shown LABEL FILE: the bytes of FILE, each line's end marked with $, C escapes for the rest.
shown() { LC_ALL=C sed -n 'l 0' "$2" | sed "s/^/$1> /"; }

# run_case NAME STATUS STDOUT-TO STDOUT STDERR ENVIRONMENT [ARGUMENT...]
run_case() {
  local name=$1 status=$2 to=$3 out=$4 err=$5 set=$6 item skip="" code=0 differs=()
  local environment=(LC_ALL=C.UTF-8 TZ=UTC0) # tyx reads no locale; a prefix and Wine may
  for item in ${set//,/ }; do
    case $item in
      -) ;;
      clock=*) environment+=("$clock" "TYX_TEST_NOW=${item#clock=}") ;;
      *) environment+=("$item") ;;
    esac
  done
  shift 6
  [[ $set != *clock=* || -n $clock ]] || skip="its clock cannot be stopped here (no preloading)"
  [[ $out != today* || -n $oracle ]] || skip="no oracle for today's month"
  [[ $to != full || -z $windows ]] || skip="Windows has no /dev/full"
  if [ -n "$skip" ]; then
    echo "skipped: $name: $skip"
    skipped=$((skipped + 1))
    return
  fi
  # The month of today (today+HOURS ahead of UTC), or of this year (today-MONTH), from the oracle.
  local month=${out%+*} hours=${out#*+}
  month=${month#today} && [[ $out == *+* ]] || hours=0
  expected() { case $out in
    -) : ;;
    today*) "$oracle" today ${month:+"${month#-}"} "$hours" ;;
    *) cat "$cases/$out" ;;
  esac | as_written >"$scratch/expect-out"; }
  expected
  local errors=/dev/null
  [ "$err" = - ] || errors=$cases/$err
  as_written <"$errors" >"$scratch/expect-err"
  # SIGPIPE's default action, whatever this shell ignores.
  local command=(env --default-signal=PIPE "${environment[@]}" "${prefix[@]}" "$tyx" "$@")
  : >"$scratch/actual-out"
  (
    case $to in
      pipe) exec >"$scratch/actual-out" ;;
      full) exec >/dev/full ;;
      closed) exec >&- ;;
      gone) # a pipe whose one reader is closed before tyx starts
        mkfifo "$scratch/pipe"
        # shellcheck disable=SC2094 # both ends of the one pipe
        exec {reader}<>"$scratch/pipe" {writer}>"$scratch/pipe"
        exec {reader}<&- >&"$writer" {writer}>&-
        ;;
    esac
    exec "${command[@]}"
  ) 2>"$scratch/actual-err" || code=$?
  rm -f "$scratch/pipe"
  case $status in
    usage) status=255 ;;
    sigpipe) status=$((${windows:-0} ? 1 : 128 + 13)) ;;
  esac
  # The date may have changed during the run.
  [[ $out != today* ]] || cmp -s "$scratch/expect-out" "$scratch/actual-out" || expected
  cmp -s "$scratch/expect-out" "$scratch/actual-out" || differs+=(out)
  cmp -s "$scratch/expect-err" "$scratch/actual-err" || differs+=(err)
  [ "$code" = "$status" ] || differs+=(status)
  if [ ${#differs[@]} -eq 0 ]; then
    passed=$((passed + 1))
    return
  fi
  failed=$((failed + 1))
  echo "FAILED: $name: ${differs[*]} differ"
  echo "command> $(printf '%q ' "${command[@]}")"
  for item in out err; do
    [[ " ${differs[*]} " != *" $item "* ]] || shown "expect-$item" "$scratch/expect-$item"
    [[ " ${differs[*]} " != *" $item "* ]] || shown "actual-$item" "$scratch/actual-$item"
  done
  printf 'expect-status> %s\nactual-status> %s\n' "$status" "$code"
}

# run_sweep all|sample: each month that the oracle lists, through tyx, against the oracle's.
run_sweep() {
  local month year count
  "$oracle" sweep "$1" >"$scratch/sweep"
  sed '/^--$/,$d' "$scratch/sweep" >"$scratch/pairs"
  sed '1,/^--$/d' "$scratch/sweep" | as_written >"$scratch/expect-out"
  while read -r month year; do
    "${prefix[@]}" "$tyx" "$month" "$year" || echo "tyx $month $year: $?" >>"$scratch/statuses"
  done <"$scratch/pairs" >"$scratch/actual-out"
  count=$(wc -l <"$scratch/pairs")
  if cmp "$scratch/expect-out" "$scratch/actual-out" && [ ! -f "$scratch/statuses" ]; then
    echo "every month of the sweep ($1: $count) as the oracle has it"
    passed=$count
  else
    failed=1 passed=$((count - 1))
    cat "$scratch/statuses" 2>/dev/null || :
    diff <(shown expect "$scratch/expect-out") <(shown actual "$scratch/actual-out") | head -n 40
  fi
}

if [ -n "$sweep" ]; then
  run_sweep "$sweep"
else
  words=()
  while read -r name rest; do
    [ ${#only[@]} -eq 0 ] || [[ " ${only[*]} " == *" $name "* ]] || continue
    # Shell words in a file of this tree: the one eval, for their quoting alone.
    eval "words=($rest)"
    run_case "$name" "${words[@]}"
    # A month file is the oracle's.
    [ -z "$oracle" ] || [[ ! ${words[2]} =~ ^([0-9]{4})-([0-9]{2})$ ]] ||
      cmp <("$oracle" "${BASH_REMATCH[1]}" "$((10#${BASH_REMATCH[2]}))") "$cases/${words[2]}" ||
      failed=$((failed + 1))
  done < <(sed -e '/^#/d' -e '/^[[:space:]]*$/d' "$cases/table")
  [ $((passed + failed + skipped)) -gt 0 ] || { echo "no case named ${only[*]}" >&2 && exit 2; }
fi
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] || exit 1
[ "$passed" -gt 0 ] || exit 77 # all skipped, or none named: CTest's SKIP_RETURN_CODE
