/*
 * Runs the printer set-up from the server's templates to the printed document, first through
 * PrintConfigurationModel and PushPrinting, then through the QML page. Templates come from a fake
 * reply and are kept in the box "printers". Choosing one joins its layout with this machine's
 * device and the shop's texts, and the first edit writes the whole record to the box "printer",
 * under the template's code and under its group, where pushed prints look it up. Tests therefore
 * open a model, choose a template, wait for the load and edit last.
 */
#include "services/ApiTestSupport.h"
#include "support/ControllerUses.h"
#include "support/QmlHarness.h"

#include "controllers/shop/ShopController.h"
#include "core/json/JsonDoc.h"
#include "core/messages/MessageService.h"
#include "features/printing/pages/PrintConfigurationModel.h"
#include "features/printing/pages/PrinterSettings.h"
#include "features/printing/pages/PushPrinting.h"
#include "models/sales/Order.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"
#include "platform/ProgramServices.h"
#include "providers/HomeProvider.h"
#include "services/printing/PdfPreview.h"
#include "support/Frames.h"
#include "support/Waits.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Two templates of the group "order" (one with a picture path and a printer
// address the server must not choose) and one of "stock".
const QByteArray kTemplates = R"({"data": [
  {"code": "order-pos-58", "name": "Receipt 58", "mode": "NETWORK", "printerAddress": "203.0.113.7",
   "printerPort": "9100",
   "logo": "/etc/passwd", "shopName": "", "size": "mm58"},
  {"code": "order-a4", "name": "Office A4", "type": "OFFICE", "size": "a4", "shopName": "Template shop"},
  {"code": "stock-labels", "name": "Labels", "size": "mm58"}
 ], "meta": {"current_page": 1, "last_page": 1, "per_page": 100, "to": 3, "total": 3}})";

// Fixture with real boxes, a fake server and a current shop. The box "printer" holds records by
// template code or by group, the box "printers" the fetched templates.
class PrintConfigurationTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // Both boxes must be open before PrinterSettings is built on them.
        ASSERT_TRUE(store->openAll({ u"printer"_s, u"printers"_s }));
        settings = std::make_unique<PrinterSettings>(box(u"printer"_s), box(u"printers"_s));
        settings->setServer(&HomeProvider::instance());
        PrinterSettings::setInstance(settings.get());
        ShopController::setInstance(&shops);
        Shop shop;
        shop.title = u"Chez Awa"_s;
        shop.address = u"Rue 12, Douala"_s;
        // Phone and WhatsApp number differ, so the joined default "690000000 - 677000000" shows
        // that both were used.
        shop.phone = u"690000000"_s;
        shop.whatsapp = u"677000000"_s;
        shop.currencyCode = u"XAF"_s;
        shops.setCurrentShop(shop);
        // The same three templates answer whichever group is asked for, so a picker without the
        // stock template proves that the client sorts them by group itself.
        server.on("GET", u"/api/printers"_s, FakeReply::json(kTemplates));
    }
    void TearDown() override
    {
        // Both instances point at members of the fixture and must not outlast it.
        PrinterSettings::setInstance(nullptr);
        ShopController::setInstance(nullptr);
        // The settings work on the store's boxes, so they go before the base class tears its own
        // state down.
        settings.reset();
        ApiTest::TearDown();
    }
    // The page's model with the group's templates fetched.
    std::unique_ptr<PrintConfigurationModel> openModel(const QString &group)
    {
        auto model = std::make_unique<PrintConfigurationModel>(settings.get(), &shops);
        model->setGroup(group);
        // Counted before start(), so that a second model opened in the same test waits for its own
        // two requests and is not satisfied by those of the first.
        const qsizetype before = server.requestCount();
        model->start();
        EXPECT_TRUE(server.waitForRequests(before + 2));
        // Both answers in: the group's page and the settings' own refresh.
        EXPECT_TRUE(waits::until([&] { return !model->templatesLoading() && !settings->loading(); }));
        return model;
    }
    void chooseAndLoad(PrintConfigurationModel &model, const QString &code)
    {
        model.choose(code);
        // Loading must have begun by the time choose() returns. Otherwise the wait below would
        // pass at once and the test would read a form that is not filled yet.
        EXPECT_TRUE(model.loading());
        WAIT_FOR(!model.loading());
    }
    // This machine's receipt printer for the group "order", as set here.
    void machineSetsTheOrderPrinter()
    {
        // The port stays empty, so a port found later in a chosen template's record was typed in
        // the test or leaked from the server.
        Printer machine;
        machine.code = u"order"_s;
        machine.mode = PrintMode::NETWORK;
        machine.printerAddress = u"10.0.0.9"_s;
        settings->store(machine);
    }
    Json stored(const QString &code)
    {
        // Without a record this gives a null Json, whose values read as null too, so callers can
        // ask for a key without checking first.
        return box(u"printer"_s)->hasData(code) ? Json::parse(box(u"printer"_s)->read(code)) : Json();
    }

    MessageService messages;
    ShopController shops { shopUses() };
    std::unique_ptr<PrinterSettings> settings;
};

