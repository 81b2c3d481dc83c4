# shellcheck shell=bash disable=SC2016,SC2154 # inner shells quoted; work, logs, handed: .ci/run
# What the jobs share. .ci/run runs each in a clone of the commit, with `work`, a scratch folder
# every user may enter, and `logs`, build/ci of the `tree` it was started from.
version=$(sed -n 's/^## \([^ ]*\) - .*/\1/p' CHANGELOG.md | head -n 1)
# packages PACKAGE...: those that this machine lacks, installed (apt_get, one job at a time); cmake:
# CMake and Ninja, for the presets; tests: what the tests need, the recipe's Build-Depends.
apt_get() { flock /tmp/tyx-ci-apt.lock sh -c 'apt-get update -q &&
  DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends "$@"' apt "$@"; }
packages() {
  local missing=() package
  for package; do [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" \
    2>/dev/null)" = installed ] || missing+=("$package"); done
  [ ${#missing[@]} -eq 0 ] || apt_get install "${missing[@]}"
}
cmake=(cmake ninja-build)
tests() {
  packages dpkg-dev
  dpkg-checkbuilddeps packaging/debian/control 2>/dev/null || apt_get build-dep ./packaging
}
# rows TABLE: packaging/TABLE's lines, without comments; codename: this system's Debian release.
rows() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "packaging/$1"; }
codename() { sed -n 's/^VERSION_CODENAME=//p' /etc/os-release; }
# architectures [here] [foreign|own]: packaging/architectures's rows (DEBIAN-ARCH TRIPLET QEMU-NAME
# UNAME-M QEMU-CPUS LINK PROTECTIONS [RELEASE]); here: those whose files are built on this system
# (in a fresh root, those that name its release; else, none); foreign: all but this machine's.
architectures() {
  rows architectures | awk -v own="$(dpkg --print-architecture)" -v which=" $* " \
    -v here="${TYX_ROOT:+$(codename)}" '!(which ~ / here / && $9 != here) &&
      !(which ~ / own / && $1 != own) && !(which ~ / foreign / && $1 == own)'
}
# each_root FUNCTION [ARGUMENT...]: here, then in a fresh root of each release that a row names.
each_root() {
  local release
  "$@"
  for release in $(rows architectures | awk '$9 { print $9 }' | sort -u); do
    fresh_root "$release"
    in_root "$@"
  done
}
# releases: a line for each job of packaging/releases: NAME CODENAME STEP+STEP... OPTION...
releases() {
  rows releases | awk '{ options = ""
    for (i = 2; i <= NF; i++) if ($i !~ /:/) options = options " " $i
    for (i = 2; i <= NF; i++) if (split($i, job, ":") == 2)
      print (job[1] == "-" ? $1 : $1 "-" job[1]), $1, job[2] options }'
}
# job NAME: the job of that name, job_NAME or a fresh root's (packaging/releases).
job() { if declare -F "job_${1//-/_}" >/dev/null; then "job_${1//-/_}"; else root_job "$1"; fi; }
# runtimes [RELEASE]: the rows of packaging/windows (RUNTIME TRIPLET PACKAGE RELEASE PROTECTIONS)
# that CI tests on RELEASE; zipped: the runtime of the zip, the first.
runtimes() { rows windows | awk -v release="${1:-}" '!release || $4 == release'; }
zipped() { rows windows | awk 'NR == 1 { print $1 }'; }
# failed TEXT...: says so on standard error, and fails; logged FILE [N]: its last N lines, fails.
failed() { echo "$*" >&2 && return 1; }
logged() { tail -n "${2:-+1}" "$1" && return 1; }
# holds ARCHIVE FILE...: the zip or tarball holds the FILEs in a folder of its own name, no more.
holds() {
  local name=${1##*/} listed
  name=${name%.zip} && name=${name%.tar.gz}
  listed=$(if [[ $1 == *.zip ]]; then unzip -Z1 "$1"; else tar -tzf "$1"; fi | grep -v '/$' | sort)
  [ "$listed" = "$(printf '%s\n' "${@:2}" | sed "s|^|$name/|" | sort)" ]
}
# oracle: the cases' expected months, built static once a job; cases: tests/run_cases.sh with it.
oracle() { [ -x "$work/oracle" ] || g++ -std=c++20 -O2 -static -o "$work/oracle" tests/oracle.cpp; }
cases() {
  oracle
  tests/run_cases.sh --oracle "$work/oracle" "$@"
}
# cases_on QEMU-NAME QEMU-CPUS TYX: the cases on TYX under qemu on each model (`-`: qemu's own).
cases_on() {
  local model prefix
  for model in ${2//,/ }; do
    prefix=("qemu-$1" -cpu "$model") && [ "$model" != - ] || prefix=("qemu-$1")
    cases "$3" "${prefix[@]}"
  done
  echo "verdict: $3 passes the program's cases on qemu-$1's ${2//,/ and }"
}
# clocked TYX: the program's cases on a dynamically linked tyx of this machine, its clock stopped.
clocked() {
  gcc -shared -fPIC -O2 -o "$work/fixed_clock.so" tests/fixed_clock.c
  cases --clock "LD_PRELOAD=$work/fixed_clock.so" "$1"
}
# cross_packages: the foreign architectures' cross compilers, and what their tests need.
cross_packages() {
  local compilers
  mapfile -t compilers < <(architectures here foreign | awk '{ print "g++-" $2 }')
  packages "${cmake[@]}" qemu-user googletest rpm git "${compilers[@]}" # git: the archives' time
  tests
}
# packaged PRESET [OPTION...]: configured, built and packed (a Linux one for TYX_ARCH).
packaged() {
  cmake --preset "$1" "${@:2}" >/dev/null
  cmake --build --preset "$1" >/dev/null
  (cd "build/$1${TYX_ARCH:+-$TYX_ARCH}${TYX_RUNTIME:+-$TYX_RUNTIME}" && cpack >/dev/null)
}
# hand KIND FILE...: the FILEs handed on to a later job as $handed/KIND; take KIND FOLDER.
hand() {
  mkdir "$handed/$1.part"
  cp "${@:2}" "$handed/$1.part/"
  mv "$handed/$1.part" "$handed/$1"
}
take() {
  cp "$handed/$1"/* "$2/"
}
# shellcheck disable=SC2034 # later, for the jobs: a second build's clock, 31 hours ahead (faketime)
later=(faketime -f +31h)
# zip_path: the zip's path in a tree; archive_paths [WHICH]: the Linux archives' and their RPMs'.
zip_path() { echo "build/windows-$(zipped)/tyx-$version-windows-x86_64.zip"; }
archive_paths() {
  architectures "$@" | awk -v v="$version" '{ printf "build/portable-%s/tyx-%s-linux-%s.tar.gz\n",
    $1, v, $4 } $8 != "-" { printf "build/portable-%s/tyx-%s-1.%s.rpm\n", $1, v, $8 }'
}
# archives [OPTION...]: the zip and the Linux archives, built here.
archives() {
  TYX_RUNTIME=$(zipped) packaged windows "$@"
  each_root portables "$@"
}
portables() {
  cross_packages
  packages faketime
  while read -r a _; do TYX_ARCH=$a packaged portable "$@"; done < <(architectures here)
}
# tarball: the release tarball of HEAD, as a forge publishes it for a tag.
tarball() {
  git archive --prefix="tyx-$version/" -o "$work/tyx-$version.tar.gz" HEAD
  echo "$work/tyx-$version.tar.gz"
}
# debian_source FOLDER TARBALL: the tarball as Debian's original, unpacked in FOLDER, with debian/.
debian_source() {
  mkdir -p "$1"
  cp "$2" "$1/tyx_$version.orig.tar.gz"
  tar -xzf "$2" -C "$1"
  cp -r "$1/tyx-$version/packaging/debian" "$1/tyx-$version/debian"
}
# tyxbuild, a user without root, as distributions' build machines have; added once on the machine.
builder() { flock /tmp/tyx-ci-user.lock sh -c 'id tyxbuild >/dev/null || useradd -m tyxbuild'; }
# release_file RELEASE FILE: RELEASE's Release file from the mirror, in FILE.
release_file() { /usr/lib/apt/apt-helper download-file "$(mirror)/dists/$1/Release" "$2"; }
# mirror: this machine's Debian mirror, from the first of its sources files that it has.
mirror() {
  local file
  for file in /etc/apt/sources.list.d/debian.sources /etc/apt/sources.list; do
    [ ! -f "$file" ] || break
  done
  sed -n '/^URIs: */{s///p;q}; /^deb  *\(http[^ ]*\)  *[a-z]* .*/{s//\1/p;q}' "$file"
}
# fresh_root RELEASE: a minimal Debian root (debootstrap; once a run, handed on) in $work/root, the
# Debian source in /deb, a user tyx whom sudo lets do anything, as on a user's own machine; kept.
fresh_root() {
  local release=$1 root=$work/root tar=$handed/roots/$1.tar mirror script
  [ ! -f "$root/.release" ] || [ "$(<"$root/.release")" != "$release" ] || return 0
  packages debootstrap
  mirror=$(mirror)
  rm -rf --one-file-system "$root"
  mkdir -p "$handed/roots" "$root"
  (
    flock 9
    [ ! -f "$tar" ] || { echo "$release: the root that an earlier job of this run made" && exit 0; }
    script=/usr/share/debootstrap/scripts/$release # a release newer than debootstrap: sid's way
    [ -e "$script" ] || script=${script%/*}/sid
    debootstrap --variant=minbase --include=sudo "$release" "$work/$release" "$mirror" "$script" \
      >"$work/$release.log" 2>&1 || logged "$work/$release.log" 40
    tar -C "$work/$release" -cf "$tar.part" . && mv "$tar.part" "$tar"
    rm -rf --one-file-system "${work:?}/$release"
  ) 9>"$tar.lock"
  unpacked "$release" "$root"
  chroot "$root" useradd --create-home tyx
  echo 'tyx ALL=(ALL:ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/tyx"
  chmod 440 "$root/etc/sudoers.d/tyx"
  release_file "$release" "$work/$release.Release"
  echo "verdict: $release of $(sed -n 's/^Date: //p' "$work/$release.Release")"
  debian_source "$root/deb" "$(tarball)"
  echo "$release" >"$root/.release"
}
# unpacked RELEASE FOLDER: the release's root as debootstrap made it, with this machine's name
# servers, this mirror's expired Release files taken (each job names its day), no fsync (scratch).
unpacked() {
  mkdir -p "$2" && tar -C "$2" -xf "$handed/roots/$1.tar"
  chmod 755 "$2"
  cp /etc/resolv.conf "$2/etc/resolv.conf"
  echo force-unsafe-io >"$2/etc/dpkg/dpkg.cfg.d/unsafe-io"
  echo 'Acquire::Check-Valid-Until "false";' >"$2/etc/apt/apt.conf.d/99valid"
}
# in_root FUNCTION [ARGUMENT...]: a function of .ci run by .ci/call in the fresh root (TYX_ROOT), in
# this tree, the job's work and logs, each mounted at its own path there, in a namespace of its own.
in_root() {
  TYX_ROOT=1 DEBIAN_FRONTEND=noninteractive unshare --mount --propagation private sh -c '
    mount -t proc proc "$0/proc" && mount --rbind /dev "$0/dev" &&
    mkdir -p "$0$PWD" "$0$work" "$0$logs" && mount --bind "$PWD" "$0$PWD" &&
    mount --bind "$work" "$0$work" && mount --bind "$logs" "$0$logs" &&
    exec chroot "$0" "$PWD/.ci/call" "$@"' "$work/root" "$@"
}
# readme_command HEADING: the one-line command in the sh block under "## HEADING" in README.md.
readme_command() {
  local block
  block=$(awk -v heading="## $1" '$0 == heading { inside = 1; next } inside && /^## / { exit }
    inside && /^```sh$/ { fenced = 1; next } fenced && /^```$/ { exit } fenced { print }' README.md)
  { [ -n "${block//[[:space:]]/}" ] && [ "$(wc -l <<<"$block")" -eq 1 ]; } ||
    failed "README.md gives no one-line command in a sh block under '## $1'"
  printf '%s\n' "$block"
}
# summary FOLDER JOB...: each job's seconds and verdict (none: failed), the counts; 1 if any failed.
summary() {
  local job seconds verdict
  declare -A count=([passed]=0 [failed]=0 [skipped]=0)
  printf '\n%-15s %7s  %s\n' job seconds verdict
  for job in "${@:2}"; do
    seconds=- verdict=failed
    [ ! -f "$1/$job.verdict" ] || read -r seconds verdict <"$1/$job.verdict"
    [ -n "${count[$verdict]:-}" ] || verdict=failed
    printf '%-15s %7s  %s\n' "$job" "$seconds" "$verdict"
    count[$verdict]=$((count[$verdict] + 1))
  done
  echo "jobs: ${count[passed]} passed, ${count[failed]} failed, ${count[skipped]} skipped"
  [ "${count[failed]}" -eq 0 ]
}
