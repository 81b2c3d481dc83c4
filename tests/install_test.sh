#!/usr/bin/env bash
# The install tree: `cmake --install` puts exactly the expected files where they belong, the
# manual page with its version. The installed tyx runs the program's cases afterwards.
#   install_test.sh BUILD_DIR PREFIX FILE...
# PREFIX is made anew; the FILEs are paths below it.
set -euo pipefail
build=$1
prefix=$2
shift 2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
found=$(cd "$prefix" && find . -type f | sort | tr '\n' ' ')
expected=$(printf './%s\n' "$@" | sort | tr '\n' ' ')
[ "$found" = "$expected" ] || { echo "FAIL: installed $found, not $expected" && exit 1; }
page=$prefix/share/man/man1/tyx.1
version='^\.TH TYX 1 .*"tyx [0-9]'
[ ! -f "$page" ] || grep -q "$version" "$page" || { echo "FAIL: no version in the page" && exit 1; }
echo "install tree: $found"
