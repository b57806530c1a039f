#pragma once

#include "app/RouteRows.h"

// One location for each route of the chat feature's entry, in its order.
inline QList<RouteRow> chatRouteRows()
{
    using namespace route_rows;
    return {
        { "/chats", "Chats", {}, R },
        { "/chats/3", "ChatPage", P({ { "chatId", "3" } }), R },
        { "/chats/3/order/9", "ChatPage", P({ { "chatId", "3" }, { "type", "order" }, { "oid", "9" } }), R },
        { "/chat/invite/3", "ChatInvite", P({ { "chatId", "3" } }), R },
    };
}
