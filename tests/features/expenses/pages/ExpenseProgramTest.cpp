// Expenses, the income statement and promotions as the running program
// makes them: start-up's controllers, hub and store, its router and window,
// over the fake server.

#include "app/StartUp.h"
#include "controllers/DataController.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/PagedTableModel.h"
#include "core/format/Format.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/ObjectBox.h"
#include "database/objectbox/Promotion.h"
#include "database/objectbox/PromotionItem.h"
#include "database/objectbox/Sell.h"
#include "features/expenses/controllers/ExpenseController.h"
#include "features/listings/controllers/SellController.h"
#include "features/orders/pages/OrderRows.h"
#include "features/promotions/controllers/PromotionController.h"
#include "models/Category.h"
#include "models/Expense.h"
#include "models/ExpenseCategory.h"
#include "models/Photo.h"
#include "models/Product.h"
#include "models/Promotion.h"
#include "models/Sell.h"
#include "models/Warehouse.h"
#include "platform/media/LocalFiles.h"
#include "support/FakeServer.h"
#include "support/Frames.h"
#include "support/ProgramOptions.h"
#include "support/ProgramWindow.h"
#include "support/ShopOwner.h"
#include "support/TempDir.h"

#include "support/Waits.h"
#include "utils/Router.h"
#include "widgets/CountdownModel.h"
#include <functional>

#include <QColor>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray expenseJson(qint64 id, const QString &reference)
{
    return u"{\"id\":%1,\"reference_number\":\"%2\",\"status\":0,\"shop_id\":3,\"amount\":2500,\"currency_code\":\"XAF\"}"_s
        .arg(id)
        .arg(reference)
        .toUtf8();
}

const QByteArray kFlash = "{\"data\":[{\"id\":4,\"name\":\"Flash\",\"shop_id\":3,\"is_flash\":true,"
                          "\"start_date\":\"2024-03-07T09:00:00\",\"end_date\":\"2024-03-09T09:00:00\"}]}";

// A page of the shop's offers: tea without variants, and a shirt whose
// product has the variants S (91) and L (92).
const QByteArray kOffers
    = "{\"data\":[{\"id\":70,\"type\":\"product\",\"type_id\":8,\"shop_id\":3,\"price\":500,\"currency_"
      "code\":\"XAF\","
      "\"sellable\":{\"id\":8,\"title\":\"Green tea\",\"price\":500}},"
      "{\"id\":71,\"type\":\"product\",\"type_id\":9,\"shop_id\":3,\"price\":900,\"currency_code\":\"XAF\","
      "\"sellable\":{\"id\":9,\"title\":\"Red "
      "shirt\",\"price\":900,\"variants\":[{\"id\":91,\"name\":\"S\",\"price\":900},"
      "{\"id\":92,\"name\":\"L\",\"price\":1000}]}}],"
      "\"meta\":{\"to\":2,\"current_page\":1,\"per_page\":50,\"total\":2,\"last_page\":1}}";

class ExpenseProgramTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        server.on("GET", u"/api/promotions"_s, FakeReply::json(kFlash));
        ASSERT_NO_FATAL_FAILURE(startProgram(390, 844));
        // Pages are opened at the phone width, not laid out wide first.
        WAIT_EQ(window->contentItem()->width(), 390.0);
        signInAsShopOwner(theShop(), true);
        expenses = ExpenseController::instance();
        promotions = PromotionController::instance();
        ASSERT_NE(expenses, nullptr);
        ASSERT_NE(promotions, nullptr);
    }
    // The shop the owner signs in to.
    static Shop theShop()
    {
        Shop s;
        s.id = 3;
        s.currencyCode = u"XAF"_s;
        return s;
    }
    // A dialog is no item: it is found among the objects the window's items
    // hold, wherever its page declared it.
    static QObject *heldBy(QQuickItem *under, const QString &name)
    {
        if (QObject *held = under->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
            return held;
        for (QQuickItem *child : under->childItems())
            if (QObject *found = heldBy(child, name))
                return found;
        return nullptr;
    }
    QObject *dialog(const QString &name) const { return heldBy(window->contentItem(), name); }
    // The last request to `path`, and how many went there.
    std::optional<FakeRequest> lastTo(const QString &path) const
    {
        std::optional<FakeRequest> found;
        for (const FakeRequest &r : server.requests())
            if (r.path == path)
                found = r;
        return found;
    }
    qsizetype countTo(const QString &path) const
    {
        const QList<FakeRequest> all = server.requests();
        return std::count_if(
            all.cbegin(), all.cend(), [&path](const FakeRequest &r) { return r.path == path; });
    }

    ExpenseController *expenses = nullptr;
    PromotionController *promotions = nullptr;
};

TEST_F(ExpenseProgramTest, theStartScreenAsksForTheFlashSalesOnce)
{
    // Signed out, the program opens on the login page; signed in, "/" is
    // the start screen, which asks for the flash sales as it comes up.
    EXPECT_FALSE(promotions->flashSalesChecked());
    EXPECT_EQ(countTo(u"/api/promotions"_s), 0);
    startUp->router()->offAll(u"/"_s);
    WAIT_FOR(find(u"splashScreen"_s));
    WAIT_FOR(promotions->flashSalesChecked());
    EXPECT_EQ(countTo(u"/api/promotions"_s), 1);
    const std::optional<FakeRequest> asked = lastTo(u"/api/promotions"_s);
    EXPECT_EQ(asked->queryValue(u"flash"_s), u"1"_s);
    EXPECT_EQ(asked->queryValue(u"has_children"_s), u"1"_s);
    ASSERT_EQ(promotions->flashSales().size(), 1);
    EXPECT_TRUE(promotions->hasFlashSales());
}

TEST_F(ExpenseProgramTest, theExpenseListAsksItsPageShowsTheTotalAndReadsTheStoreOffline)
{
    server.on("GET", u"/api/expenses"_s,
        FakeReply::json("{\"data\":[" + expenseJson(1, u"E-1"_s)
            + "],\"meta\":{\"current_page\":1,\"last_page\":1,\"to\":1,\"per_page\":20,\"total\":1},"
              "\"extra\":{\"expenses_total\":\"2500\"}}"));
    startUp->router()->offAll(u"/businesses/3/expenses?&shop_id=3"_s);
    WAIT_FOR(find(u"expensesPage"_s));
    WAIT_FOR(find(u"expensesList"_s));
    WAIT_FOR(lastTo(u"/api/expenses"_s));
    const std::optional<FakeRequest> asked = lastTo(u"/api/expenses"_s);
    for (const auto &[key, value] :
        { std::pair { u"api"_s, u"true"_s }, { u"shop"_s, u"3"_s }, { u"shop_id"_s, u"3"_s },
            { u"per_page"_s, u"20"_s }, { u"page"_s, u"1"_s }, { u"statuses"_s, u"[]"_s } })
        EXPECT_EQ(asked->queryValue(key), value) << key.toStdString();
    EXPECT_FALSE(asked->query.hasQueryItem(u"categories"_s));
    EXPECT_FALSE(asked->query.hasQueryItem(u"date_start"_s));
    WAIT_FOR(find(u"expenseCard"_s));
    WAIT_EQ(
        find(u"expensesTotal"_s)->property("text").toString(), u"Total: "_s + formatPrice(u"XAF"_s, 2500));

    // Offline the store's expenses of the shop are listed, counted alike.
    for (int i = 0; i < 3; ++i) {
        Expense e;
        e.shopId = 3;
        e.reference_number = u"L-%1"_s.arg(i);
        e.amount = 10;
        e.toObjectBox(*startUp->objectBox()->store);
    }
    DataController::instance()->setMode(DataController::Offline);
    const qsizetype before = server.requests().size();
    expenses->start(3);
    WAIT_EQ(expenses->localPagination().total, 3);
    WAIT_FOR(!expenses->localLoading());
    EXPECT_EQ(expenses->shownTotal(), 3);
    // The total shown is the rows' own, the server's being out of reach (it
    // read 0 offline over the demo shop's seven expenses).
    double listed = 0;
    for (const Expense &e : expenses->getExpenses(3))
        listed += e.amount;
    EXPECT_GT(listed, 30);
    WAIT_EQ(
        find(u"expensesTotal"_s)->property("text").toString(), u"Total: "_s + formatPrice(u"XAF"_s, listed));
    EXPECT_EQ(server.requests().size(), before);
}

// The cards show the shop's expenses of each period: the page asks the
// shop's figures of all four, which the dashboard does not (it showed 0 for
// this week and this month beside today's).
TEST_F(ExpenseProgramTest, theExpenseCardsShowTheShopsFiguresOfEveryPeriodAsked)
{
    server.on("GET", u"/api/expenses"_s,
        FakeReply::json("{\"data\":[" + expenseJson(1, u"E-1"_s)
            + "],\"meta\":{\"current_page\":1,\"last_page\":1,\"to\":1,\"per_page\":20,\"total\":1}}"));
    server.on("GET", u"/api/v1/shops/3"_s,
        FakeReply::json(R"({"id":3,"title":"Boutique","currency_code":"XAF","today_expenses":"3500",
            "week_expenses":"21500","month_expenses":"176500","year_expenses":"347500"})"));
    startUp->router()->offAll(u"/businesses/3/expenses?&shop_id=3"_s);
    WAIT_FOR(lastTo(u"/api/v1/shops/3"_s));
    const FakeRequest asked = *lastTo(u"/api/v1/shops/3"_s);
    for (const QString &period : { u"today"_s, u"week"_s, u"month"_s, u"year"_s })
        EXPECT_EQ(asked.queryValue(period), u"1"_s) << period.toStdString();
    QStringList expected;
    for (const double amount : { 3500.0, 21500.0, 176500.0, 347500.0 })
        expected << formatPrice(u"XAF"_s, amount);
    expected.sort();
    WAIT_EQ((shownTextsUnder(find(u"expensesFigures"_s), u"figure"_s)), expected);
}

