#!/usr/bin/env python3
"""Growth benchmark of the whole program on generated watersheds.

Writes watersheds of N HRUs (subbasins of 20 HRUs each, or 3) in the layouts of the
sample watershed in examples/, copies of its HRU, management, soil, chemical,
groundwater, practice, septic and tile-drain files, every HRU with its share of
the subbasin area, printing monthly, in a daily and a sub-daily (60-minute
step) variant, and in three shapes: "side", every subbasin through its own
reach and the reach flows added up into the sample's reservoir at the outlet;
"chain", the shape of a river, each subbasin draining into the reach that
carries the water from above and the last reach into the reservoir; "few",
the chain with 3 HRUs a subbasin (the last subbasin takes what is left), so
many more subbasins and reaches for the same HRUs.  Runs the release program
on each (through a small launcher, bench/peak_rss.c, so that the peak memory
is the run's own), and prints first the instructions per simulated HRU-day
(callgrind, the start-up-only run of the same watershed taken off: the count
does not depend on the machine's load), then the times, HRU-days per second,
peak memory per HRU, the share of the run that start-up takes, and the growth
exponents of run time and peak memory against N fitted by log-log least
squares.  Beside the instructions, the same callgrind run simulates the caches
with a fixed last level (2 MiB 16-way, I1 32 KiB 8-way, D1 48 KiB 12-way,
64-byte lines) and reports the last-level misses per HRU-day (instruction and
data, reads and writes), the start-up run's taken off: a count of the lines a
day brings from memory that does not depend on the machine's caches or load.
Checks the budgets of the whole model:

  at most 8,500 instructions per HRU-day, daily, at the smallest size, on the
    side and chain shapes;
  instructions per HRU-day the same within 2 % over the sizes;
  sub-daily at most 1.3 times the daily instructions per HRU-day;
  at most 35 simulated last-level misses per HRU-day at the smallest size,
    every shape;
  at most 12 KiB per HRU at the smallest size, every shape.

Rates, time exponents and the sub-daily/daily time ratio are reported as
measured: on a shared machine they move with its load.  --no-instructions
leaves callgrind out (about 50 times a run, 150 with the cache simulation)
and reports the times alone; --no-misses leaves the cache simulation out.

The startup command measures the start-up alone (callgrind, the start-up-only
run) of each shape and size with the add and route commands in list order and
reversed, so that every add reads the stores it adds a day late: the
reversed list may cost at most 3 % more instructions at every size (the
drainage areas of day-late reads settle in one walk, as in list order).

The startup-cost command measures the start-up alone (callgrind, the
start-up-only run, one year) of each shape and size, and with --base an
earlier program's on the same watersheds beside it: the start-up may cost
at most 3 % more than the earlier program's.

With --history FILE, appends the report to FILE with the date and commit.

  growth.py generate DIR HRUS [--subdaily] [--years Y] [--shape side|chain|few]
                             [--order plain|reversed]
  growth.py startup PROGRAM WORKDIR [--sizes 1000,4000] [--shapes side,chain] [--history FILE]
  growth.py startup-cost PROGRAM WORKDIR [--base PROGRAM] [--sizes 1000] [--shapes side,chain,few]
                         [--history FILE]
  growth.py run PROGRAM WORKDIR [--sizes 1000,5000,20000] [--years Y] [--repeats R] [--cpu C]
                                [--shapes side,chain,few] [--no-instructions] [--no-misses]
                                [--history FILE]
"""
import argparse
import math
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(os.path.dirname(HERE), "examples")
HRUS_PER_SUBBASIN = 20
FEW_HRUS_PER_SUBBASIN = 3
SAMPLE_SUBBASINS = 3


def read_lines(name):
    with open(os.path.join(SAMPLE, name)) as f:
        return f.read().split("\n")


def write_lines(path, lines):
    with open(path, "w") as f:
        f.write("\n".join(lines))


def set_value(lines, label, value):
    """Replaces the value in front of `| LABEL` (right-aligned in its field)."""
    for i, line in enumerate(lines):
        m = re.match(r"^(\s*)(\S+)(\s*\|\s*" + re.escape(label) + r")", line)
        if m:
            width = len(m.group(1)) + len(m.group(2))
            lines[i] = f"{value:>{width}}" + line[width:]
            return
    raise SystemExit(f"no line '{label}' in the sample")


