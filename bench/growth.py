#!/usr/bin/env python3
"""Growth benchmark of the whole program on generated watersheds.

Writes watersheds of N HRUs (subbasins of 20 HRUs each) in the layouts of the
sample watershed in examples/, copies of its HRU, management, soil, chemical,
groundwater, practice, septic and tile-drain files, every HRU with its share of
the subbasin area, in a daily and a sub-daily (60-minute step) variant.  Runs
the release program on each, and prints HRU-days per second, peak memory per
HRU, and the growth exponents of run time and peak memory against N fitted by
log-log least squares.

  growth.py generate DIR HRUS [--subdaily] [--years Y]
  growth.py run PROGRAM WORKDIR [--sizes 1000,5000,20000] [--years Y] [--repeats R] [--cpu C]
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


def generate(out, hrus, subdaily, years):
    if hrus % HRUS_PER_SUBBASIN:
        raise SystemExit(f"HRUS must be a multiple of {HRUS_PER_SUBBASIN}")
    subbasins = hrus // HRUS_PER_SUBBASIN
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

    # HRU k of every subbasin copies sample HRU (k-1) mod 12 + 1, with an
    # equal share of the subbasin area.
    hru_lines = []
    for k in range(1, HRUS_PER_SUBBASIN + 1):
        line = sample_hrus[(k - 1) % len(sample_hrus)]
        src = line[:13].split()[0]
        name = f"g{k:02d}.hru"
        hru = read_lines(src)
        hru[0] = f"Generated HRU {k} of every subbasin: a copy of sample HRU {src}"
        set_value(hru, "HRU_FR", f"{1.0 / HRUS_PER_SUBBASIN:.4f}")
        write_lines(os.path.join(out, name), hru)
        hru_lines.append(f"{name:<13}" + line[13:])

    # Subbasin s copies sample subbasin (s-1) mod 3 + 1 with the generated HRUs.
    for s in range(1, subbasins + 1):
        sub = list(templates[(s - 1) % SAMPLE_SUBBASINS])
        tot, first, old = hru_block(sub)
        sub[0] = f"Generated subbasin {s}"
        sub[tot] = f"{HRUS_PER_SUBBASIN:>16}" + sub[tot][16:]
        sub[first:first + len(old)] = hru_lines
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
    fig.append(cmd("finish", 0, 0, 0, 0, 0))
    write_lines(os.path.join(out, "fig.fig"), fig + [""])

    cio = read_lines("file.cio")
    set_value(cio, "years simulated", str(years))
    set_value(cio, "sub-daily time step, minutes", "60" if subdaily else "0")
    write_lines(os.path.join(out, "file.cio"), cio)
    bsn = read_lines("basins.bsn")
    set_value(bsn, "TIME_STEP_OPTION", "2" if subdaily else "0")
    write_lines(os.path.join(out, "basins.bsn"), bsn)


def run_once(program, wdir, cpu):
    """Runs the program in `wdir` (on processor `cpu` when >= 0); returns
    (wall s, cpu s, peak RSS KiB)."""
    pin = (lambda: os.sched_setaffinity(0, {cpu})) if cpu >= 0 else None
    with open(os.path.join(wdir, "console.txt"), "w") as console:
        t0 = time.perf_counter()
        proc = subprocess.Popen([program], cwd=wdir, stdout=console, stderr=subprocess.STDOUT,
                                preexec_fn=pin)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - t0
    if status != 0:
        with open(os.path.join(wdir, "console.txt")) as f:
            tail = f.read()[-2000:]
        raise SystemExit(f"run in {wdir} failed (status {status}):\n{tail}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def slope(xs, ys):
    lx = [math.log(x) for x in xs]
    ly = [math.log(y) for y in ys]
    mx, my = sum(lx) / len(lx), sum(ly) / len(ly)
    return (sum((a - mx) * (b - my) for a, b in zip(lx, ly)) /
            sum((a - mx) ** 2 for a in lx))


def run(program, workdir, sizes, years, repeats, cpu):
    program = os.path.abspath(program)
    days = 365 * years
    failed = False
    print(f"{'case':<10}{'HRUs':>8}{'wall s':>9}{'cpu s':>9}{'HRU-days/s':>13}"
          f"{'peak MiB':>10}{'KiB/HRU':>9}")
    for variant in ("daily", "subdaily"):
        wdirs = []
        for n in sizes:
            wdirs.append(os.path.join(workdir, f"{variant}-{n}"))
            generate(wdirs[-1], n, variant == "subdaily", years)
        # Best of the repeats, taken in rounds over all sizes: on a shared
        # machine a slow spell then slows every size alike instead of one.
        best = [None] * len(sizes)
        for _ in range(repeats):
            for k, wdir in enumerate(wdirs):
                r = run_once(program, wdir, cpu)
                if best[k] is None or r[1] < best[k][1]:
                    best[k] = r
        times, mems = [], []
        for n, (wall, cpu_s, rss) in zip(sizes, best):
            times.append(cpu_s)
            mems.append(rss)
            print(f"{variant:<10}{n:>8}{wall:>9.2f}{cpu_s:>9.2f}{n * days / cpu_s:>13.0f}"
                  f"{rss / 1024:>10.1f}{rss / n:>9.2f}", flush=True)
        et, em = slope(sizes, times), slope(sizes, mems)
        print(f"{variant:<10} growth exponent: time {et:.3f}, memory {em:.3f}")
        if et > 1.05 or em > 1.05:
            print(f"{variant:<10} FAIL: growth above N^1.05")
            failed = True
    return 1 if failed else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    sp = ap.add_subparsers(dest="what", required=True)
    g = sp.add_parser("generate")
    g.add_argument("dir")
    g.add_argument("hrus", type=int)
    g.add_argument("--subdaily", action="store_true")
    g.add_argument("--years", type=int, default=3)
    r = sp.add_parser("run")
    r.add_argument("program")
    r.add_argument("workdir")
    r.add_argument("--sizes", default="1000,5000,20000")
    r.add_argument("--years", type=int, default=3)
    r.add_argument("--repeats", type=int, default=3)
    r.add_argument("--cpu", type=int, default=-1,
                   help="run every case on this processor (steadier times)")
    a = ap.parse_args()
    if a.what == "generate":
        generate(a.dir, a.hrus, a.subdaily, a.years)
        return 0
    sizes = [int(x) for x in a.sizes.split(",")]
    return run(a.program, a.workdir, sizes, a.years, a.repeats, a.cpu)


if __name__ == "__main__":
    sys.exit(main())
