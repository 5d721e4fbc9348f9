#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "land/hru_day.hpp"
#include "land/summation/watershed_day_entries.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// HRU monthly sums HRUMONO(k, j), one column per quantity of the HRU record.
// The column numbers are fixed: the monthly, yearly and average-annual writers
// read them by number. Column 22 (irrigation) is added by the irrigation
// step and the run-on by the landscape routing; columns 59, 60, 72 and 73 receive nothing and stay 0. The curve
// number, the initial soil water, the temperatures and the radiation are
// summed like flows and printed as means of the days.
void add_hru_month(int j) {
  // The HRU's values lie together: one address, then fixed columns.
  const auto mon = [p = &HRUMONO(1, j)](int k) -> float& { return p[k - 1]; };
  mon(1) += SUBP(j);                  // precipitation (mm)
  mon(2) += SNOFALL_DAY;              // snowfall (mm)
  mon(3) += SNOMELT_DAY;              // snow melt (mm)
  mon(4) += SURQ_DAY;                 // surface runoff reaching the channel (mm)
  mon(5) += LATQ_GEN_DAY;             // lateral flow the profile gave, before its lag and the pond and wetland (mm)
  mon(6) += GW_Q(j);                  // shallow-aquifer flow to the channel (mm)
  mon(7) += SA_REVAP_DAY;             // revap from the shallow aquifer (mm)
  mon(8) += DA_RCHG_DAY;              // deep-aquifer recharge (mm)
  mon(9) += RCHRG(j);                 // recharge entering the aquifers (mm)
  mon(10) += QDR(j);                  // water yield (mm)
  mon(11) += SEPBTM(j);               // percolation below the soil profile (mm)
  mon(12) += AET_DAY;                 // actual evapotranspiration (mm)
  mon(13) += TLOSS_DAY;               // transmission losses (mm)
  mon(14) += SEDYLD(j) / HRU_HA(j);   // sediment yield (t/ha)
  mon(15) += PLANT_ET_DAY;            // plant transpiration (mm)
  mon(16) += SOIL_ET_DAY;             // soil evaporation (mm)
  mon(17) += NCFRT_DAY;               // continuous-fertiliser nitrogen (kg/ha)
  mon(18) += PCFRT_DAY;               // continuous-fertiliser phosphorus (kg/ha)
  mon(19) += SURFQ(j);                // surface runoff generated, before its lag (mm),
  mon(19) += POT_SATEX_DAY;           //   and the saturation excess that filled the pothole
  mon(20) += CNDAY(j);                // curve number of the day
  mon(21) += SOL_CNSW(j);             // soil water of the curve number (mm)
  //    column 22: water applied to the HRU's soil (mm): the irrigation step
  //    adds the irrigation applied (what soaks in and what runs off), the
  //    landscape routing the run-on the HRU's soil kept, on the day it
  //    arrives; here the pothole's seepage, the septic effluent and the
  //    retention-irrigation water pumped from the subbasin's ponds that
  //    entered the soil today
  mon(22) += POT_SEEP_SOIL_DAY;
  mon(22) += SEPTIC_SOIL_DAY;
  mon(22) += RI_SOIL_DAY;
  mon(23) += SHALLIRR(j);             // irrigation from the shallow aquifer (mm)
  mon(24) += DEEPIRR(j);              // irrigation from the deep aquifer (mm)
  mon(25) += PET_DAY;                 // potential evapotranspiration (mm)
  mon(26) += NGRZ_DAY;                // grazing-manure nitrogen (kg/ha)
  mon(27) += PGRZ_DAY;                // grazing-manure phosphorus (kg/ha)
  mon(28) += NAUTO_DAY;               // auto-fertiliser nitrogen (kg/ha)
  mon(29) += PAUTO_DAY;               // auto-fertiliser phosphorus (kg/ha)
  mon(30) += SOL_TMP(2, j);           // temperature of the first layer below the 10 mm surface layer (deg C)
  mon(31) += 1.0f - STRSW(j);         // water-stress days
  mon(32) += 1.0f - STRSTMP(j);       // temperature-stress days
  mon(33) += 1.0f - STRSN(j);         // nitrogen-stress days
  mon(34) += 1.0f - STRSP(j);         // phosphorus-stress days
  mon(35) += SEDORGN(j);              // organic nitrogen with sediment (kg N/ha)
  mon(36) += SEDORGP(j);              // organic phosphorus with sediment (kg P/ha)
  mon(37) += SURQNO3(j);              // nitrate in surface runoff (kg N/ha)
  mon(38) += LATNO3(j);               // nitrate in lateral flow (kg N/ha)
  mon(39) += SURQSOLP(j);             // soluble phosphorus in surface runoff (kg P/ha)
  mon(40) += NPLNT(j);                // plant nitrogen uptake (kg N/ha)
  mon(41) += PERCN(j);                // nitrate leached below the profile (kg N/ha)
  mon(42) += PPLNT(j);                // plant phosphorus uptake (kg P/ha)
  mon(43) += LAB_TO_ACT_P_DAY;        // net labile -> active mineral P (kg P/ha, may be negative)
  mon(44) += ACT_TO_STA_P_DAY;        // net active -> stable mineral P (kg P/ha, may be negative)
  mon(45) += N_APP_DAY;               // scheduled-fertiliser nitrogen (kg N/ha)
  mon(46) += P_APP_DAY;               // scheduled-fertiliser phosphorus (kg P/ha)
  mon(47) += NFIX_DAY;                // nitrogen fixation (kg N/ha)
  mon(48) += DENITRIF_DAY;            // denitrification (kg N/ha)
  mon(49) += HUMUS_MIN_N_DAY;         // humus nitrogen mineralised (kg N/ha)
  mon(50) += ACT_TO_STA_N_DAY;        // net active -> stable organic N (kg N/ha, may be negative)
  mon(51) += HUMUS_MIN_P_DAY;         // humus phosphorus mineralised (kg P/ha)
  mon(52) += FRESH_MIN_N_DAY;         // residue nitrogen mineralised (kg N/ha)
  mon(53) += FRESH_MIN_P_DAY;         // residue phosphorus mineralised (kg P/ha)
  mon(54) += NRAIN_DAY;               // nitrate in rain (kg N/ha)
  mon(55) += TMX(j);                  // maximum air temperature (deg C)
  mon(56) += TMN(j);                  // minimum air temperature (deg C)
  mon(57) += TMPAV(j);                // mean air temperature (deg C)
  mon(58) += HRU_RA(j);               // solar radiation (MJ/m2)
  //    columns 59 and 60: not used
  mon(61) += USLE_LOSS_DAY;           // soil loss by the universal soil loss equation (t/ha)
  mon(62) += QTILE_GEN_DAY;           // tile flow the drains took from the profile, before its lag (mm)
  mon(63) += BACTP_SURQ_DAY;          // persistent bacteria: in runoff, then on sediment (per m2)
  mon(63) += BACTP_SED_DAY;
  mon(64) += BACTLP_SURQ_DAY;         // less persistent bacteria: in runoff, then on sediment (per m2)
  mon(64) += BACTLP_SED_DAY;
  mon(65) += NO3GW(j);                // nitrate in groundwater flow (kg N/ha)
  mon(66) += MINPGW(j);               // soluble phosphorus in groundwater flow (kg P/ha)
  mon(67) += SEDMINPA(j);             // mineral phosphorus with sediment: active, then stable (kg P/ha)
  mon(67) += SEDMINPS(j);
  mon(68) += TILENO3(j);              // nitrate in tile flow (kg N/ha)
  mon(69) += LATNO3(j);               // nitrate in lateral flow (kg N/ha), as column 38
  mon(70) += GW_QDEEP(j);             // deep-aquifer flow to the channel (mm)
  // Lateral flow reaching the channel (mm): LATQ as the pond and wetland
  // left it, the value the day's record shows, so the days add up to the
  // month; column 5 less this column is what the pond and wetland took
  // and what the lag store gained.
  mon(71) += LATQ(j);
}

