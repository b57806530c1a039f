/*
 * Keeps the shared product lists, the current product and the paging state, and runs the server
 * operations that change them. Each server request is awaited in a coroutine that holds a QPointer
 * to the controller and tests it before touching members again, because the controller can be
 * destroyed meanwhile. A member is changed first and announced by a signal second: productsChanged
 * and its two siblings refresh the row models and, once onInit has run, also write the list to the
 * container. The views' entry points start these coroutines detached, so outcomes reach the page
 * through signals, the load error and message bars.
 */
#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/controllers/ProductParts.h"

#include "platform/NextSignal.h"
#include "platform/review/ReviewPrompt.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/StoredRecordLists.h"
#include "controllers/shop/ShopController.h"
#include "core/Numbers.h"
#include "core/RecordRows.h"
#include "core/Required.h"
#include "core/Worker.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/Photo.h"
#include "database/objectbox/Product.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Photo.h"
#include "models/people/Friend.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/support/StoreKeys.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/objectstore/Store.h"
#include "providers/ViewProvider.h"
#include "services/RecordForms.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include <stdexcept>

namespace {

// These keys serve both restoreLists and the write-back in onInit. A key changed here leaves the
// list already stored under the old one unread.
const QString kProducts = QStringLiteral("products");
const QString kMyProducts = QStringLiteral("myProducts");
const QString kPopular = QStringLiteral("popular_products");

// The row key of the product lists: the server id, else the local uid.
QString productRowKey(const Product &p)
{
    // The prefix keeps the two kinds of key apart: a saved product with id 12 has the key "12", an
    // unsaved one with uid "12" has "uid:12". Unsaved products without a uid all share the key
    // "uid:".
    return p.id > 0 ? QString::number(p.id) : QStringLiteral("uid:") + p.uid.value_or(QString());
}

} // namespace

InvalidProductId::InvalidProductId(const QString &id)
    : std::invalid_argument(QStringLiteral("not a product id: \"%1\"").arg(id).toStdString())
{
}

ProductController::ProductController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(uses))
    , m_pagination(freshPagination())
    , m_productsModel(productRowKey)
    , m_myProductsModel(productRowKey)
    , m_popularModel(productRowKey)
{
    // These three are used without a null test further down. The other dependencies are optional
    // and are tested where they are used.
    required(m_deps.messages, "ProductController::messages");
    required(m_deps.products, "ProductController::products");
    required(m_deps.views, "ProductController::views");
    // Qt runs direct connections in the order they were made, so the models are already up to date
    // when the write-back handlers, connected later by onInit, save the same list.
    connect(this, &ProductController::productsChanged, this, [this] { m_productsModel.assign(m_products); });
    connect(this, &ProductController::myProductsChanged, this,
        [this] { m_myProductsModel.assign(m_myProducts); });
    // The own products depend on two things, the stored list and who is signed in, so both this
    // signal and the session's change announce them.
    connect(this, &ProductController::myProductsChanged, this, &ProductController::ownProductsChanged);
    if (AuthController *session = m_deps.shops ? m_deps.shops->authController() : nullptr)
        connect(session, &AuthController::sessionChanged, this, &ProductController::ownProductsChanged);
    connect(this, &ProductController::popularProductsChanged, this,
        [this] { m_popularModel.assign(m_popularProducts); });
}

ProductController::~ProductController() = default;

Pagination ProductController::freshPagination()
{
    return Pagination();
}

bool ProductController::sameProduct(const Product &a, const Product &b)
{
    // As soon as one side has a server id, the ids alone decide: id 5 and id 0 are two products
    // even when their uids agree. The uids count only when both are unsaved, and a missing uid
    // then equals an empty one.
    if (a.id > 0 || b.id > 0)
        return a.id == b.id;
    return a.uid.value_or(QString()) == b.uid.value_or(QString());
}

MessageService *ProductController::messages() const
{
    return m_deps.messages;
}

// ---- Start hook and the stored lists ------------------------------------------

namespace {

// One bit per list, so that m_unrestored can hold any mix of them in a single number.
enum ProductStoredList : unsigned { StoredProducts = 1, StoredMine = 2, StoredPopular = 4 };

} // namespace

