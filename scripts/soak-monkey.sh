#!/usr/bin/env bash
# The monkey on many seeds, each in a process of its own, JOBS at a time:
#   scripts/soak-monkey.sh MONKEY_TESTS SEEDS JOBS [FIRST]
# plays seeds FIRST (default 1) to FIRST+SEEDS-1, prints each seed's line and a summary,
# keeps the whole output of each failing seed in LOGS (default build/soak-monkey/) and
# exits non-zero when a seed failed. A seed replays alone with
#   QUOBEL_MONKEY_SEED=N MONKEY_TESTS --gtest_filter=MonkeyTest.SoakSeed
set -uo pipefail
binary="$1" seeds="$2" jobs="$3" first="${4:-1}"
logs="${LOGS:-build/soak-monkey}"
rm -rf "$logs" && mkdir -p "$logs"
binary="$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")"
# Saves go to memory where there is a RAM disk: every action is followed by one.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
start=$(date +%s)
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} sh -c '
  log="$1/$2.log"
  ( cd "$(dirname "$3")" && QUOBEL_MONKEY_SEED="$2" "$3" --gtest_filter=MonkeyTest.SoakSeed ) > "$log" 2>&1
  line=$(grep -m1 "^monkey seed $2:" "$log" || echo "monkey seed $2: FAILED (no result: crashed or killed)")
  echo "$line"
  case "$line" in *": ok,"*) rm -f "$log" ;; esac
' _ "$logs" {} "$binary" | tee "$logs/summary.txt"
summary="$logs/summary.txt"
ok=$(grep -c ": ok," "$summary")
failed=$(grep -v ": ok," "$summary" | sed -E 's/^monkey seed ([0-9]+):.*/\1/' | sort -n | tr '\n' ' ')
figures=$(awk '/: ok,/ {
    for (i = 1; i < NF; ++i) {
      if ($(i + 1) == "actions") { a += $i; if (!amin || $i < amin) amin = $i; if ($i > amax) amax = $i }
      if ($(i + 1) == "steps") n += $i
      if ($(i + 1) == "s" && $(i + 2) == "of" && $(i + 3) == "game") g += $i
    }
    ++k
  } END { if (k) printf "%d actions (%d to %d a seed, %.0f on average) and %d steps of the scripted player, %.0f s of game time a seed on average", a, amin, amax, a / k, n, g / k }' "$summary")
echo "monkey soak: $seeds seeds from $first, $ok passed; $figures; $(( $(date +%s) - start )) s"
if [ -n "$failed" ]; then
  echo "failed seeds: $failed(logs in $logs/)"
  exit 1
fi
