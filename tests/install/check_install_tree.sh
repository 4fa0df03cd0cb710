#!/usr/bin/env bash
# Installs the build into a scratch root, as a package would with prefix /usr, and checks that
# everything lands where the desktop looks for it: the program and qvtool, the help file in the
# program's data folder, the desktop entry and what it names, the icon at every size, the
# AppStream data, the MIME type and the man page; and that no build-folder marker comes along.
# $1 = the build folder.
set -u
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! DESTDIR="$root" cmake --install "$build" --prefix /usr >"$root.log" 2>&1; then
    cat "$root.log" >&2
    rm -f "$root.log"
    echo "FAIL: cmake --install failed" >&2
    exit 1
fi
rm -f "$root.log"
usr=$root/usr
id=com.pelmorax.Quorvantile

for f in bin/quorvantile bin/qvtool; do
    [ -x "$usr/$f" ] || fail "$f is not installed as a program"
done
for f in share/Pelmorax/Quorvantile/QuorvantileHelp.qvh \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man1/qvtool.1; do
    [ -s "$usr/$f" ] || fail "$f is not installed"
done

# Every PNG is a PNG of the size its folder names.
for size in 16 22 24 32 48 64 128 256 512; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -s "$png" ]; then
        fail "the ${size}x${size} icon is not installed"
        continue
    fi
    header=$(head -c 24 "$png" | od -An -tx1 | tr -d ' \n')
    [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "${size}x${size} icon is no PNG"
    width=$((16#${header:32:8}))
    height=$((16#${header:40:8}))
    [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
        fail "${size}x${size} icon is ${width}x${height}"
done

# The desktop entry starts what was installed and shows the installed icon.
desktop=$usr/share/applications/$id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not an installed program"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "Icon= is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not launch $id.desktop"

# A build folder's marker would make an installed program write into /usr/bin.
if find "$root" -name portable | grep -q .; then
    fail "the build folder's portable marker was installed"
fi
if find "$root" -name 'QuorvantileLinks*.qvd' | grep -q .; then
    fail "a collection file was installed"
fi

[ "$failures" -eq 0 ] || exit 1
echo "install tree complete"
