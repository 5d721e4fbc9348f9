#include <cmath>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// HRU monthly sums HRUMONO(k, j), one column per quantity of the HRU record.
// The column numbers are fixed: the monthly, yearly and average-annual writers
// read them by number. Column 22 (irrigation) is added by the irrigation
// step; columns 59, 60, 72 and 73 receive nothing and stay 0. The curve
// number, the initial soil water, the temperatures and the radiation are
// summed like flows and printed as means of the days.
void add_hru_month(int j) {
  HRUMONO(1, j) += SUBP(j);                  // precipitation (mm)
  HRUMONO(2, j) += SNOFALL_DAY;              // snowfall (mm)
  HRUMONO(3, j) += SNOMELT_DAY;              // snow melt (mm)
  HRUMONO(4, j) += SURQ_DAY;                 // surface runoff reaching the channel (mm)
  HRUMONO(5, j) += LATQ(j);                  // lateral flow reaching the channel (mm)
  HRUMONO(6, j) += GW_Q(j);                  // shallow-aquifer flow to the channel (mm)
  HRUMONO(7, j) += SA_REVAP_DAY;             // revap from the shallow aquifer (mm)
  HRUMONO(8, j) += DA_RCHG_DAY;              // deep-aquifer recharge (mm)
  HRUMONO(9, j) += RCHRG(j);                 // recharge entering the aquifers (mm)
  HRUMONO(10, j) += QDR(j);                  // water yield (mm)
  HRUMONO(11, j) += SEPBTM(j);               // percolation below the soil profile (mm)
  HRUMONO(12, j) += AET_DAY;                 // actual evapotranspiration (mm)
  HRUMONO(13, j) += TLOSS_DAY;               // transmission losses (mm)
  HRUMONO(14, j) += SEDYLD(j) / HRU_HA(j);   // sediment yield (t/ha)
  HRUMONO(15, j) += PLANT_ET_DAY;            // plant transpiration (mm)
  HRUMONO(16, j) += SOIL_ET_DAY;             // soil evaporation (mm)
  HRUMONO(17, j) += NCFRT_DAY;               // continuous-fertiliser nitrogen (kg/ha)
  HRUMONO(18, j) += PCFRT_DAY;               // continuous-fertiliser phosphorus (kg/ha)
  HRUMONO(19, j) += SURFQ(j);                // surface runoff generated, before its lag (mm)
  HRUMONO(20, j) += CNDAY(j);                // curve number of the day
  HRUMONO(21, j) += SOL_CNSW(j);             // soil water of the curve number (mm)
  //    column 22: irrigation applied (mm), added by the irrigation step
  HRUMONO(23, j) += SHALLIRR(j);             // irrigation from the shallow aquifer (mm)
  HRUMONO(24, j) += DEEPIRR(j);              // irrigation from the deep aquifer (mm)
  HRUMONO(25, j) += PET_DAY;                 // potential evapotranspiration (mm)
  HRUMONO(26, j) += NGRZ_DAY;                // grazing-manure nitrogen (kg/ha)
  HRUMONO(27, j) += PGRZ_DAY;                // grazing-manure phosphorus (kg/ha)
  HRUMONO(28, j) += NAUTO_DAY;               // auto-fertiliser nitrogen (kg/ha)
  HRUMONO(29, j) += PAUTO_DAY;               // auto-fertiliser phosphorus (kg/ha)
  HRUMONO(30, j) += SOL_TMP(2, j);           // temperature of the first layer below the 10 mm surface layer (deg C)
  HRUMONO(31, j) += 1.0f - STRSW(j);         // water-stress days
  HRUMONO(32, j) += 1.0f - STRSTMP(j);       // temperature-stress days
  HRUMONO(33, j) += 1.0f - STRSN(j);         // nitrogen-stress days
  HRUMONO(34, j) += 1.0f - STRSP(j);         // phosphorus-stress days
  HRUMONO(35, j) += SEDORGN(j);              // organic nitrogen with sediment (kg N/ha)
  HRUMONO(36, j) += SEDORGP(j);              // organic phosphorus with sediment (kg P/ha)
  HRUMONO(37, j) += SURQNO3(j);              // nitrate in surface runoff (kg N/ha)
  HRUMONO(38, j) += LATNO3(j);               // nitrate in lateral flow (kg N/ha)
  HRUMONO(39, j) += SURQSOLP(j);             // soluble phosphorus in surface runoff (kg P/ha)
  HRUMONO(40, j) += NPLNT(j);                // plant nitrogen uptake (kg N/ha)
  HRUMONO(41, j) += PERCN(j);                // nitrate leached below the profile (kg N/ha)
  HRUMONO(42, j) += PPLNT(j);                // plant phosphorus uptake (kg P/ha)
  HRUMONO(43, j) += LAB_TO_ACT_P_DAY;        // net labile -> active mineral P (kg P/ha, may be negative)
  HRUMONO(44, j) += ACT_TO_STA_P_DAY;        // net active -> stable mineral P (kg P/ha, may be negative)
  HRUMONO(45, j) += N_APP_DAY;               // scheduled-fertiliser nitrogen (kg N/ha)
  HRUMONO(46, j) += P_APP_DAY;               // scheduled-fertiliser phosphorus (kg P/ha)
  HRUMONO(47, j) += NFIX_DAY;                // nitrogen fixation (kg N/ha)
  HRUMONO(48, j) += DENITRIF_DAY;            // denitrification (kg N/ha)
  HRUMONO(49, j) += HUMUS_MIN_N_DAY;         // humus nitrogen mineralised (kg N/ha)
  HRUMONO(50, j) += ACT_TO_STA_N_DAY;        // net active -> stable organic N (kg N/ha, may be negative)
  HRUMONO(51, j) += HUMUS_MIN_P_DAY;         // humus phosphorus mineralised (kg P/ha)
  HRUMONO(52, j) += FRESH_MIN_N_DAY;         // residue nitrogen mineralised (kg N/ha)
  HRUMONO(53, j) += FRESH_MIN_P_DAY;         // residue phosphorus mineralised (kg P/ha)
  HRUMONO(54, j) += NRAIN_DAY;               // nitrate in rain (kg N/ha)
  HRUMONO(55, j) += TMX(j);                  // maximum air temperature (deg C)
  HRUMONO(56, j) += TMN(j);                  // minimum air temperature (deg C)
  HRUMONO(57, j) += TMPAV(j);                // mean air temperature (deg C)
  HRUMONO(58, j) += HRU_RA(j);               // solar radiation (MJ/m2)
  //    columns 59 and 60: not used
  HRUMONO(61, j) += USLE_LOSS_DAY;           // soil loss by the universal soil loss equation (t/ha)
  HRUMONO(62, j) += QTILE_DAY;               // tile flow (mm)
  HRUMONO(63, j) += BACTP_SURQ_DAY;          // persistent bacteria: in runoff, then on sediment (per ha)
  HRUMONO(63, j) += BACTP_SED_DAY;
  HRUMONO(64, j) += BACTLP_SURQ_DAY;         // less persistent bacteria: in runoff, then on sediment (per ha)
  HRUMONO(64, j) += BACTLP_SED_DAY;
  HRUMONO(65, j) += NO3GW(j);                // nitrate in groundwater flow (kg N/ha)
  HRUMONO(66, j) += MINPGW(j);               // soluble phosphorus in groundwater flow (kg P/ha)
  HRUMONO(67, j) += SEDMINPA(j);             // mineral phosphorus with sediment: active, then stable (kg P/ha)
  HRUMONO(67, j) += SEDMINPS(j);
  HRUMONO(68, j) += TILENO3(j);              // nitrate in tile flow (kg N/ha)
  HRUMONO(69, j) += LATNO3(j);               // nitrate in lateral flow (kg N/ha), as column 38
  HRUMONO(70, j) += GW_QDEEP(j);             // deep-aquifer flow to the channel (mm)
  HRUMONO(71, j) += LATQ(j);                 // lateral flow after the pond and wetland shares (mm), as column 5
}

