/*
 * Drives the product import page from the picked sheet to the import result, against a fake
 * server, and checks the reply parser and the sample links without a page. The fixture loads the
 * page for one shop, and its helpers upload a sheet, choose columns and a branch, and confirm,
 * each returning once the page shows the step is done. Replies are scripted on the server before
 * the step that uses them. The tests then compare the page's texts, the message bar and the JSON
 * body the server received.
 */
#include "services/ApiTestSupport.h"

#include "app/ProgramServiceList.h"
#include "controllers/DataController.h"
#include "controllers/data/HubServers.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "features/catalogue/pages/ImportProducts.h"
#include "platform/ProgramServices.h"
#include "support/QmlHarness.h"
#include "support/Waits.h"
#include "utils/RouteTable.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The shop id is the one in the route that the fixture opens.
Warehouse branch(qint64 id, const QString &name, const QString &code)
{
    Warehouse w;
    w.id = id;
    w.shopId = 7;
    w.name = name;
    w.code = code;
    return w;
}

// The import page as its route opens it for shop 7, over a fake server, with
// two branches in the data hub.
class ImportProductsPageTest : public ApiTest
{
protected:
    // The services, the message service and the data hub with its branches are all in place before
    // the page loads, and the model is looked up in the loaded page last.
    void SetUp() override
    {
        ApiTest::SetUp();
        ProgramServices::handTo(harness.engine(), programServices());
        MessageService::setInstance(&messages);
        DataController::setInstance(&data);
        data.addWarehouse(branch(3, u"Main store"_s, u"MS"_s));
        data.addWarehouse(branch(4, u"Airport kiosk"_s, u"AK"_s));
        sheet = path() + u"/products.csv"_s;
        QFile file(sheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("name,description,price\nKente,cloth,1500\n");
        // Closed here because the upload reads the sheet by its path, so the buffered text must be
        // on disk first.
        file.close();
        const RouteMatch route = RouteTable::match(u"/businesses/7/import_products"_s);
        ASSERT_TRUE(route.found());
        // Tall enough that every entry of the mapping list is on screen.
        ASSERT_TRUE(harness.load(QUrl(route.pageUrl()), { { u"params"_s, route.params } }, { 820, 1800 }))
            << harness.errors().toStdString();
        model = qobject_cast<ImportProducts *>(harness.find(u"importProducts"_s));
        ASSERT_NE(model, nullptr);
    }
    void TearDown() override
    {
        // Both instances point at members of this fixture, which are destroyed after TearDown, so
        // the globals are cleared before they can dangle.
        DataController::setInstance(nullptr);
        MessageService::setInstance(nullptr);
        ApiTest::TearDown();
    }

    // The page's columns come from these options, not from the sheet's own first row: Name is
    // column 0, Description 1 and Price 2. The id returns in the import body as file_id "42".
    static FakeReply uploaded()
    {
        return FakeReply::json(R"({"id":42,"url":"","options":["Name","Description","Price"]})");
    }
    // The server's replies to one path are used in order, the last one for good.
    void uploadSheet(bool script = true)
    {
        // Pass false when the test has scripted the upload replies itself; otherwise another
        // accepted upload is added behind them.
        if (script)
            server.on("POST", u"/api/fileuploadchunk"_s, uploaded());
        // Hands the path straight to the model, where a user would pick a file. The upload ends
        // later, so the mapping list becoming visible is what tells that the reply was taken.
        model->uploadPicked(sheet);
        ASSERT_TRUE(waits::until([&] { return shown(u"mappingList"_s); }));
    }
    // Needs a branch and a name column chosen beforehand, or the confirm sheet is not reached. It
    // returns when that sheet has closed, which may be before the server has answered, so callers
    // wait for the outcome themselves.
    void submit()
    {
        ASSERT_TRUE(harness.click(u"submitImport"_s));
        ASSERT_TRUE(waits::until([&] { return opened(u"importConfirm"_s); }));
        ASSERT_TRUE(harness.click(u"importConfirmButton"_s));
        ASSERT_TRUE(waits::until([&] { return !open(u"importConfirm"_s); }));
    }
    // The column counts from 0, in the order of the upload's options. Choosing the column an entry
    // already has clears the entry.
    void chooseColumn(const QString &key, int column)
    {
        ASSERT_TRUE(harness.click(u"entry_"_s + key));
        ASSERT_TRUE(waits::until([&] { return opened(u"columnSheet"_s); }));
        ASSERT_TRUE(harness.click(u"columnChip_"_s + QString::number(column)));
        ASSERT_TRUE(waits::until([&] { return !open(u"columnSheet"_s); }));
    }
    // The index is the place in the branch list, not the warehouse id: 0 is Main store with id 3,
    // 1 is Airport kiosk with id 4.
    void chooseBranch(int index)
    {
        ASSERT_TRUE(harness.click(u"entry_branch"_s));
        ASSERT_TRUE(waits::until([&] { return opened(u"branchSheet"_s); }));
        ASSERT_TRUE(harness.click(u"branch_"_s + QString::number(index)));
        ASSERT_TRUE(waits::until([&] { return !open(u"branchSheet"_s); }));
    }
    // A sheet is open until its closing transition ends.
    bool open(const QString &popup) const { return harness.find(popup)->property("visible").toBool(); }
    // Open, its opening transition over and its contents laid out.
    bool opened(const QString &popup) const { return harness.find(popup)->property("opened").toBool(); }
    // Goes through all requests so that a later import replaces an earlier one. The result is
    // empty while no import has been sent, which a test can wait on.
    QByteArray lastImportBody() const
    {
        QByteArray body;
        for (const FakeRequest &r : server.requests())
            if (r.path == u"/api/import/products_features")
                body = r.body;
        return body;
    }
    // The item must exist, as its property is read without a check; shown() takes a missing item
    // as not shown.
    QString text(const QString &name) const { return harness.item(name)->property("text").toString(); }
    bool shown(const QString &name) const
    {
        QQuickItem *i = harness.item(name);
        return i && i->isVisible();
    }
    QString lastMessage() const
    {
        const int n = messages.rowCount();
        return n == 0 ? QString()
                      : messages.data(messages.index(n - 1), MessageService::MessageRole).toString();
    }

    // Declared before the harness and so destroyed after it: the loaded page goes away while the
    // messages and the data hub still exist.
    MessageService messages;
    DataController data { DataController::Dependencies { .servers = programHubServers() } };
    QmlHarness harness;
    // Found inside the loaded page and not owned here, so it is valid only as long as the harness
    // keeps the page.
    ImportProducts *model = nullptr;
    QString sheet;
};

// Takes one import through to its totals and then resets the page. The choices are made out of
// page order and one is taken back, so that the body shows how order and cleared entries are sent.
TEST_F(ImportProductsPageTest, MapsColumnsSubmitsInOrderAndShowsTheTotals)
{
    EXPECT_TRUE(shown(u"uploadFile"_s));
    EXPECT_FALSE(shown(u"submitImport"_s));
    ASSERT_NO_FATAL_FAILURE(uploadSheet());
    EXPECT_TRUE(server.lastRequest().part("for_upload"));
    EXPECT_EQ(server.lastRequest().header("folder"), "import/products/");
    EXPECT_FALSE(messages.loaderOpen()) << "the spinner closes with the upload";
    EXPECT_EQ(text(u"subtitle_name"_s), u"Please select the name column"_s);

    // Price is chosen before name on purpose: the body lists the keys in the order they were first
    // chosen, so price leads there.
    ASSERT_NO_FATAL_FAILURE(chooseColumn(u"price"_s, 2));
    EXPECT_EQ(text(u"subtitle_price"_s), u"Price"_s);
    ASSERT_NO_FATAL_FAILURE(chooseColumn(u"name"_s, 0));
    ASSERT_NO_FATAL_FAILURE(chooseColumn(u"price"_s, 2)); // its own chip again: cleared
    EXPECT_EQ(text(u"subtitle_price"_s), u"Please select the price column"_s);
    // Features takes several columns at once; its chips are clicked one after the other with no
    // column sheet to wait for.
    ASSERT_TRUE(harness.click(u"entry_features"_s));
    ASSERT_TRUE(harness.click(u"chip_features_1"_s));
    ASSERT_TRUE(harness.click(u"chip_features_2"_s));
    EXPECT_EQ(text(u"subtitle_features"_s), u"Description, Price"_s);
    ASSERT_NO_FATAL_FAILURE(chooseBranch(1));
    EXPECT_EQ(text(u"subtitle_branch"_s), u"Airport kiosk"_s);

    // The total is a string and the other counts are numbers, and both kinds must show. No stock
    // total is given, which is why 0 is expected for it below.
    server.on("POST", u"/api/import/products_features"_s,
        FakeReply::json(R"({"errors":null,"total":"12","total_success":10,"total_failed":2})"));
    ASSERT_NO_FATAL_FAILURE(submit());
    ASSERT_TRUE(waits::until([&] { return shown(u"importTotals"_s); }));
    // The price keeps the place it was first given, cleared to null.
    EXPECT_EQ(lastImportBody(),
        R"({"price":null,"name":0,"features":[1,2],"attributes":[],"variants":[],"shop":"7","warehouse_id":"4","file_id":"42"})");
    EXPECT_EQ(text(u"total"_s), u"12"_s);
    EXPECT_EQ(text(u"totalSuccess"_s), u"10"_s);
    EXPECT_EQ(text(u"totalStocks"_s), u"0"_s) << "an absent total counts 0";
    EXPECT_FALSE(shown(u"mappingList"_s));
    EXPECT_FALSE(shown(u"submitImport"_s));
    EXPECT_EQ(lastMessage(), u"Products imported successfully"_s);

    // Reset: the upload area again; a new upload keeps the earlier choices.
    ASSERT_TRUE(harness.click(u"resetImport"_s));
    EXPECT_TRUE(shown(u"uploadFile"_s));
    ASSERT_NO_FATAL_FAILURE(uploadSheet());
    // The choice of column 0 outlived the reset, and the new upload names that column again.
    EXPECT_EQ(text(u"subtitle_name"_s), u"Name"_s);
    EXPECT_TRUE(shown(u"submitImport"_s));
}

TEST_F(ImportProductsPageTest, ErrorsInAnAcceptedReplyShowAndTheMappingStaysForAnotherTry)
{
    ASSERT_NO_FATAL_FAILURE(uploadSheet());
    ASSERT_NO_FATAL_FAILURE(chooseColumn(u"name"_s, 0));
    ASSERT_NO_FATAL_FAILURE(chooseBranch(0));
    // Two replies are queued for the same path: the first submit gets the errors, the second gets
    // the totals. Both have a success status, so only the errors in the body keep the page from
    // finishing.
    server.on("POST", u"/api/import/products_features"_s,
        FakeReply::json(R"({"errors":{"price":["Row 3: not a number"],"sku":"Row 5: taken"}})"));
    server.on(
        "POST", u"/api/import/products_features"_s, FakeReply::json(R"({"total":1,"total_success":1})"));
    // Position of an entry below the errors, taken before the submit as a baseline. The same entry
    // is clicked for the second try, so the test first waits until the errors have moved it.
    const auto sceneY = [&] { return harness.item(u"entry_variants"_s)->mapToScene({}).y(); };
    const qreal before = sceneY();
    ASSERT_NO_FATAL_FAILURE(submit());
    ASSERT_TRUE(waits::until([&] { return shown(u"importErrors"_s); }));
    // The errors push the list down once the layout has run.
    ASSERT_TRUE(waits::until([&] { return sceneY() > before; }));
    // Errors keyed by field become "field: text" lines, whether the field holds a list, as price
    // does, or a single string, as sku does.
    EXPECT_EQ(model->errors(), (QStringList { u"price: Row 3: not a number"_s, u"sku: Row 5: taken"_s }));
    EXPECT_TRUE(shown(u"mappingList"_s));
    EXPECT_TRUE(shown(u"submitImport"_s));
    EXPECT_FALSE(model->done());
    EXPECT_TRUE(lastMessage().contains(u"Row 3"_s));

    // The second try sends the same keys; the lists are the latest choices.
    ASSERT_TRUE(harness.click(u"entry_variants"_s));
    ASSERT_TRUE(harness.click(u"chip_variants_2"_s));
    ASSERT_NO_FATAL_FAILURE(submit());
    ASSERT_TRUE(waits::until([&] { return model->done(); }));
    // Price was never chosen in this test, so its key is absent, whereas a choice that was made
    // and cleared is sent as null. Lists without a choice are sent as empty arrays.
    EXPECT_EQ(lastImportBody(),
        R"({"name":0,"features":[],"attributes":[],"variants":[2],"shop":"7","warehouse_id":"3","file_id":"42"})");
    EXPECT_FALSE(shown(u"importErrors"_s));
}

// A hostile reply: 200,000 error lines, the first 300 KB long. The page shows
// their count and the first lines in a list; the message bar the first few.
TEST_F(ImportProductsPageTest, AReplyWithAHugeNumberOfErrorsShowsTheirCountAndTheFirstLines)
{
    ASSERT_NO_FATAL_FAILURE(uploadSheet());
    ASSERT_NO_FATAL_FAILURE(chooseColumn(u"name"_s, 0));
    ASSERT_NO_FATAL_FAILURE(chooseBranch(0));
    QByteArray reply = R"({"errors":[")" + QByteArray(300 * 1024, 'x') + '"';
    // Rows 2 to 200,000 make 199,999 lines, and the long first one completes the 200,000.
    for (int row = 2; row <= 200000; ++row)
        reply += ",\"Row " + QByteArray::number(row) + ": bad\"";
    reply += "]}";
    server.on("POST", u"/api/import/products_features"_s, FakeReply::json(reply));
    ASSERT_NO_FATAL_FAILURE(submit());
    // The reply is over three megabytes, so this wait is given a longer limit than the others.
    ASSERT_TRUE(waits::until([&] { return shown(u"importErrors"_s); }, 20000));

