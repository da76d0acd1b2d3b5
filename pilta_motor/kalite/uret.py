#!/usr/bin/python3
"""Businesses for measuring (not part of the program), built from a fixed seed.
Shapes (--bicim):
  kisa      the reference months: posts on three eight-hour shifts, about one in eight people barred
            from nights, some part-time, some bound to one post, some with a fixed day off or leave
  guvenlik  security sites on 12-hour day and night shifts; most guards signed for long nights,
            many bound to two or three nearby sites
  nobet     hospital units: weekday day shifts and 24-hour on-calls every day, a fifth part-time,
            annual leaves of one to two weeks
  magaza    retail stores with 4-6 hour shifts, a split shift and full days; about 40 % part-timers
            with weekly hours (and some with weekly days), busy lunch and evening peaks
  fabrika   a three-shift factory, Monday to Saturday, weekly rotation (sabah, aksam, gece weeks)
Usage: uret.py SEED KISI CIKTI.json [AY] [--bicim BICIM]"""
import json
import random
import sys

SABLON = {"surum": 1, "duzen": "ozel", "olusturma": "2026-01-01T00:00:00.000",
          "guncelleme": "2026-01-01T00:00:00.000"}


def vardiya(id_, ad, kisa, bas, sure, mola):
    return {"id": id_, "ad": ad, "kisa": kisa, "baslangic": bas, "sure": sure, "mola": mola}


def izin(izinler, ay, p, bas, gun, tur="mazeret"):
    bit = min(31 if ay.endswith("-03") else 28, bas + gun - 1)
    izinler.append({"id": f"z{len(izinler)}", "personel": p["id"], "baslangic": f"{ay}-{bas:02d}",
                    "bitis": f"{ay}-{bit:02d}", "tur": tur})


