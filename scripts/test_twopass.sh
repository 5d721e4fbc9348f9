#!/usr/bin/env bash
# test_twopass.sh PROGRAM WORK
#
# The two-pass comparison passes the sample run by PROGRAM and fails, naming
# the file, when a value of the second pass is planted in a record file, in
# a binary record file and in the plant values of output2.std (a wrapper
# program runs PROGRAM and then changes what it wrote).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(readlink -f "$1")
work=$2
mkdir -p "$work"
work=$(cd "$work" && pwd)
failures=0

bash "$root/scripts/twopass.sh" -d "$program" "$root/examples" "$work/clean" > "$work/clean.txt" ||
  { echo "FAIL: the sample's second pass differs"; cat "$work/clean.txt"; exit 1; }

# plant NAME FILE EDIT: a wrapper that applies the shell command EDIT to FILE
# after the run; the comparison must fail and name FILE.
plant() {
  local wrapper=$work/$1.sh
  cat > "$wrapper" <<EOF
#!/usr/bin/env bash
"$program" || exit \$?
[ "\$(sed -n 56p file.cio | awk '{ print \$1 }')" = 4 ] && exit 0
$3
EOF
  chmod +x "$wrapper"
  if bash "$root/scripts/twopass.sh" -d "$wrapper" "$root/examples" "$work/$1" > "$work/$1.txt"; then
    echo "FAIL: $1: a planted difference in $2 passed"
    failures=$((failures + 1))
  elif ! grep -q " $2: the second pass differs" "$work/$1.txt"; then
    echo "FAIL: $1: the comparison does not name $2:"
    cat "$work/$1.txt"
    failures=$((failures + 1))
  fi
}
# The last digit of the last record of the second pass.
plant reach-record output.sub 'awk "{ l[NR] = \$0 } END { s = l[NR]; for (i = length(s); i > 0; --i) if (substr(s, i, 1) ~ /[0-9]/) { s = substr(s, 1, i - 1) ((substr(s, i, 1) + 1) % 10) substr(s, i + 1); break }; l[NR] = s; for (k = 1; k <= NR; ++k) print l[k] }" output.sub > t && mv t output.sub'
# One byte near the end of the binary subbasin records.
plant binary-record outputb.sub 'printf "\\377" | dd of=outputb.sub bs=1 seek=$(( $(stat -c %s outputb.sub) - 7 )) conv=notrunc status=none'
# The first decimal of HRU 1's first crop yield in the second set's plant values.
plant plant-values output2.std 'awk "/^ HRU      1 / && !d { i = index(\$0, \".\"); \$0 = substr(\$0, 1, i) ((substr(\$0, i + 1, 1) + 1) % 10) substr(\$0, i + 2); d = 1 } { print }" output2.std > t && mv t output2.std'
# A line that only the second pass writes.
plant extra-line septic.out 'echo " extra" >> septic.out'

if [ $failures = 0 ]; then
  echo "the two-pass comparison finds every planted difference"
  # the runs are kept only when a check failed
  rm -rf "$work"
fi
exit $((failures > 0))
