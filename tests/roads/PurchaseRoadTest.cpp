// A purchase turned into a supply, walked through the running program over
// the sandbox service: the owner orders goods from a supplier, validates the
// purchase, receives them as a supply and takes it to delivered; the
// service holds the purchase's amount, and the branch's stock is up by what
// came in.

#include "roads/RoadFixture.h"

#include "controllers/DataController.h"
#include "database/objectbox/ObjectBox.h"
#include "features/purchases/controllers/PurchaseController.h"
#include "features/supplies/controllers/BatchController.h"
#include "models/procurement/Batch.h"
#include "models/procurement/Purchase.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PurchaseRoad : public RoadTest
{
protected:
    // A number typed into a stepper's field, then Enter.
    bool typeIntoStepper(const QString &stepper, const QString &text)
    {
        QQuickItem *s = find(stepper);
        return s && hands().typeInto(shownItemUnder(s, u"stepperField"_s), text, true);
    }
    // A workflow page's step taken `steps` times by what it says, each
    // confirmed by the dialog's button of the same name.
    void walk(const QStringList &steps, const std::function<qint64()> &status)
    {
        for (qsizetype i = 0; i < steps.size(); ++i) {
            ASSERT_TRUE(press(steps.at(i))) << qPrintable(shownNames());
            ASSERT_TRUE(press(steps.at(i)))
                << "confirming " << qPrintable(steps.at(i)) << qPrintable(shownNames());
            WAIT_EQ(status(), i + 1);
        }
    }
};

