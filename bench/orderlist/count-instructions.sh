#!/bin/bash
# The phone order list's scroll counted in instructions rather than timed:
# the orders page and the plain rows each scrolled 100 frames under callgrind,
# collecting only the timed scroll (`scrollscene::scroll`), side by side. A
# count does not move with the machine's load, which moves the timed ratio by
# tenths from run to run; a change to the row can be weighed with one run
# before and one after (give the bench executable of each).
#
# Usage, from the bench's build folder (build-bench/bench/orderlist):
#   bash ../../../bench/orderlist/count-instructions.sh [bench executable]
# Needs valgrind (callgrind_annotate comes with it) and xvfb-run; about a
# minute.
set -euo pipefail

exe=${1:-./quorvel_orderlist_bench}
[ -x "$exe" ] || { echo "no bench executable at $exe (run from build-bench/bench/orderlist)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for side in plain orders; do
    QUORVEL_BENCH_STEPS=100 QUORVEL_BENCH_ROUNDS=1 QUORVEL_BENCH_SIDES=$side xvfb-run -a valgrind \
        --tool=callgrind --callgrind-out-file="$out/$side" --toggle-collect='scrollscene::scroll(*' \
        "$exe" >"$out/$side.log" 2>&1 &
done
wait
for side in plain orders; do
    [ -s "$out/$side" ] || { echo "callgrind wrote nothing for $side:" >&2; tail -5 "$out/$side.log" >&2; exit 1; }
    callgrind_annotate --inclusive=yes --threshold=100 "$out/$side" >"$out/$side.txt" 2>/dev/null
done

python3 - "$out" <<'PY'
import re, sys
out = sys.argv[1]
parts = {
    'all': 'PROGRAM TOTALS',
    'scroll step (rows moved, reused)': 'QQuickFlickable::setContentY(double) [',
    'synchronising': 'QQuickWindowPrivate::syncSceneGraph() [',
    'rendering': 'QQuickWindowPrivate::renderSceneGraph(',
    'glyphs drawn': 'QPainter::drawGlyphRun(QPointF const&, QGlyphRun const&) [',
    "renderer's list of nodes rebuilt": 'QSGAbstractSoftwareRenderer::buildRenderList() [',
    "renderer's dirty regions": 'QSGAbstractSoftwareRenderer::optimizeRenderList() [',
    'texts laid out': 'QQuickTextPrivate::updateLayout() [',
    'bindings': 'QQmlBinding::update(QFlags<QQmlPropertyData::WriteFlag>) [',
    'the frame grabbed (its copy)': 'QImage::detach() [',
}
def count(side, marker):
    total = 0
    for line in open(f'{out}/{side}.txt'):
        if marker in line:
            m = re.match(r'\s*([0-9,]+)', line)
            if m:
                total = max(total, int(m.group(1).replace(',', '')))
    return total
print(f"{'million instructions, 100 frames':34} {'plain':>8} {'orders':>8} {'ratio':>6}")
for name, marker in parts.items():
    p, o = count('plain', marker), count('orders', marker)
    ratio = f"{o / p:6.2f}" if p else "     -"
    print(f"{name:34} {p / 1e6:8.1f} {o / 1e6:8.1f} {ratio}")
PY
