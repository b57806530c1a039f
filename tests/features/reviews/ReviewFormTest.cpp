/*
 * Tests the review form, the block that lists a record's reviews, and the rule that picks a camera
 * photo's crop quality. Services are handed to both widgets before they are used; a test then sets
 * a review, runs a coroutine to its end with QCoro::waitFor, and reads the widget, the message
 * bars and the requests sent. The fake picker and compressor are installed for the whole process,
 * so scope guards take them out again.
 */
#include "services/ApiTestSupport.h"

#include "app/ProgramServiceList.h"
#include "controllers/AuthController.h"
#include "features/reviews/ReviewSupport.h"
#include "features/reviews/providers/ReviewProvider.h"
#include "features/reviews/widgets/ReviewForm.h"
#include "features/reviews/widgets/ReviewsBlock.h"
#include "platform/ProgramServices.h"
#include "platform/media/LocalFiles.h"
#include "platform/media/MediaPicker.h"
#include "platform/media/VideoCompressor.h"
#include "support/TestUses.h"

#include <QScopeGuard>

#include <QCoro/QCoroTask>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The id stays at its default, which marks the review as new: checkPermission asks the server
// about it, while a review with an id is let through without a request.
Review newReviewOfProduct(qint64 productId)
{
    Review r;
    r.type = u"product"_s;
    r.typeId = productId;
    return r;
}

class ReviewFormTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The test's own message service lets barTexts read back what the form reported.
        form.setMessages(&messages);
        ProgramServices::handTo(&form, programServices());
    }
    void check()
    {
        form.setReview(newReviewOfProduct(7));
        QCoro::waitFor(form.checkPermission());
    }

    // Declared before the form, which is given its address: members are destroyed in reverse
    // order, so the service outlives the form.
    MessageService messages;
    ReviewForm form;
};

TEST_F(ReviewFormTest, ARefusedOrFailedCheckShowsNoForm)
{
    // Three ways to be turned down: valid JSON that is not a review, a body that is not JSON at
    // all, and an error status. A success status alone must not open the form.
    for (const FakeReply &reply :
        { FakeReply::json(R"("no")"), FakeReply::text("no"), FakeReply::error(403) }) {
        // Drops the reply of the previous pass, so that the next one answers this check.
        server.reset();
        server.on("POST", u"/api/reviews/can"_s, reply);
        check();
        EXPECT_FALSE(form.allowed());
        EXPECT_FALSE(form.loading());
    }
    const Json body = Json::parse(server.lastRequest().body);
    EXPECT_EQ(body.value(u"type").toText(), u"product");
    EXPECT_EQ(body.value(u"type_id").toWhole(), 7);
}

