#pragma once

#include "features/orders/pages/OrderFormModel.h"
#include "features/orders/pages/OrderRows.h"
#include "models/stocks/Stock.h"
#include "widgets/paging/LocalPageSource.h"
#include "widgets/paging/PagingFilter.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

class DataController;
class OrderController;
class StockController;
class StorePageSource;

// What the order form's stock grid is given and what a tap on one of its
// tiles does: the hub's stock of the order's shop in the chosen branches
// first, the server query (50 a page, only the chosen branches), the local
// store's pages in the "Offline" mode, the search rule, the tint of the
// stocks on the order. A tap adds the stock to the current order: the add
// sound when the order took it, the remove sound when the order is closed,
// the error sound for a stock that is out.
class OrderStocksModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The sounds are played through the form.
    Q_PROPERTY(OrderFormModel *form READ form WRITE setForm NOTIFY formChanged)
    Q_PROPERTY(QVariantList firstItems READ firstItems NOTIFY changed)
    Q_PROPERTY(QVariantList selectedItems READ selectedItems NOTIFY changed)
    Q_PROPERTY(QVariantMap query READ query NOTIFY changed)
    // The store's pages in the "Offline" mode; none in the "Online" one.
    Q_PROPERTY(LocalPageSource *pageSource READ pageSource NOTIFY changed)
    // The grid's search (`shows`) as the rule of its paging list; it tells
    // the list when the branch filter changes.
    Q_PROPERTY(PagingFilter *filter READ filter CONSTANT)
    // The ids of the stocks the order's lines hold, for the tiles' tint.
    Q_PROPERTY(QVariantList orderStockIds READ orderStockIds NOTIFY changed)

public:
    struct Services
    {
        OrderController *orders = nullptr;
        DataController *data = nullptr;
        StockController *stocks = nullptr;
    };

    explicit OrderStocksModel(QObject *parent = nullptr);
    ~OrderStocksModel() override;
    // Made by QML, the services not given are those of its engine; the hub
    // not given is the order controller's.
    void setServices(Services services);

    void classBegin() override;
    void componentComplete() override { }

    OrderFormModel *form() const { return m_form; }
    void setForm(OrderFormModel *form);

    QVariantList firstItems() const;
    QVariantList selectedItems() const;
    QVariantMap query() const;
    LocalPageSource *pageSource() const;

    // The grid's search: the stock's texts or an unsold asset match `text`,
    // and its branch is among the chosen ones (when some are).
    Q_INVOKABLE bool shows(const Stock &stock, const QString &text) const;
    // Rows of a server page: each goes into the hub's stock list.
    Q_INVOKABLE void keep(const QVariantList &rows) const;
    QVariantList orderStockIds() const;
    PagingFilter *filter() const { return m_filter; }
    // A tile's figures: its id, level and level colour.
    Q_INVOKABLE OrderStockFigures tileOf(const Stock &stock) const;
    // The eye button of the preview: the stock's product or collection.
    Q_INVOKABLE void openDetails(QQuickItem *anchor, const Stock &stock) const;
    // A tap on the stock's tile.
    Q_INVOKABLE void tap(const Stock &stock);

Q_SIGNALS:
    void formChanged();
    void changed();

private:
    OrderController *orders() const;
    DataController *data() const;
    StockController *stocks() const;
    qint64 shopId() const;
    void connectServices();
    void play(void (OrderFormModel::*sound)() const) const;

    Services m_services;
    QPointer<OrderFormModel> m_form;
    QList<QPointer<QObject>> m_connected;
    StorePageSource *m_store = nullptr;
    PagingFilter *m_filter = nullptr;
};
