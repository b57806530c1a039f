"""Finds the Qt Quick layouts that a closed popup can hand deleted children.

A popup's item has no window while it is closed, so a layout in it is not
polished: when a Repeater that is the layout's direct child changes its model
then, the layout's engine keeps the deleted delegates, and the next change of
the popup's geometry (the window resized, the popup opened at another width)
lays them out. Qt 6.4 crashes there (QQuickGridLayoutBase::rearrange on a
freed item). Items made with createObject into a layout and destroyed while
closed do the same. A positioner (Column, Row, Flow, Grid) lets go of them,
and a layout holding one stable child (a positioner around the Repeater, a
Loader) sees nothing go.

`findings({path: source})` reads every QML file of the tree at once, since a
file is inside a popup when another file places it there, and lists
(path, line, what) of
  - a Repeater written as the direct child of a ColumnLayout, RowLayout or
    GridLayout (or of a file's type whose children land in one: its root is
    a layout, or its default property is an alias of a layout's data);
  - a createObject(...) whose parent is a layout's id;
found inside a popup: within a Popup, Dialog, Menu, Drawer, ToolTip,
BottomSheet or a file's type whose root is one; in a Component or inline
component that such an object names (a sheet's `content: chooser`), or that
a file's user hands to the file's popup through a Component property (a
filter sheet's `body`); or anywhere in a file whose type, or whose URL, one
of those places. Not inside a popup: what lives only while it shows (a
Loader whose `active` needs the popup's `visible` or `opened`, or which is
emptied as the popup closes), and a popup that destroys itself as it closes
(made and opened at once). It is approximate on the safe side: it may name
a layout that a popup never holds.

A found one that is truly safe says why in a comment on the line above it,
`// closed-popup-safe: <why>`; what that line heads is not read.

  findings(sources, why) also fills `why` with {path: what places the file
  in a popup}, for a finding one does not understand.
"""

import re
from pathlib import Path

import plaintext

POPUP_TYPES = {"Popup", "Dialog", "Menu", "Drawer", "ToolTip", "BottomSheet"}
LAYOUT_TYPES = {"ColumnLayout", "RowLayout", "GridLayout"}
SAFE = re.compile(r"^\s*//\s*closed-popup-safe:\s*\S.{3,}")
IDENT = re.compile(r"[A-Za-z_]\w*")
ID_LINE = re.compile(r"(?:^|[\s;{])id\s*:\s*([A-Za-z_]\w*)")
INLINE = re.compile(r"\bcomponent\s+([A-Z]\w*)\s*:\s*$")
DEFAULT_ALIAS = re.compile(r"\bdefault\s+property\s+alias\s+\w+\s*:\s*(\w+)\s*\.\s*(?:data|children)\b")
SHOWN = re.compile(r"^\s*(?:([A-Za-z_][\w.]*)\.)?(?:visible|opened)\s*$")
POPUP_WORD = re.compile(r"(?i)(?:sheet|dialog|popup|drawer|menu)\w*$")
CLEARED = re.compile(r"\bonClosed\b[^}]*(?:\bsource\s*=\s*(?:\"\"|''|undefined)|\bactive\s*=\s*false)")
COMPONENT_PROP = re.compile(r"\bproperty\s+Component\s+(\w+)")
BINDING_BEFORE = re.compile(r"(?:^|[\s;{])([a-z]\w*)\s*:\s*(?:[A-Za-z_][\w.]*)\s*$")
QML_URL = re.compile(r"([A-Z]\w*)\.qml\b")
CREATE = re.compile(r"\.createObject\(\s*([A-Za-z_]\w*)\s*[,)]")


