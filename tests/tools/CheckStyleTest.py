#!/usr/bin/env python3
"""tools/check-style on a small git tree of its own: a C++ file the build
compiles is checked whether git tracks it yet or not; one under an ignored
folder (a build tree) is not; a QML text item showing a text from outside
names its format; a layout a popup holds takes no Repeater of its own."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECK = ROOT / "tools" / "check-style"
FORMATTED = "int answer()\n{\n    return 42;\n}\n"
UNFORMATTED = "int   answer( ){return 42;}\n"


class CheckStyle(unittest.TestCase):
    def setUp(self):
        self.tree = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tree)
        shutil.copy(ROOT / ".clang-format", self.tree / ".clang-format")
        (self.tree / "tools").mkdir()
        (self.tree / "tools" / "qmllint-file-wide.txt").write_text("")
        (self.tree / ".gitignore").write_text("/build/\n")
        (self.tree / "src").mkdir()
        (self.tree / "src" / "Kept.cpp").write_text(FORMATTED)
        subprocess.run(["git", "init", "-q", str(self.tree)], check=True)
        subprocess.run(["git", "-C", str(self.tree), "add", "."], check=True)

    def check(self):
        return subprocess.run([sys.executable, str(CHECK), "--root", str(self.tree)],
                              capture_output=True, text=True)

    def test_a_new_file_not_yet_added_is_checked_and_an_ignored_one_is_not(self):
        self.assertEqual(self.check().returncode, 0)
        (self.tree / "src" / "New.cpp").write_text(UNFORMATTED)
        (self.tree / "build").mkdir()
        (self.tree / "build" / "moc_New.cpp").write_text(UNFORMATTED)
        run = self.check()
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("src/New.cpp: not formatted", run.stdout)
        self.assertNotIn("build/", run.stdout)

    def test_a_tracked_file_is_checked(self):
        (self.tree / "src" / "Kept.cpp").write_text(UNFORMATTED)
        run = self.check()
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("src/Kept.cpp: not formatted", run.stdout)

    def test_a_text_item_showing_outside_text_must_name_its_format(self):
        page = self.tree / "src" / "Page.qml"
        page.write_text(QML_PAGE)
        run = self.check()
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        # The record's name (line 5), the one-line label (line 10) and the
        # label whose text comes through an alias (line 12); not the
        # literals, nor the item that means styled text.
        named = sorted(int(line.split(":")[1]) for line in run.stdout.splitlines()
                       if line.startswith("src/Page.qml:"))
        self.assertEqual(named, [5, 10, 12], run.stdout)
        self.assertIn("without a textFormat", run.stdout)

        fixed = subprocess.run([sys.executable, str(CHECK), "--root", str(self.tree), "--fix"],
                               capture_output=True, text=True)
        self.assertEqual(fixed.returncode, 0, fixed.stdout + fixed.stderr)
        self.assertEqual(self.check().returncode, 0)
        after = page.read_text().splitlines()
        # One line inserted under each item's opening line; a one-line item
        # takes it after its brace.
        self.assertEqual(len(after), len(QML_PAGE.splitlines()) + 2)
        self.assertEqual(after[5], "        textFormat: Text.PlainText")
        self.assertIn("Label { textFormat: Text.PlainText; text: root.code }", page.read_text())

    def test_a_control_handed_an_outside_text_takes_it_through_the_helpers(self):
        page = self.tree / "src" / "Picker.qml"
        page.write_text(QML_CONTROLS)
        run = self.check()
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        # The joined row (line 5), the combo-less tab (line 6), the dialog's
        # title (line 7), the placeholder (line 8) and the tooltip (line 9);
        # not the literals, the choice between them, the helpers' results,
        # nor the delegate that draws its own content item.
        named = sorted(int(line.split(":")[1]) for line in run.stdout.splitlines()
                       if line.startswith("src/Picker.qml:"))
        self.assertEqual(named, [5, 6, 7, 8, 9], run.stdout)
        self.assertIn("ItemDelegate.text draws an outside text", run.stdout)
        self.assertIn("Helpers.asLabel", run.stdout)

        # A binding listed as one of our own texts is let through.
        (self.tree / "tools" / "plaintext-controls.txt").write_text(
            "# ours\nsrc/Picker.qml: TabButton.text: root.tabName\n")
        named = sorted(int(line.split(":")[1]) for line in self.check().stdout.splitlines()
                       if line.startswith("src/Picker.qml:"))
        self.assertEqual(named, [5, 7, 8, 9])

    def test_a_coroutine_handing_back_a_member_by_name_is_refused(self):
        (self.tree / "src" / "Held.cpp").write_text(HELD)
        run = self.check()
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        # The member (line 4), one through a pimpl (line 6) and one of an
        # object reached after a wait (line 8); not a local copy, an
        # expression over a member, nor a comment.
        named = sorted(int(line.split(":")[1]) for line in run.stdout.splitlines()
                       if line.startswith("src/Held.cpp:"))
        self.assertEqual(named, [4, 6, 8], run.stdout)
        self.assertIn("return a local copy", run.stdout)

    def test_a_coroutine_that_waits_takes_its_values_by_value(self):
        (self.tree / "src" / "Waits.cpp").write_text(WAITS)
        run = self.check()
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        # The text (line 1) and the record a lambda takes (line 9); not the
        # provider, the coroutine that never waits, nor the values.
        named = sorted(int(line.split(":")[1]) for line in run.stdout.splitlines()
                       if line.startswith("src/Waits.cpp:"))
        self.assertEqual(named, [1, 9], run.stdout)
        self.assertIn("takes `const QString &name` by reference", run.stdout)
        self.assertIn("takes `const Order &order` by reference", run.stdout)

    def test_a_signal_handed_to_a_lambda_names_its_receiver(self):
        (self.tree / "src" / "Wired.cpp").write_text(WIRED)
        run = self.check()
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        # The lambda without a receiver (line 3), over two lines too (line
        # 4); not those with a context, nor a member slot.
        named = sorted(int(line.split(":")[1]) for line in run.stdout.splitlines()
                       if line.startswith("src/Wired.cpp:"))
        self.assertEqual(named, [3, 4], run.stdout)
        self.assertIn("without a receiver", run.stdout)

    def test_a_layout_a_popup_holds_takes_no_repeater_as_its_own_child(self):
        for name, text in POPUP_TREE.items():
            (self.tree / "src" / name).write_text(text)
        run = self.check()
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        found = sorted((line.split(":")[0], int(line.split(":")[1])) for line in run.stdout.splitlines()
                       if ": a Repeater is" in line or ": createObject" in line)
        # The sheet's own content, the component a page's sheet names, the
        # file a dialog places, the panel whose children land in a layout,
        # the items made into a layout, the file a popup's Loader names; not
        # the page's own layout, the Repeater a column holds, what a Loader
        # makes only while the popup shows (active then, or emptied as it
        # closes), a sheet that goes as it closes, nor the one said safe.
        self.assertEqual(found, [("src/Choices.qml", 6), ("src/ExportSheet.qml", 6),
                                 ("src/Page.qml", 13), ("src/Page.qml", 29), ("src/Page.qml", 35),
                                 ("src/Page.qml", 46), ("src/Rows.qml", 3)], run.stdout)
        self.assertIn("ColumnLayout in a popup", run.stdout)

        # Staged, only the staged files are named, read with the rest of the tree.
        subprocess.run(["git", "-C", str(self.tree), "add", "src/Choices.qml"], check=True)
        staged = subprocess.run([sys.executable, str(CHECK), "--root", str(self.tree), "--staged"],
                                capture_output=True, text=True)
        self.assertEqual(staged.returncode, 1, staged.stdout + staged.stderr)
        self.assertIn("src/Choices.qml:6:", staged.stdout)
        self.assertNotIn("src/Page.qml", staged.stdout)


WIRED = """void Page::wire(Model *model)
{
    connect(model, &Model::changed, [this] { refresh(); });
    QObject::connect(
        m_list.get(), &RecordListModelBase::countChanged, [this](int count) { setCount(count); });
    connect(model, &Model::changed, this, [this] { refresh(); });
    connect(model, &Model::reset, this, &Page::refresh);
}
"""

WAITS = """QCoro::Task<> Saver::save(const OrderProvider &server, const QString &name, qint64 id)
{
    auto sending = server.post(name, id);
    co_await sending;
}

