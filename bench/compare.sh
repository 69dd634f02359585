#!/usr/bin/env bash
# Side by side: builds BASE (a commit, default: the parent of the first commit
# that made the number text faster) and the working tree, checks that kvo-razv
# --batch writes byte-identical JSON for the same 50,000 varied lines, then
# times both interleaved and prints the ratios (new / base).
#   bench/compare.sh [BASE] [LINES] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-74207b1}
lines=${2:-50000}
rounds=${3:-7}

work=$(mktemp -d)
trap 'git worktree remove --force "$work/base-src" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

build() {  # SOURCE BUILD
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVO_BUILD_UI=OFF \
    -DKVO_BUILD_TESTS=OFF -DKVO_BUILD_BENCH=ON >/dev/null
  cmake --build "$2" -j"$(nproc)" --target kvo-razv calc_bench >/dev/null
}

git worktree add --detach "$work/base-src" "$base" >/dev/null 2>&1
echo "building base $(git -C "$work/base-src" rev-parse --short HEAD) and the working tree"
build "$work/base-src" "$work/base"
build "$PWD" "$work/new"

python3 bench/batch_cases.py "$lines" >"$work/cases.tsv"
"$work/base/cli/kvo-razv" --batch --osmode 15359 <"$work/cases.tsv" >"$work/base.jsonl"
"$work/new/cli/kvo-razv" --batch --osmode 15359 <"$work/cases.tsv" >"$work/new.jsonl"
if cmp -s "$work/base.jsonl" "$work/new.jsonl"; then
  echo "JSON of $lines lines: byte-identical ($(wc -c <"$work/new.jsonl") bytes, sha256 $(sha256sum <"$work/new.jsonl" | cut -c1-16))"
else
  echo "JSON of $lines lines DIFFERS:"; cmp "$work/base.jsonl" "$work/new.jsonl" || true
  exit 1
fi

now() { date +%s.%N; }
declare -a tb tn
for ((i = 0; i < rounds; i++)); do
  t0=$(now); "$work/base/cli/kvo-razv" --batch --osmode 15359 <"$work/cases.tsv" >/dev/null; t1=$(now)
  "$work/new/cli/kvo-razv" --batch --osmode 15359 <"$work/cases.tsv" >/dev/null; t2=$(now)
  tb+=("$(awk "BEGIN {print $t1 - $t0}")"); tn+=("$(awk "BEGIN {print $t2 - $t1}")")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
mb=$(median "${tb[@]}"); mn=$(median "${tn[@]}")
printf 'kvo-razv --batch, %s lines, median of %s interleaved runs: base %.3f s, new %.3f s, throughput ratio new/base %.2f\n' \
  "$lines" "$rounds" "$mb" "$mn" "$(awk "BEGIN {print $mb / $mn}")"

# The whole-calculation benchmark, base and new alternately.
for name in layout1 layout2 cubicBand; do
  declare -a bb=() bn=()
  for ((i = 0; i < rounds; i++)); do
    for side in base new; do
      ns=$("$work/$side/bench/calc_bench" --benchmark_filter="/$name\$" --benchmark_format=csv 2>/dev/null |
        awk -F, 'NR > 1 {print $3}')
      if [ "$side" = base ]; then bb+=("$ns"); else bn+=("$ns"); fi
    done
  done
  b=$(median "${bb[@]}"); n=$(median "${bn[@]}")
  printf 'calc_bench %-9s median of %s: base %.0f ns, new %.0f ns, time ratio new/base %.2f\n' \
    "$name" "$rounds" "$b" "$n" "$(awk "BEGIN {print $n / $b}")"
done
