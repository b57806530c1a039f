"""tools/build-figures' reading of a ninja log and writing of the README's table, and
bench/run's reading of the benches' outputs."""

import contextlib
import importlib.machinery
import importlib.util
import io
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def load(relative):
    loader = importlib.machinery.SourceFileLoader(relative.replace("/", "_").replace("-", "_"), str(ROOT / relative))
    spec = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


figures = load("tools/build-figures")
bench_run = load("bench/run")


class NinjaLog(unittest.TestCase):
    def test_one_entry_per_job_and_the_last_build_of_each_output(self):
        log = "\n".join([
            "# ninja log v5",
            # one command, two outputs, one of them also named by its absolute path
            "0\t2000\t1\tsrc/quorvel_ui_qmltyperegistrations.cpp\taaaa",
            "0\t2000\t1\tsrc/Quorvel/quorvel_ui.qmltypes\taaaa",
            "0\t2000\t1\t/clone/build/src/quorvel_ui_qmltyperegistrations.cpp\taaaa",
            # built, then built again by a later run: only the later time counts
            "100\t5100\t1\tsrc/models/CMakeFiles/quorvel_models.dir/Sell.cpp.o\tbbbb",
            "200\t1700\t2\tsrc/models/CMakeFiles/quorvel_models.dir/Sell.cpp.o\tcccc",
            # two jobs that happen to start and end together
            "300\t800\t1\tsrc/a.cpp.o\tdddd",
            "300\t800\t1\tsrc/b.cpp.o\teeee",
        ])
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / ".ninja_log"
            path.write_text(log + "\n")
            jobs = sorted(figures.read_jobs(path))
        self.assertEqual(jobs, [(0.5, "src/a.cpp.o"), (0.5, "src/b.cpp.o"),
                                (1.5, "src/models/CMakeFiles/quorvel_models.dir/Sell.cpp.o"),
                                (2.0, "src/quorvel_ui_qmltyperegistrations.cpp")])

    def test_kinds_of_jobs(self):
        cases = {
            "src/CMakeFiles/quorvel_ui.dir/.rcc/qmlcache/quorvel_ui_widgets/Chip_qml.cpp.o":
                "QML cache code compiled (_qml.cpp)",
            "src/.rcc/qmlcache/quorvel_ui_widgets/Chip_qml.cpp": "QML cache code generated (qmlcachegen)",
            "src/.rcc/qmlcache/quorvel_ui_qmlcache_loader.cpp": "QML cache code generated (qmlcachegen)",
            "src/CMakeFiles/quorvel_ui.dir/quorvel_ui_qmltyperegistrations.cpp.o": "qmltyperegistrations",
            "src/models/CMakeFiles/quorvel_models.dir/quorvel_models_autogen/mocs_compilation.cpp.o":
                "moc units compiled (mocs_compilation, moc_*.cpp)",
            "src/CMakeFiles/quorvel_ui.dir/quorvel_ui_autogen/EWIEGA46WW/moc_Chip.cpp.o":
                "moc units compiled (mocs_compilation, moc_*.cpp)",
            "src/models/quorvel_models_autogen/timestamp": "automoc runs (*_autogen)",
            "tests/database/CMakeFiles/quorvel_store_kinds_tests.dir/Unity/unity_0_cxx.cxx.o": "test unity batches",
            "src/database/CMakeFiles/quorvel_database.dir/Unity/unity_1_cxx.cxx.o": "layer unity batches (src)",
            "CMakeFiles/quorvel_pch.dir/cmake_pch.hxx.gch": "precompiled headers",
            "src/models/CMakeFiles/quorvel_models.dir/Sell.cpp.o": "other compiles",
            "src/models/libquorvel_models.a": "links",
            "tests/app/quorvel_app_tests": "links",
            "src/Quorvel/widgets/Chip.qml": "other",
        }
        got = {path: figures.kind_of(path) for path in cases}
        self.assertEqual(got, cases)


