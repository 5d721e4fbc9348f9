#!/usr/bin/env python3
"""Writes the generated tables of docs/inputs.md from the input readers.

docs/inputs.md marks each table it takes from the readers with a pair of
lines

    <!-- items: src/input/readgw.cpp [more sources] -->
    ...
    <!-- end items -->

and this script rewrites what stands between them: the item names the
readers use in their messages, in source order, with the limits they
enforce on each (the bounds of the limit checks, their named constants
resolved to numbers) and, for files read in fixed columns, the columns of
each field.  Every reader source (src/input/read*.cpp, the master control
and land-use update readers of src/driver) must be named in some section.

    python3 scripts/input_reference.py          # rewrite docs/inputs.md
    python3 scripts/input_reference.py --check  # exit 1 where it is stale
"""
import difflib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DOC = ROOT / "docs" / "inputs.md"
LIMIT_HEADERS = [ROOT / "src" / "input" / "value_limits.hpp", ROOT / "src" / "driver" / "sizing.hpp"]
BEGIN = re.compile(r"^<!-- items: (.+?) -->$")
END = "<!-- end items -->"

# An item name as the messages print it: upper case, digits and _, with an
# optional index in parentheses ("CH_K(2)", "PLTNFR(1)").
ITEM = re.compile(r"^[A-Z][A-Z0-9_]*[A-Z0-9](\([0-9]+\))?$")
# Upper-case words that are not item names (codes, notes, format words).
NOT_ITEMS = {"WATR", "ERROR", "WARNING", "NOTE", "OK", "EOF", "TRUE", "FALSE", "NA", "NAN"}

# Limit checks: function name -> (item, low, high, open) argument positions.
CHECKS = {
    "require_within": (2, 4, 5, 6),
    "require_at_most": (2, None, 4, None),
    "require_not_negative": (2, "0", None, None),
    "opt": (0, 2, 3, None),
    "opt_at_most": (0, None, 2, None),
    "read_layer_line": (1, 5, 6, None),
    "read_optional_layer_line": (1, None, 5, None),
    "required_int": (1, 2, 3, None),
    "optional_code": (1, 3, 4, None),
    # The readers' own helpers that check their item's value.
    "limited": (0, 2, 3, None),
    "at_most": (0, None, 2, None),
    "share": (0, "0", "1", None),
    "value": (0, 2, 3, None),
    "value_at_most": (0, None, 2, None),
    "stages": (0, 4, 5, None),
    "half_year": (0, 4, 5, None),
    "monthly": (0, 2, 3, None),
    "within": (3, 4, 5, None),
    "rate_at_most": (0, None, "kFastestRate", None),
    "bacteria_rate": (0, "0", "kBacteriaRateMax", None),
}
# A position above is an argument of the call; a text is a bound in itself.
# Reads of one named line of a file read line by line (the master control
# file): the item is the description the messages give.
LINE_READS = ("required_line", "required_name", "required_int", "required_real")
# Descriptions of lines that are read and not used.
UNUSED_LINES = {"title", "name"}
NAMED_FIXED = re.compile(r'\.(real|integer)\(\s*"([^"]+)"\s*,\s*([0-9]+)\s*,\s*([0-9]+)\s*,'
                         r"\s*(?:([0-9]+)\s*,)?")
FIXED = re.compile(r"\.(real|integer|text)\(\s*([0-9]+)\s*,\s*([0-9]+)\s*,\s*(?:([0-9]+)\s*,\s*)?"
                   r"([A-Za-z_][\w.\[\]()]*)\s*\)")


def strip_comments(src):
    src = re.sub(r"/\*.*?\*/", " ", src, flags=re.S)
    return re.sub(r"//[^\n]*", "", src)


def split_args(text, start):
    """The arguments of the call whose '(' is at text[start]; None if unclosed."""
    depth, args, cur, i, quote = 0, [], [], start, None
    while i < len(text):
        ch = text[i]
        if quote:
            cur.append(ch)
            if ch == "\\":
                cur.append(text[i + 1])
                i += 1
            elif ch == quote:
                quote = None
        elif ch in "\"'":
            quote = ch
            cur.append(ch)
        elif ch in "([{":
            depth += 1
            if depth > 1:
                cur.append(ch)
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                args.append("".join(cur).strip())
                return args
            cur.append(ch)
        elif ch == "," and depth == 1:
            args.append("".join(cur).strip())
            cur = []
        else:
            cur.append(ch)
        i += 1
    return None


