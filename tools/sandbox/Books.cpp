// The shop's books and the rest of the service: expenses, promotions,
// withdrawals, the set-up entries, the lists' charts, the deletes of held
// records, and the rows the sandbox cannot stand in for, each refused with
// its reason (the README lists them).

#include "Fields.h"
#include "Rights.h"
#include "Service.h"

#include <QDateTime>
#include <QJsonDocument>

namespace sandbox {

namespace {

// Short names for the shared helpers. The code below reads a 0 from whole() as "not given", for
// ids and shops alike.
const auto now = nowText;
const auto whole = wholeAt;

// What the sandbox does not stand in for: the path's first segments, and why.
struct Outside
{
    // Plain literals: the method and the path are read as Latin-1, the reason as UTF-8. The reason
    // is the text a caller gets with the 501.
    const char *method;
    const char *path;
    const char *reason;
};

const QList<Outside> &outside()
{
    // Built on the first call and shared from then on. A "#" in a path stands for a segment that
    // varies from call to call.
    static const QList<Outside> rows {
        { "POST", "users",
            "A new account is made by the identity service, which checks the phone by a code it sends; "
            "the sandbox has the demo accounts only." },
        { "POST", "users/contacts/refresh",
            "Matching an address book to accounts needs the identity service's phone directory." },
        { "DELETE", "user/delete/account",
            "Closing an account is the identity service's; the demo accounts stay." },
        { "POST", "lensorausers", "The partner sign-up goes to a service outside this one." },
        { "POST", "image_search", "Matching a photo to listings needs the service's picture model." },
        { "POST", "find_products", "Matching a photo to products needs the service's picture model." },
        { "POST", "print_code", "Printing goes to a paired print station through the push service." },
        { "POST", "find_code", "Printing goes to a paired print station through the push service." },
        { "POST", "shops/verify/#", "A shop is verified by the service's staff, from its papers." },
        { "POST", "v1/shop_info", "Reading a shop's details off a photo needs the service's text reader." },
        // A guest's basket and what follows from it: a guest is known by a
        // device token the push service gives; the demo's buyers sign in.
        { "POST", "carts/no/addProduct", "A guest's basket needs the push service's device token." },
        { "POST", "order", "A guest's checkout needs the push service's device token." },
        { "GET", "groupslist", "A guest's orders need the push service's device token." },
        { "GET", "group/#", "A guest's orders need the push service's device token." },
        { "GET", "payment/#", "A guest's payments need the push service's device token." },
        { "GET", "paymentslist", "A guest's payments need the push service's device token." },
        { "GET", "chatslist", "A guest's conversations need the push service's device token." },
        { "GET", "messageslist", "A guest's conversations need the push service's device token." },
        { "POST", "chat/messages/reads", "A guest's conversations need the push service's device token." },
        { "POST", "send/message", "A guest's conversations need the push service's device token." },
    };
    return rows;
}

} // namespace

QJsonArray outsideRows()
{
    // The rows keep the table's order, and the paths are given as patterns, with their "#" left
    // in.
    QJsonArray rows;
    for (const Outside &o : outside())
        rows.append(QJsonObject { { QStringLiteral("method"), QString::fromLatin1(o.method) },
            { QStringLiteral("path"), QString::fromLatin1(o.path) },
            { QStringLiteral("reason"), QString::fromUtf8(o.reason) } });
    return rows;
}

bool outsideRow(const Call &call)
{
    // Reads the same table that books() refuses from, so a row added there changes both answers
    // together.
    for (const Outside &o : outside())
        if (call.is(o.method, o.path))
            return true;
    return false;
}

// Two rules, chosen by the record. With a shop and a resource, the caller needs the edit right in
// that shop: an expense of shop 3 asks for "edit-Expense" there. Otherwise the record must carry
// the caller's own user_id, as a withdrawal does. Callers pass the stored record, so a shop_id in
// the request has no say here.
bool Service::mayChange(const Call &call, const QJsonObject &record, const QString &resource) const
{
    const qint64 shopId = whole(record, "shop_id");
    if (shopId && !resource.isEmpty())
        return can(call.userId, shopId, QStringLiteral("edit-") + resource);
    return whole(record, "user_id") == call.userId;
}

// Creates or updates one record, depending on its id: none means a new record, and an id must
// already be in the store or the answer is 404. Rights are checked before anything is written, so
// a refusal leaves the store as it was. An empty `kind` answers the record as stored, which suits
// callers that still have to expand it; an empty `resource` leaves ownership as the only test.
Reply Service::keep(
    const Call &call, const QString &store, const QString &kind, QJsonObject record, const QString &resource)
{
    const qint64 id = whole(record, "id");
    std::optional<QJsonObject> held = id ? m_state.find(store, id) : std::nullopt;
    if (id && !held)
        return Reply::refuse(404, QStringLiteral("No record %1 of %2.").arg(id).arg(store));
    // This asks about the shop the record is in now, the next check about the shop the request
    // names. Moving a record from shop 3 to shop 5 therefore needs the edit right in both.
    if (held && !mayChange(call, *held, resource))
        return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
    // An update that leaves shop_id out skips this part, having passed the check on the held
    // record above.
    const qint64 shopId = whole(record, "shop_id");
    if (shopId && !resource.isEmpty()) {
        if (!m_state.find(QStringLiteral("shops"), shopId))
            return Reply::refuse(422, QStringLiteral("The selected shop id is invalid."));
        // A resource no one creates apart (a stock's tracked item, a shop's
        // set-up entry) is added by who may edit it.
        const QString create = QStringLiteral("create-") + resource;
        // An update asks for the edit right in either case; the create right comes into play for a
        // new record alone, and only where such a right is known.
        if (!can(call.userId, shopId,
                held || !rights::known(create) ? QStringLiteral("edit-") + resource : create))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
    }
    // The sent fields are laid over the held ones, so a partial update keeps the rest. A null, or
    // the text "null", leaves the held value in place and cannot clear it; an empty text does
    // replace it. With {"note": "a", "code": "b"} held, sending {"note": null, "code": ""} leaves
    // "a" and empties the code.
    QJsonObject kept = held.value_or(QJsonObject {});
    for (auto k = record.begin(); k != record.end(); ++k)
        if (!k.value().isNull() && k.value() != QLatin1String("null"))
            kept.insert(k.key(), k.value());
    // A new record goes in without an id, and put() returns the one it is stored under. A user_id
    // that was sent stays, while creator_id is set to the caller whatever was sent.
    if (!held) {
        kept.remove(QStringLiteral("id"));
        kept.insert(QStringLiteral("created_at"), now());
        if (!whole(kept, "user_id"))
            kept.insert(QStringLiteral("user_id"), call.userId);
        kept.insert(QStringLiteral("creator_id"), call.userId);
    }
    kept.insert(QStringLiteral("updated_at"), now());
    const qint64 saved = m_state.put(store, kept);
    // Read back from the store so that the answer carries the id and the fields as they are held.
    const QJsonObject out = *m_state.find(store, saved);
    // Callers tell success by these two statuses: 200 for an update, 201 for a new record.
    return Reply::json(kind.isEmpty() ? out : shape(kind, out), held ? 200 : 201);
}

// Removes one record after the same rights test as an update. An unknown id is answered with 404
// before rights are looked at. Other records that refer to this one are left as they are.
Reply Service::drop(const Call &call, const QString &store, qint64 id, const QString &resource)
{
    const std::optional<QJsonObject> held = m_state.find(store, id);
    if (!held)
        return Reply::refuse(404, QStringLiteral("No record %1 of %2.").arg(id).arg(store));
    if (!mayChange(call, *held, resource))
        return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
    m_state.kind(store).remove(id);
    return Reply::json(QJsonObject {});
}

// Tries its routes from top to bottom, and the first that fits gives the answer. An empty result
// means no route here took the call, which is not the same as a refusal: a refusal is a Reply with
// its own status. Routes that edit through m_state.kind() change the stored record directly, so
// their checks have to come before the first insert.
std::optional<Reply> Service::books(Call &call)
{
    const qint64 me = call.userId;
    const qint64 shop = call.shopOfQuery();
    // Gives back a refusal to return, or nothing when the call may go on. A missing shop is 422
    // and a missing right 403, in that order, because a right means nothing without a shop to hold
    // it in.
    const auto shopOnly = [&](const char *permission) -> std::optional<Reply> {
        if (!shop)
            return Reply::refuse(422, QStringLiteral("The shop field is required."));
        if (!can(me, shop, QString::fromLatin1(permission)))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        return std::nullopt;
    };
    const auto pageOf = [&](const QString &kind, const QString &store,
                            const std::function<QJsonObject(QJsonObject)> &expand) {
        return expandedList(call, store, {}, expand, kind);
    };

    // Asked before the routes below, so a path in the table is refused even if one of them would
    // fit it too.
    for (const Outside &o : outside())
        if (call.is(o.method, o.path))
            return Reply::refuse(501, QString::fromUtf8(o.reason));

    // ---- the lists' charts ----
    const struct
    {
        // One row per chart: the path called, the store its records come from, the field that
        // holds the amount, and the right needed in the shop.
        const char *path;
        const char *store;
        const char *amount; // null: the records are counted
        const char *permission;
    } charts[] = {
        { "purchase_statistics", "purchases", "total_amount", "edit-Purchase" },
        { "batch_statistics", "batches", "total_amount", "view-Batch" },
        { "return_statistics", "returns", "total", "view-Order" },
        { "expense_statistics", "expenses", "amount", "view-Expense" },
        { "delivery_statistics", "deliveries", nullptr, "view-Delivery" },
        { "customers_statistics", "customers", nullptr, "view-Customer" },
        { "suppliers_statistics", "suppliers", nullptr, "view-Supplier" },
    };
    // The amount is passed on as the bare pointer, so that null can still say "count".
    // expense_statistics hands over "amount", while customers_statistics hands over null.
    for (const auto &c : charts)
        if (call.is("GET", { c.path }))
            return recordStatistics(
                call, QString::fromLatin1(c.store), c.amount, QString::fromLatin1(c.permission));

    // ---- expenses ----
    const auto expandExpense = [&](QJsonObject e) {
        // Works on its own copy, so the stored expense keeps just the ids. Category and supplier
        // are looked up at each reading and show their current state; one that is not found is
        // left out of the answer.
        if (const auto c
            = m_state.find(QStringLiteral("expense_categories"), whole(e, "expense_category_id")))
            e.insert(QStringLiteral("category"), *c);
        if (const auto s = m_state.find(QStringLiteral("suppliers"), whole(e, "supplier_id")))
            e.insert(QStringLiteral("supplier"), *s);
        return e;
    };
    if (call.is("GET", { "expenses" })) {
        if (auto refused = shopOnly("view-Expense"))
            return refused;
        return pageOf(QStringLiteral("expense"), QStringLiteral("expenses"), expandExpense);
    }
    if (call.is("GET", { "expense_categories" })) {
        if (auto refused = shopOnly("view-Expense"))
            return refused;
        // pageOf needs a function to run on the rows; a category has nothing to fill in, so this
        // one hands it back unchanged.
        return pageOf(QStringLiteral("expense_category"), QStringLiteral("expense_categories"),
            [](QJsonObject c) { return c; });
    }
    if (call.is("POST", { "expenses" })) {
        QJsonObject body = call.body;
        // "shop" is accepted as another name for shop_id, but a shop_id that was sent wins. This
        // comes before readBody so that the value is read like any other field.
        if (!body.contains(QStringLiteral("shop_id")) && body.contains(QStringLiteral("shop")))
            body.insert(QStringLiteral("shop_id"), body.value(QStringLiteral("shop")));
        QString problem;
        QJsonObject e = readBody(QStringLiteral("expense"), body, &problem);
        if (!problem.isEmpty())
            return Reply::refuse(422, problem);
        if (readDecimal(e.value(QStringLiteral("amount"))) <= 0)
            return Reply::refuse(422, QStringLiteral("The amount must be greater than 0."));
        // A category has to belong to the shop the expense is for. An expense with no category
        // passes.
        if (const qint64 c = whole(e, "expense_category_id")) {
            const auto category = m_state.find(QStringLiteral("expense_categories"), c);
            if (!category || whole(*category, "shop_id") != whole(e, "shop_id"))
                return Reply::refuse(422, QStringLiteral("The selected expense category id is invalid."));
        }
        // The same reference is the same expense: sent again, it is updated.
        const QString reference = e.value(QStringLiteral("reference_number")).toString();
        // The reference, not a sent id, decides between update and create. The first post of
        // "R-17" is stored with status 0 and answered 201; the second takes over the first one's
        // id and is answered 200. An empty reference matches nothing, so expenses without one stay
        // separate.
        if (const auto held = m_state.findWhere(QStringLiteral("expenses"), [&](const QJsonObject &x) {
                return !reference.isEmpty()
                    && x.value(QStringLiteral("reference_number")).toString() == reference;
            }))
            e.insert(QStringLiteral("id"), whole(*held, "id"));
        else {
            // A sent id is dropped, since keep() would look it up and answer 404 for a number it
            // does not hold.
            e.remove(QStringLiteral("id"));
            e.insert(QStringLiteral("status"), 0);
        }
        // Kept with no kind, so the reply body is the stored record with its ids. These are what
        // expandExpense needs; shaping comes after it, once.
        Reply r = keep(call, QStringLiteral("expenses"), QString(), e, QStringLiteral("Expense"));
        if (r.status >= 400)
            return r;
        return Reply::json(
            shape(QStringLiteral("expense"), expandExpense(QJsonDocument::fromJson(r.body).object())),
            r.status);
    }
    // The third segment is the step and the fourth the expense: expense/action/validate/12
    // validates number 12.
    if (call.is("POST", { "expense", "action", "#", "#" })) {
        auto &all = m_state.kind(QStringLiteral("expenses"));
        auto e = all.find(call.id(3));
        if (e == all.end())
            return Reply::refuse(404, QStringLiteral("No expense %1.").arg(call.id(3)));
        if (!can(me, whole(*e, "shop_id"), QStringLiteral("edit-Expense")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        const QString verb = call.parts.at(2);
        const qint64 status = whole(*e, "status");
        // An expense goes from 0 to 1 by "validate", and from 0 or 1 to -1 by "cancel". Nothing
        // leads out of -1, and validating twice is refused: the second time the status is already
        // 1. An unknown step ends in the same 422.
        if (verb == QLatin1String("validate") && status == 0) {
            e->insert(QStringLiteral("status"), 1);
            e->insert(QStringLiteral("validator_id"), me);
        } else if (verb == QLatin1String("cancel") && status >= 0) {
            e->insert(QStringLiteral("status"), -1);
        } else {
            return Reply::refuse(
                422, QStringLiteral("An expense in status %1 cannot take \"%2\".").arg(status).arg(verb));
        }
        return Reply::json(shape(QStringLiteral("expense"), expandExpense(*e)));
    }

    // ---- promotions ----
    if (call.is("GET", { "promotions", "#" })) {
        const auto p = m_state.find(QStringLiteral("promotions"), call.id(1));
        if (!p)
            return Reply::refuse(404, QStringLiteral("No promotion %1.").arg(call.id(1)));
        return Reply::json(shape(QStringLiteral("promotion"), *p));
    }
    if (call.is("POST", { "promotions" })) {
        QString problem;
        QJsonObject p = readBody(QStringLiteral("promotion"), call.body, &problem);
        // Its name, description and banner come as maps by language code,
        // each the JSON text of the map: kept, and answered, as the maps
        // ("label", "info", "photo"), the name and the description as their
        // English texts (else the first one given).
        for (const auto &[key, map] : { std::pair { "name", "label" }, std::pair { "description", "info" },
                 std::pair { "photo", "photo" } }) {
            const QJsonValue v = p.value(QLatin1String(key));
            const QJsonDocument sent = QJsonDocument::fromJson(v.toString().toUtf8());
            // A plain text, or JSON that is not an object, stays as it was sent.
            if (!v.isString() || !sent.isObject())
                continue;
            const QJsonObject byLanguage = sent.object();
            p.insert(QLatin1String(map), byLanguage);
            // "photo" is stored under its own name, so it ends here as the map; going on would
            // overwrite it with a single text.
            if (qstrcmp(key, map) == 0)
                continue;
            // The loop replaces the text only while it is blank. A QJsonObject runs in key order,
            // so {"en": "", "fr": "Soldes", "de": "Rabatt"} gives "Rabatt".
            QString text = byLanguage.value(QStringLiteral("en")).toString();
            for (const QJsonValue &other : byLanguage)
                if (text.trimmed().isEmpty())
                    text = other.toString();
            p.insert(QLatin1String(key), text);
        }
        // Tested after the maps are unpacked, so a map holding nothing but blank texts counts as
        // no name.
        if (p.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return Reply::refuse(422, QStringLiteral("The name field is required."));
        // keep() asks for the promotion right only when a shop is named, so the shop has to be
        // settled first.
        if (!whole(p, "shop_id"))
            return Reply::refuse(422, QStringLiteral("The shop id field is required."));
        Reply r = keep(
            call, QStringLiteral("promotions"), QStringLiteral("promotion"), p, QStringLiteral("Promotion"));
        return r;
    }
    if (call.is("DELETE", { "promotions", "#" }))
        return drop(call, QStringLiteral("promotions"), call.id(1), QStringLiteral("Promotion"));

    // ---- withdrawals: paging beside the rows ----
    if (call.is("GET", { "withdraws" })) {
        // The rows are the caller's own. The list is asked for without a kind, and its rows are
        // shaped below, once the paging stands beside them.
        QJsonObject flat = pagingBeside(list(call, QString(), QStringLiteral("withdraws"),
            [&](const QJsonObject &w) { return whole(w, "user_id") == me; }));
        flat.insert(QStringLiteral("data"),
            shapeList(QStringLiteral("withdraw"), flat.value(QStringLiteral("data")).toArray()));
        return Reply::json(flat);
    }
    if (call.is("POST", { "withdraws" })) {
        QString problem;
        QJsonObject w = readBody(QStringLiteral("withdraw"), call.body, &problem);
        const double amount = readDecimal(w.value(QStringLiteral("amount")));
        const auto user = m_state.find(QStringLiteral("users"), me);
        // A caller without a user record has a balance of 0, which refuses every amount. With a
        // balance of 5000, 5000 can be withdrawn and 5001 cannot.
        const double balance = user ? readDecimal(user->value(QStringLiteral("balance"))) : 0;
        if (amount <= 0 || amount > balance)
            return Reply::refuse(422,
                QStringLiteral("The amount must be between 1 and the balance, %1.")
                    .arg(decimalText(balance)));
        // The id goes, so this always makes a new withdrawal. Status, tax and owner are set here
        // over whatever the request held.
        w.remove(QStringLiteral("id"));
        w.insert(QStringLiteral("status"), 0);
        w.insert(QStringLiteral("tax"), 0);
        w.insert(QStringLiteral("user_id"), me);
        // The amount leaves the balance at once, while the withdrawal is still at status 0. Doing
        // this before keep() holds because keep() has nothing left to refuse: there is no id to
        // look up and no resource to ask a right for. The user exists, since a positive amount
        // within the balance has just been found.
        QJsonObject &account = m_state.kind(QStringLiteral("users"))[me];
        account.insert(QStringLiteral("balance"), balance - amount);
        return keep(call, QStringLiteral("withdraws"), QStringLiteral("withdraw"), w, QString());
    }

    // ---- a shop's set-up entries, kept in the list they are read from ----
    const struct
    {
        // The path and the store differ in one case: "types" are held among the categories.
        const char *path;
        const char *store;
    } entries[] = { { "types", "categories" }, { "attributes", "attributes" }, { "features", "features" },
        { "mediums", "mediums" }, { "sources", "sources" }, { "campaigns", "campaigns" },
        { "expense_categories", "expense_categories" } };
    for (const auto &e : entries)
        if (call.is("POST", { e.path })) {
            QJsonObject entry = call.body;
            // Either a name or a title is enough, as the entries do not share one field for it.
            if (entry.value(QStringLiteral("name")).toString().trimmed().isEmpty()
                && entry.value(QStringLiteral("title")).toString().trimmed().isEmpty())
                return Reply::refuse(422, QStringLiteral("The name field is required."));
            if (!whole(entry, "id"))
                entry.remove(QStringLiteral("id"));
            // The body is kept as it was sent, without a field table, and the right asked for is
            // the shop's own.
            return keep(call, QString::fromLatin1(e.store), QString(), entry, QStringLiteral("Shop"));
        }

    // ---- partners' statuses and deletes ----
    for (const auto &[kind, store] :
        { std::pair { "customer", "customers" }, std::pair { "supplier", "suppliers" } }) {
        if (call.is("POST", { kind, "action", "#", "#" })) {
            // One table serves customers and suppliers. Several steps share a number: "prospect",
            // "activate" and "validate" each end at status 1.
            static const QMap<QString, qint64> statuses { { QStringLiteral("suspend"), -1 },
                { QStringLiteral("lead"), 0 }, { QStringLiteral("prospect"), 1 },
                { QStringLiteral("customer"), 2 }, { QStringLiteral("activate"), 1 },
                { QStringLiteral("validate"), 1 } };
            auto &all = m_state.kind(QString::fromLatin1(store));
            auto r = all.find(call.id(3));
            if (r == all.end())
                return Reply::refuse(
                    404, QStringLiteral("No %1 %2.").arg(QString::fromLatin1(kind)).arg(call.id(3)));
            // Rights are spelt with a capital, so "customer" becomes "Customer" and the right
            // asked for is "edit-Customer".
            const QString resource
                = QString::fromLatin1(kind).at(0).toUpper() + QString::fromLatin1(kind).mid(1);
            if (!can(me, whole(*r, "shop_id"), QStringLiteral("edit-") + resource))
                return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
            // Tested before the insert, because value() would turn an unknown step into 0, the
            // status of a lead.
            if (!statuses.contains(call.parts.at(2)))
                return Reply::refuse(422, QStringLiteral("No such step: %1.").arg(call.parts.at(2)));
            r->insert(QStringLiteral("status"), statuses.value(call.parts.at(2)));
            r->insert(QStringLiteral("updated_at"), now());
            return Reply::json(shape(QString::fromLatin1(kind), *r));
        }
    }
    const struct
    {
        const char *path;
        const char *store;
        const char *resource;
        // Where the id stands in the path, counted from 0: in v3/products/12 it is segment 2, in
        // sells/12 segment 1. The resource names the right, and offers and variants go by the
        // product's.
        qsizetype idAt;
    } deletes[] = {
        { "customers/#", "customers", "Customer", 1 },
        { "suppliers/#", "suppliers", "Supplier", 1 },
        { "v3/products/#", "products", "Product", 2 },
        { "sells/#", "sells", "Product", 1 },
        { "variants/#", "variants", "Product", 1 },
    };
    for (const auto &d : deletes)
        if (call.is("DELETE", d.path))
            return drop(call, QString::fromLatin1(d.store), call.id(d.idAt), QString::fromLatin1(d.resource));
    if (call.is("DELETE", { "administrators", "#", "#" })) {
        const auto member = staffOf(call.id(1), call.id(2));
        if (!member)
            return Reply::refuse(
                404, QStringLiteral("No staff member %1 in shop %2.").arg(call.id(1)).arg(call.id(2)));
        if (!can(me, call.id(2), QStringLiteral("edit-Administrator")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        // Removes the row staffOf() found, by that row's own id rather than by a number from the
        // path. The user's account is not touched.
        m_state.kind(QStringLiteral("administrators")).remove(whole(*member, "id"));
        return Reply::json(QJsonObject {});
    }

    // ---- baskets ----
    if (call.is("DELETE", { "carts", "#" }) || call.is("DELETE", { "carts", "delete", "product", "#" })) {
        const bool line = call.parts.size() == 4;
        const qint64 id = call.id(line ? 3 : 1);
        auto &carts = m_state.kind(QStringLiteral("carts"));
        for (auto c = carts.begin(); c != carts.end(); ++c) {
            // Baskets of other users, and those past status 0, are passed over, so asking for one
            // ends in the 404 below.
            if (whole(*c, "user_id") != me || whole(*c, "status") != 0)
                continue;
            if (!line && whole(*c, "id") == id) {
                // erase() ends the life of this iterator, so the loop must not take another step.
                carts.erase(c);
                return Reply::json(QJsonObject {});
            }
            QJsonArray lines = c->value(QStringLiteral("products")).toArray();
            for (qsizetype i = 0; line && i < lines.size(); ++i)
                if (whole(lines.at(i).toObject(), "id") == id) {
                    // `lines` is a copy, so it has to be put back after the removal. The total is
                    // summed anew from what remains: of lines at 1000 and 2500, removing the
                    // second leaves 1000. Removing the last line leaves an empty basket with a
                    // total of 0.
                    lines.removeAt(i);
                    double total = 0;
                    for (const QJsonValue &l : lines)
                        total += readDecimal(l.toObject().value(QStringLiteral("total_price")));
                    c->insert(QStringLiteral("products"), lines);
                    c->insert(QStringLiteral("total"), total);
                    return Reply::json(QJsonObject {});
                }
        }
        return Reply::refuse(404, QStringLiteral("No basket line %1.").arg(id));
    }
    // No code is looked up: every code sent here gets this refusal.
    if (call.is("POST", { "cart", "code" }))
        return Reply::refuse(422,
            QStringLiteral("The code %1 is not valid.")
                .arg(call.body.value(QStringLiteral("code")).toString()));

    // ---- received goods ----
    if (call.is("POST", { "orders", "update", "received" })
        || call.is("POST", { "deliveries", "update", "received" })) {
        const bool order = call.parts.first() == QLatin1String("orders");
        // Both paths share the steps below; the first segment picks the store.
        auto &all = m_state.kind(order ? QStringLiteral("orders") : QStringLiteral("deliveries"));
        auto r = all.find(readWhole(call.body.value(QStringLiteral("id"))));
        if (r == all.end())
            return Reply::refuse(422, QStringLiteral("The selected id is invalid."));
        // The buyer may confirm their own goods; anyone else needs the right to edit orders in
        // that shop, for a delivery as well. Confirming again leaves `received` at 1.
        if (whole(*r, "user_id") != me && !can(me, whole(*r, "shop_id"), QStringLiteral("edit-Order")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        r->insert(QStringLiteral("received"), 1);
        r->insert(QStringLiteral("updated_at"), now());
        return Reply::json(shape(
            order ? QStringLiteral("order") : QStringLiteral("delivery"), order ? expandOrder(*r) : *r));
    }
    if (call.is("GET", { "receivers" })) {
        if (auto refused = shopOnly("view-Delivery"))
            return refused;
        // The shop's receivers, each with what its deliveries count and sum.
        return list(call, QStringLiteral("receiver"), QStringLiteral("receivers"));
    }

    // ---- users ----
    if (call.is("GET", { "users", "#" })) {
        if (!m_state.find(QStringLiteral("users"), call.id(1)))
            return Reply::refuse(404, QStringLiteral("No user %1.").arg(call.id(1)));
        return Reply::json(userCard(call.id(1)));
    }
    // The three steps change the caller's own record. "referrer" and "create_referrer" do the same
    // thing; "create_username" alone has checks.
    for (const char *step : { "referrer", "create_username", "create_referrer" })
        if (call.is("POST", { "users", step })) {
            QJsonObject &user = m_state.kind(QStringLiteral("users"))[me];
            const QString name = call.body.value(QStringLiteral("username")).toString().trimmed();
            if (qstrcmp(step, "create_username") == 0) {
                if (name.isEmpty())
                    return Reply::refuse(422, QStringLiteral("The username field is required."));
                // The caller's own record is left out, so sending one's present name again
                // succeeds. Names are compared exactly, so "Ana" and "ana" are two names.
                if (m_state.findWhere(QStringLiteral("users"), [&](const QJsonObject &u) {
                        return whole(u, "id") != me && u.value(QStringLiteral("username")).toString() == name;
                    }))
                    return Reply::refuse(422, QStringLiteral("The username has already been taken."));
                user.insert(QStringLiteral("username"), name);
            } else {
                user.insert(QStringLiteral("referrer"), call.body.value(QStringLiteral("referrer")));
            }
            return Reply::json(shape(QStringLiteral("user"), user));
        }

    // ---- the shop, its branches and its stock ----
    if (call.is("GET", { "warehouses", "#" })) {
        const auto w = m_state.find(QStringLiteral("warehouses"), call.id(1));
        if (!w)
            return Reply::refuse(404, QStringLiteral("No branch %1.").arg(call.id(1)));
        // Belonging to the shop is enough to read a branch; no particular right is asked for.
        if (!memberOf(me, whole(*w, "shop_id")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        return Reply::json(shape(QStringLiteral("warehouse"), expandPartner(*w)));
    }
    if (call.is("POST", { "warehouses" })) {
        QJsonObject w = readBody(QStringLiteral("warehouse"), call.body, nullptr);
        if (w.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return Reply::refuse(422, QStringLiteral("The name field is required."));
        // Its places are held by their ids and answered as the records.
        w.remove(QStringLiteral("country"));
        w.remove(QStringLiteral("city"));
        const Reply kept = keep(
            call, QStringLiteral("warehouses"), QStringLiteral("warehouse"), w, QStringLiteral("Warehouse"));
        // The reply from keep() lacks the place records, so the saved branch is read again by the
        // id in that reply and expanded. A refusal has no branch to read and goes back unchanged,
        // and a success keeps its 200 or 201.
        const auto saved = kept.status < 300
            ? m_state.find(QStringLiteral("warehouses"),
                readWhole(QJsonDocument::fromJson(kept.body).object().value(QStringLiteral("id"))))
            : std::nullopt;
        return saved ? Reply::json(shape(QStringLiteral("warehouse"), expandPartner(*saved)), kept.status)
                     : kept;
    }
    if (call.is("GET", { "shop", "stocks", "#" })) {
        const auto s = m_state.find(QStringLiteral("stocks"), call.id(2));
        if (!s)
            return Reply::refuse(404, QStringLiteral("No stock %1.").arg(call.id(2)));
        // The path names no shop, so the stock is looked up first and its own shop decides the
        // right.
        if (!can(me, whole(*s, "shop_id"), QStringLiteral("view-Stock")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        return one(QStringLiteral("stock"), QStringLiteral("stocks"), call.id(2));
    }
    if (call.is("POST", { "shop", "stocks", "update" })) {
        auto &stocks = m_state.kind(QStringLiteral("stocks"));
        auto s = stocks.find(readWhole(call.body.value(QStringLiteral("id"))));
        if (s == stocks.end())
            return Reply::refuse(422, QStringLiteral("The selected stock id is invalid."));
        if (!can(me, whole(*s, "shop_id"), QStringLiteral("edit-Stock")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        // Just these fields are taken from the request, and only when sent, so a shop_id in the
        // body cannot move the stock. "level" is left out because it is handled next as a
        // difference from the held level: 12 held and 20 sent is a movement of 8, and 5 sent is
        // one of -7. Copying it here would make each difference 0.
        for (const char *key :
            { "alert_level", "min_level", "max_level", "unit_cost", "sku", "code", "status" })
            if (call.body.contains(QString::fromLatin1(key)))
                s->insert(QString::fromLatin1(key), call.body.value(QString::fromLatin1(key)));
        // A new level is a movement: what it adds or takes is kept in the stock's history.
        if (call.body.contains(QStringLiteral("level")))
            moveStock(m_state, *s, readWhole(call.body.value(QStringLiteral("level"))) - whole(*s, "level"),
                QStringLiteral("Level set"), me, now());
        s->insert(QStringLiteral("updated_at"), now());
        return one(QStringLiteral("stock"), QStringLiteral("stocks"), whole(*s, "id"));
    }
    if (call.is("GET", { "shop", "histories" })) {
        if (auto refused = shopOnly("view-Stock"))
            return refused;
        // A missing stock_id, or one that is not a number, reads as 0 and lets the movements of
        // any stock through. The type is compared in capitals, so "in" finds "IN".
        const qint64 stock = call.arg(QStringLiteral("stock_id")).toLongLong();
        const QString type = call.arg(QStringLiteral("type")).toUpper();
        // Each movement with its stock (the stocked item's title and
        // picture) and its branch's code, as a tile shows them.
        return expandedList(
            call, QStringLiteral("histories"),
            [&](const QJsonObject &h) {
                return (!stock || whole(h, "stock_id") == stock)
                    && (type.isEmpty() || h.value(QStringLiteral("type")).toString() == type);
            },
            [this](QJsonObject h) {
                // Filled in on a copy of the movement. A stock or a branch that cannot be found
                // simply adds no field.
                if (const auto s = m_state.find(QStringLiteral("stocks"), whole(h, "stock_id")))
                    h.insert(QStringLiteral("stock"), shape(QStringLiteral("stock"), expandStock(*s)));
                if (const auto w = m_state.find(QStringLiteral("warehouses"), whole(h, "warehouse_id")))
                    h.insert(QStringLiteral("warehouse_code"), w->value(QStringLiteral("code")));
                return h;
            },
            QString());
    }
    if (call.is("GET", { "shop", "trackables" })) {
        if (auto refused = shopOnly("view-Stock"))
            return refused;
        return list(call, QString(), QStringLiteral("trackables"));
    }
    if (call.is("POST", { "stocks", "trackables" })) {
        QJsonObject t = call.body;
        const auto s = m_state.find(QStringLiteral("stocks"), readWhole(t.value(QStringLiteral("stock_id"))));
        if (!s)
            return Reply::refuse(422, QStringLiteral("The selected stock id is invalid."));
        // The shop is taken from the stock, over anything sent, so keep() asks for the right in
        // the shop that holds the stock. Dropping the id makes this a new item each time.
        t.insert(QStringLiteral("shop_id"), whole(*s, "shop_id"));
        t.remove(QStringLiteral("id"));
        return keep(call, QStringLiteral("trackables"), QString(), t, QStringLiteral("Stock"));
    }
    if (call.is("DELETE", { "stocks", "trackables", "#", "#" })) {
        // Both numbers must fit: item 9 of stock 4 is not found under stock 5, even though item 9
        // exists.
        const auto t = m_state.findWhere(QStringLiteral("trackables"), [&](const QJsonObject &x) {
            return whole(x, "stock_id") == call.id(2) && whole(x, "id") == call.id(3);
        });
        if (!t)
            return Reply::refuse(
                404, QStringLiteral("No item %1 in stock %2.").arg(call.id(3)).arg(call.id(2)));
        return drop(call, QStringLiteral("trackables"), call.id(3), QStringLiteral("Stock"));
    }
    if (call.is("GET", { "v1", "income_statement", "#" })) {
        const qint64 shopId = call.id(2);
        if (!can(me, shopId, QStringLiteral("view-Report")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        return Reply::json(incomeStatement(shopId, call));
    }
    if (call.is("POST", { "v1", "shops" })) {
        QJsonObject s = readBody(QStringLiteral("shop"), call.body, nullptr);
        if (s.value(QStringLiteral("title")).toString().trimmed().isEmpty())
            return Reply::refuse(422, QStringLiteral("The title field is required."));
        // A shop's record has its own id where others have a shop_id, and keep() gets no resource
        // below, so the edit right is asked for here.
        if (whole(s, "id") && !can(me, whole(s, "id"), QStringLiteral("edit-Shop")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        // The shop's figures, from products_count on, are the service's to
        // count: the form's copy of them (the text it read) is not kept.
        bool figures = false;
        // This depends on the order of the field table. The flag turns on at "products_count" and
        // stays on, and from there the fields of kind Any are dropped. A field moved across that
        // point changes whether the form's value is kept.
        for (const Field &f : table(QStringLiteral("shop"))->fields) {
            figures = figures || qstrcmp(f.key, "products_count") == 0;
            if (figures && f.kind == Kind::Any)
                s.remove(QString::fromLatin1(f.key));
        }
        // A new shop belongs to the caller and starts at status 1 in XAF, whatever the form held.
        // An update leaves these fields to the merge in keep().
        if (!whole(s, "id")) {
            s.remove(QStringLiteral("id"));
            s.insert(QStringLiteral("user_id"), me);
            s.insert(QStringLiteral("status"), 1);
            s.insert(QStringLiteral("currency_code"), QStringLiteral("XAF"));
        }
        const Reply kept = keep(call, QStringLiteral("shops"), QStringLiteral("shop"), s, QString());
        if (kept.status != 200 && kept.status != 201)
            return kept;
        // The shop saved comes back with its counts, as it is read: the
        // program takes the reply as the shop.
        const qint64 id = readWhole(QJsonDocument::fromJson(kept.body).object().value(QStringLiteral("id")));
        std::optional<QJsonObject> saved = m_state.find(QStringLiteral("shops"), id);
        if (!saved)
            return kept;
        // The counts go into the copy that is answered; the stored shop does not get them.
        const QJsonObject counts = shopStatistics(id, call);
        for (auto f = counts.begin(); f != counts.end(); ++f)
            saved->insert(f.key(), f.value());
        return Reply::json(
            shape(QStringLiteral("shop"), withFigures(QStringLiteral("shop"), *saved)), kept.status);
    }

    // ---- the catalogue ----
    if (call.is("POST", { "v3", "products" })) {
        QJsonObject body = call.body;
        if (!body.contains(QStringLiteral("shop_id")) && body.contains(QStringLiteral("shop")))
            body.insert(QStringLiteral("shop_id"), body.value(QStringLiteral("shop")));
        QString problem;
        QJsonObject p = readBody(QStringLiteral("product"), body, &problem);
        if (!problem.isEmpty())
            return Reply::refuse(422, problem);
        // A price of 0 is accepted; only a negative one is refused.
        if (readDecimal(p.value(QStringLiteral("price"))) < 0)
            return Reply::refuse(422, QStringLiteral("The price must be at least 0."));
        // Status and currency are set for a new product alone, so saving an existing one does not
        // bring it back to status 1.
        if (!whole(p, "id")) {
            p.remove(QStringLiteral("id"));
            p.insert(QStringLiteral("status"), 1);
            p.insert(QStringLiteral("currency_code"), QStringLiteral("XAF"));
        }
        // Its categories come as the ids of "types": kept as the records.
        if (call.body.contains(QStringLiteral("types"))) {
            // Ids that match no category are skipped without a refusal. An empty "types" clears
            // the categories, because an empty array replaces the held one in keep(); leaving
            // "types" out does not touch them here.
            QJsonArray categories;
            for (const QJsonValue &typeId : readList(call.body.value(QStringLiteral("types"))))
                if (const auto c = m_state.find(QStringLiteral("categories"), readWhole(typeId)))
                    categories.append(*c);
            p.insert(QStringLiteral("categories"), categories);
        }
        // The pictures sent with it ("photo[]") become photos of the
        // service's own, in the place of those the form knew only by a file
        // of its machine (no id); the ones the service holds stay.
        const int uploads = call.body.value(QStringLiteral("_photos")).toInt();
        // With neither uploads nor a "photos" field the key stays out of `p`, and the merge keeps
        // the held photos.
        if (uploads > 0 || p.contains(QStringLiteral("photos")))
            p.insert(QStringLiteral("photos"), photosKept(p.value(QStringLiteral("photos")), uploads));
        // Kept without a kind to get the plain record, whose id leads back to the stored product
        // for the two answers below.
        Reply r = keep(call, QStringLiteral("products"), QString(), p, QStringLiteral("Product"));
        if (r.status >= 400)
            return r;
        const qint64 id = QJsonDocument::fromJson(r.body).object().value(QStringLiteral("id")).toInteger();
        const QJsonObject saved = *m_state.find(QStringLiteral("products"), id);
        // A shop's product saved "with_sell" is published as the shop's
        // offer in the same request, and the answer is that offer, the
        // product in it.
        const qint64 seller = whole(saved, "shop_id");
        // The flag has to be the text "true"; a JSON boolean reads as an empty text here and
        // publishes nothing. The product must also belong to a shop. Either answer carries the
        // status of the product's saving.
        if (call.body.value(QStringLiteral("with_sell")).toString() == QLatin1String("true") && seller > 0)
            return Reply::json(shape(QStringLiteral("sell"),
                                   expandSell(publish(QStringLiteral("product"), saved, call.userId))),
                r.status);
        return Reply::json(shape(QStringLiteral("product"), expandProduct(saved, true)), r.status);
    }
    if (call.is("POST", { "v3", "products", "update_status", "#", "#" })) {
        auto &all = m_state.kind(QStringLiteral("products"));
        auto p = all.find(call.id(3));
        if (p == all.end())
            return Reply::refuse(404, QStringLiteral("No product %1.").arg(call.id(3)));
        if (!can(me, whole(*p, "shop_id"), QStringLiteral("edit-Product")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        // The last segment is the new status, stored as given: v3/products/update_status/12/0 sets
        // product 12 to 0.
        p->insert(QStringLiteral("status"), call.id(4));
        return Reply::json(shape(QStringLiteral("product"), expandProduct(*p, true)));
    }
    // A product's variants, attributes and values: kept as the shop posts them.
    const struct
    {
        const char *path;
        const char *store;
        // Empty means the body is kept and answered as sent; a name means it is read and shaped by
        // that kind's fields.
        const char *kind;
    } catalogue[]
        = { { "variants", "variants", "variant" }, { "v3/products/add/attribute", "product_attributes", "" },
              { "attribute/values", "attribute_values", "" }, { "feature/values", "feature_values", "" } };
    for (const auto &c : catalogue)
        if (call.is("POST", c.path)) {
            // A variant is kept, and answered, as the service holds one: its
            // names by language as maps, its prices as decimals.
            const QString kind = QString::fromLatin1(c.kind);
            QJsonObject entry = kind.isEmpty() ? call.body : readBody(kind, call.body, nullptr);
            // An entry that names no shop takes that of its product, which gives keep() a shop to
            // ask the product right in.
            if (!whole(entry, "shop_id"))
                if (const auto p = m_state.find(
                        QStringLiteral("products"), readWhole(entry.value(QStringLiteral("product_id")))))
                    entry.insert(QStringLiteral("shop_id"), whole(*p, "shop_id"));
            if (!whole(entry, "id"))
                entry.remove(QStringLiteral("id"));
            return keep(call, QString::fromLatin1(c.store), kind, entry, QStringLiteral("Product"));
        }
    if (call.is("POST", { "products", "delete", "attribute" }))
        return drop(call, QStringLiteral("product_attributes"),
            readWhole(call.body.value(QStringLiteral("id"))), QStringLiteral("Product"));
    for (const char *kind : { "attribute", "feature" })
        if (call.is("DELETE", { kind, "values", "#", "#" })) {
            // Both kinds follow one pattern: attribute/values/3/15 removes record 15 of
            // "attribute_values".
            const QString store = QString::fromLatin1(kind) + QStringLiteral("_values");
            const auto v = m_state.find(store, call.id(3));
            // The shop in the path has to be the value's own; a value of another shop is answered
            // as not found.
            if (!v || whole(*v, "shop_id") != call.id(2))
                return Reply::refuse(
                    404, QStringLiteral("No value %1 in shop %2.").arg(call.id(3)).arg(call.id(2)));
            return drop(call, store, call.id(3), QStringLiteral("Product"));
        }
    if (call.is("POST", { "import", "products_features" })) {
        const qint64 shopId = readWhole(call.body.value(QStringLiteral("shop_id")));
        if (!can(me, shopId, QStringLiteral("edit-Product")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        // The right is checked, but nothing is read from the request or stored, hence the count of
        // 0.
        return Reply::json(QJsonObject { { QStringLiteral("imported"), 0 } });
    }
    if (call.is("POST", { "v1", "sells" })) {
        QJsonObject s = readBody(QStringLiteral("sell"), call.body, nullptr);
        // The shop may come as "shop". It has to be settled before the product is compared with
        // it.
        if (!whole(s, "shop_id"))
            s.insert(QStringLiteral("shop_id"), readWhole(call.body.value(QStringLiteral("shop"))));
        const auto item = m_state.find(QStringLiteral("products"), whole(s, "type_id"));
        // The offered product must exist and belong to the same shop, on an update as well as for
        // a new offer.
        if (!item || whole(*item, "shop_id") != whole(s, "shop_id"))
            return Reply::refuse(422, QStringLiteral("The selected product is not the shop's."));
        if (!whole(s, "id")) {
            s.remove(QStringLiteral("id"));
            s.insert(QStringLiteral("status"), 1);
        }
        // The offer holds a copy of the product as it stands at this moment.
        s.insert(QStringLiteral("sellable"), *item);
        return keep(call, QStringLiteral("sells"), QStringLiteral("sell"), s, QStringLiteral("Product"));
    }
    // No route here fits, and the caller is told so by the empty result.
    return std::nullopt;
}

} // namespace sandbox
