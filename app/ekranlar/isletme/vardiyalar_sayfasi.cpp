/*
 * Turns typed names, hours and breaks into shift records and lists the open business's shifts with
 * their legal tags. In the window, field edits run guncelle, which builds a candidate shift with
 * vardiyaHesapla, previews it and decides whether Save is enabled; sonuc repeats the same tests
 * when the window is accepted. The page passes that result into one step of durum_, and the
 * degisti signal brings it back to yenile, which rebuilds the rows from the state. Times and
 * lengths are minutes, with times counted from midnight. Shifts are found by id, so an edit must
 * keep the id that stored assignments refer to.
 */
#include "ekranlar/isletme/vardiyalar_sayfasi.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/metin_menusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/uydur_penceresi.h"
#include "bilesenler/vardiya_kutusu.h"
#include "bilesenler/yerlesim.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "is_kurallari.h"
#include "metin.h"
#include "tema.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"
#include "zaman.h"

namespace pilta {

namespace {

// Break choices in minutes; 0 is shown as "Mola yok". 30 has to stay in the list, because the
// window selects that entry when a stored break is not among them.
const int molalar[] = {0, 15, 30, 45, 60, 90, 120};

// Both sides are upper-cased, so "sa" and "SA" count as the same short name.
bool kisaAyni(const std::string& a, const std::string& b) { return buyukHarf(a) == buyukHarf(b); }

// The returned pointer points into digerleri, so it holds only while that vector lives unchanged.
// With several matches the first wins; null means the short name is free.
const Vardiya* kisaSahibi(const std::vector<Vardiya>& digerleri, const std::string& kisa) {
  for (const Vardiya& v : digerleri)
    if (kisaAyni(v.kisa, kisa)) return &v;
  return nullptr;
}

// Created hidden; guncelle shows it once its hour does not parse. A null parent is fine, since the
// layout it is later added to gives it one.
QLabel* hataEtiketi(QWidget* ebeveyn) {
  auto* l = yaziEtiketi(QStringLiteral("Saat anlaşılmadı"), "hata", 12, 400, true, ebeveyn);
  l->hide();
  return l;
}

// Stacks label, field and an optional error line; hata may be null for a field that has no error
// of its own. The box is returned without a parent, so the caller has to place it in a layout.
QWidget* alanKutusu(const QString& etiket, QLineEdit* alan, QLabel* hata) {
  auto* w = new QWidget;
  auto* d = new QVBoxLayout(w);
  d->setContentsMargins(0, 0, 0, 0);
  d->setSpacing(4);
  QLabel* e = yaziEtiketi(etiket, "ikinci", 13, 500);
  e->setBuddy(alan);  // read as the field's name
  d->addWidget(e);
  d->addWidget(alan);
  if (hata) d->addWidget(hata);
  return w;
}

// Who may not be given a shift touching the legal night, said on the shift's own window.
QString geceYasagiYazisi(const Vardiya& v) {
  return QStringLiteral(
             "Bu vardiyanın %1 20.00–06.00 arasında: gece çalışamaz işaretli kişilere, "
             "18 yaşından küçüklere, hamile ve emziren personele yazılmaz.")
      .arg(q(saatSuresi(kanun::geceDakikasi(v))));
}

}  // namespace

// The length is the distance from start to end around the clock. For 22.00 to 06.00 it is 360 -
// 1320 = -960; % keeps the sign in C++, so 1440 is added to give 480 minutes. Equal times give 0,
// which becomes 1440 before the break is compared, so a 24-hour shift is not rejected for its
// break. A break as long as the shift would leave no work and yields nothing.
std::optional<Vardiya> vardiyaHesapla(const QString& ad, const QString& kisa, const QString& bas,
                                      const QString& son, int mola, const std::string& id) {
  const auto b = saatCoz(bas.toStdString());
  const auto s = saatCoz(son.toStdString());
  if (!b || !s) return std::nullopt;
  int sure = ((*s - *b) % 1440 + 1440) % 1440;
  if (sure == 0) sure = 1440;
  if (mola >= sure) return std::nullopt;
  Vardiya v;
  // An empty id gets a fresh one on each call. The window passes its own fixed id, so repeated
  // evaluations describe the same shift.
  v.id = id.empty() ? kimlikUret() : id;
  v.baslangic = *b;
  v.sure = sure;
  v.mola = mola;
  v.ad = kirp(ad.toStdString());
  // The name's fallback comes first because the short name may be derived from it: blank name and
  // short name give "Vardiya" and "V", while "Sabah" with a blank short name gives "S".
  if (v.ad.empty()) v.ad = "Vardiya";
  v.kisa = kirp(kisa.toStdString());
  if (v.kisa.empty()) v.kisa = buyukHarf(harfler(v.ad, 0, 1));
  return v;
}

// Candidates are tried in order and the first free one is returned. For "Sabah" with the short
// name "S" they are "Sa", "Sb", then "S2" to "S9". Spaces are dropped first so that a candidate
// never contains one from the name, and the text is split as UTF-32 so that a letter such as "Ş"
// is taken whole rather than as one of its bytes.
QString kisaOnerisi(const QString& ad, const QString& kisa, const std::vector<Vardiya>& digerleri) {
  std::string bitisik;
  for (const std::string& p : bol(ad.toStdString(), " ")) bitisik += p;
  const std::u32string h = utf32(bitisik);
  std::vector<std::string> adaylar;
  if (h.size() > 1) adaylar.push_back(buyukHarf(utf8(h[0])) + kucukHarf(utf8(h[1])));
  if (h.size() > 2) adaylar.push_back(buyukHarf(utf8(h[0])) + kucukHarf(utf8(h[2])));
  // The numbered candidates start from the current short name, not from the name: "Ak" leads to
  // "A2", "A3" and so on.
  const std::string ilk = buyukHarf(harfler(kirp(kisa.toStdString()), 0, 1));
  for (int i = 2; i <= 9; ++i) adaylar.push_back(ilk + std::to_string(i));
  for (const std::string& a : adaylar)
    if (!kisaSahibi(digerleri, a)) return q(a);
  return QStringLiteral("V");
}

// digerleri must leave out the shift being edited, or its own short name would count as taken. The
// id is settled once here: the existing one for an edit, a new one for an added shift.
VardiyaPenceresi::VardiyaPenceresi(QWidget* baglam, std::vector<Vardiya> digerleri, IsletmeTuru tur,
                                   std::optional<Vardiya> vardiya)
    : Pencere(baglam,
              vardiya ? QStringLiteral("Vardiyayı düzenle") : QStringLiteral("Vardiya ekle"), 440),
      digerleri_(std::move(digerleri)),
      tur_(tur),
      id_(vardiya ? vardiya->id : kimlikUret()) {
  auto* d = icerikDuzeni();
  d->setSpacing(14);
  ad_ = new QLineEdit(vardiya ? q(vardiya->ad) : QString());
  ad_->setPlaceholderText(QStringLiteral("ör. Sabah"));
  kisa_ = new QLineEdit(vardiya ? q(vardiya->kisa) : QString());
  kisa_->setPlaceholderText(QStringLiteral("S"));
  kisa_->setMaxLength(3);
  // A new shift starts as 480 to 960, that is 08.00 to 16.00.
  bas_ = new QLineEdit(q(saatYaz(vardiya ? vardiya->baslangic : 480)));
  bas_->setPlaceholderText(QStringLiteral("08.00"));
  // The end is not stored but worked out from start and length: 1320 + 480 = 1800, and 1800 % 1440
  // = 360, shown as 06.00. A 24-hour shift shows the same time twice, which vardiyaHesapla reads
  // back as 1440.
  son_ = new QLineEdit(q(saatYaz(vardiya ? (vardiya->baslangic + vardiya->sure) % 1440 : 960)));
  son_->setPlaceholderText(QStringLiteral("16.00"));
  // Connected only after the initial texts are set: guncelle uses the error labels, the lower area
  // and the Save button, none of which exist yet at this point. Enter accepts under the same
  // condition as Save.
  for (QLineEdit* a : {ad_, kisa_, bas_, son_}) {
    metinMenusuKur(a);
    connect(a, &QLineEdit::textChanged, this, [this] { guncelle(); });
    connect(a, &QLineEdit::returnPressed, this, [this] {
      if (sonuc()) accept();
    });
  }
  kisaHatasi_ = yaziEtiketi(QStringLiteral("Başka vardiyada var"), "hata", 12, 400, true);
  kisaHatasi_->setMaximumHeight(40);
  kisaHatasi_->hide();
  basHatasi_ = hataEtiketi(nullptr);
  sonHatasi_ = hataEtiketi(nullptr);

  auto* ust = new QHBoxLayout;
  ust->setSpacing(12);
  ust->addWidget(alanKutusu(QStringLiteral("Adı"), ad_, nullptr), 3);
  ust->addWidget(alanKutusu(QStringLiteral("Kısa"), kisa_, kisaHatasi_), 1, Qt::AlignTop);
  d->addLayout(ust);
  auto* saatler = new QHBoxLayout;
  saatler->setSpacing(12);
  saatler->addWidget(alanKutusu(QStringLiteral("Başlangıç"), bas_, basHatasi_), 1, Qt::AlignTop);
  saatler->addWidget(alanKutusu(QStringLiteral("Bitiş"), son_, sonHatasi_), 1, Qt::AlignTop);
  d->addLayout(saatler);

  molaKutusu_ = new QComboBox;
  for (int m : molalar)
    molaKutusu_->addItem(m == 0 ? QStringLiteral("Mola yok") : QStringLiteral("%1 dakika").arg(m),
                         m);
  // A stored break that is not in the list (e.g. 20 minutes from a file) is kept as it is until the
  // user picks one: opening the window only to rename the shift must not change its hours.
  mola_ = vardiya ? vardiya->mola : 30;
  // findData gives -1 for a break outside the list; the box then shows 30 while mola_ keeps the
  // stored value, say 20. The index is set before the signals are connected, since the handler
  // would otherwise overwrite mola_ with the shown 30.
  const int gosterilen = molaKutusu_->findData(mola_);
  molaKutusu_->setCurrentIndex(gosterilen >= 0 ? gosterilen : molaKutusu_->findData(30));
  // `activated` too: picking the shown 30 for a stored 20 changes no index but is a choice.
  for (auto sinyal : {&QComboBox::currentIndexChanged, &QComboBox::activated})
    connect(molaKutusu_, sinyal, this, [this](int i) {
      // Choosing a different entry by hand fires both signals, so this runs twice with the same
      // value; the second run changes nothing.
      mola_ = molaKutusu_->itemData(i).toInt();
      guncelle();
    });
  QLabel* molaEtiketi =
      yaziEtiketi(QStringLiteral("Mola (çalışma süresine sayılmaz)"), "ikinci", 13, 500);
  molaEtiketi->setBuddy(molaKutusu_);
  d->addWidget(molaEtiketi);
  d->addWidget(molaKutusu_);

  // Holds the preview and the warnings. guncelle refills its layout on every run, and
  // gorunenMetinler searches it, so lasting widgets do not belong here.
  alt_ = new QWidget;
  altDuzen_ = new QVBoxLayout(alt_);
  altDuzen_->setContentsMargins(0, 4, 0, 0);
  altDuzen_->setSpacing(10);
  d->addWidget(alt_);

  dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  kaydet_ = dugmeEkle(QStringLiteral("Kaydet"), DugmeTuru::dolu, [this] {
    if (sonuc()) accept();
  });
  // Has to come last, because it needs every widget built above, including kaydet_.
  guncelle();
}

// The work waits for the next turn of the event loop so that the card's position is read after the
// layout has placed it. ust_ must be set before ustuAyarla runs, as that returns early while it is
// negative.
void VardiyaPenceresi::showEvent(QShowEvent* olay) {
  Pencere::showEvent(olay);
  // Over its window the card is centred; once it is on screen its top stays where it is, so that
  // warnings appearing below grow it downwards and the fields never move under the pointer.
  QTimer::singleShot(0, this, [this] {
    auto* dis = qobject_cast<QGridLayout*>(layout());
    if (!dis || !(windowFlags() & Qt::FramelessWindowHint)) return;
    ust_ = kart()->y();
    dis->setAlignment(kart(), Qt::AlignHCenter | Qt::AlignTop);
    kart()->installEventFilter(this);
    ustuAyarla();
  });
}

// Takes the remembered top, pulled up if the card would pass the lower 24-pixel margin, but never
// above 24. With a window 700 high, a card of 560 and ust_ at 150, 700 - 24 - 560 = 116 is used.
// ust_ itself is left alone, so the card returns to 150 when the warnings go and it shrinks again.
void VardiyaPenceresi::ustuAyarla() {
  auto* dis = qobject_cast<QGridLayout*>(layout());
  if (!dis || ust_ < 0) return;
  // Moves up only as far as the card needs to stay inside the window.
  const int ust = qMax(24, qMin(ust_, height() - 24 - kart()->sizeHint().height()));
  QMargins m = dis->contentsMargins();
  // Setting margins makes the layout run again, which can resize the card and call this method
  // through eventFilter. Stopping at an unchanged value ends that circle.
  if (m.top() == ust) return;
  m.setTop(ust);
  dis->setContentsMargins(m);
}

// Only watches the card and passes each event on. The adjustment is deferred so that the margins
// are not changed while the card's own layout event is still being handled.
bool VardiyaPenceresi::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == kart() && (olay->type() == QEvent::LayoutRequest || olay->type() == QEvent::Resize))
    QTimer::singleShot(0, this, [this] { ustuAyarla(); });
  return Pencere::eventFilter(nesne, olay);
}

