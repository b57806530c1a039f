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
    // A workflow page's step button taken `steps` times, each confirmed.
    void walk(const QString &button, const QStringList &steps, const std::function<qint64()> &status)
    {
        for (qsizetype i = 0; i < steps.size(); ++i) {
            WAIT_EQ(textOf(button), steps.at(i));
            WAIT_FOR(find(u"workflowConfirmOk"_s) == nullptr);
            ASSERT_TRUE(tap(button));
            WAIT_FOR(find(u"workflowConfirmOk"_s) != nullptr && popupEntered(find(u"workflowConfirmOk"_s)));
            ASSERT_TRUE(tap(u"workflowConfirmOk"_s));
            WAIT_EQ(status(), i + 1);
        }
    }
};

TEST_F(PurchaseRoad, goodsOrderedFromASupplierAreReceivedIntoTheBranch)
{
    ASSERT_NO_FATAL_FAILURE(openShopAsOwner());
    // At the back office's desk: the wide form shows its details beside the lines.
    window->resize(1440, 900);
    PurchaseController *purchases = PurchaseController::instance();
    startUp->router()->to(u"/businesses/1/purchases"_s);
    ASSERT_TRUE(tapWhenShown(u"purchasesAdd"_s));
    WAIT_FOR(find(u"purchaseFormPage"_s) != nullptr);
    const QString reference = purchases->purchase().reference;

    // A supplier of the shop, and one of its offers: ten at 700.
    ASSERT_TRUE(tapWhenShown(u"purchaseFormSupplier"_s));
    ASSERT_TRUE(tapWhenShown(u"purchaseSupplier_0"_s));
    WAIT_FOR(purchases->purchase().supplierId > 0);
    ASSERT_TRUE(tapWhenShown(u"purchaseFormAddItem"_s));
    ASSERT_TRUE(tapWhenShown(u"purchaseOfferRow_0"_s));
    WAIT_EQ(purchases->linesOf(purchases->purchase()).size(), qsizetype(1));
    for (QObject *sheet : window->findChildren<QObject *>(u"purchaseOfferPicker"_s))
        if (sheet->inherits("QQuickPopup"))
            QMetaObject::invokeMethod(sheet, "close");
    // Typed once the sheet is gone: while it slides away it holds the keys.
    for (QObject *sheet : window->findChildren<QObject *>(u"purchaseOfferPicker"_s))
        if (sheet->inherits("QQuickPopup"))
            WAIT_FOR(!sheet->property("visible").toBool());
    // The line's price and quantity typed into its steppers.
    ASSERT_TRUE(typeIntoStepper(u"purchaseLinePrice_0"_s, u"700"_s));
    ASSERT_TRUE(typeIntoStepper(u"purchaseLineQuantity_0"_s, u"10"_s));
    EXPECT_DOUBLE_EQ(purchases->purchase().totalAmount, 7000);
    WAIT_EQ(textOf(u"purchaseLineTotal_0"_s), purchases->priceText(purchases->purchase(), 7000));
    ASSERT_TRUE(tapWhenShown(u"purchaseFormSave"_s));
    ASSERT_TRUE(tapWhenShown(u"purchaseSaveProceed"_s));
    WAIT_EQ(lastMessage(), u"Purchase saved"_s);
    std::optional<QJsonObject> held;
    WAIT_FOR((held = sandbox->record(u"purchases"_s, u"reference"_s, reference)).has_value());
    EXPECT_DOUBLE_EQ(SandboxService::decimal((*held)[u"total_amount"_s]), 7000);
    const QJsonObject ordered = (*held)[u"products"_s].toArray().first().toObject();
    const qint64 productId = ordered[u"type_id"_s].toInteger();
    const qint64 purchaseId = (*held)[u"id"_s].toInteger();

    // Validated from its page; then its supply.
    startUp->router()->to(u"/businesses/1/purchases/%1"_s.arg(purchaseId));
    ASSERT_NO_FATAL_FAILURE(
        walk(u"purchaseStep"_s, { u"Validate"_s }, [&] { return purchases->purchase().status; }));
    // "New Supply" of the validated purchase: the list's card offers it (the
    // desktop table and the purchase's own page do not), so at phone width
    // the newest purchase's tile is unfolded and its button taken.
    WAIT_EQ(purchases->purchase().status, 1);
    window->resize(390, 844);
    startUp->router()->to(u"/businesses/1/purchases"_s);
    WAIT_FOR(find(u"workflowTileTop"_s) != nullptr);
    ASSERT_NO_FATAL_FAILURE(answerContactsQuestion());
    ASSERT_TRUE(click(u"workflowTileTop"_s));
    ASSERT_TRUE(tapWhenShown(u"purchaseNewSupply"_s));
    WAIT_FOR(find(u"batchFormPage"_s) != nullptr);
    window->resize(1440, 900);
    settle();
    BatchController *batches = BatchController::instance();
    EXPECT_EQ(batches->batch().purchaseId, purchaseId);
    // The purchase's line, taken in from the line picker unless the form
    // took it in already.
    if (batches->linesOf(batches->batch()).isEmpty()) {
        ASSERT_TRUE(tapWhenShown(u"batchFormAddItem"_s));
        ASSERT_TRUE(tapWhenShown(u"batchPurchaseLine_0"_s));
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
    ASSERT_TRUE(tapWhenShown(u"batchFormSave"_s));
    ASSERT_TRUE(tapWhenShown(u"batchSaveProceed"_s));
    std::optional<QJsonObject> received;
    WAIT_FOR((received = sandbox->record(u"batches"_s, u"reference"_s, supply)).has_value());
    EXPECT_EQ((*received)[u"purchase_id"_s].toInteger(), purchaseId);
    // The service's reply names the purchase, and the supply's page shows it.
    WAIT_FOR(batches->batch().id.has_value());
    ASSERT_TRUE(batches->batch().purchase.has_value());
    EXPECT_EQ(batches->batch().purchase->reference, reference);

    startUp->router()->to(u"/businesses/1/batches/"_s + supply);
    WAIT_FOR(find(u"batchPagePurchase"_s) != nullptr);
    EXPECT_EQ(find(u"batchPagePurchase"_s)->property("title").toString(), purchases->purchase().getTitle());
    ASSERT_NO_FATAL_FAILURE(walk(u"batchStep"_s, { u"Validate"_s, u"Process"_s, u"Delivered"_s },
        [&] { return batches->batch().status; }));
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
    startUp->router()->to(u"/businesses/1/batches/SU00001"_s);
    WAIT_FOR(find(u"batchPageCard"_s) != nullptr && batches->batch().reference == u"SU00001"_s);
    WAIT_EQ(textOf(u"batchCardStaff"_s).toStdString(), byTheOwner);
}

} // namespace
