// The conversation and message records: their readings, full and server
// forms, and what they show to the person looking.

#include "core/format/ShownText.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "features/chat/controllers/ServiceMedia.h"
#include "features/chat/models/Chat.h"
#include "services/BaseService.h"
#include "support/RowFields.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads the text strictly as a Chat. A JsonError from readJson passes straight through to the
// caller, which is what the tests of refused input wait for.
Chat chatOf(const char *json)
{
    return readJson<Chat>(QByteArray(json));
}
// Reads a message on its own, with no conversation around it, so whatever it lacks must come from
// the message reading itself.
Message messageOf(const char *json)
{
    return readJson<Message>(QByteArray(json));
}
// Sets signedIn together with the id. The guest id keeps its default, so a viewer made here stands
// for a user and not for a guest.
ChatViewer userViewer(qint64 id)
{
    ChatViewer v;
    v.signedIn = true;
    v.userId = id;
    return v;
}
// Leaves signedIn and the user id at their defaults. Guest 9 and user 9 are therefore different
// viewers, and the unread counts depend on that difference.
ChatViewer guestViewer(qint64 id)
{
    ChatViewer v;
    v.guestId = id;
    return v;
}

// Goes from server text to record, to the kept form and back to a record, checking after each step
// so that a failure shows which half lost the value.
TEST(ChatRecordsTest, AKeptConversationComesBackWholeAndKeepsNoGuestToken)
{
    // The lists arrive in different shapes: messages is a JSON array written inside a string,
    // hence the escaped quotes, users is a plain array, and guests is the text "null". One reading
    // has to take all of them.
    const Chat read = chatOf(R"({"id": 31, "status": 1, "type": "shop", "type_id": 7, "creator_id": 5,
        "description": "about the shop", "creator": {"id": 5, "name": "Ama"},
        "guest": {"id": 9, "name": "Kofi", "token": "secret-guest-token"},
        "chatable": {"id": 7, "title": "Corner shop", "image": "https://x/shop.png"},
        "messages": "[{\"id\": 101, \"type\": \"text\", \"chat_id\": 31, \"uuid\": \"u-1\", \"messageable\": {\"content\": \"hello\"}, \"reads\": [{\"id\": 1, \"chat_id\": 31, \"type\": \"guest\", \"type_id\": 9}]}]",
        "users": [{"id": 5, "name": "Ama"}], "guests": "null",
        "created_at": "2024-03-01 10:00:00", "updated_at": "2024-03-02 10:00:00"})");
    // The record the conversation is about can be reached both as the typed shop and as the
    // chatable variant, and one "chatable" object fills both.
    ASSERT_TRUE(read.shop);
    EXPECT_EQ(read.chatable.value<Shop>().title, u"Corner shop"_s);
    ASSERT_TRUE(read.messages);
    EXPECT_EQ(read.messages->first().text->content, u"hello"_s);
    EXPECT_EQ(read.guests->size(), 0) << "the text \"null\" is an empty list";
    // The content is followed by a space, so the single message "hello" gives "hello " and not
    // "hello".
    EXPECT_EQ(read.messagesText, u"hello "_s);

    // The page size is moved off its default of 500. If the kept form dropped the paging state,
    // the value read back would be 500 and not 20.
    Chat paged = read;
    paged.pagination->perPage = 20;
    const QByteArray kept = paged.toJson().dump();
    // The whole output is searched, not one field, so the token is noticed at whatever depth it
    // might be written.
    EXPECT_FALSE(kept.contains("secret-guest-token")) << kept.constData();
    const Chat back = readJson<Chat>(kept);
    EXPECT_EQ(back.id, 31);
    EXPECT_EQ(back.type, u"shop"_s);
    EXPECT_EQ(back.typeId, 7);
    EXPECT_EQ(back.creatorId, 5);
    EXPECT_EQ(back.description, u"about the shop"_s);
    EXPECT_EQ(back.creator->name, u"Ama"_s);
    EXPECT_EQ(back.guest->name, u"Kofi"_s);
    // Only the token is left out: the guest's name still comes back from the same object.
    EXPECT_TRUE(back.guest->token.isEmpty());
    EXPECT_EQ(back.shop->title, u"Corner shop"_s);
    // The count is asserted before first() is called, because first() on an empty list is
    // undefined in Qt.
    ASSERT_EQ(back.messages->size(), 1);
    EXPECT_EQ(back.messages->first().uuid, u"u-1"_s);
    ASSERT_EQ(back.messages->first().reads.size(), 1);
    EXPECT_EQ(back.messages->first().reads.first().type, u"guest"_s);
    EXPECT_EQ(back.users->size(), 1);
    EXPECT_EQ(back.updatedAt.toText(), u"2024-03-02 10:00:00"_s);
    EXPECT_EQ(back.pagination->perPage, 20) << "the stored paging state reads back through Pagination";
}

