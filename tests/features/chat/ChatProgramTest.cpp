// The chat as the running program reaches it: start-up's controllers,
// router and window over the fake server.

#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "controllers/ContactController.h"
#include "controllers/NotificationController.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/format/ShownText.h"
#include "core/json/JsonDoc.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/chat/ChatApp.h"
#include "features/chat/controllers/ChatComposer.h"
#include "features/chat/controllers/MessageController.h"
#include "features/chat/controllers/MessageSender.h"
#include "features/collections/controllers/CollectionController.h"
#include "platform/media/AudioRecorder.h"
#include "platform/media/FileCache.h"
#include "platform/media/MediaPicker.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/VideoCompressor.h"
#include "roads/QmlWarnings.h"
#include "services/BaseService.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/InFlight.h"
#include "support/ProgramOptions.h"
#include "support/ShopOwner.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"
#include "widgets/ChatWidgetOpener.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A text of user `user` in chat 12, as the server sends it.
QByteArray textRow(int id, qint64 user, int day = 5)
{
    // Each arg() fills every place of the lowest marker left, so the id goes into the id, the uuid
    // and the text at once. The minute is the id modulo 60 on two digits: textRow(40, 5) has uuid
    // "m40", the text "message 40" and the time 2024-03-05 10:40:00.
    return u"{\"id\":%1,\"chat_id\":12,\"user_id\":%2,\"type\":\"text\",\"status\":1,\"uuid\":\"m%1\","
           "\"created_at\":\"2024-03-%3 10:%4:00\",\"messageable\":{\"content\":\"message %1\"}}"_s.arg(id)
               .arg(user)
               .arg(day, 2, 10, QLatin1Char('0'))
               .arg(id % 60, 2, 10, QLatin1Char('0'))
               .toUtf8();
}

// A page of messages; `to` 0 says it is the last.
QByteArray messagesPage(const QList<QByteArray> &rows, int currentPage, int to)
{
    // The page size is written as 20 however many rows are given, so a test can send 60 rows at
    // once. A test that wants no further page asked for passes 0 as `to`.
    return "{\"data\":[" + rows.join(',') + "],\"meta\":{\"current_page\":" + QByteArray::number(currentPage)
        + ",\"to\":" + QByteArray::number(to) + ",\"per_page\":20}}";
}

// Holds one fake server and one running program for each test. SetUp leaves the program unstarted:
// the test calls start() itself, after it has put in place the fake picker, recorder, player,
// cache or compressor it needs. Most checks then poll, through the WAIT macros, for an item that
// find() can see or for a request the server has recorded.
class ChatProgramTest : public TempDir
{
protected:
    // The base comes first because start() uses its folder. Opening a chat posts a view, so that
    // path gets a reply here and not in each test.
    void SetUp() override
    {
        TempDir::SetUp();
        // Qt Quick Controls takes its style before the first QML that imports it is loaded, so
        // this must come before start().
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
        server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    }
    // Returns void because the ASSERT macros of GoogleTest leave the function they stand in with a
    // plain return. Signing in is left to the test, as some need a guest.
    void start()
    {
        startUp = std::make_unique<StartUp>(programOptions(path(), server));
        // The start-up is a coroutine; waitFor runs the event loop until it has finished, so its
        // result is known before the window is looked for.
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        // value(0) gives null when no root object was loaded, and the cast keeps it null, so the
        // next line reports a QML file that failed to load.
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->resize(390, 844);
    }
    // Looks the item up afresh on every call, since pages and rows are rebuilt while a test runs.
    // Null means that no such item is shown, which tests use as a check of its own, as with
    // EXPECT_FALSE(find(...)).
    QQuickItem *find(const QString &name) const { return shownItem(window, name); }
    // The shown conversation page's own model.
    MessageController *pageModel() const
    {
        // Goes through the shown page, so that after a change of route the answer is the new
        // page's model. It is null while no chat page shows, and a wait must test for that before
        // it uses the model.
        QQuickItem *page = find(u"chatPage"_s);
        return page ? page->findChild<MessageController *>() : nullptr;
    }
    // Whatever the program sent has been answered: the server has seen it all.
    bool settled() const { return nothingInFlight(*BaseService::environment().network); }
    // The program is taken down first, while the server it talks to still exists. The picker,
    // recorder, player, cache and compressor sit in statics that outlast a test, so they are
    // cleared to keep one test's fakes out of the next. The base goes last, the reverse of SetUp.
    void TearDown() override
    {
        startUp.reset();
        MediaPicker::setInstance(nullptr);
        AudioRecorder::setFactory({});
        MediaPlayer::setFactory({});
        FileCache::setInstance(nullptr);
        VideoCompressor::setInstance(nullptr);
        TempDir::TearDown();
    }
    // Signed in as the owner of shop 3 (user 77).
    void signIn() const
    {
        // Conversations of type "shop" with type_id 3 in these tests are about this shop. Rows
        // with user_id 77 are the signed-in person's own, and those with user_id 5 are someone
        // else's.
        Shop shop;
        shop.id = 3;
        shop.title = u"Corner shop"_s;
        signInAsShopOwner(shop);
    }
    // The conversation, listed and current, opened on its own page.
    void openHeld(const QByteArray &chatJson)
    {
        // The conversation goes into the list and becomes the current one before the route
        // changes, so the page finds it there when it is built. The call does not wait for the
        // page: the test must do so before it touches a control.
        const Chat held = readJson<Chat>(chatJson);
        ChatController::instance()->addChat(held);
        ChatController::instance()->setChat(held);
        startUp->router()->offAll(u"/chats/"_s + QString::number(held.id));
    }
    // Clicks a control once it shows, enabled, where the last frame drew it.
    bool tap(const QString &name) const { return tapUnder(nullptr, name); }
    // `bubble` is the uuid of a message, and the control is then sought inside that message's
    // bubble. Null means anywhere in the window. The bubble matters when several messages carry a
    // control of the same name, such as "audioPlay".
    bool tapUnder(const QString *bubble, const QString &name) const
    {
        // A function and not a pointer taken once, because the item may be rebuilt between the
        // wait, the next frame and the click. Each use looks it up again.
        auto target = [&]() -> QQuickItem * {
            if (!bubble)
                return find(name);
            QQuickItem *b = find(u"messageBubble_"_s + *bubble);
            return b ? shownItemUnder(b, name) : nullptr;
        };
        // Shown too: a hidden control is still enabled, and the click would
        // land on whatever stands in its place (the send and record buttons
        // share one).
        if (!waits::until([&] { return target() && target()->isVisible() && target()->isEnabled(); })
            || !nextFrame(window))
            return false;
        // If the item went away during the frame, target() is null here and click() returns false,
        // so the caller's ASSERT fails without a null being followed.
        return click(target());
    }
    // Clicks at once, with no wait, and gives false for a null or disabled item. It does not ask
    // whether the item is visible; tap() does that first. Tests call it directly when they have
    // already waited for the control.
    bool click(QQuickItem *target) const
    {
        if (!target || !target->isEnabled())
            return false;
        // The mouse event takes window coordinates, while the item knows its own, so the centre is
        // mapped through the scene before the click.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    // Counts by path alone, whatever the method. GET and POST to /api/messages therefore add up: a
    // page loaded once and one message sent make 2. server.reset() starts the count again from 0.
    qsizetype count(const QString &p) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&](const FakeRequest &r) { return r.path == p; });
    }
    // Compares the body byte for byte, so the order of the keys and the quotes round the id are
    // part of what is checked.
    bool viewPosted(const QByteArray &body) const
    {
        return std::any_of(server.requests().cbegin(), server.requests().cend(),
            [&](const FakeRequest &r) { return r.path == u"/api/views" && r.body == body; });
    }
    // The last request to `p` (of `method` when given; a page's reload of
    // its messages may follow a post); one with no path when none.
    FakeRequest last(const QString &p, const QByteArray &method = {}) const
    {
        // The loop runs through all the requests and overwrites its find, so the latest one that
        // matches is left. Without a match the request stays as constructed, with an empty path;
        // waits for a post therefore test path.isEmpty().
        FakeRequest found;
        for (const FakeRequest &r : server.requests())
            if (r.path == p && (method.isEmpty() || r.method == method))
                found = r;
        return found;
    }

    // Whether a day chip shown at rest lies over the part of a message the
    // list shows.
    bool aDayChipCoversAMessage() const
    {
        // Collects the chips and the bubbles in one walk of the list's items, then compares each
        // pair in scene coordinates. Without a list the answer is false, so a caller must know by
        // other means that the list is there.
        QQuickItem *list = find(u"messagesView"_s);
        if (!list)
            return false;
        // The part of the scene that the list takes up. Bubbles are cut to it below, because the
        // rows of a list can reach beyond its edges.
        const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        QList<QQuickItem *> chips;
        QList<QQuickItem *> bubbles;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            // An item at opacity 0 still counts as visible to Qt, so a chip that has faded out
            // needs the second test. Returning here leaves out everything under the item as well.
            if (!item->isVisible() || item->opacity() == 0)
                return;
            if (item->objectName() == u"dayHeader")
                chips.append(item);
            else if (item->objectName().startsWith(u"messageBubble_"))
                bubbles.append(item);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(list);
        for (QQuickItem *chip : chips) {
            // A chip touching the part of a bubble that is scrolled out of the list is no overlap:
            // the bubble is cut with `shown` first, and an empty rectangle intersects nothing.
            const QRectF c = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()));
            for (QQuickItem *b : bubbles)
                if (c.intersects(b->mapRectToScene(QRectF(0, 0, b->width(), b->height())) & shown))
                    return true;
        }
        return false;
    }

    // The longest text any text item of the window holds, shown or not,
    // popups included: what the window may have to lay out.
    qsizetype longestText() const
    {
        // Climbs to the item that has no parent, so that the walk also takes in whatever is drawn
        // outside the content item.
        QQuickItem *root = window->contentItem();
        while (root->parentItem())
            root = root->parentItem();
        qsizetype longest = 0;
        // Unlike the walk for the day chips, this one does not stop at hidden items: a long text
        // in a hidden item counts too.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            // The classes are asked for by name because Qt keeps them in private headers.
            // inherits() also accepts what derives from them, such as a Label or a TextArea.
            if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit"))
                longest = std::max(longest, item->property("text").toString().size());
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(root);
        return longest;
    }

    // Declared before the program, so it is also destroyed after it should TearDown not have ended
    // the program already.
    FakeServer server;
    // Owns the running program. Resetting it ends the program, which one test does in order to
    // start another over the same server.
    std::unique_ptr<StartUp> startUp;
    // Belongs to the program's QML engine, not to the fixture. After startUp.reset() it must not
    // be used until start() has set it again.
    QQuickWindow *window = nullptr;
};

