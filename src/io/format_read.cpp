// Fixed-column records: reading fields by their columns, and the refusals
// of a field that is no number as written.
#include "io/format.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "base/fatal.hpp"
#include "io/numparse.hpp"

namespace okav::io {

namespace {

// Where the records come from: an open file, or one line in hand.
struct RecSource {
  InFile* file = nullptr;
  std::string_view text;
  int used = 0;
  bool next(std::string_view& line) {
    if (file) {
      if (!file->next_line()) return false;
      line = file->current();
      return true;
    }
    if (used++ == 0) {
      line = text;
    } else {
      line = std::string_view();  // past the end of the line in hand: blanks
    }
    return true;
  }
};

struct FmtOutcome {
  ReadResult result = ReadResult::Ok;
  int item = 0;
  std::string_view bad_text;
  int tab_column = 0;  // a tab before the end of a numeric field (1-based column), else 0
  // A numeric field whose text is no number as written (a blank inside it, a
  // decimal comma): why, and its first column (1-based) and width.
  const char* malformed = nullptr;
  int column = 0;
  int width = 0;
};

// The characters of columns [pos, pos+w) that exist on the line.
inline std::string_view field(std::string_view line, long pos, int w) {
  if (pos >= static_cast<long>(line.size()) || w <= 0) return {};
  std::size_t p = static_cast<std::size_t>(pos);
  return line.substr(p, std::min<std::size_t>(static_cast<std::size_t>(w), line.size() - p));
}

// The first tab of a line that has a character after it other than blanks
// and tabs: a tab after the last value shifts nothing.
std::size_t shifting_tab(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos ||
      line.find_first_not_of(" \t\r", tab) == std::string_view::npos)
    return std::string_view::npos;
  return tab;
}

// A numeric field that holds nothing but blanks reads as 0.  A lone sign or
// decimal point is no number: it is what is left in a field of a value
// written out of its columns, which read as 0 would give another value.
inline bool all_blank(std::string_view s) {
  for (char c : s)
    if (c != ' ' && c != '\t') return false;
  return true;
}

// Moves the column of a record's read past a literal or to where an X, T,
// TL or TR descriptor places it; false for a descriptor that reads a field
// or ends the record.
bool move_column(const EditDesc& d, long& pos) {
  switch (d.kind) {
    case EditDesc::Lit:
      pos += static_cast<long>(d.lit.size());
      return true;
    case EditDesc::X:
    case EditDesc::TR:
      pos += d.w;
      return true;
    case EditDesc::T:
      pos = d.w > 0 ? d.w - 1 : 0;
      return true;
    case EditDesc::TL:
      pos = std::max(0L, pos - d.w);
      return true;
    default:
      return false;
  }
}

bool read_field(const EditDesc& d, const ReadTarget& t, std::string_view line, long& pos,
                std::string_view& text, const InFile* from) {
  if (d.kind == EditDesc::A) {
    int w = d.w;
    if (w == 0) w = t.kind == ReadTarget::FixedText ? t.len : static_cast<int>(line.size() - std::min<std::size_t>(line.size(), static_cast<std::size_t>(pos)));
    text = field(line, pos, w);
    pos += w;
    if (t.kind == ReadTarget::FixedText) {
      // A field wider than the text keeps its rightmost characters; the
      // columns past the end of the line read as blanks.
      if (w > t.len) {
        long skip = w - t.len;
        std::string_view tail = field(line, pos - w + skip, t.len);
        detail::assign_text(t, tail);
      } else {
        detail::assign_text(t, text);
      }
      return true;
    }
    if (t.kind == ReadTarget::String) {
      detail::assign_text(t, text);
      return true;
    }
    return false;  // a number item given a text field
  }
  text = field(line, pos, d.w);
  pos += d.w;
  bool blank = all_blank(text);
  switch (t.kind) {
    case ReadTarget::Int:
      if (d.kind != EditDesc::I) return false;
      if (blank) {
        *static_cast<int*>(t.ptr) = 0;
        return true;
      }
      return detail::parse_int(text, true, *static_cast<int*>(t.ptr));
    case ReadTarget::Real:
      if (blank) {
        *static_cast<float*>(t.ptr) = 0.0f;
        return true;
      }
      if (!detail::parse_float(text, true, d.kind == EditDesc::I ? 0 : d.d,
                               *static_cast<float*>(t.ptr)))
        return false;
      // Kept with its text as written for the messages about the value.
      note_value_text(from, *static_cast<float*>(t.ptr), text);
      return true;
    case ReadTarget::Double:
      if (blank) {
        *static_cast<double*>(t.ptr) = 0.0;
        return true;
      }
      return detail::parse_double(text, true, d.kind == EditDesc::I ? 0 : d.d,
                                  *static_cast<double*>(t.ptr));
    default:
      return false;  // a text item given a numeric field
  }
}

FmtOutcome read_fmt_core(RecSource& src, const Format& fmt, ReadTarget* t, int n) {
  FmtOutcome out;
  const std::vector<EditDesc>& ds = fmt.descs();
  const std::size_t nd = ds.size();
  std::string_view line;
  if (!src.next(line)) {
    out.result = ReadResult::End;
    return out;
  }
  if (n > 0 && !fmt.reversion_has_data())
    fatal("internal error: a format without data fields for its items");
  const InFile* from = src.file ? src.file : file_holding(src.text);
  long pos = 0;
  int k = 0;
  std::size_t i = 0;
  // A tab stands for one column of a fixed-column record: one before the end
  // of a numeric field shifts the field's columns.
  std::size_t first_tab = shifting_tab(line);
  auto next_record = [&]() -> bool {
    pos = 0;
    const bool got = src.next(line);
    first_tab = got ? shifting_tab(line) : std::string_view::npos;
    return got;
  };
  for (;;) {
    if (i == nd) {
      if (k >= n) break;
      if (!next_record()) {
        out.result = ReadResult::End;
        out.item = k;
        return out;
      }
      i = static_cast<std::size_t>(fmt.reversion_point());
      continue;
    }
    const EditDesc& d = ds[i];
    switch (d.kind) {
      case EditDesc::I:
      case EditDesc::F:
      case EditDesc::E:
      case EditDesc::A: {
        if (k >= n) return out;
        if (d.kind != EditDesc::A && first_tab != std::string_view::npos &&
            static_cast<long>(first_tab) < pos + d.w) {
          out.result = ReadResult::Bad;
          out.item = k;
          out.tab_column = static_cast<int>(first_tab) + 1;
          return out;
        }
        if (d.kind != EditDesc::A && t[k].kind != ReadTarget::FixedText &&
            t[k].kind != ReadTarget::String) {
          const std::string_view ftext = field(line, pos, d.w);
          if (const char* why = detail::malformed_number(ftext, true)) {
            out.result = ReadResult::Bad;
            out.item = k;
            out.bad_text = ftext;
            out.malformed = why;
            out.column = static_cast<int>(pos) + 1;
            out.width = d.w;
            return out;
          }
        }
        std::string_view text;
        if (!read_field(d, t[k], line, pos, text, from)) {
          out.result = ReadResult::Bad;
          out.item = k;
          out.bad_text = text;
          return out;
        }
        ++k;
        break;
      }
      default:
        move_column(d, pos);
        break;
      case EditDesc::Slash:
        if (!next_record()) {
          out.result = ReadResult::End;
          out.item = k;
          return out;
        }
        break;
    }
    ++i;
  }
  return out;
}

}  // namespace

