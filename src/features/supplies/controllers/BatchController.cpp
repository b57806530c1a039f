/*
 * Runs the supply form, its workflow steps and the supply cards on top of a ListController<Batch>.
 * traits() tells that generic list how to fetch, store, filter, save and label a supply, and the
 * constructor hands it over. The form's setters write straight into the list's current record and
 * then call changed(), so the pages read `batch` again. A purchase has to be chosen before its
 * lines can be taken in, and the edits of quantity, branch and expiry go through editLine, which
 * also renews the total. Server work is started detached or through the shared workflow helpers,
 * so these calls return before it ends.
 */
#include "features/supplies/controllers/BatchController.h"

#include "controllers/ProcurementFilters.h"
#include "controllers/data/HubPages.h"
#include "controllers/data/ImportOutbox.h"
#include "controllers/workflow/FilterPickers.h"
#include "controllers/workflow/ListControllerImpl.h"
#include "controllers/workflow/WorkflowBinding.h"
#include "core/Required.h"
#include "core/format/Format.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/supplies/providers/SuppliesEndpoints.h"
#include "models/catalogue/Photo.h"
#include "models/people/User.h"
#include "models/procurement/PurchaseProduct.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/stocks/Stock.h"
#include "providers/EndpointTable.h"

using namespace Qt::StringLiterals;

// Instantiates the list's members for Batch in this translation unit, where the implementation
// header is included, so that code including just the class header can link to them.
template class ListController<Batch>;

namespace {

// The texts the search looks in, lower-cased once here because batchSelection compares them with a
// lower-cased term. Their number must agree with searchTextCount in traits().
QStringList batchTexts(const Batch &b)
{
    return { b.reference.toLower() };
}

// A reference typed in full shows the supply whatever the status and branch
// filters say; an empty search matches no reference, so a supply without
// one never gets past the filters that way.
QList<qsizetype> batchSelection(const Selection<Batch> &rows, const ListFilters &f)
{
    // The predicate takes its own copies of the filters, worked out once before the rows are
    // walked. The order of its tests matters: the branches the person may see come first, then the
    // exact reference, which skips what follows, then the search words, the statuses and the
    // chosen branches.
    return rows.keep([term = f.search.toLower(), words = f.searchWords(), statuses = f.statuses,
                         branches = f.ids(u"warehouses"_s), f](const Batch &b, const SearchRow &texts) {
        // Not even a reference typed in full shows another branch's supply.
        if (!f.seesBranch(b.warehouseId))
            return false;
        const SearchText reference = texts[0];
        // With the status filter on delivered supplies, typing "b7-2024-3-5-2" still shows the
        // supply B7-2024-3-5-2 while it is merely created.
        if (!term.isEmpty() && reference == term)
            return true;
        if (!words.allIn(reference))
            return false;
        // An empty set of statuses, like an empty set of branches below, means no restriction.
        if (!statuses.isEmpty() && !statuses.contains(b.status))
            return false;
        return branches.isEmpty() || branches.contains(b.warehouseId);
    });
}

// A day chosen in the form, at local midnight, as the records hold dates.
Json batchDayText(const QDateTime &day)
{
    // The time of day is dropped: 5 March 14:30 becomes 5 March 00:00.
    return Json(DateText::of(QDateTime(day.date(), QTime(0, 0))));
}

// What is left to receive of a purchase line: 10 ordered with 4 already counted in supplies leaves
// 6. The result isn't clamped, which is why callers test for zero or less.
int batchRemaining(const PurchaseProduct &line)
{
    return int(line.quantity - line.batchItemsCount);
}

} // namespace

