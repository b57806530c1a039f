#pragma once

#include "models/Shop.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AuthController;

// The follow toggle of one shop: whether the signed-in user follows it and
// how many do. A signed-out user's tap opens the onboarding; a signed-in
// user's tap sends the new state, which shows once the server took it; a
// refusal leaves the toggle as it was.
class ShopFollow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Shop shop READ shop WRITE setShop NOTIFY changed)
    Q_PROPERTY(bool following READ following NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    // Without one, the session's instance().
    explicit ShopFollow(QObject *parent = nullptr);
    ShopFollow(AuthController *session, QObject *parent = nullptr);

    const Shop &shop() const { return m_shop; }
    void setShop(const Shop &shop);
    bool following() const { return m_following; }
    int count() const { return int(m_count); }
    bool busy() const { return m_busy; }

    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void changed();
    // The onboarding was opened for a signed-out user.
    void signInOpened();

private:
    AuthController *m_session = nullptr;
    Shop m_shop;
    bool m_following = false;
    qint64 m_count = 0;
    bool m_busy = false;
};
