#!/bin/bash
# Imports from the profile of a Firefox that is running and writing: the import must work,
# bring in the bookmarks Firefox still holds in places.sqlite-wal, leave Firefox working, and
# leave its database whole. Not run by ctest: it needs firefox-esr and python3, which the
# project does not install.
#
#   bash tests/interop/browsers/running_firefox.sh build/qvtool
set -euo pipefail
qvtool=$(realpath "${1:?usage: running_firefox.sh QVTOOL}")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=
cleanup() {
    [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
home=$work/home
mkdir -p "$home"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

HOME=$home firefox-esr --headless -CreateProfile Alltag >"$work/firefox.log" 2>&1
ini=$home/.config/mozilla/firefox/profiles.ini
profile=$home/.config/mozilla/firefox/$(sed -n 's/^Path=//p' "$ini")
cp "$here/loopback-user.js" "$profile/user.js"
echo 'user_pref("marionette.port", 0);' >>"$profile/user.js"
HOME=$home firefox-esr --headless --no-remote --marionette -remote-allow-system-access \
    --profile "$profile" about:blank >>"$work/firefox.log" 2>&1 &
pid=$!
python3 "$here/marionette.py" "$profile" "$here/firefox_bookmarks.js" >/dev/null

# Firefox is running: it holds the lock and keeps its newest pages in the -wal.
[[ -e $profile/.parentlock ]] || fail "Firefox holds no lock"
[[ -s $profile/places.sqlite-wal ]] || fail "Firefox has no -wal: the case is not tested"
"$qvtool" new "$work/links.qvd"
got=$(HOME=$home "$qvtool" import firefox default "$work/links.qvd" 2>&1) || fail "import: $got"
[[ $got == "11 links have been imported successfully." ]] || fail "first import said: $got"
"$qvtool" dump "$work/links.qvd" | grep -q '"Rezepte für Kinder"' || fail "a bookmark is missing"
ls "$profile" | grep -qi quorvantile && fail "a file of ours is in the profile"

# Firefox goes on: it takes another bookmark and still reads all of them.
cat >"$work/more.js" <<'JS'
await PlacesUtils.bookmarks.insert({ parentGuid: PlacesUtils.bookmarks.menuGuid,
                                     url: "https://after.example/", title: "Added after" });
const tree = await PlacesUtils.promiseBookmarksTree(PlacesUtils.bookmarks.menuGuid);
return tree.children.length;
JS
count=$(python3 "$here/marionette.py" "$profile" "$work/more.js") || fail "Firefox stopped answering"
[[ $count -gt 0 ]] || fail "Firefox lost its menu bookmarks"
got=$(HOME=$home "$qvtool" import firefox "$profile" "$work/links.qvd" --similar skip 2>&1) ||
    fail "second import: $got"
[[ $got == "1 link has been imported successfully." ]] || fail "second import said: $got"

python3 "$here/marionette.py" "$profile" quit
wait "$pid" || true
pid=
check=$(python3 -c 'import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute("PRAGMA integrity_check").fetchone()[0])' \
    "$profile/places.sqlite")
[[ $check == ok ]] || fail "places.sqlite after the run: $check"
if [[ $failures -eq 0 ]]; then
    echo "running Firefox: import worked, Firefox went on, its database is whole"
fi
exit $((failures > 0))
