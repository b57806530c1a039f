#pragma once

#include "core/Singleton.h"
#include "models/Administrator.h"
#include "models/Shop.h"

#include <QCoro/QCoroTask>
#include <QObject>

class AuthController;
class DataController;

// The shop the business side works on, and the signed-in user's staff record
// for it. Both start blank (id 0) in every run; nothing here is stored.
class ShopController : public QObject, public Singleton<ShopController>
{
    Q_OBJECT
    Q_PROPERTY(Shop currentShop READ currentShop NOTIFY changed)
    Q_PROPERTY(qint64 currentShopId READ currentShopId NOTIFY changed)
    // The staff record's sign-in password is no property: views never see it.
    Q_PROPERTY(Administrator currentAdministrator READ currentAdministrator NOTIFY changed)

public:
    // `data` is the data hub that loadAdmin fills and reads, `auth` the
    // session whose user it looks for; without them, their instance() is
    // asked when needed.
    explicit ShopController(
        DataController *data = nullptr, AuthController *auth = nullptr, QObject *parent = nullptr);
    ~ShopController() override;

    // The hub and this controller refer to each other; whichever is built
    // second is handed to the first.
    void setDataController(DataController *data) { m_data = data; }
    DataController *dataController() const { return data(); }
    AuthController *authController() const;

    const Shop &currentShop() const { return m_currentShop; }
    void setCurrentShop(const Shop &shop);
    const Administrator &currentAdministrator() const { return m_currentAdministrator; }
    void setCurrentAdministrator(const Administrator &administrator);

    // Refills the data hub's staff list with the shop's members from the local
    // store and makes the signed-in user's member of that shop the current
    // administrator; without one the current administrator stays.
    QCoro::Task<> loadAdmin(qint64 shopId);

    void notifyListeners();

    qint64 currentShopId() const { return m_currentShop.id; }

Q_SIGNALS:
    void changed();

private:
    DataController *data() const;

    DataController *m_data = nullptr;
    AuthController *m_auth = nullptr;
    Shop m_currentShop;
    Administrator m_currentAdministrator;
};
