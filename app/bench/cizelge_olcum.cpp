// Measurements of the schedule page on a 300-person month (QBENCHMARK: reported, never asserted):
// the month computation, the rebuild after one change, and painting the visible part of the grid.
// Run with -iterations N for steadier numbers.
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include "cizelge_destek.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/cizelge/cizelge_sayfasi_hesap.h"

using namespace pilta;
using namespace pilta::test;

namespace {

const Tarih bugunTarihi{2026, 3, 10};
const std::string ay = "2026-03";

// The factory sample grown to 300 people with its needs scaled alike, distributed.
Isletme buyukFabrika() {
  Isletme is = ornekFabrika(bugunTarihi, sabitZaman(bugunTarihi));
  const std::vector<Personel> asil = is.personel;
  for (int i = static_cast<int>(is.personel.size()); i < 300; ++i) {
    Personel p = asil[static_cast<std::size_t>(i) % asil.size()];
    p.id = "k" + std::to_string(i);
    p.ad = p.ad + " " + std::to_string(i);
    p.sicil = std::to_string(2000 + i);
    is.personel.push_back(p);
  }
  for (Nokta& n : is.noktalar) {
    for (auto& [v, k] : n.ihtiyac) k *= 9;
    if (n.haftaSonu)
      for (auto& [v, k] : *n.haftaSonu) k *= 9;
  }
  DagitimSecenekleri s;
  s.deneme = 2;
  is.cizelgeler.ata(ay, ayiDagit(is, ay, s).cizelge);
  return is;
}

}  // namespace

class CizelgeOlcumu : public QObject {
  Q_OBJECT
  std::unique_ptr<Ortam> o_;
  CizelgeSayfasi* sayfa_ = nullptr;

 private slots:
  void initTestCase() {
    temayiKur(*qApp);
    o_ = std::make_unique<Ortam>(buyukFabrika(), bugunTarihi);
    o_->durum->gecerliAyiAyarla(ay);
    o_->pencere->resize(1720, 1000);
    auto* d = new QVBoxLayout(o_->pencere.get());
    sayfa_ = new CizelgeSayfasi(*o_->durum, o_->pencere.get());
    d->addWidget(sayfa_);
    o_->pencere->show();
    (void)QTest::qWaitForWindowExposed(o_->pencere.get());
    QCOMPARE(sayfa_->hesap()->kisiler.size(), std::size_t(300));
  }
  void cleanupTestCase() { o_.reset(); }

  void ayHesabi() {
    QBENCHMARK { ayHesapla(o_->is(), ay, 0); }
  }

  // One hand change through the editing state, with everything the page does after it.
  void degisiklikSonrasiYenileme() {
    const std::string kisi = o_->is().personel[150].id;
    bool bos = false;
    QBENCHMARK {
      bos = !bos;
      o_->durum->degistir([&](Isletme& is) {
        auto& at = is.cizelgeler.at(ay).atamalar;
        std::erase_if(at, [&](const Atama& a) { return a.p == kisi && a.g == "2026-03-12"; });
        if (bos) at.push_back({"2026-03-12", "", "", kisi, true});
      });
    }
  }

  void izgaraBoyama() {
    QWidget* govde = sayfa_->izgara()->govde();
    QBENCHMARK { govde->repaint(); }
  }

  void kaydirmaBoyamasi() {
    QWidget* govde = sayfa_->izgara()->govde();
    auto* dikey = sayfa_->izgara()->dikey();
    int i = 0;
    QBENCHMARK {
      dikey->setValue((i++ * 34) % std::max(1, dikey->maximum()));
      govde->repaint();
    }
  }
};

QTEST_MAIN(CizelgeOlcumu)
#include "cizelge_olcum.moc"
