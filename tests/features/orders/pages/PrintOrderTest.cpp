// The print sheet of an order: its printers, its sizes and which record a
// print goes out with, against the fake server and a printer listening on
// loopback.

#include "core/messages/MessageService.h"
#include "features/orders/pages/LoopbackPrinter.h"
#include "features/printing/pages/BluetoothPrompt.h"
#include "features/printing/pages/PrintOrderModel.h"
#include "features/printing/pages/PrinterSettings.h"
#include "models/delivery/DeliveryProduct.h"
#include "providers/HomeProvider.h"
#include "services/ApiTestSupport.h"
#include "services/printing/PdfPreview.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An order of the given number of lines at 100 each, so 3 lines make a total of 300. Passing no id
// gives an order that was not saved yet. The product list is set even for zero lines, which is not
// the same as having no list; a test that needs the latter resets it.
Order ordered(qsizetype lines, std::optional<qint64> id = 9)
{
    Order order;
    order.id = id;
    order.reference = u"O1"_s;
    order.currencyCode = u"XAF"_s;
    QList<OrderProduct> list;
    for (qsizetype i = 0; i < lines; ++i) {
        OrderProduct line(1, 100, 100);
        line.productName = u"Item %1"_s.arg(i);
        list.append(line);
    }
    order.products = list;
    order.total = 100.0 * double(lines);
    order.orderTotal = order.total;
    return order;
}

// The delivery counterpart of ordered(): named lines of quantity 1 and, without an id, a delivery
// not saved yet. The reference is what the tests look for in the bytes a printer receives.
Delivery shipped(qsizetype lines, std::optional<qint64> id = 60)
{
    Delivery delivery;
    delivery.id = id;
    delivery.reference = u"D3R7"_s;
    delivery.shopId = 3;
    QList<DeliveryProduct> list;
    for (qsizetype i = 0; i < lines; ++i) {
        DeliveryProduct line;
        line.productName = u"Box %1"_s.arg(i);
        line.quantity = 1;
        list.append(line);
    }
    delivery.products = list;
    return delivery;
}

// Joins a PrintOrderModel to printer settings kept in the test store, and collects in pdfs the
// bytes of each PDF preview. Receipt prints are watched through a LoopbackPrinter in the tests
// that need one.
class PrintOrderTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // Both containers must be open before PrinterSettings is built on them. The assertion
        // stops the setup there if they can't be opened.
        ASSERT_TRUE(store->openAll({ u"printer"_s, u"printers"_s }));
        settings = std::make_unique<PrinterSettings>(
            store->container(u"printer"_s), store->container(u"printers"_s));
        settings->setServer(&HomeProvider::instance());
        model.setServices({ .settings = settings.get(), .messages = &messages });
        PdfPreviews::installHook([this](const PdfPreview &preview) { pdfs.append(preview.bytes); });
    }
    void TearDown() override
    {
        // The hook holds this fixture's address, so it is removed before the fixture goes away.
        PdfPreviews::installHook({});
        ApiTest::TearDown();
    }
    // Wraps a JSON array of printer rows in the reply's "data" field and waits until the model has
    // loaded it. Set the order, delivery or stocks first: they decide the group the request asks
    // for and the rows that are kept.
    void serve(const QByteArray &rows)
    {
        server.on("GET", u"/api/printers"_s, FakeReply::json("{\"data\":" + rows + "}"));
        QCoro::waitFor(model.loadNow());
    }
    QString lastMessage() const
    {
        const int n = messages.rowCount();
        return n ? messages.data(messages.index(n - 1), MessageService::MessageRole).toString() : QString();
    }

    // Members are destroyed in reverse order, so the model goes before the messages and the
    // settings it holds pointers to. Keep it declared after both.
    std::unique_ptr<PrinterSettings> settings;
    MessageService messages;
    PrintOrderModel model;
    QList<QByteArray> pdfs;
};

TEST(PrintOrderPageHeight, followsTheLinesWithAFloor)
{
    const struct
    {
        // An unset value stands for an order with no product list at all, not for an empty one. It
        // gets the floor of 420, as 10 lines do, while 30 lines rise above it to 560.
        std::optional<qsizetype> lines;
        double height;
    } cases[] = { { 10, 420 }, { 30, 560 }, { std::nullopt, 420 } };
    for (const auto &c : cases) {
        Order order = ordered(c.lines.value_or(0));
        if (!c.lines)
            order.products.reset();
        EXPECT_DOUBLE_EQ(PrintOrderModel::pageHeightFor(order), c.height);
    }
}