// Absent for unreadable hours, a break that is too long or a short name already in use. The check
// uses v->kisa rather than the field's text, so the letter filled in for an empty field is tested
// for a clash too.
std::optional<Vardiya> VardiyaPenceresi::sonuc() const {
  auto v = vardiyaHesapla(ad_->text(), kisa_->text(), bas_->text(), son_->text(), mola_, id_);
  if (!v || kisaSahibi(digerleri_, v->kisa)) return std::nullopt;
  return v;
}

// isHidden tells whether a label was hidden itself, not whether it is on screen, so the errors are
// reported even when the window was never shown. The order is field errors, then labels of the
// lower area, then the texts of its warning boxes.
QStringList VardiyaPenceresi::gorunenMetinler() const {
  QStringList l;
  for (QLabel* e : {kisaHatasi_, basHatasi_, sonHatasi_})
    if (!e->isHidden()) l << e->text();
  for (QLabel* e : alt_->findChildren<QLabel*>())
    if (!e->text().isEmpty()) l << e->text();
  for (UyariKutusu* u : alt_->findChildren<UyariKutusu*>()) l << u->metin();
  return l;
}

// Brings errors, hint, preview and the Save button in line with the fields. Changing the
// placeholder does not emit textChanged, so it does not call this method again.
void VardiyaPenceresi::guncelle() {
  const bool basTamam = saatCoz(bas_->text().toStdString()).has_value();
  const bool sonTamam = saatCoz(son_->text().toStdString()).has_value();
  basHatasi_->setVisible(!basTamam);
  sonHatasi_->setVisible(!sonTamam);
  // The hint shows the short name that an empty field saves: the first letter of the name.
  std::string ad = kirp(ad_->text().toStdString());
  if (ad.empty()) ad = "Vardiya";
  kisa_->setPlaceholderText(q(buyukHarf(harfler(ad, 0, 1))));
  // Emptied before anything is added, so that lines from the previous keystroke do not pile up
  // under the new ones.
  duzeniBosalt(altDuzen_);
  const auto v = vardiyaHesapla(ad_->text(), kisa_->text(), bas_->text(), son_->text(), mola_, id_);
  // A clash is looked for only once the shift is complete; while an hour is unreadable, the short
  // name's error stays hidden. The pointer refers into digerleri_.
  const Vardiya* sahip = v ? kisaSahibi(digerleri_, v->kisa) : nullptr;
  kisaHatasi_->setVisible(sahip != nullptr);
  if (!v) {
    // Only the field that is wrong speaks: an hour that is not understood says so under itself,
    // and the break is blamed only when both hours are right.
    if (basTamam && sonTamam)
      altDuzen_->addWidget(yaziEtiketi(QStringLiteral("Mola, vardiya süresinden kısa olmalı."),
                                       "hata", 13, 400, true));
  } else {
    auto* satir = new QWidget;
    auto* sd = new QHBoxLayout(satir);
    sd->setContentsMargins(0, 0, 0, 0);
    sd->setSpacing(10);
    sd->addWidget(vardiyaKutusu(*v));
    QString metin = q(v->saatYazisi()) + QStringLiteral(" · ") +
                    q(saatSuresi(v->calismaDakikasi())) + QStringLiteral(" çalışma");
    if (v->geceVardiyasi()) metin += QStringLiteral(" · gece çalışması");
    sd->addWidget(yaziEtiketi(metin, "ikinci", 13), 1);
    altDuzen_->addWidget(satir);
    // The legal notices from here on are independent of each other, so several can appear together
    // for one shift.
    if (kanun::geceCalismasi(*v))
      altDuzen_->addWidget(new UyariKutusu(geceYasagiYazisi(*v), QStringLiteral("bilgi")));
    if (const auto mola = kanun::araDinlenmeUyarisi(*v))
      altDuzen_->addWidget(
          new UyariKutusu(q(*mola) + QStringLiteral(". Kaydedilen mola değiştirilmez.")));
    if (kanun::gunlukSiniriAsar(*v))
      altDuzen_->addWidget(new UyariKutusu(QStringLiteral("Günlük çalışma 11 saati aşıyor.")));
    if (kanun::uzunGece(*v))
      altDuzen_->addWidget(new UyariKutusu(
          istisna(tur_)
              ? QStringLiteral(
                    "Gece çalışması 7,5 saati aşıyor: yalnızca yazılı onayı olan personele yazılabilir.")
              : QStringLiteral(
                    "Gece çalışması 7,5 saati aşıyor; bu işletme türünde kanun buna izin vermez.")));
    // The suggestion is built from the evaluated shift, so it also works when the name or short
    // name was left empty and filled in.
    if (sahip)
      altDuzen_->addWidget(new UyariKutusu(
          QStringLiteral("\"") + q(v->kisa) + QStringLiteral("\" kısaltmasını ") + q(sahip->ad) +
              QStringLiteral(
                  " vardiyası da kullanıyor; çizelgede ve çıktılarda ikisi ayırt edilemez. "
                  "Başka bir kısa ad yazın (ör. ") +
              kisaOnerisi(q(v->ad), q(v->kisa), digerleri_) + QStringLiteral(")."),
          QStringLiteral("bilgi")));
    if (const auto not_ = geceYarisiNotu({*v}))
      altDuzen_->addWidget(new UyariKutusu(q(*not_), QStringLiteral("bilgi")));
  }
  // Legal warnings do not stop saving; only an incomplete shift or a short name in use does. This
  // has to match sonuc, or the button would be enabled and do nothing.
  kaydet_->setEnabled(v && !sahip);
}

