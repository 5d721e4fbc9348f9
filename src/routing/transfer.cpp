// The transfer command: in a window of months, part of the water of a reach
// (with the matter it carries) or of a reservoir is diverted towards another
// reach or reservoir, through the destination's transfer record, which the
// destination's own command takes into its inflow. A reach source's printed
// outflow becomes the water that stays in the river. The record carries the
// temperature of the water sent, so that the inflow it joins takes the
// temperature of the mixture, as where two branches join: the oxygen the
// water brings was held at its own temperature.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "base/four.hpp"
#include "base/water_temperature.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/reach_day.hpp"
#include "routing/reservoir.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The window of months from `first` to `last`: one across the year end when
// `first` is after `last`, the whole year when they are equal.
bool in_window(int first, int last, int month) {
  if (first < last) return first <= month && month <= last;
  return month <= last || month >= first;
}

// The reach outflow values of the day and the month sums that hold them;
// the sediment's particle classes follow the sediment. The bacteria of the
// outflow (rows 38 and 39) are counts per m3 of its water: the water that
// stays keeps their concentration, as the store's record does, so they are
// not among them.
constexpr int kPrinted[][2] = {{2, 2},   {6, 4},   {9, 7},   {11, 9},  {13, 16}, {15, 33},
                               {17, 35}, {19, 18}, {21, 31}, {23, 37}, {25, 39}, {27, 20},
                               {29, 22}, {40, 12}, {41, 13}, {42, 14}, {44, 43}, {46, 45},
                               {48, 47}, {50, 49}, {52, 51}, {54, 53}};

bool is_bacteria(int k) { return k == HYD_BACTP || k == HYD_BACTLP; }

// The water leaves the reservoir towards the destination at the lake's
// concentration: it takes its share of every pool of the lake's water (the
// pesticide dissolved and sorbed as the lake's sediment parts it; bacteria
// as counts per m3 of the water sent). The lake holds no oxygen of its own
// and no water of the landscape's parts: the record sends none. The lake's
// temperature is not modelled: its water leaves at the temperature a stream
// of the lake's subbasin takes from the day's air, as its outflow does on a
// day without inflow.
void send_lake_water(int src, int dest, float amount) {
  const float held = RES_VOL(src);
  const reservoir::LakeLoads l = reservoir::take_lake_share(src, held, amount);
  RES_VOL(src) = held - amount;
  for (int k = HYD_SED; k <= HYD_VAR_MAX; ++k) VARTRAN(k, dest) = 0.0f;
  VARTRAN(HYD_TEMP, dest) = subbasin_stream_temperature(RES_SUB(src));
  VARTRAN(HYD_FLOW, dest) = amount;
  VARTRAN(HYD_SED, dest) = l.sed;
  VARTRAN(HYD_ORGN, dest) = l.orgn;
  VARTRAN(HYD_ORGP, dest) = l.orgp;
  VARTRAN(HYD_NO3, dest) = l.no3;
  VARTRAN(HYD_MINP, dest) = l.solp;
  const float dissolved = l.pst * reservoir::dissolved_pesticide_share(src);
  VARTRAN(HYD_SOLPST, dest) = dissolved;
  VARTRAN(HYD_SORPST, dest) = l.pst - dissolved;
  VARTRAN(HYD_CHLA, dest) = l.chla;
  VARTRAN(HYD_NH3, dest) = l.nh3;
  VARTRAN(HYD_NO2, dest) = l.no2;
  VARTRAN(HYD_CBOD, dest) = l.cbod;
  VARTRAN(HYD_BACTP, dest) = l.bactp / amount;
  VARTRAN(HYD_BACTLP, dest) = l.bactlp / amount;
  for (int m = 0; m < 3; ++m) VARTRAN(HYD_CMTL1 + m, dest) = l.metals[m];
  for (int c = 0; c < 6; ++c) VARTRAN(HYD_SAN + c, dest) = l.classes[c];
}

// The temperature of water q_in at t_in joined by water q_tran at t_tran:
// their flow-weighted mean, never below the floor of water records; a
// nearly dry mixture (0.1 m3 or less) keeps the inflow's own, as the mean of
// a few drops would be noise.
float mixed_temperature(float t_in, float q_in, float t_tran, float q_tran) {
  const float q = q_in + q_tran;
  if (!(q > 0.1f)) return t_in;
  return floored_water_temperature((t_in * q_in + t_tran * q_tran) / q);
}

}  // namespace

bool transfer_acts_in(int first, int last, int month) { return in_window(first, last, month); }

float transfer_amount(int rule, float available, float parameter) {
  float m = 0.0f;
  switch (rule) {
    case 1: m = available * parameter; break;
    case 2: m = std::max(available - parameter, 0.0f); break;
    case 3: m = std::min(parameter, available); break;
    default: break;
  }
  // No rule moves more than the source holds.
  return std::min(m, available);
}

