#include "controllers/NotificationController.h"

#include "core/format/ShownText.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/messages/MessageService.h"
#include "platform/cloud/CredentialStore.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "platform/notify/LocalNotifier.h"
#include "providers/HomeProvider.h"
#include "providers/NotificationProvider.h"
#include "providers/OrderProvider.h"
#include "services/BaseService.h"
#include "support/FakeServer.h"
#include "support/TempDir.h"

#include <QNetworkAccessManager>
#include <QUrlQuery>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct FakeSession : NotificationSession
{
    bool logged = true;
    qint64 shop = 7;
    bool isLogged() const override { return logged; }
    qint64 servedShopId() const override { return shop; }
};

struct FakePrinting : RemotePrintTarget
{
    QList<Json> orders, stocks, printedOrders, printedStocks;
    QHash<QString, Json> saved;
    void addShopOrder(const Json &order) override { orders.append(order); }
    void addStock(const Json &stock) override { stocks.append(stock); }
    std::optional<Json> printerSettings(const QString &group) const override
    {
        if (!saved.contains(group))
            return std::nullopt;
        return saved.value(group);
    }
    void printOrder(const Json &, const Json &order) override { printedOrders.append(order); }
    void printStock(const Json &, const QList<Json> &list) override { printedStocks.append(list); }
};

Json obj(const QByteArray &text)
{
    return Json::parse(text);
}

PushMessage push(const QByteArray &data, std::optional<PushMessage::Visible> part = std::nullopt)
{
    PushMessage m;
    m.data = obj(data);
    m.notification = std::move(part);
    return m;
}

QByteArray row(const QString &id, const QString &createdAt)
{
    return uR"({"id":"%1","to":"","title":"t%1","body":"","content_type":"text","avatar":"",
        "notifiable_type":"App\\Models\\Order","notifiable_id":3,"created_at":"%2","read_at":null})"_s
        .arg(id, createdAt)
        .toUtf8();
}

QByteArray page(const QList<QByteArray> &rows, int currentPage, int to)
{
    QByteArray body = "{\"data\":[";
    for (qsizetype i = 0; i < rows.size(); ++i)
        body += (i ? "," : "") + rows.at(i);
    body += "],\"meta\":{\"current_page\":" + QByteArray::number(currentPage)
        + ",\"per_page\":2,\"to\":" + QByteArray::number(to) + ",\"total\":5,\"last_page\":3}}";
    return body;
}

QStringList idsOf(const QList<Notification> &list)
{
    QStringList out;
    for (const Notification &n : list)
        out.append(n.id.value_or(u"<none>"_s));
    return out;
}

class NotificationControllerTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        ASSERT_TRUE(server.isListening());
        store = std::make_unique<KvStore>(path());
        store->open();
        secrets.write(u"token"_s, R"({"id":1,"access_token":"session-token","firebase_token":""})");
        BaseService::Environment env;
        env.network = &network;
        env.store = store.get();
        env.secrets = &secrets;
        env.baseUrl = server.url();
        env.allowPlainHttp = true;
        BaseService::setEnvironment(env);
        controller = makeController();
    }
    void TearDown() override { BaseService::setEnvironment({}); }

    std::unique_ptr<NotificationController> makeController()
    {
        NotificationController::Dependencies deps;
        deps.store = store.get();
        deps.server = &NotificationProvider::instance();
        deps.orders = &OrderProvider::instance();
        deps.home = &HomeProvider::instance();
        deps.notifier = &notifier;
        deps.messages = &messages;
        deps.session = &session;
        deps.printing = &printing;
        deps.openRoute = [this](const QString &route) { opened.append(route); };
        deps.loadLatestChatMessages = [this](QList<qint64> ids) -> QCoro::Task<> {
            chatFetches.append(ids);
            co_return;
        };
        auto c = std::make_unique<NotificationController>(std::move(deps));
        c->onInit();
        return c;
    }

    QStringList bars(MessageService::Kind kind) const
    {
        QStringList out;
        for (int i = 0; i < messages.rowCount(); ++i) {
            const QModelIndex at = messages.index(i);
            if (messages.data(at, MessageService::KindRole).toInt() == kind)
                out.append(messages.data(at, MessageService::MessageRole).toString());
        }
        return out;
    }

    FakeServer server;
    QNetworkAccessManager network;
    MemoryCredentialStore secrets;
    std::unique_ptr<KvStore> store;
    RecordingNotifier notifier;
    MessageService messages;
    FakeSession session;
    FakePrinting printing;
    QStringList opened;
    QList<QList<qint64>> chatFetches;
    std::unique_ptr<NotificationController> controller;
};

} // namespace

