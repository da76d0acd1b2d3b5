// The PDF documents, read back with poppler's tools: the text a user can search and copy, the
// embedded fonts, the page sizes and, for black and white, the colours actually printed.
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <chrono>
#include <functional>

#include "cikti/cikti_hizmetleri.h"
#include "cikti/pdf_ciktilari.h"
#include "cikti_destek.h"
#include "kancalar.h"
#include "veri/metin_donusumu.h"
#include "zaman.h"

using namespace pilta;
using namespace pilta::test;

namespace {

struct Kelime {
  double x, y, x2, y2;
  QString yazi;
};

// One post, one shift, n people who each work on the 1st: a chart that runs over several pages.
Isletme kalabalikIsletme(int n) {
  Isletme is;
  is.id = "kalabalik";
  is.ad = "Kalabalık";
  is.vardiyalar = {vardiyaYap("s", "Sabah", "S", 480, 480, 0),
                   vardiyaYap("a", "Akşam", "A", 960, 480, 0)};
  Nokta k;
  k.id = "k";
  k.ad = "Kapı";
  k.ihtiyac.ata("s", 1);
  is.noktalar = {k};
  Cizelge c;
  c.ay = "2026-05";
  for (int i = 0; i < n; ++i) {
    const std::string id = "p" + std::to_string(i);
    is.personel.push_back(kisiYap(id, "Kişi " + std::to_string(i + 1), std::to_string(i)));
    c.atamalar.push_back(atamaYap("2026-05-01", "k", "s", id));
  }
  is.cizelgeler.ata("2026-05", c);
  return is;
}

// A business of six shifts with long names (a wide legend) over three posts; in March 2026 (six
// week rows, Ramazan Bayramı) one person works every weekday, twice on the 20th, a holiday.
Isletme altiVardiyaliIsletme() {
  Isletme is;
  is.id = "alti";
  is.ad = "Altı Vardiyalı Fabrika";
  is.vardiyalar = {vardiyaYap("v1", "Sabah erken vardiyası", "S1", 360, 480, 30),
                   vardiyaYap("v2", "Sabah geç vardiyası", "S2", 480, 480, 30),
                   vardiyaYap("v3", "Öğle ara vardiyası", "Ö", 720, 480, 45),
                   vardiyaYap("v4", "Akşam erken vardiyası", "A1", 900, 480, 30),
                   vardiyaYap("v5", "Akşam geç vardiyası", "A2", 1020, 420, 30),
                   vardiyaYap("v6", "Gece bekçi vardiyası", "G", 1320, 480, 60)};
  for (const char* n : {"ana", "arka", "depo"}) {
    Nokta k;
    k.id = n;
    k.ad = std::string("Nokta ") + n;
    k.kisa = n;
    k.ihtiyac.ata("v1", 1);
    is.noktalar.push_back(k);
  }
  is.personel = {kisiYap("p", "Ayşe Uzunsoyadlıoğlu", "1")};
  Cizelge c;
  c.ay = "2026-03";
  int i = 0;
  for (const Tarih& t : ayGunleri("2026-03")) {
    if (haftaSonu(t)) continue;
    c.atamalar.push_back(
        atamaYap(tarihYaz(t), is.noktalar[i % 3].id, is.vardiyalar[i % 6].id, "p"));
    ++i;
  }
  c.atamalar.push_back(atamaYap("2026-03-20", "arka", "v6", "p"));
  is.cizelgeler.ata("2026-03", c);
  return is;
}

// n people on three shifts over n/10 posts, three per shift and post, five days on and two off.
Isletme buyukIsletme(int n) {
  Isletme is;
  is.id = "buyuk";
  is.ad = "Büyük İşletme";
  is.vardiyalar = {vardiyaYap("s", "Sabah", "S", 480, 480, 30),
                   vardiyaYap("a", "Akşam", "A", 960, 480, 30),
                   vardiyaYap("g", "Gece", "G", 0, 480, 30)};
  const int noktaSayisi = std::max(1, n / 10);
  for (int k = 0; k < noktaSayisi; ++k) {
    Nokta nk;
    nk.id = "n" + std::to_string(k);
    nk.ad = "Nokta " + std::to_string(k + 1);
    for (const char* v : {"s", "a", "g"}) nk.ihtiyac.ata(v, 3);
    is.noktalar.push_back(nk);
  }
  Cizelge c;
  c.ay = "2026-03";
  const auto gunler = ayGunleri("2026-03");
  for (int k = 0; k < n; ++k) {
    const std::string id = "kisi" + std::to_string(k);
    is.personel.push_back(
        kisiYap(id, "Çalışan Kişi " + std::to_string(k + 1), std::to_string(1000 + k)));
    for (std::size_t g = 0; g < gunler.size(); ++g) {
      const int gun = static_cast<int>(g) + k;
      if (gun % 7 >= 5) continue;
      const char* v = (gun / 7 + k) % 3 == 0 ? "s" : (gun / 7 + k) % 3 == 1 ? "a" : "g";
      c.atamalar.push_back(
          atamaYap(tarihYaz(gunler[g]), "n" + std::to_string(k % noktaSayisi), v, id));
    }
  }
  is.cizelgeler.ata("2026-03", c);
  return is;
}

}  // namespace

