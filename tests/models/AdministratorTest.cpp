/*
 * Checks staff members in two forms: JSON and the object store. The JSON tests cover the defaults,
 * the two accepted shapes of the roles list, and a full write and read back. The store tests write
 * a member built by the fixture, look at the stored entity, and rebuild a member from it. The
 * password is stored as a hash and does not come back, and roles are stored as ids, so the caller
 * must pass the role list that turns them into records again.
 */
#include "models/staff/Administrator.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "database/objectbox/PasswordHash.h"
#include "database/objectbox/StaffStore.h"
#include "database/objectbox/StaffTestStore.h"
#include "database/objectbox/User.h"
#include "models/people/User.h"
#include "models/procurement/Warehouse.h"
#include "models/staff/Role.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Administrator read(const QByteArray &json)
{
    return readJson<Administrator>(json);
}

// Keeps the order of the roles, so comparing the result checks order as well as content.
QList<qint64> roleIds(const Administrator &a)
{
    QList<qint64> ids;
    for (const Role &r : a.roles)
        ids.append(r.id);
    return ids;
}

// Whatever is neither an array nor the text of one gives an empty list instead of an error.
TEST(AdministratorJson, RolesComeFromAnArrayOrItsTextAndNothingElse)
{
    const QByteArray array = R"([{"id":3,"name":"shop_admin","display_name":"Admin"},{"name":"cashier"}])";
    struct Case
    {
        const char *name;
        QByteArray roles;
        QList<qint64> ids;
    };
    // The second role has no id and reads as 1, hence 3 and 1. Dumping a Json string adds the
    // quotes and escapes, so the second row sends the same array wrapped in a text. The third row
    // is a text holding the word null, the fourth a real null.
    const Case cases[] = {
        { "array", array, { 3, 1 } },
        { "text of the array", Json(QString::fromUtf8(array)).dump(), { 3, 1 } },
        { "text null", R"("null")", {} },
        { "JSON null", "null", {} },
        { "a number", "7", {} },
        { "an object", R"({"id":3})", {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The roles bytes are pasted in as raw JSON, so each row must itself be a complete JSON
        // value.
        const Administrator a = read(R"({"id":4,"roles":)" + c.roles + "}");
        EXPECT_EQ(roleIds(a), c.ids);
    }
    EXPECT_TRUE(read(R"({"id":4})").roles.isEmpty());

    const Administrator a = read(R"({"roles":)" + array + "}");
    EXPECT_EQ(a.roles.at(0).displayName, u"Admin");
    // A role sent without a status counts as 1.
    EXPECT_EQ(a.roles.at(1).status, 1);
    // Joins the internal names, not the display names, with a comma and a space.
    EXPECT_EQ(a.getRole(), u"shop_admin, cashier");
}

TEST(AdministratorJson, DefaultsOfAMissingKey)
{
    const Administrator a = read("{}");
    // Reading supplies 1 for a missing id, so an id of 1 does not prove that one was sent.
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.userId, 0);
    EXPECT_EQ(a.shopId, 0);
    EXPECT_EQ(a.username, u"");
    EXPECT_EQ(a.password, u"");
    EXPECT_FALSE(a.user.has_value());
    EXPECT_FALSE(a.warehouse);
    EXPECT_EQ(a.getRole(), u"");
    EXPECT_EQ(a.getTitle(), u"");
    // Built in code rather than read, a member has no id yet.
    EXPECT_EQ(Administrator().id, 0);
}

// These fields are strict, unlike the roles: numeric text is no id, and a single permission
// outside a list is refused.
TEST(AdministratorJson, WrongKindsEndTheRead)
{
    for (const QByteArray &json : { QByteArray(R"({"id":"4"})"), QByteArray(R"({"shop_id":"2"})"),
             QByteArray(R"({"permissions":"manage-all"})"), QByteArray(R"({"user_roles_names":{}})") }) {
        SCOPED_TRACE(json.constData());
        EXPECT_THROW(read(json), JsonTypeError);
    }
}

TEST(AdministratorJson, FullFormInOrderAndBack)
{
    const Administrator a = read(R"({"id":9,"user_id":5,"shop_id":2,"warehouse_id":7,"products_count":3,)"
                                 R"("status":0,"permissions":["create-order",12],"password":"pw",)"
                                 R"("username":"kofi","user":{"id":5,"name":"Kofi","avatar":"k.png"},)"
                                 R"("user_roles_names":["cashier"],"roles":[{"id":4,"name":"cashier"}],)"
                                 R"("warehouse":{"id":7,"name":"Main"}})");
    // Entries of the list become texts, so the number 12 turns into "12".
    EXPECT_EQ(a.permissions, (QStringList { u"create-order"_s, u"12"_s }));
    EXPECT_EQ(a.getTitle(), u"Kofi");
    EXPECT_EQ(a.getPhoto(), u"k.png");
    ASSERT_TRUE(a.warehouse);
    EXPECT_EQ(a.warehouse->name, u"Main");

    const Json out = a.toJson();
    // The lists are compared in order. The branch was read into the member, but only its id is
    // written, not a "warehouse" map.
    EXPECT_EQ(out.keys(),
        (QStringList { u"id"_s, u"user_id"_s, u"shop_id"_s, u"warehouse_id"_s, u"products_count"_s,
            u"status"_s, u"permissions"_s, u"password"_s, u"username"_s, u"user"_s, u"user_roles_names"_s,
            u"roles"_s }));
    EXPECT_TRUE(out.value(u"permissions").isArray());
    // Permissions go out as an array while roles go out as the text of one, which is why the
    // reader has to accept both shapes.
    EXPECT_TRUE(out.value(u"roles").isString());
    EXPECT_EQ(out.value(u"password").toText(), u"pw");

    const Administrator back = readJson<Administrator>(out);
    EXPECT_EQ(back.roles, a.roles);
    // Compared as JSON rather than as members, since the branch held by the first one has no key
    // to come back from.
    EXPECT_EQ(back.toJson(), out);
}

TEST(RoleJson, DefaultsAndForm)
{
    const Role r = readJson<Role>(QByteArray(R"({"name":"shop_admin","description":5})"));
    EXPECT_EQ(r.id, 1);
    EXPECT_EQ(r.status, 1);
    // A description of any kind is kept as its text.
    EXPECT_EQ(r.description, u"5");
    EXPECT_EQ(r.toJson().keys(),
        (QStringList { u"id"_s, u"name"_s, u"display_name"_s, u"description"_s, u"status"_s }));
}

// Gives each test a store of its own inside a temporary directory.
class AdministratorStore : public TempDir
{
protected:
    void SetUp() override
    {
        // Must run first, because the store is opened at the path the base class prepares.
        TempDir::SetUp();
        store = openStaffTestStore(path());
    }

    // The roles are deliberately not in id order, 6 before 4, so a writer that sorted them would
    // be noticed. The user is given by id only; no user record is attached.
    Administrator member(qint64 id, const QString &password) const
    {
        Administrator a;
        a.id = id;
        a.userId = 5;
        a.shopId = 2;
        a.username = u"kofi"_s;
        a.password = password;
        a.permissions = { u"create-order"_s };
        a.userRolesNames = { u"cashier"_s };
        Role cashier;
        cashier.id = 4;
        cashier.name = u"cashier"_s;
        Role manager;
        manager.id = 6;
        manager.name = u"manager"_s;
        a.roles = { manager, cashier };
        return a;
    }

    std::shared_ptr<objectstore::Store> store;
};

TEST_F(AdministratorStore, StoredUnderItsServerIdWithTheHashOnly)
{
    // The second write has the same id and must replace the first, leaving one row whose hash
    // matches the later password and no longer the earlier one.
    member(9, u"first"_s).toObjectBox(*store);
    const objectbox::Administrator e = member(9, u"s3cret"_s).toObjectBox(*store);

    auto &box = store->box<objectbox::Administrator>();
    ASSERT_EQ(box.count(), 1u);
    // Fetched by the box's own key: the server id 9 is used as that key as well as being kept in
    // uid.
    const objectbox::Administrator stored = *box.get(9);
    EXPECT_EQ(stored, e);
    EXPECT_EQ(stored.uid, 9);
    EXPECT_EQ(stored.roles, (QList<qint64> { 6, 4 }));
    EXPECT_FALSE(stored.password.contains(u"s3cret"));
    EXPECT_TRUE(objectbox::verifyPassword(u"s3cret"_s, stored.password));
    EXPECT_FALSE(objectbox::verifyPassword(u"first"_s, stored.password));

    // No password stays empty instead of becoming the hash of an empty text.
    EXPECT_EQ(member(10, QString()).toObjectBox(*store).password, u"");
}

TEST_F(AdministratorStore, RebuiltWithoutPasswordAndWithTheSettingsRoles)
{
    const objectbox::Administrator e = member(9, u"s3cret"_s).toObjectBox(*store);

    Role cashier;
    cashier.id = 4;
    cashier.name = u"cashier"_s;
    Role owner;
    owner.id = 1;
    owner.name = u"owner"_s;
    // The entity holds role ids 6 and 4. They are looked up in the list given here, which has 1
    // and 4, so only the cashier can be found.
    const Administrator a = Administrator::fromObjectBox(*store, e, { owner, cashier });
    EXPECT_EQ(a.id, 9);
    EXPECT_EQ(a.shopId, 2);
    EXPECT_EQ(a.userId, 5);
    EXPECT_EQ(a.username, u"kofi");
    EXPECT_EQ(a.password, u"");
    // Role 6 is not in the settings list and is dropped.
    EXPECT_EQ(roleIds(a), (QList<qint64> { 4 }));

    // Without a list no id can be resolved, but the role names and permissions are stored as texts
    // and do not depend on it.
    const Administrator noRoles = Administrator::fromObjectBox(*store, e);
    EXPECT_TRUE(noRoles.roles.isEmpty());
    EXPECT_EQ(noRoles.userRolesNames, QStringList { u"cashier"_s });
    EXPECT_EQ(noRoles.permissions, QStringList { u"create-order"_s });
}

TEST_F(AdministratorStore, StoredWithItsUserAndBranchAndRebuiltWithThem)
{
    Administrator a = member(9, u"s3cret"_s);
    a.user = User(5, u"Kofi Mensah"_s);
    a.warehouseId = 7;
    Warehouse branch;
    branch.id = 7;
    branch.name = u"Main"_s;
    a.warehouse = branch;
    const objectbox::Administrator e = a.toObjectBox(*store);
    // Writing the member also wrote its user, so the rebuild below can find it by id.
    EXPECT_EQ(store->box<objectbox::User>().count(), 1u);

    const Administrator back = Administrator::fromObjectBox(*store, e);
    ASSERT_TRUE(back.user);
    EXPECT_EQ(back.getTitle(), u"Kofi Mensah");
    ASSERT_TRUE(back.warehouse);
    EXPECT_EQ(back.warehouse->name, u"Main");

    Administrator alone = member(10, u"x"_s);
    // The store holds user 5 at this point, so an absent user shows that the lookup goes by the
    // member's own user id.
    alone.userId = 99;
    EXPECT_FALSE(Administrator::fromObjectBox(*store, alone.toObjectBox(*store)).user);
}

} // namespace
