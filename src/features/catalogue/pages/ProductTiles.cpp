/*
 * Derives from a product or collection record what its full-screen tile shows: photo pages, viewer
 * addresses, flags, texts and routes. The product and collection forms of the photo functions
 * share the helpers in the unnamed namespace, so a change there reaches both kinds of tile. An
 * absent optional turns into an empty list, a blank record or zero, so a caller needs the matching
 * flag to tell "none" from a blank value. The functions are static and keep no state between
 * calls; makeCurrent is the one that acts on something else, the product controller.
 */
#include "features/catalogue/pages/ProductTiles.h"

#include "features/catalogue/controllers/ProductController.h"
#include "models/delivery/City.h"
#include "models/shop/PromotionProduct.h"
#include "platform/ProgramServices.h"

#include <QUrl>
#include <QVariantMap>

#include <algorithm>

namespace {

// An absent photo list gives no pages, as an empty one does. Every photo gets a page, even with
// neither address nor file, so page i belongs to photo i.
QVariantList tilePhotoPages(const std::optional<QList<Photo>> &photos)
{
    QVariantList pages;
    for (const Photo &photo : photos.value_or(QList<Photo>())) {
        pages.append(QVariant::fromValue(TilePhotoPage { .url = photo.url.value_or(QString()),
            .path = photo.path.value_or(QString()),
            .video = !photo.videoUrl.isEmpty(),
            .photo = photo }));
    }
    return pages;
}

// Videos are skipped, so positions here can differ from those of the photo pages. For photo,
// video, photo there are three pages but two addresses, and the third page's address is at index
// 1.
QStringList tileViewerUrls(const std::optional<QList<Photo>> &photos)
{
    QStringList urls;
    for (const Photo &photo : photos.value_or(QList<Photo>()))
        if (photo.videoUrl.isEmpty())
            urls.append(photo.url.value_or(QString()));
    return urls;
}

// Both marks of a chosen variant must be missing: the variant record itself, and an id above 0. An
// absent id counts as 0.
bool plainProduct(const Product &product)
{
    return !product.variant && product.variantId.value_or(0) <= 0;
}

} // namespace

QVariantList ProductTiles::photoPages(const Product &product)
{
    return tilePhotoPages(product.photos);
}

QVariantList ProductTiles::collectionPhotoPages(const Collection &collection)
{
    return tilePhotoPages(collection.photos);
}

QStringList ProductTiles::viewerUrls(const Product &product)
{
    return tileViewerUrls(product.photos);
}

QStringList ProductTiles::collectionViewerUrls(const Collection &collection)
{
    return tileViewerUrls(collection.photos);
}

// The test is on the quantity of the sale, not on what is left: with a quantity of 10 and 0 left
// this is still true, while flashLeft gives 0.
bool ProductTiles::flashSale(const Product &product)
{
    return product.promotionProduct && product.promotionProduct->quantity > 0;
}

// Gives 0 both without a sale item and with one that has nothing left; flashSale tells the two
// apart.
double ProductTiles::flashLeft(const Product &product)
{
    return product.promotionProduct ? double(product.promotionProduct->quantityLeft) : 0;
}

bool ProductTiles::collectionFlashSale(const Collection &collection)
{
    return collection.promotionProduct && collection.promotionProduct->quantity > 0;
}

double ProductTiles::collectionFlashLeft(const Collection &collection)
{
    return collection.promotionProduct ? double(collection.promotionProduct->quantityLeft) : 0;
}

// A promotion without an end date counts as none here, though promotionOf still returns it.
bool ProductTiles::hasPromotionEnd(const Product &product)
{
    return product.promotion && !product.promotion->endDate.isNull();
}

Promotion ProductTiles::promotionOf(const Product &product)
{
    return product.promotion ? *product.promotion : Promotion();
}

bool ProductTiles::collectionHasPromotionEnd(const Collection &collection)
{
    return collection.promotion && !collection.promotion->endDate.isNull();
}

