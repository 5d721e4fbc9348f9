// HRU general file: the HRU's share of its subbasin, slope and slope
// lengths, overland and lateral flow, canopy storage, compensation factors,
// initial residue, enrichment ratios, the pothole's parameters and initial
// contents, depth to the impervious layer, the soil carbon coefficients and
// the caps on outflow concentrations.
//
// One value per line, the rest of the line is description.  Line 1 is a
// title; lines 2-8 must be present; lines 9-39 may be missing from any line
// on, and then keep what they held (0, POT_K -1, ESCO and EPCO the basin
// values).  Lines 18 and 25-27 are text.  The default rules follow the
// reading, then the HRU's area, USLE topographic factor and initial pothole
// contents are derived.  The subbasin reader opens the file in
// io::HRU_FILE; this reader closes it.
#include <cmath>

#include "base/float_math.hpp"
#include "input/input.hpp"
#include "input/line_values.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

void READHRU() {
  io::InFile& f = io::HRU_FILE;
  const int h = CUR_HRU;
  LineValueReader r(f);

  // The file's compensation factors replace the basin values only when given.
  float esco = 0.0f;
  float epco = 0.0f;

  // Bounds of what no field has: lengths beyond the Earth's circumference,
  // depths beyond the deepest water, concentrations beyond the substance
  // itself, rates and factors beyond the fastest, shares above 1; no
  // negative canopy storage, share, decay or seepage rate.  Other values at
  // or below 0 keep the meaning "not given" (their defaults below).
  const float length_m = limits::kEarthCircumferenceM;
  const float depth_mm = limits::kDeepestMm;
  const float conc = limits::kPureConcentration;
  const float rate = limits::kFastestRate;

  r.title("title");
  // A share of the subbasin below 0 or above 1 or a negative roughness is
  // no physical value (a share of 0 means "not given").
  r.value("HRU_FR", HRU_FR(h));
  limits::require_not_negative(f, r.line(), "HRU_FR", HRU_FR(h));
  limits::require_at_most(f, r.line(), "HRU_FR", HRU_FR(h), 1.0f);
  const int fr_line = r.line();
  // A share given is at least a billionth of the subbasin: below that the
  // HRU's area in ha is no size the water balance can divide by.
  if (HRU_FR(h) > 0.0f)
    limits::require_within(f, fr_line, "HRU_FR", HRU_FR(h), 1.0e-9f, 1.0f);
  r.value("SLSUBBSN", SLSUBBSN(h));
  // A slope given is at least a millimetre long; 0 is none given (the
  // default follows), and no slope is of negative length or steepness.
  limits::require_not_negative(f, r.line(), "SLSUBBSN", SLSUBBSN(h));
  if (SLSUBBSN(h) > 0.0f)
    limits::require_within(f, r.line(), "SLSUBBSN", SLSUBBSN(h), 0.001f, length_m);
  r.value("HRU_SLP", HRU_SLP(h));
  limits::require_not_negative(f, r.line(), "HRU_SLP", HRU_SLP(h));
  r.value("OV_N", OV_N(h));
  // Manning's n of overland flow: some 0.01 for smooth pavement to 0.8 for
  // dense forest litter; 10 is no surface's.
  limits::require_within(f, r.line(), "OV_N", OV_N(h), 0.0f, 10.0f);
  r.value("LAT_TTIME", LAT_TTIME(h));
  limits::require_at_most(f, r.line(), "LAT_TTIME", LAT_TTIME(h), rate);
  r.value("LAT_SED", LAT_SED(h));
  limits::require_within(f, r.line(), "LAT_SED", LAT_SED(h), 0.0f, conc);
  r.value("SLSOIL", SLSOIL(h));
  limits::require_within(f, r.line(), "SLSOIL", SLSOIL(h), 0.0f, length_m);
  // A length that is given (0 or less keeps the default) is at least a millimetre.
  if (SLSOIL(h) > 0.0f)
    limits::require_within(f, r.line(), "SLSOIL", SLSOIL(h), 0.001f, length_m);

  r.opt("CANMX", CANMX(h), 0.0f, depth_mm);
  r.opt_named("ESCO", esco);
  // 0 or less leaves the basin value; EPCO above 1 is taken as 1 below.
  if (r.more()) limits::require_at_most(f, r.line(), "ESCO", esco, 1.0f);
  r.opt_named("EPCO", epco);
  r.opt_at_most("RSDIN", RSDIN(h), limits::kHeaviestLoadKgHa);
  r.opt_at_most("ERORGN", ERORGN(h), rate);
  r.opt_at_most("ERORGP", ERORGP(h), rate);
  r.opt("POT_FR", POT_FR(h), 0.0f, 1.0f);
  r.opt("FLD_FR", FLD_FR(h), 0.0f, 1.0f);
  r.opt("RIP_FR", RIP_FR(h), 0.0f, 1.0f);
  r.opt_text();
  // A tile outflow below 0 would put water into the pothole from nowhere.
  r.opt("POT_TILEMM", POT_TILEMM(h), 0.0f, depth_mm);
  // A largest volume below 0 would hold less than no water.
  r.opt("POT_VOLXMM", POT_VOLXMM(h), 0.0f, depth_mm);
  r.opt("POT_VOLMM", POT_VOLMM(h), 0.0f, depth_mm);
  const int pot_vol_line = r.line();
  r.opt_at_most("POT_NSED", POT_NSED(h), conc);
  const int pot_sed_line = r.line();
  // The day's share of the pothole's nitrate lost: a fraction (more than the
  // whole would leave a negative amount).
  r.opt("POT_NO3L", POT_NO3L(h), 0.0f, 1.0f);
  r.opt_at_most("DEP_IMP", DEP_IMP(h), depth_mm);
  r.opt_text();
  r.opt_text();
  r.opt_text();
  r.opt_at_most("EVPOT", EVPOT(h), rate);
  r.opt_at_most("DIS_STREAM", DIS_STREAM(h), length_m);
  r.opt_at_most("CF", CF(h), rate);
  r.opt_at_most("CFH", CFH(h), rate);
  r.opt_at_most("CFDEC", CFDEC(h), rate);
  r.opt_at_most("SED_CON", SED_CON(h), conc);
  r.opt_at_most("ORGN_CON", ORGN_CON(h), conc);
  r.opt_at_most("ORGP_CON", ORGP_CON(h), conc);
  r.opt_at_most("SOLN_CON", SOLN_CON(h), conc);
  r.opt_at_most("SOLP_CON", SOLP_CON(h), conc);
  r.opt("POT_SOLPL", POT_SOLPL(h), 0.0f, rate);
  // A pothole conductivity not above 0 is none given (-1 by default): the
  // first soil layer's is used.
  r.opt_at_most("POT_K", POT_K(h), rate);

  // Defaults and limits, in this order (SLSOIL takes the defaulted SLSUBBSN).
  if (esco > 0.0001f) ESCO(h) = esco;
  if (epco > 0.0001f) EPCO(h) = epco;
  if (DEP_IMP(h) <= 0.0f) DEP_IMP(h) = DEP_IMP_DEFAULT;
  if (HRU_FR(h) <= 0.0f) HRU_FR(h) = 0.0000001f;
  if (SLSUBBSN(h) <= 0.0f) SLSUBBSN(h) = 50.0f;
  if (HRU_SLP(h) <= 0.0001f) HRU_SLP(h) = 0.0001f;
  if (HRU_SLP(h) >= 1.0f) HRU_SLP(h) = 1.0f;
  if (SLSOIL(h) <= 0.0f) SLSOIL(h) = SLSUBBSN(h);
  if (ESCO(h) <= 0.0f) ESCO(h) = 0.95f;
  if (EPCO(h) <= 0.0f || EPCO(h) > 1.0f) EPCO(h) = 1.0f;
  if (EVPOT(h) <= 0.0f) EVPOT(h) = 0.5f;
  if (DIS_STREAM(h) <= 0.0f) DIS_STREAM(h) = 35.0f;
  if (CF(h) <= 0.0f) CF(h) = 1.0f;
  if (CFH(h) <= 0.0f) CFH(h) = 1.0f;
  if (CFDEC(h) <= 0.0f) CFDEC(h) = 0.055f;

  // USLE topographic factor from the slope steepness and length.
  const float slope = HRU_SLP(h);
  const float m = 0.6f * (1.0f - std::exp(-35.835f * slope));
  const float sin_theta = std::sin(atan_f(slope));
  USLE_LS(h) = std::pow(SLSUBBSN(h) / 22.128f, m) *
               (65.41f * sin_theta * sin_theta + 4.56f * sin_theta + 0.065f);

  // Areas and the pothole's water and sediment from values far beyond any
  // field (a fraction or a concentration of 10^30) would pass the largest
  // real: refused by name.
  const double area_km2 =
      static_cast<double>(SUB_KM(DAY_OF_YEAR)) * static_cast<double>(HRU_FR(h));
  limits::require_real_range_at(f, fr_line, "HRU_FR", area_km2 * 100.0,
                                "the HRU's area in ha (the share of the subbasin file's SUB_KM)");
  HRU_KM(h) = SUB_KM(DAY_OF_YEAR) * HRU_FR(h);
  HRU_HA(h) = HRU_KM(h) * 100.0f;
  const double pot_m3_check =
      10.0 * static_cast<double>(POT_VOLMM(h)) * static_cast<double>(HRU_HA(h));
  limits::require_real_range_at(f, pot_vol_line, "POT_VOLMM", pot_m3_check,
                                "the pothole's water in m3");
  limits::require_real_range_at(f, pot_sed_line, "POT_NSED",
                                static_cast<double>(POT_NSED(h)) * (pot_m3_check / 1000000.0),
                                "the pothole's sediment in t");
  LAT_SED(h) = LAT_SED(h) * 0.001f;

  // The pothole starts with its initial depth of water; its sediment, all
  // counted as clay, follows from the concentration and the volume in m3.
  // An HRU without a pothole (no area draining to it) holds none: nothing
  // would ever release it.
  const float start_mm = POT_FR(h) > 0.0f ? POT_VOLMM(h) : 0.0f;
  POT_VOL(h) = start_mm;
  const float pot_m3 = 10.0f * start_mm * HRU_HA(h);
  const float pot_mio_m3 = pot_m3 / 1000000.0f;  // million m3: mg/L x this gives t
  POT_SED(h) = POT_NSED(h) * pot_mio_m3;
  POT_SAN(h) = 0.0f;
  POT_SIL(h) = 0.0f;
  POT_CLA(h) = POT_NSED(h) * pot_mio_m3;
  POT_SAG(h) = 0.0f;
  POT_LAG(h) = 0.0f;

  f.close();
}

}  // namespace okav
