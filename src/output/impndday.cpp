// Pond, wetland and pothole records at month end, year end and end of pass:
// the period's flow sums (or average-annual values) and the water bodies'
// state as the period closes.
#include <string>

#include "io/output_units.hpp"
#include "land/summation/water_body_record.hpp"
#include "output/record_writers.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Records of every HRU with a water body from the water-body sums `w`
// (WTRMON, WTRYR, WTRAA) and the HRU sums `h` (HRUMONO, HRUYRO, HRUAAO).
template <class Sums>
void write_period_records(const Array2<float>& w, const Sums& h, int period, float years) {
  if (POTHOLE_PRINT_FLAG != 1) return;
  static WaterBodyFlows flows;
  static std::string line;
  for (int j = 1; j <= HRU_COUNT; ++j) {
    if (!has_water_body(j)) continue;
    flows.fill(0.0f);
    for (int k = 1; k <= 21; ++k) flows[static_cast<std::size_t>(k)] = w(k, j);
    const WaterBodyHruTerms hru{h(4, j), h(15, j), h(16, j)};
    water_body_record_line(line, j, HRU_SUB(j), period, years, flows, hru);
    io::WTR_OUT_FILE.write_line(line);
  }
}

}  // namespace

void IMPNDMON() { write_period_records(WTRMON, HRUMONO, RECORD_MONTH, -1.0f); }

void IMPNDYR() { write_period_records(WTRYR, HRUYRO, CUR_YEAR, -1.0f); }

void IMPNDAA(const float& years) { write_period_records(WTRAA, HRUAAO, 0, years); }

}  // namespace okav
