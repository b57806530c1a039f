// Opening the conversation about a record: found or made, for whom, and
// the route it opens.

#include "features/chat/ChatApp.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/chat/providers/ChatProvider.h"
#include "providers/UploadProvider.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Records the routes that ChatApp opens instead of navigating, and gives each test its own
// ChatController, so conversations held by one test do not reach the next.
class ChatAppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Navigation::Hooks hooks;
        hooks.to = [this](const QString &route) { routes.append(route); };
        Navigation::install(hooks);
    }
    // The hook captures this fixture, so it is replaced by empty hooks before the fixture is
    // destroyed.
    void TearDown() override { Navigation::install({}); }

    static ChatSession signedInAs(qint64 id)
    {
        ChatSession s;
        s.signedIn = true;
        s.user = User(id, u"Ama"_s);
        return s;
    }
    static Order order(qint64 id)
    {
        Order o;
        o.id = id;
        o.reference = u"O%1"_s.arg(id);
        return o;
    }

    // No box and no session are given here. Who is signed in reaches openChat() as an argument
    // instead.
    ChatController chats { { .messages = MessageService::instance(),
        .chats = &ChatProvider::instance(),
        .uploads = &UploadProvider::instance() } };
    QStringList routes;
};

TEST_F(ChatAppTest, aNewConversationAboutAnOrderIsTheUsersAndOpensWithChatIdZero)
{
    ChatApp::openChat(QVariant::fromValue(order(31)), 31, u"order"_s, chats, signedInAs(7));
    ASSERT_EQ(chats.chats().size(), 1);
    const Chat &made = chats.chat();
    EXPECT_EQ(made.id, 0);
    EXPECT_EQ(made.type, u"order"_s);
    EXPECT_EQ(made.typeId, 31);
    EXPECT_EQ(made.creatorId, 7);
    ASSERT_TRUE(made.creator);
    EXPECT_EQ(made.creator->id, 7);
    EXPECT_EQ(made.guestId, 0);
    ASSERT_TRUE(made.order);
    EXPECT_EQ(made.order->reference, u"O31"_s);
    // The 0 in the route is the id of a conversation the server has not numbered yet; type and
    // record id tell it apart from others.
    EXPECT_EQ(routes, QStringList { u"/chats/0/order/31"_s });

    // A guest's conversation is the guest's.
    ChatSession guest;
    guest.guest.id = 55;
    ChatApp::openChat(QVariant::fromValue(order(32)), 32, u"order"_s, chats, guest);
    EXPECT_EQ(chats.chat().guestId, 55);
    EXPECT_EQ(chats.chat().creatorId, 0);
    // Order 32 does not match the conversation held for order 31, so a second one is added.
    EXPECT_EQ(chats.chats().size(), 2);
}

TEST_F(ChatAppTest, aHeldConversationIsReusedWithItsServerId)
{
    Chat held;
    held.id = 44;
    held.type = u"order"_s;
    held.typeId = 31;
    held.creatorId = 9;
    chats.addChat(held);
    // The status 5 exists only in the record passed in, so finding it later on the held
    // conversation proves that the record was put there.
    Order fresher = order(31);
    fresher.status = 5;
    ChatApp::openChat(QVariant::fromValue(fresher), 31, u"order"_s, chats, signedInAs(7));
    ASSERT_EQ(chats.chats().size(), 1);
    EXPECT_EQ(chats.chat().id, 44);
    EXPECT_EQ(chats.chat().creatorId, 9) << "the one who opened it stays its creator";
    ASSERT_TRUE(chats.chats().first().order);
    EXPECT_EQ(chats.chats().first().order->status, 5) << "the record given becomes its chatable";
    EXPECT_EQ(routes, QStringList { u"/chats/44/order/31"_s });

    // Another user's conversation with me is found from my side too.
    Chat withMe;
    withMe.id = 45;
    withMe.type = u"user"_s;
    // The held conversation points at user 7, who is signed in, and was created by user 5. Opening
    // user 5 has to match with the two sides swapped.
    withMe.typeId = 7;
    withMe.creatorId = 5;
    chats.addChat(withMe);
    ChatApp::openChat(QVariant::fromValue(User(5, u"Kofi"_s)), 5, u"user"_s, chats, signedInAs(7));
    EXPECT_EQ(chats.chat().id, 45);
    EXPECT_EQ(chats.chats().size(), 2);
    // The route carries the id that was asked for, 5, and not the 7 stored as typeId in the
    // conversation.
    EXPECT_EQ(routes.last(), u"/chats/45/user/5"_s);
}

} // namespace