// Runs the window modally and reads the result after it closes, while its fields still exist.
// Cancelling gives nothing.
std::optional<Vardiya> varsayilanVardiyaPenceresi(QWidget* baglam,
                                                  const std::vector<Vardiya>& digerleri,
                                                  IsletmeTuru tur,
                                                  const std::optional<Vardiya>& vardiya) {
  VardiyaPenceresi p(baglam, digerleri, tur, vardiya);
  if (p.exec() != QDialog::Accepted) return std::nullopt;
  return p.sonuc();
}

// Warnings do not all come first; what callers may rely on is that the tag about posts is last,
// since yenile picks it out by position.
std::vector<std::pair<QString, bool>> vardiyaEtiketleri(const Isletme& isletme, const Vardiya& v) {
  std::vector<std::pair<QString, bool>> e;
  if (v.geceVardiyasi()) e.emplace_back(QStringLiteral("Gece çalışması"), false);
  if (kanun::geceCalismasi(v))
    e.emplace_back(QStringLiteral("Gece çalışamayanlara yazılmaz (") +
                       q(saatSuresi(kanun::geceDakikasi(v))) + QStringLiteral(" gece)"),
                   false);
  // The minimum break follows from the worked minutes, without the break, and not from the shift's
  // full length.
  if (kanun::araDinlenmeEksik(v))
    e.emplace_back(QStringLiteral("Ara dinlenme kanundaki en azdan kısa (en az %1 dk)")
                       .arg(kanun::enAzAraDinlenme(v.calismaDakikasi())),
                   true);
  if (kanun::gunlukSiniriAsar(v)) e.emplace_back(QStringLiteral("Günlük 11 saati aşıyor"), true);
  if (kanun::uzunGece(v))
    e.emplace_back(istisna(isletme.tur)
                       ? QStringLiteral("Gece 7,5 saati aşıyor: yazılı onay gerekir")
                       : QStringLiteral("Gece 7,5 saati aşıyor"),
                   true);
  QStringList noktalar;
  for (const Nokta& n : isletme.noktalar) {
    // A post is skipped only if it needs nobody on either kind of day. Equal numbers are written
    // once, "2 kişi"; 2 and 1 become "2 kişi, hafta sonu 1", and a post with weekend needs alone
    // is still listed with 0.
    const int hi = n.kisi(v.id), hs = n.haftaSonuKisi(v.id);
    if (hi <= 0 && hs <= 0) continue;
    noktalar << (hi == hs ? q(n.ad) + QStringLiteral(": %1 kişi").arg(hi)
                          : q(n.ad) + QStringLiteral(": %1 kişi, hafta sonu %2").arg(hi).arg(hs));
  }
  // The posts share a single tag; having none is a warning, because nobody is assigned to a shift
  // that no post asks for.
  if (noktalar.isEmpty())
    e.emplace_back(QStringLiteral("Hiçbir noktada kişi istenmedi"), true);
  else
    e.emplace_back(noktalar.join(QStringLiteral(" · ")), false);
  return e;
}

