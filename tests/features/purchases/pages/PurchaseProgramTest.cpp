// Purchases as the running program makes them: start-up's controllers, hub
// and store, its router and window, over the fake server.

#include "app/ProgramServiceList.h"
#include "app/StartUp.h"
#include "controllers/AuthController.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/PagedTableModel.h"
#include "controllers/workflow/TillTag.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "features/chat/controllers/ChatController.h"
#include "features/deliveries/controllers/DeliveryController.h"
#include "features/purchases/controllers/PurchaseController.h"
#include "features/returns/controllers/ReturnController.h"
#include "features/supplies/controllers/BatchController.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/people/Friend.h"
#include "models/people/User.h"
#include "models/procurement/Batch.h"
#include "models/procurement/BatchProduct.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/procurement/Supplier.h"
#include "models/shop/Sell.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvStore.h"
#include "screens/HomeActions.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/ProgramWindow.h"
#include "support/ShopOwner.h"
#include "support/TempDir.h"
#include "support/Waits.h"
#include "utils/Router.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

QByteArray purchaseJson(const QString &reference, qint64 status, qint64 id = 70)
{
    return u"{\"id\":%3,\"reference\":\"%1\",\"status\":%2,\"shop_id\":3,\"total_amount\":2500}"_s
        .arg(reference)
        .arg(status)
        .arg(id)
        .toUtf8();
}

// An offer of shop 3 without variants, and one whose product has two.
QList<Sell> offers()
{
    Sell rice;
    rice.id = 5;
    rice.type = u"product"_s;
    rice.typeId = 12;
    rice.shopId = 3;
    rice.price = 1000;
    Product rice12;
    rice12.id = 12;
    rice12.title = u"Rice"_s;
    rice.product = rice12;
    Sell shirt;
    shirt.id = 6;
    shirt.type = u"product"_s;
    shirt.typeId = 13;
    shirt.shopId = 3;
    shirt.price = 900;
    Product shirt13;
    shirt13.id = 13;
    shirt13.title = u"Shirt"_s;
    Variant small;
    small.id = 31;
    small.name = u"S"_s;
    small.price = 500;
    Variant large;
    large.id = 32;
    large.name = u"L"_s;
    large.price = 700;
    shirt13.variants = { small, large };
    shirt.product = shirt13;
    return { rice, shirt };
}

// A validated purchase of shop 3 with two lines: rice, 5 ordered of which 2
// came in already, at 300 each; oil, all 4 received.
Purchase validatedPurchase()
{
    Purchase purchase;
    purchase.id = 70;
    purchase.reference = u"P3-70"_s;
    purchase.status = 1;
    purchase.shopId = 3;
    purchase.supplierId = 8;
    Supplier grain;
    grain.id = 8;
    grain.name = u"Grain Co"_s;
    purchase.supplier = grain;
    PurchaseProduct rice;
    rice.id = 90;
    rice.type = u"product"_s;
    rice.typeId = 12;
    rice.quantity = 5;
    rice.batchItemsCount = 2;
    rice.unitPrice = 300;
    rice.totalAmount = 1500;
    Sell offer = offers().first();
    Product riceProduct = *offer.product;
    riceProduct.sku = u"RICE-5"_s;
    offer.product = riceProduct;
    rice.sell = offer;
    rice.product = riceProduct;
    PurchaseProduct oil;
    oil.id = 91;
    oil.type = u"product"_s;
    oil.typeId = 14;
    oil.quantity = 4;
    oil.batchItemsCount = 4;
    oil.unitPrice = 100;
    oil.totalAmount = 400;
    purchase.products = QList<PurchaseProduct> { rice, oil };
    purchase.totalAmount = 1900;
    return purchase;
}

QByteArray batchJson(const QString &reference, qint64 status, qint64 id = 60)
{
    return u"{\"id\":%3,\"reference\":\"%1\",\"status\":%2,\"shop_id\":3,\"purchase_id\":70}"_s.arg(reference)
        .arg(status)
        .arg(id)
        .toUtf8();
}

// Purchase 70 of Grain Co, validated, with the supply B3-1 received against it.
QByteArray validatedWithASupply()
{
    return "{\"id\":70,\"reference\":\"P3-70\",\"status\":1,\"shop_id\":3,\"supplier_id\":8,"
           "\"supplier\":{\"id\":8,\"name\":\"Grain Co\"},\"total_amount\":2500,"
           "\"batches\":["
        + batchJson(u"B3-1"_s, 1) + "]}";
}

class PurchaseProgramTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        ASSERT_NO_FATAL_FAILURE(startProgram(1440, 900));
        Shop shop;
        shop.id = 3;
        shop.currencyCode = u"XAF"_s;
        signInAsShopOwner(shop, true);
        purchases = PurchaseController::instance();
        ASSERT_NE(purchases, nullptr);
        server.on("GET", u"/api/purchases"_s,
            FakeReply::json("{\"data\":[],\"meta\":{\"to\":0,\"page\":1,\"per_page\":20,\"current_page\":1,"
                            "\"total\":0}}"));
    }
    // One purchase (70), supply (B3-60), return (50) and delivery (D3S1)
    // of the shop, each for its page.
    void serveOneRecordOfEachPage()
    {
        server.on("GET", u"/api/purchases/70"_s, FakeReply::json(purchaseJson(u"P3-70"_s, 0)));
        server.on("GET", u"/api/batches/B3-60"_s, FakeReply::json(batchJson(u"B3-60"_s, 0)));
        server.on("GET", u"/api/returns/50"_s,
            FakeReply::json(R"({"id":50,"status":0,"shop_id":3,"total_amount":400})"));
        server.on("GET", u"/api/deliveries/D3S1"_s,
            FakeReply::json(R"({"id":61,"reference":"D3S1","status":0,"shop_id":3})"));
    }
    // The POSTs to `path` (the lists GET the same paths).
    QList<FakeRequest> postsTo(const QString &path) const { return server.requestsTo("POST", path); }
    std::optional<FakeRequest> lastTo(const QString &path) const
    {
        const QList<FakeRequest> all = postsTo(path);
        return all.isEmpty() ? std::nullopt : std::optional<FakeRequest>(all.last());
    }
    // A purchase with one free line of 1500, current and ready to save.
    QString draftWithALine()
    {
        HomeActions(*programServices()).prepare(u"New Purchase"_s);
        const QString reference = purchases->purchase().reference;
        purchases->setLineSearch(u"Box"_s);
        purchases->addFreeLine();
        purchases->setLinePrice(0, 1500);
        return reference;
    }

    PurchaseController *purchases = nullptr;
};

