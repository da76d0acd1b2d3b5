// The application state and the editing state with real files in a temporary folder: start-up,
// temporary samples, delete, import, restore, backups, undo/redo, the delayed save and its
// failures, and the month versions.
#include "veri/durum.h"

#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "cikti/takvim.h"
#include "kancalar.h"
#include "veri/veri_hizmetleri.h"
#include "veri_destek.h"

namespace fs = std::filesystem;
using namespace pilta;
using namespace pilta::test;
using namespace std::chrono;

namespace {

// Builds a month with one task per person, k from 0 to kisi - 1, each on its own day.
// ayYap("2026-03", 4) gives p0 on 2026-03-01 up to p3 on 2026-03-04. The k % 9 keeps the day at
// one digit, so a tenth person would start again at day 01.
Cizelge ayYap(const std::string& ay, int kisi) {
  Cizelge c;
  c.ay = ay;
  c.dagitim = an(2026, 1, 1);
  for (int k = 0; k < kisi; ++k) {
    std::string gun = ay;
    gun.append("-0").push_back(static_cast<char>('1' + k % 9));
    c.atamalar.push_back(
        Atama{gun, "kapi", "sabah", std::string(1, 'p') += std::to_string(k), false});
  }
  return c;
}

// Gives each test the same starting point: four people and three months with four tasks each.
// Tests count on these numbers, so a person more here breaks sizes such as 5 after one kisiEkle.
// The guncelleme argument matters where the order by last change decides which business is opened.
Isletme isletmeYap(const std::string& ad, ZamanDamgasi guncelleme = an(2026, 3, 1)) {
  Isletme i = kapiIsletmesi(ad, 4);
  for (const char* ay : {"2026-02", "2026-03", "2026-04"}) i.cizelgeler.ata(ay, ayYap(ay, 4));
  i.olusturma = an(2026, 1, 1);
  i.guncelleme = guncelleme;
  return i;
}

// A change that is sure to be a real one: the new id makes the business differ from before, so
// degistir returns true and records a step. The size of personel then tells how many of these
// changes are in effect.
void kisiEkle(Isletme& i) {
  Personel p;
  p.id = kimlikUret();
  p.ad = "Yeni kişi";
  i.personel.push_back(p);
}

}  // namespace

class DurumTesti : public QObject {
  Q_OBJECT

  GeciciKlasor gecici_;
  // The clock that the states read through their saat function. Tests move it by hand to reach the
  // next day, break a typing series or get a new version id. The delayed save doesn't wait for it:
  // gecikmeliKayit sees its save happen while this value stands still.
  ZamanDamgasi simdiki_ = an(2026, 3, 19, 8, 30, 0);
  // Collects the lines the services write to the log, so that a test can check an error that was
  // only logged and not thrown.
  std::vector<std::string> gunluk_;

  fs::path kok() const { return gecici_.kok(); }

  // Makes a state on the test folder as a program start would. Calling it again in one test plays
  // a restart: the folder stays, and settings survive if the same ayarlar object is passed in. The
  // clock is set before the caller runs yukle, because loading already takes the daily backups and
  // dates them.
  std::unique_ptr<UygulamaDurumu> durumYap(std::shared_ptr<Ayarlar> ayarlar = nullptr) {
    if (!ayarlar) ayarlar = std::make_shared<DosyaAyarlari>(kok());
    auto d = std::make_unique<UygulamaDurumu>(std::make_shared<DosyaDeposu>(kok()), ayarlar);
    d->saat = [this] { return simdiki_; };
    return d;
  }
  // Counts through a new store on the folder, so the number comes from the files and not from the
  // store object the state holds.
  std::size_t yedekSayisi(const std::string& id) { return DosyaDeposu(kok()).yedekler(id).size(); }

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  // The hooks are saved before gunlukYazici is replaced. In the other order the saved value would
  // be this test's own lambda, and it would stay installed after the test.
  void init() {
    kancalar_.emplace();
    QVERIFY(gecici_.bosalt());
    simdiki_ = an(2026, 3, 19, 8, 30, 0);
    gunluk_.clear();
    veriHizmetleri().gunlukYazici = [this](const std::string& s) { gunluk_.push_back(s); };
  }
  void cleanup() { kancalar_.reset(); }

  // A first start has nothing to open and nothing to back up, so it must not leave an empty backup
  // folder behind either.
  void bosKlasorleBaslangic() {
    auto d = durumYap();
    d->yukle();
    QVERIFY(!d->acik());
    QVERIFY(d->isletmeler().empty());
    QVERIFY(!fs::exists(kok() / "yedekler"));
  }

  void baslangicVeGunlukYedekler() {
    DosyaDeposu depo(kok());
    Isletme eski = isletmeYap("Eski", an(2026, 1, 1));
    Isletme yeni = isletmeYap("Yeni", an(2026, 3, 1));
    depo.kaydet(eski);
    depo.kaydet(yeni);
    auto ayarlar = std::make_shared<BellekAyarlari>();
    ayarlar->yaz("sonIsletme", "artik-yok");
    {
      auto d = durumYap(ayarlar);
      d->yukle();
      QCOMPARE(d->gunlukYedegiBekle(), 2);
      QVERIFY(d->baslangicUyarilari().empty());
      QVERIFY(d->acik());
      QCOMPARE(d->acik()->isletme().id, yeni.id);  // newest first
      QCOMPARE(ayarlar->oku("sonIsletme"), std::optional<std::string>("artik-yok"));
      QCOMPARE(yedekSayisi(eski.id), std::size_t(1));
      QCOMPARE(yedekSayisi(yeni.id), std::size_t(1));
    }
    ayarlar->yaz("sonIsletme", eski.id);
    simdiki_ += hours{3};
    {
      auto d = durumYap(ayarlar);
      d->yukle();
      QCOMPARE(d->gunlukYedegiBekle(), 0);
      QCOMPARE(d->acik()->isletme().id, eski.id);
      QCOMPARE(yedekSayisi(eski.id), std::size_t(1));  // same day: no second daily backup
    }
    simdiki_ += days{1};
    {
      auto d = durumYap(ayarlar);
      d->yukle();
      QCOMPARE(d->gunlukYedegiBekle(), 2);
      QCOMPARE(d->gunlukYedekle(), 0);
      QCOMPARE(yedekSayisi(eski.id), std::size_t(2));
      QCOMPARE(yedekSayisi(yeni.id), std::size_t(2));
    }
  }

  void gunlukYedekHatasiBaslangiciDurdurmaz() {
    DosyaDeposu depo(kok());
    depo.kaydet(isletmeYap("A"));
    // A file where the backup folder should be: no backup can be written.
    std::ofstream(kok() / "yedekler") << "engel";
    auto d = durumYap();
    d->yukle();
    d->gunlukYedegiBekle();
    QVERIFY(d->acik());
    QVERIFY(std::any_of(gunluk_.begin(), gunluk_.end(), [](const std::string& s) {
      return s.starts_with("Günlük yedek alınamadı: ");
    }));
#ifndef Q_OS_WIN
    // The open business's backups folder cannot be read: said once, from the start. (Windows
    // reports a folder under a file as not found, which reads as "no backups yet".)
    QCOMPARE(d->baslangicUyarilari().size(), std::size_t(1));
    QCOMPARE(d->baslangicUyarilari().front(),
             "Yedekler okunamadı: Yedek klasörü okunamadı: " + d->acik()->isletme().id +
                 ": yol bir klasör değil");
    d->gunlukYedekle();
    QCOMPARE(d->baslangicUyarilari().size(), std::size_t(1));
#endif
  }