// Pond, wetland and pothole monthly sums WTRMON(k, j): water in mm over the
// whole HRU (pond and wetland volumes divided by the m3 of 1 mm over the HRU),
// sediment in t/ha of HRU. Columns 22 to 40 stay 0. The printed record orders
// the columns differently; its writer maps them.
void add_water_body_month(int j, float hru_volume_factor) {
  const float ha = HRU_HA(j);
  WTRMON(1, j) += PND_EVAP_DAY / hru_volume_factor;   // pond evaporation
  WTRMON(2, j) += PND_SEEP_DAY / hru_volume_factor;   // pond seepage
  WTRMON(3, j) += PND_PCP_DAY / hru_volume_factor;    // precipitation on the pond
  WTRMON(4, j) += PND_IN_DAY / hru_volume_factor;     // water entering the pond
  WTRMON(5, j) += PND_SEDIN_DAY / ha;                 // sediment entering the pond
  WTRMON(6, j) += PND_OUT_DAY / hru_volume_factor;    // water leaving the pond
  WTRMON(7, j) += PND_SEDOUT_DAY / ha;                // sediment leaving the pond
  WTRMON(8, j) += WET_PCP_DAY / hru_volume_factor;    // precipitation on the wetland
  WTRMON(9, j) += WET_IN_DAY / hru_volume_factor;     // water entering the wetland
  WTRMON(10, j) += WET_SEDIN_DAY / ha;                // sediment entering the wetland
  WTRMON(11, j) += WET_EVAP_DAY / hru_volume_factor;  // wetland evaporation
  WTRMON(12, j) += WET_SEEP_DAY / hru_volume_factor;  // wetland seepage
  WTRMON(13, j) += WET_OUT_DAY / hru_volume_factor;   // water leaving the wetland
  WTRMON(14, j) += WET_SEDOUT_DAY / ha;               // sediment leaving the wetland
  WTRMON(15, j) += POT_PCP_DAY;                       // precipitation on the pothole (mm)
  WTRMON(16, j) += POT_EVAP_DAY;                      // pothole evaporation (mm)
  WTRMON(17, j) += POT_SEEP_DAY;                      // pothole seepage (mm)
  WTRMON(18, j) += POT_OUT_DAY;                       // water leaving the pothole (mm)
  WTRMON(19, j) += POTFLWI(j);                        // runoff routed into the pothole (mm)
  WTRMON(20, j) += POTSEDI(j) / ha;                   // the pothole's sediment after the day's inflow
  WTRMON(21, j) += POT_SEDOUT_DAY / ha;               // sediment leaving the pothole
}

