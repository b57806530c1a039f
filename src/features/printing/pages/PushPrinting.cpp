#include "features/printing/pages/PushPrinting.h"

#include "controllers/DataController.h"
#include "core/Required.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/orders/controllers/OrderController.h"
#include "features/printing/pages/BluetoothPrompt.h"
#include "features/printing/pages/PrinterSettings.h"
#include "models/sales/Order.h"
#include "models/stocks/Stock.h"
#include "platform/Log.h"
#include "services/printing/PrintJobs.h"
#include "services/printing/Printer.h"

#include <QDebug>
#include <QPointer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

template<class T> T pushedRecord(const Json &json)
{
    return readJson<T>(json.dump());
}

// Tells the person how the print went wrong; success stays quiet. A
// Bluetooth printer picked on the way becomes the record's own.
QCoro::Task<> reportPushPrint(QCoro::Task<PrintOutcome> printing, Printer record,
    QPointer<PrinterSettings> settings, QPointer<MessageService> messages)
{
    const PrintOutcome outcome = co_await printing;
    if (outcome.sent && settings)
        settings->keepPickedPrinter(std::move(record), *outcome.sent);
    if (outcome.sent && !outcome.sent->result.ok() && messages)
        messages->showError(printErrorMessage(*outcome.sent->result.error));
}

// A pushed record into its list; one that does not read is left out.
template<class T>
void addPushed(const Json &json, const std::function<void(const T &)> &add, const char *kind)
{
    try {
        const T record = pushedRecord<T>(json);
        if (add)
            add(record);
    } catch (const JsonError &error) {
        qCWarning(lcPages).noquote() << u"A pushed"_s << QLatin1StringView(kind) << u"could not be read:"_s
                                     << error.what();
    }
}

void startPushPrint(const Json &printer, PrinterSettings *settings, MessageService *messages,
    const std::function<QCoro::Task<PrintOutcome>(Printer &)> &print)
{
    try {
        Printer record = pushedRecord<Printer>(printer);
        const Printer asStored = record;
        startDetached(
            reportPushPrint(print(record), asStored, settings, messages), u"printing a pushed request"_s);
    } catch (const PrintError &error) {
        qCWarning(lcPages).noquote() << u"A pushed print was not built:"_s << error.what();
        messages->showError(printErrorMessage(error));
    } catch (const JsonError &error) {
        qCWarning(lcPages).noquote() << u"A pushed print could not be read:"_s << error.what();
        messages->showError(tr_(u"An unknown error occurred. Please try again."_s));
    }
}

} // namespace

PushPrinting::PushPrinting(PrinterSettings *settings, MessageService *messages,
    std::function<QString()> language, Lists lists, BluetoothPrompt *prompt)
    : m_settings(settings)
    , m_messages(required(messages, "PushPrinting::messages"))
    , m_prompt(prompt)
    , m_language(std::move(language))
    , m_lists(std::move(lists))
{
}

// The prints no page asked for ask the window's host for a Bluetooth printer.
PrintOptions PushPrinting::options(QString language) const
{
    PrintOptions options { .language = std::move(language) };
    if (m_prompt)
        options.pick = m_prompt->pickerFor(nullptr);
    return options;
}

void PushPrinting::addShopOrder(const Json &order)
{
    addPushed<Order>(order, m_lists.addOrder, "order");
}

void PushPrinting::addStock(const Json &stock)
{
    addPushed<Stock>(stock, m_lists.addStock, "stock");
}

std::optional<Json> PushPrinting::printerSettings(const QString &group) const
{
    const std::optional<Printer> stored = m_settings ? m_settings->stored(group) : std::nullopt;
    if (!stored)
        return std::nullopt;
    return stored->toJson();
}

void PushPrinting::printOrder(const Json &printer, const Json &order)
{
    const QString language = m_language ? m_language() : u"en"_s;
    startPushPrint(printer, m_settings, m_messages, [&](Printer &record) -> QCoro::Task<PrintOutcome> {
        const Order toPrint = pushedRecord<Order>(order);
        return record.printOrder(toPrint, options(language));
    });
}

void PushPrinting::printStock(const Json &printer, const QList<Json> &stocks)
{
    startPushPrint(printer, m_settings, m_messages, [&](Printer &record) -> QCoro::Task<PrintOutcome> {
        QList<Stock> list;
        for (const Json &stock : stocks)
            list.append(pushedRecord<Stock>(stock));
        return record.printStock(list, options());
    });
}
