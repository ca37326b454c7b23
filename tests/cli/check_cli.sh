#!/bin/sh
# The program's command line, run as a process without any display: help,
# version and errors must answer and end it before a window could open.
#   check_cli.sh PROGRAM VERSION
program=$1
version=$2
# A window would need the X display, and there is none: Qt would abort.
export QT_QPA_PLATFORM=xcb
unset DISPLAY WAYLAND_DISPLAY

failures=0
errfile=$(mktemp)
trap 'rm -f "$errfile"' EXIT

# matches TEXT PATTERN: an empty pattern wants an empty text.
matches() {
    if [ -z "$2" ]; then [ -z "$1" ]; else printf '%s\n' "$1" | grep -Eq -- "$2"; fi
}

# check STATUS STDOUT-PATTERN STDERR-PATTERN ARGUMENTS...
check() {
    want_status=$1 want_out=$2 want_err=$3
    shift 3
    out=$("$program" "$@" 2>"$errfile")
    status=$?
    err=$(cat "$errfile")
    if [ "$status" -ne "$want_status" ] || ! matches "$out" "$want_out" || ! matches "$err" "$want_err"; then
        printf 'FAIL: quadrivo %s\n  status %s (want %s)\n  stdout: %s\n  stderr: %s\n' \
            "$*" "$status" "$want_status" "$out" "$err"
        failures=$((failures + 1))
    fi
}

check 0 '^Usage: quadrivo \[options\]$' '' --help
check 0 '--scale <factor> +Show every window' '' -h
check 0 '--no-record +Keep no record of the answers' '' --help
check 0 "^Quadrivo $version\$" '' --version
check 0 "^Quadrivo $version\$" '' -platform offscreen -v
check 1 '' "^quadrivo: Unknown option 'bogus'\.$" --bogus
check 1 '' "^quadrivo: Unexpected argument 'x'\.$" x
check 1 '' "^quadrivo: Missing value after '--scale'\.$" --scale
for factor in 0 5 1.5 -2 zwei; do
    check 1 '' "^quadrivo: --scale takes a whole factor from 1 to 4, not '$factor'\.$" --scale "$factor"
done

# One topic a line: the id, a tab, the German menu path.
check 0 "^klasse9\.normalparabel	Klasse 9 > Normalparabel\$" '' --list-topics
check 0 "^klasse9\.demo\.normalparabeln	Klasse 9 > Demo > Normalparabeln\$" '' --list-topics
check 0 "^klasse10\.rechtwinklige-dreiecke	Klasse 10 > Trigonometie > Berechnungen in rechtwinkligen Dreiecken\$" '' --list-topics
lines=$("$program" --list-topics | wc -l)
[ "$lines" -eq 19 ] || { echo "FAIL: --list-topics printed $lines lines, want 19"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "command line: all cases pass"
exit "$failures"