void fatal_tab_in_record(std::string_view file, int line, int column, std::string_view item) {
  fatal_input(file, line, item.empty() ? std::string_view("fixed-column record") : item,
              "a tab in column " + std::to_string(column) +
                  " shifts the fields after it; fixed-column records are aligned with blanks: "
                  "write blanks in place of the tab, so that each field keeps its columns");
}

namespace {

// Ends the run for a numeric field that is no number as written, naming the
// file, the line, the item (or the field's place on the record), its columns
// and its text as written.  `offset` is the column of the record's first
// character on the file's line, less one.
[[noreturn]] void fatal_malformed_field(std::string_view file, int line, std::string_view item,
                                        const FmtOutcome& o, int n, int offset) {
  const int first = o.column + offset;
  std::string where = item.empty() ? (n > 1 ? "field " + std::to_string(o.item + 1) + " of " +
                                                  std::to_string(n)
                                            : std::string("the field"))
                                   : std::string(item);
  fatal_input_form(file, line, where,
              "columns " + std::to_string(first) + "-" + std::to_string(first + o.width - 1) +
                  " hold \"" + io::detail::shown_value(o.bad_text) + "\", which is no number: " +
                  o.malformed);
}

}  // namespace

void refuse_malformed_field(std::string_view file, int line, int column, std::string_view text,
                            std::string_view item) {
  FmtOutcome o;
  o.malformed = detail::malformed_number(text, true);
  if (!o.malformed) return;
  o.bad_text = text;
  o.column = column;
  o.width = static_cast<int>(text.size());
  fatal_malformed_field(file, line, item, o, 1, 0);
}