// The conversation has id 0 until its first message is stored. The first post is made to fail, so
// the test can follow one message from its failure to its resending under the same uuid. The reply
// to the second post names chat 31, and the route moves there.
TEST_F(ChatProgramTest, AGuestsFirstTextCreatesTheConversationAndMovesItsRoute)
{
    server.on("POST", u"/api/chats/0"_s, FakeReply::json(R"({"id": 0, "type": "product", "type_id": 15})"));
    start();
    ChatController *chats = ChatController::instance();
    ASSERT_NE(chats, nullptr);
    ASSERT_FALSE(AuthController::instance()->isLogged());
    // Clears the guest's name so that the page has to ask for one, whatever name start-up gave the
    // guest.
    Guest nameless = AuthController::instance()->guest();
    nameless.name.clear();
    AuthController::instance()->setGuest(nameless);

    // The page's title is expected to come from this product: the server's reply for the
    // conversation names only its type and its id.
    Product product;
    product.id = 15;
    product.title = u"Red shoes"_s;
    ChatApp::openChat(window, QVariant::fromValue(product), 15, u"product"_s);
    WAIT_EQ(startUp->router()->location(), u"/chats/0/product/15"_s);
    WAIT_FOR(find(u"chatPage"_s));
    // A guest without a name is asked for one; "Save" posts the guest.
    WAIT_FOR(popupEntered(find(u"guestName"_s)));
    find(u"guestName"_s)->setProperty("text", u"Kofi"_s);
    // The reply is put in place before the click that causes the request. The same order is kept
    // before each action below.
    server.on("POST", u"/api/guests"_s, FakeReply::json("{}"));
    ASSERT_TRUE(click(find(u"guestSave"_s)));
    WAIT_EQ(count(u"/api/guests"_s), 1);
    EXPECT_TRUE(last(u"/api/guests"_s).body.contains("\"name\":\"Kofi\""));
    // Nothing behind the dialog takes a tap until it has gone.
    QObject *dialog = window->findChild<QObject *>(u"guestDialog"_s);
    ASSERT_NE(dialog, nullptr);
    // The dialog is still visible while it closes, and a click during that time would not reach
    // the page under it.
    WAIT_FOR(!dialog->property("visible").toBool());

    WAIT_EQ(count(u"/api/chats/0"_s), 1);
    // The request names the product by "oid" and "type", the same 15 and "product" as in the
    // route.
    EXPECT_EQ(last(u"/api/chats/0"_s).body, QByteArray(R"({"oid":15,"type":"product"})"));
    WAIT_EQ(find(u"chatTitle"_s)->property("text").toString(), u"Red shoes"_s);

    // A server error makes the message fail, which is what brings up the line to tap for
    // resending.
    server.on("POST", u"/api/send/message"_s, FakeReply::error(500));
    QQuickItem *field = find(u"chatField"_s);
    ASSERT_NE(field, nullptr);
    field->setProperty("text", u"Is it in size 42?"_s);
    ASSERT_TRUE(click(find(u"chatSend"_s)));
    WAIT_EQ(count(u"/api/send/message"_s), 1);
    const FakeRequest post = last(u"/api/send/message"_s);
    EXPECT_EQ(post.part("type")->data, "text");
    EXPECT_EQ(post.part("folder")->data, "/messages/");
    // Kept to be compared with the second post. The uuid is also put into the reply to that post,
    // so the answer belongs to the message already shown.
    const QByteArray uuid = post.part("uuid")->data;
    EXPECT_TRUE(uuid.endsWith("-1")) << uuid.constData();
    WAIT_FOR(find(u"resendLine"_s));
    EXPECT_EQ(find(u"resendLine"_s)->property("text").toString(), u"Couldn't send message. Tap to resend"_s);

    // Rebuilding the list posts nothing more; the tap resends the same uuid.
    chats->setChat(chats->chat());
    // A frame is drawn and nothing is left in flight before the count is read. Otherwise a second
    // post caused by the rebuilt list could come after the check.
    ASSERT_TRUE(nextFrame(window));
    WAIT_FOR(find(u"resendLine"_s) && settled());
    EXPECT_EQ(count(u"/api/send/message"_s), 1);
    // Forgets the recorded requests along with the scripted replies. The reply for the views must
    // be given again, and the counts below begin at 0, so one resend makes 1.
    server.reset();
    server.on("POST", u"/api/views"_s, FakeReply::json("{}"));
    server.on("POST", u"/api/send/message"_s,
        FakeReply::json(
            QByteArray(R"({"id": 77, "chat_id": 31, "status": 1, "me": 1, "type": "text", "uuid": ")") + uuid
            + R"(", "messageable": {"content": "Is it in size 42?"}})"));
    ASSERT_TRUE(click(find(u"resendLine"_s)));
    WAIT_EQ(count(u"/api/send/message"_s), 1);
    EXPECT_EQ(last(u"/api/send/message"_s).part("uuid")->data, uuid);
    WAIT_EQ(startUp->router()->location(), u"/chats/31?&oid=15&type=product"_s);
    // The mark is a check mark, shown once the reply has stored the message with status 1.
    WAIT_FOR(find(u"deliveryMark"_s) && find(u"deliveryMark"_s)->property("text").toString() == u"\u2713"_s);

    // A second opening reuses the conversation: its page opens it without a word to the server.
    const QPointer<MessageController> firstPage = pageModel();
    ChatApp::openChat(window, QVariant::fromValue(product), 15, u"product"_s);
    WAIT_EQ(startUp->router()->location(), u"/chats/31/product/15"_s);
    WAIT_FOR(pageModel() && pageModel() != firstPage && pageModel()->pageChat().id == 31);
    WAIT_FOR(settled());
    // The count began again at server.reset(), so 0 means that the second opening asked for no
    // conversation. It is read after settled(), when a request sent late would be in it.
    EXPECT_EQ(count(u"/api/chats/0"_s), 0) << "nothing is asked again";
}

// A push carries no message, just the conversation's id. The test follows it from the notification
// controller to the request, then to the messages held and the number on the home screen.
TEST_F(ChatProgramTest, AChatPushFetchesTheNewestMessagesAndRaisesTheBadge)
{
    start();
    Shop shop;
    shop.id = 3;
    shop.title = u"Corner shop"_s;
    signInAsShopOwner(shop);
    ChatController *chats = ChatController::instance();
    // Listed but neither made current nor opened, and with no messages of its own. Whatever the
    // list holds for it afterwards came through the push.
    Chat held;
    held.id = 12;
    held.type = u"shop"_s;
    held.typeId = 7;
    chats->addChat(held);
    ASSERT_TRUE(NotificationController::instance()->dependencies().loadLatestChatMessages)
        << "start-up hands the push its chat";
    server.on("GET", u"/api/messages"_s, FakeReply::json(R"({"data": [
        {"id": 2, "chat_id": 12, "type": "shop", "type_id": 7, "uuid": "b"},
        {"id": 1, "chat_id": 12, "type": "shop", "type_id": 7, "uuid": "a"}], "meta": {"to": 0, "current_page": 1, "per_page": 20}})"));
    // Goes to the home screen, where the unread number is read at the end.
    startUp->router()->offAll(u"/"_s);
    PushMessage push;
    push.data.set(u"type", Json(u"chat"_s));
    push.data.set(u"chat_id", Json(qint64(12)));
    // waitFor returns when the handling is over, so the request and the messages can be checked
    // without any further wait.
    QCoro::waitFor(NotificationController::instance()->handleMessage(push));
    const FakeRequest asked = last(u"/api/messages"_s);
    // The push names one conversation, yet the request takes a list of them: chat 12 is asked for
    // as "[12]".
    EXPECT_EQ(asked.queryValue(u"chats"_s), u"[12]"_s);
    EXPECT_EQ(asked.queryValue(u"last"_s), u"last"_s);
    // An ASSERT, since the next line follows `messages`, which is empty for a conversation with
    // nothing loaded.
    ASSERT_TRUE(chats->listed(12)->messages);
    EXPECT_EQ(chats->listed(12)->messages->size(), 2);
    EXPECT_EQ(chats->unreadMessagesCount(), 2);
    window->resize(390, 844);
    WAIT_FOR(find(u"homeScreen"_s)) << startUp->router()->location().toStdString();
    WAIT_EQ(find(u"homeScreen"_s)->property("chatUnread").toInt(), 2);
}

// The reply for accepting is ready from the start, so a join made too early would succeed and show
// up in the count. The test first waits until everything has gone quiet with a count of 0, then
// presses the button and expects exactly one request.
TEST_F(ChatProgramTest, AnInvitationJoinsNothingUntilAccepted)
{
    start();
    server.on(
        "GET", u"/api/chats/accept/44"_s, FakeReply::json(R"({"id": 44, "type": "shop", "type_id": 7})"));
    startUp->router()->offAll(u"/chat/invite/44"_s);
    WAIT_FOR(find(u"acceptInvite"_s));
    // The page has opened the invitation (its zero-interval timer) and drawn.
    ASSERT_TRUE(nextFrame(window));
    // Makes the 0 below mean something: a request still on its way would otherwise be missed.
    WAIT_FOR(settled());
    EXPECT_EQ(count(u"/api/chats/accept/44"_s), 0) << "opening the link joins nothing";
    ASSERT_TRUE(click(find(u"acceptInvite"_s)));
    WAIT_EQ(count(u"/api/chats/accept/44"_s), 1);
    WAIT_EQ(startUp->router()->location(), u"/chats/44?type=shop&oid=7"_s);
    EXPECT_EQ(ChatController::instance()->chat().id, 44);
}

