#include "land/hru_day.hpp"
#include "land/nutrients/sediment_load.hpp"
#include "state/modparm.hpp"

namespace okav {

// Phosphorus of the surface layer of HRU CUR_HRU carried away by today's
// eroded sediment, split into organic, active mineral and stable mineral
// phosphorus by their shares of the layer's phosphorus, and taken out of the
// layer's pools. No pool is left below nothing: a pool that cannot give its
// share gives what it holds.
void PSED(int& /*selector*/) {
  const int j = CUR_HRU;
  float& orgp = SOL_ORGP(1, j);
  float& fop = SOL_FOP(1, j);
  float& mp = SOL_MP(1, j);
  float& actp = SOL_ACTP(1, j);
  float& stap = SOL_STAP(1, j);

  const float total = orgp + fop + mp + actp + stap;
  float share_org = 0.0f, share_act = 0.0f, share_sta = 0.0f;
  if (total > 0.001f) {
    share_org = (orgp + fop + mp) / total;
    share_act = actp / total;
    share_sta = stap / total;
  }
  const float load = sediment_bound_load(total, ERORGP(j), j);
  SEDORGP(j) = load * share_org;
  SEDMINPA(j) = load * share_act;
  SEDMINPS(j) = load * share_sta;

  const float organic = orgp + fop + mp;
  if (organic > 0.001f) {
    const float orgp0 = orgp, fop0 = fop, mp0 = mp;
    orgp = orgp - SEDORGP(j) * orgp0 / organic;
    fop = fop - SEDORGP(j) * fop0 / organic;
    mp = mp - SEDORGP(j) * mp0 / organic;
  }
  actp = actp - SEDMINPA(j);
  stap = stap - SEDMINPS(j);

  const auto floor_pool = [](float& pool, float& sed_load) {
    if (pool < 0.0f) {
      sed_load = sed_load + pool;
      pool = 0.0f;
    }
  };
  floor_pool(orgp, SEDORGP(j));
  floor_pool(fop, SEDORGP(j));
  floor_pool(mp, SEDORGP(j));
  floor_pool(actp, SEDMINPA(j));
  floor_pool(stap, SEDMINPS(j));
}

}  // namespace okav
