#pragma once

#include <QStringView>
#include <QTimeZone>

#include <optional>

// The instant a text of the forms parseDateTime() reads names, in seconds
// since the epoch, with no local time made on the way (each such asks the
// system's zone files again, a few microseconds): for a sort key. A time with
// no zone is read in `localZone`, by default the system's zone as it was
// first asked here; in the hour a clock change repeats, the earlier instant,
// as local time takes it.
std::optional<qint64> parseSecsSinceEpoch(QStringView text);
std::optional<qint64> parseSecsSinceEpoch(QStringView text, const QTimeZone &localZone);