Promotion ProductTiles::collectionPromotion(const Collection &collection)
{
    return collection.promotion ? *collection.promotion : Promotion();
}

QStringList ProductTiles::cityNames(const Product &product)
{
    QStringList names;
    for (const City &city : product.cities)
        names.append(city.name);
    return names;
}

CodTerms ProductTiles::codTerms(const Product &product)
{
    return { .minimum = QString::number(product.minCod),
        .maximum = QString::number(product.maxCod),
        .cities = cityNames(product) };
}

// Shares its test with collectionPages, so without a wish the count equals the number of pages
// made there.
int ProductTiles::plainProductCount(const Collection &collection)
{
    return int(std::count_if(collection.products.cbegin(), collection.products.cend(), plainProduct));
}

QVariantList ProductTiles::collectionPages(const Collection &collection, bool throughWish)
{
    // Both hints compare the page's index with this count, on the wish path too, where the index
    // counts wishes. With 5 plain products, pages 0 to 4 get firstChild and pages 0 to 2 get
    // lastChild. The count is signed, so with 2 or fewer plain - 2 is at most 0 and no page gets
    // lastChild.
    const int plain = plainProductCount(collection);
    QVariantList pages;
    const auto page = [&](const Product &product, const Wish *wish, int index) {
        // The product's user is shown only on pages that came without a wish; a wish page leaves
        // user blank even if the product has one.
        const bool hasUser = !wish && product.user;
        pages.append(QVariant::fromValue(CollectionProductPage { .product = product,
            .hasWish = wish != nullptr,
            .wish = wish ? *wish : Wish(),
            .hasUser = hasUser,
            .user = hasUser ? *product.user : User(),
            .firstChild = index < plain,
            .lastChild = index < plain - 2 }));
    };
    // Wishes are not filtered by plainProduct, and one without a product still gets a page with a
    // blank product, so page i stays wish i.
    if (throughWish) {
        for (int i = 0; i < collection.wishes.size(); ++i) {
            const Wish &wish = collection.wishes.at(i);
            page(wish.product ? *wish.product : Product(), &wish, i);
        }
        return pages;
    }
    // The index advances only on plain products, so a skipped one leaves no gap in the numbering
    // that the hints rely on.
    int index = 0;
    for (const Product &product : collection.products)
        if (plainProduct(product))
            page(product, nullptr, index++);
    return pages;
}

// The literal text "null" stands in both when there is no collection and when the collection has
// no id: product 12 gives "/products/12?&collectionId=null", or "...collectionId=7" within
// collection 7.
QString ProductTiles::productRoute(const Product &product, const Collection &collection, bool hasCollection)
{
    const QString collectionId
        = hasCollection && collection.id ? QString::number(*collection.id) : QStringLiteral("null");
    return QStringLiteral("/products/") + QString::number(product.id) + QStringLiteral("?&collectionId=")
        + collectionId;
}

QString ProductTiles::collectionRoute(const Collection &collection)
{
    QString route = QStringLiteral("/collections/") + QString::number(collection.id.value_or(0))
        + QStringLiteral("?&refresh=1");
    // Percent-encoding keeps a "&" or "=" inside the uid from being read as part of the query. Its
    // result is plain ASCII, so fromLatin1 loses nothing.
    if (collection.uid && !collection.uid->isEmpty())
        route += QStringLiteral("&uid=") + QString::fromLatin1(QUrl::toPercentEncoding(*collection.uid));
    return route;
}

void ProductTiles::makeCurrent(
    QObject *tile, const Product &product, const Collection &collection, bool hasCollection)
{
    ProductController *products = ProgramServices::of(tile).find<ProductController>();
    if (!products)
        return;
    // Both are set on each call: without a collection the controller gets nullopt, so that one
    // from an earlier tile does not stay current beside the new product.
    products->setProduct(product);
    products->setCollection(hasCollection ? std::optional<Collection>(collection) : std::nullopt);
}

#include "moc_ProductTiles.cpp"
