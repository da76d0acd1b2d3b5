/*
 * Draws a shift as a small coloured box and words a shift's hours. The widget keeps what it was
 * given and works out fill, border and text anew at each paint from the current palette.
 * kutuRenkleri() supplies the colour pair, and the free functions derive kind, label and working
 * time from a shift.
 */
#include "bilesenler/vardiya_kutusu.h"

#include <QPainter>
#include <QPainterPath>

#include "tema.h"
#include "zaman.h"

namespace pilta {

VardiyaKutusu::VardiyaKutusu(VardiyaTuru tur, const QString& metin, int genislik, int yukseklik,
                             bool ihlal, std::optional<QColor> cerceve, bool elle, QWidget* ebeveyn)
    : QWidget(ebeveyn),
      tur_(tur),
      metin_(metin),
      ihlal_(ihlal),
      cerceve_(std::move(cerceve)),
      elle_(elle) {
  setObjectName(QStringLiteral("vardiyaKutusu"));
  setFixedSize(genislik, yukseklik);
  // Carries the full text, which the painted label may shorten.
  setAccessibleName(metin);
}

// Must test its cases in the same order as kenarKalinligi(), or colour and width would belong to
// different borders. Without a border the colour is invalid.
QColor VardiyaKutusu::kenarRengi() const {
  if (cerceve_) return *cerceve_;
  if (ihlal_) return renk(palet().hata);
  return {};
}

double VardiyaKutusu::kenarKalinligi() const {
  if (cerceve_) return 2.5;
  if (ihlal_) return 2.0;
  return 0.0;
}

KutuRenkleri kutuRenkleri(VardiyaTuru tur) {
  const Renkler& r = palet();
  switch (tur) {
    case VardiyaTuru::sabah:
      return {r.sabahZemini, r.sabahYazisi};
    case VardiyaTuru::aksam:
      return {r.aksamZemini, r.aksamYazisi};
    case VardiyaTuru::gece:
      return {r.geceZemini, r.geceYazisi};
    case VardiyaTuru::izin:
      // Leaves the switch to share the final return, which also covers a value outside the four
      // kinds.
      break;
  }
  return {r.izinZemini, r.izinYazisi};
}

void VardiyaKutusu::paintEvent(QPaintEvent*) {
  const auto [zemin, yazi] = kutuRenkleri(tur_);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double k = kenarKalinligi();
  // A pen is centred on its path, so the path moves in by half the width, 1.25 for a 2.5 border;
  // otherwise the outer half would be clipped.
  const QRectF alan = QRectF(rect()).adjusted(k / 2, k / 2, -k / 2, -k / 2);
  QPainterPath yol;
  yol.addRoundedRect(alan, 7, 7);
  p.fillPath(yol, renk(zemin));
  if (k > 0) {
    p.setPen(QPen(kenarRengi(), k));
    p.drawPath(yol);
  }
  QFont f = govdeYazisi(12.5, 700);
  p.setFont(f);
  p.setPen(renk(yazi));
  // Keeps 2 pixels free on each side: a box 34 wide has 30 for its text.
  const QString gorunen = QFontMetrics(f).elidedText(metin_, Qt::ElideRight, width() - 4);
  p.drawText(rect(), Qt::AlignCenter, gorunen);
  if (elle_) {
    // The dot of an assignment made by hand, 1.5 from the top right corner.
    p.setPen(Qt::NoPen);
    p.setBrush(renk(palet().ana));
    const double cap = 4.5;
    p.drawEllipse(QRectF(width() - 1.5 - cap, 1.5, cap, cap));
  }
}

VardiyaTuru vardiyaTuru(const Vardiya& vardiya) { return vardiyaTuruOf(vardiya.zaman()); }

VardiyaKutusu* vardiyaKutusu(const Vardiya& vardiya, int genislik, QWidget* ebeveyn) {
  return new VardiyaKutusu(vardiyaTuru(vardiya), QString::fromStdString(vardiya.kisa), genislik, 30,
                           false, std::nullopt, false, ebeveyn);
}

QString vardiyaBilgisi(const Vardiya& vardiya) {
  // The break is subtracted: 480 minutes with a break of 30 are worded as 450 minutes of work.
  QString s = QString::fromStdString(vardiya.saatYazisi()) + QStringLiteral(" · ") +
              QString::fromStdString(saatSuresi(vardiya.sure - vardiya.mola)) +
              QStringLiteral(" çalışma");
  if (vardiya.mola >= 1)
    s += QStringLiteral(" (") + QString::number(vardiya.mola) + QStringLiteral(" dk mola)");
  return s;
}

}  // namespace pilta
