#pragma once

#include <QDateTime>
#include <QString>

// How long ago `then` was, seen from `now`, in words of `language` ("en"
// or "fr"; any other reads as English): "5 minutes ago", "il y a 5 minutes".
// A time in the future reads as "a moment ago".
QString timeAgo(const QDateTime &then, const QDateTime &now, const QString &language);
