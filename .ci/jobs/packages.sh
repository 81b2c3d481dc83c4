# shellcheck shell=bash disable=SC2154 # work, logs and version: .ci/run and lib.sh
# Jobs on the packages, from the release tarball as a user without root, held to the script beside
# each recipe, built again elsewhere, later, for the same bytes. debian_build FOLDER TARBALL [later]
# [OPTION...]: dpkg-buildpackage's packages in FOLDER (nocheck: no tests, else all ran); later: 31h.
debian_build() {
  local nocheck="" clock=()
  debian_source "$1" "$2"
  [ "${3:-}" != later ] || { clock=("${later[@]}") && set -- "${@:1:2}" "${@:4}"; }
  [[ " ${*:3}" != *nocheck* ]] || nocheck=nocheck
  chown -R tyxbuild "$1"
  (cd "$1/tyx-$version" && runuser -u tyxbuild -- "${clock[@]}" env DEB_BUILD_OPTIONS=$nocheck \
    dpkg-buildpackage -us -uc "${@:3}" >../build.log 2>&1) || logged "$1/build.log" 80
  local obj=("$1/tyx-$version"/obj-*)
  [ -n "$nocheck" ] || runuser -u tyxbuild -- cmake -DBUILD="${obj[0]}" \
    -DJUNIT="${obj[0]}/junit.xml" -P "$1/tyx-$version/packaging/suite-ran.cmake"
}
# debian_arch ARCH TARBALL FOLDER: ARCH's .deb, natively with the tests and the source package, or
# cross-built alone; under check-deb.sh; again in FOLDER/elsewhere, the same bytes; installable.
debian_arch() {
  local options=() again=(--build-profiles=nocheck) deb=tyx_$version-1_$1.deb compared file
  packages build-essential dpkg-dev debhelper "${cmake[@]}" lintian blhc devscripts faketime
  if [ "$1" = "$(dpkg --print-architecture)" ]; then
    tests
  else # the cross compiler, the C library, and qemu for what debian_packages runs
    flock /tmp/tyx-ci-apt.lock dpkg --add-architecture "$1"
    packages qemu-user "g++-$(dpkg-architecture -a "$1" -q DEB_HOST_GNU_TYPE)" "libc6-dev:$1"
    options=(--host-arch "$1" "--build-profiles=cross,nocheck" --build=any) again=("${options[@]}")
  fi
  builder
  debian_build "$3" "$2" "${options[@]}"
  (cd / && runuser -u tyxbuild -- "$3/tyx-$version/packaging/check-deb.sh" --older "$3")
  debian_build "$3/elsewhere" "$2" later "${again[@]}"
  compared=("$deb")
  [ ${#options[@]} -gt 0 ] || compared+=("tyx_$version-1.dsc" "tyx_$version-1.debian.tar.xz")
  for file in "${compared[@]}"; do cmp "$3/$file" "$3/elsewhere/$file"; done
  apt-get install -s -q "$3/$deb" | grep "^Inst tyx"
  dpkg-deb -x "$3/$deb" "$3/unpacked"
}
# debian_packages FOLDER: a .deb for each architecture in FOLDER/ARCH, handed on with the source
# package: this machine's with the tests, each other on a root of the oldest release that has it;
# each with this machine's files, its tyx through the cases under qemu there on its line's models.
debian_packages() {
  local tarball arch qemu cpus release own tyx
  read -r own _ qemu _ cpus _ < <(architectures own)
  tarball=$(tarball)
  packages qemu-user
  debian_arch "$own" "$tarball" "$1/$own"
  tyx=$1/$own/unpacked/usr/bin/tyx
  clocked "$tyx"
  cases_on "$qemu" "$cpus" "$tyx"
  for release in $(rows releases | awk '/ debs( |$)/ { print $1 }'); do
    release_file "$release" "$work/Release"
    while read -r arch _ qemu _ cpus _; do
      [ ! -d "$1/$arch" ] || continue
      grep -qE "^Architectures:.* $arch( |\$)" "$work/Release" || continue
      fresh_root "$release" # once for the release
      in_root debian_arch "$arch" "$tarball" "$1/$arch"
      cmp <(cd "$1/$own/unpacked" && find . | sort) <(cd "$1/$arch/unpacked" && find . | sort)
      in_root cases_on "$qemu" "$cpus" "$1/$arch/unpacked/usr/bin/tyx"
    done < <(architectures foreign)
  done
  [ "$(compgen -G "$1/*/tyx_$version-1_*.deb" | wc -l)" = "$(architectures | wc -l)" ]
  hand debs "$1"/*/tyx_"$version-1_"*.deb \
    "$1/$own/tyx_$version"{.orig.tar.gz,-1.dsc,-1.debian.tar.xz}
  echo "verdict: a .deb for each architecture, checked, and the same bytes from two folders"
}
# The .debs; check-deb.sh failing a source package with a pedantic tag's override taken out; no file
# of theirs in another package (each release's Contents), and usr/bin/env (another's) refused.
job_debian() {
  local files owners release plant=$work/plant/tyx-$version
  debian_packages "$work/debs"
  debian_source "$work/plant" "$(tarball)"
  sed -i '/no-homepage-field/d' "$plant/debian/source/lintian-overrides"
  (cd "$plant" && dpkg-buildpackage -S -us -uc -d)
  if packaging/check-deb.sh --older "$work/plant"; then failed "check-deb.sh passes a tag"; fi
  files=$(cd "$work/debs/$(dpkg --print-architecture)/unpacked" && find . ! -type d | cut -c 3-)
  owners=(-DMIRROR="$(mirror)" -DARCH="$(dpkg --print-architecture)" -P packaging/owners.cmake)
  for release in $(rows releases | awk '{ print $1 }'); do
    cmake -DRELEASE="$release" -DFILES="${files//$'\n'/;}" "${owners[@]}"
  done
  if cmake -DRELEASE=sid -DFILES=usr/bin/env "${owners[@]}"; then failed "usr/bin/env passes"; fi
}
# rpm_build TARBALL FOLDER [later|moved]: build-rpm.sh as tyxbuild; untested, later or moved.
rpm_build() {
  local clock=() options=()
  [ "${3:-}" != later ] || { clock=("${later[@]}") && options=(--nocheck); }
  [ "${3:-}" != moved ] || options=(--nocheck --define "_builddir $2/BUILD")
  builder
  mkdir -p "$2/source"
  tar -xzf "$1" -C "$2/source" "tyx-$version/packaging"
  chown -R tyxbuild "$2"
  (cd / && runuser -u tyxbuild -- "${clock[@]}" "$2/source/tyx-$version/packaging/build-rpm.sh" \
    "$1" "$2" "${options[@]}")
}
# The RPM recipe under build-rpm.sh, its tyx through the cases, the same bytes again, the same files
# from another build folder; rpmlint with the archives' RPMs; its RPM (this glibc's) refused.
job_rpm() {
  packages rpm rpmlint cpio devscripts "${cmake[@]}" g++ faketime
  tests
  local tarball package rpms
  tarball=$(tarball)
  rpm_build "$tarball" "$work/one"
  mkdir "$work/unpacked"
  rpm2cpio "$work"/one/RPMS/*/tyx-[0-9]*.rpm | (cd "$work/unpacked" && cpio -idm --quiet)
  clocked "$work/unpacked/usr/bin/tyx"
  rpm_build "$tarball" "$work/two/elsewhere" later
  for package in "$work"/one/RPMS/*/tyx-[0-9]*.rpm "$work"/one/SRPMS/tyx-*.src.rpm; do
    cmp "$package" "${package/\/one\//\/two\/elsewhere\/}"
  done
  rpm_build "$tarball" "$work/moved" moved
  cmp <(rpm2cpio "$work"/one/RPMS/*/tyx-[0-9]*.rpm) <(rpm2cpio "$work"/moved/RPMS/*/tyx-[0-9]*.rpm)
  [ -d "$handed/archives" ] || (job_reproducible)
  mkdir "$work/archives" && take archives "$work/archives"
  rpms=("$work"/one/RPMS/*/tyx-"$version"-*.rpm "$work"/one/SRPMS/*.src.rpm "$work"/archives/*.rpm)
  cat packaging/rpmlintrc packaging/rpm/archives.rpmlintrc >"$work/rpmlintrc"
  XDG_CONFIG_HOME=$work/xdg XDG_CONFIG_DIRS=$work/xdg rpmlint --strict -r "$work/rpmlintrc" \
    packaging/rpm/tyx.spec "${rpms[@]}"
  if cmake -DRPM="${rpms[0]}" -P packaging/rpm-requires.cmake; then return 1; fi
  if cmake -DRPM="${rpms[-1]}" -DTYX=LICENSE -P packaging/rpm-requires.cmake; then return 1; fi
  hand rpms "$work"/one/SRPMS/tyx-*.src.rpm
}
