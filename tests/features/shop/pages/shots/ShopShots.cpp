/*
 * Builds the controllers that the shop's pages read, wired to one store in a temporary folder, and
 * installs them as the controllers' global instances. A call to open() from QML fills a static
 * holder once; later calls find it filled and return. The shop controller is made first, since the
 * hub, the search and the two list controllers take a pointer to it, and the hub is then handed
 * back to it. The shop, its administrator and the session share user 5 and shop 2, the ids that
 * the record context reports too.
 */
#include "features/shop/pages/shots/ShopShots.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "database/objectbox/Shop.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/orders/controllers/OrderController.h"
#include "features/search/controllers/ShopSearchController.h"
#include "models/catalogue/Category.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "models/staff/Administrator.h"
#include "models/support/RecordContext.h"
#include "platform/objectstore/Store.h"
#include "providers/ShopProvider.h"
#include "support/ControllerUses.h"
#include "support/TestUses.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

namespace {

// The shop's administrator (user 5) signed in, at shop 2.
class ShopShotContext : public RecordContext
{
public:
    bool isSignedIn() const override { return true; }
    qint64 signedInUserId() const override { return 5; }
    std::optional<qint64> currentShopId() const override { return 2; }
    std::optional<qint64> currentAdministratorShopId() const override { return 2; }
    QList<AdministratorGrant> administrators() const override
    {
        return { AdministratorGrant {
            .userId = 5, .shopId = 2, .permissions = {}, .roles = { QStringLiteral("shop_admin") } } };
    }
};

// Members are destroyed from the last to the first, so the order and delivery controllers go
// before the hub and the shop controller whose bare pointers they were given, and this handle to
// the store goes before the folder that holds its file.
struct ShopShotWorld
{
    QTemporaryDir folder;
    std::shared_ptr<objectbox::ObjectBox> objects;
    std::unique_ptr<ShopController> shops;
    std::unique_ptr<DataController> data;
    std::unique_ptr<ShopSearchController> search;
    std::unique_ptr<AuthController> session;
    std::unique_ptr<OrderController> orders;
    std::unique_ptr<DeliveryController> deliveries;
    ShopShotContext context;
};

// The pointer starts out null, which open() reads as nothing built yet. Returning a reference lets
// open() fill it in place, and the world then lives until the program exits.
std::unique_ptr<ShopShotWorld> &shopShotWorld()
{
    static std::unique_ptr<ShopShotWorld> world;
    return world;
}

void registerShopShots()
{
    // The factory makes a new ShopShots for each engine that asks, while the world behind them
    // stays one for the whole process.
    qmlRegisterSingletonType<ShopShots>("QuorvelShopShots", 1, 0, "ShopShots",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new ShopShots; });
}
// Runs the registration during static initialization, before main(), so the QML module is known
// without a call from elsewhere.
Q_CONSTRUCTOR_FUNCTION(registerShopShots)

Shop shopShotShop(qint64 id, const char *title, const char *address)
{
    Shop shop;
    shop.id = id;
    shop.title = QString::fromUtf8(title);
    shop.address = QString::fromUtf8(address);
    shop.currencyCode = QStringLiteral("XAF");
    shop.description = QStringLiteral(
        "Wax prints, shea butter and kola nuts from the Akwa market, delivered across Douala.");
    shop.phone = QStringLiteral("+237677000012");
    shop.email = QStringLiteral("akwa@example.test");
    shop.status = 1;
    shop.userId = 5;
    shop.productsCount = 48;
    shop.todaySales = 125000;
    shop.yearSales = 18400000;
    shop.customersCount = 312;
    shop.suppliersCount = 14;
    shop.pendingDeliveriesCount = 3;
    shop.orderProductsCount = 9;
    QList<Category> categories;
    for (const char *name : { "Fabrics", "Beauty" }) {
        Category c;
        // The size is read before the append, so Fabrics gets id 30 and Beauty 31.
        c.id = 30 + categories.size();
        c.name = QString::fromUtf8(name);
        categories.append(c);
    }
    shop.categories = categories;
    return shop;
}

// What the shots' list controllers work with: the shot's hub, shop and
// store; the shop's administrator is signed in.
template<class Uses> Uses shopShotUses(const ShopShotWorld &world)
{
    Uses out;
    // The hub and the shop controller are borrowed: the world keeps ownership and has to outlive
    // whatever is built from these pointers.
    out.data = world.data.get();
    out.shops = world.shops.get();
    out.objects = world.objects;
    out.messages = MessageService::instance();
    // Compiled only for a dependency type that has a translator field, so one template serves
    // types with and without it.
    if constexpr (requires { out.translator; })
        out.translator = Translator::instance();
    out.isShopAdmin = [] { return true; };
    return out;
}

} // namespace

ShopShots::~ShopShots() = default;

void ShopShots::open()
{
    auto &world = shopShotWorld();
    if (world)
        return;
    world = std::make_unique<ShopShotWorld>();
    // Installed before the controllers are made, so that a question about the signed-in user or
    // the current shop in the steps below is answered with 5 and 2.
    RecordContext::install(&world->context);
    // Creating the store is asynchronous; the wait is needed because the shop is written to it a
    // few steps further on.
    world->objects = QCoro::waitFor(
        objectbox::ObjectBox::create(QDir(world->folder.path()).filePath(QStringLiteral("quorvel.db"))));
    world->shops = std::make_unique<ShopController>(shopUses());
    const Shop shop = shopShotShop(2, "Boutique Akwa", "Rue Joss, Akwa, Douala");
    shop.toObjectBox(*world->objects->store);
    world->shops->setCurrentShop(shop);
    Administrator member;
    member.id = 12;
    member.shopId = 2;
    member.userId = 5;
    member.username = QStringLiteral("ama");
    member.userRolesNames = { QStringLiteral("shop_admin") };
    world->shops->setCurrentAdministrator(member);
    world->shops->addShops({ shopShotShop(3, "Bonapriso Shoes", "Bonapriso, Douala"),
        shopShotShop(4, "Deido Crafts", "Deido, Douala"), shop });
    ShopController::setInstance(world->shops.get());
    world->data = std::make_unique<DataController>(DataController::Dependencies {
        .objects = world->objects, .shops = world->shops.get(), .servers = programHubServers() });
    // The hub and the shop controller refer to each other. The hub takes its pointer at
    // construction, so the way back can only be set once both exist.
    world->shops->setDataController(world->data.get());
    DataController::setInstance(world->data.get());
    world->search = std::make_unique<ShopSearchController>(ShopSearchController::Dependencies {
        .shops = world->shops.get(), .shopProvider = &ShopProvider::instance() });
    ShopSearchController::setInstance(world->search.get());

    // The administrator's session: the print station offers its code to the
    // shop's own staff only.
    world->session = std::make_unique<AuthController>(sessionUses());
    User user;
    user.id = 5;
    user.name = QStringLiteral("Ama");
    world->session->setUser(user);
    world->session->setLogged(true);
    AuthController::setInstance(world->session.get());

    // The controllers whose tab sets fill the wide dashboards' panels.
    world->orders = std::make_unique<OrderController>(shopShotUses<OrderController::Dependencies>(*world));
    OrderController::setInstance(world->orders.get());
    world->deliveries = std::make_unique<DeliveryController>(shopShotUses<ListDependencies>(*world));
    DeliveryController::setInstance(world->deliveries.get());
}

#include "moc_ShopShots.cpp"
