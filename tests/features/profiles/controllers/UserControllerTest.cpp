/*
 * Checks how the user controller looks up, caches, stores and restores people, then its birth date
 * rules and avatar uploads. A fake server answers the requests, and the "user" container is read
 * back to see what the controller wrote. Lookups go to the server once per id and are then
 * answered from the list, while a failed one leaves both the list and the shown user alone. The
 * birth date tests call static functions with fixed dates, so they depend on neither the server
 * nor the clock.
 */
#include "services/ApiTestSupport.h"

#include "controllers/AuthController.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "features/profiles/controllers/UserController.h"
#include "models/people/User.h"
#include "platform/media/LocalFiles.h"
#include "support/ControllerUses.h"
#include "support/TestUses.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QString kUsersPath = QStringLiteral("/api/users/7");

User userWith(qint64 id, const QString &name)
{
    return User(id, name);
}

// True when the lookup fails with InvalidUserId (waitFor cannot carry an error out).
QCoro::Task<bool> refusesId(UserController &users, QString id)
{
    // An exception thrown inside the lookup surfaces at the co_await, so that has to stand within
    // the try. The id is taken by value so that the coroutine owns its copy; the controller is a
    // reference and must outlive the task.
    try {
        auto lookup = users.getUser(id);
        co_await lookup;
    } catch (const InvalidUserId &) {
        co_return true;
    }
    co_return false;
}

class UserControllerTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The controller is a member and so was constructed before the base set-up ran; its
        // initialisation waits until that is done.
        users.onInit();
    }
    Json storedUsers() { return Json::parse(box(QStringLiteral("user"))->read(QStringLiteral("users"))); }

    // Members are built in this order and destroyed in reverse, so the message service outlives
    // the controller.
    MessageService messages;
    UserController users { userUses() };
};

TEST_F(UserControllerTest, LooksUpOnceThenAnswersFromTheList)
{
    server.on("GET", kUsersPath, FakeReply::json(R"({"id":7,"name":"Kofi"})"));
    // The spy is connected before the lookup starts, otherwise the change that turns loading on
    // could be missed.
    QSignalSpy changes(&users, &UserController::changed);

    const auto first = QCoro::waitFor(users.getUser(QStringLiteral("7")));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->name, QStringLiteral("Kofi"));
    EXPECT_EQ(users.user().id, 7);
    EXPECT_FALSE(users.loading());
    ASSERT_EQ(users.users().size(), 1);
    EXPECT_GE(changes.size(), 2) << "loading on, then off with the user";
    // The watcher wrote the list back.
    EXPECT_EQ(storedUsers().size(), 1);
    EXPECT_EQ(storedUsers().at(0).value(u"name"), Json(QStringLiteral("Kofi")));

    // A second person in the list makes the repeated lookup pick by id: taking the newest entry
    // would answer with 9 instead of 7.
    users.addUser(userWith(9, QStringLiteral("Esi")));
    const auto again = QCoro::waitFor(users.getUser(QStringLiteral("7")));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->id, 7);
    EXPECT_EQ(users.user().id, 7);
    EXPECT_EQ(users.user().name, QStringLiteral("Kofi")) << "the shown user keeps its fields";
    EXPECT_EQ(count(kUsersPath), 1) << "the second lookup sends nothing";
    EXPECT_EQ(users.users().size(), 2);
}

