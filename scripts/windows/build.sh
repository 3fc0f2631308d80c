#!/usr/bin/env bash
# Cross-builds the Windows programs (rq817-config.exe, rq817ctl.exe) and the tests
# that run under Wine into build-windows/ (or $BUILD_DIR), warnings as errors, and
# makes build-windows/package/rq817-config-<version>-windows-x64.zip and
# ...-windows-x64-setup.exe (scripts/windows/package.sh).
# Installs what is missing first: MinGW-w64, Wine, NSIS and Debian's Qt tools,
# whose moc, rcc, uic and lrelease the cross build runs.
#
# The Qt prefix comes from scripts/windows/build-qt.sh: RQ817_QT_WINDOWS names a
# ready one (a folder or a .tar.xz), else it is built from source once. Extra
# configure arguments come from RQ817_CMAKE_ARGS, as for scripts/build.sh, and
# RQ817_PLATFORM=portable builds on the portable platform layer instead.
#
# Usage: scripts/windows/build.sh [TARGET...]: everything and the packages when no
# target is named.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-windows}

"$root/scripts/install-packages.sh" g++-mingw-w64-x86-64-posix wine64 nsis zip \
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools \
    googletest cmake ninja-build

qt=$("$root/scripts/windows/build-qt.sh" | tail -n 1)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
host=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
read -r -a extra <<<"${RQ817_CMAKE_ARGS:-}"

# GoogleTest for MinGW, from Debian's source of it, built once into the tree.
gtest=$build/googletest
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$build/googletest-build" -j "$(nproc)" >/dev/null
    cmake --install "$build/googletest-build" >/dev/null
fi

# Debian's hardening flags are for ELF (relro, bindnow); MinGW's linker makes
# position-independent, non-executable-stack programs by itself.
platform=()
[ -z "${RQ817_PLATFORM:-}" ] || platform=(-DRQ817_PLATFORM="$RQ817_PLATFORM")
RQ817_QT_PREFIX=$qt cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${host[@]}" -DCMAKE_PREFIX_PATH="$qt;$gtest" \
    -DRQ817_WERROR=ON -DRQ817_HARDENING=OFF -DRQ817_BUILD_BENCH=OFF -DRQ817_BUILD_TOOLS=OFF \
    -DRQ817_QT_WINDOWS_PREFIX="$qt" "${platform[@]}" "${extra[@]}" >/dev/null

targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
[ $# -gt 0 ] || BUILD_DIR=$build "$root/scripts/windows/package.sh"
