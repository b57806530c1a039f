/*
 * Loads one shop and makes it current, using a held copy where one will do and asking the server
 * otherwise. The current shop is tried first, then the user's own shops and the known ones. Other
 * actions can run during the wait, so the load notes the current-shop turn, the save count and the
 * photos beforehand and compares them afterwards to decide what the reply may replace. Figures the
 * query did not ask for are carried over from the current shop. The save counts sit in one static
 * table keyed by controller, which the saving code raises.
 */
#include "controllers/shop/ShopController.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopControllerState.h"
#include "controllers/workflow/DateText.h"
#include "core/messages/Detached.h"
#include "models/catalogue/Photo.h"
#include "models/people/User.h"
#include "platform/Log.h"
#include "platform/objectstore/Store.h"
#include "providers/ShopProvider.h"

#include <QDebug>
#include <QHash>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

Json shopStatisticsQuery(const ShopController::ShopQuery &query)
{
    Json out = Json::object();
    // A flag that is off is left out altogether and not sent as 0; the statistics key is sent in
    // every case.
    const auto flag = [&out](const char16_t *key, bool on) {
        if (on)
            out.set(key, Json(u"1"_s));
    };
    flag(u"today", query.today);
    flag(u"week", query.week);
    flag(u"month", query.month);
    flag(u"year", query.year);
    flag(u"delivery", query.delivery);
    flag(u"lead", query.lead);
    flag(u"customer", query.customer);
    flag(u"supplier", query.supplier);
    flag(u"prospect", query.prospect);
    flag(u"suspended", query.suspended);
    flag(u"suspended_supplier", query.suspendedSupplier);
    flag(u"count_in_out", query.countInOut);
    out.set(u"statistics", Json(u"true"_s));
    // The period hangs on its start. A start without an end runs up to the present moment, and an
    // end without a start is not sent.
    if (query.dateStart.isValid()) {
        out.set(u"date_start", Json(DateText::of(query.dateStart)));
        const QDateTime end = query.dateEnd.isValid() ? query.dateEnd : QDateTime::currentDateTime();
        out.set(u"date_end", Json(DateText::of(end)));
    }
    const auto text = [&out](const char16_t *key, const QString &value) {
        if (!value.isEmpty())
            out.set(key, Json(value));
    };
    text(u"order_status", query.orderStatus);
    text(u"purchase_status", query.purchaseStatus);
    text(u"batch_status", query.batchStatus);
    text(u"return_status", query.returnStatus);
    text(u"expense_status", query.expenseStatus);
    text(u"supplier_status", query.supplierStatus);
    text(u"customer_status", query.customerStatus);
    text(u"customer_id", query.customerId);
    text(u"sell_id", query.sellId);
    return out;
}

// The figures `members` of `from` copied into `to` unless they were asked for.
template<class... Member> void keepUnasked(Shop &to, const Shop &from, bool asked, Member... members)
{
    // The fold copies the listed members one after another. With query.today off, for example, the
    // four figures of today are taken from the held shop in place of those in the reply.
    if (!asked)
        ((to.*members = from.*members), ...);
}

// The result points into the list that was passed in, so it is good only until that list changes
// and must not be kept across a co_await.
const Shop *shopOfId(const QList<Shop> &shops, qint64 id)
{
    for (const Shop &shop : shops)
        if (shop.id == id)
            return &shop;
    return nullptr;
}

// Per controller, per shop id: the saves taken back from the server.
QHash<const ShopController *, QHash<qint64, quint64>> &savesTaken()
{
    static QHash<const ShopController *, QHash<qint64, quint64>> taken;
    return taken;
}

} // namespace

quint64 ShopSaves::count(const ShopController *shops, qint64 shopId)
{
    // A controller or shop that was never noted reads as 0, and reading adds no entry to the
    // table.
    return savesTaken().value(shops).value(shopId);
}

