// Staff, walked through the running program over the sandbox service: the
// owner adds a staff member with the role "cashier" from the staff list and
// signs out; on this machine, with no connection, that person signs in on
// the sign-in screen and is offered what a cashier may do and no more.

#include "roads/RoadFixture.h"

#include "controllers/AuthController.h"
#include "features/staff/controllers/AdministratorController.h"
#include "support/Waits.h"
#include "utils/Permissions.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class StaffRoad : public RoadTest
{
protected:
    // The staff form's entry that reads "<label>, <what it holds>".
    bool entryShows(const QString &label, const QString &value)
    {
        return waits::until(
            [&] { return !controlsNamed(label + u", "_s + value).isEmpty(); }, waits::patienceMs);
    }
    // In the open roles sheet, whether the role of that shown name is ticked.
    bool ticked(const QString &role) const
    {
        QQuickItem *row = control(role);
        return row && row->property("checked").toBool();
    }
};

TEST_F(StaffRoad, aCashierAddedByTheOwnerSignsInOfflineAndMaySellButNotManage)
{
    // The owner at a small laptop's width: the shop's page shows the
    // account chip there, and its sheet the way out.
    ASSERT_NO_FATAL_FAILURE(startProgram());
    window->setWidth(1024);
    ASSERT_NO_FATAL_FAILURE(signIn(u"owner"_s, u"demo-owner"_s));
    ShopController *shops = startUp->registry().find<ShopController>();
    WAIT_EQ(shops->currentShop().id, 1);
    WAIT_EQ(shops->currentAdministrator().userId, 1);
    ASSERT_NO_FATAL_FAILURE(denyIfAsked(3000));

    // The staff list from the menu, "New Admin": the buyer Daniel (user 4)
    // as a cashier, with a user name and a password for this machine.
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Administrators"_s));
    ASSERT_TRUE(press(u"New Admin"_s)) << qPrintable(shownNames());
    AdministratorController *staff = AdministratorController::instance();
    // The person: the user sheet, searched by name, Daniel's tile.
    ASSERT_TRUE(pressWhere(startingWith(u"User, "_s))) << qPrintable(shownNames());
    ASSERT_TRUE(typeAt(u"Search..."_s, u"Daniel"_s, true)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Daniel Buyer"_s)) << qPrintable(shownNames());
    WAIT_EQ(staff->currentUserId(), 4);
    EXPECT_TRUE(entryShows(u"User"_s, u"Daniel Buyer"_s)) << qPrintable(shownNames());
    // The role: the roles sheet, "Cashier" ticked, saved.
    const std::optional<QJsonObject> held = sandbox->record(u"roles"_s, u"name"_s, u"cashier"_s);
    ASSERT_TRUE(held.has_value());
    const QString cashier = (*held)[u"display_name"_s].toString();
    ASSERT_TRUE(pressWhere(startingWith(u"Roles, "_s))) << qPrintable(shownNames());
    ASSERT_TRUE(press(cashier)) << qPrintable(shownNames());
    WAIT_FOR(ticked(cashier));
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    WAIT_FOR(!modalShown());
    EXPECT_TRUE(entryShows(u"Roles"_s, cashier)) << qPrintable(shownNames());
    // The user name and password this machine will know him by.
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Username"_s), u"daniel"_s));
    ASSERT_TRUE(typeText(fieldBroughtUp(u"Password"_s), u"till-2024"_s));
    WAIT_EQ(staff->username(), u"daniel"_s);
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"\U0001F4BE Save"_s)) << qPrintable(shownNames());
    WAIT_EQ(lastMessage(), u"Administrator successfully added."_s);

    // The service holds the member with the role's rights, and no password.
    std::optional<QJsonObject> member;
    WAIT_FOR((member = sandbox->record(u"administrators"_s, u"user_id"_s, 4)).has_value());
    EXPECT_EQ((*member)[u"shop_id"_s].toInteger(), 1);
    EXPECT_EQ((*member)[u"user_roles_names"_s].toArray(), QJsonArray { u"cashier"_s });
    EXPECT_TRUE((*member)[u"permissions"_s].toArray().contains(u"create-Order"_s));
    EXPECT_FALSE(member->contains(u"password"_s));

    // The owner signs out from the account sheet of the shop's page; then
    // no connection, and the machine is handed to Daniel. A wrong password
    // signs nobody in; his own does, from this machine.
    AuthController *auth = startUp->registry().find<AuthController>();
    ASSERT_NO_FATAL_FAILURE(backToStart());
    ASSERT_TRUE(press(u"Account"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Logout"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Logout"_s)) << "confirming: " << qPrintable(shownNames());
    WAIT_FOR(!auth->isLogged());
    ASSERT_TRUE(sandbox->fault(u"/"_s, u"cut-before"_s, 0, -1));
    MessageService::instance()->clear();
    ASSERT_NO_FATAL_FAILURE(signIn(u"daniel"_s, u"wrong"_s));
    // That try ends with its refusal; a press while it is under way is not
    // taken, and the pages' own messages (the wishes, unreachable) may come
    // first on a busy machine.
    WAIT_FOR(messageShown(u"Error"_s));
    EXPECT_FALSE(auth->isLogged());
    EXPECT_NE(auth->user().id, 4);
    // Still on the sign-in screen, his own password this time.
    ASSERT_TRUE(typeAt(tr_("Password"), u"till-2024"_s));
    ASSERT_TRUE(press(tr_("LOGIN"))) << qPrintable(shownNames());
    // The password is checked against its slow hash here: on a busy
    // machine that takes more than the usual wait.
    ASSERT_TRUE(waits::until([&] { return auth->user().id == 4; }, 20000)) << auth->user().id;
    WAIT_EQ(shops->currentShop().id, 1);
    ASSERT_NO_FATAL_FAILURE(denyIfAsked(3000));

    // What a cashier may do, and what not: her menu offers the orders and
    // not the staff; the orders offer "Add".
    EXPECT_TRUE(can(u"create"_s, u"Order"_s));
    EXPECT_FALSE(can(u"create"_s, u"Product"_s));
    EXPECT_FALSE(can(u"create"_s, u"Administrator"_s));
    ASSERT_NO_FATAL_FAILURE(backToStart());
    ASSERT_NE(openMenu(), nullptr) << qPrintable(shownNames());
    const QStringList entries = menuEntries();
    EXPECT_TRUE(entries.contains(u"Orders"_s)) << qPrintable(entries.join(u", "_s));
    EXPECT_FALSE(entries.contains(u"Administrators"_s)) << qPrintable(entries.join(u", "_s));
    ASSERT_TRUE(press(u"Orders"_s)) << qPrintable(shownNames());
    EXPECT_TRUE(shows(u"Add"_s)) << qPrintable(shownNames());
    // A new staff member's page is refused to whoever may not add staff,
    // even asked for by its address. Her menu has no way there, so the
    // address typed (or a link followed) is the one way left to ask, and
    // that refusal is what is checked: here the road types the route.
    MessageService::instance()->clear();
    startUp->router()->to(u"/businesses/1/administrators/0"_s);
    WAIT_EQ(lastMessage(), u"You are not allowed to do this."_s);
    settle();
    EXPECT_EQ(find(u"administratorForm"_s), nullptr);
    EXPECT_TRUE(controlsWhere(startingWith(u"User, "_s)).isEmpty()) << qPrintable(shownNames());
    EXPECT_EQ(control(u"\U0001F4BE Save"_s), nullptr) << qPrintable(shownNames());
}

