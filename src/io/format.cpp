// Fixed-column records: compiling edit-descriptor texts into the
// descriptors the readers and writers walk.
#include "io/format.hpp"

#include <algorithm>

#include <cctype>
#include <string>

#include "base/fatal.hpp"

namespace okav::io {

namespace {

// Quotes the text it is handed: the parser passes its trimmed text without the outer parentheses,
// the constructor the text as given. It never returns, so the checks below go on without an else
// or a return of their own.
[[noreturn]] void bad_format(std::string_view text, std::string_view why) {
  std::string m = "internal error: edit descriptors \"";
  m += text;
  m += "\" cannot be used: ";
  m += why;
  fatal(m);
}

// The kinds that use up an item; the others only move the position, hold literal text or end a
// record.
bool is_data(EditDesc::Kind k) {
  return k == EditDesc::I || k == EditDesc::F || k == EditDesc::E || k == EditDesc::A;
}

// Nested repeats multiply, 1000(1000(1000(i4))) asking for 10^9 descriptors, so this limit is
// tested before the copies are made.
constexpr std::size_t kMaxExpanded = 1u << 20;

// A recursive descent over `s` with one cursor `i` that all nested calls of list() share: an inner
// call leaves it just past its ')' and the outer one goes on from there.
struct FormatParser {
  std::string_view s;
  std::size_t i = 0;

  void blanks() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  }
  bool digit() const { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }
  // Gives 0 when no digit stands at the cursor, so callers that need a number test digit() first.
  // Testing the limit after each digit keeps `v` below about 10^9 before the next test, within a
  // 32-bit long and the int returned.
  int number() {
    long v = 0;
    while (digit()) {
      v = v * 10 + (s[i++] - '0');
      if (v > 100000000L) bad_format(s, "number too large");
    }
    return static_cast<int>(v);
  }
  // Reads s[i] unchecked: the cursor must be before the end of the text.
  char upper() const { return static_cast<char>(std::toupper(static_cast<unsigned char>(s[i]))); }

