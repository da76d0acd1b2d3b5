/*
 * Draws a month's shift documents as page drawings and turns those pages into pictures or PDF
 * bytes. A request goes to one Cizici, which indexes the month once, draws the requested kind of
 * document and returns the finished pages; an immutable shared record then keeps them for screen
 * drawing, pictures and PDF output. The cursor b_.y is the state the drawing methods share: the
 * larger pieces start at it and leave it below what they drew. Text is measured with the styles
 * and widths it is drawn with, so that row heights and page breaks can be planned first. The
 * written PDF gets a last pass that appends the document language.
 */
#include "cikti/pdf_ciktilari.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>

#include "cikti/cikti_hizmetleri.h"
#include "cikti/pdf_yerlesim.h"
#include "dagitim.h"
#include "denetim.h"
#include "metin.h"
#include "puantaj.h"
#include "tatiller.h"
#include "vardiya.h"
#include "varliklar.h"
#include "zaman.h"

namespace pilta {

using namespace pdf;

namespace {

// ---------------------------------------------------------------------------------------------
// Shift colours and sizes of the documents

struct VardiyaRengi {
  QRgb zemin;
  QRgb yazi;
};

// Background and text colour by the shift's time of day. The return after the switch serves a
// value outside the three cases and gives it the morning colours.
VardiyaRengi vardiyaRengi(const Vardiya& v) {
  switch (v.zaman()) {
    case VardiyaZamani::sabah:
      return {0xFFFFF0C7, 0xFF6B4A00};
    case VardiyaZamani::aksam:
      return {0xFFFFE1CC, 0xFF8A3A08};
    case VardiyaZamani::gece:
      return {0xFFDDE2F6, 0xFF23356E};
  }
  return {0xFFFFF0C7, 0xFF6B4A00};
}

// The lowest a personal calendar's week row may get: a day number and two one-line blocks.
constexpr double kEnAzTakvimHucresi = 46;

// ---------------------------------------------------------------------------------------------
// The drawer of one request

struct Gun {
  Tarih tarih;
  // The day in written form. It is the second half of the "person|day" keys and is compared as
  // text with the first and last day of a leave, so text order must equal date order.
  std::string yazi;
  std::optional<Tatil> tatil;
  bool haftaSonu = false;
};

// Draws one request. It keeps references to the business and the request, and its indexes point
// into both the business and its own copy of the schedule, so neither may change or go away while
// the drawer is in use. The timesheet figures are filled in later by puantajOzetleri, for the
// kinds that print them.
class Cizici {
 public:
  Cizici(const Isletme& isletme, const CiktiIstegi& istek, const PdfKaynaklari& kaynaklar)
      : is_(isletme),
        istek_(istek),
        b_(kaynaklar),
        olusturma_(damgaTarihi(ciktiHizmetleri().pdfSaati())) {
    // The schedule is copied, and the assignment indexes below point into this copy. Without a
    // schedule for the month cizelge_ stays as constructed.
    if (const Cizelge* c = isletme.cizelgeler.bul(istek.ay)) cizelge_ = *c;
    for (const Tarih& t : ayGunleri(istek.ay))
      gunler_.push_back({t, tarihYaz(t), resmiTatil(t), haftaSonu(t)});
    // Everything the documents look up per person, post or day, indexed once: a document's
    // cost then grows with what it prints, not with people × posts × assignments.
    for (const Personel& p : is_.personel) kisiler_.try_emplace(p.id, &p);
    for (const Atama& a : cizelge_.atamalar) {
      // Assignments without a shift, or with an id the business does not know, stay out of the
      // indexes. The drawing code relies on this: it dereferences is_.vardiya(a.v) without a null
      // test for assignments it takes from them.
      if (a.v.empty() || !isletme.vardiya(a.v)) continue;
      // One key can hold several assignments, in schedule order. The first of them gives a chart
      // cell its colour and short name.
      atamalar_[a.p + "|" + a.g].push_back(&a);
      kisininNoktalari_[a.p].insert(a.n);
      noktaAtamalari_[a.n].push_back(&a);
    }
    // Both ends of a leave count: one from the 3rd to the 5th gives three keys. try_emplace keeps
    // the entry already there, so where two leaves overlap the one earlier in the business's list
    // is shown.
    for (const Izin& i : is_.izinler)
      for (const Gun& g : gunler_)
        if (i.baslangic <= g.yazi && g.yazi <= i.bitis)
          izinler_.try_emplace(i.personel + "|" + g.yazi, &i);
    cokNokta_ = is_.noktalar.size() >= 2;
  }

  // Runs the flow for the requested kind and finishes the document. Two cases give a single
  // message page instead: a month in which no assignment has a shift, and a request for which
  // nothing was drawn.
  std::vector<SayfaCizimi> olustur() {
    const bool dagitildi = std::any_of(cizelge_.atamalar.begin(), cizelge_.atamalar.end(),
                                       [](const Atama& a) { return !a.v.empty(); });
    if (!dagitildi) {
      tekMesaj(temizMetin(ayGoster(istek_.ay)) + QStringLiteral(" henüz dağıtılmadı."));
    } else {
      switch (istek_.tur) {
        case CiktiTuru::nokta:
          for (const Nokta& n : is_.noktalar) {
            if (istek_.hedef && n.id != *istek_.hedef) continue;
            // A post gets a schedule when it has at least one of the business's shifts, whether or
            // not someone was assigned to it this month.
            const bool gerekli = std::any_of(is_.vardiyalar.begin(), is_.vardiyalar.end(),
                                             [&](const Vardiya& v) { return n.vardiyaVar(v.id); });
            if (gerekli) noktaCizelgesi(n);
          }
          break;
        case CiktiTuru::kisi: {
          // Must run before the personal pages, whose chips read the hours, shift counts and leave
          // days it collects.
          puantajOzetleri();
          for (const Personel& p : ayinPersoneli(is_, istek_.ay)) {
            if (istek_.hedef && p.id != *istek_.hedef) continue;
            kisiCizelgesi(p);
          }
          break;
        }
        case CiktiTuru::asilacak: {
          puantajOzetleri();
          // A finding about rest, the seven-day rule or overlapping shifts withdraws the sentence
          // under the chart which says that rest times were observed. The flag has to be settled
          // before the first chart is drawn, because asilacak reads it.
          const auto bulgular = cizelgeDenetle(is_, istek_.ay);
          dinlenmeTamam_ = std::none_of(bulgular.begin(), bulgular.end(), [](const Uyari& u) {
            return u.tur == UyariTuru::dinlenme || u.tur == UyariTuru::yediGun ||
                   u.tur == UyariTuru::cakisma;
          });
          // Three forms of target: none gives one chart for the whole business, "*" gives a chart
          // for each post, and an id gives the chart of that post.
          if (!istek_.hedef) {
            asilacak(nullptr);
          } else {
            for (const Nokta& n : is_.noktalar) {
              if (*istek_.hedef == "*" || n.id == *istek_.hedef) asilacak(&n);
            }
          }
          break;
        }
      }
      // Reached for example when the target matches nothing, or when nobody worked at the chosen
      // post: asilacak then returns before it starts a page flow. The message gives the document a
      // page to show.
      if (b_.bos()) {
        tekMesaj(QStringLiteral("Bu çıktıda ") + temizMetin(ayGoster(istek_.ay)) +
                 QStringLiteral(" için gösterilecek görev yok."));
      }
    }
    return b_.bitir(temizMetin(is_.ad) + QStringLiteral(" · ") +
                    temizMetin(tarihGoster(olusturma_)) +
                    QStringLiteral(" · Pilta ile hazırlandı"));
  }

 private:
  // --- shared pieces ---

  void tekMesaj(const QString& yazi) {
    b_.akisBaslat(false, 26, nullptr, false);
    // The box spans the page between its margins, so the centre alignment puts the message in the
    // middle of the page rather than at its top.
    b_.metin(QRectF(b_.sol(), b_.kenar(), b_.icGenislik(), b_.yukseklik() - 2 * b_.kenar()), yazi,
             s_(12, false, kSoluk), Qt::AlignCenter | Qt::TextWordWrap);
  }

  // Page header: title and subtitle on the left, an optional text and the brand icon on the right.
  void ust(const QString& baslik, const QString& altBaslik, const QString& sagYazi) {
    const Stil bStil = s_(16, false, kPetrolKoyu, YaziTipi::baslik);
    const Stil aStil = s_(9.5, false, kYazi2);
    const Stil sStil = s_(9, false, kYazi2);
    const double solYukseklik = b_.satir(bStil) + 3 + b_.satir(aStil);
    // At least 20 points, the size of the icon. Title block, right-hand text and icon are all
    // aligned to the lower edge y0 + h, so a smaller height would push the icon above y0.
    const double h = std::max(solYukseklik, 20.0);
    const double y0 = b_.y;
    double sagGenislik = 20;
    if (!sagYazi.isEmpty()) {
      // The right-hand text gets at most 45 % of the line, so that a long one leaves room for the
      // title. The added point is slack over the measured width.
      const double w = std::min(b_.en(sagYazi, sStil) + 1, b_.icGenislik() * 0.45);
      b_.tekSatir(QRectF(b_.sag() - 20 - 10 - w, y0 + h - b_.satir(sStil), w, b_.satir(sStil)),
                  sagYazi, sStil, Qt::AlignRight | Qt::AlignBottom);
      sagGenislik += 10 + w;
    }
    b_.ikon(QRectF(b_.sag() - 20, y0 + h - 20, 20, 20));
    // What remains for the title after the right-hand part and a gap of 8. With the icon alone
    // that is the inner width less 28; with a right-hand text of 100 points it is the inner width
    // less 138.
    const double solGenislik = b_.icGenislik() - sagGenislik - 8;
    const double ys = y0 + h - solYukseklik;
    b_.tekSatir(QRectF(b_.sol(), ys, solGenislik, b_.satir(bStil)), baslik, bStil,
                Qt::AlignLeft | Qt::AlignVCenter);
    b_.tekSatir(QRectF(b_.sol(), ys + b_.satir(bStil) + 3, solGenislik, b_.satir(aStil)), altBaslik,
                aStil, Qt::AlignLeft | Qt::AlignVCenter);
    // The cursor ends h + 17.2 points below where it started: a gap of 8, the rule of 1.2 and
    // another gap of 8. Callers read b_.y after this to learn where their content begins.
    b_.y = y0 + h + 8;
    b_.cizgi({b_.sol(), b_.y}, {b_.sag(), b_.y}, kPetrol, 1.2);
    b_.y += 1.2 + 8;
  }

