#pragma once

// Declarative entity kinds: describe a kind's fields once (property id, name,
// the member it lives in) and get its record writer, reader, id access,
// binding and query property handles from that description.
//
//   template<> struct objectstore::EntityDescription<Campaign> {
//       static constexpr std::uint32_t entityId = 49;
//       static constexpr std::uint32_t lastPropertyId = 17;
//       static constexpr auto fields = FieldList {
//           objectstore::field<&Campaign::id>(1, "id"),
//           objectstore::field<&Campaign::uid>(2, "uid"), ...};
//   };
//   struct Campaign_ { static constexpr auto uid = objectstore::queryProperty<&Campaign::uid>(); };
//
// The member type gives the store type and nullability: std::int64_t (Long),
// double (Double), bool (Bool), QString (String), QDateTime (Date), and
// std::optional of any of these for a nullable property; QList<qint64>
// (LongVector) and QStringList (StringVector) are never null. Property 1 is
// the id: std::optional<std::int64_t> (none until stored) or std::int64_t
// (0 until stored).
//
// Records follow the common rules: strings and vectors first in ascending
// property id, a table of (last property id + 1) slots, slot 0 always the id
// (0 for none), non-null values always written (0, 0.0, false, "" and []
// included), nullable ones only when not null. Reading, an absent field gives
// 0, 0.0, false, "", an empty list, the epoch as a local date-time, or none for
// a nullable property.

#include "platform/FieldList.h"
#include "platform/objectstore/Query.h"
#include "platform/objectstore/Record.h"
#include "platform/objectstore/Store.h"
#include "platform/objectstore/StoreError.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

namespace objectstore {

template<typename T> struct EntityDescription; // specialised per kind

namespace detail {

template<typename M> struct MemberTraits;
template<typename C, typename V> struct MemberTraits<V C::*>
{
    using Class = C;
    using Value = V;
};

template<typename V> struct IsOptional : std::false_type
{
    using Inner = V;
};
template<typename V> struct IsOptional<std::optional<V>> : std::true_type
{
    using Inner = V;
};

template<typename V> constexpr PropertyType storeTypeOf()
{
    using I = typename IsOptional<V>::Inner;
    if constexpr (std::is_same_v<I, bool>)
        return PropertyType::Bool;
    else if constexpr (std::is_integral_v<I> && sizeof(I) == 8)
        return PropertyType::Long;
    else if constexpr (std::is_same_v<I, double>)
        return PropertyType::Double;
    else if constexpr (std::is_same_v<I, QString>)
        return PropertyType::String;
    else if constexpr (std::is_same_v<I, QDateTime>)
        return PropertyType::Date;
    else if constexpr (std::is_same_v<I, QList<qint64>>)
        return PropertyType::LongVector;
    else if constexpr (std::is_same_v<I, QStringList>)
        return PropertyType::StringVector;
    else
        static_assert(sizeof(V) == 0, "this member type has no store type");
}

} // namespace detail

template<auto Member> struct Field
{
    using Class = typename detail::MemberTraits<decltype(Member)>::Class;
    using Value = typename detail::MemberTraits<decltype(Member)>::Value;
    static constexpr PropertyType type = detail::storeTypeOf<Value>();
    static constexpr bool nullable = detail::IsOptional<Value>::value;
    static constexpr auto member = Member;

    std::uint32_t id;
    const char *name;

    constexpr int slot() const { return static_cast<int>(id) - 1; }
};

template<auto Member> constexpr Field<Member> field(std::uint32_t id, const char *name)
{
    return { id, name };
}

namespace detail {

template<typename Fields, typename F> constexpr void forEachField(const Fields &fields, F &&f)
{
    fields.forEach(f);
}

template<typename F> constexpr bool usesOffset()
{
    return F::type == PropertyType::String || F::type == PropertyType::LongVector
        || F::type == PropertyType::StringVector;
}

template<typename T> constexpr bool fieldsAscending()
{
    std::uint32_t previous = 0;
    bool ok = true;
    forEachField(EntityDescription<T>::fields, [&](const auto &f) {
        ok = ok && f.id > previous && f.id <= EntityDescription<T>::lastPropertyId;
        previous = f.id;
    });
    return ok;
}

template<typename T> constexpr auto idField()
{
    return EntityDescription<T>::fields.template at<0>();
}

} // namespace detail

template<typename T> std::int64_t writeRecord(const T &object, RecordBuilder &b)
{
    using D = EntityDescription<T>;
    static_assert(detail::fieldsAscending<T>(), "fields must be listed in ascending property id");
    static_assert(detail::idField<T>().id == 1, "the first field must be the id, property 1");
    constexpr std::size_t count = std::decay_t<decltype(D::fields)>::size;
    std::array<RecordBuilder::Offset, count> offsets {};
    std::array<bool, count> present {};

    // Strings and vectors first, in ascending property id.
    std::size_t i = 0;
    detail::forEachField(D::fields, [&](const auto &f) {
        using F = std::decay_t<decltype(f)>;
        const auto &value = object.*(F::member);
        if constexpr (detail::usesOffset<F>()) {
            if constexpr (F::nullable) {
                if (value) {
                    offsets[i] = b.writeString(*value);
                    present[i] = true;
                }
            } else if constexpr (F::type == PropertyType::String) {
                offsets[i] = b.writeString(value);
                present[i] = true;
            } else if constexpr (F::type == PropertyType::LongVector) {
                offsets[i] = b.writeListInt64(std::span<const qint64>(value.constData(), value.size()));
                present[i] = true;
            } else {
                std::vector<RecordBuilder::Offset> strings;
                strings.reserve(static_cast<std::size_t>(value.size()));
                for (const QString &s : value)
                    strings.push_back(b.writeString(s));
                offsets[i] = b.writeList(strings);
                present[i] = true;
            }
        }
        ++i;
    });

    b.startTable(static_cast<int>(D::lastPropertyId) + 1);
    std::int64_t id = 0;
    i = 0;
    detail::forEachField(D::fields, [&](const auto &f) {
        using F = std::decay_t<decltype(f)>;
        const auto &value = object.*(F::member);
        if constexpr (detail::usesOffset<F>()) {
            if (present[i])
                b.addOffset(f.slot(), offsets[i]);
        } else {
            auto add = [&](const auto &v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, bool>)
                    b.addBool(f.slot(), v);
                else if constexpr (std::is_same_v<V, double>)
                    b.addFloat64(f.slot(), v);
                else if constexpr (std::is_same_v<V, QDateTime>)
                    b.addInt64(f.slot(), dateToMillis(v));
                else
                    b.addInt64(f.slot(), static_cast<std::int64_t>(v));
            };
            if (f.id == 1) {
                // The id is always written: the object's id, or 0 when it has none.
                if constexpr (F::type == PropertyType::Long) {
                    if constexpr (F::nullable)
                        id = value.value_or(0);
                    else
                        id = value;
                    b.addInt64(0, id);
                }
            } else if constexpr (F::nullable) {
                if (value)
                    add(*value);
            } else {
                add(value);
            }
        }
        ++i;
    });
    b.finish(b.endTable());
    return id;
}

