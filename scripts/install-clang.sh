#!/usr/bin/env bash
# Installs clang with libFuzzer and the sanitizer runtimes (libclang-rt), and
# llvm-symbolizer for readable reports, if any is missing: the sanitized tests and
# the fuzz targets are built with them. Uses sudo when not run as root.
set -euo pipefail
packages=(clang libclang-rt-14-dev llvm-14)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
