#!/usr/bin/env bash
# Tests the Debian package on this machine, as a user would meet it:
#   1. builds the release preset (prefix /usr) and makes the .deb with CPack;
#   2. installs it with apt, validates the installed desktop entry and AppStream data;
#   3. starts the program as its desktop entry says, on a private X server, with a fresh home:
#      the collection must appear in the user's data folder, never in /usr/bin, and F1 must
#      open the installed help;
#   4. removes the package and checks that none of its files is left;
#   5. starts the program from the build folder: its collection stays there.
# Run by hand, as root or with sudo (it installs and removes the package). Prints figures.
#   scripts/test_package.sh [BUILD_FOLDER]     (default: build-release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
id=com.pelmorax.Quorvantile
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
step() { echo "== $*"; }
now() { date +%s.%N; }
seconds() { printf '%.1f' "$(echo "$2 - $1" | bc)"; }

bash "$root/scripts/setup.sh"
for tool in xdotool bc; do
    command -v "$tool" >/dev/null || as_root apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$tool" >/dev/null
done
if dpkg-query -W -f='${Status}' quorvantile 2>/dev/null | grep -q 'install ok installed'; then
    echo "quorvantile is installed already; remove it first (apt-get remove quorvantile)" >&2
    exit 1
fi

step "building the release and the package in $build"
t0=$(now)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DQV_BUILD_TESTS=OFF -DQV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/quorvantile_*.deb | head -1)
t1=$(now)
echo "package $(basename "$deb"): $(du -k "$deb" | cut -f1) KiB, built in $(seconds "$t0" "$t1") s"
dpkg-deb --field "$deb" Depends

step "installing"
t0=$(now)
as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$deb" >/dev/null
t1=$(now)
echo "installed in $(seconds "$t0" "$t1") s, $(dpkg -L quorvantile | wc -l) paths"
desktop=/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "the installed desktop entry does not validate"
appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "the installed metainfo does not validate"
[ -s /usr/share/icons/hicolor/scalable/apps/$id.svg ] || fail "no scalable icon"
[ -s /usr/share/icons/hicolor/48x48/apps/$id.png ] || fail "no 48x48 icon"
[ -s /usr/share/Pelmorax/Quorvantile/QuorvantileHelp.qvh ] || fail "no help file"
man -w qvtool >/dev/null 2>&1 || fail "man qvtool finds no page"
grep -q "$id.desktop" /usr/share/applications/mimeinfo.cache 2>/dev/null ||
    echo "note: the desktop database has no entry (desktop-file-utils' trigger did not run)"

step "starting the installed program from its desktop entry"
home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
display=":$((150 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
t0=$(now)
env -i PATH=/usr/bin:/bin DISPLAY="$display" HOME="$home" XDG_RUNTIME_DIR="$work/runtime" \
    LANG=C.UTF-8 $exec_line >"$work/app.log" 2>&1 &
app_pid=$!
window=""
for _ in $(seq 100); do
    window=$(DISPLAY="$display" xdotool search --onlyvisible --class Quorvantile 2>/dev/null |
        head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
t1=$(now)
if [ -z "$window" ]; then
    fail "no window appeared"
    cat "$work/app.log" >&2
else
    echo "window up in $(seconds "$t0" "$t1") s (first start, with the Welcome dialog)"
fi
data=$home/.local/share/Pelmorax/Quorvantile
[ -d "$data" ] || fail "the data folder $data was not made"
sleep 1
# The Welcome dialog asks first; Escape closes it, then F1 opens the help.
DISPLAY="$display" xdotool key Escape 2>/dev/null || true
sleep 0.5
[ -f "$data/QuorvantileLinks.qvd" ] || fail "no collection in $data: $(ls -A "$data" 2>&1)"
if ls /usr/bin/QuorvantileLinks* >/dev/null 2>&1; then fail "a collection was written to /usr/bin"; fi
main=$(DISPLAY="$display" xdotool search --onlyvisible --name '^Quorvantile' | head -1 || true)
if [ -n "$main" ]; then
    DISPLAY="$display" xdotool windowfocus --sync "$main" key F1 2>/dev/null || true
fi
help=""
for _ in $(seq 50); do
    help=$(DISPLAY="$display" xdotool search --onlyvisible --name 'Help' 2>/dev/null | head -1 ||
        true)
    [ -n "$help" ] && break
    sleep 0.1
done
if [ -z "$help" ]; then
    fail "F1 opened no help window"
else
    # The help window itself, not a message box saying that the help file is missing.
    help_width=$(DISPLAY="$display" xdotool getwindowgeometry --shell "$help" | sed -n 's/^WIDTH=//p')
    [ "${help_width:-0}" -ge 400 ] || fail "the help window is only ${help_width:-0} pixels wide"
    [ -n "${QV_SHOT:-}" ] && DISPLAY="$display" import -window root "$QV_SHOT"
fi
if grep -qi "not a valid help file\|cannot be opened\|could not be" "$work/app.log"; then
    fail "the program complained: $(cat "$work/app.log")"
fi
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""

step "removing"
files=$(dpkg -L quorvantile | while read -r f; do [ -f "$f" ] && echo "$f"; done)
as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove --purge -y -qq quorvantile >/dev/null
left=""
for f in $files; do
    [ -e "$f" ] && left="$left $f"
done
[ -z "$left" ] || fail "files left after removal:$left"
dpkg-query -W -f='${Status}' quorvantile 2>/dev/null | grep -q 'install ok installed' &&
    fail "the package is still installed"
[ -f "$data/QuorvantileLinks.qvd" ] || fail "the removal took the user's collection"

step "starting from the build folder"
before=$( [ -e "$build/QuorvantileLinks.qvd" ] && echo yes || echo no)
home2=$work/home2
mkdir -p "$home2"
env -i PATH=/usr/bin:/bin DISPLAY="$display" HOME="$home2" XDG_RUNTIME_DIR="$work/runtime" \
    LANG=C.UTF-8 "$build/quorvantile" >"$work/app2.log" 2>&1 &
app_pid=$!
for _ in $(seq 100); do
    [ -f "$build/QuorvantileLinks.qvd" ] && break
    sleep 0.1
done
sleep 0.5
[ -f "$build/QuorvantileLinks.qvd" ] || fail "the build folder's start made no collection there"
[ -e "$home2/.local/share/Pelmorax/Quorvantile/QuorvantileLinks.qvd" ] &&
    fail "the build folder's start wrote into the user's data folder"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""
if [ "$before" = no ]; then
    rm -f "$build/QuorvantileLinks.qvd" "$build/QuorvantileLinks.qvd.lock" "$build/QuorvantileLinksNew.qvd"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "package test passed"
