/*
 * Builds the immutable condition trees that queries run on, folds text for case-insensitive
 * matching, and checks a finished tree against an entity. Each builder fills a node and hands it
 * to Condition::leaf, which freezes it behind a shared pointer. What matches() relies on is
 * settled here: value lists are sorted, and search texts are UTF-8, already folded if case is
 * ignored. The builders do not see the model, so checkCondition has to run before a tree is
 * evaluated.
 */
#include "platform/objectstore/Query.h"

#include "platform/objectstore/QueryEval.h"
#include "platform/objectstore/StoreError.h"

#include <algorithm>

namespace objectstore {

// Each branch writes as many bytes as it reads, so the one reserve is enough and the result has
// the input's length. The output is cleared first, so the input must not view the same string.
// Accents stay: É (C3 89) becomes é (C3 A9), not e.
void foldCase(std::string_view in, std::string &out)
{
    out.clear();
    out.reserve(in.size());
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c + 32));
        } else if (c == 0xC3 && i + 1 < n) {
            // U+00C0..U+00DE but U+00D7 (×): Latin-1 capitals, lower case is +0x20.
            const auto d = static_cast<unsigned char>(in[i + 1]);
            out.push_back(static_cast<char>(c));
            out.push_back(static_cast<char>((d >= 0x80 && d <= 0x9E && d != 0x97) ? d + 0x20 : d));
            ++i;
        } else if (c == 0xC5 && i + 1 < n && static_cast<unsigned char>(in[i + 1]) == 0x92) {
            out.append("\xC5\x93"); // Œ → œ
            ++i;
        } else if (c == 0xC5 && i + 1 < n && static_cast<unsigned char>(in[i + 1]) == 0xB8) {
            out.append("\xC3\xBF"); // Ÿ → ÿ
            ++i;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
}

std::string foldCase(std::string_view utf8)
{
    std::string out;
    foldCase(utf8, out);
    return out;
}

Condition Condition::leaf(detail::ConditionNode node)
{
    Condition c;
    c.m_node = std::make_shared<const detail::ConditionNode>(std::move(node));
    return c;
}

static Condition group(Condition::Op op, std::vector<Condition> parts)
{
    // An empty part has no node, and matches() and checkCondition() dereference each child's node
    // unchecked, so empty parts must not get into a group.
    std::erase_if(parts, [](const Condition &c) { return c.isEmpty(); });
    if (parts.empty())
        return {};
    // One part left needs no group: a && Condition() gives back a's own node.
    if (parts.size() == 1)
        return parts.front();
    detail::ConditionNode n;
    n.op = op;
    n.children = std::move(parts);
    return Condition::leaf(std::move(n));
}

Condition Condition::all(std::vector<Condition> parts)
{
    return group(Op::All, std::move(parts));
}

Condition Condition::any(std::vector<Condition> parts)
{
    return group(Op::Any, std::move(parts));
}

// Chains nest rather than flatten: a && b && c becomes all(all(a, b), c).
Condition operator&&(const Condition &a, const Condition &b)
{
    return Condition::all({ a, b });
}

Condition operator||(const Condition &a, const Condition &b)
{
    return Condition::any({ a, b });
}

static detail::ConditionNode node(Condition::Op op, PropertyRef p)
{
    detail::ConditionNode n;
    n.op = op;
    n.property = p;
    return n;
}

Condition integerEquals(PropertyRef p, std::int64_t value)
{
    auto n = node(Condition::Op::IntEquals, p);
    n.low = value;
    return Condition::leaf(std::move(n));
}

Condition integerOneOf(PropertyRef p, std::span<const std::int64_t> values)
{
    auto n = node(Condition::Op::IntOneOf, p);
    n.integers.assign(values.begin(), values.end());
    // matches() finds values by binary search, which needs this order. Repeated values stay in the
    // list and do no harm there.
    std::sort(n.integers.begin(), n.integers.end());
    return Condition::leaf(std::move(n));
}

Condition integerGreaterThan(PropertyRef p, std::int64_t value)
{
    auto n = node(Condition::Op::IntGreater, p);
    n.low = value;
    return Condition::leaf(std::move(n));
}

Condition integerBetween(PropertyRef p, std::int64_t low, std::int64_t high)
{
    auto n = node(Condition::Op::IntBetween, p);
    n.low = low;
    n.high = high;
    return Condition::leaf(std::move(n));
}

Condition realBetween(PropertyRef p, double low, double high)
{
    auto n = node(Condition::Op::RealBetween, p);
    n.lowReal = low;
    n.highReal = high;
    return Condition::leaf(std::move(n));
}

// A text as conditions compare it: UTF-8, folded when not case-sensitive.
// A key lookup makes one for every query: an ASCII text (most keys) is
// copied as it is, without a UTF-8 buffer of its own.
static std::string needle(const QString &value, Qt::CaseSensitivity cs)
{
    std::string utf8;
    utf8.reserve(static_cast<std::size_t>(value.size()));
    for (const QChar c : value) {
        // The first non-ASCII character drops the bytes copied so far and encodes the whole text
        // again.
        if (c.unicode() >= 0x80) {
            const QByteArray encoded = value.toUtf8();
            utf8.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
            break;
        }
        utf8.push_back(static_cast<char>(c.unicode()));
    }
    if (cs != Qt::CaseSensitive)
        return foldCase(utf8);
    return utf8;
}

static Condition textCondition(
    Condition::Op op, PropertyRef p, std::span<const QString> values, Qt::CaseSensitivity cs)
{
    auto n = node(op, p);
    n.caseSensitive = cs == Qt::CaseSensitive;
    n.texts.reserve(values.size());
    // Folding comes before the sort because it can change the order: "B", "a" is sorted as given,
    // but folds to "b", "a", which is not.
    for (const QString &v : values)
        n.texts.push_back(needle(v, cs));
    std::sort(n.texts.begin(), n.texts.end());
    return Condition::leaf(std::move(n));
}

Condition textEquals(PropertyRef p, const QString &value, Qt::CaseSensitivity cs)
{
    return textCondition(Condition::Op::TextEquals, p, std::span(&value, 1), cs);
}

Condition textContains(PropertyRef p, const QString &value, Qt::CaseSensitivity cs)
{
    return textCondition(Condition::Op::TextContains, p, std::span(&value, 1), cs);
}

Condition textOneOf(PropertyRef p, const QStringList &values, Qt::CaseSensitivity cs)
{
    return textCondition(Condition::Op::TextOneOf, p, std::span(values.constData(), values.size()), cs);
}

namespace detail {

void checkCondition(const ConditionNode &n, const ModelEntity &entity)
{
    if (n.op == Condition::Op::All || n.op == Condition::Op::Any) {
        for (const auto &c : n.children)
            checkCondition(*c.node(), entity);
        return;
    }
    const ModelProperty *p = entity.property(n.property.propertyId);
    // Property ids are counted per entity, so a handle of another kind may well find a property
    // here; the entity id is what tells them apart.
    if (n.property.entityId != entity.id.id || !p)
        throw StoreError("query condition names property " + std::to_string(n.property.entityId) + "."
            + std::to_string(n.property.propertyId) + ", which " + entity.name + " does not have");
    // The evaluator picks its record accessor by operation and not by type, so a handle with the
    // wrong type has to be refused here.
    if (p->type != n.property.type)
        throw StoreError("query condition on " + entity.name + "." + p->name + " does not match its type");
}

} // namespace detail

} // namespace objectstore
