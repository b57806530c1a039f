/*
 * Loads the popular listings and turns clicks on tiles into the right view or page. PopularSection
 * asks the server for listings and stores them in the shared SellController, keeping only the
 * paging for itself. ListingClicks hands the clicked record to its controller before it opens a
 * view, because the views work on the controller's current record. Services are looked up through
 * the clicked item when there is one, otherwise through the object itself. ViewRecords and the
 * category click share one helper that records views without waiting for the answer.
 */
#include "widgets/tiles/HomeSections.h"

#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/collections/controllers/CollectionController.h"
#include "features/profiles/controllers/UserController.h"
#include "features/wishes/controllers/WishController.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/people/Wish.h"
#include "models/shop/Shop.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/SellProvider.h"
#include "providers/ViewProvider.h"
#include "utils/RecordRoutes.h"
#include "widgets/NoAnswer.h"
#include "widgets/OverWindow.h"
#include "widgets/PageFiles.h"
#include "widgets/UserClicks.h"

#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>

namespace {

// For controllers that QML sees as singletons but the program owns. Without CppOwnership the
// engine would take the object returned by create() as its own and delete it. A missing controller
// ends the program here, as qFatal does not return.
template<class T> T *handedOver(T *existing, const char *name)
{
    if (!existing)
        qFatal("%s is used by a view whose engine was handed none", name);
    QQmlEngine::setObjectOwnership(existing, QQmlEngine::CppOwnership);
    return existing;
}

Pagination popularSectionPaging()
{
    Pagination p;
    p.perPage = 8;
    return p;
}

} // namespace

SellController *SellControllerForeign::create(QQmlEngine *engine, QJSEngine *)
{
    return handedOver(ProgramServices::of(engine).find<SellController>(), "SellController");
}

ShopController *ShopControllerForeign::create(QQmlEngine *engine, QJSEngine *)
{
    return handedOver(ProgramServices::of(engine).find<ShopController>(), "ShopController");
}

// The paging starts with 8 rows per page and is replaced by the server's paging after a load that
// brings some.
PopularSection::PopularSection(QObject *parent)
    : QObject(parent)
    , m_pagination(popularSectionPaging())
{
}

void PopularSection::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_sells = services.find<SellController>();
    m_sellServer = services.find<SellProvider>();
}

QCoro::Task<bool> PopularSection::load()
{
    SellController *sells = m_sells;
    if (!sells)
        co_return false;
    // Listings already held by the controller are reused without a request. A list that was loaded
    // but came back empty is asked for again.
    if (sells->popularLoaded() && !sells->popular().isEmpty())
        co_return true;
    // Two guards, because the section and the controller can go at different times while the
    // request runs. A reply is still worth keeping when only the section has left.
    QPointer<PopularSection> self(this);
    QPointer<SellController> owner(sells);
    Pagination first;
    first.perPage = 9;
    Json query = first.toJson();
    query.set(u"section", Json(QStringLiteral("popular")));
    auto loading = m_sellServer ? m_sellServer->getSells(query) : noAnswer<Page<Sell>>();
    const ApiResult<Page<Sell>> reply = co_await loading;
    if (!reply.ok() || !owner)
        co_return false;
    // The rows and the loaded flag are both set before the listeners are told, so that whoever
    // re-reads on the notice finds them in agreement.
    owner->setPopular(reply->data);
    owner->setPopularLoaded(true);
    owner->notifyListeners();
    // A section that left keeps nothing: the listings stay with the controller.
    if (self && reply->meta) {
        self->m_pagination = *reply->meta;
        Q_EMIT self->paginationChanged();
    }
    co_return true;
}

QCoro::Task<bool> PopularSection::loadMore()
{
    // One request at a time: the flag is raised before the wait, so a second call during it
    // returns false at once. A paging whose `to` is 0 also stops here.
    if (m_dialogLoading || m_pagination.to == 0 || !m_sells)
        co_return false;
    QPointer<PopularSection> self(this);
    QPointer<SellController> owner(m_sells);
    m_dialogLoading = true;
    Q_EMIT dialogLoadingChanged();
    // Sends the paging left by the last stored reply, which is why each new meta has to be kept
    // before the next call.
    Json query = m_pagination.toJson();
    query.set(u"section", Json(QStringLiteral("popular")));
    auto loading = m_sellServer ? m_sellServer->getSells(query) : noAnswer<Page<Sell>>();
    const ApiResult<Page<Sell>> reply = co_await loading;
    // Unlike load(), a reply that arrives after the section has left is dropped whole, and its
    // rows are not appended.
    if (!self)
        co_return false;
    // Lowered before the reply is examined, so a failed request does not block the next attempt.
    m_dialogLoading = false;
    Q_EMIT dialogLoadingChanged();
    if (!reply.ok())
        co_return false;
    if (reply->meta) {
        // The paging is taken over even if the controller has gone; only the appending of rows
        // depends on the controller.
        m_pagination = *reply->meta;
        Q_EMIT paginationChanged();
    }
    if (owner)
        owner->appendPopular(reply->data);
    co_return true;
}

