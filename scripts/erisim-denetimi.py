#!/usr/bin/python3
"""Reads the schedule page the way a screen reader does (AT-SPI): starts the program on an empty
data folder, opens the sample business, goes to "Çizelge", distributes the month when needed, and
prints the grid's table (rows, columns, some cells). Run it with scripts/erisim-denetimi, which
provides the X server, the window manager, the session bus and the accessibility registry.
Exits non-zero when no table of people and days with named cells is found."""
import os
import subprocess
import sys
import time

import pyatspi

program = sys.argv[1]
veri = sys.argv[2]
ortam = dict(os.environ, PILTA_VERI_KLASORU=veri, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
             QT_QPA_PLATFORM="xcb")
surec = subprocess.Popen([program], env=ortam)


def uygulama():
    for _ in range(60):
        masa = pyatspi.Registry.getDesktop(0)
        for i in range(masa.childCount):
            a = masa.getChildAtIndex(i)
            if a is not None and a.name and "pilta" in a.name.lower():
                return a
        time.sleep(0.5)
    raise SystemExit("Pilta erişilebilirlik ağacında görünmedi")


def bul(kok, kosul, derinlik=0):
    if kok is None or derinlik > 40:
        return None
    try:
        if kosul(kok):
            return kok
        n = kok.childCount
        # The grid's cells are many: do not walk into a table.
        if kok.getRoleName() == "table":
            return None
    except Exception:
        # Gone while being read (the page rebuilt part of itself).
        return None
    for i in range(n):
        try:
            c = kok.getChildAtIndex(i)
        except Exception:
            continue
        r = bul(c, kosul, derinlik + 1)
        if r is not None:
            return r
    return None


def bekle(kosul, sure=20):
    bitis = time.time() + sure
    while time.time() < bitis:
        r = bul(uygulama(), kosul)
        if r is not None:
            return r
        time.sleep(0.5)
    return None


def tikla(nesne):
    try:
        eylem = nesne.queryAction()
        adlar = [eylem.getName(i).lower() for i in range(eylem.nActions)]
        for i, ad in enumerate(adlar):
            if ad in ("press", "click", "activate", "toggle"):
                eylem.doAction(i)
                return
    except NotImplementedError:
        pass
    # A control without such an action: focus it and press Space, as a keyboard user would.
    try:
        if nesne.queryComponent().grabFocus():
            time.sleep(0.3)
            subprocess.run(["xdotool", "key", "space"], check=False)
            return
    except NotImplementedError:
        pass
    x, y, w, h = nesne.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                   check=False)


try:
    ornek = bekle(lambda a: a.name == "Önce örnek işletmeyle deneyin")
    if ornek is None:
        raise SystemExit("\"Önce örnek işletmeyle deneyin\" bulunamadı")
    tikla(ornek)
    # The sample window: the first card (its name is the texts on it).
    kart = bekle(lambda a: "kişi" in (a.name or "") and a.getRoleName() not in ("label",))
    if kart is None:
        raise SystemExit("örnek kartı bulunamadı")
    tikla(kart)
    cizelge = bekle(lambda a: a.name == "Çizelge" and a.getRoleName() in ("push button", "button"))
    if cizelge is None:
        raise SystemExit("\"Çizelge\" bölümü bulunamadı")
    tikla(cizelge)
    tablo = bekle(lambda a: a.getRoleName() == "table")
    if tablo is None:
        gorulen = []
        bul(uygulama(), lambda a: gorulen.append((a.getRoleName(), a.name)) and False)
        print(gorulen[:120])
        raise SystemExit("çizelge tablosu bulunamadı")
    dagit = bul(uygulama(), lambda a: a.name == "Ayı dağıt")
    t = tablo.queryTable()
    ilk = t.getAccessibleAt(0, 0).name if t.nRows and t.nColumns else ""
    if dagit is not None and ("Henüz dağıtılmadı" in ilk):
        tikla(dagit)
        # The current month asks from which day to start.
        soru = bekle(lambda a: a.name == "Ayın başından" and a.getRoleName() == "push button", 5)
        if soru is not None:
            tikla(soru)
        bitis = time.time() + 120
        while time.time() < bitis:
            tablo = bekle(lambda a: a.getRoleName() == "table")
            try:
                t = tablo.queryTable()
                if t.nRows and "Henüz dağıtılmadı" not in t.getAccessibleAt(0, 0).name:
                    break
            except Exception:
                pass
            time.sleep(1)
    print("Tablo:", tablo.name)
    print("Satır:", t.nRows, "Sütun:", t.nColumns)
    print("İlk satırlar:", [t.getRowDescription(r) for r in range(min(3, t.nRows))])
    print("İlk sütunlar:", [t.getColumnDescription(c) for c in range(min(3, t.nColumns))])
    okunanlar = []
    for r in range(min(3, t.nRows)):
        for c in range(min(4, t.nColumns)):
            okunanlar.append(t.getAccessibleAt(r, c).name)
    for o in okunanlar:
        print("  ", o)
    # One example of each kind of day a reader must tell apart, from anywhere in the month.
    turler = {"izinli": None, "resmî tatil": None, "tatil": None, "uyarı": None, "sorun": None}
    for r in range(t.nRows):
        for c in range(t.nColumns):
            ad = t.getAccessibleAt(r, c).name
            for tur in turler:
                if turler[tur] is None and tur in ad.lower():
                    turler[tur] = ad
    for tur, ad in turler.items():
        print("  [%s]" % tur, ad if ad else "(bu ayda yok)")
    if t.nRows < 2 or t.nColumns < 28 or not all(okunanlar):
        raise SystemExit("tablo eksik okunuyor")
    print("Tamam: kişiler, günler ve vardiyalar okunuyor.")
finally:
    surec.terminate()
    try:
        surec.wait(5)
    except subprocess.TimeoutExpired:
        surec.kill()
