// The setting controller's reference lists: the service's payment methods,
// the printers kept on this machine (shared with the printer settings), and
// the order status table.

#include "services/ApiTestSupport.h"

#include "controllers/SettingController.h"
#include "core/i18n/Translator.h"
#include "core/json/Json.h"
#include "features/printing/pages/PrinterSettings.h"
#include "providers/HomeProvider.h"
#include "support/ControllerUses.h"
#include "support/Waits.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

class SettingControllerTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(store->openAll({ u"printers"_s, u"printer"_s }));
    }
    static QStringList codes(const QList<PaymentMethod> &methods)
    {
        QStringList out;
        for (const PaymentMethod &m : methods)
            out.append(m.code);
        return out;
    }
    static QStringList names(const QList<Printer> &printers)
    {
        QStringList out;
        for (const Printer &p : printers)
            out.append(p.code + u'=' + p.name);
        return out;
    }
    static Printer printer(const QString &code, const QString &name)
    {
        Printer p;
        p.code = code;
        p.name = name;
        p.type = u"POS"_s;
        return p;
    }
};

TEST_F(SettingControllerTest, paymentMethodsAreAskedOnceWhileALoadRunsAndMergeById)
{
    server.on("GET", u"/api/payment-methods"_s,
        FakeReply::json(
            R"({"data":[{"id":1,"code":"CASH"},{"id":2,"code":"MTNMOMO"},{"id":3,"code":"QUORMONEY"}],
            "meta":{"current_page":1,"per_page":20,"to":3}})")
            .delayed(200));
    SettingController settings(settingUses(box(u"printers"_s)));
    settings.loadPaymentMethods();
    EXPECT_TRUE(settings.loadingPaymentMethods());
    settings.loadPaymentMethods();
    QCoro::waitFor(settings.searchPaymentMethodsFromServer());
    WAIT_FOR(!settings.loadingPaymentMethods());
    EXPECT_EQ(count(u"/api/payment-methods"_s), 1);
    EXPECT_EQ(server.lastRequest().queryValue(u"with_counts"_s), u"1"_s);
    EXPECT_EQ(codes(settings.paymentMethods()), (QStringList { u"CASH"_s, u"MTNMOMO"_s, u"QUORMONEY"_s }));
    EXPECT_EQ(settings.paymentMethodsPaging().to, 3);
    // What a shop takes never holds the wallet.
    ASSERT_EQ(settings.shopPaymentMethods().size(), 2);
    EXPECT_EQ(settings.shopPaymentMethods().at(1).value<PaymentMethod>().code, u"MTNMOMO"_s);

    // A method of a held id replaces it where it stands; a new one goes last.
    PaymentMethod renamed;
    renamed.id = 2;
    renamed.code = u"MTN"_s;
    settings.addPaymentMethod(renamed);
    PaymentMethod orange;
    orange.id = 4;
    orange.code = u"ORANGEMONEY"_s;
    settings.addPaymentMethod(orange);
    EXPECT_EQ(codes(settings.paymentMethods()),
        (QStringList { u"CASH"_s, u"MTN"_s, u"QUORMONEY"_s, u"ORANGEMONEY"_s }));

    // A refused load changes nothing and lets the next one go.
    server.on("GET", u"/api/payment-methods"_s, FakeReply::error(500));
    QCoro::waitFor(settings.searchPaymentMethodsFromServer());
    EXPECT_EQ(settings.paymentMethods().size(), 4);
    EXPECT_FALSE(settings.loadingPaymentMethods());
}

TEST_F(SettingControllerTest, printersAreReplacedByCodeStoredAndReadBackByTheNextRun)
{
    {
        SettingController settings(settingUses(box(u"printers"_s)));
        EXPECT_TRUE(settings.printers().isEmpty());
        settings.addPrinter(printer(u"order"_s, u"Counter"_s));
        settings.addPrinter(printer(u"stock"_s, u"Labels"_s));
        settings.addPrinter(printer(u"order"_s, u"Front desk"_s));
        EXPECT_EQ(names(settings.printers()), (QStringList { u"order=Front desk"_s, u"stock=Labels"_s }));
    }
    SettingController nextRun(settingUses(box(u"printers"_s)));
    EXPECT_EQ(names(nextRun.printers()), (QStringList { u"order=Front desk"_s, u"stock=Labels"_s }));

    // An entry that holds no list gives none, and no crash.
    box(u"printers"_s)->write(u"printers"_s, R"({"not":"a list"})");
    SettingController spoilt(settingUses(box(u"printers"_s)));
    EXPECT_TRUE(spoilt.printers().isEmpty());
}

