#!/usr/bin/env bash
# Start-up benchmark of Quadrivo against a bare Qt window with the same menu:
# the time to the main window's first paint and the resident memory then;
# the time until every exercise window exists and the longest time an input
# event waited for the event loop from the first paint until then; the peak
# resident memory after every exercise window has been opened once. Medians
# of RUNS alternating runs of both programs, each figure beside its goal.
# Runs under Xvfb when it is installed, else on the offscreen platform.
# With valgrind installed it also counts the instructions each program runs
# up to its first paint, a figure that does not depend on the machine's load.
#   bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUADRIVO_TESTS=OFF -DQUADRIVO_BENCH=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target quadrivo_startup bare_window >/dev/null

if command -v Xvfb >/dev/null; then
    display=:$((150 + RANDOM % 50))
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null' EXIT
    sleep 1
    export DISPLAY=$display QT_QPA_PLATFORM=xcb
else
    export QT_QPA_PLATFORM=offscreen
fi

results=$(mktemp)
# The program opens its record after the first paint: a fresh one in a
# folder of its own, never the learner's.
data=$(mktemp -d)
export XDG_DATA_HOME=$data
trap 'rm -rf "$results" "$data"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null' EXIT

measure() { # name program -> one line of figures
    echo "$1 $(BENCH_LAUNCH_NS=$(date +%s%N) "$2" 2>/dev/null)" >>"$results"
}

# The two programs take turns going first, so that neither always finds the
# caches as the other left them.
for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 1 ]; then
        measure bare build-bench/bare_window
        measure quadrivo build-bench/quadrivo_startup
    else
        measure quadrivo build-bench/quadrivo_startup
        measure bare build-bench/bare_window
    fi
done

python3 - "$QT_QPA_PLATFORM" "$results" <<'PY'
import statistics, sys
runs = {'bare': [], 'quadrivo': []}
for line in open(sys.argv[2]):
    name, *fields = line.split()
    runs[name].append({k: float(v) for k, v in (f.split('=') for f in fields)})
def med(name, key):
    return statistics.median(r[key] for r in runs[name] if key in r)
print(f"platform {sys.argv[1]}, {len(runs['quadrivo'])} runs of each program (medians)")
print(f"{'':30} {'bare':>9} {'quadrivo':>9} {'ratio':>7}  goal")
def row(label, key, scale=1.0, goal=None):
    b, q = med('bare', key) * scale, med('quadrivo', key) * scale
    ratio = q / b if b else float('nan')
    verdict = '' if goal is None else f"ratio <= {goal}  {'ok' if ratio <= goal else 'MISSED'}"
    print(f"{label:30} {b:9.1f} {q:9.1f} {ratio:7.3f}  {verdict}")
def block_row():
    b, q = med('bare', 'block_ms'), med('quadrivo', 'block_ms')
    waits = [r['block_ms'] for r in runs['quadrivo']]
    over = sum(w > 10 for w in waits)
    print(f"{'longest blocked stretch (ms)':30} {b:9.1f} {q:9.1f} {'':7}  "
          f"quadrivo <= 10  {'ok' if q <= 10 else 'MISSED'} "
          f"({over} of {len(waits)} runs over 10, worst {max(waits):.1f})")
row('first paint (ms)', 'startup_ms', goal=1.05)
row('memory at first paint (MiB)', 'rss_kb', 1 / 1024)
row('all windows exist (ms)', 'ready_ms')
block_row()
row('peak memory, all opened (MiB)', 'peak_kb', 1 / 1024, goal=1.5)
PY

if command -v valgrind >/dev/null; then
    count() { # program -> instructions up to the first paint
        BENCH_UNTIL=paint BENCH_LAUNCH_NS=0 valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
            sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' | tail -1
    }
    b=$(count build-bench/bare_window)
    q=$(count build-bench/quadrivo_startup)
    python3 -c "print(f'instructions to first paint: bare {int($b):,}  quadrivo {int($q):,}  ratio {int($q)/int($b):.3f}')"
fi