// The description of a supply that the generic list works from. The function is static and its
// lambdas capture nothing, so they depend on no controller and work on the arguments they are
// given.
KindTraits<Batch> BatchController::traits()
{
    KindTraits<Batch> t;
    t.resource = u"Batch"_s;
    t.one = u"supply"_s;
    t.many = u"supplies"_s;
    t.list = &endpoints::batch::getBatches;
    t.get = &endpoints::batch::getBatch;
    t.statistics = &endpoints::batch::getBatchProducts;
    t.save = &endpoints::batch::postBatch;
    t.action = &endpoints::batch::postAction;
    t.cancelPath = u"/batch/action/cancel/"_s;
    t.totalKey = u"batches_total"_s;
    t.exportPath = u"/batches"_s;
    t.figuresExportPath = u"/batch_statistics"_s;
    t.container = u"batches"_s;
    t.containerKey = u"batch"_s;
    t.serverPageSize = 20;
    t.localPageSize = 15;
    t.filters = supplyFilterKeys(false);
    t.searchTexts = &batchTexts;
    t.searchTextCount = 1;
    // The selector reads texts[0], so the order of the texts in batchTexts matters as well as
    // their number.
    t.selector = &batchSelection;
    t.statusLabel = &Batch::getStatusTextByStatus;
    t.statusColor = &Batch::getStatusColorByStatus;
    {
        using namespace filterpickers;
        t.pickers = { filterpickers::status(), branch(), supplier(true), creator(), validator(), stock() };
    }
    t.dateChip = true;
    t.keptOnReset = { u"warehouses"_s };
    // The reference identifies a supply on this device, since it exists before the server has
    // given an id; serverId stays empty until then.
    t.key = [](const Batch &b) { return b.reference; };
    t.serverId = [](const Batch &b) { return b.id; };
    t.shopOf = [](const Batch &b) { return b.shopId; };
    // A null list and an empty list both count as having no lines.
    t.hasLines = [](const Batch &b) { return b.products && !b.products->isEmpty(); };
    t.amount = [](const Batch &b) { return b.totalAmount; };
    t.linesAmount = [](const Batch &b) { return workflowlist::linesTotal(b.products); };
    t.stepPath = [](const Batch &b) { return b.getActionUrl(); };
    // "-" is the action URL of a supply that has no next step, so it must not be sent as a path.
    t.hasStep = [](const Batch &b) { return b.getActionUrl() != u"-"; };
    t.form = [](const Batch &b) { return recordForm(b.toServerJson(), b.photos); };
    t.resendForm = &workflowlist::resendForm<Batch>;
    t.store = [](objectbox::ObjectBox &box, const Batch &b) { b.toObjectBox(*box.store); };
    // The stored lines live in a box of their own and are found by the supply's reference, so they
    // are removed along with it; otherwise they would stay behind. The record is taken by value so
    // that it lives in the coroutine's frame while the deletion is awaited.
    t.forget = [](objectbox::ObjectBox &box, Batch b) -> QCoro::Task<> {
        for (const objectbox::BatchProduct &line : box.getBatchProducts(b.reference))
            if (line.id)
                box.batchProductBox.remove(*line.id);
        auto deleting = box.deleteBatch(b.reference);
        co_await deleting;
    };
    // Uses the same store filter as storedPage below. The two must stay alike, or the number of
    // pages would not match the rows read.
    t.localCount
        = [](DataController &hub, qint64 shopId, Pagination paging, ListFilters f) -> QCoro::Task<qint64> {
        auto counting = hub.loadBatchesCount(shopId, paging, supplyStoreFilter(shopId, paging, f));
        const qint64 count = co_await counting;
        co_return count;
    };
    t.storedPage = [](DataController &hub, qint64 shopId, Pagination paging,
                       ListFilters f) -> QCoro::Task<QList<Batch>> {
        auto reading = hub::find<Batch>(&hub, shopId, paging, supplyStoreFilter(shopId, paging, f));
        QList<Batch> rows = co_await reading;
        co_return rows;
    };
    t.referenceStored = [](objectbox::ObjectBox &box, const QString &reference) {
        // Looks in the device's store, so a reference can be found taken even when its supply is
        // not in the loaded list.
        return box.getBatch(reference).has_value();
    };
    t.reference = [](const Batch &b) { return b.reference; };
    t.outboxKind = QString::fromUtf16(outboxkind::batches);
    t.pointLabel = &Ordinal::getBatchLabel;
    t.periodTitles
        = { u"Today Supplies"_s, u"This Week Supplies"_s, u"This Month Supplies"_s, u"This Year Supplies"_s };
    t.placed = u"Batch placed"_s;
    // A supply without a reply is kept here to be sent again, and the person
    // is told so.
    t.keepsUnsent = true;
    t.unsentKept = u"No internet access. The supply is kept on this device and will be sent again."_s;
    t.holdsRefused = true;
    t.actionNotSent = u"No internet access. You batch will be saved once you are online."_s;
    t.shareKind = u"batches"_s;
    t.chatType = u"batch"_s;
    return t;
}

