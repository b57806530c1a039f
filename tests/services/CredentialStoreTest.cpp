#include "platform/cloud/CredentialStore.h"
#include "support/TempDir.h"

#include <QCoro/QCoroTask>
#include <QDirIterator>
#include <QFile>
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