TEST(PrintOrderPageHeight, aDeliveryFollowsItsLinesWithTheSameFloor)
{
    EXPECT_DOUBLE_EQ(PrintOrderModel::pageHeightFor(shipped(5)), 420);
    EXPECT_DOUBLE_EQ(PrintOrderModel::pageHeightFor(shipped(30)), 560);
    // shipped(0) still sets an empty list, so the reset is what makes the list absent.
    Delivery none = shipped(0);
    none.products.reset();
    EXPECT_DOUBLE_EQ(PrintOrderModel::pageHeightFor(none), 420);
}

// A delivery's sheet lists the "delivery" group; a receipt printer prints
// the label, an office printer the PDF slip, and an unsent delivery is
// printed after the person is told to save it.
TEST_F(PrintOrderTest, aDeliveryPrintsItsLabelOnAReceiptPrinterAndItsSlipOnAnOfficePrinter)
{
    LoopbackPrinter listener;
    ASSERT_TRUE(listener.server.isListening());
    // Stores settings for this code that lead to the listener, so printing to the row
    // "delivery_pos" ends up there although the row itself has no address.
    settings->store(listener.kept(u"delivery_pos"_s));
    model.setDelivery(shipped(5));
    EXPECT_EQ(model.group(), u"delivery"_s);
    EXPECT_DOUBLE_EQ(model.pageHeight(), 420);
    serve(R"([{"code":"delivery_pos","name":"Counter","type":"POS"},
              {"code":"delivery_pos","name":"Again","type":"POS"},
              {"code":"order_pos","name":"Orders","type":"POS"},
              {"code":"delivery_office","name":"Office","type":"OFFICE","size":"mm80"}])");
    EXPECT_EQ(server.lastRequest().queryValue(u"group"_s), u"delivery"_s);
    // Four rows come in and two stay: the second "delivery_pos" repeats a code, and "order_pos"
    // belongs to another group. The office printer therefore sits at index 1, which the print
    // further down relies on.
    ASSERT_EQ(model.printers().size(), 2);
    EXPECT_EQ(model.printers().at(1).code, u"delivery_office"_s);

    EXPECT_TRUE(QCoro::waitFor(model.printNow(0)));
    // The bytes cross a socket, so they can arrive after printNow has returned. Wait for the text
    // before checking how the data begins.
    WAIT_FOR(listener.received.contains("D3R7"));
    // ESC @ is the ESC/POS command that initialises the printer; finding it first shows that a
    // receipt job was sent and not a PDF.
    EXPECT_TRUE(listener.received.startsWith("\x1B@"));
    EXPECT_TRUE(pdfs.isEmpty());

    // Without an id the person is told to save, yet printNow still returns true and the slip is
    // made: the message is a reminder and does not stop the print.
    model.setDelivery(shipped(2, std::nullopt));
    EXPECT_TRUE(QCoro::waitFor(model.printNow(1)));
    EXPECT_EQ(lastMessage(), u"Please save the order"_s);
    WAIT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfs.first().startsWith("%PDF"));
}

// Stocks' labels: the "stock" group, ESC/POS labels with their code on a
// receipt printer kept here, the PDF labels on an office printer; the typed
// sizes start unset.
TEST_F(PrintOrderTest, stockLabelsGoToAReceiptPrinterAndAsAPdfToAnOfficePrinter)
{
    LoopbackPrinter listener;
    ASSERT_TRUE(listener.server.isListening());
    settings->store(listener.kept(u"stock_pos"_s));
    Stock stock;
    stock.id = 4;
    stock.code = u"STK42"_s;
    stock.sku = u"SKU-4"_s;
    model.setStocks({ stock });
    EXPECT_EQ(model.group(), u"stock"_s);
    // Unlike an order or a delivery, whose height starts at 420 or more, stock labels start with
    // both sizes at 0.
    EXPECT_DOUBLE_EQ(model.fontSize(), 0);
    EXPECT_DOUBLE_EQ(model.pageHeight(), 0);
    serve(R"([{"code":"stock_pos","name":"Counter","type":"POS"},
              {"code":"order_pos","name":"Orders","type":"POS"},
              {"code":"stock_office","name":"Office","type":"OFFICE","size":"a4"}])");
    EXPECT_EQ(server.lastRequest().queryValue(u"group"_s), u"stock"_s);
    ASSERT_EQ(model.printers().size(), 2);

    EXPECT_TRUE(QCoro::waitFor(model.printNow(0)));
    WAIT_FOR(listener.received.contains("STK42"));
    EXPECT_TRUE(listener.received.startsWith("\x1B@"));
    // The stock has an id, so there is nothing to remind the person of and no message is posted.
    EXPECT_EQ(lastMessage(), QString());
    EXPECT_TRUE(pdfs.isEmpty());

    EXPECT_TRUE(QCoro::waitFor(model.printNow(1)));
    WAIT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfs.first().startsWith("%PDF"));
}