  // The daily backup runs beside the window: while it is held half-way, the open business takes
  // an edit and saves it; the backup then completes with the business as it was loaded.
  void gunlukYedekDuzenlemeyiBeklemez() {
    const Isletme yuklenen = isletmeYap("A");
    DosyaDeposu(kok()).kaydet(yuklenen);
    auto d = durumYap();
    std::promise<void> ulasti, birak;
    std::shared_future<void> birakildi = birak.get_future().share();
    std::atomic<bool> ulastiMi{false};
    yazmaDenetimiAyarla([&ulasti, &ulastiMi, birakildi](const fs::path& hedef) {
      if (hedef.parent_path().parent_path().filename() != "yedekler") return;
      if (!ulastiMi.exchange(true)) ulasti.set_value();
      birakildi.wait_for(seconds{20});  // a backup on the interface thread would hang here
    });
    // Declared after the state: a failing check releases the backup before the state waits.
    struct Birakici {
      std::promise<void>& p;
      bool birakti = false;
      void operator()() {
        if (!std::exchange(birakti, true)) p.set_value();
      }
      ~Birakici() { (*this)(); }
    } birakici{birak};
    d->yukle();
    QCOMPARE(ulasti.get_future().wait_for(seconds{10}), std::future_status::ready);
    QVERIFY(d->gunlukYedekSuruyor());
    IsletmeDurumu* s = d->acik();
    QVERIFY(s);
    s->degistir(kisiEkle);
    QVERIFY(d->kaydet());
    QCOMPARE(DosyaDeposu(kok()).isletmeler().front().personel.size(), std::size_t(5));
    QVERIFY(d->gunlukYedekSuruyor());
    QCOMPARE(yedekSayisi(yuklenen.id), std::size_t(0));
    birakici();
    QCOMPARE(d->gunlukYedegiBekle(), 1);
    QVERIFY(!d->gunlukYedekSuruyor());
    DosyaDeposu depo(kok());
    const auto yedekler = depo.yedekler(yuklenen.id);
    QCOMPARE(yedekler.size(), std::size_t(1));
    QCOMPARE(yedekler.front().neden, std::string("gunluk"));
    QCOMPARE(depo.yedegiOku(yedekler.front()), yuklenen);
  }

  // Closing while the daily backup is still being written finishes it first.
  void kapanisGunlukYedegiBekler() {
    const Isletme yuklenen = isletmeYap("A");
    DosyaDeposu(kok()).kaydet(yuklenen);
    std::promise<void> ulasti;
    std::atomic<bool> ulastiMi{false};
    yazmaAdimiIzleyicisiAyarla([&](YazmaAdimi adim) {
      if (adim != YazmaAdimi::yarisiYazildi || ulastiMi.exchange(true)) return;
      ulasti.set_value();
      std::this_thread::sleep_for(milliseconds{300});
    });
    {
      auto d = durumYap();
      d->yukle();
      QCOMPARE(ulasti.get_future().wait_for(seconds{10}), std::future_status::ready);
    }
    yazmaAdimiIzleyicisiAyarla(nullptr);
    QCOMPARE(yedekSayisi(yuklenen.id), std::size_t(1));
  }

  // A data folder (or its businesses folder) that takes no files is said at start, before any
  // edit, naming the folder; the probe leaves nothing behind where writing works.
  void yazilamayanVeriKlasoruBaslangictaSoylenir_data() {
    QTest::addColumn<QString>("altKlasor");
    QTest::newRow("veri klasörü") << QString();
    QTest::newRow("işletmeler klasörü") << QStringLiteral("isletmeler");
  }
  void yazilamayanVeriKlasoruBaslangictaSoylenir() {
    QFETCH(QString, altKlasor);
    DosyaDeposu(kok()).kaydet(isletmeYap("A"));
    {
      auto d = durumYap(std::make_shared<BellekAyarlari>());
      d->yukle();
      d->gunlukYedegiBekle();
      QVERIFY(d->baslangicUyarilari().empty());
      QVERIFY(!fs::exists(kok() / ".yazma-denemesi"));
      QVERIFY(!fs::exists(kok() / "isletmeler" / ".yazma-denemesi"));
    }
    const fs::path klasor = altKlasor.isEmpty() ? kok() : kok() / altKlasor.toStdString();
    // Read-only; root ignores the bits, so a folder also stands where the probe file would go.
    struct Engel {
      fs::path klasor;
      explicit Engel(fs::path k) : klasor(std::move(k)) {
        fs::create_directories(klasor / ".yazma-denemesi");
        fs::permissions(klasor, fs::perms::owner_read | fs::perms::owner_exec);
      }
      ~Engel() {
        std::error_code ec;
        fs::permissions(klasor, fs::perms::owner_all, ec);
        fs::remove_all(klasor / ".yazma-denemesi", ec);
      }
    } engel(klasor);
    auto d = durumYap(std::make_shared<BellekAyarlari>());
    d->yukle();
    d->gunlukYedegiBekle();
    QVERIFY(d->acik());
    QCOMPARE(d->baslangicUyarilari().size(), std::size_t(1));
    const std::string& uyari = d->baslangicUyarilari().front();
    const std::u8string yol = klasor.u8string();
    QVERIFY2(uyari.starts_with(
                 "Veri klasörüne yazılamıyor: " + std::string(yol.begin(), yol.end()) + " ("),
             uyari.c_str());
    QVERIFY2(uyari.ends_with("). Değişiklikler kaydedilemez."), uyari.c_str());
    QVERIFY(!d->acik()->kirli());
  }

  void geciciIsletmeler() {
    auto ayarlar = std::make_shared<BellekAyarlari>();
    auto d = durumYap(ayarlar);
    d->yukle();
    d->ekle(isletmeYap("Kayıtlı"));
    QVERIFY(ayarlar->oku("sonIsletme"));
    // A marker in place of the id that ekle has just stored. If adding, changing or saving the
    // temporary business wrote this setting, the marker would be gone at the later check.
    ayarlar->yaz("sonIsletme", "once");
    Isletme ornek = isletmeYap("Örnek");
    const std::string id = ornek.id;
    d->geciciEkle(ornek);
    QCOMPARE(d->acik()->isletme().id, id);
    QVERIFY(d->geciciMi(id));
    QVERIFY(d->acik()->gecici());
    // Temporary businesses go to the end of the list, while ekle puts a new one at the front.
    QCOMPARE(d->isletmeler().back()->id, id);
    QCOMPARE(d->kayitlilar().size(), std::size_t(1));
    QVERIFY(!d->geciciDegisti());  // only looked at
    simdiki_ += seconds{5};
    d->acik()->degistir(kisiEkle);
    QVERIFY(d->geciciDegisti());
    QVERIFY(d->kaydet());
    // Saved only into memory: nothing on disk, no "sonIsletme".
    QVERIFY(!fs::exists(kok() / "isletmeler" / (id + ".json")));
    QVERIFY(d->bellekDeposu().metin(id));
    QCOMPARE(ayarlar->oku("sonIsletme"), std::optional<std::string>("once"));
    // Two businesses are listed but one backup is made: the temporary one is left out, as its zero
    // backups on the next line confirm.
    QCOMPARE(d->hepsiniYedekle(), 1);
    QCOMPARE(yedekSayisi(id), std::size_t(0));

    // The business turns into a stored one with its changes: four people from the sample plus the
    // one added give 5. The same call writes the file, remembers the id as the last business and
    // clears the temporary mark on the open state.
    const Isletme& kayitli = d->geciciyiKaydet(id);
    QCOMPARE(kayitli.personel.size(), std::size_t(5));
    QVERIFY(!d->geciciMi(id));
    QVERIFY(!d->geciciDegisti());
    QVERIFY(fs::exists(kok() / "isletmeler" / (id + ".json")));
    QCOMPARE(ayarlar->oku("sonIsletme"), std::optional<std::string>(id));
    QVERIFY(!d->acik()->gecici());
    // From now on its saves go to the file store.
    d->acik()->degistir([](Isletme& i) { i.ad = "Artık benim"; });
    QVERIFY(d->kaydet());
    // Two businesses are on disk by now, so front() counts on the store putting the one changed
    // last first.
    QCOMPARE(DosyaDeposu(kok()).isletmeler().front().ad, std::string("Artık benim"));
  }

