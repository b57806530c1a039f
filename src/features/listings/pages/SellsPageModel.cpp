/*
 * Holds the listings page's rows, filter and paging, and fills them from the server or, offline,
 * from the local store. Call begin first, as it settles the shop and category ids, then start,
 * which seeds the rows and launches the loads. Replies pass through mergeRow into m_sells, and
 * refreshRows filters that list into m_rows for the view. Most filter setters just refilter the
 * rows held; loadData asks for new ones with the same filter. The loads are coroutines on one
 * thread's event loop, so they check that the model still exists after waiting.
 */
#include "features/listings/pages/SellsPageModel.h"

#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/json/Json.h"
#include "core/messages/Detached.h"
#include "features/listings/controllers/SellController.h"
#include "features/promotions/providers/PromotionProvider.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/HomeProvider.h"
#include "providers/SellProvider.h"

#include <QDebug>
#include <QPointer>

namespace {

QString sellsPageRowKey(const Sell &s)
{
    // Saved listings are keyed by id, as "42", and others by uid with a prefix, so a uid made of
    // digits can't collide with an id.
    return s.id > 0 ? QString::number(s.id) : QStringLiteral("uid:") + s.uid;
}

// Tells unreadable text apart from zero: " 12 " gives 12 and "0" gives 0, while "" and "12.5" give
// nullopt, on which callers keep or choose another value.
std::optional<qint64> wholeOf(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool sameCategoryId(const Category &a, const Category &b)
{
    // A missing id counts as 0, so two categories without ids are the same one here.
    return a.id.value_or(0) == b.id.value_or(0);
}

} // namespace

SellsPageModel::SellsPageModel(QObject *parent)
    : QObject(parent)
    , m_meta(SellController::freshPagination(20))
    , m_rows(sellsPageRowKey)
{
}

SellsPageModel::SellsPageModel(const ProgramServices &services, QObject *parent)
    : SellsPageModel(parent)
{
    // An object made in code gets its services here; one made by QML gets them in classBegin,
    // before its properties are assigned.
    takeServices(services);
}

SellsPageModel::~SellsPageModel() = default;

void SellsPageModel::classBegin()
{
    takeServices(ProgramServices::of(this));
}

void SellsPageModel::takeServices(const ProgramServices &services)
{
    // A service that isn't found stays null, so the methods check before they use one.
    m_services = Services { .hub = services.find<DataController>(),
        .shops = services.find<ShopController>(),
        .market = services.find<SellController>(),
        .sells = services.find<SellProvider>(),
        .home = services.find<HomeProvider>(),
        .promotions = services.find<PromotionProvider>() };
}

void SellsPageModel::setMy(bool my)
{
    m_my = my;
    Q_EMIT paramsChanged();
}

void SellsPageModel::setShop(const Shop &shop)
{
    m_shop = shop;
    Q_EMIT paramsChanged();
}

void SellsPageModel::setHasShop(bool has)
{
    m_hasShop = has;
    Q_EMIT paramsChanged();
}

void SellsPageModel::setTerm(const QString &term)
{
    m_term = term;
    refreshRows();
}

void SellsPageModel::setType(const QString &type)
{
    m_type = type;
    refreshRows();
}

void SellsPageModel::setOrder(const QString &order)
{
    // The order takes no part in rowPasses, so the rows are left alone; it goes out with the next
    // query.
    m_order = order;
    Q_EMIT changed();
}

void SellsPageModel::setMinPrice(double price)
{
    // Fractions are cut off and 0 means no bound: 12.9 becomes 12, while 0.5 and -3 become 0.
    m_minPrice = price > 0 ? qint64(price) : 0;
    refreshRows();
}

void SellsPageModel::setMaxPrice(double price)
{
    m_maxPrice = price > 0 ? qint64(price) : 0;
    refreshRows();
}

void SellsPageModel::setSelectedCategories(const QList<Category> &categories)
{
    m_selected = categories;
    refreshRows();
}

// ---- Start ----------------------------------------------------------------------------

void SellsPageModel::begin()
{
    m_type = m_fixedType;
    m_categoryId = 0;
    const qint64 shopId = m_hasShop ? m_shop.id : 0;
    const std::optional<qint64> routeShop = wholeOf(m_routeShopId);
    // An embedded page trusts the shop it was handed, a page of its own the route. With shop 7 and
    // route id "9", a child takes 7 and a full page 9; if the route id can't be read, the full
    // page falls back to 7.
    if (m_isChild)
        m_pageShopId = m_hasShop ? shopId : routeShop.value_or(0);
    else
        m_pageShopId = routeShop ? *routeShop : shopId;
    // An unreadable id is logged and leaves m_categoryId at 0, which means no category.
    if (!m_routeCategoryId.isEmpty()) {
        if (const std::optional<qint64> id = wholeOf(m_routeCategoryId))
            m_categoryId = *id;
        else
            qCWarning(lcPages).noquote() << "category id not read:" << m_routeCategoryId;
    }
    Q_EMIT changed();
}

void SellsPageModel::start()
{
    m_administratorUsers.clear();
    if (m_administratorId > 0)
        m_administratorUsers.append(qint64(m_administratorUserId));
    clearSells();
    // These rows let the user's own listings show before the server answers. For other listings a
    // reload clears them again in loadData.
    if (DataController *hub = m_services.hub)
        for (const Sell &s : hub->sellList().records())
            mergeRow(s, false);
    // The route's category joins the selection, so the row filter and the query both honour it.
    // The check for an existing entry keeps a second start from adding it twice.
    const Category chosen = category();
    if (chosen.id.value_or(0) > 0 && !isSelected(chosen))
        m_selected.append(chosen);
    refreshRows();
    loadData(true);
    loadShop();
    loadCategories();
    // Promotions belong to another shop's page, not to the user's own listings or to a page that
    // already shows one promotion.
    if (m_pageShopId > 0 && m_promotionId <= 0 && !m_my)
        loadPromotions();
}

// ---- Loading ----------------------------------------------------------------------------

bool SellsPageModel::localSource() const
{
    // The local store is read just when the app is offline and the shop is the one the current
    // administrator works for; otherwise the request goes to the server.
    const ShopController *shops = m_services.shops;
    const DataController *hub = m_services.hub;
    return m_hasShop && m_shop.id > 0 && shops && hub && hub->isOffline()
        && shops->currentAdministrator().shopId == m_shop.id;
}

Json SellsPageModel::query()
{
    // The paging comes first and the filter is laid over it, so the term set here is the page's
    // current one, whatever m_meta held.
    Json q = m_meta.toJson();
    q.set(u"term", Json(m_term));
    // A shop id in the route turns the request into one for that shop, even on the user's own
    // page.
    if (m_my && m_routeShopId.isEmpty())
        q.set(u"my", Json(QStringLiteral("true")));
    if (m_pageShopId != 0) {
        q.set(u"shop", Json(QString::number(m_pageShopId)));
        q.set(u"shop_id", Json(QString::number(m_pageShopId)));
    }
    if (m_administratorId > 0) {
        // The id lists travel as JSON text inside a string, not as nested arrays.
        Json admins = Json::array();
        admins.append(Json(qint64(m_administratorId)));
        q.set(u"administrators", Json(QString::fromUtf8(admins.dump())));
        Json users = Json::array();
        users.append(Json(qint64(m_administratorUserId)));
        q.set(u"users", Json(QString::fromUtf8(users.dump())));
    }
    SellController::putPriceRange(q, m_minPrice, m_maxPrice);
    q.set(u"type", Json(m_type));
    // The route's category counts even when the user has deselected everything, since m_categoryId
    // is passed along with the selection.
    if (!m_selected.isEmpty() || m_categoryId > 0)
        q.set(u"types", Json(SellController::categoryIds(m_selected, m_categoryId)));
    SellController::putOrder(q, m_order);
    if (m_promotionId > 0)
        q.set(u"promotion_id", Json(QString::number(qint64(m_promotionId))));
    return q;
}

void SellsPageModel::loadData(bool reload)
{
    // One load runs at a time, and a call made meanwhile returns before it can reset the paging
    // that the running load still uses.
    if (m_loading)
        return;
    if (reload) {
        m_meta = SellController::freshPagination(20);
        if (!m_my) {
            qCDebug(lcPages)
                << "Reloading listings that are not the signed-in shop's: the shown rows are cleared";
            clearSells();
            refreshRows();
        }
    }
    // A `to` of 0 marks the end of the list; loadLocal sets it on an empty page. A reload has
    // replaced m_meta by now, so it can start over.
    if (m_meta.to == 0)
        return;
    Json q = query();
    // Set before refreshRows signals and before the task starts: a handler that calls loadData
    // again is turned away, and a task that ends at once can still clear the flag.
    m_loading = true;
    refreshRows();
    if (localSource())
        startDetached(loadLocal(), QStringLiteral("Reading the shop's listings"));
    else
        startDetached(
            loadRemote(std::move(q), m_my && m_routeShopId.isEmpty()), QStringLiteral("Loading listings"));
}

QCoro::Task<> SellsPageModel::loadRemote(Json q, bool my)
{
    SellProvider *server = m_services.sells;
    // Each early exit here clears m_loading, or loadData would refuse further loads.
    if (!server) {
        m_loading = false;
        qCWarning(lcPages).noquote() << "The listings page could not be loaded: no server";
        Q_EMIT changed();
        co_return;
    }
    // The page may be closed while the reply is awaited. The guard lives in the coroutine, so it
    // can be tested without touching a destroyed model.
    QPointer<SellsPageModel> self(this);
    auto loading = server->getSells(std::move(q));
    ApiResult<Page<Sell>> reply = co_await loading;
    if (!self)
        co_return;
    m_loading = false;
    // A refusal leaves the rows and m_meta as they were, so the next loadData without a reload
    // asks for the same page again.
    if (!reply.ok()) {
        qCWarning(lcPages).noquote() << "The listings page could not be loaded:"
                                     << reply.refusal().status.value_or(0);
        Q_EMIT changed();
        co_return;
    }
    handleSearchResult(std::move(reply->data), reply->meta, reply->extra, my);
}

QCoro::Task<> SellsPageModel::loadLocal()
{
    // The hub is guarded as well as the model, because it is used again after the first wait.
    QPointer<DataController> hub = m_services.hub;
    if (!hub) {
        m_loading = false;
        Q_EMIT changed();
        co_return;
    }
    QPointer<SellsPageModel> self(this);
    objectbox::SellFilter filter;
    filter.shopId = m_pageShopId;
    filter.term = m_meta.term;
    filter.users = m_administratorUsers;
    filter.type = m_type;
    filter.lowerPrice = double(m_minPrice);
    filter.upperPrice = double(m_maxPrice);
    auto counting = hub->loadSellsCount(m_pageShopId, m_meta, filter);
    const qint64 total = co_await counting;
    if (!self || !hub)
        co_return;
    // The total is published before the rows are read, so the page can show the count while it
    // still waits for them.
    m_meta.total = total;
    Q_EMIT changed();
    auto finding = hub->findSells(m_pageShopId, m_meta, filter);
    const QList<Sell> rows = co_await finding;
    if (!self)
        co_return;
    m_loading = false;
    // An empty page ends the list: loadData stops at `to` 0 until a reload. Otherwise the page
    // number rises, so the next call to findSells gets the following page.
    if (rows.isEmpty()) {
        m_meta.to = 0;
    } else {
        ++m_meta.page;
        ++m_meta.to;
        for (const Sell &s : rows)
            mergeRow(s, false);
    }
    refreshRows();
}

void SellsPageModel::handleSearchResult(
    QList<Sell> rows, const std::optional<Pagination> &meta, const Json &extra, bool my)
{
    qCDebug(lcPages) << "Listings page received" << rows.size() << "rows, holding" << m_sells.size();
    // Currencies are filled in before the merge, because mergeRow stores copies of the rows.
    SellController::fillCurrency(rows);
    // The reply's paging replaces ours whole, so the flag the request was made with is put back.
    // Without paging in the reply the old one stays.
    if (meta) {
        m_meta = *meta;
        m_meta.my = my;
    }
    m_loading = false;
    // On the user's own page new rows are also handed to the hub; other shops' listings stay in
    // this model.
    for (const Sell &s : std::as_const(rows))
        mergeRow(s, m_my);
    // This has to follow the replacement of m_meta, which would otherwise overwrite the search id.
    if (std::optional<Search> stored = SellController::searchOf(extra)) {
        m_search = std::move(*stored);
        m_meta.id = m_search.id;
    }
    refreshRows();
}

void SellsPageModel::refresh()
{
    // The user's own page is first redrawn from what the hub still holds, and loadData then keeps
    // those rows while the reply is on its way. Other pages are cleared in loadData.
    if (m_my) {
        clearSells();
        refreshRows();
        if (DataController *hub = m_services.hub) {
            // Listings made here and not sent yet have no other copy: they stay.
            const qint64 shopId = m_pageShopId;
            // A row goes when it belongs to this shop, has a positive id and isn't marked unsaved.
            // Of ids 12 (unsaved 0), 13 (unsaved 1) and 0, just 12 is removed.
            hub->sellList().removeIf(
                [shopId](const Sell &s) { return s.shopId == shopId && s.unsaved != 1 && s.id > 0; });
            for (const Sell &s : hub->sellList().records())
                if (s.shopId == shopId)
                    mergeRow(s, false);
            refreshRows();
        }
    }
    loadData(true);
}

void SellsPageModel::clearRows()
{
    // Empties the source rows and the view's rows together, without a changed signal; had m_sells
    // been kept, the next refreshRows would bring the rows back.
    clearSells();
    m_rows.clear();
}

void SellsPageModel::loadShop()
{
    // A child page leaves loading the shop to others.
    if (m_isChild)
        return;
    ShopController *shops = m_services.shops;
    if (!shops)
        return;
    // The first match wins: the shop that was set, then the current one, then the route's id as
    // text. With none of them "0" is sent.
    QString id = QStringLiteral("0");
    if (m_hasShop && m_shop.id > 0)
        id = QString::number(m_shop.id);
    else if (shops->currentShopId() >= 1)
        id = QString::number(shops->currentShopId());
    else if (!m_routeShopId.isEmpty())
        id = m_routeShopId;
    ShopFetchQuery fetch;
    fetch.refresh = true;
    fetch.today = true;
    fetch.countInOut = true;
    startDetached(shops->getShop(id, fetch), QStringLiteral("Loading the listings' shop"));
}

void SellsPageModel::loadCategories()
{
    Json q = SellController::freshPagination(500).toJson();
    // The route's id is used as it was given, without a number check; with neither id the request
    // names no shop.
    const QString shopId = m_hasShop && m_shop.id > 0 ? QString::number(m_shop.id) : m_routeShopId;
    if (!shopId.isEmpty()) {
        q.set(u"shop", Json(shopId));
        q.set(u"shop_id", Json(shopId));
    }
    if (hasCategory())
        q.set(u"category", Json(QString::number(m_categoryId)));
    startDetached(fetchCategories(std::move(q)), QStringLiteral("Loading the listing categories"));
}

QCoro::Task<> SellsPageModel::fetchCategories(Json q)
{
    HomeProvider *server = m_services.home;
    if (!server) {
        // As a refusal: the categories stay as they were.
        m_loadingCategories = false;
        ++m_revision;
        Q_EMIT changed();
        co_return;
    }
    QPointer<SellsPageModel> self(this);
    auto loading = server->getData<Page<Category>>(QStringLiteral("/types"), std::move(q));
    const ApiResult<Page<Category>> reply = co_await loading;
    if (!self)
        co_return;
    // The flag falls on success and refusal alike, but the list is replaced just on success, and
    // the hub then gets the new categories too.
    m_loadingCategories = false;
    if (reply.ok()) {
        m_categories = reply->data;
        if (DataController *hub = m_services.hub)
            for (const Category &c : std::as_const(m_categories))
                hub->addProductCategory(c);
    }
    ++m_revision;
    Q_EMIT changed();
}

void SellsPageModel::loadPromotions()
{
    Json q = SellController::freshPagination(2).toJson();
    const QString shopId = QString::number(m_pageShopId);
    q.set(u"shop_id", Json(shopId));
    q.set(u"shop", Json(shopId));
    for (const char16_t *flag : { u"simple", u"current", u"active", u"has_children" })
        q.set(QStringView(flag), Json(QStringLiteral("1")));
    // Set before the task starts, since a QCoro task runs at once up to its first wait and,
    // without a provider, clears the flag before returning.
    m_loadingPromotions = true;
    Q_EMIT changed();
    startDetached(fetchPromotions(std::move(q)), QStringLiteral("Loading the shop's promotions"));
}

QCoro::Task<> SellsPageModel::fetchPromotions(Json q)
{
    PromotionProvider *server = m_services.promotions;
    if (!server) {
        // As a refusal: no promotion strips.
        m_loadingPromotions = false;
        Q_EMIT changed();
        co_return;
    }
    QPointer<SellsPageModel> self(this);
    auto loading = server->getPromotions(std::move(q));
    const ApiResult<Page<Promotion>> reply = co_await loading;
    if (!self)
        co_return;
    // After a refusal the promotions loaded earlier stay.
    m_loadingPromotions = false;
    if (reply.ok())
        m_promotions = reply->data;
    Q_EMIT changed();
}

QVariantList SellsPageModel::promotionChoices() const
{
    QVariantList list;
    list.reserve(m_promotions.size());
    for (const Promotion &p : m_promotions)
        list.append(QVariant::fromValue(p));
    return list;
}

// ---- The page's controls ------------------------------------------------------------------

void SellsPageModel::textEdited(const QString &text)
{
    // Emptying a term of two or more characters reloads, as the rows held may come from a search
    // for it. Going from "a" to "" or typing on just refilters, and submit does the search on the
    // server.
    if (m_term.size() >= 2 && text.isEmpty()) {
        m_term.clear();
        loadData(true);
        refreshRows();
        return;
    }
    setTerm(text);
}

void SellsPageModel::submit(const QString &text)
{
    m_term = text;
    loadData(true);
    refreshRows();
}

void SellsPageModel::scanned(const QString &code)
{
    // An empty code or "-1" leaves the current term and rows alone.
    if (code.isEmpty() || code == QStringLiteral("-1"))
        return;
    submit(code);
}

bool SellsPageModel::isSelected(const Category &category) const
{
    return std::any_of(m_selected.cbegin(), m_selected.cend(),
        [&](const Category &c) { return sameCategoryId(c, category); });
}

void SellsPageModel::toggleCategory(const Category &category)
{
    const qsizetype before = m_selected.size();
    // The size tells whether something was removed: if not, the category wasn't selected and is
    // added. Matching by id lets a fresh copy of a category switch off the stored one.
    m_selected.removeIf([&](const Category &c) { return sameCategoryId(c, category); });
    if (m_selected.size() == before)
        m_selected.append(category);
    refreshRows();
}

void SellsPageModel::applyCategories(const QVariantList &categories)
{
    m_selected = SellController::categoriesOf(categories);
    // The rows held are filtered at once, so the choice shows before the reply comes.
    refreshRows();
    loadData(true);
    loadShop();
}

void SellsPageModel::editMinPrice(const QString &text)
{
    // Text that isn't a whole number, an empty field included, keeps the old bound; clearPrice or
    // a typed 0 removes it.
    if (const std::optional<qint64> value = wholeOf(text))
        setMinPrice(double(*value));
}

void SellsPageModel::editMaxPrice(const QString &text)
{
    if (const std::optional<qint64> value = wholeOf(text))
        setMaxPrice(double(*value));
}

void SellsPageModel::clearPrice()
{
    m_minPrice = 0;
    m_maxPrice = 0;
    // The bounds are zeroed before this call because query reads them when it builds the request.
    loadData(true);
    refreshRows();
}

bool SellsPageModel::priceChipShown() const
{
    return m_minPrice > 0 || (m_maxPrice > 0 && m_maxPrice >= m_minPrice);
}

QString SellsPageModel::priceChipRange() const
{
    // With 10 and 50 the text is "10 - 50"; with 10 and no upper bound it is "10".
    QString text = QString::number(m_minPrice);
    if (m_maxPrice >= m_minPrice)
        text += QStringLiteral(" - ") + QString::number(m_maxPrice);
    return text;
}

bool SellsPageModel::chipsShown() const
{
    // A type fixed by the page isn't the user's choice and so earns no chip.
    return !m_order.isEmpty() || (!m_type.isEmpty() && m_fixedType.isEmpty()) || priceChipShown();
}

// ---- Rows and the display filter ----------------------------------------------------------

SellsPageModel::RowKey SellsPageModel::keyOf(const Sell &s)
{
    // The lower-case texts are made once for each stored row, so filtering on a keystroke needn't
    // convert them again.
    return RowKey { s.getTitle().toLower(), s.getSku().toLower(), s.getDescription().toLower(),
        s.getCategoriesIds() };
}

void SellsPageModel::mergeRow(const Sell &s, bool intoHub)
{
    // A positive id is looked up in m_rowOfId and its row is replaced in place, which keeps its
    // position. m_sells and m_keys share their indexes, so both must change together.
    if (s.id > 0) {
        const auto at = m_rowOfId.constFind(s.id);
        if (at != m_rowOfId.cend()) {
            m_sells[*at] = s;
            m_keys[*at] = keyOf(s);
            return;
        }
        // Inserted before the append, while the size still equals the index the new row will get.
        m_rowOfId.insert(s.id, m_sells.size());
    } else {
        // Rows without an id aren't in the map and are searched by uid. One with an empty uid
        // matches nothing and is appended each time.
        for (qsizetype i = 0; i < m_sells.size(); ++i)
            if (m_sells.at(i).id <= 0 && !s.uid.isEmpty() && m_sells.at(i).uid == s.uid) {
                m_sells[i] = s;
                m_keys[i] = keyOf(s);
                return;
            }
    }
    m_sells.append(s);
    m_keys.append(keyOf(s));
    // Replaced rows have returned above, so the hub is given just the rows that are new here.
    if (intoHub)
        if (DataController *hub = m_services.hub)
            hub->addSell(s);
}

void SellsPageModel::clearSells()
{
    // The three go together: an index left in m_rowOfId would point past the end of the emptied
    // lists at the next merge.
    m_sells.clear();
    m_keys.clear();
    m_rowOfId.clear();
}

bool SellsPageModel::rowPasses(
    const Sell &s, const RowKey &key, const QString &term, const QStringList &words) const
{
    // The tests are joined by "and", and an unset one (empty type, shop 0, no selection, empty
    // term) lets the row through. Of the selected categories one match is enough.
    if (!m_type.isEmpty() && s.type != m_type)
        return false;
    if (m_pageShopId != 0 && s.shopId != m_pageShopId)
        return false;
    if (!m_selected.isEmpty() && std::none_of(m_selected.cbegin(), m_selected.cend(), [&](const Category &c) {
            return key.categories.contains(c.id.value_or(0));
        }))
        return false;
    // The whole term may equal the title or the SKU; failing that, each word must occur in the
    // title or description. "red shoe" finds "Shoe, dark red", but part of a SKU finds nothing by
    // itself. Empty words from double spaces match anything.
    if (!term.isEmpty() && term != key.title && term != key.sku
        && !std::all_of(words.cbegin(), words.cend(),
            [&](const QString &w) { return key.title.contains(w) || key.description.contains(w); }))
        return false;
    // A bound of 0 is none; a reversed range is read in order.
    if (m_minPrice > 0 || m_maxPrice > 0) {
        // Bounds 100 and 50 give 50 to 100; 100 and 0 give 100 upwards; 0 and 50 give up to 50.
        // Both ends are included.
        const qint64 low = m_maxPrice > 0 ? std::min(m_minPrice, m_maxPrice) : m_minPrice;
        const qint64 high = m_maxPrice > 0 ? std::max(m_minPrice, m_maxPrice) : 0;
        if (s.price < double(low) || (high > 0 && s.price > double(high)))
            return false;
    }
    return true;
}

QList<Sell> SellsPageModel::filterSells() const
{
    // The term is lowered to match the keys and split once for the whole pass; m_sells and m_keys
    // are read by the same index.
    const QString term = m_term.toLower();
    const QStringList words = term.split(u' ');
    QList<Sell> out;
    for (qsizetype i = 0; i < m_sells.size(); ++i)
        if (rowPasses(m_sells.at(i), m_keys.at(i), term, words))
            out.append(m_sells.at(i));
    return out;
}

void SellsPageModel::refreshRows()
{
    // Changes to the rows or to what rowPasses reads must end here, or the view keeps the old
    // selection. The revision rises before the signal, so handlers already read the new number.
    m_rows.assign(filterSells());
    ++m_revision;
    Q_EMIT changed();
}

QVariantList SellsPageModel::categoryChoices() const
{
    QVariantList out;
    for (const Category &c : m_categories)
        out.append(QVariant::fromValue(c));
    return out;
}

QVariantList SellsPageModel::selectedChoices() const
{
    QVariantList out;
    for (const Category &c : m_selected)
        out.append(QVariant::fromValue(c));
    return out;
}

bool SellsPageModel::filtered() const
{
    // Price bounds and order don't count here; chipsShown covers those.
    return (m_fixedType.isEmpty() && !m_type.isEmpty()) || !m_selected.isEmpty() || !m_term.isEmpty();
}

Category SellsPageModel::category() const
{
    if (m_categoryId < 1)
        return {};
    const SellController *market = m_services.market;
    // Without the controller the result is an empty category without an id, which start then
    // leaves out of the selection.
    return market ? market->category(double(m_categoryId)) : Category {};
}

QString SellsPageModel::title() const
{
    // The given title serves pages without a category; otherwise the name is looked up at each
    // call, so it follows the controller's data.
    if (m_categoryId < 1)
        return m_titleText;
    return category().name;
}

#include "moc_SellsPageModel.cpp"
