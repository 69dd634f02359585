#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   tools/fuzz.sh [SECONDS]     default 60 seconds a target
# Prints each target's runs and executions per second; fails on any finding.
# Targets (build/fuzz/fuzz/fuzz_NAME, seeds in fuzz/corpus/NAME): parse_number,
# fixed_text, settings_reader, batch_line, pattern (the pattern option
# texts, the pattern model, its sheet fit and the DXF and SVG content), and
# eccentric (the eccentric reducer's option texts, its exact pattern, and its
# DXF, SVG and script content).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
tools/install-deps.sh
cmake --preset fuzz
# Only the fuzz targets and their libraries (kvo-razv itself is not fuzzed).
cmake --build --preset fuzz -j"$(nproc)" --target fuzz_targets

status=0
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  seeds="fuzz/corpus/${name#fuzz_}"
  work="$(mktemp -d)"
  echo "== $name for ${seconds}s =="
  if "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" \
      "$work" "$seeds" >"$work/log" 2>&1; then
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$work/log" || true
    rm -rf "$work"
  else
    status=1
    tail -n 40 "$work/log"
    echo "$name FAILED; artifacts in $work"
  fi
done
exit $status
