// The profile pages as the running program shows them: start-up's
// controllers, its router and window, over the fake server.

#include "app/StartUp.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "controllers/NotificationController.h"
#include "controllers/shop/ShopController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/controllers/ProductController.h"
#include "features/location/controllers/LocationController.h"
#include "features/orders/controllers/OrderController.h"
#include "features/profiles/controllers/AdController.h"
#include "features/profiles/controllers/UserController.h"
#include "features/profiles/controllers/WithdrawController.h"
#include "models/people/Token.h"
#include "models/people/User.h"
#include "models/shop/Shop.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "platform/media/LinkPreview.h"
#include "screens/NavController.h"
#include "services/BaseService.h"
#include "support/InFlight.h"
#include "support/ProgramWindow.h"
#include "support/SlowLanguagePost.h"
#include "utils/Router.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ProfileProgramTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        // Start-up hands the home tabs' link reader the one installed.
        LinkPreviewFetcher::setInstance(&previews);
        ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
        WAIT_EQ(window->contentItem()->width(), 390.0);
    }
    void TearDown() override
    {
        LinkPreviewFetcher::setInstance(nullptr);
        ProgramWindowTest::TearDown();
    }
    static void signIn(User user)
    {
        AuthController *auth = AuthController::instance();
        auth->setUser(user);
        Token token;
        token.accessToken = u"user-token"_s;
        auth->setToken(token);
        auth->setLogged(true);
        auth->notifyListeners();
    }
    static User amina()
    {
        User u;
        u.id = 77;
        u.name = u"Amina"_s;
        u.phone = u"+237690000000"_s;
        return u;
    }
    void open(const QString &route, const QString &page)
    {
        Router::instance()->to(route);
        WAIT_FOR(find(page) != nullptr);
    }
    int requestsTo(const QString &path) const
    {
        int n = 0;
        for (const FakeRequest &r : server.requests())
            if (r.path == path)
                ++n;
        return n;
    }
    static QString stored(const QString &container, const QString &key)
    {
        KvStore *store = BaseService::environment().store;
        KvContainer *box = store ? store->container(container) : nullptr;
        return box ? QString::fromUtf8(box->read(key)) : QString();
    }

    // Another site's pages as the link reader finds them.
    FakeLinkPreviewFetcher previews;
};

// Signed out, the page holds the rows that need no account, and its last
// row signs in.
TEST_F(ProfileProgramTest, signedOutTheProfileShowsOnlyTheSignedOutRows)
{
    open(u"/profile"_s, u"profilePage"_s);
    for (const char *shown : { "rowLanguage", "rowInvite", "rowPolicy", "rowTerms", "rowLogout" })
        EXPECT_NE(find(QString::fromLatin1(shown)), nullptr) << shown;
    for (const char *hidden : { "profileHead", "rowNotifications", "rowContacts", "rowOrders", "rowShops",
             "rowProducts", "rowWithdraws", "rowPayments", "rowDeleteAccount", "sideMenu" })
        EXPECT_EQ(find(QString::fromLatin1(hidden)), nullptr) << hidden;
    EXPECT_EQ(find(u"rowLogout"_s)->property("label").toString(), u"Login"_s);
    ASSERT_TRUE(click(u"rowLogout"_s));
    WAIT_EQ(Router::instance()->location(), u"/onboarding"_s);
}

// Signed out on a wide window, the left column is the guest's page: the
// guest's name, and "Edit" opens the guest's own dialog, whose "Save"
// posts the guest and renames the column.
TEST_F(ProfileProgramTest, signedOutTheWideColumnShowsTheGuestAndEditsTheGuest)
{
    window->resize(1440, 900);
    WAIT_EQ(window->contentItem()->width(), 1440.0);
    open(u"/notifications"_s, u"guestProfilePage"_s);
    EXPECT_EQ(find(u"profilePage"_s), nullptr);
    WAIT_FOR(find(u"guestEdit"_s) != nullptr);
    EXPECT_NE(find(u"guestLogin"_s), nullptr);
    server.on("POST", u"/api/guests"_s, FakeReply::json("{}"));
    confirm(u"guestEdit"_s);
    WAIT_FOR(popupEntered(find(u"guestTel"_s)));
    find(u"guestTel"_s)->setProperty("text", u"+237677000000"_s);
    confirm(u"guestSave"_s);
    WAIT_EQ(requestsTo(u"/api/guests"_s), 1);
    EXPECT_TRUE(server.requestsTo("POST", u"/api/guests"_s).first().body.contains("+237677000000"));
    WAIT_EQ(AuthController::instance()->guest().tel, u"+237677000000"_s);
    WAIT_FOR(!MessageService::instance()->loaderOpen());
}

