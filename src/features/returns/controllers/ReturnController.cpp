/*
 * Runs a shop's returns for the interface: lists and filters them, builds or edits one against an
 * order, and moves it through its workflow. The traits tell a generic list how returns are
 * fetched, stored, searched and priced; the controller's methods then work mostly on that list's
 * current return, which the form shares. The form's setters check that the return may be changed,
 * edit it in place, and emit orderReturnChanged so that views read it again. An order has to be
 * chosen before lines can be, because lines are addressed by their index in that order's products.
 * Network work runs in detached coroutines, which check that the controller still exists once they
 * resume.
 */
#include "features/returns/controllers/ReturnController.h"

#include "controllers/CardInfoRow.h"

#include "controllers/SettingController.h"

#include "controllers/workflow/FilterPickers.h"
#include "controllers/workflow/ListControllerImpl.h"
#include "controllers/workflow/StoreFilters.h"
#include "controllers/workflow/WorkflowBinding.h"
#include "core/Required.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "features/returns/providers/ReturnsEndpoints.h"
#include "models/catalogue/Photo.h"
#include "models/delivery/Customer.h"
#include "models/people/User.h"
#include "models/sales/OrderProduct.h"
#include "models/sales/ReturnProduct.h"
#include "models/stocks/Stock.h"
#include "platform/Log.h"
#include "providers/EndpointTable.h"
#include "services/RecordForms.h"

// Explicit instantiation: the template's members are compiled here for Return, so their
// definitions have to be included above this line.
template class ListController<Return>;

using namespace Qt::StringLiterals;

namespace {

const QList<FilterKey> kReturnFilters
    = branchFilterKeys({ "customers", "Customers", "customer", "", "customer" });

// A return is searched by its title.
QStringList returnTexts(const Return &r)
{
    // Lowercased because returnSelection compares it with a lowercased search term.
    return { r.getTitle().toLower() };
}

// A return's title typed in full shows it whatever the status and branch
// filters say; the branch rule holds all the same.
QList<qsizetype> returnSelection(const Selection<Return> &rows, const ListFilters &f)
{
    // The lambda owns copies of the term, words and id lists, worked out once for the whole pass
    // rather than once per row. The order of its tests matters: text first, then the branches the
    // member may see, then the shortcut for a title typed in full, and last the status and branch
    // filters that this shortcut skips.
    return rows.keep(
        [term = f.search.toLower(), words = f.searchWords(), statuses = f.statuses,
            branches = f.ids(QStringLiteral("warehouses")), f](const Return &r, const SearchRow &texts) {
            const SearchText title = texts[0];
            const bool typed = title == term;
            // With the search "ref 12", a row titled "ref 12" passes as typed in full, while one
            // titled "ref 123" has to hold each of the search words and then meet the filters
            // below.
            if (!typed && !words.allIn(title))
                return false;
            // Stands before the shortcut for a typed title, so that knowing a title does not
            // reveal a return of a branch the member may not see.
            if (!f.seesBranch(r.warehouseId))
                return false;
            if (typed)
                return true;
            if (!statuses.isEmpty() && !statuses.contains(r.status))
                return false;
            // An empty choice means no restriction, for branches as for statuses.
            return branches.isEmpty() || branches.contains(r.warehouseId);
        });
}

objectbox::ReturnFilter returnStoreFilter(qint64 shopId, const Pagination &paging, const ListFilters &f)
{
    // Used both for reading a page and for counting, so that the count and the rows follow the
    // same conditions. A filter added here reaches both; the in-memory selection above has its own
    // tests.
    auto filter = storeFilterOf<objectbox::ReturnFilter>(shopId, paging, f);
    filter.creators = f.ids(QStringLiteral("creators"));
    filter.validators = f.ids(QStringLiteral("validators"));
    filter.customers = f.ids(QStringLiteral("customers"));
    filter.warehouses = f.ids(QStringLiteral("warehouses"));
    return filter;
}

// The money a returned line stands for: its order line's unit price for
// each piece given back.
void priceLine(ReturnProduct &line)
{
    // Without its order line a returned line is worth 0. A unit price of 12.5 with 3 pieces gives
    // 37.5.
    const double unit = line.orderItem ? line.orderItem->price : 0;
    line.totalAmount = unit * double(line.quantity);
}

} // namespace