class PdfTesti : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir klasor_;
  Isletme is_ = ornekCiktiIsletmesi();
  int sayac_ = 0;

  QString yaz(const Isletme& is, CiktiTuru tur, const char* ay,
              std::optional<std::string> hedef = {}, bool renkli = true) {
    const QByteArray pdf = pdfOlustur(is, CiktiIstegi{tur, ay, std::move(hedef), renkli});
    const QString yol = klasor_.filePath(QStringLiteral("belge%1.pdf").arg(++sayac_));
    if (!dosyayaYaz(yol, pdf)) return {};
    return yol;
  }

  // The text with every run of white space made one blank.
  static QString metin(const QString& yol) {
    const Sonuc s =
        calistir(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), yol, QStringLiteral("-")});
    return QString::fromUtf8(s.cikti).simplified();
  }

  static QStringList sayfaBoyutlari(const QString& yol) {
    const Sonuc s =
        calistir(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                             QStringLiteral("-l"), QStringLiteral("9999"), yol});
    QStringList boyutlar;
    static const QRegularExpression re(
        QStringLiteral(R"(Page\s+\d+\s+size:\s+([\d.]+ x [\d.]+ pts.*))"));
    auto it = re.globalMatch(QString::fromUtf8(s.cikti));
    while (it.hasNext()) boyutlar << it.next().captured(1);
    return boyutlar;
  }

  static QString bilgi(const QString& yol, const QString& alan) {
    const Sonuc s = calistir(QStringLiteral("pdfinfo"), {yol});
    for (const QString& satir : QString::fromUtf8(s.cikti).split(QLatin1Char('\n'))) {
      if (satir.startsWith(alan + QLatin1Char(':'))) return satir.mid(alan.size() + 1).trimmed();
    }
    return {};
  }

  static std::vector<Kelime> kelimeler(const QString& yol, int sayfa = 1) {
    const Sonuc s =
        calistir(QStringLiteral("pdftotext"),
                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(sayfa),
                  QStringLiteral("-l"), QString::number(sayfa), yol, QStringLiteral("-")});
    std::vector<Kelime> sonuc;
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    auto it = re.globalMatch(QString::fromUtf8(s.cikti));
    while (it.hasNext()) {
      const auto m = it.next();
      sonuc.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble(), m.captured(5)});
    }
    return sonuc;
  }

  static double kelimeY(const std::vector<Kelime>& k, const QString& yazi, double enFazlaX = 1e9) {
    for (const Kelime& w : k) {
      if (w.yazi == yazi && w.x <= enFazlaX) return w.y;
    }
    return -1;
  }

  // The first page at 72 dpi, so that a pixel is a point.
  QImage resim(const QString& yol) {
    const QString on = klasor_.filePath(QStringLiteral("resim%1").arg(++sayac_));
    calistir(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
              QStringLiteral("-singlefile"), yol, on});
    return QImage(on + QStringLiteral(".png"));
  }

  // Colour inside a mark of the chart, just left of the first word `yazi` in the day columns
  // (below the table's header row, right of the names).
  QRgb isaretRengi(const QString& yol, const QString& yazi) {
    const QImage r = resim(yol);
    const auto k = kelimeler(yol);
    const double tablo = kelimeY(k, QStringLiteral("Personel"));
    for (const Kelime& w : k) {
      if (w.yazi == yazi && w.x > 140 && w.y > tablo + 15)
        return r.pixel(qRound(w.x - 3), qRound((w.y + w.y2) / 2));
    }
    return 0;
  }

  static int sayfaSayisi(const QString& yol) { return bilgi(yol, QStringLiteral("Pages")).toInt(); }

  // Every word of every page ends above the footer's own line (the line holding "Pilta ile
  // hazırlandı"); returns the first offending word.
  static QString altBilgiAltindaKalan(const QString& yol) {
    for (int sayfa = 1; sayfa <= sayfaSayisi(yol); ++sayfa) {
      const auto k = kelimeler(yol, sayfa);
      double alt = -1;
      for (const Kelime& w : k)
        if (w.yazi == QStringLiteral("hazırlandı")) alt = std::max(alt, w.y);
      if (alt < 0) return QStringLiteral("sayfa %1: alt bilgi yok").arg(sayfa);
      for (const Kelime& w : k) {
        if (w.y >= alt - 0.5) continue;  // the footer line itself
        if (w.y2 > alt - 2)
          return QStringLiteral("sayfa %1: %2 (%3 > %4)").arg(sayfa).arg(w.yazi).arg(w.y2).arg(alt);
      }
    }
    return {};
  }

  // Body rows on each page of a table, counted by a word that only its first column holds.
  static std::vector<int> sayfaBasinaSatir(const QString& yol,
                                           const std::function<bool(const Kelime&)>& satirMi) {
    std::vector<int> sonuc;
    for (int sayfa = 1; sayfa <= sayfaSayisi(yol); ++sayfa) {
      int n = 0;
      for (const Kelime& w : kelimeler(yol, sayfa)) n += satirMi(w) ? 1 : 0;
      sonuc.push_back(n);
    }
    return sonuc;
  }

  void icerir(const QString& yazi, const QStringList& parcalar) {
    for (const QString& p : parcalar)
      QVERIFY2(yazi.contains(p), qPrintable(p + QStringLiteral("  ⟵ yok:  ") + yazi.left(3000)));
  }

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  void cleanup() { kancalar_.reset(); }
  void init() { kancalar_.emplace(); }
  void initTestCase() {
    QVERIFY(klasor_.isValid());
    QVERIFY(PdfKaynaklari::yukle().tamam);
    ciktiHizmetleri().pdfSaati = [] {
      return ZamanDamgasi(std::chrono::local_days(std::chrono::year(2026) / 5 / 20));
    };
  }

  void belgeAdlari() {
    struct Durum {
      CiktiTuru tur;
      std::optional<std::string> hedef;
      const char* ad;
    } tablo[] = {
        {CiktiTuru::asilacak, std::nullopt, "Güneş & Ortak <Ltd> Mayıs 2026 vardiya çizelgesi"},
        {CiktiTuru::asilacak, "*", "Güneş & Ortak <Ltd> Mayıs 2026 vardiya çizelgesi"},
        {CiktiTuru::asilacak, "gk",
         "Güneş & Ortak <Ltd> Giriş Kapısı Mayıs 2026 vardiya çizelgesi"},
        {CiktiTuru::asilacak, "silinmis", "Güneş & Ortak <Ltd> Nokta Mayıs 2026 vardiya çizelgesi"},
        {CiktiTuru::kisi, std::nullopt, "Mayıs 2026 kişiye özel çizelgeler"},
        {CiktiTuru::kisi, "ayse", "Ayşe Yılmaz Mayıs 2026 çizelgesi"},
        {CiktiTuru::kisi, "silinmis", "Kişi Mayıs 2026 çizelgesi"},
        {CiktiTuru::nokta, std::nullopt, "Mayıs 2026 nokta çizelgeleri"},
        {CiktiTuru::nokta, "otopark", "Otopark Mayıs 2026 çizelgesi"},
        {CiktiTuru::nokta, "silinmis", "Nokta Mayıs 2026 çizelgesi"},
    };
    for (const auto& d : tablo) {
      QCOMPARE(q(ciktiAdi(is_, CiktiIstegi{d.tur, "2026-05", d.hedef, true})),
               QString::fromUtf8(d.ad));
    }
  }

  void yaziTipleriGomulu() {
    const QString yol = yaz(is_, CiktiTuru::asilacak, "2026-05");
    const Sonuc s = calistir(QStringLiteral("pdffonts"), {yol});
    QCOMPARE(s.kod, 0);
    QStringList adlar;
    for (const QString& satir : QString::fromUtf8(s.cikti).split(QLatin1Char('\n')).mid(2)) {
      if (satir.trimmed().isEmpty()) continue;
      QVERIFY2(satir.contains(QStringLiteral("CID TrueType")), qPrintable(satir));
      const QStringList alanlar = satir.simplified().split(QLatin1Char(' '));
      // emb column: "yes"
      QVERIFY2(alanlar.contains(QStringLiteral("yes")), qPrintable(satir));
      adlar << alanlar.front().section(QLatin1Char('+'), -1);
    }
    adlar.sort();
    QCOMPARE(adlar,
             (QStringList{QStringLiteral("PiltaHeros-Bold"), QStringLiteral("PiltaInter-Bold"),
                          QStringLiteral("PiltaInter-Regular")}));
    QCOMPARE(bilgi(yol, QStringLiteral("Title")),
             QStringLiteral("Güneş & Ortak <Ltd> Mayıs 2026 vardiya çizelgesi"));
    QCOMPARE(bilgi(yol, QStringLiteral("Creator")), QStringLiteral("Pilta"));
  }

  void sayfaBicimleri() {
    // The writer rounds the A4 media box to whole points.
    const QString yatay = QStringLiteral("842 x 595 pts (A4)");
    const QString dikey = QStringLiteral("595 x 842 pts (A4)");
    struct Durum {
      CiktiTuru tur;
      const char* ay;
      std::optional<std::string> hedef;
      int sayfa;
      QString boyut;
    } tablo[] = {
        {CiktiTuru::asilacak, "2026-05", std::nullopt, 1, yatay},
        {CiktiTuru::asilacak, "2026-05", "*", 2, yatay},  // Depo has nobody: no chart
        {CiktiTuru::kisi, "2026-05", std::nullopt, 4, yatay},
        {CiktiTuru::kisi, "2026-05", "gul", 1, yatay},
        {CiktiTuru::nokta, "2026-05", std::nullopt, 2, dikey},     // Depo needs nobody: no schedule
        {CiktiTuru::nokta, "2026-06", std::nullopt, 1, dikey},     // never distributed
        {CiktiTuru::asilacak, "2026-07", std::nullopt, 1, dikey},  // only a day off
        {CiktiTuru::kisi, "2026-05", "silinmis", 1, dikey},        // nothing to print
    };
    for (const auto& d : tablo) {
      const QStringList boyutlar = sayfaBoyutlari(yaz(is_, d.tur, d.ay, d.hedef));
      QCOMPARE(boyutlar.size(), d.sayfa);
      for (const QString& b : boyutlar) QCOMPARE(b, d.boyut);
    }
  }

  void bosBelgeler() {
    const QString haziran = metin(yaz(is_, CiktiTuru::nokta, "2026-06"));
    QCOMPARE(haziran, QStringLiteral("Haziran 2026 henüz dağıtılmadı."));
    QCOMPARE(metin(yaz(is_, CiktiTuru::kisi, "2026-07")),
             QStringLiteral("Temmuz 2026 henüz dağıtılmadı."));
    QCOMPARE(metin(yaz(is_, CiktiTuru::kisi, "2026-05", "silinmis")),
             QStringLiteral("Bu çıktıda Mayıs 2026 için gösterilecek görev yok."));
    QCOMPARE(metin(yaz(is_, CiktiTuru::nokta, "2026-05", "depo")),
             QStringLiteral("Bu çıktıda Mayıs 2026 için gösterilecek görev yok."));
  }

  void aylikCizelge() {
    const QString yol = yaz(is_, CiktiTuru::asilacak, "2026-05");
    const QString t = metin(yol);
    icerir(t, {QStringLiteral("Güneş & Ortak <Ltd>"),
               QStringLiteral("Aylık vardiya çizelgesi · Mayıs 2026"),
               QStringLiteral("4 kişi"),
               QStringLiteral("Sabah 08.00-16.00 (30 dk ara dinlenme)"),
               QStringLiteral("Akşam 16.00-00.00"),
               QStringLiteral("İzinli"),
               QStringLiteral("Boş: çalışmıyor (hafta tatili ya da boş gün)"),
               QStringLiteral("GK: Giriş Kapısı · D: Depo · O: Otopark"),
               QStringLiteral("Personel"),
               QStringLiteral("Ayşe Yılmaz"),
               QStringLiteral("Çağrı Öztürk (son gün 14 Mayıs)"),
               QStringLiteral("İsmail Işık"),
               QStringLiteral("Gül Şen"),
               QStringLiteral("S+"),
               QStringLiteral("7,5"),
               QStringLiteral("31"),
               QStringLiteral("Resmî tatiller: 1 Mayıs Emek ve Dayanışma Günü; 19 Mayıs"),
               QStringLiteral("Saat: ara dinlenmeler düşülmüş çalışma süresi."),
               QStringLiteral("İlan tarihi"),
               QStringLiteral("İşveren / İşveren vekili"),
               QStringLiteral("Adı soyadı"),
               QStringLiteral("İmza"),
               QStringLiteral("Güneş & Ortak <Ltd> · 20 Mayıs 2026 · Pilta ile hazırlandı")});
    // A one-page document has no page numbers; a leaver before the month has no note.
    QVERIFY(!t.contains(QStringLiteral("Sayfa 1")));
    QVERIFY(!t.contains(QStringLiteral("(ayrıldı)")));
    // Three posts: rows 19 points apart, short names under the marks.
    const auto k = kelimeler(yol);
    const double y1 = kelimeY(k, QStringLiteral("İsmail"), 60),
                 y2 = kelimeY(k, QStringLiteral("Gül"), 60);
    QVERIFY(y1 > 0 && y2 > 0);
    QCOMPARE(qRound((y2 - y1) * 10), 190);
    icerir(t, {QStringLiteral("GK")});
  }

  void sayfaNumaralari() {
    const QString yol = yaz(kalabalikIsletme(80), CiktiTuru::asilacak, "2026-05");
    const QStringList boyutlar = sayfaBoyutlari(yol);
    QCOMPARE(boyutlar.size(), 3);
    const QString t = metin(yol);
    for (int i = 1; i <= 3; ++i) icerir(t, {QStringLiteral("Sayfa %1 / 3").arg(i)});
    // The header row and the page header repeat; one post: rows 14 points apart, no post list.
    QCOMPARE(t.count(QStringLiteral("Personel")), 3);
    QCOMPARE(t.count(QStringLiteral("Aylık vardiya çizelgesi · Mayıs 2026")), 3);
    QVERIFY(!t.contains(QStringLiteral("K: Kapı")));
    const auto k = kelimeler(yol);
    const double y1 = kelimeY(k, QStringLiteral("1"), 60), y2 = kelimeY(k, QStringLiteral("2"), 60);
    QCOMPARE(qRound((y2 - y1) * 10), 140);
  }

  void dinlenmeCumlesi() {
    const QString cumle = QStringLiteral(
        "Vardiya değişiminde en az 11 saat dinlenme ve haftada kesintisiz en az 24 saat tatil "
        "gözetilmiştir.");
    Isletme is = kalabalikIsletme(1);
    QVERIFY(metin(yaz(is, CiktiTuru::asilacak, "2026-05")).contains(cumle));
    // Akşam on the 11th then Sabah on the 12th: 8 hours of rest.
    is.cizelgeler.at("2026-05").atamalar.push_back(atamaYap("2026-05-11", "k", "a", "p0"));
    is.cizelgeler.at("2026-05").atamalar.push_back(atamaYap("2026-05-12", "k", "s", "p0"));
    const QString t = metin(yaz(is, CiktiTuru::asilacak, "2026-05"));
    QVERIFY(t.contains(QStringLiteral("Saat: ara dinlenmeler düşülmüş çalışma süresi.")));
    QVERIFY(!t.contains(cumle));
  }

  void noktaBazinda() {
    const QString t = metin(yaz(is_, CiktiTuru::asilacak, "2026-05", "*"));
    icerir(t, {QStringLiteral("Aylık vardiya çizelgesi · Giriş Kapısı · Mayıs 2026"),
               QStringLiteral("Aylık vardiya çizelgesi · Otopark · Mayıs 2026"),
               QStringLiteral("3 kişi"), QStringLiteral("1 kişi")});
    QVERIFY(!t.contains(QStringLiteral("Depo · Mayıs")));
  }

  void kisiyeOzel() {
    const QString yol = yaz(is_, CiktiTuru::kisi, "2026-05");
    const QString t = metin(yol);
    icerir(t,
           {QStringLiteral("Ayşe Yılmaz"),
            QStringLiteral("Güneş & Ortak <Ltd> · Kişiye özel vardiya çizelgesi · Mayıs 2026"),
            QStringLiteral("Görev yerleri: Giriş Kapısı, Otopark"), QStringLiteral("Pazartesi"),
            QStringLiteral("Çarşamba"), QStringLiteral("Sabah 08.00-16.00"),
            QStringLiteral("Giriş Kapısı"), QStringLiteral("Emek ve Dayanışma Günü"),
            QStringLiteral("Tatil"), QStringLiteral("saat çalışma"),
            QStringLiteral("gece vardiyası"), QStringLiteral("resmî tatilde"),
            QStringLiteral("Çizelgeyi tebellüğ ettim."), QStringLiteral("Tarih:"),
            QStringLiteral("İmza:"), QStringLiteral("Sayfa 1 / 4"), QStringLiteral("Sayfa 4 / 4")});
    // Two shifts on the 5th: two blocks on Ayşe's page.
    const auto k = kelimeler(yol, 1);
    int sabah = 0;
    for (const Kelime& w : k) sabah += w.yazi == QStringLiteral("Sabah") ? 1 : 0;
    QCOMPARE(sabah, 2 + 1);  // the 4th, the 5th and the legend

    const QString gul = metin(yaz(is_, CiktiTuru::kisi, "2026-05", "gul"));
    icerir(gul, {QStringLiteral("Gül Şen"), QStringLiteral("Rapor"),
                 QStringLiteral("2 gün izin/rapor"), QStringLiteral("0 saat çalışma")});
    QVERIFY(!gul.contains(QStringLiteral("Görev yerleri")));
    QVERIFY(!gul.contains(QStringLiteral("Sayfa 1")));
    QVERIFY(!gul.contains(QStringLiteral("İzinli")));  // the legend leaves the leave items out
  }

  void dilVeBaslik() {
    // Every kind of document states Turkish as its language in the catalogue and its name as
    // its title, and stays a PDF qpdf finds no fault in (the language is an appended update).
    struct Durum {
      CiktiTuru tur;
      std::optional<std::string> hedef;
      const char* baslik;
    } tablo[] = {
        {CiktiTuru::asilacak, std::nullopt, "Güneş & Ortak <Ltd> Mayıs 2026 vardiya çizelgesi"},
        {CiktiTuru::kisi, "ayse", "Ayşe Yılmaz Mayıs 2026 çizelgesi"},
        {CiktiTuru::nokta, std::nullopt, "Mayıs 2026 nokta çizelgeleri"},
    };
    for (const auto& d : tablo) {
      const QString yol = yaz(is_, d.tur, "2026-05", d.hedef);
      QCOMPARE(bilgi(yol, QStringLiteral("Title")), QString::fromUtf8(d.baslik));
      const Sonuc denetim = calistir(QStringLiteral("qpdf"), {QStringLiteral("--check"), yol});
      QVERIFY2(denetim.kod == 0, denetim.cikti.constData());
      QVERIFY2(!denetim.cikti.contains("WARNING"), denetim.cikti.constData());
      const Sonuc izleyen =
          calistir(QStringLiteral("qpdf"), {QStringLiteral("--show-object=trailer"), yol});
      static const QRegularExpression kokRe(QStringLiteral(R"(/Root (\d+) (\d+) R)"));
      const auto kok = kokRe.match(QString::fromLatin1(izleyen.cikti));
      QVERIFY2(kok.hasMatch(), izleyen.cikti.constData());
      const Sonuc katalog = calistir(
          QStringLiteral("qpdf"),
          {QStringLiteral("--show-object=") + kok.captured(1) + QLatin1Char(',') + kok.captured(2),
           yol});
      QVERIFY2(katalog.cikti.contains("/Lang (tr-TR)") && katalog.cikti.contains("/Catalog"),
               katalog.cikti.constData());
      // The viewers still read the whole document.
      QVERIFY(!metin(yol).isEmpty());
    }

    // What is not a PDF with a classic cross-reference table, or has its language already,
    // comes back as it was; done twice, the language is added once.
    const QByteArray pdf = pdfOlustur(is_, CiktiIstegi{CiktiTuru::kisi, "2026-05", "ayse", true});
    const QByteArray bir = pdfDiliniEkle(pdf, "tr-TR");
    QCOMPARE(bir, pdf);
    const QByteArray tablo2[] = {QByteArray(), QByteArray("%PDF-1.4\nçöp"),
                                 QByteArray("trailer << /Root 1 0 R >>\nstartxref\n9\n%%EOF")};
    for (const QByteArray& b : tablo2) QCOMPARE(pdfDiliniEkle(b, "tr-TR"), b);
  }

  void takvimSatirlari() {
    // May 2026 starts on a Friday: 5 week rows of 78 points; March 2026 on a Sunday: 6 rows of 65.
    Isletme is = kalabalikIsletme(1);
    Cizelge mart;
    mart.ay = "2026-03";
    mart.atamalar = {atamaYap("2026-03-03", "k", "s", "p0")};
    is.cizelgeler.ata("2026-03", mart);
    const std::pair<const char*, std::pair<const char*, const char*>> tablo[] = {
        {"2026-05", {"11", "18"}}, {"2026-03", {"9", "16"}}};
    const int beklenen[] = {780, 650};
    for (int i = 0; i < 2; ++i) {
      const auto k = kelimeler(yaz(is, CiktiTuru::kisi, tablo[i].first), 1);
      const double a = kelimeY(k, QLatin1String(tablo[i].second.first), 150);
      const double b = kelimeY(k, QLatin1String(tablo[i].second.second), 150);
      QVERIFY(a > 0 && b > 0);
      QCOMPARE(qRound((b - a) * 10), beklenen[i]);
    }
  }

  void noktaCizelgeleri() {
    const QString t = metin(yaz(is_, CiktiTuru::nokta, "2026-05"));
    icerir(t,
           {QStringLiteral("Nokta çizelgesi · Mayıs 2026"), QStringLiteral("Giriş Kapısı"),
            QStringLiteral("Açık günler: her gün"), QStringLiteral("Sabah · 2 kişi, hafta sonu 1"),
            QStringLiteral("Gece · 1 kişi, hafta sonu 0"), QStringLiteral("22.00-06.00"),
            QStringLiteral("Gün"), QStringLiteral("1 Cum"), QStringLiteral("Ayşe Yılmaz"),
            QStringLiteral("1 kişi eksik"), QStringLiteral("2 kişi eksik"), QStringLiteral("—"),
            QStringLiteral("Otopark"),
            QStringLiteral("Açık günler: Pzt, Sal, Çar, Per, Cum; resmî tatillerde kapalı"),
            QStringLiteral("Kapalı"), QStringLiteral("Nokta bu gün kapalı"),
            QStringLiteral("Resmî tatiller: 1 Mayıs"), QStringLiteral("Sayfa 2 / 2")});
    QVERIFY(!t.contains(QStringLiteral("Depo")));
    // An unknown person prints as "?".
    icerir(t, {QStringLiteral("8 Cum ? 1 kişi eksik")});
  }

  void ikiVardiyaAltiSatirliAyda() {
    // August 2026 starts on a Saturday: six week rows. Sunday the 30th is Zafer Bayramı and Ayşe
    // works Sabah at the gate and Akşam at the car park on it: both blocks are printed.
    Isletme is = is_;
    Cizelge& a = is.cizelgeler.at("2026-08");
    a.atamalar.push_back(atamaYap("2026-08-30", "gk", "s", "ayse"));
    a.atamalar.push_back(atamaYap("2026-08-30", "otopark", "a", "ayse"));
    // Five shifts on Monday the 31st cannot stand as blocks: short form, written out below.
    for (const char* v : {"s", "a", "g"})
      a.atamalar.push_back(atamaYap("2026-08-31", "gk", v, "ayse"));
    for (const char* v : {"s", "a"})
      a.atamalar.push_back(atamaYap("2026-08-31", "otopark", v, "ayse"));
    const QString yol = yaz(is, CiktiTuru::kisi, "2026-08", "ayse");
    QCOMPARE(sayfaSayisi(yol), 1);
    const auto k = kelimeler(yol);
    // The Sunday column is the last: everything right of its left edge is in it.
    double sol = -1;
    for (const Kelime& w : k)
      if (w.yazi == QStringLiteral("Pazar")) sol = (w.x + w.x2) / 2 - (842 - 48) / 7.0 / 2 - 1;
    QVERIFY(sol > 0);
    double otuz = -1;
    for (const Kelime& w : k)
      if (w.yazi == QStringLiteral("30") && w.x > sol) otuz = w.y;
    QVERIFY(otuz > 0);
    QStringList gunde;
    for (const Kelime& w : k)
      if (w.y > otuz && w.y < otuz + 60 && w.x > sol) gunde << w.yazi;
    const QString t = gunde.join(QLatin1Char(' '));
    icerir(t, {QStringLiteral("Sabah"), QStringLiteral("Akşam"), QStringLiteral("08.00-16.00"),
               QStringLiteral("16.00-00.00")});
    const QString hepsi = metin(yol);
    icerir(hepsi,
           {QStringLiteral("S+A+G+S+A"),
            QStringLiteral(
                "Kutuya sığmayan günler: 31 Ağustos: Sabah 08.00-16.00 (Giriş Kapısı), Akşam "
                "16.00-00.00 (Giriş Kapısı), Gece 22.00-06.00 (Giriş Kapısı), Sabah 08.00-16.00 "
                "(Otopark), Akşam 16.00-00.00 (Otopark).")});
    QCOMPARE(altBilgiAltindaKalan(yol), QString());
  }

  void altBilgiyeBinmez() {
    // Six shifts with long names: the legend wraps over several lines, yet the receipt line and
    // everything else stay above the footer, with both shifts of the 20th printed.
    const Isletme is = altiVardiyaliIsletme();
    for (bool renkli : {true, false}) {
      const QString kisi = yaz(is, CiktiTuru::kisi, "2026-03", std::nullopt, renkli);
      QCOMPARE(sayfaSayisi(kisi), 1);
      QCOMPARE(altBilgiAltindaKalan(kisi), QString());
      const QString t = metin(kisi);
      icerir(t, {QStringLiteral("Çizelgeyi tebellüğ ettim."),
                 QStringLiteral("Gece bekçi vardiyası 22.00-06.00"),
                 QStringLiteral("kutudaki gün başlar")});
      // The 20th (a Friday, Ramazan Bayramı) holds its weekday shift and the night.
      int beklenen = 2;  // the legend's item and its midnight note
      for (const Atama& a : is.cizelgeler.bul("2026-03")->atamalar) beklenen += a.v == "v6" ? 1 : 0;
      int gece = 0;
      for (const Kelime& w : kelimeler(kisi)) gece += w.yazi == QStringLiteral("bekçi") ? 1 : 0;
      QCOMPARE(gece, beklenen);
    }
    QCOMPARE(altBilgiAltindaKalan(yaz(is, CiktiTuru::asilacak, "2026-03")), QString());
    QCOMPARE(altBilgiAltindaKalan(yaz(is, CiktiTuru::nokta, "2026-03")), QString());
  }

  void noktaLejantiBirKez() {
    // The chart's legend lists every post. A business with hundreds of posts gets it on the first
    // page only: no page of legend on every page of the chart.
    Isletme is = buyukIsletme(200);
    const int tabanSayfa = sayfaSayisi(yaz(is, CiktiTuru::asilacak, "2026-03"));
    for (int k = 0; k < 400; ++k) {
      Nokta nk;
      nk.id = "bos" + std::to_string(k);
      nk.ad = "Yedek nokta " + std::to_string(k + 1);
      is.noktalar.push_back(nk);
    }
    const QString yol = yaz(is, CiktiTuru::asilacak, "2026-03");
    QVERIFY(sayfaSayisi(yol) <= tabanSayfa + 2);
    int sayfaBasi = 0;
    for (int sayfa = 1; sayfa <= sayfaSayisi(yol); ++sayfa) {
      const auto w = kelimeler(yol, sayfa);
      if (std::any_of(w.begin(), w.end(),
                      [](const Kelime& k) { return k.yazi == QStringLiteral("Yedek"); }))
        ++sayfaBasi;
    }
    QCOMPARE(sayfaBasi, 1);
    QCOMPARE(altBilgiAltindaKalan(yol), QString());
  }

  void azSatirliSayfaYok() {
    // Whatever the number of people, the wall chart's last page carries at least three rows with
    // the signature block, and no page goes over the footer.
    for (int n : {20, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                  34, 50, 52, 54, 55, 56, 57, 58, 59, 60, 61, 62}) {
      const QString yol = yaz(kalabalikIsletme(n), CiktiTuru::asilacak, "2026-05");
      const auto satirlar = sayfaBasinaSatir(
          yol, [](const Kelime& w) { return w.yazi == QStringLiteral("Kişi") && w.x < 40; });
      int toplam = 0;
      for (int s : satirlar) {
        QVERIFY2(s >= 3, qPrintable(QStringLiteral("%1 kişi: %2 satırlı sayfa").arg(n).arg(s)));
        toplam += s;
      }
      QCOMPARE(toplam, n);
      const auto son = kelimeler(yol, sayfaSayisi(yol));
      QVERIFY(kelimeY(son, QStringLiteral("İlan")) > 0);
    }
    // 300 people: the chart and the post schedules.
    const Isletme buyuk = buyukIsletme(300);
    const QString asilacak = yaz(buyuk, CiktiTuru::asilacak, "2026-03");
    for (int s : sayfaBasinaSatir(asilacak, [](const Kelime& w) {
           return w.yazi == QStringLiteral("Çalışan") && w.x < 40;
         }))
      QVERIFY(s >= 3);
    QCOMPARE(altBilgiAltindaKalan(asilacak), QString());
    static const QRegularExpression gunAdi(QStringLiteral("^(Pzt|Sal|Çar|Per|Cum|Cmt|Paz)$"));
    const QString nokta = yaz(buyuk, CiktiTuru::nokta, "2026-03");
    const auto satirlar = sayfaBasinaSatir(
        nokta, [](const Kelime& w) { return w.x < 60 && gunAdi.match(w.yazi).hasMatch(); });
    int toplam = 0;
    for (int s : satirlar) {
      QVERIFY2(s >= 3, qPrintable(QString::number(s)));
      toplam += s;
    }
    QCOMPARE(toplam, 30 * 31);
    QCOMPARE(altBilgiAltindaKalan(nokta), QString());
  }

  void noktaCizelgesiAzSatirBirakmaz() {
    // The first m days have forty people at the post (three lines of names), the others one: as m
    // grows the table runs over onto a second page by any amount, and at every m the last page
    // keeps at least three days.
    static const QRegularExpression gunAdi(QStringLiteral("^(Pzt|Sal|Çar|Per|Cum|Cmt|Paz)$"));
    for (int m = 8; m <= 31; ++m) {
      Isletme is = kalabalikIsletme(40);
      Cizelge& c = is.cizelgeler.at("2026-05");
      c.atamalar.clear();
      int d = 0;
      for (const Tarih& t : ayGunleri("2026-05")) {
        const int kisi = d++ < m ? 40 : 1;
        for (int i = 0; i < kisi; ++i)
          c.atamalar.push_back(atamaYap(tarihYaz(t), "k", "s", "p" + std::to_string(i)));
      }
      const QString yol = yaz(is, CiktiTuru::nokta, "2026-05");
      const auto satirlar = sayfaBasinaSatir(
          yol, [](const Kelime& w) { return w.x < 60 && gunAdi.match(w.yazi).hasMatch(); });
      int toplam = 0;
      for (int s : satirlar) {
        QVERIFY2(s >= 3, qPrintable(QStringLiteral("m = %1: %2 satırlı sayfa").arg(m).arg(s)));
        toplam += s;
      }
      QCOMPARE(toplam, 31);
      QCOMPARE(altBilgiAltindaKalan(yol), QString());
    }
  }

  void kucukYaziHatalari() {
    // A holiday name longer than two lines of the post schedule's day column ends with "…".
    const auto k = kelimeler(yaz(is_, CiktiTuru::nokta, "2026-05", "gk"));
    bool ucNokta = false;
    for (const Kelime& w : k) ucNokta = ucNokta || (w.x < 90 && w.yazi.endsWith(QChar(0x2026)));
    QVERIFY(ucNokta);

    // Control characters in names are dropped from the texts, and the XMP packet stays valid XML.
    Isletme is = is_;
    is.ad = "Güneş & <Ortak>";
    is.personel[0].ad = "Ayşe Yılmaz";
    const QString yol = yaz(is, CiktiTuru::kisi, "2026-05", "ayse");
    const QString t = metin(yol);
    icerir(t, {QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Güneş & <Ortak> · Kişiye özel")});
    QVERIFY(!t.contains(QChar(0x07)) && !t.contains(QChar(0x1b)));
    const Sonuc m = calistir(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), yol});
    QCOMPARE(m.kod, 0);
    QVERIFY(m.cikti.contains("xmpmeta"));
    QXmlStreamReader xml(m.cikti);
    while (!xml.atEnd()) xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(bilgi(yol, QStringLiteral("Title")),
             QStringLiteral("Ayşe Yılmaz Mayıs 2026 çizelgesi"));
  }

 private:
  // How far two images of the same size are apart, over blocks of 3 × 3 pixels (the smoothing of
  // edges, which two renderers do a little differently, averages out in a block; a missing or
  // moved word does not): the mean difference of the blocks' colour channels (0…255) and the share
  // of blocks where a channel differs by more than 32.
  struct Fark {
    double ortalama = 1e9;
    double buyukPay = 1;
  };
  static Fark fark(const QImage& a0, const QImage& b0) {
    if (a0.size() != b0.size() || a0.isNull()) return {};
    const QImage a = a0.convertToFormat(QImage::Format_RGB32);
    const QImage b = b0.convertToFormat(QImage::Format_RGB32);
    constexpr int k = 3;
    double toplam = 0;
    qint64 buyuk = 0, blok = 0;
    for (int by = 0; by + k <= a.height(); by += k) {
      for (int bx = 0; bx + k <= a.width(); bx += k) {
        int d[3] = {0, 0, 0};
        for (int y = by; y < by + k; ++y) {
          const auto* sa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
          const auto* sb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
          for (int x = bx; x < bx + k; ++x) {
            d[0] += qRed(sa[x]) - qRed(sb[x]);
            d[1] += qGreen(sa[x]) - qGreen(sb[x]);
            d[2] += qBlue(sa[x]) - qBlue(sb[x]);
          }
        }
        const double r = std::abs(d[0]) / 9.0, g = std::abs(d[1]) / 9.0, m = std::abs(d[2]) / 9.0;
        toplam += (r + g + m) / 3;
        if (std::max({r, g, m}) > 32) ++buyuk;
        ++blok;
      }
    }
    return {toplam / blok, double(buyuk) / blok};
  }

  // A page of the saved file as poppler draws it, `olcek` pixels per point, at exactly the size
  // of the preview's image.
  QImage dosyaSayfasi(const QString& yol, int sayfa, const QSize& boyut) {
    const QString on = klasor_.filePath(QStringLiteral("sayfa%1").arg(++sayac_));
    calistir(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-f"), QString::number(sayfa + 1), QStringLiteral("-l"),
         QString::number(sayfa + 1), QStringLiteral("-scale-to-x"), QString::number(boyut.width()),
         QStringLiteral("-scale-to-y"), QString::number(boyut.height()), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), yol, on});
    return QImage(on + QStringLiteral(".png"));
  }

 private slots:
  // The preview paints a page with the documents' own painter: it is the saved file's page, as
  // poppler renders it, to within the smoothing of edges (the largest seen: mean 1.3, 1.3 % of the
  // blocks); the same page 1.5 points off its place is far off by the same measure.
  void onizlemeDosyaninAynisi_data() {
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("ay");
    QTest::addColumn<bool>("renkli");
    QTest::addColumn<int>("sayfa");
    QTest::addColumn<double>("olcek");
    QTest::addColumn<int>("isletme");  // 0: sample, 1: six shifts, 2: 80 people
    QTest::newRow("asılacak renkli")
        << int(CiktiTuru::asilacak) << "2026-05" << true << 0 << 1.5 << 0;
    QTest::newRow("asılacak siyah-beyaz")
        << int(CiktiTuru::asilacak) << "2026-05" << false << 0 << 1.0 << 0;
    QTest::newRow("kişiye özel") << int(CiktiTuru::kisi) << "2026-05" << true << 1 << 1.25 << 0;
    QTest::newRow("nokta") << int(CiktiTuru::nokta) << "2026-05" << true << 0 << 2.0 << 0;
    QTest::newRow("altı vardiya, takvim")
        << int(CiktiTuru::kisi) << "2026-03" << true << 0 << 1.5 << 1;
    QTest::newRow("kalabalık, ikinci sayfa")
        << int(CiktiTuru::asilacak) << "2026-05" << true << 1 << 1.0 << 2;
  }
  void onizlemeDosyaninAynisi() {
    QFETCH(int, tur);
    QFETCH(QString, ay);
    QFETCH(bool, renkli);
    QFETCH(int, sayfa);
    QFETCH(double, olcek);
    QFETCH(int, isletme);
    const Isletme is = isletme == 0   ? is_
                       : isletme == 1 ? altiVardiyaliIsletme()
                                      : kalabalikIsletme(80);
    const CiktiIstegi istek{static_cast<CiktiTuru>(tur), ay.toStdString(), std::nullopt, renkli};
    const PdfBelgesi belge = pdfBelgesi(is, istek);
    QVERIFY(belge.sayfaSayisi() > sayfa);
    const QImage onizleme = belge.sayfaResmi(sayfa, olcek);
    const QSizeF noktalar = belge.sayfaBoyutu(sayfa);
    QCOMPARE(onizleme.size(),
             QSize(qRound(noktalar.width() * olcek), qRound(noktalar.height() * olcek)));
    const QString yol = klasor_.filePath(QStringLiteral("onizleme%1.pdf").arg(++sayac_));
    QVERIFY(dosyayaYaz(yol, belge.pdf()));
    const QImage dosya = dosyaSayfasi(yol, sayfa, onizleme.size());
    QCOMPARE(dosya.size(), onizleme.size());
    const Fark f = fark(onizleme, dosya);
    qInfo("%s: ortalama fark %.3f, büyük fark %.4f %%", QTest::currentDataTag(), f.ortalama,
          100 * f.buyukPay);
    QVERIFY2(f.ortalama < 2.0 && f.buyukPay < 0.02,
             qPrintable(QStringLiteral("%1 / %2").arg(f.ortalama).arg(f.buyukPay)));
    // The measure catches a page painted a little off its place (1.5 points).
    QImage kaymis(onizleme.size(), QImage::Format_ARGB32_Premultiplied);
    kaymis.fill(Qt::white);
    {
      QPainter p(&kaymis);
      belge.sayfaCiz(p, sayfa, QRectF(QPointF(1.5 * olcek, 1.5 * olcek), QSizeF(onizleme.size())));
    }
    const Fark yanlis = fark(kaymis, dosya);
    qInfo("%s: kaymış %.3f / %.4f %%", QTest::currentDataTag(), yanlis.ortalama,
          100 * yanlis.buyukPay);
    QVERIFY2(yanlis.ortalama > 2.0 && yanlis.buyukPay > 0.02,
             qPrintable(QStringLiteral("%1 / %2").arg(yanlis.ortalama).arg(yanlis.buyukPay)));
  }

  void siyahBeyaz() {
    const QString renkli = yaz(is_, CiktiTuru::asilacak, "2026-05", std::nullopt, true);
    const QString sb = yaz(is_, CiktiTuru::asilacak, "2026-05", std::nullopt, false);
    struct Durum {
      const char* isaret;
      QRgb renkli, siyahBeyaz;
    } tablo[] = {
        {"G", 0xFFDDE2F6, 0xFFFFFFFF},  // night shift on Monday the 4th
        {"İ", 0xFFE7EDED, 0xFFFFFFFF},  // Gül's sick note on the 4th
        {"A", 0xFFFFE1CC, 0xFFFCE7D8},  // 1 May: in black and white the holiday background shows
    };
    for (const auto& d : tablo) {
      QCOMPARE(isaretRengi(renkli, QString::fromUtf8(d.isaret)) & 0xFFFFFF, d.renkli & 0xFFFFFF);
      QCOMPARE(isaretRengi(sb, QString::fromUtf8(d.isaret)) & 0xFFFFFF, d.siyahBeyaz & 0xFFFFFF);
    }
  }
};

QTEST_MAIN(PdfTesti)
#include "pdf_test.moc"
