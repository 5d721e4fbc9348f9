#!/usr/bin/env bash
# Shows that the build-warning check sees a new warning at once: in a
# temporary tree laid out as the project's it compiles, with the project's
# warning options and several compilers writing into one log at a time,
# sources of src/, tests/, bench/ and fuzz/ of which one plants a warning,
# and the check must fail naming that file (and touch it, so that the next
# build compiles it again); the same log without the planted source passes,
# and so does a warning inside a header outside the tree.
#   test_check_build_warnings.sh CXX
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
cxx=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
flags=(-c -Wall -Wextra -Wdouble-promotion -Wfloat-conversion -Wno-unused-parameter)

mkdir -p "$tmp/scripts" "$tmp/src" "$tmp/tests" "$tmp/bench" "$tmp/fuzz" "$tmp/outside" "$tmp/build/obj"
cp "$repo/scripts/check_build_warnings.sh" "$tmp/scripts/"
for d in src tests bench fuzz; do
  printf 'int %s_area(int hectares) { return hectares * 100; }\n' "$d" > "$tmp/$d/clean.cpp"
done
# An unused local, as a mend left behind would leave it.
printf 'float runoff(float rain) {\n  float unused = rain;\n  return rain * 0.5f;\n}\n' > "$tmp/tests/planted.cpp"
# A header outside the project that warns where a project file includes it.
printf 'inline double doubled(float x) { return x * 2.0; }\n' > "$tmp/outside/lib.hpp"
printf '#include "lib.hpp"\ndouble twice(float x) { return doubled(x); }\n' > "$tmp/src/uses_lib.cpp"

# Compiles the given sources side by side from the build directory (the
# sources named relative to it, as some generators do), all into one log.
build_log() {
  local log=$1 f
  shift
  : > "$log"
  (cd "$tmp/build" && for f in "$@"; do
    "$cxx" "${flags[@]}" -I ../outside "../$f" -o "obj/$(basename "$f").o" >> "$log" 2>&1 &
  done; wait)
}

expect() {  # pass|fail, what, log, text the output must hold
  local want=$1 what=$2 log=$3 text=$4 got out
  if out=$(bash "$tmp/scripts/check_build_warnings.sh" "$tmp/build" "$log" 2>&1); then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "FAIL: the check gave $got with $what:"; echo "$out"; failures=$((failures + 1))
  elif ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: with $what the check did not say '$text':"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok: $want with $what"
  fi
}

sources=(src/clean.cpp tests/clean.cpp bench/clean.cpp fuzz/clean.cpp src/uses_lib.cpp)
build_log "$tmp/clean.log" "${sources[@]}"
expect pass "the clean sources" "$tmp/clean.log" "no compiler warning in the project's files"

touch -d '2000-01-01' "$tmp/tests/planted.cpp"
build_log "$tmp/planted.log" "${sources[@]}" tests/planted.cpp
expect fail "an unused variable planted in tests/" "$tmp/planted.log" "tests/planted.cpp:2:"
if [ "$(stat -c %Y "$tmp/tests/planted.cpp")" -lt "$(date -d '2001-01-01' +%s)" ]; then
  echo "FAIL: the file that warned was not touched"; failures=$((failures + 1))
fi

# A warning the compiler gives inside a header of the project's files
# includes, outside the tree, is listed and passes.
printf '%s\n' "In file included from ../src/uses_lib.cpp:1:" \
  "/usr/include/c++/12/bits/stl_algobase.h:431:30: warning: 'void* __builtin_memmove(void*, const void*, long unsigned int)' writing between 2 and 9223372036854775806 bytes [-Wstringop-overflow=]" \
  > "$tmp/library.log"
expect pass "a warning inside the standard library's headers" "$tmp/library.log" "outside the project's"

if [ "$failures" -gt 0 ]; then
  echo "test_check_build_warnings: $failures failures"
  exit 1
fi
echo "test_check_build_warnings: a planted warning fails the check"
