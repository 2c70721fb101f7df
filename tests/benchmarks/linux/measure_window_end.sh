#!/usr/bin/env bash
# The hack's end when the window it draws into is destroyed, under load: PARALLEL copies of
# measure_window_end (each with its own Xvfb screen) destroy the window REPETITIONS times each,
# at random moments of the drawing, half of them with the default frame delay and half drawing
# as fast as it goes, while BUSY shell loops keep cores busy. Prints every end and, last, the
# slowest end and the highest peak memory over all of them.
# Usage: tests/benchmarks/linux/measure_window_end.sh [BUILD_DIR] [REPETITIONS] [PARALLEL] [BUSY]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../../.." && pwd)
build=${1:-$top/build/native}
repetitions=${2:-100}
parallel=${3:-6}
busy=${4:-4}
measure=$build/tests/benchmarks/linux/measure_window_end
hack=$build/linux/halvora
[ -x "$measure" ] && [ -x "$hack" ] || {
  echo "build $build first: cmake --build $build --target halvora measure_window_end" >&2
  exit 2
}

work=$(mktemp -d)
loops=()
cleanup() {
  for pid in "${loops[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq "$busy"); do
  (while :; do :; done) &
  loops+=($!)
done

runs=()
for i in $(seq "$parallel"); do
  options=()
  [ $((i % 2)) -eq 0 ] && options=(-delay 0)
  "$measure" "$hack" "$repetitions" "${options[@]}" > "$work/run$i.log" 2>&1 &
  runs+=($!)
done
status=0
for pid in "${runs[@]}"; do wait "$pid" || status=1; done

cat "$work"/run*.log | grep '^end'
grep -h '^summary' "$work"/run*.log
grep -h '^end' "$work"/run*.log | awk '
  { ms = $6 + 0; mb = $9 + 0; n++; if ($4 != "0") bad++
    if (ms > slowest) slowest = ms; if (mb > highest) highest = mb; total += ms }
  END { printf "all: %d ends, %d with another status, mean %.1f ms, slowest %.1f ms, highest peak %.1f MB\n",
        n, bad, total / n, slowest, highest }'
exit "$status"
