/*
 * Builds the outputs page for one month and starts the work behind its cards: wall chart, personal
 * calendars, post schedules and timesheet. kur() discards the content and builds it anew from the
 * business and the page's choices (month, person, post, wall chart target, colour). Handlers
 * therefore store a choice first and, where the look depends on it, ask for a rebuild, mostly on
 * the next turn of the event loop because the rebuild removes the widget that was clicked.
 * Previews and the batch of personal PDFs work on copies of the business, while timesheet and
 * calendar files are made directly from it. After a file or folder choice a QPointer tells whether
 * the page still exists.
 */
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrent>
#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dosyalar.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/pencere.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/uydur_penceresi.h"
#include "bilesenler/yerlesim.h"
#include "cikti/cikti_hizmetleri.h"
#include "cikti/excel.h"
#include "cikti/takvim.h"
#include "denetim.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "isler/arka_plan.h"
#include "isler/dosya_ciktilari.h"
#include "metin.h"
#include "puantaj.h"
#include "tema.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"
#include "zaman.h"

namespace pilta {

namespace {

// The batch window must survive a stray click beside it: only "Vazgeç" (or Escape) stops the work.
class IlerlemePenceresi : public Pencere {
 public:
  using Pencere::Pencere;

 protected:
  // A press outside the card is accepted and goes no further, so the base class never sees it;
  // presses on the card are handled as usual.
  void mousePressEvent(QMouseEvent* olay) override {
    if (kart() && !kart()->geometry().contains(olay->position().toPoint())) {
      olay->accept();
      return;
    }
    Pencere::mousePressEvent(olay);
  }
};

// The running batch of personal files. The worker builds and writes them; this lives as long as
// the page's watcher, so a page closed part way stops the batch before its next file.
struct KisiDosyalariIsi {
  // Held through its own shared pointer because the worker keeps a reference too: it can still
  // read the flag after this object is gone.
  std::shared_ptr<std::atomic<bool>> iptal = std::make_shared<std::atomic<bool>>(false);
  // Becomes null if the window is deleted first, for instance together with the page, so the
  // finishing code has to test it.
  QPointer<Pencere> pencere;
  ~KisiDosyalariIsi() { *iptal = true; }
};

// Turns word wrap on and hands the same label back, so it can be nested in an addWidget() call.
// The alignment is left as it is.
QLabel* ortaliEtiket(QLabel* e) {
  e->setWordWrap(true);
  return e;
}

}  // namespace

// Blocks until the preview is closed, as exec() runs its own event loop.
void varsayilanOnizlemeAc(QWidget* baglam, const QString& ad, PdfUretici uretici) {
  OnizlemeEkrani ekran(ad, std::move(uretici), baglam);
  ekran.exec();
}

// Gives a person's file name without the extension, unique by adding something only when needed.
// Of two people with the same name, the first keeps name and month; the second gets the sicil
// after the name or, if that is empty, the place in the list, so the fourth person becomes "name 4
// - month". `kullanilanlar` must be the same set for the whole batch, and the order of the calls
// decides who keeps the plain name.
QString kisiDosyaMetni(const Personel& kisi, int sira, const std::string& ay,
                       std::set<QString>& kullanilanlar) {
  const QString ayYazisi = q(ayGoster(ay));
  QString metin = q(kisi.ad) + QStringLiteral(" - ") + ayYazisi;
  // Clashes are looked for by key and not by the text itself, so two names that differ only in
  // ways the key ignores count as the same file. The key of the name finally used is what goes
  // into the set below.
  if (kullanilanlar.contains(q(dosyaAdiAnahtari(metin.toStdString())))) {
    const QString ek = kisi.sicil.empty() ? QString::number(sira) : q(kisi.sicil);
    metin = q(kisi.ad) + QLatin1Char(' ') + ek + QStringLiteral(" - ") + ayYazisi;
  }
  kullanilanlar.insert(q(dosyaAdiAnahtari(metin.toStdString())));
  return metin;
}

CiktilarSayfasi::CiktilarSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn,
                                 std::function<void()> cizelgeyeGit)
    : QWidget(ebeveyn), durum_(durum), cizelgeyeGit_(std::move(cizelgeyeGit)) {
  setObjectName(QStringLiteral("ciktilarSayfasi"));
  // Starts with the month set in the business state, or with the default for today if there is
  // none.
  ay_ = durum_.gecerliAy() ? *durum_.gecerliAy() : varsayilanAy(durumBugunu(durum_));
  auto* dis = new QVBoxLayout(this);
  dis->setContentsMargins(0, 0, 0, 0);
  auto* kaydirma = new QScrollArea(this);
  kaydirma->setObjectName(QStringLiteral("sayfaKaydirma"));
  kaydirma->setWidgetResizable(true);
  kaydirma->setFrameShape(QFrame::NoFrame);
  auto* tasiyici = new QWidget;
  zeminRengi(tasiyici, "zemin");
  // The scroll area and this layout stay for the life of the page; kur() only swaps the one widget
  // inside.
  icerikDuzeni_ = new QVBoxLayout(tasiyici);
  icerikDuzeni_->setContentsMargins(0, 0, 0, 0);
  kaydirma->setWidget(tasiyici);
  dis->addWidget(kaydirma);
  // Any reported change to the business rebuilds the page, so counts, pickers and enabled buttons
  // follow it.
  connect(&durum_, &IsletmeDurumu::degisti, this, &CiktilarSayfasi::kur);
  kur();
}

