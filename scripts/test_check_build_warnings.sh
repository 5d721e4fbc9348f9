#!/usr/bin/env bash
# Shows that the build-warning check sees a new warning at once: in a
# temporary tree laid out as the project's it compiles, with the project's
# warning options and several compilers writing into one log at a time,
# sources of src/, tests/, bench/ and fuzz/, and the check must pass on the
# clean ones, fail on a warning planted in one of them (naming the file),
# and fail on a warning inside a header outside the project that a project
# file reaches (naming that file); each file named is touched, so that the
# next build compiles it again.
#   test_check_build_warnings.sh PYTHON CXX
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
python=$1
cxx=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
flags=(-c -Wall -Wextra -Wdouble-promotion -Wfloat-conversion -Wno-unused-parameter)

mkdir -p "$tmp/scripts" "$tmp/src" "$tmp/tests" "$tmp/bench" "$tmp/fuzz" "$tmp/outside" "$tmp/build/obj"
cp "$repo/scripts/check_build_warnings.py" "$tmp/scripts/"
for d in src tests bench fuzz; do
  printf 'int %s_area(int hectares) { return hectares * 100; }\n' "$d" > "$tmp/$d/clean.cpp"
done
# An unused local, as a mend left behind would leave it.
printf 'float runoff(float rain) {\n  float unused = rain;\n  return rain * 0.5f;\n}\n' > "$tmp/tests/planted.cpp"
# A header outside the project that warns where a project file reaches it.
printf 'template <class T> double doubled(T x) { return x * 2.0; }\n' > "$tmp/outside/lib.hpp"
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
  if out=$("$python" "$tmp/scripts/check_build_warnings.py" "$tmp/build" "$log" 2>&1); then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "FAIL: the check gave $got with $what:"; echo "$out"; failures=$((failures + 1))
  elif ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: with $what the check did not say '$text':"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok: $want with $what"
  fi
}

touched() {  # file, what
  if [ "$(stat -c %Y "$tmp/$1")" -lt "$(date -d '2001-01-01' +%s)" ]; then
    echo "FAIL: $1 was not touched after $2"; failures=$((failures + 1))
  fi
}

sources=(src/clean.cpp tests/clean.cpp bench/clean.cpp fuzz/clean.cpp)
build_log "$tmp/clean.log" "${sources[@]}"
expect pass "the clean sources" "$tmp/clean.log" "no compiler warning"

touch -d '2000-01-01' "$tmp/tests/planted.cpp"
build_log "$tmp/planted.log" "${sources[@]}" tests/planted.cpp
expect fail "an unused variable planted in tests/" "$tmp/planted.log" "tests/planted.cpp:2:"
touched tests/planted.cpp "its warning"

touch -d '2000-01-01' "$tmp/src/uses_lib.cpp"
build_log "$tmp/library.log" "${sources[@]}" src/uses_lib.cpp
expect fail "a warning inside a library header a project file reaches" "$tmp/library.log" \
  "reached from src/uses_lib.cpp"
touched src/uses_lib.cpp "the warning it reached"

if [ "$failures" -gt 0 ]; then
  echo "test_check_build_warnings: $failures failures"
  exit 1
fi
echo "test_check_build_warnings: every planted warning fails the check"
