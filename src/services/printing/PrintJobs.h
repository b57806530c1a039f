#pragma once

// The print operations of a printer settings record (`Printer::printOrder`,
// `printStock`, `printTrackable`, `printDeliveryLabel`): what they take
// besides the record and what they give back, and the mappings that read the
// records into the ESC/POS builders' inputs.

#include "services/printing/DeliveryLabel.h"
#include "services/printing/OrderReceipt.h"
#include "services/printing/SendByMode.h"
#include "services/printing/StockLabels.h"

#include <QString>

#include <optional>

struct Delivery;
struct Order;
struct Stock;
struct Trackable;

struct PrintOptions
{
    PlatformService service {};
    // Opens the Bluetooth printer picker for a BLUETOOTH record without a printer.
    PickBluetoothPrinter pick {};
    // The stored language, for the receipt's date.
    QString language = QStringLiteral("en");
};

struct PrintOutcome
{
    // The ESC/POS send and its result.
    std::optional<ModeSend> sent {};
    // An office ("OFFICE") record's PDF document: true when it reached the
    // preview. The invoice is not awaited: true once its building started.
    std::optional<bool> pdf {};

    bool ok() const { return sent ? sent->result.ok() : pdf.value_or(false); }
};

// One mapping per record. The titles, payment-method and delivery-type texts
// and the address come from the records' own rules.
ReceiptOrder receiptOrderFrom(const Order &order);
LabelItem labelItemFrom(const Stock &stock);
// The asset's code and identifier, and the title of its stock.
LabelItem labelItemFrom(const Trackable &asset);
DeliveryLabelInput deliveryLabelFrom(const Delivery &delivery);
