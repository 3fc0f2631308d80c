#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR). Extra configure
# arguments come from RQ817_CMAKE_ARGS, e.g. RQ817_CMAKE_ARGS=-DRQ817_WERROR=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
read -r -a extra <<<"${RQ817_CMAKE_ARGS:-}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
