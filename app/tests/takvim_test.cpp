// Phone calendars (.ics): escaping and folding by the octet, then whole files read back with
// python3-icalendar (events, local times in Europe/Istanbul, a night into the next month, UIDs that
// stay the same when the month is exported again, a changed day that replaces its event).
#include "cikti/takvim.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "cikti_destek.h"

using namespace pilta;
using namespace pilta::test;

namespace {

// Every event as [uid, dtstart, dtend, tzid of dtstart, summary, location, description, UTC offset
// of dtstart, sequence, last-modified in UTC], and the calendar's name.
const char* kOkuyucu = R"PY(
import json, sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
olaylar = []
iptaller = []
for e in cal.walk('VEVENT'):
    if str(e.get('STATUS', '')) == 'CANCELLED':
        iptaller.append([str(e['UID']), e.decoded('DTSTART').strftime('%Y-%m-%d'), int(e.get('SEQUENCE', -1))])
        continue
    bas, son = e.decoded('DTSTART'), e.decoded('DTEND')
    olaylar.append([str(e['UID']), bas.strftime('%Y-%m-%d %H:%M'), son.strftime('%Y-%m-%d %H:%M'),
                    e['DTSTART'].params.get('TZID', ''), str(e['SUMMARY']), str(e.get('LOCATION', '')),
                    str(e.get('DESCRIPTION', '')), bas.utcoffset().total_seconds() / 3600,
                    int(e.get('SEQUENCE', -1)),
                    e.decoded('LAST-MODIFIED').strftime('%Y-%m-%d %H:%M:%S %z') if 'LAST-MODIFIED' in e else ''])
bolgeler = [str(z['TZID']) for z in cal.walk('VTIMEZONE')]
print(json.dumps({'olaylar': olaylar, 'iptaller': iptaller, 'bolgeler': bolgeler, 'ad': str(cal.get('X-WR-CALNAME'))}, ensure_ascii=False))
)PY";

// A phone's calendar importing the files in order: an event replaces the one with its UID unless
// its SEQUENCE is lower; a cancelled one removes it. Prints what is left as [uid, start, summary].
const char* kUygulayici = R"PY(
import json, sys, icalendar
takvim = {}
for yol in sys.argv[1:]:
    cal = icalendar.Calendar.from_ical(open(yol, 'rb').read())
    for e in cal.walk('VEVENT'):
        uid, sira = str(e['UID']), int(e.get('SEQUENCE', 0))
        if uid in takvim and sira < takvim[uid][0]:
            continue
        if str(e.get('STATUS', '')) == 'CANCELLED':
            takvim.pop(uid, None)
            continue
        takvim[uid] = (sira, e.decoded('DTSTART').strftime('%Y-%m-%d %H:%M'), str(e['SUMMARY']))
print(json.dumps(sorted([[u, v[1], v[2]] for u, v in takvim.items()], key=lambda x: x[1]), ensure_ascii=False))
)PY";

std::chrono::sys_seconds an(int gun, int saat) {
  return std::chrono::sys_days(std::chrono::year(2026) / 5 / gun) + std::chrono::hours(saat);
}

}  // namespace

