#pragma once

#include "features/chat/controllers/ChatController.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class ProgramServices;
struct FeatureWiring;

// The chat's entry: its registration for the shell, the one call with
// which any page opens the conversation about one of its records, the tap
// of the chat buttons placed next to a record, and the guest's name.
class ChatApp : public QObject
{
    Q_OBJECT

public:
    // What this part of the program puts in the set its views ask for services.
    static void putServices(ProgramServices &set);
    // Its start-up wiring: the conversations, kept in "chats", which
    // sign-out forgets. (Its entry, ChatEntry.h, is compiled below this
    // library, so start-up calls this itself.)
    static void wire(const FeatureWiring &w);

    explicit ChatApp(QObject *parent = nullptr);
    ~ChatApp() override;

    // The one ChatController of the run, which start-up built with what it
    // uses and registered before (the registry throws, naming it, if not).
    template<class Registry> static QStringList bindings(Registry &registry)
    {
        registry.template find<ChatController>();
        installEntries();
        return { QString::fromLatin1(ChatController::staticMetaObject.className()) };
    }

    // The chat entries of the shared widgets open conversations here.
    static void installEntries();

    // Finds the conversation about (`type`, `id`), or the one another user
    // opened with the signed-in user, else makes one for the signed-in user
    // or the guest; makes it current and opens
    // "/chats/" + chat id + "/" + type + "/" + id. A guest without a name is
    // then asked for one. The first form works in the chat controller of the
    // services `context` finds (ProgramServices::of), for its session; the
    // second in the given controller.
    static void openChat(const QObject *context, const QVariant &record, qint64 id, const QString &type);
    static void openChat(const QVariant &record, qint64 id, const QString &type, ChatController &chats,
        const ChatSession &session);

    // The tap of a chat button or icon: the "chat_open_" + type view is
    // posted (not awaited), then the conversation opens, both through the
    // services `context` finds.
    static void chatTap(const QObject *context, const QVariant &record, double id, const QString &type);
    // The same, the view counted under `viewId`.
    static void chatTapCountedAs(
        const QObject *context, const QVariant &record, double id, const QString &type, double viewId);
    // "Save" of the guest's dialog: the session's guest takes the fields
    // and is posted to "/guests" while the loader shows.
    static void saveGuest(
        const QObject *context, const QString &name, const QString &username, const QString &tel);
};
