#!/usr/bin/env bash
# Builds the release program and runs it on the sample watershed in examples/.
# The run happens in a copy (build/sample-run) so the sample stays clean.
# The build shows its progress: the first one takes minutes, later ones
# rebuild only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
echo " Building the release program in build/release ..."
cmake -S . -B build/release -DOKAV_VARIANT=release -DOKAV_TESTS=OFF >/dev/null
cmake --build build/release -j"$jobs"
echo
echo " Running the sample watershed in build/sample-run ..."
rm -rf build/sample-run
cp -r examples build/sample-run
cd build/sample-run
../release/okavsim
echo
echo " The program is build/release/okavsim; the sample's result files (output.std,"
echo " output.rch, output.sub, output.hru, ...) are in build/sample-run/."