def hru_block(sub_lines):
    """Index of the HRUTOT line, of the first HRU line, and the HRU lines."""
    tot = next(i for i, l in enumerate(sub_lines) if "| HRUTOT" in l)
    first = next(i for i, l in enumerate(sub_lines) if l.startswith("  columns 105-110")) + 1
    count = int(sub_lines[tot].split()[0])
    return tot, first, sub_lines[first:first + count]


def generate(out, hrus, subdaily, years, startup_only=False, shape="side", order="plain"):
    per = FEW_HRUS_PER_SUBBASIN if shape == "few" else HRUS_PER_SUBBASIN
    if shape != "few" and hrus % per:
        raise SystemExit(f"HRUS must be a multiple of {per}")
    if hrus < 1:
        raise SystemExit("HRUS must be at least 1")
    subbasins = (hrus + per - 1) // per
    # HRUs of each subbasin; the last one of the few-HRU shape takes the rest.
    counts = [per] * (subbasins - 1) + [hrus - per * (subbasins - 1)]
    if os.path.isdir(out):
        shutil.rmtree(out)
    os.makedirs(out)
    # The sample's land-use update names its own HRUs: left out here.
    for name in os.listdir(SAMPLE):
        src = os.path.join(SAMPLE, name)
        if os.path.isfile(src) and not name.endswith(".md") and name not in ("lup.dat", "lu2002.dat"):
            shutil.copy(src, out)

    # The sample's HRU lines, in HRU order over its subbasins.
    templates = [read_lines(f"sub{t}.sub") for t in range(1, SAMPLE_SUBBASINS + 1)]
    sample_hrus = []
    for sub in templates:
        sample_hrus += hru_block(sub)[2]

    # HRU k of a subbasin of n HRUs copies sample HRU (k-1) mod 12 + 1, with
    # an equal share of the subbasin area.
    def hru_lines_of(n):
        lines = []
        for k in range(1, n + 1):
            line = sample_hrus[(k - 1) % len(sample_hrus)]
            src = line[:13].split()[0]
            name = f"g{k:02d}.hru" if n == per else f"r{n:02d}{k:02d}.hru"
            hru = read_lines(src)
            hru[0] = f"Generated HRU {k} of a subbasin of {n}: a copy of sample HRU {src}"
            set_value(hru, "HRU_FR", f"{1.0 / n:.4f}")
            write_lines(os.path.join(out, name), hru)
            lines.append(f"{name:<13}" + line[13:])
        return lines
    hru_lines = {n: hru_lines_of(n) for n in sorted(set(counts))}

    # Subbasin s copies sample subbasin (s-1) mod 3 + 1 with the generated HRUs.
    for s in range(1, subbasins + 1):
        n = counts[s - 1]
        sub = list(templates[(s - 1) % SAMPLE_SUBBASINS])
        tot, first, old = hru_block(sub)
        sub[0] = f"Generated subbasin {s}"
        sub[tot] = f"{n:>16}" + sub[tot][16:]
        sub[first:first + len(old)] = hru_lines[n]
        write_lines(os.path.join(out, f"s{s:05d}.sub"), sub)

    # Configuration: every subbasin through its reach, the reach flows added
    # up to the outlet.
    def cmd(name, icode, ihout, inum1, inum2=0, inum3=0, rnum=None, inum4=None):
        s = f" {name:<9}{icode:6d}{ihout:6d}{inum1:6d}{inum2:6d}{inum3:6d}"
        if rnum is not None:
            s += f"{rnum:6.3f}"
        if inum4 is not None:
            s += f"{inum4:9d}"
        return s

    if shape in ("chain", "few"):
        # A river network's shape: each subbasin's water joins the reach
        # coming from upstream, and that reach flows into the next.
        fig = ["* Generated watershed: the reaches form one river, each subbasin",
               "* draining into the reach that carries the water from above."]
        for s in range(1, subbasins + 1):
            fig += [cmd("subbasin", 1, s, s, 0, 0, 0.0, s), f"          s{s:05d}.sub"]
        store = subbasins
        acc = 0
        for s in range(1, subbasins + 1):
            t = (s - 1) % SAMPLE_SUBBASINS + 1
            inflow = s
            if acc:
                store += 1
                fig.append(cmd("add", 5, store, acc, s, 0))
                inflow = store
            store += 1
            fig += [cmd("route", 2, store, s, inflow, 0, 0.0),
                    f"          {f'reach{t}.rte':<13}reach{t}.swq"]
            acc = store
    else:
        fig = ["* Generated watershed: every subbasin drains through its own reach,",
               "* and the reach outflows are added up to the outlet."]
        for s in range(1, subbasins + 1):
            fig += [cmd("subbasin", 1, s, s, 0, 0, 0.0, s), f"          s{s:05d}.sub"]
        for s in range(1, subbasins + 1):
            t = (s - 1) % SAMPLE_SUBBASINS + 1
            fig += [cmd("route", 2, subbasins + s, s, s, 0, 0.0),
                    f"          {f'reach{t}.rte':<13}reach{t}.swq"]
        acc = subbasins + 1
        store = 2 * subbasins
        for s in range(2, subbasins + 1):
            store += 1
            fig.append(cmd("add", 5, store, acc, subbasins + s, 0))
            acc = store
    if order == "reversed":
        # The add and route commands in reverse order: every add and route
        # then stands before the commands that fill the stores it reads, and
        # reads their records a day late.
        head = next(i for i, l in enumerate(fig) if l.startswith((" route", " add")))
        commands, k = [], head
        while k < len(fig):
            n = 2 if fig[k].startswith(" route") else 1
            commands.append(fig[k:k + n])
            k += n
        fig = fig[:head] + [l for c in reversed(commands) for l in c]
    # The outlet flows through the sample's reservoir.
    store += 1
    fig += [cmd("reservoir", 3, store, 1, acc, 0), f"          {'res1.res':<13}res1.lwq"]
    fig.append(cmd("finish", 0, 0, 0, 0, 0))
    write_lines(os.path.join(out, "fig.fig"), fig + [""])

    cio = read_lines("file.cio")
    set_value(cio, "years simulated", str(years))
    set_value(cio, "sub-daily time step, minutes", "60" if subdaily else "0")
    set_value(cio, "start-up-only switch", "4" if startup_only else "0")
    write_lines(os.path.join(out, "file.cio"), cio)
    bsn = read_lines("basins.bsn")
    set_value(bsn, "TIME_STEP_OPTION", "2" if subdaily else "0")
    write_lines(os.path.join(out, "basins.bsn"), bsn)


