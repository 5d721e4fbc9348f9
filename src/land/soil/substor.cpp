#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// Lag of the lateral and tile flow of HRU CUR_HRU on their way to the
// channel: each of lateral flow, tile flow, their nitrate and the pesticides
// in lateral flow passes a linear store of its own that releases a fixed
// share of what it holds each day. On return the day's values hold what
// reaches the channel today; LATQ_GEN_DAY and QTILE_GEN_DAY keep what the
// profile gave.
void SUBSTOR() {
  const int j = CUR_HRU;
  constexpr float trace = 1e-6f;
  // The HRU's four lag stores lie together: one address, then the store (a
  // checked build checks the last one here).
  (void)BSS(4, j);
  const auto bss = [p = &BSS(1, j)](int k) -> float& { return p[k - 1]; };
  float& latq = LATQ(j);
  float& latno3 = LATNO3(j);
  float& tileno3 = TILENO3(j);

  // What the profile gave today, before the lag holds part of it back: the
  // HRU record's lateral and tile flow, so that its soil balance closes on
  // every day and year whatever the lag stores hold.
  LATQ_GEN_DAY = latq;
  QTILE_GEN_DAY = QTILE_DAY;

  bss(1) += latq;
  bss(2) += latno3;
  bss(3) += QTILE_DAY;
  bss(4) += tileno3;
  for (int k = 1; k <= 4; ++k)
    if (bss(k) < trace) bss(k) = 0.0f;

  // Drains too fast to lag (a release share of 0) pass the day's tile flow
  // straight on; without drains the tile stores are empty anyway.
  const float lat = LAT_TTIME(j);

  const float tile = TILE_TTIME(j) > 0.0f ? TILE_TTIME(j) : 1.0f;
  latq = bss(1) * lat;
  latno3 = bss(2) * lat;
  QTILE_DAY = bss(3) * tile;
  tileno3 = bss(4) * tile;
  if (latq < trace) latq = 0.0f;
  if (latno3 < trace) latno3 = 0.0f;
  if (QTILE_DAY < trace) QTILE_DAY = 0.0f;
  if (tileno3 < trace) tileno3 = 0.0f;
  // Nitrate leaves only with its water: on a day whose release of water is a
  // trace too small to make (or whose store has dried), the nitrate stays
  // held and joins the next water that leaves. Nitrate-rich water (above
  // 100 mg/L, 1 kg/ha in 1 mm) would otherwise go on releasing its nitrate
  // for days after its water has stopped.
  if (latq <= 0.0f) latno3 = 0.0f;
  if (QTILE_DAY <= 0.0f) tileno3 = 0.0f;

  // Each pesticide's lateral-flow store: decay, today's load, today's
  // release, what stays. The pesticide, as the nitrate, leaves only with
  // the lateral flow that carries it: on a day without a release of water
  // it stays held (and decays) until water leaves again.
  if (HRUPEST(j) == 1) {
    const float release = latq > 0.0f ? lat : 0.0f;
    for (int p = 1; p <= PEST_USED_COUNT; ++p) {
      float& held = PST_LAG(p, 3, j);
      float& load = LAT_PST(p);
      if (held < trace) held = 0.0f;
      held = held * DECAY_S(NPNO(p)) + load;
      load = held * release;
      held -= load;
    }
  }

  bss(1) -= latq;
  bss(2) -= latno3;
  bss(3) -= QTILE_DAY;
  bss(4) -= tileno3;
}

}  // namespace okav
