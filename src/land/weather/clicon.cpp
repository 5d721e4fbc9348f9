// Weather of the day for every HRU.
//
// The readers of the measured quantities run first, each for every HRU.
// The generated quantities are drawn once per subbasin, for its first HRU
// (the HRUs of a subbasin are numbered consecutively), and copied to the
// subbasin's other HRUs.  Then every HRU gets its mean temperature, the
// subbasin's monthly climate-change shifts, the humidity limits and, where
// the subbasin is divided into elevation bands, the band temperatures and
// precipitation and their area-weighted means.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "base/four.hpp"
#include "input/weather_formats.hpp"
#include "io/format.hpp"
#include "io/units.hpp"
#include "land/land.hpp"
#include "land/snow_bands.hpp"
#include "land/weather/measured_weather.hpp"
#include "land/weather/weather.hpp"
#include "state/hru_day_block.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The day's measured potential evapotranspiration (one value for every HRU).
void read_pet_day() {
  const io::Format& dated = weather_format::pet();
  static std::vector<io::ReadTarget> t;
  t.clear();
  t.push_back(io::target(PET_INPUT_DAY));
  read_weather_day(io::PET_FILE, PET_SEEK_FLAG, SeekStop::DateOnly, dated, t,
                   "potential evapotranspiration record");
}

// What the generating HRU of a subbasin drew, for its other HRUs.
struct SubbasinWeather {
  float tmx = 0.0f;
  float tmn = 0.0f;
  float subp = 0.0f;
  float rhd = 0.0f;
  float ra = 0.0f;
  float rmx = 0.0f;
  float dayl = 0.0f;
  int npcp = 0;
  float u10 = 0.0f;
};

void generate(int j, bool wind_used) {
  if (PRECIP_SOURCE_OPTION == 2) PGEN(j);
  if (TEMP_SOURCE_OPTION == 2) {
    WEATGN(j);
    TGEN(j);
  }
  if (SOLAR_SOURCE_OPTION == 2) {
    CLGEN(j);
    SLRGEN(j);
  }
  if (HUMID_SOURCE_OPTION == 2) RHGEN(j);
  if (wind_used && WIND_SOURCE_OPTION == 2) WNDGEN(j);
}

// Steps 1..n (n >= 1) of object o of a step array, lying together. Both ends
// go through the array's own indexing, which checks them in the checked
// build.
float* step_row(Array2<float, ObjectFirst>& a, int o, int n) {
  float* const first = &a(o, 1);
  [[maybe_unused]] float* const last = &a(o, n);
  return first;
}

// The subbasin's monthly climate-change shifts of HRU j's day; the factor of
// its precipitation is returned for the steps.
float climate_change(int j, int s) {
  const int m = CUR_MONTH;
  const float rain_factor = RFINC(s, m) / 100.0f + 1.0f;
  SUBP(j) = std::max(SUBP(j) * rain_factor, 0.0f);
  TMX(j) += TMPINC(s, m);
  TMN(j) += TMPINC(s, m);
  TMPAV(j) += TMPINC(s, m);
  HRU_RA(j) = std::max(HRU_RA(j) + RADINC(s, m), 0.0f);
  return rain_factor;
}

// The step rain of HRU j scaled by the day's precipitation factor.
void climate_change_steps(int j, float rain_factor, int nsteps) {
  if (nsteps < 1) return;
  using namespace four;
  float* const rain = step_row(RAINSUB, j, nsteps);
  const F4 by = splat(rain_factor);
  int k = 0;
  for (; k + 4 <= nsteps; k += 4) store(rain + k, max_zero(load(rain + k) * by));
  for (; k < nsteps; ++k) rain[k] = std::max(rain[k] * rain_factor, 0.0f);
}

// The band temperatures and precipitation of HRU j and their means; the
// share by which the bands shift the precipitation is returned for the steps.
float elevation_bands(int j, int s) {
  const float t_ref = TEMP_SOURCE_OPTION == 1 ? static_cast<float>(ELEVT(ITGAGE(s))) : WELEV(s);
  const float p_ref = PRECIP_SOURCE_OPTION == 1 ? static_cast<float>(ELEVP(IRGAGE(s))) : WELEV(s);

  // The bands in use, by the rule snow and evaporation use: up to the first
  // band without area, so that all the precipitation of the bands reaches
  // the ground or the pack.
  const int bands = subbasin_band_count(s);

  float shift_sum = 0.0f;  // fraction-weighted precipitation shift
  float frac_sum = 0.0f;
  for (int b = 1; b <= bands; ++b) {
    const float dt = (ELEVB(b, s) - t_ref) * TLAPS(s) / 1000.0f;
    const float dp = (ELEVB(b, s) - p_ref) * PLAPS(s) / 1000.0f;
    TAVBAND(b, j) = TMPAV(j) + dt;
    TMXBAND(b, j) = TMX(j) + dt;
    TMNBAND(b, j) = TMN(j) + dt;
    if (SUBP(j) > 0.01f) PCPBAND(b, j) = std::max(SUBP(j) + dp, 0.0f);
    shift_sum += dp * ELEVB_FR(b, s);
    frac_sum += ELEVB_FR(b, s);
  }
  const float ratio = SUBP(j) >= 0.01f ? shift_sum / SUBP(j) : 0.0f;

  // Temperatures are means over the bands: the fractions are weights
  // normalised by their sum, so that fractions that do not add up to 1 do not
  // scale the temperature.  Precipitation is the fraction-weighted sum.
  float tav = 0.0f, tmx = 0.0f, tmn = 0.0f, pcp = 0.0f;
  for (int b = 1; b <= bands; ++b) {
    const float w = ELEVB_FR(b, s) / frac_sum;
    tav += TAVBAND(b, j) * w;
    tmx += TMXBAND(b, j) * w;
    tmn += TMNBAND(b, j) * w;
    pcp += PCPBAND(b, j) * ELEVB_FR(b, s);
  }
  TMPAV(j) = tav;
  TMX(j) = tmx;
  TMN(j) = tmn;
  SUBP(j) = pcp;
  return ratio;
}

