/*
 * Turns the open business into three sections of rule texts and shows them as cards, between a
 * night rotation switch and a card of payroll settings. The texts come from a plain function
 * without widgets, and the page only draws what it returns. A control writes its value to the
 * shared business state; the state's change signal then runs the refresh, which rebuilds the rule
 * cards and refills the controls. The controls are created once and refilled with their signals
 * blocked, so showing a stored value is not taken for a user's edit. They must exist before the
 * first refresh, which the constructor's order ensures.
 */
#include "ekranlar/isletme/kurallar_sayfasi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "bilesenler/etiketler.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/yerlesim.h"
#include "is_kurallari.h"
#include "metin.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

namespace {

QLabel* satirAralikli(const QString& metin, const char* rol, double boyut) {
  // Plain text: a line height given by rich text is not counted in the label's height for
  // wrapped lines, which would cut the last line off.
  return yaziEtiketi(metin, rol, boyut, 400, true);
}

}  // namespace

// Gathers the figures of the business first, then writes the sections around them. The date
// affects just the staff counts; the shift list is read as it stands. The order of the sections is
// the order of the cards on the page and sets the number in each card's object name.
std::vector<KuralBolumu> kuralBolumleri(const Isletme& isletme, const Tarih& bugun) {
  const auto bugunkuler = isletme.calisanPersonel(tarihYaz(bugun));
  int gecemeyen = 0;
  int onayli = 0;
  // The two counts are independent: someone barred from night work who also has the approval mark
  // is counted in both.
  for (const Personel* p : bugunkuler) {
    if (kanun::geceYasagi(*p, tarihYaz(bugun))) ++gecemeyen;
    if (p->geceOnayi) ++onayli;
  }
  std::vector<std::string> geceler;
  bool uzunGece = false;
  for (const Vardiya& v : isletme.vardiyalar) {
    // Day shifts leave the loop here, so only a shift that counts as night work can set uzunGece,
    // whatever its length.
    if (!v.geceVardiyasi()) continue;
    geceler.push_back(v.ad + " " + v.saatYazisi());
    if (kanun::uzunGece(v)) uzunGece = true;
  }
  const bool ayrik = istisna(isletme.tur);
  // The limit is formatted from the constant used by the rule code, so the sentences built with it
  // below follow a change of that constant. The other figures on this page are typed into the
  // texts and have to be edited by hand.
  const std::string sinir = saatSuresi(kanun::geceSinir);

  std::vector<KuralBolumu> b;
  b.push_back(
      {"Programın hiç bozmadığı kurallar",
       "\"Ayı dağıt\" bunları asla bozmaz. "
       "Elle yaptığınız bir değişiklik bozarsa kutu kırmızıyla işaretlenir.",
       true,
       {
           {"Vardiya değişiminde en az 11 saat dinlenme",
            "Bir vardiyanın bitişiyle sonrakinin başlangıcı arasında en az 11 saat olur.", "",
            false},
           {"Haftada en az bir gün tatil",
            "Kimse 7 gün ara vermeden çalıştırılmaz: her 7 günde kesintisiz en az 24 saat hafta "
            "tatili olur (önceki ve sonraki ayın görevleri de sayılır).",
            "", false},
           {"Günde tek vardiya", "Bir kişi aynı gün iki vardiyaya yazılmaz.", "", false},
           {"İzinli ve raporlu kişi vardiyaya yazılmaz",
            "İzinler bölümüne girilen günlerde kişi boş kalır.", "", false},
           {"Gece çalışamayan kişi gece vardiyasına yazılmaz",
            "18 yaşından küçükler, hamile ve emziren kadınlar gece postasında çalıştırılamaz: "
            "20.00-06.00 arasına bir dakikası bile düşen vardiya verilmez. Kişi penceresinde doğum "
            "tarihini, hamilelik ve emzirme tarihlerini girin; sağlık raporu için \"gece "
            "vardiyasına yazılamaz\" olarak işaretleyin. 18 yaşından küçükler günde en çok 8, "
            "haftada en çok 40 saat çalışır.",
            gecemeyen > 0 ? "Bu işletmede " + std::to_string(gecemeyen) + " kişi" : "", false},
           {"İşe başlamadan önce ve ayrıldıktan sonra görev verilmez",
            "Kişi penceresindeki işe başlama tarihi ve \"Ayrıldı\" yaparken seçilen son çalıştığı gün.",
            "", false},
           {"Kısmi süreli çalışanın haftalık sınırı aşılmaz",
            "Kişi penceresinde haftada en çok kaç saat ya da kaç gün çalışacağı girilirse program dağıtırken bunu aşmaz (elle yazdığınız görevler de sayılır). "
            "Elle yazarak aşarsanız sarı uyarı olur; \"Yerine kim?\" de aşacak kişiyi uyarıyla gösterir. "
            "Kısmi süreli çalışana fazla çalışma yaptırılamaz.",
            "", false},
           {"Çalışamayacağı gün ve çalışmadığı nokta",
            "Personel bölümünde girilen çalışamayacağı günlere ve noktalara program kimseyi yazmaz. "
            "Elle yazarsanız sarı uyarı olur (bilerek yazmış olabilirsiniz).",
            "", false},
       }});

  // This line is built apart from the list because both its text and its tag depend on the
  // business. The text depends on the kind alone; the tag is added below only if a long night
  // shift exists.
  KuralSatiri gece{"Gece çalışması en çok " + sinir,
                   ayrik ? std::string(etiket(isletme.tur)) +
                               " işlerinde işçinin yazılı onayıyla aşılabilir. "
                               "Onayı olanları Personel bölümünde işaretleyin."
                         : "Bu işletme türünde " + sinir + " aşılamaz.",
                   "", false};
  if (uzunGece) {
    if (ayrik) {
      gece.etiket = "Bu işletmede " + std::to_string(onayli) + " kişinin yazılı onayı işaretli";
      // The tag turns into a warning while someone's approval is still missing: with 12 people and
      // 9 approvals, 9 < 12 warns; with 12 approvals it is plain information. With no staff, 0 < 0
      // is false and nothing warns.
      gece.etiketUyari = onayli < static_cast<int>(bugunkuler.size());
    } else {
      gece.etiket = "Bu işletmede uzun gece vardiyası var";
      gece.etiketUyari = true;
    }
  }
  // The list copies gece, so its tag must be final before this point; a later change to the
  // variable would not reach the page.
  b.push_back(
      {"Uyarı olarak gösterilenler",
       "Bunlar bazı işlerde kaçınılmaz olabilir; program sarı uyarıyla gösterir, karar sizindir.",
       false,
       {
           {"Haftalık 45 saat",
            "Haftalık 45 saati aşan çalışma fazla çalışmadır; yılda en çok 270 saat olabilir. "
            "Puantajda ayrı sütunda görünür.",
            "", false},
           {"Günde en çok 11 saat",
            "Daha uzun vardiyalar (24 saatlik nöbet gibi) uyarıyla gösterilir.", "", false},
           gece,
           {"Gece dönemi 20.00-06.00",
            "Çalışmanın yarısından çoğu bu saatlere düşen vardiya gece çalışması sayılır.",
            geceler.empty() ? std::string("Bu işletmede gece vardiyası yok")
                            : "Bu işletmede: " + birlestir(geceler, ", "),
            false},
           {"Gece postası en çok bir hafta",
            "Gece postasında çalışan, en çok bir (iki haftalık nöbetleşmede iki) hafta sonra gündüz postasına geçer.",
            isletme.geceDonemiIkiHafta ? "Bu işletmede iki haftalık nöbetleşme" : "", false},
           {"Ara dinlenme",
            "4 saate kadar çalışmada 15 dakika, 7,5 saate kadar yarım saat, daha uzun çalışmada 1 "
            "saat ara dinlenme verilir. Kısa molalı vardiya Vardiyalar bölümünde uyarıyla "
            "gösterilir; program molayı kendisi değiştirmez.",
            "", false},
       }});

  // A section without rule lines gives a card with just its heading and explanation. The true here
  // draws nothing, since the mark it selects belongs to the rule lines.
  b.push_back(
      {"Çizelgeyi ilan etme",
       "İşveren çalışma saatlerini ve vardiya düzenini işyerinde herkesin görebileceği bir yerde ilan etmek zorundadır. "
       "Çıktılar bölümündeki \"Asılacak aylık çizelge\" bunun için hazırlanmıştır; izin türünü (rapor gibi sağlık bilgilerini) göstermez.",
       true,
       {}});
  return b;
}

