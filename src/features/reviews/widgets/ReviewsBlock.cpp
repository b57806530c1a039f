/*
 * Keeps the reviews of one record in two lists: `m_reviews` as loaded, and `m_shown`, the part
 * that matches the search. Each change to the reviews or the search ends in show, which rebuilds
 * the second from the first. Loading begins with start, and again when the block is given another
 * record. The form's results are put into the loaded list directly, without asking the server
 * again.
 */
#include "features/reviews/widgets/ReviewsBlock.h"

#include "controllers/AuthController.h"
#include "core/messages/Detached.h"
#include "features/reviews/providers/ReviewProvider.h"
#include "models/shop/Pagination.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ReviewsBlock::ReviewsBlock(QObject *parent)
    : QObject(parent)
    , m_shown([](const Review &r) { return r.id; })
{
}

ReviewsBlock::~ReviewsBlock() = default;

void ReviewsBlock::setReview(const Review &review)
{
    // Compared before the assignment, which would make both sides equal. Before start a new record
    // is just stored, as start will load it.
    const bool otherRecord = review.type != m_review.type || review.typeId != m_review.typeId;
    m_review = review;
    Q_EMIT reviewChanged();
    if (otherRecord && m_started) {
        m_reviews.clear();
        show();
        startDetached(load(), u"Loading the record's reviews"_s);
    }
}

void ReviewsBlock::setSearch(const QString &text)
{
    if (text == m_search)
        return;
    m_search = text;
    show();
    Q_EMIT searchChanged();
}

void ReviewsBlock::start()
{
    if (m_started)
        return;
    m_started = true;
    startDetached(load(), u"Loading the record's reviews"_s);
}

QCoro::Task<> ReviewsBlock::load()
{
    ReviewProvider *server = ProgramServices::of(this).find<ReviewProvider>();
    if (!server) {
        // As a refused reply: the list stays as it was.
        qCWarning(lcApps).noquote() << u"reviews: no review provider to list the record's reviews"_s;
        // Loading is true from construction, so without this the block would seem to load forever.
        m_loading = false;
        Q_EMIT loadingChanged();
        co_return;
    }
    QPointer<ReviewsBlock> self(this);
    // Numbers the request, so that a late reply is recognised: if load 2 starts while load 1
    // waits, reply 1 finds 2 here and is dropped, and the loading state is left to load 2.
    const int generation = ++m_generation;
    m_loading = true;
    Q_EMIT loadingChanged();
    Pagination paging;
    Json query = paging.toJson();
    query.set(u"type", Json(m_review.type));
    query.set(u"type_id", Json(QString::number(m_review.typeId)));
    auto asking = server->getReviews(std::move(query));
    const ApiResult<Page<Review>> reply = co_await asking;
    if (!self || generation != m_generation)
        co_return;
    m_loading = false;
    Q_EMIT loadingChanged();
    if (!reply.ok())
        co_return;
    m_reviews = reply->data;
    show();
}

bool ReviewsBlock::canModify(const Review &review) const
{
    const AuthController *session = ProgramServices::of(this).find<AuthController>();
    if (!session || !session->isLogged())
        return false;
    // An id of 0 means no known user, and must not match a review whose `userId` is 0 as well.
    const qint64 me = session->user().id;
    return me > 0 && me == review.userId;
}

Review ReviewsBlock::forForm(const Review &row) const
{
    Review r = row;
    // All three are copied, null ones included, so the row's own record is replaced by the
    // block's.
    r.product = m_review.product;
    r.collection = m_review.collection;
    r.shop = m_review.shop;
    return r;
}

void ReviewsBlock::saved(const Review &review)
{
    // An edited review keeps its place in the list.
    const auto it = std::find_if(
        m_reviews.begin(), m_reviews.end(), [&](const Review &e) { return e.id == review.id; });
    if (it != m_reviews.end())
        *it = review;
    else
        m_reviews.prepend(review);
    show();
}

void ReviewsBlock::deleted(qint64 id)
{
    m_reviews.removeIf([id](const Review &r) { return r.id == id; });
    show();
}

// Matches without regard to case and keeps the loaded order; an empty search shows all. "GOOD"
// finds "Very good".
void ReviewsBlock::show()
{
    QList<Review> shown;
    const QString needle = m_search.toLower();
    for (const Review &r : std::as_const(m_reviews))
        if (needle.isEmpty() || r.description.toLower().contains(needle))
            shown.append(r);
    m_shown.assign(shown);
}

#include "moc_ReviewsBlock.cpp"
