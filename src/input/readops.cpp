// Scheduled-practice file of one HRU: conservation and structural practices
// (terraces, tile drains, contouring, filter strips, strip cropping, fire,
// grassed waterways, plant-parameter updates, residue management, fixed
// removal BMPs), each dated to one day of one calendar year.
//
// Line 1 is a title; every further line is one practice record in fixed
// columns.  The records go, in file order, into the HRU's practice schedule;
// the daily schedule walk puts each into effect on its date.  Only the fields
// of the record's own practice code are stored, as read, with the defaults of
// the drain depth to the impervious layer and of the grassed waterway.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/fatal.hpp"
#include "input/database_entries.hpp"
#include "input/dbrecord.hpp"
#include "input/input.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/calendar.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The thirteen fields of one record, 0 where a field is blank (a field that
// holds no number of its kind is refused).
struct PracticeRecord {
  int month = 0, day = 0, year = 0, code = 0, iparm = 0, iparm2 = 0;
  float r7 = 0.0f, r8 = 0.0f, r9 = 0.0f, r10 = 0.0f, r11 = 0.0f, r12 = 0.0f, r13 = 0.0f;
};

PracticeRecord read_record(const io::InFile& file) {
  PracticeRecord r;
  dbrec::FixedFields f;
  f.set_line(file.current(), file.name(), file.line_number());
  f.integer("MONTH", 2, 2, r.month);
  f.integer("DAY", 5, 2, r.day);
  f.integer("YEAR", 12, 4, r.year);
  f.integer("CODE", 17, 2, r.code);
  f.integer("IPARM", 20, 4, r.iparm);
  f.integer("IPARM2", 25, 3, r.iparm2);  // never used; a value there that is no number is refused
  f.real("R7", 29, 6, 2, r.r7);
  f.real("R8", 36, 12, 5, r.r8);
  f.real("R9", 49, 6, 2, r.r9);
  f.real("R10", 56, 11, 5, r.r10);
  f.real("R11", 68, 8, 2, r.r11);
  f.real("R12", 77, 6, 2, r.r12);
  f.real("R13", 84, 5, 2, r.r13);
  f.refuse_spills();
  return r;
}

void default_if_le0(float& v, float d) {
  if (v <= 0.0f) v = d;
}

// Stores the fields that practice `r.code` uses at entry e of HRU h.
void store_parameters(const PracticeRecord& r, int e, int h) {
  switch (r.code) {
    case 1:  // terraces
      TERR_P(e, h) = r.r8;
      TERR_CN(e, h) = r.r9;
      TERR_SL(e, h) = r.r10;
      break;
    case 2:  // tile drains; an impervious layer not given lies at 6 m
      DRAIN_D(e, h) = r.r8;
      DRAIN_T(e, h) = r.r9;
      DRAIN_G(e, h) = r.r10;
      DRAIN_IDEP(e, h) = r.r11 < 1.0e-6f ? 6000.0f : r.r11;
      break;
    case 3:  // contouring
      CONT_CN(e, h) = r.r8;
      CONT_P(e, h) = r.r9;
      break;
    case 4:  // filter strip
      FILTER_I(e, h) = static_cast<float>(r.iparm);
      FILTER_RATIO(e, h) = r.r7;
      FILTER_CON(e, h) = r.r8;
      FILTER_CH(e, h) = r.r9;
      break;
    case 5:  // strip cropping
      STRIP_N(e, h) = r.r8;
      STRIP_CN(e, h) = r.r9;
      STRIP_P(e, h) = r.r11;
      break;
    case 6:  // fire
      FIRE_CN(e, h) = r.r8;
      break;
    case 7:  // grassed waterway; the depth default takes the width as read
      GWATI(e, h) = static_cast<float>(r.iparm);
      GWATN(e, h) = r.r7;
      GWATSPCON(e, h) = r.r8;
      GWATD(e, h) = r.r9;
      GWATW(e, h) = r.r10;
      GWATL(e, h) = r.r11;
      GWATS(e, h) = r.r12;
      default_if_le0(GWATN(e, h), 0.35f);
      default_if_le0(GWATL(e, h), std::sqrt(HRU_KM(h)));
      default_if_le0(GWATD(e, h), 0.046875f * GWATW(e, h));
      default_if_le0(GWATS(e, h), 0.75f * HRU_SLP(h));
      default_if_le0(GWATSPCON(e, h), 0.005f);
      break;
    case 8:  // new harvest index and largest leaf area index of a plant type
      CROPNO_UPD(e, h) = static_cast<float>(r.iparm);
      HI_UPD(e, h) = r.r8;
      LAIMX_UPD(e, h) = r.r9;
      break;
    case 10:  // removal BMP with fixed percentages
      RO_BMP_FLAG(e, h) = r.iparm;
      RO_BMP_SED(e, h) = r.r7;
      RO_BMP_PP(e, h) = r.r8;
      RO_BMP_SP(e, h) = r.r9;
      RO_BMP_PN(e, h) = r.r11;
      RO_BMP_SN(e, h) = r.r12;
      RO_BMP_BAC(e, h) = r.r13;
      break;
    default:  // residue management (9) and unknown codes keep only their date
      break;
  }
}

