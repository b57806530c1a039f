// CollectionController's saves and the changes it sends to the server: the
// form, a new, an old and the current collection saved, the rename, the
// products put in and out, the publishing, the deletion, and who may edit.

#include "features/collections/controllers/CollectionController.h"
#include "features/collections/controllers/CollectionParts.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/RowAsSent.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/Collection.h"
#include "database/objectbox/Sell.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/collections/providers/CollectionProvider.h"
#include "features/collections/providers/CollectionsEndpoints.h"
#include "models/catalogue/Photo.h"
#include "models/people/Wish.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/support/RecordContext.h"
#include "models/support/StoreKeys.h"
#include "platform/Log.h"
#include "platform/NextSignal.h"
#include "platform/objectstore/Store.h"
#include "services/RecordForms.h"

#include <QFileInfo>
#include <QPointer>

namespace {

qint64 idOf(const Collection &c)
{
    return c.id.value_or(0);
}

qint64 shopOf(const Collection &c)
{
    return c.shopId.value_or(0);
}

// A listing of this collection's shop offering it: by its id, or by the
// uid of the unsaved collection it embeds.
bool offerOfCollection(const Sell &offer, const Collection &collection)
{
    if (offer.shopId != shopOf(collection) || offer.type != QStringLiteral("collection"))
        return false;
    if (idOf(collection) > 0 && offer.typeId == idOf(collection))
        return true;
    return offer.collection && collection.uid && offer.collection->uid == collection.uid;
}

// The product's entry of a shop's collection: its id and, for a variant,
// that variant.
qsizetype productRow(const Collection &c, qint64 productId, qint64 variantId)
{
    for (qsizetype i = 0; i < c.products.size(); ++i) {
        const Product &p = c.products.at(i);
        if (p.id == productId && (variantId <= 0 || p.variantId.value_or(0) == variantId))
            return i;
    }
    return -1;
}

qsizetype wishRow(const Collection &c, qint64 productId)
{
    for (qsizetype i = 0; i < c.wishes.size(); ++i)
        if (c.wishes.at(i).typeId == productId)
            return i;
    return -1;
}

// A tap on a product of the picker: takes its entry out when `row` holds
// one, else appends `make()`; true when it added.
template<class Entry, class Make> bool flipEntry(QList<Entry> &entries, qsizetype row, Make make)
{
    if (row >= 0) {
        entries.removeAt(row);
        return false;
    }
    entries.append(make());
    return true;
}

// Puts back what one tap changed in `now`'s `entries` (found by `rowOf`):
// takes out the entry it added, or returns the one it removed to its former
// place; later taps on other products stay.
template<class Entry, class RowOf>
void undoTap(
    Collection &now, const Collection &before, QList<Entry> Collection::*entries, RowOf rowOf, bool adding)
{
    QList<Entry> &list = now.*entries;
    const qsizetype row = rowOf(now);
    const qsizetype old = rowOf(before);
    if (adding && row >= 0)
        list.removeAt(row);
    else if (!adding && row < 0 && old >= 0)
        list.insert(std::min(old, list.size()), (before.*entries).at(old));
}

void upsertFront(QList<Collection> &list, const Collection &collection)
{
    for (Collection &entry : list)
        if (CollectionController::sameCollection(entry, collection)) {
            entry = collection;
            return;
        }
    list.prepend(collection);
}

} // namespace

// ---- Saving ---------------------------------------------------------------------------------

ApiForm CollectionController::collectionForm(const Collection &collection, bool withWish)
{
    ApiForm form;
    for (const auto &[name, value] : formFieldsOf(collection.toServerJson()))
        if (name != QStringLiteral("products") && name != QStringLiteral("categories")
            && name != QStringLiteral("shop"))
            form.field(name, value);
    form.field(QStringLiteral("api"), QStringLiteral("true"));
    Json types = Json::array();
    for (const Category &c : collection.categories)
        types.append(Json(c.id.value_or(0)));
    form.field(QStringLiteral("types"), QString::fromUtf8(types.dump()));
    if (shopOf(collection) > 0)
        form.field(QStringLiteral("with_sell"), QStringLiteral("true"));
    if (withWish)
        form.field(QStringLiteral("with_wish"), QStringLiteral("true"));
    return form;
}

