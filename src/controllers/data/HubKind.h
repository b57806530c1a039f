#pragma once

// What a kind of record the data hub lists is told by: `hub::Kind<T>`, its
// rules, and the defaults most kinds take. The shared kinds' rules are in
// controllers/data/HubKinds.h; a kind a feature keeps in the store has its
// own beside its controller, and its entry hands the hub its list
// (`hub::keep<T>()`, controllers/data/HubMerge.h).

#include <QString>

namespace hub {

// The text a plain view shows for a row: the record's id.
template<class T> QString idText(const T &record)
{
    if constexpr (requires { record.id.has_value(); })
        return record.id ? QString::number(*record.id) : QString();
    else
        return QString::number(record.id);
}

// Who hears of a merge besides the views of the changed row: nobody more,
// the list's own views once more, the hub's views, or both.
enum class Tell { Row, List, Hub, HubAndList };

// How a kind's paged loader goes about its page.
struct LoaderShape
{
    bool termLine = true; // prints "Term to search " and the term
    bool restartAtFirstPage = false; // page 1 starts the list afresh
    bool refreshWithoutRecord = true; // a page read without a paging record refreshes the list
};

// The rules most kinds share: a row shows its id, two records with equal ids
// are the same (two without one too), and a merge refreshes the list.
template<class T> struct KindDefaults
{
    static QString display(const T &record) { return idText(record); }
    static bool same(const T &entry, const T &record) { return entry.id == record.id; }
    static constexpr Tell tell = Tell::List;
    static constexpr LoaderShape shape {};
    // Whether the offline pages narrow the kind by branch.
    static constexpr bool branched = false;
};

// A record kept by a reference of its own before the server knows it: a row
// shows the reference (else the id); the same record has the same reference
// that is not empty, or a server id that both have. A record stored before
// the server knew it comes back from the store with id 0: 0 is no server id,
// or every such record would take the place of the first.
template<class T, QString T::*reference> struct ReferencedKind : KindDefaults<T>
{
    static QString display(const T &record)
    {
        return (record.*reference).isEmpty() ? idText(record) : record.*reference;
    }
    static bool same(const T &entry, const T &record)
    {
        return (!(entry.*reference).isEmpty() && entry.*reference == record.*reference)
            || (entry.id.has_value() && *entry.id > 0 && entry.id == record.id);
    }
};

// Each kind's rules: `one`/`many` name it in console lines; `Entity` and
// `Filter` are its store entity and paged filter; `page` and `count` the
// store's paged query and count, `shared` its read of a shop's reference
// list. A kind without one of these has no such operation.
template<class T> struct Kind;

} // namespace hub