TEST_F(ExpenseProgramTest, theFormChecksThenAsksThenPostsAndKeepsAnUnsentOneHere)
{
    expenses->newExpense();
    startUp->router()->offAll(u"/businesses/3/edit_expense/0?&shop_id=3"_s);
    WAIT_FOR(find(u"expenseFormPage"_s));
    WAIT_FOR(find(u"expenseFormSave"_s));
    ASSERT_TRUE(click(u"expenseFormSave"_s));
    WAIT_EQ(lastMessage(), u"Please select the expense category"_s);
    ExpenseCategory rent;
    rent.id = 4;
    rent.name = u"Rent"_s;
    expenses->setCategory(rent);
    expenses->setAmountText(u"2500"_s);
    ASSERT_TRUE(click(u"expenseFormSave"_s));
    WAIT_EQ(lastMessage(), u"Please enter the expense date"_s);
    expenses->setDate(QDate::currentDate());
    Photo receipt;
    receipt.name = u"receipt.jpg"_s;
    receipt.bytes = QByteArray("jpeg");
    Photo stored;
    stored.name = u"old.jpg"_s;
    stored.path = u"/etc/passwd"_s; // a path read from JSON is never sent
    expenses->list().editCurrent().photos = QList<Photo> { receipt, stored };

    server.on("POST", u"/api/expenses"_s, FakeReply::json(expenseJson(70, u"SRV-70"_s)));
    ASSERT_TRUE(click(u"expenseFormSave"_s));
    WAIT_FOR(dialog(u"expenseSaveDialog"_s) && dialog(u"expenseSaveDialog"_s)->property("opened").toBool());
    EXPECT_EQ(dialog(u"expenseSaveDialog"_s)->property("question").toString(),
        u"Do you want to proceed to store the expense of %1 for Rent?"_s.arg(formatPrice(u"XAF"_s, 2500)));
    confirm(u"workflowConfirmOk"_s);
    WAIT_EQ(lastMessage(), u"Expense placed"_s);
    const std::optional<FakeRequest> posted = lastTo(u"/api/expenses"_s);
    ASSERT_TRUE(posted.has_value());
    EXPECT_NE(posted->part("api"), nullptr);
    qsizetype photoParts = 0;
    for (const FakePart &part : posted->parts)
        photoParts += part.name == "photo[]";
    EXPECT_EQ(photoParts, 1);
    EXPECT_EQ(expenses->expense().id, 70);

    // Without a reply the expense waits here, at the top of the list.
    server.reset();
    server.on("POST", u"/api/expenses"_s, FakeReply::noReply());
    expenses->newExpense();
    expenses->setCategory(rent);
    expenses->setAmountText(u"12"_s);
    expenses->setDate(QDate::currentDate());
    // The first confirmation has gone, its dimmer with it.
    WAIT_FOR(!dialog(u"expenseSaveDialog"_s)->property("visible").toBool());
    ASSERT_TRUE(click(u"expenseFormSave"_s));
    WAIT_FOR(dialog(u"expenseSaveDialog"_s)->property("opened").toBool());
    confirm(u"workflowConfirmOk"_s);
    WAIT_EQ(lastMessage(), u"Connection error. Saved locally."_s);
    const QString local = expenses->expense().reference_number;
    EXPECT_FALSE(local.isEmpty());
    EXPECT_EQ(DataController::instance()->expenseList().records().first().reference_number, local);
    EXPECT_TRUE(startUp->objectBox()->getExpense(local).has_value());
}

TEST_F(ExpenseProgramTest, twoExpensesKeptWithinAnHourSurviveARestartAndAreListedOffline)
{
    server.on("POST", u"/api/expenses"_s, FakeReply::noReply());
    ExpenseCategory rent;
    rent.id = 4;
    rent.name = u"Rent"_s;
    QStringList kept;
    for (int i = 0; i < 2; ++i) {
        expenses->newExpense();
        expenses->setCategory(rent);
        expenses->setAmountText(u"12"_s);
        expenses->setDate(QDate::currentDate());
        EXPECT_FALSE(QCoro::waitFor(expenses->saveNow()).has_value());
        kept.append(expenses->expense().reference_number);
    }
    ASSERT_NE(kept.at(0), kept.at(1));

    startUp.reset();
    startUp = std::make_unique<StartUp>(programOptions(path(), server));
    ASSERT_TRUE(QCoro::waitFor(startUp->run()));
    window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    window->resize(390, 844);
    signInAsShopOwner(theShop(), true);
    for (const QString &reference : kept)
        EXPECT_TRUE(startUp->objectBox()->getExpense(reference).has_value()) << reference.toStdString();

    DataController::instance()->setMode(DataController::Offline);
    startUp->router()->offAll(u"/businesses/3/expenses?&shop_id=3"_s);
    WAIT_FOR(find(u"expensesPage"_s));
    WAIT_EQ(ExpenseController::instance()->localPagination().total, 2);
    WAIT_FOR(find(u"expenseCard"_s));
    EXPECT_EQ(find(u"expensesList"_s)->property("count").toInt(), 2);
}

TEST_F(ExpenseProgramTest, twoPromotionsSavedOfflineAreBothListed)
{
    server.on("POST", u"/api/promotions"_s, FakeReply::noReply());
    const std::pair<QString, qint64> made[] = { { u"Spring"_s, 8 }, { u"Summer"_s, 9 } };
    for (const auto &[name, product] : made) {
        promotions->newPromotion();
        promotions->toggleItem(u"product"_s, double(product), name + u" tea"_s);
        promotions->setText(u"name"_s, u"en"_s, name);
        EXPECT_FALSE(QCoro::waitFor(promotions->saveNow()).has_value());
    }
    EXPECT_EQ(lastMessage(), u"No internet access. You promotion will be saved once you are online."_s);
    // Saved again, the second stays one entry here and in the store.
    EXPECT_FALSE(QCoro::waitFor(promotions->saveNow()).has_value());
    objectstore::Store &store = *startUp->objectBox()->store;
    ASSERT_EQ(store.box<objectbox::Promotion>().count(), 2u);
    ASSERT_EQ(store.box<objectbox::PromotionItem>().count(), 2u);
    // Each reads back its own item from the store.
    for (const objectbox::Promotion &kept : store.box<objectbox::Promotion>().getAll()) {
        const Promotion back = Promotion::fromObjectBox(store, kept);
        EXPECT_EQ(back.id, 0);
        EXPECT_FALSE(back.uid.isEmpty());
        ASSERT_EQ(back.items.size(), 1) << back.name.toStdString();
        EXPECT_EQ(back.items.first().typeId, back.name == u"Spring" ? 8 : 9);
    }

    // Offline the store's page merges with the two the hub already holds.
    DataController::instance()->setMode(DataController::Offline);
    startUp->router()->offAll(u"/businesses/3/promotions?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionsPage"_s));
    WAIT_FOR(promotions->localPagination().total == 2 && !promotions->localLoading());
    WAIT_EQ(find(u"promotionsList"_s)->property("count").toInt(), 2);
    EXPECT_EQ(DataController::instance()->list<Promotion>().size(), 2);

    // Once the server takes one, its copy kept here goes, items and all.
    server.reset();
    server.on("POST", u"/api/promotions"_s, FakeReply::json("{\"id\":31,\"name\":\"Summer\",\"shop_id\":3}"));
    ASSERT_TRUE(QCoro::waitFor(promotions->saveNow()).has_value());
    EXPECT_EQ(store.box<objectbox::Promotion>().count(), 1u);
    EXPECT_EQ(store.box<objectbox::PromotionItem>().count(), 1u);
    const QList<Promotion> held = DataController::instance()->list<Promotion>().records();
    EXPECT_EQ(
        std::count_if(held.cbegin(), held.cend(), [](const Promotion &p) { return p.name == u"Summer"; }), 1);
}

TEST_F(ExpenseProgramTest, theIncomeStatementDrawsItsRowsAndAskesAgainOnShowResult)
{
    ShopController::instance()->setCurrentShop(theShop());
    server.on("GET", u"/api/v1/income_statement/3"_s,
        FakeReply::json(
            "{\"records\":[{\"type\":\"header\",\"title\":\"Sales\",\"value\":\"1,234.50\",\"title_color\":"
            "\"#FF0000\"},"
            "{\"type\":\"divider\"},{\"type\":\"list_item\",\"title\":\"Rent\",\"value\":\"-0.4\"},"
            "{\"type\":\"odd\"}],\"currency_code\":\"XAF\",\"net_profit\":\"-20\"}"));
    startUp->router()->offAll(u"/businesses/3/reports?&shop_id=3"_s);
    WAIT_FOR(find(u"incomeStatementPage"_s));
    WAIT_FOR(find(u"incomeHeader"_s));
    EXPECT_NE(find(u"incomeDivider"_s), nullptr);
    EXPECT_NE(find(u"incomeItem"_s), nullptr);
    // Amounts are read as the numbers they are and shown as exact: grouped
    // thousands with their cents, a loss below one still a loss.
    EXPECT_EQ(find(u"incomeHeaderValue"_s)->property("text").toString(), formatFigure(u"XAF"_s, 1234.5));
    const QString rent = find(u"incomeItemValue"_s)->property("text").toString();
    EXPECT_EQ(rent, formatFigure(u"XAF"_s, -0.4));
    EXPECT_TRUE(rent.contains(u'-')) << rent.toStdString();
    const QQuickItem *net = find(u"incomeStatementNetProfit"_s);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->property("text").toString(), formatPrice(u"XAF"_s, -20));
    // A loss is not shown in green.
    EXPECT_NE(net->property("color").value<QColor>().name(), QColor(0x4C, 0xAF, 0x50).name());
    const qsizetype asked = countTo(u"/api/v1/income_statement/3"_s);
    ASSERT_TRUE(click(u"incomeStatementFilter"_s));
    WAIT_FOR(find(u"incomeShowResult"_s));
    WAIT_FOR(popupEntered(find(u"incomeShowResult"_s)));
    ASSERT_TRUE(click(u"incomeShowResult"_s));
    WAIT_EQ(countTo(u"/api/v1/income_statement/3"_s), asked + 1);
}

