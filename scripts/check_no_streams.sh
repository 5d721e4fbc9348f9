#!/usr/bin/env bash
# The program carries no part of the standard stream library: no string,
# file or console stream, no stream buffer, no stream base and none of the
# locale machinery the streams bring with them.  One use of a stream (an
# std::istringstream to split a line, say) links all of it into the static
# release program: some 470 KB more code and 400 KiB more peak memory in
# every run.  The check reads the program's symbols (nm -C), those it
# defines and, in a program linked to the shared C++ library, those it uses,
# and fails naming each one of the stream library it finds.
#   check_no_streams.sh PROGRAM
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: check_no_streams.sh PROGRAM" >&2
  exit 2
fi
program=$1
if [ ! -f "$program" ]; then
  echo "check_no_streams.sh: no program $program" >&2
  exit 2
fi
symbols=$(mktemp)
trap 'rm -f "$symbols" "$symbols.err"' EXIT
# A program stripped of its symbols cannot be checked: it fails too.
if ! nm -C "$program" > "$symbols" 2> "$symbols.err" || [ ! -s "$symbols" ]; then
  echo "check_no_streams.sh: no symbols of $program to read:"
  head -5 "$symbols.err"
  rm -f "$symbols.err"
  exit 1
fi
rm -f "$symbols.err"
# The class templates of the stream library, as nm -C writes them
# (std::istringstream is std::__cxx11::basic_istringstream<char>, std::cout
# an std::ostream), and the standard stream objects; then those of the
# locales the streams are built on, which come only with them.
streams='basic_(i|o)?stringstream|basic_stringbuf|basic_(i|o)?fstream|basic_filebuf|basic_(i|o)?spanstream|basic_spanbuf|basic_syncbuf|basic_osyncstream|basic_(i|o|io)stream|basic_ios|basic_streambuf|ios_base|(i|o)streambuf_iterator|w?(cin|cout|cerr|clog)'
locales='locale|num_get|num_put|numpunct|ctype|codecvt|collate|moneypunct|money_get|money_put|time_get|time_put|messages|__facet_shims'
# Each symbol goes with the first class of the library its name holds
# (a facet of the locales with the facet, not with the stream it reads); the
# classes are listed stream classes first, each with its count of symbols
# and its shortest one.
report=$(sed -E 's/^ *([0-9a-fA-F]+ +)?[A-Za-z?-] +//' "$symbols" | sort -u |
  awk -v streams="$streams" -v locales="$locales" '
    # The first class of the list `re` in the name, where it starts in at[re].
    function first_class(s, re,   c) {
      if (!match(s, "std::((__cxx11|__cxx1998)::)?(" re ")([^A-Za-z0-9_]|$)")) { at[re] = 0; return "" }
      at[re] = RSTART
      c = substr(s, RSTART, RLENGTH)
      sub(/[^A-Za-z0-9_]$/, "", c)
      return c
    }
    {
      c1 = first_class($0, streams); c2 = first_class($0, locales)
      if (c1 == "" && c2 == "") next
      if (c2 == "" || (c1 != "" && at[streams] < at[locales])) { c = c1; group = 1 } else { c = c2; group = 2 }
      total++
      if (!(c in count)) { order[group, ++n[group]] = c }
      count[c]++
      if (!(c in shortest) || length($0) < length(shortest[c])) shortest[c] = $0
    }
    END {
      if (!total) exit 0
      printf "%d symbols:\n", total
      for (g = 1; g <= 2; g++)
        for (k = 1; k <= n[g]; k++) {
          c = order[g, k]
          printf "  %s: %d symbol%s, such as %s\n", c, count[c], count[c] == 1 ? "" : "s", shortest[c]
        }
    }')
if [ -n "$report" ]; then
  echo "$program holds the standard stream library (read and write with the project's own readers and std::printf), $report"
  exit 1
fi
echo "$program holds no part of the standard stream library"
