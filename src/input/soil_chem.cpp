// Initial soil chemistry of one HRU: the chemical file's concentrations
// (mg/kg) become amounts per area (kg/ha) with their defaults, humus nitrogen
// splits into its active and stable pools, the mineral phosphorus pools
// follow from the availability index, the surface residue seeds the fresh
// organic pools, the initial pesticide spreads over the profile, and the
// organic carbon of the profile is recorded (with the pools of carbon model 2
// when that model runs).  The HRU's totals enter the watershed's initial
// totals, weighted by its share of the watershed.
#include <cmath>

#include "input/initial_state.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Deep layers without organic carbon take that of the layer above, falling
// off with depth below the first soil layer, when the file gives none from
// the second soil layer down.
void fill_deep_carbon(int j, int n) {
  if (n < 3 || SOL_CBN(3, j) > 0.0f) return;
  for (int l = 3; l <= n; ++l)
    if (SOL_CBN(l, j) == 0.0f)
      SOL_CBN(l, j) = SOL_CBN(l - 1, j) * std::exp(-0.001f * (SOL_Z(l, j) - SOL_Z(2, j)));
}

// Mass of fine soil in the layer (kg/ha), rock fragments deducted.
float fine_soil_mass(int l, int j, float thickness) {
  return thickness / 1000.0f * 10000.0f * SOL_BD(l, j) * 1000.0f *
         (1.0f - SOL_ROCK(l, j) / 100.0f);
}

// Pools of carbon model 2 in layer l: humus carbon and nitrogen split into
// microbial biomass, passive and slow humus; the residue into metabolic and
// structural litter.
void carbon_model2_layer(int l, int j, float mass) {
  SOL_WOC(l, j) = mass * SOL_CBN(l, j) / 100.0f;
  SOL_WON(l, j) = SOL_AORGN(l, j) + SOL_ORGN(l, j);
  SOL_BMC(l, j) = 0.04f * SOL_WOC(l, j);
  SOL_HPC(l, j) = 0.67493516f * (SOL_WOC(l, j) - SOL_BMC(l, j));
  SOL_HSC(l, j) = SOL_WOC(l, j) - SOL_BMC(l, j) - SOL_HPC(l, j);
  if (SOL_WOC(l, j) > 0.0f) {
    // The nitrogen follows the carbon at the humus's nitrogen-to-carbon ratio.
    const float r = SOL_WON(l, j) / SOL_WOC(l, j);
    SOL_BMN(l, j) = r * SOL_BMC(l, j);
    SOL_HPN(l, j) = r * SOL_HPC(l, j);
    SOL_HSN(l, j) = r * SOL_HSC(l, j);
  } else {
    // A layer with humus nitrogen but no organic carbon: the nitrogen itself
    // is split with the shares the carbon takes, so that the pools hold the
    // nitrogen the layer was given.
    SOL_BMN(l, j) = 0.04f * SOL_WON(l, j);
    SOL_HPN(l, j) = 0.67493516f * (SOL_WON(l, j) - SOL_BMN(l, j));
    SOL_HSN(l, j) = SOL_WON(l, j) - SOL_BMN(l, j) - SOL_HPN(l, j);
  }

  SOL_LM(l, j) = 500.0f * SOL_RSD(l, j) / 1000.0f;
  SOL_LS(l, j) = SOL_LM(l, j);
  SOL_LSL(l, j) = 0.8f * SOL_LS(l, j);
  SOL_LMC(l, j) = 0.42f * SOL_LM(l, j);
  SOL_LMN(l, j) = 0.1f * SOL_LMC(l, j);
  SOL_LSC(l, j) = 0.42f * SOL_LS(l, j);
  SOL_LSLC(l, j) = 0.8f * SOL_LSC(l, j);
  SOL_LSLNC(l, j) = 0.2f * SOL_LSC(l, j);
  SOL_LSN(l, j) = SOL_LSC(l, j) / 150.0f;

  SOL_WOC(l, j) = SOL_WOC(l, j) + SOL_LSC(l, j) + SOL_LMC(l, j);
  SOL_ORGN(l, j) = SOL_HPN(l, j);
  SOL_AORGN(l, j) = SOL_HSN(l, j);
  SOL_FON(l, j) = SOL_LMN(l, j) + SOL_LSN(l, j);
}

}  // namespace

