#pragma once

#include "features/chat/models/Chat.h"
#include "models/shop/Pagination.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantMap>

class ChatController;

// The conversation page's own state: which conversation its route names,
// its list of messages, the paging of older messages, the message being
// answered, and the moves of a conversation made here to its server id.
class MessageController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString chatId READ chatId NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool pagingLocked READ pagingLocked NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool hasReply READ hasReply NOTIFY changed)
    Q_PROPERTY(Message reply READ reply NOTIFY changed)
    Q_PROPERTY(Chat pageChat READ pageChat NOTIFY changed)

public:
    explicit MessageController(QObject *parent = nullptr);
    MessageController(ChatController *chats, QObject *parent = nullptr);
    ~MessageController() override;

    QString chatId() const { return m_chatId; }
    bool loading() const { return m_loading; }
    bool pagingLocked() const { return m_pagingLock; }
    int count() const { return int(m_pageMessages.size()); }
    bool hasReply() const { return bool(m_reply); }
    Message reply() const { return m_reply ? *m_reply : Message(); }
    Chat pageChat() const { return m_pageChat; }
    const QList<Message> &pageMessages() const { return m_pageMessages; }
    const Pagination &pagination() const { return m_pagination; }

    // The route's "chatId", "oid" and "type": the conversation is found or
    // opened, its messages taken, its receipts posted, then its first page
    // of older messages asked for.
    Q_INVOKABLE void open(const QVariantMap &params);
    QCoro::Task<> initiateData();
    // One page of older messages; nothing for a conversation made here.
    QCoro::Task<> loadMessages();
    // The list reached its oldest message: the next page, if any.
    Q_INVOKABLE void reachedOldest();

    // Merges a message by server id or uuid; a new one goes in front.
    void addOldMessage(const Message &message);
    // The same for a page of them, in the reply's order (newest first).
    void addOldMessages(const QList<Message> &messages);
    void addMessage(const Message &message);
    void loadMoreData(const QList<Message> &messages);

    Q_INVOKABLE void setReply(const Message &message);
    Q_INVOKABLE void clearReply();
    // The composer handed on a message: it answers the reply target, if
    // any, and joins the page's list.
    void onSubmit(Message &message);
    // A send ended: a conversation made here takes its server id.
    void onMessageChanged(const Message &message);

    // The invitation link of the page's conversation.
    Q_INVOKABLE QString inviteLink(const QString &webHost, const QString &language) const;

    // Made by QML without a controller: the one of the engine that made it.
    void classBegin() override;
    void componentComplete() override { }

Q_SIGNALS:
    void changed();

private:
    ChatController *chats() const;
    // Follows the sends of `chats`, whose current conversation it starts on.
    void follow(ChatController *chats);

    QPointer<ChatController> m_chats;
    QString m_chatId;
    QString m_oid;
    QString m_type;
    Pagination m_pagination;
    Chat m_pageChat;
    QList<Message> m_pageMessages;
    Nullable<Message> m_reply;
    bool m_loading = false;
    bool m_pagingLock = false;
};
