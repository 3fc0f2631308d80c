#!/usr/bin/env bash
# Fails when a source file outside the Linux platform layer includes a POSIX or
# Linux header, or a header of that layer, or one outside the Windows layer a Win32
# header: everything else builds with Qt alone. POSIX headers are allowed in:
# src/platform/linux/ (the layer itself), tools/sim/ (the simulator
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

# Win32 headers: only src/platform/windows, whatever else may have POSIX ones.
win32='windows\.h|winbase\.h|winnt\.h|winuser\.h|winreg\.h|winerror\.h|setupapi\.h|devguid\.h'
win32+='|initguid\.h|shlobj\.h|knownfolders\.h|objbase\.h|io\.h|fileapi\.h|handleapi\.h|commctrl\.h'
win32+='|shellapi\.h|tlhelp32\.h|psapi\.h|restartmanager\.h|dbt\.h|winioctl\.h|ntddser\.h'
found=$(git ls-files -- '*.cpp' '*.h' ':!src/platform/windows/' |
    xargs -r grep -niE "^[[:space:]]*#[[:space:]]*include[[:space:]]*(<($win32)>|\"windows/)" || true)
if [[ -n $found ]]; then
    echo "Win32 headers outside src/platform/windows (use src/platform's interfaces):"
    echo "$found"
    exit 1
fi
echo "check-platform-headers: only src/platform/linux and the Linux tools include POSIX headers,"
echo "and only src/platform/windows includes Win32 headers"
