// Decimal-to-binary conversion of the values read from input files.  The
// decimal text is normalised (sign, significant digits, power of ten) and
// handed to std::from_chars, which rounds correctly for float and double
// alike; values far outside the range are decided before conversion so that
// no floating-point overflow is ever raised while reading.
#include "io/numparse.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

namespace okav::io::detail {

namespace {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Significant digits kept; further digits only matter as "non-zero" (sticky).
constexpr int kMaxDigits = 800;

struct Decimal {
  bool neg = false;
  int ndig = 0;      // significant digits in dig (no leading zeros)
  long exp10 = 0;    // value = dig (read as an integer) * 10^exp10
  char dig[kMaxDigits + 2];
};

// Parses the decimal into d; false when the text is not a real number.
bool parse_decimal(std::string_view s, bool skip_blanks, int implied_d, Decimal& d) {
  std::size_t i = 0, n = s.size();
  auto skip = [&] {
    if (skip_blanks)
      while (i < n && is_blank(s[i])) ++i;
  };
  skip();
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    d.neg = s[i] == '-';
    ++i;
    skip();
  }
  bool any_digit = false, point = false, sticky = false;
  long scale = 0;  // power of ten of the last kept digit
  d.ndig = 0;
  for (; i < n; ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      any_digit = true;
      if (d.ndig < kMaxDigits && !(d.ndig == 0 && c == '0')) {
        d.dig[d.ndig++] = c;
        if (point) --scale;
      } else if (d.ndig == 0) {
        if (point) --scale;  // leading zero after the point
      } else {
        if (c != '0') sticky = true;
        if (!point) ++scale;  // dropped integer digit
      }
    } else if (c == '.' && !point) {
      point = true;
    } else if (skip_blanks && is_blank(c)) {
      continue;
    } else {
      break;
    }
  }
  if (!any_digit) return false;
  long e = 0;
  if (i < n) {
    char c = s[i];
    bool has_exp = false;
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q') {
      ++i;
      skip();
      has_exp = true;
    } else if (c == '+' || c == '-') {
      has_exp = true;  // 1.5-3 is 1.5E-3
    }
    if (!has_exp) return false;
    bool eneg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
      eneg = s[i] == '-';
      ++i;
      skip();
    }
    bool edig = false;
    for (; i < n; ++i) {
      char ch = s[i];
      if (ch >= '0' && ch <= '9') {
        edig = true;
        if (e < 100000000) e = e * 10 + (ch - '0');
      } else if (skip_blanks && is_blank(ch)) {
        continue;
      } else {
        break;
      }
    }
    if (!edig) return false;
    if (eneg) e = -e;
  }
  if (i != n) return false;
  if (!point) scale -= implied_d;
  if (sticky) {
    // Digits beyond those kept only decide a rounding: one non-zero digit
    // below the kept ones stands for all of them.
    d.dig[d.ndig++] = '1';
    --scale;
  }
  d.exp10 = e + scale;
  return true;
}

// Converts the parsed decimal; max_lead/min_lead bound the power of ten of
// the leading digit for the type (beyond max: refused; below min: zero).
template <class T>
bool convert(const Decimal& d, int max_lead, int min_lead, T& out) {
  if (d.ndig == 0) {
    out = d.neg ? -T(0) : T(0);
    return true;
  }
  long lead = d.ndig + d.exp10 - 1;
  if (lead > max_lead) return false;
  if (lead < min_lead) {
    out = d.neg ? -T(0) : T(0);
    return true;
  }
  char buf[kMaxDigits + 40];
  int k = 0;
  std::memcpy(buf, d.dig, static_cast<std::size_t>(d.ndig));
  k = d.ndig;
  buf[k++] = 'e';
  auto r = std::to_chars(buf + k, buf + sizeof buf, d.exp10);
  T v{};
  auto res = std::from_chars(buf, r.ptr, v, std::chars_format::scientific);
  if (res.ec == std::errc::result_out_of_range) {
    if (lead > 0) return false;
    v = T(0);
  } else if (res.ec != std::errc()) {
    return false;
  }
  out = d.neg ? -v : v;
  return true;
}

}  // namespace

bool parse_int(std::string_view s, bool skip_blanks, int& out) {
  std::size_t i = 0, n = s.size();
  auto skip = [&] {
    if (skip_blanks)
      while (i < n && is_blank(s[i])) ++i;
  };
  skip();
  bool neg = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    neg = s[i] == '-';
    ++i;
  }
  long long v = 0;
  bool any = false;
  for (; i < n; ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      any = true;
      v = v * 10 + (c - '0');
      if (v > static_cast<long long>(INT_MAX) + 1) return false;
    } else if (skip_blanks && is_blank(c)) {
      continue;
    } else {
      return false;
    }
  }
  if (!any) return false;
  if (neg) v = -v;
  if (v > INT_MAX || v < INT_MIN) return false;
  out = static_cast<int>(v);
  return true;
}

bool parse_float(std::string_view s, bool skip_blanks, int implied_d, float& out) {
  Decimal d;
  if (!parse_decimal(s, skip_blanks, implied_d, d)) return false;
  return convert<float>(d, 39, -47, out);
}

bool parse_double(std::string_view s, bool skip_blanks, int implied_d, double& out) {
  Decimal d;
  if (!parse_decimal(s, skip_blanks, implied_d, d)) return false;
  return convert<double>(d, 309, -326, out);
}

const char* malformed_number(std::string_view s, bool fixed) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t k = 1; k + 1 < s.size(); ++k)
    if (s[k] == ',' && digit(s[k - 1]) && digit(s[k + 1]))
      return "a decimal comma: decimals are written after a point (0.3, not 0,3)";
  if (!fixed) return nullptr;
  std::size_t b = 0, e = s.size();
  while (b < e && is_blank(s[b])) ++b;
  while (e > b && is_blank(s[e - 1])) --e;
  // A sign followed by blanks and digits ("+  1", "- 5") is the signed
  // number, as the fixed-column rule of ignored blanks reads it: no value
  // of a neighbouring column can have run into it.
  if (b < e && (s[b] == '+' || s[b] == '-')) {
    ++b;
    while (b < e && is_blank(s[b])) ++b;
  }
  for (std::size_t k = b; k < e; ++k)
    if (s[k] == ' ')
      return "a blank inside the number: a value that runs across its column's edge "
             "(written one column off) would be read with the blank dropped; write the "
             "number within its columns, without blanks between its digits";
  return nullptr;
}

std::string shown_value(std::string_view s) {
  constexpr std::size_t kShown = 40;
  std::string out;
  for (std::size_t k = 0; k < s.size() && k < kShown; ++k) {
    const unsigned char c = static_cast<unsigned char>(s[k]);
    out.push_back(c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c));
  }
  if (s.size() > kShown) out += "...";
  return out;
}

void assign_text(const ReadTarget& t, std::string_view s) {
  if (t.kind == ReadTarget::String) {
    static_cast<std::string*>(t.ptr)->assign(s.data(), s.size());
    return;
  }
  char* c = static_cast<char*>(t.ptr);
  std::size_t n = static_cast<std::size_t>(t.len);
  std::size_t k = 0;
  for (; k < n && k < s.size() && s[k] != '\0'; ++k) c[k] = s[k];
  for (; k < n; ++k) c[k] = ' ';
}

}  // namespace okav::io::detail
