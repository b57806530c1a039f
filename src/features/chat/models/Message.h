#pragma once

#include "core/Nullable.h"
#include "core/json/Json.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/people/Guest.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/sales/Discount.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class JsonIn;
struct Chat;

// Who looks at a conversation: the titles, pictures and unread counts are
// worked out from this side. Handed in by the caller, never read from the
// session here.
struct ChatViewer
{
    bool signedIn = false;
    qint64 userId = 0;
    qint64 guestId = 0;
    QString language = QStringLiteral("en");
};

// The words of a text message; with `options` the text shows as these rows.
struct Text
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QStringList options READ optionList)
    Q_PROPERTY(bool hasOptions READ hasOptions)
    Q_PROPERTY(qint64 status MEMBER status)

public:
    qint64 id = 0;
    QString content;
    std::optional<QStringList> options;
    qint64 status = 0;

    // "id" is 1 when absent; "content" is any value's text; bad options
    // cost only the options.
    static Text fromJson(const JsonIn &in);
    Json toJson() const;

    QStringList optionList() const { return options.value_or(QStringList()); }
    bool hasOptions() const { return options.has_value(); }
    bool operator==(const Text &) const = default;
};

// One read receipt: who read ("user" or "guest", and that one's id).
struct Read
{
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 chatId MEMBER chatId)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(QString type MEMBER type)

public:
    qint64 id = 0;
    qint64 userId = 0;
    qint64 chatId = 0;
    qint64 typeId = 0;
    QString type = QStringLiteral("user");
    Nullable<User> user;
    Nullable<Guest> guest;
    Json createdAt;

    // "id" and "chat_id" are required.
    static Read fromJson(const JsonIn &in);
    Json toJson() const;

    bool operator==(const Read &) const = default;
};

// One typed message of a conversation. A message composed here has id 0
// and `sent` 0 until its sender takes it up; the server's messages have
// `sent` 1.
struct Message
{
    Q_GADGET
    // Read by the views, which know no 64-bit integers.
    Q_PROPERTY(double id READ idValue)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 typeId MEMBER typeId)
    Q_PROPERTY(double userId READ userIdValue)
    Q_PROPERTY(qint64 guestId MEMBER guestId)
    Q_PROPERTY(qint64 chatId MEMBER chatId)
    Q_PROPERTY(qint64 messageId MEMBER messageId)
    Q_PROPERTY(int status READ statusValue)
    Q_PROPERTY(int sent READ sentValue)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(qint64 me MEMBER me)
    Q_PROPERTY(QString uuid MEMBER uuid)
    Q_PROPERTY(bool own READ isOwn)
    Q_PROPERTY(bool hasText READ hasText)
    Q_PROPERTY(QString textContent READ textContent)
    Q_PROPERTY(QStringList textOptions READ textOptions)
    Q_PROPERTY(bool hasTextOptions READ hasTextOptions)
    Q_PROPERTY(bool hasPhoto READ hasPhoto)
    Q_PROPERTY(Photo photo READ photoValue)
    Q_PROPERTY(bool isAudio READ isAudio)
    Q_PROPERTY(bool isVideo READ isVideo)
    Q_PROPERTY(bool hasDiscount READ hasDiscount)
    Q_PROPERTY(Discount discount READ discountValue)
    // The proposal's status and proposer, for the views.
    Q_PROPERTY(int discountStatus READ discountStatus)
    Q_PROPERTY(double discountUserId READ discountUserId)
    Q_PROPERTY(bool hasSell READ hasSell)
    Q_PROPERTY(Sell sell READ sellValue)
    Q_PROPERTY(bool hasWish READ hasWish)
    Q_PROPERTY(Wish wish READ wishValue)
    Q_PROPERTY(bool hasShop READ hasShop)
    Q_PROPERTY(Shop shop READ shopValue)
    Q_PROPERTY(bool hasContact READ hasContact)
    Q_PROPERTY(User contact READ contactValue)
    Q_PROPERTY(QString senderName READ senderName)
    Q_PROPERTY(QString senderAvatar READ senderAvatar)
    Q_PROPERTY(bool hasQuote READ hasQuote)
    Q_PROPERTY(int readsCount READ readsCount)
    Q_PROPERTY(QString content READ getContent)
    Q_PROPERTY(QString icon READ iconName)
    // The day group of the list: "20250105 Jan 5" (the group key, then its
    // header).
    Q_PROPERTY(QString day READ dayGroup)