namespace {

// One "images[]" part per photo to upload, in the photos' order.
// A photo a save uploads: content held here, or a file of its own picked here
// that the server does not have yet.
bool photoIsNew(const Photo &photo)
{
    return photo.bytes || (!photo.id && photoMayBeSent(photo));
}

void addImageParts(ApiForm &form, const std::optional<QList<Photo>> &photos)
{
    if (!photos)
        return;
    for (const Photo &photo : *photos) {
        if (!photoIsNew(photo))
            continue;
        std::optional<QByteArray> content = photoUploadContent(photo);
        if (!content)
            continue;
        ApiForm::File part;
        part.name = QStringLiteral("images[]");
        part.fileName
            = QFileInfo(photo.name.value_or(photo.path.value_or(QStringLiteral("photo")))).fileName();
        part.data = std::move(*content);
        form.file(std::move(part));
    }
}

} // namespace

void CollectionController::takeWish(const Wish &wish)
{
    if (m_deps.addMyWish)
        m_deps.addMyWish(wish);
    else if (m_deps.session)
        m_deps.session->addWish(wish);
}

void CollectionController::tellSaved(const Collection &saved)
{
    if (m_deps.wishCollectionChanged)
        m_deps.wishCollectionChanged(saved);
    if (m_deps.willCollectionChanged)
        m_deps.willCollectionChanged(saved);
    if (m_deps.sellCollectionChanged)
        m_deps.sellCollectionChanged(saved);
}

void CollectionController::mergeListing(
    const Sell &offer, const Collection &sent, bool byUid, const RowAsSent<objectbox::Sell> *asSent)
{
    if (!m_deps.hub)
        return;
    Sell kept = offer;
    if (byUid)
        kept.uid = sent.uid.value_or(QString());
    // A change saved here while the send was under way stays, marked, in the
    // store and in the hub, and goes with the next send.
    if (asSent && !asSent->writeUnlessChanged([&](objectstore::Store &store) { kept.toObjectBox(store); }))
        return;
    HubList<Sell> &offers = m_deps.hub->sellList();
    const qsizetype row = offers.indexWhere([&](const Sell &s) {
        return (offer.id > 0 && s.id == offer.id)
            || (byUid && sent.uid && !sent.uid->isEmpty() && s.uid == *sent.uid)
            || offerOfCollection(s, sent);
    });
    if (row >= 0)
        offers.replaceAt(row, kept);
    else
        offers.insertAt(0, kept);
    if (!asSent && m_deps.hub->store())
        kept.toObjectBox(*m_deps.hub->store());
}

void CollectionController::keepUnsaved(const Collection &collection)
{
    DataController *hub = m_deps.hub;
    if (!hub)
        return;
    const std::shared_ptr<objectstore::Store> store = hub->store();
    if (shopOf(collection) <= 0) {
        // A wish list is kept under its uid, so that "saved locally" holds.
        if (store)
            collection.toObjectBox(*store);
        return;
    }
    HubList<Sell> &offers = hub->sellList();
    const qsizetype row = offers.indexWhere([&](const Sell &s) { return offerOfCollection(s, collection); });
    Sell offer;
    if (row >= 0) {
        offer = offers.at(row);
        offer.collection = collection;
        offer.price = collection.price;
        offer.unsaved = 1;
        offers.replaceAt(row, offer);
    } else {
        offer.id = 0;
        offer.type = QStringLiteral("collection");
        offer.typeId = idOf(collection);
        offer.shopId = shopOf(collection);
        offer.price = collection.price;
        offer.reductionType = QStringLiteral("amount");
        offer.uid = collection.uid.value_or(QString());
        offer.collection = collection;
        if (collection.shop)
            offer.shop = *collection.shop;
        offer.unsaved = 1;
        offers.insertAt(0, offer);
    }
    if (store)
        offer.toObjectBox(*store);
}

