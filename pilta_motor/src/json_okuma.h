#pragma once
// Reading the JSON text of a file, and why it could not be read, in the user's words.
#include <cstddef>
#include <string_view>

#include "hata.h"
#include "json.h"

namespace pilta {

enum class OkunamamaTuru {
  bos,         // nothing but white space
  utf16,       // saved as UTF-16 (Pilta writes UTF-8)
  yarim,       // a Pilta file that ends before its JSON is complete
  bozuk,       // a Pilta file with something in it that is not JSON
  piltaDegil,  // a text that is not a Pilta file at all
};

// A text that is not valid JSON. The message is a complete Turkish sentence; for a damaged or cut
// Pilta file it names the line and column (from 1, in characters) where reading stopped.
struct JsonOkumaHatasi : Hata {
  JsonOkumaHatasi(OkunamamaTuru t, std::size_t satir, std::size_t sutun, const std::string& mesaj)
      : Hata(mesaj), tur(t), satir(satir), sutun(sutun) {}
  OkunamamaTuru tur;
  std::size_t satir;
  std::size_t sutun;
};

// The deepest nesting of arrays and objects any file of Pilta holds is well under a dozen levels;
// a text nested deeper is refused before a single value is built, so reading, copying, writing
// or freeing a value never recurses further than this.
inline constexpr std::size_t enCokIcIce = 64;

// The JSON value of a file's text (UTF-8, an initial byte-order mark allowed). Throws
// JsonOkumaHatasi when the text is not valid JSON: numbers too large to hold (1e400), NaN,
// Infinity, ill-formed UTF-8, a text cut short and arrays or objects nested deeper than
// enCokIcIce included (the last as bozuk, naming where the limit was passed).
Json jsonMetniCoz(std::string_view metin);

}  // namespace pilta