// The page keeps a reference to the state, so the state must outlive it.
KurallarSayfasi::KurallarSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn)
    : QWidget(ebeveyn), durum_(durum) {
  setObjectName(QStringLiteral("kurallarSayfasi"));
  const SayfaIskeleti iskelet = sayfaIskeletiKur(this, 20);
  iskelet.ust->addWidget(new SayfaBasligi(
      QStringLiteral("Kurallar"),
      QStringLiteral(
          "Pilta çizelgeyi bu kurallara göre dağıtır ve her değişiklikte yeniden denetler. "
          "Program uyarır; hukuki danışmanlığın yerine geçmez.")));

  geceAyariKur(iskelet.ust);
  // The rule cards get a layout of their own so that a refresh can empty it without touching the
  // payroll card below.
  bolumler_ = new QVBoxLayout;
  bolumler_->setContentsMargins(0, 0, 0, 0);
  bolumler_->setSpacing(iskelet.sutun->spacing());
  iskelet.sutun->addLayout(bolumler_);
  iskelet.sutun->addWidget(puantajAyarlariKur());

  connect(&durum_, &IsletmeDurumu::degisti, this, &KurallarSayfasi::yenile);
  // The signal reports later changes only, so the first fill is done by hand. It reads the payroll
  // controls without a null check and therefore has to follow puantajAyarlariKur.
  yenile();
}