TEST_F(PurchaseProgramTest, aPurchaseIsComposedSavedAndMovedOnFromItsPage)
{
    DataController *hub = DataController::instance();
    for (const Sell &sell : offers())
        hub->addSell(sell);
    server.on("GET", u"/api/sells"_s,
        FakeReply::json(
            "{\"data\":[],\"meta\":{\"to\":0,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":0}}"));
    server.on("GET", u"/api/suppliers"_s,
        FakeReply::json("{\"data\":[{\"id\":8,\"name\":\"Grain "
                        "Co\",\"phone\":\"600\",\"shop_id\":3}],\"meta\":{\"to\":0,\"page\":1,\"per_page\":"
                        "20,\"current_page\":1,\"total\":0}}"));
    server.on("GET", u"/api/shops"_s,
        FakeReply::json(
            "{\"data\":[],\"meta\":{\"to\":0,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":0}}"));
    startUp->router()->offAll(u"/businesses/3/purchases?&shop_id=3"_s);
    WAIT_FOR(find(u"purchasesAdd"_s));
    ASSERT_TRUE(click(u"purchasesAdd"_s));
    WAIT_FOR(find(u"purchaseFormPage"_s));
    const QString reference = purchases->purchase().reference;
    EXPECT_TRUE(reference.startsWith(u"P3-"_s)) << reference.toStdString();
    EXPECT_EQ(purchases->purchase().currencyCode, u"XAF"_s);

    // A supplier of the shop, then a contact, then one typed in.
    ASSERT_TRUE(click(u"purchaseFormSupplier"_s));
    WAIT_FOR(find(u"purchaseSupplier_0"_s));
    ASSERT_TRUE(click(u"purchaseSupplier_0"_s));
    WAIT_EQ(purchases->purchase().supplierId, 8);
    EXPECT_TRUE(purchases->hasPickedSupplier(purchases->purchase()));
    Friend ann;
    ann.name = u"Ann"_s;
    ann.phone = u"677"_s;
    ann.friendId = 41;
    purchases->chooseContact(ann);
    EXPECT_EQ(purchases->purchase().supplier->type, u"user"_s);
    EXPECT_EQ(purchases->purchase().supplier->typeId, 41);
    // The earlier supplier's id stays until "Remove".
    EXPECT_EQ(purchases->purchase().supplierId, 8);
    WAIT_FOR(!popupShown(u"purchaseSupplierChooser"_s));
    WAIT_FOR(find(u"purchaseFormRemoveSupplier"_s));
    ASSERT_TRUE(click(u"purchaseFormRemoveSupplier"_s));
    WAIT_FOR(!purchases->purchase().supplier);
    EXPECT_EQ(purchases->purchase().supplierId, 0);
    purchases->setSupplierField(u"name"_s, u"Market lady"_s);
    EXPECT_EQ(purchases->purchase().getTitle(), u"Market lady"_s);

    // An offer, a variant, and a free line whose SKU is scanned.
    ASSERT_TRUE(click(u"purchaseFormAddItem"_s));
    WAIT_FOR(find(u"purchaseOfferRow_0"_s));
    ASSERT_TRUE(click(u"purchaseOfferRow_0"_s));
    WAIT_EQ(purchases->linesOf(purchases->purchase()).size(), 1);
    ASSERT_TRUE(click(u"purchaseVariant_1_1"_s));
    WAIT_EQ(purchases->linesOf(purchases->purchase()).size(), 2);
    EXPECT_DOUBLE_EQ(purchases->purchase().totalAmount, 1700);
    // The variant's price is edited; the total follows.
    purchases->setLinePrice(1, 800);
    EXPECT_DOUBLE_EQ(purchases->purchase().totalAmount, 1800);
    for (QObject *sheet : window->findChildren<QObject *>(u"purchaseOfferPicker"_s))
        if (sheet->inherits("QQuickPopup"))
            QMetaObject::invokeMethod(sheet, "close");
    WAIT_FOR(!popupShown(u"purchaseOfferPicker"_s));
    purchases->setLineSearch(u"Box"_s);
    WAIT_FOR(find(u"purchaseFormNewItem"_s));
    ASSERT_TRUE(click(u"purchaseFormNewItem"_s));
    WAIT_EQ(purchases->linesOf(purchases->purchase()).size(), 3);
    EXPECT_TRUE(purchases->lineSearch().isEmpty());
    // The free line's scanner hands back the code (the line may lie below
    // the window's edge: its scanner is asked directly).
    WAIT_FOR(find(u"purchaseFreeLine_2"_s));
    QObject *scanner = find(u"purchaseFreeLine_2"_s)->findChild<QObject *>(u"purchaseFreeScanner_2"_s);
    ASSERT_NE(scanner, nullptr);
    QMetaObject::invokeMethod(scanner, "open");
    WAIT_FOR(scanner->property("opened").toBool());
    QMetaObject::invokeMethod(scanner, "done", Q_ARG(QVariant, QVariant(u"BOX-77"_s)));
    WAIT_EQ(purchases->lineAt(purchases->purchase(), 2).productSku, u"BOX-77"_s);
    WAIT_FOR(!scanner->property("visible").toBool());
    EXPECT_EQ(purchases->lineAt(purchases->purchase(), 2).productName, u"Box"_s);
    purchases->setLinePrice(2, 350);
    purchases->setLineQuantity(2, 2);
    EXPECT_DOUBLE_EQ(purchases->purchase().totalAmount, 2500);

    server.on("POST", u"/api/purchases"_s, FakeReply::json(purchaseJson(reference, 0)));
    server.on("GET", u"/api/purchases/70"_s, FakeReply::json(purchaseJson(reference, 0)));
    server.on("POST", u"/api/purchase/action/validate/70"_s, FakeReply::json(purchaseJson(reference, 1)));
    server.on("POST", u"/api/purchase/action/delivered/70"_s, FakeReply::json(purchaseJson(reference, 2)));
    ASSERT_TRUE(click(u"purchaseFormSave"_s));
    WAIT_FOR(popupEntered(find(u"purchaseSaveProceed"_s)));
    QObject *question = openPopup(u"purchaseSaveDialog"_s);
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(click(u"purchaseSaveProceed"_s));
    WAIT_FOR(lastTo(u"/api/purchases"_s));
    const std::optional<FakeRequest> posted = lastTo(u"/api/purchases"_s);
    ASSERT_NE(posted->part("api"), nullptr);
    EXPECT_EQ(posted->part("reference")->data, reference.toUtf8());
    EXPECT_TRUE(posted->part("products")->data.contains("BOX-77"));
    WAIT_EQ(lastMessage(), u"Purchase saved"_s);
    ASSERT_FALSE(hub->purchaseList().records().isEmpty());
    EXPECT_EQ(hub->purchaseList().records().first().id, 70);
    EXPECT_EQ(postsTo(u"/api/purchases"_s).size(), 1);

    startUp->router()->offAll(u"/businesses/3/purchases/70?&shop_id=3"_s);
    const QStringList steps { u"Validate"_s, u"Delivered"_s };
    for (qsizetype i = 0; i < steps.size(); ++i) {
        WAIT_EQ(find(u"purchaseStep"_s) ? find(u"purchaseStep"_s)->property("text").toString() : QString(),
            steps.at(i));
        WAIT_FOR(!find(u"workflowConfirmOk"_s));
        ASSERT_TRUE(click(u"purchaseStep"_s));
        confirm(u"workflowConfirmOk"_s);
        WAIT_EQ(purchases->purchase().status, i + 1);
    }
    EXPECT_EQ(lastTo(u"/api/purchase/action/validate/70"_s)->body, "{}");
    // A delivered purchase offers no step labelled "-".
    WAIT_FOR(!find(u"purchaseStep"_s));
    EXPECT_EQ(purchases->purchase().getStatusText(), u"Delivered"_s);
}

TEST_F(PurchaseProgramTest, aSaveWithoutAReplyIsKeptAndSentAgainOnceWithoutApi)
{
    server.on("POST", u"/api/purchases"_s, FakeReply::noReply());
    const QString reference = draftWithALine();
    purchases->save();
    WAIT_EQ(lastMessage(), u"Connection error. Purchase saved locally."_s);
    ASSERT_TRUE(startUp->objectBox()->getPurchase(reference).has_value());
    const Purchase kept = DataController::instance()->purchaseList().records().first();
    EXPECT_EQ(kept.reference, reference);
    EXPECT_EQ(kept.getStatusText(), u"Not saved"_s);

    // A request left without a reply may be recorded twice (Qt sends it once
    // more): the resend is counted on a fresh script.
    server.reset();
    server.on("POST", u"/api/purchases"_s, FakeReply::json(purchaseJson(reference, 0, 71)));
    EXPECT_TRUE(QCoro::waitFor(purchases->saveOld(kept)));
    ASSERT_EQ(postsTo(u"/api/purchases"_s).size(), 1);
    const std::optional<FakeRequest> resent = lastTo(u"/api/purchases"_s);
    ASSERT_TRUE(resent);
    EXPECT_EQ(resent->part("api"), nullptr);
    EXPECT_EQ(resent->part("photos")->data, "[]");
    EXPECT_EQ(DataController::instance()->purchaseList().records().first().id, 71);
    EXPECT_EQ(DataController::instance()->purchaseList().size(), 1);
}

