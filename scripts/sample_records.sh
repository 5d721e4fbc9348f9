#!/usr/bin/env bash
# sample_records.sh PROGRAM WORK
#
# Runs PROGRAM on a copy (under WORK) of the sample watershed and of each of
# its variants under examples/, and scans every result file they write for a
# negative mass, volume, flow or concentration (fuzz/campaign/records.py).
# Exits 1 when a run fails or any record holds one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 PROGRAM WORK" >&2; exit 2; }
program=$(readlink -f "$1")
work=$2
rm -rf "$work"
mkdir -p "$work"
cp -a "$root/examples" "$work/sample"
dirs=("$work/sample")
for d in "$work"/sample/*/; do [ -f "$d/file.cio" ] && dirs+=("${d%/}"); done
for d in "${dirs[@]}"; do
  (cd "$d" && "$program" > console.txt 2> errors.txt) ||
    { echo "sample_records: the run in $d failed:"; cat "$d/errors.txt"; exit 1; }
done
python3 "$root/fuzz/campaign/records.py" --negative "${dirs[@]}"
echo "sample_records: ${#dirs[@]} runs, no negative amount in any record"
