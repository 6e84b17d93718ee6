#!/bin/sh
# The program on Wayland: a headless Weston compositor, Qt's Wayland platform plugin
# (QT_QPA_PLATFORM=wayland), and the screenshot tool, which drives the real windows from the
# splash to exercise 5 and writes each one as the program draws it. Under Wayland a program
# cannot read the screen, so the one picture of the whole desktop is not taken; every window
# is. Any message from Qt about a platform plugin it could not find or load fails the check.
#
#   wayland_check.sh <screenshot tool>
set -eu
tool=$1
scratch=$(mktemp -d)
compositor=""
cleanup() {
    [ -z "$compositor" ] || kill "$compositor" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -m 0700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"
weston --backend=headless-backend.so --socket=mondo-test --idle-time=0 >"$scratch/weston.log" 2>&1 &
compositor=$!
i=0
while [ ! -S "$XDG_RUNTIME_DIR/mondo-test" ]; do
    i=$((i + 1))
    [ "$i" -le 100 ] || { cat "$scratch/weston.log"; fail "weston did not start"; }
    kill -0 "$compositor" 2>/dev/null || { cat "$scratch/weston.log"; fail "weston ended"; }
    sleep 0.1
done

status=0
# In the sanitizer build the leak check is off for this run alone: what it finds at exit is
# memory that libwayland-client and the platform plugins it loads (a module already unloaded
# when the report is written) keep until the process ends, not memory of Mondó's; the run
# still fails on any other sanitizer finding.
env -u DISPLAY WAYLAND_DISPLAY=mondo-test QT_QPA_PLATFORM=wayland \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    timeout 300 "$tool" "$scratch/shots" @1x >"$scratch/tool.log" 2>&1 || status=$?
if grep -i 'platform plugin' "$scratch/tool.log"; then
    fail "Qt could not use its Wayland platform plugin"
fi
for picture in splash main-menu about exercise-1 exercise-2-plus exercise-3 exercise-5; do
    [ -s "$scratch/shots/$picture@1x.png" ] || { cat "$scratch/tool.log"; fail "no $picture window under Wayland"; }
done
# The only failure allowed: the desktop picture, which needs the screen.
if [ "$status" -ne 0 ]; then
    grep -v '^/' "$scratch/tool.log" | grep -qv 'cannot write .*/desktop@1x.png' &&
        { cat "$scratch/tool.log"; fail "the screenshot tool failed under Wayland (status $status)"; }
fi
echo "every window opens and draws under Wayland (headless Weston, QT_QPA_PLATFORM=wayland)"
