# shellcheck shell=bash disable=SC2016,SC2154 # awk quoted; work, logs, version: .ci/run and lib.sh
# Jobs on the tree: the suite (g++, clang's sanitizers), the fuzzer, the linters, tyx in a parent.
# Every test (g++), as README.md's Test command runs them.
job_test() {
  packages "${cmake[@]}" g++
  tests
  cmake --workflow --preset test
}
job_sanitize() {
  packages "${cmake[@]}" clang libclang-rt-dev
  tests
  cmake --workflow --preset sanitize
}
# A million runs of the argument path under ASan and UBSan; a failing input stays in build/ci.
job_fuzz() {
  packages "${cmake[@]}" clang libclang-rt-dev
  cmake --workflow --preset fuzz
  cp -r fuzz/corpus "$work/corpus"
  build/fuzz/fuzz/tyx_fuzz_arguments -runs=1000000 -seed=1 -print_final_stats=1 \
    -artifact_prefix="$logs/fuzz-" "$work/corpus" >"$work/fuzz.log" 2>&1 ||
    logged "$work/fuzz.log" 60
  grep -E '^Done|stat::number_of_executed_units|stat::average_exec_per_sec' "$work/fuzz.log"
}
# clang-tidy and cppcheck on what the test and fuzz builds compile, clang-format, shellcheck (every
# call that set -e does not reach named, .ci's functions as one script), one version everywhere.
job_lint() {
  packages "${cmake[@]}" g++ clang clang-tidy clang-format cppcheck shellcheck shfmt rpm
  tests
  local build sources
  for build in test fuzz; do
    cmake --preset $build >/dev/null
    mapfile -t sources < <(git ls-files 'command/*.cpp' 'tests/*.cpp')
    [ $build = test ] || sources=(fuzz/fuzz_arguments.cpp)
    run-clang-tidy -quiet -j "$(nproc)" -p build/$build "${sources[@]}" >"$work/tidy.log" 2>&1 ||
      logged "$work/tidy.log"
    cppcheck --project=build/$build/compile_commands.json -i build --library=googletest \
      --library=posix --enable=warning,style,performance,portability --std=c++20 --inline-suppr \
      --quiet --suppress=missingIncludeSystem --error-exitcode=1
  done
  git ls-files '*.cpp' '*.hpp' '*.c' | xargs clang-format --dry-run --Werror
  git ls-files .ci '*.sh' packaging/debian/tests/installed |
    xargs shellcheck -x -o check-set-e-suppressed
  cat <(echo 'set -e; shopt -s inherit_errexit') .ci/lib.sh .ci/jobs/*.sh >"$work/ci.sh"
  shellcheck -s bash -o check-set-e-suppressed -i SC2310,SC2311 "$work/ci.sh"
  # CI's shell, as shfmt writes it, at most 900 lines, none over 100 characters.
  local shell=(.ci/run .ci/call .ci/lib.sh .ci/jobs/*.sh packaging/*.sh)
  shfmt -i 2 -ci -d "${shell[@]}" tests/*.sh tests/bad/*.sh
  [ "$(cat "${shell[@]}" | wc -l)" -le 900 ]
  awk 'length > 100 { print FILENAME ":" FNR; long = 1 } END { exit long }' "${shell[@]}"
  [ "$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)" = "$version-1" ]
  [ "$(rpmspec -q --srpm --qf '%{version}' packaging/rpm/tyx.spec)" = "$version" ]
  # Every row runs: each C runtime's release runs a windows step or is this one (a plant's, none).
  releases | awk -v here="$(codename)" '$3 ~ /windows/ || $2 == here { print $2 }' >"$work/run"
  local unrun='NR == FNR { run[$1] = 1; next } !run[$4] { print "no job runs " $1; bad = 1 }
    END { exit bad }'
  rows windows | awk "$unrun" "$work/run" -
  if echo "ucrt2 - - nowhere" | awk "$unrun" "$work/run" -; then return 1; fi
  # The run's summary, on a job that left no verdict: it must count it as failed.
  mkdir "$work/verdicts" && echo "1 passed" >"$work/verdicts/passes.verdict"
  # shellcheck disable=SC2310 # a predicate: whether the summary passes the run
  if summary "$work/verdicts" passes leaves-none; then return 1; fi
  echo "verdict: no findings; $version in CHANGELOG.md, the Debian changelog and the RPM recipe"
}
# tyx inside a parent, which keeps its build type, tests and package, and tyx its hardening.
job_parent() {
  packages "${cmake[@]}" g++ devscripts
  cmake -S tests/parent -B build/parent -G Ninja >/dev/null
  cmake --build build/parent >/dev/null
  ctest --test-dir build/parent
  (cd build/parent && cpack >/dev/null)
  [ "$(tar -tzf build/parent/parent-9.9-Linux.tar.gz | grep -v '/$')" = parent-9.9-Linux/bin/tyx ]
  hardening-check --nocfprotection --nofortify build/parent/tyx/tyx
  # hardening-check.sh's known-bad input: a program built without the stack protector.
  gcc -O2 -D_FORTIFY_SOURCE=2 -fno-stack-protector -Wl,-z,relro,-z,now -o "$work/unprotected" \
    tests/bad/plain.c
  if packaging/hardening-check.sh "$(dpkg --print-architecture)" "$work/unprotected"; then
    return 1
  fi
}