TEST_F(PrintOrderTest, theSheetListsTheOrderGroupAndARowOfAnotherGroupOnlyWhenNothingElseShows)
{
    model.setOrder(ordered(2));
    serve(R"([{"code":"order_pos","name":"Counter","type":"POS"},
              {"code":"delivery_x","name":"Other","type":"POS"},
              {"code":"order_roll","name":"Roll","type":"OFFICE","size":"mm80"},
              {"code":"order_a4","name":"Office","type":"OFFICE","size":"a4"}])");
    // Of the four rows only "delivery_x" is left out, so the indexes below are 0 for the receipt
    // printer, 1 for the mm80 roll and 2 for the a4 printer.
    ASSERT_EQ(model.printers().size(), 3);
    EXPECT_EQ(model.printers().at(0).code, u"order_pos"_s);
    EXPECT_TRUE(
        QString::fromUtf8(store->container(u"printers"_s)->read(u"printers"_s)).contains(u"\"order_roll\""_s))
        << "the printers fetched are kept in \"printers\"";
    EXPECT_EQ(server.lastRequest().queryValue(u"group"_s), u"order"_s);
    // Only roll-paper PDF printers offer the sizes.
    EXPECT_FALSE(model.showsSizes(0));
    EXPECT_TRUE(model.showsSizes(1));
    EXPECT_FALSE(model.showsSizes(2));

    // Text that is no number leaves the size at 7. The valid "9" is then read back through
    // bodySizeOf, which gives the size for that printer's row.
    model.setFontSizeText(1, u"abc"_s);
    EXPECT_DOUBLE_EQ(model.fontSize(), 7);
    model.setFontSizeText(1, u"9"_s);
    EXPECT_DOUBLE_EQ(model.bodySizeOf(1), 9);
}

TEST_F(PrintOrderTest, aReceiptPrinterWithSettingsOfThisMachinePrintsThroughThem)
{
    LoopbackPrinter listener;
    ASSERT_TRUE(listener.server.isListening());
    // The listener's settings are stored before the sheet is loaded, and the print must find them
    // by the printer's code.
    settings->store(listener.kept());
    model.setOrder(ordered(2));
    // The server's row names no printer to reach.
    serve(R"([{"code":"order_pos","name":"Counter","type":"POS"}])");

    EXPECT_TRUE(QCoro::waitFor(model.printNow(0)));
    WAIT_FOR(listener.received.size() > 0);
    EXPECT_TRUE(listener.received.startsWith("\x1B@"));
    EXPECT_TRUE(listener.received.contains("O1"));
    EXPECT_TRUE(pdfs.isEmpty());
}

TEST_F(PrintOrderTest, anOfficePrinterMakesTheInvoiceAndAnUnsavedOrderIsStillPrinted)
{
    // An order without an id takes the same path as an unsaved delivery: the reminder is posted
    // and the PDF is made all the same.
    model.setOrder(ordered(3, std::nullopt));
    serve(R"([{"code":"order_office","name":"Office","type":"OFFICE","size":"mm80"}])");
    EXPECT_TRUE(QCoro::waitFor(model.printNow(0)));
    EXPECT_EQ(lastMessage(), u"Please save the order"_s);
    WAIT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfs.first().startsWith("%PDF"));
}

TEST_F(PrintOrderTest, sizeEditsJoinTheProgramsPrintersAndLoadMoreAddsTheNextPage)
{
    model.setOrder(ordered(2));
    // Two replies are queued on one path and are served in the order they were added: the first
    // load gets page 1, and loading more gets page 2.
    server.on("GET", u"/api/printers"_s, FakeReply::json(R"({"data":[
        {"code":"order_roll","name":"Roll","type":"PDF","size":"mm80","bodySize":8,"pageHeight":300}],
        "meta":{"to":2,"current_page":1,"per_page":100,"total":2}})"));
    server.on("GET", u"/api/printers"_s, FakeReply::json(R"({"data":[
        {"code":"order_office","name":"Office","type":"OFFICE","size":"a4"}],
        "meta":{"to":0,"current_page":2,"per_page":100,"total":2}})"));
    QCoro::waitFor(model.loadNow());
    ASSERT_EQ(model.printers().size(), 1);
    // The server's row is known to the program at once.
    ASSERT_EQ(settings->templates().size(), 1);
    EXPECT_TRUE(model.canLoadMore());

    // The edits are made on the sheet's row but checked in the program's settings, because a size
    // typed here has to hold for that printer outside this sheet too.
    model.setFontSizeText(0, u"9"_s);
    model.setPageHeightText(0, u"640"_s);
    EXPECT_DOUBLE_EQ(settings->templates().first().bodySize, 9);
    EXPECT_DOUBLE_EQ(settings->templates().first().pageHeight, 640);
    // A text that can't be read as a number must not overwrite the 9 stored just before.
    model.setFontSizeText(0, u"big"_s);
    EXPECT_DOUBLE_EQ(settings->templates().first().bodySize, 9);

    QCoro::waitFor(model.loadMoreNow());
    EXPECT_EQ(server.lastRequest().queryValue(u"page"_s), u"2"_s);
    // The next page is added behind the first, so the row at index 0 keeps its place and the new
    // printer comes at index 1.
    ASSERT_EQ(model.printers().size(), 2);
    EXPECT_EQ(model.printers().at(1).code, u"order_office"_s);
    EXPECT_FALSE(model.canLoadMore()) << "the last page was read";
}

} // namespace

