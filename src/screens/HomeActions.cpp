/*
 * Turns a tap on an entry of the action sheet into a new record and the route of its form. One
 * static table drives both the list and most routes: entries() filters it by the right to create
 * each model, and routeFor() matches a key against it. start() ties the steps together in order:
 * it takes the account's shop, then either hands a new order to its controller or works out the
 * route and prepares the record. The controllers are looked up beforehand and held weakly, so each
 * use checks for null.
 */
#include "screens/HomeActions.h"

#include "controllers/AuthController.h"
#include "controllers/shop/ShopController.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/customers/controllers/CustomerController.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/expenses/controllers/ExpenseController.h"
#include "features/orders/controllers/OrderController.h"
#include "features/promotions/controllers/PromotionController.h"
#include "features/purchases/controllers/PurchaseController.h"
#include "features/returns/controllers/ReturnController.h"
#include "features/suppliers/controllers/SupplierController.h"
#include "features/supplies/controllers/BatchController.h"

#include "controllers/workflow/DateText.h"
#include "core/messages/Detached.h"
#include "platform/ProgramServices.h"
#include "utils/Permissions.h"

#include <QDateTime>
#include <QUrl>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The static is made on first use and shared by every HomeActions in the process. An empty
// function means that no check is installed.
HomeActions::PermissionCheck &permissionCheck()
{
    static HomeActions::PermissionCheck check;
    return check;
}

// One row of the sheet. A null form marks an entry whose route routeFor() builds by hand.
struct Entry
{
    const char16_t *key;
    const char16_t *model;
    bool scan;
    // The shop's form this entry opens: "/businesses/S" + form + "?&shop_id=S".
    const char16_t *form;
};

// Row order is sheet order. The keys are also spelled out in routeFor(), prepare() and start(), so
// a renamed key must change there too. The model is what the create right is asked for, which is
// why New Supply carries Batch.
constexpr Entry entryTable[] = {
    { u"New Product", u"Product", false, nullptr },
    { u"New Order", u"Order", true, u"/new_order" },
    { u"New Delivery", u"Delivery", true, u"/new_delivery" },
    { u"New Collection", u"Collection", false, nullptr },
    { u"New Customer", u"Customer", false, u"/edit_customer/0" },
    { u"New Supplier", u"Supplier", false, u"/edit_supplier/0" },
    { u"New Expense", u"Expense", false, u"/edit_expense/0" },
    { u"New Purchase", u"Purchase", false, u"/edit_purchase/0" },
    { u"New Supply", u"Batch", false, u"/new_batch" },
    { u"New Promotion", u"Promotion", false, u"/new_promotion" },
    { u"New Return", u"Return", true, u"/new_return" },
};

QString num(qint64 n)
{
    return QString::number(n);
}

} // namespace

HomeActions::HomeActions(QObject *parent)
    : QObject(parent)
{
}

HomeActions::HomeActions(const ProgramServices &services, QObject *parent)
    : QObject(parent)
{
    takeServices(services);
}

// An object made by QML is not yet tied to its engine in the constructor, so the lookup waits for
// this call.
void HomeActions::classBegin()
{
    takeServices(ProgramServices::of(this));
}

// Call it once per object: a second call would connect to the shop controller again and double
// each entriesChanged.
void HomeActions::takeServices(const ProgramServices &services)
{
    m_services = Services { .session = services.find<AuthController>(),
        .shops = services.find<ShopController>(),
        .returns = services.find<ReturnController>(),
        .deliveries = services.find<DeliveryController>(),
        .purchases = services.find<PurchaseController>(),
        .customers = services.find<CustomerController>(),
        .suppliers = services.find<SupplierController>(),
        .batches = services.find<BatchController>(),
        .orders = services.find<OrderController>(),
        .expenses = services.find<ExpenseController>(),
        .promotions = services.find<PromotionController>() };
    // A change in the shop controller may bring other rights, so views are told to read entries()
    // again.
    if (ShopController *shops = m_services.shops)
        connect(shops, &ShopController::changed, this, &HomeActions::entriesChanged);
}

// Installs the check for all instances at once; an empty function brings back the signed-in user's
// rights. No signal goes out, so a view already showing the list keeps it until the next
// entriesChanged.
void HomeActions::setPermissionCheck(PermissionCheck check)
{
    permissionCheck() = std::move(check);
}

QVariantList HomeActions::entries() const
{
    QVariantList out;
    // Without a check of its own (tests install one) the signed-in user's rights decide.
    const PermissionCheck allowed = permissionCheck()
        ? permissionCheck()
        : PermissionCheck([](const QString &action, const QString &model) { return can(action, model); });
    // Rights are asked afresh on each read and nothing is cached; a refused row is left out of the
    // list.
    for (const Entry &e : entryTable) {
        const QString model = QString::fromUtf16(e.model);
        if (!allowed(QStringLiteral("create"), model))
            continue;
        out.append(QVariant::fromValue(
            HomeAction { .key = QString::fromUtf16(e.key), .model = model, .scan = e.scan }));
    }
    return out;
}

QString HomeActions::routeFor(const QString &key, int shopId, int userId) const
{
    const QString s = num(shopId);
    // This route carries a uid instead of a shop path. The clock gives milliseconds, so the
    // microseconds passed on end in 000. Percent-encoding keeps a character such as & in the uid
    // from splitting the query.
    if (key == u"New Product")
        return u"/products/0?&uid="_s
            + QString::fromUtf8(QUrl::toPercentEncoding(ProductController::newProductUid(
                userId, shopId, QDateTime::currentMSecsSinceEpoch() * 1000)));
    if (key == u"New Collection")
        return u"/collections/0?&shopId="_s + s;
    // With shop 7, New Expense gives /businesses/7/edit_expense/0?&shop_id=7. A key that matches
    // no row with a form falls through to the empty string.
    for (const Entry &e : entryTable) {
        if (e.form && key == QStringView(e.key))
            return u"/businesses/"_s + s + QString::fromUtf16(e.form) + u"?&shop_id="_s + s;
    }
    return {};
}

