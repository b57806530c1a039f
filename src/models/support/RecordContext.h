#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/Nullable.h"

struct PaymentMethod;
struct Shop;
struct Warehouse;

// One staff grant of the data hub's administrator list: who may do what in which shop.
struct AdministratorGrant
{
    qint64 userId = 0;
    qint64 shopId = 0;
    QStringList permissions;
    QStringList roles;

    bool operator==(const AdministratorGrant &) const = default;
};

// What the record rules read of the rest of the program: the remote configuration, the signed-in
// session, the shop dashboard's current shop and administrator, and its cached shops. The records
// only read; the shell installs an implementation backed by the real controllers at start-up, and
// tests install fakes. Until then the built-in one answers: nobody signed in, the built-in defaults
// of the remote configuration.
class RecordContext
{
public:
    virtual ~RecordContext();

    // The active value of a remote-configuration key; the built-in default until a fetched value is
    // active ("product_commission" is 5). Read anew by every rule that needs it.
    virtual double remoteDouble(const QString &key) const;

    virtual bool isSignedIn() const;
    virtual qint64 signedInUserId() const;
    virtual QList<Shop> signedInUserShops() const;

    // The current shop of the shop dashboard, and the shop of its current administrator record.
    virtual std::optional<qint64> currentShopId() const;
    virtual std::optional<qint64> currentAdministratorShopId() const;
    virtual QList<AdministratorGrant> administrators() const;
    virtual QList<Shop> cachedShops() const;

    // The service's payment methods, as the setting controller holds them.
    virtual QList<PaymentMethod> paymentMethods() const;
    // The branch of the current staff record of the shop dashboard: its id (0 without one) and
    // the branch record when the staff record carries it.
    virtual qint64 currentStaffWarehouseId() const;
    virtual Nullable<Warehouse> currentStaffWarehouse() const;
    // The data hub's branches of the current shop.
    virtual QList<Warehouse> dataHubWarehouses() const;
    // The order form's code, quantity and price fields, as typed.
    virtual QString orderFormCode() const;
    virtual QString orderFormQuantity() const;
    virtual QString orderFormPrice() const;
    // True while the dark theme is shown.
    virtual bool isDarkTheme() const;

    // The permission check: false while nobody is signed in; otherwise the signed-in user's grant
    // for the current administrator's shop decides ("manage-all", the "shop_admin" role, or the
    // permission "<action>-<resource>").
    bool can(const QString &action, const QString &resource) const;
    // True when one of the signed-in user's own shops has this id.
    bool ownsShop(qint64 shopId) const;

    static double builtInRemoteDouble(const QString &key);

    // The context every rule reads. install() does not take ownership; nullptr restores the
    // built-in context.
    static const RecordContext &current();
    static void install(const RecordContext *context);
};
