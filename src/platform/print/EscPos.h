#pragma once

// Our ESC/POS generator: texts, rows, rules, barcodes and QR codes turned into
// the bytes of one document, built whole in memory. The byte layout is
// frozen and written down in ESCPOS.md beside this file; the golden files of
// the tests hold it too.
//
// Every text goes out in Latin-1. A character Latin-1 lacks (after the few
// replacements of `encodeLatin1`) or a value Code 39 cannot hold throws
// PrintError before the command adds a single byte.

#include "platform/print/PrintError.h"

#include <QByteArray>
#include <QList>
#include <QString>

enum class PaperProfile {
    Mm58, // 32 characters of font A a line
    Mm72, // 42
    Mm80, // 48
};

struct EscStyle
{
    enum class Align { Left, Center, Right };
    enum class Font { A, B };

    Align align = Align::Left;
    bool bold = false;
    Font font = Font::A;
    int height = 1; // 1 to 8
    int width = 1; // 1 to 8

    bool operator==(const EscStyle &) const = default;

    static EscStyle centered() { return { .align = Align::Center }; }
    static EscStyle right() { return { .align = Align::Right }; }
};

// One column of a row: its width in twelfths of the line and its text.
struct EscColumn
{
    QString text {};
    int width = 12;
    EscStyle style {};
};

struct Code39Options
{
    int moduleWidth = 3; // 2 to 6
    int height = 0; // dots, 1 to 255; 0 leaves the printer's default
    int textFont = -1; // the human-readable text's font value; -1 leaves the default
    EscStyle::Align align = EscStyle::Align::Center;
};

struct QrOptions
{
    enum class Level { L, M, Q, H };
    int moduleSize = 6; // 1 to 16
    Level level = Level::M;
    EscStyle::Align align = EscStyle::Align::Center;
};

class EscPos
{
public:
    explicit EscPos(PaperProfile profile = PaperProfile::Mm58);

    PaperProfile profile() const { return m_profile; }
    int charsPerLine() const; // in font A at size 1
    static int charsPerLine(PaperProfile profile);
    static int dotsPerLine(PaperProfile profile);

    // ESC @: the printer and our notion of the current style start over.
    void reset();
    // One line of text in the given style; the printer wraps a long one.
    void text(const QString &text, const EscStyle &style = {});
    // Columns side by side; their widths add up to 12. A text too long for
    // its column continues on the next line, in that column.
    void row(const QList<EscColumn> &columns);
    // How many characters of `style` one line of a column holds that starts
    // `startTwelfths` into the line and is `width` twelfths wide.
    int columnChars(int startTwelfths, int width, const EscStyle &style) const;
    // A line of "-" across the paper, at size 1.
    void rule();
    void emptyLines(int count);
    void cut(); // full cut
    void reverseFeed(int lines);
    void code39(const QString &value, const Code39Options &options = {});
    void qr(const QString &text, const QrOptions &options = {});

    const QByteArray &bytes() const { return m_bytes; }

    // Latin-1 bytes of a text: ’ and ´ become ', » becomes ", • becomes .,
    // and the thin grouping spaces of formatted amounts (U+202F, U+2009) a
    // plain space. Control characters (C0, DEL, C1) become a space too: the
    // printer would take them for commands. Anything else outside Latin-1
    // throws Unencodable.
    static QByteArray encodeLatin1(const QString &text);
    // Throws BadBarcode unless Code 39 can hold the value.
    static void checkCode39(const QString &value);

private:
    void applyStyle(const EscStyle &style);
    void applyAlign(EscStyle::Align align);

    PaperProfile m_profile;
    EscStyle m_current;
    QByteArray m_bytes;
};
