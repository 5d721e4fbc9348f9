#!/usr/bin/env bash
# Builds the fuzz targets of the input readers and runs each for SECONDS
# (default 20), at most FUZZ_JOBS (default 3) at a time.  Each target starts
# from its seed corpus (the sample watershed's files, fuzz/targets/*.seeds)
# and keeps what it finds under build/fuzz/corpus/<target>.  A crash,
# sanitizer report, bounds-check failure, trap, hang or leak is a finding:
# it is saved under build/fuzz/findings/ and the script exits 1.  FUZZ_SEED
# fixes the fuzzers' random seed (the test command uses one, so that a run
# repeats the same search rather than a new one each time).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
jobs=${FUZZ_JOBS:-3}
build=$PWD/build/fuzz

CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S . -B "$build" -DOKAV_VARIANT=fuzz -DOKAV_TESTS=OFF >/dev/null
cmake --build "$build" -j"${BUILD_JOBS:-$(nproc)}" 2>&1 | tee "$build/build.log"
python3 scripts/check_build_warnings.py "$build" "$build/build.log"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in fuzz/targets/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

mkdir -p "$build/findings" "$build/logs"
run_target() {
  local name=$1
  local corpus=$build/corpus/$name
  mkdir -p "$corpus"
  for s in $(cat "fuzz/targets/$name.seeds"); do
    if [ -d "$s" ]; then cp -L "$s"/* "$corpus"/ 2>/dev/null || true; else cp -L "$s" "$corpus"/; fi
  done
  local status=0
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 ${FUZZ_SEED:+-seed=$FUZZ_SEED} -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
    "$corpus" >"$build/logs/$name.log" 2>&1 || status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$name.log" | tail -1)
  if [ "$status" -ne 0 ]; then
    echo "FINDING $name (exit $status, ${runs:-?} executions): $build/logs/$name.log"
    grep -m3 -E "ERROR|SUMMARY|bounds check|deadly signal|timeout" "$build/logs/$name.log" || true
    return 1
  fi
  echo "ok      $name: ${runs:-?} executions, no finding"
}
export -f run_target
export build seconds FUZZ_SEED

failed=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_target {}' || failed=1
if [ $failed -ne 0 ]; then
  echo "fuzzing found faults (see $build/findings and $build/logs)"
  exit 1
fi
echo "fuzzing: ${#targets[@]} targets, ${seconds} s each, no finding"