// Every shown item under `under`, in the order of the tree.
QList<QQuickItem *> shownUnder(QQuickItem *under)
{
    // Parents come before their children. A hidden item is skipped with all that lies under it, so
    // fields of sections not on screen are not looked at.
    QList<QQuickItem *> out;
    for (QQuickItem *child : under->childItems()) {
        if (!child->isVisible())
            continue;
        out.append(child);
        out.append(shownUnder(child));
    }
    return out;
}

// The form's text fields that read the word "null", by key.
QStringList fieldsReadingNull(QQuickWindow *window)
{
    // Looks for the word anywhere in the text, so an unset value that was turned into "null" by
    // string conversion is caught even beside other characters.
    QStringList keys;
    for (QQuickItem *item : shownUnder(window->contentItem()))
        if (item->objectName().startsWith(u"printerField_")
            && item->property("text").toString().contains(u"null"))
            keys.append(item->objectName());
    return keys;
}

// The shown buttons and tiles a screen reader finds no name for: no text
// and no accessible name.
QStringList unnamedButtons(QQuickWindow *window)
{
    QStringList found;
    for (QQuickItem *item : shownUnder(window->contentItem())) {
        // A button with its own text is passed over, as are items that are no buttons. What
        // remains needs an accessible name.
        if (!item->inherits("QQuickAbstractButton") || !item->property("text").toString().trimmed().isEmpty())
            continue;
        QString name;
        // The attached Accessible object is a QObject child of its item and is recognised by its
        // class name. An item without one leaves the name empty and is reported.
        for (const QObject *child : item->children())
            if (child->inherits("QQuickAccessibleAttached"))
                name = child->property("name").toString().trimmed();
        if (name.isEmpty())
            found.append(item->objectName().isEmpty() ? QString::fromUtf8(item->metaObject()->className())
                                                      : item->objectName());
    }
    return found;
}

// Keeps the order of the list, so comparing the result also checks the order of the templates.
QStringList codesOf(const QVariantList &templates)
{
    QStringList codes;
    for (const QVariant &t : templates)
        codes.append(t.value<Printer>().code);
    return codes;
}

} // namespace

