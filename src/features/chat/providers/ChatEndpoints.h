/*
 * Describes each chat request once, as a constant with its verb, its path and the way its payload
 * travels, and gathers the constants in a list. ChatProvider hands them to fetch, which gets the
 * id for a %1 in the path separately.
 */
#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The chat's server calls, signed in, then as a guest where the server has
// a path of its own for guests.
namespace endpoints::chat {

// clang-format off
inline constexpr Endpoint getChats { "ChatProvider", "getChats", Method::Get, "/chats", Sends::Query };
// Guest paths follow no common pattern, so they are written out and cannot be derived from the
// signed-in ones.
inline constexpr Endpoint getGuestChats { "ChatProvider", "getGuestChats", Method::Get, "/chatslist", Sends::Query };
inline constexpr Endpoint getMessages { "ChatProvider", "getMessages", Method::Get, "/messages", Sends::Query };
inline constexpr Endpoint getGuestMessages { "ChatProvider", "getGuestMessages", Method::Get, "/messageslist", Sends::Query };
// A POST despite its name: the call carries a body saying which conversation to find or make.
inline constexpr Endpoint getChat { "ChatProvider", "getChat", Method::Post, "/chats/%1", Sends::Body };
inline constexpr Endpoint postChatReads { "ChatProvider", "postChatReads", Method::Post, "/chats/messages/reads", Sends::Body };
inline constexpr Endpoint postGuestChatReads { "ChatProvider", "postGuestChatReads", Method::Post, "/chat/messages/reads", Sends::Body };
inline constexpr Endpoint postMessage { "ChatProvider", "postMessage", Method::Post, "/messages", Sends::Form };
inline constexpr Endpoint postGuestMessage { "ChatProvider", "postGuestMessage", Method::Post, "/send/message", Sends::Form };
inline constexpr Endpoint deleteChat { "ChatProvider", "deleteChat", Method::Delete, "/chats/%1", Sends::Nothing };
inline constexpr Endpoint acceptInvite { "ChatProvider", "acceptInvite", Method::Get, "/chats/accept/%1", Sends::Nothing };
// clang-format on
} // namespace endpoints::chat

inline QList<Endpoint> chatEndpoints()
{
    using namespace endpoints;
    // Kept by hand: a constant added above is missing here until it is listed too, and the
    // compiler does not notice.
    return {
        chat::getChats,
        chat::getGuestChats,
        chat::getMessages,
        chat::getGuestMessages,
        chat::getChat,
        chat::postChatReads,
        chat::postGuestChatReads,
        chat::postMessage,
        chat::postGuestMessage,
        chat::deleteChat,
        chat::acceptInvite,
    };
}
