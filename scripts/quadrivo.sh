#!/usr/bin/env bash
# Installs what is missing on a Debian machine, builds Quadrivo, and then
# starts it (run), runs the test suite (test), builds and tests with
# AddressSanitizer and UndefinedBehaviorSanitizer (sanitize), lets the
# random learner run long on the sanitizer build (soak SEED [ACTIONS]),
# measures the exercise steps and many pupils sending to a school server
# at once (bench) or the start-up against a bare window (startup [RUNS]),
# builds and checks the Debian package quadrivo_<version>_<arch>.deb in
# this folder (package), or runs each fuzz target of fuzz/ for SECONDS
# (fuzz [SECONDS [TARGET...]], default 60).
set -euo pipefail

cd "$(dirname "$0")/.."
mode=${1:-run}

if [ "$mode" = fuzz ]; then
    # clang with its libFuzzer runtime; the fuzz build leaves Qt out.
    packages=(cmake ninja-build clang libclang-rt-14-dev)
else
    # To build; rsvg-convert renders the icon's PNG sizes; the SQLite driver
    # of Qt SQL keeps the learner's record; libpq and Qt SQL's PostgreSQL
    # driver reach the school server; Qt's German translation makes Qt's
    # own dialogs speak German; GiNaC compares answers in school notation.
    packages=(cmake ninja-build g++ pkg-config qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql libpq-dev libginac-dev
              libgtest-dev libbenchmark-dev fonts-liberation librsvg2-bin qt6-translations-l10n)
    # To make and check the Debian package and the desktop files; pdfinfo
    # and pdftotext read the worksheets back.
    if [ "$mode" != run ]; then
        packages+=(dpkg-dev file desktop-file-utils appstream lintian poppler-utils)
    fi
    # The screen-reader test: a D-Bus session with the AT-SPI bus, an X
    # server without a screen, xdotool to press its keys, and AT-SPI's Python
    # binding to read it.
    if [ "$mode" = test ] || [ "$mode" = sanitize ]; then
        packages+=(xvfb x11-utils xdotool dbus-daemon dbus-bin at-spi2-core python3-pyatspi)
        # The school server's tests start a private PostgreSQL 15 cluster
        # with TLS (openssl makes its certificates) and PgBouncer before it.
        packages+=(postgresql-15 postgresql-client-15 openssl pgbouncer)
    fi
    # The bench sends many pupils' answers at once to a private PostgreSQL
    # 15 cluster (build-bench/server_load) and reads a class there
    # (build-bench/class_query).
    if [ "$mode" = bench ]; then
        packages+=(postgresql-15 postgresql-client-15 libqt6sql6-psql libpq-dev openssl)
    fi
    # The start-up is measured on a display of its own with a window
    # manager; valgrind counts the instructions to the first paint.
    if [ "$mode" = startup ]; then
        packages+=(xvfb openbox valgrind python3)
    fi
fi

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
# Ninja starts the next compile as soon as one ends and checks a built tree
# at once; a build folder made earlier keeps its own generator.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

build() { # build DIR [cmake options...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel "$jobs"
}

sanitizer_env() {
    env QT_QPA_PLATFORM=offscreen \
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$@"
}

