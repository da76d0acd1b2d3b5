/*
 * Words and asks the question whether assignments that a change makes unfit should be replaced,
 * and words the outcome. uydurmaMetni builds the message and the note; varsayilanUydurmaSor shows
 * both in a modal window and returns the choice. The schedule is not changed here: acting on the
 * answer is left to the caller, which can append uydurmaEki to its own message. silmeMetni stands
 * apart and words a deletion question.
 */
#include "bilesenler/uydur_penceresi.h"

#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/etiketler.h"
#include "bilesenler/pencere.h"
#include "denetim.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"

namespace pilta {

Tarih durumBugunu(const IsletmeDurumu& durum) { return durum.bugun(); }

UydurmaMetni uydurmaMetni(const std::vector<Atama>& gorevler, const Isletme& sonrasi,
                          const QString& konu, const Tarih& bugun) {
  std::vector<std::string> nedenler;
  for (const Atama& a : gorevler) {
    // Judged against the business after the change, since the breach comes from that change. Each
    // reason is kept once, in order of first appearance; an absent or empty one adds nothing, and
    // with no reasons the message leaves out that clause.
    const auto neden = uymamaNedeni(sonrasi, a);
    if (neden && !neden->empty() &&
        std::find(nedenler.begin(), nedenler.end(), *neden) == nedenler.end())
      nedenler.push_back(*neden);
  }
  std::vector<std::string> gunler;
  for (const Atama& a : gorevler) gunler.push_back(a.g);
  // unique drops only neighbouring duplicates, hence the sort before it. Days are named once while
  // the message counts assignments: three assignments on two days name 2 days and give the number
  // 3.
  std::sort(gunler.begin(), gunler.end());
  gunler.erase(std::unique(gunler.begin(), gunler.end()), gunler.end());
  const std::string sinir = doldurmaBasi(bugun);
  // Counts assignments, not days. The comparison is between texts, so it relies on day texts
  // sorting in date order.
  const auto gecmis =
      std::count_if(gorevler.begin(), gorevler.end(), [&](const Atama& a) { return a.g < sinir; });

  UydurmaMetni m;
  m.mesaj = konu + QStringLiteral(" çizelgede ") + q(gunListesi(gunler)) +
            (gunler.size() == 1 ? QStringLiteral(" gününde ") : QStringLiteral(" günlerinde ")) +
            QString::number(gorevler.size()) + QStringLiteral(" görevde yazılı");
  if (!nedenler.empty()) {
    QStringList n;
    for (const auto& x : nedenler) n << q(x);
    m.mesaj += QStringLiteral("; bu değişiklikle bu görevler kurala aykırı olacak (") +
               n.join(QStringLiteral(", ")) + QLatin1Char(')');
  }
  m.mesaj += QLatin1Char('.');
  m.not_ = QStringLiteral(
      "\"Yerine başkasını yaz\" derseniz bu görevler kaldırılır ve boşalan yerlere program kurallara uygun kişileri yazar. "
      "Başka hiçbir görev değişmez; \"Geri al\" ile hepsi birlikte geri alınır.");
  if (gecmis >= 1)
    m.not_ +=
        QStringLiteral(" Bugün ve geçmiş günlerdeki ") + QString::number(gecmis) +
        QStringLiteral(
            " görev yalnızca kaldırılır, yerine kimse yazılmaz (bugün için gerekirse çizelgede \"Boş kalan yer\"e tıklayıp birini seçin).");
  return m;
}

std::optional<bool> varsayilanUydurmaSor(QWidget* baglam, const std::vector<Atama>& gorevler,
                                         const Isletme& sonrasi, const QString& konu,
                                         const Tarih& bugun) {
  const UydurmaMetni m = uydurmaMetni(gorevler, sonrasi, konu, bugun);
  Pencere p(baglam, QStringLiteral("Çizelge de güncellensin mi?"), 520);
  p.setObjectName(QStringLiteral("uydur-penceresi"));
  p.icerikDuzeni()->addWidget(yaziEtiketi(m.mesaj, "ikinci", 14, 400, true));
  p.icerikDuzeni()->addWidget(yaziEtiketi(m.not_, "silik", 12.5, 400, true));
  // Stays absent unless one of the two callbacks below sets it, which tells giving up apart from
  // the false of leaving the assignments. The callbacks refer to local variables; these live on
  // because exec() returns only once the window has closed.
  std::optional<bool> cevap;
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  p.dugmeEkle(QStringLiteral("Görevler kalsın"), DugmeTuru::cizgili, [&] {
    cevap = false;
    p.accept();
  });
  auto* evet = p.dugmeEkle(QStringLiteral("Yerine başkasını yaz"), DugmeTuru::dolu, [&] {
    cevap = true;
    p.accept();
  });
  evet->setObjectName(QStringLiteral("uydur-evet"));
  // Enter answers with the main choice, as the filled button shows.
  evet->setDefault(true);
  p.exec();
  return cevap;
}

QString uydurmaEki(const std::optional<UydurmaSonucu>& sonuc, std::size_t uymayan) {
  if (sonuc) return QLatin1Char(' ') + uydurmaSonucu(*sonuc);
  if (uymayan > 0)
    return QStringLiteral(" Çizelgedeki %1 görevi kırmızıyla işaretli.").arg(uymayan);
  return {};
}

QString uydurmaSonucu(const UydurmaSonucu& sonuc) {
  QString s = QString::number(sonuc.kaldirilan) + QStringLiteral(" görev kaldırıldı, ") +
              QString::number(sonuc.eklenen) + QStringLiteral(" yere başkası yazıldı");
  // Places left without a person: 3 removed and 2 written leave 1. At 0 the clause is dropped and
  // the sentence ends after the two counts.
  const int bos = sonuc.kaldirilan - sonuc.eklenen;
  if (bos >= 1)
    s += QStringLiteral("; ") + QString::number(bos) +
         QStringLiteral(" yer boş kaldı (Çizelge'de kırmızıyla görünür)");
  return s + QLatin1Char('.');
}

QString silmeMetni(const QString& metin, const QString& konu, const GorevSayilari& sayilar,
                   const QString& aciklama) {
  if (sayilar.gecmis == 0 && sayilar.gelecek == 0)
    return konu + QStringLiteral(" silinecek; ") + metin;
  // The total joins both counts and the past ones are then named apart: 2 past and 3 coming give
  // 5, of which 2. Without past ones the second clause is left out.
  QString s = konu + QStringLiteral(" silinirse çizelgelerdeki ") +
              QString::number(sayilar.gecmis + sayilar.gelecek) +
              QStringLiteral(" görevi de silinir");
  if (sayilar.gecmis > 0)
    s += QStringLiteral("; bunların ") + QString::number(sayilar.gecmis) +
         QStringLiteral(" tanesi geçmiş günlerde: o ayların çizelgesi ve puantajı da değişir");
  return s + QStringLiteral(".\n\n") + aciklama;
}

}  // namespace pilta
