#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   tools/test.sh          the whole suite (optimised build with line tables)
#   tools/test.sh asan     the same suite under AddressSanitizer + UBSan
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-default}"
tools/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset" -j"$(nproc)"
ctest --preset "$preset" -j"$(nproc)"
