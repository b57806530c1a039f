// The placed group's payment polling and the buyer's group history: paged
// from the server, upserted, and found by id for the checkout and cart pages.

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/cart/controllers/CartSupport.h"
#include "features/cart/controllers/GroupController.h"
#include "features/cart/providers/GroupProvider.h"
#include "features/cart/providers/PaymentProvider.h"
#include "features/location/providers/LocationEndpoints.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/NextSignal.h"
#include "platform/kvstore/KvContainer.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Shown when a payment reply cannot be read or is refused for its amounts. In both cases the
// payment may have gone through, so the text does not call it failed. It is held untranslated, and
// each use passes it through tr_ when the message is shown.
const QString kPaymentUnconfirmed
    = QStringLiteral("The payment could not be confirmed. Please check your orders before paying again.");

} // namespace

// The text returned names the field and the amount for the log; checkPaymentNow tests only whether
// it is empty and shows the buyer a general message instead.
QString GroupController::paymentAmountsError(double confirmedTotal, const Group &answered)
{
    const std::pair<const char *, double> amounts[] = {
        { "total", answered.total },
        { "group_total", answered.groupTotal },
        { "transport", answered.transport },
        { "relay_fee", answered.relayFee },
    };
    // Runs before the comparison below, which could not catch a NaN group_total: a comparison with
    // NaN is false, so it would count as equal.
    for (const auto &[name, amount] : amounts)
        if (!cartsupport::isAmount(amount))
            return QStringLiteral("%1 is no amount (%2)").arg(QLatin1StringView(name)).arg(amount);
    // Totals may differ by less than half a hundredth, which absorbs rounding in the doubles. For
    // a confirmed 100.00, an answer of 100.004 passes and one of 100.01 is refused.
    if (std::abs(answered.groupTotal - confirmedTotal) >= 0.005)
        return QStringLiteral("group_total %1, the order was confirmed for %2")
            .arg(answered.groupTotal)
            .arg(confirmedTotal);
    return {};
}

void GroupController::checkPayment(const Group &group, int attempt)
{
    // One poll runs at a time, and only for a group at status 1 with a payment. Counted from 0,
    // attempts 0 to 10 are let through, so a payment is asked about at most 11 times, each after a
    // wait of five seconds.
    if (m_polling || group.paymentId <= 0 || attempt >= 11 || group.status != 1)
        return;
    // Set before the task starts, so a second call during the five-second wait is turned away by
    // the guard above.
    m_polling = true;
    Q_EMIT checkingChanged();
    Q_EMIT changed();
    startDetached(checkPaymentNow(group, attempt), QStringLiteral("groups: checking a payment"));
}

