// Operation schedule of a management file: one fixed-column line per
// operation after the 30 header lines.
//
//   columns  2-3  month (0: due by heat units)     5-6  day
//            8-15 heat-unit fraction (f8.3)      17-18  operation code
//           20-23 parameter 1 (i4)   25-27 parameter 2 (i3)   29-30 parameter 3 (i2)
//           32-43 parameter 4 (f12.5)   45-50 parameter 5 (f6.2)
//           52-62 parameter 6 (f11.5)   64-67 parameter 7 (f4.2)
//           69-74 parameter 8 (f6.2)    76-80 parameter 9 (f5.2)
//           81-92 parameter 10 (i12)
//
// A line of code 0 (a blank line) closes a year of the schedule and is stored
// as a year separator (code 17), as is the end of the file after an
// operation.  Reading stops at the end of the file, and at a code-0 line that
// comes first, follows another code-0 line or follows a code-17 line.  A
// code below 0 is refused, and so is a code-0 line that carries anything but
// blanks and zeros in the columns the layout reads (columns between the
// fields and after column 92 are never read).  Within a year the dated
// operations come in date order.  Plantings extend the HRU's crop rotation;
// pesticide operations (codes 4 and 15) number their pesticides.  Every
// database entry an operation names (plant, fertiliser or manure,
// pesticide, tillage implement) must exist, and a curve number given with a
// planting, harvest and kill or tillage must lie below 100.  The amounts,
// shares, harvest indices, efficiencies and depths an operation gives must
// be ones a field can have: no negative amount, no amount beyond a
// metre-deep layer of the product over the hectare (and no fertiliser or
// manure beyond the heaviest manure spreading), shares within 0..1,
// harvest indices at most those the plant database allows; a value the
// operation gives a meaning at 0 or less keeps it.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "input/database_entries.hpp"
#include "input/mgt_schedule.hpp"
#include "input/pest_numbering.hpp"
#include "input/value_limits.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "io/numparse.hpp"
#include "state/calendar.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr int kSeparator = 17;

struct OperationLine {
  int month = 0;
  int day = 0;
  float phu = 0.0f;
  int code = 0;
  int p1 = 0, p2 = 0, p3 = 0;
  float p4 = 0.0f, p5 = 0.0f, p6 = 0.0f, p7 = 0.0f, p8 = 0.0f, p9 = 0.0f;
  int p10 = 0;
};

// The fields of an operation line, by their columns (1-based, inclusive);
// the columns between them and after column 92 are never read.
struct OperationField {
  const char* name;
  int first, last;
  bool integer;
};
constexpr OperationField kFields[] = {
    {"month", 2, 3, true},
    {"day", 5, 6, true},
    {"heat-unit fraction", 8, 15, false},
    {"operation code", 17, 18, true},
    {"parameter 1", 20, 23, true},
    {"parameter 2", 25, 27, true},
    {"parameter 3", 29, 30, true},
    {"parameter 4", 32, 43, false},
    {"parameter 5", 45, 50, false},
    {"parameter 6", 52, 62, false},
    {"parameter 7", 64, 67, false},
    {"parameter 8", 69, 74, false},
    {"parameter 9", 76, 80, false},
    {"parameter 10", 81, 92, true},
};

// The text of columns first..last that the line holds.
std::string_view columns_of(std::string_view line, int first, int last) {
  const std::size_t from = static_cast<std::size_t>(first - 1);
  if (from >= line.size()) return {};
  return line.substr(from, std::min(line.size(), static_cast<std::size_t>(last)) - from);
}