TEST_F(UserControllerTest, FailedOrInvalidLookupsChangeNothing)
{
    users.addUser(userWith(3, QStringLiteral("Ama")));
    // User 3 is now both listed and shown. That gives the failures below something to damage: a
    // cleared user would read as id 0, a cleared list as size 0.
    ASSERT_TRUE(QCoro::waitFor(users.getUser(QStringLiteral("3"))).has_value());

    struct Case
    {
        const char *what;
        FakeReply reply;
    };
    const Case cases[] = {
        { "server error", FakeReply::error(500, QStringLiteral("boom")) },
        { "not found", FakeReply::error(404) },
        { "no reply", FakeReply::noReply() },
        { "not a user", FakeReply::json(R"({"id":"seven","name":12})") },
    };
    for (const Case &c : cases) {
        // Each case starts with a fresh server, so that a reply registered for one case cannot
        // answer the next.
        server.reset();
        server.on("GET", kUsersPath, c.reply);
        EXPECT_FALSE(QCoro::waitFor(users.getUser(QStringLiteral("7"))).has_value()) << c.what;
        EXPECT_FALSE(users.loading()) << c.what;
        EXPECT_EQ(users.users().size(), 1) << c.what;
        EXPECT_EQ(users.user().id, 3) << c.what;
    }
    EXPECT_TRUE(messages.rowCount() == 0) << "the lookup shows no message of its own";

    server.reset();
    // No id at all is an ordinary empty answer, whereas a malformed id throws InvalidUserId. The
    // list below covers letters, a number with a tail, hexadecimal notation and an empty string,
    // which counts as malformed and not as absent.
    EXPECT_FALSE(QCoro::waitFor(users.getUser(std::nullopt)).has_value());
    for (const QString &bad :
        { QStringLiteral("abc"), QStringLiteral("7a"), QStringLiteral("0x10"), QString() })
        EXPECT_TRUE(QCoro::waitFor(refusesId(users, bad))) << qPrintable(bad);
    EXPECT_EQ(server.requestCount(), 0) << "nothing is sent without a valid id";
}