// Takes the group by value: the coroutine outlives the call that started it, and a reference would
// dangle after the first co_await.
QCoro::Task<> GroupController::checkPaymentNow(Group group, int attempt)
{
    // The controller can be destroyed during any co_await below, so self is tested after each one
    // before a member is touched.
    QPointer<GroupController> self(this);
    auto waiting = m_uses.wait(std::chrono::seconds(5));
    co_await waiting;
    // A transport-fee check still running is waited for, not raced.
    while (self && m_transportRuns > 0) {
        // Waited for in a loop, since another fee check may have started by the time this
        // coroutine resumes.
        auto settled = nextSignal(this, &GroupController::transportSettled);
        co_await settled;
    }
    if (!self)
        co_return;
    auto sending = Provider::send(
        PaymentProvider::paymentRow(m_uses.signedIn()), { .ids = { QString::number(group.paymentId) } });
    ApiReply reply = co_await sending;
    if (!self)
        co_return;
    // Cleared before the reply is judged, so that each early return below leaves polling possible
    // again and the retry at the end is not refused by checkPayment's own guard.
    m_polling = false;
    Q_EMIT checkingChanged();
    const JsonIn root = reply.json();
    // A reply that arrived well but carries an "error" member counts as a failure too.
    if (!reply.ok() || (root.isObject() && root.contains(u"error"))) {
        messages()->showError(reply.errorMessage());
        co_return;
    }
    // Without a "payable" there is nothing to judge: the polling ends here with no message and the
    // groups stay as they are.
    if (!root.isObject() || !root.contains(u"payable"))
        co_return;
    Group payable;
    try {
        payable = Group::fromJson(root.member(u"payable"));
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << QStringLiteral("groups: payment reply unreadable:") << e.what();
        messages()->showError(tr_(kPaymentUnconfirmed));
        co_return;
    }
    // Taken only for the group and payment asked about: a "paid" for another
    // group must not tell this buyer the order went through.
    if (!payable.id || payable.id != group.id
        || (payable.paymentId > 0 && payable.paymentId != group.paymentId)) {
        // A reply without a group id also ends here, logged as group 0. A payment id of 0 or less
        // in the reply is not compared, so such a reply is matched by its group id alone.
        qCWarning(lcControllers).noquote()
            << QStringLiteral("groups: a payment reply about group %1 refused for group %2")
                   .arg(payable.id.value_or(0))
                   .arg(group.id.value_or(0));
        messages()->showError(tr_(cartsupport::kUnknownError));
        co_return;
    }
    // The group's amounts come from the payment's answer as from the
    // placing's: one that is no amount, or another total than the one the
    // buyer confirmed, changes nothing and tells nobody it went through.
    const double confirmed = m_confirmedTotals.value(group.id.value_or(0), group.groupTotal);
    // For a group with no total recorded in m_confirmedTotals, the group's own groupTotal from
    // before the reply stands in as the confirmed one.
    if (const QString wrong = paymentAmountsError(confirmed, payable); !wrong.isEmpty()) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("groups: a payment reply about group %1 refused: %2")
                   .arg(group.id.value_or(0))
                   .arg(wrong);
        messages()->showError(tr_(kPaymentUnconfirmed));
        co_return;
    }
    // The buyer may have opened another checkout during the wait; that one must not be replaced by
    // this group.
    if (payable.id && checkoutGroup().id == payable.id)
        setCheckoutGroup(payable);
    addGroup(payable);
    // Status 1 is still waiting: attempt 9 leads to attempt 10, while after attempt 10 the buyer
    // is told that the order awaits confirmation and the polling stops. Status 2 and above, or -2,
    // counts as placed; whatever remains, such as 0 or -1, is reported as unsuccessful.
    if (payable.status == 1) {
        if (attempt + 1 >= 11)
            messages()->showInfo(tr_(QStringLiteral("This order is awaiting a payment confirmation.")));
        else
            checkPayment(payable, attempt + 1);
    } else if (payable.status >= 2 || payable.status == -2) {
        Q_EMIT changed();
        if (m_uses.reloadUser)
            m_uses.reloadUser();
        messages()->showSuccess(tr_(QStringLiteral("Order successfully placed.")));
        if (m_uses.reloadBuyerOrders)
            m_uses.reloadBuyerOrders();
        Navigation::off(QStringLiteral("/groups"));
    } else {
        messages()->showError(tr_(QStringLiteral("Payment unsuccessful")));
    }
}

// Looks in the checkout group, then in the history, then asks the server; refresh goes straight to
// the server. Whatever is found also becomes the checkout group, so this is more than a lookup. An
// id that is not a number gives nullopt without a message.
QCoro::Task<std::optional<Group>> GroupController::getGroup(QString groupId, bool refresh)
{
    QPointer<GroupController> self(this);
    if (groupId.isEmpty())
        co_return std::nullopt;
    bool isNumber = false;
    const qint64 id = groupId.toLongLong(&isNumber);
    if (!isNumber)
        co_return std::nullopt;
    if (!refresh) {
        // The checkout group it already is keeps its sharing with the basket.
        if (checkoutGroup().id == id)
            co_return checkoutGroup();
        for (const Group &group : std::as_const(m_groups))
            if (group.id == id) {
                setCheckoutGroup(group);
                co_return group;
            }
    }
    // The same flag holds back searchGroupsFromServer, so no history page is requested while this
    // fetch runs.
    setLoading(true);
    auto sending
        = Provider::send(GroupProvider::groupRow(m_uses.signedIn()), { .ids = { QString::number(id) } });
    ApiReply reply = co_await sending;
    if (!self)
        co_return std::nullopt;
    setLoading(false);
    const std::optional<Group> found = reply.ok() ? readGroup(reply) : std::nullopt;
    if (!found) {
        messages()->showError(reply.errorMessage());
        co_return std::nullopt;
    }
    setCheckoutGroup(*found);
    co_return found;
}

// The basket's counterpart of getGroup: a group held in the history is used without asking the
// server. A failed request shows no message and leaves the basket as it was.
QCoro::Task<> GroupController::loadGroup(QString groupId)
{
    QPointer<GroupController> self(this);
    bool isNumber = false;
    const qint64 id = groupId.toLongLong(&isNumber);
    if (!isNumber)
        co_return;
    for (const Group &group : std::as_const(m_groups))
        if (group.id == id) {
            setCartGroup(group);
            co_return;
        }
    auto sending
        = Provider::send(GroupProvider::groupRow(m_uses.signedIn()), { .ids = { QString::number(id) } });
    ApiReply reply = co_await sending;
    if (!self || !reply.ok())
        co_return;
    if (const std::optional<Group> found = readGroup(reply))
        setCartGroup(*found);
}

