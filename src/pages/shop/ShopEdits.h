#pragma once

#include <functional>

class ShopController;
struct Shop;

// The shop a page edits, held by ShopController: the current shop, else the
// shop under edit (the wizard's).
const Shop &editedShop(const ShopController &shops, bool current);
// Applies `change` to that shop and tells its views.
void editShop(ShopController &shops, bool current, const std::function<void(Shop &)> &change);
