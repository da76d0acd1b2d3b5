#pragma once
// Labels: a line of text or a heading in the program's type styles, the small rounded tag and the
// warning box.
#include <QFrame>
#include <QLabel>
#include <QString>

namespace pilta {

// A line of text in a colour role, size (pixels) and weight. Word-wrapped when `sar` is set.
QLabel* yaziEtiketi(const QString& metin, const char* renkRolu = "yazi", double boyut = 14,
                    int kalinlik = 400, bool sar = false, QWidget* ebeveyn = nullptr);
// A heading line in the heading font (Heros bold) in `yazi` or the given colour role.
QLabel* baslikEtiketi(const QString& metin, double boyut, const char* renkRolu = "yazi",
                      QWidget* ebeveyn = nullptr);

// Names a card for a screen reader by the texts of the labels on it, joined by ", " ("Güvenlik
// şirketi, 25 kişi …"), unless it already has a name. Called when the card is shown, so that
// texts set after it was built are read too.
void etiketlerdenAdVer(QWidget* kart);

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

}  // namespace pilta