def launcher(workdir):
    """Builds the small launcher that measures a run's own peak memory
    (bench/peak_rss.c) into `workdir`; returns its path."""
    path = os.path.join(workdir, "peak_rss")
    src = os.path.join(HERE, "peak_rss.c")
    if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(src):
        os.makedirs(workdir, exist_ok=True)
        subprocess.run(["cc", "-O2", "-o", path, src], check=True)
    return path


def run_once(program, wdir, cpu, peak_rss):
    """Runs the program in `wdir` (on processor `cpu` when >= 0) through the
    launcher; returns (wall s, cpu s, peak RSS KiB)."""
    pin = (lambda: os.sched_setaffinity(0, {cpu})) if cpu >= 0 else None
    report = os.path.join(wdir, "peak_rss.txt")
    with open(os.path.join(wdir, "console.txt"), "w") as console:
        t0 = time.perf_counter()
        status = subprocess.call([peak_rss, report, program], cwd=wdir, stdout=console,
                                 stderr=subprocess.STDOUT, preexec_fn=pin)
        wall = time.perf_counter() - t0
    if status != 0:
        with open(os.path.join(wdir, "console.txt")) as f:
            tail = f.read()[-2000:]
        raise SystemExit(f"run in {wdir} failed (status {status}):\n{tail}")
    with open(report) as f:
        rss, user, system, _ = f.read().split()
    return wall, float(user) + float(system), int(rss)


# The simulated caches of the miss counts: size, ways, line bytes.  Fixed, so
# that the count is the same on every machine.
CACHE_SIM = ["--cache-sim=yes", "--I1=32768,8,64", "--D1=49152,12,64", "--LL=2097152,16,64"]


def instructions(program, wdir, misses=False):
    """Instructions the run executes, counted by callgrind (the same count
    for the same program and inputs, whatever the machine's load), and with
    `misses` the last-level misses of the simulated caches (CACHE_SIM), else
    None: (instructions, misses)."""
    out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"]
                         + (CACHE_SIM if misses else []) + [program],
                         cwd=wdir, capture_output=True, text=True)
    m = re.search(r"Collected\s*:\s*([\d ]+)", out.stderr)
    e = re.search(r"Events\s*:\s*([\w ]+)", out.stderr)
    if out.returncode != 0 or not m or not e:
        raise SystemExit(f"callgrind run in {wdir} failed:\n{out.stderr[-2000:]}")
    counts = dict(zip(e.group(1).split(), (int(x) for x in m.group(1).split())))
    if not misses:
        return counts["Ir"], None
    return counts["Ir"], counts["ILmr"] + counts["DLmr"] + counts["DLmw"]


