#!/usr/bin/env bash
# By hand, not in CI: kills qvtool import and the program (kill -9) at random moments of their
# saves, and checks after every kill that the collection loads and is either the state before
# or the state after the save. Prints the figures at the end.
#
#   tests/stress/crash_saves.sh BUILD_DIR [QVTOOL_RUNS] [PROGRAM_RUNS]
#
# The program runs under Xvfb on display :${QV_STRESS_DISPLAY:-99} (started here if no X
# server answers there) and is driven with xdotool; its home is a temporary folder.
set -u
build=$(cd "${1:?build folder}" && pwd)
qvtool_runs=${2:-300}
program_runs=${3:-250}
display=:${QV_STRESS_DISPLAY:-99}
work=$(mktemp -d)
xvfb=
cleanup() {
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
qvtool=$build/qvtool
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
links() { "$qvtool" info "$1" 2>/dev/null | awk '/^links:/ { print $2 }'; }
# A random delay in seconds between $1 and $2 (milliseconds).
pause() { sleep "$(awk -v a="$1" -v b="$2" -v r="$RANDOM" 'BEGIN { printf "%.3f", (a + (b - a) * r / 32767) / 1000 }')"; }
now_ms() { date +%s%3N; }

# bookmarks N PREFIX: an HTML bookmark file of N links in 20 folders.
bookmarks() {
    awk -v n="$1" -v p="$2" 'BEGIN {
        print "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>"
        for (f = 0; f < 20; f++) {
            printf "<DT><H3>%s folder %d</H3>\n<DL><p>\n", p, f
            for (i = f; i < n; i += 20)
                printf "<DT><A HREF=\"https://%s.example/%d\">%s link %d</A>\n", p, i, p, i
            print "</DL><p>"
        }
        print "</DL><p>"
    }'
}

# ---- qvtool import, killed while it loads, imports and saves ----
base=$work/base.qvd
"$qvtool" new "$base"
bookmarks 40000 base >"$work/base.html"
"$qvtool" import html "$work/base.html" "$base" --into A >/dev/null
bookmarks 20 small >"$work/small.html"
"$qvtool" import html "$work/small.html" "$base" --into B >/dev/null
bookmarks 4000 more >"$work/more.html"
base_links=$(links "$base")
coll=$work/tool/links.qvd
mkdir -p "$work/tool"
cp "$base" "$coll"
start=$(now_ms)
"$qvtool" import html "$work/more.html" "$coll" >/dev/null
took=$(($(now_ms) - start))
new_links=$(links "$coll")
echo "qvtool: a collection of $base_links links, an import of $((new_links - base_links)) more, $took ms"
tool_old=0 tool_new=0 tool_writing=0
for ((run = 1; run <= qvtool_runs; run++)); do
    cp "$base" "$coll"
    "$qvtool" import html "$work/more.html" "$coll" >/dev/null 2>&1 &
    pid=$!
    pause $((took / 3)) $((took * 21 / 20))
    kill -9 $pid 2>/dev/null
    wait $pid 2>/dev/null
    # Killed while the new file was being written (before its rename).
    [[ -e $coll.new-$pid ]] && tool_writing=$((tool_writing + 1))
    case $(links "$coll") in
    "$base_links") tool_old=$((tool_old + 1)) ;;
    "$new_links") tool_new=$((tool_new + 1)) ;;
    *) fail "qvtool run $run left a collection that is neither: $("$qvtool" info "$coll" 2>&1 | head -n 1)" ;;
    esac
done
tool_left=$(find "$work/tool" -name 'links.qvd.new-*' | wc -l)
"$qvtool" import html "$work/more.html" "$coll" --similar skip >/dev/null 2>&1
tool_after=$(find "$work/tool" -name 'links.qvd.new-*' | wc -l)

