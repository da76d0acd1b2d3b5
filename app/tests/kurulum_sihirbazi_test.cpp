// The setup wizard through its four steps, its forward and leaving rules, the edits of shifts
// and posts, and the sample picker.
#include "ekranlar/kurulum/kurulum_sihirbazi.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <set>

#include "bilesenler/bilesen_hizmetleri.h"
#include "bilesenler/duzenleyiciler.h"
#include "bilesenler/pencere.h"
#include "duzenler.h"
#include "ekran_destek.h"
#include "ekranlar/ekran_hizmetleri.h"
#include "ekranlar/isletme/vardiyalar_sayfasi.h"
#include "kancalar.h"
#include "tema.h"
#include "veri/ayarlar.h"
#include "veri/depo.h"
#include "veri/durum.h"
#include "veri/ornek.h"

using namespace pilta;
using test::goruntuAl;
using test::gorunur;

namespace {

// Searches all descendants and logs the name when nothing is found, so a failed null check in the
// caller can be traced to a control.
QWidget* bul(QWidget* kok, const QString& ad) {
  auto* w = kok->findChild<QWidget*>(ad);
  if (!w) qWarning() << "yok:" << ad;
  return w;
}

// A failed check leaves only this helper: the test is marked as failed but its next line still
// runs. The visibility check keeps a test from pressing a control that a user could not reach. The
// click may rebuild the step, so the widget is not touched after it.
void tikla(QWidget* kok, const QString& ad) {
  QWidget* w = bul(kok, ad);
  QVERIFY(w);
  QVERIFY(w->isVisible());
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Looked up again for each use instead of being kept. On the last step the button has another text
// but the same object name. Callers use the result without a null check.
QPushButton* ileriDugmesi(KurulumSihirbazi& s) {
  return s.findChild<QPushButton*>(QStringLiteral("kurulumIleri"));
}

// A wizard shown and filled through step 0 with the given kind.
void ilkAdim(KurulumSihirbazi& s, const QString& tur = QStringLiteral("tur-guvenlik")) {
  // Typed keys must be Latin-1 for QTest.
  QTest::keyClicks(s.adAlani(), QStringLiteral("Yildiz Guvenlik"));
  tikla(&s, tur);
  QVERIFY(ileriDugmesi(s)->isEnabled());
  tikla(&s, QStringLiteral("kurulumIleri"));
  QCOMPARE(s.adim(), 1);
}

}  // namespace

class KurulumSihirbaziTesti : public QObject {
  Q_OBJECT

  int sorulan_ = 0;
  // What the leaving question answers; false keeps the wizard open. The handler reads it at the
  // moment it is asked, so a test can change it between two attempts.
  bool cevap_ = false;

 private:
  // Every service a test replaces goes back after it, even when the test fails half-way.
  std::optional<pilta::test::KancaYedegi> kancalar_;

 private slots:
  // QtTest also calls this after a failed test. Destroying the copy is what puts the services
  // back.
  void cleanup() { kancalar_.reset(); }
  void initTestCase() {
    temayiKur(*qApp);
    // Installed once, before the first init(), so the copy made for each test already holds this
    // handler and putting the services back keeps it. It captures the test object, which is how it
    // reaches the counter and the answer.
    bilesenHizmetleri().onayIste = [this](QWidget*, const QString& baslik, const QString& dugmesi,
                                          const QString& mesaj) {
      ++sorulan_;
      // The comparison macros leave by a plain return, which a function with a bool result cannot
      // contain, so they sit in a void lambda called at once. After a mismatch the answer is still
      // returned.
      [&] {
        QCOMPARE(baslik, QStringLiteral("Kurulumdan çıkılsın mı?"));
        QCOMPARE(dugmesi, QStringLiteral("Çık"));
        QCOMPARE(mesaj, QStringLiteral("Girdiğiniz bilgiler kaydedilmeyecek."));
      }();
      return cevap_;
    };
  }
  void init() {
    // The copy must be made before the test body replaces a service, or the replacement itself
    // would be kept as the state to go back to.
    kancalar_.emplace();
    sorulan_ = 0;
    cevap_ = false;
  }

