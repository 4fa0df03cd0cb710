#!/bin/bash
# Makes the pictures of the help text from what the program draws, so they stay current:
# the toolbar and tree pictures from the program's own drawings (resources/images), and
# screenshots of the main window, taken on a private X server (Xvfb) with a demo collection.
#   scripts/help_pictures.sh [BUILD_FOLDER]      (default: build)
# Needs rsvg-convert (librsvg2-bin), ImageMagick, Xvfb and xdotool; writes resources/help/images.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
images="$root/resources/help/images"
drawings="$root/resources/images"
mkdir -p "$images"
work=$(mktemp -d)
trap 'kill $xvfb_pid $app_pid 2>/dev/null || true; rm -rf "$work"' EXIT
xvfb_pid=""
app_pid=""

# ---- pictures the program draws: one PNG per toolbar button, the tree's pictures ----
rsvg-convert "$drawings/toolbar.svg" -o "$work/toolbar.png"
names=(back forward locate cut copy paste delete properties new-link new-category help quorvantile)
for i in "${!names[@]}"; do
    convert "$work/toolbar.png" -crop "56x24+$((i * 56))+0" +repage \
        -background white -flatten "$images/toolbar-${names[$i]}.png"
done
rsvg-convert "$drawings/199-category-folders.svg" -o "$work/folders.png"
convert "$work/folders.png" -crop 16x9+0+0 +repage -background '#143A6E' -flatten \
    "$images/tree-category.png"
convert "$work/folders.png" -crop 16x9+16+0 +repage -background '#143A6E' -flatten \
    "$images/tree-category-open.png"
rsvg-convert "$drawings/189-link-marks.svg" -o "$work/links.png"
convert "$work/links.png" -crop 8x8+0+0 +repage -background white -flatten "$images/link-mark.png"

# ---- the main window with a demo collection ----
cp "$build/quorvantile" "$work/"
"$build/qvtool" new "$work/QuorvantileLinks.qvd" > /dev/null
"$build/qvtool" import html "$root/resources/help/pictures/demo-bookmarks.html" \
    "$work/QuorvantileLinks.qvd" > /dev/null
mkdir -p "$work/config/Pelmorax" "$work/runtime"
chmod 700 "$work/runtime"
cat > "$work/config/Pelmorax/Quorvantile.conf" <<'CONF'
[Settings]
Show%20Welcome%20Dialog=0
Frame%20Maximized=0
Frame%20Left=0
Frame%20Top=0
Frame%20Width=900
Frame%20Height=560
CONF
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1000x700x24 > /dev/null 2>&1 &
xvfb_pid=$!
sleep 1
(cd "$work" && DISPLAY="$display" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/runtime" HOME="$work" ./quorvantile > /dev/null 2>&1) &
app_pid=$!
sleep 3
window=$(DISPLAY="$display" xdotool search --onlyvisible --name '^Quorvantile' | head -1)
# Shown at two thirds of their size, so they fit the help window's text pane.
shot() { DISPLAY="$display" import -window "$window" -resize 66% "$images/$1"; }
shot main-window.png
# Open "Imported Links", then its first category (Garden): the link pane lists its links.
DISPLAY="$display" xdotool mousemove --window "$window" 80 139 click 1
sleep 1
DISPLAY="$display" xdotool mousemove --window "$window" 80 160 click 1
sleep 1
shot main-window-links.png
# No dates inside the files: a picture that did not change stays the same file.
mogrify -strip -define png:exclude-chunk=date,time "$images"/*.png
echo "pictures written to $images"
