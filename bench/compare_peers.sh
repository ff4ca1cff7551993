#!/usr/bin/env bash
# Runs the engine benchmark and the same operations in mpv and the ffmpeg command line on one
# 1080p long-GOP H.264 file, in one run on this machine. mpv and ffmpeg are installed here for
# the comparison only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if ! command -v mpv >/dev/null || ! command -v ffmpeg >/dev/null; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y -q --no-install-recommends mpv ffmpeg
fi
folder=$(mktemp -d)
video="$folder/h264-1080p.mp4"
./build/tools/make_test_video --preset h264-mp4 --frames 1000 --out "$video"
echo "== this engine"
./build/bench/video_engine_bench --video="$video" --benchmark_out="$folder/engine.json" \
  --benchmark_out_format=json 2>&1 | grep -E '^BM_'
echo "== peers (frame 375 is the middle of the second GOP)"
python3 bench/peer_steps.py "$video" 29.97002997 375 "$folder/engine.json"
rm -rf "$folder"
