#pragma once

// The store conversions of the field declarations (Fields.h): every field declared with
// .store<&Entity::member>() is copied to and from that member. Integers, decimals, texts, flags
// and their optional forms copy as they are; a two-language map is stored as its JSON text (none
// for a null map) and comes back null when the text is none or no object, for the record to put
// its fallback map in (langMapOr()); a stored none read into a plain member gives its zero.
// Conversions of other shapes stay hand-written.

#include "models/support/Fields.h"
#include "models/support/LangMap.h"
#include "models/support/StoreLinks.h"

#include <QString>

#include <optional>
#include <type_traits>

namespace record {

namespace detail {

template<class R, class E> void storeValue(const R &from, E &to)
{
    if constexpr (std::is_same_v<R, Json>)
        to = from.isNull() ? std::nullopt : std::optional<QString>(from.dumpText());
    else
        to = from;
}

template<class V> struct IsOptional : std::false_type
{
};
template<class V> struct IsOptional<std::optional<V>> : std::true_type
{
};

template<class E, class R> void loadValue(const E &from, R &to)
{
    if constexpr (std::is_same_v<R, Json>)
        to = langMapOfText(from);
    else if constexpr (IsOptional<E>::value && !IsOptional<R>::value)
        to = from ? R(*from) : R {}; // a stored none gives the record's zero
    else
        to = from;
}

} // namespace detail

template<class T, class E, class Fields> void toStore(const T &record, E &entity, const Fields &fields)
{
    forEachField(fields, [&](const auto &f) {
        using F = std::decay_t<decltype(f)>;
        if constexpr (F::stored)
            detail::storeValue(record.*(F::member), entity.*(F::storeMember));
    });
}

template<class T, class E, class Fields> void fromStore(const E &entity, T &record, const Fields &fields)
{
    forEachField(fields, [&](const auto &f) {
        using F = std::decay_t<decltype(f)>;
        if constexpr (F::stored)
            detail::loadValue(entity.*(F::storeMember), record.*(F::member));
    });
}

} // namespace record

namespace record {

// The store forms of the records named in two languages (a name and a description, their label
// and, when the entity keeps one, info maps): the declared fields, the key, and the maps with
// their fallbacks. The reader leaves the id to the caller, whose id rules differ.
template<class E, class T, class Fields>
E storeNamed(objectstore::Store &store, const T &record, const Fields &fields, QString key)
{
    E e;
    toStore(record, e, fields);
    e.uid = std::move(key);
    e.label = langMapStoreText(record.label, record.name);
    if constexpr (requires { e.info; })
        e.info = langMapStoreText(record.info, record.description);
    return putByKey(store, std::move(e));
}

template<class T, class E, class Fields> T readNamed(const E &e, const Fields &fields)
{
    T record;
    fromStore(e, record, fields);
    record.label = langMapFromStore(u"label", e.label, record.name);
    if constexpr (requires { e.info; })
        record.info = langMapFromStore(u"info", e.info, record.description);
    return record;
}

} // namespace record
