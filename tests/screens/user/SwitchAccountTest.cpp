/*
 * Tests the account switcher from its round button, through the sheet of accounts, to the state a
 * choice leaves behind. The fixture writes a session to the local boxes and lets the controller
 * restore it; a test then loads the QML, opens the sheet and picks a row. A choice is checked in
 * several places: the controller's account, the current shop, the stored account and the recorded
 * navigation. Loading is left to the tests because some change the session first or pass
 * properties to the screen. The last test skips the QML, calls the switcher directly and starts a
 * second controller on the same stored data.
 */
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/QmlHarness.h"
#include "support/TestUses.h"

#include "controllers/AuthController.h"
#include "controllers/shop/ShopController.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Navigation.h"
#include "models/people/Account.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "screens/user/AccountSwitcher.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

Shop shopOf(qint64 id, const QString &title)
{
    Shop s;
    s.id = id;
    s.title = title;
    return s;
}

// The shop or guest itself is left unset; callers that need one fill it in.
Account accountOf(const QString &type, qint64 typeId)
{
    Account a;
    a.type = type;
    a.typeId = typeId;
    a.status = 1;
    return a;
}

// A signed-in session restored from the machine: the user Ama (5), her shops
// 8 and 9, and the accounts user 5, shop 8 (stored under an older title),
// shop 9, guest 3 and shop 77, a shop she no longer has. She acts as herself.
class SwitchAccountTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        User ama;
        ama.id = 5;
        ama.name = u"Ama"_s;
        // Everything stored here has to be in place before onInit, which restores the session from
        // these boxes. The user goes in the default box, the shops in the "user" box and the
        // accounts in the "account" box.
        ASSERT_TRUE(box()->write(u"user"_s, ama.toJson().dump()));

        Json shops = Json::array();
        shops.append(shopOf(8, u"Boutique Ama"_s).toJson());
        shops.append(shopOf(9, u"kiosk du marché"_s).toJson());
        ASSERT_TRUE(box(u"user"_s)->write(u"shops"_s, shops.dump()));

        Account user = AuthController::userAccount(ama);
        Account boutique = accountOf(u"shop"_s, 8);
        // The title differs on purpose from the session's "Boutique Ama", so a test can tell which
        // copy of shop 8 ended up in the account.
        boutique.shop = shopOf(8, u"Old boutique"_s);
        Account kiosk = accountOf(u"shop"_s, 9);
        kiosk.shop = shopOf(9, u"kiosk du marché"_s);
        Account guest = accountOf(u"guest"_s, 3);
        Guest wisher;
        wisher.id = 3;
        guest.guest = wisher;
        Account gone = accountOf(u"shop"_s, 77);
        // Shop 77 is missing from the shops written above, so it can be listed as an account yet
        // has no match in the session.
        gone.shop = shopOf(77, u"Closed shop"_s);
        Json accounts = Json::array();
        for (const Account &a : { user, boutique, kiosk, guest, gone })
            accounts.append(a.toJson());
        ASSERT_TRUE(box(u"account"_s)->write(u"accounts"_s, accounts.dump()));
        // The list of accounts and the current account are separate entries; this one makes the
        // user the starting choice.
        ASSERT_TRUE(box(u"account"_s)->write(u"account"_s, user.toJson().dump()));

        // Signed in with a password: a server token and no provider identity.
        storeToken(u"tok-1"_s);
        auth.onInit();
        // The provider's first state is handled on the next turn of the loop.
        QCoreApplication::processEvents();
        ASSERT_TRUE(auth.isLogged());
        AuthController::setInstance(&auth);
        ShopController::setInstance(&shops_);
        services->put(&auth);
        services->put(&shops_);
        Navigation::Hooks hooks;
        // Replaces real navigation with a record of the locations asked for, so a test can tell a
        // return home from a screen that stays.
        hooks.offAll = [this](const QString &location) { replacements.append(location); };
        Navigation::install(hooks);
    }
    void TearDown() override
    {
        // Removes the hook and both instances, since they refer to this fixture and would outlast
        // it.
        Navigation::install({});
        ShopController::setInstance(nullptr);
        AuthController::setInstance(nullptr);
        ApiTest::TearDown();
    }

    // Builds a fresh window and engine on each call, so a test may load several times over the
    // same session. A failed assertion here leaves this helper but not the calling test.
    void load(const QVariantMap &properties = {})
    {
        harness = std::make_unique<QmlHarness>();
        ProgramServices::handTo(harness->engine(), services);
        ASSERT_TRUE(harness->load(
            QmlHarness::module(u"Screens/user/SwitchAccount.qml"_s), properties, QSize(390, 800)))
            << qPrintable(harness->errors());
    }
    QmlHarness &h() { return *harness; }
    bool sheetOpen() const { return harness->root()->property("sheetOpen").toBool(); }
    // Opens the sheet and waits for its rows.
    void openSheet()
    {
        ASSERT_TRUE(h().click(u"switchAccountButton"_s));
        WAIT_FOR(sheetOpen());
        WAIT_FOR(h().find(u"switchAccountList"_s) != nullptr);
    }
    // Gives the rows as "type id", such as "shop 8", in the order of the list's visibleItems, so
    // filters show up in the result. The sheet must be open, as the list is not checked for null.
    QStringList shownAccounts() const
    {
        QStringList out;
        const QVariantList shown = harness->find(u"switchAccountList"_s)->property("visibleItems").toList();
        for (const QVariant &shownValue : shown) {
            const Account a = shownValue.value<Account>();
            out.append(a.type + u' ' + QString::number(a.typeId));
        }
        return out;
    }
    // The row must exist; its name has the form accountRow_type_id, as in accountRow_shop_8.
    bool marked(const QString &row) const { return harness->find(row)->property("marked").toBool(); }
    // The account as written on the machine.
    Account storedAccount() { return readJson<Account>(box(u"account"_s)->read(u"account"_s)); }

    // Declared before the services and the harness that use it: members are destroyed in reverse,
    // so the QML goes before both controllers.
    AuthController auth { sessionUses() };
    ShopController shops_ { shopUses() };
    std::shared_ptr<ProgramServices> services = std::make_shared<ProgramServices>();
    QStringList replacements;
    std::unique_ptr<QmlHarness> harness;
};

