#pragma once

#include "utils/FeatureEntry.h"

// The entry of the printer settings and the print preview: its routes and the containers its state is kept
// in.
inline FeatureEntry printingEntry()
{
    using namespace entry;
    return { QStringLiteral("printing"),
        {
            route("/printer_settings/:group", "PrintConfiguration", "Printing/PrintConfiguration.qml"),
            route("/print_preview", "PrintPreviewPage", "Printing/PrintPreviewPage.qml"),
        },
        { QStringLiteral("printer"), QStringLiteral("printers") } };
}
