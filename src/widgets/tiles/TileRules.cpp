/*
 * Turns product, listing, collection and shop records into the values the tiles show. productCard
 * and sellListRow do the bulk of it: each fills a flat struct in one pass, with the small helpers
 * answering for currency, embedded records, video and promotion. The functions are static and keep
 * no state between calls. Embedded records may be absent, so they are tested before use, and a
 * default record, a plain number or an empty text stands in.
 */
#include "widgets/tiles/TileRules.h"

#include "widgets/DisplayRules.h"
#include "widgets/PhotosManager.h"

#include "models/catalogue/Photo.h"
#include "models/shop/Promotion.h"

#include "core/format/Format.h"
#include "core/format/ShownText.h"

#include <cmath>

QString TileRules::reductionLabel(double percentage)
{
    return formatReduction(percentage);
}

QString TileRules::wholePercent(double percentage)
{
    // Cutting the fraction before formatting keeps 12.9 at 12, where rounding would show 13.
    return formatPercent(std::trunc(percentage), 0);
}

Product TileRules::sellProduct(const Sell &sell)
{
    return sell.product ? *sell.product : Product();
}

Collection TileRules::sellCollection(const Sell &sell)
{
    return sell.collection ? *sell.collection : Collection();
}

Sell TileRules::promoted(const Sell &sell, const Promotion &promotion, bool collectionToo)
{
    if (!promotes(promotion))
        return sell;
    Sell out = sell;
    out.promotion = promotion;
    // The listing and its product each carry a promotion, and both are read: sellListRow takes its
    // countdown from the listing's, productCard from the product's. Setting only one would leave
    // the other kind of tile without it.
    if (out.product)
        out.product->promotion = promotion;
    if (collectionToo && out.collection)
        out.collection->promotion = promotion;
    return out;
}

Collection TileRules::promotedCollection(const Collection &collection, const Promotion &promotion)
{
    if (!promotes(promotion))
        return collection;
    Collection out = collection;
    out.promotion = promotion;
    return out;
}

Shop TileRules::sellShop(const Sell &sell)
{
    return sell.shop ? *sell.shop : Shop();
}

Shop TileRules::productShop(const Product &product)
{
    return product.shop ? *product.shop : Shop();
}

Shop TileRules::collectionShop(const Collection &collection)
{
    return collection.shop ? *collection.shop : Shop();
}

Product TileRules::wishProduct(const Wish &wish)
{
    return wish.product ? *wish.product : Product();
}

Collection TileRules::wishCollection(const Wish &wish)
{
    return wish.collection ? *wish.collection : Collection();
}

QString TileRules::productCurrency(const Product &product, const Shop &shop)
{
    return product.currencyCode.isEmpty() ? shop.currencyCode : product.currencyCode;
}

bool TileRules::hasVideo(const Product &product)
{
    // The list itself may be absent, so this comes before the dereference; a list that is present
    // but empty also ends up false.
    if (!product.photos)
        return false;
    return std::any_of(product.photos->cbegin(), product.photos->cend(),
        [](const Photo &p) { return !p.videoUrl.isEmpty(); });
}

QString TileRules::categoryNames(const Product &product)
{
    QStringList names;
    for (const Category &c : product.categories)
        names.append(c.name);
    return names.join(QStringLiteral(", "));
}

bool TileRules::sellsInShop(const Product &product)
{
    // A missing shop id counts as 0 and so as no shop. An empty shop list with shop id 5 still
    // gives true.
    return (product.shops && !product.shops->isEmpty()) || product.shopId.value_or(0) > 0;
}

bool TileRules::hasPromotionEnd(const Product &product)
{
    return product.promotion && !product.promotion->endDate.isNull();
}

