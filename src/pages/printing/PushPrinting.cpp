#include "pages/printing/PushPrinting.h"

#include "core/i18n/Translator.h"
#include "core/json/JsonDoc.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "models/Order.h"
#include "models/Stock.h"
#include "pages/printing/PrinterSettings.h"
#include "services/printing/PrintJobs.h"
#include "services/printing/Printer.h"

#include <QDebug>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

template<class T> T pushedRecord(const Json &json)
{
    return readJson<T>(json.dump());
}

// Tells the person how the print went wrong; success stays quiet.
QCoro::Task<> reportPushPrint(QCoro::Task<PrintOutcome> printing)
{
    const PrintOutcome outcome = co_await printing;
    if (outcome.sent && !outcome.sent->result.ok())
        MessageService::instance()->showError(printErrorMessage(*outcome.sent->result.error));
}

void startPushPrint(const std::function<QCoro::Task<PrintOutcome>()> &print)
{
    try {
        startDetached(reportPushPrint(print()), u"printing a pushed request"_s);
    } catch (const PrintError &error) {
        qWarning().noquote() << u"A pushed print was not built:"_s << error.what();
        MessageService::instance()->showError(printErrorMessage(error));
    } catch (const JsonError &error) {
        qWarning().noquote() << u"A pushed print could not be read:"_s << error.what();
        MessageService::instance()->showError(tr_(u"An unknown error occurred. Please try again."_s));
    }
}

} // namespace

PushPrinting::PushPrinting(PrinterSettings *settings, std::function<QString()> language)
    : m_settings(settings)
    , m_language(std::move(language))
{
}

void PushPrinting::addShopOrder(const Json &)
{
}

void PushPrinting::addStock(const Json &)
{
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
    startPushPrint([&]() -> QCoro::Task<PrintOutcome> {
        Printer record = pushedRecord<Printer>(printer);
        const Order toPrint = pushedRecord<Order>(order);
        return record.printOrder(toPrint, PrintOptions { .language = language });
    });
}

void PushPrinting::printStock(const Json &printer, const QList<Json> &stocks)
{
    startPushPrint([&]() -> QCoro::Task<PrintOutcome> {
        const Printer record = pushedRecord<Printer>(printer);
        QList<Stock> list;
        for (const Json &stock : stocks)
            list.append(pushedRecord<Stock>(stock));
        return record.printStock(list, PrintOptions {});
    });
}