// The editing methods do not redraw the page themselves; they change durum_, and degisti leads to
// yenile. The first call comes at the end because it fills govde_.
VardiyalarSayfasi::VardiyalarSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn)
    : QWidget(ebeveyn), durum_(durum) {
  setObjectName(QStringLiteral("vardiyalarSayfasi"));
  const SayfaIskeleti iskelet = sayfaIskeletiKur(this);
  auto* ekleDugmesi =
      dugme(QStringLiteral("Vardiya ekle"), DugmeTuru::dolu, nullptr, QStringLiteral("arti"));
  connect(ekleDugmesi, &QPushButton::clicked, this, [this] { ekle(); });
  iskelet.ust->addWidget(new SayfaBasligi(
      QStringLiteral("Vardiyalar"),
      QStringLiteral(
          "Vardiya türleri ve saatleri. Kaç kişi gerektiği Noktalar sayfasında seçilir."),
      {ekleDugmesi}));
  govde_ = iskelet.sutun;
  auto* kanunNotu = yaziEtiketi(
      QStringLiteral(
          "Kanundaki sınırlar: vardiya değişiminde en az 11 saat dinlenme, günde en çok 11 saat, haftada 45 saat; gece çalışması (20.00-06.00 arasına düşen) en çok 7,5 saat. "
          "Program bu sınırları aşan yerleri uyarı olarak gösterir."),
      "silik", 12, 400, true);
  kanunNotu->setObjectName(QStringLiteral("kanunNotu"));
  iskelet.alt->addWidget(kanunNotu);
  connect(&durum_, &IsletmeDurumu::degisti, this, &VardiyalarSayfasi::yenile);
  yenile();
}