TEST(NotificationRecordTest, ReadsServerRowsAndStoredMapsAndWritesTwelveKeys)
{
    const Notification n = readJson<Notification>(row(u"a1"_s, u"2024-05-01 10:00:00"_s));
    EXPECT_EQ(n.id, u"a1"_s);
    EXPECT_EQ(n.notifiableId, 3);
    // server rows name their record only as the notifiable one
    EXPECT_EQ(n.objectType, u"App\\Models\\Order");
    EXPECT_EQ(n.objectId, 3);
    EXPECT_FALSE(n.read);

    const Json out = n.toJson();
    EXPECT_EQ(out.keys(),
        (QStringList { u"id"_s, u"to"_s, u"title"_s, u"body"_s, u"content_type"_s, u"avatar"_s,
            u"notifiable_type"_s, u"notifiable_id"_s, u"object_type"_s, u"object_id"_s, u"created_at"_s,
            u"read"_s }));
    EXPECT_EQ(out.value(u"created_at").toText(), u"2024-05-01 10:00:00.000");
    EXPECT_EQ(readJson<Notification>(out), n);

    Json readAt = obj(row(u"a2"_s, u"2024-05-01 10:00:00"_s));
    readAt.set(u"read_at", Json(u"2024-05-02"_s));
    EXPECT_TRUE(readJson<Notification>(readAt).read);

    Json missingTitle = obj(row(u"a3"_s, u"2024-05-01 10:00:00"_s));
    missingTitle.set(u"title", Json());
    EXPECT_THROW(readJson<Notification>(missingTitle), JsonTypeError);
}