def constants(src, known):
    """Named float constants of a source: constexpr and const locals, and
    arrays of them."""
    found = dict(known)
    for m in re.finditer(r"(?:constexpr|const)\s+(?:float|double|int)\s+(\w+)\s*\[\s*\d*\s*\]\s*=\s*\{([^}]*)\}",
                         src):
        values = [evaluate(x, found) for x in m.group(2).split(",") if x.strip()]
        if values and None not in values:
            found[m.group(1)] = values
    for m in re.finditer(r"(?:constexpr|const)\s+(?:float|double|int)\s+(\w+\s*=\s*[^;{}]+);", src):
        # One declaration may name several constants: "a = 1.0f, b = 2.0f".
        for part in re.split(r",\s*(?=\w+\s*=)", m.group(1)):
            name, _, expr = part.partition("=")
            value = evaluate(expr, found)
            if value is not None:
                found[name.strip()] = value
    return found


def ternary(expr):
    """`c ? a : b` (right-associative, at the top level) as Python."""
    depth, q = 0, None
    for i, ch in enumerate(expr):
        depth += {"(": 1, ")": -1}.get(ch, 0)
        if ch == "?" and depth == 0:
            q = i
            break
    if q is None:
        return expr
    depth, nested = 0, 0
    for j in range(q + 1, len(expr)):
        ch = expr[j]
        depth += {"(": 1, ")": -1}.get(ch, 0)
        if depth == 0 and ch == "?":
            nested += 1
        elif depth == 0 and ch == ":":
            if nested == 0:
                return "((%s) if (%s) else (%s))" % (ternary(expr[q + 1:j]), expr[:q],
                                                    ternary(expr[j + 1:]))
            nested -= 1
    return expr


def evaluate(expr, names):
    expr = re.sub(r"(?<![\w.])(?:sizing::)?limits::", "", expr.strip())
    text = ternary(expr.replace("&&", " and ").replace("||", " or "))
    text = re.sub(r"static_cast<\w+>", "", text)
    text = re.sub(r"(\d(?:[\d.]*\d)?\.?(?:[eE][-+]?\d+)?)[fF]\b", r"\1", text)
    text = re.sub(r"(\d\.)(?![\d])", r"\g<1>0", text)
    if not re.fullmatch(r"[\w\s.+\-*/()\[\]<>=!]+", text):
        return None
    try:
        value = eval(text, {"__builtins__": {}}, dict(names))  # the readers' own constants
    except Exception:
        return None
    if isinstance(value, list):
        return value
    return float(value) if isinstance(value, (int, float)) and not isinstance(value, bool) else None


def number(v):
    if v == 0:
        return "0"
    if abs(v) >= 1e6 or abs(v) < 1e-3:
        mant, exp = f"{v:.6e}".split("e")
        mant = mant.rstrip("0").rstrip(".")
        return f"{mant}e{int(exp)}"
    text = f"{v:.6g}"
    return text


def bound(expr, names):
    if expr is None:
        return None
    v = evaluate(expr, names)
    if v is not None and v <= -2147483648:  # "not given": no lower bound
        return None
    return number(v) if v is not None else "a bound of the item's kind"


def string_items(src):
    """Item names among the source's string literals, in source order."""
    items = []
    for m in re.finditer(r'"((?:[^"\\]|\\.)*)"', src):
        s = m.group(1)
        if ITEM.match(s) and s not in NOT_ITEMS and s not in items:
            items.append(s)
    return items


def array_items(src):
    """String arrays of the source (`const char* const kItems[] = {...}`)."""
    arrays = {}
    for m in re.finditer(r"(\w+)\s*\[\s*\d*\s*\]\s*=\s*\{([^}]*)\}", src):
        names = re.findall(r'"([^"]*)"', m.group(2))
        if names:
            arrays[m.group(1)] = names
    return arrays


LOOP = re.compile(r"for \(int (\w+) = (\d+); \1 < (\d+); \+\+\1\)|for \(int (\w+) : \{([\d, ]+)\}\)")