// Starts the load without waiting; the true or false result is not passed on to the caller.
void PopularSection::start()
{
    startDetached(load(), QStringLiteral("Loading the popular listings"));
}

void PopularSection::startMore()
{
    startDetached(loadMore(), QStringLiteral("Loading more popular listings"));
}

namespace {

// POST "/views" with `id`; nothing is sent without the provider.
void postView(ViewProvider *views, const QString &type, Json id)
{
    if (!views)
        return;
    Json body = Json::object();
    body.set(u"type", Json(type));
    body.set(u"id", std::move(id));
    // The body is complete before the request starts, and nothing here waits for its answer, so a
    // click is not held up by it.
    startDetached(views->postView(body), QStringLiteral("Recording a view"));
}

// The wish an item is opened for becomes the current wish (none: the empty
// wish), so the item's page reads the right one.
// The given wish becomes current; without one the current wish stays.
void makeWishCurrent(const ProgramServices &services, const QVariant &wish)
{
    WishController *wishes = services.find<WishController>();
    // An invalid or null variant, or one that holds something other than a wish, changes nothing.
    if (wishes && wish.isValid() && !wish.isNull() && wish.canConvert<Wish>())
        wishes->setWish(wish.value<Wish>());
}

} // namespace

// Sends a null id, for views that belong to a type as a whole; postFor() is the variant with an
// id.
void ViewRecords::post(const QString &type) const
{
    postView(ProgramServices::of(this).find<ViewProvider>(), type, Json());
}

// The anchor decides first, so that a click uses the controllers of the engine showing the clicked
// item, even when this object belongs to another one.
const ProgramServices &ListingClicks::servicesFor(const QQuickItem *anchor) const
{
    return anchor ? ProgramServices::of(anchor) : ProgramServices::of(this);
}

// The order matters: wish, collection and product are made current first, then the signal goes
// out, and the quick view opens last. Opened earlier, it would find the previous product in the
// controller. The collection id passed along is 0 for a product opened outside a collection.
void ListingClicks::productClick(
    QQuickItem *anchor, const Product &record, const Collection &inCollection, const QVariant &wish)
{
    const ProgramServices &services = servicesFor(anchor);
    makeWishCurrent(services, wish);
    const double collectionId = double(inCollection.id.value_or(0));
    // The quick view shows, and its editors change, the current product; a
    // product opened outside a collection leaves the current collection be.
    if (ProductController *products = services.find<ProductController>()) {
        if (inCollection.id)
            products->setCollection(inCollection);
        products->setProduct(record);
    }
    Q_EMIT productOpened(record, collectionId);
    // How many lines of the collection's carts are this product.
    const double getting = double(inCollection.productTotalInCart(record));
    openOverWindow(anchor, QStringLiteral("qrc:/Quorvel/Products/widgets/ProductQuickView.qml"),
        { { QStringLiteral("collectionId"), collectionId }, { QStringLiteral("gettingCount"), getting } });
}

// The type text and the matching record must both be there, otherwise the click does nothing. A
// variant opens the product it belongs to, without a collection.
void ListingClicks::stockClick(QQuickItem *anchor, const Stock &stock)
{
    if (stock.stockableType == u"product" && stock.product)
        productClick(anchor, *stock.product, Collection {});
    else if (stock.stockableType == u"variant" && stock.variant && stock.variant->product)
        productClick(anchor, *stock.variant->product, Collection {});
    else if (stock.stockableType == u"collection" && stock.collection)
        collectionClick(*stock.collection);
}

void ListingClicks::collectionClick(const Collection &record)
{
    // Without an anchor, the services come from this object and the width is judged by the first
    // visible top-level window.
    collectionClick(nullptr, record);
}

