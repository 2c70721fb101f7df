#!/usr/bin/env bash
# Start-up latency, exit latency and frame rate of the built renderer under Wine, in the
# environment chosen by HALVORA_WINENV (screen size from winenv, 1024x768 by default).
# Usage: tests/benchmarks/renderer/measure_renderer.sh [BUILD_DIR] [RUNS] [FPS_SECONDS]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../../.." && pwd)
build=${1:-$top/build/windows}
runs=${2:-7}
seconds=${3:-10}
renderer=$build/renderer/Halvora.dll
[ -f "$renderer" ] || { echo "no $renderer: build the windows preset first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -o "$work/measure_renderer.exe" \
  "$here/measure_renderer.cpp" -lgdi32 -luser32
cp "$renderer" "$work/Halvora.dll"
program="Z:${work//\//\\}\\Halvora.dll"

echo "== latency ($runs runs)"
"$top/scripts/wine-run" "$work/measure_renderer.exe" latency "$program" "$runs"

echo "== frame rate over $seconds s (Wine's +fps trace of the buffer swaps)"
HALVORA_WINEDEBUG=+fps "$top/scripts/wine-run" "$work/measure_renderer.exe" run "$program" "$seconds" \
  2>"$work/fps.log" || true
# The first sample is taken at the very first swap and says 0.
grep -o 'approx [0-9.]*fps' "$work/fps.log" | tail -n +2 | awk '{ sub("fps", "", $2); print $2 }' \
  > "$work/fps.txt" || true
if [ -s "$work/fps.txt" ]; then
  sort -n "$work/fps.txt" | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median of %d samples: %.1f frames per second (min %.1f, max %.1f)\n", NR, m, v[1], v[NR] }'
else
  echo "no +fps samples (see $work/fps.log)"; cat "$work/fps.log" | tail -5
fi
