/*
 * Keeps small text preferences in a JSON file or in memory, and decides from timestamps stored
 * there when a backup reminder is due. The file version loads on first use, and each write
 * replaces the whole file through guvenliYaz while its lock is held. The reminder functions work
 * on the Ayarlar interface alone, so both stores serve them.
 */
#include "veri/ayarlar.h"

#include <chrono>

#include "json_okuma.h"
#include "veri/depo.h"

namespace fs = std::filesystem;

namespace pilta {

namespace {

// Whole days between two times, rounded down (a negative span gives a negative number).
long long tamGun(ZamanDamgasi once, ZamanDamgasi sonra) {
  // 20 days and 23 hours give 20; an end one hour before the start gives -1, not 0.
  return std::chrono::floor<std::chrono::days>(sonra - once).count();
}

std::optional<ZamanDamgasi> damga(Ayarlar& ayarlar, const std::string& anahtar) {
  auto metin = ayarlar.oku(anahtar);
  if (!metin) return std::nullopt;
  return damgaCoz(*metin);
}

}  // namespace

std::string disaKayitAnahtari(const std::string& isletmeId) { return "disaKayit-" + isletmeId; }
std::string yedekErteleAnahtari(const std::string& isletmeId) { return "yedekErtele-" + isletmeId; }

Json ayarMetniCoz(std::string_view metin) {
  Json j = jsonMetniCoz(metin);
  if (!j.is_object()) throw Hata("Ayar dosyası bir JSON nesnesi değil.");
  return j;
}

DosyaAyarlari::DosyaAyarlari(fs::path veriKlasoru) : klasor_(std::move(veriKlasoru)) {}

void DosyaAyarlari::yukleGerekirse() {
  // Takes no lock itself, so callers must hold kilit_. The flag is set before reading, so a
  // damaged file is tried and logged once, not on every access.
  if (yuklendi_) return;
  yuklendi_ = true;
  std::error_code ec;
  fs::create_directories(klasor_, ec);
  fs::path yol = klasor_ / "ayarlar.json";
  if (!fs::exists(yol, ec)) return;
  try {
    std::string metin = dosyaOku(yol, enBuyukAyarDosyasi);
    // Assigned only after parsing has succeeded, so a failure leaves the empty object in place.
    harita_ = ayarMetniCoz(metin);
  } catch (const std::exception& e) {
    // A damaged settings file only loses preferences; it is replaced by the next write.
    gunlugeYaz(std::string("Ayarlar okunamadı: ayarlar.json: ") + e.what());
  }
}

std::optional<std::string> DosyaAyarlari::oku(const std::string& anahtar) {
  std::lock_guard lk(kilit_);
  yukleGerekirse();
  auto it = harita_.find(anahtar);
  if (it == harita_.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

void DosyaAyarlari::yaz(const std::string& anahtar, const std::string& deger) {
  // Setting and writing under one lock: overlapping writes never share the ".yeni" file and the
  // file always ends with the latest map.
  std::lock_guard lk(kilit_);
  yukleGerekirse();
  harita_[anahtar] = deger;
  guvenliYaz(klasor_ / "ayarlar.json", harita_.dump(2));
}

std::optional<std::string> BellekAyarlari::oku(const std::string& anahtar) {
  std::lock_guard lk(kilit_);
  auto it = harita_.find(anahtar);
  if (it == harita_.end()) return std::nullopt;
  return it->second;
}

void BellekAyarlari::yaz(const std::string& anahtar, const std::string& deger) {
  std::lock_guard lk(kilit_);
  harita_[anahtar] = deger;
}

bool yedekHatirlatilsin(Ayarlar& ayarlar, const Isletme& isletme, ZamanDamgasi simdi) {
  // A business created 60 days ago and exported 44 days 23 hours ago gives 44, below 45, so there
  // is no reminder; one hour later there is, unless a postponement still runs.
  if (tamGun(isletme.olusturma, simdi) < 21) return false;
  if (auto disa = damga(ayarlar, disaKayitAnahtari(isletme.id))) {
    if (tamGun(*disa, simdi) < 45) return false;
  }
  if (auto ertele = damga(ayarlar, yedekErteleAnahtari(isletme.id))) {
    if (*ertele > simdi) return false;
  }
  return true;
}

void yedekHatirlatmasiniErtele(Ayarlar& ayarlar, const std::string& isletmeId, ZamanDamgasi simdi) {
  ayarlar.yaz(yedekErteleAnahtari(isletmeId), damgaYaz(simdi + std::chrono::seconds{604800}));
}

void disaKayitYapildi(Ayarlar& ayarlar, const std::string& isletmeId, ZamanDamgasi simdi) {
  ayarlar.yaz(disaKayitAnahtari(isletmeId), damgaYaz(simdi));
}

}  // namespace pilta
