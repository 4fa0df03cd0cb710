#!/usr/bin/env bash
# qvtool dump writes as it goes: on a collection 100 000 categories deep, whose dump is
# gigabytes long (every category prints its whole path), output comes at once and the memory
# of the process stays where loading the collection put it.
set -u
qvtool=$1
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT
pid=
coll=$work/deep.qvd
"$qvtool" new "$coll" || exit 1
{
    echo '<DL><p>'
    yes '<DT><H3>a</H3><DL><p>' | head -n 100000
} >"$work/deep.html"
"$qvtool" import html "$work/deep.html" "$coll" >/dev/null 2>&1
[[ $("$qvtool" info "$coll" | head -n 1) == "categories: 100001" ]] || { echo "FAIL: no deep collection"; exit 1; }

mkfifo "$work/out"
"$qvtool" dump "$coll" >"$work/out" &
pid=$!
exec 3<"$work/out"
peak() { awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status"; }
# The first 20 MB must come at once; then another 150 MB must not raise the peak.
timeout 20 head -c 20000000 <&3 >/dev/null || { echo "FAIL: no output within 20 s"; exit 1; }
first=$(peak)
timeout 60 head -c 150000000 <&3 >/dev/null || { echo "FAIL: output stalled"; exit 1; }
second=$(peak)
echo "peak memory after 20 MB: $first kB, after 170 MB: $second kB"
if ((second - first > 8192)); then
    echo "FAIL: the memory grew with the output"
    exit 1
fi
