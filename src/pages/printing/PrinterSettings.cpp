#include "pages/printing/PrinterSettings.h"

#include "core/json/JsonDoc.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/HomeProvider.h"

#include <QDebug>
#include <QPointer>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QString kTemplatesKey = u"printers"_s;

// A template row from the server or from "printers": only paths picked on
// this machine may be read into a document, so a template keeps none.
struct PrinterTemplateRow
{
    Printer printer;
    static PrinterTemplateRow fromJson(const JsonIn &in) { return { Printer::fromTemplate(in) }; }
};

void upsertByCode(QList<Printer> &list, const Printer &row)
{
    for (Printer &listed : list) {
        if (listed.code == row.code) {
            listed = row;
            return;
        }
    }
    list.append(row);
}

} // namespace

PrinterSettings::PrinterSettings(KvContainer *printer, KvContainer *printers, QObject *parent)
    : QObject(parent)
    , m_printer(printer)
    , m_printers(printers)
{
    restoreTemplates();
}

PrinterSettings::~PrinterSettings() = default;

std::optional<Printer> PrinterSettings::stored(const QString &code) const
{
    if (!m_printer || code.isEmpty() || !m_printer->hasData(code))
        return std::nullopt;
    try {
        return readJson<Printer>(m_printer->read(code));
    } catch (const JsonError &error) {
        qWarning().noquote() << u"The printer settings stored under"_s << code << u"cannot be read:"_s << error.what();
        return std::nullopt;
    }
}

void PrinterSettings::store(const Printer &printer)
{
    if (m_printer && !printer.code.isEmpty())
        m_printer->write(printer.code, printer.toJson().dump());
}

void PrinterSettings::restoreTemplates()
{
    if (!m_printers || !m_printers->hasData(kTemplatesKey))
        return;
    try {
        const JsonDoc doc = JsonDoc::parse(m_printers->read(kTemplatesKey));
        const JsonIn root = doc.root();
        if (!root.isArray())
            return;
        for (const PrinterTemplateRow &row : ReplyReader<QList<PrinterTemplateRow>>::read(root))
            m_templates.append(row.printer);
    } catch (const JsonError &error) {
        qWarning().noquote() << u"The stored printer templates cannot be read:"_s << error.what();
    }
}

void PrinterSettings::saveTemplates()
{
    if (!m_printers)
        return;
    Json list = Json::array();
    for (const Printer &listed : std::as_const(m_templates))
        list.append(listed.toJson());
    m_printers->write(kTemplatesKey, list.dump());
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
    auto request = HomeProvider::instance().getData<Page<PrinterTemplateRow>>(u"/printers"_s, query);
    const ApiResult<Page<PrinterTemplateRow>> reply = co_await request;
    if (!self)
        co_return false;
    setLoading(false);
    if (!reply.ok())
        co_return false;
    if (reply->meta)
        m_paging = *reply->meta;
    for (const PrinterTemplateRow &row : reply->data)
        upsertByCode(m_templates, row.printer);
    Q_EMIT templatesChanged();
    co_return true;
}

QCoro::Task<PrinterSettings::TemplatePage> PrinterSettings::fetchGroupTemplates(QString group, Pagination paging)
{
    QPointer<PrinterSettings> self(this);
    Json query = paging.toJson();
    query.set(u"available", Json(u"1"_s));
    query.set(u"group", Json(group));
    query.set(u"per_page", Json(u"100"_s));
    auto request = HomeProvider::instance().getData<Page<PrinterTemplateRow>>(u"/printers"_s, query);
    const ApiResult<Page<PrinterTemplateRow>> reply = co_await request;
    TemplatePage page;
    if (!self || !reply.ok())
        co_return page;
    page.ok = true;
    page.meta = reply->meta;
    for (const PrinterTemplateRow &row : reply->data)
        page.rows.append(row.printer);
    Q_EMIT templatesChanged();
    saveTemplates();
    co_return page;
}
