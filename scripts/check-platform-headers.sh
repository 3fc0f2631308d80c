#!/usr/bin/env bash
# Fails when a source file outside the Linux platform layer includes a POSIX or
# Linux header, or a header of that layer: everything else builds with Qt alone.
# Allowed to: src/platform/linux/ (the layer itself), tools/sim/ (the simulator
# makes pseudo-terminals: a Linux tool), tests/ (fixtures need pseudo-terminals,
# device nodes, FIFOs and other users), bench/ (fork and getrusage) and fuzz/
# (libFuzzer targets run on Linux).
set -euo pipefail
cd "$(dirname "$0")/.."

# POSIX and Linux headers; <csignal>, <cerrno> and the other C++ headers are fine.
system='sys/|linux/|asm/|netinet/|arpa/|unistd\.h|fcntl\.h|termios?\.h|poll\.h|signal\.h'
system+='|dirent\.h|pwd\.h|grp\.h|pty\.h|utmp\.h|dlfcn\.h|pthread\.h|semaphore\.h|sched\.h'
system+='|spawn\.h|syslog\.h|mntent\.h|libudev\.h|glob\.h|fnmatch\.h|wordexp\.h|strings\.h'
pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*(<($system)|\"linux/)"

found=$(git ls-files -- '*.cpp' '*.h' ':!src/platform/linux/' ':!tools/sim/' ':!tests/' \
    ':!bench/' ':!fuzz/' | xargs -r grep -nE "$pattern" || true)
if [[ -n $found ]]; then
    echo "POSIX or Linux headers outside src/platform/linux (use src/platform's interfaces):"
    echo "$found"
    exit 1
fi
echo "check-platform-headers: only src/platform/linux and the Linux tools include system headers"
