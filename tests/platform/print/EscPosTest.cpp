/*
 * Tests the receipt generator from two sides: its exact bytes against golden files, and the
 * printed result as interpretEscPos reads it back. Both use sampleDocument, so a change there
 * alters the golden bytes as well as the lines and event positions expected below. The remaining
 * tests cover wrapping inside a row, input that must be refused, and character replacement.
 */
#include "platform/print/EscPos.h"
#include "platform/print/EscPosInterpreter.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using Kind = EscEvent::Kind;
using Align = EscStyle::Align;

namespace {

// A document using every command, for the golden files.
EscPos sampleDocument(PaperProfile profile)
{
    EscPos doc(profile);
    doc.reset();
    doc.text(u"CAFÉ DU COIN"_s, { .align = Align::Center, .bold = true, .height = 2, .width = 2 });
    doc.reset();
    doc.text(u"Rue 12"_s, EscStyle::centered());
    doc.rule();
    // The cell widths are twelfths of the line and add up to 12 in each row: 4 + 8 here, 5 + 7
    // below.
    doc.row({ { u"Order Ref"_s, 4 }, { u"#A-7"_s, 8, { .align = Align::Right, .bold = true } } });
    doc.row({ { u"2 x 1 500 F"_s, 5 }, { u"3\u202F000 F"_s, 7, EscStyle::right() } });
    // Module width 5, and size 6 with level M for the QR code, differ from the interpreter's
    // starting values of 3, 3 and 0, so the read-back test notices if a setting is not written.
    doc.code39(u"1234"_s, { .moduleWidth = 5 });
    doc.reset();
    doc.qr(u"/businesses/12/orders/A-7"_s, { .moduleSize = 6, .level = QrOptions::Level::M });
    doc.reset();
    doc.emptyLines(5);
    doc.cut();
    doc.reverseFeed(6);
    doc.reset();
    return doc;
}

QString goldenPath(const QString &name)
{
    return QDir(QStringLiteral(QUORVEL_TEST_FIXTURES)).filePath(u"print/"_s + name);
}

} // namespace

TEST(EscPos, GoldenDocumentsKeepTheirBytes)
{
    for (const auto &[profile, name] : { std::pair { PaperProfile::Mm58, u"sample-mm58.bin"_s },
             std::pair { PaperProfile::Mm80, u"sample-mm80.bin"_s } }) {
        const QByteArray bytes = sampleDocument(profile).bytes();
        QFile file(goldenPath(name));
        // A golden file that cannot be opened ends the test here, before the next profile is
        // tried.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray golden = file.readAll();
        if (bytes != golden)
            keepActualBytes(file.fileName(), bytes);
        // Compared as spaced hex so that a failure shows readable bytes.
        EXPECT_EQ(bytes.toHex(' ').toStdString(), golden.toHex(' ').toStdString()) << name.toStdString();
    }
}

TEST(EscPos, DocumentReadsBackAsPrinted)
{
    const EscPos doc = sampleDocument(PaperProfile::Mm58);
    const QByteArray &b = doc.bytes();
    EXPECT_TRUE(b.startsWith("\x1B@"));
    // The literal is split after \x1B because the letter e is a hex digit and would be taken into
    // the escape.
    EXPECT_TRUE(b.endsWith(QByteArray("\n\n\n\n\n\x1DV0\x1B"
                                      "e\x06\x1B@")));

    const QList<EscEvent> events = interpretEscPos(b, 32);
    const QStringList lines = escLines(events);
    // Guards the at() calls below, which need five lines.
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.at(0), u"  CAFÉ DU COIN"_s); // centred in the 16 places of size 2
    // "Rue 12" takes 6 of 32 places, so 13 of the 26 free ones go in front.
    EXPECT_EQ(lines.at(1), u"             Rue 12"_s);
    EXPECT_EQ(lines.at(2), QString(32, u'-'));
    EXPECT_EQ(lines.at(3), u"Order Ref                   #A-7"_s);
    // The thin grouping space of a formatted amount prints as a space.
    EXPECT_EQ(lines.at(4), u"2 x 1 500 F              3 000 F"_s);

    // Event 0 is the opening reset, which puts the title at 1.
    const auto &title = events.at(1);
    EXPECT_TRUE(title.style.bold);
    EXPECT_EQ(title.style.height, 2);
    EXPECT_EQ(title.style.width, 2);
    const EscEvent *ref = nullptr;
    const EscEvent *barcode = nullptr;
    const EscEvent *qr = nullptr;
    // The pointers refer into events, which must stay alive and unchanged while they are used.
    for (const EscEvent &e : events) {
        if (e.kind == Kind::Line && e.text.startsWith(u"Order Ref"))
            ref = &e;
        if (e.kind == Kind::Code39)
            barcode = &e;
        if (e.kind == Kind::Qr)
            qr = &e;
    }
    ASSERT_TRUE(ref && barcode && qr);
    ASSERT_EQ(ref->segments.size(), 2);
    EXPECT_FALSE(ref->segments.at(0).style.bold);
    EXPECT_TRUE(ref->segments.at(1).style.bold);
    EXPECT_EQ(barcode->text, u"1234"_s);
    EXPECT_EQ(barcode->moduleWidth, 5);
    // The sample sets no height, so 0 shows that no height command was written.
    EXPECT_EQ(barcode->barcodeHeight, 0);
    EXPECT_TRUE(barcode->textBelow);
    // The sample asks for no alignment here, so the centring comes from code39 itself.
    EXPECT_EQ(barcode->style.align, Align::Center);
    EXPECT_EQ(qr->text, u"/businesses/12/orders/A-7"_s);
    EXPECT_EQ(qr->moduleWidth, 6);
    EXPECT_EQ(qr->qrLevel, 1);
    // Counted from the end, where cut, reverse feed and reset come last, so the number of lines
    // before them does not matter.
    EXPECT_EQ(events.at(events.size() - 3).kind, Kind::Cut);
    EXPECT_EQ(events.at(events.size() - 2).count, 6);
}

