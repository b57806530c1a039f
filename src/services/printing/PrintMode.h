#pragma once

// How an ESC/POS document reaches its printer, and the paper sizes a
// printer record can name. The stored form of each is its bare name; the
// display form carries the type's name in front ("PrintMode.USB").

#include <QString>
#include <QStringList>

#include <optional>

enum class PrintMode {
    USB, // a system printer, through the spooler
    NETWORK, // a printer on TCP
    BLUETOOTH, // a Bluetooth printer
};

QString printModeName(PrintMode mode);
QString printModeText(PrintMode mode);
// The stored form read back: "BLUETOOTH" and "USB" name theirs, any other
// text is NETWORK.
PrintMode printModeFromName(const QString &name);

enum class PaperSizes { mm58, mm72, mm80, a5, a4, a3, letter };

QString paperSizeName(PaperSizes size);
QString paperSizeText(PaperSizes size);
std::optional<PaperSizes> paperSizeFromName(const QString &name);
QStringList paperSizeNames();
