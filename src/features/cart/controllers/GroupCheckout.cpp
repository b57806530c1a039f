// Checkout: the basket's carts become one order per shop, the delivery and
// payment choices spread over the orders, the server prices the transport,
// and the group is placed.

#include "controllers/workflow/PlaceRows.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonIn.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/cart/controllers/CartSupport.h"
#include "features/cart/controllers/GroupController.h"
#include "features/cart/providers/CartEndpoints.h"
#include "features/cart/providers/GroupProvider.h"
#include "platform/Log.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

bool sameOrder(const Order &a, const Order &b)
{
    return (!a.reference.isEmpty() && a.reference == b.reference) || (a.id && b.id && *a.id == *b.id);
}

void upsertOrder(QList<Order> &orders, const Order &order)
{
    for (Order &held : orders)
        if (sameOrder(order, held)) {
            held = order;
            return;
        }
    orders.append(order);
}

bool sameLine(const OrderProduct &a, const OrderProduct &b)
{
    return (a.productId > 0 && a.type == u"product" && a.productId == b.productId
               && a.variantId == b.variantId)
        || (a.collectionId > 0 && a.type == u"collection" && a.collectionId == b.collectionId);
}

// A fee as the service gives it, a number or its text; "0" when missing.
// Read as every amount is: "NaN" or "Infinity" is no fee.
std::optional<double> readFee(const JsonIn &in, QStringView key)
{
    return decimalFromText(in.anyText(key, QStringLiteral("0")));
}

double feeOf(const JsonIn &in, QStringView key)
{
    return readFee(in, key).value_or(0);
}

// Whether every fee of the answer, the group's and each cart's, is a
// number: one that is not would be carried into the amount charged.
bool feesAreNumbers(const JsonIn &root)
{
    bool numbers = true;
    const auto check = [&numbers](const JsonIn &in) {
        for (const char16_t *key :
            { u"transport", u"relay_fee", u"express_fee", u"premium_fee", u"normal_fee" })
            numbers = numbers && readFee(in, key).has_value();
    };
    check(root);
    root.member(u"carts").forEach(check);
    return numbers;
}

// What each order owes is its goods and the fee "/transport" priced for it
// (none when the buyer collects at the shop); the group's fee is the sum of
// its orders', so the amounts posted and shown add up to what is charged.
void settleFees(Group &group)
{
    const bool collected = group.deliveryType == u"site";
    double fees = 0;
    for (Order &order : group.orders) {
        if (collected) {
            order.transport = 0;
            order.relayFee = 0;
        }
        order.orderTotal = order.getTotal() + order.transport;
        fees += order.transport;
    }
    group.calculateOrders();
    if (!group.orders.isEmpty())
        group.transport = fees;
    if (collected)
        group.relayFee = 0;
    group.groupTotal = group.total + group.transport + group.relayFee;
}

} // namespace

void GroupController::addGroupOrder(const Order &order)
{
    upsertOrder(editCartGroup().orders, order);
}

void GroupController::addGroupDetailOrder(const Order &order)
{
    upsertOrder(editCheckoutGroup().orders, order);
    Q_EMIT changed();
}

void GroupController::createOrders()
{
    Group &group = editCartGroup();
    QList<qint64> cartIds;
    for (const Cart &cart : std::as_const(group.carts))
        cartIds.append(cart.id.value_or(0));
    const auto stale = [&cartIds](const Order &order) { return !order.id || !cartIds.contains(*order.id); };
    group.orders.removeIf(stale);
    // From here on the checkout group is the basket's very record; its
    // carts may have changed since the fees were priced.
    m_checkoutGroup = m_cartGroup;
    forgetPricedFees();
    const User user = m_uses.currentUser();
    group.whatsapp = cartsupport::setNumber(user.whatsapp);
    group.contactPhone = cartsupport::setNumber(user.phone);
    // The number charged by mobile money is the buyer's own until another
    // is typed: the orders take it from the group at each change.
    if (group.paymentPhone.isEmpty())
        group.paymentPhone = cartsupport::setNumber(user.phone);
    if (!group.canCOD() && group.paymentType == u"COD")
        group.paymentType.clear();
    Q_EMIT checkoutGroupChanged();
    const QList<Cart> carts = group.carts;
    for (const Cart &cart : carts)
        createOrder(cart);
    editCheckoutGroup().calculateOrders();
    addGroup(cartGroup());
    Q_EMIT changed();
    refreshCartGroup();
    if (m_uses.signedIn())
        Navigation::to(QStringLiteral("/groups/") + QString::number(cartGroup().id.value_or(0)));
    else
        Navigation::to(QStringLiteral("/privacyscreen?&hideLeading=1&source=checkout"));
    storeGroups();
}

