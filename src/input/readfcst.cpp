// Weather-generator statistics of the forecast period, by forecast region.
//
// Each region block gives twelve monthly values of temperature and
// precipitation statistics; the wet-day probabilities, the fraction of wet
// days and the mean rainfall of a wet day are derived here so that the
// forecast switch can copy complete generator statistics into each subbasin.
#include <string>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "io/format.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// Days of each month in the leap-year calendar of the monthly statistics.
constexpr int MONTH_DAYS[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Reads one line of twelve monthly values (6 columns, 2 implied decimals);
// `at(m)` gives the place of month m.
template <class At>
void read_months(io::InFile& f, const io::Format& fmt, const std::string& item, At at) {
  io::ReadTarget t[12];
  for (int m = 1; m <= 12; ++m) t[m - 1] = io::target(at(m));
  io::read_fmt_required_targets(f, item, fmt, t, 12);
}

}  // namespace

void READFCST() {
  io::InFile& f = io::FCST_FILE;
  if (!f.is_open()) {
    // The control-file reader tries to open the named file; a file that is
    // missing or unreadable is reported here, where it is needed.
    if (f.name().empty())
      fatal_input("file.cio", 45, "forecast statistics file", "no file is named");
    fatal_input(f.name(), 0, "forecast statistics file",
                "the forecast statistics file cannot be opened (missing or unreadable)");
  }
  const std::string name = f.name();

  static const io::Format int6("(i6)");
  static const io::Format months12("(12f6.2)");

  if (!f.next_line()) fatal_input(name, 1, "title line", "the file is empty");
  int blocks = 0;
  io::read_fmt_required(f, "number of forecast regions", int6, blocks);

  for (int b = 1; b <= blocks; ++b) {
    const std::string block = "forecast block " + std::to_string(b);
    if (!f.next_line())
      fatal_input(name, f.line_number() + 1, block + " title line", "the file ends");
    int r = 0;
    io::read_fmt_required(f, block + " region number", int6, r);
    if (r < 1) r = 1;
    if (r > SUBBASIN_MAX)
      fatal_range(name, f.line_number(), block + " region number",
                  "forecast region (subbasin capacity)", r, 1, SUBBASIN_MAX);

    float total[12];   // average total precipitation of the month, mm
    float wet_days[12];  // average number of days with precipitation
    read_months(f, months12, block + " mean maximum temperature",
                [&](int m) -> float& { return FTMPMX(m, r); });
    read_months(f, months12, block + " mean minimum temperature",
                [&](int m) -> float& { return FTMPMN(m, r); });
    read_months(f, months12, block + " maximum temperature deviation",
                [&](int m) -> float& { return FTMPSTDMX(m, r); });
    read_months(f, months12, block + " minimum temperature deviation",
                [&](int m) -> float& { return FTMPSTDMN(m, r); });
    read_months(f, months12, block + " monthly precipitation",
                [&](int m) -> float& { return total[m - 1]; });
    const int total_line = f.line_number();
    read_months(f, months12, block + " precipitation deviation",
                [&](int m) -> float& { return FPCP_STAT(m, 2, r); });
    read_months(f, months12, block + " precipitation skew",
                [&](int m) -> float& { return FPCP_STAT(m, 3, r); });
    read_months(f, months12, block + " wet-after-dry probability",
                [&](int m) -> float& { return FPR_W(1, m, r); });
    read_months(f, months12, block + " wet-after-wet probability",
                [&](int m) -> float& { return FPR_W(2, m, r); });
    read_months(f, months12, block + " days with precipitation",
                [&](int m) -> float& { return wet_days[m - 1]; });

    for (int m = 1; m <= 12; ++m) {
      const float days = static_cast<float>(MONTH_DAYS[m - 1]);
      const float p1 = FPR_W(1, m, r);
      const float p2 = FPR_W(2, m, r);
      float w = wet_days[m - 1];
      if (p2 <= p1 || p1 <= 0.0f) {
        // Probabilities missing or inconsistent: derive them from the wet days.
        if (w < 0.1f) w = 0.1f;
        FPR_W(1, m, r) = 0.75f * w / days;
        FPR_W(2, m, r) = FPR_W(1, m, r) + 0.25f;
      } else {
        // Wet days of the two-state Markov chain.  Probabilities above 1
        // can make the chain's denominator 0 or negative; no wet day then.
        const float denom = 1.0f - p2 + p1;
        w = denom > 0.0f ? days * p1 / denom : 0.0f;
      }
      if (w <= 0.0f) w = 0.001f;
      FPR_W(3, m, r) = w / days;
      limits::require_quotient(f, total_line,
                               block + " monthly precipitation, month " + std::to_string(m),
                               total[m - 1], w, "the mean rainfall of a wet day");
      FPCP_STAT(m, 1, r) = total[m - 1] / w;
      if (FPCP_STAT(m, 3, r) < 0.2f) FPCP_STAT(m, 3, r) = 0.2f;
    }
  }
  f.close();
}

}  // namespace okav