// Watershed totals of the day WSHDDAYO(k): depths, loads, soil water and
// temperatures weighted by the HRU's share of the watershed, so that after the
// day's last HRU they hold the watershed's area-weighted values; sediment and
// the pond and wetland terms are plain masses (t) and volumes (m3). Entries 11
// and 34 come from the reservoirs; 2, 10, 29-32, 47-103 and 112 are unused.
void add_watershed_day(int j) {
  const float fr = HRU_DAFR(j);
  WSHDDAYO(1) += SUBP(j) * fr;           // precipitation (mm)
  WSHDDAYO(3) += SURFQ(j) * fr;          // surface runoff generated (mm)
  WSHDDAYO(4) += LATQ(j) * fr;           // lateral flow (mm)
  WSHDDAYO(5) += SEPBTM(j) * fr;         // percolation below the soil profile (mm)
  WSHDDAYO(6) += QDR(j) * fr;            // water yield (mm)
  WSHDDAYO(7) += AET_DAY * fr;           // actual evapotranspiration (mm)
  WSHDDAYO(8) += TMX(j) * fr;            // maximum air temperature (deg C)
  WSHDDAYO(9) += TMN(j) * fr;            // minimum air temperature (deg C)
  WSHDDAYO(12) += SEDYLD(j);             // sediment yield (t)
  WSHDDAYO(13) += PND_SEDIN_DAY;         // sediment entering ponds (t)
  WSHDDAYO(14) += PND_SEDOUT_DAY;        // sediment leaving ponds (t)
  WSHDDAYO(15) += PND_SEDSETL_DAY;       // sediment settled in ponds (t)
  WSHDDAYO(16) += WET_SEDIN_DAY;         // sediment entering wetlands (t)
  WSHDDAYO(17) += WET_SEDOUT_DAY;        // sediment leaving wetlands (t)
  WSHDDAYO(18) += WET_SEDSETL_DAY;       // sediment settled in wetlands (t)
  WSHDDAYO(19) += PND_EVAP_DAY;          // pond evaporation (m3)
  WSHDDAYO(20) += PND_SEEP_DAY;          // pond seepage (m3)
  WSHDDAYO(21) += PND_PCP_DAY;           // precipitation on ponds (m3)
  WSHDDAYO(22) += PND_IN_DAY;            // water entering ponds (m3)
  WSHDDAYO(23) += PND_OUT_DAY;           // water leaving ponds (m3)
  WSHDDAYO(24) += WET_EVAP_DAY;          // wetland evaporation (m3)
  WSHDDAYO(25) += WET_SEEP_DAY;          // wetland seepage (m3)
  WSHDDAYO(26) += WET_PCP_DAY;           // precipitation on wetlands (m3)
  WSHDDAYO(27) += WET_IN_DAY;            // water entering wetlands (m3)
  WSHDDAYO(28) += WET_OUT_DAY;           // water leaving wetlands (m3)
  WSHDDAYO(33) = (WSHDDAYO(33) + PND_IN_DAY) - PND_OUT_DAY;  // net water into ponds (m3)
  WSHDDAYO(35) += SOL_SW(j) * fr;        // soil water at the end of the day (mm)
  WSHDDAYO(36) += SNOMELT_DAY * fr;      // snow melt (mm)
  WSHDDAYO(37) += SUBLIM_DAY * fr;       // sublimation (mm)
  WSHDDAYO(38) += TLOSS_DAY * fr;        // transmission losses (mm)
  WSHDDAYO(39) += SNOFALL_DAY * fr;      // snowfall (mm)
  WSHDDAYO(40) += SEDORGN(j) * fr;       // organic nitrogen with sediment (kg N/ha)
  WSHDDAYO(41) += SEDORGP(j) * fr;       // organic phosphorus with sediment (kg P/ha)
  WSHDDAYO(42) += SURQNO3(j) * fr;       // nitrate in surface runoff (kg N/ha)
  WSHDDAYO(43) += SURQSOLP(j) * fr;      // soluble phosphorus in surface runoff (kg P/ha)
  WSHDDAYO(44) += NPLNT(j) * fr;         // plant nitrogen uptake (kg N/ha)
  WSHDDAYO(45) += LATNO3(j) * fr;        // nitrate in lateral flow (kg N/ha)
  WSHDDAYO(46) += PERCN(j) * fr;         // nitrate leached below the profile (kg N/ha)
  WSHDDAYO(104) += GW_Q(j) * fr;         // shallow-aquifer flow to the channel (mm)
  WSHDDAYO(105) += SA_REVAP_DAY * fr;    // revap from the shallow aquifer (mm)
  WSHDDAYO(106) += DA_RCHG_DAY * fr;     // deep-aquifer recharge (mm)
  WSHDDAYO(107) += RCHRG(j) * fr;        // recharge entering the aquifers (mm)
  WSHDDAYO(108) += PET_DAY * fr;         // potential evapotranspiration (mm)
  WSHDDAYO(109) += QTILE_DAY * fr;       // tile flow (mm)
  WSHDDAYO(110) += NO3GW(j) * fr;        // nitrate in groundwater flow (kg N/ha)
  WSHDDAYO(111) += TILENO3(j) * fr;      // nitrate in tile flow (kg N/ha)
  WSHDDAYO(113) += GW_QDEEP(j) * fr;     // deep-aquifer flow to the channel (mm)

  // A daily value that is not a number spoils only its own entry: the entry
  // starts again from 0 and the watershed line stays printable. The pass
  // also covers what the reservoirs earlier in the day's list added.
  float* day = WSHDDAYO.data();
  const std::size_t n = WSHDDAYO.size();
  for (std::size_t k = 0; k < n; ++k)
    if (std::isnan(day[k])) day[k] = 0.0f;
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
// dissolved in runoff, 2 sorbed to sediment, 4 in lateral flow; 3 unused),
// and the watershed's area-weighted losses WPSTDAYO(k, form): forms 1 and 2 in
// mg/ha, 3 (leached) and 4 (lateral flow) in kg/ha; form 5 unused.
void add_pesticide_loads(int j) {
  if (HRUPEST(j) != 1) return;
  const int n = PEST_USED_COUNT;
  const float ha = HRU_HA(j);
  const float fr = HRU_DAFR(j);
  for (int k = 1; k <= n; ++k) {
    HRUPSTD(k, 1, j) = PST_SURQ(k, j) * 1.0e6f * ha;
    HRUPSTD(k, 2, j) = PST_SED(k, j) * 1.0e6f * ha;
    HRUPSTD(k, 4, j) = LAT_PST(k) * 1.0e6f * ha;
    WPSTDAYO(k, 1) += PST_SURQ(k, j) * fr * 1.0e6f;
    WPSTDAYO(k, 2) += PST_SED(k, j) * fr * 1.0e6f;
    WPSTDAYO(k, 3) += PSTSOL(k) * fr;
    WPSTDAYO(k, 4) += LAT_PST(k) * fr;
  }
}

}  // namespace

// The day of HRU CUR_HRU added into its output sums, after its last process
// and before it joins its subbasin's totals. Warm-up years add nothing.
void SUMV() {
  const int j = CUR_HRU;
  // The m3 of 1 mm of water over the HRU.
  const float hru_volume_factor = 10.0f * HRU_HA(j);
  if (YEAR_INDEX <= SKIP_YEARS) return;

  add_hru_month(j);
  add_water_body_month(j, hru_volume_factor);

  // Outside a forecast period the watershed totals of the day, in every pass
  // (each pass prints its own watershed lines); from the forecast start on,
  // the forecast-period totals instead.
  if (FORECAST_ACTIVE_FLAG == 0)
    add_watershed_day(j);
  else if (FORECAST_ACTIVE_FLAG == 1)
    add_forecast_day(j);

  add_pesticide_loads(j);
}

}  // namespace okav