// A refused save keeps the purchase first in the list, with the server's
// message, and stores nothing; a second tap while a save is out sends
// nothing more.
TEST_F(PurchaseProgramTest, aRefusedSaveIsHeldUnstoredAndASecondTapSendsNothing)
{
    server.on("POST", u"/api/purchases"_s, FakeReply::error(422, u"The supplier is closed"_s));
    const QString reference = draftWithALine();
    purchases->save();
    purchases->save();
    WAIT_EQ(lastMessage(), u"The supplier is closed"_s);
    EXPECT_EQ(postsTo(u"/api/purchases"_s).size(), 1);
    EXPECT_FALSE(startUp->objectBox()->getPurchase(reference).has_value());
    EXPECT_EQ(DataController::instance()->purchaseList().records().first().reference, reference);
}

TEST_F(PurchaseProgramTest, cancellingFollowsWhetherTheServerKnowsThePurchase)
{
    server.on("POST", u"/api/purchases"_s, FakeReply::noReply());
    const QString reference = draftWithALine();
    purchases->save();
    WAIT_FOR(startUp->objectBox()->getPurchase(reference).has_value());
    // Never sent: it goes from the store and the list at once, nothing sent.
    QCoro::waitFor(purchases->list().cancel(purchases->purchase()));
    const QList<FakeRequest> sent = server.requests();
    const bool cancelSent = std::any_of(sent.begin(), sent.end(),
        [](const FakeRequest &r) { return r.path.startsWith(u"/api/purchase/action/cancel"_s); });
    EXPECT_FALSE(cancelSent);
    EXPECT_FALSE(startUp->objectBox()->getPurchase(reference).has_value());
    EXPECT_EQ(DataController::instance()->purchaseList().size(), 0);

    // Refused: the row and the record stay as they were, with the message.
    const QByteArray created = purchaseJson(u"P3-1"_s, 0, 72);
    server.on("GET", u"/api/purchases/72"_s, FakeReply::json(created));
    server.on("POST", u"/api/purchase/action/cancel/72"_s, FakeReply::error(409, u"Already delivered"_s));
    ASSERT_TRUE(QCoro::waitFor(purchases->getPurchase(u"72"_s, true)).has_value());
    QCoro::waitFor(purchases->list().cancel(purchases->purchase()));
    EXPECT_EQ(lastMessage(), u"Already delivered"_s);
    EXPECT_EQ(lastTo(u"/api/purchase/action/cancel/72"_s)->body, "{}");
    EXPECT_EQ(purchases->purchase().status, 0);
    EXPECT_EQ(DataController::instance()->purchaseList().records().first().status, 0);
}

TEST_F(PurchaseProgramTest, referencesAreFreeOnThisMachine)
{
    // Each ends with this till's tag.
    const QString till = tillTag(startUp->store()->container(u"settings"_s));
    ASSERT_FALSE(till.isEmpty());
    const QDateTime lastSecond(QDate(2024, 12, 31), QTime(23, 59, 59));
    EXPECT_EQ(purchases->dateReference(lastSecond, 0), u"P202412312359590-"_s + till);
    Purchase taken;
    taken.reference = u"P202412312359590-"_s + till;
    taken.shopId = 3;
    DataController::instance()->addPurchase(taken);
    EXPECT_EQ(purchases->dateReference(lastSecond, 0), u"P202412312359591-"_s + till);
    // The home screen's reference counts the listed purchases and rises past
    // one stored here.
    EXPECT_EQ(HomeActions::purchaseReference(3, 1000, 1), u"P3-1000-1"_s);
    Purchase stored;
    stored.reference = u"P3-1000-2-"_s + till;
    stored.shopId = 3;
    stored.toObjectBox(*startUp->objectBox()->store);
    purchases->startPurchase([](qint64 n) { return HomeActions::purchaseReference(3, 1000, int(n)); });
    EXPECT_EQ(purchases->purchase().reference, u"P3-1000-1-"_s + till);
    purchases->startPurchase([](qint64 n) { return HomeActions::purchaseReference(3, 1000, int(n + 1)); });
    EXPECT_EQ(purchases->purchase().reference, u"P3-1000-3-"_s + till);
}

// The wide table's gear opens the printer settings of the purchase
// documents; the phone list has none.
TEST_F(PurchaseProgramTest, theWideListOpensThePurchasePrinterSettings)
{
    startUp->router()->offAll(u"/businesses/3/purchases"_s);
    WAIT_FOR(find(u"purchasesDesktop"_s));
    ASSERT_TRUE(click(u"purchasesPrinterSettings"_s));
    WAIT_EQ(startUp->router()->location(), u"/printer_settings/purchase"_s);
    WAIT_FOR(find(u"printConfiguration"_s));

    window->resize(390, 844);
    startUp->router()->offAll(u"/businesses/3/purchases"_s);
    WAIT_FOR(find(u"purchasesList"_s));
    EXPECT_EQ(find(u"purchasesPrinterSettings"_s), nullptr);
}

// What the phone list shows: a title typed whole shows a purchase whatever
// the filters; an empty search lets nothing past them; a contact phone typed
// whole finds its purchase.
TEST_F(PurchaseProgramTest, theListSearchNeverBypassesTheFiltersWhenEmpty)
{
    Purchase created;
    created.id = 80;
    created.reference = u"P3-a"_s;
    created.shopId = 3;
    created.status = 0;
    Purchase validated = created;
    validated.id = 81;
    validated.reference = u"P3-b"_s;
    validated.status = 1;
    validated.contactPhone = u"699"_s;
    DataController::instance()->addPurchase(created);
    DataController::instance()->addPurchase(validated);
    purchases->toggleStatus(1);
    const auto references = [this] {
        QStringList out;
        for (const Purchase &p : purchases->getPurchases(3))
            out.append(p.reference);
        return out;
    };
    EXPECT_EQ(references(), QStringList { u"P3-b"_s });
    purchases->setSearch(u"699"_s);
    EXPECT_EQ(references(), QStringList { u"P3-b"_s });
    purchases->toggleStatus(1);
    purchases->toggleStatus(-1);
    EXPECT_EQ(references(), QStringList { u"P3-b"_s });
    purchases->setSearch(QString());
    EXPECT_TRUE(references().isEmpty());
}

TEST_F(PurchaseProgramTest, theListQuerySendsStaffAsUsersAndStatusesAlways)
{
    purchases->toggleFilter(u"validators"_s, 7, 42, u"Jo"_s);
    const QueryMap query = purchases->list().listQuery(purchases->list().pagination, 3);
    EXPECT_EQ(query.value(u"validators"_s), u"[42]"_s);
    EXPECT_EQ(query.value(u"statuses"_s), u"[]"_s);
    EXPECT_EQ(query.value(u"shop_id"_s), u"3"_s);
    EXPECT_EQ(purchases->list().snapshot().ids(u"validators"_s), QList<qint64> { 7 });

    // A chosen offer goes as its id and its item, and narrows the list to the
    // purchases holding that item.
    purchases->toggleSell(offers().first());
    const QueryMap narrowed = purchases->list().listQuery(purchases->list().pagination, 3);
    EXPECT_EQ(narrowed.value(u"sells"_s), u"[5]"_s);
    EXPECT_EQ(narrowed.value(u"purchase_items"_s), u"[\"product:12\"]"_s);
    Purchase rice;
    rice.id = 85;
    rice.reference = u"P3-rice"_s;
    rice.shopId = 3;
    rice.addSell(offers().first());
    Purchase other = rice;
    other.id = 86;
    other.reference = u"P3-other"_s;
    other.products = QList<PurchaseProduct> {};
    DataController::instance()->addPurchase(rice);
    DataController::instance()->addPurchase(other);
    purchases->toggleFilter(u"validators"_s, 7, 42, u"Jo"_s);
    const QList<Purchase> shown = purchases->getPurchases(3);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().reference, u"P3-rice"_s);
}