CiktilarSayfasi::~CiktilarSayfasi() = default;

// Puts the page's month and colour choice at the time of the call into a request. An empty `hedef`
// means no single target: everyone or all posts in one document.
CiktiIstegi CiktilarSayfasi::istek(CiktiTuru tur, std::optional<std::string> hedef) const {
  CiktiIstegi i;
  i.tur = tur;
  i.ay = ay_;
  i.hedef = std::move(hedef);
  i.renkli = renkli_;
  return i;
}

// A rebuild is needed here, unlike for the post pickers, because the personal card offers other
// actions and tips for one person than for everyone.
void CiktilarSayfasi::kisiSec(std::optional<std::string> kisi) {
  kisi_ = std::move(kisi);
  // The person picker is still inside its own callback; rebuild after it returns.
  QTimer::singleShot(0, this, &CiktilarSayfasi::kur);
}

// Lays out one card from ready-made parts. `secici` and `eylemler` arrive without a parent and are
// taken over by the card's layouts; a null `secici` leaves its place out.
QWidget* CiktilarSayfasi::kart(const QString& simgeAdi, const QString& baslik,
                               const QString& aciklama, const QString& bicim, QWidget* secici,
                               const std::vector<QWidget*>& eylemler) {
  auto* k = new QFrame;
  zeminRengi(k, "kart");
  // A little higher than the cards once were: the personal card holds a third action, the phone
  // calendar, on a row of its own, and the cards of a row keep one height.
  k->setFixedSize(340, 408);
  auto* d = new QVBoxLayout(k);
  d->setContentsMargins(20, 20, 20, 20);
  d->setSpacing(8);
  auto* kutu = new QFrame(k);
  zeminRengi(kutu, "soluk");
  kutu->setFixedSize(44, 44);
  auto* kutuDuzeni = new QVBoxLayout(kutu);
  kutuDuzeni->setContentsMargins(0, 0, 0, 0);
  kutuDuzeni->addWidget(simgeEtiketi(simgeAdi, &Renkler::ana, 22, kutu), 0, Qt::AlignCenter);
  d->addWidget(kutu);
  d->addWidget(baslikEtiketi(baslik, 17, "yazi", k));
  d->addWidget(ortaliEtiket(yaziEtiketi(aciklama, "ikinci", 13, 400, true, k)));
  d->addWidget(ortaliEtiket(yaziEtiketi(bicim, "silik", 12, 400, true, k)));
  // Takes up the spare height, so picker and buttons sit at the bottom of the card however long
  // the description is.
  d->addStretch(1);
  if (secici) d->addWidget(secici);
  // Two buttons may not fit side by side in the card's width: let them wrap.
  auto* satir = new QWidget(k);
  auto* akis = new AkisDuzeni(satir, 8, 8);
  akis->setContentsMargins(0, 0, 0, 0);
  for (QWidget* e : eylemler) akis->addWidget(e);
  d->addWidget(satir);
  return k;
}

// Rebuilds the whole content. The order matters: the month's people and posts are gathered first,
// stale choices are dropped against them, and only then are the cards made, since their pickers
// show those choices.
void CiktilarSayfasi::kur() {
  const Isletme& is = durum_.isletme();
  const std::vector<Personel> kisiler = ayinPersoneli(is, ay_);
  // Only posts that have at least one of the business's shifts are offered. The break adds a post
  // once even if several shifts match. The pointers lead into the business and are used only
  // during this rebuild.
  std::vector<const Nokta*> noktalar;
  for (const Nokta& n : is.noktalar) {
    for (const Vardiya& v : is.vardiyalar) {
      if (n.vardiyaVar(v.id)) {
        noktalar.push_back(&n);
        break;
      }
    }
  }
  const bool dagitildi = ayDagitildi(is, ay_);
  // Counts serious findings only. In an undistributed month the check is skipped and the count
  // stays 0; the banner then appears because of `dagitildi`.
  int kirmizi = 0;
  if (dagitildi)
    for (const Uyari& u : cizelgeDenetle(is, ay_)) kirmizi += u.ciddi ? 1 : 0;
  secimleriAyikla(kisiler, noktalar);

  if (icerik_) {
    // Out of the tree at once, so nothing finds the old widgets before they are deleted.
    icerik_->hide();
    icerik_->setParent(nullptr);
    // Deleting waits for the event loop, so a widget whose signal handler is still running is not
    // destroyed underneath it.
    icerik_->deleteLater();
  }
  auto* icerik = new QWidget;
  icerik_ = icerik;
  auto* d = new QVBoxLayout(icerik);
  d->setContentsMargins(32, 28, 32, 32);
  d->setSpacing(20);
  d->addWidget(baslik());
  // Banner: not distributed, or distributed with serious findings.
  if (!dagitildi || kirmizi > 0) d->addWidget(serit(dagitildi, kirmizi));

  auto* kartlar = new QWidget;
  auto* akis = new AkisDuzeni(kartlar, 20, 20);
  akis->addWidget(asilacakKarti(noktalar, dagitildi));
  akis->addWidget(kisiKarti(kisiler, dagitildi));
  // Without a usable post there is nothing to print per post, so the card is left out and not
  // merely disabled.
  if (!noktalar.empty()) akis->addWidget(noktaKarti(noktalar, dagitildi));
  akis->addWidget(puantajKarti(dagitildi));
  d->addWidget(kartlar);
  d->addStretch(1);
  icerikDuzeni_->addWidget(icerik);
}

