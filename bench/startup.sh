#!/usr/bin/env bash
# Start-up benchmark of Quadrivo against a bare Qt window with the same menu
# (bench/bare_window.cpp: Qt Widgets and nothing of the program), once
# without a school server and once with one configured in the system
# settings file, as a school deploys it: the time to the main window's
# first paint, the shared libraries mapped then and 2 s later, the peak
# resident memory 2 s after the first paint, the time until every exercise
# window exists, the longest time an input event waited for the event loop
# in those 2 s, and the peak resident memory after every exercise window
# has been opened once. Medians of RUNS rounds; each round runs the three
# programs, each round in another order, so that none always finds the
# caches as another left them. Each figure stands beside its goal.
# Runs under Xvfb and the window manager openbox when they are installed,
# else on the offscreen platform.
# With valgrind installed it also counts the instructions each program runs
# up to its first paint, a figure that does not depend on the machine's load.
#   bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUADRIVO_TESTS=OFF -DQUADRIVO_BENCH=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target quadrivo_startup bare_window >/dev/null

work=$(mktemp -d)
cleanup() {
    rm -rf "$work"
    if [ -n "${wm:-}" ]; then kill "$wm" 2>/dev/null || true; fi
    if [ -n "${xvfb:-}" ]; then kill "$xvfb" 2>/dev/null || true; fi
}
trap cleanup EXIT
if command -v Xvfb >/dev/null; then
    display=:$((150 + RANDOM % 50))
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    export DISPLAY=$display QT_QPA_PLATFORM=xcb
    # A window manager maximizes both main windows, as on a desktop; without
    # one each keeps the size it asks for.
    if command -v openbox >/dev/null; then
        openbox >/dev/null 2>&1 &
        wm=$!
        sleep 0.5
    fi
else
    export QT_QPA_PLATFORM=offscreen
fi

results=$work/results
# A school server in the system settings file: no answer waits in the fresh
# record, so nothing is sent and no connection is made.
mkdir -p "$work/xdg/Quadrivo" "$work/none"
printf '[Schulserver]\nVerbindung="host=%s dbname=quadrivo"\n' "$work/no-server" >"$work/xdg/Quadrivo/Quadrivo.conf"
unset QUADRIVO_SERVER

measure() { # name -> one line of figures; each run with a fresh record
    local data
    data=$(mktemp -d "$work/data.XXXXXX")
    case $1 in
    bare) set -- "$1" build-bench/bare_window "$work/none" ;;
    quadrivo) set -- "$1" build-bench/quadrivo_startup "$work/none" ;;
    server) set -- "$1" build-bench/quadrivo_startup "$work/xdg" ;;
    esac
    echo "$1 $(XDG_DATA_HOME=$data XDG_CONFIG_DIRS=$3 BENCH_LAUNCH_NS=$(date +%s%N) "$2" 2>/dev/null)" >>"$results"
    rm -rf "$data"
}

orders=("bare quadrivo server" "quadrivo server bare" "server bare quadrivo")
for i in $(seq "$runs"); do
    for name in ${orders[$((i % 3))]}; do
        measure "$name"
    done
done

# Which libraries one run of each maps at its first paint and 2 s later.
for name in bare quadrivo server; do
    case $name in
    bare) program=build-bench/bare_window config=$work/none ;;
    quadrivo) program=build-bench/quadrivo_startup config=$work/none ;;
    server) program=build-bench/quadrivo_startup config=$work/xdg ;;
    esac
    data=$(mktemp -d "$work/data.XXXXXX")
    XDG_DATA_HOME=$data XDG_CONFIG_DIRS=$config BENCH_UNTIL=settled BENCH_MAPS=$work/maps.$name BENCH_LAUNCH_NS=0 \
        "$program" >/dev/null 2>&1
done

python3 - "$QT_QPA_PLATFORM" "$results" "$work" "$([ -n "${wm:-}" ] && echo yes || echo no)" <<'PY'
import os, statistics, sys
runs = {'bare': [], 'quadrivo': [], 'server': []}
for line in open(sys.argv[2]):
    name, *fields = line.split()
    runs[name].append({k: float(v) for k, v in (f.split('=') for f in fields)})
