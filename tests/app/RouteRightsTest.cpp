// What a typed or followed link opens for a member of a shop's staff: the
// running program's router and window, the member holding the rights of the
// demo's cashier or stock keeper.

#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/DataController.h"
#include "controllers/NotificationController.h"
#include "controllers/shop/ShopController.h"
#include "models/staff/Administrator.h"
#include "support/ProgramWindow.h"
#include "support/ShopOwner.h"
#include "utils/RouteTable.h"
#include "utils/Router.h"

#include "../../tools/sandbox/Rights.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class RouteRightsTest : public ProgramWindowTest
{
protected:
    void startAs(const QString &role)
    {
        ASSERT_NO_FATAL_FAILURE(startProgram(1280, 800));
        Shop shop;
        shop.id = 2;
        shop.currencyCode = u"XAF"_s;
        signInAsShopOwner(shop, false);
        Administrator member;
        member.id = 12;
        member.shopId = 2;
        member.userId = shopOwnerAmina().id;
        member.userRolesNames = { role };
        member.permissions = rights::ofRole(role);
        DataController::instance()->addAdministrator(member);
        ShopController::instance()->setCurrentAdministrator(member);
    }
};

// Every right the route table asks is one a member can hold: a name outside
// the service's list would shut the page to everyone but the shop's
// administrators.
TEST(RouteRights, everyRightTheRoutesAskIsOneAMemberCanHold)
{
    QStringList unknown;
    for (const RouteEntry &e : RouteTable::entries())
        for (const QList<RouteRight> &rights : { e.rights, e.blankRights })
            for (const RouteRight &right : rights)
                if (!rights::known(right.name()))
                    unknown.append(e.pattern + u": "_s + right.name());
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u"\n"_s).toStdString();
}

// A record's page and a form open for whoever may see the list they belong
// to (a delivery's order also for who may see the deliveries), a blank form
// for whoever may make the record; any other is refused as the list itself
// is, and the person stays where they were.
TEST_F(RouteRightsTest, aLinkOpensOnlyThePagesTheMembersRightsReach)
{
    struct Row
    {
        const char *location;
        const char *page;
        bool cashier;
        bool stockKeeper;
    };
    const Row rows[] = {
        { "/businesses/2/orders?&shop_id=2", "Orders", true, false },
        { "/businesses/2/orders/ORD-1?&shop_id=2", "OrderPage", true, false },
        { "/businesses/2/edit_order/ORD-1?&shop_id=2", "OrderFormPage", true, false },
        { "/businesses/2/new_order?&shop_id=2", "OrderFormPage", true, false },
        { "/businesses/2/returns/5?&shop_id=2", "ReturnPage", true, false },
        { "/businesses/2/new_return?&shop_id=2", "ReturnFormPage", false, false },
        { "/businesses/2/deliveries/DL-1?&shop_id=2", "DeliveryPage", false, false },
        { "/businesses/2/edit_customer/4?&shop_id=2", "CustomerFormPage", true, false },
        { "/new_customer?&shop_id=2", "CustomerFormPage", true, false },
        { "/businesses/2/edit_supplier/3?&shop_id=2", "SupplierFormPage", false, true },
        { "/new_supplier?&shop_id=2", "SupplierFormPage", false, false },
        { "/businesses/2/batches/9?&shop_id=2", "BatchPage", false, true },
        { "/businesses/2/new_batch?&shop_id=2", "BatchFormPage", false, true },
        { "/businesses/2/edit_expense/6?&shop_id=2", "ExpenseFormPage", false, false },
        { "/new_expense?&shop_id=2", "ExpenseFormPage", false, false },
        { "/businesses/2/purchases/8?&shop_id=2", "PurchasePage", false, false },
        { "/businesses/2/edit_warehouse/1?&shop_id=2", "WarehouseFormPage", false, false },
        { "/businesses/2/edit_promotion/2?&shop_id=2", "PromotionFormPage", false, false },
        { "/businesses/2/administrators/12?shopId=2", "AdministratorPage", false, false },
        { "/businesses/2/administrators/0?shopId=2", "AdministratorPage", false, false },
        { "/businesses/2/reports?&shop_id=2", "IncomeStatementPage", false, false },
        { "/businesses/2/categories", "ShopCategoriesPage", false, false },
        { "/stocks?shop_id=2", "Stocks", true, true },
        { "/promotions/2?shopId=2", "PromotionView", true, true },
    };
    const QString home = u"/businesses/2"_s;
    for (const QString &role : { u"cashier"_s, u"stock_keeper"_s }) {
        SCOPED_TRACE(role.toStdString());
        ASSERT_NO_FATAL_FAILURE(startAs(role));
        QObject *stack = window->findChild<QObject *>(u"pageStack"_s);
        ASSERT_NE(stack, nullptr);
        for (const Row &row : rows) {
            SCOPED_TRACE(row.location);
            startUp->router()->offAll(home);
            ASSERT_EQ(startUp->router()->location(), home);
            MessageService::instance()->clear();
            startUp->router()->to(QString::fromLatin1(row.location));
            const bool opens = role == u"cashier" ? row.cashier : row.stockKeeper;
            // The window shows the page over home, or home alone.
            EXPECT_EQ(stack->property("depth").toInt(), opens ? 2 : 1);
            if (opens) {
                EXPECT_EQ(startUp->router()->location().toStdString(), row.location);
                EXPECT_EQ(startUp->router()->pageName().toStdString(), row.page);
                EXPECT_EQ(lastMessage().toStdString(), "");
            } else {
                EXPECT_EQ(startUp->router()->location().toStdString(), home.toStdString());
                EXPECT_EQ(lastMessage().toStdString(), "You are not allowed to do this.");
            }
        }
        startUp.reset();
    }
}

// A notification's route, tapped, is held to the same rules as a link: a
// page the member may not open is refused, a record's key that steps along
// a path opens the list before it, and a route that is no page stays closed.
TEST_F(RouteRightsTest, aNotificationsRouteIsHeldToTheRulesOfALink)
{
    ASSERT_NO_FATAL_FAILURE(startAs(u"cashier"_s));
    auto *notifications = startUp->registry().find<NotificationController>();
    ASSERT_NE(notifications, nullptr);
    const QString home = u"/businesses/2"_s;
    struct Row
    {
        const char *route;
        const char *lands; // where the person is afterwards
        const char *message;
    };
    const Row rows[] = {
        { "/businesses/2/batches/9?&shop_id=2", "/businesses/2", "You are not allowed to do this." },
        { "/businesses/2/orders/..%2F..%2Fadministrators", "/businesses/2/orders/..%2F..%2Fadministrators",
            "" },
        { "/businesses/abc/orders", "/businesses/2", "" },
        { "/businesses/2/orders/ORD-1?&shop_id=2", "/businesses/2/orders/ORD-1?&shop_id=2", "" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.route);
        startUp->router()->offAll(home);
        MessageService::instance()->clear();
        notifications->onDidReceiveNotification(u"view"_s, QString::fromLatin1(row.route));
        EXPECT_EQ(startUp->router()->location().toStdString(), row.lands);
        EXPECT_EQ(lastMessage().toStdString(), row.message);
    }
    // The key that stepped along a path reached the list, not a record.
    startUp->router()->offAll(home);
    notifications->onDidReceiveNotification(u"view"_s, u"/businesses/2/orders/.."_s);
    EXPECT_EQ(startUp->router()->pageName(), u"Orders"_s);
    EXPECT_FALSE(startUp->router()->params().contains(u"orderId"_s));
}

} // namespace
