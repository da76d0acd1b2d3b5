#pragma once
// The program's own preferences and reminders: a small key → text store kept apart from the
// business files, so that losing or damaging it never touches a business. Plain C++, no Qt.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "isletme.h"
#include "json.h"
#include "zaman.h"

namespace pilta {

// Keys used by the program.
inline constexpr const char* temaAnahtari = "tema";              // "acik", "koyu" or "sistem"
inline constexpr const char* sonIsletmeAnahtari = "sonIsletme";  // id of the business opened last
std::string disaKayitAnahtari(const std::string& isletmeId);     // "disaKayit-" + id
std::string yedekErteleAnahtari(const std::string& isletmeId);   // "yedekErtele-" + id

class Ayarlar {
 public:
  virtual ~Ayarlar() = default;
  // The stored text, or absent (also for a hand-edited value that is not a text).
  virtual std::optional<std::string> oku(const std::string& anahtar) = 0;
  // Sets the value; the file settings then rewrite their file (errors are thrown, the value is
  // kept in memory in any case). Safe to call from any thread.
  virtual void yaz(const std::string& anahtar, const std::string& deger) = 0;
};

// The settings of a settings file's text: its JSON object. Throws (JsonOkumaHatasi, Hata) when
// the text is not one, nesting beyond the readers' limit included.
Json ayarMetniCoz(std::string_view metin);

// "ayarlar.json" directly in the data folder; read once on first use, rewritten whole on each
// write. A missing or damaged file gives empty settings and is replaced by the next write.
class DosyaAyarlari : public Ayarlar {
 public:
  explicit DosyaAyarlari(std::filesystem::path veriKlasoru);
  std::optional<std::string> oku(const std::string& anahtar) override;
  void yaz(const std::string& anahtar, const std::string& deger) override;

 private:
  void yukleGerekirse();
  std::filesystem::path klasor_;
  std::mutex kilit_;
  bool yuklendi_ = false;
  // The whole object as read: a hand-edited value that is not a text is kept on the next write
  // rather than thrown away, but oku answers absent for it.
  Json harita_ = Json::object();
};

// The same map held only in memory.
class BellekAyarlari : public Ayarlar {
 public:
  std::optional<std::string> oku(const std::string& anahtar) override;
  void yaz(const std::string& anahtar, const std::string& deger) override;

 private:
  std::mutex kilit_;
  std::map<std::string, std::string> harita_;
};

// Backup reminder of a business: not when it was created less than 21 whole days ago, nor when
// it was exported less than 45 whole days ago, nor while a postponement is not yet past.
// Unparsable timestamps count as absent.
bool yedekHatirlatilsin(Ayarlar& ayarlar, const Isletme& isletme, ZamanDamgasi simdi);
// The reminder's postpone action: hidden until now + 7 days.
void yedekHatirlatmasiniErtele(Ayarlar& ayarlar, const std::string& isletmeId, ZamanDamgasi simdi);
// Records a successful export of the business to a file.
void disaKayitYapildi(Ayarlar& ayarlar, const std::string& isletmeId, ZamanDamgasi simdi);

}  // namespace pilta
