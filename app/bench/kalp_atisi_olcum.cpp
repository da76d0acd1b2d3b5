// The longest wait of the interface thread during the work the pages hand to workers, measured by
// a heartbeat: a 1 ms timer on the interface thread records the longest gap between its ticks while
// the action runs to its end. Each figure should stay at or under 50 ms. Printed, never asserted.
//   "Ayrı dosyalar" for 300 people; "Sorunları düzelt" on 300- and 750-person short months;
//   opening a 1000-person month with open places; one hand edit on it; every page of the main
//   window chosen in turn at 300 and 1000 people, with a stopwatch from the choice to the page's
//   first frame on the screen.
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
#include "ekranlar/ana/ana_ekran.h"
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "main.h"
#include "puantaj.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/durum.h"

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

// Notes when the window next paints: the page chosen is on the screen from then on.
class IlkKare : public QObject {
 public:
  explicit IlkKare(QWidget* w) : w_(w) { w_->installEventFilter(this); }
  ~IlkKare() override { w_->removeEventFilter(this); }
  void basla() {
    boyandi_ = false;
    saat_.start();
  }
  bool boyandi() const { return boyandi_; }
  double ms() const { return ms_; }

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    if (nesne == w_ && olay->type() == QEvent::UpdateRequest && !boyandi_ && saat_.isValid()) {
      // Painted once this request is handled: timed after it.
      QTimer::singleShot(0, this, [this] {
        if (boyandi_) return;
        boyandi_ = true;
        ms_ = static_cast<double>(saat_.nsecsElapsed()) / 1e6;
      });
    }
    return QObject::eventFilter(nesne, olay);
  }

 private:
  QWidget* w_;
  QElapsedTimer saat_;
  bool boyandi_ = false;
  double ms_ = 0;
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

  void sayfaGecisleri_data() {
    QTest::addColumn<int>("kisi");
    QTest::newRow("300") << 300;
    QTest::newRow("1000") << 1000;
  }
  void sayfaGecisleri() {
    QFETCH(int, kisi);
    QTemporaryDir klasor;
    auto depo = std::make_shared<DosyaDeposu>(std::filesystem::path(klasor.path().toStdString()));
    depo->kaydet(kisaAy(kisi));
    UygulamaDurumu durum(depo, std::make_shared<BellekAyarlari>());
    durum.saat = [] { return sabitZaman(bugunTarihi, 8); };
    durum.yukle();
    if (!durum.acik() && !durum.isletmeler().empty()) durum.sec(durum.isletmeler().front()->id);
    QVERIFY(durum.acik());
    durum.acik()->gecerliAyiAyarla(ay);
    PiltaUygulamasi pencere(durum);
    pencere.resize(1366, 768);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    AnaEkran* ekran = pencere.anaEkran();
    const auto bosta = [&] { return pencere.findChildren<QFutureWatcherBase*>().isEmpty(); };
    ekran->git(Bolum::cizelge);
    QVERIFY(QTest::qWaitFor(bosta, 600000));
    QTest::qWait(50);
    IlkKare kare(&pencere);
    const Bolum sira[] = {Bolum::personel, Bolum::cizelge,  Bolum::vardiyalar, Bolum::noktalar,
                          Bolum::izinler,  Bolum::kurallar, Bolum::ciktilar,   Bolum::baslangic,
                          Bolum::personel, Bolum::cizelge};
    for (Bolum b : sira) {
      kare.basla();
      const double ms = olc([&] { ekran->git(b); }, [&] { return kare.boyandi() && bosta(); });
      std::printf("%-48s en uzun bekleme %7.1f ms, ilk kare %7.1f ms %s\n",
                  qPrintable(QStringLiteral("%1 kişi: %2 sayfası").arg(kisi).arg(bolumEtiketi(b))),
                  ms, kare.ms(), kare.ms() <= 100 ? "" : "(100 ms üstü)");
      std::fflush(stdout);
      QTest::qWait(30);
    }
    pencere.hide();
  }
};

QTEST_MAIN(KalpAtisiOlcumu)
#include "kalp_atisi_olcum.moc"
