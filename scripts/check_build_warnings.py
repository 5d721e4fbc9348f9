#!/usr/bin/env python3
"""Fails where the log of a build holds a compiler warning: every build
compiles without one, so a new warning ends the test script at once
instead of scrolling past.

    python3 scripts/check_build_warnings.py BUILD_DIR LOG

A warning is told by its own line ("FILE:LINE[:COL]: warning: ..."), found
anywhere on the line and with colour codes passed over, so the output of
compilers running side by side in a parallel build is read alike however
their lines interleave. A file named relative to the build directory (as
some generators print it) is taken from there. The report parts the
warnings in the project's own files (src/, tests/, bench/, fuzz/) from
those the compiler gives inside its own library headers, which the
project's code reaches and can mend as well (the include and instantiation
lines before such a warning name the project's file). Warnings of the
compiler driver or the linker (no file) are the project's options or link.

The project's files a warning names, or that lead to one in a library
header, are touched, so that a later build compiles them again and shows
the warning again: a warning is not lost because the objects it came with
were kept by an incremental build.
"""
import os
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OWN = ("src", "tests", "bench", "fuzz")
COLOUR = re.compile(r"\x1b\[[0-9;]*[mK]")
PATH = r"[\w./+-]+"
WARNING = re.compile(r"(?:(" + PATH + r"):[0-9]+(?::[0-9]+)?: |(?:^|\s|\])[\w./+-]*: )warning:")
# Lines of a diagnostic's context: the includes and instantiations that lead
# to it, each naming a file; the project's files they name since the build
# tool's last progress line are those a library header's warning came from.
CONTEXT = re.compile(r"(?:In file included from|^\s+from|required from|In instantiation of|"
                     r"In (?:member )?function|In constructor|In destructor|In lambda)")
CONTEXT_FILE = re.compile(r"(" + PATH + r"):[0-9]+(?::[0-9]+)?[:,]")
# A build tool's own progress line ends the context of the lines before it.
PROGRESS = re.compile(r"^\[\s*[0-9]+%\]|^\[[0-9]+/[0-9]+\]|^g?make(\[[0-9]+\])?: ")


def resolve(name, build):
    """The file a diagnostic names, as a path; text of another process run on
    ahead of an absolute name within the project is dropped."""
    root = str(ROOT) + "/"
    if root in name:
        name = root + name.split(root, 1)[1]
    path = pathlib.Path(name)
    if not path.is_absolute():
        path = build / path
    return pathlib.Path(os.path.normpath(path))


def own(path):
    try:
        rel = path.relative_to(ROOT)
    except ValueError:
        return None
    return rel if rel.parts and rel.parts[0] in OWN else None


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: check_build_warnings.py BUILD_DIR LOG")
    build = pathlib.Path(os.path.abspath(sys.argv[1]))
    log = pathlib.Path(sys.argv[2])
    if not log.is_file():
        sys.exit(f"check_build_warnings: no build log {log}")
    mine, library, context, touched = [], [], [], set()
    for raw in log.read_text(errors="replace").splitlines():
        line = COLOUR.sub("", raw)
        m = WARNING.search(line)
        if not m:
            if PROGRESS.search(line):
                context = []
            elif CONTEXT.search(line):
                for f in CONTEXT_FILE.findall(line):
                    rel = own(resolve(f, build))
                    if rel is not None and rel not in context:
                        context.append(rel)
            continue
        if m.group(1) is None:
            mine.append(line)  # the compiler driver's or the linker's
        else:
            rel = own(resolve(m.group(1), build))
            if rel is not None:
                mine.append(line.replace(str(ROOT) + "/", ""))
                touched.add(rel)
            else:
                via = ", ".join(str(c) for c in context) or "a project file the log does not name"
                library.append(f"{line}\n      (reached from {via})")
                touched.update(context)
    for rel in touched:
        if (ROOT / rel).exists():
            (ROOT / rel).touch()
    if mine:
        print(f"{build}: {len(mine)} compiler warnings in the project's own files "
              "(mend the code they point at):")
        print("\n".join("  " + w for w in mine[:40]))
    if library:
        print(f"{build}: {len(library)} compiler warnings inside the compiler's library headers, "
              "reached from the project's code (mend the code that reaches them):")
        print("\n".join("  " + w for w in library[:20]))
    if mine or library:
        return 1
    print(f"{build}: no compiler warning")
    return 0


if __name__ == "__main__":
    sys.exit(main())
