#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR and checks what the desktop will read: the menu entry, the
# AppStream data, the icon in each size, the manual page, and the installed program itself.
# Usage: installed_tree_test.sh <build-folder> <version> <application id>
set -euo pipefail
build="$1" version="$2" id="$3"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
sizes=(16 32 48 64 128 256)

expected=(bin/pinwerk "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  share/man/man1/pinwerk.1.gz share/doc/pinwerk/copyright share/doc/pinwerk/changelog.gz)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$usr" && find . -type f | sed 's|^\./||' | sort) ||
  fail "the installed files differ from the list above"

desktop="$usr/share/applications/$id.desktop"
out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx 'Exec=pinwerk %f' "$desktop" || fail "the menu entry does not start pinwerk with a file"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry names another icon"
# The window's instance name on X is the entry's id: a dock ties the window to its menu entry.
grep -qx "StartupWMClass=$id" "$desktop" || fail "the menu entry's StartupWMClass is not $id"
grep -qx 'MimeType=text/csv;application/gpx+xml;application/vnd.google-earth.kml+xml;' "$desktop" ||
  fail "the menu entry's file types"
grep -qx 'Comment=Favoriten-Kategorien für ein Navigationsprogramm bearbeiten' "$desktop" || fail "the German comment"

metainfo="$usr/share/metainfo/$id.metainfo.xml"
out="$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1)" || fail "appstreamcli: $out"
! grep -q '^[WE]:' <<<"$out" || fail "appstreamcli: $out"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "AppStream's menu entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "AppStream's release is not $version"
grep -q '<screenshot type="default">' "$metainfo" || fail "AppStream names no screenshot"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "AppStream's license"
mediatypes="$(grep -o '<mediatype>[^<]*</mediatype>' "$metainfo" | sed 's/<[^>]*>//g' | tr '\n' ';')"
grep -qxF "MimeType=$mediatypes" "$desktop" || fail "AppStream's media types differ from the menu entry's file types"

for size in "${sizes[@]}"; do
  actual="$(identify -format '%wx%h' "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png")"
  [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
done

page="$usr/share/man/man1/pinwerk.1.gz"
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "man: $warnings"
text="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)"
for heading in BEZEICHNUNG ÜBERSICHT BESCHREIBUNG OPTIONEN RÜCKGABEWERT; do
  grep -q "^$heading" <<<"$text" || fail "the manual page has no section $heading"
done
grep -q "Pinwerk $version" <<<"$text" || fail "the manual page is not of version $version"

[ "$("$usr/bin/pinwerk" --version)" = "Pinwerk $version" ] || fail "the installed program's version"
echo "installed tree checked in $(printf '%s ' "${expected[@]}" | wc -w) files"
