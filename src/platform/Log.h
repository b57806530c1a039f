#pragma once

#include <QLoggingCategory>

// One logging category per area of the program. Debug lines (what a page or
// a request is doing) are off unless asked for, for instance
//   QT_LOGGING_RULES="quorvel.controllers.debug=true"  or  "quorvel.*.debug=true"
// (the pages' own lines: "qml.debug=true"); information and warnings are on.
//
// Each category lives in an inline function, so that every library of the
// program, whatever it links, shares the one object of its area.
#define QUORVEL_LOG_AREA(function, name)                                                                     \
    inline const QLoggingCategory &function()                                                                \
    {                                                                                                        \
        static const QLoggingCategory category(name, QtInfoMsg);                                             \
        return category;                                                                                     \
    }

QUORVEL_LOG_AREA(lcPlatform, "quorvel.platform")
QUORVEL_LOG_AREA(lcCore, "quorvel.core")
QUORVEL_LOG_AREA(lcDatabase, "quorvel.database")
QUORVEL_LOG_AREA(lcModels, "quorvel.models")
QUORVEL_LOG_AREA(lcServices, "quorvel.services")
QUORVEL_LOG_AREA(lcControllers, "quorvel.controllers")
QUORVEL_LOG_AREA(lcImport, "quorvel.import")
QUORVEL_LOG_AREA(lcViews, "quorvel.views")
QUORVEL_LOG_AREA(lcScreens, "quorvel.screens")
QUORVEL_LOG_AREA(lcPages, "quorvel.pages")
QUORVEL_LOG_AREA(lcChat, "quorvel.chat")
QUORVEL_LOG_AREA(lcApps, "quorvel.apps")
QUORVEL_LOG_AREA(lcApp, "quorvel.app")

#undef QUORVEL_LOG_AREA
