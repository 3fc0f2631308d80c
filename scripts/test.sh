#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "$build"
# Three tests a processor: most tests spend their time waiting on the tracker's
# pauses and timeouts, not computing.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$((3 * $(nproc)))"