    // The count covers every line of the reply, while the list stops at maxErrorLines.
    EXPECT_EQ(model->errorCount(), 200000);
    const QStringList kept = model->errors();
    ASSERT_EQ(kept.size(), ImportReply::maxErrorLines);
    EXPECT_EQ(kept.constFirst().size(), ImportReply::maxLineChars) << "a long line is cut";
    EXPECT_EQ(kept.at(1), u"Row 2: bad"_s);
    EXPECT_TRUE(text(u"importErrorCount"_s).contains(u"200000"_s));
    EXPECT_EQ(harness.item(u"importErrorList"_s)->property("count").toInt(), ImportReply::maxErrorLines);
    // The bar may hold the long line, Row 2 and Row 3. Three lines cut to maxLineChars, with what
    // joins them, stay under four times that limit, and Row 4 would be the fourth.
    EXPECT_LT(lastMessage().size(), 4 * ImportReply::maxLineChars);
    EXPECT_TRUE(lastMessage().startsWith(u"xxxx"_s)) << "the bar starts with the first error";
    EXPECT_FALSE(lastMessage().contains(u"Row 4: bad"_s));
}

// Goes through the failures in the order a user could meet them: picking, uploading, the checks
// before a submit, and the server's refusals. The same page is used throughout, so each step also
// shows that the one before left it usable.
TEST_F(ImportProductsPageTest, EachFailureSaysWhatWentWrong)
{
    // An empty path stands for a pick that gave no file. This message and the one for an empty
    // file are there as soon as the call returns, so neither needs a wait.
    model->uploadPicked(QString());
    EXPECT_EQ(lastMessage(), u"Couldn't pick file"_s);
    const QString empty = path() + u"/empty.csv"_s;
    // The temporary QFile creates the file and closes it at the end of the statement, leaving it
    // zero bytes long.
    QFile(empty).open(QIODevice::WriteOnly);
    model->uploadPicked(empty);
    EXPECT_EQ(lastMessage(), u"Your file is empty"_s);
    // The first upload takes the 500 and the next one the accepted reply, which is why
    // uploadSheet() is told below not to script its own.
    server.on("POST", u"/api/fileuploadchunk"_s, FakeReply::error(500));
    server.on("POST", u"/api/fileuploadchunk"_s, uploaded());
    model->uploadPicked(sheet);
    ASSERT_TRUE(waits::until([&] { return lastMessage() == u"Couldn't upload file"_s; }));
    EXPECT_FALSE(messages.loaderOpen());
    EXPECT_TRUE(shown(u"uploadFile"_s));

    ASSERT_NO_FATAL_FAILURE(uploadSheet(false));
    // Clicked directly because submit() would wait for the confirm sheet. The warehouse is asked
    // for before the name column, so with both missing only the warehouse is named.
    ASSERT_TRUE(harness.click(u"submitImport"_s));
    EXPECT_EQ(lastMessage(), u"Please select a warehouse"_s);
    ASSERT_NO_FATAL_FAILURE(chooseBranch(0));
    ASSERT_TRUE(harness.click(u"submitImport"_s));
    EXPECT_EQ(lastMessage(), u"Please select the name column"_s);
    ASSERT_NO_FATAL_FAILURE(chooseColumn(u"name"_s, 0));

    struct Refusal
    {
        FakeReply reply;
        QString message;
    };
    // A 422 that carries a message shows the server's own words. A bare 500 and a 502 with an HTML
    // body both fall back to the general text.
    const QList<Refusal> refusals {
        { FakeReply::error(422, u"The file has no rows"_s), u"The file has no rows"_s },
        { FakeReply::error(500), u"Couldn't process products"_s },
        { FakeReply::text("<html>oops</html>", 502), u"Couldn't process products"_s },
    };
    // All replies are queued up front in list order, so each pass of the loop below meets the
    // refusal it expects.
    for (const Refusal &r : refusals)
        server.on("POST", u"/api/import/products_features"_s, r.reply);
    for (const Refusal &r : refusals) {
        // The last two refusals give the same message, so the text alone can't tell them apart;
        // the request count shows that this pass's submit reached the server.
        const qsizetype before = server.requestCount();
        ASSERT_NO_FATAL_FAILURE(submit());
        ASSERT_TRUE(server.waitForRequests(before + 1));
        ASSERT_TRUE(waits::until([&] { return lastMessage() == r.message; })) << lastMessage().toStdString();
        EXPECT_FALSE(messages.loaderOpen());
        EXPECT_TRUE(shown(u"mappingList"_s)) << "a refusal keeps the mapping";
    }
}

