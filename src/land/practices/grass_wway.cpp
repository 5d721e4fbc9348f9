// Grassed waterway carrying an HRU's surface runoff: a trapezoidal channel
// with grassed side slopes of 8:1.  On a day with runoff the peak rate into
// the waterway gives the flow depth; the grassed bank above the water acts as
// a filter strip on the sediment and the dissolved loads; sediment above the
// channel's transport capacity settles.  The loads are cut accordingly; the
// water is not.
#include <cmath>
#include <string>

#include "base/fatal.hpp"
#include "input/qman.hpp"
#include "land/hru_day.hpp"
#include "land/practices/practice_loads.hpp"
#include "state/modparm.hpp"

namespace okav {

void GRASS_WWAY() {
  const int j = CUR_HRU;
  if (SURFQ(j) <= 0.001f) return;
  // A waterway without a time of concentration (no slope, or an HRU without
  // area) has no peak rate: it does not act.
  if (!(TC_GWAT(j) > 0.0f)) return;

  // Runoff volume (m3), spread over three hours, and the peak rate.
  const float volume = 1000.0f * SURFQ(j) * HRU_KM(j);
  const float rate = volume / 10800.0f;
  const float peak = 2.0f * rate / (1.5f * TC_GWAT(j));
  PEAK_FLOW_RATE = peak;

  // Flow depth: full when the peak passes the full-channel flow, else the
  // first 0.01 m step whose Manning flow reaches the peak.
  float depth = 0.0f;
  float area = 0.0f;
  if (peak > WAT_PHI(5, j)) {
    depth = GRWAT_D(j);
    area = WAT_PHI(1, j);
  } else {
    const float bottom = WAT_PHI(6, j);
    float flow = 0.0f;
    RCH_FLOW_RATE = 0.0f;
    while (flow < peak) {
      // The full channel carries the peak, so the search ends by the full
      // depth; past it (or once a step no longer deepens) it never would.
      if (depth > GRWAT_D(j) || depth + 0.01f == depth)
        fatal_at_run_position("the flow-depth search of the grassed waterway of HRU " +
                              std::to_string(j) + " passed the waterway's depth of " +
                              std::to_string(GRWAT_D(j)) + " m without carrying the peak rate");
      depth += 0.01f;
      area = (bottom + 8.0f * depth) * depth;
      const float perimeter = bottom + 2.0f * depth * 8.062258f;
      flow = QMAN(area, area / perimeter, GRWAT_N(j), GRWAT_S(j));
      RCH_FLOW_RATE = flow;
    }
  }
  RCH_DEPTH = depth;
  RCH_FLOW_AREA = area;

  const float sed_in = SEDYLD(j);

  // The bank above the water surface as a filter strip: a fifth of the slant
  // width of one side (8.06 m per metre of height) along the waterway.
  float rr = 0.0f;
  float st = 0.0f;
  float bank = (GRWAT_D(j) - depth) * 8.06f * GRWAT_L(j) * 1000.0f;
  if (bank > 1.0e-6f) {
    bank = 0.2f * bank;
    const float rl = SURFQ(j) * HRU_KM(j) * 1000000.0f / bank;
    const float sl = sed_in * 1000.0f / bank;
    rr = practice::percent(95.6f - 10.79f * std::log(rl));
    st = practice::percent(79.0f - 1.04f * sl + 0.213f * rr);
  }
  const float sed_strip = sed_in * (1.0f - st / 100.0f);

  // Velocity, at most the waterway's limit, and deposition of what the flow
  // cannot carry.
  float v = 0.001f;
  if (area > 1.0e-4f) {
    v = peak / area;
    if (v > WAT_PHI(9, j)) v = WAT_PHI(9, j);
  }
  float dep = 0.0f;
  if (rate > 1.0e-4f) {
    const float c_in = sed_strip / volume;
    const float c_cap = GRWAT_SPCON(j) * (std::sqrt(v) * v);
    dep = volume * (c_in - c_cap);
    if (dep < 0.0f) dep = 0.0f;
    if (dep > sed_strip) dep = sed_strip;
  }
  const float sed_out = sed_strip - dep;

  // Shares kept.  The floor of 0.0001 t serves a yield of 0 only, whose
  // share is then 0.
  const float divisor = SEDYLD(j) > 0.0f ? SEDYLD(j) : 0.0001f;
  if (SEDYLD(j) <= 0.0f) SEDYLD(j) = divisor;
  const float f = sed_out / divisor;
  const float fd = 1.0f - rr / 100.0f;
  const float trapped = divisor * (1.0f - f);

  SEDYLD(j) *= f;
  SEDMINPA(j) *= f;
  SEDMINPS(j) *= f;
  SEDORGP(j) *= f;
  SEDORGN(j) *= f;
  SURQSOLP(j) *= fd;
  SURQNO3(j) *= fd;
  practice::take_coarsest_first(j, trapped);

  // The sorbed pesticide follows the bank strip's trapping alone.
  if (HRUPEST(j) == 1) {
    const int n_pest = PEST_USED_COUNT;
    for (int k = 1; k <= n_pest; ++k) {
      PST_SURQ(k, j) *= fd;
      PST_SED(k, j) *= 1.0f - st / 100.0f;
    }
  }

  BACTP_SURQ_DAY *= fd;
  BACTLP_SURQ_DAY *= fd;
  BACTP_SED_DAY *= f;
  BACTLP_SED_DAY *= f;
}

}  // namespace okav