// True when one of the day's pond, wetland or pothole terms is more than a
// zero of either sign.  Sums that start from a positive zero never become a
// negative zero, so adding such zeros (or zeros over the HRU's area) changes
// no sum: an HRU without a water body skips its water-body sums.
template <class... F>
std::uint32_t magnitude_bits(F... v) {
  return (std::bit_cast<std::uint32_t>(v) | ...) & 0x7fffffffu;
}
bool water_body_terms(int j) {
  return magnitude_bits(PND_EVAP_DAY, PND_SEEP_DAY, PND_PCP_DAY, PND_IN_DAY, PND_SEDIN_DAY,
                        PND_OUT_DAY, PND_SEDOUT_DAY, PND_SEDSETL_DAY, WET_PCP_DAY, WET_IN_DAY,
                        WET_SEDIN_DAY, WET_EVAP_DAY, WET_SEEP_DAY, WET_OUT_DAY, WET_SEDOUT_DAY,
                        WET_SEDSETL_DAY, POT_PCP_DAY, POT_EVAP_DAY, POT_SEEP_DAY, POT_OUT_DAY,
                        POT_SEDOUT_DAY, POTFLWI(j), POTSEDI(j)) != 0;
}

// Pond, wetland and pothole monthly sums WTRMON(k, j): water in mm over the
// whole HRU (pond and wetland volumes divided by the m3 of 1 mm over the HRU),
// sediment in t/ha of HRU. Columns 22 to 40 stay 0. The printed record orders
// the columns differently; its writer maps them.
void add_water_body_month(int j, float hru_volume_factor) {
  // The HRU's values lie together: one address, then fixed columns.
  const auto mon = [p = &WTRMON(1, j)](int k) -> float& { return p[k - 1]; };
  const float ha = HRU_HA(j);
  mon(1) += PND_EVAP_DAY / hru_volume_factor;   // pond evaporation
  mon(2) += PND_SEEP_DAY / hru_volume_factor;   // pond seepage
  mon(3) += PND_PCP_DAY / hru_volume_factor;    // precipitation on the pond
  mon(4) += PND_IN_DAY / hru_volume_factor;     // water entering the pond
  mon(5) += PND_SEDIN_DAY / ha;                 // sediment entering the pond
  mon(6) += PND_OUT_DAY / hru_volume_factor;    // water leaving the pond
  mon(7) += PND_SEDOUT_DAY / ha;                // sediment leaving the pond
  mon(8) += WET_PCP_DAY / hru_volume_factor;    // precipitation on the wetland
  mon(9) += WET_IN_DAY / hru_volume_factor;     // water entering the wetland
  mon(10) += WET_SEDIN_DAY / ha;                // sediment entering the wetland
  mon(11) += WET_EVAP_DAY / hru_volume_factor;  // wetland evaporation
  mon(12) += WET_SEEP_DAY / hru_volume_factor;  // wetland seepage
  mon(13) += WET_OUT_DAY / hru_volume_factor;   // water leaving the wetland
  mon(14) += WET_SEDOUT_DAY / ha;               // sediment leaving the wetland
  mon(15) += POT_PCP_DAY;                       // precipitation on the pothole (mm)
  mon(16) += POT_EVAP_DAY;                      // pothole evaporation (mm)
  mon(17) += POT_SEEP_DAY;                      // pothole seepage (mm)
  mon(18) += POT_OUT_DAY;                       // water leaving the pothole (mm)
  mon(19) += POTFLWI(j);                        // runoff routed into the pothole (mm)
  mon(20) += POTSEDI(j) / ha;                   // the pothole's sediment after the day's inflow
  mon(21) += POT_SEDOUT_DAY / ha;               // sediment leaving the pothole
}