class _File:
    def __init__(self, source):
        self.source = source
        self.lines = source.splitlines()
        self.masked = plaintext._mask(source)
        # (type, start, end) in source order; the first is the root.
        self.objects = sorted(plaintext._objects(self.masked), key=lambda o: o[1])
        self.root = self.objects[0][0] if self.objects else None
        # Each object's innermost holder and the objects it holds.
        self.parents = {}
        self.children = {}
        stack = []
        for obj in self.objects:
            while stack and stack[-1][2] < obj[1]:
                stack.pop()
            self.parents[obj] = stack[-1] if stack else None
            if stack:
                self.children.setdefault(stack[-1], []).append(obj)
            stack.append(obj)
        self.ids = {}
        self.inline = {}
        for obj in self.objects:
            m = ID_LINE.search(self._own_text(obj))
            if m:
                self.ids[m.group(1)] = obj
            before = self.masked[max(0, obj[1] - 200):obj[1]].rstrip()
            m = INLINE.search(before[:len(before) - len(obj[0])])
            if m:
                self.inline[m.group(1)] = obj
        root_own = self._own_text(self.objects[0]) if self.objects else ""
        self.component_props = set(COMPONENT_PROP.findall(root_own))
        alias = DEFAULT_ALIAS.search(self.masked)
        self.default_target = alias.group(1) if alias else None

    def _own_text(self, obj):
        """The object's text less its child objects' (its own bindings)."""
        _, start, end = obj
        parts, at = [], start + 1
        for child in self.children.get(obj, ()):
            parts.append(self.masked[at:child[1]])
            at = child[2] + 1
        parts.append(self.masked[at:end])
        return "".join(parts)

    def self_destroying(self, obj):
        closed = plaintext._properties(self.source, self.masked, obj[1], obj[2]).get("onClosed")
        return closed is not None and "destroy()" in closed

    def made_type(self, name):
        """The root type of the Component whose id is name, if it is one."""
        obj = self.ids.get(name)
        if not obj or obj[0] != "Component":
            return None
        inner = self.children.get(obj)
        return inner[0][0] if inner else None

    def bound_to(self, obj, names):
        """The objects bound to obj's properties of those names: written
        there (`body: Column {`) or named by id (`body: chooser`)."""
        out = []
        at = obj[1] + 1
        for child in self.children.get(obj, ()):
            m = BINDING_BEFORE.search(self.masked[at:child[1]])
            if m and m.group(1) in names:
                out.append(child)
            at = child[2] + 1
        props = plaintext._properties(self.source, self.masked, obj[1], obj[2])
        for name in names:
            value = props.get(name, "").split("//")[0].strip()
            if value in self.ids:
                out.append(self.ids[value])
        return out

    def marked(self, line):
        """Whether the line above line (1-based) says why what follows is safe."""
        return line >= 2 and bool(SAFE.match(self.lines[line - 2]))

    def spare(self, popups):
        """Finds what lives only while a popup shows: a Loader whose `active`
        needs a popup's `visible` (or `opened`), and each object under a
        closed-popup-safe line; blanks them out of held_masked and held_source."""
        popup_ids = {name for name, obj in self.ids.items() if obj[0] in popups}
        if self.root in popups:
            # A bare `visible` in a popup's file reads the popup's.
            popup_ids.add(None)
        self.spared = []
        for obj in self.objects:
            if self.marked(self.line(obj[1])):
                self.spared.append(obj)
                continue
            if obj[0] not in ("Loader", "BoundLoader"):
                continue
            # Made at each opening and dropped at the close.
            if CLEARED.search(self.source[obj[1]:obj[2]]):
                self.spared.append(obj)
                continue
            active = plaintext._properties(self.source, self.masked, obj[1], obj[2]).get("active", "")
            active = active.split("//")[0]
            for part in active.split("&&"):
                m = SHOWN.match(part)
                if m and (m.group(1) in popup_ids or POPUP_WORD.search(m.group(1) or "-")):
                    self.spared.append(obj)
                    break
        masked, source = list(self.masked), list(self.source)
        for _, start, end in self.spared:
            for k in range(start, end + 1):
                if masked[k] != "\n":
                    masked[k] = source[k] = " "
        self.held_masked, self.held_source = "".join(masked), "".join(source)

    def parent(self, obj):
        """The innermost object whose braces hold obj's."""
        return self.parents[obj]

    def line(self, index):
        return self.source.count("\n", 0, index) + 1


def _last_ident(text):
    m = re.search(r"([A-Za-z_]\w*)\s*$", text)
    return m.group(1) if m else None


def _stem(path):
    return Path(path).stem