void KurallarSayfasi::geceAyariKur(QVBoxLayout* yer) {
  geceIkiHafta_ =
      new QCheckBox(QStringLiteral("Gece postası iki hafta sürer (iki haftalık nöbetleşme)"), this);
  geceIkiHafta_->setObjectName(QStringLiteral("geceIkiHafta"));
  geceIkiHafta_->setToolTip(QStringLiteral(
      "Kapalıyken gece postası en çok bir hafta sürer, sonra gündüz ya da akşam postasına "
      "geçilir. Yönetmelik iki haftalık nöbetleşmeye izin verir."));
  // toggled also fires when code sets the box, not just on a click; that is why yenile blocks it
  // while showing the stored value.
  connect(geceIkiHafta_, &QCheckBox::toggled, this, [this](bool acik) {
    durum_.degistir([acik](Isletme& is) { is.geceDonemiIkiHafta = acik; });
  });
  yer->addWidget(geceIkiHafta_);
}

// --- Payroll settings ---------------------------------------------------------------------------

QWidget* KurallarSayfasi::puantajAyarlariKur() {
  auto* kart = new QFrame;
  kart->setObjectName(QStringLiteral("puantajAyarlari"));
  zeminRengi(kart, "kart");
  auto* kd = new QVBoxLayout(kart);
  kd->setContentsMargins(22, 20, 22, 20);
  kd->setSpacing(10);
  kd->addWidget(baslikEtiketi(QStringLiteral("Puantaj ve fazla çalışma"), 18));
  kd->addWidget(satirAralikli(
      QStringLiteral("Bu ayarlar yalnızca puantajdaki fazla çalışma hesabını ve 45 saat uyarısını "
                     "değiştirir; dağıtım aynı kalır."),
      "ikinci", 14));

  // Adds one setting as a title, its control and an explanation below. The buddy makes the &
  // letter in the title work as a shortcut: Alt+D moves the focus to the balancing period. The
  // lambda holds kd by reference, so it is for use within this function only.
  auto alan = [&](const QString& baslik, QWidget* denetim, const QString& aciklama) {
    auto* satir = new QHBoxLayout;
    satir->setSpacing(12);
    auto* etiket = yaziEtiketi(baslik, "yazi", 14, 600, true);
    etiket->setBuddy(denetim);
    satir->addWidget(etiket);
    satir->addWidget(denetim);
    satir->addStretch(1);
    kd->addLayout(satir);
    kd->addWidget(satirAralikli(aciklama, "ikinci", 13));
  };

  // Each item carries its length in months as data, and 0 stands for no balancing; code reads that
  // data, so the visible texts and their order can change freely.
  denklestirme_ = new QComboBox;
  denklestirme_->setObjectName(QStringLiteral("denklestirme"));
  denklestirme_->addItem(QStringLiteral("Yok (haftalık)"), 0);
  denklestirme_->addItem(QStringLiteral("2 ay"), 2);
  denklestirme_->addItem(QStringLiteral("4 ay (turizm)"), 4);
  alan(
      QStringLiteral("&Denkleştirme dönemi"), denklestirme_,
      QStringLiteral(
          "Denkleştirmede (İş Kanunu, madde 63) fazla çalışma, dönemin haftalık ortalaması 45 "
          "saati aşınca sayılır ve dönemin son ayının puantajına yazılır. Dönemler ocaktan "
          "başlar (2 ay: ocak-şubat, mart-nisan …; 4 ay: ocak-nisan, mayıs-ağustos, eylül-aralık). "
          "Dört aylık dönem yalnızca turizm işlerinde uygulanabilir."));
  // Connected after the items are added: the first item moves an empty box from index -1 to 0,
  // which would otherwise be stored as a user's choice.
  connect(denklestirme_, &QComboBox::currentIndexChanged, this, [this] {
    const int ay = denklestirme_->currentData().toInt();
    durum_.degistir(
        [ay](Isletme& i) { i.denklestirmeAy = ay >= 2 ? std::optional<int>(ay) : std::nullopt; });
  });

  haftalikSure_ = new QSpinBox;
  haftalikSure_->setObjectName(QStringLiteral("haftalikSure"));
  // The limit is in minutes, hence the division. Raising the minimum to 1 moves the box off its
  // initial 0 and emits valueChanged, so this too comes before the connection.
  haftalikSure_->setRange(1, kanun::haftalikSinir / 60);
  haftalikSure_->setSuffix(QStringLiteral(" saat"));
  haftalikSure_->setKeyboardTracking(false);  // one change when the typing is done
  alan(
      QStringLiteral("&Haftalık çalışma süresi"), haftalikSure_,
      QStringLiteral(
          "Sözleşmelerdeki haftalık süre 45 saatin altındaysa (örneğin 40 saat) girin: bu süre ile "
          "45 saat arasındaki çalışma puantajda \"Fazla sürelerle\" (%25 zamlı) sütununa, 45 "
          "saati aşan kısım \"45 saati aşan\" (%50 zamlı) sütununa yazılır. Kısmi süreli çalışanlarda "
          "kişinin kendi haftalık saati geçerlidir."));
  connect(haftalikSure_, &QSpinBox::valueChanged, this, [this](int saat) {
    durum_.degistir([saat](Isletme& i) {
      // Only a value below the legal limit is stored. With a limit of 2700 minutes, 40 hours gives
      // 2400 and is kept, while 45 gives 2700 and clears the setting, which then reads as the full
      // limit.
      i.haftalikNormSaat =
          saat * 60 < kanun::haftalikSinir ? std::optional<int>(saat) : std::nullopt;
    });
  });
  puantajAyarlariniGoster();
  return kart;
}