QCoro::Task<> ProductController::restoreLists()
{
    KvContainer *box = m_deps.container;
    if (!box)
        co_return;
    // Every list may have a stored copy until the container's file is in
    // (it may still be loading): a change made meanwhile drops its list's copy.
    const unsigned all = StoredProducts | StoredMine | StoredPopular;
    // The bits go up before the first wait, so that a change during the wait has something to
    // clear. If the product list changes meanwhile, 7 becomes 6, and the stored copy of that list
    // is skipped while the other two are still taken.
    m_unrestored |= all;
    // A counter rather than a flag, so that restoring() stays true until the last of several
    // overlapping runs ends. A run whose controller has gone leaves it alone, as the member went
    // with the controller.
    ++m_restoreRuns;
    QPointer<ProductController> self(this);
    if (!box->isLoaded()) {
        // The awaitable is made only when the container is not loaded yet; waiting for a signal
        // that has already been sent would never end.
        auto loaded = nextSignal(box, &KvContainer::loaded);
        co_await loaded;
        if (!self)
            co_return;
    }
    // The texts are read here, where the lists live; only decoding moves.
    struct Stored
    {
        QByteArray products, mine, popular;
    };
    Stored stored { box->read(kProducts), box->read(kMyProducts), box->read(kPopular) };
    // With no text under any key there is nothing to decode, so the worker is not started. The
    // bits and the run count are put back here because the code after the decoding is not reached.
    if (stored.products.isNull() && stored.mine.isNull() && stored.popular.isNull()) {
        m_unrestored &= ~all;
        --m_restoreRuns;
        co_return;
    }
    // One worker decodes the lists in turn: one parsed text at a time
    // while the window comes up.
    struct Restored
    {
        std::optional<QList<Product>> products, mine, popular;
    };
    // The lambda owns the texts and a copy of the hook and does not capture the controller, so the
    // worker touches no member from another thread and can finish after the controller is gone.
    auto decode = [stored = std::move(stored), hold = m_deps.beforeRestore] {
        if (hold)
            hold();
        return Restored { decodedRecordList<Product>(kProducts, stored.products),
            decodedRecordList<Product>(kMyProducts, stored.mine),
            decodedRecordList<Product>(kPopular, stored.popular) };
    };
    QCoro::Task<Restored> decoding = onWorker(std::move(decode));
    Restored restored = co_await std::move(decoding);
    if (!self)
        co_return;
    --m_restoreRuns;
    // The stored copy is what the container holds already: it goes into the
    // list and its view without being written back.
    auto take = [this](ProductStoredList which, std::optional<QList<Product>> &copy, QList<Product> &list,
                    RecordListModel<Product, QString> &model) {
        // A cleared bit means the list was changed, or filled by another run, since the bits were
        // set. The stored copy is older than that and is dropped.
        if (!(m_unrestored & which))
            return;
        // The bit is cleared before the copy is looked at, so a text that gave no list also counts
        // as dealt with, and the list stays as it is.
        m_unrestored &= ~unsigned(which);
        if (!copy)
            return;
        list = std::move(*copy);
        // Unchanged since start, the view is empty: its rows go in as one
        // insertion rather than one by one.
        if (model.rowCount() == 0)
            model.append(list);
        else
            model.assign(list);
    };
    take(StoredProducts, restored.products, m_products, m_productsModel);
    take(StoredMine, restored.mine, m_myProducts, m_myProductsModel);
    take(StoredPopular, restored.popular, m_popularProducts, m_popularModel);
}

void ProductController::writeList(const QString &key, const QList<Product> &list) const
{
    if (KvContainer *box = m_deps.container)
        writeRecordList(*box, key, list);
}

void ProductController::onInit()
{
    // A second call restores again but must not connect again, or every change would be written
    // twice.
    if (!m_watching) {
        m_watching = true;
        // A change before the stored copy arrives wins over that copy.
        connect(this, &ProductController::productsChanged, this, [this] {
            m_unrestored &= ~unsigned(StoredProducts);
            writeList(kProducts, m_products);
        });
        connect(this, &ProductController::myProductsChanged, this, [this] {
            m_unrestored &= ~unsigned(StoredMine);
            writeList(kMyProducts, m_myProducts);
        });
        connect(this, &ProductController::popularProductsChanged, this, [this] {
            m_unrestored &= ~unsigned(StoredPopular);
            writeList(kPopular, m_popularProducts);
        });
    }
    startDetached(restoreLists(), QStringLiteral("Restoring the product lists"));
}

// ---- State ----------------------------------------------------------------------

void ProductController::setProduct(const Product &product)
{
    m_product = product;
    notifyProduct();
}

void ProductController::notifyProduct()
{
    Q_EMIT productChanged();
    Q_EMIT changed();
}

void ProductController::setPhotoIndex(int index)
{
    // Setting the index it already has sends no signal, so a view that writes the value back on
    // each change cannot start a loop.
    if (m_photoIndex == index)
        return;
    m_photoIndex = index;
    Q_EMIT photoIndexChanged();
}

