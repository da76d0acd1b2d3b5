/*
 * Shows one month's duty grid and runs the actions on it: distributing, copying last month, fixing
 * problems, editing a cell and swapping two. State changes come back through the degisti signal
 * into yenile, which recalculates hesap_ when its key is out of date and then refreshes header,
 * notes, legend, grid and panel from it. Long work goes through isciCalistir, which sets mesgul_
 * and drops a result whose change number no longer matches. The bound on open places runs beside
 * this with its own watcher and does not block editing. The varsayilan… functions are default
 * runners and questions; the page calls such services through ekranHizmetleri().
 */
#include "ekranlar/cizelge/cizelge_sayfasi.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPromise>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUnhandledException>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrent>
#include <cmath>
#include <set>

#include "alt_sinir.h"
#include "bilesenler/bildirimler.h"
#include "bilesenler/bos_yer_penceresi.h"
#include "bilesenler/dugmeler.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/etiketler.h"
#include "bilesenler/pencere.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/uydur_penceresi.h"
#include "bilesenler/vardiya_kutusu.h"
#include "bilesenler/yerine_penceresi.h"
#include "bilesenler/yerlesim.h"
#include "denetim.h"
#include "duzenleme.h"
#include "ekranlar/cizelge/cizelge_sayfasi_menu.h"
#include "ekranlar/cizelge/cizelge_sayfasi_panel.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "ekranlar/izinler/izinler_sayfasi.h"
#include "ekranlar/surumler/surumler_penceresi.h"
#include "hata.h"
#include "isler/arka_plan.h"
#include "isler/ay_isleri.h"
#include "isler/dagitma.h"
#include "iyilestirme.h"
#include "metin.h"
#include "surum.h"
#include "takas.h"
#include "uydur.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/metin_donusumu.h"
#include "veri/veri_hizmetleri.h"

