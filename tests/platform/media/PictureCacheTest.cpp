/*
 * Downloads pictures through the network managers that PictureCache creates and looks at what is
 * kept, what is fetched again and when a download is given up. The fetch helper turns each
 * asynchronous reply into a plain result, and the request counts of a local server tell a kept
 * picture from a new download. The last case checks PictureFixtures, which answers from memory in
 * place of a network.
 */
#include "platform/media/PictureCache.h"
#include "platform/media/PictureFixtures.h"
#include "support/FakeServer.h"
#include "support/StreamingServer.h"
#include "support/TempDir.h"

#include <QAbstractNetworkCache>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Fetched
{
    QByteArray bytes;
    bool fromCache = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

Fetched fetch(QNetworkAccessManager &access, const QUrl &url)
{
    std::unique_ptr<QNetworkReply> reply(access.get(QNetworkRequest(url)));
    QSignalSpy done(reply.get(), &QNetworkReply::finished);
    // A reply may already be finished here, and its signal would then never reach the spy, costing
    // the full 30 seconds. If that wait runs out, the error is still NoError, so callers should
    // not take it alone as proof of a complete download.
    if (!reply->isFinished())
        done.wait(30000);
    return { reply->readAll(), reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool(),
        reply->error() };
}

using PictureCacheTest = TempDir;

} // namespace

TEST_F(PictureCacheTest, APictureIsDownloadedOnceAlsoAcrossManagers)
{
    FakeServer server;
    ASSERT_TRUE(server.isListening());
    server.on("GET", u"/p/1.png"_s, FakeReply::text("picture bytes").withHeader("Content-Type", "image/png"));
    PictureCache cache(path() + u"/pictures"_s);
    const QUrl url = server.url(u"/p/1.png"_s);

    std::unique_ptr<QNetworkAccessManager> first(cache.create(nullptr));
    const Fetched a = fetch(*first, url);
    EXPECT_EQ(a.bytes, "picture bytes");
    EXPECT_FALSE(a.fromCache);
    // Another thread's manager (the engine makes one per loading thread), or
    // the next run, reads the same folder.
    std::unique_ptr<QNetworkAccessManager> second(cache.create(nullptr));
    const Fetched b = fetch(*second, url);
    EXPECT_EQ(b.bytes, "picture bytes");
    EXPECT_TRUE(b.fromCache);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(PictureCacheTest, AFailedDownloadIsNotKept)
{
    FakeServer server;
    server.on("GET", u"/p/missing.png"_s, FakeReply::error(404));
    PictureCache cache(path());
    std::unique_ptr<QNetworkAccessManager> access(cache.create(nullptr));
    const QUrl url = server.url(u"/p/missing.png"_s);
    EXPECT_NE(fetch(*access, url).error, QNetworkReply::NoError);
    // The second try has to reach the server again, which the count of two proves; a remembered
    // failure would leave it at one.
    EXPECT_NE(fetch(*access, url).error, QNetworkReply::NoError);
    EXPECT_EQ(server.requestCount(), 2);
}

// An address that never ends, or never finishes, is given up at its bound:
// the download fails (the view shows its missing picture) and the memory
// holds no more than the bound. The server sends from a thread of its own,
// as a remote one would, however busy this one is.
TEST_F(PictureCacheTest, APictureThatNeverEndsIsGivenUpAtItsBounds)
{
    struct Case
    {
        const char *name;
        StreamingServer::Mode mode;
        // Both deadlines stay below the 30 seconds the fetch helper waits, so a cut shows up as an
        // error and not as a wait that ran out.
        std::chrono::milliseconds deadline; // the flood must end by its size, long before
    };
    using std::chrono::milliseconds;
    for (const Case &c : { Case { "past the size", StreamingServer::Flood, milliseconds(20000) },
             Case { "past the deadline", StreamingServer::Trickle, milliseconds(500) } }) {
        SCOPED_TRACE(c.name);
        QThread serving;
        serving.start();
        auto *endless = new StreamingServer(c.mode);
        const QUrl url = endless->url(u"/p/endless.jpg"_s);
        // The address is read before the move, because afterwards the server belongs to the other
        // thread and must not be touched from this one.
        endless->moveToThread(&serving);
        PictureCache cache(path() + u"/pictures-"_s + QString::number(int(c.mode)),
            PictureCache::kDefaultMaxBytes, PictureLimits { .maxBytes = 1 << 20, .deadline = c.deadline });
        std::unique_ptr<QNetworkAccessManager> access(cache.create(nullptr));
        const Fetched got = fetch(*access, url);
        qint64 sent = 0;
        // The counter is read and the server deleted on the thread that owns it. The blocking call
        // returns only once that is done, which keeps the reference to the local variable valid
        // and lets the thread be stopped next.
        QMetaObject::invokeMethod(
            endless,
            [endless, &sent] {
                sent = endless->sent;
                delete endless;
            },
            Qt::BlockingQueuedConnection);
        serving.quit();
        serving.wait();
        EXPECT_EQ(got.error, QNetworkReply::OperationCanceledError);
        EXPECT_LE(got.bytes.size(), 1 << 20);
        // The bound is 64 MiB although the picture's limit is 1 MiB, since the server can push
        // bytes into socket buffers that the client never reads.
        EXPECT_LT(sent, qint64(64) << 20) << "given up long before the 200 MB on offer";
    }
}

TEST(PictureFixtures, ServesWhatItHoldsFailsTheRestAndCounts)
{
    PictureFixtures fixtures;
    const QUrl known(u"https://pictures.test/a.png"_s);
    const QUrl unknown(u"https://pictures.test/b.png"_s);
    fixtures.serve(known, "AAAA");
    std::unique_ptr<QNetworkAccessManager> access(fixtures.create(nullptr));

    const Fetched a = fetch(*access, known);
    EXPECT_EQ(a.error, QNetworkReply::NoError);
    EXPECT_EQ(a.bytes, "AAAA");
    // An address that was not served fails as not found, but its request is still counted: one for
    // each address, two in total.
    EXPECT_EQ(fetch(*access, unknown).error, QNetworkReply::ContentNotFoundError);
    EXPECT_EQ(fixtures.requests(known), 1);
    EXPECT_EQ(fixtures.requests(unknown), 1);
    EXPECT_EQ(fixtures.totalRequests(), 2);
}
