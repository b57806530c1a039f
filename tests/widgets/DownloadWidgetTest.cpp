/*
 * Drives DownloadFile against a local fake server, a disk cache and a handoff that records what it
 * is given, checking the requests sent and what is opened or shared. Every test sets the button's
 * url property, then blocks until the task returned by fetchAndHand ends, so the assertions see a
 * finished download. The flag passed to fetchAndHand decides whether a kept copy may serve: false
 * reuses it, true asks the server again.
 */
#include "widgets/DownloadFile.h"

#include "core/messages/MessageService.h"
#include "platform/media/FileCache.h"
#include "platform/media/FileHandoff.h"
#include "services/ApiTestSupport.h"
#include "support/StreamingServer.h"

#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The button is handed plain pointers to the cache and the handoff. Members are destroyed in
// reverse order, so declaring the button after both makes it go first.
class DownloadWidgetTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        cache = std::make_unique<DiskFileCache>(filePath(u"cache"_s), &network);
        button.setServices(cache.get(), &handoff);
        server.on("GET", u"/api/exports/orders.csv"_s, FakeReply::text("id,total\n1,1500\n"));
    }

    // waitFor runs an event loop until the task ends, so network replies and timers are handled
    // while the test is blocked here.
    void tapAndWait(bool twice)
    {
        button.setProperty("url", serverUrl);
        QCoro::waitFor(button.fetchAndHand(twice));
    }

    std::unique_ptr<DiskFileCache> cache;
    FakeFileHandoff handoff;
    DownloadFile button;
    // Built while the fixture is constructed, before SetUp runs, so the server must already be
    // able to give its address by then.
    QString serverUrl = server.url(u"/api/exports/orders.csv"_s).toString();
};

TEST_F(DownloadWidgetTest, AFileFromTheApiHostCarriesTheSessionsBearerAndIsKeptForTheNextTap)
{
    storeToken(u"tok-1"_s);
    tapAndWait(false);
    // ASSERT leaves the test at once, which keeps lastRequest, and opened.first() further down,
    // from being read when nothing was recorded.
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().header("Authorization"), QByteArray("Bearer tok-1"));
    EXPECT_EQ(server.lastRequest().header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    ASSERT_EQ(handoff.opened.size(), 1);
    QFile file(handoff.opened.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("id,total\n1,1500\n"));
    EXPECT_FALSE(button.loading());

    tapAndWait(false);
    EXPECT_EQ(server.requestCount(), 1) << "the second tap opens the kept copy";
    EXPECT_EQ(handoff.opened.size(), 2);

    tapAndWait(true);
    EXPECT_EQ(server.requestCount(), 2) << "a double tap fetches again";
}

TEST_F(DownloadWidgetTest, WithoutAStoredTokenTheBearerIsEmpty)
{
    tapAndWait(false);
    ASSERT_EQ(server.requestCount(), 1);
    // HTTP drops the blank after the scheme when nothing follows it.
    EXPECT_EQ(server.lastRequest().header("Authorization").trimmed(), QByteArray("Bearer"));
}

TEST_F(DownloadWidgetTest, AnotherHostNeverSeesTheBearer)
{
    // A token is stored so that a missing header can only come from the host check, not from an
    // empty session.
    storeToken(u"tok-1"_s);
    FakeServer other;
    other.on("GET", u"/exports/orders.csv"_s, FakeReply::text("x"));
    // The second address reaches this same server under another name, so it needs the route too.
    // Each server should then count one request.
    server.on("GET", u"/exports/orders.csv"_s, FakeReply::text("x"));
    const QStringList elsewhere {
        other.url(u"/exports/orders.csv"_s).toString(), // another port on this machine
        u"http://localhost:%1/exports/orders.csv"_s.arg(server.port()), // another host name
    };
    for (const QString &url : elsewhere) {
        SCOPED_TRACE(url.toStdString());
        button.setProperty("url", url);
        QCoro::waitFor(button.fetchAndHand(true));
    }
    ASSERT_EQ(other.requestCount(), 1);
    EXPECT_TRUE(other.lastRequest().header("Authorization").isNull());
    ASSERT_EQ(server.requestCount(), 1);
    // isNull is stricter than isEmpty on a QByteArray: an empty value that is not null would fail
    // here.
    EXPECT_TRUE(server.lastRequest().header("Authorization").isNull());
    EXPECT_EQ(handoff.opened.size(), 2);
}

TEST_F(DownloadWidgetTest, AFailedDownloadEndsTheSpinnerAndHandsNothingOn)
{
    server.reset();
    server.on("GET", u"/api/exports/orders.csv"_s, FakeReply::error(403, u"Forbidden"_s));
    // With share set, a successful download would land in shared and not in opened, so both lists
    // are checked below.
    button.setProperty("share", true);
    tapAndWait(false);
    EXPECT_FALSE(button.loading());
    EXPECT_TRUE(handoff.opened.isEmpty());
    EXPECT_TRUE(handoff.shared.isEmpty());
    EXPECT_FALSE(cache->lookup(QUrl(serverUrl))) << "a refused answer is not kept";
}

