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
# The readers' own helpers (HELPERS) are read from their bodies where the
# source (or a project header it includes) defines them: the checks of their
# bodies, with the helper's parameters standing for the call's arguments,
# give their item and bounds.  The table above holds them only for a helper
# no source at hand defines.
BASE_CHECKS = ("require_within", "require_at_most", "require_not_negative")
HELPERS = ("limited", "at_most", "share", "value", "value_at_most", "stages", "half_year",
           "monthly", "within", "rate_at_most", "bacteria_rate", "upto")
HELPER_DEF = re.compile(r"\bauto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\(|\b(?:void|bool)\s+(\w+)\s*\(")
INCLUDE = re.compile(r'#include "((?:input|io)/[\w/]+\.hpp)"')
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


def param_name(decl):
    """The name a parameter declaration gives ("const char* item" -> "item")."""
    decl = decl.split("=")[0].strip()
    m = re.search(r"(\w+)\s*$", decl)
    return m.group(1) if m else ""


def helper_definitions(src):
    """(name, parameter names, body, parameters without a default, names of
    the text parameters) of each helper of HELPERS that `src` defines."""
    out = []
    for m in HELPER_DEF.finditer(src):
        name = m.group(1) or m.group(2)
        if name not in HELPERS:
            continue
        params = split_args(src, m.end() - 1)
        if params is None:
            continue
        close = src.find(")", m.end() - 1)
        # The parameters' own parentheses: the body opens after the list.
        depth, i = 0, m.end() - 1
        while i < len(src):
            depth += {"(": 1, ")": -1}.get(src[i], 0)
            if depth == 0:
                close = i
                break
            i += 1
        brace = src.find("{", close)
        if brace < 0 or src[close + 1:brace].strip() not in ("", "const", "mutable"):
            continue
        decls = [d for d in params if d.strip()]
        required = sum(1 for d in decls if "=" not in d)
        # The parameters of a text type, one of which names the item.
        texts = {param_name(d) for d in decls if re.search(r"char|string", d)}
        out.append((name, [param_name(d) for d in decls], body_at(src, brace), required, texts))
    return out


def derived_checks(sources):
    """name -> {parameter count: (item, low, high, open)} of the helpers that
    the texts `sources` define, read from their bodies: a position is a
    parameter of the helper, a text a bound in itself; a helper whose body
    checks nothing of its item maps to None, one that refuses through a
    condition of its own to "table" (CHECKS gives its bounds)."""
    defs = [d for text in sources for d in helper_definitions(text)]
    derived = {}
    for _ in range(3):  # a helper may check its item through another
        for name, params, body, required, texts in defs:
            table = {c: CHECKS[c] for c in BASE_CHECKS}
            for other, bound_sets in derived.items():
                for n, bounds in bound_sets.items():
                    if bounds not in (None, "table"):
                        table[(other, n)] = bounds
            item = low = high = opened = None
            calls = "|".join(sorted({c if isinstance(c, str) else c[0] for c in table}))
            for m in re.finditer(r"\b(" + calls + r")\s*\(", body) if calls else ():
                args = split_args(body, m.end() - 1)
                if args is None:
                    continue
                bounds = table.get(m.group(1)) or table.get((m.group(1), len(args)))
                if bounds is None:
                    continue
                ia, la, ha, oa = bounds

                def at(pos):
                    if pos is None or isinstance(pos, str):
                        return pos
                    if pos >= len(args):
                        return None
                    a = args[pos]
                    cast = re.fullmatch(r"static_cast<\w+>\((.*)\)", a)
                    a = cast.group(1).strip() if cast else a
                    return params.index(a) if a in params else a
                # The item may be a text made from the helper's item ("ITEM,
                # month 3").
                named = at(ia)
                if isinstance(named, str):
                    inner = [k for k, p in enumerate(params)
                             if p in texts and re.search(rf"\b{p}\b", named)]
                    named = inner[0] if len(inner) == 1 else None
                if not isinstance(named, int):
                    continue
                item = named
                low = at(la) if at(la) is not None else low
                high = at(ha) if at(ha) is not None else high
                opened = at(oa) if at(oa) is not None else opened
            # A body that refuses through its own condition (no check of
            # BASE_CHECKS) keeps the bounds CHECKS gives the helper.
            own = "table" if re.search(r"\bfatal_input\s*\(", body) else None
            for n in range(required, len(params) + 1):
                derived.setdefault(name, {})[n] = (
                    (item, low, high, opened) if item is not None else own)
    return derived


def helper_sources(src):
    """`src` and the project headers it includes."""
    texts = [src]
    for m in INCLUDE.finditer(src):
        path = ROOT / "src" / m.group(1)
        if path.is_file():
            texts.append(strip_comments(path.read_text()))
    return texts


def checks(src, names):
    """(item, low, high, open) of every limit check with a named item."""
    arrays = array_items(src)
    own = derived_checks([src])
    included = derived_checks(helper_sources(src)[1:])
    out = []
    for m in re.finditer(r"\b(" + "|".join(set(CHECKS) | set(HELPERS)) + r")\s*\(", src):
        args = split_args(src, m.end() - 1)
        if args is None:
            continue
        name = m.group(1)
        bounds = CHECKS.get(name)
        for found in (own, included):
            if name in found:
                bounds = found[name].get(len(args))
                if bounds == "table":
                    bounds = CHECKS.get(name)
                break
        if bounds is None:
            continue
        ia, la, ha, oa = bounds
        if isinstance(la, int) and la < len(args) and args[la] == "":
            continue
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


def straight(text):
    """Whether `text` runs straight on to what follows it: statements that
    build a message, with no branch, loop or jump and no block closed."""
    text = re.sub(r'"(?:[^"\\]|\\.)*"|\'(?:[^\'\\]|\\.)*\'', '""', text)
    if re.search(r"\b(?:if|else|for|while|do|switch|case|return|continue|break|goto)\b", text):
        return False
    depth = 0
    for ch in text:
        depth += {"{": 1, "}": -1}.get(ch, 0)
        if depth < 0:
            return False
    return depth == 0