TEST_F(ExpenseProgramTest, theIncomeStatementPickersChooseCategoriesForTheStatementAndBranchesForTheExport)
{
    ShopController *shops = ShopController::instance();
    shops->setCurrentShop(theShop());
    server.on("GET", u"/api/v1/income_statement/3"_s,
        FakeReply::json("{\"records\":[{\"type\":\"header\",\"title\":\"Sales\",\"value\":\"100\"}],"
                        "\"currency_code\":\"XAF\",\"net_profit\":\"100\"}"));
    const QByteArray meta
        = ",\"meta\":{\"current_page\":1,\"last_page\":1,\"to\":1,\"per_page\":20,\"total\":1}}";
    server.on("GET", u"/api/expense_categories"_s,
        FakeReply::json(
            "{\"data\":[{\"id\":4,\"shop_id\":3,\"name\":\"Rent\",\"description\":\"Monthly\"}]" + meta));
    server.on("GET", u"/api/warehouses"_s,
        FakeReply::json("{\"data\":[{\"id\":6,\"shop_id\":3,\"name\":\"Main\",\"code\":\"B6\"}]" + meta));
    startUp->router()->offAll(u"/businesses/3/reports?&shop_id=3"_s);
    WAIT_FOR(find(u"incomeHeader"_s));

    // The category tile invites a choice; its picker asks the shop's categories.
    ASSERT_TRUE(click(u"incomeStatementFilter"_s));
    WAIT_FOR(popupEntered(find(u"incomeShowResult"_s)));
    QQuickItem *tile = find(u"incomeCategoryTile"_s);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->property("title").toString(), u"Select a category"_s);
    ASSERT_TRUE(click(u"incomeCategoryTile"_s));
    WAIT_FOR(find(u"incomeCategory_4"_s));
    const std::optional<FakeRequest> asked = lastTo(u"/api/expense_categories"_s);
    for (const auto &[key, value] : { std::pair { u"shop"_s, u"3"_s }, { u"shop_id"_s, u"3"_s },
             { u"with_count"_s, u"1"_s }, { u"available"_s, u"1"_s } })
        EXPECT_EQ(asked->queryValue(key), value) << key.toStdString();
    ASSERT_TRUE(click(u"incomeCategory_4"_s));
    WAIT_EQ(shops->categories().size(), 1);
    EXPECT_EQ(tile->property("title").toString(), u"Rent"_s);
    EXPECT_EQ(tile->property("subtitle").toString(), u"Monthly"_s);
    // What arrived joined the hub's categories.
    EXPECT_EQ(DataController::instance()->list<ExpenseCategory>().size(), 1);
    // A second tap takes it out again, and a third back in.
    ASSERT_TRUE(click(u"incomeCategory_4"_s));
    WAIT_EQ(shops->categories().size(), 0);
    ASSERT_TRUE(click(u"incomeCategory_4"_s));
    WAIT_EQ(shops->categories().size(), 1);
    QMetaObject::invokeMethod(tile, "close");
    WAIT_FOR(!tile->property("isOpen").toBool());

    // The branch picker asks the shop's branches; the pick names its code.
    QQuickItem *branches = find(u"incomeBranchTile"_s);
    ASSERT_NE(branches, nullptr);
    EXPECT_EQ(branches->property("subtitle").toString(), u"Tap here to select a branch"_s);
    WAIT_FOR(click(u"incomeBranchTile"_s));
    WAIT_FOR(find(u"incomeBranch_6"_s));
    EXPECT_EQ(lastTo(u"/api/warehouses"_s)->queryValue(u"available"_s), u"1"_s);
    ASSERT_TRUE(click(u"incomeBranch_6"_s));
    WAIT_EQ(shops->warehouses().size(), 1);
    EXPECT_EQ(branches->property("subtitle").toString(), u"B6"_s);
    QMetaObject::invokeMethod(branches, "close");
    WAIT_FOR(!branches->property("isOpen").toBool());

    // The statement asks with the category; the branch goes to the export only.
    const qsizetype before = countTo(u"/api/v1/income_statement/3"_s);
    WAIT_FOR(click(u"incomeShowResult"_s));
    WAIT_EQ(countTo(u"/api/v1/income_statement/3"_s), before + 1);
    const std::optional<FakeRequest> statement = lastTo(u"/api/v1/income_statement/3"_s);
    EXPECT_EQ(statement->queryValue(u"categories"_s), u"[4]"_s);
    EXPECT_FALSE(statement->query.hasQueryItem(u"warehouses"_s));
    const QUrlQuery exported(QUrl(shops->getShopIncomeStatementUrl(u"3"_s)));
    EXPECT_EQ(exported.queryItemValue(u"warehouses"_s, QUrl::FullyDecoded), u"[6]"_s);
}

TEST_F(ExpenseProgramTest, theLandingStartsWithATileOfEachFlashSaleThatOpensItsPage)
{
    server.reset();
    server.on("GET", u"/api/promotions"_s,
        FakeReply::json(
            "{\"data\":[{\"id\":4,\"name\":\"Flash\",\"shop_id\":3,\"is_flash\":true,"
            "\"start_date\":\"2024-03-07T09:00:00\",\"end_date\":\"2024-03-09T09:00:00\",\"items\":["
            "{\"id\":1,\"type\":\"product\",\"type_id\":8,\"reduction\":12.5},"
            "{\"id\":2,\"type\":\"product\",\"type_id\":9,\"reduction\":0}]}]}"));
    startUp->router()->offAll(u"/"_s);
    WAIT_FOR(find(u"landing"_s));
    WAIT_FOR(promotions->flashSalesChecked());
    WAIT_FOR(find(u"promotionGrid_4"_s));
    QQuickItem *tile = find(u"promotionGrid_4"_s);
    // The cells are the card's loaders' items: found among the items the tile shows.
    const auto badgeOf = [tile](int item) -> QQuickItem * {
        QQuickItem *cell = shownItemUnder(tile, u"promotionGridItem_%1"_s.arg(item));
        return cell ? cell->findChild<QQuickItem *>(u"promotionGridBadge"_s) : nullptr;
    };
    WAIT_FOR(badgeOf(1));
    // The reduction cut to a whole number, small beside another item; none without one.
    EXPECT_TRUE(badgeOf(0)->isVisible());
    EXPECT_EQ(badgeOf(0)->property("text").toString(), u"12%"_s);
    EXPECT_EQ(badgeOf(0)->property("fontSize").toReal(), 9.0);
    EXPECT_FALSE(badgeOf(1)->isVisible());
    EXPECT_NE(shownItemUnder(tile, u"promotionGridCountdown"_s), nullptr);
    ASSERT_NO_FATAL_FAILURE(denyTheAddressBook());
    ASSERT_TRUE(click(u"promotionGrid_4"_s));
    WAIT_EQ(startUp->router()->location(), u"/promotions/4"_s);
}

TEST_F(ExpenseProgramTest, thePromotionFormAt820OffersSaveAndRefusesItemsThenNameFirst)
{
    window->resize(820, 1180);
    promotions->newPromotion();
    startUp->router()->offAll(u"/businesses/3/new_promotion?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionFormPage"_s));
    WAIT_FOR(find(u"promotionFormSave"_s));
    EXPECT_NE(find(u"promotionFormAddItem"_s), nullptr);
    ASSERT_TRUE(click(u"promotionFormSave"_s));
    WAIT_EQ(lastMessage(), u"Please add items to the promotion"_s);
    promotions->toggleItem(u"product"_s, 8, u"Tea"_s);
    // The item's row names what was picked.
    WAIT_FOR(find(u"promotionItem_product_8"_s));
    EXPECT_EQ(promotions->promotion().items.value(0).getTitle().trimmed(), u"Tea"_s);
    ASSERT_TRUE(click(u"promotionFormSave"_s));
    WAIT_EQ(lastMessage(), u"Please enter a name of the promotion"_s);
    promotions->setText(u"name"_s, u"en"_s, u"Spring"_s);
    server.on("POST", u"/api/promotions"_s, FakeReply::json("{\"id\":12,\"name\":\"Spring\",\"shop_id\":3}"));
    ASSERT_TRUE(click(u"promotionFormSave"_s));
    confirm(u"workflowConfirmOk"_s);
    WAIT_EQ(lastMessage(), u"Promotion saved"_s);
    EXPECT_EQ(promotions->promotion().id, 12);
}

TEST_F(ExpenseProgramTest, wideThePromotionsAreATableAskedFromPageZeroWithARowMenuByRights)
{
    window->resize(1440, 900);
    WAIT_EQ(window->contentItem()->width(), 1440.0);
    // In place of the start screen's flash sales.
    server.reset();
    server.on("GET", u"/api/promotions"_s,
        FakeReply::json(
            "{\"data\":[{\"id\":9,\"name\":\"Spring\",\"shop_id\":3,\"status\":1,\"reduction\":15,"
            "\"reduction_type\":\"amount\"},{\"id\":0,\"name\":\"Draft\",\"shop_id\":3,\"status\":0,"
            "\"reduction\":5,\"reduction_type\":\"percentage\"}],"
            "\"meta\":{\"current_page\":1,\"last_page\":1,\"to\":2,\"per_page\":20,\"total\":2}}"));
    startUp->router()->offAll(u"/businesses/3/promotions?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionsDesktop"_s));
    WAIT_FOR(lastTo(u"/api/promotions"_s));
    const std::optional<FakeRequest> asked = lastTo(u"/api/promotions"_s);
    for (const auto &[key, value] : { std::pair { u"page"_s, u"0"_s }, { u"per_page"_s, u"20"_s },
             { u"order_by"_s, u"updated_at"_s }, { u"direction"_s, u"DESC"_s }, { u"shop_id"_s, u"3"_s } })
        EXPECT_EQ(asked->queryValue(key), value) << key.toStdString();
    QObject *model = dialog(u"promotionsTableModel"_s);
    ASSERT_NE(model, nullptr);
    auto *table = qvariant_cast<PagedTableModel *>(model->property("table"));
    ASSERT_NE(table, nullptr);
    WAIT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->data(table->index(0, 7)).toString(), u"15.0"_s);
    EXPECT_EQ(table->data(table->index(1, 7)).toString(), u"5.0%"_s);
    const auto actionsOf = [model](int row) {
        QVariantList out;
        QMetaObject::invokeMethod(model, "rowActions", Q_RETURN_ARG(QVariantList, out), Q_ARG(int, row));
        QStringList names;
        for (const QVariant &entry : out)
            names.append(entry.value<OrderRowAction>().action);
        return names;
    };
    EXPECT_EQ(actionsOf(0), (QStringList { u"view"_s, u"edit"_s, u"share"_s, u"delete"_s }));
    // A promotion the server does not hold cannot be deleted.
    EXPECT_EQ(actionsOf(1), (QStringList { u"view"_s, u"edit"_s, u"share"_s }));
}

