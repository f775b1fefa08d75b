#!/usr/bin/env bash
# The browser build's fonts: DejaVu Sans and its bold cut cut down to the scripts and symbols the
# game writes (Latin, punctuation, arrows, shapes, ticks), which takes about 550 KB off the
# download. The desktop builds the whole fonts in.
set -euo pipefail
OUT=${1:?usage: web/subset-fonts.sh OUT_DIR}
FONTS=/usr/share/fonts/truetype/dejavu
RANGES="U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC,U+2190-21FF,U+2200-22FF,U+2300-23FF"
RANGES="$RANGES,U+25A0-25FF,U+2600-26FF,U+2700-27BF"
mkdir -p "$OUT"
for font in DejaVuSans DejaVuSans-Bold; do
    if [ ! -s "$OUT/$font.ttf" ] || [ "$FONTS/$font.ttf" -nt "$OUT/$font.ttf" ]; then
        # Debian's own python3, where python3-fonttools lives (a python3 earlier on PATH may not
        # have it).
        /usr/bin/python3 -m fontTools.subset "$FONTS/$font.ttf" --unicodes="$RANGES" \
            --layout-features='kern,liga' --output-file="$OUT/$font.ttf" 2>&1 |
            { grep -v 'FFTM NOT subset' || true; }
    fi
done
