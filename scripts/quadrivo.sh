#!/usr/bin/env bash
# Installs what is missing on a Debian machine, builds Quadrivo, and then
# starts it (run), runs the test suite (test), builds and tests with
# AddressSanitizer and UndefinedBehaviorSanitizer (sanitize), lets the
# random learner run long on the sanitizer build (soak SEED [ACTIONS]),
# measures the exercise steps (bench), or builds and checks the Debian
# package quadrivo_<version>_<arch>.deb in this folder (package).
set -euo pipefail

cd "$(dirname "$0")/.."
mode=${1:-run}

# To build; rsvg-convert renders the icon's PNG sizes.
packages=(cmake make g++ pkg-config qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation librsvg2-bin)
# To make and check the Debian package and the desktop files.
if [ "$mode" != run ]; then
    packages+=(dpkg-dev file desktop-file-utils appstream lintian)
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
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
    ./scripts/package-deb.sh build-package .
    ;;
*)
    echo "usage: $0 [run|test|sanitize|soak SEED [ACTIONS]|bench|package]" >&2
    exit 2
    ;;
esac
