"""Finds the QML text items that draw a text not written in the view itself.

A Text or a Label guesses its format (AutoText) by default: a name such as
"<b>x</b>" from the server is drawn bold, an "<a href>" turns into a live link
and an "<img src=http://...>" makes the program fetch from a host the server
chose. Such an item must say `textFormat: Text.PlainText`; one that means rich
text says so too (StyledText, RichText), so every item whose text is not a
literal of ours names its format.

`unformatted(source)` lists the items of one QML file that bind a text other
than a literal (a record's field, a property, an expression, or no `text:` at
all, the text then coming through an alias or an assignment) and name no
`textFormat`: (line of the item's opening brace, 1-based; where to insert).
`fix(source)` inserts the one line `textFormat: Text.PlainText` into each.

The controls the style draws (buttons, delegates, menu items, tab buttons,
check boxes and switches without a content item of their own; a dialog's
title; a field's placeholder; a tooltip) guess the format of their label in
the same way and have no textFormat to name: an outside text goes to them
through `Helpers.asLabel` (or `Helpers.asText`). `unescaped(source)` lists
the bindings of one QML file that hand such a control a text other than a
literal, a choice between literals, or one of the helpers' results:
(line of the control's opening brace, type, property, value on one line).

  tools/plaintext.py [--root DIR] [--fix]   lists (or mends) the files under src/
"""

import argparse
import re
import sys
from pathlib import Path

TEXT_TYPES = {"Text", "Label"}
PLAIN_LINE = "textFormat: Text.PlainText"
STRING = r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\''
TRANSLATED = rf'qsTr\(\s*(?:{STRING})\s*(?:,\s*(?:{STRING})\s*)?\)'
PART = rf'(?:{STRING}|{TRANSLATED})'
LITERAL = re.compile(rf'^\s*{PART}(?:\s*\+\s*{PART})*\s*;?\s*$', re.S)
TYPE_BEFORE_BRACE = re.compile(r'(?<![\w.])(?:[A-Za-z_]\w*\.)?([A-Z]\w*)\s*$')
PROPERTY = re.compile(r'(?:(?:readonly\s+|required\s+|default\s+)*property\s+[\w<>.]+\s+)?([A-Za-z_][\w.]*)\s*:(?!:)')


def _mask(source):
    """The source with comments, strings and template literals blanked to
    spaces (newlines kept), so braces and colons in them are not read."""
    out = list(source)
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            j = source.find("\n", i)
            j = n if j < 0 else j
        elif source.startswith("/*", i):
            j = source.find("*/", i + 2)
            j = n if j < 0 else j + 2
        elif c in "\"'`":
            j = i + 1
            while j < n and source[j] != c:
                if source[j] == "\\":
                    j += 1
                elif source[j] == "\n" and c != "`":
                    break
                j += 1
            j = min(j + 1, n)
            # Keep the quotes so a literal's shape survives; blank the inside.
            for k in range(i + 1, j - 1):
                if out[k] != "\n":
                    out[k] = " "
            i = j
            continue
        else:
            i += 1
            continue
        for k in range(i, j):
            if out[k] != "\n":
                out[k] = " "
        i = j
    return "".join(out)


def _objects(masked):
    """(type name, index of its opening brace, index of its closing brace) of
    every object declaration."""
    stack, found = [], []
    for i, c in enumerate(masked):
        if c == "{":
            before = masked[max(0, i - 200):i]
            m = TYPE_BEFORE_BRACE.search(before)
            stack.append((m.group(1) if m else None, i))
        elif c == "}" and stack:
            name, start = stack.pop()
            if name:
                found.append((name, start, i))
    return found


def _properties(source, masked, start, end):
    """{name: value text} of the bindings written directly in the object
    whose braces are at start and end."""
    props = {}
    depth = 0
    i = start + 1
    statement_start = True
    while i < end:
        c = masked[i]
        if c in "{[(":
            depth += 1
        elif c in "}])":
            depth -= 1
        elif depth == 0 and c in "\n;":
            statement_start = True
            i += 1
            continue
        elif depth == 0 and statement_start and not c.isspace():
            statement_start = False
            m = PROPERTY.match(masked, i)
            if m and m.end() <= end:
                j = _value_end(masked, m.end(), end)
                props[m.group(1)] = source[m.end():j]
                i = j
                continue
        i += 1
    return props


def _value_end(masked, i, end):
    """Where a binding's value starting at i ends: a line break (or ';') at its
    own depth that no operator carries on to the next line."""
    depth = 0
    while i < end:
        c = masked[i]
        if c in "{[(":
            depth += 1
        elif c in "}])":
            if depth == 0:
                return i
            depth -= 1
        elif depth == 0 and c == ";":
            return i
        elif depth == 0 and c == "\n":
            before = masked[:i].rstrip()
            after = masked[i:end].lstrip()
            if not (before.endswith(("+", "-", "*", "/", "?", ":", "&&", "||", "(", ","))
                    or after.startswith(("+", "-", "*", "/", "?", ":", "&&", "||", ".", ")"))):
                return i
        i += 1
    return end