void ProductController::setCollection(std::optional<Collection> collection)
{
    m_collection = std::move(collection);
    Q_EMIT changed();
}

void ProductController::setPagination(const Pagination &pagination)
{
    m_pagination = pagination;
    Q_EMIT changed();
}

// ---- New products -------------------------------------------------------------------

QString ProductController::newProductUid(qint64 userId, qint64 shopId, qint64 epochMicros)
{
    // User 7 with no shop at 1700000000000000 gives "P-7-shop-1700000000000000"; with shop 3 the
    // middle part is "3".
    const QString shop = shopId > 0 ? QString::number(shopId) : QStringLiteral("shop");
    return QStringLiteral("P-") + QString::number(userId) + u'-' + shop + u'-' + QString::number(epochMicros);
}

Product ProductController::newProduct(QString uid) const
{
    // This is a copy, so the catalogue can be cleared from it below without emptying the current
    // shop itself.
    Shop shop = m_deps.shops ? m_deps.shops->currentShop() : Shop();
    const AuthController *session = m_deps.shops ? m_deps.shops->authController() : nullptr;
    const qint64 userId = session ? session->user().id : 0;
    Product fresh;
    // The clock gives milliseconds, so the factor 1000 brings them to the unit newProductUid
    // expects, and a uid made here ends in three zeros. The uid is set on both paths, which
    // startNewProduct relies on when it dereferences it.
    fresh.uid
        = uid.isEmpty() ? newProductUid(userId, shop.id, QDateTime::currentMSecsSinceEpoch() * 1000) : uid;
    fresh.collections = QList<Collection>();
    // Without a current shop the product is the user's own: no vendor, no
    // shop id (a shop of id 0 would be sent as a vendor).
    if (shop.id > 0) {
        // The product carries its shop, not the shop's whole catalogue.
        shop.products.clear();
        fresh.shops = QList<Shop> { shop };
        fresh.shopId = shop.id;
        fresh.currencyCode = shop.currencyCode;
        // The move comes last because it empties `shop`, whose id and currency are read in the
        // lines before.
        fresh.shop = std::move(shop);
    }
    return fresh;
}

QString ProductController::startNewProduct()
{
    const Product fresh = newProduct();
    if (m_deps.shops)
        m_deps.shops->notifyListeners();
    setProduct(fresh);
    // The uid in the route is what lets open() recognise the product just made current and keep
    // it, rather than replace it with another new one.
    return QStringLiteral("/products/0?&uid=") + QString::fromUtf8(QUrl::toPercentEncoding(*fresh.uid));
}

// ---- Loading ----------------------------------------------------------------------

QCoro::Task<std::optional<Product>> ProductController::getProduct(
    std::optional<QString> productId, std::optional<Product> newProduct, bool refresh)
{
    // A product handed in wins over the id, which is then not even parsed.
    if (newProduct) {
        setProduct(*newProduct);
    } else if (productId) {
        // The throw below happens inside a coroutine, so the caller meets it at its co_await and
        // not at the call itself.
        const std::optional<qint64> id = wholeFromText(*productId);
        if (!id)
            throw InvalidProductId(*productId);
        // Unsaved products all have id 0, so only a positive id can match the current one. When
        // product 12 is shown, asking for 12 reuses it, while 12 with `refresh` passes over both
        // it and the cached entry and goes to the server.
        const bool current = !refresh && *id == m_product.id && m_product.id >= 1;
        // An id of 0 or below looks nothing up: the product that is current already is given back.
        if (!current && *id > 0) {
            const auto cached = std::find_if(
                m_products.cbegin(), m_products.cend(), [&](const Product &p) { return p.id == *id; });
            if (cached != m_products.cend() && !refresh) {
                setProduct(*cached);
            } else {
                QPointer<ProductController> self(this);
                m_productLoading = true;
                Q_EMIT changed();
                auto request = m_deps.products->getProduct(*id);
                const ApiResult<Product> reply = co_await request;
                if (!self)
                    co_return std::nullopt;
                // The flag drops before the reply is judged, so a refused load does not leave the
                // page waiting. A refusal also leaves the current product untouched and records no
                // view.
                m_productLoading = false;
                Q_EMIT changed();
                if (!reply.ok())
                    co_return std::nullopt;
                setProduct(reply.value());
                // The local store gets the record from m_product, so this has to follow
                // setProduct, and it is skipped when there is no store.
                if (m_deps.hub && m_deps.hub->store())
                    m_product.toObjectBox(*m_deps.hub->store(), true);
            }
        }
    }
    viewProduct();
    const Product shown = m_product;
    co_return shown;
}

