/*
 * Shows a generated document in a modal preview from which it can be printed or saved as a PDF.
 * The dialog has a pool worker build the document. The laid-out pages reach duzenlendi first and
 * the file's bytes reach yazildi later, so viewing and printing need not wait for the bytes while
 * saving does. The viewer stacks the pages in one tall column, paints them from a small image
 * cache and has workers draw those missing at the current zoom. Workers hand every result back as
 * a queued call on the interface thread, where a QPointer tells whether the widget still exists.
 */
#include "ekranlar/ciktilar/onizleme_ekrani.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "bilesenler/bildirimler.h"
#include "bilesenler/dosyalar.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/yerlesim.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "isler/arka_plan.h"
#include "tema.h"
#include "veri/depo.h"

namespace pilta {

namespace {

// Runs one step of the worker and gives its failure as the text the window shows (empty when the
// step went through).
template <class Adim>
QString hatasiyla(Adim&& adim) {
  try {
    adim();
    return {};
  } catch (const std::exception& e) {
    return QString::fromStdString(hataYazisi(e));
  } catch (...) {
    // Catches what is not a std::exception as well, because an exception escaping on a pool thread
    // would end the program.
    return QStringLiteral("bilinmeyen hata");
  }
}

// Pages painted at once on workers: enough to fill the view quickly, few enough that a page asked
// for after a zoom or a jump does not wait behind many stale ones.
constexpr int kEnFazlaBekleyen = 3;
// Pages kept as images beyond the visible ones, on either side.
constexpr int kKomsu = 2;

}  // namespace

// --- SayfaGosterici ---

SayfaGosterici::SayfaGosterici(PdfBelgesi belge, QWidget* ebeveyn)
    : QAbstractScrollArea(ebeveyn), belge_(std::move(belge)) {
  setObjectName(QStringLiteral("pdfGosterici"));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills the background itself, so an automatic fill would be painted twice.
  viewport()->setAutoFillBackground(false);
  paletleBoya(this, [this] { viewport()->update(); });
  yerlesimiKur();
}

SayfaGosterici::~SayfaGosterici() = default;

// Widget pixels per PDF point, a point being 1/72 inch: zoom 1.5 at 96 dpi gives 1.5 * 96 / 72 =
// 2.
double SayfaGosterici::noktaBasina() const { return yakinlik_ * logicalDpiX() / 72.0; }

// Device pixels per point, 4 instead of 2 on a screen with ratio 2. Cached images carry this
// value, and comparing it tells whether an image is sharp at the present zoom.
double SayfaGosterici::aygitOlcegi() const { return noktaBasina() * devicePixelRatioF(); }

// Ends fit-to-width even when the clamped zoom equals the present one. `degisti` has to be worked
// out before sigdir_ is cleared, so that leaving the fitted mode counts as a change.
void SayfaGosterici::yakinlikAyarla(double yakinlik) {
  const double yeni = std::clamp(yakinlik, kEnAz, kEnCok);
  const bool degisti = sigdir_ || std::abs(yeni - yakinlik_) > 1e-9;
  sigdir_ = false;
  if (!degisti) return;
  yakinlik_ = yeni;
  yerlesimiKur();
  emit yakinlikDegisti(yakinlik_);
}

// The fitted zoom is computed inside yerlesimiKur, which runs again on each resize, so the page
// keeps following the view's width until yakinlikAyarla is called.
void SayfaGosterici::genislikteSigdir() {
  sigdir_ = true;
  const double once = yakinlik_;
  yerlesimiKur();
  if (std::abs(once - yakinlik_) > 1e-9) emit yakinlikDegisti(yakinlik_);
}

// Multiplies the zoom in force, a fitted one included, and leaves the fitted mode through
// yakinlikAyarla.
void SayfaGosterici::buyut(double oran) { yakinlikAyarla(yakinlik_ * oran); }

// Recomputes all page rectangles, the contents size and the scroll ranges from the zoom and the
// viewport. Whatever changes one of these has to end up here.
void SayfaGosterici::yerlesimiKur() {
  const int n = belge_.sayfaSayisi();
  // The point of the contents at the middle of the view stays there through a zoom or a resize;
  // a view at the top stays at the top.
  const bool enUstte = verticalScrollBar()->value() == 0;
  // A fraction of the old contents height, so it must be read before icerik_ is replaced. With a
  // 600 high view at 700 in contents of 2000 it is (700 + 300) / 2000 = 0.5; if the contents grow
  // to 4000, the new scroll value is 2000 - 300 = 1700.
  const double ortaY =
      icerik_.height() > 0
          ? (verticalScrollBar()->value() + viewport()->height() / 2.0) / icerik_.height()
          : 0;
  // A widest page of 595 points at 96 dpi takes about 793 pixels at zoom 1, so 1190 pixels between
  // the margins give zoom 1.5. With no pages, or a view no wider than its two margins, the
  // previous zoom stays.
  if (sigdir_) {
    double enGenis = 0;
    for (int i = 0; i < n; ++i) enGenis = std::max(enGenis, belge_.sayfaBoyutu(i).width());
    const double birim = logicalDpiX() / 72.0;
    if (enGenis > 0 && viewport()->width() > 2 * kBosluk)
      yakinlik_ =
          std::clamp((viewport()->width() - 2 * kBosluk) / (enGenis * birim), kEnAz, kEnCok);
  }
  const double olcek = noktaBasina();
  alanlar_.clear();
  int y = kBosluk, genislik = 0;
  for (int i = 0; i < n; ++i) {
    const QSizeF boyut = belge_.sayfaBoyutu(i) * olcek;
    // Rounding could bring a tiny page to zero pixels; an empty rectangle would never count as
    // visible.
    const QSize piksel(std::max(1, qRound(boyut.width())), std::max(1, qRound(boyut.height())));
    alanlar_.emplace_back(QPoint(0, y), piksel);
    y += piksel.height() + kBosluk;
    genislik = std::max(genislik, piksel.width());
  }
  icerik_ = QSize(genislik + 2 * kBosluk, y);
  // Centred across the wider of the view and the contents.
  const int alan = std::max(icerik_.width(), viewport()->width());
  for (QRect& r : alanlar_) r.moveLeft((alan - r.width()) / 2);

  // The rectangles must be complete before the bars are touched: a changed bar value calls
  // scrollContentsBy, which reads them.
  horizontalScrollBar()->setRange(0, std::max(0, icerik_.width() - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setRange(0, std::max(0, icerik_.height() - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  verticalScrollBar()->setSingleStep(40);
  verticalScrollBar()->setValue(
      enUstte ? 0 : qRound(ortaY * icerik_.height() - viewport()->height() / 2.0));
  viewport()->update();
  // scrollContentsBy runs only when a bar's value really changes, so the images and the page
  // report are also asked for here.
  gorunenleriIste();
  sayfaBildir();
}

// In contents coordinates; subtract the scroll values to get viewport ones. An index out of range
// gives a null rectangle.
QRect SayfaGosterici::sayfaAlani(int sayfa) const {
  if (sayfa < 0 || sayfa >= static_cast<int>(alanlar_.size())) return {};
  return alanlar_[static_cast<std::size_t>(sayfa)];
}

QImage SayfaGosterici::sayfaResmi(int sayfa) const {
  auto it = resimler_.find(sayfa);
  if (it == resimler_.end() || std::abs(it->second.olcek - aygitOlcegi()) > 1e-9) return {};
  return it->second.resim;
}

// The last page whose top, less the gap above it, is at or before the middle of the view; a middle
// lying in a gap belongs to the page below. Without pages the result is still 0, which is why
// sayfaBildir checks the count itself.
int SayfaGosterici::gecerliSayfa() const {
  const int orta = verticalScrollBar()->value() + viewport()->height() / 2;
  int sonuc = 0;
  for (int i = 0; i < static_cast<int>(alanlar_.size()); ++i)
    if (alanlar_[static_cast<std::size_t>(i)].top() - kBosluk <= orta) sonuc = i;
  return sonuc;
}

// Clamps the index to the document. In an empty one index 0 has a null rectangle and nothing
// moves.
void SayfaGosterici::sayfayaGit(int sayfa) {
  const QRect r = sayfaAlani(std::clamp(sayfa, 0, std::max(0, belge_.sayfaSayisi() - 1)));
  if (!r.isNull()) verticalScrollBar()->setValue(r.top() - kBosluk);
}

// Runs after every scroll and layout, so an unchanged page is dropped here. An empty document is
// reported as page -1.
void SayfaGosterici::sayfaBildir() {
  const int g = belge_.sayfaSayisi() > 0 ? gecerliSayfa() : -1;
  if (g == sonBildirilen_) return;
  sonBildirilen_ = g;
  emit gecerliSayfaDegisti(g, belge_.sayfaSayisi());
}

// Keeps a limited number of renders going instead of queueing the whole view. Each result calls
// this again through sonucGeldi, so the next page is chosen from the scroll position and zoom of
// that moment.
void SayfaGosterici::gorunenleriIste() {
  const QRect gorunen(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                      viewport()->size());
  const double olcek = aygitOlcegi();
  int ilk = -1, son = -1;
  for (int i = 0; i < static_cast<int>(alanlar_.size()); ++i) {
    if (!alanlar_[static_cast<std::size_t>(i)].intersects(gorunen)) continue;
    if (ilk < 0) ilk = i;
    son = i;
  }
  // With only a gap in view there is no range to keep or request, and the cache is left as it is.
  if (ilk < 0) return;
  // Images far from the view are let go; the ones kept at another zoom stand in until theirs come.
  for (auto it = resimler_.begin(); it != resimler_.end();) {
    // With pages 4 and 5 in view, the images of 2 to 7 stay.
    if (it->first < ilk - kKomsu || it->first > son + kKomsu) {
      it = resimler_.erase(it);
    } else {
      ++it;
    }
  }
  // The visible pages first, then one on either side, so scrolling finds them ready.
  std::vector<int> sira;
  // For visible pages 4 and 5 the order is 4, 5, 6, 3; with three slots free, 3 waits until a
  // result comes in.
  for (int i = ilk; i <= son; ++i) sira.push_back(i);
  if (son + 1 < belge_.sayfaSayisi()) sira.push_back(son + 1);
  if (ilk - 1 >= 0) sira.push_back(ilk - 1);
  for (int sayfa : sira) {
    if (static_cast<int>(bekleyen_.size()) >= kEnFazlaBekleyen) break;
    // A page already being drawn is not asked for twice, even after a zoom. Its outdated result
    // makes sonucGeldi come back here, and the page is then requested at the new scale.
    if (bekleyen_.count(sayfa)) continue;
    auto it = resimler_.find(sayfa);
    if (it != resimler_.end() && std::abs(it->second.olcek - olcek) <= 1e-9) continue;
    bekleyen_.insert(sayfa);
    QPointer<SayfaGosterici> ben(this);
    // Read here because the worker must not touch the widget; scale, ratio and a copy of the
    // document travel with the task.
    const qreal oran = devicePixelRatioF();
    arkaPlanHavuzu().start([belge = belge_, sayfa, olcek, oran, ben] {
      QImage resim;
      if (!arkaPlanKapaniyor()) {
        ArkaPlanOnceligi oncelik;
        resim = belge.sayfaResmi(sayfa, olcek);
        resim.setDevicePixelRatio(oran);
      }
      // Posted to the application object rather than the viewer, which may be gone by now. `ben`
      // is tested only on the interface thread, where widgets are destroyed.
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [ben, sayfa, olcek, resim = std::move(resim)]() mutable {
            if (ben) ben->sonucGeldi(sayfa, olcek, std::move(resim));
          },
          Qt::QueuedConnection);
    });
  }
}

void SayfaGosterici::sonucGeldi(int sayfa, double olcek, QImage resim) {
  // Released first: while the page is still listed as waiting, the call to gorunenleriIste below
  // would skip it and count its slot as taken.
  bekleyen_.erase(sayfa);
  const bool guncel = std::abs(olcek - aygitOlcegi()) <= 1e-9;
  auto it = resimler_.find(sayfa);
  // A stale image still stands in for a page that has none.
  if (!resim.isNull() && (guncel || it == resimler_.end())) {
    resimler_[sayfa] = {std::move(resim), olcek};
    viewport()->update(sayfaAlani(sayfa).translated(-horizontalScrollBar()->value(),
                                                    -verticalScrollBar()->value()));
    if (guncel) emit sayfaHazir(sayfa);
  }
  // Fills the freed slot, and asks again for this page if the zoom changed while it was being
  // drawn.
  gorunenleriIste();
}

void SayfaGosterici::paintEvent(QPaintEvent* olay) {
  QPainter p(viewport());
  const QRect alan = olay->rect();
  p.fillRect(alan, renk(palet().zemin));
  const QPoint kayma(horizontalScrollBar()->value(), verticalScrollBar()->value());
  const QColor kenar = renk(palet().cizgi);
  for (int i = 0; i < static_cast<int>(alanlar_.size()); ++i) {
    const QRect r = alanlar_[static_cast<std::size_t>(i)].translated(-kayma);
    // The margin covers the one-pixel border drawn outside the page, so the border is repainted
    // even when the page itself lies just beyond the exposed area.
    if (!r.adjusted(-2, -2, 2, 2).intersects(alan)) continue;
    p.fillRect(r.adjusted(-1, -1, 1, 1), kenar);
    auto it = resimler_.find(i);
    if (it == resimler_.end()) {
      // A page without any image shows as a blank sheet in its final place, so nothing shifts when
      // the image arrives.
      p.fillRect(r, Qt::white);
      continue;
    }
    // An image of another zoom is stretched until the page's own arrives.
    p.setRenderHint(QPainter::SmoothPixmapTransform,
                    std::abs(it->second.olcek - aygitOlcegi()) > 1e-9);
    p.drawImage(QRectF(r), it->second.resim);
  }
}

// The viewport's size feeds the fitted zoom, the centring and the scroll ranges, so a resize needs
// the full layout.
void SayfaGosterici::resizeEvent(QResizeEvent* olay) {
  QAbstractScrollArea::resizeEvent(olay);
  yerlesimiKur();
}

// The distances are not needed: paintEvent takes the offset from the scroll bars, and the whole
// viewport is repainted.
void SayfaGosterici::scrollContentsBy(int, int) {
  viewport()->update();
  gorunenleriIste();
  sayfaBildir();
}

void SayfaGosterici::wheelEvent(QWheelEvent* olay) {
  if (!(olay->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(olay);
    return;
  }
  const int adim = olay->angleDelta().y();
  // One wheel notch is 120 units: 120 gives 1.15, 240 gives about 1.32, and 60 from a finer device
  // about 1.07. A zero delta is left out because even a factor of 1 would end fit-to-width.
  if (adim != 0) buyut(std::pow(1.15, adim / 120.0));
  olay->accept();
}

void SayfaGosterici::keyPressEvent(QKeyEvent* olay) {
  if (olay->modifiers() & Qt::ControlModifier) {
    switch (olay->key()) {
      case Qt::Key_Plus:
      // Where plus is the shifted equals key, pressing it with Ctrl alone arrives as Key_Equal.
      case Qt::Key_Equal:
        buyut(1.25);
        return;
      case Qt::Key_Minus:
        buyut(1 / 1.25);
        return;
      case Qt::Key_0:
        genislikteSigdir();
        return;
      default:
        // Other Ctrl combinations go on to the next switch, so Ctrl+Home acts like Home.
        break;
    }
  }
  switch (olay->key()) {
    case Qt::Key_Home:
      verticalScrollBar()->setValue(0);
      return;
    case Qt::Key_End:
      verticalScrollBar()->setValue(verticalScrollBar()->maximum());
      return;
    default:
      break;
  }
  QAbstractScrollArea::keyPressEvent(olay);
}

// The viewer takes its own copy of the document and is owned by `ebeveyn`.
QWidget* varsayilanPdfGosterici(const PdfBelgesi& belge, QWidget* ebeveyn) {
  return new SayfaGosterici(belge, ebeveyn);
}

// Returns a text only when printing could not begin. Both a finished job and a cancelled dialog
// give nullopt, so the caller shows no message for either.
std::optional<QString> varsayilanYazdirici(QWidget* baglam, const QString& isAdi,
                                           const PdfBelgesi& belge) {
  const int n = belge.sayfaSayisi();
  if (n == 0) return QStringLiteral("belgede sayfa yok");

  QPrinter yazici(QPrinter::HighResolution);
  yazici.setDocName(isAdi);
  yazici.setPageSize(QPageSize(QPageSize::A4));
  // Landscape documents (wall chart, personal calendars) print landscape unless the user changes
  // it.
  const QSizeF ilkSayfa = belge.sayfaBoyutu(0);
  // The first page decides the orientation offered for the whole job.
  yazici.setPageOrientation(ilkSayfa.width() > ilkSayfa.height() ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
  yazici.setFromTo(1, n);
  QPrintDialog pencere(&yazici, baglam);
  pencere.setWindowTitle(QStringLiteral("Yazdır"));
  if (pencere.exec() != QDialog::Accepted) return std::nullopt;

  QPainter boyaci;
  if (!boyaci.begin(&yazici)) return QStringLiteral("yazıcı başlatılamadı");
  int ilk = 1, son = n;
  // The chosen range is cut to the document: 2 to 9 of a 5 page document prints 2 to 5. An end of
  // zero or less means up to the last page.
  if (yazici.printRange() == QPrinter::PageRange && yazici.fromPage() > 0) {
    ilk = std::max(1, yazici.fromPage());
    son = std::min(n, yazici.toPage() > 0 ? yazici.toPage() : son);
  }
  for (int sayfa = ilk; sayfa <= son; ++sayfa) {
    // begin() has already opened the first sheet, so a new one is started only between pages.
    if (sayfa > ilk) yazici.newPage();
    // The page scaled into the printable area, centred across it, from its top; drawn by the
    // documents' own painter, so the paper carries the same vector page as the file.
    const QRect alan = boyaci.viewport();
    // A 600 by 800 page in a 3000 by 4500 area could grow 5 times across and 5.625 times down. The
    // smaller factor wins, giving 3000 by 4000 with 500 left empty at the bottom.
    QSizeF boyut = belge.sayfaBoyutu(sayfa - 1);
    boyut.scale(alan.size(), Qt::KeepAspectRatio);
    const QRectF hedef(QPointF(alan.x() + (alan.width() - boyut.width()) / 2, alan.y()), boyut);
    belge.sayfaCiz(boyaci, sayfa - 1, hedef);
  }
  boyaci.end();
  return std::nullopt;
}

// Replaces the characters Windows does not allow in file names: "Mart/Nisan: plan" becomes
// "Mart-Nisan- plan.pdf".
QString pdfDosyaAdi(const QString& ad) {
  QString sonuc = ad;
  for (QChar c : QStringLiteral("\\/:*?\"<>|")) sonuc.replace(c, QLatin1Char('-'));
  return sonuc.trimmed() + QStringLiteral(".pdf");
}

OnizlemeEkrani::OnizlemeEkrani(const QString& ad, PdfUretici uretici, QWidget* ebeveyn)
    : QDialog(ebeveyn), ad_(ad), uretici_(std::move(uretici)) {
  setObjectName(QStringLiteral("onizleme"));
  setWindowTitle(ad);
  setModal(true);
  zeminRengi(this, "zemin");
  if (QWidget* pencere = ebeveyn ? ebeveyn->window() : nullptr)
    resize(pencere->size());
  else
    resize(1100, 800);

  auto* duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(0, 0, 0, 0);
  duzen->setSpacing(0);

  auto* ust = new QWidget(this);
  zeminRengi(ust, "yuzey");
  auto* ustDuzen = new QHBoxLayout(ust);
  ustDuzen->setContentsMargins(20, 12, 20, 12);
  auto* kapat = dugme(QString(), DugmeTuru::metin, ust, QStringLiteral("sol"));
  kapat->setObjectName(QStringLiteral("onizleme-kapat"));
  kapat->setToolTip(QStringLiteral("Geri"));
  connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
  ustDuzen->addWidget(kapat);
  ustDuzen->addWidget(baslikEtiketi(ad, 18, "yazi", ust), 1);
  sayfaEtiketi_ = yaziEtiketi(QString(), "silik", 13, 400, false, ust);
  sayfaEtiketi_->setObjectName(QStringLiteral("onizleme-sayfa"));
  ustDuzen->addWidget(sayfaEtiketi_);
  ustDuzen->addSpacing(8);
  auto* kaydetD =
      dugme(QStringLiteral("PDF olarak kaydet"), DugmeTuru::cizgili, ust, QStringLiteral("dosya"));
  kaydetD->setObjectName(QStringLiteral("onizleme-kaydet"));
  // Both buttons work from the start; kaydet and yazdir remember a click that comes before their
  // data is ready.
  connect(kaydetD, &QPushButton::clicked, this, &OnizlemeEkrani::kaydet);
  auto* yazdirD = dugme(QStringLiteral("Yazdır"), DugmeTuru::dolu, ust, QStringLiteral("yazici"));
  yazdirD->setObjectName(QStringLiteral("onizleme-yazdir"));
  connect(yazdirD, &QPushButton::clicked, this, &OnizlemeEkrani::yazdir);
  ustDuzen->addWidget(kaydetD);
  ustDuzen->addWidget(yazdirD);
  duzen->addWidget(ust);
  duzen->addWidget(ayirici(this));

  auto* orta = new QHBoxLayout;
  orta->addStretch(1);
  auto* govde = new QWidget(this);
  govde->setMaximumWidth(900);
  govde->setMinimumWidth(480);
  govde_ = new QVBoxLayout(govde);
  govde_->setContentsMargins(0, 16, 0, 0);
  bekleme_ = yaziEtiketi(QStringLiteral("Çıktı hazırlanıyor…"), "silik", 14, 400, false, govde);
  bekleme_->setAlignment(Qt::AlignCenter);
  auto* cubuk = new QProgressBar(govde);
  cubuk->setObjectName(QStringLiteral("onizleme-bekleme"));
  // An empty range turns the bar into a busy indicator, as the progress of the work is not known.
  cubuk->setRange(0, 0);
  cubuk->setTextVisible(false);
  cubuk->setMaximumWidth(240);
  govde_->addStretch(1);
  govde_->addWidget(bekleme_);
  govde_->addWidget(cubuk, 0, Qt::AlignHCenter);
  govde_->addStretch(1);
  orta->addWidget(govde, 4);
  orta->addStretch(1);
  duzen->addLayout(orta, 1);

  // baslat hands a weak reference to this flag to the worker, so it must exist before the timer
  // fires.
  yasiyor_ = std::make_shared<std::atomic<bool>>(true);
  // The first frame shows the spinner; the worker starts on the next turn of the loop.
  QTimer::singleShot(0, this, &OnizlemeEkrani::baslat);
}

// Tells the worker to stop before its next step. The destructor does not wait, so a step already
// running goes on to its end and its result is dropped.
OnizlemeEkrani::~OnizlemeEkrani() { *yasiyor_ = false; }

void OnizlemeEkrani::baslat() {
  ++uretimSayisi_;
  QPointer<OnizlemeEkrani> ben(this);
  // The worker reads this atomic flag instead of `ben`, whose target may be destroyed on the
  // interface thread at any moment.
  std::weak_ptr<std::atomic<bool>> yasiyor = yasiyor_;
  auto is = [uretici = uretici_, ben, yasiyor]() {
    // Nothing to do any more when the window was closed before the worker got to it.
    auto acik = [&yasiyor] {
      auto y = yasiyor.lock();
      return y && *y;
    };
    if (!acik()) return;
    std::optional<PdfBelgesi> belge;
    QString hata = hatasiyla([&] {
      // An empty producer becomes an ordinary failure, shown in the window like any other.
      if (!uretici) throw Hata("belge yok");
      belge = uretici();
    });
    // Back on the interface thread; a window closed meanwhile drops the result.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [ben, belge, hata]() mutable {
          if (ben) ben->duzenlendi(std::move(belge), std::move(hata));
        },
        Qt::QueuedConnection);
    // Without a document yazildi is never called; duzenlendi settles that case alone. The call
    // above copied `belge` because the worker still needs it to make the bytes.
    if (!belge || !acik()) return;
    // The file's bytes, from the same layout, while the pages are already on screen.
    std::optional<QByteArray> pdf;
    hata = hatasiyla([&] { pdf = belge->pdf(); });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [ben, pdf = std::move(pdf), hata]() mutable {
          if (ben) ben->yazildi(std::move(pdf), std::move(hata));
        },
        Qt::QueuedConnection);
  };
  arkaPlanHavuzu().start(std::move(is));
}

void OnizlemeEkrani::duzenlendi(std::optional<PdfBelgesi> belge, QString hata) {
  // Only the first result counts.
  if (hazir_) return;
  hazir_ = true;
  belge_ = std::move(belge);
  hata_ = std::move(hata);
  if (!belge_) dosyaHazir_ = true;  // nothing more comes
  goster();
  emit hazirlandi();
  // The pages are shown before a remembered print click is served, since the print window blocks.
  // exchange clears the wish first, so it is served once.
  if (std::exchange(yazdirBekliyor_, false)) yazdir();
  // Serves a waiting save after a failure, where kaydet shows the error; otherwise the save is
  // left to yazildi.
  if (dosyaHazir_ && std::exchange(kaydetBekliyor_, false)) kaydet();
}

void OnizlemeEkrani::yazildi(std::optional<QByteArray> pdf, QString hata) {
  if (dosyaHazir_) return;
  dosyaHazir_ = true;
  pdf_ = std::move(pdf);
  // A failure here concerns only the file: the pages stay on screen and can still be printed, and
  // kaydet shows the text.
  if (!pdf_) hata_ = std::move(hata);
  if (std::exchange(kaydetBekliyor_, false)) kaydet();
}

void OnizlemeEkrani::goster() {
  QWidget* govde = govde_->parentWidget();
  // takeAt hands over the layout item but not its widget, so each is disposed of separately;
  // stretches have no widget.
  while (QLayoutItem* oge = govde_->takeAt(0)) {
    if (oge->widget()) oge->widget()->deleteLater();
    delete oge;
  }
  // The label is about to be deleted, and the pointer would dangle.
  bekleme_ = nullptr;
  if (!belge_) {
    auto* etiket =
        yaziEtiketi(QStringLiteral("Çıktı hazırlanamadı: ") + hata_, "hata", 15, 400, true, govde);
    etiket->setObjectName(QStringLiteral("onizleme-hata"));
    etiket->setAlignment(Qt::AlignCenter);
    govde_->addStretch(1);
    govde_->addWidget(etiket);
    govde_->addStretch(1);
    return;
  }
  QWidget* gosterici =
      ekranHizmetleri().pdfGosterici ? ekranHizmetleri().pdfGosterici(*belge_, govde) : nullptr;
  if (!gosterici) return;
  govde_->addWidget(gosterici, 1);
  if (auto* sayfalar = qobject_cast<SayfaGosterici*>(gosterici)) {
    connect(sayfalar, &SayfaGosterici::gecerliSayfaDegisti, this, &OnizlemeEkrani::sayfaYazisi);
    // The viewer lays itself out in its constructor, before the signal is connected, so the first
    // page text is set by hand.
    sayfaYazisi(sayfalar->gecerliSayfa(), sayfalar->belge().sayfaSayisi());
    sayfalar->setFocus();
  }
}

// `sayfa` counts from 0: index 0 of 3 reads "Sayfa 1 / 3".
void OnizlemeEkrani::sayfaYazisi(int sayfa, int toplam) {
  if (!sayfaEtiketi_) return;
  sayfaEtiketi_->setText(toplam > 1    ? QStringLiteral("Sayfa %1 / %2").arg(sayfa + 1).arg(toplam)
                         : toplam == 1 ? QStringLiteral("1 sayfa")
                                       : QString());
}

void OnizlemeEkrani::yazdir() {
  if (!hazir_) {
    // Repeated early clicks merge into one wish.
    yazdirBekliyor_ = true;
    return;
  }
  if (!belge_) {
    bilgiVer(this, QStringLiteral("Çıktı hazırlanamadı: ") + hata_);
    return;
  }
  // The print window runs its own event loop, during which this dialog may be destroyed. The
  // document is therefore copied to a local, and `ben` is checked before the dialog is used again.
  QPointer<OnizlemeEkrani> ben(this);
  const PdfBelgesi belge = *belge_;
  const std::optional<QString> hata = ekranHizmetleri().yazdirici(this, ad_, belge);
  if (hata && ben) bilgiVer(this, QStringLiteral("Yazıcı penceresi açılamadı: ") + *hata);
}

void OnizlemeEkrani::kaydet() {
  // Waits for the bytes and not just the pages, so a save clicked while pages are already visible
  // may still be held until yazildi.
  if (!dosyaHazir_) {
    kaydetBekliyor_ = true;
    return;
  }
  if (!pdf_) {
    bilgiVer(this, QStringLiteral("Çıktı hazırlanamadı: ") + hata_);
    return;
  }
  QPointer<OnizlemeEkrani> ben(this);
  // The bytes are held locally while the save window is open, for the same reason as the document
  // in yazdir.
  const QByteArray kopya = *pdf_;
  if (dosyayaKaydet(this, kopya, pdfDosyaAdi(ad_), QStringLiteral("PDF dosyası"),
                    QStringLiteral("pdf")) &&
      ben)
    bilgiVer(this, QStringLiteral("PDF olarak kaydedildi."));
}

}  // namespace pilta