def enclosing_loop(src, at):
    """(index variable, indices, body text before `at`) of the innermost
    counted loop whose body holds position `at`; None when there is none."""
    best = None
    for m in LOOP.finditer(src, max(0, at - 1500), at):
        i = m.end()
        while i < at and src[i].isspace():
            i += 1
        if src[i] == "{":
            depth, j = 0, i
            while j < len(src):
                depth += {"{": 1, "}": -1}.get(src[j], 0)
                if depth == 0:
                    break
                j += 1
            inside = j > at
        else:
            inside = ";" not in src[i:at]
        if inside:
            if m.group(1):
                picked = list(range(int(m.group(2)), int(m.group(3))))
                var = m.group(1)
            else:
                picked = [int(x) for x in m.group(5).split(",")]
                var = m.group(4)
            best = (var, picked, src[m.end():at])
    return best


def checks(src, names):
    """(item, low, high, open) of every limit check with a named item."""
    arrays = array_items(src)
    out = []
    for m in re.finditer(r"\b(" + "|".join(CHECKS) + r")\s*\(", src):
        args = split_args(src, m.end() - 1)
        if args is None:
            continue
        ia, la, ha, oa = CHECKS[m.group(1)]
        if len(args) <= max(p for p in (ia, la, ha) if isinstance(p, int)):
            continue
        item = args[ia]
        low = la if isinstance(la, str) else (args[la] if la is not None else None)
        high = ha if isinstance(ha, str) else (args[ha] if ha is not None else None)
        opened = oa is not None and len(args) > oa and args[oa] == "true"
        lit = re.fullmatch(r'"([^"]*)"', item)
        arr = re.fullmatch(r"(\w+)\[\s*[\w+\- ]+\]", item)
        if lit:
            out.append((lit.group(1), bound(low, names), bound(high, names), opened))
            continue
        if not (arr and arr.group(1) in arrays):
            continue
        entries = arrays[arr.group(1)]
        loop = enclosing_loop(src, m.start())
        if loop is None:
            for t in entries:
                out.append((t, bound(low, names), bound(high, names), opened))
            continue
        var, picked, body = loop
        for i in picked:
            if i >= len(entries):
                continue
            # The bounds for this entry: the loop's index and the locals the
            # loop body gives before the check.
            local = dict(names)
            local[var] = i
            for d in re.finditer(r"(?:constexpr|const)\s+(?:float|double|int)\s+(\w+)\s*=\s*([^;{}]+);",
                                 body):
                v = evaluate(d.group(2), local)
                if v is not None:
                    local[d.group(1)] = v
            out.append((entries[i], bound(low, local), bound(high, local), opened))
    return out


# Refusals coded in a reader itself: `if (COND) fatal_input(file, line,
# "ITEM", ...)`, `if (COND) return; fatal_input(...)` and fatal_range's
# bounds.  Their conditions, with the readers' constants resolved, are
# limits of the item as much as those of the limit helpers.
FATAL = re.compile(r"\b(fatal_input|fatal_range)\s*\(")
COMPARE = re.compile(r"[<>]=?|[=!]=")


def matching_paren(text, at):
    """Index just past the ')' closing the '(' at text[at]; -1 if unclosed."""
    depth = 0
    for i in range(at, len(text)):
        depth += {"(": 1, ")": -1}.get(text[i], 0)
        if depth == 0:
            return i + 1
    return -1


def guard(src, at):
    """(condition, refused_when_true) of the `if` that leads straight to
    the call at `at`; None when there is none."""
    before = src[max(0, at - 600):at]
    for m in reversed(list(re.finditer(r"\bif\s*\(", before))):
        open_at = m.end() - 1
        close = matching_paren(before, open_at)
        if close < 0:
            continue
        cond, rest = before[open_at + 1:close - 1], before[close:]
        if re.fullmatch(r"\s*\{?\s*", rest):
            return cond, True
        if re.fullmatch(r"\s*return\s*;\s*", rest):
            return cond, False
        return None
    return None