// A note written after a short line's last value lies in the columns of the
// fields the operation does not use, which read it as their numbers: ends
// the run naming the first such field and the note, where a field holds a
// word that is no number and that runs past the field's columns or is
// followed by another such word (the words of a note, not a mistyped value
// among the line's numbers).
void refuse_note_in_fields(const std::string& file, int number, std::string_view line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  const auto in_number = [](char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ' ' || c == '\t' ||
           c == '\r';
  };
  const auto no_number = [](std::string_view word) {
    double x = 0.0;
    return !io::detail::parse_double(word, false, 0, x);
  };
  for (const OperationField& fd : kFields) {
    const std::string_view text = columns_of(line, fd.first, fd.last);
    if (text.empty()) return;
    const auto odd = std::find_if_not(text.begin(), text.end(), in_number);
    if (odd == text.end()) continue;
    // The word holding it, which may begin or end beyond the field.
    std::size_t from = static_cast<std::size_t>(fd.first - 1) +
                       static_cast<std::size_t>(odd - text.begin());
    while (from > 0 && !blank(line[from - 1])) --from;
    std::size_t to = from;
    while (to < line.size() && !blank(line[to])) ++to;
    const std::string_view word = line.substr(from, to - from);
    if (!no_number(word)) continue;  // a number with an exponent
    bool more = false;
    for (std::size_t k = to; k < line.size() && !more;) {
      while (k < line.size() && blank(line[k])) ++k;
      std::size_t e = k;
      while (e < line.size() && !blank(line[e])) ++e;
      more = e > k && no_number(line.substr(k, e - k));
      k = e;
    }
    const bool beyond = from + 1 < static_cast<std::size_t>(fd.first) ||
                        to > static_cast<std::size_t>(fd.last);
    if (!beyond && !more) return;
    std::string_view note = line.substr(from);
    note = note.substr(0, note.find_last_not_of(" \t\r") + 1);
    std::string_view held = text.substr(std::min(text.size(), text.find_first_not_of(" \t")));
    held = held.substr(0, held.find_last_not_of(" \t\r") + 1);
    fatal_input(file, number, fd.name,
                "columns " + std::to_string(fd.first) + "-" + std::to_string(fd.last) +
                    " hold \"" + io::detail::shown_value(held) + "\", part of the note \"" +
                    io::detail::shown_value(note) + "\" that begins in column " +
                    std::to_string(from + 1) +
                    ": a note in the columns of the operation's fields is read as their "
                    "values; write it after column 92, where no field reads, and leave the "
                    "columns of the fields the operation does not use blank");
  }
}

