#pragma once

#include "apps/chat/models/Chat.h"
#include "platform/Singleton.h"

#include <QList>
#include <QObject>

// The conversations held on this machine and the current one, which the
// conversation page shows.
class ChatController : public QObject, public Singleton<ChatController>
{
    Q_OBJECT

public:
    explicit ChatController(QObject *parent = nullptr);

    const QList<Chat> &chats() const { return m_chats; }
    const Chat &chat() const { return m_chat; }
    void setChat(const Chat &chat);
    // Replaces the conversation of the same server id, or of the same record
    // while the server knows neither; else appends it.
    void addChat(const Chat &chat);

Q_SIGNALS:
    void chatsChanged();
    void chatChanged();

private:
    QList<Chat> m_chats;
    Chat m_chat;
};
