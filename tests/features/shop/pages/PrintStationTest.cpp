// The desktop print station over the fake server: its pairing code, the
// code's life on a clock the test drives, and the print requests it lets
// through.

#include "services/ApiTestSupport.h"

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/NotificationController.h"
#include "controllers/data/HubServers.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/StaffTestStore.h"
#include "features/shop/pages/PrintStation.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "models/staff/Administrator.h"
#include "platform/cloud/CloudDoubles.h"
#include "providers/HomeProvider.h"
#include "providers/NotificationProvider.h"
#include "providers/OrderProvider.h"
#include "support/ControllerUses.h"
#include "support/TestUses.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The notification handler's session as start-up wires it: only the
// station's shop is served.
struct StationSession : NotificationSession
{
    ShopController *shops = nullptr;
    bool isLogged() const override { return true; }
    qint64 servedShopId() const override { return shops->printStationShop(); }
};

// What reaches the printer, byte for byte as the records came.
struct ByteSink : RemotePrintTarget
{
    QList<QByteArray> printed;
    void addShopOrder(const Json &) override { }
    void addStock(const Json &) override { }
    std::optional<Json> printerSettings(const QString &group) const override
    {
        return group == u"order" ? std::optional<Json>(Json::parse(R"({"type":"POS"})")) : std::nullopt;
    }
    void printOrder(const Json &, const Json &order) override { printed.append(order.dump()); }
    void printStock(const Json &, const QList<Json> &) override { }
};

class PrintStationTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        objects = openStaffTestStore(filePath(u"quorvel.db"_s));
        auth.onInit();
        data = std::make_unique<DataController>(DataController::Dependencies {
            .store = objects, .shops = &shops, .auth = &auth, .servers = programHubServers() });
        shops.setDataController(data.get());
        session.shops = &shops;
        NotificationController::Dependencies uses;
        uses.printing = &sink;
        uses.session = &session;
        uses.store = store.get();
        uses.server = &NotificationProvider::instance();
        uses.orders = &OrderProvider::instance();
        uses.home = &HomeProvider::instance();
        uses.messages = MessageService::instance();
        notifications = std::make_unique<NotificationController>(std::move(uses));
        messaging.answer = MessagingToken { .failed = false, .token = u"machine-token"_s };
        script(FakeReply::json(R"({"code":"P-1"})"));
    }
    // The shop, and the replies to the code requests in order (the last
    // answers every later one).
    void script(const FakeReply &first, std::optional<FakeReply> then = std::nullopt)
    {
        server.reset();
        server.on("GET", u"/api/v1/shops/2"_s, FakeReply::json(R"({"id":2,"title":"Boutique"})"));
        server.on("GET", u"/api/orders/31"_s, FakeReply::json(R"({"id":31,"reference":"O-31","shop_id":2})"));
        server.on("GET", u"/api/orders/32"_s, FakeReply::json(R"({"id":32,"reference":"O-32","shop_id":9})"));
        server.on("POST", u"/api/print_code"_s, first);
        if (then)
            server.on("POST", u"/api/print_code"_s, *then);
    }
    // The signed-in user, a member of shop 2's staff, signed in with a
    // password as staff are: the session holds a server token, so the
    // provider's first state (no identity) keeps it signed in.
    void signInAsStaff()
    {
        Token token;
        token.accessToken = u"staff-token"_s;
        auth.setToken(token);
        auth.setLogged(true);
        auth.setUser(User(5, u"Ama"_s));
        Administrator member;
        member.id = 12;
        member.shopId = 2;
        member.userId = 5;
        member.username = u"ama"_s;
        member.toObjectBox(*objects);
    }
    std::unique_ptr<PrintStation> openStation(qint64 shopId)
    {
        auto station = std::make_unique<PrintStation>(PrintStation::Dependencies { .messaging = &messaging,
            .shops = &shops,
            .messages = MessageService::instance(),
            .home = &HomeProvider::instance(),
            .ownClock = false });
        station->setShopId(int(shopId));
        return station;
    }
    QList<FakeRequest> codeRequests() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/print_code")
                out.append(r);
        return out;
    }
    void pushPrint(qint64 orderId)
    {
        PushMessage m;
        m.data = Json::parse(
            u"{\"type\":\"print\",\"object_type\":\"order\",\"object_id\":\"%1\"}"_s.arg(orderId).toUtf8());
        QCoro::waitFor(notifications->handleMessage(m));
    }

    std::shared_ptr<objectstore::Store> objects;
    AuthController auth { sessionUses(&shops) };
    ShopController shops { shopUses(nullptr, &auth) };
    std::unique_ptr<DataController> data;
    FakeMessaging messaging;
    StationSession session;
    ByteSink sink;
    std::unique_ptr<NotificationController> notifications;
};

