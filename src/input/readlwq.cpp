// Lake water-quality file of the reservoir numbered DAY_OF_YEAR, and the
// lake defaults that every reservoir takes.
//
// READLWQ reads the seasonal settling velocities of phosphorus and nitrogen
// (m/year in the file, m/day in the state), the chlorophyll-a and clarity
// factors, the initial nutrient concentrations (kept as masses in kg) and the
// lake's pesticide parameters with its initial pesticide in water and bed
// sediment (kept as masses in mg).  Every line is optional.  The reservoir
// file of the same reservoir has been read first: the masses are formed from
// its initial volume and surface-area relation.
//
// LWQDEF gives thirteen lake parameters their defaults where they are 1e-6 or
// less; it runs for every reservoir command, with or without a lake file.
//
// The configuration reader opens the lake file into LWQ_FILE only when the
// command names one; a name that names no file leaves it closed, and the
// lake then holds the same values as a lake without a file.
#include <cmath>

#include "input/input.hpp"
#include "input/line_values.hpp"
#include "input/object_files.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr const char* kWhat = "lake water-quality file";

void default_if_le_1em6(float& v, float d) {
  if (v <= 1.0e-6f) v = d;
}

// A lake read again starts from the values of one never read, so settling
// velocities that the second file does not reach are not divided twice.
void clear_lake(int r) {
  IRES1(r) = 0;
  IRES2(r) = 0;
  for (int k = 1; k <= 2; ++k) {
    PSETLR(k, r) = 0.0f;
    NSETLR(k, r) = 0.0f;
  }
  for (Array1<float>* a :
       {&CHLAR,     &SECCIR,      &RES_ORGP,   &RES_SOLP,   &RES_ORGN,   &RES_NO3,    &RES_NH3,
        &RES_NO2,   &LKPST_CONC,  &LKPST_REA,  &LKPST_VOL,  &LKPST_KOC,  &LKPST_STL,  &LKPST_RSP,
        &LKPST_MIX, &LKSPST_CONC, &LKSPST_REA, &LKSPST_BRY, &LKSPST_ACT, &LKPST_MASS, &LKSPST_MASS})
    (*a)(r) = 0.0f;
}

}  // namespace