// The session is signed out before loading, so the login text is there from the start. The click
// returning false shows that the account button cannot be reached.
TEST_F(SwitchAccountTest, SignedOutShowsLoginAndOpensNothing)
{
    auth.setLogged(false);
    auth.notifyListeners();
    load();
    EXPECT_TRUE(h().item(u"switchAccountLogin"_s)->isVisible());
    EXPECT_EQ(h().find(u"switchAccountLogin"_s)->property("text").toString(), u"Login"_s);
    EXPECT_FALSE(h().click(u"switchAccountButton"_s));
    EXPECT_FALSE(sheetOpen());
}

TEST_F(SwitchAccountTest, ButtonIsTheCurrentPictureInACircleOfTheGivenSize)
{
    load({ { u"size"_s, 90 } });
    EXPECT_FALSE(h().item(u"switchAccountLogin"_s)->isVisible());
    QQuickItem *button = h().item(u"switchAccountButton"_s);
    EXPECT_DOUBLE_EQ(button->width(), 90);
    EXPECT_DOUBLE_EQ(button->height(), 90);
    // Ama has no picture: the placeholder shows.
    EXPECT_TRUE(h().item(u"notFoundWidget"_s)->isVisible());
    EXPECT_FALSE(h().item(u"switchAccountLoading"_s)->isVisible());
}

TEST_F(SwitchAccountTest, RingTurnsOverTheButtonWhileTheProfileLoads)
{
    // The delay keeps the reply back long enough for the loading state to be seen before it ends.
    server.on("GET", u"/api/v1/profile"_s, FakeReply::json(R"({"id":5,"name":"Ama"})").delayed(300));
    load();
    // The task starts running when called and stops at its first wait, so the ring is checked
    // while the request is pending. waitFor then runs the event loop until the profile has been
    // handled.
    auto loading = auth.loadUser();
    EXPECT_TRUE(h().item(u"switchAccountLoading"_s)->isVisible());
    QCoro::waitFor(loading);
    EXPECT_FALSE(h().item(u"switchAccountLoading"_s)->isVisible());
}

TEST_F(SwitchAccountTest, ButtonCutsThePictureToACircle)
{
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    // A solid colour makes the check simple: a red pixel is picture and any other colour is not.
    const QString file = filePath(u"face.png"_s);
    ASSERT_TRUE(red.save(file));
    User ama = auth.user();
    ama.avatar = QUrl::fromLocalFile(file).toString();
    // The picture travels inside the account, so a new account is built from the changed user and
    // the listeners are told.
    auth.setAccount(AuthController::userAccount(ama));
    auth.notifyListeners();

    load({ { u"size"_s, 90 } });
    QQuickItem *button = h().item(u"switchAccountButton"_s);
    const QPointF origin = button->mapToScene(QPointF(0, 0));
    // Takes coordinates relative to the button and shifts them by its place in the scene, since
    // the grab covers the whole window.
    const auto at = [&](const QImage &shot, qreal x, qreal y) {
        return shot.pixelColor(QPoint(int(origin.x() + x), int(origin.y() + y)));
    };
    QImage shot;
    // Grabs a new frame each time the condition is evaluated, so shot ends up holding the frame
    // that matched. The inner parentheses keep the commas from splitting the macro's argument.
    WAIT_FOR((shot = h().window()->grabWindow(), at(shot, 45, 45) == QColor(Qt::red)));
    EXPECT_FALSE(h().item(u"notFoundWidget"_s)->isVisible());
    // The square's corners lie outside the circle.
    EXPECT_NE(at(shot, 4, 4), QColor(Qt::red));
    EXPECT_NE(at(shot, 86, 86), QColor(Qt::red));
}

