/*
 * Answers the tiles' questions about a record from its arguments alone, with no state kept between
 * calls. Embedded records are optional: the getters return a copy, or a default-constructed record
 * when there is none, so a view can read properties without a null check and uses the matching
 * has-methods to tell the cases apart.
 */
#include "widgets/TileRules.h"

#include "models/Photo.h"
#include "models/Promotion.h"

#include <cmath>

// Other values get up to twelve significant digits, which hides binary rounding: 0.1 + 0.2 is
// written "- 0.3%".
QString TileRules::reductionLabel(double percentage)
{
    // Whole numbers keep one decimal, as a real number is written ("10.0").
    const QString number = percentage == std::floor(percentage) ? QString::number(qint64(percentage)) + QStringLiteral(".0")
                                                                : QString::number(percentage, 'g', 12);
    return QStringLiteral("- ") + number + u'%';
}

QString TileRules::wholePercent(double percentage)
{
    // Truncates toward zero instead of rounding, so 12.9 gives "12%".
    return QString::number(qint64(std::trunc(percentage))) + u'%';
}

Product TileRules::sellProduct(const Sell &sell)
{
    return sell.product ? *sell.product : Product();
}

Collection TileRules::sellCollection(const Sell &sell)
{
    return sell.collection ? *sell.collection : Collection();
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

QString TileRules::productCurrency(const Product &product, const Shop &shop)
{
    return product.currencyCode.isEmpty() ? shop.currencyCode : product.currencyCode;
}

bool TileRules::hasVideo(const Product &product)
{
    // The photo list itself is optional, so its presence is tested before it is walked; an empty
    // list gives false as well.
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
    // A missing shop id and an id of 0 both count as no shop.
    return (product.shops && !product.shops->isEmpty()) || product.shopId.value_or(0) > 0;
}

bool TileRules::hasPromotionEnd(const Product &product)
{
    return product.promotion && !product.promotion->endDate.isNull();
}
