/*
 * Checks the asset record as JSON, as status texts and colours, and as rows in the object store.
 * Records are parsed from short JSON texts by readText, then written with toObjectBox and read
 * again with fromObjectBox, which fetches the stock and the warehouse from their own rows. The
 * store tests share one store through the fixture, so what a test writes first decides what its
 * later reads can find.
 */
#include "StocksTestSupport.h"
#include "core/Worker.h"

#include "database/objectbox/Stock.h"
#include "database/objectbox/Trackable.h"
#include "models/procurement/Warehouse.h"
#include "models/stocks/Stock.h"
#include "models/stocks/Trackable.h"
#include "models/support/StatusColours.h"

#include <QCoreApplication>
#include <QThreadPool>

TEST(Trackable, AnEmptyAssetAndItsForms)
{
    const Trackable empty = readText<Trackable>("{}");
    EXPECT_FALSE(empty.id);
    EXPECT_EQ(empty.status, 0);
    EXPECT_TRUE(empty.code.isEmpty() && empty.identifier.isEmpty() && empty.description.isEmpty());

    // Unset ids stay in the server form as null values instead of being dropped, while an unset
    // status goes out as 0.
    const Json server = empty.toServerJson();
    EXPECT_EQ(server.keys(), keysOf("id,code,status,identifier,description,stock_id,warehouse_id,shop_id"));
    for (const char *key : { "id", "stock_id", "warehouse_id", "shop_id" })
        EXPECT_TRUE(server.value(QString::fromLatin1(key)).isNull()) << key;
    EXPECT_EQ(server.value(u"status"), Json(qint64(0)));

    const Trackable asset = readText<Trackable>(
        R"({"id": 12, "stock_id": 41, "status": 1, "code": "AS-12", "created_at": "2024-05-01T10:00:00Z",
            "stock": {"id": 41, "code": "ST41"}, "warehouse": {"id": 5, "name": "Plateau"}})");
    // This form adds the two dates that the server form lacks. The nested stock and warehouse were
    // read, yet neither is written back; their ids stand for them.
    EXPECT_EQ(asset.toJson().keys(),
        keysOf("id,code,status,description,identifier,stock_id,warehouse_id,shop_id,created_at,updated_at"));
    ASSERT_TRUE(asset.stock);
    EXPECT_EQ(asset.stock->code, u"ST41");
    ASSERT_TRUE(asset.warehouse);

    expectOutcomes<Trackable>({
        { R"({"id": "12"})", Outcome::TypeError, "id" },
        { R"({"status": "1"})", Outcome::TypeError, "status" },
        { R"({"code": 12})", Outcome::TypeError, "code" },
    });
}

TEST(Trackable, StatusTextsAndColours)
{
    const struct
    {
        // Status 5 stands for any value without a text of its own: it gives a dash and the neutral
        // colour.
        qint64 status;
        const char16_t *text;
        QString colour;
    } cases[] = {
        { -2, u"Bad", statusColour::red() },
        { -1, u"Inactive", statusColour::neutral() },
        { 0, u"Unsold", statusColour::orange() },
        { 1, u"Sold", statusColour::green() },
        { 5, u"-", statusColour::neutral() },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Trackable::getStatusTextByStatus(c.status), QString::fromUtf16(c.text)) << c.status;
        EXPECT_EQ(Trackable::getStatusColorByStatus(c.status), c.colour) << c.status;
    }
    Trackable sold;
    sold.status = 1;
    EXPECT_EQ(sold.getStatusColor(), statusColour::green()); // no id yet
    // An id of 0 is not the same as no id: with status 1 the colour is green while the id is
    // unset, and red once it is 0.
    sold.id = 0;
    EXPECT_EQ(sold.getStatusColor(), statusColour::red());
}

class TrackableStore : public FreshStore
{
};

TEST_F(TrackableStore, StoredAloneAndReadBackWithItsStockAndBranch)
{
    const Trackable asset = readText<Trackable>(
        R"({"id": 12, "stock_id": 41, "warehouse_id": 5, "status": 0, "code": "AS-12", "identifier": "SN-0012",
            "created_at": "2024-05-01T10:00:00Z", "updated_at": "2024-05-02T10:00:00Z", "stock": {"id": 41}})");
    const objectbox::Trackable e = asset.toObjectBox(*store);
    EXPECT_EQ(e.uid, u"12");
    EXPECT_TRUE(all<objectbox::Stock>().empty()); // its stock copy is not stored with it

    // The row holds stock id 41, but no such stock is stored yet, so the link reads as empty
    // rather than as a stub with just an id.
    EXPECT_FALSE(Trackable::fromObjectBox(*store, e).stock);
    readText<Stock>(R"({"id": 41, "code": "ST41"})").toObjectBox(*store);
    readText<Warehouse>(R"({"id": 5, "name": "Plateau"})").toObjectBox(*store);

    const Trackable back = Trackable::fromObjectBox(*store, all<objectbox::Trackable>()[0]);
    EXPECT_EQ(back.id, 12);
    EXPECT_EQ(back.identifier, u"SN-0012");
    EXPECT_EQ(back.createdDate(), asset.createdDate());
    ASSERT_TRUE(back.stock);
    EXPECT_EQ(back.stock->code, u"ST41");
    // The link is followed one way: a stock reached through its asset does not bring its own list
    // of assets along.
    EXPECT_FALSE(back.stock->trackables);
    ASSERT_TRUE(back.warehouse);
    EXPECT_EQ(back.warehouse->name, u"Plateau");

    // Stored again from the store, it keeps its creation time.
    back.toObjectBox(*store);
    EXPECT_EQ(
        Trackable::fromObjectBox(*store, all<objectbox::Trackable>()[0]).createdDate(), asset.createdDate());
}

TEST_F(TrackableStore, DeletingRemovesOnlyTheAssetOfThatId)
{
    for (const char *json :
        { R"({"id": 12, "code": "A"})", R"({"id": 13, "code": "B"})", R"({"code": "new"})" })
        readText<Trackable>(json).toObjectBox(*store);
    ASSERT_EQ(all<objectbox::Trackable>().size(), 3u); // the asset without an id has a key of its own

    readText<Trackable>("{}").deleteFromObjectBox(*store); // no id: nothing to remove
    readText<Trackable>(R"({"id": 12})").deleteFromObjectBox(*store);
    // Both thread pools are drained and the posted events run before the rows are counted, so that
    // a removal finished in the background cannot be missed. Counting at once might still see 3
    // rows.
    workerPool()->waitForDone();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    const auto left = all<objectbox::Trackable>();
    ASSERT_EQ(left.size(), 2u);
    // Rows come back in the order they were stored, so with "A" gone "B" is first and the asset
    // without an id second.
    EXPECT_EQ(left[0].code, u"B");
    EXPECT_EQ(left[1].code, u"new");
}
