/*
 * Drives a ReviewController against the fake server and checks both the queries it sends and the
 * list it keeps. Replies are registered first, then a page is opened or asked for, and the test
 * waits for the request or for loading to end before it reads the result, because replies arrive
 * asynchronously. The merge and search test needs no server: it adds reviews directly.
 */
#include "features/reviews/providers/ReviewProvider.h"
#include "services/ApiTestSupport.h"

#include "features/reviews/controllers/ReviewController.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The title sits inside "reviewable", and the tests read it back through getTitle(). It is pasted
// in unescaped, so a title with a quote or backslash would break the JSON.
QByteArray reviewJson(qint64 id, const char *title, const char *updatedAt)
{
    return QByteArray(R"({"id": )") + QByteArray::number(id)
        + R"(, "type": "shop", "type_id": 12, "reviewable": {"id": 12, "title": ")" + title
        + R"("}, "updated_at": ")" + updatedAt + R"("})";
}

class ReviewControllerTest : public ApiTest
{
protected:
    // Replies registered before a request are used in order, so two calls in a row script the
    // first page and then the second.
    void page(const QList<QByteArray> &rows, const QByteArray &meta)
    {
        QByteArray data = "[";
        for (qsizetype i = 0; i < rows.size(); ++i)
            data += (i ? "," : "") + rows.at(i);
        data += "]";
        server.on(
            "GET", u"/api/reviews"_s, FakeReply::json(R"({"data": )" + data + R"(, "meta": )" + meta + "}"));
    }
    QStringList titles() const
    {
        QStringList out;
        for (const Review &r : controller.getReviews())
            out << r.getTitle();
        return out;
    }

    // GoogleTest builds a new fixture for each test, so the list, paging and search start afresh
    // even though the provider is a shared instance.
    ReviewController controller { { .reviews = &ReviewProvider::instance() } };
};

TEST_F(ReviewControllerTest, TheRoutesRecordIsAskedForAndLaterPagesFollowOn)
{
    // The older review comes first in the reply on purpose: "New" before "Old" in the list then
    // proves that the controller sorts. A total of 40 at 20 a page leaves one more page to fetch.
    page({ reviewJson(1, "Old", "2024-01-01 10:00:00"), reviewJson(2, "New", "2024-03-01 10:00:00") },
        R"({"to": 20, "total": 40, "current_page": 1, "per_page": 20})");
    page({ reviewJson(2, "Renamed", "2024-03-01 10:00:00"), reviewJson(3, "Mid", "2024-02-01 10:00:00") },
        R"({"current_page": 2, "per_page": 20})");

    controller.openPage({ { u"type"_s, u"shop"_s }, { u"typeId"_s, u"12"_s } });
    ASSERT_TRUE(server.waitForRequests(1));
    const FakeRequest first = server.lastRequest();
    EXPECT_EQ(first.queryValue(u"type"_s), u"shop");
    EXPECT_EQ(first.queryValue(u"type_id"_s), u"12");
    // The route names no shop, and the query says so with 0.
    EXPECT_EQ(first.queryValue(u"shop_id"_s), u"0");
    EXPECT_EQ(first.queryValue(u"page"_s), u"1");
    EXPECT_EQ(first.queryValue(u"order_by"_s), u"updated_at");
    ASSERT_TRUE(waits::until([&] { return !controller.loading(); }));
    EXPECT_EQ(titles(), (QStringList { u"New"_s, u"Old"_s }));

    // The end of the list asks for the next page, not the first again.
    controller.loadMore();
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.lastRequest().queryValue(u"page"_s), u"2");
    // In the list's own order, not the "id" the reply's paging record says.
    EXPECT_EQ(server.lastRequest().queryValue(u"order_by"_s), u"updated_at");
    EXPECT_EQ(server.lastRequest().queryValue(u"direction"_s), u"DESC");
    ASSERT_TRUE(waits::until([&] { return !controller.loading(); }));
    // The repeated id replaces its entry; the list stays newest first.
    EXPECT_EQ(titles(), (QStringList { u"Renamed"_s, u"Mid"_s, u"Old"_s }));
    // The second reply has no "to", which reads as 0 and ends the list, so the next loadMore must
    // send nothing.
    EXPECT_EQ(controller.pagination().to, 0);

    // No page remains: nothing is sent.
    controller.loadMore();
    EXPECT_FALSE(controller.loading()) << "a page asked would be loading at once";
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(ReviewControllerTest, OneRequestAtATimeAndARefusalChangesNothing)
{
    // The delay keeps the first request open when the second call comes. That call must be
    // dropped, not queued, or the count would reach 2 by the time loading ends.
    server.on("GET", u"/api/reviews"_s, FakeReply::error(500).delayed(50));
    controller.getReviewsFromServer();
    controller.getReviewsFromServer();
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(waits::until([&] { return !controller.loading(); }));
    EXPECT_EQ(server.requestCount(), 1);
    // With paging still at its initial value, a later try starts from the first page again.
    EXPECT_EQ(controller.pagination(), ReviewController::initialPagination());
    EXPECT_TRUE(controller.reviews().isEmpty());
}