// Feeds replies straight to the parser, with no page or server, one table row for each form a
// total or the errors can take.
TEST(ImportReplyTest, TotalsAndErrorsReadInEveryForm)
{
    struct Case
    {
        QByteArray json;
        QString total;
        QStringList errors;
        bool hasErrors;
    };
    // A total is kept as text: " 7 " is trimmed to 7, 2.5 and "many" stay as they are, and a
    // missing one reads 0. Null errors count as none, but an empty list still sets hasErrors,
    // though it gives no line.
    const QList<Case> cases {
        { R"({"total":12})", u"12"_s, {}, false },
        { R"({"total":" 7 ","errors":null})", u"7"_s, {}, false },
        { R"({})", u"0"_s, {}, false },
        { R"({"total":"many"})", u"many"_s, {}, false },
        { R"({"total":2.5})", u"2.5"_s, {}, false },
        { R"({"errors":["Row 2: no name","Row 4: no price"]})", u"0"_s,
            { u"Row 2: no name"_s, u"Row 4: no price"_s }, true },
        { R"({"errors":"The file is broken"})", u"0"_s, { u"The file is broken"_s }, true },
        { R"({"errors":[]})", u"0"_s, {}, true },
    };
    for (const Case &c : cases) {
        const JsonDoc doc = JsonDoc::parse(c.json);
        const ImportReply reply = ImportReply::fromJson(doc.root());
        EXPECT_EQ(reply.total, c.total) << c.json.constData();
        EXPECT_EQ(reply.errors, c.errors) << c.json.constData();
        EXPECT_EQ(reply.hasErrors, c.hasErrors) << c.json.constData();
    }
}