TEST_F(PrintConfigurationTest, ThePickerListsTheGroupsTemplatesAndTheFormStartsFromOne)
{
    auto model = openModel(u"order"_s);
    // Fetching templates chooses none: until the user picks one, there is no title and no form.
    EXPECT_FALSE(model->chosen());
    EXPECT_TRUE(model->title().isEmpty());
    WAIT_EQ(codesOf(model->templates()), (QStringList { u"order-pos-58"_s, u"order-a4"_s }));
    bool askedForGroup = false;
    // The settings' own refresh asks the server as well, and either request may come first, so all
    // of them are searched for the one with the group.
    for (const FakeRequest &r : server.requests())
        askedForGroup |= r.queryValue(u"group"_s) == u"order" && r.queryValue(u"available"_s) == u"1"
            && r.queryValue(u"per_page"_s) == u"100";
    EXPECT_TRUE(askedForGroup);
    EXPECT_TRUE(QString::fromUtf8(box(u"printers"_s)->read(u"printers"_s)).contains(u"\"order-a4\""_s))
        << "the templates fetched are kept in \"printers\"";
    // "OFFICE" finds the name "Office A4".
    model->setSearch(u"OFFICE"_s);
    EXPECT_EQ(codesOf(model->templates()), QStringList { u"order-a4"_s }) << "names match ignoring case";
    model->setSearch(QString());

    machineSetsTheOrderPrinter();
    chooseAndLoad(*model, u"order-pos-58"_s);
    ASSERT_TRUE(model->chosen());
    EXPECT_EQ(model->title(), u"Receipt 58"_s);
    const Printer &p = model->printer();
    EXPECT_EQ(p.printerAddress, u"10.0.0.9"_s);
    EXPECT_TRUE(p.logo.isEmpty()) << "a template brings no picture path";
    // The template's shopName is empty, so the current shop's title fills it.
    EXPECT_EQ(p.shopName, u"Chez Awa"_s);
    EXPECT_EQ(p.shopPhone, u"690000000 - 677000000"_s);
    EXPECT_EQ(p.currency, u"F"_s) << "a template read from JSON has its currency";
    EXPECT_FALSE(box(u"printer"_s)->hasData(u"order-pos-58"_s)) << "nothing stored before a change";

    // An edit is written at once, without a save step, and takes along what the form was filled
    // with from the machine and the shop.
    EXPECT_TRUE(model->setFieldText(u"printerPort"_s, u"9101"_s));
    const Json written = stored(u"order-pos-58"_s);
    EXPECT_EQ(written.value(u"printerPort").toText(), u"9101"_s);
    EXPECT_EQ(written.value(u"printerAddress").toText(), u"10.0.0.9"_s) << "the whole record is written";
    EXPECT_EQ(written.value(u"shopName").toText(), u"Chez Awa"_s);
    EXPECT_EQ(written.value(u"mode").toText(), u"NETWORK"_s);

    // Changes survive a restart: the next page reads the stored record, not the template.
    auto again = openModel(u"order"_s);
    // Goes through a second model, so 9101 can only come from the box and not from the first
    // model's memory.
    chooseAndLoad(*again, u"order-pos-58"_s);
    EXPECT_EQ(again->printer().printerPort, u"9101"_s);
    EXPECT_EQ(again->fieldText(u"printerPort"_s), u"9101"_s);
}

// A template names a NETWORK printer at a host of the server's choosing:
// choosing it, then any edit, keeps the device this machine had.
TEST_F(PrintConfigurationTest, AChosenTemplateGivesLayoutOnlyNeverThePrintersAddress)
{
    auto model = openModel(u"order"_s);
    chooseAndLoad(*model, u"order-pos-58"_s);
    const Printer fresh;
    EXPECT_EQ(model->printer().mode, fresh.mode);
    EXPECT_TRUE(model->printer().printerAddress.isEmpty());
    EXPECT_TRUE(model->printer().printerPort.isEmpty());
    EXPECT_EQ(model->printer().size, u"mm58"_s) << "the layout is the template's";
    // The edit has nothing to do with the device, yet it writes the whole record. That is the
    // moment a server address would slip into the box.
    EXPECT_TRUE(model->setFieldText(u"bodySize"_s, u"12"_s));
    const Json written = stored(u"order-pos-58"_s);
    EXPECT_EQ(written.value(u"mode").toText(), u"BLUETOOTH"_s);
    EXPECT_EQ(written.value(u"printerAddress").toText(), QString());
    // The raw text of the box is searched, so the address is found under whatever key it might be
    // kept.
    EXPECT_FALSE(QString::fromUtf8(box(u"printers"_s)->read(u"printers"_s)).contains(u"203.0.113.7"_s))
        << "the kept templates hold no device either";
}

