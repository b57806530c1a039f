#!/bin/bash
# The counter's scan and sale counted in instructions rather than timed: the
# bench run once under callgrind, collecting only the timed part of each timed
# scan and sale (the page's, the floor page's and the plain list's, each dumped
# apart), then each side's median, whole and without the frames drawn within
# it (their polish, synchronising and rendering). A count does not move with the
# machine's load, but how many of the page's animation frames land within a
# sale follows the wall clock, and valgrind's slowness lets more land than
# natively: the sale's count without its frames is the one to weigh a change
# to the program's own work by.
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

for dump in "$out"/counted.*; do
    callgrind_annotate --inclusive=yes --threshold=100 "$dump" >"$dump.txt" 2>/dev/null
done

python3 - "$out" <<'PY'
import glob, re, statistics, sys
# The frames drawn within a part, whose number follows the wall clock (and
# valgrind's slowness) more than the work: counted apart.
FRAME = ('QQuickWindowPrivate::polishItems() [', 'QQuickWindowPrivate::syncSceneGraph() [',
         'QQuickWindowPrivate::renderSceneGraph(')
def inclusive(text, marker):
    most = 0
    for line in text.splitlines():
        if marker in line:
            m = re.match(r'\s*([0-9,]+)', line)
            if m:
                most = max(most, int(m.group(1).replace(',', '')))
    return most
sides = {}
for path in glob.glob(f'{sys.argv[1]}/counted.*.txt'):
    raw = open(path[:-4], errors='replace').read()
    side = re.search(r'^desc: Trigger: Client Request: (.+)$', raw, re.M)
    total = re.search(r'^summary: (\d+)', raw, re.M)
    if not side or not total:
        continue
    text = open(path, errors='replace').read()
    frames = sum(inclusive(text, marker) for marker in FRAME)
    sides.setdefault(side.group(1), []).append((int(total.group(1)), int(total.group(1)) - frames))
if not sides:
    sys.exit('callgrind dumped no timed part')
print(f"{'thousand instructions, medians':56} {'page':>9} {'floor':>9} {'ratio':>6}")
# The scan beside its floor page and beside the plain list; the sale beside its floor.
for row, against in (('scan', 'floor'), ('scan', 'plain list'), ('sale', 'floor')):
    page, floor = sides.get(f'{row} page', []), sides.get(f'{row} {against}', [])
    if not page or not floor:
        continue
    for i, what in ((0, 'all'), (1, 'without the frames drawn')):
        p = statistics.median(x[i] for x in page)
        f = statistics.median(x[i] for x in floor)
        name = f'{row} / {against} ({len(page)} of each), {what}'
        print(f"{name:56} {p / 1e3:9.0f} {f / 1e3:9.0f} {p / f if f else 0:6.2f}")
PY
