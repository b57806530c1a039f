/*
 * Checks that a new wishlist takes its title, shop and translated names from what is passed in,
 * and that the owner of a product decides how it is added to a collection.
 */
#include "utils/CollectionHelpers.h"
#include "models/catalogue/Product.h"
#include "models/shop/Shop.h"

#include <gtest/gtest.h>

TEST(CollectionHelpers, NewWishlistAsTyped)
{
    const Collection empty = CollectionHelpers::newWishlist(QString());
    EXPECT_EQ(empty.title, u"");
    EXPECT_FALSE(empty.shopId.has_value());
    EXPECT_FALSE(empty.id.has_value());

    Shop shop;
    shop.id = 12;
    const Collection forShop = CollectionHelpers::newWishlist(QStringLiteral("Noël"), &shop);
    EXPECT_EQ(forShop.title, u"Noël");
    EXPECT_EQ(forShop.shopId, 12);
    // The typed title goes under both language keys, so either language reads the same name.
    EXPECT_EQ(forShop.name.value(u"en").toText(), u"Noël");
    EXPECT_EQ(forShop.name.value(u"fr").toText(), u"Noël");
}

TEST(CollectionHelpers, OwnProductsGoInOthersAreCopied)
{
    Product mine;
    mine.userId = 7;
    Product theirs;
    theirs.userId = 8;
    // The product's userId is compared with the second argument: 7 against 7 adds the product
    // itself, 8 against 7 copies it.
    EXPECT_EQ(CollectionHelpers::addProductAction(mine, 7), CollectionHelpers::AddAction::AddToCollection);
    EXPECT_EQ(
        CollectionHelpers::addProductAction(theirs, 7), CollectionHelpers::AddAction::CopyIntoCatalogue);
}