TEST_F(PrintConfigurationTest, AQueuePickedFromTheSystemIsTheUsbPrinterKept)
{
    auto model = openModel(u"order"_s);
    chooseAndLoad(*model, u"order-pos-58"_s);
    model->setChoice(u"mode"_s, u"USB"_s);
    // Read after the mode change, which may raise the revision itself, so the growth checked below
    // belongs to the pick.
    const int revision = model->revision();
    model->chooseSystemPrinter(u"Receipts"_s);
    EXPECT_GT(model->revision(), revision) << "the field shows the pick";
    EXPECT_EQ(model->fieldText(u"printerName"_s), u"Receipts"_s);
    const Json written = stored(u"order-pos-58"_s);
    EXPECT_EQ(written.value(u"mode").toText(), u"USB"_s);
    EXPECT_EQ(written.value(u"printerName").toText(), u"Receipts"_s);
}

TEST_F(PrintConfigurationTest, FieldsReadTheirTextByKindAndShowWhatCannotBeRead)
{
    auto model = openModel(u"order"_s);
    chooseAndLoad(*model, u"order-a4"_s);
    // Decimal fields show one decimal place even for whole numbers, counts show none: 14.0 beside
    // 10.
    EXPECT_EQ(model->fieldText(u"bodySize"_s), u"14.0"_s);
    EXPECT_EQ(model->fieldText(u"itemsPerPage"_s), u"10"_s);
    EXPECT_EQ(model->fieldText(u"shopLogoContainerRight"_s), QString()) << "an unset position is empty";

    struct Case
    {
        QString key;
        QString text;
        bool valid;
        QString storedText; // the stored value's text form; "" for null
    };
    // The rows run in order on one model and one record, so each builds on those before it. "18"
    // stores 18.0 for bodySize, and the three refused texts after it must leave that 18.0 in
    // place.
    for (const Case &c : {
             // Empty text or "null" means something different by field. bodySize refuses both, the
             // margins and orderReferenceContainerRight fall back to 0.0, and the logo positions
             // become null. itemsPerPage takes whole numbers, so 1.5 is refused and 12 stays,
             // while pageColor takes its text as typed.
             Case { u"bodySize"_s, u"18"_s, true, u"18.0"_s },
             Case { u"bodySize"_s, u"abc"_s, false, u"18.0"_s },
             Case { u"bodySize"_s, u""_s, false, u"18.0"_s },
             Case { u"bodySize"_s, u"null"_s, false, u"18.0"_s },
             Case { u"marginTop"_s, u"null"_s, true, u"0.0"_s },
             Case { u"shopLogoContainerLeft"_s, u"null"_s, true, u""_s },
             Case { u"marginLeft"_s, u"7"_s, true, u"7.0"_s },
             Case { u"marginLeft"_s, u""_s, true, u"0.0"_s },
             Case { u"shopLogoContainerTop"_s, u"5"_s, true, u"5.0"_s },
             Case { u"shopLogoContainerTop"_s, u" "_s, true, u""_s },
             Case { u"orderReferenceContainerRight"_s, u"null"_s, true, u"0.0"_s },
             Case { u"itemsPerPage"_s, u"12"_s, true, u"12"_s },
             Case { u"itemsPerPage"_s, u"1.5"_s, false, u"12"_s },
             Case { u"pageColor"_s, u"not a colour"_s, true, u"not a colour"_s },
         }) {
        EXPECT_EQ(model->setFieldText(c.key, c.text), c.valid)
            << c.key.toStdString() << " " << c.text.toStdString();
        EXPECT_EQ(model->fieldValid(c.key), c.valid);
        // The typed text stays even when it is refused, so the user can correct it. The form and
        // the record may therefore differ until the next load.
        EXPECT_EQ(model->fieldText(c.key), c.text) << "the field keeps the typed text";
        const Json value = stored(u"order-a4"_s).value(c.key);
        // Brings the stored value to the table's form: null becomes "", a decimal gets one place
        // (18 reads "18.0"), and anything else keeps its own text, so the whole number 12 stays
        // "12".
        const QString storedText = value.isNull() ? QString()
            : value.isFloat()                     ? QString::number(value.toDouble(), 'f', 1)
                                                  : value.textForm();
        EXPECT_EQ(storedText, c.storedText) << c.key.toStdString() << " " << c.text.toStdString();
    }
    // The next load shows the stored values in their display form.
    chooseAndLoad(*model, u"order-a4"_s);
    // "null" was typed here and stored as zero, so the reload replaces the typed word with 0.0.
    EXPECT_EQ(model->fieldText(u"marginTop"_s), u"0.0"_s);
    EXPECT_EQ(model->fieldText(u"shopLogoContainerLeft"_s), QString());
    EXPECT_EQ(model->fieldText(u"shopLogoContainerTop"_s), QString());
    // The last text typed into bodySize was refused. Loading drops that text and its error
    // together and goes back to the stored 18.0.
    EXPECT_TRUE(model->fieldValid(u"bodySize"_s));
}

