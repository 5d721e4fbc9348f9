#!/usr/bin/env bash
# Configures and builds every variant of the README's table of build variants
# exactly as its configure line reads (default options), then builds all its
# default targets with `cmake --build`, so that every line a new user copies
# builds.  A build directory already configured by the same line is reused
# (scripts/test.sh builds its variants through this script).
#   scripts/check_build_lines.sh [VARIANT...]   (default: every line; given
#   variants are built in the order given)
# Prints, one per line, "<build dir> built" or "<build dir> skipped: <why>";
# a build that gives a compiler warning fails (scripts/check_build_warnings.py).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${BUILD_JOBS:-$(nproc)}

# The configure lines: the second column of the table rows, in backticks.
mapfile -t lines < <(sed -n 's/^| *\([^|]*[^ |]\) *| *`\(cmake -S [^`]*\)` *|.*$/\1|\2/p' README.md)
if [ ${#lines[@]} -eq 0 ]; then
  echo "README.md: no configure lines found in the table of build variants"
  exit 1
fi

m32_ok() {
  echo 'int main(){}' | g++ -m32 -x c++ - -o build/m32-probe >/dev/null 2>&1
}

# The variants asked for, in the order asked (each name the directory under
# build/ of its line).
if [ $# -gt 0 ]; then
  ordered=()
  for d in "$@"; do
    found=0
    for entry in "${lines[@]}"; do
      line=${entry#*|}
      read -r -a words <<<"$line"
      if [ "${words[4]:-}" = "build/$d" ]; then ordered+=("$entry"); found=1; fi
    done
    [ $found -eq 1 ] || { echo "README.md: no configure line of build/$d in the table of build variants"; exit 1; }
  done
  lines=("${ordered[@]}")
fi

mkdir -p build
status=0
for entry in "${lines[@]}"; do
  variant=${entry%%|*}
  line=${entry#*|}
  # Only a plain configure line of this source tree into build/ is run, as
  # words (never through a shell), so the README cannot make CI run anything
  # else.
  if ! [[ $line =~ ^cmake\ -S\ \.\ -B\ build/[A-Za-z0-9_][A-Za-z0-9_.-]*(\ -D[A-Za-z0-9_]+=[A-Za-z0-9_.-]+)*$ ]]; then
    echo "README.md: the configure line of '$variant' is not of the form 'cmake -S . -B build/<dir> [-DNAME=VALUE ...]': $line"
    status=1
    continue
  fi
  read -r -a words <<<"$line"
  dir=${words[4]}
  if [[ " $line " == *" -DOKAV_M32=ON "* ]] && ! m32_ok; then
    # The multilib compiler packages are missing (.ci/run installs them).
    if [ "${CI:-}" = "true" ]; then
      echo "$dir: no 32-bit x86 compiler (g++-multilib) on the CI machine"
      exit 1
    fi
    echo "$dir skipped: no 32-bit x86 compiler (g++-multilib)"
    continue
  fi
  if ! "${words[@]}" >"build/configure-${dir#build/}.log" 2>&1; then
    echo "$dir: '$line' fails to configure:"
    tail -20 "build/configure-${dir#build/}.log"
    status=1
    continue
  fi
  # The build's output is kept (build/build-<variant>.log) and read for
  # compiler warnings, which fail the line as an error does.
  log="build/build-${dir#build/}.log"
  if ! cmake --build "$dir" -j"$jobs" 2>&1 | tee "$log"; then
    echo "$dir: 'cmake --build $dir' fails after '$line'"
    status=1
    continue
  fi
  if ! python3 scripts/check_build_warnings.py "$dir" "$log"; then
    status=1
    continue
  fi
  echo "$dir built"
done
exit $status
