// Routed outflow record of subbasin CMD_NUM1 whose HRUs carry the
// landscape-routing flag: the record of its first landscape unit (the HRUs
// without the flag) is routed across its second (those with it), and the
// routed record joined with the second unit's own, with what the subbasin's
// urban units did to the day in a sub-daily run, replaces the outflow record
// of the subbasin command's store (a nearly dry day's record at the
// temperature of the subbasin's stream), in the store's steps too where
// channels route in steps. Four stores of the subbasin's own, after every
// store the configuration names, hold the records along the chain.
#include <algorithm>
#include <array>
#include <string>

#include "base/fatal.hpp"
#include "land/hru_day.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The first store after every store the command list names (and never
// below the Part's numbering from COMMAND_COUNT).
int first_chain_store() {
  int largest = 0;
  const int count = std::min(COMMAND_COUNT, ICODES.extent(1));
  for (int i = 1; i <= count; ++i) {
    largest = std::max(largest, IHOUTS(i));
    const int code = ICODES(i);
    if (code == 2 || code == 3 || code == 18) largest = std::max(largest, INUM2S(i));
    if (code == 5) largest = std::max({largest, INUM1S(i), INUM2S(i)});
  }
  return std::max(COMMAND_COUNT, largest + 1);
}

// The store listed in the end-of-run summary of stores, beside those of the
// command list.
void register_store(int m, int n1, int n2, int n3) {
  if (m <= COMMAND_COUNT || m > IHOUTS.ubound(1)) return;
  IHOUTS(m) = m;
  INUM1S(m) = n1;
  INUM2S(m) = n2;
  INUM3S(m) = n3;
}

// What the subbasin's urban units did to its day (SUB_UNITS_DAY: of each
// element, the share of the day that reached them and what they gave back),
// which the HRUs' yields the chain starts from do not hold, applied to the
// routed record of store `own`: the units take in the runoff and solids of
// the HRUs draining to them, and the loads these carry, on their way to the
// subbasin's outlet, so the routed record loses that share of each amount
// (what the landscape kept of it is not taken again) and gains what the
// units gave back, which reaches the outlet with its water. The water keeps
// its oxygen concentration and its temperature, as the units' water does in
// the subbasin's own day (a nearly dry day's, 0.1 mm or less over the
// subbasin of `m3_per_mm` m3 a mm, flows at the stream's); the bacteria are
// counts per m3 of the new water (none in a record of 0.1 m3 or less). A
// day the units did nothing leaves the record as it is.
void change_by_units(int own, int s, float m3_per_mm);

void apply_units_day(int own, int s, float m3_per_mm) {
  if (s < 1 || s > SUB_UNITS_DAY.ubound(3)) return;
  bool changed = false;
  for (int k = 1; k <= 2; ++k)
    for (int e = 1; e <= SUB_UNITS_DAY.ubound(2); ++e) changed = changed || SUB_UNITS_DAY(k, e, s) != 0.0f;
  if (changed) change_by_units(own, s, m3_per_mm);
  // Consumed: a day whose subbasin did not run keeps nothing of another's.
  for (int k = 1; k <= 2; ++k)
    for (int e = 1; e <= SUB_UNITS_DAY.ubound(2); ++e) SUB_UNITS_DAY(k, e, s) = 0.0f;
}

void change_by_units(int own, int s, float m3_per_mm) {
  const auto changed = [s](int e, float routed) {
    return std::max(0.0f, routed * (1.0f - SUB_UNITS_DAY(1, e, s)) + SUB_UNITS_DAY(2, e, s));
  };
  const float old_water = VAROUTE(HYD_FLOW, own);
  const float new_water = changed(HYD_FLOW, old_water);
  static constexpr std::array<int, 15> amounts = {HYD_SED,  HYD_SAN,    HYD_SIL,    HYD_CLA,  HYD_SAG,
                                                  HYD_LAG,  HYD_ORGN,   HYD_ORGP,   HYD_NO3,  HYD_MINP,
                                                  HYD_SOLPST, HYD_SORPST, HYD_CHLA, HYD_CBOD, HYD_SURQ};
  for (const int e : amounts) VAROUTE(e, own) = changed(e, VAROUTE(e, own));
  if (old_water > 0.0f) VAROUTE(HYD_DOX, own) *= new_water / old_water;
  for (const int e : {HYD_BACTP, HYD_BACTLP}) {
    const float counts = old_water > 0.1f ? VAROUTE(e, own) * old_water : 0.0f;
    VAROUTE(e, own) = new_water > 0.1f ? changed(e, counts) / new_water : 0.0f;
  }
  VAROUTE(HYD_FLOW, own) = new_water;
  if (!(m3_per_mm > 0.0f && new_water / m3_per_mm > 0.1f))
    VAROUTE(HYD_TEMP, own) = subbasin_day_stream_temperature(s);
}

}  // namespace

