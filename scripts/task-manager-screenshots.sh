#!/usr/bin/env bash
# The task manager under a real X server with a window manager: its outer place and size at the
# first opening, at Manage chosen again while it is open and at a reopening, each against the
# place it should have (centred, its top at a fifth of the free height, 640 x 485 with the
# frame), and a picture with the main window raised over it. Needs Xvfb, openbox, xdotool,
# x11-utils and ImageMagick's import. Not a CI step; exits 1 when a place or size is off.
#   scripts/task-manager-screenshots.sh [build folder] [display number]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/desktop.sh
status=0

# The outer place and size of a window, as the checks give it.
outer() {
    local left top width height
    read -r left top width height < <(outer_rect "$1") || true
    echo "${width}x$height at ($left,$top)"
}

check() { # what width height
    local what=$1 width=$2 height=$3 id measured wanted
    id=$(x xdotool search --sync --name "Task Manager" | head -1)
    sleep 1
    measured=$(outer "$id")
    wanted="640x485 at ($(((width - 640) / 2)),$(((height - 485) / 5)))"
    echo "$width x $height, $what: $measured (wanted $wanted)"
    [[ $measured == "$wanted" ]] || status=1
}

main_window() {
    local id
    for id in $(x xdotool search --name "Fovelle Solutions - "); do
        [[ $(x xdotool getwindowname "$id") == *"Task Manager"* ]] || { echo "$id"; return; }
    done
}

shoot() { # name width height
    local name=$1 width=$2 height=$3 main
    start_desktop "$width" "$height"
    start_program "$work/$name"
    x xdotool mousemove $((width / 2)) $((height / 2)) click 1
    sleep 2
    main=$(main_window)
    x xdotool windowactivate --sync "$main" key alt+t m
    check "first opening" "$width" "$height"
    x import -window root "$out/$name-task-manager.png"
    x xdotool windowactivate --sync "$main" key alt+t m
    check "Manage again while open" "$width" "$height"
    x xdotool windowactivate --sync "$(x xdotool search --name "Task Manager" | head -1)"
    x xdotool key Escape
    sleep 1
    x xdotool windowactivate --sync "$main" key alt+t m
    check "reopened" "$width" "$height"
    x xdotool windowactivate --sync "$main"
    sleep 1
    x import -window root "$out/$name-main-over-task-manager.png"
    stop_desktop
}

shoot 1280x1024 1280 1024
shoot 1920x1080 1920 1080
echo "pictures in $out"
exit $status
