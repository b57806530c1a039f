// ProductController's saves: the photos and fields of the form, a new
// product or listing posted, one kept on this machine when the server is out
// of reach, the saved record put in every list and the shop, and a kept
// product sent again by the import.

#include "features/catalogue/controllers/ProductController.h"
#include "features/catalogue/controllers/ProductParts.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/RowAsSent.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/Product.h"
#include "features/catalogue/providers/CatalogueEndpoints.h"
#include "features/catalogue/providers/ProductProvider.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Photo.h"
#include "models/people/Friend.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/support/StoreKeys.h"
#include "platform/Log.h"
#include "platform/media/LocalFiles.h"
#include "platform/objectstore/Store.h"
#include "services/RecordForms.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPointer>

namespace {

Json idValue(qint64 id)
{
    return Json(id);
}

// The overload for records whose id may be unset: those become a JSON null, so idsOf() works on
// either kind of record.
Json idValue(const std::optional<qint64> &id)
{
    return id ? Json(*id) : Json(nullptr);
}

// Gives one entry per record, in list order and with duplicates kept: ids 3, unset and 7 become
// [3,null,7].
template<class T> Json idsOf(const QList<T> &records)
{
    Json ids = Json::array();
    for (const T &r : records)
        ids.append(idValue(r.id));
    return ids;
}

} // namespace

// ---- Saving ------------------------------------------------------------------------------

void ProductController::notePickedFile(const QString &path)
{
    LocalFiles::noteOwn(path);
}

// `old` is false for the form being saved and true when saveOld() sends a kept product again. It
// decides which photos are skipped and how the files are named. A photo that can't be sent is left
// out, and the others still go.
QList<ApiForm::File> ProductController::photoParts(const Product &product, bool old) const
{
    QList<ApiForm::File> parts;
    for (const Photo &photo : product.unsavedPhotos) {
        if (!photoMayBeSent(photo)) {
            if (photo.path && !photo.id)
                qCWarning(lcControllers, "A photo whose file was not picked here is left out of the form");
            continue;
        }
        // A photo with an id but no bytes has no new content to upload from the form. A product
        // sent again does not take this shortcut.
        if (!old && photo.id && !photo.bytes)
            continue;
        ApiForm::File part;
        part.name = QStringLiteral("photo[]");
        const QString now = QString::number(QDateTime::currentMSecsSinceEpoch());
        if (old) {
            const QString path = photo.path.value_or(QString());
            const qsizetype dot = path.lastIndexOf(u'.');
            // Only the extension travels, never a folder of this machine.
            const QString extension = dot >= 0 ? path.mid(dot) : QFileInfo(path).fileName();
            // "/home/x/cat.jpg" adds ".jpg" to the time stamp. In "/x.d/cat" the last dot belongs
            // to a folder, so ".d/cat" holds a slash and is dropped. A path without any dot adds
            // its bare file name.
            part.fileName = now + (extension.contains(u'/') ? QString() : extension);
        } else {
            part.fileName = now + QFileInfo(photo.name.value_or(QString())).fileName();
        }
        std::optional<QByteArray> content = photoUploadContent(photo);
        if (!content)
            continue;
        part.data = std::move(*content);
        parts.append(std::move(part));
    }
    return parts;
}

// Builds the fields shared by save() and saveOld(); the photos are added by the callers.
// `withSell` may be null; otherwise it reports whether the product has a shop, which tells the
// caller to expect a listing in the reply.
ApiForm ProductController::productForm(const Product &product, bool *withSell)
{
    ApiForm form;
    for (const auto &[name, value] : formFieldsOf(product.toServerJson()))
        if (name != QStringLiteral("categories"))
            form.field(name, value);
    form.field(QStringLiteral("api"), QStringLiteral("true"));
    // The record's own "categories" field was left out above because the categories travel as ids
    // under "types". In these fields an unset list is sent as the text "null", an empty one as
    // "[]".
    form.field(QStringLiteral("collections"),
        product.collections ? QString::fromUtf8(idsOf(*product.collections).dump()) : QStringLiteral("null"));
    form.field(QStringLiteral("plugs"),
        product.plugs ? QString::fromUtf8(idsOf(*product.plugs).dump()) : QStringLiteral("null"));
    form.field(QStringLiteral("types"), QString::fromUtf8(idsOf(product.categories).dump()));
    form.field(QStringLiteral("shops"),
        product.shops ? QString::fromUtf8(idsOf(*product.shops).dump()) : QStringLiteral("null"));
    const bool sell = shopOf(product) > 0;
    if (sell)
        form.field(QStringLiteral("with_sell"), QStringLiteral("true"));
    if (withSell)
        *withSell = sell;
    return form;
}

