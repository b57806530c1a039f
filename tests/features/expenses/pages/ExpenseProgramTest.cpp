// Expenses and the income statement as the running program makes them:
// start-up's controllers, hub and store, its router and window, over the
// fake server.

#include "support/BackOfficeProgram.h"

namespace {

// The id and the reference fill the two markers in turn; the rest is fixed: status 0, shop 3, 2500
// XAF. The reference goes in unescaped, so a quote or a backslash in it would break the JSON.
QByteArray expenseJson(qint64 id, const QString &reference)
{
    return u"{\"id\":%1,\"reference_number\":\"%2\",\"status\":0,\"shop_id\":3,\"amount\":2500,\"currency_code\":\"XAF\"}"_s
        .arg(id)
        .arg(reference)
        .toUtf8();
}

// Runs in two halves on one program. Online, the page's request, its card and the server's total
// are checked; then the store gets three rows, the mode turns offline and the same page must show
// local figures without another request.
TEST_F(ExpenseProgramTest, theExpenseListAsksItsPageShowsTheTotalAndReadsTheStoreOffline)
{
    // The reply is set before the route opens, since opening the page is what sends the request.
    server.on("GET", u"/api/expenses"_s,
        FakeReply::json("{\"data\":[" + expenseJson(1, u"E-1"_s)
            + "],\"meta\":{\"current_page\":1,\"last_page\":1,\"to\":1,\"per_page\":20,\"total\":1},"
              "\"extra\":{\"expenses_total\":\"2500\"}}"));
    startUp->router()->offAll(u"/businesses/3/expenses?&shop_id=3"_s);
    WAIT_FOR(find(u"expensesPage"_s));
    WAIT_FOR(find(u"expensesList"_s));
    WAIT_FOR(lastTo(u"/api/expenses"_s));
    const std::optional<FakeRequest> asked = lastTo(u"/api/expenses"_s);
    // With no filter chosen, the statuses still go out as an empty list, "[]", while the
    // categories and the start date are left out of the query altogether, as the two checks after
    // the loop show.
    for (const auto &[key, value] :
        { std::pair { u"api"_s, u"true"_s }, { u"shop"_s, u"3"_s }, { u"shop_id"_s, u"3"_s },
            { u"per_page"_s, u"20"_s }, { u"page"_s, u"1"_s }, { u"statuses"_s, u"[]"_s } })
        EXPECT_EQ(asked->queryValue(key), value) << key.toStdString();
    EXPECT_FALSE(asked->query.hasQueryItem(u"categories"_s));
    EXPECT_FALSE(asked->query.hasQueryItem(u"date_start"_s));
    WAIT_FOR(find(u"expenseCard"_s));
    // The server sends the total as a string under "extra", apart from the rows, and the label
    // must show it formatted as a price.
    WAIT_EQ(
        find(u"expensesTotal"_s)->property("text").toString(), u"Total: "_s + formatPrice(u"XAF"_s, 2500));

    // Offline the store's expenses of the shop are listed, counted alike.
    for (int i = 0; i < 3; ++i) {
        // Written straight to the store, past the controller and the hub. The rows have no server
        // id, only a reference of their own, L-0 to L-2.
        Expense e;
        e.shopId = 3;
        e.reference_number = u"L-%1"_s.arg(i);
        e.amount = 10;
        e.toObjectBox(*startUp->objectBox()->store);
    }
    DataController::instance()->setMode(DataController::Offline);
    // Taken after the switch to offline, so that the equal count at the end proves that neither
    // start() nor the reads after it reached the server.
    const qsizetype before = server.requests().size();
    expenses->start(3);
    // Counts the three rows just stored; waiting for the total first and for the end of loading
    // second keeps the checks below from reading a half-loaded list.
    WAIT_EQ(expenses->localPagination().total, 3);
    WAIT_FOR(!expenses->localLoading());
    EXPECT_EQ(expenses->shownTotal(), 3);
    // The total shown is the rows' own, the server's being out of reach (it
    // read 0 offline over the demo shop's seven expenses).
    double listed = 0;
    for (const Expense &e : expenses->getExpenses(3))
        listed += e.amount;
    // The stored rows alone make 3 x 10 = 30, so a larger sum means the list also holds a row
    // beyond them, as the 2500 one received online would be.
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
    // This reply has no "extra" total: the cards must take their figures from the shop's reply
    // below.
    server.on("GET", u"/api/expenses"_s,
        FakeReply::json("{\"data\":[" + expenseJson(1, u"E-1"_s)
            + "],\"meta\":{\"current_page\":1,\"last_page\":1,\"to\":1,\"per_page\":20,\"total\":1}}"));
    server.on("GET", u"/api/v1/shops/3"_s,
        FakeReply::json(R"({"id":3,"title":"Boutique","currency_code":"XAF","today_expenses":"3500",
            "week_expenses":"21500","month_expenses":"176500","year_expenses":"347500"})"));
    startUp->router()->offAll(u"/businesses/3/expenses?&shop_id=3"_s);
    WAIT_FOR(lastTo(u"/api/v1/shops/3"_s));
    const FakeRequest asked = *lastTo(u"/api/v1/shops/3"_s);
    // Each period is a query flag of its own, and a period that is not asked for would come
    // through here as something other than "1".
    for (const QString &period : { u"today"_s, u"week"_s, u"month"_s, u"year"_s })
        EXPECT_EQ(asked.queryValue(period), u"1"_s) << period.toStdString();
    QStringList expected;
    // Four different amounts, so a card that shows 0 or another period's figure changes the list.
    for (const double amount : { 3500.0, 21500.0, 176500.0, 347500.0 })
        expected << formatPrice(u"XAF"_s, amount);
    // The texts are sorted as strings, not by amount: the one for 176500 comes before the one for
    // 21500. The expected list therefore no longer follows the order of the periods.
    expected.sort();
    WAIT_EQ((shownTextsUnder(find(u"expensesFigures"_s), u"figure"_s)), expected);
}

// The form refuses a save for one missing field at a time: category first, then amount, then date.
// Each step below fills just the field last complained of and saves again, so the order of the
// steps is the order of the form's checks. Only a complete expense reaches the question and, once
// confirmed, the POST.
TEST_F(ExpenseProgramTest, theFormChecksThenAsksThenPostsAndKeepsAnUnsentOneHere)
{
    // The route's expense id is 0, so the form works on the blank record made here before it
    // opens.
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
    // A text that is no amount is none, even where a number reader takes it.
    for (const QString &typed : { u"inf"_s, u"nan"_s, u"1e400"_s }) {
        SCOPED_TRACE(typed.toStdString());
        expenses->setAmountText(typed);
        // The same message is expected on each pass. Without clearing it, the wait would be met at
        // once by the message of the pass before.
        MessageService::instance()->clear();
        ASSERT_TRUE(click(u"expenseFormSave"_s));
        WAIT_EQ(lastMessage(), u"Please enter the expense amount"_s);
    }
    expenses->setAmountText(u"2500"_s);
    ASSERT_TRUE(click(u"expenseFormSave"_s));
    WAIT_EQ(lastMessage(), u"Please enter the expense date"_s);
    expenses->setDate(QDate::currentDate());
    // Two photos with different sources: one carries its bytes, the other only a name and a path.
    // The upload must contain the first alone.
    Photo receipt;
    receipt.name = u"receipt.jpg"_s;
    receipt.bytes = QByteArray("jpeg");
    Photo stored;
    stored.name = u"old.jpg"_s;
    stored.path = u"/etc/passwd"_s; // a path read from JSON is never sent
    // The photos are put on the record being edited directly, without going through a file picker.
    expenses->list().editCurrent().photos = QList<Photo> { receipt, stored };

    server.on("POST", u"/api/expenses"_s, FakeReply::json(expenseJson(70, u"SRV-70"_s)));
    ASSERT_TRUE(click(u"expenseFormSave"_s));
    // The dialog may not exist yet on the first tries, so its existence is tested before its
    // property is read.
    WAIT_FOR(dialog(u"expenseSaveDialog"_s) && dialog(u"expenseSaveDialog"_s)->property("opened").toBool());
    // The question repeats the amount and the category name, which shows that the dialog reads the
    // record as it was filled in.
    EXPECT_EQ(dialog(u"expenseSaveDialog"_s)->property("question").toString(),
        u"Do you want to proceed to store the expense of %1 for Rent?"_s.arg(formatPrice(u"XAF"_s, 2500)));
    confirm(u"workflowConfirmOk"_s);
    WAIT_EQ(lastMessage(), u"Expense placed"_s);
    const std::optional<FakeRequest> posted = lastTo(u"/api/expenses"_s);
    ASSERT_TRUE(posted.has_value());
    EXPECT_NE(posted->part("api"), nullptr);
    // Each comparison adds 0 or 1, so the sum is the number of parts named "photo[]".
    qsizetype photoParts = 0;
    for (const FakePart &part : posted->parts)
        photoParts += part.name == "photo[]";
    EXPECT_EQ(photoParts, 1);
    // The id comes from the server's reply, so the current expense now stands for the stored one.
    EXPECT_EQ(expenses->expense().id, 70);

    // Without a reply the expense waits here, at the top of the list.
    server.reset();
    // The request now gets no answer at all, which is the case the program must treat as a lost
    // connection, not as a refusal.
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
    // The form was given no reference, so the one found here was made by the program. It is the
    // key by which the hub's list and the store are searched below.
    const QString local = expenses->expense().reference_number;
    EXPECT_FALSE(local.isEmpty());
    // Being first in the hub's records puts the newest expense on top, and the store must hold it
    // as well, or it would be gone after a restart.
    EXPECT_EQ(DataController::instance()->expenseList().records().first().reference_number, local);
    EXPECT_TRUE(startUp->objectBox()->getExpense(local).has_value());
}

// Saves two expenses that the server never answers, ends the program, starts it again over the
// same data path and expects both back: first by their references in the store, then as rows of
// the offline list.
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
        // saveNow() saves without the confirmation dialog. An empty result means no server record
        // came back; the expense is then kept locally, and its reference is noted for the lookups
        // after the restart.
        EXPECT_FALSE(QCoro::waitFor(expenses->saveNow()).has_value());
        kept.append(expenses->expense().reference_number);
    }
    // Everything after this looks expenses up by reference. Two equal references would name one
    // record, so the test stops here in that case.
    ASSERT_NE(kept.at(0), kept.at(1));

    // The old program must be gone before the new one is made. Assigning alone would build the
    // second one first, and for a while two programs would use the same path.
    startUp.reset();
    startUp = std::make_unique<StartUp>(programOptions(path(), server));
    ASSERT_TRUE(QCoro::waitFor(startUp->run()));
    // The earlier window belonged to the engine that has just been destroyed, so the pointer has
    // to be fetched again before find() or click() uses it.
    window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
    ASSERT_NE(window, nullptr);
    // Back to the narrow size, at which the page shows its list of cards and not the wide table.
    window->resize(390, 844);
    signInAsShopOwner(theShop(), true);
    for (const QString &reference : kept)
        EXPECT_TRUE(startUp->objectBox()->getExpense(reference).has_value()) << reference.toStdString();

    DataController::instance()->setMode(DataController::Offline);
    startUp->router()->offAll(u"/businesses/3/expenses?&shop_id=3"_s);
    WAIT_FOR(find(u"expensesPage"_s));
    // The controller is read through instance(), as nothing in this test sets the expenses pointer
    // again after the restart.
    WAIT_EQ(ExpenseController::instance()->localPagination().total, 2);
    WAIT_FOR(find(u"expenseCard"_s));
    EXPECT_EQ(find(u"expensesList"_s)->property("count").toInt(), 2);
}

