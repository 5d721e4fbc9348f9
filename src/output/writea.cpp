// Year end: the yearly watershed row, the channel dimensions, the yearly
// records, and the roll-up of the year's sums into the pass's sums.
#include "io/format.hpp"
#include "io/output_units.hpp"
#include "output/output.hpp"
#include "output/period_sums.hpp"
#include "output/record_writers.hpp"
#include "output/watershed_line.hpp"
#include "state/modparm.hpp"

namespace okav {

// Depth, width and slope of the main channel of every reach at the year end.
void write_channel_dimensions() {
  static const io::Format title("(' Year End',i5,' Channel Dimensions ')");
  static const io::Format reach("(i4,3f12.4)");
  io::OutFile& f = io::CHAN_DEG_FILE;
  f.write_line("");
  f.write_fmt(title, CUR_YEAR);
  f.write_line(" Reach    Depth (m)  Width (m)  Slope (m/m)");
  const int n = REACH_COUNT;
  // A width the inputs admit beyond F12.4 keeps its columns, as at the start.
  for (int j = 1; j <= n; ++j) f.write_fmt_fitted(reach, j, CH_D(j), CH_W(2, j), CH_S(2, j));
}

void WRITEA() {
  const bool last_day = YEAR_INDEX == YEARS_TOTAL && DAY_OF_YEAR == END_DAY;
  if (!(CUR_MONTH <= RECORD_MONTH || last_day)) return;

  if (io::OutFile* f = watershed_summary_file()) {
    f->write_line("");
    write_watershed_line(*f, CUR_YEAR, WSHDYRO, WSHDDAYO(35), WSHDYRO(12));
  }

  if (CH_DEGRADE_FLAG == 1) write_channel_dimensions();

  if (PRINT_FREQ_OPTION != 1) {
    PESTYR();
    HRUYR();
    IMPNDYR();
    SUBYR();
    RCHYR();
    RSEDYR();
    PERIOD_DAY_COUNT = DAY_OF_YEAR - FIRST_DAY + 1;
    RESYR();
  }

  if (SKIP_YEARS < YEAR_INDEX) {
    const int nhru = HRU_COUNT;
    for (int j = 1; j <= nhru; ++j) {
      BIO_AAMS(j) += BIO_YRMS(j);
      LAI_AAMX(j) += LAI_YRMX(j);
      YLDAA(j) += YLDANU(j);
    }
    add_whole_changed(WSHDAAO, WSHDYRO);
    add_whole_changed(WPSTAAO, WPSTYRO);
    add_whole_changed(HRUAAO, HRUYRO);
    add_whole_changed(WTRAA, WTRYR);
    add_whole_changed(SUBAAO, SUBYRO);
    add_whole_changed(RCHAAO, RCHYRO);
    add_whole_changed(RESOUTA, RESOUTY);
    add_whole_changed(HRUPSTA, HRUPSTY);
  }

  zero_whole(WSHDYRO);
  zero_whole(WPSTYRO);
  zero_whole(HRUYRO);
  zero_whole(WTRYR);
  zero_whole(SUBYRO);
  zero_whole(RCHYRO);
  zero_whole(RESOUTY);
  zero_whole(HRUPSTY);
}

}  // namespace okav
