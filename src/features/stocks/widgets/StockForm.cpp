/*
 * Keeps one stock and its editing state for the views, looks the stock up on the server when it
 * has no id, and sends it to the controller once the checks pass. begin() fills the form;
 * setField(), chooseBranch() and toggleAsset() change it in memory only; save() sends the result.
 * begin() and save() run detached from start() and send(), so each holds a guarded pointer to the
 * form and tests it after waiting, before it touches a member. stockChanged tells of the stock's
 * values, stateChanged of the mode, loading, destination and chosen assets.
 */
#include "features/stocks/widgets/StockForm.h"
#include "core/json/JsonIn.h"

#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/stocks/controllers/StockController.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"
#include "providers/StockProvider.h"

#include <QtDebug>

StockForm::StockForm(QObject *parent)
    : QObject(parent)
{
}

StockForm::~StockForm() = default;

void StockForm::setMessages(MessageService *messages)
{
    m_messages = messages;
}

void StockForm::setController(StockController *controller)
{
    m_controller = controller;
}

// The service given by setMessages() goes first. When none was given, or it has been destroyed and
// the guarded pointer reads null, the program's own is looked up at each call.
MessageService *StockForm::messages() const
{
    return m_messages ? m_messages.data() : &ProgramServices::needFor<MessageService>(this);
}

// Chosen as messages() chooses, but the result may be null, so each caller tests it before use.
StockController *StockForm::controller() const
{
    return m_controller ? m_controller.data() : ProgramServices::of(this).find<StockController>();
}

void StockForm::setLoading(bool on)
{
    m_loading = on;
    Q_EMIT stateChanged();
}

// The codes stand in the order the assets were chosen, not in the order the stock lists them.
QStringList StockForm::selectedCodes() const
{
    QStringList codes;
    for (const Trackable &asset : m_selected)
        codes.append(asset.code);
    return codes;
}

QString StockForm::selectedText() const
{
    return selectedCodes().join(QStringLiteral(", "));
}

void StockForm::start(const Stock &stock)
{
    startDetached(begin(stock), QStringLiteral("Opening the stock editor"));
}

// Takes the stock by value: the coroutine keeps its own copy, as the reference given to start()
// may be gone by the time the reply comes.
QCoro::Task<> StockForm::begin(Stock stock)
{
    QPointer<StockForm> self(this);
    m_stock = stock;
    Q_EMIT stockChanged();
    // An id other than 0 means the server already knows this stock, so it is ready at once without
    // a request.
    if (stock.id != 0) {
        m_loaded = true;
        setLoading(false);
        co_return;
    }
    StockProvider *server = ProgramServices::of(this).find<StockProvider>();
    if (!server) {
        // As a refused lookup: the stock as given.
        qCWarning(lcApps).noquote() << "stock lookup: no stock provider";
        m_loaded = true;
        setLoading(false);
        co_return;
    }
    setLoading(true);
    auto asking = server->getStock(0, stock.toServerJson());
    ApiResult<Stock> reply = co_await asking;
    if (!self)
        co_return;
    // Set before the reply is looked at: a refused lookup still opens the editor, with the stock
    // as it was given.
    m_loaded = true;
    setLoading(false);
    if (!reply) {
        qCDebug(lcApps).noquote() << "stock lookup:" << reply.refusal().bodyExcerpt();
        co_return;
    }
    Q_EMIT changed(stock);
    m_stock = *reply;
    Q_EMIT stockChanged();
}

// Editing and transferring exclude each other: switching one turns the other off, and switching
// the same one twice comes back to the plain mode.
void StockForm::toggleEditing()
{
    m_editing = !m_editing;
    m_transferring = false;
    Q_EMIT stateChanged();
}

void StockForm::toggleTransferring()
{
    m_transferring = !m_transferring;
    m_editing = false;
    Q_EMIT stateChanged();
}

// The text is read both as a whole number and as a decimal, then the field's name decides which
// reading is used. " 12 " gives an amount of 12, while "12.5" does not read as a whole number and
// leaves the amount alone. A name found in neither table nor among the two texts changes nothing.
void StockForm::setField(const QString &field, const QString &text)
{
    bool ok = false;
    const qint64 whole = text.trimmed().toLongLong(&ok);
    const bool wholeOk = ok;
    // Read as every amount is: "inf" and "nan" are no cost.
    const std::optional<double> typedDecimal = decimalFromText(text);
    // The 0 is never stored for text that did not read, since the decimals are written only when
    // decimalOk is set.
    const double decimal = typedDecimal.value_or(0);
    const bool decimalOk = typedDecimal.has_value();
    struct Whole
    {
        const char *name;
        qint64 Stock::*member;
    };
    struct Decimal
    {
        const char *name;
        double Stock::*member;
    };
    // Each table ties a field's name to the member it writes, so another number field needs only a
    // row here. Whole numbers and decimals need separate tables because their member pointers
    // differ in type.
    static const Whole wholes[] = { { "amount", &Stock::amount }, { "alertLevel", &Stock::alertLevel },
        { "minLevel", &Stock::minLevel }, { "maxLevel", &Stock::maxLevel } };
    static const Decimal decimals[]
        = { { "unitCost", &Stock::unitCost }, { "fifoUnitCost", &Stock::fifoUnitCost },
              { "lifoUnitCost", &Stock::lifoUnitCost }, { "wacUnitCost", &Stock::wacUnitCost } };
    if (field == u"sku")
        m_stock.sku = text;
    else if (field == u"code")
        m_stock.code = text;
    for (const Whole &w : wholes)
        if (field == QLatin1String(w.name) && wholeOk)
            m_stock.*w.member = whole;
    for (const Decimal &d : decimals)
        if (field == QLatin1String(d.name) && decimalOk)
            m_stock.*d.member = decimal;
    // Sent even when the value was kept, so that a view reads the stock again.
    Q_EMIT stockChanged();
}

