#pragma once

// The printer settings of this machine: the records stored per group or
// template code (container "printer") and the server's printer templates,
// which are the setting controller's printer list (kept in container
// "printers" under "printers"), with the templates' loading flag and paging
// record. The settings page is the only writer of
// the stored records; every print reads its record afresh.

#include "models/shop/Pagination.h"
#include "platform/Singleton.h"
#include "services/printing/Printer.h"
#include "services/printing/SendByMode.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class KvContainer;
class SettingController;
class HomeProvider;

namespace QCoro {
template<typename T> class Task;
}

class PrinterSettings : public QObject, public Singleton<PrinterSettings>
{
    Q_OBJECT

public:
    // `printer` is the container of that name; the templates are the
    // printer list of `settings`.
    PrinterSettings(KvContainer *printer, SettingController *settings, QObject *parent = nullptr);
    // The same over a printer list of its own, kept in `printers`.
    PrinterSettings(KvContainer *printer, KvContainer *printers, QObject *parent = nullptr);
    ~PrinterSettings() override;

    // Where the printer templates are asked for; unset, none is found.
    void setServer(HomeProvider *server) { m_server = server; }

    KvContainer *printerBox() const { return m_printer; }

    // The record stored under `code`; none when nothing is stored or the
    // entry cannot be read (with a console line).
    std::optional<Printer> stored(const QString &code) const;
    // Writes the whole record under its code.
    void store(const Printer &printer);
    // After a print that asked for the Bluetooth printer: the printer picked
    // becomes `printer`'s own (stored under its code) once the document went
    // out to it, so that the next print does not ask again.
    void keepPickedPrinter(Printer printer, const ModeSend &sent);

    const QList<Printer> &templates() const;
    // Rows that replace the templates of the same code or are appended.
    void addTemplates(const QList<Printer> &rows);
    bool loading() const { return m_loading; }
    Pagination paging() const { return m_paging; }

    // Unless a load runs: GET "/printers" with the paging record's query.
    // A 2xx reply's "meta" becomes the paging record and its rows replace
    // the templates of the same code or are appended; false otherwise,
    // nothing changed. The loading flag is set while it runs.
    QCoro::Task<bool> searchPrintersTemplatesFromServer();

    struct TemplatePage
    {
        bool ok = false;
        QList<Printer> rows {};
        std::optional<Pagination> meta {};
    };
    // One page of the templates of `group` (available ones, 100 a page),
    // each read as a template (its picture paths cleared) and added to the
    // templates. The listeners hear of it.
    QCoro::Task<TemplatePage> fetchGroupTemplates(QString group, Pagination paging);

Q_SIGNALS:
    void templatesChanged();
    void loadingChanged();

private:
    void setLoading(bool loading);

    KvContainer *m_printer = nullptr;
    std::unique_ptr<SettingController> m_ownSettings;
    QPointer<SettingController> m_settings;
    HomeProvider *m_server = nullptr;
    Pagination m_paging;
    bool m_loading = false;
};
