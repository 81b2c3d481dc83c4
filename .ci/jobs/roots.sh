# shellcheck shell=bash disable=SC2154 # work, logs and version: .ci/run and lib.sh
# Jobs on fresh minimal Debian roots of packaging/releases, where only in_* functions run. root_job
# NAME: that job of packaging/releases: a fresh root of its release, its steps, with its options.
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
      piuparts) piuparts_step "$release" ;;
      *) in_root "in_$step" ;;
    esac
  done
}
# installable RELEASE [APT-OPTION...]: what the job installs is installable in the fresh root: tyx's
# Build-Depends, or it fails; the tools of its steps, or (apt's status 100) it is skipped.
installable() {
  local status=0
  # shellcheck disable=SC2310 # a predicate: whether apt can install it all
  in_root in_installable "${@:2}" >"$work/apt.log" 2>&1 || status=$?
  [ $status -ne 0 ] || return 0
  grep -E '^E: | but ' "$work/apt.log" || tail "$work/apt.log"
  [ $status -eq 100 ] || failed "installable: status $status, not a tool that apt cannot install"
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
# in_installable: what in_readme and in_recipe install, simulated; status 1 for a failed update.
in_installable() {
  local readme wanted
  apt-get update -q --error-on=any "$@" || return 1
  apt-get build-dep -s -q "/deb/tyx-$version/" || return 1
  readme=$(readme_command "Build and run")
  readme+=$'\n'$(readme_command Test)
  mapfile -t wanted < <(sed -n 's/.*--no-install-recommends \([^&]*\) &&.*/\1/p' <<<"$readme" |
    tr ' ' '\n')
  apt-get install -s -q --no-install-recommends "${recipe_tools[@]}" "${wanted[@]}"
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
# piuparts_step RELEASE: piuparts on the job's .deb on a fresh root: install, purge, upgrade from
# the version before (built from the commit before this heading's); debconf's scratch aside.
piuparts_step() {
  local commit previous repo=$work/repo
  packages piuparts dpkg-dev
  commit=$(git log -1 --format=%H -S"## $version - " -- CHANGELOG.md)^
  previous=$(git show "$commit:CHANGELOG.md" | sed -n 's/^## \([^ ]*\) - .*/\1/p' | head -n 1)
  git archive --prefix="tyx-$previous/" -o "$work/before.tgz" "$commit"
  in_root in_previous "$previous"
  mkdir "$repo" && cp "$work"/root/previous/tyx_*.deb "$repo/"
  (cd "$repo" && dpkg-scanpackages . >Packages)
  unpacked "$1" "$work/base"
  unshare --mount --propagation private piuparts -e "$work/base" -d "$1" -m "$(mirror)" -t "$work" \
    --bindmount "$repo" --extra-repo "deb [trusted=yes] file://$repo ./" \
    -i /var/cache/debconf/tmp.ci/ "$work"/root/built/tyx_*.deb 2>&1 |
    sed -n "s/.*INFO: PASS/verdict: $1: PASS/p; /ERROR/,/^$/p"
}
# in_previous VERSION: the .deb of the version before, without its tests, in /previous.
in_previous() { version=$1 debian_build /previous "$work/before.tgz" -b --build-profiles=nocheck; }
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