def med(name, key):
    return statistics.median(r[key] for r in runs[name] if key in r)
print(f"platform {sys.argv[1]}{' with a window manager' if sys.argv[4] == 'yes' else ''}, {len(runs['quadrivo'])} rounds (medians); 'server': a school server configured")
print(f"{'':34} {'bare':>8} {'quadrivo':>9} {'ratio':>6} {'server':>8} {'ratio':>6}  goal")
def verdict(ok):
    return 'ok' if ok else 'MISSED'
def row(label, key, scale=1.0, goal=None, server_goal=True):
    b, q, s = (med(n, key) * scale for n in ('bare', 'quadrivo', 'server'))
    rq, rs = q / b, s / b
    text = f"{label:34} {b:8.1f} {q:9.1f} {rq:6.3f} {s:8.1f} {rs:6.3f}"
    if goal is not None:
        text += f"  ratio <= {goal}  {verdict(rq <= goal)}"
        if server_goal:
            text += f", server {verdict(rs <= goal)}"
    print(text)
def libraries_row(label, key, most=None):
    b, q, s = (med(n, key) for n in ('bare', 'quadrivo', 'server'))
    text = f"{label:34} {b:8.0f} {q:9.0f} {q - b:+6.0f} {s:8.0f} {s - b:+6.0f}"
    if most is not None:
        text += f"  at most +{most}  {verdict(q - b <= most)}, server {verdict(s - b <= most)}"
    print(text)
def block_row():
    for name in ('quadrivo', 'server'):
        waits = [r['block_ms'] for r in runs[name]]
        over = sum(w > 10 for w in waits)
        print(f"{'longest blocked stretch (ms) ' + name:34} {med('bare', 'block_ms'):8.1f} {med(name, 'block_ms'):9.1f}"
              f"{'':24}  <= 10  {verdict(med(name, 'block_ms') <= 10)} "
              f"({over} of {len(waits)} runs over 10, worst {max(waits):.1f})")
row('first paint (ms)', 'startup_ms', goal=1.05)
row('memory at first paint (MiB)', 'rss_kb', 1 / 1024)
libraries_row('libraries mapped at first paint', 'libs', most=5)
row('peak memory first paint+2 s (MiB)', 'settled_kb', 1 / 1024, goal=1.2, server_goal=False)
libraries_row('libraries mapped first paint+2 s', 'settled_libs')
row('all windows exist (ms)', 'ready_ms')
block_row()
row('peak memory, all opened (MiB)', 'peak_kb', 1 / 1024, goal=1.5, server_goal=False)

def maps(name):
    paint, settled = set(), set()
    for line in open(os.path.join(sys.argv[3], 'maps.' + name)):
        when, path = line.split(maxsplit=1)
        (paint if when == 'paint' else settled).add(os.path.basename(path.strip()))
    return paint, settled
bare, _ = maps('bare')
for name in ('quadrivo', 'server'):
    paint, settled = maps(name)
    print(f"{name}: at first paint beyond the bare window's: {' '.join(sorted(paint - bare)) or 'none'}")
    late = sorted(settled - paint)
    print(f"{name}: loaded after the first paint: {' '.join(late) or 'none'}")
_, settled = maps('quadrivo')
pq = [l for l in settled if l.startswith('libpq.')]
print(f"libpq without a server within 2 s: {'MAPPED' if pq else 'not mapped'}")
paint, settled = maps('server')
print(f"libpq with a server: at first paint {'MAPPED' if any(l.startswith('libpq.') for l in paint) else 'no'}, "
      f"2 s later {'yes' if any(l.startswith('libpq.') for l in settled) else 'no'}")
PY

if command -v valgrind >/dev/null; then
    count() { # program -> instructions up to the first paint
        XDG_DATA_HOME=$work/none XDG_CONFIG_DIRS=$work/none BENCH_UNTIL=paint BENCH_LAUNCH_NS=0 \
            valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
            sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' | tail -1
    }
    b=$(count build-bench/bare_window)
    q=$(count build-bench/quadrivo_startup)
    python3 -c "print(f'instructions to first paint: bare {int($b):,}  quadrivo {int($q):,}  ratio {int($q)/int($b):.3f}')"
fi
