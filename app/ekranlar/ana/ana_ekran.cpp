/*
 * Builds the main window's content and keeps it in step with the application state: a side menu on
 * the left, and on the right any notice strips above the page of the chosen section. Every change
 * of durum_ or of the palette leads to yenile, which rebuilds the menu, the sample strip, the page
 * and altSatiriKur's part, in that order. Actions change durum_ or bolum_ and let that rebuild
 * show the result; a page other than the start page is kept while its key stays the same. Undo and
 * redo keys go through kisayolIsle, and closing the window goes through eventFilter, which holds
 * it open until kapanabilir agrees.
 */
#include "ekranlar/ana/ana_ekran.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <map>

#include "bilesenler/bildirimler.h"
#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/dosyalar.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/marka.h"
#include "bilesenler/pencere.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/yerlesim.h"
#include "ekranlar/ana/ana_ekran_parcalari.h"
#include "ekranlar/ana/guncelleme_seridi.h"
#include "ekranlar/ciktilar/ciktilar_sayfasi.h"
#include "ekranlar/cizelge/cizelge_sayfasi.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "ekranlar/isletme/kurallar_sayfasi.h"
#include "ekranlar/isletme/noktalar_sayfasi.h"
#include "ekranlar/isletme/vardiyalar_sayfasi.h"
#include "ekranlar/izinler/izinler_sayfasi.h"
#include "ekranlar/kurulum/kurulum_sihirbazi.h"
#include "ekranlar/personel/personel_sayfasi.h"
#include "ekranlar/yedekler/yedekler_penceresi.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

using namespace ana_ekran;

// ---------------------------------------------------------------------------------------------
// Sections

QString bolumAdi(Bolum b) {
  // This name is a lookup key, not text for the user: menuyuKur names each row "menu-" plus it
  // (such as "menu-cizelge"), and git and sayfayiKur find the row by the same string. It must stay
  // unique per section, since the page key starts with it too.
  switch (b) {
    case Bolum::baslangic:
      return QStringLiteral("baslangic");
    case Bolum::cizelge:
      return QStringLiteral("cizelge");
    case Bolum::personel:
      return QStringLiteral("personel");
    case Bolum::vardiyalar:
      return QStringLiteral("vardiyalar");
    case Bolum::noktalar:
      return QStringLiteral("noktalar");
    case Bolum::izinler:
      return QStringLiteral("izinler");
    case Bolum::kurallar:
      return QStringLiteral("kurallar");
    case Bolum::ciktilar:
      return QStringLiteral("ciktilar");
  }
  // Reached only by a value with no case above. Leaving out a default label lets the compiler warn
  // when a section is added without a case here; the same holds for the two functions below.
  return {};
}

// The text on the menu row. It is kept apart from bolumAdi, so it can be reworded without breaking
// a lookup by object name.
QString bolumEtiketi(Bolum b) {
  switch (b) {
    case Bolum::baslangic:
      return QStringLiteral("Başlangıç");
    case Bolum::cizelge:
      return QStringLiteral("Çizelge");
    case Bolum::personel:
      return QStringLiteral("Personel");
    case Bolum::vardiyalar:
      return QStringLiteral("Vardiyalar");
    case Bolum::noktalar:
      return QStringLiteral("Noktalar");
    case Bolum::izinler:
      return QStringLiteral("İzinler");
    case Bolum::kurallar:
      return QStringLiteral("Kurallar");
    case Bolum::ciktilar:
      return QStringLiteral("Çıktılar");
  }
  return {};
}

// Gives only the icon's name; menuyuKur draws it in the colour that fits the row's state.
QString bolumSimgesi(Bolum b) {
  switch (b) {
    case Bolum::baslangic:
      return QStringLiteral("ev");
    case Bolum::cizelge:
      return QStringLiteral("cizelge");
    case Bolum::personel:
      return QStringLiteral("kisiler");
    case Bolum::vardiyalar:
      return QStringLiteral("saat");
    case Bolum::noktalar:
      return QStringLiteral("yer");
    case Bolum::izinler:
      return QStringLiteral("takvimCizik");
    case Bolum::kurallar:
      return QStringLiteral("kurallar");
    case Bolum::ciktilar:
      return QStringLiteral("yazici");
  }
  return {};
}

// ---------------------------------------------------------------------------------------------
// AnaEkran

