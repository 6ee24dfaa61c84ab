#!/usr/bin/env bash
# Whole-process cost of one picture: wall time and peak RSS of `quartet --screenshot` on an
# example scene (start, load, one frame, draw, write the PNG, exit) over several runs of the
# optimised build: wall time to the millisecond from the clock around each run (/usr/bin/time
# only counts hundredths), peak RSS from /usr/bin/time. Usage: bench/screenshot_time.sh [SCENE] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
scene=${1:-ExampleText}
runs=${2:-15}
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target quartet >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One run unmeasured, so every measured run finds the files in the page cache.
build/release/quartet --scene "$scene" --screenshot "$work/warm.png" --config-dir "$work/cfg"
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$work/m$i" \
    build/release/quartet --scene "$scene" --screenshot "$work/s$i.png" --config-dir "$work/cfg"
  end=$(date +%s%N)
  echo "$(((end - start) / 1000))" >"$work/t$i"  # microseconds
done
times=$(cat "$work"/t* | awk '{ print $1 / 1e6 }' | sort -n)
mems=$(cat "$work"/m* | sort -n)
echo "quartet --screenshot, scene $scene, $runs runs"
echo "$times" | awk '{ t[NR] = $1 } END {
  printf "  wall time: median %.0f ms, min %.0f ms, max %.0f ms\n", t[int((NR + 1) / 2)] * 1000, t[1] * 1000, t[NR] * 1000 }'
echo "$mems" | awk '{ m[NR] = $1 } END {
  printf "  peak RSS:  median %.1f MiB, max %.1f MiB\n", m[int((NR + 1) / 2)] / 1024, m[NR] / 1024 }'