// Past the lines kept, a line is counted unless it is blank, as the kept
// ones are; values of other kinds count too.
TEST(ImportReplyTest, LinesPastTheKeptOnesCountUnlessBlank)
{
    // The limit is a static shared by every test in the process, so its value is saved here and
    // put back right after the parse.
    const qsizetype kept = ImportReply::maxErrorLines;
    // With room for one line, "first" fills the list and the rest of the reply is only counted.
    ImportReply::maxErrorLines = 1;
    // The escapes are decoded by the JSON parser, as the raw string leaves them alone. Spaces, tab
    // and newline, a no-break space, the empty string and null are skipped, as is the blank inside
    // price; an em space before x doesn't make that line blank.
    const JsonDoc doc = JsonDoc::parse(
        R"({"errors":["first","  ","\t\n","\u00a0","",null,"\u2003x"," y ",5,true,{"price":["bad"," "]}]})");
    const ImportReply reply = ImportReply::fromJson(doc.root());
    ImportReply::maxErrorLines = kept;
    EXPECT_EQ(reply.errors, QStringList { u"first"_s });
    EXPECT_EQ(reply.errorCount, 6) << "first, \u2003x, y, 5, true and price: bad";
}

} // namespace

namespace {

// Works on a bare model whose services are lambdas over two maps, one for current settings and one
// for built-in defaults, so each expected link shows which map it came from.
TEST(ImportSamplesTest, EachKindTakesItsOwnSampleElseTheLanguagesOneFile)
{
    const QVariantMap defaults { { u"products_import_sample-fr"_s, u"https://web.test/sample-fr.csv"_s },
        { u"product_categories_url"_s, u"https://web.test/categories"_s } };
    // The categories address is in both maps with different values, so the result tells which one
    // was used. There is no variants sample in either map, which forces the fallback to the
    // language's one file.
    QVariantMap remote { { u"products_import_sample-features-fr"_s, u"https://web.test/features-fr.csv"_s },
        { u"product_attributes_url"_s, u"https://web.test/attributes-now"_s },
        { u"product_categories_url"_s, u"https://web.test/categories-now"_s } };
    ImportProducts model;
    // The lambdas hold both maps by reference; the maps are declared before the model and so
    // outlive it.
    model.setServices({ .upload = {},
        .branches = {},
        .messages = nullptr,
        .language = [] { return u"fr"_s; },
        .config = [&](const QString &key) { return remote.value(key).toString(); },
        .configDefault = [&](const QString &key) { return defaults.value(key).toString(); } });
    EXPECT_EQ(model.featuresSampleUrl(), u"https://web.test/features-fr.csv"_s);
    EXPECT_EQ(model.variantsSampleUrl(), u"https://web.test/sample-fr.csv"_s);
    // Categories from the built-in address, attributes from the current one.
    EXPECT_EQ(model.categoriesLink(), u"https://web.test/categories?l=fr"_s);
    EXPECT_EQ(model.attributesLink(), u"https://web.test/attributes-now?l=fr"_s);
}

} // namespace