AnaEkran::AnaEkran(UygulamaDurumu& durum, QWidget* ebeveyn) : QWidget(ebeveyn), durum_(durum) {
  setObjectName(QStringLiteral("anaEkran"));
  // Lets this widget hold the focus itself, by click or Tab, so the undo keys reach keyPressEvent
  // even when no child has the keyboard.
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Pilta"));
  auto* dis = new QVBoxLayout(this);
  dis->setContentsMargins(0, 0, 0, 0);
  dis->setSpacing(0);
  auto* govde = new QHBoxLayout;
  govde->setSpacing(0);
  dis->addLayout(govde, 1);

  yanMenu_ = new QWidget(this);
  yanMenu_->setObjectName(QStringLiteral("yanMenu"));
  zeminRengi(yanMenu_, "yuzey");
  yanMenu_->setFixedWidth(232);
  menuDuzeni_ = new QVBoxLayout(yanMenu_);
  menuDuzeni_->setContentsMargins(14, 18, 14, 14);
  menuDuzeni_->setSpacing(4);
  govde->addWidget(yanMenu_);
  govde->addWidget(ayirici(this, true));

  auto* sag = new QWidget(this);
  sag->setObjectName(QStringLiteral("sagAlan"));
  zeminRengi(sag, "zemin");
  sagDuzen_ = new QVBoxLayout(sag);
  sagDuzen_->setContentsMargins(0, 0, 0, 0);
  sagDuzen_->setSpacing(0);
  // Added first, so it is the fixed point of the right column: the other strips are inserted at
  // index 0 and land above it, while the page is appended below it.
  auto* guncelleme = new GuncellemeSeridi(durum_, sag);
  sagDuzen_->addWidget(guncelleme);
  govde->addWidget(sag, 1);

  // Both strips are built once, here, and yenile never touches them. Each inserts itself at index
  // 0, so the one built second stands above the first.
  okunamayanSeridiKur();
  baslangicSeridiKur();
  // The window's close asks here first (before the window's own handler) when saves failed.
  window()->installEventFilter(this);

  // Icons are drawn in palette colours while the widgets are built, so a new palette needs the
  // whole rebuild; a change of mode needs only altSatiriKur.
  connect(&durum_, &UygulamaDurumu::degisti, this, [this] { yenile(); });
  connect(&Tema::o(), &Tema::paletDegisti, this, [this] { yenile(); });
  connect(&Tema::o(), &Tema::modDegisti, this, [this] { altSatiriKur(); });
  // Set before the first build, so that resizeEvent has a value to compare with. A width of 1239
  // is narrow, 1240 is not.
  dar_ = width() < 1240;
  yenile();
}

AnaEkran::~AnaEkran() = default;

// Today comes from the state's clock, not from the system directly, so everything dated here
// follows the same source.
Tarih AnaEkran::bugunTarihi() const { return damgaTarihi(durum_.suan()); }

// The menu must be built before the page: sayfayiKur may give the focus to the shown page's menu
// row, and that has to be a row of the new menu.
void AnaEkran::yenile() {
  // The state may notify after the open business went away; never keep a section without one.
  menuyuKur();
  seridiKur();
  sayfayiKur(false);
  altSatiriKur();
}

// Without an open business only the start page can be reached; for the others the notice is shown
// and bolum_ stays as it was.
void AnaEkran::git(Bolum b) {
  if (b != Bolum::baslangic && !durum_.acik()) {
    bilgiVer(this, QStringLiteral("Önce işletmenizi kurun."));
    return;
  }
  if (b == bolum_) return;
  // Chosen from the side menu by the keyboard: the focus stays on the chosen row, even when the
  // new page would take it (the grid takes it as it opens).
  QWidget* odak = QApplication::focusWidget();
  // Must be read before yenile, which takes the old rows, and the focus with them, out of the
  // menu.
  const bool menudeydi = odak && yanMenu_->isAncestorOf(odak);
  bolum_ = b;
  yenile();
  if (menudeydi) {
    // The row that was pressed is replaced by the rebuild, so its successor is looked up by name
    // when it is needed, not held by pointer.
    const QString ad = QStringLiteral("menu-") + bolumAdi(b);
    QPointer<QWidget> menu(yanMenu_);
    auto odakla = [menu, ad] {
      if (auto* w = menu ? menu->findChild<QWidget*>(ad) : nullptr)
        w->setFocus(Qt::OtherFocusReason);
    };
    // Done at once and again from the event loop, so that focus taken by the new page after this
    // call returns is brought back to the row as well.
    odakla();
    QTimer::singleShot(0, yanMenu_, odakla);
  }
}

// Opens the schedule with dagitarakAc_ set. The flag has to be set before yenile, because
// sayfayiKur hands it to the page's constructor; the page clears it through the callback it gets
// there.
void AnaEkran::dagitmayaGit() {
  if (!durum_.acik()) return;
  dagitarakAc_ = true;
  bolum_ = Bolum::cizelge;
  yenile();
}

void AnaEkran::yeniIsletme() {
  // Asked before the wizard opens, so a refusal costs the user no answers. Leaving the wizard
  // without a result changes nothing either.
  if (!acigiBirakmadanSor(this, durum_)) return;
  std::optional<Isletme> yeni = ekranHizmetleri().kurulumSihirbazi(this);
  if (!yeni) return;
  // Copied before the move below: once ekle has been given *yeni, its content can no longer be
  // relied on, and the catch branch needs a whole business.
  Isletme yedek = yeni->kopya();
  try {
    durum_.ekle(std::move(*yeni));
  } catch (const std::exception& e) {
    // The wizard's answers are not thrown away: the business opens unsaved, and the notice says so.
    durum_.geciciEkle(std::move(yedek));
    bilgiVer(this,
             QStringLiteral("Kaydedilemedi: ") + QString::fromStdString(hataYazisi(e)) +
                 QStringLiteral(
                     " İşletme kaydedilmeden açıldı; \"Dosyaya kaydet\" ile saklayabilirsiniz."),
             8000);
  }
  // Reached after a failed save too. yenile is called by hand because a rebuild set off during the
  // adding would still have used the old bolum_.
  bolum_ = Bolum::baslangic;
  yenile();
}