// Watershed totals of the day WSHDDAYO(k): depths, loads, soil water and
// temperatures weighted by the HRU's share of the watershed, so that after the
// day's last HRU they hold the watershed's area-weighted values; sediment and
// the pond and wetland terms are plain masses (t) and volumes (m3). Entries 11
// and 34 come from the reservoirs; 2, 10, 29-32, 47-103 and 112 are unused
// (the entries written are listed in land/summation/watershed_day_entries.hpp).
// True when one of the n values is not a number. Quiet comparisons, several
// at a time where the processor has them, since the watershed table is looked
// through after every HRU of the day: an unordered comparison of two sets of
// four is true where either holds a value that is not a number, so each
// comparison looks at eight values.
bool any_nan(const float* v, std::size_t n) {
  std::size_t k = 0;
  bool found = false;
#if defined(__SSE2__)
  __m128 acc = _mm_setzero_ps();
  for (; k + 16 <= n; k += 16) {
    const __m128 a = _mm_cmpunord_ps(_mm_loadu_ps(v + k), _mm_loadu_ps(v + k + 4));
    const __m128 b = _mm_cmpunord_ps(_mm_loadu_ps(v + k + 8), _mm_loadu_ps(v + k + 12));
    acc = _mm_or_ps(acc, _mm_or_ps(a, b));
  }
  for (; k + 4 <= n; k += 4) {
    const __m128 x = _mm_loadu_ps(v + k);
    acc = _mm_or_ps(acc, _mm_cmpunord_ps(x, x));
  }
  found = _mm_movemask_ps(acc) != 0;
#endif
  for (; k < n; ++k) found = found || std::isnan(v[k]);
  return found;
}