// An id given as text is refused, not converted, while a list field of the wrong kind is forgiven
// and read as empty.
TEST(ChatRecordsTest, IdsMustBeWholeNumbers)
{
    EXPECT_THROW(chatOf(R"({"id": "31"})"), JsonError);
    EXPECT_THROW(messageOf(R"({"id": 1, "chat_id": "31"})"), JsonError);
    // The content of a text message has to be an object. A bare string is an error even though its
    // words could be read from it.
    EXPECT_THROW(messageOf(R"({"type": "text", "messageable": "hello"})"), JsonError);
    EXPECT_THROW(messageOf(R"({"reads": [{"chat_id": 3}]})"), JsonError) << "a receipt needs its id";
    // The number 12 stands where a list belongs and gives an empty list without throwing. Paging
    // is absent altogether, so its defaults apply: 500 to a page, ordered by created_at.
    const Chat empty = chatOf(R"({"messages": 12})");
    EXPECT_EQ(empty.messages->size(), 0);
    EXPECT_EQ(empty.pagination->perPage, 500);
    EXPECT_EQ(empty.pagination->orderBy, u"created_at"_s);
}

// The same conversation is named differently for its creator and for the other side, so each row
// pairs a conversation with a viewer.
TEST(ChatRecordsTest, TitlesAndPicturesFollowThePersonLooking)
{
    struct Case
    {
        const char *json;
        ChatViewer viewer;
        QString title;
        QString photo;
    };
    // Three rows share this text so that only the viewer differs. User 9 did not create it and
    // sees "Ama - Corner shop" with Ama's picture. User 5 is the creator and sees the shop's own
    // title and picture, and so does guest 3.
    const char *shopChat = R"({"type": "shop", "type_id": 7, "creator_id": 5,
        "creator": {"id": 5, "name": "Ama", "avatar": "https://x/ama.png"},
        "chatable": {"id": 7, "title": "Corner shop", "image": "https://x/shop.png"}})";
    // The other rows cover missing details. A purchase with no record is named by kind and number,
    // "#purchase-12", and a product without a title by its id, "#P-15". Between two users each
    // sees the other: viewer 9 gets the creator's username and viewer 5 gets "Kwame".
    const QList<Case> cases {
        { R"({"type": "purchase", "type_id": 12})", userViewer(1), u"#purchase-12"_s, u""_s },
        { shopChat, userViewer(9), u"Ama - Corner shop"_s, u"https://x/ama.png"_s },
        { shopChat, userViewer(5), u"Corner shop"_s, u"https://x/shop.png"_s },
        { shopChat, guestViewer(3), u"Corner shop"_s, u"https://x/shop.png"_s },
        { R"({"type": "product", "type_id": 15, "chatable": {"id": 15, "price": 4}})", userViewer(1),
            u"#P-15"_s, u""_s },
        { R"({"type": "user", "type_id": 9, "creator_id": 5, "creator": {"id": 5, "username": "ama"},
            "chatable": {"id": 9, "firstname": "Kwame"}})",
            userViewer(9), u"ama"_s, u""_s },
        { R"({"type": "user", "type_id": 9, "creator_id": 5, "chatable": {"id": 9, "firstname": "Kwame"}})",
            userViewer(5), u"Kwame"_s, u""_s },
        { R"({"type": "search", "type_id": 4, "chatable": {"id": 4, "term": "red shoes"}})", userViewer(1),
            u"Search-red shoes"_s, u""_s },
    };
    // The JSON is printed to identify the failing row. The shop rows share one text, so among them
    // the expected title tells which one failed.
    for (const Case &c : cases) {
        const Chat chat = chatOf(c.json);
        EXPECT_EQ(chat.getTitle(c.viewer), c.title) << c.json;
        EXPECT_EQ(chat.getPhoto(c.viewer), c.photo) << c.json;
    }
}