// True also covers the calls that send nothing, because paging was reset or a load is already
// running; false means that the reply failed or could not be read, or that the controller is gone.
QCoro::Task<bool> GroupController::searchGroupsFromServer()
{
    QPointer<GroupController> self(this);
    Q_EMIT changed();
    // A `to` of 0 ends the paging: this call only resets it, and a later call starts again from
    // the default page.
    if (pagination.to == 0) {
        pagination = Pagination();
        qCDebug(lcControllers) << "going back";
        co_return true;
    }
    if (m_loading)
        co_return true;
    setLoading(true);
    Json query = pagination.toJson();
    query.set(u"api", Json(QStringLiteral("true")));
    query.set(u"me", Json(QStringLiteral("true")));
    auto sending
        = Provider::send(GroupProvider::historyRow(m_uses.signedIn()), { .payload = std::move(query) });
    ApiReply reply = co_await sending;
    if (!self)
        co_return false;
    setLoading(false);
    const JsonIn root = reply.json();
    if (!reply.ok() || !root.isObject()) {
        qCWarning(lcControllers).noquote()
            << "The order history could not be loaded:" << reply.bodyText().left(200);
        co_return false;
    }
    try {
        if (const std::optional<JsonIn> meta = root.object(u"meta"))
            pagination = Pagination::fromJson(*meta);
        // The page is read whole before any of it is merged, so an unreadable element leaves
        // m_groups untouched.
        QList<Group> page;
        root.member(u"data").forEach(
            [&page](const JsonIn &element) { page.append(Group::fromJson(element)); });
        for (const Group &group : std::as_const(page)) {
            auto held = std::find_if(
                m_groups.begin(), m_groups.end(), [&group](const Group &g) { return g.id == group.id; });
            if (held != m_groups.end())
                *held = group;
            else
                m_groups.append(group);
        }
    } catch (const std::exception &e) {
        qCWarning(lcControllers).noquote() << QStringLiteral("groups: history unreadable:") << e.what();
        co_return false;
    }
    // Highest id first, with a missing id counted as 0: ids 5, none, 9 become 9, 5, none. Sorting
    // comes before storeGroups so that the stored copy has the same order.
    std::stable_sort(m_groups.begin(), m_groups.end(),
        [](const Group &a, const Group &b) { return a.id.value_or(0) > b.id.value_or(0); });
    Q_EMIT groupsChanged();
    Q_EMIT changed();
    storeGroups();
    co_return true;
}

void GroupController::addGroup(const Group &group)
{
    // Ids match only when positive, as two groups without an id would otherwise compare equal. The
    // reference finds a group that was held before it had its id.
    for (Group &held : m_groups)
        if ((group.id.value_or(0) > 0 && held.id == group.id)
            || (!group.reference.isEmpty() && held.reference == group.reference)) {
            held = group;
            Q_EMIT groupsChanged();
            return;
        }
    // Goes to the end whatever its id; the next history page loaded sorts the list again.
    m_groups.append(group);
    Q_EMIT groupsChanged();
}

void GroupController::openCheckout(const QString &groupId)
{
    // Kept for refreshCheckout, which fetches by this id.
    m_checkoutId = groupId;
    m_checkoutState = CheckoutLoading;
    Q_EMIT checkoutStateChanged();
    QPointer<GroupController> self(this);
    // Captures nothing and takes self and id as parameters: those are copied into the coroutine's
    // frame, while captures would die with the lambda when openCheckout returns.
    auto open = [](QPointer<GroupController> self, QString id) -> QCoro::Task<> {
        auto asking = self->getGroup(id);
        const std::optional<Group> found = co_await std::move(asking);
        if (!self)
            co_return;
        if (!found) {
            qCWarning(lcControllers) << "The order could not be loaded";
            qCWarning(lcControllers).noquote() << "no group" << id.left(40);
        }
        self->m_checkoutState = found ? CheckoutReady : CheckoutMissing;
        Q_EMIT self->checkoutStateChanged();
        if (!found)
            co_return;
        // A checkout opened asks its fees anew.
        self->forgetPricedFees();
        // Must follow forgetPricedFees, since a check that matches the fees already priced asks
        // nothing.
        self->getTransport();
        if (self->m_uses.searchCities)
            self->m_uses.searchCities();
        if (self->m_uses.reloadUser)
            self->m_uses.reloadUser();
        if (self->m_uses.loadPaymentMethods)
            self->m_uses.loadPaymentMethods();
    };
    startDetached(open(self, groupId), QStringLiteral("groups: opening the checkout"));
}

