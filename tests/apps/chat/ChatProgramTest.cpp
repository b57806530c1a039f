// The chat as the running program reaches it: start-up's controllers,
// router and window over the fake server.

#include "app/StartUp.h"
#include "apps/chat/ChatApp.h"
#include "apps/chat/controllers/MessageController.h"
#include "apps/chat/controllers/MessageSender.h"
#include "controllers/AuthController.h"
#include "controllers/NotificationController.h"
#include "utils/Router.h"
#include "widgets/ChatWidgetOpener.h"
#include "services/BaseService.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/InFlight.h"
#include "support/ProgramOptions.h"
#include "support/ShopOwner.h"
#include "support/TempDir.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the whole program against a fake server and a temporary folder. A test first queues the
// replies that start-up needs, then calls start(), and from there acts through the window and
// waits on the server's request log.
class ChatProgramTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        // The style has to be chosen before any QML that uses Qt Quick Controls is loaded, so it
        // is set here and not after start().
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
        server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    }
    void start()
    {
        startUp = std::make_unique<StartUp>(programOptions(path(), server));
        // run() is a coroutine; waitFor() turns the event loop until it has finished, so the root
        // window exists on the next line.
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        // value(0) gives null for an empty list, which the assertion then reports.
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->resize(390, 844);
    }
    QQuickItem *find(const QString &name) const { return shownItem(window, name); }
    // The shown conversation page's own model.
    MessageController *pageModel() const
    {
        // The controller is looked up among the page's QObject children, so two open pages give
        // two different models.
        QQuickItem *page = find(u"chatPage"_s);
        return page ? page->findChild<MessageController *>() : nullptr;
    }
    // Whatever the program sent has been answered: the server has seen it all.
    bool settled() const { return nothingInFlight(*BaseService::environment().network); }
    // True means the click was sent, not that something came of it. A missing or disabled item
    // gives false, so callers assert the result. The centre is mapped to the scene because the
    // mouse event is aimed at the window: an item of 100 by 40 is hit at its own (50, 20).
    bool click(QQuickItem *target) const
    {
        if (!target || !target->isEnabled())
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    // Counts from the last server.reset(), which empties the log along with the replies.
    qsizetype count(const QString &p) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&](const FakeRequest &r) { return r.path == p; });
    }
    FakeRequest last(const QString &p) const
    {
        // Stays a default request when the path was not asked, so tests wait on count() before
        // they read it.
        FakeRequest found;
        for (const FakeRequest &r : server.requests())
            if (r.path == p)
                found = r;
        return found;
    }

    // Declared before startUp, so it is destroyed after it and the program has its server until
    // the end. The window belongs to the engine and is not owned here.
    FakeServer server;
    std::unique_ptr<StartUp> startUp;
    QQuickWindow *window = nullptr;
};

