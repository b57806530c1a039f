#pragma once

#include "models/shop/Shop.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class HomeProvider;
class MessageService;
class Messaging;
class ShopController;

// The desktop print station of one shop: a pairing code from the server for
// this machine's messaging token, shown as a QR code and renewed when its
// 120 seconds are over. While it holds a live code the machine takes pushed
// print requests for that shop's records, and only then. A code is asked
// only for a shop whose staff the signed-in user belongs to; without a
// messaging token the station says so instead of waiting.
class PrintStation : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int shopId READ shopId WRITE setShopId NOTIFY changed)
    Q_PROPERTY(Shop shop READ shop NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The code shown; "" until the server gave one.
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(int remaining READ remaining NOTIFY changed)
    // Why no code can be shown ("" when one can).
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    static constexpr int kLifetime = 120;

    struct Dependencies
    {
        // The push service whose token the server sends print requests to;
        // none: this machine takes no print requests.
        Messaging *messaging = nullptr;
        ShopController *shops = nullptr; // required
        MessageService *messages = nullptr; // required
        // The server the codes come from; made by QML without one, the
        // engine's. None: no code comes, as when the server is out of reach.
        HomeProvider *home = nullptr;
        // False: nothing ticks by itself; tick() is the clock.
        bool ownClock = true;
    };
    // What a station a page makes uses: start-up sets them, and clears
    // them (with an empty set) as it ends.
    static void setDefaults(Dependencies uses);
    // A page's station, over the defaults.
    explicit PrintStation(QObject *parent = nullptr);
    explicit PrintStation(Dependencies uses, QObject *parent = nullptr);
    ~PrintStation() override;

    int shopId() const { return int(m_shopId); }
    // The route's shop: made current, then a first code asked for.
    void setShopId(int id);
    const Shop &shop() const { return m_shop; }
    bool loading() const { return m_loading; }
    QString code() const { return m_code; }
    int remaining() const { return m_remaining; }
    QString message() const { return m_message; }

    // "Reload": a new code now.
    Q_INVOKABLE void reload();
    // One second of the code's life.
    void tick();

    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> open(qint64 shopId);
    QCoro::Task<> requestCode();
    void goLive(bool live);
    ShopController *shops() const;

    Dependencies m_uses;
    QTimer m_clock;
    qint64 m_shopId = 0;
    Shop m_shop;
    bool m_loading = true;
    bool m_counting = false;
    QString m_code;
    int m_remaining = kLifetime;
    QString m_message;
};
