#!/usr/bin/env bash
# Start-up and footprint figures of the optimised build, side by side with sgt-puzzles' Solo
# when it is installed: the menu's --screenshot as a whole process (wall time, peak RSS from
# /usr/bin/time -v), the time until the window is mapped under Xvfb (polled with xwininfo), and
# the resident memory of the idle window (/proc/PID/status). Each Quartet figure is taken cold
# (empty picture cache) and warm. Medians of RUNS runs.
# Usage: bench/startup_figures.sh [RUNS] [QUARTET_BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
bin=${2:-}
if [[ -z $bin ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target quartet >/dev/null
  bin=build/release/quartet
fi
bin=$(realpath "$bin")
solo=/usr/games/sgt-solo
[[ -x $solo ]] || solo=
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One process under /usr/bin/time -v: "seconds kib" on stdout. The wall time is taken with
# nanoseconds around it (time's own is in hundredths, too coarse for these figures).
timed() {
  local start ns
  start=$(date +%s%N)
  /usr/bin/time -v -o "$work/tv" "$@" >/dev/null 2>&1 || true
  ns=$(($(date +%s%N) - start))
  awk -v ns="$ns" '/Maximum resident/ { m = $NF } END { print ns / 1e9, m }' "$work/tv"
}

# Median wall time and peak RSS of RUNS runs of a command; "cold" empties the picture cache first.
figure() {
  local label=$1 mode=$2
  shift 2
  : >"$work/fig"
  for _ in $(seq "$runs"); do
    [[ $mode == cold ]] && rm -rf "$work/cache"
    XDG_CACHE_HOME="$work/cache" timed "$@" >>"$work/fig"
  done
  local t m
  t=$(awk '{ print $1 }' "$work/fig" | median)
  m=$(awk '{ print $2 }' "$work/fig" | median)
  awk -v l="$label" -v t="$t" -v m="$m" 'BEGIN { printf "  %-34s %6.3f s  peak %6.1f MiB\n", l, t, m / 1024 }'
}

echo "menu --screenshot, whole process, median of $runs"
"$bin" --scene Game --screenshot "$work/warm.png" --config-dir "$work/cfg" >/dev/null 2>&1
figure "quartet (cold cache)" cold "$bin" --scene Game --screenshot "$work/s.png" --config-dir "$work/cfg"
figure "quartet (warm cache)" warm "$bin" --scene Game --screenshot "$work/s.png" --config-dir "$work/cfg"

# The window figures run under one virtual display, the yardstick's included.
export QB_BIN=$bin QB_SOLO=$solo QB_WORK=$work QB_RUNS=$runs
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  set -euo pipefail
  median() { sort -n | awk "{ v[NR] = \$1 } END { print v[int((NR + 1) / 2)] }"; }
  # Milliseconds from launch until a window with this name is viewable, and until Quartet has
  # put its first frame on screen ("-" for a program that does not say); the process is left
  # in $pid.
  mapped() {
    local name=$1; shift
    rm -f "$QB_WORK/first"
    local start=$(date +%s%N)
    QUARTET_FIRST_FRAME_FILE="$QB_WORK/first" "$@" >"$QB_WORK/log" 2>&1 &
    pid=$!
    until xwininfo -name "$name" 2>/dev/null | grep -q IsViewable; do
      kill -0 "$pid" 2>/dev/null || { echo "  $name did not open:" >&2; tail -5 "$QB_WORK/log" >&2; return 1; }
      sleep 0.002
    done
    local seen=$(date +%s%N) first=-
    if [[ $name == Quartet ]]; then
      for _ in $(seq 500); do [[ -s $QB_WORK/first ]] && break; sleep 0.01; done
      [[ -s $QB_WORK/first ]] && first=$((($(cat "$QB_WORK/first") - start) / 1000000))
    fi
    echo "$(((seen - start) / 1000000)) $first"
  }
  window() {
    local label=$1 name=$2 mode=$3; shift 3
    : >"$QB_WORK/map"; : >"$QB_WORK/rss"
    for _ in $(seq "$QB_RUNS"); do
      [[ $mode == cold ]] && rm -rf "$QB_WORK/cache"
      # Under the polling, Xvfb now and then refuses a connection: such a launch is tried again.
      for try in 1 2 3; do
        XDG_CACHE_HOME="$QB_WORK/cache" mapped "$name" "$@" >>"$QB_WORK/map" && break
        [[ $try == 3 ]] && exit 1
      done
      sleep 5  # the splash plays for about three seconds; then the menu settles
      awk "/^VmRSS/ { print \$2 }" "/proc/$pid/status" >>"$QB_WORK/rss"
      kill "$pid"; wait "$pid" 2>/dev/null || true
    done
    local first=-
    [[ $name == Quartet ]] && first="$(awk "{ print \$2 }" "$QB_WORK/map" | median) ms"
    awk -v l="$label" -v t="$(awk "{ print \$1 }" "$QB_WORK/map" | median)" -v f="$first" \
      -v r="$(median <"$QB_WORK/rss")" \
      "BEGIN { printf \"  %-26s mapped %5d ms  first frame %7s  idle RSS %6.1f MiB\n\", l, t, f, r / 1024 }"
  }
  echo "window under Xvfb (no GPU), median of $QB_RUNS"
  window "quartet (cold cache)" Quartet cold "$QB_BIN" --config-dir "$QB_WORK/cfg"
  window "quartet (warm cache)" Quartet warm "$QB_BIN" --config-dir "$QB_WORK/cfg"
  window "quartet --software" Quartet warm "$QB_BIN" --software --config-dir "$QB_WORK/cfg"
  echo "  log of the last window: $(grep -i "renderer" "$QB_WORK/log" || echo "nothing of its renderer")"
  if [[ -n $QB_SOLO ]]; then
    window "sgt-solo" Solo warm "$QB_SOLO"
    # The yardstick writes a screenshot only with a display.
    : >"$QB_WORK/fig"
    for _ in $(seq "$QB_RUNS"); do
      start=$(date +%s%N)
      /usr/bin/time -v -o "$QB_WORK/tv" "$QB_SOLO" --screenshot "$QB_WORK/solo.png" >/dev/null 2>&1 || true
      ns=$(($(date +%s%N) - start))
      awk -v ns="$ns" "/Maximum resident/ { m = \$NF } END { print ns / 1e9, m }" "$QB_WORK/tv" >>"$QB_WORK/fig"
    done
    awk -v t="$(awk "{ print \$1 }" "$QB_WORK/fig" | median)" -v m="$(awk "{ print \$2 }" "$QB_WORK/fig" | median)" \
      "BEGIN { printf \"  %-34s %6.3f s  peak %6.1f MiB\n\", \"sgt-solo --screenshot\", t, m / 1024 }"
  else
    echo "  (sgt-puzzles not installed: no yardstick)"
  fi
'
