/*
 * Answers both photo searches with the same 503 reply and JSON message, without reading the query
 * or waiting for anything.
 */
#include "platform/vision/ImageMatching.h"

namespace {

MatchReply unavailable()
{
    MatchReply reply;
    reply.status = 503;
    reply.body = R"({"message": "Photo search is not available."})";
    return reply;
}

} // namespace

QCoro::Task<MatchReply> UnavailableImageMatching::searchListings(MatchQuery)
{
    co_return unavailable();
}

QCoro::Task<MatchReply> UnavailableImageMatching::findProducts(MatchQuery)
{
    co_return unavailable();
}