TEST_F(ChatProgramTest, AGuestsFirstTextCreatesTheConversationAndMovesItsRoute)
{
    // The reply keeps id 0: opening the chat does not yet create it. The real id arrives with the
    // first message that is accepted.
    server.on("POST", u"/api/chats/0"_s, FakeReply::json(R"({"id": 0, "type": "product", "type_id": 15})"));
    start();
    ChatController *chats = ChatController::instance();
    ASSERT_NE(chats, nullptr);
    ASSERT_FALSE(AuthController::instance()->isLogged());
    Guest nameless = AuthController::instance()->guest();
    // An empty name is what brings up the guest dialog further down.
    nameless.name.clear();
    AuthController::instance()->setGuest(nameless);

    Product product;
    product.id = 15;
    product.title = u"Red shoes"_s;
    ChatApp::openChat(QVariant::fromValue(product), 15, u"product"_s);
    WAIT_EQ(startUp->router()->location(), u"/chats/0/product/15"_s);
    WAIT_FOR(find(u"chatPage"_s));
    // A guest without a name is asked for one; "Save" posts the guest.
    WAIT_FOR(popupEntered(find(u"guestName"_s)));
    find(u"guestName"_s)->setProperty("text", u"Kofi"_s);
    server.on("POST", u"/api/guests"_s, FakeReply::json("{}"));
    ASSERT_TRUE(click(find(u"guestSave"_s)));
    WAIT_EQ(count(u"/api/guests"_s), 1);
    EXPECT_TRUE(last(u"/api/guests"_s).body.contains("\"name\":\"Kofi\""));
    // Nothing behind the dialog takes a tap until it has gone.
    QObject *dialog = window->findChild<QObject *>(u"guestDialog"_s);
    ASSERT_NE(dialog, nullptr);
    WAIT_FOR(!dialog->property("visible").toBool());

    WAIT_EQ(count(u"/api/chats/0"_s), 1);
    EXPECT_EQ(last(u"/api/chats/0"_s).body, QByteArray(R"({"oid":15,"type":"product"})"));
    WAIT_EQ(find(u"chatTitle"_s)->property("text").toString(), u"Red shoes"_s);

    // The first sending is made to fail, so that the resend line appears.
    server.on("POST", u"/api/send/message"_s, FakeReply::error(500));
    QQuickItem *field = find(u"chatField"_s);
    ASSERT_NE(field, nullptr);
    field->setProperty("text", u"Is it in size 42?"_s);
    ASSERT_TRUE(click(find(u"chatSend"_s)));
    WAIT_EQ(count(u"/api/send/message"_s), 1);
    const FakeRequest post = last(u"/api/send/message"_s);
    EXPECT_EQ(post.part("type")->data, "text");
    EXPECT_EQ(post.part("folder")->data, "/messages/");
    // Kept to be compared with the second sending, and to be echoed in the server's reply.
    const QByteArray uuid = post.part("uuid")->data;
    EXPECT_TRUE(uuid.endsWith("-1")) << uuid.constData();
    WAIT_FOR(find(u"resendLine"_s));
    EXPECT_EQ(find(u"resendLine"_s)->property("text").toString(), u"Couldn't send message. Tap to resend"_s);

    // Rebuilding the list posts nothing more; the tap resends the same uuid.
    chats->setChat(chats->chat());
    ASSERT_TRUE(nextFrame(window));
    // Waiting for an idle network as well makes the count below mean something: a post still on
    // its way would otherwise be missed.
    WAIT_FOR(find(u"resendLine"_s) && settled());
    EXPECT_EQ(count(u"/api/send/message"_s), 1);
    // Drops the queued 500 and the request log together, so the views reply has to be queued again
    // and the next count starts from zero.
    server.reset();
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    // chat_id 31 is the conversation's new id; the route is expected to move from 0 to 31 because
    // of it.
    server.on("POST", u"/api/send/message"_s,
        FakeReply::json(QByteArray(R"({"id": 77, "chat_id": 31, "status": 1, "me": 1, "type": "text", "uuid": ")") + uuid
            + R"(", "messageable": {"content": "Is it in size 42?"}})"));
    ASSERT_TRUE(click(find(u"resendLine"_s)));
    WAIT_EQ(count(u"/api/send/message"_s), 1);
    EXPECT_EQ(last(u"/api/send/message"_s).part("uuid")->data, uuid);
    WAIT_EQ(startUp->router()->location(), u"/chats/31?&oid=15&type=product"_s);
    WAIT_FOR(find(u"deliveryMark"_s) && find(u"deliveryMark"_s)->property("text").toString() == u"\u2713"_s);

    // A second opening reuses the conversation: its page opens it without a word to the server.
    const QPointer<MessageController> firstPage = pageModel();
    ChatApp::openChat(QVariant::fromValue(product), 15, u"product"_s);
    // The product alone was passed, yet the route carries 31: the conversation was found by its
    // type and type id.
    WAIT_EQ(startUp->router()->location(), u"/chats/31/product/15"_s);
    WAIT_FOR(pageModel() && pageModel() != firstPage && pageModel()->pageChat().id == 31);
    WAIT_FOR(settled());
    EXPECT_EQ(count(u"/api/chats/0"_s), 0) << "nothing is asked again";
}