namespace detail {

// Reads the field `f` of the record into `target`, the member it describes.
template<typename F, typename V> void readField(const F &f, const RecordView &v, V &target)
{
    using I = typename IsOptional<typename F::Value>::Inner;
    const int slot = f.slot();
    auto readInner = [&]() -> std::optional<I> {
        if constexpr (std::is_same_v<I, bool>)
            return v.boolean(slot);
        else if constexpr (std::is_same_v<I, double>)
            return v.float64(slot);
        else if constexpr (std::is_same_v<I, QString>)
            return v.text(slot);
        else if constexpr (std::is_same_v<I, QDateTime>)
            return v.date(slot);
        else if constexpr (std::is_same_v<I, QList<qint64>>)
            return v.longVector(slot);
        else if constexpr (std::is_same_v<I, QStringList>)
            return v.stringVector(slot);
        else
            return v.int64(slot);
    };
    if constexpr (F::nullable) {
        target = readInner();
    } else if constexpr (std::is_same_v<I, QDateTime>) {
        auto d = readInner();
        target = d ? *d : QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime);
    } else {
        target = readInner().value_or(I {});
    }
}

template<auto A, auto B> constexpr bool sameMember()
{
    if constexpr (std::is_same_v<decltype(A), decltype(B)>)
        return A == B;
    else
        return false;
}

// The place of `Member` among `Members`, or their count when it is not one.
template<auto Member, auto... Members> constexpr std::size_t indexOfMember()
{
    constexpr bool same[] = { sameMember<Member, Members>()... };
    for (std::size_t i = 0; i < sizeof...(Members); ++i)
        if (same[i])
            return i;
    return sizeof...(Members);
}