class ReadmeTable(unittest.TestCase):
    def test_a_run_rewrites_its_rows_and_keeps_the_others(self):
        with tempfile.TemporaryDirectory() as folder:
            readme = Path(folder) / "README.md"
            readme.write_text(f"intro\n{figures.README_BEGIN}\nold table\n{figures.README_END}\nafter\n")
            figures.write_readme(readme, {"wall2": "2,000 s (33 min)"}, "abc, day one")
            figures.write_readme(readme, {"cpu": "3,000 s (50 min): build jobs 2,900 s + tests 100 s"}, "def, day two")
            text = readme.read_text()
        rows = text.split(figures.README_BEGIN)[1].split(figures.README_END)[0].strip().splitlines()
        self.assertTrue(text.startswith("intro\n") and text.endswith(f"{figures.README_END}\nafter\n"))
        self.assertEqual(rows[2:], [
            f"| {figures.ROWS['cpu']} | ≤ 60 min | 3,000 s (50 min): build jobs 2,900 s + tests 100 s | def, day two |",
            f"| {figures.ROWS['wall2']} | ≤ 35 min | 2,000 s (33 min) | abc, day one |",
            f"| {figures.ROWS['cache']} | ≤ 5 min | not measured | |",
        ])

    def test_a_readme_without_the_markers_is_left_alone(self):
        with tempfile.TemporaryDirectory() as folder:
            readme = Path(folder) / "README.md"
            readme.write_text("no table\n")
            with self.assertRaises(RuntimeError):
                figures.write_readme(readme, {"cpu": "1 s"}, "here")
            self.assertEqual(readme.read_text(), "no table\n")


