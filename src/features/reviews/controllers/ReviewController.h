#pragma once

#include "core/RecordListModel.h"
#include "features/reviews/models/Review.h"
#include "models/shop/Pagination.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

class ReviewProvider;

// The reviews page's state: the reviews loaded so far (newest change
// first), the paging record, the search text and the review opened last.
// It lives for the whole run, so a later visit of the page finds them.
//
// The page lists the reviews of the record its route names ("shop" 12);
// a page opened for another record starts its list afresh.
class ReviewController : public QObject, public Singleton<ReviewController>
{
    Q_OBJECT
    // The reviews whose title holds the search text.
    Q_PROPERTY(RecordListModelBase *reviews READ shownModel CONSTANT)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(Review review READ review NOTIFY reviewChanged)

public:
    struct Dependencies
    {
        // The server's reviews; required.
        ReviewProvider *reviews = nullptr;
    };

    explicit ReviewController(Dependencies uses, QObject *parent = nullptr);
    ~ReviewController() override;

    // 20 a page, page 1, ordered by last change, newest first.
    static Pagination initialPagination();

    RecordListModelBase *shownModel() { return &m_shown; }
    QString search() const { return m_search; }
    void setSearch(const QString &text);
    bool loading() const { return m_loading; }
    Review review() const { return m_review; }
    void setReview(const Review &review);
    Pagination pagination() const { return m_pagination; }
    void setPagination(const Pagination &pagination) { m_pagination = pagination; }
    QList<Review> reviews() const { return m_reviews; }
    QString scopeType() const { return m_scopeType; }
    qint64 scopeId() const { return m_scopeId; }

    // The record whose reviews are listed ("" for all); another one than
    // before empties the list and starts again from the first page.
    void setScope(const QString &type, qint64 typeId);

    // The page opened with its route's parameters ("type", and "typeId" or
    // a tile's "oid"): the
    // scope is set and the page that the paging record names is asked for.
    Q_INVOKABLE void openPage(const QVariantMap &params);
    // Asks for the next page; nothing while one is awaited or none remains.
    Q_INVOKABLE void getReviewsFromServer();
    QCoro::Task<> fetchReviews();
    // Pull to refresh: from the first page again, merged into the list.
    Q_INVOKABLE void refresh();
    // The end of the list: the next page.
    Q_INVOKABLE void loadMore() { getReviewsFromServer(); }

    // Replaces the review of the same id (above 0) or appends it; the list
    // is then ordered by last change, newest first.
    void addReview(const Review &review);
    // The reviews whose title holds the search text, ignoring case.
    QList<Review> getReviews() const;

    // A tap on a review's tile: it becomes the current review and its
    // address opens.
    Q_INVOKABLE void openTile(const Review &review);

Q_SIGNALS:
    void changed();
    void reviewChanged();

private:
    // Into the list by id, without ordering it.
    void merge(const Review &review);
    void sortAndShow();
    void setLoading(bool loading);

    ReviewProvider *m_provider;
    QList<Review> m_reviews;
    RecordListModel<Review> m_shown;
    Pagination m_pagination;
    QString m_search;
    bool m_loading = false;
    Review m_review;
    QString m_scopeType;
    qint64 m_scopeId = 0;
    // Counts the scopes; a page asked for an earlier one is dropped.
    int m_scope = 0;
};
