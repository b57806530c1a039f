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