Order GroupController::createOrder(const Cart &cart)
{
    Group &group = editCartGroup();
    const qint64 cartId = cart.id.value_or(0);
    const QList<Address> saved = m_uses.savedAddresses ? m_uses.savedAddresses() : QList<Address> {};
    const std::optional<Address> last
        = saved.isEmpty() ? std::nullopt : std::optional<Address>(saved.constLast());
    qsizetype at = -1;
    for (qsizetype i = 0; i < group.orders.size(); ++i)
        if (group.orders.at(i).cartId == cartId) {
            at = i;
            break;
        }
    if (at < 0 || group.orders.at(at).reference.isEmpty()) {
        Order base;
        base.cartId = cartId;
        base.shopId = cart.shopId;
        base.groupId = cart.groupId;
        base.shop = cart.shop;
        base.discounts = cart.discounts;
        base.reference = QStringLiteral("O") + QString::number(cartId);
        if (last) {
            base.deliveryAddress = *last;
            base.longitude = last->longitude;
            base.latitude = last->latitude;
        }
        base.distance = 1.0;
        group.orders.append(base);
        at = group.orders.size() - 1;
    }
    const Order existing = group.orders.at(at);
    Order order;
    order.id = existing.id;
    order.reference = existing.reference;
    order.distance = existing.distance;
    order.cartId = cartId;
    order.groupId = cart.groupId;
    order.shopId = cart.shopId;
    order.shop = cart.shop;
    order.discounts = cart.discounts;
    order.total = cart.total;
    order.orderTotal = cart.total;
    order.reduction = cart.reduction;
    order.reductionType = cart.reductionType;
    order.totalWithoutReductionPrice = cart.totalWithoutReductionPrice;
    if (!existing.address.isEmpty())
        order.address = existing.address;
    else if (last && last->formattedAddress)
        order.address = *last->formattedAddress;
    order.paymentPhone = !existing.paymentPhone.isEmpty()
        ? existing.paymentPhone
        : cartsupport::setNumber(m_uses.currentUser().phone);
    order.paymentMethod = existing.paymentMethod;
    order.description = existing.description;
    order.deliveryAddress = existing.deliveryAddress;
    order.latitude = existing.latitude;
    order.longitude = existing.longitude;
    QList<OrderProduct> lines = existing.products.value_or(QList<OrderProduct> {});
    const qint64 weekday = m_uses.currentDate().dayOfWeek();
    if (cart.products)
        for (const CartProduct &held : *cart.products) {
            OrderProduct line(held.quantity, held.price, held.totalPrice);
            line.product = held.product;
            line.collection = held.collection;
            line.variant = held.variant;
            line.productId = held.productId;
            line.variantId = held.variantId;
            line.collectionId = held.collectionId;
            line.reduction = held.reduction;
            line.reductionType = held.reductionType;
            line.reductionPrice = held.reductionPrice;
            line.cartId = cartId;
            line.orderId = order.id.value_or(0);
            line.day = weekday;
            line.cartProductId = held.id;
            line.userId = held.userId;
            line.totalWithoutReductionPrice = held.totalWithoutReductionPrice;
            line.products = held.products;
            line.type = held.type;
            line.typeId = held.typeId;
            line.shopId = held.shopId;
            line.groupId = held.groupId;
            bool replaced = false;
            for (OrderProduct &kept : lines)
                if (sameLine(kept, line)) {
                    kept = line;
                    replaced = true;
                    break;
                }
            if (!replaced)
                lines.append(line);
        }
    order.products = lines;
    addGroupOrder(order);
    return order;
}

void GroupController::getTransport()
{
    startDetached(getTransportNow(), QStringLiteral("groups: asking the transport fees"));
}