QString HomeActions::purchaseReference(int shopId, qint64 epochMillis, int purchaseCount)
{
    return PurchaseController::shopReference(shopId, epochMillis, purchaseCount);
}

// Only the date of now is used, so two calls on one day with the same shop and count pass on the
// same values.
QString HomeActions::supplyReference(int shopId, const QDateTime &now, int supplyCount)
{
    return BatchController::supplyReference(shopId, now.date(), supplyCount);
}

QString HomeActions::routeForSession(const QString &key) const
{
    const AuthController *session = m_services.session;
    if (!session)
        return routeFor(key, 0, 0);
    // Any account but a shop's gives shop id 0, so New Order would then lead to
    // /businesses/0/new_order?&shop_id=0.
    const Account &account = session->account();
    // A shop account's type id is its shop's id.
    const qint64 shopId = account.type == u"shop" ? account.typeId : 0;
    return routeFor(key, int(shopId), int(session->user().id));
}

// Product, collection and order have no branch here, so their keys change nothing; neither does a
// key whose controller is gone.
void HomeActions::prepare(const QString &key) const
{
    // A sale at the counter, paid in cash now, unless the form says otherwise.
    const QDateTime now = QDateTime::currentDateTime();
    if (key == u"New Return") {
        if (ReturnController *returns = m_services.returns) {
            // The new record is made first, then copied, filled in and set back. Copying before
            // newReturn() would pick up the record shown last, and without setting it back the
            // changes would stay in the local copy. Delivery and expense follow the same steps.
            returns->newReturn();
            Return fresh = returns->currentReturn();
            fresh.paymentMethod = u"CASH"_s;
            fresh.createdAt = HeldDate(MicroDateTime(now));
            returns->setCurrentReturn(fresh);
        }
    } else if (key == u"New Delivery") {
        if (DeliveryController *deliveries = m_services.deliveries) {
            deliveries->newDelivery();
            Delivery fresh = deliveries->delivery();
            fresh.paymentMethod = u"CASH"_s;
            fresh.createdAt = Json(DateText::of(now));
            // The currency comes from the current shop, so the right shop has to be current before
            // this runs. Without a shop controller it is left empty.
            fresh.currencyCode = m_services.shops ? m_services.shops->currentShop().currencyCode : QString();
            deliveries->setCurrentDelivery(fresh);
        }
    } else if (key == u"New Expense") {
        // The form edits the controller's current expense: without a fresh
        // one it would open, and save over, the last expense shown.
        if (ExpenseController *expenses = m_services.expenses) {
            expenses->newExpense();
            Expense fresh = expenses->expense();
            fresh.date = Json(now.toString(Qt::ISODateWithMs));
            expenses->setExpense(fresh);
        }
    } else if (key == u"New Promotion") {
        if (PromotionController *promotions = m_services.promotions)
            promotions->newPromotion();
    } else if (key == u"New Purchase") {
        if (PurchaseController *purchases = m_services.purchases)
            purchases->prepareNew();
    } else if (key == u"New Customer") {
        // A fresh customer of the current shop; its save refreshes the list
        // and the shop's counters.
        if (CustomerController *customers = m_services.customers)
            customers->newRecord();
    } else if (key == u"New Supplier") {
        if (SupplierController *suppliers = m_services.suppliers)
            suppliers->newRecord();
    } else if (key == u"New Supply") {
        if (BatchController *batches = m_services.batches)
            batches->prepareNew();
    }
}

void HomeActions::takeAccountShop() const
{
    const AuthController *session = m_services.session;
    ShopController *shops = m_services.shops;
    if (!session || !shops || session->account().type != u"shop")
        return;
    const Account &account = session->account();
    // The shop record's own id wins: shop id 12 with type id 9 gives 12, while an account with no
    // shop record, or one whose id is 0, gives 9.
    const qint64 shopId = account.shop && account.shop->id > 0 ? account.shop->id : account.typeId;
    // The session's copy of the shop is the fresh one; the account may hold an older copy.
    const QList<Shop> &known = session->shops();
    const auto found
        = std::find_if(known.cbegin(), known.cend(), [&](const Shop &s) { return s.id == shopId; });
    // The account's own copy is used only when the session has none with this id. With neither,
    // the current shop stays as it was.
    if (found != known.cend())
        startDetached(shops->takeShop(*found), u"Taking the account's shop"_s);
    else if (account.shop && account.shop->id == shopId)
        startDetached(shops->takeShop(*account.shop), u"Taking the account's shop"_s);
}

QString HomeActions::start(const QString &key) const
{
    // Another shop may have been opened since the sheet: the record is the account's shop's.
    takeAccountShop();
    if (key == u"New Order") {
        // The order's reference, branch and shop are the order controller's
        // to make, as with the shop menu's "New Order".
        if (OrderController *orders = m_services.orders)
            startDetached(orders->newOrder(), u"Starting a new order"_s, TellUser::Yes);
        return {};
    }
    // The route is worked out before anything is prepared: an unknown key gives an empty route and
    // leaves the controllers' current records untouched.
    const QString route = routeForSession(key);
    if (!route.isEmpty())
        prepare(key);
    return route;
}

#include "moc_HomeActions.cpp"
