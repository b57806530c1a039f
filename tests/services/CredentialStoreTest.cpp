#include "platform/cloud/CredentialStore.h"
#include "support/HeldCredentials.h"
#include "support/TempDir.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QDirIterator>
#include <QFile>
#include <QPromise>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(CredentialStoreTest, MemoryStoreReadsWritesAndSignalsRealChanges)
{
    CredentialStore store;
    QSignalSpy changed(&store, &CredentialStore::changed);
    store.write(QStringLiteral("token"), "secret");
    store.write(QStringLiteral("token"), "secret");
    EXPECT_EQ(store.read(QStringLiteral("token")), "secret");
    store.remove(QStringLiteral("token"));
    store.remove(QStringLiteral("token"));
    EXPECT_FALSE(store.contains(QStringLiteral("token")));
    EXPECT_EQ(changed.count(), 2);
}

QCoro::Task<> loadInto(
    KeychainCredentialStore *store, QStringList keys, bool *loaded, QFuture<void> after = {})
{
    QCoro::Task<> reading = store->load(std::move(keys), std::move(after));
    co_await std::move(reading);
    *loaded = true;
}

// The service is read on its own thread while the program goes on: what the
// program writes or removes meanwhile is what stays, in memory and in the
// service, and the rest comes from the service.
TEST(CredentialStoreTest, WritesMadeWhileTheServiceIsReadWinOverTheReadValues)
{
    auto service = std::make_shared<HeldCredentials>(
        QHash<QString, QByteArray> {
            { QStringLiteral("token"), "stored" },
            { QStringLiteral("guest_token"), "guest" },
            { QStringLiteral("sign_in"), "provider" },
        },
        true);
    KeychainCredentialStore store(QStringLiteral("quorvel-test"), service);
    bool loaded = false;
    const QStringList keys { QStringLiteral("token"), QStringLiteral("guest_token"),
        QStringLiteral("sign_in"), QStringLiteral("absent") };
    QCoro::Task<> loading = loadInto(&store, keys, &loaded);
    store.write(QStringLiteral("token"), "fresh");
    store.remove(QStringLiteral("guest_token"));
    service->open();
    WAIT_FOR(loaded);
    EXPECT_NE(service->readOn(), QThread::currentThread());
    EXPECT_EQ(store.read(QStringLiteral("token")), "fresh");
    EXPECT_FALSE(store.contains(QStringLiteral("guest_token")));
    EXPECT_EQ(store.read(QStringLiteral("sign_in")), "provider");
    EXPECT_FALSE(store.contains(QStringLiteral("absent")));
    WAIT_EQ(service->writes(), 2);
    EXPECT_EQ(service->held().value(QStringLiteral("token")), "fresh");
    EXPECT_FALSE(service->held().contains(QStringLiteral("guest_token")));
    // After the read, writes go on reaching the service.
    store.write(QStringLiteral("sign_in"), "renewed");
    WAIT_EQ(service->held().value(QStringLiteral("sign_in")), QByteArray("renewed"));
}

// A load held back (until the window's first frame) asks the service only
// once let go, and what the program wrote or removed before still wins; a
// hold given up asks nothing.
TEST(CredentialStoreTest, AHeldLoadAsksTheServiceOnlyOnceLetGo)
{
    for (const bool letGo : { true, false }) {
        SCOPED_TRACE(letGo ? "let go" : "given up");
        auto service = std::make_shared<HeldCredentials>(QHash<QString, QByteArray> {
            { QStringLiteral("token"), "stored" },
            { QStringLiteral("guest_token"), "guest" },
            { QStringLiteral("sign_in"), "provider" },
        });
        KeychainCredentialStore store(QStringLiteral("quorvel-test"), service);
        QPromise<void> hold;
        hold.start();
        bool loaded = false;
        QCoro::Task<> loading = loadInto(&store,
            { QStringLiteral("token"), QStringLiteral("guest_token"), QStringLiteral("sign_in") }, &loaded,
            hold.future());
        store.write(QStringLiteral("token"), "fresh");
        store.remove(QStringLiteral("guest_token"));
        // The keychain thread takes its calls in turn: once both changes
        // reached the service, a read asked for at the load would have run.
        WAIT_EQ(service->writes(), 2);
        EXPECT_EQ(service->readOn(), nullptr);
        if (!letGo)
            hold.future().cancel();
        hold.finish();
        WAIT_FOR(loaded);
        store.write(QStringLiteral("token"), "later");
        WAIT_EQ(service->writes(), 3);
        EXPECT_EQ(service->readOn() != nullptr, letGo);
        EXPECT_EQ(store.read(QStringLiteral("token")), "later");
        EXPECT_FALSE(store.contains(QStringLiteral("guest_token")));
        EXPECT_EQ(store.read(QStringLiteral("sign_in")), letGo ? QByteArray("provider") : QByteArray());
        EXPECT_FALSE(service->held().contains(QStringLiteral("guest_token")));
    }
}

class KeychainFallbackTest : public TempDir
{
};

// Without a credential service (as on this build machine) the values stay in
// memory for the run, and nothing is written to any file.
TEST_F(KeychainFallbackTest, NoServiceKeepsValuesInMemoryOnly)
{
    qputenv("HOME", path().toUtf8());
    qputenv("XDG_DATA_HOME", path().toUtf8());
    qputenv("XDG_CONFIG_HOME", path().toUtf8());
    KeychainCredentialStore store(QStringLiteral("quorvel-test"));
    QCoro::waitFor(store.load({ QStringLiteral("token") }));
    if (store.available())
        GTEST_SKIP() << "a credential service answers here";
    store.write(QStringLiteral("token"), "s3cr3t-value");
    EXPECT_EQ(store.read(QStringLiteral("token")), "s3cr3t-value");
    QDirIterator it(path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("s3cr3t-value")) << file.fileName().toStdString();
    }
}

} // namespace
