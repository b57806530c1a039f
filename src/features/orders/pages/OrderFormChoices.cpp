// The order form's choices: the marketing pickers (source, network,
// campaign), the payment method, the customer or user the order is for, and
// the delivery's city, relay, place and saved addresses.

#include "features/orders/pages/OrderFormModel.h"

#include "controllers/DataController.h"
#include "core/RecordRows.h"
#include "core/format/Format.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/pages/OrderMarketing.h"
#include "features/orders/pages/OrderRows.h"
#include "features/stocks/StockApp.h"
#include "models/delivery/Address.h"
#include "models/delivery/City.h"
#include "models/delivery/Relay.h"
#include "models/procurement/Warehouse.h"
#include "platform/Log.h"
#include "widgets/paging/StorePageSource.h"
#include <QDebug>

// ---- Marketing pickers ------------------------------------------------------------

QVariantList OrderFormModel::marketingItems(const QString &kind) const
{
    // The records come from the hub, limited to the order's shop. An unknown kind gives an empty
    // list instead of reaching the marketing helpers.
    const DataController *hub = data();
    if (!hub || !orderMarketing::isKind(kind))
        return {};
    return orderMarketing::items(*hub, kind, order().shopId);
}

QVariantList OrderFormModel::marketingSelected(const QString &kind) const
{
    // Reads the selection held for the controller's filters, not the choice written on the order;
    // marketingName and marketingId read the latter.
    const OrderController *controller = orders();
    if (!controller || !orderMarketing::isKind(kind))
        return {};
    return orderMarketing::filterSelection(*controller, kind);
}

QString OrderFormModel::marketingName(const QString &kind) const
{
    return orderMarketing::chosenName(order(), kind);
}

QVariantMap OrderFormModel::marketingNames() const
{
    // All four names travel as one map, so tellFigures can compare them together and tell
    // marketingChanged once when one of them differs.
    QVariantMap names;
    for (const QString &kind : { QStringLiteral("campaign"), QStringLiteral("medium"),
             QStringLiteral("source"), QStringLiteral("promotion") })
        names.insert(kind, marketingName(kind));
    return names;
}

double OrderFormModel::marketingId(const QString &kind) const
{
    // The id is handed out as a double, the number type of QML; whole numbers stay exact up to
    // 2^53.
    return double(orderMarketing::chosenId(order(), kind));
}

void OrderFormModel::pickMarketing(const QString &kind, const QVariantMap &row)
{
    CounterOrder *current = counter();
    if (!current || !orderMarketing::isKind(kind))
        return;
    // The form is refreshed only when choose reports that it took the row.
    if (orderMarketing::choose(current->editOrder(), kind, row))
        refresh();
}

void OrderFormModel::mergeMarketing(const QString &kind, const QVariantList &rows)
{
    DataController *hub = data();
    if (!hub || !orderMarketing::isKind(kind))
        return;
    // The rows go into the hub, not into the order, so it is the controller's changed signal that
    // tells listeners about them.
    orderMarketing::merge(*hub, kind, rows);
    if (OrderController *controller = orders())
        Q_EMIT controller->changed();
}

QVariantMap OrderFormModel::marketingQuery() const
{
    return {
        { QStringLiteral("shop"), QString::number(order().shopId) },
        { QStringLiteral("per_page"), QStringLiteral("10") },
        { QStringLiteral("simple"), QStringLiteral("1") },
        { QStringLiteral("my"), QStringLiteral("1") },
    };
}

LocalPageSource *OrderFormModel::marketingSource(const QString &kind)
{
    DataController *hub = data();
    // A local source exists only while the hub is offline. Online the answer is null, also for an
    // unknown kind, so the caller has to be ready for it.
    if (!hub || !hub->isOffline() || !orderMarketing::isKind(kind))
        return nullptr;
    // One source is held per kind and shop: "source" on an order of shop 12 gives the key
    // "source/12". Asking again returns the same object, and an order of another shop gets its
    // own.
    const QString key = kind + QLatin1Char('/') + QString::number(order().shopId);
    if (LocalPageSource *held = m_marketingSources.value(key))
        return held;
    auto *source = new OrderMarketingSource(hub, kind, order().shopId, this);
    m_marketingSources.insert(key, source);
    return source;
}

