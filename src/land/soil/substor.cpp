#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// Lag of the lateral and tile flow of HRU CUR_HRU on their way to the
// channel: each of lateral flow, tile flow, their nitrate and the pesticides
// in lateral flow passes a linear store of its own that releases a fixed
// share of what it holds each day. On return the day's values hold what
// reaches the channel today.
void SUBSTOR() {
  const int j = CUR_HRU;
  constexpr float trace = 1e-6f;

  BSS(1, j) += LATQ(j);
  BSS(2, j) += LATNO3(j);
  BSS(3, j) += QTILE_DAY;
  BSS(4, j) += TILENO3(j);
  for (int k = 1; k <= 4; ++k)
    if (BSS(k, j) < trace) BSS(k, j) = 0.0f;

  const bool pest = HRUPEST(j) == 1;
  if (pest) {
    for (int p = 1; p <= PEST_USED_COUNT; ++p) {
      if (PST_LAG(p, 3, j) < trace) PST_LAG(p, 3, j) = 0.0f;
      PST_LAG(p, 3, j) = PST_LAG(p, 3, j) * DECAY_S(NPNO(p)) + LAT_PST(p);
    }
  }

  // Drains too fast to lag (a release share of 0) pass the day's tile flow
  // straight on; without drains the tile stores are empty anyway.
  const float lat = LAT_TTIME(j);
  const float tile = TILE_TTIME(j) > 0.0f ? TILE_TTIME(j) : 1.0f;
  LATQ(j) = BSS(1, j) * lat;
  LATNO3(j) = BSS(2, j) * lat;
  QTILE_DAY = BSS(3, j) * tile;
  TILENO3(j) = BSS(4, j) * tile;
  if (LATQ(j) < trace) LATQ(j) = 0.0f;
  if (LATNO3(j) < trace) LATNO3(j) = 0.0f;
  if (QTILE_DAY < trace) QTILE_DAY = 0.0f;
  if (TILENO3(j) < trace) TILENO3(j) = 0.0f;
  if (pest)
    for (int p = 1; p <= PEST_USED_COUNT; ++p) LAT_PST(p) = PST_LAG(p, 3, j) * lat;

  BSS(1, j) -= LATQ(j);
  BSS(2, j) -= LATNO3(j);
  BSS(3, j) -= QTILE_DAY;
  BSS(4, j) -= TILENO3(j);
  if (pest)
    for (int p = 1; p <= PEST_USED_COUNT; ++p) PST_LAG(p, 3, j) -= LAT_PST(p);
}

}  // namespace okav
