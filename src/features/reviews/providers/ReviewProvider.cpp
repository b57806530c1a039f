/*
 * Instantiates the two fetch templates the header declares extern; without these, their callers
 * would not link.
 */
#include "features/reviews/providers/ReviewProvider.h"

template QCoro::Task<ApiResult<Review>> Provider::fetch<Review>(const Endpoint &, Provider::Request);
template QCoro::Task<ApiResult<Page<Review>>> Provider::fetch<Page<Review>>(
    const Endpoint &, Provider::Request);
