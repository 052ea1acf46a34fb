#!/usr/bin/env python3
"""The mutation runner (tools/mutants): the mutants it finds in each kind of file, how it
matches them against the list of equivalents and a log, and which tests it runs for a file."""

import re
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tools"))
from mutation import finding, running  # noqa: E402


def keys(path, source):
    """The changes the runner finds in a file, each as `line: key`."""
    text = textwrap.dedent(source).lstrip("\n")
    return [f"{m.line}: {m.key()}" for m in finding.mutants_of(path, text)]


class CodeMutants(unittest.TestCase):
    CASES = {
        "operators and boundaries in code, not in strings, characters or comments": ("""
            int f(int a, int b)
            {
                return a < b ? a + b : a; // a > b
                put('<', "a - b");
            }
            """, [
            "3: relational: `return a < b ? a + b : a; // a > b` -> "
            "`return a <= b ? a + b : a; // a > b`",
            "3: operator: `return a < b ? a + b : a; // a > b` -> "
            "`return a < b ? a - b : a; // a > b`",
            "4: string changed: `put('<', \"a - b\");` -> `put('<', \"b - b\");`",
            "4: statement removed: `put('<', \"a - b\");` -> `;`",
        ]),
        "whole numbers up and down, never below 0; hexadecimal; no real, name or pointer": ("""
            n = 0x0F + 7 * 1.5 + x2 + 0u;
            Foo * bar = nullptr;
            """, [
            "1: operator: `n = 0x0F + 7 * 1.5 + x2 + 0u;` -> `n = 0x0F - 7 * 1.5 + x2 + 0u;`",
            "1: operator: `n = 0x0F + 7 * 1.5 + x2 + 0u;` -> `n = 0x0F + 7 * 1.5 - x2 + 0u;`",
            "1: operator: `n = 0x0F + 7 * 1.5 + x2 + 0u;` -> `n = 0x0F + 7 * 1.5 + x2 - 0u;`",
            "1: operator: `n = 0x0F + 7 * 1.5 + x2 + 0u;` -> `n = 0x0F + 7 / 1.5 + x2 + 0u;`",
            "1: constant: `n = 0x0F + 7 * 1.5 + x2 + 0u;` -> `n = 0x0F + 8 * 1.5 + x2 + 0u;`",
            "1: constant: `n = 0x0F + 7 * 1.5 + x2 + 0u;` -> `n = 0x0F + 6 * 1.5 + x2 + 0u;`",
            "1: constant: `n = 0x0F + 7 * 1.5 + x2 + 0u;` -> `n = 0x0F + 7 * 1.5 + x2 + 1u;`",
            "1: constant: `n = 0x0F + 7 * 1.5 + x2 + 0u;` -> `n = 0x10 + 7 * 1.5 + x2 + 0u;`",
        ]),
        "each operand of a chain of && or || left out, as far as its parentheses": ("""
            void h()
            {
                if (a && (b || c) && d::e) {
                    return a && b;
                }
                return a && b || c;
            }
            """, [
            "3: operator: `if (a && (b || c) && d::e) {` -> `if (a || (b || c) && d::e) {`",
            "3: operator: `if (a && (b || c) && d::e) {` -> `if (a && (b || c) || d::e) {`",
            "3: operator: `if (a && (b || c) && d::e) {` -> `if (a && (b && c) && d::e) {`",
            "3: condition removed: `if (a && (b || c) && d::e) {` -> `if ((b || c) && d::e) {`",
            "3: condition removed: `if (a && (b || c) && d::e) {` -> `if (a && d::e) {`",
            "3: condition removed: `if (a && (b || c) && d::e) {` -> `if (a && (b || c)) {`",
            "3: condition removed: `if (a && (b || c) && d::e) {` -> `if (a && (c) && d::e) {`",
            "3: condition removed: `if (a && (b || c) && d::e) {` -> `if (a && (b) && d::e) {`",
            "3: condition removed: `if (a && (b || c) && d::e) {` -> `if (true) {`",
            "4: operator: `return a && b;` -> `return a || b;`",
            "4: condition removed: `return a && b;` -> `return b;`",
            "4: condition removed: `return a && b;` -> `return a;`",
            "6: operator: `return a && b || c;` -> `return a || b || c;`",
            "6: operator: `return a && b || c;` -> `return a && b && c;`",
        ]),
        "texts no one reads and placeholders kept; escapes and references as one character": ("""
            static_assert(sizeof(int) == 4,
                          "int has 32 bits");
            extern "C" int f();
            const char *raw = R"(text)";
            const QString t = QStringLiteral("%1");
            const QString u = tr("\\n%1 or &gt;");
            """, [
            "1: relational: `static_assert(sizeof(int) == 4,` -> `static_assert(sizeof(int) != 4,`",
            "1: constant: `static_assert(sizeof(int) == 4,` -> `static_assert(sizeof(int) == 5,`",
            "1: constant: `static_assert(sizeof(int) == 4,` -> `static_assert(sizeof(int) == 3,`",
            "6: string changed: `const QString u = tr(\"\\n%1 or &gt;\");` -> "
            "`const QString u = tr(\"\\n%1 pr &gt;\");`",
        ]),
        "statements removed and swapped in a function's body only, not declarations": ("""
            /* a < b
               1 > 0 */
            #define X 1
            struct S {
                Q_DISABLE_COPY(S);
                void f();
                S() = default;
            };
            void S::f()
            {
                first();
                second();
                    third();
                int x = y;
            }
            """, [
            "11: statement removed: `first();` -> `;`",
            "11: statements swapped: `first(); / second();` -> `second(); / first();`",
            "12: statement removed: `second();` -> `;`",
            "13: statement removed: `third();` -> `;`",
        ]),
    }

    def test_finds_the_changes_of_each_rule(self):
        for name, (source, expected) in self.CASES.items():
            with self.subTest(name):
                self.assertEqual(keys("sim/f.cpp", source), expected)

    def test_a_text_changes_by_one_character(self):
        for text, expected in [("", "x"), ("Left", "Meft"), ("z9", "a9"), ("Zed", "Aed"),
                               ("9", "0"), ("%1 of %2", "%1 pf %2"), ("%1@ID@", None),
                               ("\\n", "x"), ("&gt;a", "&gt;b"), ("é", "x")]:
            with self.subTest(text):
                self.assertEqual(finding.altered(text), expected)

    def test_a_hexadecimal_number_keeps_its_digits_and_case(self):
        for digits, expected in [("0F", "10"), ("ff", "fe"), ("FFFFFFFF", "FFFFFFFE"),
                                 ("9", "a")]:
            with self.subTest(digits):
                self.assertEqual(finding.moved_hexadecimal(digits), expected)

    def test_a_mutant_is_made_on_its_own_lines_only(self):
        text = "void f()\n{\n    a();\n    b();\n}\n"
        swapped = finding.mutants_of("sim/f.cpp", text)[1]
        self.assertEqual(swapped.applied(text), "void f()\n{\n    b();\n    a();\n}\n")
        with self.assertRaises(AssertionError):
            swapped.applied(text.replace("b()", "c()"))


