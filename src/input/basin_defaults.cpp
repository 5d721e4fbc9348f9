// The basin file's default rules and derived values: what each basin
// parameter the file leaves "not given" takes, and the values formed from
// the parameters once they are all known.
#include "input/basin_defaults.hpp"

#include <cmath>
#include <cstdio>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

template <class T>
void default_if_le0(T& v, T d) {
  if (v <= T{0}) v = d;
}
void default_if_lt_1em6(float& v, float d) {
  if (v < 1.0e-6f) v = d;
}
void default_if_le_1em6(float& v, float d) {
  if (v <= 1.0e-6f) v = d;
}

// Normaliser 1 - exp(-k) of a depth distribution of plant uptake.  A positive
// k so small that the normaliser is 0 in single precision would make the
// uptake routines divide by zero; such a k is given its default.
float uptake_normaliser(float& k, const char* name) {
  float norm = 1.0f - std::exp(-k);
  if (norm <= 0.0f) {
    std::printf(" %s in bsn file is too small for the uptake distribution; 20 is used\n", name);
    k = 20.0f;
    norm = 1.0f - std::exp(-k);
  }
  return norm;
}

}  // namespace

void apply_basin_defaults(float escob, float epcob) {
  ESCO.fill(escob);
  EPCO.fill(epcob);

  default_if_le0(MELT_FACTOR_MAX, 4.5f);
  default_if_le0(MELT_FACTOR_MIN, 4.5f);
  default_if_le0(SNOWPACK_TEMP_LAG, 1.0f);
  default_if_le0(SNOW_COVER_FULL_MM, 1.0f);
  default_if_le0(SNOW_COVER_HALF_FRAC, 0.5f);
  default_if_le0(POT_EVAP_LAI_MAX, 3.0f);
  default_if_le0(SURQ_LAG_COEF, 4.0f);
  default_if_le0(HALFHR_RAIN_ADJ, 1.0f);
  default_if_le0(CH_PEAK_RATE_ADJ, 1.0f);
  default_if_le0(BAGNOLD_COEF, 0.0001f);
  default_if_le0(BAGNOLD_EXP, 1.0f);
  default_if_le_1em6(RAIN_NO3_CONC, 1.0f);
  default_if_le0(HUMUS_MIN_RATE, 0.0003f);
  default_if_le0(N_UPTAKE_DIST, 20.0f);
  default_if_le0(P_UPTAKE_DIST, 20.0f);
  default_if_le0(NO3_PERC_COEF, 0.2f);
  default_if_le0(P_PERC_COEF, 10.0f);
  default_if_le0(P_PART_COEF, 175.0f);
  default_if_le0(P_AVAIL_INDEX, 0.4f);
  default_if_le0(RESIDUE_DECAY_COEF, 0.05f);
  default_if_le0(PEST_PERC_COEF, 0.5f);
  default_if_le0(BACT_PART_COEF, 75.0f);
  default_if_le0(BACT_TEMP_ADJ, 1.07f);
  if (MUSKINGUM_WEIGHT_BANKFULL <= 0.0f && MUSKINGUM_WEIGHT_LOWFLOW <= 0.0f) {
    MUSKINGUM_WEIGHT_BANKFULL = 0.75f;
    MUSKINGUM_WEIGHT_LOWFLOW = 0.25f;
  }
  default_if_le0(MUSKINGUM_X, 0.2f);
  // The Muskingum coefficients divide by the weights' sum and by
  // 2K(1 - X) + dt, which an X above 1 can make 0 or negative.
  if (CH_ROUTING_OPTION == 1) {
    if (!(MUSKINGUM_WEIGHT_BANKFULL + MUSKINGUM_WEIGHT_LOWFLOW > 0.0f))
      fatal_input(io::BSN_FILE.name(), 59, "MUSKINGUM_WEIGHT_BANKFULL",
                  "the Muskingum weights of lines 59 and 60 must have a sum above 0");
    if (MUSKINGUM_X > 1.0f)
      fatal_input(io::BSN_FILE.name(), 61, "MUSKINGUM_X",
                  "the Muskingum weighting factor must not be above 1");
  }
  default_if_le0(RCH_EVAP_COEF, 0.6f);
  default_if_le0(CNCOEF_DEFAULT, 1.0f);
  default_if_le0(DENIT_RATE_COEF, 1.4f);
  default_if_le0(DENIT_SW_THRESHOLD, 1.3f);
  default_if_lt_1em6(MANURE_BACT_FRAC, 0.15f);
  default_if_le0(BACT_PERC_COEF, 10.0f);
  default_if_le0(BACTLP_MIN_LOSS, 0.0f);
  default_if_le0(BACTP_MIN_LOSS, 0.0f);
  default_if_lt_1em6(DEP_IMP_DEFAULT, 6000.0f);
  default_if_le0(FROZEN_CN_COEF, 0.000862f);
  default_if_le0(CN_RET_CAP_FACTOR, 1.0f);
  default_if_le0(NFIX_COEF, 0.5f);
  default_if_le0(NFIX_DAY_MAX, 20.0f);
  default_if_le_1em6(ANION_EXCL_DEFAULT, 0.2f);
  default_if_le_1em6(CH_ONCO_DEFAULT, 0.0f);
  default_if_le_1em6(CH_OPCO_DEFAULT, 0.0f);
  default_if_le_1em6(GW_NO3_HALFLIFE_DEFAULT, 5.0f);
  default_if_le_1em6(BC1_DEFAULT, 0.1f);
  default_if_le_1em6(BC2_DEFAULT, 0.1f);
  default_if_le_1em6(BC3_DEFAULT, 0.02f);
  default_if_le_1em6(BC4_DEFAULT, 0.35f);
  default_if_le_1em6(RESIDUE_DECAY_MIN, 0.01f);
  default_if_le0(CFACTOR_METHOD_FLAG, 0);
  default_if_le_1em6(CFACTOR_RESIDUE_COEF, 0.3f);
  default_if_lt_1em6(SED_STL_COEF, 0.184f);
  if (UH_METHOD_OPTION != 1 && UH_METHOD_OPTION != 2) UH_METHOD_OPTION = 1;
  default_if_lt_1em6(DRAIN_CO_DEFAULT, 10.0f);

  // Brownlie's and Yang's capacities divide by the bed's median grain and
  // raise it (and Brownlie the spread of the grain sizes) to negative powers.
  if (TIME_STEP_OPTION >= 3 && (SUBDAILY_CH_EROSION_OPTION == 1 || SUBDAILY_CH_EROSION_OPTION == 2)) {
    if (!(SED_MEDIAN_DIAM > 0.0f))
      fatal_input(io::BSN_FILE.name(), 116, "SED_MEDIAN_DIAM",
                  "the sub-daily channel erosion models 1 and 2 need a median bed sediment "
                  "diameter above 0 mm");
    if (SUBDAILY_CH_EROSION_OPTION == 1 && !(SED_SIZE_GSD > 0.0f))
      fatal_input(io::BSN_FILE.name(), 117, "SED_SIZE_GSD",
                  "the sub-daily channel erosion model 1 (Brownlie) needs a geometric standard "
                  "deviation of the bed particle sizes above 0");
  }
}

