// Fixed-column records described by Fortran-style edit descriptors.
//
// A Format is compiled once from a text such as "(i4,1x,a13,2f8.3)" or
// "(a,3(1x,e10.4))" and then used to read or write records.  Descriptors:
//   Iw, Iw.m   integers (writing: at least m digits, zero-padded)
//   Fw.d       reals; reading: a field without a decimal point takes its last
//              d digits as decimals, blanks before and after the number are
//              padding, an all-blank field (or one past the end of a short
//              line) is 0
//   Ew.d, Ew.dEe  reals in the 0.dddE+xx form (reading as F)
//   ESw.d      reals in the scientific form d.dddE+xx, one non-zero digit
//              before the point (0.000E+00 for zero), an exponent of 100 to
//              999 as its sign and three digits without the E (reading as F)
//   A, Aw      texts; reading: Aw wider than a fixed text keeps its rightmost
//              characters; into a std::string, A takes the rest of the line
//              and Aw the columns present on the line (no padding)
//   nX         n columns skipped (reading) or n blanks (writing)
//   Tc, TLn, TRn  to column c, n columns left, n columns right
//   'text'     literal text (writing)
//   /          ends the record and starts the next one
//   n(...)     repeated groups; repeat counts before any descriptor
// When the items outrun the format, the format reverts to its last
// top-level group (or its start) on a new record, as Fortran does.
//
// Writing follows the usual Fortran compilers' output for the same
// descriptor: right-justified fields, a field of asterisks when a value does
// not fit, rounding to nearest with ties away from zero, the optional
// leading zero of F and E dropped when the field is too narrow for it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "io/infile.hpp"
#include "io/listread.hpp"
#include "base/text.hpp"

namespace okav::io {

struct EditDesc {
  enum Kind { I, F, E, A, X, Lit, Slash, T, TL, TR } kind;  // T, TL, TR: tabs (w = columns)
  int w = 0;    // field width (A: 0 = the item's own length)
  int d = 0;    // decimals (F, E) or minimum digits (I; -1 none)
  int e = 0;    // exponent digits of E (0 = default)
  bool sci = false;  // ESw.d: scientific form d.dddE+xx (writing; reads as F)
  std::string lit;  // literal text
};

class Format {
 public:
  explicit Format(std::string_view text);
  // The compiled descriptors, groups expanded; `reversion_` is where the
  // format restarts when items remain after its end.
  const std::vector<EditDesc>& descs() const { return descs_; }
  int reversion_point() const { return reversion_; }
  // Number of data descriptors (I, F, E, A) in the expansion; whether the
  // part from the reversion point on holds any.
  int data_count() const { return data_count_; }
  bool reversion_has_data() const { return reversion_has_data_; }
  // Whether any descriptor reads a text (A).
  bool has_text() const { return has_text_; }
  // The first record's fields, by their first column (0-based) and width,
  // where it reads numbers only: empty where it holds a text field; at most
  // the first kNumberColumnsKept.
  struct Columns {
    int first;
    int width;
  };
  const std::vector<Columns>& number_columns() const { return number_columns_; }
  static constexpr std::size_t kNumberColumnsKept = 64;

