#pragma once

#include "models/Ordinal.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// What a chart runs to get its points: one load gives a list of points, or
// nothing when there is nothing to show (a refused reply, offline). `key`
// names the request; two fetches with the same key ask the same thing, so a
// chart handed an equal fetch again does not load again.
struct ChartFetch
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)

public:
    using Run = std::function<QCoro::Task<std::optional<QList<Ordinal>>>()>;

    QString key;
    Run run;

    bool isValid() const { return bool(run); }
    bool operator==(const ChartFetch &other) const { return key == other.key; }
};
Q_DECLARE_METATYPE(ChartFetch)