void derive_basin_values() {
  WATER_UPTAKE_DIST = 10.0f;
  WATER_UPTAKE_NORM = 1.0f - std::exp(-10.0f);
  N_UPTAKE_NORM = uptake_normaliser(N_UPTAKE_DIST, "N_UPTAKE_DIST");
  P_UPTAKE_NORM = uptake_normaliser(P_UPTAKE_DIST, "P_UPTAKE_DIST");

  // The half-cover point must differ from the 95 % point of the curve.
  if (SNOW_COVER_HALF_FRAC == 0.95f) {
    std::fputs(" SNOW_COVER_HALF_FRAC in bsn file equals 0.95, the point of 95% snow cover;"
               " 0.5 is used\n",
               stdout);
    SNOW_COVER_HALF_FRAC = 0.5f;
  }
  ASCRV(0.5f, 0.95f, SNOW_COVER_HALF_FRAC, 0.95f, SNOW_COVER_C1, SNOW_COVER_C2);

  BACTP_SOL_DECAY = BACTP_SOL_DIE - BACTP_SOL_GROW;
  BACTLP_SOL_DECAY = BACTLP_SOL_DIE - BACTLP_SOL_GROW;
  BACTP_SORB_DECAY = BACTP_SORB_DIE - BACTP_SORB_GROW;
  BACTLP_SORB_DECAY = BACTLP_SORB_DIE - BACTLP_SORB_GROW;
  BACTP_PLT_DECAY = BACTP_PLT_DIE - BACTP_PLT_GROW;
  BACTLP_PLT_DECAY = BACTLP_PLT_DIE - BACTLP_PLT_GROW;
  ACTIVE_N_FRAC = 0.02f;
  URBAN_ABSTR = URBAN_ABSTR_MAX;
}

}  // namespace okav
