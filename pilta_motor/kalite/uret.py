#!/usr/bin/python3
"""Short-staffed businesses for measuring (not part of the program), built from a fixed seed in the
shape of the reference months: posts on three eight-hour shifts, about one in eight people barred
from nights, some part-time, some bound to one post, some with a fixed day off or a short leave.
Usage: uret.py SEED KISI CIKTI.json [AY]"""
import json
import random
import sys


def main():
    tohum, kisi, cikti = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    ay = sys.argv[4] if len(sys.argv) > 4 else "2027-03"
    r = random.Random(tohum)
    vardiyalar = [
        {"id": "sabah", "ad": "Sabah", "kisa": "S", "baslangic": 480, "sure": 480, "mola": 30},
        {"id": "aksam", "ad": "Akşam", "kisa": "A", "baslangic": 960, "sure": 480, "mola": 30},
        {"id": "gece", "ad": "Gece", "kisa": "G", "baslangic": 0, "sure": 480, "mola": 30},
    ]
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
    sablon = json.load(open("/work/shared/kalite/kisa-120.json"))
    sablon.update({"id": f"uretilen-{tohum}-{kisi}", "ad": f"Üretilen {tohum} ({kisi} kişi)",
                   "vardiyalar": vardiyalar, "noktalar": noktalar, "personel": personel,
                   "izinler": izinler})
    json.dump(sablon, open(cikti, "w"), ensure_ascii=False)


if __name__ == "__main__":
    main()