KindTraits<Return> ReturnController::traits()
{
    // Filled once, in the constructor, and handed to the list. The lambdas capture nothing, so
    // they depend on no controller and take what they need as arguments.
    KindTraits<Return> t;
    t.resource = QStringLiteral("Return");
    t.one = QStringLiteral("return");
    t.many = QStringLiteral("returns");
    t.list = &endpoints::returns::getReturns;
    t.get = &endpoints::returns::getReturn;
    t.statistics = &endpoints::returns::getReturnProducts;
    t.save = &endpoints::returns::postReturn;
    t.action = &endpoints::returns::postAction;
    t.cancelPath = QStringLiteral("/orderReturn/action/cancel/");
    t.totalKey = QStringLiteral("returns_total");
    t.exportPath = QStringLiteral("/returns");
    t.figuresExportPath = QStringLiteral("/orderReturn_statistics");
    t.container = QStringLiteral("returns");
    t.containerKey = QStringLiteral("orderReturn");
    t.filters = kReturnFilters;
    t.searchTexts = &returnTexts;
    // returnTexts gives one text per return and returnSelection reads texts[0]: the three have to
    // change together.
    t.searchTextCount = 1;
    t.selector = &returnSelection;
    // A status's own text and colour: those of a saved return (one never
    // sent reads "Not saved" whatever its status).
    t.statusLabel = [](qint64 status) {
        // A throwaway return, given an id so that it counts as saved, lets the label come from the
        // same getStatusText the cards use.
        Return r;
        r.id = 1;
        r.status = status;
        return r.getStatusText();
    };
    t.statusColor = [](qint64 status) {
        Return r;
        r.id = 1;
        r.status = status;
        return r.getStatusColor();
    };
    {
        using namespace filterpickers;
        // The shop's status picker is qualified while the others rely on the using directive of
        // this block.
        t.pickers = { filterpickers::status(), branch(), customer(), creator(), validator(), stock() };
    }
    t.dateChip = true;
    t.keptOnReset = { QStringLiteral("warehouses") };
    // Empty for a return never sent. The card list built in the constructor uses getIndexes() in
    // that case instead, since its rows need a key even before the server gives an id.
    t.key = [](const Return &r) { return r.id ? QString::number(*r.id) : QString(); };
    t.serverId = [](const Return &r) { return r.id; };
    t.shopOf = [](const Return &r) { return r.shopId; };
    t.hasLines = [](const Return &r) { return r.products && !r.products->isEmpty(); };
    t.amount = [](const Return &r) { return r.totalAmount; };
    t.linesAmount = [](const Return &r) { return workflowlist::linesTotal(r.products); };
    t.stepPath = [](const Return &r) { return r.getActionUrl(); };
    // A status whose step has no name of its own offers no step.
    t.hasStep = [](const Return &r) { return r.hasAction() && r.getActionText() != u"-"; };
    t.form = &returnForm;
    t.store = [](objectbox::ObjectBox &box, const Return &r) {
        // Read back, a return finds its order and its lines through the
        // order the store holds: one it does not hold yet is kept with the
        // return (one it holds is left as it is, the fuller record).
        if (r.order && r.order->id.value_or(0) > 0) {
            constexpr auto orderUid = objectstore::queryProperty<&objectbox::SaleOrder::uid>();
            if (!box.store->box<objectbox::SaleOrder>()
                     .query(orderUid.equals(std::int64_t(*r.order->id)))
                     .findFirst()) {
                Order order = *r.order;
                order.toObjectBox(*box.store);
            }
        }
        r.toObjectBox(*box.store);
    };
    // The return is taken by value: the coroutine still reads its lines after the co_await, when a
    // caller's reference might be gone. The box is a reference and has to outlive the task.
    t.forget = [](objectbox::ObjectBox &box, Return r) -> QCoro::Task<> {
        // A return never sent has no uid of the server's: only its lines
        // and the memory copy hold it.
        if (r.id) {
            auto deleting = box.deleteReturn(QString::number(*r.id));
            co_await deleting;
        }
        // Lines are removed by their own positive id; a line with id 0 has no entry to remove
        // here.
        for (const ReturnProduct &line : r.products.value_or(QList<ReturnProduct> {}))
            if (line.id > 0)
                box.returnProductBox.remove(line.id);
    };
    t.localPage = [](DataController &hub, qint64 shopId, Pagination paging,
                      ListFilters f) -> QCoro::Task<std::optional<Pagination>> {
        // The shop, paging and filters are coroutine parameters held by value, so they stay valid
        // while the load is suspended.
        auto loading = hub.loadReturns(shopId, paging, returnStoreFilter(shopId, paging, f));
        std::optional<Pagination> next = co_await loading;
        co_return next;
    };
    t.localCount
        = [](DataController &hub, qint64 shopId, Pagination paging, ListFilters f) -> QCoro::Task<qint64> {
        auto counting = hub.loadReturnsCount(shopId, paging, returnStoreFilter(shopId, paging, f));
        const qint64 count = co_await counting;
        co_return count;
    };
    t.reference = [](const Return &) { return QString(); };
    t.pointLabel = &Ordinal::getReturnLabel;
    t.periodTitles = { QStringLiteral("Today Returns"), QStringLiteral("This Week Returns"),
        QStringLiteral("This Month Returns"), QStringLiteral("This Year Returns") };
    t.placed = QStringLiteral("Return placed");
    t.keepsUnsent = false;
    t.unsentHeld = QStringLiteral(
        "No internet access. The return was not sent; it stays here until you save it again.");
    t.actionNotSent = QStringLiteral("No internet access. The return was not changed.");
    t.shareKind = QStringLiteral("returns");
    t.chatType = QStringLiteral("orderReturn");
    return t;
}