// A catalogue line's quantity stays at one or more; a minus at one removes
// it; a cancelled scan keeps the SKU.
TEST_F(PurchaseProgramTest, lineEditsKeepQuantitiesAndTotalsSound)
{
    HomeActions(*programServices()).prepare(u"New Purchase"_s);
    purchases->addSell(offers().first());
    purchases->setLinePrice(0, 1500);
    purchases->setLineQuantity(0, 4);
    EXPECT_DOUBLE_EQ(purchases->purchase().totalAmount, 6000);
    purchases->setLineQuantity(0, 0);
    EXPECT_EQ(purchases->lineAt(purchases->purchase(), 0).quantity, 4);
    purchases->addFreeLine();
    EXPECT_FALSE(purchases->scanLineSku(1, u"-1"_s));
    EXPECT_TRUE(purchases->lineAt(purchases->purchase(), 1).productSku.isEmpty());
    // A free line's minus stays at one.
    purchases->lessOfLine(1, 1);
    EXPECT_EQ(purchases->linesOf(purchases->purchase()).size(), 2);
    purchases->setLineQuantity(0, 1);
    purchases->lessOfLine(0, 1);
    ASSERT_EQ(purchases->linesOf(purchases->purchase()).size(), 1);
    EXPECT_DOUBLE_EQ(purchases->purchase().totalAmount, 0);
}

TEST_F(PurchaseProgramTest, aSupplyIsReceivedAgainstAValidatedPurchaseAndJoinsIt)
{
    BatchController *batches = BatchController::instance();
    ASSERT_NE(batches, nullptr);
    DataController *hub = DataController::instance();
    hub->addPurchase(validatedPurchase());
    server.on("GET", u"/api/purchases"_s,
        FakeReply::json(
            "{\"data\":[],\"meta\":{\"to\":0,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":0}}"));
    // The reference counts the shop's listed supplies and rises past one taken.
    EXPECT_EQ(BatchController::supplyReference(12, QDate(2024, 3, 5), 3), u"B12-2024-3-5-4"_s);
    const QDate today = QDate::currentDate();
    const QString till = tillTag(startUp->store()->container(u"settings"_s));
    Batch taken;
    taken.reference = taggedReference(BatchController::supplyReference(3, today, 1), till);
    taken.shopId = 3;
    taken.status = 0;
    hub->addBatch(taken);

    // A tablet held upright shows the list of cards.
    window->resize(820, 1180);
    startUp->router()->offAll(u"/businesses/3/purchases?&shop_id=3"_s);
    WAIT_FOR(find(u"workflowTileTop"_s));
    ASSERT_TRUE(click(u"workflowTileTop"_s));
    WAIT_FOR(find(u"purchaseNewSupply"_s));
    ASSERT_TRUE(click(u"purchaseNewSupply"_s));
    WAIT_FOR(find(u"batchFormPage"_s));
    EXPECT_EQ(
        batches->batch().reference, taggedReference(BatchController::supplyReference(3, today, 2), till));
    EXPECT_EQ(batches->batch().purchaseId, 70);
    EXPECT_EQ(batches->batch().supplierId, 8);

    // The lines come with what is left to receive; nothing left, no line.
    batches->togglePurchaseLine(1);
    EXPECT_TRUE(batches->linesOf(batches->batch()).isEmpty());
    EXPECT_TRUE(batches->scanLine(u"RICE"_s));
    ASSERT_EQ(batches->linesOf(batches->batch()).size(), 1);
    // The form draws the line it took in.
    WAIT_FOR(find(u"batchLine_0"_s));
    BatchProduct line = batches->lineAt(batches->batch(), 0);
    EXPECT_EQ(line.quantity, 3);
    // Those 3 at the purchase's unit price, not the 5 the purchase line's
    // amount counts; the form's total says so.
    EXPECT_DOUBLE_EQ(line.totalAmount, 900);
    EXPECT_DOUBLE_EQ(batches->batch().totalAmount, 900);
    WAIT_EQ(find(u"batchFormTotal"_s) ? find(u"batchFormTotal"_s)->property("text").toString() : QString(),
        batches->priceText(batches->batch(), 900));
    batches->setLineQuantity(0, 4);
    EXPECT_EQ(batches->lineAt(batches->batch(), 0).quantity, 3);
    batches->setLineQuantity(0, 2);
    EXPECT_DOUBLE_EQ(batches->batch().totalAmount, 600);
    batches->setLineExpiry(0, QDateTime(QDate(2030, 1, 2), QTime(15, 0)));
    // A dialog closed without a choice keeps the date.
    batches->setLineExpiry(0, QDateTime());
    EXPECT_TRUE(
        batches->lineAt(batches->batch(), 0).expirationDate.toText().startsWith(u"2030-01-02 00:00:00"_s));

    const QString reference = batches->batch().reference;
    server.on("POST", u"/api/batches"_s, FakeReply::json(batchJson(reference, 0)));
    server.on("GET", u"/api/batches/"_s + reference, FakeReply::json(batchJson(reference, 0)));
    server.on("POST", u"/api/batch/action/validate/60"_s, FakeReply::json(batchJson(reference, 1)));
    server.on("POST", u"/api/batch/action/process/60"_s, FakeReply::json(batchJson(reference, 2)));
    server.on("POST", u"/api/batch/action/delivered/60"_s, FakeReply::json(batchJson(reference, 3)));
    WAIT_FOR(find(u"batchFormSave"_s));
    ASSERT_TRUE(click(u"batchFormSave"_s));
    confirm(u"batchSaveProceed"_s);
    WAIT_FOR(lastTo(u"/api/batches"_s));
    EXPECT_NE(lastTo(u"/api/batches"_s)->part("api"), nullptr);
    EXPECT_EQ(lastTo(u"/api/batches"_s)->part("purchase_id")->data, "70");
    WAIT_EQ(batches->batch().id, 60);
    // The form closes with the supply, which joins the purchase's supplies.
    WAIT_FOR(!popupShown(u"batchSaveDialog"_s));
    ASSERT_TRUE(click(u"batchFormBack"_s));
    WAIT_FOR(!find(u"batchFormPage"_s));
    const auto joined = [hub] {
        for (const Purchase &p : hub->purchaseList().records())
            if (p.reference == u"P3-70" && p.batches && p.batches->size() == 1)
                return true;
        return false;
    };
    WAIT_FOR(joined());

    window->resize(1440, 900);
    startUp->router()->offAll(u"/businesses/3/batches/"_s + reference + u"?refresh=1"_s);
    const QStringList steps { u"Validate"_s, u"Process"_s, u"Delivered"_s };
    for (qsizetype i = 0; i < steps.size(); ++i) {
        WAIT_EQ(find(u"batchStep"_s) ? find(u"batchStep"_s)->property("text").toString() : QString(),
            steps.at(i));
        WAIT_FOR(!find(u"workflowConfirmOk"_s));
        ASSERT_TRUE(click(u"batchStep"_s));
        confirm(u"workflowConfirmOk"_s);
        WAIT_EQ(batches->batch().status, i + 1);
    }
    WAIT_FOR(!find(u"batchStep"_s));
}

TEST_F(PurchaseProgramTest, aSupplySavedWithoutAReplyIsKeptToldAndSentAgainOnce)
{
    BatchController *batches = BatchController::instance();
    server.on("POST", u"/api/batches"_s, FakeReply::noReply());
    batches->prepareNew();
    batches->choosePurchase(validatedPurchase());
    batches->togglePurchaseLine(0);
    const QString reference = batches->batch().reference;
    batches->save();
    WAIT_EQ(
        lastMessage(), u"No internet access. The supply is kept on this device and will be sent again."_s);
    ASSERT_TRUE(startUp->objectBox()->getBatch(reference).has_value());
    const Batch kept = DataController::instance()->batchList().records().first();
    EXPECT_EQ(kept.getStatusText(), u"Not saved"_s);
    server.reset();
    server.on("POST", u"/api/batches"_s, FakeReply::json(batchJson(reference, 0, 61)));
    EXPECT_TRUE(QCoro::waitFor(batches->saveOld(kept)));
    ASSERT_EQ(postsTo(u"/api/batches"_s).size(), 1);
    EXPECT_EQ(lastTo(u"/api/batches"_s)->part("api"), nullptr);
    EXPECT_EQ(DataController::instance()->batchList().records().first().id, 61);
}

