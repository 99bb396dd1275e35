#!/usr/bin/env bash
# Builds the Debian package from a Release build with tests off, unpacks it
# into a scratch root with dpkg -x and checks what it holds and depends on.
# Usage: check_deb.sh [BUILD_DIR]   (default build-deb beside the sources)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-deb}
jobs=$(nproc 2>/dev/null || echo 2)

# Any warning fails this Release build: some (-Wrestrict) only show with the
# optimiser, so the checked Debug build cannot catch them.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZARVEK_BUILD_TESTS=OFF \
  -DZARVEK_BUILD_BENCH=OFF -DZARVEK_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs" --target zarvek
rm -f "$build"/zarvek_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/zarvek_*.deb)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch"

fail() { echo "FAIL: $*"; exit 1; }
# Every file the game needs, in the place a Debian system looks for it.
expected=(
  usr/games/zarvek
  usr/share/applications/zarvek.desktop
  usr/share/icons/hicolor/scalable/apps/zarvek.svg
  usr/share/metainfo/io.github.zarvek.Zarvek.metainfo.xml
  usr/share/man/man6/zarvek.6.gz
  usr/share/doc/zarvek/copyright
  usr/share/doc/zarvek/changelog.gz
  usr/share/doc/zarvek/LICENSE
  usr/share/doc/zarvek/COPYING.wordlists
  usr/share/games/zarvek/dicts/dict_eng.txt
  usr/share/games/zarvek/dicts/dict_rus.txt
  usr/share/games/zarvek/dicts/leave_eng.txt
  usr/share/games/zarvek/dicts/leave_rus.txt
  usr/share/games/zarvek/help/help_eng.txt
  usr/share/games/zarvek/help/help_rus.txt
)
for f in "${expected[@]}"; do [ -f "$scratch/$f" ] || fail "missing $f"; done
for f in "$root"/data/sounds/*.wav; do
  [ -f "$scratch/usr/share/games/zarvek/sounds/$(basename "$f")" ] || fail "missing sound $(basename "$f")"
done
# Nothing of the player's: no settings, saves or folder for them.
unwanted=$(cd "$scratch" && find . \( -name '*.cfg' -o -name '*.sav' -o -name '*.lock' \
  -o -name saves -o -name '*.tmp' \) -print)
[ -z "$unwanted" ] || fail "player's files in the package: $unwanted"
# The shipped data is the source tree's, byte for byte.
for f in dicts/dict_eng.txt dicts/dict_rus.txt help/help_eng.txt; do
  cmp -s "$root/data/$f" "$scratch/usr/share/games/zarvek/$f" || fail "$f differs from data/$f"
done
[ -x "$scratch/usr/games/zarvek" ] || fail "the program is not executable"

# Hardened as Debian builds its packages: PIE, full RELRO (relro and
# BIND_NOW), the stack protector and fortified calls.
program=$scratch/usr/games/zarvek
header=$(readelf -hW "$program")
dynamic=$(readelf -dW "$program")
segments=$(readelf -lW "$program")
symbols=$(readelf --dyn-syms -W "$program")
grep -q 'Type: *DYN' <<<"$header" || fail "the program is not PIE: $(grep 'Type:' <<<"$header")"
grep -Eq 'FLAGS_1\).*\bPIE\b' <<<"$dynamic" || fail "no PIE flag in the dynamic section"
grep -Eq '\(FLAGS\).*\bBIND_NOW\b' <<<"$dynamic" || fail "no BIND_NOW"
grep -q GNU_RELRO <<<"$segments" || fail "no relro segment"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector (__stack_chk_fail)"
fortified=$(grep -oE '__[a-z0-9_]+_chk\b' <<<"$symbols" | grep -v __stack_chk_fail | sort -u)
[ -n "$fortified" ] || fail "no fortified calls (*_chk)"
echo "Hardening: PIE, BIND_NOW, relro, __stack_chk_fail, $(echo $fortified)"

depends=$(dpkg-deb -f "$deb" Depends)
for want in libqt6widgets6 libqt6multimedia6 libqt6network6 libmosquitto1 qt6-qpa-plugins libqt6svg6 \
  fonts-dejavu-core fonts-dejavu-extra; do
  grep -q "\b$want\b" <<<"$depends" || fail "Depends lacks $want: $depends"
done
for unwanted in libgtest libgmock libbenchmark libqt6test libasan libubsan; do
  ! grep -q "$unwanted" <<<"$depends" || fail "Depends names $unwanted: $depends"
done
# Each package once: a name written by hand and found by the library scan too
# would stand twice.
twice=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | sort | uniq -d)
[ -z "$twice" ] || fail "Depends names twice: $twice ($depends)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
grep -q qt6-translations-l10n <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends lacks Qt's translations"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$scratch/usr/share/applications/zarvek.desktop"
fi
# What software centres show: a screenshot that is in the tree, the project's
# pages and a content rating.
metainfo=$scratch/usr/share/metainfo/io.github.zarvek.Zarvek.metainfo.xml
for want in '<url type="homepage">https://' '<url type="bugtracker">https://' \
  '<screenshot type="default">' '<content_rating type="oars-1.1"'; do
  grep -qF "$want" "$metainfo" || fail "the metainfo lacks $want"
done
shot=$(sed -n 's|.*<image type="source"[^>]*>[^<]*/main/\([^<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$shot" ] && [ -f "$root/$shot" ] || fail "the metainfo's screenshot is not in the tree: ${shot:-none}"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$scratch/usr/share/metainfo/io.github.zarvek.Zarvek.metainfo.xml" \
    >/dev/null || fail "appstreamcli refuses the metainfo"
fi
echo "PASS: $(basename "$deb") holds $(cd "$scratch" && find . -type f | wc -l) files"
echo "Depends: $depends"