// Beside a page on a desktop, the profile column's bar shows the program's
// name whole where it fits beside the account switcher, the look and
// "Share", and leaves it out where it does not: never cut.
TEST_F(ProfileProgramTest, theWideColumnsBarNamesTheProgramWholeOrNotAtAll)
{
    signIn(amina());
    QStringList cut;
    for (const int width : { 1200, 1280, 1440, 1920 }) {
        window->resize(width, 900);
        WAIT_EQ(window->contentItem()->width(), double(width));
        open(u"/notifications"_s, u"profileBarName"_s);
        WAIT_FOR(find(u"profileBarName"_s)->width() > 0 && find(u"profileShare"_s) != nullptr);
        ASSERT_TRUE(nextFrame(window));
        const QQuickItem *name = find(u"profileBarName"_s);
        EXPECT_EQ(name->property("text").toString(), u"Quorvel"_s);
        if (name->opacity() > 0 && name->property("truncated").toBool())
            cut << QString::number(width);
        // The bar's last action stays within the column.
        const QQuickItem *share = find(u"profileShare"_s);
        const QQuickItem *column = find(u"profileColumn"_s);
        EXPECT_LE(share->mapToScene(QPointF(share->width(), 0)).x(),
            column->mapToScene(QPointF(column->width(), 0)).x() + 0.5)
            << width;
        if (width == 1920)
            EXPECT_EQ(name->opacity(), 1.0);
    }
    EXPECT_TRUE(cut.isEmpty()) << "cut at " << cut.join(u", "_s).toStdString();
}

// A signed-in user without shops has no shop rows; the unread badge caps
// at 99 and a plus sign.
TEST_F(ProfileProgramTest, signedInTheMenuFollowsTheSessionAndTheUnreadBadgeCaps)
{
    signIn(amina());
    NotificationController *notifications = NotificationController::instance();
    for (int i = 1; i <= 99; ++i) {
        Notification n;
        n.id = QString::number(i);
        notifications->addNotification(n);
    }
    open(u"/profile"_s, u"profilePage"_s);
    for (const char *shown :
        { "profileHead", "rowNotifications", "rowContacts", "rowOrders", "rowWithdraws" })
        EXPECT_NE(find(QString::fromLatin1(shown)), nullptr) << shown;
    EXPECT_EQ(find(u"rowShops"_s), nullptr);
    EXPECT_EQ(find(u"profileUsername"_s)->property("text").toString(), u"Create @username"_s);
    WAIT_FOR(find(u"menuBadge"_s) != nullptr);
    EXPECT_EQ(find(u"menuBadge"_s)->property("text").toString(), u"99"_s);
    Notification hundredth;
    hundredth.id = u"100"_s;
    notifications->addNotification(hundredth);
    WAIT_EQ(find(u"menuBadge"_s)->property("text").toString(), u"99+"_s);
}