// Keeps the remembered choices valid after a change of month or an edit. A dropped choice falls
// back to everyone or to all posts, so a later request cannot name somebody who is no longer in
// the list.
void CiktilarSayfasi::secimleriAyikla(const std::vector<Personel>& kisiler,
                                      const std::vector<const Nokta*>& noktalar) {
  // Choices that no longer fit the month or the business are dropped.
  const auto noktaVar = [&](const std::string& id) {
    for (const Nokta* n : noktalar)
      if (n->id == id) return true;
    return false;
  };
  if (kisi_) {
    bool var = false;
    for (const Personel& p : kisiler) var = var || p.id == *kisi_;
    if (!var) kisi_.reset();
  }
  if (nokta_ && !noktaVar(*nokta_)) nokta_.reset();
  // "*" asks for a separate chart for each post. It is no post id, so it is kept without a lookup.
  if (asilacak_ && *asilacak_ != "*" && !noktaVar(*asilacak_)) asilacak_.reset();
}

// The header: the month picker and the colour toggle.
QWidget* CiktilarSayfasi::baslik() {
  // Tested twice below: when the picker calls, and again when the delayed step runs, as the page
  // may be closed in between. The delay is needed because ayDegistir() rebuilds the page and with
  // it removes this picker.
  QPointer<CiktilarSayfasi> ben(this);
  auto* aySecici = new AySecici(ay_, [ben](int adim) {
    if (ben)
      QTimer::singleShot(0, ben, [ben, adim] {
        if (ben) ben->ayDegistir(adim);
      });
  });
  aySecici->setObjectName(QStringLiteral("cikti-ay"));
  auto* renkKutusu = new QFrame;
  zeminRengi(renkKutusu, "soluk");
  auto* renkDuzeni = new QHBoxLayout(renkKutusu);
  renkDuzeni->setContentsMargins(3, 3, 3, 3);
  renkDuzeni->setSpacing(2);
  auto* grup = new QButtonGroup(renkKutusu);
  // One button for each value of renkli_. The one that matches is checked and drawn tinted; as the
  // page is rebuilt on a change, the style need not be switched in place.
  for (bool renk : {true, false}) {
    auto* b = dugme(renk ? QStringLiteral("Renkli") : QStringLiteral("Siyah-beyaz"),
                    renkli_ == renk ? DugmeTuru::tonlu : DugmeTuru::metin, renkKutusu);
    b->setObjectName(renk ? QStringLiteral("cikti-renkli") : QStringLiteral("cikti-siyah-beyaz"));
    b->setCheckable(true);
    b->setChecked(renkli_ == renk);
    b->setToolTip(QStringLiteral("PDF çıktılarında vardiya renkleri"));
    grup->addButton(b);
    renkDuzeni->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, renk] {
      // Clicking the choice already in force does nothing, which saves a rebuild.
      if (renkli_ == renk) return;
      renkli_ = renk;
      QTimer::singleShot(0, this, &CiktilarSayfasi::kur);
    });
  }
  // The two header actions travel as one block, so they never part on a narrow window.
  auto* eylemSatiri = new QWidget;
  auto* eylemDuzeni = new QHBoxLayout(eylemSatiri);
  eylemDuzeni->setContentsMargins(0, 0, 0, 0);
  eylemDuzeni->setSpacing(12);
  eylemDuzeni->addWidget(aySecici);
  eylemDuzeni->addWidget(renkKutusu);
  return new SayfaBasligi(
      QStringLiteral("Çıktılar"),
      QStringLiteral("Çizelgeyi yazdırın, PDF olarak kaydedin ya da puantajı Excel'e aktarın."),
      {eylemSatiri});
}

