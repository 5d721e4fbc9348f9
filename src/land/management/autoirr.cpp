// Automatic irrigation of HRU CUR_HRU on the days its plant is water
// stressed or its soil short of water, from the shallow or the deep
// aquifers of a source subbasin's HRUs or from outside the watershed.
#include <algorithm>
#include <string>

#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "land/management/irrigation.hpp"
#include "land/management/mgt_log.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The trigger: plant water stress below the threshold (kind 1) or a soil
// water deficit above it (kind 2); equal values, a NaN or another kind do
// not trigger.
bool irrigation_due(int j) {
  switch (WSTRS_ID(j)) {
    case 1: return STRSW(j) < AUTO_WSTR(j);
    case 2: return SOL_SUMFC(j) - SOL_SW(j) > AUTO_WSTR(j);
    default: return false;
  }
}

// The line of the management log; the soil water it shows is still that
// before the irrigation, which enters the profile with the percolation.
void write_log_line(int j, float infiltrating) {
  if (MGT_OUTPUT_FLAG != 1) return;
  static std::string line;
  mgt_log_begin(line, j, "", " AUTOIRR");
  mgt_log_slot(line, 2, infiltrating);
  line.resize(218, ' ');
  io::put_i(line, IRRSC(j), 10);
  io::put_x(line, 10);
  io::put_i(line, IRRNO(j), 10);
  io::MGT_OUT_FILE.write_line(line);
}

}  // namespace

void AUTOIRR() {
  const int j = CUR_HRU;
  // The automatic-irrigation source becomes the HRU's current source, on
  // every call.
  IRRSC(j) = IRR_SCA(j);
  IRRNO(j) = IRR_NOA(j);
  if (!irrigation_due(j)) return;

  const int code = IRRSC(j);
  const int sub = IRRNO(j);
  const float cj = HRU_HA(j) * 10.0f;  // m3 per mm over the HRU
  if (!(cj > 0.0f)) return;

  float available = 0.0f;  // mm over the HRU
  float held = 0.0f;       // m3 the source aquifers hold
  const AquiferSource src = aquifer_source(code);
  if (code == IRR_SRC_SHALLOW || code == IRR_SRC_DEEP) {
    held = aquifer_volume(src, sub);
    available = std::min(SOL_SUMFC(j), held / cj);
  } else if (code == IRR_SRC_OUTSIDE) {
    available = SOL_SUMFC(j);
  }
  if (!(available > 0.0f)) return;
  float depth = std::min(available, IRR_MX(j));

  if (code != IRR_SRC_OUTSIDE) {
    // Too little water in the aquifers to share out: nothing is delivered.
    if (!(held > 1e-4f)) return;
    // The whole depth, runoff included, comes from the aquifers, which also
    // give the share lost on the way; the HRU gets what they gave less it.
    const float e = delivery_efficiency(IRR_EFF(j));
    const float lost = withdraw_from_aquifers(src, sub, depth * cj / e, held);
    depth = lost * e / cj;
    if (!(depth > 0.0f)) return;
  }

  IRR_SQ_FRAC = IRR_ASQ(j);
  IRRIGATE(j, depth);
  write_log_line(j, depth * (1.0f - IRR_SQ_FRAC));
}

}  // namespace okav
