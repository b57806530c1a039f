/*
 * Reads and writes a conversation as JSON, answers what the views show of it, and merges messages
 * into it through a hashed index. The type text steers much of this: fromJson() and setChatable()
 * fill the typed record it names, and toJson(), getTitle() and getPhoto() read that record. A
 * merge asks MessageIndex::find() for a position, changes the list, then reports the position
 * through added(), which keeps the index in step without a rebuild. The index and the parsed dates
 * are mutable caches, so even const calls write to the object, and threads sharing one Chat need a
 * lock.
 */
#include "features/chat/models/Chat.h"

#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDate.h"
#include "core/json/JsonDateKey.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "models/support/Fields.h"

#include <QtMath>

#include <utility>

using namespace Qt::StringLiterals;
namespace rec = record;

namespace {

// Used for reading alone: toJson() writes these keys by hand, so a field added here must be added
// there too.
constexpr auto chatFields = FieldList {
    rec::field<&Chat::id>(u"id", rec::rd::Whole {}, rec::Read),
    rec::field<&Chat::status>(u"status", rec::rd::Whole {}, rec::Read),
    rec::field<&Chat::type>(u"type", rec::rd::Text {}, rec::Read),
    rec::field<&Chat::typeId>(u"type_id", rec::rd::Whole {}, rec::Read),
    rec::field<&Chat::creatorId>(u"creator_id", rec::rd::Whole {}, rec::Read),
    rec::field<&Chat::guestId>(u"guest_id", rec::rd::Whole {}, rec::Read),
    rec::field<&Chat::description>(u"description", rec::rd::Text {}, rec::Read),
};

Json guestJson(const Guest &guest)
{
    // The token is the guest's credential: it stays in the session.
    Guest shown = guest;
    shown.token.clear();
    return shown.toJson();
}

template<class T> QList<T> listOf(const JsonIn &in, QStringView key)
{
    return in.list<T>(key);
}

// Skips null pointers as well as empty texts; the order of the list is the order of preference.
QString firstSet(std::initializer_list<const QString *> values)
{
    for (const QString *v : values)
        if (v && !v->isEmpty())
            return *v;
    return {};
}

QString idText(const std::optional<qint64> &id)
{
    return QString::number(id.value_or(0));
}

QString priced(const QString &key, qint64 number, const QString &currency, double amount)
{
    return tr_(key,
        { { u"number"_s, QVariant(QString::number(number)) },
            { u"amount"_s, QVariant(formatPrice(currency, amount)) } });
}

} // namespace

Pagination Chat::initialPagination()
{
    Pagination p;
    p.perPage = 500;
    p.orderBy = u"created_at"_s;
    p.direction = u"DESC"_s;
    return p;
}

Chat Chat::fromJson(const JsonIn &in)
{
    Chat c;
    c.messages = listOf<Message>(in, u"messages");
    c.users = listOf<User>(in, u"users");
    c.guests = listOf<Guest>(in, u"guests");
    // Must come before the chatable is read, since c.type, filled here, chooses the record's
    // class.
    rec::readFields(c, in, chatFields);
    c.creator = in.nested<User>(u"creator");
    c.guest = in.nested<Guest>(u"guest");
    if (const std::optional<JsonIn> meta = in.object(u"pagination"))
        c.pagination = Pagination::fromJson(*meta);
    else
        c.pagination = initialPagination();
    c.createdAt = in.raw(u"created_at");
    c.updatedAt = in.raw(u"updated_at");
    if (in.has(u"chatable")) {
        const QString &t = c.type;
        // Works out the record class from the member it is given, so one lambda serves all the
        // kinds. The generic chatable is set only when a record was really there; otherwise it
        // stays invalid and hasChatable() is false.
        auto take = [&](auto &typed) {
            using T = std::decay_t<decltype(*typed)>;
            typed = in.nested<T>(u"chatable");
            if (typed)
                c.chatable = QVariant::fromValue(*typed);
        };
        if (t == u"product")
            take(c.product);
        else if (t == u"collection")
            take(c.collection);
        else if (t == u"ad")
            take(c.ad);
        else if (t == u"cart")
            take(c.cart);
        else if (t == u"order")
            take(c.order);
        else if (t == u"group")
            take(c.group);
        else if (t == u"shop")
            take(c.shop);
        else if (t == u"user")
            take(c.user);
        else if (t == u"friend")
            take(c.friendRecord);
        else if (t == u"gift")
            take(c.gift);
        else if (t == u"search")
            take(c.search);
    }
    // Comes after the messages are read, because the search text is derived from them and is not
    // taken from the JSON.
    c.rebuildMessagesText();
    return c;
}