void LANDSCAPE_ROUTING_CHAIN() {
  const int s = CMD_NUM1;
  const int own = CMD_HYD_OUT;
  const int saved_num1 = CMD_NUM1, saved_num2 = CMD_NUM2, saved_num3 = CMD_NUM3;
  const float saved_real1 = CMD_REAL1;
  // The start-up sizing gives every subbasin with landscape routing its
  // units 1 and 2.
  if (s < 1 || s > DARU_KM.ubound(1) || DARU_KM.ubound(2) < 2)
    fatal("the landscape routing of subbasin " + std::to_string(s) +
          " finds no routing units 1 and 2 of its own in the tables counted at start-up");
  const int w = first_chain_store() + 4 * (s - 1);
  if (w + 3 > VAROUTE.ubound(2))
    fatal("the landscape routing of subbasin " + std::to_string(s) + " needs hydrograph stores " +
          std::to_string(w) + " to " + std::to_string(w + 3) + ", beyond the " +
          std::to_string(VAROUTE.ubound(2)) + " counted at start-up");
  CUR_SUBBASIN = s;
  const int first = HRU1(s), n = HRUTOT(s);

  // The two units hold the HRUs without and with the flag, each HRU wholly,
  // at the HRUs' areas of today: a land-use update that moves area between
  // HRUs moves it between the units too, so each HRU's share of its unit
  // stands for the HRU's own area.
  float unit_km2[2] = {0.0f, 0.0f};
  for (int j = first; j < first + n; ++j) unit_km2[ILS2(j) > 0 ? 1 : 0] += HRU_FR(j) * SUB_KM(s);
  for (int j = first; j < first + n; ++j) {
    const int u = ILS2(j) > 0 ? 2 : 1;
    const float area = unit_km2[u - 1];
    HRU_RUFR(u, j) = area > 0.0f ? HRU_FR(j) * SUB_KM(s) / area : 0.0f;
    HRU_RUFR(3 - u, j) = 0.0f;
  }
  DARU_KM(s, 1) = unit_km2[0];
  DARU_KM(s, 2) = unit_km2[1];

  // Record of unit 1, the HRUs without the flag.
  CMD_HYD_OUT = w;
  CMD_NUM1 = 1;
  CMD_NUM2 = s;
  ROUTEUNIT();
  SUMHYD();
  register_store(w, 1, s, 0);

  // Record of unit 2, the HRUs with the flag.
  CMD_NUM1 = 2;
  CMD_HYD_OUT = w + 1;
  ROUTEUNIT();
  SUMHYD();
  register_store(w + 1, 2, s, 0);

  // Unit 1's water routed across unit 2.
  float erodibility = 0.0f, length = 0.0f, slope = 0.0f;
  for (int j = first; j < first + n; ++j) {
    erodibility += USLE_K(j) * HRU_RUFR(2, j);
    length += SLSUBBSN(j);
    slope += HRU_SLP(j);
  }
  RU_K(s, 2) = erodibility;
  RU_OVSL(s, 2) = n > 0 ? length / static_cast<float>(n) : 0.0f;
  RU_OVS(s, 2) = n > 0 ? slope / static_cast<float>(n) : 0.0f;
  RU_KTC(s, 2) = 50.0f;
  RU_A(s, 2) = RU_OVSL(s, 2) > 0.0f ? DARU_KM(s, 1) / RU_OVSL(s, 2) : 0.0f;
  CMD_HYD_OUT = w + 2;
  CMD_NUM1 = 2;
  CMD_NUM2 = w;
  CMD_NUM3 = s;
  CMD_REAL1 = 1.0f;
  // Unit 1's water that no routed part carries (deep groundwater return
  // flow, pothole spill, water-body releases, a part the subbasin command
  // switches off) does not cross unit 2: the routing hands it on as it is,
  // with the nutrients unit 2's HRUs do not take.
  ROUTELS(1);
  SUMHYD();
  register_store(w + 2, 2, w, s);

  // The routed record joined with unit 2's own.
  CMD_NUM1 = w + 2;
  CMD_NUM2 = w + 1;
  CMD_HYD_OUT = w + 3;
  ADDH();
  SUMHYD();
  register_store(w + 3, w + 2, w + 1, 0);
  // A nearly dry day's few drops (0.1 mm or less over the subbasin) flow at
  // the temperature of the subbasin's stream, as the subbasin's own record
  // takes them: the join of the units carries no temperature of its own for
  // 0.1 m3 or less, and the flow-weighted mean of a few drops would be noise.
  const float m3_per_mm = WATERSHED_HA * SUB_FR(s) * 10.0f;
  if (!(m3_per_mm > 0.0f && VAROUTE(HYD_FLOW, w + 3) / m3_per_mm > 0.1f))
    VAROUTE(HYD_TEMP, w + 3) = subbasin_day_stream_temperature(s);

  // It replaces the subbasin's own record, with what the subbasin's urban
  // units did to the day, whose run sums then count the record handed on.
  static constexpr std::array<int, 8> summed = {HYD_FLOW, HYD_SED,  HYD_ORGN,   HYD_ORGP,
                                                HYD_NO3,  HYD_MINP, HYD_SOLPST, HYD_SORPST};
  std::array<float, 8> replaced;
  for (int slot = 1; slot <= 8; ++slot)
    replaced[static_cast<std::size_t>(slot - 1)] = VAROUTE(summed[static_cast<std::size_t>(slot - 1)], own);
  for (int k = 1; k <= HYD_VAR_MAX; ++k) VAROUTE(k, own) = VAROUTE(k, w + 3);
  if (TIME_STEP_OPTION >= 2) apply_units_day(own, s, m3_per_mm);
  for (int slot = 1; slot <= 8; ++slot)
    SHYD(slot, own) += VAROUTE(summed[static_cast<std::size_t>(slot - 1)], own) -
                       replaced[static_cast<std::size_t>(slot - 1)];
  // Where channels route in steps, the steps the subbasin's HRUs gave the
  // store carry the routed day, each load in the shape it had in them.
  if (TIME_STEP_OPTION > 2) spread_day_over_steps(own, own);

  CMD_HYD_OUT = own;
  CMD_NUM1 = saved_num1;
  CMD_NUM2 = saved_num2;
  CMD_NUM3 = saved_num3;
  CMD_REAL1 = saved_real1;
}

}  // namespace okav