def kisa(r, kisi, ay):
    vardiyalar = [vardiya("sabah", "Sabah", "S", 480, 480, 30),
                  vardiya("aksam", "Akşam", "A", 960, 480, 30),
                  vardiya("gece", "Gece", "G", 0, 480, 30)]
    # Daily need about 0.95–1.05 of the staff's capacity (six days in seven).
    hedef = kisi * r.uniform(0.88, 0.97)
    noktalar = []
    toplam = 0
    while toplam < hedef:
        i = len(noktalar)
        s, a, g = r.choice([(5, 4, 2), (6, 4, 2), (3, 3, 1), (7, 5, 3), (4, 3, 2), (2, 2, 1)])
        n = {"id": f"n{i}", "ad": f"Nokta {i + 1}", "gunler": [0, 1, 2, 3, 4, 5, 6],
             "ihtiyac": {"sabah": s, "aksam": a, "gece": g}}
        if r.random() < 0.3:
            n["haftaSonu"] = {"sabah": max(1, s // 2), "aksam": max(1, a // 2), "gece": 1}
        if r.random() < 0.2:
            n["tatil"] = "kapali"
        noktalar.append(n)
        toplam += s + a + g
    personel, izinler = [], []
    for i in range(kisi):
        p = {"id": f"p{i}", "ad": f"Kişi {i + 1}"}
        if r.random() < 0.13:
            p["geceCalisamaz"] = True
        if r.random() < 0.08:
            p["bosGunler"] = [r.randrange(7)]
        if r.random() < 0.09:
            p["haftalikSaat"] = r.choice([20, 24, 30])
            if r.random() < 0.5:
                p["haftalikGun"] = r.choice([3, 4])
        if r.random() < 0.05:
            p["noktalar"] = [r.choice(noktalar)["id"]]
        personel.append(p)
        if r.random() < 0.07:
            bas = r.randrange(1, 27)
            izinler.append({"id": f"z{i}", "personel": p["id"], "baslangic": f"{ay}-{bas:02d}",
                            "bitis": f"{ay}-{bas + r.randrange(0, 4):02d}", "tur": "mazeret"})
    return {"tur": "uretim", "vardiyalar": vardiyalar, "noktalar": noktalar, "personel": personel,
            "izinler": izinler}


def bolge_noktalari(r, noktalar):
    """Two or three posts next to each other (a guard's or worker's area)."""
    i = r.randrange(len(noktalar))
    return [noktalar[(i + d) % len(noktalar)]["id"] for d in range(r.choice([1, 2, 2, 3]))]


def guvenlik(r, kisi, ay):
    vardiyalar = [vardiya("gunduz", "Gündüz", "Gü", 480, 720, 60),
                  vardiya("gece", "Gece", "Ge", 1200, 720, 60)]
    # A guard can work about 26 shifts in 30 days; the sites need about 0.8–0.97 of that.
    hedef = kisi * r.uniform(0.78, 0.95)
    noktalar, toplam = [], 0
    while toplam < hedef:
        i = len(noktalar)
        gu, ge = r.choice([(1, 1), (2, 1), (2, 2), (3, 2), (1, 1), (4, 2)])
        n = {"id": f"s{i}", "ad": f"Saha {i + 1}", "gunler": [0, 1, 2, 3, 4, 5, 6],
             "ihtiyac": {"gunduz": gu, "gece": ge}}
        if r.random() < 0.25:
            n["haftaSonu"] = {"gunduz": max(1, gu // 2), "gece": ge}
        noktalar.append(n)
        toplam += gu + ge
    personel, izinler = [], []
    for i in range(kisi):
        p = {"id": f"p{i}", "ad": f"Görevli {i + 1}"}
        if r.random() < 0.85:
            p["geceOnayi"] = True
        else:
            p["geceCalisamaz"] = True
        if r.random() < 0.6:
            p["noktalar"] = bolge_noktalari(r, noktalar)
        if r.random() < 0.06:
            p["bosGunler"] = [r.randrange(7)]
        personel.append(p)
        if r.random() < 0.08:
            izin(izinler, ay, p, r.randrange(1, 26), r.randrange(1, 6))
    return {"tur": "guvenlik", "duzen": "2x12", "vardiyalar": vardiyalar, "noktalar": noktalar,
            "personel": personel, "izinler": izinler}


def nobet(r, kisi, ay):
    vardiyalar = [vardiya("gunduz", "Gündüz", "Gü", 480, 480, 30),
                  vardiya("nobet", "Nöbet", "N", 480, 1440, 120)]
    hedef = kisi * r.uniform(0.55, 0.75)
    noktalar, toplam = [], 0
    while toplam < hedef:
        i = len(noktalar)
        gu, nb = r.choice([(3, 1), (4, 2), (6, 2), (2, 1), (5, 3)])
        n = {"id": f"b{i}", "ad": f"Birim {i + 1}", "gunler": [0, 1, 2, 3, 4, 5, 6],
             "ihtiyac": {"gunduz": gu, "nobet": nb},
             "haftaSonu": {"gunduz": max(0, gu // 3), "nobet": nb}}
        if r.random() < 0.5:
            n["tatil"] = "haftaSonu"
        noktalar.append(n)
        toplam += gu + 1.6 * nb
    personel, izinler = [], []
    for i in range(kisi):
        p = {"id": f"p{i}", "ad": f"Çalışan {i + 1}", "geceOnayi": True}
        if r.random() < 0.2:
            p["haftalikSaat"] = r.choice([16, 24, 30])
            if r.random() < 0.4:
                p["haftalikGun"] = r.choice([2, 3])
        if r.random() < 0.07:
            p["geceCalisamaz"] = True
            p.pop("geceOnayi")
        if r.random() < 0.5:
            p["noktalar"] = bolge_noktalari(r, noktalar)
        personel.append(p)
        if r.random() < 0.15:
            izin(izinler, ay, p, r.randrange(1, 25), r.randrange(5, 15), "yillik")
    return {"tur": "saglik", "vardiyalar": vardiyalar, "noktalar": noktalar, "personel": personel,
            "izinler": izinler}


def magaza(r, kisi, ay):
    vardiyalar = [vardiya("acilis", "Açılış", "Aç", 540, 240, 0),
                  vardiya("ogle", "Öğle", "Ö", 690, 300, 0),
                  vardiya("aksam", "Akşam", "Ak", 1020, 300, 0),
                  vardiya("bolunmus", "Bölünmüş", "B", 660, 600, 180),
                  vardiya("tam", "Tam gün", "T", 600, 540, 60)]
    hedef = kisi * r.uniform(0.8, 1.05)
    noktalar, toplam = [], 0
    while toplam < hedef:
        i = len(noktalar)
        ac, og, ak, bo, ta = r.choice([(1, 2, 2, 1, 2), (1, 3, 3, 1, 1), (2, 4, 3, 2, 3),
                                       (1, 1, 2, 0, 1), (1, 2, 3, 1, 2)])
        n = {"id": f"m{i}", "ad": f"Mağaza {i + 1}", "gunler": [0, 1, 2, 3, 4, 5, 6],
             "ihtiyac": {"acilis": ac, "ogle": og, "aksam": ak, "bolunmus": bo, "tam": ta},
             "haftaSonu": {"acilis": ac, "ogle": og + 1, "aksam": ak + 1, "bolunmus": bo,
                           "tam": ta}}
        if r.random() < 0.3:
            n["tatil"] = "kapali"
        noktalar.append(n)
        toplam += (ac + og + ak + bo + ta) * 1.05
    personel, izinler = [], []
    for i in range(kisi):
        p = {"id": f"p{i}", "ad": f"Satış {i + 1}"}
        if r.random() < 0.4:
            p["haftalikSaat"] = r.choice([12, 16, 20, 24, 30])
            if r.random() < 0.35:
                p["haftalikGun"] = r.choice([3, 4, 5])
        if r.random() < 0.7:
            p["noktalar"] = bolge_noktalari(r, noktalar)
        if r.random() < 0.1:
            p["bosGunler"] = [r.randrange(7)]
        personel.append(p)
        if r.random() < 0.06:
            izin(izinler, ay, p, r.randrange(1, 26), r.randrange(1, 5))
    return {"tur": "magaza", "vardiyalar": vardiyalar, "noktalar": noktalar, "personel": personel,
            "izinler": izinler}


def fabrika(r, kisi, ay):
    vardiyalar = [vardiya("sabah", "Sabah", "S", 480, 480, 30),
                  vardiya("aksam", "Akşam", "A", 960, 480, 30),
                  vardiya("gece", "Gece", "G", 0, 480, 30)]
    hedef = kisi * r.uniform(0.8, 0.98)
    noktalar, toplam = [], 0
    while toplam < hedef:
        i = len(noktalar)
        s, a, g = r.choice([(6, 5, 4), (4, 4, 3), (8, 6, 4), (3, 3, 3), (5, 4, 2)])
        n = {"id": f"h{i}", "ad": f"Hat {i + 1}", "gunler": [0, 1, 2, 3, 4, 5],
             "ihtiyac": {"sabah": s, "aksam": a, "gece": g}}
        if r.random() < 0.5:
            n["haftaSonu"] = {"sabah": max(1, s // 2), "aksam": max(1, a // 2), "gece": 0}
        if r.random() < 0.4:
            n["tatil"] = "kapali"
        noktalar.append(n)
        toplam += (s + a + g) * 6 / 7
    personel, izinler = [], []
    for i in range(kisi):
        p = {"id": f"p{i}", "ad": f"İşçi {i + 1}"}
        if r.random() < 0.1:
            p["geceCalisamaz"] = True
        if r.random() < 0.4:
            p["noktalar"] = bolge_noktalari(r, noktalar)
        if r.random() < 0.05:
            p["haftalikSaat"] = r.choice([24, 30])
        personel.append(p)
        if r.random() < 0.08:
            izin(izinler, ay, p, r.randrange(1, 26), r.randrange(1, 7))
    return {"tur": "uretim", "duzen": "3x8-hafta", "vardiyalar": vardiyalar, "noktalar": noktalar,
            "personel": personel, "izinler": izinler}


BICIMLER = {"kisa": kisa, "guvenlik": guvenlik, "nobet": nobet, "magaza": magaza,
            "fabrika": fabrika}


def main():
    args = list(sys.argv[1:])
    bicim = "kisa"
    if "--bicim" in args:
        i = args.index("--bicim")
        bicim = args[i + 1]
        del args[i:i + 2]
    if len(args) < 3 or bicim not in BICIMLER:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    tohum, kisi, cikti = int(args[0]), int(args[1]), args[2]
    ay = args[3] if len(args) > 3 else "2027-03"
    r = random.Random(tohum if bicim == "kisa" else f"{bicim}-{tohum}")
    isletme = dict(SABLON)
    if bicim == "kisa":
        isletme = json.load(open("/work/shared/kalite/kisa-120.json"))
    isletme.update(BICIMLER[bicim](r, kisi, ay))
    isletme.update({"id": f"uretilen-{bicim}-{tohum}-{kisi}",
                    "ad": f"Üretilen {bicim} {tohum} ({kisi} kişi)"})
    json.dump(isletme, open(cikti, "w"), ensure_ascii=False)


if __name__ == "__main__":
    main()
