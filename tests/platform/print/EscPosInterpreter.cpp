/*
 * Makes one pass over the bytes, keeping the style, the symbol settings and the pieces of the
 * current line in local variables that commands change as they are read. Text gathers in segments
 * until a line feed turns them into a Line event, while symbols, cuts, reverse feeds and resets
 * become events at once. Unexpected input is recorded as a test failure and reading goes on, so
 * one run can report several problems.
 */
#include "platform/print/EscPosInterpreter.h"

#include <gtest/gtest.h>

namespace {

struct Reader
{
    const QByteArray &b;
    qsizetype at = 0;
    bool more() const { return at < b.size(); }
    int next()
    {
        if (at >= b.size()) {
            ADD_FAILURE() << "the document ends inside a command";
            // The failure does not stop the caller, so a value is still needed; the main loop then
            // ends because more() is false.
            return 0;
        }
        // The unsigned cast keeps bytes above 127 positive: 0xE9 reads as 233, not -23, which
        // would count as a control byte.
        return quint8(b.at(at++));
    }
};

} // namespace

// The line width serves only to pad centred and right-aligned text. Nothing is wrapped or cut at
// it, so a line that is too long comes back whole.
QList<EscEvent> interpretEscPos(const QByteArray &bytes, int charsPerLine)
{
    QList<EscEvent> out;
    Reader r { bytes };
    EscStyle style;
    // Symbol settings that stay until the next reset.
    int moduleWidth = 3, barcodeHeight = 0, textFont = -1;
    bool textBelow = false;
    int qrSize = 3, qrLevel = 0;
    QByteArray qrData;
    // The line being printed.
    QList<EscSegment> segments;
    int cursorDots = 0;
    const auto addText = [&](const QString &text) {
        // Positions are kept in dots because fonts and widths mix on a line: a font-A character
        // takes 12 dots, a font-B one 9, each times the width.
        const int dotsPerChar = (style.font == EscStyle::Font::A ? 12 : 9) * style.width;
        // Joins text to the last piece only if the style is the same and it starts where that
        // piece ended. After "Cash" at column 0 the cursor is at 48 dots; a jump to 96 starts a
        // new piece at column 8.
        if (!segments.isEmpty() && segments.last().style == style
            && segments.last().column * 12 + segments.last().text.size() * dotsPerChar == cursorDots)
            segments.last().text += text;
        else
            segments.append({ cursorDots / 12, text, style });
        cursorDots += int(text.size()) * dotsPerChar;
    };
    const auto endLine = [&] {
        EscEvent e;
        e.segments = segments;
        e.style = segments.isEmpty() ? style : segments.first().style;
        QString line;
        for (const EscSegment &s : std::as_const(segments)) {
            if (line.size() < s.column)
                line += QString(s.column - line.size(), u' ');
            // A piece that starts before the end of the line replaces everything from its column
            // on: "X" at column 2 of "abcdef" gives "abX".
            line = line.left(s.column) + s.text;
        }
        // Centred or right-aligned plain text lines start where the printer puts them.
        if (segments.size() == 1 && segments.first().column == 0 && style.align != EscStyle::Align::Left) {
            // Double width halves the places: 32 characters become 16, so a 12-character title
            // leaves 4 and gets 2 spaces when centred. The padding goes into the text alone; the
            // segment keeps column 0.
            const int room = charsPerLine / std::max(1, style.width) - int(line.size());
            if (room > 0)
                line = QString(style.align == EscStyle::Align::Center ? room / 2 : room, u' ') + line;
        }
        while (line.endsWith(u' '))
            line.chop(1);
        e.text = line;
        out.append(e);
        segments.clear();
        // The style is left as it is, since it carries over to the next line.
        cursorDots = 0;
    };
    while (r.more()) {
        const int c = r.next();
        if (c == 0x0A) {
            endLine();
        } else if (c == 0x1B) {
            const int cmd = r.next();
            if (cmd == '@') {
                style = {};
                moduleWidth = 3, barcodeHeight = 0, textFont = -1, textBelow = false;
                out.append({ .kind = EscEvent::Kind::Reset });
            } else if (cmd == 'a') {
                style.align = EscStyle::Align(r.next());
            } else if (cmd == 'E') {
                style.bold = r.next() != 0;
            } else if (cmd == 'M') {
                style.font = r.next() == 0 ? EscStyle::Font::A : EscStyle::Font::B;
            } else if (cmd == '$') {
                // The low byte is read in a statement of its own because the operands of | have no
                // fixed order of evaluation. Bytes 0x50 0x01 give 336 dots, column 28.
                const int lo = r.next();
                cursorDots = lo | (r.next() << 8);
            } else if (cmd == 'e') {
                out.append({ .kind = EscEvent::Kind::ReverseFeed, .count = r.next() });
            } else if (cmd == 'd') {
                // The first round ends the line in progress and the others add empty lines; a
                // count of 0 ends nothing.
                const int n = r.next();
                for (int i = 0; i < n; ++i)
                    endLine();
            } else {
                ADD_FAILURE() << "unknown command ESC " << cmd;
            }
        } else if (c == 0x1D) {
            const int cmd = r.next();
            if (cmd == '!') {
                const int n = r.next();
                // Each half of the byte holds a size less one: 0x11 is double width and double
                // height.
                style.width = (n >> 4) + 1;
                style.height = (n & 0x0F) + 1;
            } else if (cmd == 'V') {
                // The check also consumes the argument byte; without it that byte would be read as
                // the next command.
                EXPECT_EQ(r.next(), '0') << "only the full cut is written";
                out.append({ .kind = EscEvent::Kind::Cut });
            } else if (cmd == 'h') {
                barcodeHeight = r.next();
            } else if (cmd == 'w') {
                moduleWidth = r.next();
            } else if (cmd == 'f') {
                textFont = r.next();
            } else if (cmd == 'H') {
                textBelow = r.next() == 2;
            } else if (cmd == 'k') {
                EXPECT_EQ(r.next(), 69) << "Code 39 with a length";
                const int n = r.next();
                QByteArray data;
                for (int i = 0; i < n; ++i)
                    data.append(char(r.next()));
                EscEvent e { .kind = EscEvent::Kind::Code39, .text = QString::fromLatin1(data) };
                e.style = style;
                e.moduleWidth = moduleWidth, e.barcodeHeight = barcodeHeight, e.textFont = textFont;
                e.textBelow = textBelow;
                out.append(e);
            } else if (cmd == '(') {
                EXPECT_EQ(r.next(), 'k');
                const int lo = r.next();
                // The length covers the whole body, including the two leading bytes that select
                // the function.
                const int n = lo | (r.next() << 8);
                QByteArray body;
                for (int i = 0; i < n; ++i)
                    body.append(char(r.next()));
                EXPECT_EQ(body.at(0), '1') << "QR functions are of cn 49";
                const char fn = body.at(1);
                if (fn == 'A')
                    EXPECT_EQ(body.at(2), '2') << "model 2";
                else if (fn == 'C')
                    qrSize = quint8(body.at(2));
                else if (fn == 'E')
                    qrLevel = quint8(body.at(2)) - '0';
                else if (fn == 'P')
                    qrData = body.mid(3);
                else if (fn == 'Q') {
                    // Printing uses what the earlier functions stored, so size, level and data
                    // must come before it. The module size travels in moduleWidth.
                    EscEvent e { .kind = EscEvent::Kind::Qr, .text = QString::fromLatin1(qrData) };
                    e.style = style;
                    e.moduleWidth = qrSize, e.qrLevel = qrLevel;
                    out.append(e);
                } else
                    ADD_FAILURE() << "unknown QR function " << fn;
            } else {
                ADD_FAILURE() << "unknown command GS " << cmd;
            }
        } else if (c < 0x20) {
            ADD_FAILURE() << "unknown control byte " << c;
        } else {
            // Latin-1 byte values equal their Unicode code points, so no decoding table is needed.
            QString text(1, QChar(char16_t(c)));
            while (r.more() && quint8(bytes.at(r.at)) >= 0x20)
                text += QChar(char16_t(quint8(bytes.at(r.at++))));
            addText(text);
        }
    }
    // Pieces still pending here would otherwise vanish without an event.
    if (!segments.isEmpty())
        ADD_FAILURE() << "the last line has no line feed";
    return out;
}

QStringList escLines(const QList<EscEvent> &events)
{
    // Blank lines stay in as empty strings, so an index into the result counts line ends.
    QStringList lines;
    for (const EscEvent &e : events)
        if (e.kind == EscEvent::Kind::Line)
            lines.append(e.text);
    return lines;
}
