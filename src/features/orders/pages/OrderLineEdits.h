#pragma once

#include "features/orders/pages/OrderFormModel.h"
#include "features/orders/pages/OrderRows.h"
#include "models/stocks/Stock.h"
#include "models/stocks/Trackable.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class OrderController;
struct OrderProduct;

// What the phone row of a stock line shows and changes: its branch, the
// stock of its item in every branch (the branch picker), its unit price and
// the assets it takes. Lines are counted as the form shows them (the
// filtered lines); each change is made on the order's own line, then the
// order takes the line back and every view rebuilds. The sounds are played
// through the form.
class OrderLineEdits : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(OrderFormModel *form READ form WRITE setForm NOTIFY formChanged)
    // One OrderLineInfo per shown line.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit OrderLineEdits(QObject *parent = nullptr);
    // The order controller; made by QML, the one of the engine that made it.
    void setOrders(OrderController *orders);

    void classBegin() override;
    void componentComplete() override { }

    OrderFormModel *form() const { return m_form; }
    void setForm(OrderFormModel *form);
    QVariantList rows() const;

    // The branch picker: the stock of the line's item in every branch.
    Q_INVOKABLE QVariantList stocksOf(int index) const;
    Q_INVOKABLE QString branchNameOf(const Stock &stock) const;
    // The line takes the stock's id and branch; a stock that is out, or
    // that another line already holds, is refused with the error sound.
    Q_INVOKABLE bool chooseStock(int index, const Stock &stock);
    Q_INVOKABLE bool isLineBranch(int index, const Stock &stock) const;
    // A picker row of a stock: its title (branch name and code) and level.
    Q_INVOKABLE OrderStockFigures pickerRowOf(const Stock &stock) const;
    // The title's card: the line's product, variant or collection.
    Q_INVOKABLE void openItem(QQuickItem *anchor, int index) const;

    // The unit price, never below 0; the total follows.
    Q_INVOKABLE void setUnitPrice(int index, double price);

    // The asset picker: the line's own assets once the order is closed
    // (status above 4), else those of its stock (Trackable values).
    Q_INVOKABLE QVariantList assetsOf(int index) const;
    Q_INVOKABLE bool holdsAsset(int index, const QString &code) const;
    // A tap on an asset: out of the line when it holds it (remove sound),
    // else into it while the line may take one more (add sound), else the
    // error sound. Nothing for a sold asset or an order of status 5 or more.
    Q_INVOKABLE void toggleAsset(int index, const Trackable &asset);

Q_SIGNALS:
    void formChanged();
    void changed();

private:
    OrderController *orders() const;
    OrderProduct *lineAt(int index) const;
    void putBack(const OrderProduct &line, bool recalculate);
    void play(void (OrderFormModel::*sound)() const) const;
    void connectOrders();

    QPointer<OrderController> m_orders;
    QPointer<OrderController> m_connected;
    QPointer<OrderFormModel> m_form;
};
