#pragma once

#include "core/Singleton.h"
#include "database/objectbox/Warehouse.h"
#include "models/Administrator.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>

class AuthController;
class ShopController;
namespace objectstore {
class Store;
}

// The data hub: the in-memory lists of the current shop's records that the
// business pages share. This part holds the staff members and the branches
// and the local staff sign-in.
class DataController : public QObject, public Singleton<DataController>
{
    Q_OBJECT
    Q_PROPERTY(int administratorsCount READ administratorsCount NOTIFY administratorsChanged)
    Q_PROPERTY(int warehousesCount READ warehousesCount NOTIFY warehousesChanged)

public:
    // `store` is the local object store; `shops` and `auth` are the
    // controllers a staff sign-in updates (their instance() when null).
    explicit DataController(std::shared_ptr<objectstore::Store> store, ShopController *shops = nullptr,
        AuthController *auth = nullptr, QObject *parent = nullptr);
    ~DataController() override;

    // Signs a staff member in against the members stored on this machine: the
    // exact user name and a password that verifies against the stored hash.
    // Found: the member joins the staff list and, when its shop is stored,
    // that shop becomes the current shop with the member as its current
    // administrator, and joins the session's shops. Shows nothing; none when
    // nobody matches.
    QCoro::Task<std::optional<Administrator>> loginUsingLocal(QString username, QString password);

    // Drops other shops' branches from the list and merges the shop's stored
    // branches by id. No server request.
    QCoro::Task<> loadWarehouses(qint64 shopId);
    // Replaces the staff list by the shop's stored members.
    QCoro::Task<> loadAdministrators(qint64 shopId);

    // Replaces the member with the same id, else appends it.
    void addAdministrator(const Administrator &administrator);
    // Replaces the branch with the same server id (two without one match),
    // else appends it.
    void addWarehouse(const objectbox::Warehouse &warehouse);

    const QList<Administrator> &administrators() const { return m_administrators; }
    // The branches as stored; the branch record itself does not exist yet.
    const QList<objectbox::Warehouse> &warehouses() const { return m_warehouses; }
    int administratorsCount() const { return int(m_administrators.size()); }
    int warehousesCount() const { return int(m_warehouses.size()); }

    // The settings' staff roles, by which stored members get their roles back.
    void setStaffRoles(const QList<Role> &roles) { m_staffRoles = roles; }

    void notifyListeners();

    ShopController *shopController() const { return shops(); }
    AuthController *authController() const { return auth(); }

Q_SIGNALS:
    void changed();
    void administratorsChanged();
    void warehousesChanged();

private:
    ShopController *shops() const;
    AuthController *auth() const;
    void mergeWarehouse(const objectbox::Warehouse &warehouse);

    std::shared_ptr<objectstore::Store> m_store;
    ShopController *m_shops = nullptr;
    AuthController *m_auth = nullptr;
    QList<Administrator> m_administrators;
    QList<objectbox::Warehouse> m_warehouses;
    QList<Role> m_staffRoles;
};
