#pragma once
// The month grid of the schedule page: a card with the day header row and the body (names, day
// cells, summaries, the open-slot row), painted by hand so that only the visible rows cost
// anything, with its own scroll bars, hover tooltips, clicks and the drag that swaps two cells.
// The body also has a keyboard cell (arrows, Home/End, PageUp/PageDown, Enter or the menu key for
// the cell menu, Delete to leave the day free) and describes itself to assistive technology as a
// table: a row per person (and the open-slot row), a column per day.
#include <QFrame>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "denetim.h"
#include "ekranlar/cizelge/cizelge_sayfasi_hesap.h"
#include "sirali_harita.h"
#include "takas.h"

class QKeyEvent;
class QScrollBar;

namespace pilta {

class IzgaraBasligi;
class IzgaraErisimi;
class IzgaraGovdesi;
class SurukKatmani;

using TakasSorunlari = SiraliHarita<TakasHucresi, std::vector<std::string>>;

// Paints a shift chip the way VardiyaKutusu does, into any painter (the grid paints thousands).
void kutuCiz(QPainter& p, const QRectF& alan, VardiyaTuru tur, const QString& metin, bool ihlal,
             const std::optional<QColor>& cerceve, bool elle, double yaziBoyu = 12.5);

// The text a chip `genislik` wide shows and the size it is drawn at: smaller, down to 8.5, when it
// is too wide, then only its first letters (keeping a trailing "+"); never an ellipsis.
std::pair<QString, double> kutuYazisi(const QString& metin, double genislik,
                                      double yaziBoyu = 12.5);

// Where the drag's ghost goes for a pointer at `imlec` in an area of size `alan`.
QPoint golgeYerlesimi(QPoint imlec, QSize alan, QSize golge);

// Edge-scroll speed (dx, dy) for a pointer at `imlec` in a body of size `govde`.
QPoint kenarHizi(QPointF imlec, QSize govde);

class CizelgeIzgarasi : public QFrame {
  Q_OBJECT
 public:
  static constexpr int adGenisligi = 180;
  static constexpr int ozetGenisligi = 50;
  static constexpr int satirYuksekligi = 34;
  static constexpr int baslikYuksekligi = 46;

  struct Veri {
    std::shared_ptr<const AyHesabi> hesap;
    std::vector<int> satirlar;  // indices into hesap->kisiler, in the order shown
    int gunGenisligi = 38;
    bool noktaModu = false;
    std::optional<Uyari> secili;
    bool bosSatir = false;  // the open-slot row is shown
    Tarih bugun;
  };

  explicit CizelgeIzgarasi(QWidget* ebeveyn = nullptr);
  ~CizelgeIzgarasi() override;

  void ayarla(Veri veri);
  const Veri& veri() const { return veri_; }
  void mesgulAyarla(bool mesgul);

  // The header's left cell: holds the search box or the caption.
  QWidget* kose() const { return kose_; }
  QWidget* govde() const;
  QWidget* baslik() const;
  QScrollBar* dikey() const { return dikey_; }
  QScrollBar* yatay() const { return yatay_; }
  int satirSayisi() const;  // person rows plus the open-slot row
  // Width the card wants: names, days and summaries.
  int enGenis() const;
  // Height the card wants at its present width: every row, and the horizontal bar when needed.
  int enYuksek() const;
  QSize sizeHint() const override;

  // The cell of a person row and day column in the body's coordinates (empty when off the grid).
  QRect hucreAlani(int satir, int gun) const;
  QRect hucreAlani(const std::string& kisiId, const std::string& gun) const;
  // The cell under a global position: day text and person id of a shown person row.
  std::optional<TakasHucresi> kutuBul(QPoint global) const;

  // The keyboard's cell: a row (person rows, then the open-slot row) and a day column.
  int odakSatiri() const { return odakSatir_; }
  int odakGunu() const { return odakGun_; }
  // Moves the keyboard's cell (clamped to the grid) and scrolls it into view.
  void odakAyarla(int satir, int gun);
  // What a screen reader reads for a cell: the person, the date, the shifts and posts, the leave,
  // the holiday, the warnings on it; for the open-slot row the places left open that day.
  QString hucreMetni(int satir, int gun) const;
  // A day column's caption: "4 Ocak Pazar".
  QString gunMetni(int gun) const;
  // A row's caption: the person's name, or "Boş kalan yer".
  QString satirMetni(int satir) const;

  // Drag state, visible for tests.
  bool surukleniyor() const { return suruk_.has_value(); }
  std::optional<TakasHucresi> surukHedefi() const;
  QWidget* surukKatmani() const;
  bool kenarKaydiriyor() const { return kenarZamanlayici_.isActive(); }
  void surukTemizle();

  // What the page does with the user's actions.
  std::function<void(const std::string& kisi, const std::string& gun, QPoint global)> hucreTiklandi;
  std::function<void(const TakasHucresi& kaynak, const TakasHucresi& hedef,
                     const TakasSorunlari& sorunlar)>
      takasEt;
  std::function<void(const std::string& gun)> bosYerTiklandi;
  // Delete on a person's cell: leave the day free.
  std::function<void(const std::string& kisi, const std::string& gun)> bosBirakIstendi;

 protected:
  void resizeEvent(QResizeEvent* olay) override;
  void paintEvent(QPaintEvent* olay) override;
  // The wheel scrolls the rows, sideways with Shift; a touchpad scrolls both ways.
  void wheelEvent(QWheelEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  friend class IzgaraGovdesi;
  friend class IzgaraBasligi;
  friend class SurukKatmani;
  friend class IzgaraErisimi;

  struct Suruk {
    TakasHucresi kaynak;
    std::optional<TakasHucresi> hedef;
    QPoint imlec;  // global
    bool tasindi = false;
    TakasSorunlari sorunlar;
    QPointer<SurukKatmani> katman;
    QPoint hiz;
  };

  void yerlestir();
  bool yatayGerekir(int genislik) const;
  void boyutSiniriniYenile();
  int ofsetX() const;
  int ofsetY() const;
  int gunAlaniGenisligi() const;  // days and summaries
  int satirAl(int y) const;       // body y → row index (may be out of range)
  bool surukBaslayabilir(const TakasHucresi& h) const;
  void surukBasla(const TakasHucresi& kaynak, QPoint global);
  void surukGuncelle(QPoint global);
  void hedefiYenile();
  void surukBitir(QPoint global);
  void kenarAdimi();
  QRect gunAlaniPencerede() const;  // the day area in the drag layer's coordinates
  const Personel* kisiBul(const std::string& id) const;
  // The keyboard's keys on the body; false for keys it leaves to the window (Ctrl+Z, Tab…).
  bool tusIsle(QKeyEvent* olay);
  void odagiGorunurYap();
  void odakBildir();

  Veri veri_;
  bool mesgul_ = false;
  QWidget* kose_ = nullptr;
  IzgaraBasligi* baslik_ = nullptr;
  IzgaraGovdesi* govde_ = nullptr;
  QScrollBar* dikey_ = nullptr;
  QScrollBar* yatay_ = nullptr;
  std::optional<Suruk> suruk_;
  QTimer kenarZamanlayici_;
  QPointF tekerKalani_;
  int odakSatir_ = 0;
  int odakGun_ = 0;
};

}  // namespace pilta
