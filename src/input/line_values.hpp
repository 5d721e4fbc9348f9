// Reading of the input files laid out one value per line (the basin file, the
// HRU files): a title line, values that must be present, then values that may
// be missing from any line on.
//
// A mandatory line that is missing or holds no readable number ends the run
// naming the file, the line and the item.  In the optional part the end of
// the file stops every further read (the items not reached keep what they
// hold).  A value that is no number at all ends the run naming the file, the
// line and the item: read as nothing, it would leave its item at a value the
// file does not give; so does a whole-number item written with a point.  A
// value left blank before the line's description is passed over: its item
// keeps what it held and reading goes on with the next line.
#pragma once

#include <string_view>

#include "base/fatal.hpp"
#include "io/infile.hpp"
#include "input/value_limits.hpp"
#include "io/listread.hpp"

namespace okav {

class LineValueReader {
 public:
  explicit LineValueReader(io::InFile& f) : f_(f) {}

  // A mandatory text line, read whole and not used.
  void title(std::string_view item) {
    if (!f_.next_line())
      fatal_input_form(f_.name(), f_.line_number() + 1, item, "the file ends before this line");
  }
  // A mandatory value.
  template <class T>
  void value(std::string_view item, T& v) {
    io::read_list_required(f_, item, v);
  }

  // A switch or method code whose values lo..hi each mean something: any
  // other value ends the run naming it.
  void value(std::string_view item, int& v, int lo, int hi) {
    io::read_list_required(f_, item, v);
    limits::require_within(f_, f_.line_number(), item, static_cast<float>(v),
                           static_cast<float>(lo), static_cast<float>(hi));
  }

  // An optional text line.
  void opt_text() {
    if (more_ && !f_.next_line()) more_ = false;
  }
  // An optional value.
  template <class T>
  void opt(T& v) {
    if (more_ && read(f_, "value", v) == io::ReadResult::End) more_ = false;
  }
  // An optional value that, when the file gives it, must lie in lo..hi.
  void opt(std::string_view item, float& v, float lo, float hi) {
    opt_named(item, v);
    if (more_) limits::require_within(f_, f_.line_number(), item, v, lo, hi);
  }
  // An optional switch or code that, when the file gives it, must be one
  // of lo..hi.
  void opt(std::string_view item, int& v, int lo, int hi) {
    if (!more_) return;
    const io::ReadResult r = read(f_, item, v);
    if (r == io::ReadResult::End) more_ = false;
    if (r == io::ReadResult::Ok)
      limits::require_within(f_, f_.line_number(), item, static_cast<float>(v),
                             static_cast<float>(lo), static_cast<float>(hi));
  }
  // An optional value whose values at or below 0 keep the meaning the reader
  // gives them ("not given"); above `hi` the run ends.
  void opt_at_most(std::string_view item, float& v, float hi) {
    opt_named(item, v);
    if (more_) limits::require_at_most(f_, f_.line_number(), item, v, hi);
  }
  // An optional value of a named item (a decimal comma is refused naming it).
  template <class T>
  void opt_named(std::string_view item, T& v) {
    if (more_ && read(f_, item, v) == io::ReadResult::End) more_ = false;
  }
  // False once the file has ended.
  bool more() const { return more_; }
  // The line of the last value read.
  int line() const { return f_.line_number(); }

 protected:
  io::InFile& f_;
  bool more_ = true;

 private:
  template <class T>
  static io::ReadResult read(io::InFile& f, std::string_view item, T& v) {
    return io::read_list_given(f, item, v);
  }
};

}  // namespace okav
