#!/usr/bin/env bash
# sample_records.sh PROGRAM WORK
#
# Runs PROGRAM on a copy (under WORK, a directory the script makes; it
# refuses one that exists unless an earlier run of it made it, whose
# contents it then replaces) of the sample watershed and of each of its
# variants under examples/, and scans every result file they write for a
# negative mass, volume, flow or concentration (fuzz/campaign/records.py).
# Exits 1 when a run fails or any record holds one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 PROGRAM WORK" >&2; exit 2; }
program=$(readlink -f "$1")
work=$2
# WORK is made here and marked as the script's own; a directory that exists
# without the mark is someone else's and is left alone.
mark=.sample_records
if [ -e "$work" ] || [ -L "$work" ]; then
  if [ -d "$work" ] && [ ! -L "$work" ] && [ -f "$work/$mark" ]; then
    rm -rf "$work"
  else
    echo "sample_records: $work exists and was not made by this script: give a new directory" >&2
    exit 2
  fi
fi
mkdir -p "$work"
: > "$work/$mark"
cp -a "$root/examples" "$work/sample"
dirs=("$work/sample")
for d in "$work"/sample/*/; do [ -f "$d/file.cio" ] && dirs+=("${d%/}"); done
for d in "${dirs[@]}"; do
  (cd "$d" && "$program" > console.txt 2> errors.txt) ||
    { echo "sample_records: the run in $d failed:"; cat "$d/errors.txt"; exit 1; }
done
python3 "$root/fuzz/campaign/records.py" --negative "${dirs[@]}"
echo "sample_records: ${#dirs[@]} runs, no negative amount in any record"