// Three replies make up the conversation: ids 40 to 21, then 20 to 1, then an empty page. The test
// flings the list to its top and checks which page is asked for each time, and that the receipts
// are posted once through all of it.
TEST_F(ChatProgramTest, TheConversationLoadsOlderPagesAsItsTopIsReachedUntilTheLastAndPostsItsReceiptsOnce)
{
    start();
    signIn();
    QList<QByteArray> newest;
    for (int id = 40; id > 20; --id)
        newest.append(textRow(id, 5));
    // The older page is dated a day earlier, the 4th and not the 5th, so its rows sort behind
    // those of the newest page.
    QList<QByteArray> older;
    for (int id = 20; id > 0; --id)
        older.append(textRow(id, 5, 4));
    // Replies given for the same path are used in the order they were added, one for each request.
    // The third says `to` 0 and has no rows, which ends the paging.
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage(newest, 1, 20)));
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage(older, 2, 40)));
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage({}, 3, 0)));
    server.on("POST", u"/api/chats/messages/reads"_s, FakeReply::json("[]"));
    // The conversation opens already holding its five newest messages, 40 to 36. These are the
    // ones the receipts are expected to name.
    openHeld("{\"id\":12,\"type\":\"shop\",\"type_id\":3,\"messages\":[" + newest.mid(0, 5).join(',') + "]}");

    // The page asks for the newest page once it opened, and the receipts
    // name every message it held.
    WAIT_EQ(count(u"/api/messages"_s), 1);
    EXPECT_EQ(last(u"/api/messages"_s).queryValue(u"chat_id"_s), u"12"_s);
    EXPECT_EQ(last(u"/api/messages"_s).queryValue(u"page"_s), u"1"_s);
    // Waited for apart from the messages, as the two requests may come in either order.
    WAIT_EQ(count(u"/api/chats/messages/reads"_s), 1);
    const QByteArray receipt = last(u"/api/chats/messages/reads"_s).body;
    EXPECT_TRUE(receipt.contains(R"("chat_id":12)")) << receipt.constData();
    // The list of ids travels as a text inside the JSON, newest first, and not as a JSON array.
    EXPECT_TRUE(receipt.contains(R"("reads":"[40,39,38,37,36]")")) << receipt.constData();
    WAIT_FOR(pageModel() && !pageModel()->loading());
    // The five messages held are also in the page fetched. 5 held and 20 fetched make 20 rows and
    // not 25, so a message that comes twice is kept once.
    WAIT_EQ(ChatController::instance()->messagesModel()->rowCount(), 20);

    // Flung to its oldest message, the list asks for the next page, and
    // then for the one after; once the server says there is none, nothing.
    auto flingToOldest = [this] {
        // Returns true whatever it finds, so that it can stand before the real condition in a
        // wait. Each poll then flicks again if the list has come to rest before the top. A
        // positive vertical speed moves a Flickable towards its beginning, where the oldest
        // messages are.
        QQuickItem *list = find(u"messagesView"_s);
        if (list && !list->property("moving").toBool())
            QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, 4000));
        return true;
    };
    WAIT_FOR(flingToOldest() && count(u"/api/messages"_s) == 2);
    EXPECT_EQ(last(u"/api/messages"_s).queryValue(u"page"_s), u"2"_s);
    WAIT_EQ(ChatController::instance()->messagesModel()->rowCount(), 40);
    // The next fling starts after this page has loaded, so the third request can be put down to
    // that fling.
    WAIT_FOR(!pageModel()->loading());
    WAIT_FOR(flingToOldest() && count(u"/api/messages"_s) == 3);
    // The lock is how the model remembers that the server has no more pages.
    WAIT_FOR(pageModel()->pagingLocked() && !pageModel()->loading());
    EXPECT_FALSE(find(u"chatLoading"_s)) << "an empty last page hides the indicator";
    // Three more flings at the top, each left to come to rest, give the list the chance to ask for
    // a page again.
    for (int i = 0; i < 3; ++i) {
        QMetaObject::invokeMethod(find(u"messagesView"_s), "flick", Q_ARG(qreal, 0), Q_ARG(qreal, 4000));
        WAIT_FOR(!find(u"messagesView"_s)->property("moving").toBool());
    }
    WAIT_FOR(settled());
    EXPECT_EQ(count(u"/api/messages"_s), 3) << "past the last page nothing more is asked";
    EXPECT_EQ(count(u"/api/chats/messages/reads"_s), 1) << "the receipts go once";
    // The list's own conversation holds both pages, 20 and 20, and not just the model the page
    // shows.
    EXPECT_EQ(ChatController::instance()->listed(12)->messages->size(), 40);
}

// Scrolled up among older messages, the list does not make the row of a
// message written now: the message is posted all the same, before the
// person scrolls back to it.
TEST_F(ChatProgramTest, AMessageSentWhileScrolledUpAmongOlderOnesIsPostedAtOnce)
{
    start();
    signIn();
    // Sixty rows in a single page make the list much taller than the window, so its newest end is
    // out of sight once it is flung to the top. With `to` 0 no older page is asked for meanwhile.
    QList<QByteArray> rows;
    for (int id = 60; id > 0; --id)
        rows.append(textRow(id, 5));
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage(rows, 1, 0)));
    server.on("POST", u"/api/chats/messages/reads"_s, FakeReply::json("[]"));
    // The program makes up the uuid, so the reply cannot be written beforehand: a handler copies
    // it from the request. This lets the answer be matched with the message that was sent.
    server.handle("POST", u"/api/messages"_s, [](const FakeRequest &r) {
        return FakeReply::json(R"({"id":99,"chat_id":12,"status":1,"me":1,"type":"text","uuid":")"
            + r.part("uuid")->data + R"(","messageable":{"content":"Still there?"}})");
    });
    openHeld(R"({"id":12,"type":"shop","type_id":3})");
    WAIT_EQ(ChatController::instance()->messagesModel()->rowCount(), 60);
    QQuickItem *list = nullptr;
    WAIT_FOR((list = find(u"messagesView"_s)) != nullptr);
    // The list first has to settle at its newest end; a fling made while it is still being placed
    // could be undone.
    WAIT_FOR(!list->property("moving").toBool() && list->property("atYEnd").toBool());
    // Flung up to its oldest message, as a person does.
    WAIT_FOR([&] {
        // Run anew at each poll: one flick may not be enough for sixty rows, so the list is
        // flicked again whenever it rests short of its beginning.
        if (!list->property("moving").toBool())
            QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, 4000));
        return list->property("atYBeginning").toBool();
    }());
    WAIT_FOR(!list->property("moving").toBool());

    find(u"chatField"_s)->setProperty("text", u"Still there?"_s);
    ASSERT_TRUE(tap(u"chatSend"_s));
    // Asks for the POST by method, because the page's own GET to the same path is already
    // recorded.
    WAIT_FOR(!last(u"/api/messages"_s, "POST").path.isEmpty());
    const FakeRequest sent = last(u"/api/messages"_s, "POST");
    EXPECT_TRUE(QByteArray(sent.part("messageable")->data).contains("Still there?"));
    // Shows that the post did not depend on the row: the list makes rows near what is in view, and
    // this one is far below.
    EXPECT_FALSE(find(u"messageBubble_"_s + QString::fromUtf8(sent.part("uuid")->data)))
        << "the list, scrolled up, has not made the new row";
}

TEST_F(ChatProgramTest, AtEveryWidthTheConversationOpensAtItsNewestMessageWithNoDayChipOverIt)
{
    // The conversation opened again stands in for the one before, which goes
    // with its rows and says nothing as it goes.
    const QmlWarnings warnings;
    // The warnings are being collected before the program starts, so those from loading its QML
    // are taken in too.
    start();
    signIn();
    QList<QByteArray> rows;
    // Thirty rows, ids 40 to 11. The odd ids come from user 5 and the even ones from user 77, so
    // bubbles of both sides take part in the layout.
    for (int id = 40; id > 10; --id)
        rows.append(textRow(id, id % 2 ? 5 : 77));
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage(rows, 1, 0)));
    server.on("POST", u"/api/chats/messages/reads"_s, FakeReply::json("[]"));
    // The newest message's bubble lies wholly inside the list, at its foot.
    auto newestShown = [this] {
        // True when all thirty rows are in the list, the list is at its end and the newest bubble
        // lies within its edges. Any missing item gives false, so it can be polled from the moment
        // the page opens.
        QQuickItem *list = find(u"messagesView"_s);
        QQuickItem *newest = find(u"messageBubble_m40"_s);
        if (!list || !newest || list->property("count").toInt() != 30 || !list->property("atYEnd").toBool())
            return false;
        // Taken in the list's own coordinates, where 0 is its top edge and its height the bottom
        // one. The pixel added below allows for sizes that are not whole.
        const QRectF box = newest->mapRectToItem(list, QRectF(0, 0, newest->width(), newest->height()));
        return box.top() >= 0 && box.bottom() <= list->height() + 1;
    };
    // The wide window comes first, then the narrow one. The second opening is of the same
    // conversation, so it replaces a page that is already there.
    for (const QSize size : { QSize(1440, 900), QSize(390, 844) }) {
        window->resize(size);
        openHeld("{\"id\":12,\"type\":\"shop\",\"type_id\":3,\"messages\":[" + rows.join(',') + "]}");
        WAIT_FOR(pageModel() && !pageModel()->loading() && settled()) << size.width();
        WAIT_FOR(nextFrame(window) && newestShown()) << size.width();
        // And it stays there once every row has its height.
        ASSERT_TRUE(nextFrame(window));
        // Asked again after a further frame, and without a wait: a list that reached its end and
        // then moved as its rows took their heights would fail here.
        EXPECT_TRUE(newestShown()) << size.width();
        EXPECT_FALSE(aDayChipCoversAMessage()) << size.width();
        // The messages stand under their day's header.
        QQuickItem *day = find(u"dayHeader"_s);
        ASSERT_NE(day, nullptr) << size.width();
        EXPECT_FALSE(day->property("text").toString().isEmpty()) << size.width();
    }
    // Gives the replaced page a last frame, so that anything QML has to say about it is in the
    // list taken next.
    ASSERT_TRUE(nextFrame(window));
    const QStringList warned = QmlWarnings::take();
    EXPECT_TRUE(warned.isEmpty()) << qPrintable(warned.join(u'\n'));
}