// One strip for two messages. `dagitildi` picks colour, icon, object name and text together;
// `kirmizi` is only read for a distributed month. Findings do not block the outputs, whereas a
// month not yet distributed does, through the disabled buttons on the cards.
QWidget* CiktilarSayfasi::serit(bool dagitildi, int kirmizi) {
  auto* serit = new QFrame;
  serit->setMaximumWidth(1060);
  zeminRengi(serit, dagitildi ? "hata" : "soluk");
  serit->setObjectName(dagitildi ? QStringLiteral("cikti-sorun-uyarisi")
                                 : QStringLiteral("cikti-dagitilmadi"));
  auto* sd = new QHBoxLayout(serit);
  sd->setContentsMargins(16, 12, 16, 12);
  sd->setSpacing(12);
  sd->addWidget(simgeEtiketi(dagitildi ? QStringLiteral("uyari") : QStringLiteral("bilgi"),
                             dagitildi ? &Renkler::hata : &Renkler::ana, 20, serit));
  const QString metin =
      dagitildi
          ? QString(
                q(ayGoster(ay_)) + QStringLiteral(" çizelgesinde ") + QString::number(kirmizi) +
                QStringLiteral(
                    " kırmızı uyarı var (ör. boş kalan yer ya da kurala aykırı görev). "
                    "Çıktı alabilirsiniz; ama asmadan önce Çizelge bölümünde bakmanız iyi olur."))
          : QString(
                q(ayGoster(ay_)) +
                QStringLiteral(" henüz dağıtılmadı. "
                               "Çıktı almak için önce Çizelge bölümünde \"Ayı dağıt\"a basın."));
  auto* etiket = yaziEtiketi(metin, dagitildi ? "hata" : "yazi", 14, 400, true, serit);
  etiket->setObjectName(QStringLiteral("cikti-serit-metni"));
  sd->addWidget(etiket, 1);
  auto* git = dugme(QStringLiteral("Çizelgeye git"), DugmeTuru::cizgili, serit);
  git->setObjectName(QStringLiteral("cikti-cizelgeye-git"));
  connect(git, &QPushButton::clicked, this, [this] {
    // The callback is optional; without one the button has no effect.
    if (cizelgeyeGit_) cizelgeyeGit_();
  });
  sd->addWidget(git);
  return serit;
}

QPushButton* CiktilarSayfasi::onizleDugmesi(bool dagitildi, const QString& ad,
                                            std::function<CiktiIstegi()> yap) {
  auto* b =
      dugme(QStringLiteral("Önizle ve yazdır"), DugmeTuru::dolu, nullptr, QStringLiteral("yazici"));
  b->setObjectName(ad);
  b->setEnabled(dagitildi);
  // `yap` runs at the click and not while the card is built. The post pickers change their choice
  // without a rebuild, so a request made earlier would carry the old target.
  connect(b, &QPushButton::clicked, this, [this, yap] { onizle(yap()); });
  return b;
}

// A choice with its small label above it.
QWidget* CiktilarSayfasi::etiketliSecici(const QString& etiket, QWidget* secici) {
  auto* kutu = new QWidget;
  auto* sd = new QVBoxLayout(kutu);
  sd->setContentsMargins(0, 0, 0, 0);
  sd->setSpacing(4);
  sd->addWidget(yaziEtiketi(etiket, "ikinci", 12, 500));
  sd->addWidget(secici);
  return kutu;
}

// The wall chart.
QWidget* CiktilarSayfasi::asilacakKarti(const std::vector<const Nokta*>& noktalar, bool dagitildi) {
  const QString qAy = q(ay_);
  const int noktaSayisi = static_cast<int>(noktalar.size());
  QComboBox* secici = nullptr;
  // A choice makes sense only from two posts on; with fewer, the card has no picker and its format
  // line does not mention separate charts.
  if (noktaSayisi >= 2) {
    secici = new QComboBox;
    secici->setObjectName(QStringLiteral("cikti-asilacak-secimi-") + qAy);
    secici->setToolTip(QStringLiteral("Kimler"));
    secici->setAccessibleName(QStringLiteral("Kimler"));
    // The entry's data carries the meaning: empty is one chart for everyone, "*" a chart for each
    // post, anything else the id of one post. The handler below turns the empty text back into no
    // value.
    secici->addItem(QStringLiteral("Herkes tek çizelgede"), QString());
    secici->addItem(QStringLiteral("Her nokta ayrı (") + QString::number(noktaSayisi) +
                        QStringLiteral(" çizelge)"),
                    QStringLiteral("*"));
    for (const Nokta* n : noktalar)
      secici->addItem(QStringLiteral("Yalnızca ") + q(n->ad), q(n->id));
    // findData() answers -1 for an unknown id, which max() turns into entry 0, everyone. The index
    // is set before the signal is connected, so restoring a choice does not count as a new one.
    if (asilacak_) secici->setCurrentIndex(std::max(0, secici->findData(q(*asilacak_))));
    connect(secici, &QComboBox::currentIndexChanged, this, [this, secici](int) {
      const QString v = secici->currentData().toString();
      // Only stored, without a rebuild: nothing else on the page depends on it, and the button
      // reads it when clicked.
      asilacak_ = v.isEmpty() ? std::nullopt : std::optional<std::string>(v.toStdString());
    });
  }
  QWidget* seciciKutusu = secici ? etiketliSecici(QStringLiteral("Kimler"), secici) : nullptr;
  return kart(
      QStringLiteral("takvim"), QStringLiteral("Asılacak aylık çizelge"),
      QStringLiteral(
          "Herkesin bu ayki vardiyaları, vardiya saatleri ve ara dinlenmeler, işveren imzası. "
          "İşveren çizelgeyi işyerinde herkesin görebileceği bir yere asmak zorundadır."),
      noktaSayisi >= 2 ? QStringLiteral("A4 yatay; isterseniz her noktaya ayrı çizelge")
                       : QStringLiteral("A4 yatay"),
      seciciKutusu, {onizleDugmesi(dagitildi, QStringLiteral("cikti-asilacak"), [this] {
        return istek(CiktiTuru::asilacak, asilacak_);
      })});
}

