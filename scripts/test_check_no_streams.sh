#!/usr/bin/env bash
# Shows that the stream library check cannot be fooled: small programs built
# as the release program is (static where the static libraries are at hand)
# that split a line with an std::istringstream, write with std::cout or
# format with an std::ostringstream must fail it, naming the stream's class;
# a program stripped of its symbols must fail it too; a program that reads
# with its own loop and writes with std::printf must pass.
#   test_check_no_streams.sh CXX
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
cxx="$1"
check="$repo/scripts/check_no_streams.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

build() {  # name, source
  printf '%s\n' "$2" > "$tmp/$1.cpp"
  "$cxx" -std=c++20 -O2 -static -o "$tmp/$1" "$tmp/$1.cpp" 2> /dev/null ||
    "$cxx" -std=c++20 -O2 -o "$tmp/$1" "$tmp/$1.cpp"
}
expect_fail() {  # program, expected text
  local out
  if out=$(bash "$check" "$tmp/$1" 2>&1); then
    echo "FAIL: the check passed on $1"; failures=$((failures + 1))
  elif ! grep -qF -- "$2" <<< "$out"; then
    echo "FAIL: on $1 the check did not say '$2':"; echo "$out" | head -20; failures=$((failures + 1))
  else
    echo "ok: $1: $(grep -F -- "$2" <<< "$out" | head -1 | cut -c1-120)"
  fi
}

build plain '#include <cstdio>
#include <string>
int main(int n, char** v) {
  std::string s(n > 1 ? v[1] : "1 AGRL 4");
  int words = 0;
  bool in = false;
  for (char c : s) { const bool w = c == 32 || c == 9; if (!w && !in) ++words; in = !w; }
  std::printf("%d %s\n", words, s.c_str());
}'
build split '#include <cstdio>
#include <sstream>
#include <string>
int main(int n, char** v) {
  std::istringstream words(n > 1 ? v[1] : "1 AGRL 4");
  std::string w;
  int given = 0;
  while (words >> w) ++given;
  std::printf("%d\n", given);
}'
build console '#include <iostream>
int main() { std::cout << "day 1\n"; }'
build format '#include <cstdio>
#include <sstream>
int main(int n, char**) { std::ostringstream s; s << n * 0.5; std::puts(s.str().c_str()); }'
cp "$tmp/plain" "$tmp/stripped"
strip "$tmp/stripped"

if out=$(bash "$check" "$tmp/plain" 2>&1); then
  echo "ok: plain: $out"
else
  echo "FAIL: the check fails on a program without streams:"; echo "$out" | head -20; failures=$((failures + 1))
fi
expect_fail split "std::__cxx11::basic_istringstream:"
expect_fail console "std::basic_ostream:"
expect_fail format "std::__cxx11::basic_ostringstream:"
expect_fail stripped "no symbols of"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "the stream library check fails on every planted stream"
