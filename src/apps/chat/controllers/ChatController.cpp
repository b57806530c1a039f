/*
 * Holds the conversations and the current one, and signals each change to either.
 */
#include "apps/chat/controllers/ChatController.h"

ChatController::ChatController(QObject *parent)
    : QObject(parent)
{
}

void ChatController::setChat(const Chat &chat)
{
    m_chat = chat;
    Q_EMIT chatChanged();
}

void ChatController::addChat(const Chat &chat)
{
    for (Chat &held : m_chats) {
        const bool sameServerChat = chat.id > 0 && held.id == chat.id;
        // Two conversations that both have id 0 match by record: a new one about order 12 replaces
        // that one, not order 13's.
        const bool sameRecord = chat.id == 0 && held.id == 0 && held.type == chat.type && held.typeId == chat.typeId;
        if (sameServerChat || sameRecord) {
            held = chat;
            Q_EMIT chatsChanged();
            return;
        }
    }
    m_chats.append(chat);
    Q_EMIT chatsChanged();
}
