#include "features/collections/pages/CollectionViews.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "core/RecordRows.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "features/collections/controllers/CollectionController.h"
#include "models/people/Wish.h"
#include "models/shop/Pagination.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/SellProvider.h"
#include "providers/ViewProvider.h"
#include "widgets/PhotoImages.h"
#include "widgets/tiles/HomeSections.h"

#include <QDebug>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <cmath>

QVariantList CollectionViews::shopProducts(DataController *hub, double shopId)
{
    QVariantList out;
    if (!hub || shopId <= 0)
        return out;
    for (const Sell &listing : hub->sellList().records())
        if (listing.type == QStringLiteral("product") && listing.shopId == qint64(shopId) && listing.product)
            out.append(QVariant::fromValue(*listing.product));
    return out;
}

void BundleProducts::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_services = Services { .collections = services.find<CollectionController>(),
        .session = services.find<AuthController>(),
        .hub = services.find<DataController>(),
        .products = services.find<ProductProvider>() };
}

QVariantList BundleProducts::rows() const
{
    return recordRows(m_rows);
}

void BundleProducts::load(double shopId, const QString &term)
{
    // The server is asked for the products of the bundle's own shop.
    const CollectionController *collections = m_services.collections;
    const Collection bundle = collections ? collections->collection() : Collection {};
    const qint64 bundleShop = bundle.shopId.value_or(bundle.shop ? bundle.shop->id : 0);
    QList<Product> local;
    for (const QVariant &row : CollectionViews::shopProducts(m_services.hub, shopId))
        local.append(row.value<Product>());
    m_term = term.trimmed();
    m_shop = bundleShop;
    m_owner = 0;
    restart(local);
    if (bundleShop <= 0) {
        // Without a shop the server has nothing of the bundle's to give.
        m_page.to = 0;
        Q_EMIT rowsChanged();
        return;
    }
    startDetached(fetch(), QStringLiteral("Loading a bundle's products"));
}

namespace {

// The `product` values of a picker's list.
QList<Product> bundleProductsOf(const QVariantList &rows)
{
    QList<Product> out;
    for (const QVariant &row : rows)
        if (row.canConvert<Product>())
            out.append(row.value<Product>());
    return out;
}

} // namespace

void BundleProducts::search(const QVariantList &local, const QString &term)
{
    m_shop = 0;
    m_owner = 0;
    m_term = term.trimmed();
    restart(bundleProductsOf(local));
    startDetached(fetch(), QStringLiteral("Searching the market's products"));
}

void BundleProducts::searchMine(const QVariantList &local, const QString &term)
{
    const AuthController *session = m_services.session;
    const qint64 owner = session && session->isLogged() ? session->user().id : 0;
    m_shop = 0;
    m_owner = owner;
    m_term = term.trimmed();
    restart(bundleProductsOf(local));
    if (owner <= 0) {
        // Signed out, nobody's products are anyone's own.
        m_page.to = 0;
        Q_EMIT rowsChanged();
        return;
    }
    startDetached(fetch(), QStringLiteral("Searching the person's own products"));
}

void BundleProducts::more()
{
    if (m_loading || m_page.to == 0)
        return;
    startDetached(fetch(), QStringLiteral("Loading more products"));
}

void BundleProducts::restart(QList<Product> local)
{
    ++m_asked;
    m_rows = std::move(local);
    m_page = Pagination();
    m_loading = false;
    Q_EMIT rowsChanged();
}

QCoro::Task<> BundleProducts::fetch()
{
    const int asked = ++m_asked;
    m_loading = true;
    Q_EMIT rowsChanged();
    QPointer<BundleProducts> self(this);
    Json query = m_page.toJson();
    if (!m_term.isEmpty())
        query.set(u"term", Json(m_term));
    if (m_shop > 0) {
        query.set(u"shop", Json(QString::number(m_shop)));
        query.set(u"my", Json(QStringLiteral("1")));
        query.set(u"me", Json(QStringLiteral("1")));
    }
    if (m_owner > 0) {
        query.set(u"my", Json(QStringLiteral("true")));
        query.set(u"me", Json(QStringLiteral("true")));
    }
    ProductProvider *products = m_services.products;
    if (!products) {
        // Nothing to ask: as a refused page, the rows stay as they are.
        m_loading = false;
        Q_EMIT rowsChanged();
        co_return;
    }
    auto request = products->getProducts(std::move(query));
    const ApiResult<Page<Product>> reply = co_await request;
    if (!self || asked != self->m_asked)
        co_return;
    self->m_loading = false;
    if (!reply.ok()) {
        Q_EMIT self->rowsChanged();
        co_return;
    }
    // A reply without paging is the last page.
    if (reply->meta)
        self->m_page = *reply->meta;
    else
        self->m_page.to = 0;
    for (const Product &product : reply->data) {
        if (self->m_owner > 0 && product.userId != self->m_owner)
            continue;
        const bool listed = std::any_of(self->m_rows.cbegin(), self->m_rows.cend(),
            [&product](const Product &row) { return row.id == product.id; });
        if (!listed)
            self->m_rows.append(product);
    }
    Q_EMIT self->rowsChanged();
}

Shop CollectionViews::shopOf(const Collection &collection)
{
    Collection copy = collection;
    return copy.getShop();
}

bool CollectionViews::isLocal(const Photo &photo)
{
    return photo.bytes || photo.urlText().isEmpty();
}

QString CollectionViews::sourceOf(const Photo &photo) const
{
    if (photo.bytes) {
        PhotoImages::installFor(this);
        return PhotoImages::address(*photo.bytes);
    }
    if (photo.urlText().isEmpty())
        return photo.path && !photo.path->isEmpty() ? QUrl::fromLocalFile(*photo.path).toString() : QString();
    return photo.urlText();
}