// The file's size decides the test. 1,200,000 bytes in chunks of 500,000 make three: 0-499999,
// 500000-999999 and 1000000-1199999. The second is held back, so the upload is still going on when
// its ring is tapped, and the third must not be sent.
TEST_F(ChatProgramTest, APhotoUploadsInChunksUnderItsRingAndTheRingCancelsItPostingNothing)
{
    // Put in place before start(), and filled with the one file it will hand out when the page
    // asks for pictures.
    FakeMediaPicker picker;
    MediaPicker::setInstance(&picker);
    const QString photo = path() + u"/shoe.jpg"_s;
    {
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1200000, 'p'));
    }
    picker.script({ PickedFile::fromPath(photo) });
    start();
    signIn();
    // An empty conversation: the one bubble will be the photo's, so find() cannot meet another
    // message's ring or resend line.
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage({}, 1, 0)));
    // The first chunk is answered at once, the second not before the test ends.
    server.on("POST", u"/api/fileuploadchunk"_s, FakeReply::json("{}"));
    // The delay of 60,000 ms keeps the second chunk unanswered while the ring is looked at and
    // tapped.
    server.on("POST", u"/api/fileuploadchunk"_s,
        FakeReply::json(R"({"id": 9, "url": "https://files.example/p9.jpg"})").delayed(60000));
    openHeld(R"({"id":12,"type":"shop","type_id":3})");

    ASSERT_TRUE(tap(u"chatPlus"_s));
    ASSERT_TRUE(tap(u"chatPhotos"_s));
    WAIT_FOR(find(u"chatRemovePending"_s)) << "the picked photo waits in the panel";
    ASSERT_EQ(picker.asks().size(), 1);
    EXPECT_EQ(picker.asks().first().kind, MediaPicker::Kind::Pictures);
    ASSERT_TRUE(tap(u"chatSend"_s));

    WAIT_EQ(count(u"/api/fileuploadchunk"_s), 2);
    // Other requests (the message list's) may come between the chunks.
    QList<QByteArray> ranges;
    // Goes through every request and picks the chunks by their path, in the order the server got
    // them.
    for (const FakeRequest &r : server.requests())
        if (r.path == u"/api/fileuploadchunk"_s)
            ranges.append(r.header("Content-Range"));
    EXPECT_EQ(ranges, (QList<QByteArray> { "bytes 0-499999/1200000", "bytes 500000-999999/1200000" }));
    WAIT_FOR(find(u"uploadRing"_s));
    // Two of the three chunks sent: 1,000,000 of 1,200,000 bytes.
    WAIT_EQ(find(u"uploadPercent"_s)->property("text").toString(), u"83%"_s);
    ASSERT_TRUE(tap(u"uploadRing"_s));

    WAIT_FOR(find(u"resendLine"_s)) << "a cancelled upload leaves the message failed";
    EXPECT_FALSE(find(u"uploadRing"_s));
    // With nothing left in flight, a third chunk or a post that followed the cancel would already
    // be counted.
    WAIT_FOR(settled());
    EXPECT_EQ(count(u"/api/fileuploadchunk"_s), 2) << "no chunk after the cancel";
    // count() would not do here: the page's GET goes to the same path, so the method has to be
    // compared too.
    const auto posted = std::count_if(server.requests().cbegin(), server.requests().cend(),
        [](const FakeRequest &r) { return r.method == "POST" && r.path == u"/api/messages"; });
    EXPECT_EQ(posted, 0) << "no message was posted";
}

// A voice message is tried in both directions: one received is downloaded and played, then one is
// recorded, uploaded and posted. The recorder, the player and the cache are fakes, so no sound
// device is used, but the files are written to the test's folder.
TEST_F(ChatProgramTest, AVoiceMessageGoesAsAudioAndAReceivedOneDownloadsOnTapAndPlays)
{
    // The program makes its recorder through this factory, when it needs one. The folder is copied
    // into the lambda and handed to each recorder it makes.
    AudioRecorder::setFactory([folder = path()] {
        auto made = std::make_unique<FakeAudioRecorder>();
        made->folderPath = folder;
        return made;
    });
    // The player is made later and belongs to the program. The pointer lets the test look at it
    // without owning it, and becomes null once the player is gone. If several are made, it follows
    // the last.
    QPointer<FakeMediaPlayer> player;
    MediaPlayer::setFactory([&player] {
        auto made = std::make_unique<FakeMediaPlayer>();
        player = made.get();
        return made;
    });
    FakeFileCache cache;
    const QString downloaded = path() + u"/v8.wav"_s;
    // Stands in for the network: it writes a sound of four samples and gives its path, or nothing
    // when the file cannot be written.
    cache.onDownload = [&](const QUrl &) -> std::optional<QString> {
        if (!AudioRecorder::writeWav(downloaded, { 0, 12000, -12000, 0 }))
            return std::nullopt;
        return downloaded;
    };
    FileCache::setInstance(&cache);
    start();
    signIn();
    // Voice messages are kept on the service's own origin.
    const QByteArray origin = server.url().toString().toUtf8();
    // The message has the type "photo", and the "audio" stands in its messageable. Its sender is
    // user 5, not the person signed in, which is why it waits for a tap.
    const QByteArray received = R"({"id":8,"chat_id":12,"user_id":5,"type":"photo","status":1,"uuid":"v8",
        "created_at":"2024-03-05 10:00:00","messageable":{"id":8,"type":"audio","url":")"
        + origin + R"(/v8.wav"}})";
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage({ received }, 1, 0)));
    server.on("POST", u"/api/chats/messages/reads"_s, FakeReply::json("[]"));
    server.on("POST", u"/api/fileuploadchunk"_s,
        FakeReply::json(R"({"id": 9, "type": "audio", "url": "https://files.example/v9.wav"})"));
    // Both the GET and the POST use this path: the GET was scripted above, while the post needs a
    // handler to copy the uuid into its reply.
    server.handle("POST", u"/api/messages"_s, [](const FakeRequest &r) {
        return FakeReply::json(R"({"id": 90, "chat_id": 12, "status": 1, "me": 1, "type": "photo", "uuid": ")"
            + r.part("uuid")->data
            + R"(", "messageable": {"id": 9, "type": "audio", "url": "https://files.example/v9.wav"}})");
    });
    openHeld(R"({"id":12,"type":"shop","type_id":3})");

    // Another's voice message waits for the tap before any download.
    const QString voice = u"v8"_s;
    // The tap is sought inside the bubble of "v8". It waits for the button, so the page need not
    // be waited for first.
    ASSERT_TRUE(tapUnder(&voice, u"audioDownload"_s));
    WAIT_EQ(cache.downloads.size(), 1);
    EXPECT_EQ(cache.downloads.first().url, QUrl(server.url().toString() + u"/v8.wav"_s));
    ASSERT_TRUE(tapUnder(&voice, u"audioPlay"_s));
    // The player is expected to exist as soon as play has been tapped, and the following lines
    // depend on it.
    ASSERT_TRUE(player);
    // It plays the downloaded file, not the address the message came with.
    EXPECT_EQ(player->source(), QUrl::fromLocalFile(downloaded));
    WAIT_FOR(player->isPlaying());
    // While the sound plays, the same button shows a pause sign.
    EXPECT_EQ(shownItemUnder(find(u"messageBubble_v8"_s), u"audioPlay"_s)->property("text").toString(),
        u"\u23F8"_s);

    // Recorded, then sent: uploaded as audio and posted as a photo message.
    ASSERT_TRUE(tap(u"chatRecord"_s));
    WAIT_FOR(find(u"chatLevels"_s));
    // The same button starts the recording and ends it. The levels show in between, and waiting
    // for them proves that the first tap has begun a recording.
    ASSERT_TRUE(tap(u"chatRecord"_s));
    WAIT_FOR(find(u"chatRecorded"_s));
    ASSERT_TRUE(tap(u"chatSend"_s));
    // Two requests to this path are the page's GET and the new POST. The second condition makes
    // sure that the POST is among them.
    WAIT_FOR(count(u"/api/messages"_s) >= 2 && !last(u"/api/messages"_s, "POST").path.isEmpty());
    const FakeRequest post = last(u"/api/messages"_s, "POST");
    EXPECT_EQ(post.part("type")->data, "photo");
    EXPECT_EQ(post.part("file_type")->data, "audio");
    EXPECT_TRUE(post.part("messageable")->data.contains("v9.wav"))
        << post.part("messageable")->data.constData();
    EXPECT_FALSE(post.part("thumbnail")) << "a voice message sends no picture";
    // The recording is shorter than one chunk, so it goes up in a single request.
    EXPECT_EQ(count(u"/api/fileuploadchunk"_s), 1);
    EXPECT_FALSE(find(u"chatRecorded"_s)) << "the composer is idle again";
}

// Two proposals meet in one conversation: one by user 5, open from the start, and one the
// signed-in person makes. The test checks that the answer buttons stand under the other's alone,
// and that accepting sends message 71 again and not a new one.
TEST_F(ChatProgramTest, InACartChatTheProposerSendsNineThousandAndTheOtherPartyAccepts)
{
    start();
    signIn();
    // The other party's proposal, still open, as the page's first page.
    const QByteArray theirs = R"({"id":71,"chat_id":40,"user_id":5,"type":"discount","status":1,"uuid":"p71",
        "created_at":"2024-03-05 10:00:00","messageable":{"id":4,"status":0,"user_id":5,"price":9500,
        "original_price":10000,"reduction":500,"reduction_type":"amount","currency_code":"XAF","type":"cart","type_id":3}})";
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage({ theirs }, 1, 0)));
    server.on("POST", u"/api/chats/messages/reads"_s, FakeReply::json("[]"));
    // The server stores what it is sent and names the proposer.
    server.handle("POST", u"/api/messages"_s, [](const FakeRequest &r) {
        // The uuid tells the two posts apart. "p71" is the answer to the existing proposal and
        // keeps id 71 and user 5; any other uuid is the new proposal, which gets id 72 and user
        // 77.
        const QByteArray uuid = r.part("uuid")->data;
        const bool answer = uuid == "p71";
        // The proposer must also stand inside the messageable. mid(1) cuts off the opening brace
        // of what was sent, so that user_id can be written in front of its first field; the brace
        // closing it is still there, and the last one added closes the message.
        const QByteArray proposer = answer ? "5" : "77";
        return FakeReply::json(R"({"id":)" + QByteArray(answer ? "71" : "72")
            + R"(,"chat_id":40,"status":1,"type":"discount",)" + R"("me":)" + (answer ? "0" : "1")
            + R"(,"user_id":)" + proposer + R"(,"uuid":")" + uuid + R"(","messageable":{"user_id":)"
            + proposer + "," + r.part("messageable")->data.mid(1) + "}");
    });
    openHeld(R"({"id":40,"type":"cart","type_id":3,
        "chatable":{"id":3,"shop_id":2,"currency_code":"XAF","total":10000,"amount":10000}})");
    const QString other = u"p71"_s;
    WAIT_FOR(
        find(u"messageBubble_p71"_s) && shownItemUnder(find(u"messageBubble_p71"_s), u"discountAccept"_s));

    // 10 % of 10000 proposes 9000; out-of-range reductions are refused.
    ASSERT_TRUE(tap(u"chatPlus"_s));
    ASSERT_TRUE(tap(u"chatDiscount"_s));
    ASSERT_TRUE(tap(u"discountPercent"_s));
    ASSERT_TRUE(tap(u"discountReductionField"_s));
    auto typeReduction = [this](const char *text) {
        // Selects what the field holds, so the next characters replace it: "10" typed after "ten"
        // gives "10" and not "ten10". The keys go to whatever has the focus, which is why the
        // field is tapped first.
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window, *c);
    };
    // One value for each way to be wrong: 100 is the whole price, -5 is below zero and "ten" is
    // not a number. The send button must be disabled as long as the error shows.
    for (const char *refused : { "100", "-5", "ten" }) {
        typeReduction(refused);
        WAIT_FOR(find(u"discountError"_s)) << refused;
        EXPECT_FALSE(find(u"discountSend"_s)->isEnabled()) << refused;
    }
    typeReduction("10");
    WAIT_FOR(!find(u"discountError"_s));
    EXPECT_EQ(find(u"discountFormNewPrice"_s)->property("text").toString(), formatPrice(u"XAF"_s, 9000));
    ASSERT_TRUE(tap(u"discountSend"_s));
    // The confirmation must have finished appearing before it is tapped, since its button moves or
    // fades until then.
    WAIT_FOR(popupEntered(find(u"discountContinue"_s)));
    ASSERT_TRUE(tap(u"discountContinue"_s));

    // One GET for the page and one POST for the proposal make 2.
    WAIT_EQ(count(u"/api/messages"_s), 2);
    const FakeRequest proposed = last(u"/api/messages"_s);
    EXPECT_EQ(proposed.part("type")->data, "discount");
    const QByteArray offer = proposed.part("messageable")->data;
    // The amount may be written as a number or as a text, and either is accepted.
    EXPECT_TRUE(offer.contains(R"("price":"9000.0")") || offer.contains(R"("price":9000)"))
        << offer.constData();
    EXPECT_TRUE(offer.contains(R"("reduction_type":"percentage")")) << offer.constData();
    // Stored, the proposer's own proposal offers no answer.
    const QString mine = QString::fromUtf8(proposed.part("uuid")->data);
    // The proposal is looked at after its reply has been taken in: only then is it stored with
    // user 77 as its proposer, and the missing buttons are a result of that.
    WAIT_FOR(find(u"messageBubble_"_s + mine) && !ChatController::instance()->sender(mine)->sending());
    ASSERT_TRUE(nextFrame(window));
    QQuickItem *own = find(u"messageBubble_"_s + mine);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(shownItemUnder(own, u"discountCard"_s));
    EXPECT_FALSE(shownItemUnder(own, u"discountAccept"_s));
    EXPECT_FALSE(shownItemUnder(own, u"discountDecline"_s));

    // The other party's proposal is accepted: the whole message goes again
    // with its status, and the chip shows.
    QObject *sheet = window->findChild<QObject *>(u"discountSheet"_s);
    ASSERT_NE(sheet, nullptr);
    // The sheet lies over the messages until it has closed, so the tap on the other's bubble has
    // to wait for it.
    WAIT_FOR(!sheet->property("visible").toBool());
    ASSERT_TRUE(tapUnder(&other, u"discountAccept"_s));
    WAIT_FOR(popupEntered(find(u"discountAnswerContinue"_s)));
    ASSERT_TRUE(tap(u"discountAnswerContinue"_s));
    // The page's GET, the proposal and now the answer make 3.
    WAIT_EQ(count(u"/api/messages"_s), 3);
    const FakeRequest answer = last(u"/api/messages"_s);
    // The id sent is that of the existing message, so the server changes it and does not store
    // another.
    EXPECT_EQ(answer.part("id")->data, "71");
    EXPECT_TRUE(answer.part("messageable")->data.contains(R"("status":1)"))
        << answer.part("messageable")->data.constData();
    // The reduction of 500 goes back as it came, in either way of writing amounts.
    EXPECT_TRUE(answer.part("messageable")->data.contains(R"("reduction":"500.0")")
        || answer.part("messageable")->data.contains(R"("reduction":500)"))
        << "only the status changes";
    WAIT_FOR(find(u"messageBubble_p71"_s) && shownItemUnder(find(u"messageBubble_p71"_s), u"discountChip"_s));
    EXPECT_EQ(shownItemUnder(find(u"messageBubble_p71"_s), u"discountChip"_s)->property("text").toString(),
        u"Accepted"_s);
    EXPECT_FALSE(shownItemUnder(find(u"messageBubble_p71"_s), u"discountAccept"_s));
}

