/*
 * Turns a month of shift planning into an .xlsx file without a spreadsheet library. The sheet
 * builders at the end fill Sayfa objects with rows, widths, breaks and print settings;
 * Sayfa::xmlYaz() turns each into worksheet XML; xlsxYaz() adds the parts that tie the sheets
 * together, and zipYaz() packs them. A cell carries a Bicim whose number is a position in the
 * style table, so the style list and that enum must stay in step. puantajExceli() runs the whole
 * path and returns nothing for a month without shifts.
 */
#include "cikti/excel.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "metin.h"
#include "puantaj.h"
#include "tatiller.h"
#include "vardiya.h"
#include "yil_ozeti.h"
#include "zaman.h"

namespace pilta {

namespace {

// Begins each XML part of the package, the style sheet and the worksheets included.
constexpr std::string_view kBildirim = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
constexpr std::string_view kAnaAd = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kIliskiAd =
    "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr std::string_view kBelgeIliski =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Shortest round-trip decimal; integers as plain digits.
void sayiYaz(std::string& hedef, double x) {
  // A number cell has no way to write infinity or NaN, so both become 0.
  if (!std::isfinite(x)) x = 0;
  std::array<char, 64> tampon{};
  // Below 1e15 a double holds whole numbers exactly and they fit a long long, so 8.0 is written as
  // "8". Anything else, such as 7.5, takes the shortest form that reads back as the same value.
  if (x == std::floor(x) && std::fabs(x) < 1e15) {
    auto [son, hata] =
        std::to_chars(tampon.data(), tampon.data() + tampon.size(), static_cast<long long>(x));
    (void)hata;
    hedef.append(tampon.data(), son);
    return;
  }
  auto [son, hata] = std::to_chars(tampon.data(), tampon.data() + tampon.size(), x);
  (void)hata;
  hedef.append(tampon.data(), son);
}

// Widths and heights always carry a fractional digit (24 → 24.0).
void ondalikYaz(std::string& hedef, double x) {
  if (!std::isfinite(x)) x = 0;
  std::array<char, 64> tampon{};
  auto [son, hata] = std::to_chars(tampon.data(), tampon.data() + tampon.size(), x);
  (void)hata;
  std::string_view s(tampon.data(), static_cast<std::size_t>(son - tampon.data()));
  hedef += s;
  // A text that already has a point or an exponent is left alone: 4.4 stays "4.4", and "1e+20"
  // would be spoiled by a ".0" at its end.
  if (s.find_first_of(".e") == std::string_view::npos) hedef += ".0";
}

// Works byte by byte. The characters replaced are all ASCII, so the bytes of a multi-byte UTF-8
// letter pass through unchanged. The `continue` statements inside the switch move on to the next
// byte of the loop.
void kacisEkle(std::string& hedef, std::string_view metin) {
  const auto* p = reinterpret_cast<const unsigned char*>(metin.data());
  const std::size_t n = metin.size();
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = p[i];
    switch (c) {
      case '&':
        hedef += "&amp;";
        continue;
      case '<':
        hedef += "&lt;";
        continue;
      case '>':
        hedef += "&gt;";
        continue;
      case '"':
        hedef += "&quot;";
        continue;
      default:
        break;
    }
    // XML 1.0 allows only tab, line feed and carriage return below 32; other control characters
    // are dropped, as one of them would make the part unreadable. The line feed has to survive
    // because the day headers contain one.
    if (c < 32) {
      if (c == 9 || c == 10 || c == 13) hedef += static_cast<char>(c);
      continue;
    }
    // U+FFFE and U+FFFF are not XML characters either; a name holding one must not break the file.
    if (c == 0xEF && i + 2 < n && p[i + 1] == 0xBF && (p[i + 2] == 0xBE || p[i + 2] == 0xBF)) {
      // Skips the last two bytes of the three-byte sequence; the loop's own step passes the first.
      i += 2;
      continue;
    }
    hedef += static_cast<char>(c);
  }
}

// Cuts a UTF-8 text to at most `birim` UTF-16 code units without splitting a character.
std::string utf16Kes(std::string_view metin, std::size_t birim) {
  std::string sonuc;
  std::size_t sayac = 0;
  for (char32_t k : utf32(metin)) {
    // Characters above U+FFFF take two UTF-16 units. With a limit of 3, two letters followed by an
    // emoji are cut to the two letters, as the emoji would need units 3 and 4.
    const std::size_t w = k > 0xFFFF ? 2 : 1;
    if (sayac + w > birim) break;
    sayac += w;
    sonuc += utf8(k);
  }
  return sonuc;
}

// The length in UTF-16 units, the measure in which sayfaAdi() keeps its 31-unit limit; a byte
// count would cut Turkish names too early.
std::size_t utf16Uzunlugu(std::string_view metin) {
  std::size_t n = 0;
  for (char32_t k : utf32(metin)) n += k > 0xFFFF ? 2 : 1;
  return n;
}

// Built once and then shared by all workbooks. Fonts, fills and borders are referred to by
// position, so inserting one in the middle shifts the numbers used in `xfler`, and the written
// counts have to match the lists.
const std::string& stiller() {
  static const std::string metin = [] {
    std::string s(kBildirim);
    s += "<styleSheet xmlns=\"";
    s += kAnaAd;
    s += "\">";
    s += "<fonts count=\"5\">";
    const char* aile = "<name val=\"Calibri\"/><family val=\"2\"/></font>";
    // Font positions used below: 0 plain, 1 bold, 2 large bold in colour, 3 small in colour, 4
    // bold in colour.
    s += "<font><sz val=\"10\"/>";
    s += aile;
    s += "<font><b/><sz val=\"10\"/>";
    s += aile;
    s += "<font><b/><sz val=\"14\"/><color rgb=\"FF0A3B3F\"/>";
    s += aile;
    s += "<font><sz val=\"9\"/><color rgb=\"FF5B6B6D\"/>";
    s += aile;
    s += "<font><b/><sz val=\"10\"/><color rgb=\"FFB3261E\"/>";
    s += aile;
    s += "</fonts>";
    // Spreadsheet programs reserve the first two fills for "none" and "gray125", so the seven
    // colours of the loop get positions 2 to 8, which makes nine in all.
    s += "<fills count=\"9\"><fill><patternFill patternType=\"none\"/></fill>"
         "<fill><patternFill patternType=\"gray125\"/></fill>";
    for (const char* renk :
         {"FFE4ECEC", "FFFFF0C7", "FFFFE1CC", "FFDDE2F6", "FFE7EDED", "FFF1F4F4", "FFFCE7D8"}) {
      s += "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"";
      s += renk;
      s += "\"/><bgColor indexed=\"64\"/></patternFill></fill>";
    }
    s += "</fills>";
    s += "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border><border>";
    for (const char* kenar : {"left", "right", "top", "bottom"}) {
      s += "<";
      s += kenar;
      s += " style=\"thin\"><color rgb=\"FFB8C6C8\"/></";
      s += kenar;
      s += ">";
    }
    s += "<diagonal/></border></borders>";
    s += "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
         "</cellStyleXfs>";
    // One cell format, as positions in the font, fill and border lists above, plus the alignment.
    struct Xf {
      int font, fill, border;
      char hiza;  // 'c' centre, 'l' left, 0 none
    };
    // The position in this table is the number that xmlYaz() writes into a cell, so the order must
    // follow the values of Bicim. Entry 1, {1, 2, 1, 'c'}, reads as bold font, first colour of the
    // loop, thin border, centred.
    constexpr Xf xfler[16] = {{0, 0, 0, 0},   {1, 2, 1, 'c'}, {0, 0, 1, 'c'}, {2, 0, 0, 0},
                              {0, 0, 1, 'l'}, {1, 0, 1, 'l'}, {1, 3, 1, 'c'}, {1, 4, 1, 'c'},
                              {1, 5, 1, 'c'}, {1, 6, 1, 'c'}, {0, 7, 1, 'l'}, {0, 8, 1, 'l'},
                              {3, 0, 0, 0},   {1, 7, 1, 'c'}, {1, 8, 1, 'c'}, {4, 0, 1, 'l'}};
    s += "<cellXfs count=\"16\">";
    for (int i = 0; i < 16; ++i) {
      const Xf& x = xfler[i];
      s += "<xf numFmtId=\"0\" fontId=\"" + std::to_string(x.font) + "\" fillId=\"" +
           std::to_string(x.fill) + "\" borderId=\"" + std::to_string(x.border) + "\" xfId=\"0\"";
      // An entry with an alignment also wraps its text, which the two-line day headers and the
      // long name lists need. Entries 0, 3 and 12 have none, so their long texts run on over the
      // empty cells to the right.
      if (x.hiza) {
        s += " applyFont=\"1\" applyFill=\"1\" applyBorder=\"1\" applyAlignment=\"1\">"
             "<alignment horizontal=\"";
        s += x.hiza == 'c' ? "center" : "left";
        s += "\" vertical=\"center\" wrapText=\"1\"/></xf>";
      } else if (i == 0) {
        s += "/>";
      } else {
        s += " applyFont=\"1\"/>";
      }
    }
    s += "</cellXfs>";
    s += "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" "
         "builtinId=\"0\"/></cellStyles>";
    s += "</styleSheet>";
    return s;
  }();
  return metin;
}

// For each byte value the remainder after eight shifts with the reflected CRC-32 polynomial, so
// that crc32() needs one lookup per byte.
const std::array<std::uint32_t, 256>& crcTablosu() {
  static const std::array<std::uint32_t, 256> tablo = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  return tablo;
}

// Raw deflate (no zlib header or trailer) at the default level.
std::string hamSikistir(std::string_view veri) {
  z_stream z{};
  // The negative window size is what asks zlib for raw deflate, the form a ZIP entry holds. A
  // failure returns an empty string, which zipYaz() takes as a sign to store the data
  // uncompressed.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    return {};
  }
  std::string cikti;
  // The buffer is given zlib's upper bound for this input, so a single deflate() call with
  // Z_FINISH can complete the stream; it is cut to the real length afterwards.
  cikti.resize(deflateBound(&z, static_cast<uLong>(veri.size())));
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(veri.data()));
  z.avail_in = static_cast<uInt>(veri.size());
  z.next_out = reinterpret_cast<Bytef*>(cikti.data());
  z.avail_out = static_cast<uInt>(cikti.size());
  const int durum = deflate(&z, Z_FINISH);
  const auto uzunluk = z.total_out;
  deflateEnd(&z);
  // Should the bound ever be too small, the entry is simply stored uncompressed.
  if (durum != Z_STREAM_END) return {};
  cikti.resize(uzunluk);
  return cikti;
}

