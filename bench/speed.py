#!/usr/bin/env python3
"""Times trovane converting large files in place against the I/O floor of the
same job and against iconv, side by side in one run.

  bench/speed.py [--size-mib N] [--runs N] [--cases LETTERS] [--also NAME=PATH]
                 [--state-elsewhere DIR]

Cases, each on generated text (about 62 characters a line, 15% of the words
with letters outside ASCII, LF line ends), converted in the C locale:
  a  EF BB BF + UTF-8  -> "Unicode"          trovane F -unicode
  b  Windows-1252      -> UTF-8              trovane F -utf-8
  c  FF FE + UTF-16LE  -> UTF-8              trovane F -utf-8
  d  ASCII             -> UTF-8              trovane F -utf-8
  e  EF BB BF + UTF-8  -> Windows-1252       trovane F -ansi
Tools, each timed as a whole process (start-up included):
  trovane   the program, as a user runs it
  engine    bench/batch_run: the same conversion and report without the
            command line around it, keeping the old content for the way
            back in a state folder on the work folder's file system (a
            hard link: no copy)
  nokeep    bench/batch_run --no-undo: the same, keeping nothing
  copy      with --state-elsewhere DIR: the engine with its state folder in
            DIR, which should be another file system on a disk: the old
            content is copied (or cloned, where the file system can)
  floor     bench/iofloor: read the file, write as many bytes as trovane's
            output holds to a new file, fsync it, rename it over, fsync the
            folder; no conversion at all
  iconv     iconv -f X -t Y SOURCE > NEW (the encoding only: no line ends,
            no fsync)
  NAME      with --also NAME=PATH: another trovane binary (e.g. an older
            build), run like trovane
Each round copies the source afresh for every tool (untimed, then sync, so
that no tool pays for another's write-back) and runs the tools in turn, the
order rotating from round to round. Wall time is a monotonic clock around the
child; CPU is its user + system time and peak its maximum resident set, as
the kernel accounts the finished child. Figures are medians with min-max;
ratios are taken round by round (trovane's run against the floor's or
iconv's run of the same round) and their median and min-max printed.

Goals: wall <= 1.5x the floor, CPU <= 0.6x iconv's, peak < 32 MiB. The cost
of keeping the old content is engine / nokeep (and copy / nokeep), round by
round; on one file system it should be within the noise.

TROVANE_BUILD=folder uses a build there (it must hold trovane,
bench/batch_run and bench/iofloor); otherwise the script configures
build-bench/ at the repository root (Release) and builds those targets.
Work files go to a fresh folder under $TMPDIR (default /tmp), removed at the
end; it should be on a disk, not tmpfs.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BENCH = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(BENCH)

CASES = {
    # letter: (name, source, trovane argument, batch_run index, iconv from, iconv to, iconv source)
    "a": ("UTF-8 with mark -> Unicode", "utf8", "-unicode", 2, "UTF-8", "UTF-16LE", "utf8"),
    "b": ("Windows-1252 -> UTF-8", "1252", "-utf-8", 4, "WINDOWS-1252", "UTF-8", "1252"),
    "c": ("UTF-16LE -> UTF-8", "utf16", "-utf-8", 4, "UTF-16LE", "UTF-8", "utf16"),
    "d": ("ASCII -> UTF-8", "ascii", "-utf-8", 4, "ASCII", "UTF-8", "ascii"),
    # iconv cannot write U+FEFF in Windows-1252: it gets the text without the mark.
    "e": ("UTF-8 -> Windows-1252 (-ansi)", "utf8", "-ansi", 0, "UTF-8", "WINDOWS-1252", "utf8-nomark"),
}

WALL_GOAL = 1.5
CPU_GOAL = 0.6
PEAK_GOAL_MIB = 32


def run(command, **kwargs):
    subprocess.run(command, check=True, **kwargs)


def build(folder):
    if not os.path.exists(os.path.join(folder, "CMakeCache.txt")):
        print(f"configuring {folder} ...", flush=True)
    generator = ["-G", "Ninja"] if shutil.which("ninja") else []
    log = subprocess.run(
        ["cmake", "-S", ROOT, "-B", folder, *generator, "-DCMAKE_BUILD_TYPE=Release",
         "-DTROVANE_TESTS=OFF", "-DTROVANE_BENCH=ON"], capture_output=True, text=True)
    if log.returncode == 0:
        log = subprocess.run(
            ["cmake", "--build", folder, "--parallel", "2", "--target", "trovane", "batch_run",
             "iofloor"], capture_output=True, text=True)
    if log.returncode != 0:
        sys.exit("speed.py: building failed:\n" + log.stdout[-3000:] + log.stderr[-3000:])


def timed(command, stdout=subprocess.DEVNULL, env=None):
    """Runs command; returns (wall s, cpu s, peak KiB).

    The peak comes from GNU time, which starts the command from a small
    process: a child forked from this one would count Python's own memory."""
    peak_file = os.path.join(tempfile.gettempdir(), f"trovane-speed-peak.{os.getpid()}")
    start = time.perf_counter()
    child = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", peak_file, *command],
                             stdout=stdout, stderr=subprocess.PIPE, env=env)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    error = child.stderr.read().decode(errors="replace")
    child.stderr.close()
    if code != 0:
        sys.exit(f"speed.py: {' '.join(command)} failed ({code}): {error}")
    with open(peak_file) as peak:
        kib = int(peak.read().split()[-1])
    os.unlink(peak_file)
    return wall, usage.ru_utime + usage.ru_stime, kib


