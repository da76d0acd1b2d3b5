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

class ExcelBaskiTesti : public QObject {
  Q_OBJECT

 private slots:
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
