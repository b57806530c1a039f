#include "widgets/TileRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TileRules, ReductionTextsAreWrittenAsTheCardsShowThem)
{
    EXPECT_EQ(TileRules::reductionLabel(10), u"- 10.0%");
    EXPECT_EQ(TileRules::reductionLabel(12.5), u"- 12.5%");
    EXPECT_EQ(TileRules::wholePercent(12.5), u"12%");
    EXPECT_EQ(TileRules::wholePercent(33.33), u"33%");
}