TEST_F(ChatProgramTest, AChatPushFetchesTheNewestMessagesAndRaisesTheBadge)
{
    start();
    Shop shop;
    shop.id = 3;
    shop.title = u"Corner shop"_s;
    signInAsShopOwner(shop);
    ChatController *chats = ChatController::instance();
    Chat held;
    held.id = 12;
    held.type = u"shop"_s;
    held.typeId = 7;
    // The chat must be held beforehand, since the test looks up the fetched messages under chat
    // 12.
    chats->addChat(held);
    // Without this callback the push would have no chat to reload, and the checks below would fail
    // with a less telling message.
    ASSERT_TRUE(NotificationController::instance()->dependencies().loadLatestChatMessages)
        << "start-up hands the push its chat";
    // Two messages, neither marked as the user's own, so the unread count becomes 2.
    server.on("GET", u"/api/messages"_s, FakeReply::json(R"({"data": [
        {"id": 2, "chat_id": 12, "type": "shop", "type_id": 7, "uuid": "b"},
        {"id": 1, "chat_id": 12, "type": "shop", "type_id": 7, "uuid": "a"}], "meta": {"to": 0, "current_page": 1, "per_page": 20}})"));
    startUp->router()->offAll(u"/"_s);
    PushMessage push;
    push.data.set(u"type", Json(u"chat"_s));
    push.data.set(u"chat_id", Json(qint64(12)));
    // Waits for the handling to end, so the request and its reply can be checked at once.
    QCoro::waitFor(NotificationController::instance()->handleMessage(push));
    const FakeRequest asked = last(u"/api/messages"_s);
    EXPECT_EQ(asked.queryValue(u"chats"_s), u"[12]"_s);
    EXPECT_EQ(asked.queryValue(u"last"_s), u"last"_s);
    ASSERT_TRUE(chats->listed(12)->messages);
    EXPECT_EQ(chats->listed(12)->messages->size(), 2);
    EXPECT_EQ(chats->unreadMessagesCount(), 2);
    window->resize(390, 844);
    WAIT_FOR(find(u"homeScreen"_s)) << startUp->router()->location().toStdString();
    WAIT_EQ(find(u"homeScreen"_s)->property("chatUnread").toInt(), 2);
}

TEST_F(ChatProgramTest, AnInvitationJoinsNothingUntilAccepted)
{
    start();
    // The acceptance reply is ready before the page opens, so a request sent too early would be
    // answered and then show up in the count of 0.
    server.on("GET", u"/api/chats/accept/44"_s, FakeReply::json(R"({"id": 44, "type": "shop", "type_id": 7})"));
    startUp->router()->offAll(u"/chat/invite/44"_s);
    WAIT_FOR(find(u"acceptInvite"_s));
    // The page has opened the invitation (its zero-interval timer) and drawn.
    ASSERT_TRUE(nextFrame(window));
    WAIT_FOR(settled());
    EXPECT_EQ(count(u"/api/chats/accept/44"_s), 0) << "opening the link joins nothing";
    ASSERT_TRUE(click(find(u"acceptInvite"_s)));
    WAIT_EQ(count(u"/api/chats/accept/44"_s), 1);
    // The type and the oid come from the acceptance reply, as the invitation's route held just the
    // id 44.
    WAIT_EQ(startUp->router()->location(), u"/chats/44?type=shop&oid=7"_s);
    EXPECT_EQ(ChatController::instance()->chat().id, 44);
}

TEST_F(ChatProgramTest, TheShopsContactBlockPostsItsViewAndOpensTheConversation)
{
    start();
    // The shared widgets' chat entries (tiles, the product stage, the
    // contact blocks) reach the chat start-up installed.
    ASSERT_TRUE(ChatWidgetOpener::installed());
    // No record is passed, just the type and its id, so the route starts from conversation 0.
    ChatWidgetOpener::open(QVariant(), 7, u"shop"_s);
    WAIT_EQ(startUp->router()->location(), u"/chats/0/shop/7"_s);
    WAIT_EQ(count(u"/api/views"_s), 1);
    EXPECT_TRUE(last(u"/api/views"_s).body.contains("chat_open_shop"));
}

} // namespace