def guard(src, at):
    """(condition, refused_when_true) of the `if` that leads to the call at
    `at`: straight, or through the statements of its block that build the
    message (`if (COND) { ...; fatal_input(...); }`, or the `else` block of
    `if (COND)`); None when there is none."""
    before = src[max(0, at - 2000):at]
    for m in reversed(list(re.finditer(r"\bif\s*\(", before))):
        open_at = m.end() - 1
        close = matching_paren(before, open_at)
        if close < 0:
            continue
        cond, rest = before[open_at + 1:close - 1], before[close:]
        opened = re.match(r"\s*\{", rest)
        if re.fullmatch(r"\s*", rest) or opened and straight(rest[opened.end():]):
            return cond, True
        left = re.match(r"\s*(?:return|continue|break)\s*;", rest)
        if left and straight(rest[left.end():]):
            return cond, False
        break
    kind, cond = block_header(src, open_brace(src, at), through_loops=False)
    if kind == "if":
        return cond, True
    if kind == "else":
        return cond, False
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


def same_item(expr, item, aliases=()):
    """Whether the compared `expr` is the refused item's own value: its
    name, the name with the object's index ("CH_W(2, r)" for "CH_W(2)"),
    or a local the reader reads the item into (`aliases`)."""
    expr = bare(expr.strip())
    if expr == item or expr in aliases:
        return True
    m = re.fullmatch(r"([A-Z][A-Z0-9_]*)\(([^()]*)\)", expr)
    if not m:
        return False
    args = [a.strip() for a in m.group(2).split(",")]
    while args and not re.fullmatch(r"\d+", args[-1]):
        args.pop()
    return m.group(1) + ("(%s)" % ", ".join(args) if args else "") == item


def condition_text(item, cond, refused_when_true, aliases=()):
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
    # An item the messages name in words ("number of precipitation files")
    # stands for the one value its condition tests.
    words = re.findall(r"(?<![\w.])[A-Za-z_][\w.]*", keep or refuse)
    if not ITEM.match(item) and len(set(words)) == 1:
        item = words[0]
    if keep is not None:
        m = re.fullmatch(r"(\w+)\s*>=\s*%s\s*&&\s*\1\s*<=\s*%s" % (num, num), keep)
        if m and m.group(1) == item:
            return f"{m.group(2)} to {m.group(3)}"
        m = re.fullmatch(r"(.+?)\s*(<=|<|>=|>)\s*%s" % num, keep)
        if m and simple:
            what = "" if same_item(m.group(1), item, aliases) else f"`{bare(m.group(1))}` "
            word = {"<=": "at most", "<": "below", ">=": "at least", ">": "above"}[m.group(2)]
            return f"{what}{word} {m.group(3)}"
        return f"kept only where `{keep}`"
    m = re.fullmatch(r"(\w+)\s*<\s*%s\s*\|\|\s*\1\s*>\s*%s" % (num, num), refuse)
    if m and m.group(1) == item:
        return f"{m.group(2)} to {m.group(3)}"
    m = re.fullmatch(r"(.+?)\s*(<=|<|>=|>)\s*%s" % num, refuse)
    if m and simple:
        what = "" if same_item(m.group(1), item, aliases) else f"`{bare(m.group(1))}` "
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


def refusals(src, names, rel=""):
    """(item, text) of the refusals a reader codes by hand, in source order,
    and the refusals of a bound the reference cannot place in a row: those
    whose item it cannot tell, or whose condition it can only print as code,
    and that WORDS does not word either."""
    out, unplaced = [], []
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
        g = guard(src, m.start())
        key = (rel, " ".join(readable(g[0], names, local_values(src, m.start())).split())) if g else None
        if item and m.group(1) == "fatal_range" and len(args) >= 7 and key not in WORDS:
            # A range of an item named in words is shown where its bounds
            # are numbers; a bound that is the size of a table the run
            # sizes, in the words of TABLE_SIZES.
            if ITEM.match(item) or all(evaluate(a, names) is not None for a in args[5:7]):
                low, high = (table_bound(a, names) for a in args[5:7])
                if low is None or high is None:
                    unplaced.append((rel, src[:m.start()].count("\n") + 1,
                                     f"{readable(args[5], names)} to {readable(args[6], names)}"))
                else:
                    out.append((item, f"{low} to {high}"))
            continue
        if g is None or not COMPARE.search(g[0]) or "ReadResult" in g[0]:
            continue
        cond = readable(g[0], names, local_values(src, m.start()))
        # "the file gives the value, and ...": the limit is the rest.
        cond = bare(re.sub(r"^\w+\.more\(\)\s*&&\s*", "", cond))
        key = (rel, " ".join(cond.split()))
        if key in WORDS:
            WORDS_USED.add(key)
            rows = WORDS[key]
            out += rows if isinstance(rows, list) else [rows] if rows is not None else []
            continue
        # A bound written as a number in the condition (constants resolved)
        # is a limit of the file: the reference must show it.
        bounded = re.search(r"[<>]=?\s*-?\(?\s*\d|(?<![\w.])\d[\d.]*(?:e-?\d+)?\s*\)?\s*[<>]", cond) is not None
        if not item:
            if bounded:
                unplaced.append((rel, src[:m.start()].count("\n") + 1, cond))
            continue
        # Locals the reader reads the item into stand for the item.
        aliases = set(re.findall(r'"%s"\s*,\s*([a-z]\w*)\s*[,)]' % re.escape(item), src))
        text = condition_text(item, cond, g[1], aliases)
        if text.startswith(("refused where `", "kept only where `")):
            unplaced.append((rel, src[:m.start()].count("\n") + 1, cond))
            continue
        out.append((item, text))
    return out, unplaced


