// The XLSX writer and the timesheet workbook, checked with the tools a user's spreadsheet program
// stands for: unzip -t for the archive, xmllint for every part, openpyxl for the content.
#include "cikti/excel.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "cikti_destek.h"
#include "veri/metin_donusumu.h"
#include "yil_ozeti.h"

using namespace pilta;
using namespace pilta::test;

namespace {

// Low byte first, as ZIP stores its fields: the bytes 21 5C give 0x5C21. The casts to unsigned
// char matter because a plain char may be signed, and a byte of 0x80 or more would then spread its
// sign bit over the high half. The caller must keep i + 1 inside the array.
std::uint16_t oku16(const QByteArray& b, qsizetype i) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) |
                                    (static_cast<unsigned char>(b[i + 1]) << 8));
}
// Joins two 16-bit halves, low half first: 50 4B 03 04 gives 0x4B50 and 0x0403, so 0x04034B50.
std::uint32_t oku32(const QByteArray& b, qsizetype i) {
  // The high half is widened before the shift. Left as 16 bits it would be promoted to a signed
  // int, and a half of 0x8000 or more would overflow it.
  return static_cast<std::uint32_t>(oku16(b, i)) |
         (static_cast<std::uint32_t>(oku16(b, i + 2)) << 16);
}

// Dumps every cell of every sheet (value, style index, bold, fill) with the frozen panes and the
// column widths, as JSON.
const char* kOkuyucu = R"PY(
import json, sys, openpyxl
from openpyxl.utils import get_column_letter
wb = openpyxl.load_workbook(sys.argv[1])
out = {"sayfalar": wb.sheetnames}
for ws in wb.worksheets:
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            if c.value is None and not c.has_style:
                continue
            fill = c.fill.fgColor.rgb if c.fill is not None and c.fill.fill_type == "solid" else None
            cells[c.coordinate] = [c.value, c.style_id, bool(c.font.b), fill]
    widths = {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth}
    heights = {str(k): v.height for k, v in ws.row_dimensions.items() if v.height is not None}
    out[ws.title] = {"hucreler": cells, "donuk": ws.freeze_panes, "genislik": widths,
                     "yukseklik": heights, "yon": ws.page_setup.orientation,
                     "enSutun": ws.max_column,
                     "basliklar": [ws.print_title_rows, ws.print_title_cols],
                     "sonlar": [b.id for b in ws.row_breaks.brk],
                     "sutunSonlari": [b.id for b in ws.col_breaks.brk],
                     "olcek": ws.page_setup.scale,
                     "sigdir": bool(ws.sheet_properties.pageSetUpPr.fitToPage)
                               if ws.sheet_properties.pageSetUpPr is not None else False}
print(json.dumps(out, ensure_ascii=False))
)PY";

}  // namespace

// Qt Test runs the private slots in declaration order, except that initTestCase goes first
// wherever it stands. It fills kitap_, which the layout and cell tests then read without changing
// it. The other tests build their own sheets or workbooks. If initTestCase fails, Qt Test runs
// none of the others.
class ExcelTesti : public QObject {
  Q_OBJECT

 private:
  // Keyed by sheet title, plus "sayfalar" for the list of titles in workbook order.
  QJsonObject kitap_;  // openpyxl's view of the timesheet workbook of May 2026
  // Deleted with its contents when the test object goes. The tests share this one directory, so a
  // new test needs a file name of its own or it overwrites another's file.
  QTemporaryDir klasor_;

  // Gives [value, style index, bold, fill]. A missing sheet or cell falls through the lookups as
  // undefined and ends as an empty array, so callers test isEmpty. The sheet name is read as
  // Latin-1, which has no "ı"; that is why the "Yıl özeti" sheet is looked up with QStringLiteral
  // instead.
  QJsonArray hucre(const char* sayfa, const char* adres) const {
    return kitap_[QLatin1String(sayfa)][QLatin1String("hucreler")][QLatin1String(adres)].toArray();
  }

