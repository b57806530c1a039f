/*
 * Loads a shop by its id and makes it the current one, taking it from memory where it can and from
 * the server otherwise. A fetched shop is completed with figures already held, written to the
 * local store, made current and added to the known shops, and to the user's own list if the user
 * can edit it. The staff record is then looked up in the background. Failing to store the shop is
 * only logged.
 */
#include "controllers/ShopController.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/workflow/DateText.h"
#include "core/messages/Detached.h"
#include "models/User.h"
#include "platform/objectstore/Store.h"
#include "providers/ShopProvider.h"

#include <QDebug>
#include <QPointer>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Flags that are off and empty texts are left out of the query instead of being sent as 0 or
// blank. Asking for today and month gives today=1, month=1 and statistics=true.
Json shopStatisticsQuery(const ShopController::ShopQuery &query)
{
    Json out = Json::object();
    const auto flag = [&out](const char16_t *key, bool on) {
        if (on)
            out.set(key, Json(u"1"_s));
    };
    flag(u"today", query.today);
    flag(u"week", query.week);
    flag(u"month", query.month);
    flag(u"year", query.year);
    out.set(u"statistics", Json(u"true"_s));
    // The start date decides whether a range is sent: an end date alone is ignored, and a start
    // date alone runs up to the present moment.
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
    text(u"customer_id", query.customerId);
    text(u"sell_id", query.sellId);
    return out;
}

// The pointer leads into the list passed in, so it holds only while that list lives unchanged.
const Shop *shopOfId(const QList<Shop> &shops, qint64 id)
{
    for (const Shop &shop : shops)
        if (shop.id == id)
            return &shop;
    return nullptr;
}

} // namespace

Shop ShopController::withUnaskedFigures(Shop fetched, const ShopQuery &query) const
{
    // Each period's sales, purchases, expenses and batches: a period the
    // query did not ask for keeps the figures already held.
    using Figure = double Shop::*;
    // Pairs each period's flag with its four figures by member pointer, so one loop can copy them.
    // If only today and week were asked for, the eight month and year figures are taken from the
    // current shop.
    const struct
    {
        bool asked;
        std::array<Figure, 4> figures;
    } periods[] = {
        { query.today, { &Shop::todaySales, &Shop::todayPurchases, &Shop::todayExpenses, &Shop::todayBatches } },
        { query.week, { &Shop::weekSales, &Shop::weekPurchases, &Shop::weekExpenses, &Shop::weekBatches } },
        { query.month, { &Shop::monthSales, &Shop::monthPurchases, &Shop::monthExpenses, &Shop::monthBatches } },
        { query.year, { &Shop::yearSales, &Shop::yearPurchases, &Shop::yearExpenses, &Shop::yearBatches } },
    };
    for (const auto &period : periods)
        if (!period.asked)
            for (const Figure figure : period.figures)
                fetched.*figure = m_currentShop.*figure;
    return fetched;
}

// Tries the current shop, the user's own shops, the known shops and then the server; a refresh
// goes straight to the server. The result is empty only when the request fails or the controller
// is destroyed during the wait, and a failed request leaves the current shop as it was.
QCoro::Task<std::optional<Shop>> ShopController::getShop(QString shopId, ShopQuery query)
{
    bool numeric = false;
    // Surrounding spaces are allowed, so " 12 " is 12. Text that is no number leaves numeric false
    // and leads to the blank shop below, as do 0 and negative ids.
    const qint64 id = shopId.trimmed().toLongLong(&numeric);
    const bool given = !shopId.trimmed().isEmpty() && numeric;
    std::optional<Shop> out;
    if (!query.refresh && given && id >= 1 && id == m_currentShop.id) {
        out = m_currentShop;
        co_return out;
    }
    const AuthController *auth = authController();
    if (!given || id < 1) {
        // Without a usable id a blank shop becomes current, with the signed-in user's contact
        // details filled in. This holds for a refresh too.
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
    const Shop *mine = auth ? shopOfId(auth->shops(), id) : nullptr;
    const Shop *known = shopOfId(m_knownShops, id);
    if (!query.refresh && (mine || known)) {
        // The user's own entry is preferred when both lists have the shop.
        const Shop found = mine ? *mine : *known;
        setCurrentShop(found);
        notifyListeners();
        out = found;
        co_return out;
    }

    QPointer<ShopController> self(this);
    m_shopLoading = true;
    notifyListeners();
    const Json params = shopStatisticsQuery(query);
    auto request = ShopProvider::instance().getShop(id, params);
    const ApiResult<Shop> reply = co_await request;
    if (!self)
        co_return out;
    m_shopLoading = false;
    if (!reply.ok()) {
        qInfo().noquote() << u"shops: shop"_s << id << u"not loaded:"_s << reply.errorMessage();
        notifyListeners();
        co_return out;
    }
    // Must come before setCurrentShop below, since the figures not asked for are read from the
    // shop still held.
    const Shop fetched = withUnaskedFigures(*reply, query);
    if (DataController *hub = data(); hub && hub->store()) {
        try {
            fetched.toObjectBox(*hub->store());
        } catch (const std::exception &e) {
            qWarning().noquote() << u"shops: shop"_s << id << u"not stored:"_s << e.what();
        }
    }
    setCurrentShop(fetched);
    addShops({ fetched });
    // A shop of the user's keeps the user's own list up to date.
    if (AuthController *session = authController(); session && fetched.canEdit())
        session->addShop(fetched);
    // Not awaited: the caller gets the shop at once, and the current administrator follows later
    // with a signal of its own.
    startDetached(loadAdmin(fetched.id), u"shops: the staff record of the shop"_s);
    out = fetched;
    co_return out;
}
