/*
 * Holds the conversations list, the current conversation and the two row models the views read,
 * and merges into them what the server sends, what the box kept and what is composed here. The
 * list and the current conversation are separate copies, so a change that concerns both is applied
 * to each, or the current one is copied again from the list. announce() then rebuilds both models
 * and tells the views. Server calls are coroutines that may outlive the controller, so they hold a
 * QPointer and test it after waiting, before they touch a member. A page of conversations is
 * stored first, and a chain of requests for their messages follows. Senders are kept one per
 * message uuid until forget() deletes them.
 */
#include "features/chat/controllers/ChatController.h"

#include "controllers/AuthController.h"
#include "core/Required.h"
#include "core/Worker.h"
#include "core/format/ShownText.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/chat/controllers/MessageSender.h"
#include "features/chat/controllers/ServiceMedia.h"
#include "features/chat/providers/ChatProvider.h"
#include "models/sales/Discount.h"
#include "platform/Log.h"
#include "platform/NextSignal.h"
#include "platform/kvstore/KvContainer.h"

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
const QString kChatsKey = u"chats"_s;
const QString kMessagesKey = u"messages"_s;
const QString kUnknownError = u"An unknown error occurred. Please try again."_s;

// A message moves its conversation's date only with a date that reads and
// is later: one without a date is not "now".
bool takesLaterDate(const Chat &chat, const Message &m)
{
    if (!Message::isDate(m.updatedAt))
        return false;
    // A conversation without a readable date takes any readable one. Otherwise the message must be
    // strictly later: at 10:00 a message of 10:00 changes nothing, one of 10:01 moves the
    // conversation.
    return !Message::isDate(chat.updatedAt) || chat.updatedDate() < m.updatedDate();
}

// The ids 3 and 8 give "[3,8]", no ids give "[]". Callers send the result as one text value, not
// as a JSON array.
QString idsText(const QList<qint64> &ids)
{
    QString out = u"["_s;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i)
            out += u',';
        out += QString::number(ids.at(i));
    }
    return out + u']';
}

} // namespace

// Without a session the result is signed out, with a default user and guest. The user is filled in
// whatever signedIn says, so test signedIn before relying on user.id.
ChatSession ChatSession::of(const AuthController *session)
{
    ChatSession out;
    if (!session)
        return out;
    out.signedIn = session->isLogged();
    out.user = session->user();
    out.guest = session->guest();
    return out;
}

ChatViewer ChatSession::viewer(const QString &language) const
{
    ChatViewer v;
    v.signedIn = signedIn;
    // Signed out, the id is 0 even if the user record still carries one. The guest's id is passed
    // on in both cases.
    v.userId = signedIn ? user.id : 0;
    v.guestId = guest.id;
    v.language = language;
    return v;
}

