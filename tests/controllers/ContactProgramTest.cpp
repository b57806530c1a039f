// The address book's numbers as the running program matches them: start-up's
// contact controller over the fake server.

#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "controllers/ContactController.h"
#include "core/json/JsonDoc.h"
#include "models/people/Token.h"
#include "platform/device/AddressBook.h"
#include "support/FakeServer.h"
#include "support/ProgramOptions.h"
#include "support/ProgramWindow.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QUrl>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kRefresh = u"/api/users/contacts/refresh"_s;

QString numberOf(int i)
{
    return u"+237 6%1"_s.arg(i, 8, 10, QLatin1Char('0'));
}

class ContactProgramTest : public ProgramWindowTest
{
protected:
    // Signed in with a server token, which the sign-in provider's first
    // state (no identity) leaves signed in.
    static void signIn()
    {
        AuthController *auth = AuthController::instance();
        Token token;
        token.accessToken = u"user-token"_s;
        auth->setToken(token);
        auth->setLogged(true);
    }
    QList<FakeRequest> uploads() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : server.requests())
            if (r.path == kRefresh)
                out.append(r);
        return out;
    }
};

QString vCardOf(int people)
{
    QString text;
    for (int i = 0; i < people; ++i)
        text += u"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person %1\r\nTEL;TYPE=CELL:%2\r\nEND:VCARD\r\n"_s.arg(i)
                    .arg(numberOf(i));
    return text;
}

// The book is the vCard file the person picks once the permission dialog is
// accepted: its 450 numbers go up in requests of 200, 200 and 50 form
// fields, one after another; the matches join the friends and the contacts
// page lists them, and the chunk the server refused stays unmatched.
TEST_F(ContactProgramTest, theBooksNumbersAreMatchedOnTheServerTwoHundredToARequest)
{
    server.on("POST", kRefresh,
        FakeReply::json(R"([{"id":7,"friend_id":70,"phone":"+237600000001","avatar":"a.png","status":2}])"));
    server.on("POST", kRefresh, FakeReply::error(500));
    server.on(
        "POST", kRefresh, FakeReply::json(R"([{"id":9,"friend_id":90,"phone":"+237600000449","status":2}])"));
    ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
    signIn();
    const QString book = path() + u"/contacts.vcf"_s;
    QFile file(book);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(vCardOf(450).toUtf8());
    file.close();

    ContactController *contacts = ContactController::instance();
    ASSERT_NE(contacts, nullptr);
    WAIT_FOR(window->findChild<QObject *>(u"sessionDialogs"_s) != nullptr);
    contacts->fetchContacts();
    WAIT_FOR(openPopup(u"contactsPermission"_s) != nullptr);
    EXPECT_TRUE(uploads().isEmpty());
    // "Accept" opens the file picker; what it hands back is the book.
    ASSERT_TRUE(contacts->bookRead(QUrl::fromLocalFile(book).toString()));
    QMetaObject::invokeMethod(openPopup(u"contactsPermission"_s), "close");
    WAIT_EQ(uploads().size(), 3);
    const QList<FakeRequest> sent = uploads();
    EXPECT_EQ(sent.at(0).parts.size(), 200);
    EXPECT_EQ(sent.at(1).parts.size(), 200);
    EXPECT_EQ(sent.at(2).parts.size(), 50);
    ASSERT_NE(sent.at(0).part("0"), nullptr);
    EXPECT_EQ(sent.at(0).part("0")->data, numberOf(0).remove(u' ').toUtf8());
    ASSERT_NE(sent.at(2).part("49"), nullptr);
    EXPECT_EQ(sent.at(2).part("49")->data, numberOf(449).remove(u' ').toUtf8());
    EXPECT_TRUE(sent.at(0).header("Authorization").startsWith("Bearer"));

    WAIT_EQ(contacts->myFriends().size(), 2);
    const auto matched = std::find_if(contacts->contacts().cbegin(), contacts->contacts().cend(),
        [](const Friend &f) { return f.phone == u"+237600000001"; });
    ASSERT_NE(matched, contacts->contacts().cend());
    EXPECT_EQ(matched->id, 7);
    EXPECT_EQ(matched->friendId, 70);
    EXPECT_EQ(matched->avatar, u"a.png"_s);
    EXPECT_EQ(matched->name, u"Person 1"_s);
    EXPECT_EQ(contacts->contacts().size(), 450);
    WAIT_FOR(!contacts->syncing());

    Router::instance()->to(u"/contacts"_s);
    WAIT_FOR(find(u"contactsList"_s) != nullptr);
    WAIT_EQ(find(u"contactsList"_s)->property("count").toInt(), 2);
}

// "Deny" leaves the friends as they were; a file that holds no card is a
// refusal, which offers the way back.
TEST_F(ContactProgramTest, aRefusedBookChangesNothingAndOffersTheWayBack)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
    signIn();
    ContactController *contacts = ContactController::instance();
    WAIT_FOR(window->findChild<QObject *>(u"sessionDialogs"_s) != nullptr);
    contacts->fetchContacts();
    WAIT_FOR(openPopup(u"contactsPermission"_s) != nullptr);
    ASSERT_TRUE(click(u"contactsPermissionCancel"_s));
    WAIT_FOR(!popupShown(u"contactsPermission"_s));
    EXPECT_TRUE(contacts->contacts().isEmpty());

    const QString empty = path() + u"/empty.vcf"_s;
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a card");
    file.close();
    EXPECT_FALSE(contacts->bookRead(empty));
    WAIT_FOR(openPopup(u"contactsSettings"_s) != nullptr);
    EXPECT_TRUE(contacts->permissionDenied());
    EXPECT_TRUE(uploads().isEmpty());
}

// A "Deny" holds for the run: the fetches the pages make on their own (a
// sign-in, each new order) ask no more, for this user or the next one to
// sign in, until the person asks for their contacts themselves.
TEST_F(ContactProgramTest, aDenyHoldsUntilThePersonAsksAgain)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
    signIn();
    ContactController *contacts = ContactController::instance();
    WAIT_FOR(window->findChild<QObject *>(u"sessionDialogs"_s) != nullptr);
    contacts->fetchContacts();
    ASSERT_NO_FATAL_FAILURE(denyTheAddressBook());

    QSignalSpy asked(contacts, &ContactController::dialogRequested);
    contacts->fetchContacts();
    AuthController::instance()->setLogged(false);
    signIn();
    contacts->fetchContacts();
    ASSERT_TRUE(nextFrame(window));
    EXPECT_EQ(asked.count(), 0);
    EXPECT_FALSE(popupShown(u"contactsPermission"_s));

    // The contacts page's own button asks again.
    Router::instance()->to(u"/contacts"_s);
    WAIT_FOR(find(u"contactsChooseFile"_s) != nullptr);
    ASSERT_TRUE(click(u"contactsChooseFile"_s));
    WAIT_FOR(openPopup(u"contactsPermission"_s) != nullptr);
    EXPECT_EQ(asked.count(), 1);
}

// The friends are kept in "contacts": a later start lists the matched ones
// without asking the server again.
TEST_F(ContactProgramTest, theFriendsAreKeptForTheNextStart)
{
    {
        ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
        ContactController::instance()->updateContacts({ Friend::fromJson(
            JsonDoc::parse(R"({"id":3,"friend_id":30,"phone":"+1","name":"Ana"})").root()) });
        startUp.reset();
    }
    ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
    ASSERT_EQ(ContactController::instance()->myFriends().size(), 1);
    EXPECT_EQ(ContactController::instance()->myFriends().at(0).name, u"Ana"_s);
}

} // namespace
