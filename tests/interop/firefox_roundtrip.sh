#!/bin/bash
# Checks that Firefox reads our HTML export as we meant it, and that we read Firefox's own
# export back. Not run by ctest: it needs firefox-esr and python3, which the project does
# not install.
#
#   apt-get install firefox-esr
#   bash tests/interop/firefox_roundtrip.sh build-dir/qvtool [HOTLIST]
#
# It builds a collection from HOTLIST, by default links.adr (nested folders, names with < & " and non-ASCII
# letters, addresses with & in the query), exports it as HTML, lets a headless Firefox with
# a fresh profile import it at start, and compares Firefox's places database with the
# collection. A second start exports Firefox's bookmarks.html on quitting, which qvtool
# imports; that must give the tree and addresses Firefox holds. Firefox is asked to quit
# through its remote protocol (on a free port it picks itself), since only a real quit runs
# the bookmarks export. Prints what differs and exits non-zero if anything does.
set -euo pipefail

qvtool=$(realpath "${1:?usage: firefox_roundtrip.sh QVTOOL [HOTLIST]}")
here=$(cd "$(dirname "$0")" && pwd)
hotlist=$(realpath "${2:-$here/links.adr}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
profile=$work/profile
mkdir -p "$profile" "$work/home"

"$qvtool" new "$work/links.qvd"
"$qvtool" import opera "$hotlist" "$work/links.qvd" --into "Meine Links"
"$qvtool" export html "$work/links.qvd" "$work/export.html"
cp "$work/export.html" "$profile/bookmarks.html"

cat >"$profile/user.js" <<'EOF'
user_pref("browser.places.importBookmarksHTML", true);
user_pref("browser.bookmarks.restore_default_bookmarks", false);
user_pref("browser.bookmarks.autoExportHTML", true);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("app.update.enabled", false);
user_pref("marionette.port", 0);
EOF

# Starts Firefox on the profile, waits until it has no bookmarks file left to import, asks it
# to quit and waits for the process to end.
run_firefox() {
    rm -f "$profile/MarionetteActivePort"
    HOME=$work/home firefox-esr --headless --no-remote --marionette -remote-allow-system-access --profile "$profile" \
        about:blank >>"$work/firefox.log" 2>&1 &
    local pid=$!
    if ! python3 - "$profile" <<'PY'; then
import json, os, socket, sys, time
port_file = os.path.join(sys.argv[1], "MarionetteActivePort")
for _ in range(1200):
    if os.path.exists(port_file) and open(port_file).read().strip():
        break
    time.sleep(0.1)
sock = socket.create_connection(("127.0.0.1", int(open(port_file).read())), timeout=120)
stream = sock.makefile("rb")

def receive():
    length = b""
    while not length.endswith(b":"):
        length += stream.read(1)
    return json.loads(stream.read(int(length[:-1])))

def call(number, name, params):
    data = json.dumps([0, number, name, params]).encode()
    sock.sendall(str(len(data)).encode() + b":" + data)
    reply = receive()
    if reply[2] is not None:
        sys.exit("firefox: %s failed: %s" % (name, reply[2]))
    return reply[3]

receive()
call(1, "WebDriver:NewSession", {})
call(2, "Marionette:SetContext", {"value": "chrome"})
call(3, "WebDriver:SetTimeouts", {"script": 90000})
# Firefox clears the pref once the import at start has finished.
call(4, "WebDriver:ExecuteAsyncScript", {"script": """
    const done = arguments[arguments.length - 1];
    const poll = () => Services.prefs.getBoolPref("browser.places.importBookmarksHTML", false)
        ? setTimeout(poll, 100) : done(true);
    poll();""", "args": []})
call(5, "Marionette:Quit", {"flags": ["eAttemptQuit"]})
PY
        kill "$pid" 2>/dev/null || true
        wait "$pid" || true
        cat "$work/firefox.log" >&2
        return 1
    fi
    wait "$pid" || true
}

run_firefox
cp "$profile/places.sqlite" "$work/imported.sqlite"
# The import pref stays on in user.js; an empty bookmarks file keeps the second start from
# importing twice, and the export on quitting replaces it.
: >"$profile/bookmarks.html"
sed -i 's/importBookmarksHTML", true/importBookmarksHTML", false/' "$profile/user.js"
run_firefox
"$qvtool" new "$work/back.qvd"
"$qvtool" import html "$profile/bookmarks.html" "$work/back.qvd" --into "Firefox"
"$qvtool" dump "$work/links.qvd" >"$work/links.json"
"$qvtool" dump "$work/back.qvd" >"$work/back.json"

python3 - "$work" <<'PY'
import json, sqlite3, sys
from urllib.parse import quote

work = sys.argv[1]

# The tree of a collection; skip leaves out the first levels of every path.
def from_dump(name, skip=0):
    dump = json.load(open("%s/%s" % (work, name)))
    folders = sorted(tuple(c["path"][skip:]) for c in dump["categories"] if c["path"][skip:])
    links = sorted((tuple((l["category"] + [l["name"]])[skip:]), l["address"])
                   for l in dump["links"])
    return folders, links

def from_places():
    db = sqlite3.connect("%s/imported.sqlite" % work)
    rows = db.execute("""
        WITH RECURSIVE tree(id, path) AS (
            SELECT id, '[]' FROM moz_bookmarks WHERE guid = 'menu________'
            UNION ALL
            SELECT b.id, json_insert(tree.path, '$[#]', IFNULL(b.title, ''))
            FROM moz_bookmarks b JOIN tree ON b.parent = tree.id)
        SELECT tree.path, b.type, IFNULL(p.url, '') FROM tree
        JOIN moz_bookmarks b ON b.id = tree.id LEFT JOIN moz_places p ON p.id = b.fk
        WHERE tree.path <> '[]'""").fetchall()
    folders = sorted(tuple(json.loads(path)) for path, kind, _ in rows if kind == 2)
    links = sorted((tuple(json.loads(path)), url) for path, kind, url in rows if kind == 1)
    return folders, links

def compare(what, expected, actual):
    if expected == actual:
        print("%s: %d folders, %d links, all alike" % (what, len(actual[0]), len(actual[1])))
        return True
    print("%s differs" % what)
    for kind, want, have in zip(("folders", "links"), expected, actual):
        for item in sorted(set(want) - set(have)):
            print("  %s expected, missing: %r" % (kind, item))
        for item in sorted(set(have) - set(want)):
            print("  %s found, unexpected: %r" % (kind, item))
    return False

ours = from_dump("links.json")
# Firefox stores addresses in their normalised form: it percent-encodes these characters.
ours_normalised = (ours[0], sorted((path, quote(url, safe="".join(
    chr(c) for c in range(33, 127) if chr(c) not in '"<>`{}|\\^'))) for path, url in ours[1]))
firefox = from_places()
ok = compare("Firefox read our export", ours_normalised, firefox)
ok = compare("we read Firefox's export", firefox, from_dump("back.json", 1)) and ok
sys.exit(0 if ok else 1)
PY