def slope(xs, ys):
    lx = [math.log(x) for x in xs]
    ly = [math.log(y) for y in ys]
    mx, my = sum(lx) / len(lx), sum(ly) / len(ly)
    return (sum((a - mx) * (b - my) for a, b in zip(lx, ly)) /
            sum((a - mx) ** 2 for a in lx))


BUDGET_INSTRUCTIONS = 8500  # per HRU-day, daily, smallest size, side and chain shapes
BUDGET_INSTRUCTION_SHAPES = ("side", "chain")
BUDGET_KIB_PER_HRU = 12.0  # at the smallest size, every shape
BUDGET_INSTRUCTION_SPREAD = 0.02  # instructions per HRU-day over the sizes
BUDGET_SUBDAILY = 1.3    # sub-daily instructions per HRU-day over daily ones
BUDGET_MISSES = 35.0     # simulated last-level misses per HRU-day, smallest size, every shape


def run(program, workdir, sizes, years, repeats, cpu, history=None, shapes=("side", "chain", "few"),
        count_instructions=True, count_misses=True):
    program = os.path.abspath(program)
    # The runs start in their own directories: the launcher's path must not
    # depend on the directory the benchmark was started from.
    workdir = os.path.abspath(workdir)
    peak_rss = launcher(workdir)
    days = 365 * years
    failed = []
    report = []

    def say(line):
        print(line, flush=True)
        report.append(line)

    count_misses = count_misses and count_instructions
    say(f"{'case':<15}{'HRUs':>8}" + (f"{'instr/HRU-day':>15}" if count_instructions else "")
        + (f"{'LL miss/HRU-day':>17}" if count_misses else "")
        + f"{'wall s':>9}{'cpu s':>9}{'HRU-days/s':>13}{'peak MiB':>10}{'KiB/HRU':>9}{'start-up':>10}")
    cpu_times = {}
    counts = {}
    for shape in shapes:
      for variant in ("daily", "subdaily"):
        case = f"{shape}-{variant}"
        wdirs, sdirs = [], []
        for n in sizes:
            wdirs.append(os.path.join(workdir, f"{case}-{n}"))
            generate(wdirs[-1], n, variant == "subdaily", years, shape=shape)
            sdirs.append(os.path.join(workdir, f"{case}-{n}-startup"))
            generate(sdirs[-1], n, variant == "subdaily", years, startup_only=True, shape=shape)
        # Best of the repeats, taken in rounds over all sizes: on a shared
        # machine a slow spell then slows every size alike instead of one.
        best = [None] * len(sizes)
        best_start = [None] * len(sizes)
        for _ in range(repeats):
            for k in range(len(sizes)):
                r = run_once(program, wdirs[k], cpu, peak_rss)
                if best[k] is None or r[1] < best[k][1]:
                    best[k] = r
                r = run_once(program, sdirs[k], cpu, peak_rss)
                if best_start[k] is None or r[1] < best_start[k][1]:
                    best_start[k] = r
        times, mems, per_day = [], [], []
        for k, (n, (wall, cpu_s, rss)) in enumerate(zip(sizes, best)):
            times.append(cpu_s)
            mems.append(rss)
            cpu_times[(shape, variant, n)] = cpu_s
            share = best_start[k][1] / cpu_s if cpu_s > 0 else 0.0
            rate = n * days / cpu_s
            line = f"{case:<15}{n:>8}"
            if count_instructions:
                # The simulated days alone: the start-up run's count taken off.
                run_i, run_m = instructions(program, wdirs[k], count_misses)
                start_i, start_m = instructions(program, sdirs[k], count_misses)
                per = (run_i - start_i) / (n * days)
                per_day.append(per)
                counts[(shape, variant, n)] = per
                line += f"{per:>15.0f}"
                if count_misses:
                    miss = (run_m - start_m) / (n * days)
                    line += f"{miss:>17.1f}"
                    if n == min(sizes) and miss > BUDGET_MISSES:
                        failed.append(f"{case} {n}: {miss:.1f} last-level misses per HRU-day"
                                      f" > {BUDGET_MISSES:.0f}")
                if (variant == "daily" and n == min(sizes) and shape in BUDGET_INSTRUCTION_SHAPES
                        and per > BUDGET_INSTRUCTIONS):
                    failed.append(f"{case} {n}: {per:.0f} instructions per HRU-day > {BUDGET_INSTRUCTIONS}")
            line += (f"{wall:>9.2f}{cpu_s:>9.2f}{rate:>13.0f}"
                     f"{rss / 1024:>10.1f}{rss / n:>9.2f}{100 * share:>9.1f}%")
            say(line)
            if n == min(sizes) and rss / n > BUDGET_KIB_PER_HRU:
                failed.append(f"{case} {n}: {rss / n:.2f} KiB per HRU > {BUDGET_KIB_PER_HRU}")
        if len(sizes) > 1:
            et, em = slope(sizes, times), slope(sizes, mems)
            say(f"{case:<15} growth exponent: time {et:.3f}, memory {em:.3f}")
            if per_day:
                spread = max(per_day) / min(per_day) - 1.0
                say(f"{case:<15} instructions per HRU-day spread over the sizes: {100 * spread:.1f}%")
                if spread > BUDGET_INSTRUCTION_SPREAD:
                    failed.append(f"{case}: instructions per HRU-day vary by {100 * spread:.1f}%")
    for shape in shapes:
      for n in sizes:
        line = f"{shape}: sub-daily / daily at {n} HRUs:"
        if counts:
            ratio = counts[(shape, "subdaily", n)] / counts[(shape, "daily", n)]
            line += f" instructions {ratio:.3f},"
            if ratio > BUDGET_SUBDAILY:
                failed.append(f"{shape} {n}: sub-daily {ratio:.3f} x the daily instructions > {BUDGET_SUBDAILY}")
        line += f" time {cpu_times[(shape, 'subdaily', n)] / cpu_times[(shape, 'daily', n)]:.2f}"
        say(line)
    for f in failed:
        say(f"OVER BUDGET: {f}")
    if not failed:
        say("every budget met")
    if history:
        write_history(history, report, f"{years} years, best of {repeats}, cpu {cpu}")
    return 1 if failed else 0