void AnaEkran::ornekAc() {
  if (!acigiBirakmadanSor(this, durum_)) return;
  auto yapici = ekranHizmetleri().ornekSecici(this);
  // Two empty cases end here: no choice at all, and a choice that holds no function. The sample
  // itself is made only below, by calling that function.
  if (!yapici || !*yapici) return;
  // Opened as a temporary business, which is what makes seridiKur show the strip with the save
  // button.
  durum_.geciciEkle((*yapici)());
  bolum_ = Bolum::baslangic;
  yenile();
}

void AnaEkran::isletmeSil() {
  IsletmeDurumu* d = durum_.acik();
  if (!d) return;
  const Isletme& b = d->isletme();
  // A copy, not a reference: b lives inside the state that durum_.sil takes away, and the id is
  // needed for that very call.
  const std::string id = b.id;
  const QString ad = QLatin1Char('"') + q(b.ad) + QLatin1Char('"');
  bool sonuc;
  // Only the question differs between the two kinds of business; both end in the same durum_.sil
  // below.
  if (durum_.geciciMi(id)) {
    sonuc = bilesenHizmetleri().onayIste(
        this, QStringLiteral("İşletme kapatılsın mı?"), QStringLiteral("Kapat"),
        ad + QStringLiteral(" kaydedilmediği için kapatınca bütün bilgileri silinir."));
  } else {
    sonuc = bilesenHizmetleri().onayIste(
        this, QStringLiteral("İşletme silinsin mi?"), QStringLiteral("Sil"),
        ad +
            QStringLiteral(
                " işletmesinin bütün bilgileri (personel, noktalar, vardiyalar, izinler, çizelgeler) silinecek. "
                "Silmeden önce bir yedek alınır; gerekirse alttaki \"Yedekler\" penceresinden geri yükleyebilirsiniz."));
  }
  if (!sonuc) return;
  try {
    durum_.sil(id);
  } catch (const std::exception& e) {
    // On failure bolum_ is left alone, so the user stays on the page they were on.
    bilgiVer(this, QStringLiteral("Silinemedi: ") + QString::fromStdString(hataYazisi(e)));
    return;
  }
  bolum_ = Bolum::baslangic;
  yenile();
}

// Turns the open temporary business into a stored one; does nothing for a business that is already
// stored. Saving opens a new state for the same id, so d is not used after the call and the name
// comes from the returned business.
void AnaEkran::geciciyiKaydet() {
  IsletmeDurumu* d = durum_.acik();
  if (!d || !durum_.geciciMi(d->isletme().id)) return;
  QString ad;
  try {
    ad = q(durum_.geciciyiKaydet(d->isletme().id).ad);
  } catch (const std::exception& e) {
    bilgiVer(this, QStringLiteral("Kaydedilemedi: ") + QString::fromStdString(hataYazisi(e)));
    return;
  }
  bilgiVer(this, QLatin1Char('"') + ad +
                     QStringLiteral(
                         "\" kaydedildi. "
                         "Adını değiştirmek için Başlangıç'ta başlığın yanındaki kaleme basın."));
}

// ---------------------------------------------------------------------------------------------
// Side menu