// True when one of the entries of the watershed table that the day writes is
// not a number. The table of watershed_day::ENTRIES is looked through in the
// windows of sixteen that hold every entry the day's routines write
// (land/summation/watershed_day_entries.hpp; the other entries keep the
// morning's zeros); a table of another size, whole.
bool written_entries_nan(const float* v, std::size_t n) {
  using namespace watershed_day;
  if (n != static_cast<std::size_t>(ENTRIES)) return any_nan(v, n);
#if defined(__SSE2__)
  const auto window = [](const float* b) {
    const __m128 x = _mm_cmpunord_ps(_mm_loadu_ps(b), _mm_loadu_ps(b + 4));
    const __m128 y = _mm_cmpunord_ps(_mm_loadu_ps(b + 8), _mm_loadu_ps(b + 12));
    return _mm_or_ps(x, y);
  };
  static_assert(WINDOW == 16);
  __m128 acc = _mm_setzero_ps();
  for (int i = 0; i < SCAN.count; ++i) acc = _mm_or_ps(acc, window(v + SCAN.first[i]));
  return _mm_movemask_ps(acc) != 0;
#else
  bool found = false;
  for (int i = 0; i < SCAN.count; ++i) found = found || any_nan(v + SCAN.first[i], WINDOW);
  return found;
#endif
}

