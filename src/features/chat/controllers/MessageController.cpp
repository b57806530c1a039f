/*
 * Runs a conversation page from its route: it fetches the conversation, shows its messages, then
 * pages backwards through older ones. The last pagination received and a paging lock together
 * decide whether another page may be asked for. Older messages join the front of the list and
 * newly written ones the end. The first message sent in a conversation without a server id gives
 * the page its id and a new route. Coroutines check that the page still exists after each wait
 * before touching its members.
 */
#include "features/chat/controllers/MessageController.h"

#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/chat/controllers/ChatController.h"
#include "features/chat/providers/ChatProvider.h"
#include "platform/ProgramServices.h"

#include <QHash>
#include <QTimer>

using namespace Qt::StringLiterals;

MessageController::MessageController(QObject *parent)
    : MessageController(nullptr, parent)
{
}

MessageController::MessageController(ChatController *chats, QObject *parent)
    : QObject(parent)
    , m_pagination(ChatController::messagesPagination())
{
    // A null controller is only stored here, which leaves classBegin to look one up.
    follow(chats);
}

MessageController::~MessageController() = default;

void MessageController::classBegin()
{
    // A controller given to the constructor is kept; following it again would connect its signal
    // twice and handle each sent message twice.
    if (!m_chats)
        follow(ProgramServices::of(this).find<ChatController>());
}

void MessageController::follow(ChatController *chats)
{
    m_chats = chats;
    if (!chats)
        return;
    m_pageChat = chats->chat();
    connect(chats, &ChatController::messageSent, this, &MessageController::onMessageChanged);
}

ChatController *MessageController::chats() const
{
    return m_chats;
}

void MessageController::open(const QVariantMap &params)
{
    // The id stays text. Empty or non-numeric text converts to 0, which the later steps treat as a
    // conversation without a server id.
    m_chatId = params.value(u"chatId"_s).toString();
    m_oid = params.value(u"oid"_s).toString();
    m_type = params.value(u"type"_s).toString();
    Q_EMIT changed();
    QPointer<MessageController> self(this);
    QTimer::singleShot(500, this, [self] {
        if (self)
            startDetached(self->initiateData(), u"Opening a conversation"_s);
    });
}

QCoro::Task<> MessageController::initiateData()
{
    ChatController *c = chats();
    if (!c)
        co_return;
    // The page can be destroyed while the coroutine waits, so this guard is taken before the wait
    // and checked right after it.
    QPointer<MessageController> self(this);
    const Chat chat = co_await c->getChat(m_chatId, m_oid, m_type);
    if (!self)
        co_return;
    m_pageChat = chat;
    loadMoreData(chat.messages.value_or(QList<Message>()));
    // Started detached, so posting the receipts does not hold up the schedule for older messages.
    startDetached(
        c->readMessages(chat, chat.messages.value_or(QList<Message>())), u"Posting read receipts"_s);
    if (m_chatId.toLongLong() > 0)
        QTimer::singleShot(1000, this, [self] {
            if (self)
                startDetached(self->loadMessages(), u"Loading older messages"_s);
        });
}

QCoro::Task<> MessageController::loadMessages()
{
    ChatController *c = chats();
    if (!c || m_chatId.toLongLong() == 0)
        co_return;
    QPointer<MessageController> self(this);
    m_loading = true;
    // Locked while the request is under way, so reaching the top of the list again does not ask
    // for the same page twice.
    m_pagingLock = true;
    Q_EMIT changed();
    Json query = m_pagination.toJson();
    query.set(u"chat_id", Json(m_chatId));
    auto asking = c->chatProvider()->getMessages(std::move(query), c->session().signedIn);
    const ApiResult<Page<Message>> reply = co_await std::move(asking);
    if (!self)
        co_return;
    // A failed reply leaves the pagination as it was and the lock is released below, so the next
    // attempt asks for the same page.
    if (reply.ok()) {
        // A reply without paging data is taken as the last page: `to` becomes 0, which keeps the
        // lock on below.
        if (reply->meta)
            m_pagination = *reply->meta;
        else
            m_pagination.to = 0;
        m_pageChat.pagination = m_pagination;
        // Gathered by conversation, each merged at once: a page of
        // thousands merged one by one would hold the window for minutes.
        QList<qint64> order;
        // A hash has no order of its own, so `order` records each id when first seen. Messages of
        // conversations 7, 9, 7 give the order 7, 9, with two messages under 7.
        QHash<qint64, QList<Message>> byChat;
        for (const Message &m : reply->data) {
            auto found = byChat.find(m.chatId);
            if (found == byChat.end()) {
                order.append(m.chatId);
                found = byChat.insert(m.chatId, {});
            }
            found->append(m);
        }
        for (const qint64 chatId : std::as_const(order)) {
            const QList<Message> &group = byChat[chatId];
            // Only messages of this page's conversation join its list; the controller receives
            // every group.
            if (QString::number(chatId) == m_chatId)
                addOldMessages(group);
            Chat holder;
            holder.id = chatId;
            c->addMessages(holder, group);
        }
        // Announced once after all groups are merged, and not at all for an empty page.
        if (!reply->data.isEmpty())
            c->announceAndStore();
    }
    m_loading = false;
    // Past the last page the list asks for nothing more.
    m_pagingLock = reply.ok() && m_pagination.to == 0;
    Q_EMIT changed();
}

