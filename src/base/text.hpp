// Fixed-length texts of the model state: exactly N characters, padded with
// blanks on the right, never holding a NUL.  An all-blank text means "none".
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace okav {

template <int N>
struct Text {
  static_assert(N > 0);
  char c[N];

  Text() { std::memset(c, ' ', N); }
  Text(std::string_view s) { assign(s); }  // NOLINT: assignment from literals is the usual use
  Text(const char* s) { assign(s); }       // NOLINT

  // Assignment pads with blanks or truncates to N characters; a NUL ends the source.
  void assign(std::string_view s) {
    std::size_t n = std::min<std::size_t>(s.size(), N);
    std::size_t k = 0;
    for (; k < n && s[k] != '\0'; ++k) c[k] = s[k];
    for (; k < static_cast<std::size_t>(N); ++k) c[k] = ' ';
  }
  Text& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  Text& operator=(const char* s) {
    assign(s);
    return *this;
  }
  template <int M>
  Text& operator=(const Text<M>& o) {
    assign(o.view());
    return *this;
  }

  static constexpr int size() { return N; }
  // All N characters.
  std::string_view view() const { return std::string_view(c, N); }
  // Without the trailing blanks.
  std::string_view trimmed() const {
    int n = N;
    while (n > 0 && c[n - 1] == ' ') --n;
    return std::string_view(c, static_cast<std::size_t>(n));
  }
  std::string str() const { return std::string(trimmed()); }
  bool blank() const { return trimmed().empty(); }
  char& operator[](int i) { return c[i]; }
  char operator[](int i) const { return c[i]; }
};

// Comparison ignores trailing blanks, so "abc" equals "abc   ".
template <int N, int M>
bool operator==(const Text<N>& a, const Text<M>& b) {
  return a.trimmed() == b.trimmed();
}
template <int N>
bool operator==(const Text<N>& a, std::string_view b) {
  while (!b.empty() && b.back() == ' ') b.remove_suffix(1);
  return a.trimmed() == b;
}
template <int N>
bool operator==(const Text<N>& a, const char* b) {
  return a == std::string_view(b);
}

}  // namespace okav
