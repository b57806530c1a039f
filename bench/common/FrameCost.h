#pragma once

// What the frame benches share: the cost of a frame, from one step of the
// scene (a swipe, a pan) to the rendered frame, and a percentile of such
// costs.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

inline double percentile(std::vector<double> v, double share)
{
    std::sort(v.begin(), v.end());
    return v[size_t(double(v.size() - 1) * share)];
}

// Each step (1 to `steps`), then the events it caused and the rendered
// frame: their times in milliseconds. `untimed`, when given, runs between
// the events and the frame, and its time is left out: what a frame waits
// for that is no part of its cost. `grabbed`, when given, is handed each
// rendered frame once its time is taken.
inline std::vector<double> frameCosts(QQuickWindow &window, int steps, const std::function<void(int)> &step,
    const std::function<void(int)> &untimed = {},
    const std::function<void(int, const QImage &)> &grabbed = {})
{
    std::vector<double> costs;
    costs.reserve(size_t(steps));
    for (int i = 1; i <= steps; ++i) {
        QElapsedTimer clock;
        clock.start();
        step(i);
        QCoreApplication::processEvents();
        qint64 left = 0;
        if (untimed) {
            QElapsedTimer waited;
            waited.start();
            untimed(i);
            left = waited.nsecsElapsed();
        }
        QImage frame = window.grabWindow();
        if (!grabbed)
            frame = QImage(); // let go inside the frame's time, as ever
        costs.push_back(double(clock.nsecsElapsed() - left) / 1e6);
        if (grabbed)
            grabbed(i, frame);
    }
    return costs;
}

// One run's costs join the case's, and its 95th percentile is the run's time.
inline void keepCosts(benchmark::State &state, const std::vector<double> &costs, std::vector<double> &all)
{
    all.insert(all.end(), costs.begin(), costs.end());
    state.SetIterationTime(percentile(costs, 0.95) / 1000.0);
}
