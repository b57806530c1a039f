/*
 * Answers photo searches on this machine by ranking the hub's listings against the query's photos
 * and shaping the result like a service reply. Both searches copy the photos, the listings and the
 * cache reader, run rank on a worker, then build JSON from the sorted matches. The later steps
 * rely on that order: labels and product candidates keep the first, best scored, occurrence. After
 * the await neither search reads a member of the object, only its own locals and the static search
 * type.
 */
#include "controllers/vision/LocalImageMatching.h"

#include "controllers/DataController.h"
#include "core/Worker.h"
#include "core/json/Json.h"
#include "core/json/StoredJson.h"
#include "models/catalogue/Product.h"
#include "models/shop/Sell.h"
#include "platform/vision/PictureSignature.h"

#include <QHash>

#include <algorithm>

namespace {

// A listing with the highest similarity any of the photos reached against its picture.
struct Matched
{
    Sell sell;
    double score = 0;
};

// The hub's listings whose cached picture shows what one of the photos
// shows, best first; a listing matched by several photos counts once, by
// its best score.
QList<Matched> rank(QList<QByteArray> photos, QList<Sell> sells,
    std::function<std::optional<QByteArray>(const QString &)> cachedPicture)
{
    // Photos that give no signature are left out here, so one bad photo does not spoil a search
    // made with several. If none is left, the result is empty.
    QList<PictureSignature> wanted;
    for (const QByteArray &p : photos)
        if (std::optional<PictureSignature> s = PictureSignature::ofEncoded(p))
            wanted.append(*s);
    QList<Matched> found;
    if (wanted.isEmpty() || !cachedPicture)
        return found;
    // Signatures by address for this one run. A picture that is missing or cannot be decoded is
    // remembered as nullopt too, so listings that share an address cost one lookup and one
    // decoding at most.
    QHash<QString, std::optional<PictureSignature>> seen;
    auto signatureOf = [&](const QString &url) -> std::optional<PictureSignature> {
        if (url.isEmpty())
            return std::nullopt;
        if (!seen.contains(url)) {
            const std::optional<QByteArray> bytes = cachedPicture(url);
            seen.insert(url, bytes ? PictureSignature::ofEncoded(*bytes) : std::nullopt);
        }
        return seen.value(url);
    };
    for (const Sell &sell : sells) {
        // The tiles load the small picture, the pages the full one: the
        // first of them held here.
        std::optional<PictureSignature> held = signatureOf(sell.getPhoto());
        // The second address is tried when the first is empty, not cached or not decodable, not
        // only when it is missing.
        if (!held)
            held = signatureOf(sell.getPhoto150());
        if (!held)
            continue;
        // Below any accepted score, so that it tells "no photo matched" from a match whose
        // similarity is 0. With similarities 0.6 and 0.8 from two matching photos the listing is
        // kept once, at 0.8.
        double best = -1;
        for (const PictureSignature &w : wanted)
            if (w.matches(*held))
                best = std::max(best, w.similarity(*held));
        if (best >= 0)
            found.append({ sell, best });
    }
    // Stable, so listings with equal scores stay in the order the hub holds them.
    std::stable_sort(
        found.begin(), found.end(), [](const Matched &a, const Matched &b) { return a.score > b.score; });
    return found;
}

QList<Category> categoriesOf(const Sell &sell)
{
    return sell.product ? sell.product->categories : QList<Category>();
}

// One label per category of the matches, scored by its best listing.
Json labelsOf(const QList<Matched> &found)
{
    // A list rather than a hash, to keep the labels in the order of the matches. As these come
    // best first, the first score met for a category is its highest: a 0.9 match in A followed by
    // a 0.7 match in A and B gives A 0.9 and B 0.7.
    QList<QPair<Category, double>> labels;
    for (const Matched &m : found)
        for (const Category &c : categoriesOf(m.sell)) {
            auto same = std::find_if(
                labels.begin(), labels.end(), [&c](const auto &l) { return l.first.id == c.id; });
            if (same == labels.end())
                labels.append({ c, m.score });
        }
    Json out = Json::array();
    for (const auto &[category, score] : labels) {
        Json label = Json::object();
        label.set(u"id", Json(category.id.value_or(0)));
        label.set(u"label", Json(category.name));
        label.set(u"score", Json(score));
        label.set(u"label_score", Json(score));
        out.append(std::move(label));
    }
    return out;
}

QList<QByteArray> photosOf(const MatchQuery &query)
{
    QList<QByteArray> photos;
    for (const MatchPicture &p : query.pictures)
        photos.append(p.bytes);
    return photos;
}

// Wraps a JSON body as a successful reply, so callers read it as they would one from the server.
MatchReply answered(const Json &body)
{
    MatchReply reply;
    reply.status = 200;
    reply.body = body.dump();
    return reply;
}

MatchReply unreadablePhoto()
{
    MatchReply reply;
    reply.status = 422;
    reply.body = R"({"message": "The photo cannot be read."})";
    return reply;
}

// Tests only that some photo has bytes, not that it decodes. Bytes that are no picture pass here
// and are dropped in rank, which ends in a 200 with no rows rather than a 422.
bool anyReadable(const QList<QByteArray> &photos)
{
    return std::any_of(photos.begin(), photos.end(), [](const QByteArray &p) { return !p.isEmpty(); });
}

} // namespace

