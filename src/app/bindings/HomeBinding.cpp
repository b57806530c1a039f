#include "app/bindings/HomeBinding.h"

#include "app/bindings/Registry.h"
#include "apps/chat/ChatApp.h"
#include "apps/reviews/ReviewApp.h"
#include "apps/stocks/StockApp.h"
#include "controllers/AuthController.h"
#include "controllers/ContactController.h"
#include "controllers/DataController.h"
#include "controllers/SellController.h"
#include "controllers/ShopController.h"
#include "controllers/ShopSearchController.h"
#include "controllers/UserController.h"
#include "controllers/ViewController.h"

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

QStringList HomeBinding::dependencies(Registry &registry, Controllers &built)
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
    order << StockApp::bindings(registry);
    order << ReviewApp::bindings(registry);
    return order;
}
