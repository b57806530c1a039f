/*
 * Takes a product spreadsheet through upload, column mapping and import, with the outside world
 * reached through a replaceable set of functions and pointers. `upload` stores the server's file
 * record, whose headers the column choices index into; the choices gather in `m_mapping` and three
 * column lists. `send` checks them and completes the mapping, `confirm` starts `submit`, and
 * `submit` posts the mapping and turns the reply into totals or error lines. Both network steps
 * share the busy flag and run as coroutines that may outlive the form, so they check for it after
 * each await.
 */
#include "features/catalogue/pages/ImportProducts.h"

#include "controllers/BranchChoice.h"
#include "controllers/DataController.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonIn.h"
#include "core/json/JsonText.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/media/LocalFiles.h"
#include "providers/HomeProvider.h"
#include "providers/UploadProvider.h"
#include "services/LanguageService.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>

namespace {

// `text` at most `max` UTF-16 units long, its end an ellipsis when cut (never
// half of a character the file wrote in two units).
QString cutTo(QString text, qsizetype max)
{
    // The ellipsis takes one of the `max` units: with `max` 80, a text of 100 units keeps 79 and
    // ends at 80. If the 79th unit is the first half of a pair it goes too, leaving 78 and the
    // ellipsis. `max` must be at least 2, since the unit before the cut is read; the callers pass
    // 80 and 500.
    if (text.size() <= max)
        return text;
    qsizetype n = max - 1;
    if (text.at(n - 1).isHighSurrogate())
        --n;
    text.truncate(n);
    text.append(QChar(0x2026));
    return text;
}

// A total as the page shows it: the whole number it names, else its text as it came.
QString importTotal(const JsonIn &in, QStringView key)
{
    if (!in.has(key))
        return QStringLiteral("0");
    // Going through a number normalises the text: " 007 " shows as "7", while "1.5" or a value
    // beyond 64 bits fails the conversion and is shown trimmed but otherwise unchanged.
    const QString text = in.anyText(key).trimmed();
    bool whole = false;
    const qint64 n = text.toLongLong(&whole);
    return whole ? QString::number(n) : text;
}

// The server's errors as lines: texts as they are, lists item by item, a
// map as "key: message" per member. Every line is counted; only the first
// ones are kept, each cut short, so a reply of any size shows in a moment.
void importErrorLines(const JsonIn &value, const QString &prefix, ImportReply &out)
{
    // Recurses until it reaches single values. A list hands its prefix on, while a map replaces it
    // with its own key, so {"price": ["a", "b"]} gives "price: a" and "price: b", and in nested
    // maps only the innermost key is shown. Nulls and blank texts add neither a line nor a count.
    if (value.isArray()) {
        value.forEach([&](const JsonIn &item) { importErrorLines(item, prefix, out); });
    } else if (value.isObject()) {
        value.forEachMember([&](QAnyStringView key, const JsonIn &item) {
            importErrorLines(item, key.toString() + QStringLiteral(": "), out);
        });
    } else if (!value.isNull()) {
        if (out.errors.size() >= ImportReply::maxErrorLines) {
            // Counted without being read: only its emptiness matters.
            if (!isBlankText(value))
                ++out.errorCount;
            return;
        }
        const QString text = value.textForm().trimmed();
        if (text.isEmpty())
            return;
        ++out.errorCount;
        out.errors.append(cutTo(prefix + text, ImportReply::maxLineChars));
    }
}

// What the message bar says of the errors: the first few lines, and an
// ellipsis when there are more (the page lists the rest it kept).
constexpr qsizetype messageLines = 3;

QList<int> &importList(QList<int> &features, QList<int> &attributes, QList<int> &variants, const QString &key)
{
    // Returns a reference to one of the arguments, so it is valid only as long as they are. Any
    // key other than "attributes" and "variants" selects the features; callers that change a list
    // have to check the key first.
    if (key == u"attributes")
        return attributes;
    if (key == u"variants")
        return variants;
    return features;
}

Json importColumns(const QList<int> &columns)
{
    // An empty list becomes an empty array, so the key is still sent when no column is chosen.
    Json list = Json::array();
    for (int c : columns)
        list.append(Json(qint64(c)));
    return list;
}

QCoro::Task<Photo> noUpload()
{
    // A finished task with a blank record lets callers await it exactly like a real upload and
    // meet the missing id in their usual failure check.
    const Photo none;
    co_return none;
}

// The services of the set of `form`: an upload without an uploader gives a
// record without id, as a failed one does.
ImportProducts::Services programImportServices(const ImportProducts *form)
{
    // The hub and the configuration are held through `QPointer`, so their functions give empty
    // results once those objects are gone. `messages` stays null on purpose of the contract with
    // `showError`, `upload` and `submit`, which then look the service up when they need it.
    const ProgramServices &set = ProgramServices::of(form);
    return {
        .upload = [uploads = set.find<UploadProvider>()](
                      QString path, std::function<void(double)> progress) -> QCoro::Task<Photo> {
            if (!uploads)
                return noUpload();
            return uploads->uploadBytes(std::move(path), std::move(progress));
        },
        .branches
        = [data = QPointer<DataController>(
               set.find<DataController>())] { return data ? data->warehouses() : QList<Warehouse>(); },
        .messages = nullptr,
        .language =
            [form] {
                // Looked up on each call, so the answer follows the language stored at that
                // moment. The raw `form` pointer relies on this function being kept in the form's
                // own `m_services`.
                const LanguageService *language = ProgramServices::findFor<LanguageService>(form);
                return language ? language->loadLanguageFromBox() : QString();
            },
        .config = [config = QPointer<RemoteConfig>(set.find<RemoteConfig>())](
                      const QString &key) { return config ? config->getString(key) : QString(); },
        .configDefault
        = [config = QPointer<RemoteConfig>(set.find<RemoteConfig>())](
              const QString &key) { return config ? config->defaults().value(key).toString() : QString(); },
        .server = set.find<HomeProvider>(),
    };
}

} // namespace

