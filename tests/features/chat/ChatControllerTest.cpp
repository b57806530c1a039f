// The conversations held here against the fake server: paging, the newest
// messages, finding a conversation, receipts, deletion, the kept list, and
// the one send of each message composed here.

#include "services/ApiTestSupport.h"
#include "support/Waits.h"

#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/chat/controllers/ChatComposer.h"
#include "features/chat/controllers/ChatController.h"
#include "features/chat/controllers/DiscountForm.h"
#include "features/chat/controllers/MessageController.h"
#include "features/chat/controllers/MessageSender.h"
#include "features/chat/providers/ChatProvider.h"
#include "platform/media/AudioRecorder.h"
#include "providers/UploadProvider.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a paged server answer. The rows are comma-separated objects without the enclosing
// brackets, so an empty string gives an empty page.
QByteArray page(const QByteArray &rows, const QByteArray &meta)
{
    return R"({"data": [)" + rows + R"(], "meta": )" + meta + "}";
}

// Puts a ChatController with a real box and the real providers in front of the fake server. Tests
// script replies, call the controller and then check both its state and the requests that arrived.
// Navigation is recorded in routes, with "off " before a replacing route and "back" for a return.
class ChatControllerTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The box has to be open before box() hands it to the controller below.
        ASSERT_TRUE(store->openAll({ u"chats"_s }));
        MessageService::instance()->clear();
        Navigation::Hooks hooks;
        hooks.to = [this](const QString &r) { routes << r; };
        hooks.off = [this](const QString &r) { routes << u"off "_s + r; };
        hooks.back = [this] { routes << u"back"_s; };
        Navigation::install(hooks);
        who.signedIn = true;
        who.user = User(9, u"Ama"_s);
        ChatController::Dependencies deps;
        deps.box = box(u"chats"_s);
        // The session is read from the fixture at each call, so a test can still change who is
        // signed in after SetUp.
        deps.session = [this] { return who; };
        deps.messages = MessageService::instance();
        deps.chats = &ChatProvider::instance();
        deps.uploads = &UploadProvider::instance();
        chats = std::make_unique<ChatController>(deps);
        ChatController::setInstance(chats.get());
    }
    void TearDown() override
    {
        // The shared instance is cleared before the controller is destroyed, so nothing can reach
        // a dead one through it. The hooks capture this fixture and go next, before the base class
        // takes down what lies beneath.
        ChatController::setInstance(nullptr);
        chats.reset();
        Navigation::install({});
        ApiTest::TearDown();
    }
    // Runs the event loop until the task is done, so other pending work, such as a follow-up
    // request, may also advance during the call.
    template<class T> T await(QCoro::Task<T> task) { return QCoro::waitFor(std::move(task)); }
    void await(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }
    // The type id is ten times the id, so listedChat(12) is the conversation about shop 120.
    // Server rows meant to match it must use the same pair.
    Chat listedChat(qint64 id, const char *updatedAt = "2024-01-01 10:00:00")
    {
        return readJson<Chat>(QByteArray(R"({"id": )") + QByteArray::number(id)
            + R"(, "type": "shop", "type_id": )" + QByteArray::number(id * 10) + R"(, "updated_at": ")"
            + updatedAt + R"("})");
    }
    // SetUp clears the message service, so the texts found here come from the running test.
    QStringList shownErrors() const
    {
        QStringList out;
        for (const QVariant &bar : MessageService::instance()->values())
            out << bar.value<MessageBar>().message;
        return out;
    }

    ChatSession who;
    std::unique_ptr<ChatController> chats;
    QStringList routes;
};

