#!/usr/bin/env bash
# Every benchmark of the project in one run, each figure beside its reference or
# goal, under a description of the machine. BENCHMARKS.md holds the figures of one run.
# Usage: bench/all.sh [--quick]   (--quick: 5 start-up runs instead of 15, and the
#                                  start-up naming only up to 4,000 entries)
# Installs what is missing (the project's packages, and Xvfb for start-up) and
# builds first. The machine should be otherwise idle: other load shows in every figure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
quick=
[ "${1:-}" = --quick ] && quick=--quick

"$root/scripts/install-deps.sh"
if ! command -v Xvfb >/dev/null; then
    # Only the start-up figures need a display server; the project never does.
    echo "Installing for the start-up benchmark: xvfb"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends xvfb ||
        { echo "bench/all.sh needs Xvfb: apt-get install xvfb"; exit 2; }
fi
"$root/scripts/build.sh" >/dev/null

# Keeps Qt from warning about a missing runtime folder in every program.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
messages=$(mktemp)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$messages"' EXIT

section() { printf '\n## %s\n\n' "$1"; }

# Runs a benchmark and shows what it wrote to stderr afterwards, each distinct line
# once with its count, so that a warning printed on every run does not bury the figures.
run() {
    local status=0
    "$@" 2>"$messages" || status=$?
    if [ -s "$messages" ]; then
        echo "stderr of $(basename "$1"), each distinct line once:"
        sort "$messages" | uniq -c | sed 's/^/  /'
    fi
    return $status
}
started=$SECONDS

echo "# rq817-config benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
echo "commit:   $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)"
echo "CPU:      $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)"
echo "cores:    $(nproc) available"
echo "memory:   $(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)"
echo "kernel:   $(uname -sr)"
echo "Qt:       $(dpkg-query -W -f '${Version}' libqt6core6 2>/dev/null || echo unknown)"
echo "compiler: $(g++ --version | head -1), build type RelWithDebInfo"
echo "load:     $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min averages at the start)"

section "Start-up and resident memory, against a Qt Widgets window with one push button"
if [ -n "$quick" ]; then
    run "$root/bench/startup.sh" 5
else
    run "$root/bench/startup.sh" 15
fi

section "CPU during a wait (goal: under 2 % of one core)"
run "$build/bench/wait_cpu"

section "Pauses as the tracker sees them (goal: never short, under 20 ms over)"
run "$build/bench/sequence_bench"

section "The window made and shown offscreen (its share of start-up)"
run "$build/bench/window_build_bench"

section "Receive throughput, 64-byte events (goal for the record: 1 MB/s)"
run "$build/bench/receive_bench"

section "Settings file: one call, and start-up's naming of new devices"
run "$build/bench/settings_file_bench" $quick

section "Traffic view shown under line noise (goal: its text about 1 Mi characters, memory bounded)"
run "$build/bench/traffic_bench"

section "Settings files judged: time and message length"
run "$build/bench/config_file_bench"

echo
echo "load:     $(cut -d' ' -f1-3 /proc/loadavg) at the end; all benchmarks took $((SECONDS - started)) s"
