/*
 * Flattens a collection record into plain values a card can bind to, and supplies the product
 * lists, search test and edited copy that a bundle picker works with. The functions are static and
 * keep no state: each result depends on its arguments alone, and the records passed in are left as
 * they were. Lists leave as QVariantList so that views can use them as models.
 */
#include "widgets/tiles/CollectionCard.h"

#include "widgets/tiles/TileRules.h"

#include "core/format/Format.h"

// Either source is enough: an empty shops list with shop id 5 gives true, while an empty list with
// no id, or id 0, gives false.
bool CollectionCards::soldByShop(const Collection &collection)
{
    return (collection.shops && !collection.shops->isEmpty()) || collection.shopId.value_or(0) > 0;
}

CollectionCard CollectionCards::card(const Collection &collection, const Shop &shop, bool throughWish)
{
    CollectionCard c;
    // Ids and counts become doubles, the number type of QML; whole numbers stay exact up to 2^53.
    // A record without an id gets 0, so saved is what tells it from a stored one.
    c.id = double(collection.id.value_or(0));
    c.saved = collection.id.has_value();
    c.title = collection.title;
    // At most one of the two pictures is filled: the thumbnail for a saved record, the local photo
    // for one that has no id yet.
    c.thumbnail = c.saved ? collection.getChildThumbnailUrl() : QString();
    c.localPicture = c.saved ? QString() : collection.getChildPhotoUrl();
    const double percentage = collection.getReductionPercentage();
    c.reduced = percentage > 0;
    c.reductionLabel = c.reduced ? TileRules::reductionLabel(percentage) : QString();
    c.shownPrice = collection.getPriceWithReduction();
    c.shownOriginal = collection.price;
    c.priced = collection.price > 0;
    c.priceTag = collection.canBuy && c.priced;
    c.currency = collection.currencyCode.isEmpty() ? shop.currencyCode : collection.currencyCode;
    c.priceText = formatPrice(c.currency, c.shownPrice);
    c.originalText = formatPrice(c.currency, c.shownOriginal);
    c.editable = collection.canEdit();
    c.status = double(collection.status);
    c.countdown = collection.promotion && !collection.promotion->endDate.isNull();
    // Dereferencing is allowed here because countdown is true only when the promotion exists and
    // has an end date.
    if (c.countdown)
        c.promotion = *collection.promotion;
    QStringList names;
    for (const Category &category : collection.categories)
        names.append(category.name);
    c.categories = names.join(QStringLiteral(", "));
    c.orders = double(collection.orderProductsCount);
    c.rating = collection.rating;
    c.reviewed = collection.rating > 0;
    c.soldByShop = soldByShop(collection);
    c.stock = double(collection.stock);
    c.shopEditable = shop.id > 0 && shop.canEdit();
    c.stockShopId = shop.id > 0 ? double(shop.id) : double(collection.shopId.value_or(0));
    // The two strips exclude each other through throughWish, and each picker needs the matching
    // list to be empty, so a card never has a picker together with its strip.
    c.wishesStrip = throughWish && !collection.wishes.isEmpty();
    c.productsStrip = !throughWish && !collection.products.isEmpty();
    c.bundlePicker = c.editable && !throughWish && collection.products.isEmpty();
    c.wishPicker = c.editable && throughWish && collection.wishes.isEmpty();
    if (c.wishesStrip) {
        // A wish without its product has nothing to show in the strip.
        for (const Wish &w : collection.wishes)
            if (w.product)
                c.strip.append(QVariant::fromValue(*w.product));
    } else if (c.productsStrip) {
        for (const Product &p : collection.products)
            c.strip.append(QVariant::fromValue(p));
    }
    return c;
}

static QVariantList bundleProductValues(const QList<Product> &products)
{
    QVariantList out;
    for (const Product &p : products)
        out.append(QVariant::fromValue(p));
    return out;
}

QVariantList CollectionCards::offeredProducts(const Collection &collection)
{
    return collection.shop ? bundleProductValues(collection.shop->products) : QVariantList();
}

QVariantList CollectionCards::currentProducts(const Collection &collection)
{
    return bundleProductValues(collection.products);
}

// Case is ignored by lowering both sides, and an empty search text matches every product.
bool CollectionCards::productMatches(const Product &product, const QString &text)
{
    return product.title.toLower().contains(text.toLower());
}

// Keeps the order of the selection and skips entries that do not convert to a product; an empty
// selection gives a copy without products.
Collection CollectionCards::withProducts(const Collection &collection, const QVariantList &selection)
{
    Collection out = collection;
    out.products.clear();
    for (const QVariant &value : selection)
        if (value.canConvert<Product>())
            out.products.append(value.value<Product>());
    return out;
}

#include "moc_CollectionCard.cpp"
