#!/usr/bin/env bash
# The portable platform layer (Qt alone, RQ817_PLATFORM=portable): checks that no
# source outside src/platform/linux reaches a POSIX or Linux header, builds into
# build-portable/ (or $BUILD_DIR) without compiling src/platform/linux, and runs
# every test there. Tests of what only the Linux layer finds out are not registered
# in this build (LINUX_TESTS in tests/*/CMakeLists.txt). Extra configure arguments
# come from RQ817_CMAKE_ARGS, as for build.sh, and RQ817_PORTABLE_LABELS limits the
# tests run ("-LE slow"). Fontconfig is left out, as on Windows and macOS.
#
# Usage: scripts/test-portable.sh [build|test]: only check and build, or only test
# what is built; all of it when not given.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-portable}
step=${1:-all}
if [ "$step" != test ]; then
    "$root/scripts/check-platform-headers.sh"

    read -r -a extra <<<"${RQ817_CMAKE_ARGS:-}"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DRQ817_PLATFORM=portable -DRQ817_BUILD_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Fontconfig=ON \
        "${extra[@]}" >/dev/null
    if grep -q 'src/platform/linux/' "$build/compile_commands.json"; then
        echo "test-portable: the portable build compiles src/platform/linux" >&2
        exit 1
    fi
    cmake --build "$build" -j "$(nproc)"
fi
[ "$step" != build ] || exit 0
cd "$build"
read -r -a labels <<<"${RQ817_PORTABLE_LABELS:-}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "${labels[@]}"