void Chat::rebuildMessagesText()
{
    QStringList parts;
    if (messages)
        for (const Message &m : *messages) {
            // A message that is not text adds a blank for its body, so its caption can still be
            // found. A text "hi" with the caption "there" adds "hi there".
            const QString body = m.type == u"text" ? (m.text ? m.text->content : QString()) : u" "_s;
            parts << body + u' ' + m.caption;
        }
    messagesText = parts.join(u' ');
}

Json Chat::toJson() const
{
    JsonOut out;
    out.whole("id", id);
    out.whole("status", status);
    out.text("type", type);
    out.whole("type_id", typeId);
    // Stays an empty object when the type is unknown or its record is absent, which is what the
    // test after the chain looks for.
    Json typed = Json::object();
    if (type == u"product" && product)
        typed = product->toJson();
    else if (type == u"collection" && collection)
        typed = collection->toJson();
    else if (type == u"ad" && ad)
        typed = ad->toJson();
    else if (type == u"cart" && cart)
        typed = cart->toJson();
    else if (type == u"order" && order)
        typed = order->toJson();
    else if (type == u"group" && group)
        typed = group->toJson();
    else if (type == u"shop" && shop)
        typed = shop->toJsonSimple();
    else if (type == u"user" && user)
        typed = user->toJson();
    else if (type == u"friend" && friendRecord)
        typed = friendRecord->toJson();
    else if (type == u"gift" && gift)
        typed = gift->toJson();
    else if (type == u"search" && search)
        typed = search->toJson();
    // No record about it: kept as null, which reads back as none.
    if (typed.isObject() && typed.keys().isEmpty())
        out.null("chatable");
    else
        out.json("chatable", typed);
    out.whole("creator_id", creatorId);
    out.whole("guest_id", guestId);
    out.text("description", description);
    out.nested("creator", creator);
    if (guest)
        out.json("guest", guestJson(*guest));
    else
        out.null("guest");
    if (pagination)
        out.json("pagination", pagination->toJson());
    else
        out.null("pagination");
    out.nested("user", user);
    // The shop is written here in full whatever the type is, while a shop conversation's chatable
    // holds the simple form.
    if (shop)
        out.json("shop", shop->toJson());
    else
        out.null("shop");
    out.listTextOrNull("messages", messages);
    out.listTextOrNull("users", users);
    // The list goes out as a text that itself contains JSON, with the word "null" for no list. It
    // is built by hand so that each guest passes through guestJson(), which clears the token.
    if (guests) {
        Json list = Json::array();
        for (const Guest &g : *guests)
            list.append(guestJson(g));
        out.text("guests", list.dumpText());
    } else {
        out.text("guests", u"null"_s);
    }
    out.json("created_at", createdAt);
    out.json("updated_at", updatedAt);
    return out.take();
}

Json Chat::toServerJson() const
{
    JsonOut out;
    out.whole("id", id);
    out.whole("status", status);
    out.text("type", type);
    out.whole("type_id", typeId);
    out.text("description", description);
    return out.take();
}

void Chat::setChatable(const QVariant &record)
{
    // A view with no record at hand passes null: the conversation then has
    // none, as one opened without it.
    chatable = record.isNull() ? QVariant() : record;
    // A record that cannot be converted to the class of this kind leaves the typed member as it
    // was, though chatable has already been replaced.
    auto put = [&](auto &typed) {
        using T = std::decay_t<decltype(*typed)>;
        if (record.canConvert<T>())
            typed = record.value<T>();
    };
    if (type == u"product")
        put(product);
    else if (type == u"collection")
        put(collection);
    else if (type == u"ad")
        put(ad);
    else if (type == u"cart")
        put(cart);
    else if (type == u"order")
        put(order);
    else if (type == u"group")
        put(group);
    else if (type == u"shop")
        put(shop);
    else if (type == u"user")
        put(user);
    else if (type == u"friend")
        put(friendRecord);
    else if (type == u"gift")
        put(gift);
    else if (type == u"search")
        put(search);
}

bool Chat::seenByOther(const ChatViewer &viewer) const
{
    // A guest viewer gets false here whatever the ids are, and so sees the titles and pictures
    // meant for the one who opened the conversation.
    return viewer.signedIn && viewer.userId != creatorId;
}

