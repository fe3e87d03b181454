#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the build with CPack and checks the Debian package: its fields, its dependencies on Debian's Qt 6
# libraries, its files, its license, and that lintian finds no error and no warning.
# Usage: package_test.sh <build-folder> <version> <application id>
set -euo pipefail
build="$1" version="$2" id="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb="$work/pinwerk_${version}_amd64.deb"
[ -f "$deb" ] || fail "no package $deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = pinwerk ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
depends="$(field Depends)"
for needed in 'libqt6core6 (>= 6' 'libqt6gui6 (>= 6' 'libqt6widgets6 (>= 6' 'libstdc++6' qt6-translations-l10n \
  fonts-liberation2; do
  grep -qF "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# Read whole first: grep -q ending early would break the pipe under pipefail.
info="$(dpkg-deb --info "$deb")"
grep -q '^ Description: Favoriten-Kategorien' <<<"$info" || fail "the package's description"

contents="$(dpkg-deb --contents "$deb" | awk '{print $NF}')"
for file in ./usr/bin/pinwerk "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
  "./usr/share/icons/hicolor/16x16/apps/$id.png" "./usr/share/icons/hicolor/256x256/apps/$id.png" \
  ./usr/share/man/man1/pinwerk.1.gz ./usr/share/doc/pinwerk/copyright ./usr/share/doc/pinwerk/changelog.gz; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

# The license: GPL 3 or later, in Debian's machine-readable form, pointing at the text Debian ships.
copyright="$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/pinwerk/copyright)"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' <<<"$copyright" ||
  fail "the copyright file is not in the machine-readable form"
[ "$(grep -c '^License: GPL-3+$' <<<"$copyright")" = 2 ] || fail "the copyright file's license is not GPL-3+"
grep -qF '/usr/share/common-licenses/GPL-3' <<<"$copyright" || fail "the copyright file does not name Debian's GPL-3"

findings="$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)"
! grep -q '^[EW]:' <<<"$findings" || fail "lintian: $findings"
echo "package checked; lintian: ${findings:-no findings}"
