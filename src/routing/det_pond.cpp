// Detention pond at the outlet of reach CMD_NUM1: step by step it holds the
// reach's outflow of water, sediment and loads in a pool behind the outlet
// and lets it out through a stack of weir or orifice stages with a spillway
// above them, or through the user's stage-discharge relation; the pool gains
// the rain on its surface and loses evaporation and seepage through its bed.
// The pond works on the step records of the route command's output store;
// the store's daily record then takes the day of the steps it released.
#include <algorithm>
#include <cmath>

#include "base/float_math.hpp"
#include "routing/ponds.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

float SURF_SEEP(float d, float l) {
  const float a = d * d;
  const float b = l * l;
  const float e = std::sqrt(1.0f - a / b);
  return 3.141593f * (a + (d * l * asin_f(e)) / e) * 0.5f;
}

float SURF_EVAP(float d, float l) { return ((d * 3.141593f) * l) * 0.5f; }

namespace {

// The user's stage-discharge relation (m3/s) at depth x (m); a code outside
// 1 to 5 or a negative flow releases nothing.
float user_relation(int r, float x) {
  float q = 0.0f;
  switch (DTP_RELTYPE(r)) {
    case 1: q = DTP_COEF1(r) * std::exp(DTP_EXPONT(r) * x) + DTP_INTCEPT(r); break;
    case 2: q = DTP_COEF1(r) * x + DTP_INTCEPT(r); break;
    case 3: q = DTP_COEF1(r) * std::log(x) + DTP_INTCEPT(r); break;
    case 4: q = DTP_COEF1(r) * (x * x * x) + DTP_COEF2(r) * x * x + DTP_COEF3(r) * x + DTP_INTCEPT(r); break;
    case 5: q = DTP_COEF1(r) * std::pow(x, DTP_EXPONT(r)) + DTP_INTCEPT(r); break;
    default: break;
  }
  return q > 0.0f ? q : 0.0f;
}

}  // namespace

