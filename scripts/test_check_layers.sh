#!/usr/bin/env bash
# Shows that the layer check cannot be fooled: in a temporary copy of the
# sources it plants one upward include at a time, in each spelling the
# preprocessor accepts, and in a temporary set of the core library's objects
# one object that calls a routine of a higher layer without including its
# header; the check must fail on each, naming the file, and pass on the
# sources and objects as they are.
#   test_check_layers.sh OBJDIR CXX
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
objdir="$(cd "$1" && pwd)"
cxx="$2"
check="$repo/scripts/check_layers.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

expect_fail() {  # what, expected text, check arguments...
  local what=$1 text=$2 out
  shift 2
  if out=$(bash "$check" "$@" 2>&1); then
    echo "FAIL: the check passed with $what"; failures=$((failures + 1))
  elif ! grep -qF -- "$text" <<< "$out"; then
    echo "FAIL: with $what the check did not say '$text':"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok: $what: $(grep -F -- "$text" <<< "$out" | head -1)"
  fi
}

# The sources and the objects as they are pass.
bash "$check" --root "$repo" > /dev/null || { echo "FAIL: includes of the sources"; failures=$((failures + 1)); }
bash "$check" --root "$repo" --symbols "$objdir" > /dev/null ||
  { echo "FAIL: symbols of the objects"; failures=$((failures + 1)); }

# Upward includes: file, line added, text the check must print.
plants=(
  'src/base/caps.cpp|#include "driver/driver.hpp"|src/base/caps.cpp:'
  'src/io/format.hpp|#  include   <routing/routing.hpp>|src/io/format.hpp:'
  'src/state/zero.hpp|	#	include"../output/output.hpp"|src/state/zero.hpp:'
  'src/land/weather/tgen.cpp|#include "../../driver/main.hpp"|src/land/weather/tgen.cpp:'
  'src/input/planted.h|#include "land/land.hpp"|src/input/planted.h:'
  'src/input/planted.inc|#include <driver/main.hpp>|src/input/planted.inc:'
  'src/base/caps.cpp|#include OKAV_HEADER|cannot be checked'
  'src/base/caps.cpp|#include "land/no_such_header.hpp"|no file of the sources'
  'src/planted.cpp|#include "base/caps.hpp"|src/planted.cpp: lies in no layer'
)
for p in "${plants[@]}"; do
  IFS='|' read -r file line text <<< "$p"
  rm -rf "$tmp/copy"
  mkdir -p "$tmp/copy"
  cp -a "$repo/src" "$tmp/copy/src"
  mkdir -p "$(dirname "$tmp/copy/$file")"
  printf '%s\n' "$line" >> "$tmp/copy/$file"
  expect_fail "'$line' in $file" "$text" --root "$tmp/copy"
done

# An upward call: the character helpers of the base layer calling the
# simulation pass of the driver through a declaration of their own.
mkdir -p "$tmp/objects"
(cd "$objdir" && find src -name '*.o' -print0) | while IFS= read -r -d '' o; do
  mkdir -p "$tmp/objects/$(dirname "$o")"
  ln -s "$objdir/$o" "$tmp/objects/$o"
done
{ cat "$repo/src/base/caps.cpp"
  printf '%s\n' 'namespace okav { void SIMULATE(); void planted_call() { SIMULATE(); } }'
} > "$tmp/caps.cpp"
rm "$tmp/objects/src/base/caps.cpp.o"
"$cxx" -std=c++20 -I "$repo/src" -c "$tmp/caps.cpp" -o "$tmp/objects/src/base/caps.cpp.o"
expect_fail "a call of SIMULATE from src/base/caps.cpp" \
  "src/base/caps.cpp uses okav::SIMULATE(), defined only in src/driver/simulate.cpp of a higher layer" \
  --root "$repo" --symbols "$tmp/objects"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "the layer check fails on every planted upward include and call"