def write_history(history, report, what):
    """Appends the report to the history file with the date and commit."""
    try:
        commit = subprocess.run(["git", "rev-parse", "--short", "HEAD"], cwd=HERE,
                                capture_output=True, text=True).stdout.strip()
    except OSError:
        commit = "?"
    with open(history, "a") as h:
        h.write(f"\n## {time.strftime('%Y-%m-%d %H:%M')} commit {commit}, {what}\n\n")
        h.write("\n".join("    " + l for l in report) + "\n")


BUDGET_REVERSED_STARTUP = 0.03  # start-up instructions, reversed list over plain, every size


def startup(program, workdir, sizes, shapes, history=None):
    """Instructions of the start-up-only run (callgrind) of each shape and
    size with its add and route commands in list order and reversed (every
    add reading a day late), and their ratio; the reversed list may cost at
    most BUDGET_REVERSED_STARTUP more at every size."""
    program = os.path.abspath(program)
    workdir = os.path.abspath(workdir)
    failed, report = [], []

    def say(line):
        print(line, flush=True)
        report.append(line)

    say(f"{'shape':<8}{'HRUs':>8}{'plain instr':>16}{'reversed instr':>16}{'reversed/plain':>16}")
    for shape in shapes:
        for n in sizes:
            counts = {}
            for order in ("plain", "reversed"):
                wdir = os.path.join(workdir, f"startup-{shape}-{order}-{n}")
                generate(wdir, n, False, 1, startup_only=True, shape=shape, order=order)
                counts[order] = instructions(program, wdir)[0]
            ratio = counts["reversed"] / counts["plain"]
            say(f"{shape:<8}{n:>8}{counts['plain']:>16,}{counts['reversed']:>16,}{ratio:>16.4f}")
            if ratio > 1.0 + BUDGET_REVERSED_STARTUP:
                failed.append(f"{shape} {n}: the reversed list's start-up costs "
                              f"{100 * (ratio - 1):.1f}% more than the plain one's")
    for f in failed:
        say(f"OVER BUDGET: {f}")
    if not failed:
        say("every budget met")
    if history:
        write_history(history, report, "start-up instructions, plain and reversed command lists")
    return 1 if failed else 0


BUDGET_STARTUP_GROWTH = 0.03  # start-up instructions over an earlier program's, every shape


