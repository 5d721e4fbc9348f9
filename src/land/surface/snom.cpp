#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "base/exp_memo.hpp"
#include "base/four.hpp"
#include "land/snow_bands.hpp"
#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {
namespace {

// Packs of the same depth (the HRUs of a subbasin on the same weather) give
// the same argument of the snow cover curve.
ExpMemo<6> cover_exp;

// Degree-day melt factor of band b of subbasin s: the mean of the largest
// and smallest factor, swinging with the season (largest near day 172).
// The seasonal swing is the same for every pack of the day: worked out on
// the day's first melt and kept by the day.
struct SeasonSwing {
  bool known = false;
  int day = 0;
  float value = 0.0f;
};
SeasonSwing season_swing;

float melt_factor(int b, int s) {
  SeasonSwing& sw = season_swing;
  if (!sw.known || sw.day != CALENDAR_DAY) {
    sw.value = std::sin(static_cast<float>(CALENDAR_DAY - 81) / 58.09f);
    sw.day = CALENDAR_DAY;
    sw.known = true;
  }
  const float season = sw.value;
  return (SUB_SMFMX(b, s) + SUB_SMFMN(b, s)) / 2.0f + season * (SUB_SMFMX(b, s) - SUB_SMFMN(b, s)) / 2.0f;
}

// Share of the area covered by a snow pack of w mm of water.
float snow_cover(float w) {
  if (w >= SNOW_COVER_FULL_MM) return 1.0f;
  const float x = w / SNOW_COVER_FULL_MM;
  return x / (x + cover_exp(SNOW_COVER_C1 - SNOW_COVER_C2 * x));
}

// Melt of a pack of `snow` mm at pack temperature `pack` on a day with
// maximum temperature `tmax`, by the parameters of band b: never negative,
// never more than the pack.
float melt_of(float snow, float pack, float tmax, int b, int s) {
  float melt = melt_factor(b, s) * ((pack + tmax) / 2.0f - SUB_SMTMP(b, s));
  melt = melt * snow_cover(snow);
  if (melt < 0.0f) melt = 0.0f;
  if (melt > snow) melt = snow;
  return melt;
}

// Whether any of the step rains PRECIPDT(2..last) is other than +0, bit for
// bit.
bool steps_hold_bits(int last) {
  if (last < 2) return false;
  const float* const first = &PRECIPDT(2);
  [[maybe_unused]] const float* const end = &PRECIPDT(last);
  return four::any_bits_in(first, last - 1);
}

// Band mode: each band of the HRU keeps its own pack on its own weather; the
// HRU's values are the bands' weighted by their area.
void snow_by_band(int j, int s) {
  const int bands = subbasin_band_count(s);
  float snow_sum = 0.0f;
  float precip_sum = 0.0f;
  for (int b = 1; b <= bands; ++b) {
    const float fr = ELEVB_FR(b, s);
    SNOTMPEB(b, j) = SNOTMPEB(b, j) * (1.0f - SUB_TIMP(b, s)) + TAVBAND(b, j) * SUB_TIMP(b, s);
    if (TAVBAND(b, j) < SUB_SFTMP(b, s)) {
      SNOEB(b, j) += PCPBAND(b, j);
      SNOFALL_DAY += PCPBAND(b, j) * fr;
    } else if (TMXBAND(b, j) > SUB_SMTMP(b, s)) {
      // A band without snow (a pack of exactly +0) melts a zero of either
      // sign while the melt's drive is a number, which changes neither its
      // pack nor the day's melt (a sum that starts from +0): such a band is
      // passed over. Its drive is a number while the pack and maximum
      // temperatures add up to one far inside the real range (the melt
      // parameters are bounded where they are read); temperatures that are
      // not numbers, infinite or beyond that make the melt of any pack not a
      // number, and take the melt as any band does.
      if (std::bit_cast<std::uint32_t>(SNOEB(b, j)) != 0u ||
          !(std::fabs(SNOTMPEB(b, j) + TMXBAND(b, j)) < 1.0e30f)) {
        const float melt = melt_of(SNOEB(b, j), SNOTMPEB(b, j), TMXBAND(b, j), b, s);
        SNOEB(b, j) -= melt;
        SNOMELT_DAY += melt * fr;
      }
    }
    if (SNOEB(b, j) < 0.0f) SNOEB(b, j) = 0.0f;
    snow_sum += SNOEB(b, j) * fr;
    precip_sum += PCPBAND(b, j) * fr;
  }

  // The canopy already took its share of the HRU's precipitation (or gave
  // back what a smaller canopy no longer holds): that water is not counted
  // again. The canopy catches rain only; what it took beyond the rain that
  // fell in the bands returns to the precipitation that fell as snow.
  const float rain = std::max(0.0f, precip_sum - SNOFALL_DAY);
  float canopy_gain = SUBP(j) - PRECIP_DAY;
  if (canopy_gain > rain) {
    CANSTOR(j) = std::max(0.0f, CANSTOR(j) - (canopy_gain - rain));
    canopy_gain = rain;
  }
  PRECIP_DAY = std::max(0.0f, rain - canopy_gain + SNOMELT_DAY);

  if (STEPS_PER_DAY > 0) {
    const int last = std::min(STEPS_PER_DAY + 1, PRECIPDT.ubound(1));
    const float change = (SNOMELT_DAY - SNOFALL_DAY) / static_cast<float>(STEPS_PER_DAY);
    float steps = 0.0f;
    // A change of +0 on steps that all hold +0 leaves every step at +0 and
    // their sum at +0: such a day's steps are left as they are.
    const bool unchanged = std::bit_cast<std::uint32_t>(change) == 0u && !steps_hold_bits(last);
    if (!unchanged) {
      for (int k = 2; k <= last; ++k) {
        PRECIPDT(k) += change;
        if (PRECIPDT(k) < 0.0f) PRECIPDT(k) = 0.0f;
        steps += PRECIPDT(k);
      }
    }
    // A step cannot give up more snow than the rain it held: the steps then
    // hold more than the day's water and are scaled back to it.
    if (steps > PRECIP_DAY) {
      const float scale = PRECIP_DAY / steps;
      for (int k = 2; k <= last; ++k) PRECIPDT(k) *= scale;
    }
  }
  SNO_HRU(j) = snow_sum;
}

// Whole-HRU mode: one pack on the HRU's own weather, with the parameters of
// the subbasin's first band.
void snow_whole_hru(int j, int s) {
  SNOTMP(j) = SNOTMP(j) * (1.0f - SUB_TIMP(1, s)) + TMPAV(j) * SUB_TIMP(1, s);
  if (TMPAV(j) <= SUB_SFTMP(1, s)) {
    SNO_HRU(j) += PRECIP_DAY;
    SNOFALL_DAY = PRECIP_DAY;
    PRECIP_DAY = 0.0f;
    PRECIPDT = 0.0f;
  }
  if (TMX(j) > SUB_SMTMP(1, s) && SNO_HRU(j) > 0.0f) {
    const float melt = melt_of(SNO_HRU(j), SNOTMP(j), TMX(j), 1, s);
    SNOMELT_DAY = melt;
    SNO_HRU(j) -= melt;
    if (SNO_HRU(j) < 0.0f) SNO_HRU(j) = 0.0f;
    PRECIP_DAY += melt;
    if (STEPS_PER_DAY > 0) {
      const int last = std::min(STEPS_PER_DAY + 1, PRECIPDT.ubound(1));
      for (int k = 2; k <= last; ++k) PRECIPDT(k) += melt / static_cast<float>(STEPS_PER_DAY);
    }
    if (PRECIP_DAY < 0.0f) PRECIP_DAY = 0.0f;
  } else {
    SNOMELT_DAY = 0.0f;
  }
}

}  // namespace

// Snow of the HRU's day: precipitation falls as snow on cold days, the pack
// follows the air temperature with a lag, and warm days melt it by a
// seasonal degree-day factor scaled by the snow-covered share of the area.
void SNOM() {
  const int j = CUR_HRU;
  const int s = HRU_SUB(j);
  CUR_SUBBASIN = s;
  if (subbasin_has_bands(s)) {
    snow_by_band(j, s);
  } else {
    snow_whole_hru(j, s);
  }
}

}  // namespace okav