void ProductController::viewProduct()
{
    // An unsaved product has no id to report, and one the person can edit is not counted as
    // viewed.
    if (m_product.id <= 0 || m_product.canEdit())
        return;
    Json body = Json::object();
    body.set(u"type", Json(QStringLiteral("product")));
    body.set(u"id", Json(QString::number(m_product.id)));
    startDetached(m_deps.views->postView(std::move(body)), QStringLiteral("Recording a product view"));
}

void ProductController::addProduct(const Product &product)
{
    upsertProduct(m_products, product);
    Q_EMIT productsChanged();
    notifyProduct();
}

void ProductController::addProducts(const QList<Product> &products)
{
    for (const Product &incoming : products) {
        Product merged = incoming;
        // A list row may come without its features: keep the ones already known.
        if (!merged.features) {
            // The match goes by sameProduct, so an unsaved row finds its features by uid. Without
            // this step, a short list row would replace a fully loaded entry and lose its
            // features.
            for (const Product &known : std::as_const(m_products))
                if (sameProduct(known, merged) && known.features) {
                    merged.features = known.features;
                    break;
                }
        }
        upsertProduct(m_products, merged);
    }
    // One signal follows the whole batch. Each productsChanged reassigns the model and writes the
    // list to the container, which would otherwise happen once per row.
    Q_EMIT productsChanged();
    Q_EMIT changed();
}

void ProductController::addProductToMy(const Product &product)
{
    upsertProduct(m_myProducts, product);
    Q_EMIT myProductsChanged();
    Q_EMIT changed();
}

qint64 ProductController::signedInUserId() const
{
    // The user record stays after the sign-in provider reports nobody (only
    // the session's flag drops): signed out, it names no one.
    const AuthController *session = m_deps.shops ? m_deps.shops->authController() : nullptr;
    const qint64 userId = session && session->isLogged() ? session->user().id : 0;
    // A negative id counts as nobody too, so callers need to test only for 0.
    return std::max<qint64>(userId, 0);
}

QList<Product> ProductController::ownProducts() const
{
    const qint64 userId = signedInUserId();
    QList<Product> out;
    if (userId == 0)
        return out;
    for (const Product &product : m_myProducts)
        if (product.userId == userId)
            out.append(product);
    return out;
}

QVariantList ProductController::ownProductChoices() const
{
    return recordRows(ownProducts());
}

QCoro::Task<> ProductController::fetchOwnProducts()
{
    // The id is taken before the wait, and the rows are compared with it afterwards. If someone
    // else signs in meanwhile, the rows still join the stored list under their real owner, and
    // ownProducts() filters them by whoever is signed in then.
    const qint64 userId = signedInUserId();
    if (userId == 0)
        co_return;
    QPointer<ProductController> self(this);
    // A separate default paging state is used, so this request neither follows nor moves the
    // paging of the product list.
    Json query = Pagination().toJson();
    query.set(u"my", Json(QStringLiteral("true")));
    query.set(u"me", Json(QStringLiteral("true")));
    auto request = m_deps.products->getProducts(std::move(query));
    const ApiResult<Page<Product>> reply = co_await request;
    if (!self || !reply.ok())
        co_return;
    bool added = false;
    for (const Product &product : reply->data)
        if (product.userId == userId) {
            upsertProduct(self->m_myProducts, product);
            added = true;
        }
    // When nothing was added the signals are left out, which spares a model update and a write of
    // an unchanged list.
    if (added) {
        Q_EMIT self->myProductsChanged();
        Q_EMIT self->changed();
    }
}

void ProductController::loadOwnProducts()
{
    startDetached(fetchOwnProducts(), QStringLiteral("Loading the own products"));
}

// ---- Sharing ---------------------------------------------------------------------------

QString ProductController::languageCode() const
{
    const QString language = m_deps.language ? m_deps.language() : QString();
    return language.isEmpty() ? QStringLiteral("en") : language;
}

QString ProductController::shareLink(const Product &product) const
{
    return QStringLiteral("https://") + m_deps.webHost + QStringLiteral("/products/")
        + QString::number(product.id) + QStringLiteral("?&l=") + languageCode();
}

QString ProductController::socialTitle(const Product &product)
{
    if (product.price > 0)
        return formatPrice(product.currencyCode, product.price) + u' ' + product.title;
    return product.title;
}

