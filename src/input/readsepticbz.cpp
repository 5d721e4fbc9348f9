// Septic system file of one HRU: the septic type (an id of the septic
// database), the first year of operation, the starting state, capacity and
// biozone geometry, and the coefficients of the biozone process.
//
// A title line, then 27 values one per line.  The title must be present; a
// septic type below 1 (or left blank) means the HRU has no
// septic system and nothing further is read.  The other values may be missing
// from any line on and keep their start values.  Five coefficients are given
// in the file in units 100 (1000 for COEFF_SLG1) times those the biozone
// process uses and are scaled before the defaults are applied, so a value
// that scales to 1e-6 or less takes the default too.  The daily effluent
// depth QSTEMM follows from the septic type's flow, the capacity and the
// biozone area.
//
// The run ends, naming the file, for a file that ends right after its title
// (no septic type), a septic type that is not an id of the septic database,
// and a biozone area of 0 or less for a system that takes part in the
// simulation (the effluent is spread over that area).  The subbasin reader
// opens the file in io::SEP_FILE; this reader closes it.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/fatal.hpp"
#include "input/database_entries.hpp"
#include "input/input.hpp"
#include "input/line_values.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace okav {

namespace {

// Densest matter (kg/m3): osmium.
constexpr float kDensestMatter = 22600.0f;
// Deepest daily effluent a biozone takes (mm): a household's effluent lies
// about 10 mm deep a day on its drain field; a metre a day would flood any
// soil a hundred times over.
constexpr float kDeepestEffluent = 1000.0f;

std::string depth_text(double d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", d);
  return buf;
}

void default_if_small(float& v, float d) {
  if (v <= 1.0e-6f) v = d;
}
}  // namespace

SepticBiozoneLines SEPTIC_BZ_LINES;
namespace {
// The lines belong to the run whose file gave them (the state reset).
const StateResetHook forget_biozone_lines([] { SEPTIC_BZ_LINES = SepticBiozoneLines{}; });
}  // namespace

