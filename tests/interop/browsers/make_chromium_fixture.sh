#!/bin/bash
# Makes the Chromium part of a browser home for the tests with Chromium itself: a new
# user-data folder, the bookmarks of chromium-extension/background.js added through
# Chromium's own bookmark service by that extension when it is installed, then a normal end
# (SIGTERM), after which Chromium has written its Bookmarks file and Local State. Chromium
# runs on an X display (DISPLAY, an Xvfb) and on loopback only. The result:
#   OUT/.config/chromium/Local State (without its os_crypt member)
#   OUT/.config/chromium/Default/Bookmarks
# Needs chromium and python3, which the project does not install.
#
#   DISPLAY=:22 bash tests/interop/browsers/make_chromium_fixture.sh tests/data/exchange/browser-home
set -euo pipefail
out=$(realpath -m "${1:?usage: make_chromium_fixture.sh OUT-HOME}")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/chromium
mkdir -p "$work/home"

# --no-sandbox: Chromium refuses to run as root otherwise.
HOME=$work/home chromium --no-sandbox --user-data-dir="$data" --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --disable-default-apps --no-default-browser-check --disable-quic \
    --proxy-server=socks5://127.0.0.1:9 --host-resolver-rules="MAP * ~NOTFOUND, EXCLUDE 127.0.0.1" \
    --load-extension="$here/chromium-extension" about:blank >"$work/chromium.log" 2>&1 &
pid=$!
for _ in $(seq 1 120); do
    grep -q '"Last one"' "$data/Default/Bookmarks" 2>/dev/null && break
    sleep 0.5
done
sleep 1
kill -TERM "$pid"
wait "$pid" || true
grep -q '"Last one"' "$data/Default/Bookmarks" || { cat "$work/chromium.log" >&2; exit 1; }

target=$out/.config/chromium
rm -rf "$target"
mkdir -p "$target/Default"
cp "$data/Default/Bookmarks" "$target/Default/Bookmarks"
python3 - "$data/Local State" "$target/Local State" <<'PY'
import json, sys
state = json.load(open(sys.argv[1], encoding="utf-8"))
state.pop("os_crypt", None)  # the throw-away profile's key has no place in the repository
json.dump(state, open(sys.argv[2], "w", encoding="utf-8"), ensure_ascii=False, indent=1)
PY
echo "wrote $target"
