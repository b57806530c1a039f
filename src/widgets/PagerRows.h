#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

class RecordListModelBase;

// The rows of a full-page pager: the pages ahead of a list's records, the
// records, and the pages after them, as one list. A page ahead or after is a
// blank record of the list's kind whose `type` holds the page's name
// ("landing", "loading"), so that the pager picks its delegate by that field
// as it does for the records, and its pages snap and count as one run. (A
// view's header and footer are no pages: a view that snaps a row at a time
// never rests on them.) The list's changes are passed on as they come,
// shifted past the pages ahead.
class PagerRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *records READ records WRITE setRecords NOTIFY recordsChanged FINAL)
    // False: the pages alone, the records' rows left out (a list kept for
    // a signed-in person, say).
    Q_PROPERTY(bool recordsShown READ recordsShown WRITE setRecordsShown NOTIFY recordsShownChanged FINAL)
    Q_PROPERTY(QStringList lead READ lead WRITE setLead NOTIFY leadChanged FINAL)
    Q_PROPERTY(QStringList tail READ tail WRITE setTail NOTIFY tailChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    explicit PagerRows(QObject *parent = nullptr);

    // A list model of records (`RecordListModel`), or null for none.
    QAbstractItemModel *records() const { return m_records; }
    void setRecords(QAbstractItemModel *records);
    bool recordsShown() const { return m_recordsShown; }
    void setRecordsShown(bool shown);
    QStringList lead() const { return m_lead; }
    void setLead(const QStringList &lead);
    QStringList tail() const { return m_tail; }
    void setTail(const QStringList &tail);
    int count() const { return rowCount(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void recordsChanged();
    void recordsShownChanged();
    void leadChanged();
    void tailChanged();
    void countChanged();

private:
    int recordCount() const;
    int shift() const { return int(m_lead.size()); }
    // The blank records of `kinds`, of the list's record type.
    std::vector<QVariant> pagesOf(const QStringList &kinds) const;
    QVariant pageData(const QVariant &page, int role) const;
    // Replaces `kinds` (the pages ahead, or after, starting at row `first`)
    // with `next`, keeping the pages they start with alike.
    void replacePages(QStringList &kinds, std::vector<QVariant> &pages, int first, const QStringList &next);
    void connectRecords();

    QPointer<QAbstractItemModel> m_records;
    QStringList m_lead;
    QStringList m_tail;
    std::vector<QVariant> m_leadPages;
    std::vector<QVariant> m_tailPages;
    bool m_recordsShown = true;
    QList<QMetaObject::Connection> m_connections;
};
