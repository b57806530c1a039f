#!/bin/bash
# The counter's scan and sale counted in instructions rather than timed: the
# bench run once under callgrind, collecting only the timed part of each timed
# scan and sale (the page's and the floor's, each dumped apart), then each
# side's median. A count does not move with the machine's load; what a frame
# drawn meanwhile costs is counted too, and under valgrind's slowness more of
# the page's animation frames land within a sale than natively, so the sale's
# count weighs its frames more than its time does.
#
# Usage, from the bench's build folder (build-bench/bench/counter), whose
# store the bench made on an earlier run (a few minutes):
#   bash ../../../bench/counter/count-instructions.sh [bench executable]
# QUORVEL_BENCH_SCANS and QUORVEL_BENCH_SALES default to 20 and 6 here.
set -euo pipefail

exe=${1:-./quorvel_counter_bench}
[ -x "$exe" ] || { echo "no bench executable at $exe (run from build-bench/bench/counter)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

QUORVEL_BENCH_SCANS=${QUORVEL_BENCH_SCANS:-20} QUORVEL_BENCH_SALES=${QUORVEL_BENCH_SALES:-6} valgrind \
    --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/counted" "$exe" >"$out/log" 2>&1 \
    || { echo "the bench stopped under callgrind:" >&2; tail -5 "$out/log" >&2; exit 1; }

python3 - "$out" <<'PY'
import glob, re, statistics, sys
sides = {}
for path in glob.glob(f'{sys.argv[1]}/counted.*'):
    text = open(path, errors='replace').read()
    side = re.search(r'^desc: Trigger: Client Request: (.+)$', text, re.M)
    total = re.search(r'^summary: (\d+)', text, re.M)
    if side and total:
        sides.setdefault(side.group(1), []).append(int(total.group(1)))
if not sides:
    sys.exit('callgrind dumped no timed part')
print(f"{'thousand instructions, median':30} {'page':>9} {'floor':>9} {'ratio':>6}")
for row in ('scan', 'sale'):
    page, floor = sides.get(f'{row} page', []), sides.get(f'{row} floor', [])
    if page and floor:
        p, f = statistics.median(page), statistics.median(floor)
        print(f"{row + f' ({len(page)} of each)':30} {p / 1e3:9.0f} {f / 1e3:9.0f} {p / f:6.2f}")
PY
