/*
 * Builds the list of chat requests, grouped by who is asking: the buyer, then the shop's owner,
 * then a guest. A row pairs an endpoint with its arguments and with the type its reply is read as,
 * such as Page<Chat>, Message or Done. The message row takes its form from MessageSender, so it
 * follows the sender's own code and not a second description of the fields.
 */
#pragma once

#include "roads/EveryRowCases.h"

#include "features/chat/controllers/MessageSender.h"
#include "features/chat/models/Chat.h"
#include "features/chat/models/Message.h"
#include "features/chat/providers/ChatEndpoints.h"

// The chat feature's rows as the every-row road asks them of the sandbox:
// the buyer's chats, a message sent as the chat page sends it, read and
// removed; the shop's chats; a guest's.
inline QList<every_row::Case> chatEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    // The chat and the message must agree, since both go to MessageSender::formOf: the chat has id
    // 1 and the message has chatId 1.
    Chat firstChat;
    firstChat.id = 1;
    Message said;
    said.type = u"text"_s;
    said.chatId = 1;
    said.uuid = u"every-row-1"_s;
    Text words;
    words.content = u"Is it still in stock?"_s;
    said.text = words;
    // The groups are joined in this order. Among the buyer's rows the removal of chat 3 comes
    // last, after the row that asks for the messages of chats 1,2,3.
    return during(Turn::Buyer,
               {
                   fetching<Page<Chat>>(chat::getChats, query(object({ { u"page", Json(1) } }))),
                   fetching<Chat>(chat::getChat,
                       { .ids = ids({ 0 }),
                           .payload = object({ { u"oid", Json(2) }, { u"type", Json(u"product"_s) } }) }),
                   fetching<Page<Message>>(
                       chat::getMessages, query(object({ { u"chat_id", Json(u"1"_s) } }))),
                   fetching<Page<Message>>(chat::getMessages,
                       query(object({ { u"chats", Json(u"1,2,3"_s) }, { u"last", Json(u"last"_s) } }))),
                   fetching<Message>(chat::postMessage, form(MessageSender::formOf(said, firstChat))),
                   fetching<QList<Message>>(chat::postChatReads,
                       body(object({ { u"chat_id", Json(1) }, { u"reads", Json(u"1,2"_s) } }))),
                   fetching<Chat>(chat::acceptInvite, { .ids = ids({ 1 }) }),
                   fetching<Done>(chat::deleteChat, { .ids = ids({ 3 }) }),
               })
        + during(Turn::Owner, { fetching<Page<Chat>>(chat::getChats, ofShop()) })
        + during(Turn::Guest,
            {
                fetching<Page<Chat>>(chat::getGuestChats, query(object({ { u"page", Json(1) } }))),
                fetching<Page<Message>>(chat::getGuestMessages, query(object({ { u"chat_id", Json(1) } }))),
                fetching<QList<Message>>(chat::postGuestChatReads, body(object({ { u"chat_id", Json(1) } }))),
                fetching<Message>(chat::postGuestMessage, form(formOf({ { u"chat_id"_s, u"1"_s } }))),
            });
}
