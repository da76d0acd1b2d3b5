// The rules for passes over a finished month (AyKurallari): obstacles of a place.
#include <array>

#include "dagitim_ic.h"
#include "hata.h"

namespace pilta {

using namespace dagitim_ic;

// Turns the preparation into flat tables that engel can read quickly. Window day r stands for
// month day r − 7, so r = 7 is the first of the month, and rows are laid out person by person, R
// entries each.
AyKurallari::AyKurallari(const Isletme& isletme, std::string_view ay,
                         const DagitimSecenekleri& sec) {
  if (!ayAnahtariGecerli(ay)) throw Hata("Ay anahtarı geçersiz: \"" + std::string(ay) + "\"");
  v_ = std::make_unique<AyKurallariVerisi>(
      AyKurallariVerisi{hazirla(isletme, ay, sec), {}, {}, {}, {}});
  const Hazirlik& h = v_->h;
  const std::size_t P = static_cast<std::size_t>(h.P), R = static_cast<std::size_t>(h.R),
                    N = static_cast<std::size_t>(h.N), S = static_cast<std::size_t>(h.S);
  // Kept work in a window from a week before the month to a week after it, minutes from its start.
  sabitBas_.assign(P * R, -1);
  // −1 marks a day without kept work, and tests for work look at the sign of the start, so minutes
  // alone do not make a day busy.
  sabitBit_.assign(P * R, -1);
  sabitDak_.assign(P * R, 0);
  // Merges several shifts of one day into one span: earliest start, latest end, summed minutes. On
  // window day 7, shifts of 480–960 and 1080–1320 become 10560–11400. Unknown people or shifts and
  // days outside the window are ignored.
  auto ekle = [&](int k, int r, int v) {
    if (k < 0 || v < 0 || r < 0 || r >= h.R) return;
    const std::size_t i = static_cast<std::size_t>(k) * R + static_cast<std::size_t>(r);
    const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
    const int bas = r * kGunDakika + vb.bas;
    sabitBas_[i] = sabitBas_[i] < 0 ? bas : std::min(sabitBas_[i], bas);
    sabitBit_[i] = std::max(sabitBit_[i], bas + vb.sure);
    sabitDak_[i] += vb.calisma;
  };
  // Each entry holds person, absolute day number and shift; subtracting h.taban turns the day
  // number into a window day.
  for (const auto& o : h.oncekiIsler) ekle(o[0], o[1] - h.taban, o[2]);
  // Unlike sabitDak_, these totals cover kept work on the month's own days only, not the weeks
  // around it.
  v_->sabitDakika.assign(P, 0);
  v_->sabitGece.assign(P, 0);
  v_->sabitHaftaSonu.assign(P, 0);
  v_->sabitTatil.assign(P, 0);
  for (int g = 0; g < h.D; ++g) {
    const GunKaydi& gk = h.gunler[static_cast<std::size_t>(g)];
    for (const auto& s : h.gunKorunanlari[static_cast<std::size_t>(g)]) {
      ekle(s.kisi, g + 7, s.vardiya);
      // The person and shift are used as indexes unchecked from here on, so the kept work must
      // hold valid ones, even though ekle itself would skip negatives.
      const std::size_t k = static_cast<std::size_t>(s.kisi);
      v_->sabitDakika[k] += h.vardiya[static_cast<std::size_t>(s.vardiya)].calisma;
      v_->sabitGece[k] += h.vardiya[static_cast<std::size_t>(s.vardiya)].gece;
      v_->sabitHaftaSonu[k] += gk.haftaSonu;
      v_->sabitTatil[k] += gk.tatil;
    }
  }
  // The next month's first week: only its starts and minutes matter.
  for (std::size_t k = 0; k < P; ++k)
    for (int r = h.D + 7; r < h.R; ++r) {
      const std::size_t i = k * R + static_cast<std::size_t>(r);
      if (!h.ileriVar(k, r)) continue;
      // The start arrives on the absolute minute scale. The window's own start is subtracted in 64
      // bits, and the result is narrowed only once it is relative.
      sabitBas_[i] = static_cast<int>(h.ileriBaslangic(k, r) - i64{h.taban} * kGunDakika);
      // No end is stored for these days, so it is set equal to the start; the forward rest test in
      // engel reads the start alone.
      sabitBit_[i] = sabitBas_[i];
      sabitDak_[i] = h.ileriDakika(k, r);
    }
  gereken_.assign(static_cast<std::size_t>(h.D), std::vector<int>(N * S, 0));
  for (std::size_t g = 0; g < static_cast<std::size_t>(h.D); ++g) {
    // Days that may not be filled keep their zeros, so gereken reports no need there. Slots are
    // indexed n * S + v: with three shifts, post 2 and shift 1 sit at 7.
    if (!h.doldur[g]) continue;
    for (const Yer& y : h.yerler[g])
      gereken_[g][static_cast<std::size_t>(y.nokta) * S + static_cast<std::size_t>(y.vardiya)] =
          y.kalan;
  }
  for (const auto& g : h.gunler) gunYazilari_.push_back(g.yazi);
}

// Defined here, where AyKurallariVerisi is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
AyKurallari::~AyKurallari() = default;

int AyKurallari::gunSayisi() const { return v_->h.D; }
int AyKurallari::kisiSayisi() const { return v_->h.P; }
int AyKurallari::noktaSayisi() const { return v_->h.N; }
int AyKurallari::vardiyaSayisi() const { return v_->h.S; }
const std::string& AyKurallari::gunYazisi(int g) const {
  return gunYazilari_[static_cast<std::size_t>(g)];
}
const Personel& AyKurallari::kisi(int k) const {
  return *v_->h.kisiler[static_cast<std::size_t>(k)];
}
int AyKurallari::kisiSirasi(const std::string& id) const { return bul(v_->h.kisiSira, id); }
int AyKurallari::noktaSirasi(const std::string& id) const { return bul(v_->h.noktaSira, id); }
int AyKurallari::vardiyaSirasi(const std::string& id) const { return bul(v_->h.vardiyaSira, id); }
int AyKurallari::haftaGunu(int g) const {
  return v_->h.gunler[static_cast<std::size_t>(g)].haftaGunu;
}
int AyKurallari::vardiyaDakikasi(int v) const {
  return v_->h.vardiya[static_cast<std::size_t>(v)].calisma;
}
bool AyKurallari::geceVardiyasi(int v) const {
  return v_->h.vardiya[static_cast<std::size_t>(v)].gece;
}
int AyKurallari::haftalikSaat(int k) const {
  return v_->h.haftalikSaat[static_cast<std::size_t>(k)];
}
int AyKurallari::haftalikGun(int k) const { return v_->h.haftalikGun[static_cast<std::size_t>(k)]; }
bool AyKurallari::doldurulur(int g) const { return v_->h.doldur[static_cast<std::size_t>(g)]; }
// The +7 moves a month day into the window. Neither this nor gereken checks its range, unlike
// engel, so callers must pass valid indexes.
bool AyKurallari::sabitVar(int k, int g) const {
  return sabitBas_[static_cast<std::size_t>(k) * static_cast<std::size_t>(v_->h.R) +
                   static_cast<std::size_t>(g + 7)] >= 0;
}
int AyKurallari::gereken(int g, int n, int v) const {
  return gereken_[static_cast<std::size_t>(g)]
                 [static_cast<std::size_t>(n) * static_cast<std::size_t>(v_->h.S) +
                  static_cast<std::size_t>(v)];
}
bool AyKurallari::noktadaCalisir(int k, int n) const { return v_->h.izin(k, n); }
bool AyKurallari::musait(int k, int g) const { return v_->h.musait(k, g); }

// Returns at the first obstacle found. It only reads `yeni`, so a caller can try a change in its
// own array and ask again; an index out of range counts as an obstacle.
bool AyKurallari::engel(int k, const int* yeni, int g, int v) const {
  const Hazirlik& h = v_->h;
  if (k < 0 || k >= h.P || g < 0 || g >= h.D || v < 0 || v >= h.S) return true;
  const std::size_t uk = static_cast<std::size_t>(k);
  if (!h.musait(uk, g)) return true;
  const VardiyaBilgisi& vb = h.vardiya[static_cast<std::size_t>(v)];
  // Two layouts are in use: ug indexes tables of D entries per person, taban the window tables of
  // R entries per person. Mixing them would read another person's days.
  const std::size_t ug = uk * static_cast<std::size_t>(h.D) + static_cast<std::size_t>(g);
  if (vb.geceDegen && h.geceYasakGun[ug]) return true;
  if (vb.uzunGece && h.uzunGeceYasak[uk]) return true;
  if (h.gencGun[ug] && vb.calisma > kanun::gencGunlukSinir) return true;
  const int r = g + 7;
  const std::size_t taban = uk * static_cast<std::size_t>(h.R);
  // Kept work takes up the day by itself, which enforces one shift a day; yeni[g] is not consulted
  // because the caller may be replacing it.
  if (sabitBas_[taban + static_cast<std::size_t>(r)] >= 0) return true;
  // Work on window day x other than r: start, end, minutes.
  struct Gun {
    int bas = -1, bit = -1, dak = 0;
  };
  // Joins kept and new work of one window day. Day r and days outside the window come back empty,
  // so the loops below may step past the edges, and the candidate shift has to be added
  // separately.
  auto gunu = [&](int x) {
    Gun s;
    if (x < 0 || x >= h.R || x == r) return s;
    const std::size_t i = taban + static_cast<std::size_t>(x);
    s.bas = sabitBas_[i];
    s.bit = sabitBit_[i];
    s.dak = sabitDak_[i];
    const int yg = x - 7;
    if (yg >= 0 && yg < h.D && yeni[yg] >= 0) {
      const VardiyaBilgisi& y = h.vardiya[static_cast<std::size_t>(yeni[yg])];
      const int b = x * kGunDakika + y.bas;
      s.bas = s.bas < 0 ? b : std::min(s.bas, b);
      s.bit = std::max(s.bit, b + y.sure);
      s.dak += y.calisma;
    }
    return s;
  };
  // Minutes count on from the window's start, so shifts past midnight need no special case. On day
  // 7 a 22:00 shift of eight hours spans 11400–11880; work at 08:00 next day starts at 12000, only
  // 120 minutes later, and is refused.
  const int bas = r * kGunDakika + vb.bas, bit = bas + vb.sure;
  // 11 hours of rest; a shift lasts at most a day, so two days each way are enough.
  for (int x : {r - 2, r - 1}) {
    const Gun s = gunu(x);
    if (s.bas >= 0 && !kanun::dinlenmeYeterli(s.bit, bas)) return true;
  }
  for (int x : {r + 1, r + 2}) {
    const Gun s = gunu(x);
    if (s.bas >= 0 && !kanun::dinlenmeYeterli(bit, s.bas)) return true;
  }
  // 24 hours of weekly rest: the work of the window days around, in order.
  {
    // Eight days each way without r itself give at most 16 spans, so the array cannot overflow.
    // Walking x upwards fills it in day order.
    std::array<kanun::Aralik, 18> yakin{};
    std::size_t n = 0;
    for (int x = r - 8; x <= r + 8; ++x) {
      if (x == r) continue;
      const Gun s = gunu(x);
      if (s.bas >= 0) yakin[n++] = {s.bas, s.bit};
    }
    if (kanun::haftaTatiliniBozar(yakin.data(), n, {bas, bit})) return true;
  }
  // At most six days in a row.
  int once = 0, sonra = 0;
  // The candidate joins the runs on both sides: four days before and two after make seven and are
  // refused, three and two make six and pass. Both loops stop once the neighbours alone reach the
  // limit.
  constexpr int enCok = kanun::enCokArdisikGun;
  while (once < enCok && gunu(r - once - 1).bas >= 0) ++once;
  while (once + sonra < enCok && gunu(r + sonra + 1).bas >= 0) ++sonra;
  if (once + sonra + 1 > enCok) return true;
  // The weekly limits of part-timers and of under-18s, Monday to Sunday.
  if (h.haftalikSaat[uk] >= 0 || h.haftalikGun[uk] >= 0 || h.gencGun[ug]) {
    // The week is found on absolute day numbers, then moved back to the window: with taban 100 and
    // r 10, day 110 lies in the week from 105, which is window days 5 to 11.
    const int no = h.taban + r;
    const int haftaBasi = tabanBolum(no, 7) * 7 - h.taban;
    int gun = 0, dak = 0;
    for (int x = haftaBasi; x < haftaBasi + 7; ++x) {
      const Gun s = gunu(x);
      if (s.bas < 0) continue;
      ++gun;
      dak += s.dak;
    }
    // gun leaves out the candidate's day, hence >=: with a limit of three, two other days pass and
    // three are refused. A day with several shifts counts once.
    if (h.haftalikGun[uk] >= 0 && gun >= h.haftalikGun[uk]) return true;
    // Reaching the limit exactly is allowed: at 20 hours (1200 minutes), 960 worked plus a
    // 240-minute shift passes, plus 300 does not.
    if (h.haftalikSaat[uk] >= 0 && h.haftalikSaat[uk] * 60 < dak + vb.calisma) return true;
    if (h.gencGun[ug] && dak + vb.calisma > kanun::gencHaftalikSinir) return true;
  }
  return false;
}

}  // namespace pilta
