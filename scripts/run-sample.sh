#!/usr/bin/env bash
# Builds the release program and runs it on the sample watershed in examples/.
# The run happens in a copy (build/sample-run) so the sample stays clean.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build/release -DOKAV_VARIANT=release -DOKAV_TESTS=OFF >/dev/null
cmake --build build/release -j"$jobs" >/dev/null
rm -rf build/sample-run
cp -r examples build/sample-run
cd build/sample-run
../release/okavsim
echo
echo " The program is build/release/okavsim; the sample's result files (output.std,"
echo " output.rch, output.sub, output.hru, ...) are in build/sample-run/."