  void silme() {
    auto d = durumYap();
    d->yukle();
    Isletme a = isletmeYap("A"), b = isletmeYap("B");
    d->ekle(a);
    d->ekle(b);  // list: B, A
    // This change is not saved yet when the delete comes. The backup made before deleting must
    // hold it, which is why the deleted entry is expected under the name "B son hali" and not "B".
    d->acik()->degistir([](Isletme& i) { i.ad = "B son hali"; });
    d->sil(b.id);
    // After the open business is deleted, the remaining one is opened. When the last one goes,
    // acik() becomes null, so callers have to check it.
    QCOMPARE(d->acik()->isletme().id, a.id);
    QVERIFY(!fs::exists(kok() / "isletmeler" / (b.id + ".json")));
    auto silinen = DosyaDeposu(kok()).silinenler();
    QCOMPARE(silinen.size(), std::size_t(1));
    QCOMPARE(silinen[0].first, std::string("B son hali"));
    QCOMPARE(silinen[0].second.neden, std::string("silmeden-once"));
    d->sil(a.id);
    QVERIFY(!d->acik());
    QVERIFY(d->isletmeler().empty());
    // A temporary business leaves nothing on disk.
    Isletme g = isletmeYap("Geçici");
    d->geciciEkle(g);
    d->sil(g.id);
    QVERIFY(!d->acik());
    QCOMPARE(yedekSayisi(g.id), std::size_t(0));
  }

  void iceAktarma() {
    auto d = durumYap();
    d->yukle();
    Isletme mevcut = isletmeYap("Mevcut");
    Isletme diger = isletmeYap("Diğer");
    d->ekle(mevcut);
    d->ekle(diger);  // list: Diğer, Mevcut
    // Writing to the file format and reading back gives what a user's file would give, with the id
    // of Mevcut kept. That id is what makes the import below a replacement.
    Isletme gelen = isletmeDosyasiOku(isletmeDosyasi(mevcut));
    gelen.ad = "Dosyadan";
    // With true, a business of the same id is replaced where it stands: Mevcut was at index 1 and
    // stays there, but it becomes the open one although Diğer was open before.
    const Isletme& yazilan = d->iceAktar(gelen, true);
    QCOMPARE(yazilan.id, mevcut.id);
    QCOMPARE(d->isletmeler().size(), std::size_t(2));
    QCOMPARE(d->isletmeler()[1]->ad, std::string("Dosyadan"));  // replaced in place
    QCOMPARE(d->acik()->isletme().ad, std::string("Dosyadan"));
    // The replaced content isn't lost: one backup was written before the import, and it still
    // carries the old name.
    auto yedekler = DosyaDeposu(kok()).yedekler(mevcut.id);
    QCOMPARE(yedekler.size(), std::size_t(1));
    QCOMPARE(yedekler[0].neden, std::string("yuklemeden-once"));
    QCOMPARE(DosyaDeposu(kok()).yedegiOku(yedekler[0]).ad, std::string("Mevcut"));

    // With false the same file comes in as a copy: a new id, " (kopya)" after the name, the front
    // of the list, and the existing business untouched. The count goes from 2 to 3 both in memory
    // and on disk.
    const Isletme& kopya = d->iceAktar(gelen, false);
    QVERIFY(kopya.id != mevcut.id);
    QCOMPARE(kopya.ad, std::string("Dosyadan (kopya)"));
    QCOMPARE(d->isletmeler().size(), std::size_t(3));
    QCOMPARE(d->isletmeler().front()->id, kopya.id);
    QCOMPARE(d->acik()->isletme().id, kopya.id);
    QCOMPARE(DosyaDeposu(kok()).isletmeler().size(), std::size_t(3));
  }

  // Ids and month keys from an imported file never steer a path outside the data folder.
  void dusmanDosyaIceAktarma() {
    fs::path veri = kok() / "veri";
    fs::create_directories(veri);
    auto d = std::make_unique<UygulamaDurumu>(std::make_shared<DosyaDeposu>(veri),
                                              std::make_shared<DosyaAyarlari>(veri));
    d->saat = [this] { return simdiki_; };
    d->yukle();
    for (const char* kotu : {"../../kacak", "..", "/tmp/kacak", "a\\..\\..\\b", "con"}) {
      Isletme i = isletmeYap("Kötü");
      i.id = kotu;
      i.cizelgeler.ata("../../ay", ayYap("../../ay", 2));
      Isletme okunan = isletmeDosyasiOku(isletmeDosyasi(i));
      const Isletme& yazilan = d->iceAktar(okunan, true);
      QVERIFY(gecerliKimlik(yazilan.id));
      QCOMPARE(yazilan.ad, std::string("Kötü"));
      try {
        d->acik()->surumSakla("../../ay", "Deneme");
      } catch (const Hata&) {
      }
      d->yedekAl();
    }
    QCOMPARE(DosyaDeposu(veri).isletmeler().size(), std::size_t(5));
    for (const auto& g : fs::recursive_directory_iterator(kok())) {
      QVERIFY2(fs::relative(g.path(), kok()).string().starts_with("veri"),
               g.path().string().c_str());
    }
    QVERIFY(!fs::exists(veri / "surumler"));
  }

  void yedektenDonme() {
    auto d = durumYap();
    d->yukle();
    Isletme a = isletmeYap("İlk hali");
    d->ekle(a);
    // A backup taken without a reason is filed as "elle". It holds the name "İlk hali" that the
    // restore must bring back.
    auto yedek = d->yedekAl();
    QVERIFY(yedek);
    QCOMPARE(yedek->neden, std::string("elle"));
    d->acik()->degistir([](Isletme& i) { i.ad = "Değişmiş"; });
    // Restoring first backs up the present state, here a change that no save has written yet, and
    // then writes the old state to the file at once. That makes two backups, with the newest
    // first, so index 0 holds "Değişmiş".
    d->yedektenDon(*yedek);
    QCOMPARE(d->acik()->isletme().ad, std::string("İlk hali"));
    QCOMPARE(DosyaDeposu(kok()).isletmeler().front().ad, std::string("İlk hali"));
    auto yedekler = DosyaDeposu(kok()).yedekler(a.id);
    QCOMPARE(yedekler.size(), std::size_t(2));
    QCOMPARE(yedekler[0].neden, std::string("donmeden-once"));
    QCOMPARE(DosyaDeposu(kok()).yedegiOku(yedekler[0]).ad, std::string("Değişmiş"));
  }