public:
    // Out of line: the conversation a message may carry is complete only
    // in the source file.
    Message();
    Message(qint64 me, const Nullable<User> &user, qint64 userId);
    ~Message();
    Message(const Message &other);
    Message(Message &&other) noexcept;
    Message &operator=(const Message &other);
    Message &operator=(Message &&other) noexcept;

    qint64 id = 0;
    QString type;
    qint64 typeId = 0;
    qint64 userId = 0;
    qint64 guestId = 0;
    qint64 chatId = 0;
    qint64 messageId = 0;
    qint64 status = 0;
    qint64 sent = 1;
    QString caption;
    qint64 me = 0;
    Nullable<Product> product;
    Nullable<Collection> collection;
    Nullable<User> user;
    Nullable<Guest> guest;
    Nullable<User> contact;
    Nullable<Shop> shop;
    Nullable<Photo> photo;
    Nullable<Text> text;
    Nullable<Sell> sell;
    Nullable<Wish> wish;
    Nullable<Discount> discount;
    Nullable<Chat> chat;
    Nullable<Message> message;
    QString uuid;
    QList<Read> reads;
    Json createdAt;
    Json updatedAt;

    double idValue() const { return double(id); }
    double userIdValue() const { return double(userId); }
    int statusValue() const { return int(status); }
    int sentValue() const { return int(sent); }
    int discountStatus() const { return discount ? int(discount->status) : 0; }
    double discountUserId() const { return discount ? double(discount->userId) : 0; }

    // A message read without "uuid" gets one no other message of this run
    // has (decimal microseconds, moved on when two would share it).
    static Message fromJson(const JsonIn &in);
    // The full form, as the "chats" cache keeps it.
    Json toJson() const;
    // The flat form posted with the message.
    Json toServerJson() const;

    // The same message: an equal server id (above 0) or an equal uuid.
    bool sameAs(const Message &other) const;

    // The preview of the conversation list: the text, the discount's
    // comment, else the caption.
    QString getContent() const;
    // The icon name of the message's kind ("" for none).
    QString iconName() const;
    // The creation and last-change times; now when missing or no date.
    Q_INVOKABLE QDateTime createdDate() const;
    Q_INVOKABLE QDateTime updatedDate() const;
    // Whether a kept date text reads as a date.
    static bool isDate(const Json &value);

    // A uuid unique in this run: decimal microseconds since the epoch.
    static QString uniqueStamp();
    // The local time as text in the form createdDate() reads back.
    static QString nowText();

    QString dayGroup() const;
    bool isOwn() const { return me == 1; }
    bool hasText() const { return bool(text); }
    QString textContent() const { return text ? text->content : QString(); }
    QStringList textOptions() const { return text ? text->optionList() : QStringList(); }
    bool hasTextOptions() const { return text && text->hasOptions(); }
    bool hasPhoto() const { return bool(photo); }
    Photo photoValue() const { return photo ? *photo : Photo(); }
    bool isAudio() const { return photo && photo->type == u"audio"; }
    bool isVideo() const { return photo && !photo->videoUrl.isEmpty(); }
    bool hasDiscount() const { return bool(discount); }
    Discount discountValue() const { return discount ? *discount : Discount(); }
    bool hasSell() const { return bool(sell); }
    Sell sellValue() const { return sell ? *sell : Sell(); }
    bool hasWish() const { return bool(wish); }
    Wish wishValue() const { return wish ? *wish : Wish(); }
    bool hasShop() const { return bool(shop); }
    Shop shopValue() const { return shop ? *shop : Shop(); }
    bool hasContact() const { return bool(contact); }
    User contactValue() const { return contact ? *contact : User(); }
    QString senderName() const;
    QString senderAvatar() const { return user ? user->avatar : QString(); }
    bool hasQuote() const { return bool(message); }
    int readsCount() const { return int(reads.size()); }

    // The content field of the message's kind, in its JSON form ({} for
    // none).
    Json contentJson() const;
};