LocalImageMatching::LocalImageMatching(Dependencies dependencies)
    : m_hub(dependencies.hub)
    , m_cachedPicture(std::move(dependencies.cachedPicture))
{
}

QCoro::Task<MatchReply> LocalImageMatching::searchListings(MatchQuery query)
{
    const QList<QByteArray> photos = photosOf(query);
    if (!anyReadable(photos))
        co_return unreadablePhoto();
    // The hub's records are copied before the work moves to the worker, which therefore never
    // touches the hub. A hub already destroyed leaves the QPointer null and counts as having no
    // listings.
    const QList<Sell> sells = m_hub ? m_hub->sellList().records() : QList<Sell>();
    auto ranking = onWorker([photos, sells, read = m_cachedPicture] { return rank(photos, sells, read); });
    const QList<Matched> found = co_await std::move(ranking);
    Json rows = Json::array();
    for (const Matched &m : found) {
        // Callers that ask for listings get them bare; the others get feed entries, each wrapping
        // its listing under "feedable" with the listing's id as both "id" and "type_id".
        if (query.rows == MatchQuery::Rows::Listings) {
            rows.append(m.sell.toJson());
            continue;
        }
        Json feed = Json::object();
        feed.set(u"id", Json(m.sell.id));
        feed.set(u"type", Json(QStringLiteral("sell")));
        feed.set(u"type_id", Json(m.sell.id));
        feed.set(u"shop_id", Json(m.sell.shopId));
        feed.set(u"feedable", m.sell.toJson());
        rows.append(std::move(feed));
    }
    // All matches go out as one page: 7 matches give a page size and total of 7, and last page 1
    // tells the caller that there is nothing more to fetch.
    Json meta = Json::object();
    meta.set(u"current_page", Json(1));
    meta.set(u"last_page", Json(1));
    meta.set(u"per_page", Json(qint64(found.size())));
    meta.set(u"total", Json(qint64(found.size())));
    meta.set(u"to", Json(0));
    Json photo = Json::object();
    photo.set(u"type", Json(QStringLiteral("photo")));
    for (const MatchPicture &p : query.pictures)
        photo.set(u"name", Json(p.fileName));
    Json search = Json::object();
    search.set(u"id", Json(0));
    search.set(u"type", Json(kSearchType));
    search.set(u"searchable", std::move(photo));
    search.set(u"labels", labelsOf(found));
    Json extra = Json::object();
    extra.set(u"search", std::move(search));
    Json body = Json::object();
    body.set(u"data", std::move(rows));
    body.set(u"meta", std::move(meta));
    body.set(u"extra", std::move(extra));
    co_return answered(body);
}

// Has no check for empty photos: they yield no signature, so the ranking is empty and the answer
// is a 200 with an empty array.
QCoro::Task<MatchReply> LocalImageMatching::findProducts(MatchQuery query)
{
    const QList<QByteArray> photos = photosOf(query);
    const QList<Sell> sells = m_hub ? m_hub->sellList().records() : QList<Sell>();
    auto ranking = onWorker([photos, sells, read = m_cachedPicture] { return rank(photos, sells, read); });
    const QList<Matched> found = co_await std::move(ranking);
    // Each matched listing's product, once, as a candidate of the finder.
    Json candidates = Json::array();
    // Several listings may offer the same product; the best ranked one supplies the candidate, and
    // listings without a product are passed over.
    QList<qint64> taken;
    for (const Matched &m : found) {
        if (!m.sell.product || taken.contains(m.sell.product->id))
            continue;
        const Product &p = *m.sell.product;
        taken.append(p.id);
        Json c = Json::object();
        c.set(u"name", p.name);
        c.set(u"description", p.info);
        c.set(u"price", Json(p.price));
        c.set(u"stock", Json(p.stock));
        c.set(u"categories", jsonArrayOf(p.categories));
        if (p.features)
            c.set(u"features", jsonArrayOf(*p.features));
        c.set(u"attributes", jsonArrayOf(p.attributes));
        candidates.append(std::move(c));
    }
    co_return answered(candidates);
}
