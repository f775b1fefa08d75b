#!/usr/bin/env bash
# Builds the load benchmark's plain SDL2 page into BUILD/plain (index.html, plain.js, plain.wasm)
# with em++ against the libraries web/deps.sh built into BUILD/deps/prefix, linked with the
# game's browser flags where they apply (CMakeLists.txt) and the game's cut-down font (make web
# leaves it in BUILD/fonts).
# Usage: web/bench/build-plain.sh [BUILD]   (BUILD defaults to build-web)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-build-web}" && pwd)"
prefix="$build/deps/prefix"
out="$build/plain"
font="$build/fonts/DejaVuSans.ttf"
[ -s "$font" ] || { echo "no $font: run make web first" >&2; exit 1; }

mkdir -p "$out"
em++ -std=c++20 -O3 -DNDEBUG -I"$prefix/include" -I"$prefix/include/SDL2" \
  "$root/web/bench/PlainPage.cpp" \
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sEXIT_RUNTIME=0 \
  --js-library "$root/src/platform/backends/BrowserPageLibrary.js" \
  --embed-file "$font@/DejaVuSans.ttf" \
  "$prefix/lib/libSDL2_ttf.a" "$prefix/lib/libfreetype.a" "$prefix/lib/libSDL2.a" -lm \
  -o "$out/plain.js"
cp "$root/web/bench/index.html" "$out/"
echo "plain page: $out"
