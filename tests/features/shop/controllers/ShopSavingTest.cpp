// Saving a shop, its @username and the creation wizard's steps, against the
// fake server.
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/TestUses.h"
#include "support/Waits.h"

#include "controllers/AuthController.h"
#include "controllers/shop/ShopController.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "models/catalogue/Photo.h"
#include "models/delivery/Country.h"
#include "models/shop/Shop.h"
#include "platform/media/LocalFiles.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Gives the tests a shop controller and a session but no data hub. Messages are read from the
// service held here, and page changes are recorded instead of carried out.
class ShopSavingTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        auth.onInit();
        LocalFiles::reset();
        Navigation::Hooks hooks;
        // The hook captures this fixture, so TearDown has to replace it before the fixture is
        // gone.
        hooks.off = [this](const QString &to) { replaced.append(to); };
        Navigation::install(hooks);
    }
    // Undoes SetUp before the base class tears down: later tests must find neither a hook into
    // this object nor files noted as picked by this one.
    void TearDown() override
    {
        Navigation::install({});
        LocalFiles::reset();
        ApiTest::TearDown();
    }
    // A shop that passes every check of a save.
    static Shop whole(qint64 id)
    {
        Shop s;
        s.id = id;
        s.title = u"Boutique"_s;
        s.address = u"Rue 12"_s;
        // What the save checks is that a country is present. A default-built one passes, while
        // nullptr is refused.
        s.country = Country();
        s.currencyCode = u"XAF"_s;
        s.phone = u"+237600000000"_s;
        return s;
    }
    // An empty id marks a file the server does not have yet; one with an id counts as uploaded.
    // Bytes, path and url are left for the test to fill.
    static Photo photo(std::optional<qint64> id, const QString &name)
    {
        Photo p;
        p.id = id;
        p.name = name;
        return p;
    }
    // A file picked in this run.
    QString picked(const QString &name, const QByteArray &bytes)
    {
        const QString at = filePath(name);
        QFile file(at);
        // An expectation is used because GoogleTest's fatal assertions need a function that
        // returns void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Noting the path is what allows it to be uploaded. A path that was not noted is left out
        // of the request, as the save test shows with its foreign photo.
        LocalFiles::noteOwn(at);
        return at;
    }
    // Lists the messages in the order shown, so the last entry is the newest.
    QStringList said() const
    {
        QStringList out;
        for (int i = 0; i < messages.rowCount(); ++i)
            out << messages.data(messages.index(i), MessageService::MessageRole).toString();
        return out;
    }
    // A form may hold several parts of one name, such as "photo[]". They are returned in the order
    // in which they were sent.
    QList<FakePart> partsNamed(const FakeRequest &request, const QByteArray &name) const
    {
        QList<FakePart> found;
        for (const FakePart &part : request.parts)
            if (part.name == name)
                found.append(part);
        return found;
    }

    MessageService messages;
    // Takes the address of the shop controller declared below, which is not constructed yet at
    // this point; the constructor may keep it but not use it.
    AuthController auth { sessionUses(&shops) };
    ShopController shops { shopUses(nullptr, &auth) };
    QStringList replaced;
};