TEST_F(SettingControllerTest, thePrinterSettingsShareTheOnePrinterList)
{
    server.on("GET", u"/api/printers"_s, FakeReply::json(R"({"data":[
        {"code":"order_pos","name":"Counter","type":"POS","logo":"C:/secret/logo.png"},
        {"code":"order_a4","name":"Office","type":"OFFICE"}]})"));
    SettingController settings(settingUses(box(u"printers"_s)));
    settings.addPrinter(printer(u"order_pos"_s, u"Old counter"_s));
    PrinterSettings printing(box(u"printer"_s), &settings);
    printing.setServer(&HomeProvider::instance());
    int notices = 0;
    QObject::connect(&printing, &PrinterSettings::templatesChanged, [&notices] { ++notices; });
    ASSERT_TRUE(QCoro::waitFor(printing.searchPrintersTemplatesFromServer()));
    EXPECT_GE(notices, 1);
    EXPECT_EQ(names(settings.printers()), (QStringList { u"order_pos=Counter"_s, u"order_a4=Office"_s }));
    EXPECT_EQ(names(printing.templates()), names(settings.printers()));
    EXPECT_TRUE(settings.printers().first().logo.isEmpty()) << "a server template keeps no picture path";
    SettingController nextRun(settingUses(box(u"printers"_s)));
    EXPECT_EQ(names(nextRun.printers()), names(settings.printers()));
}

// 60,000 templates from the server: merged by code, the list keeps the last
// ones fetched up to its bound, and so does what is stored; a list stored
// before the bound is read back bounded and written back so.
TEST_F(SettingControllerTest, sixtyThousandTemplatesAreMergedByCodeAndKeptWithinTheBound)
{
    const qsizetype bound = SettingController::maxPrinters;
    // How many printers are stored; -1 until a list is.
    const auto stored = [this] {
        KvContainer *printers = box(u"printers"_s);
        return printers->hasData(u"printers"_s) ? Json::parse(printers->read(u"printers"_s)).size()
                                                : qsizetype(-1);
    };
    QList<Printer> page;
    for (int i = 0; i < 60000; ++i)
        page.append(printer(u"t%1"_s.arg(i), u"Template %1"_s.arg(i)));
    {
        SettingController settings(settingUses(box(u"printers"_s)));
        settings.addPrinters(page);
        ASSERT_EQ(settings.printers().size(), bound);
        EXPECT_EQ(settings.printers().constLast().code, u"t59999"_s);
        EXPECT_EQ(settings.printers().constFirst().code, u"t%1"_s.arg(60000 - bound));
        // A page of codes already held replaces them where they stand.
        settings.addPrinters({ printer(u"t59000"_s, u"Again"_s) });
        EXPECT_EQ(settings.printers().size(), bound);
        WAIT_EQ(stored(), bound);
    }
    SettingController nextRun(settingUses(box(u"printers"_s)));
    ASSERT_EQ(nextRun.printers().size(), bound);
    EXPECT_EQ(names(nextRun.printers()).filter(u"=Again"_s), QStringList { u"t59000=Again"_s });

    QByteArray old = "[";
    for (int i = 0; i < 60000; ++i)
        old += (i ? ",{\"code\":\"t" : "{\"code\":\"t") + QByteArray::number(i) + "\"}";
    box(u"printers"_s)->write(u"printers"_s, old + ']');
    SettingController afterAnOldRun(settingUses(box(u"printers"_s)));
    ASSERT_EQ(afterAnOldRun.printers().size(), bound);
    EXPECT_EQ(afterAnOldRun.printers().constLast().code, u"t59999"_s);
    WAIT_EQ(stored(), bound);
}