TEST_F(PrintConfigurationTest, EachGroupShowsItsOwnSections)
{
    // The switches are compared as a list, so their order on the page counts as well as their
    // presence.
    struct Case
    {
        QString group;
        bool receipt;
        bool labels;
        QStringList switches;
    };
    // Receipt and label sections exclude each other, and a group such as "promotion" or "purchase"
    // has neither.
    for (const Case &c : {
             Case { u"order"_s, true, false,
                 { u"showCustomer"_s, u"showDelivery"_s, u"showCreator"_s, u"showCashier"_s, u"showQrcode"_s,
                     u"showBarcode"_s, u"canCut"_s, u"theme"_s } },
             Case { u"delivery"_s, true, false,
                 { u"showDeliveryPaymentStatus"_s, u"showQrcode"_s, u"showBarcode"_s, u"canCut"_s,
                     u"theme"_s } },
             Case { u"stock"_s, false, true, {} },
             Case { u"trackable"_s, false, true, {} },
             Case { u"promotion"_s, false, false, {} },
             Case { u"purchase"_s, false, false, {} },
         }) {
        // start() is not called: the group alone decides the sections, before any template is
        // fetched.
        PrintConfigurationModel model(settings.get(), &shops);
        model.setGroup(c.group);
        EXPECT_EQ(model.receiptGroup(), c.receipt) << c.group.toStdString();
        EXPECT_EQ(model.labelGroup(), c.labels) << c.group.toStdString();
        QStringList keys;
        for (const QVariant &row : model.receiptSwitches())
            keys.append(row.value<ReceiptSwitch>().key);
        EXPECT_EQ(keys, c.switches) << c.group.toStdString();
    }
}

TEST_F(PrintConfigurationTest, ShopDefaultsFillOnlyEmptyReceiptTexts)
{
    struct Case
    {
        QString phone;
        QString whatsapp;
        QString expected;
    };
    // The separator follows the WhatsApp number, not the phone: without WhatsApp the phone stands
    // alone, without a phone the text still begins with " - ".
    for (const Case &c : { Case { u"690"_s, u"677"_s, u"690 - 677"_s }, Case { u"690"_s, u""_s, u"690"_s },
             Case { u""_s, u"677"_s, u" - 677"_s } }) {
        Shop shop;
        shop.phone = c.phone;
        shop.whatsapp = c.whatsapp;
        // The shop is made current before setup(), which takes the defaults from it.
        shops.setCurrentShop(shop);
        PrintConfigurationModel model(settings.get(), &shops);
        model.setGroup(u"order"_s);
        Printer blank;
        blank.code = u"order"_s;
        // setup() is called directly with a record, which leaves out the fetch and the template.
        model.setup(blank);
        EXPECT_EQ(model.printer().shopPhone, c.expected)
            << c.phone.toStdString() << "/" << c.whatsapp.toStdString();
        // One filled text is enough to see that a default does not replace what the user wrote.
        Printer set = blank;
        set.shopPhone = u"kept"_s;
        model.setup(set);
        EXPECT_EQ(model.printer().shopPhone, u"kept"_s);
    }
}

