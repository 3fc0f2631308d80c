#!/usr/bin/env bash
# Installs clang with libFuzzer and the sanitizer runtimes (libclang-rt), and
# llvm-symbolizer for readable reports, if any is missing: the sanitized tests and
# the fuzz targets are built with them. Uses sudo when not run as root.
set -euo pipefail
packages=(clang libclang-rt-14-dev llvm-14)
"$(dirname "$0")/install-packages.sh" "${packages[@]}"
