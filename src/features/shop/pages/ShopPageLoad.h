#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ShopController;

// The shop page's load of its shop. The shop of `shopId` is asked for once
// for that id, however often the page is rebuilt; while it is awaited the
// page shows no other shop, and a refusal or an unknown shop ends on the
// error state, whose reload asks again. Once the shop is current, the
// page's start actions run: the staff for a member who may edit it, the
// visit for anyone else, and the shop with the dashboard's figures. On a
// page that takes new shops, id 0 is a shop not saved yet: a blank one
// becomes current at once, with nothing asked of the server.
class ShopPageLoad : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int shopId READ shopId WRITE setShopId NOTIFY changed)
    // "loading", "ready" or "error".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // False: only the shop, asked without figures, and no start actions
    // (a page that shows the shop's catalogue). Set before `shopId`.
    Q_PROPERTY(bool withFigures READ withFigures WRITE setWithFigures NOTIFY changed)
    // True: id 0 opens a new shop rather than the error state. Set before
    // `shopId`.
    Q_PROPERTY(bool takesNewShop READ takesNewShop WRITE setTakesNewShop NOTIFY changed)

public:
    explicit ShopPageLoad(QObject *parent = nullptr);
    // Without one, the shops of the engine that made the load.
    explicit ShopPageLoad(ShopController *shops, QObject *parent = nullptr);
    ~ShopPageLoad() override;

    int shopId() const { return m_shopId; }
    // A new id starts its load (a view's, once all its properties are
    // set); the same id again asks nothing.
    void setShopId(int id);
    QString state() const { return m_state; }
    QString error() const { return m_error; }
    bool withFigures() const { return m_withFigures; }
    void setWithFigures(bool on);
    bool takesNewShop() const { return m_takesNewShop; }
    void setTakesNewShop(bool on);
    // A route's shop id: its whole number, else -1 (which ends on the
    // error state).
    Q_INVOKABLE static int routeId(const QString &text);
    // Asks for the shop again (the error screen's "Reload").
    Q_INVOKABLE void reload();
    // Pull to refresh: the shop and its staff again, unless a load runs.
    Q_INVOKABLE void refresh();

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    void start(bool refresh);
    void setState(const QString &state, const QString &error = {});
    ShopController *shops() const;

    QPointer<ShopController> m_shops;
    int m_shopId = -1;
    bool m_given = false; // a shop id has been set
    quint64 m_attempt = 0;
    QString m_state = QStringLiteral("loading");
    QString m_error;
    bool m_withFigures = true;
    bool m_takesNewShop = false;
    bool m_building = false;
};