// The cities the shop pages match places against: a guest's page asks for
// their next page when it opens, "Shops" for their first page again.
TEST_F(ProfileProgramTest, theGuestPageAndTheShopsRowLoadTheCities)
{
    server.on("GET", u"/api/cities"_s,
        FakeReply::json(
            R"({"data":[{"id":2,"name":"Douala"}],"meta":{"current_page":1,"last_page":3,"per_page":20,"to":20,"total":50}})"));
    const auto pagesAsked = [this] {
        QStringList pages;
        for (const FakeRequest &r : server.requestsTo("GET", u"/api/cities"_s))
            pages.append(r.queryValue(u"current_page"_s));
        return pages;
    };
    window->resize(1440, 900);
    open(u"/notifications"_s, u"guestProfilePage"_s);
    WAIT_EQ(pagesAsked(), QStringList { u"0"_s });
    WAIT_EQ(LocationController::instance()->cities().size(), 1);

    Shop shop;
    shop.id = 3;
    shop.title = u"Chez Amina"_s;
    signIn(amina());
    AuthController::instance()->setShops({ shop });
    window->resize(390, 844);
    open(u"/profile"_s, u"profilePage"_s);
    WAIT_FOR(find(u"rowShops"_s) != nullptr);
    ASSERT_TRUE(click(u"rowShops"_s));
    WAIT_EQ(Router::instance()->location(), u"/myshops"_s);
    WAIT_EQ(pagesAsked().size(), 2);
    EXPECT_EQ(pagesAsked().last(), u"0"_s) << "from the first page, not the next";
}

// "French" switches the interface, is kept in both containers, and the
// reference data and, once the server has the user's new language, the
// profile are asked for again.
TEST_F(ProfileProgramTest, frenchReloadsTheProfileAndTheReferenceData)
{
    takeTheLanguageAsThePostIsAnswered(server, R"({"id":77,"name":"Amina")");
    signIn(amina());
    open(u"/profile"_s, u"profilePage"_s);
    WAIT_FOR(requestsTo(u"/api/v1/profile"_s) >= 1 && !AuthController::instance()->isLoadingUser());
    const int profiles = requestsTo(u"/api/v1/profile"_s);
    const int languages = requestsTo(u"/api/languages"_s);
    ASSERT_TRUE(click(u"rowLanguage"_s));
    WAIT_FOR(openPopup(u"languageSheet"_s) != nullptr);
    ASSERT_TRUE(click(u"languageFrench"_s));
    WAIT_EQ(Translator::instance()->localeName(), u"fr_FR"_s);
    WAIT_FOR(requestsTo(u"/api/languages"_s) > languages);
    WAIT_EQ(server.requestsTo("POST", u"/api/users"_s).size(), 1);
    EXPECT_EQ(stored(KvStore::defaultName(), u"language"_s), u"\"fr\""_s);
    EXPECT_EQ(stored(u"language"_s, u"language"_s), u"\"fr\""_s);
    // The reloaded profile has come in and replaced the user.
    WAIT_FOR(requestsTo(u"/api/v1/profile"_s) > profiles && !AuthController::instance()->isLoadingUser());
    EXPECT_EQ(requestsTo(u"/api/v1/profile"_s), profiles + 1);
    EXPECT_EQ(AuthController::instance()->user().lang, u"fr"_s);
}

