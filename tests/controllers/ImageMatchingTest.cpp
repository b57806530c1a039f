// The photo search that compares the photo with the pictures this machine
// holds: generated pictures stand for the listings' cached pictures.

#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "controllers/vision/LocalImageMatching.h"
#include "features/feeds/controllers/FeedController.h"
#include "features/feeds/providers/FeedProvider.h"
#include "features/listings/controllers/SellController.h"
#include "models/catalogue/Product.h"
#include "models/people/Feed.h"
#include "models/shop/Sell.h"
#include "providers/HomeProvider.h"
#include "providers/ImageMatches.h"
#include "providers/ViewProvider.h"
#include "support/GeneratedPictures.h"
#include "utils/ai/FinderCandidate.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPainter>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a listing whose nested ids all derive from one number, so a result can be traced back to
// its listing. Listing 2 gets photo 2, category 20 and product 102, with the title "Item 2" and
// the French name "Article 2".
Sell listing(qint64 id, const QString &url, const QString &category)
{
    Photo photo;
    photo.id = id;
    photo.url = url;
    Category c;
    c.id = id * 10;
    c.name = category;
    Product product;
    product.id = id + 100;
    product.title = u"Item %1"_s.arg(id);
    // Both %1 markers take the same id, since arg() replaces every occurrence of the
    // lowest-numbered marker. The French text differs from the title, so a test can tell which of
    // the two was read.
    product.name = Json::parse(u"{\"en\":\"Item %1\",\"fr\":\"Article %1\"}"_s.arg(id).toUtf8());
    product.photos = QList<Photo> { photo };
    product.categories = { c };
    Sell sell;
    sell.id = id;
    sell.type = u"product"_s;
    sell.typeId = product.id;
    sell.product = product;
    return sell;
}

// Leaves rows at its default, which the tests use for a listing search; a feed search sets rows
// afterwards. The product search passes "photo[]" as the field.
MatchQuery photoQuery(const QByteArray &bytes, const QString &field = u"file"_s)
{
    MatchQuery query;
    query.pictures.append({ .field = field, .fileName = u"1700000000000.jpg"_s, .bytes = bytes });
    return query;
}

// Runs a matcher's answer through the same decoding as a server reply, so the tests check the
// body's format as well as the matches. The caller names R, because it can't be deduced from the
// argument.
template<class R> R decoded(const MatchReply &answer)
{
    auto decoding = decodeReply<R>(replyOf(answer), u"test"_s);
    const ApiResult<R> result = QCoro::waitFor(std::move(decoding));
    // ASSERT_TRUE needs a void function, so a failed decoding is recorded here and an empty R
    // returned. A later isEmpty() check may then pass, but the test still fails through this line.
    EXPECT_TRUE(result.ok()) << result.errorMessage().toStdString() << answer.body.toStdString();
    return result.ok() ? result.value() : R();
}

// GoogleTest builds a new fixture for each test, so a listing or picture that one test adds
// doesn't reach another.
class ImageMatchingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Listing 2 shows the photo searched below; 5 the same scene with a
        // corner covered; 1 and 3 other scenes; 4 the same picture as 2 at an
        // address this machine never loaded.
        QImage covered = scene(22);
        {
            // The inner block destroys the painter, which ends painting before the image is
            // encoded.
            QPainter p(&covered);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRect(0, 0, 70, 60);
        }
        cached.insert(u"https://pics.example/5.png"_s, encoded(covered, "PNG"));
        // Listing 5 is added before listing 2, although the search is expected to return 2 first,
        // so the expected order isn't simply the order of adding.
        hub.addSell(listing(5, u"https://pics.example/5.png"_s, u"Sandals"_s));
        cached.insert(u"https://pics.example/1.png"_s, encoded(scene(11), "PNG"));
        cached.insert(u"https://pics.example/2.png"_s, encoded(scene(22), "PNG"));
        cached.insert(u"https://pics.example/3.png"_s, encoded(scene(33), "PNG"));
        hub.addSell(listing(1, u"https://pics.example/1.png"_s, u"Bags"_s));
        hub.addSell(listing(2, u"https://pics.example/2.png"_s, u"Shoes"_s));
        hub.addSell(listing(3, u"https://pics.example/3.png"_s, u"Hats"_s));
        hub.addSell(listing(4, u"https://pics.example/not-loaded.png"_s, u"Shoes"_s));
    }

    // Call this after the test has filled the cache. The lambda keeps its own copy of the hash, so
    // pictures inserted later are not found, while the hub is shared by pointer and must outlive
    // the matcher.
    LocalImageMatching matcher() const
    {
        // The method is const, which makes hub const here, but the dependency takes a pointer to a
        // mutable hub.
        return LocalImageMatching({ .hub = const_cast<DataController *>(&hub),
            .cachedPicture = [held = cached](const QString &url) -> std::optional<QByteArray> {
                // An address without an entry, such as listing 4's, gives nullopt rather than
                // empty bytes.
                if (!held.contains(url))
                    return std::nullopt;
                return held.value(url);
            } });
    }

    DataController hub { DataController::Dependencies { .servers = programHubServers() } };
    // Encoded picture files by address.
    QHash<QString, QByteArray> cached;
};

