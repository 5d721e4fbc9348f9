// The HRU record line shared by every period, and the daily HRU record: the
// day's water balance, weather, erosion, nutrient fluxes, plant state,
// bacteria and soil carbon of one HRU, written while its subbasin's day is
// summed. With soil carbon model 2 the same call sums the profile's water
// into fixed depth intervals and writes HRU 1's carbon pools and fluxes.
#include <algorithm>
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/summation/hru_record.hpp"
#include "state/calendar.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The value field of printed position i (positional, whatever code it
// holds): 1-66 F10.3, 67 and 68 one blank and E10.5, 69-76 E10.3, 77-78 F10.3.
// An F10.3 field holds up to a million; a store the inputs let grow beyond
// (a deep aquifer fed by water use for decades, the seepage of a large lake
// on measured outflow) takes the same ten columns as E10.3, the record's
// own exponent form, instead of asterisks.
void put_value_field(std::string& line, int i, float v) {
  if (i <= 66 || i >= 77) {
    io::put_f_else_e(line, v, 10, 3, 3);
  } else if (i <= 68) {
    io::put_x(line, 1);
    io::put_e(line, v, 10, 5);
  } else {
    io::put_e(line, v, 10, 3);
  }
}

// The land cover's plant code, "NOCR" for an HRU without one.
std::string_view land_cover_code(int j) {
  const int p = IDPLT(j);
  return p >= 1 ? CPNM(p).view() : std::string_view("NOCR");
}

}  // namespace

void hru_record_line(std::string& line, int j, const HruPeriod& period, const HruValues& v,
                     bool closing_year) {
  line.clear();
  io::put_a(line, land_cover_code(j), 4);
  io::put_i(line, j, 5);
  io::put_x(line, 1);
  io::put_a(line, SUBNUM(j).view(), 5);
  io::put_a(line, HRUNO(j).view(), 4);
  io::put_i(line, HRU_SUB(j), 5);
  io::put_x(line, 1);
  io::put_i(line, NMGT(j), 4);
  io::put_x(line, 1);
  put_record_period(line, period);
  // The area keeps its ten columns, the first of them a blank (E9.4 after
  // one blank): written as E10.5 it would start in the column after the
  // period field, so that month 1 and an area of .37500E+01 read as
  // 1.37500E+01, and a year as part of the area.
  io::put_x(line, 1);
  io::put_e(line, HRU_KM(j), 9, 4);
  const int n = HRU_OUT_COUNT;
  if (n <= kHruValueCount) {
    // The printed values in print order, then each run of like fields at once.
    float g[kHruValueCount];
    for (int i = 1; i <= n; ++i) g[i - 1] = v[static_cast<std::size_t>(IPDVAS(i))];
    const std::size_t first = line.size();
    io::put_f_fields(line, g, std::min(n, 66), 10, 3);
    io::refill_overflow_e(line, first, g, std::min(n, 66), 10, 3);
    for (int i = 67; i <= std::min(n, 68); ++i) put_value_field(line, i, g[i - 1]);
    if (n >= 69) io::put_e_fields(line, g + 68, std::min(n, 76) - 68, 10, 3);
    for (int i = 77; i <= n; ++i) io::put_f_else_e(line, g[i - 1], 10, 3, 3);
  } else {
    for (int i = 1; i <= n; ++i) put_value_field(line, i, v[static_cast<std::size_t>(IPDVAS(i))]);
  }
  if (closing_year) {
    io::put_x(line, 1);
    io::put_i(line, CUR_YEAR, 4);
  }
}

HruRecordTarget hru_period_target() {
  if (RUN_VARIANT_OPTION == 0 && PASS_INDEX == 1) return {&io::HRU_OUT_FILE, false};
  if (RUN_VARIANT_OPTION == 1) return {&io::HRU2_OUT_FILE, false};
  if (RUN_VARIANT_OPTION == 2 && PASS_INDEX == 1) return {&io::HRU_OUT_FILE, true};
  return {};
}

