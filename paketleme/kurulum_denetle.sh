#!/usr/bin/env bash
# Installs the build folder given as $1 into a temporary prefix and checks the tree the way a
# desktop reads it: the menu entry, the AppStream metainfo, the MIME type, the icons, the manual
# page and the two programs. Exit 77 (skipped) names the tool that is missing.
set -euo pipefail
yapi="$1"

for arac in desktop-file-validate appstreamcli xmllint update-mime-database; do
  if ! command -v "$arac" > /dev/null; then
    echo "ATLANDI: $arac yok (scripts/install-deps kurar)" >&2
    exit 77
  fi
done

onek="$(mktemp -d)"
trap 'rm -rf "$onek"' EXIT
cmake --install "$yapi" --prefix "$onek/usr" > "$onek/kurulum.log"

hata=0
ol() { echo "HATA: $*" >&2; hata=1; }
var() { [ -s "$onek/usr/$1" ] || ol "kurulmadı: $1"; }

kimlik=com.dorvane.Pilta
var bin/pilta
var bin/pilta-cli
var share/applications/$kimlik.desktop
var share/metainfo/$kimlik.metainfo.xml
var share/mime/packages/$kimlik.xml
var share/man/man1/pilta-cli.1.gz
var share/man/man1/pilta.1.gz
var share/doc/pilta/copyright
var share/doc/pilta/changelog.gz
var share/lintian/overrides/pilta
var share/icons/hicolor/scalable/apps/$kimlik.svg
for boyut in 16 24 32 48 64 128 256 512; do
  png="share/icons/hicolor/${boyut}x${boyut}/apps/$kimlik.png"
  var "$png"
  # A PNG of the size its folder names: width and height stand in the IHDR chunk.
  if [ -s "$onek/usr/$png" ]; then
    olcu="$(od -An -tu1 -j16 -N8 "$onek/usr/$png" | awk '{print $3*256+$4 "x" $7*256+$8}')"
    [ "$olcu" = "${boyut}x${boyut}" ] || ol "$png ölçüsü $olcu"
  fi
done

desktop-file-validate "$onek/usr/share/applications/$kimlik.desktop" || ol "desktop-file-validate"
grep -qx 'Exec=pilta %f' "$onek/usr/share/applications/$kimlik.desktop" || ol "Exec satırı"
grep -qx 'MimeType=application/x-pilta;' "$onek/usr/share/applications/$kimlik.desktop" || ol "MimeType satırı"

appstreamcli validate --no-net --pedantic "$onek/usr/share/metainfo/$kimlik.metainfo.xml" ||
  ol "appstreamcli validate"
surum="$("$onek/usr/bin/pilta-cli" --surum | awk '{print $2}')"
grep -q "<release version=\"$surum\"" "$onek/usr/share/metainfo/$kimlik.metainfo.xml" ||
  ol "metainfo sürümü pilta-cli'ninkiyle ($surum) aynı değil"

xmllint --noout "$onek/usr/share/mime/packages/$kimlik.xml" || ol "xmllint"
if [ -f /usr/share/mime/packages/freedesktop.org.xml ]; then
  # Against the schema shipped with shared-mime-info, when it is there.
  sema="$(ls /usr/share/xml/shared-mime-info/*.rng 2> /dev/null | head -n1 || true)"
  if [ -n "$sema" ]; then
    xmllint --noout --relaxng "$sema" "$onek/usr/share/mime/packages/$kimlik.xml" || ol "xmllint --relaxng"
  fi
fi
# The type database built from the installed file knows the extension and the file's start.
update-mime-database "$onek/usr/share/mime" > /dev/null 2>&1 || ol "update-mime-database"
grep -q 'application/x-pilta' "$onek/usr/share/mime/globs2" || ol "globs2: *.pilta yok"
grep -q '\*\.pilta' "$onek/usr/share/mime/globs2" || ol "globs2: *.pilta yok"
grep -qa 'application/x-pilta' "$onek/usr/share/mime/magic" || ol "magic: application/x-pilta yok"

zcat "$onek/usr/share/man/man1/pilta-cli.1.gz" | grep -q '^\.TH PILTA\\-CLI 1' || ol "kılavuz başlığı"
if command -v man > /dev/null; then
  metin="$(MANWIDTH=100 LC_ALL=C.UTF-8 man -l "$onek/usr/share/man/man1/pilta-cli.1.gz" 2> /dev/null || true)"
  for komut in $("$onek/usr/bin/pilta-cli" --help | awk '/^Komutlar:/{k=1;next} /^$/{k=0} k && /^  [a-z]/{print $1}'); do
    grep -q "$komut" <<< "$metin" || ol "kılavuzda $komut yok"
  done
fi

# The manual page of pilta renders without a warning and names what it must.
if command -v man > /dev/null; then
  uyari="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$onek/usr/share/man/man1/pilta.1.gz" 2>&1 > /dev/null || true)"
  [ -z "$uyari" ] || ol "pilta.1: $uyari"
  metin="$(MANWIDTH=100 LC_ALL=C.UTF-8 man -l "$onek/usr/share/man/man1/pilta.1.gz" 2> /dev/null || true)"
  for sozcuk in PILTA_VERI_KLASORU pilta.kilit "Dorvane Information Technology/Pilta"; do
    grep -q "$sozcuk" <<< "$metin" || ol "pilta.1: $sozcuk yok"
  done
fi
# The changelog's entry is the program's version, and the copyright file is machine-readable.
surumSatiri="$(zcat "$onek/usr/share/doc/pilta/changelog.gz" | head -n1)"
[ "$surumSatiri" = "pilta ($surum) unstable; urgency=medium" ] || ol "changelog: $surumSatiri"
head -n1 "$onek/usr/share/doc/pilta/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  ol "copyright: DEP-5 biçiminde değil"
# No compiler notes left in the installed programs (Debian strips .comment).
if command -v readelf > /dev/null; then
  for ikili in pilta pilta-cli; do
    bolumler="$(readelf -S "$onek/usr/bin/$ikili")"
    if grep -q ' \.comment' <<< "$bolumler"; then ol "$ikili: .comment bölümü var"; fi
  done
fi

if [ "$hata" -ne 0 ]; then
  exit 1
fi
echo "kurulum denetimi: tamam ($onek)"
