/*
 * Loads reviews page by page, merges them by id, sorts them and shows those that match the search.
 * openPage() sets the scope and starts fetchReviews(); a reply goes through merge() into
 * m_reviews, and sortAndShow() then orders that list and fills m_shown, the model the page reads.
 * m_loading lets one request run at a time within a scope, m_scope ties a reply to the scope it
 * was asked for, and m_pagination says which page comes next.
 */
#include "features/reviews/controllers/ReviewController.h"

#include "core/Required.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/reviews/providers/ReviewProvider.h"
#include "platform/Log.h"

#include <QPointer>
#include <QtDebug>

#include <algorithm>

using namespace Qt::StringLiterals;

ReviewController::ReviewController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_provider(required(uses.reviews, "ReviewController::reviews"))
    , m_shown([](const Review &r) { return r.id; })
    , m_pagination(initialPagination())
{
}

ReviewController::~ReviewController() = default;

Pagination ReviewController::initialPagination()
{
    Pagination p;
    p.orderBy = u"updated_at"_s;
    return p;
}

void ReviewController::setSearch(const QString &text)
{
    if (text == m_search)
        return;
    m_search = text;
    // The search filters only what is loaded already; no request is made.
    m_shown.assign(getReviews());
    Q_EMIT changed();
}

void ReviewController::setReview(const Review &review)
{
    m_review = review;
    Q_EMIT reviewChanged();
}

void ReviewController::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT changed();
}

void ReviewController::setScope(const QString &type, qint64 typeId)
{
    // Type and id count only as a pair: ("shop", 0) and ("", 5) both become ("", 0), the scope of
    // all reviews.
    const QString kind = typeId > 0 ? type : QString();
    const qint64 id = kind.isEmpty() ? 0 : typeId;
    if (kind == m_scopeType && id == m_scopeId)
        return;
    // A counter catches what comparing type and id would miss: after going from shop 12 to 13 and
    // back to 12, the reply to the first request is still dropped, as the list and paging have
    // been reset since.
    ++m_scope;
    m_scopeType = kind;
    m_scopeId = id;
    m_reviews.clear();
    m_shown.clear();
    m_pagination = initialPagination();
    // A page of the earlier record that is still awaited no longer blocks.
    setLoading(false);
    Q_EMIT changed();
}

void ReviewController::openPage(const QVariantMap &params)
{
    // A tile's address names the record as "oid".
    const QString idText = params.value(params.contains(u"typeId"_s) ? u"typeId"_s : u"oid"_s).toString();
    bool ok = false;
    // An id that is no number leaves ok false and gives 0, so the page lists all reviews.
    const qint64 id = idText.toLongLong(&ok);
    setScope(params.value(u"type"_s).toString(), ok ? id : 0);
    getReviewsFromServer();
}

void ReviewController::getReviewsFromServer()
{
    startDetached(fetchReviews(), u"Loading the reviews"_s);
}

void ReviewController::refresh()
{
    m_pagination = initialPagination();
    getReviewsFromServer();
}

QCoro::Task<> ReviewController::fetchReviews()
{
    if (m_pagination.to == 0 || m_loading)
        co_return;
    QPointer<ReviewController> self(this);
    const int scope = m_scope;
    setLoading(true);
    Json query = m_pagination.toJson();
    query.set(u"shop_id", Json(u"0"_s));
    if (!m_scopeType.isEmpty()) {
        query.set(u"type", Json(m_scopeType));
        query.set(u"type_id", Json(QString::number(m_scopeId)));
    }
    auto asking = m_provider->getReviews(std::move(query));
    const ApiResult<Page<Review>> reply = co_await asking;
    // self must be tested first, because m_scope can't be read once the controller is gone. A
    // reply for an earlier scope also leaves m_loading alone, since the flag may now belong to the
    // new scope's request.
    if (!self || scope != m_scope)
        co_return;
    setLoading(false);
    // After a refusal m_pagination is unchanged, so the next call asks for the same page again.
    if (!reply.ok()) {
        qCDebug(lcApps) << "error getting";
        qCDebug(lcApps).noquote() << reply.refusal().statusText;
        co_return;
    }
    m_pagination = m_pagination.following(reply->meta);
    for (const Review &r : reply->data)
        merge(r);
    sortAndShow();
}

void ReviewController::addReview(const Review &review)
{
    merge(review);
    sortAndShow();
}

void ReviewController::merge(const Review &review)
{
    // Reviews without an id above 0 are never matched; otherwise they would overwrite one another.
    // Adding such a review twice therefore lists it twice.
    const auto it = review.id > 0
        ? std::find_if(m_reviews.begin(), m_reviews.end(), [&](const Review &e) { return e.id == review.id; })
        : m_reviews.end();
    if (it != m_reviews.end())
        *it = review;
    else
        m_reviews.append(review);
    // Keeps the current review in step with the newer copy in the list.
    if (review.id > 0 && m_review.id == review.id)
        setReview(review);
}

void ReviewController::sortAndShow()
{
    // Newest change first; times less than a second apart count as equal.
    QList<std::pair<qint64, Review>> dated;
    dated.reserve(m_reviews.size());
    // The key is in whole seconds: 10,200 ms and 10,900 ms both give 10, and the stable sort keeps
    // such reviews in the order they had.
    for (const Review &r : std::as_const(m_reviews))
        dated.append({ r.updatedDate().toMSecsSinceEpoch() / 1000, r });
    std::stable_sort(
        dated.begin(), dated.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    m_reviews.clear();
    for (const auto &d : std::as_const(dated))
        m_reviews.append(d.second);
    m_shown.assign(getReviews());
    Q_EMIT changed();
}

QList<Review> ReviewController::getReviews() const
{
    if (m_search.isEmpty())
        return m_reviews;
    QList<Review> out;
    const QString needle = m_search.toLower();
    for (const Review &r : m_reviews)
        if (r.getTitle().toLower().contains(needle))
            out.append(r);
    return out;
}

void ReviewController::openTile(const Review &review)
{
    setReview(review);
    Q_EMIT changed();
    // Review 7 of shop 12 opens "/reviews/7?type=shop&oid=12"; openPage() reads "oid" when the
    // parameters hold no "typeId".
    Navigation::to(u"/reviews/"_s + QString::number(review.id) + u"?type="_s + review.type + u"&oid="_s
        + QString::number(review.typeId));
}

#include "moc_ReviewController.cpp"