class FileMutants(unittest.TestCase):
    def test_the_form_names_the_widget_and_property_of_each_change(self):
        prop = "<property name=\"{}\">"
        self.assertEqual(keys("ui/f.ui", """
            <widget class="QMainWindow" name="Form">
             <property name="geometry">
              <rect>
               <x>0</x>
              </rect>
             </property>
             <widget class="QPushButton" name="Button1">
              <property name="text">
               <string>Alt</string>
              </property>
              <property name="flat"><bool>true</bool></property>
              <property name="focusPolicy"><enum>Qt::StrongFocus</enum></property>
             </widget>
            </widget>
            <tabstops>
             <tabstop>Button1</tabstop>
             <tabstop>Button2</tabstop>
            </tabstops>
            """), [
            f"2: statement removed in Form: `{prop.format('geometry')} / <rect> / <x>0</x> / "
            "</rect> / </property>` -> `(nothing)`",
            "4: constant in Form.geometry: `<x>0</x>` -> `<x>1</x>`",
            f"8: statement removed in Button1: `{prop.format('text')} / <string>Alt</string> / "
            "</property>` -> `(nothing)`",
            "9: string changed in Button1.text: `<string>Alt</string>` -> `<string>Blt</string>`",
            "11: constant in Button1.flat: `<property name=\"flat\"><bool>true</bool></property>` "
            "-> `<property name=\"flat\"><bool>false</bool></property>`",
            "11: statement removed in Button1: `<property name=\"flat\"><bool>true</bool>"
            "</property>` -> `(nothing)`",
            "12: statement removed in Button1: `<property name=\"focusPolicy\">"
            "<enum>Qt::StrongFocus</enum></property>` -> `(nothing)`",
            "16: statements swapped: `<tabstop>Button1</tabstop> / <tabstop>Button2</tabstop>` "
            "-> `<tabstop>Button2</tabstop> / <tabstop>Button1</tabstop>`",
        ])

    def test_the_desktop_entry_changes_values_by_their_key(self):
        self.assertEqual(keys("desktop/palla.desktop.in", """
            [Desktop Entry]
            # Name=Comment
            Name=Palla
            Comment[it]=Una palla
            Icon=@PALLA_APP_ID@
            Terminal=false
            """), [
            "3: string changed in Name: `Name=Palla` -> `Name=Qalla`",
            "4: string changed in Comment[it]: `Comment[it]=Una palla` -> `Comment[it]=Vna palla`",
            "6: constant in Terminal: `Terminal=false` -> `Terminal=true`",
        ])

    def test_the_metainfo_changes_texts_and_attributes_by_their_path(self):
        self.assertEqual(keys("desktop/palla.metainfo.xml.in", """
            <?xml version="1.0" encoding="UTF-8"?>
            <!-- <name>not</name>
                 <name>either</name> -->
            <component type="desktop-application">
              <id>@PALLA_APP_ID@</id>
              <name>Palla</name>
              <releases>
                <release version="1.0.0" date="2026-01-01"/>
              </releases>
              <description>
                <p>A ball &amp; a box</p>
              </description>
            </component>
            """), [
            "4: string changed in component@type: `<component type=\"desktop-application\">` -> "
            "`<component type=\"eesktop-application\">`",
            "6: string changed in component/name: `<name>Palla</name>` -> `<name>Qalla</name>`",
            "8: string changed in component/releases/release@version: `<release version=\"1.0.0\" "
            "date=\"2026-01-01\"/>` -> `<release version=\"2.0.0\" date=\"2026-01-01\"/>`",
            "8: string changed in component/releases/release@date: `<release version=\"1.0.0\" "
            "date=\"2026-01-01\"/>` -> `<release version=\"1.0.0\" date=\"3026-01-01\"/>`",
            "11: string changed in component/description/p: `<p>A ball &amp; a box</p>` -> "
            "`<p>B ball &amp; a box</p>`",
        ])

    def test_cmake_changes_only_the_values_it_writes_into_the_program(self):
        self.assertEqual(keys("CMakeLists.txt", """
            project(palla VERSION 1.0.0 DESCRIPTION "A ball" LANGUAGES CXX)
            set(PALLA_APP_ID io.github.palla.Palla)
            set(OTHER value)
            """), [
            "1: string changed in project VERSION: `project(palla VERSION 1.0.0 DESCRIPTION "
            "\"A ball\" LANGUAGES CXX)` -> `project(palla VERSION 2.0.0 DESCRIPTION \"A ball\" "
            "LANGUAGES CXX)`",
            "1: string changed in project DESCRIPTION: `project(palla VERSION 1.0.0 DESCRIPTION "
            "\"A ball\" LANGUAGES CXX)` -> `project(palla VERSION 1.0.0 DESCRIPTION \"B ball\" "
            "LANGUAGES CXX)`",
            "2: string changed in PALLA_APP_ID: `set(PALLA_APP_ID io.github.palla.Palla)` -> "
            "`set(PALLA_APP_ID jo.github.palla.Palla)`",
        ])

    def test_a_selection_takes_the_files_under_each_path(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for f in ["sim/a.cpp", "sim/deep/b.h", "simple/c.cpp", "ui/d.ui", "docs/g.cpp",
                      "desktop/e.desktop.in", "desktop/sub/f.desktop.in", "CMakeLists.txt"]:
                (root / f).parent.mkdir(parents=True, exist_ok=True)
                (root / f).write_text("")
            self.assertEqual(finding.source_files(root), [
                "CMakeLists.txt", "desktop/e.desktop.in", "sim/a.cpp", "sim/deep/b.h", "ui/d.ui"])
            (root / "sim/a.cpp").write_text("int a = 1;\n")
            (root / "ui/d.ui").write_text("<x>1</x>\n")
            self.assertEqual([m.path for m in finding.all_mutants(root, ["sim/"])],
                             ["sim/a.cpp", "sim/a.cpp"])
            self.assertEqual([m.path for m in finding.all_mutants(root, ["sim/a.cpp", "ui"])],
                             ["sim/a.cpp", "sim/a.cpp", "ui/d.ui"])


class Matching(unittest.TestCase):
    def test_the_list_of_equivalents_names_a_mutant_by_file_and_change(self):
        mutant = finding.mutants_of("sim/f.cpp", "int a = 1;\n")[0]
        listed = finding.equivalents(textwrap.dedent(f"""\
            # Mutants no test can kill

            Why these change nothing:

            - `{mutant.path}` {mutant.key()}
            - `sim/g.cpp` constant: `b` -> `c`
            - not an entry
            """))
        self.assertEqual(listed, {(mutant.path, mutant.key()),
                                  ("sim/g.cpp", "constant: `b` -> `c`")})

    def test_the_results_give_each_mutants_outcome_by_file_line_and_change(self):
        self.assertEqual(finding.outcomes(textwrap.dedent("""\
            mutants of sources 0123, selection 4567
            [1/3] killed: sim/a.cpp:3: constant: `x = 1;` -> `x = 2;` (7 s)
            [2/3] survived: sim/a.cpp:4: relational: `a < b: c` -> `a <= b: c` (31 s)
            [3/3] stillborn: ui/b.cpp:9: statement removed: `f();` -> `;`
            survived: sim/a.cpp:4: relational: `a < b: c` -> `a <= b: c`
            """)), [("killed", "sim/a.cpp:3", "constant: `x = 1;` -> `x = 2;`", 7),
                    ("survived", "sim/a.cpp:4", "relational: `a < b: c` -> `a <= b: c`", 31),
                    ("stillborn", "ui/b.cpp:9", "statement removed: `f();` -> `;`", 0)])


class Labels(unittest.TestCase):
    def test_a_label_names_a_file_its_name_or_its_folder(self):
        for label, path, expected in [("ui/program", "ui/program.cpp", True),
                                      ("ui/program", "ui/program_icon.cpp", False),
                                      ("ui", "ui/main.cpp", True), ("sim", "simple/a.cpp", False),
                                      ("CMakeLists.txt", "CMakeLists.txt", True)]:
            with self.subTest(label=label, path=path):
                self.assertEqual(running.names(label, path), expected)

    def test_the_nearest_tests_run_first_each_once_program_by_program_and_the_slow_ones_last(self):
        # A build ctest reads, with its tests' programs, labels and fixtures as CMake writes.
        with tempfile.TemporaryDirectory() as build:
            for program in ["palla", "tests/ui_tests"]:
                Path(build, program).parent.mkdir(exist_ok=True)
                Path(build, program).touch()
            tests = [("Near", "palla -v", "ui;ui/program", ""),
                     ("Folder", "tests/ui_tests --gtest_filter=A", "ui", ""),
                     ("Folder2", "tests/ui_tests --gtest_filter=B", "ui", ""),
                     ("Installs", f"sh -c install {build}", "ui", ""),
                     ("Installed", "tests/ui_tests", "ui", "FIXTURES_REQUIRED installed"),
                     ("Slow", "tests/ui_tests", "slow;ui", ""),
                     ("Other", "tests/sim_tests", "sim", ""),
                     ("Icon", "palla", "ui/program_icon", "")]
            Path(build, "CTestTestfile.cmake").write_text("".join(
                f"add_test({name} {build}/{command})\n"
                f'set_tests_properties({name} PROPERTIES LABELS "{labels}" {more})\n'
                for name, command, labels, more in tests))
            found = running.tests_of(build)
            self.assertEqual([(t.name, t.labels) for t in found],
                             [(name, labels.split(";")) for name, _, labels, _ in tests])
            chosen = running.steps(found, "ui/program.cpp")
            self.assertEqual(chosen, [("palla", [1]), ("tests/ui_tests", [2, 3]),
                                      ("all", [4, 5]), ("tests/ui_tests", [6])])
            for _, numbers in chosen:  # as the runner asks ctest for them
                listing = subprocess.run(["ctest", "--test-dir", build, "-N", "-I",
                                          "0,0,0," + ",".join(map(str, numbers))],
                                         capture_output=True, text=True, check=True).stdout
                self.assertEqual(re.findall(r"Test +#\d+: (\w+)", listing),
                                 [tests[n - 1][0] for n in numbers])
            with self.assertRaises(LookupError):
                running.steps(found, "desktop/palla.desktop.in")

    def test_each_test_needs_a_label_that_names_a_file(self):
        with tempfile.TemporaryDirectory() as folder:
            for f in ["sim/a.cpp", "ui/program.cpp"]:
                (Path(folder) / f).parent.mkdir(parents=True, exist_ok=True)
                (Path(folder) / f).write_text("")
            tests = [running.Test(n, name, labels, "all") for n, (name, labels) in enumerate(
                [("A", []), ("B", ["sim", "slow"]), ("C", ["ui/program", "ui/progra"]),
                 ("D", ["sim/a.cpp", "ui/program.cpp", "sim/b"])])]
            self.assertEqual(running.labelling_faults(tests, Path(folder)), [
                "A: no label", "label sim/b: names no file of the sources",
                "label ui/progra: names no file of the sources"])

    def test_the_time_limit_is_read_from_each_tests_time_not_the_total(self):
        self.assertEqual(running.test_times(textwrap.dedent("""\
            Test project /build
                Start 2: Soak.AfterThousandsOfCommands
              1/2 Test #2: Soak.AfterThousandsOfCommands .....   Passed    3.70 sec
              2/2 Test #1: Wayland.Starts ....................***Skipped   0.01 sec

            100% tests passed, 0 tests failed out of 2
            Total Test time (real) =  98.74 sec
            """)), [3.7, 0.01])


class Progress(unittest.TestCase):
    def test_is_kept_across_changes_to_what_no_verdict_depends_on(self):
        for path, expected in [("sim/ball.cpp", True), ("tests/ball_test.cpp", True),
                               ("tests/CMakeLists.txt", True), ("assets/ball.png", True),
                               ("CMakeLists.txt", True), ("docs/mutants.md", False),
                               ("README.md", False), ("tests/equivalent_mutants.md", False),
                               ("tools/mutants", False), ("tests/mutants_test.py", False),
                               ("bench/soak.cpp", False), ("Makefile", False)]:
            with self.subTest(path):
                self.assertEqual(running.keyed(path), expected)


if __name__ == "__main__":
    unittest.main()
