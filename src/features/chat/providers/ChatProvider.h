/*
 * Turns each chat operation into a single fetch call: the method picks the endpoint, packs ids,
 * payload or form into a request and returns the task that yields an ApiResult. The class adds no
 * state of its own, so what differs between calls comes in through the arguments. The template
 * argument of fetch names the record the reply is decoded into.
 */
#pragma once

#include "features/chat/models/Chat.h"
#include "features/chat/providers/ChatEndpoints.h"
#include "providers/Provider.h"

// The chat's server calls. Where guests have paths of their own, `signedIn`
// chooses, as the session stands when the request is made.
class ChatProvider : public Provider
{
public:
    static ChatProvider &instance() { return taken<ChatProvider>(); }

    QCoro::Task<ApiResult<Page<Chat>>> getChats(Json query, bool signedIn) const
    {
        // Both paths decode into the same page type, so callers handle guests and signed-in users
        // alike.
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
        // The id takes the place of %1 in the path, while the body travels beside it.
        return fetch<Chat>(
            endpoints::chat::getChat, { .ids = { Provider::id(id) }, .payload = std::move(body) });
    }
    QCoro::Task<ApiResult<QList<Message>>> postChatReads(Json body, bool signedIn) const
    {
        return fetch<QList<Message>>(
            signedIn ? endpoints::chat::postChatReads : endpoints::chat::postGuestChatReads,
            { .payload = std::move(body) });
    }
    // Takes a form where the other calls take JSON, matching Sends::Form on both endpoints.
    QCoro::Task<ApiResult<Message>> postMessage(ApiForm form, bool signedIn) const
    {
        return fetch<Message>(signedIn ? endpoints::chat::postMessage : endpoints::chat::postGuestMessage,
            { .form = std::move(form) });
    }
    // Has no `signedIn` choice, as there is a single path for it; the same holds for getChat and
    // acceptInvite.
    QCoro::Task<ApiResult<Done>> deleteChat(qint64 id) const
    {
        return fetch<Done>(endpoints::chat::deleteChat, { .ids = { Provider::id(id) } });
    }
    QCoro::Task<ApiResult<Chat>> acceptInvite(qint64 id) const
    {
        return fetch<Chat>(endpoints::chat::acceptInvite, { .ids = { Provider::id(id) } });
    }

private:
    // The constructor is private, so the base needs this to build the one object that instance()
    // hands out.
    friend class Provider;
    ChatProvider()
        : Provider("chat provider init")
    {
    }
};

// The decoding of its records, compiled once in ChatProvider.cpp.
extern template QCoro::Task<ApiResult<Page<Chat>>> Provider::fetch<Page<Chat>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Message>>> Provider::fetch<Page<Message>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Chat>> Provider::fetch<Chat>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<QList<Message>>> Provider::fetch<QList<Message>>(
    const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Message>> Provider::fetch<Message>(const Endpoint &, Provider::Request);