namespace pilta {

namespace {

// The month number is used as index ay - 1, so month 3 reads element 2. A date whose month is 0
// would turn into a huge unsigned index; pass real dates here.
QString ayAdi(const Tarih& t) { return q(ayAdlari[static_cast<std::size_t>(t.ay - 1)]); }
QString gunVeAy(const Tarih& t) { return QString::number(t.gun) + QLatin1Char(' ') + ayAdi(t); }

// Text that cannot be read as a date becomes a default Tarih instead of an error, and the caller
// cannot tell the two apart. Use it for dates the program wrote itself; hucreMenusu and hucreYaz
// call tarihCoz directly because they have to stop on a bad one.
Tarih tarihOku(const std::string& gun) { return tarihCoz(gun).value_or(Tarih{}); }

// The result of a worker's future. An engine error thrown on the worker arrives wrapped by Qt;
// unwrap it so that the user reads the engine's own Turkish message.
template <class T>
T sonucAl(const QFuture<T>& gelecek) {
  // Qt wraps an exception that is not a QException in QUnhandledException. That wrapper is a
  // std::exception too, so without this step the callers' catch blocks would still match but would
  // show Qt's general text instead of the engine's message. A wrapper that carries nothing inside
  // is passed on as it is.
  try {
    return gelecek.result();
  } catch (const QUnhandledException& e) {
    if (e.exception()) std::rethrow_exception(e.exception());
    throw;
  }
}
// The last result of a finished worker that reports better answers as it goes.
template <class T>
T sonSonucuAl(const QFuture<T>& gelecek) {
  // With two or more results the last one counts: of three results index 2 is read. With one or
  // none it goes through sonucAl, so that a worker that threw before reporting anything still
  // raises its error here.
  const int n = gelecek.resultCount();
  if (n <= 1) return sonucAl(gelecek);
  try {
    return gelecek.resultAt(n - 1);
  } catch (const QUnhandledException& e) {
    if (e.exception()) std::rethrow_exception(e.exception());
    throw;
  }
}

// Goes to the application's log writer when one is set, else to Qt's warning output. It is for
// failures that do not stop the user's action, such as a version that could not be stored or a
// bound that could not be calculated.
void gunluk(const QString& satir) {
  if (veriHizmetleri().gunlukYazici)
    veriHizmetleri().gunlukYazici(satir.toStdString());
  else
    qWarning().noquote() << satir;
}

// A small swatch in a colour (the public-holiday tint of the legend).
class Renklik : public QWidget {
 public:
  // The colour is read from palet() at each paint, so a palette change needs no more than a
  // repaint. qOverload<> picks the update() without arguments, since QWidget has several.
  explicit Renklik(QWidget* ebeveyn) : QWidget(ebeveyn) {
    setFixedSize(26, 22);
    connect(&Tema::o(), &Tema::paletDegisti, this, qOverload<>(&QWidget::update));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(tatilZemini(palet()));
    p.drawRoundedRect(QRectF(rect()), 7, 7);
  }
};

// The header's actions: one row while the page is wide enough, wrapping onto more lines when not.
// Its preferred width is the single row, so that beside the title it never wraps needlessly.
class EylemAkisi : public AkisDuzeni {
 public:
  explicit EylemAkisi(QWidget* ebeveyn) : AkisDuzeni(ebeveyn, 8, 8) {}
  // Adds up the visible items and puts 8 pixels before each one but the first, the same spacing
  // the layout is built with: widths 100, 120 and 80 give 100 + 128 + 88 = 316. Hidden items take
  // neither width nor a gap. resizeEvent relies on this being the width of a single row when it
  // decides whether the actions fit beside the title.
  QSize sizeHint() const override {
    int g = 0, y = 0, n = 0;
    for (int i = 0; i < count(); ++i) {
      QLayoutItem* oge = itemAt(i);
      if (oge->isEmpty()) continue;
      const QSize s = oge->sizeHint();
      g += s.width() + (n++ ? 8 : 0);
      y = std::max(y, s.height());
    }
    return {g, y};
  }
};

// What the improvement pass and the bound add to the distribute notice.
QString iyilestirmeNotu(const DagitimSonucu& sonuc) {
  // The text starts with a space because it is appended to a finished sentence. With 7 places open
  // before the improvement pass and 4 after it, the first part says 3 were filled; with a bound of
  // 4 the second part says at least 4 stay open. The claim that nothing better is possible is
  // added when enAzKanitli confirms it. Without these values, or with a bound of 0, the result is
  // empty.
  QString not_;
  if (sonuc.eksikIlk && *sonuc.eksikIlk > sonuc.eksikSayisi())
    not_ += QLatin1Char(' ') + QString::number(*sonuc.eksikIlk - sonuc.eksikSayisi()) +
            QStringLiteral(" yer, kişilerin günleri değiştirilerek dolduruldu.");
  if (sonuc.altSinir && *sonuc.altSinir > 0) {
    not_ += QStringLiteral(" Bu ay en az ") + QString::number(*sonuc.altSinir) +
            QStringLiteral(" yer boş kalır: kişi yetmiyor");
    not_ +=
        enAzKanitli(sonuc) ? QStringLiteral("; bundan daha iyisi yapılamaz.") : QStringLiteral(".");
  }
  return not_;
}

// One frame of the busy spinner: three quarters of a circle, turned 30 degrees further for each
// step. Qt counts arc angles in sixteenths of a degree, hence the factor 16, and a negative start
// turns clockwise. Step 12 is a full turn and looks like step 0, so the step counter can go on
// growing without being reset. The pixmap is made in device pixels so that it stays sharp on a
// scaled screen.
QPixmap donenSimge(int adim, const QColor& renk) {
  const qreal oran = qApp->devicePixelRatio();
  QPixmap pm(QSize(18, 18) * oran);
  pm.setDevicePixelRatio(oran);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(renk, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(3, 3, 12, 12), -adim * 30 * 16, 270 * 16);
  return pm;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Runners and questions

QFuture<DagitimSonucu> varsayilanDagitimCalistir(Isletme kopya, std::string ay,
                                                 std::optional<std::string> baslangic, bool koru) {
  // The copy of the business is taken by value and moved on to the worker, which therefore shares
  // nothing with the state the user goes on working with. An empty baslangic is passed through as
  // it is, and koru carries the "few changes" answer.
  DagitimSecenekleri s;
  s.baslangic = std::move(baslangic);
  s.koru = koru;
  return ayiDagitIsci(std::move(kopya), std::move(ay), std::move(s));
}

// The lambda owns both the copy and the month, so they live as long as the worker needs them. An
// empty result means there was no distributed month to copy from; kopyala tells the user so.
QFuture<std::optional<DagitimSonucu>> varsayilanKopyalaCalistir(Isletme kopya, std::string ay) {
  return QtConcurrent::run(&arkaPlanHavuzu(), [kopya = std::move(kopya), ay = std::move(ay)] {
    return gecenAydanKopyala(kopya, ay);
  });
}

// Three answers in one value: true for "from today", false for "from the start of the month", and
// empty when the question was left without choosing. Test the optional itself before its content,
// as dagit does; reading it as a plain condition would take "start of the month" for a yes.
std::optional<bool> varsayilanHangiGundenSor(QWidget* baglam, const Tarih& bugun) {
  Pencere p(baglam, QStringLiteral("Hangi günden başlasın?"), 520);
  p.setObjectName(QStringLiteral("hangi-gunden"));
  const QString ay = ayAdi(bugun);
  p.icerikDuzeni()->addWidget(yaziEtiketi(
      QStringLiteral("Bugün ") + QString::number(bugun.gun) + QLatin1Char(' ') + ay +
          QStringLiteral(". Geçmiş günler (") + oncekiGunler(bugun.gun) + QLatin1Char(' ') + ay +
          QStringLiteral(
              ") gerçekte nasıl çalışıldıysa öyle kalmalı; programın uydurduğu görevlerle dolarsa puantaj yanlış çıkar. "
              "Pilta'yı yeni kullanmaya başlıyorsanız \"Bugünden\" deyin; geçmiş günleri isterseniz sonra elle doldurabilirsiniz."),
      "ikinci", 14, 400, true));
  // The answer is stored before accept() ends the dialog. The handlers may hold it by reference
  // because exec() does not return until the window is closed, so cevap outlives their use.
  std::optional<bool> cevap;
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  p.dugmeEkle(QStringLiteral("Ayın başından"), DugmeTuru::cizgili, [&] {
    cevap = false;
    p.accept();
  });
  p.dugmeEkle(QStringLiteral("Bugünden"), DugmeTuru::vurgu, [&] {
    cevap = true;
    p.accept();
  });
  p.exec();
  return cevap;
}

// Asks how a month that is already distributed is to be redone and from which day. gecmis adds the
// warning about a past month; baslangic is the proposed day, which is preselected and also changes
// the wording below. The result is empty unless one of the two distribute buttons was pressed.
std::optional<YenidenCevabi> varsayilanYenidenDagitilsinMi(
    QWidget* baglam, const std::string& ay, bool gecmis,
    const std::optional<std::string>& baslangic) {
  Pencere p(baglam, q(ayGoster(ay)) + QStringLiteral(" yeniden dağıtılsın mı?"), 560);
  p.setObjectName(QStringLiteral("yeniden-dagit"));
  auto* d = p.icerikDuzeni();
  if (gecmis)
    d->addWidget(new UyariKutusu(
        q(ayGoster(ay)) +
            QStringLiteral(
                " geçti. "
                "Yeniden dağıtırsanız çalışılmış günler değişir; asılan çizelge ve puantaj gerçekte olanı göstermez."),
        QStringLiteral("bilgi")));
  if (!baslangic)
    d->addWidget(yaziEtiketi(QStringLiteral("Bu ay zaten dağıtılmış."), "ikinci", 14, 400, true));

  // From which day: any day of the month, the proposed one first chosen.
  const std::vector<Tarih> gunler = baslangicGunleri(ay);
  auto* gunSatiri = new QHBoxLayout;
  gunSatiri->setSpacing(10);
  auto* gunEtiketi = yaziEtiketi(QStringLiteral("Hangi günden:"), "yazi", 14, 600);
  auto* gunSecici = new QComboBox;
  gunSecici->setObjectName(QStringLiteral("baslangic-gunu"));
  gunSecici->setAccessibleName(QStringLiteral("Yeniden dağıtılacak ilk gün"));
  gunEtiketi->setBuddy(gunSecici);
  // The first day stays selected when no day is proposed or when the proposed one is not in the
  // list.
  int secili = 0;
  for (std::size_t i = 0; i < gunler.size(); ++i) {
    const Tarih& g = gunler[i];
    QString yazi =
        gunVeAy(g) + QLatin1Char(' ') + q(gunAdlari[static_cast<std::size_t>(g.haftaGunu())]);
    if (g.gun == 1) yazi += QStringLiteral(" (ayın başından)");
    gunSecici->addItem(yazi);
    if (baslangic && tarihYaz(g) == *baslangic) secili = static_cast<int>(i);
  }
  gunSecici->setCurrentIndex(secili);
  gunSatiri->addWidget(gunEtiketi);
  gunSatiri->addWidget(gunSecici, 1);
  d->addLayout(gunSatiri);
  auto* kalan = yaziEtiketi(QString(), "ikinci", 14, 400, true);
  kalan->setObjectName(QStringLiteral("baslangic-aciklamasi"));
  d->addWidget(kalan);
  // Rewrites the sentence under the day list for the day chosen. Day 1 means the whole month. For
  // a later day it names the days that stay, and says "today and the days before" just when the
  // choice equals the proposed day. It runs once by hand, because the connection made afterwards
  // reports changes alone and the label would otherwise open empty.
  auto aciklamayiKur = [&] {
    const int i = gunSecici->currentIndex();
    if (i < 0 || static_cast<std::size_t>(i) >= gunler.size()) return;
    const Tarih& s = gunler[static_cast<std::size_t>(i)];
    if (s.gun == 1) {
      kalan->setText(QStringLiteral("Ayın tamamı yeniden dağıtılır."));
    } else {
      // The proposed day is tomorrow: today and the days before it stay.
      const bool yarin = baslangic && tarihYaz(s) == *baslangic;
      const QString once = oncekiGunler(s.gun) + QLatin1Char(' ') + ayAdi(s);
      // Both branches are turned into a QString so that the conditional has one type, even where
      // Qt builds string sums as expression objects of differing types.
      const QString kalir = yarin ? QString(QStringLiteral("Bugün ve önceki günler (") + once +
                                            QStringLiteral(") olduğu gibi kalır; "))
                                  : QString(once + QStringLiteral(" olduğu gibi kalır; "));
      kalan->setText(kalir + gunVeAy(s) + QStringLiteral(" ve sonrası yeniden dağıtılır."));
    }
  };
  aciklamayiKur();
  QObject::connect(gunSecici, &QComboBox::currentIndexChanged, &p, aciklamayiKur);

  auto secenek = [&](const QString& baslik, const QString& metin) {
    auto* kutu = new QWidget;
    auto* k = new QVBoxLayout(kutu);
    k->setContentsMargins(0, 4, 0, 4);
    k->setSpacing(2);
    k->addWidget(yaziEtiketi(baslik, "yazi", 14, 700));
    k->addWidget(yaziEtiketi(metin, "ikinci", 13.5, 400, true));
    d->addWidget(kutu);
  };
  secenek(
      QStringLiteral("Az değişiklikle (önerilen)"),
      QStringLiteral(
          "Çizelgedeki görevler ve tatil günleri elden geldiğince yerinde kalır; yalnızca gereken yerler değişir (yeni gelen, izne çıkan, ayrılan kişi, değişen kişi sayıları). "
          "Asılmış çizelge için bunu seçin."));
  secenek(
      QStringLiteral("Baştan dağıt"),
      QStringLiteral("Program bütün görevleri yeniden kurar; birçok kişinin günleri değişebilir."));
  d->addWidget(yaziEtiketi(
      QStringLiteral(
          "Elle yazdığınız ya da boş bıraktığınız günler iki durumda da korunur. "
          "Şu anki hâl \"Sürümler\"de saklanır; beğenmezseniz oradan ya da alttaki \"Geri al\" ile eski hâline dönebilirsiniz."),
      "silik", 12.5, 400, true));
  std::optional<YenidenCevabi> cevap;
  // Shared by both distribute buttons, which differ in the kind they pass. The day is read from
  // the list at the moment of the click; if nothing is selected there, the proposed day is used.
  auto cevapla = [&](Yeniden tur) {
    const int i = gunSecici->currentIndex();
    std::optional<std::string> gun = baslangic;
    if (i >= 0 && static_cast<std::size_t>(i) < gunler.size())
      gun = baslangicSecimi(gunler[static_cast<std::size_t>(i)]);
    cevap = YenidenCevabi(tur, gun);
    p.accept();
  };
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  p.dugmeEkle(QStringLiteral("Baştan dağıt"), DugmeTuru::cizgili,
              [&] { cevapla(Yeniden::bastan); });
  p.dugmeEkle(QStringLiteral("Az değişiklikle dağıt"), DugmeTuru::vurgu,
              [&] { cevapla(Yeniden::az); });
  gunSecici->setFocus();
  p.exec();
  return cevap;
}

// Second confirmation, for a start day that lies before today in the same month. The text compares
// day numbers alone, so it needs that precondition; dagit checks it with calisilmisGunlerDegisir
// first. With today the 15th, a start on the 10th is shown as the range 10-14, and a start on the
// 14th as that single day.
bool varsayilanCalisilmisGunlerDegissinMi(QWidget* baglam, const std::string& baslangic,
                                          const Tarih& bugun) {
  Pencere p(baglam, QStringLiteral("Çalışılmış günler değişsin mi?"), 480);
  p.setObjectName(QStringLiteral("calisilmis-gunler"));
  const Tarih s = tarihOku(baslangic);
  const Tarih dun = gunTarihi(gunNo(bugun) - 1);
  const QString aralik =
      s.gun == dun.gun ? gunVeAy(s) : QString::number(s.gun) + QLatin1Char('-') + gunVeAy(dun);
  p.icerikDuzeni()->addWidget(yaziEtiketi(
      aralik +
          QStringLiteral(
              " geçti; bu günler gerçekte çalışıldı. Yeniden dağıtılırsa programın yazdığı görevler değişir ve puantaj gerçekte olanı göstermez. "
              "Elle yazdığınız günler korunur. Yine de ") +
          gunVeAy(s) + QStringLiteral(" gününden dağıtılsın mı?"),
      "ikinci", 14, 400, true));
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  p.dugmeEkle(QStringLiteral("Evet, ") + gunVeAy(s) + QStringLiteral(" gününden dağıt"),
              DugmeTuru::dolu);
  return p.exec() == QDialog::Accepted;
}

// Opens the leave dialog for this person and day and saves what it returns. A cancelled dialog
// returns nothing, and then the business is left untouched.
void varsayilanCizelgedenIzinEkle(QWidget* baglam, IsletmeDurumu& durum, const std::string& kisi,
                                  const std::string& gun) {
  const auto izin = ekranHizmetleri().izinPenceresi(baglam, durum.isletme(), durumBugunu(durum),
                                                    std::nullopt, kisi, tarihCoz(gun));
  if (izin) izniKaydet(baglam, durum, *izin);
}

// Confirmation before sorunlariDuzelt starts its worker. The sentence about earlier days staying
// untouched is left out when the start is the 1st, since the month then has no earlier day.
bool varsayilanSorunlarDuzeltilsinMi(QWidget* baglam, const std::string& baslangic) {
  Pencere p(baglam, QStringLiteral("Sorunlar düzeltilsin mi?"), 480);
  p.setObjectName(QStringLiteral("sorunlar-duzeltilsin"));
  const Tarih F = tarihOku(baslangic);
  QString metin = QStringLiteral(
      "Program kurala aykırı düşen görevleri (izinli, ayrılmış, gece çalışamayan kişilerinkini; nokta kapalıyken ya da gerekenden fazla yazılmış olanları) kaldırır ve boş kalan yerlere kurallara uygun kişileri yazar. "
      "Kurala uyan hiçbir görev değişmez; elle yazdıklarınız ancak kesin bir kural bozuluyorsa kalkar.");
  if (F.gun >= 2) metin += QLatin1Char(' ') + gunVeAy(F) + QStringLiteral(" öncesine dokunulmaz.");
  metin += QStringLiteral(
      " Elle düzeltmeniz gereken sorunlar (ör. 11 saat dinlenme) kalırsa panelde görünmeye devam eder.");
  p.icerikDuzeni()->addWidget(yaziEtiketi(metin, "ikinci", 14, 400, true));
  p.dugmeEkle(QStringLiteral("Vazgeç"), DugmeTuru::metin);
  p.dugmeEkle(QStringLiteral("Düzelt"), DugmeTuru::dolu);
  return p.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------------------------------------
// The page

CizelgeSayfasi::CizelgeSayfasi(IsletmeDurumu& durum, QWidget* ebeveyn, bool acilistaDagit,
                               std::function<void()> bayragiTemizle,
                               std::function<void()> ciktilaraGit)
    : QWidget(ebeveyn),
      durum_(durum),
      bayragiTemizle_(std::move(bayragiTemizle)),
      ciktilaraGit_(std::move(ciktilaraGit)),
      acilistaDagit_(acilistaDagit) {
  setObjectName(QStringLiteral("cizelge-sayfasi"));
  // The month last used in the state wins over the default for today, so a page that is built
  // again opens where the user was. The widgets have to exist before yenile runs, because it
  // writes into them without checking; hence ustuKur comes first.
  ay_ = durum_.gecerliAy() ? *durum_.gecerliAy() : varsayilanAy(bugun());
  ustuKur();
  connect(&durum_, &IsletmeDurumu::degisti, this, &CizelgeSayfasi::yenile);
  yenile();
}

// Clears a drag that is still under way before the page's widgets go. izgara_ is checked because
// it is set while the page is being built.
CizelgeSayfasi::~CizelgeSayfasi() {
  if (izgara_) izgara_->surukTemizle();
}

// The date and the time both come from the business state, so the page's decisions and the state's
// own records use the same clock.
Tarih CizelgeSayfasi::bugun() const { return durumBugunu(durum_); }
ZamanDamgasi CizelgeSayfasi::suan() const { return durum_.suan(); }

// The order matters: govdeyiKur creates the grid and the panel, koseyiKur fills the corner widget
// the grid provides, and the connections need both the grid and the panel.
void CizelgeSayfasi::ustuKur() {
  auto* duzen = new QVBoxLayout(this);
  duzen->setContentsMargins(24, 20, 24, 16);
  duzen->setSpacing(12);
  duzen->addWidget(basligiKur());
  govdeyiKur(duzen);
  koseyiKur();
  izgaraBaglantilariniKur();
}

// Header: title block left, actions right (wrapping when narrow).
QWidget* CizelgeSayfasi::basligiKur() {
  auto* ust = new QWidget(this);
  // A QBoxLayout rather than a QHBoxLayout, because resizeEvent turns its direction to put the
  // actions under the title on a narrow page.
  ustDuzen_ = new QBoxLayout(QBoxLayout::LeftToRight, ust);
  ustDuzen_->setContentsMargins(0, 0, 0, 0);
  ustDuzen_->setSpacing(12);
  auto* baslikBlogu = new QWidget(ust);
  auto* bb = new QVBoxLayout(baslikBlogu);
  bb->setContentsMargins(0, 0, 0, 0);
  bb->setSpacing(2);
  bb->addWidget(baslikEtiketi(QStringLiteral("Çizelge"), 28));
  altBaslik_ = yaziEtiketi({}, "ikinci", 14);
  altBaslik_->setObjectName(QStringLiteral("cizelge-alt-baslik"));
  bb->addWidget(altBaslik_);
  ustDuzen_->addWidget(baslikBlogu, 0, Qt::AlignTop);
  ustDuzen_->addStretch(1);
  eylemleriKur(ust);
  ustDuzen_->addWidget(eylemler_, 0, Qt::AlignTop);
  return ust;
}

// The month, the display mode, the warnings, the versions, the outputs and "Ayı dağıt".
void CizelgeSayfasi::eylemleriKur(QWidget* ust) {
  eylemler_ = new QWidget(ust);
  auto* akis = new EylemAkisi(eylemler_);
  auto* eylemler = eylemler_;

  aySecici_ = new AySecici(
      ay_, [this](int adim) { ayDegistir(adim); }, eylemler);
  aySecici_->setObjectName(QStringLiteral("cizelge-ay"));
  akis->addWidget(aySecici_);

  modKutusuKur(eylemler);
  akis->addWidget(modKutusu_);

  uyariDugmesi_ = dugme(QString(), DugmeTuru::cizgili, eylemler);
  uyariDugmesi_->setObjectName(QStringLiteral("cizelge-uyari-dugmesi"));
  uyariDugmesi_->setIconSize(QSize(18, 18));
  uyariDugmesi_->setMinimumHeight(44);
  // Records the opposite of what is shown now as the user's own wish. From then on panelTercihi_
  // is handed to yerlesimHesapla beside the automatic reason for opening. The button also follows
  // the panel after it opened by itself, since it starts from panelGorunur and not from the last
  // click.
  connect(uyariDugmesi_, &QPushButton::clicked, this, [this] {
    panelTercihi_ = !yerlesim_.panelGorunur;
    yerlesimiYenile();
  });
  akis->addWidget(uyariDugmesi_);

  auto simgeDugmesi = [&](const QString& ad, const QString& simgeAdi, const QString& ipucu) {
    auto* b = new QToolButton(eylemler);
    b->setObjectName(ad);
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setCursor(Qt::PointingHandCursor);
    b->setIconSize(QSize(20, 20));
    b->setFixedSize(44, 44);
    b->setProperty("tur", QStringLiteral("cip"));
    // The painting function is kept for later palette changes, so it holds a guarded pointer and
    // does nothing once the button is gone.
    QPointer<QToolButton> p(b);
    paletleBoya(b, [p, simgeAdi] {
      if (p) p->setIcon(simge(simgeAdi, renk(palet().yazi), renk(palet().silikYazi), 20));
    });
    akis->addWidget(b);
    return b;
  };
  surumDugmesi_ = simgeDugmesi(QStringLiteral("cizelge-surumler"), QStringLiteral("saat"),
                               QStringLiteral("Sürümler: bu ayın saklanmış hâlleri"));
  connect(surumDugmesi_, &QToolButton::clicked, this, [this] {
    // A drag in progress is ended before a window opens over the grid; otherwise it would wait for
    // a release the grid may not get to see.
    izgara_->surukTemizle();
    surumlerPenceresi(this, durum_, ay_);
  });
  ciktiDugmesi_ =
      simgeDugmesi(QStringLiteral("cizelge-ciktilar"), QStringLiteral("yazici"),
                   QStringLiteral("Çıktı al: asılacak çizelge, kişiye özel çizelge, puantaj"));
  connect(ciktiDugmesi_, &QToolButton::clicked, this, [this] {
    if (ciktilaraGit_) ciktilaraGit_();
  });

  dagitDugmesi_ = dugme(QStringLiteral("Ayı dağıt"), DugmeTuru::vurgu, eylemler);
  dagitDugmesi_->setObjectName(QStringLiteral("ayi-dagit"));
  dagitDugmesi_->setIconSize(QSize(18, 18));
  dagitDugmesi_->setMinimumHeight(44);
  connect(dagitDugmesi_, &QPushButton::clicked, this, &CizelgeSayfasi::dagit);
  akis->addWidget(dagitDugmesi_);
  // At 80 ms a step and 30 degrees each, the spinner turns once in 12 steps, about a second.
  // ustuYenile starts and stops the timer together with mesgul_, so the icon set here cannot
  // overwrite the normal one after the work has ended.
  donmeZamanlayici_ = new QTimer(this);
  donmeZamanlayici_->setInterval(80);
  connect(donmeZamanlayici_, &QTimer::timeout, this, [this] {
    ++donmeAdimi_;
    dagitDugmesi_->setIcon(QIcon(donenSimge(donmeAdimi_, renk(palet().vurguUstu))));
  });
}

// "Vardiya" / "Nokta": what the boxes of the grid show.
void CizelgeSayfasi::modKutusuKur(QWidget* eylemler) {
  modKutusu_ = new QWidget(eylemler);
  auto* m = new QHBoxLayout(modKutusu_);
  m->setContentsMargins(0, 0, 0, 0);
  m->setSpacing(0);
  auto* grup = new QButtonGroup(modKutusu_);
  modVardiya_ = dugme(QStringLiteral("Vardiya"), DugmeTuru::tonlu, modKutusu_);
  modNokta_ = dugme(QStringLiteral("Nokta"), DugmeTuru::cizgili, modKutusu_);
  modVardiya_->setObjectName(QStringLiteral("mod-vardiya"));
  modNokta_->setObjectName(QStringLiteral("mod-nokta"));
  for (auto* b : {modVardiya_, modNokta_}) {
    b->setCheckable(true);
    grup->addButton(b);
    m->addWidget(b);
  }
  modVardiya_->setChecked(true);
  modKutusu_->setToolTip(
      QStringLiteral("Kutularda vardiyanın harfini ya da noktanın kısaltmasını göster"));
  // A QButtonGroup is exclusive by default, so each switch between the two modes toggles this
  // button exactly once and listening to it alone is enough. It also covers the switch made in
  // code by ustuYenile.
  connect(modNokta_, &QPushButton::toggled, this, [this](bool acik) {
    noktaModu_ = acik;
    dugmeTuru(modNokta_, acik ? DugmeTuru::tonlu : DugmeTuru::cizgili);
    dugmeTuru(modVardiya_, acik ? DugmeTuru::cizgili : DugmeTuru::tonlu);
    yenile();
  });
}

void CizelgeSayfasi::govdeyiKur(QVBoxLayout* duzen) {
  // Information row and legend.
  bilgiKutusu_ = new QWidget(this);
  bilgiKutusu_->setObjectName(QStringLiteral("cizelge-bilgi"));
  zeminRengi(bilgiKutusu_, "soluk");
  // The layout belongs to the box from here on and stays empty until bilgiSatiriniYenile fills it.
  // That method casts it back to QHBoxLayout, so a change of type here has to be made there too.
  new QHBoxLayout(bilgiKutusu_);
  duzen->addWidget(bilgiKutusu_);
  lejant_ = new QWidget(this);
  lejant_->setObjectName(QStringLiteral("cizelge-lejant"));
  new AkisDuzeni(lejant_, 16, 6);
  duzen->addWidget(lejant_);

  // Grid and panel.
  govdeAlani_ = new QWidget(this);
  auto* govde = new QHBoxLayout(govdeAlani_);
  govde->setContentsMargins(0, 0, 0, 0);
  govde->setSpacing(0);
  izgara_ = new CizelgeIzgarasi(govdeAlani_);
  auto* izgaraSutunu = new QVBoxLayout;
  izgaraSutunu->addWidget(izgara_, 1, Qt::AlignLeft | Qt::AlignTop);
  govde->addLayout(izgaraSutunu, 1);
  govde->addSpacing(0);
  panelAyirici_ = ayirici(govdeAlani_, true);
  govde->addWidget(panelAyirici_);
  panel_ = new UyariPaneli(govdeAlani_);
  govde->addWidget(panel_);
  duzen->addWidget(govdeAlani_, 1);
  // Takes the place of the grid while there is nobody to show. Both have the same stretch, and
  // yerlesimiYenile makes exactly one of them visible.
  bosDurum_ =
      new BosDurum(QStringLiteral("kisiler"), QStringLiteral("Önce personel ekleyin"),
                   QStringLiteral("Çizelge, Personel bölümündeki kişilerle dağıtılır."), {}, this);
  bosDurum_->setObjectName(QStringLiteral("cizelge-bos"));
  duzen->addWidget(bosDurum_, 1);
}

void CizelgeSayfasi::koseyiKur() {
  // The grid's corner: the caption or the search box with its counter.
  kose_ = izgara_->kose();
  auto* k = new QHBoxLayout(kose_);
  k->setContentsMargins(6, 6, 4, 6);
  k->setSpacing(4);
  koseBasligi_ = yaziEtiketi(QStringLiteral("Personel"), "silik", 12, 700);
  k->addWidget(koseBasligi_);
  // The text is stored first because izgarayiYenile filters the rows by arama_. Scrolling comes
  // last, when the grid already has its new rows.
  aramaKutusu_ = new AramaKutusu(QString(), [this](const QString& metin) {
    arama_ = metin;
    izgarayiYenile();
    // The first match is the first row shown: bring it into view.
    izgara_->dikey()->setValue(0);
  });
  aramaKutusu_->setObjectName(QStringLiteral("cizelge-kisi-ara"));
  aramaKutusu_->setAccessibleName(QStringLiteral("Kişi ara"));
  k->addWidget(aramaKutusu_, 1);
  aramaSayaci_ = new QToolButton(kose_);
  aramaSayaci_->setObjectName(QStringLiteral("cizelge-arama-sayaci"));
  aramaSayaci_->setAutoRaise(true);
  aramaSayaci_->setCursor(Qt::PointingHandCursor);
  aramaSayaci_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  connect(aramaSayaci_, &QToolButton::clicked, this, [this] { aramaKutusu_->clear(); });
  k->addWidget(aramaSayaci_);
  // Tab goes from the person search into the month grid below it.
  setTabOrder(aramaKutusu_, aramaSayaci_);
  setTabOrder(aramaSayaci_, izgara_->govde());
}

// What the grid and the warnings panel ask of the page, and the repaint on a palette change.
void CizelgeSayfasi::izgaraBaglantilariniKur() {
  // The grid and the panel report what the user wants through these functions and leave the
  // business unchanged themselves; the page decides and writes. The page owns both widgets, so
  // capturing this is fine for as long as they can call.
  izgara_->hucreTiklandi = [this](const std::string& kisi, const std::string& gun, QPoint global) {
    hucreMenusu(kisi, gun, global);
  };
  izgara_->takasEt = [this](const TakasHucresi& a, const TakasHucresi& b, const TakasSorunlari& s) {
    takasUygula(a, b, s);
  };
  izgara_->bosYerTiklandi = [this](const std::string& gun) { bosYerPenceresi(this, durum_, gun); };
  izgara_->bosBirakIstendi = [this](const std::string& kisi, const std::string& gun) {
    // hucreYaz does not look at mesgul_, so the check stands here. The other ways of editing have
    // theirs in hucreMenusu, which does not open while busy, and in takasUygula.
    if (!mesgul_) hucreYaz(kisi, gun, std::nullopt, true, {});
  };
  panel_->kapatildi = [this] {
    panelTercihi_ = false;
    yerlesimiYenile();
  };
  panel_->secildi = [this](const std::optional<std::string>& anahtar) { uyariSec(anahtar); };
  panel_->duzeltIstendi = [this] { sorunlariDuzelt(); };
  panel_->kimiYazabilirim = [this](const std::string& gun) { bosYerPenceresi(this, durum_, gun); };
  connect(&Tema::o(), &Tema::paletDegisti, this, [this] {
    // The signatures describe content and not colours. If they were kept, yenile would find them
    // unchanged and leave the notes and the legend standing in the old palette.
    bilgiImzasi_.clear();
    lejantImzasi_.clear();
    yenile();
  });
}

void CizelgeSayfasi::showEvent(QShowEvent* olay) {
  QWidget::showEvent(olay);
  // The flag makes the automatic distribution happen on the first showing alone, not each time the
  // user comes back to the page. The zero timer lets the show event finish first, since dagit may
  // open a question and wait in it. The caller's flag is cleared before distributing, so it is
  // gone even when the user cancels; if the page is deleted before the timer fires, nothing runs.
  if (!ilkGosterim_) return;
  ilkGosterim_ = false;
  if (acilistaDagit_) {
    QTimer::singleShot(0, this, [this] {
      if (bayragiTemizle_) bayragiTemizle_();
      dagit();
    });
  }
}

void CizelgeSayfasi::resizeEvent(QResizeEvent* olay) {
  QWidget::resizeEvent(olay);
  // The actions stand right of the title while they fit, else on their own line below it.
  const bool yanYana = width() - 48 >= 300 + eylemler_->sizeHint().width();
  ustDuzen_->setDirection(yanYana ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  yerlesimiYenile();
  if (hesap_) lejantiYenile();  // the shift notes come and go with the width
}

void CizelgeSayfasi::ayDegistir(int adim) {
  // The month stays fixed while a worker runs, because its result is meant for the month shown.
  // The new month is also stored in the state, where the constructor finds it again. The selected
  // warning is dropped, as its key belongs to the month being left.
  if (mesgul_) return;
  ay_ = ayKaydir(ay_, adim);
  durum_.gecerliAyiAyarla(ay_);
  seciliAnahtar_.reset();
  izgara_->surukTemizle();
  yenile();
}

// Selecting changes no data, so the calculation is kept and just the two views that show the
// selection are refreshed. An empty key removes the selection.
void CizelgeSayfasi::uyariSec(const std::optional<std::string>& anahtar) {
  seciliAnahtar_ = anahtar;
  izgarayiYenile();
  paneliYenile();
}

// Warnings are rebuilt with each calculation, so the selection is kept as a key and looked up
// again here. A warning that has been solved is simply not found and counts as no selection. The
// pointer leads into hesap_ and must not be kept past the next yenile.
const Uyari* CizelgeSayfasi::secili() const {
  if (!seciliAnahtar_ || !hesap_) return nullptr;
  for (const Uyari& u : hesap_->uyarilar)
    if (uyariAnahtari(u) == *seciliAnahtar_) return &u;
  return nullptr;
}

// Brings the whole page in line with the state and may be called at any time after the widgets
// exist. The month is calculated again when the business, the month or the change number differs
// from what hesap_ was made for; a switch of display mode or palette reuses it. The calculation
// comes first because the refresh methods below read hesap_.
void CizelgeSayfasi::yenile() {
  const Isletme& is = durum_.isletme();
  const int no = durum_.degisiklikNo();
  if (!hesap_ || hesap_->isletme != &is || hesap_->ay != ay_ || hesap_->degisiklikNo != no)
    hesap_ = ayHesapla(is, ay_, no);
  // The bound is asked for once per business, month and change number. Without this comparison a
  // mere repaint would cancel and restart a worker that is still computing the right answer.
  if (sinirIstegi_ != std::tuple(hesap_->isletme, hesap_->ay, hesap_->degisiklikNo))
    altSiniriIste();
  ustuYenile();
  bilgiSatiriniYenile();
  lejantiYenile();
  yerlesimiYenile();
}

void CizelgeSayfasi::ustuYenile() {
  const Isletme& is = durum_.isletme();
  const Renkler& r = palet();
  altBaslik_->setText(baslikAltYazisi(is, ay_, bugun()));
  aySecici_->ayAyarla(ay_);
  aySecici_->setEnabled(!mesgul_);
  modKutusu_->setVisible(is.noktalar.size() >= 2);
  // When the second post is removed in "Nokta" mode, the switch that leads back disappears, so the
  // mode is reset here. This toggles the button and runs yenile once more inside this call; it
  // ends there, because noktaModu_ is already false by then.
  if (is.noktalar.size() < 2 && noktaModu_) modVardiya_->setChecked(true);

  const UyariDugmesi ud = uyariDugmesi(hesap_->uyarilar, hesap_->dagitildi);
  uyariDugmesi_->setText(ud.metin);
  QString simgeAdi = QStringLiteral("kurallar");
  QRgb yazi = r.yazi, cerceve = r.cizgi;
  switch (ud.durum) {
    case UyariDurumu::sorun:
      simgeAdi = QStringLiteral("uyari");
      yazi = r.hata;
      cerceve = r.hata;
      break;
    case UyariDurumu::uyari:
      simgeAdi = QStringLiteral("uyari");
      yazi = r.uyari;
      break;
    case UyariDurumu::uygun:
      simgeAdi = QStringLiteral("onayDaire");
      yazi = r.ana;
      break;
    case UyariDurumu::bos:
      break;
  }
  const QString stil = QStringLiteral("QPushButton { color: %1; border: 1px solid %2; }")
                           .arg(renk(yazi).name(), renk(cerceve).name());
  // Setting a style sheet makes Qt restyle the widget even when the text is the same, so it is
  // compared first. The icon is handled alike through a signature kept as a property of the
  // button.
  if (uyariDugmesi_->styleSheet() != stil) uyariDugmesi_->setStyleSheet(stil);
  const QString simgeImzasi = simgeAdi + renk(yazi).name();
  if (uyariDugmesi_->property("simgeImzasi").toString() != simgeImzasi) {
    uyariDugmesi_->setProperty("simgeImzasi", simgeImzasi);
    uyariDugmesi_->setIcon(simge(simgeAdi, renk(yazi), 18));
  }
  // As wide as its longest text, so that the buttons beside it stay in place when "Kurallara
  // uygun" becomes "1 sorun": measured with that text itself.
  uyariDugmesi_->setText(QStringLiteral("Kurallara uygun"));
  // The wider of the two texts sets the minimum: if "Kurallara uygun" needs 170 pixels and the
  // present text 110, the button stays at 170; a text needing 190 makes it 190.
  const int enGenis = uyariDugmesi_->sizeHint().width();
  uyariDugmesi_->setText(ud.metin);
  uyariDugmesi_->setMinimumWidth(std::max(enGenis, uyariDugmesi_->sizeHint().width()));

  surumDugmesi_->setEnabled(!mesgul_);
  ciktiDugmesi_->setEnabled(hesap_->dagitildi);
  dagitDugmesi_->setEnabled(!mesgul_);
  if (mesgul_) {
    dagitDugmesi_->setText(QStringLiteral("Dağıtılıyor…"));
    // Starting a running QTimer begins its interval anew, so refreshes that come faster than 80 ms
    // would hold the spinner still. Hence the check.
    if (!donmeZamanlayici_->isActive()) donmeZamanlayici_->start();
  } else {
    donmeZamanlayici_->stop();
    dagitDugmesi_->setText(QStringLiteral("Ayı dağıt"));
    dagitDugmesi_->setIcon(simge(QStringLiteral("parilti"), renk(r.vurguUstu), 18));
  }
}

void CizelgeSayfasi::bilgiSatiriniYenile() {
  const Isletme& is = durum_.isletme();
  const Tarih b = bugun();
  // The note appears for a month not yet distributed, provided somebody is employed today. Beside
  // it at most one of two offers is shown, decided by the month before: with June on the page and
  // May the present month, an undistributed May gives the link back to May, while a distributed
  // May gives "Geçen aydan kopyala". An older undistributed month gives neither.
  const bool calisanVar = !is.calisanPersonel(tarihYaz(b)).empty();
  const bool goster = !hesap_->dagitildi && calisanVar;
  const std::string onceki = ayKaydir(ay_, -1);
  const bool oncekiBuAy = onceki == ayAnahtari(b) && !ayDagitildi(is, onceki);
  const bool kopyalanir = ayDagitildi(is, onceki);
  const QString imza = QStringLiteral("%1|%2|%3|%4|%5")
                           .arg(goster)
                           .arg(q(ay_))
                           .arg(oncekiBuAy)
                           .arg(kopyalanir)
                           .arg(mesgul_);
  // An unchanged signature means the widgets in the box can stay. mesgul_ is part of it because
  // the copy button is enabled or disabled when it is built.
  if (imza == bilgiImzasi_) return;
  bilgiImzasi_ = imza;
  bilgiKutusu_->setVisible(goster);
  // Rebuilt only when what it shows changes.
  auto* eski = bilgiKutusu_->layout();
  while (QLayoutItem* oge = eski->takeAt(0)) {
    if (oge->widget()) delete oge->widget();
    if (oge->layout()) {
      while (QLayoutItem* ic = oge->layout()->takeAt(0)) {
        delete ic->widget();
        delete ic;
      }
    }
    delete oge;
  }
  if (!goster) return;
  auto* d = static_cast<QHBoxLayout*>(eski);
  d->setContentsMargins(14, 12, 14, 12);
  d->setSpacing(12);
  d->addWidget(simgeEtiketi(QStringLiteral("bilgi"), &Renkler::ana, 20), 0, Qt::AlignTop);
  auto* metinler = new QWidget;
  auto* m = new QVBoxLayout(metinler);
  m->setContentsMargins(0, 0, 0, 0);
  m->setSpacing(4);
  m->addWidget(yaziEtiketi(
      q(ayGoster(ay_)) +
          QStringLiteral(
              " henüz dağıtılmadı. "
              "\"Ayı dağıt\"a basın: program kişileri kurallara uygun ve adil biçimde yerleştirir. "
              "İsterseniz önce bazı kutuları tıklayıp elle doldurun; program onları korur."),
      "ikinci", 13.5, 400, true));
  if (oncekiBuAy) {
    auto* git = dugme(QStringLiteral("Bu ay da (") + q(ayGoster(onceki)) +
                          QStringLiteral(") dağıtılmadı; kalan günleri için o aya geçin"),
                      DugmeTuru::metin);
    git->setObjectName(QStringLiteral("onceki-aya-gec"));
    connect(git, &QPushButton::clicked, this, [this] { ayDegistir(-1); });
    m->addWidget(git, 0, Qt::AlignLeft);
  }
  d->addWidget(metinler, 1);
  if (kopyalanir) {
    auto* kopya = dugme(QStringLiteral("Geçen aydan kopyala"), DugmeTuru::cizgili, nullptr,
                        QStringLiteral("kopyala"));
    kopya->setObjectName(QStringLiteral("gecen-aydan-kopyala"));
    kopya->setEnabled(!mesgul_);
    kopya->setToolTip(QStringLiteral(
        "Herkes geçen ayki haftalık düzenini sürdürür: pazartesi ne çalıştıysa yine o.\n"
        "İzin, dinlenme gibi nedenlerle uymayan yerleri program kurallara göre düzeltir.\n"
        "Dönüşümlü düzenlerde (3×8 gibi) \"Ayı dağıt\" dönüşümü kaldığı yerden sürdürür."));
    connect(kopya, &QPushButton::clicked, this, &CizelgeSayfasi::kopyala);
    d->addWidget(kopya, 0, Qt::AlignVCenter);
  }
}

void CizelgeSayfasi::lejantiYenile() {
  const Isletme& is = durum_.isletme();
  bool bosGunVar = false;
  for (const Personel* p : is.aktifPersonel())
    if (!p->bosGunler.empty()) bosGunVar = true;
  bool tatilVar = false;
  for (const auto& g : hesap_->gunler)
    if (g.tatil) tatilVar = true;
  // Measures the window and not the page, so that the choice does not depend on how much of the
  // width the parts beside the page take. Below 1200 pixels the shift notes move out of the text;
  // a note is still offered as a tooltip.
  const bool genis = window()->width() >= 1200;
  QString imza = QStringLiteral("%1|%2|%3|%4|%5|")
                     .arg(noktaModu_)
                     .arg(bosGunVar)
                     .arg(tatilVar)
                     .arg(hesap_->dagitildi)
                     .arg(genis);
  for (const Vardiya& v : is.vardiyalar)
    imza += q(v.id + v.ad + v.kisa) + QString::number(v.baslangic) + QLatin1Char('/') +
            QString::number(v.sure) + QLatin1Char(';');
  if (noktaModu_)
    for (const auto& [id, kisa] : hesap_->noktaKisalari()) imza += q(id + kisa) + QLatin1Char(';');
  // resizeEvent calls this for each change of size, so the legend is rebuilt when the signature
  // differs and otherwise left alone. Whatever new condition decides what is shown here has to go
  // into the signature as well, or the legend will not follow it.
  if (imza == lejantImzasi_) return;
  lejantImzasi_ = imza;
  auto* akis = lejant_->layout();
  while (QLayoutItem* oge = akis->takeAt(0)) {
    delete oge->widget();
    delete oge;
  }
  auto oge = [&](QWidget* isaret, const QString& metin, const QString& ipucu = {}) {
    auto* w = new QWidget(lejant_);
    auto* d = new QHBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(6);
    isaret->setParent(w);
    d->addWidget(isaret);
    d->addWidget(yaziEtiketi(metin, "ikinci", 12.5));
    if (!ipucu.isEmpty()) w->setToolTip(ipucu);
    akis->addWidget(w);
  };
  auto izinKutusu = [](const QString& metin, bool elle = false) {
    return new VardiyaKutusu(VardiyaTuru::izin, metin, 26, 22, false, std::nullopt, elle);
  };
  for (const Vardiya& v : is.vardiyalar) {
    const auto notMetni = geceYarisiNotu({v});  // the note of this shift alone
    QString metin = q(v.ad) + QLatin1Char(' ') + q(saatYaz(v.baslangic)) + QLatin1Char('-') +
                    q(saatYaz(v.bitis()));
    const QString not_ = vardiyaNotu(v);
    if (!not_.isEmpty() && genis) metin += QStringLiteral(" · ") + not_;
    oge(new VardiyaKutusu(vardiyaTuruOf(v.zaman()), q(v.kisa), 26, 22), metin,
        !not_.isEmpty() && notMetni ? q(*notMetni) : QString());
  }
  if (noktaModu_) {
    for (const Nokta& n : is.noktalar) {
      // A post without a short name is shown as "?", so that its legend entry still has a visible
      // sign.
      const std::string* kisa = hesap_->noktaKisalari().bul(n.id);
      oge(izinKutusu(kisa && !kisa->empty() ? q(*kisa) : QStringLiteral("?")), q(n.ad));
    }
  }
  oge(izinKutusu(QStringLiteral("İ")), QStringLiteral("İzin"));
  oge(izinKutusu(QStringLiteral("R")), QStringLiteral("Rapor"));
  oge(izinKutusu(QString()), QStringLiteral("Tatil"));
  if (bosGunVar) oge(izinKutusu(QStringLiteral("–")), QStringLiteral("Çalışamayacağı gün"));
  oge(izinKutusu(QString(), true), QStringLiteral("Elle değiştirildi"));
  if (tatilVar) oge(new Renklik(nullptr), QStringLiteral("Resmî tatil"));
  if (hesap_->dagitildi)
    oge(simgeEtiketi(QStringLiteral("el"), &Renkler::silikYazi, 18),
        QStringLiteral(
            "Kutuyu sürükleyip başka bir kutuya bırakın: ikisi yer değiştirir (vazgeçmek için Esc)"));
}

void CizelgeSayfasi::yerlesimiYenile() {
  // A resize can arrive before the first calculation; there is nothing to lay out then. Below,
  // yerlesim_ has to be set before the grid and the panel are refreshed, as the grid takes its day
  // width from it and the panel its visibility.
  if (!hesap_) return;
  const bool kisiVar = !hesap_->kisiler.empty();
  bosDurum_->setVisible(!kisiVar);
  govdeAlani_->setVisible(kisiVar);
  // The panel opens by itself when it has something to say: warnings, or how the month answers the
  // staff's requests. The grid's own vertical scroll bar takes a few pixels the width rule does not
  // count; leave them so that a month that fits never gets a horizontal scroll bar for them.
  yerlesim_ =
      yerlesimHesapla(width() - izgara_->dikey()->sizeHint().width(), hesap_->gunSayisi(),
                      panelTercihi_, !hesap_->uyarilar.empty() || !hesap_->istekler.empty());
  panel_->setVisible(kisiVar && yerlesim_.panelGorunur);
  panelAyirici_->setVisible(kisiVar && yerlesim_.panelGorunur);
  izgarayiYenile();
  if (yerlesim_.panelGorunur) paneliYenile();
}

void CizelgeSayfasi::izgarayiYenile() {
  if (!hesap_) return;
  const Isletme& is = durum_.isletme();
  // Runs for a change of search text, selection or layout without calculating the month again.
  // satirlar_ holds the rows that match the search; the counter and the grid are both fed from it,
  // so they agree.
  satirlar_ = aramaSatirlari(*hesap_, arama_);
  // With 8 people or fewer the corner shows the plain caption; from 9 on it shows the search box.
  // A text already typed keeps the box visible even when the staff shrinks, since otherwise the
  // rows would stay filtered with no way to clear it.
  const bool aramaGorunur = hesap_->kisiler.size() > 8 || !arama_.isEmpty();
  koseBasligi_->setVisible(!aramaGorunur);
  aramaKutusu_->setVisible(aramaGorunur);
  const QString ipucu = is.noktalar.size() < 2 ? QStringLiteral("Personel · ara")
                                               : QStringLiteral("Ad ya da nokta ara");
  if (aramaKutusu_->placeholderText() != ipucu) {
    aramaKutusu_->setPlaceholderText(ipucu);
    // The corner is narrow: the hint is drawn smaller rather than cut.
    // The box is what the corner leaves beside the counter; the icon and the padding take ~44.
    const int yer = CizelgeIzgarasi::adGenisligi - 37 - 44;
    QFont f = govdeYazisi(13.5);
    // Tries 13.5, 13, 12.5 and so on down to 10.5 and stops at the first size at which the hint
    // fits. Steps of 0.5 are exact in binary, so 10.5 itself is tried; if even that is too wide,
    // it is the size used. The search runs when the hint changes, which is when the number of
    // posts passes between one and two.
    for (double boy = 13.5; boy >= 10.5; boy -= 0.5) {
      f = govdeYazisi(boy);
      if (QFontMetrics(f).horizontalAdvance(ipucu) <= yer) break;
    }
    aramaKutusu_->setFont(f);
    // The style sheet's font wins over setFont for a styled field; name the size there too.
    aramaKutusu_->setStyleSheet(
        QStringLiteral("QLineEdit { font-size: %1px; }").arg(f.pixelSize()));
  }
  aramaSayaci_->setVisible(aramaGorunur && !arama_.isEmpty());
  if (!arama_.isEmpty()) {
    aramaSayaci_->setText(QString::number(satirlar_.size()) + QStringLiteral(" ×"));
    aramaSayaci_->setToolTip(QString::number(hesap_->kisiler.size()) + QStringLiteral(" kişiden ") +
                             QString::number(satirlar_.size()) +
                             QStringLiteral(" kişi gösteriliyor · aramayı temizle"));
    aramaSayaci_->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; border: none; font-size: 12px; }")
            .arg(renk(satirlar_.empty() ? palet().hata : palet().silikYazi).name()));
  }
  CizelgeIzgarasi::Veri v;
  v.hesap = hesap_;
  v.satirlar = satirlar_;
  v.gunGenisligi = yerlesim_.gunGenisligi;
  v.noktaModu = noktaModu_;
  if (const Uyari* u = secili()) v.secili = *u;
  v.bosSatir = hesap_->dagitildi && (hesap_->bosYerVar() || hesap_->planlanmamisVar());
  v.bugun = bugun();
  izgara_->ayarla(std::move(v));
  izgara_->mesgulAyarla(mesgul_);
}

void CizelgeSayfasi::paneliYenile() {
  if (!hesap_ || !yerlesim_.panelGorunur) return;
  UyariPaneli::Veri v;
  v.uyarilar = hesap_->uyarilar;
  v.dagitildi = hesap_->dagitildi;
  v.duzeltilebilir = duzeltilebilir(hesap_->uyarilar, ay_, bugun());
  v.mesgul = mesgul_;
  // The open places of the days are added up first because the bound has a meaning only beside
  // them. The "being calculated" mark follows altSinirGuncel_, so it stays on while the quick
  // bound is shown and goes when the final one is in.
  for (int g = 0; g < hesap_->gunSayisi(); ++g) v.bosYer += hesap_->eksikToplami(g);
  if (v.bosYer > 0) {
    v.altSinir = altSinir_;
    v.altSinirHesaplaniyor = !altSinirGuncel_;
  }
  v.istekSayisi = static_cast<int>(hesap_->istekler.size());
  v.istekKarsilanan = hesap_->istekKarsilanan;
  // The key is passed on only if its warning still exists; a solved one would leave the panel with
  // a selection it cannot show.
  if (secili()) v.secili = seciliAnahtar_;
  v.ay = ay_;
  panel_->ayarla(v);
}

void CizelgeSayfasi::odagiIzgarayaAl() {
  // A long action disables or rebuilds the button that started it; left alone, Qt hands the focus
  // to the next field, the person search, where Ctrl+Z would undo typing instead of the action.
  // The grid takes it instead, so the shortcuts act on the month. Focus elsewhere in the window
  // (the section list) and a search being typed in are left where they are.
  QWidget* odak = window()->focusWidget();
  // Nothing focused at all, or the page itself, also leads to the grid. Focus in another part of
  // the window ends the method here.
  if (odak && odak != this && !isAncestorOf(odak)) return;
  if (odak == aramaKutusu_ && !arama_.isEmpty()) return;
  izgara_->govde()->setFocus(Qt::OtherFocusReason);
}

void CizelgeSayfasi::mesgulAyarla(bool mesgul) {
  // The focus has to move before ustuYenile disables the button that holds it; afterwards Qt would
  // already have passed it to the next field. This method refreshes what depends on being busy and
  // does not recalculate the month, so callers that have changed data run yenile as well.
  if (mesgul) odagiIzgarayaAl();
  mesgul_ = mesgul;
  bilgiImzasi_.clear();
  ustuYenile();
  bilgiSatiriniYenile();
  izgara_->mesgulAyarla(mesgul);
  paneliYenile();
}

// ---------------------------------------------------------------------------------------------
// The bound on open places

void CizelgeSayfasi::altSiniriIste() {
  // Noted before anything else, so that a further yenile for the same state does not ask again,
  // whichever way this method ends.
  sinirIstegi_ = {hesap_->isletme, hesap_->ay, hesap_->degisiklikNo};
  const Isletme& is = durum_.isletme();
  const std::pair<const Isletme*, std::string> buAy{&is, ay_};
  if (sinirAyi_ != buAy) {
    // Another business or month: the last answer says nothing about this one.
    altSinir_.reset();
    sinirAyi_ = buAy;
  }
  if (!hesap_->dagitildi || !hesap_->bosYerVar()) {
    // Nothing open: no bound to show, and a running answer is for an earlier state.
    altSinirGuncel_ = true;
    sinirBekliyor_ = false;
    if (sinirIzleyici_) {
      // Disconnected before it is cancelled, so that the finished handler of an answer nobody
      // needs does not run. The watcher is set to null at once and deleted later by the event
      // loop.
      sinirIzleyici_->disconnect(this);
      sinirIzleyici_->cancel();
      sinirIzleyici_->deleteLater();
    }
    sinirIzleyici_ = nullptr;
    return;
  }
  altSinirGuncel_ = false;
  if (sinirIzleyici_) {
    // The running answer is for a state that is gone: its tight part stops early, and the
    // present state is asked for when it has.
    sinirBekliyor_ = true;
    sinirIzleyici_->cancel();
    return;
  }
  // A start is already waiting in the event queue. It reads the state when it runs, so it covers
  // this request too.
  if (sinirZamanlandi_) return;
  // The worker's copy of the business is made in an event of its own: an edit's event (audit,
  // grid) and the copy never add up into one long wait, and edits in a row make one copy.
  sinirZamanlandi_ = true;
  QTimer::singleShot(0, this, [this] {
    sinirZamanlandi_ = false;
    // Checked again because the state may have moved on while the event waited: the last open
    // place may have been filled, in which case altSinirGuncel_ is true and no worker is needed.
    if (!sinirIzleyici_ && !altSinirGuncel_) altSiniriBaslat();
  });
}

void CizelgeSayfasi::altSiniriBaslat() {
  // The business and month this run is for, captured by both handlers and compared with sinirAyi_
  // before a result is used. The business pointer serves as an identity in that comparison and is
  // not followed.
  const std::pair<const Isletme*, std::string> buAy{&durum_.isletme(), ay_};
  const Isletme& is = durum_.isletme();
  auto* izleyici = new QFutureWatcher<int>(this);
  sinirIzleyici_ = izleyici;
  connect(izleyici, &QFutureWatcher<int>::finished, this, [this, izleyici, buAy] {
    izleyici->deleteLater();
    // A watcher that is no longer the current one must not touch the shared fields. After this
    // check the field is cleared first, because altSiniriIste would otherwise see a running
    // worker, cancel it and wait for an end that has already come.
    if (sinirIzleyici_ != izleyici) return;
    sinirIzleyici_ = nullptr;
    if (sinirBekliyor_) {
      // Computed for a state that is gone: ask again for the present one.
      sinirBekliyor_ = false;
      altSiniriIste();
      return;
    }
    if (sinirAyi_ != buAy) return;
    try {
      altSinir_ = sonSonucuAl(izleyici->future());
    } catch (const std::exception& e) {
      gunluk(QStringLiteral("Boş yer sınırı hesaplanamadı: ") + QString::fromUtf8(e.what()));
      // A failed calculation counts as finished with a bound of 0, for which there is nothing to
      // claim. If it were left as out of date, the panel would go on saying that it is being
      // calculated.
      altSinir_ = 0;
    }
    altSinirGuncel_ = true;
    paneliYenile();
  });
  // The quick bound comes first and shows at once; the tight one replaces it when ready.
  connect(izleyici, &QFutureWatcher<int>::resultReadyAt, this, [this, izleyici, buAy](int i) {
    // Just the first result is handled here; the last one is taken by the finished handler. If the
    // worker reports 3 and then 5, the panel shows 3 at once and 5 at the end. A result for a
    // state that has been replaced meanwhile is ignored.
    if (i != 0 || sinirIzleyici_ != izleyici || sinirBekliyor_ || sinirAyi_ != buAy) return;
    altSinir_ = izleyici->resultAt(0);
    paneliYenile();
  });
  // A plain copy: the worker reads the month, the months before it and the business.
  izleyici->setFuture(altSinirIsci(is, ay_));
}

// ---------------------------------------------------------------------------------------------
// Distributing and copying

template <class T>
QFutureWatcher<T>* CizelgeSayfasi::isciCalistir(const QString& hataOneki,
                                                const std::function<QFuture<T>()>& baslat,
                                                std::function<void(T)> bitti) {
  // Common frame for the long actions: set busy, start the worker, and hand the result to bitti on
  // the interface thread. bitti has to end the busy state itself, in its early returns too. A
  // start that fails, a stale result and an exception from the worker or from bitti are dealt with
  // here, and these paths end the busy state on their own. One action runs at a time because
  // callers check mesgul_ first.
  mesgulAyarla(true);
  auto hata = [this, hataOneki](const std::exception& e) {
    mesgulAyarla(false);
    bilgiVer(this, hataOneki + QString::fromStdString(hataYazisi(e)));
  };
  QFuture<T> gelecek;
  try {
    gelecek = baslat();
  } catch (const std::exception& e) {
    // A null return means the worker did not start and the user has been told. Callers that use
    // the watcher must check for it.
    hata(e);
    return nullptr;
  }
  // The watcher belongs to the page: when the page goes first, the result is dropped unapplied.
  auto* izleyici = new QFutureWatcher<T>(this);
  // Start and reading of the number happen in one event of the interface thread, so no edit can
  // come between the copy handed to the worker and the number that stands for it.
  const int baslangicNo = durum_.degisiklikNo();
  connect(izleyici, &QFutureWatcher<T>::finished, this,
          [this, izleyici, baslangicNo, hata, bitti = std::move(bitti)] {
            izleyici->deleteLater();
            if (isciSonucuBayat(baslangicNo)) return;
            try {
              bitti(sonucAl(izleyici->future()));
            } catch (const std::exception& e) {
              hata(e);
            }
          });
  // The future is set after the handler is connected; the other way round, a worker that finishes
  // quickly could report its end before anyone listens.
  izleyici->setFuture(gelecek);
  return izleyici;
}

void CizelgeSayfasi::dagit() {
  if (mesgul_) return;
  const Isletme& is = durum_.isletme();
  const Tarih b = bugun();
  // The plan decides which questions are needed. An obstacle ends the action with its text. A
  // month already distributed asks for the kind and the day; a month under way that has no
  // schedule yet asks whether to begin today. Leaving a question without an answer ends the action
  // before anything has changed.
  const DagitimPlani plan = dagitimPlani(is, ay_, b);
  if (plan.engel != DagitimEngeli::yok) {
    bilgiVer(this, q(dagitimEngeliMetni(plan.engel)));
    return;
  }
  std::optional<std::string> baslangic = plan.baslangic;
  bool koru = false;
  izgara_->surukTemizle();
  if (plan.yeniden) {
    const auto cevap = ekranHizmetleri().yenidenDagitilsinMi(this, ay_, plan.gecmisAy, baslangic);
    if (!cevap) return;
    // An answer without a day keeps the day from the plan.
    koru = cevap->tur == Yeniden::az;
    if (cevap->baslangic) baslangic = *cevap->baslangic;
    // A past month was warned about in the question itself; in today's month a day before today
    // is asked once more, since worked days change.
    if (!plan.gecmisAy && calisilmisGunlerDegisir(baslangic, ay_, b) &&
        !ekranHizmetleri().calisilmisGunlerDegissinMi(this, baslangic.value_or(ay_ + "-01"), b))
      return;
  } else if (plan.bugunden) {
    const auto cevap = ekranHizmetleri().hangiGundenSor(this, b);
    if (!cevap) return;
    // "From today" replaces the start by the day the plan offers; "from the start of the month"
    // keeps the plan's own start.
    if (*cevap) baslangic = plan.bugunden;
  }
  const std::string ay = ay_;
  // The assignments are copied before the worker starts; dagitimBitti needs the earlier ones to
  // record the result and count what changed.
  std::vector<Atama> eski;
  if (const Cizelge* c = is.cizelgeler.bul(ay)) eski = c->atamalar;
  // The starting lambda may capture by reference because isciCalistir calls it before returning.
  // The finishing lambda runs much later, when these locals are gone, so it owns copies of what it
  // needs.
  auto* izleyici = isciCalistir<DagitimSonucu>(
      QStringLiteral("Dağıtılamadı: "),
      [&] { return ekranHizmetleri().dagitimCalistir(is.kopya(), ay, baslangic, koru); },
      [this, dagitilmis = plan.dagitilmis, eski = std::move(eski), ay,
       baslangic](DagitimSonucu sonuc) {
        // The month cannot change while busy; guard anyway so a result never lands elsewhere.
        if (ay != ay_) {
          mesgulAyarla(false);
          return;
        }
        dagitimBitti(std::move(sonuc), dagitilmis, eski, baslangic);
      });
  if (!izleyici) return;
  // The improvement pass reports how far it got: shown on the busy button.
  connect(izleyici, &QFutureWatcher<DagitimSonucu>::progressValueChanged, this, [this](int yuzde) {
    // At 0 the button keeps the general "Dağıtılıyor…". A report that arrives after the end is
    // ignored through mesgul_, so it cannot overwrite the restored caption.
    if (mesgul_ && yuzde > 0)
      dagitDugmesi_->setText(QStringLiteral("Boş yerler dolduruluyor… %") + QString::number(yuzde));
  });
}

// Stores the result through dagitimiKaydet, then builds one message from what was recorded. How
// many cells and people changed is mentioned only when the month had been distributed before,
// since for a new month each duty would count as a change.
void CizelgeSayfasi::dagitimBitti(DagitimSonucu sonuc, bool dagitilmistiOnce,
                                  const std::vector<Atama>& eskiAtamalar,
                                  const std::optional<std::string>& baslangic) {
  const std::string ay = ay_;
  DurumHedefi hedef(durum_);
  const DagitimKaydi kayit = dagitimiKaydet(hedef, ay, sonuc, eskiAtamalar, baslangic);
  // Failing to keep the earlier version does not undo the distribution. The reason goes to the
  // log, and the user is pointed to "Geri al" as the remaining way back.
  if (kayit.saklanamadi)
    gunluk(QStringLiteral("Yeniden dağıtmadan önce saklanamadı: ") + q(ay) + QStringLiteral(": ") +
           QString::fromStdString(*kayit.saklanamadi));
  seciliAnahtar_.reset();
  QString degisiklik;
  if (dagitilmistiOnce) {
    if (kayit.degisenHucre == 0) {
      degisiklik = QStringLiteral(" Hiçbir görev değişmedi.");
    } else {
      degisiklik =
          QLatin1Char(' ') + QString::number(kayit.degisenKisi) + QStringLiteral(" kişinin ") +
          QString::number(kayit.degisenHucre) +
          QStringLiteral(" günü değişti (kimler olduğu: Sürümler > \"Kimin değiştiğini göster\").");
    }
  }
  const QString saklama =
      kayit.saklanamadi
          ? QStringLiteral(
                " Önceki hâl sürümlerde saklanamadı; beğenmezseniz \"Geri al\" ile dönün.")
          : QString();
  QString mesaj;
  if (sonuc.eksikSayisi() > 0) {
    // Open places count as a reason to show the panel even if the user had closed it, because the
    // message refers to it.
    panelTercihi_ = true;
    mesaj = q(ayGoster(ay)) + QStringLiteral(" dağıtıldı; ") +
            QString::number(sonuc.eksikSayisi()) + QStringLiteral(" yer boş kaldı.") +
            iyilestirmeNotu(sonuc) + QStringLiteral(" Kural paneline bakın.") + degisiklik +
            saklama;
  } else {
    mesaj = q(ayGoster(ay)) + QStringLiteral(" dağıtıldı: ") + QString::number(kayit.gorev) +
            QStringLiteral(" görev.") + degisiklik + saklama;
  }
  // The busy state ends first, so that yenile builds the page with its buttons enabled; the notice
  // comes last, when the grid already shows what it speaks of.
  mesgulAyarla(false);
  yenile();
  degisiklikBildir(this, durum_, mesaj);
}

bool CizelgeSayfasi::isciSonucuBayat(int baslangicNo) {
  // The worker computed from a copy taken at the start; an undo or other change made meanwhile
  // (the shell's undo stays usable) would be silently overwritten by its result.
  if (durum_.degisiklikNo() == baslangicNo) return false;
  mesgulAyarla(false);
  bilgiVer(
      this,
      QStringLiteral(
          "Bu arada işletmede değişiklik yapıldığı için sonuç kullanılmadı; yeniden deneyin."));
  return true;
}

void CizelgeSayfasi::kopyala() {
  if (mesgul_) return;
  const std::string ay = ay_;
  izgara_->surukTemizle();
  isciCalistir<std::optional<DagitimSonucu>>(
      QStringLiteral("Kopyalanamadı: "),
      [&] { return ekranHizmetleri().kopyalaCalistir(durum_.isletme().kopya(), ay); },
      [this, ay](std::optional<DagitimSonucu> sonuc) {
        if (!sonuc) {
          mesgulAyarla(false);
          bilgiVer(this, QStringLiteral("Geçen ay dağıtılmamış; kopyalanacak çizelge yok."));
          return;
        }
        // Written to the state before the message is built; the percentage and the open places
        // come from the worker's result and do not change through it.
        durum_.dagitimiUygula(ay, *sonuc);
        // The share of last month's duties that could be kept. Nothing to keep counts as 100,
        // which also avoids dividing by zero. 57 of 60 gives 95 and adds the remark about leave
        // and rules; 299 of 300 rounds to 100 and leaves the remark out.
        const int ayni =
            sonuc->tercihSayisi == 0
                ? 100
                : static_cast<int>(std::lround(sonuc->ayniKalan * 100.0 / sonuc->tercihSayisi));
        QString mesaj =
            q(ayGoster(ay)) + QStringLiteral(" geçen aya göre hazırlandı. Aynı kalan görev: %") +
            QString::number(ayni) +
            (ayni <= 99 ? QStringLiteral(" (kalanlar izin ve kurallar yüzünden değişti)")
                        : QString()) +
            QLatin1Char('.');
        if (sonuc->eksikSayisi() > 0) {
          mesaj += QLatin1Char(' ') + QString::number(sonuc->eksikSayisi()) +
                   QStringLiteral(" yer boş kaldı; kural paneline bakın.");
          panelTercihi_ = true;
        }
        mesgulAyarla(false);
        yenile();
        degisiklikBildir(this, durum_, mesaj);
      });
}

// ---------------------------------------------------------------------------------------------
// Fixing problems

void CizelgeSayfasi::sorunlariDuzelt() {
  if (mesgul_) return;
  const Tarih b = bugun();
  // No start day means this month has nothing the program may fix, and the action ends without a
  // question.
  const auto F = duzeltmeBasi(ay_, b);
  if (!F) return;
  if (!ekranHizmetleri().sorunlarDuzeltilsinMi(this, *F)) return;
  // Read before the action starts, because going busy may move the focus. Someone who was in the
  // search box is not pulled out of it again when the result arrives.
  const bool aramadaydi = window()->focusWidget() == aramaKutusu_;
  const std::string ay = ay_;
  // The fix and the count of what is left run on a worker with a copy of the business.
  isciCalistir<DuzeltmeSonucu>(
      QStringLiteral("Düzeltilemedi: "), [&] { return ayiDuzeltIsci(durum_.isletme(), ay, *F); },
      [this, ay, aramadaydi](DuzeltmeSonucu d) {
        mesgulAyarla(false);
        if (ay != ay_) return;
        // A fix that changes nothing leaves no undo step behind (degistir records none).
        if (d.cizelge)
          durum_.degistir([&](Isletme& is) {
            if (Cizelge* c = is.cizelgeler.bul(ay)) *c = std::move(*d.cizelge);
          });
        // The schedule may have been moved out of d by now; the counts in d.sonuc are a separate
        // member and remain readable.
        const UydurmaSonucu& r = d.sonuc;
        QStringList parcalar;
        if (r.kaldirilan > 0)
          parcalar << QString::number(r.kaldirilan) + QStringLiteral(" görev kaldırıldı.");
        // With 5 places filled, 2 of them by moving people's days, the message says 5 and adds the
        // 2 in brackets; without such moves the brackets are left out.
        if (r.eklenen > 0)
          parcalar << QString::number(r.eklenen) + QStringLiteral(" boş yer dolduruldu") +
                          (r.iyilestirme > 0
                               ? QStringLiteral(" (") + QString::number(r.iyilestirme) +
                                     QStringLiteral(" tanesi kişilerin günleri değiştirilerek).")
                               : QStringLiteral("."));
        if (r.kaldirilan == 0 && r.eklenen == 0)
          parcalar << QStringLiteral(
              "Programın düzeltebileceği bir şey bulunamadı; boş yerlere kurallara uygun kimse yok.");
        if (d.kalan > 0)
          parcalar
              << QString::number(d.kalan) +
                     QStringLiteral(
                         " sorun kaldı; kimse uygun değilse ya da elle düzeltilmesi gerekiyorsa panelde görünür.");
        if (!aramadaydi) odagiIzgarayaAl();
        // The change notice is used when something was really changed. Otherwise a plain message
        // says so, since there is no step to take back.
        if (r.kaldirilan > 0 || r.eklenen > 0)
          degisiklikBildir(this, durum_, parcalar.join(QLatin1Char(' ')));
        else
          bilgiVer(this, parcalar.join(QLatin1Char(' ')));
      });
}

// ---------------------------------------------------------------------------------------------
// The cell menu

HucreMenusu* CizelgeSayfasi::hucreMenusu(const std::string& kisiId, const std::string& gun,
                                         QPoint global) {
  // Builds the menu for one person on one day from the present state. The result is null while
  // busy, for an unknown person or for a date that cannot be read, so a caller has to expect that.
  // The entries write through hucreYaz, through durum_.degistir or through a further window.
  if (mesgul_) return nullptr;
  const Isletme& is = durum_.isletme();
  const Personel* P = is.kisi(kisiId);
  const auto t = tarihCoz(gun);
  if (!P || !t) return nullptr;
  const Renkler& r = palet();
  const bool noktali = is.noktalar.size() >= 2;
  const Cizelge* c = is.cizelgeler.bul(ay_);
  std::vector<Atama> gunun;
  if (c)
    for (const Atama* a : c->kisininGunu(kisiId, gun)) gunun.push_back(*a);
  const Atama* vardiyali = nullptr;
  bool bosGunIsareti = false, elle = false;
  for (const Atama& a : gunun) {
    if (a.bosGun()) bosGunIsareti = true;
    if (a.e) elle = true;
    // The first duty whose shift still exists stands for the cell; duties of a deleted shift are
    // passed over. The pointer leads into gunun, so nothing may be added to gunun after this loop.
    if (!vardiyali && !a.v.empty() && is.vardiya(a.v)) vardiyali = &a;
  }

  // An earlier menu is hidden at once but deleted by the event loop, as this call may come while
  // that menu is still handling an event.
  for (auto* eski :
       findChildren<HucreMenusu*>(QStringLiteral("hucre-menusu"), Qt::FindDirectChildrenOnly)) {
    eski->hide();
    eski->deleteLater();
  }
  auto* menu = new HucreMenusu(
      q(P->ad),
      gunVeAy(*t) + QLatin1Char(' ') + q(gunAdlari[static_cast<std::size_t>(t->haftaGunu())]),
      this);

  bool ciftVar = false;
  for (const Nokta& n : is.noktalar) {
    if (!n.acik(*t)) continue;
    for (const Vardiya& v : is.vardiyalar) {
      // A pair is listed if the post needs somebody in this shift on weekdays or at weekends. The
      // need on this very date is asked for separately below and may be 0; the pair then stays
      // selectable and is marked as not needed today.
      if (!(n.kisi(v.id) > 0 || n.haftaSonuKisi(v.id) > 0)) continue;
      ciftVar = true;
      const auto sorunlar = atamaSorunlari(is, gun, n.id, kisiId, v.id);
      const int gereken = n.gereken(v.id, *t);
      int digerleri = 0, kendisi = 0;
      // The person's own duty is counted apart, so that it does not make the place look taken.
      // With 3 needed and 1 other person there, the text says 2 are missing; with 3 others it says
      // full, 3/3.
      if (c)
        for (const Atama& a : c->atamalar)
          if (a.g == gun && a.n == n.id && a.v == v.id) (a.p == kisiId ? kendisi : digerleri)++;
      const QString ad = q(v.ad) + (noktali ? QStringLiteral(" · ") + q(n.ad) : QString());
      auto* d = new QHBoxLayout;
      d->setContentsMargins(14, 6, 14, 6);
      d->setSpacing(10);
      d->addWidget(vardiyaKutusu(v, 30));
      auto* m = new QVBoxLayout;
      m->setSpacing(1);
      m->addWidget(yaziEtiketi(ad, "yazi", 13.5, 700));
      auto* alt = new QHBoxLayout;
      alt->setSpacing(4);
      // Rule problems take the place of the occupancy text but do not disable the entry: the user
      // may write the duty all the same, and hucreYaz then repeats these problems in its message.
      if (!sorunlar.empty()) {
        QStringList s;
        for (const auto& x : sorunlar) s << q(x);
        alt->addWidget(yaziEtiketi(s.join(QStringLiteral(", ")), "hata", 12, 400, true), 1);
        alt->addWidget(simgeEtiketi(QStringLiteral("uyari"), &Renkler::hata, 14));
      } else {
        QString durum;
        const char* rol = "silik";
        bool simdiki = false;
        if (kendisi > 0) {
          durum = QStringLiteral("şu anki görevi");
          simdiki = true;
        } else if (gereken == 0) {
          durum = QStringLiteral("bu gün gerekmiyor");
        } else if (digerleri >= gereken) {
          durum = QStringLiteral("dolu (") + QString::number(digerleri) + QLatin1Char('/') +
                  QString::number(gereken) + QLatin1Char(')');
        } else {
          durum = QString::number(gereken - digerleri) + QStringLiteral(" kişi eksik");
          rol = "ana";
        }
        alt->addWidget(yaziEtiketi(q(v.saatYazisi()) + QStringLiteral(" · "), "silik", 12));
        alt->addWidget(yaziEtiketi(durum, rol, 12));
        if (simdiki) alt->addWidget(simgeEtiketi(QStringLiteral("onay"), &Renkler::ana, 14));
        alt->addStretch(1);
      }
      m->addLayout(alt);
      d->addLayout(m, 1);
      auto* eylem =
          menu->yerEkle(QStringLiteral("secenek-") + q(n.id) + QLatin1Char('-') + q(v.id), d,
                        q(v.ad) + QLatin1Char(' ') + q(v.kisa) + QLatin1Char(' ') + q(n.ad));
      // The ids are copied because n and v refer into the business, which may have changed by the
      // time the entry is chosen.
      const std::string nId = n.id, vId = v.id;
      connect(eylem, &QAction::triggered, this, [this, kisiId, gun, nId, vId, sorunlar] {
        hucreYaz(kisiId, gun, std::make_pair(nId, vId), false, sorunlar);
      });
    }
  }
  if (!ciftVar) menu->yerYokYazisi(QStringLiteral("Bu gün açık nokta yok."));
  if (vardiyali) {
    auto* gelmedi = menu->eylemEkle(QStringLiteral("gelmedi"),
                                    simge(QStringLiteral("kisiCizik"), renk(r.hata), 18),
                                    QStringLiteral("Gelmedi, yerine birini bul…"));
    // Copied for the handler, since vardiyali points into a local list that is gone when this
    // method returns.
    const Atama gorev = *vardiyali;
    connect(gelmedi, &QAction::triggered, this, [this, gorev] {
      // The window opens in a later event, after the menu has closed and finished with its click.
      // The leave entry below does the same.
      QTimer::singleShot(0, this, [this, gorev] { yerineKimPenceresi(this, durum_, gorev); });
    });
  }
  {
    auto* izin = menu->eylemEkle(QStringLiteral("izin-ekle"),
                                 simge(QStringLiteral("takvimCizik"), renk(r.yazi), 18),
                                 QStringLiteral("İzin ya da rapor ekle…"));
    connect(izin, &QAction::triggered, this, [this, kisiId, gun] {
      QTimer::singleShot(0, this, [this, kisiId, gun] {
        if (ekranHizmetleri().cizelgedenIzinEkle)
          ekranHizmetleri().cizelgedenIzinEkle(this, durum_, kisiId, gun);
      });
    });
  }
  {
    const qreal oran = devicePixelRatioF();
    QPixmap pm(QSize(26, 22) * oran);
    pm.setDevicePixelRatio(oran);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    kutuCiz(p, QRectF(0, 0, 26, 22), VardiyaTuru::izin, QString(), false, std::nullopt, false);
    // The painter has to let go of the pixmap before the pixmap is made into an icon.
    p.end();
    auto* bos = menu->eylemEkle(QStringLiteral("bos-birak"), QIcon(pm),
                                QStringLiteral("Boş bırak (tatil)"), true, bosGunIsareti);
    // Both this entry and "Elle değişikliği kaldır" pass no duty; the flag tells them apart. True
    // writes the day as deliberately empty, false takes the manual change away.
    connect(bos, &QAction::triggered, this,
            [this, kisiId, gun] { hucreYaz(kisiId, gun, std::nullopt, true, {}); });
  }
  if (elle) {
    auto* kaldir = menu->eylemEkle(QStringLiteral("elle-kaldir"),
                                   simge(QStringLiteral("geriAl"), renk(r.yazi), 18),
                                   QStringLiteral("Elle değişikliği kaldır"));
    connect(kaldir, &QAction::triggered, this,
            [this, kisiId, gun] { hucreYaz(kisiId, gun, std::nullopt, false, {}); });
  }
  // Staff requests of the day: a day off, or the shift (and post) the cell holds; or removing them.
  {
    // The ids of this person's requests for the day decide the entries: with none there are offers
    // to add one, otherwise a single entry that removes them. So the menu does not put a second
    // request beside an existing one.
    std::vector<std::string> istekIdleri;
    for (const Istek& i : is.istekler)
      if (i.personel == kisiId && i.tarih == gun) istekIdleri.push_back(i.id);
    const QIcon simgesi = simge(QStringLiteral("bilgi"), renk(r.ana), 18);
    // Captures the person and the day by value, because the entries' handlers hold copies of this
    // lambda long after hucreMenusu has returned.
    auto istekEkle = [this, kisiId, gun](IstekTuru tur, std::string vardiya, std::string nokta) {
      durum_.degistir([&](Isletme& x) {
        Istek i;
        i.id = kimlikUret();
        i.personel = kisiId;
        i.tarih = gun;
        i.tur = tur;
        i.vardiya = vardiya;
        i.nokta = nokta;
        x.istekler.push_back(std::move(i));
      });
    };
    if (istekIdleri.empty()) {
      auto* izinIstegi = menu->eylemEkle(QStringLiteral("istek-izin"), simgesi,
                                         QStringLiteral("İstek: bu gün izin istiyor"));
      connect(izinIstegi, &QAction::triggered, this,
              [istekEkle] { istekEkle(IstekTuru::izin, {}, {}); });
      if (vardiyali) {
        auto* vardiyaIstegi = menu->eylemEkle(QStringLiteral("istek-vardiya"), simgesi,
                                              QStringLiteral("İstek: bu vardiyayı istiyor"));
        const std::string v = vardiyali->v, n = vardiyali->n;
        connect(vardiyaIstegi, &QAction::triggered, this,
                [istekEkle, v, n] { istekEkle(IstekTuru::vardiya, v, n); });
      }
    } else {
      auto* kaldir =
          menu->eylemEkle(QStringLiteral("istek-kaldir"), simgesi, QStringLiteral("İsteği kaldır"));
      connect(kaldir, &QAction::triggered, this, [this, istekIdleri] {
        durum_.degistir([&](Isletme& x) {
          // Requests are matched by id in the list as it is at the click, so positions that have
          // shifted since the menu was built do no harm.
          std::erase_if(x.istekler, [&](const Istek& i) {
            return std::find(istekIdleri.begin(), istekIdleri.end(), i.id) != istekIdleri.end();
          });
        });
      });
    }
  }
  menu->ac(global);
  return menu;
}

// Tells whether a cell is marked as a breach, for the wording of messages after a write; it
// therefore has to be called after the change. An unknown person, a day outside the month or an
// index beyond the list counts as not marked.
bool CizelgeSayfasi::kutuKirmizi(const std::string& kisiId, const std::string& gun) {
  // The page follows every change as it happens; should it not have yet, it does now, so that the
  // answer is about the grid the user is about to see.
  if (!hesap_ || hesap_->degisiklikNo != durum_.degisiklikNo() || hesap_->ay != ay_) yenile();
  if (!hesap_) return false;
  auto it = hesap_->kisiSirasi.find(kisiId);
  const int g = hesap_->gunSirasi(gun);
  if (it == hesap_->kisiSirasi.end() || g < 0) return false;
  // The marks lie in one list, person after person: in a month of 30 days, row 2 and day index 4
  // give 2 * 30 + 4 = 64.
  const std::size_t i = static_cast<std::size_t>(it->second * hesap_->gunSayisi() + g);
  return i < hesap_->ihlaller.size() && hesap_->ihlaller[i];
}

// Writes one cell and reports it. nv holds the post id first and the shift id second. With nv the
// duty is written; without it bosBirak decides between an empty day and removing the manual
// change. sorunlar is used for the message alone and does not stop the write. An unknown person or
// an unreadable date ends the call with nothing written.
void CizelgeSayfasi::hucreYaz(const std::string& kisiId, const std::string& gun,
                              const std::optional<std::pair<std::string, std::string>>& nv,
                              bool bosBirak, const std::vector<std::string>& sorunlar) {
  const Isletme& is = durum_.isletme();
  const Personel* P = is.kisi(kisiId);
  const auto t = tarihCoz(gun);
  if (!P || !t) return;
  // The name is copied before the write, after which P may no longer be valid. For the same reason
  // the shift and the post are looked up anew in the state as it is afterwards.
  const QString ad = q(P->ad);
  durum_.gunuYaz(kisiId, gun, nv, bosBirak);
  QString mesaj = ad + QStringLiteral(" · ") + gunVeAy(*t) + QStringLiteral(": ");
  const Isletme& sonra = durum_.isletme();
  if (nv) {
    const Vardiya* v = sonra.vardiya(nv->second);
    const Nokta* n = sonra.nokta(nv->first);
    mesaj += (v ? q(v->ad) : QString()) +
             (sonra.noktalar.size() >= 2 && n ? QStringLiteral(" · ") + q(n->ad) : QString()) +
             QStringLiteral(" yazıldı");
  } else if (bosBirak) {
    mesaj += QStringLiteral("boş bırakıldı (tatil)");
  } else {
    mesaj += QStringLiteral("elle değişiklik kaldırıldı");
  }
  mesaj += QLatin1Char('.');
  if (nv && !sorunlar.empty()) {
    QStringList s;
    for (const auto& x : sorunlar) s << q(x);
    // Only a breach gets the red border; a caution shows in the warnings alone.
    mesaj += QStringLiteral(" Dikkat: ") + s.join(QStringLiteral(", ")) +
             (kutuKirmizi(kisiId, gun) ? QStringLiteral("; kutu kırmızıyla işaretlendi.")
                                       : QStringLiteral("; uyarılar arasında görünür."));
  }
  degisiklikBildir(this, durum_, mesaj);
}

// ---------------------------------------------------------------------------------------------
// Drag and drop

void CizelgeSayfasi::takasUygula(const TakasHucresi& kaynak, const TakasHucresi& hedef,
                                 const TakasSorunlari& sorunlar) {
  // Dropping a cell on itself is not a change and must leave no undo step or notice. Problems do
  // not prevent the swap; the grid has found them already, and here they go into the message.
  if (mesgul_ || kaynak == hedef) return;
  const std::string ay = ay_;
  const Isletme& is = durum_.isletme();
  auto adi = [&](const std::string& id) {
    const Personel* p = is.kisi(id);
    return p ? q(p->ad) : QString();
  };
  // Read before the swap, for the sentence that describes it.
  const QString kaynakAdi = adi(kaynak.kisi), hedefAdi = adi(hedef.kisi);
  durum_.degistir([&](Isletme& i) {
    // The index operator creates the month's schedule if there is none yet, and a new one does not
    // know its month; hence ay is set each time. All of this happens inside one degistir call, so
    // the swap is a single change.
    Cizelge& c = i.cizelgeler[ay];
    c.ay = ay;
    c.atamalar = takasla(c.atamalar, kaynak, hedef);
  });
  const Tarih kt = tarihOku(kaynak.gun), ht = tarihOku(hedef.gun);
  QString mesaj;
  // Three wordings: one person's two days, two people on the same day, or different people on
  // different days. The first gives just the day number for the source and the month once, with
  // the target date.
  if (kaynak.kisi == hedef.kisi) {
    mesaj = kaynakAdi + QStringLiteral(": ") + QString::number(kt.gun) + QStringLiteral(" ve ") +
            gunVeAy(ht) + QStringLiteral(" yer değiştirdi");
  } else if (kaynak.gun == hedef.gun) {
    mesaj = kaynakAdi + QStringLiteral(" ile ") + hedefAdi + QStringLiteral(", ") + gunVeAy(kt) +
            QStringLiteral(" görevlerini değiştirdi");
  } else {
    mesaj = kaynakAdi + QStringLiteral(" (") + gunVeAy(kt) + QStringLiteral(") ile ") + hedefAdi +
            QStringLiteral(" (") + gunVeAy(ht) + QStringLiteral(") yer değiştirdi");
  }
  if (!sorunlar.empty()) {
    QStringList parcalar;
    for (const auto& [hucre, s] : sorunlar) {
      QStringList x;
      for (const auto& y : s) x << q(y);
      parcalar << adi(hucre.kisi) + QStringLiteral(": ") + x.join(QStringLiteral(", "));
    }
    // One marked cell of the two is enough for the red-border sentence. Both are looked up after
    // the swap, so the answer is about the new grid.
    const bool kirmizi = kutuKirmizi(kaynak.kisi, kaynak.gun) || kutuKirmizi(hedef.kisi, hedef.gun);
    mesaj += QStringLiteral(". Dikkat: ") + parcalar.join(QStringLiteral("; ")) +
             (kirmizi ? QStringLiteral(". Kutu kırmızıyla işaretlendi.")
                      : QStringLiteral(". Uyarılar arasında görünür."));
  } else {
    mesaj += QLatin1Char('.');
  }
  degisiklikBildir(this, durum_, mesaj);
}

}  // namespace pilta
