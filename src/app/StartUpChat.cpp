// Start-up's wiring of the conversations.

#include "app/StartUp.h"

#include "app/StartUpWiring.h"
#include "app/bindings/Registry.h"
#include "controllers/AuthController.h"
#include "core/messages/MessageService.h"
#include "features/chat/ChatApp.h"
#include "platform/kvstore/KvStore.h"
#include "providers/UploadProvider.h"
#include "services/LanguageService.h"

#include <QPointer>
#include <utility>

void StartUp::wireChat(Wired &w)
{
    AuthController *session = w.session;
    {
        // The conversations, kept in "chats"; sign-out forgets them.
        ChatController::Dependencies chat;
        chat.box = m_store->container(QStringLiteral("chats"));
        chat.session = [session = QPointer<AuthController>(session)] { return ChatSession::of(session); };
        chat.messages = MessageService::instance();
        chat.uploads = &UploadProvider::instance();
        QPointer<LanguageService> language(m_language.get());
        chat.language
            = [language] { return language ? language->loadLanguageFromBox() : QStringLiteral("en"); };
        ChatController *chats = m_registry->putEager(ChatApp::makeController(std::move(chat)));
        connect(session, &AuthController::signedOut, chats, &ChatController::forget);
        connect(session, &AuthController::sessionCleared, chats, &ChatController::forget);
    }
}
