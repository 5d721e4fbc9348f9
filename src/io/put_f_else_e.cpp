// Record fields whose layout form cannot hold every value the inputs admit:
// the values an F field certainly holds are written by the header's inline
// writers at once; the rest come here, are written in the F form and, where
// that gives asterisks, again in the same columns in an exponent form (or,
// for a number of years and the fitted fields of the input tables, with
// fewer decimals first).
#include <algorithm>
#include <cmath>
#include <string>

#include "io/format.hpp"

namespace okav::io {

void refill_overflow_e(std::string& out, std::size_t start, const float* v, int n, int w, int d) {
  if (start >= out.size() || out.find('*', start) == std::string::npos) return;
  std::string field;
  for (int i = 0; i < n; ++i) {
    const std::size_t at = start + static_cast<std::size_t>(i) * static_cast<std::size_t>(w);
    if (at + static_cast<std::size_t>(w) > out.size()) return;
    if (out.compare(at, 1, "*") != 0) continue;  // an asterisk fill starts in the first column
    field.clear();
    put_e(field, v[i], w, d);
    out.replace(at, static_cast<std::size_t>(w), field);
  }
}

namespace detail {

void put_f_else_e_wide(std::string& out, float v, int w, int d, int e_decimals) {
  const std::size_t start = out.size();
  put_f(out, v, w, d);
  refill_overflow_e(out, start, &v, 1, w, e_decimals);
}

void put_years_wide(std::string& out, float years, int w) {
  const std::size_t start = out.size();
  for (int d = 1; d >= 0; --d) {
    put_f(out, years, w, d);
    if (out.compare(start, 1, "*") != 0) return;
    out.resize(start);
  }
  put_i(out, std::lround(years), w);
}

void put_f_else_es_wide(std::string& out, float v, int w, int d, int d_pos, int d_neg) {
  const std::size_t start = out.size();
  put_f(out, v, w, d);
  if (out.compare(start, 1, "*") != 0) return;
  out.resize(start);
  put_es(out, v, w, v < 0.0f ? d_neg : d_pos);
}

}  // namespace detail

void put_f_fitted(std::string& out, double v, int w, int d) {
  const std::size_t start = out.size();
  for (int k = d; k >= 0; --k) {
    put_f(out, v, w, k);
    if (out.compare(start, 1, "*") != 0) return;
    out.resize(start);
  }
  put_es(out, v, w, std::max(0, w - (v < 0.0 ? 7 : 6)));
}

}  // namespace okav::io
