// The photo search as a person meets it on the market page: the sheets of
// those who may not use it yet, the consent each user gives once, and the
// search by photo with the service's recognition or this machine's.

#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "features/feeds/controllers/FeedController.h"
#include "features/lensora/LensoraApp.h"
#include "models/catalogue/Product.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "models/shop/Sell.h"
#include "platform/media/LocalFiles.h"
#include "support/GeneratedPictures.h"
#include "support/ProgramWindow.h"
#include "utils/Router.h"

#include <QFile>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

// Each test runs the real program against the fake server: startOnMarket() starts it, signIn()
// chooses the user, and the helpers find items by name and click them. A helper that uses ASSERT_
// has to return void, because a failed ASSERT_ leaves the function with a plain return.
class LensoraProgramTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first and the routes are added to its server. They stand before
        // startOnMarket(), so the market's first feed request already finds an answer, and an
        // empty one: whatever feed a test later sees must have come from a search.
        ProgramWindowTest::SetUp();
        server.on("GET", u"/api/v1/feeds"_s, FakeReply::json(R"({"data":[],"meta":{"to":0}})"));
        server.on("POST", u"/api/lensorausers"_s, FakeReply::json("{}"));
        // One hit and two labels. Their order matters, since the labels panel is expected to show
        // them joined as "Shoe, Bag".
        server.on("POST", u"/api/image_search"_s, FakeReply::json(R"({"data":[
            {"id":7,"type":"sell","type_id":7,"feedable":{"id":7,"type":"product"}}],
            "meta":{"current_page":1,"last_page":1,"per_page":20,"to":0,"total":1},
            "extra":{"search":{"id":42,"type":"photo","searchable":{"type":"photo","url":"https://pics.example/s.jpg"},
              "labels":[{"id":1,"label":"Shoe","score":"0.9","label_score":"0.849"},
                        {"id":2,"label":"Bag","score":"0.5","label_score":"0.5"}]}}})"));
    }
    void startOnMarket(StartUp::Options options)
    {
        // The message service is a singleton that outlives a test, so an earlier test's message
        // must not be left for lastMessage() to find.
        MessageService::instance()->clear();
        // Qt Quick Controls takes its style only before the first QML that imports it is loaded,
        // so this has to precede run().
        QQuickStyle::setStyle(u"Material"_s);
        startUp = std::make_unique<StartUp>(options);
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->resize(390, 844);
        openMarket();
    }
    void openMarket()
    {
        startUp->router()->offAll(u"/market"_s);
        WAIT_FOR(find(u"feedMobile"_s) != nullptr);
    }
    // Writes the signed-in state straight into the controller, with no login request. The
    // purchases and the level decide which entry the page offers; calling it again with another id
    // changes the user while the program runs.
    static void signIn(qint64 id, qint64 purchases, qint64 lensoraer)
    {
        AuthController *auth = AuthController::instance();
        User user;
        user.id = id;
        user.name = u"Buyer %1"_s.arg(id);
        user.totalPurchases = purchases;
        user.lensoraer = lensoraer;
        auth->setUser(user);
        Token token;
        token.accessToken = u"buyer-token"_s;
        auth->setToken(token);
        // The flag comes last, so whatever reacts to it already finds the user and the token in
        // place.
        auth->setLogged(true);
    }
    // A picture file this run picked, as the gallery hands it over.
    QString pickedFile(const QByteArray &bytes, const QString &name = u"shoe.jpg"_s) const
    {
        const QString file = path() + u"/"_s + name;
        QFile out(file);
        // EXPECT_ and not ASSERT_, because this function returns a value. WriteOnly truncates, so
        // a second call with the same name replaces the first picture.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        // Closing flushes the buffered bytes; the program opens the file by its path and must find
        // it whole.
        out.close();
        LocalFiles::noteOwn(file);
        return file;
    }
    // The camera icon's photo entry hands over a picked file; the image
    // editor opens on it and is left by "✓" (`keep`) or by its cross.
    void pick(const QString &file, bool keep = true)
    {
        QQuickItem *entry = find(u"lensoraPhoto"_s);
        ASSERT_NE(entry, nullptr);
        // Emits the entry's signal directly, so no system file dialog is needed. The list is
        // wrapped in a QVariant because a QML "var" parameter has that type, and invokeMethod
        // matches on the exact type.
        ASSERT_TRUE(
            QMetaObject::invokeMethod(entry, "picked", Q_ARG(QVariant, QVariant(QStringList { file }))));
        WAIT_FOR(openPopup(u"newProductPictureEditor"_s) != nullptr);
        const QString button = keep ? u"editorDone"_s : u"editorCancel"_s;
        // Waits for the button to be enabled as well as present, as a click on a disabled button
        // would do nothing.
        WAIT_FOR(find(button) && find(button)->isEnabled());
        ASSERT_TRUE(click(button));
        WAIT_FOR(!popupShown(u"newProductPictureEditor"_s));
    }
    // The feed search a photo search opened, its filter sheet open on the
    // labels panel.
    void openLabels()
    {
        WAIT_FOR(find(u"feedSearchService"_s) != nullptr);
        ASSERT_TRUE(click(u"feedSearchFilters"_s));
        WAIT_FOR(openPopup(u"feedSearchFilterSheet"_s) != nullptr);
    }
    // Back from the feed search to the page the photo search was used on.
    void leaveSearch()
    {
        // The sheet is closed only if it is open, so this works with or without openLabels()
        // before it. It must be gone before the back button under it is clicked.
        if (QObject *sheet = openPopup(u"feedSearchFilterSheet"_s))
            QMetaObject::invokeMethod(sheet, "close");
        WAIT_FOR(!popupShown(u"feedSearchFilterSheet"_s));
        ASSERT_TRUE(click(u"feedSearchBack"_s));
        // Without this wait a later wait for "feedSearchService" could be met by the page that is
        // just closing.
        WAIT_FOR(find(u"feedSearchService"_s) == nullptr);
    }
    // Counts the POSTs to exactly this path among all requests recorded so far. The number is
    // never reset within a test, so a later step that must send nothing expects the old count
    // again.
    qsizetype posted(const QString &at) const
    {
        qsizetype n = 0;
        for (const FakeRequest &r : server.requests())
            n += r.method == "POST" && r.path == at;
        return n;
    }
};