def local_values(src, at):
    """Locals a reader derives before position `at` (`const double d = ...;`)."""
    found = {}
    for m in re.finditer(r"(?:const|constexpr)\s+(?:double|float|int|auto)\s+([a-z]\w*)\s*=\s*([^;{}]+);",
                         src[:at]):
        found[m.group(1)] = m.group(2)
    return found


def readable(expr, names, locals_=None):
    """An expression of a reader as the reference shows it: item names
    without their indices, constants as numbers, no casts."""
    text = " ".join(expr.split())
    text = re.sub(r"(?:static_cast<\w+>|std::\w+)", "", text)
    text = re.sub(r"(?<![\w.])(?:sizing::)?limits::", "", text)
    # An item's own index ("SEP_CAP(h)", "SPTQS(ISEP_TYP(h))"); indices
    # that relate entries ("SOL_Z(k - 1, j)") are kept.
    for _ in range(3):
        text = re.sub(r"\b([A-Z][A-Z0-9_]*)\(\s*(?:[a-z]\w*|[A-Z][A-Z0-9_]*)\s*\)", r"\1", text)
    if locals_:
        for name, value in locals_.items():
            if re.search(r"\b%s\b" % name, text) and not re.search(r"\b%s\b" % name, value):
                text = re.sub(r"\b%s\b" % name, "(" + readable(value, names) + ")", text)
    def const(m):
        v = evaluate(m.group(0), names)
        return number(v) if isinstance(v, float) else m.group(0)
    text = re.sub(r"\b(?:k[A-Z]\w*|[A-Z][A-Z0-9]*_MAX)\b", const, text)
    text = re.sub(r"(\d(?:[\d.]*\d)?\.?(?:[eE][-+]?\d+)?)[fF]\b", r"\1", text)
    text = re.sub(r"\b(\d+)\.0\b", r"\1", text)
    while True:  # "(x)" around a single name or number
        new = re.sub(r"(^|[^\w])\(\s*([\w.]+)\s*\)", r"\1\2", text)
        new = re.sub(r"^\((.*)\)$", lambda m: m.group(1) if matching_paren(m.group(0), 0) == len(m.group(0))
                     else m.group(0), new)
        if new == text:
            return text
        text = new


def bare(expr):
    """`expr` without parentheses around the whole of it."""
    if expr.startswith("(") and matching_paren(expr, 0) == len(expr):
        return expr[1:-1]
    return expr


def condition_text(item, cond, refused_when_true):
    """The limit a refusal's condition sets, as the reference words it."""
    neg = re.fullmatch(r"!\s*\((.*)\)", cond)
    if neg and matching_paren(cond, cond.index("(")) != len(cond):
        neg = None
    if refused_when_true:
        keep, refuse = (neg.group(1), None) if neg else (None, cond)
    else:
        keep, refuse = cond, None
    num = r"(-?[\d.]+(?:e-?\d+)?)"
    simple = "&&" not in (keep or refuse) and "||" not in (keep or refuse)
    if keep is not None:
        m = re.fullmatch(r"(\w+)\s*>=\s*%s\s*&&\s*\1\s*<=\s*%s" % (num, num), keep)
        if m and m.group(1) == item:
            return f"{m.group(2)} to {m.group(3)}"
        m = re.fullmatch(r"(.+?)\s*(<=|<|>=|>)\s*%s" % num, keep)
        if m and simple:
            what = "" if m.group(1) == item else f"`{bare(m.group(1))}` "
            word = {"<=": "at most", "<": "below", ">=": "at least", ">": "above"}[m.group(2)]
            return f"{what}{word} {m.group(3)}"
        return f"kept only where `{keep}`"
    m = re.fullmatch(r"(\w+)\s*<\s*%s\s*\|\|\s*\1\s*>\s*%s" % (num, num), refuse)
    if m and m.group(1) == item:
        return f"{m.group(2)} to {m.group(3)}"
    m = re.fullmatch(r"(.+?)\s*(<=|<|>=|>)\s*%s" % num, refuse)
    if m and simple:
        what = "" if m.group(1) == item else f"`{bare(m.group(1))}` "
        word = {"<=": "above", "<": "at least", ">=": "below", ">": "at most"}[m.group(2)]
        return f"{what}{word} {m.group(3)}"
    return f"refused where `{refuse}`"


