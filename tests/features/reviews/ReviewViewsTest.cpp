/*
 * Loads the review screens from QML against a fake server and checks what they show and what they
 * send. A typical test registers the server's answers, hands the program services to the engine,
 * loads a view, then acts on items found by name. Requests, answers and popups complete later, so
 * results are waited for rather than read at once. Controllers and pickers installed as the shared
 * instance are locals of their test and are taken out again at its end.
 */
#include "services/ApiTestSupport.h"

#include "app/ProgramServiceList.h"
#include "controllers/AuthController.h"
#include "core/messages/MessageService.h"
#include "features/reviews/ReviewApp.h"
#include "features/reviews/ReviewSupport.h"
#include "features/reviews/controllers/ReviewController.h"
#include "features/reviews/models/Review.h"
#include "features/reviews/providers/ReviewProvider.h"
#include "features/reviews/widgets/ReviewsBlock.h"
#include "models/catalogue/Photo.h"
#include "platform/ProgramServices.h"
#include "platform/media/MediaPicker.h"
#include "support/QmlHarness.h"
#include "support/QmlPage.h"
#include "support/TestUses.h"
#include "support/Waits.h"
#include "utils/RouteTable.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Adds to the API fixture one harness for the form and route tests. Tests that need the view to be
// destroyed before their own locals, or a new view for each case, create a harness themselves.
class ReviewViewsTest : public ApiTest
{
protected:
    // Loads the form for an unsaved review of product 7. Such a form first posts a check to the
    // server, so the answer to /api/reviews/can has to be registered before this is called.
    void loadForm()
    {
        Review r;
        r.type = u"product"_s;
        r.typeId = 7;
        // The services go to the engine before the load, because the load is what creates the
        // components that use them.
        ProgramServices::handTo(harness.engine(), programServices());
        ASSERT_TRUE(harness.load(QmlHarness::module(u"Reviews/widgets/ReviewFormWidget.qml"_s),
            { { u"review"_s, QVariant::fromValue(r) } }))
            << harness.errors().toStdString();
        ASSERT_TRUE(server.waitForRequests(1));
        // The server having seen the request does not mean the form has handled the answer. Only
        // when loading is false has the form settled into its fields or its apology.
        ASSERT_TRUE(waits::until([&] {
            return !harness.root()->property("form").value<QObject *>()->property("loading").toBool();
        }));
    }
    bool shown(const QString &name) const
    {
        // False covers both an item that was never created and one that exists but is hidden, so a
        // negative check does not tell the two apart.
        QQuickItem *i = harness.item(name);
        return i && i->isVisible();
    }

    // The reviews block of product 7 in `view`; null when it does not load.
    static ReviewsBlock *loadBlock(QmlHarness &view)
    {
        Product p;
        p.id = 7;
        ProgramServices::handTo(view.engine(), programServices());
        if (!view.load(QmlHarness::module(u"Reviews/widgets/ReviewsWidget.qml"_s),
                { { u"review"_s,
                    QVariant::fromValue(
                        ReviewApp::reviewFor(QVariant::fromValue(p), 7, u"product"_s, nullptr)) } })) {
            // The function returns a value, and the ASSERT macros only work in void functions. The
            // failure is recorded here instead, and callers stop on the null pointer.
            ADD_FAILURE() << view.errors().toStdString();
            return nullptr;
        }
        return view.root()->property("block").value<ReviewsBlock *>();
    }
    // The full-screen preview `popup` plays the review's video, and its back
    // arrow closes it.
    static void expectPreviewPlays(QmlHarness &h, const QString &popup, const Review &r)
    {
        // The popup is created after the tap, so its video item is awaited before anything in it
        // is read.
        WAIT_FOR(h.find(u"previewVideo"_s) != nullptr);
        ASSERT_NE(h.find(popup), nullptr);
        // The preview receives a photo record built from the review: the video's address goes in
        // videoUrl, the review's image in url, and the type says which of the two to play.
        const Photo played = h.find(u"previewVideo"_s)->property("photo").value<Photo>();
        EXPECT_EQ(played.videoUrl, r.video);
        EXPECT_EQ(played.type, u"video");
        EXPECT_EQ(played.url, r.image);
        QMetaObject::invokeMethod(h.find(u"previewBack"_s), "clicked");
        // Closing must remove the popup from the tree; a popup that is merely hidden would still
        // be found and the wait would fail.
        WAIT_FOR(h.find(popup) == nullptr);
    }

