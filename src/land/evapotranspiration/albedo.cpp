#include <cmath>

#include "base/exp_memo.hpp"
#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// Soil without residue, or with residue that stays as it is, has the same
// argument day after day.
ExpMemo<8> residue_exp;
}  // namespace

// Albedo of HRU CUR_HRU today. Snow deeper than 0.5 mm gives the albedo of
// snow; otherwise the moist-soil albedo, blended towards that of a full
// canopy by the soil cover while the plant has leaves.
void ALBEDO() {
  const int h = CUR_HRU;
  if (SNO_HRU(h) > 0.5f) {
    ALBEDO_DAY = 0.8f;
    return;
  }
  ALBEDO_DAY = SOL_ALB(h);
  if (LAIDAY(h) > 0.0f) {
    const float cover = residue_exp(-0.00005f * (SOL_COV(h) + 0.1f));
    ALBEDO_DAY = 0.23f * (1.0f - cover) + SOL_ALB(h) * cover;
  }
}

}  // namespace okav
