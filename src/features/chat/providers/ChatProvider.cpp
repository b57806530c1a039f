/*
 * Holds the explicit instantiations of fetch for the chat's records; each pairs with an extern
 * template in ChatProvider.h, and users of that header would fail to link without them.
 */
#include "features/chat/providers/ChatProvider.h"

template QCoro::Task<ApiResult<Page<Chat>>> Provider::fetch<Page<Chat>>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Message>>> Provider::fetch<Page<Message>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Chat>> Provider::fetch<Chat>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<QList<Message>>> Provider::fetch<QList<Message>>(
    const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Message>> Provider::fetch<Message>(const Endpoint &, Provider::Request);