// Notifications come newest first across pages; a tap opens only a route
// of the program's table, and a read flag the server refused goes back.
TEST_F(ProfileProgramTest, aNotificationOpensOnlyAKnownRoute)
{
    const auto row = [](const char *id, const char *to, const char *type, const char *created) {
        return QByteArray(R"({"id":")") + id + R"(","to":")" + to + R"(","title":"T)" + id
            + R"(","body":"","content_type":"text","avatar":"","notifiable_type":")" + type
            + R"(","notifiable_id":0,"created_at":")" + created + R"(","read_at":null})";
    };
    server.on("GET", u"/api/notifications"_s,
        FakeReply::json("{\"data\":[" + row("3", "/cart", "", "2024-03-03T10:00:00") + ","
            + row("2", "/admin/secret", "", "2024-03-02T10:00:00")
            + "],\"meta\":{\"current_page\":1,\"per_page\":2," + "\"to\":2,\"total\":3,\"last_page\":2}}"));
    server.on("GET", u"/api/notifications"_s,
        FakeReply::json("{\"data\":[" + row("1", "", "orders", "2024-03-01T10:00:00")
            + "],\"meta\":{\"current_page\":2,\"per_page\":2,\"to\":0,\"total\":3,\"last_page\":2}}"));
    server.on("GET", u"/api/notifications/2"_s, FakeReply::error(500));
    server.on("GET", u"/api/notifications/3"_s, FakeReply::json("{}"));
    server.on("GET", u"/api/notifications/1"_s, FakeReply::json("{}"));
    signIn(amina());
    open(u"/notifications"_s, u"notificationsPage"_s);
    NotificationController *notifications = NotificationController::instance();
    WAIT_EQ(notifications->count(), 2);
    WAIT_FOR(!notifications->loading());
    notifications->loadMore();
    WAIT_EQ(notifications->count(), 3);
    QStringList order;
    for (const Notification &n : notifications->notifications())
        order.append(n.id.value_or(QString()));
    EXPECT_EQ(order, QStringList({ u"3"_s, u"2"_s, u"1"_s }));
    EXPECT_EQ(notifications->listModel()->count(), 3);

    // A route outside the table stays closed; the refused read goes back.
    notifications->open(u"2"_s);
    WAIT_EQ(requestsTo(u"/api/notifications/2"_s), 1);
    WAIT_FOR(!notifications->notifications().at(1).read);
    EXPECT_EQ(Router::instance()->location(), u"/notifications"_s);
    // An order notification without `to` opens the orders.
    notifications->open(u"1"_s);
    WAIT_EQ(Router::instance()->location(), u"/groups"_s);
    notifications->open(u"3"_s);
    WAIT_EQ(Router::instance()->location(), u"/cart"_s);
    EXPECT_TRUE(notifications->notifications().at(0).read);
}

// "Mark All As Read" marks every row; a refusal puts the flags back and says so.
TEST_F(ProfileProgramTest, markingAllReadIsUndoneWhenTheServerRefuses)
{
    server.on("GET", u"/api/notifications"_s,
        FakeReply::json(R"({"data":[{"id":"5","to":"","title":"A","body":"","content_type":"text","avatar":"",
            "notifiable_type":"","notifiable_id":0,"created_at":"2024-03-01T10:00:00"}],
            "meta":{"current_page":1,"per_page":20,"to":0,"total":1,"last_page":1}})"));
    server.on("GET", u"/api/notifications/read/all"_s, FakeReply::error(503, u"Try again soon"_s));
    signIn(amina());
    open(u"/notifications"_s, u"notificationsPage"_s);
    NotificationController *notifications = NotificationController::instance();
    WAIT_EQ(notifications->count(), 1);
    ASSERT_TRUE(click(u"markAllRead"_s));
    WAIT_EQ(requestsTo(u"/api/notifications/read/all"_s), 1);
    WAIT_EQ(lastMessage(), u"Try again soon"_s);
    EXPECT_FALSE(notifications->notifications().at(0).read);
    EXPECT_EQ(notifications->unreadCount(), 1);
}

// A pasted link to another site becomes a product draft on the product
// page; the service's own links are left alone, and a page that cannot be
// read closes the loader and says so.
TEST_F(ProfileProgramTest, aForeignLinkBecomesAProductDraft)
{
    LinkPreview shoes;
    shoes.title = u"Red shoes"_s;
    shoes.description = u"Leather"_s;
    shoes.image = u"https://elsewhere.example/shoes.jpg"_s;
    previews.answers.insert(QUrl(u"https://elsewhere.example/item/9"_s), shoes);
    User user = amina();
    user.currencyCode = u"XAF"_s;
    signIn(user);

    WAIT_FOR(window->findChild<QObject *>(u"sessionDialogs"_s) != nullptr);
    ProductController *products = ProductController::instance();
    products->createProductFromLink();
    WAIT_FOR(openPopup(u"linkDialog"_s) != nullptr);
    find(u"linkField"_s)->setProperty("text", u"https://elsewhere.example/item/9"_s);
    ASSERT_TRUE(click(u"linkDialogConfirm"_s));
    WAIT_FOR(Router::instance()->location().startsWith(u"/products/0?&uid=P-77-"_s));
    EXPECT_EQ(products->product().title, u"Red shoes"_s);
    EXPECT_EQ(products->product().link, u"https://elsewhere.example/item/9"_s);
    EXPECT_EQ(products->product().currencyCode, u"XAF"_s);
    ASSERT_TRUE(products->product().photos.has_value());
    EXPECT_EQ(products->product().photos->value(0).url.value_or(QString()),
        u"https://elsewhere.example/shoes.jpg"_s);

    NavController *nav = NavController::instance();
    ASSERT_NE(nav, nullptr);
    EXPECT_FALSE(QCoro::waitFor(nav->loadFromUrl(u"https://quorvel.com/products/4"_s)));
    EXPECT_EQ(previews.fetched.size(), 1);
    EXPECT_FALSE(QCoro::waitFor(nav->loadFromUrl(u"https://unreadable.example/page"_s)));
    EXPECT_FALSE(MessageService::instance()->loaderOpen());
    EXPECT_EQ(lastMessage(), u"The page of this link could not be read."_s);
}