TEST_F(ExpenseProgramTest, aPromotionPageCountsToTheStartThenTheEndThenSaysItEnded)
{
    server.on("GET", u"/api/promotions/9"_s,
        FakeReply::json("{\"id\":9,\"name\":\"Spring\",\"shop_id\":3,\"start_date\":\"2024-03-07T09:00:00\","
                        "\"end_date\":\"2024-03-09T09:00:00\"}"));
    startUp->router()->offAll(u"/promotions/9"_s);
    WAIT_FOR(find(u"promotionView"_s));
    QQuickItem *view = find(u"promotionView"_s);
    CountdownClock clock;
    clock.setFixed(QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
    view->setProperty("clock", QVariant::fromValue(&clock));
    WAIT_EQ(promotions->promotion().id, 9);
    WAIT_FOR(find(u"promotionViewPhase"_s));
    WAIT_EQ(find(u"promotionViewPhase"_s)->property("text").toString(), u"Starts in"_s);
    clock.setFixed(QDateTime(QDate(2024, 3, 8), QTime(9, 0)));
    WAIT_EQ(find(u"promotionViewPhase"_s)->property("text").toString(), u"Ends in"_s);
    // The offers take the page's height less its head, not a fixed 400.
    WAIT_FOR(find(u"promotionViewSells"_s));
    EXPECT_DOUBLE_EQ(find(u"promotionViewSells"_s)->height(), view->height() - 160);
    clock.setFixed(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
    WAIT_FOR(find(u"promotionViewEnded"_s));
    EXPECT_EQ(find(u"promotionViewEnded"_s)->property("text").toString(), u"This promotion has ended"_s);
    // Ended, it shows its dates and no offers.
    WAIT_FOR(!find(u"promotionViewSells"_s));
    ASSERT_TRUE(find(u"promotionViewDates"_s));
    EXPECT_TRUE(find(u"promotionViewDates"_s)->property("text").toString().contains(u" - "_s));
}

// A promotion page opened before its promotion starts: its listings say so,
// with "Reload", and hold back; once the start passes while the page is open
// the notice goes and the listings show, without a tap.
TEST_F(ExpenseProgramTest, aPromotionPageShowsItsListingsOnceItStarts)
{
    const QDateTime starts = QDateTime::currentDateTime().addSecs(2);
    const QString format = u"yyyy-MM-dd HH:mm:ss"_s;
    server.on("GET", u"/api/promotions/9"_s,
        FakeReply::json(
            u"{\"id\":9,\"name\":\"Spring\",\"shop_id\":3,\"photo_url\":\"file:///nowhere/s.jpg\","
            "\"start_date\":\"%1\",\"end_date\":\"%2\"}"_s
                .arg(starts.toString(format), starts.addDays(3).toString(format))
                .toUtf8()));
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json("{\"data\":[{\"id\":3,\"type\":\"product\",\"type_id\":3,\"shop_id\":3,\"price\":400,"
                        "\"sellable\":{\"id\":3,\"title\":\"Shoe\",\"price\":400,\"shop_id\":3}}],"
                        "\"meta\":{\"current_page\":1,\"to\":1,\"total\":1,\"per_page\":20}}"));
    startUp->router()->offAll(u"/promotions/9"_s);
    WAIT_FOR(find(u"sellsPromotionNotStarted"_s));
    EXPECT_NE(find(u"sellsPromotionReload"_s), nullptr);
    EXPECT_EQ(find(u"sellsListing"_s), nullptr) << "the listings wait for the start";
    // The listings' head tells the promotion: the page's own countdown steps aside.
    EXPECT_EQ(find(u"promotionViewCountdown"_s), nullptr);
    WAIT_FOR(QDateTime::currentDateTime() > starts);
    WAIT_FOR(!find(u"sellsPromotionNotStarted"_s));
    WAIT_FOR(find(u"sellsListing"_s));
}

// In the swipe style on a phone, a promotion's listings open on a page of
// the promotion (its name and countdown) and each listing carries it.
TEST_F(ExpenseProgramTest, theSwipedListingsOfAPromotionOpenOnItsHeadAndCarryIt)
{
    const QString format = u"yyyy-MM-dd HH:mm:ss"_s;
    const QDateTime now = QDateTime::currentDateTime();
    server.on("GET", u"/api/promotions/9"_s,
        FakeReply::json(u"{\"id\":9,\"name\":\"Spring\",\"description\":\"A tenth off\",\"shop_id\":3,"
                        "\"start_date\":\"%1\",\"end_date\":\"%2\"}"_s
                            .arg(now.addDays(-1).toString(format), now.addDays(3).toString(format))
                            .toUtf8()));
    server.on("GET", u"/api/v1/sells"_s,
        FakeReply::json("{\"data\":[{\"id\":3,\"type\":\"product\",\"type_id\":3,\"shop_id\":3,\"price\":400,"
                        "\"sellable\":{\"id\":3,\"title\":\"Shoe\",\"price\":400,\"shop_id\":3}}],"
                        "\"meta\":{\"current_page\":1,\"to\":1,\"total\":1,\"per_page\":20}}"));
    SellController::instance()->chooseStyle(u"swipe"_s);
    startUp->router()->offAll(u"/promotions/9"_s);
    WAIT_FOR(find(u"sellsSwipeView"_s));
    WAIT_FOR(find(u"sellsSwipePromotion"_s));
    QQuickItem *head = find(u"sellsSwipePromotion"_s);
    bool named = false;
    for (QQuickItem *child : head->childItems())
        named = named || child->property("text").toString() == u"Spring"_s;
    EXPECT_TRUE(named) << "the promotion's name heads its listings";
    EXPECT_NE(find(u"sellsSwipeCountdown"_s), nullptr);
    // The listing's tile counts down to the promotion as well.
    QQuickItem *swipe = find(u"sellsSwipeView"_s);
    // The tiles the view made for its listings, wherever they stand under it.
    const std::function<bool(QQuickItem *)> promotedUnder = [&promotedUnder](QQuickItem *under) {
        for (QQuickItem *tile : under->childItems()) {
            if (tile->metaObject()->indexOfProperty("product") >= 0 && tile->isVisible()) {
                const Product shown = tile->property("product").value<Product>();
                if (shown.title == u"Shoe"_s)
                    return shown.promotion && shown.promotion->id == 9;
            }
            if (promotedUnder(tile))
                return true;
        }
        return false;
    };
    const auto promotedTile = [&] { return promotedUnder(swipe); };
    WAIT_FOR(promotedTile());
    SellController::instance()->chooseStyle(u"grid"_s);
}

// The owner goes straight to Promotions -> Add: the offer picker pages the
// shop's offers from the server, keeps them here, and its toggles make the
// promotion's items, whose reduction and quantity are then edited and sent.
TEST_F(ExpenseProgramTest, anOwnerStraightOnTheFormPicksServerOffersAndSavesAProductPromotion)
{
    server.on("GET", u"/api/sells"_s, FakeReply::json(kOffers));
    promotions->newPromotion();
    promotions->setReduction(10, u"percentage"_s);
    ASSERT_TRUE(DataController::instance()->list<Sell>().records().isEmpty());
    startUp->router()->offAll(u"/businesses/3/new_promotion?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionFormPage"_s));
    ASSERT_TRUE(click(u"promotionFormAddItem"_s));
    WAIT_FOR(find(u"promotionOfferRow_1"_s));
    const std::optional<FakeRequest> asked = lastTo(u"/api/sells"_s);
    ASSERT_TRUE(asked);
    for (const auto &[key, value] :
        { std::pair { u"shop_id"_s, u"3"_s }, { u"per_page"_s, u"50"_s }, { u"my"_s, u"true"_s } })
        EXPECT_EQ(asked->queryValue(key), value) << key.toStdString();
    // The page is kept in the hub and in the store.
    WAIT_EQ(startUp->objectBox()->store->box<objectbox::Sell>().count(), 2u);
    EXPECT_EQ(DataController::instance()->list<Sell>().size(), 2);

    // A plain offer toggles by its row; the shirt offers its variants and "Select All".
    EXPECT_FALSE(find(u"promotionOfferAll_0"_s));
    ASSERT_TRUE(click(u"promotionOfferRow_0"_s));
    WAIT_FOR(promotions->hasItem(u"product"_s, 8));
    ASSERT_TRUE(click(u"promotionVariant_1_0"_s));
    WAIT_FOR(promotions->hasItem(u"variant"_s, 91));
    EXPECT_FALSE(find(u"promotionVariant_1_1"_s)->property("highlighted").toBool());
    ASSERT_TRUE(click(u"promotionOfferAll_1"_s));
    WAIT_FOR(promotions->hasItem(u"product"_s, 9));
    // The whole product holds every variant; the variant picked before stays.
    WAIT_FOR(find(u"promotionVariant_1_1"_s)->property("highlighted").toBool());
    EXPECT_TRUE(promotions->hasItem(u"variant"_s, 91));
    // Tapped again, an offer goes.
    ASSERT_TRUE(click(u"promotionVariant_1_0"_s));
    WAIT_FOR(!promotions->hasItem(u"variant"_s, 91));
    // Items carry the promotion's reduction of the moment and the offer's titles.
    const QList<PromotionProduct> items = promotions->promotion().items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).reduction, 10);
    EXPECT_EQ(items.at(0).reductionType, u"percentage"_s);
    EXPECT_EQ(items.at(0).getTitle().trimmed(), u"Green tea"_s);
    EXPECT_EQ(items.at(1).getTitle().trimmed(), u"Red shirt"_s);

    // Two words: an offer whose title holds either is shown.
    QQuickItem *offersPicker = find(u"promotionOffers"_s);
    ASSERT_NE(offersPicker, nullptr);
    auto *paging = qvariant_cast<QObject *>(offersPicker->property("model"));
    auto *searchBox = qvariant_cast<QObject *>(offersPicker->property("searchField"));
    ASSERT_NE(paging, nullptr);
    ASSERT_NE(searchBox, nullptr);
    for (const auto &[typed, shown] :
        { std::pair { u"red tea"_s, 2 }, { u"shirt"_s, 1 }, { u"blue"_s, 0 } }) {
        searchBox->setProperty("text", typed);
        const int want = shown;
        WAIT_EQ(paging->property("count").toInt(), want);
    }
    searchBox->setProperty("text", QString());

    // Closed, the sheet leaves the items, each with its reduction and quantity.
    QObject *sheet = dialog(u"promotionAddSheet"_s);
    ASSERT_NE(sheet, nullptr);
    QMetaObject::invokeMethod(sheet, "close");
    WAIT_FOR(!popupShown(u"promotionAddSheet"_s));
    ASSERT_TRUE(click(u"promotionFormItemsTab"_s));
    WAIT_FOR(find(u"quantity-product-8"_s));
    QMetaObject::invokeMethod(find(u"quantity-product-8"_s), "increment");
    WAIT_EQ(promotions->promotion().items.at(0).quantity, 1);
    QMetaObject::invokeMethod(find(u"quantity-product-8"_s), "increment");
    ASSERT_TRUE(find(u"price-product-9"_s));
    EXPECT_EQ(find(u"price-product-9"_s)->property("value").toInt(), 10);
    QMetaObject::invokeMethod(find(u"price-product-9"_s), "increment");
    WAIT_EQ(promotions->promotion().items.at(0).quantity, 2);
    WAIT_EQ(promotions->promotion().items.at(1).reduction, 11.0);
    // The item search hides the other item, which comes back, unchanged, when cleared.
    promotions->setItemSearchTerm(u"SHIRT"_s);
    WAIT_FOR(!find(u"promotionItem_product_8"_s));
    EXPECT_TRUE(find(u"promotionItem_product_9"_s));
    promotions->setItemSearchTerm(QString());
    WAIT_FOR(find(u"quantity-product-8"_s));
    EXPECT_EQ(find(u"quantity-product-8"_s)->property("value").toInt(), 2);

    promotions->setText(u"name"_s, u"en"_s, u"Spring"_s);
    server.on("POST", u"/api/promotions"_s, FakeReply::json("{\"id\":12,\"name\":\"Spring\",\"shop_id\":3}"));
    ASSERT_TRUE(click(u"promotionFormDetailsTab"_s));
    ASSERT_TRUE(click(u"promotionFormSave"_s));
    confirm(u"workflowConfirmOk"_s);
    WAIT_EQ(lastMessage(), u"Promotion saved"_s);
    const std::optional<FakeRequest> posted = lastTo(u"/api/promotions"_s);
    ASSERT_TRUE(posted);
    const QJsonObject body = QJsonDocument::fromJson(posted->body).object();
    const QJsonArray sent = QJsonDocument::fromJson(body.value(u"items"_s).toString().toUtf8()).array();
    ASSERT_EQ(sent.size(), 2) << posted->body.toStdString();
    EXPECT_EQ(sent.at(0)[u"type"_s].toString(), u"product"_s);
    EXPECT_EQ(sent.at(0)[u"type_id"_s].toInteger(), 8);
    EXPECT_EQ(sent.at(0)[u"quantity"_s].toInteger(), 2);
    EXPECT_EQ(sent.at(1)[u"type_id"_s].toInteger(), 9);
    EXPECT_EQ(sent.at(1)[u"reduction"_s].toDouble(), 11.0);
}

