#!/usr/bin/env bash
# Builds every variant and runs the test suite:
#   1. every line of the README's table of build variants, configured as it
#      reads and built with all its default targets: the 64-bit and 32-bit
#      release programs (the 32-bit one with SSE2 arithmetic) and the checked
#      build with the unit tests (the release line first, then the checked
#      one, then the rest); then the README's release test build line
#      (the unit tests in the 64-bit release build, its objects reused);
#      a compiler warning, in the project's own files or in a library header
#      they reach, fails each build (scripts/check_build_warnings.py), and
#      so does a release program that holds the standard stream library
#      (scripts/check_no_streams.sh),
#   2. the sample watershed and its measured-weather, sub-daily, transfer
#      (irrigation from a reach and the lake), sub-daily channel routing and
#      landscape-routing variants (the sub-daily one also with hourly printing
#      on and at option 3 with the urban structural BMPs, the channel routing
#      one also mixing without in-stream transformations and routing a
#      pesticide, and with the reach-outlet ponds of tests/data), a copy run
#      in two passes, printing daily, and a copy under soil carbon model 2,
#      run with both,
#      whose outputs must be identical, and every two-pass variant of
#      scripts/twopass_variants.sh, whose second passes must repeat the first
#      (in the background, one process),
#   3. the fuzz targets of the input readers (clang, one program holding
#      every target, about 5 s each, each first through its whole seed
#      corpus, four at a time, or one less than the cores on a smaller
#      machine, beside the checked program run whole),
#   4. the model's laws over every configuration the project derives
#      (scripts/model_laws.py, in the background from the moment the release
#      program is built, on one process less than the cores),
#   5. the unit tests in the release build (those the checked build's probes
#      and bounds checks do not hold) and in the checked build (bounds
#      checks, sanitizers), under ctest (a process per test suite) and each test
#      program once more run whole in one process, so that no test depends
#      on what an earlier one left behind (each started beside the steps
#      above as soon as its program is built).
# Every background run's status is collected at the end; the step lines give
# each step's wall and CPU seconds (a background run's CPU counts in the step
# it ends in), the background runs' own at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