// The withdrawals: a request without a number is refused before anything
// is sent; the server's refusals are said; the list stops asking once a
// reply says it was the last page.
TEST_F(ProfileProgramTest, theReferralCardAndAWithdrawalWithoutANumberRefused)
{
    server.on("GET", u"/api/withdraws"_s,
        FakeReply::json(R"({"data":[{"id":4,"status":1,"user_id":77,"amount":2000,"tax":0,
            "tel":"690000000","currency_code":"XAF","created_at":"2024-03-01 10:00:00"}],
            "current_page":1,"per_page":20,"to":0,"total":1,"last_page":1})"));
    server.on("POST", u"/api/withdraws"_s, FakeReply::error(422, u"Daily limit reached"_s));
    server.on("POST", u"/api/withdraws"_s, FakeReply::text("INSUFFICIENT_FUNDS", 400));
    User user = amina();
    user.phone.clear();
    user.referralBalance = 3000;
    user.referralRevenue = 4500;
    user.totalReferrals = 1500;
    user.salesBalance = 2000;
    signIn(user);
    open(u"/withdraws"_s, u"withdrawsPage"_s);
    // The referral card heads the page: the total in short form, the money in XAF.
    WAIT_FOR(find(u"referralTotal"_s));
    EXPECT_EQ(find(u"referralTotal"_s)->property("text").toString(), shortNumber(1500));
    EXPECT_NE(find(u"referralTotal"_s)->property("text").toString(), u"1500"_s);
    EXPECT_EQ(find(u"referralRevenue"_s)->property("text").toString(), formatPrice(u"XAF"_s, 4500));
    EXPECT_EQ(find(u"referralBalance"_s)->property("text").toString(), formatPrice(u"XAF"_s, 3000));
    WithdrawController *withdraws = WithdrawController::instance();
    WAIT_EQ(withdraws->withdraws().size(), 1);
    WAIT_FOR(!withdraws->loading());
    WAIT_FOR(find(u"withdrawStatus"_s) != nullptr);
    EXPECT_EQ(find(u"withdrawStatus"_s)->property("text").toString(), u"Pending"_s);

    ASSERT_TRUE(click(u"withdrawButton"_s));
    ASSERT_NO_FATAL_FAILURE(confirm(u"confirmAccept"_s));
    WAIT_EQ(lastMessage(), u"Enter the number the money goes to."_s);
    EXPECT_TRUE(server.requestsTo("POST", u"/api/withdraws"_s).isEmpty());

    EXPECT_FALSE(QCoro::waitFor(withdraws->withdraw(u"690000001"_s)));
    EXPECT_EQ(lastMessage(), u"Daily limit reached"_s);
    EXPECT_FALSE(QCoro::waitFor(withdraws->withdraw(u"690000001"_s)));
    EXPECT_EQ(lastMessage(), u"Insufficient funds."_s);
    EXPECT_FALSE(MessageService::instance()->loaderOpen());
    ASSERT_EQ(server.requestsTo("POST", u"/api/withdraws"_s).size(), 2);
    EXPECT_EQ(server.requestsTo("POST", u"/api/withdraws"_s).at(0).body, R"({"phone":"690000001"})");

    // The reply's `to` 0 ends the list: scrolling on asks nothing more.
    const int pages = requestsTo(u"/api/withdraws"_s) - 2;
    QCoro::waitFor(withdraws->getWithdrawsFromServer());
    EXPECT_EQ(requestsTo(u"/api/withdraws"_s) - 2, pages);
    EXPECT_EQ(withdraws->withdraws().size(), 1);
}

