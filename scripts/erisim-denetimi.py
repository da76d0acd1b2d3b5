#!/usr/bin/python3
"""Reads the program the way a screen reader does (AT-SPI): starts it on an empty data folder,
opens the sample business and then
- visits every page from the side menu (pressed by the keyboard: the focus must stay on the
  menu row) and every window a page opens from its buttons, and counts the buttons, radio
  buttons, check boxes and menu items without a name (there must be none);
- reads the schedule grid's table (rows, columns, cells; the month totals' columns);
- opens a cell's menu with the keyboard and reads it item by item, as the focus moves;
- records a replacement through "Yerine kim?" (its candidates read with their details) and checks
  that the notice it leaves is announced (the AT-SPI event log).
Run it with scripts/erisim-denetimi, which provides the X server, the window manager, the session
bus and the accessibility registry. Exits non-zero when any check fails."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program = sys.argv[1]
veri = sys.argv[2]
ortam = dict(os.environ, PILTA_VERI_KLASORU=veri, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
             QT_QPA_PLATFORM="xcb")
surec = subprocess.Popen([program], env=ortam)

hatalar = []
olaylar = []  # (time, type, role, name, description, detail1)


def olay(e):
    try:
        kaynak = e.source
        olaylar.append((time.time(), e.type, kaynak.getRoleName(), kaynak.name or "",
                        kaynak.description or "", e.detail1))
    except Exception:
        olaylar.append((time.time(), e.type, "?", "?", "", e.detail1))


pyatspi.Registry.registerEventListener(olay, "object:state-changed:focused",
                                       "object:state-changed:showing",
                                       "object:property-change:accessible-name",
                                       "object:announcement", "window:create")


def pompa(sure=0.3):
    """Lets the registry deliver its events for `sure` seconds."""
    ctx = GLib.MainContext.default()
    bitis = time.time() + sure
    while time.time() < bitis:
        while ctx.pending():
            ctx.iteration(False)
        time.sleep(0.03)


def uygulama():
    for _ in range(60):
        masa = pyatspi.Registry.getDesktop(0)
        for i in range(masa.childCount):
            a = masa.getChildAtIndex(i)
            if a is not None and a.name and "pilta" in a.name.lower():
                return a
        time.sleep(0.5)
    raise SystemExit("Pilta erişilebilirlik ağacında görünmedi")


def cocuklar(a):
    try:
        n = a.childCount
    except Exception:
        return []
    sonuc = []
    for i in range(n):
        try:
            c = a.getChildAtIndex(i)
        except Exception:
            continue
        if c is not None:
            sonuc.append(c)
    return sonuc


def bul(kok, kosul, derinlik=0):
    if kok is None or derinlik > 40:
        return None
    try:
        if kosul(kok):
            return kok
        # The grid's cells are many: do not walk into a table.
        if kok.getRoleName() == "table":
            return None
    except Exception:
        # Gone while being read (the page rebuilt part of itself).
        return None
    for c in cocuklar(kok):
        r = bul(c, kosul, derinlik + 1)
        if r is not None:
            return r
    return None


def hepsi(kok, kosul, derinlik=0, sonuc=None):
    if sonuc is None:
        sonuc = []
    if kok is None or derinlik > 40:
        return sonuc
    try:
        if kosul(kok):
            sonuc.append(kok)
        if kok.getRoleName() == "table":
            return sonuc
    except Exception:
        return sonuc
    for c in cocuklar(kok):
        hepsi(c, kosul, derinlik + 1, sonuc)
    return sonuc


def bekle(kosul, sure=20, kok=None):
    bitis = time.time() + sure
    while time.time() < bitis:
        r = bul(kok if kok is not None else uygulama(), kosul)
        if r is not None:
            return r
        pompa(0.4)
    return None


def gorunuyor(a):
    try:
        return a.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def eylemle(nesne, adlar=("press", "click", "activate", "toggle")):
    try:
        eylem = nesne.queryAction()
        for i in range(eylem.nActions):
            if eylem.getName(i).lower() in adlar:
                eylem.doAction(i)
                return True
    except NotImplementedError:
        pass
    except GLib.GError:
        # The action opened a window that runs its own loop: the reply comes when it closes.
        return True
    return False


def tus(*tuslar):
    subprocess.run(["xdotool", "key", *tuslar], check=False)
    pompa(0.4)


def odakla(nesne):
    try:
        return nesne.queryComponent().grabFocus()
    except Exception:
        return False


def tikla(nesne):
    if eylemle(nesne):
        return
    # A control without such an action: focus it and press Space, as a keyboard user would.
    if odakla(nesne):
        time.sleep(0.3)
        tus("space")
        return
    x, y, w, h = nesne.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"],
                   check=False)


def odaktaki(sonra):
    """The last object that took the focus after time `sonra`."""
    for o in reversed(olaylar):
        if o[0] >= sonra and o[1] == "object:state-changed:focused" and o[5] == 1:
            return o
    return None


DENETIM_ROLLERI = {"push button", "toggle button", "radio button", "check box", "menu item",
                   "check menu item", "radio menu item", "page tab", "combo box"}


def adsizlari_say(yer):
    """Counts the visible controls without a name in every window of the program."""
    adsiz = []
    toplam = 0
    for pencere in cocuklar(uygulama()):
        for a in hepsi(pencere, lambda x: x.getRoleName() in DENETIM_ROLLERI and gorunuyor(x)):
            toplam += 1
            try:
                if not (a.name or "").strip():
                    yol = []
                    u = a.parent
                    while u is not None and len(yol) < 4:
                        yol.append("%s:%s" % (u.getRoleName(), u.name or ""))
                        u = u.parent
                    adsiz.append("%s <- %s" % (a.getRoleName(), " <- ".join(yol)))
            except Exception:
                pass
    print("  %-28s %3d denetim, %d adsız" % (yer, toplam, len(adsiz)))
    for a in adsiz:
        print("      adsız:", a)
    if adsiz:
        hatalar.append("%s: %d adsız denetim" % (yer, len(adsiz)))
    return toplam


def pencere_ac_denetle(dugme_adi, yer):
    """Presses the named button, checks the window it opens, closes it with Escape."""
    d = bul(uygulama(), lambda a: (a.name or "").startswith(dugme_adi) and a.getRoleName() == "push button"
            and gorunuyor(a))
    if d is None:
        print("  (%s: \"%s\" yok)" % (yer, dugme_adi))
        return
    oncesi = len(cocuklar(uygulama()))
    # By the keyboard (Enter on the focused button): a window runs its own loop, and pressing it
    # through the reader's action would wait for the window to close.
    odakla(d)
    pompa(0.3)
    tus("Return")
    pompa(1.5)
    pencere = None
    for p in cocuklar(uygulama()):
        if p.getRoleName() == "dialog" and gorunuyor(p):
            pencere = p
    if pencere is None and len(cocuklar(uygulama())) == oncesi:
        print("  (%s: \"%s\" pencere açmadı)" % (yer, dugme_adi))
        return
    adsizlari_say("%s > %s" % (yer, (pencere.name if pencere else dugme_adi)))
    tus("Escape")
    pompa(0.8)


SAYFALAR = ["Başlangıç", "Çizelge", "Personel", "Vardiyalar", "Noktalar", "İzinler", "Kurallar",
            "Çıktılar"]
# The windows each page opens from a button (those that exist on the sample are checked).
PENCERELER = {
    "Başlangıç": [],
    "Çizelge": ["Sürümler"],
    "Personel": ["Kişi ekle", "Listeden ekle", "Toplu değiştir"],
    "Vardiyalar": ["Vardiya ekle"],
    "Noktalar": [],
    "İzinler": ["İzin ekle"],
    "Kurallar": [],
    "Çıktılar": [],
}

try:
    pompa(1)
    ornek = bekle(lambda a: a.name == "Önce örnek işletmeyle deneyin")
    if ornek is None:
        raise SystemExit("\"Önce örnek işletmeyle deneyin\" bulunamadı")
    adsizlari_say("ilk pencere")
    tikla(ornek)
    # The sample window: the first card (its name is the texts on it), pressed as a button.
    kart = bekle(lambda a: "kişi" in (a.name or "") and a.getRoleName() == "push button")
    if kart is None:
        raise SystemExit("örnek kartı bir düğme olarak bulunamadı")
    adsizlari_say("Örnek işletme penceresi")
    tikla(kart)
    if bekle(lambda a: a.name == "Çizelge" and a.getRoleName() == "push button") is None:
        raise SystemExit("\"Çizelge\" bölümü bulunamadı")
    secici = bul(uygulama(), lambda a: (a.name or "").startswith("İşletme: "))
    print("İşletme seçici:", secici.getRoleName() if secici else None, "—",
          secici.name if secici else "")
    if secici is None or secici.getRoleName() != "push button":
        hatalar.append("işletme seçici bir düğme değil")

    print("Sayfalar (yan menüden klavyeyle):")
    for sayfa in SAYFALAR:
        satir = bekle(lambda a: a.name == sayfa and a.getRoleName() == "push button", 5)
        if satir is None:
            hatalar.append("\"%s\" menü satırı yok" % sayfa)
            continue
        odakla(satir)
        pompa(0.4)
        once = time.time()
        tus("Return")
        pompa(1.5)
        satir = bekle(lambda a: a.name == sayfa and a.getRoleName() == "push button", 5)
        od = odaktaki(once - 0.5)
        aciklama = satir.description if satir is not None else ""
        odakta_mi = False
        try:
            odakta_mi = satir is not None and satir.getState().contains(pyatspi.STATE_FOCUSED)
        except Exception:
            pass
        print("  %s: odak %s, satır \"%s\"%s" % (
            sayfa, "menüde" if odakta_mi else ("→ %s \"%s\"" % (od[2], od[3]) if od else "?"),
            sayfa, (" (" + aciklama + ")") if aciklama else ""))
        if not odakta_mi:
            hatalar.append("%s seçilince odak menüden çıktı" % sayfa)
        if aciklama != "Açık olan sayfa":
            hatalar.append("%s: menü açık sayfayı söylemiyor" % sayfa)
        adsizlari_say(sayfa)
        for dugme_adi in PENCERELER.get(sayfa, []):
            pencere_ac_denetle(dugme_adi, sayfa)

    # The grid.
    cizelge = bekle(lambda a: a.name == "Çizelge" and a.getRoleName() == "push button")
    tikla(cizelge)
    tablo = bekle(lambda a: a.getRoleName() == "table")
    if tablo is None:
        raise SystemExit("çizelge tablosu bulunamadı")
    dagit = bul(uygulama(), lambda a: a.name == "Ayı dağıt")
    t = tablo.queryTable()
    ilk = t.getAccessibleAt(0, 0).name if t.nRows and t.nColumns else ""
    if dagit is not None and ("Henüz dağıtılmadı" in ilk):
        tikla(dagit)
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
            pompa(1)
    print("Tablo:", tablo.name)
    print("Satır:", t.nRows, "Sütun:", t.nColumns)
    print("İlk satırlar:", [t.getRowDescription(r) for r in range(min(3, t.nRows))])
    print("İlk sütunlar:", [t.getColumnDescription(c) for c in range(min(3, t.nColumns))])
    print("Son sütunlar:", [t.getColumnDescription(c) for c in range(max(0, t.nColumns - 4),
                                                                       t.nColumns)])
    okunanlar = []
    for r in range(min(3, t.nRows)):
        for c in range(min(4, t.nColumns)):
            okunanlar.append(t.getAccessibleAt(r, c).name)
    for o in okunanlar:
        print("  ", o)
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
        hatalar.append("tablo eksik okunuyor")

    # The cell menu, by the keyboard, item by item. A working cell of the first person.
    hedef = None
    # A day after today, so that "Gelmedi" is offered.
    bugun = time.localtime().tm_mday
    for c in range(min(bugun + 1, t.nColumns - 1), t.nColumns):
        h = t.getAccessibleAt(0, c)
        if "08.00" in (h.name or "") or "16.00" in (h.name or ""):
            hedef = (0, c)
            break
    if hedef is None:
        hedef = (0, 0)
    hucre = t.getAccessibleAt(*hedef)

    def hucreye_git():
        # By the keyboard, as a user without a mouse: the first cell, then right to the day.
        odakla(tablo)
        pompa(0.3)
        tus("ctrl+Home")
        for _ in range(hedef[1]):
            subprocess.run(["xdotool", "key", "Right"], check=False)
        pompa(0.5)

    hucreye_git()
    print("Hücre:", hucre.name)
    once = time.time()
    tus("Return")
    pompa(1.2)
    od = odaktaki(once)
    print("Hücre menüsü (odak duyuruldu):", ("%s \"%s\"" % (od[2], od[3])) if od else "yok")
    maddeler = []
    # Down through the menu: each focus is what a reader says.
    onceki = None
    for i in range(14):
        once = time.time()
        tus("Down")
        pompa(0.3)
        od = odaktaki(once)
        if od is None:
            continue
        if od[2] != "menu item":
            continue  # the search field at the top
        if maddeler and (od[2], od[3]) == maddeler[0][:2]:
            break  # round the end, as a menu goes
        maddeler.append((od[2], od[3], od[4]))
    print("Hücre menüsünün maddeleri:")
    for rol, ad, aciklama in maddeler:
        print("   %-10s %s%s" % (rol, ad, (" — " + aciklama) if aciklama else ""))
    if not maddeler or any(rol != "menu item" or not ad for rol, ad, _ in maddeler):
        hatalar.append("hücre menüsü madde madde okunmuyor")
    tus("Escape")
    pompa(0.5)

    # "Yerine kim?": from the cell menu's "Gelmedi" item, by the keyboard.
    hucreye_git()
    tus("Return")
    pompa(1)
    gelmedi = None
    for i in range(20):
        once = time.time()
        tus("Down")
        od = odaktaki(once)
        if od and od[3].startswith("Gelmedi"):
            gelmedi = od
            break
    if gelmedi is None:
        hatalar.append("\"Gelmedi, yerine birini bul…\" menüde yok")
    else:
        tus("Return")
        pencere = bekle(lambda a: a.getRoleName() == "dialog" and a.name == "Yerine kim?", 5)
        if pencere is None:
            hatalar.append("\"Yerine kim?\" açılmadı")
        else:
            adsizlari_say("Yerine kim?")
            print("Yerine kim? adayları:")
            for r in hepsi(pencere, lambda a: a.getRoleName() == "radio button"):
                print("   %s — %s" % (r.name, r.description))
            rapor = bul(pencere, lambda a: a.name == "Rapor" and a.getRoleName() != "label")
            if rapor is not None:
                odakla(rapor)
                pompa(0.3)
                tus("Return")  # the reason chip, pressed by Enter
            else:
                hatalar.append("\"Rapor\" seçilemedi")
            kaydet = bul(pencere, lambda a: a.name == "Kaydet" and a.getRoleName() == "push button")
            once = time.time()
            if kaydet is not None and not kaydet.getState().contains(pyatspi.STATE_ENABLED):
                hatalar.append("\"Kaydet\" neden seçilince açılmadı")
            if kaydet is not None:
                odakla(kaydet)
                pompa(0.3)
                tus("Return")  # Enter presses the focused button
            pompa(2)
            duyurulan = [o for o in olaylar if o[0] >= once and o[2] in ("notification", "alert")]
            print("Duyurulan bildirimler (AT-SPI olayları):")
            for o in duyurulan:
                print("   %s %s \"%s\" %s" % (o[1], o[2], o[3], o[4]))
            if not duyurulan:
                for o in [o for o in olaylar if o[0] >= once][-20:]:
                    print("   (olay) %s %s \"%s\"" % (o[1], o[2], o[3]))
                hatalar.append("bildirim duyurulmadı")

    print()
    if hatalar:
        for h in hatalar:
            print("HATA:", h)
        raise SystemExit(1)
    print("Tamam: sayfalar ve pencerelerde adsız denetim yok; tablo, hücre menüsü ve bildirim "
          "okunuyor.")
finally:
    surec.terminate()
    try:
        surec.wait(5)
    except subprocess.TimeoutExpired:
        surec.kill()