def body_at(src, at):
    """The text of the `{...}` block that opens at or after `at`."""
    start = src.find("{", at)
    if start < 0:
        return ""
    depth = 0
    for i in range(start, len(src)):
        depth += {"{": 1, "}": -1}.get(src[i], 0)
        if depth == 0:
            return src[start:i + 1]
    return src[start:]


def refusing_calls(src):
    """Routines of a source that end the run for an item: fatal_input and
    fatal_range, and the reader's own lambdas and functions that call one of
    them.  Maps the name to the item it always names (None: the item is an
    argument of the call)."""
    found = {"fatal_input": None, "fatal_range": None}
    defs = [(m.group(1), m.end()) for m in re.finditer(r"\bauto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\(", src)]
    defs += [(m.group(1), m.end()) for m in re.finditer(
        r"(?:^|\n)\s*(?:\[\[noreturn\]\]\s*)?(?:static\s+)?(?:inline\s+)?void\s+(\w+)\s*\(", src)]
    changed = True
    while changed:
        changed = False
        for name, at in defs:
            if name in found:
                continue
            body = body_at(src, at)
            for m in re.finditer(r"\b(" + "|".join(map(re.escape, found)) + r")\s*\(", body):
                args = split_args(body, m.end() - 1) or []
                lits = [x.strip('"') for x in args if re.fullmatch(r'"[A-Z][A-Z0-9_]*(\([0-9]+\))?"', x)]
                fixed = found[m.group(1)]
                found[name] = lits[0] if lits else fixed
                changed = True
                break
    return found


def refusals(src, names):
    """(item, text) of the refusals a reader codes by hand, in source order."""
    out = []
    calls = refusing_calls(src)
    for m in re.finditer(r"(?<![\w.])(" + "|".join(map(re.escape, calls)) + r")\s*\(", src):
        if re.search(r"(?:auto|void)\s+$", src[max(0, m.start() - 30):m.start()]):
            continue  # the definition itself
        args = split_args(src, m.end() - 1)
        if not args:
            continue
        if m.group(1) in ("fatal_input", "fatal_range"):
            lit = re.fullmatch(r'"([^"]*)"', args[2]) if len(args) >= 4 else None
            item = lit.group(1) if lit else None
        else:
            lits = [x.strip('"') for x in args if re.fullmatch(r'"[A-Z][A-Z0-9_]*(\([0-9]+\))?"', x)]
            item = lits[0] if lits else calls[m.group(1)]
        if not item or not ITEM.match(item):
            continue
        if m.group(1) == "fatal_range" and len(args) >= 7:
            out.append((item, f"{readable(args[5], names)} to {readable(args[6], names)}"))
            continue
        g = guard(src, m.start())
        if g is None or not COMPARE.search(g[0]) or "ReadResult" in g[0]:
            continue
        cond = readable(g[0], names, local_values(src, m.start()))
        # "the file gives the value, and ...": the limit is the rest.
        cond = bare(re.sub(r"^\w+\.more\(\)\s*&&\s*", "", cond))
        out.append((item, condition_text(item, cond, g[1])))
    return out


# Reader routines named in messages ("READSNO"): not items.
ROUTINE = re.compile(r"^READ[A-Z0-9]+$")
CLAMP = re.compile(r"if \(([A-Z][A-Z0-9_]*)\((\w+)\) (<=|>=|<|>) ([^)]+)\) \1\(\2\) = ([^;]+);")


def clamps(src, names):
    """(item, text) of values a reader moves into a range instead of
    refusing them: `if (CN2(j) <= 35.0f) CN2(j) = 35.0f;`."""
    low, high, out = {}, {}, []
    for m in CLAMP.finditer(src):
        item, _, op, a, b = m.groups()
        if readable(a, names) != readable(b, names) or evaluate(a, names) is None:
            continue
        (low if op.startswith("<") else high)[item] = readable(a, names)
        if item not in [o for o, _ in out]:
            out.append((item, None))
    return [(it, "values outside %s to %s are taken as the nearest of the two" % (low[it], high[it])
             if it in low and it in high else
             ("values below %s are taken as %s" % (low[it], low[it]) if it in low else
              "values above %s are taken as %s" % (high[it], high[it]))) for it, _ in out]