ProductCard TileRules::productCard(const Product &product, const Shop &shop)
{
    ProductCard c;
    // Ids and counts become doubles, which hold whole numbers exactly up to 2^53.
    c.id = double(product.id);
    c.saved = product.id > 0;
    // A title from the server laid out whole would hold the UI thread: the card shows its start.
    c.title = shown::preview(product.title);
    c.description = product.description;
    // Just one of the two pictures is asked for: the thumbnail for a product with an id, the
    // product's own photo address for one without. The view can tell them apart by `saved`.
    c.thumbnail = c.saved ? product.getThumbnailUrl() : QString();
    c.localPicture = c.saved ? QString() : product.getPhotoUrl();
    const double percentage = product.getReductionPercentage();
    c.reduced = percentage > 0;
    c.reductionLabel = c.reduced ? reductionLabel(percentage) : QString();
    c.shownPrice = product.getPriceWithReduction();
    c.shownOriginal = product.price;
    c.priced = product.price > 0;
    const QString currency = productCurrency(product, shop);
    c.priceText = formatPrice(currency, c.shownPrice);
    // Filled in even when nothing is reduced, unlike in sellListRow, so a view must look at
    // `reduced` and not at whether this text is empty.
    c.originalText = formatPrice(currency, c.shownOriginal);
    c.editable = c.saved && product.canEdit();
    c.video = hasVideo(product);
    c.categories = categoryNames(product);
    c.orders = double(product.orderProductsCount);
    c.cod = product.cod && c.saved;
    c.buys = sellsInShop(product);
    c.stock = double(product.stock);
    // The card's shop wins over the one the product names: shop 3 with product shop 7 gives 3, an
    // empty shop gives 7, and neither gives 0.
    c.stockShopId = shop.id > 0 ? double(shop.id) : double(product.shopId.value_or(0));
    c.shopEditable = shop.id > 0 && shop.canEdit();
    c.variantsShown = product.canAddVariant();
    c.variants = double(product.variants.size());
    c.wishes = double(product.wishesCount);
    c.status = double(product.status);
    c.quantity = double(product.quantity);
    c.countdown = hasPromotionEnd(product);
    c.rated = product.rating > 0;
    // The countdown flag already proves that the promotion exists, so it can be dereferenced. A
    // promotion without an end date is left out, and the card keeps its default one.
    if (c.countdown)
        c.promotion = *product.promotion;
    return c;
}

SellListRow TileRules::sellListRow(const Sell &sell)
{
    SellListRow r;
    // Any type other than "product" is handled as a collection from here on.
    const bool isProduct = sell.type == QStringLiteral("product");
    r.title = shown::preview(sell.getTitle());
    if (sell.id < 1)
        r.localPicture = sell.getPhoto();
    else
        r.picture = sell.getPhoto150();
    r.priceText = formatPrice(sell.currencyCode, sell.getPriceWithReduction());
    r.reduced = sell.getReductionPercentage() > 0;
    r.originalText = r.reduced ? formatPrice(sell.currencyCode, sell.price) : QString();
    r.shopEditable = sell.shop && sell.shop->canEdit();
    // The type picks the record, not whichever record happens to be present: a "product" listing
    // without its product gets stock 1 even if it holds a collection.
    if (isProduct)
        r.stock = sell.product ? double(sell.product->stock) : 1;
    else
        r.stock = sell.collection ? double(sell.collection->stock) : 1;
    r.stockableType = isProduct ? QStringLiteral("product") : QStringLiteral("collection");
    // Chosen by the same test as stockableType, so the type and the id always belong together. The
    // id stays 0 when the matching record is absent.
    if (isProduct && sell.product)
        r.stockableId = double(sell.product->id);
    else if (!isProduct && sell.collection)
        r.stockableId = double(sell.collection->id.value_or(0));
    r.stockShopId = sell.shop ? double(sell.shop->id) : 0;
    r.rated = sell.getRating() > 0;
    r.countdown = sell.promotion && !sell.promotion->endDate.isNull();
    if (r.countdown)
        r.promotion = *sell.promotion;
    r.cod = isProduct && sell.product && sell.product->cod;
    r.product = sellProduct(sell);
    r.collection = sellCollection(sell);
    r.shop = sellShop(sell);
    return r;
}

QVariantList TileRules::shopPhotos(const Shop &shop)
{
    return PhotosManager::valuesOf(shop.photos.value_or(QList<Photo>()));
}

#include "moc_TileRules.cpp"
