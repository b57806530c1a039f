/*
 * Checks PriceCalculator by typing text into its fields and comparing the numbers it holds, the
 * text it shows and the arguments of its valuesChanged signal. The first test runs a table of
 * single edits, each on a fresh calculator; the second leads one calculator through a chain of
 * edits where later steps build on earlier ones. In both, start sets the values before anything is
 * typed.
 */
#include "features/catalogue/controllers/ProductControllerPrice.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Worked
{
    const char *what;
    QString profitType;
    double cost;
    // Which field is typed, and what.
    enum Field { Price, Profit } field;
    QString typed;
    // What the calculator then holds and shows.
    double price;
    // In percent mode a profit worked out from a typed price is held rounded to one decimal, so
    // the table has 56.3 and not 56.25.
    double profit;
    // Text of the other field, the one that was not typed: the profit when a price is typed, the
    // price when a profit is.
    QString shown;
};

// The worked examples of the calculator: each starts from the cost with
// price and profit at 0 (profit 7 for the "unchanged" rows) and types one
// field.
TEST(PriceCalculatorTest, WorkedExamples)
{
    // Amount mode is plain difference: 1500 - 1000 = 500. Percent mode relates profit to cost:
    // (125 - 80) / 80 = 56.25 %, held as 56.3, and 1000 plus 12.5 % gives 1125. With cost 0 there
    // is nothing to divide by, so a typed price leaves the profit at 7, and a typed profit of 20 %
    // gives price 0.
    const Worked cases[] = {
        { "amount, price typed", u"amount"_s, 1000, Worked::Price, u"1500"_s, 1500, 500, u"500.0"_s },
        { "amount, profit typed", u"amount"_s, 1000, Worked::Profit, u"700"_s, 1700, 700, u"1700.0"_s },
        { "percent, price typed", u"percentage"_s, 1000, Worked::Price, u"1500"_s, 1500, 50, u"50.0"_s },
        { "percent rounds up", u"percentage"_s, 80, Worked::Price, u"125"_s, 125, 56.3, u"56.3"_s },
        { "percent below cost", u"percentage"_s, 3000, Worked::Price, u"1000"_s, 1000, -66.7, u"-66.7"_s },
        { "percent, profit typed", u"percentage"_s, 1000, Worked::Profit, u"12.5"_s, 1125, 12.5,
            u"1125.0"_s },
        { "percent, one decimal", u"percentage"_s, 333, Worked::Profit, u"10"_s, 366.3, 10, u"366.3"_s },
        { "percent, no cost, price typed", u"percentage"_s, 0, Worked::Price, u"1500"_s, 1500, 7, u"7.0"_s },
        { "percent, no cost, profit typed", u"percentage"_s, 0, Worked::Profit, u"20"_s, 0, 20, u"0.0"_s },
    };
    for (const Worked &c : cases) {
        PriceCalculator calc;
        calc.start(0, c.cost, 7, 0, c.profitType, u"amount"_s);
        // At cost 0 in percent mode the start keeps the given profit.
        QSignalSpy told(&calc, &PriceCalculator::valuesChanged);
        if (c.field == Worked::Price) {
            ASSERT_TRUE(calc.setPriceText(c.typed)) << c.what;
            EXPECT_EQ(calc.profitText(), c.shown) << c.what;
        } else {
            ASSERT_TRUE(calc.setProfitText(c.typed)) << c.what;
            EXPECT_EQ(calc.priceText(), c.shown) << c.what;
        }
        EXPECT_NEAR(calc.price(), c.price, 1e-9) << c.what;
        EXPECT_NEAR(calc.profit(), c.profit, 1e-9) << c.what;
        // One edit gives one signal, although it changes both price and profit. The assert also
        // guards constFirst, which needs a non-empty list.
        ASSERT_EQ(told.size(), 1) << c.what;
        // Positions used in these tests: 0 price, 1 cost, 2 profit, 4 profit type, 5 reduction
        // type.
        const QList<QVariant> args = told.constFirst();
        EXPECT_NEAR(args.at(0).toDouble(), c.price, 1e-9) << c.what;
        EXPECT_EQ(args.at(1).toDouble(), c.cost) << c.what;
        EXPECT_EQ(args.at(4).toString(), c.profitType) << c.what;
    }
}

TEST(PriceCalculatorTest, StartModeSwitchesAndBadText)
{
    PriceCalculator calc;
    QStringList chosen;
    calc.setTypeChosen([&chosen](const QString &key, const QString &type) { chosen << key + u'=' + type; });
    QSignalSpy told(&calc, &PriceCalculator::valuesChanged);
    // The given profit of 123 is dropped for 1500 - 1000 = 500.
    calc.start(1500, 1000, 123, 0, u"amount"_s, u"amount"_s);
    EXPECT_EQ(calc.profitText(), u"500.0"_s) << "the stored profit is recomputed at once";
    EXPECT_EQ(told.size(), 0) << "the owner hears nothing at start";

    // Switching the type converts the profit and keeps the price: 500 on a cost of 1000 becomes 50
    // percent.
    calc.setProfitType(u"percentage"_s);
    EXPECT_EQ(calc.profit(), 50);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.last().at(2).toDouble(), 50);

    // The unrounded price is reported while the field shows one decimal.
    calc.start(0, 333, 0, 0, u"percentage"_s, u"amount"_s);
    ASSERT_TRUE(calc.setProfitText(u"10.05"_s));
    EXPECT_EQ(calc.priceText(), u"366.5"_s);
    EXPECT_NEAR(told.last().at(0).toDouble(), 333 + 10.05 / 100 * 333, 1e-9);

    // Clearing the cost: in percent mode the profit stays.
    const double kept = calc.profit();
    // Empty text is accepted and counts as 0, unlike the malformed texts at the end of this test.
    ASSERT_TRUE(calc.setCostText(QString()));
    EXPECT_EQ(calc.costPrice(), 0);
    EXPECT_EQ(calc.profit(), kept);
    calc.setProfitType(u"amount"_s);
    EXPECT_EQ(calc.profit(), calc.price()) << "in amount mode the profit becomes the price";

    // The reduction type changes neither the reduction nor the price.
    ASSERT_TRUE(calc.setReductionText(u"5"_s));
    const double price = calc.price();
    calc.setReductionType(u"percentage"_s);
    EXPECT_EQ(calc.reduction(), 5);
    EXPECT_EQ(calc.price(), price);
    EXPECT_EQ(told.last().at(5).toString(), u"percentage"_s);
    // The callback hears of the three type switches in order; the types passed to start, which ran
    // twice, are not reported.
    EXPECT_EQ(chosen,
        QStringList(
            { u"profit_type=percentage"_s, u"profit_type=amount"_s, u"reduction_type=percentage"_s }));

    // Refused text returns false, leaves the price alone and sends no signal. A comma is not taken
    // as a decimal sign, so "12,5" fails where "12.5" passes.
    const qsizetype before = told.size();
    for (const QString &bad : { u"abc"_s, u"-"_s, u"12,5"_s, u"1.2.3"_s }) {
        EXPECT_FALSE(calc.setPriceText(bad)) << qPrintable(bad);
        EXPECT_EQ(calc.price(), price) << qPrintable(bad);
    }
    EXPECT_EQ(told.size(), before);
}

} // namespace
