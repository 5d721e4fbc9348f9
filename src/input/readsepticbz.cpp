// Septic system file of one HRU: the septic type (an id of the septic
// database), the first year of operation, the starting state, capacity and
// biozone geometry, and the coefficients of the biozone process.
//
// A title line, then 27 values one per line.  The title must be present; a
// septic type below 1 (or one that cannot be read) means the HRU has no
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
#include <cstdio>
#include <string>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "input/line_values.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
void default_if_small(float& v, float d) {
  if (v <= 1.0e-6f) v = d;
}
}  // namespace

void READSEPTICBZ() {
  io::InFile& f = io::SEP_FILE;
  const int h = CUR_HRU;
  LineValueReader r(f);

  r.title("title");
  r.opt(ISEP_TYP(h));
  if (!r.more())
    fatal_input(f.name(), f.line_number() + 1, "ISEP_TYP",
                "the septic file ends after its title: no septic type is given");
  if (ISEP_TYP(h) < 1) {  // a septic file without a septic system
    f.close();
    return;
  }
  if (ISEP_TYP(h) > SEPTIC_DB_MAX)
    fatal_range(f.name(), f.line_number(), "ISEP_TYP", "septic database (septic type ISEP_TYP)",
                ISEP_TYP(h), 1,
                SEPTIC_DB_MAX);

  int bz_area_line = 0;  // line that gave the biozone area (0: not reached)
  r.opt(ISEP_IYR(h));
  r.opt(ISEP_OPT(h));
  r.opt(SEP_CAP(h));
  r.opt(BZ_AREA(h));
  if (r.more()) bz_area_line = f.line_number();
  r.opt(ISEP_TFAIL(h));
  r.opt(BZ_Z(h));
  r.opt(BZ_THK(h));
  r.opt(SEP_STRM_DIST(h));
  r.opt(SEP_DEN(h));
  r.opt(BIO_BD(h));
  r.opt(COEFF_BOD_DC(h));
  r.opt(COEFF_BOD_CONV(h));
  r.opt(COEFF_FC1(h));
  r.opt(COEFF_FC2(h));
  r.opt(COEFF_FECAL(h));
  r.opt(COEFF_PLQ(h));
  r.opt(COEFF_MRT(h));
  r.opt(COEFF_RSP(h));
  r.opt(COEFF_SLG1(h));
  r.opt(COEFF_SLG2(h));
  r.opt(COEFF_NITR(h));
  r.opt(COEFF_DENITR(h));
  r.opt(COEFF_PDISTRB(h));
  r.opt(COEFF_PSORPMAX(h));
  r.opt(COEFF_SOLPSLP(h));
  r.opt(COEFF_SOLPINTC(h));

  // The file's units of the rate coefficients to those of the biozone process.
  COEFF_MRT(h) = COEFF_MRT(h) * 0.01f;
  COEFF_RSP(h) = COEFF_RSP(h) * 0.01f;
  COEFF_NITR(h) = COEFF_NITR(h) * 0.01f;
  COEFF_DENITR(h) = COEFF_DENITR(h) * 0.01f;
  COEFF_SLG1(h) = COEFF_SLG1(h) * 0.001f;

  // Daily effluent as a depth over the biozone (m3/day over m2, in mm).  A
  // system that never takes part in the simulation needs none.
  if (BZ_AREA(h) > 0.0f) {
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

  f.close();
}

}  // namespace okav