// Feeds the page one record of each type it draws, and one it does not know, then checks the texts
// made from the numbers and that "Show Result" sends exactly one more request.
TEST_F(ExpenseProgramTest, theIncomeStatementDrawsItsRowsAndAskesAgainOnShowResult)
{
    ShopController::instance()->setCurrentShop(theShop());
    // The values come as strings, one with a thousands comma: "1,234.50" has to be read as 1234.5.
    // The record of type "odd" must not keep the others from being drawn.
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
    // Rounded to a whole number, -0.4 would become 0 and the loss would vanish, so the minus sign
    // is checked apart from the formatted text.
    EXPECT_TRUE(rent.contains(u'-')) << rent.toStdString();
    const QQuickItem *net = find(u"incomeStatementNetProfit"_s);
    ASSERT_NE(net, nullptr);
    // The net profit goes through formatPrice, whereas the rows above use formatFigure.
    EXPECT_EQ(net->property("text").toString(), formatPrice(u"XAF"_s, -20));
    // A loss is not shown in green.
    EXPECT_NE(net->property("color").value<QColor>().name(), QColor(0x4C, 0xAF, 0x50).name());
    // The page has already asked when it opened, so the click is measured against the count so far
    // and not against zero.
    const qsizetype asked = countTo(u"/api/v1/income_statement/3"_s);
    ASSERT_TRUE(click(u"incomeStatementFilter"_s));
    WAIT_FOR(find(u"incomeShowResult"_s));
    // The sheet must have finished entering before the click; while it still moves, the click
    // could miss the button.
    WAIT_FOR(popupEntered(find(u"incomeShowResult"_s)));
    ASSERT_TRUE(click(u"incomeShowResult"_s));
    WAIT_EQ(countTo(u"/api/v1/income_statement/3"_s), asked + 1);
}