ImportReply ImportReply::fromJson(const JsonIn &in)
{
    ImportReply reply;
    reply.total = importTotal(in, u"total");
    reply.totalSuccess = importTotal(in, u"total_success");
    reply.totalFailed = importTotal(in, u"total_failed");
    reply.totalStocks = importTotal(in, u"total_stocks");
    if (in.has(u"errors")) {
        // Set by the presence of the key, not by the number of lines: errors that are all blank
        // still mark the reply as failed, and `submit` then supplies a general text.
        reply.hasErrors = true;
        importErrorLines(in.member(u"errors"), QString(), reply);
    }
    return reply;
}

const QStringList &ImportProducts::columnKeys()
{
    // These texts are also the keys written into the posted mapping, so changing one changes the
    // request; `chooseColumn` ignores any key that is not listed here.
    static const QStringList keys { QStringLiteral("name"), QStringLiteral("description"),
        QStringLiteral("price"), QStringLiteral("stock"), QStringLiteral("sku"), QStringLiteral("code"),
        QStringLiteral("asset_code"), QStringLiteral("asset_serial") };
    return keys;
}

const QStringList &ImportProducts::listKeys()
{
    static const QStringList keys { QStringLiteral("features"), QStringLiteral("attributes"),
        QStringLiteral("variants") };
    return keys;
}

ImportProducts::ImportProducts(QObject *parent)
    : QObject(parent)
{
}

void ImportProducts::classBegin()
{
    // Services handed over beforehand are kept, and `setServices` has already looked up the
    // samples for them.
    if (m_servicesGiven)
        return;
    m_services = programImportServices(this);
    lookUpSamples();
}

ImportProducts::~ImportProducts() = default;

void ImportProducts::setServices(Services services)
{
    m_servicesGiven = true;
    m_services = std::move(services);
    lookUpSamples();
}

void ImportProducts::setShopId(const QString &shopId)
{
    if (m_shopId == shopId)
        return;
    m_shopId = shopId;
    Q_EMIT shopIdChanged();
}