// A chat button placed where no record is at hand hands over null.
TEST(ChatRecordsTest, TheRecordAConversationIsAboutIsTakenByItsKindAndNullIsNone)
{
    Chat chat;
    // The kind is in place before the record is handed over, since the record is taken by the
    // conversation's kind.
    chat.type = u"shop"_s;
    Shop shop;
    shop.id = 7;
    shop.title = u"Corner shop"_s;
    chat.setChatable(QVariant::fromValue(shop));
    EXPECT_TRUE(chat.hasChatable());
    ASSERT_TRUE(chat.shop);
    EXPECT_EQ(chat.shop->title, u"Corner shop"_s);
    // A variant made from nullptr still counts as valid in Qt, so a check of validity alone would
    // take it for a record. The shop set before it must not linger either.
    chat.setChatable(QVariant::fromValue(nullptr));
    EXPECT_FALSE(chat.hasChatable());
}

TEST(ChatRecordsTest, UnreadMessagesAreThoseWithoutTheViewersReceipt)
{
    // The receipts of messages 1 and 2 carry the same number, 9, but one belongs to a user and the
    // other to a guest. Message 3 has no receipts at all.
    const Chat chat = chatOf(R"({"id": 3, "messages": [
        {"id": 1, "uuid": "a", "reads": [{"id": 1, "chat_id": 3, "type": "user", "type_id": 9}]},
        {"id": 2, "uuid": "b", "reads": [{"id": 2, "chat_id": 3, "type": "guest", "type_id": 9}]},
        {"id": 3, "uuid": "c"}]})");
    // User 9 has read message 1, leaving 2 and 3. Guest 9 has read message 2, leaving 1 and 3.
    // User 4 has read none, so all three count. Matching on the number alone would give 1 for both
    // nines.
    EXPECT_EQ(chat.unReadCount(userViewer(9)), 2);
    EXPECT_EQ(chat.unReadCount(guestViewer(9)), 2);
    EXPECT_EQ(chat.unReadCount(userViewer(4)), 3);
    // With no messages there is no last one to describe, so the subtitle and its icon are empty
    // and the count is zero.
    const Chat none = chatOf(R"({"id": 4})");
    EXPECT_EQ(none.unReadCount(userViewer(9)), 0);
    EXPECT_TRUE(none.getSubTitle().isEmpty());
    EXPECT_TRUE(none.subIcon().isEmpty());
}

// A message read without a uuid is given a fresh one, since sameAs and putMessage would otherwise
// have nothing to tell two such messages apart.
TEST(ChatRecordsTest, MessagesReadWithoutUuidAreAllDistinct)
{
    // Both texts are identical, so the generated uuid is the only thing that can differ.
    const Message a = messageOf(R"({"type": "shop", "type_id": 7})");
    const Message b = messageOf(R"({"type": "shop", "type_id": 7})");
    EXPECT_FALSE(a.uuid.isEmpty());
    EXPECT_NE(a.uuid, b.uuid);
    EXPECT_FALSE(a.sameAs(b)) << "one record's kind and id make no message the same as another";

    // The local message has no server id yet, so the shared uuid alone must join it to the stored
    // one.
    Message stored = messageOf(R"({"id": 40, "uuid": "9-3-1"})");
    Message local;
    local.uuid = u"9-3-1"_s;
    EXPECT_TRUE(local.sameAs(stored));
    Chat chat;
    // Three different uuids make three entries. The stored message then takes the local one's
    // place, so the size stays 3 and the last entry now has id 40.
    chat.putMessage(a);
    chat.putMessage(b);
    chat.putMessage(local);
    EXPECT_TRUE(chat.putMessage(stored)) << "the stored message replaces the local one of its uuid";
    EXPECT_EQ(chat.messages->size(), 3);
    EXPECT_EQ(chat.messages->last().id, 40);
}