void soil_water_by_depth(int j, SoilWaterByDepth& out) {
  out.soilwater.fill(0.0f);
  out.wfsc.fill(0.0f);
  std::array<float, 12> bottom{};
  bottom[1] = 10.0f;
  for (int k = 2; k <= 11; ++k) bottom[static_cast<std::size_t>(k)] = 100.0f * static_cast<float>(k - 1);

  // A layer without water at saturation adds nothing to the water-filled
  // porosity: it would divide by zero.
  const float sat1 = SOL_UL(1, j) + SOL_WPMM(1, j);
  out.soilwater[1] = SOL_ST(1, j) + SOL_WPMM(1, j);
  if (sat1 > 0.0f) out.wfsc[1] = SOL_POR(1, j) * (out.soilwater[1] / sat1);
  const int nly = SOL_NLY(j);
  if (nly <= 1) return;

  for (int k = 2; k <= 11; ++k) {
    const float top = bottom[static_cast<std::size_t>(k - 1)];
    const float bot = bottom[static_cast<std::size_t>(k)];
    float a = 0.0f, p = 0.0f, d = 0.0f;
    for (int l = 2; l <= nly; ++l) {
      const float zt = SOL_Z(l - 1, j);
      const float zb = SOL_Z(l, j);
      const float dz = zb - zt;
      float part;
      if (zt >= top && zb <= bot) {
        part = zb - zt;  // the layer lies inside the interval
      } else if (zt >= top) {
        if (zt > bot) continue;  // starts below the interval
        part = bot - zt;         // starts in it and reaches below
      } else if (zb <= bot) {
        if (zb < top) continue;  // ends above the interval
        part = zb - top;         // starts above and ends in it
      } else {
        part = bot - top;  // spans the interval
      }
      if (!(part > 0.0f)) continue;
      const float w = (SOL_ST(l, j) + SOL_WPMM(l, j)) * (part / dz);
      const float s = (SOL_UL(l, j) + SOL_WPMM(l, j)) * (part / dz);
      a += w * part;
      if (s > 0.0f) p += (SOL_POR(l, j) * (w / s)) * part;
      d += part;
    }
    if (d > 0.0f) {
      out.soilwater[static_cast<std::size_t>(k)] = a / d;
      out.wfsc[static_cast<std::size_t>(k)] = p / d;
    }
  }
}

