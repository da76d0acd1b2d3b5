// The sample businesses: fresh ids on every build, the rule-showing details, leaves around today.
#include "veri/ornek.h"

#include <QtTest>

#include "alt_sinir.h"
#include "dagitim.h"
#include "iyilestirme.h"

using namespace pilta;

namespace {

// The same business with the ids of another, so that contents can be compared.
Isletme kimlikleriAl(Isletme b, const Isletme& a) {
  b.id = a.id;
  // Pairs people by position and stops at the shorter list, so a different head count is left for
  // the caller's == to report instead of reading past the end.
  for (std::size_t i = 0; i < b.personel.size() && i < a.personel.size(); ++i) {
    // Leaves point at people by id. They must be moved over while b still holds the old id; once
    // it is overwritten below, no leave would match.
    for (auto& z : b.izinler)
      if (z.personel == b.personel[i].id) z.personel = a.personel[i].id;
    b.personel[i].id = a.personel[i].id;
  }
  return b;
}

}  // namespace

class OrnekTesti : public QObject {
  Q_OBJECT

 private slots:
  // Builds each sample twice from the same inputs: the ids must differ, while everything else must
  // be equal once the ids are aligned.
  void ikiKezKurmakAyniIcerikFarkliKimlik() {
    const Tarih b{2026, 3, 19};
    // One time stamp goes to both builds, because olusturma and guncelleme are expected to equal
    // it exactly.
    const auto an = simdi();
    using Kurucu = Isletme (*)(std::optional<Tarih>, std::optional<ZamanDamgasi>);
    // A call through a function pointer cannot use default arguments, so the date and the time
    // stamp are both passed.
    for (Kurucu kur : {Kurucu(&ornekIsletme), Kurucu(&ornekFabrika), Kurucu(&ornekHuzurevi)}) {
      const Isletme x = kur(b, an), y = kur(b, an);
      QVERIFY(x.id != y.id);
      for (std::size_t i = 0; i < x.personel.size(); ++i)
        QVERIFY(x.personel[i].id != y.personel[i].id);
      // Only the business id, the person ids and the leaves' references to people are rewritten;
      // whatever else == compares must already match between builds.
      QVERIFY(kimlikleriAl(y, x) == x);
      QCOMPARE(x.olusturma, an);
      QCOMPARE(x.guncelleme, an);
      // Person ids are unique within the business.
      std::set<std::string> idler;
      for (const auto& p : x.personel) idler.insert(p.id);
      // The set drops repeats, so a duplicate id would make it smaller than the staff list.
      QCOMPARE(idler.size(), x.personel.size());
    }
  }

  void guvenlik() {
    const Isletme is = ornekIsletme(Tarih{2026, 3, 19});
    QCOMPARE(is.ad, std::string("Örnek Güvenlik ve Lojistik"));
    QCOMPARE(is.tur, IsletmeTuru::guvenlik);
    QCOMPARE(is.duzen, std::string("3x8"));
    QCOMPARE(is.vardiyalar.size(), std::size_t(3));
    QCOMPARE(is.personel.size(), std::size_t(14));
    QCOMPARE(is.personel[0].ad, std::string("Ahmet Yılmaz"));
    QCOMPARE(is.personel[13].ad, std::string("Derya Aksoy"));
    QVERIFY(is.personel[1].geceCalisamaz);
    QCOMPARE(is.personel[1].not_, std::string("Emziriyor"));
    // Weekdays count from 0 for Monday, so 6 is Sunday and {5, 6} below is the weekend.
    QCOMPARE(is.personel[3].bosGunler, std::set<int>{6});
    QCOMPARE(is.personel[7].noktalar, std::vector<std::string>{"depo"});
    QCOMPARE(is.personel[7].bosGunler, (std::set<int>{5, 6}));
    QVERIFY(is.personel[13].ayrildi);
    // A leaver may have no leaving date: the flag alone marks the person as gone.
    QVERIFY(!is.personel[13].ayrilis);
    const Nokta& depo = is.noktalar.at(1);
    QCOMPARE(depo.gunler, (std::set<int>{0, 1, 2, 3, 4}));
    QCOMPARE(depo.kisi("sabah"), 2);
    QCOMPARE(depo.kisi("gece"), 0);
    QCOMPARE(is.izinler.size(), std::size_t(3));
    // Leave dates are offsets from the given day: the 19th plus 3 is the 22nd, plus 7 the 26th.
    QCOMPARE(is.izinler[0].baslangic, std::string("2026-03-22"));
    QCOMPARE(is.izinler[0].bitis, std::string("2026-03-26"));
    QCOMPARE(is.izinler[1].not_, std::string("Grip"));
    QCOMPARE(is.izinler[1].tur, IzinTuru::rapor);
    // This leave starts before the given day: 19 minus 12 is 7.
    QCOMPARE(is.izinler[2].baslangic, std::string("2026-03-07"));
    // Person ids are new on every build, so the owner is found by position, never by a fixed id.
    QCOMPARE(is.izinler[2].personel, is.personel[9].id);
  }

