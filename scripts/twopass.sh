#!/usr/bin/env bash
# twopass.sh [-d] PROGRAM WATERSHED WORK
#
# Runs the watershed in WATERSHED twice from its stored initial state (run
# variant 1, file.cio line 55) in a copy under WORK and requires the second
# pass to repeat the first in every file the run writes:
#   - a file that holds both passes is its start-up part (what the run has
#     written when it stops after start-up, line 56 = 4) followed by two equal
#     halves, byte for byte;
#   - output2.std repeats output.std, the plant values by crop compared by
#     their values (the second set prints them in a shorter layout);
#   - under monthly printing output2.hru holds the monthly HRU records of the
#     first pass only: its halves are compared without them.
# -d prints daily (line 59) with every optional record file switched on
# (lines 62, 74, 75, 76, 79, 81, 82 and 84).
# Exits 1 naming each file whose passes differ, with its first differing line.
set -euo pipefail
daily=0
if [ "${1:-}" = -d ]; then daily=1; shift; fi
[ $# -eq 3 ] || { echo "usage: $0 [-d] PROGRAM WATERSHED WORK" >&2; exit 2; }
program=$(readlink -f "$1")
src=$2
work=$3

rm -rf "$work"
mkdir -p "$work"
# Links of a variant to the sample's files are followed: the copy stands alone.
cp -rL "$src" "$work/run"
find "$work/run" -mindepth 1 -type d -exec rm -rf {} +
set_cio() {  # line value: the value field of file.cio line `line`
  sed -i "$1s/^ *[-0-9.]*/$(printf '%16s' "$2")/" "$work/run/file.cio"
}
set_cio 55 1
if [ $daily = 1 ]; then
  set_cio 59 1
  for l in 62 74 75 76 79 81 82 84; do set_cio $l 1; done
fi
(cd "$work/run" && find . -type f | sort > ../inputs.txt)
cp -a "$work/run" "$work/startup"
sed -i "56s/^ *[-0-9.]*/$(printf '%16s' 4)/" "$work/startup/file.cio"

for d in startup run; do
  if ! (cd "$work/$d" && "$program" > console.txt 2> errors.txt); then
    echo "twopass: $src ($d) ended with an error:"
    head -5 "$work/$d/errors.txt"
    exit 1
  fi
done

# The start-up date and time of the page headings (line 2 of each heading,
# columns 105-127) differ between the two runs: masked in both.
mask_start_clock() {
  grep -qI '' "$1" || return 0  # binary records carry no heading
  awk 'prev == "1" && length($0) == 127 && substr($0, 1, 4) == "    " {
         $0 = substr($0, 1, 104) "#######################"
       }
       { prev = $0; print }' "$1" > "$1.masked" && mv "$1.masked" "$1"
}

# The plant lines of the summaries, reduced to the HRU number and each crop's
# name, yield and biomass: the first set's layout carries the subbasin and
# labels, the second set's not.
plant_values() {  # file short(0/1)
  awk -v short="$2" '
    /Average Plant Values \(kg\/ha\)/ { plants = 1; print; next }
    $0 == "    HRU STATISTICS" { plants = 0 }
    !plants { print; next }
    {
      if ($0 == "" || $0 ~ /BARE$/) { print; next }
      out = ""; p = 1
      if (substr($0, 1, 1) == " ") {
        if (short) { out = "HRU " substr($0, 6, 6) + 0; p = 13 }
        else { out = "HRU " substr($0, 7, 7) + 0; p = 23 }
      } else out = "+"
      w = short ? 20 : 35
      while (p <= length($0)) {
        g = substr($0, p, w)
        if (short) out = out " " substr(g, 1, 4) " " substr(g, 5, 8) + 0 " " substr(g, 13, 8) + 0
        else out = out " " substr(g, 1, 4) " " substr(g, 12, 8) + 0 " " substr(g, 28, 8) + 0
        p += w + 2
      }
      print out
    }' "$1"
}

status=0
report() {  # file first-pass-part second-pass-part kind
  echo "twopass: $src: $4 $1: the second pass differs from the first"
  if grep -qI '' "$2" 2>/dev/null || [ ! -s "$2" ]; then
    diff <(cat -n "$2") <(cat -n "$3") | head -6 | cut -c1-240 || true
    echo "  ($(diff "$2" "$3" | grep -c '^>' || true) lines of the second pass differ)"
  else
    cmp "$2" "$3" | head -2 || true
  fi
  status=1
}

print_code=$(sed -n 59p "$work/run/file.cio" | awk '{ print $1 }')
cd "$work"
for f in $(cd run && find . -type f ! -name console.txt ! -name errors.txt | sort); do
  f=${f#./}
  # The inputs are no records.
  grep -qx "./$f" inputs.txt && continue
  t="run/$f"
  s="startup/$f"
  mask_start_clock "$t"
  [ -e "$s" ] && mask_start_clock "$s"
  [ "$f" = output.std ] || [ "$f" = output2.std ] && continue
  # Under monthly printing the monthly HRU records of the second set come
  # from the first pass only: the halves are compared without them.
  if [ "$f" = output2.hru ] && [ "$print_code" = 0 ]; then
    for x in "$t" "$s"; do
      [ -e "$x" ] || continue
      awk '{ p = substr($0, 30, 5) }
           p ~ /^ *[0-9]+$/ && p + 0 >= 1 && p + 0 <= 12 { next }
           { print }' "$x" > "$x.yearly" && mv "$x.yearly" "$x"
    done
  fi
  head_size=0
  if [ -e "$s" ]; then
    head_size=$(stat -c %s "$s")
    if ! cmp -s -n "$head_size" "$s" "$t"; then
      echo "twopass: $src: $f does not begin with what start-up wrote"
      status=1
      continue
    fi
  fi
  size=$(stat -c %s "$t")
  rest=$((size - head_size))
  half=$((rest / 2))
  mkdir -p pass1 pass2
  tail -c +"$((head_size + 1))" "$t" > passes.tmp
  head -c "$half" passes.tmp > "pass1/${f//\//_}"
  tail -c +"$((half + 1))" passes.tmp > "pass2/${f//\//_}"
  if [ $((rest % 2)) -ne 0 ] || ! cmp -s "pass1/${f//\//_}" "pass2/${f//\//_}"; then
    report "$f" "pass1/${f//\//_}" "pass2/${f//\//_}" "record file"
  fi
done
if [ -e run/output2.std ]; then
  plant_values run/output.std 0 > std1.txt
  plant_values run/output2.std 1 > std2.txt
  cmp -s std1.txt std2.txt || report output2.std std1.txt std2.txt "summary"
else
  echo "twopass: $src: no output2.std written"
  status=1
fi
[ $status = 0 ] && echo "twopass: $src$([ $daily = 1 ] && echo ' (daily)'): the second pass repeats the first"
exit $status