ChatController::ChatController(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_pagination(initialPagination())
    , m_rows([](const ChatRow &r) { return r.key; })
    , m_messageRows([](const Message &m) { return m.uuid; })
{
    // These have to be set: messages and chats are used further down without another test. The
    // session, the language and the box may be missing, and are tested at each use.
    required(m_deps.messages, "ChatController::messages");
    required(m_deps.chats, "ChatController::chats");
    required(m_deps.uploads, "ChatController::uploads");
}

ChatController::~ChatController() = default;

// refresh() and forget() put this value back into m_pagination, which drops the page position
// reached so far.
Pagination ChatController::initialPagination()
{
    Pagination p;
    p.perPage = 20;
    p.orderBy = u"updated_at"_s;
    p.direction = u"DESC"_s;
    return p;
}

Pagination ChatController::messagesPagination()
{
    Pagination p;
    p.perPage = 20;
    p.orderBy = u"created_at"_s;
    p.direction = u"DESC"_s;
    return p;
}

// Asked anew at each call and not kept, so a sign-in or sign-out shows in the next result without
// this class being told.
ChatSession ChatController::session() const
{
    return m_deps.session ? m_deps.session() : ChatSession {};
}

ChatViewer ChatController::viewer() const
{
    return session().viewer(m_deps.language ? m_deps.language() : u"en"_s);
}

void ChatController::onInit()
{
    if (!m_deps.box)
        return;
    QPointer<ChatController> self(this);
    // The lambda captures nothing: its coroutine goes on after onInit() has returned and the
    // lambda object is gone, so what it needs travels as parameters, which the coroutine keeps.
    auto restore = [](QPointer<ChatController> self, KvContainer *box) -> QCoro::Task<> {
        if (!box->isLoaded()) {
            // Waited for only when the box is not loaded yet; the signal of a loaded one may
            // already have passed.
            auto loaded = nextSignal(box, &KvContainer::loaded);
            co_await loaded;
        }
        if (!self)
            co_return;
        const QByteArray kept = box->read(kChatsKey);
        if (kept.isEmpty())
            co_return;
        // Runs on a worker, so it owns a copy of the bytes and touches no member. Unreadable text
        // and a root that is no array both give nullopt, and the list then stays as it is.
        auto decode = [kept]() -> std::optional<QList<Chat>> {
            try {
                const JsonDoc doc = JsonDoc::parse(kept);
                const JsonIn root = doc.root();
                if (!root.isArray())
                    return std::nullopt;
                QList<Chat> out;
                out.reserve(root.size());
                root.forEach([&](const JsonIn &each) { out.append(Chat::fromJson(each)); });
                return out;
            } catch (const std::exception &e) {
                qCWarning(lcChat).noquote()
                    << u"The kept conversations could not be read:"_s << QString::fromUtf8(e.what());
                return std::nullopt;
            }
        };
        std::optional<QList<Chat>> restored = co_await onWorker(std::move(decode));
        if (!self || !restored)
            co_return;
        // Conversations merged meanwhile win over the kept ones.
        QList<Chat> merged = std::move(*restored);
        // With A and B kept, and a newer B and a C already in the list, the result is A, the newer
        // B and C.
        for (const Chat &fresh : std::as_const(self->m_chats)) {
            auto it = std::find_if(
                merged.begin(), merged.end(), [&](const Chat &c) { return c.key() == fresh.key(); });
            if (it != merged.end())
                *it = fresh;
            else
                merged.append(fresh);
        }
        self->m_chats.assign(std::move(merged));
        self->announce();
    };
    startDetached(restore(self, m_deps.box), u"Restoring the conversations"_s);
}

void ChatController::setChats(QList<Chat> chats)
{
    m_chats.assign(std::move(chats));
    announce();
}

// Takes a copy, so the argument may be an entry of m_chats; the list itself is not changed. The
// message rows are rebuilt before the signal, so a view that reacts to chatChanged finds the new
// conversation's messages.
void ChatController::setChat(const Chat &chat)
{
    m_chat = chat;
    refreshMessages();
    Q_EMIT chatChanged();
}

const Chat *ChatController::listed(qint64 id) const
{
    const qsizetype at = m_chats.indexOfId(id);
    return at >= 0 ? &m_chats.at(at) : nullptr;
}

void ChatController::setSearch(const QString &search)
{
    if (m_search == search)
        return;
    m_search = search;
    // Only the rows depend on the search. The unread total counts the whole list, so chatsChanged
    // is not needed here.
    refreshRows();
    Q_EMIT searchChanged();
}

QString ChatController::chatTitle() const
{
    // No conversation loaded (a typed route, one still on its way): the
    // page is named for what it is, not "#-0".
    if (m_chat.type.isEmpty() && m_chat.typeId == 0)
        return tr_(u"Chat"_s);
    return shown::preview(m_chat.getTitle(viewer()));
}

QString ChatController::chatPhoto() const
{
    return servicemedia::address(m_chat.getPhoto(viewer()));
}

// Both models are rebuilt before either signal, so whoever reacts to one reads rows that match the
// conversations. Nothing is stored here; announceAndStore() does that as well.
void ChatController::announce()
{
    refreshRows();
    refreshMessages();
    Q_EMIT chatsChanged();
    Q_EMIT chatChanged();
}

// Titles, photos and unread counts depend on who is looking, so one viewer is worked out for the
// whole pass. Each row copies its conversation, because the pointers from getChats() last only
// until the list changes.
void ChatController::refreshRows()
{
    const ChatViewer v = viewer();
    QList<ChatRow> rows;
    for (const Chat *c : getChats()) {
        ChatRow r;
        r.chat = *c;
        r.key = c->key();
        r.title = shown::preview(c->getTitle(v));
        r.photo = servicemedia::address(c->getPhoto(v));
        r.subTitle = shown::preview(c->getSubTitle());
        r.subIcon = c->subIcon();
        r.unread = c->unReadCount(v);
        r.updated = c->updatedDate();
        rows.append(std::move(r));
    }
    m_rows.assign(rows);
}

void ChatController::refreshMessages()
{
    // Each date read once: a comparison that parsed both texts made a sort
    // of thousands of messages parse millions of dates.
    const QList<Message> held = m_chat.messages.value_or(QList<Message>());
    // Pairs of date and position are sorted instead of the messages. Dates 9:05, 9:01, 9:05 at
    // positions 0, 1, 2 come out as 1, 0, 2: the stable sort leaves messages of equal date in the
    // order they were held.
    std::vector<std::pair<QDateTime, qsizetype>> order;
    order.reserve(std::size_t(held.size()));
    for (qsizetype i = 0; i < held.size(); ++i)
        order.emplace_back(held.at(i).createdDate(), i);
    std::stable_sort(
        order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Message> shown;
    shown.reserve(held.size());
    for (const auto &[date, i] : order)
        shown.append(held.at(i));
    m_messageRows.assign(shown);
}

// The search is lowered once and looked for anywhere in the text, so "ANN" finds "Joanna". An
// empty search lets each conversation through before its title is worked out. The pointers lead
// into m_chats and must not be kept across a change of it.
QList<const Chat *> ChatController::getChats() const
{
    const QString needle = m_search.toLower();
    const ChatViewer v = viewer();
    QList<const Chat *> out;
    out.reserve(m_chats.size());
    for (const Chat &c : m_chats)
        if (needle.isEmpty() || c.getTitle(v).toLower().contains(needle)
            || c.getSubTitle().toLower().contains(needle) || c.messagesText.toLower().contains(needle))
            out.append(&c);
    return out;
}

// Counts the whole list, including conversations the search hides.
int ChatController::unreadMessagesCount() const
{
    const ChatViewer v = viewer();
    int total = 0;
    for (const Chat &c : m_chats)
        total += c.unReadCount(v);
    return total;
}

void ChatController::loadChats()
{
    startDetached(getChatsFromServer(), u"Loading the conversations"_s);
}

// A signed-in person's list stays on screen and the first page is merged into it; without a
// sign-in it is emptied at once.
void ChatController::refresh()
{
    if (!session().signedIn) {
        m_chats.clear();
        announce();
    }
    m_pagination = initialPagination();
    loadChats();
}

QCoro::Task<> ChatController::getChatsFromServer()
{
    // A `to` of 0 means no page remains. The loading flag keeps a second call from asking for the
    // same page while the first is awaited.
    if (m_pagination.to == 0 || m_loading)
        co_return;
    QPointer<ChatController> self(this);
    m_loading = true;
    Q_EMIT loadingChanged();
    Json query = m_pagination.toJson();
    query.set(u"shop_id", Json(u"0"_s));
    auto asking = m_deps.chats->getChats(std::move(query), session().signedIn);
    const ApiResult<Page<Chat>> reply = co_await std::move(asking);
    if (!self)
        co_return;
    // Cleared before the reply is judged, so a refusal does not block later loads. The pagination
    // moves only after a success, so the next call asks for the refused page again.
    m_loading = false;
    Q_EMIT loadingChanged();
    if (!reply.ok())
        co_return;
    if (reply->meta)
        m_pagination = m_pagination.following(reply->meta);
    QList<qint64> ids;
    // Each entry is copied, because the reply is const and the entry is changed and moved from
    // below.
    for (Chat fresh : reply->data) {
        ids.append(fresh.id);
        const qsizetype held = m_chats.indexOfId(fresh.id);
        if (held < 0) {
            m_chats.insert(std::move(fresh));
            continue;
        }
        // The server's fields replace the held ones, but the messages already gathered here are
        // carried over. The search text is derived from the messages, so it is rebuilt after they
        // are moved in.
        m_chats.edit(held, [&fresh](Chat &c) {
            fresh.messages = std::move(c.messages);
            fresh.rebuildMessagesText();
            c = std::move(fresh);
        });
    }
    // The conversations are shown and stored before their messages are asked for, so they remain
    // even if that request is refused.
    announceAndStore();
    if (!ids.isEmpty())
        startDetached(loadLatestMessagesFromServer(ids), u"Loading the newest messages"_s);
}

// The ids come by value because the coroutine still needs them after it suspends, to ask for the
// next page.
QCoro::Task<std::optional<Pagination>> ChatController::loadLatestMessagesFromServer(
    QList<qint64> chatIds, std::optional<Pagination> prevPagination)
{
    QPointer<ChatController> self(this);
    const Pagination paging = prevPagination.value_or(messagesPagination());
    Json query = paging.toJson();
    query.set(u"chats", Json(idsText(chatIds)));
    query.set(u"last", Json(u"last"_s));
    auto asking = m_deps.chats->getMessages(std::move(query), session().signedIn);
    const ApiResult<Page<Message>> reply = co_await std::move(asking);
    if (!self || !reply.ok())
        co_return std::nullopt;
    const Pagination next = paging.following(reply->meta);
    // Shared by all the conversations asked about: one message already held, in any of them, ends
    // the walk to older pages.
    bool metKnown = false;
    const QList<Message> &page = reply->data;
    // Oldest first, gathered by conversation: one edit and one search text
    // each, whatever the page holds.
    QList<qint64> touched;
    QHash<qint64, QList<const Message *>> byChat;
    // The page is asked for newest first, so it is read from its end: 9, 8, 7 is merged as 7, 8,
    // 9. The pointers gathered stay valid because the reply lives in this coroutine until it
    // returns.
    for (qsizetype i = page.size() - 1; i >= 0; --i) {
        const Message &m = page.at(i);
        auto found = byChat.find(m.chatId);
        if (found == byChat.end()) {
            touched.append(m.chatId);
            found = byChat.insert(m.chatId, {});
        }
        found->append(&m);
    }
    // `touched` keeps the order in which conversations were first met, which a QHash does not. One
    // that left the list during the wait is skipped.
    for (const qint64 chatId : std::as_const(touched)) {
        const qsizetype at = m_chats.indexOfId(chatId);
        if (at < 0)
            continue;
        m_chats.edit(at, [&](Chat &chat) {
            for (const Message *m : byChat.value(chatId)) {
                if (!chat.addIfNew(*m))
                    metKnown = true;
                if (takesLaterDate(chat, *m))
                    chat.updatedAt = m->updatedAt;
            }
            chat.rebuildMessagesText();
        });
    }
    // The current conversation follows the listed one.
    if (m_chat.id > 0)
        if (const Chat *shown = listed(m_chat.id))
            m_chat = *shown;
    // Each page is shown and stored as it comes, so what has arrived is kept if a later page is
    // refused.
    announceAndStore();
    // The older page runs on its own, so the caller gets `next` without waiting for the rest of
    // the chain.
    if (!metKnown && next.to != 0)
        startDetached(loadLatestMessagesFromServer(chatIds, next), u"Loading older messages"_s);
    co_return next;
}

// Every return hands out a copy: a task's co_return of a member (an lvalue)
// would move the current conversation out.
QCoro::Task<Chat> ChatController::getChat(QString chatId, QString oid, QString type)
{
    // A text that is no number gives 0, so an empty or unreadable id is treated as no id at all.
    const qint64 id = chatId.toLongLong();
    const qint64 object = oid.toLongLong();
    const bool hasOid = !oid.isEmpty();
    const bool hasType = !type.isEmpty();
    // The current conversation is handed back as it stands, without asking the server.
    if (id >= 1 && m_chat.id == id)
        co_return Chat(m_chat);
    const ChatSession who = session();
    // Builds a conversation about the route's record, owned by the signed-in user or else by the
    // guest. It serves a route that names too little to ask about and a request that was refused.
    auto madeHere = [&] {
        Chat c;
        c.typeId = object;
        c.type = type;
        if (who.signedIn) {
            c.creator = who.user;
            c.creatorId = who.user.id;
        } else {
            c.guest = who.guest;
            c.guestId = who.guest.id;
        }
        return c;
    };
    // Without an id, the search goes on only if both the record and its type are named: oid "12"
    // with type "cart" is looked up, oid "12" alone gets a conversation made here.
    if (id < 1 && (!hasOid || object < 1 || !hasType)) {
        setChat(madeHere());
        co_return Chat(m_chat);
    }
    for (const Chat &c : std::as_const(m_chats)) {
        // Without an id, only a conversation the server knows about the
        // record: one made here and not sent yet is asked for.
        const bool found = id < 1 ? (c.id > 0 && c.typeId == object && c.type == type) : c.id == id;
        if (found) {
            setChat(c);
            co_return Chat(m_chat);
        }
    }
    QPointer<ChatController> self(this);
    m_chatLoading = true;
    Q_EMIT loadingChanged();
    Json body = Json::object();
    body.set(u"oid", Json(object));
    body.set(u"type", Json(type));
    // A negative id is sent as 0; the record in the body then tells which conversation is meant.
    auto asking = m_deps.chats->getChat(std::max<qint64>(id, 0), std::move(body));
    const ApiResult<Chat> reply = co_await std::move(asking);
    if (!self)
        co_return Chat();
    m_chatLoading = false;
    Q_EMIT loadingChanged();
    // The record the conversation was opened from stays when the reply
    // carries none.
    const QVariant opened = m_chat.type == type && m_chat.typeId == object ? m_chat.chatable : QVariant();
    Chat got;
    // A refusal shows its message and still yields a conversation made here, so the page has
    // something to show and the caller gets a conversation either way.
    if (reply.ok()) {
        got = reply.value();
    } else {
        m_deps.messages->showError(reply.errorMessage(kUnknownError));
        got = madeHere();
    }
    if (!got.chatable.isValid() && opened.isValid() && got.type == type && got.typeId == object)
        got.setChatable(opened);
    // Messages composed while the server was asked stay in the conversation.
    if (m_chat.type == type && m_chat.typeId == object && m_chat.messages)
        for (const Message &m : *m_chat.messages)
            if (!got.holds(m))
                got.putMessage(m);
    // Makes the conversation current without adding it to the list.
    setChat(got);
    co_return Chat(m_chat);
}

// One message of somebody else without this person's receipt is enough to post, and then the ids
// of all the messages go out. With 4 one's own, 5 read and 6 unread, "[4,5,6]" is posted; without
// 6, nothing is.
QCoro::Task<> ChatController::readMessages(Chat chat, QList<Message> messages)
{
    const ChatSession who = session();
    const qint64 me = who.signedIn ? who.user.id : 0;
    bool anyUnread = false;
    for (const Message &m : messages) {
        if (m.userId == me)
            continue;
        const bool read
            = std::any_of(m.reads.cbegin(), m.reads.cend(), [&](const Read &r) { return r.userId == me; });
        if (!read) {
            anyUnread = true;
            break;
        }
    }
    if (!anyUnread)
        co_return;
    QList<qint64> ids;
    for (const Message &m : messages)
        ids.append(m.id);
    Json body = Json::object();
    body.set(u"chat_id", Json(chat.id));
    body.set(u"reads", Json(idsText(ids)));
    QPointer<ChatController> self(this);
    auto posting = m_deps.chats->postChatReads(std::move(body), who.signedIn);
    const ApiResult<QList<Message>> reply = co_await std::move(posting);
    if (!self || !reply.ok())
        co_return;
    // The messages returned replace or join the held ones. addMessages() does not rebuild the
    // conversation rows, so announce() follows to bring the unread counts up to date.
    addMessages(chat, reply.value());
    announce();
}

void ChatController::addMessage(const Chat &chat, const Message &message)
{
    addMessages(chat, { message });
}

// Merges into the listed conversation and, when it is the same one, into the current conversation.
// It emits no signal and stores nothing; a caller that needs the list's rows or totals updated
// announces afterwards.
void ChatController::addMessages(const Chat &chat, const QList<Message> &messages)
{
    if (messages.isEmpty())
        return;
    // Matches by id, or else by the record the conversation is about, so one composed here before
    // it had an id still finds its entry.
    qsizetype at = m_chats.indexWhere([&chat](const Chat &c) {
        return (chat.id > 0 && c.id == chat.id) || (c.typeId == chat.typeId && c.type == chat.type);
    });
    if (at < 0) {
        // A conversation opened from a link, which the list does not hold
        // yet, still shows the messages that come for it.
        if (chat.id > 0 && m_chat.id == chat.id) {
            for (const Message &m : messages)
                m_chat.putMessage(m);
            refreshMessages();
        }
        return;
    }
    // One edit and one search text for the whole batch, and the shown list
    // sorted once: per message, a page of thousands would take minutes.
    at = m_chats.edit(at, [&messages](Chat &c) {
        for (const Message &m : messages) {
            c.putMessage(m);
            if (takesLaterDate(c, m))
                c.updatedAt = m.updatedAt;
        }
        c.rebuildMessagesText();
    });
    const Chat *found = &m_chats.at(at);
    // The conversation shown follows.
    if ((m_chat.id > 0 && m_chat.id == found->id)
        || (m_chat.type == found->type && m_chat.typeId == found->typeId)) {
        for (const Message &m : messages)
            m_chat.putMessage(m);
        refreshMessages();
    }
}

// The message goes into both copies and is announced before its sender starts, so the sender's
// result meets a message that is already held and shown.
void ChatController::addMessageNew(const Message &message)
{
    if (!m_chat.messages)
        m_chat.messages.emplace();
    m_chat.messages->append(message);
    m_chat.messagesChanged();
    // The listed conversation holds it too, so a send's reply merges there.
    const qsizetype at = listedCurrent();
    if (at >= 0)
        m_chats.edit(at, [&message](Chat &c) { c.putMessage(message); });
    announce();
    // It leaves now, not when its bubble is first drawn: a conversation
    // scrolled up to older messages may not draw it until scrolled back.
    if (message.id == 0 && message.sent == 0)
        if (MessageSender *s = senderOf(message, m_chat))
            s->start();
}

// The whole entry is replaced, messages included, unlike a page from getChatsFromServer(), which
// keeps the messages held.
void ChatController::addChat(const Chat &chat)
{
    const qsizetype at = m_chats.indexWhere([&chat](const Chat &held) {
        return (chat.id > 0 && held.id == chat.id) || (held.typeId == chat.typeId && held.type == chat.type);
    });
    if (at >= 0)
        m_chats.edit(at, [&chat](Chat &held) { held = chat; });
    else
        m_chats.insert(chat);
    if (m_chat.id == chat.id)
        m_chat = chat;
    announce();
}

qsizetype ChatController::listedCurrent() const
{
    return m_chats.indexWhere([this](const Chat &c) {
        return (m_chat.id > 0 && c.id == m_chat.id) || (c.type == m_chat.type && c.typeId == m_chat.typeId);
    });
}

void ChatController::setChatCartDiscounts(const QVariantList &discounts)
{
    if (m_chat.type != u"cart" || !m_chat.cart)
        return;
    QList<Discount> list;
    // Values that hold no Discount are left out. If none remain, the list is empty and the cart's
    // discounts are set to that empty list.
    for (const QVariant &value : discounts)
        if (value.metaType() == QMetaType::fromType<Discount>())
            list.append(value.value<Discount>());
    // The block is rebuilt by the announcement; the same list again changes
    // nothing, so it does not hand it over once more.
    if (m_chat.cart->discounts && *m_chat.cart->discounts == list)
        return;
    // The discounts are set on a copy of the cart, which goes back through setChatable(), so the
    // conversation takes it as its record rather than having a field changed underneath. A listed
    // conversation without a cart is left alone.
    const auto withDiscounts = [&list](Chat &c) {
        if (!c.cart)
            return;
        Cart cart = *c.cart;
        cart.discounts = list;
        c.setChatable(QVariant::fromValue(cart));
    };
    withDiscounts(m_chat);
    const qsizetype at = listedCurrent();
    if (at >= 0)
        m_chats.edit(at, withDiscounts);
    announce();
}

void ChatController::announceAndStore()
{
    announce();
    startDetached(store(), u"Keeping the conversations"_s);
}

QCoro::Task<> ChatController::store()
{
    if (!m_deps.box)
        co_return;
    QPointer<ChatController> self(this);
    KvContainer *box = m_deps.box;
    // The snapshot is taken before the worker starts, so encoding does not read m_chats while this
    // thread may be changing it.
    auto encode = [chats = m_chats.snapshot()] {
        Json list = Json::array();
        for (const auto &c : chats)
            list.append(c->toJson());
        return list.dump();
    };
    const QByteArray kept = co_await onWorker(std::move(encode));
    // Once the controller is gone, the box is not touched either.
    if (!self)
        co_return;
    if (!box->write(kChatsKey, kept))
        qCWarning(lcChat).noquote() << u"The conversations were not kept"_s;
}

// The list changes only after the server agreed. False covers both a refusal, which is shown, and
// a controller destroyed during the wait. The current conversation is left as it is.
QCoro::Task<bool> ChatController::deleteChat(qint64 id)
{
    QPointer<ChatController> self(this);
    auto deleting = m_deps.chats->deleteChat(id);
    const ApiResult<Done> reply = co_await std::move(deleting);
    if (!self)
        co_return false;
    if (!reply.ok()) {
        qCWarning(lcChat).noquote() << u"Error deleting chat"_s << reply.refusal().statusText;
        m_deps.messages->showError(reply.errorMessage(kUnknownError));
        co_return false;
    }
    m_chats.removeIf([id](const Chat &c) { return c.id == id; });
    announce();
    startDetached(store(), u"Keeping the conversations"_s);
    co_return true;
}

void ChatController::deleteCurrentChat()
{
    // The id is passed in at the start, so opening another conversation meanwhile does not change
    // which one is deleted. The page is left only on success.
    auto run = [](QPointer<ChatController> self, qint64 id) -> QCoro::Task<> {
        if (!self)
            co_return;
        const bool removed = co_await self->deleteChat(id);
        if (removed)
            Navigation::back();
    };
    startDetached(run(QPointer<ChatController>(this), m_chat.id), u"Deleting a conversation"_s);
}

void ChatController::forget()
{
    m_chats.clear();
    m_chat = Chat();
    m_pagination = initialPagination();
    // The senders are deleted and the hash emptied together; a pointer left behind would be handed
    // out again by senderOf().
    qDeleteAll(m_senders);
    m_senders.clear();
    if (m_deps.box) {
        m_deps.box->remove(kChatsKey);
        m_deps.box->remove(kMessagesKey);
    }
    announce();
}

void ChatController::openTile(const QString &key)
{
    for (const Chat &c : std::as_const(m_chats))
        if (c.key() == key) {
            // Made current before the page opens, so for an id of at least 1 getChat() finds it at
            // once. Conversation 5 about cart 12 opens "/chats/5/cart/12". A key that is not
            // listed does nothing.
            setChat(c);
            Navigation::to(
                u"/chats/%1/%2/%3"_s.arg(QString::number(c.id), c.type, QString::number(c.typeId)));
            return;
        }
}

// One sender per uuid, so asking again while a view redraws does not create a second one that
// would send the message twice. A held sender is returned as first made, and the message and
// conversation given now are ignored. A message without a uuid gets none.
MessageSender *ChatController::senderOf(const Message &message, const Chat &chat)
{
    if (message.uuid.isEmpty())
        return nullptr;
    if (MessageSender *held = m_senders.value(message.uuid))
        return held;
    auto *made = new MessageSender(this, message, chat, this);
    m_senders.insert(message.uuid, made);
    return made;
}

// A sender already made is found whichever conversation is current; a new one can be made only for
// a message of the current conversation.
MessageSender *ChatController::sender(const QString &uuid)
{
    if (MessageSender *held = m_senders.value(uuid))
        return held;
    if (m_chat.messages)
        for (const Message &m : *m_chat.messages)
            if (m.uuid == uuid)
                return senderOf(m, m_chat);
    return nullptr;
}

void ChatController::askGuestName()
{
    m_guestNameWanted = true;
    Q_EMIT guestNameWantedChanged();
}

// The flag outlasts its signal, so a page created after askGuestName() still finds the request.
// The first taker gets true and clears it, later ones get false.
bool ChatController::takeGuestNameWanted()
{
    if (!m_guestNameWanted)
        return false;
    m_guestNameWanted = false;
    Q_EMIT guestNameWantedChanged();
    return true;
}

// Shared by both ways into an invitation. The name is asked for only of a guest who has none.
void ChatController::enter(const Chat &chat)
{
    setChat(chat);
    Q_EMIT chatsChanged();
    Navigation::off(
        u"/chats/%1?type=%2&oid=%3"_s.arg(QString::number(chat.id), chat.type, QString::number(chat.typeId)));
    const ChatSession who = session();
    if (!who.signedIn && who.guest.name.isEmpty())
        askGuestName();
}

bool ChatController::openInvite(const QString &chatId)
{
    const qint64 id = chatId.toLongLong();
    // The id must be above 0: an unreadable id parses as 0 and could otherwise match a
    // conversation made here that has no id yet.
    for (const Chat &c : std::as_const(m_chats))
        if (c.id == id && id > 0) {
            enter(c);
            return true;
        }
    return false;
}

void ChatController::acceptInvite(const QString &chatId)
{
    startDetached(acceptInviteFromServer(chatId.toLongLong()), u"Accepting an invitation"_s);
}

QCoro::Task<bool> ChatController::acceptInviteFromServer(qint64 chatId)
{
    // A second acceptance while one is awaited returns false and sends nothing.
    if (m_inviteLoading)
        co_return false;
    QPointer<ChatController> self(this);
    m_inviteLoading = true;
    Q_EMIT inviteChanged();
    auto accepting = m_deps.chats->acceptInvite(chatId);
    const ApiResult<Chat> reply = co_await std::move(accepting);
    if (!self)
        co_return false;
    m_inviteLoading = false;
    Q_EMIT inviteChanged();
    if (!reply.ok()) {
        m_deps.messages->showError(reply.errorMessage(kUnknownError));
        co_return false;
    }
    // The joined conversation becomes current but is not added to the list here; addMessages()
    // still shows what comes for it, by its id.
    enter(reply.value());
    co_return true;
}

Message ChatController::quotedOf(const Message &message) const
{
    return message.message ? *message.message : Message();
}

void ChatController::answerDiscount(const Message &message, int status)
{
    if (message.type != u"discount" || !message.discount)
        return;
    // The proposer never answers a proposal.
    if (message.discount->userId == viewerId())
        return;
    // Goes through the message's own sender, made now if there is none. Without a uuid there is no
    // sender, and the answer is dropped.
    if (MessageSender *s = senderOf(message, m_chat))
        s->answerDiscount(status);
}

// Looks in the rows shown for the current conversation, which are keyed by uuid, so the result
// holds until those rows change.
int ChatController::rowOfUuid(const QString &uuid) const
{
    const std::optional<qsizetype> row = m_messageRows.rowOf(uuid);
    return row ? int(*row) : -1;
}

#include "moc_ChatController.cpp"