# The refusals whose condition the tables cannot word by themselves, by the
# reader and the condition as the reference prints it (constants as
# numbers): the item's row and its limit in words.  A condition that
# changes no longer matches its entry, and the check fails until the words
# follow it.
WORDS = {
    # Limits of an item, in words.
    ("src/input/command_codes.cpp", "code == 15 || code == 16"):
        ("command code", "not 15 or 16 (codes that name no command)"),
    ("src/input/readbsn.cpp", "CH_ROUTING_OPTION != 0 && CH_ROUTING_OPTION != 1"):
        ("CH_ROUTING_OPTION", "0 or 1"),
    ("src/input/readbsn.cpp", "INSTREAM_QUALITY_OPTION == 2 && TIME_STEP_OPTION >= 3"):
        ("INSTREAM_QUALITY_OPTION", "not 2 where the channels are routed in steps (`TIME_STEP_OPTION` 3)"),
    ("src/input/readbsn.cpp", "ATMO_DEP_OPTION == 1 && DEP_FILE_NAME.blank()"):
        ("ATMO_DEP_OPTION", "1 only with a deposition file named (`file.cio` line 73)"),
    ("src/input/basin_defaults.cpp", "SUBDAILY_CH_EROSION_OPTION == 1 && !(SED_SIZE_GSD > 0)"):
        ("SED_SIZE_GSD", "above 0 where `SUBDAILY_CH_EROSION_OPTION` is 1"),
    ("src/input/readbsn.cpp", "(grow - die) <= 50"):
        ("BACT_SWF", "each growth factor at most 50 a day above the die-off factor of the line before it"),
    ("src/input/readurban.cpp", "FCIMP > FIMP"):
        ("FCIMP", "at most `FIMP` (the connected part of the impervious area)"),
    ("src/input/readsub.cpp", "FORECAST_YEAR > 0 && FORECAST_DAY > 0 && FCST_REG > FTMPMX.extent(2)"):
        ("FCST_REG", "at most the number of subbasins where the run has a forecast period "
         "(0 or less: region 1)"),
    ("src/input/readsub.cpp", "(sum - 1) <= 0.01"):
        ("HRU_FR", "the fractions of a subbasin's HRUs add up to 1 within 0.01"),
    ("src/input/readru.cpp", "HRUTOT > 0 && sum != 0 && (sum - 1) > 0.01"):
        ("HRU share of the routing unit", "the shares of a routing unit's HRUs add up to 1 within "
         "0.01, or are all 0 (a unit that holds no HRU)"),
    ("src/input/readfig.cpp", "(!next.empty() && next[0] == '*') || all_blank(next)"):
        ("command code", "not blank where command lines follow (a blank code reads as the finish command)"),
    ("src/input/readbsn.cpp", "TIME_STEP_MINUTES >= 1 && STEPS_PER_DAY >= 1 && "
     "(TIME_STEP_OPTION == 1 || 1440 % TIME_STEP_MINUTES == 0)"):
        ("TIME_STEP_OPTION", "1 or more only with a time step of at least a minute on `file.cio` line 15; "
         "above 1 only with one that divides the day into whole steps"),
    ("src/input/readwus.cpp", "(-(month[m0 + k]) * 10 / km2) > 2000"):
        [(name, "a negative value (water added) at most 2000 mm a day over the subbasin's area")
         for name in ("WUPND", "WUSHAL", "WUDEEP")],
    ("src/input/readsol.cpp", "SOL_Z(k, j) > (k == 1 ? 0 : SOL_Z(k - 1, j))"):
        ("SOL_Z", "the first layer's bottom below the surface"),
    ("src/input/readsol.cpp", "n < 2"):
        ("SOL_Z", "at least 2 layers in the profile of an HRU with a septic biozone"),
    ("src/input/readsepticbz.cpp", "ISEP_OPT != 0"):
        ("BZ_AREA", "above 0 for a septic system that is simulated (`ISEP_OPT` not 0)"),
    ("src/input/readsub.cpp", "first == 0"):
        ("HRUTOT", "the number of HRU lines the list holds"),
    ("src/input/readsub.cpp", "!(OV_N > 0) && !(tributary.km > 0)"):
        ("OV_N", "above 0 where the subbasin has no tributary channel (`CH_L1` 0)"),
    ("src/input/readsub.cpp", "g < 1 || g > GAGE_MAX"):
        ("gage number", "1 to the gages of the kind's files (`file.cio`)"),
    ("src/input/readpnd.cpp", "psa_line == 0 || esa_line == 0 || !(esa > 0) || psa <= esa"):
        ("PND_PSA", "at most `PND_ESA`"),
    ("src/input/readpnd.cpp", "line == 0 || !((SUB_KM * 100) > 0) || a <= (SUB_KM * 100)"):
        ("PND_PSA", "the surface of a pond or wetland (`PND_PSA`, `PND_ESA`, `WET_NSA`, `WET_MXSA`) at most its subbasin's area"),
    ("src/input/readmgt.cpp", "ICRMX > IDPLROT.length(j)"):
        ("IDPLT", "at most as many plantings as the schedule has room for"),
    ("src/input/readmgt.cpp", "IGRO == 1"):
        ("IDPLT", "a plant growing at the start (`IGRO` 1) names a plant of the database"),
    ("src/input/readmgt_ops.cpp", "op.day < 1 || op.day > (month_last_day(op.month))"):
        ("day", "1 to the last day of the operation's month"),
    ("src/input/readmgt_ops.cpp", "op.month < 0 || op.month > 12"):
        ("month", "0 to 12 (0: the operation is scheduled by heat units)"),
    ("src/input/readmgt_ops.cpp", "op.p6 > 0 || op.p4 > 0"):
        ("manure", "the grazing's manure kind is given where it names an amount"),
    ("src/input/readmgt_ops.cpp", "op.p4 > 0"):
        ("fertiliser", "the fertiliser kind is given where the operation names an amount"),
    ("src/input/readops.cpp", "!(width_m > 0) || (width_m * length_km * 1000) <= (HRU_KM * 1.0e6)"):
        ("GWATW", "a waterway no larger (width times length) than its HRU"),
    ("src/input/readops.cpp", "r.iparm < 1 || r.iparm > (PLANT_DB_MAX, CPNM.size())"):
        ("plant of the update", "a plant of the plant database"),
    ("src/input/readops.cpp", "r.month < 0 || r.month > 12"):
        ("month of the practice", "0 to 12"),
    ("src/input/readops.cpp", "r.day < 1 || r.day > (month_last_day(r.month))"):
        ("day of the practice", "1 to the last day of its month"),
    ("src/input/readsol.cpp", "moved && BZ_Z <= SOL_Z(1, j)"):
        ("BZ_Z", "below the bottom of the soil's surface layer"),
    ("src/input/readsol.cpp", "BZ_Z <= SOL_Z(1, j)"):
        ("BZ_Z", "below the bottom of the soil's surface layer"),
    ("src/input/readsol.cpp", "SOL_Z(k, j) <= SOL_Z(k - 1, j)"):
        ("SOL_Z", "each layer's bottom deeper than the one above it, also once the septic biozone is placed"),
    ("src/input/readsol.cpp", "I_SEP < 2 || I_SEP > n"):
        ("BZ_THK", "the biozone's bottom (`BZ_Z` + `BZ_THK`) within the soil profile"),
    ("src/input/readsol.cpp", "n > (SOL_Z.extent(1))"):
        ("SOL_Z", "at most as many layers as the profile has room for"),
    ("src/input/readsol.cpp", "n >= SOL_Z.extent(1)"):
        ("SOL_Z", "at most as many layers as the profile has room for"),
    ("src/input/readru.cpp", "!(value[1] > 0) && sum > 0"):
        ("DARU_KM", "above 0 where the unit's HRU shares place HRUs in it"),
    ("src/input/readru.cpp", "HRU_KM > 0 && (share * (value[1])) > HRU_KM * 1.01 + 1.0e-9"):
        ("HRU share of the routing unit", "at most the HRU's own area (within 1 %)"),
    ("src/input/readatmodep.cpp", "months_of_run > DEP_MONTH_MAX"):
        ("monthly deposition series", "the months of the run fit the series' room"),
    ("src/input/readatmodep.cpp", "last_slot > DEP_MONTH_MAX"):
        ("monthly deposition series", "the months of the run fit the series' room"),
    ("src/input/readatmodep.cpp", "start > run_start"):
        ("first month of the deposition series", "no later than the run's first month"),
    ("src/input/fig_commands.cpp", "!(RNUM1S >= 0 && RNUM1S <= 1)"):
        ("real argument", "the route command's share of the inflow removed: 0 to 1"),
    ("src/input/fig_commands.cpp", "INUM4S == 1 && !(RNUM1S <= 1)"):
        ("real argument", "a transfer's share of its source's water (rule 1): at most 1"),
    ("src/input/fig_commands.cpp", "INUM4S == 2 && !(RNUM1S >= 0)"):
        ("real argument", "a transfer's reserve kept in its source (rule 2): 0 or more"),
    ("src/input/fig_commands.cpp", "(RNUM1S(c.n)) >= 0"):
        ("real argument", "the drainage area of a recorded-load or point-source command: 0 or more"),
    ("src/input/fig_commands.cpp", "!(RU_OVSL((INUM3S, u = INUM1S), u) > 0)"):
        ("real argument", "a routing unit run across another has an overland slope length above 0"),
    ("src/input/readops.cpp", "!(cn < 100)"):
        ("TERR_CN", "`TERR_CN`, `CONT_CN`, `STRIP_CN` and `FIRE_CN` below 100"),
    ("src/input/readwgn_derived.cpp", "!(((pcpmm[m - 1]) / wet) <= 2000)"):
        ("PR_W wet after dry", "a month's mean precipitation (line 9) over its wet days "
         "(the probabilities of lines 12-14) at most 2000 mm a wet day"),
    ("src/driver/readlup.cpp", "n < 1 || n > (IDA_LUP.size())"):
        ("update number", "1 to the number of updates"),
    ("src/driver/readlup.cpp", "day < 1 || day > (month_last_day(month))"):
        ("day of the update", "1 to the last day of its month"),
    ("src/driver/readfile.cpp", "YEARS_TOTAL == 1 && END_DAY >= 1 && END_DAY < (BEGIN_DAY, 1)"):
        ("last day of the last year", "0, or in a run of one year no earlier than the first day"),
    # Refusals of a count of the program's own tables, of an order or a
    # date sequence, or a setting that needs its file: no limit of an item
    # (None), kept here so that a change of them is seen.
    ("src/driver/readfile.cpp", "source != 1 || files > 0"): None,
    ("src/driver/readfile.cpp", "list(i) < 1"): None,
    ("src/input/readfig.cpp", "CUR_COMMAND >= ICODES.extent(1)"): None,
    # The configuration commands' table check; the bound of each of its
    # calls is in the table-bound section (table_bounds).
    ("src/input/fig_commands.cpp", "value >= 1 && value <= high"): None,
    ("src/input/readmgt_ops.cpp", "line_ > 0 && (JDT(NDAYS, op.day, op.month)) < date_"): None,
    ("src/input/readmgt_ops.cpp", "(NOPMX + 1) > MGTOP.length(j_)"): None,
    ("src/input/readmgt_ops.cpp", "ICRMX + 1 > IDPLROT.length(j)"): None,
    ("src/input/readops.cpp", "OPS_INDEX >= (IOPDAY.length(CUR_HRU) - 1)"): None,
    ("src/input/readru.cpp", "HRUTOT > 0 && !f.is_open()"): None,
    ("src/input/readru.cpp", "hru != 0 && hru != (first + k - 1) && hru != k"): None,
    ("src/input/readmon.cpp", "r.read >= 2 && (head[0] != m || head[1] != CUR_YEAR + y - 1)"): None,
    ("src/input/readyr.cpp", "r.read >= 1 && year != CUR_YEAR + y - 1"): None,
    ("src/driver/readlup.cpp", "first_line > 0 && !has_first"): None,
}
WORDS_USED = set()
# Bounds of a range check that are the size of a table the run sizes at
# start-up, as the reference words them.
TABLE_SIZES = {
    "FTMPMX.extent(2)": "the number of subbasins",
    "MAT_YRS.extent(1)": "the largest id of the plant database",
    "IDC.extent(1)": "the largest id of the plant database",
    "SEPTIC_DB_MAX": "the largest id of the septic database",
    "types": "the largest id of the urban database",
    "HRU_MAX": "the HRUs the subbasin files list in all",
}