TEST_F(PrintConfigurationTest, APushedOrderOrStockJoinsTheShopsListsAndAnUnreadableOneIsLeftOut)
{
    QStringList orders;
    QList<qint64> stocks;
    // The callbacks stand in for the shop's lists and write to the locals above, which are
    // declared first and so outlive push.
    PushPrinting push(
        settings.get(), MessageService::instance(), [] { return u"en"_s; },
        PushPrinting::Lists {
            .addOrder = [&](const Order &order) { orders.append(order.reference); },
            .addStock = [&](const Stock &stock) { stocks.append(stock.id); },
        });
    // The lists receive an Order and a Stock already read from the JSON, so reading happens before
    // anything is added.
    push.addShopOrder(Json::parse(R"({"id":7,"reference":"O7","shop_id":2,"order_total":4200})"));
    push.addStock(Json::parse(R"({"id":11,"shop_id":2,"code":"A1","level":3})"));
    EXPECT_EQ(orders, QStringList { u"O7"_s });
    EXPECT_EQ(stocks, QList<qint64> { 11 });
    // Records that do not read as an order or a stock join nothing.
    push.addShopOrder(Json::parse(R"({"id":"seven","products":7})"));
    push.addStock(Json::parse(R"({"id":{"x":1}})"));
    // Still one entry each: an unreadable record neither joins as a blank entry nor disturbs the
    // one already there.
    EXPECT_EQ(orders.size(), 1);
    EXPECT_EQ(stocks.size(), 1);
}

// The prints that choose no template read the group's own record: each
// change of a chosen template is that record too, so a pushed stock label
// prints with the printer set up here.
TEST_F(PrintConfigurationTest, TheTemplateSetUpLastIsTheGroupsPrinter)
{
    // push is made before anything is stored and must still see the later edit, so it has to look
    // the record up at each call.
    PushPrinting push(settings.get(), MessageService::instance(), [] { return u"en"_s; });
    auto model = openModel(u"stock"_s);
    chooseAndLoad(*model, u"stock-labels"_s);
    EXPECT_FALSE(push.printerSettings(u"stock"_s)) << "nothing stored before a change";
    // One edit writes two records, one under "stock-labels" and one under "stock". The second is
    // what a pushed label reads, as it names no template.
    EXPECT_TRUE(model->setFieldText(u"printerPort"_s, u"9102"_s));
    EXPECT_EQ(stored(u"stock-labels"_s).value(u"printerPort").toText(), u"9102"_s);
    const std::optional<Json> group = push.printerSettings(u"stock"_s);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->value(u"printerPort").toText(), u"9102"_s);
    // The size was not edited. It comes from the template, which shows that the group's record is
    // a whole copy and not just the changed field.
    EXPECT_EQ(group->value(u"size").toText(), u"mm58"_s);
    EXPECT_FALSE(box(u"printer"_s)->hasData(u"order"_s)) << "another group's record is left alone";
}

