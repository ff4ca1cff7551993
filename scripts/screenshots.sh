#!/usr/bin/env bash
# Pictures of the program under a real X server with a window manager, for a person to look
# at, on several screens and at scale 2: the start-up, a 1920 x 1080 video opened through the
# file dialog, the gaze chooser brought back by Show/Hide Controls and a minimise and restore,
# the two-video dialog with a video not chosen and then a recent pair open, the About box and the
# Exit question. Each picture's window list (outer place and size of every window shown) goes
# to a text file beside it.
# Needs Xvfb, openbox, xdotool and ImageMagick's import (Debian packages xvfb, openbox, xdotool,
# imagemagick). Not a CI step.
#   scripts/screenshots.sh [build folder] [display number]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/desktop.sh

video=$work/match-1920x1080.mp4
motor=$work/motor-720x480.mp4
"$build/tools/make_test_video" --preset h264-mp4 --frames 50 --size 1920x1080 --out "$video"
"$build/tools/make_test_video" --preset h264-mp4 --frames 50 --size 720x480 --out "$motor"

# The picture, and every window on the screen with its outer place and size, frame included.
picture() { # name
    x import -window root "$out/$shot-$1.png"
    local id left top width height
    for id in $(x xdotool search --onlyvisible --name '.' 2>/dev/null); do
        read -r left top width height < <(outer_rect "$id") || continue
        echo "$left,$top ${width}x$height \"$(x xdotool getwindowname "$id")\""
    done | sort -u >"$out/$shot-$1.txt"
}

# Waits for a window of that title, at most 30 s, and gives it the keyboard.
focus_window() { # title
    local id
    id=$(x timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -1) || true
    [ -n "$id" ] && x xdotool windowactivate --sync "$id"
    sleep 1
}

main_window() {
    x xdotool search --sync --onlyvisible --name "Fovelle Solutions" | head -1
}

shoot() { # name width height scale
    shot=$1
    local width=$2 height=$3 scale=$4
    start_desktop "$width" "$height"
    local home=$work/$shot
    # The pair the two-video dialog offers among its recent pairs.
    mkdir -p "$home/config/Fovelle Software"
    printf '[Settings]\nDYARecent0="%s,%s,0"\n' "$video" "$motor" \
        >"$home/config/Fovelle Software/Fovelle Software.conf"
    start_program "$home" "$scale"
    picture splash
    x xdotool mousemove $((width / 2)) $((height / 2)) click 1
    sleep 2
    picture start

    # One video, through the file dialog, by its path.
    x xdotool windowactivate --sync "$(main_window)" key ctrl+o
    focus_window "Select DYA Dyadra video"
    picture video-dialog
    x xdotool type --delay 5 "$video"
    x xdotool key Return
    sleep 4
    picture video

    # Show/Hide Controls, then a minimise and a restore: the chooser comes back with the window.
    x xdotool windowactivate --sync "$(main_window)" key alt+m h
    sleep 1
    x xdotool windowminimize --sync "$(main_window)"
    sleep 1
    x xdotool windowactivate --sync "$(x xdotool search --name "Fovelle Solutions" | head -1)"
    sleep 2
    picture chooser

    # The two-video dialog: Open with no video chosen, then the pair chosen and opened.
    x xdotool windowactivate --sync "$(main_window)" key alt+f Down Return
    focus_window "Open Gaze and Motor Videos"
    picture pair-dialog
    x xdotool key alt+o
    sleep 1
    picture pair-not-chosen
    x xdotool key Return
    sleep 1
    focus_window "Open Gaze and Motor Videos"
    # The pair from the recent list: a click on its first line.
    local dialog
    dialog=$(x xdotool search --onlyvisible --name "Open Gaze and Motor Videos" | head -1)
    x xdotool mousemove --window "$dialog" $((40 * scale)) $((122 * scale)) click 1
    sleep 1
    picture pair-chosen
    x xdotool key alt+o
    sleep 5
    picture pair

    x xdotool windowactivate --sync "$(main_window)" key alt+h a
    sleep 2
    picture about
    x xdotool key Return
    sleep 1

    # The Exit question, with its caption.
    x xdotool windowactivate --sync "$(main_window)" key alt+f x
    sleep 1
    picture exit
    stop_desktop
}

shoot 1280x1024 1280 1024 1
shoot 1920x1080 1920 1080 1
shoot 1024x768 1024 768 1
shoot 1920x1080-scale2 1920 1080 2
echo "pictures in $out"
