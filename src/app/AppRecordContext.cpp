/*
 * Answers read-only questions about the signed-in user, current shop, staff, order form and theme
 * by forwarding each one to a controller or service handed in at construction. The getters fetch
 * their source again on every call and keep no copy of the answer, so results follow the source's
 * present state. When a source is null, the getter returns a neutral value instead: zero, false,
 * an empty list or string, or no value.
 */
#include "app/AppRecordContext.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/shop/ShopController.h"
#include "core/Required.h"
#include "features/orders/controllers/OrderController.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/PaymentMethod.h"
#include "models/shop/Shop.h"
#include "platform/cloud/RemoteConfig.h"
#include "services/ThemeService.h"

// Only shops and data pass through required(); the other five are stored as given, so their
// readers must cope with null.
AppRecordContext::AppRecordContext(Dependencies d)
    : m_shops(required(d.shops, "shops"))
    , m_data(required(d.data, "data"))
    , m_auth(d.auth)
    , m_orders(d.orders)
    , m_settings(d.settings)
    , m_theme(d.theme)
    , m_remoteConfig(d.remoteConfig)
{
}

ShopController *AppRecordContext::shops() const
{
    return m_shops.data();
}

DataController *AppRecordContext::data() const
{
    return m_data.data();
}

AuthController *AppRecordContext::auth() const
{
    return m_auth.data();
}

OrderController *AppRecordContext::orders() const
{
    return m_orders.data();
}

double AppRecordContext::remoteDouble(const QString &key) const
{
    // With no config object the number comes from builtInRemoteDouble() for the same key, so
    // callers get a value either way.
    const RemoteConfig *config = m_remoteConfig.data();
    return config ? config->getDouble(key) : builtInRemoteDouble(key);
}

bool AppRecordContext::isSignedIn() const
{
    // Having a controller is not enough: isLogged() must also hold.
    const AuthController *session = auth();
    return session && session->isLogged();
}

qint64 AppRecordContext::signedInUserId() const
{
    const AuthController *session = auth();
    return session ? session->userId() : 0;
}

QList<Shop> AppRecordContext::signedInUserShops() const
{
    const AuthController *session = auth();
    return session ? session->shops() : QList<Shop>();
}

std::optional<qint64> AppRecordContext::currentShopId() const
{
    const ShopController *controller = shops();
    // An id of 0 counts as no shop selected, so callers get an empty optional and not a zero to
    // look up.
    if (!controller || controller->currentShopId() == 0)
        return std::nullopt;
    return controller->currentShopId();
}

std::optional<qint64> AppRecordContext::currentAdministratorShopId() const
{
    const ShopController *controller = shops();
    if (!controller)
        return std::nullopt;
    const Administrator &member = controller->currentAdministrator();
    // Both ids must be 0 for the member to count as absent. A member with id 7 and shopId 0
    // therefore yields 0, not an empty optional, unlike currentShopId().
    if (member.id == 0 && member.shopId == 0)
        return std::nullopt;
    return member.shopId;
}

QList<AdministratorGrant> AppRecordContext::administrators() const
{
    // Each member is reduced to its grant(), in the hub's order; without a hub the list stays
    // empty.
    QList<AdministratorGrant> out;
    if (const DataController *hub = data())
        for (const Administrator &member : hub->administrators())
            out.append(member.grant());
    return out;
}

QList<Shop> AppRecordContext::cachedShops() const
{
    const ShopController *controller = shops();
    return controller ? controller->knownShops() : QList<Shop>();
}

qint64 AppRecordContext::currentStaffWarehouseId() const
{
    const ShopController *controller = shops();
    return controller ? controller->currentAdministrator().warehouseId : 0;
}

Nullable<Warehouse> AppRecordContext::currentStaffWarehouse() const
{
    const ShopController *controller = shops();
    return controller ? controller->currentAdministrator().warehouse : Nullable<Warehouse>();
}

QList<Warehouse> AppRecordContext::dataHubWarehouses() const
{
    const DataController *hub = data();
    return hub ? hub->warehouses() : QList<Warehouse>();
}

QString AppRecordContext::orderFormCode() const
{
    // The form's text is returned as it stands, with no parsing or trimming, as for quantity and
    // price below.
    const OrderController *controller = orders();
    return controller ? controller->codeController : QString();
}

QString AppRecordContext::orderFormQuantity() const
{
    const OrderController *controller = orders();
    return controller ? controller->quantityController : QString();
}

QString AppRecordContext::orderFormPrice() const
{
    const OrderController *controller = orders();
    return controller ? controller->priceController : QString();
}

QList<PaymentMethod> AppRecordContext::paymentMethods() const
{
    const SettingController *settings = m_settings.data();
    return settings ? settings->paymentMethods() : QList<PaymentMethod> {};
}

bool AppRecordContext::isDarkTheme() const
{
    const ThemeService *theme = m_theme.data();
    // Without a theme service the answer is false, so callers fall back to the non-dark look.
    return theme && theme->isDark();
}
