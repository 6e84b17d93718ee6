#!/bin/sh
# A test program under a window manager: Openbox on the X display this is run in (a virtual
# one, from xvfb-run), started before the program and ended after it.
#
#   window_manager_check.sh <test program> [its arguments]
set -eu
scratch=$(mktemp -d)
manager=""
cleanup() {
    [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

export XDG_CONFIG_HOME="$scratch/config"
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
manager=$!
# The manager is there once it names itself on the root window.
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    i=$((i + 1))
    if [ "$i" -gt 100 ] || ! kill -0 "$manager" 2>/dev/null; then
        cat "$scratch/openbox.log" >&2
        echo "FAIL: openbox did not start" >&2
        exit 1
    fi
    sleep 0.1
done
"$@"
