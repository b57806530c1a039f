/*
 * Serves a searchable, selectable list that grows page by page from a server or from a local
 * source. All fetched records stay in m_records, while m_shown holds the positions of those that
 * pass the search, and views see just these. A load asks for a page with m_paging, merges the
 * answer into the held records and filters again; m_paging then describes what to ask next.
 * Whatever changes the records, the term or the matching rule must end in `refilter`, or m_shown
 * no longer fits.
 */
#include "widgets/paging/PagingModel.h"

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "widgets/paging/PagingFilter.h"
#include "widgets/paging/PagingRecords.h"

#include <QDebug>
#include <QMetaMethod>

namespace {

QString queryText(const QVariant &value)
{
    // Lists and maps are sent as JSON text, since toString would give an empty string for them.
    switch (value.metaType().id()) {
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
    case QMetaType::QStringList:
        return Json::fromVariant(value).dumpText();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double: {
        const double d = value.toDouble();
        // A whole number from a view is written as one ("100", not "100.0").
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d);
    }
    default:
        return value.toString();
    }
}

// Repeated spaces yield no empty words: "ana  bell " gives "ana" and "bell". A search of spaces
// alone gives an empty list.
QStringList searchWords(const QString &lowered)
{
    return lowered.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// m_records is made from m_kind, so m_kind must be declared first in the class.
PagingModel::PagingModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_kind(QStringLiteral("customer"))
    , m_records(makePagingRecords(m_kind))
{
    // The footer is built from the record count, the rows found and the paging total, so a change
    // of one of them renews it.
    for (auto signal :
        { &PagingModel::recordsChanged, &PagingModel::countChanged, &PagingModel::paginationChanged })
        connect(this, signal, this, &PagingModel::footerChanged);
}

void PagingModel::setFieldText(const QString &text)
{
    if (text == m_fieldText)
        return;
    m_fieldText = text;
    Q_EMIT footerChanged();
}

PagingModel::~PagingModel() = default;

void PagingModel::classBegin()
{
    // A provider that was set beforehand is kept; only a missing one is looked up.
    if (!m_home)
        m_home = ProgramServices::of(this).find<HomeProvider>();
}

void PagingModel::setKind(const QString &kind)
{
    if (kind == m_kind)
        return;
    // The new list is made before anything changes, so an unknown kind leaves the model as it was.
    std::unique_ptr<PagingRecords> made = makePagingRecords(kind);
    if (!made) {
        qCWarning(lcViews).noquote() << "No paged list of" << kind << "records; one of"
                                     << pagingKinds().join(u", ");
        return;
    }
    // Records held under the old kind are read again as the new one.
    const QVariantList held = m_records->values();
    m_kind = kind;
    m_records = std::move(made);
    // Only values that the new kind can read survive. From "customer" to "shop" the list becomes
    // empty, as a Customer value is no Shop.
    m_records->assign(held);
    // The properties found so far belong to the old record type and must not be used to read the
    // new one.
    resolveMatchOn();
    if (m_filter && !m_records->takes(*m_filter)) {
        qCWarning(lcViews).noquote() << "A paged list of" << kind
                                     << "records drops a filter of other records";
        setFilter(nullptr);
    }
    Q_EMIT kindChanged();
    Q_EMIT recordsChanged();
    refilter();
}

void PagingModel::setPageSource(LocalPageSource *source)
{
    if (m_pageSource == source)
        return;
    m_pageSource = source;
    Q_EMIT settingsChanged();
}

void PagingModel::setMatchOn(const QList<QString> &names)
{
    if (names == m_matchOn)
        return;
    m_matchOn = names;
    resolveMatchOn();
    Q_EMIT filterChanged();
    refilter();
}

// Turns the names into properties of the current record type. A name it lacks is reported and left
// out; if none remains, a search that is not empty shows no rows.
void PagingModel::resolveMatchOn()
{
    m_matchProperties.clear();
    const QMetaObject *meta = m_records->recordMeta();
    for (const QString &name : std::as_const(m_matchOn)) {
        const int at = meta ? meta->indexOfProperty(name.toUtf8().constData()) : -1;
        if (at < 0) {
            qCWarning(lcViews).noquote() << "A paged list of" << m_kind << "records cannot match on" << name;
            continue;
        }
        m_matchProperties.append(meta->property(at));
    }
}

void PagingModel::setFilter(PagingFilter *filter)
{
    if (filter == m_filter)
        return;
    if (filter && !m_records->takes(*filter)) {
        qCWarning(lcViews).noquote() << "A paged list of" << m_kind
                                     << "records takes no filter of other records";
        return;
    }
    // Without this the old filter would go on making the list filter again.
    if (m_filter)
        disconnect(m_filter, nullptr, this, nullptr);
    m_filter = filter;
    if (m_filter)
        connect(m_filter, &PagingFilter::changed, this, &PagingModel::refilter);
    Q_EMIT filterChanged();
    refilter();
}

QVariantList PagingModel::items() const
{
    return m_records->values();
}

void PagingModel::setItems(const QVariantList &records)
{
    m_records->assign(records);
    Q_EMIT recordsChanged();
    refilter();
}

void PagingModel::setSelection(const QVariantList &selection)
{
    m_selection = selection;
    Q_EMIT selectionChanged();
    // An empty list has no first and last index to report.
    if (!m_shown.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_shown.size()) - 1), { SelectedRole });
}