// "Add Categories" pages the shop's categories from the server, searches
// them and loads more; a tapped one is an item, and the pages join the
// program's categories.
TEST_F(ExpenseProgramTest, theCategoryPickerPagesTheShopsCategoriesIntoThePromotion)
{
    const auto category = [](int id, const char *name) {
        return u"{\"id\":%1,\"name\":\"%2\",\"products_count\":3}"_s.arg(id).arg(QString::fromLatin1(name));
    };
    server.on("GET", u"/api/types"_s,
        FakeReply::json(
            u"{\"data\":[%1,%2],\"meta\":{\"current_page\":1,\"to\":2,\"total\":3,\"per_page\":2}}"_s
                .arg(category(41, "Shoes"), category(42, "Hats"))
                .toUtf8()));
    promotions->newPromotion();
    startUp->router()->offAll(u"/businesses/3/new_promotion?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionFormPage"_s));
    ASSERT_TRUE(click(u"promotionFormAddItem"_s));
    WAIT_FOR(find(u"promotionAddCategories"_s));
    ASSERT_TRUE(click(u"promotionAddCategories"_s));
    WAIT_FOR(find(u"categoryRow_42"_s));
    const std::optional<FakeRequest> asked = lastTo(u"/api/types"_s);
    ASSERT_TRUE(asked);
    for (const auto &[key, value] :
        { std::pair { u"shop"_s, u"3"_s }, { u"shop_id"_s, u"3"_s }, { u"with_count"_s, u"1"_s } })
        EXPECT_EQ(asked->queryValue(key), value) << key.toStdString();
    const QList<Category> known = SellController::instance()->categories();
    EXPECT_TRUE(std::any_of(known.cbegin(), known.cend(), [](const Category &c) { return c.id == 42; }));

    ASSERT_TRUE(click(u"categoryRow_41"_s));
    WAIT_FOR(promotions->hasItem(u"type"_s, 41));
    ASSERT_TRUE(click(u"categoryRow_41"_s));
    WAIT_FOR(!promotions->hasItem(u"type"_s, 41));

    QQuickItem *picker = find(u"promotionCategories"_s);
    ASSERT_NE(picker, nullptr);
    auto *searchBox = qvariant_cast<QObject *>(picker->property("searchField"));
    ASSERT_NE(searchBox, nullptr);
    searchBox->setProperty("text", u"hat"_s);
    WAIT_FOR(!find(u"categoryRow_41"_s));
    EXPECT_NE(find(u"categoryRow_42"_s), nullptr);
    searchBox->setProperty("text", QString());

    // The next page is asked for from the picker's foot.
    server.on("GET", u"/api/types"_s,
        FakeReply::json(u"{\"data\":[%1],\"meta\":{\"current_page\":2,\"to\":0,\"total\":3,\"per_page\":2}}"_s
                            .arg(category(43, "Bags"))
                            .toUtf8()));
    WAIT_FOR(find(u"pickerLoadMore"_s));
    ASSERT_TRUE(click(u"pickerLoadMore"_s));
    WAIT_FOR(find(u"categoryRow_43"_s));
}

// Offline the offer picker asks nothing and pages the shop's stored offers.
TEST_F(ExpenseProgramTest, offlineTheOfferPickerListsTheStoredOffers)
{
    objectstore::Store &store = *startUp->objectBox()->store;
    Sell tea;
    tea.id = 70;
    tea.type = u"product"_s;
    tea.typeId = 8;
    tea.shopId = 3;
    Product teaProduct;
    teaProduct.id = 8;
    teaProduct.title = u"Green tea"_s;
    tea.product = teaProduct;
    tea.toObjectBox(store);
    DataController::instance()->setMode(DataController::Offline);
    promotions->newPromotion();
    startUp->router()->offAll(u"/businesses/3/new_promotion?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionFormPage"_s));
    ASSERT_TRUE(click(u"promotionFormAddItem"_s));
    WAIT_FOR(find(u"promotionOfferRow_0"_s));
    EXPECT_EQ(countTo(u"/api/sells"_s), 0);
    ASSERT_TRUE(click(u"promotionOfferRow_0"_s));
    WAIT_FOR(promotions->hasItem(u"product"_s, 8));
}

// The banner of each language is uploaded to the promotions' folder; the
// current language's is also the promotion's picture. "Status" sets 1 or 0.
TEST_F(ExpenseProgramTest, theBannerOfALanguageIsUploadedAndRemovedAndTheStatusSwitchSetsTheStatus)
{
    // Tall enough that the whole details column is in reach.
    window->resize(390, 1400);
    WAIT_EQ(window->contentItem()->height(), 1400.0);
    promotions->newPromotion();
    startUp->router()->offAll(u"/businesses/3/new_promotion?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionFormPage"_s));
    // A first name in English makes the map of both languages.
    ASSERT_EQ(promotions->currentLanguage(), u"en"_s);
    promotions->setText(u"name"_s, u"fr"_s, u"Printemps"_s);
    EXPECT_TRUE(promotions->promotion().name.isEmpty());
    EXPECT_EQ(promotions->promotion().label.value(u"en").toText(), QString());
    EXPECT_EQ(promotions->promotion().label.value(u"fr").toText(), u"Printemps"_s);

    const QString picture = path() + u"/banner.png"_s;
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    // As the file picker would have handed it over.
    LocalFiles::noteOwn(picture);
    server.on(
        "POST", u"/api/fileupload"_s, FakeReply::json("{\"id\":5,\"url\":\"https://cdn.example/b.png\"}"));
    ASSERT_TRUE(click(u"promotionBannerEdit"_s));
    WAIT_FOR(openPopup(u"promotionBannerSheet"_s));
    WAIT_FOR(find(u"promotionBannerPicture_fr"_s));
    EXPECT_FALSE(find(u"promotionBannerRemove_en"_s));
    promotions->uploadBanner(u"en"_s, { picture });
    WAIT_EQ(promotions->promotion().photoUrl, u"https://cdn.example/b.png"_s);
    const std::optional<FakeRequest> sent = lastTo(u"/api/fileupload"_s);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->body.contains("/photos/promotions/")) << sent->body.left(400).toStdString();
    promotions->uploadBanner(u"fr"_s, { picture });
    WAIT_EQ(promotions->photoOf(u"fr"_s), u"https://cdn.example/b.png"_s);
    ASSERT_TRUE(click(u"promotionBannerRemove_en"_s));
    WAIT_EQ(promotions->promotion().photoUrl, QString());
    // The entry stays, empty, so "Remove" is still offered; French keeps its own.
    EXPECT_TRUE(find(u"promotionBannerRemove_en"_s));
    EXPECT_EQ(promotions->photoOf(u"fr"_s), u"https://cdn.example/b.png"_s);
    QMetaObject::invokeMethod(dialog(u"promotionBannerSheet"_s), "close");
    WAIT_FOR(!popupShown(u"promotionBannerSheet"_s));

    // A typed reduction keeps its sign off and its decimals while it is typed.
    QQuickItem *reduction = find(u"promotionReduction"_s);
    ASSERT_NE(reduction, nullptr);
    reduction->forceActiveFocus();
    reduction->setProperty("text", QString());
    for (const char key : std::string("-12.5"))
        QTest::keyClick(window, key);
    WAIT_EQ(promotions->promotion().reduction, 12.5);
    EXPECT_EQ(find(u"promotionReduction"_s)->property("text").toString(), u"-12.5"_s);
    ASSERT_TRUE(click(u"promotionReductionAmount"_s));
    WAIT_EQ(promotions->promotion().reductionType, u"amount"_s);
    EXPECT_TRUE(find(u"promotionReductionAmount"_s)->property("highlighted").toBool());
    EXPECT_EQ(promotions->promotion().reduction, 12.5);

    ASSERT_TRUE(click(u"promotionStatus"_s));
    WAIT_EQ(promotions->promotion().status, 1);
    ASSERT_TRUE(click(u"promotionStatus"_s));
    WAIT_EQ(promotions->promotion().status, 0);
}