// The product is taken by value because the coroutine can outlive the caller's object while the
// link is being built.
QCoro::Task<QString> ProductController::shareProduct(Product product, bool shortLink)
{
    QPointer<ProductController> self(this);
    const QString longLink = shareLink(product);
    QString link = longLink;
    if (m_deps.buildLink) {
        auto building = m_deps.buildLink(
            product.description, product.getPhotoUrl(), socialTitle(product), longLink, shortLink);
        link = co_await building;
    }
    // Only the signal needs the controller. The link is a local value and is returned even when
    // the controller has gone.
    if (self)
        Q_EMIT shareRequested(link,
            tr_(QStringLiteral("Hi! Please take a look at my wish for *@title* on QuorVel @link"),
                { { QStringLiteral("title"), product.title }, { QStringLiteral("link"), link } }));
    co_return link;
}

void ProductController::share(const Product &product, bool shortLink)
{
    startDetached(shareProduct(product, shortLink), QStringLiteral("Sharing a product"));
}

// ---- Other operations ---------------------------------------------------------------

QCoro::Task<QList<Product>> ProductController::searchProductsFromServer(QString section, qint64 shopId)
{
    Q_EMIT changed();
    // With `to` at 0 no request is sent and the result is empty. The loading flag has not been
    // raised yet, so nothing has to be undone.
    if (m_pagination.to == 0)
        co_return QList<Product>();
    QPointer<ProductController> self(this);
    // searchNext refuses to start while this flag is up, which keeps two requests for the same
    // page from running together.
    m_loading = true;
    Q_EMIT changed();
    Json query = m_pagination.toJson();
    query.set(u"api", Json(QStringLiteral("true")));
    if (!section.isEmpty())
        query.set(u"section", Json(section));
    if (shopId > 0)
        query.set(u"shop", Json(QString::number(shopId)));
    auto request = m_deps.products->getProducts(std::move(query));
    const ApiResult<Page<Product>> reply = co_await request;
    if (!self)
        co_return QList<Product>();
    // Lowered before the reply is judged; otherwise one refused page would block every later
    // searchNext.
    m_loading = false;
    Q_EMIT changed();
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("error searching products") << reply.refusal().bodyExcerpt();
        co_return QList<Product>();
    }
    // The server's paging state moves the list on, so the next call asks from there. A refused
    // request returns earlier and leaves the state alone, and the next call asks for the same page
    // again.
    if (reply->meta)
        m_pagination = *reply->meta;
    addProducts(reply->data);
    // The result is the whole merged list, not just the page that came in.
    const QList<Product> all = m_products;
    co_return all;
}

QCoro::Task<> ProductController::copyProduct(Product product, std::optional<Collection> collection)
{
    QPointer<ProductController> self(this);
    const Json full = product.toJson();
    ApiForm form;
    // A null value adds no field. An array becomes one field per element, all under the same name:
    // three elements give three fields, and an empty array gives none.
    const auto addValue = [&form](const QString &name, const Json &value) {
        if (value.isNull())
            return;
        if (value.isArray()) {
            for (qsizetype i = 0; i < value.size(); ++i)
                form.field(name, value.at(i).textForm());
            return;
        }
        form.field(name, value.textForm());
    };
    for (const QString &key : full.keys()) {
        // The copy must not claim the source's identity or owner, so both are left out; the source
        // is named as `product_id` instead.
        if (key == QStringLiteral("id") || key == QStringLiteral("user_id"))
            continue;
        addValue(key, full.value(key));
    }
    form.field(QStringLiteral("product_id"), QString::number(product.id));
    if (collection && collection->id)
        form.field(QStringLiteral("collection_id"), QString::number(*collection->id));
    form.field(QStringLiteral("api"), QStringLiteral("true"));

    LoaderHandle spinner = messages()->showLoader(true);
    auto request = m_deps.products->postProduct(std::move(form));
    const ApiResult<Product> reply = co_await request;
    // The loader is closed before the controller is tested, so it also goes away when the
    // controller was destroyed during the request.
    spinner.close();
    if (!self)
        co_return;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("error saving product") << reply.refusal().bodyExcerpt()
            << reply.refusal().status.value_or(0);
        messages()->showError(tr_(QStringLiteral("Couldn't save.")));
        co_return;
    }
    // From here on the server's record is used, because it carries the id of the copy. The
    // collection must receive that one and not the source product.
    const Product copied = reply.value();
    addProduct(copied);
    if (collection && m_deps.addToCollection)
        m_deps.addToCollection(*collection, copied);
    messages()->showSuccess(tr_(QStringLiteral("Product copied successfully")));
}

