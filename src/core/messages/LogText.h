#pragma once

#include <QString>
#include <QStringView>

// How a link, a route or an address appears in a console line: its path
// without the query or fragment (which may carry search words, codes or
// tokens), cut to `max` characters. The console is read by whoever helps
// the user; it needs to know where, not everything that was asked.
inline QString logText(QStringView text, qsizetype max = 120)
{
    qsizetype end = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'?' || text[i] == u'#') {
            end = i;
            break;
        }
    }
    const bool cut = end > max;
    QString out = text.left(cut ? max : end).toString();
    if (cut)
        out += QChar(0x2026);
    if (end < text.size())
        out += QStringLiteral("?…");
    return out;
}

// How a body (a refused reply, a server's message) appears in a console
// line: its start, on one line (control characters become spaces), cut to
// `max` characters with the full length said, so that a reply of megabytes
// never becomes one line of megabytes.
inline QString logExcerpt(QStringView text, qsizetype max = 200)
{
    const bool cut = text.size() > max;
    QString out = text.left(max).toString();
    for (QChar &c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    if (cut)
        out += QStringLiteral("… (%1 characters)").arg(text.size());
    return out;
}
