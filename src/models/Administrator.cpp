#include "models/Administrator.h"

#include "core/json/JsonError.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "database/objectbox/Administrator.h"
#include "database/objectbox/PasswordHash.h"
#include "platform/objectstore/Store.h"

#include "models/User.h"

namespace {

// An array whose elements are each taken as text; missing gives an empty
// list, any other kind is a type error.
QStringList textsOf(const JsonIn &in, QAnyStringView key)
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

Json textArray(const QStringList &texts)
{
    Json out = Json::array();
    for (const QString &t : texts)
        out.append(Json(t));
    return out;
}

} // namespace

RECORD_VALUE_MEMBERS_DEFAULT(Administrator);

Administrator Administrator::fromJson(const JsonIn &in)
{
    Administrator a;
    // An array, or the JSON text of one; anything else (the text "null"
    // included) gives no roles.
    const JsonIn roles = in.member(u"roles");
    if (roles.isArray() || roles.isString())
        a.roles = in.list<Role>(u"roles");
    a.id = in.whole(u"id", 1);
    a.status = in.whole(u"status", 1);
    a.userId = in.whole(u"user_id");
    a.shopId = in.whole(u"shop_id");
    a.warehouseId = in.whole(u"warehouse_id");
    a.productsCount = in.whole(u"products_count");
    a.username = in.anyText(u"username");
    a.password = in.anyText(u"password");
    a.userRolesNames = textsOf(in, u"user_roles_names");
    a.permissions = textsOf(in, u"permissions");
    a.user = in.nested<User>(u"user");
    if (const std::optional<JsonIn> w = in.object(u"warehouse"))
        a.warehouse = w->toJson();
    return a;
}

Json Administrator::toJson() const
{
    JsonOut out;
    out.whole(u"id", id)
        .whole(u"user_id", userId)
        .whole(u"shop_id", shopId)
        .whole(u"warehouse_id", warehouseId)
        .whole(u"products_count", productsCount)
        .whole(u"status", status)
        .json(u"permissions", textArray(permissions))
        .text(u"password", password)
        .text(u"username", username)
        .nested(u"user", user)
        .json(u"user_roles_names", textArray(userRolesNames))
        .listText(u"roles", roles);
    return out.take();
}

objectbox::Administrator Administrator::toObjectBox(objectstore::Store &store) const
{
    objectbox::Administrator e;
    e.id = id;
    e.uid = id;
    e.status = status;
    e.warehouseId = warehouseId;
    e.userId = userId;
    e.shopId = shopId;
    e.productsCount = productsCount;
    e.userRolesNames = userRolesNames;
    e.permissions = permissions;
    e.username = username;
    for (const Role &r : roles)
        e.roles.append(r.id);
    e.password = objectbox::hashPassword(password);
    store.box<objectbox::Administrator>().put(e);
    // The member's user and branch have no store form here yet; they are
    // stored by their own records once those exist.
    return e;
}

Administrator Administrator::fromObjectBox(
    objectstore::Store &store, const objectbox::Administrator &entity, const QList<Role> &staffRoles)
{
    Q_UNUSED(store) // the user and branch lookups join once their records have store forms
    Administrator a;
    a.id = entity.id.value_or(0);
    a.shopId = entity.shopId;
    a.warehouseId = entity.warehouseId;
    a.userId = entity.userId;
    a.status = entity.status;
    a.productsCount = entity.productsCount;
    a.userRolesNames = entity.userRolesNames;
    a.permissions = entity.permissions;
    a.username = entity.username;
    for (const Role &r : staffRoles)
        if (entity.roles.contains(r.id))
            a.roles.append(r);
    // The stored hash never leaves the store.
    a.password.clear();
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

AdministratorGrant Administrator::grant() const
{
    return { userId, shopId, permissions, userRolesNames };
}