QMenu* AnaEkran::isletmeMenusuOlustur(QWidget* ebeveyn) {
  // Builds the menu from the current state; the switcher makes a new one at each click, so names
  // and marks are never stale. The caller decides how long it lives.
  auto* menu = new QMenu(ebeveyn);
  menu->setObjectName(QStringLiteral("isletmeMenusu"));
  menu->setToolTip(QStringLiteral("İşletme"));
  const Renkler& r = palet();
  const IsletmeDurumu* acik = durum_.acik();
  const std::vector<const Isletme*> liste = durum_.isletmeler();
  for (const Isletme* i : liste) {
    const bool buMu = acik && acik->isletme().id == i->id;
    QString metin = q(i->ad);
    // A name of 41 or more characters becomes 39 plus the ellipsis, 40 in all; one of exactly 40
    // stays whole. The marks below are added after the cut, so a long name cannot push them out.
    if (metin.size() > 40) metin = metin.left(39) + QChar(0x2026);
    if (durum_.geciciMi(i->id)) metin += QStringLiteral("  kaydedilmiyor");
    if (durum_.kaydedilemedi(i->id)) metin += QStringLiteral("  kaydedilemedi");
    QAction* a = menu->addAction(simge(buMu ? QStringLiteral("onay") : QStringLiteral("bina"),
                                       renk(buMu ? r.ana : r.ikinciYazi), 18),
                                 metin);
    a->setObjectName(QStringLiteral("isletme-") + q(i->id));
    // Copied for the handler, which runs long after this loop, when the business behind i may be
    // gone.
    const std::string id = i->id;
    QPointer<AnaEkran> ben(this);
    // Queued like the others: the question about an unsaved business comes after the menu closed.
    connect(a, &QAction::triggered, this, [ben, id] {
      QMetaObject::invokeMethod(
          ben,
          [ben, id] {
            // Tested when the call runs, not when the menu was built: picking the business already
            // open does nothing. ben is tested a second time because this widget may be destroyed
            // while the question is open.
            if (!ben || (ben->durum_.acik() && ben->durum_.acik()->isletme().id == id)) return;
            if (acigiBirakmadanSor(ben, ben->durum_) && ben) ben->durum_.sec(id);
          },
          Qt::QueuedConnection);
    });
  }
  if (!liste.empty()) menu->addSeparator();
  // The helper captures by reference and may be used only inside this function; the handlers it
  // connects copy ben and islev, so they can outlive it.
  auto ekle = [&](const QString& simgeAdi, const QString& metin, const char* ad,
                  void (AnaEkran::*islev)()) {
    QAction* a = menu->addAction(simge(simgeAdi, renk(r.ikinciYazi), 18), metin);
    a->setObjectName(QString::fromLatin1(ad));
    QPointer<AnaEkran> ben(this);
    // Queued: the action runs after the menu has closed, so its windows do not stack on it.
    connect(a, &QAction::triggered, this, [ben, islev] {
      QMetaObject::invokeMethod(
          ben,
          [ben, islev] {
            if (ben) (ben->*islev)();
          },
          Qt::QueuedConnection);
    });
  };
  ekle(QStringLiteral("arti"), QStringLiteral("Yeni işletme kur"), "yeniIsletme",
       &AnaEkran::yeniIsletme);
  ekle(QStringLiteral("parilti"), QStringLiteral("Örnek işletmeyle dene"), "ornekAc",
       &AnaEkran::ornekAc);
  if (acik) {
    QAction* a = menu->addAction(simge(QStringLiteral("kalem"), renk(r.ikinciYazi), 18),
                                 QStringLiteral("Adı ve türü"));
    a->setObjectName(QStringLiteral("adiVeTuru"));
    QPointer<AnaEkran> ben(this);
    connect(a, &QAction::triggered, this, [ben] {
      QMetaObject::invokeMethod(
          ben,
          [ben] {
            // The open business is looked up again at this point, so the window never gets a state
            // remembered from when the menu was built.
            if (ben && ben->durum_.acik()) isletmeBilgileriPenceresi(ben, *ben->durum_.acik());
          },
          Qt::QueuedConnection);
    });
    // Changes the icon and the label only. isletmeSil makes the same geciciMi test itself, so the
    // question always fits the business open at that time.
    const bool gecici = durum_.geciciMi(acik->isletme().id);
    ekle(gecici ? QStringLiteral("kapat") : QStringLiteral("takvimCizik"),
         gecici ? QStringLiteral("İşletmeyi kapat") : QStringLiteral("İşletmeyi sil"),
         "isletmeyiSil", &AnaEkran::isletmeSil);
  }
  return menu;
}

void AnaEkran::menuyuKur() {
  // The side menu is built again on every change: the keyboard's place in it is kept (the
  // window's own focus: a window over it may have the keyboard meanwhile).
  QWidget* odak = window()->focusWidget();
  // The name is kept instead of the pointer, because the focused widget is about to be replaced by
  // a new one with the same name.
  const QString odaktaki = odak && yanMenu_->isAncestorOf(odak) ? odak->objectName() : QString();
  // takeAt gives the layout item to the caller, and deleting the item does not delete its widget,
  // so the two are disposed of separately. Spacings and the stretch have no widget. A null item
  // ends the loop.
  while (QLayoutItem* o = menuDuzeni_->takeAt(0)) {
    if (QWidget* w = o->widget()) kaldir(w);
    delete o;
  }
  const Renkler& r = palet();
  auto* baslik = new PiltaBasligi(yanMenu_);
  menuDuzeni_->addWidget(baslik);
  menuDuzeni_->addSpacing(14);

  // Business switcher.
  IsletmeDurumu* acik = durum_.acik();
  QPointer<AnaEkran> ben(this);
  auto* secici = new Tiklanir(
      [ben] {
        if (!ben) return;
        auto* kutu = ben->findChild<QWidget*>(QStringLiteral("isletmeSecici"));
        QMenu* menu = ben->isletmeMenusuOlustur(ben);
        // popup returns at once, so the menu has to outlive this handler and delete itself when it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setMinimumWidth(kutu ? kutu->width() : 200);
        // Opens 4 pixels below the switcher, at least as wide as it; if the switcher is not found,
        // at the mouse pointer.
        menu->popup(kutu ? kutu->mapToGlobal(QPoint(0, kutu->height() + 4)) : QCursor::pos());
      },
      yanMenu_);
  secici->setObjectName(QStringLiteral("isletmeSecici"));
  secici->setToolTip(QStringLiteral("İşletme"));
  secici->setAccessibleName(QStringLiteral("İşletme: ") +
                            (acik ? q(acik->isletme().ad) : QStringLiteral("henüz yok")));
  zeminRengi(secici, "soluk");
  auto* sd = new QHBoxLayout(secici);
  sd->setContentsMargins(12, 10, 8, 10);
  sd->setSpacing(6);
  auto* sutun = new QVBoxLayout;
  sutun->setSpacing(2);
  // The font the name is measured with has to match the label's own, size 14 and weight 600, or
  // the cut would come at the wrong place. The tooltip carries the full name.
  const QFont adYazisi = govdeYazisi(14, 600);
  auto* ad = yaziEtiketi(acik ? satiraSigdir(q(acik->isletme().ad), adYazisi, 170, 2)
                              : QStringLiteral("Henüz işletme yok"),
                         "yazi", 14, 600, false, secici);
  ad->setObjectName(QStringLiteral("isletmeAdi"));
  if (acik) ad->setToolTip(q(acik->isletme().ad));
  sutun->addWidget(ad);
  QString alt;
  if (!acik) {
    alt = QStringLiteral("Kurmak için tıklayın");
  } else {
    const Isletme& i = acik->isletme();
    // Counts the staff for today's date, not the whole list. With 12 people and 3 posts a
    // temporary business reads "12 personel · 3 nokta · kaydedilmiyor".
    alt = QString::number(i.calisanPersonel(tarihYaz(bugunTarihi())).size()) +
          QStringLiteral(" personel · ") + QString::number(i.noktalar.size()) +
          QStringLiteral(" nokta");
    if (durum_.geciciMi(i.id)) alt += QStringLiteral(" · kaydedilmiyor");
  }
  auto* altEtiket = yaziEtiketi(alt, "silik", 12, 400, true, secici);
  altEtiket->setObjectName(QStringLiteral("isletmeOzeti"));
  sutun->addWidget(altEtiket);
  sd->addLayout(sutun, 1);
  sd->addWidget(simgeEtiketi(QStringLiteral("yukariAsagi"), &Renkler::silikYazi, 18, secici));
  menuDuzeni_->addWidget(secici);
  menuDuzeni_->addSpacing(14);

  // Section rows.
  for (Bolum b : tumBolumler) {
    auto* satir = new QPushButton(bolumEtiketi(b), yanMenu_);
    satir->setObjectName(QStringLiteral("menu-") + bolumAdi(b));
    satir->setAutoDefault(true);
    satir->setCursor(Qt::PointingHandCursor);
    satir->setIconSize(QSize(19, 19));
    // Without an open business the start row is marked whatever bolum_ holds, because sayfayiKur
    // shows the start page then.
    const bool secili = b == bolum_ || (!acik && b == Bolum::baslangic);
    const bool soluk = !acik && b != Bolum::baslangic;
    QRgb simgeRengi = secili ? r.anaUstu : soluk ? r.silikYazi : r.ikinciYazi;
    satir->setIcon(simge(bolumSimgesi(b), renk(simgeRengi), 19));
    satir->setProperty("tur", secili  ? QStringLiteral("menuSecili")
                              : soluk ? QStringLiteral("menuSoluk")
                                      : QStringLiteral("menu"));
    // The row of the open page gets no handler. Faint rows do get one, so that a click on them
    // brings git's notice about setting up a business first.
    if (!secili) {
      connect(satir, &QPushButton::clicked, this, [ben, b] {
        if (ben) ben->git(b);
      });
    }
    if (secili) satir->setAccessibleDescription(QStringLiteral("Açık olan sayfa"));
    menuDuzeni_->addWidget(satir);
  }
  menuDuzeni_->addStretch(1);
  // If no row or button of that name exists any more, the focus is left for sayfayiKur to settle.
  if (!odaktaki.isEmpty())
    if (auto* w = yanMenu_->findChild<QWidget*>(odaktaki)) w->setFocus(Qt::OtherFocusReason);
}