mkdir -p build
# Where the time goes: as each step ends, its wall seconds and the CPU seconds (user +
# system) of the commands it waited for; a run in the background (the laws, each test
# program run whole) prints its own at the end (build/time-*.txt).
step_wall=$SECONDS
step_cpu=0
children_cpu() {  # sets cpu: the CPU seconds of the commands waited for so far
  times > build/times.txt  # in this shell: a subshell's count starts from 0
  cpu=$(awk 'NR == 2 { split($0, t, /[ms ]+/); print t[1] * 60 + t[2] + t[3] * 60 + t[4] }' build/times.txt)
}
step() {
  local cpu
  children_cpu
  echo "step: $1: $((SECONDS - step_wall)) s wall, $(awk -v a="$cpu" -v b="$step_cpu" 'BEGIN { printf "%.0f", a - b }') s CPU"
  step_wall=$SECONDS
  step_cpu=$cpu
}
# timed NAME COMMAND...: runs the command with its wall and CPU seconds into build/time-NAME.txt
timed() {
  local name=$1
  shift
  local TIMEFORMAT="step: $name (in the background): %R s wall, %U s user + %S s system CPU"
  { time "$@" 2>&3; } 3>&2 2> "build/time-$name.txt"
}
# Each unit test program run whole in one process: a test that reads what an
# earlier test left in the process, or leaves what a later one reads, fails
# there. The run takes one core (the checked program about ten minutes), so
# each starts as soon as its program is built and runs beside the steps
# that follow; their status is collected at the end.
run_whole() {
  local program=$1 log=$2
  if ASAN_OPTIONS=detect_leaks=0 "$program" > "$log" 2>&1; then
    echo "$program passes run whole ($(grep -c '^\[       OK \]' "$log") tests)"
  else
    echo "$program fails run whole:"
    grep -E '^\[  FAILED  \]' "$log" | head -20
    # What the first failing test printed, from its start to its failure.
    awk '/^\[ RUN      \]/ { n = 0 } { block[n++] = $0 } /^\[  FAILED  \]/ { for (i = 0; i < n && i < 40; i++) print block[i]; exit }' "$log"
    # The machine's room for the tests' files, for a failure that is the machine's.
    df -h . "${TMPDIR:-/tmp}" || true
    echo "open files allowed: $(ulimit -n)"
    tail -20 "$log"
    return 1
  fi
}
# The README's build lines, each as a new user types it (the 32-bit one is
# skipped with a note where the multilib compiler packages are missing, never
# in CI): the release line first, so that the model's laws run beside the
# builds that follow (on one process less than the machine's cores: the
# builds take the rest), then the checked line, whose test program run whole
# takes one core for about ten minutes, then every line of the table (the
# two built reused).
BUILD_JOBS=$jobs bash scripts/check_build_lines.sh release
step "the README's release build line"
timed laws python3 scripts/model_laws.py --jobs "$(( jobs > 2 ? jobs - 1 : 1 ))" > build/model-laws.log 2>&1 & laws_pid=$!
BUILD_JOBS=$jobs bash scripts/check_build_lines.sh checked
step "the README's checked build line"
timed checked-whole run_whole build/checked/tests/okav_tests build/okav-tests-whole-checked.log & checked_whole=$!
BUILD_JOBS=$jobs bash scripts/check_build_lines.sh
step "the README's other build lines"
# The README's line that builds the unit tests in the 64-bit release variant,
# run as words as it reads (only a configure line of the form of the table's
# is taken): in the release build directory, whose program objects it keeps.
release_tests_line=$( (grep -o '`cmake -S \. -B build/[A-Za-z0-9_.-]* -DOKAV_TESTS=ON`' README.md || true) | head -1 | tr -d '`')
if ! [[ $release_tests_line =~ ^cmake\ -S\ \.\ -B\ build/[A-Za-z0-9_][A-Za-z0-9_.-]*\ -DOKAV_TESTS=ON$ ]]; then
  echo "README.md: no release test build line of the form 'cmake -S . -B build/<dir> -DOKAV_TESTS=ON'"
  exit 1
fi
read -r -a release_tests_words <<<"$release_tests_line"
release_tests_dir=${release_tests_words[4]}
"${release_tests_words[@]}" >"build/configure-release-tests.log" 2>&1 ||
  { echo "'$release_tests_line' fails to configure:"; tail -20 build/configure-release-tests.log; exit 1; }
cmake --build "$release_tests_dir" -j"$jobs" 2>&1 | tee build/build-release-tests.log
python3 scripts/check_build_warnings.py "$release_tests_dir" build/build-release-tests.log
echo "$release_tests_dir built with the unit tests"
step "the release test build"
timed release-whole run_whole "$release_tests_dir/tests/okav_tests" build/okav-tests-whole-release.log & release_whole=$!
variants=(release)
if echo 'int main(){}' | g++ -m32 -x c++ - -o build/m32-probe >/dev/null 2>&1; then
  variants+=(release32)
fi
# No release program holds the standard stream library (its symbols): one
# string stream links it whole into the static program, some 470 KB of code
# and 400 KiB of peak memory in every run.
for v in "${variants[@]}"; do bash scripts/check_no_streams.sh "build/$v/okavsim"; done