QString ImportProducts::languageCode() const
{
    const QString code = m_services.language ? m_services.language() : QString();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

void ImportProducts::lookUpSamples()
{
    // A sample per kind when the configuration names one, else the one
    // sample file of the language for both.
    const QString language = languageCode();
    const auto look = [&](const QString &kind) {
        // For variants in English this asks for "products_import_sample-variants-en" first and
        // falls back to the built-in "products_import_sample-en", which has no kind in its key. If
        // both are empty the address stays empty and a warning is logged.
        const QString key = QStringLiteral("products_import_sample-") + kind + u'-' + language;
        QString url = m_services.config ? m_services.config(key) : QString();
        if (url.isEmpty() && m_services.configDefault)
            url = m_services.configDefault(QStringLiteral("products_import_sample-") + language);
        if (url.isEmpty())
            qCWarning(lcPages).noquote() << QStringLiteral("no import sample for") << key;
        return url;
    };
    m_featuresSampleUrl = look(QStringLiteral("features"));
    m_variantsSampleUrl = look(QStringLiteral("variants"));
    Q_EMIT samplesChanged();
}

QString ImportProducts::categoriesLink() const
{
    // Reads the built-in default, whereas `attributesLink` reads the configured value.
    const QString base = m_services.configDefault
        ? m_services.configDefault(QStringLiteral("product_categories_url"))
        : QString();
    return base + QStringLiteral("?l=") + languageCode();
}

QString ImportProducts::attributesLink() const
{
    const QString base
        = m_services.config ? m_services.config(QStringLiteral("product_attributes_url")) : QString();
    return base + QStringLiteral("?l=") + languageCode();
}

void ImportProducts::setBusy(bool busy, double progress)
{
    m_busy = busy;
    // Calls without a progress value put it back to 0, so ending a step also clears its progress.
    // The signal goes out on every call, because `progress` shares it with `busy`.
    m_progress = std::clamp(progress, 0.0, 1.0);
    Q_EMIT busyChanged();
}

void ImportProducts::showError(const QString &text) const
{
    MessageService *messages
        = m_services.messages ? m_services.messages : &ProgramServices::needFor<MessageService>(this);
    if (messages)
        messages->showError(text);
}

void ImportProducts::uploadPicked(const QString &path)
{
    // One upload or import at a time: both steps use the same busy flag and progress.
    if (m_busy)
        return;
    LocalFiles::noteOwn(path); // the view's file dialog picked it
    startDetached(upload(path), QStringLiteral("import file upload"), TellUser::Yes);
}

QCoro::Task<> ImportProducts::upload(QString path)
{
    if (path.isEmpty()) {
        showError(tr_("Couldn't pick file"));
        co_return;
    }
    // Qt reports size 0 for a file that doesn't exist, so such a path gets this message too.
    if (QFileInfo(path).size() < 1) {
        showError(tr_("Your file is empty"));
        co_return;
    }
    QPointer<ImportProducts> self(this);
    // Fetched before the await, so that the loader can be closed without touching the form, which
    // may be gone by then.
    MessageService *messages
        = m_services.messages ? m_services.messages : &ProgramServices::needFor<MessageService>(this);
    const int loader = messages ? messages->openLoader(true) : 0;
    setBusy(true);
    // Holds a guarded pointer by value, since a progress call may arrive after the form is
    // destroyed.
    const auto progress = [self](double fraction) {
        if (self)
            self->setBusy(true, fraction);
    };
    auto sending = m_services.upload ? m_services.upload(path, progress) : noUpload();
    const Photo record = co_await sending;
    // Has to come before the check of `self`; otherwise the loader would stay open when the form
    // was closed during the upload.
    if (messages)
        messages->closeLoader(loader);
    if (!self)
        co_return;
    setBusy(false);
    // A missing id is how a failed upload shows itself. The file kept from an earlier upload, if
    // any, stays in place.
    if (!record.id) {
        showError(tr_("Couldn't upload file"));
        co_return;
    }
    m_file = record;
    Q_EMIT fileChanged();
    if (record.options.size() > maxColumns)
        showError(tr_("This file has @count columns: only the first @max can be chosen.",
            { { QStringLiteral("count"), QString::number(record.options.size()) },
                { QStringLiteral("max"), QString::number(maxColumns) } }));
}

QStringList ImportProducts::headers() const
{
    if (!m_file)
        return {};
    QStringList out;
    // Taking the columns from the front keeps each position equal to the column's index in the
    // file, which is what the mapping stores.
    for (const QString &header : m_file->options.mid(0, maxColumns))
        out.append(cutTo(header, maxHeaderChars));
    return out;
}

void ImportProducts::reset()
{
    // Only the file, the done state and the errors are cleared; the column choices and the branch
    // stay.
    m_file.reset();
    m_done = false;
    m_reply.errors.clear();
    m_reply.errorCount = 0;
    Q_EMIT fileChanged();
    Q_EMIT resultChanged();
}

int ImportProducts::column(const QString &key) const
{
    const Json value = m_mapping.value(key);
    // A key never set and one cleared to an empty value both end up as -1, because neither holds
    // an integer.
    return value.isInteger() ? int(value.toWhole()) : -1;
}

void ImportProducts::chooseColumn(const QString &key, int column)
{
    if (!columnKeys().contains(key))
        return;
    // A cleared choice keeps its key, with no value.
    m_mapping.set(key, this->column(key) == column ? Json() : Json(qint64(column)));
    ++m_revision;
    Q_EMIT mappingChanged();
}

QList<int> ImportProducts::columns(const QString &listKey) const
{
    // `importList` needs lists it may hand out for writing, which a const method can't offer of
    // its members, so it gets copies.
    QList<int> copyFeatures = m_features, copyAttributes = m_attributes, copyVariants = m_variants;
    return importList(copyFeatures, copyAttributes, copyVariants, listKey);
}

void ImportProducts::toggleColumn(const QString &listKey, int column)
{
    if (!listKeys().contains(listKey))
        return;
    QList<int> &list = importList(m_features, m_attributes, m_variants, listKey);
    // A column added again goes to the end: from 2, 5, toggling 2 twice gives 5, 2, and this order
    // is the one sent.
    if (list.contains(column))
        list.removeAll(column);
    else
        list.append(column);
    ++m_revision;
    Q_EMIT mappingChanged();
}

QString ImportProducts::chosen(const QString &key) const
{
    const QStringList names = headers();
    // An index outside the current headers is shown as its number, so with five headers column 7
    // reads "7" instead of reading past the list.
    const auto header = [&](int c) { return c >= 0 && c < names.size() ? names.at(c) : QString::number(c); };
    if (listKeys().contains(key)) {
        QStringList out;
        for (int c : columns(key))
            out.append(header(c));
        return out.join(QStringLiteral(", "));
    }
    const int c = column(key);
    return c < 0 ? QString() : header(c);
}

QVariantList ImportProducts::branches(const QString &search) const
{
    QVariantList out;
    const QList<Warehouse> all = m_services.branches ? m_services.branches() : QList<Warehouse>();
    const qint64 shop = m_shopId.toLongLong();
    for (const Warehouse &w : all) {
        // A branch is left out only when both shop ids are known and differ. For shop "12", a
        // branch of shop 15 is dropped, while one with no shop id or 0 stays; a shop id that is
        // empty or not a number reads as 0 and switches this filter off.
        if (w.shopId && *w.shopId > 0 && shop > 0 && *w.shopId != shop)
            continue;
        if (!w.name.contains(search, Qt::CaseInsensitive))
            continue;
        // A missing id becomes 0 here, so the name is passed and compared as well to tell such
        // branches apart.
        out.append(QVariant::fromValue(BranchChoice { .id = double(w.id.value_or(0)),
            .shopId = double(w.shopId.value_or(0)),
            .name = w.name,
            .code = w.code,
            .chosen = m_branch && m_branch->id == w.id && m_branch->name == w.name }));
    }
    return out;
}

void ImportProducts::chooseBranch(const QString &search, int index)
{
    const QList<Warehouse> all = m_services.branches ? m_services.branches() : QList<Warehouse>();
    // The list is built again from the same search, so `index` must belong to that text; an index
    // outside it changes nothing. The loop below then finds the full record, comparing ids as
    // doubles just as `branches` gave them.
    const QVariantList shown = branches(search);
    if (index < 0 || index >= shown.size())
        return;
    const BranchChoice pick = shown.at(index).value<BranchChoice>();
    for (const Warehouse &w : all) {
        if (double(w.id.value_or(0)) == pick.id && w.name == pick.name) {
            m_branch = w;
            Q_EMIT branchChanged();
            return;
        }
    }
}

void ImportProducts::send()
{
    if (!m_branch) {
        showError(tr_("Please select a warehouse"));
        return;
    }
    // Column 0 is a valid choice, so only a negative value counts as missing.
    if (column(QStringLiteral("name")) < 0) {
        showError(tr_("Please select the name column"));
        return;
    }
    // The one-column fields are written to the mapping as they are chosen, but the lists, shop,
    // branch and file only here. `confirm` posts the mapping as it stands, so `send` has to run
    // again for later changes to these to be included.
    m_mapping.set(u"features", importColumns(m_features));
    m_mapping.set(u"attributes", importColumns(m_attributes));
    m_mapping.set(u"variants", importColumns(m_variants));
    m_mapping.set(u"shop", Json(m_shopId));
    m_mapping.set(u"warehouse_id", Json(QString::number(m_branch->id.value_or(0))));
    m_mapping.set(u"file_id", Json(m_file ? QString::number(m_file->id.value_or(0)) : QString()));
    Q_EMIT confirmRequested();
}

void ImportProducts::confirm()
{
    if (m_busy)
        return;
    startDetached(submit(), QStringLiteral("product import"), TellUser::Yes);
}

QCoro::Task<> ImportProducts::submit()
{
    if (!m_services.server) {
        // As a refused reply without the server's word.
        showError(tr_("Couldn't process products"));
        co_return;
    }
    QPointer<ImportProducts> self(this);
    MessageService *messages
        = m_services.messages ? m_services.messages : &ProgramServices::needFor<MessageService>(this);
    const int loader = messages ? messages->openLoader(true) : 0;
    setBusy(true);
    // Errors of the previous try are cleared and announced before posting, so the page doesn't
    // show them while the new try runs.
    m_reply.errors.clear();
    m_reply.errorCount = 0;
    Q_EMIT resultChanged();
    // A copy held by the coroutine, so choices made while the request runs don't alter the body it
    // was given.
    const Json sent = m_mapping;
    auto posting = m_services.server->importProducts<ImportReply>(sent);
    const ApiResult<ImportReply> result = co_await posting;
    if (messages)
        messages->closeLoader(loader);
    // The loader is already closed at this point; everything below touches members and needs the
    // form alive.
    if (!self)
        co_return;
    setBusy(false);
    // A refused request leaves the mapping, the totals and the done state untouched, so it can be
    // confirmed again.
    if (!result) {
        const ApiRefusal &refusal = result.refusal();
        if (refusal.message)
            showError(*refusal.message);
        else
            showError(tr_("Couldn't process products"));
        co_return;
    }
    m_reply = *result;
    if (m_reply.hasErrors) {
        // The mapping stays for another try; the server's errors show above it.
        if (m_reply.errors.isEmpty())
            m_reply.errors.append(tr_("Couldn't process products"));
        if (messages) {
            // Five errors show as three lines and an ellipsis. The count is compared rather than
            // the kept lines, and for the general text above it is 0, so no ellipsis follows.
            QStringList shown = m_reply.errors.mid(0, messageLines);
            if (m_reply.errorCount > shown.size())
                shown.append(QString(QChar(0x2026)));
            messages->showError(shown.join(u'\n'));
        }
        Q_EMIT resultChanged();
        co_return;
    }
    qCDebug(lcPages).noquote() << QStringLiteral("import: %1 rows, %2 imported, %3 failed, %4 stocks")
                                      .arg(m_reply.total, m_reply.totalSuccess, m_reply.totalFailed,
                                          m_reply.totalStocks);
    // The only place that enters the imported state; `reset` leaves it.
    m_done = true;
    Q_EMIT resultChanged();
    if (messages)
        messages->showSuccess(tr_("Products imported successfully"));
}

#include "moc_ImportProducts.cpp"
