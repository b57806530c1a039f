#pragma once

#include "controllers/ChartFetch.h"
#include "models/Ordinal.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariantList>

// A bar of the chart: its label, its total and the total in compact form
// ("1K"), and the label as the selection shows it.
struct ChartBar
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(double total MEMBER total)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString formattedLabel MEMBER formattedLabel)

public:
    bool operator==(const ChartBar &) const = default;
    QString label = {};
    double total = 0;
    QString text = {};
    QString formattedLabel = {};
};
Q_DECLARE_METATYPE(ChartBar)

// The state behind one chart: it loads its points through the caller's
// fetch, writes the sum of the bars after the title, and shows a selected
// bar's text in place of the title.
//
// It loads when it starts, and again whenever its caller hands it another
// title (not empty) or another fetch; handing it the same ones again changes
// nothing, whatever its own title line shows by then.
class ChartModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(ChartFetch fetch READ fetch WRITE setFetch NOTIFY fetchChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString chartTitle READ chartTitle NOTIFY chartTitleChanged)
    // One ChartBar per point.
    Q_PROPERTY(QVariantList bars READ bars NOTIFY barsChanged)
    Q_PROPERTY(double maxTotal READ maxTotal NOTIFY barsChanged)
    // The axis values from 0 to the top of the scale, in even steps.
    Q_PROPERTY(QList<double> ticks READ ticks NOTIFY barsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY barsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)

public:
    explicit ChartModel(QObject *parent = nullptr);
    ~ChartModel() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    ChartFetch fetch() const { return m_fetch; }
    void setFetch(const ChartFetch &fetch);

    bool isLoading() const { return m_loading > 0; }
    QString chartTitle() const { return m_chartTitle; }
    QList<Ordinal> points() const { return m_points; }
    QVariantList bars() const;
    double maxTotal() const;
    QList<double> ticks() const;
    // No points, whether or not a load runs (the view shows its message
    // only once none runs).
    bool empty() const { return m_points.isEmpty(); }
    int selectedIndex() const { return m_selected; }
    int loadsStarted() const { return m_loadsStarted; }

    // Called once the view shows: the title line takes the title and the
    // first load runs.
    Q_INVOKABLE void start();
    Q_INVOKABLE void loadData();
    // A tap on a bar; -1 clears the selection.
    Q_INVOKABLE void select(int index);

    // What a selection of these points says: label ("" when absent) to
    // formatted label, in order, a later point of the same label replacing
    // the earlier one's text in its place.
    static QList<QPair<QString, QString>> selectionOf(const QList<Ordinal> &selected);

Q_SIGNALS:
    void titleChanged();
    void fetchChanged();
    void isLoadingChanged();
    void chartTitleChanged();
    void barsChanged();
    void selectionChanged();

private:
    QCoro::Task<> runLoad();
    void apply(const std::optional<QList<Ordinal>> &result);
    void setChartTitle(const QString &text);
    void setSelected(int index);

    QString m_title;
    ChartFetch m_fetch;
    bool m_started = false;
    int m_loading = 0;
    int m_loadsStarted = 0;
    QString m_chartTitle;
    QList<Ordinal> m_points;
    int m_selected = -1;
};
