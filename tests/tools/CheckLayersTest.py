#!/usr/bin/env python3
"""tools/check-layers on a small tree of its own (layers/): quiet on the tree
as it is; one line per offence once an upward include, an include of another
feature's inside, an upward QML import, an upward link and a feature's call of
a program-wide instance are planted."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
CHECK = HERE.parents[1] / "tools" / "check-layers"
CMAKE = HERE.parents[1] / "cmake"


def configure(tree, build):
    subprocess.run(
        ["cmake", "-S", str(tree), "-B", str(build), "-G", "Ninja", f"-DQUORVEL_CMAKE_DIR={CMAKE}"],
        check=True,
        capture_output=True,
    )


def check(tree, build):
    return subprocess.run(
        [sys.executable, str(CHECK), "--root", str(tree), "--build", str(build)], capture_output=True, text=True
    )


def plant(tree, rel, line):
    """Appends a line to a file of the tree; gives the line's number."""
    path = tree / rel
    with open(path, "a") as f:
        f.write(line + "\n")
    return len(path.read_text().splitlines())


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.tmp = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tmp)

    def test_a_tree_that_keeps_to_the_table_passes(self):
        configure(HERE / "layers", self.tmp / "build")
        result = check(HERE / "layers", self.tmp / "build")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))

    def test_each_planted_offence_is_one_line(self):
        tree = self.tmp / "tree"
        shutil.copytree(HERE / "layers", tree)
        up = plant(tree, "src/models/Record.h", '#include "controllers/RecordController.h"')
        inside = plant(
            tree, "src/features/orders/pages/OrderPage.h", '#include "features/chat/controllers/ChatController.h"'
        )
        # A feature's controllers stand in the logic layer without a row of
        # their own, below its pages.
        (tree / "src/features/orders/controllers").mkdir()
        logic = plant(
            tree, "src/features/orders/controllers/OrderController.h", '#include "features/orders/pages/OrderPage.h"'
        )
        qml = plant(tree, "src/widgets/Card.qml", "import Fixture.Orders")
        # A feature reaching a program-wide service; a comment naming one is no call.
        instance = plant(tree, "src/features/orders/pages/OrderPage.cpp",
                         "int shown() { return MessageService::instance()->count(); }")
        plant(tree, "src/features/orders/pages/OrderPage.cpp", "// not MessageService::instance() here")
        link = plant(tree, "src/models/CMakeLists.txt", "target_link_libraries(fx_models PUBLIC fx_controllers)")
        configure(tree, self.tmp / "build")
        result = check(tree, self.tmp / "build")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(
            result.stdout.splitlines(),
            [
                f'src/features/orders/controllers/OrderController.h:{logic}: "features/orders/pages/OrderPage.h": '
                "logic includes features (features/orders/pages)",
                f"src/features/orders/pages/OrderPage.cpp:{instance}: MessageService::instance(): a feature takes "
                "its services from its wiring or its engine's set",
                f'src/features/orders/pages/OrderPage.h:{inside}: "features/chat/controllers/ChatController.h": '
                "features (features/orders/pages) includes the inside of features (features/chat)",
                f'src/models/CMakeLists.txt:{link}: fx_models -> fx_controllers: models links controllers',
                f'src/models/Record.h:{up}: "controllers/RecordController.h": models includes controllers',
                f"src/widgets/Card.qml:{qml}: import Fixture.Orders: views imports features (features/orders/pages)",
            ],
        )

    def test_a_tree_without_a_configured_build_fails(self):
        result = check(HERE / "layers", self.tmp / "none")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("quorvel-links.txt", result.stderr)


if __name__ == "__main__":
    unittest.main()
