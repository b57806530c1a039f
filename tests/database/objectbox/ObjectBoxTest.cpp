/*
 * Checks the service as a whole: opening, reopening and closing its store, bringing worker results
 * back to the calling thread, and deleting by key. Tests write through the typed boxes and read
 * back through the lookups. settle waits for a task and hands back its value or throws its error,
 * so failures inside tasks can be checked like those of direct calls.
 */
#include "ServiceTestStore.h"
#include "core/Worker.h"

#include <QDir>
#include <QStandardPaths>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace objectbox;

TEST_F(ServiceTest, OpensItsFolderAndKeepsOneBoxPerKind)
{
    EXPECT_TRUE(QDir(filePath(QStringLiteral("quorvel.db"))).exists());
    // The field and the store's lookup by type are the same box.
    EXPECT_EQ(&box().orderBox, &box().store->box<SaleOrder>());
    EXPECT_EQ(&box().campaignBox, &box().store->box<Campaign>());
    EXPECT_EQ(&box().mediumBox, &box().store->box<Medium>());
    // The boxes have different types, so their addresses are compared as void pointers.
    EXPECT_NE(static_cast<void *>(&box().mediumBox), static_cast<void *>(&box().sourceBox));
    // Kinds without a box field are still in the store's model.
    EXPECT_NE(box().store->model().entity(objectstore::EntityDescription<History>::entityId), nullptr);
    EXPECT_NE(box().store->model().entity(objectstore::EntityDescription<Service>::entityId), nullptr);

    EXPECT_TRUE(ObjectBox::defaultFolder().endsWith(QStringLiteral("/quorvel.db")));
    EXPECT_TRUE(ObjectBox::defaultFolder().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

TEST_F(ServiceTest, WhatIsStoredIsFoundAgainAfterReopening)
{
    Shop shop;
    shop.uid = QStringLiteral("7");
    box().shopBox.put(shop);
    // The store is closed and the old service dropped before the same folder is opened again, so
    // what is found later must come from the folder and not from memory.
    box().store->close();
    service.reset();

    service = settle(ObjectBox::create(filePath(QStringLiteral("quorvel.db"))));
    ASSERT_TRUE(box().getShop(QStringLiteral("7")));
    EXPECT_EQ(box().getShop(QStringLiteral("7"))->id, shop.id);
}

TEST_F(ServiceTest, AStoreThatCannotOpenFailsTheTask)
{
    // A plain file where the folder should be.
    QFile blocker(filePath(QStringLiteral("blocked")));
    // Without this file nothing would block the path for the create below, so the test stops here
    // if the file can't be made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(settle(ObjectBox::create(filePath(QStringLiteral("blocked")))), std::exception);
}

TEST_F(ServiceTest, AClosedStoreFailsEveryKindOfCall)
{
    box().store->close();
    EXPECT_THROW(box().getOrder(QStringLiteral("R")), objectstore::StoreClosedError);
    EXPECT_THROW(box().getPhotos({ QStringLiteral("1") }), objectstore::StoreClosedError);
    EXPECT_THROW(box().getFeaturesByShop(1), objectstore::StoreClosedError);
    // Counts and pages are tasks: their error reaches the caller through settle, whereas the
    // lookups above throw directly from the call.
    EXPECT_THROW(settle(box().getOrdersCount({ .shopId = 1 })), objectstore::StoreClosedError);
    EXPECT_THROW(settle(box().getOrdersPaginated({ .shopId = 1 }, 1, 10)), objectstore::StoreClosedError);
    EXPECT_THROW(box().getStockByShopAndSKU(1, QStringLiteral("x")), objectstore::StoreClosedError);
}

TEST_F(ServiceTest, WorkerResultsComeBackOnTheCallingThread)
{
    SaleOrder order;
    order.reference = QStringLiteral("R-1");
    order.shopId = 1;
    box().orderBox.put(order);
    QThread *resumed = nullptr;
    EXPECT_EQ(settle(box().getOrdersPaginated({ .shopId = 1 }, 1, 20), &resumed).size(), 1u);
    EXPECT_EQ(resumed, QThread::currentThread());
    // Cleared so that the next check can't pass on the thread noted by the first call.
    resumed = nullptr;
    EXPECT_EQ(settle(box().deleteOrder(QStringLiteral("R-1")), &resumed), 1u);
    EXPECT_EQ(resumed, QThread::currentThread());
}

namespace {

SaleOrder orderWith(const QString &reference, std::int64_t shopId = 1)
{
    SaleOrder o;
    o.reference = reference;
    o.shopId = shopId;
    return o;
}

Return returnWith(const QString &uid)
{
    Return r;
    r.uid = uid;
    r.shopId = 1;
    return r;
}

} // namespace

TEST_F(ServiceTest, DeletesRemoveEveryExactMatchAndNothingElse)
{
    SaleOrder order = orderWith(QStringLiteral("R-1"));
    box().orderBox.put(order);
    OrderProduct line;
    line.reference = QStringLiteral("R-1");
    box().orderProductBox.put(line);
    // Returns a and b share uid 9 and must go together, so the delete reports 2; c, with uid 10,
    // has to stay.
    Return a = returnWith(QStringLiteral("9"));
    Return b = returnWith(QStringLiteral("9"));
    Return c = returnWith(QStringLiteral("10"));
    box().returnBox.put(a);
    box().returnBox.put(b);
    box().returnBox.put(c);
    Sell sell;
    sell.uid = QStringLiteral("s1");
    box().sellBox.put(sell);
    Warehouse branch;
    branch.uid = QStringLiteral("w1");
    box().warehouseBox.put(branch);
    Delivery delivery;
    delivery.reference = QStringLiteral("D-1");
    box().deliveryBox.put(delivery);
    Batch batch;
    batch.reference = QStringLiteral("B-1");
    box().batchBox.put(batch);
    Purchase purchase;
    purchase.reference = QStringLiteral("P-1");
    box().purchaseBox.put(purchase);

    // Other case, nothing stored: nothing removed.
    EXPECT_EQ(settle(box().deleteOrder(QStringLiteral("r-1"))), 0u);
    EXPECT_EQ(settle(box().deleteOrder(QStringLiteral("R-2"))), 0u);
    EXPECT_TRUE(box().getOrder(QStringLiteral("R-1")));

    EXPECT_EQ(settle(box().deleteOrder(QStringLiteral("R-1"))), 1u);
    EXPECT_FALSE(box().getOrder(QStringLiteral("R-1")));
    // The order's lines stay until the caller removes them.
    EXPECT_EQ(box().getOrderProducts(QStringLiteral("R-1")).size(), 1u);

    EXPECT_EQ(settle(box().deleteReturn(QStringLiteral("9"))), 2u);
    EXPECT_EQ(box().getReturnsFromIds({ QStringLiteral("9"), QStringLiteral("10") }).size(), 1u);
    EXPECT_EQ(settle(box().deleteSell(QStringLiteral("s1"))), 1u);
    EXPECT_EQ(settle(box().deleteWarehouse(QStringLiteral("w1"))), 1u);
    EXPECT_EQ(settle(box().deleteDelivery(QStringLiteral("D-1"))), 1u);
    EXPECT_EQ(settle(box().deleteBatch(QStringLiteral("B-1"))), 1u);
    EXPECT_EQ(settle(box().deletePurchase(QStringLiteral("P-1"))), 1u);
    // Counts are never negative and cannot cancel each other out, so a sum of 0 means that each of
    // the five boxes is empty.
    EXPECT_EQ(box().sellBox.count() + box().warehouseBox.count() + box().deliveryBox.count()
            + box().batchBox.count() + box().purchaseBox.count(),
        0u);
}

TEST_F(ServiceTest, ADeleteNobodyAwaitsStillRuns)
{
    SaleOrder order = orderWith(QStringLiteral("R-1"));
    box().orderBox.put(order);
    {
        // The task object is destroyed at the closing brace without being awaited; the delete must
        // not depend on it.
        auto dropped = box().deleteOrder(QStringLiteral("R-1"));
    }
    // Nobody is told when the delete is done, so the test drains both thread pools and then the
    // pending events before it looks for the order.
    workerPool()->waitForDone();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_FALSE(box().getOrder(QStringLiteral("R-1")));
}

namespace {
// A Qt message handler is a plain function and can't carry a capture, so the list reaches it
// through this pointer. It must be set before the handler is installed.
QStringList *capturedLines = nullptr;
void captureLine(QtMsgType, const QMessageLogContext &, const QString &text)
{
    capturedLines->append(text);
}
} // namespace

TEST_F(ServiceTest, AFailedDeleteReachesTheCallerAndTheConsole)
{
    SaleOrder order = orderWith(QStringLiteral("R-1"));
    box().orderBox.put(order);
    box().store->close();

    QStringList lines;
    capturedLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(captureLine);
    bool failed = false;
    try {
        settle(box().deleteOrder(QStringLiteral("R-1")));
    } catch (const objectstore::StoreError &) {
        failed = true;
    }
    // The handler goes back before the pointer is cleared; the other way round, a message in
    // between would be appended through a null pointer. Both must happen before lines goes out of
    // scope.
    qInstallMessageHandler(previous);
    capturedLines = nullptr;

    EXPECT_TRUE(failed);
    // One failure must write exactly one line, and lines[0] is only read once that is certain.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("deleting order \"R-1\" failed"))) << lines[0].toStdString();
}