void ListingClicks::collectionClick(
    QQuickItem *anchor, const Collection &record, bool grid, const QVariant &shop, const QVariant &wish)
{
    // Emitted before the controller is looked up, so listeners hear of the click even when no view
    // opens.
    Q_EMIT collectionOpened(record);
    // The sheet and the products editor show, and change, the current collection.
    // Both views read the controller: without one (a component shown on its
    // own) nothing opens.
    const ProgramServices &services = servicesFor(anchor);
    CollectionController *collections = services.find<CollectionController>();
    if (!collections)
        return;
    makeWishCurrent(services, wish);
    collections->setCollection(record);
    QQuickWindow *window = anchor ? anchor->window() : nullptr;
    if (!window)
        for (QWindow *w : QGuiApplication::topLevelWindows())
            if (auto *quick = qobject_cast<QQuickWindow *>(w); quick && quick->isVisible()) {
                window = quick;
                break;
            }
    // No window counts as narrow. For an editor outside a grid, a window 800 wide opens the sheet
    // and one 500 wide opens the products view.
    const bool wide = window && window->width() >= 600;
    const bool editor = collections->canEdit(record);
    // A shop or wish counts only with an id above 0, so an empty record passed as a placeholder is
    // treated like none.
    const bool hasShop = shop.canConvert<Shop>() && shop.value<Shop>().id > 0;
    const bool hasWish = wish.canConvert<Wish>() && wish.value<Wish>().id > 0;
    if (!grid && editor && wide) {
        QVariantMap properties;
        if (hasShop) {
            properties.insert(QStringLiteral("shop"), shop);
            properties.insert(QStringLiteral("hasShop"), true);
        }
        // The two views take different properties: the sheet gets the whole shop and the wish's
        // id, the products view below gets the shop's id and the whole wish.
        if (hasWish)
            properties.insert(QStringLiteral("wishId"), double(wish.value<Wish>().id));
        openOverWindow(anchor, QStringLiteral("qrc:/Quorvel/Collections/CollectionSheet.qml"), properties);
        return;
    }
    QVariantMap properties;
    if (hasShop)
        properties.insert(QStringLiteral("shopId"), double(shop.value<Shop>().id));
    if (hasWish) {
        properties.insert(QStringLiteral("wish"), wish);
        properties.insert(QStringLiteral("hasWish"), true);
    }
    openOverWindow(anchor, QStringLiteral("qrc:/Quorvel/Collections/CollectionProducts.qml"), properties);
}

// Builds the page's route from the controller's current collection, so the collection must have
// been made current before this is called.
void ListingClicks::viewCollectionPage(double wishId)
{
    CollectionController *collections = ProgramServices::of(this).find<CollectionController>();
    if (!collections)
        return;
    const Collection record = collections->collection();
    collections->setCollection(record);
    // The embedded shop's id stands in when the record has no shop id of its own. With collection
    // 12, no shop id, an embedded shop 7 and wishId 0, the route is built from 12 and 7 with no
    // wish.
    const qint64 shopId = record.shopId.value_or(record.shop ? record.shop->id : 0);
    const qint64 id = record.id.value_or(0);
    // The uid is handed over only when there is no id above 0 and the uid is not empty; a
    // collection with an id is addressed by that id alone.
    Navigation::to(RecordRoutes::collection(id, shopId > 0 ? std::optional<qint64>(shopId) : std::nullopt,
        wishId > 0 ? std::optional<qint64>(qint64(wishId)) : std::nullopt,
        id > 0 || record.uid.value_or(QString()).isEmpty() ? std::nullopt : record.uid));
}

void ListingClicks::shopClick(QQuickItem *anchor, const Shop &record, bool grid)
{
    openShop(anchor, record, grid, 0);
}

// Picks one of three ways to show a shop: the popup from a grid, the sheet from elsewhere, or the
// shop's page. The first two need an anchor that has a QML engine and a view file that exists; if
// either is lacking, the page is used. A shop without an id above 0 is ignored, since it has no
// page to go to.
void ListingClicks::openShop(QQuickItem *anchor, const Shop &record, bool grid, double tint)
{
    if (record.id <= 0)
        return;
    if (ShopController *shops = servicesFor(anchor).find<ShopController>())
        shops->setCurrentShop(record);
    // The quick view belongs to the shop pages, which build on these tiles:
    // a program without them opens the shop's page.
    const QString quickView = QStringLiteral("qrc:/Quorvel/Shops/ShopPopup.qml");
    if (grid && anchor && qmlEngine(anchor) && PageFiles::exists(QUrl(quickView))) {
        openOverWindow(anchor, quickView,
            { { QStringLiteral("shop"), QVariant::fromValue(record) },
                { QStringLiteral("tintOpacity"), tint } });
        return;
    }
    const QString sheet = QStringLiteral("qrc:/Quorvel/Shops/ShopQuickView.qml");
    if (!grid && anchor && qmlEngine(anchor) && PageFiles::exists(QUrl(sheet))) {
        // The sheet gets no properties, unlike the popup, so the current shop set above is the
        // only way the record is handed on here.
        openOverWindow(anchor, sheet, {});
        return;
    }
    Navigation::to(QStringLiteral("/shops/") + QString::number(record.id));
}

