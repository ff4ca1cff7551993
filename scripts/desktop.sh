# The desktop the picture scripts run the program on: a real X server with a window manager.
# Sourced by them, after `cd` to the repository, with the build folder and display number they
# were given; sets build, display, out (the pictures' folder), work (a folder that goes with
# the script), x (a command run on that display) and the desktop's commands below.
build=${1:-build}
display=:${2:-11}
out=$build/screenshots
mkdir -p "$out"
work=$(mktemp -d)
pids=()
# Whatever happens, the servers and the program the script started go with it.
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

x() { DISPLAY=$display "$@"; }

# Starts the X server with a screen of the given size, and the window manager on it.
start_desktop() { # width height
    Xvfb "$display" -screen 0 "$1x$2x24" -nolisten tcp &
    pids=($!)
    sleep 1
    x openbox &
    pids+=($!)
    sleep 1
}

# Ends the program, the window manager and the X server, for the next screen.
stop_desktop() {
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
}

# A window's outer place and size, the frame the window manager drew included, as
# "left top width height"; nothing for a window of no size.
outer_rect() { # window id
    local frame
    frame=$(x xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    x xwininfo -id "$1" 2>/dev/null |
        awk -v frame="${frame:-0,0,0,0}" '
            /Absolute upper-left X/ { left = $NF } /Absolute upper-left Y/ { top = $NF }
            /Width:/ { w = $NF } /Height:/ { h = $NF }
            END {
                split(frame, f, ",")
                if (w > 1 && h > 1)
                    print left - f[1], top - f[3], w + f[1] + f[2], h + f[3] + f[4]
            }'
}

# Starts the program with its own home folder, settings and program folder, at a scale.
start_program() { # home [scale]
    local home=$1 scale=${2:-1}
    mkdir -p "$home"
    DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
        XDG_CACHE_HOME=$home/cache FOVELLE_HOME=$home/fovelle QT_QPA_PLATFORM=xcb \
        QT_SCALE_FACTOR=$scale "$build/src/app/fovelle" &
    pids+=($!)
    sleep 2
}