// Rebuilds every row from the current state instead of patching old ones. With no shifts, only the
// hint is shown and neither the card nor the midnight note is made.
void VardiyalarSayfasi::yenile() {
  duzeniBosalt(govde_);
  const Isletme& is = durum_.isletme();
  if (is.vardiyalar.empty()) {
    govde_->addWidget(
        new UyariKutusu(QStringLiteral("Hiç vardiya yok. \"Vardiya ekle\" ile başlayın."),
                        QStringLiteral("bilgi")));
    return;
  }
  auto* kart = new QFrame;
  kart->setObjectName(QStringLiteral("vardiyaKarti"));
  zeminRengi(kart, "kart");
  auto* kd = new QVBoxLayout(kart);
  kd->setContentsMargins(20, 8, 20, 8);
  kd->setSpacing(0);
  bool ilk = true;
  for (const Vardiya& v : is.vardiyalar) {
    if (!ilk) kd->addWidget(ayirici());
    ilk = false;
    auto* satir = new QWidget;
    satir->setObjectName(QStringLiteral("vardiyaSatiri"));
    satir->setProperty("vardiyaId", q(v.id));
    auto* sd = new QHBoxLayout(satir);
    sd->setContentsMargins(0, 14, 0, 14);
    sd->setSpacing(14);
    sd->addWidget(vardiyaKutusu(v, 40), 0, Qt::AlignTop);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(4);
    yazilar->addWidget(yaziEtiketi(q(v.ad), "yazi", 15, 600));
    yazilar->addWidget(yaziEtiketi(vardiyaBilgisi(v), "ikinci", 13));
    auto* etiketler = new QWidget;
    auto* ed = new AkisDuzeni(etiketler, 6, 6);
    ed->setContentsMargins(0, 4, 0, 0);
    const auto et = vardiyaEtiketleri(is, v);
    for (std::size_t i = 0; i < et.size(); ++i) {
      // The last tag gets the place icon unless it is the warning that no post needs the shift.
      // Comparing i + 1 with the size avoids subtracting from an unsigned size.
      const bool noktaEtiketi = i + 1 == et.size() && !et[i].second;
      ed->addWidget(
          new Etiket(et[i].first, noktaEtiketi ? QStringLiteral("yer") : QString(), et[i].second));
    }
    yazilar->addWidget(etiketler);
    sd->addLayout(yazilar, 1);
    // The handlers keep a copy of the id, because v refers into the state, which may have changed
    // by the time a button is clicked.
    const std::string id = v.id;
    auto* duzenle = simgeDugmesi(QStringLiteral("kalem"), QStringLiteral("Düzenle"), satir);
    duzenle->setObjectName(QStringLiteral("duzenle"));
    duzenle->setAccessibleName(QStringLiteral("Düzenle: ") + q(v.ad));
    // The local button has the same name as the method, so this-> is needed to reach the method.
    connect(duzenle, &QToolButton::clicked, this, [this, id] { this->duzenle(id); });
    sd->addWidget(duzenle, 0, Qt::AlignTop);
    // The last remaining shift gets no delete button, so the page never offers to empty the list.
    if (is.vardiyalar.size() >= 2) {
      auto* silB = simgeDugmesi(QStringLiteral("kapat"), QStringLiteral("Sil"), satir);
      silB->setObjectName(QStringLiteral("sil"));
      silB->setAccessibleName(QStringLiteral("Sil: ") + q(v.ad));
      connect(silB, &QToolButton::clicked, this, [this, id] { sil(id); });
      sd->addWidget(silB, 0, Qt::AlignTop);
    }
    kd->addWidget(satir);
  }
  govde_->addWidget(kart);
  if (const auto not_ = geceYarisiNotu(is.vardiyalar)) {
    auto* notKutusu = new UyariKutusu(q(*not_), QStringLiteral("bilgi"));
    notKutusu->setObjectName(QStringLiteral("geceYarisiNotu"));
    govde_->addWidget(notKutusu);
  }
}

