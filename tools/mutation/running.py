"""Trying mutants: copies of the sources, their builds, and the tests ctest picks by label."""

import collections
import concurrent.futures
import glob
import hashlib
import itertools
import json
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from mutation import finding

ROOT = Path(__file__).resolve().parents[2]
WORK = ROOT / "build-mutants"
RESULTS = WORK / "results.txt"
EQUIVALENTS = "tests/equivalent_mutants.md"
CORES = os.cpu_count() or 1

# Processes, and stopping them. Each command leads a session of its own, which a stop ends
# with everything in it: also what went into process groups of its own (ninja's compilers, the
# timeout command in a test).


class Stopped(Exception):
    """Raised where the run meets a stop asked for with Ctrl-C or SIGTERM."""


STOPPING = threading.Event()
STOPPED_BY = [signal.SIGTERM]
RUNNING = set()  # the processes started and not ended yet


def end_session(leader, signum):
    for entry in Path("/proc").glob("[0-9]*"):
        try:
            # After the command's name in brackets: state, parent, group, session.
            if int((entry / "stat").read_text().rsplit(")", 1)[1].split()[3]) == leader:
                os.kill(int(entry.name), signum)
        except OSError:
            pass  # ended meanwhile


def end_running(signum):
    for process in list(RUNNING):
        end_session(process.pid, signum)


def stop(signum, _frame):
    """Ends what the run started: a build passes SIGTERM on to its compilers, and whatever is
    left three seconds later is killed."""
    STOPPED_BY[0] = signum
    STOPPING.set()
    end_running(signal.SIGTERM)
    killer = threading.Timer(3, end_running, [signal.SIGKILL])
    killer.daemon = True
    killer.start()


def run(command, env):
    """The command's exit status and what it printed. Raises Stopped when the run stops."""
    with tempfile.TemporaryFile() as log:
        if STOPPING.is_set():
            raise Stopped
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True, env=env)
        RUNNING.add(process)
        try:
            if STOPPING.is_set():  # the stop came before the process was known to it
                end_session(process.pid, signal.SIGKILL)
            status = process.wait()
        finally:
            RUNNING.discard(process)
            end_session(process.pid, signal.SIGKILL)  # whatever it left running
        if STOPPING.is_set():
            raise Stopped
        log.seek(0)
        return status, log.read().decode(errors="replace")


# The tests, by label


Test = collections.namedtuple("Test", "number name labels program")


def tests_of(build, env=None, config=""):
    """Each test of a build in ctest's order: its number, name and labels, and what it needs
    built: the program of the build it runs, or all of it for a test that installs the build
    or needs what such a test installed. A multi-configuration build lists its tests only for
    a configuration."""
    listing = subprocess.run(["ctest", "--test-dir", str(build), "--show-only=json-v1"]
                             + (["-C", config] if config else []),
                             capture_output=True, check=True, env=env).stdout
    tests = []
    for number, test in enumerate(json.loads(listing)["tests"], 1):
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        command = test.get("command", [])
        programs = [os.path.relpath(a, build) for a in command
                    if a.startswith(f"{build}/") and os.path.isfile(a)]
        whole = "FIXTURES_REQUIRED" in properties or str(build) in command or not programs
        tests.append(Test(number, test["name"], properties.get("LABELS", []),
                          "all" if whole else programs[0]))
    return tests


def names(label, path):
    """Whether a label names the file: the file itself, its folder, or its name before the
    suffixes (ui/program names ui/program.cpp and ui/program.h, not ui/program_icon.cpp)."""
    return path == label or path.startswith((label + "/", label + "."))


# Labels that say what kind of test it is, not what it checks: the slow ones, which the runner
# runs last, the soak, which `make soak` runs alone, and those of what can differ from one
# architecture to another, which `make cross-check` runs.
KINDS = {"slow", "soak", "arch"}


def labelling_faults(tests, root):
    """A test without a label, or a label that names no file under root (its kind aside)."""
    faults = [f"{t.name}: no label" for t in tests if not t.labels]
    for label in sorted({label for t in tests for label in t.labels} - KINDS):
        near = (root / label).parent.glob(glob.escape((root / label).name) + "*")
        if not any(names(label, f.relative_to(root).as_posix()) for f in near):
            faults.append(f"label {label}: names no file of the sources")
    return faults


def steps(tests, path):
    """The tests a mutant of the file runs, in order, as steps of one program each: those
    labelled with the file's own name, then with its folder, then the slow ones of either,
    each test once. A step is the program it needs built and its tests' numbers."""
    near = sorted({l for t in tests for l in t.labels if names(l, path)}, key=len, reverse=True)
    if not near:
        raise LookupError(f"mutants: no test is labelled with {path} or its folder")
    passes = [[t for t in tests if label in t.labels and not {*near[:i], "slow"} & {*t.labels}]
              for i, label in enumerate(near)]
    passes.append([t for t in tests if "slow" in t.labels and {*near} & {*t.labels}])
    return [(program, [t.number for t in run]) for chosen in passes
            for program, run in itertools.groupby(chosen, key=lambda t: t.program)]


# The copies


