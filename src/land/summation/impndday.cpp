// The water-body record line shared by every period, and the daily record of
// an HRU's pond, wetland and pothole, taken as the subbasin day sums the HRU
// and written at the close of the day's routing commands.
#include <algorithm>
#include <string>
#include <vector>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/summation/water_body_record.hpp"
#include "land/water_bodies/pothole.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace okav {

bool has_water_body(int j) { return PND_FR(j) >= 0.01f || WET_FR(j) >= 0.01f || POT_FR(j) > 0.0f; }

namespace {

// A concentration (mg/L) of a mass (kg) in a water body that holds more than
// 1 m3; 0 in one that holds less.
float concentration(float kg, float m3) { return m3 > 1.0f ? (1000.0f * kg) / m3 : 0.0f; }

// An HRU's daily water-body record, waiting for the close of the day's
// commands: its flows and HRU terms as the HRU's day left them; the water
// bodies' state is read when the line is written.
struct DailyRecord {
  int j, sub, day;
  WaterBodyFlows w;
  WaterBodyHruTerms hru;
};
struct DailyRecords {
  std::vector<DailyRecord> records;
  std::vector<int> of_hru;  // HRU -> its record today + 1 (0: none)
};
DailyRecords& daily_records() {
  static DailyRecords r;
  return r;
}
// The records belong to the state of the day they were taken on: the state
// reset forgets those never written, as the start of a run does.
const StateResetHook forget_daily_records([] { daily_records() = DailyRecords{}; });

}  // namespace

void water_body_record_line(std::string& line, int j, int sub, int period, float years,
                            const WaterBodyFlows& w, const WaterBodyHruTerms& hru) {
  std::array<float, kWaterBodyValueCount + 1> v{};
  const float pv = PND_VOL(j);
  v[1] = w[3];
  v[2] = w[4];
  v[3] = w[5];
  v[4] = w[1];
  v[5] = w[2];
  v[6] = w[6];
  v[7] = w[7];
  v[8] = pv;
  v[9] = concentration(PND_ORGN(j), pv);
  v[10] = concentration(PND_NO3(j) + PND_NO3S(j) + PND_NO3G(j), pv);
  v[11] = concentration(PND_ORGP(j), pv);
  v[12] = concentration(PND_SOLP(j) + PND_PSED(j) + PND_SOLPG(j), pv);
  v[13] = concentration(PND_CHLA(j), pv);
  v[14] = PND_SECI(j);
  const float wv = WET_VOL(j);
  v[15] = w[8];
  v[16] = w[9];
  v[17] = w[10];
  v[18] = w[11];
  v[19] = w[12];
  v[20] = w[13];
  v[21] = w[14];
  v[22] = wv;
  v[23] = concentration(WET_ORGN(j), wv);
  v[24] = concentration(WET_NO3(j) + WET_NO3S(j) + WET_NO3G(j), wv);
  v[25] = concentration(WET_ORGP(j), wv);
  v[26] = concentration(WET_SOLP(j) + WET_SOLPG(j) + WET_PSED(j), wv);
  v[27] = concentration(WET_CHLA(j), wv);
  v[28] = WET_SECI(j);
  v[29] = w[15];
  v[30] = w[19];
  v[31] = w[20];
  v[32] = w[16];
  v[33] = w[17];
  v[34] = w[18];
  v[35] = w[21];
  v[36] = POT_VOL(j);
  v[37] = POTSA(j);
  v[38] = hru.surq;
  v[39] = hru.plant_et;
  v[40] = hru.soil_et;

  line.clear();
  const int p = IDPLT(j);
  io::put_a(line, p >= 1 ? CPNM(p).view() : std::string_view("BARR"), 4);
  io::put_i(line, j, 5);
  io::put_x(line, 1);
  io::put_a(line, SUBNUM(j).view(), 5);
  io::put_a(line, HRUNO(j).view(), 4);
  io::put_x(line, 1);
  io::put_i(line, sub, 4);
  io::put_x(line, 1);
  io::put_i(line, NMGT(j), 4);
  io::put_x(line, 1);
  if (years >= 0.0f)
    io::put_years(line, years, 4);
  else
    io::put_i(line, period, 4);
  // An HRU of a million km2 or more keeps the area's columns as E10.3.
  io::put_f_else_e(line, HRU_KM(j), 10, 3, 3);
  // The three volumes take exponent fields.
  for (int k = 1; k <= kWaterBodyValueCount; ++k) {
    const float x = v[static_cast<std::size_t>(k)];
    if (k == 8 || k == 22 || k == 36)
      io::put_e(line, x, 10, 4);
    else  // a value of a million or more keeps the columns as E10.3
      io::put_f_else_e(line, x, 10, 3, 3);
  }
}

