#!/usr/bin/env bash
# One small file: the whole process of `trovane FILE -utf-8` against
# `unix2dos -q` on the same 6-byte file ("hello" and a line feed), which is
# what a small run costs beyond its work: loading, start-up and the flushes
# that make the result durable.
#
#   bench/small_file.sh [--runs N] [--locale NAME]
#
# The two commands run in turn, A B A B ..., each on a fresh copy of the
# 6-byte file (written untimed), and each is timed as a whole process: wall
# time by a monotonic clock around its start and its end, CPU time (user +
# system) from the kernel's accounting of the finished child. Prints medians
# with min-max, and the ratio trovane / unix2dos taken pair by pair, so that
# the machine's drift during the run cancels out. The machine's noise shows
# in the min-max: quote them with the medians. A third row times, in the
# same rounds, the four flushes a durable run makes (new file, its folder,
# report, its folder) with no program around them: what the disk alone
# asks at that moment, which unix2dos does not pay.
#
# TROVANE_BUILD names the build folder (default build/, built when it has
# no trovane). The locale defaults to C.UTF-8.
set -euo pipefail

ROOT=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
RUNS=40
LOCALE=C.UTF-8
while [ $# -gt 0 ]; do
    case $1 in
    --runs) RUNS=$2; shift 2 ;;
    --locale) LOCALE=$2; shift 2 ;;
    *) echo "usage: $0 [--runs N] [--locale NAME]" >&2; exit 2 ;;
    esac
done
export LC_ALL=$LOCALE

BUILD=${TROVANE_BUILD:-$ROOT/build}
if [ ! -x "$BUILD/trovane" ]; then
    source "$ROOT/scripts/setup.sh"
    trovane_build >/dev/null
fi
command -v unix2dos >/dev/null || apt-get install -y -qq dos2unix >/dev/null

WORK=$(mktemp -d "${TMPDIR:-/tmp}/trovane-small.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
# A copy of the program of its own, with the engine beside it, so that its
# reports land in $WORK/bin.
mkdir "$WORK/bin" "$WORK/files"
cp "$BUILD/trovane" "$BUILD/libtrovane-core.so" "$WORK/bin/"

python3 - "$WORK" "$RUNS" <<'PY'
import os, statistics, sys, time

work, runs = sys.argv[1], int(sys.argv[2])
files = os.path.join(work, 'files')
commands = {
    'trovane': [os.path.join(work, 'bin', 'trovane'), 'a.txt', '-utf-8'],
    'unix2dos': ['unix2dos', '-q', 'b.txt'],
}
paths = {'trovane': 'a.txt', 'unix2dos': 'b.txt'}
expected = {'trovane': b'\xef\xbb\xbfhello\r\n', 'unix2dos': b'hello\r\n'}
null = os.open(os.devnull, os.O_RDWR)


def run(name):
    """Wall and CPU seconds of one run of the command on a fresh file."""
    path = os.path.join(files, paths[name])
    with open(path, 'wb') as f:
        f.write(b'hello\n')
    start = time.monotonic()
    pid = os.posix_spawnp(commands[name][0], commands[name], os.environ,
                          file_actions=[(os.POSIX_SPAWN_DUP2, null, 0),
                                        (os.POSIX_SPAWN_DUP2, null, 1),
                                        (os.POSIX_SPAWN_DUP2, null, 2)])
    _, status, usage = os.wait4(pid, 0)
    wall = time.monotonic() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f'{name} failed with status {os.waitstatus_to_exitcode(status)}')
    with open(path, 'rb') as f:
        if f.read() != expected[name]:
            sys.exit(f'{name} wrote something else than expected')
    return wall, usage.ru_utime + usage.ru_stime


def flushes():
    """Wall seconds of the four flushes a durable run makes, and nothing
    else: a new file written beside the old one, flushed, renamed over it,
    its folder flushed; a report written and flushed, its folder flushed."""
    start = time.monotonic()
    for name, data in (('c.txt', b'\xef\xbb\xbfhello\r\n'), ('report.txt', b'r' * 400)):
        fd = os.open(name + '.new', os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        os.write(fd, data)
        os.fsync(fd)
        os.close(fd)
        os.rename(name + '.new', name)
        folder = os.open('.', os.O_RDONLY | os.O_DIRECTORY)
        os.fsync(folder)
        os.close(folder)
    return time.monotonic() - start, 0.0


os.chdir(files)  # where the children run
for name in commands:  # warm-up: the page cache, the loader's cache
    for _ in range(3):
        run(name)
times = {name: [] for name in commands}
floor = []
for _ in range(runs):
    for name in commands:
        times[name].append(run(name))
    floor.append(flushes())


def spread(values, unit=1000):
    values = [v * unit for v in values]
    return f'{statistics.median(values):8.2f} ({min(values):.2f}-{max(values):.2f})'


print(f'one 6-byte file, {runs} runs each, interleaved, LC_ALL={os.environ.get("LC_ALL", "")}')
print(f'{"command":<24} {"wall ms: median (min-max)":>30} {"cpu ms: median (min-max)":>30}')
for name in commands:
    print(f'{" ".join([name] + commands[name][1:]):<24} '
          f'{spread([w for w, _ in times[name]]):>30} {spread([c for _, c in times[name]]):>30}')
print(f'{"the 4 flushes alone":<24} {spread([w for w, _ in floor]):>30}')
ratios = [a[0] / b[0] for a, b in zip(times['trovane'], times['unix2dos'])]
cpu = [a[1] / b[1] for a, b in zip(times['trovane'], times['unix2dos']) if b[1] > 0]
print(f'trovane / unix2dos wall: {spread(ratios, 1).strip()}')
if cpu:
    print(f'trovane / unix2dos cpu:  {spread(cpu, 1).strip()}')
PY