def findings(sources, why=None):
    files = {path: _File(text) for path, text in sources.items()}
    by_type = {}
    for path in files:
        by_type.setdefault(_stem(path), []).append(path)

    # The types whose item is a popup, and those whose children land in a layout.
    popups = set(POPUP_TYPES)
    layouts = set(LAYOUT_TYPES)
    changed = True
    while changed:
        changed = False
        for path, f in files.items():
            name = _stem(path)
            if name not in popups and f.root in popups:
                popups.add(name)
                changed = True
            # Menu.qml is the shop's side menu but Menu is also the popup.
            if name in layouts or name in POPUP_TYPES:
                continue
            target = f.ids.get(f.default_target) if f.default_target else None
            if (target and target[0] in layouts) or (not f.default_target and f.root in layouts):
                layouts.add(name)
                changed = True

    # What lives only while its popup shows is never closed with it: a Loader
    # active only then, and what says why it is safe.
    for f in files.values():
        f.spare(popups)

    # The parts of each file a popup holds: whole files, or ranges of objects.
    # A popup that destroys itself as it closes is made and opened at once
    # (createObject, openOverWindow): it never holds its content closed.
    # whole: {path: why}, the file (and type) that places it in a popup.
    whole = {path: f"its root is a {f.root}" for path, f in files.items()
             if f.root in popups and not f.self_destroying(f.objects[0])}
    ranges = {path: [o for o in f.objects if o[0] in popups and not f.self_destroying(o)]
              for path, f in files.items()}
    rooted = set(whole)

    handed = {}

    def held(path):
        return files[path].objects[:1] if path in whole else ranges[path]

    changed = True
    while changed:
        changed = False
        for path, f in files.items():
            text = "".join(f.held_masked[s:e] for _, s, e in held(path))
            raw = "".join(f.held_source[s:e] for _, s, e in held(path))
            names = set(IDENT.findall(text))
            # A Component or inline component the popup names is laid out in it.
            for name in names:
                obj = f.inline.get(name)
                if obj is None and name in f.ids and f.ids[name][0] == "Component":
                    obj = f.ids[name]
                if obj and path not in whole and obj not in ranges[path] and obj not in f.spared:
                    ranges[path].append(obj)
                    changed = True
            # A component the file hands to its popup through a property of
            # its own (a filter sheet's `body`): what its users bind there.
            # (Read by the file's own popups: one the file is placed in holds
            # its item, not what each of its users hands it.)
            own = f.objects[:1] if path in rooted else ranges[path]
            own_names = set(IDENT.findall("".join(f.held_masked[s:e] for _, s, e in own)))
            for name in f.component_props & own_names:
                if name not in handed.setdefault(_stem(path), set()):
                    handed[_stem(path)].add(name)
                    changed = True
            for obj in f.objects:
                given = handed.get(obj[0])
                if not given or path in whole or (obj[0] in popups and f.self_destroying(obj)):
                    continue
                for bound in f.bound_to(obj, given):
                    if bound not in ranges[path]:
                        ranges[path].append(bound)
                        changed = True
            # A file the popup places, by type or by URL, is held whole.
            for name in names | set(QML_URL.findall(raw)):
                for other in by_type.get(name, []):
                    if other not in whole and other != path:
                        whole[other] = f"{path} places it ({name})"
                        changed = True

    if why is not None:
        why.update(whole)
    out = []
    for path, f in files.items():
        def inside(index):
            return (any(s <= index <= e for _, s, e in held(path))
                    and not any(s <= index <= e for _, s, e in f.spared))

        for obj in f.objects:
            if obj[0] != "Repeater" or not inside(obj[1]):
                continue
            parent = f.parent(obj)
            if parent and parent[0] in layouts:
                out.append((path, f.line(obj[1]),
                            f"a Repeater is the direct child of a {parent[0]} in a popup"))
        for m in CREATE.finditer(f.masked):
            target = f.ids.get(m.group(1))
            # A popup made under a layout is no child of it.
            made = f.made_type(_last_ident(f.masked[max(0, m.start() - 100):m.start()]))
            if made in popups or not (target and target[0] in layouts) or not inside(m.start()):
                continue
            if not f.marked(f.line(m.start())):
                out.append((path, f.line(m.start()),
                            f"createObject puts items into a {target[0]} in a popup"))
    return sorted(out)
