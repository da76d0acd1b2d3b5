// The output documents of a large distributed month: the timesheet workbook, the wall chart and
// every personal schedule. Run offscreen (QT_QPA_PLATFORM=offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "cikti/cikti_hizmetleri.h"
#include "cikti/excel.h"
#include "cikti/pdf_ciktilari.h"
#include "cikti/takvim.h"
#include "ekranlar/ciktilar/onizleme_ekrani.h"

namespace pilta {
namespace {

// n people on three shifts over n/10 posts, five days on and two off, a week per shift; a leave
// for one in twelve.
Isletme buyukAy(int n, const std::string& ay) {
  Isletme is;
  is.id = "bench-cikti";
  is.ad = "Büyük İşletme A.Ş.";
  is.vardiyalar = {Vardiya{"s", "Sabah", "S", 480, 480, 30},
                   Vardiya{"a", "Akşam", "A", 960, 480, 30}, Vardiya{"g", "Gece", "G", 0, 480, 30}};
  const int noktaSayisi = std::max(1, n / 10);
  for (int p = 0; p < noktaSayisi; ++p) {
    Nokta nk;
    nk.id = "n" + std::to_string(p);
    nk.ad = "Nokta " + std::to_string(p + 1);
    for (const char* v : {"s", "a", "g"}) nk.ihtiyac.ata(v, 3);
    is.noktalar.push_back(nk);
  }
  Cizelge c;
  c.ay = ay;
  const auto gunler = ayGunleri(ay);
  for (int k = 0; k < n; ++k) {
    Personel p;
    p.id = "kisi" + std::to_string(k);
    p.ad = "Çalışan Kişi " + std::to_string(k + 1);
    p.sicil = std::to_string(1000 + k);
    is.personel.push_back(p);
    for (std::size_t g = 0; g < gunler.size(); ++g) {
      const int gun = static_cast<int>(g) + k;
      if (gun % 7 >= 5) continue;
      const char* v = (gun / 7 + k) % 3 == 0 ? "s" : (gun / 7 + k) % 3 == 1 ? "a" : "g";
      c.atamalar.push_back(
          Atama{tarihYaz(gunler[g]), "n" + std::to_string(k % noktaSayisi), v, p.id, false});
    }
    if (k % 12 == 0) {
      Izin iz;
      iz.id = "izin" + std::to_string(k);
      iz.personel = p.id;
      iz.baslangic = tarihYaz(gunler[10]);
      iz.bitis = tarihYaz(gunler[12]);
      iz.tur = IzinTuru::yillik;
      is.izinler.push_back(iz);
    }
  }
  c.dagitim = simdi();
  is.cizelgeler.ata(ay, c);
  return is;
}

const Isletme& isletme300() {
  static const Isletme is = buyukAy(300, "2026-03");
  return is;
}

void BM_PuantajExceli(benchmark::State& s) {
  for (auto _ : s) benchmark::DoNotOptimize(puantajExceli(isletme300(), "2026-03"));
}
BENCHMARK(BM_PuantajExceli)->Unit(benchmark::kMillisecond);

void BM_AsilacakPdf(benchmark::State& s) {
  const auto& k = PdfKaynaklari::yukle();
  for (auto _ : s) {
    benchmark::DoNotOptimize(
        pdfOlustur(isletme300(), {CiktiTuru::asilacak, "2026-03", std::nullopt, true}, k));
  }
}
BENCHMARK(BM_AsilacakPdf)->Unit(benchmark::kMillisecond);

void BM_KisiPdf(benchmark::State& s) {
  const auto& k = PdfKaynaklari::yukle();
  for (auto _ : s) {
    benchmark::DoNotOptimize(
        pdfOlustur(isletme300(), {CiktiTuru::kisi, "2026-03", std::nullopt, true}, k));
  }
}
BENCHMARK(BM_KisiPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

// The preview of every personal schedule: the document is built on a worker while the window
// keeps turning. Reported: the longest gap between two ticks of a 2 ms timer on the interface
// thread, from opening the preview until its viewer shows the document.
void BM_OnizlemeDuraklamasi(benchmark::State& s) {
  const auto& k = PdfKaynaklari::yukle();
  double enUzun = 0;
  for (auto _ : s) {
    OnizlemeEkrani ekran(QStringLiteral("Kişiye özel"), [&k] {
      return pdfBelgesi(isletme300(), {CiktiTuru::kisi, "2026-03", std::nullopt, true}, k);
    });
    QElapsedTimer saat;
    saat.start();
    qint64 onceki = 0;
    double buTur = 0;
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, [&] {
      const qint64 t = saat.nsecsElapsed();
      buTur = std::max(buTur, (t - onceki) / 1e6);
      onceki = t;
    });
    tik.start(2);
    ekran.show();
    QEventLoop dongu;
    QObject::connect(&ekran, &OnizlemeEkrani::hazirlandi, &dongu, [&dongu] {
      // A little longer, so that the viewer's own first work on the interface thread counts too.
      QTimer::singleShot(300, &dongu, &QEventLoop::quit);
    });
    dongu.exec();
    enUzun = std::max(enUzun, buTur);
  }
  s.counters["enUzunDuraklama_ms"] = enUzun;
}
// One page of the preview painted into an image on a worker: the 300-person wall chart's first
// page at the width of a 900-pixel view (about 1.5 pixels per point).
void BM_OnizlemeSayfasi(benchmark::State& s) {
  const PdfBelgesi belge = pdfBelgesi(
      isletme300(), {CiktiTuru::asilacak, "2026-03", std::nullopt, true}, PdfKaynaklari::yukle());
  for (auto _ : s) benchmark::DoNotOptimize(belge.sayfaResmi(0, 1.5));
}
BENCHMARK(BM_OnizlemeSayfasi)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_OnizlemeDuraklamasi)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_Takvimler(benchmark::State& s) {
  const auto damga = ciktiHizmetleri().takvimSaati();
  for (auto _ : s) {
    std::size_t bayt = 0;
    for (const Personel& p : isletme300().personel)
      bayt += takvimOlustur(isletme300(), "2026-03", p, damga).size();
    benchmark::DoNotOptimize(bayt);
  }
}
BENCHMARK(BM_Takvimler)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pilta

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication uygulama(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