TEST(ChatRecordsTest, ContentsAndPreviewsByKind)
{
    // Both a sender and a shared user are present. For a message of kind "user" the shared one
    // wins, so the name is "Shared".
    const Message user = messageOf(R"({"type": "user", "user": {"id": 1, "name": "Sender"},
        "messageable": {"id": 2, "name": "Shared"}})");
    EXPECT_EQ(user.user->name, u"Shared"_s);
    // A numeric content is turned into text, 42 into "42", and a text that comes without an id
    // gets 1.
    const Message text = messageOf(R"({"type": "text", "messageable": {"content": 42}})");
    EXPECT_EQ(text.text->id, 1);
    EXPECT_EQ(text.text->content, u"42"_s);
    EXPECT_EQ(text.getContent(), u"42"_s);
    // The discount's own comment is preferred to the caption "c".
    const Message discount = messageOf(R"({"type": "discount", "caption": "c",
        "messageable": {"comment": "ten off", "reduction": 10}})");
    EXPECT_EQ(discount.getContent(), u"ten off"_s);
    // The type inside the content decides the icon, so audio sent in a "photo" message is still
    // shown as an audio file.
    const Message audio = messageOf(R"({"type": "photo", "messageable": {"type": "audio"}})");
    EXPECT_EQ(audio.iconName(), u"audio_file"_s);
    // With no content object to draw on, the caption is what gets shown.
    const Message cart = messageOf(R"({"type": "cart", "caption": "my cart"})");
    EXPECT_EQ(cart.iconName(), u"shopping_bag"_s);
    EXPECT_EQ(cart.getContent(), u"my cart"_s);
    // The options are a JSON list held as text, and an entry that is not a string is turned into
    // one: 3 becomes "3".
    const Message options
        = messageOf(R"({"type": "text", "messageable": {"content": "x", "options": "[\"Size:XL\", 3]"}})");
    EXPECT_EQ(options.text->optionList(), (QStringList { u"Size:XL"_s, u"3"_s }));
    // Options that are not JSON leave the message readable and simply without options; nothing is
    // thrown.
    const Message badOptions
        = messageOf(R"({"type": "text", "messageable": {"content": "x", "options": "not json"}})");
    EXPECT_FALSE(badOptions.text->hasOptions());
}

TEST(ChatRecordsTest, TheViewsReadIdsAndTheProposalsAnswerAndProposerAsNumbers)
{
    // The message and its proposal have different values for the same field names: status -1
    // against 1, user 4 against 6. A view field that read the wrong one of the two would show up.
    const Message offer = messageOf(R"({"id": 8, "type": "discount", "status": -1, "user_id": 4,
        "messageable": {"status": 1, "user_id": 6, "reduction": 10}})");
    const QVariant row = QVariant::fromValue(offer);
    EXPECT_EQ(rowField(row, "id"), QVariant(8.0));
    EXPECT_EQ(rowField(row, "status"), QVariant(-1));
    EXPECT_EQ(rowField(row, "userId"), QVariant(4.0));
    EXPECT_EQ(rowField(row, "discountStatus"), QVariant(1));
    EXPECT_EQ(rowField(row, "discountUserId"), QVariant(6.0));
    // A message without a proposal still answers with the number 0, not with an invalid value.
    EXPECT_EQ(
        rowField(QVariant::fromValue(messageOf(R"({"type": "text"})")), "discountUserId"), QVariant(0.0));
}

// The keys are compared as an ordered list, so adding, dropping or moving a field in the server
// form fails here.
TEST(ChatRecordsTest, TheServerFormCarriesTheContentAndConversationAsTexts)
{
    Message m;
    m.type = u"text"_s;
    m.uuid = u"9-0-5-1"_s;
    Text t;
    t.content = u"hi"_s;
    m.text = t;
    const Json form = m.toServerJson();
    EXPECT_EQ(form.keys(),
        (QStringList { u"id"_s, u"status"_s, u"caption"_s, u"type"_s, u"type_id"_s, u"chat_id"_s,
            u"message_id"_s, u"user_id"_s, u"guest_id"_s, u"uuid"_s, u"messageable"_s, u"chat"_s }));
    // The key stays when no conversation is set, and its value is the four-letter text "null", not
    // a JSON null.
    EXPECT_EQ(form.value(u"chat").toText(), u"null"_s);
    EXPECT_TRUE(form.value(u"messageable").toText().contains(u"\"content\":\"hi\""_s));
    Chat c;
    c.id = 12;
    c.type = u"cart"_s;
    m.chat = c;
    // The conversation goes along in a short form of five fields, without its messages or people.
    // The comparison is exact, so order and spacing count too.
    EXPECT_EQ(m.toServerJson().value(u"chat").toText(),
        uR"({"id":12,"status":0,"type":"cart","type_id":0,"description":""})"_s);
}