  void geriDonmeDegisimZamaniniIleriAtar() {
    // Restoring a backup or a month version is a change of its own: the change time, and with it
    // the SEQUENCE of the phone calendars exported after it, is later than any before, also when
    // the clock is behind the last change.
    auto d = durumYap();
    d->yukle();
    d->ekle(isletmeYap("İlk hali"));
    auto yedek = d->yedekAl();
    QVERIFY(yedek);
    simdiki_ += hours{2};
    d->acik()->degistir([](Isletme& i) { i.ad = "Değişmiş"; });
    const auto sonDegisim = d->acik()->isletme().guncelleme;
    auto sira = [&] {
      const Isletme& is = d->acik()->isletme();
      const std::string ics =
          takvimOlustur(is, "2026-03", is.personel.front(), std::chrono::sys_seconds{});
      const auto b = ics.find("SEQUENCE:");
      return b == std::string::npos ? -1LL : std::stoll(ics.substr(b + 9));
    };
    const long long onceki = sira();
    QVERIFY(onceki > 0);
    simdiki_ -= hours{1};  // the clock is behind the last change
    d->yedektenDon(*yedek);
    QCOMPARE(d->acik()->isletme().ad, std::string("İlk hali"));
    QVERIFY(d->acik()->isletme().guncelleme > sonDegisim);
    const long long yedektenSonra = sira();
    QVERIFY2(yedektenSonra > onceki,
             qPrintable(QStringLiteral("%1 < %2").arg(yedektenSonra).arg(onceki)));
    // An undo after it goes on growing.
    const auto donusZamani = d->acik()->isletme().guncelleme;
    d->acik()->degistir([](Isletme& i) { i.ad = "Bir daha"; });
    QVERIFY(d->acik()->geriAl());
    QVERIFY(d->acik()->isletme().guncelleme > donusZamani);
  }

  void geriAlmaSiniri() {
    auto depo = std::make_shared<BellekDeposu>();
    IsletmeDurumu s(std::make_shared<Isletme>(isletmeYap("A")), depo, false,
                    [this] { return simdiki_; });
    // One change more than the limit of 60, so the oldest step drops out. The people go from 4 to
    // 65, and 60 undo steps lead back to 5, not to 4.
    for (int k = 0; k < 61; ++k) QVERIFY(s.degistir(kisiEkle));
    QCOMPARE(s.geriAlmaSayisi(), std::size_t(60));
    for (int k = 0; k < 60; ++k) QVERIFY(s.geriAl());
    QVERIFY(!s.geriAl());
    QCOMPARE(s.isletme().personel.size(), std::size_t(5));  // the first change cannot be undone
    QCOMPARE(s.yinelemeSayisi(), std::size_t(60));
    QVERIFY(s.yinele());
    QCOMPARE(s.isletme().personel.size(), std::size_t(6));
    s.degistir(kisiEkle);
    QVERIFY(!s.yinelenebilir());  // a new change empties redo
    QVERIFY(!s.yinele());
  }

  // A step keeps its name through undo and redo; a change that changed nothing, or an undo in
  // between, never renames another step.
  void adimAdlari() {
    IsletmeDurumu s(std::make_shared<Isletme>(isletmeYap("A")), std::make_shared<BellekDeposu>(),
                    false, [this] { return simdiki_; });
    QVERIFY(s.degistir(kisiEkle));
    s.sonAdimiAdlandir("birinci");
    QVERIFY(s.degistir(kisiEkle));
    s.sonAdimiAdlandir("ikinci");
    // The last step is still "ikinci" at this point. A name given after a change without effect
    // must be ignored, or it would land on that older step.
    QVERIFY(!s.degistir([](Isletme&) {}));
    s.sonAdimiAdlandir("hiçbir şey");
    QCOMPARE(s.geriAlinacakAdi(), std::string("ikinci"));
    QVERIFY(s.geriAl());
    // The same after an undo: the top step is now "birinci", and this late name must reach neither
    // it nor the step waiting for redo.
    s.sonAdimiAdlandir("geri almadan sonra");
    QCOMPARE(s.yinelenecekAdi(), std::string("ikinci"));
    QCOMPARE(s.geriAlinacakAdi(), std::string("birinci"));
    QVERIFY(s.yinele());
    QCOMPARE(s.geriAlinacakAdi(), std::string("ikinci"));
    // A step without a name reports an empty one, so the screen doesn't show the name of the step
    // before it.
    QVERIFY(s.degistir(kisiEkle));  // not named by its screen
    QCOMPARE(s.geriAlinacakAdi(), std::string());
  }

  void seriBirlestirme() {
    // One row is one change: move the clock by saniyeSonra, change with the key seri, then expect
    // beklenenAdim undo steps in total. The rows build on each other, so their order matters.
    struct Adim {
      int saniyeSonra;
      std::optional<std::string> seri;
      std::size_t beklenenAdim;
    };
    // The first three changes come at 0, 1 and 2 s and stay one step, so the pause is measured
    // from the previous change and not from the start of the burst. A gap of 2 s already begins a
    // new step. The last row comes just 1 s after the earlier change with its key, yet stands
    // alone because changes without a key lie between.
    const Adim adimlar[] = {
        {0, "nokta-ad-kapi", 1},   {1, "nokta-ad-kapi", 1}, {1, "nokta-ad-kapi", 1},  // one burst
        {2, "nokta-ad-kapi", 2},                          // pause of 2 s
        {0, "nokta-kisa-kapi", 3},                        // another key
        {0, std::nullopt, 4},      {0, std::nullopt, 5},  // no key
        {1, "nokta-kisa-kapi", 6},                        // a change without a key broke the series
    };
    IsletmeDurumu s(std::make_shared<Isletme>(isletmeYap("A")), std::make_shared<BellekDeposu>(),
                    false, [this] { return simdiki_; });
    int harf = 0;
    for (const auto& a : adimlar) {
      simdiki_ += seconds{a.saniyeSonra};
      // harf adds another letter in each row, "a" to "h", so each one is a real change and the
      // step count depends on time and key alone.
      s.degistir([&](Isletme& i) { i.noktalar[0].ad += static_cast<char>('a' + harf++); }, a.seri);
      QCOMPARE(s.geriAlmaSayisi(), a.beklenenAdim);
    }
    // Undoing the first burst restores the name as it was before it, with its redo cleared on the
    // way.
    while (s.geriAlmaSayisi() > 0) s.geriAl();
    QCOMPARE(s.isletme().noktalar[0].ad, std::string("Kapı"));
  }

  // The undo steps keep whole states, which stays cheap because untouched months are shared.
  // geriAlmaAyiKimligi compares identity: equal values mean the same stored month, not just equal
  // content.
  void geriAlmaDegismeyenAylariPaylasir() {
    IsletmeDurumu s(std::make_shared<Isletme>(isletmeYap("A")), std::make_shared<BellekDeposu>(),
                    false, [this] { return simdiki_; });
    auto ayiDegistir = [](Isletme& i) {
      auto& c = i.cizelgeler.at("2026-03");
      c.atamalar[0] = Atama{c.atamalar[0].g, "kapi", "sabah", "p3", true};
    };
    // Both changes touch March, so the two kept states must share February and April but differ in
    // March.
    s.degistir(ayiDegistir);
    s.degistir([](Isletme& i) { i.cizelgeler.at("2026-03").atamalar.pop_back(); });
    QCOMPARE(s.geriAlmaAyiKimligi(0, "2026-02"), s.geriAlmaAyiKimligi(1, "2026-02"));
    QCOMPARE(s.geriAlmaAyiKimligi(0, "2026-04"), s.geriAlmaAyiKimligi(1, "2026-04"));
    QVERIFY(s.geriAlmaAyiKimligi(0, "2026-03") != s.geriAlmaAyiKimligi(1, "2026-03"));
    QVERIFY(s.geriAl());
    QCOMPARE(s.isletme().cizelgeler.at("2026-03").atamalar.size(), std::size_t(4));
    QCOMPARE(s.isletme().cizelgeler.at("2026-03").atamalar[0].p, std::string("p3"));
    // The state after the undo still shares every untouched month with the older snapshots.
    s.degistir([](Isletme& i) { i.ad = "B"; });
    QCOMPARE(s.geriAlmaAyiKimligi(0, "2026-02"), s.geriAlmaAyiKimligi(1, "2026-02"));
    // Index 0 is the newest step. The last change touched just the name, so that step's March
    // equals the present one, while the older step still has p0 on the first task instead of p3.
    QCOMPARE(*s.geriAlmaAyi(0, "2026-03"), s.isletme().cizelgeler.at("2026-03").atamalar);
  }