def tracked_files():
    out = subprocess.run(["git", "ls-files", "-z"], cwd=ROOT, check=True,
                         capture_output=True).stdout
    return [f for f in out.decode().split("\0") if f and (ROOT / f).is_file()]


class Copy:
    """One copy of the sources with its own build; each job tries its mutants in its own."""

    def __init__(self, index):
        self.tree = WORK / ("tree" if index == 0 else f"tree{index + 1}")
        self.build = self.tree / "build"
        self.last = []  # the step of the test that killed the last mutant
        # ccache's paths relative to each copy, so that every copy reuses the others' objects.
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_SCALE_FACTOR="1",
                        CCACHE_BASEDIR=str(self.tree))
        self.env.setdefault("CCACHE_NOHASHDIR", "1")

    def sync(self):
        """Brings the copy up to date with the tree, touching only the files that differ."""
        for f in tracked_files():
            source, copy = ROOT / f, self.tree / f
            if not copy.is_file() or copy.read_bytes() != source.read_bytes():
                copy.parent.mkdir(parents=True, exist_ok=True)
                shutil.copy(source, copy)

    def built(self, target="all", jobs=1):
        return run(["cmake", "--build", str(self.build), "--target", target, f"-j{jobs}"],
                   self.env)

    def prepare(self):
        """Brings the copy up to date and builds it as make build does, without benchmarks."""
        self.sync()
        if not (self.build / "build.ninja").is_file():
            command = ["cmake", "-S", str(self.tree), "-B", str(self.build), "-G", "Ninja",
                       "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DBUILD_TESTING=ON",
                       "-DPALLA_BENCH=OFF"]
            if shutil.which("ccache"):
                command.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
            status, log = run(command, self.env)
            if status != 0:
                sys.exit(f"mutants: the copy {self.tree} does not configure:\n{log}")
        status, log = self.built(jobs=CORES)
        if status != 0:
            sys.exit(f"mutants: the unchanged sources do not build:\n{log}")

    def passed(self, numbers, timeout):
        """Whether the tests pass, each within its time; and ctest's report."""
        status, log = run(["ctest", "--test-dir", str(self.build), "--stop-on-failure",
                           "-I", "0,0,0," + ",".join(map(str, numbers)),
                           "--timeout", str(round(timeout))], self.env)
        return status == 0, log

    def tried(self, mutant, steps, timeout):
        """'killed', 'survived' or 'stillborn' (it does not build). Each step's program is
        built before its tests, and a header's change must build in every program. CMake runs
        again by itself for a change to a file it reads (CMakeLists.txt, a desktop entry) and
        when it is put back. The test that killed the copy's last mutant runs first: the next
        mutant is often alike. The file is put back in any case, also when the run stops."""
        source = self.tree / mutant.path
        original = source.read_text(encoding="utf-8")
        try:
            source.write_text(mutant.applied(original), encoding="utf-8")
            built = {"all"} if mutant.path.endswith(".h") else set()
            if built and self.built()[0] != 0:
                return "stillborn"
            for program, numbers in self.last + steps:
                if not built & {program, "all"}:
                    if self.built(program)[0] != 0:
                        return "stillborn"
                    built.add(program)
                ok, log = self.passed(numbers, timeout)
                if not ok:
                    failed = re.findall(r"^\t(\d+) - ", log, re.M)[:1]
                    self.last = [(program, failed)] if failed else []
                    return "killed"
            return "survived"
        finally:
            source.write_text(original, encoding="utf-8")


# The record of a run, which a stopped run goes on from


def keyed(path):
    """Whether a mutant's verdict may depend on the file: the program's sources, its tests
    and their build do; the docs, the tools, the benchmarks and fuzzers (not built here),
    Markdown (the list of equivalents is read only at the end) and Python (the runner's own
    tests) do not."""
    return (not path.startswith((".ci/", "bench/", "docs/", "fuzz/", "tools/"))
            and path != "Makefile" and not path.endswith((".md", ".py")))


def heading(mutants):
    """The first line of the results: hashes of the files the verdicts depend on and of the
    selection, which a run goes on from only when they are the same."""
    sources = hashlib.sha256()
    for f in sorted(filter(keyed, tracked_files())):
        sources.update(f.encode() + b"\0" + (ROOT / f).read_bytes() + b"\0")
    selection = hashlib.sha256("\n".join(f"{m.where()} {m.key()}" for m in mutants).encode())
    return f"mutants of sources {sources.hexdigest()}, selection {selection.hexdigest()}"


def print_table(columns, rows):
    """A Markdown table: one row a file, and the sums."""
    print("| file | " + " | ".join(columns) + " |\n" + "|---" * (len(columns) + 1) + "|")
    for name, row in sorted(rows.items()) + [("all", [sum(c) for c in zip(*rows.values())])]:
        print(f"| {name} | " + " | ".join(f"{round(v, 1):g}" for v in row) + " |")


def list_mutants(mutants):
    rows = collections.defaultdict(lambda: [0])
    for m in mutants:
        print(f"{m.where()}: {m.key()}")
        rows[m.path][0] += 1
    print_table(["mutants"], rows)