TEST_F(ShopSavingTest, aShopWithAGapSaysTheFirstOneAndSendsNothing)
{
    struct Case
    {
        const char *name;
        std::function<void(Shop &)> spoil;
        QString message;
    };
    // The first row lacks both name and address and expects the message about the name, which
    // fixes the order of the checks. Its title of two spaces counts as empty. The last row sets
    // the id to 0, because a phone is demanded of new shops alone.
    const Case cases[] = {
        { "no name (and no address)",
            [](Shop &s) {
                s.title = u"  "_s;
                s.address.clear();
            },
            u"Please provide your business name."_s },
        { "no address", [](Shop &s) { s.address.clear(); }, u"Please provide your business address."_s },
        { "no country", [](Shop &s) { s.country = nullptr; }, u"Please provide your business country."_s },
        { "no currency", [](Shop &s) { s.currencyCode.clear(); },
            u"Please provide your business country."_s },
        { "a new shop without a phone",
            [](Shop &s) {
                s.id = 0;
                s.phone.clear();
            },
            u"Please provide your business phone number"_s },
    };
    for (const Case &c : cases) {
        // Each row starts from a complete shop, so the gap of one row does not carry over to the
        // next.
        Shop shop = whole(3);
        c.spoil(shop);
        shops.setCurrentShop(shop);
        EXPECT_FALSE(QCoro::waitFor(shops.save())) << c.name;
        // value() yields an empty string when there is no message at all, so a silent refusal
        // fails the comparison instead of reading out of range.
        EXPECT_EQ(said().value(said().size() - 1), c.message) << c.name;
    }
    // Checked after the loop, so it covers all the rows: an incomplete shop is stopped before
    // anything is sent.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ShopSavingTest, aSilentSaveOpensNoSpinnerYetSaysWhyItFailed)
{
    // A saved shop needs no phone.
    Shop shop = whole(3);
    shop.phone.clear();
    shops.setCurrentShop(shop);
    // Replies in order.
    server.on("POST", u"/api/v1/shops"_s, FakeReply::error(422, u"The title is taken"_s));
    server.on("POST", u"/api/v1/shops"_s, FakeReply::error(500));
    QSignalSpy loader(&messages, &MessageService::loaderChanged);
    EXPECT_FALSE(QCoro::waitFor(shops.save(true)));
    // Silent concerns the spinner alone: the server's reason is still shown, and the shop being
    // edited stays current.
    EXPECT_EQ(loader.size(), 0);
    EXPECT_EQ(said(), QStringList { u"The title is taken"_s });
    EXPECT_EQ(shops.currentShop().title, u"Boutique");

    // Without a message of the server's, the common one.
    EXPECT_FALSE(QCoro::waitFor(shops.save()));
    EXPECT_EQ(said().last(), u"An unknown error occurred. Please try again.");
    // The save that is not silent opens the spinner, and the failure must close it again.
    EXPECT_GT(loader.size(), 0);
    EXPECT_FALSE(messages.loaderOpen());
}

TEST_F(ShopSavingTest, aSaveSendsTheFormWithItsNewFilesAndTheSavedShopBecomesCurrent)
{
    Shop shop = whole(3);
    Photo uploaded = photo(41, u"old.jpg"_s);
    uploaded.url = u"https://cdn.example.test/old.jpg"_s;
    Photo held = photo(std::nullopt, u"held.jpg"_s);
    held.bytes = QByteArray("held-bytes");
    Photo local = photo(std::nullopt, u"front.jpg"_s);
    local.path = picked(u"front.jpg"_s, "front-bytes");
    // A path a reply named is never read.
    Photo foreign = photo(std::nullopt, u"passwd"_s);
    foreign.path = u"/etc/passwd"_s;
    // Of these four photos two are sent. The first has an id and is on the server already, and the
    // last has a path that was not picked here. The bytes held in memory and the picked file go
    // out, in list order.
    shop.photos = QList<Photo> { uploaded, held, local, foreign };
    Photo document = photo(std::nullopt, u"licence.pdf"_s);
    document.path = picked(u"licence.pdf"_s, "pdf-bytes");
    // The same rule for documents: the picked file is sent, and the one with id 52 is not sent
    // again.
    shop.documents = QList<Photo> { document, photo(52, u"kept.pdf"_s) };
    shops.setCurrentShop(shop);
    server.on("POST", u"/api/v1/shops"_s,
        FakeReply::json(R"({"id":3,"title":"Boutique Saved","photos":[{"id":41},{"id":42},{"id":43}]})"));
    // Made after the shop is set, so the notices counted below come from the save.
    QSignalSpy notices(&shops, &ShopController::changed);

    ASSERT_TRUE(QCoro::waitFor(shops.save()));
    const FakeRequest sent = last(u"/api/v1/shops"_s);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, u"/api/v1/shops");
    ASSERT_NE(sent.part("title"), nullptr);
    EXPECT_EQ(sent.part("title")->data, "Boutique");
    ASSERT_NE(sent.part("api"), nullptr);
    EXPECT_EQ(sent.part("api")->data, "true");
    const QList<FakePart> photos = partsNamed(sent, "photo[]");
    ASSERT_EQ(photos.size(), 2);
    EXPECT_EQ(photos[0].data, "held-bytes");
    EXPECT_EQ(photos[1].data, "front-bytes");
    // The part carries the bare file name; the folder on this machine is not sent along.
    EXPECT_TRUE(photos[1].fileName.endsWith("front.jpg"));
    EXPECT_FALSE(photos[1].fileName.contains('/'));
    const QList<FakePart> documents = partsNamed(sent, "document[]");
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(documents[0].data, "pdf-bytes");

    EXPECT_EQ(shops.currentShop().title, u"Boutique Saved");
    ASSERT_TRUE(shops.currentShop().photos);
    // The photos now come from the reply: three with ids, in place of the four that were in the
    // form.
    EXPECT_EQ(shops.currentShop().photos->size(), 3);
    ASSERT_EQ(auth.shops().size(), 1);
    EXPECT_EQ(auth.shops().first().title, u"Boutique Saved");
    EXPECT_EQ(said(), QStringList { u"Shop successfully saved"_s });
    EXPECT_GE(notices.size(), 2);
}