// The key given to m_returns and the key inside CardTexts follow the same rule, the id or else
// getIndexes(), and have to stay alike. The card lambda captures this and calls methods that read
// m_list, so it can only run while the controller lives.
ReturnController::ReturnController(ListDependencies uses, QObject *parent)
    : WorkflowController(parent)
    , m_list(std::make_unique<ListController<Return>>(traits(), std::move(uses)))
    , m_returns([](const Return &r) { return r.id ? QString::number(*r.id) : r.getIndexes(); },
          [this](const Return &r) {
              return CardTexts { .key = r.id ? QString::number(*r.id) : r.getIndexes(),
                  .title = cardTitle(r),
                  .subtitle = customerName(r),
                  .status = r.getStatusText(),
                  .color = r.getStatusColor(),
                  .amount = amountText(r) };
          })
{
    // The card texts hold translated words, such as the title's "Ref: #", so they have to be told
    // again when the language changes.
    connect(required(m_list->uses().translator, "ReturnController::translator"), &Translator::languageChanged,
        this, [this] { m_returns.retell(); });
    attach(*m_list, [this] { Q_EMIT orderReturnChanged(); });
    // A signal chained to a signal: whatever emits orderReturnChanged also announces the current
    // return, so methods below emit only the first.
    connect(this, &ReturnController::orderReturnChanged, this, &ReturnController::currentReturnChanged);
}

ReturnController::~ReturnController() = default;

Return ReturnController::returnOf(const Order &order, const Shop &shop)
{
    // Starts a return from an order already at hand, customer and shop included. An order without
    // an id gives orderId 0. The product list is set but empty: no line is chosen yet.
    Return r;
    r.customer = order.customer;
    r.customerId = order.customerId;
    r.order = order;
    r.orderId = order.id.value_or(0);
    r.shop = shop;
    r.shopId = shop.id;
    r.products = QList<ReturnProduct> {};
    return r;
}

qint64 ReturnController::currentShopId() const
{
    // 0 stands for no shop when the list was given no shop controller.
    const ShopController *shops = m_list->uses().shops;
    return shops ? shops->currentShop().id : 0;
}

void ReturnController::refresh(int shopId)
{
    // The same rows of an unchanged hub (a keystroke that narrows nothing)
    // leave the list as it is.
    if (std::optional<QList<Return>> rows = m_list->shownIfChanged(shopId))
        m_returns.assign(*rows);
}

void ReturnController::open(const QString &key, bool refresh)
{
    workflow::openRecord(*this, *m_list, key, refresh);
}

void ReturnController::newReturn()
{
    // Unlike returnOf, this starts without an order: chooseOrder fills in the order and customer
    // later. The branch comes from the list, and without a shop controller the shop is left at its
    // defaults.
    Return fresh;
    if (const ShopController *shops = m_list->uses().shops) {
        fresh.shop = shops->currentShop();
        fresh.shopId = shops->currentShop().id;
    }
    fresh.products = QList<ReturnProduct> {};
    fresh.warehouseId = m_list->newRecordBranch();
    setCurrentReturn(fresh);
}

