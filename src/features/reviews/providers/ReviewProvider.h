#pragma once

#include "features/reviews/models/Review.h"
#include "features/reviews/providers/ReviewsEndpoints.h"
#include "providers/Provider.h"

class ReviewProvider : public Provider
{
public:
    static ReviewProvider &instance() { return taken<ReviewProvider>(); }

    // The undecoded reply: the text "no", or a review (the user's own when
    // its id is above 0).
    QCoro::Task<ApiReply> canReview(Json body) const
    {
        return send(endpoints::review::canReview, { .payload = std::move(body) });
    }
    // A body whose id is 0 creates; another replaces that review.
    QCoro::Task<ApiResult<Review>> postReview(Json body) const
    {
        return fetch<Review>(endpoints::review::postReview, { .payload = std::move(body) });
    }
    QCoro::Task<ApiResult<Page<Review>>> getReviews(Json query) const
    {
        return fetch<Page<Review>>(endpoints::review::getReviews, { .payload = std::move(query) });
    }
    QCoro::Task<ApiResult<Done>> deleteReview(qint64 id) const
    {
        return fetch<Done>(endpoints::review::deleteReview, { .ids = { Provider::id(id) } });
    }

private:
    friend class Provider;
    ReviewProvider()
        : Provider("review provider init")
    {
    }
};

// The decoding of its records, compiled once in ReviewProvider.cpp.
extern template QCoro::Task<ApiResult<Review>> Provider::fetch<Review>(const Endpoint &, Provider::Request);
extern template QCoro::Task<ApiResult<Page<Review>>> Provider::fetch<Page<Review>>(
    const Endpoint &, Provider::Request);
