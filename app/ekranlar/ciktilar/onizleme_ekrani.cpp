/*
 * Shows a document that is produced in the background and gives the same bytes to the viewer, the
 * printer and the save. The constructor builds the window with a busy bar and queues baslat, which
 * runs the producer on the background pool and posts the outcome back to the interface thread.
 * There tamamlandi stores it, goster replaces the bar with the viewer or an error text, and a
 * print or save that was asked for too early is carried out. yazdir and kaydet both get their
 * bytes through istenenBelge, so neither can act on a document that is still being made.
 */
#include "ekranlar/ciktilar/onizleme_ekrani.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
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
#include "bilesenler/duzenler.h"
#include "bilesenler/etiketler.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "isler/arka_plan.h"
#include "tema.h"
#include "veri/depo.h"

namespace pilta {

namespace {

// A PDF document read from bytes it owns, so the viewer needs nothing else to live.
QPdfDocument* belgeYukle(const QByteArray& veri, QObject* sahip) {
  auto* belge = new QPdfDocument(sahip);
  // The buffer is a child of the document because the document goes on reading pages from it after
  // load returns; it has to live as long as the document does.
  auto* tampon = new QBuffer(belge);
  tampon->setData(veri);
  tampon->open(QIODevice::ReadOnly);
  belge->load(tampon);
  return belge;
}

// The viewer lets go of its document before it dies: the document closing during the viewer's own
// teardown would otherwise notify a half-destroyed viewer.
// Ctrl with the wheel, Ctrl++ and Ctrl+- zoom in and out (small wall-chart cells become
// readable); Ctrl+0 goes back to the page's width.
class BelgeGosterici : public QPdfView {
 public:
  using QPdfView::QPdfView;
  ~BelgeGosterici() override { setDocument(nullptr); }

 protected:
  void wheelEvent(QWheelEvent* olay) override {
    if (!(olay->modifiers() & Qt::ControlModifier)) {
      QPdfView::wheelEvent(olay);
      return;
    }
    // Qt reports 120 for one notch of a common wheel, so a notch scales by 1.15, two by about 1.32
    // and one backwards by 1/1.15. Smaller steps from fine wheels scale in proportion.
    const int adim = olay->angleDelta().y();
    if (adim != 0) buyut(std::pow(1.15, adim / 120.0));
    olay->accept();
  }
  void keyPressEvent(QKeyEvent* olay) override {
    if (olay->modifiers() & Qt::ControlModifier) {
      switch (olay->key()) {
        case Qt::Key_Plus:
        // On many keyboards plus is the shifted equals key, so Ctrl with the unshifted key zooms
        // in as well.
        case Qt::Key_Equal:
          buyut(1.25);
          return;
        case Qt::Key_Minus:
          buyut(1 / 1.25);
          return;
        case Qt::Key_0:
          setZoomMode(ZoomMode::FitToWidth);
          return;
        default:
          break;
      }
    }
    QPdfView::keyPressEvent(olay);
  }

