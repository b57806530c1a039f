/*
 * Tests the local key helpers, first on plain texts and then in a store, where the unique key
 * decides whether a put adds a record or replaces an earlier one.
 */
#include "database/objectbox/LocalKey.h"
#include "database/objectbox/SaleOrder.h"
#include "database/objectbox/StoreModel.h"
#include "database/objectbox/Supplier.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace objectbox;

TEST(LocalKey, IsNeverAServerIdAndNeverRepeats)
{
    const QString a = newLocalKey(), b = newLocalKey();
    EXPECT_NE(a, b);
    EXPECT_TRUE(isLocalKey(a));
    EXPECT_FALSE(serverIdOfKey(a));
    EXPECT_EQ(serverIdOfKey(QStringLiteral("42")), std::optional<std::int64_t>(42));
    // These texts are neither server ids nor local keys, so a false answer from one check does not
    // imply a true one from the other.
    for (const char *text : { "", "null", "12a" }) {
        EXPECT_FALSE(serverIdOfKey(QString::fromUtf8(text))) << text;
        EXPECT_FALSE(isLocalKey(QString::fromUtf8(text))) << text;
    }
    EXPECT_EQ(keyOrLocal(QStringLiteral("R-7")), QStringLiteral("R-7"));
    EXPECT_TRUE(isLocalKey(keyOrLocal(QString())));
}

using LocalKeyStore = TempDir;

TEST_F(LocalKeyStore, RecordsWithoutAKeyNoLongerReplaceEachOther)
{
    auto store = objectstore::Store::open(filePath(QStringLiteral("quorvel.db")), getObjectBoxModel(),
        { objectstore::StoreOptions::Durability::NoSync });
    auto &orders = store->box<SaleOrder>();
    // Two counter orders without a reference: under the empty key the second
    // put would remove the first.
    SaleOrder first, second;
    first.reference = keyOrLocal(QString());
    second.reference = keyOrLocal(QString());
    orders.put(first);
    orders.put(second);
    EXPECT_EQ(orders.count(), 2u);
    // A real reference still replaces.
    SaleOrder a, b;
    a.reference = b.reference = keyOrLocal(QStringLiteral("R-1"));
    orders.put(a);
    orders.put(b);
    EXPECT_EQ(orders.count(), 3u);
    // The put of b removed the record of a, which is why the count rose from 2 to 3 and not to 4.
    // The id that the put gave to a now finds nothing.
    EXPECT_FALSE(orders.get(*a.id));

    auto &suppliers = store->box<Supplier>();
    Supplier s1, s2;
    s1.uid = newLocalKey();
    s2.uid = newLocalKey();
    suppliers.put(s1);
    suppliers.put(s2);
    EXPECT_EQ(suppliers.count(), 2u);
}
