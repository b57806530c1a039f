#pragma once

#include "models/shop/Pagination.h"
#include "widgets/paging/LocalPageSource.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class DataController;
class OrderController;
struct Order;

// The order form's four marketing pickers: "campaign", "medium" (shown as a
// network), "source" and "promotion". The pickers hold their records as
// JSON maps; these helpers turn the data hub's records into such maps, put
// the records of a server page into the hub, and set the order's choice.
namespace orderMarketing {

bool isKind(const QString &kind);
// The hub's records of the kind whose embedded shop is `shopId`; a record
// without an embedded shop is left out.
QVariantList items(const DataController &hub, const QString &kind, qint64 shopId);
// The order list's filter selection of the kind.
QVariantList filterSelection(const OrderController &orders, const QString &kind);
// The name (a campaign's title) of the order's choice; empty when none.
QString chosenName(const Order &order, const QString &kind);
qint64 chosenId(const Order &order, const QString &kind);
// Sets the order's id and record of the kind from a picker row; false when
// the row cannot be read.
bool choose(Order &order, const QString &kind, const QVariantMap &row);
// Reads the rows of a server page and merges each into the hub.
void merge(DataController &hub, const QString &kind, const QVariantList &rows);

} // namespace orderMarketing

// The stored pages of one marketing kind for the pickers while the data hub
// is offline, as JSON maps; the records found are merged into the hub.
class OrderMarketingSource : public LocalPageSource
{
    Q_OBJECT

public:
    OrderMarketingSource(DataController *data, QString kind, qint64 shopId, QObject *parent = nullptr);

    QCoro::Task<qint64> count(Pagination paging) override;
    QCoro::Task<QVariantList> page(Pagination paging) override;

private:
    QPointer<DataController> m_data;
    QString m_kind;
    qint64 m_shopId = 0;
};