  // A mark box: 14 × 11, radius 2, bold 6.5 text.
  void isaret(double x, double y, const QString& yazi, QRgb zemin, QRgb renk) {
    const QRectF r(x, y, 14, 11);
    // Without colour the two colours passed in are ignored: the box becomes an outline and the
    // text takes the normal text colour, so a mark is told apart by its letters alone.
    if (istek_.renkli) {
      b_.kutu(r, zemin, kYok, 0, 2);
      b_.metin(r, yazi, s_(6.5, true, renk), Qt::AlignCenter | Qt::TextSingleLine);
    } else {
      b_.kutu(r, kYok, kKenar, 0.5, 2);
      b_.metin(r, yazi, s_(6.5, true, kYazi), Qt::AlignCenter | Qt::TextSingleLine);
    }
  }

  // Legend: a wrapping line of items, 4 points apart, 14 points from line to line.
  // The posts' short names with their names, for the chart's legend (empty without posts).
  const QString& noktaLejanti() {
    // Built at the first call and kept, since the page header asks for it again on later pages.
    // The optional tells "not built yet" from "built and empty", so a business without posts does
    // not rebuild it either.
    if (!noktaLejanti_) {
      QStringList parcalar;
      for (const auto& [id, kisa] : is_.noktaKisalari()) {
        const Nokta* n = is_.nokta(id);
        // A short name whose post id is no longer found still gets an entry, with "?" in place of
        // the name.
        parcalar << temizMetin(kisa) + QStringLiteral(": ") +
                        (n ? temizMetin(n->ad) : QStringLiteral("?"));
      }
      noktaLejanti_ = parcalar.join(QStringLiteral(" · "));
    }
    return *noktaLejanti_;
  }

  // The posts' legend is repeated on a continuation page only while it takes at most a sixth of
  // the page: the list of a few hundred posts would fill most of every page. (The page plan then
  // keeps the first page's header height for the next pages too: they may end a little early.)
  bool noktaLejantiKisa() {
    const Stil st = s_(7.5, false, kYazi2);
    return b_.sarilmisYukseklik(noktaLejanti(), st, b_.icGenislik()) <= b_.alt() / 6;
  }

  // True when the person has an indexed assignment at the post this month. The lookup uses find,
  // so asking about a person without assignments adds no entry.
  bool calistigiNokta(const std::string& kisi, const std::string& nokta) const {
    const auto it = kisininNoktalari_.find(kisi);
    return it != kisininNoktalari_.end() && it->second.count(nokta) > 0;
  }

  // The leave that covers the day, or null. The pointer leads into the business's own list of
  // leaves.
  const Izin* izinli(const std::string& kisi, const Gun& g) const {
    const auto it = izinler_.find(kisi + "|" + g.yazi);
    return it == izinler_.end() ? nullptr : it->second;
  }

