#!/usr/bin/env bash
# Runs the engine benchmark and the same operations in mpv and the ffmpeg command line, in one
# run on this machine: on a 1080p long-GOP H.264 file at 1.2 Mbit/s, one at a camera's
# 10 Mbit/s (GOP 250, three B-frames, 60 s) and a 4K HEVC one at 40 Mbit/s (GOP 60, open GOPs,
# 20 s) the open, 20 exact seeks to GOP middles, 100 steps each way and 50 forward steps from a
# keyframe; the open, warm and cold, of 1, 10 and 30 minutes of 1080p beside mpv's --frames=1,
# and of the 30 minutes remuxed into containers that keep no index of every frame (ts, mkv,
# avi), with the time until those are indexed whole and a seek at once after opening to frame
# 50000; the peak memory at 1080p (one and two videos) and 4K; 10 s of play at 1080p60 and
# 4K30; and every preset of tools/make_test_video shown by seeks and steps, each frame checked
# from its picture; and the data log's open and a trial's save on data files of 1k, 10k and 50k
# trials beside pandas. mpv, ffmpeg and pandas are installed here for the comparison only. The
# big files are kept in $BENCH_FILES (default: a temporary folder) and made once; the 10 and 30
# minutes are the first minute over and over, copied, not encoded again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if ! command -v mpv >/dev/null || ! command -v ffmpeg >/dev/null; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y -q --no-install-recommends mpv ffmpeg
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
files=${BENCH_FILES:-$folder}
mkdir -p "$files"
make() { # preset frames name [size]
  [ -f "$files/$3" ] || ./build/tools/make_test_video --preset "$1" --frames "$2" \
    --out "$files/$3" ${4:+--size "$4"}
}
make h264-mp4 1000 h264-1080p.mp4
make h264-mp4-10mbit 1800 h264-1080p-10mbit.mp4
make h264-mp4-60fps 720 h264-1080p60.mp4
make h264-mp4 400 h264-2160p30.mp4 3840x2160
make hevc-mp4-4k 600 hevc-2160p.mp4
[ -f "$files/h264-1080p-1min.mp4" ] || ffmpeg -v error \
  -f lavfi -i testsrc2=size=1920x1080:rate=30000/1001 -t 60 -c:v libx264 -preset superfast \
  -b:v 10M -maxrate 12M -bufsize 20M -x264-params keyint=250:scenecut=0:bframes=3:b-adapt=0 \
  -pix_fmt yuv420p "$files/h264-1080p-1min.mp4"
for minutes in 10 30; do
  long="$files/h264-1080p-${minutes}min.mp4"
  [ -f "$long" ] || ffmpeg -v error -stream_loop $((minutes - 1)) \
    -i "$files/h264-1080p-1min.mp4" -c copy "$long"
done
for container in ts mkv avi; do
  remuxed="$files/h264-1080p-30min.$container"
  [ -f "$remuxed" ] || ffmpeg -v error -i "$files/h264-1080p-30min.mp4" -c copy "$remuxed"
done
bench=./build/bench/video_engine_bench
figures() { grep -E '^BM_' | sed -E 's/ +[0-9]+ ms +[0-9]+ ms +[0-9]+//'; }
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== every preset of tools/make_test_video: seeks and steps, each frame checked from its picture"
./build/tests/video/video_tests --gtest_filter='MediaGraph.*:FrameIndexScan.*:VideoDecoder.*' \
  --gtest_brief=1 2>&1 | grep -E '^\[  (PASSED|FAILED)|Failure' || true

# At 4K every few steps back decode their GOP so far, for minutes in all: only the steps
# forward are timed there.
for video in h264-1080p:250:BackwardSteps h264-1080p-10mbit:250:BackwardSteps hevc-2160p:60; do
  IFS=: read -r name gop back <<<"$video"
  video="$files/$name.mp4"
  echo "== $name: this engine"
  "$bench" --video="$video" --gop="$gop" \
    --benchmark_filter="BM_(Open|ExactSeek|ForwardSteps${back:+|$back})" \
    --benchmark_out="$folder/$name.json" --benchmark_out_format=json 2>&1 | figures
  echo "== $name: peers (seeks to the middles of the GOPs after the first, GOP $gop)"
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  frames=$(ffprobe -v error -select_streams v:0 -count_packets -show_entries stream=nb_read_packets \
    -of csv=p=0 "$video")
  python3 bench/peer_steps.py "$video" 29.97002997 "$frames" "$gop" "$folder/$name.json"
done

echo "== open to frame 0 on the screen, warm and cold, and the bytes read"
for minutes in 1 10 30; do
  long="$files/h264-1080p-${minutes}min.mp4"
  echo "-- this engine, $minutes min"
  "$bench" --video="$long" --unchecked --benchmark_filter='BM_Open' 2>&1 | figures
done
python3 bench/peer_steps.py --open "$files"/h264-1080p-{1,10,30}min.mp4

echo "== open to frame 0 and to the whole index, 30 min of 1080p without an index of every frame"
for container in ts mkv avi; do
  echo "-- this engine, $container"
  "$bench" --video="$files/h264-1080p-30min.$container" --unchecked \
    --benchmark_filter='BM_(Open|IndexWhole)' 2>&1 | figures
done
python3 bench/peer_steps.py --open "$files"/h264-1080p-30min.{ts,mkv,avi}

echo "== open and seek at once to frame 50000, 30 min of 1080p without an index of every frame"
for container in ts mkv avi; do
  echo "-- this engine, $container"
  "$bench" --video="$files/h264-1080p-30min.$container" --unchecked --ahead=50000 \
    --benchmark_filter='BM_SeekAhead' 2>&1 | figures
done
python3 bench/peer_steps.py --seek-ahead 29.97002997 50000 "$files"/h264-1080p-30min.{ts,mkv,avi}

echo "== peak memory (the cache holds at most cache_MB)"
for video in h264-1080p-10mbit h264-2160p30 hevc-2160p; do
  for count in 1 2; do
    [ "$video" != h264-1080p-10mbit ] && [ "$count" = 2 ] && continue
    echo "-- $video, $count video(s)"
    "$bench" --video="$files/$video.mp4" --benchmark_filter="BM_PeakMemory/$count/" 2>&1 | figures
  done
done

echo "== 10 s of play at 1x"
for video in h264-1080p60 h264-2160p30; do
  echo "-- $video"
  "$bench" --video="$files/$video.mp4" --benchmark_filter='BM_PlayAt1x' 2>&1 | figures
done
echo "== the data log's open and a trial's save at 1k, 10k and 50k trials, beside pandas"
if ! /usr/bin/python3 -c 'import pandas' 2>/dev/null; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y -q --no-install-recommends python3-pandas
fi
./build/bench/data_log_bench --benchmark_filter='BM_(LoadDataFile|PandasReadCsv)' 2>&1 | figures
./build/bench/trial_save_bench 2>&1 | figures
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