// ---- Payment and customer -------------------------------------------------------------

void OrderFormModel::choosePaymentMethod(const QString &code)
{
    // Like the other plain setters here, this hands the value to the counter order, which holds
    // the rules, and does nothing while there is no controller.
    if (CounterOrder *current = counter())
        current->choosePaymentMethod(code);
}

void OrderFormModel::setPaymentPhone(const QString &phone)
{
    if (CounterOrder *current = counter())
        current->setPaymentPhone(phone);
}

void OrderFormModel::pickCustomer(const Customer &customer)
{
    if (CounterOrder *current = counter())
        current->pickCustomer(customer);
}

void OrderFormModel::pickUser(const User &user)
{
    if (CounterOrder *current = counter())
        current->pickUser(user);
}

QVariantList OrderFormModel::customerItems() const
{
    QVariantList out;
    if (const DataController *hub = data())
        for (const Customer &customer : hub->customers())
            if (customer.shopId == order().shopId)
                out.append(QVariant::fromValue(customer));
    return out;
}

LocalPageSource *OrderFormModel::customerSource()
{
    DataController *hub = data();
    if (!hub || !hub->isOffline())
        return nullptr;
    // The chosen branches narrow the customers. Without a stock controller the list stays empty,
    // and a branch without an id goes in as 0.
    QVariantList branches;
    if (const StockController *stock = stocks())
        for (const Warehouse &branch : stock->chosenBranches())
            branches.append(double(branch.id.value_or(0)));
    // The branches are part of the key: shop 12 with branches 3 and 5 gives "12/3/5". A changed
    // choice therefore gets a source of its own, and one already in use by a view keeps its
    // filter.
    QString key = QString::number(order().shopId);
    for (const QVariant &branch : std::as_const(branches))
        key += u'/' + branch.toString();
    if (LocalPageSource *held = m_customerSources.value(key))
        return held;
    auto *source = new StorePageSource(hub, QStringLiteral("customer"), order().shopId, this);
    // Set before the source is stored and returned, so no caller gets it without its branches.
    source->setProperty("warehouses", branches);
    m_customerSources.insert(key, source);
    return source;
}

void OrderFormModel::mergeCustomers(const QVariantList &rows)
{
    DataController *hub = data();
    if (!hub)
        return;
    takeRecordRows<Customer>(rows, [hub](const Customer &customer) { hub->addCustomer(customer); });
    if (OrderController *controller = orders())
        Q_EMIT controller->changed();
}

QString OrderFormModel::ordersSumOf(const Customer &customer) const
{
    // A customer that carries no shop is priced with an empty currency code.
    return formatPrice(customer.shop ? customer.shop->currencyCode : QString(), customer.ordersSum);
}

void OrderFormModel::removeCustomer()
{
    if (CounterOrder *current = counter())
        current->removeCustomer();
}

void OrderFormModel::setCustomerName(const QString &name)
{
    if (CounterOrder *current = counter())
        current->setCustomerName(name);
}

void OrderFormModel::setCustomerPhone(const QString &phone)
{
    if (CounterOrder *current = counter())
        current->setCustomerPhone(phone);
}

void OrderFormModel::setCustomerAddress(const QString &address)
{
    if (CounterOrder *current = counter())
        current->setCustomerAddress(address);
}

QString OrderFormModel::cityName() const
{
    return order().city ? order().city->name : QString();
}

bool OrderFormModel::offersHome() const
{
    // Home delivery needs a chosen city whose homeDeliveries is exactly 1; another value counts as
    // not offered.
    return order().city && order().city->homeDeliveries == 1;
}

