#pragma once

// Query conditions and the typed property handles they are built from.
//
// A handle names one property of one entity kind (entity id, property id) and
// offers the conditions its type allows. Handles are plain constants and may be
// read before any store is open. Conditions are immutable values; copying one
// is cheap and they may be handed to another thread.
//
// Rules every condition keeps: a property that is absent from a record (null)
// matches nothing but isNull(); texts are compared exactly as given, never
// trimmed; case-insensitive comparison folds through foldCase().

#include "platform/objectstore/Model.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace objectstore {

// The one case folding of the store, for compare and sort: ASCII and the
// upper-case Latin letters of French (À…Þ, Œ, Ÿ) become lower case. Bytes
// are UTF-8 in and out.
void foldCase(std::string_view utf8, std::string &out);
std::string foldCase(std::string_view utf8);

struct PropertyRef
{
    std::uint32_t entityId = 0;
    std::uint32_t propertyId = 0;
    PropertyType type = PropertyType::Long;
    int slot() const { return static_cast<int>(propertyId) - 1; }
};

namespace detail {
struct ConditionNode;
}

class Condition
{
public:
    enum class Op {
        All,
        Any,
        IsNull,
        IntEquals,
        IntOneOf,
        IntGreater,
        IntBetween,
        RealBetween,
        TextEquals,
        TextContains,
        TextOneOf,
    };

    // The empty condition matches every object.
    Condition() = default;

    static Condition all(std::vector<Condition> parts);
    static Condition any(std::vector<Condition> parts);
    static Condition leaf(detail::ConditionNode node);

    bool isEmpty() const { return !m_node; }
    const detail::ConditionNode *node() const { return m_node.get(); }

private:
    std::shared_ptr<const detail::ConditionNode> m_node;
};

Condition operator&&(const Condition &a, const Condition &b);
Condition operator||(const Condition &a, const Condition &b);

namespace detail {
struct ConditionNode
{
    Condition::Op op = Condition::Op::All;
    PropertyRef property;
    std::int64_t low = 0;
    std::int64_t high = 0;
    double lowReal = 0;
    double highReal = 0;
    bool caseSensitive = true;
    std::vector<std::int64_t> integers; // sorted
    std::vector<std::string> texts; // UTF-8, folded when not case-sensitive, sorted
    std::vector<Condition> children;
};
} // namespace detail

// Handles, typed by the entity class so that a condition cannot be used on a
// box of another kind without being noticed at compile time.
template<typename T, PropertyType Type> struct PropertyHandle
{
    std::uint32_t entityId;
    std::uint32_t propertyId;

    constexpr PropertyRef ref() const { return { entityId, propertyId, Type }; }
    Condition isNull() const
    {
        detail::ConditionNode n;
        n.op = Condition::Op::IsNull;
        n.property = ref();
        return Condition::leaf(std::move(n));
    }
};

Condition integerEquals(PropertyRef p, std::int64_t value);
Condition integerOneOf(PropertyRef p, std::span<const std::int64_t> values);
Condition integerGreaterThan(PropertyRef p, std::int64_t value);
Condition integerBetween(PropertyRef p, std::int64_t low, std::int64_t high);
Condition realBetween(PropertyRef p, double low, double high);
Condition textEquals(PropertyRef p, const QString &value, Qt::CaseSensitivity cs);
Condition textContains(PropertyRef p, const QString &value, Qt::CaseSensitivity cs);
Condition textOneOf(PropertyRef p, const QStringList &values, Qt::CaseSensitivity cs);

template<typename T, PropertyType Type> struct IntegerHandle : PropertyHandle<T, Type>
{
    Condition equals(std::int64_t v) const { return integerEquals(this->ref(), v); }
    Condition oneOf(std::span<const std::int64_t> v) const { return integerOneOf(this->ref(), v); }
    Condition oneOf(std::initializer_list<std::int64_t> v) const
    {
        return integerOneOf(this->ref(), std::span<const std::int64_t>(v.begin(), v.size()));
    }
    Condition greaterThan(std::int64_t v) const { return integerGreaterThan(this->ref(), v); }
    // Both bounds included; a low bound above the high one matches nothing.
    Condition between(std::int64_t low, std::int64_t high) const
    {
        return integerBetween(this->ref(), low, high);
    }
};

// Long properties, the id included.
template<typename T> using IntegerProperty = IntegerHandle<T, PropertyType::Long>;
// Date properties: milliseconds since the epoch.
template<typename T> using DateProperty = IntegerHandle<T, PropertyType::Date>;

template<typename T> struct RealProperty : PropertyHandle<T, PropertyType::Double>
{
    Condition between(double low, double high) const { return realBetween(this->ref(), low, high); }
};

template<typename T> struct TextProperty : PropertyHandle<T, PropertyType::String>
{
    Condition equals(const QString &v, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return textEquals(this->ref(), v, cs);
    }
    // The empty text is contained in every stored text.
    Condition contains(const QString &v, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return textContains(this->ref(), v, cs);
    }
    Condition oneOf(const QStringList &v, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return textOneOf(this->ref(), v, cs);
    }
};

template<typename T> struct BoolProperty : PropertyHandle<T, PropertyType::Bool>
{
};

// What a query is: its condition, one optional order, and paging.
struct QuerySpec
{
    Condition condition;
    std::optional<PropertyRef> orderBy;
    bool descending = false;
    std::int64_t offset = 0; // below 0: the result is empty
    std::int64_t limit = 0; // 0: no limit
};

} // namespace objectstore
