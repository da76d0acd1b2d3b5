// Every sample business, distributed month after month, keeps the rules the distribution promises:
// the audit finds no short rest, no seven-day run, no double booking, no work on leave, no night
// work for those who may not, and nobody at a post they do not work at.
#include <QtTest>
#include <set>

#include "dagitim.h"
#include "denetim.h"
#include "veri/ornek.h"

using namespace pilta;

class OrnekDenetimTesti : public QObject {
  Q_OBJECT

 private slots:
  void kurallaraUyar_data() {
    QTest::addColumn<int>("sira");
    const auto& secenekler = ornekSecenekleri();
    for (int i = 0; i < static_cast<int>(secenekler.size()); ++i)
      QTest::newRow(secenekler[static_cast<std::size_t>(i)].ad.c_str()) << i;
  }

  void kurallaraUyar() {
    QFETCH(int, sira);
    const auto& secenek = ornekSecenekleri()[static_cast<std::size_t>(sira)];
    const Tarih bugun{2026, 3, 19};
    Isletme isletme = secenek.olustur(bugun);
    const std::set<UyariTuru> yasak{UyariTuru::dinlenme, UyariTuru::yediGun, UyariTuru::cakisma,
                                    UyariTuru::izinli,   UyariTuru::gece,    UyariTuru::nokta};

    // Consecutive months, so that each audit also sees the end of the month before; March holds
    // the Ramadan holiday and the sample's leaves.
    QStringList bulgular;
    for (const char* ay : {"2026-02", "2026-03", "2026-04"}) {
      auto sonuc = ayiDagit(isletme, ay);
      isletme.cizelgeler[ay] = std::move(sonuc.cizelge);
      isletme.desenSirasi = std::move(sonuc.desenSirasi);
      QVERIFY(ayDagitildi(isletme, ay));
      for (const Uyari& u : cizelgeDenetle(isletme, ay)) {
        if (!yasak.count(u.tur)) continue;
        std::string hucreler;
        for (const auto& h : u.hucreler) hucreler += (hucreler.empty() ? "" : ", ") + h;
        bulgular << QString::fromStdString(std::string(ay) + " " + std::string(uyariKodu(u.tur)) +
                                           ": " + u.baslik + " — " + u.aciklama + " [" + hucreler +
                                           "]");
      }
    }
    QVERIFY2(bulgular.isEmpty(),
             qPrintable(QString::fromStdString(secenek.ad) + QStringLiteral(":\n") +
                        bulgular.join(QStringLiteral("\n"))));
  }
};

QTEST_MAIN(OrnekDenetimTesti)
#include "ornek_denetim_test.moc"
