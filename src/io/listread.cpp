// Free-format reading: the values of one read are taken from as many lines
// as they need; the rest of the line of the last value is its description.
#include "io/listread.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/fatal.hpp"
#include "io/numparse.hpp"

namespace okav::io {

namespace {

inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
inline bool is_sep(char c) { return is_space(c) || c == ',' || c == '/'; }

// Where the lines come from: an open file, or one string (an internal read).
struct LineSource {
  InFile* file = nullptr;
  std::string_view text;
  bool text_used = false;
  bool next(std::string_view& line) {
    if (file) {
      if (!file->next_line()) return false;
      line = file->current();
      return true;
    }
    if (text_used) return false;
    text_used = true;
    line = text;
    return true;
  }
};

// Stores one value (the text of the value, quoted or not) into an item.
// A real is noted with its text as written for the messages about it.
bool store(const ReadTarget& t, std::string_view v, bool quoted, const InFile* from) {
  switch (t.kind) {
    case ReadTarget::Int:
      return !quoted && detail::parse_int(v, false, *static_cast<int*>(t.ptr));
    case ReadTarget::Real: {
      float& x = *static_cast<float*>(t.ptr);
      if (quoted || !detail::parse_float(v, false, 0, x)) return false;
      note_value_text(from, x, v);
      return true;
    }
    case ReadTarget::Double:
      return !quoted && detail::parse_double(v, false, 0, *static_cast<double*>(t.ptr));
    case ReadTarget::FixedText:
    case ReadTarget::String:
      detail::assign_text(t, v);
      return true;
  }
  return false;
}

struct ListOutcome {
  ReadResult result = ReadResult::Ok;
  int item = 0;               // failed or first unread item
  std::string_view bad_text;  // the value that could not be read
  // A decimal comma: the digits before and after the comma, the line it
  // stands on (0: the line the read ended on) and the line the read ended
  // on when read as two values.
  bool decimal_comma = false;
  std::string_view before, after;
  int comma_line = 0;
  int end_line = 0;
};

// The lines the items of the last read from a file were read from (the
// item's value, or the line the read ended on for an item it did not
// reach), so that a check of a value names the line it stands on.  Kept
// under the file's opening (InFile::opening), which no later file shares;
// the state reset forgets them (forget_item_lines).
constexpr int kItemLines = 64;
struct ItemLines {
  std::uint64_t opening = 0;  // 0: no file
  int count = 0;
  int line[kItemLines] = {};
};
ItemLines g_item_lines;

// A decimal comma the read took for two values, whose verdict waits for the
// line the read ends on: its text is kept, since the line goes.
struct PendingComma {
  bool held = false;
  int item = 0;
  int line = 0;
  char text[48] = {};
  std::size_t before_len = 0, after_len = 0, len = 0;
};

// Digits alone (after an optional sign when `sign`).
bool plain_digits(std::string_view s, bool sign) {
  std::size_t k = 0;
  if (sign && k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
  if (k == s.size()) return false;
  for (; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return false;
  return true;
}

// The numbers the line holds from `pos` on, up to a slash or the first text
// that is no number (where its description begins).
int numbers_from(std::string_view line, std::size_t pos) {
  int count = 0;
  for (;;) {
    while (pos < line.size() && (is_space(line[pos]) || line[pos] == ',')) ++pos;
    if (pos >= line.size() || line[pos] == '/') return count;
    std::size_t end = pos;
    while (end < line.size() && !is_sep(line[end])) ++end;
    double v = 0.0;
    if (!detail::parse_double(line.substr(pos, end - pos), false, 0, v)) return count;
    ++count;
    pos = end;
  }
}

ListOutcome read_list_core(LineSource& src, ReadTarget* t, int n, PendingComma& pending) {
  ListOutcome out;
  const InFile* from = src.file ? src.file : file_holding(src.text);
  g_item_lines.opening = from ? from->opening() : 0;
  g_item_lines.count = std::min(n, kItemLines);
  const auto note_line = [&](int k) {
    if (from && k < kItemLines) g_item_lines.line[k] = from->line_number();
  };
  const auto note_rest = [&](int from_item) {
    for (int k = from_item; k < n; ++k) note_line(k);
  };
  int item = 0;
  std::string_view line;
  std::size_t pos = 0;
  bool have_line = false;
  bool after_value = false;  // a value ended and no comma followed it yet
  std::string unquoted;      // a quoted text with doubled quotes undone
  while (item < n) {
    if (!have_line) {
      if (!src.next(line)) {
        out.result = ReadResult::End;
        out.item = item;
        note_rest(item);
        return out;
      }
      have_line = true;
      pos = 0;
    }
    const bool line_started = pos > 0;
    while (pos < line.size() && is_space(line[pos])) ++pos;
    if (pos >= line.size()) {  // the line end acts as a blank
      // A line holding nothing, passed over for the next line's value.
      if (!line_started && src.file) note_blank_line(src.file->name(), src.file->line_number());
      have_line = false;
      continue;
    }
    char c = line[pos];
    if (c == '/') {  // the rest of the items keep their values
      note_rest(item);
      return out;
    }
    if (c == ',') {
      if (!after_value) note_line(item++);  // null value: the item keeps its value
      after_value = false;
      ++pos;
      continue;
    }
    // Optional repeat count r*.
    long long repeat = 1;
    std::size_t p = pos;
    while (p < line.size() && line[p] >= '0' && line[p] <= '9') ++p;
    if (p > pos && p < line.size() && line[p] == '*') {
      repeat = 0;
      for (std::size_t k = pos; k < p; ++k) {
        repeat = repeat * 10 + (line[k] - '0');
        if (repeat > 1000000000L) break;
      }
      if (repeat == 0) {
        note_rest(item);
        out.result = ReadResult::Bad;
        out.item = item;
        out.bad_text = line.substr(pos, p + 1 - pos);
        return out;
      }
      pos = p + 1;
    }
    // The value itself: quoted text, a word up to the next separator, or
    // nothing (r* followed by a separator: r null values).
    std::string_view value;
    bool quoted = false, null_value = false;
    std::size_t vstart = pos;
    if (pos < line.size() && (line[pos] == '\'' || line[pos] == '"')) {
      char q = line[pos++];
      quoted = true;
      unquoted.clear();
      while (pos < line.size()) {
        if (line[pos] == q) {
          if (pos + 1 < line.size() && line[pos + 1] == q) {
            unquoted.push_back(q);
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        unquoted.push_back(line[pos++]);
      }
      value = unquoted;
    } else if (pos >= line.size() || is_sep(line[pos])) {
      null_value = true;
    } else {
      while (pos < line.size() && !is_sep(line[pos])) ++pos;
      value = line.substr(vstart, pos - vstart);
      // A comma separates two values.  Digits, a comma and digits with no
      // point ("0,3") may instead be one real written with a decimal comma
      // (an integer has no decimals); that is refused only where the text
      // cannot be two values of the line: read as two, the line would hold
      // more numbers than the read takes, and the digits after the comma
      // would be lost to the description (or a later value would).  A
      // point on either side ("18.5,10.2", "9,0.99") makes it two values.
      if ((t[item].kind == ReadTarget::Real || t[item].kind == ReadTarget::Double) &&
          pos + 1 < line.size() && line[pos] == ',') {
        std::size_t end = pos + 1;
        while (end < line.size() && !is_sep(line[end])) ++end;
        const std::string_view after = line.substr(pos + 1, end - pos - 1);
        const long long taken = std::min<long long>(repeat, n - item);
        const int left = n - item - static_cast<int>(taken);
        if (plain_digits(value, true) && plain_digits(after, false)) {
          const int on_line = numbers_from(line, pos + 1);
          if (on_line > left) {
            note_rest(item);
            out.result = ReadResult::Bad;
            out.item = item;
            out.bad_text = line.substr(vstart, end - vstart);
            out.decimal_comma = true;
            out.before = value;
            out.after = after;
            return out;
          }
          // The read goes on to later lines: whether it leaves the line it
          // ends on more numbers than it takes is known there.
          const std::string_view text = line.substr(vstart, end - vstart);
          if (on_line < left && !pending.held && text.size() <= sizeof pending.text) {
            pending.held = true;
            pending.item = item;
            pending.line = src.file ? src.file->line_number() : 0;
            std::copy(text.begin(), text.end(), pending.text);
            pending.len = text.size();
            pending.before_len = value.size();
            pending.after_len = after.size();
          }
        }
      }
    }
    for (long long r = 0; r < repeat && item < n; ++r, ++item) {
      note_line(item);
      if (null_value) continue;
      if (!store(t[item], value, quoted, from)) {
        note_rest(item);
        out.result = ReadResult::Bad;
        out.item = item;
        out.bad_text = quoted ? line.substr(vstart, pos - vstart) : value;
        return out;
      }
    }
    after_value = true;
  }
  // Digits, a comma and digits read as two values on an earlier line of the
  // record, where the line the read ends on holds numbers beyond the last
  // value read: the record has one number more than it takes, so the comma
  // is a decimal comma (read as one number the record holds them all).
  if (pending.held && src.file && src.file->line_number() != pending.line &&
      numbers_from(line, pos) > 0) {
    const std::string_view text(pending.text, pending.len);
    out.result = ReadResult::Bad;
    out.item = pending.item;
    out.bad_text = text;
    out.decimal_comma = true;
    out.before = text.substr(0, pending.before_len);
    out.after = text.substr(pending.before_len + 1, pending.after_len);
    out.comma_line = pending.line;
    out.end_line = src.file->line_number();
  }
  return out;
}

// What a value of the item's kind is written as.
std::string accepted(const ReadTarget& t) {
  return t.kind == ReadTarget::Int ? "a whole number (as 12 or -3)"
                                   : "a number (as 0.35, -2 or 1.5E-3)";
}

std::string which_value(int item, int n) {
  return n > 1 ? "value " + std::to_string(item + 1) + " of " + std::to_string(n)
               : std::string("the value");
}

// Ends the run for a number that may be written with a decimal comma,
// naming the file, the line, the item (or the value's place in the read),
// the text and both its readings.
[[noreturn]] void fatal_malformed_value(std::string_view file, int line, std::string_view item,
                                        const ListOutcome& o, int n) {
  const std::string which = which_value(o.item, n);
  const std::string before(o.before), after(o.after);
  const std::string one = before + "." + after;
  const std::string left_over =
      o.comma_line > 0 ? "line " + std::to_string(o.end_line) + ", where the read of lines " +
                             std::to_string(o.comma_line) + " to " + std::to_string(o.end_line) +
                             " ends, more numbers than the "
                       : std::string("the line more numbers than the ");
  fatal_input_form(file, o.comma_line > 0 ? o.comma_line : line,
              item.empty() ? std::string_view(which) : item,
              (item.empty() ? std::string() : which + " ") + "\"" +
                  io::detail::shown_value(o.bad_text) + "\" is either two values, " + before +
                  " and " + after + ", which leave " + left_over +
                  std::to_string(n) + (n > 1 ? " values" : " value") +
                  " read from " + (o.comma_line > 0 ? "them" : "it") + ", or the number " + one +
                  " written with a decimal comma: write " + one +
                  " for the one number (decimals after a point), or a blank after the comma "
                  "for two values");
}

// `names`, when given, names each value of the read: the item shown is then
// `item` and the name of the value that fails.
[[noreturn]] void fail_required(InFile& f, std::string_view item, const ListOutcome& o, int n,
                   const ReadTarget* t, const char* const* names = nullptr) {
  std::string named;
  if (names && o.item >= 0 && o.item < n) {
    named = std::string(item) + ", " + names[o.item];
    item = named;
  }
  if (o.decimal_comma) fatal_malformed_value(f.name(), f.line_number(), item, o, n);
  const std::string which = which_value(o.item, n);
  if (o.result == ReadResult::End)
    fatal_input_form(f.name(), f.line_number() + 1, item,
                     "the file ends before " + which + "; the file needs a line holding " +
                    (n > 1 ? "the values" : "the value"));
  refuse_unreadable_value(f.name(), f.line_number(), item, which, o.bad_text, t[o.item].kind);
}

}  // namespace

void refuse_pointed_integer(std::string_view file, int line, std::string_view item,
                            std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  double number = 0.0;
  if (text.find_first_of(".eEdD") == std::string_view::npos ||
      !detail::parse_double(text, false, 0, number))
    return;
  fatal_input_form(file, line, item,
              "the value \"" + io::detail::shown_value(text) +
                  "\" is no whole number: the layout holds an integer there, written without "
                  "a point");
}

void refuse_unreadable_value(std::string_view file, int line, std::string_view item,
                             std::string_view which, std::string_view text,
                             ReadTarget::Kind kind, std::string_view after) {
  // A whole number written with a point gets the words every reader of a
  // whole number gives it.
  if (kind == ReadTarget::Int) refuse_pointed_integer(file, line, item, text);
  ReadTarget t{kind, nullptr, 0};
  const std::size_t first = text.find_first_not_of(' ');
  text = first == std::string_view::npos
             ? std::string_view()
             : text.substr(first, text.find_last_not_of(' ') - first + 1);
  // A number beyond the largest real is a number still, too large to hold.
  double number = 0.0;
  if (kind != ReadTarget::Int && detail::parse_double(text, false, 0, number) &&
      std::isfinite(number) && std::fabs(number) > static_cast<double>(FLT_MAX))
    fatal_input_form(file, line, item,
                     std::string(which) + " \"" + io::detail::shown_value(text) +
                         "\" lies beyond the largest number a real item holds (3.4E+38)");
  std::string detail(which);
  detail += " cannot be read: \"";
  detail += io::detail::shown_value(text);
  // A number that runs into the bar of the line's description is the
  // value with its blank left out.
  const std::size_t bar = text.find('|');
  if (bar != std::string_view::npos && bar > 0) {
    const std::string_view number = text.substr(0, bar);
    int i = 0;
    double x = 0.0;
    if (kind == ReadTarget::Int ? detail::parse_int(number, false, i)
                                : detail::parse_double(number, false, 0, x)) {
      detail += "\", the number " + std::string(number) +
                " written against the bar that begins the line's description: a blank before "
                "the bar is all that is missing; write \"" +
                std::string(number) + " |\"";
      fatal_input_form(file, line, item, detail);
    }
  }
  detail += "\"; write ";
  detail += accepted(t);
  detail += after;
  fatal_input_form(file, line, item, detail);
}

ReadResult read_list_targets(InFile& f, ReadTarget* targets, int n, int* bad_item) {
  LineSource src;
  src.file = &f;
  PendingComma pending;
  ListOutcome o = read_list_core(src, targets, n, pending);
  if (o.decimal_comma) fatal_malformed_value(f.name(), f.line_number(), {}, o, n);
  if (bad_item && o.result != ReadResult::Ok) *bad_item = o.item;
  return o.result;
}

ReadResult read_list_targets_str(std::string_view text, ReadTarget* targets, int n,
                                 int* bad_item) {
  LineSource src;
  src.text = text;
  PendingComma pending;
  ListOutcome o = read_list_core(src, targets, n, pending);
  // A line in hand that is the current line of the file last read names
  // that file; any other text reads the value as one that is no number.
  if (o.decimal_comma) {
    if (const InFile* f = file_holding(text))
      fatal_malformed_value(f->name(), f->line_number(), {}, o, n);
  }
  if (bad_item && o.result != ReadResult::Ok) *bad_item = o.item;
  return o.result;
}

ReadResult read_list_optional_named_targets(InFile& f, std::string_view item, ReadTarget* t,
                                            int n) {
  LineSource src;
  src.file = &f;
  PendingComma pending;
  ListOutcome o = read_list_core(src, t, n, pending);
  if (o.decimal_comma) fatal_malformed_value(f.name(), f.line_number(), item, o, n);
  return o.result;
}

void read_list_required_targets(InFile& f, std::string_view item, ReadTarget* t, int n) {
  LineSource src;
  src.file = &f;
  PendingComma pending;
  ListOutcome o = read_list_core(src, t, n, pending);
  if (o.result != ReadResult::Ok) fail_required(f, item, o, n, t);
}

ReadResult read_list_series_targets(InFile& f, std::string_view item, const char* const* names,
                                    ReadTarget* t, int n, int* unread_item) {
  LineSource src;
  src.file = &f;
  PendingComma pending;
  ListOutcome o = read_list_core(src, t, n, pending);
  if (o.result == ReadResult::Bad) fail_required(f, item, o, n, t, names);
  if (unread_item && o.result == ReadResult::End) *unread_item = o.item;
  return o.result;
}

ReadResult read_list_record_targets(std::string_view file, int line, std::string_view text,
                                    const char* const* names, ReadTarget* t, int n,
                                    int* unread_item) {
  LineSource src;
  src.text = text;
  PendingComma pending;
  const ListOutcome o = read_list_core(src, t, n, pending);
  const std::string_view item =
      names && o.item >= 0 && o.item < n ? std::string_view(names[o.item]) : std::string_view();
  if (o.decimal_comma) fatal_malformed_value(file, line, item, o, n);
  if (o.result == ReadResult::Bad)
    refuse_unreadable_value(file, line, item, which_value(o.item, n), o.bad_text,
                            t[o.item].kind);
  if (unread_item && o.result == ReadResult::End) *unread_item = o.item;
  return o.result;
}

namespace {

// The outcome of an optional line of `f`: a value that is no number at all,
// a decimal comma, or a whole-number item written with a point ends the run
// naming the file, the line and `item`; a value left blank before the line's
// description gives Bad (the item keeps what it holds).
ReadResult given_outcome(InFile& f, std::string_view item, const ListOutcome& o,
                         const ReadTarget* t, int n, bool pointed_integers) {
  if (o.result != ReadResult::Bad) return o.result;
  const bool left_blank = !o.bad_text.empty() && o.bad_text.front() == '|';
  if (left_blank && !o.decimal_comma) return o.result;
  if (!pointed_integers) {
    double number = 0.0;
    if (!o.decimal_comma && detail::parse_double(o.bad_text, false, 0, number)) return o.result;
  }
  fail_required(f, item, o, n, t);
}

}  // namespace

ReadResult read_list_given_targets(InFile& f, std::string_view item, ReadTarget* t, int n) {
  LineSource src;
  src.file = &f;
  PendingComma pending;
  return given_outcome(f, item, read_list_core(src, t, n, pending), t, n, true);
}

ReadResult read_list_given_kind_targets(InFile& f, std::string_view item, ReadTarget* t, int n) {
  LineSource src;
  src.file = &f;
  PendingComma pending;
  return given_outcome(f, item, read_list_core(src, t, n, pending), t, n, false);
}

ReadResult read_list_given_line_targets(InFile& f, std::string_view item, ReadTarget* t,
                                        int n) {
  LineSource src;
  src.text = f.current();
  PendingComma pending;
  const ListOutcome o = read_list_core(src, t, n, pending);
  if (o.decimal_comma) fatal_malformed_value(f.name(), f.line_number(), item, o, n);
  return given_outcome(f, item, o, t, n, true);
}

int item_line(const InFile& f, int item) {
  const ItemLines& t = g_item_lines;
  if (t.opening != 0 && t.opening == f.opening() && item >= 0 && item < t.count &&
      t.line[item] > 0)
    return t.line[item];
  return f.line_number();
}

void forget_item_lines() { g_item_lines = ItemLines{}; }

}  // namespace okav::io
