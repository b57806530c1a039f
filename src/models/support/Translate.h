#pragma once

#include <QString>

// A status text shown to the user: the English key looked up in the table of
// the current language, the key itself when there is no entry.
QString translate(const QString &key);
