#pragma once

#include "models/shop/Promotion.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class Json;

// The flash-sale strip's own page of promotions: the server's current,
// active ones (of one shop when `shopId` is above 0), ten, newest id first,
// asked once by `load`. A refused or unanswered page keeps what was shown.
class FlashSales : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int shopId MEMBER m_shopId NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QVariantList promotions READ promotions NOTIFY changed)

public:
    explicit FlashSales(QObject *parent = nullptr);
    ~FlashSales() override;

    bool loading() const { return m_loading; }
    QVariantList promotions() const;
    // What the page asks.
    Json query() const;
    Q_INVOKABLE void load();
    // The badge of a percentage reduction ("- 10.0%"), none for another kind.
    Q_INVOKABLE QString badgeOf(const Promotion &promotion) const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> fetch();

    int m_shopId = 0;
    bool m_loading = false;
    QList<Promotion> m_rows;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