    QmlHarness harness;
};

// A saved review with a photo and a video: the photo zooms, the video's
// thumbnail plays the video; "Camera" and "Record" ask the camera page.
TEST_F(ReviewViewsTest, ThePhotoZoomsTheVideoPlaysAndTheCameraPageTakesBoth)
{
    FakeMediaPicker picker;
    MediaPicker::setInstance(&picker);
    // Declared after the picker, so it runs before the picker is destroyed, also when an ASSERT
    // leaves the test early. The shared instance never points at a dead picker.
    const auto uninstall = qScopeGuard([] { MediaPicker::setInstance(nullptr); });
    Review r;
    r.id = 9;
    r.type = u"product"_s;
    r.typeId = 7;
    r.image = u"https://pictures.test/shot.jpg"_s;
    r.video = u"https://videos.test/clip.mp4"_s;
    r.thumb = u"https://pictures.test/clip.jpg"_s;
    ProgramServices::handTo(harness.engine(), programServices());
    ASSERT_TRUE(harness.load(QmlHarness::module(u"Reviews/widgets/ReviewFormWidget.qml"_s),
        { { u"review"_s, QVariant::fromValue(r) } }))
        << harness.errors().toStdString();
    ASSERT_TRUE(shown(u"reviewFields"_s));
    EXPECT_EQ(server.requestCount(), 0) << "a saved review asks nothing first";

    ASSERT_TRUE(shown(u"reviewPhoto"_s));
    QMetaObject::invokeMethod(harness.find(u"reviewPhoto"_s), "tap");
    WAIT_FOR(harness.find(u"photoView"_s) != nullptr);
    // The view may be deleted or just hidden on closing. QPointer turns null on deletion, so the
    // wait below accepts either without touching a freed object.
    const QPointer<QObject> zoomed = harness.find(u"photoView"_s);
    QMetaObject::invokeMethod(zoomed, "close");
    WAIT_FOR(!zoomed || !zoomed->property("visible").toBool());

    ASSERT_TRUE(shown(u"reviewVideoThumb"_s));
    EXPECT_EQ(harness.item(u"reviewVideoThumb"_s)->property("url").toString(), r.thumb);
    QMetaObject::invokeMethod(harness.find(u"reviewVideoThumb"_s), "tap");
    expectPreviewPlays(harness, u"reviewVideoView"_s, r);

    ASSERT_TRUE(harness.click(u"reviewCamera"_s));
    ASSERT_TRUE(harness.click(u"reviewRecord"_s));
    // The asks are kept in click order: the camera button's picture first, the record button's
    // video second.
    WAIT_EQ(picker.asks().size(), 2);
    EXPECT_EQ(picker.asks().at(0).kind, MediaPicker::Kind::Picture);
    EXPECT_EQ(picker.asks().at(0).source, MediaPicker::Source::Camera);
    EXPECT_EQ(picker.asks().at(1).kind, MediaPicker::Kind::Video);
    EXPECT_EQ(picker.asks().at(1).source, MediaPicker::Source::Camera);
    EXPECT_EQ(picker.asks().at(1).maxSeconds, 30);
    EXPECT_EQ(server.requestCount(), 0) << "nothing taken: nothing uploaded";
}