// The console names where a download went, never the query it carried (a
// signed address's key, a search).
TEST_F(DownloadWidgetTest, ConsoleLinesOfADownloadNameItsPathWithoutTheQuery)
{
    server.reset();
    server.on("GET", u"/api/exports/orders.csv"_s, FakeReply::error(403, u"Forbidden"_s));
    ConsoleLines console;
    // Both query values are looked for afterwards, so dropping just the signature from the console
    // would not be enough.
    button.setProperty("url", serverUrl + u"?signature=key-secret-1&from=2026"_s);
    QCoro::waitFor(button.fetchAndHand(false));
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().queryValue(u"signature"_s), u"key-secret-1"_s) << "the query is sent";
    // These two checks prove that lines were captured. Without them, the two absence checks below
    // would also pass on a silent console.
    EXPECT_FALSE(console.matching(u"/api/exports/orders.csv"_s).isEmpty());
    EXPECT_FALSE(console.matching(u"download failed"_s).isEmpty());
    EXPECT_TRUE(console.matching(u"key-secret-1"_s).isEmpty());
    EXPECT_TRUE(console.matching(u"from=2026"_s).isEmpty());
}

// An export the server trickles is cut at the download's bound: the person
// is told, the spinner ends and nothing is opened.
TEST_F(DownloadWidgetTest, ADownloadCutAtItsBoundTellsThePerson)
{
    MessageService bars;
    button.setServices(cache.get(), &handoff, &bars);
    // 300 ms is far below the 8 s after which the server is removed, so a working bound ends the
    // wait first and the timer only keeps a broken one from hanging the run.
    cache->deadline = std::chrono::milliseconds(300);
    auto endless = std::make_unique<StreamingServer>(StreamingServer::Trickle);
    button.setProperty("url", endless->url(u"/api/exports/orders.pdf"_s).toString());
    // Unbounded, the download would wait for ever: the server goes after 8 s.
    QTimer::singleShot(8000, &network, [&endless] { endless.reset(); });
    QCoro::waitFor(button.fetchAndHand(false));
    EXPECT_FALSE(button.loading());
    EXPECT_TRUE(handoff.opened.isEmpty());
    ASSERT_EQ(bars.rowCount(), 1);
    EXPECT_EQ(bars.data(bars.index(0), MessageService::MessageRole).toString(),
        u"The download took too long and was stopped. Please try again."_s);
}

// A file the server sends as a program, whatever it is called, is kept but
// never handed to the machine's default application, which would run it:
// the person is told. An export its reply names a document opens.
TEST_F(DownloadWidgetTest, OnlyADocumentIsOpenedAndAProgramIsRefusedWithAWord)
{
    MessageService bars;
    button.setServices(cache.get(), &handoff, &bars);
    FakeReply program = FakeReply::text("MZ");
    // The reply's type marks this as a program; the body is just two characters of text.
    program.contentType = "application/x-msdownload";
    server.on("GET", u"/api/exports/orders.exe"_s, program);
    button.setProperty("url", server.url(u"/api/exports/orders.exe"_s).toString());
    QCoro::waitFor(button.fetchAndHand(false));
    EXPECT_TRUE(handoff.opened.isEmpty());
    ASSERT_EQ(bars.rowCount(), 1);
    EXPECT_EQ(bars.data(bars.index(0), MessageService::MessageRole).toString(),
        u"This file is not a document and was not opened."_s);

    FakeReply csv = FakeReply::text("id,total\n");
    csv.contentType = "text/csv";
    server.on("GET", u"/api/orders"_s, csv);
    // The path has no suffix and a query follows it, so the .csv checked below cannot be copied
    // from the address; the reply's text/csv type is what names it.
    button.setProperty("url", server.url(u"/api/orders"_s).toString() + u"?download=1"_s);
    QCoro::waitFor(button.fetchAndHand(false));
    // The refused program left this list empty, so the one entry is the export.
    ASSERT_EQ(handoff.opened.size(), 1);
    EXPECT_TRUE(handoff.opened.first().endsWith(u".csv"_s));
}

TEST_F(DownloadWidgetTest, ShareHandsTheFileToTheShareFacility)
{
    // This uses the reply registered in SetUp, so the property alone moves the file from opened to
    // shared.
    button.setProperty("share", true);
    tapAndWait(false);
    EXPECT_EQ(handoff.shared.size(), 1);
    EXPECT_TRUE(handoff.opened.isEmpty());
}

} // namespace
