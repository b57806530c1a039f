#include "services/ApiTestSupport.h"

#include "controllers/AuthController.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "models/people/Follow.h"
#include "models/people/User.h"
#include "models/people/Will.h"
#include "models/people/Wish.h"
#include "platform/cloud/Analytics.h"
#include "platform/cloud/RemoteConfig.h"
#include "providers/FollowProvider.h"
#include "providers/ShopProvider.h"
#include "providers/UserProvider.h"
#include "support/Waits.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class RecordedAnalytics : public Analytics
{
public:
    QList<QPair<QString, QVariantMap>> events;

    QCoro::Task<> logEvent(QString name, QVariantMap parameters = {}) override
    {
        events.append({ name, parameters });
        co_return;
    }
    QCoro::Task<> setUserId(QString) override { co_return; }
};

// A signed-in session with a Cameroonian phone number, the referral
// programme on for "237" and "225", and the fake server behind the providers.
class SessionActionsTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        qputenv("QUORVEL_CONFIG", path().toUtf8() + "/none.json");
        qputenv("QUORVEL_WEB_HOST", "shop.example");
        config.setDefaults(
            { { u"referral_countries"_s, u"237,225"_s }, { u"quorvel_referral_program"_s, true } });
        // A held access token keeps the session signed in when the sign-in
        // provider first reports nobody.
        storeToken(u"tok"_s);
        auth.onInit();
        QCoreApplication::processEvents();
        User user(5, u"Ama"_s);
        user.username = u"ama"_s;
        user.phone = u"237690000000"_s;
        auth.setUser(user);
        auth.setLogged(true);
        requested = std::make_unique<QSignalSpy>(&auth, &AuthController::dialogRequested);
        closed = std::make_unique<QSignalSpy>(&auth, &AuthController::dialogClosed);
        shared = std::make_unique<QSignalSpy>(&auth, &AuthController::shareRequested);
    }
    void TearDown() override
    {
        qunsetenv("QUORVEL_WEB_HOST");
        qunsetenv("QUORVEL_CONFIG");
        ApiTest::TearDown();
    }

    QList<FakeRequest> requestsTo(const QString &p) const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == p)
                out.append(r);
        return out;
    }
    // The compact text of the JSON body, keys in the order sent.
    static QByteArray sent(const FakeRequest &r) { return Json::parse(r.body).dump(); }
    QStringList bars() const
    {
        QStringList out;
        for (int i = 0; i < messages.rowCount(); ++i)
            out.append(messages.data(messages.index(i), MessageService::MessageRole).toString());
        return out;
    }
    // Starts a fire-and-forget action and waits until its loader is closed.
    void runWithLoader(const std::function<void()> &action)
    {
        action();
        ASSERT_TRUE(messages.loaderOpen());
        ASSERT_TRUE(waits::until([this] { return !messages.loaderOpen(); }, 5000));
    }
    QStringList names(const QSignalSpy &spy) const
    {
        QStringList out;
        for (const QList<QVariant> &call : spy)
            out.append(call.at(0).toString());
        return out;
    }

    MessageService messages;
    RemoteConfig config;
    RecordedAnalytics analytics;
    // Handed the doubles, as start-up hands the session its services.
    AuthController auth { AuthController::Dependencies { .analytics = &analytics,
        .remoteConfig = &config,
        .messages = &messages,
        .users = &UserProvider::instance(),
        .shopsServer = &ShopProvider::instance(),
        .follows = &FollowProvider::instance() } };
    std::unique_ptr<QSignalSpy> requested;
    std::unique_ptr<QSignalSpy> closed;
    std::unique_ptr<QSignalSpy> shared;
};

TEST_F(SessionActionsTest, WishWithoutTypeOrObjectSendsNothing)
{
    EXPECT_FALSE(QCoro::waitFor(auth.addToWishList(2, u"d"_s, 3, true, QString())).has_value());
    EXPECT_FALSE(QCoro::waitFor(auth.addToWishList(2, u"d"_s, std::nullopt, true, u"product"_s)).has_value());
    EXPECT_FALSE(QCoro::waitFor(auth.follow(5, true, QString())).has_value());
    EXPECT_TRUE(requestsTo(u"/api/wishes"_s).isEmpty());
    EXPECT_TRUE(requestsTo(u"/api/follows"_s).isEmpty());
}

