#pragma once

#include <QLoggingCategory>

// The providers' start-hook lines: debug level, shown only when asked for
// (QT_LOGGING_RULES="quorvel.providers.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcProviders)
