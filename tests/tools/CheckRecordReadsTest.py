#!/usr/bin/env python3
"""tools/check-record-reads on a small tree of its own (record-reads/): quiet
on the tree as it is, where every read names a member or cannot be typed;
one line per read of a member its type lacks once planted; the list of known
faults leaves its entries out and fails on one no longer found."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
CHECK = HERE.parents[1] / "tools" / "check-record-reads"
CARD = "src/cards/Card.qml"


def check(tree, known=None):
    args = [sys.executable, str(CHECK), "--root", str(tree), "--build", str(tree / "build")]
    # Qt's own types stay out: the tree's QObject stands in for them.
    args += ["--qt-qml", str(tree / "no-qt"), "--known", str(known or tree / "no-list")]
    return subprocess.run(args, capture_output=True, text=True)


def plant(tree, rel, after, line):
    """Puts a line after the first line holding `after`."""
    path = tree / rel
    lines = path.read_text().splitlines()
    at = next(i for i, text in enumerate(lines) if after in text) + 1
    lines.insert(at, line)
    path.write_text("\n".join(lines) + "\n")


def line_of(tree, rel, text):
    return next(n for n, line in enumerate((tree / rel).read_text().splitlines(), 1) if text in line)


class CheckRecordReads(unittest.TestCase):
    def setUp(self):
        self.tree = Path(tempfile.mkdtemp()) / "tree"
        self.addCleanup(shutil.rmtree, self.tree.parent)
        shutil.copytree(HERE / "record-reads", self.tree)

    def test_a_tree_whose_reads_name_members_passes(self):
        result = check(self.tree)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))

    def test_each_read_of_a_missing_member_is_one_line(self):
        planted = [
            ("id: card", "    property double planted: record.nosuchfield + 1",
             "record.nosuchfield: type Purchase has no member nosuchfield"),
            ("property string supplierName", "    property string city: card.record.supplier.city",
             "card.record.supplier.city: type Supplier has no member city"),
            ("property int step", "    property double sum: card.form.purchase.total",
             "card.form.purchase.total: type Purchase has no member total"),
            ("property int step", "    property string ref: PurchaseController.current.ref",
             "PurchaseController.current.ref: type Purchase has no member ref"),
            ("property int step", "    property int other: PurchaseForm.Sent",
             "PurchaseForm.Sent: type PurchaseForm has no member Sent"),
            ("id: tile", "            property real fee: tile.record.transport",
             "tile.record.transport: type Purchase has no member transport"),
        ]
        for after, line, _ in planted:
            plant(self.tree, CARD, after, line)
        result = check(self.tree)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(
            sorted(result.stdout.splitlines()),
            sorted(f"{CARD}:{line_of(self.tree, CARD, line.strip())}: {fault}" for _, line, fault in planted),
        )

    def test_a_known_fault_is_left_out_while_it_stands(self):
        plant(self.tree, CARD, "id: card", "    property double planted: card.record.transport")
        known = self.tree / "known.txt"
        known.write_text(f"# Mended elsewhere.\n{CARD}: card.record.transport\n")
        result = check(self.tree, known)
        self.assertEqual((result.returncode, result.stdout), (0, ""))
        known.write_text(f"{CARD}: card.record.transport\n{CARD}: card.record.gone\n")
        result = check(self.tree, known)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, f"known.txt: {CARD}: card.record.gone: no longer found: take it off the list\n")


if __name__ == "__main__":
    unittest.main()
