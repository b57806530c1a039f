#pragma once

#include "providers/EndpointTable.h"

#include <QList>

// The server's reviews: whether the signed-in user may review a record,
// saving, listing and deleting.
namespace endpoints::review {

// clang-format off
inline constexpr Endpoint canReview { "ReviewProvider", "canReview", Method::Post, "/reviews/can", Sends::Body };
inline constexpr Endpoint postReview { "ReviewProvider", "postReview", Method::Post, "/reviews", Sends::Body };
inline constexpr Endpoint getReviews { "ReviewProvider", "getReviews", Method::Get, "/reviews", Sends::Query };
inline constexpr Endpoint deleteReview { "ReviewProvider", "deleteReview", Method::Delete, "/reviews/%1", Sends::Nothing };
// clang-format on
} // namespace endpoints::review

inline QList<Endpoint> reviewsEndpoints()
{
    using namespace endpoints;
    return {
        review::canReview,
        review::postReview,
        review::getReviews,
        review::deleteReview,
    };
}