for v in "${variants[@]}"; do
  rm -rf "build/sample-$v"
  cp -a examples "build/sample-$v"
  (cd "build/sample-$v" && "../$v/okavsim" > console.txt)
  (cd "build/sample-$v/measured" && "../../$v/okavsim" > console.txt)
  (cd "build/sample-$v/subdaily" && "../../$v/okavsim" > console.txt)
  (cd "build/sample-$v/transfer" && "../../$v/okavsim" > console.txt)
  (cd "build/sample-$v/routing" && "../../$v/okavsim" > console.txt)
  (cd "build/sample-$v/landscape" && "../../$v/okavsim" > console.txt)
  # sub-daily channel routing with the reaches mixing their steps without
  # transformations and routing atrazine (INSTREAM_QUALITY_OPTION 0 and
  # ROUTED_PEST 1 of basins.bsn)
  cp -a examples/routing "build/sample-$v/routing-mixing"
  sed -i 's/^\( *\)1\(    | INSTREAM_QUALITY_OPTION\)/\10\2/; s/^\( *\)0\(    | ROUTED_PEST\)/\11\2/' \
    "build/sample-$v/routing-mixing/basins.bsn"
  grep -q '^ *0    | INSTREAM_QUALITY_OPTION' "build/sample-$v/routing-mixing/basins.bsn"
  grep -q '^ *1    | ROUTED_PEST' "build/sample-$v/routing-mixing/basins.bsn"
  (cd "build/sample-$v/routing-mixing" && "../../$v/okavsim" > console.txt)
  # the sub-daily routing variant with a detention pond and a wet pond at
  # the outlet of reach 3 (tests/data/reach_ponds), printing hourq.out
  cp -a examples/routing "build/sample-$v/ponds"
  cp --remove-destination tests/data/reach_ponds/* "build/sample-$v/ponds/"
  (cd "build/sample-$v/ponds" && "../../$v/okavsim" > console.txt)
  # the sub-daily variant again with hourly printing on (file.cio line 74)
  # and the pond, wetland and pothole records (line 84: HRU 7's pothole)
  cp -a examples/subdaily "build/sample-$v/hourly"
  sed -i '74s/^\( *\)0/\11/; 84s/^\( *\)0/\11/' "build/sample-$v/hourly/file.cio"
  (cd "build/sample-$v/hourly" && "../../$v/okavsim" > console.txt)
  # the sub-daily variant at option 3 with subbasin 1's urban land draining
  # to sedimentation-filtration units and a retention-irrigation basin
  cp -a examples/subdaily "build/sample-$v/bmps"
  cp --remove-destination tests/data/bmp_units/* "build/sample-$v/bmps/"
  (cd "build/sample-$v/bmps" && "../../$v/okavsim" > console.txt)
  # the sample printing daily with the binary copies and the pesticide,
  # soil-water, soil-nutrient and water-body files, and yearly (file.cio
  # lines 59; 62, 75, 76, 79 and 84)
  for p in daily:1 yearly:2; do
    mkdir "build/sample-$v/${p%:*}"
    cp -a examples/*.* "build/sample-$v/${p%:*}"
    sed -i "59s/^\( *\)0/\1${p#*:}/" "build/sample-$v/${p%:*}/file.cio"
    [ "${p%:*}" = daily ] && sed -i '62s/^\( *\)0/\11/; 75s/^\( *\)0/\11/; 76s/^\( *\)0/\11/; 79s/^\( *\)0/\11/; 84s/^\( *\)0/\11/' "build/sample-$v/daily/file.cio"
    (cd "build/sample-$v/${p%:*}" && "../../$v/okavsim" > console.txt)
  done
  # the sample under soil carbon model 2 (CARBON_OPTION of basins.bsn)
  mkdir "build/sample-$v/carbon2"
  find examples -maxdepth 1 -type f -exec cp {} "build/sample-$v/carbon2/" \;
  sed -i 's/^\( *\)0\(    | CARBON_OPTION\)/\12\2/' "build/sample-$v/carbon2/basins.bsn"
  grep -q '^ *2    | CARBON_OPTION' "build/sample-$v/carbon2/basins.bsn"
  (cd "build/sample-$v/carbon2" && "../../$v/okavsim" > console.txt)
  # the sample run twice from its stored initial state (file.cio line 55),
  # printing daily (line 59)
  mkdir -p "build/sample-$v/twopass"
  find examples -maxdepth 1 -type f -exec cp {} "build/sample-$v/twopass/" \;
  sed -i '55s/^\( *\)0/\11/; 59s/^\( *\)0/\11/' "build/sample-$v/twopass/file.cio"
  (cd "build/sample-$v/twopass" && "../../$v/okavsim" > console.txt)
done
step "the sample and its variants"
# --- two passes of the sample, its variants and the option variants repeat
# each other in every record file (scripts/twopass_variants.sh): one process
# at a time, in the background beside the steps that follow ---
twopass_all() {
  local v
  for v in "${variants[@]}"; do
    bash scripts/twopass_variants.sh "build/$v/okavsim" "build/twopass-$v" || return 1
  done
}
timed twopass twopass_all > build/twopass.log 2>&1 & twopass_pid=$!
# The page headings carry the start-up date and time (line 2 of each page
# heading, columns 105-127), the only bytes of a run that depend on the
# clock: the comparison masks exactly those columns in copies of the runs.
mask_start_clock() {
  local f
  grep -rlI '' "$1" | while IFS= read -r f; do
    awk 'prev == "1" && length($0) == 127 && substr($0, 1, 4) == "    " {
           $0 = substr($0, 1, 104) "#######################"
         }
         { prev = $0; print }' "$f" > "$f.masked" && mv "$f.masked" "$f"
  done
}
if [ ${#variants[@]} -eq 2 ]; then
  for v in "${variants[@]}"; do
    rm -rf "build/sample-$v-masked"
    cp -a "build/sample-$v" "build/sample-$v-masked"
    mask_start_clock "build/sample-$v-masked"
  done
  if ! diff -r build/sample-release-masked build/sample-release32-masked > build/sample-diff.txt; then
    echo "64-bit and 32-bit runs of the sample watershed differ:"
    head -40 build/sample-diff.txt
    exit 1
  fi
  echo "64-bit and 32-bit runs of the sample watershed are identical"
  # the masked copies served the comparison only
  rm -rf build/sample-release-masked build/sample-release32-masked
fi
step "64-bit against 32-bit"

# Fuzz targets of the input readers, about 5 s each (each runs its whole seed
# corpus first, however long that takes, then mutates it), several at a time
# (clang with the libFuzzer runtime; .ci/run installs it, a developer's run
# without it skips this step, CI never does).
if echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long){return 0;}' |
    clang++ -fsanitize=fuzzer,address,undefined -x c++ - -o build/fuzz-probe >/dev/null 2>&1; then
  FUZZ_JOBS=${FUZZ_JOBS:-$(( jobs >= 8 ? 4 : (jobs > 2 ? jobs - 1 : 1) ))} BUILD_JOBS=$jobs FUZZ_SEED=${FUZZ_SEED:-1} bash scripts/fuzz.sh "${FUZZ_SECONDS:-5}"
elif [ "${CI:-}" = "true" ]; then
  echo "no clang with the libFuzzer runtime on the CI machine"
  exit 1
else
  echo "NOTE: no clang with the libFuzzer runtime; the fuzz targets are skipped"
fi
step "the fuzz targets"

# The release build's tests; the two-pass variants ran above with the
# release programs, and the checks whose outcome no build changes (of the
# sources, the scripts and their self-tests, the compiler's warnings, the
# generated watersheds the program starts up on, which the sanitized
# program reads there) run in the checked build's ctest below.
same_in_every_build='layering|input_reference_current|output_reference_current|references_catch_changed_limits_and_headings|build_warning_check_catches_a_planted_warning|model_laws_catch_planted_faults|stream_library_check_catches_planted_streams|generated_watersheds_repeat_and_are_read'
ctest --test-dir "$release_tests_dir" --output-on-failure -j"$jobs" -E "^(two_pass_.*|$same_in_every_build)\$"
step "the release build's ctest"
ctest --test-dir build/checked --output-on-failure -j"$jobs"
step "the checked build's ctest"

whole_status=0
wait "$release_whole" || whole_status=1
wait "$checked_whole" || whole_status=1
if wait "$twopass_pid"; then
  tail -1 build/twopass.log
else
  echo "the two-pass variants fail (build/twopass.log):"
  tail -40 build/twopass.log
  whole_status=1
fi
if wait "$laws_pid"; then
  tail -1 build/model-laws.log
else
  echo "the model's laws fail (build/model-laws.log):"
  head -60 build/model-laws.log
  whole_status=1
fi
cat build/time-release-whole.txt build/time-checked-whole.txt build/time-twopass.txt build/time-laws.txt 2>/dev/null || true
step "waiting for the background runs"
children_cpu
echo "step: the test command: ${SECONDS} s wall, ${cpu%.*} s CPU (its background runs included)"
exit "$whole_status"
