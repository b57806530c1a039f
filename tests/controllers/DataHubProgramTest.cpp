// The data hub as the running program wires it: start-up builds it with the
// store service and "config", and the permission context reads from it.

#include "app/ProgramServiceList.h"
#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "database/objectbox/ObjectBox.h"
#include "features/orders/controllers/OrderController.h"
#include "features/returns/controllers/ReturnController.h"
#include "features/shop/controllers/ViewController.h"
#include "models/sales/Order.h"
#include "models/staff/Administrator.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "screens/HomeActions.h"
#include "screens/user/LoginActions.h"
#include "support/FakeServer.h"
#include "support/QmlHarness.h"
#include "support/ShopStaff.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Permissions.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DataHubProgramTest : public TempDir
{
protected:
    StartUp::Options options()
    {
        StartUp::Options o;
        o.dataFolder = path();
        CloudSettings s;
        // The server behind the background sign-in; it answers nothing
        // scripted, so only the local sign-in counts.
        s.apiUrl = server.url(u"/api"_s);
        s.allowPlainHttp = true;
        s.remoteConfigUrl = server.url(u"/config"_s);
        o.settings = s;
        return o;
    }

    static QStringList entryKeys()
    {
        QStringList keys;
        for (const QVariant &entry : HomeActions().entries())
            keys.append(entry.value<HomeAction>().key);
        return keys;
    }

    FakeServer server;
};

TEST_F(DataHubProgramTest, AShopAdminSignedInLocallyMayCreateOrdersAndSeesTheOrderEntry)
{
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    putShopAndMember(*startUp.objectBox()->store, u"ama"_s, { u"shop_admin"_s }, {});
    EXPECT_FALSE(can(u"create"_s, u"Order"_s));
    EXPECT_FALSE(entryKeys().contains(u"New Order"_s));

    LoginActions login(*programServices());
    QCoro::waitFor(login.signIn(u"ama"_s, u"pw"_s));
    ShopController *shops = startUp.registry().find<ShopController>();
    WAIT_EQ(shops->currentAdministrator().id, 12);
    EXPECT_EQ(shops->currentShop().id, 2);
    EXPECT_TRUE(can(u"create"_s, u"Order"_s));
    EXPECT_TRUE(entryKeys().contains(u"New Order"_s));

    // The home screen's centre button opens the sheet for the shop account
    // the sign-in chose, and the sheet lists the order entry.
    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Screens/HomeScreen.qml"_s))) << qPrintable(h.errors());
    ASSERT_TRUE(h.click(u"centreButton"_s));
    QObject *sheet = h.find(u"actionSheet"_s);
    ASSERT_NE(sheet, nullptr);
    WAIT_FOR(sheet->property("opened").toBool());
    EXPECT_NE(h.find(u"action_New Order"_s), nullptr);
}