// Bounds of the practices themselves.
constexpr float kMillimetreM = 0.001f;
// A curve number runs from 1 to 100; at 100 the soil retains nothing and
// the runoff parameters cannot be derived, below 1 the retention would pass
// the largest real.
constexpr float kLowestCurveNumber = 1.0f;
// Manning's roughness: from a smooth lined channel (about 0.01) to the
// roughest overland flow, as the HRU reader bounds `OV_N`.
constexpr float kSmoothestN = 0.001f;
constexpr float kRoughestN = 10.0f;
// Slope of a waterway (m/m): from 0.1 mm over the Earth's circumference to
// a wall rising ten metres a metre.
constexpr float kFlattestSlope = 1.0e-4f / limits::kEarthCircumferenceM;
constexpr float kSteepestSlope = 10.0f;
// Shortest drain time (hours): below a few seconds the lag factor's
// exponent would pass the largest real.
constexpr float kShortestDrainHours = 0.001f;
// Transport coefficient of a waterway: at 10 the water would carry ten
// tonnes of sediment a cubic metre at 1 m/s, beyond the sediment itself.
constexpr float kLargestTransportCoefficient = 10.0f;
// A filter strip takes the runoff of its field: one larger than the field
// (a field-to-strip area ratio below 1) is no filter strip, and towards 0
// the strip's area would pass the largest real.
constexpr float kSmallestFilterRatio = 1.0f;

// The value `v` of `item` on the current line, where above 0 (0 and below
// keep the default or "none" the practice gives them), lies within lo..hi.
void given_within(const io::InFile& f, const char* item, float v, float lo, float hi) {
  if (v > 0.0f) limits::require_within(f, f.line_number(), item, v, lo, hi);
}

// The grassed waterway fits on its HRU: its top width times its length
// (the default length is the side of a square HRU) is at most the HRU's
// area.
void check_waterway_area(const io::InFile& f, float width_m, float length_km, int h) {
  const double area_m2 = static_cast<double>(width_m) * static_cast<double>(length_km) * 1000.0;
  const double hru_m2 = static_cast<double>(HRU_KM(h)) * 1.0e6;
  if (!(width_m > 0.0f) || area_m2 <= hru_m2) return;
  fatal_input(f.name(), f.line_number(), "GWATW",
              "the waterway of top width " + limits::value_shown(f, f.line_number(), width_m) +
                  " m and length " + limits::value_text(length_km) + " km covers " +
                  limits::value_text(static_cast<float>(area_m2)) +
                  " m2, more than its HRU's area of " +
                  limits::value_text(static_cast<float>(hru_m2)) + " m2");
}

