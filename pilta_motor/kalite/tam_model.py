#!/usr/bin/python3
"""Exact model of a month's open places, for measuring the engine against (not part of the program).

Reads the hard rules written by `olcum model` and maximises the filled places with CBC:
  z[k,g,v]  person k works shift v on day g (only where the rules allow it alone);
  w[c,g,n,v] people of post class c (same allowed posts) placed on post n — a transportation
             problem per (day, shift), so it may stay continuous;
  one shift a day, 11 hours of rest between shifts of near days, at most six days in any seven in
  a row, the calendar-week days and hours of part-timers, no more people than a place needs.
Prints one JSON line: places, best open places found, the LP bound on the open places (the best
bound CBC proved), status and seconds.
Usage: tam_model.py MODEL.json [seconds] [threads]
"""
import json
import math
import os
import subprocess
import sys
import tempfile
import time

import pulp

DINLENME = 660


def main():
    m = json.load(open(sys.argv[1]))
    sure = float(sys.argv[2]) if len(sys.argv) > 2 else 60
    threads = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    D, S = m["D"], m["S"]
    vard = m["vardiyalar"]
    gereken = {(g, n, v): e for g, n, v, e in m["gereken"]}
    yer = sum(gereken.values())
    pr = pulp.LpProblem("ay", pulp.LpMinimize)
    z = {}
    siniflar = {}
    for k, p in enumerate(m["kisiler"]):
        noktalar = tuple(p["nokta"])
        siniflar.setdefault(noktalar, []).append(k)
        for g, v in p["acik"]:
            if any((g, n, v) in gereken for n in noktalar):
                z[k, g, v] = pulp.LpVariable(f"z_{k}_{g}_{v}", cat="Binary")
    # Post classes and the transportation per (day, shift).
    w = {}
    for ci, (noktalar, kisiler) in enumerate(siniflar.items()):
        for g in range(D):
            for v in range(S):
                calisan = [z[k, g, v] for k in kisiler if (k, g, v) in z]
                if not calisan:
                    continue
                ws = []
                for n in noktalar:
                    if (g, n, v) in gereken:
                        w[ci, g, n, v] = pulp.LpVariable(f"w_{ci}_{g}_{n}_{v}", 0)
                        ws.append(w[ci, g, n, v])
                pr += pulp.lpSum(ws) == pulp.lpSum(calisan)
    for (g, n, v), e in gereken.items():
        ws = [w[c, g, n, v] for c in range(len(siniflar)) if (c, g, n, v) in w]
        if ws:
            pr += pulp.lpSum(ws) <= e

    def gunde(k, g):
        return [z[k, g, v] for v in range(S) if (k, g, v) in z]

    for k, p in enumerate(m["kisiler"]):
        for g in range(D):
            if len(gunde(k, g)) > 1:
                pr += pulp.lpSum(gunde(k, g)) <= 1
        # Rest between shifts one and two days apart.
        for g in range(D):
            for v1 in range(S):
                if (k, g, v1) not in z:
                    continue
                bit = vard[v1]["bas"] + vard[v1]["sure"]
                for d in (1, 2):
                    for v2 in range(S):
                        if (k, g + d, v2) in z and d * 1440 + vard[v2]["bas"] - bit < DINLENME:
                            pr += z[k, g, v1] + z[k, g + d, v2] <= 1
        for g in range(D - 6):
            terim = [x for gg in range(g, g + 7) for x in gunde(k, gg)]
            if len(terim) > 6:
                pr += pulp.lpSum(terim) <= 6
        hg, hs = p["haftalikGun"], p["haftalikSaat"]
        if hg >= 0 or hs >= 0:
            ilk = m["ilkHaftaGunu"]
            for h in range(0, (D + ilk) // 7 + 1):
                gunler = [g for g in range(h * 7 - ilk, h * 7 - ilk + 7) if 0 <= g < D]
                terim = [x for g in gunler for x in gunde(k, g)]
                if not terim:
                    continue
                if hg >= 0:
                    pr += pulp.lpSum(terim) <= hg
                if hs >= 0:
                    pr += pulp.lpSum(vard[v]["dak"] * z[k, g, v] for g in gunler for v in range(S)
                                     if (k, g, v) in z) <= hs * 60
    pr += -pulp.lpSum(z.values())
    with tempfile.TemporaryDirectory() as dizin:
        mps = os.path.join(dizin, "ay.mps")
        pr.writeMPS(mps)
        bas = time.time()
        cikti = subprocess.run(["cbc", mps, "timeMode", "elapsed", "sec", str(sure), "threads",
                                str(threads), "solve"],
                               capture_output=True, text=True).stdout
        gecen = time.time() - bas
    sonuc = {"model": sys.argv[1], "yer": yer, "saniye": round(gecen, 1)}
    for satir in cikti.splitlines():
        if satir.startswith("Result - "):
            sonuc["durum"] = satir[9:].strip()
        elif satir.startswith("Objective value:"):
            sonuc["en_iyi"] = yer + round(float(satir.split(":")[1]))
        elif satir.startswith("Lower bound:"):
            sonuc["lp_siniri"] = yer + math.ceil(float(satir.split(":")[1]) - 1e-6)
        elif satir.startswith("Continuous objective value is"):
            sonuc["lp_kok"] = yer + float(satir.split()[4])
    if "durum" not in sonuc:
        sonuc["cikti"] = cikti[-2000:]
    print(json.dumps(sonuc), flush=True)


if __name__ == "__main__":
    main()
