#pragma once

// The state of the printer settings page of one document group: the
// template picker, the record under edit and the texts of its fields. Every
// change is written at once to the record stored under the record's code;
// there is nothing to save when the page closes.

#include "models/shop/Pagination.h"
#include "services/printing/Printer.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QSet>
#include <QTimer>
#include <QVariantList>

class PrinterSettings;
class ShopController;

// A switch of the receipt settings: its text key and the flag it sets.
struct ReceiptSwitch
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString key MEMBER key)

public:
    bool operator==(const ReceiptSwitch &) const = default;
    QString label = {};
    QString key = {};
};
Q_DECLARE_METATYPE(ReceiptSwitch)

class PrintConfigurationModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString group READ group WRITE setGroup NOTIFY groupChanged)
    Q_PROPERTY(Printer printer READ printer NOTIFY printerChanged)
    Q_PROPERTY(QString title READ title NOTIFY printerChanged)
    Q_PROPERTY(bool chosen READ chosen NOTIFY printerChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool templatesLoading READ templatesLoading NOTIFY templatesLoadingChanged)
    // The listed templates (Printer values) whose name holds the search.
    Q_PROPERTY(QVariantList templates READ templates NOTIFY templatesChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY templatesChanged)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY templatesChanged)
    Q_PROPERTY(bool receiptGroup READ receiptGroup NOTIFY groupChanged)
    Q_PROPERTY(bool labelGroup READ labelGroup NOTIFY groupChanged)
    // The group's receipt switches (ReceiptSwitch values).
    Q_PROPERTY(QVariantList receiptSwitches READ receiptSwitches NOTIFY groupChanged)
    // Grows each time a template is loaded: the fields then take their
    // texts from the record again.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    // The print queues of this machine's spooler, by name, for the source
    // "USB": a person picks one rather than types its name.
    Q_PROPERTY(QStringList systemPrinters READ systemPrinters CONSTANT)

public:
    // Made by QML: the printer settings and shops of the engine that made it.
    explicit PrintConfigurationModel(QObject *parent = nullptr);
    PrintConfigurationModel(PrinterSettings *settings, ShopController *shops, QObject *parent = nullptr);
    ~PrintConfigurationModel() override;

    void classBegin() override;
    void componentComplete() override { }

    QString group() const { return m_group; }
    void setGroup(const QString &group);
    Printer printer() const { return m_printer; }
    QString title() const { return m_printer.name; }
    bool chosen() const { return !m_printer.code.isEmpty(); }
    bool loading() const { return m_loading; }
    bool templatesLoading() const;
    QVariantList templates() const;
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    bool canLoadMore() const;
    bool receiptGroup() const;
    bool labelGroup() const;
    QVariantList receiptSwitches() const;
    int revision() const { return m_revision; }
    QStringList systemPrinters() const;

    // After the page's first frame: refreshes the settings' templates and
    // fetches the group's first page for the picker.
    Q_INVOKABLE void start();
    Q_INVOKABLE void loadMore();
    // A tap on the template of `code`: the spinner shows and the template
    // loads 200 ms later.
    Q_INVOKABLE void choose(const QString &code);
    // Loads a template: the record stored under its code, else the
    // template itself, with the shop's defaults in the empty receipt texts.
    void setup(const Printer &chosenTemplate);

    // What a text field shows: the typed text since the last load, else the
    // record's value in its display form ("" for an unset number).
    Q_INVOKABLE QString fieldText(const QString &key) const;
    // Reads `text` by the field's kind and writes the record; false, with
    // the record and the container unchanged, when it cannot be read. An
    // empty text clears a position and makes a margin or padding 0.
    Q_INVOKABLE bool setFieldText(const QString &key, const QString &text);
    Q_INVOKABLE bool fieldValid(const QString &key) const { return !m_invalid.contains(key); }
    Q_INVOKABLE bool flag(const QString &key) const;
    Q_INVOKABLE void setFlag(const QString &key, bool on);
    // A drop-down: "mode", "type", "size" or "textSize".
    Q_INVOKABLE void setChoice(const QString &key, const QString &choice);
    // A picked picture's local path ("" removes it).
    Q_INVOKABLE void setImage(const QString &key, const QString &path);
    // One of the system's print queues as the printer of the source "USB".
    Q_INVOKABLE void chooseSystemPrinter(const QString &name);
    // The scanner's text; "-1" or "" is a cancelled scan.
    Q_INVOKABLE void scanned(const QString &text);
    Q_INVOKABLE void removePrinterCode();
    Q_INVOKABLE void chooseBluetooth(const QString &address, const QString &name);

    enum class Kind { Text, Number, NumberOrZero, OptionalNumber, Whole };
    static Kind kindOf(const QString &key);

Q_SIGNALS:
    void groupChanged();
    void printerChanged();
    void loadingChanged();
    void templatesLoadingChanged();
    void templatesChanged();
    void revisionChanged();

private:
    void change(const QString &key, const Json &value);
    void write();
    void setLoading(bool loading);
    void addFetched(const QList<Printer> &rows);
    void connectSettings();

    QPointer<PrinterSettings> m_settings;
    QPointer<ShopController> m_shops;
    QString m_group;
    Printer m_printer;
    bool m_loading = false;
    QList<Printer> m_listed;
    Pagination m_paging;
    bool m_morePages = false;
    QString m_search;
    QHash<QString, QString> m_typed;
    QSet<QString> m_invalid;
    int m_revision = 0;
    QTimer m_setupDelay;
    QString m_pendingCode;
};