void ReturnController::save()
{
    // A form opened to give its return back hands it over once saved.
    workflow::save<ReturnController, Return>(*this, *m_list, QStringLiteral("returns: saving a return"),
        [](ReturnController &self, const Return &placed) { Q_EMIT self.formClosed(true, placed); });
}

void ReturnController::action(const Return &record, bool refreshReturn)
{
    startDetached(m_list->action(record, refreshReturn), QStringLiteral("returns: a workflow step"));
}

void ReturnController::cancel(const Return &record)
{
    startDetached(m_list->cancel(record), QStringLiteral("returns: cancelling a return"));
}

bool ReturnController::canStep(const Return &record) const
{
    // Three conditions together: the server knows the return, its status has a named step, and the
    // member holds the "process" right.
    return record.id && m_list->traits().hasStep(record) && can(QStringLiteral("process"));
}

bool ReturnController::canCancel(const Return &record) const
{
    // Cancelling is offered at the Created status alone; once a step has moved the return on, the
    // right is not enough.
    return record.status == ReturnStatus::Created && can(QStringLiteral("process"));
}

void ReturnController::chooseOrder(const Order &order)
{
    if (!editable(m_list->current()))
        return;
    // The order and the customer are replaced together. The shop is filled from the order only
    // when none is set, so a return begun in a shop keeps it.
    Return &r = m_list->editCurrent();
    r.order = order;
    r.orderId = order.id.value_or(0);
    r.customer = order.customer;
    r.customerId = order.customerId;
    if (r.shopId == 0)
        r.shopId = order.shopId;
    // Chosen lines refer to the former order's lines by orderItemId, so they are dropped with it,
    // and the total is worked out again from the empty list.
    r.products = QList<ReturnProduct> {};
    r.calculateTotal();
    Q_EMIT orderReturnChanged();
}

QVariantList ReturnController::orderLinesOf(const Return &r) const
{
    // The position of a line in this list is the orderLine index that toggleLine, setLineQuantity,
    // lineChosen and the other line methods expect.
    QVariantList out;
    if (r.order && r.order->products)
        for (const OrderProduct &line : *r.order->products)
            out.append(QVariant::fromValue(line));
    return out;
}

namespace {
// Gives null for a missing order, missing products or an index out of range, so callers test one
// pointer. The pointer leads into the return's own order and holds only while that list is
// unchanged.
const OrderProduct *orderLineAt(const Return &r, int index)
{
    if (!r.order || !r.order->products || index < 0 || index >= r.order->products->size())
        return nullptr;
    return &r.order->products->at(index);
}

// Finds the returned line by the order line's id, not by position: the return's lines hold only
// what was chosen and need not match the order's indexes. Adding or removing a line can invalidate
// the pointer.
ReturnProduct *returnLineOf(Return &r, qint64 orderItemId)
{
    if (!r.products)
        return nullptr;
    for (ReturnProduct &line : *r.products)
        if (line.orderItemId == orderItemId)
            return &line;
    return nullptr;
}
} // namespace

void ReturnController::toggleLine(int orderLine)
{
    if (!editable(m_list->current()))
        return;
    Return &r = m_list->editCurrent();
    const OrderProduct *line = orderLineAt(r, orderLine);
    if (!line)
        return;
    // Copied so that the line stays valid whatever the next call changes in the return; the copy
    // is also kept as the returned line's orderItem.
    const OrderProduct copy = *line;
    r.addOrderProduct(copy);
    // The lookup after the call tells which way the toggle went: a line found was added and needs
    // its order line and price, none found means it was taken off.
    if (ReturnProduct *added = returnLineOf(r, copy.id)) {
        added->orderItem = copy;
        priceLine(*added);
    }
    // Comes after priceLine, so that the total counts the new line's amount.
    r.calculateTotal();
    Q_EMIT orderReturnChanged();
}

bool ReturnController::lineChosen(const Return &record, int orderLine) const
{
    // A copy, because returnLineOf takes a return it may change; the record given is left alone.
    Return r = record;
    const OrderProduct *line = orderLineAt(r, orderLine);
    return line && returnLineOf(r, line->id);
}

