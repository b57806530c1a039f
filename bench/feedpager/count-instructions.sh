#!/bin/bash
# The feed pager's frames counted in instructions rather than timed: each
# pager swiped alone, in one pass, under callgrind for 200 and for 999 steps, and the difference
# divided by the 799 steps between them, so that making the first cards of
# each kind and the first pictures is left out. A count does not move with
# the machine's speed, which on a shared machine moves the timed figures by
# several times within minutes; a change to the cards can be weighed with
# one run before and one after.
#
# The copies of memory (the grab of each frame, a picture copied whole) are
# counted apart: valgrind counts such a copy byte by byte, far above what it
# costs beside the rest.
#
# Usage, from the build folder of the bench (build/bench/feedpager):
#   bash ../../../bench/feedpager/count-instructions.sh [bench executable]
# With QUORVEL_BENCH_PICTURES=1 every record has a picture, as in the timed
# bench (pictures are read on another thread, whose instructions callgrind
# counts too, while the bench waits for the shown page's pictures, not
# collected: those counts move by a few hundredths between runs); with
# QUORVEL_BENCH_BOUNDS=1 the bench's four bounds are counted
# as well (the floor page over the record cards' gradient, the real cards
# kept on the record each was made for, and the lean cards: what a person's
# and a shop's card show, placed by hand). Needs valgrind (callgrind_annotate comes with
# it) and python3; the runs go side by side and take about a minute.
set -euo pipefail

exe=${1:-./quorvel_feedpager_bench}
[ -x "$exe" ] || { echo "no bench executable at $exe (run from build/bench/feedpager)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

pagers="floor real"
if [ -n "${QUORVEL_BENCH_BOUNDS:-}" ]; then pagers="$pagers gradient cards_kept lean_card lean_shop_card"; fi
for pager in $pagers; do
    for steps in 200 999; do
        # The collection covers the benchmark's own run, not the program's
        # start and end.
        QUORVEL_BENCH_STEPS=$steps QUORVEL_BENCH_PAGERS=$pager QUORVEL_BENCH_PASSES=1 valgrind --tool=callgrind \
            --callgrind-out-file="$out/$pager.$steps" --toggle-collect='*::runSwipes(benchmark::State&)' "$exe" \
            >"$out/$pager.$steps.log" 2>&1 &
    done
done
# valgrind may report a crash of the picture reader's thread as the program
# ends; the counts are written before it.
wait || true
for f in $(for p in $pagers; do echo $p.200 $p.999; done); do
    [ -s "$out/$f" ] || { echo "callgrind wrote nothing for $f:" >&2; tail -5 "$out/$f.log" >&2; exit 1; }
    callgrind_annotate --inclusive=yes --threshold=100 "$out/$f" >"$out/$f.txt" 2>/dev/null
done

python3 - "$out" $pagers <<'EOF'
import re, sys
out = sys.argv[1]
parts = {
    'all': 'PROGRAM TOTALS',
    'copies': '__memcpy_avx_unaligned_erms',
    'making': 'QQuickFlickable::setContentY(double) [',
    'polish': 'QQuickWindowPrivate::polishItems() [',
    'sync': 'QQuickWindowPrivate::syncSceneGraph() [',
    'walk': 'QSGAbstractSoftwareRenderer::nodeChanged(',
    'render': 'QQuickWindowPrivate::renderSceneGraph(',
}
def counts(name):
    found = {}
    for line in open(f'{out}/{name}.txt'):
        m = re.match(r'\s*([\d,]+) \(\s*[\d.]+%\)\s+(.*)', line)
        if not m:
            continue
        for part, key in parts.items():
            if part not in found and key in m.group(2):
                found[part] = int(m.group(1).replace(',', ''))
    return found
def per_step(pager):
    a, b = counts(f'{pager}.200'), counts(f'{pager}.999')
    return {p: (b.get(p, 0) - a.get(p, 0)) / 799 / 1000 for p in parts}
pagers = {name: per_step(name) for name in sys.argv[2:]}
floor, real = pagers['floor'], pagers['real']
for name, c in pagers.items():
    print(f"{name:14s} thousand instructions a step: {c['all'] - c['copies']:6.0f} without copies "
          f"(making {c['making']:.0f}, polish {c['polish']:.0f}, sync {c['sync']:.0f} of which the "
          f"renderer's node walks {c['walk']:.0f}, render {c['render']:.0f} with its copies); copies {c['copies']:.0f}")
f = floor['all'] - floor['copies']
for name, c in pagers.items():
    if name != 'floor':
        print(f"instructions a step without copies: {name} / floor {(c['all'] - c['copies']) / f:.2f}")
EOF
