// Every date and time a person reads is written by the one formatter of the
// current language (src/core/format/Format.cpp): a second way of writing
// them put "12/31/2026 4:22 PM" on the order cards beside "31/12/2026 16:21"
// in the form's date field. Read from the sources, in C++ and QML.

#include "roads/SourceScan.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using sourcescan::Token;

namespace {

// Qt's own date forms, by the locale's or the caller's pattern.
bool qtDateForm(const QList<Token> &t, qsizetype i)
{
    static const QStringList names { u"toLocaleString"_s, u"toLocaleDateString"_s, u"toLocaleTimeString"_s,
        u"ShortFormat"_s, u"LongFormat"_s, u"NarrowFormat"_s };
    if (t[i].kind != Token::Name)
        return false;
    if (names.contains(t[i].text))
        return true;
    // Qt.formatDate, Qt.formatTime, Qt.formatDateTime
    return t[i].text.startsWith(u"format") && i >= 2 && t[i - 1].text == u"." && t[i - 2].text == u"Qt";
}

// A shown pattern of day, month, year, hour and minute ("dd/MM/yyyy",
// "h:mm AP"); the machine forms written with "-" or "T" are not shown.
bool shownPattern(const Token &t)
{
    static const QRegularExpression pattern(
        uR"(^(d{1,2}|M{1,4}|y{2,4}|H{1,2}|h{1,2}|mm)([/: ](d{1,2}|M{1,4}|y{2,4}|H{1,2}|h{1,2}|mm|AP|ap))+$)"_s);
    return t.kind == Token::Text && pattern.match(t.text).hasMatch();
}

} // namespace

TEST(DateForms, everyShownDateGoesThroughTheOneFormatter)
{
    QStringList found;
    for (const sourcescan::SourceFile &file : sourcescan::programSources()) {
        if (file.path == u"src/core/format/Format.cpp")
            continue;
        const QList<Token> t = sourcescan::tokens(file);
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (qtDateForm(t, i) || shownPattern(t[i]))
                found.append(file.path + u':' + QString::number(t[i].line) + u' ' + t[i].text);
        }
    }
    EXPECT_TRUE(found.isEmpty()) << "dates written another way than by formatDateToLocale / "
                                    "formatDateToShortLocale:\n"
                                 << found.join(u'\n').toStdString();
}
