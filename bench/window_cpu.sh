#!/usr/bin/env bash
# The game window's CPU use where only software drawing exists: a virtual X server
# (Xvfb, whose only OpenGL is the software one), the game in a 540 x 960 window at
# 60 frames a second on the main screen and in a stream's eating show, once per renderer.
# Reported per run: the game process's share of one core and the X server's, from the
# utime and stime of /proc/<pid>/stat over the measured seconds.
#
#   bench/window_cpu.sh [SECONDS] [RENDERERS...]
#
# SECONDS defaults to 60; RENDERERS to "auto software opengl": "auto" leaves the choice to
# the game, any other is put in SDL_RENDER_DRIVER. Runs build/bin/window_play (make build).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
renderers=("$@")
[ ${#renderers[@]} -gt 0 ] || renderers=(auto software opengl)
bin=$PWD/build/bin
[ -x "$bin/window_play" ] || { echo "window_cpu: build/bin/window_play is missing (make build)" >&2; exit 1; }
command -v Xvfb > /dev/null || { echo "window_cpu: Xvfb is missing" >&2; exit 1; }

tick=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# A display number no X server holds.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2> /dev/null || true
  kill "$xvfb" 2> /dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"

printf '%-10s %-8s %10s %10s   %s\n' renderer scene "game %" "X %" "chosen"
for renderer in "${renderers[@]}"; do
  for scene in main stream; do
    log=$(mktemp)
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    if [ "$renderer" = auto ]; then
      (cd "$bin" && exec env -u SDL_RENDER_DRIVER ./window_play --scene "$scene") > "$fifo" 2> "$log" &
    else
      (cd "$bin" && exec env SDL_RENDER_DRIVER="$renderer" ./window_play --scene "$scene") > "$fifo" 2> "$log" &
    fi
    game=$!
    # Playing to the scene takes a few seconds of stepped frames; then it prints "ready".
    if ! timeout 300 grep -q -m1 '^ready$' "$fifo"; then
      echo "window_cpu: $renderer $scene never got ready:" >&2
      cat "$log" >&2
      exit 1
    fi
    cat "$fifo" > /dev/null &
    game0=$(cpu_ticks "$game")
    x0=$(cpu_ticks "$xvfb")
    sleep "$seconds"
    game1=$(cpu_ticks "$game")
    x1=$(cpu_ticks "$xvfb")
    kill -TERM "$game"
    wait "$game" || true
    game=
    rm -f "$fifo"
    chosen=$(grep -m1 -o 'renderer: .*' "$log" || true)
    rm -f "$log"
    awk -v r="$renderer" -v s="$scene" -v g=$((game1 - game0)) -v x=$((x1 - x0)) -v t="$tick" -v n="$seconds" -v c="$chosen" \
      'BEGIN { printf "%-10s %-8s %10.1f %10.1f   %s\n", r, s, g / t / n * 100, x / t / n * 100, c }'
  done
done