TEST(ChatRecordsTest, DatesThatDoNotReadAreNow)
{
    // One date is readable and the other is a number, so the reading and its fallback are seen
    // side by side.
    const Message m = messageOf(R"({"created_at": "2025-01-05 10:00:00", "updated_at": 7})");
    EXPECT_EQ(m.createdDate().date(), QDate(2025, 1, 5));
    // The group begins with year, month and day as digits, so groups compared as text fall in date
    // order. The part after the space is the wording, "Jan 5".
    EXPECT_EQ(m.dayGroup(), u"20250105 Jan 5"_s);
    // The clock moves between the reading and this check, so a few seconds either way are allowed.
    EXPECT_LE(qAbs(m.updatedDate().secsTo(QDateTime::currentDateTime())), 5);
}

// The conversation's date is read once per text: a new text is read again,
// in copies too, and one that does not read is now.
TEST(ChatRecordsTest, AConversationsDateFollowsItsText)
{
    Chat chat;
    chat.updatedAt = Json(u"2024-12-28 09:00:00"_s);
    EXPECT_EQ(chat.updatedDate(), QDateTime(QDate(2024, 12, 28), QTime(9, 0)));
    // The date is read before the copy is made, so the copy starts from whatever reading the
    // original has kept.
    const qint64 before = chat.updatedSecs();
    Chat copy = chat;
    // The field is assigned directly, with no call to announce it, so the date has to notice the
    // new text by itself.
    copy.updatedAt = Json(u"2025-01-05 10:00:00"_s);
    EXPECT_EQ(copy.updatedDate(), QDateTime(QDate(2025, 1, 5), QTime(10, 0)));
    EXPECT_EQ(copy.updatedSecs(), QDateTime(QDate(2025, 1, 5), QTime(10, 0)).toSecsSinceEpoch());
    // The change in the copy must not reach back into the original's reading.
    EXPECT_EQ(chat.updatedSecs(), before);
    copy.updatedAt = Json(u"soon"_s);
    EXPECT_LE(qAbs(copy.updatedSecs() - QDateTime::currentSecsSinceEpoch()), 5);
}

// What a view lays out of a text: the screenfuls together are the whole
// text, each within its bounds, never cutting a surrogate pair; a preview
// is one line.
TEST(ChatRecordsTest, ATextIsShownAScreenfulAtATimeAndPreviewedOnOneLine)
{
    // This character lies outside the basic plane and takes two UTF-16 units, so 3000 of them have
    // a size of 6000 and a cut could fall inside a pair.
    const QString emoji = u"\U0001F600"_s;
    // The texts differ in where they can be cut: a run of letters with no break, words with
    // spaces, many short lines that press on the line bound, and surrogate pairs.
    const QList<QString> texts {
        u"short"_s,
        QString(5000, u'a'),
        u"word "_s.repeated(3000),
        u"line\n"_s.repeated(500),
        emoji.repeated(3000),
    };
    for (const QString &text : texts) {
        const QStringList pages = shown::pages(text);
        // Nothing is put between the pages when joining, so a page may not drop or trim the space
        // or line break it was cut at.
        EXPECT_EQ(pages.join(QString()), text) << text.size();
        // The two shortcuts must agree with the full paging. value(0) gives an empty string if
        // there are no pages, where first() would be undefined.
        EXPECT_EQ(shown::screenful(text), pages.value(0));
        EXPECT_EQ(shown::exceedsScreenful(text), pages.size() > 1);
        for (const QString &page : pages) {
            EXPECT_LE(page.size(), shown::kScreenfulChars);
            EXPECT_LE(page.count(u'\n'), shown::kScreenfulLines);
            EXPECT_FALSE(page.back().isHighSurrogate()) << "a pair stays whole";
        }
        const QString line = shown::preview(text);
        // The one extra character leaves room for the ellipsis: 300 letters are shown as 200 and
        // U+2026, 201 in all.
        EXPECT_LE(line.size(), shown::kPreviewChars + 1);
        EXPECT_FALSE(line.contains(u'\n'));
    }
    EXPECT_EQ(shown::preview(u"a\nb"_s), u"a b"_s);
    EXPECT_EQ(shown::preview(QString(300, u'x')), QString(200, u'x') + QChar(0x2026));
}