def report(mutants, decided, minutes):
    """Prints the survivors not listed and the figures by file; returns how many survivors
    are not listed."""
    path = ROOT / EQUIVALENTS
    listed = finding.equivalents(path.read_text(encoding="utf-8") if path.is_file() else "")
    columns = ["mutants", "killed", "listed", "survived", "did not build", "minutes"]
    rows = collections.defaultdict(lambda: [0] * len(columns))
    survivors = []
    for m in mutants:
        outcome, seconds = decided[(m.where(), m.key())]
        if outcome == "survived" and (m.path, m.key()) in listed:
            outcome = "listed"
        elif outcome == "survived":
            survivors.append(m)
        row = rows[m.path]
        row[0] += 1
        row[columns.index({"stillborn": "did not build"}.get(outcome, outcome))] += 1
        row[-1] += seconds / 60
    print()
    for m in survivors:
        print(f"survived: {m.where()}: {m.key()}")
    print()
    print_table(columns, rows)
    print(f"\nmutants: {len(survivors)} survived that {EQUIVALENTS} does not list; this run "
          f"took {minutes:.0f} minutes (a file's minutes are its mutants' own, in every copy "
          f"together, earlier runs of the same selection included)")
    return len(survivors)


# The run


def test_times(log):
    """Each test's time in ctest's report."""
    return [float(s) for s in re.findall(r"^ *\d+/\d+ Test +#\d+: .* ([\d.]+) sec$", log, re.M)]


def measured(copies, paths):
    """Prepares the copies and runs the tests of the mutated files on the unchanged sources,
    in every copy at once as the mutants will be. Returns each file's selections of tests and
    a test's time limit: five times the slowest test's time and never under 20 s, past which
    a mutant that hangs counts as killed."""
    for copy in copies:
        copy.prepare()
    tests = tests_of(copies[0].build, copies[0].env)
    faults = labelling_faults(tests, ROOT)
    if faults:
        sys.exit("mutants: the tests' labels (tests/CMakeLists.txt):\n" + "\n".join(faults))
    try:
        selections = {path: steps(tests, path) for path in paths}
    except LookupError as error:
        sys.exit(str(error))
    needed = sorted({n for chosen in selections.values() for _, numbers in chosen
                     for n in numbers})
    with concurrent.futures.ThreadPoolExecutor(len(copies)) as pool:
        runs = list(pool.map(lambda copy: copy.passed(needed, 600), copies))
    for ok, log in runs:
        if not ok:
            sys.exit(f"mutants: the unchanged sources fail their tests:\n{log}")
    return selections, max([20.0] + [5 * s for _, log in runs for s in test_times(log)])


def run_mutants(mutants, jobs, fresh):
    started = time.monotonic()
    WORK.mkdir(exist_ok=True)
    first = heading(mutants)
    earlier = RESULTS.read_text(encoding="utf-8") if RESULTS.is_file() and not fresh else ""
    decided = {} if earlier.split("\n", 1)[0] != first else {
        (where, key): (outcome, seconds)
        for outcome, where, key, seconds in finding.outcomes(earlier)}
    if decided:
        print(f"mutants: {len(decided)} of {len(mutants)} already decided by an earlier run "
              f"of the same selection on the same sources and tests; going on", flush=True)
    else:
        RESULTS.write_text(first + "\n", encoding="utf-8")
    todo = [(n, m) for n, m in enumerate(mutants, 1) if (m.where(), m.key()) not in decided]
    pending = queue.SimpleQueue()
    for item in todo:
        pending.put(item)
    copies = [Copy(i) for i in range(max(1, min(jobs, len(todo))))]
    lock = threading.Lock()

    def work(copy, selections, timeout):
        with RESULTS.open("a", encoding="utf-8") as results:
            while True:
                try:
                    number, mutant = pending.get_nowait()
                except queue.Empty:
                    return
                start = time.monotonic()
                outcome = copy.tried(mutant, selections[mutant.path], timeout)
                seconds = time.monotonic() - start
                line = (f"[{number}/{len(mutants)}] {outcome}: {mutant.where()}: {mutant.key()} "
                        f"({seconds:.0f} s)")
                with lock:
                    decided[(mutant.where(), mutant.key())] = (outcome, seconds)
                    print(line, flush=True)
                    results.write(line + "\n")
                    results.flush()

    try:
        if todo:
            selections, timeout = measured(copies, {m.path for _, m in todo})
            print(f"mutants: {len(todo)} to try in {len(copies)} copies; a test may take "
                  f"{timeout:.0f} s", flush=True)
            with concurrent.futures.ThreadPoolExecutor(len(copies)) as pool:
                for done in [pool.submit(work, c, selections, timeout) for c in copies]:
                    done.result()
            for copy in copies:  # left as the tree is, so the next run starts from built copies
                copy.built(jobs=CORES)
    except Stopped:
        for copy in copies:
            if copy.tree.is_dir():
                copy.sync()
        print(f"mutants: stopped, every file put back; {len(decided)} of {len(mutants)} are "
              f"decided, and the same command goes on from there", flush=True)
        return 128 + STOPPED_BY[0]
    return 1 if report(mutants, decided, (time.monotonic() - started) / 60) else 0
