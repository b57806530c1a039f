/*
 * Pins down how a printer record is built fresh, read from JSON, written back, filled from a
 * template and looked up by name in a key-value box. Most cases go through read(), which turns a
 * JSON literal into a Printer, and compare its fields with written-out values. A
 * default-constructed record and one read from an empty object differ in several defaults, so the
 * cases keep the two apart. The last case needs a real store and opens it under the fixture's
 * temporary directory.
 */
#include "services/printing/Printer.h"

#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "platform/kvstore/KvContainer.h"
#include "platform/kvstore/KvStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A value of the wrong kind leaves here as a JsonError, which lets a case wrap the call in
// EXPECT_THROW.
Printer read(const char *json)
{
    return readJson<Printer>(QByteArray(json));
}

} // namespace

TEST(Printer, FreshAndReadRecordsDiffer)
{
    const Printer fresh;
    // An empty object names no key, so this record shows what the reader fills in for missing
    // ones.
    const Printer stored = read("{}");
    struct Case
    {
        const char *field;
        QString fresh;
        QString stored;
    };
    for (const Case &c : {
             Case { "mode", printModeName(fresh.mode), printModeName(stored.mode) },
             Case { "currency", fresh.currency, stored.currency },
             Case { "type", fresh.type, stored.type },
             Case { "printerPort", fresh.printerPort, stored.printerPort },
             Case { "pageColor", fresh.pageColor, stored.pageColor },
             Case { "stripeColor", fresh.stripeColor, stored.stripeColor },
             Case { "tableHeaderBGColor", fresh.tableHeaderBGColor, stored.tableHeaderBGColor },
             Case { "size", fresh.size, stored.size },
             Case { "textSize", fresh.textSize, stored.textSize },
         }) {
        // Names the field in a failure, since all nine rows share the two checks below.
        SCOPED_TRACE(c.field);
        // Each pair holds the fresh value, then the stored one: a fresh currency is empty, a
        // missing one is read as F. A field without an entry here would be expected to be empty
        // twice, so a new row above needs its pair too.
        static const QHash<QString, std::pair<QString, QString>> expected {
            { u"mode"_s, { u"BLUETOOTH"_s, u"NETWORK"_s } },
            { u"currency"_s, { QString(), u"F"_s } },
            { u"type"_s, { QString(), u"POS"_s } },
            { u"printerPort"_s, { QString(), u"9100"_s } },
            { u"pageColor"_s, { QString(), u"242424"_s } },
            { u"stripeColor"_s, { QString(), u"505050"_s } },
            { u"tableHeaderBGColor"_s, { QString(), u"f9d84b"_s } },
            { u"size"_s, { u"mm58"_s, u"mm58"_s } },
            { u"textSize"_s, { u"4"_s, u"4"_s } },
        };
        const auto &[wantFresh, wantStored] = expected.value(QString::fromLatin1(c.field));
        EXPECT_EQ(c.fresh, wantFresh);
        EXPECT_EQ(c.stored, wantStored);
    }
    // Numbers and flags share their defaults.
    EXPECT_EQ(fresh.invoiceLabelContainerRight, 50.0);
    EXPECT_EQ(stored.invoiceLabelContainerRight, 50.0);
    // A missing key does not give this optional a number, unlike the 50 of the invoice label.
    EXPECT_FALSE(stored.shopLogoContainerRight.has_value());
    EXPECT_EQ(stored.itemsPerPage, 10);
    EXPECT_TRUE(stored.showTableHeader);
    EXPECT_FALSE(stored.bluetoothAddress.has_value());
}

TEST(Printer, StoredRecordReadsBackTheSame)
{
    // USB is neither the fresh mode nor the one a missing key gives, so it can only come back if
    // it was really written and read.
    Printer p = read(R"({"code":"order","mode":"USB"})");
    p.invoiceLabelContainerRight = 30;
    p.shopLogoContainerLeft = std::nullopt;
    p.bluetoothAddress = u"00:11:22:33:44:55"_s;
    p.h1Size = 18;
    p.showBarcode = true;
    p.template_ = u"/home/me/bg.png"_s;
    p.itemsPerPage = 7;
    const Json json = p.toJson();
    // The count covers the whole record: a field added to or dropped from toJson() changes it.
    EXPECT_EQ(json.keys().size(), 86);
    EXPECT_EQ(json.value(u"mode").toText(), u"USB"_s);
    EXPECT_EQ(json.value(u"h1Size").kind(), Json::Kind::Float) << "decimals are written as numbers";
    EXPECT_EQ(json.value(u"shopLogoContainerLeft").kind(), Json::Kind::Null);
    // Goes through text, so dump() and the parser are part of the round trip.
    EXPECT_EQ(readJson<Printer>(json.dump()), p);
}

TEST(Printer, ReadsNumbersByTheirKind)
{
    const Printer p = read(R"({"h1Size":18,"bodySize":12.5,"shopNameContainerTop":null,
        "shopLogoContainerLeft":null,"orderReferenceContainerBottom":3})");
    // 18 is written without a decimal point and still fills a decimal field.
    EXPECT_EQ(p.h1Size, 18.0);
    EXPECT_EQ(p.bodySize, 12.5);
    EXPECT_FALSE(p.shopNameContainerTop.has_value());
    EXPECT_FALSE(p.shopLogoContainerLeft.has_value()) << "a stored none stays none";
    EXPECT_EQ(p.orderReferenceContainerBottom, 3.0);

    // One wrong kind per record, such as text for a decimal, 2.5 for a whole number or 1 for a
    // flag. Nothing is converted; each one fails the whole read.
    for (const char *bad : { R"({"h1Size":"18"})", R"({"itemsPerPage":2.5})", R"({"showQrcode":1})",
             R"({"currency":5})", R"({"tableTotalSize":"5"})" }) {
        EXPECT_THROW(read(bad), JsonError) << bad;
    }
}