void TRANSFER() {
  const int n = CMD_NUM5;
  if (!in_window(MO_TRANSB(n), MO_TRANSE(n), CUR_MONTH)) return;
  const int src = CMD_NUM1, dest = CMD_NUM3;
  const bool from_reservoir = CMD_HYD_OUT == 2;

  const float available = from_reservoir ? RES_VOL(src) : RCHDY(2, src) * 86400.0f;
  if (!(available > 0.0f)) return;
  const float amount = transfer_amount(CMD_NUM4, available, CMD_REAL1);
  if (!(amount > 0.0f)) return;

  if (from_reservoir) {
    send_lake_water(src, dest, amount);
    return;
  }

  const int s = IH_TRAN(n);
  const float water = VAROUTE(HYD_FLOW, s);
  const float taken = std::min(amount, water);
  VAROUTE(HYD_FLOW, s) = water - taken;
  const float kept = RCHDY(2, src) > 1e-6f ? 1.0f - taken / (RCHDY(2, src) * 86400.0f) : 0.0f;

  for (const auto& [day, month] : kPrinted) {
    RCHMONO(month, src) = RCHMONO(month, src) - RCHDY(day, src) * (1.0f - kept);
    RCHDY(day, src) = RCHDY(day, src) * kept;
  }
  // The store's loads go with its water, in the share of the store's water
  // taken: its water can differ from the reach's outflow (the ponds at the
  // reach's outlet hold back or release water), and a share of the reach's
  // outflow would send water off without its loads or loads without their
  // water. Bacteria, counted per m3, keep their concentration in both parts.
  const float water_kept = water > 0.0f ? (water - taken) / water : 1.0f;
  for (int k = HYD_SED; k <= HYD_VAR_MAX; ++k) {
    const float v = VAROUTE(k, s);
    if (is_bacteria(k)) {
      VARTRAN(k, dest) = v;
      continue;
    }
    VAROUTE(k, s) = v * water_kept;
    VARTRAN(k, dest) = v * (1.0f - water_kept);
  }
  VARTRAN(HYD_FLOW, dest) = taken;
  VARTRAN(HYD_TEMP, dest) = VAROUTE(HYD_TEMP, s);

  // Sub-daily channel routing: the steps of the source store lose what its
  // day lost, so they keep summing to it.
  if (TIME_STEP_OPTION > 2) {
    const int steps = hydrograph_step_count();
    for (int i = 1; i <= steps; ++i) {
      HHVAROUTE(HYD_FLOW, s, i) = HHVAROUTE(HYD_FLOW, s, i) * water_kept;
      for (int k = HYD_SED; k <= HYD_VAR_MAX; ++k)
        if (!is_bacteria(k)) HHVAROUTE(k, s, i) = HHVAROUTE(k, s, i) * water_kept;
    }
  }
}

void take_transferred_water(int dest, int in) {
  static_assert(HYD_BACTLP == HYD_BACTP + 1 && HYD_FLOW < HYD_BACTP);
  const float q_tran = VARTRAN(HYD_FLOW, dest);
  if (q_tran > 0.0f) {
    // Bacteria and temperature mix by water, as where two branches join.
    const float q_in = VAROUTE(HYD_FLOW, in), q = q_in + q_tran;
    const float t_tran = VARTRAN(HYD_TEMP, dest);
    VAROUTE(HYD_TEMP, in) = mixed_temperature(VAROUTE(HYD_TEMP, in), q_in, t_tran, q_tran);
    for (int k : {HYD_BACTP, HYD_BACTLP})
      VAROUTE(k, in) = q > 0.1f ? (VAROUTE(k, in) * q_in + VARTRAN(k, dest) * q_tran) / q : 0.0f;
    // Sub-daily channel routing: the transferred amounts arrive evenly over
    // the day's steps.
    if (TIME_STEP_OPTION > 2) {
      const int steps = hydrograph_step_count();
      const float share = steps > 0 ? 1.0f / static_cast<float>(steps) : 0.0f;
      const float tran_q = q_tran * share;
      for (int i = 1; i <= steps; ++i) {
        const float step_q = HHVAROUTE(HYD_FLOW, in, i), sum = step_q + tran_q;
        HHVAROUTE(HYD_TEMP, in, i) = mixed_temperature(HHVAROUTE(HYD_TEMP, in, i), step_q, t_tran, tran_q);
        for (int k : {HYD_BACTP, HYD_BACTLP})
          HHVAROUTE(k, in, i) =
              sum > 0.1f ? (HHVAROUTE(k, in, i) * step_q + VARTRAN(k, dest) * tran_q) / sum : 0.0f;
        for (int k = HYD_FLOW; k <= HYD_VAR_MAX; ++k)
          if (!is_bacteria(k)) HHVAROUTE(k, in, i) += VARTRAN(k, dest) * share;
      }
    }
  }
  // Every element from the water on joins the inflow but the bacteria,
  // which mixed above, as the temperature before them did. A record's
  // elements lie side by side (element k at [k - 1]): they are added four
  // at a time (each sum the single sum it would be one by one), the
  // bacteria's inflow values put back after.
  // The record is emptied when it holds something: the records of reaches
  // no transfer reaches stay unwritten (no pages of memory taken for them).
  using Bits = std::uint32_t __attribute__((vector_size(16)));
  float* const inflow = &VAROUTE(1, in);
  const float* const sent = &VARTRAN(1, dest);
  const float bact[2] = {inflow[HYD_BACTP - 1], inflow[HYD_BACTLP - 1]};
  Bits held4 = {0u, 0u, 0u, 0u};
  int k = HYD_FLOW;
  for (; k + 3 <= HYD_VAR_MAX; k += 4) {
    const four::F4 b = four::load(sent + (k - 1));
    four::store(inflow + (k - 1), four::load(inflow + (k - 1)) + b);
    held4 |= std::bit_cast<Bits>(b);
  }
  std::uint32_t held =
      held4[0] | held4[1] | held4[2] | held4[3] | std::bit_cast<std::uint32_t>(sent[HYD_TEMP - 1]);
  for (; k <= HYD_VAR_MAX; ++k) {
    inflow[k - 1] += sent[k - 1];
    held |= std::bit_cast<std::uint32_t>(sent[k - 1]);
  }
  inflow[HYD_BACTP - 1] = bact[0];
  inflow[HYD_BACTLP - 1] = bact[1];
  if (held != 0u)
    for (int k = HYD_TEMP; k <= HYD_VAR_MAX; ++k) VARTRAN(k, dest) = 0.0f;
}

}  // namespace okav