// Another shop opened (its page, a shop tile) leaves no staff record: the
// sheet takes the account's shop back, lists its rights there, and its
// entries make their records for it.
TEST_F(DataHubProgramTest, TheSheetAfterAnotherShopIsTheAccountShops)
{
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    putShopAndMember(*startUp.objectBox()->store, u"ama"_s, { u"shop_admin"_s }, {});
    LoginActions login(*programServices());
    QCoro::waitFor(login.signIn(u"ama"_s, u"pw"_s));
    ShopController *shops = startUp.registry().find<ShopController>();
    WAIT_EQ(shops->currentAdministrator().id, 12);

    Shop other;
    other.id = 9;
    other.title = u"Chez Marie"_s;
    shops->setCurrentShop(other);
    shops->notifyListeners();
    EXPECT_FALSE(can(u"create"_s, u"Return"_s));

    QmlHarness h;
    ProgramServices::handTo(h.engine(), programServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Screens/HomeScreen.qml"_s))) << qPrintable(h.errors());
    ASSERT_TRUE(h.click(u"centreButton"_s));
    WAIT_FOR(h.find(u"actionSheet"_s)->property("opened").toBool());
    WAIT_FOR(h.find(u"action_New Return"_s));
    EXPECT_EQ(shops->currentShop().id, 2);
    EXPECT_NE(h.find(u"action_New Order"_s), nullptr);

    // Opened again meanwhile, the other shop gives way at the tap too.
    shops->setCurrentShop(other);
    ASSERT_TRUE(QMetaObject::invokeMethod(h.find(u"action_New Return"_s), "clicked"));
    EXPECT_EQ(shops->currentShop().id, 2);
    const Return &made = startUp.registry().find<ReturnController>()->currentReturn();
    EXPECT_EQ(made.shopId, 2);
    ASSERT_TRUE(made.shop);
    EXPECT_EQ(made.shop->title, u"Boutique"_s);
}

TEST_F(DataHubProgramTest, AMemberWithoutTheRightDoesNotSeeTheOrderEntry)
{
    StartUp startUp(options());
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    putShopAndMember(*startUp.objectBox()->store, u"kofi"_s, {}, { u"create-Customer"_s });

    LoginActions login(*programServices());
    QCoro::waitFor(login.signIn(u"kofi"_s, u"pw"_s));
    ShopController *shops = startUp.registry().find<ShopController>();
    WAIT_EQ(shops->currentAdministrator().id, 12);
    EXPECT_FALSE(can(u"create"_s, u"Order"_s));
    const QStringList keys = entryKeys();
    EXPECT_TRUE(keys.contains(u"New Customer"_s));
    EXPECT_FALSE(keys.contains(u"New Order"_s));
}

TEST_F(DataHubProgramTest, TheOfflineModeLastsAcrossARestartAndTheOrderListReadsTheStore)
{
    {
        StartUp first(options());
        ASSERT_TRUE(QCoro::waitFor(first.run()));
        DataController *data = first.registry().find<DataController>();
        EXPECT_EQ(data->mode(), DataController::Online);
        data->setMode(DataController::Offline);
        for (int n = 1; n <= 18; ++n) {
            objectbox::SaleOrder e;
            e.reference = u"R-%1"_s.arg(n);
            e.shopId = 2;
            e.createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()).addSecs(60 * n);
            first.objectBox()->orderBox.put(e);
        }
    }
    StartUp again(options());
    ASSERT_TRUE(QCoro::waitFor(again.run()));
    DataController *data = again.registry().find<DataController>();
    ASSERT_EQ(data->mode(), DataController::Offline);
    // The visits page hides its total while the hub is offline.
    ViewController *visits = again.registry().find<ViewController>();
    ASSERT_NE(visits, nullptr);
    EXPECT_TRUE(visits->offline());

    // The order list's own loader: offline it reads the store page by page
    // and asks the server for nothing (online it would, and find nothing).
    OrderController *orders = again.registry().find<OrderController>();
    ASSERT_NE(orders, nullptr);
    Pagination page;
    page.perPage = 15;
    page.to = 1;
    page.shopId = 2;
    QStringList references;
    for (int guard = 0; page.to != 0 && guard < 5; ++guard) {
        const QVariantMap result = QCoro::waitFor(orders->loadData(page));
        page = result.value(u"pagination"_s).value<Pagination>();
        references.clear();
        for (const Order &o : result.value(u"orders"_s).value<QList<Order>>())
            references.append(o.reference);
    }
    EXPECT_EQ(page.total, 18);
    EXPECT_EQ(references.size(), 18);
    EXPECT_EQ(references.value(0), u"R-18");
    for (const FakeRequest &r : server.requests())
        EXPECT_FALSE(r.path.contains(u"orders"_s)) << r.path.toStdString();
}

TEST_F(DataHubProgramTest, AViewFlipsTheDataModeThroughTheHubAndTheNextStartKeepsIt)
{
    {
        StartUp startUp(options());
        ASSERT_TRUE(QCoro::waitFor(startUp.run()));
        DataController *data = startUp.registry().find<DataController>();
        // A view flips the mode through the controllers' singleton, as the
        // dashboard's switch does.
        const QString view = path() + u"/ModeView.qml"_s;
        QFile file(view);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(import QtQuick
import Quorvel.Controllers
Item {
    function goOffline() { DataController.mode = DataController.Offline }
    readonly property bool offline: DataController.mode === DataController.Offline
}
)");
        file.close();
        QmlHarness h;
        ProgramServices::handTo(h.engine(), programServices());
        ASSERT_TRUE(h.load(QUrl::fromLocalFile(view))) << qPrintable(h.errors());
        EXPECT_FALSE(h.root()->property("offline").toBool());
        QMetaObject::invokeMethod(h.root(), "goOffline");
        EXPECT_EQ(data->mode(), int(DataController::Offline));
        EXPECT_TRUE(h.root()->property("offline").toBool());

        // A change made elsewhere shows in the view, and the view sets it back.
        data->setMode(DataController::Online);
        EXPECT_FALSE(h.root()->property("offline").toBool());
        QMetaObject::invokeMethod(h.root(), "goOffline");
        EXPECT_EQ(data->mode(), int(DataController::Offline));
    }
    StartUp again(options());
    ASSERT_TRUE(QCoro::waitFor(again.run()));
    EXPECT_EQ(again.registry().find<DataController>()->mode(), int(DataController::Offline));
}

} // namespace
