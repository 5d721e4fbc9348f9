// Reach routing file of reach CUR_REACH: the main channel's dimensions,
// roughness and bed conductivity (lines 1-8, required), then the erosion
// parameters, bank storage, canal switch and sediment routing method (lines
// 9-25, optional from any line on).  After reading, the defaults and limits
// are applied, the particle make-up of bank and bed is derived from their
// median diameters, the critical shear stress and erodibility get their
// defaults from it, and the channel dimensions as read are kept for
// degradation and for restoring the initial state.
//
// The configuration reader has opened the file into RTE_FILE; this reader
// reads it from its first line and closes it.
#include <cmath>
#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "input/dbrecord.hpp"
#include "input/input.hpp"
#include "input/line_values.hpp"
#include "input/object_files.hpp"
#include "input/value_limits.hpp"
#include "io/format.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr const char* kWhat = "reach routing file";

// Flattest main channel (m/m): 0.1 mm of fall over the Earth's circumference.
constexpr float kFlattestSlope = 1.0e-4f / limits::kEarthCircumferenceM;
// Densest matter (g/cm3): osmium.
constexpr float kDensestMatter = 22.6f;

struct Fractions {
  float clay, silt, sand, gravel;
};

// Particle-size make-up of channel material from its median diameter (mm).
Fractions particle_fractions(float d) {
  if (d <= 0.005f) return {0.65f, 0.15f, 0.15f, 0.05f};
  if (d <= 0.05f) return {0.15f, 0.65f, 0.15f, 0.05f};
  if (d <= 2.0f) return {0.15f, 0.15f, 0.65f, 0.05f};
  return {0.05f, 0.15f, 0.15f, 0.65f};
}

// Critical shear stress (N/m2) of channel material from its percentage of
// silt and clay c, scaled by the reach's erodibility or cover factor.
float critical_shear(float c, float factor) {
  return (0.1f + 0.1779f * c + 0.0028f * (c * c) - 2.34e-5f * (c * c * c)) * factor;
}

// Erodibility (cm3/(N s)) of channel material from its critical shear stress.
float erodibility(float tc) { return tc <= 1.0e-6f ? 0.2f : 0.2f / std::sqrt(tc); }

void clamp_factor(float& v, float low, float high) {
  if (v <= low) v = low;
  if (v >= high) v = high;
}

// Bank or bed material: its median diameter (micrometres) with default and
// upper limit, and the particle make-up that diameter gives.
void set_material(float& d50, float dflt, float& clay, float& silt, float& sand, float& gravel) {
  if (d50 <= 1.0e-6f) d50 = dflt;
  if (d50 > 10000.0f) d50 = 10000.0f;
  const Fractions f = particle_fractions(d50 / 1000.0f);
  clay = f.clay;
  silt = f.silt;
  sand = f.sand;
  gravel = f.gravel;
}

// Line 24 (the current line of `f`): twelve monthly erodibility factors in
// fields of 6 columns, two implied decimals.  A blank field is 0; one that
// cannot be read is refused naming its month.
void read_monthly_factors(const io::InFile& f, int r) {
  dbrec::FixedFields fields;
  fields.set_line(f.current(), f.name(), f.line_number());
  for (int m = 1; m <= 12; ++m) {
    float v = 0.0f;
    fields.real("CH_ERODMO(" + std::to_string(m) + ")", (m - 1) * 6 + 1, 6, 2, v);
    CH_ERODMO(r, m) = v;
  }
  fields.refuse_spills();
}

}  // namespace