void AnaEkran::seridiKur() {
  // The old strip goes before the test below, so it also disappears when the business has been
  // saved, closed or switched.
  kaldir(ornekSeridi_);
  IsletmeDurumu* acik = durum_.acik();
  if (!acik || !durum_.geciciMi(acik->isletme().id)) return;
  // Made without a parent; inserting it into the layout below gives it one.
  auto* dis = new QWidget;
  dis->setObjectName(QStringLiteral("ornekSeridi"));
  auto* kutu = seritKutusu(dis);
  // The cast is unchecked: it holds only while seritKutusu gives its box a QHBoxLayout. The other
  // two strips rely on the same thing.
  auto* d = static_cast<QHBoxLayout*>(kutu->layout());
  d->addWidget(simgeEtiketi(QStringLiteral("kaydet"), &Renkler::uyari, 20, kutu));
  d->addWidget(
      yaziEtiketi(QStringLiteral("Bu örnek işletme kaydedilmiyor; program kapanınca silinir."),
                  "yazi", 14, 500, true, kutu),
      1);
  auto* kaydet = dugme(QStringLiteral("Kendi işletmem olarak kaydet"), DugmeTuru::tonlu, kutu);
  kaydet->setObjectName(QStringLiteral("geciciyiKaydet"));
  QPointer<AnaEkran> ben(this);
  connect(kaydet, &QPushButton::clicked, this, [ben] {
    if (ben) ben->geciciyiKaydet();
  });
  d->addWidget(kaydet);
  ornekSeridi_ = dis;
  // Above the update banner and the page.
  sagDuzen_->insertWidget(0, ornekSeridi_);
}

// ---------------------------------------------------------------------------------------------
// Pages

