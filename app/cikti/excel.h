#pragma once
// The XLSX writer (a small sheet model, SpreadsheetML parts, one fixed style sheet and a ZIP
// writer) and the timesheet workbook built with it.
#include <QByteArray>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "isletme.h"

namespace pilta {

// Style kind of a cell. The position number is the index of the cell format in the fixed style
// sheet, so the order here and the order of cellXfs must agree.
enum class Bicim {
  duz,              // 0 plain
  baslik,           // 1 bold, grey-green fill, border, centred
  hucre,            // 2 border, centred
  bolum,            // 3 sheet title
  hucreSol,         // 4 border, left
  hucreKalin,       // 5 bold, border, left
  sabah,            // 6 morning shift
  aksam,            // 7 evening shift
  gece,             // 8 night shift
  izin,             // 9 leave codes
  haftaSonu,        // 10 weekend and closed cells
  tatil,            // 11 public-holiday cells
  not_,             // 12 notes and legends ("not" is a C++ keyword)
  baslikHaftaSonu,  // 13 header of a weekend day
  baslikTatil,      // 14 header of a public holiday
  eksik,            // 15 shortages and breaches (red)
};

// A cell value: a number or a text.
struct HucreDegeri {
  std::variant<double, std::string> deger;

  HucreDegeri(int sayi) : deger(static_cast<double>(sayi)) {}
  HucreDegeri(long long sayi) : deger(static_cast<double>(sayi)) {}
  HucreDegeri(double sayi) : deger(sayi) {}
  HucreDegeri(const char* metin) : deger(std::string(metin)) {}
  HucreDegeri(std::string metin) : deger(std::move(metin)) {}
  HucreDegeri(std::string_view metin) : deger(std::string(metin)) {}

  bool sayiMi() const { return std::holds_alternative<double>(deger); }
  bool operator==(const HucreDegeri&) const = default;
};

struct Hucre {
  HucreDegeri deger;
  Bicim bicim = Bicim::hucre;
  bool operator==(const Hucre&) const = default;
};

using HucreSatiri = std::vector<std::optional<Hucre>>;

// One worksheet being built.
struct Sayfa {
  std::string ad;
  bool yatay = true;  // landscape
  std::vector<HucreSatiri> satirlar;
  std::map<int, double> yukseklikler;    // row index (from 0) → height in points
  std::map<int, double> genislikler;     // column index (from 0) → width in characters
  std::vector<std::string> birlesimler;  // merged ranges such as A1:C1
  int donukSatir = 0;
  int donukSutun = 0;
  // Print titles: rows (1-based, first..last) and columns (0-based, first..last) repeated on
  // every printed page; written as the workbook's _xlnm.Print_Titles name of this sheet.
  std::optional<std::pair<int, int>> baslikSatirlari;
  std::optional<std::pair<int, int>> baslikSutunlari;
  // Manual page breaks: the 1-based rows after which a new printed page starts.
  std::vector<int> sayfaSonlari;
  // Manual column breaks: the 0-based columns that start a new printed page across.
  std::vector<int> sutunSonlari;
  // Printed at this scale (10..400 %) instead of fitted to one page wide.
  std::optional<int> olcek;

  explicit Sayfa(std::string ad, bool yatay = true) : ad(std::move(ad)), yatay(yatay) {}

  // Appends a row: an absent value gives an absent cell; bicimler[i], when given and present,
  // overrides bicim for value i.
  void satir(const std::vector<std::optional<HucreDegeri>>& degerler, Bicim bicim = Bicim::hucre,
             const std::vector<std::optional<Bicim>>& bicimler = {},
             std::optional<double> yukseklik = std::nullopt);
  void bosSatir();
  int satirSayisi() const { return static_cast<int>(satirlar.size()); }

  // The worksheet XML of the sheet.
  std::string xml() const;
  void xmlYaz(std::string& hedef) const;
};

// Column letters of a 0-based column index: 0 → A, 25 → Z, 26 → AA.
std::string sutunAdi(int indeks);
// XML-escaped text; control characters other than tab, line feed and carriage return are dropped.
std::string kacis(std::string_view metin);
// The final sheet name for a requested one; adds its name key to kullanilanlar.
std::string sayfaAdi(std::string_view istenen, std::set<std::string>& kullanilanlar);

// The bytes of an .xlsx file holding the sheets in tab order.
QByteArray xlsxYaz(const std::vector<Sayfa>& sayfalar);
// A ZIP archive of the entries (path, bytes) in their order.
QByteArray zipYaz(const std::vector<std::pair<std::string, std::string>>& girdiler);
// The ZIP checksum of the bytes.
std::uint32_t crc32(std::string_view veri);

// --- Timesheet workbook ---

// Minutes as an hours cell value: whole hours as an integer, else rounded to one decimal.
double saatDegeri(int dakika);

// "Puantaj", "Noktalar", "Vardiyalar", "Yıl özeti"; absent when the month has no assignment with a
// shift.
// Printed, every page starts with its headers: "Puantaj" and "Vardiyalar" repeat their header rows
// as print titles; on "Noktalar", whose posts have headers of their own, each post starts a new
// page, and a post whose days run past one page goes on under its name + " (devam)" and its
// header again, on a page of its own (the rows per page estimated on the safe side).
std::optional<std::vector<Sayfa>> puantajSayfalari(const Isletme& isletme, std::string_view ay);
// The workbook bytes; absent when puantajSayfalari is.
std::optional<QByteArray> puantajExceli(const Isletme& isletme, std::string_view ay);
// Proposed file name: "Merkez puantaj Ocak 2026.xlsx".
std::string excelDosyaAdi(const Isletme& isletme, std::string_view ay);

}  // namespace pilta