void refuse_tab_before(std::string_view file, int line, std::string_view text, int end_column,
                       std::string_view item) {
  const std::size_t tab = shifting_tab(text);
  if (tab != std::string_view::npos && static_cast<long>(tab) < end_column)
    fatal_tab_in_record(file, line, static_cast<int>(tab) + 1, item);
}

namespace {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
// A character a number may begin with, and one it may end with or hold.
constexpr bool starts_number(char c) { return is_digit(c) || c == '.' || c == '+' || c == '-'; }
constexpr bool continues_number(char c) {
  return starts_number(c) || c == 'e' || c == 'E' || c == 'd' || c == 'D';
}
constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool covered(const FieldSpan* spans, int n, int column) {
  for (int k = 0; k < n; ++k)
    if (column >= spans[k].first && column <= spans[k].last) return true;
  return false;
}

// The field's own text, blanks before and after taken off.
std::string_view own_text(std::string_view text, const FieldSpan& s) {
  const std::size_t from = static_cast<std::size_t>(s.first - 1);
  if (from >= text.size()) return {};
  std::string_view own =
      text.substr(from, std::min(text.size() - from, static_cast<std::size_t>(s.last - s.first + 1)));
  own = own.substr(std::min(own.size(), own.find_first_not_of(" \t")));
  return own.substr(0, own.find_last_not_of(" \t") + 1);
}

std::string field_name(const FieldSpan& s) {
  const std::string field =
      s.of > 1 ? "field " + std::to_string(s.field) + " of " + std::to_string(s.of) : "the field";
  return s.item.empty() ? field
         : s.of > 1     ? std::string(s.item) + ", " + field
                        : std::string(s.item);
}

// The numeric field of `spans` beyond column `column` (on the side away
// from spans[k]) whose first or last column is next to it, where it is all
// blank: the field whose number the characters there may be, moved out of
// its columns.
const FieldSpan* blank_field_beside(std::string_view text, const FieldSpan* spans, int n, int k,
                                    int column) {
  for (int j = 0; j < n; ++j) {
    const FieldSpan& o = spans[j];
    if (j == k || !o.numeric) continue;
    const bool beside = column > spans[k].last ? o.first == column + 1 : o.last == column - 1;
    if (!beside) continue;
    for (int c = o.first; c <= std::min(o.last, static_cast<int>(text.size())); ++c)
      if (!is_blank(text[static_cast<std::size_t>(c - 1)])) return nullptr;
    return &o;
  }
  return nullptr;
}

[[noreturn]] void fatal_spilled(std::string_view file, int line, std::string_view text,
                                const FieldSpan* spans, int n, int k, int column) {
  const FieldSpan& s = spans[k];
  // The number as written: the characters of a number around the field's
  // edge.
  std::size_t a = static_cast<std::size_t>(column - 1), b = a + 1;
  while (a > 0 && continues_number(text[a - 1])) --a;
  while (b < text.size() && continues_number(text[b])) ++b;
  const std::string_view written = text.substr(a, b - a);
  const std::string cols = std::to_string(s.first) + "-" + std::to_string(s.last);
  const std::string_view own = own_text(text, s);
  if (own.empty())
    fatal_input(file, line, field_name(s),
                "the number \"" + io::detail::shown_value(written) + "\" stands in column " +
                    std::to_string(column) + ", which no field reads, beside its field's "
                    "columns " + cols + ", which are blank (a number written out of its "
                    "field's columns): write it within columns " + cols);
  // The value the field reads may be the one meant, the characters beyond
  // it another field's number moved out of that field's blank columns.
  std::string other;
  if (const FieldSpan* o = blank_field_beside(text, spans, n, k, column))
    other = "; or, where \"" + std::string(io::detail::shown_value(text.substr(
                                   static_cast<std::size_t>(column - 1), 1))) +
            "\" in column " + std::to_string(column) + " is " + field_name(*o) +
            "'s, whose columns " + std::to_string(o->first) + "-" + std::to_string(o->last) +
            " are blank, write it within those";
  fatal_input(file, line, field_name(s),
              "the number \"" + io::detail::shown_value(written) + "\" is written across the edge of "
                  "its field, columns " + cols + ", into column " + std::to_string(column) +
                  ", which no field reads: the field holds \"" + io::detail::shown_value(own) +
                  "\" alone and is read as that; write the number within columns " + cols + other);
}

// A number begun in the last column of the name before its field, `name`:
// the name takes its first character, the field reads the rest.
[[noreturn]] void fatal_begun_in_name(std::string_view file, int line, std::string_view text,
                                      const FieldSpan& name, const FieldSpan& s) {
  // The number as written: the digits and point at the name's end (and a
  // sign before them), then the field's characters up to its first blank.
  std::size_t a = static_cast<std::size_t>(name.last - 1);
  while (a > static_cast<std::size_t>(name.first - 1) &&
         (is_digit(text[a - 1]) || text[a - 1] == '.'))
    --a;
  if (a > static_cast<std::size_t>(name.first - 1) && (text[a - 1] == '+' || text[a - 1] == '-'))
    --a;
  std::size_t b = static_cast<std::size_t>(s.first - 1);
  while (b < text.size() && b < static_cast<std::size_t>(s.last) && continues_number(text[b])) ++b;
  const std::string_view written = text.substr(a, b - a);
  const std::string cols = std::to_string(s.first) + "-" + std::to_string(s.last);
  fatal_input(file, line, field_name(s),
              "the number \"" + io::detail::shown_value(written) + "\" begins in column " +
                  std::to_string(name.last) + ", the last column of the name before its field: "
                  "the name (columns " + std::to_string(name.first) + "-" +
                  std::to_string(name.last) + ") reads \"" +
                  io::detail::shown_value(own_text(text, name)) + "\" and the field, columns " +
                  cols + ", holds \"" + io::detail::shown_value(own_text(text, s)) +
                  "\" alone and is read as that; write the number within columns " + cols);
}

// Whether the characters of a number in the columns from `after` on, which
// no field reads, change the value the field before them holds: digits
// before its point, a point, a non-zero decimal, an exponent, a sign.  Zeros
// after the decimals the field holds (41.63 written 41.630) leave it as it
// is.
bool spill_changes_value(std::string_view own, std::string_view text, int after,
                         const FieldSpan* spans, int n) {
  bool point = false;
  for (std::size_t k = 0; k < own.size(); ++k) {
    const char c = own[k];
    if (c == '.') point = true;
    // An exponent goes on in the digits after it.
    if ((c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q') && k > 0)
      return true;
  }
  if (!point) return true;
  for (int c = after; c <= static_cast<int>(text.size()); ++c) {
    const char ch = text[static_cast<std::size_t>(c - 1)];
    if (!continues_number(ch) || covered(spans, n, c)) break;
    if (ch != '0') return true;
  }
  return false;
}

// Whether spans[k]'s columns `before` and `after` lie in another field:
// where the fields stand in column order, the one before and the one after
// alone can hold them.
struct Neighbours {
  const FieldSpan* spans;
  int n;
  bool ordered;
  bool covers(int k, int column) const {
    if (!ordered) return covered(spans, n, column);
    if (column < spans[k].first) return k > 0 && spans[k - 1].last >= column;
    return k + 1 < n && spans[k + 1].first <= column;
  }
  // The text field whose last column is `column`, right before spans[k].
  const FieldSpan* name_ending_at(int k, int column) const {
    if (ordered) {
      if (k > 0 && !spans[k - 1].numeric && spans[k - 1].last == column) return &spans[k - 1];
      return nullptr;
    }
    for (int j = 0; j < n; ++j)
      if (!spans[j].numeric && spans[j].last == column) return &spans[j];
    return nullptr;
  }
};

}  // namespace

namespace {

// The check of refuse_spilled_values; with `probe`, whether it would end
// the run (true), the run going on.
bool spilled_values(std::string_view file, int line, std::string_view text, const FieldSpan* spans,
                    int n, bool whole_numbers, bool probe) {
  const int len = static_cast<int>(text.size());
  const auto at = [&](int column) { return text[static_cast<std::size_t>(column - 1)]; };
  Neighbours near{spans, n, true};
  for (int k = 1; k < n && near.ordered; ++k)
    near.ordered = spans[k].first > spans[k - 1].last;
  // First a field whose number runs on into the column beside it, then (a
  // field whose refusal of its own names it better) the first field left all
  // blank beside such a character, which has lost its whole number to the
  // column.
  int emptied = -1, emptied_at = 0;
  for (int k = 0; k < n; ++k) {
    const FieldSpan& s = spans[k];
    if (!s.numeric || s.first > len) continue;
    // The characters beside the field first: most edges hold a blank or
    // another field.
    const int before = s.first - 1, after = s.last + 1;
    const bool left = before >= 1 && starts_number(at(before));
    const bool right = after <= len && continues_number(at(after)) && !near.covers(k, after);
    if (!left && !right) continue;
    const bool left_open = left && !near.covers(k, before);
    const FieldSpan* name = left && !left_open ? near.name_ending_at(k, before) : nullptr;
    if (!left_open && !name && !right) continue;
    bool empty = true;
    for (int c = s.first; c <= std::min(s.last, len) && empty; ++c) empty = is_blank(at(c));
    if (empty) {
      if (emptied < 0 && (left_open || right)) {
        emptied = k;
        emptied_at = left_open ? before : after;
      }
      continue;
    }
    if (left_open && !is_blank(at(s.first))) {
      if (probe) return true;
      fatal_spilled(file, line, text, spans, n, k, before);
    }
    // A digit, point or sign in the last column of a name that touches the
    // number after it is the number's first character.  A name that ends in
    // a digit before a blank is a name.
    if (name && !is_blank(at(s.first))) {
      if (probe) return true;
      fatal_begun_in_name(file, line, text, *name, s);
    }
    if (right && !is_blank(at(s.last)) &&
        spill_changes_value(own_text(text, s), text, after, spans, n)) {
      if (probe) return true;
      fatal_spilled(file, line, text, spans, n, k, after);
    }
  }
  if (!whole_numbers || emptied < 0) return false;
  if (probe) return true;
  fatal_spilled(file, line, text, spans, n, emptied, emptied_at);
}

// The spans of the first `items` data fields of `fmt`'s first record, and
// of its text fields; -1 where the record holds more than `most`.
int field_spans(std::string_view text, const Format& fmt, std::string_view item, int items,
                FieldSpan* spans, int most) {
  int n = 0;
  long pos = 0;
  int data = 0;
  // Past the items read only a text field still covers columns: a layout
  // without one ends its walk there, however many fields it holds (the
  // gages of a weather record).
  const bool texts = fmt.has_text();
  for (const EditDesc& d : fmt.descs()) {
    if (d.kind == EditDesc::Slash || (data >= items && !texts)) break;
    if (n == most) return -1;  // no layout read so holds this many fields
    switch (d.kind) {
      case EditDesc::I:
      case EditDesc::F:
      case EditDesc::E:
      case EditDesc::A: {
        const int w = d.w > 0 ? d.w : static_cast<int>(std::max<long>(0, static_cast<long>(text.size()) - pos));
        FieldSpan& s = spans[n];
        s.first = static_cast<int>(pos) + 1;
        s.last = static_cast<int>(pos) + w;
        s.numeric = d.kind != EditDesc::A;
        s.item = item;
        s.field = data + 1;
        s.of = items;
        pos += w;
        // The fields past the items read are columns no field reads.
        if (d.kind == EditDesc::A || data < items) ++n;
        ++data;
        break;
      }
      default:
        move_column(d, pos);
        break;
    }
  }
  return n;
}

// The data fields of the first record: at most the few dozen of a layer
// or operation line.
constexpr int kMaxSpans = 64;

}  // namespace

int past_zeros_after_decimals(std::string_view text, int first, int last) {
  const int len = static_cast<int>(text.size());
  if (first < 1 || last >= len || is_blank(text[static_cast<std::size_t>(last - 1)]) ||
      text[static_cast<std::size_t>(last)] != '0')
    return last + 1;
  const FieldSpan s{first, last, {}, true};
  if (spill_changes_value(own_text(text, s), text, last + 1, &s, 1)) return last + 1;
  int c = last + 1;
  while (c <= len && text[static_cast<std::size_t>(c - 1)] == '0') ++c;
  return c;
}

void refuse_spilled_values(std::string_view file, int line, std::string_view text,
                           const FieldSpan* spans, int n, bool whole_numbers) {
  spilled_values(file, line, text, spans, n, whole_numbers, false);
}

namespace {

// The classes of the characters at a field's edges: a blank, a character a
// number may begin with, one a number may hold.
enum EdgeClass : unsigned char { kEdgeBlank = 1, kStartsNumber = 2, kContinuesNumber = 4 };
constexpr std::array<unsigned char, 256> kEdgeClasses = [] {
  std::array<unsigned char, 256> a{};
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    a[static_cast<std::size_t>(c)] =
        static_cast<unsigned char>((is_blank(ch) ? kEdgeBlank : 0) |
                                   (starts_number(ch) ? kStartsNumber : 0) |
                                   (continues_number(ch) ? kContinuesNumber : 0));
  }
  return a;
}();
unsigned char edge_class(char c) { return kEdgeClasses[static_cast<unsigned char>(c)]; }

// field_edges_quiet for a field of 0-based columns first..last of a line of
// `len` characters at `c` that begins within the line.
[[gnu::always_inline]] inline bool edges_quiet(const char* c, long len, long first, long last) {
  if (last >= len || (edge_class(c[last]) & kEdgeBlank)) return false;
  if (first > 0 && (edge_class(c[first - 1]) & kStartsNumber) &&
      !(edge_class(c[first]) & kEdgeBlank))
    return false;
  return !(last + 1 < len && (edge_class(c[last + 1]) & kContinuesNumber));
}

// Whether no field of the first `items` of `fmt` can have a number written
// across its edge: beside each field's edges either a character that no
// number holds or a blank edge character of the field, and no field whose
// last column is blank (a field left blank, or its number moved left).
// Numbers right-aligned in their fields, the usual form, pass at a glance
// of two characters a field; any other line takes the whole check.
bool quiet_edges(std::string_view text, const Format& fmt, int items) {
  const std::vector<Format::Columns>& fields = fmt.number_columns();
  if (fields.empty() || (fields.size() == Format::kNumberColumnsKept &&
                         static_cast<std::size_t>(items) > fields.size()))
    return false;
  const long len = static_cast<long>(text.size());
  const char* c = text.data();
  const std::size_t n = std::min(fields.size(), static_cast<std::size_t>(std::max(items, 0)));
  for (std::size_t k = 0; k < n; ++k) {
    const long first = fields[k].first, last = first + fields[k].width - 1;
    if (first >= len) break;  // the fields past the line's end are blank
    if (!edges_quiet(c, len, first, last)) return false;
  }
  return true;
}

}  // namespace

bool field_edges_quiet(std::string_view text, int first, int last) {
  const long len = static_cast<long>(text.size());
  if (first - 1 >= len) return true;  // a field past the line's end is blank
  return edges_quiet(text.data(), len, first - 1, last - 1);
}

void refuse_spilled_fields(std::string_view file, int line, std::string_view text,
                           const Format& fmt, std::string_view item, int items) {
  if (quiet_edges(text, fmt, items)) return;
  static FieldSpan spans[kMaxSpans];  // filled anew each call
  const int n = field_spans(text, fmt, item, items, spans, kMaxSpans);
  if (n >= 0) spilled_values(file, line, text, spans, n, true, false);
}

bool fields_spilled(std::string_view text, const Format& fmt, int items) {
  if (quiet_edges(text, fmt, items)) return false;
  static FieldSpan spans[kMaxSpans];  // filled anew each call
  const int n = field_spans(text, fmt, {}, items, spans, kMaxSpans);
  return n >= 0 && spilled_values({}, 0, text, spans, n, true, true);
}

ReadResult read_fmt_targets(InFile& f, const Format& fmt, ReadTarget* t, int n) {
  RecSource src;
  src.file = &f;
  const FmtOutcome o = read_fmt_core(src, fmt, t, n);
  if (o.tab_column > 0) fatal_tab_in_record(f.name(), f.line_number(), o.tab_column);
  if (o.malformed) fatal_malformed_field(f.name(), f.line_number(), {}, o, n, 0);
  return o.result;
}

namespace {

// The refusals of a line in hand read under `item` whose text is the current
// line of the file last read: a tab that shifts a numeric field, a field that
// is no number as written.  Any other text reads them as a field that is no
// number (the outcome's Bad).
void refuse_shifted_or_malformed(std::string_view line, std::string_view item,
                                 const FmtOutcome& o, int n) {
  if (o.tab_column > 0) {
    if (const InFile* f = file_holding(line))
      fatal_tab_in_record(f->name(), f->line_number(), o.tab_column, item);
  }
  if (o.malformed) {
    if (const InFile* f = file_holding(line)) {
      const std::string where =
          item.empty() || n < 2 ? std::string(item)
                                : std::string(item) + ", field " + std::to_string(o.item + 1) +
                                      " of " + std::to_string(n);
      fatal_malformed_field(f->name(), f->line_number(), where, o, n,
                            static_cast<int>(line.data() - f->current().data()));
    }
  }
}

}  // namespace

ReadResult read_fmt_named_targets_str(std::string_view line, std::string_view item,
                                      const Format& fmt, ReadTarget* t, int n) {
  RecSource src;
  src.text = line;
  const FmtOutcome o = read_fmt_core(src, fmt, t, n);
  refuse_shifted_or_malformed(line, item, o, n);
  return o.result;
}

void read_fmt_line_required_targets(const InFile& f, std::string_view item, const Format& fmt,
                                    ReadTarget* t, int n) {
  RecSource src;
  src.text = f.current();
  const FmtOutcome o = read_fmt_core(src, fmt, t, n);
  refuse_shifted_or_malformed(f.current(), item, o, n);
  if (o.result != ReadResult::Bad) return;
  const std::string which =
      n > 1 ? "field " + std::to_string(o.item + 1) + " of " + std::to_string(n)
            : std::string("the field");
  refuse_unreadable_value(f.name(), f.line_number(), item, which, o.bad_text, t[o.item].kind,
                          kBlankFieldAdvice);
}

ReadResult read_fmt_targets_str(std::string_view line, const Format& fmt, ReadTarget* t, int n) {
  return read_fmt_named_targets_str(line, {}, fmt, t, n);
}

void read_fmt_required_targets(InFile& f, std::string_view item, const Format& fmt,
                               ReadTarget* t, int n) {
  RecSource src;
  src.file = &f;
  FmtOutcome o = read_fmt_core(src, fmt, t, n);
  if (o.result == ReadResult::Ok) return;
  if (o.tab_column > 0) fatal_tab_in_record(f.name(), f.line_number(), o.tab_column);
  if (o.malformed) fatal_malformed_field(f.name(), f.line_number(), item, o, n, 0);
  std::string detail;
  std::string which = n > 1 ? "field " + std::to_string(o.item + 1) + " of " + std::to_string(n)
                            : std::string("the field");
  if (o.result == ReadResult::End) {
    detail = "the file ends before " + which;
    fatal_input_form(f.name(), f.line_number() + 1, item, detail);
  }
  // A whole number written with a point is refused in the words of every
  // reader of a whole number.
  if (t[o.item].kind == ReadTarget::Int)
    refuse_pointed_integer(f.name(), f.line_number(),
                           n > 1 ? std::string(item) + ", " + which : std::string(item),
                           o.bad_text);
  refuse_unreadable_value(f.name(), f.line_number(), item, which, o.bad_text, t[o.item].kind,
                          kBlankFieldAdvice);
}

}  // namespace okav::io