// Another person's page: an id that is no number, and a refusal, show the
// error screen with the reason; a refresh asks the server again.
TEST_F(ProfileProgramTest, aUserPageShowsTheRefusalAndItsRefreshAsksTheServer)
{
    server.on("GET", u"/api/users/5"_s, FakeReply::error(403, u"This profile is private"_s));
    server.on("GET", u"/api/users/6"_s, FakeReply::json(R"({"id":6,"name":"Binta","about":"Tailor"})"));
    signIn(amina());
    open(u"/profile/abc"_s, u"userNotFound"_s);
    open(u"/profile/5"_s, u"userPage"_s);
    WAIT_FOR(find(u"userNotFound"_s) != nullptr
        && find(u"userNotFound"_s)->property("message").toString() == u"This profile is private"_s);

    open(u"/profile/6"_s, u"userPage"_s);
    WAIT_FOR(find(u"userName"_s) != nullptr);
    EXPECT_EQ(find(u"userName"_s)->property("text").toString().trimmed(), u"Binta"_s);
    EXPECT_EQ(requestsTo(u"/api/users/6"_s), 1);
    // "About" is read, not pressed.
    ASSERT_NE(find(u"userAbout"_s), nullptr);
    EXPECT_FALSE(find(u"userAbout"_s)->inherits("QQuickAbstractButton"));
    QObject *state = nullptr;
    for (QObject *shown : window->findChildren<QObject *>(u"userPageState"_s))
        if (shown->property("userId").toString() == u"6")
            state = shown;
    ASSERT_NE(state, nullptr);
    QMetaObject::invokeMethod(state, "refresh");
    WAIT_EQ(requestsTo(u"/api/users/6"_s), 2);
}

// The profiles' entry builds their controllers into start-up's registry and
// hands the window's views the same objects.
TEST_F(ProfileProgramTest, theEntryHandsItsControllersToTheRegistryAndTheViews)
{
    const ProgramServices &views = ProgramServices::of(startUp->engine());
    Registry &registry = startUp->registry();
    ASSERT_NE(views.find<WithdrawController>(), nullptr);
    EXPECT_EQ(views.find<WithdrawController>(), registry.find<WithdrawController>());
    EXPECT_EQ(views.find<AdController>(), registry.find<AdController>());
    EXPECT_EQ(views.find<UserController>(), registry.find<UserController>());
}