void Saver::later(Order held)
{
    auto run = [](QPointer<Saver> self, const Order &order) -> QCoro::Task<> {
        auto sending = self->send(order);
        co_await sending;
    };
    startDetached(run(this, held), u"Saving"_s);
}

QCoro::Task<> Saver::now(const QString &name)
{
    return send(name);
}
"""

# Formatted as clang-format leaves it, so only the co_returns are at fault.
HELD = """QCoro::Task<Wish> Holder::wish()
{
    if (m_empty)
        co_return m_wish;
    if (m_other)
        co_return d->account.owner;
    if (m_third)
        co_return self->m_wish;
    const Wish copy = m_wish;
    if (m_count > 0)
        co_return m_count > 1;
    // co_return m_wish; is what this avoids
    co_return copy;
}
"""


ROWS = """import QtQuick.Layouts
ColumnLayout {
    Repeater { model: 2; delegate: Item {} }
}
"""
# Line numbers matter: the test names them.
POPUP_TREE = {
    "ExportSheet.qml": """import QtQuick.Layouts
BottomSheet {
    id: sheet
    content: Component {
        ColumnLayout {
            Repeater { model: [qsTr("PDF"), qsTr("Excel")]; delegate: Item {} }
        }
    }
}
""",
    "Choices.qml": """import QtQuick.Layouts