// m_list is declared before m_batches and so is built first; the card texts need it, as amountText
// asks the list. The card lambda holds `this`, which is sound because the model is a member and
// goes with the controller.
BatchController::BatchController(ListDependencies uses, QObject *parent)
    : WorkflowController(parent)
    , m_list(std::make_unique<ListController<Batch>>(traits(), std::move(uses)))
    , m_batches([](const Batch &b) { return b.reference; },
          [this](const Batch &b) {
              return CardTexts { .key = b.reference,
                  .title = titleOf(b),
                  .subtitle = b.supplier ? b.supplier->name : QString(),
                  .status = b.getStatusText(),
                  .color = b.getStatusColor(),
                  .amount = amountText(b) };
          })
{
    // The status texts are made when a card is told, so a change of language has to tell the cards
    // again.
    connect(required(m_list->uses().translator, "BatchController::translator"), &Translator::languageChanged,
        this, [this] { m_batches.retell(); });
    attach(*m_list, [this] { Q_EMIT batchChanged(); });
}

BatchController::~BatchController() = default;

// Called after an in-place edit of the current record, so that bindings on `batch` are evaluated
// again.
void BatchController::changed()
{
    Q_EMIT batchChanged();
}

// Month and day are not padded: shop 7, 5 March 2024 and a count of 1 give "B7-2024-3-5-2".
QString BatchController::supplyReference(qint64 shopId, const QDate &day, qint64 count)
{
    return u"B"_s + QString::number(shopId) + u'-' + QString::number(day.year()) + u'-'
        + QString::number(day.month()) + u'-' + QString::number(day.day()) + u'-'
        + QString::number(count + 1);
}

void BatchController::refresh(int shopId)
{
    // No value means the shown rows are the same, and the model is left alone, which spares the
    // views a rebuild.
    if (std::optional<QList<Batch>> rows = m_list->shownIfChanged(shopId))
        m_batches.assign(*rows);
}

void BatchController::open(const QString &key, bool refresh)
{
    workflow::openRecord(*this, *m_list, key, refresh);
}

// Replaces the current record, so whatever was being written there is gone. Without a shop
// controller the supply is made for shop 0 and has no shop record.
void BatchController::prepareNew()
{
    Batch fresh;
    const ShopController *shops = m_list->uses().shops;
    const qint64 shopId = shops ? shops->currentShop().id : 0;
    if (shops) {
        fresh.shop = shops->currentShop();
        fresh.shopId = shopId;
    }
    const QDate today = m_list->uses().currentTime().date();
    const qint64 listed = m_list->select(shopId).size();
    // With three supplies listed for shop 7 the first try ends in "-4"; the number rises while the
    // reference is taken.
    fresh.reference = m_list->freeReference(
        [shopId, today](qint64 n) { return supplyReference(shopId, today, n); }, listed);
    fresh.createdAt = Json(DateText::of(m_list->uses().currentTime()));
    // An empty list rather than null, so the supply starts with a list of lines that simply holds
    // none.
    fresh.products = QList<BatchProduct> {};
    setBatch(fresh);
}

