#!/usr/bin/env bash
# qvtool profiles and the imports straight from a browser profile, on the home folder of
# tests/data/exchange/browser-home that Firefox and Chromium themselves filled.
set -u
qvtool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
home=$data/exchange/browser-home
firefox=$home/.config/mozilla/firefox/p1djjxwq.Alltag
chromium=$home/.config/chromium/Default

# expect STATUS EXPECTED-OUTPUT COMMAND...: runs the command in the test home, compares status
# and output.
expect() {
    local status=$1 wanted=$2
    shift 2
    local got
    got=$(env -u XDG_CONFIG_HOME HOME="$home" "$@" 2>&1)
    local code=$?
    if [[ $code != "$status" || $got != "$wanted" ]]; then
        echo "FAIL: $*"
        echo "  status $code (wanted $status)"
        echo "  output: $got"
        echo "  wanted: $wanted"
        failures=$((failures + 1))
    fi
}

expect 0 "Firefox: Alltag (default)	$firefox
Chromium: Your Chromium (default)	$chromium" "$qvtool" profiles
got=$(env -u XDG_CONFIG_HOME HOME="$work" "$qvtool" profiles)
[[ $got == "No Firefox, Chromium or Google Chrome profile was found." ]] ||
    { echo "FAIL: profiles in an empty home said: $got"; failures=$((failures + 1)); }

coll=$work/links.qvd
"$qvtool" new "$coll" || exit 1
before=$(find "$home" -type f -exec md5sum {} + | sort)
expect 0 "11 links have been imported successfully." \
    "$qvtool" import firefox default "$coll" --into Firefox
expect 0 "Import has successfully completed. No links have been imported." \
    "$qvtool" import firefox "$firefox" "$coll" --into Firefox --similar skip
expect 0 "7 links have been imported successfully." \
    "$qvtool" import chromium "Your Chromium" "$coll" --into Chromium
expect 0 "Import has successfully completed. No links have been imported." \
    "$qvtool" import chromium default "$coll" --into Chromium --similar skip
"$qvtool" dump "$coll" | grep -q '"Küche & Haus"' ||
    { echo "FAIL: the folder tree did not come in"; failures=$((failures + 1)); }
[[ $(find "$home" -type f -exec md5sum {} + | sort) == "$before" ]] ||
    { echo "FAIL: the browser profiles were changed"; failures=$((failures + 1)); }

# A profile that is not there, or whose bookmarks cannot be read, changes nothing.
copy=$(md5sum <"$coll")
expect 1 "No Firefox profile 'Work' was found." "$qvtool" import firefox Work "$coll"
mkdir -p "$work/broken"
printf 'not a database' >"$work/broken/places.sqlite"
expect 1 "The Firefox bookmarks '$work/broken/places.sqlite' cannot be read: file is not a database." \
    "$qvtool" import firefox "$work/broken" "$coll"
printf '{"roots": {' >"$work/broken/Bookmarks"
expect 1 "The Chromium bookmarks '$work/broken/Bookmarks' cannot be read: parse error at line 1, column 12: syntax error while parsing object key - unexpected end of input; expected string literal." \
    "$qvtool" import chromium "$work/broken" "$coll"
[[ $(md5sum <"$coll") == "$copy" ]] ||
    { echo "FAIL: a failed import changed the collection"; failures=$((failures + 1)); }

exit $((failures > 0))
