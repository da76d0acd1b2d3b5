#!/usr/bin/python3
"""The table of reference months (not part of the program): reads `olcum olc` lines of the engine as
it is now and as it was (ONCE.jsonl, BUGUN.jsonl) and the exact solver's answers (cbc-*.json from
tam_model.py) and writes referans.json's rows and the markdown table.
Usage: tablo.py SIMDI.jsonl BUGUN.jsonl CBC_KLASORU referans.json tablo.md"""
import json
import os
import sys

# Proven least open places of the earlier reference months (exact solver runs of before).
ONCEKI = {"kisa-101": (53, "kanıtlı"), "kisa-102": (108, "kanıtlı"), "kisa-103": (82, "kanıtlı"),
          "kisa-105": (147, "kanıtlı"), "kisa-106": (0, "kanıtlı"), "kisa-120": (271, "174.0"),
          "kisa-300": (497, "3384.8")}
# Months the engine test runs (a second or less each).
TESTTE = {"guvenlik-40", "nobet-40", "magaza-60", "fabrika-50", "guvenlik-120", "fabrika-150"}


def oku(yol):
    return {os.path.basename(json.loads(s)["dosya"])[:-5]: json.loads(s)
            for s in open(yol) if s.strip()}


def main():
    simdi, bugun = oku(sys.argv[1]), oku(sys.argv[2])
    cbc_klasoru, referans, tablo = sys.argv[3], sys.argv[4], sys.argv[5]
    satirlar, aylar = [], []
    for ad, d in simdi.items():
        b = bugun.get(ad, {})
        yol = os.path.join(cbc_klasoru, f"cbc-{ad}.json")
        kanitli = False
        if ad in ONCEKI:
            en_iyi, sn = ONCEKI[ad]
            cbc_sinir = en_iyi
            kanitli = True
        elif os.path.exists(yol):
            c = json.load(open(yol))
            en_iyi = c.get("en_iyi")
            kanitli = c.get("durum", "").startswith("Optimal")
            cbc_sinir = en_iyi if kanitli else c.get("lp_siniri")
            sn = f"{c['saniye']:.1f}"
        else:
            en_iyi = cbc_sinir = None
            sn = "–"
        # Against the best known lower bound (the solver's or the engine's own).
        sinir = max(x for x in (cbc_sinir, d["siki"], d["sinir"]) if x is not None)
        fark = 100.0 * (d["sonra"] - min(en_iyi if en_iyi is not None else 10 ** 9,
                                         d["sonra"])) / d["yer"]
        fark_sinir = 100.0 * (d["sonra"] - sinir) / d["yer"]
        do, ds = d.get("denk_once", {}), d.get("denk_sonra", {})

        def yay(x):
            return f"{x.get('saat', 0):g}/{x.get('gece', 0)}/{x.get('haftaSonu', 0)}" if x else "–"
        cbc = f"{en_iyi}" + ("" if kanitli else f" (sınır {cbc_sinir})")
        satirlar.append(
            f"| {ad} | {d['yer']} | {d['once']} | {b.get('sonra', '–')} | **{d['sonra']}** | "
            f"{d['sinir']}/{d['siki']} | {cbc} | {sn} | {d['cpu_iyi']:.2f} | {fark:.2f} | "
            f"{fark_sinir:.2f} | {yay(do)} → {yay(ds)} |")
        ay = "2026-03" if ad in ("kisa-101", "kisa-102", "kisa-103", "kisa-105",
                                 "kisa-106") else "2027-03"
        if ad.startswith("kisa"):
            continue
        satir = {"dosya": f"aylar/{ad}.json", "ay": ay, "yer": d["yer"]}
        if kanitli:
            satir["en_az"] = en_iyi
        else:
            satir.update({"en_iyi": en_iyi, "sinir": cbc_sinir})
        satir["cbc_saniye"] = float(sn) if sn != "–" else None
        if ad in TESTTE and kanitli:
            satir["testte"] = True
        aylar.append(satir)
    json.dump({"aciklama": "Reference months of the four workplace shapes (uret.py --bicim, seed "
               "and size in the name) with the exact solver's answer (tam_model.py, CBC, one "
               "thread): en_az where it proved the optimum, else its best month (en_iyi) and "
               "bound (sinir). testte: the engine test runs the month.", "aylar": aylar},
              open(referans, "w"), ensure_ascii=False, indent=1)
    with open(tablo, "w") as f:
        f.write("| ay | yer | açgözlü | bugün | şimdi | sınır hızlı/sıkı | CBC en iyi | CBC s | "
                "geçiş CPU s | en iyiden % | sınırdan % | yayılım önce → sonra (saat/gece/hs) |\n")
        f.write("|---|---|---|---|---|---|---|---|---|---|---|---|\n")
        for s in satirlar:
            f.write(s + "\n")


if __name__ == "__main__":
    main()