// An empty filter is held by every name and so lists all branches. Without a controller the list
// is empty.
QVariantList StockForm::branches(const QString &filter) const
{
    QVariantList out;
    if (StockController *stocks = controller())
        for (const Warehouse &branch : stocks->hubBranches())
            if (branch.name.contains(filter, Qt::CaseInsensitive))
                out.append(QVariant::fromValue(branch));
    return out;
}

// An id the hub does not have, or a missing controller, leaves the earlier destination in place
// and sends no signal.
void StockForm::chooseBranch(double id)
{
    StockController *stocks = controller();
    if (const std::optional<Warehouse> branch = stocks ? stocks->hubBranch(qint64(id)) : std::nullopt) {
        m_toBranch = *branch;
        Q_EMIT stateChanged();
    }
}

void StockForm::clearBranch()
{
    m_toBranch.reset();
    Q_EMIT stateChanged();
}

void StockForm::toggleAsset(const QString &code)
{
    // The chosen assets are searched first, so a second call with the same code takes the asset
    // out again. The return keeps it from being added back by the search below.
    for (qsizetype i = 0; i < m_selected.size(); ++i)
        if (m_selected.at(i).code == code) {
            m_selected.removeAt(i);
            Q_EMIT stateChanged();
            return;
        }
    // Only an asset the stock itself lists can be chosen; an unknown code does nothing.
    if (m_stock.trackables)
        for (const Trackable &asset : *m_stock.trackables)
            if (asset.code == code) {
                m_selected.append(asset);
                Q_EMIT stateChanged();
                return;
            }
}

void StockForm::send()
{
    startDetached(save(), QStringLiteral("Saving the stock"));
}

// Each check shows its message and ends the save before loading starts, so the form stays as typed
// and can be sent again.
QCoro::Task<> StockForm::save()
{
    QPointer<StockForm> self(this);
    if (m_stock.sku.isEmpty()) {
        messages()->showError(tr_("Please enter the SKU"));
        co_return;
    }
    if (m_transferring && !m_toBranch) {
        messages()->showError(tr_("You must select a branch to transfer stocks to"));
        co_return;
    }
    // With a level of 10, an amount of 10 passes and 12 is refused.
    if (m_toBranch && m_stock.amount > m_stock.level) {
        messages()->showError(tr_("You can't transfer more than available stock @amount.",
            { { QStringLiteral("amount"), m_stock.level } }));
        co_return;
    }
    // A transfer of -5 would take five from the destination into this
    // branch: a transfer moves one unit or more.
    if (m_transferring && m_toBranch && m_stock.amount < 1) {
        messages()->showError(tr_("The quantity to transfer must be at least 1."));
        co_return;
    }
    // Stays empty outside a transfer, which is how the controller is told that no stock moves.
    std::optional<qint64> transferTo;
    QList<qint64> assetIds;
    if (m_transferring && m_toBranch) {
        // Moving stock into the branch it stands in would count it twice.
        if (m_toBranch->id.value_or(0) == m_stock.warehouseId) {
            messages()->showError(tr_("You can't transfer stocks to their own branch"));
            co_return;
        }
        // Assets are counted only for a stock that has some: an amount of 3 then needs exactly 3
        // chosen, while a stock without assets may move by quantity alone.
        const qsizetype held = m_stock.trackables ? m_stock.trackables->size() : 0;
        if (held > 0 && m_selected.size() != m_stock.amount) {
            messages()->showError(tr_("The quantity of assets must be equal to @amount.",
                { { QStringLiteral("amount"), m_stock.amount } }));
            co_return;
        }
        transferTo = m_toBranch->id.value_or(0);
        for (const Trackable &asset : m_selected)
            assetIds.append(asset.id.value_or(0));
    }
    // Looked up before loading is switched on, so that leaving here does not keep the form in its
    // loading state.
    StockController *stocks = controller();
    if (!stocks)
        co_return;
    setLoading(true);
    auto sending = stocks->sendStock(m_stock, transferTo, assetIds);
    ApiResult<Stock> reply;
    bool failed = false;
    // The exception is noted rather than let out, so that loading is still switched off below.
    try {
        reply = co_await sending;
    } catch (const std::exception &e) {
        failed = true;
        qCWarning(lcApps).noquote() << "stock save:" << e.what();
    }
    if (!self)
        co_return;
    setLoading(false);
    if (failed)
        co_return;
    // The server's stock replaces the edited one before changed is sent, so listeners receive the
    // values it answered with.
    if (reply) {
        m_stock = *reply;
        Q_EMIT stockChanged();
        messages()->showSuccess(tr_("Stock updated successfully"));
        Q_EMIT changed(m_stock);
    } else if (reply.offline()) {
        // Offline, the edits stay in the form marked as unsaved, and changed is not sent because
        // the server gave no stock. A refusal below also keeps the edits and shows the server's
        // reason.
        m_stock.unsaved = 1;
        Q_EMIT stockChanged();
        messages()->showError(tr_("Connection error. Stock saved locally"));
    } else {
        messages()->showError(reply.errorMessage());
    }
}

#include "moc_StockForm.cpp"