// Media come from the service's own origin over http(s) only.
TEST(ChatRecordsTest, MediaAddressesAreTheServicesOwnOnly)
{
    // The environment belongs to the whole process, so it is put back at the end. The checks in
    // between are EXPECTs, which let the test run on to that line; an ASSERT would return before
    // it.
    const BaseService::Environment saved = BaseService::environment();
    BaseService::Environment e = saved;
    e.baseUrl = QUrl(u"https://shop.example/api"_s);
    BaseService::setEnvironment(e);
    // Scheme, host and port must all match. Host case does not matter and 443 is the default port
    // of https, so the second row passes. Plain http, port 8443 and a host that only begins with
    // the service's name are refused, as are local files, program resources and the empty address.
    const QList<std::pair<QString, bool>> cases {
        { u"https://shop.example/media/p.png"_s, true },
        { u"https://SHOP.example:443/media/p.png"_s, true },
        { u"http://shop.example/media/p.png"_s, false },
        { u"https://shop.example:8443/media/p.png"_s, false },
        { u"https://elsewhere.example/p.png"_s, false },
        { u"https://shop.example.evil/p.png"_s, false },
        { u"file:///etc/passwd"_s, false },
        { u"/dev/zero"_s, false },
        { u"qrc:/Quorvel/x.png"_s, false },
        { u"image://drawn/x"_s, false },
        { QString(), false },
    };
    // Mismatches are gathered so that one run names them all. The space added after each keeps the
    // text non-empty even if the empty address is the one that fails.
    QString wrong;
    for (const auto &[address, allowed] : cases)
        if (servicemedia::allowed(address) != allowed)
            wrong += address + u' ';
    EXPECT_TRUE(wrong.isEmpty()) << wrong.toStdString();
    EXPECT_EQ(servicemedia::address(u"file:///etc/passwd"_s), QString());
    BaseService::setEnvironment(saved);
}

} // namespace

TEST(ChatRecordsTest, HeldMessagesAreFoundByIdOrUuidAsTheListGrowsAndPositionsChange)
{
    // Only the id and uuid are filled in, the two keys by which a message is looked up.
    auto made = [](qint64 id, const QString &uuid) {
        Message m;
        m.id = id;
        m.uuid = uuid;
        return m;
    };
    Chat chat;
    chat.putMessage(made(5, u"a"_s));
    // The server's copy of a message found by its uuid carries another id:
    // the old id no longer names what sits there.
    EXPECT_TRUE(chat.putMessage(made(6, u"a"_s)));
    EXPECT_FALSE(chat.holds(made(5, u"other"_s)));
    EXPECT_TRUE(chat.holds(made(6, u"other"_s)));
    // Many more, past the index's first sizes, each found by either key.
    for (qint64 id = 100; id < 400; ++id)
        ASSERT_TRUE(chat.addIfNew(made(id, u"u"_s + QString::number(id))));
    // Either key is enough: these share just an id or just a uuid with a held message, and each is
    // refused without changing the list.
    EXPECT_FALSE(chat.addIfNew(made(250, u"new"_s))) << "held by id";
    EXPECT_FALSE(chat.addIfNew(made(0, u"u399"_s))) << "held by uuid";
    EXPECT_FALSE(chat.addIfNew(made(999, u"u100"_s))) << "held by uuid whatever its id";
    EXPECT_TRUE(chat.addIfNew(made(0, u"u400"_s)));
    // One message from the start, 300 from the loop and u400 make 302; the three refused ones add
    // nothing.
    EXPECT_EQ(chat.messages->size(), 302);
    // A list changed behind the index is read afresh.
    chat.messages->removeFirst();
    // Removing the first entry directly moves each later one down a place, so the index must be
    // told before the next lookup.
    chat.messagesChanged();
    EXPECT_FALSE(chat.holds(made(6, u"a"_s)));
    EXPECT_TRUE(chat.holds(made(101, u"none"_s)));
    EXPECT_EQ(chat.messages->at(chat.messages->size() - 1).uuid, u"u400"_s);
}
