// The session's shops as the running program keeps them: a server that
// names tens of thousands of shops cannot make every start read them all.

#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "support/FakeServer.h"
#include "support/ProgramOptions.h"
#include "support/TempDir.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QQuickStyle>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A shop as a hostile list names it: with a sub-shop and a parent, each
// with their own.
QByteArray shopJson(int id)
{
    return u"{\"id\":%1,\"title\":\"Shop %1\",\"slug\":\"shop-%1\",\"shops\":[{\"id\":%2,\"title\":\"Sub\","
           "\"shops\":[{\"id\":%3,\"title\":\"Deep\"}]}]}"_s.arg(id)
               .arg(id + 1000000)
               .arg(id + 2000000)
               .toUtf8();
}

constexpr qint64 kKeptShopBytes = 8 * 1024;

QByteArray shopsJson(int count)
{
    QByteArray out = "[";
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            out += ',';
        out += shopJson(i);
    }
    return out + ']';
}

class SessionShopsProgramTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
    }
    void start()
    {
        startUp.reset();
        startUp = std::make_unique<StartUp>(programOptions(path(), server));
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        auth = AuthController::instance();
        ASSERT_NE(auth, nullptr);
        WAIT_FOR(auth->listsRestored());
    }
    qint64 userFileBytes() const { return QFileInfo(filePath(u"user.json"_s)).size(); }

    FakeServer server;
    std::unique_ptr<StartUp> startUp;
    AuthController *auth = nullptr;
};

// A kept shop is stored in its full form, with its one level of sub-shops:
// about 5 KB each here. The file stays under 8 KB times the bound, whatever
// the server sent.
TEST_F(SessionShopsProgramTest, AnOversizedShopListIsKeptAndStoredWithinTheBound)
{
    const qsizetype bound = AuthController::maxShops;
    {
        // What an older run stored: 50,000 shops, about 5 MB.
        KvStore store(path());
        store.open(u"user"_s)->write(u"shops"_s, shopsJson(50000));
        ASSERT_TRUE(store.flush());
    }
    ASSERT_GT(userFileBytes(), 4 << 20);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_EQ(auth->shops().size(), bound);
    EXPECT_EQ(auth->shops().constFirst().id, 1);
    EXPECT_TRUE(auth->shops().constFirst().shops.constFirst().shops.isEmpty()) << "one level of nesting";
    ASSERT_TRUE(startUp->store()->flush());
    WAIT_FOR(startUp->store()->flush() && userFileBytes() < bound * kKeptShopBytes) << userFileBytes();

    // A fresh list from the server is bounded the same way.
    QList<Shop> many;
    for (int i = 1; i <= 77101; ++i) {
        Shop shop;
        shop.id = i;
        shop.title = u"Shop %1"_s.arg(i);
        many.append(shop);
    }
    auth->setShops(many);
    EXPECT_EQ(auth->shops().size(), bound);
    KvContainer *user = startUp->store()->container(u"user"_s);
    WAIT_FOR(!user->read(u"shops"_s).contains("\"Sub\""));
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(auth->shops().size(), bound);
    EXPECT_EQ(auth->shops().constLast().id, bound);
    EXPECT_LT(userFileBytes(), bound * kKeptShopBytes);
}

} // namespace