// Entries are matched against the record as it was sent, since the saved one may carry an id the
// lists don't know yet. Nothing is appended when no entry matches, and each list signals at most
// once, after all its entries are replaced.
void ProductController::replaceEverywhere(const Product &old, const Product &saved)
{
    bool inProducts = false;
    for (Product &entry : m_products)
        if (sameProduct(entry, old)) {
            entry = saved;
            inProducts = true;
        }
    bool inMine = false;
    for (Product &entry : m_myProducts)
        if (sameProduct(entry, old)) {
            entry = saved;
            inMine = true;
        }
    if (inProducts)
        Q_EMIT productsChanged();
    if (inMine)
        Q_EMIT myProductsChanged();
}

// Without a hub nothing is kept. A product without a shop goes straight to the store; one with a
// shop is kept inside its listing, in the hub's list and, if there is one, the store.
void ProductController::keepOffline(const Product &given)
{
    DataController *hub = m_deps.hub;
    if (!hub)
        return;
    // The store keeps a photo's path, not its content: content picked or
    // edited here goes into the program's own folder, the one place a later
    // run may read a stored path from.
    // The product's photo list names the same pictures: they follow.
    Product product = given;
    for (Photo &photo : product.unsavedPhotos) {
        if (!photo.bytes || photo.id)
            continue;
        const QString name = photo.name.value_or(photo.path.value_or(QString()));
        const qsizetype dot = name.lastIndexOf(u'.');
        const std::optional<QString> kept
            = LocalFiles::keep(*photo.bytes, dot >= 0 ? name.mid(dot) : QString());
        if (!kept)
            continue;
        // This must run before photo.path changes below: the pictures are paired by their old path
        // and bytes, and would no longer match afterwards. If the content could not be kept, both
        // lists retain the former path.
        if (product.photos)
            for (Photo &shown : *product.photos)
                if (!shown.id && shown.path == photo.path && shown.bytes == photo.bytes)
                    shown.path = *kept;
        photo.path = *kept;
    }
    const std::shared_ptr<objectstore::Store> store = hub->store();
    if (shopOf(product) <= 0) {
        // Kept under its uid, so the next save of it replaces this copy.
        if (store)
            product.toObjectBox(*store, true);
        return;
    }
    HubList<Sell> &offers = hub->sellList();
    Sell offer;
    const qsizetype row = offers.indexWhere([&](const Sell &s) { return offerOfProduct(s, product); });
    // A listing already there keeps its id, type and reduction; only the product, the price and
    // the unsaved mark change. A new one starts with id 0 and the product's uid, by which
    // saveOld() can find it later.
    if (row >= 0) {
        offer = offers.at(row);
        offer.product = product;
        offer.price = product.price;
        offer.unsaved = 1;
        offers.replaceAt(row, offer);
    } else {
        offer.id = 0;
        offer.uid = product.uid.value_or(QString());
        offer.type = QStringLiteral("product");
        offer.typeId = product.id;
        offer.shopId = shopOf(product);
        offer.unsaved = 1;
        offer.price = product.price;
        offer.reductionType = QStringLiteral("amount");
        offer.product = product;
        if (product.shop)
            offer.shop = *product.shop;
        offers.insertAt(0, offer);
    }
    if (store)
        offer.toObjectBox(*store);
}

