#!/usr/bin/env bash
# Pictures of the program under a real X server with a window manager, for a person to look
# at: the start-up, then a 1920 x 1080 video open, on several screens and at scale 2.
# Needs Xvfb, openbox, xdotool and ImageMagick's import (Debian packages xvfb, openbox, xdotool,
# imagemagick). Not a CI step.
#   scripts/screenshots.sh [build folder] [display number]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
display=:${2:-11}
out=$build/screenshots
mkdir -p "$out"
work=$(mktemp -d)
pids=()
# Whatever happens, the servers and the program this script started go with it.
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

video=$work/match-1920x1080.mp4
"$build/tools/make_test_video" --preset h264-mp4 --frames 50 --size 1920x1080 --out "$video"

shoot() { # name width height scale
    local name=$1 width=$2 height=$3 scale=$4
    Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp &
    local xvfb=$!
    pids=("$xvfb")
    sleep 1
    DISPLAY=$display openbox &
    local wm=$!
    pids+=("$wm")
    sleep 1
    local home=$work/$name
    mkdir -p "$home"
    DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
        XDG_CACHE_HOME=$home/cache FOVELLE_HOME=$home/fovelle QT_QPA_PLATFORM=xcb \
        QT_SCALE_FACTOR=$scale "$build/src/app/fovelle" &
    local app=$!
    pids+=("$app")
    sleep 2
    DISPLAY=$display import -window root "$out/$name-splash.png"
    DISPLAY=$display xdotool mousemove $((width / 2)) $((height / 2)) click 1
    sleep 2
    DISPLAY=$display import -window root "$out/$name-start.png"
    # Open the video through the file dialog, by its path.
    DISPLAY=$display xdotool search --sync --name "Fovelle Solutions" windowactivate --sync key ctrl+o
    sleep 2
    DISPLAY=$display xdotool type --delay 5 "$video"
    DISPLAY=$display xdotool key Return
    sleep 4
    DISPLAY=$display import -window root "$out/$name-video.png"
    # The Exit question, with its caption.
    DISPLAY=$display xdotool search --name "Fovelle Solutions" windowactivate --sync key alt+f x
    sleep 1
    DISPLAY=$display import -window root "$out/$name-exit.png"
    kill "$app" "$wm" "$xvfb" 2>/dev/null || true
    wait "$app" "$wm" "$xvfb" 2>/dev/null || true
}

shoot 1280x1024 1280 1024 1
shoot 1920x1080 1920 1080 1
shoot 1024x768 1024 768 1
shoot 1920x1080-scale2 1920 1080 2
echo "pictures in $out"
