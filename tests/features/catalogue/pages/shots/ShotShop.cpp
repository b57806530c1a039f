/*
 * Lets QML shots choose the current shop, creating the ShopController on first use and keeping it
 * in a function-local static for the rest of the process.
 */
#include "features/catalogue/pages/shots/ShotShop.h"

#include "controllers/shop/ShopController.h"
#include "models/shop/Shop.h"
#include "support/ControllerUses.h"

#include <QQmlEngine>

#include <memory>

namespace {

std::unique_ptr<ShopController> &shotShopController()
{
    static std::unique_ptr<ShopController> controller;
    return controller;
}

void registerShotShop()
{
    qmlRegisterSingletonType<ShotShop>("QuorvelProductShots", 1, 0, "ShotShop",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new ShotShop; });
}
Q_CONSTRUCTOR_FUNCTION(registerShotShop)

} // namespace

ShotShop::~ShotShop() = default;

void ShotShop::open(double shopId, const QString &title)
{
    auto &controller = shotShopController();
    // Only the first call makes and publishes a controller. Later calls keep that instance, so
    // pages already bound to it see the shop change.
    if (!controller) {
        controller = std::make_unique<ShopController>(shopUses());
        ShopController::setInstance(controller.get());
    }
    Shop shop;
    shop.id = qint64(shopId);
    shop.title = title;
    controller->setCurrentShop(shop);
}

#include "moc_ShotShop.cpp"