// Returns true once the server has taken the product. A missing title, a refusal and a lost
// connection all give false, even when the product was kept offline.
QCoro::Task<bool> ProductController::save()
{
    if (m_product.title.isEmpty()) {
        messages()->showError(tr_(QStringLiteral("Product title is required")));
        co_return false;
    }
    Q_EMIT changed();
    QPointer<ProductController> self(this);
    // A copy, because m_product may change during the wait while the lists and listings must be
    // matched against what was posted.
    const Product sent = m_product;
    QList<ApiForm::File> parts;
    if (!sent.unsavedPhotos.isEmpty()) {
        LoaderHandle reading = messages()->showLoader(true);
        parts = photoParts(sent, false);
        reading.close();
    }
    bool withSell = false;
    ApiForm form = productForm(sent, &withSell);
    for (ApiForm::File &part : parts)
        form.file(std::move(part));

    LoaderHandle sending = messages()->showLoader(true);
    // Decides the type of the reply: a product in a shop comes back as a listing, any other as a
    // product. Only the matching one of the two optionals below is filled, so each later read has
    // to follow the same choice.
    const bool asOffer = withSell && shopOf(sent) >= 1;
    std::optional<ApiResult<Sell>> offerReply;
    std::optional<ApiResult<Product>> productReply;
    if (asOffer) {
        auto request = Provider::fetch<Sell>(endpoints::product::postProduct, { .form = std::move(form) });
        offerReply = co_await request;
    } else {
        auto request = m_deps.products->postProduct(std::move(form));
        productReply = co_await request;
    }
    sending.close();
    // The controller may have been destroyed during the wait; from here on members are used, so
    // this check has to come first.
    if (!self)
        co_return false;
    const bool ok = asOffer ? offerReply->ok() : productReply->ok();
    if (!ok) {
        const bool offline = asOffer ? offerReply->offline() : productReply->offline();
        if (offline) {
            messages()->showError(tr_(QStringLiteral("Connection error. Product saved locally")));
            keepOffline(sent);
        } else {
            messages()->showError(asOffer ? offerReply->errorMessage(kProductUnknownError)
                                          : productReply->errorMessage(kProductUnknownError));
        }
        co_return false;
    }
    std::optional<Product> saved;
    if (asOffer) {
        const Sell &offer = offerReply->value();
        if (offer.product)
            saved = *offer.product;
        if (m_deps.hub) {
            HubList<Sell> &offers = m_deps.hub->sellList();
            // A listing known to the server is found by its id. One made here with id 0 can't be,
            // so the product sent is compared as well; without that the listing would appear
            // twice.
            const qsizetype row = offers.indexWhere(
                [&](const Sell &s) { return (offer.id > 0 && s.id == offer.id) || offerOfProduct(s, sent); });
            if (row >= 0)
                offers.replaceAt(row, offer);
            else
                offers.insertAt(0, offer);
            if (m_deps.hub->store())
                offer.toObjectBox(*m_deps.hub->store());
        }
    } else {
        saved = productReply->value();
    }
    if (!saved) {
        // The listing came back without its product: the current one stays as sent.
        qCWarning(lcControllers, "The saved listing carries no product");
        // Still a success: saveProduct() then announces m_product, which has not been replaced.
        co_return true;
    }
    // The saved record takes the place of the one sent in every list; none
    // keeps a copy stripped of its photos.
    replaceEverywhere(sent, *saved);
    if (m_deps.productSaved)
        m_deps.productSaved(*saved);
    m_product = *saved;
    if (m_deps.hub && m_deps.hub->store())
        m_product.toObjectBox(*m_deps.hub->store(), true);
    notifyProduct();
    co_return true;
}