TEST_F(ReviewFormTest, AnAllowedCheckShowsTheUsersEarlierReview)
{
    server.on("POST", u"/api/reviews/can"_s,
        FakeReply::json(R"({"id": 9, "type": "product", "type_id": 7, "score": 3, "description": "Good"})"));
    check();
    EXPECT_TRUE(form.allowed());
    EXPECT_EQ(form.review().id, 9);
    EXPECT_EQ(form.review().description, u"Good");

    // A saved review opens at once.
    ReviewForm saved;
    ProgramServices::handTo(&saved, programServices());
    Review r = newReviewOfProduct(7);
    r.id = 4;
    saved.setReview(r);
    QCoro::waitFor(saved.checkPermission());
    EXPECT_TRUE(saved.allowed());
    // The one request is the first form's check; the saved review sent none.
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(ReviewFormTest, SavesWithTheDefaultScoreAndHandsBackTheServersReview)
{
    // Id 0 means the user may review but has no earlier review, so the form opens as a new one.
    server.on("POST", u"/api/reviews/can"_s, FakeReply::json(R"({"id": 0})"));
    server.on("POST", u"/api/reviews"_s,
        FakeReply::json(
            R"({"id": 31, "type": "product", "type_id": 7, "score": "5.0", "description": "Nice"})"));
    check();
    ASSERT_TRUE(form.allowed());
    // A spy records only what is emitted after it is made, so it must exist before the save.
    QSignalSpy saved(&form, &ReviewForm::saved);

    // An empty comment is stopped in the form itself: the error shows, and the count stays at the
    // one permission check.
    QCoro::waitFor(form.save());
    EXPECT_EQ(barTexts(messages, MessageService::Error), QStringList { u"Please enter a comment"_s });
    EXPECT_EQ(server.requestCount(), 1);

    form.setDescription(u"Nice"_s);
    QCoro::waitFor(form.save());
    const Json body = Json::parse(server.lastRequest().body);
    // No score was set, so this is the form's default, sent as text with one decimal.
    EXPECT_EQ(body.value(u"score").toText(), u"5.0");
    EXPECT_EQ(body.value(u"description").toText(), u"Nice");
    EXPECT_EQ(barTexts(messages, MessageService::Success), QStringList { u"Feedback added successfully"_s });
    ASSERT_EQ(saved.size(), 1);
    // The signal carries the server's copy with its new id 31, not the review as typed, and the
    // form takes over the same copy.
    EXPECT_EQ(saved.first().first().value<Review>().id, 31);
    EXPECT_EQ(form.review().id, 31);
}

TEST_F(ReviewFormTest, ARefusedSaveOrDeleteShowsTheServersMessage)
{
    Review r = newReviewOfProduct(7);
    r.id = 5;
    // Without a description the save would stop at the form's own check and never reach the 422.
    r.description = u"Meh"_s;
    form.setReview(r);
    // The two replies cover both sources of the text: a refusal with a message shows that message,
    // a failure without one shows the general sentence.
    server.on("POST", u"/api/reviews"_s, FakeReply::error(422, u"Too short"_s));
    server.on("DELETE", u"/api/reviews/5"_s, FakeReply::error(500));
    QCoro::waitFor(form.save());
    QCoro::waitFor(form.deleteReview());
    EXPECT_EQ(barTexts(messages, MessageService::Error),
        (QStringList { u"Too short"_s, u"An unknown error occurred. Please try again."_s }));
    // A failed delete must leave the review in the form.
    EXPECT_EQ(form.review().id, 5);
    EXPECT_FALSE(form.loading());
}

// A form made where no services are (no engine set, no parent holding one):
// what it would send fails as a refusal does, and nothing reaches the server.
TEST_F(ReviewFormTest, WithoutItsServicesTheFormSendsNothingAndSaysSo)
{
    // Unlike the fixture's form, this one is not passed to handTo, so it has no provider to call.
    ReviewForm alone;
    alone.setMessages(&messages);
    Review r = newReviewOfProduct(7);
    // The comment is filled in so that save gets past the empty-comment check and fails for want
    // of services instead.
    r.description = u"Nice"_s;
    r.score = 4;
    alone.setReview(r);
    QCoro::waitFor(alone.checkPermission());
    QCoro::waitFor(alone.save());
    QCoro::waitFor(alone.upload(u"/nowhere/clip.mp4"_s, u"video"_s));
    EXPECT_FALSE(alone.allowed());
    EXPECT_FALSE(alone.loading());
    EXPECT_FALSE(alone.uploading());
    EXPECT_EQ(server.requestCount(), 0);
    // Three calls leave three equal messages, so none of them fails silently.
    EXPECT_EQ(barTexts(messages, MessageService::Error),
        QStringList(3, u"An unknown error occurred. Please try again."_s));
}

TEST_F(ReviewFormTest, ADeleteTellsTheOpenerWhichReviewWent)
{
    Review r = newReviewOfProduct(7);
    r.id = 42;
    form.setReview(r);
    server.on("DELETE", u"/api/reviews/42"_s, FakeReply::json("{}"));
    QSignalSpy deleted(&form, &ReviewForm::deleted);
    QCoro::waitFor(form.deleteReview());
    EXPECT_EQ(server.lastRequest().path, u"/api/reviews/42");
    EXPECT_EQ(barTexts(messages, MessageService::Success), QStringList { u"Review deleted successfully"_s });
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted.first().first().toLongLong(), 42);
}

TEST_F(ReviewFormTest, EditsStayWithinTheirRules)
{
    form.setReview(newReviewOfProduct(7));
    // Scores below the lowest are raised to it: 0 becomes 1.0.
    form.setScore(0);
    EXPECT_EQ(form.review().score, 1.0);
    form.setScore(4);
    EXPECT_EQ(form.review().scoreText(), u"4.0");
    Review withMedia = form.review();
    withMedia.image = u"i.png"_s;
    withMedia.video = u"v.mp4"_s;
    withMedia.thumb = u"t.png"_s;
    form.setReview(withMedia);
    // The thumbnail is a still of the video, so it goes with it, while the image is a separate
    // attachment and stays.
    form.removeVideo();
    EXPECT_EQ(form.review().video, u"");
    EXPECT_EQ(form.review().thumb, u"");
    EXPECT_EQ(form.review().image, u"i.png");
}

