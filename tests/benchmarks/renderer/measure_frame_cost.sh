#!/usr/bin/env bash
# CPU time per frame of the built renderer under Wine beside the least its picture can cost
# under the same window and context (sprite_array_reference.exe: one frame's sprites drawn
# as one array again and again, alone and with the fade strip), runs interleaved.
# Frames come from Wine's fps channel; CPU time from /proc for the program's whole process
# (the software rasterizer's threads included).
# Usage: tests/benchmarks/renderer/measure_frame_cost.sh [BUILD_DIR] [SECONDS] [ROUNDS] [OTHER_RENDERER...]
#   OTHER_RENDERER: further renderer builds (say an older Halvora.dll) measured the same way.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../../.." && pwd)
build=${1:-$top/build/windows}
seconds=${2:-8}
rounds=${3:-2}
shift $(( $# < 3 ? $# : 3 ))
others=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -o "$work/measure_renderer.exe" \
  "$here/measure_renderer.cpp" -lgdi32 -luser32
cp "$build/renderer/Halvora.dll" "$work/Halvora.dll"
cp "$build/tests/benchmarks/renderer/sprite_array_reference.exe" "$work/reference.exe"
names=("Halvora.dll" "reference.exe sprites" "reference.exe picture")
for i in "${!others[@]}"; do
  cp "${others[$i]}" "$work/other$i.dll"
  names+=("other$i.dll")
done
hz=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# One measurement: frames per second, cores busy, CPU milliseconds per frame.
measure() {
  local program=$1 mode=${2:-} log=$work/fps.log pid cpu0 cpu1 samples
  : > "$log"
  local windows_path="Z:${work//\//\\}\\$program"
  HALVORA_WINEDEBUG=-all,fps "$top/scripts/wine-run" "$work/measure_renderer.exe" run "$windows_path" \
    $((seconds + 4)) $mode 2>"$log" &
  local runner=$!
  sleep 3
  # The program's own process: Wine shows its Windows path as the command line.
  pid=$(pgrep -n -f "^Z:.*${program//./\\.}" || true)
  [ -n "$pid" ] || { echo "$program did not start (see $log)"; wait "$runner" || true; return; }
  local before=$(grep -c 'approx' "$log" || true)
  cpu0=$(cpu_ticks "$pid")
  sleep "$seconds"
  cpu1=$(cpu_ticks "$pid")
  samples=$(grep -o 'approx [0-9.]*fps' "$log" | tail -n +$((before + 1)) | head -n "$seconds" | awk '{ sub("fps", "", $2); print $2 }')
  wait "$runner" || true
  echo "$samples" | awk -v cpu=$((cpu1 - cpu0)) -v hz="$hz" -v s="$seconds" -v name="$program $mode" '
    NF { sum += $1; n++ }
    END {
      fps = n ? sum / n : 0; busy = cpu / hz / s
      printf "%-24s %7.1f fps  %5.2f cores busy  %6.1f ms CPU per frame\n", name, fps, busy, fps ? 1000 * busy / fps : 0
    }'
}

echo "== $seconds s each, $rounds rounds, screen of the Wine environment '${HALVORA_WINENV:-default}'"
for round in $(seq "$rounds"); do
  echo "-- round $round"
  for entry in "${names[@]}"; do
    # shellcheck disable=SC2086
    measure $entry
  done
done
