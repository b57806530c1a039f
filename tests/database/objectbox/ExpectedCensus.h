/*
 * Holds the expected figures of the stored kinds as literal rows and combines them for the tests.
 * sharedKindCensus() is the table itself, expectedKindCensus() appends the features' rows to it,
 * and the last two functions reduce the result to one number or one set of names. Nothing is kept
 * between calls: each builds its rows anew. The figures are written out and not taken from the
 * model, since a census computed from the model would agree with any change to it.
 */
#pragma once

// The census every group of stored kinds is held to: the shared groups'
// (src/database/entities.cmake) here, each feature's from its test folder.

#include "KindCensus.h"

// Made by the build from tests/features/*/*KindCensus.h.
#include "FeatureKindCensus.h"

#include <QList>

#include <algorithm>
#include <string>
#include <vector>

// In each row the counts under .types and those under .flags both add up to .properties. For
// Sales, 9 + 117 + 45 + 70 + 10 + 16 = 267 and 242 + 10 + 7 + 1 + 7 = 267. A property added to a
// kind therefore changes all three.
inline std::vector<GroupCensus> sharedKindCensus()
{
    using T = objectstore::PropertyType;
    // More sums hold in every row. The counts under flags 1 and 129 add up to .kinds, and the one
    // under 129 equals the size of .selfAssigned; the counts under the other nonzero flags add up
    // to .indexes. For Catalogue, 9 + 3 = 12 kinds, three of them self-assigned, and 4 + 1 + 12 =
    // 17 indexes. The members must be named in the order GroupCensus declares them.
    return {
        { .group = "Sales",
            .kinds = 10,
            .properties = 267,
            .types = { { T::Bool, 9 }, { T::Long, 117 }, { T::Double, 45 }, { T::String, 70 },
                { T::Date, 10 }, { T::LongVector, 16 } },
            .flags = { { 0, 242 }, { 1, 10 }, { 8, 7 }, { 2048, 1 }, { 34848, 7 } },
            .indexes = 15,
            .selfAssigned = {},
            .keyless = { "OrderProduct", "Return", "ReturnProduct" },
            .plainIds = { "Payment" },
            .retired = { { "Return", { 17 } } } },
        { .group = "Catalogue",
            .kinds = 12,
            .properties = 221,
            .types = { { T::Bool, 5 }, { T::Long, 80 }, { T::Double, 29 }, { T::String, 81 },
                { T::LongVector, 25 }, { T::StringVector, 1 } },
            .flags = { { 0, 192 }, { 1, 9 }, { 8, 4 }, { 129, 3 }, { 2048, 1 }, { 34848, 12 } },
            .indexes = 17,
            .selfAssigned = { "Feature", "ProductCollectionVariant", "ProductFeatureValue" },
            .keyless = {},
            .plainIds = {},
            .retired = { { "Product", { 43 } } } },
        // The supply's server id (Batch.serverId) is ours, on top of the kinds' own properties.
        { .group = "Procurement",
            .kinds = 10,
            .properties = 235,
            .types = { { T::Bool, 1 }, { T::Long, 111 }, { T::Double, 33 }, { T::String, 61 },
                { T::Date, 18 }, { T::LongVector, 10 }, { T::StringVector, 1 } },
            .flags = { { 0, 208 }, { 1, 6 }, { 8, 9 }, { 129, 4 }, { 2048, 2 }, { 34848, 6 } },
            .indexes = 17,
            .selfAssigned = { "Expense", "ExpenseCategory", "History", "Stock" },
            .keyless = { "BatchProduct", "Expense", "History", "PurchaseProduct" },
            .plainIds = { "History" },
            .retired = { { "PurchaseProduct", { 23 } } } },
        { .group = "Places",
            .kinds = 11,
            .properties = 219,
            .types = { { T::Bool, 2 }, { T::Long, 79 }, { T::Double, 29 }, { T::String, 79 }, { T::Date, 14 },
                { T::LongVector, 15 }, { T::StringVector, 1 } },
            .flags = { { 0, 195 }, { 1, 9 }, { 8, 3 }, { 129, 2 }, { 32808, 1 }, { 34848, 9 } },
            .indexes = 13,
            .selfAssigned = { "Country", "Customer" },
            .keyless = { "DeliveryProduct" },
            .plainIds = {},
            .retired = { { "Delivery", { 11, 20 } } } },
        { .group = "People",
            .kinds = 9,
            .properties = 148,
            .types = { { T::Bool, 2 }, { T::Long, 63 }, { T::Double, 14 }, { T::String, 62 }, { T::Date, 2 },
                { T::LongVector, 4 }, { T::StringVector, 1 } },
            .flags = { { 0, 128 }, { 1, 5 }, { 8, 2 }, { 129, 4 }, { 34848, 9 } },
            .indexes = 11,
            .selfAssigned = { "Campaign", "Medium", "Source", "User" },
            .keyless = {},
            .plainIds = { "Service" },
            .retired = {} },
        { .group = "Staff",
            .kinds = 3,
            .properties = 157,
            .types = { { T::Bool, 4 }, { T::Long, 65 }, { T::Double, 41 }, { T::String, 34 }, { T::Date, 2 },
                { T::LongVector, 8 }, { T::StringVector, 3 } },
            .flags = { { 0, 151 }, { 1, 2 }, { 8, 1 }, { 129, 1 }, { 34848, 2 } },
            .indexes = 3,
            .selfAssigned = { "Administrator" },
            .keyless = { "Administrator" },
            .plainIds = {},
            .retired = { { "Shop", { 38, 39, 107, 117, 118 } } } },
    };
}

// The shared groups' census, then each feature's, in the features' order.
inline std::vector<GroupCensus> expectedKindCensus()
{
    std::vector<GroupCensus> all = sharedKindCensus();
    // The feature's name is not used, only its rows; a feature with an empty list adds nothing.
    for (const auto &[feature, rows] : featureKindCensus())
        all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

inline std::size_t expectedKindCount()
{
    // The shared rows alone give 10 + 12 + 10 + 11 + 9 + 3 = 55; the features' kinds come on top.
    std::size_t n = 0;
    for (const GroupCensus &c : expectedKindCensus())
        n += c.kinds;
    return n;
}

// The kinds of every group's census in `set`.
inline std::set<std::string> expectedKinds(std::set<std::string> GroupCensus::*set)
{
    // The argument is a pointer to a member, so one function serves selfAssigned, keyless and
    // plainIds alike. The groups are merged by kind name alone, so a name listed in two groups
    // would appear once.
    std::set<std::string> all;
    for (const GroupCensus &c : expectedKindCensus())
        all.insert((c.*set).begin(), (c.*set).end());
    return all;
}
