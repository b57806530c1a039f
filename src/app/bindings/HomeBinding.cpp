#include "app/bindings/HomeBinding.h"

#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/CategoryCache.h"
#include "controllers/ContactController.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "features/chat/ChatApp.h"
#include "features/listings/controllers/SellController.h"
#include "features/profiles/controllers/UserController.h"
#include "features/reviews/ReviewApp.h"
#include "features/search/controllers/ShopSearchController.h"
#include "features/shop/controllers/ViewController.h"
#include "features/stocks/StockApp.h"
#include "platform/ProgramServices.h"

HomeBinding::Controllers::Controllers() = default;
HomeBinding::Controllers::~Controllers() = default;
HomeBinding::Controllers::Controllers(Controllers &&) noexcept = default;
HomeBinding::Controllers &HomeBinding::Controllers::operator=(Controllers &&) noexcept = default;

namespace {

// Hands `built` to the registry the first time its type is bound.
template<class T> void bindBuilt(Registry &registry, std::unique_ptr<T> &built, QStringList &order)
{
    if (built && !registry.isRegistered<T>())
        registry.putEager(std::move(built));
    order << QString::fromLatin1(T::staticMetaObject.className());
}

} // namespace

QStringList HomeBinding::dependencies(Registry &registry, Controllers &built, const ProgramServices &services)
{
    // Start-up registers the data hub (it needs the object store), the
    // session and contacts controllers before this list; their entries keep
    // those instances.
    QStringList order;
    bindBuilt(registry, built.data, order);
    bindBuilt(registry, built.auth, order);
    bindBuilt(registry, built.users, order);
    // The hub and the current-shop controller were handed each other.
    bindBuilt(registry, built.shops, order);
    bindBuilt(registry, built.contacts, order);
    bindBuilt(registry, built.views, order);
    bindBuilt(registry, built.sells, order);
    bindBuilt(registry, built.categories, order);
    bindBuilt(registry, built.shopSearch, order);
    order << ChatApp::bindings(registry);
    order << StockApp::bindings(registry, services);
    order << ReviewApp::bindings(registry, services);
    return order;
}