void KurallarSayfasi::puantajAyarlariniGoster() {
  const Isletme& is = durum_.isletme();
  {
    const QSignalBlocker b(denklestirme_);
    // findData returns -1 for a period that is not in the list; the box then shows the first item,
    // and the stored value stays as it is because the signal is blocked.
    const int i = denklestirme_->findData(is.denklestirmeAy.value_or(0));
    denklestirme_->setCurrentIndex(std::max(0, i));
  }
  {
    const QSignalBlocker b(haftalikSure_);
    haftalikSure_->setValue(is.haftalikNormSaat.value_or(kanun::haftalikSinir / 60));
  }
}

void KurallarSayfasi::yenile() {
  puantajAyarlariniGoster();
  if (geceIkiHafta_) {
    // Without the block, setChecked would emit toggled and start another change of the business
    // from inside the refresh that answers the last one.
    const QSignalBlocker engel(geceIkiHafta_);
    geceIkiHafta_->setChecked(durum_.isletme().geceDonemiIkiHafta);
  }
  // The old cards have to go first, since the loop below appends and would otherwise show every
  // section twice.
  duzeniBosalt(bolumler_);
  // The day comes from the state's clock, not straight from the system, so the page counts staff
  // by the same time as its state.
  const ZamanDamgasi an = durum_.suan();
  const auto bolumler = kuralBolumleri(durum_.isletme(), damgaTarihi(an));
  int no = 0;
  for (const KuralBolumu& b : bolumler) {
    auto* kart = new QFrame;
    // Numbering restarts at 0 on each rebuild, so a section keeps the same object name from one
    // refresh to the next.
    kart->setObjectName(QStringLiteral("kuralBolumu-%1").arg(no++));
    zeminRengi(kart, "kart");
    auto* kd = new QVBoxLayout(kart);
    kd->setContentsMargins(22, 20, 22, 20);
    kd->setSpacing(10);
    kd->addWidget(baslikEtiketi(q(b.baslik), 18));
    kd->addWidget(satirAralikli(q(b.aciklama), "ikinci", 14));
    for (const KuralSatiri& k : b.kurallar) {
      auto* satir = new QWidget(kart);
      satir->setObjectName(QStringLiteral("kural"));
      auto* sd = new QHBoxLayout(satir);
      sd->setContentsMargins(0, 8, 0, 0);
      sd->setSpacing(12);
      // The mark follows the section, not the single rule: a check circle where kesin is set, a
      // warning sign otherwise. It is aligned to the top to stay beside the title when the text
      // wraps.
      sd->addWidget(b.kesin ? simgeEtiketi(QStringLiteral("onayDaire"), &Renkler::ana, 20)
                            : simgeEtiketi(QStringLiteral("uyari"), &Renkler::uyari, 20),
                    0, Qt::AlignTop);
      auto* yazilar = new QVBoxLayout;
      yazilar->setSpacing(4);
      auto* baslik = yaziEtiketi(q(k.baslik), "yazi", 14, 600, true);
      baslik->setObjectName(QStringLiteral("kuralBasligi"));
      yazilar->addWidget(baslik);
      auto* metin = satirAralikli(q(k.metin), "ikinci", 13);
      metin->setObjectName(QStringLiteral("kuralMetni"));
      yazilar->addWidget(metin);
      if (!k.etiket.empty()) {
        auto* etkSatiri = new QHBoxLayout;
        etkSatiri->addWidget(new Etiket(q(k.etiket), QStringLiteral("bilgi"), k.etiketUyari));
        // The stretch takes the rest of the row, so the tag keeps to its own width at the left.
        etkSatiri->addStretch(1);
        yazilar->addLayout(etkSatiri);
      }
      // The text column takes all width the icon leaves, which gives the wrapped lines their room.
      sd->addLayout(yazilar, 1);
      kd->addWidget(satir);
    }
    bolumler_->addWidget(kart);
  }
}

}  // namespace pilta
