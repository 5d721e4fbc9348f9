// Record helpers shared by the readers of the reference databases (plant,
// tillage, pesticide, fertiliser, urban and septic).
//
// The databases are read record by record, each record from its own line, so
// that a short or damaged record never takes a line of the next entry.
#pragma once

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "base/caps.hpp"
#include "base/fatal.hpp"
#include "base/text.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "io/listread.hpp"

namespace okav::dbrec {

// The name of a database file for messages.
inline std::string file_label(const io::InFile& f, std::string_view what) {
  return f.name().empty() ? std::string(what) : f.name();
}

// A database named in file.cio must have been opened before its reader runs:
// a missing or misspelt file ends the run naming the file and the file.cio
// line that names it.
inline void require_open(const io::InFile& f, std::string_view what, int cio_line) {
  if (f.is_open()) return;
  std::string named = f.name().empty() ? std::string() : " " + quoted_name_as_written(f.name());
  fatal_input("file.cio", cio_line, what,
              "the " + std::string(what) + named + " named on this line cannot be opened "
              "(missing or unreadable)");
}

// An entry id outside the tables of its database ends the run.  `name_table`
// is the fixed name table with `name_extent` entries, `capacity` the extent of
// the value tables counted at start-up.
inline void check_id(const io::InFile& f, std::string_view what, long id,
                     std::string_view name_table, int name_extent, int capacity,
                     int line = -1) {
  const int high = std::min(name_extent, capacity);
  if (id >= 1 && id <= high) return;
  const std::string table = id > name_extent || id < 1
                                ? std::string(name_table) + " (" + std::string(what) + " names)"
                                : std::string(what) + " tables sized at start-up";
  fatal_range(f.name(), line < 0 ? f.line_number() : line, "id", table, id, 1, high);
}

// Compiled one-field formats, kept for the run.
inline const io::Format& field_format(char kind, int w, int d) {
  static std::map<std::pair<int, int>, io::Format> reals;
  static std::map<int, io::Format> ints;
  if (kind == 'i') {
    auto it = ints.find(w);
    if (it == ints.end()) it = ints.emplace(w, io::Format("(i" + std::to_string(w) + ")")).first;
    return it->second;
  }
  auto key = std::make_pair(w, d);
  auto it = reals.find(key);
  if (it == reals.end())
    it = reals.emplace(key, io::Format("(f" + std::to_string(w) + "." + std::to_string(d) + ")"))
             .first;
  return it->second;
}

// Reads the fixed-column fields of one entry, line by line, in field order.
// Columns count from 1; a line shorter than a field reads as blank-padded
// (an all-blank numeric field is 0).  A field read under its item's name
// from a line whose file and line number are set must hold a number of its
// kind or be blank: anything else (a word, a quote, nan, inf, a number with
// a stray letter, an integer written with a point) ends the run naming the
// file, the line, the item, the field's columns and its text.  A field read
// without a name is a probe: after the first field that does not hold a
// number of its kind, no later field is read (`ok` turns false) and those
// keep the values they were cleared to.
class FixedFields {
 public:
  // `file` and `number` say where the line comes from: a tab before the end
  // of a numeric field, which shifts its columns, then ends the run naming
  // them.
  // A new line first checks the fields read on the one before (see
  // refuse_spills).
  void set_line(std::string_view line, std::string_view file = {}, int number = 0) {
    refuse_spills();
    line_ = line;
    file_ = file;
    number_ = number;
  }
  bool ok() const { return ok_; }
  // A number of a located line written across its field's edge into a
  // column none of the line's fields read is refused, naming the item and
  // the field's columns; called once the line's last field is read.
  void refuse_spills() {
    if (!file_.empty() && ok_ && spans_n_ <= kSpans && edges_to_check_) {
      static io::FieldSpan spans[kSpans];  // filled anew each check
      for (int k = 0; k < spans_n_; ++k) {
        const Span& s = spans_[k];
        spans[k] = io::FieldSpan{s.first, s.last,
                                 std::string_view(kept_items_).substr(s.item_from, s.item_size),
                                 s.numeric};
      }
      io::refuse_spilled_values(file_, number_, line_, spans, spans_n_);
    }
    spans_n_ = 0;
    edges_to_check_ = false;
    kept_items_.clear();
  }

