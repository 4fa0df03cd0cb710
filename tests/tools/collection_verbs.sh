#!/usr/bin/env bash
# qvtool new, info and dump: outputs against checked-in expectations, and the errors.
# $1 = the qvtool executable, $2 = the tests/data folder.
set -u
qvtool=$1
data=$2/collection
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect STATUS STDERR-PATTERN -- COMMAND...: the exit status and what standard error says.
expect() {
    local status=$1 pattern=$2
    shift 3
    "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$status" ] || fail "$* exited $got, not $status"
    if [ -n "$pattern" ]; then
        grep -qF -- "$pattern" "$work/err" || fail "$*: stderr lacks '$pattern': $(cat "$work/err")"
    fi
}

# No command: the usage of every verb.
expect 2 "" -- "$qvtool"
for usage in "new FILE" "info [FILE]" "dump [FILE]"; do
    grep -qF "qvtool $usage" "$work/err" || fail "usage does not list $usage"
done
expect 0 "" -- "$qvtool" --help
grep -qF "qvtool dump [FILE]" "$work/out" || fail "--help does not print the usage"
expect 2 "unknown command 'frobnicate'" -- "$qvtool" frobnicate
expect 2 "usage: qvtool info [FILE]" -- "$qvtool" info a.qvd b.qvd
expect 2 "usage: qvtool new FILE" -- "$qvtool" new

# Without a file, the program's own collection: beside the executable when its folder holds
# one or a "portable" marker, otherwise in the user's data folder (never the real one here).
mkdir -p "$work/program" "$work/data/Pelmorax/Quorvantile"
cp "$qvtool" "$work/program/qvtool"
cp "$data/sample.qvd" "$work/data/Pelmorax/Quorvantile/QuorvantileLinks.qvd"
export XDG_DATA_HOME="$work/data" HOME="$work/home"
expect 0 "" -- "$work/program/qvtool" info
diff -u "$data/sample.info" "$work/out" || fail "info without a file does not read the data folder"
expect 0 "" -- "$work/program/qvtool" --help
grep -qF "'$work/data/Pelmorax/Quorvantile/QuorvantileLinks.qvd'" "$work/out" ||
    fail "--help does not name the data folder's collection: $(cat "$work/out")"
unset XDG_DATA_HOME
expect 1 "'$work/home/.local/share/Pelmorax/Quorvantile/QuorvantileLinks.qvd'" -- \
    "$work/program/qvtool" info
touch "$work/program/portable"
cp "$data/empty.qvd" "$work/program/QuorvantileLinks.qvd"
expect 0 "" -- "$work/program/qvtool" info
grep -q "^links: 0$" "$work/out" || fail "info without a file does not read the portable folder"
rm "$work/program/portable"
expect 0 "" -- "$work/program/qvtool" info # a collection file there keeps it there too
grep -q "^links: 0$" "$work/out" || fail "info without a file ignores the program folder's collection"

# new writes exactly the empty collection, and never replaces a file.
expect 0 "" -- "$qvtool" new "$work/empty.qvd"
cmp -s "$work/empty.qvd" "$data/empty.qvd" || fail "new does not write the empty collection"
expect 1 "cannot create '$work/empty.qvd'" -- "$qvtool" new "$work/empty.qvd"
cmp -s "$work/empty.qvd" "$data/empty.qvd" || fail "new changed an existing file"
expect 1 "cannot create" -- "$qvtool" new "$work/no/such/folder/x.qvd"

# info and dump of a small collection with every kind of record.
expect 0 "" -- "$qvtool" info "$data/sample.qvd"
diff -u "$data/sample.info" "$work/out" || fail "info output differs"
expect 0 "" -- "$qvtool" dump "$data/sample.qvd"
diff -u "$data/sample.json" "$work/out" || fail "dump output differs"
expect 0 "" -- "$qvtool" dump "$work/empty.qvd"
grep -qF '"startupSelection":{"hierarchical":true,"letter":" ","rootSelected":true' "$work/out" ||
    fail "dump of the empty collection: $(cat "$work/out")"

# A file of length 0 is an empty collection, as in the program.
: >"$work/zero.qvd"
expect 0 "" -- "$qvtool" info "$work/zero.qvd"
grep -q "^links: 0$" "$work/out" || fail "length-0 file"

# Files that cannot be read, or are no collection: the file and the reason, no output.
printf 'hello world\n' >"$work/text.qvd"
head -c 100 "$data/sample.qvd" >"$work/short.qvd"
printf '\013Quorvantile\002\000\000\000' >"$work/v2.qvd"
for verb in info dump; do
    expect 1 "'$work/missing.qvd': No such file or directory" -- "$qvtool" $verb "$work/missing.qvd"
    expect 1 "'$work': Is a directory" -- "$qvtool" $verb "$work"
    expect 1 "'$work/text.qvd' is not a Quorvantile collection file" -- "$qvtool" $verb "$work/text.qvd"
    expect 1 "'$work/v2.qvd' was created with a different program version" -- "$qvtool" $verb "$work/v2.qvd"
    expect 1 "'$work/short.qvd' is damaged: at offset " -- "$qvtool" $verb "$work/short.qvd"
    if [ -s "$work/out" ]; then
        fail "$verb printed output for a bad file"
    fi
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "all collection verb checks passed"
