#!/usr/bin/env bash
# The manual page: formats without a warning, and says what the program does: its synopsis is
# the usage text's, and its examples are what TYX prints, run through PREFIX (an emulator), if any.
#   man_page_test.sh MAN_PAGE USAGE_TEXT TYX [PREFIX...]
set -euo pipefail
# man and groff speak, warn and format by the locale; this one every system has.
export LC_ALL=C.UTF-8
page=$1 usage=$2 run=("${@:4}" "$3") failed=0
fail() { echo "FAIL: $*" && failed=1; }

warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff failed"
[ -z "$warnings" ] || fail "groff warns: $warnings"
warnings=$(MANPAGER=cat MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man failed"
[ -z "$warnings" ] || fail "man warns: $warnings"

page=$(MANPAGER=cat MANWIDTH=80 man -l "$page" 2>/dev/null) # what a reader sees

synopsis=$(sed -n '/^SYNOPSIS$/{n;s/^ *//;s/ *$//;p;}' <<<"$page")
[ "usage: $synopsis" = "$(head -n 1 "$usage")" ] || fail "synopsis '$synopsis' not the usage's"

# Every example on the page shows the program's real output, column for column,
# and its status where it ends with "; echo $?" (else the status is 0): the lines
# below its prompt while blank or indented as far, less that and trailing blanks.
mapfile -t examples < <(sed -n 's/^ *\$ tyx //p' <<<"$page")
[ ${#examples[@]} -gt 0 ] || fail "the page shows no example"
for example in "${examples[@]}"; do
  # The words after "tyx"; the status is echoed after them or must be 0.
  read -ra words <<<"${example%; echo \$?}"
  status=0
  output=$("${run[@]}" "${words[@]}") || status=$?
  # shellcheck disable=SC2001 # the trailing blanks of each line
  output=$(sed 's/ *$//' <<<"$output")
  [ "$example" = "${example%; echo \$?}" ] || output+=$'\n'$status
  [ "$example" != "${example%; echo \$?}" ] || [ "$status" -eq 0 ] || fail "'$example': $status"
  shown=$(awk -v prompt="\$ tyx $example" '
    n && $0 != "" && index($0, indent) != 1 { exit }
    n { line = substr($0, at); sub(/ +$/, "", line); print line }
    !n && (at = index($0, prompt)) { n = 1; indent = sprintf("%*s", at - 1, "") }' <<<"$page")
  [ "$shown" = "$output" ] || fail "the example 'tyx $example' differs from its output"
done

for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" ENVIRONMENT EXAMPLES; do
  grep -qx "$section" <<<"$page" || fail "no $section section"
done
[ $failed -eq 0 ] && echo "man page: 0 warnings, synopsis and examples agree with tyx"
exit $failed