def defaults_or_limits(src, names):
    """(item, text) of the values read with value_or_default: a value above
    0 lies in lo..hi; 0 (or any value at or below 0, where the last argument
    is true) keeps the meaning the reader gives it."""
    out = []
    for m in re.finditer(r"\bvalue_or_default\s*\(", src):
        args = split_args(src, m.end() - 1)
        if not args or len(args) < 5 or not re.fullmatch(r'"[A-Z][A-Z0-9_]*"', args[0]):
            continue
        lo, hi = bound(args[2], names), bound(args[3], names)
        zero = "0 or below" if args[4] == "true" else "0"
        out.append((args[0].strip('"'), f"{zero}, or {lo} to {hi}"))
    return out


def line_reads(src):
    """Descriptions of the lines a line-by-line reader reads, in source order."""
    out = []
    for m in re.finditer(r"\b(" + "|".join(LINE_READS) + r")\s*\(", src):
        args = split_args(src, m.end() - 1)
        if args and len(args) > 1:
            lit = re.fullmatch(r'"([^"]*)"', args[1])
            if lit and lit.group(1) not in UNUSED_LINES and lit.group(1) not in out:
                out.append(lit.group(1))
    return out


# Calls on a line-by-line reader that read a line of text.
TITLE_READS = {"title", "opt_text", "opt_word_title", "opt_code_list"}
# Calls on a line-by-line reader that read a line of their own kind.
CALL_ITEMS = {"opt_code_list": "urban land-type codes (`LU_NODRAIN`)",
              "diameter": "particle diameter (mm; blank: the default)",
              "name": "file name (columns 1-13)"}
# Calls on a line-by-line reader that read no line.
NOT_LINE_READS = {"line", "more", "current", "check_pond_areas", "refuse_beyond_subbasin"}


def line_layout(src, var):
    """(line, item) of a reader whose every call on `var` reads one line, in
    source order; a call in a counted loop reads a line each time round.
    Lines without an item name are titles or text ("-")."""
    out = []
    for m in re.finditer(r"\b" + re.escape(var) + r"\.(\w+)\s*\(", src):
        if m.group(1) in NOT_LINE_READS:
            continue
        args = split_args(src, m.end() - 1) or []
        lit = re.fullmatch(r'"([^"]*)"', args[0]) if args else None
        state = re.fullmatch(r"([A-Z][A-Z0-9_]*)(\(.*\))?", args[0]) if args else None
        local = re.fullmatch(r"[a-z][a-z0-9_]*", args[0]) if args else None
        member = re.fullmatch(r"[a-z]\w*\.([a-z]\w*)", args[0]) if args else None
        if m.group(1) in CALL_ITEMS:
            name = CALL_ITEMS[m.group(1)]
        elif lit and ITEM.match(lit.group(1)):
            name = lit.group(1)
        elif state:
            name = state.group(1)  # a value read without a name: the item it fills
        elif member:
            name = member.group(1).upper()  # read into the reader's record of the file
        elif local and local.group(0) == "unused":
            name = "(not used)"
        elif local and m.group(1) not in TITLE_READS:
            name = local.group(0).upper()  # read into the reader's copy of the item
        else:
            name = "-"
        loop = enclosing_loop(src, m.start())
        # The calls of one counted loop read their lines in turn, each time
        # round: (loop, [names]) groups them.
        key = (len(loop[1]), src.rfind("for (", 0, m.start() - len(loop[2]) + 1)) if loop else None
        if key is not None and out and out[-1][0] == key:
            out[-1][1].append(name)
        else:
            out.append((key, [name]))
    lines = []
    for key, group in out:
        lines += group * (key[0] if key else 1)
    return list(enumerate(lines, 1))


def open_brace(src, at):
    """Position of the '{' of the innermost block holding `at`; -1 if none."""
    depth = 0
    for i in range(at - 1, -1, -1):
        if src[i] == "}":
            depth += 1
        elif src[i] == "{":
            if depth == 0:
                return i
            depth -= 1
    return -1