// A conversation's title opens what it is about: a cart's shopping list
// with "Place Order", a group's order summary, the other person, a
// product; a member's row of "Users" opens the member's page; a person
// shared in a message shows as their card, which opens them.
TEST_F(ChatProgramTest, TheTitleOpensWhatTheConversationIsAboutAndMembersOpenTheirPages)
{
    // One program is kept for the whole test, and conversations of different kinds are opened in
    // it one after another. A sheet left open by one step would cover the next, so sheets are
    // closed on the way.
    start();
    signIn();
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage({}, 1, 0)));
    server.on("POST", u"/api/chats/messages/reads"_s, FakeReply::json("[]"));
    // A tap handler is an object of the title but not an item, so it is found among children() and
    // not childItems(). Its "enabled" says whether the title opens anything yet, which the waits
    // below use before they tap.
    const auto titleTap = [this]() -> QObject * {
        QQuickItem *title = find(u"chatTitle"_s);
        if (!title)
            return nullptr;
        for (QObject *child : title->children())
            if (child->inherits("QQuickTapHandler"))
                return child;
        return nullptr;
    };
    // The text alone would be there while the sheet is still coming in, so popupEntered() is asked
    // as well.
    const auto sheetTitled = [this](const QString &title) {
        QQuickItem *t = find(u"sheetTitle"_s);
        return t && popupEntered(t) && t->property("text").toString() == title;
    };
    openHeld(R"({"id":40,"type":"cart","type_id":3,"users":[{"id":5,"name":"Awa","username":"awa"}],
        "chatable":{"id":3,"shop_id":2,"currency_code":"XAF","total":10000,"amount":10000}})");
    WAIT_FOR(titleTap() && titleTap()->property("enabled").toBool());
    ASSERT_TRUE(tap(u"chatTitle"_s));
    WAIT_FOR(sheetTitled(u"Shopping List"_s));
    EXPECT_TRUE(find(u"cartShopWidget"_s));
    ASSERT_TRUE(tap(u"sheetViewButton"_s));
    // "Place Order" makes the orders and opens the checkout.
    WAIT_EQ(startUp->router()->location(), u"/groups/0"_s);

    // Opened again because "Place Order" has left for another route. The menu's list of users is
    // then read from the same conversation.
    openHeld(R"({"id":40,"type":"cart","type_id":3,"users":[{"id":5,"name":"Awa","username":"awa"}],
        "chatable":{"id":3,"shop_id":2,"currency_code":"XAF","total":10000,"amount":10000}})");
    ASSERT_TRUE(tap(u"chatMenu"_s));
    ASSERT_TRUE(tap(u"chatUsers"_s));
    WAIT_FOR(find(u"chatMember"_s));
    EXPECT_TRUE(find(u"chatMember"_s)->property("text").toString().startsWith(u"Awa"_s));
    ASSERT_TRUE(tap(u"chatMember"_s));
    WAIT_EQ(startUp->router()->location(), u"/profile/5"_s);

    // The total the summary should show is 9000 for the order, 500 for transport and 0 for the
    // relay, which is the 9500 in group_total. The group has one order, hence one card.
    openHeld(R"({"id":43,"type":"group","type_id":50,"chatable":{"id":50,"currency_code":"XAF","total":9000,
        "transport":500,"relay_fee":0,"group_total":9500,"orders":[{"id":61,"shop_id":2,"currency_code":"XAF","total":9000}]}})");
    WAIT_FOR(titleTap() && titleTap()->property("enabled").toBool());
    ASSERT_TRUE(tap(u"chatTitle"_s));
    WAIT_FOR(sheetTitled(u"Order Summary"_s));
    WAIT_FOR(find(u"groupOrderTotal"_s));
    EXPECT_EQ(find(u"groupOrderTotal"_s)->property("text").toString(), formatPrice(u"XAF"_s, 9500));
    EXPECT_EQ(find(u"groupDeliveryFee"_s)->property("text").toString(), formatPrice(u"XAF"_s, 500));
    WAIT_FOR(find(u"orderShopWidget"_s)) << "one card per order";
    // Closes the order summary before the next conversation is opened.
    QTest::keyClick(window, Qt::Key_Escape);

    // Another person's conversation opens that person.
    openHeld(R"({"id":44,"type":"user","type_id":77,"creator_id":5,"creator":{"id":5,"name":"Awa"}})");
    WAIT_FOR(titleTap() && titleTap()->property("enabled").toBool());
    ASSERT_TRUE(tap(u"chatTitle"_s));
    WAIT_EQ(startUp->router()->location(), u"/profile/5"_s);

    // A person shared in the conversation shows as their card, which opens
    // their details sheet; its "View profile" opens them.
    openHeld(R"({"id":42,"type":"user","type_id":5,"messages":[{"id":81,"chat_id":42,"user_id":5,
        "type":"contact","uuid":"c81","created_at":"2024-03-05 10:00:00",
        "messageable":{"id":9,"name":"Binta","phone":"677000000"}}]})");
    WAIT_FOR(find(u"contactCard"_s));
    ASSERT_TRUE(tap(u"contactCard"_s));
    // The sheet, by the flag given: once open, or still shown (fading out, its shade takes taps).
    const auto quickView = [this](const char *flag) -> QObject * {
        // More than one object can bear this name, so all of them are searched for a popup with
        // the flag set. Null means that no sheet is in that state.
        for (QObject *o : window->findChildren<QObject *>(u"userQuickView"_s))
            if (o->inherits("QQuickPopup") && o->property(flag).toBool())
                return o;
        return nullptr;
    };
    WAIT_FOR(quickView("opened"));
    EXPECT_EQ(quickView("opened")->property("title").toString(), u"Binta"_s);
    // Raises the sheet's own signal in place of a click on its button.
    QMetaObject::invokeMethod(quickView("opened"), "viewClicked");
    WAIT_EQ(startUp->router()->location(), u"/profile/9"_s);
    // The sheet may have closed by itself when the route changed, so it is closed here only if it
    // is still open.
    if (QObject *sheet = quickView("opened"))
        QMetaObject::invokeMethod(sheet, "close");
    WAIT_FOR(!quickView("visible"));

    openHeld(R"({"id":41,"type":"product","type_id":3,"chatable":{"id":3,"title":"Shoe","price":1000}})");
    WAIT_FOR(titleTap() && titleTap()->property("enabled").toBool());
    ASSERT_TRUE(tap(u"chatTitle"_s));
    WAIT_EQ(startUp->router()->location(), u"/products/3"_s);
}

// Each chat entry placed next to a record, pressed in the running program,
// posts its view and opens the conversation about the record.
TEST_F(ChatProgramTest, TheChatEntriesBesideRecordsPostTheirViewAndOpenTheConversation)
{
    // One row for each entry. `holder` is the item that carries the `button`, and `opened` the
    // route it should lead to. `view` and `asked` are the exact bodies expected at /api/views and
    // /api/chats/0, and `title` is what the page should show.
    struct Entry
    {
        QString route, holder, button, opened;
        QByteArray view, asked;
        QString title;
    };
    const QList<Entry> entries {
        // A listing's product tile; the server's conversation names the product.
        { u"/categories/7"_s, u"productTile"_s, u"chatWidget"_s, u"/chats/0/product/3"_s,
            R"({"type":"chat_open_product","id":"3"})", R"({"oid":3,"type":"product"})", u"Shoe"_s },
        // A shop's details header; the conversation holds the shop it was opened from.
        { u"/shop/details/9"_s, u"shopDetailsHeader"_s, u"shopChat"_s, u"/chats/0/shop/9"_s,
            R"({"type":"chat_open_shop","id":"9"})", R"({"oid":9,"type":"shop"})", u"Akwa"_s },
    };
    // The category page also asks for types. An empty page that says `to` 0 is enough for it.
    server.on("GET", u"/api/types"_s,
        FakeReply::json(R"({"data":[],"meta":{"current_page":1,"to":0,"per_page":500}})"));
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json(R"({"data":[{"id":3,"type":"product","type_id":3,"shop_id":5,
        "price":1000,"sellable":{"id":3,"title":"Shoe","price":1000,"shop_id":5}}],"meta":{"current_page":1,"to":0,"per_page":20}})"));
    server.on(
        "GET", u"/api/v1/shops/9"_s, FakeReply::json(R"({"id":9,"title":"Akwa","currency_code":"XAF"})"));
    // One handler serves both entries and picks its reply by the word "product" in the request.
    // The shop's reply has no title in it, so "Akwa" must come from the shop whose page was open.
    server.handle("POST", u"/api/chats/0"_s, [](const FakeRequest &r) {
        return FakeReply::json(r.body.contains("product")
                ? R"({"id":0,"type":"product","type_id":3,"chatable":{"id":3,"title":"Shoe","price":1000}})"
                : R"({"id":0,"type":"shop","type_id":9})");
    });
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.route.toStdString());
        // Each entry gets a program of its own, so nothing held from the first helps the second.
        // The server stays the same and keeps its earlier requests; the bodies of the two entries
        // differ, so a match cannot come from the entry before.
        startUp.reset();
        start();
        ASSERT_TRUE(ChatWidgetOpener::installed());
        // A shop's chat is offered to those signed in.
        if (e.holder == u"shopDetailsHeader")
            signIn();
        startUp->router()->offAll(e.route);
        WAIT_FOR(find(e.holder) && shownItemUnder(find(e.holder), e.button));
        // Draws once more so that the button is clicked where it stands after its page has been
        // laid out.
        ASSERT_TRUE(nextFrame(window));
        ASSERT_TRUE(click(shownItemUnder(find(e.holder), e.button)));
        WAIT_EQ(startUp->router()->location(), e.opened);
        // A page may count its own visit beside the chat's opening.
        WAIT_FOR(viewPosted(e.view));
        // The page asks the server for the conversation about the record.
        WAIT_FOR(std::any_of(server.requests().cbegin(), server.requests().cend(),
            [&](const FakeRequest &r) { return r.path == u"/api/chats/0" && r.body == e.asked; }));
        WAIT_EQ(find(u"chatTitle"_s)->property("text").toString(), e.title);
    }
}