QCoro::Task<> GroupController::getTransportNow()
{
    QPointer<GroupController> self(this);
    if (checkoutGroup().cityId == 0)
        co_return;
    if (checkoutGroup().deliveryType == u"site") {
        Group &group = editCheckoutGroup();
        group.transport = 0;
        group.relayFee = 0;
        settleFees(group);
        forgetPricedFees();
        refreshCheckoutGroup();
        co_return;
    }
    const Group &group = checkoutGroup();
    Json body = group.deliveryAddress ? group.deliveryAddress->toJson() : Json::object();
    body.set(u"group_id", Json(QString::number(group.id.value_or(0))));
    body.set(u"city_id", Json(QString::number(group.cityId)));
    body.set(u"relay_id", Json(QString::number(group.relayId)));
    body.set(u"delivery_type", Json(group.deliveryType));
    body.set(u"delivery_speed", Json(group.deliverySpeed));
    body.set(u"payment_method", Json(group.paymentMethod));
    // Asked with what the last check asks, or (none running) with what the
    // fees held were priced for, the answer would bring the same fees. The
    // typed details (the address's text, the contact, the description, the
    // numbers) are no part of what is asked: each keystroke in them sent a
    // check and held "Validate Order" off until it answered.
    const QByteArray askedWith = body.dump();
    if (askedWith == (m_transportRuns > 0 ? m_feesAskedFor : m_feesPricedFor))
        co_return;
    m_feesAskedFor = askedWith;
    const int check = ++m_feeChecks;
    qCDebug(lcControllers) << "checking transport";
    ++m_transportRuns;
    Q_EMIT checkingChanged();
    auto sending = Provider::send(endpoints::group::checkTransport, { .payload = std::move(body) });
    ApiReply reply = co_await sending;
    if (!self)
        co_return;
    --m_transportRuns;
    Q_EMIT checkingChanged();
    if (m_transportRuns == 0)
        Q_EMIT transportSettled();
    // A check asked since, with other choices, decides: an earlier answer
    // coming last would price choices no longer shown.
    if (check != m_feeChecks)
        co_return;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("groups: transport refused:") << reply.bodyText().left(200);
        co_return;
    }
    const JsonIn root = reply.json();
    if (!root.isObject())
        co_return;
    if (root.contains(u"transport") && root.contains(u"carts") && !feesAreNumbers(root)) {
        qCWarning(lcControllers).noquote() << QStringLiteral("groups: a transport fee is no number");
        messages()->showError(tr_(QStringLiteral("Error calculating transportation fee")));
    } else if (root.contains(u"transport") && root.contains(u"carts")) {
        root.member(u"carts").forEach([this](const JsonIn &element) {
            const qint64 cartId = element.wholeParsed(u"id");
            std::optional<Order> found;
            for (const Order &order : checkoutGroup().orders)
                if (order.cartId == cartId) {
                    found = order;
                    break;
                }
            if (!found) {
                qCDebug(lcControllers) << "transport: no order for cart" << cartId;
                return;
            }
            found->transport = feeOf(element, u"transport");
            found->relayFee = feeOf(element, u"relay_fee");
            found->expressFee = feeOf(element, u"express_fee");
            found->premiumFee = feeOf(element, u"premium_fee");
            found->normalFee = feeOf(element, u"normal_fee");
            found->orderTotal = found->getTotal() + found->transport;
            addGroupDetailOrder(*found);
            addGroupOrder(*found);
        });
        Group &placed = editCheckoutGroup();
        placed.transport = feeOf(root, u"transport");
        placed.relayFee = feeOf(root, u"relay_fee");
        placed.expressFee = feeOf(root, u"express_fee");
        placed.premiumFee = feeOf(root, u"premium_fee");
        placed.normalFee = feeOf(root, u"normal_fee");
        settleFees(placed);
        m_feesPricedFor = askedWith;
        refreshCheckoutGroup();
        Q_EMIT changed();
    } else if (root.contains(u"error")) {
        const QString message
            = root.member(u"message").isString() ? root.member(u"message").textForm() : QString();
        messages()->showError(
            message.isEmpty() ? tr_(QStringLiteral("Error calculating transportation fee")) : message);
    }
}

void GroupController::updateOrdersDetails()
{
    Group &group = editCheckoutGroup();
    for (Order &order : group.orders) {
        if (order.customAddress.value_or(false))
            continue;
        order.address = group.address;
        order.deliveryAddress = group.deliveryAddress;
        order.paymentMethod = group.paymentMethod;
        order.paymentPhone = group.paymentPhone;
        order.description = group.description;
        order.customerName = group.customerName;
        order.contactPhone = group.contactPhone;
    }
    settleFees(group);
    refreshCheckoutGroup();
    if (group.deliveryType != u"site")
        getTransport();
}

