/*
 * Reads and replaces the shop a page edits, always as a whole copy handed back to ShopController,
 * and sends a shop's picture to the server.
 */
#include "features/shop/pages/ShopEdits.h"

#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "models/catalogue/Photo.h"
#include "providers/UploadProvider.h"

using namespace Qt::StringLiterals;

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
    // Told last, so that views read the shop the setter has just stored.
    shops.notifyListeners();
}

QCoro::Task<std::optional<Photo>> uploadShopPicture(UploadProvider *uploads, MessageService &bars, Photo held)
{
    if (!uploads) {
        bars.showError(tr_("image not sent uploaded"));
        co_return std::nullopt;
    }
    // Copied out before `held` is moved: the arguments of the call are evaluated in no fixed
    // order.
    const QString description = held.description;
    QCoro::Task<std::optional<Photo>> upload
        = uploads->heldImageUpload(std::move(held), u"/shops/"_s, description);
    std::optional<Photo> stored = co_await std::move(upload);
    co_return stored;
}
