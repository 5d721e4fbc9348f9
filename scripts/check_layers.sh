#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own.
# Layers, lowest first; a layer includes only its own and those below it.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(base io state input land routing output runs driver)
rank() {
  local i
  for i in "${!layers[@]}"; do
    if [ "${layers[$i]}" = "$1" ]; then echo "$i"; return; fi
  done
  echo -1
}
bad=0
while IFS= read -r file; do
  own=${file#src/}; own=${own%%/*}
  r_own=$(rank "$own")
  if [ "$r_own" -lt 0 ]; then
    echo "$file: directory '$own' is not a known layer"; bad=1; continue
  fi
  while IFS= read -r inc; do
    dir=${inc%%/*}
    r_inc=$(rank "$dir")
    if [ "$r_inc" -lt 0 ]; then
      echo "$file: includes \"$inc\" from unknown layer '$dir'"; bad=1
    elif [ "$r_inc" -gt "$r_own" ]; then
      echo "$file: layer $own includes \"$inc\" of the higher layer $dir"; bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find src -name '*.cpp' -o -name '*.hpp' | sort)
if [ "$bad" -ne 0 ]; then exit 1; fi
echo "layering: every include points to the file's own layer or one below"