// A file's first row is any text: here 2,000 cells, the first a megabyte
// long. The page offers the first columns, each header cut short, says how
// many it leaves out, and a chosen column is still sent by its number.
TEST_F(ImportProductsPageTest, AFileOfThousandsOfColumnsOffersTheFirstOnesAndSaysSo)
{
    QByteArray reply = R"({"id":42,"url":"","options":[")" + QByteArray(1024 * 1024, 'n') + '"';
    // Columns 1 to 1,999 follow the long first one, which is column 0, giving 2,000.
    for (int c = 1; c < 2000; ++c)
        reply += ",\"Column " + QByteArray::number(c) + '"';
    reply += "]}";
    server.on("POST", u"/api/fileuploadchunk"_s, FakeReply::json(reply));
    ASSERT_NO_FATAL_FAILURE(uploadSheet(false));
    EXPECT_EQ(lastMessage(), u"This file has 2000 columns: only the first 500 can be chosen."_s);
    const QStringList offered = model->headers();
    // With a limit of 500 the columns offered are 0 to 499, so "Column 499" is last and no chip
    // numbered 500 exists.
    ASSERT_EQ(offered.size(), ImportProducts::maxColumns);
    EXPECT_EQ(offered.constFirst().size(), ImportProducts::maxHeaderChars);
    EXPECT_EQ(offered.constLast(), u"Column 499"_s);

    // Opened step by step instead of through chooseColumn(), so that the missing chip can be
    // checked while the sheet is open.
    ASSERT_TRUE(harness.click(u"entry_name"_s));
    ASSERT_TRUE(waits::until([&] { return opened(u"columnSheet"_s); }));
    EXPECT_EQ(harness.find(u"columnChip_500"_s), nullptr);
    ASSERT_TRUE(harness.click(u"columnChip_0"_s));
    ASSERT_TRUE(waits::until([&] { return !open(u"columnSheet"_s); }));
    EXPECT_EQ(text(u"subtitle_name"_s), offered.constFirst());
    ASSERT_NO_FATAL_FAILURE(chooseColumn(u"price"_s, 12));
    ASSERT_NO_FATAL_FAILURE(chooseBranch(0));
    server.on("POST", u"/api/import/products_features"_s, FakeReply::json(R"({"total":1})"));
    ASSERT_NO_FATAL_FAILURE(submit());
    // submit() returns when the confirm sheet has closed, so the request itself still has to be
    // waited for.
    ASSERT_TRUE(waits::until([&] { return !lastImportBody().isEmpty(); }));
    EXPECT_TRUE(lastImportBody().startsWith(R"({"name":0,"price":12,)")) << lastImportBody().constData();
}