void ProductController::copy(const Product &product, bool intoCollection)
{
    startDetached(copyProduct(product, intoCollection ? m_collection : std::nullopt),
        QStringLiteral("Copying a product"));
}

namespace {
QCoro::Task<> copyThenAskForReview(
    QPointer<ProductController> controller, Product product, ReviewPrompt *prompt)
{
    // The controller can be destroyed while the copy is being sent; in that case no review is
    // asked for.
    co_await controller->copyProduct(std::move(product));
    if (!controller)
        co_return;
    if (prompt && prompt->isAvailable())
        prompt->requestReview();
}
} // namespace

void ProductController::copyToMyProducts(const Product &product)
{
    startDetached(copyThenAskForReview(QPointer<ProductController>(this), product, m_deps.reviewPrompt),
        QStringLiteral("Copying a product"));
}

void ProductController::putInCollection(const Collection &collection, const Product &product)
{
    const qint64 userId = signedInUserId();
    if (userId == 0) {
        // Nobody to act for: a collection and a copy are a signed-in
        // person's, and the server takes neither without a session.
        messages()->showError(tr_(QStringLiteral("Please login to continue")));
        return;
    }
    // A product that names no owner is taken as the person's own.
    if (product.userId > 0 && product.userId != userId) {
        // For user 7, a product of user 9 is copied together with the collection, while a product
        // of user 7, or one with owner 0, goes straight into the collection below.
        startDetached(copyProduct(product, collection), QStringLiteral("Copying a product"));
        return;
    }
    if (m_deps.addToCollection)
        m_deps.addToCollection(collection, product);
}

void ProductController::putInNewCollection(const Product &product)
{
    if (!m_deps.newCollection)
        return;
    // The lambda captures nothing on purpose. It is gone when this method returns, and a coroutine
    // reading its captures after a wait would read freed memory; parameters are kept in the
    // coroutine's own frame.
    const auto run = [](QPointer<ProductController> self, QCoro::Task<std::optional<Collection>> waiting,
                         Product product) -> QCoro::Task<> {
        const std::optional<Collection> made = co_await waiting;
        if (self && made)
            self->putInCollection(*made, product);
    };
    startDetached(run(QPointer<ProductController>(this), m_deps.newCollection(), product),
        QStringLiteral("Putting a product in a new collection"));
}

QCoro::Task<bool> ProductController::deleteProduct(qint64 id)
{
    QPointer<ProductController> self(this);
    // Read before the request, since another product can become the current one while the server
    // answers.
    const qint64 shopId = shopOf(m_product);
    LoaderHandle spinner = messages()->showLoader(true);
    auto request = m_deps.products->deleteProduct(id);
    const ApiResult<Done> reply = co_await request;
    spinner.close();
    if (!self)
        co_return false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << QStringLiteral("error deleting product ") + QString::number(id)
                                           << reply.refusal().bodyExcerpt();
        messages()->showError(reply.errorMessage(kProductUnknownError));
        co_return false;
    }
    if (shopId > 0 && m_deps.hub) {
        DataController *hub = m_deps.hub;
        // The type is part of the test because `typeId` alone does not tell a product's listing
        // from one of another type with the same number.
        const auto listingOf = [&](const Sell &s) {
            return s.type == QStringLiteral("product") && s.typeId == id && s.shopId == shopId;
        };
        // The ids are collected before removeIf runs, as the records that hold them are gone
        // afterwards. Listings without a server id are left out here but still leave the list.
        QStringList storedListings;
        for (const Sell &s : hub->sellList().records())
            if (listingOf(s) && s.id > 0)
                storedListings.append(QString::number(s.id));
        hub->sellList().removeIf(listingOf);
        startDetached(hub->getSellsFromServer(shopId), QStringLiteral("Refreshing the shop's listings"));
        // Here the stored product's uid is the text of its server id, so product 12 is looked up
        // as "12".
        if (hub->store())
            hub->store()
                ->box<objectbox::Product>()
                .query(objectbox::Product_::uid.equals(QString::number(id)))
                .remove();
        // Every stored listing of the product goes, not only the first.
        if (hub->objects())
            for (const QString &uid : std::as_const(storedListings)) {
                auto removing = hub->objects()->deleteSell(uid);
                co_await removing;
            }
    }
    // The result tells what the server answered; the clean-up of the local store does not change
    // it.
    co_return true;
}