TEST_F(PrintOrderTest, aBluetoothPrinterWithoutADeviceAsksOverTheSheetAndKeepsTheOnePicked)
{
    // This machine's Bluetooth link reaches the printer listening on loopback.
    LoopbackPrinter listener;
    ASSERT_TRUE(listener.server.isListening());
    QStringList dialled;
    const quint16 port = listener.server.serverPort();
    BluetoothPrompt prompt;
    // This call replaces the services given in SetUp, so the settings and messages are passed
    // again beside the Bluetooth link and the prompt.
    model.setServices({ .settings = settings.get(),
        .messages = &messages,
        .printing = PlatformService({ .links = {
                                          .bluetooth =
                                              [&dialled, port](const QString &address) {
                                                  // The address is only recorded; the link returned
                                                  // leads to the loopback listener whatever it is.
                                                  // That lets the test check which device was dialled
                                                  // and still receive the bytes.
                                                  dialled.append(address);
                                                  return std::make_unique<TcpPrintLink>(u"127.0.0.1"_s, port);
                                              },
                                          .hasBluetoothAdapter = [] { return true; },
                                      } }),
        .prompt = &prompt });
    model.setOrder(ordered(2));
    serve(R"([{"code":"order_bt","name":"Pocket","type":"POS","mode":"BLUETOOTH"}])");

    // No sheet shows this print: there is nobody to ask, and the person is told.
    EXPECT_FALSE(QCoro::waitFor(model.printNow(0)));
    EXPECT_EQ(lastMessage(), u"Select a bluetooth printer"_s);
    EXPECT_TRUE(dialled.isEmpty());

    struct Case
    {
        const char *what;
        QString address;
        bool printed;
    };
    // The order of the cases matters. A closed picker stores nothing, so the second print has to
    // ask again; after a pick the device is kept, and a print that followed would not ask.
    for (const Case &c : { Case { "the picker closed", QString(), false },
             Case { "a printer picked", u"00:11:22:33:44:55"_s, true } }) {
        SCOPED_TRACE(c.what);
        // Each case has a sheet of its own, which is gone at the end of the pass. No sheet is left
        // to ask when the last print of the test runs.
        BluetoothPromptRequests sheet;
        sheet.setPrompt(&prompt);
        sheet.setOwner(&model);
        // No QML engine creates this object, so the test makes the call that an engine would make
        // once the properties are set.
        sheet.componentComplete();
        int asked = 0;
        QObject::connect(&sheet, &BluetoothPromptRequests::ask, &sheet, [&](int id) {
            ++asked;
            // The answer is posted with a zero timer so that it comes after the ask signal has
            // returned, as a person's choice would. The sheet is the timer's context, so a sheet
            // that is gone gets no answer.
            QTimer::singleShot(0, &sheet, [&sheet, id, &c] { sheet.answer(id, c.address, u"Pocket 58"_s); });
        });
        EXPECT_EQ(QCoro::waitFor(model.printNow(0)), c.printed);
        EXPECT_EQ(asked, 1);
        // The printer is stored only when a device was picked; closing the picker leaves the
        // settings as they were.
        EXPECT_EQ(settings->stored(u"order_bt"_s).has_value(), c.printed);
    }
    // One address after two prints: the print whose picker was closed did not dial at all.
    EXPECT_EQ(dialled, QStringList { u"00:11:22:33:44:55"_s });
    WAIT_FOR(listener.received.contains("O1"));
    const std::optional<Printer> kept = settings->stored(u"order_bt"_s);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->bluetoothName, u"Pocket 58"_s);

    // The next print goes to the printer kept, without asking anyone.
    EXPECT_TRUE(QCoro::waitFor(model.printNow(0)));
    // The second dial uses the stored address, so the pick lasted beyond the sheet it was made on.
    EXPECT_EQ(dialled.size(), 2);
    EXPECT_EQ(dialled.last(), u"00:11:22:33:44:55"_s);
}
