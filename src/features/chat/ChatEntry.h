#pragma once

#include "features/chat/providers/ChatEndpoints.h"
#include "utils/FeatureEntry.h"

// The entry of the chat sub-application: its routes, the containers its state is kept in and its endpoint
// rows.
inline FeatureEntry chatEntry()
{
    using namespace entry;
    return { QStringLiteral("chat"),
        {
            route("/chats", "Chats", "Chat/pages/Chats.qml", F),
            route("/chats/:chatId", "ChatPage", "Chat/pages/ChatPage.qml", F),
            route("/chats/:chatId/:type/:oid", "ChatPage", "Chat/pages/ChatPage.qml", F),
            route("/chat/invite/:chatId", "ChatInvite", "Chat/pages/ChatInvite.qml", F),
        },
        { QStringLiteral("chats") }, chatEndpoints() };
}