def table_bound(expr, names):
    """A bound of a range check as the reference shows it: a number, or
    the words of TABLE_SIZES; None for a bound it cannot word."""
    if evaluate(expr, names) is not None:
        return readable(expr, names)
    return TABLE_SIZES.get(readable(expr, names))
# Refusals of a bound that neither the tables nor WORDS place (filled by
# table()); the script fails while any remains.
UNPLACED = []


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
              "diameter": "particle diameter (µm; blank or `Inputs used in`: the default, 10 µm; a word is refused)",
              "name": "file name (columns 1-13)"}
# Calls on a line-by-line reader that read no line.
NOT_LINE_READS = {"line", "more", "current", "check_pond_areas", "refuse_beyond_subbasin",
                  "file"}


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


def block_header(src, brace, through_loops=True):
    """(kind, condition) of the block opening at `brace`: ("if", COND),
    ("else", COND of its `if`), or (name of the function, None); a loop's
    block is taken for the block that holds the loop, unless not
    `through_loops`."""
    if brace < 0:
        return None, None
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
                    if not through_loops:
                        return word.group(1), None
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
        coded_refusals, unplaced = refusals(src, names, rel)
        UNPLACED.extend(u for u in unplaced if u not in UNPLACED)
        for it, text in coded_refusals + clamps(src, names) + defaults_or_limits(src, names):
            if not keep(it):
                continue
            if it not in items:
                items.append(it)
            coded.setdefault(it, [])
            if text not in coded[it]:
                coded[it].append(text)
        columns += fixed_fields(src, bool(columns))
    # ";order=A,B,...": the file's order of items the reader takes in
    # another order; they come first, in that order.
    for entry in sources:
        order = [o for m in entry.split(";")[1:] if m.startswith("order=")
                 for o in m[len("order="):].split(",") if o]
        for o in order:
            if o not in items:
                raise SystemExit(f"docs/inputs.md: the order of {entry} names {o}, "
                                 "which the reader does not name")
        if order:
            items = order + [it for it in items if it not in order]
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