void GroupController::updateOrdersLocation()
{
    // The total shown is always the one that would be posted, also when
    // "/transport" fails after a change: the fees its last answer priced.
    settleFees(editCheckoutGroup());
    const QList<Order> orders = checkoutGroup().orders;
    for (Order order : orders) {
        if (!order.customAddress.value_or(false)) {
            qCDebug(lcControllers) << "location changed";
            order.status = 0;
            // The whole place follows, not only its position: an order
            // posted with its first address would be delivered there.
            order.address = checkoutGroup().address;
            order.deliveryAddress = checkoutGroup().deliveryAddress;
            order.latitude = checkoutGroup().latitude;
            order.longitude = checkoutGroup().longitude;
            if (!order.shop && m_uses.cachedShop)
                if (const std::optional<Shop> shop = m_uses.cachedShop(order.shopId)) {
                    order.shop = *shop;
                    order.shopId = shop->id;
                }
        }
        addGroupOrder(order);
        addGroupDetailOrder(order);
    }
    // Told once the orders took the place: their cards show it.
    refreshCheckoutGroup();
    if (checkoutGroup().deliveryType != u"site")
        getTransport();
}

bool GroupController::canOrder() const
{
    const Group &group = checkoutGroup();
    if (group.cityId == 0 || group.deliveryType.isEmpty())
        return false;
    if (group.deliveryType == u"home" && group.address.isEmpty())
        return false;
    if (group.deliveryType == u"relay" && !group.relay)
        return false;
    if (group.paymentMethod == u"QUORMONEY")
        return m_uses.currentUser().credit >= group.groupTotal;
    if (group.paymentMethod != u"CASH" && group.paymentPhone.isEmpty())
        return false;
    return true;
}

QString GroupController::totalError() const
{
    // The totals come priced by the server: one below nothing (or not a
    // number) is never put to the buyer to confirm, nor placed.
    const double total = checkoutGroup().groupTotal;
    if (!cartsupport::isAmount(total))
        return tr_(QStringLiteral("The order total is not a valid amount."));
    return {};
}

QString GroupController::validationError() const
{
    const Group &group = checkoutGroup();
    if (const QString error = totalError(); !error.isEmpty())
        return error;
    if (!canOrder())
        return tr_(QStringLiteral("Please provide a delivery address"));
    if (group.paymentType.isEmpty())
        return tr_(QStringLiteral("Please select a payment type"));
    if (group.paymentMethod.isEmpty())
        return tr_(QStringLiteral("Please select a payment method"));
    if (group.contactPhone.isEmpty() && group.whatsapp.isEmpty() && !m_uses.signedIn())
        return tr_(QStringLiteral("Please provide a contact information"));
    return {};
}

QString GroupController::confirmTitle() const
{
    const Group &group = checkoutGroup();
    if (group.paymentType == u"COD" || group.paymentMethod == u"CASH")
        return tr_(QStringLiteral("Confirm order"));
    return tr_(QStringLiteral("Confirm payment"));
}

QString GroupController::confirmText(const QString &amount) const
{
    const Group &group = checkoutGroup();
    if (group.paymentType == u"COD" || group.paymentMethod == u"CASH")
        return tr_(QStringLiteral("Do you want to proceed with your order of @amount, which you will be "
                                  "required to pay during reception?"),
            { { QStringLiteral("amount"), amount } });
    if (group.paymentMethod == u"QUORMONEY")
        return tr_(
            QStringLiteral("Do you want to proceed with the payment of @amount from your credit account?"),
            { { QStringLiteral("amount"), amount } });
    return cartsupport::mobileMoneyRequest(amount, group.paymentPhone);
}

void GroupController::save(double confirmedTotal)
{
    if (m_loading)
        return;
    if (const QString error = totalError(); !error.isEmpty()) {
        messages()->showError(error);
        return;
    }
    startDetached(saveNow(confirmedTotal), QStringLiteral("groups: placing the group"));
}