void ProductController::saveProduct()
{
    // One save at a time: a second tap would post the new product twice.
    if (m_saving)
        return;
    m_saving = true;
    Q_EMIT changed();
    // The pointer is a parameter, not a capture: a coroutine copies its parameters into its own
    // frame, while captures would vanish with the lambda when saveProduct() returns.
    const auto run = [](QPointer<ProductController> controller) -> QCoro::Task<> {
        // Read before the save, which puts the server's record, id included, into m_product;
        // afterwards a new product would look like an existing one.
        const bool created = controller->m_product.id <= 0;
        bool ok = false;
        try {
            auto saving = controller->save();
            ok = co_await saving;
        } catch (...) {
            // Without this reset m_saving would stay true after an exception, and every later
            // saveProduct() would return at once.
            if (controller) {
                controller->m_saving = false;
                Q_EMIT controller->changed();
            }
            throw;
        }
        if (!controller)
            co_return;
        if (ok) {
            const Product saved = controller->m_product;
            // The shop is updated before saved() goes out, so its listeners find the product
            // already there.
            controller->keepInShop(saved);
            Q_EMIT controller->saved(saved, created);
        }
        controller->m_saving = false;
        Q_EMIT controller->changed();
    };
    startDetached(run(QPointer<ProductController>(this)), QStringLiteral("Saving a product"));
}

void ProductController::keepInShop(const Product &saved)
{
    ShopController *shops = m_deps.shops;
    // A product without a shop counts as shop 0 and never gets past this test, since the current
    // shop's id must be above 0.
    if (!shops || shops->currentShop().id <= 0 || shopOf(saved) != shops->currentShop().id)
        return;
    // The change is made on a copy and handed over whole, so the shop controller and the session
    // receive the same shop.
    Shop shop = shops->currentShop();
    upsertProduct(shop.products, saved);
    shops->setCurrentShop(shop);
    if (AuthController *session = shops->authController())
        session->addShop(shop);
}

// Taking the product by value gives the coroutine its own copy, which outlasts the caller's during
// the wait. Unlike save(), this shows no messages; a failure is logged and returned as false.
QCoro::Task<bool> ProductController::saveOld(Product product)
{
    QPointer<ProductController> self(this);
    bool withSell = false;
    ApiForm form = productForm(product, &withSell);
    for (ApiForm::File &part : photoParts(product, true))
        form.file(std::move(part));
    // Made before the request, so the write at the end can tell whether the stored row changed in
    // the meantime.
    const RowAsSent<objectbox::Product> asSent(
        m_deps.hub ? m_deps.hub->store() : nullptr, storeKeyOf(product.id, product.uid.value_or(QString())));
    auto request = Provider::fetch<Sell>(endpoints::product::postProduct, { .form = std::move(form) });
    const ApiResult<Sell> reply = co_await request;
    if (!self)
        co_return false;
    // A product without a shop comes back as a product: nothing here reads it.
    const bool refused = !reply.ok() && (withSell || !reply.refusal().unreadable);
    // With a shop, any failed reply counts as refused. Without one, a reply that merely can't be
    // read as a listing is the expected product and counts as success, so reply.ok() may be false
    // further down.
    if (refused) {
        qCWarning(lcControllers).noquote()
            << QStringLiteral("saving a kept product failed:") << reply.errorMessage(kProductUnknownError);
        co_return false;
    }
    if (reply.ok() && reply.value().product && m_deps.productSaved)
        m_deps.productSaved(*reply.value().product);
    if (withSell && shopOf(product) > 0 && m_deps.hub) {
        // The value can be read without another check: with `withSell` set, a failed reply has
        // already returned above.
        const Sell &offer = reply.value();
        HubList<Sell> &offers = m_deps.hub->sellList();
        const QString uid = product.uid.value_or(QString());
        // The uid finds a listing keepOffline() made, which has id 0 and the product's uid. An
        // empty uid is excluded, as it would match any other listing without one.
        const qsizetype row = offers.indexWhere([&](const Sell &s) {
            return (offer.id > 0 && s.id == offer.id) || (!uid.isEmpty() && s.uid == uid)
                || offerOfProduct(s, product);
        });
        if (row >= 0)
            offers.replaceAt(row, offer);
        else
            offers.insertAt(0, offer);
        // Not over a change saved here while the send was under way.
        asSent.writeUnlessChanged([&](objectstore::Store &store) { product.toObjectBox(store, true); });
    }
    co_return true;
}
