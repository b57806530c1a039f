/*
 * Fills a wish list record from its title, and compares a product's owner with the signed-in user
 * to choose adding or copying.
 */
#include "utils/CollectionHelpers.h"

#include "models/catalogue/Product.h"
#include "models/shop/Shop.h"

namespace CollectionHelpers {

Collection newWishlist(const QString &title, const Shop *shop)
{
    Collection c;
    c.title = title;
    // Without a shop, shopId keeps the value a new Collection has.
    if (shop)
        c.shopId = shop->id;
    Json name = Json::object();
    name.set(u"en", Json(title));
    name.set(u"fr", Json(title));
    c.name = name;
    return c;
}

AddAction addProductAction(const Product &product, qint64 signedInUserId)
{
    return product.userId == signedInUserId ? AddAction::AddToCollection : AddAction::CopyIntoCatalogue;
}

} // namespace CollectionHelpers
