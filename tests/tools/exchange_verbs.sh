#!/usr/bin/env bash
# qvtool import and export: result messages, exit status, files written, and the refusal to
# write a collection that another process holds.
set -u
qvtool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS EXPECTED-OUTPUT COMMAND...: runs the command, compares status and output.
expect() {
    local status=$1 wanted=$2
    shift 2
    local got
    got=$("$@" 2>&1)
    local code=$?
    if [[ $code != "$status" || $got != "$wanted" ]]; then
        echo "FAIL: $*"
        echo "  status $code (wanted $status)"
        echo "  output: $got"
        echo "  wanted: $wanted"
        failures=$((failures + 1))
    fi
}

coll=$work/links.qvd
"$qvtool" new "$coll" || exit 1

expect 0 "3 links have been imported successfully." \
    "$qvtool" import html "$data/exchange/chromium.html" "$coll"
expect 0 "Import has successfully completed. No links have been imported." \
    "$qvtool" import html "$data/exchange/chromium.html" "$coll" --similar skip
expect 0 "3 links have been imported successfully." \
    "$qvtool" import html "$data/exchange/chromium.html" "$coll" --into Again --similar import
expect 0 "4 links have been imported successfully." \
    "$qvtool" import opera "$data/exchange/opera12.adr" "$coll" --into Opera
expect 0 "5 links have been imported successfully." \
    "$qvtool" import favorites "$data/exchange/favorites" "$coll" --into Favorites
expect 1 "Invalid Opera file.
Import was aborted. The links were not imported completely." \
    "$qvtool" import opera "$data/exchange/firefox.html" "$coll"

expect 0 "15 links have been exported successfully." "$qvtool" export html "$coll" "$work/out.htm"
grep -q '<DT><A HREF="https://example.com/rezepte?s=1&amp;t=2" ADD_DATE="[0-9]*">Rezepte für Kinder</A>' \
    "$work/out.htm" || { echo "FAIL: exported HTML lacks the escaped link"; failures=$((failures + 1)); }
expect 0 "15 links have been exported successfully." "$qvtool" export opera "$coll" "$work/out.adr"
expect 0 "15 links have been exported successfully." \
    "$qvtool" export favorites "$coll" "$work" --folder Exported
[[ -f "$work/Exported/Opera/Opera/Opera Software.url" ]] ||
    { echo "FAIL: favorites export lacks a link file"; failures=$((failures + 1)); }
expect 0 "15 links have been exported successfully." "$qvtool" export qvd "$coll" "$work/copy.qvd"

# What was exported reads back.
fresh=$work/fresh.qvd
"$qvtool" new "$fresh" || exit 1
expect 0 "15 links have been imported successfully." "$qvtool" import html "$work/out.htm" "$fresh"
expect 0 "15 links have been imported successfully." \
    "$qvtool" import qvd "$work/copy.qvd" "$fresh" --into Copy

# A collection that the running program holds is never written.
before=$(md5sum <"$coll")
(
    exec 9>"$coll.lock"
    flock 9
    expect 1 "qvtool: the collection '$coll' is open in Quorvantile (or another qvtool); close it and try again" \
        "$qvtool" import html "$data/exchange/chromium.html" "$coll"
    exit $failures
) || failures=$((failures + 1))
[[ $(md5sum <"$coll") == "$before" ]] || { echo "FAIL: held collection changed"; failures=$((failures + 1)); }

# Bad input changes nothing.
expect 1 "qvtool: The file '$work/missing.qvd' cannot be accessed: No such file or directory." \
    "$qvtool" import html "$data/exchange/chromium.html" "$work/missing.qvd"
[[ ! -e "$work/missing.qvd" ]] || { echo "FAIL: a missing collection was created"; failures=$((failures + 1)); }
expect 2 "usage: qvtool import favorites|html|opera|qvd|firefox|chromium SOURCE [COLLECTION] [--into NAME] [--similar import|skip]" \
    "$qvtool" import rss x "$coll"
expect 2 "usage: qvtool export favorites|html|opera|qvd [COLLECTION] DEST [--folder NAME] [--overwrite]" \
    "$qvtool" export html
# A collection file named alone is never taken for the destination of the program's own.
expect 2 "qvtool: '$coll' is a collection file; name both the collection and the destination" \
    "$qvtool" export html "$coll"
# Nor is the collection itself (or a link to it) replaced by an export in another format.
ln -s "$coll" "$work/link.qvd"
for format in html opera; do
    for dest in "$coll" "$work/link.qvd"; do
        expect 1 "The links cannot be exported to '$dest': it is the collection file itself. Choose another file." \
            "$qvtool" export "$format" "$coll" "$dest"
    done
done
[[ $(md5sum <"$coll") == "$before" ]] || { echo "FAIL: collection changed by bad input"; failures=$((failures + 1)); }

# An export that cannot write its file says so, in the words of writing.
for format in html opera qvd; do
    expect 1 "The file '$work/no-folder/out' could not be written: No such file or directory." \
        "$qvtool" export "$format" "$coll" "$work/no-folder/out"
done

# An import whose save fails (the name leaves no room for the save's new file beside it) says
# so, fails, and leaves the file as it was; qvtool ends, so no later change will save it.
long=$work/$(printf 'L%.0s' $(seq 246)).qvd
cp "$coll" "$long"
got=$("$qvtool" import html "$data/exchange/chromium.html" "$long" --into Lost 2>&1)
code=$?
if [[ $code != 1 || $got != *"could not be saved"* ||
      $got != *"The collection file was left as it was: nothing of this import is in it."* ||
      $got == *"next change"* || $got == *"successfully"* ]]; then
    echo "FAIL: a failed save of an import: status $code, output: $got"
    failures=$((failures + 1))
fi
cmp -s "$coll" "$long" || { echo "FAIL: a failed save changed the file"; failures=$((failures + 1)); }

# No favorites folder: the program's message, and neither a category nor a folder appears.
expect 1 "The Internet Explorer favorites were not found." \
    "$qvtool" import favorites "$work/no-favorites" "$coll" --into Nowhere
[[ $(md5sum <"$coll") == "$before" ]] || { echo "FAIL: a missing favorites folder changed the collection"; failures=$((failures + 1)); }
expect 1 "The Internet Explorer favorites were not found." \
    "$qvtool" export favorites "$coll" "$work/no-favorites"
[[ ! -e "$work/no-favorites" ]] || { echo "FAIL: a missing favorites folder was created"; failures=$((failures + 1)); }
# A folder name that is not its own file-name form is refused, not quietly changed.
for name in "a/b" " lead" ".." "x?"; do
    expect 1 "qvtool: The characters \ / : * ? ' <> | are not allowed in a folder name." \
        "$qvtool" export favorites "$coll" "$work" --folder "$name"
done
expect 1 "qvtool: An entry is required." "$qvtool" export favorites "$coll" "$work" --folder ""
[[ ! -e "$work/a b" && ! -e "$work/lead" && ! -e "$work/_" && ! -e "$work/__" ]] ||
    { echo "FAIL: a refused folder name was created"; failures=$((failures + 1)); }

exit $failures
