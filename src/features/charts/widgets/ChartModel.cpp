/*
 * Runs the caller's fetch in a detached coroutine and turns its points into bars, an axis scale
 * and a title line. `loadData` starts `runLoad`, which awaits the points and passes them to
 * `apply`, where the loading state ends and the points are replaced. Bars, ticks and the top of
 * the scale are not stored but computed from the points on each read, so `barsChanged` announces
 * them together.
 */
#include "features/charts/widgets/ChartModel.h"

#include "core/format/Format.h"
#include "core/messages/Detached.h"
#include "platform/Log.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QtDebug>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

ChartModel::ChartModel(QObject *parent)
    : QObject(parent)
{
}

ChartModel::~ChartModel() = default;

void ChartModel::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
    // Before `start` a new title is only stored, and the first load then uses it.
    if (m_started && !m_title.isEmpty())
        loadData();
}

void ChartModel::setFetch(const ChartFetch &fetch)
{
    // A fetch that gains or loses its callable counts as changed even when the two compare equal,
    // so a first runnable fetch is not dropped.
    if (fetch == m_fetch && bool(fetch.run) == bool(m_fetch.run))
        return;
    m_fetch = fetch;
    Q_EMIT fetchChanged();
    if (m_started && !m_title.isEmpty())
        loadData();
}

void ChartModel::start()
{
    if (m_started)
        return;
    m_started = true;
    // Set before the load, so the line has text while the load runs.
    setChartTitle(m_title);
    loadData();
}

void ChartModel::loadData()
{
    if (!m_fetch.run)
        return;
    ++m_loadsStarted;
    ++m_loading;
    // Only the step from 0 to 1 changes `isLoading`; overlapping loads do not signal it again.
    if (m_loading == 1)
        Q_EMIT isLoadingChanged();
    startDetached(runLoad(), u"Loading the chart "_s + m_title);
}

QCoro::Task<> ChartModel::runLoad()
{
    // The model can be destroyed while the load is suspended, so no member may be touched after
    // the await until `self` is checked. The callable is copied into the coroutine for the same
    // reason: it must outlive the model, or a fetch set meanwhile.
    QPointer<ChartModel> self(this);
    const ChartFetch::Run run = m_fetch.run;
    std::optional<QList<Ordinal>> result;
    try {
        auto loading = run();
        result = co_await loading;
    } catch (const std::exception &e) {
        // A failed load shows as one without points; the person is not told.
        qCDebug(lcApps).noquote() << u"chart load failed: "_s + QString::fromUtf8(e.what());
        result.reset();
    }
    if (!self)
        co_return;
    apply(result);
}

void ChartModel::apply(const std::optional<QList<Ordinal>> &result)
{
    // Loads are not counted against each other: the first answer ends the
    // spinner, and each answer is shown as it comes.
    const bool wasLoading = m_loading > 0;
    // With two loads running the count is 2. The first answer sets it to 0, and the second finds
    // nothing left to end, so it emits no loading signal but still replaces the points.
    m_loading = 0;
    if (wasLoading)
        Q_EMIT isLoadingChanged();
    // Without a result the points, selection and title line stay as they are; an empty list goes
    // on and replaces them.
    if (!result)
        return;
    // The selected index refers to the old points, so it is dropped before they are replaced.
    setSelected(-1);
    m_points = *result;
    if (m_points.isEmpty()) {
        // No bars are left standing from an earlier load, nor its sum.
        setChartTitle(m_title);
    } else {
        double sum = 0;
        for (const Ordinal &p : std::as_const(m_points))
            sum += p.total;
        setChartTitle(m_title + u" - "_s + formatPrice(QString(), sum));
    }
    Q_EMIT barsChanged();
}

QVariantList ChartModel::bars() const
{
    QVariantList out;
    out.reserve(m_points.size());
    for (const Ordinal &p : m_points) {
        out.append(QVariant::fromValue(ChartBar { .label = p.labelText(),
            .total = p.total,
            .text = shortNumber(p.total),
            .formattedLabel = p.formattedLabel }));
    }
    return out;
}

// The last tick is the top of the scale, so bars are measured against the same axis that is drawn.
double ChartModel::maxTotal() const
{
    const QList<double> t = ticks();
    return t.isEmpty() ? 1.0 : t.constLast();
}

QList<double> ChartModel::ticks() const
{
    double top = 0;
    for (const Ordinal &p : m_points)
        top = std::max(top, p.total);
    // Without a positive total the scale is 0, 1, 2, 3, 4.
    if (top <= 0)
        top = 4;
    // Four steps of a round size, 1, 2 or 5 times a power of ten, and at
    // least one: the axis shows whole numbers.
    const double raw = std::max(1.0, top / 4);
    // For a highest total of 230, `raw` is 57.5 and `magnitude` 10. The steps tried are 10, 20, 50
    // and 100, and 100 is the first to reach `raw`, so the ticks are 0, 100, 200, 300.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = magnitude;
    for (double m : { 1.0, 2.0, 5.0, 10.0 }) {
        step = m * magnitude;
        if (step >= raw)
            break;
    }
    QList<double> out;
    // A step is at least a quarter of `top`, so for finite totals the loop ends by i = 4, and 12
    // is only a bound.
    for (int i = 0; i < 12; ++i) {
        out.append(i * step);
        if (i * step >= top)
            break;
    }
    return out;
}

void ChartModel::select(int index)
{
    if (index < 0 || index >= m_points.size()) {
        setSelected(-1);
        setChartTitle(QString());
        return;
    }
    setSelected(index);
    QStringList texts;
    for (const auto &entry : selectionOf({ m_points.at(index) }))
        texts.append(entry.second);
    setChartTitle(texts.join(u", "_s));
}

// The linear search keeps the order in which labels first appear: labels A, B, A with texts x, y,
// z give A with z, then B with y.
QList<QPair<QString, QString>> ChartModel::selectionOf(const QList<Ordinal> &selected)
{
    QList<QPair<QString, QString>> map;
    for (const Ordinal &p : selected) {
        const QString label = p.labelText();
        auto it = std::find_if(map.begin(), map.end(), [&](const auto &e) { return e.first == label; });
        if (it != map.end())
            it->second = p.formattedLabel;
        else
            map.append({ label, p.formattedLabel });
    }
    return map;
}

void ChartModel::setChartTitle(const QString &text)
{
    if (text == m_chartTitle)
        return;
    m_chartTitle = text;
    Q_EMIT chartTitleChanged();
}

void ChartModel::setSelected(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    Q_EMIT selectionChanged();
}

#include "moc_ChartModel.cpp"