  // "Kurulumdan çıkılsın mı?" covers the wizard's content exactly: placed from where the window
  // manager put the wizard's frame (scripts/screenshots runs this under openbox; the whole screen
  // is saved).
  void cikisSorusuSihirbazinUstunde() {
    KurulumSihirbazi s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QRect soru;
    // The question below blocks in its own event loop until it is closed. This timer is queued
    // beforehand and fires inside that loop, where it measures the dialog and then closes it with
    // Escape.
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (w && w != &s) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        soru = w->geometry();
        pilta::test::ekranGoruntusuAl(QStringLiteral("kurulumdan-cikis-sorusu"));
        QTest::keyClick(w, Qt::Key_Escape);
      }
    });
    // Calls the default question directly, past the handler installed for the other tests. Escape
    // counts as a refusal, hence the negation.
    QVERIFY(!varsayilanOnayIste(&s, QStringLiteral("Kurulumdan çıkılsın mı?"),
                                QStringLiteral("Çık"),
                                QStringLiteral("Girdiğiniz bilgiler kaydedilmeyecek.")));
    // For a top-level window geometry() leaves out the frame, so this compares content with
    // content. If the timer found no dialog, the rectangle is still null and differs.
    QCOMPARE(soru, s.geometry());
  }

  void klavyeyleSecinceOdakSecilenKarttaKalir() {
    // The step is rebuilt on a choice; Space on a card must leave the focus on the chosen card.
    KurulumSihirbazi s;
    s.show();
    s.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    // Finds the card by name at each call, because a choice replaces the card objects and a kept
    // pointer would refer to the old one.
    auto kart = [&](const char* ad) { return s.findChild<QWidget*>(QLatin1String(ad)); };
    kart("tur-uretim")->setFocus();
    QTest::keyClick(kart("tur-uretim"), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), kart("tur-uretim"));
    // Tab starts from the rebuilt card, so this also shows that the new card has its place in the
    // tab order. Which card comes next is left open: it just has to be a different kind card that
    // keeps the focus after being chosen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(QApplication::focusWidget() != nullptr);
    QVERIFY(QApplication::focusWidget()->objectName().startsWith(QStringLiteral("tur-")));
    QVERIFY(QApplication::focusWidget() != kart("tur-uretim"));
  }

  void ileriKurali() {
    KurulumSihirbazi s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QCOMPARE(s.adim(), 0);
    QVERIFY(s.adAlani()->hasFocus());
    QVERIFY(!ileriDugmesi(s)->isEnabled());
    QVERIFY(!gorunur(&s, QStringLiteral("kurulumGeri")));
    QCOMPARE(s.findChild<QLabel*>(QStringLiteral("kurulumSayaci"))->text(),
             QStringLiteral("1 / 4"));
    // The name is typed before the kind is chosen, so once the kind is set the blank name is the
    // one thing that can hold the button back. The kind survives clearing the field: after a real
    // name the button is enabled without a second choice.
    QTest::keyClicks(s.adAlani(), QStringLiteral("   "));
    tikla(&s, QStringLiteral("tur-uretim"));
    QVERIFY(!ileriDugmesi(s)->isEnabled());  // blanks are no name
    s.adAlani()->clear();
    QTest::keyClicks(s.adAlani(), QStringLiteral("Ege Tekstil"));
    QVERIFY(ileriDugmesi(s)->isEnabled());
    // Enter in the name field moves on like the forward button.
    QTest::keyClick(s.adAlani(), Qt::Key_Return);
    QCOMPARE(s.adim(), 1);
    QVERIFY(gorunur(&s, QStringLiteral("kurulumGeri")));
    // Going back loses nothing: the name and the kind are both still there.
    tikla(&s, QStringLiteral("kurulumGeri"));
    QCOMPARE(s.adim(), 0);
    QCOMPARE(s.adAlani()->text(), QStringLiteral("Ege Tekstil"));
    QCOMPARE(s.tur(), IsletmeTuru::uretim);
  }

  void turuSecmedenIlerlenmez() {
    KurulumSihirbazi s;
    s.show();
    QTest::keyClicks(s.adAlani(), QStringLiteral("Ada"));
    QVERIFY(!ileriDugmesi(s)->isEnabled());
    // Enter obeys the same rule as the button: with a name but no kind, it must not slip past the
    // disabled button.
    QTest::keyClick(s.adAlani(), Qt::Key_Return);
    QCOMPARE(s.adim(), 0);
  }

  void cikis() {
    {
      // Nothing entered: closes without a question.
      KurulumSihirbazi s;
      s.show();
      tikla(&s, QStringLiteral("kurulumKapat"));
      QCOMPARE(sorulan_, 0);
      QVERIFY(!s.isVisible());
      QCOMPARE(s.result(), int(QDialog::Rejected));
      QVERIFY(!s.sonuc());
    }
    {
      KurulumSihirbazi s;
      s.show();
      // A single letter already counts as something entered. The answer is still false from
      // init(), so the first attempt to close is refused.
      QTest::keyClicks(s.adAlani(), QStringLiteral("Y"));
      tikla(&s, QStringLiteral("kurulumKapat"));
      QCOMPARE(sorulan_, 1);
      QVERIFY(s.isVisible());  // "Vazgeç" keeps the wizard
      cevap_ = true;
      // Escape takes the same path as the close button and asks again, which brings the count to
      // 2. This time the answer lets the wizard close, without a result.
      QTest::keyClick(&s, Qt::Key_Escape);
      QCOMPARE(sorulan_, 2);
      QVERIFY(!s.isVisible());
      QVERIFY(!s.sonuc());
    }
  }

  void duzenSecimiNoktalariUyarlar() {
    KurulumSihirbazi s;
    s.show();
    ilkAdim(s, QStringLiteral("tur-uretim"));
    // Nothing was picked on this step: the production kind alone leads to this pattern with its
    // three shifts.
    QCOMPARE(s.duzen().id, std::string("3x8"));
    QCOMPARE(s.vardiyalar().size(), std::size_t(3));
    // The 3x8 card is marked; a warning of the chosen pattern would show as a box.
    tikla(&s, QStringLiteral("kurulumIleri"));
    QCOMPARE(s.adim(), 2);
    // Reaching this step for the first time creates one post, so the user never starts from an
    // empty list.
    QCOMPARE(s.noktalar().size(), std::size_t(1));
    QCOMPARE(s.noktalar()[0].ad, std::string("Genel"));
    tikla(&s, QStringLiteral("noktaEkle"));
    QCOMPARE(s.noktalar().size(), std::size_t(2));
    // A copy of the id, not a reference, because the name field's object name is built from it and
    // the list goes on changing below.
    const std::string depoId = s.noktalar()[1].id;
    QCOMPARE(s.noktalar()[1].ad, std::string("Nokta 2"));
    auto* adAlani =
        s.findChild<QLineEdit*>(QStringLiteral("noktaAdi-") + QString::fromStdString(depoId));
    QVERIFY(adAlani);
    adAlani->selectAll();
    QTest::keyClicks(adAlani, QStringLiteral("Depo"));
    QCOMPARE(s.noktalar()[1].ad, std::string("Depo"));

    tikla(&s, QStringLiteral("kurulumGeri"));
    // Choosing another pattern replaces the shifts, so the needs of existing posts would refer to
    // shifts that are gone. The posts therefore stay with their names, while their days and needs
    // are filled in afresh, one person for each new shift.
    tikla(&s, QStringLiteral("duzen-2x12"));
    const HazirDuzen& d = hazirDuzen("2x12");
    QCOMPARE(s.duzen().id, d.id);
    QCOMPARE(s.vardiyalar(), d.vardiyalar);
    QCOMPARE(s.noktalar().size(), std::size_t(2));
    const Nokta& depo = s.noktalar()[1];
    QCOMPARE(depo.ad, std::string("Depo"));
    QCOMPARE(depo.gunler, d.gunler);
    QCOMPARE(depo.ihtiyac.size(), d.vardiyalar.size());
    for (const Vardiya& v : d.vardiyalar) QCOMPARE(depo.kisi(v.id), 1);
    // For a production business the 12-hour pattern warns.
    QVERIFY(d.uyari.has_value());
    QVERIFY(gorunur(&s, QStringLiteral("duzenUyarisi")));
  }

  void saglikTuruUyariyiKaldirir() {
    KurulumSihirbazi s;
    s.show();
    QTest::keyClicks(s.adAlani(), QStringLiteral("Sifa"));
    tikla(&s, QStringLiteral("tur-saglik"));
    QVERIFY(gorunur(&s, QStringLiteral("turBilgisi")));
    tikla(&s, QStringLiteral("tur-magaza"));
    QVERIFY(!gorunur(&s, QStringLiteral("turBilgisi")));
    tikla(&s, QStringLiteral("tur-saglik"));
    tikla(&s, QStringLiteral("kurulumIleri"));
    // This is the pattern that shows a warning for a production business. The kind chosen on the
    // first step takes the warning away.
    tikla(&s, QStringLiteral("duzen-2x12"));
    QVERIFY(!gorunur(&s, QStringLiteral("duzenUyarisi")));
  }

  void vardiyaEkleDuzenleSil() {
    KurulumSihirbazi s;
    s.show();
    ilkAdim(s);
    std::optional<Vardiya> cevap;
    std::vector<Vardiya> verilenDigerleri;
    // The dialog is replaced by an answer the test controls: an empty one means cancelled. The
    // lambda refers to local variables, so it must not stay installed after this test.
    ekranHizmetleri().vardiyaPenceresi = [&](QWidget*, const std::vector<Vardiya>& digerleri,
                                             IsletmeTuru tur, const std::optional<Vardiya>&) {
      verilenDigerleri = digerleri;
      [&] { QCOMPARE(tur, IsletmeTuru::guvenlik); }();
      return cevap;
    };
    // Cancelled: nothing changes.
    tikla(&s, QStringLiteral("vardiyaEkle"));
    QCOMPARE(s.vardiyalar().size(), std::size_t(3));

    Vardiya ara;
    ara.id = "ara";
    ara.ad = "Ara";
    ara.kisa = "R";
    ara.baslangic = 12 * 60;
    ara.sure = 360;
    cevap = ara;
    tikla(&s, QStringLiteral("vardiyaEkle"));
    QCOMPARE(s.vardiyalar().size(), std::size_t(4));
    QCOMPARE(s.vardiyalar().back(), ara);

    // Editing keeps the id and the place; the dialog gets the other shifts only.
    Vardiya yeni = ara;
    // The answer carries another id on purpose. Needs of posts are keyed by shift id, so taking
    // over the new one would cut the shift off from the posts that use it.
    yeni.id = "baska";
    yeni.ad = "Öğle";
    cevap = yeni;
    tikla(&s, QStringLiteral("vardiyaDuzenle-ara"));
    // Four shifts less the one being edited.
    QCOMPARE(verilenDigerleri.size(), std::size_t(3));
    QCOMPARE(s.vardiyalar()[3].id, std::string("ara"));
    QCOMPARE(s.vardiyalar()[3].ad, std::string("Öğle"));

    // The post made at step 2 needs one of each; removing a shift removes its need.
    tikla(&s, QStringLiteral("kurulumIleri"));
    QCOMPARE(s.noktalar()[0].ihtiyac.size(), std::size_t(4));
    tikla(&s, QStringLiteral("kurulumGeri"));
    tikla(&s, QStringLiteral("vardiyaSil-ara"));
    QCOMPARE(s.vardiyalar().size(), std::size_t(3));
    QVERIFY(!s.noktalar()[0].vardiyaVar("ara"));
    QVERIFY(!s.noktalar()[0].ihtiyac.contains("ara"));
    const std::string ilk = s.vardiyalar()[0].id;
    // Removes from the end, index 2 and then index 1, so the first shift stays in its place. Each
    // id is read from the list just before its click.
    tikla(&s, QStringLiteral("vardiyaSil-") + QString::fromStdString(s.vardiyalar()[2].id));
    tikla(&s, QStringLiteral("vardiyaSil-") + QString::fromStdString(s.vardiyalar()[1].id));
    QCOMPARE(s.vardiyalar().size(), std::size_t(1));
    // The last shift offers no remove button, so this step cannot be emptied and the forward
    // button stays enabled.
    QVERIFY(!s.findChild<QWidget*>(QStringLiteral("vardiyaSil-") + QString::fromStdString(ilk)));
    QVERIFY(ileriDugmesi(s)->isEnabled());
    // Put back here while the captured variables still exist. If a check above fails, cleanup()
    // does it.
    ekranHizmetleri().vardiyaPenceresi = varsayilanVardiyaPenceresi;
  }

  void noktaKurallari() {
    KurulumSihirbazi s;
    s.show();
    ilkAdim(s);
    tikla(&s, QStringLiteral("kurulumIleri"));
    const QString ilk = QString::fromStdString(s.noktalar()[0].id);
    // A single post cannot be removed. Its button appears once a second post exists.
    QVERIFY(!s.findChild<QWidget*>(QStringLiteral("noktaSil-") + ilk));
    // Keyboard focus is reported only for an active window, and the checks below depend on it.
    s.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    tikla(&s, QStringLiteral("noktaEkle"));
    QVERIFY(gorunur(&s, QStringLiteral("noktaSil-") + ilk));
    // The new post is named next: its name field has the keys, with the name selected.
    const QString yeni = QStringLiteral("noktaAdi-") + QString::fromStdString(s.noktalar()[1].id);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), yeni);
    QCOMPARE(static_cast<QLineEdit*>(QApplication::focusWidget())->selectedText(),
             QStringLiteral("Nokta 2"));

    // A post whose name is cleared blocks the forward button.
    auto* alan = s.findChild<QLineEdit*>(QStringLiteral("noktaAdi-") + ilk);
    alan->selectAll();
    QTest::keyClick(alan, Qt::Key_Delete);
    QVERIFY(!ileriDugmesi(s)->isEnabled());
    QTest::keyClicks(alan, QStringLiteral("Ana kapi"));
    QVERIFY(ileriDugmesi(s)->isEnabled());

    // Needs and days go to the post.
    const std::string vid = s.vardiyalar()[0].id;
    // The counter's name joins the post id and the shift id, since the same shift appears under
    // each post.
    auto* ayar = s.findChild<SayiAyari*>(QStringLiteral("noktaKisi-") + ilk + QLatin1Char('-') +
                                         QString::fromStdString(vid));
    QVERIFY(ayar);
    QTest::mouseClick(ayar->artir(), Qt::LeftButton);
    QCOMPARE(s.noktalar()[0].kisi(vid), 2);
    // The need started at 1 and one click made it 2, so two clicks bring it to 0. At that point
    // the entry is erased instead of being stored as zero, so a lookup by key tells whether the
    // shift is needed.
    QTest::mouseClick(ayar->azalt(), Qt::LeftButton);
    QTest::mouseClick(ayar->azalt(), Qt::LeftButton);
    QVERIFY(!s.noktalar()[0].ihtiyac.contains(vid));  // 0 is no need at all
    auto* gunler = s.findChild<GunSecici*>(QStringLiteral("noktaGunleri-") + ilk);
    QTest::mouseClick(gunler->gunDugmesi(6), Qt::LeftButton);
    QVERIFY(!s.noktalar()[0].gunler.contains(6));

    tikla(&s, QStringLiteral("noktaSil-") + ilk);
    QCOMPARE(s.noktalar().size(), std::size_t(1));
    QCOMPARE(s.noktalar()[0].ad, std::string("Nokta 2"));
  }

  void tamKurulumYapistirilanListeyle() {
    QTemporaryDir veri;
    // Uses the file store on a temporary folder, so the end of the test can look for a real file.
    // The folder is declared first and is removed after the state is destroyed.
    UygulamaDurumu durum(std::make_shared<DosyaDeposu>(veri.path().toStdString()),
                         std::make_shared<BellekAyarlari>());
    durum.yukle();
    QVERIFY(durum.isletmeler().empty());

    KurulumSihirbazi s;
    s.show();
    // Set directly rather than typed, as the dotless i is outside Latin-1.
    s.adAlani()->setText(QStringLiteral("Yıldız Güvenlik"));
    tikla(&s, QStringLiteral("tur-guvenlik"));
    goruntuAl(&s, QStringLiteral("kurulum-0"));
    tikla(&s, QStringLiteral("kurulumIleri"));
    goruntuAl(&s, QStringLiteral("kurulum-1"));
    tikla(&s, QStringLiteral("kurulumIleri"));
    goruntuAl(&s, QStringLiteral("kurulum-2"));
    tikla(&s, QStringLiteral("kurulumIleri"));
    QCOMPARE(s.adim(), 3);
    QCOMPARE(ileriDugmesi(s)->text(), QStringLiteral("Kurulumu bitir"));
    QCOMPARE(s.findChild<QLabel*>(QStringLiteral("kurulumSayaci"))->text(),
             QStringLiteral("4 / 4"));
    // The preview and the estimate follow the text.
    QVERIFY(gorunur(&s, QStringLiteral("listeOnizlemesi")));
    QVERIFY(gorunur(&s, QStringLiteral("kisi-tahmini")));
    // Three lines give two people: the first is recognised as a header. The separate first name
    // and surname columns are joined with a space, and the number column ends up in sicil.
    s.personelAlani()->setPlainText(
        QStringLiteral("Sicil\tAdı\tSoyadı\n101\tAhmet\tYılmaz\n102\tElif\tKaya\n"));
    goruntuAl(&s, QStringLiteral("kurulum-3"));
    tikla(&s, QStringLiteral("kurulumIleri"));
    QVERIFY(!s.isVisible());
    QCOMPARE(s.result(), int(QDialog::Accepted));
    QVERIFY(s.sonuc());
    const Isletme is = *s.sonuc();
    QCOMPARE(is.ad, std::string("Yıldız Güvenlik"));
    QCOMPARE(is.tur, IsletmeTuru::guvenlik);
    QCOMPARE(is.duzen, std::string("3x8"));
    QCOMPARE(is.vardiyalar.size(), std::size_t(3));
    QCOMPARE(is.noktalar.size(), std::size_t(1));
    QCOMPARE(is.personel.size(), std::size_t(2));
    QCOMPARE(is.personel[0].ad, std::string("Ahmet Yılmaz"));
    QCOMPARE(is.personel[0].sicil, std::string("101"));
    QCOMPARE(is.personel[1].sicil, std::string("102"));
    // Finishing closes the wizard too, but must not bring up the question about leaving.
    QCOMPARE(sorulan_, 0);

    // The main screen stores and opens what the wizard answers.
    durum.ekle(is);
    QVERIFY(durum.acik());
    QCOMPARE(durum.acik()->isletme().id, is.id);
    QVERIFY(std::filesystem::exists(durum.depo().isletmeYolu(is.id)));
  }

  void yapistirilanTelefonVeNoktalarKaydedilir() {
    // A list copied from a spreadsheet: header, number, phone and post columns; the posts are the
    // ones made two steps back, written in another case.
    KurulumSihirbazi s;
    s.show();
    ilkAdim(s);
    tikla(&s, QStringLiteral("kurulumIleri"));
    tikla(&s, QStringLiteral("noktaEkle"));
    QCOMPARE(s.noktalar().size(), std::size_t(2));
    auto* alan = s.findChild<QLineEdit*>(QStringLiteral("noktaAdi-") +
                                         QString::fromStdString(s.noktalar()[1].id));
    QVERIFY(alan);
    alan->selectAll();
    QTest::keyClicks(alan, QStringLiteral("Depo"));
    // Copies of the ids: the staff list refers to posts by name, but the result has to hold their
    // ids.
    const std::string genel = s.noktalar()[0].id, depo = s.noktalar()[1].id;
    QCOMPARE(s.noktalar()[1].ad, std::string("Depo"));
    tikla(&s, QStringLiteral("kurulumIleri"));
    QCOMPARE(s.adim(), 3);
    s.personelAlani()->setPlainText(
        QStringLiteral("Sıra\tAdı Soyadı\tTelefon\tBölüm\n"
                       "1\tAhmet Yılmaz\t0532 111 22 33\tGenel\n"
                       "2\tElif Kaya\t0533 444 55 66\tDEPO\n"
                       "3\tMehmet Demir\t0534 777 88 99\tdepo\n"));
    // The preview waits for a pause in typing, then tells what will be saved.
    QVERIFY(s.onizlemeBekliyor());
    QTRY_VERIFY(!s.onizlemeBekliyor());
    // The notes are joined into one text so the checks do not depend on which label holds which
    // note. The last check rules out the note about unknown posts: "DEPO" and "depo" both have to
    // match the post "Depo".
    QStringList notlar;
    for (auto* l :
         s.findChild<QWidget*>(QStringLiteral("listeOnizlemesi"))->findChildren<QLabel*>())
      notlar << l->text();
    const QString hepsi = notlar.join(QLatin1Char('\n'));
    QVERIFY2(hepsi.contains(QStringLiteral("3 kişi eklenecek")), qPrintable(hepsi));
    QVERIFY2(hepsi.contains(QStringLiteral("Telefon numaraları alındı.")), qPrintable(hepsi));
    QVERIFY2(hepsi.contains(QStringLiteral("Nokta sütunu alındı: her kişi")), qPrintable(hepsi));
    QVERIFY2(!hepsi.contains(QStringLiteral("nokta olarak yok")), qPrintable(hepsi));

    tikla(&s, QStringLiteral("kurulumIleri"));
    QVERIFY(s.sonuc());
    const Isletme& is = *s.sonuc();
    struct Beklenen {
      const char* ad;
      const char* telefon;
      std::string nokta;
    };
    const Beklenen beklenen[] = {{"Ahmet Yılmaz", "0532 111 22 33", genel},
                                 {"Elif Kaya", "0533 444 55 66", depo},
                                 {"Mehmet Demir", "0534 777 88 99", depo}};
    // Compared before the loop, which indexes the staff list by the expected rows.
    QCOMPARE(is.personel.size(), std::size(beklenen));
    for (std::size_t i = 0; i < std::size(beklenen); ++i) {
      QCOMPARE(is.personel[i].ad, std::string(beklenen[i].ad));
      QCOMPARE(is.personel[i].telefon, std::string(beklenen[i].telefon));
      // Compares the whole list, so a person tied to a second post would fail as well.
      QCOMPARE(is.personel[i].noktalar, std::vector<std::string>{beklenen[i].nokta});
    }
    // A set drops duplicates, so equal sizes mean that each person got an id of their own.
    std::set<std::string> kimlikler;
    for (const Personel& p : is.personel) kimlikler.insert(p.id);
    QCOMPARE(kimlikler.size(), is.personel.size());
  }

  // The three clicks lead from step 1 to 2, to 3 and then finish. The staff list may stay empty:
  // the result exists and has no people.
  void bosPersonelleBiter() {
    KurulumSihirbazi s;
    s.show();
    ilkAdim(s);
    tikla(&s, QStringLiteral("kurulumIleri"));
    tikla(&s, QStringLiteral("kurulumIleri"));
    tikla(&s, QStringLiteral("kurulumIleri"));
    QVERIFY(s.sonuc());
    QVERIFY(s.sonuc()->personel.empty());
  }

  void ornekSecimi() {
    QTemporaryDir veri;
    UygulamaDurumu durum(std::make_shared<DosyaDeposu>(veri.path().toStdString()),
                         std::make_shared<BellekAyarlari>());
    durum.yukle();
    {
      OrnekSecimi p(nullptr);
      p.show();
      tikla(&p, QStringLiteral("vazgec"));
      QVERIFY(!p.secim());
    }
    OrnekSecimi p(nullptr);
    p.show();
    QVERIFY(p.findChild<QWidget*>(QStringLiteral("ornek-2")));
    // Each row's staff count is the number of people working in the sample that opens.
    for (std::size_t i = 0; i < ornekSecenekleri().size(); ++i) {
      // The day is read once, so the sample is built for the same day its staff is counted on.
      const Tarih gun = bugun();
      const std::size_t n =
          ornekSecenekleri()[i].olustur(gun).calisanPersonel(tarihYaz(gun)).size();
      auto* satir = p.findChild<QWidget*>(QStringLiteral("ornek-%1").arg(i));
      const QString metin = satir->findChild<QLabel*>(QStringLiteral("ornekAciklamasi"))->text();
      // The space before the number matters: without it an expected 5 would also accept a text
      // ending in 15.
      QVERIFY2(metin.endsWith(QStringLiteral(" %1 kişi").arg(n)), qPrintable(metin));
    }
    goruntuAl(&p, QStringLiteral("ornek-secimi"));
    // A screen reader sees each sample as a button and presses it as a click would.
    {
      // Pressing a sample closes the picker, so this uses one of its own and leaves the outer
      // picker open for the click below.
      OrnekSecimi s(nullptr);
      s.show();
      QAccessibleInterface* a =
          QAccessible::queryAccessibleInterface(s.findChild<QWidget*>(QStringLiteral("ornek-1")));
      QVERIFY(a && a->actionInterface());
      QCOMPARE(a->role(), QAccessible::Button);
      QVERIFY(
          a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
      a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      QCOMPARE(s.result(), int(QDialog::Accepted));
      QVERIFY(s.secim());
    }
    tikla(&p, QStringLiteral("ornek-0"));
    QCOMPARE(p.result(), int(QDialog::Accepted));
    QVERIFY(p.secim());
    // The choice is a function, not a finished business: calling it builds the sample.
    Isletme ornek = (*p.secim())();
    QVERIFY(!ornek.personel.empty());
    // The id is copied before the sample is moved into the state, after which the local variable
    // must not be read.
    const std::string id = ornek.id;
    // A sample is temporary: open, but never written to the data folder.
    durum.geciciEkle(std::move(ornek));
    QVERIFY(durum.geciciMi(id));
    QCOMPARE(durum.acik()->isletme().id, id);
    QVERIFY(!std::filesystem::exists(durum.depo().isletmeYolu(id)));
  }
};

QTEST_MAIN(KurulumSihirbaziTesti)
#include "kurulum_sihirbazi_test.moc"
