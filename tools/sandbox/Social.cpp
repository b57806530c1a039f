// The buyer's side of the service: wishes and the wills that answer them,
// collections, the feed, follows, gifts, notifications, reviews, visits,
// and the conversations with their messages.

#include "Fields.h"
#include "Service.h"

#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QSet>

#include <cmath>

namespace sandbox {

namespace {

// Answers one request at a time by walking a chain of route tests: the first that matches reads or
// changes the held records and returns its reply, and a request that matches none is handed back
// as empty. List routes share one path: a filter picks the rows, the page is cut, then its rows
// are expanded with the records their ids name and shaped for the program. What is stored stays
// flat, ids only; users, items, counts and the viewer's own marks are worked out on each read.
// Saves go mostly through keep and deletes through drop, while a few routes edit the store in
// place through a reference.
const auto now = nowText;
// Reads a key of a record as a whole number. The tests below take 0 to mean that nothing is named:
// no shop, no list, no one signed in.
const auto whole = wholeAt;

// Names the store that holds records of a type. Any other word, the empty one included, gives
// "products", so the result proves nothing about the type: callers must still look the id up there
// and handle a miss.
QString storeOf(const QString &type)
{
    if (type == QLatin1String("collection"))
        return QStringLiteral("collections");
    if (type == QLatin1String("shop"))
        return QStringLiteral("shops");
    if (type == QLatin1String("sell"))
        return QStringLiteral("sells");
    if (type == QLatin1String("promotion"))
        return QStringLiteral("promotions");
    if (type == QLatin1String("user"))
        return QStringLiteral("users");
    return QStringLiteral("products");
}

// What a key of a JSON request holds: the service reads a JSON body by the
// kinds of its keys, and a text standing for a number or a flag is refused.
enum class Sent { Text, TextOrNull, Whole, WholeOrNull, Flag };

// The first key of `body` not of its kind, as the service's refusal; empty
// when every key holds.
QString unlike(const QJsonObject &body, std::initializer_list<std::pair<const char *, Sent>> keys)
{
    // The keys are tried in the order the caller lists them and the first bad one ends the check,
    // so a body with two bad keys is refused for the earlier one only.
    for (const auto &[name, sent] : keys) {
        const QString key = QString::fromLatin1(name);
        const QJsonValue v = body.value(key);
        // A key left out reads as undefined and counts the same as an explicit null.
        const bool null = v.isNull() || v.isUndefined();
        // JSON has one number type, so a whole number is one equal to its own floor: 3 and 3.0
        // pass, 3.5 does not, and the text "3" is no number at all.
        const bool integer = v.isDouble() && v.toDouble() == std::floor(v.toDouble());
        switch (sent) {
        case Sent::Flag:
            // A flag has no optional kind: a missing one is refused, and so are 1 and "true".
            if (!v.isBool())
                return QStringLiteral("The %1 field must be true or false.").arg(key);
            break;
        case Sent::Whole:
        case Sent::WholeOrNull:
            // One test serves both kinds. For null the answer hangs on the kind: Whole is refused
            // and WholeOrNull passes. For anything else only the value counts, so 2.5 is refused
            // under both.
            if (null ? sent == Sent::Whole : !integer)
                return QStringLiteral("The %1 field must be an integer.").arg(key);
            break;
        case Sent::Text:
        case Sent::TextOrNull:
            // Same pattern as for the numbers. An empty text is still a text and passes, so a
            // caller that needs words must check for them itself.
            if (null ? sent == Sent::Text : !v.isString())
                return QStringLiteral("The %1 field must be a string.").arg(key);
            break;
        }
    }
    return {};
}

// Whether the user is one of the two or more people written in the conversation. The ids are
// compared as JSON numbers, so an id that readList gives back as text would not match. Staff of
// the conversation's shop are not found here; the routes ask memberOf for them.
bool member(const QJsonObject &chat, qint64 userId)
{
    return readList(chat.value(QStringLiteral("user_ids"))).contains(QJsonValue(userId));
}

} // namespace

Reply Service::expandedList(const Call &call, const QString &store,
    const std::function<bool(const QJsonObject &)> &keep,
    const std::function<QJsonObject(QJsonObject)> &expand, const QString &kind) const
{
    // The list is asked for with no kind and its body parsed back, so the filter and the paging
    // are done before the costly part: expand runs for the rows of this page, not for the whole
    // store.
    QJsonObject page = QJsonDocument::fromJson(list(call, QString(), store, keep).body).object();
    QJsonArray rows;
    // Expansion comes before shaping, so that shape sees the embedded records too. The page's
    // other keys stay as the list wrote them.
    for (const QJsonValue &v : page.value(QStringLiteral("data")).toArray())
        rows.append(shape(kind, expand(v.toObject())));
    page.insert(QStringLiteral("data"), rows);
    return Reply::json(page);
}

// An unknown id gives an empty object rather than a failure, so a record whose user is gone can
// still be sent.
QJsonObject Service::userCard(qint64 userId) const
{
    // Another person as others see them: the name and picture, never the
    // wallet, the phone or the address.
    const std::optional<QJsonObject> u = m_state.find(QStringLiteral("users"), userId);
    if (!u)
        return {};
    QJsonObject card;
    // The keys are a list of what may be shown, so a field added to the user records later stays
    // private until it is named here. A key that the shaped user lacks is left out of the card, as
    // inserting an undefined value does.
    for (const char *key : { "id", "name", "username", "avatar" })
        card.insert(
            QString::fromLatin1(key), shape(QStringLiteral("user"), *u).value(QString::fromLatin1(key)));
    return card;
}

// Counts by scanning the follows as they are held, so no counter has to be kept in step. With
// follows of shop 7 by users 4, 9 and 12, viewer 9 gets "followed" 1 and "follows_count" 3; viewer
// 12 gets the same, viewer 5 gets 0 and 3.
QJsonObject Service::withFollows(QJsonObject shop, qint64 userId) const
{
    qint64 count = 0;
    bool mine = false;
    // A follow's status needs no look: stopping a follow erases its record (see "follows" in
    // social), so being held is what counts.
    for (const QJsonObject &f : m_state.records(QStringLiteral("follows")))
        if (f.value(QStringLiteral("type")).toString() == QLatin1String("shop")
            && whole(f, "type_id") == whole(shop, "id")) {
            ++count;
            // The test on userId keeps a visitor who is not signed in from matching a record with
            // no user.
            mine = mine || (userId && whole(f, "user_id") == userId);
        }
    shop.insert(QStringLiteral("followed"), mine ? 1 : 0);
    shop.insert(QStringLiteral("follows_count"), count);
    return shop;
}

// Adds to a copy of the wish what its ids name: the item as "wishable", the buyer's card and the
// number of wills. When the item is no longer held, "wishable" is simply not added and the wish is
// still sent.
QJsonObject Service::expandWish(QJsonObject wish) const
{
    const QString type = wish.value(QStringLiteral("type")).toString();
    if (const auto item = m_state.find(storeOf(type), whole(wish, "type_id")))
        wish.insert(QStringLiteral("wishable"),
            type == QLatin1String("collection")
                ? shape(QStringLiteral("collection"), expandCollection(*item))
                : shape(QStringLiteral("product"), expandProduct(*item, false)));
    wish.insert(QStringLiteral("user"), userCard(whole(wish, "user_id")));
    qint64 wills = 0;
    // The comparison adds 1 or 0, so this counts the wills that point to the wish.
    for (const QJsonObject &w : m_state.records(QStringLiteral("wills")))
        wills += whole(w, "wish_id") == whole(wish, "id");
    wish.insert(QStringLiteral("wills_count"), wills);
    return wish;
}

// Fills a copy of the collection, so the computed price, photos and products never reach the store
// unless a caller saves them. The order matters: the price and the fallback photos come from the
// products gathered first.
QJsonObject Service::expandCollection(QJsonObject collection) const
{
    QJsonArray products;
    double price = 0;
    // Ids of products no longer held are passed over, so "products_count" and the price sum cover
    // just the products found, and may fall short of the length of "product_ids".
    for (const QJsonValue &id : collection.value(QStringLiteral("product_ids")).toArray())
        if (const auto p = m_state.find(QStringLiteral("products"), readWhole(id))) {
            products.append(shape(QStringLiteral("product"), expandProduct(*p, false)));
            price += readDecimal(p->value(QStringLiteral("price")));
        }
    collection.insert(QStringLiteral("products"), products);
    // The sum is used only when the record has no "price" of its own: items at 1200 and 800 give
    // 2000, while a box priced 1500 stays at 1500.
    collection.insert(QStringLiteral("products_count"), products.size());
    // A shop's box is sold at its own price; a buyer's list is worth its items.
    if (!collection.contains(QStringLiteral("price")))
        collection.insert(QStringLiteral("price"), price);
    // A collection without pictures borrows those of its first product found, so the order of
    // "product_ids" decides its cover.
    if (collection.value(QStringLiteral("photos")).toArray().isEmpty() && !products.isEmpty())
        collection.insert(QStringLiteral("photos"), products.first()[QStringLiteral("photos")]);
    if (const auto shop = m_state.find(QStringLiteral("shops"), whole(collection, "shop_id")))
        collection.insert(QStringLiteral("shop"), shape(QStringLiteral("shop"), *shop));
    collection.insert(QStringLiteral("user"), userCard(whole(collection, "user_id")));
    // A buyer's wish list holds the wishes put in it, each with its product.
    collection.remove(QStringLiteral("items"));
    // No shop means a buyer's list. A shop's collection goes out with no "items" key at all, not
    // with an empty one.
    if (!whole(collection, "shop_id")) {
        QJsonArray items;
        // The link is held on the wish, by "ownable_id" and "ownable_type", and not on the
        // collection. Both must match, since the same number may be the id of another kind of
        // owner.
        for (const QJsonObject &w : m_state.records(QStringLiteral("wishes")))
            if (whole(w, "ownable_id") == whole(collection, "id")
                && w.value(QStringLiteral("ownable_type")).toString() == QLatin1String("collection")) {
                QJsonObject item = w;
                // The wish is filled in here rather than by expandWish. That method expands a
                // wished collection through expandCollection, so a list holding a wish for itself
                // would call back and forth without end. A wish for another kind of item is listed
                // without its "wishable".
                if (w.value(QStringLiteral("type")).toString() == QLatin1String("product"))
                    if (const auto p = m_state.find(QStringLiteral("products"), whole(w, "type_id")))
                        item.insert(QStringLiteral("wishable"),
                            shape(QStringLiteral("product"), expandProduct(*p, false)));
                item.insert(QStringLiteral("user"), userCard(whole(w, "user_id")));
                items.append(shape(QStringLiteral("wish"), item));
            }
        collection.insert(QStringLiteral("items"), items);
    }
    return collection;
}

// Prepares a conversation for one viewer: the people's cards, what it is about, and its last
// message. The viewer matters because the message says whether it is theirs.
QJsonObject Service::expandChat(QJsonObject chat, qint64 userId) const
{
    QJsonArray users;
    // An id with no user held still takes its place in "users", as an empty card.
    for (const QJsonValue &id : readList(chat.value(QStringLiteral("user_ids"))))
        users.append(userCard(readWhole(id)));
    chat.insert(QStringLiteral("users"), users);
    const QString type = chat.value(QStringLiteral("type")).toString();
    if (const auto item = m_state.find(storeOf(type), whole(chat, "type_id")))
        chat.insert(QStringLiteral("chatable"),
            shape(type == QLatin1String("shop") ? QStringLiteral("shop") : QStringLiteral("product"), *item));
    // The last message comes with the conversation, for the list's line.
    QJsonArray last;
    // Each match replaces the one before, so the array ends with one message at most, the last in
    // the order records() gives. With no message yet it is sent empty.
    for (const QJsonObject &m : m_state.records(QStringLiteral("messages")))
        if (whole(m, "chat_id") == whole(chat, "id"))
            last = QJsonArray { expandMessage(m, userId) };
    chat.insert(QStringLiteral("messages"), last);
    return chat;
}

// "me" depends on who asks: the same message goes out with 1 to its writer and 0 to the other
// person, so an expanded message must not be stored or reused for someone else.
QJsonObject Service::expandMessage(QJsonObject message, qint64 userId) const
{
    message.insert(QStringLiteral("me"), whole(message, "user_id") == userId ? 1 : 0);
    message.insert(QStringLiteral("user"), userCard(whole(message, "user_id")));
    // The client's own key of a message it sent comes back with it.
    if (message.value(QStringLiteral("uuid")).toString().isEmpty())
        message.insert(QStringLiteral("uuid"), QStringLiteral("m%1").arg(whole(message, "id")));
    // The store keeps a text's words flat under "text"; here they are put back in the
    // "messageable" object the program reads. It is the reverse of what POST "messages" does on
    // the way in.
    if (message.value(QStringLiteral("type")).toString() == QLatin1String("text"))
        message.insert(QStringLiteral("messageable"),
            QJsonObject { { QStringLiteral("id"), whole(message, "id") },
                { QStringLiteral("content"), message.value(QStringLiteral("text")) },
                { QStringLiteral("status"), 1 } });
    return message;
}

// The tests run from top to bottom and the first match answers, so a narrower route must stand
// above a wider one on the same path, as "messages" with "chats" stands above plain "messages".
// Segments count from 0: in "v1/wishes/12" the id is segment 2, in "wills/12" it is segment 1.
std::optional<Reply> Service::social(Call &call)
{
    // The path shared by the list routes. The filters and expanders passed in hold references to
    // locals of this method, which is sound because the whole page is built before the call
    // returns.
    const auto records = [&](const QString &store, const std::function<bool(const QJsonObject &)> &keep,
                             const std::function<QJsonObject(QJsonObject)> &expand, const QString &kind) {
        // A shop's own list is kept by `keep`: the shop named is no filter of its own.
        Call plain = call;
        // Both names go, as shopOfQuery reads either. They are taken from a copy, so the request
        // itself still names its shop for the filters.
        plain.query.removeAllQueryItems(QStringLiteral("shop_id"));
        plain.query.removeAllQueryItems(QStringLiteral("shop"));
        return expandedList(plain, store, keep, expand, kind);
    };
    const qint64 me = call.userId;
    const qint64 shop = call.shopOfQuery();

    // ---- wishes and wills ----
    if (call.is("GET", { "v1", "wishes" })) {
        // The filters exclude one another in this order: "me", then "user", then the shop, then
        // every wish with status 1. With "me" and a shop both sent, the shop is ignored. The first
        // three show wishes whatever their status.
        const bool mine = call.flag(QStringLiteral("me"));
        const qint64 of = call.arg(QStringLiteral("user")).toLongLong();
        return records(
            QStringLiteral("wishes"),
            [&](const QJsonObject &w) {
                if (mine)
                    return whole(w, "user_id") == me;
                if (of)
                    return whole(w, "user_id") == of;
                if (shop) {
                    // A wish does not hold its item's shop, so the item is looked up for each
                    // wish. One whose item is gone belongs to no shop's list.
                    const auto item = m_state.find(
                        storeOf(w.value(QStringLiteral("type")).toString()), whole(w, "type_id"));
                    return item && whole(*item, "shop_id") == shop;
                }
                return whole(w, "status") == 1;
            },
            [&](QJsonObject w) { return expandWish(w); }, QStringLiteral("wish"));
    }
    if (call.is("GET", { "v1", "wishes", "#" })) {
        const auto w = m_state.find(QStringLiteral("wishes"), call.id(2));
        if (!w)
            return Reply::refuse(404, QStringLiteral("No wish %1.").arg(call.id(2)));
        return Reply::json(shape(QStringLiteral("wish"), expandWish(*w)));
    }
    if (call.is("POST", { "wishes" })) {
        // A wish of the same item by the same buyer, in the same wish list
        // (or in none), is one wish. The item comes as "object" (its id)
        // beside its "type"; the list as "ownable_type" and "ownable_id"
        // (or "collection", its id); "status" is the state wanted: true
        // wishes, false takes the wish back.
        const QString problem = unlike(call.body,
            { { "type", Sent::Text }, { "object", Sent::Whole }, { "status", Sent::Flag },
                { "description", Sent::TextOrNull }, { "collection", Sent::WholeOrNull },
                { "ownable_type", Sent::TextOrNull }, { "ownable_id", Sent::WholeOrNull },
                { "variant_id", Sent::WholeOrNull } });
        if (!problem.isEmpty())
            return Reply::refuse(422, problem);
        // A copy, because keys are renamed and taken out below while the request must stay as sent
        // for keep.
        QJsonObject body = call.body;
        // The program says "object" where the held wish says "type_id".
        body.insert(QStringLiteral("type_id"), body.value(QStringLiteral("object")));
        // Taken out before the body is read as a wish: here "status" is the state wanted, not a
        // field to store. The stored status is set further down.
        const bool wishes = body.take(QStringLiteral("status")).toBool();
        // No problem text is asked for, since the kinds of the keys were checked above.
        QJsonObject wish = readBody(QStringLiteral("wish"), body, nullptr);
        // "ownable_id" wins when both are sent; "collection" is the fallback and fills in the two
        // keys as if they had been sent.
        if (!whole(wish, "ownable_id") && readWhole(body.value(QStringLiteral("collection")))) {
            wish.insert(QStringLiteral("ownable_type"), QStringLiteral("collection"));
            wish.insert(QStringLiteral("ownable_id"), readWhole(body.value(QStringLiteral("collection"))));
        }
        // A kind of owner without an id names no list. Dropping it makes the wish compare equal to
        // one held in no list, where both values read as 0 and empty.
        if (!whole(wish, "ownable_id"))
            wish.remove(QStringLiteral("ownable_type"));
        const QString type = wish.value(QStringLiteral("type")).toString();
        if (!m_state.find(storeOf(type), whole(wish, "type_id")))
            return Reply::refuse(422, QStringLiteral("The selected %1 does not exist.").arg(type));
        const qint64 owner = whole(wish, "ownable_id");
        const QString ownerKind = wish.value(QStringLiteral("ownable_type")).toString();
        if (owner && ownerKind == QLatin1String("collection")) {
            // A wish goes into a wish list of the buyer's own.
            const auto c = m_state.find(QStringLiteral("collections"), owner);
            if (!c)
                return Reply::refuse(422, QStringLiteral("The selected collection id is invalid."));
            // Two conditions: the list must be the user's, and it must not be a shop's. A
            // collection the user made for their shop is refused here too.
            if (whole(*c, "user_id") != me || whole(*c, "shop_id"))
                return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        }
        // Five values make a wish the same one: buyer, item type, item id, list id and list kind.
        // Product 31 wished once in list 2 and once in list 5 is therefore two wishes, and taking
        // one back leaves the other.
        const auto held = m_state.findWhere(QStringLiteral("wishes"), [&](const QJsonObject &w) {
            return whole(w, "user_id") == me
                && w.value(QStringLiteral("type")) == wish.value(QStringLiteral("type"))
                && whole(w, "type_id") == whole(wish, "type_id") && whole(w, "ownable_id") == owner
                && w.value(QStringLiteral("ownable_type")).toString() == ownerKind;
        });
        if (!wishes) {
            // Taken back: the wish is no more, answered with its new status.
            QJsonObject out = held ? expandWish(*held) : wish;
            // The answer was built from the held wish before this removal. With nothing held there
            // is nothing to remove, and the reply is made from the request with the user added, so
            // taking back twice gives no error.
            if (held)
                m_state.kind(QStringLiteral("wishes")).remove(whole(*held, "id"));
            else
                out.insert(QStringLiteral("user_id"), me);
            out.insert(QStringLiteral("status"), 0);
            m_state.save();
            return Reply::json(shape(QStringLiteral("wish"), out));
        }
        // The id comes from the wish found above and never from the request. Reusing it makes keep
        // replace that record; without one, a new record is made, so an id sent by the device
        // cannot land on some other wish.
        if (held)
            wish.insert(QStringLiteral("id"), whole(*held, "id"));
        else
            wish.remove(QStringLiteral("id"));
        wish.insert(QStringLiteral("status"), 1);
        const Reply kept = keep(call, QStringLiteral("wishes"), QStringLiteral("wish"), wish, QString());
        if (kept.status != 200 && kept.status != 201)
            return kept;
        // The wish saved comes back as the list gives it, with what is
        // wished: the program shows the reply as the wish.
        const auto saved = m_state.find(QStringLiteral("wishes"),
            readWhole(QJsonDocument::fromJson(kept.body).object().value(QStringLiteral("id"))));
        // The reply's status is carried over from keep, so a new wish and a repeated one can still
        // be told apart.
        return saved ? Reply::json(shape(QStringLiteral("wish"), expandWish(*saved)), kept.status) : kept;
    }
    // The ?: below with no middle value is a GCC and Clang extension: it gives the left side
    // unless that is 0, else the right. A request without "wish" is thus read by "wish_id".
    if (call.is("POST", { "wills" })) {
        // The wish comes as "wish" (its id).
        const qint64 wishId = readWhole(call.body.value(QStringLiteral("wish")))
            ?: readWhole(call.body.value(QStringLiteral("wish_id")));
        if (!m_state.find(QStringLiteral("wishes"), wishId))
            return Reply::refuse(422, QStringLiteral("The selected wish id is invalid."));
        // Built from these two keys alone; anything else in the request is not stored.
        QJsonObject will { { QStringLiteral("wish_id"), wishId }, { QStringLiteral("status"), 1 } };
        return keep(call, QStringLiteral("wills"), QString(), will, QString());
    }
    if (call.is("DELETE", { "wills", "#" }))
        return drop(call, QStringLiteral("wills"), call.id(1), QString());

    // ---- collections ----
    // "/my/collections" is the signed-in person's own, as "me" asks of the others.
    const bool own = call.is("GET", { "my", "collections" });
    if (own || call.is("GET", { "v1", "collections" }) || call.is("GET", { "collections" })) {
        // The same order of choice as for wishes: the person's own, then the shop's, then the ones
        // with status 1. The person's own leave out shop collections, even those made under the
        // same user.
        const bool mine = own || call.flag(QStringLiteral("me"));
        return records(
            QStringLiteral("collections"),
            [&](const QJsonObject &c) {
                if (mine)
                    return whole(c, "user_id") == me && !whole(c, "shop_id");
                if (shop)
                    return whole(c, "shop_id") == shop;
                return whole(c, "status") == 1;
            },
            [&](QJsonObject c) { return expandCollection(c); }, QStringLiteral("collection"));
    }
    if (call.is("GET", { "v1", "collections", "#" })) {
        const auto c = m_state.find(QStringLiteral("collections"), call.id(2));
        if (!c)
            return Reply::refuse(404, QStringLiteral("No collection %1.").arg(call.id(2)));
        return Reply::json(shape(QStringLiteral("collection"), expandCollection(*c)));
    }
    // The products of the collections named ("collection", its id, and
    // "ids", a JSON list of ids), in the collections' order, each once,
    // paged as any list.
    if (call.is("GET", { "v3", "collections_products" })) {
        // Collects the ids in the order that will decide the order of the products.
        QList<qint64> named;
        bool listed = true;
        for (const QJsonValue &v : readList(QJsonValue(call.arg(QStringLiteral("ids"))), &listed))
            named.append(readWhole(v));
        // Put in front, so the products of "collection" come before those of "ids".
        if (const qint64 one = call.arg(QStringLiteral("collection")).toLongLong())
            named.prepend(one);
        // Zeros go before the emptiness test below, so "ids" of [0] alone is refused as naming no
        // collection.
        named.removeAll(0);
        if (!listed)
            return Reply::refuse(422, QStringLiteral("The ids must be a list of collection ids."));
        if (named.isEmpty())
            return Reply::refuse(422, QStringLiteral("The collection field is required."));
        // Product id to its position in the answer. Only the first sight of a product counts:
        // collections holding [5, 9] and [9, 3] give 5 at 0, 9 at 1 and 3 at 2. The map's size
        // before each insert is the next free position.
        QHash<qint64, qsizetype> place;
        for (const qint64 id : std::as_const(named)) {
            const auto c = m_state.find(QStringLiteral("collections"), id);
            if (!c)
                return Reply::refuse(404, QStringLiteral("No collection %1.").arg(id));
            for (const QJsonValue &p : c->value(QStringLiteral("product_ids")).toArray())
                if (!place.contains(readWhole(p)))
                    place.insert(readWhole(p), place.size());
        }
        // The rank sorts highest first, so the positions are negated: 0, -1, -2 puts position 0 on
        // top. Sorting comes before paging, which keeps the order steady from one page to the
        // next.
        return list(
            call, QStringLiteral("product"), QStringLiteral("products"),
            [&](const QJsonObject &p) { return place.contains(whole(p, "id")); },
            [&](const QJsonObject &p) { return -double(place.value(whole(p, "id"))); });
    }
    if (call.is("POST", { "v1", "collections" })) {
        QString problem;
        QJsonObject c = readBody(QStringLiteral("collection"), call.body, &problem);
        if (!problem.isEmpty())
            return Reply::refuse(422, problem);
        // The form does not decide the products of a collection already held: they change through
        // the add and remove routes below, so the held list replaces whatever was sent. For an id
        // not held yet, the products sent stand.
        if (c.contains(QStringLiteral("id")))
            if (const auto held = m_state.find(QStringLiteral("collections"), whole(c, "id")))
                c.insert(QStringLiteral("product_ids"), held->value(QStringLiteral("product_ids")));
        if (!c.contains(QStringLiteral("status")))
            c.insert(QStringLiteral("status"), 1);
        // The pictures sent with it ("images[]") become its photos.
        const int uploads = call.body.value(QStringLiteral("_photos")).toInt();
        // With no picture sent and no "photos" key, the field is left unset instead of being
        // written as an empty list.
        if (uploads > 0 || c.contains(QStringLiteral("photos")))
            c.insert(QStringLiteral("photos"), photosKept(c.value(QStringLiteral("photos")), uploads));
        Reply r = keep(call, QStringLiteral("collections"), QString(), c, QStringLiteral("Collection"));
        if (r.status >= 400)
            return r;
        // The reply of keep is read back for the id, which a new collection gets only on being
        // stored. The next line relies on that id naming a held record.
        const qint64 id = QJsonDocument::fromJson(r.body).object().value(QStringLiteral("id")).toInteger();
        const QJsonObject saved = expandCollection(*m_state.find(QStringLiteral("collections"), id));
        // A shop's collection saved "with_sell" is published as the shop's
        // offer, and the answer is that offer, the collection in it.
        if (call.body.value(QStringLiteral("with_sell")).toString() == QLatin1String("true")
            && whole(saved, "shop_id") > 0) {
            // The expanded collection is published, not the form's: its price is then set even
            // when none was sent, as the sum of its products.
            QJsonObject offer
                = shape(QStringLiteral("sell"), publish(QStringLiteral("collection"), saved, me));
            // Added after the offer is shaped, in the collection's own shape.
            offer.insert(QStringLiteral("sellable"), shape(QStringLiteral("collection"), saved));
            return Reply::json(offer, r.status);
        }
        return Reply::json(shape(QStringLiteral("collection"), saved), r.status);
    }
    // Adding and removing share one block, because both begin by taking the product out of the
    // list.
    const bool add = call.is("POST", { "collections", "#", "#" });
    if (add || call.is("DELETE", { "collections", "#", "#" })) {
        // A reference to the store itself: the change made through the iterator below is the
        // change to the held record.
        auto &all = m_state.kind(QStringLiteral("collections"));
        auto c = all.find(call.id(1));
        if (c == all.end())
            return Reply::refuse(404, QStringLiteral("No collection %1.").arg(call.id(1)));
        if (!mayChange(call, *c, QStringLiteral("Collection")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        const qint64 productId = call.id(2);
        if (!m_state.find(QStringLiteral("products"), productId))
            return Reply::refuse(422, QStringLiteral("The selected product id is invalid."));
        QJsonArray ids = c->value(QStringLiteral("product_ids")).toArray();
        // Runs from the end, so that removing an entry does not shift those still to be looked at,
        // and clears repeats as well.
        for (qsizetype i = ids.size() - 1; i >= 0; --i)
            if (readWhole(ids.at(i)) == productId)
                ids.removeAt(i);
        // Appended after the removal, so a product is listed once and one added again moves to the
        // end: [4, 7, 9] with 7 added becomes [4, 9, 7], with 7 removed [4, 9].
        if (add)
            ids.append(productId);
        c->insert(QStringLiteral("product_ids"), ids);
        return Reply::json(shape(QStringLiteral("collection"), expandCollection(*c)));
    }
    // Both values are in the path: "collections/update_status/12/0" sets collection 12 to status
    // 0, which takes it out of the general list above, where only status 1 is shown.
    if (call.is("POST", { "collections", "update_status", "#", "#" })) {
        auto &all = m_state.kind(QStringLiteral("collections"));
        auto c = all.find(call.id(2));
        if (c == all.end())
            return Reply::refuse(404, QStringLiteral("No collection %1.").arg(call.id(2)));
        if (!mayChange(call, *c, QStringLiteral("Collection")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        c->insert(QStringLiteral("status"), call.id(3));
        return Reply::json(shape(QStringLiteral("collection"), expandCollection(*c)));
    }
    if (call.is("DELETE", { "collections", "#" }))
        return drop(call, QStringLiteral("collections"), call.id(1), QStringLiteral("Collection"));

    // ---- the feed, follows and gifts ----
    if (call.is("GET", { "v1", "feeds" })) {
        const QString type = call.arg(QStringLiteral("type"));
        const qint64 typeId = call.arg(QStringLiteral("type_id")).toLongLong();
        // Each filter applies only when given: an empty type or an id of 0 lets every entry
        // through. Only status 1 is shown in all cases.
        return records(
            QStringLiteral("feeds"),
            [&](const QJsonObject &f) {
                return (type.isEmpty() || f.value(QStringLiteral("type")).toString() == type)
                    && (!typeId || whole(f, "type_id") == typeId) && whole(f, "status") == 1;
            },
            [&](QJsonObject f) {
                // Collections carry their own products, so they take another expansion and shape.
                // An entry whose item is gone is sent without "feedable".
                const bool box = f.value(QStringLiteral("type")).toString() == QLatin1String("collection");
                if (const auto item
                    = m_state.find(storeOf(f.value(QStringLiteral("type")).toString()), whole(f, "type_id")))
                    f.insert(QStringLiteral("feedable"),
                        box ? shape(QStringLiteral("collection"), expandCollection(*item))
                            : shape(QStringLiteral("product"), expandProduct(*item, false)));
                return f;
            },
            QStringLiteral("feed"));
    }
    if (call.is("POST", { "follows" })) {
        // "status" is the state wanted: true follows, false stops following;
        // either sent again leaves it as it is.
        const QString problem = unlike(
            call.body, { { "type", Sent::Text }, { "type_id", Sent::Whole }, { "status", Sent::Flag } });
        if (!problem.isEmpty())
            return Reply::refuse(422, problem);
        const QString type = call.body.value(QStringLiteral("type")).toString();
        const qint64 typeId = readWhole(call.body.value(QStringLiteral("type_id")));
        if (!m_state.find(storeOf(type), typeId))
            return Reply::refuse(422, QStringLiteral("The selected %1 does not exist.").arg(type));
        const bool follows = call.body.value(QStringLiteral("status")).toBool();
        auto &held = m_state.kind(QStringLiteral("follows"));
        // One follow per user, type and id is expected, so the loop answers at the first match.
        for (auto f = held.begin(); f != held.end(); ++f)
            if (whole(*f, "user_id") == me && f->value(QStringLiteral("type")).toString() == type
                && whole(*f, "type_id") == typeId) {
                // Already followed: the held record is the answer and no second one is made, which
                // would raise the shop's count.
                if (follows)
                    return Reply::json(*f);
                // Copied before the erase, since the iterator points to nothing afterwards.
                // Returning at once also keeps the loop from stepping on with it.
                QJsonObject out = *f;
                out.insert(QStringLiteral("status"), 0);
                held.erase(f);
                return Reply::json(out);
            }
        // Nothing was followed and nothing is wanted: the reply shows status 0 in the same form,
        // and nothing is stored.
        if (!follows)
            return Reply::json(
                QJsonObject { { QStringLiteral("type"), type }, { QStringLiteral("type_id"), typeId },
                    { QStringLiteral("user_id"), me }, { QStringLiteral("status"), 0 } });
        QJsonObject follow { { QStringLiteral("type"), type }, { QStringLiteral("type_id"), typeId },
            { QStringLiteral("status"), 1 } };
        return keep(call, QStringLiteral("follows"), QString(), follow, QString());
    }
    if (call.is("POST", { "gifts" })) {
        QJsonObject gift = call.body;
        // Without its id a gift cannot replace one already held; each one sent is a new record.
        gift.remove(QStringLiteral("id"));
        gift.insert(QStringLiteral("status"), 1);
        return keep(call, QStringLiteral("gifts"), QString(), gift, QString());
    }

    // ---- notifications ----
    if (call.is("GET", { "notifications" }))
        return records(
            QStringLiteral("notifications"), [&](const QJsonObject &n) { return whole(n, "user_id") == me; },
            [](QJsonObject n) {
                // The id goes out as text, "n12" for notification 12. The route for marking as
                // read takes it back in that form.
                n.insert(QStringLiteral("id"), QStringLiteral("n%1").arg(whole(n, "id")));
                return n;
            },
            QStringLiteral("notification"));
    if (call.is("GET", { "notifications", "read", "all" }) || call.is("GET", { "notifications", "#" })) {
        // Two routes meet here and the number of segments tells them apart:
        // "notifications/read/all" has three, "notifications/n12" two.
        const bool all = call.parts.size() == 3;
        // Skips the leading "n" when there is one, so "n12" and "12" both give 12. For the route
        // that marks all, the value is not used.
        const qint64 one = call.parts.value(1).mid(call.parts.value(1).startsWith(u'n') ? 1 : 0).toLongLong();
        // The loop takes references, so the mark is written on the held records. Only the user's
        // own are touched, and an id that is not theirs changes nothing and gets the same empty
        // answer.
        for (QJsonObject &n : m_state.kind(QStringLiteral("notifications")))
            if (whole(n, "user_id") == me && (all || whole(n, "id") == one))
                n.insert(QStringLiteral("read_at"), now());
        m_state.save();
        return Reply::json(QJsonObject {});
    }

    // ---- reviews ----
    if (call.is("GET", { "reviews" })) {
        const QString type = call.arg(QStringLiteral("type"));
        const qint64 typeId = call.arg(QStringLiteral("type_id")).toLongLong();
        return records(
            QStringLiteral("reviews"),
            [&](const QJsonObject &r) {
                // Either filter may be left out; a review's status plays no part here.
                return (type.isEmpty() || r.value(QStringLiteral("type")).toString() == type)
                    && (!typeId || whole(r, "type_id") == typeId);
            },
            [&](QJsonObject r) {
                r.insert(QStringLiteral("user"), userCard(whole(r, "user_id")));
                return r;
            },
            QStringLiteral("review"));
    }
    if (call.is("POST", { "reviews", "can" })) {
        // A buyer reviews what they bought, once; the review held is answered.
        const QString type = call.body.value(QStringLiteral("type")).toString();
        const qint64 typeId = readWhole(call.body.value(QStringLiteral("type_id")));
        // The held review is looked for first, so someone who has already reviewed gets it back to
        // edit without their orders being read.
        if (const auto held = m_state.findWhere(QStringLiteral("reviews"), [&](const QJsonObject &r) {
                return whole(r, "user_id") == me && r.value(QStringLiteral("type")).toString() == type
                    && whole(r, "type_id") == typeId;
            }))
            return Reply::json(shape(QStringLiteral("review"), *held));
        // Looks through the lines of the user's orders for the item. The state of an order is not
        // considered.
        bool bought = false;
        for (const QJsonObject &o : m_state.records(QStringLiteral("orders")))
            if (whole(o, "user_id") == me)
                for (const QJsonValue &l : o.value(QStringLiteral("products")).toArray())
                    bought = bought || whole(l.toObject(), "product_id") == typeId;
        // The answer is a bare JSON text, quotes included, and is written by hand because
        // Reply::json takes only objects and arrays.
        if (!bought)
            return Reply { 200, "\"no\"", "application/json" };
        // The id of 0 says that the review is not written yet. POST "reviews" drops a 0 id, so
        // this object can be filled in and sent back as a new review.
        return Reply::json(QJsonObject { { QStringLiteral("id"), 0 }, { QStringLiteral("type"), type },
            { QStringLiteral("type_id"), typeId } });
    }
    if (call.is("POST", { "reviews" })) {
        QString problem;
        QJsonObject review = readBody(QStringLiteral("review"), call.body, &problem);
        if (!problem.isEmpty())
            return Reply::refuse(422, problem);
        const double score = readDecimal(review.value(QStringLiteral("score")));
        // Both ends are allowed, and so are fractions between them: 4.5 passes, 0.5 and 5.5 do
        // not.
        if (score < 1 || score > 5)
            return Reply::refuse(422, QStringLiteral("The score must be between 1 and 5."));
        // An id of 0 stands for no id; removed, so that a new review is not stored under it.
        if (!whole(review, "id"))
            review.remove(QStringLiteral("id"));
        review.insert(QStringLiteral("status"), 1);
        return keep(call, QStringLiteral("reviews"), QStringLiteral("review"), review, QString());
    }
    if (call.is("DELETE", { "reviews", "#" }))
        return drop(call, QStringLiteral("reviews"), call.id(1), QString());

    // ---- visits ----
    if (call.is("POST", { "views" })) {
        const QString type = call.body.value(QStringLiteral("type")).toString();
        // In this request "id" is that of the page or item seen, not of the visit; it is stored as
        // "type_id".
        const qint64 typeId = readWhole(call.body.value(QStringLiteral("id")));
        // A visit counts for the shop whose page or item was seen.
        qint64 shopId = type == QLatin1String("shop") ? typeId : 0;
        // For anything but a shop, the shop is read from the item. If the item is not found the
        // visit is still recorded, under shop 0, and so shows in no shop's list.
        if (!shopId)
            if (const auto item = m_state.find(storeOf(type), typeId))
                shopId = whole(*item, "shop_id");
        // The shop is written on the visit itself, so the list of a shop's visits needs no lookup
        // of each item.
        m_state.put(QStringLiteral("views"),
            QJsonObject { { QStringLiteral("type"), type }, { QStringLiteral("type_id"), typeId },
                { QStringLiteral("shop_id"), shopId }, { QStringLiteral("user_id"), me },
                { QStringLiteral("city_id"), 1 }, { QStringLiteral("country_id"), 1 },
                { QStringLiteral("created_at"), now() } });
        return Reply::json(QJsonObject {});
    }
    if (call.is("GET", { "views" })) {
        // A shop must be named, and its visits are for its owner and staff.
        if (!shop || !memberOf(me, shop))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        return records(
            QStringLiteral("views"), [&](const QJsonObject &v) { return whole(v, "shop_id") == shop; },
            [](QJsonObject v) { return v; }, QStringLiteral("view"));
    }
    if (call.is("GET", { "views_statistics" }))
        return viewStatistics(call);

    // ---- conversations ----
    if (call.is("GET", { "chats" })) {
        const QString type = call.arg(QStringLiteral("type"));
        return records(
            QStringLiteral("chats"),
            [&](const QJsonObject &c) {
                // With a shop named, the list is the shop's and its "type" is not looked at.
                // Someone who neither owns it nor works there gets an empty page rather than a
                // refusal.
                if (shop)
                    return whole(c, "shop_id") == shop && memberOf(me, shop);
                return member(c, me)
                    && (type.isEmpty() || c.value(QStringLiteral("type")).toString() == type);
            },
            [&](QJsonObject c) { return expandChat(c, me); }, QStringLiteral("chat"));
    }
    if (call.is("POST", { "chats", "#" })) {
        // The conversation by its id, else the one about {"type", "oid"},
        // made when there is none yet.
        std::optional<QJsonObject> chat = m_state.find(QStringLiteral("chats"), call.id(1));
        const QString type = call.body.value(QStringLiteral("type")).toString();
        const qint64 oid = readWhole(call.body.value(QStringLiteral("oid")));
        // Only conversations the user takes part in are searched, so two buyers asking about the
        // same product each get their own.
        if (!chat && !type.isEmpty())
            chat = m_state.findWhere(QStringLiteral("chats"), [&](const QJsonObject &c) {
                return member(c, me) && c.value(QStringLiteral("type")).toString() == type
                    && whole(c, "type_id") == oid;
            });
        // Matters for a conversation found by its id, which may be anyone's: the people in it and
        // the shop's owner and staff may open it.
        if (chat && !member(*chat, me) && !memberOf(me, whole(*chat, "shop_id")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        if (!chat) {
            const auto item = m_state.find(storeOf(type), oid);
            if (!item)
                return Reply::refuse(404, QStringLiteral("No %1 %2 to talk about.").arg(type).arg(oid));
            // Talking about a shop, the id sent is the shop; otherwise the shop is the one the
            // item belongs to, 0 when it has none.
            const qint64 shopId = type == QLatin1String("shop") ? oid : whole(*item, "shop_id");
            const auto shopRecord = m_state.find(QStringLiteral("shops"), shopId);
            // Who is on the other side: the user named, else the shop's owner, else the item's own
            // user when no shop is found. If user 9 opens a talk on product 31 of shop 7, owned by
            // user 4, "shop_id" is 7 and "user_ids" is [9, 4].
            const qint64 other = type == QLatin1String("user")
                ? oid
                : (shopRecord ? whole(*shopRecord, "user_id") : whole(*item, "user_id"));
            QJsonObject made { { QStringLiteral("type"), type }, { QStringLiteral("type_id"), oid },
                { QStringLiteral("shop_id"), shopId }, { QStringLiteral("creator_id"), me },
                { QStringLiteral("status"), 1 }, { QStringLiteral("user_ids"), QJsonArray { me, other } },
                { QStringLiteral("created_at"), now() }, { QStringLiteral("updated_at"), now() } };
            const qint64 id = m_state.put(QStringLiteral("chats"), made);
            // Read back from the store, so that the conversation sent has its new id.
            chat = m_state.find(QStringLiteral("chats"), id);
        }
        return Reply::json(shape(QStringLiteral("chat"), expandChat(*chat, me)));
    }
    if (call.is("DELETE", { "chats", "#" })) {
        const auto chat = m_state.find(QStringLiteral("chats"), call.id(1));
        // Only someone in the conversation may delete it. Others, the shop's staff included, get
        // the same answer as for an id that does not exist.
        if (!chat || !member(*chat, me))
            return Reply::refuse(404, QStringLiteral("No conversation %1.").arg(call.id(1)));
        m_state.kind(QStringLiteral("chats")).remove(call.id(1));
        return Reply::json(QJsonObject {});
    }
    if (call.is("GET", { "chats", "accept", "#" })) {
        auto &chats = m_state.kind(QStringLiteral("chats"));
        auto chat = chats.find(call.id(2));
        if (chat == chats.end())
            return Reply::refuse(404, QStringLiteral("No conversation %1.").arg(call.id(2)));
        QJsonArray ids = readList(chat->value(QStringLiteral("user_ids")));
        // Accepting twice leaves the list as it is, so a person is not shown two times among the
        // "users".
        if (!ids.contains(QJsonValue(me)))
            ids.append(me);
        chat->insert(QStringLiteral("user_ids"), ids);
        return Reply::json(shape(QStringLiteral("chat"), expandChat(*chat, me)));
    }
    if (call.is("GET", { "messages" }) && call.query.hasQueryItem(QStringLiteral("chats"))) {
        // The messages of several conversations ("chats": their ids, by
        // commas) the user may read; with "last", the newest of each.
        QSet<qint64> asked;
        // Conversations that are not held or not the user's to read are dropped without a word, so
        // the others still come. If none is left, the page is empty.
        for (const QString &id : call.arg(QStringLiteral("chats")).split(u',', Qt::SkipEmptyParts))
            if (const auto chat = m_state.find(QStringLiteral("chats"), id.trimmed().toLongLong()))
                if (member(*chat, me) || memberOf(me, whole(*chat, "shop_id")))
                    asked.insert(whole(*chat, "id"));
        QHash<qint64, qint64> newest; // chat -> its newest message
        // Keeps the highest id seen per conversation, starting from the 0 that value() gives for a
        // missing key: ids 3, 8 and 5 leave 8. This takes a higher id to be a later message.
        for (const QJsonObject &m : m_state.records(QStringLiteral("messages")))
            if (asked.contains(whole(m, "chat_id")))
                newest[whole(m, "chat_id")] = std::max(newest.value(whole(m, "chat_id")), whole(m, "id"));
        // The presence of "last" is what counts; its value is not read.
        const bool last = call.query.hasQueryItem(QStringLiteral("last"));
        return records(
            QStringLiteral("messages"),
            [&](const QJsonObject &m) {
                return asked.contains(whole(m, "chat_id"))
                    && (!last || newest.value(whole(m, "chat_id")) == whole(m, "id"));
            },
            [&](QJsonObject m) { return expandMessage(m, me); }, QStringLiteral("message"));
    }
    if (call.is("GET", { "messages" })) {
        const auto chat
            = m_state.find(QStringLiteral("chats"), call.arg(QStringLiteral("chat_id")).toLongLong());
        if (!chat)
            return Reply::refuse(422, QStringLiteral("The selected chat id is invalid."));
        // The same rule as for opening the conversation: the people in it, or the shop's owner and
        // staff.
        if (!member(*chat, me) && !memberOf(me, whole(*chat, "shop_id")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        return records(
            QStringLiteral("messages"),
            [&](const QJsonObject &m) { return whole(m, "chat_id") == whole(*chat, "id"); },
            [&](QJsonObject m) { return expandMessage(m, me); }, QStringLiteral("message"));
    }
    if (call.is("POST", { "messages" })) {
        auto &chats = m_state.kind(QStringLiteral("chats"));
        // A message made on the device leaves its own "chat_id" 0 and names
        // its conversation in "chat", the conversation's JSON text.
        qint64 chatId = readWhole(call.body.value(QStringLiteral("chat_id")));
        // Tried only when "chat_id" is 0. Text that is not valid JSON parses to an empty object
        // and gives no usable id, which ends in the refusal below.
        if (!chatId)
            chatId = readWhole(
                QJsonDocument::fromJson(call.body.value(QStringLiteral("chat")).toString().toUtf8())
                    .object()
                    .value(QStringLiteral("id")));
        // Kept as an iterator into the store, since the conversation itself is changed once the
        // message is in.
        auto chat = chats.find(chatId);
        if (chat == chats.end())
            return Reply::refuse(422, QStringLiteral("The selected chat id is invalid."));
        if (!member(*chat, me) && !memberOf(me, whole(*chat, "shop_id")))
            return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        const QString type = call.body.value(QStringLiteral("type")).toString();
        // A text's words are the "content" of its "messageable", sent as
        // JSON text.
        const QJsonObject content
            = QJsonDocument::fromJson(call.body.value(QStringLiteral("messageable")).toString().toUtf8())
                  .object();
        // Going through a variant turns a number into its digits: a content of 42 sent unquoted
        // becomes "42", where toString on the JSON value would give an empty text.
        const QString text = content.value(QStringLiteral("content")).toVariant().toString();
        if (type == QLatin1String("text") && text.trimmed().isEmpty())
            return Reply::refuse(422, QStringLiteral("A message needs a text."));
        // Writer and conversation come from the signed-in user and the record found, not from the
        // request. A missing "uuid" leaves the key out, and expandMessage then makes one up from
        // the message's id.
        QJsonObject message { { QStringLiteral("chat_id"), whole(*chat, "id") },
            { QStringLiteral("user_id"), me },
            { QStringLiteral("type"), type.isEmpty() ? QStringLiteral("text") : type },
            { QStringLiteral("text"), text }, { QStringLiteral("status"), 1 },
            { QStringLiteral("uuid"), call.body.value(QStringLiteral("uuid")) },
            { QStringLiteral("created_at"), now() }, { QStringLiteral("updated_at"), now() } };
        const qint64 id = m_state.put(QStringLiteral("messages"), message);
        // Touches the conversation as well, so its date follows its latest message.
        chat->insert(QStringLiteral("updated_at"), now());
        return Reply::json(shape(QStringLiteral("message"),
                               expandMessage(*m_state.find(QStringLiteral("messages"), id), me)),
            201);
    }
    if (call.is("POST", { "chats", "messages", "reads" })) {
        QJsonArray read;
        // Ids with no message held are skipped, so the answer may be shorter than the list sent.
        for (const QJsonValue &id : readList(call.body.value(QStringLiteral("reads"))))
            if (const auto m = m_state.find(QStringLiteral("messages"), readWhole(id)))
                read.append(shape(QStringLiteral("message"), expandMessage(*m, me)));
        return Reply::json(read);
    }
    // Reached only when no test above matched, as each matching branch returns a reply of its own,
    // refusals included.
    return std::nullopt;
}

} // namespace sandbox
