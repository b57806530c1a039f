/*
 * Finds the shop a page edits and changes it on a copy, which is written back to where it came
 * from before the listeners are told.
 */
#include "pages/shop/ShopEdits.h"

#include "controllers/ShopController.h"

const Shop &editedShop(const ShopController &shops, bool current)
{
    return current ? shops.currentShop() : shops.shopUnderEdit();
}

void editShop(ShopController &shops, bool current, const std::function<void(Shop &)> &change)
{
    Shop shop = editedShop(shops, current);
    change(shop);
    if (current)
        shops.setCurrentShop(shop);
    else
        shops.setShopUnderEdit(shop);
    shops.notifyListeners();
}