void add_watershed_day(int j, bool water_bodies) {
  // One address for the whole table, then fixed entries.
  const auto day = [p = WSHDDAYO.data()](int k) -> float& { return p[k - 1]; };
  const float fr = HRU_DAFR(j);
  day(1) += SUBP(j) * fr;           // precipitation (mm)
  // Surface runoff generated (mm), as the HRU's record books it: with the
  // saturation excess that rose into the HRU's pothole.
  day(3) += (SURFQ(j) + POT_SATEX_DAY) * fr;
  day(4) += LATQ(j) * fr;           // lateral flow (mm)
  day(5) += SEPBTM(j) * fr;         // percolation below the soil profile (mm)
  day(6) += QDR(j) * fr;            // water yield (mm)
  day(7) += AET_DAY * fr;           // actual evapotranspiration (mm)
  day(8) += TMX(j) * fr;            // maximum air temperature (deg C)
  day(9) += TMN(j) * fr;            // minimum air temperature (deg C)
  day(12) += SEDYLD(j);             // sediment yield (t)
  if (water_bodies) {
    day(13) += PND_SEDIN_DAY;         // sediment entering ponds (t)
    day(14) += PND_SEDOUT_DAY;        // sediment leaving ponds (t)
    day(15) += PND_SEDSETL_DAY;       // sediment settled in ponds (t)
    day(16) += WET_SEDIN_DAY;         // sediment entering wetlands (t)
    day(17) += WET_SEDOUT_DAY;        // sediment leaving wetlands (t)
    day(18) += WET_SEDSETL_DAY;       // sediment settled in wetlands (t)
    day(19) += PND_EVAP_DAY;          // pond evaporation (m3)
    day(20) += PND_SEEP_DAY;          // pond seepage (m3)
    day(21) += PND_PCP_DAY;           // precipitation on ponds (m3)
    day(22) += PND_IN_DAY;            // water entering ponds (m3)
    day(23) += PND_OUT_DAY;           // water leaving ponds (m3)
    day(24) += WET_EVAP_DAY;          // wetland evaporation (m3)
    day(25) += WET_SEEP_DAY;          // wetland seepage (m3)
    day(26) += WET_PCP_DAY;           // precipitation on wetlands (m3)
    day(27) += WET_IN_DAY;            // water entering wetlands (m3)
    day(28) += WET_OUT_DAY;           // water leaving wetlands (m3)
    day(33) = (day(33) + PND_IN_DAY) - PND_OUT_DAY;  // net water into ponds (m3)
  }
  day(35) += SOL_SW(j) * fr;        // soil water at the end of the day (mm)
  day(36) += SNOMELT_DAY * fr;      // snow melt (mm)
  day(37) += SUBLIM_DAY * fr;       // sublimation (mm)
  day(38) += TLOSS_DAY * fr;        // transmission losses (mm)
  day(39) += SNOFALL_DAY * fr;      // snowfall (mm)
  day(40) += SEDORGN(j) * fr;       // organic nitrogen with sediment (kg N/ha)
  day(41) += SEDORGP(j) * fr;       // organic phosphorus with sediment (kg P/ha)
  day(42) += SURQNO3(j) * fr;       // nitrate in surface runoff (kg N/ha)
  day(43) += SURQSOLP(j) * fr;      // soluble phosphorus in surface runoff (kg P/ha)
  day(44) += NPLNT(j) * fr;         // plant nitrogen uptake (kg N/ha)
  day(45) += LATNO3(j) * fr;        // nitrate in lateral flow (kg N/ha)
  day(46) += PERCN(j) * fr;         // nitrate leached below the profile (kg N/ha)
  day(104) += GW_Q(j) * fr;         // shallow-aquifer flow to the channel (mm)
  day(105) += SA_REVAP_DAY * fr;    // revap from the shallow aquifer (mm)
  day(106) += DA_RCHG_DAY * fr;     // deep-aquifer recharge (mm)
  day(107) += RCHRG(j) * fr;        // recharge entering the aquifers (mm)
  day(108) += PET_DAY * fr;         // potential evapotranspiration (mm)
  day(109) += QTILE_DAY * fr;       // tile flow (mm)
  day(110) += NO3GW(j) * fr;        // nitrate in groundwater flow (kg N/ha)
  day(111) += TILENO3(j) * fr;      // nitrate in tile flow (kg N/ha)
  day(113) += GW_QDEEP(j) * fr;     // deep-aquifer flow to the channel (mm)

  // A daily value that is not a number spoils only its own entry: the entry
  // starts again from 0 and the watershed line stays printable. The pass
  // also covers what the reservoirs earlier in the day's list added.
  float* all = WSHDDAYO.data();
  const std::size_t n = WSHDDAYO.size();
  if (written_entries_nan(all, n))
    for (std::size_t k = 0; k < n; ++k)
      if (std::isnan(all[k])) all[k] = 0.0f;
}

