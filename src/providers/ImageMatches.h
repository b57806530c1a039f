#pragma once

#include "platform/vision/ImageMatching.h"
#include "providers/Provider.h"

// The photo searches as the controllers make them: a form in the server's
// shape goes to the installed matcher, and its answer is read like any
// reply of the server.

struct Photo;

// A listing search by `photo`: the query's fields, and the photo's bytes
// (those it holds, else the file it names, when this run picked or made it)
// as the part "file", named by the time in milliseconds and the path's
// extension. None when the photo cannot be read.
std::optional<MatchQuery> photoSearchOf(const Json &fields, const Photo &photo, MatchQuery::Rows rows);

// The form's fields and files as a matcher's query.
MatchQuery matchQueryOf(const ApiForm &form, MatchQuery::Rows rows);
// A matcher's answer as a reply of the server; a body nested too deeply is
// refused.
ApiReply replyOf(const MatchReply &answer);

// The answer of `matcher` (the one start-up installed, which its callers
// are handed) to `ask` (a listing or a product search) read as R. Without a
// matcher the search is refused as before start-up installs one.
template<class R>
QCoro::Task<ApiResult<R>> matched(
    ImageMatching *matcher, QCoro::Task<MatchReply> (ImageMatching::*ask)(MatchQuery), MatchQuery query)
{
    static UnavailableImageMatching none;
    auto matching = ((matcher ? *matcher : none).*ask)(std::move(query));
    const MatchReply answer = co_await matching;
    auto decoding = decodeReply<R>(replyOf(answer), QStringLiteral("ImageMatching"));
    ApiResult<R> result = co_await decoding;
    co_return result;
}

template<class R> QCoro::Task<ApiResult<R>> matchedListings(ImageMatching *matcher, MatchQuery query)
{
    return matched<R>(matcher, &ImageMatching::searchListings, std::move(query));
}

template<class R> QCoro::Task<ApiResult<R>> matchedProducts(ImageMatching *matcher, MatchQuery query)
{
    return matched<R>(matcher, &ImageMatching::findProducts, std::move(query));
}

// The service's recognition: POST "/image_search" with the photo as "file",
// POST "/find_products" with the product's "photo[]" parts, through the one
// client of the server.
class ServiceImageMatching : public ImageMatching
{
public:
    QCoro::Task<MatchReply> searchListings(MatchQuery query) override;
    QCoro::Task<MatchReply> findProducts(MatchQuery query) override;
};
