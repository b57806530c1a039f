#include "apps/chat/ChatApp.h"

#include "controllers/AuthController.h"
#include "core/messages/Navigation.h"

#include <QDebug>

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

void ChatApp::openChat(const QVariant &record, qint64 id, const QString &type)
{
    ChatController *controller = ChatController::instance();
    if (!controller) {
        qWarning().noquote() << QStringLiteral("chat: no chat controller to open a conversation in");
        return;
    }
    openChat(record, id, type, *controller, ChatSession::of(AuthController::instance()));
}

void ChatApp::openChat(
    const QVariant &record, qint64 id, const QString &type, ChatController &chats, const ChatSession &session)
{
    const qint64 me = session.signedIn ? session.user.id : 0;
    std::optional<Chat> found;
    for (const Chat &held : chats.chats()) {
        const bool aboutRecord = held.typeId == id && held.type == type;
        const bool openedWithMe = session.signedIn && held.type == u"user" && held.typeId == me && held.creatorId == id;
        if (aboutRecord || openedWithMe) {
            found = held;
            break;
        }
    }
    Chat chat;
    if (found) {
        chat = *found;
        chat.type = type;
    } else {
        chat.type = type;
        chat.typeId = id;
        if (session.signedIn) {
            chat.creator = session.user;
            chat.creatorId = me;
        } else {
            chat.guest = session.guest;
            chat.guestId = session.guest.id;
        }
    }
    chat.setChatable(record);
    chats.addChat(chat);
    chats.setChat(chat);
    Navigation::to(QStringLiteral("/chats/%1/%2/%3").arg(QString::number(chat.id), type, QString::number(id)));
    // A guest's name is asked by the conversation page's own dialog, which
    // this program does not have yet.
}
