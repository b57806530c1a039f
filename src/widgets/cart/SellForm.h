#pragma once

#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/shop/Shop.h"
#include "services/ApiResult.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantList>

#include <optional>

class AuthController;
class SellProvider;
class SettingController;
class ShopProvider;

// The listing form's state: an owner puts a product or a collection on sale
// in one of their own shops at a price, reduction and stock, changes that
// listing, or withdraws it. The item's vendor shops come back through
// vendorsChanged after each save or withdrawal.
class SellForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariant product READ productValue WRITE setProductValue NOTIFY inputsChanged)
    Q_PROPERTY(QVariant collection READ collectionValue WRITE setCollectionValue NOTIFY inputsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(double price READ price NOTIFY stateChanged)
    Q_PROPERTY(double reduction READ reduction NOTIFY stateChanged)
    Q_PROPERTY(QString reductionType READ reductionType NOTIFY stateChanged)
    Q_PROPERTY(int stock READ stock NOTIFY stateChanged)
    Q_PROPERTY(QString description READ description NOTIFY stateChanged)
    Q_PROPERTY(QVariantList myShops READ myShopValues NOTIFY stateChanged)
    Q_PROPERTY(int chosenShopId READ chosenShopId NOTIFY stateChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY stateChanged)

public:
    explicit SellForm(QObject *parent = nullptr);

    QVariant productValue() const { return m_product ? QVariant::fromValue(*m_product) : QVariant(); }
    QVariant collectionValue() const
    {
        return m_collection ? QVariant::fromValue(*m_collection) : QVariant();
    }
    void setProductValue(const QVariant &value);
    void setCollectionValue(const QVariant &value);

    bool busy() const { return m_busy; }
    double price() const { return m_price; }
    double costPrice() const { return m_costPrice; }
    double reduction() const { return m_reduction; }
    QString reductionType() const { return m_reductionType; }
    int stock() const { return int(m_stock); }
    QString description() const { return m_description; }
    const QList<Shop> &myShops() const { return m_myShops; }
    const QList<Shop> &vendorShops() const { return m_vendors; }
    const std::optional<Shop> &chosenShop() const { return m_chosen; }
    int chosenShopId() const { return m_chosen ? int(m_chosen->id) : 0; }
    // The chosen shop lists the item and is not the item's own shop.
    bool canDelete() const;

    // The values from the item and the user's shops, then the shops again
    // from the server.
    Q_INVOKABLE void initState();
    // The chosen shop goes to the front of the strip.
    Q_INVOKABLE void shopTap(int index);
    // A text that does not read as a number leaves the value as it was; an
    // empty reduction is none.
    Q_INVOKABLE void setPriceText(const QString &text);
    Q_INVOKABLE void setReductionText(const QString &text);
    Q_INVOKABLE void setStockText(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void chooseReductionType(const QString &type);
    Q_INVOKABLE void send();
    Q_INVOKABLE void remove();
    QCoro::Task<bool> sendNow();
    QCoro::Task<bool> removeNow();
    QCoro::Task<> refreshMyShops();

    // Takes the session, the settings and the providers from the engine
    // that made the form.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void inputsChanged();
    void stateChanged();
    void vendorsChanged(const QVariantList &shops);

private:
    void setShop();
    // The price, cost price, reduction and stock of a product, a collection
    // or a vendor shop's listing.
    template<class Item> void takeListing(const Item &item);
    void setBusy(bool on);
    // Runs a request with the spinner shown: its answer, or none once the
    // server's refusal is shown.
    template<class T> QCoro::Task<std::optional<T>> whileBusy(QCoro::Task<ApiResult<T>> request);
    void announceVendors();
    QVariantList myShopValues() const;

    QPointer<AuthController> m_auth;
    QPointer<SettingController> m_settings;
    ShopProvider *m_shopServer = nullptr;
    SellProvider *m_sellServer = nullptr;
    std::optional<Product> m_product;
    std::optional<Collection> m_collection;
    bool m_busy = false;
    double m_price = 0;
    double m_costPrice = 0;
    double m_reduction = 0;
    QString m_reductionType = QStringLiteral("amount");
    qint64 m_stock = 0;
    QString m_description;
    QList<Shop> m_myShops;
    QList<Shop> m_vendors;
    std::optional<Shop> m_chosen;
    qint64 m_ownerShopId = 0;
};

// What a sell entry shows, settled when it is made: whether it opens the
// listing form (a signed-in owner whose shops do not own the item) rather
// than the list of the item's vendor shops, and how many shops sell it.
class SellRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // `session`: whose shops own or sell the items.
    explicit SellRules(AuthController *session, QObject *parent = nullptr);
    // The engine's one, reading the session of the engine's services.
    static SellRules *create(QQmlEngine *engine, QJSEngine *);

    // The collection when it is one, else the product.
    Q_INVOKABLE bool formMode(const QVariant &product, const QVariant &collection) const;
    Q_INVOKABLE static int vendorCount(const QVariant &product, const QVariant &collection);
    Q_INVOKABLE static QVariantList vendors(const QVariant &product, const QVariant &collection);

private:
    QPointer<const AuthController> m_session;
};