QCoro::Task<bool> ProductController::updateStatus(Product product)
{
    QPointer<ProductController> self(this);
    // The new status is shown before the server has agreed, so the old records are kept here
    // first. An empty optional means that there is nothing to put back in that place.
    const std::optional<Product> previousCurrent
        = product.id == m_product.id ? std::optional<Product>(m_product) : std::nullopt;
    std::optional<Product> previousEntry;
    if (product.id == m_product.id)
        setProduct(product);
    for (Product &entry : m_products)
        if (entry.id == product.id) {
            previousEntry = entry;
            entry = product;
            Q_EMIT productsChanged();
            break;
        }
    LoaderHandle spinner = messages()->showLoader(true);
    auto request = m_deps.products->updateStatus(product.id, int(product.status));
    const ApiResult<Done> reply = co_await request;
    spinner.close();
    if (!self)
        co_return false;
    if (reply.ok())
        co_return true;
    qCWarning(lcControllers).noquote()
        << QStringLiteral("The product status could not be changed: ") + reply.refusal().bodyExcerpt();
    // Flip back: the record shows the status the server keeps.
    if (previousCurrent && m_product.id == product.id)
        setProduct(*previousCurrent);
    // The entry is searched for again by id, because the list can change during the wait and a
    // reference or index kept from before could point at the wrong row.
    if (previousEntry)
        for (Product &entry : m_products)
            if (entry.id == product.id) {
                entry = *previousEntry;
                Q_EMIT productsChanged();
                break;
            }
    messages()->showError(reply.errorMessage(kProductUnknownError));
    co_return false;
}

void ProductController::togglePublished()
{
    // The change is made on a copy, so that updateStatus still finds the old status in m_product
    // and can put it back after a refusal.
    Product next = m_product;
    next.status
        = next.status >= ProductStatus::Published ? ProductStatus::Unpublished : ProductStatus::Published;
    startDetached(updateStatus(next), QStringLiteral("Publishing a product"));
}

void ProductController::createProductFromLink()
{
    // The current product is replaced before the dialog opens, because setLink writes the pasted
    // link into whichever product is current.
    setProduct(Product());
    if (m_deps.openLinkDialog)
        m_deps.openLinkDialog();
}

void ProductController::setLink(const QString &link)
{
    m_product.link = link;
    // Only productChanged is sent here; loadPreview sends both signals once the link has been
    // accepted.
    Q_EMIT productChanged();
}

bool ProductController::loadPreview()
{
    const QUrl url(m_product.link, QUrl::StrictMode);
    // The path test asks for more than a host: an address that ends right after the host has an
    // empty path and is refused, while a single slash after it is enough.
    if (!url.isValid() || !url.path().startsWith(u'/')) {
        messages()->showError(tr_(QStringLiteral("Invalid link.")));
        return false;
    }
    if (m_deps.loadFromUrl)
        m_deps.loadFromUrl(m_product.link);
    notifyProduct();
    return true;
}

bool ProductController::canOpenLink(const QString &link)
{
    // Blanks around the text are cut off first, since the strict parser does not forgive them. A
    // link without a host is refused even when its scheme is http.
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

// ---- The views' entry points ---------------------------------------------------------

namespace {

// The page's load, with its failures told instead of thrown.
QCoro::Task<> openOnPage(QPointer<ProductController> self, QString productId, bool refresh)
{
    // Stays empty when the load succeeds, so the setLoadError call at the end either tells the
    // failure or clears the message.
    QString error;
    try {
        // QCoro runs a task at once up to its first wait, so the controller that started this one
        // still exists here. After the wait it has to be tested.
        auto load = self->getProduct(productId, std::nullopt, refresh);
        // An exception thrown inside getProduct is rethrown by this co_await, so the wait has to
        // stay within the try block.
        const std::optional<Product> shown = co_await load;
        if (!shown)
            error = tr_(QStringLiteral("An unknown error occurred. Please try again."));
    } catch (const InvalidProductId &) {
        error = tr_(QStringLiteral("Product not found"));
    }
    if (self)
        self->setLoadError(error);
}

} // namespace

void ProductController::setLoadError(const QString &error)
{
    m_loadError = error;
    Q_EMIT changed();
}

void ProductController::open(const QString &productId, bool refresh, const QString &uid)
{
    // The message of an earlier attempt goes first, so the page does not show it while the new
    // load runs.
    setLoadError(QString());
    // A new product's page never shows (nor saves over) the product viewed
    // before it.
    if (wholeFromText(productId) == 0) {
        // Routes write a missing uid as "null".
        const QString wanted = uid == u"null" ? QString() : uid;
        // Opening the same unsaved product again keeps it with its edits. A saved current product
        // never counts as the same, as its id is not 0, and neither does an unsaved one with
        // another uid.
        const bool same
            = m_product.id == 0 && (wanted.isEmpty() || m_product.uid.value_or(QString()) == wanted);
        if (!same)
            setProduct(newProduct(wanted));
        return;
    }
    // Text that is no number also comes this way, because an empty optional does not equal 0;
    // openOnPage then reports it as not found.
    startDetached(openOnPage(QPointer<ProductController>(this), productId, refresh),
        QStringLiteral("Loading a product"));
}

void ProductController::searchNext(const QString &section, const QString &shopId)
{
    if (m_loading)
        return;
    // A blank shop becomes 0, which searchProductsFromServer leaves out of the query. Text that is
    // no number gives an empty optional and stops below, rather than listing the products of every
    // shop.
    const std::optional<qint64> shop
        = shopId.trimmed().isEmpty() ? std::optional<qint64>(0) : wholeFromText(shopId);
    if (!shop) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("no product list for the shop \"%1\"").arg(shopId);
        return;
    }
    startDetached(searchProductsFromServer(section, *shop), QStringLiteral("Loading products"));
}