bool OrderFormModel::offersRelay() const
{
    return order().city && !order().city->relays.isEmpty();
}

QString OrderFormModel::relayName() const
{
    return order().relay ? order().relay->name : QString();
}

QVariantList OrderFormModel::relays() const
{
    QVariantList out;
    // The relays keep the order of the city's list, so a row's position is the index that
    // pickRelay takes.
    if (order().city)
        for (const Relay &relay : order().city->relays)
            out.append(QVariant::fromValue(relay));
    return out;
}

void OrderFormModel::pickCity(const City &city)
{
    CounterOrder *current = counter();
    // A city is taken only while the counter order reports its details as open; otherwise the pick
    // is dropped without a message.
    if (!current || !current->detailsOpen())
        return;
    current->pickCity(city);
}

void OrderFormModel::setDeliveryType(const QString &type)
{
    if (CounterOrder *current = counter())
        current->setDeliveryType(type);
}

void OrderFormModel::pickRelay(int index)
{
    if (CounterOrder *current = counter())
        current->pickRelay(index);
}

void OrderFormModel::setDeliveryPosition(double latitude, double longitude)
{
    if (CounterOrder *current = counter())
        current->setDeliveryPosition(latitude, longitude);
}

void OrderFormModel::setDeliveryPlace(double latitude, double longitude, const Address &place)
{
    if (CounterOrder *current = counter())
        current->setDeliveryPlace(latitude, longitude, place);
}

QVariantList OrderFormModel::savedAddresses() const
{
    QVariantList out;
    // One row per address, in the customer's own order, because pickSavedAddress takes the row's
    // position. An address without a name or text keeps its row with empty strings, so the
    // positions never shift.
    if (order().customer)
        for (const Address &address : order().customer->addresses)
            out.append(QVariant::fromValue(OrderSavedAddress { .name = address.name.value_or(QString()),
                .formattedAddress = address.formattedAddress.value_or(QString()) }));
    return out;
}

void OrderFormModel::pickSavedAddress(int index)
{
    CounterOrder *current = counter();
    // The index comes from a view and the customer may have changed since the rows were drawn, so
    // both are checked before the list is read.
    if (!current || !order().customer || index < 0 || index >= order().customer->addresses.size())
        return;
    // A copy, not a reference: the address stays whole whatever the pick does to the customer it
    // was read from.
    const Address address = order().customer->addresses.at(index);
    qCDebug(lcPages).noquote() << QStringLiteral("order form: saved address")
                               << QString::fromUtf8(address.toJson().dump());
    current->pickSavedAddress(address);
}

void OrderFormModel::pickRelayCode(const QString &code)
{
    if (!order().city)
        return;
    const QList<Relay> &relays = order().city->relays;
    // The first relay with the code wins, and an unknown code leaves the order as it was. The list
    // is a reference into the order, which the pick may change, so the loop has to end right after
    // it.
    for (qsizetype i = 0; i < relays.size(); ++i)
        if (relays.at(i).code == code) {
            pickRelay(int(i));
            return;
        }
}

QVariantList OrderFormModel::knownCities() const
{
    QVariantList out;
    if (const CounterOrder *current = counter())
        for (const City &city : current->knownCities())
            out.append(QVariant::fromValue(city));
    return out;
}

void OrderFormModel::keepCities(const QVariantList &rows)
{
    CounterOrder *current = counter();
    if (!current)
        return;
    QList<City> cities;
    for (const QVariant &row : rows) {
        // The type must match exactly, since value() on a foreign row would give a blank city.
        // Such a row is logged and skipped, and the others are still kept.
        if (row.metaType() == QMetaType::fromType<City>())
            cities.append(row.value<City>());
        else
            qCWarning(lcPages).noquote()
                << QStringLiteral("order form: a city row that is no city was left out:")
                << row.metaType().name();
    }
    current->keepCities(cities);
}
