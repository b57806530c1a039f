#pragma once

#include "controllers/ChartFetch.h"

#include <QCoro/QCoroTimer>
#include <QString>

#include <chrono>
#include <memory>
#include <stdexcept>

// A fetch whose answers a test scripts: each load waits a moment (so the
// loading state can be seen), then gives the points set at that time, or
// nothing, or fails.
struct ScriptedFetch
{
    struct Script
    {
        std::optional<QList<Ordinal>> points = QList<Ordinal>();
        bool fails = false;
        int calls = 0;
        int answers = 0; // loads that have given their answer (or failed)
    };
    std::shared_ptr<Script> script = std::make_shared<Script>();

    ChartFetch fetch(const QString &key = QStringLiteral("k")) const
    {
        ChartFetch f;
        f.key = key;
        f.run = [s = script]() -> QCoro::Task<std::optional<QList<Ordinal>>> {
            ++s->calls;
            const std::optional<QList<Ordinal>> answer = s->points;
            const bool fails = s->fails;
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            ++s->answers;
            if (fails)
                throw std::runtime_error("no statistics");
            co_return answer;
        };
        return f;
    }
};

inline Ordinal point(const QString &label, double total)
{
    Ordinal p;
    p.label = label;
    p.title = label;
    p.total = total;
    p.count = qint64(total);
    p.formattedLabel = label + QStringLiteral(" - ") + QString::number(total);
    return p;
}
