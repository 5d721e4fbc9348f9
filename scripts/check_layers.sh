#!/usr/bin/env bash
# The layers of the sources, lowest first; a layer uses only its own and those
# below it.  Two passes:
#
#   check_layers.sh [--root DIR]
#       every file under DIR/src (any name, headers of every spelling too):
#       each #include, quoted or in angle brackets, with or without spaces,
#       relative to the file or to src/, must name a file of the file's own
#       layer or one below; an #include whose name the check cannot read (a
#       macro) fails too.
#   check_layers.sh --symbols OBJDIR [--root DIR]
#       the object files of the core library under OBJDIR (OBJDIR/src/<layer>/...
#       as the build lays them out): a symbol that an object uses and only an
#       object of a higher layer defines fails, naming both source files.
#
# The default DIR is the repository holding this script.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
objects=""
while [ $# -gt 0 ]; do
  case "$1" in
    --root) root="$(cd "$2" && pwd)"; shift 2 ;;
    --symbols) objects="$(cd "$2" && pwd)"; shift 2 ;;
    *) echo "usage: check_layers.sh [--root DIR] [--symbols OBJDIR]" >&2; exit 2 ;;
  esac
done
cd "$root"

layers=(base io state input land routing output runs driver)
declare -A rank_of
for i in "${!layers[@]}"; do rank_of[${layers[$i]}]=$i; done
# Layer of a path relative to the root ("src/<layer>/..."), or "" for none.
layer_of() {
  local rest=${1#src/}
  [ "$rest" != "$1" ] || { echo ""; return; }
  case "$rest" in */*) ;; *) echo ""; return ;; esac
  local dir=${rest%%/*}
  if [ -n "${rank_of[$dir]+x}" ]; then echo "$dir"; else echo ""; fi
}

bad=0

if [ -z "$objects" ]; then
  # One awk over every file: each preprocessor include line ("#", blanks,
  # "include", blanks, then the name as written).  Quoted names are looked
  # for next to the file first, then under src/; names in angle brackets
  # under src/ only (others are headers of the system or a library).
  find src -type f -print0 | sort -z | tr '\0' '\n' |
  awk -v layers="${layers[*]}" '
    function exists(path,   line, r) {
      r = (getline line < path); close(path); return r >= 0
    }
    # A path with its "." and ".." parts resolved.
    function normal(path,   n, part, out, k, m, res) {
      n = split(path, part, "/"); m = 0
      for (k = 1; k <= n; k++) {
        if (part[k] == "" || part[k] == ".") continue
        if (part[k] == "..") { if (m > 0) m--; continue }
        out[++m] = part[k]
      }
      res = ""
      for (k = 1; k <= m; k++) res = res (k > 1 ? "/" : "") out[k]
      return res
    }
    # Layer of a path "src/<layer>/...", or "" for none.
    function layer(path,   p) {
      if (substr(path, 1, 4) != "src/") return ""
      p = substr(path, 5)
      if (index(p, "/") == 0) return ""
      p = substr(p, 1, index(p, "/") - 1)
      return (p in rank) ? p : ""
    }
    BEGIN {
      n = split(layers, l, " ")
      for (k = 1; k <= n; k++) rank[l[k]] = k
      bad = 0
    }
    {
      file = $0; own = layer(file)
      if (own == "") { print file ": lies in no layer directory (" layers ")"; bad = 1; next }
      dir = file; sub(/\/[^\/]*$/, "", dir)
      num = 0
      while ((getline line < file) > 0) {
        num++
        if (line !~ /^[ \t]*#[ \t]*include/) continue
        incl = line
        sub(/^[ \t]*#[ \t]*include[ \t]*/, "", incl)
        sub(/[ \t\r]*$/, "", incl)
        c = substr(incl, 1, 1)
        if (c == "\"") {
          name = substr(incl, 2); if (index(name, "\"") == 0) name = ""; else name = substr(name, 1, index(name, "\"") - 1)
        } else if (c == "<") {
          name = substr(incl, 2); if (index(name, ">") == 0) name = ""; else name = substr(name, 1, index(name, ">") - 1)
        } else {
          name = ""
        }
        if (name == "") { print file ":" num ": include of \047" incl "\047 cannot be checked"; bad = 1; continue }
        target = ""
        if (c == "\"" && exists(dir "/" name)) target = normal(dir "/" name)
        else if (exists("src/" name)) target = normal("src/" name)
        else if (c == "\"") { print file ":" num ": includes \"" name "\", which is no file of the sources"; bad = 1; continue }
        else continue
        inc = layer(target)
        if (inc == "") { print file ":" num ": includes " target ", which lies in no layer"; bad = 1 }
        else if (rank[inc] > rank[own]) {
          print file ":" num ": layer " own " includes " target " of the higher layer " inc; bad = 1
        }
      }
      close(file)
    }
    END { exit bad }' || bad=1
  if [ "$bad" -ne 0 ]; then exit 1; fi
  echo "layering: every include points to the file's own layer or one below"
  exit 0
fi

# Symbol pass.  Objects are OBJDIR/src/<layer>/<file>.o of src/<layer>/<file>;
# objects of sources that are gone (stale ones of an old build) are skipped.
list=$(mktemp)
trap 'rm -f "$list"' EXIT
count=0
while IFS= read -r -d '' obj; do
  src=${obj#"$objects"/}
  src=${src%.o}
  [ -f "$src" ] || continue
  own=$(layer_of "$src")
  [ -n "$own" ] || { echo "$src: lies in no layer directory"; bad=1; continue; }
  printf '%s\t%s\t%s\n' "$obj" "$src" "${rank_of[$own]}" >> "$list"
  count=$((count + 1))
done < <(find -L "$objects/src" -type f -name '*.o' -print0 | sort -z)
if [ "$count" -eq 0 ]; then
  echo "layering: no object files of the core library under $objects"; exit 1
fi

# One nm over all objects, external symbols only: "object: symbol type ..."
# lines; U is a symbol used and not defined, w and v weak ones left undefined,
# every other type a definition.
cut -f1 "$list" | tr '\n' '\0' | xargs -0 nm -A -P -g |
awk -v list="$list" '
  BEGIN {
    FS = "\t"
    while ((getline line < list) > 0) {
      split(line, f, "\t"); src[f[1]] = f[2]; rank[f[1]] = f[3] + 0
    }
    FS = " "
  }
  {
    obj = $1; sub(/:$/, "", obj)
    # nm -A on an object names it "path:"; a member of an archive "lib[member]:".
    if (!(obj in src)) next
    sym = $2; type = $3
    if (type == "U") { used[obj, sym] = 1; users[++n] = obj SUBSEP sym; next }
    if (type == "w" || type == "v") next  # weak and undefined: no definition
    if (!((sym) in low) || rank[obj] < low[sym]) { low[sym] = rank[obj]; lowobj[sym] = obj }
  }
  END {
    bad = 0
    for (k = 1; k <= n; k++) {
      split(users[k], p, SUBSEP); obj = p[1]; sym = p[2]
      if (!(sym in low)) continue  # from the C++ or C library
      if (low[sym] > rank[obj]) {
        printf "%s uses %s, defined only in %s of a higher layer\n", src[obj], sym, src[lowobj[sym]]
        bad = 1
      }
    }
    exit bad
  }' > "$list.out" || bad=1
if [ -s "$list.out" ]; then
  if command -v c++filt > /dev/null; then c++filt < "$list.out"; else cat "$list.out"; fi
fi
rm -f "$list.out"
if [ "$bad" -ne 0 ]; then exit 1; fi
echo "layering: every symbol of the $count objects is defined in its own layer or one below"