void ReturnController::setLineQuantity(int orderLine, int quantity)
{
    if (!editable(m_list->current()))
        return;
    Return &r = m_list->editCurrent();
    const OrderProduct *line = orderLineAt(r, orderLine);
    if (!line)
        return;
    // Only a line already chosen has a quantity to set; toggleLine has to add it first.
    ReturnProduct *returned = returnLineOf(r, line->id);
    if (!returned)
        return;
    // Held between nothing and what was ordered: with 5 ordered, a typed 8 becomes 5 and a typed
    // -2 becomes 0, which removes the line below.
    returned->quantity = std::clamp<qint64>(quantity, 0, line->quantity);
    // Nothing of the line comes back: it leaves the return, however it was
    // lowered (the minus button or a typed 0), and is never saved at 0.
    // The person is told why the line went away.
    if (returned->quantity == 0) {
        // The title is read before the line is taken out, for the message that follows.
        // addOrderProduct takes off a line already chosen, as in toggleLine, so the returned
        // pointer must not be used after it.
        const QString title = line->getTitle();
        r.addOrderProduct(*line);
        if (MessageService *bar = m_list->uses().messages)
            bar->showInfo(
                tr_(u"Nothing of @line comes back: it leaves the return"_s).replace(u"@line"_s, title));
    } else
        priceLine(*returned);
    r.calculateTotal();
    Q_EMIT orderReturnChanged();
}

int ReturnController::lineQuantity(const Return &record, int orderLine) const
{
    Return r = record;
    const OrderProduct *line = orderLineAt(r, orderLine);
    const ReturnProduct *returned = line ? returnLineOf(r, line->id) : nullptr;
    // 0 covers both a line not chosen and an index outside the order.
    return returned ? int(returned->quantity) : 0;
}

bool ReturnController::scanLine(const QString &code)
{
    // Answers whether the scanned code belongs to the order. Empty codes and "-1" never match.
    const Return &r = m_list->current();
    if (code.isEmpty() || code == u"-1" || !r.order || !r.order->products)
        return false;
    for (int i = 0; i < r.order->products->size(); ++i) {
        const OrderProduct &line = r.order->products->at(i);
        // A part of the sku or code is enough, and the first matching line wins: "12" matches a
        // sku "A123". Lines without their stock are passed over.
        if (line.stock && (line.stock->sku.contains(code) || line.stock->code.contains(code))) {
            // Scanning a chosen line again leaves it chosen, since toggling would take it off; the
            // answer is still true.
            if (!lineChosen(r, i))
                toggleLine(i);
            return true;
        }
    }
    return false;
}

void ReturnController::setReason(int reasonId)
{
    if (!editable(m_list->current()))
        return;
    m_list->editCurrent().reasonId = reasonId;
    Q_EMIT orderReturnChanged();
}

void ReturnController::setReturnAction(int actionId)
{
    if (!editable(m_list->current()))
        return;
    m_list->editCurrent().actionId = actionId;
    Q_EMIT orderReturnChanged();
}

void ReturnController::setDescription(const QString &text)
{
    if (!editable(m_list->current()))
        return;
    m_list->editCurrent().description = text;
    Q_EMIT orderReturnChanged();
}

void ReturnController::reload(const QString &key)
{
    // One reload at a time, and only while the current return has a server id.
    if (m_list->reloading() || m_list->current().id.value_or(0) <= 0 || key.isEmpty())
        return;
    m_list->setReloading(true);
    // The lambda captures nothing and takes its values as parameters, which live in the
    // coroutine's frame; captures would be lost when this method returns and the local lambda
    // goes.
    auto reloading
        = [](QPointer<ReturnController> self, ListController<Return> *list, QString key) -> QCoro::Task<> {
        // The reply joins the hub's list in place of the one it had.
        auto getting = list->getOne(std::move(key), true);
        co_await getting;
        // The controller owns the list, so the raw list pointer may be used only after self is
        // known to be alive. The flag is then lowered before the signal, so a listener may reload
        // again.
        if (!self)
            co_return;
        list->setReloading(false);
        Q_EMIT self->orderReturnChanged();
    };
    startDetached(reloading(QPointer<ReturnController>(this), m_list.get(), key),
        QStringLiteral("returns: reloading one"));
}

void ReturnController::setCreatedDate(const QDateTime &at)
{
    // An invalid date is ignored and the one held stays.
    if (!at.isValid())
        return;
    m_list->editCurrent().createdAt = HeldDate(MicroDateTime(at));
    Q_EMIT orderReturnChanged();
}

QVariantList ReturnController::photosOf(const Return &record) const
{
    return workflow::photosOf(record);
}