// Personal calendars.
QWidget* CiktilarSayfasi::kisiKarti(const std::vector<Personel>& kisiler, bool dagitildi) {
  QPointer<CiktilarSayfasi> ben(this);
  const QString qAy = q(ay_);
  auto* secici = new KisiSecici(
      kisiler, kisi_,
      [ben](std::optional<std::string> k) {
        if (ben) ben->kisiSec(std::move(k));
      },
      QStringLiteral("Kimin için"),
      QStringLiteral("Herkes (") + QString::number(kisiler.size()) + QStringLiteral(" sayfa)"));
  secici->setObjectName(QStringLiteral("cikti-kisi-secimi-") + qAy);
  std::vector<QWidget*> eylemler{onizleDugmesi(dagitildi, QStringLiteral("cikti-kisi"),
                                               [this] { return istek(CiktiTuru::kisi, kisi_); })};
  // Separate files are offered only for everyone and from two people on. For a single person the
  // preview already gives a single document.
  if (!kisi_ && kisiler.size() >= 2) {
    auto* ayri = dugme(QStringLiteral("Ayrı dosyalar"), DugmeTuru::cizgili, nullptr,
                       QStringLiteral("klasor"));
    ayri->setObjectName(QStringLiteral("cikti-kisi-dosyalar"));
    ayri->setEnabled(dagitildi);
    ayri->setToolTip(
        QStringLiteral("Her kişinin çizelgesi ayrı bir PDF dosyası olur (ör. \"Ahmet Yılmaz - ") +
        q(ayGoster(ay_)) +
        QStringLiteral(".pdf\");\nkişilere tek tek e-postayla ya da mesajla göndermek için."));
    // The handler holds its own copy of the month's people, since `kisiler` belongs to the kur()
    // call that made this card.
    connect(ayri, &QPushButton::clicked, this, [this, kisiler] { kisiDosyalari(kisiler); });
    eylemler.push_back(ayri);
  }
  {
    auto* ics = dugme(QStringLiteral("Takvim dosyası (.ics)"), DugmeTuru::cizgili, nullptr,
                      QStringLiteral("takvim"));
    ics->setObjectName(QStringLiteral("cikti-ics"));
    // Beyond a distributed month this needs at least one person, or there would be no calendar to
    // write.
    ics->setEnabled(dagitildi && !kisiler.empty());
    // The two tips match the two ways through takvimDosyalari(): one file for the chosen person,
    // or a folder with a file for each person.
    ics->setToolTip(
        kisi_
            ? QStringLiteral("Bu kişinin vardiyaları telefonun takvimine eklenir.\n"
                             "Ayı yeniden aktarınca eski kayıtlar güncellenir, iki kez eklenmez.")
            : QStringLiteral("Seçeceğiniz klasöre her kişi için bir takvim dosyası yazılır.\n"
                             "Ayı yeniden aktarınca eski kayıtlar güncellenir, iki kez eklenmez."));
    connect(ics, &QPushButton::clicked, this, [this, kisiler] { takvimDosyalari(kisiler); });
    eylemler.push_back(ics);
  }
  return kart(QStringLiteral("kisi"), QStringLiteral("Kişiye özel çizelge"),
              QStringLiteral("Her çalışana kendi takvimi: hangi gün hangi vardiya, nerede. "
                             "Altında \"tebellüğ ettim\" imza yeri."),
              QStringLiteral("A4 yatay, kişi başına bir sayfa"), secici, eylemler);
}

