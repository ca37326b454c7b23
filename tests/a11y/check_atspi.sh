#!/bin/bash
# The program on the real accessibility bus: a D-Bus session, the AT-SPI bus
# of at-spi2-core, an X server without a screen (Xvfb) and QT_ACCESSIBILITY=1;
# read_atspi.py then does the windows as a screen reader's user does, its
# keys pressed with xdotool. Exits 77 (skipped) with the reason where the
# bus cannot start.
#
#   check_atspi.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }

if [ "${QUADRIVO_IN_SESSION:-}" != 1 ]; then
    for tool in dbus-run-session Xvfb xdpyinfo dbus-send xdotool; do
        command -v "$tool" >/dev/null || { echo "missing $tool (the test command installs it)"; exit 1; }
    done
    # Debian's own Python, which has the python3-pyatspi module.
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi"; exit 1; }
    QUADRIVO_IN_SESSION=1 dbus-run-session -- bash "$0" "$program"
    status=$?
    # dbus-run-session itself fails with 127 when it cannot start the bus.
    [ $status = 127 ] && skip "the D-Bus session bus does not start"
    exit $status
fi

launcher=
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$l" ] && launcher=$l
done
[ -n "$launcher" ] || { echo "missing at-spi-bus-launcher (at-spi2-core)"; exit 1; }

pids=()
trap 'kill "${pids[@]}" 2>/dev/null' EXIT
display=:$((200 + RANDOM % 300))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 50); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
DISPLAY=$display xdpyinfo >/dev/null 2>&1 || skip "no X server for the accessibility bus (Xvfb does not start)"
export DISPLAY=$display

"$launcher" --launch-immediately >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 50); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 \
    || skip "the AT-SPI bus does not start"

QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 & pids+=($!)
/usr/bin/python3 "$here/read_atspi.py"
