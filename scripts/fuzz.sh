#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang, AddressSanitizer and UBSan into
# build-fuzz/ (or $FUZZ_BUILD_DIR), then runs each target for the given number of
# seconds (default 5) over a copy of its seed corpus in fuzz/corpus/, one target at
# a time. Exits non-zero when any target finds a crash, a leak, a sanitizer report
# or a broken property; what it found is kept in the build folder's fuzz-runs/.
#
#   scripts/fuzz.sh [seconds-per-target]
#
# RQ817_FUZZ_TARGETS limits the run to some targets ("fuzz_ini fuzz_wire"). A folder
# configured for fuzzing already, such as the one scripts/test-sanitized.sh builds
# (FUZZ_BUILD_DIR=build-asan), is built on as it is: the targets then share its
# sanitized libraries instead of compiling them again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-5}
targets=(${RQ817_FUZZ_TARGETS:-fuzz_receive fuzz_ini fuzz_ports fuzz_wire fuzz_config})

if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "usage: $0 [seconds-per-target]" >&2
    exit 2
fi

"$root/scripts/install-deps.sh"
"$root/scripts/install-clang.sh"

# Without the tests, and with GoogleTest kept out of reach even where it is installed:
# configuring shows on every run that all but the tests needs no GoogleTest. In a
# folder of their own; a folder made for fuzzing already is only checked so.
configure_without_gtest() {
    cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DRQ817_FUZZ=ON -DRQ817_BUILD_TESTS=OFF \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DRQ817_BUILD_TOOLS=ON -DRQ817_BUILD_BENCH=OFF \
        >/dev/null
}
if grep -q -s '^RQ817_FUZZ:BOOL=ON$' "$build/CMakeCache.txt"; then
    check=$(mktemp -d)
    configure_without_gtest "$check"
    rm -rf "$check"
else
    configure_without_gtest "$build"
fi
# Only the targets and what they link.
cmake --build "$build" --target fuzz -j "$(nproc)"

# The targets write their settings files in a scratch folder under TMPDIR; in memory
# where there is /dev/shm, since every write is synced to disk.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "$build")/rq817-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Long enough for the longest line the handler keeps (4 KiB) and a settings file of
# many lines; a text for the wire forms needs little.
max_len() {
    case $1 in
    fuzz_receive) echo 8192 ;;
    fuzz_wire) echo 512 ;;
    *) echo 4096 ;;
    esac
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=$symbolizer

failed=()
for t in "${targets[@]}"; do
    runs="$build/fuzz-runs/$t"
    rm -rf "$runs"
    mkdir -p "$runs/corpus"
    # A copy: what the run adds stays out of the committed corpus.
    cp -R "$root/fuzz/corpus/$t/." "$runs/corpus/"
    echo "== $t: ${seconds}s"
    status=0
    TMPDIR=$scratch "$build/fuzz/$t" "$runs/corpus" \
        -max_total_time="$seconds" -max_len="$(max_len "$t")" -rss_limit_mb=2048 -timeout=25 \
        -artifact_prefix="$runs/" -print_final_stats=1 >"$runs/log" 2>&1 || status=$?
    grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|peak_rss_mb)|^Done ' "$runs/log" || true
    if [ "$status" -ne 0 ] || grep -q -E 'runtime error:|ERROR: (Address|Leak)Sanitizer' "$runs/log"; then
        echo "!! $t failed (exit $status); the log is $runs/log:"
        grep -E -A4 'property broken|runtime error:|ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)' \
            "$runs/log" | head -40
        ls "$runs"/crash-* "$runs"/leak-* "$runs"/timeout-* "$runs"/oom-* 2>/dev/null || true
        failed+=("$t")
    fi
done

echo "fuzz: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing found problems in: ${failed[*]}"
    exit 1
fi