void AnaEkran::sayfayiKur(bool zorla) {
  // Shows the page for bolum_, or the start page when no business is open; bolum_ itself is not
  // changed. The key joins section, business id and state number, such as "cizelge-a1#3", and is
  // "baslangic-" without a business. With zorla the page is rebuilt even if its key is the same.
  IsletmeDurumu* acik = durum_.acik();
  const Bolum gorunen = acik ? bolum_ : Bolum::baslangic;
  // Keyed by the state object, not only the business id: saving a sample or restoring a backup
  // opens a new state for the same id, and a page must never outlive the state it holds.
  const QString anahtar =
      bolumAdi(gorunen) + QLatin1Char('-') +
      (acik ? q(acik->isletme().id) + QLatin1Char('#') + QString::number(acik->no()) : QString());
  // Other pages follow the editing state themselves; the start page is rebuilt on every change.
  if (!zorla && sayfa_ && anahtar == sayfaAnahtari_ && gorunen != Bolum::baslangic) return;
  // Stays at -1 unless the same page is being rebuilt, so a page of another section or business
  // starts at the top.
  int kaydirma = -1;
  if (sayfa_ && anahtar == sayfaAnahtari_) {
    if (auto* alan = sayfa_->findChild<QScrollArea*>(QStringLiteral("sayfaKaydirma"))) {
      kaydirma = alan->verticalScrollBar()->value();
    }
  }
  // The window's own focus (kept while a window over it, the wizard, has the keyboard).
  QWidget* pencereOdagi = window()->focusWidget();
  // Has to be asked before the old page is removed; afterwards the focus widget no longer tells
  // where the keyboard was.
  const bool odakSayfadaydi = sayfa_ && pencereOdagi && sayfa_->isAncestorOf(pencereOdagi);
  kaldir(sayfa_);
  sayfaAnahtari_ = anahtar;

  // Every branch but the first dereferences acik. They cannot be reached without one, because
  // gorunen is then the start page.
  QWidget* yeni = nullptr;
  if (gorunen == Bolum::baslangic) {
    yeni = baslangicSayfasi();
  } else if (gorunen == Bolum::cizelge) {
    QPointer<AnaEkran> ben(this);
    // The first callback clears dagitarakAc_, so a schedule page built later does not open with it
    // again; the second leads on to the outputs page.
    yeni = new CizelgeSayfasi(
        *acik, nullptr, dagitarakAc_,
        [ben] {
          if (ben) ben->dagitarakAc_ = false;
        },
        [ben] {
          if (ben) ben->git(Bolum::ciktilar);
        });
  } else if (gorunen == Bolum::kurallar) {
    yeni = new KurallarSayfasi(*acik);
  } else if (gorunen == Bolum::personel) {
    yeni = new PersonelSayfasi(*acik);
  } else if (gorunen == Bolum::vardiyalar) {
    yeni = new VardiyalarSayfasi(*acik);
  } else if (gorunen == Bolum::noktalar) {
    yeni = new NoktalarSayfasi(*acik);
  } else if (gorunen == Bolum::izinler) {
    yeni = new IzinlerSayfasi(*acik);
  } else {
    // This last branch takes every section not named above: a new Bolum without a branch of its
    // own would open the outputs page.
    QPointer<AnaEkran> ben(this);
    yeni = new CiktilarSayfasi(*acik, nullptr, [ben] {
      if (ben) ben->git(Bolum::cizelge);
    });
  }
  // A name the page gave itself is kept; otherwise it is called after its section, such as
  // "sayfa-personel".
  yeni->setObjectName(yeni->objectName().isEmpty() ? QStringLiteral("sayfa-") + bolumAdi(gorunen)
                                                   : yeni->objectName());
  sayfa_ = yeni;
  sagDuzen_->addWidget(sayfa_, 1);
  if (kaydirma >= 0) {
    if (auto* alan = sayfa_->findChild<QScrollArea*>(QStringLiteral("sayfaKaydirma"))) {
      sayfa_->ensurePolished();
      // The scroll bar has no range until the new page is laid out, and a value set now would be
      // clamped, 300 to 0 for instance. So it is set from the event loop, if the area still exists
      // by then.
      QPointer<QScrollArea> a(alan);
      QMetaObject::invokeMethod(
          alan,
          [a, kaydirma] {
            if (a) a->verticalScrollBar()->setValue(kaydirma);
          },
          Qt::QueuedConnection);
    }
  }
  // The focus was on the page thrown away, or nowhere: it goes to the side menu's row of the
  // page shown, never to the bare window (a keyboard user would have to find their way back).
  if (odakSayfadaydi || !window()->focusWidget() || window()->focusWidget() == window())
    if (auto* satir = yanMenu_->findChild<QWidget*>(QStringLiteral("menu-") + bolumAdi(gorunen)))
      satir->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void AnaEkran::keyPressEvent(QKeyEvent* olay) {
  // A key not used here goes to the base class, which ignores it so that the parent widget gets
  // its turn.
  if (!kisayolIsle(olay)) QWidget::keyPressEvent(olay);
}

bool AnaEkran::kisayolIsle(QKeyEvent* olay) {
  const Qt::KeyboardModifiers m = olay->modifiers();
  const bool ctrl = m & Qt::ControlModifier, meta = m & Qt::MetaModifier,
             shift = m & Qt::ShiftModifier;
  // Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo. Shift is what separates the two meanings of Z, so
  // geri and ileri are never both true. Meta works in place of Ctrl for Z, but Y needs Ctrl.
  const bool geri = (ctrl || meta) && olay->key() == Qt::Key_Z && !shift;
  const bool ileri =
      (ctrl || meta) && ((olay->key() == Qt::Key_Z && shift) || (olay->key() == Qt::Key_Y && ctrl));
  // Text fields keep their own undo.
  if ((!geri && !ileri) || metinAlaniMi(QApplication::focusWidget()) || !durum_.acik())
    return false;
  kisayol(ileri);
  // Accepted even when there was no step to take; kisayol then shows no notice.
  olay->accept();
  return true;
}

void AnaEkran::kisayol(bool yinele) {
  IsletmeDurumu* d = durum_.acik();
  if (!d) return;
  // The notice names the step when its screen named it: "Geri alındı: Ayşe Kaya · 4 Ocak: …".
  if (yinele) {
    // Read before the step is taken: afterwards the next step to redo is a different one, and the
    // notice would name that. Undo below keeps the same order.
    const QString ad = QString::fromStdString(d->yinelenecekAdi());
    if (d->yinele())
      bilgiVer(this, ad.isEmpty() ? QStringLiteral("Geri alınan değişiklik yinelendi.")
                                  : QStringLiteral("Yinelendi: ") + ad);
  } else {
    const QString ad = QString::fromStdString(d->geriAlinacakAdi());
    if (d->geriAl())
      bilgiVer(this, ad.isEmpty() ? QStringLiteral("Son değişiklik geri alındı.")
                                  : QStringLiteral("Geri alındı: ") + ad);
  }
}

// ---------------------------------------------------------------------------------------------
// Closing with unsaved work

KapanisSecimi varsayilanKaydedilemeyenKapanisSor(QWidget* baglam, const QString& mesaj) {
  Pencere p(baglam, QStringLiteral("Kaydedilemeyen değişiklikler var"), 520);
  p.setObjectName(QStringLiteral("kaydedilemeyenKapanis"));
  p.icerikDuzeni()->addWidget(yaziEtiketi(mesaj, "ikinci", 14, 400, true));
  // The starting value is the harmless one: the program stays open unless a button says otherwise.
  KapanisSecimi secim = KapanisSecimi::vazgec;
  // The handlers hold references to p and secim, which works because exec does not return until
  // the window is closed. s is copied, since it is gone as soon as secen returns.
  auto secen = [&](KapanisSecimi s) {
    return [&p, &secim, s] {
      secim = s;
      p.accept();
    };
  };
  p.dugmeEkle(QStringLiteral("Yine de kapat"), DugmeTuru::metin, secen(KapanisSecimi::yineDeKapat))
      ->setObjectName(QStringLiteral("yineDeKapat"));
  p.dugmeEkle(QStringLiteral("Kopyasını dosyaya kaydet"), DugmeTuru::cizgili,
              secen(KapanisSecimi::kopyaKaydet))
      ->setObjectName(QStringLiteral("kopyaKaydet"));
  p.dugmeEkle(QStringLiteral("Yeniden dene"), DugmeTuru::dolu, secen(KapanisSecimi::yenidenDene))
      ->setObjectName(QStringLiteral("yenidenDene"));
  // Dismissing the window keeps the program open.
  if (p.exec() != QDialog::Accepted) return KapanisSecimi::vazgec;
  return secim;
}

// Returns true when the window may close. Each round first tries to save everything again, so
// trying again needs nothing more than another turn of the loop.
bool AnaEkran::kapanabilir() {
  for (;;) {
    if (durum_.hepsiniKaydet()) return true;
    const std::vector<IsletmeDurumu*> kalanlar = durum_.kaydedilmemisler();
    // The save reported a failure but nothing is left unsaved, so there is nothing to ask about.
    if (kalanlar.empty()) return true;
    QString liste;
    // One line for each business with its reason, or "kaydedilmedi" when the state holds none.
    for (const IsletmeDurumu* d : kalanlar) {
      liste += QStringLiteral("\n• \"") + q(d->isletme().ad) + QStringLiteral("\": ") +
               q(d->kayitHatasi().value_or(std::string("kaydedilmedi")));
    }
    const QString mesaj =
        QStringLiteral("Şu işletmelerdeki değişiklikler kaydedilemedi:") + liste +
        QStringLiteral(
            "\n"
            "\n"
            "Yeniden deneyebilir, her birinin kopyasını seçeceğiniz bir dosyaya (USB bellek gibi) kaydedebilir ya da yine de kapatabilirsiniz; yine de kapatırsanız bu değişiklikler kaybolur.");
    switch (ekranHizmetleri().kaydedilemeyenKapanisSor(this, mesaj)) {
      case KapanisSecimi::vazgec:
        return false;
      case KapanisSecimi::yineDeKapat:
        gunlugeYaz("Kaydedilemeyen değişikliklerle kapatıldı.");
        return true;
      case KapanisSecimi::yenidenDene:
        // Inside the switch, continue still belongs to the loop and starts the next round with a
        // new save.
        continue;
      case KapanisSecimi::kopyaKaydet: {
        bool hepsi = true;
        for (const IsletmeDurumu* d : kalanlar) {
          const Isletme& i = d->isletme();
          // The call stands to the left of && on purpose: with hepsi first, one cancelled copy
          // would skip the file windows of all the businesses after it.
          hepsi = dosyayaKaydet(this, QByteArray::fromStdString(isletmeDosyasi(i)),
                                q(isletmeDosyaAdi(i.ad)), QStringLiteral("Pilta dosyası"),
                                QStringLiteral("pilta")) &&
                  hepsi;
        }
        // A copy of every business in the list is enough to close, even though the saves
        // themselves still fail.
        if (hepsi) return true;
        continue;  // a copy not written (cancelled or failed): ask again
      }
    }
  }
}

bool AnaEkran::eventFilter(QObject* nesne, QEvent* olay) {
  // Only the window's own close is held back; every other event goes on untouched, as does a close
  // that kapanabilir allows.
  if (olay->type() == QEvent::Close && nesne == window()) {
    if (!kapanabilir()) {
      // Both are needed: ignoring the event keeps the window open, and returning true keeps its
      // own close handler from running.
      olay->ignore();
      return true;
    }
  }
  return QWidget::eventFilter(nesne, olay);
}

// ---------------------------------------------------------------------------------------------
// Start-up notice of unreadable business files

void AnaEkran::okunamayanSeridiKur() {
  const std::vector<OkunamayanDosya>& liste = durum_.okunamayanlar();
  const std::vector<std::string>& notlar = durum_.okumaNotlari();
  if (liste.empty() && notlar.empty()) return;
  auto* dis = new QWidget;
  dis->setObjectName(QStringLiteral("okunamayanSeridi"));
  auto* kutu = seritKutusu(dis);
  auto* d = static_cast<QHBoxLayout*>(kutu->layout());
  d->addWidget(simgeEtiketi(QStringLiteral("uyari"), &Renkler::uyari, 20, kutu), 0, Qt::AlignTop);
  QString metin;
  if (!liste.empty()) {
    metin = liste.size() == 1 ? QStringLiteral("Bir işletme dosyası okunamadı:")
                              : QStringLiteral("Bazı işletme dosyaları okunamadı:");
  }
  bool yedekli = false;
  for (const OkunamayanDosya& o : liste) {
    metin += QStringLiteral("\n• ") + q(o.dosya) + QStringLiteral(": ") + q(o.neden);
    // One entry with kopya false is enough: with two files, one true and one false, both the
    // sentence about backups and the button below appear.
    yedekli = yedekli || !o.kopya;
  }
  if (!notlar.empty()) {
    // The line break is needed only when the list of unreadable files stands above; with notes
    // alone the text starts with their heading.
    if (!metin.isEmpty()) metin += QLatin1Char('\n');
    metin += QStringLiteral("Okurken düzeltilenler:");
    for (const std::string& n : notlar) metin += QStringLiteral("\n• ") + q(n);
  }
  if (yedekli) {
    metin += QStringLiteral(
        "\nDosyalar silinmedi. \"Yedekler\" penceresinden son sağlam yedeğine dönebilirsiniz.");
  }
  auto* yazi = yaziEtiketi(metin, "yazi", 14, 500, true, kutu);
  yazi->setObjectName(QStringLiteral("okunamayanMetni"));
  // Lets the user copy file names and reasons out of the notice.
  yazi->setTextInteractionFlags(Qt::TextSelectableByMouse);
  d->addWidget(yazi, 1);
  QPointer<AnaEkran> ben(this);
  QPointer<QWidget> serit(dis);
  if (yedekli) {
    auto* ac = dugme(QStringLiteral("Yedekleri aç"), DugmeTuru::tonlu, kutu);
    ac->setObjectName(QStringLiteral("okunamayanYedekler"));
    connect(ac, &QPushButton::clicked, this, [ben] {
      if (ben) yedeklerPenceresi(ben, ben->durum_);
    });
    d->addWidget(ac, 0, Qt::AlignTop);
  }
  auto* tamam = dugme(QStringLiteral("Tamam"), DugmeTuru::metin, kutu);
  tamam->setObjectName(QStringLiteral("okunamayanTamam"));
  // The strip is hidden, not removed, and yenile does not build it again, so it stays away until
  // the program is next started.
  connect(tamam, &QPushButton::clicked, this, [serit] {
    if (serit) serit->hide();
  });
  d->addWidget(tamam, 0, Qt::AlignTop);
  sagDuzen_->insertWidget(0, dis);
}

// Start-up faults that stay true while the program runs (the data folder takes no files, the
// backups cannot be read): shown once, above everything, and kept; there is nothing to dismiss.
void AnaEkran::baslangicSeridiKur() {
  const std::vector<std::string>& uyarilar = durum_.baslangicUyarilari();
  if (uyarilar.empty()) return;
  auto* dis = new QWidget;
  dis->setObjectName(QStringLiteral("baslangicSeridi"));
  auto* kutu = seritKutusu(dis);
  auto* d = static_cast<QHBoxLayout*>(kutu->layout());
  d->addWidget(simgeEtiketi(QStringLiteral("uyari"), &Renkler::uyari, 20, kutu), 0, Qt::AlignTop);
  QStringList satirlar;
  // One line for each warning, in the order the state gives them.
  for (const std::string& u : uyarilar) satirlar << q(u);
  auto* yazi = yaziEtiketi(satirlar.join(QLatin1Char('\n')), "yazi", 14, 500, true, kutu);
  yazi->setObjectName(QStringLiteral("baslangicMetni"));
  yazi->setTextInteractionFlags(Qt::TextSelectableByMouse);
  d->addWidget(yazi, 1);
  sagDuzen_->insertWidget(0, dis);
}

void AnaEkran::resizeEvent(QResizeEvent* olay) {
  QWidget::resizeEvent(olay);
  // Only crossing the limit costs a rebuild: going from 1300 to 1250 does nothing, going on to
  // 1200 calls altSatiriKur once. The menu and the page are not rebuilt.
  const bool dar = width() < 1240;
  if (dar != dar_) {
    dar_ = dar;
    altSatiriKur();
  }
}

}  // namespace pilta