QCoro::Task<> GroupController::saveNow(std::optional<double> confirmedTotal)
{
    QPointer<GroupController> self(this);
    // The orders' totals keep the fees "/transport" priced: recomputing them
    // as a counter order would (no route points here) set each fee to 0.
    settleFees(editCheckoutGroup());
    refreshCheckoutGroup();
    // The buyer is charged what the dialog named, or asked again.
    const double total = checkoutGroup().groupTotal;
    if (confirmedTotal && std::abs(total - *confirmedTotal) >= 0.005) {
        messages()->showError(
            tr_(QStringLiteral("The total is now @amount. Please check it and confirm again."),
                { { QStringLiteral("amount"), formatPrice(checkoutGroup().currencyCode, total) } }));
        Q_EMIT changed();
        co_return;
    }
    setLoading(true);
    Json body = checkoutGroup().toJson();
    body.set(u"carts", Json(nullptr));
    body.set(u"group_id", cartGroup().id ? Json(*cartGroup().id) : Json(nullptr));
    Json orders = Json::array();
    for (const Order &order : checkoutGroup().orders) {
        Json written = order.toJson();
        written.set(u"products", Json(nullptr));
        written.set(u"shop", Json(nullptr));
        written.set(u"cart", Json(nullptr));
        orders.append(std::move(written));
    }
    body.set(u"orders", std::move(orders));
    body.set(u"version", Json(1));
    auto sending = Provider::send(GroupProvider::placeRow(m_uses.signedIn()), { .payload = std::move(body) });
    ApiReply reply = co_await sending;
    if (!self)
        co_return;
    setLoading(false);
    if (!reply.ok()) {
        messages()->showError(reply.errorMessage());
        co_return;
    }
    if (cartsupport::insufficientFunds(reply)) {
        messages()->showError(tr_(QStringLiteral("Insufficient funds.")));
        co_return;
    }
    const std::optional<Group> placed = readGroup(reply);
    if (!placed) {
        messages()->showError(tr_(cartsupport::kUnknownError));
        co_return;
    }
    if (placed->id)
        m_confirmedTotals.insert(*placed->id, total);
    setCheckoutGroup(*placed);
    if (cartGroup().id && placed->id && *cartGroup().id == *placed->id) {
        // The basket starts again empty: the placed group's city, address,
        // numbers and choices belong to that group, not to the next one.
        Group fresh;
        fresh.currencyCode = cartGroup().currencyCode;
        setCartGroup(std::move(fresh));
    }
    addGroup(*placed);
    const bool done = placed->paymentType == u"COD" || placed->status >= 2 || placed->status == -2;
    if (done) {
        Navigation::back();
        messages()->showSuccess(tr_(QStringLiteral("Order successfully placed.")));
        if (m_uses.reloadBuyerOrders)
            m_uses.reloadBuyerOrders();
        setCheckoutGroup(Group());
        Navigation::to(QStringLiteral("/groups"));
    } else if (placed->status == 1 && placed->paymentId > 0) {
        // Only a payment that is pending is asked for.
        checkPayment(*placed, 0);
        messages()->showSuccess(
            tr_(QStringLiteral("Please confirm the payment request on your phone with number @number"),
                { { QStringLiteral("number"), placed->paymentPhone } }));
    } else {
        messages()->showError(tr_(QStringLiteral("Payment unsuccessful")));
    }
    refreshCheckoutGroup();
    refreshCartGroup();
    Q_EMIT changed();
}

// ---- The checkout blocks' writes ---------------------------------------------------

void GroupController::chooseCity(const City &city)
{
    chooseCityOf(editCheckoutGroup(), city);
    updateOrdersLocation();
}

void GroupController::chooseDeliveryType(const QString &type)
{
    Group &group = editCheckoutGroup();
    group.deliveryType = type;
    // Collected at the shop, the orders owe no fee: the fees held are no
    // longer those priced, and a delivery chosen again asks them anew.
    if (type == u"site") {
        group.transport = 0;
        forgetPricedFees();
    }
    updateOrdersLocation();
}

void GroupController::setAddressText(const QString &text)
{
    editCheckoutGroup().address = text;
    updateOrdersLocation();
}

void GroupController::chooseSavedAddress(const Address &place)
{
    if (!checkoutOpen())
        return;
    Group &group = editCheckoutGroup();
    group.address = place.line();
    group.deliveryAddress = place;
    group.longitude = place.longitude;
    group.latitude = place.latitude;
    // A place without a city code names no city to trust; one the machine
    // does not know leaves the chosen city as it was.
    if (!place.cityCode.isEmpty() && m_uses.knownCities) {
        const QList<City> cities = m_uses.knownCities();
        const auto city = std::find_if(cities.cbegin(), cities.cend(),
            [&place](const City &c) { return c.name.compare(place.cityName, Qt::CaseInsensitive) == 0; });
        if (city != cities.cend()) {
            group.cityId = city->id.value_or(0);
            group.city = *city;
        }
    }
    updateOrdersLocation();
}

