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
sheets=$(mktemp -d)
trap 'rm -f "$errfile"; rm -rf "$sheets"' EXIT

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

# The program without its module, a copy alone in a folder: one line that
# names the missing file, status 1.
mkdir "$sheets/alone"
cp "$program" "$sheets/alone/quadrivo"
alone_err=$("$sheets/alone/quadrivo" --version 2>&1 >/dev/null)
alone_status=$?
if [ "$alone_status" -ne 1 ] || ! matches "$alone_err" "^quadrivo: the program's module cannot be loaded: .*quadrivo-program\.so"; then
    printf 'FAIL: quadrivo without its module\n  status %s (want 1)\n  stderr: %s\n' "$alone_status" "$alone_err"
    failures=$((failures + 1))
fi
rm -r "$sheets/alone"
check 1 '' "^quadrivo: Unexpected argument 'x'\.$" x
check 1 '' "^quadrivo: Missing value after '--scale'\.$" --scale
for factor in 0 5 1.5 -2 zwei; do
    check 1 '' "^quadrivo: --scale takes a whole factor from 1 to 4, not '$factor'\.$" --scale "$factor"
done

# One topic a line: the id, a tab, the German menu path.
check 0 "^klasse9\.normalparabel	Klasse 9 > Normalparabel\$" '' --list-topics
check 0 "^klasse9\.demo\.normalparabeln	Klasse 9 > Demo > Normalparabeln\$" '' --list-topics
check 0 "^klasse10\.rechtwinklige-dreiecke	Klasse 10 > Trigonometrie > Berechnungen in rechtwinkligen Dreiecken\$" '' --list-topics
lines=$("$program" --list-topics | wc -l)
[ "$lines" -eq 19 ] || { echo "FAIL: --list-topics printed $lines lines, want 19"; failures=$((failures + 1)); }

# Worksheets, without a display (QT_QPA_PLATFORM names one that cannot
# start): a good one writes its PDF and says nothing.
check 0 '' '' --worksheet klasse9.normalparabel,klasse8.geraden --count 2 --seed 4 \
    --title 'Üben' --output "$sheets/ok.pdf"
