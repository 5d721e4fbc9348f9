"""The report of a configuration's failures (each kind once in full, with how many more),
law 6 (counts against scripts/model_laws_counts.tsv), the list of the failures the marked
seeds are expected to show (scripts/model_laws_expected.txt) and how a failing generated
watershed is rebuilt.
"""
import os
import re

from .records import ROOT
from .configs import (CONFIGS, generator, rebuild_command, SEEDS)


class Report:
    """Failures of one configuration, grouped by law, store or HRU and constituent: the
    first instance in full and how many more."""

    def __init__(self, name):
        self.name, self.groups = name, {}

    def fail(self, law, where, what, text):
        g = self.groups.setdefault((law, where, what), [0, text])
        g[0] += 1

    def lines(self):
        out = []
        for (law, where, what), (n, text) in self.groups.items():
            more = f" (and {n - 1} more)" if n > 1 else ""
            out.append(f"{self.name}: law {law}: {where}: {what}: {text}{more}")
        return out


COUNTS = os.path.join(ROOT, "scripts", "model_laws_counts.tsv")


def law6_counts(counts, table):
    """Law 6: (failures, counts below the table) of {configuration: {count: value}}."""
    failures, lower = [], []
    for n, cs in counts.items():
        for k, v in cs.items():
            t = table.get((n, k))
            if t is None:
                failures.append(f"{n}: law 6: {k}: {v}, and the table {os.path.basename(COUNTS)} has no value")
            elif v > t:
                failures.append(f"{n}: law 6: {k}: {v}, above the table's {t}")
            elif v < t:
                lower.append(f"{n}: {k}: {v}, below the table's {t}: lower the table")
    return failures, lower


def read_counts():
    table = {}
    if os.path.exists(COUNTS):
        with open(COUNTS) as f:
            for l in f:
                if l.startswith("#") or not l.strip():
                    continue
                t = l.rstrip("\n").split("\t")
                table[(t[0], t[1])] = int(t[2])
    return table


def write_counts(new):
    """The table with the values of `new` in place of its own, in the order of CONFIGS."""
    header, table = [], read_counts()
    if os.path.exists(COUNTS):
        with open(COUNTS) as f:
            header = [l.rstrip("\n") for l in f if l.startswith("#")]
    table.update(new)
    order = {n: i for i, n in enumerate(CONFIGS)}
    lines = [f"{n}\t{k}\t{v}" for (n, k), v in sorted(table.items(), key=lambda e: order.get(e[0][0], len(order)))]
    with open(COUNTS, "w") as f:
        f.write("\n".join(header + lines) + "\n")


def owner(line):
    """The generated watershed a failure line belongs to (its own or its twin's), or None."""
    m = re.match(r"^(seed-\d+)(?=[-:]|$)", line)
    return m.group(1) if m else None


EXPECTED = os.path.join(ROOT, "scripts", "model_laws_expected.txt")


def failure_key(line):
    """A failure's configuration, law, store or HRU and constituent, without its figures."""
    return ": ".join(line.split(": ")[:4])


def read_expected_keys():
    """The failures the marked seeds are expected to show (failure_key a line)."""
    try:
        with open(EXPECTED) as f:
            return {l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")}
    except OSError:
        return set()


def split_expected(failures, expected, keys=None):
    """Failures of seeds marked expected to fail, held apart from the others: those of the
    kinds model_laws_expected.txt lists for them (`keys`). A marked seed's failure of a
    kind not listed is a failure: a fault that its mark does not name."""
    keys = read_expected_keys() if keys is None else keys
    held = [f for f in failures if owner(f) in expected and failure_key(f) in keys]
    return [f for f in failures if f not in held], held


def write_expected_keys(names, failures, expected):
    """The expected failures' list with those of the marked seeds run as they are now (the
    lines of the marked seeds not run kept, those of seeds no longer marked dropped)."""
    run = {owner(n) for n in names} & set(expected)
    kept = [k for k in sorted(read_expected_keys()) if owner(k) in set(expected) and owner(k) not in run]
    new = sorted({failure_key(f) for f in failures if owner(f) in run})
    with open(EXPECTED, "w") as f:
        f.write("# The failures each seed marked in model_laws_seeds.txt shows until its model faults are\n"
                "# mended (configuration, law, store or HRU, constituent), written by\n"
                "# python3 scripts/model_laws.py --write-expected; a marked seed's failure not listed\n"
                "# fails the run.\n")
        f.write("".join(k + "\n" for k in sorted(kept + new)))


def print_generated(names, expected):
    gen = [n for n in names if CONFIGS[n]["generated"] and re.fullmatch(r"seed-\d+", n)]
    if gen:
        print("generated watersheds: " + ", ".join(
            f"{CONFIGS[n]['generated']['seed']} ({CONFIGS[n]['generated']['years']} years"
            f"{', a smaller form' if CONFIGS[n]['generated'].get('reduction') else ''}"
            f"{', expected to fail' if n in expected else ''})" for n in gen), flush=True)


def report_generated(names, failures, held, expected):
    """How to rebuild each generated watershed that fails, and the marked seeds' state."""
    failing = {owner(f) for f in failures + held} - {None}
    for n in names:
        g = CONFIGS[n]["generated"]
        if not g:
            continue
        mine = [f for f in failures + held if f.startswith(n + ":")]
        if mine:
            tag = " (expected to fail until mended: " + expected[owner(n)] + ")" if owner(n) in expected else ""
            if owner(n) in expected and any(f.startswith(n + ":") for f in failures):
                tag += "; it fails besides in ways its mark does not name"
            print(f"{n}: rebuild its directory with: {rebuild_command(g)}{tag}")
        for f in mine:
            if ": law 0: run: exit status: " in f:
                # what the generator's driver makes of the end: its fault, a valid input refused,
                # or a floating-point trap of a valid watershed
                print(f"{n}: the run ends: {generator().verdict(f)}")
    for n, note in expected.items():
        if n in names and n not in failing:
            print(f"{n}: passes, though marked expected to fail ({note}): take the mark off in "
                  f"{os.path.basename(SEEDS)}")
    seen = {failure_key(f) for f in held}
    ran = {owner(n) for n in names}
    for k in sorted(read_expected_keys()):
        if owner(k) in ran and owner(k) in expected and k not in seen:
            print(f"no longer fails: {k} (take it out of {os.path.basename(EXPECTED)})")
    for f in held:
        print("expected until mended: " + f)