TEST_F(LensoraProgramTest, TheSignedOutAndThoseWithoutAccessGetTheirSheets)
{
    startOnMarket(programOptions(path(), server));
    WAIT_FOR(find(u"lensoraSignIn"_s) != nullptr);
    ASSERT_TRUE(click(u"lensoraSignIn"_s));
    WAIT_FOR(find(u"lensoraLogin"_s) != nullptr);
    // The tool's own picture heads the sheet, 150 wide.
    WAIT_FOR(find(u"lensoraPicture"_s) && find(u"lensoraPicture"_s)->property("status").toInt() == 1);
    // Status 1 is Image.Ready in Qt Quick, so the width is read from a loaded picture and not from
    // one that is loading or has failed.
    EXPECT_EQ(find(u"lensoraPicture"_s)->width(), 150.0);
    ASSERT_TRUE(click(u"lensoraLogin"_s));
    WAIT_FOR(find(u"privacyScreen"_s) != nullptr);
    // Fetches the instance the QML itself uses, so a search called here meets the same state as
    // one started from the page.
    LensoraApp *lensora = startUp->engine()->singletonInstance<LensoraApp *>(
        qmlTypeId("Quorvel.Lensora", 1, 0, "LensoraApp"));
    ASSERT_NE(lensora, nullptr);
    Photo photo;
    photo.bytes = encoded(scene(5), "JPG");
    // Called past the page's own entries, to show that search() itself refuses. The message is
    // read without waiting, so the refusal has to be given before search() returns.
    lensora->search(photo);
    EXPECT_EQ(lastMessage(), u"Please Signup or Login to continue using the Lensora"_s);

    // Signed in with level 1 and no purchase: the access sheet asks for early access.
    signIn(90, 0, 1);
    openMarket();
    WAIT_FOR(find(u"lensoraAccess"_s) != nullptr);
    ASSERT_TRUE(click(u"lensoraAccess"_s));
    WAIT_FOR(find(u"lensoraRequestAccess"_s) != nullptr);
    ASSERT_TRUE(click(u"lensoraRequestAccess"_s));
    WAIT_EQ(posted(u"/api/lensorausers"_s), 1);
    WAIT_FOR(lastMessage().contains(u"Request sent successfully"_s));
    lensora->search(photo);
    EXPECT_EQ(lastMessage(), u"Please make a purchase to get unlimited access to Lensora"_s);
    EXPECT_EQ(AuthController::instance()->imageSearchCount(), 0) << "a refused search is not counted";
    // Covers both refused calls, the signed-out one and this one.
    EXPECT_EQ(posted(u"/api/image_search"_s), 0);

    // Who may search, by the server's numbers.
    struct Case
    {
        qint64 purchases;
        qint64 level;
        const char *entry;
    };
    // With no purchase, level 1 gets only the access sheet and level 2 the photo entry; one
    // purchase gives the photo entry even at level 0. Signed out, the same numbers all give
    // "signin".
    for (const Case &c : { Case { 0, 1, "access" }, Case { 0, 2, "photo" }, Case { 1, 0, "photo" } }) {
        User user;
        user.totalPurchases = c.purchases;
        user.lensoraer = c.level;
        EXPECT_EQ(LensoraApp::entryOf(true, user), QString::fromLatin1(c.entry))
            << c.purchases << " " << c.level;
        EXPECT_EQ(LensoraApp::entryOf(false, user), u"signin"_s);
    }
}

