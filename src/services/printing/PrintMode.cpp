/*
 * Converts print modes and paper sizes to their names and back. The switches are the one source of
 * the names, and the reading functions must stay in step with them, since stored printer records
 * hold these texts.
 */
#include "services/printing/PrintMode.h"

using namespace Qt::StringLiterals;

QString printModeName(PrintMode mode)
{
    switch (mode) {
    case PrintMode::USB:
        return u"USB"_s;
    case PrintMode::NETWORK:
        return u"NETWORK"_s;
    case PrintMode::BLUETOOTH:
        return u"BLUETOOTH"_s;
    }
    // Reached only by a value outside the enum; it matches the fallback of printModeFromName.
    return u"NETWORK"_s;
}

QString printModeText(PrintMode mode)
{
    return u"PrintMode."_s + printModeName(mode);
}

// The match is exact and case-sensitive: "USB" gives USB, but "usb" or "PrintMode.USB" gives
// NETWORK.
PrintMode printModeFromName(const QString &name)
{
    if (name == u"BLUETOOTH")
        return PrintMode::BLUETOOTH;
    if (name == u"USB")
        return PrintMode::USB;
    return PrintMode::NETWORK;
}

namespace {
// A new size must be added here too, or paperSizeFromName will not find it. The order is that of
// paperSizeNames.
const PaperSizes kAllSizes[] = { PaperSizes::mm58, PaperSizes::mm72, PaperSizes::mm80, PaperSizes::a5,
    PaperSizes::a4, PaperSizes::a3, PaperSizes::letter };
}

QString paperSizeName(PaperSizes size)
{
    switch (size) {
    case PaperSizes::mm58:
        return u"mm58"_s;
    case PaperSizes::mm72:
        return u"mm72"_s;
    case PaperSizes::mm80:
        return u"mm80"_s;
    case PaperSizes::a5:
        return u"a5"_s;
    case PaperSizes::a4:
        return u"a4"_s;
    case PaperSizes::a3:
        return u"a3"_s;
    case PaperSizes::letter:
        return u"letter"_s;
    }
    return u"mm58"_s;
}

QString paperSizeText(PaperSizes size)
{
    return u"PaperSizes."_s + paperSizeName(size);
}

// Compares with the output of paperSizeName, so both directions share one spelling: "a4" is found,
// "A4" gives none.
std::optional<PaperSizes> paperSizeFromName(const QString &name)
{
    for (PaperSizes size : kAllSizes)
        if (paperSizeName(size) == name)
            return size;
    return std::nullopt;
}

QStringList paperSizeNames()
{
    QStringList names;
    for (PaperSizes size : kAllSizes)
        names.append(paperSizeName(size));
    return names;
}