TEST_F(PrintStationTest, ACodeIsShownForItsLifeAndRenewedWhenItRunsOut)
{
    script(FakeReply::json(R"({"code":"P-1"})"), FakeReply::json(R"({"code":"P-2"})"));
    signInAsStaff();
    auto station = openStation(2);
    WAIT_EQ(station->code(), u"P-1"_s);
    EXPECT_FALSE(station->loading());
    EXPECT_EQ(station->shop().title, u"Boutique"_s) << "the route's shop";
    ASSERT_EQ(codeRequests().size(), 1);
    const JsonDoc body = JsonDoc::parse(codeRequests().first().body);
    EXPECT_EQ(body.root().text(u"shop_id"), u"2"_s);
    EXPECT_EQ(body.root().text(u"token"), u"machine-token"_s);
    EXPECT_EQ(station->remaining(), 120);
    EXPECT_EQ(shops.printStationShop(), 2);

    station->tick();
    EXPECT_EQ(station->remaining(), 119);
    for (int i = 0; i < 119; ++i)
        station->tick();
    EXPECT_EQ(station->remaining(), 0);
    EXPECT_EQ(codeRequests().size(), 1);
    station->tick();
    WAIT_EQ(station->code(), u"P-2"_s);
    EXPECT_EQ(codeRequests().size(), 2);
    EXPECT_EQ(station->remaining(), 120);

    // "Reload" asks at once.
    station->reload();
    WAIT_FOR(codeRequests().size() == 3);

    station.reset();
    EXPECT_EQ(shops.printStationShop(), 0) << "a closed station takes no print requests";
}

// No QR before a real code, and a message rather than endless loading: no
// messaging token, a refusal, a reply without a code, a user who is not on
// the shop's staff.
TEST_F(PrintStationTest, WithoutARealCodeTheStationSaysWhyAndTakesNothing)
{
    struct Case
    {
        const char *what;
        bool staff;
        bool token;
        FakeReply reply;
        bool asks;
    };
    const Case cases[] = {
        { "no token", true, false, FakeReply::json(R"({"code":"P-1"})"), false },
        { "not staff", false, true, FakeReply::json(R"({"code":"P-1"})"), false },
        { "refused", true, true, FakeReply::error(403, u"Not allowed"_s), true },
        { "no code", true, true, FakeReply::json(R"({})"), true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        script(c.reply);
        const qsizetype before = 0;
        auth.setLogged(false);
        if (c.staff)
            signInAsStaff();
        if (!c.token)
            messaging.answer = MessagingToken { .failed = true, .token = std::nullopt };
        auto station = openStation(2);
        // Loading ends only once the reply, if any, has been taken.
        WAIT_FOR(!station->loading() && (!c.asks || codeRequests().size() == before + 1));
        EXPECT_TRUE(station->code().isEmpty());
        EXPECT_EQ(shops.printStationShop(), 0);
        EXPECT_EQ(codeRequests().size(), before + (c.asks ? 1 : 0));
        if (!c.asks) {
            EXPECT_FALSE(station->message().isEmpty());
        }
        messaging.answer = MessagingToken { .failed = false, .token = u"machine-token"_s };
    }
}

// A pushed print request prints only while the station holds a live code,
// and only a record of the station's shop.
TEST_F(PrintStationTest, APushPrintsOnlyThePairedShopsOrderWhileACodeLives)
{
    script(FakeReply::json(R"({"code":"P-1"})"), FakeReply::error(500));
    signInAsStaff();
    pushPrint(31);
    EXPECT_TRUE(sink.printed.isEmpty()) << "no station open";

    auto station = openStation(2);
    WAIT_EQ(station->code(), u"P-1"_s);
    pushPrint(32);
    EXPECT_TRUE(sink.printed.isEmpty()) << "another shop's order";
    pushPrint(31);
    ASSERT_EQ(sink.printed.size(), 1);
    EXPECT_TRUE(sink.printed.first().contains("O-31"));

    // The spent code is renewed, refused here: nothing is printed any more.
    for (int i = 0; i <= 120; ++i)
        station->tick();
    WAIT_FOR(!station->loading());
    pushPrint(31);
    EXPECT_EQ(sink.printed.size(), 1);
}

} // namespace
