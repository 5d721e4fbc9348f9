// Daily channel sediment of reach CMD_NUM1 by particle class, by one of four
// transport capacities (simplified Bagnold, Kodatie, Molinas and Wu, Yang):
// the sediment in the reach, the peak velocity, the channel at today's depth
// with the shear on banks and bed and their erosion potentials; where the
// flow can carry more, it takes back its channel deposit and erodes banks
// and bed; each class settles by its fall velocity, silt and clay partly on
// the floodplain above bankfull; the outflow's share leaves, the rest stays
// suspended for the next day.
#include <cmath>

#include "base/float_math.hpp"
#include "routing/channel_sediment.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"
#include "state/store_changed.hpp"

namespace okav {

namespace {

enum class Capacity { Bagnold, Kodatie, MolinasWu, Yang };

// Class index: sand, silt, clay, small aggregates, large aggregates, gravel.
constexpr int SAN = 0, SIL = 1, CLA = 2, SAG = 3, LAG = 4, GRA = 5;

// Fall velocities of the classes (m/s): grains of 0.2, 0.01, 0.002, 0.03,
// 0.5 and 2 mm.
constexpr float kFallVelocity[6] = {0.0045666667f, 1.1416666e-5f, 4.5666673e-7f,
                                    1.0275e-4f,    0.028541667f,  0.45666668f};

struct Stores {
  float* total;
  float* cls[6];
};

Stores suspended(int r) {
  return {&SEDST(r), {&SANST(r), &SILST(r), &CLAST(r), &SAGST(r), &LAGST(r), &GRAST(r)}};
}
Stores channel_deposit(int r) {
  return {&DEPCH(r),
          {&DEPSANCH(r), &DEPSILCH(r), &DEPCLACH(r), &DEPSAGCH(r), &DEPLAGCH(r), &DEPGRACH(r)}};
}
Stores outflow() {
  return {&RCH_SED_OUT,
          {&RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT, &RCH_SAG_OUT, &RCH_LAG_OUT, &RCH_GRA_OUT}};
}
void clear(const Stores& s) {
  *s.total = 0.0f;
  for (float* c : s.cls) *c = 0.0f;
}

constexpr int kInflowElement[6] = {HYD_SAN, HYD_SIL, HYD_CLA, HYD_SAG, HYD_LAG, HYD_GRA};

void route_by_class(Capacity method) {
  const int r = CMD_NUM1;
  const float kept = 1.0f - CMD_REAL1;
  const Stores st = suspended(r);

  // Sediment in the reach: the day's inflow share and the suspended store.
  float sed = VAROUTE(HYD_SED, CMD_NUM2) * kept + *st.total;
  float cls[6];
  for (int k = 0; k < 6; ++k) cls[k] = VAROUTE(kInflowElement[k], CMD_NUM2) * kept + *st.cls[k];

  // Without outflow, depth or water to speak of, the sediment waits in the
  // reach for a flowing day.
  const float water = RCH_FLOW_OUT + RCHSTOR(r);
  if (RCH_FLOW_OUT <= 0.0f || RCH_DEPTH <= 0.0f || water <= 0.01f) {
    *st.total = sed;
    for (int k = 0; k < 6; ++k) *st.cls[k] = cls[k];
    return;
  }

  // Peak flow and velocity.
  PEAK_FLOW_RATE = (method == Capacity::Bagnold ? CH_PEAK_RATE_ADJ : 1.0f) * RCH_FLOW_RATE;
  float velocity = RCH_FLOW_AREA < 0.01f ? 0.01f : PEAK_FLOW_RATE / RCH_FLOW_AREA;
  if (velocity > 5.0f) velocity = 5.0f;

  const ChannelAtDepth ch = channel_at_depth(r);
  const float bottom = PHI(6, r);

  // Transport capacity and what the flow can still take up.
  const float conc_in = sed / water;
  float conc_max = 0.0f;
  switch (method) {
    case Capacity::Bagnold:
      conc_max = bagnold_capacity(velocity);
      break;
    case Capacity::Kodatie:
      conc_max = kodatie_capacity(CH_BED_D50(r), velocity, RCH_DEPTH, CH_S(2, r), ch.top_width,
                                  bottom, water);
      break;
    case Capacity::MolinasWu:
      conc_max = capacity_from_ppm(molinas_wu_capacity_ppm(CH_BED_D50(r), velocity, RCH_DEPTH));
      break;
    case Capacity::Yang:
      conc_max = capacity_from_ppm(
          yang_capacity_ppm(CH_BED_D50(r), velocity, ch.hydraulic_radius, CH_S(2, r)));
      break;
  }
  const float excess = water * (conc_max - conc_in);

  ChannelErosion eroded{};
  if (excess > 1.0e-6f)
    eroded = erode_channel(r, excess, ch.bank_potential, ch.bed_potential);
  else if (DEPCH(r) < 1.0e-6f)
    clear(channel_deposit(r));
  const float bank_erosion = eroded.bank;
  const float bed_erosion = eroded.bed;
  const float reentrained = eroded.reentrained;

  // Settling by class of what was in suspension before today's erosion.
  float deposition_cls[6];
  static constexpr int kSettleOrder[6] = {GRA, SAN, SIL, CLA, SAG, LAG};
  for (int k : kSettleOrder)
    deposition_cls[k] = cls[k] * settled_fraction(CH_L2(r), kFallVelocity[k], velocity, RCH_DEPTH);
  float deposition = deposition_cls[SAN] + deposition_cls[SIL] + deposition_cls[CLA] +
                     deposition_cls[SAG] + deposition_cls[LAG] + deposition_cls[GRA];
  // The bed takes no more than the sediment the reach holds: classes that
  // add up to more than it give up their deposits in proportion.
  if (deposition > sed) {
    const float keep = sed > 0.0f ? sed / deposition : 0.0f;
    for (float& d : deposition_cls) d *= keep;
    deposition = sed > 0.0f ? sed : 0.0f;
  }
  // Silt and clay settle on the floodplain by its share of the flow area.
  const float f = ch.floodplain_fraction;
  const float fine = deposition_cls[SIL] + deposition_cls[CLA];
  DEPFP(r) = DEPFP(r) + fine * f;
  DEPSILFP(r) += deposition_cls[SIL] * f;
  DEPCLAFP(r) += deposition_cls[CLA] * f;
  DEPCH(r) = (DEPCH(r) + deposition) - fine * f;
  DEPSILCH(r) = DEPSILCH(r) + deposition_cls[SIL] * (1.0f - f);
  DEPCLACH(r) = DEPCLACH(r) + deposition_cls[CLA] * (1.0f - f);
  DEPSANCH(r) += deposition_cls[SAN];
  DEPSAGCH(r) += deposition_cls[SAG];
  DEPLAGCH(r) += deposition_cls[LAG];
  DEPGRACH(r) += deposition_cls[GRA];

  // Suspended amounts after the day, the outflow's share and the stores.
  sed = sed + bed_erosion + bank_erosion + reentrained - deposition;
  for (int k : {GRA, SAN, SIL, CLA, SAG, LAG})
    cls[k] +=
        eroded.bed_cls[k] + eroded.bank_cls[k] + eroded.reentrained_cls[k] - deposition_cls[k];
  if (sed < 1.0e-6f) {
    sed = 0.0f;
    for (float& c : cls) c = 0.0f;
  }
  float out_fraction = RCH_FLOW_OUT / water;
  if (out_fraction > 1.0f) out_fraction = 1.0f;
  const Stores out = outflow();
  *out.total = sed * out_fraction;
  for (int k = 0; k < 6; ++k) *out.cls[k] = cls[k] * out_fraction;
  if (*out.total < 1.0e-6f) clear(out);
  *st.total = sed - *out.total;
  for (int k = 0; k < 6; ++k) *st.cls[k] = cls[k] - *out.cls[k];
  if (*st.total < 1.0e-6f) clear(st);

  store_changed(RCHDY(55, r), bank_erosion);
  store_changed(RCHDY(56, r), bed_erosion);
  store_changed(RCHDY(57, r), DEPCH(r) >= DEPPRCH(r) ? DEPCH(r) - DEPPRCH(r) : 0.0f);
  store_changed(RCHDY(58, r), DEPFP(r) >= DEPPRFP(r) ? DEPFP(r) - DEPPRFP(r) : 0.0f);
  store_changed(RCHDY(59, r), (RCH_SIL_OUT + RCH_CLA_OUT) / RCH_FLOW_OUT * 1000000.0f);
  DEPPRCH(r) = DEPCH(r);
  DEPPRFP(r) = DEPFP(r);

  // Organic nitrogen and phosphorus of the eroded bank (t x mg/kg / 1000 = kg).
  CH_ORGN(r) = bank_erosion * CH_ONCO(r) / 1000.0f;
  CH_ORGP(r) = bank_erosion * CH_OPCO(r) / 1000.0f;

  degrade_channel(r, water);
}

}  // namespace

ChannelAtDepth channel_at_depth(int r) {
  ChannelAtDepth c{};
  const float side = CHSIDE(r);
  const float slant = std::sqrt(1.0f + side * side);
  const float bottom = PHI(6, r);
  c.bank_perimeter = 2.0f * RCH_DEPTH * slant;
  c.hydraulic_radius = RCH_FLOW_AREA / (bottom + c.bank_perimeter);
  if (RCH_DEPTH > CH_D(r)) {
    c.top_width = 5.0f * CH_W(2, r) + 2.0f * (RCH_DEPTH - CH_D(r)) * 4.0f;
    const float flood_depth = RCH_DEPTH - CH_D(r);
    if (RCH_FLOW_AREA > 0.0f)
      c.floodplain_fraction =
          (RCH_FLOW_AREA - PHI(1, r) - CH_W(2, r) * flood_depth) / RCH_FLOW_AREA;
    if (c.floodplain_fraction < 0.0f) c.floodplain_fraction = 0.0f;
    c.bank_wet_height = CH_D(r);
  } else {
    c.top_width = PHI(6, r) + 2.0f * RCH_DEPTH * side;
    c.bank_wet_height = RCH_DEPTH;
  }
  // A channel without a bottom width (never built, or of no width) has no
  // bed to shear.
  const float ratio = bottom > 0.0f ? bottom / c.bank_perimeter : 0.0f;
  c.bank_shear_percent = std::pow(10.0f, 2.247f - 1.4026f * log10_f(ratio + 1.5f));
  const float channel_shear = 9800.0f * RCH_DEPTH * CH_S(2, r);
  const float angle_sin = 1.0f / slant;
  c.bank_shear = channel_shear * (c.bank_shear_percent / 100.0f) * (c.top_width + bottom) *
                 angle_sin / (4.0f * RCH_DEPTH);
  if (bottom > 0.0f)
    c.bed_shear = channel_shear * (1.0f - c.bank_shear_percent / 100.0f) *
                  (c.top_width / (2.0f * bottom) + 0.5f);
  c.bank_potential = bank_erosion_potential(r, c.bank_shear, c.bank_wet_height);
  c.bed_potential = bed_erosion_potential(r, c.bed_shear);
  return c;
}

float bank_erosion_potential(int r, float bank_shear, float wet_height) {
  const float side = CHSIDE(r);
  float rate = CH_BNK_KD(r) * (bank_shear - TC_BNK(r)) * 1.0e-6f;  // m/s
  if (rate < 0.0f) rate = 0.0f;
  return rate * CH_L2(r) * 1000.0f * (wet_height * std::sqrt(1.0f + side * side)) * CH_BNK_BD(r) *
         86400.0f;
}

float bed_erosion_potential(int r, float bed_shear) {
  float rate = CH_BED_KD(r) * (bed_shear - TC_BED(r)) * 1.0e-6f;  // m/s
  if (rate < 0.0f) rate = 0.0f;
  return rate * CH_L2(r) * 1000.0f * PHI(6, r) * CH_BED_BD(r) * 86400.0f;
}

ChannelErosion erode_channel(int r, float excess, float bank_potential, float bed_potential) {
  ChannelErosion e{};
  const Stores dep = channel_deposit(r);
  if (excess >= *dep.total) {
    float bank_share = 1.0f;
    if (bank_potential + bed_potential > 1.0e-6f)
      bank_share = bank_potential / (bank_potential + bed_potential);
    if (bank_share > 1.0f) bank_share = 1.0f;
    const float bed_share = 1.0f - bank_share;
    const float left = excess - *dep.total;
    e.bank = std::fmin(bank_potential, left * bank_share);
    e.bank_cls[SAN] = e.bank * CH_BNK_SAN(r);
    e.bank_cls[SIL] = e.bank * CH_BNK_SIL(r);
    e.bank_cls[CLA] = e.bank * CH_BNK_CLA(r);
    e.bank_cls[GRA] = e.bank * CH_BNK_GRA(r);
    e.bed = std::fmin(bed_potential, left * bed_share);
    e.bed_cls[SAN] = e.bed * CH_BED_SAN(r);
    e.bed_cls[SIL] = e.bed * CH_BED_SIL(r);
    e.bed_cls[CLA] = e.bed * CH_BED_CLA(r);
    e.bed_cls[GRA] = e.bed * CH_BED_GRA(r);
    e.reentrained = *dep.total;
    for (int k = 0; k < 6; ++k) e.reentrained_cls[k] = *dep.cls[k];
    clear(dep);
  } else {
    ChannelDeposit d{*dep.total, {}};
    for (int k = 0; k < 6; ++k) d.cls[k] = *dep.cls[k];
    const ChannelDeposit taken = take_from_deposit(d, excess);
    e.reentrained = taken.total;
    for (int k = 0; k < 6; ++k) e.reentrained_cls[k] = taken.cls[k];
    *dep.total = d.total;
    for (int k = 0; k < 6; ++k) *dep.cls[k] = d.cls[k];
  }
  if (*dep.total < 1.0e-6f) clear(dep);
  return e;
}

void RTSED_BAGNOLD() { route_by_class(Capacity::Bagnold); }
void RTSED_KODATIE() { route_by_class(Capacity::Kodatie); }
void RTSED_MOLINAS_WU() { route_by_class(Capacity::MolinasWu); }
void RTSED_YANGSAND() { route_by_class(Capacity::Yang); }

}  // namespace okav
