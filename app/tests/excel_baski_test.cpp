// The timesheet workbook on paper: LibreOffice (headless) prints the workbook of a 300-person
// business to PDF, and every page of the posts sheet must start with its header rows — the post's
// name and the "Gün" header with the shifts — never with a list of names. Skipped (exit code 77)
// when LibreOffice is not installed.
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "cikti/excel.h"
#include "cikti_destek.h"

using namespace pilta;
using namespace pilta::test;

namespace {

QString libreOffice() {
  for (const char* ad : {"soffice", "libreoffice"}) {
    const QString yol = QStandardPaths::findExecutable(QString::fromLatin1(ad));
    if (!yol.isEmpty()) return yol;
  }
  return {};
}

// Runs a program with a generous time limit: LibreOffice on a busy machine takes its time.
Sonuc uzunCalistir(const QString& program, const QStringList& argumanlar) {
  QProcess p;
  p.start(program, argumanlar);
  Sonuc s;
  if (!p.waitForStarted(30000)) return s;
  p.waitForFinished(480000);
  s.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  s.cikti = p.readAllStandardOutput();
  s.hata = p.readAllStandardError();
  return s;
}

}  // namespace

// Every word of a page with its height: [page][word] = (text, yMin, yMax).
struct Kelime {
  QString metin;
  double ust, alt;
};
QVector<QVector<Kelime>> kelimeler(const QString& pdf) {
  const Sonuc t =
      calistir(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  QVector<QVector<Kelime>> sayfalar;
  static const QRegularExpression sayfaRe(QStringLiteral("<page "));
  static const QRegularExpression kelimeRe(QStringLiteral(
      R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
  for (const QString& satir : QString::fromUtf8(t.cikti).split(QLatin1Char('\n'))) {
    if (satir.contains(sayfaRe)) sayfalar.append(QVector<Kelime>());
    const auto m = kelimeRe.match(satir);
    if (m.hasMatch() && !sayfalar.isEmpty())
      sayfalar.back().append({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
  }
  return sayfalar;
}

QStringList sayfaSatirlari(const QString& pdf, int sayfa) {
  const Sonuc t =
      calistir(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(sayfa),
                QStringLiteral("-l"), QString::number(sayfa), pdf, QStringLiteral("-")});
  QStringList satirlar;
  for (const QString& s : QString::fromUtf8(t.cikti).split(QLatin1Char('\n')))
    if (!s.trimmed().isEmpty()) satirlar << s.trimmed();
  return satirlar;
}

class ExcelBaskiTesti : public QObject {
  Q_OBJECT

 private slots:
  void puantajOkunurYilOzetiBaslikla() {
    // The timesheet of 300 people printed by LibreOffice: every "Puantaj" page at a readable
    // size (its smallest text, the 9 pt notes, at 7 pt or more), and every "Yıl özeti" page
    // starting with the sheet's title and header row.
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    const Isletme is = kalabalikIsletme();
    const auto kitap = puantajExceli(is, "2026-05");
    QVERIFY(kitap);
    const QString xlsx = klasor.filePath(QStringLiteral("kalabalik.xlsx"));
    QVERIFY(dosyayaYaz(xlsx, *kitap));
    // The measure: one word of 10 pt text printed at 100 %, by the same LibreOffice. A word's box
    // is as tall as the font's ascent and descent, so sizes compare by the ratio of the boxes.
    Sayfa olcu("Ölçü", false);
    olcu.satir({"Hayır"});
    const QString olcuXlsx = klasor.filePath(QStringLiteral("olcu.xlsx"));
    QVERIFY(dosyayaYaz(olcuXlsx, xlsxYaz({olcu})));
    const Sonuc donusum = uzunCalistir(
        libreOffice(),
        {QStringLiteral("-env:UserInstallation=file://") + klasor.filePath(QStringLiteral("lo")),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
         QStringLiteral("--outdir"), klasor.path(), xlsx, olcuXlsx});
    const QString pdf = klasor.filePath(QStringLiteral("kalabalik.pdf"));
    QVERIFY2(donusum.kod == 0 && QFile::exists(pdf), donusum.hata.constData());
    if (qEnvironmentVariableIsSet("PILTA_BASKI_KLASORU"))
      QFile::copy(pdf,
                  qEnvironmentVariable("PILTA_BASKI_KLASORU") + QStringLiteral("/kalabalik.pdf"));
    const auto olcuSayfalari = kelimeler(klasor.filePath(QStringLiteral("olcu.pdf")));
    QVERIFY(!olcuSayfalari.isEmpty() && !olcuSayfalari[0].isEmpty());
    const double on = olcuSayfalari[0][0].alt - olcuSayfalari[0][0].ust;
    QVERIFY(on > 0);

    const auto sayfalar = kelimeler(pdf);
    QVERIFY(!sayfalar.isEmpty());
    int puantajSayfasi = 0, yilSayfasi = 0;
    double enKucuk = 1e9;
    for (int i = 0; i < sayfalar.size(); ++i) {
      const QStringList satirlar = sayfaSatirlari(pdf, i + 1);
      if (satirlar.isEmpty()) continue;
      if (satirlar[0] == QStringLiteral("Kalabalık Güvenlik · Puantaj · Mayıs 2026")) {
        ++puantajSayfasi;
        double boy = 1e9;
        for (const auto& k : sayfalar[i]) boy = std::min(boy, k.alt - k.ust);
        const double punto = 10 * boy / on;
        enKucuk = std::min(enKucuk, punto);
        QVERIFY2(punto >= 7.0 - 1e-6,
                 qPrintable(QStringLiteral("sayfa %1: %2 punto").arg(i + 1).arg(punto)));
        // The names column on every page, the day or the totals headers under the title.
        QVERIFY2(satirlar.join(QLatin1Char(' ')).contains(QStringLiteral("Ad Soyad")),
                 qPrintable(QString::number(i + 1)));
      } else if (satirlar.join(QLatin1Char(' ')).contains(QStringLiteral("· Yıl özeti ·"))) {
        ++yilSayfasi;
        QVERIFY2(
            satirlar[0] == QStringLiteral("Kalabalık Güvenlik · Yıl özeti · 2026 (Ocak-Mayıs)"),
            qPrintable(QStringLiteral("sayfa %1: %2").arg(i + 1).arg(satirlar[0])));
        // The header row (its texts wrap over lines) comes before the first person.
        static const QRegularExpression kisiRe(QStringLiteral(R"(^\d+\s+\d{4}\s)"));
        int ilkKisi = 1;
        while (ilkKisi < satirlar.size() && !kisiRe.match(satirlar[ilkKisi]).hasMatch()) ++ilkKisi;
        const QString baslik = satirlar.mid(1, ilkKisi - 1).join(QLatin1Char(' '));
        QVERIFY2(baslik.contains(QStringLiteral("Sıra")) &&
                     baslik.contains(QStringLiteral("Sicil")) &&
                     baslik.contains(QStringLiteral("Ad Soyad")),
                 qPrintable(QStringLiteral("sayfa %1: %2").arg(i + 1).arg(baslik)));
      }
    }
    qInfo("Puantaj: %d sayfa, en küçük yazı %.1f punto; Yıl özeti: %d sayfa (PDF'de %lld sayfa)",
          puantajSayfasi, enKucuk, yilSayfasi, static_cast<long long>(sayfalar.size()));
    // 300 people take several pages down, two across; never the whole month on one page.
    QVERIFY(puantajSayfasi >= 6);
    QVERIFY(puantajSayfasi % 2 == 0);
    QVERIFY(yilSayfasi >= 2);
  }

  void noktalarSayfalariBaslikla() {
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    const Isletme is = kalabalikIsletme();
    const auto kitap = puantajExceli(is, "2026-05");
    QVERIFY(kitap);
    const QString xlsx = klasor.filePath(QStringLiteral("kalabalik.xlsx"));
    QVERIFY(dosyayaYaz(xlsx, *kitap));

    const Sonuc donusum = uzunCalistir(
        libreOffice(),
        {QStringLiteral("-env:UserInstallation=file://") + klasor.filePath(QStringLiteral("lo")),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
         QStringLiteral("--outdir"), klasor.path(), xlsx});
    const QString pdf = klasor.filePath(QStringLiteral("kalabalik.pdf"));
    QVERIFY2(donusum.kod == 0 && QFile::exists(pdf), donusum.hata.constData());

    const Sonuc bilgi = calistir(QStringLiteral("pdfinfo"), {pdf});
    static const QRegularExpression sayfaRe(QStringLiteral(R"(Pages:\s+(\d+))"));
    const int sayfaSayisi = sayfaRe.match(QString::fromUtf8(bilgi.cikti)).captured(1).toInt();
    QVERIFY(sayfaSayisi > 0);

    const QStringList noktalar{QStringLiteral("Ana Kapı"), QStringLiteral("Otopark"),
                               QStringLiteral("Depo Girişi"), QStringLiteral("Yönetim Binası")};
    const QString baslik = QStringLiteral("Kalabalık Güvenlik · Noktalar · Mayıs 2026");
    static const QRegularExpression gunRe(
        QStringLiteral(R"(^\d{1,2} (Pzt|Sal|Çar|Per|Cum|Cmt|Paz)\b)"));
    int noktalarSayfasi = 0, devamSayfasi = 0;
    for (int sayfa = 1; sayfa <= sayfaSayisi; ++sayfa) {
      const Sonuc t =
          calistir(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(sayfa),
                    QStringLiteral("-l"), QString::number(sayfa), pdf, QStringLiteral("-")});
      QCOMPARE(t.kod, 0);
      QStringList satirlar;
      for (const QString& s : QString::fromUtf8(t.cikti).split(QLatin1Char('\n')))
        if (!s.trimmed().isEmpty()) satirlar << s.trimmed();
      if (satirlar.isEmpty()) continue;
      // The posts sheet's pages are those that start with its title or with a post's name (which
      // wraps in the narrow day column: its lines are joined).
      int i = satirlar[0] == baslik ? 1 : 0;
      int gunBasligi = i;
      while (gunBasligi < satirlar.size() && gunBasligi < i + 4 &&
             !satirlar[gunBasligi].startsWith(QStringLiteral("Gün ")))
        ++gunBasligi;
      const QString ad = satirlar.mid(i, gunBasligi - i).join(QLatin1Char(' '));
      bool noktaSayfasi = false;
      for (const QString& n : noktalar)
        noktaSayfasi = noktaSayfasi || ad == n || ad == n + QStringLiteral(" (devam)");
      if (!noktaSayfasi) {
        // Not a page of the posts sheet; one that starts with its title must be one.
        QVERIFY2(i == 0, qPrintable(QStringLiteral("sayfa %1: %2")
                                        .arg(sayfa)
                                        .arg(satirlar.mid(0, 4).join(QStringLiteral(" | ")))));
        continue;
      }
      ++noktalarSayfasi;
      devamSayfasi += ad.endsWith(QStringLiteral(" (devam)"));
      // Right under the name: the header row with the shifts, before any day of the month.
      QVERIFY2(gunBasligi < satirlar.size() &&
                   satirlar[gunBasligi].contains(QStringLiteral("Sabah 08.00-16.00 (12 kişi)")),
               qPrintable(QStringLiteral("sayfa %1: %2")
                              .arg(sayfa)
                              .arg(satirlar.mid(0, 4).join(QStringLiteral(" | ")))));
      for (int k = 0; k <= gunBasligi; ++k) QVERIFY(!gunRe.match(satirlar[k]).hasMatch());
    }
    qInfo("Noktalar: %d sayfa, %d tanesi bir noktanın devamı (PDF'de toplam %d sayfa)",
          noktalarSayfasi, devamSayfasi, sayfaSayisi);
    // Four posts whose days run over more than one page each.
    QVERIFY(noktalarSayfasi > 4);
    QVERIFY(devamSayfasi > 0);
  }
};

int main(int argc, char** argv) {
  if (libreOffice().isEmpty()) {
    std::fputs("ATLANDI: LibreOffice (soffice) kurulu değil\n", stderr);
    return 77;
  }
  QGuiApplication uygulama(argc, argv);
  ExcelBaskiTesti test;
  return QTest::qExec(&test, argc, argv);
}

#include "excel_baski_test.moc"
