#pragma once

#include "features/chat/models/Chat.h"
#include "providers/Provider.h"

// The chat's server calls, signed in, then as a guest where the server has
// a path of its own for guests.
namespace endpoints::chat {
// clang-format off
inline constexpr Endpoint getChats { "ChatProvider", "getChats", Method::Get, "/chats", Sends::Query };
inline constexpr Endpoint getGuestChats { "ChatProvider", "getGuestChats", Method::Get, "/chatslist", Sends::Query };
inline constexpr Endpoint getMessages { "ChatProvider", "getMessages", Method::Get, "/messages", Sends::Query };
inline constexpr Endpoint getGuestMessages { "ChatProvider", "getGuestMessages", Method::Get, "/messageslist", Sends::Query };
inline constexpr Endpoint getChat { "ChatProvider", "getChat", Method::Post, "/chats/%1", Sends::Body };
inline constexpr Endpoint postChatReads { "ChatProvider", "postChatReads", Method::Post, "/chats/messages/reads", Sends::Body };
inline constexpr Endpoint postGuestChatReads { "ChatProvider", "postGuestChatReads", Method::Post, "/chat/messages/reads", Sends::Body };
inline constexpr Endpoint postMessage { "ChatProvider", "postMessage", Method::Post, "/messages", Sends::Form };
inline constexpr Endpoint postGuestMessage { "ChatProvider", "postGuestMessage", Method::Post, "/send/message", Sends::Form };
inline constexpr Endpoint deleteChat { "ChatProvider", "deleteChat", Method::Delete, "/chats/%1", Sends::Nothing };
inline constexpr Endpoint acceptInvite { "ChatProvider", "acceptInvite", Method::Get, "/chats/accept/%1", Sends::Nothing };
// clang-format on
} // namespace endpoints::chat

// The chat's server calls. Where guests have paths of their own, `signedIn`
// chooses, as the session stands when the request is made.
class ChatProvider : public Provider
{
public:
    static ChatProvider &instance() { return taken<ChatProvider>(); }

    QCoro::Task<ApiResult<Page<Chat>>> getChats(Json query, bool signedIn) const
    {
        return fetch<Page<Chat>>(signedIn ? endpoints::chat::getChats : endpoints::chat::getGuestChats,
            { .payload = std::move(query) });
    }
    QCoro::Task<ApiResult<Page<Message>>> getMessages(Json query, bool signedIn) const
    {
        return fetch<Page<Message>>(
            signedIn ? endpoints::chat::getMessages : endpoints::chat::getGuestMessages,
            { .payload = std::move(query) });
    }
    // Finds or makes the conversation {"oid", "type"}.
    QCoro::Task<ApiResult<Chat>> getChat(qint64 id, Json body) const
    {
        return fetch<Chat>(
            endpoints::chat::getChat, { .ids = { Provider::id(id) }, .payload = std::move(body) });
    }
    QCoro::Task<ApiResult<QList<Message>>> postChatReads(Json body, bool signedIn) const
    {
        return fetch<QList<Message>>(
            signedIn ? endpoints::chat::postChatReads : endpoints::chat::postGuestChatReads,
            { .payload = std::move(body) });
    }
    QCoro::Task<ApiResult<Message>> postMessage(ApiForm form, bool signedIn) const
    {
        return fetch<Message>(signedIn ? endpoints::chat::postMessage : endpoints::chat::postGuestMessage,
            { .form = std::move(form) });
    }
    QCoro::Task<ApiResult<Done>> deleteChat(qint64 id) const
    {
        return fetch<Done>(endpoints::chat::deleteChat, { .ids = { Provider::id(id) } });
    }
    QCoro::Task<ApiResult<Chat>> acceptInvite(qint64 id) const
    {
        return fetch<Chat>(endpoints::chat::acceptInvite, { .ids = { Provider::id(id) } });
    }

private:
    friend class Provider;
    ChatProvider()
        : Provider("chat provider init")
    {
    }
};