// The values the practice of code `r.code` takes, each within what a field
// and its practice can have; a plant update must name an entry of the plant
// database.
void check_practice(const PracticeRecord& r, const io::InFile& f, int h) {
  const int line = f.line_number();
  const auto fraction = [&](const char* item, float v) {
    limits::require_within(f, line, item, v, 0.0f, 1.0f);
  };
  const auto percent = [&](const char* item, float v) {
    limits::require_within(f, line, item, v, 0.0f, 100.0f);
  };
  // A curve number given (above `none`, at or below which the practice keeps
  // the HRU's own) lies within 1 to below 100; codes 3, 5 and 6 give no
  // meaning to a negative one.
  const auto curve_number = [&](const char* item, float cn, float none) {
    if (none == 0.0f && cn < 0.0f) limits::require_not_negative(f, line, item, cn);
    if (cn <= none) return;
    if (!(cn < 100.0f))
      fatal_input(f.name(), line, item,
                  "the curve number " + limits::value_shown(f, line, cn) + " is not below 100");
    if (cn < kLowestCurveNumber) limits::require_within(f, line, item, cn, kLowestCurveNumber, 100.0f);
  };
  switch (r.code) {
    case 1:  // the support-practice factor is the share of the soil loss left
      fraction("TERR_P", r.r8);
      curve_number("TERR_CN", r.r9, 1.0e-6f);
      limits::require_at_most(f, line, "TERR_SL", r.r10, limits::kEarthCircumferenceM);
      break;
    case 2:
      limits::require_at_most(f, line, "DRAIN_D", r.r8, limits::kDeepestMm);
      given_within(f, "DRAIN_T", r.r9, kShortestDrainHours, limits::kFastestRate);
      limits::require_at_most(f, line, "DRAIN_G", r.r10, limits::kFastestRate);
      limits::require_at_most(f, line, "DRAIN_IDEP", r.r11, limits::kDeepestMm);
      break;
    case 3:
      curve_number("CONT_CN", r.r8, 0.0f);
      fraction("CONT_P", r.r9);
      break;
    case 4:  // 0 and below keep their clamps: no strip, the default shares
      given_within(f, "FILTER_RATIO", r.r7, kSmallestFilterRatio, limits::kEarthLandHa);
      limits::require_at_most(f, line, "FILTER_CON", r.r8, 1.0f);
      limits::require_at_most(f, line, "FILTER_CH", r.r9, 1.0f);
      break;
    case 5:
      given_within(f, "STRIP_N", r.r8, kSmoothestN, kRoughestN);
      curve_number("STRIP_CN", r.r9, 0.0f);
      fraction("STRIP_P", r.r11);
      break;
    case 6:
      curve_number("FIRE_CN", r.r8, 0.0f);
      break;
    case 7: {  // 0 and below take the waterway's defaults
      given_within(f, "GWATN", r.r7, kSmoothestN, kRoughestN);
      given_within(f, "GWATSPCON", r.r8, 0.0f, kLargestTransportCoefficient);
      given_within(f, "GWATD", r.r9, kMillimetreM, limits::kOceanDepthM);
      given_within(f, "GWATW", r.r10, kMillimetreM, limits::kEarthCircumferenceM);
      given_within(f, "GWATL", r.r11, 0.0f, limits::kEarthCircumferenceKm);
      given_within(f, "GWATS", r.r12, kFlattestSlope, kSteepestSlope);
      check_waterway_area(f, r.r10, r.r11 > 0.0f ? r.r11 : std::sqrt(HRU_KM(h)), h);
      break;
    }
    case 8: {
      const int largest = std::min(PLANT_DB_MAX, CPNM.size());
      // An entry past the end of a table cut short: the line that cut it.
      if (r.iparm > largest && database_table_cut(Database::plant))
        require_database_entry(Database::plant, r.iparm, "plant", f.name(), line,
                               "plant of the update");
      if (r.iparm < 1 || r.iparm > largest)
        fatal_input(f.name(), line, "plant of the update",
                    "the plant number " + std::to_string(r.iparm) +
                        " lies outside the database's entries 1 to " + std::to_string(largest));
      require_database_entry(Database::plant, r.iparm, "plant", f.name(), line,
                             "plant of the update");
      // As the plant database bounds them: a harvest index up to its
      // ceiling of 100, a leaf area index up to the ceiling 10 of BLAI.
      limits::require_within(f, line, "HI_UPD", r.r8, 0.0f, 100.0f);
      limits::require_within(f, line, "LAIMX_UPD", r.r9, 0.0f, 10.0f);
      break;
    }
    case 10:  // removal percentages of a BMP in service
      if (r.iparm != 1) break;
      percent("RO_BMP_SED", r.r7);
      percent("RO_BMP_PP", r.r8);
      percent("RO_BMP_SP", r.r9);
      percent("RO_BMP_PN", r.r11);
      percent("RO_BMP_SN", r.r12);
      percent("RO_BMP_BAC", r.r13);
      break;
    default: break;
  }
}