class TakvimTesti : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir klasor_;
  int sayac_ = 0;

  QJsonObject oku(const std::string& ics) {
    const QString yol = klasor_.filePath(QStringLiteral("takvim%1.ics").arg(++sayac_));
    if (!dosyayaYaz(yol, QByteArray::fromStdString(ics))) return {};
    const Sonuc s = calistir(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral("-c"), QString::fromUtf8(kOkuyucu), yol});
    if (s.kod != 0) qWarning() << s.hata;
    return QJsonDocument::fromJson(s.cikti).object();
  }

 private slots:
  void initTestCase() { QVERIFY(klasor_.isValid()); }

  void kacis() {
    const std::pair<std::string, std::string> tablo[] = {
        {"Sabah · Ana kapı", "Sabah · Ana kapı"},
        {"A, B; C\\D", "A\\, B\\; C\\\\D"},
        {"iki\nsatır", "iki\\nsatır"},
        {"iki\r\nsatır", "iki\\nsatır"},
        {"zil\x07 ve\ttab", "zil ve\ttab"},
    };
    for (const auto& [girdi, beklenen] : tablo) QCOMPARE(takvimKacis(girdi), beklenen);
  }

  void katlama() {
    // 75 octets stay on one line; longer lines go on in lines of a space and at most 74 octets,
    // never splitting a letter's UTF-8 bytes.
    QCOMPARE(takvimSatiri(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
    QCOMPARE(takvimSatiri(std::string(76, 'a')), std::string(75, 'a') + "\r\n a\r\n");
    std::string turkce = "SUMMARY:";
    for (int i = 0; i < 60; ++i) turkce += "ş";  // two octets each
    const std::string katli = takvimSatiri(turkce);
    std::string geri;
    std::size_t bas = 0;
    while (bas < katli.size()) {
      const std::size_t son = katli.find("\r\n", bas);
      QVERIFY(son != std::string::npos);
      const std::string satir = katli.substr(bas, son - bas);
      QVERIFY(satir.size() <= 75);
      // A continuation starts with a space and never in the middle of a letter.
      if (bas > 0) {
        QCOMPARE(satir.front(), ' ');
        QVERIFY((static_cast<unsigned char>(satir[1]) & 0xC0) != 0x80);
      }
      geri += bas > 0 ? satir.substr(1) : satir;
      bas = son + 2;
    }
    QCOMPARE(geri, turkce);
  }

  void olaylarVeSaatler() {
    Isletme is = ornekCiktiIsletmesi();
    is.vardiyalar[0].ad = "Sabah, erken; \"uzun\" adlı bir vardiya ki satır katlansın ve bölünsün";
    Cizelge& c = is.cizelgeler.at("2026-05");
    c.atamalar.push_back(atamaYap("2026-05-31", "gk", "g", "ayse"));  // a night on the last day
    const Personel& ayse = is.personel[0];
    const std::string ics = takvimOlustur(is, "2026-05", ayse, an(20, 9));

    // Lines end in CRLF, none is longer than 75 octets, no bare line feed.
    std::size_t bas = 0;
    while (bas < ics.size()) {
      const std::size_t son = ics.find("\r\n", bas);
      QVERIFY(son != std::string::npos);
      QVERIFY(son - bas <= 75);
      QVERIFY(ics.substr(bas, son - bas).find('\n') == std::string::npos);
      bas = son + 2;
    }

    const QJsonObject k = oku(ics);
    QCOMPARE(k[QLatin1String("bolgeler")].toArray(), QJsonArray{QStringLiteral("Europe/Istanbul")});
    QCOMPARE(k[QLatin1String("ad")].toString(),
             QStringLiteral("Ayşe Yılmaz · Güneş & Ortak <Ltd> · Mayıs 2026"));
    const QJsonArray olaylar = k[QLatin1String("olaylar")].toArray();
    // 1 May Akşam, 4th Sabah, 5th Sabah and Akşam, 31st Gece; the shift that no longer exists is
    // left out.
    QCOMPARE(olaylar.size(), 5);
    QCOMPARE(takvimOlaySayisi(is, "2026-05", ayse), 5);
    struct Beklenen {
      const char *bas, *son, *ozet;
    } tablo[] = {
        {"2026-05-01 16:00", "2026-05-02 00:00", "Akşam · Otopark"},
        {"2026-05-04 08:00", "2026-05-04 16:00",
         "Sabah, erken; \"uzun\" adlı bir vardiya ki satır katlansın ve bölünsün · Giriş Kapısı"},
        {"2026-05-05 08:00", "2026-05-05 16:00",
         "Sabah, erken; \"uzun\" adlı bir vardiya ki satır katlansın ve bölünsün · Giriş Kapısı"},
        {"2026-05-05 16:00", "2026-05-06 00:00", "Akşam · Otopark"},
        {"2026-05-31 22:00", "2026-06-01 06:00", "Gece · Giriş Kapısı"},
    };
    QStringList uidler;
    for (int i = 0; i < 5; ++i) {
      const QJsonArray o = olaylar[i].toArray();
      QCOMPARE(o[1].toString(), QLatin1String(tablo[i].bas));
      QCOMPARE(o[2].toString(), QLatin1String(tablo[i].son));
      QCOMPARE(o[3].toString(), QStringLiteral("Europe/Istanbul"));
      QCOMPARE(o[4].toString(), QString::fromUtf8(tablo[i].ozet));
      QCOMPARE(o[7].toDouble(), 3.0);  // UTC+3
      uidler << o[0].toString();
    }
    QCOMPARE(olaylar[4].toArray()[5].toString(), QStringLiteral("Giriş Kapısı"));
    QVERIFY(olaylar[4].toArray()[6].toString().startsWith(
        QStringLiteral("22.00-06.00 (60 dk ara dinlenme)")));
    uidler.removeDuplicates();
    QCOMPARE(uidler.size(), 5);

    // Exported again later, with one more shift and one taken away: the same day and shift keep
    // their UID, so a phone updates its events instead of doubling them.
    c.atamalar.push_back(atamaYap("2026-05-12", "gk", "s", "ayse"));
    std::erase_if(c.atamalar, [](const Atama& a) { return a.g == "2026-05-01" && a.p == "ayse"; });
    const QJsonArray yeni =
        oku(takvimOlustur(is, "2026-05", ayse, an(25, 12)))[QLatin1String("olaylar")].toArray();
    QCOMPARE(yeni.size(), 5);
    QStringList yeniUidler;
    for (const auto& o : yeni) yeniUidler << o.toArray()[0].toString();
    for (int i = 1; i < 5; ++i) QVERIFY2(yeniUidler.contains(uidler[i]), qPrintable(uidler[i]));
    QVERIFY(!yeniUidler.contains(uidler[0]));
  }

  void degisenGunAyniOlay() {
    // Ayşe's 4th moves from Sabah at Giriş Kapısı to Akşam at Otopark, and the business is changed
    // a minute later: the second export has the same UID for the 4th with a higher SEQUENCE and a
    // later LAST-MODIFIED, so a phone replaces the day's event; the other days keep their UIDs.
    Isletme is = ornekCiktiIsletmesi();
    is.guncelleme = ZamanDamgasi(std::chrono::local_days(std::chrono::year(2026) / 5 / 20) +
                                 std::chrono::hours(10));
    const Personel ayse = is.personel[0];
    const QJsonArray once =
        oku(takvimOlustur(is, "2026-05", ayse, an(20, 9)))[QLatin1String("olaylar")].toArray();
    for (Atama& a : is.cizelgeler.at("2026-05").atamalar)
      if (a.g == "2026-05-04" && a.p == "ayse") {
        a.v = "a";
        a.n = "otopark";
      }
    is.guncelleme += std::chrono::minutes(1);
    const QJsonArray sonra =
        oku(takvimOlustur(is, "2026-05", ayse, an(20, 9)))[QLatin1String("olaylar")].toArray();
    QCOMPARE(once.size(), 4);
    QCOMPARE(sonra.size(), 4);
    auto gunun = [](const QJsonArray& olaylar, const QString& gun) {
      QJsonArray sonuc;
      for (const auto& o : olaylar)
        if (o.toArray()[1].toString().startsWith(gun)) sonuc.append(o);
      return sonuc;
    };
    const QJsonArray o4 = gunun(once, QStringLiteral("2026-05-04"))[0].toArray();
    const QJsonArray s4 = gunun(sonra, QStringLiteral("2026-05-04"))[0].toArray();
    QCOMPARE(s4[4].toString(), QStringLiteral("Akşam · Otopark"));
    QCOMPARE(s4[0].toString(), o4[0].toString());
    QVERIFY2(s4[8].toInt() > o4[8].toInt(),
             qPrintable(QStringLiteral("%1 <= %2").arg(s4[8].toInt()).arg(o4[8].toInt())));
    QVERIFY(o4[8].toInt() > 0);
    QVERIFY(s4[9].toString() > o4[9].toString());
    QVERIFY(s4[9].toString().endsWith(QStringLiteral("+0000")));
    // Every event of one export carries the same change time; the day's other events keep their
    // UIDs too (the 5th has two shifts: the earlier keeps the day's UID, the later its ordinal).
    QStringList onceUid, sonraUid;
    for (int i = 0; i < 4; ++i) {
      onceUid << once[i].toArray()[0].toString();
      sonraUid << sonra[i].toArray()[0].toString();
      QCOMPARE(sonra[i].toArray()[8].toInt(), s4[8].toInt());
    }
    QCOMPARE(sonraUid, onceUid);
    const QJsonArray o5 = gunun(sonra, QStringLiteral("2026-05-05"));
    QCOMPARE(o5.size(), 2);
    QCOMPARE(o5[0].toArray()[4].toString(), QStringLiteral("Sabah · Giriş Kapısı"));
    QCOMPARE(o5[1].toArray()[0].toString(),
             o5[0].toArray()[0].toString().replace(QStringLiteral("@pilta"),
                                                   QStringLiteral("-2@pilta")));
    // A business changed before the count starts gives 0, never a negative number.
    QCOMPARE(takvimSirasi(std::chrono::sys_days(std::chrono::year(2020) / 1 / 1)), 0LL);
  }

  QJsonArray sirayla(const std::vector<std::string>& dosyalar) {
    QStringList argumanlar{QStringLiteral("-c"), QString::fromUtf8(kUygulayici)};
    for (const std::string& ics : dosyalar) {
      const QString yol = klasor_.filePath(QStringLiteral("takvim%1.ics").arg(++sayac_));
      if (!dosyayaYaz(yol, QByteArray::fromStdString(ics))) return {};
      argumanlar << yol;
    }
    const Sonuc s = calistir(QStringLiteral("/usr/bin/python3"), argumanlar);
    if (s.kod != 0) qWarning() << s.hata;
    return QJsonDocument::fromJson(s.cikti).array();
  }

  void kaldirilanVardiyaTelefondanSilinir() {
    // Exported, then one shift removed and another day's second shift too, exported again: a
    // calendar applying both files in order holds exactly the second file's shifts.
    Isletme is = ornekCiktiIsletmesi();
    is.guncelleme = ZamanDamgasi(std::chrono::local_days(std::chrono::year(2026) / 5 / 20) +
                                 std::chrono::hours(10));
    const Personel ayse = is.personel[0];
    const std::string once = takvimOlustur(is, "2026-05", ayse, an(20, 9));
    auto& atamalar = is.cizelgeler.at("2026-05").atamalar;
    std::erase_if(atamalar, [](const Atama& a) { return a.g == "2026-05-04" && a.p == "ayse"; });
    bool ikinciSilindi = false;
    std::erase_if(atamalar, [&](const Atama& a) {
      if (a.g != "2026-05-05" || a.p != "ayse" || a.v != "a") return false;
      ikinciSilindi = true;
      return true;
    });
    QVERIFY(ikinciSilindi);
    is.guncelleme += std::chrono::minutes(1);
    const std::string sonra = takvimOlustur(is, "2026-05", ayse, an(20, 9));

    const QJsonArray kalan = sirayla({once, sonra});
    QStringList gunler;
    for (const auto& o : kalan) gunler << o.toArray()[1].toString();
    QCOMPARE(gunler,
             (QStringList{QStringLiteral("2026-05-01 16:00"), QStringLiteral("2026-05-05 08:00")}));
    QCOMPARE(kalan[1].toArray()[2].toString(), QStringLiteral("Sabah · Giriş Kapısı"));
    // The later file alone holds the same.
    QCOMPARE(sirayla({sonra}), kalan);

    // Every day of the month without a shift carries its cancelled events: as many as the
    // business has shifts (three here), less the day's shifts.
    const QJsonObject k = oku(sonra);
    const QJsonArray iptaller = k[QLatin1String("iptaller")].toArray();
    QCOMPARE(iptaller.size(), 31 * 3 - 2);
    QStringList iptalUidleri;
    for (const auto& o : iptaller) {
      QCOMPARE(o.toArray()[2].toInt(), k[QLatin1String("olaylar")][0].toArray()[8].toInt());
      iptalUidleri << o.toArray()[0].toString();
    }
    QVERIFY(iptalUidleri.contains(QStringLiteral("pilta-test-ayse-20260504@pilta")));
    QVERIFY(iptalUidleri.contains(QStringLiteral("pilta-test-ayse-20260505-2@pilta")));
    QVERIFY(!iptalUidleri.contains(QStringLiteral("pilta-test-ayse-20260505@pilta")));
    QCOMPARE(takvimOlaySayisi(is, "2026-05", ayse), 2);
  }

  void bosVeTekrarli() {
    Isletme is = ornekCiktiIsletmesi();
    // A person without shifts gets a valid calendar with no event.
    const QJsonObject bos = oku(takvimOlustur(is, "2026-05", is.personel[3], an(20, 9)));
    QCOMPARE(bos[QLatin1String("olaylar")].toArray().size(), 0);
    QCOMPARE(bos[QLatin1String("bolgeler")].toArray().size(), 1);
    // The same shift twice on one day (two posts): two events with different UIDs.
    is.cizelgeler.at("2026-05").atamalar.push_back(atamaYap("2026-05-04", "otopark", "s", "ayse"));
    const QJsonArray o =
        oku(takvimOlustur(is, "2026-05", is.personel[0], an(20, 9)))[QLatin1String("olaylar")]
            .toArray();
    QCOMPARE(o.size(), 5);
    QStringList uidler;
    for (const auto& e : o) uidler << e.toArray()[0].toString();
    uidler.removeDuplicates();
    QCOMPARE(uidler.size(), 5);
  }

  void dosyaAdlari() {
    std::set<std::string> kullanilanlar;
    const struct {
      std::string ad, sicil;
      int sira;
      std::string beklenen;
    } tablo[] = {
        {"Ayşe Kaya", "", 1, "Ayşe Kaya - Mayıs 2026"},
        {"AYŞE KAYA", "", 2, "AYŞE KAYA 2 - Mayıs 2026"},
        {"Ayşe Kaya", "77", 3, "Ayşe Kaya 77 - Mayıs 2026"},
        {"A/B: C", "", 4, "A-B- C - Mayıs 2026"},
        // Names one disk folds together get apart: Turkish letters, decomposed İ, I and i.
        {"Işık Ak", "", 5, "Işık Ak - Mayıs 2026"},
        {"IŞIK AK", "", 6, "IŞIK AK 6 - Mayıs 2026"},
        {"İpek İnce", "", 7, "İpek İnce - Mayıs 2026"},
        {"ipek ince", "", 8, "ipek ince 8 - Mayıs 2026"},
        {"IPEK INCE", "9", 9, "IPEK INCE 9 - Mayıs 2026"},
        {"I\u0307pek I\u0307nce", "", 10, "I\u0307pek I\u0307nce 10 - Mayıs 2026"},
        {"Şen Ak", "", 11, "Şen Ak - Mayıs 2026"},
        {"Sen Ak", "", 12, "Sen Ak - Mayıs 2026"},
    };
    for (const auto& d : tablo)
      QCOMPARE(takvimDosyaAdi(kisiYap("x", d.ad, d.sicil), d.sira, "2026-05", kullanilanlar),
               d.beklenen);
  }
};

QTEST_MAIN(TakvimTesti)
#include "takvim_test.moc"