// Reads the fields of one line.  A field that is not a number ends the run
// naming it, its columns and its text: a line read only in part would drop
// the operation (or, as a blank code, end the schedule) while the start-up
// count already holds its pesticide.
void parse(const std::string& line, OperationLine& op, const std::string& file, int number) {
  static const io::Format layout(
      "(1x,i2,1x,i2,1x,f8.3,1x,i2,1x,i4,1x,i3,1x,i2,1x,f12.5,1x,f6.2,1x,f11.5,1x,f4.2,1x,f6.2,"
      "1x,f5.2,i12)");
  // A tab before column 93 shifts the fields after it; a field that is no
  // number as written is named with its layout name.
  io::refuse_tab_before(file, number, line, 92);
  for (const OperationField& fd : kFields) {
    const std::string_view text = columns_of(line, fd.first, fd.last);
    if (!io::detail::malformed_number(text, true)) continue;
    refuse_note_in_fields(file, number, line);
    io::refuse_malformed_field(file, number, fd.first, text, fd.name);
  }
  // A number written across its field's edge into a column between the
  // fields would lose the digits there.
  static const auto spans = [] {
    std::array<io::FieldSpan, std::size(kFields)> a{};
    for (std::size_t k = 0; k < a.size(); ++k)
      a[k] = {kFields[k].first, kFields[k].last, kFields[k].name, true};
    return a;
  }();
  // A value moved wholly out of its field into a column between the fields
  // (1, 4, 7, 16, 19, 24, 28, 31, 44, 51, 63, 68, 75) leaves its field
  // blank, read as 0: a dated operation undated (month 0: due by heat
  // units), an irrigation source or a database entry of 0, and is refused
  // here.  Past column 92 a note may follow a blank last field.  A spill
  // needs a character of a number in a column between the fields or after
  // the last: most lines hold blanks there.
  static const auto between = [] {
    std::array<int, std::size(kFields)> a{};
    for (std::size_t k = 0; k < a.size(); ++k) a[k] = kFields[k].first - 1;
    return a;
  }();
  bool quiet = line.size() <= static_cast<std::size_t>(kFields[std::size(kFields) - 1].last);
  for (std::size_t k = 0; k < between.size() && quiet; ++k) {
    // The column before the field (1-based; before parameter 10, parameter
    // 9's last, which only sends the line to the whole check).
    const std::size_t c = static_cast<std::size_t>(between[k]);
    if (c == 0 || c > line.size()) continue;
    const char ch = line[c - 1];
    quiet = !((ch >= '0' && ch <= '9') || ch == '.' || ch == '+' || ch == '-' || ch == 'e' ||
              ch == 'E' || ch == 'd' || ch == 'D');
  }
  if (!quiet) {
    const int n = static_cast<int>(spans.size());
    io::refuse_spilled_values(file, number, line, spans.data(), n, false);
    io::refuse_spilled_values(file, number,
                              std::string_view(line).substr(
                                  0, static_cast<std::size_t>(kFields[std::size(kFields) - 1].last)),
                              spans.data(), n);
  }
  if (io::read_fmt_str(line, layout, op.month, op.day, op.phu, op.code, op.p1, op.p2, op.p3,
                       op.p4, op.p5, op.p6, op.p7, op.p8, op.p9, op.p10) == io::ReadResult::Ok)
    return;
  refuse_note_in_fields(file, number, line);
  static const io::Format one_int("(i12)"), one_real("(f12.0)");
  for (const OperationField& fd : kFields) {
    const std::string_view text = columns_of(line, fd.first, fd.last);
    int i = 0;
    float x = 0.0f;
    if (fd.integer ? io::read_fmt_str(text, one_int, i) == io::ReadResult::Ok
                   : io::read_fmt_str(text, one_real, x) == io::ReadResult::Ok)
      continue;
    if (fd.integer) io::refuse_pointed_integer(file, number, fd.name, text);
    fatal_input(file, number, fd.name,
                "columns " + std::to_string(fd.first) + "-" + std::to_string(fd.last) +
                    " hold \"" + io::detail::shown_value(text) + "\", which is no " +
                    (fd.integer ? "whole number" : "number") + "; write " +
                    (fd.integer ? "digits with an optional sign"
                                : "digits with an optional sign and decimal point") +
                    " within these columns, or leave them blank for 0");
  }
  fatal_input(file, number, "operation line",
              "a field of the operation is not a number of its column's kind");
}

// A dated operation (months 1 to 12) must fall on a day of its month; 29
// February is a date of every year.
void check_operation_day(const OperationLine& op, const std::string& file, int line) {
  if (op.month < 1 || op.month > 12) return;
  const int last = month_last_day(op.month);
  if (op.day < 1 || op.day > last)
    fatal_input(file, line, "day",
                "day " + std::to_string(op.day) + " of month " + std::to_string(op.month) +
                    " is no date (the month has days 1 to " + std::to_string(last) + ")");
}

// A line of code 0 is a year separator and carries nothing else in the
// columns the layout reads: a value there (an operation whose code slipped
// out of columns 17-18, a date) would be dropped and the rest of the
// rotation shifted by a year.  The columns between the fields and those
// after column 92 are never read, so a note there (or a "*" in column 1) is
// no value.
void check_separator_line(const std::string& line, const std::string& file, int number) {
  for (const OperationField& fd : kFields) {
    const std::string_view text = columns_of(line, fd.first, fd.last);
    for (std::size_t k = 0; k < text.size(); ++k) {
      const char c = text[k];
      if (c == ' ' || c == '0' || c == '.' || c == '+' || c == '-') continue;
      fatal_input(file, number, fd.name,
                  "the line has no operation code in columns 17-18, so it is a year "
                  "separator, but it carries \"" + std::string(1, c) + "\" in column " +
                      std::to_string(fd.first + static_cast<int>(k)) +
                      "; a year separator holds nothing but blanks or zeros in columns 2-92 "
                      "(is the code one column off?)");
    }
  }
}