TEST_F(LensoraProgramTest, EachUserConsentsOnceThenAPhotoIsSearchedByTheServiceAndACodeAsText)
{
    startOnMarket(programOptions(path(), server));
    signIn(77, 1, 0);
    // Sets a category filter so that the later check for an empty selection proves that the photo
    // search cleared it.
    FeedController::instance()->setSelectedCategories({ Category() });
    WAIT_FOR(find(u"lensoraPhoto"_s) != nullptr);

    // Declining goes back with no choice of a photo; the next tap asks again.
    ASSERT_TRUE(click(u"lensoraPhoto"_s));
    WAIT_FOR(find(u"lensoraPrivacyScreen"_s) != nullptr);
    ASSERT_TRUE(click(u"lensoraDecline"_s));
    WAIT_FOR(find(u"lensoraPrivacyScreen"_s) == nullptr);
    EXPECT_FALSE(popupShown(u"fileSheet"_s));
    EXPECT_FALSE(AuthController::instance()->lensoraTerms());
    ASSERT_TRUE(click(u"lensoraPhoto"_s));
    WAIT_FOR(find(u"lensoraPrivacyScreen"_s) != nullptr);
    ASSERT_TRUE(click(u"lensoraAccept"_s));
    WAIT_FOR(openPopup(u"fileSheet"_s) != nullptr);
    EXPECT_TRUE(AuthController::instance()->lensoraTerms());
    // The file sheet is only shown to open; pick() hands over the file without it.
    QMetaObject::invokeMethod(openPopup(u"fileSheet"_s), "close");
    WAIT_FOR(!popupShown(u"fileSheet"_s));

    // A photo whose editing is cancelled is searched for nothing; a kept
    // one goes to the service as "file", and the results show its labels.
    pick(pickedFile(encoded(scene(5), "JPG")), false);
    // The editor has closed by now, and cancelling it must have opened no search page.
    EXPECT_EQ(find(u"feedSearchService"_s), nullptr);
    EXPECT_EQ(posted(u"/api/image_search"_s), 0);
    pick(pickedFile(encoded(scene(5), "JPG")));
    WAIT_EQ(posted(u"/api/image_search"_s), 1);
    // The wait above saw exactly one POST, so the last match kept by the loop is that upload.
    FakeRequest sent;
    for (const FakeRequest &r : server.requests())
        if (r.path == u"/api/image_search"_s)
            sent = r;
    const FakePart *file = sent.part("file");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(QString::fromUtf8(file->fileName).endsWith(u".jpg"_s));
    EXPECT_FALSE(file->data.isEmpty());
    EXPECT_TRUE(FeedController::instance()->selectedCategories().isEmpty()) << "no category filter";
    EXPECT_EQ(startUp->router()->location(), u"/feeds/search?photo=1"_s);
    openLabels();
    WAIT_FOR(find(u"photoLabels"_s) != nullptr);
    EXPECT_EQ(find(u"photoLabelsTitle"_s)->property("text").toString(), u"Shoe, Bag"_s);
    EXPECT_EQ(find(u"photoLabelsMatchedHere"_s), nullptr) << "the service recognised it";
    // The search whose editing was cancelled is not counted, only the kept one.
    EXPECT_EQ(AuthController::instance()->imageSearchCount(), 1);

    leaveSearch();

    // A scanned code becomes the feed search's text as it is.
    WAIT_FOR(find(u"lensoraPhoto"_s) != nullptr);
    QQuickItem *entry = find(u"lensoraPhoto"_s);
    // The dash, the space and the mixed case show that the code reaches the field and the
    // request's "term" unchanged.
    ASSERT_TRUE(QMetaObject::invokeMethod(entry, "code", Q_ARG(QString, u"QV-123 x"_s)));
    WAIT_FOR(find(u"feedSearchService"_s) != nullptr);
    WAIT_FOR(find(u"feedSearchField"_s) && find(u"feedSearchField"_s)->property("text") == u"QV-123 x"_s);
    WAIT_FOR([this] {
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/v1/feeds"_s && r.queryValue(u"term"_s) == u"QV-123 x"_s)
                return true;
        return false;
    }());
    EXPECT_EQ(posted(u"/api/image_search"_s), 1) << "a code is searched as text";
    leaveSearch();

    // Another user on this machine is asked for their own consent.
    signIn(78, 1, 0);
    // Read right after the change of user: consent belongs to the user id, not to the machine or
    // the session.
    EXPECT_FALSE(AuthController::instance()->lensoraTerms());
    WAIT_FOR(find(u"lensoraPhoto"_s) != nullptr);
    ASSERT_TRUE(click(u"lensoraPhoto"_s));
    WAIT_FOR(find(u"lensoraPrivacyScreen"_s) != nullptr);
    // The first user's consent stays theirs.
    signIn(77, 1, 0);
    EXPECT_TRUE(AuthController::instance()->lensoraTerms());
}