void BatchController::newSupplyFrom(const Purchase &purchase)
{
    // The order matters: prepareNew sets a whole new record, which would wipe a purchase chosen
    // before it.
    prepareNew();
    choosePurchase(purchase);
    const QString shop = QString::number(batch().shopId);
    const QString route = u"/businesses/"_s + shop + u"/new_batch?&shop_id="_s + shop;
    // The lambda captures nothing and gets its data as parameters. Parameters are copied into the
    // coroutine's frame, while captures would belong to the lambda object, which is gone once this
    // method returns and the form is still open.
    auto receiving
        = [](QPointer<BatchController> self, QString route, QString purchaseReference) -> QCoro::Task<> {
        auto opening = openFormAndWait(self, route);
        const std::optional<Batch> saved = co_await opening;
        // The controller may have been destroyed while the form was open. A form closed without a
        // supply, or a supply that has no server id yet, leaves the purchase as it was.
        if (!self || !saved || !saved->id)
            co_return;
        // The supply joins the purchase's supplies where the lists hold it.
        DataController *hub = self->m_list->uses().data;
        if (!hub)
            co_return;
        for (const Purchase &held : hub->purchaseList().records()) {
            if (held.reference != purchaseReference)
                continue;
            Purchase updated = held;
            QList<Batch> supplies = updated.batches.value_or(QList<Batch> {});
            // A supply already held under this reference is taken out first, so saving it again
            // replaces it and doesn't list it twice.
            supplies.removeIf([&saved](const Batch &b) { return b.reference == saved->reference; });
            supplies.append(*saved);
            updated.batches = supplies;
            hub->addPurchase(updated);
            // Leaves the loop at once, since addPurchase may have changed the list being walked.
            break;
        }
    };
    startDetached(receiving(this, route, purchase.reference), u"supplies: a supply of a purchase"_s);
}

void BatchController::save()
{
    // A second tap while a save, a step or a fetch of one supply is running is ignored.
    if (isProcessing())
        return;
    workflow::save<BatchController, Batch>(*this, *m_list, u"supplies: saving a supply"_s,
        [](BatchController &self, const Batch &) { Q_EMIT self.batchChanged(); });
}

void BatchController::action(const Batch &record, bool refreshBatch)
{
    startDetached(m_list->action(record, refreshBatch), u"supplies: a workflow step"_s);
}

void BatchController::cancel(const Batch &record)
{
    startDetached(m_list->cancel(record), u"supplies: cancelling a supply"_s);
}

// A step needs a server id, an action URL, a named step for the status and the right to process.
// The URL and the name are tested separately because they come from different places.
bool BatchController::canStep(const Batch &record) const
{
    return record.id && m_list->traits().hasStep(record) && stepText(record) != u"-" && can(u"process"_s);
}

// A supply the server doesn't know yet can be cancelled whatever its status; a known one just
// while it is still Created.
bool BatchController::canCancel(const Batch &record) const
{
    return (!record.id || record.status == BatchStatus::Created) && can(u"process"_s);
}

bool BatchController::canEdit(const Batch &record) const
{
    // Compares by the order of the enumerators, as formRoute does, so a new BatchStatus has to be
    // placed with these tests in mind.
    return (!record.id || record.status < BatchStatus::Delivered) && can(u"process"_s);
}

QString BatchController::stepText(const Batch &record) const
{
    // Each step the server takes has its own name; a status without a step
    // (or a cancelled supply) offers none.
    switch (record.status) {
    case BatchStatus::Created:
        return tr_(u"Validate"_s);
    case BatchStatus::Validated:
        return tr_(u"Process"_s);
    case BatchStatus::Processed:
        return tr_(u"Delivered"_s);
    default:
        // Left untranslated, because canStep compares the text with "-".
        return u"-"_s;
    }
}

QString BatchController::stepQuestion(const Batch &record) const
{
    // Must cover the same statuses as stepText, so that a step with a name also has its question.
    switch (record.status) {
    case BatchStatus::Created:
        return tr_(u"Are you sure to validate to this supply?"_s);
    case BatchStatus::Validated:
        return tr_(u"Are you sure to set the supply as processed?"_s);
    case BatchStatus::Processed:
        return tr_(u"Are you sure to set the supply as delivered?"_s);
    default:
        return u"-"_s;
    }
}