class BenchOutputs(unittest.TestCase):
    def ratios(self, executable, output):
        bench = next(b for b in bench_run.BENCHES if b.executable == executable)
        return {r.name: bench_run.find(r, output)[0] for r in bench.ratios}

    def test_store_table_rows_and_columns(self):
        output = ("BulkPut_ours      1850 ms\n\n"
                  "operation           ours/raw  ours/sqlite   raw/sqlite\n"
                  "BulkPut                 1.56         1.10         0.71\n"
                  "GetById                 1.20         0.30         0.25\n"
                  "Scan            scan / hot sequential read of the same file: 2.77\n")
        got = self.ratios("quorvel_store_bench", output)
        self.assertEqual((got["store BulkPut ours/raw"], got["store BulkPut ours/sqlite"],
                          got["store BulkPut raw/sqlite"], got["store GetById ours/sqlite"],
                          got["store Scan / hot sequential read of the same file"]),
                         ("1.56", "1.10", "0.71", "0.30", "2.77"))
        self.assertIsNone(got["store DurablePut ours/sqlite"])

    def test_limits_ratio_against_a_frame(self):
        output = ("ratios of CPU times\n"
                  "20 KB route / usual route:       12.3 x the usual case,  0.010 of a 16 ms frame\n"
                  "5 MB error body / one line:       1.0 x the usual case,  0.000 of a 16 ms frame\n"
                  "200,000-line import shown / decode:  2.1 x the decode, UI thread 0.40 of a 100 ms frame\n")
        got = self.ratios("quorvel_limits_bench", output)
        self.assertEqual(got, {"limits 20 KB route / usual route": "12.3", "limits 20 KB route / 16 ms frame": "0.010",
                               "limits 5 MB error body / one line": "1.0",
                               "limits 5 MB error body / 16 ms frame": "0.000",
                               "limits 200,000-line import shown / decode": "2.1",
                               "limits 200,000-line import UI thread / 100 ms frame": "0.40",
                               # a line the bench did not print
                               "limits 60,000 templates stored / decode": None,
                               "limits 60,000 templates UI thread / 100 ms frame": None})

    def test_a_ratio_of_benchmarks_that_did_not_run(self):
        output = "order list, default query over 100000 orders, service / by hand on LMDB:\n" \
                 "  page of 20: 0.00\n  count:      1.05\n"
        self.assertEqual(self.ratios("quorvel_order_query_bench", output),
                         {"order query page of 20, service / by hand": None,
                          "order query count, service / by hand": "1.05"})

    def test_startup_cases_each_read_from_its_own_line(self):
        output = ("start-up to first frame / Qt window: program 260.0 ms, Qt window 130.0 ms, ratio 2.00x (goal <= 1.3x)\n"
                  "start-up to first frame / bare window: program 260.0 ms, bare window 104.0 ms, ratio 2.50x\n"
                  "start-up after a 5 MB stored shop list / Qt window: program 195.0 ms, Qt window 130.0 ms, "
                  "ratio 1.50x (goal <= 2x)\n"
                  "start-up after a 5 MB stored shop list / bare window: program 195.0 ms, bare window 104.0 ms, "
                  "ratio 1.88x\n"
                  "resident memory at the first frame / Qt window: program 80.0 MB, Qt window 50.0 MB, "
                  "ratio 1.60x (goal <= 1.3x)\n"
                  "resident memory at the first frame / bare window: program 80.0 MB, bare window 40.0 MB, "
                  "ratio 2.00x\n")
        self.assertEqual(self.ratios("quorvel_startup_bench", output),
                         {"startup first frame / Qt window": "2.00",
                          "startup resident memory at the first frame / Qt window": "1.60",
                          "startup after a 5 MB stored shop list / Qt window": "1.50",
                          "startup first frame / bare window": "2.50",
                          "startup resident memory at the first frame / bare window": "2.00",
                          "startup after a 5 MB stored shop list / bare window": "1.88"})

    def test_counter_scans_each_read_from_its_own_line(self):
        output = ("scan to line p95: order form 12.000 ms, plain page 6.000 ms, ratio 2.00 (goal <= 1.30)\n"
                  "  passes: least 1.90, median 2.00, most 2.20 (5)\n"
                  "scan to line p95: order form 12.000 ms, store lookup and list append 2.000 ms, ratio 6.00\n"
                  "  passes: least 5.00, median 6.00, most 7.00 (5)\n"
                  "scan to line p95 / 16 ms frame: 0.750 (goal <= 1.00)\n"
                  "sale to receipt median: order form 6.000 ms, store write, refused post, socket and a frame "
                  "4.000 ms, ratio 1.50 (goal <= 1.50)\n")
        bench = next(b for b in bench_run.BENCHES if b.executable == "quorvel_counter_bench" and not b.env)
        found = {r.name: bench_run.find(r, output) for r in bench.ratios}
        self.assertEqual(found, {
            "counter scan to line p95 / plain page of the same line": ("2.00", ("1.90", "2.00", "2.20")),
            "counter scan to line p95 / 16 ms frame": ("0.750", None),
            "counter sale to receipt / store write, refused post, socket and a frame": ("1.50", None),
            "counter scan to line p95 / store lookup and list append": ("6.00", ("5.00", "6.00", "7.00"))})

    def test_a_row_and_the_spread_of_its_passes(self):
        output = ("order list, first page of 15 and count over 100000 stored orders, hub / store query:\n"
                  "  1.12 (goal: at most 1.3; medians of 30 turns of 5, 900 and 800 us)\n"
                  "  passes: least 0.95, median 1.10, most 1.60 (30)\n"
                  "  page alone 1.01, count alone 40.00\n")
        bench = next(b for b in bench_run.BENCHES if b.executable == "quorvel_hub_bench")
        found = {r.name: bench_run.find(r, output) for r in bench.ratios}
        self.assertEqual(found["hub first page and count / store query"], ("1.12", ("0.95", "1.10", "1.60")))
        # The spread belongs to the row on the line before it, not to the next row.
        self.assertEqual(found["hub page alone / store query"], ("1.01", None))
        startup = next(b for b in bench_run.BENCHES if b.executable == "quorvel_startup_bench")
        memory = next(r for r in startup.ratios if "resident" in r.name)
        output = ("resident memory at the first frame / Qt window: program 96.0 MB, Qt window 64.0 MB, "
                  "ratio 1.50x (goal <= 1.3x)\n"
                  "  passes: least 1.40, median 1.50, most 1.55 (9)\n")
        self.assertEqual(bench_run.find(memory, output), ("1.50", ("1.40", "1.50", "1.55")))

    def test_the_table_of_runs(self):
        runs = ["bench/run at aaa (run 1 of 3)\n"
                "hub first page and count / store query: 1.40 (goal <= 1.3) OVER; passes least 1.0, median 1.4, most 2.0\n"
                "reply road whole road / decode alone: not measured\n",
                "bench/run at bbb (run 2 of 3)\n"
                "hub first page and count / store query: 1.10 (goal <= 1.3) ok\n"
                "reply road whole road / decode alone: 1.05 (goal <= 1.2) ok\n"
                "json JsonIn decode / deep copy floor: 2.00 (no goal)\n",
                "bench/run at ccc (run 3 of 3)\n"]
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for i, text in enumerate(runs):
                paths.append(Path(folder) / f"run{i}.txt")
                paths[-1].write_text(text)
            doc = Path(folder) / "benchmarks.md"
            doc.write_text(f"before\n{bench_run.TABLE_BEGIN}\nold\n{bench_run.TABLE_END}\nafter\n")
            with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(bench_run.table([str(p) for p in paths], doc), 0)
            text = doc.read_text()
        self.assertTrue(text.startswith(f"before\n{bench_run.TABLE_BEGIN}\n"))
        self.assertIn("\n| ratio | run 1 | run 2 | run 3 | goal | runs |\n", text)
        self.assertTrue(text.endswith(f"{bench_run.TABLE_END}\nafter\n"))
        self.assertNotIn("old", text)
        self.assertIn("| hub first page and count / store query | 1.40 (over) | 1.10 | — | ≤ 1.3 | A |", text)
        self.assertIn("| reply road whole road / decode alone | not measured | 1.05 | — | ≤ 1.2 | A |", text)
        self.assertIn("| json JsonIn decode / deep copy floor | — | 2.00 | — | — | A |", text)
        self.assertIn("- A: `bench/run at aaa (run 1 of 3)`; `bench/run at bbb (run 2 of 3)`; "
                      "`bench/run at ccc (run 3 of 3)`", text)

    def test_the_table_keeps_earlier_runs_rows_the_new_runs_did_not_measure(self):
        old = ("intro\n\n| ratio | run 1 | run 2 | run 3 | goal | runs |\n|---|---:|---:|---:|---:|---|\n"
               "| hub first page and count / store query | 1.50 (over) | 1.60 (over) | 1.40 (over) | ≤ 1.3 | A |\n"
               "| chat merge 20 into 10,000 messages / plain append | 1.40 | 1.80 | 1.47 | ≤ 3.0 | B |\n"
               "| counter scan to line p95 / store lookup and list append | 19.8 (over) | 17.9 (over) | 18.9 (over)"
               " | ≤ 2.0 | B |\n"
               "| a row no bench prints any more | 1.00 | 1.00 | 1.00 | — | B |\n\n"
               "- A: aaa, the first runs.\n- B: bbb, runs on\n  two lines.\n")
        runs = ["bench/run at ccc (run 1 of 3)\nhub first page and count / store query: 1.10 (goal <= 1.3) ok\n"] * 3
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for i, run in enumerate(runs):
                paths.append(Path(folder) / f"run{i}.txt")
                paths[-1].write_text(run)
            doc = Path(folder) / "benchmarks.md"
            doc.write_text(f"before\n{bench_run.TABLE_BEGIN}\n{old}{bench_run.TABLE_END}\nafter\n")
            with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
                self.assertEqual(bench_run.table([str(p) for p in paths], doc), 0)
            text = doc.read_text()
        # The measured row takes its new runs' letter, one no earlier run has.
        self.assertIn("| hub first page and count / store query | 1.10 | 1.10 | 1.10 | ≤ 1.3 | C |", text)
        # A row these runs did not measure keeps its runs; one whose goal has gone is over nothing.
        self.assertIn("| chat merge 20 into 10,000 messages / plain append | 1.40 | 1.80 | 1.47 | ≤ 3.0 | B |", text)
        self.assertIn("| counter scan to line p95 / store lookup and list append | 19.8 | 17.9 | 18.9 | — | B |", text)
        self.assertNotIn("a row no bench prints any more", text)
        # The runs still named keep their line, whole; those no longer named go.
        self.assertIn("- B: bbb, runs on two lines.", text)
        self.assertNotIn("- A: aaa", text)
        self.assertIn("- C: `bench/run at ccc (run 1 of 3)`", text)

    def test_goal_bounds(self):
        cases = [("1.30", ("<=", 1.3), True), ("1.31", ("<=", 1.3), False),
                 ("0.99", ("<", 1.0), True), ("1.00", ("<", 1.0), False)]
        self.assertEqual([bench_run.verdict(v, g)[1] for v, g, _ in cases], [met for _, _, met in cases])


if __name__ == "__main__":
    unittest.main()