// The dated operations of one year of the schedule come in date order: the
// schedule is taken in order, and an operation dated before the one above it
// would wait for its date in the next year, holding back every operation
// after it.
class YearOrder {
 public:
  void new_year() { line_ = 0; }
  void check(const OperationLine& op, const std::string& file, int line) {
    if (op.month < 1 || op.month > 13) return;  // scheduled by heat units
    const int date = JDT(NDAYS, op.day, op.month);
    if (line_ > 0 && date < date_)
      fatal_input(file, line, "date",
                  "month " + std::to_string(op.month) + ", day " + std::to_string(op.day) +
                      " comes before month " + std::to_string(month_) + ", day " +
                      std::to_string(day_) + " of line " + std::to_string(line_) +
                      " above it in the same year of the schedule; the operations of a year "
                      "are taken in date order, so this one would wait a year and hold back "
                      "every operation after it");
    line_ = line;
    date_ = date;
    month_ = op.month;
    day_ = op.day;
  }

 private:
  int line_ = 0;  // line of the last dated operation of the year (0: none yet)
  int date_ = 0;
  int month_ = 0;
  int day_ = 0;
};

// Every write to the schedule arrays of an HRU goes through here.
class ScheduleWriter {
 public:
  ScheduleWriter(int j, const std::string& file) : j_(j), file_(file) {}

  void add(const OperationLine& op, int line) {
    const int n = next_entry(line);
    IDOP(n, j_) = JDT(NDAYS, op.day, op.month);
    PHU_OP(n, j_) = op.phu;
    MGTOP(n, j_) = op.code;
    MGT1IOP(n, j_) = op.p1;
    MGT2IOP(n, j_) = op.p2;
    MGT3IOP(n, j_) = op.p3;
    MGT4OP(n, j_) = op.p4;
    MGT5OP(n, j_) = op.p5;
    MGT6OP(n, j_) = op.p6;
    MGT7OP(n, j_) = op.p7;
    MGT8OP(n, j_) = op.p8;
    MGT9OP(n, j_) = op.p9;
    MGT10IOP(n, j_) = static_cast<float>(op.p10);
    NOPMX(j_) = n;
  }

  // A year separator takes the date and heat-unit fraction of the entry
  // before it; its parameters stay 0.
  void add_separator(int line) {
    const int n = next_entry(line);
    MGTOP(n, j_) = kSeparator;
    if (n > 1) {
      IDOP(n, j_) = IDOP(n - 1, j_);
      PHU_OP(n, j_) = PHU_OP(n - 1, j_);
    }
    NOPMX(j_) = n;
  }

 private:
  int next_entry(int line) {
    const int n = NOPMX(j_) + 1;
    if (n > MGTOP.length(j_))
      fatal_input(file_, line, "operation schedule",
                  "the schedule needs more than the " + std::to_string(MGTOP.length(j_)) +
                      " entries counted at start-up (at most 1000 operation lines are counted)");
    return n;
  }
  int j_;
  const std::string& file_;
};

void add_planting(int j, int plant, const std::string& file, int line) {
  IDPLT(j) = plant;
  if (ICRMX(j) + 1 > IDPLROT.length(j))
    fatal_input(file, line, "planting",
                "more crops in rotation than the " + std::to_string(IDPLROT.length(j)) +
                    " counted at start-up");
  ++ICRMX(j);
  IDPLROT(ICRMX(j), j) = plant;
  ++MCRHRU(j);
}

// Source code and number of an irrigation operation (codes 2 and 10) that
// leaves them out: the HRU's defaults from the header.  The header's number
// may name a source of another kind; when it is no object of the
// operation's kind the operation takes that kind's default.
void irrigation_defaults(int j, OperationLine& op, const std::string& file, int line) {
  if (op.p2 <= 0) op.p2 = IRRSC(j);
  if (op.p10 <= 0) {
    op.p10 = IRRNO(j);
    if (!irrigation_source_fits(op.p2, op.p10)) op.p10 = irrigation_source_default(op.p2, file);
  } else {
    check_irrigation_source(op.p2, op.p10, file, line);
  }
}

