#pragma once
// The fit question asked when a change elsewhere (a leave, a person leaving, a person's limits)
// makes assignments break the rules, the removal and refilling it leads to, and the texts that
// word its result and the deletion question of a post or shift.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cizelge.h"
#include "duzenleme.h"
#include "isletme.h"
#include "uydur.h"
#include "zaman.h"

class QWidget;

namespace pilta {

class IsletmeDurumu;

// Today for the screens of the open business: the editing state's clock when one is set (tests
// fix it), else the system clock.
Tarih durumBugunu(const IsletmeDurumu& durum);

// Asks whether the assignments that would no longer fit (`gorevler`, judged against `sonrasi`, the
// business as it would be after the change) are to be removed and refilled. `konu` begins the
// message (a person's name or the caller's phrase). True: "Yerine başkasını yaz"; false:
// "Görevler kalsın"; absent: "Vazgeç" — the caller then abandons its change.
std::optional<bool> varsayilanUydurmaSor(QWidget* baglam, const std::vector<Atama>& gorevler,
                                         const Isletme& sonrasi, const QString& konu,
                                         const Tarih& bugun);
// Replaceable so that tests of the calling pages answer the question without a window.

// The question's message and its smaller note, apart so that they can be checked on their own.
struct UydurmaMetni {
  QString mesaj;
  QString not_;
};
UydurmaMetni uydurmaMetni(const std::vector<Atama>& gorevler, const Isletme& sonrasi,
                          const QString& konu, const Tarih& bugun);

// "3 görev kaldırıldı, 2 yere başkası yazıldı; 1 yer boş kaldı (Çizelge'de kırmızıyla görünür)."
QString uydurmaSonucu(const UydurmaSonucu& sonuc);
// What follows a change's message: a space and the fit result when the fix ran, else, when
// `uymayan` assignments were left in place, " Çizelgedeki N görevi kırmızıyla işaretli.".
QString uydurmaEki(const std::optional<UydurmaSonucu>& sonuc, std::size_t uymayan);

// The message of a deletion question of a post or shift: `konu` (e.g. the post's name) and `metin`
// when nothing is assigned, else how many assignments go with it and `aciklama`.
QString silmeMetni(const QString& metin, const QString& konu, const GorevSayilari& sayilar,
                   const QString& aciklama);

}  // namespace pilta