TEST_F(ImageMatchingTest, AScaledRecolouredCopyFindsItsListingFirstAndAnUnrelatedPhotoNothing)
{
    LocalImageMatching local = matcher();
    const QByteArray photo = encoded(retaken(scene(22)), "JPG");

    MatchQuery asListings = photoQuery(photo);
    const Page<Sell> sells = decoded<Page<Sell>>(QCoro::waitFor(local.searchListings(asListings)));
    QList<qint64> ids;
    for (const Sell &s : sells.data)
        ids.append(s.id);
    // Best first; the other scenes and the picture not held here are left out.
    EXPECT_EQ(ids, (QList<qint64> { 2, 5 }));
    ASSERT_TRUE(sells.meta);
    EXPECT_EQ(sells.meta->to, 0) << "one page only";
    const std::optional<Search> search = SellController::searchOf(sells.extra);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->type, LocalImageMatching::kSearchType);
    EXPECT_TRUE(search->photo.has_value());
    // The labels follow the matches: listing 2 brings Shoes and listing 5 Sandals. Listing 4 is
    // also in Shoes but isn't matched.
    ASSERT_EQ(search->labels.size(), 2);
    EXPECT_EQ(search->labels.at(0).label, u"Shoes"_s);
    EXPECT_EQ(search->labels.at(1).label, u"Sandals"_s);
    EXPECT_GT(search->labels.at(0).labelScore, search->labels.at(1).labelScore);

    // The feed's search reads the same answer as feed items.
    MatchQuery asFeeds = photoQuery(photo);
    asFeeds.rows = MatchQuery::Rows::Feeds;
    const Page<Feed> feeds = decoded<Page<Feed>>(QCoro::waitFor(local.searchListings(asFeeds)));
    ASSERT_FALSE(feeds.data.isEmpty());
    EXPECT_EQ(feeds.data.first().type, u"sell"_s);
    ASSERT_TRUE(feeds.data.first().sell);
    EXPECT_EQ(feeds.data.first().sell->id, 2);

    MatchQuery unrelated = photoQuery(encoded(scene(99), "JPG"));
    const Page<Sell> none = decoded<Page<Sell>>(QCoro::waitFor(local.searchListings(unrelated)));
    EXPECT_TRUE(none.data.isEmpty());
    // A search without matches still carries its search record, only with no labels in it.
    const std::optional<Search> empty = SellController::searchOf(none.extra);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->labels.isEmpty());
}