TEST_F(ShopSavingTest, saveShopAndShopInfoUploadOnlyLocalFilesAndLeaveTheCurrentShop)
{
    // Shop 9 is current while another shop is saved, and it must still be current at the end,
    // after both successes and refusals.
    shops.setCurrentShop(whole(9));
    Shop draft;
    draft.title = u"New place"_s;
    Photo held = photo(std::nullopt, u"held.jpg"_s);
    held.bytes = QByteArray("held-bytes");
    Photo local = photo(std::nullopt, u"logo.jpg"_s);
    local.path = picked(u"logo.jpg"_s, "logo-bytes");
    // Of these three only the picked file is uploaded. The photo held as bytes is left out here,
    // whereas save() sends such a photo.
    draft.photos = QList<Photo> { photo(41, u"old.jpg"_s), local, held };

    // Replies in order: each request takes the next.
    server.on("POST", u"/api/v1/shops"_s, FakeReply::json(R"({"id":20,"title":"New place"})"));
    server.on("POST", u"/api/v1/shops"_s, FakeReply::error(422, u"Refused"_s));
    server.on("POST", u"/api/v1/shop_info"_s,
        FakeReply::json(R"({"id":20,"title":"New place","options":{"categories":[1,2]}})"));
    server.on("POST", u"/api/v1/shop_info"_s, FakeReply::text("", 502));
    // The draft has no address, country or phone and is sent all the same: the checks that save()
    // makes on these do not stop saveShop.
    const auto saved = QCoro::waitFor(shops.saveShop(draft));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->id, 20);
    const QList<FakePart> photos = partsNamed(last(u"/api/v1/shops"_s), "photo[]");
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos[0].data, "logo-bytes");
    EXPECT_EQ(shops.currentShopId(), 9);
    EXPECT_EQ(said().last(), u"Shop successfully saved");

    // The count is taken to show that a successful getShopInfo adds no message, unlike a
    // successful saveShop.
    const int before = int(said().size());
    const auto info = QCoro::waitFor(shops.getShopInfo(draft));
    ASSERT_TRUE(info);
    EXPECT_EQ(partsNamed(last(u"/api/v1/shop_info"_s), "photo[]").size(), 1);
    EXPECT_EQ(said().size(), before);
    // Both replies named shop 20, and the session holds it once: the second answer replaced the
    // entry instead of adding another.
    ASSERT_EQ(auth.shops().size(), 1);
    EXPECT_EQ(auth.shops().first().id, 20);

    // The replies wait per path, so this call gets the empty 502 and falls back to the common
    // message, while the next one gets the 422 and shows the server's own text.
    EXPECT_FALSE(QCoro::waitFor(shops.getShopInfo(draft)));
    EXPECT_EQ(said().last(), u"An unknown error occurred. Please try again.");
    EXPECT_FALSE(QCoro::waitFor(shops.saveShop(draft)));
    EXPECT_EQ(said().last(), u"Refused");
    EXPECT_EQ(shops.currentShopId(), 9);
}