void GroupController::setPosition(double latitude, double longitude)
{
    if (!checkoutOpen())
        return;
    Group &group = editCheckoutGroup();
    group.latitude = latitude;
    group.longitude = longitude;
    updateOrdersLocation();
}

void GroupController::choosePlace(double latitude, double longitude, const Address &place)
{
    if (!checkoutOpen())
        return;
    Group &group = editCheckoutGroup();
    group.latitude = latitude;
    group.longitude = longitude;
    group.address = place.pickedLine(group.address);
    group.deliveryAddress = place;
    // The place found names its city (a map pick gives no city code): the
    // fee follows it; a city the machine does not know leaves it as it was.
    if (m_uses.knownCities)
        if (const std::optional<City> city = City::ofPlace(m_uses.knownCities(), place.cityName)) {
            group.cityId = city->id.value_or(0);
            group.city = *city;
        }
    updateOrdersLocation();
}

QVariantMap GroupController::deliveryPlace() const
{
    const Group &group = checkoutGroup();
    return group.deliveryAddress ? group.deliveryAddress->toJson().toVariant().toMap() : QVariantMap();
}

bool GroupController::hasNamedPlace() const
{
    const Group &group = checkoutGroup();
    return group.deliveryAddress && group.deliveryAddress->name.has_value();
}

void GroupController::chooseRelay(const Relay &relay)
{
    Group &group = editCheckoutGroup();
    group.relayId = relay.id.value_or(0);
    group.relay = relay;
    updateOrdersLocation();
}

void GroupController::chooseSpeed(const QString &speed)
{
    Group &group = editCheckoutGroup();
    group.deliverySpeed = speed;
    // Each order takes its own fee of that speed too: the group's fee is
    // their sum when it is shown and posted.
    const auto speedFee = [&speed](const auto &priced) -> std::optional<double> {
        if (speed == u"EXPRESS")
            return priced.expressFee;
        if (speed == u"PREMIUM")
            return priced.premiumFee;
        if (speed == u"NORMAL")
            return priced.normalFee;
        return std::nullopt;
    };
    if (const std::optional<double> fee = speedFee(group)) {
        group.transport = *fee;
        for (Order &order : group.orders)
            order.transport = speedFee(order).value_or(order.transport);
    }
    updateOrdersLocation();
}

void GroupController::setContact(const QString &name, const QString &phone)
{
    Group &group = editCheckoutGroup();
    group.customerName = name;
    group.contactPhone = phone;
    updateOrdersDetails();
}

void GroupController::setWhatsapp(const QString &number)
{
    editCheckoutGroup().whatsapp = number;
    refreshCheckoutGroup();
}

void GroupController::setDescription(const QString &text)
{
    editCheckoutGroup().description = text;
    updateOrdersDetails();
}

void GroupController::choosePaymentType(const QString &type)
{
    if (type == u"COD" && !checkoutGroup().canCOD())
        return;
    editCheckoutGroup().paymentType = type;
    updateOrdersLocation();
}

void GroupController::choosePaymentMethod(const QString &code)
{
    editCheckoutGroup().paymentMethod = code;
    updateOrdersDetails();
}

void GroupController::setPaymentPhone(const QString &number)
{
    editCheckoutGroup().paymentPhone = number;
    updateOrdersDetails();
}

QVariantList GroupController::paymentMethods() const
{
    QVariantList out;
    // The offer may clear a payment type the delivery cannot take, in place.
    for (const PaymentMethod &method : m_checkoutGroup->getPaymentMethods())
        out.append(QVariant::fromValue(method));
    return out;
}

QVariantList GroupController::cityRelays() const
{
    QVariantList out;
    if (checkoutGroup().city)
        for (const Relay &relay : checkoutGroup().city->relays)
            out.append(QVariant::fromValue(relay));
    return out;
}

bool GroupController::cityOffersHome() const
{
    return checkoutGroup().city && checkoutGroup().city->homeDeliveries == 1;
}

bool GroupController::cityHasRelays() const
{
    return checkoutGroup().city && !checkoutGroup().city->relays.isEmpty();
}

QString GroupController::cityName() const
{
    return checkoutGroup().city ? checkoutGroup().city->name : QString();
}

QString GroupController::relayName() const
{
    return checkoutGroup().relay ? checkoutGroup().relay->name : QString();
}
