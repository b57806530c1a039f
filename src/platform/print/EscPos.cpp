#include "platform/print/EscPos.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr char kEsc = 0x1B;
constexpr char kGs = 0x1D;
constexpr char kLf = 0x0A;
constexpr int kDotsFontA = 12;
constexpr int kDotsFontB = 9;

int clampSize(int n)
{
    return std::clamp(n, 1, 8);
}

int charDots(const EscStyle &style)
{
    return (style.font == EscStyle::Font::A ? kDotsFontA : kDotsFontB) * clampSize(style.width);
}

char alignByte(EscStyle::Align align)
{
    switch (align) {
    case EscStyle::Align::Left:
        return 0;
    case EscStyle::Align::Center:
        return 1;
    case EscStyle::Align::Right:
        return 2;
    }
    return 0;
}

QString describe(char16_t c)
{
    return u"U+%1 (%2)"_s.arg(
        QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'), QString(QChar(c)));
}

} // namespace

EscPos::EscPos(PaperProfile profile)
    : m_profile(profile)
{
}

int EscPos::charsPerLine(PaperProfile profile)
{
    switch (profile) {
    case PaperProfile::Mm58:
        return 32;
    case PaperProfile::Mm72:
        return 42;
    case PaperProfile::Mm80:
        return 48;
    }
    return 32;
}

int EscPos::charsPerLine() const
{
    return charsPerLine(m_profile);
}

int EscPos::dotsPerLine(PaperProfile profile)
{
    return charsPerLine(profile) * kDotsFontA;
}

QByteArray EscPos::encodeLatin1(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        switch (c) {
        case u'\u2019':
        case u'\u00B4':
            out.append('\'');
            continue;
        case u'\u00BB':
            out.append('"');
            continue;
        case u'\u2022':
            out.append('.');
            continue;
        case u'\u202F':
        case u'\u2009':
            out.append(' ');
            continue;
        default:
            break;
        }
        if (c > 0xFF)
            throw PrintError(
                PrintError::Kind::Unencodable, u"the character %1 cannot be printed"_s.arg(describe(c)));
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        out.append(control ? ' ' : char(c));
    }
    return out;
}

void EscPos::checkCode39(const QString &value)
{
    if (value.isEmpty())
        throw PrintError(PrintError::Kind::BadBarcode, u"an empty value has no Code 39 barcode"_s);
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || u == u' ' || u == u'$'
            || u == u'%' || u == u'*' || u == u'+' || u == u'-' || u == u'.' || u == u'/';
        if (!ok)
            throw PrintError(PrintError::Kind::BadBarcode,
                u"Code 39 cannot hold the character %1 of \"%2\""_s.arg(describe(u), value));
    }
}

void EscPos::reset()
{
    m_bytes.append(kEsc).append('@');
    m_current = {};
}

void EscPos::applyAlign(EscStyle::Align align)
{
    if (align == m_current.align)
        return;
    m_bytes.append(kEsc).append('a').append(alignByte(align));
    m_current.align = align;
}

void EscPos::applyStyle(const EscStyle &wanted)
{
    applyAlign(wanted.align);
    if (wanted.bold != m_current.bold) {
        m_bytes.append(kEsc).append('E').append(char(wanted.bold ? 1 : 0));
        m_current.bold = wanted.bold;
    }
    if (wanted.font != m_current.font) {
        m_bytes.append(kEsc).append('M').append(char(wanted.font == EscStyle::Font::A ? 0 : 1));
        m_current.font = wanted.font;
    }
    const int h = clampSize(wanted.height);
    const int w = clampSize(wanted.width);
    if (h != m_current.height || w != m_current.width) {
        m_bytes.append(kGs).append('!').append(char(((w - 1) << 4) | (h - 1)));
        m_current.height = h;
        m_current.width = w;
    }
}

void EscPos::text(const QString &text, const EscStyle &style)
{
    const QByteArray encoded = encodeLatin1(text);
    applyStyle(style);
    m_bytes.append(encoded).append(kLf);
}