  // Collects the items first, each with its width and a closure that draws it at a given place,
  // then lays them out from left to right. Widths must be known before placing, because an item
  // that does not fit moves to the next line. Starts at b_.y and leaves it below the last line.
  void lejant(double x0, double genislik, bool izin, bool noktalar) {
    struct Oge {
      double en;
      std::function<void(double x, double y)> ciz;
      bool sarili = false;  // a long text drawn wrapped over the whole width
      // Filled for plain text items alone. Items with a mark box leave it empty, which keeps them
      // out of the wrapping branch below: a box and its text are drawn on one line even when wider
      // than the legend.
      QString yazi;
    };
    const Stil st = s_(7.5, false, kYazi2);
    const double lh = b_.satir(st);
    std::vector<Oge> ogeler;
    auto metinOgesi = [&](const QString& yazi) {
      Oge o;
      o.en = b_.en(yazi, st) + 1;
      o.yazi = yazi;
      // The closure runs after this lambda has returned, so text, style and sizes are captured by
      // value. (11 - lh) / 2 centres the text line on the 11-point height of the mark boxes.
      o.ciz = [this, yazi, st, lh, w = o.en](double x, double y) {
        b_.metin(QRectF(x, y + (11 - lh) / 2, w, lh), yazi, st,
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
      };
      ogeler.push_back(std::move(o));
    };
    for (const Vardiya& v : is_.vardiyalar) {
      QString yazi = temizMetin(v.ad) + QLatin1Char(' ') + temizMetin(v.saatYazisi());
      if (v.mola > 0) yazi += QStringLiteral(" (%1 dk ara dinlenme)").arg(v.mola);
      const double w = b_.en(yazi, st) + 1;
      const VardiyaRengi r = vardiyaRengi(v);
      const QString kisa = temizMetin(v.kisa);
      // A box of 14, a gap of 4 and the text: with w at 60 the item is 78 wide, and its text
      // starts 18 points in. Both figures must change together.
      ogeler.push_back({14 + 4 + w,
                        [this, kisa, r, yazi, st, lh, w](double x, double y) {
                          isaret(x, y, kisa, r.zemin, r.yazi);
                          b_.metin(QRectF(x + 18, y + (11 - lh) / 2, w, lh), yazi, st,
                                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
                        },
                        false, QString()});
    }
    if (izin) {
      const QString a = QStringLiteral("İzinli");
      const QString b = QStringLiteral("Boş: çalışmıyor (hafta tatili ya da boş gün)");
      const double wa = b_.en(a, st) + 1, wb = b_.en(b, st) + 1;
      // One item made of the leave mark with its text and, 8 points on, the explanation of an
      // empty cell, so the two stay on the same line.
      ogeler.push_back({14 + 4 + wa + 8 + wb,
                        [this, a, b, wa, wb, st, lh](double x, double y) {
                          isaret(x, y, QStringLiteral("İ"), kIzinZemin, kIzinYazi);
                          const int hiza = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
                          b_.metin(QRectF(x + 18, y + (11 - lh) / 2, wa, lh), a, st, hiza);
                          b_.metin(QRectF(x + 18 + wa + 8, y + (11 - lh) / 2, wb, lh), b, st, hiza);
                        },
                        false, QString()});
    }
    if (noktalar && !noktaLejanti().isEmpty()) metinOgesi(noktaLejanti());
    if (auto not_ = geceYarisiNotu(is_.vardiyalar)) metinOgesi(temizMetin(*not_));

    double x = x0, y = b_.y;
    // Tells whether the current line still has nothing on it. It prevents an empty line before an
    // item that is too wide by itself, and it decides the cursor position at the end.
    bool satirBos = true;
    for (Oge& o : ogeler) {
      if (o.en > genislik && !o.yazi.isEmpty()) {
        // Longer than a whole line: wrapped on lines of its own.
        if (!satirBos) y += 14;
        const double h = b_.sarilmisYukseklik(o.yazi, st, genislik);
        b_.metin(QRectF(x0, y, genislik, h), o.yazi, st,
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        // The line pitch is at least 11 + 3 = 14 points, as for ordinary lines, and more when the
        // text wraps onto several lines.
        y += std::max(h, 11.0) + 3;
        x = x0;
        satirBos = true;
        continue;
      }
      // With a width of 200 and items of 90, 100 and 50, the first two start at 0 and 94; the next
      // x is 198, and 198 + 50 is over 200, so the third item goes 14 points down to the left
      // edge.
      if (!satirBos && x + o.en > x0 + genislik) {
        x = x0;
        y += 14;
      }
      o.ciz(x, y);
      x += o.en + 4;
      satirBos = false;
    }
    // After a wrapped text y already lies below it. Otherwise the last line still has items whose
    // 11-point height has to be added.
    b_.y = satirBos ? y : y + 11;
  }

  // Holiday note; returns false when the month has no public holiday.
  bool tatilNotuYaz(double genislik) {
    const auto not_ = tatilNotu(istek_.ay);
    if (!not_) return false;
    const Stil st = s_(7.5, false, kTatilYazi);
    const QString yazi = temizMetin(*not_);
    const double h = b_.sarilmisYukseklik(yazi, st, genislik);
    // May move to a new page and so change b_.y, which is why the cursor is read for drawing only
    // after this call.
    b_.yerAc(h);
    b_.metin(QRectF(b_.sol(), b_.y, genislik, h), yazi, st,
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    b_.y += h;
    return true;
  }

  // A signature line: label in a 60-point box, then a 150-point rule.
  void imzaSatiri(double x, double y, const QString& etiket, double cizgiBoyu = 150) {
    const Stil st = s_(8, false, kYazi2);
    const double lh = b_.satir(st);
    // Draws at the given place and leaves b_.y alone, so that the caller can set several lines
    // side by side. The rule runs one point above the bottom of the label's line.
    b_.tekSatir(QRectF(x, y, 60, lh), etiket, st, Qt::AlignLeft | Qt::AlignBottom);
    b_.cizgi({x + 60, y + lh - 1}, {x + 60 + cizgiBoyu, y + lh - 1}, kKenar, 0.6);
  }

  double imzaYuksekligi() {
    // A bold heading and two signature lines, each with 9 points above it, which is the taller,
    // right-hand column of imzalar. The monthly chart also uses this height to keep the signatures
    // with its last rows, so it must follow what imzalar draws.
    return b_.satir(s_(8.5, true, kYazi)) + 2 * (9 + b_.satir(s_(8, false, kYazi2)));
  }

  void imzalar() {
    const Stil kalin = s_(8.5, true, kYazi);
    const double lk = b_.satir(kalin);
    const double ls = b_.satir(s_(8, false, kYazi2));
    const double h = imzaYuksekligi();
    // Room is taken for the whole block at once, so a page break cannot separate the headings from
    // their signature lines.
    b_.yerAc(h);
    const double y = b_.y;
    b_.tekSatir(QRectF(b_.sol(), y, 200, lk), QStringLiteral("İlan"), kalin,
                Qt::AlignLeft | Qt::AlignVCenter);
    imzaSatiri(b_.sol(), y + lk + 9, QStringLiteral("İlan tarihi"));
    // 210 points are the 60 of the label and the 150 of the rule, so the right-hand column ends at
    // the right margin.
    const double sagX = b_.sag() - 210;
    b_.tekSatir(QRectF(sagX, y, 210, lk), QStringLiteral("İşveren / İşveren vekili"), kalin,
                Qt::AlignLeft | Qt::AlignVCenter);
    imzaSatiri(sagX, y + lk + 9, QStringLiteral("Adı soyadı"));
    // With lk = 12 and ls = 11 this line starts at 12 + 9 + 11 + 9 = 41 and ends at 52, the same
    // as 12 + 2 × (9 + 11) from imzaYuksekligi.
    imzaSatiri(sagX, y + lk + 9 + ls + 9, QStringLiteral("İmza"));
    b_.y = y + h;
  }

  // A public holiday wins over a weekend when a day is both. Callers fill the cell only if the
  // returned colour has a non-zero alpha, which leaves ordinary days unpainted.
  QRgb gunZemini(const Gun& g) const { return g.tatil ? kTatil : g.haftaSonu ? kHaftaSonu : kYok; }

  const std::vector<const Atama*>& gununAtamalari(const std::string& kisi, const Gun& g) const {
    // A lasting empty list, so that a day without assignments can be answered by reference as well
    // and without adding an entry to the index.
    static const std::vector<const Atama*> bos;
    auto it = atamalar_.find(kisi + "|" + g.yazi);
    return it == atamalar_.end() ? bos : it->second;
  }

  QString saatYazisi(const std::string& kisiId) const {
    // Empty for a person without shifts this month, since puantajOzetleri stores no summary for
    // them. The hours cell of the chart then stays blank.
    auto it = ozetler_.find(kisiId);
    return it == ozetler_.end() ? QString() : temizMetin(saatKisa(it->second.dakika));
  }

  // --- the monthly chart ---

  void asilacak(const Nokta* nokta) {
    // Draws the chart of the whole business, or of one post. For a post, only people with an
    // assignment there get a row, but that row shows their whole month, shifts at other posts
    // included, and the hours are the month's total too.
    std::vector<Personel> kisiler;
    for (Personel& p : ayinPersoneli(is_, istek_.ay)) {
      if (nokta && !calistigiNokta(p.id, nokta->id)) continue;
      kisiler.push_back(std::move(p));
    }
    if (kisiler.empty()) return;

    const QString baslik = temizMetin(is_.ad);
    QString altBaslik = QStringLiteral("Aylık vardiya çizelgesi · ");
    if (nokta) altBaslik += temizMetin(nokta->ad) + QStringLiteral(" · ");
    altBaslik += temizMetin(ayGoster(istek_.ay));
    const QString sagYazi = QString::number(kisiler.size()) + QStringLiteral(" kişi");
    // The page header, with its own first-page flag in the closure; the lambda is mutable for that
    // reason. The legend of the posts is printed on the first page and on later ones only while it
    // is short.
    b_.akisBaslat(true, 22, [this, baslik, altBaslik, sagYazi, ilkSayfa = true]() mutable {
      ust(baslik, altBaslik, sagYazi);
      lejant(b_.sol(), b_.icGenislik(), true, cokNokta_ && (ilkSayfa || noktaLejantiKisa()));
      ilkSayfa = false;
      b_.y += 8;
    });

    // Column 0 is the name, columns 1 to gunSayisi are the days and the last one holds the hours.
    // For 31 days that makes 33 columns, with the hours in column 32; the cell callbacks turn
    // column i into day i - 1.
    std::vector<double> tanim{112};
    for (std::size_t i = 0; i < gunler_.size(); ++i) tanim.push_back(-1);
    tanim.push_back(30);
    const int gunSayisi = static_cast<int>(gunler_.size());

    Tablo t;
    t.genislikler = sutunlar(tanim, b_.icGenislik());
    t.baslikYuksekligi = 22;
    t.baslikHucresi = [this, gunSayisi](int i, const QRectF& r) {
      if (i == 0) {
        b_.tekSatir(r.adjusted(3, 0, -2, 0), QStringLiteral("Personel"), s_(7.5, true, kYazi2),
                    Qt::AlignLeft | Qt::AlignVCenter);
      } else if (i <= gunSayisi) {
        const Gun& g = gunler_[static_cast<std::size_t>(i - 1)];
        if (QRgb z = gunZemini(g); qAlpha(z)) b_.kutu(r, z);
        const Stil ns = s_(7.5, true, g.tatil ? kTatilYazi : kYazi);
        const Stil gs = s_(5.5, false, kSoluk);
        const double h1 = b_.satir(ns), h2 = b_.satir(gs);
        // Day number and weekday are centred together as one block, whatever the line heights of
        // the two styles are.
        const double y = r.top() + (r.height() - h1 - h2) / 2;
        b_.metin(QRectF(r.left(), y, r.width(), h1), QString::number(g.tarih.gun), ns,
                 Qt::AlignCenter | Qt::TextSingleLine);
        b_.metin(QRectF(r.left(), y + h1, r.width(), h2),
                 temizMetin(kisaGunAdlari[g.tarih.haftaGunu()]), gs,
                 Qt::AlignCenter | Qt::TextSingleLine);
      } else {
        b_.metin(r, QStringLiteral("Saat"), s_(7, true, kYazi2),
                 Qt::AlignCenter | Qt::TextSingleLine);
      }
    };
    // A legend of a few hundred posts can leave the first page too little room for the table:
    // the table then starts on the next page, whose header leaves that legend out.
    if (b_.alt() - b_.y < t.baslikYuksekligi + 3 * 19.0) b_.yeniSayfa();
    // Top of the table, read after a possible change of page. The plan takes the same position for
    // the following pages when it works out their room.
    const double ustAlt = b_.y;
    // The table description is moved into the flow here, so t must not be read after this.
    TabloAkisi akis(b_, std::move(t));

    // What follows the table stays with its last rows: the holiday note, the sentence and the
    // signatures.
    QString cumle = QStringLiteral("Saat: ara dinlenmeler düşülmüş çalışma süresi.");
    if (dinlenmeTamam_) {
      cumle += QStringLiteral(
          " Vardiya değişiminde en az 11 saat dinlenme ve haftada kesintisiz en az 24 saat tatil gözetilmiştir.");
    }
    const Stil cs = s_(7, false, kSoluk);
    const double ch = b_.sarilmisYukseklik(cumle, cs, b_.icGenislik());
    // The tail height repeats the steps made after the table: 8 points, the sentence, 18 points
    // and the signatures, plus the holiday note and 4 points when there is one. A change to those
    // gaps must be made here as well, or the plan reserves the wrong height.
    double kuyruk = 8 + ch + 18 + imzaYuksekligi();
    if (const auto not_ = tatilNotu(istek_.ay)) {
      kuyruk +=
          b_.sarilmisYukseklik(temizMetin(*not_), s_(7.5, false, kTatilYazi), b_.icGenislik()) + 4;
    }
    // Rows get lower only down to what still reads well: one name line, or a mark over a post.
    const double satirH = cokNokta_ ? 19 : 14;
    const double enAzH = cokNokta_ ? 17 : 12;
    // Plans all rows before the first is drawn, from their normal and lowest heights, the room
    // left on this page, the room on a later page (less the repeated 22-point header row) and the
    // tail that has to stay with the last rows.
    const SayfaPlani plan = sayfaPlani(std::vector<double>(kisiler.size(), satirH),
                                       std::vector<double>(kisiler.size(), enAzH), b_.alt() - b_.y,
                                       b_.alt() - ustAlt - 22, kuyruk);
    // The planned breaks are handed over before the first row, because the row heights below were
    // chosen to go with them.
    akis.kirilmalar(plan.kirilmalar);
    const auto kisalar = is_.noktaKisalari();
    std::size_t sira = 0;
    for (const Personel& p : kisiler) {
      const double h = plan.yukseklikler[sira++];
      const auto not_ = p.ayrilisNotu(istek_.ay);
      // Someone who has left is shown by a paler name alone; another departure note is added to
      // the name in brackets.
      const bool ayrildi = not_ && *not_ == "ayrıldı";
      QString ad = temizMetin(p.ad);
      if (not_ && !ayrildi) ad += QStringLiteral(" (") + temizMetin(*not_) + QLatin1Char(')');
      akis.satir(h, [&](int i, const QRectF& r) {
        if (i == 0) {
          b_.sigdir(r.adjusted(3, 0, -2, 0), ad, s_(7.5, false, ayrildi ? kSoluk : kYazi),
                    Qt::AlignLeft | Qt::AlignVCenter, 5.5);
        } else if (i <= gunSayisi) {
          const Gun& g = gunler_[static_cast<std::size_t>(i - 1)];
          if (QRgb z = gunZemini(g); qAlpha(z)) b_.kutu(r, z);
          // One point in from the cell's edge, so the weekend or holiday colour stays visible
          // around the mark.
          const QRectF ic = r.adjusted(1, 1, -1, -1);
          const auto& liste = gununAtamalari(p.id, g);
          if (!liste.empty()) {
            // A cell has room for one shift. The first assignment gives the text, the colour and
            // the post, and a "+" says that there are more: two shifts with the short names S and
            // A print as "S+".
            const Atama& a = *liste.front();
            const Vardiya& v = *is_.vardiya(a.v);
            const VardiyaRengi renk = vardiyaRengi(v);
            QString yazi = temizMetin(v.kisa);
            if (liste.size() > 1) yazi += QLatin1Char('+');
            if (istek_.renkli) {
              b_.kutu(ic, renk.zemin, kYok, 0, 2);
            } else {
              b_.kutu(ic, kYok, kKenar, 0.5, 2);
            }
            const Stil vs = s_(7, true, istek_.renkli ? renk.yazi : kYazi);
            if (cokNokta_) {
              const Stil ns = s_(5, false, istek_.renkli ? renk.yazi : kYazi2);
              const double h1 = b_.satir(vs), h2 = b_.satir(ns);
              const double y = ic.top() + (ic.height() - h1 - h2) / 2;
              b_.metin(QRectF(ic.left(), y, ic.width(), h1), yazi, vs,
                       Qt::AlignCenter | Qt::TextSingleLine);
              const std::string* kisa = kisalar.bul(a.n);
              b_.metin(QRectF(ic.left(), y + h1, ic.width(), h2),
                       kisa ? temizMetin(*kisa) : QStringLiteral("?"), ns,
                       Qt::AlignCenter | Qt::TextSingleLine);
            } else {
              b_.metin(ic, yazi, vs, Qt::AlignCenter | Qt::TextSingleLine);
            }
          } else if (izinli(p.id, g)) {
            if (istek_.renkli) {
              b_.kutu(ic, kIzinZemin, kYok, 0, 2);
            } else {
              b_.kutu(ic, kYok, kKenar, 0.5, 2);
            }
            b_.metin(ic, QStringLiteral("İ"), s_(7, true, kIzinYazi),
                     Qt::AlignCenter | Qt::TextSingleLine);
          }
        } else {
          b_.metin(r, saatYazisi(p.id), s_(7, true, kYazi), Qt::AlignCenter | Qt::TextSingleLine);
        }
      });
    }
    akis.kapat();

    // From here on the gaps are the ones counted in kuyruk above; keep the two in step.
    b_.y += 8;
    if (tatilNotuYaz(b_.icGenislik())) b_.y += 4;
    b_.yerAc(ch);
    b_.metin(QRectF(b_.sol(), b_.y, b_.icGenislik(), ch), cumle, cs,
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    b_.y += ch + 18;
    imzalar();
  }

  // --- the personal schedule ---

  void kisiCizelgesi(const Personel& p) {
    // The work places follow the order of the business's posts and are listed only when there are
    // at least two posts. With an empty list the header has no right-hand text.
    QStringList yerler;
    if (cokNokta_) {
      for (const Nokta& n : is_.noktalar) {
        if (calistigiNokta(p.id, n.id)) yerler << temizMetin(n.ad);
      }
    }
    const QString sag = yerler.isEmpty()
                            ? QString()
                            : QStringLiteral("Görev yerleri: ") + yerler.join(QStringLiteral(", "));
    const QString altBaslik = temizMetin(is_.ad) +
                              QStringLiteral(" · Kişiye özel vardiya çizelgesi · ") +
                              temizMetin(ayGoster(istek_.ay));
    const QString ad = temizMetin(p.ad);
    b_.akisBaslat(true, 24, [this, ad, altBaslik, sag] { ust(ad, altBaslik, sag); });
    const double tabloUst = b_.y;

    // Column of the month's first day, since the calendar's columns use the same weekday index as
    // gunAdlari.
    const int ilkGun = gunler_.empty() ? 0 : gunler_.front().tarih.haftaGunu();
    // Number of week rows, rounded up. A month of 31 days that starts in column 3 needs (3 + 31 +
    // 6) / 7 = 5 rows; one that starts in column 6 needs 43 / 7 = 6; 28 days from column 0 need 34
    // / 7 = 4.
    const int hafta = (ilkGun + static_cast<int>(gunler_.size()) + 6) / 7;

    // Leave and absent days, counted before anything is drawn: the chips under the calendar show
    // them.
    const auto izin = izinGunleri_.find(p.id);
    const int izinGunu = izin == izinGunleri_.end() ? 0 : izin->second.first;
    const int gelmediGunu = izin == izinGunleri_.end() ? 0 : izin->second.second;

    // The part under the calendar (chips, legend, receipt line) is measured first; the week rows
    // give up height so that it stays above the footer. With many or long shift names the rows
    // get lower down to a floor, below which the blocks would no longer read; only then does the
    // rest move to a second page.
    const Stil ks = s_(8.5, true, kYazi);
    const Stil ls = s_(8, false, kYazi2);
    const double lh = std::max(b_.satir(ks), b_.satir(ls));
    // A trial run: the chips and the legend are drawn to learn their height and then taken back to
    // this mark, cursor included. Only the height remains.
    const Belge::Isaret isaret = b_.isaretle();
    const double ozetH = ozetVeLejant(p, izinGunu, gelmediGunu);
    b_.geriAl(isaret);
    // The 8 points above the chips, the chips and legend, 10 points and the receipt line. The
    // drawing further down uses the same gaps.
    const double altKisim = 8 + ozetH + 10 + lh;

    // Days whose shifts only fit their cell in short form are written out in full under the
    // calendar; that paragraph takes height from the rows too, and lower rows may send more days
    // to it, so the calendar is laid out until the two agree.
    QStringList ayrinti;
    const Stil ayrintiStili = s_(7, false, kYazi);
    // Puts the paragraph together from ayrinti as it stands at the moment of the call, so it
    // belongs to the calendar laid out last.
    auto ayrintiYazisi = [&] {
      return ayrinti.isEmpty() ? QString()
                               : QStringLiteral("Kutuya sığmayan günler: ") +
                                     ayrinti.join(QStringLiteral("; ")) + QLatin1Char('.');
    };
    // Draws the whole calendar with week rows of the given height. It is used for the trials as
    // well as for the final drawing, so ayrinti is emptied each time; otherwise days from an
    // earlier trial would be listed twice.
    auto takvim = [&](double hucreH) {
      Tablo t;
      t.genislikler = sutunlar(std::vector<double>(7, -1), b_.icGenislik());
      t.baslikYuksekligi = 16;
      t.izgaraKalinligi = 0.6;
      t.baslikHucresi = [this](int i, const QRectF& r) {
        b_.metin(r, temizMetin(gunAdlari[static_cast<std::size_t>(i)]), s_(7.5, true, kYazi2),
                 Qt::AlignCenter | Qt::TextSingleLine);
      };
      TabloAkisi akis(b_, std::move(t));
      ayrinti.clear();
      for (int w = 0; w < hafta; ++w) {
        akis.satir(hucreH, [&](int i, const QRectF& r) {
          // Day index of the cell. With the first day in column 3, column 3 of the first week
          // gives 0 and column 2 gives -1. Indexes outside the month get the plain out-of-month
          // fill.
          const int no = w * 7 + i - ilkGun;
          if (no < 0 || no >= static_cast<int>(gunler_.size())) {
            b_.kutu(r, kAyDisi);
            return;
          }
          takvimHucresi(p, gunler_[static_cast<std::size_t>(no)], r, ayrinti);
        });
      }
      akis.kapat();
    };
    double ayrintiH = 0, hucreH = 0;
    // Each trial lays out the calendar for the paragraph height assumed so far and measures the
    // paragraph that results. The loop ends when the paragraph is no taller than assumed, which is
    // at once when no day needs writing out, and after three trials at the latest.
    for (int deneme = 0; deneme < 3; ++deneme) {
      // The height left after the calendar's 16-point header row and the parts below it, shared
      // among the weeks. With 320 points and five weeks a row gets 64; with 400 it would get 80
      // and is held at 78. Six-week months stop at 65, and the lower limit is 46.
      hucreH = std::clamp((b_.alt() - tabloUst - 16 - altKisim - ayrintiH) / hafta,
                          kEnAzTakvimHucresi, hafta < 6 ? 78.0 : 65.0);
      const Belge::Isaret once = b_.isaretle();
      takvim(hucreH);
      b_.geriAl(once);
      const QString yazi = ayrintiYazisi();
      const double h =
          yazi.isEmpty() ? 0 : 6 + b_.sarilmisYukseklik(yazi, ayrintiStili, b_.icGenislik());
      if (h <= ayrintiH + 1e-6) break;
      ayrintiH = h;
    }
    // The real drawing, at the height of the last trial, so it gives the same cells and the same
    // list of days to write out.
    takvim(hucreH);

    if (const QString yazi = ayrintiYazisi(); !yazi.isEmpty()) {
      b_.y += 6;
      const double h = b_.sarilmisYukseklik(yazi, ayrintiStili, b_.icGenislik());
      b_.yerAc(h);
      b_.metin(QRectF(b_.sol(), b_.y, b_.icGenislik(), h), yazi, ayrintiStili,
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
      b_.y += h;
    }

    b_.y += 8;
    b_.yerAc(ozetH);
    ozetVeLejant(p, izinGunu, gelmediGunu);

    // Receipt line at the bottom of the page (or, when nothing else fits, under the header of the
    // next).
    const bool yeni = b_.yerAc(10 + lh);
    // On the same page the line sits at the very bottom, but at least 10 points below what was
    // drawn last. On a fresh page it follows the header directly.
    const double yy = yeni ? b_.y + 10 : std::max(b_.y + 10, b_.alt() - lh);
    double xx = b_.sol();
    const QString tebellug = QStringLiteral("Çizelgeyi tebellüğ ettim.");
    const double wt = b_.en(tebellug, ks) + 1;
    const int hiza = Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine;
    b_.metin(QRectF(xx, yy, wt, lh), tebellug, ks, hiza);
    xx += wt + 18;
    for (const auto& [etiket, boy] :
         {std::pair{QStringLiteral("Tarih:"), 90.0}, std::pair{QStringLiteral("İmza:"), 130.0}}) {
      const double we = b_.en(etiket, ls) + 1;
      b_.metin(QRectF(xx, yy, we, lh), etiket, ls, hiza);
      xx += we + 4;
      b_.cizgi({xx, yy + lh - 1}, {xx + boy, yy + lh - 1}, kKenar, 0.6);
      xx += boy + 18;
    }
    b_.y = yy + lh;
  }

  // Summary chips and, beside them, the legend; returns the height used.
  double ozetVeLejant(const Personel& p, int izinGunu, int gelmediGunu) {
    // Runs twice for a person, first to measure and then to draw, so its layout must come out the
    // same both times. Someone without shifts has no stored summary and keeps the default-built
    // one.
    KisiOzeti oz;
    if (auto it = ozetler_.find(p.id); it != ozetler_.end()) oz = it->second;
    std::vector<std::pair<QString, QString>> cipler{
        {temizMetin(saatKisa(oz.dakika)), QStringLiteral("saat çalışma")},
        {QString::number(oz.gun), QStringLiteral("vardiya")},
        {QString::number(oz.gece), QStringLiteral("gece vardiyası")},
        {QString::number(oz.haftaSonu), QStringLiteral("hafta sonu")},
    };
    if (oz.tatil > 0)
      cipler.emplace_back(QString::number(oz.tatil), QStringLiteral("resmî tatilde"));
    if (izinGunu > 0)
      cipler.emplace_back(QString::number(izinGunu), QStringLiteral("gün izin/rapor"));
    if (gelmediGunu > 0)
      cipler.emplace_back(QString::number(gelmediGunu), QStringLiteral("gün gelmedi"));

    const Stil ds = s_(11, false, kPetrol, YaziTipi::baslik);
    const Stil es = s_(6.5, false, kYazi2);
    const double cipH = 4 + b_.satir(ds) + b_.satir(es) + 4;
    // Chips may take 55 % of the width before they wrap; the legend uses what is left beside them.
    const double cipAlani = b_.icGenislik() * 0.55;
    const double y0 = b_.y;
    double x = b_.sol(), y = y0, solSon = b_.sol();
    for (const auto& [deger, etiket] : cipler) {
      // Wide enough for the longer of number and label, with 13 points to spare.
      const double w = std::max(b_.en(deger, ds), b_.en(etiket, es)) + 13;
      // The first condition keeps a chip that is wider than the area at the start of its line,
      // instead of moving it down and leaving an empty line above it.
      if (x > b_.sol() && x + w > b_.sol() + cipAlani) {
        x = b_.sol();
        y += cipH + 6;
      }
      b_.kutu(QRectF(x, y, w, cipH), kBaslikZemin, kYok, 0, 4);
      b_.metin(QRectF(x, y + 4, w, b_.satir(ds)), deger, ds, Qt::AlignCenter | Qt::TextSingleLine);
      b_.metin(QRectF(x, y + 4 + b_.satir(ds), w, b_.satir(es)), etiket, es,
               Qt::AlignCenter | Qt::TextSingleLine);
      x += w + 6;
      // x already includes the gap of 6 to the next chip, so the right edge of this one is x - 6.
      // The largest such edge over all lines decides where the legend begins.
      solSon = std::max(solSon, x - 6);
    }
    const double cipAlt = y + cipH;
    const double lejantX = solSon + 18;
    b_.y = y0 + 4;
    // The legend gets at least 60 points of width, even where wide chips leave less. It is drawn
    // without the leave and post entries, as the calendar writes those out.
    lejant(lejantX, std::max(60.0, b_.sag() - lejantX), false, false);
    // Chips and legend stand side by side, so the cursor goes below the lower of the two.
    b_.y = std::max(b_.y, cipAlt);
    return b_.y - y0;
  }

  // One day of the personal calendar. Every shift of the day is printed: when the blocks do not
  // fit at their normal size they get smaller, then one line each; a day with more shifts than
  // even that holds shows their short names joined by "+" and is written out under the calendar.
  void takvimHucresi(const Personel& p, const Gun& g, const QRectF& r, QStringList& ayrinti) {
    if (QRgb z = gunZemini(g); qAlpha(z)) b_.kutu(r, z);
    const QRectF ic = r.adjusted(3, 2, -3, -2);
    const Stil gs = s_(9.5, true, g.tatil ? kTatilYazi : kYazi);
    double y = ic.top();
    b_.metin(QRectF(ic.left(), y, ic.width(), b_.satir(gs)), QString::number(g.tarih.gun), gs,
             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    y += b_.satir(gs);
    if (g.tatil) {
      const Stil ts = s_(5.5, false, kTatilYazi);
      b_.tekSatir(QRectF(ic.left(), y, ic.width(), b_.satir(ts)),
                  temizMetin(tatilEtiketi(*g.tatil)), ts, Qt::AlignLeft | Qt::AlignVCenter);
      y += b_.satir(ts);
    }
    const auto& liste = gununAtamalari(p.id, g);
    if (!liste.empty()) {
      struct Duzey {
        double ad, saat, nokta, bosluk, dolgu;
        bool tekSatir;
      };
      // Tried from the largest to the smallest, so the order matters: the first level at which all
      // shifts of the day fit is taken. The columns are three font sizes (name, time, post), the
      // space above a block, its inner padding and whether everything goes on one line.
      static constexpr Duzey duzeyler[] = {
          {8, 7.5, 6.5, 3, 2, false},  // the normal block
          {7, 6.5, 5.5, 2, 1.5, false},
          {6.5, 6, 6, 1.5, 1, true},  // name, time and post on one line
      };
      // The room from below the day number and holiday name down to the cell's edge. The 2 points
      // of the lower inset are given back to the blocks here.
      const double yer = ic.bottom() + 2 - y;
      const Duzey* secilen = nullptr;
      for (const Duzey& d : duzeyler) {
        // Must agree with the height worked out in takvimBlogu, or blocks judged to fit would run
        // out of the cell. The post takes a line of its own only with two or more posts and
        // outside the one-line level.
        const double h = 2 * d.dolgu + b_.satir(s_(d.ad, true)) +
                         (cokNokta_ && !d.tekSatir ? b_.satir(s_(d.nokta)) : 0);
        // With 40 points of room and two shifts, a level fits if its block and the space above it
        // take at most 20. The small tolerance absorbs rounding in the sums.
        if (static_cast<double>(liste.size()) * (d.bosluk + h) <= yer + 1e-6) {
          secilen = &d;
          break;
        }
      }
      if (secilen) {
        // The returned height includes the space above the block, so adding it to y gives the
        // start of the next one.
        for (const Atama* a : liste) y += takvimBlogu(*a, *secilen, ic.left(), y, ic.width());
      } else {
        QStringList kisalar, tam;
        for (const Atama* a : liste) {
          const Vardiya& v = *is_.vardiya(a->v);
          kisalar << temizMetin(v.kisa);
          QString t = temizMetin(v.ad) + QLatin1Char(' ') + temizMetin(v.saatYazisi());
          if (cokNokta_) {
            const Nokta* n = is_.nokta(a->n);
            t += QStringLiteral(" (") + (n ? temizMetin(n->ad) : QStringLiteral("?")) +
                 QLatin1Char(')');
          }
          tam << t;
        }
        // The full text goes to the list that kisiCizelgesi prints under the calendar, for example
        // day and month, then the names and hours of the shifts separated by commas.
        ayrinti << QString::number(g.tarih.gun) + QLatin1Char(' ') +
                       temizMetin(ayAdlari[static_cast<std::size_t>(g.tarih.ay - 1)]) +
                       QStringLiteral(": ") + tam.join(QStringLiteral(", "));
        // The first shift of the day colours the joint block, as it does in the monthly chart.
        const Vardiya& ilk = *is_.vardiya(liste.front()->v);
        const VardiyaRengi renk = vardiyaRengi(ilk);
        const Stil ks = s_(7, true, istek_.renkli ? renk.yazi : kYazi);
        const QRectF blok(ic.left(), y + 1, ic.width(), 2 + b_.satir(ks));
        if (istek_.renkli) {
          b_.kutu(blok, renk.zemin, kYok, 0, 3);
        } else {
          b_.kutu(blok, kYok, kKenar, 0.5, 3);
        }
        b_.tekSatir(blok.adjusted(3, 0, -3, 0),
                    kisalar.join(QLatin1Char('+')) + QStringLiteral(" (aşağıda)"), ks,
                    Qt::AlignLeft | Qt::AlignVCenter);
      }
    } else if (const Izin* iz = izinli(p.id, g)) {
      y += 3;
      const Stil is = s_(8, true, kIzinYazi);
      const double h = 2 + b_.satir(is) + 2;
      const QRectF blok(ic.left(), y, ic.width(), h);
      if (istek_.renkli) {
        b_.kutu(blok, kIzinZemin, kYok, 0, 3);
      } else {
        b_.kutu(blok, kYok, kKenar, 0.5, 3);
      }
      b_.tekSatir(blok.adjusted(3, 0, -3, 0), temizMetin(etiket(iz->tur)), is,
                  Qt::AlignLeft | Qt::AlignVCenter);
    } else {
      // A day with neither an assignment nor a leave. Assignments are looked at first, so a shift
      // on a leave day is printed as a shift.
      const Stil ts = s_(7, false, kSoluk);
      b_.metin(QRectF(ic.left(), y + 3, ic.width(), b_.satir(ts)), QStringLiteral("Tatil"), ts,
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    }
  }

  // One shift block of a calendar day at the given size; returns the height used with its space
  // above.
  template <typename Duzey>
  double takvimBlogu(const Atama& a, const Duzey& d, double x, double y, double genislik) {
    const Vardiya& v = *is_.vardiya(a.v);
    const VardiyaRengi renk = vardiyaRengi(v);
    // Colours are set further down, once it is known whether the print is in colour. In colour,
    // the post takes the shift's text colour only on the one-line level, where it shares the line
    // with the name.
    Stil adStil = s_(d.ad, true), saatStil = s_(d.saat), noktaStil = s_(d.nokta, false, kYazi2);
    const double h =
        2 * d.dolgu + b_.satir(adStil) + (cokNokta_ && !d.tekSatir ? b_.satir(noktaStil) : 0);
    const QRectF blok(x, y + d.bosluk, genislik, h);
    if (istek_.renkli) {
      b_.kutu(blok, renk.zemin, kYok, 0, 3);
      adStil.renk = saatStil.renk = renk.yazi;
      if (d.tekSatir) noktaStil.renk = renk.yazi;
    } else {
      b_.kutu(blok, kYok, kKenar, 0.5, 3);
      adStil.renk = kYazi;
      saatStil.renk = kYazi2;
    }
    const QRectF satir1(blok.left() + 3, blok.top() + d.dolgu, blok.width() - 6, b_.satir(adStil));
    const int hiza = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const QString vad = b_.kisalt(temizMetin(v.ad), adStil, satir1.width());
    // Width used so far on the first line. The time and, on the one-line level, the post are
    // placed after it, and each is left out when nothing remains of the line.
    double wx = b_.en(vad, adStil) + 1;
    b_.metin(satir1, vad, adStil, hiza);
    const double bosluk = b_.en(d.tekSatir ? QStringLiteral(" ") : QStringLiteral("  "), adStil);
    const QString saat = temizMetin(v.saatYazisi());
    if (wx + bosluk < satir1.width()) {
      const QRectF alan(satir1.left() + wx + bosluk, satir1.top(), satir1.width() - wx - bosluk,
                        satir1.height());
      b_.tekSatir(alan, saat, saatStil, hiza);
      // Counts at most the width of the area, since a time longer than that is drawn inside it. A
      // post that follows on the same line therefore starts after the time.
      wx += bosluk + std::min(alan.width(), b_.en(saat, saatStil) + 1);
    }
    if (cokNokta_) {
      const Nokta* n = is_.nokta(a.n);
      const QString nokta = n ? temizMetin(n->ad) : QStringLiteral("?");
      if (!d.tekSatir) {
        b_.tekSatir(QRectF(satir1.left(), satir1.bottom(), satir1.width(), b_.satir(noktaStil)),
                    nokta, noktaStil, hiza);
      } else {
        const QString ek = QStringLiteral(" · ") + nokta;
        if (wx < satir1.width()) {
          b_.tekSatir(
              QRectF(satir1.left() + wx, satir1.top(), satir1.width() - wx, satir1.height()), ek,
              noktaStil, hiza);
        }
      }
    }
    return d.bosluk + h;
  }

  // --- the post schedule ---

  void noktaCizelgesi(const Nokta& n) {
    // One column for each shift the post needs on weekdays or at weekends; a shift with zero in
    // both gets none.
    std::vector<const Vardiya*> vardiyalar;
    for (const Vardiya& v : is_.vardiyalar) {
      if (n.kisi(v.id) > 0 || n.haftaSonuKisi(v.id) > 0) vardiyalar.push_back(&v);
    }
    // Names per day and shift, in staff order (a name not on the staff, such as "?", first).
    std::unordered_map<std::string, int> sira;
    for (std::size_t i = 0; i < is_.personel.size(); ++i)
      sira.try_emplace(is_.personel[i].ad, static_cast<int>(i));
    std::unordered_map<std::string, std::vector<std::string>> adlar;
    if (auto it = noktaAtamalari_.find(n.id); it != noktaAtamalari_.end())
      for (const Atama* a : it->second) {
        const auto k = kisiler_.find(a->p);
        // Keyed by "shift|day". An assignment whose person is not found still counts as one name,
        // "?", so it also counts against the shortage worked out below.
        adlar[a->v + "|" + a->g].push_back(k == kisiler_.end() ? "?" : k->second->ad);
      }
    for (auto& [anahtar, liste] : adlar) {
      std::stable_sort(liste.begin(), liste.end(), [&](const std::string& x, const std::string& y) {
        // Names that are not in the staff list rank as -1 and so come before index 0. The stable
        // sort leaves equal ranks in the order of the assignments.
        auto ix = sira.find(x), iy = sira.find(y);
        return (ix == sira.end() ? -1 : ix->second) < (iy == sira.end() ? -1 : iy->second);
      });
    }

    const QString baslik = temizMetin(is_.ad);
    const QString altBaslik =
        QStringLiteral("Nokta çizelgesi · ") + temizMetin(ayGoster(istek_.ay));
    const QString noktaAdi = temizMetin(n.ad);
    b_.akisBaslat(false, 26,
                  [this, baslik, altBaslik, noktaAdi] { ust(baslik, altBaslik, noktaAdi); });
    const double ustAlt = b_.y;  // where a continuation page's table starts

    const Stil bs = s_(18, false, kPetrolKoyu, YaziTipi::baslik);
    // The large post name and the open days are drawn here and not in the page header, so they
    // appear on the first page alone. Later pages show the post's name on the right of their
    // header.
    b_.tekSatir(QRectF(b_.sol(), b_.y, b_.icGenislik(), b_.satir(bs)), noktaAdi, bs,
                Qt::AlignLeft | Qt::AlignVCenter);
    b_.y += b_.satir(bs) + 2;
    const Stil gs = s_(8.5, false, kYazi2);
    const QString acik = QStringLiteral("Açık günler: ") + temizMetin(n.gunlerYazisi());
    const double ah = b_.sarilmisYukseklik(acik, gs, b_.icGenislik());
    b_.metin(QRectF(b_.sol(), b_.y, b_.icGenislik(), ah), acik, gs,
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    b_.y += ah + 8;

    std::vector<double> tanim{58};
    for (std::size_t i = 0; i < vardiyalar.size(); ++i) tanim.push_back(-1);
    Tablo t;
    t.genislikler = sutunlar(tanim, b_.icGenislik());
    const Stil hs = s_(8, true, kYazi2);
    const Stil hs2 = s_(7, false, kYazi2);
    std::vector<QString> basliklar;
    // Starts at one line plus 6 points and grows to the tallest column title. A title is its
    // wrapped text, one line for the hours and 3 points above and below.
    double baslikH = b_.satir(hs) + 6;
    for (std::size_t i = 0; i < vardiyalar.size(); ++i) {
      const Vardiya& v = *vardiyalar[i];
      QString yazi = temizMetin(v.ad) + QStringLiteral(" · ") + QString::number(n.kisi(v.id)) +
                     QStringLiteral(" kişi");
      // The weekend number is added only where it differs: a shift with 2 people on weekdays and 1
      // at weekends reads "2 kişi, hafta sonu 1".
      if (n.kisi(v.id) != n.haftaSonuKisi(v.id))
        yazi += QStringLiteral(", hafta sonu ") + QString::number(n.haftaSonuKisi(v.id));
      basliklar.push_back(yazi);
      // Less 3 points on each side, the same inset the header cell uses when it draws. With
      // another width the text could wrap into more lines than were measured.
      const double w = t.genislikler[i + 1] - 6;
      baslikH = std::max(baslikH, 3 + b_.sarilmisYukseklik(yazi, hs, w) + b_.satir(hs2) + 3);
    }
    t.baslikYuksekligi = baslikH;
    t.baslikHucresi = [this, vardiyalar, basliklar, hs, hs2](int i, const QRectF& r) {
      if (i == 0) {
        b_.metin(r.adjusted(3, 0, -3, 0), QStringLiteral("Gün"), hs,
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
        return;
      }
      const Vardiya& v = *vardiyalar[static_cast<std::size_t>(i - 1)];
      Stil ust = hs, alt = hs2;
      if (istek_.renkli) {
        const VardiyaRengi renk = vardiyaRengi(v);
        b_.kutu(r, renk.zemin);
        ust.renk = alt.renk = renk.yazi;
      } else {
        ust.renk = kYazi;
        alt.renk = kYazi2;
      }
      const QRectF ic = r.adjusted(3, 3, -3, -3);
      const QString& yazi = basliklar[static_cast<std::size_t>(i - 1)];
      const double h1 = b_.sarilmisYukseklik(yazi, ust, ic.width());
      const double y = ic.top() + (ic.height() - h1 - b_.satir(alt)) / 2;
      b_.metin(QRectF(ic.left(), y, ic.width(), h1), yazi, ust,
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
      b_.metin(QRectF(ic.left(), y + h1, ic.width(), b_.satir(alt)), temizMetin(v.saatYazisi()),
               alt, Qt::AlignCenter | Qt::TextSingleLine);
    };
    // Worked out by the same call as the table's own widths, so that the texts below are measured
    // at the width of their columns.
    const std::vector<double> gen = sutunlar(tanim, b_.icGenislik());

    const Stil adS = s_(8, false, kYazi);
    const Stil eksikS = s_(7.5, true, kEksik);
    const Stil kapaliS = s_(7, true, kEksik);
    const Stil solukS = s_(7.5, false, kSoluk);
    const Stil tatilS = s_(5.5, false, kTatilYazi);
    static const std::vector<std::string> bos;
    // Text of one cell: the names or a status on top and an optional remark below, each with its
    // own style. An empty part takes no height.
    struct Icerik {
      QString ust;
      Stil ustStil;
      QString alt;
      Stil altStil;
    };
    // A measured row that waits to be drawn. It points at its day in gunler_, which does not
    // change after construction.
    struct GunSatiri {
      const Gun* gun = nullptr;
      QString gunYazisi;
      QStringList tatilSatirlari;
      std::vector<Icerik> hucreler;
      double icerik = 0;  // height of the tallest cell's text
    };
    // Every row is measured first, so that the page breaks can be planned.
    std::vector<GunSatiri> satirlar;
    for (const Gun& g : gunler_) {
      GunSatiri sr;
      sr.gun = &g;
      const bool acikGun = n.acik(g.tarih);
      for (const Vardiya* v : vardiyalar) {
        auto it = adlar.find(v->id + "|" + g.yazi);
        const auto& kisiler = it == adlar.end() ? bos : it->second;
        QStringList ql;
        for (const auto& k : kisiler) ql << temizMetin(k);
        const QString isimler = ql.join(QStringLiteral(", "));
        const int gereken = n.gereken(v->id, g.tarih);
        // Five outcomes for a cell. A closed day without people is marked closed; a closed day
        // with people shows their names and a warning. On an open day, a need or an assignment
        // shows the names, with a remark if people are short, and otherwise there is a dash.
        if (!acikGun && kisiler.empty()) {
          sr.hucreler.push_back({QStringLiteral("Kapalı"), solukS, {}, {}});
        } else if (!acikGun) {
          sr.hucreler.push_back({isimler, adS, QStringLiteral("Nokta bu gün kapalı"), kapaliS});
        } else if (gereken > 0 || !kisiler.empty()) {
          // Three needed and two assigned give 1, printed as "1 kişi eksik". With enough people
          // the value is zero or negative and no remark is printed.
          const int eksik = gereken - static_cast<int>(kisiler.size());
          // A day before the first one the program planned: nobody planned it, no shortage.
          const bool plansiz = cizelge_.planlanmamis(g.yazi);
          sr.hucreler.push_back(
              {isimler, adS,
               eksik > 0 ? (plansiz ? QStringLiteral("planlanmadı")
                                    : QString::number(eksik) + QStringLiteral(" kişi eksik"))
                         : QString(),
               plansiz ? solukS : eksikS});
        } else {
          sr.hucreler.push_back({QStringLiteral("—"), solukS, {}, {}});
        }
      }
      // First cell: day and weekday, the holiday's name under it (at most two lines, "…" when cut).
      const Stil gunS = s_(8, true, g.tatil ? kTatilYazi : kYazi);
      sr.gunYazisi = QString::number(g.tarih.gun) + QLatin1Char(' ') +
                     temizMetin(kisaGunAdlari[g.tarih.haftaGunu()]);
      if (g.tatil)
        sr.tatilSatirlari = b_.satirlar(temizMetin(tatilEtiketi(*g.tatil)), tatilS, gen[0] - 6, 2);
      // The row's text height starts with the first cell, one line for the day plus the lines of
      // the holiday name, and is then raised to the tallest shift cell.
      double h = b_.satir(gunS) + sr.tatilSatirlari.size() * b_.satir(tatilS);
      for (std::size_t i = 0; i < sr.hucreler.size(); ++i) {
        const double w = gen[i + 1] - 6;
        const Icerik& c = sr.hucreler[i];
        double ch = c.ust.isEmpty() ? 0 : b_.sarilmisYukseklik(c.ust, c.ustStil, w);
        if (!c.alt.isEmpty()) ch += b_.sarilmisYukseklik(c.alt, c.altStil, w);
        h = std::max(h, ch);
      }
      sr.icerik = h;
      satirlar.push_back(std::move(sr));
    }

    TabloAkisi akis(b_, std::move(t));
    // Normal rows have 3 points above and below the text; a small overflow takes that down to 1.
    std::vector<double> normal, enAz;
    for (const GunSatiri& sr : satirlar) {
      normal.push_back(sr.icerik + 6);
      enAz.push_back(sr.icerik + 2);
    }
    // The 6 points and the holiday note that follow the table, reserved so that the note stays
    // with the last rows. It is zero in a month without a note.
    double kuyruk = 0;
    if (const auto not_ = tatilNotu(istek_.ay)) {
      kuyruk =
          6 + b_.sarilmisYukseklik(temizMetin(*not_), s_(7.5, false, kTatilYazi), b_.icGenislik());
    }
    // A later page has more room than the first: its table starts right under the page header, at
    // ustAlt, and loses only the repeated header row.
    const SayfaPlani plan =
        sayfaPlani(normal, enAz, b_.alt() - b_.y, b_.alt() - ustAlt - baslikH, kuyruk);
    akis.kirilmalar(plan.kirilmalar);

    for (std::size_t k = 0; k < satirlar.size(); ++k) {
      const GunSatiri& sr = satirlar[k];
      const Gun& g = *sr.gun;
      const Stil gunS = s_(8, true, g.tatil ? kTatilYazi : kYazi);
      const double h = plan.yukseklikler[k];
      // Half of what the planned height leaves over: 3 points for a normal row of icerik + 6, and
      // 1 for the lowest of icerik + 2.
      const double pay = (h - sr.icerik) / 2;  // space above the text
      const QRgb zemin = gunZemini(g);
      akis.satir(h, [&](int i, const QRectF& r) {
        if (qAlpha(zemin)) b_.kutu(r, zemin);
        const QRectF ic = r.adjusted(3, pay, -3, -pay);
        if (i == 0) {
          b_.metin(QRectF(ic.left(), ic.top(), ic.width(), b_.satir(gunS)), sr.gunYazisi, gunS,
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
          double y = ic.top() + b_.satir(gunS);
          for (const QString& satir : sr.tatilSatirlari) {
            b_.metin(QRectF(ic.left(), y, ic.width(), b_.satir(tatilS)), satir, tatilS,
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
            y += b_.satir(tatilS);
          }
          return;
        }
        const Icerik& c = sr.hucreler[static_cast<std::size_t>(i - 1)];
        double y = ic.top();
        if (!c.ust.isEmpty()) {
          const double uh = b_.sarilmisYukseklik(c.ust, c.ustStil, ic.width());
          b_.metin(QRectF(ic.left(), y, ic.width(), uh), c.ust, c.ustStil,
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
          y += uh;
        }
        if (!c.alt.isEmpty()) {
          const double ah2 = b_.sarilmisYukseklik(c.alt, c.altStil, ic.width());
          b_.metin(QRectF(ic.left(), y, ic.width(), ah2), c.alt, c.altStil,
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        }
      });
    }
    akis.kapat();
    if (tatilNotu(istek_.ay)) {
      b_.y += 6;
      tatilNotuYaz(b_.icGenislik());
    }
  }

  const Isletme& is_;
  const CiktiIstegi& istek_;
  // The document being drawn. It holds the cursor y, the page in progress and the pages done, so
  // the order in which the methods above are called is the order on paper.
  Belge b_;
  Tarih olusturma_;
  // The indexes of assignments point into this copy, so it must not be changed once the
  // constructor has filled them.
  Cizelge cizelge_;
  std::vector<Gun> gunler_;
  std::unordered_map<std::string, std::vector<const Atama*>> atamalar_;  // person|day
  std::unordered_map<std::string, const Personel*> kisiler_;
  std::unordered_map<std::string, std::set<std::string>> kisininNoktalari_;
  std::unordered_map<std::string, std::vector<const Atama*>> noktaAtamalari_;
  std::unordered_map<std::string, const Izin*> izinler_;  // person|day → the first leave
  std::optional<QString> noktaLejanti_;
  // Holds people with at least one shift. A person who is not in it gets blank hours in the chart.
  std::map<std::string, KisiOzeti> ozetler_;
  std::map<std::string, std::pair<int, int>> izinGunleri_;  // person → leave days, absent days

  // The month's figures as the timesheet counts them (the workbook prints the same).
  void puantajOzetleri() {
    // emplace keeps an entry that is already there, so calling this twice changes nothing. Leave,
    // sick and unpaid days are added into one number, while days of absence stay apart: 3, 1 and 0
    // give 4 leave days.
    for (const PuantajSatiri& r : puantaj(is_, istek_.ay)) {
      if (r.vardiyaSayisi > 0)
        ozetler_.emplace(r.personel.id, KisiOzeti{r.dakika, r.vardiyaSayisi, r.geceSayisi,
                                                  r.haftaSonuSayisi, r.tatilSayisi});
      izinGunleri_.emplace(r.personel.id,
                           std::pair{r.izinGun + r.raporGun + r.ucretsizGun, r.gelmediGun});
    }
  }
  // True with two or more posts. Post names are then printed in the cells and blocks, which makes
  // them taller, so measuring and drawing both depend on it.
  bool cokNokta_ = false;
  bool dinlenmeTamam_ = true;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

namespace {

// The dictionary that starts at the first "<<" at or after `bas`: the offsets just after "<<" and
// at its matching ">>", or {-1, -1}. Strings in the dictionary are skipped, so a ">>" in a title
// does not end it.
std::pair<qsizetype, qsizetype> sozluk(const QByteArray& pdf, qsizetype bas) {
  // Walks from the opening "<<" and counts nested pairs. In "<</A<</B 1>>/C 2>>" the first ">>"
  // takes the depth from 2 to 1, and the second takes it to 0 and ends the search.
  const qsizetype ac = pdf.indexOf("<<", bas);
  if (ac < 0) return {-1, -1};
  int derinlik = 0, parantez = 0;
  for (qsizetype i = ac; i + 1 < pdf.size(); ++i) {
    const char c = pdf[i];
    if (parantez > 0) {
      // Inside a string a backslash takes the next character with it, so an escaped parenthesis is
      // not counted; plain ones may nest and are balanced.
      if (c == '\\')
        ++i;
      else if (c == '(')
        ++parantez;
      else if (c == ')')
        --parantez;
    } else if (c == '(') {
      parantez = 1;
    } else if (c == '<' && pdf[i + 1] == '<') {
      ++derinlik;
      // Steps over the second character of the pair. Without this, three "<" in a row would count
      // as two openings.
      ++i;
    } else if (c == '>' && pdf[i + 1] == '>') {
      if (--derinlik == 0) return {ac + 2, i};
      ++i;
    }
  }
  // The data ended before the dictionary closed. Callers test the first offset for a negative
  // value.
  return {-1, -1};
}

}  // namespace

QByteArray pdfDiliniEkle(const QByteArray& pdf, const QByteArray& dil) {
  // The writer has no setting for /Lang. The catalogue gets it by an incremental update appended
  // to the file: a new revision of the catalogue object, an xref section for it alone and a
  // trailer pointing back to the writer's, so no byte the writer wrote moves. A file that does not
  // look as expected (no classic xref table, no catalogue) is returned as it was.
  const qsizetype sx = pdf.lastIndexOf("startxref");
  if (sx < 0) return pdf;
  // Reads the offset that follows the last startxref; 40 bytes are enough for the keyword and the
  // number. Latin-1 maps one byte to one character, so nothing is altered by the conversion.
  static const QRegularExpression sayiRe(QStringLiteral(R"(^startxref\s+(\d+))"));
  const auto sx_ = sayiRe.match(QString::fromLatin1(pdf.mid(sx, 40)));
  if (!sx_.hasMatch()) return pdf;
  // Kept as text, because it is written back unchanged as /Prev of the new trailer.
  const QByteArray eskiXref = sx_.captured(1).toLatin1();
  const qsizetype tr = pdf.lastIndexOf("trailer", sx);
  if (tr < 0) return pdf;
  const auto [tBas, tSon] = sozluk(pdf, tr);
  // The trailer's dictionary has to close before startxref; otherwise the "<<" that was found
  // belongs to something else.
  if (tBas < 0 || tSon > sx) return pdf;
  QString izleyen = QString::fromLatin1(pdf.mid(tBas, tSon - tBas));
  static const QRegularExpression kokRe(QStringLiteral(R"(/Root\s+(\d+)\s+(\d+)\s+R)"));
  const auto kok = kokRe.match(izleyen);
  if (!kok.hasMatch()) return pdf;
  // The object's number and generation, such as "1 0". The new revision uses the same pair, which
  // is what makes it replace the old one for readers.
  const QByteArray baslik = (kok.captured(1) + QLatin1Char(' ') + kok.captured(2)).toLatin1();
  // The catalogue's last revision: the last "n g obj" at the start of a line before the trailer.
  qsizetype nesne = -1;
  // Asking for a line break in front keeps "1 0 obj" from matching the end of "11 0 obj". Either
  // kind of line end is accepted, and the later match is taken.
  for (const char* ayirici : {"\n", "\r"}) {
    const qsizetype k = pdf.lastIndexOf(QByteArray(QByteArray(ayirici) + baslik + " obj"), tr);
    nesne = std::max(nesne, k < 0 ? k : k + 1);
  }
  if (nesne < 0) return pdf;
  const auto [kBas, kSon] = sozluk(pdf, nesne);
  if (kBas < 0 || kSon > tr) return pdf;
  const QByteArray katalog = pdf.mid(kBas, kSon - kBas);
  static const QRegularExpression turRe(QStringLiteral(R"(/Type\s*/Catalog\b)"));
  // The object found must really be the catalogue, and the next test leaves a file alone that
  // already has a language.
  if (!turRe.match(QString::fromLatin1(katalog)).hasMatch()) return pdf;
  if (katalog.contains("/Lang")) return pdf;

  QByteArray sonuc = pdf;
  if (!sonuc.endsWith('\n')) sonuc += '\n';
  // The offset for the xref entry, so it has to be read after the possible line feed and before
  // the object is added.
  const qsizetype yeniNesne = sonuc.size();
  sonuc += baslik + " obj\n<<" + katalog + "/Lang (" + dil + ")\n>>\nendobj\n";
  const qsizetype yeniXref = sonuc.size();
  sonuc += "xref\n" + kok.captured(1).toLatin1() + " 1\n";
  // A classic xref entry is exactly 20 bytes: a 10-digit offset, a space, a 5-digit generation and
  // the 4 bytes of " n\r\n". Readers find entries by multiplying, so the padding and the two-byte
  // line end are needed.
  sonuc += QByteArray::number(yeniNesne).rightJustified(10, '0') + ' ' +
           kok.captured(2).toLatin1().rightJustified(5, '0') + " n\r\n";
  static const QRegularExpression oncekiRe(QStringLiteral(R"(/Prev\s+\d+)"));
  // An older /Prev is dropped, since the new one is added below and a key may occur only once in a
  // dictionary. /Size can stay as it is, because no new object number is used.
  izleyen.remove(oncekiRe);
  sonuc += "trailer\n<<" + izleyen.toLatin1() + " /Prev " + eskiXref + " >>\nstartxref\n" +
           QByteArray::number(yeniXref) + "\n%%EOF\n";
  return sonuc;
}

const PdfKaynaklari& PdfKaynaklari::yukle() {
  // Loaded at the first call and then kept until the program ends; the initialisation of a local
  // static runs once even when several threads call it. tamam is true only if the fonts were
  // registered and the icon could be decoded.
  static const PdfKaynaklari kaynaklar = [] {
    PdfKaynaklari k;
    const YaziTipiAileleri& aileler = yaziTipleriniKaydet();
    k.normal = aileler.normal;
    k.kalin = aileler.kalin;
    k.baslik = aileler.baslik;
    k.ikon = QImage::fromData(varlikVerisi(markaIkonuYolu()), "PNG");
    k.tamam = aileler.tamam && !k.ikon.isNull();
    return k;
  }();
  return kaynaklar;
}

// The name of a document, also used as the PDF's title. An id that is not found gives a general
// word in place of the name, so the result still reads as a title.
std::string ciktiAdi(const Isletme& isletme, const CiktiIstegi& istek) {
  const std::string ay = ayGoster(istek.ay);
  auto noktaAdi = [&](const std::string& id) {
    const Nokta* n = isletme.nokta(id);
    return n ? n->ad : std::string("Nokta");
  };
  switch (istek.tur) {
    case CiktiTuru::asilacak:
      // One chart for the whole business and a set with a chart for each post share the same name.
      if (!istek.hedef || *istek.hedef == "*") return isletme.ad + " " + ay + " vardiya çizelgesi";
      return isletme.ad + " " + noktaAdi(*istek.hedef) + " " + ay + " vardiya çizelgesi";
    case CiktiTuru::kisi: {
      if (!istek.hedef) return ay + " kişiye özel çizelgeler";
      const Personel* p = isletme.kisi(*istek.hedef);
      return (p ? p->ad : std::string("Kişi")) + " " + ay + " çizelgesi";
    }
    case CiktiTuru::nokta:
      if (!istek.hedef) return ay + " nokta çizelgeleri";
      return noktaAdi(*istek.hedef) + " " + ay + " çizelgesi";
  }
  return ay;
}

// The finished document. It is shared as const, so copies of a PdfBelgesi use the same pages. The
// resources are kept beside the pages because drawing a page needs them again.
struct PdfBelgesi::Veri {
  QString baslik;
  QString yazar;
  PdfKaynaklari kaynaklar;
  std::vector<SayfaCizimi> sayfalar;
};

// Points to an empty record instead of null, so the other methods need no null test: the page
// count is simply 0.
PdfBelgesi::PdfBelgesi() : veri_(std::make_shared<const Veri>()) {}

PdfBelgesi::PdfBelgesi(std::shared_ptr<const Veri> veri) : veri_(std::move(veri)) {}

int PdfBelgesi::sayfaSayisi() const { return static_cast<int>(veri_->sayfalar.size()); }

QSizeF PdfBelgesi::sayfaBoyutu(int sayfa) const {
  // The default QSizeF counts as empty, which is how sayfaResmi recognises a page number out of
  // range.
  if (sayfa < 0 || sayfa >= sayfaSayisi()) return {};
  const SayfaCizimi& s = veri_->sayfalar[static_cast<std::size_t>(sayfa)];
  return {s.genislik(), s.yukseklik()};
}

const QString& PdfBelgesi::baslik() const { return veri_->baslik; }

void PdfBelgesi::sayfaCiz(QPainter& p, int sayfa, const QRectF& hedef) const {
  if (sayfa < 0 || sayfa >= sayfaSayisi()) return;
  // The namespace must be written out: inside the class the plain name finds the member function
  // instead.
  pdf::sayfaCiz(p, veri_->sayfalar[static_cast<std::size_t>(sayfa)], veri_->kaynaklar, hedef);
}

QImage PdfBelgesi::sayfaResmi(int sayfa, double olcek) const {
  const QSizeF boyut = sayfaBoyutu(sayfa);
  // Written as a negated comparison so that a scale that is not a number is refused along with
  // zero and negative ones.
  if (boyut.isEmpty() || !(olcek > 0)) return {};
  // A page of 600 × 800 points at scale 0.5 gives 300 × 400 pixels. Each side is at least 1 pixel,
  // so a tiny scale still gives a picture.
  const QSize piksel(std::max(1, qRound(boyut.width() * olcek)),
                     std::max(1, qRound(boyut.height() * olcek)));
  QImage resim(piksel, QImage::Format_ARGB32_Premultiplied);
  // Creating the image fails for sizes that cannot be allocated; an empty picture is returned
  // then.
  if (resim.isNull()) return {};
  // The pixels of a new QImage are not initialised, so the paper has to be painted first.
  resim.fill(Qt::white);
  QPainter p(&resim);
  // The target is the rounded pixel size, not width times scale, so the page fills the picture to
  // its last row and column.
  sayfaCiz(p, sayfa, QRectF(QPointF(0, 0), QSizeF(piksel)));
  p.end();
  return resim;
}

QByteArray PdfBelgesi::pdf() const {
  QByteArray bayt;
  {
    // The inner block ends the life of the writer and the buffer before the bytes are used; the
    // language is appended to the complete file.
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter yazici(&tampon);
    yazici.setResolution(kCozunurluk);
    yazici.setTitle(veri_->baslik);
    yazici.setCreator(QStringLiteral("Pilta"));
    // The writer has no author field of its own; the XMP packet carries the business name.
    auto xml = [](const QString& s) { return s.toHtmlEscaped().toUtf8(); };
    yazici.setDocumentXmpMetadata(
        QByteArrayLiteral(
            "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
            "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
            "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
            "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">"
            "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">") +
        xml(veri_->baslik) +
        QByteArrayLiteral("</rdf:li></rdf:Alt></dc:title><dc:creator><rdf:Seq><rdf:li>") +
        xml(veri_->yazar) +
        QByteArrayLiteral(
            "</rdf:li></rdf:Seq></dc:creator><dc:language><rdf:Bag><rdf:li>tr-TR"
            "</rdf:li></rdf:Bag></dc:language><xmp:CreatorTool>Pilta</xmp:CreatorTool>"
            "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>"));
    QPainter p;
    const int n = sayfaSayisi();
    // Writer units per point, as a point is 1/72 inch: a resolution of 144 would give 2. Pages are
    // laid out in points and scaled up here.
    const double olcek = yazici.resolution() / 72.0;
    for (int i = 0; i < n; ++i) {
      const SayfaCizimi& s = veri_->sayfalar[static_cast<std::size_t>(i)];
      // The orientation is set for each page before that page starts: before begin for the first,
      // which opens page one itself, and before newPage for the others. Margins are zero because
      // the drawings contain their own.
      yazici.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                       s.yatay ? QPageLayout::Landscape : QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0), QPageLayout::Point));
      if (i == 0) {
        if (!p.begin(&yazici)) break;
      } else {
        yazici.newPage();
      }
      sayfaCiz(p, i, QRectF(0, 0, s.genislik() * olcek, s.yukseklik() * olcek));
    }
    // A document always has a page; an empty one still ends as a valid file.
    if (n == 0) p.begin(&yazici);
    p.end();
  }
  return pdfDiliniEkle(bayt, "tr-TR");
}

PdfBelgesi pdfBelgesi(const Isletme& isletme, const CiktiIstegi& istek,
                      const PdfKaynaklari& kaynaklar) {
  auto veri = std::make_shared<PdfBelgesi::Veri>();
  // Control characters would make the title unreadable and the XMP packet invalid XML.
  veri->baslik = temizMetin(ciktiAdi(isletme, istek));
  veri->yazar = temizMetin(isletme.ad);
  veri->kaynaklar = kaynaklar;
  // The drawer gets the record's own copy of the resources, not the caller's, so the pages are
  // laid out with the same fonts they are later drawn with. The references to the business and the
  // request are needed only until olustur returns.
  Cizici cizici(isletme, istek, veri->kaynaklar);
  veri->sayfalar = cizici.olustur();
  return PdfBelgesi(std::move(veri));
}

QByteArray pdfOlustur(const Isletme& isletme, const CiktiIstegi& istek,
                      const PdfKaynaklari& kaynaklar) {
  return pdfBelgesi(isletme, istek, kaynaklar).pdf();
}

}  // namespace pilta
