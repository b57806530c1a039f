/*
 * Sends real requests through QNetworkAccessManager to a FakeServer and checks both ends: what the
 * client got back and what the server recorded. Each test scripts its replies first, then sends,
 * and looks at the recorded requests last. Sending is asynchronous, so `wait` runs an event loop
 * until the reply finishes and copies the outcome into a plain value. Client and server share that
 * loop.
 */
#include "support/FakeServer.h"

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <gtest/gtest.h>

namespace {

// What is left of a reply once the reply object is gone. A `status` of 0 means that no HTTP status
// arrived, since the missing attribute converts to 0.
struct Answer
{
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

class FakeServerTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test sends to port 0.
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    // Takes over `reply`: it is scheduled for deletion here, so callers must not use the pointer
    // afterwards.
    Answer wait(QNetworkReply *reply)
    {
        // A reply that has already finished will not emit `finished` again, and a loop started for
        // it would never quit.
        if (!reply->isFinished()) {
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
        }
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A failed request can leave the reply closed, and reading a closed device only yields a
        // warning; the body then stays empty.
        if (reply->isOpen())
            answer.body = reply->readAll();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        answer.error = reply->error();
        reply->deleteLater();
        return answer;
    }

    // A timeout of 0 sets no limit on the transfer. Requests go through the shared `nam`, which
    // may reuse a connection between calls.
    Answer get(const QString &path, int transferTimeoutMs = 0)
    {
        QNetworkRequest request(server.url(path));
        if (transferTimeoutMs > 0)
            request.setTransferTimeout(transferTimeoutMs);
        return wait(nam.get(request));
    }

