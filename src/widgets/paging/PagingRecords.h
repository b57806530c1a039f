#pragma once

#include "core/json/Json.h"
#include "models/shop/Pagination.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <any>
#include <memory>
#include <optional>

class HomeProvider;
class PagingFilter;

// One server page as it came back: whether the reply was a 2xx list
// envelope, its "meta" when it had one, and its decoded rows (a QList of the
// record type of the PagingRecords that fetched it).
struct FetchedRows
{
    bool ok = false;
    std::optional<Pagination> meta = {};
    std::any rows = {};
    qsizetype count = 0;
};

// The record list of one paged picker, typed inside and plain outside: the
// paging model works on rows by index and never sees the record type. One
// implementation per record kind (see PagingKinds.h) knows how to decode a
// row, whether two records stand for the same one and whether a record
// matches a search text.
class PagingRecords
{
public:
    virtual ~PagingRecords() = default;

    virtual qsizetype size() const = 0;
    // The record as a view reads it.
    virtual QVariant value(qsizetype row) const = 0;
    // A short text of the record (its name or title).
    virtual QString text(qsizetype row) const = 0;
    // The kind's own local match. `words` is the search text lower-cased
    // and split at blanks, `whole` the lower-cased text; an empty search
    // matches every record.
    virtual bool matches(qsizetype row, const QString &whole, const QStringList &words) const = 0;
    // Whether any of the record's `properties` holds `whole`, without regard
    // to case.
    virtual bool holds(qsizetype row, const QList<QMetaProperty> &properties, const QString &whole) const = 0;
    // The record type's properties, or none for a record that is no gadget.
    virtual const QMetaObject *recordMeta() const = 0;
    // Whether `filter` is a rule over this kind's records, and what it says
    // of the record at `row`.
    virtual bool takes(const PagingFilter &filter) const = 0;
    virtual bool shows(qsizetype row, const PagingFilter &filter, const QString &term) const = 0;
    // Whether `other` (a view's value) stands for the same record as `row`.
    virtual bool same(qsizetype row, const QVariant &other) const = 0;

    // Replaces the list by views' values; those that do not read as the
    // kind's record are left out.
    virtual void assign(const QVariantList &records) = 0;
    virtual void clear() = 0;
    // Appends each value for which no held record is the same one, in
    // order; the number appended.
    virtual qsizetype mergeValues(const QVariantList &records) = 0;
    // Appends each fetched row for which no held record is the same one.
    virtual qsizetype mergeRows(const FetchedRows &rows) = 0;
    // The fetched rows as views read them.
    virtual QVariantList valuesOf(const FetchedRows &rows) const = 0;

    // GET `path` with `query` through `home`; not ok without one. Touches
    // nothing of this object after the reply: the caller may be gone by then.
    virtual QCoro::Task<FetchedRows> fetch(HomeProvider *home, QString path, Json query) const = 0;

    QVariantList values() const
    {
        QVariantList out;
        out.reserve(size());
        for (qsizetype i = 0; i < size(); ++i)
            out.append(value(i));
        return out;
    }
};

// The record list of a named kind (see `pagingKinds()`); none for an
// unknown name.
std::unique_ptr<PagingRecords> makePagingRecords(const QString &kind);
QStringList pagingKinds();
