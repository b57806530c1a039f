/*
 * Prints an asset's label with the stored label printer, either by having the server tell a print
 * station or by printing directly. printLabel starts the work and does not wait, while printNow
 * carries it out and yields whether it succeeded. Services handed in through setServices come
 * first, and the rest are looked up from this object at each use. Failures go to the message bar,
 * except when the station request fails for being offline.
 */
#include "features/stocks/widgets/AssetLabel.h"

#include "core/i18n/Translator.h"
#include "core/json/Json.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "features/printing/pages/PrinterSettings.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/print/PrintError.h"
#include "providers/StockProvider.h"
#include "services/printing/PrintJobs.h"
#include "services/printing/Printer.h"
#include "services/printing/SendByMode.h"

#include <QtDebug>

AssetLabel::AssetLabel(QObject *parent)
    : QObject(parent)
{
}

void AssetLabel::setServices(Services services)
{
    m_services = std::move(services);
}

PrinterSettings *AssetLabel::settings() const
{
    // May be null, which printNow treats like having no printer stored.
    return m_services.settings ? m_services.settings : ProgramServices::of(this).find<PrinterSettings>();
}

StockProvider *AssetLabel::stocks() const
{
    return m_services.stocks ? m_services.stocks : ProgramServices::of(this).find<StockProvider>();
}

MessageService *AssetLabel::messages() const
{
    // needFor gives a reference, so unlike the other two lookups this one does not yield null.
    return m_services.messages ? m_services.messages : &ProgramServices::needFor<MessageService>(this);
}

void AssetLabel::printLabel(const Trackable &asset)
{
    startDetached(printNow(asset), QStringLiteral("An asset's label"));
}

// The asset is taken by value: printLabel returns while the work is still under way, and its
// caller's asset may be gone by then.
QCoro::Task<bool> AssetLabel::printNow(Trackable asset)
{
    PrinterSettings *known = settings();
    const std::optional<Printer> printer = known ? known->stored(QStringLiteral("trackable")) : std::nullopt;
    if (!printer) {
        // Nothing to print on yet: the person is told so and taken to where
        // the labels' printer is chosen.
        messages()->showInfo(tr_(QStringLiteral("Choose a printer for the labels first.")));
        Navigation::to(QStringLiteral("/printer_settings/trackable"));
        co_return false;
    }
    // Whatever becomes of this object, what the print says goes to the
    // message bar.
    QPointer<MessageService> messenger(messages());
    // A printer code means a paired station, which is reached through the server; without one the
    // label is printed from here. Missing shop or stock ids are sent as "0".
    if (!printer->printerCode.isEmpty()) {
        Json body = Json::object();
        body.set(u"shop_id", QString::number(asset.shopId.value_or(0)));
        body.set(u"code", printer->printerCode);
        // The station prints the label of the asset's stock.
        body.set(u"type_id", QString::number(asset.stockId.value_or(0)));
        body.set(u"type", QStringLiteral("stock"));
        StockProvider *server = stocks();
        if (!server) {
            qCWarning(lcApps).noquote()
                << QStringLiteral("asset label: no stock provider to tell the station");
            if (messenger)
                messenger->showError(tr_(QStringLiteral("Error printing stock")));
            co_return false;
        }
        auto asking = server->findCode(std::move(body));
        const ApiResult<Done> reply = co_await asking;
        // Being offline shows no message, yet the result is still false.
        if (!reply && !reply.offline() && messenger)
            messenger->showError(reply.errorMessage(QStringLiteral("Error printing stock")));
        co_return reply.ok();
    }
    try {
        // The printing service is read from the members before the wait; after it only locals are
        // used, so the object may be gone by then.
        const PrintOptions options { .service = m_services.printing };
        auto printing = printer->printTrackable(asset, options);
        const PrintOutcome outcome = co_await printing;
        // A failed print can come back in the outcome or be thrown as a PrintError; both ways end
        // in a message and false.
        if (outcome.sent && !outcome.sent->result.ok() && outcome.sent->result.error && messenger)
            messenger->showError(printErrorMessage(*outcome.sent->result.error));
        co_return outcome.ok();
    } catch (const PrintError &error) {
        qCWarning(lcApps).noquote() << QStringLiteral("asset label: not printed:") << error.what();
        if (messenger)
            messenger->showError(printErrorMessage(error));
    }
    co_return false;
}

#include "moc_AssetLabel.cpp"