void ListingClicks::userClick(QQuickItem *anchor, const User &record, bool grid)
{
    UserClicks::userClick(servicesFor(anchor), anchor, record, grid, 0);
}

// Makes the wished product or collection current before openWish(), so the record is in its
// controller by the time the wish opens. Any type other than product is handled as a collection,
// and a wish without its record still opens.
void ListingClicks::wishClick(const Wish &wish)
{
    const ProgramServices &services = ProgramServices::of(this);
    if (wish.type == u"product") {
        if (wish.product) {
            if (ProductController *products = services.find<ProductController>()) {
                // Added to the controller first, then made current; the collection branch keeps
                // the same order.
                products->addProduct(*wish.product);
                products->setProduct(*wish.product);
            }
        }
    } else if (wish.collection) {
        if (CollectionController *collections = services.find<CollectionController>()) {
            collections->addCollection(*wish.collection);
            collections->setCollection(*wish.collection);
        }
    }
    if (WishController *wishes = services.find<WishController>())
        wishes->openWish(wish);
}

void ListingClicks::categoryClick(const Category &record, QQuickItem *anchor, const QVariantList &known)
{
    openCategory(record, anchor, known, 0);
}

// Records the view, tells the listeners, then opens the dialog with the listings already known.
// The id is sent as text, so 42 goes out as "42" and a category without an id as "0".
void ListingClicks::openCategory(
    const Category &record, QQuickItem *anchor, const QVariantList &known, double tint)
{
    postView(servicesFor(anchor).find<ViewProvider>(), QStringLiteral("category"),
        Json(QString::number(record.id.value_or(0))));
    Q_EMIT categoryOpened(record);
    openOverWindow(anchor, QStringLiteral("qrc:/Quorvel/Tiles/CategorySellsDialog.qml"),
        { { QStringLiteral("category"), QVariant::fromValue(record) }, { QStringLiteral("sells"), known },
            { QStringLiteral("tintOpacity"), tint } });
}

// A product from a listing opens together with the listing's collection, if it has one, so the
// quick view gets that collection's id and cart count. A collection gets the listing's shop, or an
// invalid variant that collectionClick() reads as no shop.
void ListingClicks::openSell(QQuickItem *anchor, const Sell &row)
{
    if (row.type == QStringLiteral("product") && row.product)
        productClick(anchor, *row.product, row.collection ? *row.collection : Collection());
    else if (row.type == QStringLiteral("collection") && row.collection)
        collectionClick(
            anchor, *row.collection, false, row.shop ? QVariant::fromValue(*row.shop) : QVariant());
}

// Branches on the entry's type. Listings, shops, users and categories open from the embedded
// record and do nothing without it, while products, variants and collections go to a page by the
// entry's typeId. An unlisted type is ignored.
void ListingClicks::feedClick(QQuickItem *anchor, const Feed &feed)
{
    // Over the feed, the quick views let it show through.
    constexpr double tint = 0.3;
    const QString &type = feed.type;
    if (type == u"sell") {
        if (!feed.sell)
            return;
        const Sell &listing = *feed.sell;
        // Passes an empty collection, unlike openSell(), so the product opens with collection id 0
        // and the current collection stays as it is.
        if (listing.type == u"product" && listing.product)
            productClick(anchor, *listing.product, Collection());
        else if (listing.type == u"collection" && listing.collection)
            collectionClick(anchor, *listing.collection);
    } else if (type == u"shop") {
        if (feed.shop)
            openShop(anchor, *feed.shop, true, tint);
    } else if (type == u"user") {
        if (feed.user)
            UserClicks::userClick(servicesFor(anchor), anchor, *feed.user, true, tint);
    } else if (type == u"category") {
        if (feed.category)
            openCategory(*feed.category, anchor, {}, tint);
    } else if (type == u"promotion") {
        Navigation::to(
            QStringLiteral("/promotions/") + QString::number(feed.promotion ? feed.promotion->id : 0));
    } else if (type == u"product" || type == u"variant") {
        Navigation::to(QStringLiteral("/products/") + QString::number(feed.typeId));
    } else if (type == u"collection") {
        Navigation::to(QStringLiteral("/collections/") + QString::number(feed.typeId));
    }
}

void ViewRecords::openRoute(const QString &location)
{
    Navigation::to(location);
}

void ViewRecords::postFor(const QString &type, double id) const
{
    // QML hands the id over as a double; the cast to an integer first makes 42.0 go out as "42".
    postView(ProgramServices::of(this).find<ViewProvider>(), type, Json(QString::number(qint64(id))));
}

#include "moc_HomeSections.cpp"
