/*
 * Checks how a stock movement is read from JSON and written as a map: numbers may come as text, a
 * missing stock becomes an empty one, and a missing change time reads as now.
 */
#include "StocksTestSupport.h"

#include "models/stocks/History.h"

#include <QDateTime>

TEST(History, ReadsNumbersFromTheirTextsAndKeepsAStockAlways)
{
    // Numbers and numeric texts are mixed on purpose: "5.5" reads as 5.5, "41" as 41. The flag is
    // given as 1 and reads true.
    const History moved = readText<History>(
        R"({"id": 7, "status": 1, "type": "OUT", "quantity": "2", "current_level": 3, "previous_level": "5.5",
            "shop_id": "3", "stock_id": "41", "unit_price": 1500, "total_price": "3000", "transfer": 1,
            "stock": {"id": 41, "code": "ST41"}, "updated_at": "2024-05-01T10:00:00Z"})");
    EXPECT_DOUBLE_EQ(moved.quantity, 2);
    EXPECT_DOUBLE_EQ(moved.previousLevel, 5.5);
    EXPECT_EQ(moved.shopId, std::optional<qint64>(3));
    EXPECT_EQ(moved.stockId, 41);
    EXPECT_TRUE(moved.transfer);
    ASSERT_TRUE(moved.stock);
    EXPECT_EQ(moved.stock->code, u"ST41");
    EXPECT_EQ(
        moved.updatedDate(), QDateTime::fromString(QStringLiteral("2024-05-01T10:00:00Z"), Qt::ISODate));

    // The text "true" does not set the flag. The shop id stays empty instead of becoming 0, while
    // the stock is still there, with id 0.
    const History bare = readText<History>(R"({"transfer": "true"})");
    EXPECT_FALSE(bare.shopId);
    EXPECT_FALSE(bare.transfer);
    ASSERT_TRUE(bare.stock);
    EXPECT_EQ(bare.stock->id, 0);
    // No change time: now.
    EXPECT_LE(qAbs(bare.updatedDate().secsTo(QDateTime::currentDateTime())), 5);
}

TEST(History, TheMapFormInItsOrderWithDecimalTexts)
{
    const History moved
        = readText<History>(R"({"id": 7, "quantity": 2, "unit_price": 1500.25, "transfer": 1})");
    const Json map = moved.toJson();
    EXPECT_EQ(map.keys(),
        keysOf("id,status,type,quantity,current_level,previous_level,shop_id,stock_id,description,unit_price,"
               "total_price,location_code,warehouse_code,shop,stock,created_at,updated_at,transfer"));
    // Decimals are written as text: 2 becomes "2.0" and 1500.25 stays "1500.25".
    EXPECT_EQ(map.value(u"quantity"), Json(QStringLiteral("2.0")));
    EXPECT_EQ(map.value(u"unit_price"), Json(QStringLiteral("1500.25")));
    EXPECT_TRUE(map.value(u"shop_id").isNull());
    EXPECT_TRUE(map.value(u"shop").isNull());
    // The absent shop is written as null, but the absent stock as a record with id 0.
    EXPECT_EQ(map.value(u"stock").value(u"id"), Json(qint64(0)));
    EXPECT_EQ(map.value(u"transfer"), Json(true));
}