template<typename T, auto Member> constexpr bool describes()
{
    bool found = false;
    forEachField(EntityDescription<T>::fields,
        [&](const auto &f) { found = found || sameMember<std::decay_t<decltype(f)>::member, Member>(); });
    return found;
}

} // namespace detail

template<typename T> T readRecord(const RecordView &v)
{
    T object {};
    detail::forEachField(EntityDescription<T>::fields, [&](const auto &f) {
        using F = std::decay_t<decltype(f)>;
        detail::readField(f, v, object.*(F::member));
    });
    return object;
}

// A few fields of a stored object, read without the rest: a check over many
// records names the fields it looks at and can ask for no other, and no
// object of the kind is made (a default-made one may ask the time of day,
// and turning a stored date into a local one asks the system's time zone).
template<typename T, auto... Members> class FieldsOf
{
public:
    explicit FieldsOf(const RecordView &v)
    {
        static_assert((detail::describes<T, Members>() && ...), "a field named is not one of the kind's");
        detail::forEachField(EntityDescription<T>::fields, [&](const auto &f) {
            using F = std::decay_t<decltype(f)>;
            constexpr std::size_t at = detail::indexOfMember<F::member, Members...>();
            if constexpr (at < sizeof...(Members))
                detail::readField(f, v, std::get<at>(m_values));
        });
    }
    FieldsOf(const T &whole)
        : m_values(whole.*Members...)
    {
    }
    template<auto Member> const auto &get() const
    {
        constexpr std::size_t at = detail::indexOfMember<Member, Members...>();
        static_assert(at < sizeof...(Members), "this field is not among those read");
        return std::get<at>(m_values);
    }

private:
    std::tuple<typename detail::MemberTraits<decltype(Members)>::Value...> m_values;
};

template<typename T> std::optional<std::int64_t> recordId(const T &object)
{
    constexpr auto f = detail::idField<T>();
    using F = std::decay_t<decltype(f)>;
    if constexpr (F::nullable)
        return object.*(F::member);
    else
        return object.*(F::member);
}

template<typename T> void setRecordId(T &object, std::int64_t id)
{
    constexpr auto f = detail::idField<T>();
    object.*(std::decay_t<decltype(f)>::member) = id;
}

template<typename T> EntityBinding<T> bindingOf()
{
    return { EntityDescription<T>::entityId, &writeRecord<T>, &readRecord<T>, &recordId<T>, &setRecordId<T> };
}

// Checks a description against the kind's model entry: same ids, names and
// types, and no property left out. Throws ModelMismatchError.
template<typename T> void checkDescription(const ModelEntity &entity)
{
    using D = EntityDescription<T>;
    std::size_t described = 0;
    auto fail = [&](const std::string &why) {
        throw ModelMismatchError("description of " + entity.name + ": " + why);
    };
    if (entity.id.id != D::entityId || entity.lastPropertyId.id != D::lastPropertyId)
        fail("entity id or last property id differ from the model");
    detail::forEachField(D::fields, [&](const auto &f) {
        using F = std::decay_t<decltype(f)>;
        const ModelProperty *p = entity.property(f.id);
        if (!p)
            fail(std::string("the model has no property ") + f.name);
        else if (p->name != f.name || p->type != F::type)
            fail(std::string("property ") + f.name + " differs from the model");
        ++described;
    });
    if (described != entity.properties.size())
        fail("the model has properties the description lacks");
}

namespace detail {
template<typename F> constexpr auto handleFor(std::uint32_t entityId, std::uint32_t propertyId)
{
    using T = typename F::Class;
    using I = typename IsOptional<typename F::Value>::Inner;
    if constexpr (F::type == PropertyType::String)
        return TextProperty<T> { { entityId, propertyId } };
    else if constexpr (F::type == PropertyType::Double)
        return RealProperty<T> { { entityId, propertyId } };
    else if constexpr (F::type == PropertyType::Date)
        return DateProperty<T> { { entityId, propertyId } };
    else if constexpr (F::type == PropertyType::Bool)
        return BoolProperty<T> { { entityId, propertyId } };
    else if constexpr (F::type == PropertyType::Long)
        return IntegerProperty<T> { { entityId, propertyId } };
    else
        static_assert(sizeof(I) == 0, "lists cannot be queried");
}
} // namespace detail

// The query handle of one described member.
template<auto Member> constexpr auto queryProperty()
{
    using T = typename Field<Member>::Class;
    constexpr Field<Member> f = EntityDescription<T>::fields.template of<Field<Member>>();
    return detail::handleFor<Field<Member>>(EntityDescription<T>::entityId, f.id);
}

} // namespace objectstore