void PagingModel::setPaginationValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Pagination>())
        setPagination(value.value<Pagination>());
    else if (value.isValid() && !value.isNull())
        qCWarning(lcViews) << "A paged list's paging record must be a Pagination, not" << value.typeName();
}

void PagingModel::setPagination(const Pagination &paging)
{
    m_paging = paging;
    Q_EMIT paginationChanged();
}

int PagingModel::recordCount() const
{
    return int(m_records->size());
}

int PagingModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant PagingModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // View rows are translated into record positions: with m_shown holding 0, 3, 4, row 1 is
    // record 3.
    const qsizetype record = m_shown.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return m_records->text(record);
    case RecordRole:
        return m_records->value(record);
    case SelectedRole:
        return selectionIndexOf(record) >= 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> PagingModel::roleNames() const
{
    return { { Qt::DisplayRole, QByteArrayLiteral("display") }, { RecordRole, QByteArrayLiteral("record") },
        { SelectedRole, QByteArrayLiteral("selected") } };
}

QVariant PagingModel::recordAt(int row) const
{
    if (row < 0 || row >= m_shown.size())
        return {};
    return m_records->value(m_shown.at(row));
}

// Only one rule applies: a set filter first, then the chosen properties, then the kind's own
// match. The filter gets the term as typed, the others get it in lower case.
bool PagingModel::matchesRow(qsizetype row, const QString &whole, const QStringList &words) const
{
    if (m_filter)
        return m_records->shows(row, *m_filter, m_term);
    if (!m_matchOn.isEmpty())
        return whole.isEmpty() || m_records->holds(row, m_matchProperties, whole);
    return m_records->matches(row, whole, words);
}

void PagingModel::refilter()
{
    // countChanged follows the number of rows, not their content: five rows replaced by five
    // others reset the view without that signal.
    const int before = int(m_shown.size());
    const QString whole = m_term.toLower();
    const QStringList words = searchWords(whole);
    beginResetModel();
    m_shown.clear();
    const qsizetype n = m_records->size();
    for (qsizetype i = 0; i < n; ++i)
        if (matchesRow(i, whole, words))
            m_shown.append(i);
    endResetModel();
    if (before != m_shown.size())
        Q_EMIT countChanged();
}

// Only stores the term; the callers filter again right after it.
void PagingModel::setTerm(const QString &term)
{
    if (term == m_term)
        return;
    m_term = term;
    Q_EMIT termChanged();
}

void PagingModel::setPending(int delta)
{
    const bool was = loading();
    // Counts the loads under way, so one that ends does not hide another that still runs.
    m_pending = std::max(0, m_pending + delta);
    if (was != loading())
        Q_EMIT loadingChanged();
}

Json PagingModel::queryFor(const Pagination &paging) const
{
    Json query = paging.toJson();
    for (auto it = m_query.cbegin(); it != m_query.cend(); ++it)
        query.set(it.key(), Json(queryText(it.value())));
    return query;
}

void PagingModel::start()
{
    if (m_autoLoad)
        loadData(QString());
}

void PagingModel::loadData(const QString &text)
{
    startDetached(load(text), QStringLiteral("Loading a page of ") + m_searchPath);
}

QCoro::Task<> PagingModel::load(QString text)
{
    // Without automatic loading a text needs three characters: "ab" asks nothing, "abc" does. A
    // `to` of 0 marks the end reached. A local source needs a search path too.
    if (m_searchPath.isEmpty() || (!m_autoLoad && text.size() <= 2) || (m_stopAtEnd && m_paging.to == 0))
        co_return;
    m_paging.term = text;
    Q_EMIT paginationChanged();
    setPending(+1);
    if (m_pageSource) {
        auto local = loadLocal(m_pageSource, m_paging);
        co_await local;
        co_return;
    }
    auto server = loadServer(m_searchPath, queryFor(m_paging));
    co_await server;
}