// Both pickers are worked in the same filter sheet, one after the other, and closed in between.
// What they choose collects in the shop controller, from which the statement's query and the
// export's address are then built.
TEST_F(ExpenseProgramTest, theIncomeStatementPickersChooseCategoriesForTheStatementAndBranchesForTheExport)
{
    ShopController *shops = ShopController::instance();
    shops->setCurrentShop(theShop());
    server.on("GET", u"/api/v1/income_statement/3"_s,
        FakeReply::json("{\"records\":[{\"type\":\"header\",\"title\":\"Sales\",\"value\":\"100\"}],"
                        "\"currency_code\":\"XAF\",\"net_profit\":\"100\"}"));
    // Ends with two braces, closing "meta" and then the whole object, so each body it is added to
    // must stop right after its data array.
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
    // The tile is kept in a pointer, because its title, subtitle and open state are read again
    // after each tap.
    QQuickItem *tile = find(u"incomeCategoryTile"_s);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->property("title").toString(), u"Select a category"_s);
    ASSERT_TRUE(click(u"incomeCategoryTile"_s));
    // The row's name ends in the category's id, so 4 here is the id sent in the reply above.
    WAIT_FOR(find(u"incomeCategory_4"_s));
    const std::optional<FakeRequest> asked = lastTo(u"/api/expense_categories"_s);
    for (const auto &[key, value] : { std::pair { u"shop"_s, u"3"_s }, { u"shop_id"_s, u"3"_s },
             { u"with_count"_s, u"1"_s }, { u"available"_s, u"1"_s } })
        EXPECT_EQ(asked->queryValue(key), value) << key.toStdString();
    ASSERT_TRUE(click(u"incomeCategory_4"_s));
    // The choice is kept in the shop controller, and the tile then shows the category's name and
    // description in place of its invitation.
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
    // close is called by its name through the meta-object, since it belongs to the QML item and
    // C++ has no declaration of it.
    QMetaObject::invokeMethod(tile, "close");
    // The next tile is worked only when this one has closed, so that its rows no longer take up
    // the sheet.
    WAIT_FOR(!tile->property("isOpen").toBool());

    // The branch picker asks the shop's branches; the pick names its code.
    QQuickItem *branches = find(u"incomeBranchTile"_s);
    ASSERT_NE(branches, nullptr);
    EXPECT_EQ(branches->property("subtitle").toString(), u"Tap here to select a branch"_s);
    // The click itself is what is waited for: it is tried again until it succeeds, as the sheet
    // may still be settling after the other tile closed.
    WAIT_FOR(click(u"incomeBranchTile"_s));
    WAIT_FOR(find(u"incomeBranch_6"_s));
    EXPECT_EQ(lastTo(u"/api/warehouses"_s)->queryValue(u"available"_s), u"1"_s);
    ASSERT_TRUE(click(u"incomeBranch_6"_s));
    WAIT_EQ(shops->warehouses().size(), 1);
    // The subtitle shows the branch's code, B6, and not its name, Main.
    EXPECT_EQ(branches->property("subtitle").toString(), u"B6"_s);
    QMetaObject::invokeMethod(branches, "close");
    WAIT_FOR(!branches->property("isOpen").toBool());

    // The statement asks with the category; the branch goes to the export only.
    const qsizetype before = countTo(u"/api/v1/income_statement/3"_s);
    WAIT_FOR(click(u"incomeShowResult"_s));
    WAIT_EQ(countTo(u"/api/v1/income_statement/3"_s), before + 1);
    const std::optional<FakeRequest> statement = lastTo(u"/api/v1/income_statement/3"_s);
    // A choice travels as a list of ids in brackets, even when it is a single one.
    EXPECT_EQ(statement->queryValue(u"categories"_s), u"[4]"_s);
    EXPECT_FALSE(statement->query.hasQueryItem(u"warehouses"_s));
    // Only the query of the export's address is parsed; nothing is downloaded. Full decoding is
    // needed to compare with "[6]", because the brackets may be percent-encoded in the address.
    const QUrlQuery exported(QUrl(shops->getShopIncomeStatementUrl(u"3"_s)));
    EXPECT_EQ(exported.queryItemValue(u"warehouses"_s, QUrl::FullyDecoded), u"[6]"_s);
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
    // A copy of the requests is kept in a local, so that both iterators of the search belong to
    // one list. The search looks for the "available" flag, which tells the picker's request from
    // another one to the same path.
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
    // The tap is followed first to the record's category id and then to the sheet, which has to
    // close by itself.
    WAIT_EQ(expenses->expense().categoryId, 41);
    WAIT_FOR(!popupShown(u"expenseCategorySheet"_s));

    // The new category is posted to the path the picker reads from; the server's reply gives it id
    // 42, by which it is looked for at the end.
    server.on("POST", u"/api/expense_categories"_s,
        FakeReply::json(
            "{\"id\":42,\"name\":\"Fuel\",\"shop_id\":3,\"label\":{\"en\":\"Fuel\",\"fr\":\"\"}}"));
    ASSERT_TRUE(click(u"expenseFormCreateCategory"_s));
    WAIT_FOR(find(u"categoryForm"_s));
    // Nameless, it is refused before anything is sent.
    ASSERT_TRUE(click(u"categoryFormSave"_s));
    WAIT_EQ(lastMessage(), u"Please provide a name in at least one language"_s);
    // The picker's GET went to this same path, so a request being there proves nothing; its method
    // has to be looked at.
    EXPECT_FALSE(lastTo(u"/api/expense_categories"_s).has_value()
        && lastTo(u"/api/expense_categories"_s)->method == "POST");
    QQuickItem *name = find(u"categoryFormName_en"_s);
    ASSERT_NE(name, nullptr);
    // Key events go to the window, which hands them to the item with active focus. Without this
    // line the name would stay empty.
    name->forceActiveFocus();
    // A std::string yields just the four letters; looping over the bare literal would also send
    // its closing null character.
    for (const char key : std::string("Fuel"))
        QTest::keyClick(window, key);
    ASSERT_TRUE(click(u"categoryFormSave"_s));
    // The form goes away once the category has been created. Only then are the hub's records read,
    // which must include the new one.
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
    // The administrator's own id is 7 and the user's is 70. The filters must send the user's, so
    // the cases below expect "[70]".
    server.on("GET", u"/api/administrators"_s,
        FakeReply::json(R"({"data":[{"id":7,"user_id":70,"shop_id":3,"user":{"id":70,"name":"Ama"}}],)"
                        R"("meta":{"to":0,"page":1,"per_page":20,"current_page":1,"total":1}})"));
    server.on("GET", u"/api/expense_categories"_s,
        FakeReply::json(
            R"({"data":[{"id":41,"name":"Rent","shop_id":3}],"meta":{"to":0,"current_page":1,"per_page":20,"total":1}})"));
    server.on("GET", u"/api/warehouses"_s,
        FakeReply::json(
            R"({"data":[{"id":5,"name":"Akwa","code":"AK","shop_id":3}],"meta":{"to":0,"current_page":1,"per_page":20,"total":1}})"));
    // Each case names the page's route, its filter button, the filter's key, the path the picker
    // asks, the text of the row to tap, and the value the list's query must then carry. The first
    // three share one source of rows and differ only in the key under which the choice is kept.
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
        // The two sheets name their items alike apart from this first word, so one loop can work
        // both.
        const QString prefix = c.controller == expenses ? u"expense"_s : u"promotion"_s;
        startUp->router()->offAll(c.route);
        WAIT_FOR(find(c.button));
        ASSERT_TRUE(click(c.button));
        WAIT_FOR(popupEntered(find(prefix + u"Picker_"_s + c.key)));
        ASSERT_TRUE(click(prefix + u"Picker_"_s + c.key));
        // The picker numbers its rows: the one that names the record.
        const QString choice = prefix + u"PickerChoice_"_s + c.key + u'_';
        // Walks the rows from 0 until a number is not found and returns the name of the row
        // showing the wanted text, or an empty string when there is none yet. The numbering must
        // have no gaps, or the search would end too early.
        const auto row = [this, &c, &choice] {
            for (int i = 0; find(choice + QString::number(i)); ++i)
                if (find(choice + QString::number(i))->property("text").toString() == c.row)
                    return choice + QString::number(i);
            return QString();
        };
        // The lookup runs again on each try, since the rows appear only after the server's reply.
        WAIT_FOR(!row().isEmpty() && popupEntered(find(row())));
        const std::optional<FakeRequest> asked = lastTo(c.path);
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->queryValue(u"shop_id"_s), u"3"_s);
        EXPECT_EQ(asked->queryValue(u"available"_s), u"1"_s);
        ASSERT_TRUE(click(row()));
        WAIT_EQ(c.controller->chosen(c.key).size(), 1);
        // The query is built here by the list itself for shop 3, without sending it, so the value
        // is checked even before the sheet is applied.
        const QString sent = c.controller == expenses
            ? expenses->list().listQuery(expenses->list().pagination, 3).value(c.key)
            : promotions->list().listQuery(promotions->list().pagination, 3).value(c.key);
        EXPECT_EQ(sent, c.sent);
        if (c.controller == promotions) {
            // "Reset" ends the date range alone: the branch stays chosen and
            // is sent again.
            promotions->setFilterByDate(true);
            ASSERT_TRUE(click(u"promotionPickerClose_warehouses"_s));
            // The picker covers the sheet's buttons, so its first row must be gone and "Reset" in
            // place before the click.
            WAIT_FOR(!find(choice + u'0'));
            WAIT_FOR(popupEntered(find(u"promotionFilterReset"_s)));
            const qsizetype before = countTo(u"/api/promotions"_s);
            ASSERT_TRUE(click(u"promotionFilterReset"_s));
            WAIT_FOR(countTo(u"/api/promotions"_s) > before);
            EXPECT_FALSE(promotions->filterByDate());
            EXPECT_EQ(lastTo(u"/api/promotions"_s)->queryValue(u"warehouses"_s), u"[5]"_s);
        }
        // The controllers live on through the loop. Taking the choice out again keeps it from
        // appearing in the query of the next case. The id is read from the choice itself and
        // passed as a double.
        c.controller->removeChip(
            c.key, double(c.controller->chosen(c.key).value(0).value<FilterChoice>().id));
        EXPECT_TRUE(c.controller->chosen(c.key).isEmpty());
    }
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
    // Exactly one request: the list is opened with the status from the start, not first without it
    // and then again with it.
    EXPECT_EQ(countTo(u"/api/expenses"_s), 1);
    EXPECT_EQ(lastTo(u"/api/expenses"_s)->queryValue(u"statuses"_s), u"[1]"_s);
    QQuickItem *chip = find(u"expenseChip_statuses_1"_s);
    EXPECT_EQ(chip->property("color").value<QColor>(), QColor(Expense::getStatusColorByStatus(1)));
    // The tab follows the status given in the route as well.
    EXPECT_EQ(expenses->statusTab(), 1);
    // The expense the server sent is created (0): the validated list keeps it out.
    WAIT_FOR(!expenses->loading());
    EXPECT_FALSE(find(u"expenseCard"_s));

    const qsizetype asked = countTo(u"/api/expenses"_s);
    // A tap on the chip removes it, which clears the status and asks again. The expense of status
    // 0, kept out until now, must then appear.
    ASSERT_TRUE(click(u"expenseChip_statuses_1"_s));
    WAIT_FOR(countTo(u"/api/expenses"_s) > asked);
    EXPECT_EQ(lastTo(u"/api/expenses"_s)->queryValue(u"statuses"_s), u"[]"_s);
    WAIT_FOR(find(u"expenseCard"_s));
    EXPECT_FALSE(find(u"expenseChip_statuses_1"_s));

    // A status that is no number chooses none.
    startUp->router()->offAll(u"/businesses/3/expenses?&shop_id=3&status=all"_s);
    WAIT_FOR(find(u"expensesList"_s));
    WAIT_FOR(find(u"expenseCard"_s));
    // "all" does not read as a number, so the list opens unfiltered and shows the card.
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
    // A resize takes effect later than the call, and the page picks its wide or narrow layout by
    // width, so the route opens only once the content has the new width.
    WAIT_EQ(window->contentItem()->width(), 1440.0);
    startUp->router()->offAll(u"/businesses/3/expenses?&shop_id=3"_s);
    WAIT_FOR(find(u"expensesDesktop"_s));
    WAIT_FOR(countTo(u"/api/expenses"_s) >= 1);

    ASSERT_TRUE(click(u"expensesDesktopFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"expenseDesktopPicker_statuses"_s)));
    // The narrow list's filter sheet has a different name and must stay closed while the table's
    // own one is open.
    EXPECT_FALSE(popupShown(u"expenseFilterSheet"_s));
    // Starts below zero so that a first tile at the very top passes. From then on each tile must
    // lie strictly lower in the scene than the one before it, which proves the order of the
    // pickers.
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
    // The picker's rows must be gone before the sheet's own buttons can be clicked.
    WAIT_FOR(!find(u"expenseDesktopPickerChoice_categories_0"_s));
    WAIT_FOR(popupEntered(find(u"expenseDesktopFilterApply"_s)));
    // With one category chosen, the tile shows its name and description instead of the invitation
    // checked earlier.
    EXPECT_EQ(find(u"expenseDesktopPickerTitle_categories"_s)->property("text").toString(), u"Rent"_s);
    EXPECT_EQ(find(u"expenseDesktopPickerSubtitle_categories"_s)->property("text").toString(),
        u"The shop's rent"_s);

    // Only an end date picked: the range is on, its start as it was.
    const QDateTime startBefore = expenses->dateStart();
    // The first of January of the current year is never in the future, whatever day the test runs.
    const QDate end(QDate::currentDate().year(), 1, 1);
    // pick belongs to the QML item and takes untyped parameters, so each of year, month and day is
    // passed as a QVariant.
    QMetaObject::invokeMethod(find(u"expenseDesktopFilterEnd"_s), "pick", Q_ARG(QVariant, end.year()),
        Q_ARG(QVariant, 1), Q_ARG(QVariant, 1));
    WAIT_FOR(expenses->filterByDate());
    EXPECT_EQ(expenses->dateStart(), startBefore);
    EXPECT_EQ(expenses->dateEnd().date(), end);
    qsizetype asked = countTo(u"/api/expenses"_s);
    ASSERT_TRUE(click(u"expenseDesktopFilterApply"_s));
    WAIT_FOR(countTo(u"/api/expenses"_s) > asked);
    // Only the beginning is compared, as the value sent may carry a time after the date.
    EXPECT_TRUE(lastTo(u"/api/expenses"_s)->queryValue(u"date_end"_s).startsWith(end.toString(Qt::ISODate)));
    WAIT_FOR(!popupShown(u"expenseDesktopFilterSheet"_s));
    WAIT_FOR(find(u"expenseDesktopChip_date_0"_s));
    // The category is still chosen at this point, yet the table shows no chip for it.
    EXPECT_FALSE(find(u"expenseDesktopChip_categories_41"_s));

    ASSERT_TRUE(click(u"expensesDesktopFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"expenseDesktopFilterReset"_s)));
    asked = countTo(u"/api/expenses"_s);
    ASSERT_TRUE(click(u"expenseDesktopFilterReset"_s));
    WAIT_FOR(countTo(u"/api/expenses"_s) > asked);
    EXPECT_FALSE(expenses->filterByDate());
    EXPECT_FALSE(lastTo(u"/api/expenses"_s)->query.hasQueryItem(u"date_start"_s));
    // "Reset" has dropped the dates from the query but kept the category. With the range off, the
    // table's whole row of chips goes, although a choice remains.
    EXPECT_EQ(expenses->chosen(u"categories"_s).size(), 1);
    WAIT_FOR(!find(u"expenseDesktopChips"_s));

    // The phone list chips the category the table's sheet picked.
    window->resize(390, 844);
    WAIT_EQ(window->contentItem()->width(), 390.0);
    // Both layouts read the same controller, so the choice made in the wide sheet appears here
    // without another tap.
    WAIT_FOR(find(u"expenseChip_categories_41"_s));
    ASSERT_TRUE(click(u"expensesFilterButton"_s));
    WAIT_FOR(popupEntered(find(u"expensePicker_categories"_s)));
    EXPECT_EQ(find(u"expensePickerTitle_categories"_s)->property("text").toString(), u"Rent"_s);
}

// The wide table opened before the phone's list ever loaded reads the
// list's total from its own page (it read "Total: 0 FCFA"): online the
// server's figure, offline the amounts of the expenses it lists.
TEST_F(ExpenseProgramTest, wideTheTotalIsTheTablesOwnWhenTheTableOpensFirst)
{
    // The row's amount is 2500 and the server's total 7250.5. They differ on purpose of the check:
    // the label tells which of the two it was taken from.
    server.on("GET", u"/api/expenses"_s,
        FakeReply::json("{\"data\":[" + expenseJson(1, u"E-1"_s)
            + "],\"meta\":{\"current_page\":1,\"last_page\":1,\"to\":1,\"per_page\":20,\"total\":1},"
              "\"extra\":{\"expenses_total\":\"7250.5\"}}"));
    window->resize(1440, 900);
    WAIT_EQ(window->contentItem()->width(), 1440.0);
    startUp->router()->offAll(u"/businesses/3/expenses?&shop_id=3"_s);
    WAIT_FOR(find(u"expensesDesktop"_s));
    WAIT_EQ(find(u"expensesDesktopTotal"_s)->property("text").toString(),
        u"Total: "_s + formatPrice(u"XAF"_s, 7250.5));

    // Offline, submitting the search reads the table again from the hub.
    for (const auto &[reference, amount] : { std::pair { u"L-1"_s, 10.0 }, { u"L-2"_s, 32.5 } }) {
        Expense e;
        e.shopId = 3;
        e.reference_number = reference;
        e.amount = amount;
        // Added to the hub and not to the store, because the hub is what the table reads when
        // offline.
        DataController::instance()->add(e, false);
    }
    DataController::instance()->setMode(DataController::Offline);
    QQuickItem *search = find(u"expensesDesktopSearch"_s);
    ASSERT_NE(search, nullptr);
    // Return reaches the search field only when it has the focus. The text stays empty, so the
    // reading is repeated without narrowing it.
    search->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Return);
    // The two local rows make 10 + 32.5 = 42.5. The 2500 of the row received online is not part of
    // the sum.
    WAIT_EQ(find(u"expensesDesktopTotal"_s)->property("text").toString(),
        u"Total: "_s + formatPrice(u"XAF"_s, 42.5));
}

// Offline the category and branch pickers ask nothing: they page the
// store's rows of the shop (and the categories every shop shares), and a
// search submitted narrows them.
TEST_F(ExpenseProgramTest, offlineTheCategoryAndBranchPickersReadTheStore)
{
    objectstore::Store &store = *startUp->objectBox()->store;
    // Both arrays share one unnamed type. Shop 3 is the one looked at; a category without a shop
    // is shared by all shops, and the rows of shop 9 must not turn up in a picker.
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
    // Switched only after the rows are written and before the first page opens, so no picker has a
    // chance to ask the server.
    DataController::instance()->setMode(DataController::Offline);

    // Collects the texts of the numbered rows until a number is missing, then sorts them. The
    // expected lists are sorted too, so the order on screen does not count.
    const auto rowsOf = [this](const QString &prefix) {
        QStringList out;
        for (int i = 0; find(prefix + QString::number(i)); ++i)
            out.append(find(prefix + QString::number(i))->property("text").toString());
        out.sort();
        return out;
    };
    // Each case gives the rows expected before the search, the text typed, and the rows left after
    // it. The searches are in lower case while the names begin with a capital, so "fu" has to find
    // "Fuel" regardless of case.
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
        // Typing alone is not relied on: the search is submitted with Return after the last
        // letter. Each character is narrowed to a char, which holds for the plain letters used
        // here.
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
    // The shop's own category and the shared one must both be there before the absence of the
    // third is checked; an empty sheet would pass that check too.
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
    // Tried until it succeeds, since the category tile has only just closed.
    WAIT_FOR(click(u"incomeBranchTile"_s));
    WAIT_FOR(find(u"incomeBranch_5"_s) && find(u"incomeBranch_6"_s));
    EXPECT_FALSE(find(u"incomeBranch_7"_s));
    // These counts cover the whole test, so they speak for each picker opened above and not only
    // for the last two.
    EXPECT_EQ(countTo(u"/api/expense_categories"_s), 0);
    EXPECT_EQ(countTo(u"/api/warehouses"_s), 0);
}

} // namespace
