#!/usr/bin/env bash
# Builds bench/nest_compare (Release with line tables, no windows, no tests)
# and prints its table: each job's plan by the shelf packer, by our nesting
# and by Debian's libnest2d, with sheets, utilisation and seconds.
#   bench/nest_compare.sh [BUDGET_SECONDS] [BUILD_DIR]
# BUDGET_SECONDS: the nesting's budget per job (default 10, kvo-razv's own).
# The seconds are the wall clock's: run it on an idle machine, or pinned to
# the cores of the machine meant (taskset -c 0,1 bench/nest_compare.sh).
# libnest2d needs libboost-dev's headers (tools/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
budget=${1:-10}
build=${2:-build/nest-bench}
# A build folder of its own is configured once; one given that exists (such
# as build/default) is only built.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVO_BUILD_UI=OFF \
    -DKVO_BUILD_TESTS=OFF -DKVO_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" -j"${JOBS:-6}" --target nest_compare >/dev/null
echo "nest_compare on $(nproc) cores, budget ${budget} s, $(git rev-parse --short HEAD)"
"$build/bench/nest_compare" "$budget"