// The search suggestions' flash-sale strip asks its own page of current
// promotions once, and draws each with its picture and, for a percentage,
// its reduction badge.
TEST_F(ExpenseProgramTest, theFlashSaleStripAsksItsOwnPageAndBadgesPercentages)
{
    server.reset();
    server.on("GET", u"/api/promotions"_s,
        FakeReply::json(
            "{\"data\":[{\"id\":4,\"name\":\"Flash\",\"shop_id\":3,\"is_flash\":true,\"reduction\":10,"
            "\"reduction_type\":\"percentage\",\"photo_url\":\"\",\"start_date\":\"2024-03-07T09:00:00\","
            "\"end_date\":\"2099-03-09T09:00:00\"},{\"id\":5,\"name\":\"Cash off\",\"shop_id\":3,"
            "\"reduction\":500,\"reduction_type\":\"amount\",\"end_date\":\"2099-03-09T09:00:00\"}]}"));
    startUp->router()->offAll(u"/sells/search"_s);
    WAIT_FOR(find(u"flashSale_5"_s));
    const QList<FakeRequest> asked = server.requests();
    const auto strip = std::find_if(asked.cbegin(), asked.cend(), [](const FakeRequest &r) {
        return r.path == u"/api/promotions" && r.queryValue(u"simple"_s) == u"1";
    });
    ASSERT_NE(strip, asked.cend());
    for (const auto &[key, value] :
        { std::pair { u"per_page"_s, u"10"_s }, { u"current"_s, u"1"_s }, { u"active"_s, u"1"_s },
            { u"has_children"_s, u"1"_s }, { u"shop_id"_s, u"0"_s }, { u"order_by"_s, u"id"_s } })
        EXPECT_EQ(strip->queryValue(key), value) << key.toStdString();
    EXPECT_FALSE(strip->query.hasQueryItem(u"shop"_s));
    ASSERT_TRUE(find(u"flashSaleBadge_4"_s));
    EXPECT_EQ(find(u"flashSaleBadge_4"_s)->property("text").toString(), u"-10.0%"_s);
    EXPECT_FALSE(find(u"flashSaleBadge_5"_s));
    EXPECT_TRUE(find(u"flashSalePicture_4"_s));
    ASSERT_TRUE(click(u"flashSalePicture_4"_s));
    WAIT_EQ(startUp->router()->location(), u"/promotions/4"_s);
}

// The shop page's Promotions tab says how many run, or that none does once
// the server has said so.
TEST_F(ExpenseProgramTest, theShopsPromotionsTabShowsTheTotalOrThatNoneRuns)
{
    window->resize(1440, 900);
    server.on("GET", u"/api/v1/shops/3"_s,
        FakeReply::json(
            "{\"id\":3,\"title\":\"Boutique\",\"currency_code\":\"XAF\",\"user_id\":5,\"status\":1}"));
    for (const auto &[total, reply] :
        { std::pair { 1,
              QByteArray("{\"data\":[{\"id\":7,\"name\":\"Summer\",\"shop_id\":3,"
                         "\"status\":1}],\"meta\":{\"current_page\":1,\"to\":0,"
                         "\"total\":1,\"per_page\":5}}") },
            { 0,
                QByteArray(
                    "{\"data\":[],\"meta\":{\"current_page\":1,\"to\":0,\"total\":0,\"per_page\":5}}") } }) {
        SCOPED_TRACE(total);
        server.handle("GET", u"/api/promotions"_s, [reply = reply](const FakeRequest &r) {
            return r.queryValue(u"active"_s) == u"1" && !r.query.hasQueryItem(u"simple"_s)
                ? FakeReply::json(reply)
                : FakeReply::json("{\"data\":[]}");
        });
        startUp->router()->offAll(u"/shops/3"_s);
        WAIT_FOR(find(u"businessTabs"_s));
        const QStringList tabs = find(u"businessTabs"_s)->property("tabs").toStringList();
        ASSERT_TRUE(tabs.contains(u"Promotions"_s)) << tabs.join(u", "_s).toStdString();
        find(u"tabBar"_s)->setProperty("currentIndex", tabs.indexOf(u"Promotions"_s));
        WAIT_FOR(find(u"promotionsPublic"_s));
        if (total > 0) {
            WAIT_FOR(find(u"promotionsPublicTotal"_s));
            EXPECT_EQ(find(u"promotionsPublicTotal"_s)->property("text").toString(), u"Total: 1"_s);
            EXPECT_FALSE(find(u"promotionsPublicEmpty"_s));
        } else {
            WAIT_FOR(find(u"promotionsPublicEmpty"_s));
            EXPECT_FALSE(find(u"promotionsPublicTotal"_s));
        }
        EXPECT_TRUE(find(u"promotionsPublicScan"_s));
    }
    // A date chosen in the sheet turns the date filter on; its chip's cross
    // turns it off again, each time asking page one afresh.
    // The tab's page slides in from the side: its controls are pressed in place.
    QMetaObject::invokeMethod(find(u"promotionsPublicFilter"_s), "clicked");
    WAIT_FOR(popupEntered(find(u"promotionsPublicStart"_s)));
    QObject *running = dialog(u"publicPromotions"_s);
    ASSERT_NE(running, nullptr);
    QMetaObject::invokeMethod(find(u"promotionsPublicStart"_s), "changed",
        Q_ARG(QDateTime, QDateTime(QDate(2026, 12, 1), QTime(0, 0))));
    WAIT_FOR(running->property("filterByDate").toBool());
    ASSERT_TRUE(click(u"promotionsPublicFilterApplyTop"_s) || click(u"promotionsPublicFilterApply"_s));
    WAIT_FOR(lastTo(u"/api/promotions"_s)->query.hasQueryItem(u"date_start"_s));
    EXPECT_EQ(lastTo(u"/api/promotions"_s)->queryValue(u"date_start"_s), u"2026-12-01 00:00:00.000"_s);
    WAIT_FOR(find(u"promotionsPublicDateChip"_s));
    EXPECT_TRUE(find(u"promotionsPublicDateChip"_s)->property("text").toString().contains(u" - "_s));
    QMetaObject::invokeMethod(find(u"promotionsPublicDateChip"_s), "clicked");
    WAIT_FOR(!find(u"promotionsPublicDateChip"_s));
    WAIT_FOR(!lastTo(u"/api/promotions"_s)->query.hasQueryItem(u"date_start"_s));
}

// The form's category picker pages the shop's categories from the server,
// and "Create Category" makes one without leaving the form.
TEST_F(ExpenseProgramTest, theExpenseFormPicksAServerCategoryAndCreatesOne)
{
    server.on("GET", u"/api/expense_categories"_s,
        FakeReply::json(
            "{\"data\":[{\"id\":41,\"name\":\"Rent\",\"description\":\"The shop's rent\",\"shop_id\":3}],"
            "\"meta\":{\"to\":1,\"current_page\":1,\"per_page\":20,\"total\":1,\"last_page\":1}}"));
    expenses->newExpense();
    startUp->router()->offAll(u"/businesses/3/edit_expense/0?&shop_id=3"_s);
    WAIT_FOR(find(u"expenseFormPage"_s));
    ASSERT_TRUE(click(u"expenseFormCategory"_s));
    WAIT_FOR(find(u"expenseFormCategory_41"_s));
    const QList<FakeRequest> asked = server.requests();
    const auto picker = std::find_if(asked.cbegin(), asked.cend(), [](const FakeRequest &r) {
        return r.path == u"/api/expense_categories" && r.query.hasQueryItem(u"available"_s);
    });
    ASSERT_NE(picker, asked.cend());
    for (const auto &[key, value] : { std::pair { u"shop"_s, u"3"_s }, { u"shop_id"_s, u"3"_s },
             { u"with_count"_s, u"1"_s }, { u"available"_s, u"1"_s } })
        EXPECT_EQ(picker->queryValue(key), value) << key.toStdString();
    // The page joined the hub's categories; a tap chooses it and closes the sheet.
    const QList<ExpenseCategory> held = DataController::instance()->expenseCategoryList().records();
    EXPECT_TRUE(std::any_of(held.cbegin(), held.cend(), [](const ExpenseCategory &c) { return c.id == 41; }));
    ASSERT_TRUE(click(u"expenseFormCategory_41"_s));
    WAIT_EQ(expenses->expense().categoryId, 41);
    WAIT_FOR(!popupShown(u"expenseCategorySheet"_s));

    server.on("POST", u"/api/expense_categories"_s,
        FakeReply::json(
            "{\"id\":42,\"name\":\"Fuel\",\"shop_id\":3,\"label\":{\"en\":\"Fuel\",\"fr\":\"\"}}"));
    ASSERT_TRUE(click(u"expenseFormCreateCategory"_s));
    WAIT_FOR(find(u"categoryForm"_s));
    // Nameless, it is refused before anything is sent.
    ASSERT_TRUE(click(u"categoryFormSave"_s));
    WAIT_EQ(lastMessage(), u"Please provide a name in at least one language"_s);
    EXPECT_FALSE(lastTo(u"/api/expense_categories"_s).has_value()
        && lastTo(u"/api/expense_categories"_s)->method == "POST");
    QQuickItem *name = find(u"categoryFormName_en"_s);
    ASSERT_NE(name, nullptr);
    name->forceActiveFocus();
    for (const char key : std::string("Fuel"))
        QTest::keyClick(window, key);
    ASSERT_TRUE(click(u"categoryFormSave"_s));
    WAIT_FOR(!find(u"categoryForm"_s));
    const QList<ExpenseCategory> after = DataController::instance()->expenseCategoryList().records();
    EXPECT_TRUE(
        std::any_of(after.cbegin(), after.cend(), [](const ExpenseCategory &c) { return c.id == 42; }));
    EXPECT_TRUE(find(u"expenseFormPage"_s));
}