# --- The configuration commands' numbers that index a table ---------------
# Every `in_table(command, "ITEM", value, HIGH, "TABLE")` under src/ refuses a
# number of a command line outside 1..HIGH, naming the table.  The sizes are
# those of tables the run sizes from the configuration file at start-up, so
# the reference words them; a bound without words fails the script.  Helpers
# that pass their own parameters to the check are followed to their callers,
# wherever they stand, so the section does not depend on which file holds
# which command.
BOUNDS_BEGIN = "<!-- table bounds: every table-bound check under src/ -->"
BOUNDS_END = "<!-- end table bounds -->"
# The checks that refuse a number outside 1..HIGH of a table: argument
# positions of the item, HIGH and the table's words, and the count of
# arguments.  `in_table` checks a configuration command's number,
# `refuse_object_number` refuses one that a file read for a command finds
# outside the tables sized at start-up, and every other `fatal_range` names
# the table its number lies outside (a database, the HRUs, the gages); the
# one inside a check of this table is given by the check's own calls.
BOUND_CHECKS = {"in_table": (1, 3, 4, 5), "refuse_object_number": (2, 5, 3, 6),
                "fatal_range": (2, 6, 3, 7)}
BOUND_WORDS = {
    "SUBDR_KM.extent(1)": "the number of hydrograph stores",
    "VARTRAN.extent(2)": "the number of hydrograph stores",
    "SUBDR_ICKM.extent(1)": "the number of hydrograph stores",
    "SUBGIS.extent(1)": "the number of subbasin commands",
    "SUBBASIN_MAX": "the number of subbasin commands",
    "SUB_SFTMP.extent(2)": "the number of subbasin commands",
    "RS1.extent(1)": "the number of channels",
    "RES_SUB.extent(1)": "the number of reservoir commands",
    "CHLAR.extent(1)": "the number of reservoir commands",
    "DARU_KM.extent(1)": "the number of subbasin commands",
    "RU_A.extent(1)": "the number of subbasin commands",
    "CH_L2.extent(1)": "the number of channels",
    "RCHDY.extent(2)": "the number of channels",
    "RESERVOIR_MAX": "the number of reservoir commands",
    "RES_VOL.extent(1)": "the number of reservoir commands",
    "MO_TRANSB.extent(1)": "the number of transfer numbers",
    "DARU_KM.extent(2)": "the number of routing units of a subbasin",
    "RU_A.extent(2)": "the number of routing units of a subbasin",
    "FLOMON.extent(1)": "the number of recorded monthly series",
    "FLOYR.extent(1)": "the number of recorded yearly series",
    "FLOCNST.extent(1)": "the number of recorded constant series",
    "REC_HOUR_FILES.size()": "the number of recorded sub-daily series",
    "REC_DAY_FILES.size()": "the number of recorded daily series",
    "ULVO_FILES.size()": "the number of sibling-model daily series",
    # Tables the other inputs size at start-up: the databases by their
    # largest id (the fixed name tables cap it), the HRUs by the subbasin
    # files' lists, the gages by the weather files of control file.
    "HYD_DAKM.extent(1)": "the number of hydrograph stores",
    "SUB_FR.extent(1)": "the number of subbasin commands",
    "RCH_DAKM.extent(1)": "the number of channels",
    "FTMPMX.extent(2)": "the number of subbasin commands",
    "std::min(SUB_WUPND.extent(2), WURCH.extent(2))": "the number of subbasin commands",
    "kind.count": "the number of the source's kind: route commands plus 1 (reaches), "
                  "reservoir commands, subbasin commands",
    "HRU_MAX": "the HRUs the subbasin files list in all",
    "SOL_NLY.extent(1)": "the HRUs the subbasin files list in all",
    "WUPND.extent(2)": "the HRUs the subbasin files list in all",
    "GAGE_MAX": "the most gages of any measured weather kind in `file.cio`",
    "PEST_DB_MAX": "the largest id of the pesticide database",
    "NOPE.extent(1)": "the largest id of the pesticide database",
    "MAT_YRS.extent(1)": "the largest id of the plant database",
    "IDC.extent(1)": "the largest id of the plant database",
    "FIMP.extent(1)": "the largest id of the urban database",
    "SEPTIC_DB_MAX": "the largest id of the septic database",
    "std::min(FIMP.extent(1), URBNAME.size())": "the largest id of the urban database, at most 1000",
    "std::min(CPNM.size(), PLANT_DB_MAX)": "the largest id of the plant database, at most 5000",
    "std::min(URBNAME.size(), URBAN_DB_MAX)": "the largest id of the urban database, at most 1000",
    "std::min(PNAME.size(), PEST_DB_MAX)": "the largest id of the pesticide database, at most 300",
    "std::min(FERTNM.size(), FERT_DB_MAX)": "the largest id of the fertiliser database, at most 200",
    "std::min(TILLNM.size(), TILL_DB_MAX)": "the largest id of the tillage database, at most 550",
    "std::min(SPTNAMES.size(), SEPTIC_DB_MAX)": "the largest id of the septic database, at most 50",
}
# Items of a range refusal that the message takes from a variable the
# script cannot follow (a lambda's parameter), by source and expression.
BOUND_ITEMS = {
    ("src/input/readsub.cpp", "item"): '"IRGAGE, ITGAGE, ISGAGE, IHGAGE or IWGAGE"',
}
# The order of a command line's numbers, for the rows.
NUMBER_ORDER = ["hydrograph store", "first number", "second number", "third number",
                "fourth number", "fifth number"]


