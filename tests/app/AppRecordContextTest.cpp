// The record context as start-up installs it: the records' rules read the
// theme, the staff member's branch and the cached shops of the running
// program's own controllers.

#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/shop/ShopController.h"
#include "features/orders/controllers/OrderController.h"
#include "models/delivery/Delivery.h"
#include "models/procurement/Warehouse.h"
#include "models/sales/Order.h"
#include "models/sales/OrderProduct.h"
#include "models/shop/Shop.h"
#include "models/staff/Administrator.h"
#include "models/support/RecordContext.h"
#include "services/ThemeService.h"
#include "support/TempDir.h"

#include <QCoro/QCoroTask>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AppRecordContextTest : public TempDir
{
protected:
    StartUp::Options options()
    {
        StartUp::Options o;
        o.dataFolder = path();
        CloudSettings s;
        QTcpServer probe; // a port where nothing answers once the probe goes
        probe.listen(QHostAddress::LocalHost);
        s.remoteConfigUrl = QUrl(u"http://127.0.0.1:%1/config"_s.arg(probe.serverPort()));
        o.settings = s;
        return o;
    }
};

TEST_F(AppRecordContextTest, RecordsReadTheThemeTheStaffBranchAndTheCachedShopsOfTheProgram)
{
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    ThemeService *theme = ThemeService::instance();
    ASSERT_NE(theme, nullptr);
    ShopController *shops = startUp.registry().find<ShopController>();
    ASSERT_NE(shops, nullptr);

    // The plain status colour follows the theme shown.
    if (theme->isDark())
        theme->switchTheme();
    EXPECT_FALSE(RecordContext::current().isDarkTheme());
    EXPECT_EQ(Order::getStatusColorByStatus(-2), u"#FF000000");
    EXPECT_EQ(Delivery::getStatusColorByStatus(99), u"black");
    theme->switchTheme();
    EXPECT_TRUE(RecordContext::current().isDarkTheme());
    EXPECT_EQ(Order::getStatusColorByStatus(-2), u"#FFFFFFFF");
    EXPECT_EQ(Delivery::getStatusColorByStatus(99), u"white");

    // A delivery line made by the staff member is of the member's branch.
    Warehouse branch;
    branch.id = 31;
    branch.code = u"AKWA"_s;
    Administrator member;
    member.id = 12;
    member.shopId = 2;
    member.warehouseId = 31;
    member.warehouse = branch;
    shops->setCurrentAdministrator(member);
    OrderProduct sold;
    sold.id = 70;
    sold.quantity = 2;
    Delivery delivery;
    delivery.addOrderProduct(sold);
    ASSERT_TRUE(delivery.products && delivery.products->size() == 1);
    EXPECT_EQ(delivery.products->first().warehouseId, 31);
    ASSERT_TRUE(delivery.products->first().warehouse);
    EXPECT_EQ(delivery.products->first().warehouse->code, u"AKWA");

    // An order without its shop takes it from the shops the program has seen.
    Shop seen;
    seen.id = 7;
    seen.title = u"Chez Ama"_s;
    shops->addShops({ seen });
    Order order;
    order.shopId = 7;
    order.status = -2;
    order.calculateTotals(0);
    ASSERT_TRUE(order.shop);
    EXPECT_EQ(order.shop->title, u"Chez Ama");

    // The session and the order form's entry row are the registered ones.
    AuthController *session = startUp.registry().find<AuthController>();
    OrderController *orders = startUp.registry().find<OrderController>();
    EXPECT_FALSE(RecordContext::current().isSignedIn());
    session->setLogged(true);
    EXPECT_TRUE(RecordContext::current().isSignedIn());
    session->setLogged(false);
    orders->codeController = u"A1"_s;
    orders->quantityController = u"3"_s;
    EXPECT_EQ(RecordContext::current().orderFormCode(), u"A1");
    EXPECT_EQ(RecordContext::current().orderFormQuantity(), u"3");
}

} // namespace
