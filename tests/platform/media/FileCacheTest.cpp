#include "platform/media/FileCache.h"
#include "support/FakeServer.h"
#include "support/TempDir.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DiskFileCacheTest : public TempDir
{
protected:
    FakeServer server;
    QNetworkAccessManager network;
};

TEST_F(DiskFileCacheTest, KeepsAFileUnderItsAddressAndReplacesItOnlyWithAGoodOne)
{
    DiskFileCache cache(filePath(u"files"_s), &network);
    const QUrl url = server.url(u"/exports/list.pdf"_s);
    EXPECT_FALSE(cache.lookup(url));

    server.on("GET", u"/exports/list.pdf"_s, FakeReply::text("first"));
    const auto file = QCoro::waitFor(cache.download(url, { { "X-Test", "1" } }));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->endsWith(u".pdf"_s));
    EXPECT_EQ(cache.lookup(url), file);
    EXPECT_EQ(contentOf(*file), QByteArray("first"));
    EXPECT_EQ(server.lastRequest().header("X-Test"), QByteArray("1"));

    server.reset();
    server.on("GET", u"/exports/list.pdf"_s, FakeReply::error(500));
    EXPECT_FALSE(QCoro::waitFor(cache.download(url)));
    EXPECT_EQ(contentOf(*file), QByteArray("first")) << "a failed fetch keeps the older file";

    server.reset();
    server.on("GET", u"/exports/list.pdf"_s, FakeReply::text("second"));
    ASSERT_TRUE(QCoro::waitFor(cache.download(url)));
    EXPECT_EQ(contentOf(*file), QByteArray("second"));
}

TEST_F(DiskFileCacheTest, RefusesAFileOverItsCapAndAddressesThatAreNotWeb)
{
    DiskFileCache cache(filePath(u"files"_s), &network);
    cache.maxBytes = 1000;
    const QUrl url = server.url(u"/big.bin"_s);
    server.on("GET", u"/big.bin"_s, FakeReply::text(QByteArray(5000, 'x')));
    EXPECT_FALSE(QCoro::waitFor(cache.download(url)));
    EXPECT_FALSE(cache.lookup(url));

    EXPECT_FALSE(QCoro::waitFor(cache.download(QUrl::fromLocalFile(filePath(u"x"_s)))));
}

TEST_F(DiskFileCacheTest, ABearerDoesNotFollowARedirectToAnotherHost)
{
    FakeServer other;
    other.on("GET", u"/file.csv"_s, FakeReply::text("elsewhere"));
    FakeReply moved = FakeReply::text("", 302).withHeader("Location", other.url(u"/file.csv"_s).toEncoded());
    server.on("GET", u"/file.csv"_s, moved);
    DiskFileCache cache(filePath(u"files"_s), &network);
    EXPECT_FALSE(
        QCoro::waitFor(cache.download(server.url(u"/file.csv"_s), { { "Authorization", "Bearer secret" } })));
    EXPECT_EQ(other.requestCount(), 0);
}

} // namespace
