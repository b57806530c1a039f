#pragma once

#include "core/RecordListModel.h"
#include "features/reviews/models/Review.h"

#include <QCoro/QCoroTask>
#include <QObject>

// The reviews block of one record: the first page of the record's reviews,
// newest first, searchable by comment, updated in place by the review form.
class ReviewsBlock : public QObject
{
    Q_OBJECT
    // The block's own review: the record, its kind and id, and the
    // signed-in user.
    Q_PROPERTY(Review review READ review WRITE setReview NOTIFY reviewChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The reviews whose comment holds the search text.
    Q_PROPERTY(RecordListModelBase *reviews READ shownModel CONSTANT)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)

public:
    explicit ReviewsBlock(QObject *parent = nullptr);
    ~ReviewsBlock() override;

    Review review() const { return m_review; }
    // A review of another record starts the block again.
    void setReview(const Review &review);
    bool loading() const { return m_loading; }
    RecordListModelBase *shownModel() { return &m_shown; }
    QString search() const { return m_search; }
    void setSearch(const QString &text);
    QList<Review> reviews() const { return m_reviews; }

    Q_INVOKABLE void start();
    QCoro::Task<> load();

    // "Modify" shows only to a signed-in user (an id above 0) who wrote the
    // review; "Useful" to everyone else.
    Q_INVOKABLE bool canModify(const Review &review) const;
    // The row's review with the block's record, for the form.
    Q_INVOKABLE Review forForm(const Review &row) const;
    // The form saved: the review of that id is replaced, or the new one
    // goes first.
    Q_INVOKABLE void saved(const Review &review);
    // The form deleted a review: it leaves the list.
    Q_INVOKABLE void deleted(qint64 id);

Q_SIGNALS:
    void reviewChanged();
    void loadingChanged();
    void searchChanged();

private:
    void show();

    Review m_review;
    bool m_loading = true;
    bool m_started = false;
    QList<Review> m_reviews;
    RecordListModel<Review> m_shown;
    QString m_search;
    int m_generation = 0;
};