def fresh_copy(source, target):
    if os.path.exists(target):
        os.unlink(target)
    shutil.copyfile(source, target)
    os.sync()


def median_range(values, fmt="{:.3f}"):
    return f"{fmt.format(statistics.median(values))} [{fmt.format(min(values))}-{fmt.format(max(values))}]"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--size-mib", type=int, default=100)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--cases", default="abcde")
    parser.add_argument("--also", action="append", default=[], metavar="NAME=PATH")
    parser.add_argument("--state-elsewhere", metavar="DIR")
    args = parser.parse_args()
    for letter in args.cases:
        if letter not in CASES:
            sys.exit(f"speed.py: no case '{letter}' (a-e)")
    others = []
    for item in args.also:
        name, _, path = item.partition("=")
        if not name or not os.access(path, os.X_OK):
            sys.exit(f"speed.py: --also {item}: NAME=PATH of an executable")
        others.append((name, os.path.abspath(path)))

    env = dict(os.environ, LC_ALL="C")  # "ANSI" is Windows-1252; plain numbers
    os.environ.update(env)
    folder = os.environ.get("TROVANE_BUILD") or os.path.join(ROOT, "build-bench")
    if not os.environ.get("TROVANE_BUILD"):
        build(folder)
    for tool in ("iconv", "unix2dos", "/usr/bin/time"):
        if not shutil.which(tool):
            sys.exit(f"speed.py: {tool} is missing (apt-get install libc-bin dos2unix time)")

    work = tempfile.mkdtemp(prefix="trovane-speed.", dir=os.environ.get("TMPDIR", "/tmp"))
    try:
        measure(args, folder, others, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def measure(args, folder, others, work):
    # Copies of the programs of their own, so that their reports land in work/bin.
    bin_dir = os.path.join(work, "bin")
    os.mkdir(bin_dir)
    programs = {"trovane": os.path.join(folder, "trovane"),
                "engine": os.path.join(folder, "bench", "batch_run"),
                "floor": os.path.join(folder, "bench", "iofloor")}
    for name, path in programs.items():
        shutil.copy(path, os.path.join(bin_dir, name))
        programs[name] = os.path.join(bin_dir, name)
    # trovane finds the engine's library beside itself; another build keeps
    # its own, in a folder of its own.
    shutil.copy(os.path.join(folder, "libtrovane-core.so"), bin_dir)
    for name, path in others:
        own = os.path.join(bin_dir, name + ".d")
        os.mkdir(own)
        shutil.copy(path, os.path.join(own, "trovane"))
        library = os.path.join(os.path.dirname(path), "libtrovane-core.so")
        if os.path.exists(library):
            shutil.copy(library, own)
        programs[name] = os.path.join(own, "trovane")

    fstype = subprocess.run(["stat", "-f", "-c", "%T", work], capture_output=True, text=True).stdout.strip()
    print(f"machine: {os.cpu_count()} cores, {os.uname().release}; work folder {work} ({fstype})")
    if fstype == "tmpfs":
        print("warning: the work folder is on tmpfs: writes cost no disk time", file=sys.stderr)
    print(f"settings: --size-mib {args.size_mib} --runs {args.runs} --cases {args.cases}")

    size = args.size_mib * 1048576
    sources = {name: os.path.join(work, f"src-{name}.txt")
               for name in ("utf8", "1252", "utf16", "ascii", "utf8-nomark")}
    print(f"generating {args.size_mib} MiB of text ...", flush=True)
    run([sys.executable, os.path.join(BENCH, "gentext.py"), "text", str(size),
         sources["utf8"], sources["1252"], sources["utf16"]])
    run([sys.executable, os.path.join(BENCH, "gentext.py"), "ascii", str(size), sources["ascii"]])
    with open(sources["utf8"], "rb") as marked, open(sources["utf8-nomark"], "wb") as plain:
        marked.seek(3)
        shutil.copyfileobj(marked, plain)

    # The state folders (kept old contents, reports of installed copies):
    # one on the work folder's file system, and one elsewhere if asked.
    state_here = os.path.join(work, "state")
    state_elsewhere = tempfile.mkdtemp(prefix="trovane-speed-state.", dir=args.state_elsewhere) \
        if args.state_elsewhere else None
    os.environ["XDG_STATE_HOME"] = state_here
    if state_elsewhere:
        elsewhere_type = subprocess.run(["stat", "-f", "-c", "%T", state_elsewhere],
                                        capture_output=True, text=True).stdout.strip()
        same = os.stat(state_elsewhere).st_dev == os.stat(work).st_dev
        print(f"copy: state folder {state_elsewhere} ({elsewhere_type})"
              + (" - on the work folder's file system: no copy is measured" if same else ""))
    try:
        measure_cases(args, programs, others, sources, work, state_elsewhere)
    finally:
        if state_elsewhere:
            shutil.rmtree(state_elsewhere, ignore_errors=True)


def measure_cases(args, programs, others, sources, work, state_elsewhere):
    target = os.path.join(work, "file.txt")
    results = []
    for letter in args.cases:
        name, source, argument, index, from_code, to_code, iconv_source = CASES[letter]
        print(f"\n({letter}) {name}: {args.runs} rounds", flush=True)
        # The expected output, made untimed by trovane and checked against
        # the classic tools: unix2dos for the line ends, iconv for the rest.
        fresh_copy(sources[source], target)
        timed([programs["trovane"], target, argument])
        expected = os.path.getsize(target)
        verdict = check(sources, source, target, from_code, to_code, work)
        print(f"  output {expected} bytes; against unix2dos + iconv: {verdict}")

        tools = ["trovane", "engine", "nokeep", "floor", "iconv"] + [o[0] for o in others]
        if state_elsewhere:
            tools.insert(3, "copy")
        figures = {tool: [] for tool in tools}
        for round_ in range(args.runs):
            order = tools[round_ % len(tools):] + tools[:round_ % len(tools)]
            for tool in order:
                fresh_copy(sources[source] if tool != "iconv" else sources[iconv_source], target)
                if tool == "iconv":
                    with open(target + ".new", "wb") as out:
                        figure = timed(["iconv", "-f", from_code, "-t", to_code, target], stdout=out)
                    os.unlink(target + ".new")
                elif tool == "engine":
                    figure = timed([programs["engine"], str(index), target])
                elif tool == "nokeep":
                    figure = timed([programs["engine"], "--no-undo", str(index), target])
                elif tool == "copy":
                    figure = timed([programs["engine"], str(index), target],
                                   env=dict(os.environ, XDG_STATE_HOME=state_elsewhere))
                elif tool == "floor":
                    figure = timed([programs["floor"], target, str(expected)])
                else:
                    figure = timed([programs[tool], target, argument])
                figures[tool].append(figure)
            print("  round %d: %s" % (round_ + 1, ", ".join(
                f"{tool} {figures[tool][-1][0]:.3f} s" for tool in tools)), flush=True)
        results.append((letter, name, tools, figures))

    report(results)


def check(sources, source, target, from_code, to_code, work):
    """Whether trovane's output equals what unix2dos and iconv make."""
    reference = os.path.join(work, "reference.txt")
    shutil.copyfile(sources[source], reference)
    # -u keeps UTF-16 as it is; iconv then reads it.
    run(["unix2dos", "-q", "-u", reference] if source == "utf16" else ["unix2dos", "-q", reference])
    with open(reference + ".new", "wb") as out:
        if source == "utf8" and to_code == "WINDOWS-1252":
            run(["iconv", "-f", from_code, "-t", to_code], stdout=out,
                stdin=open_after_mark(reference))
        else:
            if source in ("1252", "ascii"):
                out.write(b"\xef\xbb\xbf")  # trovane writes UTF-8's mark; iconv has none to carry
                out.flush()
            run(["iconv", "-f", from_code, "-t", to_code, reference], stdout=out)
    same = subprocess.run(["cmp", "-s", target, reference + ".new"]).returncode == 0
    os.unlink(reference)
    os.unlink(reference + ".new")
    return "identical" if same else "DIFFERENT"


def open_after_mark(path):
    stream = open(path, "rb")
    stream.seek(3)
    return stream


def report(results):
    print("\nmedians [min-max]; ratios are taken round by round")
    row = "{:<30} {:<8} {:>22} {:>22} {:>10}"
    print(row.format("case", "tool", "wall s", "cpu s", "peak MiB"))
    for letter, name, tools, figures in results:
        for i, tool in enumerate(tools):
            walls = [f[0] for f in figures[tool]]
            cpus = [f[1] for f in figures[tool]]
            peak = max(f[2] for f in figures[tool]) / 1024
            print(row.format(f"({letter}) {name}" if i == 0 else "", tool, median_range(walls),
                             median_range(cpus), f"{peak:.1f}"))

    print(f"\ngoals: wall <= {WALL_GOAL}x floor, cpu <= {CPU_GOAL}x iconv, peak < {PEAK_GOAL_MIB} MiB")
    row = "{:<30} {:<8} {:>22} {:>22} {:>8}"
    print(row.format("case", "tool", "wall / floor", "cpu / iconv", "goals"))
    for letter, name, tools, figures in results:
        for i, tool in enumerate(t for t in tools if t not in ("floor", "iconv", "nokeep", "copy")):
            wall = [a[0] / b[0] for a, b in zip(figures[tool], figures["floor"])]
            cpu = [a[1] / b[1] for a, b in zip(figures[tool], figures["iconv"])]
            peak = max(f[2] for f in figures[tool]) / 1024
            met = (statistics.median(wall) <= WALL_GOAL and statistics.median(cpu) <= CPU_GOAL
                   and peak < PEAK_GOAL_MIB)
            print(row.format(f"({letter}) {name}" if i == 0 else "", tool,
                             median_range(wall, "{:.2f}"), median_range(cpu, "{:.2f}"),
                             "met" if met else "NOT MET"))

    print("\nthe cost of keeping the old content for the way back")
    row = "{:<30} {:<8} {:>22} {:>22}"
    print(row.format("case", "tool", "wall / nokeep", "cpu / nokeep"))
    for letter, name, tools, figures in results:
        for i, tool in enumerate(t for t in tools if t in ("engine", "copy")):
            wall = [a[0] / b[0] for a, b in zip(figures[tool], figures["nokeep"])]
            cpu = [a[1] / b[1] for a, b in zip(figures[tool], figures["nokeep"])]
            print(row.format(f"({letter}) {name}" if i == 0 else "", tool,
                             median_range(wall, "{:.2f}"), median_range(cpu, "{:.2f}")))


if __name__ == "__main__":
    main()