  // Parses a list up to the closing ')' (or the end at top level) and
  // appends its expansion; `top_group` receives the start of the last
  // top-level group.
  void list(std::vector<EditDesc>& out, bool top, int* top_group) {
    for (;;) {
      blanks();
      if (i >= s.size()) {
        if (!top) bad_format(s, "missing ')'");
        return;
      }
      char c = s[i];
      if (c == ')') {
        if (top) bad_format(s, "unbalanced ')'");
        ++i;
        return;
      }
      // Commas are merely skipped, so "i4 f8.3" and "i4,,f8.3" compile like "i4,f8.3".
      if (c == ',') {
        ++i;
        continue;
      }
      if (c == '\'' || c == '"') {
        EditDesc d;
        d.kind = EditDesc::Lit;
        ++i;
        for (;;) {
          if (i >= s.size()) bad_format(s, "unterminated text");
          if (s[i] == c) {
            // A doubled quote stands for one quote character: 'it''s' gives it's.
            if (i + 1 < s.size() && s[i + 1] == c) {
              d.lit.push_back(c);
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          d.lit.push_back(s[i++]);
        }
        out.push_back(std::move(d));
        continue;
      }
      if (c == '/') {
        ++i;
        EditDesc d;
        d.kind = EditDesc::Slash;
        out.push_back(d);
        continue;
      }
      // -1 means no count was written, which stands for 1; a written 0 stays apart from it and is
      // refused for groups and most descriptors.
      int rep = -1;
      if (digit()) {
        rep = number();
        blanks();
        if (i >= s.size()) bad_format(s, "repeat count without descriptor");
      }
      if (s[i] == '(') {
        ++i;
        // The group is expanded on its own, then copied r times. For "a,3(1x,e10.4)" `start` is 1
        // and `out` ends with 1 + 3 * 2 = 7 descriptors; reversion at 1 runs all three repeats
        // again. Inner groups get a null `top_group`, and a later top-level group overwrites an
        // earlier one.
        std::size_t start = out.size();
        std::vector<EditDesc> group;
        list(group, false, nullptr);
        int r = rep < 0 ? 1 : rep;
        if (r < 1) bad_format(s, "zero repeat count");
        if (group.size() * static_cast<std::size_t>(r) > kMaxExpanded) bad_format(s, "too long");
        for (int k = 0; k < r; ++k) out.insert(out.end(), group.begin(), group.end());
        if (top && top_group) *top_group = static_cast<int>(start);
        continue;
      }
      if (s[i] == '/') {  // r/ : r record ends
        ++i;
        EditDesc d;
        d.kind = EditDesc::Slash;
        for (int k = 0; k < (rep < 0 ? 1 : rep); ++k) out.push_back(d);
        continue;
      }
      EditDesc d;
      char u = upper();
      ++i;
      switch (u) {
        case 'I':
          d.kind = EditDesc::I;
          d.w = number();
          d.d = -1;
          if (i < s.size() && s[i] == '.') {
            ++i;
            d.d = number();
          }
          break;
        case 'F':
        case 'E':
          d.kind = u == 'F' ? EditDesc::F : EditDesc::E;
          if (d.kind == EditDesc::E && i < s.size() && upper() == 'S') {  // ESw.d
            ++i;
            d.sci = true;
          }
          if (!digit()) bad_format(s, "real field without width");
          d.w = number();
          if (i >= s.size() || s[i] != '.') bad_format(s, "real field without decimals");
          ++i;
          d.d = number();
          // The exponent width must follow the decimals directly; in "e10.4,e12.5" the comma keeps
          // the second E a descriptor of its own.
          if (d.kind == EditDesc::E && i < s.size() && upper() == 'E') {
            ++i;
            d.e = number();
            if (d.e < 1) bad_format(s, "exponent width");
          }
          break;
        case 'A':
          d.kind = EditDesc::A;
          d.w = digit() ? number() : 0;
          break;
        case 'X':
          d.kind = EditDesc::X;
          // The count is the width here: 5x becomes one descriptor of w = 5, and clearing `rep`
          // keeps it from being repeated below.
          d.w = rep < 0 ? 1 : rep;
          rep = -1;
          break;
        case 'T':
          if (i < s.size() && (upper() == 'L' || upper() == 'R')) {
            d.kind = upper() == 'L' ? EditDesc::TL : EditDesc::TR;
            ++i;
          } else {
            d.kind = EditDesc::T;
          }
          if (!digit()) bad_format(s, "tab without column");
          d.w = number();
          break;
        // A count followed by a comma or ')' also ends here.
        default:
          bad_format(s, "unknown descriptor");
      }
      int r = rep < 0 ? 1 : rep;
      if (r < 1) bad_format(s, "zero repeat count");
      if (out.size() + static_cast<std::size_t>(r) > kMaxExpanded) bad_format(s, "too long");
      for (int k = 0; k < r; ++k) out.push_back(d);
    }
  }
};

}  // namespace

Format::Format(std::string_view text) {
  std::string_view in = text;
  while (!in.empty() && (in.front() == ' ' || in.front() == '\t')) in.remove_prefix(1);
  while (!in.empty() && (in.back() == ' ' || in.back() == '\t')) in.remove_suffix(1);
  if (!in.empty() && in.front() == '(') {
    // A lone "(" fails this test too, so the size is at least 2 when both ends are cut off.
    if (in.back() != ')') bad_format(text, "missing ')'");
    in = in.substr(1, in.size() - 2);
  }
  FormatParser p{in};
  int top_group = -1;
  p.list(descs_, true, &top_group);
  reversion_ = top_group < 0 ? 0 : top_group;
  for (std::size_t j = 0; j < descs_.size(); ++j) {
    if (!is_data(descs_[j].kind)) continue;
    ++data_count_;
    if (descs_[j].kind == EditDesc::A) has_text_ = true;
    if (static_cast<int>(j) >= reversion_) reversion_has_data_ = true;
  }
  // The columns of the first record's numeric fields, as a read moves
  // through them; none kept where a text field's width is the line's.
  long pos = 0;
  // "i4,1x,2f8.3" gives the columns {0,4}, {5,8} and {13,8}.
  for (const EditDesc& d : descs_) {
    if (d.kind == EditDesc::Slash) break;
    switch (d.kind) {
      case EditDesc::Lit:
        pos += static_cast<long>(d.lit.size());
        break;
      case EditDesc::X:
      case EditDesc::TR:
        pos += d.w;
        break;
      case EditDesc::T:
        // Tab columns count from 1, `pos` from 0.
        pos = d.w > 0 ? d.w - 1 : 0;
        break;
      case EditDesc::TL:
        pos = std::max(0L, pos - d.w);
        break;
      default:
        // Without a fixed width the positions after this field are unknown, so the columns already
        // gathered are dropped as well.
        if (d.kind == EditDesc::A || d.w <= 0) {
          number_columns_.clear();
          return;
        }
        // Records of more fields (the gages of a weather record) take the
        // whole check past these.
        if (number_columns_.size() == kNumberColumnsKept) return;
        number_columns_.push_back({static_cast<int>(pos), d.w});
        pos += d.w;
        break;
    }
  }
}

}  // namespace okav::io
