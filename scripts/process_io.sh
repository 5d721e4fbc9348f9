#!/usr/bin/env bash
# Regenerates docs/process_io.md, the table of the state items each step of
# the day reads and writes, from runs of the sample watershed and its
# variants in the checked build (the DaySteps test, which fails while the
# committed table is stale).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/checked -DOKAV_VARIANT=checked > /dev/null
cmake --build build/checked -j"${BUILD_JOBS:-4}" --target okav_tests
OKAV_WRITE_PROCESS_IO=1 ASAN_OPTIONS=detect_leaks=0 \
  build/checked/tests/okav_tests --gtest_filter='DaySteps.RecordedOnTheSampleAndItsVariants'
git --no-pager diff --stat -- docs/process_io.md || true
