/*
 * Reads chat messages, text bodies and read receipts from JSON and writes them back. A message has
 * two written forms: a full one with nested records, and a flat one for the server in which the
 * content and the chat are JSON packed into text. The type string steers the content: fromJson
 * uses it to choose the field that "messageable" fills, and contentJson, getContent and iconName
 * branch on the same string. A new kind therefore has to be considered in each of those chains.
 */
#include "features/chat/models/Message.h"

#include "core/format/Format.h"
#include "core/json/JsonDate.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonOut.h"
#include "features/chat/models/Chat.h"
#include "models/support/Fields.h"
#include "platform/Log.h"

#include <QDebug>
#include <QLocale>

#include <atomic>

using namespace Qt::StringLiterals;
namespace rec = record;

namespace {

// One list serves both Read::fromJson and Read::toJson, so a key changed here changes in both
// directions. The list for messages below is used for reading only; their writers spell the keys
// out by hand.
constexpr auto readFieldList = FieldList {
    rec::field<&Read::id>(u"id", rec::rd::WholeRequired {}, rec::RF),
    rec::field<&Read::chatId>(u"chat_id", rec::rd::WholeRequired {}, rec::RF),
    rec::field<&Read::userId>(u"user_id", rec::rd::Whole {}, rec::RF),
    rec::field<&Read::typeId>(u"type_id", rec::rd::Whole {}, rec::RF),
    rec::field<&Read::type>(u"type", rec::rd::Text { u"user" }, rec::RF),
};

// The plain fields of a message, in reading order.
constexpr auto messageFields = FieldList {
    rec::field<&Message::id>(u"id", rec::rd::Whole {}, rec::Read),
    rec::field<&Message::status>(u"status", rec::rd::Whole {}, rec::Read),
    rec::field<&Message::typeId>(u"type_id", rec::rd::Whole {}, rec::Read),
    rec::field<&Message::userId>(u"user_id", rec::rd::Whole {}, rec::Read),
    rec::field<&Message::guestId>(u"guest_id", rec::rd::Whole {}, rec::Read),
    rec::field<&Message::me>(u"me", rec::rd::Whole {}, rec::Read),
    rec::field<&Message::chatId>(u"chat_id", rec::rd::Whole {}, rec::Read),
    rec::field<&Message::messageId>(u"message_id", rec::rd::Whole {}, rec::Read),
    rec::field<&Message::type>(u"type", rec::rd::Text {}, rec::Read),
    rec::field<&Message::caption>(u"caption", rec::rd::Text {}, rec::Read),
};

// An empty value gives {} and not null, the same result contentJson has for a type it does not
// know.
template<class T> Json jsonOf(const Nullable<T> &value)
{
    return value ? value->toJson() : Json::object();
}

} // namespace

// ---- Text -------------------------------------------------------------------------------------

Text Text::fromJson(const JsonIn &in)
{
    Text t;
    t.id = in.whole(u"id", 1);
    t.status = in.whole(u"status");
    t.content = in.has(u"content") ? in.textForm(u"content") : QString();
    const JsonIn options = in.member(u"options");
    // A throw while the options are converted ends in the catch below, so the id, status and
    // content already read survive.
    try {
        auto textsOf = [](const JsonIn &array) {
            QStringList out;
            array.forEach([&](const JsonIn &each) { out << each.textForm(); });
            return out;
        };
        if (options.isArray()) {
            t.options = textsOf(options);
        } else if (options.isString()) {
            // Options may also arrive as a string holding an encoded array: "[\"Yes\",\"No\"]"
            // gives the rows Yes and No. A string that decodes to something other than an array
            // leaves the options unset, without a warning.
            const JsonDoc decoded = JsonDoc::parse(options.textForm().toUtf8());
            if (decoded.root().isArray())
                t.options = textsOf(decoded.root());
        }
    } catch (const std::exception &e) {
        qCWarning(lcChat).noquote() << u"couldn't handle options"_s << QString::fromUtf8(e.what());
        t.options.reset();
    }
    return t;
}

Json Text::toJson() const
{
    JsonOut out;
    out.whole("id", id);
    out.text("content", content);
    out.whole("status", status);
    // Unset options become null and an empty list becomes [], so the difference that hasOptions()
    // reports is kept in the JSON.
    if (options) {
        Json list = Json::array();
        for (const QString &o : *options)
            list.append(Json(o));
        out.json("options", list);
    } else {
        out.null("options");
    }
    return out.take();
}

// ---- Read -------------------------------------------------------------------------------------

Read Read::fromJson(const JsonIn &in)
{
    Read r;
    rec::readFields(r, in, readFieldList);
    r.createdAt = in.raw(u"created_at");
    // r.type can hold "user" by default, so the key itself is tested again: a receipt without
    // "type" loads no reader from "readable".
    const QString readerType = in.has(u"type") ? r.type : QString();
    if (readerType == u"user")
        r.user = in.nested<User>(u"readable");
    else if (readerType == u"guest")
        r.guest = in.nested<Guest>(u"readable");
    return r;
}

