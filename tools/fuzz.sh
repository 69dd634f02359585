#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   tools/fuzz.sh [SECONDS]     default 60 seconds a target
# Prints each target's runs and executions per second; fails on any finding.
# Targets (build/fuzz/fuzz/fuzz_NAME, seeds in fuzz/corpus/NAME): parse_number,
# fixed_text, settings_reader, batch_line, pattern (the pattern option
# texts, the pattern model, its sheet fit and the DXF and SVG content), and
# eccentric (the eccentric reducer's option texts, its exact pattern, and its
# DXF, SVG and script content), and options (a case with any combination of
# pattern, print and eccentric options, written "--name value", "--name=value"
# or "--name=" and parsed by kvo-razv's option table: each takes exactly what
# was written; planned within the limits or refused, every file composed or
# refused). An input that runs longer than
# 60 s is a finding (libFuzzer's -timeout): no input may take minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
tools/install-deps.sh
cmake --preset fuzz
# Only the fuzz targets and their libraries (kvo-razv itself is not fuzzed).
cmake --build --preset fuzz -j"$(nproc)" --target fuzz_targets

# Fontconfig keeps what it reads of the fonts for the life of the process
# (the PDF targets draw text): the same suppressions as the sanitizer tests.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan_suppressions.txt"

# The targets run side by side, as many at once as there are processors,
# each for the whole time on a processor of its own; their lines are
# printed in the targets' order once all have ended.
fuzz_one() {  # TARGET WORK: runs one target, its log and status in WORK
  local target=$1 work=$2 name seeds
  name="$(basename "$target")"
  seeds="fuzz/corpus/${name#fuzz_}"
  if "$target" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
      -artifact_prefix="$work/" "$work/corpus" "$seeds" >"$work/log" 2>&1; then
    echo 0 >"$work/status"
  else
    echo 1 >"$work/status"
  fi
}

targets=()
works=()
for target in build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  work="$(mktemp -d)"
  mkdir "$work/corpus"
  targets+=("$target")
  works+=("$work")
  fuzz_one "$target" "$work" &
done
wait

status=0
for i in "${!targets[@]}"; do
  name="$(basename "${targets[$i]}")"
  work="${works[$i]}"
  echo "== $name for ${seconds}s =="
  if [ "$(cat "$work/status" 2>/dev/null)" = 0 ]; then
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|slowest_unit_time_sec)' "$work/log" || true
    rm -rf "$work"
  else
    status=1
    tail -n 40 "$work/log"
    echo "$name FAILED; artifacts in $work"
  fi
done
exit $status