// The home screen's entries make a fresh record current, then open its form;
// what the form saves is in the hub.
TEST_F(PurchaseProgramTest, theHomeEntriesOpenAFreshRecordsForm)
{
    HomeActions actions(*programServices());
    purchases->setLineSearch(u"Old"_s);
    actions.prepare(u"New Purchase"_s);
    startUp->router()->offAll(actions.routeFor(u"New Purchase"_s, 3, 77));
    WAIT_FOR(find(u"purchaseFormPage"_s));
    const QString reference = purchases->purchase().reference;
    EXPECT_TRUE(reference.startsWith(u"P3-"_s));
    EXPECT_TRUE(purchases->linesOf(purchases->purchase()).isEmpty());
    EXPECT_TRUE(purchases->lineSearch().isEmpty());
    purchases->addFreeLine();
    server.on("POST", u"/api/purchases"_s, FakeReply::json(purchaseJson(reference, 0)));
    purchases->save();
    WAIT_FOR(!DataController::instance()->purchaseList().records().isEmpty()
        && DataController::instance()->purchaseList().records().first().id == 70);

    BatchController *batches = BatchController::instance();
    actions.prepare(u"New Supply"_s);
    startUp->router()->offAll(actions.routeFor(u"New Supply"_s, 3, 77));
    WAIT_FOR(find(u"batchFormPage"_s));
    EXPECT_TRUE(batches->batch().reference.startsWith(u"B3-"_s));
    EXPECT_FALSE(batches->hasPurchase(batches->batch()));
    // Without its purchase the supply offers no "Save".
    WAIT_FOR(find(u"batchFormPurchase"_s));
    EXPECT_EQ(find(u"batchFormSave"_s), nullptr);
}

// An empty search lets no supply without a reference past the filters.
TEST_F(PurchaseProgramTest, anEmptySupplySearchNeverBypassesTheFilters)
{
    BatchController *batches = BatchController::instance();
    Batch unnamed;
    unnamed.shopId = 3;
    unnamed.status = 0;
    DataController::instance()->addBatch(unnamed);
    batches->toggleStatus(1);
    EXPECT_TRUE(batches->getBatches(3).isEmpty());
    batches->toggleStatus(1);
    EXPECT_EQ(batches->getBatches(3).size(), 1);
}

// Offline the phone list turns through the store's pages of the shop, each
// counted under the filters, and asks the server nothing.
TEST_F(PurchaseProgramTest, thePhoneListTurnsThroughTheStoredPagesOffline)
{
    for (int i = 1; i <= 25; ++i) {
        Purchase kept;
        kept.id = 100 + i;
        kept.reference = u"P3-%1"_s.arg(i);
        kept.shopId = 3;
        kept.status = i <= 5 ? PurchaseStatus::Validated : PurchaseStatus::Created;
        kept.toObjectBox(*startUp->objectBox()->store);
    }
    Purchase elsewhere;
    elsewhere.id = 99;
    elsewhere.reference = u"P9-1"_s;
    elsewhere.shopId = 9;
    elsewhere.toObjectBox(*startUp->objectBox()->store);
    DataController::instance()->setMode(DataController::Offline);
    const auto listAsked = [this] {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [](const FakeRequest &r) { return r.path == u"/api/purchases"; });
    };
    const qsizetype asked = listAsked();

    window->resize(390, 844);
    startUp->router()->offAll(u"/businesses/3/purchases?&shop_id=3"_s);
    WAIT_FOR(find(u"purchasesCount"_s));
    WAIT_EQ(find(u"purchasesCount"_s)->property("text").toString(), u"Total: 20/25"_s);
    WAIT_FOR(!purchases->loadingLocal());
    purchases->more(3);
    WAIT_EQ(find(u"purchasesCount"_s)->property("text").toString(), u"Total: 25/25"_s);
    WAIT_FOR(!purchases->loadingLocal());
    // The last page was short: the list reads no further.
    EXPECT_EQ(purchases->localPagination().to, 0);

    // Under a status the store counts and pages alike.
    purchases->toggleStatus(PurchaseStatus::Validated);
    purchases->start(3);
    WAIT_EQ(purchases->localPagination().total, 5);
    WAIT_EQ(find(u"purchasesCount"_s)->property("text").toString(), u"Total: 5/5"_s);
    EXPECT_EQ(listAsked(), asked);
}

// The returns, purchases and supplies lists ask for the shop's figures of
// the periods on opening: the week's card shows what the server summed.
TEST_F(PurchaseProgramTest, theListsCardsShowTheShopsFiguresOnOpening)
{
    window->resize(390, 844);
    server.on("GET", u"/api/v1/shops/3"_s,
        FakeReply::json(
            R"({"id":3,"currency_code":"XAF","week_purchases":5000,"week_batches":700,"week_returns":300})"));
    const QByteArray empty
        = "{\"data\":[],\"meta\":{\"to\":0,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":0}}";
    server.on("GET", u"/api/batches"_s, FakeReply::json(empty));
    server.on("GET", u"/api/returns"_s, FakeReply::json(empty));
    const struct
    {
        QString route, card;
        double week;
    } cases[] = {
        { u"/businesses/3/purchases?&shop_id=3"_s, u"weekPurchases"_s, 5000 },
        { u"/businesses/3/batches?&shop_id=3"_s, u"weekBatches"_s, 700 },
        { u"/businesses/3/returns?&shop_id=3"_s, u"weekReturns"_s, 300 },
    };
    const auto figure = [this](const QString &card) {
        QQuickItem *shown = shownItemUnder(find(card), u"figure"_s);
        return shown ? shown->property("text").toString() : QString();
    };
    qsizetype asked = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.route.toStdString());
        startUp->router()->offAll(c.route);
        WAIT_FOR(server.requestsTo("GET", u"/api/v1/shops/3"_s).size() > asked);
        asked = server.requestsTo("GET", u"/api/v1/shops/3"_s).size();
        const FakeRequest shopAsked = server.requestsTo("GET", u"/api/v1/shops/3"_s).last();
        for (const QString &period : { u"today"_s, u"week"_s, u"month"_s, u"year"_s })
            EXPECT_EQ(shopAsked.queryValue(period), u"1"_s) << period.toStdString();
        WAIT_EQ(figure(c.card), formatPrice(u"XAF"_s, c.week));
    }
}

