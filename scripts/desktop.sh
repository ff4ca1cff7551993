# The desktop the picture scripts run the program on: a real X server with a window manager.
# Sourced by them, after `cd` to the repository, with the build folder and display number they
# were given; sets build, display, out (the pictures' folder), work (a folder that goes with
# the script) and x (a command run on that display).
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
