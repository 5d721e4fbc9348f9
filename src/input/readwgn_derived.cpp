// The values derived from a subbasin's weather-generator statistics: the
// day length and heat units, the rainfall corrections, the half-hour
// rainfall fractions and region, and the starting soil temperature, soil
// water and dormancy margin of the subbasin's HRUs.
#include "input/readwgn.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.hpp"
#include "base/float_math.hpp"
#include "base/random.hpp"
#include "input/input.hpp"
#include "input/value_limits.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr int MONTHS = 12;
constexpr int RAIN_SAMPLES = 1000;  // sampled wet-day amounts per month
constexpr float kWettestDayMm = 2000.0f;  // mean rain of a wet day, mm

// A half-hour rainfall fraction held within 0.1-0.95.
float within_band(float r) {
  if (r < 0.1f) r = 0.1f;
  if (r > 0.95f) r = 0.95f;
  return r;
}

// The basin factor times 1 - exp(arg), held within 0.1-0.95.  Where exp(arg)
// or the product would pass the single-precision range the product lies far
// outside the band, on the side its sign gives.
float half_hour_fraction(float adj, float arg) {
  if (arg > 88.0f) return adj < 0.0f ? 0.95f : 0.1f;  // 1 - exp(arg) below -1e38
  const float tail = 1.0f - std::exp(arg);
  if (std::fabs(adj) > 1.0f && std::fabs(tail) > FLT_MAX / std::fabs(adj))
    return (adj < 0.0f) == (tail < 0.0f) ? 0.95f : 0.1f;
  return within_band(adj * tail);
}

// The standard normal deviates of the rainfall-amount correction, drawn
// from a copy of a seed: the subbasins mostly start from the same seed, so
// the deviates of the last seed met are kept and used again for it (the
// same bits as drawing them anew). The largest deviate in size comes with
// them.
struct RainDeviates {
  bool known = false;
  int seed = 0;
  float largest = 0.0f;
  std::vector<float> z;
};
RainDeviates rain_deviates;

const RainDeviates& rain_deviates_of(int seed) {
  RainDeviates& d = rain_deviates;
  if (d.known && d.seed == seed) return d;
  d.z.resize(static_cast<std::size_t>(MONTHS) * RAIN_SAMPLES);
  int copy = seed;
  float u = AUNIF(copy);
  float largest = 0.0f;
  for (float& z : d.z) {
    const float u_next = AUNIF(copy);
    z = DSTN1(u, u_next);
    u = u_next;
    if (!(std::fabs(z) <= largest)) largest = std::fabs(z);  // a NaN stays
  }
  d.known = true;
  d.seed = seed;
  d.largest = largest;
  return d;
}

// Whether a month of statistics (mean, deviation, skew coefficient of at
// least 0.2) keeps every sampled amount and the month's sum of deviates no
// larger than `largest` in size well inside the reals: a bound on each
// intermediate value of the sampling, with a wide margin for rounding.
bool amounts_stay_real(double largest, double g, double mean, double sd, double skew) {
  const double ag = std::fabs(g);
  const double w = (largest + ag) * ag + 1.0;
  const double w3 = w * w * w;
  const double v = (w3 + 1.0) * 2.0 / std::fabs(skew);
  const double a = v * std::fabs(sd) + std::fabs(mean);
  const double sum = static_cast<double>(RAIN_SAMPLES) * std::max(a, 0.01);
  const double limit = 0.125 * static_cast<double>(FLT_MAX);
  return w3 < limit && v < limit && a < limit && sum < limit;
}

}  // namespace

