/*
 * Sends finished bytes to a printer by the route its record names, and turns print errors into
 * texts for the user. The sending coroutine owns copies of its arguments, picks one transport of
 * the platform service and waits for its result. Choosing a Bluetooth device can be part of the
 * send, and the choice is returned beside the result.
 */
#include "services/printing/SendByMode.h"

#include "core/i18n/Translator.h"
#include "platform/Log.h"
#include "platform/print/Bluetooth.h"

#include <QDebug>

#include <QCoroTask>

using namespace Qt::StringLiterals;

QCoro::Task<ModeSend> sendByMode(
    Printer printer, QByteArray bytes, PlatformService service, PickBluetoothPrinter pick)
{
    qCDebug(lcServices) << "start print ====================";
    ModeSend out;
    switch (printer.mode) {
    case PrintMode::NETWORK: {
        // The port goes on as the record's text; it is not parsed here.
        QCoro::Task<SendResult> send
            = service.printSocket(bytes, printer.printerAddress, printer.printerPort);
        out.result = co_await send;
        break;
    }
    case PrintMode::BLUETOOTH: {
        qCDebug(lcServices) << "printing over bluetooth";
        QString address = printer.bluetoothAddress.value_or(QString());
        // The picker opens only when the record has no address and the caller gave a picker, so a
        // stored address prints without a question.
        if (address.isEmpty() && pick) {
            QCoro::Task<std::optional<BluetoothDevice>> picking = pick();
            // The choice is reported in `picked`, since `printer` is a copy and the caller's
            // record does not learn the address. It stays there even if the send then fails.
            out.picked = co_await picking;
            if (out.picked)
                address = out.picked->address;
        }
        // Still empty when there was no picker, when nothing was chosen or when the chosen device
        // has no address. This becomes a failed result like that of a transport, not an exception.
        if (address.isEmpty()) {
            out.result = SendResult::failure(PrintError::Kind::NoDevice, u"no Bluetooth printer chosen"_s);
            break;
        }
        QCoro::Task<SendResult> send = service.printSerialBluetooth(bytes, address);
        out.result = co_await send;
        break;
    }
    case PrintMode::USB: {
        qCDebug(lcServices) << "printing over windows";
        QCoro::Task<SendResult> send = service.printDirectWindows(bytes, printer.printerName);
        out.result = co_await send;
        break;
    }
    }
    co_return out;
}

QString printErrorMessage(const PrintError &error)
{
    switch (error.kind()) {
    case PrintError::Kind::Unencodable:
        // Takes the third and fourth space-separated words of the detail, so this line depends on
        // how that text is worded. If the character is itself a space, it splits into two empty
        // fields, and joining them gives the space back; the third field alone would be empty.
        return tr_(u"The printer cannot print this character: @char"_s,
            { { u"char"_s, error.detail().section(u' ', 2, 3) } });
    case PrintError::Kind::BadBarcode:
        return tr_(u"This code cannot be printed as a barcode."_s);
    case PrintError::Kind::Spooler:
        return tr_(u"The printer did not take the document."_s);
    case PrintError::Kind::BadPort:
        return tr_(u"The printer port must be a number."_s);
    case PrintError::Kind::Connection:
        return tr_(u"The printer could not be reached. Check its address and that it is on."_s);
    case PrintError::Kind::Write:
        return tr_(u"The connection to the printer broke while printing."_s);
    case PrintError::Kind::NoAdapter:
        return tr_(u"This device has no Bluetooth."_s);
    case PrintError::Kind::Bluetooth:
        return tr_(u"The Bluetooth printer could not be reached."_s);
    // The kind that sendByMode itself reports when it has no Bluetooth address.
    case PrintError::Kind::NoDevice:
        return tr_(u"Select a bluetooth printer"_s);
    case PrintError::Kind::Layout:
        return tr_(u"The document could not be built."_s);
    case PrintError::Kind::TooLong:
        return tr_(u"The document is too long to print: a part of it runs over 20 pages."_s);
    }
    // Reached only by a kind that has no case above.
    return tr_(u"An unknown error occurred. Please try again."_s);
}
