#pragma once

#include "controllers/ChartFetch.h"
#include "core/QmlValueType.h"
#include "features/charts/widgets/ChartModel.h"

#include <QQmlEngine>

// The chart's state as a QML element, and a fetch as a value type the
// callers hand it.
struct ChartModelForeign
{
    Q_GADGET
    QML_FOREIGN(ChartModel)
    QML_NAMED_ELEMENT(ChartModel)
};

struct ChartFetchForeign
{
    Q_GADGET
    QML_FOREIGN(ChartFetch)
    QML_NAMED_ELEMENT(chartFetch)
    QML_UNCREATABLE("Fetches come from the controllers.")
};

FOREIGN_QML_VALUE(ChartBar, chartBar, "Bars come from the chart.")
FOREIGN_QML_VALUE(ChartTab, chartTab, "Charts come from the controllers.")
FOREIGN_QML_VALUE(ChartPeriod, chartPeriod, "Charts come from the controllers.")