TEST_F(NotificationControllerTest, PushMessagesAreHandledByTheirType)
{
    // no type: nothing at all
    QCoro::waitFor(
        controller->handleMessage(push(R"({"title":"x"})", PushMessage::Visible { u"T"_s, u"B"_s })));
    // chat: shown, never recorded, newest messages fetched
    QCoro::waitFor(controller->handleMessage(
        push(R"({"type":"chat","chat_id":"42","to":"/chats/42"})", PushMessage::Visible { u"Ann"_s, {} })));
    // chat with an unreadable chat id: shown, no fetch
    QCoro::waitFor(
        controller->handleMessage(push(R"({"type":"chat","chat_id":"x"})", PushMessage::Visible {})));
    // print: neither recorded nor shown, whatever the notification part says
    session.logged = false;
    QCoro::waitFor(controller->handleMessage(push(
        R"({"type":"print","object_type":"order","object_id":"3"})", PushMessage::Visible { u"P"_s, {} })));

    // chat with a huge text: shown as a preview
    QCoro::waitFor(controller->handleMessage(push(R"({"type":"chat","chat_id":"43"})",
        PushMessage::Visible { QString(1 << 20, u'n'), QString(5 << 20, u'b') })));

    ASSERT_EQ(notifier.shown.size(), 3);
    EXPECT_LE(notifier.shown.at(2).title.size(), shown::kPreviewChars + 1);
    EXPECT_LE(notifier.shown.at(2).body.size(), shown::kPreviewChars + 1);
    EXPECT_EQ(notifier.shown.at(0).channelId, u"quorvel_chat");
    EXPECT_EQ(notifier.shown.at(0).channelName, u"Quorvel chat");
    EXPECT_EQ(notifier.shown.at(0).title, u"Ann");
    EXPECT_EQ(notifier.shown.at(0).payload, u"/chats/42");
    EXPECT_EQ(notifier.shown.at(1).title, u"New Message");
    EXPECT_EQ(chatFetches, QList<QList<qint64>>({ { 42 }, { 43 } }));
    EXPECT_TRUE(controller->notifications().isEmpty());
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(NotificationControllerTest, OtherKindsAreRecordedByIdAndShownWhenVisible)
{
    for (int i = 0; i < 3; ++i)
        controller->addNotification(readJson<Notification>(row(u"n%1"_s.arg(i), u"2024-05-01 10:00:00"_s)));

    // no "id", 3 held: NOID-3; the data's title wins over the part's
    QCoro::waitFor(controller->handleMessage(push(
        R"({"type":"order","title":"Paid","to":"/orders/9","sound":"bell","object_id":"9","notifiable_id":"9"})",
        PushMessage::Visible { u"Other"_s, u"Part body"_s })));
    // no notification part: recorded, not shown; neither title gives the fixed one
    QCoro::waitFor(controller->handleMessage(push(R"({"type":"follow","id":"f1","object_id":"abc"})")));
    // the same id again replaces that entry where it stands
    QCoro::waitFor(controller->handleMessage(push(R"({"type":"follow","id":"n1","title":"again"})")));
    // a notifiable id that is no whole number: dropped
    QCoro::waitFor(controller->handleMessage(
        push(R"({"type":"follow","id":"bad","notifiable_id":"1.5"})", PushMessage::Visible {})));

    const QList<Notification> &list = controller->notifications();
    ASSERT_EQ(list.size(), 5);
    // newest first: the two new ones in front, n1 replaced in place
    const QStringList ids = idsOf(list);
    EXPECT_EQ(ids.mid(2), (QStringList { u"n0"_s, u"n1"_s, u"n2"_s }));
    ASSERT_TRUE(ids.indexOf(u"NOID-3"_s) < 2 && ids.indexOf(u"f1"_s) < 2) << ids.join(u',').toStdString();
    const Notification &paid = list.at(ids.indexOf(u"NOID-3"_s));
    const Notification &follow = list.at(ids.indexOf(u"f1"_s));
    EXPECT_EQ(paid.title, u"Paid");
    EXPECT_EQ(paid.body, u"Part body");
    EXPECT_EQ(paid.objectId, 9);
    EXPECT_EQ(paid.notifiableId, 9);
    EXPECT_EQ(paid.to, u"/orders/9");
    EXPECT_EQ(follow.title, u"New Notif.Notification");
    EXPECT_EQ(follow.body, u"You received a new message");
    EXPECT_EQ(follow.objectId, 0);
    EXPECT_EQ(list.at(3).title, u"again");

    ASSERT_EQ(notifier.shown.size(), 1);
    const LocalNotification &shown = notifier.shown.first();
    EXPECT_EQ(shown.channelId, u"quorvel_order");
    EXPECT_EQ(shown.channelName, u"Quorvel order");
    EXPECT_EQ(shown.sound, u"bell");
    EXPECT_EQ(shown.soundFile, u"bell.caf");
    EXPECT_EQ(shown.category, u"plainCategory");
    EXPECT_EQ(shown.payload, u"/orders/9");
    EXPECT_EQ(
        shown.actions, (QList<NotificationAction> { { u"close"_s, u"Close"_s }, { u"view"_s, u"View"_s } }));
    EXPECT_EQ(controller->unreadCount(), 5);
}

TEST_F(NotificationControllerTest, AServiceThatCannotShowStillGetsTheRecordIntoTheList)
{
    notifier.failing = true;
    QCoro::waitFor(controller->handleMessage(push(R"({"type":"order","id":"o1"})", PushMessage::Visible {})));
    EXPECT_EQ(idsOf(controller->notifications()), QStringList { u"o1"_s });
    // every notification gets a number of its own
    notifier.failing = false;
    Notification n;
    controller->showNotificationWithActions(n, u"c"_s, u"C"_s, u"default"_s, {});
    controller->showNotificationWithActions(n, u"c"_s, u"C"_s, u"default"_s, {});
    ASSERT_EQ(notifier.shown.size(), 2);
    EXPECT_EQ(notifier.shown.at(1).id, notifier.shown.at(0).id + 1);
}

TEST_F(NotificationControllerTest, TapsAndOpenedMessagesOpenOnlyWhatTheyName)
{
    controller->showNotificationWithActions(Notification {}, u"c"_s, u"C"_s, u"default"_s, u"/orders"_s);
    notifier.tap(notifier.shown.first()); // the body
    notifier.tap(notifier.shown.first(), u"close"_s);
    controller->onDidReceiveNotification({}, {}); // empty payload
    controller->onDidReceiveNotification(u"view"_s, u"/shops"_s);
    QCoro::waitFor(controller->handleReceivedAction(push(R"({"to":"/orders/1"})")));
    QCoro::waitFor(controller->handleReceivedAction(push(R"({"click_action":"/chats/2"})")));
    EXPECT_EQ(opened, (QStringList { u"/orders"_s, u"/shops"_s, u"/chats/2"_s }));
}

TEST_F(NotificationControllerTest, TheListStaysNewestFirstAcrossPagesAndReloads)
{
    server.enqueue(FakeReply::json(
        page({ row(u"5"_s, u"2024-05-05 10:00:00"_s), row(u"4"_s, u"2024-05-04 10:00:00"_s) }, 1, 2)));
    server.enqueue(FakeReply::json(
        page({ row(u"3"_s, u"2024-05-03 10:00:00"_s), row(u"2"_s, u"2024-05-02 10:00:00"_s) }, 2, 4)));
    server.enqueue(FakeReply::json(page({ row(u"1"_s, u"2024-05-01 10:00:00"_s) }, 3, 0)));
    // the end was reached: the next call starts over from page 1, where a new one waits
    server.enqueue(FakeReply::json(
        page({ row(u"6"_s, u"2024-05-06 10:00:00"_s), row(u"5"_s, u"2024-05-05 10:00:00"_s) }, 1, 2)));

    for (int i = 0; i < 3; ++i)
        QCoro::waitFor(controller->fetchNotifications());
    EXPECT_EQ(idsOf(controller->notifications()), (QStringList { u"5"_s, u"4"_s, u"3"_s, u"2"_s, u"1"_s }));
    EXPECT_EQ(controller->pagination().to, 0);
    QCoro::waitFor(controller->fetchNotifications());
    EXPECT_EQ(
        idsOf(controller->notifications()), (QStringList { u"6"_s, u"5"_s, u"4"_s, u"3"_s, u"2"_s, u"1"_s }));
    EXPECT_FALSE(controller->loading());

    const QList<FakeRequest> sent = server.requests();
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent.at(0).path, u"/notifications");
    EXPECT_EQ(sent.at(0).queryValue(u"page"_s), u"1");
    EXPECT_EQ(sent.at(0).queryValue(u"order_by"_s), u"created_at");
    EXPECT_EQ(sent.at(1).queryValue(u"page"_s), u"2");
    EXPECT_EQ(sent.at(3).queryValue(u"page"_s), u"1");
    EXPECT_EQ(sent.at(0).header("Authorization"), "Bearer session-token");

    // a restart finds the list in the order the fetches left it
    store->flush();
    auto restarted = makeController();
    EXPECT_EQ(idsOf(restarted->notifications()), idsOf(controller->notifications()));
}