TEST_F(ReviewFormTest, UploadsAPhotoIntoTheReviewsFolderAndKeepsItsAddress)
{
    const QString path = filePath(u"shot.jpg"_s);
    {
        // The inner block closes the file on leaving, which flushes its bytes to disk before the
        // upload reads them.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2000, 'x'));
    }
    LocalFiles::noteOwn(path); // the person picked it
    server.on(
        "POST", u"/api/fileuploadchunk"_s, FakeReply::json(R"({"id": 3, "url": "https://img/shot.jpg"})"));
    form.setReview(newReviewOfProduct(7));
    QCoro::waitFor(form.upload(path, u"image"_s));
    const FakeRequest sent = server.lastRequest();
    // The folder and the kind of file travel as request headers, not in the address.
    EXPECT_EQ(sent.header("folder"), "/reviews/");
    EXPECT_EQ(sent.header("file_type"), "image");
    EXPECT_EQ(form.review().image, u"https://img/shot.jpg");
    EXPECT_FALSE(form.uploading());

    // A failed upload changes nothing.
    server.reset();
    // The failing upload is of another kind than the first, so the test sees both that the
    // thumbnail stays empty and that the earlier image is not lost.
    server.on("POST", u"/api/fileuploadchunk"_s, FakeReply::error(500));
    QCoro::waitFor(form.upload(path, u"thumb"_s));
    EXPECT_EQ(form.review().thumb, u"");
    EXPECT_EQ(form.review().image, u"https://img/shot.jpg");
    EXPECT_FALSE(form.uploading());
}

TEST(CameraCropQuality, TheSizeOfThePhotoSetsTheQuality)
{
    // The cases sit at the edges of the bands. Exactly 100 KB still gets 100, and one byte more
    // gets 80. Higher up, the edge itself belongs to the lower quality: 1499 KB and 1023 bytes,
    // one byte short of 1500 KB, gets 50, while 1500 KB gets 10. The change from 80 to 70 is only
    // held to lie above 400 KB and no higher than 500 KB.
    const struct
    {
        qint64 kilobytes;
        int extraBytes;
        int quality;
    } cases[] = { { 2, 0, 100 }, { 100, 0, 100 }, { 100, 1, 80 }, { 400, 0, 80 }, { 500, 0, 70 },
        { 999, 0, 70 }, { 1000, 0, 50 }, { 1499, 1023, 50 }, { 1500, 0, 10 }, { 2000, 0, 10 } };
    // A kilobyte is 1024 bytes here, so 100 KB and one byte is 102401 bytes.
    for (const auto &c : cases)
        EXPECT_EQ(cameraCropQuality(c.kilobytes * 1024 + c.extraBytes), c.quality) << c.kilobytes << " KB";
}

TEST_F(ReviewFormTest, ACameraPhotoIsCroppedAtTheQualityOfItsSizeAndACancelledCropKeepsItAsTaken)
{
    FakeMediaPicker picker;
    MediaPicker::setInstance(&picker);
    // The guard also runs when an ASSERT leaves the test early, so no later test finds a pointer
    // to a destroyed picker.
    const auto restore = qScopeGuard([] { MediaPicker::setInstance(nullptr); });
    const auto fileOf = [&](const QString &name, const QByteArray &marker, qsizetype size) {
        const QString path = filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The marker opens the file, so the request body shows which of the two files was sent.
        // Its length is taken off the filler to make the size exact, since the size decides the
        // quality.
        f.write(marker + QByteArray(size - marker.size(), 'x'));
        LocalFiles::noteOwn(path); // taken or cut here
        return path;
    };
    const QString taken = fileOf(u"taken.jpg"_s, "TAKEN-PHOTO", 400 * 1024);
    const QString cut = fileOf(u"cut.jpg"_s, "CROPPED-PHOTO", 2000);
    server.on(
        "POST", u"/api/fileuploadchunk"_s, FakeReply::json(R"({"id": 3, "url": "https://img/shot.jpg"})"));
    form.setReview(newReviewOfProduct(7));

    // One pick and one crop are scripted: the form must crop the photo taken, then upload the cut
    // copy in its place.
    picker.script({ PickedFile::fromPath(taken) });
    picker.scriptCrop(cut);
    QCoro::waitFor(form.pickAndUpload(false));
    ASSERT_EQ(picker.crops().size(), 1);
    EXPECT_EQ(picker.crops().at(0).path, taken);
    EXPECT_EQ(picker.crops().at(0).quality, 80) << "400 KB";
    EXPECT_TRUE(server.lastRequest().body.contains("CROPPED-PHOTO")) << "the cropped copy goes";
    EXPECT_EQ(form.review().image, u"https://img/shot.jpg");

    // No crop is scripted this time, which the fake treats as cancelled. The crop is still asked
    // for, making two, but the photo goes as it was taken.
    picker.script({ PickedFile::fromPath(taken) });
    QCoro::waitFor(form.pickAndUpload(false));
    EXPECT_EQ(picker.crops().size(), 2);
    EXPECT_TRUE(server.lastRequest().body.contains("TAKEN-PHOTO")) << "a cancelled crop keeps the photo";
}

// A recorded video over 10 MB is compressed before it goes; the copy goes
// when it is small enough, with its thumbnail after it, and nothing goes
// when even the copy is too big.
TEST_F(ReviewFormTest, ALargeVideoIsCompressedThenGoesWithItsThumbnail)
{
    const auto write = [this](const QString &name, qint64 bytes) {
        const QString path = filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Resizing gives the file its length without building megabytes of content in memory.
        EXPECT_TRUE(f.resize(bytes));
        return path;
    };
    const QString recorded = write(u"clip.mp4"_s, 12 * 1048576);
    LocalFiles::noteOwn(recorded); // the camera page made it
    const QString copy = write(u"clip-small.mp4"_s, 3000);
    const QString still = write(u"clip.jpg"_s, 500);
    constexpr qint64 mib = 1048576;
    // The copy on disk has 3000 bytes in both passes; only the size the compressor reports
    // changes. At 8 MiB it passes the limit of 10 MiB, at 11 MiB it does not, so the form is seen
    // to judge by the reported size.
    for (const qint64 copySize : { 8 * mib, 11 * mib }) {
        SCOPED_TRACE(copySize / mib);
        FakeVideoCompressor compressor;
        compressor.onCompress = [&](const QString &) { return CompressedVideo { copy, copySize }; };
        compressor.onThumbnail = [&](const QString &) { return std::optional<QString>(still); };
        VideoCompressor::setInstance(&compressor);
        // Declared after the compressor, so it runs first at the end of a pass, also on continue,
        // and the installed pointer is cleared before the object is gone.
        const auto uninstall = qScopeGuard([] { VideoCompressor::setInstance(nullptr); });
        // This also clears the recorded requests, without which the second pass could not expect a
        // count of 0.
        server.reset();
        // Both uploads use one address and are answered in order: the video's reply names its file
        // in "video_url", the thumbnail's in "url".
        server.on("POST", u"/api/fileuploadchunk"_s,
            FakeReply::json(R"({"id": 5, "video_url": "https://v/clip.mp4"})"));
        server.on(
            "POST", u"/api/fileuploadchunk"_s, FakeReply::json(R"({"id": 6, "url": "https://v/clip.jpg"})"));
        // A new review for each pass, or the video address kept from the first would break the
        // check that the second has none.
        form.setReview(newReviewOfProduct(7));

        QCoro::waitFor(form.upload(recorded, u"video"_s));
        ASSERT_EQ(compressor.compressions.size(), 1);
        EXPECT_EQ(compressor.compressions.first().path, recorded);
        EXPECT_EQ(compressor.compressions.first().quality, VideoQuality::Low)
            << "no quality set: the low one";
        if (copySize > 10 * mib) {
            EXPECT_EQ(server.requestCount(), 0);
            EXPECT_EQ(barTexts(messages, MessageService::Error),
                QStringList { u"Sorry files bigger than 10MB can't be uploaded."_s });
            EXPECT_TRUE(form.review().video.isEmpty());
            continue;
        }
        // The count must be asserted before requests 0 and 1 are read by index.
        ASSERT_EQ(server.requestCount(), 2);
        EXPECT_EQ(server.requests().at(0).header("file_type"), "video");
        EXPECT_EQ(server.requests().at(1).header("file_type"), "thumb");
        EXPECT_EQ(compressor.thumbnails, QStringList { copy }) << "the thumbnail of the copy that went";
        EXPECT_EQ(form.review().video, u"https://v/clip.mp4");
        EXPECT_EQ(form.review().thumb, u"https://v/clip.jpg");
        EXPECT_FALSE(form.uploading());
    }
}

// Gives the block a session the test can change, so that the rights to modify can be checked for
// different users.
class ReviewsBlockTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The block's own set: this session, the program's provider.
        auto set = std::make_shared<ProgramServices>();
        // The set is given the address of the fixture's own session, so a later setUser or
        // setLogged is seen by the block without handing the services over again.
        set->put(&auth);
        set->put(&ReviewProvider::instance());
        ProgramServices::handTo(&block, set);
    }
    static Review by(qint64 id, qint64 userId, const QString &comment = {})
    {
        Review r;
        r.id = id;
        r.userId = userId;
        r.description = comment;
        return r;
    }

    // Declared before the block so that it is destroyed after it.
    AuthController auth { sessionUses() };
    ReviewsBlock block;
};

TEST_F(ReviewsBlockTest, LoadsTheRecordsFirstPageAndSearchesComments)
{
    server.on("GET", u"/api/reviews"_s,
        FakeReply::json(
            R"({"data": [{"id": 1, "description": "Lovely FABRIC"}, {"id": 2, "description": "late"}],
            "meta": {"to": 2, "current_page": 1, "per_page": 20}})"));
    block.setReview(newReviewOfProduct(7));
    QCoro::waitFor(block.load());
    const FakeRequest r = server.lastRequest();
    EXPECT_EQ(r.queryValue(u"type"_s), u"product");
    EXPECT_EQ(r.queryValue(u"type_id"_s), u"7");
    EXPECT_EQ(r.queryValue(u"per_page"_s), u"20");
    // The block asks for the newest id first, whereas the review controller orders by last change.
    EXPECT_EQ(r.queryValue(u"order_by"_s), u"id");
    EXPECT_EQ(r.queryValue(u"direction"_s), u"DESC");
    EXPECT_FALSE(block.loading());
    EXPECT_EQ(block.shownModel()->rowCount(), 2);
    // The search ignores case: "fabric" finds "Lovely FABRIC", so one of the two rows stays.
    block.setSearch(u"fabric"_s);
    EXPECT_EQ(block.shownModel()->rowCount(), 1);
}

TEST_F(ReviewsBlockTest, OnlyTheSignedInAuthorMayModify)
{
    // Being signed in and having the author's id are both needed, and equal ids of 0 do not count
    // as a match.
    struct Case
    {
        bool signedIn;
        qint64 me;
        qint64 author;
        bool modify;
    };
    const Case cases[] = {
        { true, 5, 5, true },
        { true, 5, 6, false },
        { false, 5, 5, false },
        // Nobody signed in and a review without an author: not the same person.
        { true, 0, 0, false },
        { false, 0, 0, false },
    };
    for (const Case &c : cases) {
        User me;
        me.id = c.me;
        auth.setUser(me);
        // The flag is set apart from the user, which allows the case of a matching id with nobody
        // signed in.
        auth.setLogged(c.signedIn);
        EXPECT_EQ(block.canModify(by(1, c.author)), c.modify) << c.me << " " << c.author << " " << c.signedIn;
    }
}

TEST_F(ReviewsBlockTest, SavesReplaceOrGoFirstAndADeleteDropsTheReview)
{
    server.on("GET", u"/api/reviews"_s,
        FakeReply::json(
            R"({"data": [{"id": 1, "description": "a"}, {"id": 2, "description": "b"}], "meta": {"per_page": 20}})"));
    block.setReview(newReviewOfProduct(7));
    QCoro::waitFor(block.load());
    // Id 2 is in the list, so it is replaced where it stands; id 3 is not, so it goes to the
    // front. From a, b the list becomes a, "b, changed" and then "new", a, "b, changed".
    block.saved(by(2, 5, u"b, changed"_s));
    block.saved(by(3, 5, u"new"_s));
    QStringList comments;
    for (const Review &r : block.reviews())
        comments << r.description;
    EXPECT_EQ(comments, (QStringList { u"new"_s, u"a"_s, u"b, changed"_s }));
    // The model must shrink along with the list, from three rows to two.
    block.deleted(1);
    EXPECT_EQ(block.reviews().size(), 2);
    EXPECT_EQ(block.shownModel()->rowCount(), 2);
}

} // namespace
