#!/usr/bin/env bash
# Start-up benchmark: time to the main window's first paint and resident
# memory then, for Quadrivo and for a bare Qt window with the same menu.
# Runs under Xvfb when it is installed, else on the offscreen platform.
# With valgrind installed it also counts the instructions each program runs
# up to that paint, a figure that does not depend on the machine's load.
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

measure() { # program -> "ms kb"
    BENCH_LAUNCH_NS=$(date +%s%N) "$1" 2>/dev/null | sed -n 's/startup_ms=\([0-9.]*\) rss_kb=\([0-9]*\)/\1 \2/p'
}

: >/tmp/quadrivo-bench.txt
for _ in $(seq "$runs"); do
    echo "bare $(measure build-bench/bare_window)" >>/tmp/quadrivo-bench.txt
    echo "quadrivo $(measure build-bench/quadrivo_startup)" >>/tmp/quadrivo-bench.txt
done

python3 - "$QT_QPA_PLATFORM" <<'PY'
import statistics, sys
rows = [l.split() for l in open('/tmp/quadrivo-bench.txt') if len(l.split()) == 3]
def values(name, col): return [float(r[col]) for r in rows if r[0] == name]
def med(name, col): return statistics.median(values(name, col))
b_ms, q_ms = med('bare', 1), med('quadrivo', 1)
b_kb, q_kb = med('bare', 2), med('quadrivo', 2)
print(f"platform {sys.argv[1]}, {len(rows)//2} runs each (medians)")
print(f"bare window : {b_ms:8.1f} ms {b_kb:8.0f} kB")
print(f"quadrivo    : {q_ms:8.1f} ms {q_kb:8.0f} kB")
print(f"ratio       : {q_ms/b_ms:8.3f} time {q_kb/b_kb:8.3f} memory (goal: time <= 1.15)")
PY

if command -v valgrind >/dev/null; then
    count() { # program -> instructions up to the first paint
        BENCH_LAUNCH_NS=0 valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
            sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' | tail -1
    }
    b=$(count build-bench/bare_window)
    q=$(count build-bench/quadrivo_startup)
    python3 -c "print(f'instructions: bare {int($b):,}  quadrivo {int($q):,}  ratio {int($q)/int($b):.3f}')"
fi
