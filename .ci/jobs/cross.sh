# shellcheck shell=bash disable=SC2016,SC2154 # inner shells quoted; work, logs: .ci/run
# Jobs on the other platforms: the suite under qemu-user and Wine, the static tyx for any Linux, and
# the archives for users again from another clone, later.
# wine_packages: the Windows builds' packages, a Wine prefix; stop_wine: Wine's server (it lingers).
wine_packages() {
  local compilers
  mapfile -t compilers < <(runtimes "$(codename)" | awk '{ print $3 }')
  packages "${cmake[@]}" wine64 googletest unzip "${compilers[@]}"
  export WINEPREFIX=$work/wine
}
stop_wine() { /usr/lib/wine/wineserver64 -k 2>/dev/null || true; }
# Every test under qemu-user for each foreign architecture, cross-built and linked statically, four
# side by side (each keeps a core busy for minutes, mostly starting tyx), each logged apart.
job_emulated() {
  local built
  rm -f "$logs"/emulated-*.log
  each_root emulated
  grep -H 'tests passed, ' "$logs"/emulated-*.log | sed 's/^/verdict: /'
  [ "$(compgen -G "$logs/emulated-*.log" | wc -l)" = $((2 * $(architectures foreign | wc -l))) ]
  mapfile -t built < <(archive_paths foreign)
  hand emulated "${built[@]}"
}
emulated() {
  cross_packages
  architectures here foreign | awk '{ print "linux", $1; print "package-linux", $1 }' |
    xargs -P 4 -L 1 sh -c 'log=$logs/emulated-$0-$1.log
      TYX_ARCH=$1 cmake --workflow --preset $0 >"$log" 2>&1 || echo "$log" >>"$work/failed"'
  [ ! -f "$work/failed" ] || xargs -n 1 tail -n 40 <"$work/failed"
  [ ! -f "$work/failed" ]
}
# Every test cross-built for Windows with each C runtime that CI tests here, under Wine; the zip.
job_windows() {
  wine_packages
  trap stop_wine EXIT
  windows_suites
  TYX_RUNTIME=$(zipped) cmake --workflow --preset package-windows
  holds "$(zip_path)" CHANGELOG.md LICENSE README.md tyx.exe
  # Its known-bad input: a zip of the same files with no folder.
  cp "build/windows-$(zipped)/tyx.exe" "$work/"
  (cd "$work" && cmake -E tar cf flat.zip --format=zip tyx.exe)
  # shellcheck disable=SC2310 # a predicate: whether it holds them
  if holds "$work/flat.zip" tyx.exe; then return 1; fi
  hand windows "$(zip_path)"
}
# windows_suites: the suite of each C runtime whose row names this release, at least one.
windows_suites() {
  local runtime runtimes
  mapfile -t runtimes < <(runtimes "$(codename)" | awk '{ print $1 }')
  for runtime in "${runtimes[@]}"; do TYX_RUNTIME=$runtime cmake --workflow --preset windows; done
  [ ${#runtimes[@]} -gt 0 ]
}
# This machine's static tyx with every test; its tyx in an empty root passes the program's cases
# there, and with one zone file copied in, opens it when TZ names it and takes its date from it.
job_static() {
  packages "${cmake[@]}" g++ binutils strace rpm
  local empty=$work/empty zone=Pacific/Kiritimati chroot own # the zone: 14 hours ahead of UTC
  TYX_ARCH=$(dpkg --print-architecture) cmake --workflow --preset package-linux
  mkdir "$empty"
  mapfile -t own < <(archive_paths own) # the archive, and its RPM
  tar -xzf "${own[0]}" -C "$empty" --strip-components=2 --wildcards '*/bin/tyx'
  cases /tyx chroot "$empty"
  install -D -m 644 "/usr/share/zoneinfo/$zone" "$empty/usr/share/zoneinfo/$zone"
  oracle
  chroot=$(command -v chroot) # for a run with no environment
  cmp <(env -i TZ=$zone "$chroot" "$empty" /tyx) <("$work/oracle" today 14)
  strace -f -e trace=openat env -i TZ=$zone "$chroot" "$empty" /tyx 2>&1 >/dev/null |
    grep -F "\"/usr/share/zoneinfo/$zone\"" | grep -vE '= -1 '
  echo "verdict: the static tyx needs no library, and reads TZ's zone"
  hand static "${own[@]}"
}
# shipped: what each Linux archive of $work/tested for this system holds; its tyx, stripped, is as
# its row says (its build's suite read its code's protections) and passes the cases under qemu on
# each model of the row; its RPM, if any, holds that tyx and installs on each RPM system of its row.
shipped() {
  local arch qemu machine cpus link rpm archive protections
  while read -r arch _ qemu machine cpus link _ rpm _; do
    archive=$work/tested/tyx-$version-linux-$machine.tar.gz
    holds "$archive" bin/tyx share/doc/tyx/{CHANGELOG.md,LICENSE,README.md} share/man/man1/tyx.1
    mkdir "$work/$arch"
    tar -xzf "$archive" -C "$work/$arch" --strip-components=2 --wildcards '*/bin/tyx'
    protections=pie && [ "$link" = static-pie ] || protections=fixed-address
    cmake -DTOOL=readelf -DPROGRAM="$work/$arch/tyx" -DSTATIC=ON -DPROTECTIONS=$protections \
      -P packaging/headers.cmake
    cases_on "$qemu" "$cpus" "$work/$arch/tyx"
    [ "$rpm" = - ] || cmake -DRPM="$work/tested/tyx-$version-1.$rpm.rpm" -DTYX="$work/$arch/tyx" \
      -P packaging/rpm-requires.cmake
  done < <(architectures here)
}
# zipped_cases ZIP: tyx.exe's protections; the cases under Wine through windows_run (its exit code).
zipped_cases() {
  local triplet wine=(env WINEDEBUG=-all /usr/lib/wine/wine64)
  triplet=$(rows windows | awk 'NR == 1 { print $2 }')
  "$triplet-g++" -std=c++20 -O2 -static -municode -o "$work/windows_run.exe" tests/windows_run.cpp
  unzip -q -j -d "$work/zip" "$1" '*/tyx.exe'
  cmake -DTOOL="$triplet-objdump" -DPROGRAM="$work/zip/tyx.exe" -DPROTECTIONS=pie \
    -P packaging/headers.cmake
  if setarch -R true; then wine=(env WINEDEBUG=-all setarch -R /usr/lib/wine/wine64); fi
  "${wine[@]}" wineboot --init # the prefix made before the first case, which would say so
  cases --windows "$work/zip/tyx.exe" "${wine[@]}" "$work/windows_run.exe"
}
# The zip and the Linux archives that the windows, static and emulated jobs tested (run here if this
# run has not), the same bytes as built without tests in another clone and folder 31 hours later;
# each one's tyx through the cases; handed on as the archives that ship. And the release tarball.
job_reproducible() {
  wine_packages
  packages g++ faketime
  trap stop_wine EXIT
  local other=$work/later/elsewhere tested=$work/tested job artifact artifacts
  mkdir "$tested"
  for job in windows static emulated; do
    [ -d "$handed/$job" ] || (job_$job)
    take $job "$tested"
  done
  git clone --quiet --no-hardlinks . "$other"
  "${later[@]}" "$other/.ci/call" archives -DBUILD_TESTING=OFF
  mapfile -t artifacts < <(archive_paths)
  artifacts=("$(zip_path)" "${artifacts[@]}")
  for artifact in "${artifacts[@]}"; do
    cmp "$tested/${artifact##*/}" "$other/$artifact"
  done
  zipped_cases "$tested/${artifacts[0]##*/}"
  each_root shipped
  (cd "$other" && git archive --prefix="tyx-$version/" -o "$work/elsewhere.tar.gz" HEAD)
  cmp "$work/elsewhere.tar.gz" "$(tarball)"
  hand archives "$tested"/*
  echo "verdict: the zip, the archives and the tarball: the same bytes from two folders on two days"
}
