#!/usr/bin/env bash
# Idle cost of an open window: CPU time and resident memory of `quartet` showing a still example
# scene under Xvfb, over 10 seconds after it settled. CPU comes from /proc/PID/stat (user +
# system ticks), RSS from /proc/PID/status. Usage: bench/idle_window.sh [SCENE] [EXTRA ARGS...]
# (for example --software to force the software renderer).
set -euo pipefail
cd "$(dirname "$0")/.."
scene=${1:-ExampleText}
shift || true
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target quartet >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUARTET_BENCH_SCENE=$scene QUARTET_BENCH_WORK=$work
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  ticks() { awk "{ print \$14 + \$15 }" "/proc/$1/stat"; }
  build/release/quartet --scene "$QUARTET_BENCH_SCENE" --config-dir "$QUARTET_BENCH_WORK/cfg" "$@" \
    2>"$QUARTET_BENCH_WORK/log" &
  pid=$!
  sleep 3  # open, draw, settle
  kill -0 "$pid" || { echo "quartet did not stay up:"; cat "$QUARTET_BENCH_WORK/log"; exit 1; }
  before=$(ticks "$pid")
  sleep 10
  after=$(ticks "$pid")
  rss=$(awk "/^VmRSS/ { print \$2 }" "/proc/$pid/status")
  hwm=$(awk "/^VmHWM/ { print \$2 }" "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  hz=$(getconf CLK_TCK)
  awk -v d=$((after - before)) -v hz="$hz" -v rss="$rss" -v hwm="$hwm" -v scene="$QUARTET_BENCH_SCENE" "BEGIN {
    printf \"idle window, scene %s, 10 s under Xvfb\n\", scene
    printf \"  CPU: %.3f %% of one core (%d ticks of 1/%d s)\n\", d / hz / 10 * 100, d, hz
    printf \"  RSS: %.1f MiB now, %.1f MiB peak\n\", rss / 1024, hwm / 1024 }"
  grep -i renderer "$QUARTET_BENCH_WORK/log" || true
' bash "$@"
