#pragma once
// "Boş kalan yerler": the places of one day that nobody fills, with the people who could take
// each, written in with one click.
#include <set>
#include <string>
#include <vector>

#include "bilesenler/pencere.h"
#include "isletme.h"
#include "yerine.h"

class QWidget;

namespace pilta {

class IsletmeDurumu;

// "3 kişi izinli, 1 kişi gece çalışamaz": the first obstacle of each person, most frequent first.
std::string engelOzeti(const std::vector<std::vector<std::string>>& engeller);

// "önceki vardiyadan beri 16 saat · bu ay 120 saat": the rest and month hours of a candidate.
QString adayBilgisi(const Aday& aday);
// The text of a candidate's row in either window: the name (with "Önerilen" on the first, and
// the phone number when `telefonla`), adayBilgisi, and the soft problems.
QWidget* adaySatiri(const Aday& aday, bool onerilen, bool telefonla);
// What a screen reader says after a candidate's name: the phone, the rest and hours of the row,
// "Önerilen" and the warnings, in the order the row shows them.
QString adayAciklamasi(const Aday& aday, bool onerilen, bool telefonla);
// A wrapped list of the unsuitable people: the name, two spaces and the obstacles.
QWidget* uygunOlmayanlar(const std::vector<Aday>& adaylar);

// The window; it rebuilds its gaps and candidates after every "Yaz".
class BosYerPenceresi : public Pencere {
  Q_OBJECT
 public:
  BosYerPenceresi(QWidget* baglam, IsletmeDurumu& durum, const std::string& gun);
  int yazilan() const { return yazilan_; }
  // Writes the person into the gap by hand (one editing step) and shows the gaps as they now are.
  void yaz(const std::string& nokta, const std::string& vardiya, const std::string& kisi);

 private:
  void kur();
  IsletmeDurumu& durum_;
  std::string gun_;
  int yazilan_ = 0;
  std::set<std::string> acikEngeller_;  // post id + "|" + shift id whose unsuitable list is open
  QWidget* govde_ = nullptr;
};

// Shows the window for the day (a day text); every "Yaz" is its own editing step.
void bosYerPenceresi(QWidget* baglam, IsletmeDurumu& durum, const std::string& gun);

}  // namespace pilta
