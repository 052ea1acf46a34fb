"""Finding mutants: the small changes made to the program's code, form and desktop files."""

import re
from pathlib import Path

# The files mutated: the code to the bottom of its folders, the desktop files at the top.
SOURCES = [f"{folder}/**/*.{suffix}" for folder in ("sim", "platform", "ui")
           for suffix in ("cpp", "h", "ui")] + [
    "desktop/*.desktop.in", "desktop/*.metainfo.xml.in", "CMakeLists.txt"]


class Mutant:
    def __init__(self, path, line, operator, before, after, context=""):
        self.path = path  # relative to the tree
        self.line = line  # 1-based
        self.operator = operator
        self.before = before  # the changed lines, as they were
        self.after = after  # and as the mutant has them
        self.context = context  # what a line alike in many places belongs to, if needed

    def key(self):
        before = " / ".join(l.strip() for l in self.before)
        after = " / ".join(l.strip() for l in self.after) or "(nothing)"
        where = f" in {self.context}" if self.context else ""
        return f"{self.operator}{where}: `{before}` -> `{after}`"

    def where(self):
        return f"{self.path}:{self.line}"

    def applied(self, text):
        lines = text.splitlines(keepends=True)
        start, end = self.line - 1, self.line - 1 + len(self.before)
        assert lines[start:end] == self.before, self.where()
        return "".join(lines[:start] + self.after + lines[end:])


def literals(line):
    """The line's quoted literals, each as its quotes' places and its quote, up to its
    comment; and where that comment starts (the line's length if none)."""
    found, i, n = [], 0, len(line)
    while i < n:
        if line.startswith("//", i):
            return found, i
        if line[i] in "\"'":
            j = i + 1
            while j < n and line[j] != line[i]:
                j += 2 if line[j] == "\\" else 1
            found.append((i, j, line[i]))
            i = j + 1
        else:
            i += 1
    return found, n


def masked(line):
    """The line with its comments, strings and character literals blanked out, so that
    operators are only looked for in code. Positions stay as they are."""
    found, comment = literals(line)
    out = list(line)
    for start, end in [(i, min(j + 1, len(line))) for i, j, _ in found] + [(comment, len(line))]:
        out[start:end] = " " * (end - start)
    return "".join(out)


def string_literals(line):
    """The spans of the text inside the line's string literals. Raw strings are left out:
    their text has a syntax of its own."""
    return [(i + 1, j) for i, j, quote in literals(line)[0]
            if quote == '"' and not line[:i].endswith("R")]


# A text is changed one character at a time. A character may be spelt as an escape (\\n) or as
# XML's character reference (&gt;). A placeholder that arg(), printf, a desktop entry or CMake
# fills in is kept: changing it would only break the text's syntax, or be filled in all the same.
CHARACTER = re.compile(r"%\d+|%[A-Za-z]|@\w+@|\\.|&#?\w+;|.", re.DOTALL)
PLACEHOLDER = re.compile(r"%\d+|%[A-Za-z]|@\w+@")


def next_character(c):
    """A slip of one key: a letter or digit becomes the next one, anything else an x."""
    if c in ("z", "Z", "9"):
        return {"z": "a", "Z": "A", "9": "0"}[c]
    return chr(ord(c) + 1) if len(c) == 1 and c.isascii() and c.isalnum() else "x"


def altered(text):
    """The text with one character changed: its first letter or digit, else its first other
    character; an empty text becomes "x". None when the text is nothing but placeholders."""
    if not text:
        return "x"
    characters = [m for m in CHARACTER.finditer(text) if not PLACEHOLDER.fullmatch(m.group())]
    letters = [m for m in characters if m.group().isascii() and m.group().isalnum()]
    if not characters:
        return None
    first = (letters or characters)[0]
    return text[:first.start()] + next_character(first.group()) + text[first.end():]


def moved_hexadecimal(digits):
    """The hexadecimal number one up, or one down where one up needs another digit: a
    colour's 0xffffffff would no longer fit its type."""
    value = int(digits, 16) + 1
    if value >= 16 ** len(digits):
        value -= 2
    moved = f"{value:0{len(digits)}x}"
    return moved.upper() if digits.isupper() else moved


RELATIONAL = {" >= ": " > ", " > ": " >= ", " <= ": " < ", " < ": " <= ", " == ": " != ",
              " != ": " == "}
ARITHMETIC = {" + ": " - ", " - ": " + ", " * ": " / ", " / ": " * ", " % ": " * ",
              " && ": " || ", " || ": " && "}
