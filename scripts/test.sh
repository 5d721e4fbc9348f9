#!/usr/bin/env bash
# Builds every variant and runs the test suite:
#   1. 64-bit and 32-bit release programs (the 32-bit one with SSE2 arithmetic),
#   2. the sample watershed and its measured-weather variant run with both,
#      whose outputs must be identical,
#   3. the checked build (bounds checks, sanitizers) with the unit tests.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake -S . -B build/release -DOKAV_VARIANT=release -DOKAV_TESTS=OFF
cmake --build build/release -j"$jobs"
cmake -S . -B build/release32 -DOKAV_VARIANT=release -DOKAV_M32=ON -DOKAV_TESTS=OFF
cmake --build build/release32 -j"$jobs"

for v in release release32; do
  rm -rf "build/sample-$v"
  cp -a examples "build/sample-$v"
  (cd "build/sample-$v" && "../$v/okavsim" > console.txt)
  (cd "build/sample-$v/measured" && "../../$v/okavsim" > console.txt)
done
if ! diff -r build/sample-release build/sample-release32 > build/sample-diff.txt; then
  echo "64-bit and 32-bit runs of the sample watershed differ:"
  head -40 build/sample-diff.txt
  exit 1
fi
echo "64-bit and 32-bit runs of the sample watershed are identical"

cmake -S . -B build/checked -DOKAV_VARIANT=checked
cmake --build build/checked -j"$jobs"
ctest --test-dir build/checked --output-on-failure -j"$jobs"
