#include "models/staff/Administrator.h"

#include "core/json/JsonError.h"
#include "database/objectbox/Administrator.h"
#include "database/objectbox/PasswordHash.h"
#include "database/objectbox/User.h"
#include "models/people/User.h"
#include "models/procurement/Warehouse.h"
#include "models/support/Fields.h"
#include "models/support/SalesStoreHelpers.h"
#include "models/support/StoreFields.h"
#include "models/support/StoreLinks.h"

using namespace record;

namespace {

// An array whose elements are each taken as text; missing gives an empty list, any other kind is
// a type error. Written back as an array.
struct TextArray
{
    QStringList operator()(const JsonIn &in, Key key) const
    {
        QStringList out;
        if (!in.has(key))
            return out;
        const JsonIn list = in.member(key);
        if (!list.isArray())
            throw JsonTypeError(list.path(), QStringLiteral("expected an array"));
        list.forEach([&](const JsonIn &element) { out.append(element.textForm()); });
        return out;
    }
    static void write(JsonOut &out, Key k, const QStringList &texts)
    {
        Json array = Json::array();
        for (const QString &t : texts)
            array.append(Json(t));
        out.json(k, array);
    }
};
// An array, or the JSON text of one; anything else (the text "null" included) gives no roles.
struct Roles
{
    QList<Role> operator()(const JsonIn &in, Key k) const
    {
        const JsonIn roles = in.member(k);
        if (roles.isArray() || roles.isString())
            return in.list<Role>(k);
        return {};
    }
};

using A = Administrator;
using E = objectbox::Administrator;
constexpr auto staffFields = FieldList {
    field<&A::roles>(u"roles", Roles {}, Read),
    field<&A::id>(u"id", rd::Whole { 1 }, RF),
    field<&A::userId>(u"user_id", rd::Whole {}, RF).store<&E::userId>(),
    field<&A::shopId>(u"shop_id", rd::Whole {}, RF).store<&E::shopId>(),
    field<&A::warehouseId>(u"warehouse_id", rd::Whole {}, RF).store<&E::warehouseId>(),
    field<&A::productsCount>(u"products_count", rd::Whole {}, RF).store<&E::productsCount>(),
    field<&A::status>(u"status", rd::Whole { 1 }, RF).store<&E::status>(),
    field<&A::permissions>(u"permissions", TextArray {}, RF).store<&E::permissions>(),
    field<&A::password>(u"password", rd::AnyText {}, RF),
    field<&A::username>(u"username", rd::AnyText {}, RF).store<&E::username>(),
    field<&A::user>(u"user", rd::Nested<User> {}, RF),
    field<&A::userRolesNames>(u"user_roles_names", TextArray {}, RF).store<&E::userRolesNames>(),
    field<&A::roles>(u"roles", Roles {}, Full),
    field<&A::warehouse>(u"warehouse", rd::Nested<Warehouse> {}, Read),
};

} // namespace

RECORD_VALUE_MEMBERS_DEFAULT(Administrator);

Administrator Administrator::fromJson(const JsonIn &in)
{
    Administrator a;
    readFields(a, in, staffFields);
    return a;
}

Json Administrator::toJson() const
{
    return writeFields(*this, staffFields, Full);
}

objectbox::Administrator Administrator::toObjectBox(objectstore::Store &store) const
{
    E e;
    // Store id and key are both the server id, so that storing a member again replaces it.
    e.id = id;
    e.uid = id;
    toStore(*this, e, staffFields);
    for (const Role &r : roles)
        e.roles.append(r.id);
    e.password = objectbox::hashPasswordOnce(id, password);
    store.box<E>().put(e);
    if (user)
        user->toObjectBox(store);
    if (warehouse)
        warehouse->toObjectBox(store);
    return e;
}

Administrator Administrator::fromObjectBox(
    objectstore::Store &store, const objectbox::Administrator &entity, const QList<Role> &staffRoles)
{
    Administrator a;
    a.id = entity.id.value_or(0);
    fromStore(entity, a, staffFields);
    for (const Role &r : staffRoles)
        if (entity.roles.contains(r.id))
            a.roles.append(r);
    // The stored hash never leaves the store.
    a.password.clear();
    if (const auto u = storedByKey<objectbox::User>(store, QString::number(a.userId)))
        a.user = User::fromObjectBox(store, *u);
    a.warehouse = storedWarehouseOf(store, a.warehouseId);
    return a;
}

QString Administrator::getRole() const
{
    QStringList names;
    for (const Role &r : roles)
        names.append(r.name);
    return names.join(u", ");
}

QString Administrator::getTitle() const
{
    return user ? user->name : QString();
}

QString Administrator::getPhoto() const
{
    return user ? user->avatar : QString();
}

QString Administrator::roleLabels() const
{
    if (roles.isEmpty())
        return userRolesNames.join(u", ");
    QStringList names;
    for (const Role &r : roles)
        names.append(r.displayName);
    return names.join(u", ");
}

QStringList Administrator::roleNames() const
{
    if (roles.isEmpty())
        return userRolesNames;
    QStringList names;
    for (const Role &r : roles)
        names.append(r.name);
    return names;
}

QString Administrator::branchCode() const
{
    return warehouse ? warehouse->code : QString();
}

QString Administrator::branchName() const
{
    return warehouse ? warehouse->name : QString();
}

AdministratorGrant Administrator::grant() const
{
    return { userId, shopId, permissions, userRolesNames };
}

#include "moc_Administrator.cpp"