TEST_F(SessionActionsTest, SameWishTwiceLeavesOneEntryAndIsStored)
{
    server.on(
        "POST", u"/api/wishes"_s, FakeReply::json(R"({"id":7,"type":"product","description":"first"})"));
    server.on(
        "POST", u"/api/wishes"_s, FakeReply::json(R"({"id":7,"type":"product","description":"second"})"));
    server.on("POST", u"/api/wishes"_s, FakeReply::json(R"({"id":8,"type":"collection"})"));

    auto first = QCoro::waitFor(auth.addToWishList(2, u"for me"_s, 3, true, u"product"_s, 4, u"shop"_s, 9));
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(std::holds_alternative<Wish>(*first));
    EXPECT_EQ(std::get<Wish>(*first).id, 7);
    EXPECT_EQ(sent(requestsTo(u"/api/wishes"_s).at(0)),
        R"({"type":"product","object":3,"status":true,"description":"for me","collection":2,)"
        R"("ownable_type":"shop","ownable_id":4,"variant_id":9})");

    QCoro::waitFor(auth.addToWishList(2, u"again"_s, 3, true, u"product"_s));
    ASSERT_EQ(auth.wishes().size(), 1);
    EXPECT_EQ(auth.wishes().at(0).description, u"second");
    QCoro::waitFor(auth.addToWishList(std::nullopt, u""_s, 12, false, u"collection"_s));
    ASSERT_EQ(auth.wishes().size(), 2);
    EXPECT_EQ(auth.wishes().at(1).id, 8);

    // The wishes are written back for the next start.
    EXPECT_TRUE(waits::until(
        [this] {
            const QByteArray stored = box(u"user"_s)->read(u"wishes"_s);
            return !stored.isEmpty() && Json::parse(stored).size() == 2;
        },
        5000));
}

TEST_F(SessionActionsTest, RefusedWishAndFollowAreToldAndKeepTheLists)
{
    server.on("POST", u"/api/wishes"_s, FakeReply::error(422, u"No"_s));
    server.on("POST", u"/api/follows"_s, FakeReply::error(403, u"Not yours"_s));
    auto wish = QCoro::waitFor(auth.addToWishList(2, u"d"_s, 3, true, u"product"_s));
    ASSERT_TRUE(wish.has_value());
    ASSERT_TRUE(std::holds_alternative<SessionRefusal>(*wish));
    EXPECT_EQ(std::get<SessionRefusal>(*wish).message, u"No"_s) << "the server's word goes to the caller";
    auto follow = QCoro::waitFor(auth.follow(5, true, u"shop"_s));
    ASSERT_TRUE(follow.has_value());
    ASSERT_TRUE(std::holds_alternative<SessionRefusal>(*follow));
    EXPECT_EQ(std::get<SessionRefusal>(*follow).message, u"Not yours"_s);
    EXPECT_TRUE(auth.wishes().isEmpty());
    EXPECT_TRUE(auth.follows().isEmpty());
    EXPECT_TRUE(bars().isEmpty()); // the callers decide what to show
}

TEST_F(SessionActionsTest, FollowAndWillKeepOneEntryPerId)
{
    server.on("POST", u"/api/follows"_s, FakeReply::json(R"({"id":3,"type":"shop","status":1})"));
    server.on("POST", u"/api/follows"_s, FakeReply::json(R"({"id":3,"type":"shop","status":0})"));
    auto follow = QCoro::waitFor(auth.follow(5, true, u"shop"_s));
    ASSERT_TRUE(follow && std::holds_alternative<Follow>(*follow));
    EXPECT_EQ(sent(requestsTo(u"/api/follows"_s).at(0)), R"({"type":"shop","type_id":5,"status":true})");
    QCoro::waitFor(auth.follow(5, false, u"shop"_s));
    ASSERT_EQ(auth.follows().size(), 1);
    EXPECT_EQ(auth.follows().at(0).status, 0);

    server.on("POST", u"/api/wills"_s, FakeReply::json(R"({"id":4,"type":"product"})"));
    server.on("POST", u"/api/wills"_s, FakeReply::json(R"({"id":4,"type":"product","description":"x"})"));
    server.on("POST", u"/api/wills"_s, FakeReply::error(403));
    QCoro::waitFor(auth.createWill(7));
    EXPECT_EQ(sent(requestsTo(u"/api/wills"_s).at(0)), R"({"wish":7})");
    QCoro::waitFor(auth.createWill(7));
    const auto refused = QCoro::waitFor(auth.createWill(8)); // refused: not added
    EXPECT_TRUE(std::holds_alternative<SessionRefusal>(refused));
    ASSERT_EQ(auth.wills().size(), 1);
    EXPECT_EQ(auth.wills().at(0).description, u"x");
}