INTEGER = re.compile(r"(?<![\w.])(\d+)([uUlL]*)(?![\w.])")
HEXADECIMAL = re.compile(r"(?<![\w.])0[xX]([0-9a-fA-F]+)([uUlL]*)(?![\w.])")
# Strings no user sees and no behaviour reads: a static_assert's message (the assertion may
# go on over the next lines), a linkage's name (extern "C") and an attribute's reason.
ASSERTION = re.compile(r"\bstatic_assert\b")
NO_TEXT = re.compile(r"\bextern\b|\[\[")
STATEMENT = re.compile(r"^\s*[A-Za-z_(*][^;{}]*;\s*$")
DECLARATION = re.compile(r"^\s*(const |constexpr |static |auto |return\b|bool |int |QString |"
                         r"std::|using |namespace |class |struct |enum |template|\w+ \w+\s*[=;({])")
# What stands before the brace that opens a function's body, a lambda's or a constructor's.
BODY_HEAD = re.compile(r"(\)|\]|\bconst|\boverride|\bnoexcept|\bfinal|\bmutable)$")


def scope(code, i):
    """Whether the colon at i is half of a scope operator (Qt::Key_Space)."""
    return code[i] == ":" and (code[i - 1:i] == ":" or code[i + 1:i + 2] == ":")


