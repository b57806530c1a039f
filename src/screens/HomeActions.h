#pragma once

#include "core/QmlValueType.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class AuthController;
class BatchController;
class CustomerController;
class DeliveryController;
class ExpenseController;
class OrderController;
class ProgramServices;
class PromotionController;
class PurchaseController;
class QDateTime;
class ReturnController;
class ShopController;
class SupplierController;

// An entry of the "Select action" sheet: its text key, the record kind it
// creates, and whether its row ends in a QR-scan button.
struct HomeAction
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString model MEMBER model)
    Q_PROPERTY(bool scan MEMBER scan)

public:
    bool operator==(const HomeAction &) const = default;
    QString key = {};
    QString model = {};
    bool scan = false;
};
Q_DECLARE_METATYPE(HomeAction)
FOREIGN_QML_VALUE(HomeAction, homeAction, "Entries come from the home actions.")

// The entries of the home screen's "Select action" sheet and the values made
// for the records they create. Which entries show is decided by the
// signed-in user's rights in the current shop, unless a test installs a
// permission check of its own.
class HomeActions : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Allowed entries in sheet order (HomeAction values), told again as the
    // staff record of the current shop comes and goes.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)

public:
    // (action, model) -> allowed
    using PermissionCheck = std::function<bool(const QString &action, const QString &model)>;

    explicit HomeActions(QObject *parent = nullptr);
    // Made by hand: the session and the controllers of `services`.
    explicit HomeActions(const ProgramServices &services, QObject *parent = nullptr);

    // Made by QML: those of the engine's set.
    void classBegin() override;
    void componentComplete() override { }

    static void setPermissionCheck(PermissionCheck check);

    QVariantList entries() const;

    // Makes the shop of the current shop account the current shop, with the
    // user's staff record there: after another shop was opened, the sheet
    // lists the rights in the account's shop and its entries make their
    // records for it.
    Q_INVOKABLE void takeAccountShop() const;

    // The route an entry opens for shop S. A product route carries its new
    // uid, from which the product page makes the new product.
    Q_INVOKABLE QString routeFor(const QString &key, int shopId, int userId) const;
    // The same for the session: the shop of the current shop account (0 for
    // any other account) and the signed-in user.
    Q_INVOKABLE QString routeForSession(const QString &key) const;
    // Makes the new record of an entry current before its form opens, so
    // that every "New …" form starts empty: a return or a delivery paid in
    // cash, created now; an expense or a promotion of the shop; a purchase
    // or a supply with a reference free on this machine.
    Q_INVOKABLE void prepare(const QString &key) const;
    // What a tap on an entry starts: the order controller makes the new
    // order and opens its form itself (nothing is left to open); any other
    // entry makes its record current and gives the route to open.
    Q_INVOKABLE QString start(const QString &key) const;

    static QString purchaseReference(int shopId, qint64 epochMillis, int purchaseCount);
    static QString supplyReference(int shopId, const QDateTime &now, int supplyCount);

Q_SIGNALS:
    void entriesChanged();

private:
    void takeServices(const ProgramServices &services);

    // The session whose account the routes are for, and the controllers
    // that make an entry's new record.
    struct Services
    {
        QPointer<AuthController> session;
        QPointer<ShopController> shops;
        QPointer<ReturnController> returns;
        QPointer<DeliveryController> deliveries;
        QPointer<PurchaseController> purchases;
        QPointer<CustomerController> customers;
        QPointer<SupplierController> suppliers;
        QPointer<BatchController> batches;
        QPointer<OrderController> orders;
        QPointer<ExpenseController> expenses;
        QPointer<PromotionController> promotions;
    };
    Services m_services;
};
