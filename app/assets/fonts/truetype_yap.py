# Turns an OpenType/CFF font into a TrueType file that Qt's PDF writer embeds.
#   truetype_yap.py KAYNAK.otf HEDEF.ttf "Aile adı" Stil
# The family gets the program's own name ("Pilta Inter"): a computer that has the original
# OpenType family installed would otherwise hand Qt that font instead of ours, and the fonts'
# licences ask modified versions to carry another name.
# The contextual alternates are dropped: they swap "-" and "(" between figures for glyphs that
# have no character of their own, and such glyphs come out of a PDF as nothing when its text is
# copied or searched ("08.00-16.00" would read "08.00 16.00").
import sys

import fontforge

kaynak, hedef, aile, stil = sys.argv[1:5]
yazi_tipi = fontforge.open(kaynak)
for ad in list(yazi_tipi.gsub_lookups):
    ozellikler = [o[0] for o in yazi_tipi.getLookupInfo(ad)[2]]
    if "calt" in ozellikler:
        yazi_tipi.removeLookup(ad)

yeni_adlar = {"Family": aile, "SubFamily": stil, "Fullname": aile + " " + stil,
              "PostScriptName": aile.replace(" ", "") + "-" + stil,
              "UniqueID": aile + " " + stil}
eskiler = set(yeni_adlar) | {"Preferred Family", "Preferred Styles", "WWS Family", "WWS Subfamily",
                             "Compatible Full"}
yazi_tipi.sfnt_names = tuple(n for n in yazi_tipi.sfnt_names if n[1] not in eskiler)
yazi_tipi.familyname = aile
yazi_tipi.fontname = aile.replace(" ", "") + "-" + stil
yazi_tipi.fullname = aile + " " + stil
for anahtar, deger in yeni_adlar.items():
    yazi_tipi.appendSFNTName("English (US)", anahtar, deger)
yazi_tipi.generate(hedef)
