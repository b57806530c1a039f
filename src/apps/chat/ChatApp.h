#pragma once

#include "apps/chat/controllers/ChatController.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class AuthController;

// Who opens a conversation: the signed-in user, else the guest.
struct ChatSession
{
    bool signedIn = false;
    User user = {};
    Guest guest = {};

    static ChatSession of(const AuthController *session);
};

// The chat's entry: its registration for the shell, and the one call with
// which any page opens the conversation about one of its records.
class ChatApp
{
public:
    // Registers the one ChatController of the run (a type registered
    // already keeps its first instance).
    template<class Registry> static QStringList bindings(Registry &registry)
    {
        if (!registry.template isRegistered<ChatController>())
            registry.putEager(std::make_unique<ChatController>());
        return { QString::fromLatin1(ChatController::staticMetaObject.className()) };
    }

    // Finds the conversation about (`type`, `id`), or the one another user
    // opened with the signed-in user, else makes one for the signed-in user
    // or the guest; makes it current and opens
    // "/chats/" + chat id + "/" + type + "/" + id. The first form works in
    // the program's chat controller for its session.
    static void openChat(const QVariant &record, qint64 id, const QString &type);
    static void openChat(
        const QVariant &record, qint64 id, const QString &type, ChatController &chats, const ChatSession &session);
};
