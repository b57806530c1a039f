#pragma once

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class MessageService;
class ShopController;
class UploadProvider;
struct Photo;
struct Shop;

// The shop a page edits, held by ShopController: the current shop, else the
// shop under edit (the wizard's).
const Shop &editedShop(const ShopController &shops, bool current);
// Applies `change` to that shop and tells its views.
void editShop(ShopController &shops, bool current, const std::function<void(Shop &)> &change);
// A picture of a shop (its logo, its receipt template) held here, sent to the
// shops' folder; what the server keeps of it, or none once the failure was
// said on `bars` (also without an uploader).
QCoro::Task<std::optional<Photo>> uploadShopPicture(
    UploadProvider *uploads, MessageService &bars, Photo held);