TEST_F(ReviewControllerTest, AnotherRecordStartsTheListAfresh)
{
    page({ reviewJson(1, "Shop 12", "2024-01-01 10:00:00") },
        R"({"to": 1, "current_page": 1, "per_page": 20})");
    controller.openPage({ { u"type"_s, u"shop"_s }, { u"typeId"_s, u"12"_s } });
    ASSERT_TRUE(waits::until([&] { return controller.reviews().size() == 1; }));

    server.on("GET", u"/api/reviews"_s, FakeReply::json(R"({"data": [], "meta": {"per_page": 20}})"));
    // A tile's address names its record as "oid".
    controller.openPage({ { u"type"_s, u"user"_s }, { u"oid"_s, u"9"_s } });
    // Checked before the new reply is awaited: the old record's reviews must go at once, not stay
    // on show under the new record until the server answers.
    EXPECT_TRUE(controller.reviews().isEmpty());
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.lastRequest().queryValue(u"type"_s), u"user");
    EXPECT_EQ(server.lastRequest().queryValue(u"type_id"_s), u"9");
    EXPECT_EQ(server.lastRequest().queryValue(u"page"_s), u"1");
}

TEST_F(ReviewControllerTest, MergesByIdSortsByLastChangeAndSearchesTitlesIgnoringCase)
{
    const auto review = [](qint64 id, const QString &title, const QString &updated) {
        Review r;
        r.id = id;
        r.type = u"shop"_s;
        Shop s;
        s.title = title;
        r.shop = s;
        r.updatedAt = Json(updated);
        return r;
    };
    // Id 1 comes twice, and its second copy moves it from January to March, ahead of id 2 in
    // February. Id 0 marks a review not yet saved, so it is no key to merge by and both drafts
    // stay.
    controller.addReview(review(1, u"Boutique Ama"_s, u"2024-01-01 10:00:00"_s));
    controller.addReview(review(2, u"Kofi shoes"_s, u"2024-02-01 10:00:00"_s));
    controller.addReview(review(1, u"Boutique Ama"_s, u"2024-03-01 10:00:00"_s));
    controller.addReview(review(0, u"Draft"_s, u"2023-01-01 10:00:00"_s));
    controller.addReview(review(0, u"Draft"_s, u"2023-01-01 10:00:00"_s));
    EXPECT_EQ(titles(), (QStringList { u"Boutique Ama"_s, u"Kofi shoes"_s, u"Draft"_s, u"Draft"_s }));

    // The search narrows both getReviews() and the model, so the two must agree.
    controller.setSearch(u"SHOE"_s);
    EXPECT_EQ(titles(), QStringList { u"Kofi shoes"_s });
    EXPECT_EQ(controller.shownModel()->rowCount(), 1);
}

} // namespace
