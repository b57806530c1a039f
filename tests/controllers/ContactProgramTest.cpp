// The address book's numbers as the running program matches them: start-up's
// contact controller over the fake server.

#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "controllers/ContactController.h"
#include "platform/device/AddressBook.h"
#include "support/FakeServer.h"
#include "support/ProgramOptions.h"
#include "support/TempDir.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QQuickStyle>
#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace {

const QString kRefresh = u"/api/users/contacts/refresh"_s;

QString numberOf(int i)
{
    return u"+237 6%1"_s.arg(i, 8, 10, QLatin1Char('0'));
}

class ContactProgramTest : public TempDir
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        QQuickStyle::setStyle(u"Material"_s);
        ASSERT_TRUE(server.isListening());
    }
    QList<FakeRequest> uploads() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == kRefresh)
                out.append(r);
        return out;
    }
    FakeServer server;
};

// 250 numbers go up in two requests of 200 and 50 form fields; the
// server's answer fills in the matched friend, and a refused chunk leaves
// its numbers unmatched.
TEST_F(ContactProgramTest, theBooksNumbersAreMatchedOnTheServerTwoHundredToARequest)
{
    server.on("POST", kRefresh,
        FakeReply::json(R"([{"id":7,"friend_id":70,"phone":"+237600000001","avatar":"a.png","status":2}])"));
    server.on("POST", kRefresh, FakeReply::error(500));
    StartUp startUp(programOptions(path(), server));
    ASSERT_TRUE(QCoro::waitFor(startUp.run()));
    AuthController::instance()->setLogged(true);
    QList<AddressBookContact> people;
    for (int i = 0; i < 250; ++i)
        people.append({ u"Person %1"_s.arg(i), { numberOf(i) } });
    ASSERT_NE(AddressBook::instance(), nullptr);
    AddressBook::instance()->setContacts(people);

    ContactController *contacts = ContactController::instance();
    ASSERT_NE(contacts, nullptr);
    contacts->fetchContacts();
    WAIT_EQ(uploads().size(), 2);
    const QList<FakeRequest> sent = uploads();
    EXPECT_EQ(sent.at(0).parts.size(), 200);
    EXPECT_EQ(sent.at(1).parts.size(), 50);
    ASSERT_NE(sent.at(0).part("0"), nullptr);
    EXPECT_EQ(sent.at(0).part("0")->data, numberOf(0).remove(u' ').toUtf8());
    ASSERT_NE(sent.at(1).part("49"), nullptr);
    EXPECT_EQ(sent.at(1).part("49")->data, numberOf(249).remove(u' ').toUtf8());

    WAIT_FOR(std::any_of(contacts->contacts().cbegin(), contacts->contacts().cend(),
        [](const Friend &f) { return f.id == 7; }));
    const auto matched = std::find_if(contacts->contacts().cbegin(), contacts->contacts().cend(),
        [](const Friend &f) { return f.phone == u"+237600000001"; });
    ASSERT_NE(matched, contacts->contacts().cend());
    EXPECT_EQ(matched->id, 7);
    EXPECT_EQ(matched->friendId, 70);
    EXPECT_EQ(matched->avatar, u"a.png"_s);
    EXPECT_EQ(matched->status, 2);
    EXPECT_EQ(matched->name, u"Person 1"_s);
    EXPECT_EQ(std::count_if(contacts->contacts().cbegin(), contacts->contacts().cend(),
                  [](const Friend &f) { return f.id != 0; }),
        1);
    EXPECT_EQ(contacts->contacts().size(), 250);
}

} // namespace