TEST_F(ChatControllerTest, PagesOfConversationsMergeSortAndAreKept)
{
    Chat held = listedChat(12);
    Message known;
    known.id = 500;
    known.uuid = u"k"_s;
    held.putMessage(known);
    // The held conversation has a message that the server's row for 12 does not mention. The merge
    // must update the row without dropping that message.
    chats->setChats({ held });
    // The server lists 12 before 15, but 15 was updated in May and 12 in January, so the sorted
    // list has to turn them round. A "to" of 0 in the meta tells the controller that no page
    // follows.
    server.on("GET", u"/api/chats"_s,
        FakeReply::json(
            page(R"({"id": 12, "type": "shop", "type_id": 120, "updated_at": "2024-01-01 09:00:00"},
            {"id": 15, "type": "shop", "type_id": 150, "updated_at": "2024-05-01 09:00:00"})",
                R"({"to": 0, "current_page": 1, "per_page": 20})")));
    server.on("GET", u"/api/messages"_s,
        FakeReply::json(page("", R"({"to": 0, "current_page": 1, "per_page": 20})")));
    await(chats->getChatsFromServer());
    ASSERT_EQ(chats->chats().size(), 2);
    EXPECT_EQ(chats->chats().at(0).id, 15) << "newest first";
    ASSERT_TRUE(chats->chats().at(1).messages);
    EXPECT_EQ(chats->chats().at(1).messages->size(), 1) << "the held messages stay with their conversation";
    EXPECT_EQ(last(u"/api/chats"_s).queryValue(u"shop_id"_s), u"0"_s);
    EXPECT_EQ(last(u"/api/chats"_s).queryValue(u"order_by"_s), u"updated_at"_s);
    // The newest messages of the page's conversations follow.
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(last(u"/api/messages"_s).queryValue(u"chats"_s), u"[12,15]"_s);
    // Nothing remains: no further request.
    await(chats->getChatsFromServer());
    EXPECT_EQ(count(u"/api/chats"_s), 1);
    // Kept, and restored by a controller of the next run.
    ASSERT_TRUE(waits::until([&] { return box(u"chats"_s)->read(u"chats"_s).contains("\"id\":15"); }));
    ChatController::Dependencies deps;
    deps.box = box(u"chats"_s);
    deps.session = [this] { return who; };
    deps.messages = MessageService::instance();
    deps.chats = &ChatProvider::instance();
    deps.uploads = &UploadProvider::instance();
    // This controller shares only the box with the first one. Its conversations can therefore come
    // only from what was stored, once onInit() has read it.
    ChatController next(deps);
    next.onInit();
    ASSERT_TRUE(waits::until([&] { return next.chats().size() == 2; }));
    EXPECT_EQ(next.chats().at(0).id, 15);
}

TEST_F(ChatControllerTest, APushFetchesTheNewestMessagesUntilAKnownOne)
{
    Chat held = listedChat(12);
    chats->setChats({ held });
    // Two "shop" messages about one shop: both are kept.
    server.enqueue(FakeReply::json(page(
        R"({"id": 2, "chat_id": 12, "type": "shop", "type_id": 7, "uuid": "b", "updated_at": "2024-06-01 10:00:00"},
           {"id": 1, "chat_id": 12, "type": "shop", "type_id": 7, "uuid": "a"},
           {"id": 3, "chat_id": 99, "type": "text", "uuid": "c"})",
        R"({"to": 20, "current_page": 1, "per_page": 20})")));
    // The "to" of 40 would allow a third page, so only the already known message "a" can stop the
    // paging here.
    server.enqueue(FakeReply::json(page(
        R"({"id": 1, "chat_id": 12, "uuid": "a"})", R"({"to": 40, "current_page": 2, "per_page": 20})")));
    QSignalSpy announced(chats.get(), &ChatController::chatsChanged);
    const std::optional<Pagination> next = await(chats->loadLatestMessagesFromServer({ 12 }));
    ASSERT_TRUE(next);
    // The call returns after the first page while the second is still to come. The count taken
    // here lets the later wait recognise the announcement of the second page.
    const qsizetype firstPageAnnounced = announced.count();
    const FakeRequest first = server.requests().first();
    EXPECT_EQ(first.path, u"/api/messages"_s);
    EXPECT_EQ(first.queryValue(u"chats"_s), u"[12]"_s);
    EXPECT_EQ(first.queryValue(u"last"_s), u"last"_s);
    EXPECT_EQ(first.queryValue(u"per_page"_s), u"20"_s);
    EXPECT_EQ(first.queryValue(u"order_by"_s), u"created_at"_s);
    const Chat *chat = chats->listed(12);
    ASSERT_TRUE(chat && chat->messages);
    EXPECT_EQ(chat->messages->size(), 2);
    // The conversation started at January 1st and takes the later time of its newest message,
    // which moves it up in a list sorted by that time.
    EXPECT_EQ(chat->updatedAt.toText(), u"2024-06-01 10:00:00"_s);
    EXPECT_EQ(chats->unreadMessagesCount(), 2);
    // The second page meets a known message: no third request.
    ASSERT_TRUE(server.waitForRequests(2));
    // Merged and announced, and whatever it asked next has been answered.
    WAIT_FOR(announced.count() > firstPageAnnounced && nothingInFlight());
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.requests().at(1).queryValue(u"page"_s), u"2"_s);
}