  void degisiklikNumarasiVeHataliDegisiklik() {
    // The pointer is kept to show at the end that the state still works on the very object it was
    // given, after a change, an undo and a failed change. References to isletme() rely on that.
    auto is1 = std::make_shared<Isletme>(isletmeYap("A"));
    IsletmeDurumu s(is1, std::make_shared<BellekDeposu>(), false, [this] { return simdiki_; });
    IsletmeDurumu t(std::make_shared<Isletme>(isletmeYap("B")), std::make_shared<BellekDeposu>(),
                    false);
    int n0 = s.degisiklikNo();
    QCOMPARE(s.degisiklikNo(), n0);
    // Numbers differ between two states as well, so a value remembered under a number can't be
    // mistaken for one of another business.
    QVERIFY(t.degisiklikNo() != n0);
    QSignalSpy degisti(&s, &IsletmeDurumu::degisti);
    simdiki_ += minutes{1};
    s.degistir(kisiEkle);
    int n1 = s.degisiklikNo();
    QVERIFY(n1 != n0 && n1 != t.degisiklikNo());
    QCOMPARE(s.isletme().guncelleme, simdiki_);
    QVERIFY(s.kirli());
    s.geriAl();
    // An undo is a change for anyone watching: it gets a new number and sends the signal, which
    // gives 2 signals for one change and one undo.
    QVERIFY(s.degisiklikNo() != n1);
    QCOMPARE(degisti.count(), 2);

    // A change that throws half-way leaves the business and the steps as they were.
    Isletme once = s.isletme();
    std::size_t adim = s.geriAlmaSayisi();
    QVERIFY_THROWS_EXCEPTION(Hata, s.degistir([](Isletme& i) {
      i.ad = "yarım";
      throw Hata("olmadı");
    }));
    QCOMPARE(s.isletme(), once);
    QCOMPARE(s.geriAlmaSayisi(), adim);
    // The step undone above is still waiting for redo. The failed change must not empty that list,
    // because it never became a change.
    QVERIFY(s.yinelenebilir());
    QCOMPARE(&s.isletme(), is1.get());  // still the same object
  }

  void degismeyenDegisiklikIzBirakmaz_data() {
    QTest::addColumn<bool>("seriyle");
    QTest::addColumn<int>("tur");  // 0: nothing, 1: same name, 2: a month rewritten as it was
    for (bool seri : {false, true}) {
      const char* ek = seri ? " (seri)" : "";
      QTest::newRow((std::string("boş") + ek).c_str()) << seri << 0;
      QTest::newRow((std::string("aynı ad") + ek).c_str()) << seri << 1;
      QTest::newRow((std::string("ay aynen") + ek).c_str()) << seri << 2;
    }
  }
  // A change without effect is tried in two situations it could damage: with an open typing
  // series, and with a redo step waiting. Neither the steps nor the dirty mark, number, time stamp
  // or signal may move.
  void degismeyenDegisiklikIzBirakmaz() {
    QFETCH(bool, seriyle);
    QFETCH(int, tur);
    IsletmeDurumu s(std::make_shared<Isletme>(isletmeYap("A")), std::make_shared<BellekDeposu>(),
                    false, [this] { return simdiki_; });
    const std::optional<std::string> seri =
        seriyle ? std::optional<std::string>("ad") : std::nullopt;
    QVERIFY(s.degistir([](Isletme& i) { i.ad = "B"; }));
    QVERIFY(s.degistir(kisiEkle));
    if (seriyle) {
      QVERIFY(s.degistir([](Isletme& i) { i.ad = "C"; }, seri));  // the series is open
    } else {
      QVERIFY(s.degistir(kisiEkle));
      QVERIFY(s.geriAl());  // one redo step waiting
    }
    // Saved first, so that the dirty mark is off and a wrongly set one would show.
    QVERIFY(s.kaydetVeBekle());
    QVERIFY(!s.kirli());
    const Isletme once = s.isletme();
    const int no = s.degisiklikNo();
    const std::size_t adim = s.geriAlmaSayisi(), yineleme = s.yinelemeSayisi();
    QSignalSpy degisti(&s, &IsletmeDurumu::degisti);
    // The clock moves on, so a new guncelleme written by the change without effect would make the
    // comparison with once fail.
    simdiki_ += seconds{1};
    // The callback does write, but what it leaves equals what was there. degistir judges by the
    // content and not by whether something was assigned, so it returns false.
    QVERIFY(!s.degistir(
        [&](Isletme& i) {
          if (tur == 1) i.ad = std::string(i.ad);
          if (tur == 2) {
            auto& c = i.cizelgeler.at("2026-03");
            const Atama a = c.atamalar.front();
            c.atamalar.erase(c.atamalar.begin());
            c.atamalar.insert(c.atamalar.begin(), a);
          }
        },
        seri));
    QCOMPARE(s.isletme(), once);
    QCOMPARE(s.degisiklikNo(), no);
    QCOMPARE(s.geriAlmaSayisi(), adim);
    QCOMPARE(s.yinelemeSayisi(), yineleme);
    QVERIFY(!s.kirli());
    QCOMPARE(degisti.count(), 0);
    // The next real change is a step of its own as always, and undo goes back over it only.
    QVERIFY(s.degistir([](Isletme& i) { i.ad = "D"; }));
    QVERIFY(s.geriAl());
    QCOMPARE(s.isletme().ad, once.ad);
    QCOMPARE(s.isletme().personel.size(), once.personel.size());
  }