TEST_F(ShopSavingTest, aFetchAnsweredAfterASaveOfTheSameShopLeavesTheSavedShop)
{
    // The saves: `save` of the current shop, `saveShop` of one that is not
    // current, and the current shop submitted for verification.
    struct Case
    {
        const char *name;
        qint64 current;
        std::function<bool(ShopController &)> run;
    };
    // In the second row shop 9 is current and shop 3 is saved beside it; in the other two the
    // saved shop is the current one.
    const Case cases[] = {
        { "save", 3, [](ShopController &c) { return QCoro::waitFor(c.save()); } },
        { "saveShop", 9, [](ShopController &c) { return QCoro::waitFor(c.saveShop(whole(3))).has_value(); } },
        { "verify", 3, [](ShopController &c) { return QCoro::waitFor(c.verify(u"AB12"_s)); } },
    };
    ShopController::ShopQuery refresh;
    refresh.refresh = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        shops.setCurrentShop(whole(c.current));
        // The fetch is answered from the shop as it stood before the save.
        server.on("GET", u"/api/v1/shops/3"_s, FakeReply::json(R"({"id":3,"title":"Before"})").delayed(1500));
        server.on("POST", u"/api/v1/shops"_s, FakeReply::json(R"({"id":3,"title":"Saved"})"));
        server.on("POST", u"/api/shops/verify/3"_s, FakeReply::json(R"({"id":3,"title":"Saved"})"));
        QCoro::Task<std::optional<Shop>> fetching = shops.getShop(u"3"_s, refresh);
        // The save may start only when the fetch has reached the server. Otherwise the fetch might
        // count as asked for after the save, which is the other case, tested at the end.
        WAIT_FOR(count(u"/api/v1/shops/3"_s) == 1);
        ASSERT_TRUE(c.run(shops));
        // Guards the test itself: if a save took longer than the 1500 ms delay, the order under
        // test would not have occurred.
        ASSERT_FALSE(fetching.isReady()) << "the fetch must be answered after the save";
        const std::optional<Shop> fetched = QCoro::waitFor(std::move(fetching));

        ASSERT_TRUE(fetched);
        // The caller of the fetch gets the saved shop too, not the "Before" that the server sent.
        EXPECT_EQ(fetched->title, u"Saved");
        // In the saveShop row this is a change from 9 to 3. The late fetch still makes its shop
        // current, but with the saved content.
        EXPECT_EQ(shops.currentShopId(), 3);
        EXPECT_EQ(shops.currentShop().title, u"Saved");
        ASSERT_EQ(auth.shops().size(), 1);
        EXPECT_EQ(auth.shops().first().title, u"Saved");
        EXPECT_FALSE(shops.shopLoading());
    }

    // A fetch asked for after the save takes the server's shop.
    server.reset();
    server.on("GET", u"/api/v1/shops/3"_s, FakeReply::json(R"({"id":3,"title":"Later"})"));
    // No save happens between this request and its answer, so the reply is taken as it is. An
    // earlier save does not block later fetches.
    const auto later = QCoro::waitFor(shops.getShop(u"3"_s, refresh));
    ASSERT_TRUE(later);
    EXPECT_EQ(shops.currentShop().title, u"Later");
}

TEST_F(ShopSavingTest, theUsernameDraftIsCleanedAndOnlyTheServersOwnAnswerTakesIt)
{
    Shop shop = whole(3);
    shop.slug = u"boutique"_s;
    shops.setCurrentShop(shop);
    QSignalSpy asked(&shops, &ShopController::dialogRequested);
    QSignalSpy closed(&shops, &ShopController::dialogClosed);
    // Opening the dialog fills the draft with the present slug. As that is the name the shop
    // already has, it cannot be saved yet.
    shops.createUserName();
    EXPECT_EQ(shops.usernameDraft(), u"boutique");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_FALSE(shops.canSaveUserName());

    // The draft is judged after cleaning. "  My Shop " becomes "myshop" and passes, while "Bou
    // tique" becomes "boutique", the name the shop has already. Two letters are too few, 29 are
    // accepted and 30 are too many.
    const struct
    {
        QString typed;
        bool savable;
    } drafts[] = {
        { u"  My Shop "_s, true },
        { u"ab"_s, false },
        { QString(30, u'a'), false },
        { QString(29, u'a'), true },
        { u"Bou tique"_s, false },
    };
    for (const auto &d : drafts) {
        shops.setUsernameDraft(d.typed);
        EXPECT_EQ(shops.canSaveUserName(), d.savable) << d.typed.toStdString();
    }
    // The loop left another draft behind, so the one to be posted is set again.
    shops.setUsernameDraft(u"  My Shop "_s);
    EXPECT_EQ(shops.usernameDraft(), u"myshop");

    // The first three refusals arrive as ordinary text replies, not as errors. The name counts as
    // taken over only when the text equals the draft, so "someone" is refused. The text "Down" of
    // the error is not shown.
    const struct
    {
        FakeReply reply;
        QString message;
    } refusals[] = {
        { FakeReply::text("@#EXIST"), u"This @username is already taken"_s },
        { FakeReply::text("@#INVALID"), u"This @username is not allowed"_s },
        { FakeReply::text("someone"), u"An error occurred. Try again"_s },
        { FakeReply::error(500, u"Down"_s), u"An error occurred. Try again"_s },
    };
    // Replies in order, the accepted name last.
    for (const auto &r : refusals)
        server.on("POST", u"/api/users/create_username"_s, r.reply);
    server.on("POST", u"/api/users/create_username"_s, FakeReply::text("myshop"));
    for (const auto &r : refusals) {
        EXPECT_FALSE(QCoro::waitFor(shops.postUserName()));
        EXPECT_EQ(said().last(), r.message);
        EXPECT_EQ(shops.currentShop().slug, u"boutique");
    }
    // The dialog stays open through all the refusals, so another name can be tried.
    EXPECT_EQ(closed.size(), 0);

    EXPECT_TRUE(QCoro::waitFor(shops.postUserName()));
    EXPECT_EQ(shops.currentShop().slug, u"myshop");
    EXPECT_EQ(closed.size(), 1);
    const QString body = QString::fromUtf8(last(u"/api/users/create_username"_s).body);
    EXPECT_TRUE(body.contains(u"\"username\":\"myshop\""_s)) << body.toStdString();
    // The shop's id is sent as text, "3" and not 3.
    EXPECT_TRUE(body.contains(u"\"shop\":\"3\""_s)) << body.toStdString();
}

