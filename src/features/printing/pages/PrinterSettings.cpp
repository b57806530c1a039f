#include "features/printing/pages/PrinterSettings.h"

#include "controllers/SettingController.h"
#include "core/json/JsonDoc.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/HomeProvider.h"

#include <QDebug>
#include <QPointer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// A template row from the server or from "printers": only paths picked on
// this machine may be read into a document, so a template keeps none.
struct PrinterTemplateRow
{
    Printer printer;
    static PrinterTemplateRow fromJson(const JsonIn &in) { return { Printer::fromTemplate(in) }; }
};

} // namespace

PrinterSettings::PrinterSettings(KvContainer *printer, SettingController *settings, QObject *parent)
    : QObject(parent)
    , m_printer(printer)
    , m_settings(settings)
{
    if (m_settings)
        connect(m_settings, &SettingController::printersChanged, this, &PrinterSettings::templatesChanged);
}

PrinterSettings::PrinterSettings(KvContainer *printer, KvContainer *printers, QObject *parent)
    : PrinterSettings(printer, static_cast<SettingController *>(nullptr), parent)
{
    m_ownSettings
        = std::make_unique<SettingController>(SettingController::Dependencies { .printers = printers });
    m_settings = m_ownSettings.get();
    connect(m_settings, &SettingController::printersChanged, this, &PrinterSettings::templatesChanged);
}

const QList<Printer> &PrinterSettings::templates() const
{
    static const QList<Printer> none;
    return m_settings ? m_settings->printers() : none;
}

PrinterSettings::~PrinterSettings() = default;

std::optional<Printer> PrinterSettings::stored(const QString &code) const
{
    if (!m_printer || code.isEmpty() || !m_printer->hasData(code))
        return std::nullopt;
    try {
        return readJson<Printer>(m_printer->read(code));
    } catch (const JsonError &error) {
        qCWarning(lcPages).noquote() << u"The printer settings stored under"_s << code << u"cannot be read:"_s
                                     << error.what();
        return std::nullopt;
    }
}

void PrinterSettings::store(const Printer &printer)
{
    if (m_printer && !printer.code.isEmpty())
        m_printer->write(printer.code, printer.toJson().dump());
}

void PrinterSettings::keepPickedPrinter(Printer printer, const ModeSend &sent)
{
    if (!sent.picked || !sent.result.ok())
        return;
    printer.bluetoothAddress = sent.picked->address;
    printer.bluetoothName = sent.picked->name;
    store(printer);
}

void PrinterSettings::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

QCoro::Task<bool> PrinterSettings::searchPrintersTemplatesFromServer()
{
    if (m_loading)
        co_return false;
    setLoading(true);
    QPointer<PrinterSettings> self(this);
    const Json query = m_paging.toJson();
    if (!m_server) {
        setLoading(false);
        co_return false;
    }
    // A page as long as the server likes: read for what the list can keep.
    auto request = m_server->getData<PrinterTemplatePage>(u"/printers"_s, query);
    const ApiResult<PrinterTemplatePage> reply = co_await request;
    if (!self)
        co_return false;
    setLoading(false);
    if (!reply.ok())
        co_return false;
    // The list's notice reaches this object's listeners and writes it back.
    if (m_settings && !m_settings->addPrinters(*reply))
        co_return false;
    if (reply->meta)
        m_paging = *reply->meta;
    co_return true;
}

void PrinterSettings::addTemplates(const QList<Printer> &rows)
{
    if (m_settings)
        m_settings->addPrinters(rows);
}

QCoro::Task<PrinterSettings::TemplatePage> PrinterSettings::fetchGroupTemplates(
    QString group, Pagination paging)
{
    QPointer<PrinterSettings> self(this);
    Json query = paging.toJson();
    query.set(u"available", Json(u"1"_s));
    query.set(u"group", Json(group));
    query.set(u"per_page", Json(u"100"_s));
    TemplatePage page;
    if (!m_server)
        co_return page;
    auto request = m_server->getData<Page<PrinterTemplateRow>>(u"/printers"_s, query);
    const ApiResult<Page<PrinterTemplateRow>> reply = co_await request;
    if (!self || !reply.ok())
        co_return page;
    page.ok = true;
    page.meta = reply->meta;
    for (const PrinterTemplateRow &row : reply->data)
        page.rows.append(row.printer);
    addTemplates(page.rows);
    Q_EMIT templatesChanged();
    co_return page;
}

#include "moc_PrinterSettings.cpp"
