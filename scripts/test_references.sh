#!/usr/bin/env bash
# Shows that the reference checks cannot drift from the sources: in a copy of
# the sources and the references it changes one reader limit or writer
# heading at a time by hand (a named bound, a bound coded in a reader's own
# refusal, however its message is built, a value a reader moves into range,
# a bound of a shared limit check, a table bound of a configuration
# command's number, the condition or the named bound of a range refusal
# alone, a result heading) and each time the check of its reference must
# fail; on the unchanged copy both checks pass.
#   test_references.sh PYTHON WORK
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
python=$1
work=$2

# Each case works in a copy of its own under WORK (`copy`), so that the cases
# run side by side, a few at a time.
fresh_copy() {
  rm -rf "$copy"
  mkdir -p "$copy"
  cp -r "$repo/scripts" "$repo/docs" "$copy/"
  cp -r "$repo/src" "$copy/"
}

# Replaces the first `from` of `file` (relative to the copy) by `to`, every
# one where `file` ends in `*`; where `file` is a directory, in the one
# source under it that holds `from` (a check that stands in whichever file
# holds its command).
change() {
  "$python" - "$copy/$1" "$2" "$3" <<'EOF'
import pathlib, sys
path, old, new = sys.argv[1:]
every = path.endswith("*")
path = path.rstrip("*")
if pathlib.Path(path).is_dir():
    holders = [p for p in sorted(pathlib.Path(path).rglob("*.[ch]pp")) if old in p.read_text()]
    if len(holders) != 1:
        sys.exit(f"test_references: '{old}' stands in {len(holders)} sources under {path}, not 1")
    path = str(holders[0])
text = open(path).read()
if old not in text:
    sys.exit(f"test_references: '{old}' is not in {path}")
open(path, "w").write(text.replace(old, new.replace("\\n", "\n"), -1 if every else 1))
EOF
}

# A case's verdict is written to its copy's `verdict` file: "ok" or "FAIL"
# with what the check printed.
expect() {  # pass|fail, script, what
  local want=$1 script=$2 what=$3 got
  if "$python" "$copy/scripts/$script" --check > "$copy/out.txt" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" = "$want" ]; then
    echo "ok: $script --check: $want with $what" > "$copy/verdict"
  else
    { echo "FAIL: $script --check: $got with $what:"; head -20 "$copy/out.txt"; } > "$copy/verdict"
  fi
}

rm -rf "$work"
mkdir -p "$work"
jobs=$(nproc)
cases=0
# Starts case N in the background (at most `jobs` at a time): its own copy,
# the change (if any), then the check.
start_case() {  # n, file, from, to, want, script, what
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  (
    copy="$work/case$1"
    fresh_copy
    if [ -n "$2" ]; then change "$2" "$3" "$4" || { echo "FAIL: the change for $7 cannot be made" > "$copy/verdict"; exit 0; }; fi
    expect "$5" "$6" "$7"
  ) &
}

start_case $((++cases)) "" "" "" pass input_reference.py "the sources as they are"
start_case $((++cases)) "" "" "" pass output_reference.py "the sources as they are"

while IFS='|' read -r file from to what; do
  [ -n "$file" ] || continue
  script=input_reference.py
  [[ $what == *heading* ]] && script=output_reference.py
  start_case $((++cases)) "$file" "$from" "$to" fail "$script" "$what"