// Low byte first, as ZIP wants its numbers: 0x0800 becomes the bytes 00 08. Higher bits than the
// field holds are dropped.
void u16(QByteArray& b, unsigned v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}
void u32(QByteArray& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sheet model and worksheet XML

void Sayfa::satir(const std::vector<std::optional<HucreDegeri>>& degerler, Bicim bicim,
                  const std::vector<std::optional<Bicim>>& bicimler,
                  std::optional<double> yukseklik) {
  HucreSatiri satir;
  satir.reserve(degerler.size());
  for (std::size_t i = 0; i < degerler.size(); ++i) {
    // A missing value leaves a gap in the row and xmlYaz() writes no cell for it, so neither
    // border nor fill appears there. An empty string, by contrast, gives a cell with its format.
    if (!degerler[i]) {
      satir.emplace_back(std::nullopt);
      continue;
    }
    Bicim b = bicim;
    // `bicimler` may be shorter than the values or hold gaps; those cells take the format of the
    // row.
    if (i < bicimler.size() && bicimler[i]) b = *bicimler[i];
    satir.emplace_back(Hucre{*degerler[i], b});
  }
  // The height is stored under the index the new row is about to get, so this must come before the
  // push_back. xmlYaz() looks heights up by the same zero-based index.
  if (yukseklik) yukseklikler[satirSayisi()] = *yukseklik;
  satirlar.push_back(std::move(satir));
}

// An empty row still takes up a row number, and the frozen rows and print titles of the builders
// count on that.
void Sayfa::bosSatir() { satirlar.emplace_back(); }

// Counts in letters, with no digit for zero: 0 gives A, 25 gives Z, 26 gives AA. For 26, n starts
// at 27, which yields A and leaves 1, which yields A again. A plain base-26 conversion would go
// wrong after Z.
std::string sutunAdi(int indeks) {
  std::string sonuc;
  for (long n = static_cast<long>(indeks) + 1; n >= 1; n = (n - 1) / 26) {
    sonuc.insert(sonuc.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return sonuc;
}

std::string kacis(std::string_view metin) {
  std::string s;
  s.reserve(metin.size());
  kacisEkle(s, metin);
  return s;
}

// Makes a name that a spreadsheet accepts: forbidden characters become dashes, an empty name
// becomes "Sayfa", and the length stays within 31 UTF-16 units. The caller must pass the same set
// for all sheets of one workbook, because that set is what keeps the names distinct.
std::string sayfaAdi(std::string_view istenen, std::set<std::string>& kullanilanlar) {
  std::string ad;
  for (char c : istenen) {
    switch (c) {
      case ':':
      case '\\':
      case '/':
      case '?':
      case '*':
      case '[':
      case ']':
        ad += '-';
        break;
      default:
        ad += c;
    }
  }
  ad = kirp(ad);
  if (ad.empty()) ad = "Sayfa";
  if (utf16Uzunlugu(ad) > 31) ad = utf16Kes(ad, 31);
  std::string aday = ad;
  // Names are compared by the key from adAnahtari() rather than as written. The suffix has to fit
  // inside the limit too: a second sheet with the same 31-unit name is cut to 27 units before the
  // four of " (2)" are added.
  for (int n = 2; kullanilanlar.count(adAnahtari(aday)); ++n) {
    const std::string ek = " (" + std::to_string(n) + ")";
    const std::size_t ekUzunlugu = ek.size();  // ASCII only
    std::string govde = ad;
    if (utf16Uzunlugu(govde) + ekUzunlugu > 31) govde = utf16Kes(govde, 31 - ekUzunlugu);
    aday = govde + ek;
  }
  kullanilanlar.insert(adAnahtari(aday));
  return aday;
}

// The worksheet schema fixes the order of these elements, with views before columns, columns
// before data, and merges, margins, page setup and breaks after it. A new element has to go in at
// its proper place, or a spreadsheet program may refuse the sheet.
void Sayfa::xmlYaz(std::string& s) const {
  s += kBildirim;
  s += "<worksheet xmlns=\"";
  s += kAnaAd;
  // Without a scale of its own the sheet is marked as fitted to the page, and the page setup near
  // the end writes the matching fit attributes. Both places test `olcek` and must agree.
  s += olcek ? "\">" : "\"><sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>";
  if (donukSatir > 0 || donukSutun > 0) {
    s += "<sheetViews><sheetView workbookViewId=\"0\"><pane";
    if (donukSutun > 0) s += " xSplit=\"" + std::to_string(donukSutun) + "\"";
    if (donukSatir > 0) s += " ySplit=\"" + std::to_string(donukSatir) + "\"";
    // The first cell that scrolls: with 3 frozen columns and 4 frozen rows it is D5, since
    // sutunAdi(3) is D and the row after 4 is 5.
    s += " topLeftCell=\"" + sutunAdi(donukSutun) + std::to_string(donukSatir + 1) + "\"";
    s += " activePane=\"";
    // The active pane must be one that exists, so it depends on whether rows, columns or both are
    // frozen.
    s += (donukSatir >= 1 && donukSutun >= 1) ? "bottomRight"
         : donukSatir == 0                    ? "topRight"
                                              : "bottomLeft";
    s += "\" state=\"frozen\"/></sheetView></sheetViews>";
  }
  s += "<sheetFormatPr defaultRowHeight=\"15\"/>";
  if (!genislikler.empty()) {
    s += "<cols>";
    // The keys of the width map are zero-based, the column numbers in the XML start at 1.
    for (const auto& [i, w] : genislikler) {
      const std::string no = std::to_string(i + 1);
      s += "<col min=\"" + no + "\" max=\"" + no + "\" width=\"";
      ondalikYaz(s, w);
      s += "\" customWidth=\"1\"/>";
    }
    s += "</cols>";
  }
  s += "<sheetData>";
  // Column letters are reused across rows; sheets here have at most a few dozen columns.
  std::vector<std::string> harfler;
  for (std::size_t r = 0; r < satirlar.size(); ++r) {
    const std::string satirNo = std::to_string(r + 1);
    s += "<row r=\"" + satirNo + "\"";
    if (auto it = yukseklikler.find(static_cast<int>(r)); it != yukseklikler.end()) {
      s += " ht=\"";
      ondalikYaz(s, it->second);
      s += "\" customHeight=\"1\"";
    }
    const HucreSatiri& satir = satirlar[r];
    // A row without cells is written as a closed tag; it may still carry a height.
    if (satir.empty()) {
      s += "/>";
      continue;
    }
    s += ">";
    for (std::size_t c = 0; c < satir.size(); ++c) {
      // The letters are fetched by position, so a skipped cell does not shift the ones after it.
      if (!satir[c]) continue;
      while (harfler.size() <= c) harfler.push_back(sutunAdi(static_cast<int>(harfler.size())));
      const Hucre& h = *satir[c];
      s += "<c r=\"";
      s += harfler[c];
      s += satirNo;
      s += "\"";
      // Style 0 is the default of the format and is left out, which keeps the sheets smaller.
      const int stil = static_cast<int>(h.bicim);
      if (stil != 0) {
        s += " s=\"";
        s += std::to_string(stil);
        s += "\"";
      }
      // Numbers stay numbers, so they can be summed in the spreadsheet. Texts are written inside
      // the cell, which spares the package a shared string table; xml:space keeps blanks at either
      // end.
      if (const double* sayi = std::get_if<double>(&h.deger.deger)) {
        s += "><v>";
        sayiYaz(s, *sayi);
        s += "</v></c>";
      } else {
        s += " t=\"inlineStr\"><is><t xml:space=\"preserve\">";
        kacisEkle(s, std::get<std::string>(h.deger.deger));
        s += "</t></is></c>";
      }
    }
    s += "</row>";
  }
  s += "</sheetData>";
  if (!birlesimler.empty()) {
    s += "<mergeCells count=\"" + std::to_string(birlesimler.size()) + "\">";
    for (const auto& aralik : birlesimler) {
      s += "<mergeCell ref=\"";
      kacisEkle(s, aralik);
      s += "\"/>";
    }
    s += "</mergeCells>";
  }
  s += "<pageMargins left=\"0.4\" right=\"0.4\" top=\"0.5\" bottom=\"0.5\" header=\"0.3\" "
       "footer=\"0.3\"/>";
  s += "<pageSetup paperSize=\"9\" orientation=\"";
  s += yatay ? "landscape" : "portrait";
  // With a fixed scale, the value is kept within 10 to 400, the range the format allows. Otherwise
  // the sheet is one page wide, and a fitToHeight of 0 lets it run over as many pages down as it
  // needs.
  if (olcek)
    s += "\" scale=\"" + std::to_string(std::clamp(*olcek, 10, 400)) + "\"/>";
  else
    s += "\" fitToWidth=\"1\" fitToHeight=\"0\"/>";
  // A break's id is the number of rows above it. The builder of the posts sheet pushes
  // satirSayisi() before adding a row, so that next row opens the new page.
  if (!sayfaSonlari.empty()) {
    const std::string sayi = std::to_string(sayfaSonlari.size());
    s += "<rowBreaks count=\"" + sayi + "\" manualBreakCount=\"" + sayi + "\">";
    for (int satir : sayfaSonlari)
      s += "<brk id=\"" + std::to_string(satir) + "\" max=\"16383\" man=\"1\"/>";
    s += "</rowBreaks>";
  }
  // The same for columns: an id of 34 puts the first 34 columns before the break.
  if (!sutunSonlari.empty()) {
    const std::string sayi = std::to_string(sutunSonlari.size());
    s += "<colBreaks count=\"" + sayi + "\" manualBreakCount=\"" + sayi + "\">";
    for (int sutun : sutunSonlari)
      s += "<brk id=\"" + std::to_string(sutun) + "\" max=\"1048575\" man=\"1\"/>";
    s += "</colBreaks>";
  }
  s += "</worksheet>";
}

std::string Sayfa::xml() const {
  std::string s;
  xmlYaz(s);
  return s;
}

// ---------------------------------------------------------------------------------------------
// Package and archive

std::uint32_t crc32(std::string_view veri) {
  // The standard CRC-32 starts with all bits set and inverts the result at the end; a ZIP reader
  // checks the unpacked data against it.
  const auto& t = crcTablosu();
  std::uint32_t r = 0xFFFFFFFFu;
  for (unsigned char b : veri) r = t[(r ^ b) & 0xFF] ^ (r >> 8);
  return ~r;
}

// Writes the entries one after another and collects the central directory alongside, since each
// directory record needs the offset of its entry. The directory and the closing record go in last.
// Counts have 16 bits and sizes and offsets 32, and no Zip64 records are written, so the archive
// has to stay within those ranges.
QByteArray zipYaz(const std::vector<std::pair<std::string, std::string>>& girdiler) {
  // The flag marks the entry names as UTF-8. Time and date are constants, so the clock has no
  // influence on the bytes of the archive.
  constexpr unsigned kSurum = 20, kBayrak = 0x0800, kTarih = 0x5C21;
  QByteArray arsiv;
  QByteArray dizin;
  for (const auto& [yol, veri] : girdiler) {
    const std::uint32_t crc = crc32(veri);
    const std::string sikisik = hamSikistir(veri);
    // The compressed form is used only when it is really smaller. Empty data and a failed
    // compression both end up stored as they are, with method 0.
    const bool sikistirildi = !sikisik.empty() && sikisik.size() < veri.size();
    const std::string& saklanan = sikistirildi ? sikisik : veri;
    const unsigned yontem = sikistirildi ? 8 : 0;
    // Taken before the local header is appended, because the directory must point to the start of
    // that header.
    const auto konum = static_cast<std::uint32_t>(arsiv.size());

    // The fields the local header and the central directory share: version needed … extra
    // field length.
    auto ortakAlanlar = [&](QByteArray& b) {
      u16(b, kSurum);
      u16(b, kBayrak);
      u16(b, yontem);
      u16(b, 0);
      u16(b, kTarih);
      u32(b, crc);
      // Both sizes are known before the header is written, so no data descriptor has to follow the
      // entry. The CRC and the second size describe the uncompressed data, the first size what is
      // stored.
      u32(b, static_cast<std::uint32_t>(saklanan.size()));
      u32(b, static_cast<std::uint32_t>(veri.size()));
      u16(b, static_cast<unsigned>(yol.size()));
      u16(b, 0);
    };

    u32(arsiv, 0x04034B50);
    ortakAlanlar(arsiv);
    arsiv.append(yol.data(), static_cast<qsizetype>(yol.size()));
    arsiv.append(saklanan.data(), static_cast<qsizetype>(saklanan.size()));

    u32(dizin, 0x02014B50);
    u16(dizin, kSurum);
    ortakAlanlar(dizin);
    // Comment length, disk number and the two attribute fields are all zero here; then comes the
    // offset of the local header.
    u16(dizin, 0);
    u16(dizin, 0);
    u16(dizin, 0);
    u32(dizin, 0);
    u32(dizin, konum);
    dizin.append(yol.data(), static_cast<qsizetype>(yol.size()));
  }
  // The offset of the directory is the archive's length before the directory is added, so it has
  // to be read first.
  const auto dizinKonumu = static_cast<std::uint32_t>(arsiv.size());
  arsiv.append(dizin);
  u32(arsiv, 0x06054B50);
  u16(arsiv, 0);
  u16(arsiv, 0);
  // The count appears twice, once for this disk and once in total; a one-file archive has the same
  // number in both.
  u16(arsiv, static_cast<unsigned>(girdiler.size()));
  u16(arsiv, static_cast<unsigned>(girdiler.size()));
  u32(arsiv, static_cast<std::uint32_t>(dizin.size()));
  u32(arsiv, dizinKonumu);
  u16(arsiv, 0);
  return arsiv;
}

QByteArray xlsxYaz(const std::vector<Sayfa>& sayfalar) {
  std::set<std::string> kullanilanlar;
  std::vector<std::string> adlar;
  adlar.reserve(sayfalar.size());
  // The final names are settled before any part is written, because the sheet list and the print
  // titles must both use the same, possibly shortened or numbered, name.
  for (const Sayfa& s : sayfalar) adlar.push_back(sayfaAdi(s.ad, kullanilanlar));
  const std::size_t n = sayfalar.size();

  std::vector<std::pair<std::string, std::string>> parcalar;
  // Six fixed parts (content types, two relationship files, core properties, workbook, styles) and
  // one per sheet.
  parcalar.reserve(6 + n);

  std::string tur(kBildirim);
  tur +=
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" "
      "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/xl/workbook.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/"
      ">";
  // Sheet files are numbered from 1. The same number k gives the part name here, the relationship
  // id and the file written at the end.
  for (std::size_t k = 1; k <= n; ++k) {
    tur += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(k) +
           ".xml\" "
           "ContentType=\"application/"
           "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
  }
  tur +=
      "<Override PartName=\"/xl/styles.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
      "<Override PartName=\"/docProps/core.xml\" "
      "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
      "</Types>";
  parcalar.emplace_back("[Content_Types].xml", std::move(tur));

  // The root relationships are where a reader starts: they lead to the workbook and to the core
  // properties.
  std::string kok(kBildirim);
  kok += "<Relationships xmlns=\"";
  kok += kIliskiAd;
  kok += "\"><Relationship Id=\"rId1\" Type=\"";
  kok += kBelgeIliski;
  kok += "/officeDocument\" Target=\"xl/workbook.xml\"/><Relationship Id=\"rId2\" Type=\"";
  kok += kIliskiAd;
  kok += "/metadata/core-properties\" Target=\"docProps/core.xml\"/></Relationships>";
  parcalar.emplace_back("_rels/.rels", std::move(kok));

  std::string cekirdek(kBildirim);
  cekirdek +=
      "<cp:coreProperties "
      "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:creator>";
  kacisEkle(cekirdek, "Pilta");
  cekirdek += "</dc:creator></cp:coreProperties>";
  parcalar.emplace_back("docProps/core.xml", std::move(cekirdek));

  std::string kitap(kBildirim);
  kitap += "<workbook xmlns=\"";
  kitap += kAnaAd;
  kitap += "\" xmlns:r=\"";
  kitap += kBelgeIliski;
  kitap += "\"><sheets>";
  for (std::size_t k = 1; k <= n; ++k) {
    kitap += "<sheet name=\"";
    kacisEkle(kitap, adlar[k - 1]);
    // The r:id must be found in workbook.xml.rels below, where sheet k gets rId k as well.
    kitap += "\" sheetId=\"" + std::to_string(k) + "\" r:id=\"rId" + std::to_string(k) + "\"/>";
  }
  kitap += "</sheets>";
  // Print titles are defined names local to their sheet: 'Ad'!$A:$C,'Ad'!$1:$4.
  std::string adlarXml;
  for (std::size_t k = 1; k <= n; ++k) {
    const Sayfa& sf = sayfalar[k - 1];
    if (!sf.baslikSatirlari && !sf.baslikSutunlari) continue;
    std::string tirnakli = "'";
    // Within a quoted sheet name an apostrophe is doubled, or the reference would end too early.
    // The XML escaping comes afterwards, on the whole value.
    for (char c : adlar[k - 1]) tirnakli += c == '\'' ? std::string("''") : std::string(1, c);
    tirnakli += "'!";
    std::string deger;
    // The column pair counts from 0 and goes through sutunAdi(), the row pair is already one-based
    // and is written as it is. {0, 2} and {1, 4} give $A:$C and $1:$4, each behind the sheet's
    // name, with a comma between when both are set.
    if (sf.baslikSutunlari) {
      deger += tirnakli + "$" + sutunAdi(sf.baslikSutunlari->first) + ":$" +
               sutunAdi(sf.baslikSutunlari->second);
    }
    if (sf.baslikSatirlari) {
      if (!deger.empty()) deger += ",";
      deger += tirnakli + "$" + std::to_string(sf.baslikSatirlari->first) + ":$" +
               std::to_string(sf.baslikSatirlari->second);
    }
    // localSheetId is the zero-based position of the sheet, unlike sheetId, which starts at 1
    // here.
    adlarXml +=
        "<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"" + std::to_string(k - 1) + "\">";
    kacisEkle(adlarXml, deger);
    adlarXml += "</definedName>";
  }
  if (!adlarXml.empty()) kitap += "<definedNames>" + adlarXml + "</definedNames>";
  kitap += "</workbook>";
  parcalar.emplace_back("xl/workbook.xml", std::move(kitap));

  std::string iliskiler(kBildirim);
  iliskiler += "<Relationships xmlns=\"";
  iliskiler += kIliskiAd;
  iliskiler += "\">";
  for (std::size_t k = 1; k <= n; ++k) {
    iliskiler += "<Relationship Id=\"rId" + std::to_string(k) + "\" Type=\"";
    iliskiler += kBelgeIliski;
    iliskiler += "/worksheet\" Target=\"worksheets/sheet" + std::to_string(k) + ".xml\"/>";
  }
  // The styles take the first id after the sheets, n + 1, so they cannot collide with one of them.
  iliskiler += "<Relationship Id=\"rId" + std::to_string(n + 1) + "\" Type=\"";
  iliskiler += kBelgeIliski;
  iliskiler += "/styles\" Target=\"styles.xml\"/></Relationships>";
  parcalar.emplace_back("xl/_rels/workbook.xml.rels", std::move(iliskiler));

  parcalar.emplace_back("xl/styles.xml", stiller());

  for (std::size_t k = 1; k <= n; ++k) {
    std::string xml;
    sayfalar[k - 1].xmlYaz(xml);
    parcalar.emplace_back("xl/worksheets/sheet" + std::to_string(k) + ".xml", std::move(xml));
  }
  return zipYaz(parcalar);
}

// ---------------------------------------------------------------------------------------------
// Timesheet workbook

double saatDegeri(int dakika) {
  // Whole hours come out exact, other times rounded to a tenth of an hour: 450 minutes give 7.5,
  // and 455 give 7.6, as 75.83 tenths round to 76.
  if (dakika % 60 == 0) return dakika / 60;
  return std::round(dakika / 6.0) / 10.0;
}

namespace {

// The order of these headings is also the order of `sayilar` in puantajSayfasi() and the numbering
// in saatSutunu(). A new total has to be added in all three places and the count raised.
constexpr int kToplamSayisi = 20;
constexpr const char* kToplamBasliklari[kToplamSayisi] = {"Çalışılan gün",
                                                          "Vardiya",
                                                          "Toplam saat",
                                                          "Gece",
                                                          "Gece (saat)",
                                                          "Hafta sonu",
                                                          "Resmî tatilde",
                                                          "Resmî tatilde (saat)",
                                                          "İzin günü",
                                                          "Rapor günü",
                                                          "Ücretsiz izin (gün)",
                                                          "Gelmedi (gün)",
                                                          "45 saati aşan (saat)",
                                                          "Fazla sürelerle (saat)",
                                                          "Günde 11 saati aşan (saat)",
                                                          "Gece 20-06 arası (saat)",
                                                          "Yıllık izin (gün)",
                                                          "Mazeret izni (gün)",
                                                          "Diğer izin (gün)",
                                                          "Hafta tatili (gün)"};
// The hours columns among the totals.
constexpr bool saatSutunu(int i) {
  // These totals are kept in minutes and pass through saatDegeri() when written; the others are
  // plain counts.
  return i == 2 || i == 4 || i == 7 || i == 12 || i == 13 || i == 14 || i == 15;
}

// --- Printing at a readable size ---
// The printable width of an A4 page within the sheets' margins (0.4 in left and right), in
// pixels of 0.75 pt; LibreOffice prints a column of width w (characters) some w × 8.43 pixels wide
// (measured on its PDFs; a spreadsheet program shows it narrower).
constexpr double kYatayPiksel = (841.89 - 2 * 0.4 * 72) / 0.75;
// The same width for an upright page: (595.28 - 57.6) / 0.75, about 717 pixels, against some 1046
// for the wide one.
constexpr double kDikeyPiksel = (595.28 - 2 * 0.4 * 72) / 0.75;
double sutunPikseli(double genislik) { return genislik * 8.43; }
// The smallest scale a sheet is printed at on one page across (10 pt text at 8 pt); a wider one
// goes over two pages across.
constexpr double kEnKucukOlcek = 0.8;

// A sheet too wide for one page is printed at one scale instead of shrunk to any size: on one page
// across when that keeps 80 %, else over two pages across, the columns before `kirilma` (or where
// the two pages come out most even) on the first and the rest, under the print-title columns, on
// the next, at the scale that fits the wider of the two (at most 100 %).
void baskiyaYerlestir(Sayfa& sayfa, int sutunSayisi, std::optional<int> kirilma) {
  // Adds up the columns from `ilk` up to but not including `son`. A column without a width of its
  // own counts as 8.43 characters.
  auto genislik = [&](int ilk, int son) {
    double t = 0;
    for (int i = ilk; i < son; ++i) {
      auto it = sayfa.genislikler.find(i);
      t += sutunPikseli(it == sayfa.genislikler.end() ? 8.43 : it->second);
    }
    return t;
  };
  const double sayfaPiksel = sayfa.yatay ? kYatayPiksel : kDikeyPiksel;
  const double tumu = genislik(0, sutunSayisi);
  // `olcek` stays unset here, so xmlYaz() falls back to fitting the sheet to one page across.
  if (tumu <= sayfaPiksel) return;  // fits as it is
  // A little room for what the estimate misses.
  auto olcek = [&](double genislik) {
    // The cast rounds down and the 1.02 adds two per cent to the width, so both err towards a
    // smaller print. On a wide page, 1100 pixels give 93 %.
    return std::clamp(static_cast<int>(100 * sayfaPiksel / (genislik * 1.02)), 10, 100);
  };
  if (sayfaPiksel / tumu >= kEnKucukOlcek) {  // one page across at a readable scale
    sayfa.olcek = olcek(tumu);
    return;
  }
  double basliklar = 0;
  if (sayfa.baslikSutunlari)
    basliklar = genislik(sayfa.baslikSutunlari->first, sayfa.baslikSutunlari->second + 1);
  // The wider of the two pages if the break falls before column k. The title columns are counted
  // again for the second page, as they are printed there too.
  auto enGenis = [&](int k) {
    return std::max(genislik(0, k), basliklar + genislik(k, sutunSayisi));
  };
  if (!kirilma) {
    // Where the two pages come out most even, so neither is left mostly empty.
    const int ilk = sayfa.baslikSutunlari ? sayfa.baslikSutunlari->second + 2 : 1;
    // The search starts so that the first page holds at least one column besides the titles: with
    // titles 0 to 2 the earliest break is before column 4. Among equally good places the leftmost
    // wins, because only a strictly smaller width replaces it.
    kirilma = ilk;
    for (int k = ilk; k < sutunSayisi; ++k)
      if (enGenis(k) < enGenis(*kirilma)) kirilma = k;
  }
  sayfa.olcek = olcek(enGenis(*kirilma));
  // The break is the number of columns on the first page, the form in which xmlYaz() writes it.
  sayfa.sutunSonlari = {*kirilma};
}

// What the sheets need to know about a day, worked out once per month and shared by the timesheet
// and the posts sheet. `yazi` is the text under which assignments and timesheet codes are looked
// up.
struct GunBilgisi {
  Tarih tarih;
  std::string yazi;  // YYYY-MM-DD
  std::optional<Tatil> tatil;
  bool haftaSonu = false;
};

std::vector<GunBilgisi> gunBilgileri(std::string_view ay) {
  std::vector<GunBilgisi> gunler;
  for (const Tarih& t : ayGunleri(ay)) {
    gunler.push_back({t, tarihYaz(t), resmiTatil(t), haftaSonu(t)});
  }
  return gunler;
}

// Maps the time of day of a shift to its colour, so that the headers of the posts sheet and the
// worked days of the timesheet match.
Bicim zamanBicimi(VardiyaZamani z) {
  switch (z) {
    case VardiyaZamani::sabah:
      return Bicim::sabah;
    case VardiyaZamani::aksam:
      return Bicim::aksam;
    case VardiyaZamani::gece:
      return Bicim::gece;
  }
  return Bicim::hucre;
}

// Adds the leaving note in brackets when the person has one for this month.
std::string adVeNot(const Personel& p, std::string_view ay) {
  const auto not_ = p.ayrilisNotu(ay);
  return not_ ? p.ad + " (" + *not_ + ")" : p.ad;
}

// The need count text of a shift at a post: "2 kişi" or "2 kişi, hafta sonu 1".
std::string kisiSayisiYazisi(const Nokta& n, const std::string& vardiyaId) {
  const int hafta = n.kisi(vardiyaId);
  const int sonu = n.haftaSonuKisi(vardiyaId);
  std::string s = std::to_string(hafta) + " kişi";
  if (hafta != sonu) s += ", hafta sonu " + std::to_string(sonu);
  return s;
}

// A shift belongs to a post when it needs someone there on weekdays or at weekends. The pointers
// lead into isletme.vardiyalar and hold only while that list is left alone.
std::vector<const Vardiya*> noktaVardiyalari(const Isletme& isletme, const Nokta& n) {
  std::vector<const Vardiya*> liste;
  for (const Vardiya& v : isletme.vardiyalar) {
    if (n.kisi(v.id) > 0 || n.haftaSonuKisi(v.id) > 0) liste.push_back(&v);
  }
  return liste;
}

// One row per person: three name columns, a column per day, then the totals. Title, legend, blank
// row and header make up the first four rows, and the frozen panes and print titles at the end
// rely on that number.
Sayfa puantajSayfasi(const Isletme& isletme, std::string_view ay, const Cizelge& cizelge,
                     const std::vector<GunBilgisi>& gunler) {
  Sayfa sayfa("Puantaj", true);
  const int gunSayisi = static_cast<int>(gunler.size());

  sayfa.satir({isletme.ad + " · Puantaj · " + ayGoster(ay)}, Bicim::bolum, {}, 22);

  std::vector<std::string> lejant;
  for (const Vardiya& v : isletme.vardiyalar) {
    lejant.push_back(v.kisa + ": " + v.ad + " " + v.saatYazisi());
  }
  for (const char* oge :
       {"İ: izin", "R: rapor", "Ü: ücretsiz izin", "D: habersiz gelmedi", "boş: hafta tatili"}) {
    lejant.emplace_back(oge);
  }
  sayfa.satir({birlestir(lejant, " · ")}, Bicim::duz);
  sayfa.bosSatir();

  std::vector<std::optional<HucreDegeri>> baslik{"Sıra", "Sicil", "Ad Soyad"};
  // The gaps for the three name columns, and the missing entries for the totals at the end, take
  // the header format of the row.
  std::vector<std::optional<Bicim>> baslikBicimleri(3, std::nullopt);
  for (const GunBilgisi& g : gunler) {
    // The line feed puts the weekday under the day number; the header format wraps text, so it
    // shows as two lines.
    baslik.emplace_back(std::to_string(g.tarih.gun) + "\n" + kisaGunAdlari[g.tarih.haftaGunu()]);
    // A public holiday that falls on a weekend is shown as a holiday.
    baslikBicimleri.emplace_back(g.tatil       ? std::optional(Bicim::baslikTatil)
                                 : g.haftaSonu ? std::optional(Bicim::baslikHaftaSonu)
                                               : std::nullopt);
  }
  for (const char* b : kToplamBasliklari) baslik.emplace_back(b);
  sayfa.satir(baslik, Bicim::baslik, baslikBicimleri, 56);

  // The first assignment with a shift per person and day decides the colour of a worked day.
  std::unordered_map<std::string, const Atama*> ilkAtama;
  for (const Atama& a : cizelge.atamalar) {
    if (a.v.empty()) continue;
    // try_emplace does not replace an existing entry, so a second shift on the same day leaves the
    // first one in charge of the colour.
    ilkAtama.try_emplace(a.p + "|" + a.g, &a);
  }

  const std::vector<PuantajSatiri> satirlar = puantaj(isletme, ay);
  // The sums are kept in minutes and turned into hours once, at the end. Two people with 10
  // minutes each show 0.2 hours apiece, while the total of 20 minutes shows 0.3, not the 0.4 that
  // adding rounded cells would give.
  std::array<long long, kToplamSayisi> toplam{};
  int sira = 0;
  for (const PuantajSatiri& ps : satirlar) {
    std::vector<std::optional<HucreDegeri>> degerler;
    std::vector<std::optional<Bicim>> bicimler;
    degerler.reserve(3 + gunler.size() + kToplamSayisi);
    // Values and formats grow side by side, one format for each value; a push to only one of them
    // would shift the colours of the rest of the row.
    bicimler.reserve(degerler.capacity());
    degerler.emplace_back(++sira);
    bicimler.emplace_back(Bicim::hucre);
    degerler.emplace_back(ps.personel.sicil);
    bicimler.emplace_back(Bicim::hucre);
    degerler.emplace_back(adVeNot(ps.personel, ay));
    bicimler.emplace_back(Bicim::hucreSol);
    for (const GunBilgisi& g : gunler) {
      auto it = ps.gunler.find(g.yazi);
      Bicim b = Bicim::hucre;
      // A day without a code gets an empty text rather than no cell, so that its border and its
      // holiday or weekend colour are still drawn.
      if (it == ps.gunler.end() || it->second.empty()) {
        degerler.emplace_back(std::string());
        b = g.tatil ? Bicim::tatil : g.haftaSonu ? Bicim::haftaSonu : Bicim::hucre;
      } else {
        const std::string& kod = it->second;
        degerler.emplace_back(kod);
        // Leave codes share one colour. Any other code is coloured by the day's first shift; if no
        // assignment or shift is found for it, the cell stays plain.
        if (kod == "İ" || kod == "R" || kod == "D" || kod == "Ü") {
          b = Bicim::izin;
        } else if (auto a = ilkAtama.find(ps.personel.id + "|" + g.yazi); a != ilkAtama.end()) {
          if (const Vardiya* v = isletme.vardiya(a->second->v)) b = zamanBicimi(v->zaman());
        }
      }
      bicimler.emplace_back(b);
    }
    // Must follow kToplamBasliklari position by position, since the headings and the choice
    // between minutes and counts go by index.
    const std::array<int, kToplamSayisi> sayilar = {
        ps.calisilanGun,  ps.vardiyaSayisi,      ps.dakika,           ps.geceSayisi,
        ps.geceDakika,    ps.haftaSonuSayisi,    ps.tatilSayisi,      ps.tatilDakika,
        ps.izinGun,       ps.raporGun,           ps.ucretsizGun,      ps.gelmediGun,
        ps.fazlaDakika,   ps.fazlaSurelerDakika, ps.gunlukAsimDakika, ps.geceAraligiDakika,
        ps.yillikIzinGun, ps.mazeretIzinGun,     ps.digerIzinGun,     ps.haftaTatiliGun};
    for (int i = 0; i < kToplamSayisi; ++i) {
      const bool saat = saatSutunu(i);
      degerler.emplace_back(saat ? HucreDegeri(saatDegeri(sayilar[i])) : HucreDegeri(sayilar[i]));
      bicimler.emplace_back(Bicim::hucre);
      toplam[i] += sayilar[i];
    }
    sayfa.satir(degerler, Bicim::hucre, bicimler);
  }

  // Starts with gaps for the name and day columns, so nothing is drawn there except the word in
  // the name column. The totals are then appended and so fall under their own headings.
  std::vector<std::optional<HucreDegeri>> toplamSatiri(3 + gunler.size());
  std::vector<std::optional<Bicim>> toplamBicimleri(3 + gunler.size());
  toplamSatiri[2] = HucreDegeri("Toplam");
  toplamBicimleri[2] = Bicim::hucreKalin;
  for (int i = 0; i < kToplamSayisi; ++i) {
    const bool saat = saatSutunu(i);
    toplamSatiri.emplace_back(saat ? HucreDegeri(saatDegeri(static_cast<int>(toplam[i])))
                                   : HucreDegeri(static_cast<long long>(toplam[i])));
    toplamBicimleri.emplace_back(Bicim::baslik);
  }
  sayfa.satir(toplamSatiri, Bicim::baslik, toplamBicimleri);
  sayfa.bosSatir();

  // Printed at three quarters, the notes keep to 10 pt so that they stay readable.
  constexpr Bicim kNot = Bicim::duz;
  // A month without a holiday note gets no row for it.
  if (auto tatiller = tatilNotu(ay)) sayfa.satir({*tatiller}, kNot);
  sayfa.satir({"Saatler ara dinlenmeler düşülmüş çalışma süresidir. "
               "Kutularda: İ izin, R rapor, Ü ücretsiz izin, D habersiz gelmedi."},
              kNot);
  sayfa.satir({"Resmî tatil ve gece 20-06 arası saatler saate göre sayılır: resmî tatil 00.00'da, "
               "arife 13.00'te başlar; gece yarısını geçen vardiyanın ertesi güne düşen kısmı "
               "ertesi günün durumuna göre sayılır. Vardiyanın ara dinlenmesi vardiyaya eşit "
               "yayılmış kabul edilir."},
              kNot);
  // More than one month in the balancing period means that the 45 hours are averaged over it, so
  // the note has to describe another rule than the weekly one.
  if (denklestirmeDonemi(isletme, ay).size() > 1)
    sayfa.satir({"45 saati aşan: " + denklestirmeYazisi(isletme, ay) +
                 ". Dönemin haftalarındaki çalışmanın, hafta sayısı × 45 saati aşan kısmı; "
                 "dönemin son ayının puantajına yazılır. Hafta, pazar günü hangi aydaysa o aya "
                 "sayılır."},
                kNot);
  else
    sayfa.satir({"45 saati aşan: haftalık (pazartesi-pazar) çalışmanın 45 saati aşan kısmı. "
                 "Hafta, pazar günü hangi aydaysa o ayın puantajına yazılır."},
                kNot);
  sayfa.satir({"Fazla sürelerle: haftalık süresi 45 saatin altında kararlaştırılanların (kısmi "
               "süreli ya da işletmenin haftalık süresi) bu süreyi 45 saate kadar aşan çalışması "
               "(%25 zamlı); 45 saati aşan kısım %50 zamlıdır. Günde 11 saati aşan: bir günde 11 "
               "çalışma saatini aşan kısım, ayrıca gösterilir (45 saati aşana ikinci kez "
               "eklenmez)."},
              kNot);
  sayfa.satir({"Pilta ile hazırlandı. "
               "Bordro ve fazla çalışma ücreti hesabında muhasebeciniz son kontrolü yapmalıdır."},
              kNot);

  // Rows 1 to 4 and the three name columns stay in view. The print titles say the same in another
  // count: rows from 1, columns from 0.
  sayfa.donukSatir = 4;
  sayfa.donukSutun = 3;
  // On paper, too, every page of a long list starts with the day headers and the names.
  sayfa.baslikSatirlari = std::pair{1, 4};
  sayfa.baslikSutunlari = std::pair{0, 2};
  // Narrow enough that the days and, on the next page across, the totals print at 10 pt × 72 %
  // or more (the notes are 10 pt too), wide enough that "Cum" stays on one line.
  sayfa.genislikler[0] = 4;
  sayfa.genislikler[1] = 7;
  sayfa.genislikler[2] = 21;
  // Days begin at column 3 and the totals directly after them, so the positions shift with the
  // length of the month.
  for (int i = 0; i < gunSayisi; ++i) sayfa.genislikler[3 + i] = 4.4;
  for (int i = 0; i < kToplamSayisi; ++i) sayfa.genislikler[3 + gunSayisi + i] = 6.5;
  // The break is forced between the days and the totals. For 31 days the first page is 32 + 31 ×
  // 4.4 = 168.4 characters wide, about 1420 pixels, which gives a scale of 72 %.
  baskiyaYerlestir(sayfa, 3 + gunSayisi + kToplamSayisi, 3 + gunSayisi);
  return sayfa;
}

// --- Printed height of the posts sheet, estimated on the safe side ---
// A4 portrait within the sheet's margins (0.4 in left and right, 0.5 in top and bottom), in
// points.
constexpr double kBaskiGenisligi = 595.28 - 2 * 0.4 * 72;
// 841.89 less 72 points of margins leaves about 770 points for the rows of a page at full size.
constexpr double kBaskiYuksekligi = 841.89 - 2 * 0.5 * 72;
// A row of one line of 10 pt text (the sheets' default height), and each further wrapped line.
constexpr double kSatirBoyu = 15;
// Two wrapped lines are thus taken as 28 points, three as 41.
constexpr double kEkSatirBoyu = 13;
// Part of the page the estimate may fill: what it misjudges costs a shorter page, never a page
// that starts without its header.
constexpr double kGuvenPayi = 0.9;

// Lines a wrapped cell needs in a column of `genislik` characters: words are kept whole, and a
// line is taken to hold a few characters less than the width (letters are wider than digits).
int sarilmisSatirSayisi(std::string_view metin, double genislik) {
  // A column of 34 characters is taken to hold 30, one of 10 holds 6, and none fewer than 4. In
  // the narrow one, two words of 4 and 6 letters need 4 + 1 + 6 = 11 places and so take two lines.
  const std::size_t sigar = static_cast<std::size_t>(std::max(4.0, genislik - 4));
  int satirlar = 1;
  std::size_t dolu = 0;
  for (const std::string& kelime : bol(metin, " ")) {
    std::size_t n = harfSayisi(kelime);
    if (dolu > 0 && dolu + 1 + n <= sigar) {
      dolu += 1 + n;
      continue;
    }
    if (dolu > 0) ++satirlar;
    // A word of 14 letters on lines of 6 leaves 8, then 2: two further lines, with 2 letters on
    // the last, where the next word may still join.
    while (n > sigar) {  // a word longer than the line is broken over lines
      n -= sigar;
      ++satirlar;
    }
    dolu = n;
  }
  return satirlar;
}

// The height in points a row needs for its most wrapped cell. It is written into the sheet when
// more than one line: LibreOffice keeps an unsized row at one line and draws the rest of a long
// list of names over the rows below.
double satirYuksekligi(const std::vector<std::optional<HucreDegeri>>& degerler,
                       const std::vector<double>& genislikler) {
  // Only texts can wrap, so numbers and gaps are passed over. The tallest cell decides: three
  // lines give 15 + 2 × 13 = 41 points.
  int enCok = 1;
  for (std::size_t i = 0; i < degerler.size() && i < genislikler.size(); ++i) {
    if (!degerler[i]) continue;
    if (const auto* metin = std::get_if<std::string>(&degerler[i]->deger))
      enCok = std::max(enCok, sarilmisSatirSayisi(*metin, genislikler[i]));
  }
  return kSatirBoyu + (enCok - 1) * kEkSatirBoyu;
}

// A one-line row is left without a height, so it keeps the sheet's default.
std::optional<double> yazilacakYukseklik(double boy) {
  return boy > kSatirBoyu ? std::optional(boy) : std::nullopt;
}

// Lists for each post, day by day, who works which shift and where people are missing. The page
// breaks are set by hand: `dolu` follows the estimated height used on the current page and is
// reset wherever a break is pushed.
Sayfa noktalarSayfasi(const Isletme& isletme, std::string_view ay, const Cizelge& cizelge,
                      const std::vector<GunBilgisi>& gunler) {
  Sayfa sayfa("Noktalar", false);
  sayfa.satir({isletme.ad + " · Noktalar · " + ayGoster(ay)}, Bicim::bolum, {}, 22);
  // The day column is repeated too, should a page ever be cut across.
  sayfa.baslikSutunlari = std::pair{0, 0};

  // Names per post, shift and day, in the order of the month's assignments.
  std::unordered_map<std::string_view, const Personel*> kisiler;
  // The keys are views of the ids inside isletme.personel, which must stay unchanged while the map
  // is in use.
  for (const Personel& p : isletme.personel) kisiler.try_emplace(p.id, &p);
  std::unordered_map<std::string, std::vector<std::string>> adlar;
  for (const Atama& a : cizelge.atamalar) {
    // An assignment without a shift or without a post has no cell on this sheet. One whose person
    // is not found still shows as "?", so that the place does not look empty.
    if (a.v.empty() || a.n.empty()) continue;
    const auto k = kisiler.find(a.p);
    adlar[a.n + "|" + a.v + "|" + a.g].push_back(k == kisiler.end() ? "?" : k->second->ad);
  }

  // All posts share the same columns, so the widest post decides how many there are; at least one
  // is kept for a business without any.
  std::size_t enCokVardiya = 1;
  for (const Nokta& n : isletme.noktalar)
    enCokVardiya = std::max(enCokVardiya, noktaVardiyalari(isletme, n).size());
  // Column widths (characters) and the scale that fits them to the paper's width; a character is
  // taken as 7 pixels (0.75 pt each), a little narrower than it prints, so the scale comes out
  // larger and the page holds fewer rows than it really does.
  std::vector<double> genislikler{10};
  for (std::size_t i = 0; i < enCokVardiya; ++i) genislikler.push_back(34);
  double genislik = 0;
  for (double g : genislikler) genislik += g * 7 * 0.75;
  // A sheet shrunk to the paper's width holds more rows, hence the division by the scale. Two
  // shifts need 409.5 points and print at full size, leaving about 693 points after the margin of
  // safety; four need 766.5, shrink to about 70 % and leave about 988.
  const double sayfaBoyu =
      kBaskiYuksekligi / std::min(1.0, kBaskiGenisligi / genislik) * kGuvenPayi;
  double dolu = 22;  // the sheet's title row
  bool ilkNokta = true;

  for (const Nokta& n : isletme.noktalar) {
    const auto vardiyalar = noktaVardiyalari(isletme, n);
    // Skipped before any break is set, so a post without shifts does not leave an empty page.
    if (vardiyalar.empty()) continue;

    std::vector<std::optional<HucreDegeri>> baslik{"Gün"};
    std::vector<std::optional<Bicim>> baslikBicimleri{Bicim::baslik};
    for (const Vardiya* v : vardiyalar) {
      baslik.emplace_back(v->ad + " " + v->saatYazisi() + " (" + kisiSayisiYazisi(n, v->id) + ")");
      baslikBicimleri.emplace_back(zamanBicimi(v->zaman()));
    }
    // The name wraps in the narrow day column: its row is as tall as its lines.
    const std::string devamAdi = n.ad + " (devam)";
    const double adBoyu = satirYuksekligi({n.ad}, genislikler);
    const double devamAdBoyu = satirYuksekligi({devamAdi}, genislikler);
    // Writes the two rows that open a page, the name and the shift headers. The heights added to
    // `dolu` below must match these rows.
    auto basliklar = [&](bool devam) {
      sayfa.satir({devam ? devamAdi : n.ad}, Bicim::hucreKalin, {},
                  yazilacakYukseklik(devam ? devamAdBoyu : adBoyu));
      sayfa.satir(baslik, Bicim::baslik, baslikBicimleri, 28);
    };
    const double baslikBoyu = adBoyu + 28;
    const double devamBoyu = devamAdBoyu + 28;

    // Every post starts a page of its own, under its name and header.
    if (!ilkNokta) {
      // Pushed before the blank row, so that the blank row is already the first one of the new
      // page. The first post needs no break, as it follows the sheet's title.
      sayfa.sayfaSonlari.push_back(sayfa.satirSayisi());
      dolu = 0;
    }
    ilkNokta = false;
    sayfa.bosSatir();
    basliklar(false);
    dolu += kSatirBoyu + baslikBoyu;
    // Keeps a day that is too tall for any page from being pushed on again and again: a break is
    // made only when at least one day already stands on the page.
    bool sayfadaGunVar = false;

    // Lets a day without names be read through the same reference as the others, without adding an
    // entry to the map.
    static const std::vector<std::string> bos;
    for (const GunBilgisi& g : gunler) {
      const Bicim gunBicimi = g.tatil       ? Bicim::tatil
                              : g.haftaSonu ? Bicim::haftaSonu
                                            : Bicim::hucreSol;
      std::vector<std::optional<HucreDegeri>> degerler{std::to_string(g.tarih.gun) + " " +
                                                       kisaGunAdlari[g.tarih.haftaGunu()]};
      std::vector<std::optional<Bicim>> bicimler{gunBicimi};
      const bool acik = n.acik(g.tarih);
      for (const Vardiya* v : vardiyalar) {
        auto it = adlar.find(n.id + "|" + v->id + "|" + g.yazi);
        const std::vector<std::string>& kisiler = it == adlar.end() ? bos : it->second;
        const int gereken = n.gereken(v->id, g.tarih);
        // On a closed day people who are assigned all the same are shown and marked like a
        // shortage, so that the clash can be seen.
        if (!acik) {
          if (kisiler.empty()) {
            degerler.emplace_back("Kapalı");
            bicimler.emplace_back(Bicim::haftaSonu);
          } else {
            degerler.emplace_back(birlestir(kisiler, ", ") + " (nokta bu gün kapalı)");
            bicimler.emplace_back(Bicim::eksik);
          }
        } else if (gereken <= 0 && kisiler.empty()) {
          degerler.emplace_back("—");
          bicimler.emplace_back(Bicim::haftaSonu);
        } else {
          std::vector<std::string> ogeler = kisiler;
          // Negative when more people are assigned than needed; then only the names appear. A need
          // of 3 with one name gives that name followed by "2 kişi eksik".
          const int eksik = gereken - static_cast<int>(kisiler.size());
          // A day before the first one the program planned: nobody planned it, no shortage.
          const bool plansiz = cizelge.planlanmamis(g.yazi);
          if (eksik > 0)
            ogeler.push_back(plansiz ? std::string("planlanmadı")
                                     : std::to_string(eksik) + " kişi eksik");
          degerler.emplace_back(birlestir(ogeler, ", "));
          bicimler.emplace_back(eksik > 0 && !plansiz ? Bicim::eksik : gunBicimi);
        }
      }
      // A day that no longer fits goes on a new page, under the post's name and header again.
      const double boy = satirYuksekligi(degerler, genislikler);
      if (sayfadaGunVar && dolu + boy > sayfaBoyu) {
        sayfa.sayfaSonlari.push_back(sayfa.satirSayisi());
        basliklar(true);
        // The continued page has no blank row, so only the name and header rows count; the day
        // itself is added below.
        dolu = devamBoyu;
      }
      sayfa.satir(degerler, Bicim::hucre, bicimler, yazilacakYukseklik(boy));
      dolu += boy;
      sayfadaGunVar = true;
    }
  }
  for (std::size_t i = 0; i < genislikler.size(); ++i)
    sayfa.genislikler[static_cast<int>(i)] = genislikler[i];
  return sayfa;
}

Sayfa vardiyalarSayfasi(const Isletme& isletme) {
  Sayfa sayfa("Vardiyalar", false);
  sayfa.satir({isletme.ad + " · Vardiyalar"}, Bicim::bolum, {}, 22);
  sayfa.bosSatir();
  sayfa.satir({"Kısa", "Vardiya", "Başlangıç", "Bitiş", "Ara dinlenme (dk)", "Çalışma (saat)",
               "Gece çalışması"},
              Bicim::baslik, {}, 28);
  for (const Vardiya& v : isletme.vardiyalar) {
    // The end may lie past midnight, counted on from the start day: 1800 minutes become 360, six
    // in the morning.
    sayfa.satir({v.kisa, v.ad, saatYaz(v.baslangic), saatYaz(v.bitis() % 1440), v.mola,
                 saatDegeri(v.calismaDakikasi()), v.geceVardiyasi() ? "Evet" : "Hayır"});
  }
  const double genislik[] = {7, 18, 11, 11, 16, 14, 15};
  for (int i = 0; i < 7; ++i) sayfa.genislikler[i] = genislik[i];
  // A long list of shifts prints every page under the title and the header.
  sayfa.baslikSatirlari = std::pair{1, 3};
  return sayfa;
}

// The calendar year of the month up to that month, per person: work, overtime against the legal
// 270 hours, nights, Sundays, public holidays and leave days, and the overtime of each month.
Sayfa yilOzetiSayfasi(const Isletme& isletme, std::string_view ay) {
  Sayfa sayfa("Yıl özeti", true);
  const auto t = tarihCoz(std::string(ay) + "-01");
  // A month text that is not a date gives a sheet with its name and no rows.
  if (!t) return sayfa;
  // January stands alone; later months give a range that starts with January.
  const std::string aylar =
      t->ay == 1 ? std::string(ayAdlari[0])
                 : std::string(ayAdlari[0]) + "-" + ayAdlari[static_cast<std::size_t>(t->ay - 1)];
  sayfa.satir({isletme.ad + " · Yıl özeti · " + std::to_string(t->yil) + " (" + aylar + ")"},
              Bicim::bolum, {}, 22);
  sayfa.bosSatir();
  std::vector<std::optional<HucreDegeri>> baslik{"Sıra",
                                                 "Sicil",
                                                 "Ad Soyad",
                                                 "Çalışılan saat",
                                                 "45 saati aşan saat",
                                                 "270 saatten kalan",
                                                 "Sınırın aşıldığı ay",
                                                 "Fazla sürelerle saat",
                                                 "Günde 11 saati aşan saat",
                                                 "Gece",
                                                 "Pazar",
                                                 "Resmî tatil",
                                                 "Resmî tatil saat",
                                                 "İzin",
                                                 "Rapor",
                                                 "Ücretsiz",
                                                 "Gelmedi",
                                                 "Yıllık izin hakkı (gün)",
                                                 "Kullanılan yıllık izin (gün)",
                                                 "Kalan yıllık izin (gün)"};
  // Taken before the month columns are appended, so it counts the fixed columns: 20. The widths
  // and the page layout at the end add the months to it.
  const int ozetSutunu = static_cast<int>(baslik.size());
  for (int a = 1; a <= t->ay; ++a)
    baslik.emplace_back(std::string(ayAdlari[static_cast<std::size_t>(a - 1)]) + " fazla");
  sayfa.satir(baslik, Bicim::baslik, {}, 56);
  int sira = 0;
  for (const YilOzetiSatiri& s : yilOzeti(isletme, t->yil, t->ay)) {
    // A figure that is not known is shown as a dash, so it cannot be mistaken for 0 days.
    auto gunler = [](const std::optional<int>& g) {
      return g ? HucreDegeri(*g) : HucreDegeri("—");
    };
    // Follows the order of `baslik`. The formats below address some of these by position: 5 is the
    // time left of the 270 hours, 6 the month the limit was passed, 19 the remaining leave.
    std::vector<std::optional<HucreDegeri>> d{
        ++sira,
        s.personel.sicil,
        s.personel.ad,
        saatDegeri(s.dakika),
        saatDegeri(s.fazlaDakika),
        saatDegeri(s.kalanFazlaDakika()),
        s.asimAyi ? HucreDegeri(ayAdlari[static_cast<std::size_t>(*s.asimAyi - 1)])
                  : HucreDegeri("—"),
        saatDegeri(s.fazlaSurelerDakika),
        saatDegeri(s.gunlukAsimDakika),
        s.gece,
        s.pazar,
        s.tatil,
        saatDegeri(s.tatilDakika),
        s.izinGun,
        s.raporGun,
        s.ucretsizGun,
        s.gelmediGun,
        gunler(s.izinHakki),
        s.kullanilanIzin,
        gunler(s.kalanIzin())};
    std::vector<std::optional<Bicim>> bicimler{std::nullopt, std::nullopt, Bicim::hucreSol};
    // Widened to the fixed columns before positions 5, 6 and 19 are set. The month columns are
    // appended to the values only and take the format of the row.
    bicimler.resize(d.size());
    // Once the yearly limit is passed, the remaining hours and the month are marked together;
    // leave is marked only when more was taken than was due.
    if (s.asimAyi) bicimler[5] = bicimler[6] = Bicim::eksik;
    if (s.kalanIzin() && *s.kalanIzin() < 0) bicimler[19] = Bicim::eksik;
    for (int a = 0; a < t->ay; ++a)
      d.emplace_back(saatDegeri(s.ayFazla[static_cast<std::size_t>(a)]));
    sayfa.satir(d, Bicim::hucre, bicimler);
  }
  sayfa.bosSatir();
  // Short lines: a note longer than the first page across would run on to a page of its own.
  for (const std::string& n :
       {"45 saati aşan: puantajdaki gibi (" + denklestirmeYazisi(isletme, ay) +
            "), pazarı o ayda olan haftaların 45 saati aşan kısmı.",
        std::string("Yıllık fazla çalışma 270 saati geçemez (4857 sayılı İş Kanunu, madde 41)."),
        std::string("Yıllık izin hakkı (İş Kanunu, madde 53): işe giriş gününün bu yıldaki yıl "
                    "dönümünde 1-5 yıl kıdeme 14, 5-15 yıla 20, 15 yıl ve üstüne 26 gün;"),
        std::string("o gün 18 yaşında ya da küçük, 50 yaşında ya da büyük olana en az 20 gün."),
        "Kullanılan: bu yılın ilk " + std::to_string(t->ay) +
            " ayındaki yıllık izin günleri; hafta tatili ve resmî tatil günleri sayılmaz."})
    sayfa.satir({n}, Bicim::duz);
  // Title, blank row and header are the three frozen rows.
  sayfa.donukSatir = 3;
  sayfa.donukSutun = 3;
  // Every printed page starts with the header row and the names.
  sayfa.baslikSatirlari = std::pair{1, 3};
  sayfa.baslikSutunlari = std::pair{0, 2};
  sayfa.genislikler[0] = 4;
  sayfa.genislikler[1] = 7;
  sayfa.genislikler[2] = 21;
  for (int i = 3; i < ozetSutunu + t->ay; ++i) sayfa.genislikler[i] = 9;
  // No fixed break here, so the most even one is sought. In November there are 31 columns, and a
  // break before column 17 gives two pages of 158 characters each, the second counting the names
  // again.
  baskiyaYerlestir(sayfa, ozetSutunu + t->ay, std::nullopt);
  return sayfa;
}

}  // namespace

// Answers nothing when the month has no schedule or when none of its assignments carries a shift,
// so callers need not deal with an empty workbook. The sheets stand in the order in which they are
// added here.
std::optional<std::vector<Sayfa>> puantajSayfalari(const Isletme& isletme, std::string_view ay) {
  const Cizelge* cizelge = isletme.cizelgeler.bul(std::string(ay));
  if (!cizelge) return std::nullopt;
  const bool vardiyaVar = std::any_of(cizelge->atamalar.begin(), cizelge->atamalar.end(),
                                      [](const Atama& a) { return !a.v.empty(); });
  if (!vardiyaVar) return std::nullopt;
  // The day list is made once and passed to both sheets that show days, so they agree on holidays
  // and weekends.
  const auto gunler = gunBilgileri(ay);
  std::vector<Sayfa> sayfalar;
  sayfalar.push_back(puantajSayfasi(isletme, ay, *cizelge, gunler));
  sayfalar.push_back(noktalarSayfasi(isletme, ay, *cizelge, gunler));
  sayfalar.push_back(vardiyalarSayfasi(isletme));
  sayfalar.push_back(yilOzetiSayfasi(isletme, ay));
  return sayfalar;
}

// Passes the missing result on, so a month without shifts gives no file at all.
std::optional<QByteArray> puantajExceli(const Isletme& isletme, std::string_view ay) {
  auto sayfalar = puantajSayfalari(isletme, ay);
  if (!sayfalar) return std::nullopt;
  return xlsxYaz(*sayfalar);
}

// Characters that file systems refuse become dashes. All of them are ASCII, so changing single
// bytes cannot damage a Turkish letter. Only the business name is treated this way; a blank one is
// replaced first.
std::string excelDosyaAdi(const Isletme& isletme, std::string_view ay) {
  std::string ad = kirp(isletme.ad);
  if (ad.empty()) ad = "İşletme";
  for (char& c : ad) {
    switch (c) {
      case '\\':
      case '/':
      case ':':
      case '*':
      case '?':
      case '"':
      case '<':
      case '>':
      case '|':
        c = '-';
        break;
      default:
        break;
    }
  }
  return ad + " puantaj " + ayGoster(ay) + ".xlsx";
}

}  // namespace pilta
