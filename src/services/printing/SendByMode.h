#pragma once

// The last step of every ESC/POS print: the finished document goes out by
// the record's mode, and a failure comes back as a message to show.

#include "platform/print/BluetoothDevice.h"
#include "platform/print/PlatformService.h"
#include "services/printing/Printer.h"

#include <QByteArray>

#include <functional>
#include <optional>

// Asks the person for a Bluetooth printer; none when they closed the picker.
using PickBluetoothPrinter = std::function<QCoro::Task<std::optional<BluetoothDevice>>()>;

struct ModeSend
{
    SendResult result;
    // The printer picked on the way, for the caller to store in the record.
    std::optional<BluetoothDevice> picked;
};

// NETWORK: TCP to `printerAddress`:`printerPort`; BLUETOOTH: the printer of
// `bluetoothAddress`, or, without one, the printer `pick` gives; USB: a RAW
// spooler job on `printerName`.
QCoro::Task<ModeSend> sendByMode(
    Printer printer, QByteArray bytes, PlatformService service = {}, PickBluetoothPrinter pick = {});

// What a person is told about a failed print.
QString printErrorMessage(const PrintError &error);