# Runs the fuzz targets one after another, each as one process for the given
# seconds on a copy of its seed corpus in build-fuzz/run/<target>/ (the
# repository's corpus is never written), then prints per target the
# executions per second, the seconds, the corpus size and the findings.
# Findings are kept in build-fuzz/run/<target>/findings/.
fuzz_targets() { # fuzz_targets SECONDS [TARGET...]
    local seconds=$1
    shift
    local targets=("$@")
    if [ ${#targets[@]} -eq 0 ]; then
        for source in fuzz/*.cpp; do
            targets+=("$(basename "$source" .cpp)")
        done
    fi
    local report=() failed=0
    for t in "${targets[@]}"; do
        if [ ! -x "build-fuzz/fuzz/fuzz_$t" ]; then
            echo "fuzz: no target $t (fuzz/$t.cpp)" >&2
            return 2
        fi
    done
    for t in "${targets[@]}"; do
        local run=build-fuzz/run/$t
        rm -rf "$run"
        mkdir -p "$run/corpus" "$run/findings"
        if [ -d "fuzz/corpus/$t" ]; then
            cp -R "fuzz/corpus/$t/." "$run/corpus/"
        fi
        echo "== $t: $seconds s"
        local start=$SECONDS status=0
        "build-fuzz/fuzz/fuzz_$t" "$run/corpus" -dict=fuzz/texts.dict \
            -max_total_time="$seconds" -max_len=256 -timeout=10 -print_final_stats=1 \
            -artifact_prefix="$PWD/$run/findings/" >"$run/log" 2>&1 || status=$?
        local elapsed=$((SECONDS - start))
        local execs rate findings units
        execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log")
        rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$run/log")
        findings=$(find "$run/findings" -type f | wc -l)
        units=$(find "$run/corpus" -type f | wc -l)
        if [ "$status" -ne 0 ] && [ "$findings" -eq 0 ]; then
            findings=1 # stopped without leaving an input behind
        fi
        if [ "$findings" -ne 0 ]; then
            failed=1
            grep -E 'ERROR|runtime error|property failed' "$run/log" | head -n 5 || true
            echo "   log: $run/log; inputs: $run/findings/"
        fi
        report+=("$(printf '%-12s %10s %8s %12s %7s %9s' "$t" "${rate:-?}" "$elapsed" "${execs:-?}" \
            "$units" "$findings")")
    done
    printf '%-12s %10s %8s %12s %7s %9s\n' target exec/s seconds executions corpus findings
    printf '%s\n' "${report[@]}"
    return "$failed"
}

case "$mode" in
run)
    build build -DQUADRIVO_TESTS=OFF
    exec ./build/quadrivo
    ;;
test)
    build build -DQUADRIVO_TESTS=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$jobs"
    ;;
sanitize)
    build build-sanitize -DQUADRIVO_TESTS=ON -DQUADRIVO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    sanitizer_env ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" \
        --exclude-regex '^debian_package$'
    ;;
bench)
    build build-bench -DCMAKE_BUILD_TYPE=Release -DQUADRIVO_TESTS=OFF -DQUADRIVO_BENCH=ON
    QT_QPA_PLATFORM=offscreen ./build-bench/quadrivo_bench \
        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
    # Thirty pupils at once against the school server; fails when an answer
    # is missing or doubled there.
    echo
    ./build-bench/server_load
    # A teacher's class over a school year with every answer the class's,
    # then with the class's share of a school's answers, last as it fails
    # when its median is over 50 ms.
    echo
    ./build-bench/class_query --all-in-class
    echo
    ./build-bench/class_query
    ;;
startup)
    bench/startup.sh "${2:-20}"
    ;;
soak)
    seed=${2:-$RANDOM}
    actions=${3:-100000}
    build build-sanitize -DQUADRIVO_TESTS=ON -DQUADRIVO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    echo "Soak: seed $seed, $actions actions"
    # A small quarantine keeps the resident memory a measure of what the
    # program holds, not of what the sanitizer keeps back.
    QUADRIVO_SOAK_SEED=$seed QUADRIVO_SOAK_ACTIONS=$actions \
        sanitizer_env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16 \
        ./build-sanitize/tests/soak_tests
    ;;
package)
    # Debian's own compiler and linker flags, hardening included.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    build build-package -DQUADRIVO_TESTS=OFF -DCMAKE_BUILD_TYPE=None \
        -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
        -DCMAKE_SHARED_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
    ./scripts/package-deb.sh build-package .
    ;;
fuzz)
    seconds=${2:-60}
    [[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "fuzz: SECONDS must be a whole number above 0" >&2; exit 2; }
    shift $(($# < 2 ? $# : 2))
    build build-fuzz -DQUADRIVO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
    fuzz_targets "$seconds" "$@"
    ;;
*)
    echo "usage: $0 [run|test|sanitize|soak SEED [ACTIONS]|bench|startup [RUNS]|package|fuzz [SECONDS [TARGET...]]]" >&2
    exit 2
    ;;
esac
