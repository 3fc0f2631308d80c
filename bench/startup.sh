#!/usr/bin/env bash
# Start-up time (process start to window mapped) and resident memory after start-up,
# rq817-config against a minimal Qt Widgets program. Runs its own Xvfb, no window
# manager, and its own settings folder. Usage: bench/startup.sh [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${1:-15}

command -v Xvfb >/dev/null || { echo "needs Xvfb: apt-get install xvfb"; exit 2; }
"$root/scripts/build.sh" >/dev/null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
config=$(mktemp -d)
trap 'kill $xvfb; rm -rf "$config"' EXIT
sleep 1

export DISPLAY=$display XDG_CONFIG_HOME=$config
probe() { "$build/bench/startup_probe" "$runs" "$@"; }
read -r ms_app kib_app min_app max_app < <(probe "$build/src/rq817-config")
read -r ms_ref kib_ref min_ref max_ref < <(probe "$build/bench/minimal_qt")
read -r ms_lbl kib_lbl min_lbl max_lbl < <(probe "$build/bench/minimal_qt" --label)

printf '%-14s %10s %16s %10s\n' "" "start-up" "(min..max)" "RSS"
printf '%-14s %7.1f ms %6.1f..%-7.1f %7.1f MiB\n' rq817-config "$ms_app" "$min_app" "$max_app" "$(echo "$kib_app/1024" | bc -l)"
printf '%-14s %7.1f ms %6.1f..%-7.1f %7.1f MiB\n' minimal-qt "$ms_ref" "$min_ref" "$max_ref" "$(echo "$kib_ref/1024" | bc -l)"
printf '%-14s %7.1f ms %6.1f..%-7.1f %7.1f MiB\n' "+ one label" "$ms_lbl" "$min_lbl" "$max_lbl" "$(echo "$kib_lbl/1024" | bc -l)"
printf 'start-up ratio %.2f against minimal-qt, %.2f against it with one label (medians of %d runs)\n' \
    "$(echo "$ms_app/$ms_ref" | bc -l)" "$(echo "$ms_app/$ms_lbl" | bc -l)" "$runs"
