#!/usr/bin/env bash
# The checks of a Debian build of tyx in FOLDER (dpkg-buildpackage's .changes, .deb and build.log),
# with the building release's own lintian, blhc and hardening-check, as the user who built it; of a
# source-only build, lintian's alone:
#   packaging/check-deb.sh [--older] FOLDER
# lintian fails on any tag, down to the pedantic ones, that the overrides do not explain; --older:
# a lintian older than the recipe's policy, which knows neither it nor the newest tags overridden
# (whose overrides it calls unused, at level info, which it then passes).
set -euo pipefail
levels=(--fail-on "error,warning,info,pedantic")
[ "$1" != --older ] || levels=(--suppress-tags "newer-standards-version,alien-tag" --fail-on
  "error,warning,pedantic")
[ "$1" != --older ] || shift
folder=$1
lintian -I --pedantic "${levels[@]}" "$folder"/tyx_*.changes
echo "lintian: nothing to report"
deb=("$folder"/tyx_*.deb)
[ -f "${deb[0]}" ] || exit 0
blhc --all "$folder/build.log"
echo "blhc: nothing to report"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "${deb[0]}" "$unpacked"
"$(dirname "$0")/hardening-check.sh" "$(dpkg-deb -f "${deb[0]}" Architecture)" \
  "$unpacked/usr/bin/tyx"
