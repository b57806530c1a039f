#include "core/format/ShownText.h"

#include <algorithm>

namespace shown {
namespace {

// Where the screenful that starts at `from` ends: after kScreenfulLines
// line breaks or kScreenfulChars units, whichever comes first; a cut by
// length moves back to just after a blank within the last tenth, and never
// falls between the two halves of a surrogate pair.
qsizetype screenfulEnd(const QString &text, qsizetype from)
{
    const qsizetype limit = std::min(text.size(), from + kScreenfulChars);
    qsizetype lines = 0;
    for (qsizetype i = from; i < limit; ++i)
        if (text.at(i) == u'\n' && ++lines == kScreenfulLines)
            return i + 1;
    if (limit == text.size())
        return limit;
    qsizetype end = limit;
    for (qsizetype i = limit; i > limit - kScreenfulChars / 10; --i)
        if (text.at(i - 1).isSpace()) {
            end = i;
            break;
        }
    if (end > from + 1 && text.at(end - 1).isHighSurrogate())
        --end;
    return end;
}

} // namespace

QString preview(const QString &text)
{
    const bool cut = text.size() > kPreviewChars;
    qsizetype n = cut ? kPreviewChars : text.size();
    if (cut && text.at(n - 1).isHighSurrogate())
        --n;
    QString out = text.left(n);
    for (QChar &c : out)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    if (cut)
        out += QChar(0x2026);
    return out;
}

QString screenful(const QString &text)
{
    return text.left(screenfulEnd(text, 0));
}

bool exceedsScreenful(const QString &text)
{
    return screenfulEnd(text, 0) < text.size();
}

QStringList pages(const QString &text)
{
    QStringList out;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = screenfulEnd(text, at);
        out.append(text.mid(at, end - at));
        at = end;
    }
    return out;
}

} // namespace shown
