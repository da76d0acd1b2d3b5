#pragma once
// Shared by the output tests: a small business whose May 2026 covers the cases the documents
// must get right, and a helper that runs the checking tools (python3 with openpyxl, poppler).
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "isletme.h"

namespace pilta::test {

inline Vardiya vardiyaYap(std::string id, std::string ad, std::string kisa, int bas, int sure,
                          int mola) {
  Vardiya v;
  v.id = std::move(id);
  v.ad = std::move(ad);
  v.kisa = std::move(kisa);
  v.baslangic = bas;
  v.sure = sure;
  v.mola = mola;
  return v;
}

inline Personel kisiYap(std::string id, std::string ad, std::string sicil) {
  Personel p;
  p.id = std::move(id);
  p.ad = std::move(ad);
  p.sicil = std::move(sicil);
  return p;
}

inline Atama atamaYap(std::string g, std::string n, std::string v, std::string p) {
  return Atama{std::move(g), std::move(n), std::move(v), std::move(p), false};
}

// May 2026: Friday 1 May and Tuesday 19 May are public holidays, Saturday 2 May a weekend day.
//  - "gk" Giriş Kapısı needs 2 on Sabah (1 at weekends) and 1 on Gece (none at weekends);
//  - "depo" needs nobody; "otopark" opens Monday to Friday, closed on public holidays, 1 on Akşam;
//  - Ayşe works Sabah on the 4th and Sabah + Akşam on the 5th, and Akşam at the closed Otopark
//    on 1 May; Çağrı leaves on the 14th; İsmail left in April but still has a shift on the 6th;
//    Gül has a sick note on the 4th and 5th; an unknown person id stands on the 8th.
inline Isletme ornekCiktiIsletmesi() {
  Isletme is;
  is.id = "test";
  is.ad = "Güneş & Ortak <Ltd>";
  is.vardiyalar = {vardiyaYap("s", "Sabah", "S", 480, 480, 30),
                   vardiyaYap("a", "Akşam", "A", 960, 480, 0),
                   vardiyaYap("g", "Gece", "G", 1320, 480, 60)};
  Nokta gk;
  gk.id = "gk";
  gk.ad = "Giriş Kapısı";
  gk.kisa = "GK";
  gk.ihtiyac.ata("s", 2);
  gk.ihtiyac.ata("g", 1);
  SiraliHarita<std::string, int> hs;
  hs.ata("s", 1);
  gk.haftaSonu = hs;
  Nokta depo;
  depo.id = "depo";
  depo.ad = "Depo";
  depo.kisa = "D";
  Nokta otopark;
  otopark.id = "otopark";
  otopark.ad = "Otopark";
  otopark.kisa = "O";
  otopark.gunler = {0, 1, 2, 3, 4};
  otopark.tatil = TatilDurumu::kapali;
  otopark.ihtiyac.ata("a", 1);
  is.noktalar = {gk, depo, otopark};

  Personel ayse = kisiYap("ayse", "Ayşe Yılmaz", "001");
  Personel cagri = kisiYap("cagri", "Çağrı Öztürk", "002");
  cagri.ayrildi = true;
  cagri.ayrilis = "2026-05-14";
  Personel ismail = kisiYap("ismail", "İsmail Işık", "003");
  ismail.ayrildi = true;
  ismail.ayrilis = "2026-04-20";
  Personel gul = kisiYap("gul", "Gül Şen", "004");
  is.personel = {ayse, cagri, ismail, gul};

  Izin rapor;
  rapor.id = "i1";
  rapor.personel = "gul";
  rapor.baslangic = "2026-05-04";
  rapor.bitis = "2026-05-05";
  rapor.tur = IzinTuru::rapor;
  is.izinler = {rapor};

  Cizelge mayis;
  mayis.ay = "2026-05";
  mayis.atamalar = {
      atamaYap("2026-05-01", "otopark", "a", "ayse"),   atamaYap("2026-05-04", "gk", "s", "ayse"),
      atamaYap("2026-05-04", "gk", "g", "cagri"),       atamaYap("2026-05-05", "gk", "s", "ayse"),
      atamaYap("2026-05-05", "otopark", "a", "ayse"),   atamaYap("2026-05-06", "gk", "s", "ismail"),
      atamaYap("2026-05-07", "gk", "silinmis", "ayse"), atamaYap("2026-05-08", "gk", "s", "kayip"),
      Atama{"2026-05-09", "", "", "gul", true},
  };
  mayis.dagitim = simdi();
  is.cizelgeler.ata("2026-05", mayis);

  // August 2026 starts on a Saturday.
  Cizelge agustos;
  agustos.ay = "2026-08";
  agustos.atamalar = {atamaYap("2026-08-03", "gk", "s", "ayse")};
  agustos.dagitim = simdi();
  is.cizelgeler.ata("2026-08", agustos);

  // July holds only a hand-made day off: nothing to print.
  Cizelge temmuz;
  temmuz.ay = "2026-07";
  temmuz.atamalar = {Atama{"2026-07-09", "", "", "gul", true}};
  is.cizelgeler.ata("2026-07", temmuz);
  return is;
}

// May 2026 of a large business: 300 people on four posts, each needing 12 on Sabah, 12 on Akşam
// and 6 on Gece every day, all filled; a post's day cells hold long lists of names, so a post's
// days run over several printed pages.
inline Isletme kalabalikIsletme() {
  Isletme is;
  is.id = "kalabalik";
  is.ad = "Kalabalık Güvenlik";
  is.vardiyalar = {vardiyaYap("s", "Sabah", "S", 480, 480, 30),
                   vardiyaYap("a", "Akşam", "A", 960, 480, 30),
                   vardiyaYap("g", "Gece", "G", 1440 - 120, 480, 60)};
  const char* noktaAdlari[] = {"Ana Kapı", "Otopark", "Depo Girişi", "Yönetim Binası"};
  for (int i = 0; i < 4; ++i) {
    Nokta n;
    n.id = "n" + std::to_string(i);
    n.ad = noktaAdlari[i];
    n.kisa = "N" + std::to_string(i);
    n.ihtiyac.ata("s", 12);
    n.ihtiyac.ata("a", 12);
    n.ihtiyac.ata("g", 6);
    is.noktalar.push_back(n);
  }
  const char* adlar[] = {"Ayşe", "Mehmet", "Çağrı", "İsmail", "Gül",   "Şükrü",  "Özlem", "Işıl",
                         "Ümit", "Gülşen", "Hasan", "Elif",   "Burak", "Zeynep", "Oğuz"};
  const char* soyadlar[] = {"Yılmaz", "Kaya",    "Demir",  "Şahin", "Çelik",  "Yıldız", "Öztürk",
                            "Aydın",  "Özdemir", "Arslan", "Doğan", "Kılıç",  "Aslan",  "Çetin",
                            "Kara",   "Koç",     "Kurt",   "Özkan", "Şimşek", "Polat"};
  for (int i = 0; i < 300; ++i) {
    is.personel.push_back(kisiYap("p" + std::to_string(i),
                                  std::string(adlar[i % 15]) + " " + soyadlar[(i / 15) % 20],
                                  std::to_string(1000 + i)));
  }
  Cizelge mayis;
  mayis.ay = "2026-05";
  for (int gun = 1; gun <= 31; ++gun) {
    const std::string g = "2026-05-" + std::string(gun < 10 ? "0" : "") + std::to_string(gun);
    int sira = gun * 37;
    for (const Nokta& n : is.noktalar)
      for (const auto& [v, kac] : {std::pair{"s", 12}, std::pair{"a", 12}, std::pair{"g", 6}})
        for (int k = 0; k < kac; ++k)
          mayis.atamalar.push_back(atamaYap(g, n.id, v, "p" + std::to_string(sira++ % 300)));
  }
  mayis.dagitim = simdi();
  is.cizelgeler.ata("2026-05", mayis);
  return is;
}

struct Sonuc {
  int kod = -1;
  QByteArray cikti;
  QByteArray hata;
};

// Runs a checking tool; the exit code is -1 when it could not start.
inline Sonuc calistir(const QString& program, const QStringList& argumanlar) {
  QProcess p;
  p.start(program, argumanlar);
  Sonuc s;
  if (!p.waitForStarted(10000)) return s;
  p.waitForFinished(120000);
  s.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  s.cikti = p.readAllStandardOutput();
  s.hata = p.readAllStandardError();
  return s;
}

inline bool dosyayaYaz(const QString& yol, const QByteArray& veri) {
  QFile f(yol);
  if (!f.open(QIODevice::WriteOnly)) return false;
  return f.write(veri) == veri.size();
}

}  // namespace pilta::test