void SOIL_CHEM() {
  const int j = DAY_OF_YEAR;
  const int n = SOL_NLY(j);
  check_soil_profile(j);

  fill_deep_carbon(j, n);

  // Organic carbon of the surface layer and of the profile.
  CMUP_KGH(j) = 0.0f;
  CMTOT_KGH(j) = 0.0f;
  {
    float top = 0.0f;
    for (int l = 1; l <= n; ++l) {
      const float c = fine_soil_mass(l, j, SOL_Z(l, j) - top) * (SOL_CBN(l, j) / 100.0f);
      if (l == 1) CMUP_KGH(j) = c;
      CMTOT_KGH(j) = CMTOT_KGH(j) + c;
      top = SOL_Z(l, j);
    }
  }

  // Initial pesticide: the HRU's concentration in every layer.
  if (HRUPEST(j) == 1) {
    for (int k = 1; k <= PEST_USED_COUNT; ++k) {
      if (NPNO(k) <= 0) continue;
      const float c0 = SOL_PST(k, j, 1);
      const float koc = SKOC(NPNO(k));
      float top = 0.0f;
      for (int l = 1; l <= n; ++l) {
        const float w = SOL_BD(l, j) * (SOL_Z(l, j) - top) / 100.0f;
        SOL_KP(k, j, l) = koc * SOL_CBN(l, j) / 100.0f;
        SOL_PST(k, j, l) = c0 * w;
        top = SOL_Z(l, j);
      }
    }
  }

  // Fresh organic matter of the surface residue.
  SOL_FOP(1, j) = 0.001f * SOL_RSD(1, j);
  SOL_FON(1, j) = 0.0055f * SOL_RSD(1, j);
  SOL_COV(j) = SOL_RSD(1, j);

  float no3 = 0.0f, orgn = 0.0f, minp = 0.0f, orgp = 0.0f;
  float top = 0.0f;
  for (int l = 1; l <= n; ++l) {
    // kg/ha that 1 mg/kg represents in the layer.
    const float w = SOL_BD(l, j) * (SOL_Z(l, j) - top) / 100.0f;
    CONV_WT(l, j) = 1000000.0f * w;

    if (SOL_NO3(l, j) <= 0.0f) SOL_NO3(l, j) = 10.0f * std::exp(-SOL_Z(l, j) / 1000.0f) * 0.7f;
    SOL_NO3(l, j) = SOL_NO3(l, j) * w;
    no3 = no3 + SOL_NO3(l, j);

    // Humus nitrogen, by default from the organic carbon at C:N = 11.
    if (SOL_ORGN(l, j) > 0.0001f)
      SOL_ORGN(l, j) = SOL_ORGN(l, j) * w;
    else
      SOL_ORGN(l, j) = (SOL_CBN(l, j) / 11.0f) * 10000.0f * w;
    SOL_AORGN(l, j) = SOL_ORGN(l, j) * ACTIVE_N_FRAC;
    SOL_ORGN(l, j) = SOL_ORGN(l, j) * (1.0f - ACTIVE_N_FRAC);
    orgn = orgn + SOL_AORGN(l, j) + SOL_ORGN(l, j) + SOL_FON(l, j);

    if (SOL_ORGP(l, j) > 0.0001f)
      SOL_ORGP(l, j) = SOL_ORGP(l, j) * w;
    else
      SOL_ORGP(l, j) = 0.125f * SOL_ORGN(l, j);

    if (SOL_SOLP(l, j) > 0.0001f)
      SOL_SOLP(l, j) = SOL_SOLP(l, j) * w;
    else
      SOL_SOLP(l, j) = 5.0f * w;

    // Phosphorus availability of the layer: the basin's index, or under the
    // dynamic phosphorus model the layer's own from its clay, labile P and
    // carbon (the basin's index itself is left as read).
    float pai = P_AVAIL_INDEX;
    if (PMIN_MODEL_FLAG == 0) {
      const float cs = SOL_SOLP(l, j) / CONV_WT(l, j) * 1000000.0f;
      if (SOL_CLAY(l, j) > 0.0f)
        pai = -0.045f * std::log(SOL_CLAY(l, j)) + 0.001f * cs - 0.035f * SOL_CBN(l, j) + 0.43f;
      else
        pai = 0.4f;
      if (pai < 0.05f) pai = 0.05f;
      if (pai > 0.9f) pai = 0.9f;
    }
    SOL_ACTP(l, j) = SOL_SOLP(l, j) * (1.0f - pai) / pai;

    if (PMIN_MODEL_FLAG != 0) {
      SOL_STAP(l, j) = 4.0f * SOL_ACTP(l, j);
    } else {
      const float ca = SOL_ACTP(l, j) / CONV_WT(l, j) * 1000000.0f;
      const float cs = SOL_SOLP(l, j) / CONV_WT(l, j) * 1000000.0f;
      // Stable-to-mineral ratio; with no mineral P at all it takes its limit.
      float f = 7.0f;
      if (ca + cs > 0.0f) f = 25.044f * std::pow(ca + cs, -0.3833f);
      if (f > 7.0f) f = 7.0f;
      if (f < 1.0f) f = 1.0f;
      SOL_STAP(l, j) = f * (SOL_ACTP(l, j) + SOL_SOLP(l, j));
    }

    minp = minp + SOL_SOLP(l, j) + SOL_ACTP(l, j) + SOL_STAP(l, j);
    orgp = orgp + SOL_ORGP(l, j) + SOL_FOP(l, j);
    top = SOL_Z(l, j);
  }

  const float km = HRU_KM(j);
  const float area = watershed_area_km2("the soil chemistry");
  WSHD_NO3_INIT = WSHD_NO3_INIT + no3 * km / area;
  WSHD_ORGN_INIT = WSHD_ORGN_INIT + orgn * km / area;
  WSHD_MINP_INIT = WSHD_MINP_INIT + minp * km / area;
  WSHD_ORGP_INIT = WSHD_ORGP_INIT + orgp * km / area;

  if (CARBON_OPTION == 2) {
    if (RSDIN(j) > 0.0f) SOL_RSD(1, j) = RSDIN(j);
    float ctop = 0.0f;
    for (int l = 1; l <= n; ++l) {
      carbon_model2_layer(l, j, fine_soil_mass(l, j, SOL_Z(l, j) - ctop));
      ctop = SOL_Z(l, j);
    }
  }
}

}  // namespace okav