TEST_F(ReviewViewsTest, ARefusedCheckShowsTheApologyAndNoForm)
{
    // A bare JSON string is the refusal; an allowed check answers with an object, as in the next
    // test.
    server.on("POST", u"/api/reviews/can"_s, FakeReply::json(R"("no")"));
    loadForm();
    EXPECT_TRUE(shown(u"reviewRefused"_s));
    EXPECT_FALSE(shown(u"reviewFields"_s));
    EXPECT_FALSE(shown(u"reviewSave"_s));
}

TEST_F(ReviewViewsTest, AnAllowedSaveSendsFiveStarsAndSaysSo)
{
    // An object with id 0 allows the review but means none is saved yet, which is why the delete
    // button must be absent below.
    server.on("POST", u"/api/reviews/can"_s, FakeReply::json(R"({"id": 0})"));
    server.on("POST", u"/api/reviews"_s,
        FakeReply::json(
            R"({"id": 31, "type": "product", "type_id": 7, "score": "5.0", "description": "Nice"})"));
    loadForm();
    ASSERT_TRUE(shown(u"reviewFields"_s));
    EXPECT_FALSE(shown(u"reviewDelete"_s));
    // The message service is shared and may already hold bars from earlier, so the test counts
    // from here instead of expecting exactly one.
    const qsizetype before = barTexts(*MessageService::instance(), MessageService::Success).size();

    ASSERT_TRUE(harness.type(u"input_comment"_s, u"Nice"_s));
    ASSERT_TRUE(harness.click(u"reviewSave"_s));
    // The first request was the check made on loading, so the second, and last, is the save.
    ASSERT_TRUE(server.waitForRequests(2));
    const FakeRequest post = server.lastRequest();
    EXPECT_EQ(post.path, u"/api/reviews");
    // The test never touches the stars, so this is the default score, written as text with one
    // decimal.
    EXPECT_EQ(Json::parse(post.body).value(u"score").toText(), u"5.0");
    EXPECT_EQ(Json::parse(post.body).value(u"description").toText(), u"Nice");
    // The bar appears once the answer has been handled, which is later than the moment the server
    // receives the post.
    ASSERT_TRUE(waits::until(
        [&] { return barTexts(*MessageService::instance(), MessageService::Success).size() == before + 1; }));
    EXPECT_EQ(barTexts(*MessageService::instance(), MessageService::Success).last(),
        u"Feedback added successfully");
    // The saved review has an id: "Delete" shows.
    ASSERT_TRUE(waits::until([&] { return shown(u"reviewDelete"_s); }));
}

TEST_F(ReviewViewsTest, TheRouteOfAShopListsThatShopsReviews)
{
    ReviewController controller { { .reviews = &ReviewProvider::instance() } };
    ReviewController::setInstance(&controller);
    server.on("GET", u"/api/reviews"_s,
        FakeReply::json(
            R"({"data": [{"id": 3, "type": "shop", "type_id": 12, "reviewable": {"id": 12, "title": "Chez Ama"},
            "user": {"id": 2, "name": "Kofi"}, "updated_at": "2024-05-01 10:00:00"}], "meta": {"to": 1, "current_page": 1, "per_page": 20}})"));

    // The page and its parameters both come from the route table, so the address, its pattern and
    // the page it names are checked together: "shop" and "12" must travel from the path into the
    // query below.
    const RouteMatch route = RouteTable::match(u"/reviews/shop/12"_s);
    ASSERT_TRUE(route.found());
    ProgramServices::handTo(harness.engine(), programServices());
    ASSERT_TRUE(harness.load(QUrl(route.pageUrl()), { { u"params"_s, route.params } }))
        << harness.errors().toStdString();
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.lastRequest().queryValue(u"type"_s), u"shop");
    EXPECT_EQ(server.lastRequest().queryValue(u"type_id"_s), u"12");
    ASSERT_TRUE(waits::until([&] { return harness.find(u"reviewTileTitle"_s) != nullptr; }));
    // The tile's title is that of the reviewed shop, nested under reviewable in the answer.
    EXPECT_EQ(harness.find(u"reviewTileTitle"_s)->property("text").toString(), u"Chez Ama");
    // The controller is a local while the fixture's harness outlives it, so the shared pointer is
    // cleared before the controller goes.
    ReviewController::setInstance(nullptr);
}

