#!/usr/bin/env bash
# Shows that the HRU-year balance checker starts each HRU from its own
# snow: the sample run with daily records, subbasin 1's HRUs starting under
# 50 mm of snow and the other subbasins' bare, closes every HRU-year; given
# one start for all (--initial-snow 50), the bare HRUs' first year misses.
#   test_hru_balance.sh OKAVSIM PYTHON WORK
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
program=$1
python=$2
work=$3
failures=0

rm -rf "$work"
cp -r "$repo/examples" "$work"
cd "$work"
# Daily records (file.cio line 59); 50 mm of snow on subbasin 1's HRUs.
sed -i '59s/^\( *\)0 /\11 /' file.cio
sed -i 's/^           0.000    | SNO_HRU/          50.000    | SNO_HRU/' sub1.sub
grep -q '^               1    | print frequency' file.cio ||
  { echo "test_hru_balance: file.cio line 59 is not the print frequency"; exit 1; }
grep -q '^          50.000    | SNO_HRU' sub1.sub ||
  { echo "test_hru_balance: sub1.sub holds no SNO_HRU line"; exit 1; }
"$program" > run.log

expect() {  # pass|fail, what, arguments...
  local want=$1 what=$2
  shift 2
  if "$python" "$repo/scripts/hru_balance.py" --quiet "$@" output.hru > check.txt 2>&1; then
    got=pass
  else
    got=fail
  fi
  if [ "$got" = "$want" ]; then
    echo "ok: hru_balance.py: $want $what"
  else
    echo "FAIL: hru_balance.py: $got $what:"; cat check.txt; failures=$((failures + 1))
  fi
}
expect pass "with each HRU's start from its first record"
expect fail "with 50 mm of snow at the start of every HRU" --initial-snow 50
grep -q "HRU 12 year 2001 misses by +" check.txt ||
  { echo "FAIL: a bare HRU's first year is not named"; failures=$((failures + 1)); }

cd /
rm -rf "$work"
if [ "$failures" -gt 0 ]; then
  echo "test_hru_balance: $failures failures"
  exit 1
fi
echo "test_hru_balance: every HRU starts from its own snow"
