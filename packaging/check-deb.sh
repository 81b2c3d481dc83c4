#!/usr/bin/env bash
# The checks of a Debian build of tyx in FOLDER (dpkg-buildpackage's .changes, .deb and build.log),
# with the building release's own lintian, blhc and hardening-check, as the user who built it; of a
# source-only build, lintian's alone:
#   packaging/check-deb.sh [--fail-on LEVELS] FOLDER
# lintian shows every tag down to the pedantic ones and fails on LEVELS (by default all: silent but
# for what the overrides explain); one older than the recipe's policy does not know its version.
set -euo pipefail
levels=error,warning,info,pedantic
[ "$1" != --fail-on ] || { levels=$2 && shift 2; }
folder=$1
lintian -I --pedantic --suppress-tags newer-standards-version --fail-on "$levels" \
  "$folder"/tyx_*.changes
echo "lintian: nothing at $levels"
deb=("$folder"/tyx_*.deb)
[ -f "${deb[0]}" ] || exit 0
blhc --all "$folder/build.log"
echo "blhc: nothing to report"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "${deb[0]}" "$unpacked"
"$(dirname "$0")/hardening-check.sh" "$(dpkg-deb -f "${deb[0]}" Architecture)" \
  "$unpacked/usr/bin/tyx"