def source_texts():
    """(path relative to the root, text without comments) of every source
    under src/."""
    return [(str(p.relative_to(ROOT)), strip_comments(p.read_text()))
            for p in sorted((ROOT / "src").rglob("*")) if p.suffix in (".cpp", ".hpp")]


def enclosing_function(src, at):
    """(name, parameter names, start of the body) of the function whose
    body holds `at`; None at namespace level.  Lambdas and control blocks
    are passed through."""
    brace = open_brace(src, at)
    while brace >= 0:
        head = src[:brace].rstrip()
        head = re.sub(r"\b(const|noexcept|override)\s*$", "", head).rstrip()
        if head.endswith(")"):
            depth = 0
            for i in range(len(head) - 1, -1, -1):
                depth += {")": 1, "(": -1}.get(head[i], 0)
                if depth == 0:
                    break
            word = re.search(r"([\w:]+)\s*$", head[:i])
            before = head[:word.start()].rstrip() if word else ""
            if (word and word.group(1) not in ("if", "for", "while", "switch", "catch")
                    and re.search(r"[\w&*>]$", before)):
                params = split_args(head, i) or []
                names = []
                for p in params:
                    p = p.split("=")[0].strip()
                    fn = re.search(r"\(\s*\*\s*(\w+)\s*\)", p)
                    last = re.search(r"(\w+)\s*(?:\[[^\]]*\])?$", p)
                    names.append(fn.group(1) if fn else (last.group(1) if last else ""))
                return word.group(1).split("::")[-1], names, brace
        brace = open_brace(src, brace)
    return None


def calls_of(sources, name):
    """(path, text, position of the call, arguments) of every call of the
    function `name` under src/ (definitions and declarations left out)."""
    out = []
    for rel, src in sources:
        for m in re.finditer(r"(?<![\w.>])(?:\w+::)*" + re.escape(name) + r"\s*\(", src):
            if src[m.start() - 1:m.start()] == ":":
                continue  # a name qualified by a class or object of its own
            before = src[:m.start()].rstrip()
            prev = re.search(r"(\w+)$", before)
            if (prev and prev.group(1) not in ("return", "else", "do")) or before.endswith(("&", "*", ">")):
                continue  # a definition or declaration: a type stands before the name
            args = split_args(src, m.end() - 1)
            if args is not None:
                out.append((rel, src, m.start(), args))
    return out


def substitute(expr, values):
    """`expr` with the names of `values` replaced, outside string literals."""
    parts = re.split(r'("(?:[^"\\]|\\.)*")', expr)
    for name, value in values.items():
        parts = [p if p.startswith('"') else
                 re.sub(r"(?<![\w.:])%s\b" % re.escape(name), lambda _: "(" + value + ")", p)
                 for p in parts]
    return "".join(parts)


def names_in(expr, name):
    """Whether `expr` uses `name` outside its string literals."""
    code = re.sub(r'"(?:[^"\\]|\\.)*"', '""', expr)
    return re.search(r"(?<![\w.:])%s\b" % re.escape(name), code) is not None


def reduce_text(expr):
    """A bound or table expression with literal ternaries decided, casts,
    namespaces and outer parentheses dropped, literals joined."""
    text = " ".join(expr.split())
    for _ in range(4):
        text = bare(re.sub(r"\(\s*(true|false)\s*\)", r"\1", text).strip())
        m = re.fullmatch(r"(true|false)\s*\?(.*)", text)
        if not m:
            break
        rest, depth, split = m.group(2), 0, None
        for j, ch in enumerate(rest):
            depth += {"(": 1, ")": -1}.get(ch, 0)
            if depth == 0 and ch == ":" and rest[j - 1:j] != ":" and rest[j + 1:j + 2] != ":":
                split = j
                break
        if split is None:
            break
        text = (rest[:split] if m.group(1) == "true" else rest[split + 1:]).strip()
    text = re.sub(r"static_cast<\w+>", "", text)
    text = re.sub(r"\b(?:io|okav|fig|sizing)::", "", text)
    text = bare(text.strip())
    while True:
        # Parentheses around a single name, outside the string literals.
        parts = re.split(r'("(?:[^"\\]|\\.)*")', text)
        new = bare("".join(p if p.startswith('"') else
                           re.sub(r"(^|[^\w])\(\s*([\w.]+(?:\.\w+\(\d*\))?)\s*\)", r"\1\2", p)
                           for p in parts).strip())
        if new == text:
            break
        text = new
    if re.fullmatch(r'(\s*"(?:[^"\\]|\\.)*"\s*)+', text):
        text = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', text))
        return '"' + text + '"'
    return text


