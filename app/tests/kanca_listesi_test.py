#!/usr/bin/env python3
"""Every replaceable service of the program (a global std::function or server address that tests
swap) is listed in tests/kancalar.h, so that KancaYedegi puts it back after each test: a service
added later and forgotten there would leak one test's answer into the next."""
import pathlib
import re
import sys

kok = pathlib.Path(sys.argv[1])
# A global of the program's own: a std::function, a named function type or a QString (the update
# server's address); constants and functions are not services.
bildirim = re.compile(r"^(?:inline|extern)\s+(std::function<|[A-Z][A-Za-z0-9_]*\s)", re.M)
ad = re.compile(r"\s*([A-Za-z_][A-Za-z0-9_]*)\s*(?:=|;|\{)")


def hizmetler(metin):
    """Names of the replaceable globals declared in a header."""
    for m in bildirim.finditer(metin):
        i = m.end()
        if m.group(1).startswith("std::function"):
            derinlik = 1
            while derinlik and i < len(metin):
                derinlik += {"<": 1, ">": -1}.get(metin[i], 0)
                i += 1
        a = ad.match(metin, i)
        if a:
            yield a.group(1)


liste = (kok / "app/tests/kancalar.h").read_text(encoding="utf-8")
liste = liste[liste.index("inline auto kancalar()"):]
liste = liste[:liste.index("}")]
listede = set(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", liste))
eksik = []
for baslik in sorted((kok / "app").rglob("*.h")):
    if "tests" in baslik.parts:
        continue
    for h in hizmetler(baslik.read_text(encoding="utf-8")):
        if h not in listede:
            eksik.append(f"{baslik.relative_to(kok)}: {h}")
if eksik:
    print("Not in kancalar() of app/tests/kancalar.h:\n  " + "\n  ".join(eksik))
    sys.exit(1)
print("every replaceable service is in kancalar()")