TEST_F(ChatControllerTest, GetChatFindsMakesOrAsksTheServer)
{
    Chat listed = listedChat(7);
    chats->setChats({ listed });
    // An id that is already held is answered from memory, which the request count of 0 confirms.
    const Chat found = await(chats->getChat(u"7"_s, {}, {}));
    EXPECT_EQ(found.id, 7);
    EXPECT_EQ(server.requestCount(), 0);

    server.on("POST", u"/api/chats/0"_s, FakeReply::json(R"({"id": 31, "type": "product", "type_id": 15})"));
    // The id "0" means that no conversation is known yet, so the server is asked by record: type
    // id 15 travels as "oid" together with the type.
    const Chat asked = await(chats->getChat(u"0"_s, u"15"_s, u"product"_s));
    EXPECT_EQ(asked.id, 31);
    EXPECT_EQ(last(u"/api/chats/0"_s).body, QByteArray(R"({"oid":15,"type":"product"})"));
    EXPECT_EQ(chats->chat().id, 31);
    EXPECT_EQ(chats->chat().type, u"product"_s) << "the conversation handed out leaves the current one whole";
    EXPECT_EQ(found.type, u"shop"_s);
    EXPECT_EQ(chats->listed(7)->type, u"shop"_s);

    // A message composed while the server is asked stays in the answer.
    Chat composing;
    composing.type = u"product"_s;
    composing.typeId = 40;
    Message draft;
    draft.uuid = u"9-0-1-1"_s;
    composing.putMessage(draft);
    // The draft belongs to the current conversation about product 40, which has no server id. The
    // answer for the same product brings id 32 and no messages, so the draft survives only if the
    // two are merged.
    chats->setChat(composing);
    server.reset();
    server.on("POST", u"/api/chats/0"_s, FakeReply::json(R"({"id": 32, "type": "product", "type_id": 40})"));
    const Chat answered = await(chats->getChat(u"0"_s, u"40"_s, u"product"_s));
    EXPECT_EQ(answered.id, 32);
    ASSERT_TRUE(answered.messages);
    EXPECT_TRUE(answered.holds(draft));

    // A refusal shows the server's message, and the conversation is made here.
    server.reset();
    server.on("POST", u"/api/chats/0"_s, FakeReply::error(403, u"Not your cart"_s));
    const Chat refused = await(chats->getChat(u"0"_s, u"16"_s, u"cart"_s));
    // After the refusal the conversation still has id 0, with the signed-in user 9 as its creator,
    // so writing can begin without the server's agreement.
    EXPECT_EQ(refused.id, 0);
    EXPECT_EQ(refused.typeId, 16);
    EXPECT_EQ(refused.creatorId, 9);
    EXPECT_TRUE(shownErrors().contains(u"Not your cart"_s)) << shownErrors().join(u"|").toStdString();
}

TEST_F(ChatControllerTest, ReceiptsArePostedOnlyForUnreadMessages)
{
    Chat chat = listedChat(12);
    Message mine = readJson<Message>(QByteArray(R"({"id": 101, "user_id": 9, "uuid": "x"})"));
    Message read = readJson<Message>(QByteArray(
        R"({"id": 102, "user_id": 4, "uuid": "y", "reads": [{"id": 1, "chat_id": 12, "user_id": 9}]})"));
    // User 9 wrote the first message and has a receipt on the second, so neither is unread and
    // nothing is posted.
    await(chats->readMessages(chat, { mine, read }));
    EXPECT_EQ(server.requestCount(), 0);

    Message unread = readJson<Message>(QByteArray(R"({"id": 103, "user_id": 4, "uuid": "z"})"));
    server.on("POST", u"/api/chats/messages/reads"_s, FakeReply::json("[]"));
    // A single unread message is enough to post, and the request then names all the messages
    // given, not just the unread one. The ids travel as JSON text inside a string,
    // "[101,102,103]".
    await(chats->readMessages(chat, { mine, read, unread }));
    EXPECT_EQ(
        last(u"/api/chats/messages/reads"_s).body, QByteArray(R"({"chat_id":12,"reads":"[101,102,103]"})"));
}