def bound_cases(sources, rel, src, at, args, depth=0):
    """The (item, high, table) texts of the check whose arguments are
    `args`, with the locals of its function and, where they are its
    parameters, the arguments of each call of it resolved."""
    fn = enclosing_function(src, at)
    local = {}
    if fn:
        for m in re.finditer(r"(?:const|constexpr)\s+(?:int|auto|char\s*\*|std::string_view|std::string)\s+([a-z]\w*)\s*=\s*([^;{}]+);",
                             src[fn[2]:at]):
            local[m.group(1)] = m.group(2)
    texts = [substitute(a, local) for a in args]
    used = [p for p in (fn[1] if fn else []) if p and any(names_in(t, p) for t in texts)]
    if not used or depth > 4:
        return [tuple(reduce_text(t) for t in texts)]
    out = []
    for crel, csrc, cat, cargs in calls_of(sources, fn[0]):
        if len(cargs) > len(fn[1]) or any(fn[1].index(p) >= len(cargs) for p in used):
            continue  # another function of the name, or a default for a parameter used
        values = {p: cargs[k] for k, p in enumerate(fn[1]) if p in used}
        out += bound_cases(sources, crel, csrc, cat, [substitute(t, values) for t in texts], depth + 1)
    if not out:
        raise SystemExit(f"scripts/input_reference.py: {rel}: the table-bound check of "
                         f"{fn[0]} takes {', '.join(used)} from its callers, and none calls it")
    return out


def spoken(expr):
    """A message text as the reference shows it: a literal as it stands, a
    text built of literals and values with "..." for each value
    (`block + " region number"`: "... region number")."""
    if expr.startswith('"') and expr.endswith('"') and expr.count('"') == 2:
        return expr
    # The top-level pieces, outside string literals: a choice between two
    # texts (`c ? a : b`) is either of them; a text is its `+` pieces.
    code = re.sub(r'"(?:[^"\\]|\\.)*"', lambda m: "_" * len(m.group(0)), expr)
    depth, cuts, q = 0, [], None
    for i, ch in enumerate(code):
        depth += {"(": 1, ")": -1, "{": 1, "}": -1}.get(ch, 0)
        if depth == 0 and ch == "?" and q is None:
            q = i
        elif depth == 0 and ch == ":" and q is not None and code[i - 1] != ":" and code[i + 1:i + 2] != ":":
            a, b = spoken(expr[q + 1:i].strip()), spoken(expr[i + 1:].strip())
            return '"' + a.strip('"') + ' or ' + b.strip('"') + '"' if a.startswith('"') and b.startswith('"') else expr
        elif depth == 0 and ch == "+" and q is None:
            cuts.append(i)
    if q is not None:
        return expr
    parts = [expr[a + 1:b] for a, b in zip([-1] + cuts, cuts + [len(expr)])]
    words = []
    for part in parts:
        part = part.strip()
        while True:
            m = re.fullmatch(r"(?:std::string)?\((.*)\)", part, re.S)
            bare_code = re.sub(r'"(?:[^"\\]|\\.)*"', lambda s: "_" * len(s.group(0)), part)
            if not m or matching_paren(bare_code, bare_code.index("(")) != len(part):
                break
            part = m.group(1).strip()
        lit = re.fullmatch(r'"((?:[^"\\]|\\.)*)"', part)
        text = lit.group(1) if lit else "..."
        if not (text == "..." and words and words[-1].endswith("...")):
            words.append(text)
    if all(w == "..." for w in words):
        return expr
    return '"' + "".join(words) + '"'


def table_bounds():
    """The rows of the table-bound section of docs/inputs.md."""
    sources = source_texts()
    # Bounds that are named constants of the headers are shown as numbers.
    numbers = {}
    for rel, src in sources:
        if rel.endswith(".hpp"):
            numbers = constants(src, numbers)
    rows, unworded = [], []
    calls = [(name, call) for name in BOUND_CHECKS for call in calls_of(sources, name)]
    for name, (rel, src, at, args) in calls:
        item_at, high_at, table_at, count = BOUND_CHECKS[name]
        if len(args) != count:
            continue
        fn = enclosing_function(src, at)
        if name == "fatal_range" and fn and fn[0] in BOUND_CHECKS:
            continue  # a table-bound check's own refusal: its calls give the rows
        for item, high, table_name in bound_cases(sources, rel, src, at,
                                                  [args[item_at], args[high_at], args[table_at]]):
            item, table_name = BOUND_ITEMS.get((rel, item), spoken(item)), spoken(table_name)
            value = evaluate(high, numbers)
            words = number(value) if isinstance(value, float) else BOUND_WORDS.get(high)
            if words is None or not item.startswith('"') or not table_name.startswith('"'):
                unworded.append(f"  {rel} (near line {src.count(chr(10), 0, at) + 1}): "
                                f"{item}, bound `{high}`, table {table_name}")
                continue
            row = (item.strip('"'), table_name.strip('"'), words)
            if row not in rows:
                rows.append(row)
    if unworded:
        raise SystemExit("docs/inputs.md cannot word these table bounds of the refusals "
                         "(give BOUND_WORDS of scripts/input_reference.py the "
                         "words of the table the bound sizes, or name the item and the "
                         "table as texts):\n" + "\n".join(unworded))
    if not rows:
        raise SystemExit("scripts/input_reference.py: no table-bound check under src/")
    order = lambda r: (NUMBER_ORDER.index(r[0]) if r[0] in NUMBER_ORDER else len(NUMBER_ORDER), r)
    lines = ["| number | table the refusal names | lies in 1 to |", "|---|---|---|"]
    lines += [f"| `{it}` | {t} | {w} |" for it, t, w in sorted(rows, key=order)]
    return lines


# --- The conditions of the range refusals ----------------------------------
# A refusal that names a range (`fatal_range(file, line, item, table, value,
# 1, HIGH)`, `refuse_object_number(file, what, item, table, value, HIGH)`)
# stands under a condition of its own: the message and the condition must
# name the same bound, else a changed condition refuses numbers the message
# says lie in the table (or lets through ones beyond it) while the reference
# and the message keep the old bound.  Each such call's condition must refuse
# its value above HIGH (`VALUE > HIGH`, or `VALUE <= HIGH` before a return);
# a call that passes on its own function's parameters is checked at that
# function's callers, and a condition that is a predicate of the same source
# (`if (fits(code, n)) return;`) is read through the predicate.
RANGE_REFUSALS = {"fatal_range": (4, 6, 7), "refuse_object_number": (4, 5, 6)}