// A hostile reply: a megabyte of text, a text of 20,000 links and the
// longest page the chat takes (what it asks and the margin: a longer one is
// refused before its rows are built). What the window lays out stays a
// screenful: the bubble
// shows its first screenful with "Read more", whose sheet lays out one
// screenful a row; the list's tile and the answer's preview show one line.
TEST_F(ChatProgramTest, AHugeTextOrTwentyThousandLinksOrMessagesLayOutAtMostAScreenful)
{
    start();
    signIn();
    // Twelve characters are added until the text has at least 1,048,576 of them, so it ends a
    // little above that, on a whole word.
    QByteArray words;
    words.reserve(1 << 20);
    while (words.size() < (1 << 20))
        words += "lorem ipsum ";
    QByteArray links;
    for (int i = 0; i < 20000; ++i)
        links += "https://x.example/p/" + QByteArray::number(i) + " ";
    // The second is written as one digit, 10 less the id, so this works for ids 1 to 9 alone. Row
    // 1 is at 10:00:09 and row 2 at 10:00:08, which makes the plain text the newest and the links
    // the one before it.
    auto row = [](int id, const QByteArray &content) {
        return "{\"id\":" + QByteArray::number(id)
            + R"(,"chat_id":12,"user_id":5,"type":"text","status":1,"uuid":"h)" + QByteArray::number(id)
            + R"(","created_at":"2024-03-05 10:00:0)" + QByteArray::number(10 - id)
            + R"(","messageable":{"content":")" + content + "\"}}";
    };
    // Ids 120 to 3 are 118 short messages of the day before. With the two huge ones they make the
    // 120 rows waited for below.
    QList<QByteArray> many;
    for (int id = 120; id > 2; --id)
        many.append(textRow(id, 5, 4));
    many.append(row(2, links));
    many.append(row(1, words));
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage(many, 1, 0)));
    server.on("POST", u"/api/chats/messages/reads"_s, FakeReply::json("[]"));
    openHeld(R"({"id":12,"type":"shop","type_id":3})");

    WAIT_FOR(pageModel() && !pageModel()->loading()
        && ChatController::instance()->messagesModel()->rowCount() == 120);
    // The two huge bubbles must exist before the longest text is measured, or the measure would
    // say nothing about them.
    WAIT_FOR(nextFrame(window) && find(u"messageBubble_h1"_s) && find(u"messageBubble_h2"_s));
    const qsizetype bound = 4 * shown::kScreenfulChars; // a screenful with its links' markup
    EXPECT_LE(longestText(), bound);
    // The huge text is the newest, at the foot of the list.
    const QString huge = u"h1"_s;
    ASSERT_TRUE(tapUnder(&huge, u"readMore"_s));
    WAIT_FOR(find(u"messageRestPages"_s) && find(u"messageRestPages"_s)->property("count").toInt() > 0);
    // The sheet must have as many rows as the same text makes when it is split here, so no part of
    // it is lost.
    EXPECT_EQ(find(u"messageRestPages"_s)->property("count").toInt(),
        shown::pages(QString::fromLatin1(words)).size());
    ASSERT_TRUE(nextFrame(window));
    // Measured again with the sheet open: the rows are many, and none may hold more than the
    // bound.
    EXPECT_LE(longestText(), bound) << "the sheet lays out the screenfuls in sight";
    QTest::keyClick(window, Qt::Key_Escape);

    // The answer's preview and the conversations list: one short line.
    for (const Message &m : *ChatController::instance()->listed(12)->messages)
        if (m.uuid == u"h1")
            pageModel()->setReply(m);
    // Proves that the loop found the message "h1"; otherwise the preview measured next would not
    // be there at all.
    ASSERT_TRUE(pageModel()->hasReply());
    ASSERT_TRUE(nextFrame(window));
    EXPECT_LE(longestText(), bound);
    // Leaves for the list of conversations, whose tile shows the same newest message in one line.
    startUp->router()->offAll(u"/chats"_s);
    WAIT_FOR(find(u"chatTileSubtitle"_s));
    EXPECT_LE(find(u"chatTileSubtitle"_s)->property("text").toString().size(), shown::kPreviewChars + 1);
    EXPECT_LE(longestText(), bound);
}

// Pictures and voice messages open only the service's own media; a path or
// another origin a reply names shows the placeholder and fetches nothing.
// A conversation opened straight from its link shows its messages.
TEST_F(ChatProgramTest, MediaComeOnlyFromTheServicesOriginAndALinkedConversationShowsItsMessages)
{
    // Set before the program starts, so any player it makes is a fake.
    MediaPlayer::setFactory([] { return std::make_unique<FakeMediaPlayer>(); });
    // The cache records what it is asked to download. The number of its downloads is what the end
    // of the test relies on.
    FakeFileCache cache;
    FileCache::setInstance(&cache);
    start();
    signIn();
    const QByteArray own = server.url().toString().toUtf8();
    // Builds one media message. "me" follows from the user: 1 for user 77, who is signed in, and 0
    // for anyone else. This decides whether a voice message may be fetched without a tap.
    auto media = [](int id, qint64 user, const QByteArray &photo) {
        return "{\"id\":" + QByteArray::number(id) + R"(,"chat_id":31,"type":"photo","status":1,"user_id":)"
            + QByteArray::number(user) + R"(,"me":)" + (user == 77 ? "1" : "0") + R"(,"uuid":"f)"
            + QByteArray::number(id) + R"(","created_at":"2024-03-05 10:00:00","messageable":)" + photo + "}";
    };
    // Each row has a case of its own. The pictures name a local file, another origin and the
    // server's own; the voice messages name a path, another origin and the server's own. The last
    // two are the signed-in person's, so their origin is the one thing that sets them apart.
    const QList<QByteArray> rows {
        media(1, 5, R"({"id":1,"type":"photo","url":"file:///etc/passwd","thumbnail":"file:///etc/passwd"})"),
        media(2, 5,
            R"({"id":2,"type":"photo","url":"https://elsewhere.example/p.jpg","thumbnail":"https://elsewhere.example/p.jpg"})"),
        media(3, 5,
            R"({"id":3,"type":"photo","url":")" + own + R"(/media/p3.png","thumbnail":")" + own
                + R"(/media/p3.png"})"),
        media(4, 5, R"({"id":4,"type":"audio","path":"/dev/zero"})"),
        media(5, 77, R"({"id":5,"type":"audio","url":"https://elsewhere.example/v5.wav"})"),
        media(6, 77, R"({"id":6,"type":"audio","url":")" + own + R"(/media/v6.wav"})"),
    };
    // The conversation is not in the list, so the page has to ask the server for it by its id.
    server.on("POST", u"/api/chats/31"_s, FakeReply::json(R"({"id":31,"type":"shop","type_id":7})"));
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage(rows, 1, 0)));
    server.on("POST", u"/api/chats/messages/reads"_s, FakeReply::json("[]"));
    // Another conversation was current: the link opens its own.
    ChatController::instance()->setChat(readJson<Chat>(QByteArray(R"({"id":12,"type":"shop","type_id":3})")));
    // Changes the route directly and not through openHeld(), which would have listed the
    // conversation and made it the current one.
    startUp->router()->offAll(u"/chats/31"_s);

    for (const char *uuid : { "f1", "f2", "f3", "f4", "f5", "f6" })
        WAIT_FOR(find(u"messageBubble_"_s + QLatin1String(uuid))) << uuid;
    EXPECT_EQ(ChatController::instance()->chat().id, 31);
    // Gives "none" when the bubble has no picture item. An empty result therefore means that the
    // picture is there and was given no address, which is the placeholder's case.
    auto pictureOf = [this](const QString &uuid) {
        QQuickItem *picture = shownItemUnder(find(u"messageBubble_"_s + uuid), u"bubblePicture"_s);
        return picture ? picture->property("url").toString() : u"none"_s;
    };
    EXPECT_EQ(pictureOf(u"f1"_s), QString());
    EXPECT_EQ(pictureOf(u"f2"_s), QString());
    EXPECT_EQ(pictureOf(u"f3"_s), server.url().toString() + u"/media/p3.png"_s);
    const QString local = u"f4"_s, elsewhere = u"f5"_s, served = u"f6"_s;
    // Waits for the failed state first, so that the missing play button below is a final state and
    // not one still to change.
    WAIT_FOR(find(u"messageBubble_f4"_s) && shownItemUnder(find(u"messageBubble_f4"_s), u"audioFailed"_s));
    EXPECT_FALSE(shownItemUnder(find(u"messageBubble_f4"_s), u"audioPlay"_s))
        << "a path a reply names is not played";
    EXPECT_FALSE(shownItemUnder(find(u"messageBubble_f5"_s), u"audioDownload"_s));
    // One download in all: the message "f6". Neither "f5", with its other origin, nor the path in
    // "f4" adds to it.
    WAIT_EQ(cache.downloads.size(), 1);
    EXPECT_EQ(cache.downloads.first().url, QUrl(server.url().toString() + u"/media/v6.wav"_s))
        << "only one's own voice message on the service's origin is fetched at once";
}

