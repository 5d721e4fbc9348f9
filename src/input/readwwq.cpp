// Watershed water-quality file: the basin-wide coefficients of in-stream
// algae, nutrient and oxygen kinetics and the chlorophyll-a coefficient of
// subbasin outflow.  Every line is optional; a missing, unreadable, zero or
// negative value takes its default.  The basin parameter reader has opened the
// file (it is left closed when the basin file names none or a missing one).
#include <string_view>

#include "input/basin_inputs.hpp"
#include "input/value_limits.hpp"
#include "io/listread.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Light extinction of the clearest water known (1/m).
constexpr float kClearestWater = 0.01f;

template <class T>
void default_if_le0(T& v, T d) {
  if (v <= T{0}) v = d;
}

}  // namespace

void READWWQ() {
  io::InFile& f = io::WWQ_FILE;
  if (f.is_open() && f.next_line()) {  // line 1: title
    int unused = 0;
    bool more = true;
    auto opt = [&](auto& v, std::string_view item = "value") {
      if (more && io::read_list_given(f, item, v) == io::ReadResult::End) more = false;
    };
    opt(unused);  // line 2
    // Values at or below 0 take the defaults below.  Parts of the algal
    // biomass, of the light and the ammonium preference are at most 1; the
    // other rates, ratios and coefficients at most the fastest rate of any
    // process; light passes no water more freely than the clearest.
    auto upto = [&](std::string_view item, float& v, float hi) {
      opt(v, item);
      if (more) limits::require_at_most(f, f.line_number(), item, v, hi);
    };
    // A share (of the algal biomass, of the light) is at most the whole; at
    // or below 0 it takes its default, as the rates do.
    auto share = [&](std::string_view item, float& v) { upto(item, v, 1.0f); };
    opt(ALGAE_GROWTH_OPTION, "ALGAE_GROWTH_OPTION");
    upto("CHLA_ALGAE_RATIO", CHLA_ALGAE_RATIO, limits::kFastestRate);
    if (more && CHLA_ALGAE_RATIO > 0.0f)
      limits::require_divisor(f, f.line_number(), "CHLA_ALGAE_RATIO", limits::kPureConcentration,
                              CHLA_ALGAE_RATIO, "the algal biomass of the largest chlorophyll");
    share("ALGAE_N_FRAC", ALGAE_N_FRAC);
    share("ALGAE_P_FRAC", ALGAE_P_FRAC);
    upto("ALGAE_O2_PROD", ALGAE_O2_PROD, limits::kFastestRate);
    upto("ALGAE_O2_RESP", ALGAE_O2_RESP, limits::kFastestRate);
    upto("NH3_OX_O2", NH3_OX_O2, limits::kFastestRate);
    upto("NO2_OX_O2", NO2_OX_O2, limits::kFastestRate);
    upto("ALGAE_GROWTH_MAX", ALGAE_GROWTH_MAX, limits::kFastestRate);
    upto("ALGAE_RESP_RATE", ALGAE_RESP_RATE, limits::kFastestRate);
    share("PAR_FRAC", PAR_FRAC);
    upto("ALGAE_LIGHT_SAT", ALGAE_LIGHT_SAT, limits::kFastestRate);
    upto("ALGAE_N_HALFSAT", ALGAE_N_HALFSAT, limits::kPureConcentration);
    upto("ALGAE_P_HALFSAT", ALGAE_P_HALFSAT, limits::kPureConcentration);
    upto("LIGHT_EXT_BASE", LIGHT_EXT_BASE, limits::kFastestRate);
    if (more && LIGHT_EXT_BASE > 0.0f)
      limits::require_within(f, f.line_number(), "LIGHT_EXT_BASE", LIGHT_EXT_BASE,
                             kClearestWater, limits::kFastestRate);
    upto("LIGHT_EXT_LINEAR", LIGHT_EXT_LINEAR, limits::kFastestRate);
    upto("LIGHT_EXT_NONLINEAR", LIGHT_EXT_NONLINEAR, limits::kFastestRate);
    upto("ALGAE_NH3_PREF", ALGAE_NH3_PREF, 1.0f);
    upto("SUB_CHLA_COEF", SUB_CHLA_COEF, limits::kFastestRate);
  }

  default_if_le0(ALGAE_GROWTH_OPTION, 2);
  default_if_le0(CHLA_ALGAE_RATIO, 50.0f);
  default_if_le0(ALGAE_N_FRAC, 0.08f);
  default_if_le0(ALGAE_P_FRAC, 0.015f);
  default_if_le0(ALGAE_O2_PROD, 1.6f);
  default_if_le0(ALGAE_O2_RESP, 2.0f);
  default_if_le0(NH3_OX_O2, 3.5f);
  default_if_le0(NO2_OX_O2, 1.07f);
  default_if_le0(ALGAE_GROWTH_MAX, 2.0f);
  default_if_le0(ALGAE_RESP_RATE, 2.5f);
  default_if_le0(PAR_FRAC, 0.3f);
  default_if_le0(ALGAE_LIGHT_SAT, 0.75f);
  default_if_le0(ALGAE_N_HALFSAT, 0.02f);
  default_if_le0(ALGAE_P_HALFSAT, 0.025f);
  default_if_le0(LIGHT_EXT_BASE, 1.0f);
  default_if_le0(LIGHT_EXT_LINEAR, 0.03f);
  default_if_le0(LIGHT_EXT_NONLINEAR, 0.054f);
  default_if_le0(ALGAE_NH3_PREF, 0.5f);
  default_if_le0(SUB_CHLA_COEF, 40.0f);

  // Light half-saturation from the file's units to those of the kinetics.
  ALGAE_LIGHT_SAT = ALGAE_LIGHT_SAT * 0.001f;
  ALGAE_LIGHT_SAT = ALGAE_LIGHT_SAT * 60.0f;

  // Sub-daily channel routing takes the algal rates per hour.
  if (TIME_STEP_OPTION == 3) {
    ALGAE_GROWTH_MAX = ALGAE_GROWTH_MAX / 24.0f;
    ALGAE_RESP_RATE = ALGAE_RESP_RATE / 24.0f;
  }

  f.close();
}

}  // namespace okav
