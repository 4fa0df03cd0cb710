#!/bin/bash
# Makes the Firefox part of a browser home for the tests with Firefox itself: a new home, a
# profile created by Firefox (-CreateProfile, which writes profiles.ini), the bookmarks of
# firefox_bookmarks.js added through Firefox's own bookmark service (PlacesUtils, driven over
# the Marionette remote protocol on loopback), then a normal quit, so that Firefox folds its
# -wal into places.sqlite. The result is laid out as in a real home:
#   OUT/.config/mozilla/firefox/profiles.ini
#   OUT/.config/mozilla/firefox/<salt>.Alltag/places.sqlite
# Needs firefox-esr and python3, which the project does not install.
#
#   bash tests/interop/browsers/make_firefox_fixture.sh tests/data/exchange/browser-home
set -euo pipefail
out=$(realpath -m "${1:?usage: make_firefox_fixture.sh OUT-HOME}")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home
mkdir -p "$home"

HOME=$home firefox-esr --headless -CreateProfile Alltag >"$work/firefox.log" 2>&1
ini=$home/.config/mozilla/firefox/profiles.ini
folder=$(sed -n 's/^Path=//p' "$ini")
profile=$home/.config/mozilla/firefox/$folder
cp "$here/loopback-user.js" "$profile/user.js"
echo 'user_pref("marionette.port", 0);' >>"$profile/user.js"

HOME=$home firefox-esr --headless --no-remote --marionette -remote-allow-system-access \
    --profile "$profile" about:blank >>"$work/firefox.log" 2>&1 &
pid=$!
if ! python3 "$here/marionette.py" "$profile" "$here/firefox_bookmarks.js" ||
    ! python3 "$here/marionette.py" "$profile" quit; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
    cat "$work/firefox.log" >&2
    exit 1
fi
wait "$pid" || true
[[ ! -s "$profile/places.sqlite-wal" ]] || { echo "Firefox left changes in the -wal" >&2; exit 1; }

target=$out/.config/mozilla/firefox
rm -rf "$target"
mkdir -p "$target/$folder"
cp "$ini" "$target/profiles.ini"
# Firefox lays the file out in 32 KiB pages, one table or index per page at least; the same
# database in 1 KiB pages without the free ones is a thirtieth of the size.
cp "$profile/places.sqlite" "$target/$folder/places.sqlite"
python3 - "$target/$folder/places.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("PRAGMA journal_mode = DELETE")
db.execute("PRAGMA page_size = 1024")
db.execute("VACUUM")
assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
PY
echo "wrote $target/$folder/places.sqlite ($(stat -c %s "$target/$folder/places.sqlite") bytes)"
