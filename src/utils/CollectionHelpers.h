#pragma once

#include "models/catalogue/Collection.h"

#include <QString>

struct Product;
struct Shop;

// The record and the rule behind "New Wishlist" and "add to a collection".
namespace CollectionHelpers {

// The new wish list as typed: the title, the shop's id when a shop is given,
// and the same text as its English and French name.
Collection newWishlist(const QString &title, const Shop *shop = nullptr);

enum class AddAction {
    AddToCollection, // the signed-in user's own product goes into the collection
    CopyIntoCatalogue, // another user's product is copied into the user's catalogue with it
};
AddAction addProductAction(const Product &product, qint64 signedInUserId);

} // namespace CollectionHelpers
