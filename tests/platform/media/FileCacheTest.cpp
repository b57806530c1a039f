#include "platform/media/FileCache.h"
#include "support/FakeServer.h"
#include "support/StreamingServer.h"
#include "support/TempDir.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTimer>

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
    EXPECT_EQ(cache.lookup(url), file.file);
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

// A server that sends a byte every 50 ms is never silent long enough for
// the silence bound: the bound on the whole download ends it, and the file
// kept before under the address is left as it was, with nothing beside it.
TEST_F(DiskFileCacheTest, ATricklingServerIsCutAtTheWholeDownloadsBoundAndLeavesTheKeptFile)
{
    DiskFileCache cache(filePath(u"files"_s), &network);
    cache.timeout = std::chrono::seconds(5);
    cache.deadline = std::chrono::milliseconds(400);
    auto endless = std::make_unique<StreamingServer>(StreamingServer::Trickle);
    const QUrl url = endless->url(u"/api/exports/orders.pdf"_s);
    ASSERT_TRUE(QDir().mkpath(cache.folder()));
    {
        QFile kept(cache.fileFor(url));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
    }
    // Without a bound the download would wait for ever: the server goes
    // after 8 s so that the case ends either way.
    QTimer::singleShot(8000, &network, [&endless] { endless.reset(); });
    QElapsedTimer took;
    took.start();
    const FetchedFile got = QCoro::waitFor(cache.download(url));
    EXPECT_FALSE(got);
    EXPECT_EQ(got.cut, FetchedFile::Cut::TooLong);
    EXPECT_LT(took.elapsed(), 4000);
    EXPECT_EQ(contentOf(cache.fileFor(url)), QByteArray("kept"));
    EXPECT_EQ(QDir(cache.folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