// Post schedules.
QWidget* CiktilarSayfasi::noktaKarti(const std::vector<const Nokta*>& noktalar, bool dagitildi) {
  const QString qAy = q(ay_);
  const int noktaSayisi = static_cast<int>(noktalar.size());
  QWidget* seciciKutusu = nullptr;
  // As on the wall chart card, the picker appears from two posts on. Here the only special entry
  // is the empty one, for all posts in one document.
  if (noktaSayisi >= 2) {
    auto* secici = new QComboBox;
    secici->setObjectName(QStringLiteral("cikti-nokta-secimi-") + qAy);
    secici->setAccessibleName(QStringLiteral("Hangi nokta"));
    secici->addItem(
        QStringLiteral("Bütün noktalar (") + QString::number(noktaSayisi) + QLatin1Char(')'),
        QString());
    for (const Nokta* n : noktalar) secici->addItem(q(n->ad), q(n->id));
    // An id that is not found falls back to entry 0, all posts, and the signal is connected only
    // afterwards.
    if (nokta_) secici->setCurrentIndex(std::max(0, secici->findData(q(*nokta_))));
    connect(secici, &QComboBox::currentIndexChanged, this, [this, secici](int) {
      const QString v = secici->currentData().toString();
      nokta_ = v.isEmpty() ? std::nullopt : std::optional<std::string>(v.toStdString());
    });
    seciciKutusu = etiketliSecici(QStringLiteral("Hangi nokta"), secici);
  }
  return kart(QStringLiteral("yer"), QStringLiteral("Nokta çizelgesi"),
              QStringLiteral("Her nokta için gün gün kim çalışıyor. "
                             "Kapıya ya da bölüme asılır; boş kalan yer varsa yazılır."),
              QStringLiteral("A4 dikey, nokta başına bir sayfa"), seciciKutusu,
              {onizleDugmesi(dagitildi, QStringLiteral("cikti-nokta"),
                             [this] { return istek(CiktiTuru::nokta, nokta_); })});
}

// The timesheet.
QWidget* CiktilarSayfasi::puantajKarti(bool dagitildi) {
  auto* b = dugme(QStringLiteral("Excel olarak kaydet"), DugmeTuru::cizgili, nullptr,
                  QStringLiteral("kaydet"));
  b->setObjectName(QStringLiteral("cikti-excel"));
  b->setEnabled(dagitildi);
  connect(b, &QPushButton::clicked, this, &CiktilarSayfasi::excel);
  return kart(
      QStringLiteral("cizelge"), QStringLiteral("Puantaj (Excel)"),
      QStringLiteral(
          "Kişi başına çalışılan gün, toplam saat, gece, hafta sonu, resmî tatil, izin ve rapor günleri, 45 saati aşan çalışma. "
          "Muhasebeye gönderebilirsiniz."),
      QStringLiteral("Excel dosyası (.xlsx)"), nullptr, {b});
}

void CiktilarSayfasi::onizle(const CiktiIstegi& istek) {
  // The documents come from a copy taken now: edits made while the preview is open do not reach it.
  auto kopya = std::make_shared<const Isletme>(durum_.isletme());
  // The name is made from the copy as well, so title and contents describe the same state of the
  // business.
  const QString ad = q(ciktiAdi(*kopya, istek));
  // Fonts are registered here, on the interface thread; the preview builds the document on a
  // worker.
  const PdfKaynaklari* kaynaklar = &PdfKaynaklari::yukle();
  // The producer shares ownership of the copy, which therefore lives as long as the preview may
  // still need it. The request is held by value for the same reason.
  ekranHizmetleri().onizlemeAc(
      this, ad, [kopya, istek, kaynaklar] { return pdfBelgesi(*kopya, istek, *kaynaklar); });
}

void CiktilarSayfasi::excel() {
  const Isletme& is = durum_.isletme();
  // An empty result means the month has no timesheet to export. The button is disabled for an
  // undistributed month, but the result is still checked before it is used.
  const std::optional<QByteArray> veri = puantajExceli(is, ay_);
  if (!veri) {
    bilgiVer(this, QStringLiteral("Önce ayı dağıtın."));
    return;
  }
  QPointer<CiktilarSayfasi> ben(this);
  // The message appears only if the file was really saved and the page still exists afterwards;
  // giving up the save stays silent.
  if (dosyayaKaydet(this, *veri, q(excelDosyaAdi(is, ay_)), QStringLiteral("Excel dosyası"),
                    QStringLiteral("xlsx")) &&
      ben)
    bilgiVer(this, QStringLiteral(
                       "Puantaj kaydedildi. Excel, LibreOffice ya da Numbers ile açabilirsiniz."));
}

void varsayilanKisiPdfiYaz(const std::filesystem::path& yol, std::string_view veri) {
  // The safe write: a failure part way leaves an earlier file of the same name as it was.
  disaYaz(QString::fromStdU16String(yol.u16string()),
          QByteArray(veri.data(), static_cast<qsizetype>(veri.size())));
}

