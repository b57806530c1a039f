/*
 * Runs UploadProvider against the fake server of ApiTest and checks both the requests it sends and
 * the result the caller gets. A test usually queues replies, makes a local file, blocks on the
 * upload coroutine with QCoro::waitFor and then reads the recorded requests. Files count as
 * uploadable only once LocalFiles has been told of them, so the fixture does that for the files it
 * makes and clears that record after each test. The later tests run the same checks over a small
 * table holding the chunked and the single-form upload.
 */
#include "services/ApiTestSupport.h"

#include "core/messages/MessageService.h"
#include "platform/media/LocalFiles.h"
#include "providers/UploadProvider.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class UploadProviderTest : public ApiTest
{
protected:
    // Uses EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
    // void. A size of 0 gives an empty file.
    QString makeFile(const QString &name, qint64 size)
    {
        QFile file(filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray bytes(size, '\0');
        // The period of 26 does not divide the chunk size, so lost, repeated or swapped chunks
        // show in the joined bytes: chunk two starts at 500000 % 26 = 20, a 'u', and chunk three
        // at 1000000 % 26 = 14, an 'o'.
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char('a' + i % 26);
        file.write(bytes);
        LocalFiles::noteOwn(file.fileName()); // as if the person picked it
        // The QFile closes as it goes out of scope here, which flushes the bytes before the caller
        // uses the path.
        return file.fileName();
    }
    void TearDown() override
    {
        // The record is static and outlives the fixture; without the reset a path noted in one
        // test would still count in the next.
        LocalFiles::reset();
        ApiTest::TearDown();
    }
    static QByteArray range(const FakeRequest &r) { return r.header("Content-Range"); }
};

TEST_F(UploadProviderTest, SendsChunksWithRangesHeadersAndProgress)
{
    storeToken(QStringLiteral("tok"));
    const QString path = makeFile(QStringLiteral("clip.mp4"), 1200000);
    // One reply for each chunk of the 1200000 bytes. Only the last carries an id, so the 44 below
    // shows that the photo comes from the final reply.
    server.on("POST", QStringLiteral("/api/fileuploadchunk"), FakeReply::json("{}"));
    server.on("POST", QStringLiteral("/api/fileuploadchunk"), FakeReply::json("{}"));
    server.on("POST", QStringLiteral("/api/fileuploadchunk"),
        FakeReply::json(R"({"id":44,"url":"https://x/y.mp4"})"));
    QList<double> progress;
    const Photo photo = QCoro::waitFor(UploadProvider::instance().upload(
        path, QStringLiteral("/products/"), [&](double p) { progress.append(p); }, QStringLiteral("video"),
        std::nullopt, 7));
    EXPECT_EQ(photo.id, 44);
    const QList<FakeRequest> sent = server.requests();
    // Fatal, since the lines below index three requests.
    ASSERT_EQ(sent.size(), 3);
    // Both ends of a range are inclusive, so the first 500000 bytes end at 499999. The last chunk
    // holds the remaining 200000.
    EXPECT_EQ(range(sent[0]), "bytes 0-499999/1200000");
    EXPECT_EQ(range(sent[1]), "bytes 500000-999999/1200000");
    EXPECT_EQ(range(sent[2]), "bytes 1000000-1199999/1200000");
    QByteArray joined;
    for (const FakeRequest &r : sent) {
        EXPECT_EQ(r.header("Authorization"), "Bearer tok");
        EXPECT_EQ(r.header("folder"), "/products/");
        EXPECT_EQ(r.header("file_type"), "video");
        EXPECT_EQ(r.header("file_id"), "7");
        ASSERT_NE(r.part("file"), nullptr);
        EXPECT_TRUE(r.part("file")->fileName.endsWith(".mp4"));
        EXPECT_FALSE(r.part("file")->fileName.contains('/'));
        joined += r.part("file")->data;
    }
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(joined, original.readAll());
    ASSERT_FALSE(progress.isEmpty());
    // Equal neighbours pass too: progress may repeat a value but must not go back, and it has to
    // end at 1.0.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_DOUBLE_EQ(progress.last(), 1.0);
}

TEST_F(UploadProviderTest, ChunkBoundaries)
{
    struct Case
    {
        qint64 size;
        QList<QByteArray> ranges;
    };
    // An exact multiple of the chunk size must not add an empty chunk. One byte more gives a
    // second chunk whose first and last positions are both 500000.
    const QList<Case> cases {
        { 500000, { "bytes 0-499999/500000" } },
        { 500001, { "bytes 0-499999/500001", "bytes 500000-500000/500001" } },
        { 10, { "bytes 0-9/10" } },
    };
    for (const Case &c : cases) {
        // Drops the requests of the case before, which would otherwise be counted in this one.
        server.reset();
        server.on("POST", QStringLiteral("/api/fileuploadchunk"), FakeReply::json(R"({"id":1})"));
        const QString path = makeFile(QStringLiteral("f%1.bin").arg(c.size), c.size);
        QCoro::waitFor(UploadProvider::instance().upload(
            path, QStringLiteral("/messages/"), {}, QStringLiteral("photo")));
        QList<QByteArray> got;
        for (const FakeRequest &r : server.requests())
            got.append(range(r));
        EXPECT_EQ(got, c.ranges) << c.size;
    }
}

TEST_F(UploadProviderTest, RefusesOverTenMegabytesBeforeAnyRequest)
{
    MessageService messages;
    const QString path = makeFile(QStringLiteral("big.mp4"), 11 * 1048576);
    const Photo photo = QCoro::waitFor(
        UploadProvider::instance().upload(path, QStringLiteral("/products/"), {}, QStringLiteral("video")));
    EXPECT_FALSE(photo.id.has_value());
    EXPECT_EQ(server.requestCount(), 0);
    ASSERT_EQ(messages.rowCount(), 1);
    EXPECT_EQ(messages.data(messages.index(0), MessageService::MessageRole).toString(),
        QStringLiteral("Sorry files bigger than 10MB can't be uploaded."));
    // The limit itself is allowed: 10485760 bytes pass, while the 11534336 above are refused.
    EXPECT_FALSE(UploadProvider::refusal(10 * 1048576).has_value());
}

TEST_F(UploadProviderTest, FailuresGiveTheEmptyPhoto)
{
    // Large enough for two chunks, so a single recorded request proves that the upload stopped at
    // the error.
    const QString path = makeFile(QStringLiteral("a.jpg"), 700000);
    server.on("POST", QStringLiteral("/api/fileuploadchunk"), FakeReply::error(500));
    EXPECT_FALSE(QCoro::waitFor(
        UploadProvider::instance().upload(path, QStringLiteral("/x/"), {}, QStringLiteral("photo")))
                     .id);
    EXPECT_EQ(server.requestCount(), 1); // no chunk after a refused one
    server.reset();
    const QString empty = makeFile(QStringLiteral("empty.jpg"), 0);
    EXPECT_FALSE(QCoro::waitFor(
        UploadProvider::instance().upload(empty, QStringLiteral("/x/"), {}, QStringLiteral("photo")))
                     .id);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(UploadProviderTest, NamesAreBareNamesNeverLocalPaths)
{
    server.on("POST", QStringLiteral("/api/fileuploadchunk"), FakeReply::json(R"({"id":2})"));
    server.on("POST", QStringLiteral("/api/fileupload"), FakeReply::json(R"({"id":3})", 201));
    // With an UploadFile the bytes and the sent name come from it, not from the first path: the
    // part is called "pic.jpg", not "chat".
    QCoro::waitFor(
        UploadProvider::instance().upload(QStringLiteral("/home/me/chat"), QStringLiteral("/messages/"), {},
            QStringLiteral("photo"), UploadFile { QStringLiteral("/home/me/pic.jpg"), QByteArray("xyz") }));
    EXPECT_EQ(server.lastRequest().part("file")->fileName, "pic.jpg");

    const QString path = makeFile(QStringLiteral("avatar.png"), 20);
    MessageService messages;
    const auto photo = QCoro::waitFor(UploadProvider::instance().imageUpload(
        path, QStringLiteral("/users/"), {}, 5, QStringLiteral("user"), QStringLiteral("avatar")));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->id, 3);
    const FakeRequest r = server.lastRequest();
    EXPECT_EQ(r.part("file")->fileName, "avatar.png");
    EXPECT_EQ(r.part("folder")->data, "/users/");
    EXPECT_EQ(r.part("bytes")->data, "from_bytes");
    EXPECT_EQ(r.part("type")->data, "avatar");
    EXPECT_EQ(r.part("fileable_id")->data, "5");
    EXPECT_FALSE(messages.loaderOpen());
}

TEST_F(UploadProviderTest, ImportSendsForUploadAndImportFolder)
{
    server.on("POST", QStringLiteral("/api/fileuploadchunk"), FakeReply::json(R"({"id":2})"));
    const QString path = makeFile(QStringLiteral("products.xlsx"), 30);
    // The caller gives no folder or type, so the values checked below are filled in by
    // uploadBytes.
    EXPECT_EQ(QCoro::waitFor(UploadProvider::instance().uploadBytes(path, {})).id, 2);
    const FakeRequest r = server.lastRequest();
    EXPECT_EQ(r.header("folder"), "import/products/");
    EXPECT_EQ(r.header("file_type"), "xlsx");
    EXPECT_EQ(r.part("for_upload")->data, "1");
    EXPECT_EQ(r.part("file")->fileName, "products.xlsx");
}

TEST_F(UploadProviderTest, ImageUploadRefusedShowsMessageAndGivesNone)
{
    MessageService messages;
    // 204 is a success status in HTTP, yet the upload must still count as refused.
    server.on("POST", QStringLiteral("/api/fileupload"), FakeReply::json("{}", 204));
    const QString path = makeFile(QStringLiteral("a.png"), 5);
    EXPECT_FALSE(QCoro::waitFor(UploadProvider::instance().imageUpload(path, QStringLiteral("/shops/"))));
    EXPECT_EQ(messages.rowCount(), 1);
    EXPECT_FALSE(messages.loaderOpen());
}

// Both ways of uploading: in chunks, and one image in one form.
struct UploadWay
{
    const char *name;
    QString path;
    // True when the upload gave a photo: chunked() looks for an id, inOneForm() for a value in the
    // optional.
    bool (*send)(const QString &file);
};

bool chunked(const QString &file)
{
    return QCoro::waitFor(UploadProvider::instance().upload(file, u"/x/"_s, {}, u"photo"_s)).id.has_value();
}

bool inOneForm(const QString &file)
{
    return QCoro::waitFor(UploadProvider::instance().imageUpload(file, u"/x/"_s)).has_value();
}

// Each path has to be the endpoint its function posts to, as the tests queue their replies there.
const UploadWay kWays[]
    = { { "chunks", u"/api/fileuploadchunk"_s, &chunked }, { "one form", u"/api/fileupload"_s, &inOneForm } };

TEST_F(UploadProviderTest, AnUploadRedirectedOffTheServersOriginFailsAndTheTokenStaysHome)
{
    MessageService messages;
    storeToken(u"upload-token"_s);
    const QString file = makeFile(u"a.jpg"_s, 20);
    FakeServer elsewhere; // another port of the same host
    elsewhere.on("POST", u"/steal"_s, FakeReply::json(R"({"id":9})"));
    for (const UploadWay &way : kWays) {
        SCOPED_TRACE(way.name);
        server.reset();
        // A 307 keeps the method and body, so following it would post the file and its headers
        // again at the new address.
        server.on("POST", way.path,
            FakeReply::text("", 307).withHeader("Location", elsewhere.url(u"/steal"_s).toEncoded()));
        EXPECT_FALSE(way.send(file));
        EXPECT_EQ(server.requestCount(), 1);
        EXPECT_EQ(elsewhere.requestCount(), 0);
    }
    // A redirect within the server is followed, the token with it.
    server.reset();
    // A relative Location resolves against the same server, so the origin is unchanged.
    server.on("POST", u"/api/fileupload"_s, FakeReply::text("", 307).withHeader("Location", "/api/moved"));
    server.on("POST", u"/api/moved"_s, FakeReply::json(R"({"id":3})", 201));
    EXPECT_TRUE(inOneForm(file));
    EXPECT_EQ(server.lastRequest().path, u"/api/moved"_s);
    EXPECT_EQ(server.lastRequest().header("Authorization"), "Bearer upload-token");
}

TEST_F(UploadProviderTest, AFileNeitherPickedNorMadeHereIsNeverRead)
{
    MessageService messages;
    // Written without makeFile, so LocalFiles never hears of this path.
    const QString foreign = filePath(u"secret.txt"_s);
    {
        QFile f(foreign);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("secret");
    }
    // Both endpoints would answer with success, so a failed upload can only come from the refusal
    // before sending.
    server.on("POST", u"/api/fileuploadchunk"_s, FakeReply::json(R"({"id":2})"));
    server.on("POST", u"/api/fileupload"_s, FakeReply::json(R"({"id":3})", 201));
    for (const UploadWay &way : kWays) {
        SCOPED_TRACE(way.name);
        EXPECT_FALSE(way.send(foreign));
    }
    EXPECT_FALSE(QCoro::waitFor(UploadProvider::instance().uploadBytes(foreign, {})).id);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(UploadProviderTest, AnUploadHasTheClientsDeadlineAndReplyLimit)
{
    MessageService messages;
    const QString file = makeFile(u"a.jpg"_s, 20);
    // Changes a copy and sets it back whole, which keeps the other settings as they were.
    BaseService::Environment e = BaseService::environment();
    e.timeout = std::chrono::milliseconds(300);
    e.maxReplyBytes = 2000;
    BaseService::setEnvironment(e);
    for (const UploadWay &way : kWays) {
        SCOPED_TRACE(way.name);
        server.reset();
        // A server that takes the upload and stays silent far past the deadline.
        server.on("POST", way.path, FakeReply::json(R"({"id":4})", 201).delayed(20000));
        EXPECT_FALSE(way.send(file));
        server.reset();
        // The status and id are valid and only the size is wrong: 4000 filler bytes plus 15 of
        // JSON make 4015, over the limit of 2000.
        server.on(
            "POST", way.path, FakeReply::json("{\"id\":4,\"x\":\"" + QByteArray(4000, 'x') + "\"}", 201));
        // Created after the timed-out upload, so that only the oversized reply's lines are
        // matched.
        ConsoleLines console;
        EXPECT_FALSE(way.send(file));
        EXPECT_EQ(console.matching(u"larger than 2000 bytes"_s).size(), 1);
    }
}

} // namespace