TEST_F(NotificationControllerTest, AFailedOrUnreadablePageChangesNothing)
{
    controller->addNotification(readJson<Notification>(row(u"1"_s, u"2024-05-01 10:00:00"_s)));
    const Pagination before = controller->pagination();
    server.enqueue(FakeReply::error(500, u"down"_s));
    server.enqueue(FakeReply::json(R"({"data":[{"id":"x"}],"meta":{"current_page":1,"per_page":2,"to":2}})"));
    QCoro::waitFor(controller->fetchNotifications());
    QCoro::waitFor(controller->fetchNotifications());
    EXPECT_EQ(idsOf(controller->notifications()), QStringList { u"1"_s });
    EXPECT_EQ(controller->pagination(), before);
    EXPECT_FALSE(controller->loading());
    // The failure is the page's to show; the page that could not be read
    // is said, as every list's is.
    EXPECT_EQ(bars(MessageService::Error),
        QStringList { u"The service answered something this program cannot read"_s });
}

TEST_F(NotificationControllerTest, ClearingEmptiesTheListAndItsContainer)
{
    controller->addNotification(readJson<Notification>(row(u"1"_s, u"2024-05-01 10:00:00"_s)));
    controller->clear();
    EXPECT_TRUE(controller->notifications().isEmpty());
    EXPECT_EQ(store->open(u"notifications"_s)->read(u"notifications"_s), "[]");
}