TEST_F(SessionActionsTest, PromoterCodeIsSentAndItsAnswerNeverShown)
{
    for (const FakeReply &reply : { FakeReply::text("ok"), FakeReply::error(500, u"Broken"_s) }) {
        server.reset();
        server.on("POST", u"/api/users/referrer"_s, reply);
        auth.referrer();
        EXPECT_EQ(names(*requested).last(), u"referrer");
        auth.setPromoterCode(u"ABC"_s);
        runWithLoader([this] { auth.savePromoterCode(); });
        EXPECT_EQ(names(*closed).last(), u"referrer");
        ASSERT_EQ(requestsTo(u"/api/users/referrer"_s).size(), 1);
        EXPECT_EQ(sent(requestsTo(u"/api/users/referrer"_s).at(0)), R"({"referrer":"ABC"})");
        EXPECT_TRUE(bars().isEmpty());
    }

    // No answer at all: the loader stays for the person to dismiss.
    server.reset();
    server.on("POST", u"/api/users/referrer"_s, FakeReply::noReply());
    bool answered = false;
    QObject::connect(&network, &QNetworkAccessManager::finished, &auth, [&answered](QNetworkReply *reply) {
        answered = answered || reply->url().path() == u"/api/users/referrer";
    });
    auth.savePromoterCode();
    ASSERT_TRUE(waits::until([&answered] { return answered; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.loaderOpen());
    EXPECT_TRUE(messages.loaderDismissible());
    EXPECT_TRUE(bars().isEmpty());
}

TEST_F(SessionActionsTest, PromoCodeAnswers)
{
    struct Case
    {
        FakeReply reply;
        QString error; // empty: accepted
    };
    const QList<Case> cases {
        { FakeReply::text("@#EXIST"), u"This code is already taken"_s },
        { FakeReply::text("@#INVALID"), u"This code is not allowed"_s },
        { FakeReply::text("PROMO2"), u"An error occurred. Try again"_s },
        { FakeReply::error(500), u"An error occurred. Try again"_s },
        { FakeReply::noReply(), u"An error occurred. Try again"_s },
        { FakeReply::text("PROMO"), QString() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        server.reset();
        server.on("POST", u"/api/users/create_referrer"_s, c.reply);
        requested->clear();
        closed->clear();
        const qsizetype barsBefore = bars().size();
        auth.setPromoCode(u"PROMO"_s);
        runWithLoader([this] { auth.savePromoCode(); });
        EXPECT_EQ(sent(requestsTo(u"/api/users/create_referrer"_s).at(0)), R"({"referrer":"PROMO"})");
        if (c.error.isEmpty()) {
            EXPECT_EQ(bars().size(), barsBefore);
            EXPECT_EQ(names(*closed), QStringList { u"createReferrer"_s });
            EXPECT_EQ(auth.user().promoCode, u"PROMO");
            // Sharing again now shows the code.
            EXPECT_EQ(names(*requested), QStringList { u"promoCode"_s });
            EXPECT_TRUE(waits::until(
                [this] { return box()->read(u"user"_s).contains("\"promo_code\":\"PROMO\""); }, 5000));
        } else {
            ASSERT_EQ(bars().size(), barsBefore + 1);
            EXPECT_EQ(bars().last(), c.error);
            EXPECT_TRUE(closed->isEmpty()); // the dialog stays for another try
            EXPECT_TRUE(auth.user().promoCode.isEmpty());
        }
    }
}

TEST_F(SessionActionsTest, UserNameAnswers)
{
    struct Case
    {
        FakeReply reply;
        QString error;
    };
    const QList<Case> cases {
        { FakeReply::text("@#EXIST"), u"This @username is already taken"_s },
        { FakeReply::text("@#INVALID"), u"This @username is not allowed"_s },
        { FakeReply::text("someone"), u"An error occurred. Try again"_s },
        { FakeReply::error(422, u"Taken"_s), u"An error occurred. Try again"_s },
        { FakeReply::text("ama_k"), QString() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        server.reset();
        server.on("POST", u"/api/users/create_username"_s, c.reply);
        requested->clear();
        closed->clear();
        const qsizetype barsBefore = bars().size();
        auth.createUserName();
        EXPECT_EQ(names(*requested), QStringList { u"createUserName"_s });
        EXPECT_EQ(auth.username(), u"ama"); // starts from the current name
        auth.setUsername(u"ama_k"_s);
        runWithLoader([this] { auth.saveUserName(); });
        EXPECT_EQ(sent(requestsTo(u"/api/users/create_username"_s).at(0)), R"({"username":"ama_k"})");
        if (c.error.isEmpty()) {
            EXPECT_EQ(bars().size(), barsBefore);
            EXPECT_EQ(auth.user().username, u"ama_k");
            EXPECT_EQ(names(*closed), QStringList { u"createUserName"_s });
        } else {
            ASSERT_EQ(bars().size(), barsBefore + 1);
            EXPECT_EQ(bars().last(), c.error);
            EXPECT_EQ(auth.user().username, u"ama");
            EXPECT_TRUE(closed->isEmpty());
        }
    }
}

TEST_F(SessionActionsTest, ReferralNeedsMoreThanFourDigitsFromAListedCountry)
{
    struct Case
    {
        QString phone;
        QString countries;
        bool referral;
    };
    const QList<Case> cases {
        { u"23769"_s, u"237,225"_s, true },
        { u"+2250102"_s, u"+225"_s, true },
        { u"22990000"_s, u"237,225"_s, false },
        { u"2376"_s, u"2376"_s, false }, // four characters never count
        { QString(), u"237"_s, false },
        { u"23769"_s, QString(), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.phone.toStdString());
        config.setDefaults({ { u"referral_countries"_s, c.countries } });
        User user = auth.user();
        user.phone = c.phone;
        auth.setUser(user);
        EXPECT_EQ(auth.isReferral(), c.referral);
    }
}

TEST_F(SessionActionsTest, SharingTheProfile)
{
    // In the referral programme: the code when there is one, else its creation.
    User user = auth.user();
    user.promoCode = u"AMA5"_s;
    auth.setUser(user);
    auth.shareProfile();
    user.promoCode.clear();
    auth.setUser(user);
    auth.shareProfile();
    EXPECT_EQ(names(*requested), (QStringList { u"promoCode"_s, u"createReferrer"_s }));
    EXPECT_TRUE(shared->isEmpty());
    EXPECT_TRUE(analytics.events.isEmpty());

    // Outside it (signed out here): the program's link, after the event.
    auth.setLogged(false);
    auth.shareProfile();
    ASSERT_TRUE(waits::until([this] { return !shared->isEmpty(); }, 5000));
    ASSERT_EQ(analytics.events.size(), 1);
    EXPECT_EQ(analytics.events.at(0).first, u"share");
    EXPECT_EQ(analytics.events.at(0).second,
        (QVariantMap { { u"content_type"_s, u"App Link"_s }, { u"item_id"_s, u"app"_s },
            { u"method"_s, u"profile"_s } }));
    EXPECT_EQ(shared->at(0).at(0).toString(), u"https://shop.example/?&l=en");
    EXPECT_EQ(shared->at(0).at(1).toString(),
        u"Hey there! Please install QuorVel to see my wishes. https://shop.example/?&l=en");
    EXPECT_EQ(requested->size(), 2);
}

TEST_F(SessionActionsTest, PhotoSearchRequestReportsARefusalAsARefusal)
{
    struct Case
    {
        FakeReply reply;
        MessageService::Kind kind;
        QString text;
    };
    const QList<Case> cases {
        { FakeReply::json("{}", 201), MessageService::Success,
            u"Request sent successfully. We will let you know once your request is accepted."_s },
        { FakeReply::error(403, u"Not for you"_s), MessageService::Error, u"An error occurred. Try again"_s },
        { FakeReply::noReply(), MessageService::Error, u"An error occurred. Try again"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        server.reset();
        server.on("POST", u"/api/lensorausers"_s, c.reply);
        const qsizetype barsBefore = bars().size();
        runWithLoader([this] { auth.sendLensoraRequest(); });
        EXPECT_EQ(sent(requestsTo(u"/api/lensorausers"_s).at(0)), "{}");
        ASSERT_EQ(bars().size(), barsBefore + 1);
        const QModelIndex last = messages.index(messages.rowCount() - 1);
        EXPECT_EQ(messages.data(last, MessageService::KindRole).toInt(), int(c.kind));
        EXPECT_EQ(bars().last(), c.text);
    }
}

} // namespace