QCoro::Task<bool> CollectionController::save()
{
    if (m_collection.title.isEmpty()) {
        messages()->showError(tr_(QStringLiteral("Please provide a collection title")));
        co_return false;
    }
    Q_EMIT changed();
    QPointer<CollectionController> self(this);
    Collection sent = m_collection;
    ApiForm files;
    if (sent.photos) {
        LoaderHandle sorting = messages()->showLoader(true);
        addImageParts(files, sent.photos);
        QList<Photo> kept;
        for (const Photo &photo : *sent.photos)
            if (!photoIsNew(photo))
                kept.append(photo);
        sorting.close();
        if (!kept.isEmpty()) {
            sent.photos = kept;
            m_collection.photos = kept;
        }
    }
    ApiForm form = collectionForm(sent, false);
    for (const ApiForm::File &part : std::as_const(files.files))
        form.file(part);
    const bool asOffer = shopOf(sent) > 0;
    LoaderHandle sending = messages()->showLoader(true);
    std::optional<ApiResult<Sell>> offerReply;
    std::optional<ApiResult<Collection>> collectionReply;
    if (asOffer) {
        auto request
            = Provider::fetch<Sell>(endpoints::collection::postCollection, { .form = std::move(form) });
        offerReply = co_await request;
    } else {
        auto request = m_deps.collections->postCollection(std::move(form));
        collectionReply = co_await request;
    }
    sending.close();
    if (!self)
        co_return false;
    const bool ok = asOffer ? offerReply->ok() : collectionReply->ok();
    if (!ok) {
        const ApiRefusal &refusal = asOffer ? offerReply->refusal() : collectionReply->refusal();
        if (!refusal.offline()) {
            if (refusal.message && !refusal.message->isEmpty()) {
                messages()->showError(*refusal.message);
                co_return false;
            }
            messages()->showError(tr_(kCollectionUnknownError));
        } else {
            messages()->showError(tr_(QStringLiteral("Connection error. Collection saved locally")));
        }
        keepUnsaved(m_collection);
        co_return false;
    }
    Collection saved;
    if (asOffer) {
        const Sell &offer = offerReply->value();
        if (offer.collection)
            saved = *offer.collection;
        else
            saved = sent;
        mergeListing(offer, sent, false);
    } else {
        saved = collectionReply->value();
        if (m_deps.hub && m_deps.hub->store())
            saved.toObjectBox(*m_deps.hub->store());
    }
    m_collection = saved;
    notifyCollection();
    upsertFront(m_collections, saved);
    Q_EMIT collectionsChanged();
    if (m_deps.shops && shopOf(saved) > 0 && shopOf(saved) == m_deps.shops->currentShopId()) {
        Shop shop = m_deps.shops->currentShop();
        bool found = false;
        for (Collection &entry : shop.collections)
            if (idOf(entry) == idOf(saved)) {
                entry = saved;
                found = true;
            }
        if (!found)
            shop.collections.append(saved);
        m_deps.shops->setCurrentShop(shop);
    }
    tellSaved(saved);
    co_return true;
}

void CollectionController::saveCollection()
{
    // Nothing is saved for a collection that did not load: what the page
    // holds then is no collection of the person's.
    if (m_saving || m_openState != Shown)
        return;
    m_saving = true;
    Q_EMIT changed();
    const auto run = [](QPointer<CollectionController> controller) -> QCoro::Task<> {
        auto saving = controller->save();
        const bool ok = co_await saving;
        if (!controller)
            co_return;
        controller->m_saving = false;
        Q_EMIT controller->changed();
        if (!ok)
            co_return;
        const Collection saved = controller->m_collection;
        Q_EMIT controller->formClosed(controller->m_lastForm, true, saved);
        if (controller)
            Q_EMIT controller->saved(saved);
    };
    startDetached(run(QPointer<CollectionController>(this)), QStringLiteral("Saving a collection"));
}

QCoro::Task<std::optional<Collection>> CollectionController::openFormAndWait(
    QPointer<CollectionController> collections, QString route)
{
    if (!collections)
        co_return std::nullopt;
    // The page the route makes is the next collection page.
    const int form = collections->m_lastForm + 1;
    // Other forms' closings may come first, in the same turn as this one's.
    auto closings = signalQueue(collections.data(), &CollectionController::formClosed);
    Navigation::to(route);
    while (collections) {
        auto closing = closings.next();
        const std::tuple<int, bool, Collection> closed = co_await closing;
        if (std::get<0>(closed) != form)
            continue;
        if (!std::get<1>(closed))
            co_return std::nullopt;
        const Collection saved = std::get<2>(closed);
        co_return saved;
    }
    co_return std::nullopt;
}

void CollectionController::closeForm(int form)
{
    Q_EMIT formClosed(form, false, Collection {});
}

