#pragma once
// The warning panel right of the grid: every finding of the audit as a card, the fix button and
// the notes. Cards are reused across rebuilds and made only as far as the user scrolls, so that a
// month with hundreds of findings rebuilds quickly after each change.
#include <QScrollArea>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "denetim.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace pilta {

class UyariKarti;

class UyariPaneli : public QScrollArea {
  Q_OBJECT
 public:
  static constexpr int genislik = 340;

  explicit UyariPaneli(QWidget* ebeveyn = nullptr);

  struct Veri {
    std::vector<Uyari> uyarilar;
    bool dagitildi = false;
    bool duzeltilebilir = false;
    bool mesgul = false;
    std::optional<std::string> secili;  // key of the selected warning
    std::string ay;
    int bosYer = 0;                     // open places of the month
    std::optional<int> altSinir;        // open places no schedule can avoid, when known
    bool altSinirHesaplaniyor = false;  // it is being computed for the present state
    int istekSayisi = 0;                // staff requests of the month
    int istekKarsilanan = 0;
  };
  void ayarla(const Veri& veri);

  // Cards currently built (at most the findings), for tests.
  std::vector<UyariKarti*> kartlar() const;
  QPushButton* duzeltDugmesi() const { return duzelt_; }

  std::function<void()> kapatildi;
  std::function<void(const std::optional<std::string>& anahtar)> secildi;
  std::function<void()> duzeltIstendi;
  std::function<void(const std::string& gun)> kimiYazabilirim;

 private:
  void kartlariKur();

  Veri veri_;
  int gosterilecek_ = 60;
  QWidget* durumKutusu_ = nullptr;
  QLabel* durumBasligi_ = nullptr;
  QLabel* durumMetni_ = nullptr;
  QLabel* aciklama_ = nullptr;
  QLabel* sinirNotu_ = nullptr;
  QLabel* istekSatiri_ = nullptr;
  QPushButton* duzelt_ = nullptr;
  QWidget* kartAlani_ = nullptr;
  QVBoxLayout* kartDuzeni_ = nullptr;
  std::vector<UyariKarti*> havuz_;
  QLabel* dahaFazla_ = nullptr;
  QWidget* bayramNotu_ = nullptr;
  QLabel* bayramMetni_ = nullptr;
};

// One finding: its colours by severity (quiet for an information line), the title, the explanation
// and, for a place left short, "Kimi yazabilirim?".
class UyariKarti : public QFrame {
  Q_OBJECT
 public:
  explicit UyariKarti(QWidget* ebeveyn = nullptr);
  void ayarla(const Uyari& uyari, bool secili);
  const std::string& anahtar() const { return anahtar_; }
  bool secili() const { return secili_; }
  QString baslik() const;

  std::function<void()> tiklandi;
  std::function<void()> kimiTiklandi;

 protected:
  void paintEvent(QPaintEvent* olay) override;
  void mouseReleaseEvent(QMouseEvent* olay) override;

 private:
  std::string anahtar_;
  bool ciddi_ = false;
  bool bilgi_ = false;
  bool secili_ = false;
  bool ilk_ = true;
  QLabel* simge_ = nullptr;
  QLabel* baslik_ = nullptr;
  QLabel* aciklama_ = nullptr;
  QPushButton* kimi_ = nullptr;
};

}  // namespace pilta
