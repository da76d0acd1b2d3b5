#pragma once
// Building blocks every page and window shares: the modal window frame, the confirmation
// question, the change and information notices, page headers, empty states, tags, warning boxes,
// the staffing-estimate box and the preview of a pasted staff list. They hold no business data of
// their own: each is given what it shows and a callback for what the user does.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "kapasite.h"
#include "liste.h"
#include "tema.h"

class QLineEdit;
class QMenu;
class QPoint;
class QPlainTextEdit;
class QVBoxLayout;
class QHBoxLayout;
class QScrollArea;
class QToolButton;
class QMouseEvent;

namespace pilta {

class IsletmeDurumu;

// A line of text in a colour role, size (pixels) and weight. Word-wrapped when `sar` is set.
QLabel* yaziEtiketi(const QString& metin, const char* renkRolu = "yazi", double boyut = 14,
                    int kalinlik = 400, bool sar = false, QWidget* ebeveyn = nullptr);
// A heading line in the heading font (Heros bold) in `yazi` or the given colour role.
QLabel* baslikEtiketi(const QString& metin, double boyut, const char* renkRolu = "yazi",
                      QWidget* ebeveyn = nullptr);
// A button of one of the looks; `simgeAdi` adds a line icon in the look's text colour.
QPushButton* dugme(const QString& etiket, DugmeTuru tur, QWidget* ebeveyn = nullptr,
                   const QString& simgeAdi = {});

// A layout that places its items left to right and wraps them onto new lines.
class AkisDuzeni : public QLayout {
 public:
  explicit AkisDuzeni(QWidget* ebeveyn = nullptr, int yatayAra = 12, int dikeyAra = 12);
  ~AkisDuzeni() override;
  void addItem(QLayoutItem* oge) override;
  int count() const override;
  QLayoutItem* itemAt(int i) const override;
  QLayoutItem* takeAt(int i) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int genislik) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override { return minimumSize(); }
  void setGeometry(const QRect& alan) override;

 private:
  int yerlestir(const QRect& alan, bool uygula) const;
  QList<QLayoutItem*> ogeler_;
  int yatayAra_;
  int dikeyAra_;
};

// The modal window frame: a card over a dimmed picture of the window, the title in the heading
// style (20), the content scrollable at exactly the given width, the buttons at the bottom
// right. Escape or a click outside the card closes it as cancelled.
class Pencere : public QDialog {
  Q_OBJECT
 public:
  Pencere(QWidget* baglam, const QString& baslik, int genislik);
  // The content goes here (a plain widget with a vertical layout).
  QWidget* icerik() const { return icerik_; }
  QVBoxLayout* icerikDuzeni() const { return icerikDuzeni_; }
  // Adds an action button at the bottom right, in the order of the calls. Without a callback the
  // button closes the window: dolu/tehlike/vurgu buttons accept, the others reject.
  QPushButton* dugmeEkle(const QString& etiket, DugmeTuru tur,
                         std::function<void()> tiklaninca = {});
  QWidget* kart() const { return kart_; }
  // The row of the action buttons; index 0 is the stretch that pushes them to the right, so a
  // widget inserted at 0 stands at the left end.
  QHBoxLayout* dugmeSatiri() const { return dugmeler_; }

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void mousePressEvent(QMouseEvent* olay) override;
  void showEvent(QShowEvent* olay) override;
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void yerlestir();
  QWidget* kart_ = nullptr;
  QWidget* icerik_ = nullptr;
  QVBoxLayout* icerikDuzeni_ = nullptr;
  QHBoxLayout* dugmeler_ = nullptr;
  QScrollArea* kaydirma_ = nullptr;
  int genislik_;
  bool ortude_ = false;  // covers its window (dimmed background) rather than standing alone
  QPixmap arka_;         // the covered window, painted dimmed under the card
};

// The confirmation question of every deletion and irreversible step: a window of width 480 with
// the message and "Vazgeç" / the confirming button in the destructive style. True only for the
// confirming button. Replaceable so that tests answer it.
bool varsayilanOnayIste(QWidget* baglam, const QString& baslik, const QString& onayEtiketi,
                        const QString& mesaj);
inline std::function<bool(QWidget*, const QString&, const QString&, const QString&)> onayIste =
    varsayilanOnayIste;

// The transient notice at the bottom of a window: a message, optionally one action, closing by
// itself. Only one is shown per window; a new one replaces it.
class Bildirim : public QFrame {
  Q_OBJECT
 public:
  Bildirim(QWidget* pencere, const QString& mesaj, const QString& eylem,
           std::function<void()> eylemde, int sureMs);
  QString mesaj() const;
  void kapat();

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void yerlestir();
  QLabel* metin_ = nullptr;
  QTimer zamanlayici_;
};

// The notice now showing over the window of `baglam`, or null.
Bildirim* gorunenBildirim(QWidget* baglam);
// Information notice without an action, for 4 seconds.
void bilgiVer(QWidget* baglam, const QString& mesaj, int sureMs = 4000);
// The change notice after a user change: the message with "Geri al" for 6 seconds. "Geri al"
// undoes only the change it announced; when another change came in between it explains that the
// status line's undo button must be used, and changes nothing.
void degisiklikBildir(QWidget* baglam, IsletmeDurumu& durum, const QString& mesaj);

