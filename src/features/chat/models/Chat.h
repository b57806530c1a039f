#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "features/chat/models/Message.h"
#include "models/people/Friend.h"
#include "models/people/Gift.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/sales/Cart.h"
#include "models/sales/Group.h"
#include "models/sales/Order.h"
#include "models/shop/Ad.h"
#include "models/shop/Pagination.h"
#include "models/shop/Search.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class JsonIn;

// Where each held message sits, by server id and by uuid. Made on first
// use and kept in step by the merges; a copy starts without one.
//
// One flat table holds both keys, probed in line: a merge meets the table
// cold, and a probe here costs one cache line where a node table costs
// several. A uuid is keyed by its (seeded) hash, and every hit is checked
// against the held message, so neither a collision nor a position gone
// stale joins two messages.
class MessageIndex
{
public:
    MessageIndex() = default;
    MessageIndex(const MessageIndex &) { }
    MessageIndex &operator=(const MessageIndex &)
    {
        m_built = false;
        return *this;
    }

    // The position of the held message the same as `m`, or -1.
    qsizetype find(const QList<Message> &messages, const Message &m) const;
    void added(const Message &m, qsizetype at) const;
    void reset() const { m_built = false; }

private:
    struct Slot
    {
        // 0: empty. Ids are even, uuid hashes odd.
        quint64 key = 0;
        qsizetype at = 0;
    };
    void build(const QList<Message> &messages) const;
    // An id has one slot, moved with its message; a uuid's hash may share
    // its key with others, each in a slot of its own.
    void put(quint64 key, qsizetype at, bool unique) const;
    void grow(std::size_t capacity) const;
    std::size_t home(quint64 key) const;

    mutable bool m_built = false;
    mutable qsizetype m_size = 0;
    mutable std::size_t m_used = 0;
    mutable std::vector<Slot> m_slots;
};

// One conversation, always about one record of the service: its kind
// (`type`) and id (`typeId`), who opened it (a signed-in user or a guest),
// the record itself, the messages held here (oldest first), the members and
// the paging state of older messages. A conversation the server has not
// created yet has id 0.
struct Chat
{
    Q_GADGET
    // Read by the views, which know no 64-bit integers.
    Q_PROPERTY(double id READ idValue)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(qint64 creatorId MEMBER creatorId)
    Q_PROPERTY(qint64 guestId MEMBER guestId)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(int usersCount READ usersCount)
    Q_PROPERTY(int guestsCount READ guestsCount)
    // The members the server named: 0 without a list.
    Q_PROPERTY(int memberUsers READ memberUsers)
    Q_PROPERTY(bool hasChatable READ hasChatable)
    Q_PROPERTY(QVariantList userList READ userList)
    Q_PROPERTY(QVariantList guestList READ guestList)
    // The cart or group checkout the conversation is about, for its title's
    // sheets (an empty record when it is about something else).
    Q_PROPERTY(bool hasCart READ hasCart)
    Q_PROPERTY(Cart cartValue READ cartValue)
    Q_PROPERTY(bool hasGroup READ hasGroup)
    Q_PROPERTY(Group groupValue READ groupValue)
    Q_PROPERTY(QVariantList groupOrders READ groupOrders)
    // The gift request a gift conversation is about, for its title's sheet
    // (null when it holds none).
    Q_PROPERTY(bool hasGift READ hasGift)
    Q_PROPERTY(QVariant giftValue READ giftValue)

public:
    qint64 id = 0;
    QString type;
    qint64 typeId = 0;
    qint64 creatorId = 0;
    qint64 guestId = 0;
    qint64 status = 0;
    QString description;
    Nullable<Product> product;
    Nullable<Collection> collection;
    Nullable<User> user;
    Nullable<Friend> friendRecord;
    Nullable<Shop> shop;
    Nullable<Ad> ad;
    Nullable<Cart> cart;
    Nullable<Order> order;
    Nullable<Group> group;
    Nullable<Gift> gift;
    Nullable<Search> search;
    Nullable<User> creator;
    Nullable<Guest> guest;
    std::optional<QList<Message>> messages;
    std::optional<QList<User>> users;
    std::optional<QList<Guest>> guests;
    std::optional<Pagination> pagination;
    QString messagesText;
    QVariant chatable;
    Json createdAt;
    Json updatedAt;

    double idValue() const { return double(id); }

    // The paging state of older messages a conversation starts from: 500 a
    // page, ordered by creation, newest first.
    static Pagination initialPagination();

    static Chat fromJson(const JsonIn &in);
    // The full form, as the "chats" cache keeps it. No guest's token is
    // ever written.
    Json toJson() const;
    // The flat form sent with a message.
    Json toServerJson() const;

    // The record becomes the chatable, and the typed record too for a
    // conversation of its kind.
    void setChatable(const QVariant &record);
    // Builds the search text from the messages.
    void rebuildMessagesText();

    // The display questions, answered for `viewer`.
    QString getTitle(const ChatViewer &viewer) const;
    QString getPhoto(const ChatViewer &viewer) const;
    QString getSubTitle() const;
    const Message *getLastMessage() const;
    QString subIcon() const;
    QList<Message> unReadMessages(const ChatViewer &viewer) const;
    int unReadCount(const ChatViewer &viewer) const;
    // When it last changed; now when missing or no date.
    QDateTime updatedDate() const;
    // The same in seconds since the epoch, the key the list is sorted by.
    qint64 updatedSecs() const;

    int usersCount() const { return users ? int(users->size()) : 2; }
    int guestsCount() const { return guests ? int(guests->size()) : 2; }
    // Replaces the held message that is the same (server id or uuid) or
    // appends it; true when it was held.
    bool putMessage(const Message &message);
    // Whether a message the same as `message` is held.
    bool holds(const Message &message) const;
    // Appends the message unless the same is held (which stays as it is);
    // true when it was appended.
    bool addIfNew(const Message &message);
    // After the message list changed other than through putMessage.
    void messagesChanged() const { m_index.reset(); }

    int memberUsers() const { return users ? int(users->size()) : 0; }
    bool hasChatable() const { return chatable.isValid(); }
    QVariantList userList() const;
    bool hasCart() const { return bool(cart); }
    Cart cartValue() const { return cart ? *cart : Cart(); }
    bool hasGroup() const { return bool(group); }
    Group groupValue() const { return group ? *group : Group(); }
    QVariantList groupOrders() const;
    bool hasGift() const { return bool(gift); }
    QVariant giftValue() const { return gift ? QVariant::fromValue(*gift) : QVariant(); }
    QVariantList guestList() const;

    // A stable key for lists: the server id, else the record it is about.
    QString key() const;

private:
    MessageIndex m_index;
    // `updatedAt` read once per text, as a date and as the sort key apart:
    // the list is sorted by it after every merge and its rows drawn by it,
    // and the key is read without making a local time.
    mutable Json m_updatedFrom;
    mutable QDateTime m_updated;
    mutable Json m_secsFrom;
    mutable std::optional<qint64> m_updatedSecs;
    // Another person than the one who opened it looks at it.
    bool seenByOther(const ChatViewer &viewer) const;
    QString creatorName() const;
};