// "Share" on a purchase's, a supply's, a return's and a delivery's page
// shows the share page with the record's link, as a code to scan, over the
// page that stays.
TEST_F(PurchaseProgramTest, theRecordPagesShareTheirLink)
{
    serveOneRecordOfEachPage();
    BatchController *batches = BatchController::instance();
    ReturnController *returns = ReturnController::instance();
    DeliveryController *deliveries = DeliveryController::instance();
    const struct
    {
        QString route, button, popup;
        std::function<QString()> link;
    } cases[] = {
        { u"/businesses/3/purchases/70?&shop_id=3"_s, u"purchasePageShare"_s, u"purchasePageSharePopup"_s,
            [this] { return purchases->shareLink(purchases->purchase()); } },
        { u"/businesses/3/batches/B3-60?&shop_id=3&refresh=1"_s, u"batchPageShare"_s,
            u"supplyPageSharePopup"_s, [batches] { return batches->shareLink(batches->batch()); } },
        { u"/businesses/3/returns/50"_s, u"returnPageShare"_s, u"returnPageSharePopup"_s,
            [returns] { return returns->shareLink(returns->orderReturn()); } },
        { u"/businesses/3/deliveries/D3S1"_s, u"deliveryPageShare"_s, u"deliveryPageSharePopup"_s,
            [deliveries] { return deliveries->shareLink(deliveries->delivery()); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.route.toStdString());
        startUp->router()->offAll(c.route);
        WAIT_FOR(find(c.button) && find(c.button)->isVisible());
        const QString shownAt = startUp->router()->location();
        ASSERT_TRUE(click(c.button));
        WAIT_FOR(openPopup(c.popup));
        const QString link = c.link();
        EXPECT_FALSE(link.isEmpty());
        EXPECT_EQ(openPopup(c.popup)->property("link").toString(), link);
        // Its code drawn: an image of the link, ready.
        WAIT_FOR(find(u"shareCode"_s) && find(u"shareCode"_s)->property("status").toInt() == 1);
        EXPECT_EQ(startUp->router()->location(), shownAt);
        QMetaObject::invokeMethod(openPopup(c.popup), "close");
        WAIT_FOR(!popupShown(c.popup));
    }
}

// A purchase's page opened for one purchase, then for another: the first
// one's reply, come last, does not take the second's place on its page.
TEST_F(PurchaseProgramTest, aLateReplyForThePageOpenedBeforeLeavesTheOneOpenedSince)
{
    server.on("GET", u"/api/purchases/71"_s, FakeReply::json(purchaseJson(u"P3-71"_s, 0, 71)).delayed(700));
    server.on("GET", u"/api/purchases/72"_s, FakeReply::json(purchaseJson(u"P3-72"_s, 0, 72)));
    startUp->router()->offAll(u"/businesses/3/purchases/71?&shop_id=3"_s);
    WAIT_EQ(server.requestsTo("GET", u"/api/purchases/71"_s).size(), 1);
    startUp->router()->offAll(u"/businesses/3/purchases/72?&shop_id=3"_s);
    const auto shown = [this] {
        QQuickItem *card = find(u"purchasePageCard"_s);
        return card ? card->property("record").value<Purchase>().reference : QString();
    };
    WAIT_EQ(shown(), u"P3-72"_s);
    // The first reply came: its purchase joins the hub's list all the same.
    WAIT_FOR(std::ranges::any_of(DataController::instance()->list<Purchase>().records(),
        [](const Purchase &p) { return p.reference == u"P3-71"_s; }));
    ASSERT_TRUE(nextFrame(window));
    EXPECT_EQ(shown(), u"P3-72"_s);
    EXPECT_EQ(purchases->purchase().reference, u"P3-72"_s);
    EXPECT_EQ(purchases->openState(), 1);
    EXPECT_TRUE(find(u"purchasePageShare"_s));
}

// On a phone in French, a record page's title bar shows its title and each
// of its buttons whole: the buttons that do not fit beside the title stand
// in a row of their own under it.
TEST_F(PurchaseProgramTest, aRecordPagesTitleBarShowsItsTitleAndButtonsWholeOnAPhoneInFrench)
{
    serveOneRecordOfEachPage();
    window->resize(390, 844);
    WAIT_EQ(window->contentItem()->width(), 390.0);
    Translator::instance()->setLanguage(u"fr_FR"_s);
    const struct
    {
        QString route, back, share;
    } cases[] = {
        { u"/businesses/3/purchases/70?&shop_id=3"_s, u"purchaseBack"_s, u"purchasePageShare"_s },
        { u"/businesses/3/batches/B3-60?&shop_id=3&refresh=1"_s, u"batchBack"_s, u"batchPageShare"_s },
        { u"/businesses/3/returns/50"_s, u"returnBack"_s, u"returnPageShare"_s },
        { u"/businesses/3/deliveries/D3S1"_s, u"deliveryBack"_s, u"deliveryPageShare"_s },
    };
    QStringList cut;
    for (const auto &c : cases) {
        startUp->router()->offAll(c.route);
        WAIT_FOR(find(c.share) && find(c.share)->isVisible());
        ASSERT_TRUE(nextFrame(window));
        const QQuickItem *title = find(c.back + u"Title"_s);
        const QQuickItem *actions = find(c.back + u"Actions"_s);
        ASSERT_TRUE(title && actions) << c.back.toStdString();
        if (title->property("truncated").toBool())
            cut << c.back + u": the title \""_s + title->property("text").toString() + u"\""_s;
        if (actions->width() + 0.5 < actions->property("contentWidth").toReal())
            cut << c.back + u": buttons "_s + QString::number(actions->width()) + u" of "_s
                    + QString::number(actions->property("contentWidth").toReal()) + u" wide"_s;
    }
    Translator::instance()->setLanguage(u"en_US"_s);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u"\n"_s).toStdString();
}

// A supply the server sends without its shop record is priced in the
// currency of the shop it belongs to, the open one: its lines and its
// total as its card in the list is.
TEST_F(PurchaseProgramTest, aSupplysPagePricesItsLinesAndTotalInTheShopsCurrency)
{
    server.on("GET", u"/api/batches/B3-61"_s,
        FakeReply::json(R"({"id":61,"reference":"B3-61","status":1,"shop_id":3,"total_amount":6720,
            "products":[{"id":1,"quantity":24,"quantity_left":24,"total_amount":6720,"status":1,
                "type":"product","type_id":12,"product":{"id":12,"title":"Rice"},
                "purchase_item_id":90,"purchase_item":{"id":90,"quantity":24,"unit_price":280,
                    "total_amount":6720}}]})"));
    startUp->router()->offAll(u"/businesses/3/batches/B3-61?&shop_id=3&refresh=1"_s);
    WAIT_FOR(find(u"batchPageTotal"_s) && find(u"batchPageCard"_s));
    WAIT_EQ(find(u"batchPageTotal"_s)->property("text").toString().toStdString(),
        formatPrice(u"XAF"_s, 6720).toStdString());
    QStringList shown;
    std::function<void(QQuickItem *)> read = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickText"))
            shown.append(item->property("text").toString());
        for (QQuickItem *child : item->childItems())
            read(child);
    };
    read(find(u"batchPageCard"_s));
    EXPECT_TRUE(shown.contains(u"24 x "_s + formatPrice(u"XAF"_s, 280)))
        << shown.join(u" | "_s).toStdString();
    EXPECT_TRUE(shown.contains(formatPrice(u"XAF"_s, 6720))) << shown.join(u" | "_s).toStdString();
}

// The chat buttons of the two pages open the conversation about the record
// shown, on the chat's own page.
TEST_F(PurchaseProgramTest, thePageChatButtonsOpenTheConversationAboutTheRecord)
{
    server.on("GET", u"/api/purchases/70"_s, FakeReply::json(purchaseJson(u"P3-70"_s, 0)));
    server.on("GET", u"/api/batches/B3-60"_s, FakeReply::json(batchJson(u"B3-60"_s, 0)));
    struct Case
    {
        QString route;
        QString button;
        QString type;
        qint64 id;
    };
    const Case cases[] = {
        { u"/businesses/3/purchases/70?&shop_id=3"_s, u"purchasePageChat"_s, u"purchase"_s, 70 },
        { u"/businesses/3/batches/B3-60?&shop_id=3&refresh=1"_s, u"batchPageChat"_s, u"batch"_s, 60 },
    };
    ASSERT_NE(ChatController::instance(), nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        startUp->router()->offAll(c.route);
        WAIT_FOR(find(c.button));
        ASSERT_TRUE(click(c.button));
        WAIT_EQ(startUp->router()->location(), u"/chats/0/%1/%2"_s.arg(c.type).arg(c.id));
        WAIT_FOR(find(u"chatPage"_s));
        EXPECT_EQ(ChatController::instance()->chat().type, c.type);
        EXPECT_EQ(ChatController::instance()->chat().typeId, c.id);
    }
}