QCoro::Task<std::optional<Collection>> CollectionController::saveNew(Collection collection)
{
    ApiForm form = collectionForm(collection, true);
    addImageParts(form, collection.photos);
    const bool asOffer = shopOf(collection) > 0;
    QPointer<CollectionController> self(this);
    LoaderHandle sending = messages()->showLoader(true);
    std::optional<Collection> saved;
    if (asOffer) {
        auto request
            = Provider::fetch<Sell>(endpoints::collection::postCollection, { .form = std::move(form) });
        ApiResult<Sell> reply = co_await request;
        sending.close();
        if (!self)
            co_return std::nullopt;
        if (!reply.ok()) {
            qCWarning(lcControllers).noquote() << reply.errorMessage(kCollectionUnknownError);
            co_return std::nullopt;
        }
        saved = reply->collection ? *reply->collection : collection;
        mergeListing(reply.value(), collection, true);
    } else {
        auto request
            = Provider::fetch<Wish>(endpoints::collection::postCollection, { .form = std::move(form) });
        ApiResult<Wish> reply = co_await request;
        sending.close();
        if (!self)
            co_return std::nullopt;
        if (!reply.ok()) {
            qCWarning(lcControllers).noquote() << reply.errorMessage(kCollectionUnknownError);
            co_return std::nullopt;
        }
        saved = reply->collection ? *reply->collection : collection;
        takeWish(reply.value());
    }
    tellSaved(*saved);
    co_return saved;
}

QCoro::Task<bool> CollectionController::saveOld(Collection collection)
{
    ApiForm form = collectionForm(collection, false);
    addImageParts(form, collection.photos);
    const bool asOffer = shopOf(collection) > 0;
    QPointer<CollectionController> self(this);
    Collection saved = collection;
    if (asOffer) {
        // The stored listing being sent: the one the hub holds for the
        // collection, else the one kept under the collection's own key.
        QString listingKey = collection.uid.value_or(QString());
        if (m_deps.hub) {
            const HubList<Sell> &offers = m_deps.hub->sellList();
            const qsizetype row
                = offers.indexWhere([&](const Sell &s) { return offerOfCollection(s, collection); });
            if (row >= 0)
                listingKey = storeKeyOf(offers.at(row).id, offers.at(row).uid);
        }
        const RowAsSent<objectbox::Sell> asSent(m_deps.hub ? m_deps.hub->store() : nullptr, listingKey);
        auto request
            = Provider::fetch<Sell>(endpoints::collection::postCollection, { .form = std::move(form) });
        ApiResult<Sell> reply = co_await request;
        if (!self)
            co_return false;
        if (!reply.ok()) {
            qCWarning(lcControllers).noquote() << reply.errorMessage(kCollectionUnknownError);
            co_return false;
        }
        if (reply->collection)
            saved = *reply->collection;
        mergeListing(reply.value(), collection, true, &asSent);
    } else {
        auto request = m_deps.collections->postCollection(std::move(form));
        ApiResult<Collection> reply = co_await request;
        if (!self)
            co_return false;
        if (!reply.ok()) {
            qCWarning(lcControllers).noquote() << reply.errorMessage(kCollectionUnknownError);
            co_return false;
        }
        saved = reply.value();
    }
    tellSaved(saved);
    co_return true;
}

QCoro::Task<bool> CollectionController::renameCollection(QString title)
{
    editTitle(title);
    const Collection sent = m_collection;
    QPointer<CollectionController> self(this);
    auto saving = saveNew(sent);
    const std::optional<Collection> saved = co_await saving;
    if (!self)
        co_return false;
    if (!saved) {
        messages()->showError(tr_(QStringLiteral("Couldn't save wishlist")));
        Q_EMIT renamed(false);
        co_return false;
    }
    // The editor's own changes stay; it now names the collection the server
    // made, so that the next rename updates it. A tap made meanwhile on
    // another collection keeps that one current.
    if (sameCollection(m_collection, sent) && saved->id) {
        m_collection.id = saved->id;
        if (saved->userId > 0)
            m_collection.userId = saved->userId;
        notifyCollection();
    }
    Q_EMIT renamed(true);
    co_return true;
}

void CollectionController::rename(const QString &title)
{
    startDetached(renameCollection(title), QStringLiteral("Renaming a collection"));
}

// ---- Other operations -----------------------------------------------------------------------