TEST_F(ChatControllerTest, ADeletedConversationGoesOnlyAfterTheServerAgreed)
{
    chats->setChats({ listedChat(12) });
    server.on("DELETE", u"/api/chats/12"_s, FakeReply::error(500, u"Try later"_s));
    // The server's refusal leaves the list as it was and shows its text. Removing the conversation
    // first would make it vanish here while it still exists on the server.
    EXPECT_FALSE(await(chats->deleteChat(12)));
    EXPECT_EQ(chats->chats().size(), 1);
    EXPECT_TRUE(shownErrors().contains(u"Try later"_s));
    server.reset();
    server.on("DELETE", u"/api/chats/12"_s, FakeReply::json("{}"));
    EXPECT_TRUE(await(chats->deleteChat(12)));
    EXPECT_TRUE(chats->chats().isEmpty());
}

TEST_F(ChatControllerTest, SignOutForgetsEveryConversation)
{
    chats->setChats({ listedChat(12) });
    // Both keys are filled directly, so the checks below show that forget() erases the stored data
    // as well as the list in memory.
    box(u"chats"_s)->write(u"chats"_s, "[]");
    box(u"chats"_s)->write(u"messages"_s, "[]");
    chats->forget();
    EXPECT_TRUE(chats->chats().isEmpty());
    EXPECT_FALSE(box(u"chats"_s)->hasData(u"chats"_s));
    EXPECT_FALSE(box(u"chats"_s)->hasData(u"messages"_s));
}

TEST_F(ChatControllerTest, AComposedTextIsPostedOnceAndResentUnderItsUuid)
{
    Chat chat;
    chat.type = u"product"_s;
    chat.typeId = 15;
    // The conversation is both listed and made current: the composer writes into the current one,
    // and the listed one has the same type and type id.
    chats->addChat(chat);
    chats->setChat(chat);
    MessageController page(chats.get());
    ChatComposer composer(chats.get(), nullptr);
    composer.setPage(&page);
    // The first post is made to fail, so the message stays unsent and can be sent again further
    // down.
    server.on("POST", u"/api/messages"_s, FakeReply::error(500));
    composer.setText(u"hello"_s);
    composer.send();
    ASSERT_TRUE(chats->chat().messages);
    ASSERT_EQ(chats->chat().messages->size(), 1);
    const Message composed = chats->chat().messages->first();
    EXPECT_EQ(composed.type, u"text"_s);
    EXPECT_EQ(composed.sent, 0);
    EXPECT_TRUE(composed.uuid.startsWith(u"9-0-"_s) && composed.uuid.endsWith(u"-1"_s))
        << composed.uuid.toStdString();
    EXPECT_EQ(page.count(), 1);

    // It is posted as it is composed, with no bubble drawn; a bubble built
    // later asks for the same sender, which sends no more.
    MessageSender *sender = chats->sender(composed.uuid);
    ASSERT_TRUE(sender);
    // The post may already have failed by now, so either state shows that sending began without a
    // call to start().
    EXPECT_TRUE(sender->sending() || sender->failed());
    // Calling start() on a sender that has begun must not post again. The request count of 1 below
    // covers this call and the one made through the second lookup.
    sender->start();
    EXPECT_EQ(chats->sender(composed.uuid), sender);
    chats->sender(composed.uuid)->start();
    ASSERT_TRUE(waits::until([&] { return sender->failed(); }));
    EXPECT_EQ(count(u"/api/messages"_s), 1);
    const FakeRequest post = last(u"/api/messages"_s);
    QStringList names;
    for (const FakePart &p : post.parts)
        names << QString::fromUtf8(p.name);
    // Names and order of the form parts are compared exactly. The repeated "chat" is expected, so
    // a part added, dropped or moved breaks this check.
    EXPECT_EQ(names,
        (QStringList { u"id"_s, u"status"_s, u"caption"_s, u"type"_s, u"type_id"_s, u"chat_id"_s,
            u"message_id"_s, u"user_id"_s, u"guest_id"_s, u"uuid"_s, u"messageable"_s, u"chat"_s, u"chat"_s,
            u"folder"_s }));
    EXPECT_EQ(post.part("folder")->data, "/messages/");

    // Drops the failing reply and the recorded requests, so the post read below is the one made by
    // resend().
    server.reset();
    server.on("POST", u"/api/messages"_s,
        FakeReply::json(QByteArray(R"({"id": 77, "chat_id": 31, "status": 1, "type": "text", "uuid": ")")
            + composed.uuid.toUtf8() + R"(", "messageable": {"content": "hello"}})"));
    // The resend keeps the uuid of the first attempt. The reply carries the same uuid, and the
    // message held here takes id 77 in place instead of appearing a second time.
    sender->resend();
    ASSERT_TRUE(waits::until([&] { return sender->message().id == 77; }));
    EXPECT_EQ(last(u"/api/messages"_s).part("uuid")->data, composed.uuid.toUtf8());
    EXPECT_EQ(last(u"/api/messages"_s).part("status")->data, "1");
    // The conversation made here takes its server id and its route.
    ASSERT_TRUE(waits::until([&] { return page.chatId() == u"31"_s || routes.size() > 0; }));
    EXPECT_EQ(chats->chat().messages->first().id, 77);
}

