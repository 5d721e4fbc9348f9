#!/usr/bin/env bash
# Fails where the log of a build holds a compiler warning in one of the
# project's own files (src/, tests/, bench/, fuzz/), or one about the
# project's compiler options: every build compiles without a warning, so a
# new one ends the test script at once instead of scrolling past.
#   scripts/check_build_warnings.sh BUILD_DIR LOG
# A warning is told by the file its own line names ("FILE:LINE[:COL]:
# warning: ..."), found anywhere on the line, so the output of compilers
# running side by side in a parallel build is read alike however their
# lines interleave, and colour codes are passed over.  A file named
# relative to the build directory (as some generators print it) is taken
# from there.  The files that warned are touched, so that a later build
# compiles them again and shows the warning again: a warning is not lost
# because the objects it came with were kept.
# Warnings the compiler gives inside its own library's headers (outside
# the project) are listed and do not fail the check.
set -euo pipefail
build=$(realpath -m "$1")
log=$(realpath -m "$2")
cd "$(dirname "$0")/.."
root=$(pwd)
[ -f "$log" ] || { echo "check_build_warnings: no build log $log"; exit 1; }

own=()
other=()
while IFS= read -r line; do
  file=$(grep -oE '[[:alnum:]_./+-]+:[0-9]+(:[0-9]+)?: warning:' <<<"$line" | head -1 | sed -E 's/:[0-9]+(:[0-9]+)?: warning:$//' || true)
  if [ -z "$file" ]; then
    own+=("$line")  # of the compiler driver or the linker: the project's options or link
    continue
  fi
  if [[ $file == *"$root/"* ]]; then
    file="$root/${file#*"$root/"}"  # text of another process run on ahead of the name
  elif [[ $file != /* ]]; then
    file="$build/$file"
  fi
  path=$(realpath -m "$file")
  case "$path" in
    "$root"/src/* | "$root"/tests/* | "$root"/bench/* | "$root"/fuzz/*)
      own+=("${line/#$root\//}")
      [ -e "$path" ] && touch "$path"
      ;;
    *) other+=("$line") ;;
  esac
done < <(sed 's/\x1b\[[0-9;]*[mK]//g' "$log" | grep -E '([^[:space:]]:[0-9]+(:[0-9]+)?|(cc1plus|cc1|clang|clang\+\+|g\+\+|c\+\+|gcc)): warning:' || true)

if [ ${#other[@]} -gt 0 ]; then
  echo "$build: ${#other[@]} warnings in files outside the project's (the compiler's own library headers):"
  printf '  %s\n' "${other[@]}" | sort -u | head -20
fi
if [ ${#own[@]} -gt 0 ]; then
  echo "$build: ${#own[@]} compiler warnings in the project's own files (mend the code they point at):"
  printf '  %s\n' "${own[@]}" | head -40
  exit 1
fi
echo "$build: no compiler warning in the project's files"