// Placed in the page's dialog below: all of it is in a popup.
ColumnLayout {
    id: choices
    property var items: []
    Repeater { model: choices.items; delegate: Item {} }
}
""",
    "Panel.qml": """import QtQuick.Layouts
Item {
    default property alias content: body.data
    ColumnLayout { id: body }
}
""",
    "Page.qml": """import QtQuick.Layouts
Page {
    id: page
    ColumnLayout {
        // The page's own: shown with the window, laid out as it changes.
        Repeater { model: page.rows; delegate: Item {} }
    }
    BottomSheet {
        content: chooser
    }
    Component {
        id: chooser
        ColumnLayout { Repeater { model: page.suppliers; delegate: Item {} } }
    }
    Dialog {
        Choices { items: page.units }
        ColumnLayout {
            Column {
                Repeater { model: page.units; delegate: Item {} }
            }
        }
        Loader {
            active: shown.visible
            sourceComponent: ColumnLayout { Repeater { model: page.units; delegate: Item {} } }
        }
    }
    Menu {
        Panel {
            Repeater { model: page.rights; delegate: Item {} }
        }
        ColumnLayout {
            id: made
            Component.onCompleted: {
                for (const unit of page.units)
                    row.createObject(made, { unit: unit })
            }
        }
    }
    Popup {
        onClosed: destroy()
        ColumnLayout { Repeater { model: page.rows; delegate: Item {} } }
    }
    Drawer {
        id: shown
        ColumnLayout {
            Repeater { model: page.branches; delegate: Item {} }
            // closed-popup-safe: the drawer's rows never change.
            Repeater { model: 3; delegate: Item {} }
        }
    }
    Popup {
        Loader { source: "qrc:/Quorvel/Rows.qml" }
        Loader {
            id: vendor
            Connections {
                target: vendor
                function onAboutToShow() { vendor.setSource("qrc:/Quorvel/Vendor.qml") }
                function onClosed() { vendor.source = "" }
            }
        }
    }
}
""",
    "Rows.qml": ROWS,
    "Vendor.qml": ROWS,
}


QML_CONTROLS = """import QtQuick
import QtQuick.Controls
Column {
    id: root
    ItemDelegate { text: qsTr("Ref: #") + root.record.reference }
    TabButton { text: root.tabName }
    Dialog { title: root.record.name }
    TextField { placeholderText: root.record.reference }
    Button { ToolTip.text: root.record.name; text: qsTr("Open") }
    ItemDelegate { text: Helpers.asLabel(root.record.name + "\\n" + root.record.code) }
    Button { text: root.on ? qsTr("Hide") : "\\u25BC" }
    TextField { placeholderText: Helpers.asText(root.record.reference) }
    ItemDelegate {
        // Read, not drawn.
        text: root.record.name
        contentItem: Label { textFormat: Text.PlainText; text: root.record.name }
    }
}
"""


QML_PAGE = """import QtQuick
import QtQuick.Controls
Column {
    id: root
    Label {
        objectName: "name"
        text: root.record.name
    }
    Text { text: qsTr("Customers") + " " + "(all)" }
    Label { text: root.code }
    property alias title: title.text
    Label {
        id: title
        // Its text comes through the alias above.
    }
    Label {
        textFormat: Text.StyledText
        text: "<b>" + root.escaped(root.record.name) + "</b>"
    }
    Text { text: "<b>ours</b>" }
}
"""


if __name__ == "__main__":
    unittest.main()
