#pragma once

#include "core/json/Json.h"
#include "models/catalogue/Photo.h"
#include "models/procurement/Warehouse.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>

class JsonIn;
class HomeProvider;
class MessageService;

// The server's answer to an accepted import: its totals, and the errors it
// found in the file (none when the import went through). Totals come as
// numbers or as texts; an absent one reads 0, one that is no whole number is
// shown as it came.
struct ImportReply
{
    QString total = QStringLiteral("0");
    QString totalSuccess = QStringLiteral("0");
    QString totalFailed = QStringLiteral("0");
    QString totalStocks = QStringLiteral("0");
    // One line per error the server named, in its order, the first
    // `maxErrorLines` only and each cut to `maxLineChars`; empty when none.
    QStringList errors;
    // Every error line the server named, also those not kept.
    qsizetype errorCount = 0;
    bool hasErrors = false;

    // How many error lines a reply keeps to show; start-up sets it from the
    // settings (`max_import_error_lines`).
    static inline qsizetype maxErrorLines = 200;
    static constexpr qsizetype maxLineChars = 500;

    static ImportReply fromJson(const JsonIn &in);
};

// The spreadsheet import of a shop's products: uploads one file, keeps the
// column chosen for each product field, the feature, attribute and variant
// columns and the branch that receives the stock, and posts the import.
// Three states: choosing a file (no file), mapping (a file, not done) and
// imported (done).
class ImportProducts : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString shopId READ shopId WRITE setShopId NOTIFY shopIdChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY fileChanged)
    // The uploaded file's column headers offered for choice, in column order.
    Q_PROPERTY(QStringList headers READ headers NOTIFY fileChanged)
    Q_PROPERTY(bool done READ done NOTIFY resultChanged)
    Q_PROPERTY(QString total READ total NOTIFY resultChanged)
    Q_PROPERTY(QString totalSuccess READ totalSuccess NOTIFY resultChanged)
    Q_PROPERTY(QString totalFailed READ totalFailed NOTIFY resultChanged)
    Q_PROPERTY(QString totalStocks READ totalStocks NOTIFY resultChanged)
    // What the server found wrong with the last submission it read.
    Q_PROPERTY(QStringList errors READ errors NOTIFY resultChanged)
    // How many errors the server named; `errors` holds the first of them.
    Q_PROPERTY(int errorCount READ errorCount NOTIFY resultChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The upload's progress, 0 to 1, while it runs.
    Q_PROPERTY(double progress READ progress NOTIFY busyChanged)
    Q_PROPERTY(bool hasBranch READ hasBranch NOTIFY branchChanged)
    Q_PROPERTY(QString branchName READ branchName NOTIFY branchChanged)
    // Bumped on every change of a column choice, for the views' subtitles.
    Q_PROPERTY(int revision READ revision NOTIFY mappingChanged)
    Q_PROPERTY(QString variantsSampleUrl READ variantsSampleUrl NOTIFY samplesChanged)
    Q_PROPERTY(QString featuresSampleUrl READ featuresSampleUrl NOTIFY samplesChanged)

public:
    // The one-column fields, in the order the page lists them.
    static const QStringList &columnKeys();
    // The several-column lists: "features", "attributes", "variants".
    static const QStringList &listKeys();

    struct Services
    {
        // Sends the picked file; gives the server's record, one without id on failure.
        std::function<QCoro::Task<Photo>(QString path, std::function<void(double)> progress)> upload;
        // The branches the data hub holds.
        std::function<QList<Warehouse>()> branches;
        MessageService *messages = nullptr;
        // The language code ("en" when none is stored).
        std::function<QString()> language;
        // A remote configuration value, and a built-in default.
        std::function<QString(const QString &key)> config;
        std::function<QString(const QString &key)> configDefault;
        // The server the mapping is posted to.
        HomeProvider *server = nullptr;
    };

    explicit ImportProducts(QObject *parent = nullptr);
    ~ImportProducts() override;

    // Made by QML without them: the services of the engine that made it.
    void setServices(Services services);

    void classBegin() override;
    void componentComplete() override { }

    QString shopId() const { return m_shopId; }
    void setShopId(const QString &shopId);
    bool hasFile() const { return m_file.has_value(); }
    // The first `maxColumns` headers, each cut to `maxHeaderChars`. The first
    // row of a file is any text (a file without line breaks is one row of
    // thousands of cells), and the page makes a chip of each header in four
    // places: 20,000 columns held the screen for seconds and took gigabytes.
    QStringList headers() const;
    static constexpr qsizetype maxColumns = 500;
    static constexpr qsizetype maxHeaderChars = 80;
    bool done() const { return m_done; }
    QString total() const { return m_reply.total; }
    QString totalSuccess() const { return m_reply.totalSuccess; }
    QString totalFailed() const { return m_reply.totalFailed; }
    QString totalStocks() const { return m_reply.totalStocks; }
    QStringList errors() const { return m_reply.errors; }
    int errorCount() const { return int(std::min<qsizetype>(m_reply.errorCount, INT_MAX)); }
    bool busy() const { return m_busy; }
    double progress() const { return m_progress; }
    bool hasBranch() const { return m_branch.has_value(); }
    QString branchName() const { return m_branch ? m_branch->name : QString(); }
    int revision() const { return m_revision; }
    QString variantsSampleUrl() const { return m_variantsSampleUrl; }
    QString featuresSampleUrl() const { return m_featuresSampleUrl; }

    // The picker's answer: a file's path, or "" when the person cancelled.
    Q_INVOKABLE void uploadPicked(const QString &path);
    QCoro::Task<> upload(QString path);
    Q_INVOKABLE void reset();

    // The column a one-column field maps to, -1 when none.
    Q_INVOKABLE int column(const QString &key) const;
    // Maps the field to the column; choosing its column again clears it.
    Q_INVOKABLE void chooseColumn(const QString &key, int column);
    // The columns of a list, in the order chosen.
    Q_INVOKABLE QList<int> columns(const QString &listKey) const;
    // Adds the column to the list, or removes it when it is there.
    Q_INVOKABLE void toggleColumn(const QString &listKey, int column);
    // The subtitle of an entry: the chosen header(s), "" when none.
    Q_INVOKABLE QString chosen(const QString &key) const;

    // The branches whose name holds the text, ignoring case (BranchChoice
    // values).
    Q_INVOKABLE QVariantList branches(const QString &search = {}) const;
    // `index` counts in the list branches(search) gave.
    Q_INVOKABLE void chooseBranch(const QString &search, int index);

    // Checks the choices; asks for confirmation through confirmRequested().
    Q_INVOKABLE void send();
    Q_INVOKABLE void confirm();
    QCoro::Task<> submit();

    // The body the import sends: the field choices in the order they were
    // first made, then the lists, the shop, the branch and the file.
    Json body() const { return m_mapping; }

    Q_INVOKABLE QString categoriesLink() const;
    Q_INVOKABLE QString attributesLink() const;

Q_SIGNALS:
    void shopIdChanged();
    void fileChanged();
    void resultChanged();
    void busyChanged();
    void branchChanged();
    void mappingChanged();
    void confirmRequested();
    void samplesChanged();

private:
    void setBusy(bool busy, double progress = 0);
    void showError(const QString &text) const;
    QString languageCode() const;
    void lookUpSamples();

    Services m_services;
    bool m_servicesGiven = false;
    QString m_shopId;
    std::optional<Photo> m_file;
    std::optional<Warehouse> m_branch;
    Json m_mapping = Json::object();
    QList<int> m_features;
    QList<int> m_attributes;
    QList<int> m_variants;
    bool m_done = false;
    ImportReply m_reply;
    bool m_busy = false;
    double m_progress = 0;
    int m_revision = 0;
    QString m_variantsSampleUrl;
    QString m_featuresSampleUrl;
};
