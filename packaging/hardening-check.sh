#!/usr/bin/env bash
# hardening-check (devscripts) on a program, asking for what the row of its architecture in
# packaging/architectures promises (ARCH: the row's Debian name, or what uname -m says there):
# position-independent, RELRO and BIND_NOW always; the stack protector, fortified calls and
# control-flow protection (cet, bti) as the row's protections say:
#   packaging/hardening-check.sh ARCH PROGRAM
set -euo pipefail
protections=$(sed 's/#.*//' "$(dirname "$0")/architectures" |
  awk -v arch="$1" '$1 == arch || $4 == arch { print "," $7 "," }')
[ -n "$protections" ] || { echo "hardening-check.sh: no row for $1" >&2 && exit 1; }
options=()
[[ $protections == *,stack-protector,* ]] || options+=(--nostackprotector)
[[ $protections == *,fortify,* ]] || options+=(--nofortify)
[[ $protections == *,cet,* ]] || options+=(--nocfprotection)
# Older releases' hardening-check does not look for branch protection.
! grep -q -- nobranchprotection "$(command -v hardening-check)" ||
  [[ $protections == *,bti,* ]] || options+=(--nobranchprotection)
hardening-check "${options[@]}" "$2"