void ProductController::restartSearch(const QString &section, const QString &shopId)
{
    // Only the paging state starts over. The rows already listed stay, and addProducts merges the
    // new pages into them.
    m_pagination = freshPagination();
    searchNext(section, shopId);
}

void ProductController::removeProduct(qint64 id)
{
    QPointer<ProductController> self(this);
    const auto run = [](QPointer<ProductController> controller, qint64 productId) -> QCoro::Task<> {
        auto removing = controller->deleteProduct(productId);
        const bool removed = co_await removing;
        // The signal is sent here and not in deleteProduct, so code that awaits deleteProduct
        // directly gets just its result.
        if (controller && removed)
            Q_EMIT controller->productDeleted(productId);
    };
    startDetached(run(self, id), QStringLiteral("Deleting a product"));
}

void ProductController::keepVariant(const Variant &variant)
{
    m_product.addVariant(variant);
    // The listing is updated before the signals go out, so a view that reacts to them finds the
    // listing already carrying the changed product.
    syncListing();
    notifyProduct();
}

void ProductController::dropVariant(const Variant &variant)
{
    m_product.variants.removeIf([&variant](const Variant &v) {
        // An id or uid counts only when it is set. Without these tests, dropping one unsaved
        // variant with id 0 would remove every other variant with id 0 as well.
        return (v.id > 0 && v.id == variant.id) || (!v.uid.isEmpty() && v.uid == variant.uid);
    });
    syncListing();
    notifyProduct();
}

void ProductController::syncListing()
{
    DataController *hub = m_deps.hub;
    if (!hub)
        return;
    const QList<Sell> &offers = hub->sellList().records();
    const auto offer = std::find_if(
        offers.cbegin(), offers.cend(), [this](const Sell &s) { return offerOfProduct(s, m_product); });
    if (offer == offers.cend())
        return;
    // The hub's records are read-only here, so the listing is copied, given the current product
    // and handed back through addSell.
    Sell updated = *offer;
    updated.product = m_product;
    hub->addSell(updated);
}

// The edit touches only the current product: nothing is sent to the server, and entries of the
// same product in the lists keep their old title.
void ProductController::editTitle(const QString &title)
{
    m_product.title = title;
    notifyProduct();
}

void ProductController::editDescription(const QString &description)
{
    m_product.description = description;
    notifyProduct();
}

void ProductController::editPrices(double price, double costPrice, double profit, double reduction,
    const QString &profitType, const QString &reductionType)
{
    m_product.price = price;
    m_product.costPrice = costPrice;
    m_product.profit = profit;
    m_product.reduction = reduction;
    m_product.profitType = profitType;
    m_product.reductionType = reductionType;
    // The lists show the edit at once too.
    bool listed = false;
    // Entries in the list are separate copies, so the prices have to be set on them too.
    // sameProduct also finds an unsaved product, by its uid.
    for (Product &entry : m_products)
        if (sameProduct(entry, m_product)) {
            entry.price = price;
            entry.costPrice = costPrice;
            entry.profit = profit;
            entry.reduction = reduction;
            entry.profitType = profitType;
            entry.reductionType = reductionType;
            listed = true;
        }
    // The signal reassigns the model and writes the list to the container, so it is sent once
    // after the loop and only when an entry was changed.
    if (listed)
        Q_EMIT productsChanged();
    notifyProduct();
}

#include "moc_ProductController.cpp"
