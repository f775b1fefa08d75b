#!/usr/bin/env bash
# Builds the libraries of the browser build once, as static WebAssembly libraries, from Debian's
# own source packages: SDL2, FreeType, SDL2_ttf and Box2D (nlohmann-json is header-only and is
# copied from the machine's package). Everything lands in BUILD/deps; a finished prefix is kept
# and reused, so this runs in full only the first time.
#
# The sources come through `apt-get source` with a private apt state under BUILD/deps/apt: its
# deb-src entries are the machine's own apt sources with their type changed, so no mirror is
# named here and the machine's apt state is left untouched.
set -euo pipefail

BUILD=${1:?usage: web/deps.sh BUILD_DIR}
mkdir -p "$BUILD"
BUILD=$(cd "$BUILD" && pwd)
DEPS="$BUILD/deps"
PREFIX="$DEPS/prefix"
STAMP="$PREFIX/.complete-1"
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
SOURCE_PACKAGES=(libsdl2 freetype libsdl2-ttf box2d)

[ -f "$STAMP" ] && exit 0

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# --- a private apt state whose deb-src entries mirror the machine's deb entries ---
APT="$DEPS/apt"
rm -rf "$APT"
mkdir -p "$APT/sources.list.d" "$APT/lists/partial" "$APT/cache/archives/partial"
derive_sources() {
    local file name
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        name=$(basename "$file")
        sed -E 's/^Types:[[:space:]]*deb[[:space:]]*$/Types: deb-src/' "$file" \
            > "$APT/sources.list.d/$name"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        name=$(basename "$file")
        sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$file" \
            > "$APT/sources.list.d/$name"
    done
}
derive_sources
APT_OPTS=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$APT/sources.list.d"
          -o "Dir::State::Lists=$APT/lists" -o "Dir::Cache=$APT/cache"
          -o Debug::NoLocking=1)
[ "$(id -u)" -eq 0 ] && APT_OPTS+=(-o APT::Sandbox::User=root)

echo "web deps: fetching the source packages ${SOURCE_PACKAGES[*]}"
# A third-party entry without sources of its own fails its part of the update; what matters is
# that Debian's sources arrive, which the download below finds out.
apt-get "${APT_OPTS[@]}" -qq update || echo "web deps: some apt sources have no deb-src; going on"
SRC="$DEPS/src"
rm -rf "$SRC"
mkdir -p "$SRC"
(cd "$SRC" && apt-get "${APT_OPTS[@]}" -qq source --download-only "${SOURCE_PACKAGES[@]}")
for dsc in "$SRC"/*.dsc; do
    (cd "$SRC" && dpkg-source --no-check -x "$(basename "$dsc")" >/dev/null)
done
source_dir() { find "$SRC" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

# --- the static libraries ---
rm -rf "$PREFIX"
mkdir -p "$PREFIX"
COMMON=(-DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$PREFIX"
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX"
        -DBUILD_SHARED_LIBS=OFF)
build_one() {
    local name=$1 dir=$2
    shift 2
    echo "web deps: building $name"
    rm -rf "$DEPS/build/$name"
    emcmake cmake -S "$dir" -B "$DEPS/build/$name" "${COMMON[@]}" "$@" > "$DEPS/$name.log" 2>&1 ||
        { tail -n 40 "$DEPS/$name.log"; exit 1; }
    cmake --build "$DEPS/build/$name" -j "$JOBS" >> "$DEPS/$name.log" 2>&1 ||
        { tail -n 40 "$DEPS/$name.log"; exit 1; }
    cmake --install "$DEPS/build/$name" >> "$DEPS/$name.log" 2>&1 ||
        { tail -n 40 "$DEPS/$name.log"; exit 1; }
}
build_one SDL2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
build_one freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_one SDL2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF
build_one box2d "$(source_dir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF

# nlohmann-json: its headers and CMake files only; the system include folder itself must never
# be on the web build's include path.
mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
cp -r /usr/include/nlohmann "$PREFIX/include/"
cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"

touch "$STAMP"
echo "web deps: ready in $PREFIX"