QStringList CollectionViews::addressesOf(const QVariantList &photos)
{
    QStringList out;
    out.reserve(photos.size());
    for (const QVariant &value : photos)
        out.append(value.canConvert<Photo>() ? value.value<Photo>().urlText() : QString());
    return out;
}

QList<Product> CollectionViews::productsOf(const Collection &collection)
{
    if (collection.shop)
        return collection.products;
    QList<Product> out;
    for (const Wish &wish : collection.wishes)
        if (wish.type == QStringLiteral("product") && wish.product)
            out.append(*wish.product);
    return out;
}

QVariantList CollectionViews::shownProducts(const Collection &collection, int most)
{
    QVariantList out;
    for (const Product &p : productsOf(collection)) {
        if (out.size() >= most)
            break;
        out.append(QVariant::fromValue(p));
    }
    return out;
}

QString CollectionViews::reductionLabel(const Product &product)
{
    if (product.reduction <= 0)
        return {};
    return formatPercent(std::trunc(product.getReductionPercentage()), 0);
}

// ---- Suggested collections ------------------------------------------------------------

SuggestedCollections::SuggestedCollections(QObject *parent)
    : QObject(parent)
{
}

void SuggestedCollections::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_session = services.find<AuthController>();
    m_sells = services.find<SellProvider>();
    if (m_session)
        connect(m_session, &AuthController::sessionChanged, this, &SuggestedCollections::cellsChanged);
}

QVariantList SuggestedCollections::cells() const
{
    const auto cell = [](const Collection &collection, const std::optional<Wish> &wish, bool isNew = false) {
        return QVariant::fromValue(SuggestedCell {
            .isNew = isNew, .collection = collection, .wish = wish.value_or(Wish()), .hasWish = bool(wish) });
    };
    QVariantList out { cell(Collection(), std::nullopt, true) };
    bool ownLists = false;
    if (const AuthController *session = m_session)
        for (const Wish &wish : session->wishes()) {
            if (wish.type != QStringLiteral("collection"))
                continue;
            ownLists = true;
            if (out.size() < 4)
                out.append(cell(wish.collection ? Collection(*wish.collection) : Collection(), wish));
        }
    if (ownLists)
        return out;
    // A suggestion that holds no collection (a product's listing) has
    // nothing to show or open: it gets no cell.
    for (const Sell &s : m_suggestions)
        if (s.collection)
            out.append(cell(Collection(*s.collection), std::nullopt));
    return out;
}

QCoro::Task<> SuggestedCollections::load()
{
    if (m_asked)
        co_return;
    m_asked = true;
    Pagination paging;
    paging.perPage = 3;
    Json query = paging.toJson();
    query.set(u"section", Json(QStringLiteral("suggested_collections")));
    query.set(u"products_count", Json(QStringLiteral("8")));
    query.set(u"type", Json(QStringLiteral("collection")));
    QPointer<SuggestedCollections> self(this);
    if (!m_sells) {
        // Nothing to ask: as a refused answer, the cells stay as they are.
        qCWarning(lcPages).noquote() << QStringLiteral("error getting the suggested collections: no server");
        Q_EMIT cellsChanged();
        co_return;
    }
    auto request = m_sells->getSells(std::move(query));
    const ApiResult<Page<Sell>> reply = co_await request;
    if (!self)
        co_return;
    if (!reply.ok()) {
        qCWarning(lcPages).noquote() << QStringLiteral("error getting") << reply.refusal().statusText
                                     << reply.refusal().bodyExcerpt();
        Q_EMIT cellsChanged();
        co_return;
    }
    handleSearchResult(reply->data);
}

void SuggestedCollections::start()
{
    startDetached(load(), QStringLiteral("Loading the suggested collections"));
}

void SuggestedCollections::handleSearchResult(const QList<Sell> &rows)
{
    qCDebug(lcPages) << "Suggested collections received" << rows.size() << "rows, holding"
                     << m_suggestions.size();
    for (const Sell &row : rows) {
        const auto same = std::find_if(
            m_suggestions.begin(), m_suggestions.end(), [&row](const Sell &s) { return s.id == row.id; });
        if (same != m_suggestions.end())
            *same = row;
        else
            m_suggestions.append(row);
    }
    Q_EMIT cellsChanged();
}

QVariantList CollectionViews::shopCategories(const Collection &collection) const
{
    QVariantList out;
    DataController *hub = ProgramServices::of(this).find<DataController>();
    if (!collection.shop || !hub)
        return out;
    for (const Category &c : hub->categoriesOfShop(*collection.shop, collection.shopId.value_or(0)))
        out.append(QVariant::fromValue(c));
    return out;
}

void CollectionViews::keepCategories(const QVariantList &categories) const
{
    if (DataController *hub = ProgramServices::of(this).find<DataController>())
        hub->keepCategories(categories);
}

QVariantList CollectionViews::userShops() const
{
    QVariantList out;
    if (const AuthController *session = ProgramServices::of(this).find<AuthController>())
        for (const Shop &shop : session->shops())
            out.append(QVariant::fromValue(shop));
    return out;
}

QVariantList CollectionViews::variantsOf(const Product &product)
{
    QVariantList out;
    for (const Variant &v : product.variants)
        out.append(QVariant::fromValue(v));
    return out;
}

bool CollectionViews::holdsVariant(const Product &product, double variantId) const
{
    const CollectionController *collections = ProgramServices::of(this).find<CollectionController>();
    return collections && collections->collectionHasShop() && variantId > 0
        && collections->holdsProduct(product.id, qint64(variantId));
}

#include "moc_CollectionViews.cpp"