TEST(EscPos, RowTextWrapsInsideItsColumn)
{
    // Four twelfths of the line are 10, 14 and 16 characters.
    struct Case
    {
        PaperProfile profile;
        int chars;
        QString firstPiece;
        QString rest;
    };
    // The text breaks by character, not by word: after 10 it splits "received", after 16 "today".
    // At 14 the break falls just behind a space, which merges into the padding and is therefore
    // absent from firstPiece.
    for (const Case &c : {
             Case { PaperProfile::Mm58, 32, u"Cash recei"_s, u"ved today"_s },
             Case { PaperProfile::Mm72, 42, u"Cash received"_s, u"today"_s },
             Case { PaperProfile::Mm80, 48, u"Cash received to"_s, u"day"_s },
         }) {
        EscPos doc(c.profile);
        EXPECT_EQ(doc.charsPerLine(), c.chars);
        doc.row({ { u"Cash received today"_s, 4 }, { u"500 000"_s, 8, EscStyle::right() } });
        const QStringList lines = escLines(interpretEscPos(doc.bytes(), c.chars));
        // The amount has 7 characters and ends at the last column: with 32 characters and a piece
        // of 10, 15 spaces lie between.
        const QString first = c.firstPiece + QString(c.chars - 7 - c.firstPiece.size(), u' ') + u"500 000"_s;
        EXPECT_EQ(lines, (QStringList { first, c.rest })) << c.chars;
    }
}

TEST(EscPos, UnencodableInputFailsBeforeAnyByte)
{
    struct Case
    {
        const char *what;
        std::function<void(EscPos &)> write;
        PrintError::Kind kind;
    };
    const QList<Case> cases {
        { "euro sign in a text", [](EscPos &d) { d.text(u"Merci €"_s); }, PrintError::Kind::Unencodable },
        { "euro sign in a row",
            [](EscPos &d) {
                // The bad character sits in the second cell, so the valid first cell must not have
                // been written either.
                d.row({ { u"a"_s, 6 }, { u"5 €"_s, 6 } });
            },
            PrintError::Kind::Unencodable },
        { "emoji in a QR text", [](EscPos &d) { d.qr(u"/x/\U0001F600"_s); }, PrintError::Kind::Unencodable },
        { "lower case in Code 39", [](EscPos &d) { d.code39(u"ab12"_s); }, PrintError::Kind::BadBarcode },
        { "empty Code 39", [](EscPos &d) { d.code39(QString()); }, PrintError::Kind::BadBarcode },
    };
    for (const Case &c : cases) {
        EscPos doc;
        // Gives the document some content, so the comparison at the end also shows that earlier
        // bytes survive the error.
        doc.reset();
        const QByteArray before = doc.bytes();
        // Another exception type is not caught here; it would fail the test and skip the remaining
        // cases.
        try {
            c.write(doc);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const PrintError &e) {
            EXPECT_EQ(e.kind(), c.kind) << c.what;
            EXPECT_FALSE(e.detail().isEmpty());
        }
        EXPECT_EQ(doc.bytes(), before) << c.what;
    }
}

TEST(EscPos, Latin1TakesItsReplacements)
{
    // The acute accent and » are replaced although Latin-1 has both, while é keeps its byte 0xE9.
    // The two narrow spaces become two plain ones.
    EXPECT_EQ(
        EscPos::encodeLatin1(u"l’été´ »ok» •\u2009\u202Fé"_s), QByteArray("l'\xE9t\xE9' \"ok\" .  \xE9"));
    EXPECT_NO_THROW(EscPos::checkCode39(u"AZ09 $%*+-./"_s));
}