namespace {

// The day's 78 values of HRU j, in output-code order; the day's yield is
// taken and cleared.
void fill_day_values(int j, HruValues& v) {
  v.fill(0.0f);
  v[1] = SUBP(j);
  v[2] = SNOFALL_DAY;
  v[3] = SNOMELT_DAY;
  // Water applied to the soil: the irrigation that soaks in and the runoff
  // of the irrigation that joined today's runoff, the run-on kept, the
  // pothole's seepage, the septic effluent and the retention-irrigation
  // water the profile took.
  v[4] = AIRD(j) + IRR_RUNOFF_DAY + RUNON(j) + POT_SEEP_SOIL_DAY + SEPTIC_SOIL_DAY + RI_SOIL_DAY;
  v[5] = PET_DAY;
  v[6] = AET_DAY;
  v[7] = SOL_CNSW(j);
  v[8] = SOL_SW(j);
  v[9] = SEPBTM(j);
  v[10] = RCHRG(j);
  v[11] = DA_RCHG_DAY;
  v[12] = SA_REVAP_DAY;
  v[13] = SHALLIRR(j);
  v[14] = DEEPIRR(j);
  v[15] = SHALLST(j);
  v[16] = DEEPST(j);
  v[17] = SURFQ(j) + POT_SATEX_DAY;  // runoff generated, the saturation excess filling the pothole too
  v[18] = SURQ_DAY;
  v[19] = TLOSS_DAY;
  v[20] = LATQ_GEN_DAY;  // from the profile, before its lag and the pond's and wetland's shares
  v[21] = GW_Q(j);
  v[22] = QDR(j);
  v[23] = CNDAY(j);
  v[24] = TMPAV(j);
  v[25] = TMX(j);
  v[26] = TMN(j);
  v[27] = SOL_TMP(2, j);
  v[28] = HRU_RA(j);
  v[29] = SEDYLD(j) / HRU_HA(j);
  v[30] = USLE_LOSS_DAY;
  v[31] = N_APP_DAY;
  v[32] = P_APP_DAY;
  v[33] = NAUTO_DAY;
  v[34] = PAUTO_DAY;
  v[35] = NGRZ_DAY;
  v[36] = PGRZ_DAY;
  v[37] = NCFRT_DAY;
  v[38] = PCFRT_DAY;
  v[39] = NRAIN_DAY;
  v[40] = NFIX_DAY;
  v[41] = FRESH_MIN_N_DAY;
  v[42] = HUMUS_MIN_N_DAY;
  v[43] = ACT_TO_STA_N_DAY;
  v[44] = FRESH_MIN_P_DAY;
  v[45] = HUMUS_MIN_P_DAY;
  v[46] = LAB_TO_ACT_P_DAY;
  v[47] = ACT_TO_STA_P_DAY;
  v[48] = DENITRIF_DAY;
  v[49] = NPLNT(j);
  v[50] = PPLNT(j);
  v[51] = SEDORGN(j);
  v[52] = SEDORGP(j);
  v[53] = SEDMINPA(j) + SEDMINPS(j);
  v[54] = SURQNO3(j);
  v[55] = LATNO3(j);
  v[56] = PERCN(j);
  v[57] = NO3GW(j);
  v[58] = SURQSOLP(j);
  v[59] = MINPGW(j);
  v[60] = 1.0f - STRSW(j);
  v[61] = 1.0f - STRSTMP(j);
  v[62] = 1.0f - STRSN(j);
  v[63] = 1.0f - STRSP(j);
  v[64] = BIO_MS(j) / 1000.0f;
  v[65] = LAIDAY(j);
  v[66] = YIELD_DAY / 1000.0f;
  YIELD_DAY = 0.0f;
  v[67] = BACTP_SURQ_DAY + BACTP_SED_DAY;
  v[68] = BACTLP_SURQ_DAY + BACTLP_SED_DAY;
  v[69] = WTAB(j);
  v[70] = WTAB_SOL;
  v[71] = SNO_HRU(j);
  v[72] = CMUP_KGH(j);
  v[73] = CMTOT_KGH(j);
  v[74] = QTILE_GEN_DAY;  // from the profile, before its lag
  v[75] = TILENO3(j);
  v[76] = LATNO3(j);
  v[77] = GW_QDEEP(j);
  // Lateral flow reaching the channel: the HRU's pond and wetland have
  // already taken their captures out of LATQ when the record is written.
  // The difference from value 20 is what they took and what the lag
  // store gained.
  v[78] = LATQ(j);
}

// The soil water by depth of the HRU last worked on; only HRU 1's reaches
// the carbon lines.
SoilWaterByDepth depth_water;

// HRU 1's carbon pools by layer (cokav_profile.txt) and its day's carbon
// fluxes, profile totals and water by depth (cokav_daily.txt).
void write_carbon_lines() {
  constexpr int h = 1;
  static std::string line;
  float mass_sum = 0.0f, orgc_sum = 0.0f, orgn_sum = 0.0f, lsc_sum = 0.0f, lmc_sum = 0.0f,
        hsc_sum = 0.0f, hpc_sum = 0.0f, bmc_sum = 0.0f, minn_sum = 0.0f;
  const int nly = SOL_NLY(h);
  for (int k = 1; k <= nly; ++k) {
    const float rock = 1.0f - SOL_ROCK(k, h) / 100.0f;
    // The surface layer counts as 10 mm whatever its depth.
    const float mass =
        k == 1 ? ((100.0f * SOL_BD(1, h)) * 1000.0f) * rock
               : (((((SOL_Z(k, h) - SOL_Z(k - 1, h)) / 1000.0f) * 10000.0f) * SOL_BD(k, h)) * 1000.0f) *
                     rock;
    const float orgc = SOL_LSC(k, h) + SOL_LMC(k, h) + SOL_HPC(k, h) + SOL_HSC(k, h) + SOL_BMC(k, h);
    const float orgn = SOL_LSN(k, h) + SOL_LMN(k, h) + SOL_HPN(k, h) + SOL_HSN(k, h) + SOL_BMN(k, h);
    line.clear();
    io::put_i(line, CUR_YEAR, 4);
    io::put_i(line, DAY_OF_YEAR, 4);
    io::put_i(line, k, 2);
    io::put_i(line, h, 8);
    for (const float v : {mass, orgc, orgn, SOL_LS(k, h), SOL_LM(k, h), SOL_LSC(k, h), SOL_LMC(k, h),
                          SOL_HSC(k, h), SOL_HPC(k, h), SOL_BMC(k, h), SOL_LSN(k, h), SOL_LMN(k, h),
                          SOL_HPN(k, h), SOL_HSN(k, h), SOL_BMN(k, h), SOL_NO3(k, h), SOL_FOP(k, h),
                          SOL_ORGP(k, h), SOL_SOLP(k, h)})
      io::put_f(line, v, 16, 3);
    io::CARBON_PROFILE_FILE.write_line(line);
    mass_sum += mass;
    orgc_sum += orgc;
    orgn_sum += orgn;
    lsc_sum += SOL_LSC(k, h);
    lmc_sum += SOL_LMC(k, h);
    hsc_sum += SOL_HSC(k, h);
    hpc_sum += SOL_HPC(k, h);
    bmc_sum += SOL_BMC(k, h);
    minn_sum += SOL_NO3(k, h);
    minn_sum += SOL_NH3(k, h);
  }
  line.clear();
  io::put_i(line, CUR_YEAR, 4);
  io::put_i(line, DAY_OF_YEAR, 4);
  io::put_i(line, h, 8);
  for (const float v : {RSDC_D(h), SEDC_D(h), PERCC_D(h), LATC_D(h), EMITC_D(h), GRAINC_D(h),
                        SURFQC_D(h), STOVERC_D(h), NPPC_D(h), FOC_D(h), RSPC_D(h), mass_sum,
                        orgc_sum, orgn_sum, lsc_sum, lmc_sum, hsc_sum, hpc_sum, bmc_sum,
                        BIO_MS(h) * 0.42f, RWT(h), minn_sum, DENITRIF_DAY, AET_DAY,
                        TILLAGE_FACTOR(h)})
    io::put_f(line, v, 16, 3);
  for (int k = 1; k <= 11; ++k) io::put_f(line, depth_water.soilwater[static_cast<std::size_t>(k)], 16, 3);
  for (int k = 1; k <= 11; ++k) io::put_f(line, depth_water.wfsc[static_cast<std::size_t>(k)], 16, 3);
  io::CARBON_DAILY_FILE.write_line(line);
}

}  // namespace