bool ReturnController::photosEditable(const Return &record) const
{
    // The comparison relies on the order of the status values: photos stay open up to and
    // including Processed.
    return record.status <= ReturnStatus::Processed && can(QStringLiteral("process"));
}

namespace {
// The addresses of a list of photos, sorted: two lists with the same ones
// are the same photos in another order.
QStringList photoKeys(const QList<Photo> &photos)
{
    // Each key joins id, address and name, as in "7|a.jpg|front". Duplicates are kept, so a photo
    // added twice makes the lists differ.
    QStringList keys;
    for (const Photo &photo : photos)
        keys.append(QString::number(photo.idOrZero()) + u'|' + photo.urlText() + u'|' + photo.nameText());
    keys.sort();
    return keys;
}
} // namespace

void ReturnController::setPhotos(const QVariantList &photos)
{
    // The new photos are applied to a copy first, so they can be compared before the current
    // return is touched. When photos may not be edited, turning A, B into B, A still passes, while
    // dropping B or adding C is refused.
    Return next = m_list->current();
    workflow::setPhotos(next, photos);
    if (!photosEditable(m_list->current())
        && photoKeys(next.photos.value_or(QList<Photo> {}))
            != photoKeys(m_list->current().photos.value_or(QList<Photo> {})))
        return;
    m_list->editCurrent().photos = next.photos;
    Q_EMIT orderReturnChanged();
}

QCoro::Task<std::optional<Return>> ReturnController::openFormAndWait(
    QPointer<ReturnController> returns, QString route)
{
    return workflow::openFormAndWait<ReturnController, Return>(std::move(returns), std::move(route));
}

void ReturnController::closeForm(bool withReturn)
{
    // Ends the wait of whoever opened the form: formClosed carries the current return when it is
    // given back, or false with an empty one. A successful save emits the same signal with the
    // placed return.
    const Return record = withReturn ? m_list->current() : Return {};
    Q_EMIT formClosed(withReturn, record);
}

bool ReturnController::canEdit(const Return &record) const
{
    // A return without an id can be edited at any status; one with an id only before Validated.
    // Both need the "process" right.
    return (!record.id || record.status < ReturnStatus::Validated) && can(QStringLiteral("process"));
}

void ReturnController::edit(const Return &record)
{
    if (!canEdit(record))
        return;
    // Made current before the form opens, since the form's setters act on the current return.
    m_list->setCurrent(record);
    const QString shop = QString::number(record.shopId);
    // For shop 4 and key 12 the route is "/businesses/4/edit_return/12?&shop_id=4".
    QString route = u"/businesses/"_s + shop + u"/edit_return/"_s + keyOf(record) + u"?&shop_id="_s + shop;
    if (record.status >= ReturnStatus::Validated)
        route += u"&refresh=1"_s;
    auto editing = [](QPointer<ReturnController> self, QString route) -> QCoro::Task<> {
        auto opening = openFormAndWait(self, route);
        const std::optional<Return> back = co_await opening;
        // The wait can outlast the controller, and a form may close without a return: either way
        // nothing is kept.
        if (!self || !back)
            co_return;
        const ListController<Return> &list = *self->m_list;
        // The hub in memory is updated first, then the store on the device; each is skipped when
        // the list was given none.
        if (list.uses().data)
            list.uses().data->add(*back);
        if (list.uses().objects && list.traits().store) {
            try {
                list.traits().store(*list.uses().objects, *back);
            } catch (const std::exception &e) {
                // A failed write is only logged: the hub already holds the edited return, and the
                // signal below still goes out.
                qCWarning(lcControllers).noquote() << u"returns: storing failed:"_s << e.what();
            }
        }
        Q_EMIT self->orderReturnChanged();
    };
    startDetached(editing(QPointer<ReturnController>(this), route), u"returns: editing a return"_s);
}

QString ReturnController::totalText(const Return &record) const
{
    // A return the server sends back may come without its shop: the order's
    // currency, else the current shop's, still names the money.
    QString currency = record.shop ? record.shop->currencyCode : QString();
    if (currency.isEmpty() && record.order)
        currency = record.order->currencyCode;
    if (currency.isEmpty())
        if (const ShopController *shops = m_list->uses().shops)
            currency = shops->currentShop().currencyCode;
    return formatPrice(currency, record.totalAmount);
}

QVariantList ReturnController::staffRows(const Return &record) const
{
    QVariantList out;
    cardrows::appendStaffOf(out, record);
    return out;
}

