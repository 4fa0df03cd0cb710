#!/usr/bin/env bash
# qvtool writes a collection as the program does: through a symbolic link to the file it
# names, keeping the file's permissions, reporting success only after the save, leaving nothing
# behind, clearing what killed runs left, and refusing what is not a regular file.
set -u
qvtool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
html=$data/exchange/chromium.html

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect STATUS EXPECTED-OUTPUT COMMAND...: runs the command, compares status and output.
expect() {
    local status=$1 wanted=$2
    shift 2
    local got
    got=$("$@" 2>&1)
    local code=$?
    if [[ $code != "$status" || $got != "$wanted" ]]; then
        fail "$*"
        echo "  status $code (wanted $status)"
        echo "  output: $got"
        echo "  wanted: $wanted"
    fi
}

# A collection reached through a symbolic link, readable by its owner only.
mkdir "$work/real"
real=$work/real/links.qvd
"$qvtool" new "$real" || exit 1
chmod 600 "$real"
ln -s "$real" "$work/link.qvd"
expect 0 "3 links have been imported successfully." "$qvtool" import html "$html" "$work/link.qvd"
[[ -L $work/link.qvd ]] || fail "the symbolic link was replaced by a file"
[[ $(stat -c %a "$real") == 600 ]] || fail "the mode became $(stat -c %a "$real")"
expect 0 "categories: 3
links: 3
recycle bin entries: 0
recycle bin categories: 0
recycle bin links: 0" "$qvtool" info "$real"
[[ $(ls -A "$work/real") == $'backups\nlinks.qvd\nlinks.qvd.lock' ]] ||
    fail "left behind: $(ls -A "$work/real" | tr '\n' ' ')"

# The day's first save kept a backup of the collection as the day found it (before the
# import), which qvtool lists with its counts.
[[ $("$qvtool" backups "$work/link.qvd") =~ ^$(date +%F)\ +0\ links\ +0\ categories\ +$work/real/backups/links-$(date +%F).qvd$ ]] ||
    fail "backups: $("$qvtool" backups "$work/link.qvd")"

# A save that fails says so, and nothing claims success: a folder stands where this process's
# new file goes (the subshell's process id is the one qvtool runs with after exec).
coll=$work/links.qvd
"$qvtool" new "$coll" || exit 1
before=$(md5sum <"$coll")
out=$(
    mkdir "$coll.new-$BASHPID"
    exec "$qvtool" import html "$html" "$coll" 2>"$work/errors"
)
status=$?
[[ $status == 1 ]] || fail "a failed save ended with status $status"
[[ -z $out ]] || fail "a failed save printed: $out"
grep -q "could not be saved: File exists" "$work/errors" || fail "no save error: $(cat "$work/errors")"
[[ $(md5sum <"$coll") == "$before" ]] || fail "a failed save changed the collection"
rmdir "$coll".new-*

# What killed runs left: the new files of dead processes go, a live process's stays; work
# folders of earlier versions go unless a running qvtool may own them.
sleep 60 &
alive=$!
bash -c 'exit 0' &
dead=$!
wait $dead
echo partial >"$coll.new-$dead"
echo partial >"$coll.new-$alive"
mkdir -p "$work/tmp/qvtool-AbC123" "$work/tmp/qvtool-other1"
cp "$coll" "$work/tmp/qvtool-AbC123/QuorvantileLinks.qvd"
echo notes >"$work/tmp/qvtool-other1/notes.txt"
touch -d '2 hours ago' "$work/tmp/qvtool-AbC123" "$work/tmp/qvtool-other1"
expect 0 "3 links have been imported successfully." env TMPDIR="$work/tmp" "$qvtool" import html "$html" "$coll"
[[ ! -e $coll.new-$dead ]] || fail "a dead run's new file was kept"
[[ -e $coll.new-$alive ]] || fail "a live process's new file was removed"
[[ ! -e $work/tmp/qvtool-AbC123 ]] || fail "a dead work folder was kept"
[[ -e $work/tmp/qvtool-other1/notes.txt ]] || fail "a folder that is no work copy was removed"
# A qvtool that is running (here a stand-in under that name) may own a newer work folder.
cp "$(command -v sleep)" "$work/qvtool"
"$work/qvtool" 60 &
running=$!
sleep 1.2
mkdir "$work/tmp/qvtool-Live12"
cp "$coll" "$work/tmp/qvtool-Live12/QuorvantileLinks.qvd"
expect 0 "Import has successfully completed. No links have been imported." \
    env TMPDIR="$work/tmp" "$qvtool" import html "$html" "$coll" --similar skip
[[ -e $work/tmp/qvtool-Live12 ]] || fail "the work folder of a running qvtool was removed"
kill $alive $running
wait 2>/dev/null

# The holder of a collection is named when the lock file says who it is.
(
    exec 9>"$coll.lock"
    flock 9
    echo "4242 Quorvantile" >&9
    expect 1 "qvtool: the collection '$coll' is open in Quorvantile, process 4242; close it and try again" \
        "$qvtool" import html "$html" "$coll"
    exit $failures
) || failures=$((failures + 1))

# Only regular files are read, never more than their size.
expect 1 "qvtool: cannot read '/dev/zero': Not a regular file" "$qvtool" info /dev/zero
expect 1 "qvtool: The file '/dev/zero' cannot be accessed: Not a regular file." \
    "$qvtool" import html "$html" /dev/zero
expect 1 "The file '/dev/zero' cannot be accessed: Not a regular file.
Import was aborted. The links were not imported completely." \
    "$qvtool" import html /dev/zero "$coll"
mkfifo "$work/pipe"
expect 1 "qvtool: cannot read '$work/pipe': Not a regular file" timeout 10 "$qvtool" info "$work/pipe"

exit $((failures > 0))
