/*
 * Loads the records of two kinds of section, with start letting one request through per object.
 * classBegin takes the providers, the setters store what to ask for, and load builds its query
 * before it awaits, so a later setter call doesn't alter the request. Both loads hold a QPointer
 * to their object and check it after the await before they touch a member.
 */
#include "widgets/tiles/SectionLoaders.h"

#include "core/messages/Detached.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "features/collections/providers/CollectionProvider.h"
#include "features/listings/controllers/SellController.h"
#include "platform/ProgramServices.h"
#include "providers/SellProvider.h"
#include "widgets/NoAnswer.h"

#include <QPointer>

namespace {

// Ids 3 and 7 give "[3,7]", no categories give "[]", and a category without an id is written as 0.
QString idListText(const QList<Category> &categories)
{
    QStringList ids;
    for (const Category &c : categories)
        ids.append(QString::number(c.id.value_or(0)));
    return u'[' + ids.join(u',') + u']';
}

// Numbers and the flag go as strings, and `excluded` is set even when there is no id to leave out.
Json similarQuery(std::optional<qint64> excluded, const QList<Category> &categories)
{
    Json query = Json::object();
    query.set(u"per_page", Json(QStringLiteral("10")));
    query.set(u"excluded", Json(excluded ? QString::number(*excluded) : QString()));
    query.set(u"similar", Json(QStringLiteral("1")));
    query.set(u"categories", Json(idListText(categories)));
    return query;
}

} // namespace

CategoryGridModel::CategoryGridModel(QObject *parent)
    : QObject(parent)
    , m_sells([](const Sell &s) { return s.id; })
{
}

void CategoryGridModel::classBegin()
{
    m_sellServer = ProgramServices::of(this).find<SellProvider>();
}

void CategoryGridModel::setCategory(const Category &category)
{
    m_category = category;
    Q_EMIT categoryChanged();
}

void CategoryGridModel::setShop(const Shop &shop)
{
    m_shop = shop;
    Q_EMIT categoryChanged();
}

// Starts from the paging fields and sets the tile's own keys over them. Category 5 gives `types`
// "[5]"; shop 9 adds both `shop` and `shop_id` as "9", while shop 0 adds neither.
Json CategoryGridModel::query() const
{
    Json query = m_paging.toJson();
    query.set(u"types", Json(u'[' + QString::number(m_category.id.value_or(0)) + u']'));
    query.set(u"section", Json(QStringLiteral("popular")));
    if (m_shop.id > 0) {
        query.set(u"shop", Json(QString::number(m_shop.id)));
        query.set(u"shop_id", Json(QString::number(m_shop.id)));
    }
    return query;
}

void CategoryGridModel::start()
{
    if (m_started)
        return;
    // Set before the request and not cleared afterwards, so a failed load isn't repeated by
    // another start.
    m_started = true;
    startDetached(load(), QStringLiteral("Loading a category's listings"));
}

QCoro::Task<> CategoryGridModel::load()
{
    QPointer<CategoryGridModel> self(this);
    const Json sent = query();
    auto loading = m_sellServer ? m_sellServer->getSells(sent) : noAnswer<Page<Sell>>();
    const ApiResult<Page<Sell>> reply = co_await loading;
    if (!self)
        co_return;
    if (reply.ok()) {
        // A reply without meta leaves the paging as it was.
        if (reply->meta)
            m_paging = *reply->meta;
        // The reply is const, so the currency is filled in on a copy, before the model receives
        // the rows.
        QList<Sell> rows = reply->data;
        SellController::fillCurrency(rows);
        m_sells.assign(rows);
    }
    // Reached after a failed reply too, so `loading`, true from construction, ends either way.
    m_loading = false;
    Q_EMIT loadingChanged();
}

SimilarProductsModel::SimilarProductsModel(QObject *parent)
    : QObject(parent)
{
}

void SimilarProductsModel::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_productServer = services.find<ProductProvider>();
    m_collectionServer = services.find<CollectionProvider>();
}

void SimilarProductsModel::setProduct(const Product &product)
{
    m_product = product;
    m_hasProduct = true;
    Q_EMIT itemChanged();
}

void SimilarProductsModel::setCollection(const Collection &collection)
{
    m_collection = collection;
    // load goes by this flag, not by the record's content: even an empty collection selects the
    // collection branch.
    m_hasCollection = true;
    Q_EMIT itemChanged();
}

void SimilarProductsModel::start()
{
    if (m_started)
        return;
    m_started = true;
    startDetached(load(), QStringLiteral("Loading similar products"));
}

QCoro::Task<> SimilarProductsModel::load()
{
    QPointer<SimilarProductsModel> self(this);
    // A collection wins when both a collection and a product were set.
    if (m_hasCollection) {
        // Without categories there is nothing to match, so no request goes out and `loading` stays
        // false.
        if (m_collection.categories.isEmpty())
            co_return;
        m_loading = true;
        Q_EMIT loadingChanged();
        const Json query = similarQuery(m_collection.id, m_collection.categories);
        auto loading
            = m_collectionServer ? m_collectionServer->getCollections(query) : noAnswer<Page<Collection>>();
        const ApiResult<Page<Collection>> reply = co_await loading;
        if (!self)
            co_return;
        if (reply.ok()) {
            m_collections = reply->data;
            Q_EMIT itemsChanged();
        }
    } else {
        if (!m_hasProduct || m_product.categories.isEmpty())
            co_return;
        m_loading = true;
        Q_EMIT loadingChanged();
        const Json query = similarQuery(m_product.id, m_product.categories);
        auto loading = m_productServer ? m_productServer->getProducts(query) : noAnswer<Page<Product>>();
        const ApiResult<Page<Product>> reply = co_await loading;
        if (!self)
            co_return;
        // On a failure the list stays as it was and itemsChanged isn't emitted, but `loading`
        // still ends below.
        if (reply.ok()) {
            m_products = reply->data;
            Q_EMIT itemsChanged();
        }
    }
    m_loading = false;
    Q_EMIT loadingChanged();
}

#include "moc_SectionLoaders.cpp"