TEST_F(SwitchAccountTest, SheetListsEveryAccountInOrderWithItsKind)
{
    load();
    openSheet();
    // The order is that of the stored list, and shop 77 appears although the session no longer has
    // it: listing does not check the shops.
    EXPECT_EQ(
        shownAccounts(), QStringList({ u"user 5"_s, u"shop 8"_s, u"shop 9"_s, u"guest 3"_s, u"shop 77"_s }));
    struct Row
    {
        QString name;
        QString subtitle;
    };
    for (const Row &r : { Row { u"accountRow_user_5"_s, u"User account"_s },
             Row { u"accountRow_shop_9"_s, u"Shop account"_s },
             Row { u"accountRow_guest_3"_s, u"Guest account"_s } }) {
        QObject *row = h().find(r.name);
        ASSERT_NE(row, nullptr) << qPrintable(r.name);
        // The same object name occurs in several rows, so it is searched for below the row and not
        // from the root.
        EXPECT_EQ(row->findChild<QObject *>(u"accountSubtitle"_s)->property("text").toString(), r.subtitle);
    }
    EXPECT_TRUE(marked(u"accountRow_user_5"_s));
    EXPECT_FALSE(marked(u"accountRow_shop_8"_s));
}

TEST_F(SwitchAccountTest, TheEyeShowsTheAccountsDetailsAndNothingForAGuest)
{
    struct Case
    {
        QString row;
        bool shown;
        QString title;
    };
    for (const Case &c : { Case { u"accountRow_shop_9"_s, true, u"kiosk du marché"_s },
             Case { u"accountRow_user_5"_s, true, u"Ama"_s }, Case { u"accountRow_guest_3"_s, false, {} } }) {
        // Reloading per case starts with a closed sheet and no details left open by the previous
        // row.
        load();
        openSheet();
        auto *eye = h().find(c.row)->findChild<QQuickItem *>(u"accountDetails"_s);
        ASSERT_NE(eye, nullptr) << qPrintable(c.row);
        ASSERT_TRUE(h().click(eye));
        WAIT_FOR(eye->property("isOpen").toBool());
        QObject *details = h().find(u"accountDetailsView"_s);
        ASSERT_NE(details, nullptr) << qPrintable(c.row);
        // For a guest the details view still exists but is hidden, so the test checks its
        // visibility and not its absence.
        EXPECT_EQ(details->property("visible").toBool(), c.shown) << qPrintable(c.row);
        if (c.shown) {
            EXPECT_EQ(details->findChild<QObject *>(u"accountDetailsTitle"_s)->property("text").toString(),
                c.title);
        }
        // Looking is not choosing.
        EXPECT_EQ(auth.account().type, u"user"_s);
        EXPECT_TRUE(sheetOpen());
    }
}

TEST_F(SwitchAccountTest, ShopsOnlyListsTheShopAccounts)
{
    load({ { u"shopsOnly"_s, true } });
    openSheet();
    // The filter goes by account type alone, which is why shop 77 stays in.
    EXPECT_EQ(shownAccounts(), QStringList({ u"shop 8"_s, u"shop 9"_s, u"shop 77"_s }));
}

TEST_F(SwitchAccountTest, SearchIgnoresCase)
{
    load();
    openSheet();
    ASSERT_TRUE(h().type(u"filterSearch"_s, u"KIOSK"_s));
    // The capitals typed match "kiosk du marché", the title of shop 9.
    EXPECT_EQ(shownAccounts(), QStringList({ u"shop 9"_s }));
}

