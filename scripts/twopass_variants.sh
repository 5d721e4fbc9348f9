#!/usr/bin/env bash
# twopass_variants.sh PROGRAM WORK [NAME...]
#
# Runs scripts/twopass.sh on the sample watershed, on each of its variants
# under examples/ and on copies of them that switch on, one at a time, what
# the sample leaves off (the table below), in scratch copies under WORK.
# With NAMEs, only those variants. Exits 1 when any second pass differs from
# its first. A variant whose passes agree leaves nothing under WORK (its runs
# take up to 200 MB each), unless TWOPASS_KEEP=1; one that differs keeps its
# copy and both passes for inspection.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || { echo "usage: $0 PROGRAM WORK [NAME...]" >&2; exit 2; }
program=$(readlink -f "$1")
work=$2
shift 2
mkdir -p "$work"
work=$(cd "$work" && pwd)

# A value field (the first 16 columns) of a line of an input file: by the
# item's name after "| " or by line number.
set_item() {  # file name value
  local v
  v=$(printf '%16s' "$3")
  sed -i "s/^ *[-0-9.]*\(    | $2\b\)/$v\1/" "$1"
  grep -q "^$v    | $2\b" "$1" || { echo "twopass_variants: no item $2 in $1" >&2; exit 2; }
}
set_line() {  # file line value
  sed -i "$2s/^ *[-0-9.]*/$(printf '%16s' "$3")/" "$1"
}

# Measured outflow of Willow Lake: monthly rates of five years (method 1) and
# daily rates of four years (method 3), m3/s.
monthly_outflow() {
  { echo "Willow Lake measured monthly outflow (m3/s)"
    for y in 1 2 3 4 5; do
      echo " 1.20 1.40 1.90 1.60 1.00 0.70 0.40 0.30 0.35 0.50 0.80 1.00"
    done; } > "$1/lakemon.out"
}
daily_outflow() {
  awk 'BEGIN { print "Willow Lake measured daily outflow (m3/s)"
               for (d = 0; d < 1461; ++d) printf "%8.3f\n", 0.8 + 0.5 * sin(d * 0.0172) + (d % 7) * 0.03 }' \
    > "$1/lakeday.out"
}
# A mill's recorded loads into reach 3 in place of the sewage works: daily
# records (day, year and 18 loads) and records per 60-minute step.
recorded_daily() {
  awk 'BEGIN { print "Willow Creek mill outfall, recorded daily loads"
               for (k = 0; k < 5; ++k) print ""
               for (y = 2001; y <= 2004; ++y)
                 for (d = 1; d <= 365; ++d)
                   printf "%4d %4d %10.1f 0.5 1.2 0.3 2.5 0.2 0.05 0.1 9.0 6.0 0.01 0 0 150.0 40.0 0 0 0\n",
                          d, y, 900 + 300 * sin(d * 0.0172) + (d % 5) * 20 }' > "$1/mill.day"
  sed -i 's/^ reccnst      11     7     1     0     0/ recday       10     7     1     0     0/; s/sewage\.cst/mill.day  /' "$1/fig.fig"
  grep -q '^ recday' "$1/fig.fig"
}
recorded_steps() {
  awk 'BEGIN { print "Willow Creek mill outfall, recorded loads per hour"
               for (k = 0; k < 5; ++k) print ""
               for (y = 2001; y <= 2003; ++y)
                 for (d = 1; d <= 365; ++d)
                   for (h = 1; h <= 24; ++h)
                     printf "%d %d %d %.2f 0.02 0.05 0.01 0.1 0.01 0 0.004 0.4 0.25 0 0 0 6 2 0 0 0\n",
                            d, y, h, 40 + 15 * sin(d * 0.0172) + (h % 6) }' > "$1/mill.hr"
  sed -i 's/^ reccnst      11     7     1     0     0/ rechour       6     7     1     0     0/; s/sewage\.cst/mill.hr   /' "$1/fig.fig"
  grep -q '^ rechour' "$1/fig.fig"
}
# A pond and a wetland in subbasin 1 (sizes in ha and 10^4 m3).
ponds_wetlands() {
  local f=$1/sub1.pnd v l
  l=3
  for v in 0.300 2.000 5.000 3.000 8.000 3.000 50.000 20.000 0.500; do set_line "$f" $l $v; l=$((l + 1)); done
  # lines 12-14, the flood season's months and the days to the target
  # storage, are whole numbers: they keep the sample's
  set_line "$f" 15 0.100
  l=29
  for v in 0.200 1.000 2.000 2.000 4.000 1.000 30.000 10.000 0.300; do set_line "$f" $l $v; l=$((l + 1)); done
}

