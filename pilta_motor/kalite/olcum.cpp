// Measuring tool for the improvement pass and the bounds on stored months (not part of the
// program). Usage:
//   olcum olc ISLETME.json AY [ISLETME.json AY …]   one JSON line per month with the figures
//   olcum model ISLETME.json AY CIKTI.json          the month's hard rules for the exact model
// Built by hand against an engine build, e.g.
//   g++ -std=c++20 -O2 -DNDEBUG -Ipilta_motor/src -Ibuild/uretilen pilta_motor/kalite/olcum.cpp \
//     build/pilta_motor/libpilta_motor.a $(pkg-config --libs icu-uc icu-i18n) -lpthread -o olcum
// then: uret.py SEED KISI ay.json; olcum model ay.json 2027-03 m.json; tam_model.py m.json 60
// KBUTCE=steps sets the pass's budget; KTUR=rounds those of the tight bound; KDOK=1 adds open
// places and idle people per day.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "alt_sinir.h"
#include "dagitim.h"
#include "iyilestirme.h"
#include "json.h"

using namespace pilta;

namespace {

Isletme oku(const std::string& yol) {
  std::ifstream f(yol, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return Isletme::jsonYazisindan(ss.str());
}

double saniye(std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - b).count();
}

// Spread of worked minutes among full-timers free every day of the month, in shifts.
double yayilim(const Isletme& is, const AyKurallari& K, const DagitimSonucu& s) {
  const auto oz = kisiOzetleri(is, s.cizelge);
  int enAz = 1 << 30, enCok = -1;
  for (int k = 0; k < K.kisiSayisi(); ++k) {
    if (K.haftalikSaat(k) >= 0 || K.haftalikGun(k) >= 0) continue;
    bool serbest = true;
    for (int g = 0; g < K.gunSayisi(); ++g) serbest = serbest && K.musait(k, g);
    if (!serbest) continue;
    const auto it = oz.find(K.kisi(k).id);
    const int d = it == oz.end() ? 0 : it->second.dakika;
    enAz = std::min(enAz, d);
    enCok = std::max(enCok, d);
  }
  if (enCok < 0) return 0;
  return (enCok - enAz) / static_cast<double>(K.vardiyaDakikasi(0));
}

int olc(const std::string& yol, const std::string& ay) {
  const Isletme is = oku(yol);
  auto t0 = std::chrono::steady_clock::now();
  DagitimSonucu s = ayiDagit(is, ay);
  const double tDagit = saniye(t0);
  const AyKurallari K(is, ay, {});
  int yer = 0;
  for (int g = 0; g < K.gunSayisi(); ++g)
    for (int n = 0; n < K.noktaSayisi(); ++n)
      for (int v = 0; v < K.vardiyaSayisi(); ++v) yer += K.gereken(g, n, v);
  t0 = std::chrono::steady_clock::now();
  const int sinir = altSinir(K);
  const double tSinir = saniye(t0);
  const double yayOnce = yayilim(is, K, s);
  IyilestirmeSecenekleri sec;
  sec.altSinir = sinir;
  if (const char* b = std::getenv("KBUTCE")) sec.adimSiniri = std::atoll(b);
  t0 = std::chrono::steady_clock::now();
  const std::clock_t c0 = std::clock();
  const IyilestirmeSonucu r = iyilestir(is, K, s, sec);
  const double tIyi = saniye(t0);
  const double cIyi = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
  SikiSinirSecenekleri ss;
  ss.bilinenEksik = r.eksikSon;
  if (const char* t = std::getenv("KTUR")) ss.turSiniri = std::atoi(t);
  t0 = std::chrono::steady_clock::now();
  const int siki = sikiAltSinir(K, ss);
  const double tSiki = saniye(t0);
  Json j;
  j["dosya"] = yol;
  j["siki"] = siki;
  j["t_siki"] = tSiki;
  j["yer"] = yer;
  j["once"] = r.eksikIlk;
  j["sonra"] = r.eksikSon;
  j["sinir"] = sinir;
  j["adim"] = r.adim;
  j["t_dagit"] = tDagit;
  j["t_iyi"] = tIyi;
  j["cpu_iyi"] = cIyi;
  j["t_sinir"] = tSinir;
  j["yay_once"] = yayOnce;
  j["yay_sonra"] = yayilim(is, K, s);
  // Spreads among people who could stand in for each other: hours, nights, weekend shifts.
  const auto yazYayilim = [](const AdaletYayilimi& y) {
    return Json{{"saat", y.dakika / 60.0},
                {"gece", y.gece},
                {"haftaSonu", y.haftaSonu},
                {"tatil", y.tatil}};
  };
  j["denk_once"] = yazYayilim(r.yayilimIlk);
  j["denk_sonra"] = yazYayilim(r.yayilimSon);
  j["en_az"] = r.enAz;
  std::cout << j.dump() << std::endl;
  if (std::getenv("KDOK")) {
    // Open places and idle available people per day and shift.
    std::map<std::string, std::vector<int>> acik;
    for (const auto& e : s.eksikler) {
      auto& a = acik[e.g];
      a.resize(3);
      a[static_cast<std::size_t>(K.vardiyaSirasi(e.v))] += e.eksik;
    }
    std::set<std::pair<std::string, std::string>> calisan;
    for (const auto& a : s.cizelge.atamalar) calisan.insert({a.g, a.p});
    for (int g = 0; g < K.gunSayisi(); ++g) {
      int bos = 0;
      for (int k = 0; k < K.kisiSayisi(); ++k)
        if (K.musait(k, g) && !calisan.count({K.gunYazisi(g), K.kisi(k).id})) ++bos;
      auto a = acik[K.gunYazisi(g)];
      a.resize(3);
      std::cout << K.gunYazisi(g) << " hg" << K.haftaGunu(g) << " acik S" << a[0] << " A" << a[1]
                << " G" << a[2] << " bosta " << bos << "\n";
    }
  }
  return 0;
}

int model(const std::string& yol, const std::string& ay, const std::string& cikti) {
  const Isletme is = oku(yol);
  const AyKurallari K(is, ay, {});
  const int P = K.kisiSayisi(), D = K.gunSayisi(), N = K.noktaSayisi(), S = K.vardiyaSayisi();
  Json j;
  j["D"] = D;
  j["N"] = N;
  j["S"] = S;
  j["ilkHaftaGunu"] = K.haftaGunu(0);
  Json vs = Json::array();
  for (int v = 0; v < S; ++v) {
    const auto& vd = is.vardiyalar[static_cast<std::size_t>(v)];
    vs.push_back({{"bas", vd.baslangic},
                  {"sure", vd.sure},
                  {"dak", K.vardiyaDakikasi(v)},
                  {"gece", K.geceVardiyasi(v)}});
  }
  j["vardiyalar"] = vs;
  Json ger = Json::array();
  for (int g = 0; g < D; ++g)
    for (int n = 0; n < N; ++n)
      for (int v = 0; v < S; ++v)
        if (K.gereken(g, n, v) > 0) ger.push_back({g, n, v, K.gereken(g, n, v)});
  j["gereken"] = ger;
  Json ks = Json::array();
  const std::vector<int> bos(static_cast<std::size_t>(D), -1);
  for (int k = 0; k < P; ++k) {
    Json p;
    Json nokta = Json::array(), acik = Json::array();
    for (int n = 0; n < N; ++n)
      if (K.noktadaCalisir(k, n)) nokta.push_back(n);
    for (int g = 0; g < D; ++g) {
      if (K.sabitVar(k, g)) {
        std::cerr << "sabit iş var: desteklenmiyor\n";
        return 1;
      }
      for (int v = 0; v < S; ++v)
        if (K.doldurulur(g) && !K.engel(k, bos.data(), g, v)) acik.push_back({g, v});
    }
    p["nokta"] = nokta;
    p["acik"] = acik;
    p["haftalikSaat"] = K.haftalikSaat(k);
    p["haftalikGun"] = K.haftalikGun(k);
    ks.push_back(p);
  }
  j["kisiler"] = ks;
  std::ofstream(cikti) << j.dump();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "olc") {
    for (int i = 2; i + 1 < argc; i += 2) olc(argv[i], argv[i + 1]);
    return 0;
  }
  if (argc == 5 && std::string(argv[1]) == "model") return model(argv[2], argv[3], argv[4]);
  std::cerr << "kullanım: olcum olc ISLETME.json AY … | olcum model ISLETME.json AY CIKTI.json\n";
  return 2;
}
