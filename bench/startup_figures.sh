#!/usr/bin/env bash
# Start-up and footprint figures of the optimised build, side by side with sgt-puzzles' Solo
# when it is installed: the menu's --screenshot as a whole process (wall time around it, peak
# RSS from /usr/bin/time -v), the time until the window is mapped under Xvfb (polled with
# xwininfo) and until its first frame is on screen, and the resident memory of the idle window
# on the menu (/proc/PID/status). Each Quartet figure is taken cold (empty picture cache) and
# warm. Quartet's runs and the yardstick's take turns, so a machine whose speed changes during
# the script slows both alike. Medians of RUNS runs.
# Usage: bench/startup_figures.sh [RUNS] [QUARTET_BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
bin=${2:-}
# Everything runs under one virtual display: the yardstick writes screenshots only with one.
if [[ -z ${QB_UNDER_XVFB:-} ]]; then
  if [[ -z $bin ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target quartet >/dev/null
    bin=build/release/quartet
  fi
  QB_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$runs" "$(realpath "$bin")"
fi
solo=/usr/games/sgt-solo
[[ -x $solo ]] || solo=
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
column() { awk -v c="$1" '{ print $c }' "$2" | median; }

# One process under /usr/bin/time -v: "seconds kib". The wall time is taken in nanoseconds
# around it (time's own is in hundredths, too coarse for these figures).
timed() {
  local start ns
  start=$(date +%s%N)
  /usr/bin/time -v -o "$work/tv" "$@" >/dev/null 2>&1 || true
  ns=$(($(date +%s%N) - start))
  awk -v ns="$ns" '/Maximum resident/ { m = $NF } END { print ns / 1e9, m }' "$work/tv"
}

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
shot() { printf '  %-28s %6.3f s  peak %6s MiB\n' "$1" "$(column 1 "$2")" "$(mib "$(column 2 "$2")")"; }

echo "menu --screenshot, whole process, median of $runs"
quartet_shot=("$bin" --scene Game --screenshot "$work/s.png" --config-dir "$work/cfg")
XDG_CACHE_HOME="$work/cache" "${quartet_shot[@]}" >/dev/null 2>&1 || true
: >"$work/cold"; : >"$work/warm"; : >"$work/solo"
# Warm runs take turns with the yardstick's; the cold ones, which write the cache anew, come
# after, so their writing does not fall on the warm runs.
for _ in $(seq "$runs"); do
  XDG_CACHE_HOME="$work/cache" timed "${quartet_shot[@]}" >>"$work/warm"
  if [[ -n $solo ]]; then timed "$solo" --screenshot "$work/solo.png" >>"$work/solo"; fi
done
for _ in $(seq "$runs"); do
  rm -rf "$work/cache"
  XDG_CACHE_HOME="$work/cache" timed "${quartet_shot[@]}" >>"$work/cold"
done
shot "quartet (cold cache)" "$work/cold"
shot "quartet (warm cache)" "$work/warm"
if [[ -n $solo ]]; then shot "sgt-solo --screenshot" "$work/solo"; fi

# Milliseconds from launch until a window with this name is viewable, and until Quartet has put
# its first frame on screen ("-" for a program that does not say), into $work/figures; the
# process is left in $pid.
mapped() {
  local name=$1 start seen first=-
  shift
  rm -f "$work/first"
  start=$(date +%s%N)
  QUARTET_FIRST_FRAME_FILE="$work/first" "$@" >"$work/log" 2>&1 &
  pid=$!
  until xwininfo -name "$name" 2>/dev/null | grep -q IsViewable; do
    kill -0 "$pid" 2>/dev/null || { echo "  $name did not open:" >&2; tail -5 "$work/log" >&2; return 1; }
    sleep 0.002
  done
  seen=$(date +%s%N)
  if [[ $name == Quartet ]]; then
    for _ in $(seq 500); do [[ -s $work/first ]] && break; sleep 0.01; done
    [[ -s $work/first ]] && first=$((($(cat "$work/first") - start) / 1000000))
  fi
  echo "$(((seen - start) / 1000000)) $first" >"$work/figures"
}

# One launch of a window: "mapped first-frame idle-kib" appended to FILE.
window_once() {
  local file=$1 name=$2 mode=$3 try
  shift 3
  if [[ $mode == cold ]]; then rm -rf "$work/cache"; fi
  # Under the polling, Xvfb now and then refuses a connection: such a launch is tried again.
  for try in 1 2 3; do
    XDG_CACHE_HOME="$work/cache" mapped "$name" "$@" && break
    [[ $try == 3 ]] && exit 1
  done
  sleep 5  # the splash plays for about three seconds; then the menu settles
  echo "$(cat "$work/figures") $(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")" >>"$file"
  if [[ $name == Quartet && ! -s $work/renderer ]]; then
    grep -i renderer "$work/log" >"$work/renderer" || true
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

window_line() {
  local first=-
  [[ $(column 2 "$2") != - ]] && first="$(column 2 "$2") ms"
  printf '  %-26s mapped %5d ms  first frame %7s  idle RSS %6s MiB\n' "$1" "$(column 1 "$2")" \
    "$first" "$(mib "$(column 3 "$2")")"
}

echo "window under Xvfb (no GPU), median of $runs"
: >"$work/wcold"; : >"$work/wwarm"; : >"$work/wsoft"; : >"$work/wsolo"
for _ in $(seq "$runs"); do
  window_once "$work/wcold" Quartet cold "$bin" --config-dir "$work/cfg"
  window_once "$work/wwarm" Quartet warm "$bin" --config-dir "$work/cfg"
  window_once "$work/wsoft" Quartet warm "$bin" --software --config-dir "$work/cfg"
  if [[ -n $solo ]]; then window_once "$work/wsolo" Solo warm "$solo"; fi
done
window_line "quartet (cold cache)" "$work/wcold"
window_line "quartet (warm cache)" "$work/wwarm"
window_line "quartet --software" "$work/wsoft"
if [[ -n $solo ]]; then window_line "sgt-solo" "$work/wsolo"; else echo "  (sgt-puzzles not installed: no yardstick)"; fi
echo "  the window's log: $(cat "$work/renderer" 2>/dev/null || echo "nothing of its renderer")"