  // Saves the bytes, has openpyxl load them and parses the JSON it prints. Failure comes back as
  // an empty object and does not stop the test here, so the caller has to notice it by checking
  // the object or a value in it.
  QJsonObject workbookOku(const QByteArray& veri, const QString& ad) {
    const QString yol = klasor_.filePath(ad);
    if (!dosyayaYaz(yol, veri)) return {};
    // With -c the script itself is an argument and the path after it becomes sys.argv[1]. The
    // interpreter is named by its full path, so openpyxl has to be installed for that one,
    // whichever python3 comes first on PATH.
    const Sonuc s = calistir(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral("-c"), QString::fromUtf8(kOkuyucu), yol});
    // A Python error is logged for whoever reads the test output. Without JSON on its standard
    // output, the parse below yields a null document and so an empty object.
    if (s.kod != 0) qWarning() << s.hata;
    return QJsonDocument::fromJson(s.cikti).object();
  }

 private slots:
  // Column indexes are 0-based and the letters have no zero digit, so the rows sit where the
  // length changes: 25 is Z and 26 is AA, 701 is ZZ and 702 is AAA. In between, 46 is 26 + 20,
  // which gives A then U.
  void sutunAdlari() {
    const std::pair<int, const char*> tablo[] = {{0, "A"},   {25, "Z"},  {26, "AA"},  {27, "AB"},
                                                 {28, "AC"}, {46, "AU"}, {701, "ZZ"}, {702, "AAA"}};
    // The expected text is wrapped in std::string so that contents are compared, not pointers.
    for (const auto& [i, beklenen] : tablo) QCOMPARE(sutunAdi(i), std::string(beklenen));
  }

  void sayfaAdlari() {
    // One name beyond the 31-unit limit and, below, one exactly on it. The second needs cutting
    // just when a suffix is added: 27 letters plus the 4 characters of " (2)" make 31 again.
    const std::string kirk(40, 'x');
    const std::string otuzBir(31, 'y');
    struct Durum {
      std::vector<std::string> istenenler;
      std::vector<std::string> beklenenler;
    } tablo[] = {
        {{"Ocak/Şubat"}, {"Ocak-Şubat"}},
        {{"a:b\\c?d*e[f]"}, {"a-b-c-d-e-f-"}},
        {{"  ", ""}, {"Sayfa", "Sayfa (2)"}},
        {{kirk}, {std::string(31, 'x')}},
        {{"Puantaj", "Puantaj", "puantaj"}, {"Puantaj", "Puantaj (2)", "puantaj (3)"}},
        {{"IŞIK", "ışık"}, {"IŞIK", "ışık (2)"}},
        {{otuzBir, otuzBir}, {otuzBir, std::string(27, 'y') + " (2)"}},
        // A character outside the BMP counts two code units and is never split.
        {{std::string(30, 'z') + "😀"}, {std::string(30, 'z')}},
    };
    for (const auto& d : tablo) {
      // Holds the names already given out in one workbook, so it starts empty for each case and is
      // carried across the names inside it. The order matters: the first comer keeps the plain
      // name and later ones get the number.
      std::set<std::string> kullanilan;
      for (std::size_t i = 0; i < d.istenenler.size(); ++i) {
        QCOMPARE(q(sayfaAdi(d.istenenler[i], kullanilan)), q(d.beklenenler[i]));
      }
    }
  }

  // The top left cell of the scrolling part is the first one not frozen: 4 rows and 3 columns give
  // D5. When one direction is 0 its split attribute is left out, and the active pane changes with
  // it.
  void donukBolmeler() {
    struct Durum {
      int satir, sutun;
      const char* parca;  // expected fragment, or nullptr for no sheetViews at all
    } tablo[] = {
        {0, 0, nullptr},
        {4, 3,
         R"(<pane xSplit="3" ySplit="4" topLeftCell="D5" activePane="bottomRight" state="frozen"/>)"},
        {0, 2, R"(<pane xSplit="2" topLeftCell="C1" activePane="topRight" state="frozen"/>)"},
        {1, 0, R"(<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>)"},
    };
    for (const auto& d : tablo) {
      Sayfa s("x");
      s.donukSatir = d.satir;
      s.donukSutun = d.sutun;
      const std::string xml = s.xml();
      if (d.parca) {
        QVERIFY2(xml.find(d.parca) != std::string::npos, xml.c_str());
      } else {
        // Nothing frozen must leave out the whole element, not write a split of 0.
        QVERIFY(xml.find("sheetViews") == std::string::npos);
      }
    }
  }

  void calismaSayfasiXml() {
    // The second argument false gives the portrait orientation expected below; a sheet built
    // without it comes out landscape, as olcekVeSutunSonlari shows.
    Sayfa s("x", false);
    // Six values for A to F, with a default style, styles that override it for the first columns,
    // and a row height. A1 takes duz and gets no s attribute, B1 takes eksik and gets 15, the rest
    // fall back to hucre, 2. The nullopt keeps its place, so the next text lands in E1. The
    // literal is split after \x07 because a hex escape swallows following hex digits: "\x07b"
    // would be one character.
    s.satir({1, 7.5, "A & B", std::nullopt,
             std::string("a\x07"
                         "b"),
             "1\nPzt"},
            Bicim::hucre, {Bicim::duz, Bicim::eksik}, 22);
    // An empty row is still written and counted, so the next one is row 3 and not row 2.
    s.bosSatir();
    s.satir({"son"}, Bicim::not_);
    // The keys are 0-based while the file counts columns from 1: key 0 becomes min="1" and key 2
    // becomes min="3". Column B has no entry and gets no col element.
    s.genislikler[0] = 4.6;
    s.genislikler[2] = 24;
    s.birlesimler.push_back("A1:C1");
    const std::string xml = s.xml();
    // The fragments are searched for one by one, so this fixes the text and order inside each, not
    // the order between them.
    const char* parcalar[] = {
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetPr><pageSetUpPr fitToPage="1"/></sheetPr><sheetFormatPr defaultRowHeight="15"/>)",
        R"(<cols><col min="1" max="1" width="4.6" customWidth="1"/><col min="3" max="3" width="24.0" customWidth="1"/></cols>)",
        R"(<row r="1" ht="22.0" customHeight="1"><c r="A1"><v>1</v></c><c r="B1" s="15"><v>7.5</v></c>)",
        R"(<c r="C1" s="2" t="inlineStr"><is><t xml:space="preserve">A &amp; B</t></is></c>)",
        R"(<c r="E1" s="2" t="inlineStr"><is><t xml:space="preserve">ab</t></is></c>)",
        "<c r=\"F1\" s=\"2\" t=\"inlineStr\"><is><t "
        "xml:space=\"preserve\">1\nPzt</t></is></c></row>",
        R"(<row r="2"/><row r="3"><c r="A3" s="12" t="inlineStr">)",
        R"(<mergeCells count="1"><mergeCell ref="A1:C1"/></mergeCells>)",
        R"(<pageSetup paperSize="9" orientation="portrait" fitToWidth="1" fitToHeight="0"/></worksheet>)",
    };
    for (const char* p : parcalar) QVERIFY2(xml.find(p) != std::string::npos, p);
    // The merged range stops at C1, so a D1 anywhere in the text could only be the cell that was
    // left out.
    QVERIFY(xml.find("D1") == std::string::npos);
    QCOMPARE(s.satirSayisi(), 3);
  }

  // Tab, line feed and carriage return are the control characters XML 1.0 allows, so they stay
  // while \x01 and \x1f are dropped. The bytes EF BF BE are U+FFFE, which XML forbids too. The
  // apostrophe may stay plain because attribute values here are in double quotes.
  void kacisKurallari() {
    const std::pair<std::string, std::string> tablo[] = {
        {"<a href=\"x\">'", "&lt;a href=&quot;x&quot;&gt;'"},
        {std::string("t\tn\nr\r\x01\x1f"), "t\tn\nr\r"},
        {"ç ğ ı İ ö ş ü 😀", "ç ğ ı İ ö ş ü 😀"},
        {"x\xEF\xBF\xBEy", "xy"},
    };
    for (const auto& [girdi, beklenen] : tablo) QCOMPARE(q(kacis(girdi)), q(beklenen));
  }

  void crcVeArsiv() {
    // The published check value of the CRC-32 that ZIP uses. A wrong polynomial, bit order or
    // final inversion would change it.
    QCOMPARE(crc32("123456789"), 0xCBF43926u);
    QCOMPARE(crc32(""), 0u);

    const std::string uzun(5000, 'a');
    // One entry too short to gain from compression and one that shrinks a lot, so both ways of
    // storing data are covered.
    const QByteArray zip = zipYaz({{"kisa.txt", "x"}, {"klasor/uzun.txt", uzun}});
    // First entry: too short to shrink, so stored with equal sizes.
    QCOMPARE(oku32(zip, 0), 0x04034B50u);
    // The flags field with the bit that marks entry names as UTF-8.
    QCOMPARE(oku16(zip, 6), 0x0800);
    QCOMPARE(oku16(zip, 8), 0);
    // The modification date is compared with a constant, so the writer must not stamp the current
    // day: the same input then gives the same header whenever the test runs.
    QCOMPARE(oku16(zip, 12), 0x5C21);
    // Offset 18 is the compressed size and offset 22 the original one; stored data has them equal.
    QCOMPARE(oku32(zip, 18), 1u);
    QCOMPARE(oku32(zip, 22), 1u);
    // Second entry right after: deflated.
    const qsizetype ikinci = 30 + 8 + 1;
    // A local header is 30 bytes, followed by the 8 characters of "kisa.txt" and 1 byte of data,
    // so the second header starts at 39. An extra field or a trailing data descriptor would move
    // it and fail here.
    QCOMPARE(oku32(zip, ikinci), 0x04034B50u);
    QCOMPARE(oku16(zip, ikinci + 8), 8);
    QVERIFY(oku32(zip, ikinci + 18) < 5000u);
    QCOMPARE(oku32(zip, ikinci + 22), 5000u);
    // End record: two entries, directory right after the data.
    const qsizetype son = zip.size() - 22;
    // The end record is 22 bytes when the archive has no comment, so it can be found by counting
    // back from the end.
    QCOMPARE(oku32(zip, son), 0x06054B50u);
    // The entry count stands twice, for this disk and for the whole archive; in a single-file
    // archive the two agree.
    QCOMPARE(oku16(zip, son + 8), 2);
    QCOMPARE(oku16(zip, son + 10), 2);
    // Offset 16 is where the central directory starts and offset 12 its length. Their sum must be
    // the start of the end record, so nothing lies between them.
    QCOMPARE(static_cast<qsizetype>(oku32(zip, son + 16) + oku32(zip, son + 12)), son);

    const QString yol = klasor_.filePath(QStringLiteral("deneme.zip"));
    QVERIFY(dosyayaYaz(yol, zip));
    // The header checks above do not read the data; unzip -t unpacks the entries and compares
    // their CRCs.
    const Sonuc t = calistir(QStringLiteral("unzip"), {QStringLiteral("-t"), yol});
    QVERIFY2(t.kod == 0, t.cikti.constData());
    const Sonuc p = calistir(QStringLiteral("unzip"),
                             {QStringLiteral("-p"), yol, QStringLiteral("klasor/uzun.txt")});
    // With -p, unzip writes just the entry's bytes to standard output, so all 5000 come back for
    // comparison.
    QCOMPARE(p.cikti, QByteArray::fromStdString(uzun));
  }

  // The business name is trimmed and characters not allowed in file names each become a dash: the
  // nine between x and y give nine dashes. A name that is blank after trimming is replaced by
  // "İşletme". The month "2026-01" is spelled out.
  void dosyaAdlari() {
    const std::pair<std::string, std::string> tablo[] = {
        {"Merkez", "Merkez puantaj Ocak 2026.xlsx"},
        {"A/B", "A-B puantaj Ocak 2026.xlsx"},
        {"   ", "İşletme puantaj Ocak 2026.xlsx"},
        {" x\\/:*?\"<>|y ", "x---------y puantaj Ocak 2026.xlsx"},
    };
    for (const auto& [ad, beklenen] : tablo) {
      Isletme is;
      is.ad = ad;
      QCOMPARE(q(excelDosyaAdi(is, "2026-01")), q(beklenen));
    }
  }

  // The result is an optional: a month with nothing to show gives no value, not an empty workbook.
  // The last check shows that the same business does yield one for May, so the refusals come from
  // the month.
  void bosAyCalismaKitabiVermez() {
    const Isletme is = ornekCiktiIsletmesi();
    QVERIFY(!puantajExceli(is, "2026-06"));  // no schedule
    QVERIFY(!puantajExceli(is, "2026-07"));  // only a day off
    QVERIFY(puantajExceli(is, "2026-05"));
  }

  // Checks the workbook from the outside in, archive, then XML, then content, so a failure shows
  // at the lowest broken layer. It leaves openpyxl's view in kitap_ for the later tests.
  void initTestCase() {
    QVERIFY(klasor_.isValid());
    const auto veri = puantajExceli(ornekCiktiIsletmesi(), "2026-05");
    // Must come before the value is dereferenced below.
    QVERIFY(veri);
    const QString yol = klasor_.filePath(QStringLiteral("puantaj.xlsx"));
    QVERIFY(dosyayaYaz(yol, *veri));

    const Sonuc t = calistir(QStringLiteral("unzip"), {QStringLiteral("-t"), yol});
    QVERIFY2(t.kod == 0, t.cikti.constData());
    const QString acik = klasor_.filePath(QStringLiteral("acik"));
    QCOMPARE(
        calistir(QStringLiteral("unzip"), {QStringLiteral("-q"), yol, QStringLiteral("-d"), acik})
            .kod,
        0);
    QStringList parcalar;
    // QDir::Hidden is needed because the package has a part named just ".rels"; without the flag a
    // name starting with a dot is passed over and the count would be short.
    QDirIterator it(acik, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) parcalar << it.next();
    // Adding or removing a sheet or another part of the package changes this count.
    QCOMPARE(parcalar.size(), 10);
    // With --noout and no schema, xmllint checks that the parts are well formed, not that their
    // elements are valid for a spreadsheet. That is left to openpyxl below.
    const Sonuc x =
        calistir(QStringLiteral("xmllint"), QStringList{QStringLiteral("--noout")} + parcalar);
    QVERIFY2(x.kod == 0, x.hata.constData());

    kitap_ = workbookOku(*veri, QStringLiteral("okunan.xlsx"));
    // workbookOku reports failure as an empty object, so without this check the later tests would
    // fail one after another with misleading messages.
    QVERIFY(!kitap_.isEmpty());
  }

  // Compares the sheet names in order, then the print and view settings of the sheets.
  void ucSayfaVeYerlesim() {
    QCOMPARE(kitap_[QLatin1String("sayfalar")].toArray(),
             (QJsonArray{QStringLiteral("Puantaj"), QStringLiteral("Noktalar"),
                         QStringLiteral("Vardiyalar"), QStringLiteral("Yıl özeti")}));
    const QJsonObject p = kitap_[QLatin1String("Puantaj")].toObject();
    QCOMPARE(p[QLatin1String("donuk")].toString(), QStringLiteral("D5"));
    QCOMPARE(p[QLatin1String("yon")].toString(), QStringLiteral("landscape"));
    QCOMPARE(kitap_[QLatin1String("Noktalar")][QLatin1String("yon")].toString(),
             QStringLiteral("portrait"));
    // 3 + 31 days + 20 totals.
    QCOMPARE(p[QLatin1String("enSutun")].toInt(), 54);
    // Widths are checked at both ends of each run of columns: D to AH are the 31 days, AI to BB
    // the 20 totals.
    const QJsonObject g = p[QLatin1String("genislik")].toObject();
    QCOMPARE(g[QLatin1String("A")].toDouble(), 4.0);
    QCOMPARE(g[QLatin1String("C")].toDouble(), 21.0);
    QCOMPARE(g[QLatin1String("D")].toDouble(), 4.4);
    QCOMPARE(g[QLatin1String("AH")].toDouble(), 4.4);
    QCOMPARE(g[QLatin1String("AI")].toDouble(), 6.5);
    QCOMPARE(g[QLatin1String("BB")].toDouble(), 6.5);
    QCOMPARE(p[QLatin1String("yukseklik")][QLatin1String("1")].toDouble(), 22.0);
    QCOMPARE(p[QLatin1String("yukseklik")][QLatin1String("4")].toDouble(), 56.0);
    // Printed at one readable scale, the days on the first page across and the totals, under the
    // names again, on the next.
    QVERIFY(p[QLatin1String("olcek")].toInt() >= 70);
    // A fixed scale and fit-to-page exclude each other, so the flag must be off for the scale to
    // count.
    QCOMPARE(p[QLatin1String("sigdir")].toBool(), false);
    // A break's id is the number of columns before it: 3 name columns and 31 days make 34, so the
    // new page starts at AI, the first total.
    QCOMPARE(p[QLatin1String("sutunSonlari")].toArray(), (QJsonArray{34}));
    const QJsonObject y = kitap_[QStringLiteral("Yıl özeti")].toObject();
    // Five months: two even pages across, at full size.
    QCOMPARE(y[QLatin1String("sutunSonlari")].toArray().size(), 1);
    QVERIFY(y[QLatin1String("olcek")].toInt() >= 90);
    // Entry 0 holds the repeated rows and entry 1 the repeated columns. The dollar signs are
    // stripped, so absolute and plain references both match.
    QCOMPARE(y[QLatin1String("basliklar")].toArray().at(0).toString().remove(QLatin1Char('$')),
             QStringLiteral("1:3"));
    QCOMPARE(y[QLatin1String("basliklar")].toArray().at(1).toString().remove(QLatin1Char('$')),
             QStringLiteral("A:C"));
    // Printed, every page repeats the title and day header rows and the three name columns; the
    // shifts sheet repeats its title and header rows, the posts sheet its day column (its posts
    // carry headers of their own, see noktalarSayfaSonlari).
    const QJsonArray basliklar = p[QLatin1String("basliklar")].toArray();
    QCOMPARE(basliklar.at(0).toString().remove(QLatin1Char('$')), QStringLiteral("1:4"));
    QCOMPARE(basliklar.at(1).toString().remove(QLatin1Char('$')), QStringLiteral("A:C"));
    const QJsonArray nb = kitap_[QLatin1String("Noktalar")][QLatin1String("basliklar")].toArray();
    // Null means that no rows are repeated, which differs from an empty text.
    QVERIFY(nb.at(0).isNull());
    QCOMPARE(nb.at(1).toString().remove(QLatin1Char('$')), QStringLiteral("A:A"));
    QCOMPARE(kitap_[QLatin1String("Vardiyalar")][QLatin1String("basliklar")]
                 .toArray()
                 .at(0)
                 .toString()
                 .remove(QLatin1Char('$')),
             QStringLiteral("1:3"));
  }

  void baskiBasliklariTirnakli() {
    // A sheet name with an apostrophe and a space is quoted in the defined name, the apostrophe
    // doubled.
    Sayfa a("Ali'nin ay"), b("Düz");
    a.satir({"x"});
    b.satir({"y"});
    // Title rows are given 1-based and title columns 0-based: {2, 3} comes out as 2:3, while {0,
    // 1} in the next line comes out as A:B.
    b.baslikSatirlari = std::pair{2, 3};
    a.baslikSutunlari = std::pair{0, 1};
    const QJsonObject k = workbookOku(xlsxYaz({a, b}), QStringLiteral("basliklar.xlsx"));
    QCOMPARE(k[QLatin1String("Ali'nin ay")][QLatin1String("basliklar")]
                 .toArray()
                 .at(1)
                 .toString()
                 .remove(QLatin1Char('$')),
             QStringLiteral("A:B"));
    // Setting the columns alone must not bring in repeated rows.
    QVERIFY(k[QLatin1String("Ali'nin ay")][QLatin1String("basliklar")].toArray().at(0).isNull());
    QCOMPARE(k[QStringLiteral("Düz")][QLatin1String("basliklar")].toArray().at(0).toString().remove(
                 QLatin1Char('$')),
             QStringLiteral("2:3"));
  }

  // Rows 1 to 4 are headings, 5 to 8 people, 9 the totals. Day d stands d + 3 columns in, so 1 May
  // is D, 19 May is V and 31 May is AH. In AK, 1860 minutes give 31 hours; with 7.5 from row 7 the
  // total of 45.5 leaves 7, one night shift of 8 hours less its 60 minute break.
  void puantajHucreleri() {
    struct Beklenen {
      const char* adres;
      // A JSON value, not text, so the type is checked as well: the row number 1 is a number,
      // while "001" must stay text to keep its zeros.
      QJsonValue deger;
      // The style index the cell carries in the file, the numeric value of Bicim: hucre is 2 and
      // eksik 15, as calismaSayfasiXml shows.
      int bicim;
    } tablo[] = {
        {"A1", QStringLiteral("Güneş & Ortak <Ltd> · Puantaj · Mayıs 2026"), 3},
        {"A4", QStringLiteral("Sıra"), 1},
        {"D4", QStringLiteral("1\nCum"), 14},  // 1 May, public holiday
        {"E4", QStringLiteral("2\nCmt"), 13},
        {"G4", QStringLiteral("4\nPzt"), 1},
        {"V4", QStringLiteral("19\nSal"), 14},
        {"AC4", QStringLiteral("26\nSal"), 14},  // half-day eve counts too
        {"AH4", QStringLiteral("31\nPaz"), 13},
        {"AI4", QStringLiteral("Çalışılan gün"), 1},
        {"AU4", QStringLiteral("45 saati aşan (saat)"), 1},
        {"AV4", QStringLiteral("Fazla sürelerle (saat)"), 1},
        {"AW4", QStringLiteral("Günde 11 saati aşan (saat)"), 1},
        {"AX4", QStringLiteral("Gece 20-06 arası (saat)"), 1},
        {"AY4", QStringLiteral("Yıllık izin (gün)"), 1},
        {"AZ4", QStringLiteral("Mazeret izni (gün)"), 1},
        {"BA4", QStringLiteral("Diğer izin (gün)"), 1},
        {"BB4", QStringLiteral("Hafta tatili (gün)"), 1},
        {"A5", 1, 2},
        {"B5", QStringLiteral("001"), 2},
        {"C5", QStringLiteral("Ayşe Yılmaz"), 4},
        {"D5", QStringLiteral("A"), 7},
        {"G5", QStringLiteral("S"), 6},
        {"H5", QStringLiteral("S+A"), 6},  // two shifts: colour of the first
        {"J5", QString(), 2},              // a deleted shift gives no code
        {"AI5", 3, 2},
        {"AJ5", 4, 2},
        {"AK5", 31, 2},  // 450 + 450 + 480 + 480 minutes
        {"AO5", 1, 2},
        {"AP5", 8, 2},
        {"C6", QStringLiteral("Çağrı Öztürk (son gün 14 Mayıs)"), 4},
        {"G6", QStringLiteral("G"), 8},
        {"AL6", 1, 2},
        {"AM6", 7, 2},
        {"C7", QStringLiteral("İsmail Işık (ayrıldı)"), 4},
        {"AK7", 7.5, 2},
        {"C8", QStringLiteral("Gül Şen"), 4},
        {"F8", QString(), 10},  // Sunday, nothing
        {"G8", QStringLiteral("R"), 9},
        {"V8", QString(), 11},  // public holiday, nothing
        {"K8", QString(), 2},   // hand-made day off: no code
        {"AR8", 2, 2},
        {"C9", QStringLiteral("Toplam"), 5},
        {"AK9", 45.5, 1},
        {"AM9", 7, 1},
        {"AR9", 2, 1},
        {"AU9", 0, 1},
        {"A11",
         QStringLiteral(
             "Resmî tatiller: 1 Mayıs Emek ve Dayanışma Günü; 19 Mayıs Atatürk'ü Anma, Gençlik ve "
             "Spor Bayramı; "
             "26 Mayıs Kurban Bayramı arefesi (yarım gün); 27 Mayıs Kurban Bayramı 1. gün; "
             "28 Mayıs Kurban Bayramı 2. gün; 29 Mayıs Kurban Bayramı 3. gün; 30 Mayıs Kurban "
             "Bayramı 4. gün"),
         0},
        {"A12",
         QStringLiteral("Saatler ara dinlenmeler düşülmüş çalışma süresidir. Kutularda: İ izin, R "
                        "rapor, Ü ücretsiz izin, D habersiz gelmedi."),
         0},
        {"A16",
         QStringLiteral("Pilta ile hazırlandı. Bordro ve fazla çalışma ücreti hesabında "
                        "muhasebeciniz son kontrolü yapmalıdır."),
         0},
    };
    for (const auto& b : tablo) {
      const QJsonArray h = hucre("Puantaj", b.adres);
      // An empty array means the cell has neither a value nor a style, so even the cells expected
      // to be blank must exist with their style.
      QVERIFY2(!h.isEmpty(), b.adres);
      // A styled cell without a value arrives as JSON null; it is turned into an empty text to
      // match the QString() entries of the table.
      const QJsonValue deger = h[0].isNull() ? QJsonValue(QString()) : h[0];
      QVERIFY2(deger == b.deger,
               qPrintable(QLatin1String(b.adres) + QLatin1String(": ") +
                          QString::fromUtf8(QJsonDocument(h).toJson(QJsonDocument::Compact))));
      QVERIFY2(h[1].toInt() == b.bicim, qPrintable(QLatin1String(b.adres) + QLatin1String(" s=") +
                                                   QString::number(h[1].toInt())));
    }
    // The totals row leaves A, B and the day columns empty.
    QVERIFY(hucre("Puantaj", "A9").isEmpty());
    // These cells carry no style either, unlike the blank day cells in the rows above.
    QVERIFY(hucre("Puantaj", "D9").isEmpty());
    // Legend: shifts, then the fixed items.
    QCOMPARE(hucre("Puantaj", "A2")[0].toString(),
             QStringLiteral("S: Sabah 08.00-16.00 · A: Akşam 16.00-00.00 · G: Gece 22.00-06.00 · "
                            "İ: izin · R: rapor · Ü: ücretsiz izin · D: habersiz gelmedi · boş: "
                            "hafta tatili"));
    // The fixed style sheet: bold, fills.
    QCOMPARE(hucre("Puantaj", "G5")[2].toBool(), true);
    // openpyxl reports colours with the opacity first, so the expected value is FF followed by the
    // six colour digits.
    QCOMPARE(hucre("Puantaj", "G5")[3].toString(),
             QStringLiteral("00FFF0C7").right(6).prepend(QStringLiteral("FF")));
    QCOMPARE(hucre("Puantaj", "V4")[3].toString(), QStringLiteral("FFFCE7D8"));
    QCOMPARE(hucre("Puantaj", "C5")[2].toBool(), false);
  }

  // Each post takes a name row, a header row and one row a day. Giriş Kapısı is named in row 3, so
  // day d is in row d + 4 and 31 May in row 35. Row 36 is empty, Otopark starts in row 37, and
  // there day d is in row d + 38. On 4 May, B8 needs two people and has one, hence one missing;
  // B12 shows that an unknown person still fills a place.
  void noktalarSayfasi() {
    struct Beklenen {
      const char* adres;
      const char* deger;
      int bicim;
    } tablo[] = {
        {"A1", "Güneş & Ortak <Ltd> · Noktalar · Mayıs 2026", 3},
        {"A3", "Giriş Kapısı", 5},
        {"A4", "Gün", 1},
        {"B4", "Sabah 08.00-16.00 (2 kişi, hafta sonu 1)", 6},
        {"C4", "Gece 22.00-06.00 (1 kişi, hafta sonu 0)", 8},
        {"A5", "1 Cum", 11},
        {"A6", "2 Cmt", 10},
        {"C6", "—", 10},  // open, nobody needed at the weekend
        {"A8", "4 Pzt", 4},
        {"B8", "Ayşe Yılmaz, 1 kişi eksik", 15},
        {"C8", "Çağrı Öztürk", 4},
        {"B12", "?, 1 kişi eksik", 15},  // unknown person id
        {"A37", "Otopark", 5},           // Depo needs nobody and is not listed
        {"B38", "Akşam 16.00-00.00 (1 kişi)", 7},
        {"B39", "Ayşe Yılmaz (nokta bu gün kapalı)", 15},
        {"B40", "Kapalı", 10},
        {"B42", "1 kişi eksik", 15},
        {"B43", "Ayşe Yılmaz", 4},
    };
    for (const auto& b : tablo) {
      const QJsonArray h = hucre("Noktalar", b.adres);
      QVERIFY2(!h.isEmpty(), b.adres);
      QCOMPARE(h[0].toString(), QString::fromUtf8(b.deger));
      QVERIFY2(h[1].toInt() == b.bicim, b.adres);
    }
    const QJsonObject g = kitap_[QLatin1String("Noktalar")][QLatin1String("genislik")].toObject();
    QCOMPARE(g[QLatin1String("A")].toDouble(), 10.0);
    QCOMPARE(g[QLatin1String("C")].toDouble(), 34.0);
    // No listed post has more than two shifts, so the widths stop at C.
    QVERIFY(!g.contains(QLatin1String("D")));
  }

  void noktalarSayfaSonlari() {
    // Each post after the first starts a printed page: a break after the last day of Giriş
    // Kapısı (row 35), so Otopark's page starts with its empty row, name and header.
    QCOMPARE(kitap_[QLatin1String("Noktalar")][QLatin1String("sonlar")].toArray(), QJsonArray{35});

    // 300 people: a post's days run over several pages; every page goes on under the post's
    // name (with "(devam)") and its header, and every day is still there once.
    const auto sayfalar = puantajSayfalari(kalabalikIsletme(), "2026-05");
    QVERIFY(sayfalar);
    // A reference into the sheets held by sayfalar, which therefore has to stay alive to the end
    // of the test.
    const Sayfa& n = sayfalar->at(1);
    QCOMPARE(q(n.ad), QStringLiteral("Noktalar"));
    // Four posts need three breaks between them, so more than three means at least one post was
    // itself split over pages.
    QVERIFY2(n.sayfaSonlari.size() > 3, qPrintable(QString::number(n.sayfaSonlari.size())));
    // Reads the first cell of a row as text. A row past the end, an empty row, a missing cell and
    // a number all give an empty string, so the search below can step over them.
    auto metin = [&](int satir) -> QString {
      if (satir >= n.satirSayisi() || n.satirlar[satir].empty() || !n.satirlar[satir][0]) return {};
      const auto* m = std::get_if<std::string>(&n.satirlar[satir][0]->deger.deger);
      return m ? q(*m) : QString();
    };
    int devamlar = 0;
    for (int son : n.sayfaSonlari) {
      int satir = son;  // 0-based index of the page's first row
      while (metin(satir).isEmpty() && satir < n.satirSayisi()) ++satir;
      // The break may be followed by the empty row between two posts, so the name is the first
      // text found from there on.
      const QString ad = metin(satir);
      QVERIFY2(ad.startsWith(QStringLiteral("Ana Kapı")) ||
                   ad.startsWith(QStringLiteral("Otopark")) ||
                   ad.startsWith(QStringLiteral("Depo Girişi")) ||
                   ad.startsWith(QStringLiteral("Yönetim Binası")),
               qPrintable(ad));
      if (ad.endsWith(QStringLiteral(" (devam)"))) ++devamlar;
      // The header must follow the name directly on every printed page, continued or not.
      QCOMPARE(metin(satir + 1), QStringLiteral("Gün"));
    }
    QVERIFY(devamlar > 0);
    // Repeated names and headers do not match the pattern, so the count sees day rows alone: 4
    // posts times 31 days is 124. A day lost or repeated at a page break would change it.
    int gunSatirlari = 0;
    static const QRegularExpression gunRe(
        QStringLiteral("^\\d{1,2} (Pzt|Sal|Çar|Per|Cum|Cmt|Paz)$"));
    for (int i = 0; i < n.satirSayisi(); ++i) gunSatirlari += gunRe.match(metin(i)).hasMatch();
    QCOMPARE(gunSatirlari, 4 * 31);
    // The breaks reach the file as manual row breaks.
    const std::string xml = n.xml();
    QVERIFY(xml.find("<rowBreaks count=\"" + std::to_string(n.sayfaSonlari.size()) + "\"") !=
            std::string::npos);
  }

  void vardiyalarSayfasi() {
    const QJsonObject h = kitap_[QLatin1String("Vardiyalar")][QLatin1String("hucreler")].toObject();
    // Gathers A to G of one row, so a whole line is compared at once, numbers as numbers and text
    // as text.
    auto satir = [&](int r) {
      QJsonArray a;
      for (const char* c : {"A", "B", "C", "D", "E", "F", "G"}) {
        a.append(h[QLatin1String(c) + QString::number(r)].toArray()[0]);
      }
      return a;
    };
    QCOMPARE(
        satir(3),
        (QJsonArray{QStringLiteral("Kısa"), QStringLiteral("Vardiya"), QStringLiteral("Başlangıç"),
                    QStringLiteral("Bitiş"), QStringLiteral("Ara dinlenme (dk)"),
                    QStringLiteral("Çalışma (saat)"), QStringLiteral("Gece çalışması")}));
    // From 08.00 to 16.00 is 8 hours; less the 30 minute break that is 7.5.
    QCOMPARE(satir(4),
             (QJsonArray{QStringLiteral("S"), QStringLiteral("Sabah"), QStringLiteral("08.00"),
                         QStringLiteral("16.00"), 30, 7.5, QStringLiteral("Hayır")}));
    // The end is earlier than the start, so the shift runs past midnight: 8 hours less 60 minutes
    // is 7.
    QCOMPARE(satir(6),
             (QJsonArray{QStringLiteral("G"), QStringLiteral("Gece"), QStringLiteral("22.00"),
                         QStringLiteral("06.00"), 60, 7, QStringLiteral("Evet")}));
    QCOMPARE(h[QLatin1String("A1")].toArray()[0].toString(),
             QStringLiteral("Güneş & Ortak <Ltd> · Vardiyalar"));
  }

  void yilOzetiSayfasi() {
    const QJsonObject h = kitap_[QStringLiteral("Yıl özeti")][QLatin1String("hucreler")].toObject();
    // A cell the sheet lacks reads as empty, so the comparison names it instead of crashing.
    auto deger = [&](const char* adres) {
      // The array is const, and a missing cell is answered before its first element is asked for.
      const QJsonArray a = h[QLatin1String(adres)].toArray();
      return a.isEmpty() ? QJsonValue() : a[0];
    };
    QCOMPARE(deger("A1").toString(),
             QStringLiteral("Güneş & Ortak <Ltd> · Yıl özeti · 2026 (Ocak-Mayıs)"));
    QCOMPARE(deger("B3").toString(), QStringLiteral("Sicil"));
    QCOMPARE(deger("C3").toString(), QStringLiteral("Ad Soyad"));
    QCOMPARE(deger("E3").toString(), QStringLiteral("45 saati aşan saat"));
    QCOMPARE(deger("F3").toString(), QStringLiteral("270 saatten kalan"));
    QCOMPARE(deger("R3").toString(), QStringLiteral("Yıllık izin hakkı (gün)"));
    QCOMPARE(deger("T3").toString(), QStringLiteral("Kalan yıllık izin (gün)"));
    QCOMPARE(deger("Y3").toString(), QStringLiteral("Mayıs fazla"));
    // The month columns end with the workbook's own month: Y is May, and nothing follows it.
    QVERIFY(!h.contains(QLatin1String("Z3")));
    // Each row reads back what the year summary counted for the person.
    const auto ozet = yilOzeti(ornekCiktiIsletmesi(), 2026, 5);
    // Without this an empty summary would skip the loop and pass with no row compared.
    QVERIFY(!ozet.empty());
    for (std::size_t i = 0; i < ozet.size(); ++i) {
      // People start in row 4, below the header in row 3, and must be in the same order as the
      // summary.
      const std::string r = std::to_string(4 + i);
      auto d = [&](const char* sutun) { return deger((sutun + r).c_str()); };
      QCOMPARE(d("B").toString(), q(ozet[i].personel.sicil));
      QCOMPARE(d("C").toString(), q(ozet[i].personel.ad));
      QCOMPARE(d("D").toDouble(), saatDegeri(ozet[i].dakika));
      QCOMPARE(d("E").toDouble(), saatDegeri(ozet[i].fazlaDakika));
      QCOMPARE(d("F").toDouble(), saatDegeri(ozet[i].kalanFazlaDakika()));
      QCOMPARE(d("J").toInt(), ozet[i].gece);
      QCOMPARE(d("M").toDouble(), saatDegeri(ozet[i].tatilDakika));
      // A person without a known leave entitlement shows a dash, not 0, which would read as no
      // leave due.
      if (ozet[i].izinHakki)
        QCOMPARE(d("R").toInt(), *ozet[i].izinHakki);
      else
        QCOMPARE(d("R").toString(), QStringLiteral("—"));
      QCOMPARE(d("S").toInt(), ozet[i].kullanilanIzin);
      // The months are counted from 0 here, so index 4 is May, the column checked as "Mayıs fazla"
      // above.
      QCOMPARE(d("Y").toDouble(), saatDegeri(ozet[i].ayFazla[4]));
    }
    QCOMPARE(kitap_[QStringLiteral("Yıl özeti")][QLatin1String("donuk")].toString(),
             QStringLiteral("D4"));
  }

  void birAylikYilOzetiBasligi() {
    Isletme is = ornekCiktiIsletmesi();
    Cizelge ocak = is.cizelgeler.at("2026-05");
    // The month is held in three places, the key, this field and the dates of the assignments, and
    // all three have to be moved together.
    ocak.ay = "2026-01";
    // Characters 5 and 6 of a date are its month: "2026-05-04" becomes "2026-01-04". January has
    // 31 days like May, so no day becomes invalid.
    for (Atama& a : ocak.atamalar) a.g.replace(5, 2, "01");
    is.cizelgeler.ata("2026-01", ocak);
    const auto sayfalar = puantajSayfalari(is, "2026-01");
    QVERIFY(sayfalar);
    const Sayfa& y = (*sayfalar)[3];
    QCOMPARE(y.ad, std::string("Yıl özeti"));
    // With a single month the title names it alone, not as a range from January to January.
    QCOMPARE(std::get<std::string>(y.satirlar[0][0]->deger.deger),
             std::string("Güneş & Ortak <Ltd> · Yıl özeti · 2026 (Ocak)"));
    // With a balancing period the sheets say which period they used.
    is.denklestirmeAy = 2;
    const auto donemli = puantajSayfalari(is, "2026-01");
    QVERIFY(donemli);
    bool yazili = false;
    // The note's row is not fixed, so the first column is searched from top to bottom. The checks
    // before std::get are needed in this order: it throws on a cell that holds a number, and an
    // empty row or cell has nothing to read.
    for (const HucreSatiri& r : (*donemli)[0].satirlar)
      if (!r.empty() && r[0] && !r[0]->deger.sayiMi() &&
          std::get<std::string>(r[0]->deger.deger).find("2 aylık denkleştirme (Ocak-Şubat)") !=
              std::string::npos)
        yazili = true;
    QVERIFY(yazili);
  }

  void olcekVeSutunSonlari() {
    Sayfa s("Geniş");
    s.satir({"x"});
    s.olcek = 80;
    s.sutunSonlari = {34};
    const std::string xml = s.xml();
    // Setting a scale must drop the fit-to-page element that calismaSayfasiXml expects by default.
    // The next check ends right after the scale, so the fitToWidth and fitToHeight attributes have
    // to be gone too.
    QVERIFY(xml.find("<sheetPr>") == std::string::npos);
    QVERIFY(xml.find(R"(orientation="landscape" scale="80"/>)") != std::string::npos);
    QVERIFY(
        xml.find(
            R"(<colBreaks count="1" manualBreakCount="1"><brk id="34" max="1048575" man="1"/></colBreaks>)") !=
        std::string::npos);
  }

  void ayinIlkGunuCumartesi() {
    const auto sayfalar = puantajSayfalari(ornekCiktiIsletmesi(), "2026-08");
    QVERIFY(sayfalar);
    // Index 3 is row 4, the day header; in it, day d is at index d + 2.
    const HucreSatiri& baslik = (*sayfalar)[0].satirlar[3];
    QCOMPARE(baslik[3]->bicim, Bicim::baslikHaftaSonu);  // D4, Saturday 1 August
    QCOMPARE(baslik[4]->bicim, Bicim::baslikHaftaSonu);  // E4, Sunday
    QCOMPARE(baslik[5]->bicim, Bicim::baslik);
    // Day 30 is at index 32. It is both a Sunday and a public holiday, and the holiday style wins.
    QCOMPARE(baslik[32]->bicim, Bicim::baslikTatil);  // 30 August, a Sunday holiday
  }

  // Names typed by a user reach the file with markup characters and control characters in them.
  // The latter cannot be escaped in XML 1.0 and must be dropped, or openpyxl could not load the
  // workbook.
  void adlardakiDenetimKarakterleri() {
    Isletme is = ornekCiktiIsletmesi();
    is.ad = std::string("Zil\x07 & \"tırnak\"");
    // The first person is in row 5, so this name is read back from C5: the control character is
    // gone and <b> returns as plain text.
    is.personel[0].ad = std::string("Ay\x01şe <b>");
    const auto veri = puantajExceli(is, "2026-05");
    QVERIFY(veri);
    const QJsonObject k = workbookOku(*veri, QStringLiteral("kacis.xlsx"));
    QCOMPARE(k[QLatin1String("Puantaj")][QLatin1String("hucreler")][QLatin1String("C5")]
                 .toArray()[0]
                 .toString(),
             QStringLiteral("Ayşe <b>"));
  }
};

// Supplies main and runs the slots. The class with Q_OBJECT is defined in a .cpp file, so the moc
// output has to be included after it; without that its meta-object code would be missing at link
// time.
QTEST_MAIN(ExcelTesti)
#include "excel_test.moc"