QString BatchController::pageRoute(const Batch &record) const
{
    const QString shop = QString::number(record.shopId);
    // For shop 7 this gives "/businesses/7/batches/B7-2024-3-5-2?&shop_id=7".
    return u"/businesses/"_s + shop + u"/batches/"_s + record.reference + u"?&shop_id="_s + shop;
}

QString BatchController::formRoute(const Batch &record) const
{
    const QString shop = QString::number(record.shopId);
    QString route = u"/businesses/"_s + shop + u"/edit_batch/"_s + record.reference + u"?&shop_id="_s + shop;
    // From Validated on, the route also asks for a refresh.
    if (record.status >= BatchStatus::Validated)
        route += u"&refresh=1"_s;
    return route;
}

void BatchController::edit(const Batch &record)
{
    // Made current before the form opens, because the form's setters write to the current record
    // and take no supply as argument.
    setBatch(record);
    Navigation::to(formRoute(record));
}

QVariantList BatchController::validatedPurchases(int shopId) const
{
    QVariantList out;
    if (DataController *hub = m_list->uses().data)
        for (const Purchase &p : hub->purchaseList().records())
            if (p.shopId == shopId && p.status == PurchaseStatus::Validated && p.id)
                out.append(QVariant::fromValue(p));
    return out;
}

void BatchController::keepPurchases(const QVariantList &rows)
{
    if (DataController *hub = m_list->uses().data)
        for (const QVariant &row : rows)
            if (row.canConvert<Purchase>())
                hub->addPurchase(row.value<Purchase>());
}

// Links the current supply to a purchase and takes over its supplier. The purchase is copied in
// with its lines, and togglePurchaseLine and scanLine work on that copy.
void BatchController::choosePurchase(const Purchase &purchase)
{
    // purchaseId needs a real id, so a purchase the server hasn't numbered is ignored and the
    // supply stays as it is.
    if (!purchase.id)
        return;
    Batch &b = m_list->editCurrent();
    b.purchase = purchase;
    b.purchaseId = *purchase.id;
    b.supplier = purchase.supplier;
    b.supplierId = purchase.supplierId;
    changed();
}

bool BatchController::hasPurchase(const Batch &record) const
{
    // A missing id counts as 0, so a purchase record without a server id is not reported as
    // linked.
    return record.purchase && record.purchase->id.value_or(0) > 0;
}

Purchase BatchController::purchaseOf(const Batch &record) const
{
    return record.purchase ? *record.purchase : Purchase {};
}

QVariantList BatchController::purchaseLinesOf(const Batch &record) const
{
    QVariantList out;
    if (record.purchase)
        for (const PurchaseProduct &line : record.purchase->products.value_or(QList<PurchaseProduct> {}))
            out.append(QVariant::fromValue(line));
    return out;
}

int BatchController::remainingOf(const PurchaseProduct &line) const
{
    return batchRemaining(line);
}

bool BatchController::purchaseLineTaken(const Batch &record, const PurchaseProduct &line) const
{
    // Matches on the purchase line's id and not on its position, as the supply's lines have an
    // order of their own.
    for (const BatchProduct &taken : record.products.value_or(QList<BatchProduct> {}))
        if (taken.purchaseItemId == line.id)
            return true;
    return false;
}

void BatchController::togglePurchaseLine(int index)
{
    Batch &b = m_list->editCurrent();
    if (!b.purchase || !b.purchase->products || index < 0 || index >= b.purchase->products->size())
        return;
    // A copy, because the record that owns this line is changed below.
    const PurchaseProduct line = b.purchase->products->at(index);
    // Nothing left to receive: not taken in (a line already in goes out).
    if (batchRemaining(line) <= 0 && !purchaseLineTaken(b, line))
        return;
    b.addPurchaseProduct(line);
    changed();
}