// The step rain of HRU j shifted by the bands and kept adding up to the
// bands' mean precipitation.
void elevation_band_steps(int j, float ratio, int nsteps) {
  float steps = 0.0f;
  for (int k = 1; k <= nsteps; ++k) {
    if (RAINSUB(j, k) > 0.01f) RAINSUB(j, k) = std::max(RAINSUB(j, k) + ratio * RAINSUB(j, k), 0.0f);
    steps += RAINSUB(j, k);
  }
  // The steps carry the day's precipitation to the ground: where the bands'
  // fractions do not add up to 1, a band's shifted precipitation was cut at
  // 0 or the smallest steps kept their rain, the shifted steps no longer add
  // up to the bands' mean and are scaled to it, so that no step rain is
  // created or lost.
  if (steps > 0.0f && steps != SUBP(j)) {
    const float scale = SUBP(j) / steps;
    for (int k = 1; k <= nsteps; ++k) RAINSUB(j, k) *= scale;
  }
}

std::uint32_t bits_of(float v) { return std::bit_cast<std::uint32_t>(v); }

// The shifted weather of the last HRU worked out, kept for the HRUs after
// it. The shifts and the bands are the subbasin's and of the day, and they
// read of the HRU only its temperatures, precipitation, radiation and
// humidity (and, on a day without the rain that rewrites the bands'
// precipitation, the bands' precipitation it holds): an HRU of the same
// subbasin whose values carry the same bits comes to the same bits, which
// are copied from the kept HRU. The step rain stays the HRU's own.
struct SharedShifts {
  int from = 0;  // the kept HRU, 0 for none
  int sub = 0;
  std::uint32_t tmx = 0, tmn = 0, subp = 0, ra = 0, rhd = 0;  // before the shifts
  float rain_factor = 1.0f;
  float ratio = 0.0f;
  int bands = 0;
  bool band_rain_written = false;

  void keep_inputs(int j, int s) {
    sub = s;
    tmx = bits_of(TMX(j));
    tmn = bits_of(TMN(j));
    subp = bits_of(SUBP(j));
    ra = bits_of(HRU_RA(j));
    rhd = bits_of(RHD(j));
  }
  bool same_as_kept(int j, int s) const {
    if (from == 0 || s != sub) return false;
    if (bits_of(TMX(j)) != tmx || bits_of(TMN(j)) != tmn || bits_of(SUBP(j)) != subp ||
        bits_of(HRU_RA(j)) != ra || bits_of(RHD(j)) != rhd)
      return false;
    if (!band_rain_written)
      for (int b = 1; b <= bands; ++b)
        if (bits_of(PCPBAND(b, j)) != bits_of(PCPBAND(b, from))) return false;
    return true;
  }
};

// The day's shifts of HRU j (in subbasin s), worked out or copied.
void shift_weather(SharedShifts& kept, int j, int s, int nsteps) {
  if (kept.same_as_kept(j, s)) {
    const int h = kept.from;
    TMPAV(j) = TMPAV(h);
    TMX(j) = TMX(h);
    TMN(j) = TMN(h);
    SUBP(j) = SUBP(h);
    HRU_RA(j) = HRU_RA(h);
    RHD(j) = RHD(h);
    for (int b = 1; b <= kept.bands; ++b) {
      TAVBAND(b, j) = TAVBAND(b, h);
      TMXBAND(b, j) = TMXBAND(b, h);
      TMNBAND(b, j) = TMNBAND(b, h);
      PCPBAND(b, j) = PCPBAND(b, h);
    }
    climate_change_steps(j, kept.rain_factor, nsteps);
    if (kept.bands > 0) elevation_band_steps(j, kept.ratio, nsteps);
    return;
  }

  kept.keep_inputs(j, s);
  TMPAV(j) = (TMX(j) + TMN(j)) * 0.5f;
  // 4. Climate-change shifts and the humidity limits; 5. elevation bands.
  // They change only this HRU's values, after the subbasin's generated
  // weather was kept for its other HRUs, so they are done in the same walk.
  kept.rain_factor = climate_change(j, s);
  climate_change_steps(j, kept.rain_factor, nsteps);
  RHD(j) = std::min(std::max(RHD(j) + HUMINC(s, CUR_MONTH), 0.01f), 0.99f);
  kept.bands = 0;
  kept.ratio = 0.0f;
  kept.band_rain_written = SUBP(j) > 0.01f;
  if (subbasin_has_bands(s)) {
    kept.bands = subbasin_band_count(s);
    kept.ratio = elevation_bands(j, s);
    elevation_band_steps(j, kept.ratio, nsteps);
  }
  kept.from = j;
}

}  // namespace