void CollectionController::addProductToCollection(Collection collection, Product product)
{
    const auto put = [&product](QList<Product> &products) {
        for (Product &p : products)
            if (p.id == product.id) {
                p = product;
                return;
            }
        products.prepend(product);
    };
    put(collection.products);
    if (idOf(collection) == idOf(m_collection)) {
        put(m_collection.products);
        notifyCollection();
    }
    for (Collection &entry : m_collections)
        if (idOf(entry) > 0 && idOf(entry) == idOf(collection)) {
            entry = collection;
            Q_EMIT collectionsChanged();
            break;
        }
    if (m_deps.products)
        m_deps.products->addProduct(product);
    const auto send
        = [](QPointer<CollectionController> self, qint64 collectionId, qint64 productId) -> QCoro::Task<> {
        LoaderHandle sending = self->messages()->showLoader(true);
        auto request = self->m_deps.collections->addProductToCollection(collectionId, productId);
        ApiResult<Collection> reply = co_await request;
        sending.close();
        if (!self || !reply.ok())
            co_return;
        self->tellSaved(self->m_collection);
        self->messages()->showSuccess(tr_(QStringLiteral("Product added to collection successfully")));
    };
    startDetached(send(QPointer<CollectionController>(this), idOf(collection), product.id),
        QStringLiteral("Adding a product to a collection"));
}

bool CollectionController::holdsProduct(qint64 productId, qint64 variantId) const
{
    if (!m_collection.shop)
        return wishRow(m_collection, productId) >= 0;
    if (variantId > 0)
        return productRow(m_collection, productId, variantId) >= 0;
    return std::any_of(m_collection.products.cbegin(), m_collection.products.cend(),
        [productId](const Product &p) { return p.id == productId; });
}

void CollectionController::toggleProduct(const Product &product, qint64 variantId)
{
    if (idOf(m_collection) <= 0)
        return;
    const Collection before = m_collection;
    bool adding = false;
    if (!m_collection.shop) {
        adding = flipEntry(m_collection.wishes, wishRow(m_collection, product.id), [&] {
            Wish wish;
            wish.id = 0;
            wish.type = QStringLiteral("product");
            wish.typeId = product.id;
            wish.product = product;
            return wish;
        });
    } else {
        adding = flipEntry(m_collection.products, productRow(m_collection, product.id, variantId), [&] {
            Product entry = product;
            entry.variantId = variantId > 0 ? std::optional<qint64>(variantId) : std::nullopt;
            entry.variant = nullptr;
            for (const Variant &v : product.variants)
                if (v.id == variantId)
                    entry.variant = v;
            return entry;
        });
        if (adding && m_collection.photos && product.photos)
            for (const Photo &photo : *product.photos) {
                const bool held = std::any_of(m_collection.photos->cbegin(), m_collection.photos->cend(),
                    [&photo](const Photo &p) { return p.id && p.id == photo.id; });
                if (!held)
                    m_collection.photos->append(photo);
            }
    }
    notifyCollection();
    // Every list that shows the collection shows the change.
    tellSaved(m_collection);
    startDetached(
        sendToggle(before, product, variantId, adding), QStringLiteral("Changing a collection's products"));
}

QCoro::Task<> CollectionController::sendToggle(
    Collection before, Product product, qint64 variantId, bool adding)
{
    QPointer<CollectionController> self(this);
    const qint64 collectionId = idOf(before);
    QString refused;
    bool undo = false;
    std::optional<Wish> savedWish;
    if (!before.shop) {
        if (!m_deps.session)
            co_return;
        // Taken out, the wish names the variant it was of, none without one.
        const std::optional<qint64> variant
            = adding ? std::optional<qint64>(0) : (variantId > 0 ? std::optional(variantId) : std::nullopt);
        auto request = m_deps.session->addToWishList(collectionId, product.description, product.id, adding,
            QStringLiteral("product"), collectionId, QStringLiteral("collection"), variant);
        auto reply = co_await request;
        if (!self)
            co_return;
        if (reply && std::holds_alternative<SessionRefusal>(*reply)) {
            undo = true;
            refused = std::get<SessionRefusal>(*reply).message;
        } else if (reply && adding) {
            savedWish = std::get<Wish>(*reply);
        }
    } else if (adding) {
        Json body = Json::object();
        body.set(u"variant_id", variantId > 0 ? Json(variantId) : Json(nullptr));
        auto request = m_deps.collections->addProductToCollection(collectionId, product.id, std::move(body));
        ApiResult<Collection> reply = co_await request;
        if (!self)
            co_return;
        if (!reply.ok() && !reply.offline()) {
            undo = true;
            refused = reply.errorMessage(kCollectionUnknownError);
        }
    } else {
        auto request = m_deps.collections->deleteProductFromCollection(
            collectionId, product.id, variantId > 0 ? std::optional<qint64>(variantId) : std::nullopt);
        ApiResult<Done> reply = co_await request;
        if (!self)
            co_return;
        if (!reply.ok() && !reply.offline()) {
            undo = true;
            refused = reply.errorMessage(kCollectionUnknownError);
        }
    }
    if (idOf(m_collection) != collectionId)
        co_return;
    if (savedWish) {
        const qsizetype row = wishRow(m_collection, product.id);
        if (row >= 0) {
            m_collection.wishes[row] = *savedWish;
            notifyCollection();
        }
        takeWish(*savedWish);
        tellSaved(m_collection);
        co_return;
    }
    if (!undo)
        co_return;
    // Put back what this tap changed, leaving later taps on other products alone.
    if (!before.shop)
        undoTap(
            m_collection, before, &Collection::wishes,
            [&](const Collection &c) { return wishRow(c, product.id); }, adding);
    else
        undoTap(
            m_collection, before, &Collection::products,
            [&](const Collection &c) { return productRow(c, product.id, variantId); }, adding);
    notifyCollection();
    tellSaved(m_collection);
    messages()->showError(refused.isEmpty() ? tr_(kCollectionUnknownError) : refused);
}

