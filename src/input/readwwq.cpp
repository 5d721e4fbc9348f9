// Watershed water-quality file: the basin-wide coefficients of in-stream
// algae, nutrient and oxygen kinetics and the chlorophyll-a coefficient of
// subbasin outflow.  Every line is optional; a missing, unreadable, zero or
// negative value takes its default.  The basin parameter reader has opened the
// file (it is left closed when the basin file names none or a missing one).
#include "input/basin_inputs.hpp"
#include "io/listread.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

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
    auto opt = [&](auto& v) {
      if (more && io::read_list_optional(f, v) == io::ReadResult::End) more = false;
    };
    opt(unused);  // line 2
    opt(ALGAE_GROWTH_OPTION);
    opt(CHLA_ALGAE_RATIO);
    opt(ALGAE_N_FRAC);
    opt(ALGAE_P_FRAC);
    opt(ALGAE_O2_PROD);
    opt(ALGAE_O2_RESP);
    opt(NH3_OX_O2);
    opt(NO2_OX_O2);
    opt(ALGAE_GROWTH_MAX);
    opt(ALGAE_RESP_RATE);
    opt(PAR_FRAC);
    opt(ALGAE_LIGHT_SAT);
    opt(ALGAE_N_HALFSAT);
    opt(ALGAE_P_HALFSAT);
    opt(LIGHT_EXT_BASE);
    opt(LIGHT_EXT_LINEAR);
    opt(LIGHT_EXT_NONLINEAR);
    opt(ALGAE_NH3_PREF);
    opt(SUB_CHLA_COEF);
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