// Sign-out leaves nothing of one person for the next: A's withdrawals
// (amounts, numbers), orders, the profiles A looked up and A's shop route
// go from memory and from the containers, so B, and a restart with nobody
// signed in, find none of them.
TEST_F(ProfileProgramTest, signOutLeavesNothingOfOnePersonForTheNext)
{
    server.on("GET", u"/api/withdraws"_s,
        FakeReply::json(R"({"data":[{"id":4,"status":1,"user_id":77,"amount":2000,"tax":0,
            "tel":"690000000","currency_code":"XAF","created_at":"2024-03-01 10:00:00"}],
            "current_page":1,"per_page":20,"to":0,"total":1,"last_page":1})"));
    server.on("GET", u"/api/withdraws"_s,
        FakeReply::json(R"({"data":[{"id":9,"status":1,"user_id":78,"amount":500,"tax":0,
            "tel":"677000000","currency_code":"XAF","created_at":"2024-03-02 10:00:00"}],
            "current_page":1,"per_page":20,"to":0,"total":1,"last_page":1})"));
    server.on("GET", u"/api/orders"_s, FakeReply::json(R"({"data":[{"id":31,"reference":"O-A","shop_id":12}],
            "meta":{"current_page":1,"per_page":20,"to":0,"total":1,"last_page":1}})"));
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(
            R"({"data":[],"meta":{"current_page":1,"per_page":20,"to":0,"total":0,"last_page":1}})"));
    server.on("GET", u"/api/users/6"_s, FakeReply::json(R"({"id":6,"name":"Binta","about":"Tailor"})"));
    Shop boutique;
    boutique.id = 12;
    boutique.title = u"Boutique A"_s;
    const QList<Shop> shops { boutique };
    server.on("GET", u"/api/v1/my/shops"_s,
        FakeReply::json(
            R"({"data":[{"id":12,"title":"Boutique A"}],"meta":{"current_page":1,"per_page":20,"to":0,"total":1}})"));

    // A: withdrawals, orders, a profile looked up, a shop chosen.
    signIn(amina());
    AuthController *auth = AuthController::instance();
    auth->setShops(shops);
    open(u"/withdraws"_s, u"withdrawsPage"_s);
    WAIT_FOR(find(u"withdrawStatus"_s) != nullptr);
    WithdrawController *withdraws = WithdrawController::instance();
    ASSERT_EQ(withdraws->withdraws().size(), 1);
    OrderController *orders = OrderController::instance();
    QCoro::waitFor(orders->searchOrdersFromServer());
    ASSERT_EQ(orders->myOrders().size(), 1);
    open(u"/profile/6"_s, u"userPage"_s);
    WAIT_FOR(find(u"userName"_s) != nullptr);
    ASSERT_EQ(requestsTo(u"/api/users/6"_s), 1);
    open(u"/myshops"_s, u"myShopsPage"_s);
    WAIT_FOR(find(u"myShop_12"_s) != nullptr);
    ASSERT_TRUE(click(u"myShop_12"_s));
    WAIT_EQ(Router::instance()->location(), u"/businesses/12"_s);

    auth->signOut();
    WAIT_EQ(Router::instance()->location(), u"/login"_s);
    EXPECT_TRUE(withdraws->withdraws().isEmpty());
    EXPECT_TRUE(orders->myOrders().isEmpty());
    EXPECT_TRUE(UserController::instance()->users().isEmpty());
    EXPECT_EQ(ShopController::instance()->currentShop().id, 0);
    for (const char *kept : { "690000000", "2000" })
        EXPECT_FALSE(stored(u"withdraw"_s, u"withdraws"_s).contains(QString::fromLatin1(kept))) << kept;
    EXPECT_FALSE(stored(u"user"_s, u"users"_s).contains(u"Binta"_s));
    EXPECT_TRUE(stored(u"routes"_s, u"current"_s).isEmpty());

    // B, in the same run: B's own rows, asked of the server afresh.
    User binta;
    binta.id = 78;
    binta.name = u"Binta"_s;
    signIn(binta);
    open(u"/withdraws"_s, u"withdrawsPage"_s);
    WAIT_EQ(requestsTo(u"/api/withdraws"_s), 2);
    WAIT_EQ(withdraws->withdraws().size(), 1);
    EXPECT_EQ(withdraws->withdraws().first().id.value_or(0), 9);
    QCoro::waitFor(orders->searchOrdersFromServer());
    EXPECT_TRUE(orders->myOrders().isEmpty());
    open(u"/profile/6"_s, u"userPage"_s);
    WAIT_EQ(requestsTo(u"/api/users/6"_s), 2);

    // A restart with nobody signed in opens no shop route.
    auth->signOut();
    WAIT_EQ(Router::instance()->location(), u"/login"_s);
    startUp.reset();
    ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
    WAIT_FOR(Router::instance() && !Router::instance()->location().isEmpty());
    EXPECT_FALSE(Router::instance()->location().startsWith(u"/businesses"_s))
        << Router::instance()->location().toStdString();
    EXPECT_TRUE(WithdrawController::instance()->withdraws().isEmpty());
    EXPECT_TRUE(UserController::instance()->users().isEmpty());
}

