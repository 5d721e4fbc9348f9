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

#include "base/exp_memo.hpp"
#include "land/hru_day.hpp"
#include "land/nutrients/soil_column.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// The residue's nutrient limitation terms: residue poor in nitrogen or
// phosphorus has its C:N or C:P ratio capped, the same argument day after day,
// and HRUs of one soil and management keep the same residue pools.
ExpMemo<8> cn_exp;
ExpMemo<8> cp_exp;
// The temperature and denitrification terms: HRUs of one soil under the same
// weather come to the same layer temperatures on the same day.
ExpMemo<9> temp_exp;
ExpMemo<9> denit_exp;
}  // namespace

void NMINRL() {
  const int j = CUR_HRU;
  const int nly = SOL_NLY(j);
  const bool printed = YEAR_INDEX > SKIP_YEARS;

  // The day's constants of the HRU, read once for all its layers.
  const float stable_per_active = 1.0f / ACTIVE_N_FRAC - 1.0f;
  const float humus_rate = HUMUS_MIN_RATE;
  const bool growing = IDPLT(j) > 0;
  const float residue_rate = growing ? RSDCO_PL(IDPLT(j)) : 0.0f;
  const float decay_min = RESIDUE_DECAY_MIN;
  const int septic_layer = ISEP_OPT(j) == 1 ? I_SEP(j) : 0;
  const float denit_threshold = DENIT_SW_THRESHOLD;
  const float denit_coef = DENIT_RATE_COEF;
  const float w = HRU_DAFR(j);

  const auto tmp_col = soil_column(SOL_TMP, nly, j);
  const auto st_col = soil_column(SOL_ST, nly, j);
  const auto fc_col = soil_column(SOL_FC, nly, j);
  const auto orgn_col = soil_column(SOL_ORGN, nly, j);
  const auto aorgn_col = soil_column(SOL_AORGN, nly, j);
  const auto no3_col = soil_column(SOL_NO3, nly, j);
  const auto orgp_col = soil_column(SOL_ORGP, nly, j);
  const auto solp_col = soil_column(SOL_SOLP, nly, j);
  // The residue pools decay in the top two layers only.
  const int residue_layers = std::min(nly, 2);
  const auto rsd_col = soil_column(SOL_RSD, residue_layers, j);
  const auto fon_col = soil_column(SOL_FON, residue_layers, j);
  const auto fop_col = soil_column(SOL_FOP, residue_layers, j);

  // The factors of the layer that drives the cycling: the surface layer and
  // the layer below it share layer 2's, worked out once for both.
  int factors_of = 0;
  float water_factor = 0.0f;
  float temp_factor = 0.0f;
  float cycling = 0.0f;

  for (int k = 1; k <= nly; ++k) {
    // The 10 mm surface layer takes its temperature and water from the layer
    // below; a profile of one layer drives its only layer from itself.
    const int m = (k == 1 && nly >= 2) ? 2 : k;

    if (m != factors_of) {
      const float t = tmp_col[m - 1];
      if (!(t > 0.0f)) continue;  // frozen: nothing cycles
      float& st = st_col[m - 1];
      if (st < 0.0f) st = 1e-7f;

      water_factor = 0.1f + 0.9f * std::sqrt(st / fc_col[m - 1]);
      temp_factor = 0.1f + 0.9f * t / (t + temp_exp(9.93f - 0.312f * t));
      const float combined = std::min(temp_factor * water_factor, 1e6f);
      cycling = std::sqrt(combined);
      factors_of = m;
    }

    float& orgn = orgn_col[k - 1];
    float& aorgn = aorgn_col[k - 1];
    float& no3 = no3_col[k - 1];
    float& orgp = orgp_col[k - 1];
    float& solp = solp_col[k - 1];

    // Active to stable humus nitrogen (negative: stable to active), towards
    // the active share ACTIVE_N_FRAC of the humus nitrogen.
    float transfer = 1e-5f * (aorgn * stable_per_active - orgn);
    if (transfer > 0.0f)
      transfer = std::min(transfer, aorgn);
    else
      transfer = -std::min(std::fabs(transfer), orgn);
    orgn = std::max(1e-6f, orgn + transfer);
    aorgn = std::max(1e-6f, aorgn - transfer);

    // Active humus nitrogen to nitrate, with the matching humus phosphorus.
    const float humus_n = std::min(humus_rate * cycling * aorgn, aorgn);
    const float humus_total = orgn + aorgn;
    float humus_p = 0.0f;
    if (humus_total > 1e-6f) humus_p = 1.4f * humus_n * orgp / humus_total;
    humus_p = std::min(humus_p, orgp);
    aorgn = std::max(1e-6f, aorgn - humus_n);
    no3 += humus_n;
    orgp -= humus_p;
    solp += humus_p;

    // Fresh residue of the surface layer and the layer below it.
    float fresh_n = 0.0f;
    float fresh_p = 0.0f;
    if (k <= 2) {
      float& rsd = rsd_col[k - 1];
      float& fon = fon_col[k - 1];
      float& fop = fop_col[k - 1];
      const float residue_c = 0.58f * rsd;
      float cn_factor = 1.0f;
      const float n_sum = fon + no3;
      if (n_sum > 1e-4f) {
        const float cn = std::min(residue_c / n_sum, 500.0f);
        cn_factor = cn_exp(-0.693f * (cn - 25.0f) / 25.0f);
      }
      float cp_factor = 1.0f;
      const float p_sum = fop + solp;
      if (p_sum > 1e-4f) {
        const float cp = std::min(residue_c / p_sum, 5000.0f);
        cp_factor = cp_exp(-0.693f * (cp - 200.0f) / 200.0f);
      }
      const float limitation = std::min({cn_factor, cp_factor, 1.0f});

      float decay = 0.05f;
      if (growing) decay = residue_rate * limitation * cycling;
      decay = std::max(decay, decay_min);
      decay = std::min(decay, 1.0f);

      rsd = std::max(1e-6f, rsd);
      const float decayed = decay * rsd;
      rsd -= decayed;
      if (rsd < 0.0f) rsd = 0.0f;

      fresh_n = decay * fon;
      fop = std::max(1e-6f, fop);
      fresh_p = decay * fop;
      fop -= fresh_p;
      fon = std::max(1e-6f, fon) - fresh_n;

      no3 += 0.8f * fresh_n;
      aorgn += 0.2f * fresh_n;
      solp += 0.8f * fresh_p;
      orgp += 0.2f * fresh_p;
    }

    // Denitrification in a wet layer; the biozone of a working septic system
    // is left to the septic step.
    float denitrified = 0.0f;
    const bool septic_biozone = septic_layer == k;
    if (!septic_biozone && water_factor >= denit_threshold) {
      denitrified = no3 * (1.0f - denit_exp(-denit_coef * temp_factor * SOL_CBN(k, j)));
      no3 -= denitrified;
    }

    if (printed) {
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
