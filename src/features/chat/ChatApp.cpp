/*
 * Takes a tap on a chat button to a conversation: it records the view, finds or builds a `Chat`,
 * makes it current in the `ChatController` and navigates to its page. Services are looked up
 * through the context object, and a missing chat controller or view provider is logged and that
 * step skipped. `wire` builds the controller at start-up from the session, the store and the
 * providers, which the opening calls rely on. Views and guests are posted in detached tasks, so
 * the calling code does not wait for the server.
 */
#include "features/chat/ChatApp.h"

#include "controllers/AuthController.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/chat/controllers/ChatController.h"
#include "features/chat/providers/ChatProvider.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvStore.h"
#include "providers/UploadProvider.h"
#include "providers/UserProvider.h"
#include "providers/ViewProvider.h"
#include "services/LanguageService.h"
#include "utils/FeatureEntry.h"
#include "widgets/ChatWidgetOpener.h"

#include <QDebug>
#include <QPointer>

using namespace Qt::StringLiterals;

ChatApp::ChatApp(QObject *parent)
    : QObject(parent)
{
}

ChatApp::~ChatApp() = default;

void ChatApp::installEntries()
{
    ChatWidgetOpener::install(
        [](const QObject *context, const QVariant &record, double id, const QString &type, double viewId) {
            chatTapCountedAs(context, record, id, type, viewId);
        });
}

namespace {

// The pointer is checked before the controller's own session is read through it.
void openChatIn(ChatController *controller, const QVariant &record, qint64 id, const QString &type)
{
    if (!controller) {
        qCWarning(lcChat).noquote() << u"chat: no chat controller to open a conversation in"_s;
        return;
    }
    ChatApp::openChat(record, id, type, *controller, controller->session());
}

void postChatView(ViewProvider *views, const QString &type, double viewId)
{
    if (!views) {
        qCWarning(lcChat).noquote() << u"chat: no view provider to record a chat opening with"_s;
        return;
    }
    Json view = Json::object();
    view.set(u"type", Json(u"chat_open_"_s + type));
    // The id arrives as a double, loses any fraction and is sent as text: 42.0 becomes "42".
    view.set(u"id", Json(QString::number(qint64(viewId))));
    startDetached(views->postView(std::move(view)), u"Recording a chat opening"_s);
}

} // namespace

void ChatApp::openChat(const QObject *context, const QVariant &record, qint64 id, const QString &type)
{
    openChatIn(ProgramServices::of(context).find<ChatController>(), record, id, type);
}

void ChatApp::openChat(
    const QVariant &record, qint64 id, const QString &type, ChatController &chats, const ChatSession &session)
{
    // For a guest this is 0, but both uses below are behind `signedIn`, so 0 is not matched
    // against a held chat.
    const qint64 me = session.signedIn ? session.user.id : 0;
    // Holds a copy, so the chat can be changed below without relying on the list. The first match
    // in the list's order wins.
    std::optional<Chat> found;
    for (const Chat &held : chats.chats()) {
        const bool aboutRecord = held.typeId == id && held.type == type;
        // The same conversation seen from the other side: with user 5 signed in and user 9 tapped,
        // a held chat of type "user" with `typeId` 5 and `creatorId` 9 is the one user 9 opened.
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
        // A new chat has either a creator or a guest filled in, depending on the session.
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
    // The path takes the tapped `id`, not `chat.typeId`. The two differ for a chat the other user
    // opened, where `typeId` is the signed-in user's own id.
    Navigation::to(u"/chats/%1/%2/%3"_s.arg(QString::number(chat.id), type, QString::number(id)));
    if (!session.signedIn && session.guest.name.isEmpty())
        chats.askGuestName();
}

void ChatApp::chatTap(const QObject *context, const QVariant &record, double id, const QString &type)
{
    chatTapCountedAs(context, record, id, type, id);
}

void ChatApp::chatTapCountedAs(
    const QObject *context, const QVariant &record, double id, const QString &type, double viewId)
{
    postChatView(ProgramServices::of(context).find<ViewProvider>(), type, viewId);
    openChat(context, record, qint64(id), type);
}

void ChatApp::saveGuest(
    const QObject *context, const QString &name, const QString &username, const QString &tel)
{
    const ProgramServices &services = ProgramServices::of(context);
    AuthController *session = services.find<AuthController>();
    if (!session)
        return;
    // Starts from the session's guest, so fields other than the three set here keep their values.
    Guest guest = session->guest();
    guest.name = name;
    guest.username = username;
    guest.tel = tel;
    // Stored before the provider is looked up, so the session keeps the new name even when the
    // post cannot be made or fails.
    session->setGuest(guest);
    UserProvider *users = services.find<UserProvider>();
    if (!users) {
        qCWarning(lcChat).noquote() << u"chat: no user provider to post the guest to"_s;
        ProgramServices::needFor<MessageService>(context).showError(
            tr_(u"An unknown error occurred. Please try again."_s));
        return;
    }
    // The lambda captures nothing and takes what it needs as parameters. Parameters are copied
    // into the coroutine's frame, whereas captures would live in the closure, which is gone while
    // the post is still running.
    auto post = [](UserProvider *users, MessageService *bars, Json body) -> QCoro::Task<> {
        LoaderHandle loader = bars->showLoader(true);
        auto posting = users->postGuest(std::move(body));
        co_await std::move(posting);
        loader.close();
    };
    startDetached(post(users, &ProgramServices::needFor<MessageService>(context), guest.toJson()),
        u"Saving the guest"_s);
}

void ChatApp::wire(const FeatureWiring &w)
{
    AuthController *session = w.session;
    ChatController::Dependencies chat;
    chat.box = w.store->container(QStringLiteral("chats"));
    // The session is read at each call, so the controller sees a sign-in made after start-up. The
    // `QPointer` becomes null instead of dangling if the `AuthController` is destroyed.
    chat.session = [session = QPointer<AuthController>(session)] { return ChatSession::of(session); };
    chat.messages = w.messages;
    chat.uploads = &w.services->need<UploadProvider>();
    chat.chats = &w.services->need<ChatProvider>();
    QPointer<LanguageService> language(w.language);
    // Falls back to "en" when there is no language service, or no longer one.
    chat.language = [language] { return language ? language->loadLanguageFromBox() : QStringLiteral("en"); };
    // Ownership passes to the wiring, and the plain pointer it returns serves for the connections
    // below.
    ChatController *chats = w.put(std::make_unique<ChatController>(std::move(chat)));
    // Both signals lead to `forget`, so conversations are dropped whichever of the two ends the
    // session.
    connect(session, &AuthController::signedOut, chats, &ChatController::forget);
    connect(session, &AuthController::sessionCleared, chats, &ChatController::forget);
}

void ChatApp::putServices(ProgramServices &set)
{
    set.putInstances<ChatController, ChatProvider>();
}

#include "moc_ChatApp.cpp"
