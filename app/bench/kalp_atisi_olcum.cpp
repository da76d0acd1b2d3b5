// The longest wait of the interface thread during the work the pages hand to workers, measured by
// a heartbeat: a 1 ms timer on the interface thread records the longest gap between its ticks while
// the action runs to its end. Each figure should stay at or under 50 ms. Printed, never asserted.
//   "Ayrı dosyalar" for 300 people; "Sorunları düzelt" on 300- and 750-person short months;
//   opening a 1000-person month with open places; one hand edit on it.
#include <QDir>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <cstdio>

#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dosyalar.h"
#include "buyuk_isletme.h"
#include "cizelge_destek.h"
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "puantaj.h"

using namespace pilta;
using namespace pilta::test;

namespace {

const Tarih bugunTarihi{2026, 3, 10};
const std::string ay = "2026-03";

// Ticks every millisecond on the interface thread and keeps the longest gap between two ticks.
class KalpAtisi {
 public:
  KalpAtisi() {
    zamanlayici_.setTimerType(Qt::PreciseTimer);
    zamanlayici_.setInterval(1);
    QObject::connect(&zamanlayici_, &QTimer::timeout, [this] { vur(); });
    saat_.start();
    zamanlayici_.start();
  }
  double enUzunMs() {
    vur();
    return static_cast<double>(enUzun_) / 1e6;
  }

 private:
  void vur() {
    const qint64 an = saat_.nsecsElapsed();
    enUzun_ = std::max(enUzun_, an - son_);
    son_ = an;
  }
  QTimer zamanlayici_;
  QElapsedTimer saat_;
  qint64 son_ = 0, enUzun_ = 0;
};

// The large business with needs raised by a half, so that places stay open, distributed.
Isletme kisaAy(int kisiSayisi) {
  Isletme is = buyukIsletme(kisiSayisi, ay);
  for (Nokta& n : is.noktalar) {
    for (auto& [v, k] : n.ihtiyac) k = k * 3 / 2 + 1;
    if (n.haftaSonu)
      for (auto& [v, k] : *n.haftaSonu) k = k * 3 / 2 + 1;
  }
  DagitimSecenekleri s;
  s.deneme = 1;
  dagitimiYaz(is, ay, ayiDagit(is, ay, s), sabitZaman(bugunTarihi, 8));
  return is;
}

// Runs `eylem` from the event loop and waits for `bitti`; answers the longest stall.
double olc(const std::function<void()>& eylem, const std::function<bool()>& bitti) {
  KalpAtisi k;
  QTimer::singleShot(0, eylem);
  QTest::qWait(5);
  if (!QTest::qWaitFor(bitti, 600000)) qWarning("zaman aşımı");
  QTest::qWait(20);
  return k.enUzunMs();
}

void yaz(const char* ad, double ms) {
  std::printf("%-48s en uzun bekleme %7.1f ms %s\n", ad, ms, ms <= 50 ? "" : "(50 ms üstü)");
  std::fflush(stdout);
}

struct SayfaOrtami : Ortam {
  explicit SayfaOrtami(Isletme is) : Ortam(std::move(is), bugunTarihi) {
    durum->gecerliAyiAyarla(ay);
    new QVBoxLayout(pencere.get());
    pencere->resize(1366, 768);
    pencere->show();
    (void)QTest::qWaitForWindowExposed(pencere.get());
  }
  template <class T>
  T* ekle(T* w) {
    pencere->layout()->addWidget(w);
    return w;
  }
  bool isciYok() const { return pencere->findChildren<QFutureWatcherBase*>().isEmpty(); }
};

}  // namespace

class KalpAtisiOlcumu : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    temayiKur(*qApp);
    ekranHizmetleri().sorunlarDuzeltilsinMi = [](QWidget*, const std::string&) { return true; };
  }

  void ayriDosyalar300() {
    SayfaOrtami o(kisaAy(300));
    QTemporaryDir klasor;
    bilesenHizmetleri().klasorSec = [&]() -> std::optional<QString> { return klasor.path(); };
    auto* sayfa = o.ekle(new CiktilarSayfasi(*o.durum));
    const auto kisiler = ayinPersoneli(o.is(), ay);
    QTest::qWait(50);
    const double ms = olc([&] { sayfa->kisiDosyalari(kisiler); },
                          [&] { return o.isciYok() && !o.bildirim().isEmpty(); });
    yaz(qPrintable(QStringLiteral("Ayrı dosyalar, %1 kişi").arg(kisiler.size())), ms);
  }

  void sorunlariDuzelt_data() {
    QTest::addColumn<int>("kisi");
    QTest::newRow("300") << 300;
    QTest::newRow("750") << 750;
  }
  void sorunlariDuzelt() {
    QFETCH(int, kisi);
    Isletme is = kisaAy(kisi);
    // Leaves written after the distribution: their days hold work the fix must move.
    for (int i = 0; i < kisi; i += 7) {
      Izin z;
      z.id = "sonradan" + std::to_string(i);
      z.personel = is.personel[static_cast<std::size_t>(i)].id;
      z.baslangic = "2026-03-16";
      z.bitis = "2026-03-20";
      z.tur = IzinTuru::rapor;
      is.izinler.push_back(z);
    }
    SayfaOrtami o(std::move(is));
    auto* sayfa = o.ekle(new CizelgeSayfasi(*o.durum));
    QVERIFY(QTest::qWaitFor([&] { return o.isciYok(); }, 600000));
    const int no = o.durum->degisiklikNo();
    const double ms =
        olc([&] { sayfa->sorunlariDuzelt(); }, [&] { return !sayfa->mesgul() && o.isciYok(); });
    yaz(qPrintable(QStringLiteral("Sorunları düzelt, %1 kişilik kısa ay").arg(kisi)), ms);
    QVERIFY(o.durum->degisiklikNo() == no + 1);
  }

  void binKisilikAyVeElleDegisiklik() {
    SayfaOrtami o(kisaAy(1000));
    CizelgeSayfasi* sayfa = nullptr;
    const double acilis = olc([&] { sayfa = o.ekle(new CizelgeSayfasi(*o.durum)); },
                              [&] { return sayfa && o.isciYok(); });
    yaz("1000 kişilik ayı açmak", acilis);
    const std::string kisi = o.is().personel[500].id;
    const double duzenleme = olc([&] { o.durum->gunuYaz(kisi, "2026-03-12", std::nullopt, true); },
                                 [&] { return o.isciYok(); });
    yaz("1000 kişilik ayda bir elle değişiklik", duzenleme);
  }
};

QTEST_MAIN(KalpAtisiOlcumu)
#include "kalp_atisi_olcum.moc"
