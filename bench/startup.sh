#!/usr/bin/env bash
# Start-up time (process start to window mapped) and resident memory after start-up,
# rq817-config against minimal Qt Widgets programs of the same window size: one
# showing one push button (the reference), one with one label, one empty. Runs its
# own Xvfb, no window manager, and its own settings folder.
# Usage: bench/startup.sh [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${1:-15}

command -v Xvfb >/dev/null || { echo "needs Xvfb: apt-get install xvfb"; exit 2; }
"$root/scripts/build.sh" >/dev/null
[ -x "$build/bench/startup_probe" ] || { echo "needs Xlib to build startup_probe: apt-get install libx11-dev"; exit 2; }

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
config=$(mktemp -d)
trap 'kill $xvfb; rm -rf "$config"' EXIT
sleep 1

export DISPLAY=$display XDG_CONFIG_HOME=$config
probe() { "$build/bench/startup_probe" "$runs" "$@"; }
read -r ms_app kib_app min_app max_app < <(probe "$build/src/rq817-config")
read -r ms_btn kib_btn min_btn max_btn < <(probe "$build/bench/minimal_qt" --button)
read -r ms_lbl kib_lbl min_lbl max_lbl < <(probe "$build/bench/minimal_qt" --label)
read -r ms_ref kib_ref min_ref max_ref < <(probe "$build/bench/minimal_qt")

row() { awk -v n="$1" -v ms="$2" -v lo="$3" -v hi="$4" -v kib="$5" \
    'BEGIN { printf "%-22s %7.1f ms %6.1f..%-7.1f %7.1f MiB\n", n, ms, lo, hi, kib / 1024 }'; }
printf '%-22s %10s %16s %10s\n' "" "start-up" "(min..max)" "RSS"
row rq817-config "$ms_app" "$min_app" "$max_app" "$kib_app"
row "minimal Qt, 1 button" "$ms_btn" "$min_btn" "$max_btn" "$kib_btn"
row "minimal Qt, 1 label" "$ms_lbl" "$min_lbl" "$max_lbl" "$kib_lbl"
row "minimal Qt, empty" "$ms_ref" "$min_ref" "$max_ref" "$kib_ref"
awk -v a="$ms_app" -v b="$ms_btn" -v l="$ms_lbl" -v e="$ms_ref" -v ka="$kib_app" -v kb="$kib_btn" \
    -v runs="$runs" 'BEGIN {
        printf "start-up ratio %.2f against the one-button program (%.2f against one label, " \
               "%.2f against the empty window); RSS ratio %.2f; medians of %d runs\n",
               a / b, a / l, a / e, ka / kb, runs }'
