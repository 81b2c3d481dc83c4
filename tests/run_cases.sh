#!/usr/bin/env bash
# The program's cases (tests/cases/table) on one tyx, run as a user runs it: each one's standard
# output, standard error and status against the bytes beside the table.
#   run_cases.sh [OPTION...] TYX [PREFIX...]
# PREFIX is the command that starts TYX, kept word for word: nothing natively, qemu-NAME -cpu
# MODEL, Wine with tyx_windows_run.exe, tests/memcheck.sh. The options:
#   --only NAME        that case (again for more); by default every one
#   --oracle PROGRAM   tyx_oracle, built for this machine: without it, the cases about today are
#                      skipped
#   --clock NAME=LIB   preloads LIB, a stand-in for the clock (tests/fixed_clock.c), through the
#                      variable NAME (LD_PRELOAD, or QEMU_SET_ENV as LD_PRELOAD=LIB): without it,
#                      the cases that stop the clock are skipped
#   --windows          a Windows tyx: CR LF ends each line, the usage text's status is -1 (the
#                      helper shows it as 255 and any other code over 254 as 254), a gone reader's
#                      1; no /dev/full
#   --sweep all|sample instead of the table, every month that tyx accepts (or those of a sample of
#                      years) against the oracle's
# Closes with `N passed, N failed, N skipped`; exit status 1 if any failed, 77 if all were
# skipped, 2 if the words were wrong.
set -euo pipefail
cases=$(dirname "$0")/cases
only=() oracle="" clock="" windows="" sweep=""
while [ $# -gt 0 ]; do
  case $1 in
    --only) only+=("$2") && shift 2 ;;
    --oracle) oracle=$2 && shift 2 ;;
    --clock) clock=$2 && shift 2 ;;
    --windows) windows=1 && shift ;;
    --sweep) sweep=$2 && shift 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || {
  echo "usage: run_cases.sh [OPTION...] TYX [PREFIX...]" >&2
  exit 2
}
tyx=$1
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
  local name=$1 status=$2 to=$3 out=$4 err=$5 assignments=$6 item
  shift 6
  local environment=(TZ=UTC0) hours=0 skip=""
  for item in ${assignments//,/ }; do
    case $item in
      -) ;;
      clock=*)
        [ -n "$clock" ] || skip="its clock cannot be stopped here (no preloading)"
        environment+=("$clock" "TYX_TEST_NOW=${item#clock=}")
        ;;
      *) environment+=("$item") ;;
    esac
  done
  case $out in today*) [ -n "$oracle" ] || skip="no oracle for today's month" ;; esac
  [ "$to" != full ] || [ -z "$windows" ] || skip="Windows has no /dev/full"
  if [ -n "$skip" ]; then
    echo "skipped: $name: $skip"
    skipped=$((skipped + 1))
    return
  fi
  [[ $out != *+* ]] || hours=${out#*+}
  local month=${out%+*}
  month=${month#today}
  # What is expected, written before the run (and, for today, after it too).
  expected() {
    case $out in
      -) : ;;
      today*) "$oracle" today ${month:+"${month#-}"} "$hours" ;;
      *) cat "$cases/$out" ;;
    esac | as_written >"$scratch/$1"
  }
  expected expect-out
  if [ "$err" = - ]; then : >"$scratch/expect-err"; else as_written <"$cases/$err" >"$scratch/expect-err"; fi
  # SIGPIPE's default action, whatever this shell ignores.
  local command=(env --default-signal=PIPE "${environment[@]}" "${prefix[@]}" "$tyx" "$@") code=0
  case $to in
    pipe) "${command[@]}" >"$scratch/actual-out" 2>"$scratch/actual-err" || code=$? ;;
    full) "${command[@]}" >/dev/full 2>"$scratch/actual-err" || code=$? ;;
    closed) "${command[@]}" >&- 2>"$scratch/actual-err" || code=$? ;;
    gone) # a pipe whose one reader is closed before tyx starts
      rm -f "$scratch/pipe" && mkfifo "$scratch/pipe"
      # shellcheck disable=SC2094 # both ends of the one pipe
      exec {reader}<>"$scratch/pipe" {writer}>"$scratch/pipe"
      exec {reader}<&-
      "${command[@]}" >&"$writer" 2>"$scratch/actual-err" {writer}>&- || code=$?
      exec {writer}>&-
      ;;
  esac
  [ "$to" = pipe ] || : >"$scratch/actual-out"
  case $status in
    usage) status=255 ;;
    sigpipe) status=141 && [ -z "$windows" ] || status=1 ;;
  esac
  local differs=()
  if [[ $out == today* ]] && ! cmp -s "$scratch/expect-out" "$scratch/actual-out"; then
    expected expect-out # the date may have changed during the run
  fi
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
  for stream in out err; do
    if [[ " ${differs[*]} " == *" $stream "* ]]; then
      shown "expect-$stream" "$scratch/expect-$stream"
      shown "actual-$stream" "$scratch/actual-$stream"
    fi
  done
  echo "expect-status> $status"
  echo "actual-status> $code"
}

# run_sweep all|sample: each month that tyx accepts, as the oracle lists it, and its output.
run_sweep() {
  local month year code
  "$oracle" sweep "$1" >"$scratch/sweep"
  sed '/^--$/,$d' "$scratch/sweep" >"$scratch/pairs"
  sed '1,/^--$/d' "$scratch/sweep" | as_written >"$scratch/expect-out"
  while read -r month year; do
    code=0
    "${prefix[@]}" "$tyx" "$month" "$year" || code=$?
    [ $code -eq 0 ] || echo "$month $year: status $code" >>"$scratch/statuses"
  done <"$scratch/pairs" >"$scratch/actual-out"
  local count
  count=$(wc -l <"$scratch/pairs")
  if cmp "$scratch/expect-out" "$scratch/actual-out" && [ ! -f "$scratch/statuses" ]; then
    echo "every month of the sweep ($1, $count) as the oracle has it"
    passed=$count
  else
    failed=1 && passed=$((count - 1))
    cat "$scratch/statuses" 2>/dev/null || :
    shown expect-out "$scratch/expect-out" | head -n 40
    shown actual-out "$scratch/actual-out" | head -n 40
  fi
}

if [ -n "$sweep" ]; then
  [ -n "$oracle" ] || {
    echo "run_cases.sh: --sweep needs --oracle" >&2
    exit 2
  }
  run_sweep "$sweep"
else
  words=()
  while read -r name rest; do
    [ ${#only[@]} -eq 0 ] || [[ " ${only[*]} " == *" $name "* ]] || continue
    # The arguments are shell words in a file of this tree: the one eval, for quoting alone.
    eval "words=($rest)"
    run_case "$name" "${words[@]}"
    [ -z "$oracle" ] || [[ ! ${words[2]} =~ ^[0-9]{4}-[0-9]{2}$ ]] ||
      cmp -s "$cases/${words[2]}" <("$oracle" "${words[2]%-*}" "$((10#${words[2]#*-}))") ||
      {
        echo "FAILED: $name: cases/${words[2]} is not the oracle's"
        failed=$((failed + 1))
      }
  done < <(sed -e 's/^#.*//' -e '/^[[:space:]]*$/d' "$cases/table")
  [ $((passed + failed + skipped)) -gt 0 ] || {
    echo "run_cases.sh: no case named ${only[*]}" >&2
    exit 2
  }
fi
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] || exit 1
[ "$passed" -gt 0 ] || exit 77 # all skipped, as CTest's SKIP_RETURN_CODE has it