// Each picker of the expense and promotion filter sheets pages its records
// from the server; a row tapped becomes the filter the list then asks for.
TEST_F(ExpenseProgramTest, theFilterSheetsPickersPageTheServerAndNarrowTheListsQuery)
{
    server.on("GET", u"/api/expenses"_s,
        FakeReply::json("{\"data\":[],\"meta\":{\"to\":0,\"current_page\":1,\"per_page\":20}}"));
    server.on("GET", u"/api/administrators"_s,
        FakeReply::json(R"({"data":[{"id":7,"user_id":70,"shop_id":3,"user":{"id":70,"name":"Ama"}}],)"
                        R"("meta":{"to":0,"page":1,"per_page":20,"current_page":1,"total":1}})"));
    server.on("GET", u"/api/expense_categories"_s,
        FakeReply::json(
            R"({"data":[{"id":41,"name":"Rent","shop_id":3}],"meta":{"to":0,"current_page":1,"per_page":20,"total":1}})"));
    server.on("GET", u"/api/warehouses"_s,
        FakeReply::json(
            R"({"data":[{"id":5,"name":"Akwa","code":"AK","shop_id":3}],"meta":{"to":0,"current_page":1,"per_page":20,"total":1}})"));
    const struct
    {
        QString route, button, key, path, row, sent;
        WorkflowController *controller;
    } cases[] = {
        { u"/businesses/3/expenses?&shop_id=3"_s, u"expensesFilterButton"_s, u"creators"_s,
            u"/api/administrators"_s, u"Ama"_s, u"[70]"_s, expenses },
        { u"/businesses/3/expenses?&shop_id=3"_s, u"expensesFilterButton"_s, u"validators"_s,
            u"/api/administrators"_s, u"Ama"_s, u"[70]"_s, expenses },
        { u"/businesses/3/expenses?&shop_id=3"_s, u"expensesFilterButton"_s, u"rejectors"_s,
            u"/api/administrators"_s, u"Ama"_s, u"[70]"_s, expenses },
        { u"/businesses/3/expenses?&shop_id=3"_s, u"expensesFilterButton"_s, u"categories"_s,
            u"/api/expense_categories"_s, u"Rent"_s, u"[41]"_s, expenses },
        { u"/businesses/3/promotions?&shop_id=3"_s, u"promotionsFilterButton"_s, u"warehouses"_s,
            u"/api/warehouses"_s, u"Akwa"_s, u"[5]"_s, promotions },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        const QString prefix = c.controller == expenses ? u"expense"_s : u"promotion"_s;
        startUp->router()->offAll(c.route);
        WAIT_FOR(find(c.button));
        ASSERT_TRUE(click(c.button));
        WAIT_FOR(popupEntered(find(prefix + u"Picker_"_s + c.key)));
        ASSERT_TRUE(click(prefix + u"Picker_"_s + c.key));
        // The picker numbers its rows: the one that names the record.
        const QString choice = prefix + u"PickerChoice_"_s + c.key + u'_';
        const auto row = [this, &c, &choice] {
            for (int i = 0; find(choice + QString::number(i)); ++i)
                if (find(choice + QString::number(i))->property("text").toString() == c.row)
                    return choice + QString::number(i);
            return QString();
        };
        WAIT_FOR(!row().isEmpty() && popupEntered(find(row())));
        const std::optional<FakeRequest> asked = lastTo(c.path);
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->queryValue(u"shop_id"_s), u"3"_s);
        EXPECT_EQ(asked->queryValue(u"available"_s), u"1"_s);
        ASSERT_TRUE(click(row()));
        WAIT_EQ(c.controller->chosen(c.key).size(), 1);
        const QString sent = c.controller == expenses
            ? expenses->list().listQuery(expenses->list().pagination, 3).value(c.key)
            : promotions->list().listQuery(promotions->list().pagination, 3).value(c.key);
        EXPECT_EQ(sent, c.sent);
        if (c.controller == promotions) {
            // "Reset" ends the date range alone: the branch stays chosen and
            // is sent again.
            promotions->setFilterByDate(true);
            ASSERT_TRUE(click(u"promotionPickerClose_warehouses"_s));
            WAIT_FOR(!find(choice + u'0'));
            WAIT_FOR(popupEntered(find(u"promotionFilterReset"_s)));
            const qsizetype before = countTo(u"/api/promotions"_s);
            ASSERT_TRUE(click(u"promotionFilterReset"_s));
            WAIT_FOR(countTo(u"/api/promotions"_s) > before);
            EXPECT_FALSE(promotions->filterByDate());
            EXPECT_EQ(lastTo(u"/api/promotions"_s)->queryValue(u"warehouses"_s), u"[5]"_s);
        }
        c.controller->removeChip(
            c.key, double(c.controller->chosen(c.key).value(0).value<FilterChoice>().id));
        EXPECT_TRUE(c.controller->chosen(c.key).isEmpty());
    }
}

// The phone promotion list's row names the chosen statuses in their colours,
// then the date range while it is on; the chosen branches stay on their
// tile. Each chip gives its filter up and asks the first page again.
TEST_F(ExpenseProgramTest, thePromotionChipsAreTheStatusesThenTheDateRangeEachGivenUpAlone)
{
    const qsizetype opened = countTo(u"/api/promotions"_s);
    startUp->router()->offAll(u"/businesses/3/promotions?&shop_id=3"_s);
    WAIT_FOR(find(u"promotionsFilterButton"_s));
    WAIT_FOR(countTo(u"/api/promotions"_s) > opened && !promotions->loading());
    EXPECT_FALSE(find(u"promotionChips"_s));
    promotions->toggleFilter(u"warehouses"_s, 5, 5, u"AK"_s);
    EXPECT_FALSE(find(u"promotionChips"_s));

    promotions->toggleStatus(1);
    promotions->toggleStatus(-1);
    const QDateTime start(QDate(2024, 3, 1), QTime(0, 0));
    const QDateTime end(QDate(2024, 3, 31), QTime(0, 0));
    promotions->setDateStart(start);
    promotions->setDateEnd(end);
    promotions->setFilterByDate(true);
    WAIT_FOR(find(u"promotionChip_date_0"_s));
    const struct
    {
        QString name, label, color;
    } chips[] = {
        { u"promotionChip_statuses_1"_s, u"Validated"_s, u"#ff4caf50"_s },
        { u"promotionChip_statuses_-1"_s, u"Cancelled"_s, u"#fff44336"_s },
        { u"promotionChip_date_0"_s,
            formatDateToLocale(start, u"en"_s, false) + u" - "_s + formatDateToLocale(end, u"en"_s, false),
            QString() },
    };
    ASSERT_TRUE(nextFrame(window));
    QQuickItem *before = nullptr;
    for (const auto &c : chips) {
        SCOPED_TRACE(c.name.toStdString());
        QQuickItem *chip = find(c.name);
        ASSERT_NE(chip, nullptr);
        QStringList texts;
        for (QQuickItem *text : chip->findChildren<QQuickItem *>())
            if (text->property("text").isValid())
                texts.append(text->property("text").toString());
        EXPECT_TRUE(texts.contains(c.label)) << texts.join(u'|').toStdString();
        if (!c.color.isEmpty()) {
            EXPECT_EQ(chip->property("color").value<QColor>().name(QColor::HexArgb), c.color);
        }
        if (before) {
            const QPointF a = before->mapToScene(QPointF(0, 0));
            const QPointF b = chip->mapToScene(QPointF(0, 0));
            EXPECT_TRUE(b.y() > a.y() || (b.y() == a.y() && b.x() > a.x()));
        }
        before = chip;
    }
    EXPECT_FALSE(find(u"promotionChip_warehouses_5"_s));

    // The date chip ends the range alone: the statuses and the branch are
    // sent with the first page asked again.
    qsizetype asked = countTo(u"/api/promotions"_s);
    ASSERT_TRUE(click(u"promotionChip_date_0"_s));
    WAIT_FOR(countTo(u"/api/promotions"_s) > asked);
    EXPECT_FALSE(promotions->filterByDate());
    EXPECT_EQ(promotions->dateStart(), start);
    std::optional<FakeRequest> sent = lastTo(u"/api/promotions"_s);
    EXPECT_FALSE(sent->query.hasQueryItem(u"date_start"_s));
    EXPECT_EQ(sent->queryValue(u"statuses"_s), u"[1,-1]"_s);
    EXPECT_EQ(sent->queryValue(u"warehouses"_s), u"[5]"_s);
    WAIT_FOR(!find(u"promotionChip_date_0"_s));

    WAIT_FOR(!promotions->loading());
    asked = countTo(u"/api/promotions"_s);
    ASSERT_TRUE(click(u"promotionChip_statuses_1"_s));
    WAIT_FOR(countTo(u"/api/promotions"_s) > asked);
    EXPECT_EQ(lastTo(u"/api/promotions"_s)->queryValue(u"statuses"_s), u"[-1]"_s);
    WAIT_FOR(!promotions->loading());
    // The last status gone with the range off, the row goes.
    ASSERT_TRUE(click(u"promotionChip_statuses_-1"_s));
    WAIT_FOR(!find(u"promotionChips"_s));
    EXPECT_TRUE(promotions->statuses().isEmpty());
    EXPECT_EQ(promotions->chosen(u"warehouses"_s).size(), 1);
}

// A link to the expenses that names a status opens the list on it: the
// status's chip, the status sent, the rows of other statuses not listed.
TEST_F(ExpenseProgramTest, aRouteStatusOpensTheExpensesOnItsChip)
{
    server.on("GET", u"/api/expenses"_s,
        FakeReply::json("{\"data\":[" + expenseJson(1, u"E-1"_s)
            + "],\"meta\":{\"current_page\":1,\"last_page\":1,\"to\":1,\"per_page\":20,\"total\":1}}"));
    startUp->router()->offAll(u"/businesses/3/expenses?&shop_id=3&status=1"_s);
    WAIT_FOR(find(u"expenseChip_statuses_1"_s));
    WAIT_FOR(lastTo(u"/api/expenses"_s));
    EXPECT_EQ(countTo(u"/api/expenses"_s), 1);
    EXPECT_EQ(lastTo(u"/api/expenses"_s)->queryValue(u"statuses"_s), u"[1]"_s);
    QQuickItem *chip = find(u"expenseChip_statuses_1"_s);
    EXPECT_EQ(chip->property("color").value<QColor>(), QColor(Expense::getStatusColorByStatus(1)));
    EXPECT_EQ(expenses->statusTab(), 1);
    // The expense the server sent is created (0): the validated list keeps it out.
    WAIT_FOR(!expenses->loading());
    EXPECT_FALSE(find(u"expenseCard"_s));

    const qsizetype asked = countTo(u"/api/expenses"_s);
    ASSERT_TRUE(click(u"expenseChip_statuses_1"_s));
    WAIT_FOR(countTo(u"/api/expenses"_s) > asked);
    EXPECT_EQ(lastTo(u"/api/expenses"_s)->queryValue(u"statuses"_s), u"[]"_s);
    WAIT_FOR(find(u"expenseCard"_s));
    EXPECT_FALSE(find(u"expenseChip_statuses_1"_s));

    // A status that is no number chooses none.
    startUp->router()->offAll(u"/businesses/3/expenses?&shop_id=3&status=all"_s);
    WAIT_FOR(find(u"expensesList"_s));
    WAIT_FOR(find(u"expenseCard"_s));
    EXPECT_TRUE(expenses->statuses().isEmpty());
}

