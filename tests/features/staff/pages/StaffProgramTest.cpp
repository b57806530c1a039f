// The shop's branches and staff as the running program makes them:
// start-up's controllers, hub and store, its router and window, over the
// fake server, signed in as the shop's owner.

#include "app/StartUp.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/Administrator.h"
#include "database/objectbox/ObjectBox.h"
#include "database/objectbox/StaffStore.h"
#include "features/branches/controllers/WarehouseController.h"
#include "features/staff/controllers/AdministratorController.h"
#include "models/people/User.h"
#include "models/staff/Role.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "support/ProgramWindow.h"
#include "support/ShopOwner.h"
#include "utils/Router.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The ids agree with the scripted reply for /api/v1/shops/7, and the paths and replies of the
// tests use shop 7 too.
Shop theShop()
{
    Shop s;
    s.id = 7;
    s.userId = 77;
    s.currencyCode = u"XAF"_s;
    return s;
}

// QString::arg() replaces each occurrence of the lowest marker, so the id fills two places:
// branchJson(31, "North") gives id 31 and code B31. The name goes in without JSON escaping, so it
// must hold no quotes or backslashes.
QByteArray branchJson(qint64 id, const QString &name)
{
    return u"{\"id\":%1,\"shop_id\":7,\"code\":\"B%1\",\"name\":\"%2\",\"orders_sum\":1500,\"stocks_sum\":12}"_s
        .arg(id)
        .arg(name)
        .toUtf8();
}

// The user id is the member id plus 1000: member 64 belongs to user 1064, member 101 to user 1101.
// Tests that look for a user id in a path or a filter count on this. The password is there so that
// a test can search the kept files for "secret".
QByteArray memberJson(qint64 id)
{
    return u"{\"id\":%1,\"user_id\":%2,\"shop_id\":7,\"username\":\"u%1\",\"password\":\"secret\","
           "\"user\":{\"id\":%2,\"name\":\"Member %1\"},\"user_roles_names\":[\"cashier\"]}"_s.arg(id)
               .arg(id + 1000)
               .toUtf8();
}

// One page of staff: ids from `first` on, and the paging state that follows.
QByteArray staffPage(qint64 first, int count, int page, bool last)
{
    QByteArray rows;
    // The comma goes before each row but the first, so a count of 0 still gives a valid empty
    // list.
    for (int i = 0; i < count; ++i)
        rows += (i ? "," : "") + memberJson(first + i);
    // The "to" value tells whether more pages follow: staffPage(121, 20, 2, false) holds ids 121
    // to 140 and says 40, while a last page says null, without quotes.
    const QString meta = u"{\"current_page\":%1,\"per_page\":20,\"to\":%2}"_s.arg(page).arg(
        last ? u"null"_s : QString::number(page * 20));
    return "{\"data\":[" + rows + "],\"meta\":" + meta.toUtf8() + "}";
}

class StaffProgramTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        // Prepares the folder without starting the program. Each test starts it through startAs(),
        // after it has scripted its own replies, so that requests made at start-up find them.
        TempDir::SetUp();
        script(server);
    }
    // Takes the server as a parameter so that the restart test can give its second server the same
    // shop and role replies.
    static void script(FakeServer &on)
    {
        on.on("GET", u"/api/v1/shops/7"_s, FakeReply::json(R"({"id":7,"name":"Shop 7","user_id":77})"));
        on.on("GET", u"/api/shop/roles"_s,
            FakeReply::json(R"({"data":[{"id":3,"name":"cashier","display_name":"Cashier"}]})"));
    }
    void startAs(bool admin, int width = 390)
    {
        // A failed start returns here, so no sign-in is tried on a program that is not running.
        // The default width of 390 gives the phone's layout; the test of the wide panel passes
        // 1440.
        ASSERT_NO_FATAL_FAILURE(startProgram(width, 844));
        signInAsShopOwner(theShop(), admin);
    }
    static QString partText(const FakeRequest &r, const QByteArray &name)
    {
        // A missing part and an empty one both read as an empty string. A test that has to tell
        // them apart asks part() itself and compares with null.
        const FakePart *part = r.part(name);
        return part ? QString::fromUtf8(part->data) : QString();
    }
    // The branch list's own page requests (the shop's pulls of its
    // branches ask the same path).
    QList<FakeRequest> branchPages(const FakeServer &from) const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : from.requestsTo("GET", u"/api/warehouses"_s))
            if (r.query.hasQueryItem(u"statuses"_s))
                out.append(r);
        return out;
    }
    QByteArray adminFile() const
    {
        // A file that cannot be opened reads as empty, so waiting for a text to be gone also
        // succeeds when there is no file.
        QFile file(QDir(path()).filePath(u"admin.json"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList branchNames() const
    {
        QStringList names;
        // A saved branch reads as its name and id, such as North#31, an unsaved one as
        // North#local. The id is dereferenced only after saved() has said yes.
        for (const Warehouse &w : DataController::instance()->warehouses())
            names.append(w.name + (w.saved() ? u"#"_s + QString::number(*w.id) : u"#local"_s));
        // Merges of the server's page and of the resent branches may come in
        // either order.
        names.sort();
        return names;
    }
};

TEST_F(StaffProgramTest, BranchesKeptOfflineReachTheServerOnceAndAreListedOnceAlsoAfterARestart)
{
    // With no reply to the POST each save ends as a connection error, which is the case that keeps
    // a branch locally.
    server.on("POST", u"/api/warehouses"_s, FakeReply::noReply());
    startAs(true);
    WarehouseController *branches = WarehouseController::instance();
    ASSERT_NE(branches, nullptr);
    for (const QString &name : { u"North"_s, u"South"_s }) {
        // Each pass begins a new branch of shop 7, so North and South are two records. save()
        // reports false although the branch is kept, because the server has not taken it.
        branches->startNew(7);
        branches->setName(name);
        EXPECT_FALSE(QCoro::waitFor(branches->save()));
    }
    // The second branch saved again offline stays one branch.
    EXPECT_FALSE(QCoro::waitFor(branches->save()));
    EXPECT_EQ(lastMessage(), u"Connection error. Saved locally."_s);
    EXPECT_EQ(branchNames(), (QStringList { u"North#local"_s, u"South#local"_s }));
    // The hub's list and the store are checked apart: three saves have left two branches in each.
    EXPECT_EQ(objectbox::getShopWarehouses(*startUp->objectBox()->store, 7).size(), 2u);
    // The first program is closed before the next one opens the same folder, so the kept branches
    // can reach it only through the disk.
    startUp.reset();

    // The server is back: the list sends each kept branch once, one after
    // the other, and lists the server's copies.
    FakeServer back;
    script(back);
    // The replies are used in the order they are scripted: North, sent first, becomes 31 and South
    // 32, the ids that the list's reply carries.
    back.on("POST", u"/api/warehouses"_s, FakeReply::json(branchJson(31, u"North"_s)));
    back.on("POST", u"/api/warehouses"_s, FakeReply::json(branchJson(32, u"South"_s)));
    back.on("GET", u"/api/warehouses"_s,
        FakeReply::json("{\"data\":[" + branchJson(32, u"South"_s) + "," + branchJson(31, u"North"_s)
            + "],\"meta\":{\"current_page\":1,\"per_page\":20}}"));
    // Built by hand rather than through startProgram(), because this run has to talk to the second
    // server while keeping the first run's folder.
    startUp = std::make_unique<StartUp>(programOptions(path(), back));
    ASSERT_TRUE(QCoro::waitFor(startUp->run()));
    // The earlier window went with the earlier program, so the fixture's pointer is taken anew
    // from this engine.
    window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
    window->resize(390, 844);
    signInAsShopOwner(theShop(), true);
    startUp->router()->offAll(u"/businesses/7/warehouses"_s);
    // Both names carry a server id only after each branch has been sent and its local mark
    // replaced, so this wait covers the whole exchange.
    WAIT_EQ(branchNames(), (QStringList { u"North#31"_s, u"South#32"_s }));
    const QList<FakeRequest> sent = back.requestsTo("POST", u"/api/warehouses"_s);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(partText(sent[0], "name") + u","_s + partText(sent[1], "name"), u"North,South"_s);
    // A resent branch goes without the "api" part, while a save from the form, as in the next
    // test, carries it as "true".
    EXPECT_EQ(sent[0].part("api"), nullptr);
    // Rows count from 0, so row 1 present and row 2 absent means that two branches are listed,
    // with no local copy beside the server's.
    WAIT_FOR(find(u"warehouseRow_1"_s));
    EXPECT_FALSE(find(u"warehouseRow_2"_s));
    const QList<FakeRequest> pages = branchPages(back);
    ASSERT_FALSE(pages.isEmpty());
    // An empty status filter is still sent, as the list "[]", while the "sells" filter is left out
    // altogether.
    EXPECT_EQ(pages[0].queryValue(u"statuses"_s), u"[]"_s);
    EXPECT_EQ(pages[0].queryValue(u"shop"_s), u"7"_s);
    EXPECT_EQ(pages[0].queryValue(u"per_page"_s), u"20"_s);
    EXPECT_EQ(pages[0].queryValue(u"order_by"_s), u"updated_at"_s);
    EXPECT_FALSE(pages[0].query.hasQueryItem(u"sells"_s));
    const std::vector<objectbox::Warehouse> stored
        = objectbox::getShopWarehouses(*startUp->objectBox()->store, 7);
    ASSERT_EQ(stored.size(), 2u);
    startUp.reset();

    // After a restart nothing is sent again and each branch shows once.
    startUp = std::make_unique<StartUp>(programOptions(path(), back));
    ASSERT_TRUE(QCoro::waitFor(startUp->run()));
    window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
    window->resize(390, 844);
    signInAsShopOwner(theShop(), true);
    startUp->router()->offAll(u"/businesses/7/warehouses"_s);
    WAIT_FOR(find(u"warehouseRow_1"_s));
    // The second server keeps its record over the restart, so this run's list shows as one page
    // request more than before. Waiting for it first gives the program time to resend, which makes
    // the unchanged count of 2 POSTs below meaningful.
    WAIT_EQ(branchPages(back).size(), pages.size() + 1);
    EXPECT_EQ(branchNames(), (QStringList { u"North#31"_s, u"South#32"_s }));
    EXPECT_EQ(back.requestsTo("POST", u"/api/warehouses"_s).size(), 2);
}

TEST_F(StaffProgramTest, ABranchTheServerRefusesLeavesTheListAsItWasAndANewLinkUsesTheCurrentShop)
{
    server.on("POST", u"/api/warehouses"_s, FakeReply::error(422, u"The code is taken"_s));
    startAs(true);
    // This link names no shop, so the new branch takes id 7 from the current shop.
    startUp->router()->offAll(u"/new_warehouse"_s);
    WAIT_FOR(find(u"warehouseForm"_s));
    EXPECT_FALSE(find(u"warehouseNotFound"_s));
    EXPECT_EQ(WarehouseController::instance()->warehouse().shopId, 7);
    // The name is checked before anything is sent: the first Save ends in a message and the server
    // sees no POST.
    ASSERT_TRUE(click(u"warehouseSave"_s));
    WAIT_EQ(lastMessage(), u"Please add warehouse name"_s);
    EXPECT_TRUE(server.requestsTo("POST", u"/api/warehouses"_s).isEmpty());

    WarehouseController::instance()->setName(u"East"_s);
    ASSERT_TRUE(click(u"warehouseSave"_s));
    WAIT_EQ(lastMessage(), u"The code is taken"_s);
    // A refusal is handled unlike a lost connection: after the 422 the branch is not kept, whereas
    // a save without a reply leaves a local one in this list.
    EXPECT_TRUE(DataController::instance()->warehouses().isEmpty());
    ASSERT_EQ(server.requestsTo("POST", u"/api/warehouses"_s).size(), 1);
    EXPECT_EQ(partText(server.requestsTo("POST", u"/api/warehouses"_s)[0], "api"), u"true"_s);
}

TEST_F(StaffProgramTest, FortyFiveStaffAreAllListedOnePageAtATimeAndNoAdminFileHoldsAPassword)
{
    // Ids 101 to 145 in pages of 20, 20 and 5. The third page says "to" is null, which ends the
    // paging.
    server.on("GET", u"/api/administrators"_s, FakeReply::json(staffPage(101, 20, 1, false)).delayed(30));
    server.on("GET", u"/api/administrators"_s, FakeReply::json(staffPage(121, 20, 2, false)).delayed(30));
    server.on("GET", u"/api/administrators"_s, FakeReply::json(staffPage(141, 5, 3, true)));
    // An older run left a password in the mirror.
    {
        // Written and flushed in a scope of its own, so that this store is closed again before the
        // program opens the same folder and finds member 99 there.
        KvStore kept(path());
        kept.open(u"admin"_s)->write(u"administrators"_s, "[" + memberJson(99) + "]");
        kept.flush();
    }
    startAs(true);
    // Member 99 comes from the mirror, before the staff page is opened, and its password is
    // already dropped in memory. The file itself is rewritten a little later, hence the wait that
    // follows.
    ASSERT_EQ(AdministratorController::instance()->administrators().size(), 1);
    EXPECT_TRUE(AdministratorController::instance()->administrators().constFirst().password.isEmpty());
    WAIT_FOR(!adminFile().contains("secret"));
    startUp->router()->offAll(u"/businesses/7/administrators"_s);
    AdministratorController *staff = AdministratorController::instance();
    ASSERT_NE(staff, nullptr);
    // The spy has to exist before the members arrive, or a signal sent early would go unseen by
    // the check near the end.
    QSignalSpy stored(staff, &AdministratorController::membersStored);
    // The count settles at 45 and not 46: member 99 is not among those the server lists, so the
    // pull drops it.
    WAIT_EQ(staff->administrators().size(), 45);
    WAIT_FOR(find(u"administratorRow_0"_s));
    // The server sends the members' role names only: the rows show the
    // roles' display names.
    WAIT_EQ(find(u"administratorRoles"_s)->property("text").toString(), u"Cashier"_s);
    const QList<FakeRequest> asked = server.requestsTo("GET", u"/api/administrators"_s);
    QStringList pages;
    // Each request is reduced to page@shop, so one comparison covers the pages' order, their
    // number and the shop, and a page asked twice would fail it.
    for (const FakeRequest &r : asked)
        pages.append(r.queryValue(u"page"_s) + u"@"_s + r.queryValue(u"shop_id"_s));
    EXPECT_EQ(pages, (QStringList { u"1@7"_s, u"2@7"_s, u"3@7"_s }));
    EXPECT_EQ(asked[0].queryValue(u"per_page"_s), u"20"_s);
    EXPECT_EQ(staff->administrator().id, 101);
    EXPECT_EQ(DataController::instance()->administrators().size() >= 45, true);

    // The mirror holds every member, none with a password.
    WAIT_FOR(adminFile().contains("\"u145\""));
    // Checked after the wait for u145, the last member: the password's absence says something only
    // once the full list has been written.
    EXPECT_FALSE(adminFile().contains("secret"));
    // The pattern takes in each file whose name begins with "admin", so a password left in a file
    // beside admin.json fails the test too.
    for (const QString &name : QDir(path()).entryList({ u"admin*"_s }, QDir::Files)) {
        QFile kept(QDir(path()).filePath(name));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_FALSE(kept.readAll().contains("secret")) << qPrintable(name);
    }
    // Read back after a restart, the members carry no password either.
    // Each put is its own transaction: the writes take a while on a busy disk.
    if (stored.isEmpty()) {
        // Reached only if no signal has come yet. QSignalSpy::wait() looks for a new emission, so
        // it would run to its limit of 60000 ms if the one wanted had already been recorded.
        ASSERT_TRUE(stored.wait(60000));
    }
    EXPECT_EQ(startUp->objectBox()->store->box<objectbox::Administrator>().getAll().size(), 45u);
    startUp.reset();
    startProgram(390, 844);
    // Read right after start-up, without signing in or opening the staff page again.
    EXPECT_EQ(AdministratorController::instance()->administrators().size(), 45);
    for (const Administrator &member : AdministratorController::instance()->administrators())
        EXPECT_TRUE(member.password.isEmpty());
}

TEST_F(StaffProgramTest, AMemberIsSavedWithItsRolesAsTextsAndOnceRemovedCannotSignInHere)
{
    server.on("POST", u"/api/administrators"_s,
        FakeReply::json(R"({"id":64,"user_id":5,"shop_id":7,"username":"ama","user":{"id":5,"name":"Ama"},
            "roles":[{"id":3,"name":"cashier","display_name":"Cashier"}],"user_roles_names":["cashier"]})"));
    // The server lists the member it keeps, until it is removed: a pull drops
    // whom it does not list.
    server.on("DELETE", u"/api/administrators/5/7"_s, FakeReply::json("{}"));
    // The reply is worked out at each request from the DELETE calls recorded so far, so the list
    // turns empty from the removal on without being scripted again.
    server.handle("GET", u"/api/administrators"_s, [this](const FakeRequest &) {
        const bool removed = !server.requestsTo("DELETE", u"/api/administrators/5/7"_s).isEmpty();
        return FakeReply::json(removed
                ? R"({"data":[],"meta":{"current_page":1,"per_page":20}})"
                : R"({"data":[{"id":64,"user_id":5,"shop_id":7,"username":"ama"}],"meta":{"current_page":1,"per_page":20}})");
    });
    startAs(true);
    // Id 0 in the location means a new member: the form takes shop 7 from the path and offers no
    // Delete.
    startUp->router()->offAll(u"/businesses/7/administrators/0"_s);
    WAIT_FOR(find(u"administratorForm"_s));
    AdministratorController *staff = AdministratorController::instance();
    EXPECT_EQ(staff->administrator().shopId, 7);
    EXPECT_FALSE(find(u"administratorDelete"_s));

    User user;
    user.id = 5;
    user.name = u"Ama"_s;
    staff->setUser(QVariant::fromValue(user));
    // The checks speak one at a time: the roles first, then the password once roles and username
    // are filled in. Both stop the Save before a request, so two clicks leave the POST list empty.
    ASSERT_TRUE(click(u"administratorSave"_s));
    WAIT_EQ(lastMessage(), u"Please select at least one role"_s);
    Role cashier;
    cashier.id = 3;
    cashier.name = u"cashier"_s;
    cashier.displayName = u"Cashier"_s;
    staff->setRoles({ QVariant::fromValue(cashier) });
    staff->setUsername(u"ama"_s);
    // A new sign-in needs its password.
    ASSERT_TRUE(click(u"administratorSave"_s));
    WAIT_EQ(lastMessage(), u"Please add a password"_s);
    EXPECT_TRUE(server.requestsTo("POST", u"/api/administrators"_s).isEmpty());

    staff->setPassword(u"pw"_s);
    ASSERT_TRUE(click(u"administratorSave"_s));
    WAIT_EQ(lastMessage(), u"Administrator successfully added."_s);
    QList<FakeRequest> saves = server.requestsTo("POST", u"/api/administrators"_s);
    ASSERT_EQ(saves.size(), 1);
    {
        const JsonDoc doc = JsonDoc::parse(saves[0].body);
        const JsonIn body = doc.root();
        // The roles travel as JSON text inside the JSON body, not as arrays: the value here is the
        // string ["cashier"], brackets and quotes included.
        EXPECT_EQ(body.text("user_roles_names"), u"[\"cashier\"]"_s);
        EXPECT_TRUE(body.member("roles").isString());
        EXPECT_TRUE(body.text("roles").contains(u"\"display_name\":\"Cashier\""_s));
        EXPECT_EQ(body.text("password"), u"pw"_s);
    }
    EXPECT_EQ(staff->administrator().id, 64);
    DataController *hub = DataController::instance();
    // The server's reply holds no password, yet the local sign-in accepts "pw", the one typed for
    // the save.
    ASSERT_TRUE(QCoro::waitFor(hub->loginUsingLocal(u"ama"_s, u"pw"_s)).has_value());

    // Saved again with the password left empty: no "password" goes.
    staff->setPassword(QString());
    ASSERT_TRUE(QCoro::waitFor(staff->save()));
    saves = server.requestsTo("POST", u"/api/administrators"_s);
    ASSERT_EQ(saves.size(), 2);
    // An empty password is left out of the body rather than sent as an empty text, and the local
    // sign-in still accepts the earlier one afterwards.
    EXPECT_FALSE(JsonDoc::parse(saves[1].body).root().contains("password"));
    ASSERT_TRUE(QCoro::waitFor(hub->loginUsingLocal(u"ama"_s, u"pw"_s)).has_value());

    // Removed: gone from the list, the hub, the mirror and the store.
    WAIT_FOR(find(u"administratorDelete"_s));
    ASSERT_TRUE(click(u"administratorDelete"_s));
    confirm(u"administratorConfirmDeleteOk"_s);
    WAIT_EQ(lastMessage(), u"Administrator successfully removed."_s);
    // The path names the user and then the shop, 5 and 7, not the member's own id 64.
    EXPECT_EQ(server.requestsTo("DELETE", u"/api/administrators/5/7"_s).size(), 1);
    for (const Administrator &member : staff->administrators())
        EXPECT_NE(member.id, 64);
    for (const Administrator &member : hub->administrators())
        EXPECT_NE(member.id, 64);
    EXPECT_FALSE(startUp->objectBox()->store->box<objectbox::Administrator>().get(64).has_value());
    EXPECT_FALSE(QCoro::waitFor(hub->loginUsingLocal(u"ama"_s, u"pw"_s)).has_value());
    // The mirror file may be written after the message appears, so it is waited for, while the
    // lists and the store are read at once.
    WAIT_FOR(!adminFile().contains("\"ama\""));
}

TEST_F(StaffProgramTest, WithoutTheRightsTheStaffAndBranchFormsOfferNoSaveAndSendNothing)
{
    startAs(false);
    // A new member's page is refused by the route itself. The list opens for
    // one who holds no staff record of the shop, with nothing to change.
    startUp->router()->offAll(u"/businesses/7/administrators"_s);
    WAIT_FOR(find(u"administratorsPage"_s));
    // A refused route leaves the router where it was, which is why the list's location is expected
    // afterwards.
    startUp->router()->to(u"/businesses/7/administrators/0"_s);
    EXPECT_EQ(lastMessage(), u"You are not allowed to do this."_s);
    EXPECT_EQ(startUp->router()->location(), u"/businesses/7/administrators"_s);
    AdministratorController *staff = AdministratorController::instance();
    User user;
    user.id = 5;
    staff->setUser(QVariant::fromValue(user));
    // Called directly, past the page and its missing button, to show that the controller checks
    // the right itself. The POST counts at the end confirm that nothing went out.
    staff->submit();
    EXPECT_EQ(lastMessage(), u"You are not allowed to do this."_s);

    startUp->router()->offAll(u"/new_warehouse?shop_id=7"_s);
    WAIT_FOR(find(u"warehouseForm"_s));
    EXPECT_FALSE(find(u"warehouseSaveBar"_s));
    WarehouseController::instance()->setName(u"West"_s);
    WarehouseController::instance()->submit();
    EXPECT_EQ(lastMessage(), u"You are not allowed to do this."_s);
    EXPECT_TRUE(server.requestsTo("POST", u"/api/administrators"_s).isEmpty());
    EXPECT_TRUE(server.requestsTo("POST", u"/api/warehouses"_s).isEmpty());
}

// Each staff control and operation checks the right it is for: adding
// staff ("New Admin", a new member's page and its Save) the shop's right to
// add staff, and a known member's page, its Save and Delete the right to
// edit staff. A route typed past a missing button is refused the same way.
TEST_F(StaffProgramTest, AddingAndEditingStaffEachNeedTheirOwnRight)
{
    server.on("GET", u"/api/administrators"_s,
        FakeReply::json("{\"data\":[" + memberJson(64) + "],\"meta\":{\"current_page\":1,\"per_page\":20}}"));
    server.on("GET", u"/api/administrators/7/64"_s, FakeReply::json(memberJson(64)));
    startAs(false);
    struct Case
    {
        const char *permission;
        bool adds;
        bool edits;
    };
    // Each case grants one right besides viewing: the first may edit but not add, the second may
    // add but not edit. A control tied to the wrong right therefore fails in one of them.
    for (const Case &c :
        { Case { "edit-Administrator", false, true }, Case { "add_admin-Shop", true, false } }) {
        SCOPED_TRACE(c.permission);
        Administrator me;
        me.id = 12;
        me.shopId = 7;
        me.userId = 77;
        // The list itself opens for who may see the staff.
        me.permissions = { u"view-Administrator"_s, QString::fromLatin1(c.permission) };
        // The record goes to the hub and to the shop controller before a route is opened, because
        // opening a route already checks the rights.
        DataController::instance()->addAdministrator(me);
        ShopController::instance()->setCurrentAdministrator(me);
        // Cleared so that a refusal read below comes from this case and not from the one before
        // it.
        MessageService::instance()->clear();

        startUp->router()->offAll(u"/businesses/7/administrators"_s);
        WAIT_FOR(find(u"administratorRow_0"_s));
        // find() gives null for a button that is not there, so its presence is compared directly
        // with what the case allows.
        EXPECT_EQ(find(u"administratorsAdd"_s) != nullptr, c.adds);
        EXPECT_EQ(find(u"administratorEdit"_s) != nullptr, c.edits);

        // A new member's page.
        startUp->router()->to(u"/businesses/7/administrators/0"_s);
        if (c.adds) {
            WAIT_FOR(find(u"administratorForm"_s));
            WAIT_FOR(find(u"administratorSave"_s));
            EXPECT_FALSE(find(u"administratorDelete"_s));
        } else {
            EXPECT_EQ(lastMessage(), u"You are not allowed to do this."_s);
            EXPECT_EQ(startUp->router()->location(), u"/businesses/7/administrators"_s);
        }

        // A known member's page.
        MessageService::instance()->clear();
        startUp->router()->offAll(u"/businesses/7/administrators/64?shopId=7"_s);
        if (c.edits) {
            WAIT_FOR(find(u"administratorForm"_s));
            WAIT_EQ(AdministratorController::instance()->administrator().id, 64);
            WAIT_FOR(find(u"administratorSave"_s) && find(u"administratorDelete"_s));
        } else {
            EXPECT_EQ(lastMessage(), u"You are not allowed to do this."_s);
            EXPECT_NE(startUp->router()->location(), u"/businesses/7/administrators/64?shopId=7"_s);
            // Nor does the operation go ahead when asked for directly.
            AdministratorController *staff = AdministratorController::instance();
            Administrator known = staff->administrator();
            // With id 64 set, submit() counts as an edit of a known member, for which the right to
            // add staff is not enough.
            known.id = 64;
            staff->setAdministrator(known);
            staff->submit();
            EXPECT_EQ(lastMessage(), u"You are not allowed to do this."_s);
            staff->deleteCurrent();
            // By the rule of memberJson(), member 64 has user 1064, and that is the id a deletion
            // would put in the path.
            EXPECT_TRUE(server.requestsTo("DELETE", u"/api/administrators/1064/7"_s).isEmpty());
        }
    }
    // This holds for the case that may add as well: it opens the new member's form but does not
    // save it.
    EXPECT_TRUE(server.requestsTo("POST", u"/api/administrators"_s).isEmpty());
}

// In French on a phone, the staff list's bar reads its title and its button
// whole.
TEST_F(StaffProgramTest, InFrenchAPhonesStaffBarReadsWhole)
{
    // The language belongs to the shared translator, so the guard puts English back however the
    // test ends, also when an ASSERT returns early.
    const auto english = qScopeGuard([] { Translator::instance()->setLanguage(u"en_US"_s); });
    server.on("GET", u"/api/administrators"_s, FakeReply::json(staffPage(101, 2, 1, true)));
    startAs(true, 390);
    Translator::instance()->setLanguage(u"fr_FR"_s);
    startUp->router()->offAll(u"/businesses/7/administrators"_s);
    WAIT_FOR(find(u"administratorsAdd"_s) && find(u"administratorsTitle"_s));
    // The new texts are laid out by the time a frame has been drawn; the truncation and the
    // positions are read after that.
    ASSERT_TRUE(nextFrame(window));
    const QQuickItem *title = find(u"administratorsTitle"_s);
    EXPECT_EQ(title->property("text").toString(), u"Administrateurs"_s);
    EXPECT_FALSE(title->property("truncated").toBool());
    const QQuickItem *add = find(u"administratorsAdd"_s);
    // The button's right edge, mapped from its own coordinates to the scene, must lie within the
    // window's 390 pixels.
    EXPECT_LE(add->mapToScene(QPointF(add->width(), 0)).x(), window->width());
}

} // namespace

// On a wide window the chosen member's panel lists the offers that member
// published, and another member's once another is chosen.
TEST_F(StaffProgramTest, TheWidePanelListsTheOffersOfTheChosenMember)
{
    server.on("GET", u"/api/administrators"_s, FakeReply::json(staffPage(101, 2, 1, true)));
    server.on(
        "GET", u"/api/v1/sells"_s, FakeReply::json(R"({"data":[],"meta":{"current_page":1,"per_page":20}})"));
    startAs(true, 1440);
    startUp->router()->offAll(u"/businesses/7/administrators"_s);
    const auto offersOf = [this](const QString &member, const QString &user) {
        // Both filters have to match in the same request: for member 101 that is administrators
        // [101] together with users [1101].
        for (const FakeRequest &r : server.requestsTo("GET", u"/api/v1/sells"_s))
            if (r.queryValue(u"administrators"_s) == member && r.queryValue(u"users"_s) == user)
                return true;
        return false;
    };
    // The first member's offers are asked for before any row is clicked, as the list starts with
    // its first member chosen.
    WAIT_FOR(offersOf(u"[101]"_s, u"[1101]"_s));
    WAIT_FOR(find(u"administratorRow_1"_s));
    ASSERT_TRUE(click(u"administratorRow_1"_s));
    WAIT_FOR(offersOf(u"[102]"_s, u"[1102]"_s));
    EXPECT_EQ(AdministratorController::instance()->currentId(), 102);
}

// On a phone nothing shows the chosen member: a row there is no control,
// and a tap on it changes nothing.
TEST_F(StaffProgramTest, APhonesStaffRowTakesNoTap)
{
    server.on("GET", u"/api/administrators"_s, FakeReply::json(staffPage(101, 2, 1, true)));
    startAs(true, 390);
    startUp->router()->offAll(u"/businesses/7/administrators"_s);
    WAIT_FOR(find(u"administratorRow_1"_s));
    // Member 101 is chosen from the start, so the tap goes to row 1, member 102: if it had an
    // effect, the id would change.
    WAIT_EQ(AdministratorController::instance()->currentId(), 101);
    EXPECT_FALSE(find(u"administratorRow_1"_s)->inherits("QQuickAbstractButton"));
    ASSERT_TRUE(click(u"administratorRow_1"_s));
    EXPECT_EQ(AdministratorController::instance()->currentId(), 101);
}
