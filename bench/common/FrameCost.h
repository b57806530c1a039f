#pragma once

// What the frame benches share: the cost of a frame, from one step of the
// scene (a swipe, a pan) to the rendered frame, and a percentile of such
// costs.
//
// A frame is charged the time its thread ran (CLOCK_THREAD_CPUTIME_ID), not
// the wall clock: the software scene graph renders on the thread that grabs
// the window, and a step that the system set aside for another process's
// turn on the shared benchmark cores is not charged for the wait. Where a
// bench sets a scene beside a floor, both are stepped in turns in one
// process (frameCostsInTurns), so that both meet the machine as it is at
// the same moments: timed one after the other, the second side met another
// load than the first, and the ratio moved with it.

#include "common/Spread.h"

#include <QCoreApplication>
#include <QImage>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

// The time the calling thread has run, in milliseconds.
inline double threadMilliseconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// One scene a frame bench steps: its window; what step `i` (1 to the
// steps) does to it; `untimed`, when given, runs between the step's events
// and the frame, and its time is left out: what a frame waits for that is
// no part of its cost; `grabbed`, when given, is handed each rendered frame
// once its time is taken; `turnStarts`, when given, runs untimed before each
// of the side's turns (frameCostsInTurns).
struct FrameSide
{
    QQuickWindow *window = nullptr;
    std::function<void(int)> step;
    std::function<void(int)> untimed = {};
    std::function<void(int, const QImage &)> grabbed = {};
    std::function<void()> turnStarts = {};
};

// Step `i` of `side`, then the events it caused and the rendered frame:
// their time in milliseconds.
inline double frameCost(const FrameSide &side, int i)
{
    const double start = threadMilliseconds();
    side.step(i);
    QCoreApplication::processEvents();
    double left = 0;
    if (side.untimed) {
        const double waited = threadMilliseconds();
        side.untimed(i);
        left = threadMilliseconds() - waited;
    }
    QImage frame = side.window->grabWindow();
    if (!side.grabbed)
        frame = QImage(); // let go inside the frame's time, as ever
    const double cost = threadMilliseconds() - start - left;
    if (side.grabbed)
        side.grabbed(i, frame);
    return cost;
}

struct Turns
{
    int steps = 0;
    // The first steps of each side, made and rendered as the others but not
    // timed: a scene's first frames make what it then reuses (its first
    // cell of each kind, the engine's compiled bindings), a cost the scene
    // pays once, not a frame's.
    int warmUp = 0;
    // The steps of a side in one turn: long enough that a side's frames run
    // in the caches as they would alone, short enough that every side
    // meets each change of the machine's load.
    int block = 100;
    // The first turn's steps are `block - offset`: passes over the same
    // steps with different offsets start their turns at different steps.
    int offset = 0;
};

// Steps 1 to `turns.steps` of every side, in turns of `turns.block` steps,
// the side that goes first moving on by one each round: the costs of each
// side's timed steps, in the sides' order.
inline std::vector<std::vector<double>> frameCostsInTurns(
    const std::vector<FrameSide> &sides, const Turns &turns)
{
    std::vector<std::vector<double>> costs(sides.size());
    for (auto &side : costs)
        side.reserve(size_t(std::max(0, turns.steps - turns.warmUp)));
    const int block = std::max(1, turns.block);
    int length = block - std::clamp(turns.offset, 0, block - 1);
    for (int first = 1, round = 0; first <= turns.steps; first += length, length = block, ++round)
        for (size_t k = 0; k < sides.size(); ++k) {
            const size_t s = (k + size_t(round)) % sides.size();
            if (sides[s].turnStarts)
                sides[s].turnStarts();
            for (int i = first; i < first + length && i <= turns.steps; ++i) {
                const double cost = frameCost(sides[s], i);
                if (i > turns.warmUp)
                    costs[s].push_back(cost);
            }
        }
    return costs;
}

// Each step's least cost over passes of the same steps (each pass's costs
// in step order): what the step's frame costs, without what the machine
// added to some of its runs (another core's traffic through the shared
// cache, the host's own turns). A cost the frame has in every pass, as a
// collection the same records cause at the same step, stays.
inline std::vector<double> leastOfPasses(const std::vector<std::vector<double>> &passes)
{
    if (passes.empty())
        return {};
    std::vector<double> least = passes.front();
    for (const auto &pass : passes)
        for (size_t i = 0; i < least.size() && i < pass.size(); ++i)
            least[i] = std::min(least[i], pass[i]);
    return least;
}

// One scene alone, every step timed.
inline std::vector<double> frameCosts(QQuickWindow &window, int steps, const std::function<void(int)> &step,
    const std::function<void(int)> &untimed = {},
    const std::function<void(int, const QImage &)> &grabbed = {})
{
    return frameCostsInTurns({ { &window, step, untimed, grabbed } }, { .steps = steps }).front();
}

// One run's costs join the case's, and its 95th percentile is the run's time.
inline void keepCosts(benchmark::State &state, const std::vector<double> &costs, std::vector<double> &all)
{
    all.insert(all.end(), costs.begin(), costs.end());
    state.SetIterationTime(percentile(costs, 0.95) / 1000.0);
}