// A batch merges as if each printer were put in turn and the list then bounded:
// a held code is replaced where it stands, a new one goes last in the order it
// first came with its last printer, and the oldest rows go past the bound.
TEST_F(SettingControllerTest, aBatchOfTemplatesMergesByCodeThenKeepsTheNewestRows)
{
    const struct
    {
        QStringList held, batch, kept;
    } cases[] = {
        { {}, { u"a=1"_s, u"b=1"_s, u"a=2"_s }, { u"a=2"_s, u"b=1"_s } },
        { { u"a=1"_s, u"b=1"_s, u"c=1"_s }, { u"b=2"_s }, { u"a=1"_s, u"b=2"_s, u"c=1"_s } },
        { { u"a=1"_s, u"b=1"_s, u"c=1"_s }, { u"d=1"_s, u"a=2"_s }, { u"b=1"_s, u"c=1"_s, u"d=1"_s } },
        { { u"a=1"_s, u"b=1"_s, u"c=1"_s }, { u"c=2"_s, u"d=1"_s }, { u"b=1"_s, u"c=2"_s, u"d=1"_s } },
        { { u"a=1"_s, u"b=1"_s }, { u"c=1"_s, u"d=1"_s, u"c=2"_s, u"e=1"_s },
            { u"c=2"_s, u"d=1"_s, u"e=1"_s } },
        { { u"a=1"_s }, { u"w=1"_s, u"x=1"_s, u"y=1"_s, u"z=1"_s, u"w=2"_s, u"a=2"_s },
            { u"x=1"_s, u"y=1"_s, u"z=1"_s } },
    };
    const qsizetype bound = SettingController::maxPrinters;
    SettingController::maxPrinters = 3;
    const auto printers = [](const QStringList &rows) {
        QList<Printer> out;
        for (const QString &row : rows)
            out.append(printer(row.section(u'=', 0, 0), row.section(u'=', 1)));
        return out;
    };
    QString failures;
    for (const auto &c : cases) {
        SettingController settings(settingUses());
        settings.addPrinters(printers(c.held));
        settings.addPrinters(printers(c.batch));
        if (names(settings.printers()) != c.kept)
            failures += c.batch.join(u',') + u" -> "_s + names(settings.printers()).join(u',') + u'\n';
        // The codes still lead to their rows.
        settings.addPrinters({ printer(c.kept.constFirst().section(u'=', 0, 0), u"again"_s) });
        if (settings.printers().constFirst().name != u"again"_s)
            failures += c.batch.join(u',') + u": the first row is not found by its code\n"_s;
    }
    SettingController::maxPrinters = bound;
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
}

// The printer list's bound for one test.
struct PrinterBound
{
    const qsizetype kept = SettingController::maxPrinters;
    explicit PrinterBound(qsizetype bound) { SettingController::maxPrinters = bound; }
    ~PrinterBound() { SettingController::maxPrinters = kept; }
};