void ShopSaves::note(const ShopController *shops, qint64 shopId)
{
    // Ids of 0 or less name no saved shop and are not counted. The first note for a shop creates
    // its entry at 0 and raises it to 1.
    if (shopId > 0)
        ++savesTaken()[shops][shopId];
}

void ShopSaves::forget(const ShopController *shops)
{
    // The table is keyed by the controller's address. An entry left behind would pass its counts
    // to a later controller created at the same address.
    savesTaken().remove(shops);
}

Shop ShopController::withUnaskedFigures(Shop fetched, const ShopQuery &query) const
{
    // Figures held for another shop are not this one's: the reply stands alone.
    const Shop &held = m_currentShop;
    if (held.id != fetched.id)
        return fetched;
    // Each group of figures goes with the query flag that requests it. A query with only week set
    // takes the week's figures from the reply and the other groups listed here from the held shop.
    // A figure added to a flag's answer has to be listed here too, or a query without that flag
    // would overwrite it.
    keepUnasked(fetched, held, query.today, &Shop::todaySales, &Shop::todayPurchases, &Shop::todayExpenses,
        &Shop::todayBatches);
    keepUnasked(fetched, held, query.week, &Shop::weekSales, &Shop::weekPurchases, &Shop::weekExpenses,
        &Shop::weekBatches);
    keepUnasked(fetched, held, query.month, &Shop::monthSales, &Shop::monthPurchases, &Shop::monthExpenses,
        &Shop::monthBatches);
    keepUnasked(fetched, held, query.year, &Shop::yearSales, &Shop::yearPurchases, &Shop::yearExpenses,
        &Shop::yearBatches);
    keepUnasked(fetched, held, query.lead, &Shop::leadsCount);
    keepUnasked(fetched, held, query.delivery, &Shop::pendingShippingsCount, &Shop::todayDeliveriesCount,
        &Shop::upcomingDeliveriesCount, &Shop::completedDeliveriesCount, &Shop::delayedDeliveriesCount,
        &Shop::cancelledDeliveriesCount);
    keepUnasked(fetched, held, query.customer, &Shop::customersCount);
    keepUnasked(
        fetched, held, query.supplier, &Shop::suppliersCount, &Shop::expensesCount, &Shop::purchasesCount);
    keepUnasked(fetched, held, query.prospect, &Shop::prospectsCount);
    keepUnasked(fetched, held, query.suspended, &Shop::suspendedCustomersCount);
    keepUnasked(fetched, held, query.suspendedSupplier, &Shop::suspendedSuppliersCount);
    keepUnasked(fetched, held, query.countInOut, &Shop::stockIn, &Shop::stockOut);
    return fetched;
}

