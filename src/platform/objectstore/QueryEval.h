/*
 * Tests one record against a condition tree by walking it recursively, stopping at the first child
 * that decides a group. The tree must have passed checkCondition for the record's entity, and its
 * value lists must be sorted, as the builders leave them. The caller owns the scratch string and
 * can pass the same one for record after record, so that folding reuses its memory.
 */
#pragma once

// Internal to the store library: evaluating conditions on records in place.

#include "platform/objectstore/Query.h"
#include "platform/objectstore/Record.h"

#include <algorithm>
#include <string>

namespace objectstore::detail {

// Inline: a scan tests every record it reads.
inline bool matches(const ConditionNode &n, const RecordView &record, std::string &scratch)
{
    using Op = Condition::Op;
    switch (n.op) {
    case Op::All:
        for (const auto &c : n.children)
            if (!matches(*c.node(), record, scratch))
                return false;
        return true;
    case Op::Any:
        for (const auto &c : n.children)
            if (matches(*c.node(), record, scratch))
                return true;
        return false;
    case Op::IsNull:
        return !record.has(n.property.slot());
    case Op::IntEquals:
    case Op::IntOneOf:
    case Op::IntGreater:
    case Op::IntBetween: {
        // The four integer tests share this read, and an absent value fails them before any
        // comparison.
        const auto v = record.int64(n.property.slot());
        if (!v)
            return false;
        switch (n.op) {
        case Op::IntEquals:
            return *v == n.low;
        case Op::IntOneOf:
            return std::binary_search(n.integers.begin(), n.integers.end(), *v);
        case Op::IntGreater:
            return *v > n.low;
        default:
            return *v >= n.low && *v <= n.high;
        }
    }
    case Op::RealBetween: {
        const auto v = record.float64(n.property.slot());
        // Both bounds are included; a NaN as the value or as a bound makes the test false.
        return v && *v >= n.lowReal && *v <= n.highReal;
    }
    case Op::TextEquals:
    case Op::TextContains:
    case Op::TextOneOf: {
        auto v = record.utf8(n.property.slot());
        if (!v)
            return false;
        std::string_view text = *v;
        if (!n.caseSensitive) {
            // The condition's texts were folded when it was built, so only the record's side is
            // folded here; text then views scratch, which the next fold overwrites.
            foldCase(text, scratch);
            text = scratch;
        }
        if (n.op == Op::TextContains)
            return text.find(n.texts.front()) != std::string_view::npos;
        if (n.op == Op::TextEquals)
            return text == n.texts.front();
        return std::binary_search(n.texts.begin(), n.texts.end(), text);
    }
    }
    return false;
}

// Checks that every property a condition names belongs to `entity` with the
// type the handle claims. Throws StoreError.
void checkCondition(const ConditionNode &node, const ModelEntity &entity);

} // namespace objectstore::detail