  // A leave and a person's departure that hit tasks: the question sees the tasks and the business
  // as it would be; its answer cancels, keeps the tasks or replaces them, always in one step.
  void kuralliDegisiklikler_data() {
    QTest::addColumn<bool>("izinle");
    QTest::addColumn<int>("cevap");  // -1: cancel, 0: keep, 1: replace
    for (bool izinle : {true, false})
      for (int cevap : {-1, 0, 1})
        QTest::newRow(
            ((izinle ? std::string("izin ") : std::string("ayrılış ")) + std::to_string(cevap))
                .c_str())
            << izinle << cevap;
  }
  void kuralliDegisiklikler() {
    QFETCH(bool, izinle);
    QFETCH(int, cevap);
    // Two people, and p0 has the tasks on 19, 20 and 21 March with the clock at the 19th. The
    // leave of 19 to 20 March hits the first two, the departure the last two.
    Isletme b = kapiIsletmesi("A", 2);
    for (const char* g : {"2026-03-19", "2026-03-20", "2026-03-21"}) {
      Cizelge& c = b.cizelgeler["2026-03"];
      c.ay = "2026-03";
      c.atamalar.push_back(Atama{g, "kapi", "sabah", "p0", false});
    }
    IsletmeDurumu s(std::make_shared<Isletme>(b), std::make_shared<BellekDeposu>(), false,
                    [this] { return simdiki_; });
    int soruldu = 0;
    std::size_t gorevSayisi = 0;
    bool sonrasiDegismis = false;
    // The answer has three values: nothing cancels, false keeps the tasks, true replaces them. It
    // is asked before anything is applied, and sonrasi already shows the leave or the departure so
    // the user can be told the outcome.
    const UydurmaSorusu sor = [&](const std::vector<Atama>& gorevler, const Isletme& sonrasi) {
      ++soruldu;
      gorevSayisi = gorevler.size();
      sonrasiDegismis = izinle ? sonrasi.izinler.size() == 1 : sonrasi.kisi("p0")->ayrildi;
      return cevap < 0 ? std::nullopt : std::optional<bool>(cevap == 1);
    };
    KuralliDegisiklikSonucu r;
    if (izinle) {
      Izin iz;
      iz.id = "iz";
      iz.personel = "p0";
      iz.baslangic = "2026-03-19";
      iz.bitis = "2026-03-20";
      iz.tur = IzinTuru::rapor;
      r = s.izniKaydet(iz, std::nullopt, sor);
    } else {
      r = s.kisileriDegistir(
          [](Isletme& i) {
            i.kisi("p0")->ayrildi = true;
            i.kisi("p0")->ayrilis = "2026-03-19";
          },
          {"p0"}, std::nullopt, false, sor);
    }
    QCOMPARE(soruldu, 1);
    QVERIFY(sonrasiDegismis);
    // The leave covers today and tomorrow; the departure is checked from tomorrow on.
    QCOMPARE(gorevSayisi, std::size_t(2));
    QCOMPARE(r.uymayan, std::size_t(2));
    QCOMPARE(r.uygulandi, cevap >= 0);
    // The change and the replacement of tasks together are one step, so one undo takes both back.
    // A cancel leaves no step.
    QCOMPARE(s.geriAlmaSayisi(), std::size_t(cevap >= 0 ? 1 : 0));
    QCOMPARE(r.uydurma.has_value(), cevap == 1);
    int p0Gorevi = 0;
    for (const Atama& a : s.isletme().cizelgeler.at("2026-03").atamalar)
      if (a.p == "p0") ++p0Gorevi;
    if (cevap == 1) {
      // Today is worked: with the leave it is only emptied, never refilled.
      QCOMPARE(r.uydurma->kaldirilan, 2);
      // Two of the three tasks are taken from p0, which leaves the 21st after the leave and the
      // 19th after the departure.
      QCOMPARE(p0Gorevi, 1);
    } else {
      QCOMPARE(p0Gorevi, 3);
    }
    if (cevap < 0) QCOMPARE(s.isletme(), b);
  }

  void kuralliDegisiklikSorusuzUygulanir() {
    IsletmeDurumu s(std::make_shared<Isletme>(kapiIsletmesi("A", 2)),
                    std::make_shared<BellekDeposu>(), false, [this] { return simdiki_; });
    Izin iz;
    iz.id = "iz";
    iz.personel = "p1";
    iz.baslangic = iz.bitis = "2026-03-25";
    // No task is hit, so there is nothing to ask. qFail only records the failure and returns, so
    // the function still has to give an answer.
    const auto r = s.izniKaydet(iz, std::nullopt, [](const auto&, const auto&) {
      QTest::qFail("sorulmamalı", __FILE__, __LINE__);
      return std::optional<bool>();
    });
    QVERIFY(r.uygulandi);
    QCOMPARE(r.uymayan, std::size_t(0));
    QCOMPARE(s.isletme().izinler.size(), std::size_t(1));
    // The same leave again changes nothing: no step.
    QVERIFY(!s.izniKaydet(iz, std::string("iz"), {}).uygulandi);
    QCOMPARE(s.geriAlmaSayisi(), std::size_t(1));
  }

  void gunYazimiVeDagitimTekAdim() {
    IsletmeDurumu s(std::make_shared<Isletme>(isletmeYap("A")), std::make_shared<BellekDeposu>(),
                    false, [this] { return simdiki_; });
    // p1 works on 2 March in the sample month, so the 1st is free and this is a real change.
    // Writing the same again is not.
    QVERIFY(
        s.gunuYaz("p1", "2026-03-01", std::make_pair(std::string("kapi"), std::string("sabah"))));
    QCOMPARE(s.geriAlmaSayisi(), std::size_t(1));
    QVERIFY(
        !s.gunuYaz("p1", "2026-03-01", std::make_pair(std::string("kapi"), std::string("sabah"))));
    // An empty day with the flag and one without it are different states, so each call makes a
    // step. The 41st is no day and is refused, which keeps the total at 3.
    QVERIFY(s.gunuYaz("p1", "2026-03-01", std::nullopt, true));
    QVERIFY(s.gunuYaz("p1", "2026-03-01", std::nullopt));
    QVERIFY(!s.gunuYaz("p1", "2026-03-41", std::nullopt, true));
    QCOMPARE(s.geriAlmaSayisi(), std::size_t(3));

    // The result comes without month or time. dagitimiUygula sets both, creates May, which the
    // business didn't have, and takes over desenSirasi, all in one step.
    DagitimSonucu d;
    d.cizelge.atamalar = {Atama{"2026-05-02", "kapi", "sabah", "p2", false}};
    d.desenSirasi.ata("p2", 0);
    QVERIFY(s.dagitimiUygula("2026-05", d));
    const Cizelge* c = s.isletme().cizelgeler.bul("2026-05");
    QVERIFY(c);
    QCOMPARE(c->ay, std::string("2026-05"));
    QCOMPARE(c->dagitim, std::optional<ZamanDamgasi>(simdiki_));
    QCOMPARE(s.isletme().desenSirasi, d.desenSirasi);
    QCOMPARE(s.geriAlmaSayisi(), std::size_t(4));
  }

  void gecikmeliKayit() {
    auto d = durumYap();
    d->yukle();
    d->ekle(isletmeYap("A"));
    IsletmeDurumu* s = d->acik();
    QSignalSpy bitti(s, &IsletmeDurumu::kayitBitti);
    // ekle has written the file with 4 people. The five changes stay in memory, and the file keeps
    // its 4 until the timer has run; then one write holds them all.
    for (int k = 0; k < 5; ++k) s->degistir(kisiEkle);
    QVERIFY(s->kirli());
    QCOMPARE(DosyaDeposu(kok()).isletmeler().front().personel.size(), std::size_t(4));
    QTRY_COMPARE_WITH_TIMEOUT(bitti.count(), 1, 5000);
    QVERIFY(!s->kirli());
    QCOMPARE(DosyaDeposu(kok()).isletmeler().front(), s->isletme());
    QVERIFY(!s->kayitPlanli());  // a burst of changes writes once: nothing more is planned
    QCOMPARE(bitti.count(), 1);
  }

  void basarisizKayit() {
    auto d = durumYap();
    d->yukle();
    d->ekle(isletmeYap("A"));
    IsletmeDurumu* s = d->acik();
    QSignalSpy hata(s, &IsletmeDurumu::kayitHatasiDegisti);
    fs::path klasor = kok() / "isletmeler";
    YazmaEngeli engel(klasor, klasor / (s->isletme().id + ".json"));
    s->degistir([](Isletme& i) { i.ad = "Kaydedilemeyen ad"; });
    // Nobody calls a save here; the delayed one runs into the block by itself. The error is kept
    // for the screen to show, while the change stays in memory and the business stays dirty.
    QTRY_VERIFY_WITH_TIMEOUT(s->kayitHatasi().has_value(), 5000);
    QVERIFY(s->kirli());
    QCOMPARE(s->isletme().ad, std::string("Kaydedilemeyen ad"));
    QCOMPARE(hata.count(), 1);
    // A failed save by hand answers false and doesn't throw. After the block is gone the same call
    // succeeds and clears the error too.
    QVERIFY(!d->kaydet());
    engel.kaldir();
    QVERIFY(d->kaydet());
    QVERIFY(!s->kayitHatasi());
    QVERIFY(!s->kirli());
    QCOMPARE(DosyaDeposu(kok()).isletmeler().front().ad, std::string("Kaydedilemeyen ad"));
  }

