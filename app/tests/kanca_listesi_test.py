#!/usr/bin/env python3
"""The program's replaceable services (the std::functions and the server address tests swap) live
in one struct per layer (VeriHizmetleri, CiktiHizmetleri, ...), all members of `Hizmetler`, which
tests copy and put back whole (KancaYedegi). This check keeps it so: no replaceable global is left
outside those structs, and every per-layer struct is in `Hizmetler`, copied by `simdiki()` and
put back by `kur()`. A service added elsewhere would leak one test's answer into the next."""
import pathlib
import re
import sys

kok = pathlib.Path(sys.argv[1])
# A global of the program's own in a header: a std::function, a named function type or a QString;
# constants and functions are not services.
bildirim = re.compile(r"^(?:inline|extern)\s+(std::function<|[A-Z][A-Za-z0-9_]*\s)", re.M)
# A function variable defined at namespace level in a source file (what an `extern` leads to).
tanim = re.compile(r"^(std::function<)", re.M)
ad = re.compile(r"\s*([A-Za-z_][A-Za-z0-9_]*)\s*(?:=|;|\{)")


def globaller(metin, desen):
    """Names of the replaceable globals declared (or defined) in a file."""
    for m in desen.finditer(metin):
        i = m.end()
        if m.group(1).startswith("std::function"):
            derinlik = 1
            while derinlik and i < len(metin):
                derinlik += {"<": 1, ">": -1}.get(metin[i], 0)
                i += 1
        a = ad.match(metin, i)
        if a:
            yield a.group(1)


def govde(metin, bas):
    """The text between the braces that follow `bas`."""
    i = metin.index("{", metin.index(bas))
    derinlik, j = 1, i + 1
    while derinlik:
        derinlik += {"{": 1, "}": -1}.get(metin[j], 0)
        j += 1
    return metin[i + 1:j - 1]


hatalar = []
yapilar = {}  # per-layer struct -> (header, getter)
for dosya in sorted((kok / "app").rglob("*")):
    if "tests" in dosya.parts or dosya.suffix not in (".h", ".cpp"):
        continue
    metin = dosya.read_text(encoding="utf-8")
    yer = dosya.relative_to(kok)
    for g in globaller(metin, bildirim if dosya.suffix == ".h" else tanim):
        hatalar.append(f"{yer}: global service {g} belongs in its layer's ...Hizmetleri struct")
    for y in re.findall(r"^struct\s+([A-Z][A-Za-z0-9_]*Hizmetleri)\s*\{", metin, re.M):
        getir = re.search(r"^inline\s+" + y + r"&\s+([a-z][A-Za-z0-9_]*)\(\)", metin, re.M)
        if not getir:
            hatalar.append(f"{yer}: {y} has no `inline {y}& ...()` getter")
            continue
        yapilar[y] = (yer, getir.group(1))

toplu = (kok / "app/ekranlar/hizmetler.h").read_text(encoding="utf-8")
hizmetler = govde(toplu, "struct Hizmetler")
simdiki = govde(hizmetler, "simdiki()")
kur = govde(hizmetler, "kur()")
if not yapilar:
    hatalar.append("no per-layer ...Hizmetleri struct found")
for y, (yer, getir) in sorted(yapilar.items()):
    if not re.search(r"^\s*" + y + r"\s+[a-z]\w*;", hizmetler, re.M):
        hatalar.append(f"{yer}: {y} is not a member of Hizmetler (app/ekranlar/hizmetler.h)")
    if getir + "()" not in simdiki:
        hatalar.append(f"{yer}: Hizmetler::simdiki() does not copy {getir}()")
    if not re.search(re.escape(getir) + r"\(\)\s*=", kur):
        hatalar.append(f"{yer}: Hizmetler::kur() does not put back {getir}()")
if hatalar:
    print("\n".join(hatalar))
    sys.exit(1)
print(f"every replaceable service is in one of {len(yapilar)} structs of Hizmetler")
