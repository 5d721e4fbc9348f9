// Stream water-quality file of reach CUR_REACH: the rate constants of the
// in-stream algae, nutrient and oxygen kinetics (at 20 degrees C) and the
// parameters of pesticide in the reach's water and bed sediment.  Every line
// is optional; a missing, zero or negative rate (a pesticide parameter of
// 1e-6 or less) takes its default.  With sub-daily channel routing the rate
// constants are turned into rates per hour.
//
// The configuration reader has opened the file into SWQ_FILE; a file that
// does not exist leaves it closed and the reach takes every default.
#include <string>

#include "input/input.hpp"
#include "input/line_values.hpp"
#include "input/object_files.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr const char* kWhat = "stream water-quality file";

void default_if_le0(float& v, float d) {
  if (v <= 0.0f) v = d;
}
void default_if_le_1em6(float& v, float d) {
  if (v <= 1.0e-6f) v = d;
}

// The values of a reach whose file gives none.  Every reading starts from
// them, so a reach read twice is not converted to hourly rates twice.
void start_values(int r) {
  RS1(r) = 1.0f;
  RS2(r) = 0.05f;
  RS3(r) = 0.5f;
  RS4(r) = 0.05f;
  RS5(r) = 0.05f;
  RS6(r) = 0.0f;
  RS7(r) = 0.0f;
  RK1(r) = 1.71f;
  RK2(r) = 1.0f;
  RK3(r) = 0.0f;
  RK4(r) = 2.0f;
  RK5(r) = 0.0f;
  RK6(r) = 0.0f;
  BC1(r) = 0.55f;
  BC2(r) = 1.1f;
  BC3(r) = 0.21f;
  BC4(r) = 0.35f;
  CHPST_REA(r) = 0.007f;
  CHPST_VOL(r) = 0.01f;
  CHPST_KOC(r) = 0.0f;
  CHPST_STL(r) = 1.0f;
  CHPST_RSP(r) = 0.002f;
  CHPST_MIX(r) = 0.001f;
  SEDPST_CONC(r) = 0.0f;
  SEDPST_REA(r) = 0.05f;
  SEDPST_BRY(r) = 0.002f;
  SEDPST_ACT(r) = 0.03f;
}

}  // namespace

void READSWQ() {
  io::InFile& f = io::SWQ_FILE;
  const int r = CUR_REACH;
  objfile::check_number(f, kWhat, "of reaches (reach number of the route command)", r,
                        RS1.extent(1));
  start_values(r);

  if (f.is_open()) {
    LineValueReader in(f);
    in.opt_text();  // title
    in.opt_text();  // heading of the rate constants
    // Rates, velocities and benthic sources: at or below 0 the default is
    // taken (RK3 is kept as given, either sign); beyond the fastest rate of
    // any process the run ends.
    struct Item {
      const char* name;
      Array1<float>* a;
    };
    for (const Item& it :
         {Item{"RS1", &RS1}, Item{"RS2", &RS2}, Item{"RS3", &RS3}, Item{"RS4", &RS4},
          Item{"RS5", &RS5}, Item{"RS6", &RS6}, Item{"RS7", &RS7}, Item{"RK1", &RK1},
          Item{"RK2", &RK2}, Item{"RK3", &RK3}, Item{"RK4", &RK4}, Item{"RK5", &RK5},
          Item{"RK6", &RK6}, Item{"BC1", &BC1}, Item{"BC2", &BC2}, Item{"BC3", &BC3},
          Item{"BC4", &BC4}}) {
      if (it.a == &RK3)
        in.opt(it.name, (*it.a)(r), -limits::kFastestRate, limits::kFastestRate);
      else
        in.opt_at_most(it.name, (*it.a)(r), limits::kFastestRate);
    }
    in.opt_text();  // heading of the pesticide parameters
    for (const Item& it :
         {Item{"CHPST_REA", &CHPST_REA}, Item{"CHPST_VOL", &CHPST_VOL},
          Item{"CHPST_KOC", &CHPST_KOC}, Item{"CHPST_STL", &CHPST_STL},
          Item{"CHPST_RSP", &CHPST_RSP}, Item{"CHPST_MIX", &CHPST_MIX},
          Item{"SEDPST_CONC", &SEDPST_CONC}, Item{"SEDPST_REA", &SEDPST_REA},
          Item{"SEDPST_BRY", &SEDPST_BRY}, Item{"SEDPST_ACT", &SEDPST_ACT}}) {
      // mg/m3 for the bed concentration, m for the active depth.
      const float hi = it.a == &SEDPST_CONC  ? limits::kPureConcentration * 1000.0f
                       : it.a == &SEDPST_ACT ? limits::kOceanDepthM
                                             : limits::kFastestRate;
      in.opt_at_most(it.name, (*it.a)(r), hi);
    }
    f.close();
  }

  // Rate constants: not greater than 0 takes the default; RK3 keeps what
  // the file gives.
  default_if_le0(RS1(r), 1.0f);
  default_if_le0(RS2(r), 0.05f);
  default_if_le0(RS3(r), 0.5f);
  default_if_le0(RS4(r), 0.05f);
  default_if_le0(RS5(r), 0.05f);
  default_if_le0(RK1(r), 1.71f);
  default_if_le0(RK2(r), 1.0f);
  default_if_le0(RK4(r), 2.0f);
  default_if_le0(BC1(r), 0.55f);
  default_if_le0(BC2(r), 1.1f);
  default_if_le0(BC3(r), 0.21f);
  default_if_le0(BC4(r), 0.35f);

  // Pesticide parameters: 1e-6 or less takes the default.
  default_if_le_1em6(CHPST_REA(r), 0.007f);
  default_if_le_1em6(CHPST_VOL(r), 0.01f);
  default_if_le_1em6(CHPST_KOC(r), 0.0f);
  default_if_le_1em6(CHPST_STL(r), 1.0f);
  default_if_le_1em6(CHPST_RSP(r), 0.002f);
  default_if_le_1em6(CHPST_MIX(r), 0.001f);
  default_if_le_1em6(SEDPST_CONC(r), 0.0f);
  default_if_le_1em6(SEDPST_REA(r), 0.05f);
  default_if_le_1em6(SEDPST_BRY(r), 0.002f);
  default_if_le_1em6(SEDPST_ACT(r), 0.03f);

  // Sub-daily channel routing works with rates per hour.
  if (TIME_STEP_OPTION > 2)
    for (Array1<float>* a :
         {&RS1, &RS2, &RS3, &RS4, &RS5, &RK1, &RK2, &RK3, &RK4, &BC1, &BC2, &BC3, &BC4})
      (*a)(r) = (*a)(r) / 24.0f;
}

}  // namespace okav