TEST_F(ChatControllerTest, AGuestsMessageGoesToTheGuestsPath)
{
    // The controller already exists, but it asks for the session anew, so the composer sees a
    // guest with id 4 from here on.
    who.signedIn = false;
    who.guest.id = 4;
    Chat chat;
    chat.type = u"shop"_s;
    chat.typeId = 7;
    chats->addChat(chat);
    chats->setChat(chat);
    ChatComposer composer(chats.get(), nullptr);
    composer.setText(u"hi"_s);
    composer.send();
    server.on("POST", u"/api/send/message"_s,
        FakeReply::json(R"({"id": 5, "chat_id": 8, "status": 1, "uuid": "g"})"));
    MessageSender *sender = chats->sender(chats->chat().messages->first().uuid);
    // The composer has already started this sender, so the extra start() must leave the count at
    // one request.
    sender->start();
    // The reply's uuid "g" is not the one composed here, yet the sender takes id 5 from it: the
    // answer is matched to the request, not looked up by uuid.
    ASSERT_TRUE(waits::until([&] { return !sender->sending() && sender->message().id == 5; }));
    EXPECT_EQ(count(u"/api/send/message"_s), 1);
}

TEST_F(ChatControllerTest, AWaitingRecordingIsNotLostToTypedTextAndAFailedStartStaysIdle)
{
    auto recorder = std::make_unique<FakeAudioRecorder>();
    // The composer takes ownership of the recorder below. The plain pointer stays usable as long
    // as the composer lives, and the test needs it to make a later start fail.
    FakeAudioRecorder *fake = recorder.get();
    fake->folderPath = path();
    Chat chat;
    chat.type = u"cart"_s;
    chat.typeId = 3;
    chats->addChat(chat);
    chats->setChat(chat);
    ChatComposer composer(chats.get(), std::move(recorder));
    composer.startOrStopRecording();
    EXPECT_TRUE(composer.recording());
    // The same call starts and stops: the first one begins recording, the second ends it and
    // leaves a file waiting to be sent.
    composer.startOrStopRecording();
    ASSERT_TRUE(composer.recorded());
    EXPECT_EQ(AudioRecorder::wavePeaks(composer.recordedPath(), 5).size(), 5);

    composer.setText(u"and a word"_s);
    // One send() takes one thing. With text and a recording both waiting, the text goes first and
    // the recording goes with the next call, which makes two messages.
    composer.send();
    EXPECT_TRUE(composer.recorded()) << "the recording waits for its own send";
    composer.send();
    ASSERT_EQ(chats->chat().messages->size(), 2);
    const Message voice = chats->chat().messages->last();
    // A voice message has the outer type "photo"; only the type of the attached file says "audio".
    // Code that looks at the outer type alone would take it for a picture.
    EXPECT_EQ(voice.type, u"photo"_s);
    EXPECT_EQ(voice.photo->type, u"audio"_s);
    EXPECT_EQ(MessageSender::fileTypeOf(*voice.photo), u"audio"_s);

    fake->refuse = true;
    composer.startOrStopRecording();
    EXPECT_FALSE(composer.recording());
    // A refused start must also tell the user, besides leaving the composer idle.
    EXPECT_FALSE(shownErrors().isEmpty());
}