pages=$(pdfinfo "$sheets/ok.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
[ "$pages" = 2 ] || { echo "FAIL: the 2-task worksheet has '$pages' pages, want 2"; failures=$((failures + 1)); }
check 0 '' '' --worksheet klasse9.normalparabel --count 1 --no-key --output "$sheets/bare.pdf"
pages=$(pdfinfo "$sheets/bare.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
[ "$pages" = 1 ] || { echo "FAIL: the worksheet without key has '$pages' pages, want 1"; failures=$((failures + 1)); }

# sheet_fails STDERR-PATTERN OUTPUT ARGUMENTS...: status 1, exactly one line
# on standard error, and nothing at OUTPUT.
sheet_fails() {
    want_err=$1 output=$2
    shift 2
    check 1 '' "$want_err" "$@"
    lines=$(wc -l <"$errfile")
    if [ "$lines" -ne 1 ] || [ -e "$output" ]; then
        printf 'FAIL: quadrivo %s\n  %s lines on stderr (want 1); output left: %s\n' "$*" "$lines" \
            "$([ -e "$output" ] && echo yes || echo no)"
        failures=$((failures + 1))
    fi
}
out=$sheets/bad.pdf
: >"$sheets/plain"
sheet_fails "^quadrivo: Unknown topic 'klasse7\.brueche'; --list-topics tells the ids\.\$" "$out" \
    --worksheet klasse9.normalparabel,klasse7.brueche --output "$out"
sheet_fails "^quadrivo: The demonstration 'klasse9\.demo\.normalparabeln' fills in its own answers" "$out" \
    --worksheet klasse9.demo.normalparabeln --output "$out"
sheet_fails "^quadrivo: No topic given; --list-topics tells the ids\.\$" "$out" --worksheet , --output "$out"
for count in 0 41 -3 1.5 zehn ''; do
    sheet_fails "^quadrivo: --count takes a whole number of tasks from 1 to 40, not '$count'\.\$" "$out" \
        --worksheet klasse8.geraden --count "$count" --output "$out"
done
sheet_fails "^quadrivo: --count takes a whole number of tasks from 1 to 40, not '1\?0'\.\$" "$out" \
    --worksheet klasse8.geraden --count "$(printf '1\n0')" --output "$out"
for seed in -1 x 18446744073709551616; do
    sheet_fails "^quadrivo: --seed takes a whole number from 0 to 18446744073709551615, not '$seed'\.\$" "$out" \
        --worksheet klasse8.geraden --seed "$seed" --output "$out"
done
sheet_fails "^quadrivo: --worksheet needs --output FILE\.pdf\.\$" "$out" --worksheet klasse8.geraden
for path in "$sheets/missing/bad.pdf" "$sheets/plain/bad.pdf" "$sheets"; do
    sheet_fails "^quadrivo: Cannot write '$path'" "$sheets/missing" --worksheet klasse8.geraden --output "$path"
done
[ "$(ls "$sheets")" = "$(printf 'bare.pdf\nok.pdf\nplain')" ] || {
    echo "FAIL: files left behind: $(ls "$sheets" | tr '\n' ' ')"; failures=$((failures + 1)); }
check 1 '' "^quadrivo: --count belongs to --worksheet\.\$" --count 3

# A class report: what is missing or wrong in its line, and a server that
# does not answer, each one line without a file.
report=$sheets/bericht.pdf
sheet_fails "^quadrivo: --class-report needs --output FILE\.pdf or FILE\.csv\.\$" "$report" --class-report 9a
sheet_fails "^quadrivo: --class-report needs --output FILE\.pdf or FILE\.csv\.\$" "$sheets/bericht.txt" \
    --class-report 9a --output "$sheets/bericht.txt"
sheet_fails "^quadrivo: --class-report needs the class's name\.\$" "$report" --class-report ' ' --output "$report"
sheet_fails "^quadrivo: --period takes 7, 28 or year, not '14'\.\$" "$report" \
    --class-report 9a --period 14 --output "$report"
XDG_CONFIG_DIRS=$sheets/none QUADRIVO_SERVER='' sheet_fails "^quadrivo: --class-report needs --server CONNINFO\.\$" \
    "$report" --class-report 9a --output "$report"
# (The root certificate is only looked for: nothing answers there.)
printf 'x\n' > "$sheets/schule-ca.pem"
sheet_fails "^quadrivo: the server does not answer: " "$report" \
    --server "host=127.0.0.1 port=1 dbname=quadrivo connect_timeout=5 sslmode=verify-full sslrootcert=$sheets/schule-ca.pem" \
    --class-report 9a --output "$report"
# The school's settings file: a Verbindung with commas is read whole (here
# refused for its sslmode, not dropped), one that cannot be read is told.
unset QUADRIVO_SERVER
mkdir -p "$sheets/xdg/Quadrivo" "$sheets/broken/Quadrivo/Quadrivo.conf"
printf '[Schulserver]\nVerbindung=host=a.schule,b.schule port=5432,5433 sslmode=require\n' \
    > "$sheets/xdg/Quadrivo/Quadrivo.conf"
XDG_CONFIG_DIRS=$sheets/xdg sheet_fails \
    "^quadrivo: .*/xdg/Quadrivo/Quadrivo\.conf: over TCP the connection string needs sslmode=verify-full.*it has sslmode=require\.\$" \
    "$report" --class-report 9a --output "$report"
XDG_CONFIG_DIRS=$sheets/broken sheet_fails \
    "^quadrivo: .*/broken/Quadrivo/Quadrivo\.conf: the file cannot be read\.\$" "$report" --class-report 9a --output "$report"
sheet_fails "^quadrivo: --worksheet and --class-report are two runs\.\$" "$report" \
    --worksheet klasse8.geraden --class-report 9a --output "$report"
check 1 '' "^quadrivo: --period belongs to --class-report\.\$" --period 7

# The school server: a connection string with a password is refused before
# any window or connection, from the command line and from the environment.
password="^quadrivo: (--server|QUADRIVO_SERVER): the connection string contains a password, which other users can read"
check 1 '' "$password" --server 'host=schule.example password=geheim'
check 1 '' "$password" --server 'postgresql://anna:geheim@schule.example/quadrivo'
QUADRIVO_SERVER='dbname=quadrivo password=geheim' check 1 '' "$password"
check 1 '' "^quadrivo: --server: the connection string cannot be read " --server 'host'
check 1 '' "^quadrivo: --server: over TCP the connection string needs sslmode=verify-full" --server 'host=schule.example sslmode=require'
check 1 '' "^quadrivo: --server-setup needs --server CONNINFO\.\$" --server-setup
check 1 '' "^quadrivo: --server-class needs --teacher ROLE\.\$" --server 'dbname=x' --server-class 9b
check 1 '' "^quadrivo: --teacher belongs to --server-class\.\$" --teacher frau_meier
check 1 '' "^quadrivo: --pupils-file belongs to --server-class\.\$" --pupils-file 9b.csv
check 1 '' "^quadrivo: --server-list-classes needs --server CONNINFO\.\$" --server-list-classes
# The roles' SQL needs no connection: every name quoted by the server's format(%I).
check 0 "^SELECT pg_catalog\.format\('CREATE ROLE %I LOGIN CONNECTION LIMIT 5 IN ROLE %I', v\.n, 'schule_pupils'\) FROM \(VALUES \('lena-marie'\), \('O''Neil'\)\)" '' \
    --server 'host=/nirgends dbname=schule' --server-class 9b --teacher frau_meier --pupils "lena-marie,O'Neil" --roles-sql
# A class's name with a line break stays in the script's comment.
out=$("$program" --server 'host=/nirgends dbname=schule' --server-class "$(printf '9b\n\\! touch x')" \
    --teacher frau_meier --roles-sql 2>&1)
if printf '%s\n' "$out" | grep -q '^\\!'; then
    printf 'FAIL: a line break in the class name left its comment:\n%s\n' "$out"
    failures=$((failures + 1))
fi

# A read-only folder and a full one, on a small file system of their own
# (only root may mount): the reason, and an earlier sheet of that name as it
# was.
fs=$sheets/fs
mkdir "$fs"
if mount -t tmpfs -o size=64k tmpfs "$fs" 2>/dev/null; then
    sheet=$fs/sheet.pdf
    earlier_kept() {
        [ "$(cat "$sheet")" = earlier ] || { echo "FAIL: the earlier sheet was not kept ($1)"; failures=$((failures + 1)); }
    }
    printf 'earlier\n' >"$sheet"
    mount -o remount,ro "$fs"
    check 1 '' "^quadrivo: Cannot write '$sheet': .+\.\$" --worksheet klasse8.geraden --output "$sheet"
    earlier_kept read-only
    mount -o remount,rw "$fs"
    dd if=/dev/zero of="$fs/filler" bs=4k 2>/dev/null
    check 1 '' "^quadrivo: Cannot write '$sheet': No space left on device\.\$" --worksheet klasse8.geraden \
        --output "$sheet"
    earlier_kept full
    umount "$fs"
else
    echo "command line: the read-only and full folders are left out (mounting needs root)"
fi
rmdir "$fs"

[ "$failures" -eq 0 ] && echo "command line: all cases pass"
exit "$failures"