# ---- the program, killed while it saves at closing ----
if ! DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1; then
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
fi
folder=$work/program
mkdir -p "$folder" "$work/home/.config/Pelmorax" "$work/run"
chmod 700 "$work/run"
printf '[Settings]\nShow%%20Welcome%%20Dialog=0\n' >"$work/home/.config/Pelmorax/Quorvantile.conf"
cp "$build/quorvantile" "$folder/"
touch "$folder/portable"
cp "$base" "$folder/QuorvantileLinks.qvd"
program() {
    env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
        XDG_RUNTIME_DIR="$work/run" DISPLAY="$display" "$folder/quorvantile" >/dev/null 2>&1 &
    pid=$!
}
window() {
    for _ in $(seq 50); do
        local id
        id=$(DISPLAY=$display xdotool search --pid "$pid" --onlyvisible --name Quorvantile 2>/dev/null | head -n 1)
        # Shown is not yet drawn: the panes fill in after the window comes up.
        [[ -n $id ]] && { sleep 0.5; echo "$id"; return; }
        sleep 0.1
    done
}
# close_after_selecting WINDOW ROW: clicks the tree's root (row 1) or its first category A
# (row 2), which becomes the start-up selection that closing saves; then File > Exit.
close_after_selecting() {
    local id=$1 row=$2
    eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$id")"
    if ((row == 1)); then
        DISPLAY=$display xdotool mousemove $((X + 30)) $((Y + 121)) click 1
    else
        DISPLAY=$display xdotool mousemove $((X + 46)) $((Y + 138)) click 1
    fi
    sleep 0.3
    DISPLAY=$display xdotool mousemove $((X + 20)) $((Y + 9)) click 1
    sleep 0.3
    DISPLAY=$display xdotool mousemove $((X + 44)) $((Y + 124)) click 1
}
state() { "$qvtool" dump "$folder/QuorvantileLinks.qvd" 2>/dev/null | md5sum | cut -c1-32; }
# The two states closing can write: selected the first or the second category.
declare -A known
for row in 1 2; do
    program
    id=$(window)
    [[ -n $id ]] || { fail "the program showed no window"; break; }
    start=$(now_ms)
    close_after_selecting "$id" $row
    [[ -n ${QV_STRESS_SHOTS:-} ]] && DISPLAY=$display import -window root "$QV_STRESS_SHOTS/row$row.png"
    wait $pid
    closing=$(($(now_ms) - start))
    known[$(state)]=$row
done
echo "program: closing (with the save) takes about $closing ms; ${#known[@]} distinct states"
[[ ${#known[@]} == 2 ]] || fail "selecting another category did not change what closing saves"
program_old=0 program_new=0 program_writing=0
for ((run = 1; run <= program_runs; run++)); do
    before=$(state)
    program
    id=$(window)
    [[ -n $id ]] || { fail "run $run: no window"; kill -9 $pid; continue; }
    close_after_selecting "$id" $((run % 2 + 1)) &
    clicker=$!
    pause 500 $((closing + 50))
    kill -9 $pid 2>/dev/null
    wait $pid 2>/dev/null
    wait $clicker 2>/dev/null
    [[ -e $folder/QuorvantileLinks.qvd.new-$pid ]] && program_writing=$((program_writing + 1))
    after=$(state)
    if [[ -z ${known[$after]:-} ]]; then
        fail "program run $run left a collection that is neither state: $("$qvtool" info "$folder/QuorvantileLinks.qvd" 2>&1 | head -n 1)"
    elif [[ $after == "$before" ]]; then
        program_old=$((program_old + 1))
    else
        program_new=$((program_new + 1))
    fi
done
program_left=$(find "$folder" -name 'QuorvantileLinks.qvd.new-*' | wc -l)

echo "qvtool import: $qvtool_runs killed runs ($tool_writing while writing the new file):" \
    "$tool_old left the old state, $tool_new the new one;" \
    "$tool_left new files of killed saves were left, $tool_after after the next run"
echo "program: $program_runs killed runs ($program_writing while writing the new file):" \
    "$program_old left the state before, $program_new the new one;" \
    "$program_left new files of killed saves were left (the next start removes them)"
echo "failures: $failures"
exit $((failures > 0))
