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

number=$((90 + RANDOM % 100))
Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
config=$(mktemp -d)
trap 'kill $xvfb; rm -rf "$config"' EXIT
# A first start on a fresh machine builds the font caches first; wait for the socket.
for ((i = 0; i < 100; i++)); do
    [ -S "/tmp/.X11-unix/X$number" ] && break
    sleep 0.1
done

mkdir -m 700 "$config/runtime"
export DISPLAY=:$number XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$config/runtime
# The programs take turns, one run each, so that a change in the machine's load
# meets all of them alike instead of whichever ran its block of runs at the time.
samples=$(mktemp)
trap 'kill $xvfb; rm -rf "$config" "$samples"' EXIT
programs=("$build/src/rq817-config" "$build/bench/minimal_qt --button"
          "$build/bench/minimal_qt --label" "$build/bench/minimal_qt")
for ((i = 0; i < runs; i++)); do
    for p in 0 1 2 3; do
        read -r ms kib _ < <(eval "\"$build/bench/startup_probe\" 1 ${programs[$p]}")
        echo "$p $ms $kib" >>"$samples"
    done
done
# Median, minimum and maximum start-up, and median RSS, of one program's runs.
stats() {
    local ms kib
    ms=$(awk -v p="$1" '$1 == p { print $2 }' "$samples" | sort -n)
    kib=$(awk -v p="$1" '$1 == p { print $3 }' "$samples" | sort -n)
    median() { awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
    echo "$(median <<<"$ms") $(median <<<"$kib") $(head -1 <<<"$ms") $(tail -1 <<<"$ms")"
}
read -r ms_app kib_app min_app max_app < <(stats 0)
read -r ms_btn kib_btn min_btn max_btn < <(stats 1)
read -r ms_lbl kib_lbl min_lbl max_lbl < <(stats 2)
read -r ms_ref kib_ref min_ref max_ref < <(stats 3)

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