// All existing shifts are passed as the others, since a new one has none of its own to leave out.
// The message points to the posts because adding a shift does not set any need for people there.
void VardiyalarSayfasi::ekle() {
  const auto v = ekranHizmetleri().vardiyaPenceresi(this, durum_.isletme().vardiyalar,
                                                    durum_.isletme().tur, std::nullopt);
  if (!v) return;
  durum_.degistir([&](Isletme& is) { is.vardiyalar.push_back(*v); });
  bilgiVer(
      this,
      q(v->ad) +
          QStringLiteral(
              " eklendi. "
              "Hangi noktada kaç kişi gerektiğini Noktalar sayfasında seçin; seçilene kadar bu vardiyaya kimse yazılmaz."));
}

void VardiyalarSayfasi::duzenle(const std::string& id) {
  const Vardiya* eski = durum_.isletme().vardiya(id);
  if (!eski) return;
  // A copy, because the window and the question come before the change, and the old hours and name
  // are still needed after them.
  const Vardiya V = *eski;
  // The edited shift is left out so that keeping its own short name is not reported as a clash.
  std::vector<Vardiya> digerleri;
  for (const Vardiya& v : durum_.isletme().vardiyalar)
    if (v.id != id) digerleri.push_back(v);
  const auto A = ekranHizmetleri().vardiyaPenceresi(this, digerleri, durum_.isletme().tur, V);
  if (!A) return;
  // Only a change of start, length or break affects hours already worked; a new name or short name
  // goes through without a question.
  if (A->baslangic != V.baslangic || A->sure != V.sure || A->mola != V.mola) {
    const int gecmis =
        gorevSayilari(
            durum_.isletme(), [&](const Atama& a) { return a.v == id; }, durumBugunu(durum_))
            .gecmis;
    // Refusing drops the whole edit, including a new name entered along with the hours. With no
    // past duties the question is skipped.
    if (gecmis > 0 &&
        !bilesenHizmetleri().onayIste(
            this, QStringLiteral("Saatler değişsin mi?"), QStringLiteral("Yine de değiştir"),
            QStringLiteral("\"") + q(V.ad) + QStringLiteral("\" vardiyasının geçmiş günlerde ") +
                QString::number(gecmis) +
                QStringLiteral(
                    " görevi var. "
                    "Saatler değişince o günlerin saat toplamları ve puantajı da yeni saate göre hesaplanır.\n"
                    "\n"
                    "Geçmiş aylar olduğu gibi kalsın istiyorsanız vazgeçin; yeni saatler için \"Vardiya ekle\" ile yeni bir vardiya ekleyip eskisinin noktalardaki kişi sayısını 0 yapın.")))
      return;
  }
  Vardiya yeni = *A;
  // The window is a replaceable service, so the id is set again here; assignments find their shift
  // by it and would lose it if it changed.
  yeni.id = id;
  // The shift is looked up again inside the step, since a pointer taken earlier may no longer be
  // valid. If the step reports false, no success message is shown.
  if (!durum_.degistir([&](Isletme& is) {
        if (Vardiya* v = is.vardiya(id)) *v = yeni;
      }))
    return;
  degisiklikBildir(this, durum_,
                   QStringLiteral("\"") + q(yeni.ad) + QStringLiteral("\" vardiyası güncellendi."));
}

