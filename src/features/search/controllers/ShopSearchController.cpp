/*
 * Searches shops page by page and keeps the history of searched texts. The entry points for a new
 * search call startOver() to reset the text, paging record and results, then launch
 * searchShopsFromServer() detached; those for a further page launch it on the record the last
 * reply left. That coroutine allows one request at a time and passes the shops found to the shared
 * shop controller as well as to the results.
 */
#include "features/search/controllers/ShopSearchController.h"

#include "controllers/shop/ShopController.h"
#include "core/Required.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/ShopProvider.h"

#include <QDebug>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kSuggestions = u"suggestions"_s;

} // namespace

ShopSearchController::ShopSearchController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_box(uses.box)
    , m_shops(uses.shops)
    , m_provider(required(uses.shopProvider, "ShopSearchController::shopProvider"))
    , m_searchRadius(std::move(uses.searchRadius))
    , m_results(std::make_unique<RecordListModel<Shop>>([](const Shop &s) { return s.id; }))
    , m_history(uses.box, kSuggestions)
{
}

ShopSearchController::~ShopSearchController() = default;

QVariantList ShopSearchController::historyValues() const
{
    return m_history.values();
}

double ShopSearchController::maxDistance() const
{
    // With no callback, or a value that is 0, negative or NaN, the result is 5000.
    const double configured = m_searchRadius ? m_searchRadius() : 0;
    return configured > 0 ? configured : 5000;
}

QString ShopSearchController::decimal(double value)
{
    // Whole numbers get one decimal, so 1000 gives "1000.0"; others get up to 15 significant
    // digits, so 4.0511 stays "4.0511". From 1e15 on, and for infinities and NaN, the second form
    // is used.
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(value, 'f', 1);
    return QString::number(value, 'g', 15);
}

void ShopSearchController::remember(const QString &query)
{
    if (m_history.remember(query))
        Q_EMIT suggestionsChanged();
}

void ShopSearchController::removeSuggestion(int index)
{
    if (m_history.removeAt(index))
        Q_EMIT suggestionsChanged();
}

void ShopSearchController::setSearchText(const QString &text)
{
    // An unchanged text keeps the shops and the page reached.
    if (text == m_query)
        return;
    startOver(text);
}

void ShopSearchController::startOver(const QString &query)
{
    m_query = query;
    m_paging = Pagination();
    m_paging.term = query;
    m_results->clear();
    Q_EMIT changed();
}

QCoro::Task<> ShopSearchController::searchShopsFromServer(
    QString kind, double latitude, double longitude, double distance)
{
    if (m_paging.to == 0 || m_loading)
        co_return;
    QPointer<ShopSearchController> self(this);
    m_loading = true;
    // Set again for each page, since the record may be the one from the last reply.
    m_paging.term = m_query;
    Q_EMIT changed();
    Json query = m_paging.toJson();
    if (!kind.isEmpty())
        query.set(u"type", Json(kind));
    if (latitude != 0 && longitude != 0) {
        query.set(u"latitude", Json(decimal(latitude)));
        query.set(u"longitude", Json(decimal(longitude)));
        query.set(u"distance", Json(decimal(distance)));
    }
    auto asking = m_provider->getShops(query);
    const ApiResult<Page<Shop>> reply = co_await asking;
    // The controller may be gone after the wait, so this comes before any use of a member.
    if (!self)
        co_return;
    m_loading = false;
    if (!reply.ok()) {
        qCDebug(lcControllers).noquote() << "error searching shops" << reply.errorMessage();
        Q_EMIT changed();
        co_return;
    }
    if (reply->meta)
        m_paging = *reply->meta;
    // Read after the wait through the QPointer, which is null if the shop controller was destroyed
    // meanwhile; the results are filled either way.
    ShopController *known = m_shops.data();
    for (const Shop &shop : reply->data) {
        if (known)
            known->addShop(shop);
        m_results->upsert(shop);
    }
    Q_EMIT changed();
}

void ShopSearchController::start(const QString &query)
{
    remember(query);
    startOver(query);
    startDetached(searchShopsFromServer(), u"Searching shops"_s);
}

// Unlike start(), this does not add the text to the history.
void ShopSearchController::newSearch(const QString &query, double latitude, double longitude, double distance)
{
    startOver(query);
    startDetached(searchShopsFromServer({}, latitude, longitude, distance), u"Searching shops"_s);
}

// Needs no loading check of its own, because the coroutine returns at once while a page loads or
// when none is left. The position has to be passed again, as it is not stored.
void ShopSearchController::more(double latitude, double longitude, double distance)
{
    startDetached(searchShopsFromServer({}, latitude, longitude, distance), u"Searching shops"_s);
}

void ShopSearchController::restart(const QString &query)
{
    startOver(query);
    startDetached(searchShopsFromServer(u"shop"_s), u"Searching shops"_s);
}

void ShopSearchController::nextShops()
{
    if (m_loading)
        return;
    startDetached(searchShopsFromServer(u"shop"_s), u"Loading more shops"_s);
}

#include "moc_ShopSearchController.cpp"