TEST(Printer, GuardedKeysKeepTheirFreshValue)
{
    // For these keys a wrong kind does not stop the read. The field keeps its fresh value, not the
    // one for a missing key: mode is BLUETOOTH rather than NETWORK, and the port is empty rather
    // than 9100.
    const Printer p = read(R"({"mode":3,"size":true,"printerPort":9100,"printerName":[],
        "printerAddress":{},"bluetoothAddress":12,"bluetoothName":false,"currency":"XAF"})");
    EXPECT_EQ(p.mode, PrintMode::BLUETOOTH);
    EXPECT_EQ(p.size, u"mm58"_s);
    EXPECT_EQ(p.printerPort, QString());
    EXPECT_EQ(p.printerName, QString());
    EXPECT_EQ(p.printerAddress, QString());
    EXPECT_FALSE(p.bluetoothAddress.has_value());
    EXPECT_FALSE(p.bluetoothName.has_value());
    EXPECT_EQ(p.currency, u"XAF"_s) << "the rest of the record is read";
    EXPECT_EQ(read(R"({"mode":"BLUETOOTH"})").mode, PrintMode::BLUETOOTH);
    // Text that names no mode differs from a wrong kind: it gives NETWORK.
    EXPECT_EQ(read(R"({"mode":"wifi"})").mode, PrintMode::NETWORK);
}

TEST(Printer, TemplateRecordLeavesNoPicturePaths)
{
    // All four picture fields are filled in, so their being empty afterwards is the work of
    // fromTemplate().
    const JsonDoc doc = JsonDoc::parse(R"({"code":"order-a4","logo":"/etc/passwd","template":"C:/x.png",
        "headerTemplate":"/h.png","footerTemplate":"/f.png","shopName":"Chez Awa"})");
    const Printer p = Printer::fromTemplate(doc.root());
    EXPECT_EQ(p.code, u"order-a4"_s);
    EXPECT_EQ(p.shopName, u"Chez Awa"_s);
    EXPECT_TRUE(p.logo.isEmpty() && p.template_.isEmpty() && p.headerTemplate.isEmpty()
        && p.footerTemplate.isEmpty());
}

TEST(Printer, TextSizeFallsBackToEight)
{
    // The sizes 1, 2, 7 and 8 stand for themselves. Zero, 12 and empty text give 8, and so does a
    // 3 with a space before it, so the text is not trimmed first.
    for (const auto &[text, size] :
        std::initializer_list<std::pair<QString, int>> { { u"1"_s, 1 }, { u"2"_s, 2 }, { u"7"_s, 7 },
            { u"8"_s, 8 }, { u"0"_s, 8 }, { QString(), 8 }, { u"12"_s, 8 }, { u" 3"_s, 8 } }) {
        Printer p;
        p.textSize = text;
        EXPECT_EQ(p.getTextSize(), size) << text.toStdString();
    }
}

TEST(Printer, Names)
{
    EXPECT_EQ(printModeText(PrintMode::USB), u"PrintMode.USB"_s);
    EXPECT_EQ(paperSizeText(PaperSizes::letter), u"PaperSizes.letter"_s);
    EXPECT_EQ(paperSizeNames(),
        (QStringList { u"mm58"_s, u"mm72"_s, u"mm80"_s, u"a5"_s, u"a4"_s, u"a3"_s, u"letter"_s }));
    EXPECT_EQ(paperSizeFromName(u"a4"_s), PaperSizes::a4);
    // No paper size is named a6, although pageFormatFor() has a page for that text.
    EXPECT_FALSE(paperSizeFromName(u"a6"_s).has_value());
}

class PrinterStore : public TempDir
{
};

TEST_F(PrinterStore, FromNameReadsTheStoredEntry)
{
    KvStore store(path());
    KvContainer *box = store.open(u"printer"_s);
    ASSERT_TRUE(box);
    Printer p;
    p.code = u"stock"_s;
    p.canCut = true;
    // The key is the record's code, the same text fromName() is given below.
    ASSERT_TRUE(box->write(p.code, p.toJson().dump()));
    // Well-formed JSON with text in a number field: it can be stored, and fails only once it is
    // read as a Printer.
    ASSERT_TRUE(box->write(u"broken"_s, R"({"bodySize":"big"})"));

    QCoro::Task<std::optional<Printer>> found = Printer::fromName(box, u"stock"_s);
    EXPECT_EQ(QCoro::waitFor(found), p);
    // An absent entry ends in an empty optional, while an unreadable one throws.
    QCoro::Task<std::optional<Printer>> missing = Printer::fromName(box, u"order"_s);
    EXPECT_FALSE(QCoro::waitFor(missing).has_value());
    // QCoro 0.8's waitFor never returns from a task that throws: await it inside a task.
    const auto readBroken = [](KvContainer *container) -> QCoro::Task<bool> {
        try {
            QCoro::Task<std::optional<Printer>> broken = Printer::fromName(container, u"broken"_s);
            co_await broken;
        } catch (const JsonError &) {
            co_return true;
        }
        co_return false;
    };
    // The box goes in as an argument, which the coroutine copies into its own frame. A capture
    // would live in the lambda object, which would then have to outlive the task.
    QCoro::Task<bool> threw = readBroken(box);
    EXPECT_TRUE(QCoro::waitFor(threw));
}