void VardiyalarSayfasi::sil(const std::string& id) {
  const Vardiya* v = durum_.isletme().vardiya(id);
  if (!v) return;
  // The name is copied out now because v points into the state and must not be used once the shift
  // is deleted; the closing message still needs it.
  const QString ad = q(v->ad);
  // Counts the duties on this shift before asking, so that the question can tell what the deletion
  // affects.
  const auto sayilar = gorevSayilari(
      durum_.isletme(), [&](const Atama& a) { return a.v == id; }, durumBugunu(durum_));
  const QString mesaj = silmeMetni(
      QStringLiteral("noktalardaki kişi sayıları da silinir."),
      QStringLiteral("\"") + ad + QStringLiteral("\" vardiyası"), sayilar,
      QStringLiteral(
          "Bu vardiyayı artık kullanmayacaksanız silmek yerine Noktalar bölümünde kişi sayısını 0 yapın: geçmiş aylar olduğu gibi kalır, yeni dağıtımda bu vardiyaya kimse yazılmaz."));
  if (!bilesenHizmetleri().onayIste(this, QStringLiteral("Vardiya silinsin mi?"),
                                    QStringLiteral("Sil"), mesaj))
    return;
  if (!durum_.degistir([&](Isletme& is) { is.vardiyaSil(id); })) return;
  degisiklikBildir(this, durum_,
                   QStringLiteral("\"") + ad + QStringLiteral("\" vardiyası silindi."));
}

}  // namespace pilta