// Writes one PDF per person into a chosen folder. Names, window and watcher are prepared on the
// interface thread, then the worker does the slow part. Cancelling only raises a flag, which the
// worker looks at between files, so files already written stay in the folder.
void CiktilarSayfasi::kisiDosyalari(const std::vector<Personel>& kisiler) {
  QPointer<CiktilarSayfasi> ben(this);
  const std::optional<QString> klasor = bilesenHizmetleri().klasorSec();
  // Leaves if no folder was chosen, or if the page was closed while the choice was open.
  if (!klasor || !ben) return;

  // The names are settled here, in list order, so the worker only builds and writes.
  std::vector<KisiPdfi> dosyalar;
  std::set<QString> kullanilanlar;
  for (const Personel& kisi : kisiler) {
    // The place in the list counts from 1: with nothing collected yet the first person gets 1. It
    // shows in the name only when names clash and there is no sicil.
    const QString metin =
        kisiDosyaMetni(kisi, static_cast<int>(dosyalar.size()) + 1, ay_, kullanilanlar);
    dosyalar.push_back({kisi.id, std::filesystem::path(
                                     QDir(*klasor).filePath(pdfDosyaAdi(metin)).toStdU16String())});
  }

  // Once this method has returned, the handler of `finished` is the only owner. If the page is
  // destroyed, its watcher and that handler go with it, and the destructor raises the stop flag.
  auto is = std::make_shared<KisiDosyalariIsi>();
  const int toplam = static_cast<int>(kisiler.size());
  auto* pencere = new IlerlemePenceresi(this, QStringLiteral("PDF dosyaları hazırlanıyor"), 440);
  pencere->setObjectName(QStringLiteral("cikti-kisi-dosyalari-penceresi"));
  is->pencere = pencere;
  auto* cubuk = new QProgressBar(pencere->icerik());
  cubuk->setObjectName(QStringLiteral("cikti-ilerleme"));
  cubuk->setTextVisible(false);
  cubuk->setRange(0, toplam);  // a total of 0 gives the busy look
  cubuk->setValue(0);
  auto* sayac =
      yaziEtiketi(QStringLiteral("0 / ") + QString::number(toplam) + QStringLiteral(" kişi"),
                  "ikinci", 13, 400, false, pencere->icerik());
  sayac->setObjectName(QStringLiteral("cikti-ilerleme-sayaci"));
  pencere->icerikDuzeni()->addWidget(cubuk);
  pencere->icerikDuzeni()->addWidget(sayac);
  // Weak, so the window's handlers do not keep the job alive. A strong pointer here would hold
  // back the destructor that stops the worker when the page goes.
  std::weak_ptr<KisiDosyalariIsi> zayif = is;
  auto* vazgec = pencere->dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::cizgili, [zayif] {
    if (auto i = zayif.lock()) {
      *i->iptal = true;
      // Only hidden: the worker may still be busy with the current file, and the finishing handler
      // deletes the window later.
      if (i->pencere) i->pencere->hide();
    }
  });
  vazgec->setObjectName(QStringLiteral("cikti-vazgec"));
  // Escape counts as "Vazgeç".
  connect(pencere, &QDialog::rejected, pencere, [zayif] {
    if (auto i = zayif.lock()) *i->iptal = true;
  });
  // Opened on the next turn of the event loop: the window's first paint is the longest part of
  // starting, and is not added to the setting up here.
  QTimer::singleShot(0, pencere, [pencere] { pencere->open(); });

  // The watcher belongs to the page: a page closed part way drops the result unshown.
  auto* izleyici = new QFutureWatcher<TopluYazmaSonucu>(this);
  // Connected before setFuture() below, so no progress or end can be missed. With the window as
  // context, updates stop once it is deleted, and the bar and the counter with it.
  connect(izleyici, &QFutureWatcher<TopluYazmaSonucu>::progressValueChanged, pencere,
          [cubuk, sayac, toplam](int n) {
            cubuk->setValue(n);
            sayac->setText(QString::number(n) + QStringLiteral(" / ") + QString::number(toplam) +
                           QStringLiteral(" kişi"));
          });
  // Runs on the interface thread when the worker is done, also after a cancel, which still
  // delivers a result with the number of files written so far.
  connect(izleyici, &QFutureWatcher<TopluYazmaSonucu>::finished, this, [this, izleyici, is] {
    izleyici->deleteLater();
    const TopluYazmaSonucu s = izleyici->result();
    const bool iptal = *is->iptal;
    if (is->pencere) {
      // After a cancel the window is already out of sight; otherwise it is closed here. accept()
      // does not emit `rejected`, so a normal end is not taken for a cancel.
      if (!iptal) is->pencere->accept();
      is->pencere->deleteLater();
    }
    const QString n = QString::number(s.yazilan);
    // An error takes precedence over a cancel. The count is named in both messages, because files
    // written before the stop remain.
    if (s.hata) {
      bilgiVer(this, QStringLiteral("Kaydedilemedi (") + n + QStringLiteral(" dosya yazıldı): ") +
                         QString::fromUtf8(*s.hata));
    } else {
      bilgiVer(this, n + QStringLiteral(" kişinin çizelgesi ayrı PDF dosyaları olarak kaydedildi") +
                         (s.iptalEdildi ? QStringLiteral(" (yarıda bırakıldı)") : QString()) +
                         QStringLiteral(". Her dosyayı ilgili kişiye e-postayla ya da mesajla "
                                        "gönderebilirsiniz."));
    }
  });
  // The worker builds and writes every file from its own copy of the business and only reports the
  // count back. The copy is a plain member copy (Isletme::kopya goes through JSON, which on a large
  // business holds the window for tens of milliseconds). The fonts and the brand icon are loaded
  // by the worker too (the font database may be used from any thread): the first time, that takes
  // longer than a frame.
  izleyici->setFuture(QtConcurrent::run(
      &arkaPlanHavuzu(), [kopya = Isletme(durum_.isletme()), ay = ay_, renkli = renkli_,
                          dosyalar = std::move(dosyalar), yaz = ekranHizmetleri().kisiPdfiYaz,
                          iptal = std::shared_ptr<const std::atomic<bool>>(is->iptal)](
                             QPromise<TopluYazmaSonucu>& soz) {
        const ArkaPlanOnceligi oncelik;
        // Uses the size of its own list, which was moved into the worker. It equals `toplam`, so
        // progress values fit the bar's range.
        soz.setProgressRange(0, static_cast<int>(dosyalar.size()));
        const PdfKaynaklari& kaynaklar = PdfKaynaklari::yukle();
        // Progress goes through the promise and reaches the widgets by way of the watcher, never
        // directly from the worker. The last argument is the stop question: the shared flag covers
        // "Vazgeç", Escape and a closed page, isCanceled() a cancelled future.
        soz.addResult(kisiPdfleriniYaz(
            kopya, ay, renkli, dosyalar, kaynaklar, yaz, [&](int n) { soz.setProgressValue(n); },
            [&] { return iptal->load() || soz.isCanceled(); }));
      }));
}

