// The pesticide and bacteria of the water an HRU's pond, wetland or pothole
// captures: the share of the runoff (and lateral flow) a store takes in
// brings its share of these loads, which stay in the store's water until a
// release carries them out at the water's concentration. Without this the
// loads stayed in the runoff the store left, which then reached the channel
// with less water than carried them.
#include "land/water_bodies/held_loads.hpp"

#include <algorithm>

#include "state/modparm.hpp"

namespace okav {

namespace {

float* const day_bacteria[4] = {&BACTP_SURQ_DAY, &BACTP_SED_DAY, &BACTLP_SURQ_DAY, &BACTLP_SED_DAY};

// The day's bacteria loads of the HRU whose loads were last noted.
float noted_bacteria[4] = {};

// The pesticides whose loads HRU j carries, 0 for an HRU without any.
int pesticides_of(int j) {
  if (HRUPEST(j) != 1) return 0;
  return std::min({PEST_USED_COUNT, PST_SURQ.ubound(1), LAT_PST.ubound(1), HELD_PST.ubound(1)});
}

// Moves `amount` (at most what the load holds) from a load into a pool.
inline void move(float& load, float& pool, float amount) {
  const float taken = std::min(amount, std::max(load, 0.0f));
  if (!(taken > 0.0f)) return;
  load -= taken;
  pool += taken;
}

}  // namespace

void hold_runoff_loads(HeldStore s, int j, float runoff_share, float lateral_share) {
  const int slot = static_cast<int>(s);
  for (int b = 0; b < 4; ++b) move(*day_bacteria[b], HELD_BACT(4 * slot + b + 1, j), *day_bacteria[b] * runoff_share);
  const int n = pesticides_of(j);
  for (int k = 1; k <= n; ++k) {
    move(PST_SURQ(k, j), HELD_PST(k, 2 * slot + 1, j), PST_SURQ(k, j) * runoff_share);
    move(PST_SED(k, j), HELD_PST(k, 2 * slot + 2, j), PST_SED(k, j) * runoff_share);
    // The lateral flow's pesticide joins the store's water: it leaves as
    // the water does, in its surface release.
    move(LAT_PST(k), HELD_PST(k, 2 * slot + 1, j), LAT_PST(k) * lateral_share);
  }
}

void note_runoff_loads(int j) {
  for (int b = 0; b < 4; ++b) noted_bacteria[b] = *day_bacteria[b];
  const int n = pesticides_of(j);
  for (int k = 1; k <= n; ++k) {
    HELD_PST(k, NOTED_DISSOLVED, j) = PST_SURQ(k, j);
    HELD_PST(k, NOTED_SORBED, j) = PST_SED(k, j);
  }
}

void hold_noted_loads(HeldStore s, int j, float share) {
  const int slot = static_cast<int>(s);
  for (int b = 0; b < 4; ++b) move(*day_bacteria[b], HELD_BACT(4 * slot + b + 1, j), noted_bacteria[b] * share);
  const int n = pesticides_of(j);
  for (int k = 1; k <= n; ++k) {
    move(PST_SURQ(k, j), HELD_PST(k, 2 * slot + 1, j), HELD_PST(k, NOTED_DISSOLVED, j) * share);
    move(PST_SED(k, j), HELD_PST(k, 2 * slot + 2, j), HELD_PST(k, NOTED_SORBED, j) * share);
  }
}

void release_held_loads(HeldStore s, int j, float share) {
  if (!(share > 0.0f)) return;
  const float f = std::min(share, 1.0f);
  const int slot = static_cast<int>(s);
  for (int b = 0; b < 4; ++b) {
    float& pool = HELD_BACT(4 * slot + b + 1, j);
    if (pool == 0.0f) continue;
    const float out = pool * f;
    *day_bacteria[b] += out;
    pool -= out;
  }
  const int n = pesticides_of(j);
  for (int k = 1; k <= n; ++k) {
    float& dissolved = HELD_PST(k, 2 * slot + 1, j);
    float& sorbed = HELD_PST(k, 2 * slot + 2, j);
    if (dissolved == 0.0f && sorbed == 0.0f) continue;
    const float d = dissolved * f;
    const float r = sorbed * f;
    PST_SURQ(k, j) += d;
    PST_SED(k, j) += r;
    dissolved -= d;
    sorbed -= r;
  }
}

void keep_held_share(HeldStore s, int j, float keep) {
  const float k = std::clamp(keep, 0.0f, 1.0f);
  const int slot = static_cast<int>(s);
  for (int b = 0; b < 4; ++b) HELD_BACT(4 * slot + b + 1, j) *= k;
  const int n = pesticides_of(j);
  for (int p = 1; p <= n; ++p) {
    HELD_PST(p, 2 * slot + 1, j) *= k;
    HELD_PST(p, 2 * slot + 2, j) *= k;
  }
}

void settle_held_sorbed(HeldStore s, int j, float keep) {
  const int slot = static_cast<int>(s);
  HELD_BACT(4 * slot + 2, j) *= keep;
  HELD_BACT(4 * slot + 4, j) *= keep;
  // The pesticide on the settling sediment joins the bed it settles on, the
  // HRU's surface soil layer, so that none leaves the HRU's books.
  const int n = pesticides_of(j);
  for (int k = 1; k <= n; ++k) {
    float& sorbed = HELD_PST(k, 2 * slot + 2, j);
    const float settled = sorbed * (1.0f - keep);
    sorbed -= settled;
    if (SOL_NLY(j) >= 1) SOL_PST(k, j, 1) += settled;
  }
}

void clear_held_loads(HeldStore s, int j) {
  const int slot = static_cast<int>(s);
  for (int b = 0; b < 4; ++b) HELD_BACT(4 * slot + b + 1, j) = 0.0f;
  const int n = std::min(PEST_USED_COUNT, HELD_PST.ubound(1));
  for (int k = 1; k <= n; ++k) {
    HELD_PST(k, 2 * slot + 1, j) = 0.0f;
    HELD_PST(k, 2 * slot + 2, j) = 0.0f;
  }
}

}  // namespace okav