TEST_F(LensoraProgramTest, OnThisDeviceAPhotoOfAStoredListingFindsItMarkedAsMatchedHere)
{
    StartUp::Options options = programOptions(path(), server);
    // Set before the start, because the program is built from these options.
    options.settings->imageMatching = u"device"_s;
    startOnMarket(options);
    // The listing's picture, as the views left it in the picture cache.
    const QUrl url(u"https://pics.example/shoe.png"_s);
    {
        // The inner scope ends the test's own cache object before the program searches the same
        // directory.
        QNetworkDiskCache cache;
        cache.setCacheDirectory(path() + u"/pictures"_s);
        QNetworkCacheMetaData meta;
        // The cache finds an entry by its URL, so this must equal the URL of the listing's photo
        // below.
        meta.setUrl(url);
        meta.setSaveToDisk(true);
        QIODevice *body = cache.prepare(meta);
        ASSERT_NE(body, nullptr);
        body->write(encoded(scene(22), "PNG"));
        // Only insert() stores the entry, and it takes over the device that prepare() returned, so
        // the body is not deleted here.
        cache.insert(body);
    }
    Photo picture;
    picture.id = 1;
    picture.url = url.toString();
    Category shoes;
    shoes.id = 3;
    shoes.name = u"Shoes"_s;
    Product product;
    product.id = 120;
    product.photos = QList<Photo> { picture };
    product.categories = { shoes };
    Sell sell;
    // Differs from the product's 120 and from the 7 in the service's reply, so finding 20 later
    // proves that the stored listing itself was matched.
    sell.id = 20;
    sell.type = u"product"_s;
    sell.typeId = 120;
    sell.product = product;
    DataController::instance()->addSell(sell);

    signIn(77, 1, 0);
    // Set after signIn(), since the consent is kept for the current user. It lets the test go to
    // the photo without the consent screen.
    AuthController::instance()->setLensoraTerms(true);
    WAIT_FOR(find(u"lensoraPhoto"_s) != nullptr);
    // A retaken JPG against a cached PNG: the bytes differ, so only a comparison of the pictures
    // themselves can match them.
    pick(pickedFile(encoded(retaken(scene(22)), "JPG")));
    WAIT_FOR(!FeedController::instance()->feeds().isEmpty());
    ASSERT_TRUE(FeedController::instance()->feeds().first().sell);
    EXPECT_EQ(FeedController::instance()->feeds().first().sell->id, 20);
    openLabels();
    WAIT_FOR(find(u"photoLabelsMatchedHere"_s) != nullptr);
    // The title comes from the matched product's category; the service's reply would have given
    // "Shoe, Bag".
    EXPECT_EQ(find(u"photoLabelsTitle"_s)->property("text").toString(), u"Shoes"_s);
    EXPECT_EQ(posted(u"/api/image_search"_s), 0) << "nothing leaves the machine";
}

TEST_F(LensoraProgramTest, TheListingSearchsCameraSearchesTheFeedNotTheListings)
{
    startOnMarket(programOptions(path(), server));
    // Added after the start but before the listing search opens, which is when it is needed.
    server.on("GET", u"/api/v1/sells"_s, FakeReply::json(R"({"data":[],"meta":{"to":0}})"));
    signIn(77, 1, 0);
    AuthController::instance()->setLensoraTerms(true);
    startUp->router()->offAll(u"/sells/search?section=new"_s);
    WAIT_FOR(find(u"sellSearchService"_s) != nullptr);
    WAIT_FOR(find(u"lensoraPhoto"_s) != nullptr);
    pick(pickedFile(encoded(scene(5), "JPG")));
    WAIT_EQ(posted(u"/api/image_search"_s), 1);
    EXPECT_EQ(startUp->router()->location(), u"/feeds/search?photo=1"_s);
    // The feed search it opened has the camera too.
    WAIT_FOR([this] {
        const QQuickItem *search = find(u"feedSearchService"_s);
        // Both pages have an item named "lensoraPhoto", so finding one is not enough: it must lie
        // inside the feed search. isAncestorOf() is false for null, so the wait simply goes on
        // until the item exists.
        return search && search->isAncestorOf(find(u"lensoraPhoto"_s));
    }());
    openLabels();
    WAIT_FOR(find(u"photoLabels"_s) != nullptr);
    leaveSearch();
    // The query is compared too, so going back must restore the section and not just the page.
    EXPECT_EQ(startUp->router()->location(), u"/sells/search?section=new"_s)
        << "the listing search stays as it was";
}

} // namespace