void READLWQ() {
  io::InFile& f = io::LWQ_FILE;
  const int r = DAY_OF_YEAR;
  objfile::check_number(f, kWhat, "of reservoirs (reservoir number of the reservoir command)", r,
                        CHLAR.extent(1));
  clear_lake(r);

  // Initial concentrations (mg/L) of organic P, soluble P, organic N,
  // nitrate, ammonium and nitrite.
  float orgp = 0.0f, solp = 0.0f, orgn = 0.0f, no3 = 0.0f, nh3 = 0.0f, no2 = 0.0f;

  if (f.is_open()) {
    LineValueReader in(f);
    in.opt_text();  // title
    in.opt_text();  // heading
    in.opt_named("IRES1", IRES1(r));
    in.opt_named("IRES2", IRES2(r));
    // Settling velocities (m/year) and concentrations (mg/L, mg/m3) are
    // never negative; the factors and rates at or below 0 take their
    // defaults.
    constexpr float kRateYear = limits::kFastestRate * 365.0f;
    in.opt("PSETLR(1)", PSETLR(1, r), 0.0f, kRateYear);
    in.opt("PSETLR(2)", PSETLR(2, r), 0.0f, kRateYear);
    in.opt("NSETLR(1)", NSETLR(1, r), 0.0f, kRateYear);
    in.opt("NSETLR(2)", NSETLR(2, r), 0.0f, kRateYear);
    in.opt_at_most("CHLAR", CHLAR(r), limits::kFastestRate);
    in.opt_at_most("SECCIR", SECCIR(r), limits::kFastestRate);
    in.opt("RES_ORGPC", orgp, 0.0f, limits::kPureConcentration);
    in.opt("RES_SOLPC", solp, 0.0f, limits::kPureConcentration);
    in.opt("RES_ORGNC", orgn, 0.0f, limits::kPureConcentration);
    in.opt("RES_NO3C", no3, 0.0f, limits::kPureConcentration);
    in.opt("RES_NH3C", nh3, 0.0f, limits::kPureConcentration);
    in.opt("RES_NO2C", no2, 0.0f, limits::kPureConcentration);
    in.opt_text();  // heading of the pesticide block
    // mg/m3: a litre of pesticide in a litre of water is 1e9 mg/m3.
    in.opt_at_most("LKPST_CONC", LKPST_CONC(r), limits::kPureConcentration * 1000.0f);
    in.opt_at_most("LKPST_REA", LKPST_REA(r), limits::kFastestRate);
    in.opt_at_most("LKPST_VOL", LKPST_VOL(r), limits::kFastestRate);
    in.opt_at_most("LKPST_KOC", LKPST_KOC(r), limits::kFastestRate);
    in.opt_at_most("LKPST_STL", LKPST_STL(r), limits::kFastestRate);
    in.opt_at_most("LKPST_RSP", LKPST_RSP(r), limits::kFastestRate);
    in.opt_at_most("LKPST_MIX", LKPST_MIX(r), limits::kFastestRate);
    in.opt_at_most("LKSPST_CONC", LKSPST_CONC(r), limits::kPureConcentration * 1000.0f);
    in.opt_at_most("LKSPST_REA", LKSPST_REA(r), limits::kFastestRate);
    in.opt_at_most("LKSPST_BRY", LKSPST_BRY(r), limits::kFastestRate);
    in.opt_at_most("LKSPST_ACT", LKSPST_ACT(r), limits::kOceanDepthM);
    f.close();
  }

  // Settling velocities from m/year to m/day.
  PSETLR(1, r) = PSETLR(1, r) / 365.0f;
  PSETLR(2, r) = PSETLR(2, r) / 365.0f;
  NSETLR(1, r) = NSETLR(1, r) / 365.0f;
  NSETLR(2, r) = NSETLR(2, r) / 365.0f;

  // Initial nutrient masses (kg) = concentration (mg/L) x volume (m3) / 1000.
  const float vol = RES_VOL(r);
  RES_SOLP(r) = solp * vol / 1000.0f;
  RES_ORGP(r) = orgp * vol / 1000.0f;
  RES_NO3(r) = no3 * vol / 1000.0f;
  RES_NO2(r) = no2 * vol / 1000.0f;
  RES_NH3(r) = nh3 * vol / 1000.0f;
  RES_ORGN(r) = orgn * vol / 1000.0f;

  // The pesticide masses are formed from the parameters after their
  // defaults: a file that leaves the active bed depth blank keeps the bed's
  // pesticide, and a negative concentration (which the defaults make 0)
  // gives no negative mass.
  LWQDEF();
  LKPST_MASS(r) = LKPST_CONC(r) * vol;
  // Surface area (ha) of the lake at its initial volume; an empty lake has none.
  const float area = vol > 0.0f ? BR1(r) * std::pow(vol, BR2(r)) : 0.0f;
  LKSPST_MASS(r) = LKSPST_CONC(r) * LKSPST_ACT(r) * area * 10000.0f;
}

void LWQDEF() {
  const int r = DAY_OF_YEAR;
  objfile::check_number(io::RES_FILE, "reservoir file",
                        "of reservoirs (reservoir number of the reservoir command)", r,
                        CHLAR.extent(1));
  default_if_le_1em6(CHLAR(r), 1.0f);
  default_if_le_1em6(SECCIR(r), 1.0f);
  default_if_le_1em6(LKPST_CONC(r), 0.0f);
  default_if_le_1em6(LKPST_REA(r), 0.007f);
  default_if_le_1em6(LKPST_VOL(r), 0.01f);
  default_if_le_1em6(LKPST_KOC(r), 0.0f);
  default_if_le_1em6(LKPST_STL(r), 1.0f);
  default_if_le_1em6(LKPST_RSP(r), 0.002f);
  default_if_le_1em6(LKPST_MIX(r), 0.001f);
  default_if_le_1em6(LKSPST_CONC(r), 0.0f);
  default_if_le_1em6(LKSPST_REA(r), 0.05f);
  default_if_le_1em6(LKSPST_BRY(r), 0.002f);
  default_if_le_1em6(LKSPST_ACT(r), 0.03f);
}

}  // namespace okav
