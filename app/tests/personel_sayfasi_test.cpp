// The staff page: initials, the person window's rules, leaving with the fit question, delete and
// the pasted list.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "bilesenler/ortak.h"
#include "ekranlar/personel_sayfasi.h"
#include "ekranlar/uydur_penceresi.h"
#include "tema.h"
#include "veri/depo.h"
#include "veri/durum.h"

using namespace pilta;

namespace {

std::shared_ptr<Isletme> isletme(int kisiSayisi) {
  auto i = std::make_shared<Isletme>();
  i->id = "p";
  i->ad = "Deneme";
  Vardiya v;
  v.id = "s";
  v.ad = "Sabah";
  v.kisa = "S";
  i->vardiyalar.push_back(v);
  for (const char* id : {"n1", "n2"}) {
    Nokta n;
    n.id = id;
    n.ad = id == std::string("n1") ? "Depo" : "Üretim Hattı";
    n.ihtiyac["s"] = 1;
    i->noktalar.push_back(n);
  }
  for (int k = 0; k < kisiSayisi; ++k) {
    Personel p;
    p.id = "k" + std::to_string(k);
    p.ad = "Kişi " + std::to_string(k);
    i->personel.push_back(p);
  }
  return i;
}

Saat sabitSaat() {
  return [] { return std::chrono::local_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{9}; };
}

}  // namespace

class PersonelSayfasiTesti : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { temayiKur(*qApp); }

  void basHarfler_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("iki kelime") << QStringLiteral("Ayşe Yılmaz") << QStringLiteral("AY");
    QTest::newRow("noktasız ı") << QStringLiteral("ılgın ışık") << QStringLiteral("II");
    QTest::newRow("i büyüğü") << QStringLiteral("irem") << QStringLiteral("İ");
    QTest::newRow("boş") << QStringLiteral("   ") << QStringLiteral("?");
  }
  void basHarfler() {
    QFETCH(QString, ad);
    QFETCH(QString, beklenen);
    QCOMPARE(pilta::basHarfler(ad.toStdString()), beklenen);
  }

  void kisiPenceresiKurallari() {
    auto i = isletme(0);
    KisiPenceresi p(nullptr, *i, Tarih{2026, 3, 14}, std::nullopt);
    QVERIFY(!p.kaydetDugmesi()->isEnabled());
    p.adAlani()->setText(QStringLiteral("   "));
    QVERIFY(!p.kaydetDugmesi()->isEnabled());
    p.adAlani()->setText(QStringLiteral("  Ali   Veli  "));
    QVERIFY(p.kaydetDugmesi()->isEnabled());
    // Part-time off: neither limit is stored; on with 0 days: only the hours.
    QCOMPARE(p.sonuc()->ad, std::string("Ali Veli"));
    QVERIFY(!p.sonuc()->haftalikSaat && !p.sonuc()->haftalikGun);
    p.kismiKutusu()->setChecked(true);
    QCOMPARE(p.sonuc()->haftalikSaat, std::optional<int>(24));
    QVERIFY(!p.sonuc()->haftalikGun);
    // Every chip on stores the empty set; the last chip cannot be turned off.
    p.noktaDegistir("n1");
    QCOMPARE(p.sonuc()->noktalar, std::vector<std::string>{"n2"});
    p.noktaDegistir("n2");
    QCOMPARE(p.noktalar(), std::vector<std::string>{"n2"});
    p.noktaDegistir("n1");
    QVERIFY(p.sonuc()->noktalar.empty());
  }

  void ayrilirkenUydurmaSorulur() {
    auto i = isletme(2);
    Cizelge c;
    c.ay = "2026-03";
    c.atamalar.push_back(Atama{"2026-03-15", "n1", "s", "k0", false});
    c.atamalar.push_back(Atama{"2026-03-16", "n1", "s", "k0", false});
    i->cizelgeler["2026-03"] = c;
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    PersonelSayfasi sayfa(durum);
    sonCalismaGunuSor = [](QWidget*, const Personel&, const Tarih& b) { return std::optional<Tarih>(b); };
    int sorulan = 0;
    uydurmaSor = [&](QWidget*, const std::vector<Atama>& g, const Isletme&, const QString& konu, const Tarih&) {
      sorulan = int(g.size());
      if (konu != QStringLiteral("Kişi 0")) return std::optional<bool>();
      return std::optional<bool>(true);
    };
    sayfa.ayrildiIsaretle("k0");
    QCOMPARE(sorulan, 2);
    QVERIFY(durum.isletme().kisi("k0")->ayrildi);
    for (const Atama& a : durum.isletme().cizelgeler.at("2026-03").atamalar) QVERIFY(a.p != "k0");
    QVERIFY(sayfa.digerMenusu("k0").contains(QStringLiteral("Ayrılmayacak (geri al)")));
    sayfa.ayrilmayacak("k0", false);
    QVERIFY(!durum.isletme().kisi("k0")->ayrildi);
    uydurmaSor = varsayilanUydurmaSor;
    sonCalismaGunuSor = varsayilanSonCalismaGunuSor;
  }

  void aramaKutusuDokuzKisiyle() {
    for (int n : {8, 9}) {
      auto i = isletme(n);
      IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
      PersonelSayfasi sayfa(durum);
      sayfa.show();
      QCOMPARE(sayfa.findChild<QLineEdit*>(QStringLiteral("kisiArama"))->isVisible(), n == 9);
    }
  }

  void ekleSilVeYapistir() {
    auto i = isletme(1);
    IsletmeDurumu durum(i, std::make_shared<BellekDeposu>(), true, sabitSaat());
    PersonelSayfasi sayfa(durum);
    sayfa.resize(1000, 800);
    sayfa.show();
    kisiPenceresi = [](QWidget*, const Isletme&, const Tarih&, const std::optional<Personel>&) {
      Personel p;
      p.id = "yeni";
      p.ad = "Yeni Kişi";
      return std::optional<Personel>(p);
    };
    sayfa.ekle();
    QCOMPARE(durum.isletme().personel.size(), std::size_t(2));
    onayIste = [](QWidget*, const QString&, const QString&, const QString&) { return true; };
    sayfa.sil("yeni");
    QCOMPARE(durum.isletme().personel.size(), std::size_t(1));
    listePenceresi = [](QWidget*, const Isletme& is) {
      std::vector<std::string> adlar;
      for (const Nokta& n : is.noktalar) adlar.push_back(n.ad);
      return std::optional<ListeCozumu>(personelListesiCoz("Ad\tBölüm\nAli Kaya\turetim hatti\n", {}, adlar));
    };
    sayfa.yapistir();
    const Personel& ali = durum.isletme().personel.back();
    QCOMPARE(ali.ad, std::string("Ali Kaya"));
    QCOMPARE(ali.noktalar, std::vector<std::string>{"n2"});
    const QString klasor = qEnvironmentVariable("PILTA_GORUNTU_KLASORU");
    if (!klasor.isEmpty()) sayfa.grab().save(klasor + QStringLiteral("/personel.png"));
    kisiPenceresi = varsayilanKisiPenceresi;
    listePenceresi = varsayilanListePenceresi;
    onayIste = varsayilanOnayIste;
  }
};

QTEST_MAIN(PersonelSayfasiTesti)
#include "personel_sayfasi_test.moc"
