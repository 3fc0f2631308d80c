#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (or $ASAN_BUILD_DIR) and runs the tests
# there (headless). Any sanitizer report fails the test that caused it. The folder is
# configured for the fuzz targets as well, so that scripts/fuzz.sh can build them on
# it (FUZZ_BUILD_DIR=build-asan) without compiling the libraries again.
#
# CI runs the quick tests only (RQ817_SANITIZE_LABELS="-LE slow"): the slow ones
# spend their time waiting on real pauses, through code the quick ones run too, and
# under the sanitizers they would add minutes. Run without it to include them.
#
# Usage: scripts/test-sanitized.sh [build|test]: only build, or only test what is
# built; both when not given.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ASAN_BUILD_DIR:-$root/build-asan}
step=${1:-all}

# Exported before building as well: test discovery runs each test program at build
# time, and a leak there must fail just as in the tests.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

# Debug keeps Q_ASSERT and the bounds checks in Qt's containers; -O1 -g1 (line tables
# only) compiles in about half the time of -O2 -g and still names file and line in a
# report. bench/ and tools/ hold no tests and are left out.
if [ "$step" != test ]; then
    "$root/scripts/install-deps.sh"
    "$root/scripts/install-clang.sh"
    read -r -a extra <<<"${RQ817_CMAKE_ARGS:-}"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
        -DCMAKE_CXX_COMPILER=clang++ -DRQ817_SANITIZE=ON -DRQ817_FUZZ=ON \
        -DRQ817_BUILD_BENCH=OFF -DRQ817_BUILD_TOOLS=OFF "${extra[@]}" >/dev/null
    cmake --build "$build" -j "$(nproc)"
fi
[ "$step" != build ] || exit 0
cd "$build"
read -r -a labels <<<"${RQ817_SANITIZE_LABELS:-}"
# One test more than there are processors: under the sanitizers the tests compute
# more, though most still wait.
ctest --output-on-failure -j "$(($(nproc) + 1))" "${labels[@]}"
