#!/usr/bin/env bash
# The window's figures on a machine without a GPU: peak memory, start to the first shown frame,
# and the CPU a running window takes at 60 frames a second.
# Usage: tools/window_figures.sh [BINARY] [SECONDS]   (needs xvfb-run; default build-release/tinyark, 10 s)
set -euo pipefail
bin=${1:-build-release/tinyark}
seconds=${2:-10}
command -v xvfb-run >/dev/null || { echo "window_figures: xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
[ -x "$bin" ] || { echo "window_figures: no game at $bin" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A played save, so the window opens on the main screen rather than the story.
printf 'frames 3\npress BtnSkip\nframes 30\nquit\n' | "$bin" --headless --data-dir "$data" --seed 3 --script - >/dev/null 2>&1
times=$data/time.txt
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
  /usr/bin/time -f '%M %e %U %S' -o "$times" timeout -s TERM "$seconds" "$bin" --data-dir "$data" >/dev/null 2>"$data/stderr.txt" || true
read -r peak wall user sys < <(tail -n 1 "$times")
first=$(grep -ho "first frame shown after [0-9]* ms" "$data/stderr.txt" "$data/log.txt" | grep -o '[0-9]*' | tail -1)
renderer=$(grep -ho "window: .*" "$data/stderr.txt" "$data/log.txt" | tail -n 1 || true)
echo "renderer: ${renderer:-unknown}"
echo "peak RSS: $((peak / 1024)) MiB"
echo "start to first shown frame: ${first:-?} ms"
awk -v u="$user" -v s="$sys" -v w="$wall" 'BEGIN { printf "CPU while running: %.2f cores (%.1f s of CPU in %.1f s)\n", (u + s) / w, u + s, w }'
