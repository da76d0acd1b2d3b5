/*
 * Carries out the user's edits on an Isletme: each function finds the month schedules concerned,
 * changes or reads their task lists, and leaves deciding what fits and refilling places to the
 * functions of uydur.h. Writing a day by hand goes through one helper that clears the day first,
 * so a person never ends up with both the old and the new entry. Removals are split at tomorrow,
 * because days up to today may lose tasks but are not filled again. Days and months are compared
 * as texts, which relies on their year-first, zero-padded form. For a change of people's data,
 * kisiDegisikligiBasi supplies the first day that the checking and fitting functions then take as
 * `bas`.
 */
#include "duzenleme.h"

#include <algorithm>

namespace pilta {

namespace {

// The person's day emptied in its month's schedule (created when missing); null when the day
// does not parse.
Cizelge* gunuBosalt(Isletme& isletme, const std::string& kisi, const std::string& gun) {
  // Parsing comes before any access to the schedules, so a day that does not parse leaves no empty
  // month behind.
  const auto t = tarihCoz(gun);
  if (!t) return nullptr;
  const std::string ay = ayAnahtari(*t);
  Cizelge& c = isletme.cizelgeler[ay];
  c.ay = ay;
  // The day is matched as text, so `gun` must be spelled exactly as the stored tasks spell it.
  std::erase_if(c.atamalar, [&](const Atama& a) { return a.p == kisi && a.g == gun; });
  return &c;
}

}  // namespace

bool yereYaz(Isletme& isletme, const std::string& kisi, const std::string& gun,
             const std::string& nokta, const std::string& vardiya) {
  Cizelge* c = gunuBosalt(isletme, kisi, gun);
  if (!c) return false;
  // The closing true marks the task as made by hand; programGorevleriVar skips such tasks, so they
  // do not make a month count as planned by the program.
  c->atamalar.push_back(Atama{gun, nokta, vardiya, kisi, true});
  return true;
}

bool gunuBosBirak(Isletme& isletme, const std::string& kisi, const std::string& gun) {
  Cizelge* c = gunuBosalt(isletme, kisi, gun);
  if (!c) return false;
  // An entry without post and shift is the day-off marker. It stays in the list, and code that
  // counts tasks has to skip it by its empty shift.
  c->atamalar.push_back(Atama{gun, {}, {}, kisi, true});
  return true;
}

bool gunuBirak(Isletme& isletme, const std::string& kisi, const std::string& gun) {
  // True means only that the day parsed; it is also the answer when the person had nothing on that
  // day.
  return gunuBosalt(isletme, kisi, gun) != nullptr;
}

bool programGorevleriVar(const Isletme& isletme, const std::string& ay) {
  const Cizelge* c = isletme.cizelgeler.bul(ay);
  return c && std::any_of(c->atamalar.begin(), c->atamalar.end(),
                          [](const Atama& a) { return !a.v.empty() && !a.e; });
}

// The checks run from general to particular: no staff, no need, then the state of the month. An
// early return leaves the later fields at their defaults, so `engel` has to be read first.
DagitimPlani dagitimPlani(const Isletme& isletme, const std::string& ay, const Tarih& bugun) {
  DagitimPlani p;
  if (isletme.calisanPersonel(tarihYaz(bugun)).empty()) {
    p.engel = DagitimEngeli::personelYok;
    return p;
  }
  const bool ihtiyacVar =
      std::any_of(isletme.noktalar.begin(), isletme.noktalar.end(), [&](const Nokta& n) {
        // A post counts as a need only when it has days and at least one existing shift applies to
        // it.
        return !n.gunler.empty() &&
               std::any_of(isletme.vardiyalar.begin(), isletme.vardiyalar.end(),
                           [&](const Vardiya& v) { return n.vardiyaVar(v.id); });
      });
  if (!ihtiyacVar) {
    p.engel = DagitimEngeli::ihtiyacYok;
    return p;
  }
  const std::string buAy = ayAnahtari(bugun);
  p.dagitilmis = ayDagitildi(isletme, ay);
  p.yeniden = programGorevleriVar(isletme, ay);
  // Month keys such as "2026-06" sort as texts in calendar order.
  p.gecmisAy = ay < buAy;
  if (p.yeniden) {
    if (ay == buAy) {
      const auto gunler = ayGunleri(buAy);
      // The list of days is 0-based, so the day of the month used as an index points at tomorrow.
      // In a 30-day month, day 12 picks index 12, the 13th; on day 30 the index would be past the
      // end, hence the block.
      if (bugun.gun >= static_cast<int>(gunler.size())) {
        p.engel = DagitimEngeli::gunKalmadi;
        return p;
      }
      p.baslangic = tarihYaz(gunler[static_cast<std::size_t>(bugun.gun)]);
    }
  } else if (ay == buAy && bugun.gun > 1) {
    // On the 1st, today and the start of the month are the same day, so there is nothing to ask.
    p.bugunden = tarihYaz(bugun);
  }
  return p;
}

void dagitimiYaz(Isletme& isletme, const std::string& ay, const DagitimSonucu& sonuc,
                 ZamanDamgasi zaman) {
  Cizelge c = sonuc.cizelge;
  c.ay = ay;
  c.dagitim = zaman;
  // A refill keeps the first day the program planned; "Ayı dağıt" sets it on the result.
  if (!c.planBasi)
    if (const Cizelge* onceki = isletme.cizelgeler.bul(ay)) c.planBasi = onceki->planBasi;
  // This replaces the whole month, so the planBasi of the earlier schedule has to be read before
  // it.
  isletme.cizelgeler.ata(ay, std::move(c));
  isletme.desenSirasi = sonuc.desenSirasi;
}

// Going through the day number carries over month and year ends: 30 June gives 1 July.
std::string doldurmaBasi(const Tarih& bugun) { return tarihYaz(gunTarihi(gunNo(bugun) + 1)); }

UydurmaSonucu gorevleriKaldirIleriyiDoldur(Isletme& isletme, const std::vector<Atama>& gorevler,
                                           bool doldur, const Tarih& bugun) {
  const std::string sinir = doldurmaBasi(bugun);
  std::vector<Atama> once, sonra;
  // A task dated today falls in the first part. With today 2026-06-10 the limit is 2026-06-11, so
  // the 10th is only emptied and the 11th may be refilled.
  for (const Atama& a : gorevler) (a.g < sinir ? once : sonra).push_back(a);
  UydurmaSonucu s;
  // Refilling is off for this part whatever `doldur` says, so only its count of removed tasks is
  // taken over.
  if (!once.empty()) s.kaldirilan += gorevleriKaldirVeDoldur(isletme, once, false).kaldirilan;
  if (!sonra.empty()) {
    const UydurmaSonucu r = gorevleriKaldirVeDoldur(isletme, sonra, doldur);
    s.eklenen = r.eklenen;
    s.kaldirilan += r.kaldirilan;
  }
  return s;
}

GorevSayilari gorevSayilari(const Isletme& isletme, const std::function<bool(const Atama&)>& secim,
                            const Tarih& bugun) {
  const std::string bugunYazisi = tarihYaz(bugun);
  GorevSayilari s;
  for (const auto& [ay, c] : isletme.cizelgeler)
    for (const Atama& a : c.atamalar) {
      // Day-off markers have no shift and are not counted; an empty `secim` lets every task with a
      // shift through.
      if (a.v.empty() || (secim && !secim(a))) continue;
      (a.g < bugunYazisi ? s.gecmis : s.gelecek)++;
    }
  return s;
}

// Both ends of the leave are included, so a one-day leave has equal start and end. Tasks whose
// shift no longer exists in the business are left out.
std::vector<Atama> izinGunlerindekiGorevler(const Isletme& isletme, const Izin& izin) {
  std::vector<Atama> gorevler;
  for (const auto& [ay, c] : isletme.cizelgeler)
    for (const Atama& a : c.atamalar)
      if (a.p == izin.personel && !a.v.empty() && isletme.vardiya(a.v) && a.g >= izin.baslangic &&
          a.g <= izin.bitis)
        gorevler.push_back(a);
  return gorevler;
}

std::optional<UydurmaSonucu> izniYaz(Isletme& isletme, const Izin& izin,
                                     const std::optional<std::string>& eskiId, bool uydur,
                                     const Tarih& bugun) {
  // The old leave goes out and the new one in before the check below, so that the tasks are judged
  // against the leave as edited. An `eskiId` that matches nothing simply adds the leave.
  if (eskiId) std::erase_if(isletme.izinler, [&](const Izin& i) { return i.id == *eskiId; });
  isletme.izinler.push_back(izin);
  if (!uydur) return std::nullopt;
  // Only the days of the new leave are checked; days that only the replaced leave covered are not
  // looked at.
  const auto uymayan = uymayanGorevler(isletme, izin.baslangic, izin.personel, izin.bitis);
  return gorevleriKaldirIleriyiDoldur(isletme, uymayan, true, bugun);
}

std::string kisiDegisikligiBasi(const Tarih& bugun, const std::optional<std::string>& bas,
                                bool gecmisDahil) {
  std::string ilk = doldurmaBasi(bugun);
  // With today 10 June, a `bas` of 20 June is taken, while 1 June gives 11 June unless
  // `gecmisDahil` is set. Without `bas` the answer is tomorrow in either case.
  if (bas && (gecmisDahil || *bas > ilk)) ilk = *bas;
  return ilk;
}

std::vector<Atama> kisilerinUymayanGorevleri(const Isletme& isletme,
                                             const std::set<std::string>& kisiler,
                                             const std::string& bas) {
  std::vector<Atama> uymayan;
  for (const std::string& id : kisiler)
    for (Atama& a : uymayanGorevler(isletme, bas, id)) uymayan.push_back(std::move(a));
  return uymayan;
}

UydurmaSonucu kisilerinGorevleriniUydur(Isletme& isletme, const std::set<std::string>& kisiler,
                                        const std::string& bas, bool gecmisDahil,
                                        const Tarih& bugun) {
  // The tasks of all the people are collected before any is removed, so a refill for one person
  // does not affect which tasks of the next are found.
  const auto uymayan = kisilerinUymayanGorevleri(isletme, kisiler, bas);
  // Without `gecmisDahil` every removed place is refilled with no split at tomorrow, so `bas` must
  // already be tomorrow or later, as kisiDegisikligiBasi gives it.
  return gecmisDahil ? gorevleriKaldirIleriyiDoldur(isletme, uymayan, true, bugun)
                     : gorevleriKaldirVeDoldur(isletme, uymayan, true);
}

}  // namespace pilta
