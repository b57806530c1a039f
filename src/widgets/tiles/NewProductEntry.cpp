/*
 * Builds an unsaved product from the entry's shop, collection and picked pictures, makes it the
 * product controller's current one and returns the route of its form. The uid ties the steps
 * together: `start` puts it in the product, the route and `m_uid`, and the handler connected in
 * `classBegin` matches it against the products the controller tells as saved. `classBegin` has to
 * run before `start`, which returns an empty route while no product controller is held.
 */
#include "widgets/tiles/NewProductEntry.h"
#include "controllers/AuthController.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/collections/controllers/CollectionController.h"
#include "models/catalogue/Collection.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "services/RecordForms.h"

#include <QDateTime>
#include <QUrl>

NewProductEntry::NewProductEntry(QObject *parent)
    : QObject(parent)
{
}

void NewProductEntry::classBegin()
{
    const ProgramServices &services = ProgramServices::of(this);
    m_session = services.find<AuthController>();
    m_products = services.find<ProductController>();
    m_collections = services.find<CollectionController>();
    if (ProductController *products = m_products)
        connect(products, &ProductController::saved, this, [this](const Product &product, bool) {
            // Only the awaited uid counts, and only once the product has a positive id. An empty
            // `m_uid` means that no save is awaited.
            if (m_uid.isEmpty() || product.uid != m_uid || product.id <= 0)
                return;
            // Told once: a later save of the same product is an edit of a
            // product the holder already took, which a holder that toggles
            // (a collection's entry) would otherwise take out again.
            m_uid.clear();
            Q_EMIT saved(product);
        });
}

QString NewProductEntry::uidFor(qint64 userId, qint64 shopId, qint64 collectionId, qint64 epochMicros)
{
    // Parts without a positive id are left out: user 7, shop 3, no collection and 1700000000000000
    // give "P-7-3-1700000000000000".
    QString uid = QStringLiteral("P-") + QString::number(userId);
    if (shopId > 0)
        uid += u'-' + QString::number(shopId);
    if (collectionId > 0)
        uid += u'-' + QString::number(collectionId);
    return uid + u'-' + QString::number(epochMicros);
}

Photo NewProductEntry::photoFor(const QString &path)
{
    Photo photo;
    photo.name = pictureFileName(path);
    photo.path = path;
    photo.thumbnail = path;
    photo.description = *photo.name;
    photo.type = QStringLiteral("photo");
    return photo;
}

Product NewProductEntry::product(const QStringList &paths, qint64 epochMicros) const
{
    const AuthController *session = m_session;
    const User user = session ? session->user() : User();
    const std::optional<Shop> shop
        = m_shop.canConvert<Shop>() ? std::optional(m_shop.value<Shop>()) : std::nullopt;
    const std::optional<Collection> collection = m_collection.canConvert<Collection>()
        ? std::optional(m_collection.value<Collection>())
        : std::nullopt;
    Product fresh;
    fresh.uid
        = uidFor(user.id, shop ? shop->id : 0, collection ? collection->id.value_or(0) : 0, epochMicros);
    // The user's currency stays only when no shop with a positive id replaces it below.
    fresh.currencyCode = user.currencyCode;
    if (shop && shop->id > 0) {
        // The product carries its shop, not the shop's whole catalogue.
        Shop own = *shop;
        own.products.clear();
        fresh.shops = QList<Shop> { own };
        fresh.shopId = own.id;
        fresh.currencyCode = own.currencyCode;
        // Moved last, since the list, the id and the currency above are still read from `own`.
        fresh.shop = std::move(own);
    }
    fresh.collections = collection && collection->id.value_or(0) > 0 ? QList<Collection> { *collection }
                                                                     : QList<Collection>();
    // Without paths both photo fields keep what a default product holds; with paths both get the
    // same list.
    if (!paths.isEmpty()) {
        QList<Photo> photos;
        for (const QString &path : paths)
            photos.append(photoFor(path));
        fresh.photos = photos;
        fresh.unsavedPhotos = photos;
    }
    return fresh;
}

Photo NewProductEntry::picture(const QStringList &paths) const
{
    return pickedPicture(paths);
}

QString NewProductEntry::start(const QStringList &paths)
{
    ProductController *products = m_products;
    if (!products)
        return {};
    const Product fresh = product(paths, QDateTime::currentMSecsSinceEpoch() * 1000);
    // Kept before the controller gets the product, so the handler knows the uid by the time a save
    // is told. A further start replaces it, and then only the newer product is awaited.
    m_uid = *fresh.uid;
    for (const QString &path : paths)
        products->notePickedFile(path);
    products->setProduct(fresh);
    if (m_collectionTakes && m_collection.canConvert<Collection>())
        if (m_collections)
            m_collections->takeWhenSaved(m_uid, m_collection.value<Collection>());
    return QStringLiteral("/products/0?&uid=") + QString::fromUtf8(QUrl::toPercentEncoding(m_uid));
}

#include "moc_NewProductEntry.cpp"
