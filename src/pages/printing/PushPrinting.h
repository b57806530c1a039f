#pragma once

// Print requests that arrive as push messages: the order or stock record
// the server sent, printed with the settings stored on this machine under
// "order" or "stock". Failures reach the person as messages.

#include "controllers/NotificationController.h"

#include <functional>

class PrinterSettings;

class PushPrinting final : public RemotePrintTarget
{
public:
    // `language` gives the stored language for the documents' dates.
    PushPrinting(PrinterSettings *settings, std::function<QString()> language);

    // The data hub keeps no shop order or stock lists yet: nothing to add.
    void addShopOrder(const Json &order) override;
    void addStock(const Json &stock) override;
    std::optional<Json> printerSettings(const QString &group) const override;
    void printOrder(const Json &printer, const Json &order) override;
    void printStock(const Json &printer, const QList<Json> &stocks) override;

private:
    PrinterSettings *m_settings;
    std::function<QString()> m_language;
};
