#include <algorithm>
#include <string>

#include "base/fatal.hpp"
#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/erosion/erosion.hpp"
#include "land/hru_day.hpp"
#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {
namespace {

// Water pumped from the subbasin's retention-irrigation ponds onto the
// pervious part of the HRU, step by step, filling the soil layers from the
// top up to saturation; what the profile cannot take is lost.
void retention_irrigation(int j) {
  const int sub = HRU_SUB(j);
  const float pervious = HRU_KM(j) * (1.0f - FIMP(URBLU(j)));
  if (pervious <= 0.0f || RI_SUBKM(sub) <= 0.0f)
    fatal("HRU " + std::to_string(j) +
          " takes retention-irrigation water but it or its subbasin has no pervious area");
  const float share = pervious / RI_SUBKM(sub);
  const int steps = std::min(STEPS_PER_DAY, std::min(IRMMDT.ubound(1), RI_TOTPVOL.ubound(1)));
  // The water the profile takes in today (mm over the HRU), whose part of
  // the pumped water brings its part of the pumped nitrate and soluble P
  // once the ponds have run (DISTRIBUTED_BMPS).
  float soil_day = 0.0f;
  for (int k = 1; k <= steps; ++k) {
    // The water falls on the pervious part, but the soil layers are the
    // whole HRU's: the volume enters them as a depth over the whole HRU.
    const float volume = RI_TOTPVOL(k) * share;
    IRMMDT(k) = volume / (HRU_KM(j) * 1000.0f);
    // What the profile takes of the step's depth is water applied to the
    // soil in the HRU's record; what finds no room is not.
    float taken = 0.0f;
    for (int ly = 1; ly <= SOL_NLY(j); ++ly) {
      const float room = SOL_UL(ly, j) - SOL_ST(ly, j);
      if (IRMMDT(k) >= room) {
        IRMMDT(k) = IRMMDT(k) - room;
        SOL_ST(ly, j) = SOL_UL(ly, j);
        taken += room;
      } else {
        SOL_ST(ly, j) = SOL_ST(ly, j) + IRMMDT(k);
        taken += IRMMDT(k);
        break;
      }
    }
    RI_SOIL_DAY += taken;
    soil_day += taken;
  }
  RI_SOIL_M3(j) = soil_day * (HRU_KM(j) * 1000.0f);
}

// Runoff of the last irrigation joins today's runoff. With the sub-daily lag
// it is spread evenly over the steps so that it reaches the lag store and
// the channel like the runoff of the steps.
void irrigation_runoff(int j) {
  const float q = QIRD(j);
  SURFQ(j) = SURFQ(j) + q;
  QIRD(j) = 0.0f;
  IRR_RUNOFF_DAY += q;
  const int steps = std::min(STEPS_PER_DAY, HHQDAY.ubound(1));
  if (TIME_STEP_OPTION >= 2 && steps > 0 && q != 0.0f) {
    const float per_step = q / static_cast<float>(steps);
    for (int k = 1; k <= steps; ++k) HHQDAY(k) += per_step;
  }
}

}  // namespace

// A band's snow keeps its eight columns however deep the pack grows: a cold
// high band whose snow outlasts the summers can hold more than 9,999.999 mm
// after some decades, and then sheds decimals (12345.68) rather than print
// asterisks.
void write_snow_band_record() {
  static const io::Format record("(i4,1x,i4,1x,a5,a4,1x,10f8.3)");
  const int j = CUR_HRU;
  io::SNOW_BAND_FILE.write_fmt_fitted(record, DAY_OF_YEAR, CUR_YEAR, SUBNUM(j), HRUNO(j), SNOEB(1, j),
                                      SNOEB(2, j), SNOEB(3, j), SNOEB(4, j), SNOEB(5, j), SNOEB(6, j),
                                      SNOEB(7, j), SNOEB(8, j), SNOEB(9, j), SNOEB(10, j));
}

// The surface day of HRU CUR_HRU: interception, snow, cracks, overland
// inflow and retention irrigation, the curve number and the runoff volume,
// crack flow and irrigation runoff, the runoff lag, the peak rate, the
// transmission losses and the erosion that goes with them.
void SURFACE() {
  const int j = CUR_HRU;
  // The step depths of retention irrigation (IRMMDT) were cleared with the
  // HRU's other daily values at the start of its day; only retention
  // irrigation below writes them.

  if (IDPLT(j) > 0) CANOPYINT();
  SNOM();
  if (SNOWBAND_PRINT_FLAG == 1) write_snow_band_record();
  if (CRACK_FLOW_FLAG == 1) CRACKVOL();

  PRECIP_DAY = PRECIP_DAY + OVRLND(j);
  if (RI_LUFLG(j) == 1) retention_irrigation(j);

  DAILYCN();
  if (PRECIP_DAY > 0.1f) {
    VOLQ();
    if (SURFQ(j) > 0.0f && CRACK_FLOW_FLAG == 1) CRACKFLOW();
  }
  irrigation_runoff(j);

  SURFST_H2O();
  if (PRECIP_DAY > 0.01f) ALPH();
  if (SURQ_DAY > 0.0001f) PKQ();
  if (SURQ_DAY > 0.0001f && PEAK_FLOW_RATE > 0.0f) {
    TRAN();
    EIUSLE();
    OVR_SED();
  }
  CFACTOR();
  if (SURFQ(j) > 0.000001f && PEAK_FLOW_RATE > 0.000001f) {
    int current = 0;
    YSED(current);
  }
  if (SURQ_DAY < 0.0f) SURQ_DAY = 0.0f;
}

}  // namespace okav