Json Read::toJson() const
{
    JsonOut out;
    rec::writeFields(out, *this, readFieldList, rec::Full);
    out.nested("user", user);
    // The token is blanked on a copy, so the written JSON carries no guest token while the receipt
    // in memory keeps its own.
    if (guest) {
        Guest shown = *guest;
        shown.token.clear();
        out.json("guest", shown.toJson());
    } else {
        out.null("guest");
    }
    out.json("created_at", createdAt);
    return out.take();
}

// ---- Message ----------------------------------------------------------------------------------

Message::Message() = default;
Message::~Message() = default;
Message::Message(const Message &other) = default;
Message::Message(Message &&other) noexcept = default;
Message &Message::operator=(const Message &other) = default;
Message &Message::operator=(Message &&other) noexcept = default;

// Sets the sender only. The id stays 0 and the uuid empty, and until one of them is filled
// sameAs() matches this message with nothing, not even itself.
Message::Message(qint64 me, const Nullable<User> &user, qint64 userId)
    : userId(userId)
    , me(me)
    , user(user)
{
}

QString Message::uniqueStamp()
{
    // One counter shared by all callers in the process. Two calls within millisecond 1700000000000
    // give 1700000000000000 and 1700000000000001; if the clock steps back, seen + 1 still moves
    // forward.
    static std::atomic<qint64> last { 0 };
    qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000;
    qint64 seen = last.load();
    qint64 next = 0;
    do {
        // A failed exchange puts the counter's current value into seen, so next has to be worked
        // out afresh on each pass.
        next = std::max(now, seen + 1);
    } while (!last.compare_exchange_weak(seen, next));
    return QString::number(next);
}

// The text carries no zone offset, so it names the right instant only when read in the same time
// zone.
QString Message::nowText()
{
    return QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s);
}

Message Message::fromJson(const JsonIn &in)
{
    Message m;
    rec::readFields(m, in, messageFields);
    m.user = in.nested<User>(u"user");
    m.guest = in.nested<Guest>(u"guest");
    m.chat = in.nested<Chat>(u"chat");
    m.message = in.nested<Message>(u"message");
    m.createdAt = in.raw(u"created_at");
    m.updatedAt = in.raw(u"updated_at");
    // The stamp is new at each reading: two readings of one record without "uuid" match in
    // sameAs() only through a positive id.
    m.uuid = in.has(u"uuid") ? in.anyText(u"uuid") : uniqueStamp();
    m.reads = in.list<Read>(u"reads");
    m.sent = 1;
    // Has to follow the reads above: m.type comes from the field list, and for the types "user"
    // and "message" the content replaces what the keys "user" and "message" gave. An unknown type
    // sets no content field.
    if (in.has(u"messageable")) {
        const QString &t = m.type;
        if (t == u"sell")
            m.sell = in.nested<Sell>(u"messageable");
        else if (t == u"contact")
            m.contact = in.nested<User>(u"messageable");
        else if (t == u"wish")
            m.wish = in.nested<Wish>(u"messageable");
        else if (t == u"product")
            m.product = in.nested<Product>(u"messageable");
        else if (t == u"collection")
            m.collection = in.nested<Collection>(u"messageable");
        else if (t == u"shop")
            m.shop = in.nested<Shop>(u"messageable");
        else if (t == u"user")
            m.user = in.nested<User>(u"messageable");
        else if (t == u"photo")
            m.photo = in.nested<Photo>(u"messageable");
        else if (t == u"text")
            m.text = in.nested<Text>(u"messageable");
        else if (t == u"discount")
            m.discount = in.nested<Discount>(u"messageable");
        else if (t == u"message")
            m.message = in.nested<Message>(u"messageable");
    }
    return m;
}

Json Message::contentJson() const
{
    if (type == u"sell")
        return jsonOf(sell);
    if (type == u"contact")
        return jsonOf(contact);
    if (type == u"wish")
        return jsonOf(wish);
    if (type == u"product")
        return jsonOf(product);
    if (type == u"collection")
        return jsonOf(collection);
    // A shop goes out in its simple form here; toJson() writes the nested "shop" besides.
    if (type == u"shop")
        return shop ? shop->toJsonSimple() : Json::object();
    if (type == u"user")
        return jsonOf(user);
    if (type == u"photo")
        return jsonOf(photo);
    if (type == u"text")
        return jsonOf(text);
    if (type == u"discount")
        return jsonOf(discount);
    // toJson() and contentJson() call each other for this type, ending at a message whose content
    // is empty or of another kind.
    if (type == u"message")
        return jsonOf(message);
    return Json::object();
}