void derive_wgn_values(io::InFile& f, const std::string& file, int s, WgnMonths& w) {
  float (&pcpmm)[MONTHS] = w.pcpmm;
  float (&pcpd)[MONTHS] = w.pcpd;
  float (&rainhhmx)[MONTHS] = w.rainhhmx;
  float& years = w.years;
  // Humidity line: relative humidities unless a value lies outside 0-1.
  for (int m = 1; m <= MONTHS; ++m)
    if (DEWPT(m, s) > 1.0f || DEWPT(m, s) < 0.0f) IRELH(s) = 0;

  // Latitude and the shortest day of the year (winter solstice, 23.5 degrees).
  if (SUB_LAT(s) < 0.0001f) SUB_LAT(s) = WLAT(s);
  const float phi = SUB_LAT(s) / 57.296f;
  LATSIN(s) = std::sin(phi);
  LATCOS(s) = std::cos(phi);
  const float t = 0.4348f * std::fabs(tan_f(phi));
  DAYLMN(s) = t < 1.0f ? 7.6394f * acos_f(t) : 0.0f;

  // Dormancy margin above the shortest day: the basin's, or from latitude.
  float dormancy;
  if (DORMANCY_HOURS >= -0.000001f) {
    dormancy = DORMANCY_HOURS;
  } else {
    const float lat = std::fabs(SUB_LAT(s));
    if (lat > 40.0f)
      dormancy = 1.0f;
    else if (lat >= 20.0f)
      dormancy = (lat - 20.0f) / 20.0f;
    else
      dormancy = -1.0f;
  }

  // Half-hour maxima smoothed over three months, round the year.
  float hhsm[MONTHS];
  for (int m = 0; m < MONTHS; ++m)
    hhsm[m] = (rainhhmx[(m + MONTHS - 1) % MONTHS] + rainhhmx[m] + rainhhmx[(m + 1) % MONTHS]) / 3.0f;

  // Monthly statistics.  Months count as in a leap year (February 29 days).
  PCPDAYS(s) = 0.0f;
  float tx = 0.0f, tn = 0.0f, precip = 0.0f;
  for (int m = 1; m <= MONTHS; ++m) {
    const float n = static_cast<float>(NDAYS(m + 1) - NDAYS(m));
    const float tmean = (TMPMX(m, s) + TMPMN(m, s)) * 0.5f;
    tx = tx + TMPMX(m, s);
    tn = tn + TMPMN(m, s);
    if (tmean > 0.0f) PHUTOT(s) = PHUTOT(s) + tmean * n;

    float& wet = pcpd[m - 1];
    const float p1 = PR_W(1, m, s), p2 = PR_W(2, m, s);
    if (p2 > p1 && p1 > 0.0f) {
      // Wet days of a two-state chain with these transition probabilities.
      // Probabilities beyond 1 can leave no positive denominator: no valid
      // count then, which the floor below replaces as it does a negative one.
      const float den = (1.0f - p2) + p1;
      wet = den > 0.0f ? (n * p1) / den : 0.0f;
    } else {
      // No persistence: the probabilities follow from the wet days.
      if (wet < 0.1f) wet = 0.1f;
      PR_W(1, m, s) = 0.75f * wet / n;
      PR_W(2, m, s) = PR_W(1, m, s) + 0.25f;
    }
    if (wet <= 0.0f) wet = 0.001f;
    PR_W(3, m, s) = wet / n;
    // The heaviest day of rain ever recorded brought less than 2,000 mm: a
    // month's mean precipitation spread over almost no wet days (a
    // wet-after-dry probability near 0, say) would draw storms no climate has.
    // The quotient is judged before it is formed, in double precision, since
    // over a wet-day count near 0 it lies beyond the largest real.
    const double per_wet_day = static_cast<double>(pcpmm[m - 1]) / static_cast<double>(wet);
    if (!(per_wet_day <= static_cast<double>(kWettestDayMm))) {
      char shown[32];
      std::snprintf(shown, sizeof shown, "%.7g", per_wet_day);
      fatal_input(file, 12, "PR_W wet after dry",
                  "month " + std::to_string(m) + ": the mean precipitation of line 9 (" +
                      limits::value_text(pcpmm[m - 1]) + " mm) over the wet days of lines 12-14 (" +
                      limits::value_text(wet) + ") gives " + shown +
                      " mm on each wet day, more than any climate brings (at most " +
                      limits::value_text(kWettestDayMm) + ")");
    }
    PCP_STAT(m, 1, s) = pcpmm[m - 1] / wet;
    if (PCP_STAT(m, 3, s) < 0.2f) PCP_STAT(m, 3, s) = 0.2f;
    precip = precip + pcpmm[m - 1];
    PCPDAYS(s) = PCPDAYS(s) + wet;
  }
  TMP_AN(s) = (tx + tn) / 24.0f;

  // Month of the first simulated day, in a 365-day year; day 366 is December.
  int m0 = MONTHS;
  if (BEGIN_DAY <= NDAYS(2)) {
    m0 = 1;
  } else {
    for (int m = 2; m <= MONTHS; ++m) {
      if (BEGIN_DAY <= NDAYS(m + 1) - 1) {
        m0 = m;
        break;
      }
    }
  }
  const float soil_start_temp = (TMPMX(m0, s) + TMPMN(m0, s)) * 0.5f;

  // Correction of the skewed rainfall amounts: draws from a copy of the
  // precipitation-amount seed of the column numbered like the subbasin (the
  // last column when there are fewer HRUs than subbasins), so the stream
  // itself does not move.
  const int column = s <= RNDSEED.extent(2) ? s : RNDSEED.extent(2);
  const RainDeviates* deviates =
      RAIN_DIST_OPTION == 0 ? &rain_deviates_of(RNDSEED(IDG(3), column)) : nullptr;
  if (years < 1.0f) years = 10.0f;
  for (int m = 1; m <= MONTHS; ++m) {
    const float mean = PCP_STAT(m, 1, s);
    const float sd = PCP_STAT(m, 2, s);
    const float skew = PCP_STAT(m, 3, s);
    if (RAIN_DIST_OPTION == 0) {
      const float g = skew / 6.0f;
      float sum = 0.0f;
      // Statistics far outside any climate (a skew or deviation of millions)
      // would carry a sampled amount or the month's sum beyond the largest
      // real: refused, naming the month, before the sample is formed.
      const double half_max = 0.5 * static_cast<double>(FLT_MAX);
      const auto beyond = [&](double x) { return !(std::fabs(x) < half_max); };
      double sum_check = 0.0;
      const auto refuse = [&] {
        fatal_input(file, 11, "PCP_STAT skew coefficient",
                    "the rainfall statistics of month " + std::to_string(m) +
                        " (mean, standard deviation, skew coefficient on lines 9-11) give "
                        "rainfall amounts beyond the largest real number");
      };
      if (beyond(1000.0 * static_cast<double>(mean))) refuse();
      const float* zs = deviates->z.data() + static_cast<std::size_t>(m - 1) * RAIN_SAMPLES;
      // Statistics whose amounts provably stay real need no check per sample.
      const bool checked =
          !amounts_stay_real(static_cast<double>(deviates->largest), static_cast<double>(g),
                             static_cast<double>(mean), static_cast<double>(sd),
                             static_cast<double>(skew));
      for (int k = 0; k < RAIN_SAMPLES; ++k) {
        const float z = zs[k];
        if (checked) {
          const double gd = static_cast<double>(g);
          const double wd = (static_cast<double>(z) - gd) * gd + 1.0;
          const double w3 = wd * wd * wd;
          const double vd = (w3 - 1.0) * 2.0 / static_cast<double>(skew);
          const double ad = vd * static_cast<double>(sd) + static_cast<double>(mean);
          sum_check += ad < 0.01 ? 0.01 : ad;
          if (beyond(w3) || beyond(vd) || beyond(vd * static_cast<double>(sd)) ||
              beyond(sum_check))
            refuse();
        }
        const float w = (z - g) * g + 1.0f;
        const float v = (w * w * w - 1.0f) * 2.0f / skew;
        float a = v * sd + mean;
        if (a < 0.01f) a = 0.01f;
        sum = sum + a;
      }
      PCF(m, s) = 1000.0f * mean / sum;
    }

    // Fraction of a wet day's rain in its wettest half hour.
    const float lx = std::log((0.5f / years) / pcpd[m - 1]);
    float amp;
    if (mean <= 0.0001f) {
      amp = 0.95f;
    } else if (lx == 0.0f) {
      // exp(q / mean) tends to 0 as the logarithm nears 0 from below,
      // leaving the basin factor.
      amp = within_band(HALFHR_RAIN_ADJ);
    } else {
      const float q = hhsm[m - 1] / lx;
      amp = half_hour_fraction(HALFHR_RAIN_ADJ, q / mean);
    }
    AMP_R(m, s) = amp;
  }

  // After the last subbasin the deviates are no longer wanted: their memory
  // goes back for the run (a later reading draws them anew).
  if (s >= PCF.extent(2)) rain_deviates = RainDeviates{};

  if (precip > 508.0f) IREG(s) = 2;
  if (precip > 1016.0f) IREG(s) = 3;

  // Starting soil water: the basin's fraction of field capacity, or from the
  // annual precipitation (only a large negative total reaches the range limit
  // of exp(), where the fraction is 0).
  float start_water;
  if (INIT_SW_FRAC > 0.0f) {
    start_water = INIT_SW_FRAC;
  } else {
    const float arg = 9.043f - 0.002135f * precip;
    start_water = arg > 88.0f ? 0.0f : precip / (precip + std::exp(arg));
  }

  const int hru_last = HRU_COUNT + HRUTOT(s);
  if (HRUTOT(s) > 0 && (HRU_COUNT < 0 || hru_last > SOL_NLY.extent(1)))
    fatal_range(file, 0, "HRUs of the subbasin", "HRU", hru_last, 1, SOL_NLY.extent(1));
  for (int h = HRU_COUNT + 1; h <= hru_last; ++h) {
    CUR_HRU = h;
    for (int l = 1; l <= SOL_NLY(h); ++l) SOL_TMP(l, h) = soil_start_temp;
    FFC(h) = start_water;
    DORMHR(h) = dormancy;
  }

  f.close();
}

}  // namespace okav
