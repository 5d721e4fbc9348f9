// Start-up state of every HRU's pond and wetland.  The pond file gives each
// HRU the sizes of its subbasin's whole water body in input units (ha,
// 10^4 m3, mg/L); here the missing sizes are completed by fixed ratios, the
// initial volume limited, the units converted, the area-volume curve fitted
// on the whole water body, and last the sizes scaled to the HRU's share.  The
// initial nutrients, still concentrations (mg/L), become masses (kg) of the
// HRU's own initial water.  Also the settling factor of every HRU's pond and
// wetland water from the texture of its surface soil layer.
#include <cmath>

#include "base/float_math.hpp"
#include "input/initial_state.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The arrays of one water body of the HRUs: the pond or the wetland.
struct WaterBody {
  Array1<float>& fr;
  Array1<float>& low_vol;   // principal spillway / normal level
  Array1<float>& high_vol;  // emergency spillway / maximum level
  Array1<float>& low_sa;
  Array1<float>& high_sa;
  Array1<float>& vol;
  Array1<float>& sed;
  Array1<float>& nsed;
  Array1<float>& san;
  Array1<float>& sil;
  Array1<float>& cla;
  Array1<float>& sag;
  Array1<float>& lag;
  Array1<float>& b1;
  Array1<float>& b2;
  Array1<float>* nutrients[4];  // nitrate, soluble P, organic N, organic P
  bool is_pond;
};

// Exponent and coefficient of area (ha) = b1 x volume (m3) ^ b2 of one water
// body, from its two points (areas in ha, volumes in m3, all positive).
void fit_curve(const WaterBody& w, int j, float lsa, float hsa, float lvol, float hvol) {
  if (hsa - lsa > 0.0f && hvol - lvol > 0.0f) {
    const float dv = log10_f(hvol) - log10_f(lvol);
    const float da = log10_f(hsa) - log10_f(lsa);
    float b2 = dv > 1.0e-4f ? da / dv : da / 0.001f;
    if (w.is_pond) {
      if (b2 > 0.9f) {
        b2 = 0.9f;
        w.b1(j) = std::pow(lsa / lvol, b2);
      } else {
        w.b1(j) = std::pow(hsa / hvol, b2);
      }
    } else {
      // The wetland takes its maximum point, also with the exponent capped.
      if (b2 > 0.9f) b2 = 0.9f;
      w.b1(j) = std::pow(hsa / hvol, b2);
    }
    w.b2(j) = b2;
  } else {
    w.b2(j) = 0.9f;
    w.b1(j) = std::pow(lsa / lvol, 0.9f);
  }
}

// Sets up water body w of HRU j.
void init_water_body(const WaterBody& w, int j) {
  if (w.fr(j) == 0.0f) {
    w.vol(j) = 0.0f;
    for (Array1<float>* n : w.nutrients) (*n)(j) = 0.0f;
    return;
  }
  float lvol = w.low_vol(j), hvol = w.high_vol(j);
  float lsa = w.low_sa(j), hsa = w.high_sa(j);
  float vol = w.vol(j);
  const float share = HRU_FR(j);
  if (hvol + lvol > 0.0f) {
    if (hvol <= 0.0f) hvol = 1.11f * lvol;
    if (lvol <= 0.0f) lvol = 0.9f * hvol;
    if (lsa <= 0.0f) lsa = 0.08f * lvol;
    if (hsa <= 0.0f) hsa = 1.5f * lsa;
    if (w.is_pond) {
      const float cap = lvol + 0.1f * (hvol - lvol);
      if (vol > cap) vol = cap;
    } else {
      if (vol <= 0.0f) vol = lvol;
      if (vol > hvol) vol = hvol;
    }
    const float sed = w.sed(j) * 1.0e-6f;
    w.sed(j) = sed;
    w.sil(j) = sed;
    w.san(j) = 0.0f;
    w.cla(j) = 0.0f;
    w.sag(j) = 0.0f;
    w.lag(j) = 0.0f;
    w.nsed(j) = w.nsed(j) * 1.0e-6f;
    lvol *= 10000.0f;
    hvol *= 10000.0f;
    vol *= 10000.0f;
    if (w.is_pond) {
      // A subbasin's pond counts once: each HRU adds its share.
      WSHD_POND_FRAC += HRU_DAFR(j) * w.fr(j);
      WSHD_POND_VOL0 += vol * share;
      WSHD_POND_SED0 += vol * share * sed;
    }
    fit_curve(w, j, lsa, hsa, lvol, hvol);
    // Concentration (mg/L) x the HRU's initial water (m3) x 0.001 = kg.
    for (Array1<float>* n : w.nutrients) (*n)(j) = (*n)(j) * (vol * share) * 0.001f;
  } else {
    // No volume at all: the water body is switched off; it holds nothing.
    w.fr(j) = 0.0f;
    for (Array1<float>* n : w.nutrients) (*n)(j) = 0.0f;
  }
  w.low_sa(j) = lsa * share;
  w.high_sa(j) = hsa * share;
  w.low_vol(j) = lvol * share;
  w.high_vol(j) = hvol * share;
  w.vol(j) = vol * share;
}

}  // namespace

void IMPND_INIT() {
  const WaterBody pond{PND_FR,  PND_PVOL, PND_EVOL, PND_PSA, PND_ESA, PND_VOL, PND_SED,
                       PND_NSED, PND_SAN, PND_SIL,  PND_CLA, PND_SAG, PND_LAG, BP1,
                       BP2,     {&PND_NO3, &PND_SOLP, &PND_ORGN, &PND_ORGP}, true};
  const WaterBody wetland{WET_FR,  WET_NVOL, WET_MXVOL, WET_NSA, WET_MXSA, WET_VOL, WET_SED,
                          WET_NSED, WET_SAN, WET_SIL,   WET_CLA, WET_SAG,  WET_LAG, BW1,
                          BW2,     {&WET_NO3, &WET_SOLP, &WET_ORGN, &WET_ORGP}, false};
  for (int j = 1; j <= HRU_COUNT; ++j) {
    // Median particle size of the surface layer as the geometric mean of
    // the clay, silt and sand sizes weighted by their contents.
    const float clay = 0.41f * SOL_CLAY(1, j) / 100.0f;
    const float silt = 2.71f * SOL_SILT(1, j) / 100.0f;
    const float sand = 5.7f * SOL_SAND(1, j) / 100.0f;
    const float d50 = std::exp((clay + silt) + sand);
    SED_STL(j) = std::exp(-(SED_STL_COEF * d50));
    init_water_body(pond, j);
    init_water_body(wetland, j);
  }
  // The HRUs whose potholes the close of each day's water bodies visits.
  list_pothole_hrus();
  WSHD_RES_BAL_HA = RES_READ_COUNT * WATERSHED_HA;
  WSHD_POND_HA = WSHD_POND_FRAC * WATERSHED_HA;
}

}  // namespace okav