// The composer's camera crops what it took at a quality by its size, and
// its "Video" compresses a video above the upload limit and shows its
// still; a swipe to the right on a message answers it: its preview shows
// above the composer and the text sent names it.
TEST_F(ChatProgramTest, CameraAndVideoQueueTheirItemsAndASwipeAnswersAMessage)
{
    // Three fakes' worth of replies are prepared before the start: the picker's files and crop,
    // and the compressor's smaller video and its still.
    FakeMediaPicker picker;
    MediaPicker::setInstance(&picker);
    FakeVideoCompressor compressor;
    VideoCompressor::setInstance(&compressor);
    // False if the file cannot be opened or is written in part, so the ASSERT below stops the test
    // before a wrong size can mislead it.
    auto write = [](const QString &file, qsizetype bytes) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(QByteArray(bytes, 'v')) == bytes;
    };
    const QString taken = path() + u"/taken.jpg"_s, cropped = path() + u"/cropped.jpg"_s;
    const QString video = path() + u"/clip.mp4"_s, smaller = path() + u"/clip-small.mp4"_s,
                  still = path() + u"/clip.jpg"_s;
    ASSERT_TRUE(write(taken, 300 * 1024) && write(cropped, 1000) && write(video, 12 << 20)
        && write(smaller, 8 << 20) && write(still, 1000));
    // The picks are handed out in order: the first request gets the photo, the second the video.
    // The crop is scripted apart from them.
    picker.script({ PickedFile::fromPath(taken) });
    picker.scriptCrop(cropped);
    picker.script({ PickedFile::fromPath(video) });
    compressor.onCompress = [&](const QString &) {
        return std::optional<CompressedVideo>({ smaller, qint64(8) << 20 });
    };
    compressor.onThumbnail = [&](const QString &) { return std::optional<QString>(still); };
    start();
    signIn();
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage({ textRow(30, 5) }, 1, 0)));
    server.on("POST", u"/api/chats/messages/reads"_s, FakeReply::json("[]"));
    openHeld(R"({"id":12,"type":"shop","type_id":3})");

    ASSERT_TRUE(tap(u"chatPlus"_s));
    ASSERT_TRUE(tap(u"chatCamera"_s));
    WAIT_FOR(find(u"chatRemovePending"_s));
    ASSERT_EQ(picker.crops().size(), 1);
    EXPECT_EQ(picker.crops().first().quality, 80) << "300 KB crops at 80";
    // The picture's edit button opens the photo editor on it, its caption
    // as its description.
    find(u"chatCaption"_s)->setProperty("text", u"red shoes"_s);
    // Setting the text from code does not raise textEdited, which Qt keeps for changes made by the
    // person. It is raised by hand, so that the caption reaches the queued picture.
    QMetaObject::invokeMethod(find(u"chatCaption"_s), "textEdited");
    ASSERT_TRUE(tap(u"chatEditPhoto"_s));
    QObject *editor = nullptr;
    // The editor is loaded on demand: "item" is null until then, so the wait covers both its
    // loading and its opening.
    WAIT_FOR((editor = find(u"chatPhotoEditor"_s)->property("item").value<QObject *>())
        && editor->property("opened").toBool());
    const Photo editing = editor->property("photo").value<Photo>();
    EXPECT_EQ(editing.path, cropped);
    EXPECT_EQ(editing.description, u"red shoes"_s);
    QMetaObject::invokeMethod(editor, "close");
    WAIT_FOR(!editor->property("visible").toBool());
    ASSERT_TRUE(tap(u"chatVideo"_s));
    ChatComposer *composer = find(u"chatBox"_s)->property("composer").value<ChatComposer *>();
    ASSERT_NE(composer, nullptr);
    // The picture and then the video are queued, in the order they were added, so at(0) is the
    // cropped photo and at(1) the video.
    WAIT_EQ(composer->pending().size(), 2);
    EXPECT_EQ(picker.asks().last().kind, MediaPicker::Kind::Video);
    EXPECT_EQ(picker.asks().last().maxSeconds, 60);
    const Photo first = *composer->pending().at(0).photo, second = *composer->pending().at(1).photo;
    EXPECT_EQ(first.path, cropped);
    // The photo keeps the file it was cropped from next to the cropped one.
    EXPECT_EQ(first.originalPath, taken);
    EXPECT_EQ(second.type, u"video"_s);
    EXPECT_EQ(second.path, smaller);
    EXPECT_EQ(second.videoUrl, smaller);
    EXPECT_EQ(second.thumbnail, still);
    // The size is that of the compressed video, 8 MiB or 8,388,608 bytes, and not the 12 MiB
    // picked.
    EXPECT_EQ(second.size, double(8 << 20));
    ASSERT_TRUE(tap(u"chatRemovePending"_s));
    // Each tap takes one item out of the queue, so two taps empty it.
    ASSERT_TRUE(tap(u"chatRemovePending"_s));
    WAIT_EQ(composer->pending().size(), 0);
    ASSERT_TRUE(tap(u"chatPlus"_s));

    // A swipe to the right on the other person's message.
    QQuickItem *bubble = nullptr;
    WAIT_FOR((bubble = find(u"messageBubble_m30"_s)) && nextFrame(window));
    QQuickItem *slide = shownItemUnder(bubble, u"swipeToReply"_s);
    ASSERT_NE(slide, nullptr);
    // Starts 20 pixels inside the bubble's sliding part, at half its height, so that the press is
    // on it.
    const QPoint from = slide->mapToScene(QPointF(20, slide->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // Eight moves of 12 pixels, 10 ms apart, make 96 pixels. They come in steps because a drag is
    // recognised from moves that follow the press, not from the release alone.
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(window, from + QPoint(step * 12, 0), 10);
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(96, 0));
    WAIT_FOR(find(u"chatReply"_s));
    EXPECT_TRUE(shownItemUnder(find(u"chatReply"_s), u"messageWidget"_s));
    server.handle("POST", u"/api/messages"_s, [](const FakeRequest &r) {
        return FakeReply::json(R"({"id":91,"chat_id":12,"status":1,"me":1,"type":"text","uuid":")"
            + r.part("uuid")->data + R"(","messageable":{"content":"Yes"}})");
    });
    find(u"chatField"_s)->setProperty("text", u"Yes"_s);
    ASSERT_TRUE(tap(u"chatSend"_s));
    WAIT_FOR(!last(u"/api/messages"_s, "POST").path.isEmpty());
    const FakeRequest sent = last(u"/api/messages"_s, "POST");
    // 30 is the id of the message swiped, so the text sent says which message it answers.
    EXPECT_EQ(sent.part("message_id")->data, "30");
    EXPECT_FALSE(find(u"chatReply"_s)) << "the preview goes once sent";
    // The answer's own bubble quotes the message answered.
    const QString answer = QString::fromUtf8(sent.part("uuid")->data);
    // Looked for under the uuid that was posted, so it is the new bubble and not the preview above
    // the composer.
    WAIT_FOR(find(u"messageBubble_"_s + answer)
        && shownItemUnder(find(u"messageBubble_"_s + answer), u"messageWidget"_s));
}

// The share pickers list what the server offers; a tap queues the record
// and closes the sheet, a second tap on it takes it out again; a listing
// queued goes as a "sell" message about it.
TEST_F(ChatProgramTest, TheSharePickersQueueAndUnqueueARecordAndSendIt)
{
    start();
    signIn();
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage({}, 1, 0)));
    server.on("GET", u"/api/shops"_s, FakeReply::json(R"({"data":[{"id":9,"title":"Akwa","address":"Rue 3"}],
        "meta":{"current_page":1,"to":0,"per_page":20}})"));
    // The listing and the product it sells both have id 3 here; what sets the message apart from a
    // product's is its type, "sell".
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json(R"({"data":[{"id":3,"type":"product","type_id":3,"shop_id":5,
        "price":1000,"currency_code":"XAF","sellable":{"id":3,"title":"Shoe","price":1000,"shop_id":5}}],
        "meta":{"current_page":1,"to":0,"per_page":20}})"));
    server.on("GET", u"/api/wishes"_s,
        FakeReply::json(R"({"data":[],"meta":{"current_page":1,"to":0,"per_page":20}})"));
    // The reply carries the uuid sent, so the message shown while sending becomes the stored one.
    server.handle("POST", u"/api/messages"_s, [](const FakeRequest &r) {
        return FakeReply::json(R"({"id":95,"chat_id":12,"status":1,"me":1,"type":"sell","type_id":3,"uuid":")"
            + r.part("uuid")->data + R"("})");
    });
    openHeld(R"({"id":12,"type":"shop","type_id":3})");
    ASSERT_TRUE(tap(u"chatPlus"_s));
    // The queue is read from the composer itself, since the items in the panel are just its
    // picture.
    ChatComposer *composer = find(u"chatBox"_s)->property("composer").value<ChatComposer *>();
    ASSERT_NE(composer, nullptr);
    // A sheet is a popup, an object and not an item, so it is sought with findChild() on the
    // window. It can be found while closed, which is why its "visible" is asked below.
    QObject *shops = window->findChild<QObject *>(u"chatShopSheet"_s);
    ASSERT_NE(shops, nullptr);
    // "Your shops" asks for the person's own.
    ASSERT_TRUE(tap(u"chatShareShop"_s));
    WAIT_FOR(find(u"sharePick_shop"_s));
    ASSERT_TRUE(tap(u"tab_1"_s));
    // The first listing of shops has gone to the same path, so the request is told apart by me=1.
    WAIT_FOR(std::any_of(server.requests().cbegin(), server.requests().cend(),
        [](const FakeRequest &r) { return r.path == u"/api/shops" && r.queryValue(u"me"_s) == u"1"; }));
    QMetaObject::invokeMethod(shops, "close");
    WAIT_FOR(!shops->property("visible").toBool());
    // The same row is tapped twice: the first tap queues the shop, which makes 1, and the second
    // takes it out, which makes 0. The sheet closes by itself each time and must be gone before
    // the next tap on the panel.
    for (int taps = 1; taps <= 2; ++taps) {
        ASSERT_TRUE(tap(u"chatShareShop"_s)) << taps;
        ASSERT_TRUE(tap(u"sharePick_shop"_s)) << taps;
        WAIT_FOR(!shops->property("visible").toBool()) << taps;
        WAIT_EQ(composer->pending().size(), taps == 1 ? 1 : 0);
    }
    ASSERT_TRUE(tap(u"chatShareMarket"_s));
    ASSERT_TRUE(tap(u"sharePick_sell"_s));
    WAIT_EQ(composer->pending().size(), 1);
    EXPECT_EQ(composer->pending().first().type, u"sell"_s);
    WAIT_FOR(find(u"chatPendingShared"_s));
    EXPECT_EQ(find(u"chatPendingShared"_s)->property("text").toString(), u"Shoe"_s);
    QObject *market = window->findChild<QObject *>(u"chatMarketSheet"_s);
    // The send button lies under the sheet until this one has gone.
    WAIT_FOR(!market->property("visible").toBool());
    ASSERT_TRUE(tap(u"chatSend"_s));
    WAIT_FOR(!last(u"/api/messages"_s, "POST").path.isEmpty());
    const FakeRequest sent = last(u"/api/messages"_s, "POST");
    EXPECT_EQ(sent.part("type")->data, "sell");
    // The type_id is the listing's id, so the server knows which listing the message is about.
    EXPECT_EQ(sent.part("type_id")->data, "3");
}

