#pragma once

#include "services/printing/Printer.h"

#include <QQmlEngine>

// A printer settings record; the settings page edits it through its model.
struct PrinterQml
{
    Q_GADGET
    QML_FOREIGN(Printer)
    QML_NAMED_ELEMENT(printer)
    QML_UNCREATABLE("Records come from the controllers.")
};
