#pragma once

// Print requests that arrive as push messages: the order or stock record
// the server sent, printed with the settings stored on this machine under
// "order" or "stock". Failures reach the person as messages.

#include "controllers/NotificationController.h"
#include "services/printing/PrintJobs.h"

#include <QPointer>

#include <functional>

class BluetoothPrompt;
class MessageService;
class PrinterSettings;
struct Order;
struct Stock;

// Where a pushed record joins the shop's lists (start-up: the order
// controller's shop orders and the data hub's stock); unset, nowhere.
struct PushPrintLists
{
    std::function<void(const Order &)> addOrder = {};
    std::function<void(const Stock &)> addStock = {};
};

class PushPrinting final : public RemotePrintTarget
{
public:
    using Lists = PushPrintLists;

    // `messages` tells the failures (required); `language` gives the stored
    // language for the documents' dates; `prompt` asks the window for a
    // Bluetooth printer when a record names none (without it such a print
    // fails, told).
    PushPrinting(PrinterSettings *settings, MessageService *messages, std::function<QString()> language,
        Lists lists = {}, BluetoothPrompt *prompt = nullptr);

    // The record joins the shop's list (replacing its copy); one that does
    // not read is left out with a console line.
    void addShopOrder(const Json &order) override;
    void addStock(const Json &stock) override;
    std::optional<Json> printerSettings(const QString &group) const override;
    void printOrder(const Json &printer, const Json &order) override;
    void printStock(const Json &printer, const QList<Json> &stocks) override;

private:
    PrintOptions options(QString language = QStringLiteral("en")) const;

    PrinterSettings *m_settings;
    MessageService *m_messages;
    QPointer<BluetoothPrompt> m_prompt;
    std::function<QString()> m_language;
    Lists m_lists;
};