// Finds a line by part of its SKU: the code "123" matches "A-1234". An empty code or "-1" counts
// as no scan, and nothing can match before a purchase is chosen.
bool BatchController::scanLine(const QString &code)
{
    const Batch &b = m_list->current();
    if (code.isEmpty() || code == u"-1" || !b.purchase || !b.purchase->products)
        return false;
    // A supply line whose stock already holds the code answers true and is left as it is, so
    // scanning the same item again does not take it out here.
    for (const BatchProduct &line : b.products.value_or(QList<BatchProduct> {}))
        if (line.stock && line.stock->sku.contains(code))
            return true;
    // Walks a copy, since togglePurchaseLine changes the current record. The index still fits,
    // because the copy has the same order.
    const QList<PurchaseProduct> lines = *b.purchase->products;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).sell || !lines.at(i).sell->getSku().contains(code))
            continue;
        // The same test as in togglePurchaseLine, repeated because that method returns nothing and
        // could not tell that it refused. The first matching line decides; later ones are not
        // tried.
        if (batchRemaining(lines.at(i)) <= 0 && !purchaseLineTaken(b, lines.at(i)))
            return false;
        togglePurchaseLine(int(i));
        return true;
    }
    return false;
}

QVariantList BatchController::linesOf(const Batch &record) const
{
    QVariantList out;
    for (const BatchProduct &line : record.products.value_or(QList<BatchProduct> {}))
        out.append(QVariant::fromValue(line));
    return out;
}

BatchProduct BatchController::lineAt(const Batch &record, int index) const
{
    const QList<BatchProduct> lines = record.products.value_or(QList<BatchProduct> {});
    // An index out of range gives an empty line, so callers need no check before reading.
    return index >= 0 && index < lines.size() ? lines.at(index) : BatchProduct {};
}

// The common path for changing one line: it checks the index, applies the edit, renews the
// supply's total and tells the pages. The edit runs before this method returns, so callers may
// pass lambdas that hold references to their locals.
void BatchController::editLine(int index, const std::function<void(BatchProduct &)> &edit)
{
    Batch &b = m_list->editCurrent();
    if (!b.products || index < 0 || index >= b.products->size())
        return;
    edit((*b.products)[index]);
    // Comes after the edit, so that the total is worked out from the changed line.
    b.calculateTotal();
    changed();
}

// With 10 ordered and 4 received the limit is 6. A line without its purchase line has nothing to
// measure against and is held to 1.
int BatchController::limitOf(const BatchProduct &line) const
{
    return line.purchaseItem ? batchRemaining(*line.purchaseItem) : 1;
}

void BatchController::setLineQuantity(int index, int quantity)
{
    const BatchProduct line = lineAt(batch(), index);
    // Out of range is ignored, not clamped: with a limit of 6, asking for 7 keeps the old
    // quantity. A wrong index reads as an empty line here and is turned away by editLine.
    if (quantity < 1 || quantity > limitOf(line))
        return;
    editLine(index, [quantity](BatchProduct &l) {
        l.quantity = quantity;
        // The line's amount follows its quantity: 3 at a unit price of 2.5 makes 7.5. Without a
        // purchase line the price counts as 0.
        l.totalAmount = double(quantity) * (l.purchaseItem ? l.purchaseItem->unitPrice : 0);
    });
}

// The id comes from QML as a double, which holds whole numbers exactly up to 2^53.
void BatchController::setLineBranch(int index, double warehouseId)
{
    const qint64 id = qint64(warehouseId);
    std::optional<Warehouse> chosen;
    if (DataController *hub = m_list->uses().data)
        for (const Warehouse &w : hub->warehouses())
            if (w.id.value_or(0) == id)
                chosen = w;
    editLine(index, [id, &chosen](BatchProduct &l) {
        l.warehouseId = id;
        // When the hub doesn't hold the branch, the id is kept but the old branch record is
        // cleared, so the line does not show another branch's name.
        l.warehouse = chosen ? Nullable<Warehouse>(*chosen) : Nullable<Warehouse>();
    });
}

void BatchController::setLineExpiry(int index, const QDateTime &day)
{
    // A dialog closed without a choice sends no day: the date stays.
    if (!day.isValid())
        return;
    editLine(index, [&day](BatchProduct &l) { l.expirationDate = batchDayText(day); });
}

void BatchController::removeLine(int index)
{
    Batch &b = m_list->editCurrent();
    if (!b.products || index < 0 || index >= b.products->size())
        return;
    b.products->removeAt(index);
    // The removed line's amount must leave the total too.
    b.calculateTotal();
    changed();
}