void EscPos::row(const QList<EscColumn> &columns)
{
    struct Cell
    {
        QList<QByteArray> pieces;
        int startDot = 0;
        int dots = 0;
        EscStyle style;
    };
    const int lineDots = dotsPerLine(m_profile);
    QList<Cell> cells;
    int startTwelfths = 0;
    qsizetype lines = 1;
    for (const EscColumn &column : columns) {
        Cell cell;
        cell.style = column.style;
        cell.startDot = lineDots * startTwelfths / 12;
        const int width = std::clamp(column.width, 0, 12 - startTwelfths);
        const int perLine = columnChars(startTwelfths, width, column.style);
        startTwelfths += width;
        cell.dots = lineDots * startTwelfths / 12 - cell.startDot;
        const QByteArray encoded = encodeLatin1(column.text);
        for (qsizetype at = 0; at < encoded.size(); at += perLine)
            cell.pieces.append(encoded.mid(at, perLine));
        lines = std::max(lines, cell.pieces.size());
        cells.append(cell);
    }
    for (qsizetype line = 0; line < lines; ++line) {
        for (const Cell &cell : std::as_const(cells)) {
            if (line >= cell.pieces.size())
                continue;
            const QByteArray &piece = cell.pieces.at(line);
            const int used = int(piece.size()) * charDots(cell.style);
            int at = cell.startDot;
            if (cell.style.align == EscStyle::Align::Right)
                at += std::max(0, cell.dots - used);
            else if (cell.style.align == EscStyle::Align::Center)
                at += std::max(0, cell.dots - used) / 2;
            // The position does the aligning inside the column.
            EscStyle printerStyle = cell.style;
            printerStyle.align = EscStyle::Align::Left;
            applyStyle(printerStyle);
            m_bytes.append(kEsc).append('$').append(char(at & 0xFF)).append(char((at >> 8) & 0xFF));
            m_bytes.append(piece);
        }
        m_bytes.append(kLf);
    }
}

int EscPos::columnChars(int startTwelfths, int width, const EscStyle &style) const
{
    const int lineDots = dotsPerLine(m_profile);
    const int start = std::clamp(startTwelfths, 0, 12);
    const int end = start + std::clamp(width, 0, 12 - start);
    return std::max(1, (lineDots * end / 12 - lineDots * start / 12) / charDots(style));
}

void EscPos::rule()
{
    applyStyle({});
    m_bytes.append(QByteArray(charsPerLine(), '-')).append(kLf);
}

void EscPos::emptyLines(int count)
{
    m_bytes.append(QByteArray(std::max(0, count), kLf));
}

void EscPos::cut()
{
    m_bytes.append(kGs).append('V').append('0');
}

void EscPos::reverseFeed(int lines)
{
    m_bytes.append(kEsc).append('e').append(char(std::clamp(lines, 0, 255)));
}

void EscPos::code39(const QString &value, const Code39Options &options)
{
    checkCode39(value);
    const QByteArray data = encodeLatin1(value);
    applyAlign(options.align);
    if (options.height > 0)
        m_bytes.append(kGs).append('h').append(char(std::clamp(options.height, 1, 255)));
    m_bytes.append(kGs).append('w').append(char(std::clamp(options.moduleWidth, 2, 6)));
    if (options.textFont >= 0)
        m_bytes.append(kGs).append('f').append(char(options.textFont));
    m_bytes.append(kGs).append('H').append(char(2)); // human-readable text below
    m_bytes.append(kGs).append('k').append(char(69)).append(char(std::min<qsizetype>(data.size(), 255)));
    m_bytes.append(data.left(255));
}

void EscPos::qr(const QString &text, const QrOptions &options)
{
    const QByteArray data = encodeLatin1(text);
    if (data.size() > 7089)
        throw PrintError(PrintError::Kind::BadBarcode, u"the text is too long for a QR code"_s);
    applyAlign(options.align);
    const auto fn = [this](std::initializer_list<char> body) {
        const qsizetype n = qsizetype(body.size());
        m_bytes.append(kGs).append('(').append('k').append(char(n & 0xFF)).append(char(n >> 8));
        for (char c : body)
            m_bytes.append(c);
    };
    fn({ '1', 'A', '2', 0 }); // model 2
    fn({ '1', 'C', char(std::clamp(options.moduleSize, 1, 16)) });
    fn({ '1', 'E', char('0' + int(options.level)) });
    const qsizetype n = data.size() + 3;
    m_bytes.append(kGs).append('(').append('k').append(char(n & 0xFF)).append(char(n >> 8));
    m_bytes.append('1').append('P').append('0').append(data);
    fn({ '1', 'Q', '0' }); // print the stored symbol
}
