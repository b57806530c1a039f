#pragma once

#include <QString>
#include <QStringList>

// How much of a text from the server a view lays out. Laying out a text
// costs in proportion to its length, on the UI thread: a multi-megabyte
// message would stop the window for minutes. So a list row, a quoted
// message and a title show a short preview on one line, a bubble shows at
// most a screenful, and the rest is read page by page, each page laid out
// only when it scrolls into sight.
namespace shown {

// The most a preview holds, in UTF-16 units, before its ellipsis.
inline constexpr qsizetype kPreviewChars = 200;
// The most a screenful holds: characters and lines.
inline constexpr qsizetype kScreenfulChars = 2000;
inline constexpr qsizetype kScreenfulLines = 40;

// The start of `text` on one line (line breaks become blanks), at most
// kPreviewChars and an ellipsis when cut.
QString preview(const QString &text);
// The first screenful of `text`, cut after a blank where one is near.
QString screenful(const QString &text);
// Whether `text` is longer than its first screenful.
bool exceedsScreenful(const QString &text);
// `text` cut into screenfuls, in order; together they are the whole text.
QStringList pages(const QString &text);

} // namespace shown