TEST_F(NotificationControllerTest, APrintRequestFetchesAndPrintsARecordOfTheServedShop)
{
    printing.saved.insert(u"order"_s, obj(R"({"type":"bluetooth"})"));
    server.on("GET", u"/orders/12"_s, FakeReply::json(R"({"id":12,"reference":"O-1","shop_id":7})"));
    // the id as text and as a number fetch the same record
    QCoro::waitFor(
        controller->handleMessage(push(R"({"type":"print","object_type":"order","object_id":"12"})")));
    QCoro::waitFor(
        controller->handleMessage(push(R"({"type":"print","object_type":"order","object_id":12})")));

    const QList<FakeRequest> sent = server.requests();
    ASSERT_EQ(sent.size(), 2);
    for (const FakeRequest &r : sent) {
        EXPECT_EQ(r.path, u"/orders/12");
        EXPECT_EQ(r.header("Authorization"), "Bearer session-token");
    }
    EXPECT_EQ(printing.orders.size(), 2);
    ASSERT_EQ(printing.printedOrders.size(), 2);
    EXPECT_EQ(printing.printedOrders.first().value(u"reference").toText(), u"O-1");
    EXPECT_EQ(bars(MessageService::Success),
        (QStringList { u"Loading order for printing"_s, u"Loading order for printing"_s }));
    EXPECT_TRUE(notifier.shown.isEmpty());
    EXPECT_TRUE(controller->notifications().isEmpty());
}

TEST_F(NotificationControllerTest, PrintRequestsForOtherShopsOrWithoutAShopAreRefused)
{
    printing.saved.insert(u"order"_s, obj("{}"));
    printing.saved.insert(u"stock"_s, obj("{}"));
    server.on("GET", u"/orders/12"_s, FakeReply::json(R"({"id":12,"shop_id":8})"));
    server.on("GET", u"/shop/stocks/5"_s, FakeReply::json(R"({"id":5,"shop":{"id":9}})"));
    QCoro::waitFor(controller->initPrintOrder(Json(u"12"_s)));
    QCoro::waitFor(controller->initPrintStock(Json(5)));
    EXPECT_EQ(server.requestCount(), 2);

    // ids that are not plain record numbers never reach a request path
    for (const Json &id : { Json(u"12/../../users"_s), Json(u"12?x=1"_s), Json(-3), Json(), Json(1.5) })
        QCoro::waitFor(controller->initPrintOrder(id));
    // nobody signed in, or no shop chosen on this machine
    session.logged = false;
    QCoro::waitFor(controller->initPrintOrder(Json(12)));
    session.logged = true;
    session.shop = 0;
    QCoro::waitFor(controller->initPrintOrder(Json(12)));

    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_TRUE(printing.orders.isEmpty());
    EXPECT_TRUE(printing.stocks.isEmpty());
    EXPECT_TRUE(printing.printedOrders.isEmpty());
    EXPECT_TRUE(printing.printedStocks.isEmpty());
}

TEST_F(NotificationControllerTest, AStockWithoutSavedPrinterIsMergedAndNotPrinted)
{
    server.on("GET", u"/shop/stocks/5"_s, FakeReply::json(R"({"id":5,"shop_id":"7"})"));
    QCoro::waitFor(controller->initPrintStock(Json(u"5"_s)));
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().query.toString(), QString());
    EXPECT_EQ(printing.stocks.size(), 1);
    EXPECT_TRUE(printing.printedStocks.isEmpty());
    EXPECT_EQ(bars(MessageService::Success), QStringList { u"Loading stock for printing"_s });
    EXPECT_TRUE(bars(MessageService::Error).isEmpty());

    printing.saved.insert(u"stock"_s, obj("{}"));
    QCoro::waitFor(controller->initPrintStock(Json(5)));
    ASSERT_EQ(printing.printedStocks.size(), 1);
    EXPECT_EQ(printing.printedStocks.first().value(u"id").toWhole(), 5);
}

TEST_F(NotificationControllerTest, ARefusedOrUnreachablePrintRequestShowsTheError)
{
    printing.saved.insert(u"order"_s, obj("{}"));
    server.on("GET", u"/orders/1"_s, FakeReply::error(404, u"Order not found"_s));
    server.on("GET", u"/orders/2"_s, FakeReply::error(500));
    QCoro::waitFor(controller->initPrintOrder(Json(1)));
    QCoro::waitFor(controller->initPrintOrder(Json(2)));
    BaseService::Environment offline = BaseService::environment();
    offline.baseUrl = QUrl(u"http://127.0.0.1:1"_s);
    BaseService::setEnvironment(offline);
    QCoro::waitFor(controller->initPrintOrder(Json(3)));

    EXPECT_EQ(bars(MessageService::Error),
        (QStringList { u"Order not found"_s, u"An unknown error occurred. Please try again."_s,
            u"An unknown error occurred. Please try again."_s }));
    EXPECT_TRUE(printing.orders.isEmpty());
    EXPECT_TRUE(printing.printedOrders.isEmpty());
}
