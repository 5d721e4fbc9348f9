// Daily output that is not written object by object while the routing
// commands run, and the day's watershed and pesticide values added into the
// month's sums.
#include "output/output.hpp"
#include "output/period_sums.hpp"
#include "output/record_writers.hpp"
#include "output/watershed_line.hpp"
#include "state/modparm.hpp"

namespace okav {

void WRITED() {
  if (SOIL_WATER_PRINT_FLAG > 0) SWRDAY();

  if (PRINT_FREQ_OPTION == 1 || PRINT_FREQ_OPTION == 3) {
    // A basin without land has no watershed values to print or sum: only
    // its reaches are reported.
    if (WATERSHED_HA < 1e-9f) {
      RCHDAY();
      RSEDAY();
      return;
    }
    if (io::OutFile* f = watershed_summary_file()) {
      write_watershed_line(*f, CALENDAR_DAY, WSHDDAYO, WSHDDAYO(35), WSHDDAYO(12) / WATERSHED_HA);
    }
    PESTDAY();
    RCHDAY();
    RSEDAY();
  }

  if (VELOCITY_PRINT_FLAG == 1 && REACH_COUNT > 0) VELDAY();

  // The day's sediment becomes t/ha before it joins the month's sums; the
  // small addition keeps the quotient finite on any area.
  WSHDDAYO(12) = WSHDDAYO(12) / (WATERSHED_HA + 1e-6f);
  add_whole(WSHDMONO, WSHDDAYO);
  add_whole(WPSTMONO, WPSTDAYO);
  add_whole(HRUPSTM, HRUPSTD);
}

}  // namespace okav