QCoro::Task<> PagingModel::loadLocal(QPointer<LocalPageSource> source, Pagination asked)
{
    // The model may be destroyed while the coroutine waits, so members are touched after an await
    // only once `self` has been tested.
    QPointer<PagingModel> self(this);
    auto counting = source->count(asked);
    const qint64 total = co_await counting;
    if (!self || !source) {
        // A source that has gone ends the load, but the pending count must still be given back.
        if (self)
            setPending(-1);
        co_return;
    }
    m_paging.total = total;
    Q_EMIT paginationChanged();
    auto reading = source->page(asked);
    const QVariantList rows = co_await reading;
    if (!self)
        co_return;
    setPending(-1);
    if (rows.isEmpty()) {
        // An empty page marks the end, which `load` heeds when m_stopAtEnd is set.
        m_paging.to = 0;
        Q_EMIT paginationChanged();
        co_return;
    }
    // Moves on to the next page: with `perPage` 20, a `to` raised from 2 to 3 makes the next read
    // start at offset 40.
    m_paging.page += 1;
    m_paging.to += 1;
    Q_EMIT paginationChanged();
    if (m_records->mergeValues(rows) > 0)
        Q_EMIT recordsChanged();
    refilter();
}

QCoro::Task<> PagingModel::loadServer(QString path, Json query)
{
    QPointer<PagingModel> self(this);
    auto fetching = m_records->fetch(m_home, std::move(path), std::move(query));
    const FetchedRows rows = co_await fetching;
    if (!self)
        co_return;
    // Given back before the answer is judged, so a refused page ends the loading state too.
    setPending(-1);
    acceptPage(rows);
}

void PagingModel::acceptPage(const FetchedRows &rows)
{
    // A 2xx reply without "meta" or "data" is no page either.
    if (!rows.ok || !rows.meta)
        return;
    // The server's record replaces the whole paging state, so the next query continues from its
    // answer.
    m_paging = *rows.meta;
    Q_EMIT paginationChanged();
    if (m_records->mergeRows(rows) > 0)
        Q_EMIT recordsChanged();
    refilter();
    // Turning records into view values costs work, so it is done only for a listener. `decoded`
    // carries this page, `completed` all records held.
    if (isSignalConnected(QMetaMethod::fromSignal(&PagingModel::decoded)))
        Q_EMIT decoded(m_records->valuesOf(rows));
    if (isSignalConnected(QMetaMethod::fromSignal(&PagingModel::completed)))
        Q_EMIT completed(m_records->values());
}

// Narrows the held records and loads nothing, in contrast to `submit`.
void PagingModel::search(const QString &text)
{
    qCDebug(lcViews).noquote() << "changed" << text;
    setTerm(text);
    refilter();
}

void PagingModel::submit(const QString &text)
{
    // Reset before loading, or the new search would continue at the page the last one had reached.
    resetPaging();
    setTerm(text);
    refilter();
    loadData(text);
}

void PagingModel::clear()
{
    setTerm(QString());
    resetPaging();
    refilter();
    loadData(QString());
}

void PagingModel::loadMore(const QString &text)
{
    loadData(text);
}

// A scanned code is first sought among the held records, and a page is loaded only when none of
// them shows.
void PagingModel::scanned(const QString &code)
{
    if (code.isEmpty() || code == u"-1")
        return;
    setTerm(code);
    refilter();
    if (m_shown.isEmpty())
        loadData(code);
}

qsizetype PagingModel::selectionIndexOf(qsizetype record) const
{
    for (qsizetype i = 0; i < m_selection.size(); ++i)
        if (m_records->same(record, m_selection.at(i)))
            return i;
    return -1;
}

void PagingModel::toggle(int row)
{
    if (row < 0 || row >= m_shown.size())
        return;
    const qsizetype record = m_shown.at(row);
    if (const qsizetype at = selectionIndexOf(record); at >= 0)
        m_selection.removeAt(at);
    else
        m_selection.append(m_records->value(record));
    Q_EMIT selectionChanged();
    Q_EMIT dataChanged(index(row), index(row), { SelectedRole });
}

bool PagingModel::isSelected(int row) const
{
    return row >= 0 && row < m_shown.size() && selectionIndexOf(m_shown.at(row)) >= 0;
}

QString PagingModel::footerText(const QString &fieldText) const
{
    // With an empty field the footer compares the records held with the total, as in "40 of 135";
    // otherwise it tells the number found.
    if (fieldText.isEmpty())
        return tr_("@count of @total",
            { { QStringLiteral("count"), recordCount() }, { QStringLiteral("total"), m_paging.total } });
    return tr_("@count found", { { QStringLiteral("count"), count() } });
}

void PagingModel::resetPaging()
{
    setPagination(Pagination());
}

// Drops the records alone; term, paging and selection stay.
void PagingModel::forget()
{
    m_records->clear();
    Q_EMIT recordsChanged();
    refilter();
}

#include "moc_PagingModel.cpp"