def operand_spans(code, start, end):
    """Where the expression around the binary operator code[start:end] starts and ends, as
    far as parentheses, commas, conditionals, an assignment or a return allow."""
    depth, i = 0, start - 1
    while i >= 0:
        c = code[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and ((c in ",?:;" and not scope(code, i))
                             or re.search(r"\breturn$", code[:i + 1])
                             or (c == "=" and code[i - 1] not in "<>=!" and code[i + 1] != "=")):
            break
        i -= 1
    depth, j = 0, end
    while j < len(code):
        c = code[j]
        if c == "(":
            depth += 1
        elif c == ")":
            if depth == 0:
                break
            depth -= 1
        elif depth == 0 and c in ",;?:" and not scope(code, j):
            break
        j += 1
    return i + 1, j


def in_function_bodies(lines):
    """For each line, whether it starts inside a function's body. The other lines declare
    (a class's members, a header's names): removing or swapping a declaration only breaks the
    build or changes nothing."""
    inside, blocks, previous = [], [], ""
    for line in lines:
        code = masked(line)
        inside.append(any(blocks))
        for i, c in enumerate(code):
            if c == "{":
                head = code[:i].strip() or previous
                blocks.append(any(blocks) or bool(BODY_HEAD.search(head)))
            elif c == "}" and blocks:
                blocks.pop()
        previous = code.strip() or previous
    return inside


def conditions_removed(line, code):
    """The line with one operand of a chain of && (or of ||) left out, for each operand."""
    changed = []
    for left, right in sorted({operand_spans(code, m.start(), m.end())
                               for m in re.finditer(r" (&&|\|\|) ", code)}):
        parts, depth, start, ops = [], 0, left, set()
        for k in range(left, right):
            depth += (code[k] == "(") - (code[k] == ")")
            if depth == 0 and code[k:k + 4] in (" && ", " || "):
                parts.append((start, k))
                ops.add(code[k:k + 4])
                start = k + 4
        parts.append((start, right))
        if len(ops) != 1:
            continue  # a mix of && and ||: which operands group is not read here
        op = ops.pop()
        for k in range(len(parts)):
            kept = [line[a:b].strip() for j, (a, b) in enumerate(parts) if j != k]
            changed.append((left, right, " " * (line[left] == " ") + op.join(kept)))
    return changed


def is_statement(code):
    return (STATEMENT.match(code) and not DECLARATION.match(code)
            and code.count("(") == code.count(")"))


def cpp_mutants(path, lines):
    mutants = []
    in_comment = in_assertion = False
    statements = in_function_bodies(lines)
    for index, line in enumerate(lines):
        stripped = line.strip()
        if in_comment or stripped.startswith("/*"):
            in_comment = "*/" not in stripped
            continue
        if not stripped or stripped.startswith(("#", "//")):
            continue
        code = masked(line)
        changes = []  # (start, end, replacement, operator)
        for table, operator in ((RELATIONAL, "relational"), (ARITHMETIC, "operator")):
            for old, new in table.items():
                for m in re.finditer(re.escape(old), code):
                    # Not a pointer's declaration (Type * name =).
                    if old == " * " and re.search(r"\w$", code[:m.start()]) and re.match(
                            r"\w+\s*[=;,)]", code[m.end():]) and "(" not in code[:m.start()]:
                        continue
                    changes.append((m.start(), m.end(), new, operator))
        changes += [(a, b, text, "condition removed")
                    for a, b, text in conditions_removed(line, code)]
        for m in INTEGER.finditer(code):
            value = int(m.group(1))
            changes += [(m.start(1), m.end(1), str(moved), "constant")
                        for moved in (value + 1, value - 1) if moved >= 0]
        for m in HEXADECIMAL.finditer(code):
            changes.append((m.start(1), m.end(1), moved_hexadecimal(m.group(1)), "constant"))
        in_assertion = in_assertion or bool(ASSERTION.search(code))
        if not in_assertion and not NO_TEXT.search(code):
            for start, end in string_literals(line):
                if altered(line[start:end]) is not None:
                    changes.append((start, end, altered(line[start:end]), "string changed"))
        in_assertion = in_assertion and ";" not in code
        condition = re.match(r"^(\s*(?:\} else )?if \()(.*)(\))\s*(\{)?\s*$", code)
        if condition:
            changes.append((condition.end(1), condition.end(2), "true", "condition removed"))
        mutants += [Mutant(path, index + 1, operator, [line], [line[:a] + text + line[b:]])
                    for a, b, text, operator in changes]
        if statements[index] and is_statement(code) and "= default" not in code:
            indent = line[:len(line) - len(line.lstrip())]
            mutants.append(Mutant(path, index + 1, "statement removed", [line], [indent + ";\n"]))
            following = lines[index + 1] if index + 1 < len(lines) else ""
            if (is_statement(masked(following))
                    and len(following) - len(following.lstrip()) == len(indent)):
                mutants.append(Mutant(path, index + 1, "statements swapped", [line, following],
                                      [following, line]))
    return mutants


# The form's texts: captions, names and descriptions for screen readers, the window's title,
# the pictures' paths, the buddies' names and the font's family.
FORM_TEXT = re.compile(r"<(string|cstring|family)(?: [^>]*)?>([^<]*)</\1>")


def ui_mutants(path, lines):
    # A value such as <x>0</x> is in many places: its key names the widget and property.
    mutants = []
    widgets, prop = [""], ""
    for index, line in enumerate(lines):
        def add(operator, after, context=None):
            mutants.append(Mutant(path, index + 1, operator, [line], [after],
                                  f"{widgets[-1]}.{prop}" if context is None else context))

        m = re.search(r'<widget class="[^"]*" name="([^"]*)"', line)
        if m:
            widgets.append(m.group(1))
        if "</widget>" in line:
            widgets.pop()
        m = re.search(r'<property name="([^"]*)"', line)
        if m:
            prop = m.group(1)
        m = re.search(r"<(x|y|width|height|pointsize|number)>(-?\d+)</", line)
        if m:
            # One way only: the layout is compared number for number, so moving a value
            # down dies the same way as moving it up, at twice the cost of the runs.
            add("constant", line[:m.start(2)] + str(int(m.group(2)) + 1) + line[m.end(2):])
        m = re.search(r"<bool>(true|false)</bool>", line)
        if m:
            flipped = "false" if m.group(1) == "true" else "true"
            add("constant", line[:m.start(1)] + flipped + line[m.end(1):])
        m = FORM_TEXT.search(line)
        if m and altered(m.group(2)) is not None:
            add("string changed", line[:m.start(2)] + altered(m.group(2)) + line[m.end(2):])
        if re.match(r"^\s*<property name=", line):
            end = index
            while "</property>" not in lines[end]:
                end += 1
            mutants.append(Mutant(path, index + 1, "statement removed", lines[index:end + 1],
                                  [], widgets[-1]))
        if "<tabstop>" in line and index + 1 < len(lines) and "<tabstop>" in lines[index + 1]:
            mutants.append(Mutant(path, index + 1, "statements swapped",
                                  [line, lines[index + 1]], [lines[index + 1], line]))
    return mutants


def desktop_mutants(path, lines):
    # A value is changed, not its key: a misspelt key is only an unknown one, which desktops
    # skip. True and false swap, any other value is changed by a character; @VARIABLES@ stay.
    mutants = []
    for index, line in enumerate(lines):
        m = re.match(r"^([A-Za-z0-9-]+(?:\[[^]]*\])?)\s*=\s*(.*?)\s*$", line)
        if not m:
            continue  # a group's header, a comment or an empty line
        value = m.group(2)
        if value in ("true", "false"):
            operator, changed = "constant", "false" if value == "true" else "true"
        else:
            operator, changed = "string changed", altered(value)
        if changed is not None:
            after = line[:m.start(2)] + changed + line[m.end(2):]
            mutants.append(Mutant(path, index + 1, operator, [line], [after], m.group(1)))
    return mutants


def metainfo_mutants(path, lines):
    # Read line by line, as the file is laid out: one tag or one element with its text to a
    # line, comments on lines of their own. Each element's text is changed once, on its
    # first line; the key names the element by its path (component/releases/release@date).
    mutants = []
    elements = []  # the open elements, outermost first: [name, whether its text is changed]
    in_comment = False
    for index, line in enumerate(lines):
        stripped = line.strip()
        if in_comment or stripped.startswith("<!--"):
            in_comment = "-->" not in stripped
            continue
        if stripped.startswith("<?"):
            continue

        def change(start, end, where):
            text = altered(line[start:end])
            if text is not None:
                after = line[:start] + text + line[end:]
                mutants.append(Mutant(path, index + 1, "string changed", [line], [after], where))

        for token in re.finditer(r"<(/?)([\w:.-]+)([^>]*?)(/?)>|[^<]+", line.rstrip("\n")):
            if token.group(0).startswith("<"):
                if token.group(1):
                    elements.pop()
                    continue
                where = "/".join([e[0] for e in elements] + [token.group(2)])
                for attribute in re.finditer(r'([\w:-]+)="([^"]*)"', token.group(3)):
                    offset = token.start(3)
                    change(offset + attribute.start(2), offset + attribute.end(2),
                           f"{where}@{attribute.group(1)}")
                if not token.group(4):
                    elements.append([token.group(2), False])
            elif token.group(0).strip() and elements and not elements[-1][1]:
                elements[-1][1] = True
                text = token.group(0)
                change(token.start() + len(text) - len(text.lstrip()),
                       token.start() + len(text.rstrip()), "/".join(e[0] for e in elements))
    return mutants


# In the top CMakeLists.txt, only the values CMake writes into the program and its desktop
# files, each changed once: the project's version and description, and the program's id.
CMAKE_VALUES = [("project VERSION", r"^project\(.*\bVERSION\s+([^\s)]+)"),
                ("project DESCRIPTION", r'^project\(.*\bDESCRIPTION\s+"([^"]*)"'),
                ("PALLA_APP_ID", r"^set\(PALLA_APP_ID\s+([^\s)]+)\)")]


def cmake_mutants(path, lines):
    mutants = []
    for index, line in enumerate(lines):
        for name, pattern in CMAKE_VALUES:
            m = re.match(pattern, line)
            if m and altered(m.group(1)) is not None:
                after = line[:m.start(1)] + altered(m.group(1)) + line[m.end(1):]
                mutants.append(Mutant(path, index + 1, "string changed", [line], [after], name))
    return mutants


def mutants_of(path, text):
    """The mutants of one file, by what kind of file it is."""
    lines = text.splitlines(keepends=True)
    for suffix, find in ((".ui", ui_mutants), (".desktop.in", desktop_mutants),
                         (".metainfo.xml.in", metainfo_mutants), ("CMakeLists.txt", cmake_mutants)):
        if path.endswith(suffix):
            return find(path, lines)
    return cpp_mutants(path, lines)


def source_files(root):
    return sorted({f.relative_to(root).as_posix() for pattern in SOURCES
                   for f in root.glob(pattern) if f.is_file()})


def all_mutants(root, paths=()):
    """Every mutant of the files under the paths (folders or files), or of every file."""
    wanted = [p.rstrip("/") for p in paths]
    return [m for f in source_files(root)
            if not wanted or any(f == w or f.startswith(w + "/") for w in wanted)
            for m in mutants_of(f, (root / f).read_text(encoding="utf-8"))]


def equivalents(text):
    """The mutants a list of equivalents names, as (file, change): its lines - `file` change."""
    return {(m.group(1), m.group(2).strip())
            for m in re.finditer(r"^- `([^`]+)` (.+)$", text, re.MULTILINE)}


RESULT = re.compile(r"^\[\d+/\d+\] (\w+): (\S+): (.+?)(?: \((\d+) s\))?$", re.MULTILINE)


def outcomes(results):
    """What a run's results (build-mutants/results.txt) decided: each mutant's outcome, its
    file and line, its change and the seconds it took."""
    return [(m[1], m[2], m[3], float(m[4] or 0)) for m in RESULT.finditer(results)]