void READRTE() {
  io::InFile& f = io::RTE_FILE;
  const int r = CUR_REACH;
  if (!f.is_open())
    fatal_input(objfile::label(f, kWhat), 0, "",
                "the reach routing file named on " + objfile::config_line() +
                    " cannot be opened (missing or unreadable)");
  objfile::check_number(f, kWhat, "of reaches (reach number of the route command)", r,
                        CH_L2.extent(1));
  const std::string name = f.name();

  // ---- lines 1-8: required ----
  LineValueReader in(f);
  in.title("title");
  in.value("CH_W(2)", CH_W(2, r));
  const int width_line = f.line_number();
  in.value("CH_D", CH_D(r));
  const int depth_line = f.line_number();
  in.value("CH_S(2)", CH_S(2, r));
  const int slope_line = f.line_number();
  in.value("CH_L2", CH_L2(r));
  // A length of 0 takes the default; a reach is at least a millimetre long.
  if (CH_L2(r) != 0.0f)
    limits::require_within(f, f.line_number(), "CH_L2", CH_L2(r), 1.0e-6f,
                           limits::kEarthCircumferenceKm);
  in.value("CH_N(2)", CH_N(2, r));
  in.value("CH_K(2)", CH_K(2, r));
  // Water seeps out through the bed: a negative conductivity would create it.
  limits::require_within(f, f.line_number(), "CH_K(2)", CH_K(2, r), 0.0f, limits::kFastestRate);
  in.value("CH_COV1", CH_COV1(r));

  // The channel coefficients divide by the width and the depth of the
  // main channel: a routed reach needs both.
  if (!(CH_W(2, r) > 0.0f))
    fatal_input(name, width_line, "CH_W(2)",
                "the width of the main channel must be greater than 0");
  if (!(CH_D(r) > 0.0f))
    fatal_input(name, depth_line, "CH_D", "the depth of the main channel must be greater than 0");
  // A main channel is at least a millimetre wide and deep.
  limits::require_within(f, width_line, "CH_W(2)", CH_W(2, r), 0.001f,
                         limits::kEarthCircumferenceM);
  limits::require_within(f, depth_line, "CH_D", CH_D(r), 0.001f, limits::kOceanDepthM);
  // A slope of 0 takes the default; none is negative.  A positive slope is at most
  // vertical, and at least the fall a height of a tenth of a millimetre gives
  // over the longest reach on the Earth: below that the channel's depth for a
  // flow would be searched for over an unbounded range.
  limits::require_not_negative(f, slope_line, "CH_S(2)", CH_S(2, r));
  if (CH_S(2, r) > 0.0f)
    limits::require_within(f, slope_line, "CH_S(2)", CH_S(2, r), kFlattestSlope, 1.0f);

  // ---- lines 9-25: optional; the end of the file stops the reading ----
  // Values at or below 0 take their defaults; none is larger than the
  // bounds of the Earth (widths, depths) or of matter (densities in g/cm3
  // below that of the densest metal, concentrations, rates).
  in.opt_named("CH_COV2", CH_COV2(r));
  in.opt_at_most("CH_WDR", CH_WDR(r), limits::kEarthCircumferenceM);
  in.opt_at_most("ALPHA_BNK", ALPHA_BNK(r), limits::kFastestRate);
  in.opt_named("ICANAL", ICANAL(r));
  in.opt_at_most("CH_ONCO", CH_ONCO(r), limits::kPureConcentration);
  in.opt_at_most("CH_OPCO", CH_OPCO(r), limits::kPureConcentration);
  in.opt_at_most("CHSIDE", CHSIDE(r), limits::kEarthCircumferenceM);
  in.opt_at_most("CH_BNK_BD", CH_BNK_BD(r), kDensestMatter);
  in.opt_at_most("CH_BED_BD", CH_BED_BD(r), kDensestMatter);
  in.opt_at_most("CH_BNK_KD", CH_BNK_KD(r), limits::kFastestRate);
  in.opt_at_most("CH_BED_KD", CH_BED_KD(r), limits::kFastestRate);
  in.opt_named("CH_BNK_D50", CH_BNK_D50(r));
  in.opt_named("CH_BED_D50", CH_BED_D50(r));
  in.opt_at_most("TC_BNK", TC_BNK(r), limits::kFastestRate);
  in.opt_at_most("TC_BED", TC_BED(r), limits::kFastestRate);
  in.opt_text();
  if (in.more()) read_monthly_factors(f, r);
  in.opt_named("CH_EQN", CH_EQN(r));
  f.close();

  // ---- defaults, limits and derived values, in this order ----
  if (CH_S(2, r) <= 0.0f) CH_S(2, r) = 0.0001f;
  if (CH_N(2, r) <= 0.01f) CH_N(2, r) = 0.01f;
  if (CH_N(2, r) >= 0.70f) CH_N(2, r) = 0.70f;
  if (CH_L2(r) <= 0.0f) CH_L2(r) = 0.001f;
  if (CH_WDR(r) <= 0.0f) CH_WDR(r) = 3.5f;
  if (CHSIDE(r) <= 1.0e-6f) CHSIDE(r) = 2.0f;

  // The simplified stream-power method takes the factors as fractions; the
  // transport-capacity methods as multipliers of the critical shear stress.
  if (CH_EQN(r) <= 0) {
    CH_EQN(r) = 0;
    clamp_factor(CH_COV1(r), 0.0f, 1.0f);
    clamp_factor(CH_COV2(r), 0.0f, 1.0f);
  } else {
    for (float* v : {&CH_COV1(r), &CH_COV2(r)}) {
      if (*v <= 0.0f) *v = 1.0f;
      if (*v >= 25.0f) *v = 25.0f;
    }
  }

  set_material(CH_BNK_D50(r), 50.0f, CH_BNK_CLA(r), CH_BNK_SIL(r), CH_BNK_SAN(r), CH_BNK_GRA(r));
  set_material(CH_BED_D50(r), 500.0f, CH_BED_CLA(r), CH_BED_SIL(r), CH_BED_SAN(r), CH_BED_GRA(r));

  if (CH_BNK_BD(r) <= 1.0e-6f) CH_BNK_BD(r) = 1.40f;
  if (CH_BED_BD(r) <= 1.0e-6f) CH_BED_BD(r) = 1.50f;

  if (TC_BNK(r) <= 1.0e-6f)
    TC_BNK(r) = critical_shear(100.0f * (CH_BNK_SIL(r) + CH_BNK_CLA(r)), CH_COV1(r));
  if (TC_BED(r) <= 1.0e-6f)
    TC_BED(r) = critical_shear(100.0f * (CH_BED_SIL(r) + CH_BED_CLA(r)), CH_COV2(r));

  if (CH_BNK_KD(r) <= 1.0e-6f) CH_BNK_KD(r) = erodibility(TC_BNK(r));
  if (CH_BED_KD(r) <= 1.0e-6f) CH_BED_KD(r) = erodibility(TC_BED(r));

  float months = 0.0f;
  for (int m = 1; m <= 12; ++m) months += CH_ERODMO(r, m);
  if (months < 1.0e-6f)
    for (int m = 1; m <= 12; ++m) CH_ERODMO(r, m) = CH_COV1(r);

  if (CH_ONCO(r) <= 0.0f) CH_ONCO(r) = CH_ONCO_DEFAULT;
  if (CH_OPCO(r) <= 0.0f) CH_OPCO(r) = CH_OPCO_DEFAULT;

  CH_DI(r) = CH_D(r);
  CH_LI(r) = CH_L2(r);
  CH_SI(r) = CH_S(2, r);
  CH_WI(r) = CH_W(2, r);
}

}  // namespace okav
