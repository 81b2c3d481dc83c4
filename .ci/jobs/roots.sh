# shellcheck shell=bash disable=SC2154 # work, logs and version: .ci/run and lib.sh
# Jobs on fresh machines: minimal Debian roots of the releases of packaging/releases, where nothing
# runs but the in_* functions below. root_job NAME: that job of packaging/releases: a fresh root of
# its release, and in it the job's steps, as that file says, with the release's options.
root_job() {
  local name release steps rest step older=() status
  read -r name release steps rest < <(releases | awk -v job="$1" '$1 == job')
  [ "$name" = "$1" ]
  [[ " $rest " != *" older-lintian "* ]] || older=(--older)
  fresh_root "$release"
  for step in ${steps//+/ }; do
    case $step in
      installable) # and its known-bad input: a mirror that fails, behind a proxy that refuses
        installable "$release"
        status=0
        .ci/call installable "$release" -o Acquire::http::Proxy=http://127.0.0.1:9 || status=$?
        [ $status = 1 ] || failed "installable, with a failing mirror: status $status"
        ;;
      recipe) in_root in_recipe "${older[@]}" ;;
      nocheck) # on a root with nothing installed yet, as a build daemon's
        rm -f "$work/root/.release"
        fresh_root "$release"
        in_root in_recipe nocheck "${older[@]}"
        ;;
      *) in_root "in_$step" ;;
    esac
  done
}
# installable RELEASE [APT-OPTION...]: what the job installs is installable in the fresh root; if
# apt finds something unmet (status 100), skipped where dose-builddebcheck meets the Build-Depends.
installable() {
  packages dose-builddebcheck
  local lists=$work/root/var/lib/apt/lists status=0 arch
  # shellcheck disable=SC2310 # a predicate: whether apt can install it all
  in_root in_installable "${@:2}" >"$work/apt.log" 2>&1 || status=$?
  [ $status -ne 0 ] || return 0
  grep -E '^E: | but ' "$work/apt.log" || tail "$work/apt.log"
  [ $status -eq 100 ] || failed "installable: status $status, not an unmet dependency"
  arch=$(dpkg --print-architecture)
  { # tyx as a Sources stanza for dose
    printf 'Package: tyx\nVersion: %s-1\nArchitecture: any\n' "$version"
    sed -n '/^Build-Depends:/,/^[^ ]/{/^Build-Depends:\|^ /p}' packaging/debian/control |
      tr -s ' \n' ' '
    echo
  } >"$work/Sources"
  dose-builddebcheck -e -f --deb-native-arch="$arch" \
    "$lists"/*_"$1"_main_binary-"$arch"_Packages "$work/Sources"
  echo "skipped: $1 cannot install what the job needs today, though tyx's Build-Depends can be met"
  return 77
}
# in_readme: README.md's two commands, as written, by a user with sudo, in a copy of the tree.
in_readme() {
  local heading command
  mkdir /home/tyx/tyx
  tar --exclude=./build -cf - . | tar -C /home/tyx/tyx -xf -
  chown -R tyx /home/tyx/tyx
  cd /home/tyx/tyx || return
  for heading in "Build and run" Test; do
    command=$(readme_command "$heading")
    runuser -u tyx -- bash -eux -c "$command"
  done
  # Its known-bad input: the last without sudo, which that user cannot run.
  if runuser -u tyx -- bash -eu -c "${command//sudo /}"; then return 1; fi
}
recipe_tools=(build-essential lintian blhc devscripts) # what in_recipe adds to the Build-Depends
# in_installable: all that in_readme and in_recipe install, simulated; a failed update: status 1.
in_installable() {
  local readme wanted
  apt-get update -q --error-on=any "$@" || return 1
  readme=$(readme_command "Build and run")
  readme+=$'\n'$(readme_command Test)
  mapfile -t wanted < <(sed -n 's/.*--no-install-recommends \([^&]*\) &&.*/\1/p' <<<"$readme" |
    tr ' ' '\n')
  apt-get install -s -q --no-install-recommends "${recipe_tools[@]}" "${wanted[@]}"
  apt-get build-dep -s -q "/deb/tyx-$version/"
}
# The source built in /built as Debian's build daemons build it (the recipe's Build-Depends, a user
# without root), then check-deb.sh with the release's tools; nocheck: no tests, nor their packages.
in_recipe() { # [nocheck] [--older]; the checks' tools installed after the build
  local profile=()
  [ "${1:-}" != nocheck ] || { profile=(--build-profiles=nocheck) && shift; }
  apt_get build-dep "${profile[@]}" "/deb/tyx-$version/"
  builder
  debian_build /built "/deb/tyx_$version.orig.tar.gz" "${profile[@]}"
  # Again in the same tree, which `debian/rules clean` must restore for dpkg-source to take it.
  (cd "/built/tyx-$version" && runuser -u tyxbuild -- env DEB_BUILD_OPTIONS=nocheck \
    dpkg-buildpackage -us -uc "${profile[@]}" >../twice.log 2>&1) || logged /built/twice.log 40
  apt_get install "${recipe_tools[@]}"
  (cd / && runuser -u tyxbuild -- "/built/tyx-$version/packaging/check-deb.sh" "$@" /built)
}
in_reproducible() {
  apt-get install -y -q --no-install-recommends autopkgtest reprotest
  cd "/built/tyx-$version" || exit
  autopkgtest ../tyx_*.deb ./ -- null
  runuser -u tyxbuild -- reprotest --vary=-user_group,-domain_host,-fileordering,-time \
    . '../*.deb' -- null
}
in_windows() {
  wine_packages
  trap stop_wine EXIT
  windows_suites
}
