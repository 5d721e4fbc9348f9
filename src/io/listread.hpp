// Free-format ("list-directed") reading of values from text lines.
//
// Values are separated by blanks, commas or tabs (a blank between two numbers
// is a separator, never part of a number; "9,0.99" is two values).  Digits,
// a comma and digits with no point ("0,3") for a real item are taken for a
// decimal comma only where they cannot be two values of the line: read as
// two, the line would hold more numbers than the read takes.  Reading such a text from a
// file (or from a line in hand that is the file's current line) ends the run
// naming the file, line, item, the text as written and both its readings;
// an unreadable value of a mandatory read is refused saying what its item
// is written as.  A slash ends the record
// (values not yet read keep what they hold); r*v repeats a value r times and
// an empty value between two commas (or r*) leaves its item unchanged.  Reals
// accept signs, decimals and E or D exponents; an integer item does not accept
// a real.  Texts are read quoted ('..' or "..") or as a blank/comma-delimited word.
// A read of k values starts on the next line of the file and continues onto
// the following lines until it has k values (a blank line supplies none);
// after the k-th value the rest of that line is description and is passed over.
#pragma once

#include <string>
#include <string_view>

#include "io/infile.hpp"
#include "base/text.hpp"

namespace okav::io {

enum class ReadResult {
  Ok,   // every value read
  End,  // the file (or string) ended before every value was read
  Bad,  // a value could not be read as its item's type
};

// Type-erased target of one read item.
struct ReadTarget {
  enum Kind { Int, Real, Double, FixedText, String } kind;
  void* ptr;
  int len;  // characters of a FixedText
};
inline ReadTarget target(int& v) { return {ReadTarget::Int, &v, 0}; }
inline ReadTarget target(float& v) { return {ReadTarget::Real, &v, 0}; }
inline ReadTarget target(double& v) { return {ReadTarget::Double, &v, 0}; }
inline ReadTarget target(std::string& v) { return {ReadTarget::String, &v, 0}; }
template <int N>
ReadTarget target(Text<N>& v) {
  return {ReadTarget::FixedText, v.c, N};
}

// Core routines (targets in order).  `bad_item` receives the 0-based index of
// the item that failed (or was not reached at End).
ReadResult read_list_targets(InFile& f, ReadTarget* targets, int n, int* bad_item = nullptr);
ReadResult read_list_targets_str(std::string_view text, ReadTarget* targets, int n,
                                 int* bad_item = nullptr);

// Reads the values from the next line(s) of f.
template <class... T>
ReadResult read_list(InFile& f, T&... values) {
  ReadTarget t[] = {target(values)...};
  return read_list_targets(f, t, static_cast<int>(sizeof...(T)), nullptr);
}

// Reads the values from a string (an internal read).
template <class... T>
ReadResult read_list_str(std::string_view text, T&... values) {
  ReadTarget t[] = {target(values)...};
  return read_list_targets_str(text, t, static_cast<int>(sizeof...(T)), nullptr);
}

// Mandatory read: a missing or unreadable value ends the run naming the file,
// the line and `item`.
void read_list_required_targets(InFile& f, std::string_view item, ReadTarget* t, int n);
template <class... T>
void read_list_required(InFile& f, std::string_view item, T&... values) {
  ReadTarget t[] = {target(values)...};
  read_list_required_targets(f, item, t, static_cast<int>(sizeof...(T)));
}

// A whole-number item whose text is a number written with a point, a
// fraction or an exponent ("2.", "2.0", "2.5", "1e1", blanks around it
// passed over) ends the run naming the file, the line, `item` and the text:
// the layout holds an integer there, and the number is not taken as
// another, whatever it rounds to.  Any other text returns, left to the
// caller's refusal.  Every reader of a whole number, free-format or in
// fixed columns, refuses such a value through here.
void refuse_pointed_integer(std::string_view file, int line, std::string_view item,
                            std::string_view text);

// Ends the run for a value that cannot be read as its item's kind (a word,
// a quote, nan, inf, a number with a stray letter in it), naming the file,
// the line, the item, which value of the record it is (`which`: "value 3
// of 10", "field 2 of 4", "columns 9-13"), its text as written and what a
// value of its kind is written as; `after` ends the advice (a fixed-column
// field: "within the field's columns, ...").  Every reader refuses such a
// value through here.  The blanks around a fixed-column field's text are
// its padding, not shown.
[[noreturn]] void refuse_unreadable_value(std::string_view file, int line, std::string_view item,
                                          std::string_view which, std::string_view text,
                                          ReadTarget::Kind kind, std::string_view after = {});

// A record of a series the file may end in (the records after the last one
// given are not there), whose values must be read where they stand: the
// end of the file leaves the values not reached as they hold (result End,
// `unread_item` the first of them); a value that cannot be read ends the run
// as in a mandatory read, naming the file, the line and `item` with the
// value's name (`names[k]` for value k, when `names` is given), since the
// reading could tell neither the value nor where the next record begins.
ReadResult read_list_series_targets(InFile& f, std::string_view item, const char* const* names,
                                    ReadTarget* t, int n, int* unread_item = nullptr);

// A free-format record of a line in hand, line `line` of `file` (a
// database entry's line copied before it is read): the values the line
// does not hold keep what they hold (result End, `unread_item` the first of
// them); a value that cannot be read as its item's kind ends the run naming
// the file, the line, `names[k]` (when given) with the value's place and
// its text, as in a mandatory read.
ReadResult read_list_record_targets(std::string_view file, int line, std::string_view text,
                                    const char* const* names, ReadTarget* t, int n,
                                    int* unread_item = nullptr);

// An optional line of a file laid out one value per line: the end of the
// file gives End (the values keep what they hold).  A value that is no
// number at all (a word, a quote, nan, inf) ends the run as in a mandatory
// read, naming the file, the line and `item`, and so does a whole-number
// item written with a point ("2.", "2.0", "2.5": the layout holds an integer
// there); a value left blank before the line's description ("      | ...")
// gives Bad and keeps what it holds.
ReadResult read_list_given_targets(InFile& f, std::string_view item, ReadTarget* t, int n);
template <class... T>
ReadResult read_list_given(InFile& f, std::string_view item, T&... values) {
  ReadTarget t[] = {target(values)...};
  return read_list_given_targets(f, item, t, static_cast<int>(sizeof...(T)));
}

// The same, but a number of another kind than its item's (a real for a
// whole number) gives Bad, for a reader that refuses it in words of its own.
ReadResult read_list_given_kind_targets(InFile& f, std::string_view item, ReadTarget* t, int n);
template <class... T>
ReadResult read_list_given_kind(InFile& f, std::string_view item, T&... values) {
  ReadTarget t[] = {target(values)...};
  return read_list_given_kind_targets(f, item, t, static_cast<int>(sizeof...(T)));
}

// The same rule for the values of the line of `f` read last (a line whose
// heading or name was read first).
ReadResult read_list_given_line_targets(InFile& f, std::string_view item, ReadTarget* t, int n);

// End-of-file-tolerant read of an optional line: when the file has ended the
// values keep what they hold and the result is End; a value that cannot be
// read keeps what it holds too (result Bad, the line is consumed).
template <class... T>
ReadResult read_list_optional(InFile& f, T&... values) {
  ReadTarget t[] = {target(values)...};
  return read_list_targets(f, t, static_cast<int>(sizeof...(T)), nullptr);
}

// The same, for a value of a named item: a number written with a decimal
// comma ends the run naming `item`.
ReadResult read_list_optional_named_targets(InFile& f, std::string_view item, ReadTarget* t,
                                            int n);
template <class... T>
ReadResult read_list_optional_named(InFile& f, std::string_view item, T&... values) {
  ReadTarget t[] = {target(values)...};
  return read_list_optional_named_targets(f, item, t, static_cast<int>(sizeof...(T)));
}

// The line of `f` the value of item `item` (0-based) of the last read from
// `f` stood on; the file's last line when the item is beyond what is known.
int item_line(const InFile& f, int item);

// Forgets the lines of the last read, as at program start (the state reset
// between runs in one process).
void forget_item_lines();

}  // namespace okav::io