// On a wide window the table has a filter sheet of its own: the pickers in
// the list's order, the categories paged from the server; "Show Result" and
// "Reset" ask the table's first page again, "Reset" ending the date range
// and keeping what was picked. Its chips are the date range's alone, while
// the range is on; the phone list chips every choice.
TEST_F(ExpenseProgramTest, wideTheExpenseTableFiltersInItsOwnSheetAndChipsOnlyTheDateRange)
{
    server.on("GET", u"/api/expenses"_s,
        FakeReply::json("{\"data\":[" + expenseJson(1, u"E-1"_s)
            + "],\"meta\":{\"current_page\":1,\"last_page\":1,\"to\":1,\"per_page\":20,\"total\":1}}"));
    server.on("GET", u"/api/expense_categories"_s,
        FakeReply::json(R"({"data":[{"id":41,"name":"Rent","description":"The shop's rent","shop_id":3}],)"
                        R"("meta":{"to":0,"current_page":1,"per_page":20,"total":1}})"));
    window->resize(1440, 900);
    WAIT_EQ(window->contentItem()->width(), 1440.0);
    startUp->router()->offAll(u"/businesses/3/expenses?&shop_id=3"_s);
    WAIT_FOR(find(u"expensesDesktop"_s));
    WAIT_FOR(countTo(u"/api/expenses"_s) >= 1);

    ASSERT_TRUE(click(u"expensesDesktopFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"expenseDesktopPicker_statuses"_s)));
    EXPECT_FALSE(popupShown(u"expenseFilterSheet"_s));
    qreal above = -1;
    for (const QString &key :
        { u"statuses"_s, u"categories"_s, u"creators"_s, u"validators"_s, u"rejectors"_s }) {
        QQuickItem *tile = find(u"expenseDesktopPicker_"_s + key);
        ASSERT_NE(tile, nullptr) << key.toStdString();
        const qreal y = tile->mapToScene(QPointF(0, 0)).y();
        EXPECT_GT(y, above) << key.toStdString();
        above = y;
    }
    EXPECT_EQ(
        find(u"expenseDesktopPickerTitle_categories"_s)->property("text").toString(), u"Select a category"_s);
    ASSERT_TRUE(click(u"expenseDesktopPicker_categories"_s));
    WAIT_FOR(popupEntered(find(u"expenseDesktopPickerChoice_categories_0"_s)));
    const std::optional<FakeRequest> picker = lastTo(u"/api/expense_categories"_s);
    ASSERT_TRUE(picker);
    for (const auto &[key, value] : { std::pair { u"shop"_s, u"3"_s }, { u"shop_id"_s, u"3"_s },
             { u"with_count"_s, u"1"_s }, { u"available"_s, u"1"_s } })
        EXPECT_EQ(picker->queryValue(key), value) << key.toStdString();
    ASSERT_TRUE(click(u"expenseDesktopPickerChoice_categories_0"_s));
    WAIT_EQ(expenses->chosen(u"categories"_s).size(), 1);
    ASSERT_TRUE(click(u"expenseDesktopPickerClose_categories"_s));
    WAIT_FOR(!find(u"expenseDesktopPickerChoice_categories_0"_s));
    WAIT_FOR(popupEntered(find(u"expenseDesktopFilterApply"_s)));
    EXPECT_EQ(find(u"expenseDesktopPickerTitle_categories"_s)->property("text").toString(), u"Rent"_s);
    EXPECT_EQ(find(u"expenseDesktopPickerSubtitle_categories"_s)->property("text").toString(),
        u"The shop's rent"_s);

    // Only an end date picked: the range is on, its start as it was.
    const QDateTime startBefore = expenses->dateStart();
    const QDate end(QDate::currentDate().year(), 1, 1);
    QMetaObject::invokeMethod(find(u"expenseDesktopFilterEnd"_s), "pick", Q_ARG(QVariant, end.year()),
        Q_ARG(QVariant, 1), Q_ARG(QVariant, 1));
    WAIT_FOR(expenses->filterByDate());
    EXPECT_EQ(expenses->dateStart(), startBefore);
    EXPECT_EQ(expenses->dateEnd().date(), end);
    qsizetype asked = countTo(u"/api/expenses"_s);
    ASSERT_TRUE(click(u"expenseDesktopFilterApply"_s));
    WAIT_FOR(countTo(u"/api/expenses"_s) > asked);
    EXPECT_TRUE(lastTo(u"/api/expenses"_s)->queryValue(u"date_end"_s).startsWith(end.toString(Qt::ISODate)));
    WAIT_FOR(!popupShown(u"expenseDesktopFilterSheet"_s));
    WAIT_FOR(find(u"expenseDesktopChip_date_0"_s));
    EXPECT_FALSE(find(u"expenseDesktopChip_categories_41"_s));

    ASSERT_TRUE(click(u"expensesDesktopFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"expenseDesktopFilterReset"_s)));
    asked = countTo(u"/api/expenses"_s);
    ASSERT_TRUE(click(u"expenseDesktopFilterReset"_s));
    WAIT_FOR(countTo(u"/api/expenses"_s) > asked);
    EXPECT_FALSE(expenses->filterByDate());
    EXPECT_FALSE(lastTo(u"/api/expenses"_s)->query.hasQueryItem(u"date_start"_s));
    EXPECT_EQ(expenses->chosen(u"categories"_s).size(), 1);
    WAIT_FOR(!find(u"expenseDesktopChips"_s));

    // The phone list chips the category the table's sheet picked.
    window->resize(390, 844);
    WAIT_EQ(window->contentItem()->width(), 390.0);
    WAIT_FOR(find(u"expenseChip_categories_41"_s));
    ASSERT_TRUE(click(u"expensesFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"expensePicker_categories"_s)));
    EXPECT_EQ(find(u"expensePickerTitle_categories"_s)->property("text").toString(), u"Rent"_s);
}

// Offline the category and branch pickers ask nothing: they page the
// store's rows of the shop (and the categories every shop shares), and a
// search submitted narrows them.
TEST_F(ExpenseProgramTest, offlineTheCategoryAndBranchPickersReadTheStore)
{
    objectstore::Store &store = *startUp->objectBox()->store;
    const struct
    {
        qint64 id;
        std::optional<qint64> shop;
        QString name, code;
    } categories[]
        = { { 41, 3, u"Rent"_s, {} }, { 42, std::nullopt, u"Fuel"_s, {} }, { 43, 9, u"Elsewhere"_s, {} } },
        branches[]
        = { { 5, 3, u"Akwa"_s, u"AK"_s }, { 6, 3, u"Bonanjo"_s, u"BJ"_s }, { 7, 9, u"Far"_s, u"FR"_s } };
    for (const auto &c : categories) {
        ExpenseCategory category;
        category.id = c.id;
        category.shopId = c.shop;
        category.name = c.name;
        category.toObjectBox(store);
    }
    for (const auto &b : branches) {
        Warehouse branch;
        branch.id = b.id;
        branch.shopId = b.shop;
        branch.name = b.name;
        branch.code = b.code;
        branch.toObjectBox(store);
    }
    DataController::instance()->setMode(DataController::Offline);

    const auto rowsOf = [this](const QString &prefix) {
        QStringList out;
        for (int i = 0; find(prefix + QString::number(i)); ++i)
            out.append(find(prefix + QString::number(i))->property("text").toString());
        out.sort();
        return out;
    };
    const struct
    {
        QString route, button, picker, choice;
        QStringList rows;
        QString search;
        QStringList found;
    } cases[] = {
        { u"/businesses/3/expenses?&shop_id=3"_s, u"expensesFilterButton"_s, u"expensePicker_categories"_s,
            u"expensePickerChoice_categories_"_s, { u"Fuel"_s, u"Rent"_s }, u"fu"_s, { u"Fuel"_s } },
        { u"/businesses/3/promotions?&shop_id=3"_s, u"promotionsFilterButton"_s,
            u"promotionPicker_warehouses"_s, u"promotionPickerChoice_warehouses_"_s,
            { u"Akwa"_s, u"Bonanjo"_s }, u"bon"_s, { u"Bonanjo"_s } },
        { u"/businesses/3/returns?&shop_id=3"_s, u"returnsFilterButton"_s, u"returnPicker_warehouses"_s,
            u"returnPickerChoice_warehouses_"_s, { u"Akwa"_s, u"Bonanjo"_s }, u"ak"_s, { u"Akwa"_s } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.picker.toStdString());
        startUp->router()->offAll(c.route);
        WAIT_FOR(find(c.button));
        ASSERT_TRUE(click(c.button));
        WAIT_FOR(popupEntered(find(c.picker)));
        ASSERT_TRUE(click(c.picker));
        WAIT_EQ(rowsOf(c.choice), c.rows);
        QQuickItem *search = find(u"pickerSearch"_s);
        ASSERT_NE(search, nullptr);
        search->forceActiveFocus();
        for (const QChar key : c.search)
            QTest::keyClick(window, char(key.unicode()));
        QTest::keyClick(window, Qt::Key_Return);
        WAIT_EQ(rowsOf(c.choice), c.found);
    }

    // The form's category picker too.
    expenses->newExpense();
    startUp->router()->offAll(u"/businesses/3/edit_expense/0?&shop_id=3"_s);
    WAIT_FOR(find(u"expenseFormPage"_s));
    ASSERT_TRUE(click(u"expenseFormCategory"_s));
    WAIT_FOR(find(u"expenseFormCategory_41"_s) && find(u"expenseFormCategory_42"_s));
    EXPECT_FALSE(find(u"expenseFormCategory_43"_s));

    // And the income statement's category and branch pickers.
    startUp->router()->offAll(u"/businesses/3/reports?&shop_id=3"_s);
    WAIT_FOR(find(u"incomeStatementFilter"_s));
    ASSERT_TRUE(click(u"incomeStatementFilter"_s));
    WAIT_FOR(popupEntered(find(u"incomeCategoryTile"_s)));
    ASSERT_TRUE(click(u"incomeCategoryTile"_s));
    WAIT_FOR(find(u"incomeCategory_41"_s) && find(u"incomeCategory_42"_s));
    EXPECT_FALSE(find(u"incomeCategory_43"_s));
    QQuickItem *categoryTile = find(u"incomeCategoryTile"_s);
    QMetaObject::invokeMethod(categoryTile, "close");
    WAIT_FOR(!categoryTile->property("isOpen").toBool());
    WAIT_FOR(click(u"incomeBranchTile"_s));
    WAIT_FOR(find(u"incomeBranch_5"_s) && find(u"incomeBranch_6"_s));
    EXPECT_FALSE(find(u"incomeBranch_7"_s));
    EXPECT_EQ(countTo(u"/api/expense_categories"_s), 0);
    EXPECT_EQ(countTo(u"/api/warehouses"_s), 0);
}

} // namespace