TEST_F(PrintConfigurationTest, PushedPrintsUseTheStoredRecordOfTheirGroup)
{
    PushPrinting push(settings.get(), MessageService::instance(), [] { return u"en"_s; });
    EXPECT_FALSE(push.printerSettings(u"order"_s)) << "nothing stored";
    // An OFFICE record on a4 ends in a PDF preview, so this print needs no printer.
    Printer office;
    office.code = u"order"_s;
    office.type = u"OFFICE"_s;
    office.size = u"a4"_s;
    settings->store(office);
    const std::optional<Json> record = push.printerSettings(u"order"_s);
    ASSERT_TRUE(record);

    QStringList previews;
    // The hook collects the preview titles. The title is built from the order, here "A-7" and
    // "Jane" joined by a space.
    PdfPreviews::installHook([&](const PdfPreview &p) { previews.append(p.title); });
    Json order = Json::object();
    order.set(u"reference", Json(u"A-7"_s));
    order.set(u"customer_name", Json(u"Jane"_s));
    push.printOrder(*record, order);
    WAIT_EQ(previews, QStringList { u"A-7 Jane"_s });
    // The hook refers to the local list, so it is taken out before that list goes out of scope.
    PdfPreviews::installHook({});

    // A receipt the printer cannot print is told and nothing is sent.
    Printer receipt;
    receipt.code = u"order"_s;
    receipt.type = u"POS"_s;
    receipt.mode = PrintMode::NETWORK;
    receipt.printerAddress = u"127.0.0.1"_s;
    receipt.printerPort = u"1"_s;
    // The euro sign is the character that the receipt cannot carry, and the message has to name
    // it.
    receipt.footerNotes = u"Prix en €"_s;
    push.printOrder(receipt.toJson(), order);
    // There is no wait here: the refusal must be told before printOrder() returns, ahead of any
    // connection attempt.
    const int rows = messages.rowCount();
    ASSERT_GT(rows, 0);
    EXPECT_TRUE(
        messages.data(messages.index(rows - 1), MessageService::MessageRole).toString().contains(u"€"_s));
}

