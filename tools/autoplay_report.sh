#!/usr/bin/env bash
# Plays the game with the autoplay, without ads and with every ad watched, and writes the pacing
# report of both runs side by side into docs/pacing/ (pacing.md, pacing.png and each run's
# figures). Usage: tools/autoplay_report.sh [BUILD_DIR] [HOURS] [SEED]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
hours=${2:-100}
seed=${3:-7}
out=$root/docs/pacing
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
rm -f "$out"/pacing-ads-*.tsv
for ads in none all; do
  "$build/tinyark" --autoplay "$hours" --seed "$seed" --ads "$ads" --data-dir "$work/$ads" --report "$out" 2>/dev/null
done