// Forecast-period totals FCSTAAO(k) (mm over the watershed, summed over the
// forecast days) and the count of forecast days, advanced at HRU 1.
void add_forecast_day(int j) {
  if (j == 1) FCST_DAY_COUNT += 1;
  const float fr = HRU_DAFR(j);
  FCSTAAO(1) += SUBP(j) * fr;                   // precipitation
  FCSTAAO(2) += SNOFALL_DAY * fr;               // snowfall
  FCSTAAO(3) += SNOMELT_DAY * fr;               // snow melt
  FCSTAAO(4) += SUBLIM_DAY * fr;                // sublimation
  FCSTAAO(5) += (SURQ_DAY + TLOSS_DAY) * fr;    // surface runoff with the transmission losses
  FCSTAAO(6) += LATQ(j) * fr;                   // lateral flow
  FCSTAAO(7) += QTILE_DAY * fr;                 // tile flow
  FCSTAAO(8) += GW_Q(j) * fr;                   // shallow-aquifer flow to the channel
  FCSTAAO(9) += SA_REVAP_DAY * fr;              // revap
  FCSTAAO(10) += DA_RCHG_DAY * fr;              // deep-aquifer recharge
  FCSTAAO(11) += RCHRG(j) * fr;                 // recharge entering the aquifers
  FCSTAAO(12) += QDR(j) * fr;                   // water yield
  FCSTAAO(13) += SEPBTM(j) * fr;                // percolation
  FCSTAAO(14) += AET_DAY * fr;                  // actual evapotranspiration
  FCSTAAO(15) += PET_DAY * fr;                  // potential evapotranspiration
  FCSTAAO(16) += TLOSS_DAY * fr;                // transmission losses
}

// The day's pesticide loads leaving the HRU, HRUPSTD(k, form, j) in mg (form 1
// dissolved in runoff, 2 sorbed to sediment, 4 in lateral flow; 3 unused):
// its subbasin and routing unit hand them to the channel, on every day,
// warm-up years too.
void set_pesticide_loads(int j) {
  if (HRUPEST(j) != 1) return;
  const int n = PEST_USED_COUNT;
  const float ha = HRU_HA(j);
  for (int k = 1; k <= n; ++k) {
    HRUPSTD(k, 1, j) = PST_SURQ(k, j) * 1.0e6f * ha;
    HRUPSTD(k, 2, j) = PST_SED(k, j) * 1.0e6f * ha;
    HRUPSTD(k, 4, j) = LAT_PST(k) * 1.0e6f * ha;
  }
}

// The watershed's area-weighted pesticide losses WPSTDAYO(k, form): forms 1
// and 2 in mg/ha, 3 (leached) and 4 (lateral flow) in kg/ha; form 5 unused.
void add_pesticide_loads(int j) {
  if (HRUPEST(j) != 1) return;
  const int n = PEST_USED_COUNT;
  const float fr = HRU_DAFR(j);
  for (int k = 1; k <= n; ++k) {
    WPSTDAYO(k, 1) += PST_SURQ(k, j) * fr * 1.0e6f;
    WPSTDAYO(k, 2) += PST_SED(k, j) * fr * 1.0e6f;
    WPSTDAYO(k, 3) += PSTSOL(k) * fr;
    WPSTDAYO(k, 4) += LAT_PST(k) * fr;
  }
}

}  // namespace

// The day of HRU CUR_HRU added into its output sums, after its last process
// and before it joins its subbasin's totals; its pesticide loads, which the
// subbasin hands on, set. Warm-up years add nothing to the sums.
void SUMV() {
  const int j = CUR_HRU;
  // The m3 of 1 mm of water over the HRU.
  const float hru_volume_factor = 10.0f * HRU_HA(j);
  // The HRU's pesticide loads go on to the channel in every year; warm-up
  // years add nothing to the sums.
  set_pesticide_loads(j);
  if (YEAR_INDEX <= SKIP_YEARS) return;

  add_hru_month(j);
  const bool water_bodies = water_body_terms(j);
  if (water_bodies) add_water_body_month(j, hru_volume_factor);

  // Outside a forecast period the watershed totals of the day, in every pass
  // (each pass prints its own watershed lines); from the forecast start on,
  // the forecast-period totals instead.
  if (FORECAST_ACTIVE_FLAG == 0)
    add_watershed_day(j, water_bodies);
  else if (FORECAST_ACTIVE_FLAG == 1)
    add_forecast_day(j);

  add_pesticide_loads(j);
}

}  // namespace okav