// A page read for the bound reads only the rows the list can keep, whatever it
// holds: merged, it leaves what its rows merged whole leave. Held lists and
// pages from a small set of codes, so that codes repeat, come back and overlap.
TEST_F(SettingControllerTest, aPageOfTemplatesLeavesWhatItsWholeRowsWouldLeave)
{
    const PrinterBound bound(3);
    std::mt19937_64 random(32);
    const auto pick = [&random](int below) { return int(random() % unsigned(below)); };
    const auto code = [&] { return QString(QChar(u'a' + pick(10))); };
    QString failures;
    for (int round = 0; round < 2000; ++round) {
        QList<Printer> held, rows;
        for (int i = pick(4); i > 0; --i)
            held.append(printer(code(), u"held"_s));
        QByteArray text = R"({"meta":{"current_page":1,"per_page":20,"to":3},"data":[)";
        for (int i = pick(16); i > 0; --i) {
            rows.append(printer(code(), u"r%1"_s.arg(rows.size())));
            text += (rows.size() > 1 ? ",{\"code\":\"" : "{\"code\":\"") + rows.constLast().code.toUtf8()
                + "\",\"name\":\"" + rows.constLast().name.toUtf8() + "\"}";
        }
        const PrinterTemplatePage page = readJson<PrinterTemplatePage>(text + "]}");
        SettingController whole(settingUses()), read(settingUses());
        whole.addPrinters(held);
        read.addPrinters(held);
        whole.addPrinters(rows);
        if (!read.addPrinters(page) || names(read.printers()) != names(whole.printers()) || !page.meta)
            failures += names(held).join(u',') + u" + "_s + names(rows).join(u',') + u" -> "_s
                + names(read.printers()).join(u',') + u'\n';
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();

    // A page read for a smaller bound than the list's now is left out whole.
    const PrinterTemplatePage page = readJson<PrinterTemplatePage>(QByteArrayLiteral(
        R"({"data":[{"code":"a"},{"code":"b"},{"code":"c"},{"code":"d"},{"code":"e"},{"code":"f"},{"code":"g"}]})"));
    const PrinterBound larger(4);
    SettingController settings(settingUses());
    settings.addPrinter(printer(u"x"_s, u"held"_s));
    EXPECT_FALSE(settings.addPrinters(page));
    EXPECT_EQ(names(settings.printers()), QStringList { u"x=held"_s });
}

// Only the rows the list could keep are read whole: one of them that does not
// read fails the page, as does any row whose code is no text; a row that the
// bound drops whatever the list holds is not read past its code.
TEST_F(SettingControllerTest, aTemplateTheListCouldKeepFailsItsPageWhenItDoesNotRead)
{
    const PrinterBound bound(2);
    const struct
    {
        int row; // of t0 to t5, the last four read whole
        const char *text;
        bool merged;
    } cases[] = {
        { 5, R"({"code":"t5","name":"Template","itemsPerPage":"ten"})", false },
        { 2, R"({"code":"t2","name":"Template","showQrcode":"yes"})", false },
        { 0, R"({"code":7,"name":"Template"})", false },
        { 1, R"({"code":"t1","name":"Template","itemsPerPage":"ten"})", true },
    };
    for (const auto &c : cases) {
        QByteArray text = R"({"data":[)";
        for (int i = 0; i < 6; ++i)
            text += (i ? "," : "")
                + (i == c.row ? QByteArray(c.text)
                              : R"({"code":"t)" + QByteArray::number(i) + R"(","name":"Template"})");
        server.reset();
        server.on("GET", u"/api/printers"_s, FakeReply::json(text + "]}"));
        SettingController settings(settingUses());
        settings.addPrinter(printer(u"held"_s, u"Held"_s));
        PrinterSettings printing(box(u"printer"_s), &settings);
        printing.setServer(&HomeProvider::instance());
        printing.setServer(&HomeProvider::instance());
        EXPECT_EQ(QCoro::waitFor(printing.searchPrintersTemplatesFromServer()), c.merged) << c.text;
        EXPECT_EQ(names(settings.printers()),
            c.merged ? (QStringList { u"t4=Template"_s, u"t5=Template"_s }) : QStringList { u"held=Held"_s })
            << c.text;
    }
}

TEST_F(SettingControllerTest, theOrderStatusTableHasTenTranslatedEntriesInOrder)
{
    const struct
    {
        qint64 id;
        QString label;
        QString color;
    } expected[] = {
        { -2, u"Placed"_s, u"#FF000000"_s },
        { -1, u"Canceled"_s, u"#FFF44336"_s },
        { 0, u"Unpaid"_s, u"#FFFF5722"_s },
        { 1, u"Payment confirmation"_s, u"#FFFF9800"_s },
        { 2, u"Paid"_s, u"#FF9C27B0"_s },
        { 3, u"Validated"_s, u"#FF2196F3"_s },
        { 4, u"Processed"_s, u"#FFCDDC39"_s },
        { 5, u"Sent"_s, u"#FFB2FF59"_s },
        { 6, u"Delivered"_s, u"#FF8BC34A"_s },
        { 7, u"Completed"_s, u"#FF4CAF50"_s },
    };
    const SettingController english(settingUses());
    const QVariantList table = english.orderStatuses();
    ASSERT_EQ(table.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const QVariantMap entry = table.at(i).toMap();
        EXPECT_EQ(entry.value(u"id"_s).toLongLong(), expected[i].id);
        EXPECT_EQ(entry.value(u"label"_s).toString(), expected[i].label);
        EXPECT_EQ(entry.value(u"color"_s).toString(), expected[i].color);
    }

    // Labels are translated when the table is built.
    Translator *translator = Translator::instance();
    translator->setTables({ { u"fr_FR"_s, { { u"Paid"_s, u"Payé"_s } } } });
    translator->setLanguage(u"fr_FR"_s);
    const SettingController french(settingUses());
    const QString paid = french.orderStatuses().at(4).toMap().value(u"label"_s).toString();
    translator->clearTables();
    translator->setLanguage(QString());
    EXPECT_EQ(paid, u"Payé"_s);
    EXPECT_EQ(english.orderStatuses().at(4).toMap().value(u"label"_s).toString(), u"Paid"_s)
        << "a table built before the switch keeps its labels";
}

} // namespace
