#!/usr/bin/env bash
# Builds bench/nest_compare (Release with line tables, no windows, no tests)
# and prints its table: each job's plan by the shelf packer, by our nesting
# and by Debian's libnest2d, with sheets, utilisation and seconds.
#   bench/nest_compare.sh [BUDGET_SECONDS] [BUILD_DIR]
# BUDGET_SECONDS: the nesting's budget per job (default 10, kvo-razv's own).
set -euo pipefail
cd "$(dirname "$0")/.."
budget=${1:-10}
build=${2:-build/nest-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVO_BUILD_UI=OFF \
  -DKVO_BUILD_TESTS=OFF -DKVO_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"${JOBS:-6}" --target nest_compare >/dev/null
echo "nest_compare on $(nproc) cores, budget ${budget} s, $(git rev-parse --short HEAD)"
"$build/bench/nest_compare" "$budget"
