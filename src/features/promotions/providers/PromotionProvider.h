/*
 * Gives the promotion endpoints typed calls: each method pairs an endpoint row with its payload,
 * or with the id that fills the path's %1, and returns the inherited fetch() task for the caller
 * to await. The outcome, refusal included, comes back in the ApiResult.
 */
#pragma once

#include "features/promotions/providers/PromotionsEndpoints.h"
#include "providers/Provider.h"

#include "models/shop/Promotion.h"

// The server's promotions.
class PromotionProvider : public Provider
{
public:
    static PromotionProvider &instance() { return taken<PromotionProvider>(); }

    QCoro::Task<ApiResult<Page<Promotion>>> getPromotions(Json query) const
    {
        return fetch<Page<Promotion>>(endpoints::promotion::getPromotions, { .payload = std::move(query) });
    }

    QCoro::Task<ApiResult<Promotion>> getPromotion(qint64 id) const
    {
        return fetch<Promotion>(endpoints::promotion::getPromotion, { .ids = { Provider::id(id) } });
    }

    QCoro::Task<ApiResult<Promotion>> postPromotion(Json body) const
    {
        return fetch<Promotion>(endpoints::promotion::postPromotion, { .payload = std::move(body) });
    }

    QCoro::Task<ApiResult<Done>> deletePromotion(qint64 id) const
    {
        return fetch<Done>(endpoints::promotion::deletePromotion, { .ids = { Provider::id(id) } });
    }

private:
    // The constructor is private, so the base class needs this to make the instance.
    friend class Provider;
    PromotionProvider() = default;
};