 private:
  void buyut(double oran) {
    // From the fitted width the factor the view uses is not zoomFactor(): start from the page's
    // shown width instead.
    double simdiki = zoomFactor();
    // A worked case: a page 842 points wide at 96 dpi is about 1123 pixels. In a 900 pixel
    // viewport with margins of 6 it is shown 888 wide, so zooming starts from 0.79 and the first
    // step does not jump.
    if (zoomMode() != ZoomMode::Custom && document() && document()->pageCount() > 0) {
      const double sayfa = document()->pagePointSize(0).width() * logicalDpiX() / 72.0;
      if (sayfa > 0) simdiki = (viewport()->width() - 2 * documentMargins().left()) / sayfa;
    }
    setZoomMode(ZoomMode::Custom);
    setZoomFactor(std::clamp(simdiki * oran, 0.25, 8.0));
  }
};

}  // namespace

QWidget* varsayilanPdfGosterici(const QByteArray& veri, QWidget* ebeveyn) {
  auto* gosterici = new BelgeGosterici(ebeveyn);
  gosterici->setObjectName(QStringLiteral("pdfGosterici"));
  gosterici->setPageMode(QPdfView::PageMode::MultiPage);
  gosterici->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  gosterici->setDocument(belgeYukle(veri, gosterici));
  return gosterici;
}

std::optional<QString> varsayilanYazdirici(QWidget* baglam, const QString& isAdi,
                                           const QByteArray& veri) {
  QPdfDocument belge;
  QBuffer tampon;
  tampon.setData(veri);
  tampon.open(QIODevice::ReadOnly);
  belge.load(&tampon);
  if (belge.status() != QPdfDocument::Status::Ready || belge.pageCount() == 0)
    return QStringLiteral("belge okunamadı");

  QPrinter yazici(QPrinter::HighResolution);
  yazici.setDocName(isAdi);
  yazici.setPageSize(QPageSize(QPageSize::A4));
  // Landscape documents (wall chart, personal calendars) print landscape unless the user changes
  // it.
  const QSizeF ilkSayfa = belge.pagePointSize(0);
  yazici.setPageOrientation(ilkSayfa.width() > ilkSayfa.height() ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
  yazici.setFromTo(1, belge.pageCount());
  QPrintDialog pencere(&yazici, baglam);
  pencere.setWindowTitle(QStringLiteral("Yazdır"));
  if (pencere.exec() != QDialog::Accepted) return std::nullopt;

  QPainter boyaci;
  if (!boyaci.begin(&yazici)) return QStringLiteral("yazıcı başlatılamadı");
  // The chosen range is cut to the pages that exist: asking for 3 to 9 in a document of 5 pages
  // prints 3 to 5. Without a chosen range the whole document is printed.
  int ilk = 1, son = belge.pageCount();
  if (yazici.printRange() == QPrinter::PageRange && yazici.fromPage() > 0) {
    ilk = std::max(1, yazici.fromPage());
    son = std::min(belge.pageCount(), yazici.toPage() > 0 ? yazici.toPage() : son);
  }
  for (int sayfa = ilk; sayfa <= son; ++sayfa) {
    // Starting the painter has already opened the first sheet, so a new one is asked for before
    // the later pages only; otherwise the print would begin with a blank sheet.
    if (sayfa > ilk) yazici.newPage();
    const QRect alan = boyaci.viewport();
    QSizeF boyut = belge.pagePointSize(sayfa - 1);
    // The page is fitted into the printable area with its proportions kept, then centred sideways
    // and set against the top edge.
    boyut.scale(alan.size(), Qt::KeepAspectRatio);
    const QRect hedef(QPoint(alan.x() + (alan.width() - int(boyut.width())) / 2, alan.y()),
                      boyut.toSize());
    // Rendered at no more than 300 dpi: sharp on paper without a picture of hundreds of megabytes.
    const double oran = std::min(1.0, 300.0 / std::max(1, yazici.resolution()));
    // On a 1200 dpi printer the factor is 0.25, so a target of 9600 by 13200 dots is rendered at
    // 2400 by 3300 and drawImage stretches it back to the full target.
    const QImage resim = belge.render(sayfa - 1, (boyut * oran).toSize());
    boyaci.drawImage(hedef, resim);
  }
  boyaci.end();
  return std::nullopt;
}

QString pdfDosyaAdi(const QString& ad) {
  QString sonuc = ad;
  // Each listed character is replaced by itself, so "08:00/16:00" becomes "08-00-16-00.pdf".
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
  auto* kaydetD =
      dugme(QStringLiteral("PDF olarak kaydet"), DugmeTuru::cizgili, ust, QStringLiteral("dosya"));
  kaydetD->setObjectName(QStringLiteral("onizleme-kaydet"));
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

  // The flag is shared because the worker may outlive the window: it holds a weak reference and
  // can ask whether the window still exists without touching the window itself.
  yasiyor_ = std::make_shared<std::atomic<bool>>(true);
  // The first frame shows the spinner; the worker starts on the next turn of the loop.
  QTimer::singleShot(0, this, &OnizlemeEkrani::baslat);
}

OnizlemeEkrani::~OnizlemeEkrani() { *yasiyor_ = false; }

void OnizlemeEkrani::baslat() {
  ++uretimSayisi_;
  QPointer<OnizlemeEkrani> ben(this);
  std::weak_ptr<std::atomic<bool>> yasiyor = yasiyor_;
  // The job carries its own copy of the producer, so it reads no member of the window from the
  // worker thread.
  auto is = [uretici = uretici_, ben, yasiyor]() {
    Uretim u;
    // Nothing to do any more when the window was closed before the worker got to it.
    if (auto y = yasiyor.lock(); !y || !*y) return;
    try {
      // An exception leaves u.veri unset, which is how belge later reports a failure. An empty
      // producer counts as success with zero bytes.
      u.veri = uretici ? uretici() : QByteArray();
    } catch (const std::exception& e) {
      u.hata = QString::fromStdString(hataYazisi(e));
    } catch (...) {
      u.hata = QStringLiteral("bilinmeyen hata");
    }
    // Back on the interface thread; a window closed meanwhile drops the result.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [ben, u = std::move(u)]() mutable {
          // The pointer is tested on the interface thread, where the window is also destroyed, so
          // it cannot disappear between the test and the call.
          if (ben) ben->tamamlandi(std::move(u));
        },
        Qt::QueuedConnection);
  };
  arkaPlanHavuzu().start(std::move(is));
}