// Exports the month as calendar files: for the chosen person through a save of one file, for
// everyone into a folder. Both ways run on the interface thread.
void CiktilarSayfasi::takvimDosyalari(const std::vector<Personel>& kisiler) {
  const Isletme& is = durum_.isletme();
  const QString sonEk = QStringLiteral(" Telefonda açınca vardiyalar takvime eklenir.");
  QPointer<CiktilarSayfasi> ben(this);
  // Read once, so all files of one export carry the same time stamp.
  const auto damga = ciktiHizmetleri().takvimSaati();
  if (kisi_) {
    // The id is looked up again at the click; if the person is no longer in the business, nothing
    // is written.
    const Personel* kisi = is.kisi(*kisi_);
    if (!kisi) return;
    // A single file cannot clash with another, so the set starts empty and the place is simply 1.
    std::set<std::string> kullanilanlar;
    const std::string metin = takvimOlustur(is, ay_, *kisi, damga);
    const QByteArray veri(metin.data(), static_cast<qsizetype>(metin.size()));
    if (dosyayaKaydet(this, veri,
                      q(takvimDosyaAdi(*kisi, 1, ay_, kullanilanlar)) + QStringLiteral(".ics"),
                      QStringLiteral("Takvim dosyası"), QStringLiteral("ics")) &&
        ben)
      bilgiVer(this, QStringLiteral("Takvim dosyası kaydedildi.") + sonEk);
    return;
  }
  const std::optional<QString> klasor = bilesenHizmetleri().klasorSec();
  // No folder chosen, or the page has gone meanwhile: nothing has been written yet.
  if (!klasor || !ben) return;
  // Plain text, a few kilobytes a person: written at once, no progress window needed.
  const TopluYazmaSonucu s = takvimDosyalariniYaz(
      durum_.isletme(), ay_, kisiler, std::filesystem::path(klasor->toStdU16String()), damga,
      [](const std::filesystem::path& yol, std::string_view metin) {
        // Uses the same writing function as the personal PDFs, so both kinds of export treat an
        // existing file of that name alike.
        disaYaz(QString::fromStdU16String(yol.u16string()),
                QByteArray(metin.data(), static_cast<qsizetype>(metin.size())));
      });
  if (!ben) return;
  // On a failure the number of files already written is given with the reason, since those stay in
  // the folder.
  if (s.hata) {
    bilgiVer(this, QStringLiteral("Kaydedilemedi (") + QString::number(s.yazilan) +
                       QStringLiteral(" dosya yazıldı): ") + QString::fromUtf8(*s.hata));
    return;
  }
  bilgiVer(this, QString::number(s.yazilan) +
                     QStringLiteral(" kişinin takvim dosyası kaydedildi.") + sonEk);
}

void CiktilarSayfasi::ayDegistir(int adim) {
  // Set before the business state is told, so a kur() started by its change signal already sees
  // the new month. Storing the month there also makes it the one this page starts with when it is
  // built again.
  ay_ = ayKaydir(ay_, adim);
  durum_.gecerliAyiAyarla(ay_);
  kur();
}

}  // namespace pilta