done <<'EOF'
src/input/readsepticbz.cpp|kDeepestEffluent = 1000.0f|kDeepestEffluent = 2000.0f|the septic effluent ceiling (a named bound of a hand-coded refusal)
src/input/readsepticbz.cpp|static_cast<double>(kDeepestEffluent)))|2.0 * static_cast<double>(kDeepestEffluent)))|the septic effluent ceiling doubled in the condition itself
src/input/readsepticbz.cpp|SEP_CAP(h) >= 1.0f|SEP_CAP(h) >= 2.0f|the septic capacity's lower bound (a number in a hand-coded refusal)
src/input/readwus.cpp|kDeepestDailyAddition = 2000.0f|kDeepestDailyAddition = 3000.0f|the water-use addition ceiling (a refusal whose message is built between its condition and the call)
src/input/readsub.cpp|(sum - 1.0) <= 0.01) return;|(sum - 1.0) <= 0.02) return;|the HRU fractions' tolerance (a refusal after a return and a message built)
src/input/readmgt.cpp|URBLU(j), 1, types);|URBLU(j), 1, types - 1);|a range bound that is no number and no table size the reference words
src/input/basin_defaults.cpp|MUSKINGUM_X > 1.0f|MUSKINGUM_X > 2.0f|the Muskingum weighting bound
src/input/readsol.cpp|BZ_Z(j) <= 0.0f)|BZ_Z(j) <= 1.0f)|the biozone depth refused through the reader's own wrapper
src/input/readmgt.cpp|CN2(j) >= 98.0f) CN2(j) = 98.0f|CN2(j) >= 99.0f) CN2(j) = 99.0f|the curve number moved into range
src/input/readpnd.cpp|r.limited("PND_K", p.pnd_k, 0.0f, limits::kFastestRate)|r.limited("PND_K", p.pnd_k, 0.0f, 1.0f)|a bound of a shared limit check
src/input/readpnd.cpp|  r.value("IFLOD2", p.iflod2);|  r.value("IFLOD2", p.iflod2);\n  r.value("IFLOD2", p.iflod2);|a line added to a file read line by line
src/input/value_limits.hpp|kFastestRate = 1.0e6f|kFastestRate = 1.0e7f|a shared named bound
src/input/readwwq.cpp|{ upto(item, v, 1.0f); }|{ upto(item, v, 2.0f); }|the upper bound of a reader's own helper, read from its body
src/input/readpnd.cpp|limits::require_within(f_, line(), item, v, 0.0f, 1.0f);|limits::require_at_most(f_, line(), item, v, 1.0f);|the lower bound of a reader's own helper deleted from its body
src/driver/readfile.cpp|PRECIP_FILE_COUNT > 18)|PRECIP_FILE_COUNT > 28)|the precipitation files allowed (a bound a reader of a file read line by line codes by hand)
src/driver/readfile.cpp|TEMP_FILE_COUNT > 18)|TEMP_FILE_COUNT > 28)|the temperature files allowed
src/driver/readlup.cpp| month > 12)| month > 13)|the months of an update (an item named in words)
src/input/readops.cpp|r.month > 12)|r.month > 13)|a bound the reference words by hand (WORDS)
src/input/readops.cpp|  if (r.month < 0|  if (r.day > 40) fatal_input(f.name(), f.line_number(), what, "no such day");\n  if (r.month < 0|a new refusal of a bound whose item the reference cannot tell
src/output/header.cpp|"CHOLAmic/L"|"CHOLAkg/ha"|a subbasin heading renamed
src/output/header.cpp|" TNO3kg/ha", " LNO3kg/ha"|" LNO3kg/ha", " TNO3kg/ha"|two HRU headings swapped
src/output/stdaa.cpp|"TOTAL AQ RECHARGE ="|"TOTAL AQUIFER RECHARGE ="|a heading of the watershed report renamed
src/output/std3.cpp|t26,'LATQ'|t26,'LATF'|a heading of the watershed line renamed
src/input/fig_commands.cpp|"  TEMP degC "|"  TEMP degF "|a save-file heading renamed
src|INUM1S(n), RESERVOIR_MAX, "the reservoirs")|INUM1S(n), RESERVOIR_MAX - 1, "the reservoirs")|the reservoir bound of the reservoir command's number (a table bound of the configuration file)
src/input/readsno.cpp|const int subbasins = SUB_SFTMP.extent(2);|const int subbasins = SUB_SFTMP.extent(2) - 1;|the subbasin bound of a file read for a subbasin command (a table bound a reader refuses, through a local)
src/input/readfcst.cpp|if (r > SUBBASIN_MAX)|if (r > SUBBASIN_MAX - 1)|the condition of a range refusal off the bound its message names
src/input/readfcst.cpp|(subbasin capacity)", r, 1, SUBBASIN_MAX);|(subbasin capacity)", r, 1, SUBBASIN_MAX - 1);|the bound a range refusal's message names off its condition
src/input/readru.cpp|s > DARU_KM.extent(1))|s > DARU_KM.extent(1) - 1)|the condition of a refusal of an object's number off its table bound
src/input/dbrecord.hpp|id <= high) return;|id < high) return;|the condition of a range refusal that stands after a return
src/input/readmgt.cpp|number <= kind.count);|number < kind.count);|the condition of a range refusal read through a predicate
src/driver/hruallo.cpp*|PEST_DB_MAX|PEST_DB_MAX - 1|the table bound of a range refusal outside the readers, in its condition and its message alike
src|"the hydrograph stores");|"the hydrograph stores");\n}\nvoid unused_check(const Command& c, int n) {\n  in_table(c, "sixth number", n, SUBDR_KM.extent(1), "the gages");|a new table bound of a command's number
EOF

# A new refusal of a named item, its row regenerated, passes: the check asks
# for the reference to show each limit, not for a list of them to be kept.
cases=$((cases + 1))
(
  copy="$work/case$cases"
  fresh_copy
  change src/input/readops.cpp "  if (r.month < 0" "  if (r.day > 40) fatal_input(f.name(), f.line_number(), \"DAY_OF_PRACTICE\", \"no such day\");\n  if (r.month < 0"
  "$python" "$copy/scripts/input_reference.py" > /dev/null
  expect pass input_reference.py "a new refusal of a named item, the reference regenerated"
  grep -q '| `DAY_OF_PRACTICE` | .*at most 40 |' "$copy/docs/inputs.md" ||
    echo "FAIL: the regenerated reference does not show the new refusal's limit" >> "$copy/verdict"
) &
wait

for n in $(seq 1 "$cases"); do
  if [ -f "$work/case$n/verdict" ]; then cat "$work/case$n/verdict"; else echo "FAIL: case $n gave no verdict"; fi
done
failures=$(cat "$work"/case*/verdict 2>/dev/null | grep -c '^FAIL' || true)
for n in $(seq 1 "$cases"); do [ -f "$work/case$n/verdict" ] || failures=$((failures + 1)); done
rm -rf "$work"
if [ "$failures" -gt 0 ]; then
  echo "test_references: $failures failures"
  exit 1
fi
echo "test_references: every changed limit and heading fails its check"
