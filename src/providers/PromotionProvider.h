/*
 * Declares calls to list, read, post and delete promotions; replies come back undecoded, and the
 * caller owns the object from instance().
 */
#pragma once

#include "providers/EndpointTable.h"

// The server's promotions.
class PromotionProvider : public ApiProvider
{
public:
    static std::unique_ptr<PromotionProvider> instance() { return makeProvider<PromotionProvider>(); }

    QCoro::Task<ApiReply> getPromotions(Json query);
    QCoro::Task<ApiReply> getPromotion(qint64 id);
    QCoro::Task<ApiReply> postPromotion(Json body);
    QCoro::Task<ApiReply> deletePromotion(qint64 id);
};
