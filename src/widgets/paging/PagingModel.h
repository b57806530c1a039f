#pragma once

#include "models/shop/Pagination.h"
#include "widgets/paging/LocalPageSource.h"
#include "widgets/paging/PagingFilter.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class HomeProvider;
class PagingRecords;
struct FetchedRows;

// The list behind the paged pickers and grids. It holds every record the
// picker knows (the caller's records first, then each loaded page merged in
// without the ones already held) and shows those that match the search
// term. A page comes from the server list endpoint `searchPath`, with the
// paging record's query and the caller's `query` laid over it, or, when a
// `pageSource` is given, from the local store.
//
// The records are of one kind (`kind`): it says how a row is decoded, which
// two records are the same and how a record matches a search text. A view
// may match on some of the record's properties instead (`matchOn`: any of
// them holds the search text), or a view model give its own rule
// (`filter`, over records of the kind), which then decides alone.
//
// Loads are not serialised: each reply is merged when it arrives, and the
// paging record of the last reply to arrive wins. A reply that arrives after
// the model is gone is dropped.
class PagingModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString searchPath MEMBER m_searchPath NOTIFY settingsChanged)
    Q_PROPERTY(QVariantMap query MEMBER m_query NOTIFY settingsChanged)
    Q_PROPERTY(bool autoLoad MEMBER m_autoLoad NOTIFY settingsChanged)
    Q_PROPERTY(bool stopAtEnd MEMBER m_stopAtEnd NOTIFY settingsChanged)
    Q_PROPERTY(LocalPageSource *pageSource READ pageSource WRITE setPageSource NOTIFY settingsChanged)
    // Declared as QList<QString>, the type of a view's list<string>, so the
    // linter takes a binding from one.
    Q_PROPERTY(QList<QString> matchOn READ matchOn WRITE setMatchOn NOTIFY filterChanged)
    Q_PROPERTY(PagingFilter *filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY recordsChanged)
    Q_PROPERTY(QVariantList selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(QVariant pagination READ paginationValue WRITE setPaginationValue NOTIFY paginationChanged)
    Q_PROPERTY(QString term READ term NOTIFY termChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int recordCount READ recordCount NOTIFY recordsChanged)
    Q_PROPERTY(double total READ total NOTIFY paginationChanged)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY paginationChanged)
    // The search field's text, and the footer's count for it.
    Q_PROPERTY(QString fieldText READ fieldText WRITE setFieldText NOTIFY footerChanged)
    Q_PROPERTY(QString footer READ footer NOTIFY footerChanged)

public:
    enum Role { RecordRole = Qt::UserRole + 1, SelectedRole };

    explicit PagingModel(QObject *parent = nullptr);
    ~PagingModel() override;

    // What the server pages come through; made by QML, the one of the
    // engine that made it unless handed.
    void setProvider(HomeProvider *home) { m_home = home; }
    void classBegin() override;
    void componentComplete() override { }

    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    LocalPageSource *pageSource() const { return m_pageSource; }
    void setPageSource(LocalPageSource *source);
    QList<QString> matchOn() const { return m_matchOn; }
    // Names that are no property of the kind's records are left out, with a
    // warning.
    void setMatchOn(const QList<QString> &names);
    PagingFilter *filter() const { return m_filter; }
    // A filter over another kind's records is refused, with a warning.
    void setFilter(PagingFilter *filter);

    // Every record held, as views read them.
    QVariantList items() const;
    // Replaces the records held (the caller's records at the start).
    void setItems(const QVariantList &records);
    QVariantList selection() const { return m_selection; }
    void setSelection(const QVariantList &selection);
    QVariant paginationValue() const { return QVariant::fromValue(m_paging); }
    void setPaginationValue(const QVariant &value);
    const Pagination &pagination() const { return m_paging; }
    void setPagination(const Pagination &paging);

    QString term() const { return m_term; }
    bool loading() const { return m_pending > 0; }
    int count() const { return int(m_shown.size()); }
    int recordCount() const;
    double total() const { return double(m_paging.total); }
    // A further page may come: the last page received is not the last one,
    // or the last reply had rows.
    bool canLoadMore() const { return m_paging.currentPage < m_paging.lastPage || m_paging.to > 0; }

    QString fieldText() const { return m_fieldText; }
    void setFieldText(const QString &text);
    QString footer() const { return footerText(m_fieldText); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The shown record at `row`.
    Q_INVOKABLE QVariant recordAt(int row) const;

    // After the first frame: the first page, when `autoLoad` is on.
    Q_INVOKABLE void start();
    // Loads the next page for `text` (see the class comment); does nothing
    // without a path, or for a text of 2 characters or fewer without
    // `autoLoad`, or (with `stopAtEnd`) once the last page has been passed.
    Q_INVOKABLE void loadData(const QString &text);
    QCoro::Task<> load(QString text);
    // Typing: the shown list follows the text; nothing is asked.
    Q_INVOKABLE void search(const QString &text);
    // Submitting the field: a search from the first page.
    Q_INVOKABLE void submit(const QString &text);
    // The model's own submit() stays reachable beside the one above.
    using QAbstractListModel::submit;
    // The field's clear button: everything shows again and the first page
    // is asked afresh.
    Q_INVOKABLE void clear();
    // "Load more": the next page for the field's text.
    Q_INVOKABLE void loadMore(const QString &text);
    // A scanned code: it becomes the search; the server is asked only when
    // no record held matches. Nothing for no code or "-1".
    Q_INVOKABLE void scanned(const QString &code);
    // A tap on the tile at `row`: in or out of the selection.
    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE bool isSelected(int row) const;
    // A server page as it came: its paging record replaces the one held,
    // its rows are merged, the shown list follows. Nothing for a refused
    // page or one without "meta".
    void acceptPage(const FetchedRows &rows);

    // "@count of @total" with the field empty, else "@count found".
    Q_INVOKABLE QString footerText(const QString &fieldText) const;
    // A fresh paging record.
    Q_INVOKABLE void resetPaging();
    // Empties the record list and the shown list.
    Q_INVOKABLE void forget();

Q_SIGNALS:
    void kindChanged();
    void settingsChanged();
    void filterChanged();
    void recordsChanged();
    void selectionChanged();
    void paginationChanged();
    void termChanged();
    void loadingChanged();
    void countChanged();
    void footerChanged();
    // The rows of a server page as decoded, duplicates included.
    void decoded(const QVariantList &rows);
    // After each server page, with every record held.
    void completed(const QVariantList &records);

private:
    bool matchesRow(qsizetype row, const QString &whole, const QStringList &words) const;
    void refilter();
    void resolveMatchOn();
    void setTerm(const QString &term);
    void setPending(int delta);
    Json queryFor(const Pagination &paging) const;
    QCoro::Task<> loadLocal(QPointer<LocalPageSource> source, Pagination asked);
    QCoro::Task<> loadServer(QString path, Json query);
    qsizetype selectionIndexOf(qsizetype record) const;

    HomeProvider *m_home = nullptr;
    QString m_kind;
    std::unique_ptr<PagingRecords> m_records;
    QString m_searchPath;
    QVariantMap m_query;
    bool m_autoLoad = true;
    bool m_stopAtEnd = false;
    QPointer<LocalPageSource> m_pageSource;
    QStringList m_matchOn;
    // The properties `matchOn` names, of the current kind's records.
    QList<QMetaProperty> m_matchProperties;
    QPointer<PagingFilter> m_filter;
    QVariantList m_selection;
    Pagination m_paging;
    QString m_term;
    QString m_fieldText;
    int m_pending = 0;
    // Indexes into the records of the ones shown.
    QList<qsizetype> m_shown;
};