QString Chat::creatorName() const
{
    if (creator) {
        const QString n = firstSet({ &creator->name, &creator->firstname, &creator->username });
        if (!n.isEmpty())
            return n;
    }
    if (guest && !guest->name.isEmpty())
        return guest->name;
    // With no name to show, creator id 7 becomes "#U-7".
    return u"#U-"_s + QString::number(creatorId);
}

// Each kind falls back from its record's own text to a tag with a number, taken from the record if
// held and else from typeId: an untitled product 12 is "#P-12". A type not handled here shows its
// own name, as in "#ad-5".
QString Chat::getTitle(const ChatViewer &viewer) const
{
    if (type == u"product") {
        if (product && !product->title.isEmpty())
            return product->title;
        return u"#P-"_s + QString::number(product ? product->id : typeId);
    }
    if (type == u"collection") {
        if (collection && !collection->title.isEmpty())
            return collection->title;
        return u"#C-"_s + (collection ? idText(collection->id) : QString::number(typeId));
    }
    // Without the record the title is still built, from typeId, an empty currency and the amount
    // 0.
    if (type == u"group")
        return priced(u"Order #G-@number - @amount"_s, group ? group->id.value_or(typeId) : typeId,
            group ? group->currencyCode : QString(), group ? group->groupTotal : 0);
    if (type == u"cart")
        return priced(u"Cart #C-@number - @amount"_s, cart ? cart->id.value_or(typeId) : typeId,
            cart ? cart->currencyCode : QString(), cart ? cart->getTotal() : 0);
    if (type == u"order")
        return priced(u"Order #O-@number - @amount"_s, order ? order->id.value_or(typeId) : typeId,
            order ? order->currencyCode : QString(), order ? order->getTotal() : 0);
    if (type == u"shop") {
        const QString shopTitle = shop && !shop->title.isEmpty()
            ? shop->title
            : u"#S-"_s + QString::number(shop ? shop->id : typeId);
        // Others see who is asking, as in "Ann - Shoes"; the one who opened it sees just the shop.
        return seenByOther(viewer) ? creatorName() + u" - "_s + shopTitle : shopTitle;
    }
    if (type == u"gift")
        return gift && !gift->info.isEmpty() ? gift->info : tr_(u"Gift"_s);
    if (type == u"search")
        return u"Search-"_s + (search && !search->term.isEmpty() ? search->term : QString::number(typeId));
    if (type == u"user") {
        // Each side sees the other: a signed-in viewer who did not open the conversation gets its
        // creator's name, any other viewer gets the user it is about.
        if (seenByOther(viewer)) {
            const QString n
                = creator ? firstSet({ &creator->name, &creator->firstname, &creator->username }) : QString();
            return n.isEmpty() ? u"#U-"_s + QString::number(creatorId) : n;
        }
        const QString n = user ? firstSet({ &user->name, &user->firstname, &user->username }) : QString();
        return n.isEmpty() ? u"#U-"_s + QString::number(user ? user->id : typeId) : n;
    }
    if (type == u"friend") {
        const QString n = friendRecord
            ? firstSet({ &friendRecord->name, &friendRecord->displayName, &friendRecord->fullPhone })
            : QString();
        return n.isEmpty() ? u"#F-"_s + QString::number(friendRecord ? friendRecord->id : typeId) : n;
    }
    return u"#"_s + type + u"-"_s + QString::number(typeId);
}

QString Chat::getPhoto(const ChatViewer &viewer) const
{
    if (type == u"product")
        return product ? product->getPhotoUrl() : QString();
    if (type == u"group") {
        if (!group)
            return {};
        // The first cart decides when there are carts: if it has no shop the result is empty, and
        // the orders are not tried.
        if (!group->carts.isEmpty())
            return group->carts.first().shop ? group->carts.first().shop->image : QString();
        if (!group->orders.isEmpty())
            return group->orders.first().shop ? group->orders.first().shop->image : QString();
        return {};
    }
    if (type == u"cart")
        return cart && cart->shop ? cart->shop->image : QString();
    if (type == u"order")
        return order && order->shop ? order->shop->image : QString();
    if (type == u"collection")
        return collection ? collection->photo : QString();
    if (type == u"shop") {
        if (seenByOther(viewer))
            return creator ? creator->avatar : QString();
        return shop ? shop->image : QString();
    }
    if (type == u"search")
        return search && search->photo ? search->photo->urlText() : QString();
    if (type == u"user") {
        if (seenByOther(viewer))
            return creator ? creator->avatar : QString();
        return user ? user->avatar : QString();
    }
    if (type == u"friend")
        return friendRecord ? friendRecord->avatar : QString();
    return {};
}