 private:
  std::vector<EditDesc> descs_;
  int reversion_ = 0;
  int data_count_ = 0;
  bool reversion_has_data_ = false;
  bool has_text_ = false;
  std::vector<Columns> number_columns_;
};

// ---- Reading ----
// A tab before the end of a numeric field of a fixed-column record shifts its
// columns: reading such a record from a file (or a line in hand that is the
// current line of the file last read) ends the run naming the file and line;
// any other line in hand reads as Bad.  So does a numeric field with a blank
// between its characters (a value written across its column's edge) or a
// decimal comma: the run ends naming the file, line, item (or field), the
// field's columns and its text as written.
// `item` names the record by its layout ("HRU line"); without it the
// message speaks of the fixed-column record.
[[noreturn]] void fatal_tab_in_record(std::string_view file, int line, int column,
                                      std::string_view item = {});
// Ends the run when `text` (line `line` of `file`) holds a tab before column
// `end_column` + 1: for records whose fields are cut out before they are read.
void refuse_tab_before(std::string_view file, int line, std::string_view text, int end_column,
                       std::string_view item = {});
// Ends the run when `text`, the numeric field at `column` (1-based) of line
// `line` of `file`, is no number as written (as above): for records whose
// fields are cut out before they are read.
void refuse_malformed_field(std::string_view file, int line, int column, std::string_view text,
                            std::string_view item = {});
// A field of a fixed-column record by its columns (1-based, inclusive).
struct FieldSpan {
  int first = 0;
  int last = 0;
  std::string_view item;  // the field's name in messages
  bool numeric = true;
  int field = 0, of = 0;  // where `of` > 1, named "item, field `field` of `of`"
};
// A number written across the edge of its field into a column the layout
// leaves unread would lose the digits there: ends the run, naming the file,
// the line, the item and the columns, when a column beside a numeric field
// of `spans` that no field of them covers holds a character of a number (a
// digit, a sign, a point; past the field's end also an exponent letter)
// while the field's own character at that edge is no blank, or the field is
// all blank (its whole number moved out).  A note parted from the field by
// a blank, and a label that ends in a colon or a bracket, stay allowed.
// `whole_numbers` false leaves the all-blank fields to the reader's own
// refusal.
void refuse_spilled_values(std::string_view file, int line, std::string_view text,
                           const FieldSpan* spans, int n, bool whole_numbers = true);
// The same for the first `items` data fields of `fmt`'s first record (the
// columns of the fields past them are columns no field reads), named
// `item` ("item, field 3 of 10" where `items` > 1).
void refuse_spilled_fields(std::string_view file, int line, std::string_view text,
                           const Format& fmt, std::string_view item, int items);
// Whether refuse_spilled_fields would end the run for `text`: for callers
// whose item names cost more to make than the check.
bool fields_spilled(std::string_view text, const Format& fmt, int items);
// Where the numeric field of columns `first`..`last` (1-based) of `text`
// holds a number with its point whose last character stands in its last
// column, and the columns after it, which no field reads, hold zeros after
// its decimals (41.63 written 41.630, which leave its value as it is): the
// column (1-based) after those zeros; `last` + 1 otherwise.
int past_zeros_after_decimals(std::string_view text, int first, int last);
// Whether the check above can never name the numeric field in columns
// first..last (1-based) of `text`, by the characters at its edges alone:
// its last column holds a character, the column before it no character a
// number begins with unless the field's first column is blank, and the
// column after it no character of a number (or the field lies wholly past
// the line's end).  Numbers right-aligned in their fields, the usual form,
// pass.
bool field_edges_quiet(std::string_view text, int first, int last);
// How the refusal of a fixed-column field that cannot be read ends its
// advice: a blank field is a value of the layout.
inline constexpr std::string_view kBlankFieldAdvice =
    " within the field's columns, or leave them blank for 0";
ReadResult read_fmt_targets(InFile& f, const Format& fmt, ReadTarget* t, int n);
ReadResult read_fmt_targets_str(std::string_view line, const Format& fmt, ReadTarget* t, int n);
// The same for a line in hand whose record the layout names `item`: a tab or
// a field that is no number as written names it ("SOL_CBN, field 3 of 4").
ReadResult read_fmt_named_targets_str(std::string_view line, std::string_view item,
                                      const Format& fmt, ReadTarget* t, int n);

// The same for the current line of `f`, every field of which must be a
// number of its item's kind or blank (a field past the line's end is
// blank): a field that cannot be read ends the run naming the file, the
// line, `item` with the field's place ("field 3 of 10") and its text.
void read_fmt_line_required_targets(const InFile& f, std::string_view item, const Format& fmt,
                                    ReadTarget* t, int n);

// Reads one record (more lines on reversion or '/') from f.
template <class... T>
ReadResult read_fmt(InFile& f, const Format& fmt, T&... values) {
  ReadTarget t[] = {target(values)...};
  return read_fmt_targets(f, fmt, t, static_cast<int>(sizeof...(T)));
}
// Reads fields from one line already in hand (reversion stays on this line's
// end: items past it read as 0 or blank).
template <class... T>
ReadResult read_fmt_str(std::string_view line, const Format& fmt, T&... values) {
  ReadTarget t[] = {target(values)...};
  return read_fmt_targets_str(line, fmt, t, static_cast<int>(sizeof...(T)));
}
// Mandatory: a missing or unreadable record ends the run naming file, line and item.
void read_fmt_required_targets(InFile& f, std::string_view item, const Format& fmt,
                               ReadTarget* t, int n);
template <class... T>
void read_fmt_required(InFile& f, std::string_view item, const Format& fmt, T&... values) {
  ReadTarget t[] = {target(values)...};
  read_fmt_required_targets(f, item, fmt, t, static_cast<int>(sizeof...(T)));
}

// ---- Writing single fields (appended to `out`) ----
void put_i(std::string& out, long long v, int w, int m = -1);
void put_f(std::string& out, double v, int w, int d);
inline void put_f(std::string& out, float v, int w, int d) {
  put_f(out, static_cast<double>(v), w, d);
}
void put_e(std::string& out, double v, int w, int d, int e = 0);
inline void put_e(std::string& out, float v, int w, int d, int e = 0) {
  put_e(out, static_cast<double>(v), w, d, e);
}
void put_es(std::string& out, double v, int w, int d);
inline void put_es(std::string& out, float v, int w, int d) {
  put_es(out, static_cast<double>(v), w, d);
}
// The general writers, which write every field the record fields' own
// writers do not cover: those must give the bytes these give.
namespace detail {
void put_i_general(std::string& out, long long v, int w, int m);
void put_f_general(std::string& out, double v, int w, int d);
void put_e_general(std::string& out, double v, int w, int d, int e);
void put_es_general(std::string& out, double v, int w, int d);
}  // namespace detail

// Runs of n like fields (F, E with the default exponent, ES), the same bytes
// as n calls of the single-field writers: the room for the run is made once.
void put_f_fields(std::string& out, const float* v, int n, int w, int d);
void put_e_fields(std::string& out, const float* v, int n, int w, int d);
void put_es_fields(std::string& out, const double* v, int n, int w, int d);
// Record fields whose layout form cannot hold every value the inputs admit:
// the n fields of width w laid down in `out` from `start` on (values v[0..
// n-1], written in an F form) that hold asterisks are written again in the
// same w columns in E form with `d` decimals (Ew.d), so the field keeps its
// columns and the value is read in it.  Fields that fit are left as they
// are; the fast path is one search of the run for an asterisk.
void refill_overflow_e(std::string& out, std::size_t start, const float* v, int n, int w, int d);

namespace detail {
// 0.9 x 10^k: an Fw.d field certainly holds a value below 0.9 x 10^(w-d-1)
// and above -0.9 x 10^(w-d-2), whatever its rounding to d decimals (its
// integer digits leave room for the point and the sign); not a NaN nor an
// infinity.
inline constexpr float kFitsBelow[] = {0.9f,  9.0f,   90.0f,  900.0f, 9.0e3f,
                                       9.0e4f, 9.0e5f, 9.0e6f, 9.0e7f, 9.0e8f};
inline bool f_field_holds(float v, int w, int d) {
  const int k = w - d - 1;
  if (k < 2 || k > 9) return false;
  return v < kFitsBelow[k] && v > -kFitsBelow[k - 1];
}
// The F field, and where it holds asterisks, its widened form.
void put_f_else_e_wide(std::string& out, float v, int w, int d, int e_decimals);
void put_f_else_es_wide(std::string& out, float v, int w, int d, int d_pos, int d_neg);
void put_years_wide(std::string& out, float years, int w);
}  // namespace detail

// One Fw.d field that, where the value does not fit, takes the same w
// columns in E form with `e_decimals` decimals (Ew.e).  The value's size is
// tested first: a value the field holds is formatted once.
inline void put_f_else_e(std::string& out, float v, int w, int d, int e_decimals) {
  if (detail::f_field_holds(v, w, d)) return put_f(out, v, w, d);
  detail::put_f_else_e_wide(out, v, w, d, e_decimals);
}
// One Fw.d field that, where the value does not fit, takes the same w
// columns in ES form with `d_pos` decimals (`d_neg` when negative).
inline void put_f_else_es(std::string& out, float v, int w, int d, int d_pos, int d_neg) {
  if (detail::f_field_holds(v, w, d)) return put_f(out, v, w, d);
  detail::put_f_else_es_wide(out, v, w, d, d_pos, d_neg);
}

// One Fw.d field that keeps its w columns for every value: a value too wide
// for it sheds decimals (Fw.d-1 down to Fw.0, the point kept), and one too
// wide for Fw.0 takes the w columns in ES form with w-6 decimals (w-7 when
// negative, none where the columns hold no more).  Values that fit Fw.d are
// written as Fw.d writes them.
void put_f_fitted(std::string& out, double v, int w, int d);

// A number of years in Fw.1 while it fits; a run too long for the decimal
// (100 years and more in F4.1, 1000 in F5.1) drops it, then the point
// (Fw.0, then Iw of the whole years), so the w columns hold every run.
inline void put_years(std::string& out, float years, int w) {
  if (detail::f_field_holds(years, w, 1)) return put_f(out, years, w, 1);
  detail::put_years_wide(out, years, w);
}

// Aw: longer texts keep their leftmost w characters, shorter ones are
// right-justified; w = 0 writes the text as it is.
void put_a(std::string& out, std::string_view s, int w = 0);
void put_x(std::string& out, int n);

// Type-erased write item.
struct WriteItem {
  enum Kind { Int, Real, Double, Str } kind;
  long long i = 0;
  double r = 0.0;
  std::string_view s;
};
inline WriteItem witem(int v) { return {WriteItem::Int, v, 0.0, {}}; }
inline WriteItem witem(long long v) { return {WriteItem::Int, v, 0.0, {}}; }
inline WriteItem witem(float v) { return {WriteItem::Real, 0, static_cast<double>(v), {}}; }
inline WriteItem witem(double v) { return {WriteItem::Double, 0, v, {}}; }
inline WriteItem witem(std::string_view v) { return {WriteItem::Str, 0, 0.0, v}; }
inline WriteItem witem(const char* v) { return {WriteItem::Str, 0, 0.0, v}; }
inline WriteItem witem(const std::string& v) { return {WriteItem::Str, 0, 0.0, v}; }
template <int N>
WriteItem witem(const Text<N>& v) {
  return {WriteItem::Str, 0, 0.0, v.view()};
}

// Formats the items; records are separated by '\n' (no '\n' after the last).
void format_items(std::string& out, const Format& fmt, const WriteItem* items, int n);
template <class... T>
std::string fmt_write(const Format& fmt, const T&... values) {
  std::string out;
  if constexpr (sizeof...(T) == 0) {
    format_items(out, fmt, nullptr, 0);
  } else {
    WriteItem it[] = {witem(values)...};
    format_items(out, fmt, it, static_cast<int>(sizeof...(T)));
  }
  return out;
}
// The same with every F field written by put_f_fitted: for the tables of
// input values, whose items the inputs admit beyond the plain form of their
// columns (a value that fits is written as format_items writes it).
void format_items_fitted(std::string& out, const Format& fmt, const WriteItem* items, int n);
template <class... T>
std::string fmt_write_fitted(const Format& fmt, const T&... values) {
  std::string out;
  WriteItem it[] = {witem(values)...};
  format_items_fitted(out, fmt, it, static_cast<int>(sizeof...(T)));
  return out;
}

}  // namespace okav::io