// Gives what the hub holds at the moment, which may be nothing until the load started by
// loadBranches has ended.
QVariantList BatchController::branches() const
{
    QVariantList out;
    if (DataController *hub = m_list->uses().data)
        for (const Warehouse &w : hub->warehouses())
            out.append(QVariant::fromValue(w));
    return out;
}

void BatchController::loadBranches(int shopId)
{
    if (DataController *hub = m_list->uses().data)
        startDetached(hub->loadWarehouses(shopId), u"supplies: the branches"_s);
}

QString BatchController::branchName(const BatchProduct &line) const
{
    // A missing branch record and one without a name both show the prompt.
    return line.warehouse && !line.warehouse->name.isEmpty() ? line.warehouse->name
                                                             : tr_(u"Tap to select a branch"_s);
}

QString BatchController::expiryText(const BatchProduct &line) const
{
    if (line.expirationDate.isNull())
        return tr_(u"Add Expiration Date"_s);
    return formatDateToLocale(line.expiration(), currentLanguageCode(), false);
}

void BatchController::setArrivalDate(const QDateTime &day)
{
    // Kept as the day at local midnight, in the same form as the lines' expiry dates.
    m_list->editCurrent().arrivalDate = batchDayText(day);
    changed();
}

void BatchController::setReference(const QString &text)
{
    m_list->editCurrent().reference = text;
    changed();
}

void BatchController::setDescription(const QString &text)
{
    m_list->editCurrent().description = text;
    changed();
}

void BatchController::setPhotos(const QVariantList &photos)
{
    workflow::setPhotos(m_list->editCurrent(), photos);
    changed();
}

QVariantList BatchController::photosOf(const Batch &record) const
{
    return workflow::photosOf(record);
}

// The currency comes from the supply's own shop record, then from the open shop if the ids agree;
// failing both, the amount is formatted with an empty currency code.
QString BatchController::priceText(const Batch &record, double amount) const
{
    // The service sends a supply without its shop record: one of the shop
    // open here is priced in that shop's currency, as its card is.
    const ShopController *shops = m_list->uses().shops;
    // The test for a positive id keeps a supply made without a shop, whose shopId is 0, from
    // taking the open shop's currency.
    if (!record.shop && shops && record.shopId > 0 && record.shopId == shops->currentShop().id)
        return formatPrice(shops->currentShop().currencyCode, amount);
    return formatPrice(record.shop ? record.shop->currencyCode : QString(), amount);
}

QString BatchController::lineText(const Batch &record, const BatchProduct &line) const
{
    // Shows the purchase line's unit price, not the line's total; without a purchase line the
    // price is 0.
    const double unit = line.purchaseItem ? line.purchaseItem->unitPrice : 0;
    return QString::number(line.quantity) + u" x "_s + priceText(record, unit);
}

QString BatchController::titleOf(const Batch &record) const
{
    return u"#"_s + record.reference;
}

QString BatchController::dateText(const QDateTime &at) const
{
    return workflow::dateText(at);
}

QString BatchController::staffName(const Batch &record, const QString &role) const
{
    return workflow::staffName(record, role);
}

// Static, with a guarded pointer and a route taken by value, so that waiting for the form doesn't
// rely on the controller staying alive. The caller has to test its own pointer after the wait, as
// newSupplyFrom does.
QCoro::Task<std::optional<Batch>> BatchController::openFormAndWait(
    QPointer<BatchController> batches, QString route)
{
    return workflow::openFormAndWait<BatchController, Batch>(std::move(batches), std::move(route));
}

void BatchController::closeForm(bool withBatch)
{
    // Copied before the signal, so a listener that changes the current supply doesn't alter what
    // the others receive. A form closed without a supply sends an empty record, and withBatch
    // tells the two apart.
    const Batch record = withBatch ? batch() : Batch {};
    Q_EMIT formClosed(withBatch, record);
}

#include "moc_BatchController.cpp"
