#include "platform/media/FileCache.h"
#include "support/FakeServer.h"
#include "support/StreamingServer.h"
#include "support/TempDir.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

// A file is kept under the kind its address names, else the kind the reply
// names (its file name, then its content type), and only a kind shown
// without running anything: a program or a script the server sends under
// any name is kept without a suffix the machine would run it by.
TEST_F(DiskFileCacheTest, AKeptFileIsNamedOnlyAsAShownKind)
{
    struct Case
    {
        const char *path;
        QByteArray type;
        QByteArray disposition;
        QString suffix;
        QByteArray body = "body";
    };
    const Case cases[] = {
        { "/exports/list.PDF", "text/html", {}, u".pdf"_s },
        { "/api/orders", "text/csv; charset=utf-8", {}, u".csv"_s },
        { "/api/orders/pdf", "application/octet-stream", "attachment; filename=\"orders.pdf\"", u".pdf"_s },
        { "/api/samples/1", "application/json", "attachment; filename*=UTF-8''r%C3%A9sum%C3%A9.xlsx",
            u".xlsx"_s },
        { "/setup.exe", "application/x-msdownload", {}, QString() },
        { "/invoice.pdf.exe", "application/octet-stream", "attachment; filename=\"invoice.pdf.lnk\"",
            QString() },
        { "/api/file", "text/html", "attachment; filename=\"shop.desktop\"", QString() },
        { "/run.sh", "text/plain", {}, u".txt"_s },
        { "/page.html", "text/html", {}, QString() },
        // A kind named by nothing but the file's first bytes.
        { "/api/orders/export", "application/octet-stream", {}, u".pdf"_s, "%PDF-1.4 body" },
        { "/api/orders/raw", "application/octet-stream", {}, QString(), "MZ body" },
    };
    DiskFileCache cache(filePath(u"files"_s), &network);
    QStringList wrong;
    for (const Case &c : cases) {
        FakeReply reply = FakeReply::text(c.body);
        reply.contentType = c.type;
        if (!c.disposition.isEmpty())
            reply = reply.withHeader("Content-Disposition", c.disposition);
        server.on("GET", QString::fromLatin1(c.path), reply);
        const QUrl url = server.url(QString::fromLatin1(c.path));
        const FetchedFile got = QCoro::waitFor(cache.download(url));
        const QString name = got ? QFileInfo(*got).fileName() : u"(none)"_s;
        if (!got || name.mid(40) != c.suffix || cache.lookup(url) != got.file || contentOf(*got) != c.body)
            wrong.append(QString::fromLatin1(c.path) + u" kept as "_s + name);
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u"\n"_s).toStdString();
}

// The same address fetched again as another kind keeps one file, the new.
TEST_F(DiskFileCacheTest, AnAddressFetchedAsAnotherKindKeepsOnlyTheNewFile)
{
    DiskFileCache cache(filePath(u"files"_s), &network);
    const QUrl url = server.url(u"/api/orders"_s);
    FakeReply csv = FakeReply::text("id,total");
    csv.contentType = "text/csv";
    server.on("GET", u"/api/orders"_s, csv);
    ASSERT_TRUE(QCoro::waitFor(cache.download(url)));
    server.reset();
    FakeReply pdf = FakeReply::text("%PDF-1.4");
    pdf.contentType = "application/pdf";
    server.on("GET", u"/api/orders"_s, pdf);
    const FetchedFile got = QCoro::waitFor(cache.download(url));
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->endsWith(u".pdf"_s));
    EXPECT_EQ(cache.lookup(url), got.file);
    EXPECT_EQ(QDir(cache.folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