// The demo's cashier comes from the service with its role names only: the
// form names the role, and a save of a new user name keeps it at the service.
TEST_F(StaffRoad, aMemberSentWithRoleNamesOnlyKeepsItsRolesThroughAnEdit)
{
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
    const std::optional<QJsonObject> before
        = sandbox->record(u"administrators"_s, u"username"_s, u"cashier"_s);
    ASSERT_TRUE(before.has_value());
    ASSERT_TRUE((*before)[u"roles"_s].toArray().isEmpty());
    const qint64 id = (*before)[u"id"_s].toInteger();
    const QString name = sandbox->record(u"users"_s, u"id"_s, (*before)[u"user_id"_s].toInteger())
                             ->value(u"name"_s)
                             .toString();
    ASSERT_FALSE(name.isEmpty());

    // The staff list from the menu; the member's row, "Edit".
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Administrators"_s));
    ASSERT_TRUE(pressOnRowOf(name, u"Edit"_s)) << qPrintable(shownNames());
    EXPECT_TRUE(entryShows(u"Roles"_s, u"Cashier"_s)) << qPrintable(shownNames());
    EXPECT_EQ(qint64(AdministratorController::instance()->currentId()), id);
    // The role chooser starts with the member's role ticked.
    ASSERT_TRUE(pressWhere(startingWith(u"Roles, "_s))) << qPrintable(shownNames());
    const QString keeper
        = sandbox->record(u"roles"_s, u"name"_s, u"stock_keeper"_s)->value(u"display_name"_s).toString();
    WAIT_FOR(control(u"Cashier"_s) != nullptr && control(keeper) != nullptr) << qPrintable(shownNames());
    EXPECT_TRUE(ticked(u"Cashier"_s));
    EXPECT_FALSE(ticked(keeper));
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    WAIT_FOR(!modalShown());

    ASSERT_TRUE(typeText(fieldBroughtUp(u"Username"_s), u"bruno"_s));
    WAIT_EQ(AdministratorController::instance()->username(), u"bruno"_s);
    MessageService::instance()->clear();
    ASSERT_TRUE(press(u"\U0001F4BE Save"_s)) << qPrintable(shownNames());
    WAIT_EQ(lastMessage(), u"Administrator successfully added."_s);
    std::optional<QJsonObject> after;
    WAIT_FOR((after = sandbox->record(u"administrators"_s, u"username"_s, u"bruno"_s)).has_value());
    EXPECT_EQ((*after)[u"id"_s].toInteger(), id);
    EXPECT_EQ((*after)[u"user_roles_names"_s].toArray(), QJsonArray { u"cashier"_s });
    EXPECT_TRUE((*after)[u"permissions"_s].toArray().contains(u"create-Order"_s));
}

} // namespace
