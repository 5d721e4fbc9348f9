// Humus and residue mineralisation of HRU CUR_HRU, layer by layer: the
// exchange between the active and stable humus nitrogen pools, mineralisation
// of active humus nitrogen (with its share of humus phosphorus), decay of the
// fresh residue of the two top layers and denitrification of the nitrate.
//
// Nitrogen moves between SOL_ORGN, SOL_AORGN, SOL_NO3 and SOL_FON and leaves
// only as denitrified gas; phosphorus moves between SOL_ORGP, SOL_SOLP and
// SOL_FOP.  The floors below create a little nutrient and are the only
// sources:
//   - SOL_ORGN and SOL_AORGN held at 1e-6 after the exchange between them;
//   - SOL_AORGN held at 1e-6 after the mineralisation;
//   - SOL_FON and SOL_FOP raised to 1e-6 before the residue decays.
// (SOL_RSD, dry matter, is also raised to 1e-6; the residue that decays is
// credited to no pool.)
#include <algorithm>
#include <cmath>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

void NMINRL() {
  const int j = CUR_HRU;
  const int nly = SOL_NLY(j);
  const bool printed = YEAR_INDEX > SKIP_YEARS;

  for (int k = 1; k <= nly; ++k) {
    // The 10 mm surface layer takes its temperature and water from the layer
    // below; a profile of one layer drives its only layer from itself.
    const int m = (k == 1 && nly >= 2) ? 2 : k;

    if (!(SOL_TMP(m, j) > 0.0f)) continue;  // frozen: nothing cycles
    if (SOL_ST(m, j) < 0.0f) SOL_ST(m, j) = 1e-7f;

    const float water_factor = 0.1f + 0.9f * std::sqrt(SOL_ST(m, j) / SOL_FC(m, j));
    const float t = SOL_TMP(m, j);
    const float temp_factor = 0.1f + 0.9f * t / (t + std::exp(9.93f - 0.312f * t));
    const float combined = std::min(temp_factor * water_factor, 1e6f);
    const float cycling = std::sqrt(combined);

    // Active to stable humus nitrogen (negative: stable to active), towards
    // the active share ACTIVE_N_FRAC of the humus nitrogen.
    float transfer =
        1e-5f * (SOL_AORGN(k, j) * (1.0f / ACTIVE_N_FRAC - 1.0f) - SOL_ORGN(k, j));
    if (transfer > 0.0f)
      transfer = std::min(transfer, SOL_AORGN(k, j));
    else
      transfer = -std::min(std::fabs(transfer), SOL_ORGN(k, j));
    SOL_ORGN(k, j) = std::max(1e-6f, SOL_ORGN(k, j) + transfer);
    SOL_AORGN(k, j) = std::max(1e-6f, SOL_AORGN(k, j) - transfer);

    // Active humus nitrogen to nitrate, with the matching humus phosphorus.
    const float humus_n = std::min(HUMUS_MIN_RATE * cycling * SOL_AORGN(k, j), SOL_AORGN(k, j));
    const float humus_total = SOL_ORGN(k, j) + SOL_AORGN(k, j);
    float humus_p = 0.0f;
    if (humus_total > 1e-6f) humus_p = 1.4f * humus_n * SOL_ORGP(k, j) / humus_total;
    humus_p = std::min(humus_p, SOL_ORGP(k, j));
    SOL_AORGN(k, j) = std::max(1e-6f, SOL_AORGN(k, j) - humus_n);
    SOL_NO3(k, j) += humus_n;
    SOL_ORGP(k, j) -= humus_p;
    SOL_SOLP(k, j) += humus_p;

    // Fresh residue of the surface layer and the layer below it.
    float fresh_n = 0.0f;
    float fresh_p = 0.0f;
    if (k <= 2) {
      const float residue_c = 0.58f * SOL_RSD(k, j);
      float cn_factor = 1.0f;
      const float n_sum = SOL_FON(k, j) + SOL_NO3(k, j);
      if (n_sum > 1e-4f) {
        const float cn = std::min(residue_c / n_sum, 500.0f);
        cn_factor = std::exp(-0.693f * (cn - 25.0f) / 25.0f);
      }
      float cp_factor = 1.0f;
      const float p_sum = SOL_FOP(k, j) + SOL_SOLP(k, j);
      if (p_sum > 1e-4f) {
        const float cp = std::min(residue_c / p_sum, 5000.0f);
        cp_factor = std::exp(-0.693f * (cp - 200.0f) / 200.0f);
      }
      const float limitation = std::min({cn_factor, cp_factor, 1.0f});

      float decay = 0.05f;
      if (IDPLT(j) > 0) decay = RSDCO_PL(IDPLT(j)) * limitation * cycling;
      decay = std::max(decay, RESIDUE_DECAY_MIN);
      decay = std::min(decay, 1.0f);

      SOL_RSD(k, j) = std::max(1e-6f, SOL_RSD(k, j));
      const float decayed = decay * SOL_RSD(k, j);
      SOL_RSD(k, j) -= decayed;
      if (SOL_RSD(k, j) < 0.0f) SOL_RSD(k, j) = 0.0f;

      fresh_n = decay * SOL_FON(k, j);
      SOL_FOP(k, j) = std::max(1e-6f, SOL_FOP(k, j));
      fresh_p = decay * SOL_FOP(k, j);
      SOL_FOP(k, j) -= fresh_p;
      SOL_FON(k, j) = std::max(1e-6f, SOL_FON(k, j)) - fresh_n;

      SOL_NO3(k, j) += 0.8f * fresh_n;
      SOL_AORGN(k, j) += 0.2f * fresh_n;
      SOL_SOLP(k, j) += 0.8f * fresh_p;
      SOL_ORGP(k, j) += 0.2f * fresh_p;
    }

    // Denitrification in a wet layer; the biozone of a working septic system
    // is left to the septic step.
    float denitrified = 0.0f;
    const bool septic_biozone = I_SEP(j) == k && ISEP_OPT(j) == 1;
    if (!septic_biozone && water_factor >= DENIT_SW_THRESHOLD) {
      denitrified = SOL_NO3(k, j) * (1.0f - std::exp(-DENIT_RATE_COEF * temp_factor * SOL_CBN(k, j)));
      SOL_NO3(k, j) -= denitrified;
    }

    if (printed) {
      const float w = HRU_DAFR(j);
      WSHD_HUMUS_MIN_N += humus_n * w;
      WSHD_ACT_TO_STA_N += transfer * w;
      WSHD_HUMUS_MIN_P += humus_p * w;
      WSHD_FRESH_MIN_N += fresh_n * w;
      WSHD_FRESH_MIN_P += fresh_p * w;
      WSHD_DENITRIF += denitrified * w;
      HUMUS_MIN_N_DAY += humus_n;
      ACT_TO_STA_N_DAY += transfer;
      HUMUS_MIN_P_DAY += humus_p;
      FRESH_MIN_N_DAY += fresh_n;
      FRESH_MIN_P_DAY += fresh_p;
      DENITRIF_DAY += denitrified;
    }
  }
}

}  // namespace okav