# name | base directory | edits (functions or "item FILE NAME VALUE" / "line
# FILE N VALUE" / "from DIR", separated by ";") | -d for daily printing with
# every optional record file
variants=(
  "sample|examples||"
  "sample-daily|examples||-d"
  "sample-yearly|examples|line file.cio 59 2|"
  "measured|examples/measured||-d"
  "subdaily|examples/subdaily||-d"
  "transfer|examples/transfer||-d"
  "routing|examples/routing||-d"
  "landscape|examples/landscape||-d"
  "routing-mixing|examples/routing|item basins.bsn INSTREAM_QUALITY_OPTION 0; item basins.bsn ROUTED_PEST 1|-d"
  "reach-ponds|examples/routing|from tests/data/reach_ponds|-d"
  "urban-bmps|examples/subdaily|from tests/data/bmp_units|-d"
  "dynamic-p|examples|item basins.bsn PMIN_MODEL_FLAG 0|-d"
  "dynamic-p-subdaily|examples/subdaily|item basins.bsn PMIN_MODEL_FLAG 0|"
  "carbon1|examples|item basins.bsn CARBON_OPTION 1|-d"
  "carbon2|examples|item basins.bsn CARBON_OPTION 2|-d"
  "ponds-wetlands|examples|ponds_wetlands|-d"
  "potholes|examples|from examples/subdaily/h7.hru|-d"
  "septic-failure|tests/data/septic_failure||-d"
  "septic-saturation|tests/data/septic_saturation||-d"
  "muskingum|examples|item basins.bsn CH_ROUTING_OPTION 1|-d"
  "degradation|examples|item basins.bsn CH_DEGRADE_FLAG 1|-d"
  "curve-number-1|examples|item basins.bsn CN_METHOD_OPTION 1|-d"
  "curve-number-2|examples|item basins.bsn CN_METHOD_OPTION 2|"
  "cracks|examples|item basins.bsn CRACK_FLOW_FLAG 1|"
  "tile-equations|examples/subdaily|item basins.bsn TILE_EQ_FLAG 1; item basins.bsn WTAB_METHOD_FLAG 1|"
  "depression-storage|examples/subdaily|item basins.bsn DEP_STORAGE_CALC_FLAG 1; item basins.bsn UH_METHOD_OPTION 2|"
  "channel-erosion|examples/routing|item basins.bsn SUBDAILY_CH_EROSION_OPTION 1|"
  "lake-monthly|examples|item res1.res IRESCO 1; monthly_outflow|-d"
  "lake-target|examples|item res1.res IRESCO 2; line res1.res 25 4; line res1.res 26 6; target_storage|-d"
  "lake-daily|examples|item res1.res IRESCO 3; daily_outflow|-d"
  "lake-fractions|examples|item res1.res IRESCO 4; line res1.res 39 0.100; line res1.res 40 0.800|-d"
  "recorded-daily|examples|recorded_daily|-d"
  "recorded-steps|examples/routing|recorded_steps|-d"
)
target_storage() {
  sed -i '29s/.*/    75.000    75.000    70.000    65.000    65.000    70.000/; 31s/.*/    72.000    70.000    70.000    72.000    75.000    75.000/' "$1/res1.res"
}

status=0
selected=("$@")
for v in "${variants[@]}"; do
  IFS='|' read -r name base edits flags <<< "$v"
  if [ ${#selected[@]} -gt 0 ]; then
    found=0
    for s in "${selected[@]}"; do [ "$s" = "$name" ] && found=1; done
    [ $found = 1 ] || continue
  fi
  dir=$work/$name-src
  rm -rf "$dir"
  cp -rL "$root/$base" "$dir"
  find "$dir" -mindepth 1 -type d -exec rm -rf {} +
  IFS=';' read -ra steps <<< "$edits"
  for e in "${steps[@]}"; do
    read -ra w <<< "$e"
    [ ${#w[@]} -gt 0 ] || continue
    case "${w[0]}" in
      item) set_item "$dir/${w[1]}" "${w[2]}" "${w[3]}" ;;
      line) set_line "$dir/${w[1]}" "${w[2]}" "${w[3]}" ;;
      from) if [ -d "$root/${w[1]}" ]; then cp --remove-destination "$root/${w[1]}"/* "$dir/"
            else cp --remove-destination "$root/${w[1]}" "$dir/"; fi ;;
      monthly_outflow) monthly_outflow "$dir"; sed -i '24s/^.\{13\}/lakemon.out  /' "$dir/res1.res" ;;
      daily_outflow) daily_outflow "$dir"; sed -i '32s/^.\{13\}/lakeday.out  /' "$dir/res1.res" ;;
      *) "${w[0]}" "$dir" ;;
    esac
  done
  # shellcheck disable=SC2086
  if bash "$root/scripts/twopass.sh" $flags "$program" "$dir" "$work/$name" | sed "s|$dir|$name|"; then
    [ "${TWOPASS_KEEP:-0}" = 1 ] || rm -rf "$dir" "$work/$name"
  else
    status=1
  fi
done
exit $status
