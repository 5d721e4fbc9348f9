// Land-use update of the day: every HRU takes a new fraction of its
// subbasin's area from the land-use file of update LU_UPDATE_NEXT, and with
// it a new area, a new fraction of the watershed, and the values that are its
// share of the subbasin's: the monthly withdrawals from ponds and aquifers and
// the sizes and volumes of the pond and the wetland.
//
// The land-use file has a title line, then one line per HRU in HRU order:
// a number that is not used and the HRU's new fraction.  Every HRU must have
// its line; the update takes effect only when all are read.  Every file an
// update of the run's years names is read once at start-up too
// (check_land_use_files), so a missing file (named at its line of lup.dat)
// or a fraction no HRU can have is refused before the first day.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "driver/driver.hpp"
#include "io/infile.hpp"
#include "io/listread.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The least fraction an HRU can take, so that it keeps an area.
constexpr float HRU_FR_FLOOR = 1.0e-7f;

// The HRUs of a subbasin (numbered one after another) share its area: their
// new fractions add up to 1, as those of the HRU files must.  A sum off by
// more than 0.01 is a fraction mistyped or a table of another watershed, and
// would lose or make land, and with it water, from the update on.  The
// fractions of HRU j stand on line j + 1.
void check_subbasin_sums(const std::string& name, const std::vector<float>& fr) {
  int j = 1;
  while (j <= HRU_COUNT) {
    const int s = HRU_SUB(j);
    const int first = j;
    double sum = 0.0;
    for (; j <= HRU_COUNT && HRU_SUB(j) == s; ++j)
      sum += static_cast<double>(fr[static_cast<std::size_t>(j - 1)]);
    if (std::fabs(sum - 1.0) <= 0.01) continue;
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", sum);
    const int hrus = j - first;
    fatal_input(name, first + 1, "fractions of subbasin " + std::to_string(s),
                "the new fractions of subbasin " + std::to_string(s) + "'s area in its " +
                    std::to_string(hrus) + " HRUs (HRUs " + std::to_string(first) + " to " +
                    std::to_string(j - 1) + ", lines " + std::to_string(first + 1) + " to " +
                    std::to_string(j) + ") add up to " + text +
                    "; they must add up to 1 within 0.01");
  }
}

// A record after the last HRU's is the fraction of an HRU the watershed
// does not have: the file was written for subbasins of more HRUs (or
// another watershed), and its records would otherwise be taken in the
// wrong HRUs' order without a word.  A line that begins with a number is
// such a record; a blank line or a note is not.
void refuse_record_past_last_hru(io::InFile& f, int n) {
  if (!f.next_line()) return;
  const std::string& line = f.current();
  const std::size_t a = line.find_first_not_of(" \t\r");
  if (a == std::string::npos) return;
  const char c = line[a];
  if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-')) return;
  const int last = HRU_COUNT;
  const int s = last >= 1 ? HRU_SUB(last) : 0;
  const int hrus = s >= 1 && s <= static_cast<int>(HRUTOT.size()) ? HRUTOT(s) : 0;
  fatal_input(f.name(), f.line_number(), "record past the last HRU",
              "the land-use file of update " + std::to_string(n) + " (lup.dat line " +
                  std::to_string(LUP_LINE(n)) + ") holds a record after that of HRU " +
                  std::to_string(last) + " (line " + std::to_string(last + 1) +
                  "), the watershed's last: the watershed has " + std::to_string(last) +
                  " HRUs, and its last subbasin, " + std::to_string(s) + ", has " +
                  std::to_string(hrus) + " HRUs (HRUs " + std::to_string(last - hrus + 1) +
                  " to " + std::to_string(last) +
                  "); a land-use file gives one record per HRU of the watershed, in HRU order");
}

// Reads the new fraction of every HRU, in HRU order, from the land-use file
// of update n.  A fraction above 1 (more than the whole subbasin) or not a
// number is refused; one below the floor is taken as the floor.
std::vector<float> read_fractions(const std::string& name, int n) {
  io::InFile f;
  if (name.empty())
    fatal_input("lup.dat", LUP_LINE(n), "land-use file name",
                "update " + std::to_string(n) + " names no land-use file");
  if (!f.open(name))
    fatal_input("lup.dat", LUP_LINE(n), "land-use file name",
                "the land-use file \"" + name + "\" of update " + std::to_string(n) +
                    " named here cannot be opened (missing or unreadable)");
  if (!f.next_line()) fatal_input(name, 1, "title", "the land-use file is empty");
  std::vector<float> fr(static_cast<std::size_t>(HRU_COUNT), 0.0f);
  for (int j = 1; j <= HRU_COUNT; ++j) {
    if (!f.next_line())
      fatal_input(name, f.line_number() + 1, "fraction of HRU " + std::to_string(j),
                  "the land-use file ends before HRU " + std::to_string(j) + " of " +
                      std::to_string(HRU_COUNT));
    // The HRU's number, a whole number, is read and not used: the line's
    // place gives the HRU.
    int first = 0;
    float value = 0.0f;
    const std::string item = "fraction of HRU " + std::to_string(j);
    const char* const names[] = {"HRU number", item.c_str()};
    io::ReadTarget t[] = {io::target(first), io::target(value)};
    if (io::read_list_record_targets(name, f.line_number(), f.current(), names, t, 2) !=
        io::ReadResult::Ok)
      fatal_input(name, f.line_number(), item, "the line must hold two numbers");
    if (!(value <= 1.0f))
      fatal_input(name, f.line_number(), "fraction of HRU " + std::to_string(j),
                  "the fraction " + std::to_string(value) +
                      " of its subbasin's area lies above 1 (the whole subbasin)");
    fr[static_cast<std::size_t>(j - 1)] = value < HRU_FR_FLOOR ? HRU_FR_FLOOR : value;
  }
  refuse_record_past_last_hru(f, n);
  check_subbasin_sums(name, fr);
  return fr;
}

