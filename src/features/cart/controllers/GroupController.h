#pragma once

#include "core/RecordListModel.h"
#include "features/cart/controllers/CartDependencies.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/delivery/City.h"
#include "models/delivery/Relay.h"
#include "models/sales/Cart.h"
#include "models/sales/Code.h"
#include "models/sales/Group.h"
#include "models/shop/Pagination.h"
#include "platform/Singleton.h"
#include "services/ApiReply.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVariantList>

#include <memory>
#include <optional>

// The buyer's basket and checkout: the group being filled (one cart per
// vendor shop), the group being checked out, the buyer's past groups, the
// two busy flags and the history's paging. The basket is mirrored in the
// container "groups" (key "group" on every change, key "groups" after
// checkout starts and after each history page).
//
// Sharing: `createOrders` makes the checkout group the very record of the
// cart group, so an edit through either is an edit of both; replacing
// either one (a fetched group, a placed group, an emptied basket) ends it.
class GroupController : public QObject, public Singleton<GroupController>
{
    Q_OBJECT
    Q_PROPERTY(Group cartGroup READ cartGroup NOTIFY cartGroupChanged)
    Q_PROPERTY(Group checkoutGroup READ checkoutGroup NOTIFY checkoutGroupChanged)
    Q_PROPERTY(QVariantList carts READ cartValues NOTIFY cartGroupChanged)
    // The checkout group's orders, a row each, kept by their reference: an
    // edit of a detail changes the rows in place, and the cards showing
    // them stay (with the field being typed in above them).
    Q_PROPERTY(RecordListModelBase *checkoutOrders READ checkoutOrdersModel CONSTANT)
    Q_PROPERTY(QVariantList groups READ groupValues NOTIFY groupsChanged)
    Q_PROPERTY(int cartsQuantity READ cartsQuantity NOTIFY cartGroupChanged)
    Q_PROPERTY(double cartTotal READ groupsCartTotal NOTIFY cartGroupChanged)
    Q_PROPERTY(int cartGroupId READ cartGroupId NOTIFY cartGroupChanged)
    Q_PROPERTY(int checkoutGroupId READ checkoutGroupId NOTIFY checkoutGroupChanged)
    Q_PROPERTY(bool checkoutOpen READ checkoutOpen NOTIFY checkoutGroupChanged)
    Q_PROPERTY(bool canOrder READ canOrder NOTIFY checkoutGroupChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int checkoutState READ checkoutState NOTIFY checkoutStateChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    // The checkout group's city and relay as the delivery block shows them,
    // and the payment methods its delivery allows.
    Q_PROPERTY(QString cityName READ cityName NOTIFY checkoutGroupChanged)
    Q_PROPERTY(QString relayName READ relayName NOTIFY checkoutGroupChanged)
    Q_PROPERTY(bool cityOffersHome READ cityOffersHome NOTIFY checkoutGroupChanged)
    Q_PROPERTY(bool cityHasRelays READ cityHasRelays NOTIFY checkoutGroupChanged)
    Q_PROPERTY(QVariantList cityRelays READ cityRelays NOTIFY checkoutGroupChanged)
    Q_PROPERTY(QVariantList paymentMethods READ paymentMethods NOTIFY checkoutGroupChanged)
    Q_PROPERTY(QVariantList cities READ cities NOTIFY citiesChanged)

public:
    using Dependencies = CartDependencies;
    // What the checkout page shows: the group is being fetched, is there, or
    // could not be had.
    enum CheckoutState { CheckoutLoading = 0, CheckoutReady = 1, CheckoutMissing = 2 };
    Q_ENUM(CheckoutState)

    explicit GroupController(Dependencies uses, QObject *parent = nullptr);
    ~GroupController() override;

    // Restores the basket and the history from "groups".
    void onInit();

    // ---- State ---------------------------------------------------------------
    const Group &cartGroup() const { return *m_cartGroup; }
    const Group &checkoutGroup() const { return *m_checkoutGroup; }
    Group &editCartGroup() { return *m_cartGroup; }
    Group &editCheckoutGroup() { return *m_checkoutGroup; }
    // Replaces the one or the other (and ends their sharing).
    void setCartGroup(Group group);
    void setCheckoutGroup(Group group);
    // Whether the two are one record now.
    bool sharesCheckout() const { return m_cartGroup == m_checkoutGroup; }
    const QList<Group> &groups() const { return m_groups; }
    void setGroups(QList<Group> groups);
    Pagination pagination;
    // A transport-fee check or a payment poll is under way.
    bool checking() const { return m_polling || m_transportRuns > 0; }
    bool loading() const { return m_loading; }
    void setLoading(bool on);
    int checkoutState() const { return m_checkoutState; }
    bool signedIn() const { return m_uses.signedIn(); }

    // Announce an edit made in place.
    Q_INVOKABLE void refreshCartGroup();
    Q_INVOKABLE void refreshCheckoutGroup();

    // ---- The basket --------------------------------------------------------------
    QCoro::Task<bool> addProductToCart(std::optional<Collection> collection, std::optional<Product> product,
        qint64 quantity, Shop shop, std::optional<Variant> variant);
    QCoro::Task<bool> removeProductFromCart(CartProduct line);
    QCoro::Task<bool> emptyCart(qint64 cartId);
    void applyCode(const Code &code, const Cart &cart);
    QCoro::Task<> applyCodeNow(Code code, Cart cart);
    int cartsQuantity() const;
    double groupsCartTotal() const;
    std::optional<CartProduct> getCartProduct(
        qint64 productId, qint64 collectionId, qint64 variantId = 0) const;
    bool isInGroup(qint64 productId) const;

    // The same for views (records that may be absent come as null).
    Q_INVOKABLE void addToCart(const QVariant &collection, const QVariant &product, int quantity,
        const Shop &shop, const QVariant &variant);
    Q_INVOKABLE void removeLine(const CartProduct &line);
    Q_INVOKABLE void clearCart(int cartId);
    Q_INVOKABLE QVariantList cartLines(int cartIndex) const;
    Q_INVOKABLE QVariant lineFor(int productId, int collectionId, int variantId) const;
    Q_INVOKABLE bool inGroup(int productId) const { return isInGroup(productId); }
    Q_INVOKABLE void setCartDiscounts(int cartIndex, const QVariantList &discounts);
    Q_INVOKABLE int cartIdAt(int cartIndex) const;

    // ---- Checkout and placing ------------------------------------------------------
    Q_INVOKABLE void createOrders();
    Order createOrder(const Cart &cart);
    void addGroupOrder(const Order &order);
    void addGroupDetailOrder(const Order &order);
    Q_INVOKABLE void getTransport();
    QCoro::Task<> getTransportNow();
    Q_INVOKABLE void updateOrdersDetails();
    Q_INVOKABLE void updateOrdersLocation();
    bool canOrder() const;
    bool checkoutOpen() const { return isOpen(checkoutGroup()); }
    static bool isOpen(const Group &group) { return group.status <= 1 && group.status != -2; }
    // Places the group for the total the buyer confirmed; a total that is
    // no longer what would be posted is put to the buyer again, unposted.
    Q_INVOKABLE void save(double confirmedTotal);
    QCoro::Task<> saveNow(std::optional<double> confirmedTotal = std::nullopt);
    // The message "Validate Order" shows before its dialog, or "" to go on.
    Q_INVOKABLE QString validationError() const;
    // Why the group's total cannot be confirmed or placed, or "".
    QString totalError() const;
    // The dialog's title and text for the checkout group.
    Q_INVOKABLE QString confirmTitle() const;
    Q_INVOKABLE QString confirmText(const QString &amount) const;

    // The checkout blocks' writes into the checkout group.
    Q_INVOKABLE void chooseCity(const City &city);
    Q_INVOKABLE void chooseDeliveryType(const QString &type);
    Q_INVOKABLE void setAddressText(const QString &text);
    // One of the user's saved addresses as the home address: its name (or,
    // without one, its text), the place and its position, and the known
    // city of the same name.
    Q_INVOKABLE void chooseSavedAddress(const Address &place);
    // The place field's reports: the device's position, or a place found
    // for a point (the map's pick or the position's look-up), with the known
    // city whose name holds the place's city. A place without a name gives
    // the address its text; one with no text at all leaves the address.
    Q_INVOKABLE void setPosition(double latitude, double longitude);
    Q_INVOKABLE void choosePlace(double latitude, double longitude, const Address &place);
    // The checkout group's place for the place field, empty when none, and
    // whether it has a name to show.
    Q_INVOKABLE QVariantMap deliveryPlace() const;
    Q_INVOKABLE bool hasNamedPlace() const;
    Q_INVOKABLE void chooseRelay(const Relay &relay);
    Q_INVOKABLE void chooseSpeed(const QString &speed);
    Q_INVOKABLE void setContact(const QString &name, const QString &phone);
    Q_INVOKABLE void setWhatsapp(const QString &number);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void choosePaymentType(const QString &type);
    Q_INVOKABLE void choosePaymentMethod(const QString &code);
    Q_INVOKABLE void setPaymentPhone(const QString &number);
    // The methods offered for the checkout group (may clear a payment on
    // delivery it cannot take).
    QVariantList paymentMethods() const;
    QVariantList cityRelays() const;
    bool cityOffersHome() const;
    bool cityHasRelays() const;
    QString cityName() const;
    QString relayName() const;

    // ---- Payment polling and the history ---------------------------------------------
    void checkPayment(const Group &group, int attempt);
    QCoro::Task<> checkPaymentNow(Group group, int attempt);
    QCoro::Task<std::optional<Group>> getGroup(QString groupId, bool refresh = false);
    QCoro::Task<> loadGroup(QString groupId);
    QCoro::Task<bool> searchGroupsFromServer();
    void addGroup(const Group &group);
    // The checkout page's load and pull; the cart page's pull; the
    // history's start and pull.
    Q_INVOKABLE void openCheckout(const QString &groupId);
    Q_INVOKABLE void refreshCheckout();
    Q_INVOKABLE void reloadCartGroup(const QString &groupId);
    Q_INVOKABLE void refreshHistory();
    // The cities of the checkout's city picker.
    Q_INVOKABLE void loadCities(const QString &term);
    QVariantList cities() const { return m_cities; }
    // Sign-out: the history and its stored copy go; the basket stays.
    void forgetHistory();
    // The view's texts of a line and of a cart's shop.
    Q_INVOKABLE QString lineTitle(const CartProduct &line) const;
    Q_INVOKABLE QString linePhoto(const CartProduct &line) const;
    // The line's variant name ("" without one), its sub-products as
    // "quantity name", and whether its product may be paid on delivery at
    // the line's quantity.
    Q_INVOKABLE QString lineVariantName(const CartProduct &line) const;
    Q_INVOKABLE QStringList lineSubProducts(const CartProduct &line) const;
    Q_INVOKABLE bool lineCanCod(const CartProduct &line) const;
    Q_INVOKABLE QString cartShopTitle(int cartIndex) const;
    Q_INVOKABLE QString cartShopPhoto(int cartIndex) const;
    Q_INVOKABLE int cartShopId(int cartIndex) const;
    // When a group was made (now when its date does not read).
    Q_INVOKABLE static QDateTime createdAt(const Group &group) { return group.createdDate().dateTime; }

Q_SIGNALS:
    void cartGroupChanged();
    void checkoutGroupChanged();
    void groupsChanged();
    void checkingChanged();
    void loadingChanged();
    void checkoutStateChanged();
    void changed();
    // The last transport-fee check running has answered.
    void transportSettled();
    void citiesChanged();
    // A line was saved: the shopping-list sheet opens for it.
    void lineAdded(
        const CartProduct &line, const QString &title, const QString &subtitle, const QString &image);

private:
    void storeCartGroup();
    void storeGroups();
    MessageService *messages() const;
    static std::optional<Group> readGroup(const ApiReply &reply);
    // Why a payment's answer holds amounts no order could be placed with,
    // or a total other than the one confirmed; "" when it holds neither.
    static QString paymentAmountsError(double confirmedTotal, const Group &answered);
    void emptyBasketWhenNoItems();
    // The next fee check asks, whatever the fees held were priced for.
    void forgetPricedFees() { m_feesPricedFor.clear(); }

    Dependencies m_uses;
    std::shared_ptr<Group> m_cartGroup;
    std::shared_ptr<Group> m_checkoutGroup;
    QList<Group> m_groups;
    bool m_polling = false;
    int m_transportRuns = 0;
    // The total each group placed here was confirmed for, by group id: its
    // payment's answer must name the same.
    QHash<qint64, double> m_confirmedTotals;
    // The number of the last fee check asked: only its answer decides.
    int m_feeChecks = 0;
    // What that check asked with (its body), and what the fees held were
    // priced for ("" once the group, its carts or its delivery may have
    // changed): a check with the same again asks nothing.
    QByteArray m_feesAskedFor;
    QByteArray m_feesPricedFor;
    bool m_loading = false;
    int m_checkoutState = CheckoutLoading;
    QString m_checkoutId;
    QVariantList m_cities;
    RecordListModel<Order, QString> m_checkoutOrders;
    QVariantList cartValues() const;
    RecordListModelBase *checkoutOrdersModel() { return &m_checkoutOrders; }
    QVariantList groupValues() const;
    int cartGroupId() const { return int(cartGroup().id.value_or(0)); }
    int checkoutGroupId() const { return int(checkoutGroup().id.value_or(0)); }
};