TEST_F(UserControllerTest, AddUserReplacesTheSameIdInPlace)
{
    // The tester checks the model's signals and rows as they change, so it is attached before the
    // first add. In Fatal mode an inconsistency aborts the run.
    const QAbstractItemModelTester tester(
        users.usersModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    users.addUser(userWith(1, QStringLiteral("A")));
    users.addUser(userWith(2, QStringLiteral("B")));
    // The list goes from [A, B] to [A2, B]. Removing the old entry and appending the new one would
    // also leave two rows, but in the order [B, A2], which the positions below rule out.
    users.addUser(userWith(1, QStringLiteral("A2")));
    ASSERT_EQ(users.users().size(), 2);
    EXPECT_EQ(users.users().at(0).name, QStringLiteral("A2"));
    EXPECT_EQ(users.users().at(1).name, QStringLiteral("B"));
    EXPECT_EQ(storedUsers().size(), 2);
    EXPECT_EQ(storedUsers().at(0).value(u"name"), Json(QStringLiteral("A2")));
    // The views' list follows, row for row.
    ASSERT_EQ(users.usersModel()->rowCount(), 2);
    EXPECT_EQ(users.usersModel()
                  ->data(users.usersModel()->index(0), RecordListModelBase::RecordRole)
                  .value<User>()
                  .name,
        QStringLiteral("A2"));
}

TEST_F(UserControllerTest, RestoresTheStoredUsersAndKeepsWatching)
{
    box(QStringLiteral("user"))
        ->write(QStringLiteral("users"), R"([{"id":4,"name":"Yaw"},{"id":5,"name":"Abena"}])");
    // The fixture's controller was initialised before this value was written, so a second one is
    // needed to read it.
    UserController restored { userUses() };
    restored.onInit();
    ASSERT_EQ(restored.users().size(), 2);
    EXPECT_EQ(restored.users().at(1).name, QStringLiteral("Abena"));
    EXPECT_EQ(restored.user().id, 0) << "the shown profile is not restored";
    EXPECT_EQ(restored.tabIndex(), 0);
    EXPECT_EQ(restored.pageCount(), 5);

    restored.addUser(userWith(6, QStringLiteral("Kwame")));
    // The two restored users and the added one: restoring must not stop later changes from being
    // written back.
    EXPECT_EQ(storedUsers().size(), 3);

    // A stored value that is not a list of users starts empty.
    box(QStringLiteral("user"))->write(QStringLiteral("users"), R"({"id":4})");
    UserController fresh { userUses() };
    fresh.onInit();
    EXPECT_TRUE(fresh.users().isEmpty());
}

TEST_F(UserControllerTest, WizardPageIsKept)
{
    QSignalSpy changes(&users, &UserController::changed);
    users.changeTabIndex(3);
    EXPECT_EQ(users.tabIndex(), 3);
    EXPECT_EQ(changes.size(), 1);
}

// The expected dates come from counting days, then, for the two limits, going to 1 January of the
// year reached. For 15 December 2026, 3650 days back is 17 December 2016, hence 1 January 2016.
// The first dates fit 73000 days back: from the same day that is 2 February 1827, hence 1 January
// 1827, although 2026 - 200 is 1826.
TEST(BirthDateRules, RangeAndDefaultCountBackInDays)
{
    struct Case
    {
        QDate today, initial, first, last;
    };
    const Case cases[] = {
        // 4380 days back is not 12 calendar years back: leap days count.
        { QDate(2026, 12, 15), QDate(2014, 12, 18), QDate(1827, 1, 1), QDate(2016, 1, 1) },
        // 3650 days before 3 Jan 2026 falls in 2016: still 1 January of 2016.
        { QDate(2026, 1, 3), QDate(2014, 1, 6), QDate(1826, 1, 1), QDate(2016, 1, 1) },
        // ... and before 1 Jan 2026 in 2015.
        { QDate(2026, 1, 1), QDate(2014, 1, 4), QDate(1826, 1, 1), QDate(2016, 1, 1) },
        { QDate(2025, 1, 1), QDate(2013, 1, 4), QDate(1825, 1, 1), QDate(2015, 1, 1) },
    };
    for (const Case &c : cases) {
        const QString at = c.today.toString(Qt::ISODate);
        EXPECT_EQ(UserController::defaultBirthDate(c.today), c.initial) << qPrintable(at);
        EXPECT_EQ(UserController::firstBirthDate(c.today), c.first) << qPrintable(at);
        EXPECT_EQ(UserController::lastBirthDate(c.today), c.last) << qPrintable(at);
        // Moving to 1 January can only go earlier, so the latest date offered is at least 3650
        // days before today.
        EXPECT_LE(UserController::lastBirthDate(c.today), c.today.addDays(-3650)) << qPrintable(at);
    }
}

TEST(BirthDateRules, StoredDate)
{
    auto dob = [](int y, int m, int d) {
        User user;
        user.yearOfBirth = y;
        user.monthOfBirth = m;
        user.dayOfBirth = d;
        // A date held from before never stands in for the numbers.
        user.dob = QDate(2000, 1, 1);
        return UserController::birthDateOf(user);
    };
    EXPECT_EQ(dob(1990, 3, 5), QDate(1990, 3, 5));
    // February 1990 has 28 days, so day 31 runs three days over and lands on 3 March. QDate(1990,
    // 2, 31) itself would be an invalid date.
    EXPECT_EQ(dob(1990, 2, 31), QDate(1990, 3, 3)) << "days past the month roll over";
    // Zero stands for a number not given, and one missing number is enough for there to be no
    // date.
    EXPECT_EQ(dob(0, 3, 5), std::nullopt);
    EXPECT_EQ(dob(1990, 0, 5), std::nullopt);
    EXPECT_EQ(UserController::birthDateOf(User()), std::nullopt);
}

TEST_F(UserControllerTest, EachUploadedPictureBecomesTheAvatar)
{
    // The session the controller is handed, not the program's instance.
    AuthController auth { sessionUses() };
    UserController handed(userUses(&auth));
    auth.setUser(userWith(5, QStringLiteral("Ama")));
    const QString first = path() + QStringLiteral("/a.jpg");
    const QString second = path() + QStringLiteral("/b.jpg");
    for (const QString &p : { first, second }) {
        // The file is closed and flushed when f goes out of scope at the end of each pass, so its
        // bytes are on disk before the upload begins.
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg bytes");
        LocalFiles::noteOwn(p); // the person picked them
    }
    // The replies are queued in the order of the uploads: the first picture is accepted, the
    // second refused.
    server.enqueue(FakeReply::json(R"({"id":1,"url":"https://cdn/a.jpg"})"));
    server.enqueue(FakeReply::error(500)); // refused: the avatar stays

    QCoro::waitFor(handed.uploadAvatars({ first, second }));
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.requests().at(0).path, QStringLiteral("/api/fileupload"));
    EXPECT_EQ(server.requests().at(0).part("folder")->data, "/users/");
    // Still the first picture's address after the second upload failed, and the rest of the user
    // is untouched.
    EXPECT_EQ(auth.user().avatar, QStringLiteral("https://cdn/a.jpg"));
    EXPECT_EQ(auth.user().name, QStringLiteral("Ama"));
}

} // namespace