TEST_F(ReviewViewsTest, TheBlockOffersModifyToItsAuthorAndDropsADeletedReview)
{
    AuthController auth { sessionUses() };
    AuthController::setInstance(&auth);
    // User 5 wrote the first review of the answer below and user 6 the second, so row 0 is the
    // signed-in user's own and row 1 is not.
    User me;
    me.id = 5;
    auth.setUser(me);
    auth.setLogged(true);
    server.on("GET", u"/api/reviews"_s,
        FakeReply::json(
            R"({"data": [{"id": 8, "user_id": 5, "type": "product", "type_id": 7, "description": "Mine"},
            {"id": 9, "user_id": 6, "type": "product", "type_id": 7, "description": "Theirs"}], "meta": {"per_page": 20}})"));
    server.on("DELETE", u"/api/reviews/8"_s, FakeReply::json("{}"));
    // Made after the session, so that it goes first.
    QmlHarness view;
    ReviewsBlock *block = loadBlock(view);
    ASSERT_NE(block, nullptr);
    // Item names end in the row's index. Waiting for the second row's button ensures both rows
    // exist; the button is created even where it stays hidden.
    ASSERT_TRUE(waits::until([&] { return !block->loading() && view.item(u"reviewModify1"_s); }));
    // Only the block's list was asked for: no form is made before it opens.
    EXPECT_EQ(server.requestCount(), 1);
    // The rows are unfolded before the checks, since the visible property of a Qt Quick item also
    // depends on its ancestors being visible.
    view.item(u"reviewRow0"_s)->setProperty("unfolded", true);
    view.item(u"reviewRow1"_s)->setProperty("unfolded", true);
    EXPECT_TRUE(view.item(u"reviewModify0"_s)->property("visible").toBool());
    EXPECT_FALSE(view.item(u"reviewUseful0"_s)->property("visible").toBool());
    EXPECT_FALSE(view.item(u"reviewModify1"_s)->property("visible").toBool());
    EXPECT_TRUE(view.item(u"reviewUseful1"_s)->property("visible").toBool());

    // "Modify", then "Delete": the sheet closes and the row leaves the block.
    ASSERT_TRUE(view.click(u"reviewModify0"_s));
    // The form is only made when the sheet opens, so the button is tested for existence before its
    // visibility is read.
    ASSERT_TRUE(waits::until(
        [&] { return view.item(u"reviewDelete"_s) && view.item(u"reviewDelete"_s)->isVisible(); }));
    ASSERT_TRUE(view.click(u"reviewDelete"_s));
    ASSERT_TRUE(waits::until([&] { return block->reviews().size() == 1; }));
    EXPECT_EQ(server.lastRequest().path, u"/api/reviews/8");
    // The count alone would not show which row went: review 8 was deleted, so 9 has to be the one
    // left.
    EXPECT_EQ(block->reviews().first().id, 9);
    QObject *sheet = view.find(u"reviewFormSheet"_s);
    ASSERT_NE(sheet, nullptr);
    // The sheet object remains after closing, so its visible property is watched rather than its
    // absence.
    ASSERT_TRUE(waits::until([&] { return !sheet->property("visible").toBool(); }));
    AuthController::setInstance(nullptr);
}

