#pragma once

// What one group of stored kinds holds, as its rows of the store's model
// count it: a group's census stands beside its kinds (the shared groups' in
// ExpectedCensus.h, a feature's in tests/features/<feature>/<Feature>KindCensus.h
// as `inline QList<GroupCensus> <feature>KindCensus()`), so that a kind's rows
// changing by accident fails the store's tests with the group's name.

#include "platform/objectstore/Model.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

struct GroupCensus
{
    std::string group; // as its quorvel_store_kinds() call names it
    std::size_t kinds = 0;
    std::size_t properties = 0;
    std::map<objectstore::PropertyType, int> types;
    std::map<std::uint32_t, int> flags; // properties by their exact flags
    std::size_t indexes = 0;
    std::set<std::string> selfAssigned; // kinds that keep the id they are given
    std::set<std::string> keyless; // kinds with no unique property
    std::set<std::string> plainIds; // kinds whose id is a plain integer, not optional
    std::map<std::string, std::vector<std::uint32_t>> retired; // property ids no longer in use

    bool operator==(const GroupCensus &) const = default;
};

// Prints a census as the row that expects it, to paste beside the kinds.
inline void PrintTo(const GroupCensus &c, std::ostream *out)
{
    using objectstore::PropertyType;
    const auto typeName = [](PropertyType t) -> const char * {
        switch (t) {
        case PropertyType::Bool:
            return "Bool";
        case PropertyType::Long:
            return "Long";
        case PropertyType::Double:
            return "Double";
        case PropertyType::String:
            return "String";
        case PropertyType::Date:
            return "Date";
        case PropertyType::LongVector:
            return "LongVector";
        case PropertyType::StringVector:
            return "StringVector";
        }
        return "?";
    };
    const auto names = [&](const std::set<std::string> &set) {
        *out << "{";
        const char *separator = " ";
        for (const std::string &n : set) {
            *out << separator << '"' << n << '"';
            separator = ", ";
        }
        *out << (set.empty() ? "}" : " }");
    };
    *out << "{ .group = \"" << c.group << "\", .kinds = " << c.kinds << ", .properties = " << c.properties
         << ",\n    .types = {";
    const char *separator = " ";
    for (const auto &[type, n] : c.types) {
        *out << separator << "{ T::" << typeName(type) << ", " << n << " }";
        separator = ", ";
    }
    *out << " },\n    .flags = {";
    separator = " ";
    for (const auto &[flags, n] : c.flags) {
        *out << separator << "{ " << flags << ", " << n << " }";
        separator = ", ";
    }
    *out << " },\n    .indexes = " << c.indexes << ",\n    .selfAssigned = ";
    names(c.selfAssigned);
    *out << ",\n    .keyless = ";
    names(c.keyless);
    *out << ",\n    .plainIds = ";
    names(c.plainIds);
    *out << ",\n    .retired = {";
    separator = " ";
    for (const auto &[kind, ids] : c.retired) {
        *out << separator << "{ \"" << kind << "\", {";
        const char *between = " ";
        for (std::uint32_t id : ids) {
            *out << between << id;
            between = ", ";
        }
        *out << " } }";
        separator = ", ";
    }
    *out << (c.retired.empty() ? "} }" : " } }");
}