QCoro::Task<bool> CollectionController::updateStatus(Collection collection)
{
    if (idOf(collection) == idOf(m_collection)) {
        m_collection = collection;
        notifyCollection();
    }
    for (Collection &entry : m_collections)
        if (idOf(entry) == idOf(collection) && idOf(entry) > 0) {
            entry = collection;
            Q_EMIT collectionsChanged();
            break;
        }
    QPointer<CollectionController> self(this);
    LoaderHandle sending = messages()->showLoader(true);
    auto request = m_deps.collections->updateStatus(idOf(collection), int(collection.status));
    ApiResult<Done> reply = co_await request;
    sending.close();
    if (!self)
        co_return false;
    if (reply.ok())
        co_return true;
    const std::optional<QString> &message = reply.refusal().message;
    if (message && !message->isEmpty())
        messages()->showError(*message);
    else if (reply.refusal().unreadable)
        messages()->showError(unreadableReplyText());
    else
        qCWarning(lcControllers).noquote() << QStringLiteral("collection status not changed:")
                                           << reply.errorMessage(kCollectionUnknownError);
    co_return false;
}

void CollectionController::togglePublished()
{
    Collection changedOne = m_collection;
    changedOne.status = changedOne.status == CollectionStatus::Published ? CollectionStatus::Inactive
                                                                         : CollectionStatus::Published;
    startDetached(updateStatus(changedOne), QStringLiteral("Publishing a collection"));
}

QCoro::Task<bool> CollectionController::deleteCollection(qint64 id)
{
    QPointer<CollectionController> self(this);
    auto request = m_deps.collections->deleteCollection(id);
    ApiResult<Done> reply = co_await request;
    if (!self)
        co_return false;
    if (!reply.ok()) {
        qCWarning(lcControllers).noquote() << QStringLiteral("collection %1 not deleted:").arg(id)
                                           << reply.errorMessage(kCollectionUnknownError);
        co_return false;
    }
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<bool> CollectionController::removeCollection(Collection collection)
{
    const qint64 id = idOf(collection);
    if (id <= 0)
        co_return false;
    QPointer<CollectionController> self(this);
    MessageService *messages = this->messages();
    auto request = m_deps.collections->deleteCollection(id);
    const ApiResult<Done> reply = co_await request;
    if (!reply.ok()) {
        // Nothing left the lists yet: the collection stays where it stood.
        if (messages)
            messages->showError(reply.errorMessage(kCollectionUnknownError));
        co_return false;
    }
    if (!self)
        co_return true;
    const auto gone = [id](const Collection &c) { return idOf(c) == id; };
    const bool listed = self->m_collections.removeIf(gone) > 0;
    const bool mine = self->m_myCollections.removeIf(gone) > 0;
    if (listed)
        Q_EMIT self->collectionsChanged();
    if (mine)
        Q_EMIT self->myCollectionsChanged();
    Q_EMIT self->collectionDeleted(id);
    co_return true;
}

bool CollectionController::canEdit(const Collection &collection) const
{
    const RecordContext &context = RecordContext::current();
    if (context.signedInUserId() <= 0)
        return false;
    if (!collection.id)
        return true;
    if (shopOf(collection) == 0 && collection.userId == context.signedInUserId())
        return true;
    if (!collection.shopId)
        return false;
    // A shop's collection: one of the user's shops, and the right to edit
    // collections there. The server still decides.
    return context.ownsShop(*collection.shopId)
        && context.can(QStringLiteral("edit"), QStringLiteral("Collection"));
}
