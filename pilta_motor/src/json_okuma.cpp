#include "json_okuma.h"

#include <string>
#include <utility>

namespace pilta {
namespace {

// Follows a parse without building anything, to learn where it stopped: nlohmann's own errors
// carry the place only for syntax errors, not for a number too large to hold.
struct YerBulucu : nlohmann::json_sax<Json> {
  std::size_t yer = 0;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t konum, const std::string&,
                   const nlohmann::detail::exception&) override {
    yer = konum;
    return false;
  }
};

bool bosMu(std::string_view m) {
  if (m.starts_with("\xEF\xBB\xBF")) m.remove_prefix(3);
  return m.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool utf16Mi(std::string_view m) {
  if (m.starts_with("\xFF\xFE") || m.starts_with("\xFE\xFF")) return true;
  // Without a byte-order mark: ASCII text in UTF-16 has a zero byte beside each character.
  return m.size() >= 2 && ((m[0] == '\0') != (m[1] == '\0'));
}

// Whether the text starts the way a file written by Pilta does: a JSON object naming one of the
// keys that only Pilta's files begin with.
bool piltaGibi(std::string_view m) {
  if (m.starts_with("\xEF\xBB\xBF")) m.remove_prefix(3);
  const auto ilk = m.find_first_not_of(" \t\r\n");
  if (ilk == std::string_view::npos || m[ilk] != '{') return false;
  for (std::string_view anahtar : {"\"pilta\"", "\"surum\"", "\"vardiyalar\""})
    if (m.find(anahtar) != std::string_view::npos) return true;
  return false;
}

// Line and column (from 1, in characters) of the byte at `son`.
std::pair<std::size_t, std::size_t> satirSutun(std::string_view metin, std::size_t son) {
  std::size_t satir = 1, sutun = 1;
  for (std::size_t i = 0; i < son && i < metin.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(metin[i]);
    if (c == '\n') {
      ++satir;
      sutun = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++sutun;
    }
  }
  return {satir, sutun};
}

// Where the text opens its (enCokIcIce + 1)th nested array or object, outside strings; npos when
// it never does. Only brackets and quotes are looked at: anything else wrong is the parser's.
std::size_t fazlaDerinYer(std::string_view m) {
  std::size_t derinlik = 0;
  bool yazida = false;
  for (std::size_t i = 0; i < m.size(); ++i) {
    const char c = m[i];
    if (yazida) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        yazida = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        yazida = true;
        break;
      case '[':
      case '{':
        if (++derinlik > enCokIcIce) return i;
        break;
      case ']':
      case '}':
        if (derinlik > 0) --derinlik;
        break;
      default:
        break;
    }
  }
  return std::string_view::npos;
}

}  // namespace

Json jsonMetniCoz(std::string_view metin) {
  if (const std::size_t derin = fazlaDerinYer(metin); derin != std::string_view::npos) {
    const auto [satir, sutun] = satirSutun(metin, derin);
    throw JsonOkumaHatasi(OkunamamaTuru::bozuk, satir, sutun,
                          "Pilta dosyası bozuk: " + std::to_string(satir) + ". satırın " +
                              std::to_string(sutun) + ". sütununda iç içe " +
                              std::to_string(enCokIcIce) + " düzeyden derin.");
  }
  try {
    return Json::parse(metin.begin(), metin.end());
  } catch (const nlohmann::json::exception&) {
    // Only the parser's own refusals: running out of memory is not a damaged file.
  }
  if (bosMu(metin)) throw JsonOkumaHatasi(OkunamamaTuru::bos, 0, 0, "Dosya boş.");
  if (utf16Mi(metin))
    throw JsonOkumaHatasi(OkunamamaTuru::utf16, 0, 0,
                          "Dosya UTF-16 olarak kaydedilmiş; Pilta dosyaları UTF-8 olur.");
  if (!piltaGibi(metin))
    throw JsonOkumaHatasi(OkunamamaTuru::piltaDegil, 0, 0, "Bu dosya bir Pilta dosyası değil.");
  YerBulucu b;
  (void)Json::sax_parse(metin.begin(), metin.end(), &b);
  // The parser counts the byte it failed on, and one past the end when the text ran out.
  const bool sonunda = b.yer > metin.size();
  const std::size_t son = sonunda ? metin.size() : (b.yer > 0 ? b.yer - 1 : 0);
  const auto [satir, sutun] = satirSutun(metin, son);
  const std::string yer =
      std::to_string(satir) + ". satırın " + std::to_string(sutun) + ". sütununda";
  if (sonunda)
    throw JsonOkumaHatasi(OkunamamaTuru::yarim, satir, sutun,
                          "Pilta dosyası yarım kalmış: " + yer + " kesiliyor.");
  throw JsonOkumaHatasi(OkunamamaTuru::bozuk, satir, sutun,
                        "Pilta dosyası bozuk: okuma " + yer + " durdu.");
}

}  // namespace pilta