// "Confirm reception" shows on a purchase in status 5 to its user, its
// receiver and its supplier's user; the purchase's user confirms the
// reception, the others the delivery. "Continue" records nothing.
TEST_F(PurchaseProgramTest, theReceptionDialogFollowsWhoConfirms)
{
    const qint64 me = AuthController::instance()->user().id;
    const auto awaiting = [me](qint64 status, const QString &who) {
        Purchase p = validatedPurchase();
        p.status = status;
        if (who == u"user")
            p.userId = me;
        if (who == u"receiver") {
            User receiver;
            receiver.id = me;
            p.receiver = receiver;
            p.receiverId = me;
        }
        if (who == u"supplier") {
            p.supplier->type = u"user"_s;
            p.supplier->typeId = me;
        }
        return p;
    };
    struct Case
    {
        qint64 status;
        QString who;
        bool shown;
    };
    const Case cases[] = {
        { 5, u"user"_s, true },
        { 5, u"receiver"_s, true },
        { 5, u"supplier"_s, true },
        { 5, u"nobody"_s, false },
        { 2, u"user"_s, false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(purchases->showsReception(awaiting(c.status, c.who)), c.shown)
            << c.status << " " << c.who.toStdString();

    const struct
    {
        QString who;
        QString title;
        bool note;
    } dialogs[] = {
        { u"user"_s, u"Confirm reception"_s, true },
        { u"receiver"_s, u"Confirm delivery"_s, false },
    };
    // A tablet held upright: the list of cards, the unfolded card in reach.
    window->resize(820, 1180);
    for (const auto &d : dialogs) {
        SCOPED_TRACE(d.who.toStdString());
        DataController::instance()->purchaseList().reset();
        DataController::instance()->addPurchase(awaiting(5, d.who));
        startUp->router()->offAll(u"/businesses/3/purchases?&shop_id=3"_s);
        WAIT_FOR(find(u"workflowTileTop"_s));
        ASSERT_TRUE(click(u"workflowTileTop"_s));
        WAIT_FOR(find(u"purchaseConfirmReception"_s));
        ASSERT_TRUE(click(u"purchaseConfirmReception"_s));
        // The dialog belongs to the card's button, made by the card's loader.
        const QPointer<QObject> dialog
            = find(u"purchaseConfirmReception"_s)->findChild<QObject *>(u"receptionDialog"_s);
        ASSERT_NE(dialog, nullptr);
        WAIT_FOR(dialog->property("opened").toBool());
        EXPECT_EQ(dialog->property("title").toString(), d.title);
        EXPECT_EQ(find(u"receptionInstruction"_s) != nullptr, d.note);
        EXPECT_EQ(find(u"receptionReference"_s)->property("text").toString(), u"#P3-70"_s);
        const qsizetype sent = postsTo(u"/api/purchases"_s).size();
        ASSERT_TRUE(click(u"receptionContinue"_s));
        WAIT_FOR(!dialog || !dialog->property("visible").toBool());
        EXPECT_EQ(postsTo(u"/api/purchases"_s).size(), sent);
    }
}

// The page's totals: a purchase brought to an address shows its delivery fee
// and sub total above the total, one without only the total. The total is the
// lines' amount and the fee, on the page's panel as on its card.
TEST_F(PurchaseProgramTest, thePagesTotalsFollowTheDeliveryAddress)
{
    server.on("GET", u"/api/purchases/70"_s,
        FakeReply::json(
            "{\"id\":70,\"reference\":\"P3-70\",\"status\":0,\"shop_id\":3,\"currency_code\":\"XAF\","
            "\"transport\":500,\"total\":2000,\"total_amount\":2000,\"delivery_address\":{\"id\":4},"
            "\"creator\":{\"id\":14,\"firstname\":\"Ama\",\"name\":\"Ama "
            "Mensah\"},\"validator\":{\"id\":15}}"));
    server.on("GET", u"/api/purchases/71"_s, FakeReply::json(purchaseJson(u"P3-71"_s, 0, 71)));
    startUp->router()->offAll(u"/businesses/3/purchases/70?&shop_id=3"_s);
    WAIT_FOR(find(u"purchasePageFee"_s));
    EXPECT_EQ(find(u"purchasePageFee"_s)->property("text").toString(), formatPrice(u"XAF"_s, 500));
    EXPECT_EQ(find(u"purchasePageSubTotal"_s)->property("text").toString(), formatPrice(u"XAF"_s, 2000));
    EXPECT_EQ(find(u"purchasePageTotal"_s)->property("text").toString(), formatPrice(u"XAF"_s, 2500));
    WAIT_FOR(find(u"purchaseCardTotal"_s));
    EXPECT_EQ(find(u"purchaseCardTotal"_s)->property("text").toString(),
        u"Purchase total: "_s + formatPrice(u"XAF"_s, 2500));
    // The people who handled it, each a row whose tap opens their card.
    WAIT_FOR(find(u"purchaseStaff_Cashier"_s));
    EXPECT_EQ(
        shownItemUnder(find(u"purchaseStaff_Cashier"_s), u"value"_s)->property("text").toString(), u"Ama"_s);
    EXPECT_EQ(
        shownItemUnder(find(u"purchaseStaff_Validator"_s), u"value"_s)->property("text").toString(), u"-"_s);
    EXPECT_EQ(find(u"purchaseStaff_Shipper"_s), nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(find(u"purchaseStaff_Cashier"_s), "clicked"));
    WAIT_FOR(openPopup(u"userQuickView"_s));
    EXPECT_EQ(openPopup(u"userQuickView"_s)->property("title").toString(), u"Ama Mensah"_s);
    QMetaObject::invokeMethod(openPopup(u"userQuickView"_s), "close");
    WAIT_FOR(!popupShown(u"userQuickView"_s));

    startUp->router()->offAll(u"/businesses/3/purchases/71?&shop_id=3"_s);
    WAIT_EQ(purchases->purchase().id, 71);
    WAIT_FOR(find(u"purchasePageTotal"_s));
    EXPECT_EQ(find(u"purchasePageFee"_s), nullptr);
    EXPECT_EQ(find(u"purchasePageSubTotal"_s), nullptr);
}

} // namespace

// The product picker pages the shop's own offers without services and
// unfolds a product's variants; a variant chosen is an offer of its own,
// sent as its item, and "Reset" keeps it.
TEST_F(PurchaseProgramTest, theFilterSheetsProductPickerChoosesAVariantThatResetKeeps)
{
    for (const Sell &offer : offers())
        DataController::instance()->addSell(offer);
    server.on("GET", u"/api/sells"_s,
        FakeReply::json(
            "{\"data\":[],\"meta\":{\"to\":0,\"page\":1,\"per_page\":50,\"current_page\":1,\"total\":0}}"));
    startUp->router()->offAll(u"/businesses/3/purchases?&shop_id=3"_s);
    WAIT_FOR(find(u"purchasesDesktopFilterButton"_s));
    ASSERT_TRUE(click(u"purchasesDesktopFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"purchasePicker_sells"_s)));
    for (const char *key : { "statuses", "suppliers", "creators", "validators", "sells" })
        EXPECT_NE(find(u"purchasePicker_"_s + QLatin1StringView(key)), nullptr) << key;
    ASSERT_TRUE(click(u"purchasePicker_sells"_s));
    WAIT_FOR(popupEntered(find(u"purchasePickerVariant_1_1"_s)));
    const QList<FakeRequest> asked = server.requestsTo("GET", u"/api/sells"_s);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.last().queryValue(u"my"_s), u"true"_s);
    EXPECT_EQ(asked.last().queryValue(u"no_service"_s), u"true"_s);
    EXPECT_EQ(asked.last().queryValue(u"per_page"_s), u"50"_s);
    EXPECT_EQ(find(u"purchasePickerVariant_1_1"_s)->property("text").toString(), u"L"_s);
    ASSERT_TRUE(click(u"purchasePickerVariant_1_1"_s));
    WAIT_FOR(find(u"purchasePickerVariant_1_1"_s)->property("highlighted").toBool());
    EXPECT_EQ(purchases->list().listQuery(purchases->list().pagination, 3).value(u"purchase_items"_s),
        u"[\"variant:32\"]"_s);
    // A second tap gives it up, a third chooses it again.
    ASSERT_TRUE(click(u"purchasePickerVariant_1_1"_s));
    WAIT_FOR(!find(u"purchasePickerVariant_1_1"_s)->property("highlighted").toBool());
    ASSERT_TRUE(click(u"purchasePickerVariant_1_1"_s));
    WAIT_FOR(find(u"purchasePickerVariant_1_1"_s)->property("highlighted").toBool());
    ASSERT_TRUE(click(u"purchasePickerClose_sells"_s));
    WAIT_FOR(!find(u"purchasePickerVariant_1_1"_s));
    WAIT_EQ(find(u"purchasePickerTitle_sells"_s)->property("text").toString(), u"Shirt - L"_s);

    ASSERT_TRUE(click(u"purchaseFilterReset"_s));
    WAIT_FOR(!popupShown(u"purchaseFilterSheet"_s));
    WAIT_FOR(!server.requestsTo("GET", u"/api/purchases"_s).isEmpty());
    EXPECT_EQ(server.requestsTo("GET", u"/api/purchases"_s).last().queryValue(u"purchase_items"_s),
        u"[\"variant:32\"]"_s);
}

// The wide table sorts by the keys the server orders purchases by.
TEST_F(PurchaseProgramTest, theWideTableSortsByTheServersDateKeys)
{
    startUp->router()->offAll(u"/businesses/3/purchases?&shop_id=3"_s);
    QObject *model = nullptr;
    WAIT_FOR((model = window->findChild<QObject *>(u"purchasesTableModel"_s)) != nullptr);
    auto *table = model->property("table").value<PagedTableModel *>();
    ASSERT_NE(table, nullptr);
    for (const QString &key : { u"created_at"_s, u"delivery_at"_s }) {
        int column = -1;
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->columnKey(c) == key)
                column = c;
        ASSERT_GE(column, 0) << key.toStdString();
        EXPECT_TRUE(table->columnSortable(column));
        table->cycleSort(column);
        WAIT_FOR(!server.requestsTo("GET", u"/api/purchases"_s).isEmpty()
            && server.requestsTo("GET", u"/api/purchases"_s).last().queryValue(u"order_by"_s) == key);
        const FakeRequest asked = server.requestsTo("GET", u"/api/purchases"_s).last();
        EXPECT_EQ(asked.queryValue(u"direction"_s), u"ASC"_s);
    }
}

// The wide table dates a purchase by the dates it holds, and one it does not
// hold (null or an empty text) not at all: an empty one read as today.
TEST_F(PurchaseProgramTest, theWideTableShowsNoDateAPurchaseDoesNotHold)
{
    server.on("GET", u"/api/purchases"_s,
        FakeReply::json(
            R"({"data":[)"
            R"({"id":70,"reference":"P3-70","status":2,"shop_id":3,"total_amount":2500,)"
            R"("purchase_date":"2026-11-20 08:00:00.000","delivery_date":"2026-11-24 15:00:00.000"},)"
            R"({"id":71,"reference":"P3-71","status":0,"shop_id":3,"total_amount":900,)"
            R"("purchase_date":"","delivery_date":null}],)"
            R"("meta":{"current_page":1,"last_page":1,"to":2,"per_page":20,"total":2}})"));
    window->resize(1440, 900);
    WAIT_EQ(window->contentItem()->width(), 1440.0);
    startUp->router()->offAll(u"/businesses/3/purchases?&shop_id=3"_s);
    QObject *model = nullptr;
    WAIT_FOR((model = window->findChild<QObject *>(u"purchasesTableModel"_s)) != nullptr);
    auto *table = model->property("table").value<PagedTableModel *>();
    ASSERT_NE(table, nullptr);
    WAIT_EQ(table->rowCount(), 2);
    const auto cell = [&](int row, const QString &key) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->columnKey(c) == key)
                return table->data(table->index(row, c)).toString();
        return u"no column "_s + key;
    };
    const QString language = currentLanguageCode();
    EXPECT_EQ(cell(0, u"created_at"_s),
        formatDateToShortLocale(QDateTime(QDate(2026, 11, 20), QTime(8, 0)), language, false));
    EXPECT_EQ(cell(0, u"delivery_at"_s),
        formatDateToShortLocale(QDateTime(QDate(2026, 11, 24), QTime(15, 0)), language, false));
    EXPECT_EQ(cell(1, u"created_at"_s), QString());
    EXPECT_EQ(cell(1, u"delivery_at"_s), QString());
}