// The context menu of every text field: cut, copy, paste, select all first, then the rest in
// their groups (undo and redo, delete, ...) with separators between the groups. The caller owns
// the menu; `metinMenusuKur` shows it on the field's context-menu request.
QMenu* metinMenusu(QLineEdit* alan);
QMenu* metinMenusu(QPlainTextEdit* alan, const QPoint& yer);
void metinMenusuKur(QLineEdit* alan);
void metinMenusuKur(QPlainTextEdit* alan);

// Page header: the title (heading 28) over the subtitle; the actions stand right of the title
// block when there are at least 720 pixels, else wrap below it.
class SayfaBasligi : public QWidget {
  Q_OBJECT
 public:
  SayfaBasligi(const QString& baslik, const QString& altBaslik, std::vector<QWidget*> eylemler = {},
               QWidget* ebeveyn = nullptr);

 protected:
  void resizeEvent(QResizeEvent* olay) override;

 private:
  QBoxLayout* duzen_ = nullptr;
  QWidget* eylemler_ = nullptr;
};

// Empty state: a disc with the icon, the title and the text centred, the buttons below.
class BosDurum : public QWidget {
  Q_OBJECT
 public:
  BosDurum(const QString& simgeAdi, const QString& baslik, const QString& metin,
           std::vector<QPushButton*> dugmeler = {}, QWidget* ebeveyn = nullptr);
};

// A small rounded tag; warning tags stand out in the warning colours.
class Etiket : public QFrame {
  Q_OBJECT
 public:
  Etiket(const QString& metin, const QString& simgeAdi = {}, bool uyari = false,
         QWidget* ebeveyn = nullptr);
  QString metin() const;

 private:
  QLabel* metin_ = nullptr;
};

// A rounded box in the warning colours with an icon and a text.
class UyariKutusu : public QFrame {
  Q_OBJECT
 public:
  UyariKutusu(const QString& metin, const QString& simgeAdi = QStringLiteral("uyari"),
              QWidget* ebeveyn = nullptr);
  QString metin() const;

 private:
  QLabel* metin_ = nullptr;
};

// The texts of the staffing estimate box, apart so that they can be checked on their own.
struct KisiTahminiYazisi {
  bool bos = false;  // nobody is needed yet: only the hint is shown
  bool iyi = false;  // enough people and no extra warnings
  QString baslik;
  QString govde;
};
KisiTahminiYazisi kisiTahminiYazisi(const KisiTahmini& tahmin,
                                    const std::vector<std::string>& uyarilar);
// 7.95 → "8", 7.5 → "7,5", 8.04 → "8": one decimal with a comma, a trailing ",0" dropped.
QString ondalikYaz(double deger);

// Staffing estimate box: enough or how many more people, why, and the capacity warnings.
class KisiTahminiKutusu : public QFrame {
  Q_OBJECT
 public:
  KisiTahminiKutusu(const KisiTahmini& tahmin, const std::vector<std::string>& uyarilar,
                    QWidget* ebeveyn = nullptr);
};

// Preview under a pasted staff list: how many people will be added, the first 12 as tags, how
// many are already on the staff and the notes of the reading.
class ListeOnizlemesi : public QWidget {
  Q_OBJECT
 public:
  ListeOnizlemesi(const ListeCozumu& cozum, const QString& hicYokMetni, QWidget* ebeveyn = nullptr);
};

// A horizontal divider line in `cizgi`.
QFrame* ayirici(QWidget* ebeveyn = nullptr, bool dikey = false);

// A flat icon button of a list row (edit, delete, more) in `ikinciYazi`, with its tooltip also
// as the name read to screen readers.
QToolButton* simgeDugmesi(const QString& simgeAdi, const QString& ipucu,
                          QWidget* ebeveyn = nullptr);

// A list row that does something when clicked anywhere on it with the left button.
class TiklanirSatir : public QWidget {
 public:
  explicit TiklanirSatir(std::function<void()> tik, QWidget* ebeveyn = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* olay) override;
  void mouseReleaseEvent(QMouseEvent* olay) override;

 private:
  std::function<void()> tik_;
};

// The frame of a content page: a vertical scroll area filling the page, the page margins, and
// inside it, top to bottom, the header area, the content column (at most 980 pixels wide) and a
// foot area for notes under the column.
struct SayfaIskeleti {
  QVBoxLayout* ust = nullptr;
  QVBoxLayout* sutun = nullptr;
  QVBoxLayout* alt = nullptr;
};
SayfaIskeleti sayfaIskeletiKur(QWidget* sayfa, int sutunAraligi = 16);
// Removes and deletes (later, so that a button may empty the layout its own click came from)
// every item of a layout.
void duzeniBosalt(QLayout* duzen);

// A framed list of a window that scrolls up and down once it is `enYuksek` pixels tall: `alan`
// goes into the window's layout, the rows into `satirlar` (the layout of `liste`).
struct CerceveliListe {
  QScrollArea* alan;
  QWidget* liste;
  QVBoxLayout* satirlar;
};
CerceveliListe cerceveliListe(int enYuksek, const QMargins& kenar, int aralik,
                              QWidget* ebeveyn = nullptr);

}  // namespace pilta