const Message *Chat::getLastMessage() const
{
    if (!messages || messages->isEmpty())
        return nullptr;
    // Points into the held list, so it must not be kept past a change to the messages.
    return &messages->last();
}

QString Chat::getSubTitle() const
{
    const Message *last = getLastMessage();
    return last ? last->getContent() : QString();
}

QString Chat::subIcon() const
{
    const Message *last = getLastMessage();
    return last ? last->iconName() : QString();
}

QList<Message> Chat::unReadMessages(const ChatViewer &viewer) const
{
    QList<Message> out;
    if (!messages)
        return out;
    // User and guest ids are separate ranges, so a read mark counts only when kind and id both
    // match: user 5 having read a message says nothing about guest 5.
    const QString kind = viewer.signedIn ? u"user"_s : u"guest"_s;
    const qint64 reader = viewer.signedIn ? viewer.userId : viewer.guestId;
    for (const Message &m : *messages) {
        bool read = false;
        for (const Read &r : m.reads)
            if (r.type == kind && r.typeId == reader) {
                read = true;
                break;
            }
        if (!read)
            out.append(m);
    }
    return out;
}

int Chat::unReadCount(const ChatViewer &viewer) const
{
    return int(unReadMessages(viewer).size());
}

QDateTime Chat::updatedDate() const
{
    if (!updatedAt.isString())
        return QDateTime::currentDateTime();
    // The date is parsed again only when updatedAt differs from the text it was last read from. A
    // text that does not parse is not remembered, so each call tries again and answers with the
    // present time.
    if (!m_updated.isValid() || m_updatedFrom != updatedAt) {
        const std::optional<MicroDateTime> at = parseDateTime(updatedAt.toText());
        if (!at)
            return QDateTime::currentDateTime();
        m_updatedFrom = updatedAt;
        m_updated = at->dateTime;
    }
    return m_updated;
}

qint64 Chat::updatedSecs() const
{
    if (!updatedAt.isString())
        return QDateTime::currentSecsSinceEpoch();
    if (!m_updatedSecs || m_secsFrom != updatedAt) {
        // A failed parse leaves this empty, which makes the next call parse again even though
        // m_secsFrom still names an older text.
        m_updatedSecs = parseSecsSinceEpoch(updatedAt.toText());
        if (!m_updatedSecs)
            return QDateTime::currentSecsSinceEpoch();
        m_secsFrom = updatedAt;
    }
    return *m_updatedSecs;
}

QString Chat::key() const
{
    if (id > 0)
        return QString::number(id);
    // With id 0 this gives for example "product/12"; the key changes once the server's id is set.
    return type + u'/' + QString::number(typeId);
}

// ---- Held messages ----------------------------------------------------------------------------

namespace {

quint64 idKey(qint64 id)
{
    // The shift leaves the low bit 0, so id 5 becomes 10. Callers pass ids above 0, so the result
    // is never 0, the mark of an empty slot.
    return quint64(id) << 1;
}

// Seeded: uuids come from other people's programs.
quint64 uuidKey(const QString &uuid)
{
    // The low bit is set to 1, so a hash of 5 becomes 11 and cannot meet an id's key or the empty
    // mark.
    return (quint64(qHash(uuid, QHashSeed::globalSeed())) << 1) | 1;
}

} // namespace

std::size_t MessageIndex::home(quint64 key) const
{
    // The mask works as a remainder only while the slot count is a power of two: 64 slots give the
    // mask 63. build() and put() keep to such sizes.
    return qHash(key, QHashSeed::globalSeed()) & (m_slots.size() - 1);
}

void MessageIndex::grow(std::size_t capacity) const
{
    // The new table is in place before anything is moved, because home() depends on its size.
    // Every used slot moves to a free one without comparing keys, so uuid entries sharing a key
    // all survive and m_used stays right.
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(capacity));
    for (const Slot &s : old) {
        if (!s.key)
            continue;
        std::size_t i = home(s.key);
        while (m_slots[i].key)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = s;
    }
}

void MessageIndex::put(quint64 key, qsizetype at, bool unique) const
{
    // At most three quarters full, so that a probe ends soon.
    if ((m_used + 1) * 4 > m_slots.size() * 3)
        grow(std::max<std::size_t>(64, m_slots.size() * 2));
    std::size_t i = home(key);
    for (; m_slots[i].key; i = (i + 1) & (m_slots.size() - 1))
        if (m_slots[i].key == key && (unique || m_slots[i].at == at)) {
            m_slots[i].at = at;
            return;
        }
    m_slots[i] = { key, at };
    ++m_used;
}