def predicate_condition(sources, cond):
    """The expression a predicate `NAME(ARGS)` returns, its parameters
    replaced by the call's arguments; None where `cond` is no such call."""
    m = re.fullmatch(r"\s*(\w+)\s*\((.*)\)\s*", cond, re.S)
    if not m:
        return None
    args = split_args(cond, cond.index("("))
    for _, src in sources:
        d = re.search(r"\bbool\s+%s\s*\(([^)]*)\)\s*\{" % re.escape(m.group(1)), src)
        if not d:
            continue
        body = body_at(src, d.end() - 1)
        ret = re.search(r"\breturn\s+([^;]+);", body)
        params = [re.search(r"(\w+)\s*$", q.split("=")[0].strip()).group(1)
                  for q in d.group(1).split(",") if q.strip()]
        if not ret or args is None or len(params) != len(args):
            return None
        return substitute(ret.group(1), dict(zip(params, args)))
    return None


def refuses_above(cond, value, high, refused_when_true):
    """Whether the condition (texts without spaces) refuses `value` above
    `high`: `value > high` where it is refused when true, `value <= high`
    where the call stands after a return taken when it is true."""
    lefts = [value]
    if "?" in value:  # the value refused is one of the ternary's names
        lefts += re.findall(r"[A-Za-z_][\w.]*", value)
    # A sum `a+b` compared as `b > high-a`, which cannot overflow.
    sum_ = re.fullmatch(r"([\w.]+)\+([\w.]+)", value)
    if sum_ and refused_when_true:
        a, b = sum_.groups()
        if re.search(r"(?<![\w.)\]+\-*/])%s>%s-%s(?![\w.(\[+\-*/])" % (
                re.escape(b), re.escape(high), re.escape(a)), cond) or re.search(
                r"(?<![\w.)\]+\-*/])%s>%s-%s(?![\w.(\[+\-*/])" % (
                re.escape(a), re.escape(high), re.escape(b)), cond):
            return True
    h = "(?:%s|\\(%s\\))" % (re.escape(high), re.escape(high))
    after = r"(?![\w.(\[+\-*/])"
    before = r"(?<![\w.)\]+\-*/])"
    for left in lefts:
        l = "(?:%s|\\(%s\\))" % (re.escape(left), re.escape(left))
        if refused_when_true:
            forms = [l + ">" + h + after, before + h + "<" + l + after, l + ">=" + h + r"\+1" + after]
        else:
            forms = [l + "<=" + h + after, before + h + ">=" + l + after, l + "<" + h + r"\+1" + after]
        if any(re.search(before + f if not f.startswith(before) else f, cond) for f in forms):
            return True
    return False


def range_disagreements(sources, numbers):
    """The range refusals whose condition does not refuse above the bound
    their message names, or whose condition cannot be found."""
    out = []
    for name, (value_at, high_at, count) in RANGE_REFUSALS.items():
        for rel, src, at, args in calls_of(sources, name):
            if len(args) != count:
                continue
            line = src.count("\n", 0, at) + 1
            g = guard(src, at)
            cond, when_true = g if g else (None, True)
            if cond is not None and not COMPARE.search(cond):
                neg = re.fullmatch(r"\s*!\s*(.*)", cond, re.S)
                inner = predicate_condition(sources, neg.group(1) if neg else cond)
                if inner is not None:
                    cond, when_true = inner, when_true != bool(neg)
            if cond is None or not COMPARE.search(cond):
                fn = enclosing_function(src, at)
                if fn and fn[0] in RANGE_REFUSALS and all(
                        any(q and names_in(args[k], q) for q in fn[1]) for k in (value_at, high_at)):
                    continue  # the refusal's own value and bound: checked at its callers
                out.append(f"  {rel} (near line {line}): {name} names the bound "
                           f"`{' '.join(args[high_at].split())}`, and no condition comparing "
                           f"`{' '.join(args[value_at].split())}` with it leads to the call")
                continue
            locals_ = local_values(src, at)
            norm = lambda e: re.sub(r"\s+", "", readable(e, numbers, locals_))
            c, v, h = norm(cond), norm(args[value_at]), norm(args[high_at])
            if not refuses_above(c, v, h, when_true):
                out.append(f"  {rel} (near line {line}): {name} names the bound "
                           f"`{' '.join(args[high_at].split())}` of "
                           f"`{' '.join(args[value_at].split())}`, and its condition "
                           f"`{' '.join(cond.split())}` does not refuse the value above it")
    return out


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
    bounds_placed = 0
    while i < len(lines):
        line = lines[i]
        m = BEGIN.match(line)
        out.append(line)
        i += 1
        if line == BOUNDS_BEGIN:
            bounds_placed += 1
            while i < len(lines) and lines[i] != BOUNDS_END:
                i += 1
            if i == len(lines):
                raise SystemExit(f"docs/inputs.md: the table bounds have no '{BOUNDS_END}'")
            out += table_bounds()
            out.append(BOUNDS_END)
            i += 1
            continue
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
    if bounds_placed != 1:
        raise SystemExit(f"docs/inputs.md must hold the table bounds of the configuration "
                         f"commands once ('{BOUNDS_BEGIN}'), not {bounds_placed} times")
    missing = [r for r in readers() if r not in named]
    return "\n".join(out), missing


def unplaced_report():
    """The refusals the reference cannot place and the words of WORDS no
    refusal has any more; empty when every refusal has its row."""
    lines = []
    for rel, line, cond in UNPLACED:
        lines.append(f"  {rel} (near line {line}): a refusal where `{cond}` has no row in "
                     f"docs/inputs.md: name its item as a text of the message (\"ITEM\"), or "
                     f"give WORDS of scripts/input_reference.py its item and limit in words")
    for key in WORDS:
        if key not in WORDS_USED:
            lines.append(f"  {key[0]}: no refusal where `{key[1]}` any more: update or remove "
                         f"its entry of WORDS")
    return lines


def main():
    check = "--check" in sys.argv[1:]
    old = DOC.read_text()
    new, missing = generate(old)
    status = 0
    report = unplaced_report()
    sources = source_texts()
    numbers = {}
    for rel, src in sources:
        if rel.endswith(".hpp"):
            numbers = constants(src, numbers)
    disagreements = range_disagreements(sources, numbers)
    if disagreements:
        print("the range refusals must refuse above the bound their messages name "
              "(the reference shows that bound):")
        print("\n".join(disagreements))
        status = 1
    if report:
        print("docs/inputs.md cannot show every limit the readers refuse:")
        print("\n".join(report))
        status = 1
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