// Ends the run at the practice of line `line`, dated before the run's first
// day, which would hold back the practice of the current line.
[[noreturn]] void refuse_early_practice(const io::InFile& f, int line, int year, int day) {
  fatal_input(f.name(), line, year < CUR_YEAR ? "year of the practice" : "day of the practice",
              before_run_text(year, day) +
                  "; the practices take effect in file order, so it would hold back the one"
                  " of line " +
                  std::to_string(f.line_number()) + " and every later one");
}

}  // namespace

void READOPS() {
  io::InFile& f = io::OPS_FILE;
  const int h = CUR_HRU;
  if (!f.is_open()) {
    // A named file that does not exist is read as an empty one.
    if (!f.name().empty())
      std::printf(" Scheduled-practice file %s of HRU %d cannot be opened:"
                  " the HRU has no scheduled practices\n",
                  f.name().c_str(), h);
    return;
  }
  if (!f.next_line()) {  // title
    f.close();
    return;
  }
  // The schedule was sized for every record of the file plus one empty entry
  // after the last, which stops the daily walk.
  const int last_entry = IOPDAY.length(CUR_HRU) - 1;
  // The daily walk takes the practices in file order and waits on each for
  // its date, so a practice dated before the run's first day would hold back
  // every practice after it for good: the first such one is kept here and
  // refused when a practice the run reaches follows it.  With none after it,
  // it is simply past.  A practice dated after the run never comes.
  int early_line = 0, early_year = 0, early_day = 0;
  OPS_INDEX = 0;
  while (f.next_line()) {
    const PracticeRecord r = read_record(f);
    if (r.month < 0 || r.month > 12)
      fatal_input(f.name(), f.line_number(), "month of the practice",
                  "month " + std::to_string(r.month) +
                      " is not a month of the year (1 to 12; blank for no date)");
    // A dated practice falls on a day of its month (a record without a
    // month has no date and is kept as it is).
    if (r.month >= 1) {
      const int last_day = month_last_day(r.month);
      if (r.day < 1 || r.day > last_day)
        fatal_input(f.name(), f.line_number(), "day of the practice",
                    "day " + std::to_string(r.day) + " of month " + std::to_string(r.month) +
                        " is no date (the month has days 1 to " + std::to_string(last_day) +
                        ")");
      const int day = JDT(NDAYS, r.day, r.month);
      switch (run_date_place(r.year, day)) {
        case RunDatePlace::before:
          note_entry_before_run(f.name(), "practice", f.line_number());
          if (early_line == 0) {
            early_line = f.line_number();
            early_year = r.year;
            early_day = day;
          }
          break;
        case RunDatePlace::within:
          if (early_line != 0) refuse_early_practice(f, early_line, early_year, early_day);
          break;
        case RunDatePlace::after:
          break;
      }
    }
    if (OPS_INDEX >= last_entry)
      fatal_input(f.name(), f.line_number(), "scheduled practice",
                  "more practice records than the schedule was sized for");
    OPS_INDEX += 1;
    const int e = OPS_INDEX;
    IOPDAY(e, h) = JDT(NDAYS, r.day, r.month);
    IOPYR(e, h) = r.year;
    MGT_OPS(e, h) = r.code;
    check_practice(r, f, h);
    store_parameters(r, e, h);
  }
  f.close();
}

}  // namespace okav
