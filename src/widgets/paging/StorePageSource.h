#pragma once

#include "widgets/paging/LocalPageSource.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>

class DataController;

// The pages of a picker read from the local store through the data hub, for
// the pickers of the "Offline" data mode: the current shop's stored records
// of one kind ("order", "customer", "supplier", "receiver", "promotion",
// "sell", "medium", "source", "campaign", "stock", and the short lists
// "warehouse" and "expense_category", the latter with the categories every
// shop shares), limited to the branches
// `warehouses` where the kind has branches, and to the status numbers
// `statuses` where the kind has statuses (empty: any). Pages found are also merged
// into the hub's list of the kind. Once the hub is gone, pages are empty.
class StorePageSource : public LocalPageSource, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString kind MEMBER m_kind NOTIFY changed)
    Q_PROPERTY(double shopId READ shopId WRITE setShopId NOTIFY changed)
    Q_PROPERTY(QVariantList warehouses MEMBER m_warehouses NOTIFY changed)
    Q_PROPERTY(QVariantList statuses MEMBER m_statuses NOTIFY changed)

public:
    // Made by QML, the hub is the one of the engine that made it; else the
    // one given, or none (pages are empty).
    explicit StorePageSource(QObject *parent = nullptr);
    StorePageSource(DataController *data, QString kind, qint64 shopId, QObject *parent = nullptr);

    double shopId() const { return double(m_shopId); }
    void setShopId(double id);

    QCoro::Task<qint64> count(Pagination paging) override;
    QCoro::Task<QVariantList> page(Pagination paging) override;

    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void changed();

private:
    QList<qint64> branchIds() const;
    QList<qint64> statusNumbers() const;

    QPointer<DataController> m_data;
    QString m_kind;
    qint64 m_shopId = 0;
    QVariantList m_warehouses;
    QVariantList m_statuses;
};