// A page of one person's withdrawals or orders that lands after that
// person signed out is dropped: slow replies do not hand it to the next.
TEST_F(ProfileProgramTest, aPageLandingAfterTheSignOutIsNotTheNextPersons)
{
    server.on("GET", u"/api/withdraws"_s,
        FakeReply::json(R"({"data":[{"id":4,"status":1,"user_id":77,"amount":2000,"tax":0,
            "tel":"690000000","currency_code":"XAF","created_at":"2024-03-01 10:00:00"}],
            "current_page":1,"per_page":20,"to":0,"total":1,"last_page":1})")
            .delayed(300));
    server.on("GET", u"/api/orders"_s,
        FakeReply::json(R"({"data":[{"id":31,"reference":"O-A","shop_id":12}],
            "meta":{"current_page":1,"per_page":20,"to":0,"total":1,"last_page":1}})")
            .delayed(300));
    signIn(amina());
    open(u"/withdraws"_s, u"withdrawsPage"_s);
    OrderController *orders = OrderController::instance();
    startDetached(orders->searchOrdersFromServer(), u"Loading the buyer's orders"_s);
    WAIT_FOR(requestsTo(u"/api/withdraws"_s) == 1 && requestsTo(u"/api/orders"_s) == 1);
    AuthController::instance()->signOut();
    WAIT_EQ(Router::instance()->location(), u"/login"_s);
    WAIT_FOR(nothingInFlight(*BaseService::environment().network));
    ASSERT_TRUE(nextFrame(window));
    EXPECT_TRUE(WithdrawController::instance()->withdraws().isEmpty());
    EXPECT_FALSE(WithdrawController::instance()->loading());
    EXPECT_TRUE(orders->myOrders().isEmpty());
    EXPECT_FALSE(orders->loadingMyOrders());
    EXPECT_FALSE(stored(u"withdraw"_s, u"withdraws"_s).contains(u"690000000"_s));
}

// A password session has no identity to renew a refused token with: the
// first refusal ends the session, once, on the sign-in screen with the
// server's message; the withdrawal is posted once and "/login" never asked,
// and a later refusal ends nothing more.
TEST_F(ProfileProgramTest, aRefusedTokenEndsAPasswordSessionOnceOnTheSignInScreen)
{
    server.on("GET", u"/api/withdraws"_s,
        FakeReply::json(R"({"data":[],"current_page":1,"per_page":20,"to":1,"total":0,"last_page":1})"));
    server.on("GET", u"/api/withdraws"_s, FakeReply::error(401, u"Unauthenticated."_s));
    server.on("POST", u"/api/withdraws"_s, FakeReply::error(401, u"Unauthenticated."_s));
    User user = amina();
    user.referralBalance = 1000000;
    signIn(user);
    AuthController *auth = AuthController::instance();
    QSignalSpy endings(auth, &AuthController::signedOut);
    open(u"/withdraws"_s, u"withdrawsPage"_s);
    WAIT_EQ(requestsTo(u"/api/withdraws"_s), 1);
    WAIT_FOR(!WithdrawController::instance()->loading());

    ASSERT_TRUE(click(u"withdrawButton"_s));
    ASSERT_NO_FATAL_FAILURE(confirm(u"confirmAccept"_s));
    WAIT_EQ(Router::instance()->location(), u"/login"_s);
    WAIT_EQ(lastMessage(), u"Unauthenticated."_s);
    EXPECT_FALSE(auth->isLogged());
    EXPECT_TRUE(auth->token().accessToken.isEmpty());
    EXPECT_EQ(endings.size(), 1);
    EXPECT_EQ(server.requestsTo("POST", u"/api/withdraws"_s).size(), 1);
    EXPECT_EQ(requestsTo(u"/api/login"_s), 0);

    // The next refusal, now as a guest: sent once, and no second sign-out.
    const int before = requestsTo(u"/api/withdraws"_s);
    QCoro::waitFor(WithdrawController::instance()->getWithdrawsFromServer());
    EXPECT_EQ(requestsTo(u"/api/withdraws"_s), before + 1);
    EXPECT_EQ(endings.size(), 1);
    EXPECT_EQ(Router::instance()->location(), u"/login"_s);
}

} // namespace
