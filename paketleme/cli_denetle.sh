#!/usr/bin/env bash
# pilta-cli as a shell citizen: the version from the one source, --help listing every command with
# the exit codes, and the codes themselves (0 done, 1 problems found by a check, 2 bad input;
# 3, an output not written, is in the table test of tools/testler).
set -uo pipefail
cli="$1"
beklenen_surum="$2"
gecici="$(mktemp -d)"
trap 'rm -rf "$gecici"' EXIT
# "dagit" keeps the month's former state as a version in the data folder: a temporary one here.
export PILTA_VERI_KLASORU="$gecici/veri"
hata=0
ol() { echo "HATA: $*" >&2; hata=1; }
kod() { "$@" > "$gecici/cikti" 2> "$gecici/hata"; echo $?; }

[ "$("$cli" --surum)" = "pilta-cli $beklenen_surum" ] || ol "--surum: $("$cli" --surum)"
[ "$(kod "$cli" --surum)" = 0 ] || ol "--surum çıkış kodu"
[ "$(kod "$cli" --help)" = 0 ] || ol "--help çıkış kodu"
yardim="$("$cli" --help)"
for satir in "Çıkış kodları:" "  0  " "  1  " "  2  "; do
  grep -qF -- "$satir" <<< "$yardim" || ol "--help içinde yok: '$satir'"
done
# Every command the program knows is listed: each one answers its own usage error with code 2,
# and each name in the list is a real command (not "Bilinmeyen komut").
komutlar="$(awk '/^Komutlar:/{k=1;next} /^$/{k=0} k && /^  [a-z]/{print $1}' <<< "$yardim")"
[ -n "$komutlar" ] || ol "--help komut listelemiyor"
for k in $komutlar; do
  c="$(kod "$cli" "$k" --bilinmeyen-secenek-x)"
  grep -q "Bilinmeyen komut" "$gecici/hata" && ol "$k listede ama komut değil"
  [ "$c" = 2 ] || ol "$k hatalı girdide $c ile çıktı"
done
[ "$(kod "$cli")" = 2 ] || ol "argümansız çıkış kodu"
[ "$(kod "$cli" yokboylebirkomut)" = 2 ] || ol "bilinmeyen komut çıkış kodu"
grep -q "Bilinmeyen komut: yokboylebirkomut" "$gecici/hata" || ol "bilinmeyen komut iletisi"

# A check that finds problems answers 1; bad input 2.
"$cli" ornek fabrika --bugun 2026-03-14 > "$gecici/fabrika.json" || ol "ornek"
[ "$(kod "$cli" denetle "$gecici/fabrika.json" 2026-13)" = 2 ] || ol "denetle geçersiz ay"
[ "$(kod "$cli" denetle "$gecici/yok.json" 2026-03)" = 2 ] || ol "denetle olmayan dosya"
# A distributed month is clean (0); the same month with one day emptied lacks people (1).
[ "$(kod "$cli" dagit "$gecici/fabrika.json" 2026-03 -o "$gecici/dagitik.json")" = 0 ] || ol "dagit"
c="$(kod "$cli" denetle "$gecici/dagitik.json" 2026-03)"
grep -q '"ciddi": true' "$gecici/cikti" && ol "dağıtılmış ayda ciddi uyarı var (sınama zayıf)"
[ "$c" = 0 ] || ol "temiz ay $c ile çıktı"
/usr/bin/python3 - "$gecici/dagitik.json" "$gecici/bos_gun.json" << 'PY'
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
ay = d["cizelgeler"]["2026-03"]
ay["atamalar"] = [a for a in ay["atamalar"] if a["g"] != "2026-03-10"]
json.dump(d, open(sys.argv[2], "w", encoding="utf-8"), ensure_ascii=False)
PY
c="$(kod "$cli" denetle "$gecici/bos_gun.json" 2026-03)"
grep -q '"ciddi": true' "$gecici/cikti" || ol "boş gün ciddi uyarı vermedi (sınama zayıf)"
[ "$c" = 1 ] || ol "ciddi uyarıyla $c ile çıktı"

[ "$hata" -eq 0 ] && echo "pilta-cli denetimi: tamam"
exit "$hata"