void MessageIndex::build(const QList<Message> &messages) const
{
    // Room for two keys a message without growing on the way: 100 messages ask for 300 slots and
    // get 512, for at most 200 entries.
    m_slots.assign(std::max<std::size_t>(64, qNextPowerOfTwo(quint64(messages.size()) * 3)), Slot {});
    m_used = 0;
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const Message &m = messages.at(i);
        // If an id occurs twice in the list, the later position replaces the earlier one.
        if (m.id > 0)
            put(idKey(m.id), i, true);
        if (!m.uuid.isEmpty())
            put(uuidKey(m.uuid), i, false);
    }
    m_size = messages.size();
    m_built = true;
}

qsizetype MessageIndex::find(const QList<Message> &messages, const Message &m) const
{
    // A different length shows that the list changed behind the index. A change that keeps the
    // length goes unnoticed here, which is why messagesChanged() has to be called after one.
    if (!m_built || m_size != messages.size())
        build(messages);
    // Taken after build(), which may resize the table.
    const std::size_t mask = m_slots.size() - 1;
    // The first held message of that key that `same` takes; an id has one
    // slot, a uuid's hash may have several.
    auto look = [&](quint64 key, bool unique, auto &&same) -> qsizetype {
        // Ends at the first empty slot, and there is always one, because put() keeps a quarter of
        // the table free.
        for (std::size_t i = home(key); m_slots[i].key; i = (i + 1) & mask)
            if (m_slots[i].key == key) {
                const qsizetype at = m_slots[i].at;
                // The position may be out of date, so it is checked against the list's size and
                // then against the message itself. An id has no second slot to try, while a uuid's
                // probe goes on.
                if (at < messages.size() && same(messages.at(at)))
                    return at;
                if (unique)
                    break;
            }
        return -1;
    };
    // The id is tried first, then the uuid. A message held with id 0 is thus still found when the
    // server's copy arrives with id 9 and the same uuid.
    if (m.id > 0)
        if (const qsizetype at
            = look(idKey(m.id), true, [&m](const Message &held) { return held.id == m.id; });
            at >= 0)
            return at;
    if (m.uuid.isEmpty())
        return -1;
    return look(uuidKey(m.uuid), false, [&m](const Message &held) { return held.uuid == m.uuid; });
}

void MessageIndex::added(const Message &m, qsizetype at) const
{
    // Without an index there is nothing to keep in step; the next find() builds one from the whole
    // list.
    if (!m_built)
        return;
    if (m.id > 0)
        put(idKey(m.id), at, true);
    if (!m.uuid.isEmpty())
        put(uuidKey(m.uuid), at, false);
    // Appending at position 10 raises the size to 11, matching the list, so the next find() need
    // not rebuild. Replacing at position 3 leaves it alone.
    m_size = std::max(m_size, at + 1);
}

bool Chat::holds(const Message &message) const
{
    return messages && m_index.find(*messages, message) >= 0;
}

bool Chat::addIfNew(const Message &message)
{
    if (!messages)
        messages.emplace();
    // The held message wins, so its local state is not overwritten. The search comes before the
    // append, or the new message would find itself.
    if (m_index.find(*messages, message) >= 0)
        return false;
    messages->append(message);
    m_index.added(message, messages->size() - 1);
    return true;
}

bool Chat::putMessage(const Message &message)
{
    if (!messages)
        messages.emplace();
    const qsizetype at = m_index.find(*messages, message);
    if (at >= 0) {
        (*messages)[at] = message;
        // The replacement may bring an id the held message lacked, and this enters it. Keys of the
        // old message stay in the table, and find() rejects them by comparing with the message.
        // The search text is left alone here; rebuildMessagesText() renews it.
        m_index.added(message, at);
        return true;
    }
    messages->append(message);
    m_index.added(message, messages->size() - 1);
    return false;
}

QVariantList Chat::groupOrders() const
{
    QVariantList out;
    if (group)
        for (const Order &o : group->orders)
            out.append(QVariant::fromValue(o));
    return out;
}

// No list and an empty list look the same to the views here, whereas usersCount() answers 2 when
// there is no list.
QVariantList Chat::userList() const
{
    QVariantList out;
    if (users)
        for (const User &u : *users)
            out.append(QVariant::fromValue(u));
    return out;
}

QVariantList Chat::guestList() const
{
    QVariantList out;
    if (guests)
        for (const Guest &g : *guests)
            out.append(QVariant::fromValue(g));
    return out;
}

#include "moc_Chat.cpp"
