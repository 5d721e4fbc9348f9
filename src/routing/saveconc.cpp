// Writes what a store carries as flow rate, concentrations and water
// temperature, every day or every step, to the command's concentration file.
#include <array>
#include <string>

#include "io/command_files.hpp"
#include "io/format.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/routing.hpp"

namespace okav {

namespace {

using Record = std::array<float, HYD_SPARE33 + 1>;  // elements 1..33, [0] unused
using Row = std::array<float, 19>;

// Flow rate (m3/s over `seconds`), concentrations (mg/L; sediment mg/L from
// t, chlorophyll-a ug/L, pesticide mg/L from mg), bacteria as they stand,
// temperature, of a record with w m3 of water.
Row convert(const Record& r, float seconds) {
  const float w = r[HYD_FLOW];
  const auto per_l = [w](float kg) { return kg * 1000.0f / w; };
  return {w / seconds,
          r[HYD_SED] * 1000000.0f / w,
          per_l(r[HYD_ORGN]),
          per_l(r[HYD_ORGP]),
          per_l(r[HYD_NO3]),
          per_l(r[HYD_NH3]),
          per_l(r[HYD_NO2]),
          per_l(r[HYD_MINP]),
          per_l(r[HYD_CBOD]),
          per_l(r[HYD_DOX]),
          r[HYD_CHLA] * 1000000.0f / w,
          r[HYD_SOLPST] / (1000.0f * w),
          r[HYD_SORPST] / (1000.0f * w),
          r[HYD_BACTP],
          r[HYD_BACTLP],
          per_l(r[HYD_CMTL1]),
          per_l(r[HYD_CMTL2]),
          per_l(r[HYD_CMTL3]),
          r[HYD_TEMP]};
}

void write_row(io::OutFile& f, const Row& row, int step) {
  static std::string line;
  line.clear();
  line += ' ';
  io::put_i(line, CUR_YEAR, 4);
  line += "  ";
  io::put_i(line, CALENDAR_DAY, 3);
  if (step < 0) {
    line += "      0";
  } else {
    line += ' ';
    io::put_i(line, step, 4);
  }
  for (float v : row) {
    line += ' ';
    io::put_e(line, v, 10, 3);
  }
  f.write_line(line);
}

}  // namespace

void SAVECONC() {
  const int n = CMD_NUM1;
  if (n < 1 || n > io::CONC_FILE_MAX) return;
  io::OutFile& f = io::CONC_FILES[static_cast<std::size_t>(n - 1)];
  const int s = CMD_HYD_OUT;
  const int steps = hydrograph_step_count();
  Record r{};

  if (TIME_STEP_OPTION == 3 && CMD_NUM2 == 1) {
    if (YEAR_INDEX <= SKIP_YEARS) return;  // no step lines in warm-up years
    const float seconds = static_cast<float>(TIME_STEP_MINUTES) * 60.0f;
    for (int t = 1; t <= steps; ++t) {
      Row row{};
      if (HHVAROUTE(HYD_FLOW, s, t) > 0.001f) {
        for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) r[e] = HHVAROUTE(e, s, t);
        row = convert(r, seconds);
      }
      write_row(f, row, t - 1);
    }
    return;
  }

  if (TIME_STEP_OPTION == 3) {
    // Sub-daily routing, daily lines: the day is rebuilt from the steps for
    // the line alone (the store keeps its record). Temperature and bacteria
    // are the water-weighted means of the steps, the loads their sums.
    for (int t = 1; t <= steps; ++t) r[HYD_FLOW] += HHVAROUTE(HYD_FLOW, s, t);
    if (r[HYD_FLOW] > 0.1f) {
      for (int t = 1; t <= steps; ++t) {
        const float w = HHVAROUTE(HYD_FLOW, s, t);
        for (int e = HYD_SED; e <= HYD_SPARE33; ++e) {
          const bool intensive = e == HYD_BACTP || e == HYD_BACTLP;
          r[e] += intensive ? w * HHVAROUTE(e, s, t) : HHVAROUTE(e, s, t);
        }
        r[HYD_TEMP] += w * HHVAROUTE(HYD_TEMP, s, t);
      }
      for (int e : {HYD_TEMP, HYD_BACTP, HYD_BACTLP}) r[e] /= r[HYD_FLOW];
    }
  } else {
    for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) r[e] = VAROUTE(e, s);
  }
  Row row{};
  if (r[HYD_FLOW] > 0.1f) row = convert(r, 86400.0f);
  write_row(f, row, -1);
}

}  // namespace okav
