#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each, JOBS of them at a time (each
# libFuzzer process is one core). A target's corpus, BUILD/corpus/<target>, grows from its
# seeds in tests/fuzz/seeds/<name>/; tests/fuzz/<name>.options adds libFuzzer flags (its
# input cap, a dictionary); an input that crashes, leaks, runs out of memory or takes
# longer than 10 s is written to BUILD/artifacts/<target>/. Prints each target's last
# status line (executions, coverage, features); fails when any target found a fault, after
# showing the end of its log.
# usage: scripts/run-fuzz.sh BUILD SECONDS JOBS
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1 seconds=$2 jobs=$3

run_one() {
  local target=$1 name=${1#fuzz_}
  local corpus=$build/corpus/$target artifacts=$build/artifacts/$target/ log=$build/$target.log
  mkdir -p "$corpus" "$artifacts"
  rm -f "$build/$target.status"
  local seeds=tests/fuzz/seeds/$name options=()
  [ -d "$seeds" ] || seeds=
  [ -f "tests/fuzz/$name.options" ] && read -r -a options < <(grep -v '^#' "tests/fuzz/$name.options" | tr '\n' ' ')
  "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "${options[@]}" "$corpus" $seeds > "$log" 2>&1
  echo $? > "$build/$target.status"
}

targets=()
for f in "$build"/bin/fuzz_*; do [ -x "$f" ] && targets+=("$(basename "$f")"); done
echo "fuzzing ${#targets[@]} targets for $seconds s each, $jobs at a time"
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_one "$target" &
done
wait
failed=()
for target in "${targets[@]}"; do
  [ "$(cat "$build/$target.status" 2>/dev/null)" = 0 ] || failed+=("$target")
  printf '%-34s %s\n' "$target" "$(grep -E '^#[0-9]+' "$build/$target.log" | tail -n 1)"
done
for target in "${failed[@]}"; do
  echo "=== $target found a fault:"
  tail -n 40 "$build/$target.log"
done
[ ${#failed[@]} -eq 0 ]
