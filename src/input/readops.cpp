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
#include "input/dbrecord.hpp"
#include "input/input.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/calendar.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// The thirteen fields of one record, 0 where a field is blank or where the
// reading stopped at an unreadable field.
struct PracticeRecord {
  int month = 0, day = 0, year = 0, code = 0, iparm = 0, iparm2 = 0;
  float r7 = 0.0f, r8 = 0.0f, r9 = 0.0f, r10 = 0.0f, r11 = 0.0f, r12 = 0.0f, r13 = 0.0f;
};

PracticeRecord read_record(const io::InFile& file) {
  PracticeRecord r;
  dbrec::FixedFields f;
  f.set_line(file.current(), file.name(), file.line_number());
  f.integer(2, 2, r.month);
  f.integer(5, 2, r.day);
  f.integer(12, 4, r.year);
  f.integer(17, 2, r.code);
  f.integer(20, 4, r.iparm);
  f.integer(25, 3, r.iparm2);  // read so that a fault in it stops the record, never used
  f.real(29, 6, 2, r.r7);
  f.real(36, 12, 5, r.r8);
  f.real(49, 6, 2, r.r9);
  f.real(56, 11, 5, r.r10);
  f.real(68, 8, 2, r.r11);
  f.real(77, 6, 2, r.r12);
  f.real(84, 5, 2, r.r13);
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

// A curve number a practice gives must lie below 100 (at 100 the soil
// retains nothing and the runoff parameters cannot be derived), and a plant
// update must name an entry of the plant database.
void check_practice(const PracticeRecord& r, const io::InFile& f) {
  // The support-practice factor of terraces and contouring is the share of
  // the soil loss left: a fraction.
  if (r.code == 1) limits::require_within(f, f.line_number(), "TERR_P", r.r8, 0.0f, 1.0f);
  if (r.code == 3) limits::require_within(f, f.line_number(), "CONT_P", r.r9, 0.0f, 1.0f);
  float cn = 0.0f;
  switch (r.code) {
    case 1: case 5: cn = r.r9; break;
    case 3: case 6: cn = r.r8; break;
    case 8: {
      const int largest = std::min(PLANT_DB_MAX, CPNM.size());
      if (r.iparm < 1 || r.iparm > largest)
        fatal_input(f.name(), f.line_number(), "plant of the update",
                    "the plant number " + std::to_string(r.iparm) +
                        " lies outside the database's entries 1 to " + std::to_string(largest));
      return;
    }
    default: return;
  }
  if (!(cn < 100.0f))
    fatal_input(f.name(), f.line_number(), "curve number",
                "the curve number " + std::to_string(cn) + " is not below 100");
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
    check_practice(r, f);
    store_parameters(r, e, h);
  }
  f.close();
}

}  // namespace okav