void CLICON() {
  const bool wind_used = PET_METHOD_OPTION == 1;
  const int nsteps = std::min({STEPS_PER_DAY, RAINSUB.extent(2), FRAD.extent(2), RSTPBSB.extent(1)});

  // 1. Measured quantities, each for every HRU.
  if (PRECIP_SOURCE_OPTION == 1) PMEAS();
  if (TEMP_SOURCE_OPTION == 1) TMEAS();
  if (SOLAR_SOURCE_OPTION == 1) SMEAS();
  if (HUMID_SOURCE_OPTION == 1) HMEAS();
  if (WIND_SOURCE_OPTION == 1 && wind_used) WMEAS();

  // 2. Measured potential evapotranspiration.
  if (PET_METHOD_OPTION == 3) read_pet_day();

  // 3. Generated quantities, once per subbasin.
  static std::vector<float> frad_saved;
  frad_saved.assign(static_cast<std::size_t>(std::max(nsteps, 0)) + 1, 0.0f);
  SubbasinWeather saved;
  int last_gen_sub = 0;
  SharedShifts shifted;
  // With every quantity generated, each HRU's morning is started here, right
  // before its weather, instead of in a walk of its own.
  const int morning_hrus = weather_walk_starts_hru_mornings() ? prepare_hru_mornings() : 0;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    prefetch_hru_day_start(j + DAY_START_PREFETCH_AHEAD);
    if (j <= morning_hrus) start_hru_morning(j);
    const int s = HRU_SUB(j);
    if (!in_subbasin_table(s)) continue;
    if (s == last_gen_sub) {
      if (TEMP_SOURCE_OPTION == 2) {
        TMX(j) = saved.tmx;
        TMN(j) = saved.tmn;
      }
      if (PRECIP_SOURCE_OPTION == 2) {
        SUBP(j) = saved.subp;
        if (TIME_STEP_OPTION > 1 && nsteps >= 1)
          four::copy(step_row(RAINSUB, j, nsteps), &RSTPBSB(1), nsteps);
      }
      if (HUMID_SOURCE_OPTION == 2) RHD(j) = saved.rhd;
      if (SOLAR_SOURCE_OPTION == 2) {
        HRU_RA(j) = saved.ra;
        HRU_RMX(j) = saved.rmx;
        DAYL(j) = saved.dayl;
        NPCP(j) = saved.npcp;
        if (nsteps >= 1) four::copy(step_row(FRAD, j, nsteps), frad_saved.data() + 1, nsteps);
      }
      if (WIND_SOURCE_OPTION == 2) U10(j) = saved.u10;
    } else {
      generate(j, wind_used);
      last_gen_sub = s;
      saved = SubbasinWeather{TMX(j), TMN(j), SUBP(j), RHD(j), HRU_RA(j),
                              HRU_RMX(j), DAYL(j), NPCP(j), U10(j)};
      for (int k = 1; k <= nsteps; ++k) frad_saved[static_cast<std::size_t>(k)] = FRAD(j, k);
      if (TIME_STEP_OPTION > 1)
        for (int k = 1; k <= nsteps; ++k) RSTPBSB(k) = RAINSUB(j, k);
    }

    if (PRECIP_SOURCE_OPTION == 2) {
      // With measured radiation the solar geometry ran before the depth was
      // drawn and kept the wet-day chain's state: record today's state now.
      if (SOLAR_SOURCE_OPTION == 1) NPCP(j) = SUBP(j) >= 0.1f ? 2 : 1;
      // A generated depth is spread over the sub-daily steps by the storm
      // shape, on each HRU's own time of concentration and seed, whether the
      // daily depths are spread (option 1) or the steps are read from step
      // records (options 2 and 3), so that sub-daily runoff sees its rain.
      if (TIME_STEP_OPTION >= 1 && SUBP(j) >= 0.01f) PGENHR(j);
    }

    shift_weather(shifted, j, s, nsteps);
  }
  for (int j = std::max(HRU_COUNT, 0) + 1; j <= morning_hrus; ++j) start_hru_morning(j);
}

}  // namespace okav