def block_header(src, brace):
    """(kind, condition) of the block opening at `brace`: ("if", COND),
    ("else", COND of its `if`), or (name of the function, None)."""
    head = src[:brace].rstrip()
    if head.endswith("else"):
        close = head[:-4].rstrip()
        if close.endswith("}"):
            kind, cond = block_header(src, open_brace(src, len(close) - 1))
            if kind == "if":
                return "else", cond
        return None, None
    if head.endswith(")"):
        depth = 0
        for i in range(len(head) - 1, -1, -1):
            depth += {")": 1, "(": -1}.get(head[i], 0)
            if depth == 0:
                word = re.search(r"(\w+)\s*$", head[:i])
                if word and word.group(1) == "if":
                    return "if", " ".join(head[i + 1:-1].split())
                if word and word.group(1) in ("for", "while", "switch"):
                    outer = open_brace(src, brace)
                    return block_header(src, outer) if outer >= 0 else (None, None)
                return (word.group(1) if word else None), None
    return None, None


def fixed_fields(src, later_source):
    """(group, field, columns, format) of the fixed-column reads of a
    source, in source order: the field named by the read's own item name or
    by the variable it fills (fields read into a list of values are left to
    the text).  A read inside `if (COND) {...} else {...}` belongs to the
    layout of that branch; the group names it, as it names the reading
    routine of a source after the first of a table (`later_source`)."""
    out = []
    for m in FIXED.finditer(src):
        kind, col, w, d, var = m.groups()
        if "[" in var:
            continue
        name = re.sub(r"\(.*\)$", "", var.split(".")[-1]).upper()
        out.append((m.start(), name, int(col), int(w), d, kind))
    for m in NAMED_FIXED.finditer(src):
        kind, name, col, w, d = m.groups()
        out.append((m.start(), name, int(col), int(w), d, kind))
    rows = []
    for at, n, c, w, d, k in sorted(out):
        kind, cond = block_header(src, open_brace(src, at))
        group = {"if": f"Where `{cond}`", "else": f"Where not `{cond}`"}.get(kind, "")
        if kind not in ("if", "else", None) and later_source:
            group = f"Read by `{kind}`"
        rows.append((group, n, f"{c}-{c + w - 1}",
                     {"real": f"F{w}.{d}", "integer": f"I{w}", "text": f"A{w}"}[k]))
    return rows


def limit_text(lows, highs, opened):
    parts = []
    for lo, hi, op in zip(lows, highs, opened):
        if lo is not None and hi is not None:
            parts.append(f"over {lo} to {hi}" if op else f"{lo} to {hi}")
        elif hi is not None:
            parts.append(f"at most {hi}")
        elif lo is not None:
            parts.append(f"{lo} or more")
    seen = []
    for p in parts:
        if p not in seen:
            seen.append(p)
    # A check of the upper bound and one of the lower make one range.
    tops = [p for p in seen if p.startswith("at most ")]
    bottoms = [p for p in seen if p.endswith(" or more")]
    if len(tops) == 1 and len(bottoms) == 1:
        at = seen.index(tops[0])
        seen[at] = bottoms[0][: -len(" or more")] + " to " + tops[0][len("at most "):]
        seen.remove(bottoms[0])
    return "; ".join(seen)