TEST_F(ImageMatchingTest, TheFinderGetsTheMatchedListingsProductAndBytesThatAreNoPictureMatchNothing)
{
    // Listing 7's picture is held only at its small size, as a tile loads it.
    Sell small = listing(7, u"https://pics.example/7.png"_s, u"Lamps"_s);
    (*small.product->photos)[0].url150 = u"https://pics.example/7-150.png"_s;
    hub.addSell(small);
    // Only the small address is cached, so a lookup of 7.png gives nullopt and the match has to
    // come through url150. The insert must precede matcher(), which copies the cache.
    cached.insert(u"https://pics.example/7-150.png"_s, encoded(scene(44).scaledToWidth(150), "JPG"));
    LocalImageMatching local = matcher();
    struct Case
    {
        int scene;
        QString name;
        QString category;
    };
    for (const Case &c :
        { Case { 22, u"Article 2"_s, u"Shoes"_s }, Case { 44, u"Article 7"_s, u"Lamps"_s } }) {
        // Names the scene number in any failure inside the loop.
        SCOPED_TRACE(c.scene);
        MatchQuery product = photoQuery(encoded(retaken(scene(c.scene)), "JPG"), u"photo[]"_s);
        const QList<FinderCandidate> found
            = decoded<QList<FinderCandidate>>(QCoro::waitFor(local.findProducts(product)));
        ASSERT_FALSE(found.isEmpty());
        EXPECT_EQ(FinderCandidate::entryOf(found.first().name, u"fr"_s), c.name);
        ASSERT_TRUE(found.first().categories);
        EXPECT_EQ(found.first().categories->first().name, c.category);
    }

    MatchQuery broken = photoQuery("not a picture");
    const MatchReply answer = QCoro::waitFor(local.searchListings(broken));
    ASSERT_TRUE(answer.status);
    // Unreadable bytes count as a search that found nothing: status 200 and a page that decodes to
    // no rows, not an error.
    EXPECT_EQ(*answer.status, 200);
    EXPECT_TRUE(decoded<Page<Sell>>(answer).data.isEmpty());
}

// A double that records the photo searches asked and answers one page.
class RecordingImageMatching : public ImageMatching
{
public:
    QList<MatchQuery> asked;
    QCoro::Task<MatchReply> searchListings(MatchQuery query) override
    {
        // Stored before the reply is built, so a test can check both the number of searches and
        // their content.
        asked.append(query);
        MatchReply reply;
        reply.status = 200;
        // The scores are strings and the row is a bare id and type, so the controller's decoding
        // must accept both.
        reply.body = R"({"data":[{"id":3,"type":"product"}],
            "meta":{"current_page":1,"last_page":2,"per_page":20,"to":1,"total":21},
            "extra":{"search":{"id":42,"searchable":{"type":"photo"},
              "labels":[{"id":1,"label":"Shoe","score":"0.9","label_score":"0.85"}]}}})";
        co_return reply;
    }
    QCoro::Task<MatchReply> findProducts(MatchQuery) override { co_return MatchReply {}; }
};

TEST(FeedPhotoSearchTest, AWaitingPhotoGoesToTheInstalledMatcherOnceAsAFeedSearch)
{
    // Declared before the controller, which holds a pointer to it, and so destroyed after it.
    RecordingImageMatching matching;
    FeedController feed({ .server = &FeedProvider::instance(),
        .home = &HomeProvider::instance(),
        .views = &ViewProvider::instance(),
        .matching = &matching });
    Photo photo;
    // The name contains "photo" and two dots, so the checks below show that only the last
    // extension is kept. The bytes are set directly, and the path names no real picture.
    photo.path = u"/nowhere/shoe.photo.jpg"_s;
    photo.bytes = encoded(scene(22), "JPG");
    feed.setPhoto(photo);
    // The ordinary feed load is called; the waiting photo is what sends it to the matcher.
    QCoro::waitFor(feed.getFeedsFromServer());
    // Stops the test here if nothing was asked, since first() on an empty list is undefined.
    ASSERT_EQ(matching.asked.size(), 1);
    const MatchQuery &query = matching.asked.first();
    EXPECT_EQ(query.rows, MatchQuery::Rows::Feeds);
    ASSERT_EQ(query.pictures.size(), 1);
    EXPECT_EQ(query.pictures.first().field, u"file"_s);
    EXPECT_TRUE(query.pictures.first().fileName.endsWith(u".jpg"_s));
    EXPECT_FALSE(query.pictures.first().fileName.contains(u"photo"_s))
        << "named by the time and the extension";
    EXPECT_EQ(query.pictures.first().bytes, *photo.bytes);
    ASSERT_EQ(feed.feeds().size(), 1);
    EXPECT_EQ(feed.feeds().first().id, 3);
    EXPECT_EQ(feed.search().id, 42);
    EXPECT_FALSE(feed.photo().bytes.has_value()) << "the photo is used once";
}

} // namespace