// A value that is the HRU's share of its subbasin's, brought from the share
// `from` to the share `to`.
void rescale(float& v, float from, float to) { v = v / from * to; }

// A routing unit of a routing-unit file holds a part of each of its HRUs
// (its share times the unit's area). An HRU whose area the update changes
// changes its part in every unit alike, so that a unit routes the water of
// as much land as its HRUs have: the unit's area, its HRUs' shares and its
// erodibility follow. Units none of whose HRUs changed stay as they are.
void follow_routing_units(const std::vector<float>& old_fr) {
  const int units = std::min(DARU_KM.extent(2), HRU_RUFR.extent(1));
  const int subbasins = std::min(DARU_KM.extent(1), static_cast<int>(HRUTOT.size()));
  for (int s = 1; s <= subbasins; ++s) {
    const int first = HRU1(s), last = HRU1(s) + HRUTOT(s) - 1;
    if (first < 1 || last > HRU_COUNT) continue;
    for (int u = 1; u <= units; ++u) {
      if (!(DARU_KM(s, u) > 0.0f)) continue;
      bool changed = false;
      float area = 0.0f;
      for (int j = first; j <= last; ++j) {
        const float before = old_fr[static_cast<std::size_t>(j - 1)];
        float part = HRU_RUFR(u, j) * DARU_KM(s, u);
        if (part > 0.0f && HRU_FR(j) != before) {
          part = part / before * HRU_FR(j);
          changed = true;
        }
        area += part;
      }
      if (!changed) continue;
      float erodibility = 0.0f;
      for (int j = first; j <= last; ++j) {
        const float before = old_fr[static_cast<std::size_t>(j - 1)];
        float part = HRU_RUFR(u, j) * DARU_KM(s, u);
        if (part > 0.0f && HRU_FR(j) != before) part = part / before * HRU_FR(j);
        HRU_RUFR(u, j) = area > 0.0f ? part / area : 0.0f;
        erodibility += USLE_K(j) * HRU_RUFR(u, j);
      }
      DARU_KM(s, u) = area;
      RU_K(s, u) = erodibility;
    }
  }
}

}  // namespace

void check_land_use_files() {
  const int last_year = CUR_YEAR + YEARS_TOTAL - 1;
  // Year 0 is an update the table does not give (or gives no date): none,
  // whatever the run's first year.
  for (int n = 1; n <= FNAME.size(); ++n)
    if (IYR_LUP(n) != 0 && IYR_LUP(n) >= CUR_YEAR && IYR_LUP(n) <= last_year)
      read_fractions(FNAME(n).str(), n);
}

void RESETLU() {
  const int n = LU_UPDATE_NEXT;
  if (n < 1 || n > FNAME.size())
    fatal("land-use update " + std::to_string(n) + " lies outside the table of updates (1 to " +
          std::to_string(FNAME.size()) + ")");
  const std::string name = FNAME(n).str();
  const std::vector<float> fr = read_fractions(name, n);
  std::vector<float> fr_before(static_cast<std::size_t>(HRU_COUNT), 0.0f);
  for (int j = 1; j <= HRU_COUNT; ++j) fr_before[static_cast<std::size_t>(j - 1)] = HRU_FR(j);

  for (int j = 1; j <= HRU_COUNT; ++j) {
    const float old_fr = HRU_FR(j);
    const float new_fr = fr[static_cast<std::size_t>(j - 1)];
    const int s = HRU_SUB(j);
    HRU_FR(j) = new_fr;
    HRU_KM(j) = SUB_KM(s) * new_fr;
    HRU_HA(j) = 100.0f * HRU_KM(j);
    HRU_DAFR(j) = HRU_KM(j) / WATERSHED_KM2;

    // Withdrawals: the subbasin's values as read, times the new fraction.
    for (int m = 1; m <= 12; ++m) {
      WUPND(m, j) = SUB_WUPND(m, s) * new_fr;
      WUSHAL(m, j) = SUB_WUSHAL(m, s) * new_fr;
      WUDEEP(m, j) = SUB_WUDEEP(m, s) * new_fr;
    }
    // Pond and wetland: the HRU holds the share old_fr of the subbasin's
    // water body (its sizes, and of the water it holds today).
    if (old_fr > 0.0f) {
      for (float* v : {&PND_PSA(j), &PND_ESA(j), &PND_PVOL(j), &PND_EVOL(j), &PND_VOL(j),
                       &WET_NSA(j), &WET_MXSA(j), &WET_NVOL(j), &WET_MXVOL(j), &WET_VOL(j)})
        rescale(*v, old_fr, new_fr);
    }
  }
  follow_routing_units(fr_before);
}

}  // namespace okav