  void real(int col, int w, int d, float& v) { real(std::string_view(), col, w, d, v); }
  void integer(int col, int w, int& v) { integer(std::string_view(), col, w, v); }
  void real(std::string_view item, int col, int w, int d, float& v) {
    if (!ok_) return;
    refuse_tab(item, col, w);
    note_span(item, col, w, true);
    float x = 0.0f;
    if (io::read_fmt_str(field(col, w), field_format('f', w, d), x) != io::ReadResult::Ok)
      return unreadable(item, col, w, io::ReadTarget::Real);
    // "-0." is kept as 0, which the records print without a sign.
    v = x == 0.0f ? 0.0f : x;
  }
  void integer(std::string_view item, int col, int w, int& v) {
    if (!ok_) return;
    refuse_tab(item, col, w);
    note_span(item, col, w, true);
    int x = 0;
    if (io::read_fmt_str(field(col, w), field_format('i', w, 0), x) != io::ReadResult::Ok)
      return unreadable(item, col, w, io::ReadTarget::Int);
    v = x;
  }
  template <int N>
  void text(int col, int w, Text<N>& t) {
    if (!ok_) return;
    note_span({}, col, w, false);
    t = field(col, w);
  }

 private:
  void note_span(std::string_view item, int col, int w, bool numeric) {
    if (spans_n_ >= kSpans) {
      spans_n_ = kSpans + 1;  // too many to tell the unread columns: no check
      return;
    }
    Span& s = spans_[spans_n_++];
    s.first = col;
    s.last = col + w - 1;
    s.numeric = numeric;
    s.item_from = 0;
    s.item_size = 0;
    // Most numbers stand right-aligned in their fields, whose edges show at
    // a glance that the check cannot name them: only the other fields keep
    // their item (the name may be a temporary of the caller), and a line of
    // such fields alone is not checked.
    if (!numeric || file_.empty() || io::field_edges_quiet(line_, s.first, s.last)) return;
    edges_to_check_ = true;
    s.item_from = kept_items_.size();
    s.item_size = item.size();
    kept_items_ += item;
  }
  // Also a blank inside a number or a decimal comma, which would read as
  // another number or stop the entry's fields; named by the field's item
  // where it has one.
  void refuse_tab(std::string_view item, int col, int w) const {
    if (file_.empty()) return;
    io::refuse_tab_before(file_, number_, line_, col - 1 + w);
    io::refuse_malformed_field(file_, number_, col, field(col, w), item);
  }
  // A named field of a located line that cannot be read is refused; a probe
  // stops the entry.
  void unreadable(std::string_view item, int col, int w, io::ReadTarget::Kind kind) {
    ok_ = false;
    if (item.empty() || file_.empty()) return;
    io::refuse_unreadable_value(file_, number_, item,
                                "columns " + std::to_string(col) + "-" + std::to_string(col + w - 1),
                                field(col, w), kind, io::kBlankFieldAdvice);
  }
  std::string_view field(int col, int w) const {
    const std::size_t first = static_cast<std::size_t>(col - 1);
    if (first >= line_.size()) return {};
    return line_.substr(first, static_cast<std::size_t>(w));
  }
  std::string_view line_;
  std::string_view file_;
  int number_ = 0;
  bool ok_ = true;
  static constexpr int kSpans = 32;  // more fields than a record's line holds
  // A field read from the line, for the check of numbers written across
  // its edges; its item, where the check may name it, in kept_items_.
  struct Span {
    int first, last;
    bool numeric;
    std::size_t item_from, item_size;
  };
  Span spans_[kSpans];  // the first spans_n_ hold the line's fields
  int spans_n_ = 0;
  bool edges_to_check_ = false;
  std::string kept_items_;
};

// Reads n free-format values from one line, line `number` of `file`.
// Values that the line does not hold are set to 0 (texts to empty); a value
// that cannot be read as its item's kind ends the run naming the file, the
// line and `names[k]` (the value's place in the record when no names).
inline void read_line_values(std::string_view file, int number, std::string_view line,
                             const char* const* names, io::ReadTarget* t, int n) {
  int bad = n;
  if (io::read_list_record_targets(file, number, line, names, t, n, &bad) == io::ReadResult::Ok)
    return;
  for (int k = std::max(bad, 0); k < n; ++k) {
    switch (t[k].kind) {
      case io::ReadTarget::Int:
        *static_cast<int*>(t[k].ptr) = 0;
        break;
      case io::ReadTarget::Real:
        *static_cast<float*>(t[k].ptr) = 0.0f;
        break;
      case io::ReadTarget::Double:
        *static_cast<double*>(t[k].ptr) = 0.0;
        break;
      case io::ReadTarget::String:
        static_cast<std::string*>(t[k].ptr)->clear();
        break;
      case io::ReadTarget::FixedText:
        std::fill(static_cast<char*>(t[k].ptr), static_cast<char*>(t[k].ptr) + t[k].len, ' ');
        break;
    }
  }
}

}  // namespace okav::dbrec