// The wide table's "Supplies": the count opens the purchase's supplies,
// each carrying its purchase; a validated purchase offers "New Supply" in
// that column's menu and in the row menu, which opens the supply form on it.
TEST_F(PurchaseProgramTest, theWideTablesSuppliesColumnListsAndStartsSupplies)
{
    const QByteArray validated = validatedWithASupply();
    server.on("GET", u"/api/purchases"_s,
        FakeReply::json("{\"data\":[" + validated + "," + purchaseJson(u"P3-71"_s, 0, 71)
            + "],\"meta\":{\"to\":2,\"page\":1,\"per_page\":20,\"current_page\":1,\"total\":2}}"));
    window->resize(1440, 900);
    startUp->router()->offAll(u"/businesses/3/purchases?&shop_id=3"_s);
    WAIT_FOR(find(u"rowSupplies_0"_s) && find(u"rowSupplies_1"_s));
    EXPECT_EQ(find(u"rowSupplies_0"_s)->property("text").toString(), u"(1)"_s);
    EXPECT_EQ(find(u"rowSupplies_1"_s)->property("text").toString(), u"(0)"_s);
    // A purchase still to validate takes no supply: no menu to open.
    EXPECT_EQ(find(u"suppliesMenuButton_1"_s), nullptr);
    WAIT_FOR(click(u"rowMenuButton_1"_s)
        && waits::until([this] { return find(u"rowAction_share"_s) != nullptr; }, 1000));
    EXPECT_EQ(find(u"rowAction_newSupply"_s), nullptr);
    QTest::keyClick(window, Qt::Key_Escape);
    WAIT_FOR(!find(u"rowAction_share"_s));

    // The supplies sheet: one card per supply, which knows its purchase.
    ASSERT_TRUE(click(u"rowSupplies_0"_s));
    WAIT_FOR(find(u"purchaseSupplyCard_0"_s));
    QObject *card = find(u"purchaseSupplyCard_0"_s)->property("item").value<QObject *>();
    ASSERT_NE(card, nullptr);
    const Batch shown = card->property("record").value<Batch>();
    EXPECT_EQ(shown.reference, u"B3-1"_s);
    ASSERT_TRUE(shown.purchase);
    EXPECT_EQ(shown.purchase->reference, u"P3-70"_s);
    QObject *sheet = window->findChild<QObject *>(u"purchaseSuppliesSheet"_s);
    ASSERT_NE(sheet, nullptr);
    QMetaObject::invokeMethod(sheet, "close");
    WAIT_FOR(!find(u"purchaseSupplyCard_0"_s));

    // "New Supply" from the column's menu and from the row menu alike.
    for (const QString &button : { u"suppliesMenuButton_0"_s, u"rowMenuButton_0"_s }) {
        startUp->router()->offAll(u"/businesses/3/purchases?&shop_id=3"_s);
        WAIT_FOR(find(button));
        WAIT_FOR(click(button)
            && waits::until([this] { return find(u"rowAction_newSupply"_s) != nullptr; }, 1000));
        ASSERT_TRUE(click(u"rowAction_newSupply"_s));
        WAIT_FOR(find(u"batchFormPage"_s));
        BatchController *batches = BatchController::instance();
        EXPECT_EQ(batches->batch().purchaseId, 70) << button.toStdString();
        EXPECT_EQ(batches->batch().supplierId, 8) << button.toStdString();
        EXPECT_TRUE(batches->batch().reference.startsWith(u"B3-"_s)) << button.toStdString();
    }
}

// The purchase card heads with the supplier's picture and, opened, shows
// each supply received against it as that supply's own card, which knows
// its purchase and offers its buttons.
TEST_F(PurchaseProgramTest, thePurchaseCardShowsItsSuppliesAsTheirCards)
{
    const QByteArray validated = validatedWithASupply();
    server.on("GET", u"/api/purchases/70"_s, FakeReply::json(validated));
    startUp->router()->offAll(u"/businesses/3/purchases/70?&shop_id=3"_s);
    WAIT_FOR(find(u"purchasePageCard"_s));
    QQuickItem *card = find(u"purchasePageCard"_s);
    WAIT_FOR(shownItemUnder(card, u"purchaseCardPicture"_s) != nullptr);
    WAIT_FOR(shownItemUnder(card, u"purchaseCardSupply_0"_s) != nullptr);
    QObject *supply = shownItemUnder(card, u"purchaseCardSupply_0"_s)->property("item").value<QObject *>();
    ASSERT_NE(supply, nullptr);
    EXPECT_EQ(supply->objectName(), u"batchCard"_s);
    const Batch shown = supply->property("record").value<Batch>();
    EXPECT_EQ(shown.reference, u"B3-1"_s);
    ASSERT_TRUE(shown.purchase);
    EXPECT_EQ(shown.purchase->reference, u"P3-70"_s);
    EXPECT_FALSE(supply->property("showItems").toBool());
}