def table(sources, known):
    items, limits, coded, columns, columns_note = [], {}, {}, [], []
    for entry in sources:
        rel, *modes = entry.split(";")
        rel, _, mode = rel.partition(":")
        # ";not=A,B": names the reader checks that are items of other files;
        # ";only=A,B": the limits of these items only (checked by a reader of
        # another file).
        options = dict(m.partition("=")[::2] for m in modes)
        skip = set(filter(None, options.get("not", "").split(",")))
        only = set(filter(None, options.get("only", "").split(",")))
        keep = (lambda it: it in only) if only else (lambda it: it not in skip)
        path = ROOT / rel
        if not path.is_file():
            raise SystemExit(f"docs/inputs.md names {rel}, which does not exist")
        src = strip_comments(path.read_text())
        names = constants(src, known)
        layout = None
        if mode.startswith("lines="):
            # "lines=VAR:COUNT": the reader `VAR` reads COUNT lines, one per call.
            var, _, count = mode[len("lines="):].partition(":")
            layout = line_layout(src, var)
            if len(layout) != int(count):
                raise SystemExit(f"docs/inputs.md: {rel} reads {len(layout)} lines through "
                                 f"'{var}', not {count}: review the reader and the count")
            layout_lines = ["| line | item |", "|---|---|"]
            shown = {"-": "title or text", "(not used)": "a value not used"}
            layout_lines += [f"| {n} | {shown.get(it, it if ' ' in it else '`' + it + '`')} |"
                             for n, it in layout]
            columns_note.append(layout_lines)
        if only:
            found = []
        elif layout is not None:
            # A file read line by line holds the items of its lines.
            found = [it for _, it in layout if ITEM.match(it)]
        else:
            found = line_reads(src) if mode == "lines" else string_items(src)
        found = [it for it in found if keep(it) and not ROUTINE.match(it)]
        for it in found:
            if it not in items:
                items.append(it)
        for it, lo, hi, op in checks(src, names):
            if not keep(it):
                continue
            if it not in items:
                items.append(it)
            limits.setdefault(it, ([], [], []))
            limits[it][0].append(lo)
            limits[it][1].append(hi)
            limits[it][2].append(op)
        for it, text in refusals(src, names) + clamps(src, names) + defaults_or_limits(src, names):
            if not keep(it):
                continue
            if it not in items:
                items.append(it)
            coded.setdefault(it, [])
            if text not in coded[it]:
                coded[it].append(text)
        columns += fixed_fields(src, bool(columns))
    lines = []
    for layout_lines in columns_note:
        lines += layout_lines + [""]
    # One table per layout: the fields read always, then those of each
    # branch of the reader's layouts.
    groups = []
    for g, n, c, f in columns:
        if not groups or groups[-1][0] != g:
            groups.append((g, []))
        groups[-1][1].append((n, c, f))
    for g, rows in groups:
        if g:
            lines += [g + ":", ""]
        lines += ["| field | columns | format |", "|---|---|---|"]
        lines += [f"| `{n}` | {c} | {f} |" for n, c, f in rows]
        lines.append("")
    if not items:
        return lines[:-1] if lines else ["(This reader names no items of its own.)"]
    lines += ["| item | limits the reader enforces |", "|---|---|"]
    for it in items:
        text = limit_text(*limits[it]) if it in limits else ""
        text = "; ".join(t for t in [text] + coded.get(it, []) if t)
        lines.append(f"| `{it}` | {text if text else '-'} |")
    return lines


def known_limits():
    found = {}
    for header in LIMIT_HEADERS:
        found = constants(strip_comments(header.read_text()), found)
    return found


# Sources named read* that read no file of their own.
NOT_READERS = {"src/input/readinpt.cpp"}  # derives the initial state from the inputs read


def readers():
    found = sorted(str(p.relative_to(ROOT)) for p in (ROOT / "src" / "input").glob("read*.cpp"))
    found = [r for r in found if r not in NOT_READERS]
    found += ["src/driver/readfile.cpp", "src/driver/readlup.cpp"]
    return found


def generate(text):
    known = known_limits()
    out, named, lines, i = [], set(), text.split("\n"), 0
    while i < len(lines):
        line = lines[i]
        m = BEGIN.match(line)
        out.append(line)
        i += 1
        if not m:
            continue
        sources = m.group(1).split()
        named.update(entry.split(";")[0].partition(":")[0] for entry in sources)
        while i < len(lines) and lines[i] != END:
            i += 1
        if i == len(lines):
            raise SystemExit(f"docs/inputs.md: the table of {' '.join(sources)} has no '{END}'")
        out += table(sources, known)
        out.append(END)
        i += 1
    missing = [r for r in readers() if r not in named]
    return "\n".join(out), missing


def main():
    check = "--check" in sys.argv[1:]
    old = DOC.read_text()
    new, missing = generate(old)
    status = 0
    if missing:
        print("docs/inputs.md describes no table of these readers: " + ", ".join(missing))
        status = 1
    if new != old:
        if check:
            print("docs/inputs.md is not what the readers hold today: run "
                  "python3 scripts/input_reference.py and review the change")
            sys.stdout.writelines(difflib.unified_diff(
                old.splitlines(True), new.splitlines(True), "docs/inputs.md", "generated"))
            status = 1
        else:
            DOC.write_text(new)
            print("docs/inputs.md rewritten")
    return status


if __name__ == "__main__":
    sys.exit(main())
