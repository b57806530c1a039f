#pragma once

#include "core/RecordListModel.h"
#include "models/shop/Sell.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Json;
class SellProvider;

// One section of a single shop's offers: "new" (its newest) or "popular"
// (its most popular, of `type` when one is given). The section asks for one
// page of GET "/v1/sells" for that shop alone the first time it is shown and
// keeps the rows while it lives; nothing is shared with other screens.
class ShopSells : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int shopId READ shopId WRITE setShopId NOTIFY changed)
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY changed)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(RecordListModelBase *rows READ rows CONSTANT)
    // Set from the section's making until its one request has answered.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)

public:
    explicit ShopSells(QObject *parent = nullptr);
    ~ShopSells() override;

    int shopId() const { return m_shopId; }
    void setShopId(int id);
    QString section() const { return m_section; }
    void setSection(const QString &section);
    QString type() const { return m_type; }
    void setType(const QString &type);
    RecordListModelBase *rows() const;
    const QList<Sell> &records() const;
    bool loading() const { return m_loading; }

    // The query of the section's one page for `shopId`.
    static Json query(qint64 shopId, const QString &section, const QString &type);
    // The page asked once: each row replaces the one of its id where it
    // stands, or is appended. Later calls ask nothing.
    QCoro::Task<> fetch();
    Q_INVOKABLE void load();

    // The offers' server: the one of the engine that made the section.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<RecordListModel<Sell>> m_rows;
    int m_shopId = 0;
    QString m_section = QStringLiteral("new");
    QString m_type;
    bool m_loading = true;
    bool m_asked = false;
    SellProvider *m_server = nullptr;
};