void READSEPTICBZ() {
  io::InFile& f = io::SEP_FILE;
  const int h = CUR_HRU;
  LineValueReader r(f);

  r.title("title");
  r.opt_named("ISEP_TYP", ISEP_TYP(h));
  if (!r.more())
    fatal_input(f.name(), f.line_number() + 1, "ISEP_TYP",
                "the septic file ends after its title: no septic type is given");
  if (ISEP_TYP(h) < 1) {  // a septic file without a septic system
    f.close();
    return;
  }
  // The septic type is an id of the septic database named on file.cio line
  // 78, the line a watershed with septic systems needs.
  if (SEPTIC_DB_NAME.blank())
    fatal_input("file.cio", 78, "septic database",
                "file.cio names no septic database on line 78 (the line is blank, or the file "
                "ends before it), but " + f.name() + " line " + std::to_string(f.line_number()) +
                    " gives HRU " + std::to_string(h) + " septic type " +
                    std::to_string(ISEP_TYP(h)) + ", whose record that database holds");
  // An entry past the end of a table cut short: the line that cut it.
  if (ISEP_TYP(h) > SEPTIC_DB_MAX && database_table_cut(Database::septic))
    require_database_entry(Database::septic, ISEP_TYP(h), "septic type", f.name(),
                           f.line_number(), "ISEP_TYP");
  if (ISEP_TYP(h) > SEPTIC_DB_MAX)
    fatal_range(f.name(), f.line_number(), "ISEP_TYP", "septic database (septic type ISEP_TYP)",
                ISEP_TYP(h), 1,
                SEPTIC_DB_MAX);

  // The septic type needs its record of the septic database: its effluent
  // flow and concentrations are what the system discharges.
  require_database_entry(Database::septic, ISEP_TYP(h), "septic type", f.name(), f.line_number(),
                         "ISEP_TYP");

  int bz_area_line = 0;  // line that gave the biozone area (0: not reached)
  int cap_line = 0;
  r.opt_named("ISEP_IYR", ISEP_IYR(h));
  r.opt_named("ISEP_OPT", ISEP_OPT(h));
  r.opt_named("SEP_CAP", SEP_CAP(h));
  if (r.more()) cap_line = f.line_number();
  // A system serves one person at least, and never more than live on the
  // Earth.
  if (!(SEP_CAP(h) >= 1.0f && SEP_CAP(h) <= limits::kWorldPopulation))
    fatal_input(f.name(), cap_line, "SEP_CAP",
                "the capacity " + limits::value_text(SEP_CAP(h)) +
                    (cap_line > 0 ? "" : " (the file ends before it)") +
                    " persons lies outside 1 to " + limits::value_text(limits::kWorldPopulation));
  r.opt("BZ_AREA", BZ_AREA(h), -limits::kFastestRate, limits::kEarthLandHa * 1.0e4f);
  if (r.more()) bz_area_line = f.line_number();
  r.opt_named("ISEP_TFAIL", ISEP_TFAIL(h));
  // Depths (mm), distances (m), densities (kg/m3) and the rates and
  // coefficients of the biozone: those at or below their small limit take
  // the defaults below, none lies beyond the bounds of the Earth and of
  // matter.
  SEPTIC_BZ_LINES = {h, 0, 0};
  r.opt_at_most("BZ_Z", BZ_Z(h), limits::kOceanDepthM * 1000.0f);
  if (r.more()) SEPTIC_BZ_LINES.bz_z = r.line();
  r.opt_at_most("BZ_THK", BZ_THK(h), limits::kOceanDepthM * 1000.0f);
  if (r.more()) SEPTIC_BZ_LINES.bz_thk = r.line();
  r.opt_named("SEP_STRM_DIST", SEP_STRM_DIST(h));
  r.opt_named("SEP_DEN", SEP_DEN(h));
  r.opt_at_most("BIO_BD", BIO_BD(h), kDensestMatter);
  r.opt_at_most("COEFF_BOD_DC", COEFF_BOD_DC(h), limits::kFastestRate);
  r.opt_at_most("COEFF_BOD_CONV", COEFF_BOD_CONV(h), limits::kFastestRate);
  r.opt_at_most("COEFF_FC1", COEFF_FC1(h), limits::kFastestRate);
  r.opt_at_most("COEFF_FC2", COEFF_FC2(h), limits::kFastestRate);
  const int fc2_line = f.line_number();
  r.opt_at_most("COEFF_FECAL", COEFF_FECAL(h), limits::kFastestRate);
  r.opt_at_most("COEFF_PLQ", COEFF_PLQ(h), limits::kFastestRate);
  r.opt_at_most("COEFF_MRT", COEFF_MRT(h), limits::kFastestRate);
  r.opt_at_most("COEFF_RSP", COEFF_RSP(h), limits::kFastestRate);
  r.opt_at_most("COEFF_SLG1", COEFF_SLG1(h), limits::kFastestRate);
  r.opt_at_most("COEFF_SLG2", COEFF_SLG2(h), limits::kFastestRate);
  const int slg2_line = f.line_number();
  r.opt_at_most("COEFF_NITR", COEFF_NITR(h), limits::kFastestRate);
  r.opt_at_most("COEFF_DENITR", COEFF_DENITR(h), limits::kFastestRate);
  r.opt("COEFF_PDISTRB", COEFF_PDISTRB(h), 0.0f, limits::kFastestRate);
  r.opt("COEFF_PSORPMAX", COEFF_PSORPMAX(h), 0.0f, limits::kPureConcentration);
  r.opt("COEFF_SOLPSLP", COEFF_SOLPSLP(h), -limits::kFastestRate, limits::kFastestRate);
  r.opt("COEFF_SOLPINTC", COEFF_SOLPINTC(h), -limits::kFastestRate, limits::kFastestRate);

  // The file's units of the rate coefficients to those of the biozone process.
  COEFF_MRT(h) = COEFF_MRT(h) * 0.01f;
  COEFF_RSP(h) = COEFF_RSP(h) * 0.01f;
  COEFF_NITR(h) = COEFF_NITR(h) * 0.01f;
  COEFF_DENITR(h) = COEFF_DENITR(h) * 0.01f;
  COEFF_SLG1(h) = COEFF_SLG1(h) * 0.001f;

  // Daily effluent as a depth over the biozone (m3/day over m2, in mm).  A
  // system that never takes part in the simulation needs none.
  if (BZ_AREA(h) > 0.0f) {
    // No soil takes a metre of water a day: a biozone so small that its
    // effluent depth passes that is no drain field.
    const double depth = static_cast<double>(SPTQS(ISEP_TYP(h))) * static_cast<double>(SEP_CAP(h)) /
                         static_cast<double>(BZ_AREA(h)) * 1000.0;
    if (!(depth <= static_cast<double>(kDeepestEffluent)))
      fatal_input(f.name(), bz_area_line, "BZ_AREA",
                  "the biozone area " + limits::value_text(BZ_AREA(h)) +
                      " m2 spreads the effluent of " + limits::value_text(SEP_CAP(h)) +
                      " persons, at the flow SPTQS " +
                      limits::value_text(SPTQS(ISEP_TYP(h))) +
                      " m3 a day per person of septic type " + std::to_string(ISEP_TYP(h)) +
                      database_entry_place(Database::septic, ISEP_TYP(h), 1) + ", " +
                      depth_text(depth) + " mm deep a day, above " +
                      limits::value_text(kDeepestEffluent) +
                      " mm: write the area of the systems' drain fields here, or, where SPTQS "
                      "(the first value of the type's second line in the septic database) is "
                      "not the flow per person meant, mend it there");
    QSTEMM(h) = SPTQS(ISEP_TYP(h)) * SEP_CAP(h) / BZ_AREA(h) * 1000.0f;
  } else if (ISEP_OPT(h) != 0) {
    char area[32];
    std::snprintf(area, sizeof area, "%g", static_cast<double>(BZ_AREA(h)));
    const std::string detail =
        "the biozone area is " + std::string(area) +
        (bz_area_line > 0 ? " m2" : " m2 (the file ends before it)") +
        "; it must be above 0 for a septic system that is simulated";
    fatal_input(f.name(), bz_area_line, "BZ_AREA", detail);
  }

  if (ISEP_IYR(h) == 0) ISEP_IYR(h) = CUR_YEAR;

  default_if_small(BZ_Z(h), 500.0f);
  default_if_small(BZ_THK(h), 20.0f);
  default_if_small(BIO_BD(h), 1000.0f);
  default_if_small(COEFF_BOD_DC(h), 9.33f);
  default_if_small(COEFF_BOD_CONV(h), 0.42f);
  default_if_small(COEFF_FC1(h), 30.0f);
  default_if_small(COEFF_FC2(h), 0.7f);
  default_if_small(COEFF_FECAL(h), 0.11f);
  default_if_small(COEFF_PLQ(h), 0.1f);
  default_if_small(COEFF_MRT(h), 0.025f);
  default_if_small(COEFF_RSP(h), 0.0156f);
  default_if_small(COEFF_SLG1(h), 4.0e-8f);
  default_if_small(COEFF_SLG2(h), 1.5f);
  default_if_small(COEFF_NITR(h), 0.086f);
  default_if_small(COEFF_DENITR(h), 0.00432f);

  // The power laws of the biozone: the field capacity grows with the pore
  // gap (at most the biozone's thickness, mm) to the power COEFF_FC2, the
  // biomass sloughs with the day's percolation (at most the effluent depth)
  // to the power COEFF_SLG2.
  // Compared as powers of ten, so that the test itself cannot overflow.
  auto require_power = [&](int line, const char* item, float coef, double base, float exponent,
                           const char* what) {
    const double lg = std::log10(static_cast<double>(coef)) +
                      static_cast<double>(exponent) * std::log10(std::max(1.0, base));
    if (lg <= std::log10(static_cast<double>(FLT_MAX))) return;
    fatal_input(f.name(), line, item,
                "the value is too large: " + std::string(what) +
                    " exceeds the largest real number");
  };
  require_power(fc2_line, "COEFF_FC2", COEFF_FC1(h), static_cast<double>(BZ_THK(h)), COEFF_FC2(h),
                "the field capacity growth of the biozone");
  // The sloughing takes that power times the biomass: 1e6 kg/ha stands for
  // a biozone packed with it.
  require_power(slg2_line, "COEFF_SLG2", COEFF_SLG1(h) * 1.0e6f,
                static_cast<double>(QSTEMM(h)) + static_cast<double>(BZ_THK(h)), COEFF_SLG2(h),
                "the sloughing of the biozone biomass");

  f.close();
}

}  // namespace okav