TEST_F(PurchaseRoad, goodsOrderedFromASupplierAreReceivedIntoTheBranch)
{
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
    PurchaseController *purchases = PurchaseController::instance();
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Purchases"_s));
    // At the back office's desk: the wide form shows its details beside the lines.
    window->resize(1440, 900);
    ASSERT_TRUE(press(u"Add"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"purchaseFormPage"_s) != nullptr);
    const QString reference = purchases->purchase().reference;

    // A supplier of the shop, and one of the shop's offers: ten at 700.
    const QString supplier = sandbox->record(u"suppliers"_s, u"id"_s, 1)->value(u"name"_s).toString();
    ASSERT_TRUE(pressHolding(u"Tap here to select an existing supplier"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(supplier)) << qPrintable(shownNames());
    WAIT_EQ(purchases->purchase().supplierId, 1);
    ASSERT_TRUE(press(u"Add item"_s)) << qPrintable(shownNames());
    // The demo shop's butter, by its row's name and price.
    ASSERT_TRUE(pressHolding(u"Butter 250 g  "_s)) << qPrintable(shownNames());
    WAIT_FOR(purchases->linesOf(purchases->purchase()).size() == 1) << qPrintable(shownNames());
    // Typed once the sheet is gone: while it slides away it holds the keys.
    ASSERT_TRUE(closeSheet());
    // The line's price and quantity typed into its steppers.
    ASSERT_TRUE(typeIntoStepper(u"purchaseLinePrice_0"_s, u"700"_s));
    ASSERT_TRUE(typeIntoStepper(u"purchaseLineQuantity_0"_s, u"10"_s));
    EXPECT_DOUBLE_EQ(purchases->purchase().totalAmount, 7000);
    WAIT_EQ(textOf(u"purchaseLineTotal_0"_s), purchases->priceText(purchases->purchase(), 7000));
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(shownNames());
    WAIT_EQ(lastMessage(), u"Purchase saved"_s);
    std::optional<QJsonObject> held;
    WAIT_FOR((held = sandbox->record(u"purchases"_s, u"reference"_s, reference)).has_value());
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"total_amount"_s]), 7000);
    const QJsonObject ordered = (*held)[u"products"_s].toArray().first().toObject();
    const qint64 productId = ordered[u"type_id"_s].toInteger();
    const qint64 purchaseId = (*held)[u"id"_s].toInteger();

    // Validated from its page, reached from its tile on the list; then its
    // supply, from the same tile's "New Supply" (the desktop table and the
    // purchase's own page do not offer it), at a phone's width.
    window->resize(390, 844);
    // Its tile says its supplier, the supplier's phone, its step and its
    // amount.
    const QString amount = purchases->priceText(purchases->purchase(), 7000);
    const auto ourTile = [&](const QString &read) {
        return read.startsWith(supplier + u", "_s) && read.endsWith(u", "_s + amount);
    };
    ASSERT_NO_FATAL_FAILURE(goBack());
    WAIT_EQ(startUp->router()->pageName(), u"Purchases"_s);
    ASSERT_TRUE(pressWhere(ourTile)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"View"_s)) << qPrintable(shownNames());
    WAIT_EQ(startUp->router()->pageName(), u"PurchasePage"_s);
    ASSERT_NO_FATAL_FAILURE(walk({ u"Validate"_s }, [&] { return purchases->purchase().status; }));
    WAIT_EQ(purchases->purchase().status, 1);
    ASSERT_NO_FATAL_FAILURE(goBack());
    WAIT_EQ(startUp->router()->pageName(), u"Purchases"_s);
    // Its tile is still unfolded, as the list was left.
    ASSERT_TRUE(press(u"New Supply"_s)) << qPrintable(shownNames());
    WAIT_FOR(find(u"batchFormPage"_s) != nullptr);
    window->resize(1440, 900);
    settle();
    BatchController *batches = BatchController::instance();
    EXPECT_EQ(batches->batch().purchaseId, purchaseId);
    // The purchase's line, taken in from the line picker unless the form
    // took it in already.
    if (batches->linesOf(batches->batch()).isEmpty()) {
        ASSERT_TRUE(press(u"Add item"_s)) << qPrintable(shownNames());
        const QString title
            = sandbox->record(u"products"_s, u"id"_s, productId)->value(u"title"_s).toString();
        ASSERT_TRUE(pressHolding(title + u"  ("_s)) << qPrintable(shownNames());
        ASSERT_TRUE(closeSheet());
    }
    WAIT_EQ(batches->linesOf(batches->batch()).size(), qsizetype(1));
    const qint64 branch = batches->batch().warehouseId;
    const auto levelOf = [&] {
        for (const QJsonValue &s : sandbox->records(u"stocks"_s))
            if (s[u"stockable_id"_s].toInteger() == productId
                && (branch == 0 || s[u"warehouse_id"_s].toInteger() == branch))
                return s[u"level"_s].toInteger();
        return qint64(-1);
    };
    const qint64 before = levelOf();
    const QString supply = batches->batch().reference;
    ASSERT_TRUE(press(u"Save"_s)) << qPrintable(shownNames());
    ASSERT_TRUE(press(u"Proceed"_s)) << qPrintable(shownNames());
    std::optional<QJsonObject> received;
    WAIT_FOR((received = sandbox->record(u"batches"_s, u"reference"_s, supply)).has_value());
    EXPECT_EQ((*received)[u"purchase_id"_s].toInteger(), purchaseId);
    // The service's reply names the purchase, and the supply's page shows it.
    WAIT_FOR(batches->batch().id.has_value());
    ASSERT_TRUE(batches->batch().purchase.has_value());
    EXPECT_EQ(batches->batch().purchase->reference, reference);

    // The supply's page, from the shop's supplies: its row's "More", "View
    // Supply".
    ASSERT_NO_FATAL_FAILURE(backToStart());
    ASSERT_NO_FATAL_FAILURE(openFromMenu(u"Supplies"_s));
    ASSERT_NO_FATAL_FAILURE(openSupply(supply));
    WAIT_FOR(find(u"batchPagePurchase"_s) != nullptr);
    EXPECT_EQ(find(u"batchPagePurchase"_s)->property("title").toString(), purchases->purchase().getTitle());
    ASSERT_NO_FATAL_FAILURE(
        walk({ u"Validate"_s, u"Process"_s, u"Delivered"_s }, [&] { return batches->batch().status; }));
    EXPECT_EQ(levelOf(), before + 10);
    held = sandbox->record(u"purchases"_s, u"id"_s, purchaseId);
    EXPECT_EQ((*held)[u"products"_s].toArray().first()[u"batch_items_count"_s].toInteger(), 10);
    // The store holds the supply at its last step, with its amount.
    WAIT_FOR(startUp->objectBox()->getBatch(supply).has_value()
        && startUp->objectBox()->getBatch(supply)->status == 3);
    EXPECT_DOUBLE_EQ(startUp->objectBox()->getBatch(supply)->totalAmount,
        SandboxService::decimal((*received)[u"total_amount"_s]));

    // Its card names who received it and who validated it, the owner, as
    // the demo's own supplies name theirs.
    const std::string byTheOwner = "Created by: Amina   Validated by: Amina";
    WAIT_EQ(textOf(u"batchCardStaff"_s).toStdString(), byTheOwner);
    ASSERT_NO_FATAL_FAILURE(goBack());
    ASSERT_NO_FATAL_FAILURE(openSupply(u"SU00001"_s));
    WAIT_FOR(find(u"batchPageCard"_s) != nullptr && batches->batch().reference == u"SU00001"_s);
    WAIT_EQ(textOf(u"batchCardStaff"_s).toStdString(), byTheOwner);
}

} // namespace
