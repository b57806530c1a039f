// Staff, walked through the running program over the sandbox service: the
// owner adds a staff member with the role "cashier"; on this machine, with
// no connection, that person signs in and is offered what a cashier may do
// and no more.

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
};

TEST_F(StaffRoad, aCashierAddedByTheOwnerSignsInOfflineAndMaySellButNotManage)
{
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());

    // The staff form: the buyer Daniel (user 4) as a cashier, with a user
    // name and a password for this machine.
    MessageService::instance()->clear();
    startUp->router()->to(u"/businesses/1/administrators/0"_s);
    WAIT_FOR(find(u"administratorForm"_s) != nullptr);
    AdministratorController *staff = AdministratorController::instance();
    // The person: the user sheet, searched by name, Daniel's tile.
    ASSERT_TRUE(tapWhenShown(u"administratorUser"_s));
    WAIT_FOR(find(u"pickerSearch"_s) != nullptr && popupEntered(find(u"pickerSearch"_s)));
    ASSERT_TRUE(typeInto(u"pickerSearch"_s, u"Daniel"_s, true));
    ASSERT_TRUE(tapWhenShown(u"staffUser_4"_s));
    WAIT_EQ(staff->currentUserId(), 4);
    WAIT_FOR(find(u"pickerSearch"_s) == nullptr);
    EXPECT_EQ(textOf(u"administratorUserName"_s), u"Daniel Buyer"_s);
    // The role: the roles sheet, "Cashier" ticked, saved.
    const std::optional<QJsonObject> held = sandbox->record(u"roles"_s, u"name"_s, u"cashier"_s);
    ASSERT_TRUE(held.has_value());
    ASSERT_TRUE(tapWhenShown(u"administratorRolesEntry"_s));
    WAIT_FOR(find(u"role_cashier"_s) != nullptr && popupEntered(find(u"role_cashier"_s)));
    QQuickItem *role = find(u"role_cashier"_s);
    QMetaObject::invokeMethod(role, "toggle");
    ASSERT_TRUE(tap(u"role_cashier"_s));
    ASSERT_TRUE(tap(u"rolesSave"_s));
    WAIT_FOR(find(u"rolesSave"_s) == nullptr);
    WAIT_EQ(textOf(u"administratorRoleNames"_s), (*held)[u"display_name"_s].toString());
    // The user name and password this machine will know him by.
    ASSERT_TRUE(typeInto(u"input_username"_s, u"daniel"_s, false));
    ASSERT_TRUE(typeInto(u"input_password"_s, u"till-2024"_s, false));
    WAIT_EQ(staff->username(), u"daniel"_s);
    ASSERT_TRUE(tapWhenShown(u"administratorSave"_s));
    WAIT_EQ(lastMessage(), u"Administrator successfully added."_s);

    // The service holds the member with the role's rights, and no password.
    std::optional<QJsonObject> member;
    WAIT_FOR((member = sandbox->record(u"administrators"_s, u"user_id"_s, 4)).has_value());
    EXPECT_EQ((*member)[u"shop_id"_s].toInteger(), 1);
    EXPECT_EQ((*member)[u"user_roles_names"_s].toArray(), QJsonArray { u"cashier"_s });
    EXPECT_TRUE((*member)[u"permissions"_s].toArray().contains(u"create-Order"_s));
    EXPECT_FALSE(member->contains(u"password"_s));

    // No connection; the owner's machine is handed to Daniel. A wrong
    // password signs nobody in; his own does, from this machine.
    ASSERT_TRUE(sandbox->fault(u"/"_s, u"cut-before"_s, 0, -1));
    AuthController *auth = startUp->registry().find<AuthController>();
    MessageService::instance()->clear();
    startUp->router()->to(u"/login"_s);
    ASSERT_NO_FATAL_FAILURE(signIn(u"daniel"_s, u"wrong"_s));
    // That try ends with its refusal; a press while it is under way is not
    // taken, and the pages' own messages (the wishes, unreachable) may come
    // first on a busy machine.
    WAIT_FOR(messageShown(u"Error"_s));
    EXPECT_EQ(auth->user().id, 1);
    // Still on the sign-in screen, his own password this time (going to
    // "/login" again could build the screen anew under what was typed).
    ASSERT_TRUE(typeInto(u"passwordField"_s, u"till-2024"_s, false));
    ASSERT_EQ(textOf(u"passwordField"_s), u"till-2024"_s);
    ASSERT_TRUE(tap(u"loginButton"_s));
    // The password is checked against its slow hash here: on a busy
    // machine that takes more than the usual wait.
    ASSERT_TRUE(waits::until([&] { return auth->user().id == 4; }, 20000)) << auth->user().id;
    ShopController *shops = startUp->registry().find<ShopController>();
    WAIT_EQ(shops->currentShop().id, 1);

    // What a cashier may do, and what not: the page offers the one and
    // hides the other.
    EXPECT_TRUE(can(u"create"_s, u"Order"_s));
    EXPECT_FALSE(can(u"create"_s, u"Product"_s));
    EXPECT_FALSE(can(u"create"_s, u"Administrator"_s));
    startUp->router()->to(u"/businesses/1/orders"_s);
    WAIT_FOR(find(u"ordersAdd"_s) != nullptr);
    // A new staff member's page is refused to whoever may not add staff.
    MessageService::instance()->clear();
    startUp->router()->to(u"/businesses/1/administrators/0"_s);
    WAIT_EQ(lastMessage(), u"You are not allowed to do this."_s);
    settle();
    EXPECT_EQ(find(u"administratorForm"_s), nullptr);
    EXPECT_EQ(find(u"administratorSave"_s), nullptr);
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

    MessageService::instance()->clear();
    startUp->router()->to(u"/businesses/1/administrators/%1"_s.arg(id));
    WAIT_FOR(find(u"administratorForm"_s) != nullptr);
    WAIT_EQ(textOf(u"administratorRoleNames"_s), u"Cashier"_s);
    // The role chooser starts with the member's role ticked.
    ASSERT_TRUE(tapWhenShown(u"administratorRolesEntry"_s));
    WAIT_FOR(find(u"role_cashier"_s) != nullptr && popupEntered(find(u"role_cashier"_s)));
    EXPECT_TRUE(find(u"role_cashier"_s)->property("checked").toBool());
    EXPECT_FALSE(find(u"role_stock_keeper"_s)->property("checked").toBool());
    ASSERT_TRUE(tap(u"rolesSave"_s));
    WAIT_FOR(find(u"rolesSave"_s) == nullptr);

    ASSERT_TRUE(typeInto(u"input_username"_s, u"bruno"_s, false));
    WAIT_EQ(AdministratorController::instance()->username(), u"bruno"_s);
    ASSERT_TRUE(tapWhenShown(u"administratorSave"_s));
    WAIT_EQ(lastMessage(), u"Administrator successfully added."_s);
    std::optional<QJsonObject> after;
    WAIT_FOR((after = sandbox->record(u"administrators"_s, u"username"_s, u"bruno"_s)).has_value());
    EXPECT_EQ((*after)[u"id"_s].toInteger(), id);
    EXPECT_EQ((*after)[u"user_roles_names"_s].toArray(), QJsonArray { u"cashier"_s });
    EXPECT_TRUE((*after)[u"permissions"_s].toArray().contains(u"create-Order"_s));
}

} // namespace