PondDay detention_pond_day() {
  PondDay day;
  const int r = CMD_NUM1;
  const int s = CMD_HYD_OUT;
  // A reach numbered beyond the subbasins has no pond of its own.
  if (r < 1 || r > DTP_IVOL.ubound(1)) return day;
  if (CUR_YEAR < DTP_IYR(r) || (CUR_YEAR == DTP_IYR(r) && CUR_MONTH < DTP_IMO(r))) return day;
  day.operated = true;
  const float slope = CH_S(2, r);
  const float shape = DTP_PARM(r);
  float v0 = DTP_IVOL(r);
  float m0 = DTP_ISED(r);
  day.held_before = static_cast<double>(v0);
  day.sed_before = static_cast<double>(m0);
  day.load_before = pond_held_loads(DTP_LOADS, r);
  // A pool needs a channel slope between 0 and 1 to have a depth and areas.
  const bool holds = shape > 0.0f && slope > 0.0f && slope < 1.0f;
  const int n = std::min({STEPS_PER_DAY, HHVAROUTE.extent(3), SUB_SUBP_DT.extent(2)});
  const float step_seconds = 60.0f * static_cast<float>(TIME_STEP_MINUTES);
  const int stages = std::min(DTP_NUMSTAGE(r), DTP_WEIRTYPE.extent(2));
  // Each step evaporates its share of the day's demand.
  const float pet_step = n > 0 ? PET_DAY / static_cast<float>(n) : 0.0f;
  auto vol_below = [&](float h) {
    const float x = h / shape;
    return ((x * x * x) / (3.0f * slope)) * 3.14159f;
  };

  for (int t = 1; t <= n && holds; ++t) {
    const float w_in = HHVAROUTE(HYD_FLOW, s, t);
    const float s_in = HHVAROUTE(HYD_SED, s, t);
    const float v = w_in + v0;
    const float m = s_in + m0;
    if (!(v > 1.0e-6f)) continue;
    const float c = m / v;
    float d = shape * std::pow(3.0f * v * slope / 3.14159f, 0.33333f);
    if (!(d > 1.0e-4f)) continue;

    float q_total = 0.0f;
    float h = 0.0f;
    for (int k = 1; k <= stages; ++k) {
      float q = 0.0f;
      h += DTP_ADDON(r, k);
      if (k > 1) h += DTP_DEPWEIR(r, k - 1);
      const float vb = vol_below(h);
      if (DTP_WEIRTYPE(r, k) == 2) DTP_DEPWEIR(r, k) = DTP_DIAWEIR(r, k) + DTP_ADDON(r, k);
      if (d <= DTP_DEPWEIR(r, k)) {
        float hw = d - DTP_ADDON(r, k);
        if (hw < 0.0f) hw = 0.0f;
        if (DTP_WEIRTYPE(r, k) == 2) DTP_WRWID(r, k) = DTP_DIAWEIR(r, k) * 0.667f;
        q = DTP_CDIS(r, k) * 1.84f * DTP_WRWID(r, k) * std::sqrt(hw) * hw;
        q = q * static_cast<float>(DTP_NUMWEIR(r)) * step_seconds;
        q = std::min(q, std::max(v - vb, 0.0f));
        if (DTP_STAGDIS(r) == 1) q = user_relation(r, d) * step_seconds;
        q_total += q;
        break;
      }
      d -= DTP_DEPWEIR(r, k);
      float ho, a;
      if (DTP_WEIRTYPE(r, k) == 1) {
        ho = d + DTP_DEPWEIR(r, k) * 0.5f;
        a = DTP_DEPWEIR(r, k) * DTP_WRWID(r, k);
      } else {
        ho = d + DTP_DIAWEIR(r, k) * 0.5f;
        a = DTP_DIAWEIR(r, k) * DTP_DIAWEIR(r, k) * 3.14159f * 0.25f;
      }
      q = DTP_CDIS(r, k) * 0.6f * a * std::sqrt(ho * 19.6f);
      q = q * static_cast<float>(DTP_NUMWEIR(r)) * step_seconds;
      q = std::min(q, std::max(v - vb, 0.0f));
      if (k == stages)
        q += DTP_CDIS(r, k) * 1.84f * DTP_TOTWRWID(r) * std::sqrt(d) * d * step_seconds;
      q_total += q;
    }

    float rain = 0.0f, evap = 0.0f, seep = 0.0f, sed_out;
    float pool = v;
    if (q_total > v) {
      // Everything held leaves in the step.
      q_total = v;
      v0 = 0.0f;
      sed_out = m;
      m0 = 0.0f;
    } else {
      const float l = d / slope;
      const float a_seep = SURF_SEEP(d, l) / 10000.0f;  // ha
      const float a_evap = SURF_EVAP(d, l) / 10000.0f;
      const int sb = std::min(r, SUB_SUBP_DT.ubound(1));
      rain = SUB_SUBP_DT(sb, t) * 10.0f * a_evap;
      pool = v + rain;
      evap = DTP_EVRSV(r) * 10.0f * pet_step * a_evap;
      seep = CH_K(2, r) * 10.0f * a_seep * static_cast<float>(TIME_STEP_MINUTES) / 60.0f;
      // The losses take at most what the pool holds.
      const float left = (v + rain) - q_total;
      evap = std::min(std::max(evap, 0.0f), std::max(left, 0.0f));
      seep = std::min(std::max(seep, 0.0f), std::max(left - evap, 0.0f));
      v0 = std::max(left - evap - seep, 0.0f);
      sed_out = c * q_total;
      if (sed_out > m) sed_out = m;
      m0 = m - sed_out;
      if (m0 < 0.0f) m0 = 0.0f;
    }
    HHVAROUTE(HYD_FLOW, s, t) = q_total > 0.0f ? q_total : 0.0f;
    HHVAROUTE(HYD_SED, s, t) = sed_out > 0.0f ? sed_out : 0.0f;
    pond_step_loads(DTP_LOADS, r, s, t,
                    {w_in, pool, HHVAROUTE(HYD_FLOW, s, t), seep, v0, m, HHVAROUTE(HYD_SED, s, t), m0}, day);
    day.inflow += static_cast<double>(w_in);
    day.sed_in += static_cast<double>(s_in);
    day.rain += static_cast<double>(rain);
    day.evaporation += static_cast<double>(evap);
    day.seepage += static_cast<double>(seep);
    day.release += static_cast<double>(HHVAROUTE(HYD_FLOW, s, t));
    day.sed_out += static_cast<double>(HHVAROUTE(HYD_SED, s, t));
  }
  DTP_IVOL(r) = v0;
  DTP_ISED(r) = m0;
  day_record_from_pond_steps(s);
  day.held_after = static_cast<double>(v0);
  day.sed_after = static_cast<double>(m0);
  day.load_after = pond_held_loads(DTP_LOADS, r);
  return day;
}

#ifdef OKAV_CHECKED
void (*pond_day_probe)(const char* pond, const PondDay& day) = nullptr;
#endif

void DET_POND() {
  const PondDay day = detention_pond_day();
  report_pond_day("DET_POND", day);
}

}  // namespace okav
