#pragma once

#include "roads/EveryRowCases.h"

#include "features/reviews/models/Review.h"
#include "features/reviews/providers/ReviewsEndpoints.h"

// The reviews feature's rows as the every-row road asks them of the sandbox:
// the check answers "no" or the buyer's review, read as the page reads it.
inline QList<every_row::Case> reviewsEveryRowCases()
{
    using namespace every_row;
    using namespace endpoints;
    return during(Turn::Buyer,
        {
            fetching<Page<Review>>(review::getReviews,
                query(object({ { u"type", Json(u"product"_s) }, { u"type_id", Json(1) } }))),
            sending(review::canReview,
                body(object({ { u"type", Json(u"product"_s) }, { u"type_id", Json(1) } })),
                [](const ApiReply &reply) {
                    if (!reply.json().isString())
                        (void)Review::fromJson(reply.json());
                }),
            fetching<Review>(review::postReview,
                body(object({ { u"id", Json(0) }, { u"type", Json(u"product"_s) }, { u"type_id", Json(1) },
                    { u"score", Json(4) }, { u"comment", Json(u"Good"_s) } }))),
            fetching<Done>(review::deleteReview, { .ids = ids({ 1 }) }, Must::Answer),
        });
}
