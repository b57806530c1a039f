#include "pages/printing/PushPrinting.h"

#include "controllers/DataController.h"
#include "controllers/OrderController.h"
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

// A pushed record into its list; one that does not read is left out.
template<class T> void addPushed(const Json &json, const std::function<void(const T &)> &add, const char *kind)
{
    try {
        const T record = pushedRecord<T>(json);
        if (add)
            add(record);
    } catch (const JsonError &error) {
        qWarning().noquote() << u"A pushed"_s << QLatin1StringView(kind) << u"could not be read:"_s << error.what();
    }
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

PushPrinting::PushPrinting(PrinterSettings *settings, std::function<QString()> language, Lists lists)
    : m_settings(settings)
    , m_language(std::move(language))
    , m_lists(std::move(lists))
{
}

PushPrinting::Lists PushPrinting::programLists()
{
    return Lists {
        .addOrder =
            [](const Order &order) {
                if (OrderController *orders = OrderController::instance())
                    orders->addShopOrder(order);
            },
        .addStock =
            [](const Stock &stock) {
                if (DataController *hub = DataController::instance())
                    hub->addStock(stock);
            },
    };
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