void OnizlemeEkrani::tamamlandi(Uretim u) {
  if (hazir_) return;
  hazir_ = true;
  veri_ = std::move(u.veri);
  hata_ = std::move(u.hata);
  goster();
  emit hazirlandi();
  // The waiting request is cleared before it is acted on. hazir_ is already true here, so
  // istenenBelge answers at once instead of queuing the request again.
  const Bekleyen b = std::exchange(bekleyen_, Bekleyen::yok);
  if (b == Bekleyen::yazdir) yazdir();
  if (b == Bekleyen::kaydet) kaydet();
}

void OnizlemeEkrani::goster() {
  const QByteArray* veri = belge();
  QWidget* govde = govde_->parentWidget();
  // The busy label and bar leave the layout now and are deleted on a later turn of the event loop;
  // bekleme_ is cleared so that nothing uses the dying label.
  while (QLayoutItem* oge = govde_->takeAt(0)) {
    if (oge->widget()) oge->widget()->deleteLater();
    delete oge;
  }
  bekleme_ = nullptr;
  if (!veri) {
    auto* etiket =
        yaziEtiketi(QStringLiteral("Çıktı hazırlanamadı: ") + hata_, "hata", 15, 400, true, govde);
    etiket->setObjectName(QStringLiteral("onizleme-hata"));
    etiket->setAlignment(Qt::AlignCenter);
    govde_->addStretch(1);
    govde_->addWidget(etiket);
    govde_->addStretch(1);
    return;
  }
  if (QWidget* gosterici =
          ekranHizmetleri().pdfGosterici ? ekranHizmetleri().pdfGosterici(*veri, govde) : nullptr)
    govde_->addWidget(gosterici, 1);
}

const QByteArray* OnizlemeEkrani::istenenBelge(Bekleyen istek) {
  if (!hazir_) {
    // One request is remembered, the last one: pressing print and then save during the wait leads
    // to a save alone.
    bekleyen_ = istek;
    return nullptr;
  }
  const QByteArray* veri = belge();
  if (!veri) bilgiVer(this, QStringLiteral("Çıktı hazırlanamadı: ") + hata_);
  return veri;
}

void OnizlemeEkrani::yazdir() {
  const QByteArray* veri = istenenBelge(Bekleyen::yazdir);
  if (!veri) return;
  // The print dialog runs its own event loop, in which this window can be closed and deleted; the
  // message afterwards is shown only if it still exists.
  QPointer<OnizlemeEkrani> ben(this);
  const std::optional<QString> hata = ekranHizmetleri().yazdirici(this, ad_, *veri);
  if (hata && ben) bilgiVer(this, QStringLiteral("Yazıcı penceresi açılamadı: ") + *hata);
}

void OnizlemeEkrani::kaydet() {
  const QByteArray* veri = istenenBelge(Bekleyen::kaydet);
  if (!veri) return;
  QPointer<OnizlemeEkrani> ben(this);
  // The bytes are copied because veri points into this window, which may go away while the file
  // dialog is open.
  const QByteArray kopya = *veri;
  if (dosyayaKaydet(this, kopya, pdfDosyaAdi(ad_), QStringLiteral("PDF dosyası"),
                    QStringLiteral("pdf")) &&
      ben)
    bilgiVer(this, QStringLiteral("PDF olarak kaydedildi."));
}

}  // namespace pilta