void GroupController::refreshCheckout()
{
    const qint64 status = checkoutGroup().status;
    // A group at status 0 or -1 is never reloaded, as the server's copy would replace the buyer's
    // edits. Status 1 is reloaded only when nothing is loading; status 2 and above, or -2, in
    // either case.
    const bool reload
        = (!m_loading && (status >= 1 || status == -2)) || (m_loading && (status >= 2 || status == -2));
    if (!reload)
        return;
    auto again = [](QPointer<GroupController> self, QString id) -> QCoro::Task<> {
        auto asking = self->getGroup(id, true);
        const std::optional<Group> found = co_await std::move(asking);
        if (!self)
            co_return;
        self->setLoading(false);
        Q_EMIT self->changed();
        // getGroup replaced only the checkout group, so the history's copy is brought up to date
        // here.
        if (found)
            self->addGroup(*found);
    };
    startDetached(again(QPointer<GroupController>(this), m_checkoutId),
        QStringLiteral("groups: refreshing the checkout"));
}

void GroupController::reloadCartGroup(const QString &groupId)
{
    if (groupId.isEmpty())
        return;
    startDetached(loadGroup(groupId), QStringLiteral("groups: reloading the basket"));
}

void GroupController::refreshHistory()
{
    // List and paging are reset together, so the load starts from the default page and not from
    // where scrolling had got to.
    m_groups.clear();
    pagination = Pagination();
    Q_EMIT groupsChanged();
    startDetached(searchGroupsFromServer(), QStringLiteral("groups: loading the history"));
}

void GroupController::forgetHistory()
{
    m_groups.clear();
    Q_EMIT groupsChanged();
    // Removes one key and does not clear the container, which also holds the basket under "group".
    if (m_uses.groups)
        m_uses.groups->remove(QStringLiteral("groups"));
}

QString GroupController::lineTitle(const CartProduct &line) const
{
    // The product wins when a line has both; linePhoto keeps the same order, so title and photo
    // belong to the same record.
    if (line.product)
        return line.product->title;
    if (line.collection)
        return line.collection->title;
    return {};
}

QString GroupController::linePhoto(const CartProduct &line) const
{
    if (line.product)
        return line.product->getPhotoUrl();
    if (line.collection)
        return line.collection->getPhotoUrl();
    return {};
}

QString GroupController::lineVariantName(const CartProduct &line) const
{
    return line.variant ? line.variant->getName() : QString();
}

QStringList GroupController::lineSubProducts(const CartProduct &line) const
{
    QStringList out;
    // The quantity is the part's own, not multiplied by the line's: a line of 3 whose part has
    // quantity 2 still reads "2 " and the title.
    for (const Product &part : line.products)
        out << QString::number(part.quantity) + u' ' + part.title;
    return out;
}

bool GroupController::lineCanCod(const CartProduct &line) const
{
    // A line with only a collection has no product to ask and so gives false.
    return line.product && line.product->canCod(line.quantity);
}

QString GroupController::cartShopTitle(int cartIndex) const
{
    // The index comes from a view and may be out of range, where QList::at must not be called; a
    // cart without its shop record also gives an empty text.
    if (cartIndex < 0 || cartIndex >= cartGroup().carts.size() || !cartGroup().carts.at(cartIndex).shop)
        return {};
    return cartGroup().carts.at(cartIndex).shop->title;
}

QString GroupController::cartShopPhoto(int cartIndex) const
{
    if (cartIndex < 0 || cartIndex >= cartGroup().carts.size() || !cartGroup().carts.at(cartIndex).shop)
        return {};
    return cartGroup().carts.at(cartIndex).shop->getPhotoUrl();
}

int GroupController::cartShopId(int cartIndex) const
{
    if (cartIndex < 0 || cartIndex >= cartGroup().carts.size())
        return 0;
    // Read from the cart itself, so it works without the shop record; 0 stands for an index out of
    // range.
    return int(cartGroup().carts.at(cartIndex).shopId);
}

void GroupController::loadCities(const QString &term)
{
    auto load = [](QPointer<GroupController> self, QString term) -> QCoro::Task<> {
        Json query = Pagination().toJson();
        query.set(u"term", Json(term));
        // self needs no test yet: a QCoro task runs at once up to its first co_await, still inside
        // loadCities.
        const Group &group = self->checkoutGroup();
        query.set(
            u"country_code", Json(group.deliveryAddress ? group.deliveryAddress->countryCode : QString()));
        auto sending = Provider::send(endpoints::location::getCities, { .payload = std::move(query) });
        ApiReply reply = co_await sending;
        if (!self || !reply.ok() || !reply.json().isObject())
            co_return;
        // Filled apart from m_cities, so a failed reply leaves the previous list showing. If an
        // element cannot be read, the cities before it are still published.
        QVariantList cities;
        try {
            reply.json().member(u"data").forEach([&cities](const JsonIn &element) {
                cities.append(QVariant::fromValue(City::fromJson(element)));
            });
        } catch (const std::exception &e) {
            qCWarning(lcControllers).noquote() << QStringLiteral("groups: cities unreadable:") << e.what();
        }
        self->m_cities = cities;
        Q_EMIT self->citiesChanged();
    };
    startDetached(load(QPointer<GroupController>(this), term), QStringLiteral("groups: loading the cities"));
}