// `sent` is not written, and fromJson() sets it to 1, so a message read back from this form counts
// as sent.
Json Message::toJson() const
{
    JsonOut out;
    out.whole("id", id);
    out.whole("status", status);
    out.text("caption", caption);
    out.text("type", type);
    out.whole("type_id", typeId);
    out.whole("chat_id", chatId);
    out.whole("message_id", messageId);
    out.json("messageable", contentJson());
    out.whole("user_id", userId);
    out.whole("guest_id", guestId);
    out.whole("me", me);
    out.nested("user", user);
    if (guest) {
        Guest shown = *guest;
        shown.token.clear();
        out.json("guest", shown.toJson());
    } else {
        out.null("guest");
    }
    out.nested("shop", shop);
    out.nested("message", message);
    out.json("created_at", createdAt);
    out.json("updated_at", updatedAt);
    out.text("uuid", uuid);
    out.listText("reads", reads);
    return out.take();
}

Json Message::toServerJson() const
{
    JsonOut out;
    out.whole("id", id);
    out.whole("status", status);
    out.text("caption", caption);
    out.text("type", type);
    out.whole("type_id", typeId);
    out.whole("chat_id", chatId);
    out.whole("message_id", messageId);
    out.whole("user_id", userId);
    out.whole("guest_id", guestId);
    out.text("uuid", uuid);
    // The content is a string holding JSON, not a nested object: a message without content sends
    // the two characters {}.
    out.text("messageable", contentJson().dumpText());
    // Without a chat the value is the four-letter text null, not a JSON null.
    out.text("chat", chat ? chat->toServerJson().dumpText() : u"null"_s);
    return out.take();
}

bool Message::sameAs(const Message &other) const
{
    // Unsent messages share id 0, so equal ids count only above 0. A local message with id 0 and
    // the server's copy with id 52 are still matched by their common uuid.
    if (id > 0 && id == other.id)
        return true;
    return !uuid.isEmpty() && uuid == other.uuid;
}

QString Message::getContent() const
{
    // A text message without its body previews as empty; it does not fall back to the caption. The
    // discount below behaves the same way.
    if (type == u"text")
        return text ? text->content : QString();
    if (type == u"discount")
        return discount ? discount->comment : QString();
    return caption;
}

QString Message::iconName() const
{
    if (type == u"text")
        return u"message"_s;
    if (type == u"photo") {
        // Audio is tested before the video address, so a photo record of type "audio" gets the
        // audio icon even if it has a video address too. A missing record falls through to the
        // plain photo icon.
        if (photo && photo->type == u"audio")
            return u"audio_file"_s;
        if (photo && !photo->videoUrl.isEmpty())
            return u"video_file"_s;
        return u"photo"_s;
    }
    if (type == u"contact")
        return u"contact_phone"_s;
    if (type == u"shop")
        return u"store"_s;
    if (type == u"wish")
        return u"star"_s;
    if (type == u"sell")
        return u"list"_s;
    if (type == u"discount")
        return u"discount"_s;
    if (type == u"product")
        return u"featured_play_list"_s;
    if (type == u"collection")
        return u"folder"_s;
    if (type == u"user")
        return u"account_box"_s;
    // These three types have an icon only; contentJson() gives {} for them.
    if (type == u"cart" || type == u"order" || type == u"group")
        return u"shopping_bag"_s;
    return {};
}

namespace {
// The dates are kept as raw JSON, so they are parsed at each call. For a value that does not
// parse, the result is the current time and moves on from call to call.
QDateTime dateOrNow(const Json &value)
{
    if (value.isString())
        if (const std::optional<MicroDateTime> at = parseDateTime(value.toText()))
            return at->dateTime;
    return QDateTime::currentDateTime();
}
} // namespace

// Lets a caller tell a real date from the current time that createdDate() and updatedDate() fall
// back to.
bool Message::isDate(const Json &value)
{
    return value.isString() && parseDateTime(value.toText()).has_value();
}

QDateTime Message::createdDate() const
{
    return dateOrNow(createdAt);
}

QDateTime Message::updatedDate() const
{
    return dateOrNow(updatedAt);
}

QString Message::senderName() const
{
    // A user wins over a guest, even when the user's name is empty; only guests have the username
    // as a substitute.
    if (user)
        return user->name;
    if (guest)
        return guest->name.isEmpty() ? guest->username : guest->name;
    return {};
}

// The leading yyyyMMdd makes the groups sort by day as plain text, whatever the language of the
// header after the space. A message without a readable date lands under today.
QString Message::dayGroup() const
{
    const QDate day = createdDate().date();
    return day.toString(u"yyyyMMdd"_s) + u' ' + formatDayAndMonth(day, currentLanguageCode());
}

#include "moc_Message.cpp"