def unformatted(source):
    """[(line of the item's opening brace, 1-based), ...] of the Text and
    Label items that bind no literal text and name no textFormat."""
    masked = _mask(source)
    out = []
    for name, start, end in _objects(masked):
        if name not in TEXT_TYPES:
            continue
        props = _properties(source, masked, start, end)
        if "textFormat" in props:
            continue
        text = props.get("text")
        if text is not None and LITERAL.match(text):
            continue
        out.append(source.count("\n", 0, start) + 1)
    return out


CONTROL_TYPES = {"Button", "ToolButton", "RoundButton", "TabButton", "DelayButton", "ItemDelegate",
                 "MenuItem", "MenuBarItem", "RadioButton", "CheckBox", "Switch", "SwitchDelegate",
                 "CheckDelegate", "RadioDelegate", "SwipeDelegate"}
TITLED_TYPES = {"Dialog", "GroupBox"}
FIELD_TYPES = {"TextField", "TextArea"}
HELPED = re.compile(r'^\s*Helpers\.as(?:Label|Text)\(')


def _split_choice(masked, source):
    """(condition, then, else) of a value that is one `a ? b : c` at its own
    depth, or None."""
    depth, question = 0, None
    for i, c in enumerate(masked):
        if c in "{[(":
            depth += 1
        elif c in "}])":
            depth -= 1
        elif depth == 0 and c == "?" and question is None:
            question = i
        elif depth == 0 and c == ":" and question is not None:
            # The else part may hold a choice of its own: the first ':' at
            # this depth after the '?' closes the 'then' part unless that
            # part opened another choice.
            inner = masked[question + 1:i].count("?") - masked[question + 1:i].count(":")
            if inner <= 0:
                return source[:question], source[question + 1:i], source[i + 1:]
    return None


def _ours(value):
    """Whether a binding's value is a literal of ours, a choice between such,
    or a text handed through the helpers."""
    if LITERAL.match(value) or HELPED.match(value):
        # A helper's result followed by more of its own ("asLabel(a) + b")
        # is not whole: the parenthesis must close at the end.
        if HELPED.match(value):
            masked = _mask(value)
            start = masked.index("(")
            depth = 0
            for i in range(start, len(masked)):
                depth += masked[i] == "("
                depth -= masked[i] == ")"
                if depth == 0:
                    return not masked[i + 1:].strip().strip(";")
        return True
    stripped = value.strip()
    masked = _mask(stripped)
    if masked.startswith("("):
        depth = 0
        for i, c in enumerate(masked):
            depth += c == "("
            depth -= c == ")"
            if depth == 0:
                if i == len(masked) - 1:
                    return _ours(stripped[1:-1])
                break
    parts = _split_choice(masked, stripped)
    return parts is not None and _ours(parts[1]) and _ours(parts[2])


def unescaped(source):
    """[(line, type, property, value), ...] of the style-drawn controls handed
    an outside text as it comes."""
    masked = _mask(source)
    out = []
    for name, start, end in _objects(masked):
        props = _properties(source, masked, start, end)
        wanted = ["ToolTip.text"]
        if name in CONTROL_TYPES and "contentItem" not in props:
            wanted.append("text")
        if name in TITLED_TYPES:
            wanted.append("title")
        if name in FIELD_TYPES:
            wanted.append("placeholderText")
        for prop in wanted:
            value = props.get(prop)
            if value is None:
                continue
            code = value[:_mask(value).find("//")] if "//" in _mask(value) else value
            if not _ours(code):
                out.append((source.count("\n", 0, start) + 1, name, prop, " ".join(code.split())))
    return out


def fix(source):
    """The source with `textFormat: Text.PlainText` inserted, as a line of its
    own, under the opening line of each item `unformatted` lists."""
    lines = source.split("\n")
    masked = _mask(source).split("\n")
    for number in sorted(set(unformatted(source)), reverse=True):
        at = number - 1
        opening = lines[at]
        # The indentation of the item's first property, or four deeper.
        indent = None
        for k in range(at + 1, len(lines)):
            if masked[k].strip():
                if not masked[k].strip().startswith("}"):
                    indent = re.match(r"\s*", lines[k]).group(0)
                break
        if indent is None:
            indent = re.match(r"\s*", opening).group(0) + "    "
        if masked[at].rstrip().endswith("{"):
            lines.insert(at + 1, indent + PLAIN_LINE)
        else:
            # An item on one line: the binding goes in after its brace.
            brace = masked[at].rfind("{", 0, len(masked[at].rstrip()))
            for k in range(len(masked[at]) - 1, -1, -1):
                if masked[at][k] == "{" and TYPE_BEFORE_BRACE.search(masked[at][:k]) and \
                        TYPE_BEFORE_BRACE.search(masked[at][:k]).group(1) in TEXT_TYPES:
                    brace = k
                    break
            lines[at] = opening[:brace + 1] + " " + PLAIN_LINE + ";" + opening[brace + 1:]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=Path(__file__).resolve().parent.parent, type=Path)
    parser.add_argument("--fix", action="store_true")
    args = parser.parse_args()
    count = 0
    for path in sorted((args.root / "src").rglob("*.qml")):
        source = path.read_text()
        found = unformatted(source)
        if not found:
            continue
        count += len(found)
        if args.fix:
            path.write_text(fix(source))
        for line in found:
            print(f"{path.relative_to(args.root)}:{line}")
    print(f"{count} text items {'given' if args.fix else 'without'} a textFormat", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
