#!/usr/bin/env bash
# Installs what is missing, builds rq817-config (and only what it needs), and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" rq817-config
exec "${BUILD_DIR:-$root/build}/src/rq817-config" "$@"