// Each share picker's eye shows its row's record over the picker, which
// stays open, and queues nothing: a listing of a product its product's
// quick view, a wish of a collection that collection, a shop its quick
// view, a contact the person linked to them.
TEST_F(ChatProgramTest, ThePickersEyesShowTheirRecordsWithoutQueuingThem)
{
    start();
    signIn();
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage({}, 1, 0)));
    // The ids of a row and of its record differ on purpose: listing 3 sells product 21, and wish 6
    // is for collection 8. A view opened with the row's own id would fail the checks below.
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json(R"({"data":[{"id":3,"type":"product","type_id":21,"shop_id":5,"price":1000,
        "currency_code":"XAF","sellable":{"id":21,"title":"Shoe","price":1000,"shop_id":5}}],
        "meta":{"current_page":1,"to":0,"per_page":20}})"));
    server.on("GET", u"/api/wishes"_s, FakeReply::json(R"({"data":[{"id":6,"type":"collection","type_id":8,
        "wishable":{"id":8,"title":"Wedding list"}}],"meta":{"current_page":1,"to":0,"per_page":20}})"));
    server.on("GET", u"/api/shops"_s, FakeReply::json(R"({"data":[{"id":9,"title":"Akwa","address":"Rue 3"}],
        "meta":{"current_page":1,"to":0,"per_page":20}})"));
    // The contact has the same trait: entry 4 is called "Bintou", but the person linked to it is
    // user 30, "Binta Diallo", whose name the preview must show.
    ContactController::instance()->updateContacts(
        { readJson<Friend>(QByteArray(R"({"id":4,"friend_id":30,"name":"Bintou","phone":"677000000",
        "friend":{"id":30,"name":"Binta Diallo","username":"binta"}})")) });
    openHeld(R"({"id":12,"type":"shop","type_id":3})");
    ASSERT_TRUE(tap(u"chatPlus"_s));
    ChatComposer *composer = find(u"chatBox"_s)->property("composer").value<ChatComposer *>();
    ASSERT_NE(composer, nullptr);

    struct Case
    {
        // `entry` is the button in the panel, `sheet` the picker it opens, `eye` the preview
        // button of a row and `view` what that shows. `shown` says whether the right record is in
        // it.
        QString entry, sheet, eye, view;
        std::function<bool()> shown;
    };
    const Case cases[] = {
        { u"chatShareMarket"_s, u"chatMarketSheet"_s, u"sharePreview_sell"_s, u"productQuickView"_s,
            [] { return ProductController::instance()->product().id == 21; } },
        { u"chatShareWish"_s, u"chatWishSheet"_s, u"sharePreview_wish"_s, u"collectionProducts"_s,
            [] { return CollectionController::instance()->collection().id == 8; } },
        { u"chatShareShop"_s, u"chatShopSheet"_s, u"sharePreview_shop"_s, u"shopQuickView"_s,
            [] { return ShopController::instance()->currentShop().id == 9; } },
        { u"chatShareContact"_s, u"chatContactSheet"_s, u"sharePreview_contact"_s, u"chatContactPreview"_s,
            [this] {
                // The details may not be there yet when the wait first asks, so the item is tested
                // before its user is read.
                QQuickItem *details = find(u"userDetailsPage"_s);
                return details && details->property("user").value<User>().name == u"Binta Diallo";
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.eye.toStdString());
        ASSERT_TRUE(tap(c.entry));
        QObject *picker = window->findChild<QObject *>(c.sheet);
        ASSERT_NE(picker, nullptr);
        // The picker must be fully open before its eye is tapped, as it moves until then.
        WAIT_FOR(picker->property("opened").toBool());
        ASSERT_TRUE(tap(c.eye));
        // A quick view destroys itself once closed.
        QPointer<QObject> view;
        // Looked up at each poll until it is open. The pointer becomes null if the view is
        // destroyed, so the wait after its closing accepts either a view that is gone or one that
        // is hidden.
        WAIT_FOR((view = window->findChild<QObject *>(c.view)) && view->property("opened").toBool());
        WAIT_FOR(c.shown());
        EXPECT_TRUE(picker->property("visible").toBool()) << "the picker stays under it";
        EXPECT_TRUE(composer->pending().isEmpty()) << "nothing is chosen";
        QMetaObject::invokeMethod(view, "close");
        WAIT_FOR(!view || !view->property("visible").toBool());
        // The picker stayed open under the view, and would cover the button of the next case.
        QMetaObject::invokeMethod(picker, "close");
        WAIT_FOR(!picker->property("visible").toBool());
    }
}

// A gift conversation's title opens the request it is about, as the gift
// finder shows it, with none of the finder's own buttons.
TEST_F(ChatProgramTest, AGiftConversationsTitleShowsItsRequest)
{
    start();
    signIn();
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage({}, 1, 0)));
    server.on("POST", u"/api/chats/messages/reads"_s, FakeReply::json("[]"));
    // The conversation has no title of its own: its name comes from the request's "info" text.
    openHeld(R"({"id":45,"type":"gift","type_id":7,"chatable":{"id":7,"info":"A scarf for my sister"}})");
    WAIT_EQ(find(u"chatTitle"_s)->property("text").toString(), u"A scarf for my sister"_s);
    ASSERT_TRUE(tap(u"chatTitle"_s));
    QObject *sheet = window->findChild<QObject *>(u"chatGiftSheet"_s);
    ASSERT_NE(sheet, nullptr);
    WAIT_FOR(sheet->property("opened").toBool());
    EXPECT_EQ(sheet->property("title").toString(), u"Gift"_s);
    QQuickItem *form = nullptr;
    // The form is filled when the sheet opens, so it is waited for apart from the sheet.
    WAIT_FOR((form = find(u"giftFinderForm"_s)) != nullptr);
    QObject *finder = form->property("finder").value<QObject *>();
    ASSERT_NE(finder, nullptr);
    // The id is read as a number because the property may come out of QML as one; 7 is exact as a
    // double.
    WAIT_EQ(finder->property("giftId").toDouble(), 7.0);
    EXPECT_EQ(finder->property("info").toString(), u"A scarf for my sister"_s);
    // These belong to the finder's own page. The wait for the gift's id comes first, so the form
    // is complete when their absence is checked.
    EXPECT_FALSE(find(u"giftSearch"_s));
    EXPECT_FALSE(find(u"giftNewSearch"_s));
}

// The discounts the cart's block loads in a cart conversation's shopping
// list become the conversation's: its title's amount due drops by them, and
// a proposal made afterwards starts from that amount, as the server is told.
TEST_F(ChatProgramTest, TheShoppingListsDiscountsLowerTheConversationsAmountAndItsNextProposal)
{
    start();
    signIn();
    server.on("GET", u"/api/messages"_s, FakeReply::json(messagesPage({}, 1, 0)));
    server.on("POST", u"/api/chats/messages/reads"_s, FakeReply::json("[]"));
    server.on("GET", u"/api/codes"_s, FakeReply::json(R"({"data":[]})"));
    // An accepted discount, status 1, on cart 3: 10000 less 1000 is 9000, the amount that the
    // title should fall to.
    server.on("GET", u"/api/discounts"_s,
        FakeReply::json(R"({"data":[{"id":4,"status":1,"type":"cart","type_id":3,"reduction_type":"amount",
        "reduction":1000,"price":9000,"original_price":10000,"currency_code":"XAF"}]})"));
    server.handle("POST", u"/api/messages"_s, [](const FakeRequest &r) {
        // As the server would, it puts the proposer into what was sent: mid(1) drops the opening
        // brace of the messageable so that user_id can go in front.
        return FakeReply::json(
            R"({"id":72,"chat_id":40,"status":1,"type":"discount","me":1,"user_id":77,"uuid":")"
            + r.part("uuid")->data + R"(","messageable":{"user_id":77,)" + r.part("messageable")->data.mid(1)
            + "}");
    });
    openHeld(R"({"id":40,"type":"cart","type_id":3,
        "chatable":{"id":3,"shop_id":2,"currency_code":"XAF","total":10000,"amount":10000}})");
    // Compares the end of the title with the formatted amount, so the words before it do not
    // matter.
    const auto titled = [this](double amount) {
        QQuickItem *title = find(u"chatTitle"_s);
        return title && title->property("text").toString().endsWith(formatPrice(u"XAF"_s, amount));
    };
    // The full amount has to show first; otherwise the drop to 9000 could not be told from a title
    // that began there.
    WAIT_FOR(titled(10000));

    ASSERT_TRUE(tap(u"chatTitle"_s));
    WAIT_FOR(find(u"discountEntry"_s));
    // The discounts are asked for by the cart, type "cart" and id 3, and not by the conversation's
    // id, 40.
    const FakeRequest asked = last(u"/api/discounts"_s);
    EXPECT_EQ(asked.queryValue(u"type"_s), u"cart"_s);
    EXPECT_EQ(asked.queryValue(u"type_id"_s), u"3"_s);
    WAIT_FOR(titled(9000));
    EXPECT_EQ(ChatController::instance()->chat().cart->getTotal(), 9000);
    ASSERT_NE(ChatController::instance()->listed(40), nullptr);
    // The current conversation and the one in the list are both checked, because a later merge
    // works from the list's and would bring back 10000 if that had not changed.
    EXPECT_EQ(ChatController::instance()->listed(40)->cart->getTotal(), 9000) << "a later merge keeps them";
    EXPECT_FALSE(find(u"negotiateWithShop"_s)) << "the list in its own conversation opens no other";
    QObject *sheet = window->findChild<QObject *>(u"chatCartSheet"_s);
    QMetaObject::invokeMethod(sheet, "close");
    WAIT_FOR(!sheet->property("visible").toBool());

    ASSERT_TRUE(tap(u"chatPlus"_s));
    ASSERT_TRUE(tap(u"chatDiscount"_s));
    // The form starts from 9000, the amount after the discount, so the 10 % typed below gives 8100
    // and not 9000.
    WAIT_EQ(find(u"discountFormPrice"_s)->property("text").toString(), formatPrice(u"XAF"_s, 9000));
    ASSERT_TRUE(tap(u"discountPercent"_s));
    ASSERT_TRUE(tap(u"discountReductionField"_s));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, '1');
    QTest::keyClick(window, '0');
    WAIT_EQ(find(u"discountFormNewPrice"_s)->property("text").toString(), formatPrice(u"XAF"_s, 8100));
    ASSERT_TRUE(tap(u"discountSend"_s));
    WAIT_FOR(popupEntered(find(u"discountContinue"_s)));
    ASSERT_TRUE(tap(u"discountContinue"_s));
    // The page's GET went to the same path, so the POST is asked for by its method.
    WAIT_FOR(!last(u"/api/messages"_s, "POST").path.isEmpty());
    const QByteArray offer = last(u"/api/messages"_s, "POST").part("messageable")->data;
    // Parsed, unlike the text search in the other discount test, so that the amounts can be
    // compared as numbers whichever way they are written.
    const JsonDoc sent = JsonDoc::parse(offer);
    // Amounts may travel as numbers or as text.
    EXPECT_EQ(sent.root().anyText(u"original_price").toDouble(), 9000) << offer.constData();
    EXPECT_EQ(sent.root().anyText(u"price").toDouble(), 8100) << offer.constData();
}

} // namespace