QCoro::Task<std::optional<Shop>> ShopController::getShop(QString shopId, ShopQuery query)
{
    bool numeric = false;
    const qint64 id = shopId.trimmed().toLongLong(&numeric);
    const bool given = !shopId.trimmed().isEmpty() && numeric;
    std::optional<Shop> out;
    // Asking again for the shop that is already current answers at once, with no request and no
    // notification. Setting refresh skips this and the other held copies.
    if (!query.refresh && given && id >= 1 && id == m_currentShop.id) {
        out = m_currentShop;
        co_return out;
    }
    const AuthController *auth = authController();
    // Empty text, text that is no number and ids below 1 all end in a blank current shop, filled
    // with the user's contact details when there is a session.
    if (!given || id < 1) {
        Shop blank;
        if (auth) {
            blank.phone = auth->user().phone;
            blank.whatsapp = auth->user().whatsapp;
            blank.email = auth->user().email;
        }
        setCurrentShop(blank);
        notifyListeners();
        out = blank;
        co_return out;
    }
    // Replies land late: one for a shop the person has since left for
    // another leaves that other shop current.
    const quint64 turn = m_currentShopTurn;
    if (AuthController *session = authController(); session && !session->listsRestored()) {
        // The user's stored shops are still on their way in at start.
        QPointer<ShopController> waiting(this);
        // The turn was read before this wait, so a change of shop made during it also counts when
        // overtaken is asked.
        co_await session->waitForLists();
        if (!waiting)
            co_return out;
        // Looked up afresh, because the pointer was taken before the wait.
        auth = authController();
    }
    const Shop *mine = auth ? shopOfId(auth->shops(), id) : nullptr;
    const Shop *known = shopOfId(m_knownShops, id);
    // A shop held here becomes current without a request.
    const auto adopt = [this](const Shop &found) {
        // Compared before setCurrentShop replaces the current shop; afterwards the ids would be
        // equal and the staff record would not be loaded.
        const bool another = found.id != m_currentShop.id;
        setCurrentShop(found);
        notifyListeners();
        if (another)
            startDetached(loadAdmin(found.id), u"shops: the staff record of the shop"_s);
        return found;
    };
    if (!query.refresh && (mine || known)) {
        // The user's own copy wins over the known one when both lists hold the shop.
        const Shop &held = mine ? *mine : *known;
        // If the person has moved on, the shop is still returned to the caller but does not become
        // current.
        out = overtaken(turn, id) ? held : adopt(held);
        co_return out;
    }

    QPointer<ShopController> self(this);
    m_shopLoading = true;
    notifyListeners();
    const Json params = shopStatisticsQuery(query);
    // Read before the request goes out, so that a save taken back during the wait shows up as a
    // different count.
    const quint64 savesBefore = ShopSaves::count(this, id);
    // The photos as they stand: the reply holds the server's, and photos
    // changed here while it is on its way stay as changed.
    const bool wasCurrent = id == m_currentShop.id;
    const std::optional<QList<Photo>> photosBefore = m_currentShop.photos;
    auto request = m_uses.shopProvider->getShop(id, params);
    const ApiResult<Shop> reply = co_await request;
    if (!self)
        co_return out;
    // Lowered before the outcomes part, so each way out below leaves the flag down.
    m_shopLoading = false;
    if (!reply.ok()) {
        qCDebug(lcControllers).noquote()
            << u"shops: shop"_s << id << u"not loaded:"_s << reply.errorMessage();
        notifyListeners();
        co_return out;
    }
    if (ShopSaves::count(this, id) != savesBefore) {
        // The shop was saved while this reply was on its way: the reply holds
        // the shop as it stood before, and the saved one stays.
        auth = authController();
        const Shop *saved = id == m_currentShop.id ? &m_currentShop
            : auth                                 ? shopOfId(auth->shops(), id)
                                                   : nullptr;
        // The saved copy is the current shop if it is this one, otherwise the one in the user's
        // list. Without such a copy, or after a move to another shop, the caller gets no shop, and
        // listeners are told only that loading has ended.
        if (saved && !overtaken(turn, id))
            out = adopt(*saved);
        else
            notifyListeners();
        co_return out;
    }
    // Merged before storing, so the carried-over figures reach the object store and the known
    // shops as well as the current shop.
    const Shop fetched = withUnaskedFigures(*reply, query);
    if (DataController *hub = data(); hub && hub->store()) {
        try {
            // A failed write to the store is logged and the load goes on with the shop in memory.
            fetched.toObjectBox(*hub->store());
        } catch (const std::exception &e) {
            qCWarning(lcControllers).noquote() << u"shops: shop"_s << id << u"not stored:"_s << e.what();
        }
    }
    const bool current = !overtaken(turn, id);
    Shop shown = fetched;
    // The held photos win only if this shop was current at the request, still is, and its photos
    // differ from those noted then. Otherwise the reply's photos are shown.
    if (wasCurrent && id == m_currentShop.id && m_currentShop.photos != photosBefore)
        shown.photos = m_currentShop.photos;
    if (current)
        setCurrentShop(shown);
    // A shop of the user's keeps the user's own list up to date too.
    addShop(fetched);
    // A reply that was overtaken has still updated the store and the known shops, but starts no
    // staff request.
    if (current)
        startDetached(loadAdmin(fetched.id), u"shops: the staff record of the shop"_s);
    out = shown;
    co_return out;
}
