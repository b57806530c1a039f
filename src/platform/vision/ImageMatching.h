#pragma once

#include "platform/Installable.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// One picture sent with a photo search.
struct MatchPicture
{
    QString field; // the form field: "file" or "photo[]"
    QString fileName; // a bare name, never a local path
    QByteArray bytes;
};

// What a photo search asks: the text fields of its filters (or of the
// product it is for) and the pictures.
struct MatchQuery
{
    // The rows a listing search answers: feed items or listings.
    enum class Rows { Feeds, Listings };

    QList<QPair<QString, QString>> fields = {};
    QList<MatchPicture> pictures = {};
    Rows rows = Rows::Listings;
};

// The answer in the service's own form: for a listing search a page
// envelope ("data", "meta", "extra"."search" with the labels), for a product
// search a list of candidate products. No status: no answer came. `refused`:
// the exchange broke one of the client's limits.
struct MatchReply
{
    std::optional<int> status;
    QByteArray contentType = "application/json";
    QByteArray body;
    bool refused = false;
};

// Finds listings and products by a photo. The service recognises photos on
// its side; the program installs either its matcher or the one that
// compares the photo with the pictures this machine holds.
class UnavailableImageMatching;

class ImageMatching : public Installable<ImageMatching, UnavailableImageMatching>
{
public:
    virtual ~ImageMatching() = default;

    // Listings that look like the photo (`query.pictures`, one "file").
    virtual QCoro::Task<MatchReply> searchListings(MatchQuery query) = 0;
    // Candidate products for a product's photos ("photo[]").
    virtual QCoro::Task<MatchReply> findProducts(MatchQuery query) = 0;
};

// Before start-up installs a matcher: every search is refused with a message.
class UnavailableImageMatching : public ImageMatching
{
public:
    QCoro::Task<MatchReply> searchListings(MatchQuery query) override;
    QCoro::Task<MatchReply> findProducts(MatchQuery query) override;
};