TEST_F(ChatControllerTest, TheDiscountPanelProposesAndRefusesOutOfRangeReductions)
{
    Chat chat = readJson<Chat>(QByteArray(R"({"id": 40, "type": "cart", "type_id": 3,
        "chatable": {"id": 3, "shop_id": 2, "currency_code": "XAF", "total": 10000, "amount": 10000}})"));
    chats->setChat(chat);
    DiscountForm form(chats.get());
    form.start();
    // Later checks use the price the form worked out. With 10000, a reduction of 10 percent gives
    // 10000 * 0.9 = 9000.
    const double amount = form.originalPrice();
    ASSERT_GT(amount, 0) << "the cart's total";
    form.setReductionType(u"percentage"_s);
    form.setReductionText(u"10"_s);
    EXPECT_DOUBLE_EQ(form.price(), amount * 0.9);
    EXPECT_TRUE(form.error().isEmpty());
    for (const auto &[type, text] :
        QList<std::pair<QString, QString>> { { u"percentage"_s, u"100"_s }, { u"percentage"_s, u"-5"_s },
            { u"amount"_s, QString::number(amount + 1) }, { u"amount"_s, u"ten"_s },
            { u"amount"_s, u"nan"_s }, { u"percentage"_s, u"nan"_s }, { u"amount"_s, u"inf"_s } }) {
        form.setReductionType(type);
        form.setReductionText(text);
        EXPECT_FALSE(form.error().isEmpty()) << type.toStdString() << " " << text.toStdString();
        // send() has to refuse by itself too, not rely on the panel to disable its button when
        // there is an error.
        EXPECT_FALSE(form.send());
    }
    // The loop left the form at an amount of "inf", so valid values are set again before the real
    // send.
    form.setReductionType(u"percentage"_s);
    form.setReductionText(u"10"_s);
    form.setComment(u"for you"_s);
    ASSERT_TRUE(form.send());
    const Message proposal = chats->chat().messages->last();
    EXPECT_EQ(proposal.type, u"discount"_s);
    EXPECT_EQ(proposal.discount->userId, 9);
    EXPECT_EQ(proposal.discount->shopId, 2);
    EXPECT_DOUBLE_EQ(proposal.discount->price, amount * 0.9);
    EXPECT_EQ(proposal.sent, 0);
    // The proposal leaves at once.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(last(u"/api/messages"_s).part("type")->data, "discount");
    // Clears the proposal's own post, so the count of 0 below speaks only of answerDiscount().
    server.reset();

    // The proposer never answers; the other party's answer changes only the
    // status and sends the whole message again.
    Message stored = proposal;
    // The copy is given an id, a sent mark and a uuid of its own, so it stands for a message the
    // server already knows and not for the proposal just composed.
    stored.id = 70;
    stored.sent = 1;
    stored.uuid = u"stored"_s;
    // The discount still names user 9, who is signed in, as its proposer, so the answer is ignored
    // without a request.
    chats->answerDiscount(stored, 1);
    EXPECT_EQ(server.requestCount(), 0);
    // With user 4 as the proposer, the signed-in user 9 becomes the other party, and the same call
    // now posts.
    stored.discount->userId = 4;
    server.on("POST", u"/api/messages"_s, FakeReply::json(R"({"id": 70, "type": "discount", "uuid": "stored",
        "messageable": {"status": 1, "price": 9000, "reduction": 10}})"));
    chats->answerDiscount(stored, 1);
    ASSERT_TRUE(server.waitForRequests(1));
    const QString sent = QString::fromUtf8(last(u"/api/messages"_s).part("messageable")->data);
    EXPECT_TRUE(sent.contains(u"\"status\":1"_s)) << sent.toStdString();
    // Either written form of the reduction will do, "10.0" as a string or 10 as a number. What
    // counts is that the answer still carries the reduction along with the new status.
    EXPECT_TRUE(sent.contains(u"\"reduction\":\"10.0\""_s) || sent.contains(u"\"reduction\":10"_s))
        << sent.toStdString();
}

} // namespace