// Checks a database entry an operation names, in parameter `param` (1 or
// 2) of the operation line `text`: one past the line at which the
// database's table ended (an empty line, an id out of its columns) would
// be an entry of nothing, and is refused naming that line; an id outside
// the database would index no entry when the operation runs.  An id left
// blank whose digits stand in the next columns is said to be so.
void check_entry(int id, int largest, const char* item, const char* database, Database d,
                 const std::string& file, int line, std::string_view text, int param) {
  // An entry past the end of a table cut short: the line that cut it.
  if (id > largest && database_table_cut(d)) require_database_entry(d, id, item, file, line, item);
  if (id >= 1 && id <= largest) return require_database_entry(d, id, item, file, line, item);
  std::string why = "the " + std::string(database) + " number " + std::to_string(id) +
                    " lies outside the database's entries 1 to " + std::to_string(largest);
  const OperationField& fd = kFields[3 + param];
  const OperationField& next = kFields[4 + param];
  const std::string_view own = columns_of(text, fd.first, fd.last);
  if (id == 0 && own.find_first_not_of(" \t") == std::string_view::npos) {
    const std::string_view after = columns_of(text, fd.last + 1, next.last);
    const std::size_t digit = after.find_first_not_of(" \t");
    if (digit != std::string_view::npos && after[digit] >= '0' && after[digit] <= '9') {
      const int column = fd.last + 1 + static_cast<int>(digit);
      why += ": its columns " + std::to_string(fd.first) + "-" + std::to_string(fd.last) +
             " are blank, and a digit stands in column " + std::to_string(column) +
             (column >= next.first ? ", in the next field (" + std::string(next.name) + ")"
                                   : std::string(", which no field reads")) +
             " (a number written out of its columns?): write the " + database +
             " number within columns " + std::to_string(fd.first) + "-" +
             std::to_string(fd.last);
    }
  }
  fatal_input(file, line, item, why);
}

// A curve number given with an operation must lie below 100: at 100 the
// soil retains nothing and the runoff parameters cannot be derived.
void check_curve_number(float cn, const std::string& file, int line) {
  if (!(cn < 100.0f))
    fatal_input(file, line, "curve number",
                "the curve number " + std::to_string(cn) + " is not below 100");
}

