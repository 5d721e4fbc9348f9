// Vegetative filter strip along the lower edge of an HRU.  The strip is two
// sections: 90 % of its area takes the sheet flow of the part of the field
// that does not drain to concentrated flow, 10 % takes the concentrated flow
// of the rest, less the share that crosses in fully channelised flow
// untreated.  Regressions on each section's runoff and sediment loading and
// the surface soil's conductivity give its runoff reduction and sediment
// trapping, and from those the cuts of the nutrient, pesticide and bacteria
// loads; the HRU's figures weight the sections by the field area they treat.
// The strip changes the loads the runoff carries, never the water.
#include <cmath>

#include "land/hru_day.hpp"
#include "land/practices/practice_loads.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// One section's percentages.
struct Section {
  float rr, st;
};

// Runoff reduction and sediment trapping of a section from its runoff
// loading rl (mm) and sediment loading sl (kg/m2).  A surface layer that
// does not conduct gives no runoff reduction.
Section section(float rl, float sl, float ksat) {
  Section s{};
  s.rr = ksat > 0.0f ? practice::percent(75.8f - 10.8f * std::log(rl) + 25.9f * std::log(ksat)) : 0.0f;
  s.st = practice::percent(79.0f - 1.04f * sl + 0.213f * s.rr);
  return s;
}

}  // namespace

void FILTER() {
  const int j = CUR_HRU;
  if (SURFQ(j) <= 0.0001f) return;
  // A strip of no size makes no strip.
  if (!(VFSRATIO(j) > 0.0f)) return;

  const float ha = HRU_HA(j);
  const float an = (1.0f - VFSCON(j)) * ha;
  const float ac = (1.0f - VFSCH(j)) * VFSCON(j) * ha;
  const float fn = ha * 0.9f / VFSRATIO(j);
  const float fc = ha * 0.1f / VFSRATIO(j);

  const float rln = an / fn * SURFQ(j);
  const float rlc = ac / fc * SURFQ(j);
  const float sln = SEDYLD(j) / ha * 1000.0f * an / (fn * 10000.0f);
  const float slc = SEDYLD(j) / ha * 1000.0f * ac / (fc * 10000.0f);

  const Section n = section(rln, sln, SOL_K(1, j));
  const Section c = section(rlc, slc, SOL_K(1, j));
  // The channelised share of the concentrated flow counts with 0.
  const auto hru = [&](float xn, float xc) { return (xn * an + xc * ac) / ha; };
  const float rr = hru(n.rr, c.rr);
  const float st = hru(n.st, c.st);

  const float yield = SEDYLD(j);
  SEDYLD(j) = SEDYLD(j) * (1.0f - st / 100.0f);
  if (SEDYLD(j) < 0.0f) SEDYLD(j) = 0.0f;
  practice::take_coarsest_first(j, yield * st / 100.0f);

  const float on = hru(practice::percent(0.036f * std::pow(n.st, 1.69f)),
                       practice::percent(0.036f * std::pow(c.st, 1.69f)));
  const float no = hru(practice::percent(0.584f * n.rr + 39.4f), practice::percent(0.584f * c.rr + 39.4f));
  const float pp = hru(practice::percent(0.903f * n.st), practice::percent(0.903f * c.st));
  const float sp = hru(practice::percent(0.51f * n.rr + 29.3f), practice::percent(0.51f * c.rr + 29.3f));

  SEDORGN(j) *= 1.0f - on / 100.0f;
  SURQNO3(j) *= 1.0f - no / 100.0f;
  SEDMINPA(j) *= 1.0f - pp / 100.0f;
  SEDMINPS(j) *= 1.0f - pp / 100.0f;
  SEDORGP(j) *= 1.0f - pp / 100.0f;
  SURQSOLP(j) *= 1.0f - sp / 100.0f;

  if (HRUPEST(j) == 1) {
    const int n_pest = PEST_USED_COUNT;
    for (int k = 1; k <= n_pest; ++k) {
      PST_SURQ(k, j) *= 1.0f - rr / 100.0f;
      PST_SED(k, j) *= 1.0f - st / 100.0f;
    }
  }

  const practice::Bacteria before = practice::Bacteria::today();
  BACTP_SURQ_DAY *= 1.0f - rr / 100.0f;
  BACTLP_SURQ_DAY *= 1.0f - rr / 100.0f;
  BACTP_SED_DAY *= 1.0f - st / 100.0f;
  BACTLP_SED_DAY *= 1.0f - st / 100.0f;
  practice::take_from_watershed_bacteria(j, before);
}

}  // namespace okav