// A review of the list with a video: its row shows the thumbnail, whose tap
// plays the video full screen.
TEST_F(ReviewViewsTest, AListedReviewsVideoThumbnailPlaysTheVideo)
{
    server.on("GET", u"/api/reviews"_s,
        FakeReply::json(
            R"({"data": [{"id": 9, "user_id": 6, "type": "product", "type_id": 7, "description": "Look",
            "image": "https://pictures.test/shot.jpg", "video": "https://videos.test/clip.mp4",
            "thumb": "https://pictures.test/clip.jpg"}], "meta": {"per_page": 20}})"));
    QmlHarness view;
    ReviewsBlock *block = loadBlock(view);
    ASSERT_NE(block, nullptr);
    WAIT_FOR(!block->loading() && view.item(u"reviewRow0"_s));
    view.item(u"reviewRow0"_s)->setProperty("unfolded", true);
    QQuickItem *thumb = view.item(u"reviewVideoThumb0"_s);
    ASSERT_NE(thumb, nullptr);
    EXPECT_TRUE(thumb->isVisible());
    EXPECT_EQ(thumb->property("url").toString(), u"https://pictures.test/clip.jpg"_s);
    QMetaObject::invokeMethod(thumb, "tap");
    // Only the image and video are filled in, as these are the fields the preview check compares.
    Review r;
    r.image = u"https://pictures.test/shot.jpg"_s;
    r.video = u"https://videos.test/clip.mp4"_s;
    expectPreviewPlays(view, u"reviewVideoPreview"_s, r);
}

TEST_F(ReviewViewsTest, TheStarSummaryShowsTheCompactNumberOfReviews)
{
    // With no reviews the number is hidden and its text is not read. 1500 is shortened to
    // thousands and rounded up, from 1.5 to "2K".
    const struct
    {
        qint64 count;
        bool counted;
        const char *text;
    } cases[] = { { 0, false, "" }, { 1500, true, "2K" } };
    for (const auto &c : cases) {
        Product p;
        p.id = 7;
        p.rating = 4.5;
        p.reviewsCount = c.count;
        QmlHarness summary;
        ProgramServices::handTo(summary.engine(), programServices());
        ASSERT_TRUE(summary.load(QmlHarness::module(u"Reviews/widgets/ReviewWidget.qml"_s),
            { { u"review"_s,
                  QVariant::fromValue(
                      ReviewApp::reviewFor(QVariant::fromValue(p), 7, u"product"_s, nullptr)) },
                { u"record"_s, QVariant::fromValue(p) }, { u"mode"_s, u"icon"_s } }))
            << summary.errors().toStdString();
        ASSERT_TRUE(waits::until([&] { return summary.item(u"reviewSummaryIcon"_s) != nullptr; }));
        // The count item exists in both cases, so the difference lies in its visibility, not in
        // whether it is found.
        QQuickItem *count = summary.item(u"reviewCount"_s);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->isVisible(), c.counted) << c.count;
        if (c.counted) {
            EXPECT_EQ(count->property("text").toString(), QString::fromLatin1(c.text));
        }
    }
}

} // namespace

// The views' reviewFor names the user of the session in the engine's set.
TEST_F(ReviewViewsTest, TheViewsReviewNamesTheEnginesSignedInUser)
{
    // This controller is not installed as the shared instance; it reaches the view only through
    // the set given to the engine. Declared first, it also outlives the set and the view that
    // refer to it.
    AuthController auth { sessionUses() };
    User me;
    me.id = 5;
    auth.setUser(me);
    auth.setLogged(true);
    auto set = std::make_shared<ProgramServices>();
    set->put(&auth);
    QmlHarness view;
    ProgramServices::handTo(view.engine(), set);
    // The page calls reviewFor from QML with no record and without the fourth argument that the
    // C++ calls pass, leaving the user to be found through the engine.
    ASSERT_TRUE(view.load(writeQmlPage(dir(),
        "import QtQuick\nimport Quorvel.Reviews\n"
        "Item { property review made: ReviewApp.reviewFor(null, 7, \"product\") }\n")))
        << view.errors().toStdString();
    // A property of another type would give a default review here, which the three checks below
    // would reject.
    const Review made = view.root()->property("made").value<Review>();
    EXPECT_EQ(made.userId, 5);
    EXPECT_EQ(made.typeId, 7);
    EXPECT_EQ(made.type, u"product");
}