TEST_F(SwitchAccountTest, ChoosingAShopKeepsTheScreenAndMakesItTheCurrentShop)
{
    load();
    // The spy takes the signal by its text signature, as root() gives no C++ class whose member
    // could be named.
    QSignalSpy shopChanged(h().root(), SIGNAL(shopChanged()));
    openSheet();
    ASSERT_TRUE(h().click(u"accountRow_shop_8"_s));
    WAIT_FOR(!sheetOpen());

    EXPECT_EQ(shopChanged.size(), 1);
    EXPECT_TRUE(replacements.isEmpty()) << "the screen stays";
    EXPECT_EQ(shops_.currentShop().id, 8);
    EXPECT_EQ(auth.account().type, u"shop"_s);
    EXPECT_EQ(auth.account().typeId, 8);
    // The account takes the session's copy of the shop, not its stored one.
    ASSERT_TRUE(auth.account().shop);
    // Shop 8 is stored in the account list as "Old boutique", so this title can come only from the
    // session's own shops.
    EXPECT_EQ(auth.account().shop->title, u"Boutique Ama"_s);
    // Reads the box again instead of asking the controller, which proves the choice was written
    // and not just held in memory.
    const Account stored = storedAccount();
    EXPECT_EQ(stored.type, u"shop"_s);
    EXPECT_EQ(stored.typeId, 8);

    // Reopened, the mark has moved to the chosen row.
    openSheet();
    EXPECT_TRUE(marked(u"accountRow_shop_8"_s));
    EXPECT_FALSE(marked(u"accountRow_user_5"_s));
}

TEST_F(SwitchAccountTest, ChoosingTheUserOrAGuestReturnsHome)
{
    struct Case
    {
        QString row;
        QString type;
        qint64 typeId;
    };
    // The guest comes first because the session starts as the user. Choosing the user second is
    // then a real change from guest back to user.
    for (const Case &c :
        { Case { u"accountRow_guest_3"_s, u"guest"_s, 3 }, Case { u"accountRow_user_5"_s, u"user"_s, 5 } }) {
        // The record is shared by both cases, so it is emptied to let each expect exactly one
        // return home.
        replacements.clear();
        load();
        openSheet();
        ASSERT_TRUE(h().click(c.row)) << qPrintable(c.row);
        WAIT_FOR(!sheetOpen());
        EXPECT_EQ(replacements, QStringList({ u"/"_s })) << qPrintable(c.row);
        EXPECT_EQ(auth.account().type, c.type);
        EXPECT_EQ(storedAccount().typeId, c.typeId);
        EXPECT_EQ(shops_.currentShop().id, 0) << "no shop was chosen";
    }
}

// Being listed is not enough to be chosen: a shop account also needs its shop in the session. The
// checks cover every effect a successful choice has, and all must be untouched: sheet, account,
// stored account, current shop, signal and navigation.
TEST_F(SwitchAccountTest, AShopTheSessionNoLongerHasCannotBeChosen)
{
    load();
    QSignalSpy shopChanged(h().root(), SIGNAL(shopChanged()));
    openSheet();
    // The refusal comes before anything waits, so it is complete at once.
    ASSERT_TRUE(h().click(u"accountRow_shop_77"_s));
    EXPECT_TRUE(sheetOpen());
    EXPECT_EQ(auth.account().type, u"user"_s);
    EXPECT_EQ(storedAccount().type, u"user"_s);
    EXPECT_EQ(shops_.currentShop().id, 0);
    EXPECT_EQ(shopChanged.size(), 0);
    EXPECT_TRUE(replacements.isEmpty());
}

TEST_F(SwitchAccountTest, TheNextStartRestoresTheLastChoice)
{
    AccountSwitcher switcher(*services);
    QSignalSpy closing(&switcher, &AccountSwitcher::closeRequested);
    // Holds just the type and id. The title found after the restart therefore did not come from
    // this object.
    Account kiosk = accountOf(u"shop"_s, 9);
    bool chosen = false;
    // The coroutine reads its captures through the lambda object, a temporary that lives until
    // this whole statement ends. Waiting within the same statement keeps them valid; storing the
    // task and waiting later would not.
    QCoro::waitFor([&]() -> QCoro::Task<> { chosen = co_await switcher.chooseAccount(kiosk); }());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(closing.size(), 1);
    // Flushed before a second store opens the same path, so the new one can read the choice.
    ASSERT_TRUE(box(u"account"_s)->flush());

    // The next run reads the machine's containers afresh.
    auto store2 = std::make_unique<KvStore>(path());
    ASSERT_TRUE(store2->openAll({ u"language"_s, u"user"_s, u"account"_s }));
    // Copies the current environment and swaps just the store, so the other settings stay as the
    // fixture made them.
    BaseService::Environment e = BaseService::environment();
    e.store = store2.get();
    BaseService::setEnvironment(e);
    // Built after the environment is switched, and declared after store2, so the store is still
    // alive when this controller is destroyed.
    AuthController next { sessionUses() };
    next.onInit();
    EXPECT_EQ(next.account().type, u"shop"_s);
    EXPECT_EQ(next.account().typeId, 9);
    ASSERT_TRUE(next.account().shop);
    EXPECT_EQ(next.account().shop->title, u"kiosk du marché"_s);
}

} // namespace