TEST_F(PrintConfigurationTest, ThePageShowsThePickerThenTheFormOfTheChosenTemplate)
{
    // The page's model reads the settings and shops its engine was handed,
    // not the program's instances.
    PrinterSettings::setInstance(nullptr);
    // With both instances cleared, a page that fell back to them would find no settings or shop,
    // and the checks below would fail.
    ShopController::setInstance(nullptr);
    auto set = std::make_shared<ProgramServices>();
    set->put(settings.get());
    set->put(&shops);
    QmlHarness h;
    ProgramServices::handTo(h.engine(), set);
    ASSERT_TRUE(h.load(QmlHarness::module(u"Printing/PrintConfiguration.qml"_s),
        { { u"params"_s, QVariantMap { { u"group"_s, u"order"_s } } } }))
        << qPrintable(h.errors());
    EXPECT_EQ(h.find(u"printConfigurationTitle"_s)->property("text").toString(), QString());
    // The second row appears once the templates have arrived. Until one is chosen the form does
    // not exist, it is not merely hidden.
    WAIT_FOR(h.item(u"template_1"_s));
    EXPECT_FALSE(h.item(u"printConfigurationForm"_s));
    // Stored before the click, since choosing is what copies the machine's mode and address into
    // the form.
    machineSetsTheOrderPrinter();
    ASSERT_TRUE(h.click(u"template_0"_s));
    WAIT_FOR(h.item(u"printConfigurationForm"_s));
    EXPECT_EQ(h.find(u"printConfigurationTitle"_s)->property("text").toString(), u"Receipt 58"_s);
    QQuickItem *network = h.item(u"networkRow"_s);
    ASSERT_TRUE(network);
    EXPECT_TRUE(network->isVisible()) << "NETWORK shows Address and Port";
    EXPECT_EQ(h.find(u"printerField_printerAddress"_s)->property("text").toString(), u"10.0.0.9"_s);
    EXPECT_EQ(h.find(u"printerField_shopLogoContainerRight"_s)->property("text").toString(), QString());
    EXPECT_EQ(h.find(u"printerField_shopLogoContainerLeft"_s)->property("text").toString(), u"50.0"_s);
    EXPECT_EQ(fieldsReadingNull(h.window()).join(u", ").toStdString(), "") << "unset fields are empty";
    // Checked now that the form is shown, because hidden buttons are passed over.
    EXPECT_EQ(unnamedButtons(h.window()).join(u", ").toStdString(), "") << "each tile reads a name";
    EXPECT_TRUE(h.item(u"switch_showCustomer"_s)) << "receipt switches for orders";
    EXPECT_FALSE(h.item(u"switch_showStockTitle"_s));

    ASSERT_TRUE(h.type(u"printerField_bodySize"_s, u"x"_s));
    WAIT_FOR(h.item(u"printerFieldInvalid_bodySize"_s)->isVisible());
    // The machine's record lies under "order", so "order-pos-58" still has none and every value in
    // it reads as null. A refused text must not create the record.
    EXPECT_EQ(stored(u"order-pos-58"_s).value(u"bodySize").kind(), Json::Kind::Null) << "nothing stored";

    auto *model = qobject_cast<PrintConfigurationModel *>(h.find(u"printConfigurationModel"_s));
    ASSERT_TRUE(model);
    model->setChoice(u"mode"_s, u"USB"_s);
    // The row is hidden and not destroyed, so the pointer taken earlier can still be asked.
    WAIT_FOR(!network->isVisible());
    EXPECT_EQ(stored(u"order-pos-58"_s).value(u"mode").toText(), u"USB"_s);

    // The Bluetooth picker says when this machine has no adapter.
    model->setChoice(u"mode"_s, u"BLUETOOTH"_s);
    WAIT_FOR(h.item(u"bluetoothTile"_s)->isVisible());
    ASSERT_TRUE(h.click(u"bluetoothTile"_s));
    // The item is looked up anew on each pass, as it may not exist until the sheet has opened. The
    // test expects no adapter to be found where it runs.
    WAIT_FOR(h.item(u"bluetoothNoAdapter"_s) && h.item(u"bluetoothNoAdapter"_s)->isVisible());
    // And where the other ways to a printer are.
    EXPECT_TRUE(h.item(u"bluetoothOtherSource"_s)->isVisible());
    // Closed before the test goes on, so that this sheet does not lie over the template chip.
    QMetaObject::invokeMethod(h.find(u"bluetoothSheet"_s), "close");
    model->setChoice(u"mode"_s, u"NETWORK"_s);

    // Another template from the "Template" sheet: the sheet closes at once,
    // the form reloads a moment later.
    QObject *chip = h.find(u"templateChip"_s);
    ASSERT_TRUE(chip);
    QMetaObject::invokeMethod(chip, "open");
    WAIT_FOR(chip->property("isOpen").toBool());
    QQuickItem *other = nullptr;
    // The condition also fills `other`: the lookup repeats until the sheet's row exists and shows,
    // and the click then uses the item found last.
    WAIT_FOR((other = h.item(u"template_1"_s)) && other->isVisible());
    ASSERT_TRUE(h.click(other));
    // Checked straight after the click: the choice must reach the model at once, not when the
    // sheet has finished closing.
    EXPECT_TRUE(model->loading());
    WAIT_FOR(!chip->property("isOpen").toBool());
    WAIT_EQ(h.find(u"printConfigurationTitle"_s)->property("text").toString(), u"Office A4"_s);
    EXPECT_EQ(fieldsReadingNull(h.window()).join(u", ").toStdString(), "") << "nor after the form reloads";
    // Goes back to the receipt template, so that the pictures show the form with its receipt
    // switches.
    chooseAndLoad(*model, u"order-pos-58"_s);

    // Renders the form at the three widths for people to look at.
    const QString out = qEnvironmentVariable("QUORVEL_RENDER_DIR");
    // All checks on the page are done by here. Without the variable the test ends and writes no
    // pictures.
    if (out.isEmpty())
        return;
    QDir().mkpath(out);
    for (const auto &[name, size] : { std::pair { "phone", QSize(390, 844) },
             std::pair { "tablet", QSize(820, 1180) }, std::pair { "desktop", QSize(1440, 900) } }) {
        h.window()->resize(size);
        h.window()->show();
        // Two frames are awaited after each resize, so that layout changes set off while the first
        // is made are in the picture.
        ASSERT_TRUE(nextFrame(h.window()));
        ASSERT_TRUE(nextFrame(h.window()));
        EXPECT_TRUE(h.window()->grabWindow().save(
            out + u"/printer_settings_order-"_s + QString::fromLatin1(name) + u".png"_s));
    }
}
