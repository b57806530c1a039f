#include "features/import/controllers/DataImportIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

using dataimport::ReceivedIds;

namespace {

// Ids as a step receives them: pages of 25 in an order of their own, some
// ids twice, runs broken by gaps, and the -1 of a row not written.
std::vector<std::int64_t> pagesOfIds(std::mt19937_64 &random, int count, int gapEvery)
{
    std::vector<std::int64_t> ids;
    std::int64_t next = 100;
    for (int i = 0; i < count; ++i) {
        if (gapEvery > 0 && random() % gapEvery == 0)
            next += 1 + std::int64_t(random() % 50);
        ids.push_back(next++);
    }
    std::vector<std::vector<std::int64_t>> pages;
    for (std::size_t at = 0; at < ids.size(); at += 25)
        pages.emplace_back(ids.begin() + at, ids.begin() + std::min(ids.size(), at + 25));
    std::shuffle(pages.begin(), pages.end(), random);
    std::vector<std::int64_t> out;
    for (auto &page : pages) {
        std::shuffle(page.begin(), page.end(), random);
        out.insert(out.end(), page.begin(), page.end());
        if (random() % 7 == 0)
            out.push_back(page.front());
    }
    out.push_back(-1);
    return out;
}

} // namespace

TEST(ReceivedIds, HoldsExactlyTheIdsGivenWhateverTheirOrder)
{
    std::mt19937_64 random(7);
    // Runs only, runs with gaps, and ids all apart (every id its own run).
    for (const auto &[count, gapEvery] : { std::pair { 20000, 0 }, { 20000, 5 }, { 9000, 1 }, { 3, 1 } }) {
        const std::vector<std::int64_t> given = pagesOfIds(random, count, gapEvery);
        const std::set<std::int64_t> expected(given.begin(), given.end());
        ReceivedIds ids;
        for (const std::int64_t id : given)
            ids.insert(id);
        // Asked before and after the last ids were merged in.
        for (const bool sealed : { false, true }) {
            if (sealed)
                ids.seal();
            const std::int64_t low = *expected.begin() - 2, high = *expected.rbegin() + 2;
            for (std::int64_t id = low; id <= high; ++id)
                ASSERT_EQ(ids.contains(id), expected.contains(id))
                    << "id " << id << ", " << count << " ids, gap every " << gapEvery
                    << (sealed ? ", sealed" : "");
        }
    }
}

TEST(ReceivedIds, ALargeStepHoldsLittleMemory)
{
    std::mt19937_64 random(11);
    ReceivedIds runs;
    for (const std::int64_t id : pagesOfIds(random, 200000, 0))
        runs.insert(id);
    runs.seal();
    EXPECT_LT(runs.bytes(), 100u * 1024) << "200,000 ids in one run";

    ReceivedIds apart;
    for (const std::int64_t id : pagesOfIds(random, 100000, 1))
        apart.insert(id);
    apart.seal();
    EXPECT_LT(apart.bytes(), 100000u * 8 * 2) << "100,000 ids apart";
}