  void fabrika() {
    const Isletme is = ornekFabrika(Tarih{2026, 3, 19});
    QCOMPARE(is.personel.size(), std::size_t(34));
    QCOMPARE(is.personel[0].ad, std::string("Ayşe Şahin"));
    QCOMPARE(is.personel[1].ad, std::string("Murat Aydın"));
    // Registration numbers follow the list order, from 1001 for index 0 to 1034 for index 33.
    for (std::size_t i = 0; i < 34; ++i) QCOMPARE(is.personel[i].sicil, std::to_string(1001 + i));
    QCOMPARE(is.personel[14].tatilGunu, std::optional<int>(6));
    QCOMPARE(is.personel[5].tercihVardiya, std::optional<std::string>("sabah"));
    QCOMPARE(is.personel[20].bosGunler, std::set<int>{2});
    QCOMPARE(is.personel[33].noktalar, (std::vector<std::string>{"depo", "paket"}));
    QVERIFY(is.personel[9].geceCalisamaz);
    const Nokta& hat = is.noktalar.at(0);
    QCOMPARE(hat.tatil, TatilDurumu::haftaSonu);
    QCOMPARE(hat.haftaSonuKisi("gece"), 1);
    QCOMPARE(hat.kisi("sabah"), 5);
    QCOMPARE(is.noktalar.at(1).tatil, TatilDurumu::kapali);
    // Five days after the 19th is the 24th, and eleven days after is the 30th.
    QCOMPARE(is.izinler.at(0).baslangic, std::string("2026-03-24"));
    QCOMPARE(is.izinler.at(0).bitis, std::string("2026-03-30"));
  }

  void huzurevi() {
    const Isletme is = ornekHuzurevi(Tarih{2026, 3, 19});
    QCOMPARE(is.duzen, std::string("2x12"));
    QCOMPARE(is.tur, IsletmeTuru::saglik);
    QCOMPARE(is.personel.size(), std::size_t(18));
    QCOMPARE(is.personel[0].ad, std::string("Hüseyin Kılıç"));
    QCOMPARE(is.personel[4].noktalar, std::vector<std::string>{"hemsire"});
    QCOMPARE(is.personel[4].not_, std::string("Hemşire"));
    QVERIFY(is.personel[0].geceOnayi);
    QVERIFY(!is.personel[11].geceOnayi);
    QVERIFY(is.personel[11].geceCalisamaz);
    QCOMPARE(is.personel[11].not_, std::string("Hamile"));
  }

  void izinAySonunuAsarsaButunKalir() {
    const Isletme is = ornekIsletme(Tarih{2026, 1, 29});
    // The same offsets cross the month end: 29 January plus 3 is 1 February, plus 7 is 5 February.
    QCOMPARE(is.izinler[0].baslangic, std::string("2026-02-01"));
    QCOMPARE(is.izinler[0].bitis, std::string("2026-02-05"));
    QCOMPARE(is.izinler[2].baslangic, std::string("2026-01-17"));
    const Isletme yilSonu = ornekFabrika(Tarih{2025, 12, 28});
    // 28 December plus 5 days also carries the year over.
    QCOMPARE(yilSonu.izinler[0].baslangic, std::string("2026-01-02"));
  }

  void secenekler() {
    const auto& s = ornekSecenekleri();
    QCOMPARE(s.size(), std::size_t(3));
    QCOMPARE(s[0].ad, std::string("Güvenlik ve lojistik"));
    QCOMPARE(s[1].aciklama,
             std::string(
                 "Üç vardiya · hafta sonu daha az kişi, resmî tatilde kapalı bölümler · 34 kişi"));
    QCOMPARE(s[2].ad, std::string("Huzurevi"));
    // Running each option's builder shows that its label is tied to the right sample; 14 people is
    // the security business.
    QCOMPARE(s[0].olustur(Tarih{2026, 3, 19}).personel.size(), std::size_t(14));
    QCOMPARE(s[1].olustur(Tarih{2026, 3, 19}).ad, std::string("Örnek Fabrika"));
    QCOMPARE(s[2].olustur(Tarih{2026, 3, 19}).noktalar.size(), std::size_t(3));
  }

  void orneklerDagitilabilir() {
    // Every sample fills a month; the shapes that show the rules never leave it unworkable.
    for (const auto& s : ornekSecenekleri()) {
      const Isletme is = s.olustur(Tarih{2026, 4, 10});
      const auto r = ayiDagit(is, "2026-04");
      int gorev = 0;
      // An assignment with an empty v is not counted as a duty.
      for (const auto& a : r.cizelge.atamalar) gorev += !a.v.empty();
      QVERIFY2(gorev > 0, s.ad.c_str());
      // Missing places must stay under a twentieth of the duties: with 200 duties 9 pass (180 <
      // 200), but 10 fail (200 < 200).
      QVERIFY2(r.eksikSayisi() * 20 < gorev, s.ad.c_str());
    }
  }

  void orneklerdeIyilestirmeBirSeyDegistirmez() {
    // The samples leave no place open: the improvement pass has nothing to do and leaves the
    // month exactly as the distribution made it.
    for (const auto& s : ornekSecenekleri()) {
      const Isletme is = s.olustur(Tarih{2026, 4, 10});
      const auto r = ayiDagit(is, "2026-04");
      QCOMPARE(r.eksikSayisi(), 0);
      // The pass works on a copy, so that r keeps the original month for the comparison below.
      auto iyi = r;
      const auto rapor = iyilestir(is, "2026-04", {}, iyi);
      QVERIFY2(!rapor.degisti, s.ad.c_str());
      // Compared separately from the report, so a change the report does not mention still fails.
      QVERIFY2(iyi.cizelge.atamalar == r.cizelge.atamalar, s.ad.c_str());
      QCOMPARE(altSinir(is, "2026-04"), 0);
    }
  }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it.
QTEST_MAIN(OrnekTesti)
#include "ornek_test.moc"