def startup_cost(program, base, workdir, sizes, shapes, history=None):
    """Instructions of the start-up-only run (callgrind, one year, list
    order) of each shape and size, and with `base` those of an earlier
    program on the same watersheds beside them: the start-up may cost at most
    BUDGET_STARTUP_GROWTH more than the earlier program's."""
    program = os.path.abspath(program)
    base = os.path.abspath(base) if base else None
    workdir = os.path.abspath(workdir)
    failed, report = [], []

    def say(line):
        print(line, flush=True)
        report.append(line)

    say(f"{'shape':<8}{'HRUs':>8}" + (f"{'base instr':>16}" if base else "")
        + f"{'instr':>16}" + (f"{'against base':>14}" if base else ""))
    for shape in shapes:
        for n in sizes:
            wdir = os.path.join(workdir, f"startcost-{shape}-{n}")
            generate(wdir, n, False, 1, startup_only=True, shape=shape)
            count = instructions(program, wdir)[0]
            line = f"{shape:<8}{n:>8}"
            if base:
                before = instructions(base, wdir)[0]
                change = count / before - 1.0
                line += f"{before:>16,}{count:>16,}{100 * change:>+13.2f}%"
                if change > BUDGET_STARTUP_GROWTH:
                    failed.append(f"{shape} {n}: the start-up costs {100 * change:.2f}% more than "
                                  f"the base program's")
            else:
                line += f"{count:>16,}"
            say(line)
    for f in failed:
        say(f"OVER BUDGET: {f}")
    if base and not failed:
        say("every budget met")
    if history:
        write_history(history, report, "start-up instructions against an earlier program")
    return 1 if failed else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    sp = ap.add_subparsers(dest="what", required=True)
    g = sp.add_parser("generate")
    g.add_argument("dir")
    g.add_argument("hrus", type=int)
    g.add_argument("--subdaily", action="store_true")
    g.add_argument("--years", type=int, default=3)
    g.add_argument("--shape", default="side", choices=("side", "chain", "few"))
    g.add_argument("--order", default="plain", choices=("plain", "reversed"),
                   help="reversed: the add and route commands in reverse order (each reads a day late)")
    r = sp.add_parser("run")
    r.add_argument("program")
    r.add_argument("workdir")
    r.add_argument("--sizes", default="1000,5000,20000")
    r.add_argument("--years", type=int, default=3)
    r.add_argument("--repeats", type=int, default=3)
    r.add_argument("--cpu", type=int, default=-1,
                   help="run every case on this processor (steadier times)")
    r.add_argument("--shapes", default="side,chain,few",
                   help="side: every reach added up at the outlet; chain: each reach flows into the next; "
                        "few: the chain with 3 HRUs a subbasin")
    r.add_argument("--no-instructions", dest="instructions", action="store_false",
                   help="leave out the instructions per HRU-day (callgrind, about 50 times the run)")
    r.add_argument("--no-misses", dest="misses", action="store_false",
                   help="leave out the simulated last-level misses per HRU-day (the cache "
                        "simulation triples callgrind's time)")
    r.add_argument("--history", default=None,
                   help="append the report to this file (bench/history.md)")
    t = sp.add_parser("startup")
    t.add_argument("program")
    t.add_argument("workdir")
    t.add_argument("--sizes", default="1000,4000")
    t.add_argument("--shapes", default="side,chain")
    t.add_argument("--history", default=None,
                   help="append the report to this file (bench/history.md)")
    c = sp.add_parser("startup-cost")
    c.add_argument("program")
    c.add_argument("workdir")
    c.add_argument("--base", default=None,
                   help="an earlier program, measured on the same watersheds beside this one")
    c.add_argument("--sizes", default="1000")
    c.add_argument("--shapes", default="side,chain,few")
    c.add_argument("--history", default=None,
                   help="append the report to this file (bench/history.md)")
    a = ap.parse_args()
    if a.what == "generate":
        generate(a.dir, a.hrus, a.subdaily, a.years, shape=a.shape, order=a.order)
        return 0
    if a.what == "startup-cost":
        return startup_cost(a.program, a.base, a.workdir, [int(x) for x in a.sizes.split(",")],
                            tuple(a.shapes.split(",")), a.history)
    if a.what == "startup":
        return startup(a.program, a.workdir, [int(x) for x in a.sizes.split(",")],
                       tuple(a.shapes.split(",")), a.history)
    sizes = [int(x) for x in a.sizes.split(",")]
    return run(a.program, a.workdir, sizes, a.years, a.repeats, a.cpu, a.history,
               tuple(a.shapes.split(",")), a.instructions, a.misses)


if __name__ == "__main__":
    sys.exit(main())