    // Declared before `nam`, so it is destroyed after it: the client goes first.
    FakeServer server;
    QNetworkAccessManager nam;
};

TEST_F(FakeServerTest, RecordsMethodPathQueryHeadersAndBody)
{
    server.on("POST", QStringLiteral("/v1/orders"), FakeReply::json(R"({"id":7})", 201));
    // The percent-encoded bytes are UTF-8 for "é"; the query check below expects the decoded text.
    QNetworkRequest request(server.url(QStringLiteral("/v1/orders?page=2&search=caf%C3%A9")));
    request.setRawHeader("Authorization", "Bearer abc");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const Answer answer = wait(nam.post(request, QByteArrayLiteral(R"({"title":"x"})")));

    EXPECT_EQ(answer.status, 201);
    EXPECT_EQ(answer.body, QByteArrayLiteral(R"({"id":7})"));
    ASSERT_EQ(server.requestCount(), 1);
    const FakeRequest recorded = server.lastRequest();
    EXPECT_EQ(recorded.method, QByteArrayLiteral("POST"));
    EXPECT_EQ(recorded.path, QStringLiteral("/v1/orders"));
    EXPECT_EQ(recorded.queryValue(QStringLiteral("page")), QStringLiteral("2"));
    EXPECT_EQ(recorded.queryValue(QStringLiteral("search")), QStringLiteral("café"));
    EXPECT_EQ(recorded.header("authorization"), QByteArrayLiteral("Bearer abc"));
    EXPECT_EQ(recorded.body, QByteArrayLiteral(R"({"title":"x"})"));
    EXPECT_TRUE(recorded.parts.isEmpty());
}

TEST_F(FakeServerTest, AnswersEachKindOfScriptedReply)
{
    struct Case
    {
        const char *name;
        FakeReply reply;
        int status;
        QByteArray body;
        QNetworkReply::NetworkError error;
    };
    // Qt has no error code of its own for 422 or 502, so they fall into the generic content and
    // server errors, while 500 has a specific one.
    const Case cases[] = {
        { "json", FakeReply::json(R"({"data":[]})"), 200, R"({"data":[]})", QNetworkReply::NoError },
        { "error with message", FakeReply::error(422, QStringLiteral("Invalid phone")), 422,
            R"({"message":"Invalid phone"})", QNetworkReply::UnknownContentError },
        { "error without message", FakeReply::error(500), 500, "{}", QNetworkReply::InternalServerError },
        { "not json", FakeReply::text("<html>oops</html>", 502), 502, "<html>oops</html>",
            QNetworkReply::UnknownServerError },
        { "no reply", FakeReply::noReply(), 0, "", QNetworkReply::RemoteHostClosedError },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears the recorded requests, so the count checked at the end of the loop belongs
        // to this case alone.
        server.reset();
        server.on("GET", QStringLiteral("/x"), c.reply);
        // A fresh manager each time: no connection is reused after a close.
        QNetworkAccessManager fresh;
        const Answer answer = wait(fresh.get(QNetworkRequest(server.url(QStringLiteral("/x")))));
        EXPECT_EQ(answer.status, c.status);
        EXPECT_EQ(answer.body, c.body);
        EXPECT_EQ(answer.error, c.error);
        EXPECT_GE(server.requestCount(), 1);
    }
}

TEST_F(FakeServerTest, RouteRepliesGoInOrderAndTheLastRepeats)
{
    server.on("GET", QStringLiteral("/a"), FakeReply::json(R"("first")"));
    server.on("GET", QStringLiteral("/a"), FakeReply::json(R"("second")"));
    server.enqueue(FakeReply::json(R"("queued 1")"));
    server.enqueue(FakeReply::json(R"("queued 2")"));

    EXPECT_EQ(get(QStringLiteral("/a")).body, QByteArrayLiteral(R"("first")"));
    EXPECT_EQ(get(QStringLiteral("/a")).body, QByteArrayLiteral(R"("second")"));
    EXPECT_EQ(get(QStringLiteral("/a")).body, QByteArrayLiteral(R"("second")"));
    EXPECT_EQ(get(QStringLiteral("/b")).body, QByteArrayLiteral(R"("queued 1")"));
    EXPECT_EQ(get(QStringLiteral("/c")).body, QByteArrayLiteral(R"("queued 2")"));

    // "/c" was answered from the queue a moment ago, but a queued reply is used up and does not
    // stick to its path.
    const Answer unscripted = get(QStringLiteral("/c"));
    EXPECT_EQ(unscripted.status, 404);
    EXPECT_TRUE(
        QJsonDocument::fromJson(unscripted.body).object().value(QStringLiteral("message")).isString());
    // Three requests to "/a", one to "/b" and two to "/c": the unscripted one is recorded too.
    EXPECT_EQ(server.requestCount(), 6);
}

TEST_F(FakeServerTest, SlowReplyArrivesLateOrTimesTheClientOut)
{
    server.on("GET", QStringLiteral("/slow"), FakeReply::json(R"({"ok":true})").delayed(300));
    EXPECT_EQ(get(QStringLiteral("/slow")).body, QByteArrayLiteral(R"({"ok":true})"));

    server.on("GET", QStringLiteral("/slower"), FakeReply::json("{}").delayed(5000));
    QNetworkAccessManager fresh;
    QNetworkRequest request(server.url(QStringLiteral("/slower")));
    // The client gives up after 100 ms, long before the 5000 ms delay ends, so no status has come.
    request.setTransferTimeout(100);
    const Answer answer = wait(fresh.get(request));
    EXPECT_EQ(answer.status, 0);
    EXPECT_NE(answer.error, QNetworkReply::NoError);
}

TEST_F(FakeServerTest, ParsesMultipartParts)
{
    server.on("POST", QStringLiteral("/fileupload"), FakeReply::json(R"({"path":"a.jpg"})"));
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart field;
    field.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral(R"(form-data; name="folder")"));
    field.setBody("products");
    QHttpPart file;
    file.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral(R"(form-data; name="file"; filename="a.jpg")"));
    file.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/jpeg"));
    // The line starting with two dashes resembles a multipart delimiter, so a parser that splits
    // without matching the full boundary would cut the data here. The array takes 26 bytes with
    // its terminator, and 25 are sent.
    static const char raw[] = "\xFF\xD8\r\n--not-a-boundary\r\n\x00\xFF\xD9";
    const QByteArray bytes(raw, sizeof raw - 1); // the NUL inside counts, the final one does not
    file.setBody(bytes);
    multi->append(field);
    multi->append(file);
    QNetworkReply *reply = nam.post(QNetworkRequest(server.url(QStringLiteral("/fileupload"))), multi);
    // `post` does not take ownership, and the parts must outlive the transfer. As a child of the
    // reply, `multi` is deleted with it after `wait`.
    multi->setParent(reply);
    EXPECT_EQ(wait(reply).status, 200);

    const FakeRequest recorded = server.lastRequest();
    ASSERT_EQ(recorded.parts.size(), 2);
    // Fatal on null, because the next line dereferences the pointer.
    ASSERT_NE(recorded.part("folder"), nullptr);
    EXPECT_EQ(recorded.part("folder")->data, QByteArrayLiteral("products"));
    ASSERT_NE(recorded.part("file"), nullptr);
    EXPECT_EQ(recorded.part("file")->fileName, QByteArrayLiteral("a.jpg"));
    EXPECT_EQ(recorded.part("file")->contentType, QByteArrayLiteral("image/jpeg"));
    EXPECT_EQ(recorded.part("file")->data, bytes);
}

} // namespace