// The amounts, shares and the like of the operation codes.  Parameter
// columns 4 to 9 by code (the routines of the day read them so):
//   1 planting: heat units, leaf area, biomass (kg/ha), harvest index target,
//     biomass target (t/ha), curve number
//   2 irrigation: depth (mm), -, efficiency, surface runoff share
//   3 fertiliser: amount (kg/ha), share in the surface layer
//   4 pesticide: amount (kg/ha), incorporation depth (mm)
//   5 harvest and kill: curve number, harvest index, share of the stover
//     carried off (below 1e-6: the harvest index stands in for it)
//   6 tillage: curve number;  7 harvest: efficiency (a share), harvest index
//   9 grazing: biomass eaten, trampled, manure (kg/ha a day)
//   10 automatic irrigation: stress threshold, efficiency, largest depth (mm),
//     surface runoff share
//   11 automatic fertilisation: stress threshold, largest application and
//     yearly amount (kg/ha), efficiency, share in the surface layer
//   12 street sweeping: efficiency, share of the area swept
//   14, 15 continuous fertiliser or pesticide: amount (kg/ha a day)
//   16 burn: share of the plant matter that remains
// Values at or below 0 that the day's routines replace by their defaults
// (heat units, harvest indices, efficiencies, the harvest efficiency of
// code 7 included (1), surface shares, the automatic fertiliser's amounts,
// the manure of grazing (0.95 of the biomass eaten), an irrigation depth, a
// pesticide depth at the surface) or that switch something off (a planting's
// leaf area and biomass target, the thresholds of automatic irrigation and
// fertilisation) keep that meaning.  A planting's initial biomass is read
// only with a leaf area above 0.
void check_values(const OperationLine& op, const io::InFile& file, int line) {
  using limits::require_at_most;
  using limits::require_not_negative;
  using limits::require_within;
  const float kg = limits::kHeaviestLoadKgHa;
  const float spread = limits::kHeaviestApplicationKgHa;
  const float rate = limits::kFastestRate;
  constexpr float kHarvestIndex = 100.0f;  // the plant database's HVSTI ceiling
  constexpr float kLeafArea = 10.0f;       // the ceiling of a leaf area index
  switch (op.code) {
    case 1:
      require_at_most(file, line, "heat units", op.p4, rate);
      require_at_most(file, line, "leaf area index", op.p5, kLeafArea);
      if (op.p5 > 0.0f) require_within(file, line, "initial biomass", op.p6, 0.0f, kg);
      require_at_most(file, line, "harvest index target", op.p7, kHarvestIndex);
      require_at_most(file, line, "biomass target", op.p8, kg / 1000.0f);
      break;
    case 2:
      require_at_most(file, line, "irrigation depth", op.p4, limits::kDeepestMm);
      require_at_most(file, line, "irrigation efficiency", op.p6, rate);
      require_within(file, line, "irrigation surface runoff share", op.p7, 0.0f, 1.0f);
      break;
    case 3:
      require_within(file, line, "fertiliser amount", op.p4, 0.0f, spread);
      require_at_most(file, line, "fertiliser surface share", op.p5, 1.0f);
      break;
    case 4:
      require_within(file, line, "pesticide amount", op.p4, 0.0f, kg);
      require_at_most(file, line, "pesticide depth", op.p5, limits::kDeepestMm);
      break;
    case 5:
      require_at_most(file, line, "harvest index", op.p5, kHarvestIndex);
      // The share of the stover carried off the field; below 1e-6 the
      // harvest index override stands in for it, and a negative one there
      // would leave more residue than the plant holds.
      if (op.p6 < 1.0e-6f)
        require_not_negative(file, line, "harvest index (standing in for the stover share)",
                             op.p5);
      else
        require_within(file, line, "stover share", op.p6, 0.0f, 1.0f);
      break;
    case 7:
      // The share of the cut yield that leaves the field (0 or less: all).
      require_at_most(file, line, "harvest efficiency", op.p4, 1.0f);
      require_at_most(file, line, "harvest index", op.p5, kHarvestIndex);
      break;
    case 9:
      require_within(file, line, "biomass eaten", op.p4, 0.0f, kg);
      require_within(file, line, "biomass trampled", op.p5, 0.0f, kg);
      require_at_most(file, line, "manure amount", op.p6, spread);
      break;
    case 10:
      require_at_most(file, line, "water stress threshold", op.p4, limits::kDeepestMm);
      require_within(file, line, "irrigation efficiency", op.p5, 0.0f, rate);
      require_at_most(file, line, "largest irrigation depth", op.p6, limits::kDeepestMm);
      require_within(file, line, "irrigation surface runoff share", op.p7, 0.0f, 1.0f);
      break;
    case 11:
      require_at_most(file, line, "nitrogen stress threshold", op.p4, 1.0f);
      require_at_most(file, line, "largest fertiliser application", op.p5, spread);
      require_at_most(file, line, "yearly fertiliser amount", op.p6, kg);
      require_at_most(file, line, "fertiliser efficiency", op.p7, rate);
      require_at_most(file, line, "fertiliser surface share", op.p8, 1.0f);
      break;
    case 12:
      require_within(file, line, "sweeping efficiency", op.p4, 0.0f, 1.0f);
      require_within(file, line, "share swept", op.p5, 0.0f, 1.0f);
      break;
    case 14:
      require_within(file, line, "fertiliser amount", op.p4, 0.0f, spread);
      break;
    case 15:
      require_within(file, line, "pesticide amount", op.p4, 0.0f, kg);
      break;
    case 16:
      require_within(file, line, "burn share", op.p4, 0.0f, 1.0f);
      break;
    default: break;
  }
}

