#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR): the targets named as arguments,
# everything without any. Extra configure arguments come from RQ817_CMAKE_ARGS, e.g.
# RQ817_CMAKE_ARGS=-DRQ817_WERROR=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
read -r -a extra <<<"${RQ817_CMAKE_ARGS:-}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" >/dev/null
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
