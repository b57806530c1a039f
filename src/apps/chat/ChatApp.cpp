/*
 * Opens the conversation about a record from any page and saves the guest's details. A tap is
 * recorded as a view first and then goes on to the conversation. The short form of openChat()
 * finds the controller and its session, the long one looks for a held conversation or builds a new
 * one. The list and the current conversation are both set before the page is opened, so the page
 * finds them there.
 */
#include "apps/chat/ChatApp.h"

#include "apps/chat/controllers/ChatController.h"
#include "apps/chat/providers/ChatProvider.h"
#include "controllers/AuthController.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"
#include "widgets/ChatWidgetOpener.h"

#include <QDebug>

using namespace Qt::StringLiterals;

ChatApp::ChatApp(QObject *parent)
    : QObject(parent)
{
}

ChatApp::~ChatApp() = default;

std::unique_ptr<ChatController> ChatApp::makeController(ChatController::Dependencies uses)
{
    uses.chats = &ChatProvider::instance();
    return std::make_unique<ChatController>(std::move(uses));
}

void ChatApp::installEntries()
{
    ChatWidgetOpener::install(&ChatApp::chatTapCountedAs);
}

void ChatApp::openChat(const QVariant &record, qint64 id, const QString &type)
{
    ChatController *controller = ChatController::instance();
    if (!controller) {
        qCWarning(lcChat).noquote() << u"chat: no chat controller to open a conversation in"_s;
        return;
    }
    openChat(record, id, type, *controller, controller->session());
}

void ChatApp::openChat(
    const QVariant &record, qint64 id, const QString &type, ChatController &chats, const ChatSession &session)
{
    // Zero stands for no user; openedWithMe also asks for a signed-in session, so a guest does not
    // match by it.
    const qint64 me = session.signedIn ? session.user.id : 0;
    std::optional<Chat> found;
    for (const Chat &held : chats.chats()) {
        const bool aboutRecord = held.typeId == id && held.type == type;
        // The same conversation seen from the other side: user 5 opened it about user 9, so it
        // holds typeId 9 and creatorId 5. When 9 opens a chat with 5, id is 5 and me is 9, and the
        // held one is reused.
        const bool openedWithMe
            = session.signedIn && held.type == u"user" && held.typeId == me && held.creatorId == id;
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
    // Comes after the type is set, because setChatable() reads it to decide whether the typed
    // order is filled too.
    chat.setChatable(record);
    chats.addChat(chat);
    chats.setChat(chat);
    // A new conversation still has id 0, so one about order 12 opens /chats/0/order/12.
    Navigation::to(u"/chats/%1/%2/%3"_s.arg(QString::number(chat.id), type, QString::number(id)));
    if (!session.signedIn && session.guest.name.isEmpty())
        chats.askGuestName();
}

void ChatApp::chatTap(const QVariant &record, double id, const QString &type)
{
    chatTapCountedAs(record, id, type, id);
}

void ChatApp::chatTapCountedAs(const QVariant &record, double id, const QString &type, double viewId)
{
    Json view = Json::object();
    view.set(u"type", Json(u"chat_open_"_s + type));
    view.set(u"id", Json(QString::number(qint64(viewId))));
    // Not waited for: the conversation opens whether or not the view gets recorded.
    startDetached(ViewProvider::instance().postView(std::move(view)), u"Recording a chat opening"_s);
    openChat(record, qint64(id), type);
}

void ChatApp::saveGuest(const QString &name, const QString &username, const QString &tel)
{
    AuthController *session = AuthController::instance();
    if (!session)
        return;
    // Starts from the held guest, so its other fields survive the three new ones.
    Guest guest = session->guest();
    guest.name = name;
    guest.username = username;
    guest.tel = tel;
    session->setGuest(guest);
    auto post = [](Json body) -> QCoro::Task<> {
        LoaderHandle loader = MessageService::instance()->showLoader(true);
        auto posting = UserProvider::instance().postGuest(std::move(body));
        co_await std::move(posting);
        loader.close();
    };
    startDetached(post(guest.toJson()), u"Saving the guest"_s);
}

void ChatApp::putServices(ProgramServices &set)
{
    set.put<ChatController>([] { return ChatController::instance(); });
    set.put<ChatProvider>([] { return &ChatProvider::instance(); });
}