void MessageController::reachedOldest()
{
    if (m_pagingLock)
        return;
    // Taken before the delay, so further calls during that second do not schedule more loads.
    m_pagingLock = true;
    Q_EMIT changed();
    // No page is left: the lock stays on, and later calls stop at the first check.
    if (m_pagination.to == 0)
        return;
    QPointer<MessageController> self(this);
    QTimer::singleShot(1000, this, [self] {
        if (self)
            startDetached(self->loadMessages(), u"Loading older messages"_s);
    });
}

void MessageController::addOldMessage(const Message &message)
{
    addOldMessages({ message });
}

void MessageController::addOldMessages(const QList<Message> &messages)
{
    // The held messages by id and by uuid, looked up once each (as
    // Message::sameAs matches them).
    QHash<qint64, qsizetype> byId;
    QHash<QString, qsizetype> byUuid;
    for (qsizetype i = 0; i < m_pageMessages.size(); ++i) {
        const Message &held = m_pageMessages.at(i);
        if (held.id > 0)
            byId.insert(held.id, i);
        if (!held.uuid.isEmpty())
            byUuid.insert(held.uuid, i);
    }
    // New messages are gathered apart, so the positions in both maps stay valid while held
    // messages are replaced in place.
    QList<Message> older;
    for (const Message &m : messages) {
        // The id is tried first, then the uuid, which finds a held message that has no server id
        // yet. -1 means it is not held.
        qsizetype at = m.id > 0 ? byId.value(m.id, -1) : -1;
        if (at < 0 && !m.uuid.isEmpty())
            at = byUuid.value(m.uuid, -1);
        if (at >= 0)
            m_pageMessages[at] = m;
        else
            older.prepend(m);
    }
    // Prepending has reversed the batch: 9, 8, 7 arriving newest first become 7, 8, 9 and go ahead
    // of a held 10.
    m_pageMessages = older + m_pageMessages;
    Q_EMIT changed();
}

void MessageController::addMessage(const Message &message)
{
    m_pageMessages.append(message);
    Q_EMIT changed();
}

void MessageController::loadMoreData(const QList<Message> &messages)
{
    // Unlike addOldMessages, this keeps the given order and matches nothing, so messages already
    // held would appear twice.
    m_pageMessages = messages + m_pageMessages;
    Q_EMIT changed();
}

void MessageController::setReply(const Message &message)
{
    m_reply = message;
    Q_EMIT changed();
}

void MessageController::clearReply()
{
    m_reply.reset();
    Q_EMIT changed();
}

void MessageController::onSubmit(Message &message)
{
    // The caller's message is changed in place, so what it sends afterwards carries the reply
    // target too.
    if (m_reply) {
        message.message = *m_reply;
        message.messageId = m_reply->id;
    }
    addMessage(message);
    // A reply target serves one message only; the next one starts without it.
    m_reply.reset();
    Q_EMIT changed();
}

void MessageController::onMessageChanged(const Message &message)
{
    // The merge comes before the id check, so the page's copy is updated even when the
    // conversation already has its id.
    addOldMessage(message);
    ChatController *c = chats();
    // Only a conversation made here ("0" or no id yet) takes the server's id.
    if (!c || m_chatId.toLongLong() > 0 || message.chatId <= 0)
        return;
    // An id of "0" and a message from conversation 42 make this "42". Later sends then stop at the
    // check above, so the move happens once.
    m_chatId = QString::number(message.chatId);
    // The controller's current conversation is copied with the new id, then set as current and
    // added to the list, so page and controller agree on the id before the route changes.
    Chat moved = c->chat();
    moved.id = message.chatId;
    m_pageChat.id = message.chatId;
    c->setChat(moved);
    c->addChat(moved);
    Q_EMIT changed();
    // All three values go in through one arg call, so a "%1" inside an earlier value is not
    // replaced in turn.
    Navigation::off(u"/chats/%1?&oid=%2&type=%3"_s.arg(m_chatId, m_oid, m_type));
}

QString MessageController::inviteLink(const QString &webHost, const QString &language) const
{
    QString host = webHost;
    if (!host.contains(u"://"))
        host = u"https://"_s + host;
    // Drops every trailing slash, so "host//" joins the path with a single one. A scheme already
    // present is kept.
    while (host.endsWith(u'/'))
        host.chop(1);
    return host + u"/chat/invite/"_s + QString::number(m_pageChat.id) + u"?&l="_s + language;
}

#include "moc_MessageController.cpp"
