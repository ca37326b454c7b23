#!/usr/bin/env bash
# Makes the Debian package from a configured and built build folder, then
# checks it: the contents list and control fields, the packaged program run
# from a scratch root, the installed desktop entry and AppStream metadata,
# and lintian without errors.
#   scripts/package-deb.sh BUILD_DIR OUT_DIR
# The package lands in OUT_DIR as quadrivo_<version>_<arch>.deb.
set -euo pipefail

build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
app_id=org.quadrivo.Quadrivo
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

fail() {
    echo "package check failed: $*" >&2
    exit 1
}

# Package.
staging=$build/_CPack
rm -rf "$staging"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$staging" >"$build/cpack.log" 2>&1; then
    cat "$build/cpack.log" >&2
    fail "cpack"
fi
debs=("$staging"/quadrivo_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single quadrivo_*.deb"
rm -f "$out"/quadrivo_*.deb
deb=$out/$(basename "${debs[0]}")
mv "${debs[0]}" "$deb"
rm -rf "$staging"
echo "== $deb"

# Control fields.
dpkg-deb -f "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quadrivo ] || fail "Package"
[[ "$(field Version)" == "$version"-* ]] || fail "Version is not $version-<revision>"
[ "$(field Section)" = education ] || fail "Section"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"
[[ "$(field Maintainer)" == *\ \<*@*\> ]] || fail "Maintainer"
# The libraries found by dpkg-shlibdeps in the program and its modules,
# the platform plugins, the SQLite and PostgreSQL drivers, libpq, Qt's
# German translation, and GiNaC.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6printsupport6 \
    qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-psql libpq5 qt6-translations-l10n libginac11; do
    grep -qxF "$dependency" <<<"$depends" || fail "Depends lacks $dependency"
done

# Contents.
echo "== contents"
dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }'
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
expected=(
    ./usr/bin/quadrivo
    ./usr/lib/$multiarch/quadrivo/libquadrivo-start.so
    ./usr/lib/$multiarch/quadrivo/quadrivo-program.so
    ./usr/lib/$multiarch/quadrivo/quadrivo-algebra.so
    ./usr/share/applications/$app_id.desktop
    ./usr/share/metainfo/$app_id.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/$app_id.svg
    ./usr/share/man/man1/quadrivo.1.gz
    ./usr/share/doc/quadrivo/copyright
    ./usr/share/doc/quadrivo/changelog.Debian.gz
)
for size in 16 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "missing $path"
done

# Installed into a scratch root: the program answers (its command line is
# the program module's, found where the package puts it), each module finds
# its libraries, every PNG icon has the size its folder names, the desktop
# entry and the metadata are valid.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
echo "== $root/usr/bin/quadrivo --version"
answer=$("$root/usr/bin/quadrivo" --version)
echo "$answer"
[ "$answer" = "Quadrivo $version" ] || fail "--version"
# (The modules find the start-up's library because the program has loaded it.)
for module in "$root"/usr/lib/"$multiarch"/quadrivo/*.so; do
    ! LD_LIBRARY_PATH="$root/usr/lib/$multiarch/quadrivo" ldd "$module" | grep 'not found' ||
        fail "$module lacks a library"
done
# The stripped algebra module keeps its one function.
nm -D --defined-only "$root/usr/lib/$multiarch/quadrivo/quadrivo-algebra.so" | grep -qw quadrivo_algebra_engine ||
    fail "quadrivo-algebra.so has no quadrivo_algebra_engine"
for png in "$root"/usr/share/icons/hicolor/*x*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    file "$png" | grep -q "${size/x/ x }," || fail "$png is not $size"
done
echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"

echo "== lintian"
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"
echo "package check: all checks pass"