User ReturnController::staffMember(const Return &record, double userId) const
{
    return cardrows::staffMemberOf(record, userId);
}

QStringList ReturnController::photoUrls(const Return &record) const
{
    // In the order the record holds its photos, one address each, so positions match those of the
    // photo list.
    QStringList out;
    for (const Photo &photo : record.photos.value_or(QList<Photo> {}))
        out.append(photo.urlText());
    return out;
}

QString ReturnController::customerName(const Return &record) const
{
    return record.customer ? record.customer->name : QString();
}

QString ReturnController::orderReference(const Return &record) const
{
    return record.order ? record.order->reference : QString();
}

QString ReturnController::titleReference(const Return &record) const
{
    // The order's reference is sought from the nearest place outwards: the order the return
    // carries, the orders in memory, then the store. A carried order settles it even when its
    // reference is empty.
    if (record.order)
        return record.order->reference;
    // Without this, an orderId of 0 would match an order in memory that has no id, which also
    // counts as 0 below.
    if (record.orderId <= 0)
        return QString();
    if (const DataController *hub = m_list->uses().data)
        for (const Order &order : hub->orders())
            if (order.id.value_or(0) == record.orderId)
                return order.reference;
    if (const std::shared_ptr<objectbox::ObjectBox> &box = m_list->uses().objects) {
        constexpr auto orderUid = objectstore::queryProperty<&objectbox::SaleOrder::uid>();
        if (const std::optional<objectbox::SaleOrder> stored
            = box->store->box<objectbox::SaleOrder>()
                  .query(orderUid.equals(std::int64_t(record.orderId)))
                  .findFirst())
            return stored->reference;
    }
    return QString();
}

QString ReturnController::cardTitle(const Return &record) const
{
    const QString reference = titleReference(record);
    // With reference "A7" and id 12 the title is "Ref: #A7 12"; without the reference "Return 12";
    // with neither, "Return".
    const QString id = record.id.value_or(0) > 0 ? QString::number(*record.id) : QString();
    // The id alone is no reference: behind "Ref: #" it would read as one.
    if (reference.isEmpty())
        return id.isEmpty() ? tr_(QStringLiteral("Return")) : tr_(QStringLiteral("Return")) + u' ' + id;
    return tr_(QStringLiteral("Ref: #")) + reference + (id.isEmpty() ? QString() : u' ' + id);
}

namespace {
QString labelOrId(const QList<ReferenceRow> &table, int id, bool orId)
{
    const QString label = SettingController::labelOf(table, id);
    // With orId, an id missing from the table shows as its number, so 9 gives "9"; id 0 means
    // nothing chosen and keeps the empty label.
    return label.isEmpty() && orId && id != 0 ? QString::number(id) : label;
}
} // namespace

QString ReturnController::reasonText(int reasonId, bool orId) const
{
    return labelOrId(SettingController::returnReasons(), reasonId, orId);
}

QString ReturnController::actionText(int actionId, bool orId) const
{
    return labelOrId(SettingController::returnActions(), actionId, orId);
}

QVariantList ReturnController::linesOf(const Return &record) const
{
    QVariantList out;
    for (const ReturnProduct &line : record.products.value_or(QList<ReturnProduct> {}))
        out.append(QVariant::fromValue(line));
    return out;
}

QString ReturnController::createdText(const Return &record) const
{
    const QDateTime at = record.createdDate().dateTime;
    return workflow::dateText(at);
}

QString ReturnController::lineText(const ReturnProduct &line) const
{
    // The currency is the current shop's, as a line alone does not tell its return's shop. Three
    // pieces read as "3 x " and the unit price, which is 0 without an order line.
    const ShopController *shops = m_list->uses().shops;
    const QString currency = shops ? shops->currentShop().currencyCode : QString();
    // The unit price of the order line returned: the line's amount is that
    // times the quantity.
    const double unit = line.orderItem ? line.orderItem->price : 0;
    return QString::number(line.quantity) + QStringLiteral(" x ") + formatPrice(currency, unit);
}

int ReturnController::orderedQuantity(const Return &record, int orderLine) const
{
    // What was ordered, the upper bound setLineQuantity holds a quantity to; lineQuantity gives
    // what comes back.
    const OrderProduct *line = orderLineAt(record, orderLine);
    return line ? int(line->quantity) : 0;
}

#include "moc_ReturnController.cpp"