void IMPNDDAY() {
  if (POTHOLE_PRINT_FLAG != 1) return;
  const int j = CUR_HRU;
  if (!has_water_body(j)) return;
  // Pond and wetland water (m3) as depths over the HRU; pothole water is
  // kept in mm already.
  const float c = 10.0f * HRU_HA(j);
  const float ha = HRU_HA(j);
  WaterBodyFlows w{};
  w[1] = PND_EVAP_DAY / c;
  w[2] = PND_SEEP_DAY / c;
  w[3] = PND_PCP_DAY / c;
  w[4] = PND_IN_DAY / c;
  w[5] = PND_SEDIN_DAY / ha;
  w[6] = PND_OUT_DAY / c;
  w[7] = PND_SEDOUT_DAY / ha;
  w[8] = WET_PCP_DAY / c;
  w[9] = WET_IN_DAY / c;
  w[10] = WET_SEDIN_DAY / ha;
  w[11] = WET_EVAP_DAY / c;
  w[12] = WET_SEEP_DAY / c;
  w[13] = WET_OUT_DAY / c;
  w[14] = WET_SEDOUT_DAY / ha;
  w[15] = POT_PCP_DAY;
  w[16] = POT_EVAP_DAY;
  w[17] = POT_SEEP_DAY;
  w[18] = POT_OUT_DAY;
  w[19] = POTFLWI(j);
  w[20] = POTSEDI(j) / ha;
  w[21] = POT_SEDOUT_DAY / ha;
  // The daily runoff column counts the transmission losses too.
  const WaterBodyHruTerms hru{SURQ_DAY + TLOSS_DAY, PLANT_ET_DAY, SOIL_ET_DAY};
  DailyRecords& r = daily_records();
  if (r.records.capacity() == 0) r.records.reserve(static_cast<std::size_t>(std::max(HRU_COUNT, 1)));
  if (r.of_hru.size() < static_cast<std::size_t>(j) + 1) r.of_hru.resize(static_cast<std::size_t>(std::max(HRU_MAX, j)) + 1, 0);
  r.records.push_back({j, CMD_NUM1, CALENDAR_DAY, w, hru});
  r.of_hru[static_cast<std::size_t>(j)] = static_cast<int>(r.records.size());
}

void close_water_body_day() {
  DailyRecords& r = daily_records();
  // Water that reached a pothole after its HRU's day was summed (run-on of
  // a later landscape routing, irrigation from a reach or reservoir routed
  // later) is the pothole's inflow of today: into the month's sums and
  // today's record, the surface area following the volume it ends the day
  // with.
  // Only an HRU with a pothole takes such water: the others are not visited.
  const bool printed = YEAR_INDEX > SKIP_YEARS;
  for (int i = 1; i <= POTHOLE_HRU_COUNT; ++i) {
    const int j = POTHOLE_HRUS(i);
    const float late = POTFLWI(j);
    if (late == 0.0f) continue;
    if (printed && j <= WTRMON.ubound(2)) WTRMON(19, j) += late;
    const std::size_t k = static_cast<std::size_t>(j);
    if (k < r.of_hru.size() && r.of_hru[k] > 0) r.records[static_cast<std::size_t>(r.of_hru[k] - 1)].w[19] += late;
    if (POTSA(j) > 0.0f) POTSA(j) = pothole_surface_area(POT_VOL(j), HRU_HA(j), HRU_SLP(j));
    POTFLWI(j) = 0.0f;
  }
  write_pothole_lines();
  static std::string line;
  for (const DailyRecord& d : r.records) {
    water_body_record_line(line, d.j, d.sub, d.day, -1.0f, d.w, d.hru);
    io::WTR_OUT_FILE.write_line(line);
    r.of_hru[static_cast<std::size_t>(d.j)] = 0;
  }
  r.records.clear();
}

void discard_water_body_day() {
  DailyRecords& r = daily_records();
  r.records.clear();
  r.of_hru.assign(r.of_hru.size(), 0);
  discard_pothole_lines();
}

}  // namespace okav
