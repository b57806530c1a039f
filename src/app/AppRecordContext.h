#pragma once

#include "models/support/RecordContext.h"

#include <QPointer>

class AuthController;
class DataController;
class OrderController;
class RemoteConfig;
class SettingController;
class ShopController;
class ThemeService;

// What the records and the permission checks read of the running program:
// the session, the remote configuration, the theme shown, the shop
// dashboard's current shop, current staff member (and the branch its record
// carries), staff list and cached shops, and the order form's entry row,
// read from the controllers that hold them each time a rule asks (this
// context keeps no copy).
class AppRecordContext : public RecordContext
{
public:
    struct Dependencies
    {
        // The current shop, its staff member and the cached shops; required.
        ShopController *shops = nullptr;
        // The staff list and the branches; required.
        DataController *data = nullptr;
        // The session; none: nobody is signed in.
        AuthController *auth = nullptr;
        // The order form's entry row; none: an empty row.
        OrderController *orders = nullptr;
        // The payment methods; none: no method.
        SettingController *settings = nullptr;
        // The theme shown; none: the light one.
        ThemeService *theme = nullptr;
        // The remote values; none: the built-in ones.
        RemoteConfig *remoteConfig = nullptr;
    };

    explicit AppRecordContext(Dependencies dependencies);

    double remoteDouble(const QString &key) const override;
    bool isSignedIn() const override;
    qint64 signedInUserId() const override;
    QList<Shop> signedInUserShops() const override;
    // None while no shop is chosen (the blank shop has id 0).
    std::optional<qint64> currentShopId() const override;
    // None while no staff member is current (the blank member has id 0).
    std::optional<qint64> currentAdministratorShopId() const override;
    QList<AdministratorGrant> administrators() const override;
    // The shops the program has seen (the shop controller's known shops).
    QList<Shop> cachedShops() const override;
    qint64 currentStaffWarehouseId() const override;
    Nullable<Warehouse> currentStaffWarehouse() const override;
    QList<Warehouse> dataHubWarehouses() const override;
    // The order controller's code, quantity and price fields.
    QString orderFormCode() const override;
    QString orderFormQuantity() const override;
    QString orderFormPrice() const override;
    // The setting controller's list.
    QList<PaymentMethod> paymentMethods() const override;
    // The theme service's mode.
    bool isDarkTheme() const override;

private:
    ShopController *shops() const;
    DataController *data() const;
    AuthController *auth() const;
    OrderController *orders() const;

    QPointer<ShopController> m_shops;
    QPointer<DataController> m_data;
    QPointer<AuthController> m_auth;
    QPointer<OrderController> m_orders;
    QPointer<SettingController> m_settings;
    QPointer<ThemeService> m_theme;
    QPointer<RemoteConfig> m_remoteConfig;
};
