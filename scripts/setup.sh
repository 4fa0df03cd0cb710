#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Quorvantile needs, and the
# locales the tests use. Skips what is already there, so a second run costs nothing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    liblz4-dev libxcb1-dev libsqlite3-dev nlohmann-json3-dev
    xvfb xauth locales clang
    desktop-file-utils appstream
    fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Locales the collation tests rely on.
need_locales=()
for l in en_US.UTF-8 de_DE.UTF-8 tr_TR.UTF-8; do
    short=$(echo "$l" | sed 's/UTF-8/utf8/')
    if ! locale -a 2>/dev/null | grep -qx "$short"; then
        need_locales+=("$l")
    fi
done
if [ ${#need_locales[@]} -gt 0 ]; then
    echo "setup: generating locales ${need_locales[*]}"
    for l in "${need_locales[@]}"; do
        as_root sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
        grep -q "^$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    done
    as_root locale-gen >/dev/null
fi