void HRUDAY() {
  const int j = CUR_HRU;
  if (CARBON_OPTION == 2) soil_water_by_depth(j, depth_water);
  if (!hru_printed(j)) return;

  static HruValues v;
  static std::string line;
  fill_day_values(j, v);

  const int force = DAILY_PRINT_FORCE_FLAG;
  io::OutFile* file = nullptr;
  bool closing_year = false;
  bool binary = false;
  if (RUN_VARIANT_OPTION == 0 && PASS_INDEX == 1) {
    if (force == 0 || force == 1) file = &io::HRU_OUT_FILE;
    binary = BINARY_OUTPUT_FLAG == 1;
  } else if (RUN_VARIANT_OPTION == 1) {
    file = &io::HRU2_OUT_FILE;
  } else if (RUN_VARIANT_OPTION == 2 && PASS_INDEX == 1) {
    if (force == 0 || force == 1) file = &io::HRU_OUT_FILE;
    closing_year = true;
  }
  if (file != nullptr) {
    HruPeriod period;
    if (force == 1 && RUN_VARIANT_OPTION != 1) {
      period.form = HruPeriod::Dated;
      period.month = CUR_MONTH;
      period.day = ICL(CALENDAR_DAY);
      period.year = CUR_YEAR;
    } else {
      period.number = CALENDAR_DAY;
    }
    hru_record_line(line, j, period, v, closing_year);
    file->write_line(line);
  }
  if (binary && io::HRU_BIN_FILE.is_open()) {
    io::BinFile& b = io::HRU_BIN_FILE;
    b.add(j);
    b.add(HRUGIS(j));
    b.add(HRU_SUB(j));
    b.add(NMGT(j));
    b.add(CALENDAR_DAY);
    b.add(HRU_KM(j));
    for (int i = 1; i <= HRU_OUT_COUNT; ++i) b.add(v[static_cast<std::size_t>(IPDVAS(i))]);
    b.end_record();
  }

  if (CARBON_OPTION == 2 && j == 1) write_carbon_lines();
}

}  // namespace okav