TEST_F(ShopSavingTest, theWizardStopsAtAnUnfilledPageOnlyWhenMovingOn)
{
    // Each shop adds to the one before it what a later page asks for: the name, then the phone,
    // then the address, then country and currency.
    Shop blank;
    Shop named;
    named.title = u"Boutique"_s;
    Shop reachable = named;
    reachable.phone = u"+237600000000"_s;
    Shop placed = reachable;
    placed.address = u"Rue 12"_s;
    Shop priced = placed;
    priced.country = Country();
    priced.currencyCode = u"XAF"_s;
    // A move goes from step to index. A refused one leaves the step unchanged and names the page
    // to return to; an accepted one has page -1 and no message.
    const struct
    {
        const char *name;
        int step;
        int index;
        Shop shop;
        int after;
        int page;
        QString message;
    } moves[] = {
        { "to page 2 without a name", 1, 2, blank, 1, 1, u"Please provide your business name."_s },
        { "to page 2 with a name", 1, 2, named, 2, -1, {} },
        { "to page 4 without a phone", 3, 4, named, 3, 3, u"Please provide your business phone number"_s },
        { "to page 4, a saved shop", 3, 4, whole(5), 4, -1, {} },
        { "to page 5 without an address", 4, 5, reachable, 4, 4, u"Please provide your business address."_s },
        { "to page 5 without a currency", 4, 5, placed, 4, 4, u"Please provide your business country."_s },
        { "to page 5, filled", 4, 5, priced, 5, -1, {} },
        { "back from 5 to 4 checks nothing", 5, 4, blank, 4, -1, {} },
        { "page 6", 5, 6, blank, 6, -1, {} },
    };
    for (const auto &m : moves) {
        // checkStep is static and takes all it needs as arguments, so the moves are tried without
        // touching the controller's own wizard.
        const ShopController::StepMove move = ShopController::checkStep(m.step, m.index, m.shop, true);
        EXPECT_EQ(move.step, m.after) << m.name;
        EXPECT_EQ(move.page, m.page) << m.name;
        EXPECT_EQ(move.message, m.message) << m.name;
        EXPECT_EQ(move.moved, m.message.isEmpty()) << m.name;
        EXPECT_FALSE(move.signIn) << m.name;
    }

    // A visitor leaving the first page signs in first.
    ASSERT_FALSE(auth.isLogged());
    shops.startShopCreation();
    // The return value is the step the wizard is on after the call, so a refused move gives back
    // the old one, here 0.
    EXPECT_EQ(shops.changeTabIndex(1), 0);
    EXPECT_EQ(shops.wizardStep(), 0);
    // The visitor is sent on through the navigation hook, exactly once, with the wizard named as
    // the source.
    EXPECT_EQ(replaced, QStringList { u"/privacyscreen?&hideLeading=1&source=create-shop"_s });

    auth.setLogged(true);
    EXPECT_EQ(shops.changeTabIndex(1), 1);
    // The wizard was started without a name, so page 2 is refused. Here the message reaches the
    // message service, where checkStep merely returned it.
    EXPECT_EQ(shops.changeTabIndex(2), 1);
    EXPECT_EQ(said().last(), u"Please provide your business name.");
    EXPECT_EQ(shops.wizardStep(), 1);
}

} // namespace
