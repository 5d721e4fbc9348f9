// Organic matter of soil carbon model 2 carried out of the soil on a day
// with runoff: the organic nitrogen and the litter and humus carbon of the
// surface layer with the eroded sediment, then the microbial-biomass carbon
// with the sediment, surface runoff, lateral flow and percolation, layer by
// layer down the profile.
#include <cmath>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Organic nitrogen and the litter and humus carbon of the surface layer of
// HRU j carried with today's sediment. Returns the share of the layer's soil
// carried away (at most 0.9) and sets `carbon` to the carbon it took.
float erode_surface_layer(int j, float& carbon) {
  const float n = SOL_LSN(1, j) + SOL_LMN(1, j) + SOL_HPN(1, j) + SOL_HSN(1, j);
  const float soil_mass = SOL_Z(1, j) / 1000.0f * 10000.0f * SOL_BD(1, j) * 1000.0f *
                          (1.0f - SOL_ROCK(1, j) / 100.0f);
  const float bd_term = SOL_BD(1, j) * SOL_Z(1, j) / 100.0f;
  float eroded = 0.0f;
  carbon = 0.0f;
  SEDORGN(j) = 0.0f;
  // A surface layer without soil, or an HRU without area, has nothing the
  // sediment could carry.
  if (soil_mass > 0.0f && bd_term > 0.0f && HRU_HA(j) > 0.0f) {
    const float enrichment = ERORGN(j) > 0.001f ? ERORGN(j) : ENRICH_RATIO_DAY;
    const float conc = n * enrichment / bd_term;
    SEDORGN(j) = 0.001f * conc * SEDYLD(j) / HRU_HA(j);
    if (n > 1e-6f) {
      // The sediment takes at most the organic nitrogen the layer holds.
      float keep = 1.0f - SEDORGN(j) / n;
      if (keep < 0.0f) {
        keep = 0.0f;
        SEDORGN(j) = n;
      }
      SOL_LSN(1, j) = SOL_LSN(1, j) * keep;
      SOL_LMN(1, j) = SOL_LMN(1, j) * keep;
      SOL_HPN(1, j) = SOL_HPN(1, j) * keep;
      SOL_HSN(1, j) = SOL_HSN(1, j) * keep;
    } else if (SEDORGN(j) > n) {
      SEDORGN(j) = n;
    }
    eroded = (SEDYLD(j) / HRU_HA(j)) / (soil_mass / 1000.0f);
    if (eroded >= 0.9f) eroded = 0.9f;
  }

  const float c = SOL_HPC(1, j) + SOL_HSC(1, j) + SOL_LMC(1, j) + SOL_LSC(1, j);
  carbon = eroded * c;
  const float keep = 1.0f - eroded;
  for (Array2<float>* pool :
       {&SOL_HSC, &SOL_HPC, &SOL_LS, &SOL_LM, &SOL_LSL, &SOL_LSC, &SOL_LMC, &SOL_LSLC})
    (*pool)(1, j) = (*pool)(1, j) * keep;
  SOL_LSLNC(1, j) = SOL_LSC(1, j) - SOL_LSLC(1, j);
  return eroded;
}

}  // namespace

void ORGNCOKAV2(int& /*selector*/) {
  const int j = CUR_HRU;
  float sediment_c = 0.0f;
  const float eroded = erode_surface_layer(j, sediment_c);

  // Surface layer: biomass carbon partitioned between the water leaving the
  // layer and the organic matter that holds it.
  float to_flow = 0.0f, to_perc = 0.0f, with_sediment = 0.0f;
  if (SOL_BMC(1, j) > 0.01f) {
    SOL_WOC(1, j) = SOL_LSC(1, j) + SOL_LMC(1, j) + SOL_HPC(1, j) + SOL_HSC(1, j) + SOL_BMC(1, j);
    const float partition = 1000.0f * 0.0001f * SOL_WOC(1, j);
    float holding = SOL_POR(1, j) * SOL_Z(1, j) - SOL_WPMM(1, j);
    if (holding <= 0.0f) holding = 0.01f;
    const float retention = holding + partition;
    const float water = SURFQ(j) + SOL_PRK(1, j) + FLAT(1, j);
    if (water > 1e-10f) {
      const float leached = SOL_BMC(1, j) * (1.0f - std::exp(-water / retention));
      // Runoff and lateral flow carry half the concentration of percolate.
      const float perc_conc = leached / (SOL_PRK(1, j) + 0.5f * (SURFQ(j) + FLAT(1, j)));
      const float flow_conc = 0.5f * perc_conc;
      to_perc = perc_conc * SOL_PRK(1, j);
      SOL_BMC(1, j) = SOL_BMC(1, j) - leached;
      to_flow = flow_conc * (SURFQ(j) + FLAT(1, j));
      if (eroded > 0.0f) with_sediment = eroded * (partition * SOL_BMC(1, j) / retention);
    }
  }
  SOL_BMC(1, j) = SOL_BMC(1, j) - with_sediment;
  const float q = SURFQ(j) + FLAT(1, j) + 1e-6f;
  SURFQC_D(j) = to_flow * (SURFQ(j) / q);
  SOL_LATC(1, j) = to_flow * (FLAT(1, j) / q);
  SOL_PERCC(1, j) = to_perc;
  SEDC_D(j) = sediment_c + with_sediment;
  float lateral_sum = SOL_LATC(1, j), perc_sum = 0.0f;

  // Deeper layers: what percolates into a layer joins its biomass carbon;
  // what the layer leaches leaves with its lateral flow or percolates on.
  float arriving = to_perc;
  const int nly = SOL_NLY(j);
  for (int l = 2; l <= nly; ++l) {
    const float thick = SOL_Z(l, j) - SOL_Z(l - 1, j);
    SOL_WOC(l, j) = SOL_LSC(l, j) + SOL_LMC(l, j) + SOL_HPC(l, j) + SOL_HSC(l, j);
    const float available = SOL_BMC(l, j) + arriving;
    float leached = 0.0f;
    const float water = SOL_PRK(l, j) + FLAT(l, j);
    if (available >= 0.01f && water > 0.0f) {
      const float retention =
          (SOL_POR(l, j) * thick - SOL_WPMM(l, j)) + 1000.0f * 0.0001f * SOL_WOC(l, j);
      // A layer that retains nothing has no partition to leach by.
      if (retention > 0.0f) leached = available * (1.0f - std::exp(-water / retention));
    }
    SOL_LATC(l, j) = leached * (FLAT(l, j) / (SOL_PRK(l, j) + FLAT(l, j) + 1e-6f));
    SOL_PERCC(l, j) = leached - SOL_LATC(l, j);
    SOL_BMC(l, j) = available - leached;
    perc_sum = perc_sum + SOL_PERCC(l, j);
    lateral_sum = lateral_sum + SOL_LATC(l, j);
    arriving = SOL_PERCC(l, j);
  }
  LATC_D(j) = lateral_sum;
  PERCC_D(j) = perc_sum;
}

}  // namespace okav