  // A business whose save failed when it was switched away keeps its changes and writes them
  // once it is opened again.
  void gecistekiBasarisizKayitKaybolmaz() {
    auto d = durumYap();
    d->yukle();
    Isletme a = isletmeYap("A"), b = isletmeYap("B");
    d->ekle(a);
    d->ekle(b);
    fs::path klasor = kok() / "isletmeler";
    YazmaEngeli engel(klasor, klasor / (b.id + ".json"));
    d->acik()->degistir([](Isletme& i) { i.ad = "B yeni"; });
    // Switching tries to save B, fails, and switches all the same. bul must then return the
    // changed B from memory, because the file still has the old name.
    d->sec(a.id);
    engel.kaldir();
    QCOMPARE(d->bul(b.id)->ad, std::string("B yeni"));
    d->sec(b.id);
    QVERIFY(d->acik()->kirli());
    QVERIFY(d->kaydet());
    bool bulundu = false;
    for (const auto& i : DosyaDeposu(kok()).isletmeler()) bulundu |= i.ad == "B yeni";
    QVERIFY(bulundu);
  }

  // While the open business cannot be saved, every action that replaces it keeps its editing
  // state (changes and undo steps) in memory, marked, retrying; a later save writes it.
  void kaydedilemeyenIsletmeDegistirilinceKaybolmaz_data() {
    QTest::addColumn<QString>("eylemAdi");
    for (const char* e : {"gec", "iceAktar", "yedektenDon", "yeniIsletme", "ornek"})
      QTest::newRow(e) << QString::fromLatin1(e);
  }
  void kaydedilemeyenIsletmeDegistirilinceKaybolmaz() {
    QFETCH(QString, eylemAdi);
    const std::string eylem = eylemAdi.toStdString();
    auto d = durumYap();
    d->yukle();
    Isletme a = isletmeYap("A"), b = isletmeYap("B");
    d->ekle(b);
    // Taken before A is added, so this is a backup of B. Restoring it later is one of the ways to
    // push A out of its open place.
    auto yedekB = d->yedekAl();
    d->ekle(a);
    IsletmeDurumu* s = d->acik();
    QCOMPARE(s->isletme().id, a.id);
    DoluDisk disk(a.id + ".json");  // only A's file refuses
    s->degistir([](Isletme& i) { i.ad = "A bir"; });
    s->degistir([](Isletme& i) { i.ad = "A iki"; });
    QVERIFY(!d->kaydet());
    QVERIFY(d->kaydedilemedi(a.id));

    // Each branch ends with another business open, by a different path through the state. The
    // checks after it are the same for all.
    if (eylem == "gec") {
      d->sec(b.id);
    } else if (eylem == "iceAktar") {
      Isletme gelen = isletmeDosyasiOku(isletmeDosyasi(isletmeYap("Dosyadan")));
      d->iceAktar(gelen, false);
    } else if (eylem == "yedektenDon") {
      d->yedektenDon(*yedekB);
    } else if (eylem == "yeniIsletme") {
      d->ekle(isletmeYap("Yeni"));
    } else {
      d->geciciEkle(isletmeYap("Örnek"));
    }
    QVERIFY(d->acik()->isletme().id != a.id);
    QCOMPARE(d->bul(a.id)->ad, std::string("A iki"));
    QVERIFY(d->kaydedilemedi(a.id));
    const auto kalanlar = d->kaydedilmemisler();
    QCOMPARE(kalanlar.size(), std::size_t(1));
    QCOMPARE(kalanlar[0], s);  // the same state object, kept alive
    QVERIFY(s->kayitHatasi()->find("diskte yer kalmadı") != std::string::npos);
    // The answer stays false as long as one kept business can't be written, even if the open one
    // has no trouble.
    QVERIFY(!d->hepsiniKaydet());

    // Opened again: the same state with its undo steps.
    d->sec(a.id);
    QCOMPARE(d->acik(), s);
    QVERIFY(s->geriAlinabilir());
    // Undo and redo work on the kept state, and bul shows each step at once. Redo brings back "A
    // iki", the name expected on disk at the end.
    QVERIFY(s->geriAl());
    QCOMPARE(d->bul(a.id)->ad, std::string("A bir"));
    QVERIFY(s->yinele());
    // In this case A goes to the background again, so hepsiniKaydet has to write a business that
    // isn't open. In the others A is the open one.
    if (eylem == "gec") d->sec(b.id);

    disk.kaldir();
    QVERIFY(d->hepsiniKaydet());
    QVERIFY(!d->kaydedilemedi(a.id));
    QVERIFY(d->kaydedilmemisler().empty());
    // kayitlilar leaves out temporary businesses, so the numbers also agree in the case with the
    // sample, which has no file.
    QCOMPARE(DosyaDeposu(kok()).isletmeler().size(), d->kayitlilar().size());
    bool yazildi = false;
    for (const auto& i : DosyaDeposu(kok()).isletmeler())
      yazildi |= i.id == a.id && i.ad == "A iki";
    QVERIFY(yazildi);
  }

  // A kept state keeps trying by itself; once the disk takes it, the mark goes away.
  void bekleyenKayitKendiliginden() {
    auto d = durumYap();
    d->yukle();
    Isletme a = isletmeYap("A"), b = isletmeYap("B");
    d->ekle(b);
    d->ekle(a);
    // Another error than a full disk must lead to the same keeping and retrying.
    DoluDisk disk(a.id + ".json", std::errc::read_only_file_system);
    d->acik()->degistir([](Isletme& i) { i.ad = "A yeni"; });
    d->sec(b.id);
    QVERIFY(d->kaydedilemedi(a.id));
    QSignalSpy degisti(d.get(), &UygulamaDurumu::degisti);
    disk.kaldir();
    // No save is called after the disk works again, so the mark can only go away through the
    // state's own retry. The screen learns of it by the signal.
    QTRY_VERIFY_WITH_TIMEOUT(!d->kaydedilemedi(a.id), 15000);
    QVERIFY(degisti.count() >= 1);
    bool yazildi = false;
    for (const auto& i : DosyaDeposu(kok()).isletmeler())
      yazildi |= i.id == a.id && i.ad == "A yeni";
    QVERIFY(yazildi);
  }

  // With the whole disk refusing, loading and restoring fail with a Turkish reason and change
  // nothing; the error never carries the system's English text.
  void doluDiskteYuklemeVeDonmeTurkceHata() {
    auto d = durumYap();
    d->yukle();
    Isletme a = isletmeYap("A");
    d->ekle(a);
    auto yedek = d->yedekAl();
    // Without a file name the refusal covers all writes, so the backup made before an import or a
    // restore fails as well.
    DoluDisk disk;
    d->acik()->degistir([](Isletme& i) { i.ad = "A yeni"; });
    const std::function<void()> eylemler[] = {
        [&] { d->iceAktar(isletmeDosyasiOku(isletmeDosyasi(isletmeYap("Dosyadan"))), false); },
        [&] { d->yedektenDon(*yedek); },
        [&] { d->yedekAl(); },
        [&] { d->ekle(isletmeYap("Yeni")); },
    };
    for (const auto& eylem : eylemler) {
      try {
        eylem();
        QFAIL("hata bekleniyordu");
      } catch (const std::exception& e) {
        const std::string m = hataYazisi(e);
        QVERIFY2(m.find("diskte yer kalmadı") != std::string::npos, m.c_str());
        QVERIFY2(
            m.find("No space") == std::string::npos && m.find("filesystem") == std::string::npos,
            m.c_str());
      }
      // Checked after each action: A stays open with its unsaved name, so the next action starts
      // from the same state.
      QCOMPARE(d->acik()->isletme().id, a.id);
      QCOMPARE(d->acik()->isletme().ad, std::string("A yeni"));
    }
    QVERIFY(d->kaydedilemedi(a.id));
    // The raw text is in the debug log.
    QVERIFY(std::any_of(gunluk_.begin(), gunluk_.end(), [](const std::string& s) {
      return s.find("No space left on device") != std::string::npos;
    }));
  }