// The database entries and curve number each operation code names.
void check_operation_entries(const OperationLine& op, const std::string& file, int line,
                             std::string_view text) {
  const int fert_max = std::min(FERT_DB_MAX, FERTNM.size());
  switch (op.code) {
    case 1:
      check_entry(op.p1, std::min(PLANT_DB_MAX, CPNM.size()), "plant", "plant", Database::plant,
                  file, line, text, 1);
      check_curve_number(op.p9, file, line);
      break;
    case 3:
      check_entry(op.p1, fert_max, "fertiliser", "fertiliser", Database::fertiliser, file, line,
                  text, 1);
      break;
    case 4:
    case 15:
      check_entry(op.p1, std::min(PEST_DB_MAX, PNAME.size()), "pesticide", "pesticide",
                  Database::pesticide, file, line, text, 1);
      break;
    case 5: check_curve_number(op.p4, file, line); break;
    case 6:
      check_entry(op.p1, std::min(TILL_DB_MAX, TILLNM.size()), "tillage", "tillage",
                  Database::tillage, file, line, text, 1);
      check_curve_number(op.p4, file, line);
      break;
    // Manure is deposited whenever the day's amount, given or 0.95 of the
    // biomass eaten, is above 0.
    case 9:
      if (op.p6 > 0.0f || op.p4 > 0.0f)
        check_entry(op.p2, fert_max, "manure", "fertiliser", Database::fertiliser, file, line,
                    text, 2);
      break;
    // Automatic fertilisation applies its product only once switched on.
    case 11:
      if (op.p4 > 0.0f)
        check_entry(op.p1, fert_max, "fertiliser", "fertiliser", Database::fertiliser, file, line,
                  text, 1);
      break;
    case 14:
      check_entry(op.p2, fert_max, "fertiliser", "fertiliser", Database::fertiliser, file, line,
                  text, 2);
      break;
    default: break;
  }
}

}  // namespace

void read_mgt_schedule(io::InFile& f, int j) {
  const std::string file = f.name();
  ScheduleWriter schedule(j, file);
  int previous = 0;
  YearOrder order;
  for (;;) {
    OperationLine op;
    const bool end = !f.next_line();
    const int line = f.line_number();
    if (!end) parse(f.current(), op, file, line);
    if (end) {
      if (previous != 0 && previous != kSeparator) schedule.add_separator(line);
      break;
    }
    // No operation has a code below 0; a code -c after an operation of code
    // c would also be taken for the blank line that ends the schedule,
    // leaving it without the year separator that stops it.
    if (op.code < 0)
      fatal_input(file, line, "operation code",
                  "the code " + std::to_string(op.code) + " is no operation (0 to 17)");
    if (op.code == 0) check_separator_line(f.current(), file, line);
    if (op.code + previous == 0) break;
    if (previous == kSeparator && op.code == 0) break;
    previous = op.code;
    if (op.code == 2 || op.code == 10) irrigation_defaults(j, op, file, line);
    if (op.code == 0 || op.code == kSeparator) order.new_year();
    if (op.code == 0) {
      schedule.add_separator(line);
      continue;
    }
    // A dated operation falls in a month of the year: month 13, which the
    // date table would count on from the end of December, would move the
    // operation into the next year's days and slide the rotation a year;
    // a month beyond it would be taken as no date and the operation moved
    // to the heat-unit schedule.
    if (op.month < 0 || op.month > 12)
      fatal_input(file, line, "month",
                  "the month " + std::to_string(op.month) +
                      " lies outside 0 (no date: scheduled by heat units) to 12");
    check_operation_day(op, file, line);
    if (op.code != kSeparator) order.check(op, file, line);
    check_operation_entries(op, file, line, f.current());
    check_values(op, f, line);
    schedule.add(op, line);
    if (op.code == 1) add_planting(j, op.p1, file, line);
    if (op.code == 4 || op.code == 15) {
      HRUPEST(j) = 1;
      number_pesticide(op.p1, file, line);
    }
  }
  f.close();
}

}  // namespace okav