  void secimVeKapanis() {
    auto ayarlar = std::make_shared<BellekAyarlari>();
    Isletme a = isletmeYap("A"), b = isletmeYap("B");
    {
      auto d = durumYap(ayarlar);
      d->yukle();
      d->ekle(a);
      d->ekle(b);
      // An unknown id is ignored and the open business stays.
      d->sec("olmayan");
      QCOMPARE(d->acik()->isletme().id, b.id);
      d->sec(a.id);
      QCOMPARE(ayarlar->oku("sonIsletme"), std::optional<std::string>(a.id));
      // The block ends right after this change. The second state finds it on disk, so a state that
      // goes away writes what the timer had not yet written.
      d->acik()->degistir([](Isletme& i) { i.ad = "Son değişiklik"; });
      // The state goes away before the delayed save has run.
    }
    auto d = durumYap(ayarlar);
    d->yukle();
    QCOMPARE(d->acik()->isletme().id, a.id);
    QCOMPARE(d->acik()->isletme().ad, std::string("Son değişiklik"));
  }

  void surumler() {
    auto d = durumYap();
    d->yukle();
    Isletme a = isletmeYap("A");
    // May holds just an entry without place or shift. Such a month has nothing worth keeping, so
    // no version is made, as for June, which doesn't exist.
    a.cizelgeler.ata("2026-05",
                     Cizelge{"2026-05", {Atama{"2026-05-01", "", "", "p0", true}}, std::nullopt});
    d->ekle(a);
    IsletmeDurumu* s = d->acik();
    QSignalSpy sayac(s, &IsletmeDurumu::surumSayaciDegisti);
    QVERIFY(!s->surumSakla("2026-06", "Yok"));
    QVERIFY(!s->surumSakla("2026-05", "Yalnız boş günler"));
    // With true the version is automatic. Automatic ones are skipped while the month is unchanged,
    // but one made by hand is kept even then.
    auto v1 = s->surumSakla("2026-03", "Otomatik", true);
    QVERIFY(v1);
    QVERIFY(!s->surumSakla("2026-03", "Otomatik", true));  // unchanged month: not repeated
    auto v2 = s->surumSakla("2026-03", "Elle");            // same second
    QVERIFY(v2);
    // The id comes from the clock, 19 March 08:30:00. The second version falls in the same second,
    // so it takes the next free one, 083001, and both keep their own file.
    QCOMPARE(v1->surum.id, std::string("20260319-083000"));
    QCOMPARE(v2->surum.id, std::string("20260319-083001"));
    QCOMPARE(sayac.count(), 2);
    QCOMPARE(s->surumler("2026-03").size(), std::size_t(2));

    // Rename keeps the id, the file and the order.
    CizelgeSurumu ilk = v1->surum;
    s->surumAdiniDegistir(ilk, "Yeni ad");
    QCOMPARE(ilk.ad, std::string("Yeni ad"));
    auto liste = s->surumler("2026-03");
    QCOMPARE(liste.size(), std::size_t(2));
    QCOMPARE(liste[1].id, v1->surum.id);
    QCOMPARE(liste[1].ad, std::string("Yeni ad"));

    // The version being restored survives the "Geri dönmeden önce" version even when the month
    // already holds 5 automatic ones.
    for (int k = 0; k < 5; ++k) {
      simdiki_ += minutes{1};
      // With k = 0 the task already belongs to p0 and this changes nothing. The task added by the
      // next change makes sure the month differs each time, or no automatic version would be kept.
      s->degistir([k](Isletme& i) {
        i.cizelgeler.at("2026-03").atamalar[0].p = "p" + std::to_string(k % 4);
      });
      s->degistir([](Isletme& i) {
        auto& c = i.cizelgeler.at("2026-03");
        c.atamalar.push_back(Atama{"2026-03-20", "kapi", "sabah", "p1", true});
      });
      QVERIFY(s->surumSakla("2026-03", "Yeniden dağıtmadan önce", true));
    }
    // v1 and these five would make six automatic versions. The limit is 5, so v1, the oldest,
    // goes, while v2, made by hand, doesn't count towards it.
    liste = s->surumler("2026-03");
    QCOMPARE(liste.size(), std::size_t(6));  // 5 automatic + 1 named
    QVERIFY(std::none_of(liste.begin(), liste.end(),
                         [&](const auto& v) { return v.id == v1->surum.id; }));
    // Finds the oldest automatic version. The list runs from new to old, and its last entry is v2
    // of 08:30:01, so the one before it is taken: the version of 08:31. It is the next to drop
    // out, which makes it the hard case for the restore.
    CizelgeSurumu eski = liste.back().otomatik ? liste.back() : liste[liste.size() - 2];
    QVERIFY(eski.otomatik);
    // The month moves on, so restoring first keeps its present state as a sixth automatic version.
    s->degistir([](Isletme& i) { i.cizelgeler.at("2026-03").atamalar.pop_back(); });
    std::size_t adim = s->geriAlmaSayisi();
    simdiki_ += minutes{1};
    QCOMPARE(s->surumeDon(eski), 0);
    QCOMPARE(s->geriAlmaSayisi(), adim + 1);
    QVERIFY(ayniHal(s->isletme().cizelgeler.at("2026-03").atamalar, eski.cizelge.atamalar));
    liste = s->surumler("2026-03");
    QVERIFY(
        std::any_of(liste.begin(), liste.end(), [&](const auto& v) { return v.id == eski.id; }));
    QCOMPARE(liste.front().ad, std::string("Geri dönmeden önce"));
    // The version made by the restore would be the sixth automatic one. The count is 5 again and
    // eski is still there, so another one had to go in its place.
    QCOMPARE(std::count_if(liste.begin(), liste.end(), [](const auto& v) { return v.otomatik; }),
             5);

    // Warnings are cached per change number.
    UyariSayilari u1 = s->surumUyarilariniHesapla(eski);
    QCOMPARE(s->surumUyarilariniHesapla(eski), u1);
    s->surumSil(eski);
    liste = s->surumler("2026-03");
    QVERIFY(
        std::none_of(liste.begin(), liste.end(), [&](const auto& v) { return v.id == eski.id; }));
    QVERIFY(d->kaydet());
  }

  // The versions of a temporary business follow its other data: they can be listed as usual, but
  // no folder is created for them.
  void geciciIsletmeninSurumleriBellekte() {
    auto d = durumYap();
    d->yukle();
    d->geciciEkle(isletmeYap("Örnek"));
    QVERIFY(d->acik()->surumSakla("2026-03", "Deneme"));
    QCOMPARE(d->acik()->surumler("2026-03").size(), std::size_t(1));
    QVERIFY(!fs::exists(kok() / "surumler"));
  }
};

// Supplies main with the application object whose event loop the delayed saves need. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DurumTesti)
#include "durum_test.moc"
