/*
 * Runs the purchase list, the purchase pages and the purchase form over one ListController, which
 * traits() tells what a purchase is: its endpoints, filters, stored rows and texts. The form works
 * on the list's single current purchase: setters write through editCurrent() and then call
 * changed(), so listeners hear of an edit after it is made. Edits of existing lines pass through
 * editLine() or removeLine(), which also recompute the total. Methods that take a record answer
 * for that record, whether or not it is the one in the form.
 */
#include "features/purchases/controllers/PurchaseController.h"

#include "controllers/AuthController.h"
#include "controllers/CardInfoRow.h"
#include "controllers/ProcurementFilters.h"
#include "controllers/data/HubPages.h"
#include "controllers/data/ImportOutbox.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/FilterPickers.h"
#include "controllers/workflow/ListControllerImpl.h"
#include "controllers/workflow/WorkflowBinding.h"
#include "core/Required.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/purchases/providers/PurchasesEndpoints.h"
#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/catalogue/Variant.h"
#include "models/people/Friend.h"
#include "models/people/User.h"
#include "models/procurement/Supplier.h"
#include "models/procurement/Warehouse.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"
#include "models/staff/Administrator.h"
#include "providers/EndpointTable.h"
#include "services/RecordForms.h"

using namespace Qt::StringLiterals;

// Emits the list's member code for Purchase here, where the template bodies from
// ListControllerImpl.h are included.
template class ListController<Purchase>;

namespace {

// A purchase is searched by its title, and found whole by its contact phone.
QStringList purchaseTexts(const Purchase &p)
{
    // The order counts: purchaseSelection() reads the title as texts[0] and the phone as texts[1].
    // Both are lowered because the typed search is lowered before it is compared.
    return { p.getTitle().toLower(), p.contactPhone.value_or(QString()).toLower() };
}

// The "type:type_id" of the chosen offers.
QStringList purchaseChosenItems(const ListFilters &f)
{
    QStringList items;
    for (const FilterChoice &c : f.chosen.value(u"sells"_s))
        items.append(c.item);
    return items;
}

// The chosen offers go to the server as their ids ("sells") and as their
// items ("purchase_items").
void purchaseItemKeys(QueryMap &query, const ListFilters &f)
{
    const QStringList items = purchaseChosenItems(f);
    // With no offer chosen the key is left out, rather than sent as an empty list.
    if (items.isEmpty())
        return;
    Json list = Json::array();
    for (const QString &item : items)
        list.append(Json(item));
    query.set(u"purchase_items"_s, QString::fromUtf8(list.dump()));
}

// One matching line is enough. A line of type "product" with type id 12 is looked up as
// "product:12", the form toggleSell() gives a choice's item; a purchase without lines matches
// nothing.
bool purchaseHasItem(const Purchase &p, const QStringList &items)
{
    for (const PurchaseProduct &line : p.products.value_or(QList<PurchaseProduct> {}))
        if (items.contains(line.type + u':' + QString::number(line.typeId)))
            return true;
    return false;
}

// A title (or a contact phone) typed in full shows the purchase whatever the
// filters say; an empty search matches no phone, so it never lets a purchase
// past the filters.
QList<qsizetype> purchaseSelection(const Selection<Purchase> &rows, const ListFilters &f)
{
    // The captures work out the lowered term, the words and the chosen ids once, and every row is
    // then tested against them. The tests run from the branch the user may see, through the
    // full-text match, to the filters, so their order decides what a full match can bypass.
    return rows.keep([term = f.search.toLower(), words = f.searchWords(), statuses = f.statuses,
                         items = purchaseChosenItems(f), branches = f.ids(u"warehouses"_s), tab = f.statusTab,
                         f](const Purchase &p, const SearchRow &texts) {
        // Not even a title typed in full shows another branch's purchase.
        if (!f.seesBranch(p.warehouseId))
            return false;
        const SearchText title = texts[0];
        if (!term.isEmpty() && (title == term || texts[1] == term))
            return true;
        if (!words.allIn(title))
            return false;
        if (!items.isEmpty() && !purchaseHasItem(p, items))
            return false;
        if (!statuses.isEmpty() && !statuses.contains(p.status))
            return false;
        // Both noStatus and 0 leave the tab without effect. Any other tab narrows further what the
        // chosen statuses let through, so a purchase has to satisfy both.
        if (tab != ListController<Purchase>::noStatus && tab != 0 && p.status != tab)
            return false;
        return branches.isEmpty() || branches.contains(p.warehouseId);
    });
}

// "P", then the year, month, day, hour, minute and second of `at`.
QString purchaseDateStem(const QDateTime &at)
{
    // The parts are not padded with zeros: 5 March 2024 at 07:08:09 gives "P202435789". The length
    // therefore varies, and the stem can't be cut back into a date.
    const QDate d = at.date();
    const QTime t = at.time();
    return u"P"_s + QString::number(d.year()) + QString::number(d.month()) + QString::number(d.day())
        + QString::number(t.hour()) + QString::number(t.minute()) + QString::number(t.second());
}

// Has to run after each change of quantity or unit price and before the purchase's total is
// recomputed: 3 at 2.5 makes 7.5.
void purchaseLinePriced(PurchaseProduct &line)
{
    line.totalAmount = line.unitPrice * double(line.quantity);
}

// One address serves as both the full picture and the thumbnail, since a contact or a shop brings
// just one image.
Photo purchaseSupplierPhoto(const QString &address)
{
    Photo photo;
    photo.url = address;
    photo.thumbnail = address;
    photo.type = u"photo"_s;
    return photo;
}

} // namespace

// Handed to the list when the controller is made; the shared list code then reaches purchases
// through these values and functions. The lambdas capture nothing, so they depend on their
// arguments alone and not on this controller.
KindTraits<Purchase> PurchaseController::traits()
{
    KindTraits<Purchase> t;
    t.resource = u"Purchase"_s;
    t.one = u"purchase"_s;
    t.many = u"purchases"_s;
    t.list = &endpoints::purchase::getPurchases;
    t.get = &endpoints::purchase::getPurchase;
    t.statistics = &endpoints::purchase::getPurchaseProducts;
    t.save = &endpoints::purchase::postPurchase;
    t.action = &endpoints::purchase::postAction;
    t.cancelPath = u"/purchase/action/cancel/"_s;
    t.totalKey = u"purchases_total"_s;
    t.exportPath = u"/purchases"_s;
    t.figuresExportPath = u"/purchase_statistics"_s;
    t.container = u"purchases"_s;
    t.containerKey = u"purchase"_s;
    t.serverPageSize = 20;
    t.localPageSize = 20;
    t.filters = supplyFilterKeys(true);
    t.moreKeys = &purchaseItemKeys;
    t.searchTexts = &purchaseTexts;
    // Has to equal the number of texts purchaseTexts() returns.
    t.searchTextCount = 2;
    t.selector = &purchaseSelection;
    t.statusLabel = &Purchase::getStatusTextByStatus;
    t.statusColor = &Purchase::getStatusColorByStatus;
    {
        using namespace filterpickers;
        t.pickers = { filterpickers::status(), supplier(false), creator(), validator(), product() };
    }
    t.dateChip = true;
    t.keptOnReset = { u"sells"_s, u"warehouses"_s };
    // Pages are opened by reference: a saved purchase's numeric id matches
    // no reference, so opening it by id asks the server.
    t.key = [](const Purchase &p) { return p.reference; };
    // Empty for a purchase the server has not taken, which is how the rest of this class tells an
    // unsent purchase from a saved one.
    t.serverId = [](const Purchase &p) { return p.id; };
    t.shopOf = [](const Purchase &p) { return p.shopId; };
    t.hasLines = [](const Purchase &p) { return p.products && !p.products->isEmpty(); };
    t.amount = [](const Purchase &p) { return p.totalAmount; };
    t.linesAmount = [](const Purchase &p) { return workflowlist::linesTotal(p.products); };
    t.stepPath = [](const Purchase &p) { return p.getActionUrl(); };
    // A cancelled purchase's step is labelled "-": it offers none.
    t.hasStep = [](const Purchase &p) { return p.getActionUrl() != u"-" && p.getActionText() != u"-"; };
    t.form = [](const Purchase &p) { return recordForm(p.toServerJson(), p.photos); };
    t.resendForm = &workflowlist::resendForm<Purchase>;
    t.store = [](objectbox::ObjectBox &box, const Purchase &p) { p.toObjectBox(*box.store); };
    // The lines go before the purchase, both found by its reference. The purchase is taken by
    // value because the coroutine may still need it after the caller's own copy is gone; the box
    // is a reference and has to outlive the task.
    t.forget = [](objectbox::ObjectBox &box, Purchase p) -> QCoro::Task<> {
        for (const objectbox::PurchaseProduct &line : box.getPurchaseProducts(p.reference))
            if (line.id)
                box.purchaseProductBox.remove(*line.id);
        auto deleting = box.deletePurchase(p.reference);
        co_await deleting;
    };
    // Builds the same store filter as storedPage below, so that the count and the rows describe
    // one set. A change to the filter of one belongs in the other too.
    t.localCount
        = [](DataController &hub, qint64 shopId, Pagination paging, ListFilters f) -> QCoro::Task<qint64> {
        auto counting = hub.loadPurchasesCount(shopId, paging, supplyStoreFilter(shopId, paging, f));
        const qint64 count = co_await counting;
        co_return count;
    };
    t.storedPage = [](DataController &hub, qint64 shopId, Pagination paging,
                       ListFilters f) -> QCoro::Task<QList<Purchase>> {
        auto reading = hub::find<Purchase>(&hub, shopId, paging, supplyStoreFilter(shopId, paging, f));
        QList<Purchase> rows = co_await reading;
        co_return rows;
    };
    t.referenceStored = [](objectbox::ObjectBox &box, const QString &reference) {
        return box.getPurchase(reference).has_value();
    };
    t.reference = [](const Purchase &p) { return p.reference; };
    t.outboxKind = QString::fromUtf16(outboxkind::purchases);
    t.pointLabel = &Ordinal::getPurchaseLabel;
    t.periodTitles = { u"Today Purchases"_s, u"This Week Purchases"_s, u"This Month Purchases"_s,
        u"This Year Purchases"_s };
    t.placed = u"Purchase saved"_s;
    t.keepsUnsent = true;
    t.unsentKept = u"Connection error. Purchase saved locally."_s;
    t.holdsRefused = true;
    t.actionNotSent = u"No internet access. You purchase will be saved once you are online."_s;
    t.shareKind = u"purchases"_s;
    t.chatType = u"purchase"_s;
    return t;
}

// The card model keys its rows by reference, as the list's traits do, because an unsent purchase
// has no server id to be known by.
PurchaseController::PurchaseController(ListDependencies uses, QObject *parent)
    : WorkflowController(parent)
    , m_list(std::make_unique<ListController<Purchase>>(traits(), std::move(uses)))
    , m_purchases([](const Purchase &p) { return p.reference; },
          [this](const Purchase &p) {
              return CardTexts { .key = p.reference,
                  .title = p.getTitle(),
                  .subtitle = p.getSubTitle(),
                  .status = p.getStatusText(),
                  .color = p.getStatusColor(),
                  .amount = amountText(p) };
          })
{
    // The card texts are kept as finished strings, so a change of language has to have them told
    // again. With this as the context object, the connection ends when the controller is
    // destroyed.
    connect(required(m_list->uses().translator, "PurchaseController::translator"),
        &Translator::languageChanged, this, [this] { m_purchases.retell(); });
    attach(*m_list, [this] { Q_EMIT purchaseChanged(); });
}

PurchaseController::~PurchaseController() = default;

void PurchaseController::changed()
{
    Q_EMIT purchaseChanged();
}

QString PurchaseController::dateReference(const QDateTime &at, qint64 count) const
{
    return m_list->freeReference(purchaseDateStem(at), count);
}

// The text has two uses: visibleLines() narrows the form's lines by it, and addFreeLine() hands it
// to the new line.
void PurchaseController::setLineSearch(const QString &text)
{
    if (m_lineSearch == text)
        return;
    m_lineSearch = text;
    changed();
}

void PurchaseController::refresh(int shopId)
{
    // No value means that nothing changed, and the model is left alone. An empty list is a value:
    // it is assigned and clears the cards.
    if (std::optional<QList<Purchase>> rows = m_list->shownIfChanged(shopId))
        m_purchases.assign(*rows);
}

void PurchaseController::toggleSell(const Sell &sell)
{
    // The item is what purchaseHasItem() compares with a purchase's lines, so its "type:type_id"
    // form has to stay the same in both places.
    m_list->toggle(u"sells"_s,
        FilterChoice { .id = sell.id,
            .sent = sell.id,
            .label = sell.getTitle(),
            .item = sell.type + u':' + QString::number(sell.typeId) });
}

void PurchaseController::toggleVariant(const Sell &sell, const Variant &variant)
{
    const QString item = u"variant:"_s + QString::number(variant.id);
    // A variant is an offer the server does not hold: it has no id to send,
    // and is kept under its variant's, below every offer's own.
    for (const FilterChoice &held : m_list->chosen.value(u"sells"_s))
        if (held.item == item) {
            // The variant is already chosen, so the held choice itself is toggled, whatever label
            // or picture this call would have built for it.
            m_list->toggle(u"sells"_s, held);
            return;
        }
    const QString title = sell.getTitle() + u" - "_s + variant.getName();
    // Variant 7 is kept under id -7, so it can't be taken for offer 7. The item "variant:7" is
    // what tells it apart for the filter.
    m_list->toggle(u"sells"_s,
        FilterChoice { .id = -variant.id,
            .sent = 0,
            .label = title,
            .item = item,
            .detail = formatPrice(variant.currencyCode, variant.price),
            .image = sell.getPhoto() });
}

// Looks for the item and not the id, just as toggleVariant() does, so the two agree on what counts
// as chosen.
bool PurchaseController::variantFiltered(const Variant &variant) const
{
    const QString item = u"variant:"_s + QString::number(variant.id);
    for (const FilterChoice &c : m_list->chosen.value(u"sells"_s))
        if (c.item == item)
            return true;
    return false;
}

void PurchaseController::open(const QString &key, bool refresh)
{
    workflow::openRecord(*this, *m_list, key, refresh);
}

// Replaces the current purchase with an empty one for the current shop. The old draft is only
// referred to, not copied, so it has to be put in the list before setPurchase() takes its place.
// Without a shop service the new purchase carries no shop, currency or branch.
void PurchaseController::startPurchase(const std::function<QString(qint64)> &reference)
{
    DataController *hub = m_list->uses().data;
    const Purchase &draft = m_list->current();
    // A draft with lines stays in the list, first, and counts.
    if (hub && draft.products && !draft.products->isEmpty())
        hub->addPurchase(draft, true);
    // Counted after the draft is added: four listed purchases and a draft that was not among them
    // give 5.
    const qint64 listed = hub ? hub->purchaseList().size() : 0;
    Purchase fresh;
    fresh.paymentMethod = u"QUORMONEY"_s;
    // The maker is a function of a number, so several candidate references can be drawn from one
    // stem.
    fresh.reference = m_list->freeReference(reference, listed);
    fresh.purchaseDate = Json(DateText::of(m_list->uses().currentTime()));
    fresh.products = QList<PurchaseProduct> {};
    if (const ShopController *shops = m_list->uses().shops) {
        const Shop shop = shops->currentShop();
        fresh.shop = shop;
        fresh.shopId = shop.id;
        fresh.currencyCode = shop.currencyCode;
        fresh.warehouseId = m_list->newRecordBranch();
    }
    // Text left from the previous purchase would hide lines of the new one that don't match it.
    m_lineSearch.clear();
    setPurchase(fresh);
}

void PurchaseController::newPurchase()
{
    const QString stem = purchaseDateStem(m_list->uses().currentTime());
    // The stem is captured by reference, so this function is good only until the method returns.
    // With the stem "P202435789" and the number 3 it gives "P2024357893".
    startPurchase([&stem](qint64 n) { return stem + QString::number(n); });
    // Read after startPurchase(), when the current purchase is already the new one and carries the
    // current shop's id.
    const QString shop = QString::number(purchase().shopId);
    Navigation::to(u"/businesses/"_s + shop + u"/new_purchase?&shop_id="_s + shop);
}

// Shop 12 at 1700000000000 ms with count 3 gives "P12-1700000000000-3". The dashes keep the parts
// apart, unlike the date stem, where the digits run together.
QString PurchaseController::shopReference(qint64 shopId, qint64 epochMillis, qint64 count)
{
    return u"P"_s + QString::number(shopId) + u'-' + QString::number(epochMillis) + u'-'
        + QString::number(count);
}

// Starts the same empty purchase as newPurchase() but opens no page, and builds the reference from
// the shop and the instant instead of the date's digits. The shop part is 0 when there is no shop
// service.
void PurchaseController::prepareNew()
{
    const qint64 shopId = m_list->uses().shops ? m_list->uses().shops->currentShop().id : 0;
    const qint64 at = m_list->uses().currentTime().toMSecsSinceEpoch();
    startPurchase([shopId, at](qint64 n) { return shopReference(shopId, at, n); });
}

void PurchaseController::save()
{
    // One save at a time: a second tap while the first is out sends nothing.
    if (busy())
        return;
    // The callback reports the placed purchase through formClosed, the signal closeForm() also
    // emits, so a listener handles both endings of the form in one place.
    workflow::save<PurchaseController, Purchase>(*this, *m_list, u"purchases: saving a purchase"_s,
        [](PurchaseController &self, const Purchase &placed) { Q_EMIT self.formClosed(true, placed); });
}

// Returns at once: the step runs on as a detached task, and its outcome is not known when this
// call ends.
void PurchaseController::action(const Purchase &record, bool refreshPurchase)
{
    startDetached(m_list->action(record, refreshPurchase), u"purchases: a workflow step"_s);
}

void PurchaseController::cancel(const Purchase &record)
{
    startDetached(m_list->cancel(record), u"purchases: cancelling a purchase"_s);
}

// An unsent purchase has no step to take whatever its status says, since it has no server id. The
// user also needs the "process" right.
bool PurchaseController::canStep(const Purchase &record) const
{
    return record.id && m_list->traits().hasStep(record) && can(u"process"_s);
}

bool PurchaseController::canCancel(const Purchase &record) const
{
    // A created purchase, or one the server never took.
    return (!record.id || record.status == PurchaseStatus::Created) && can(u"process"_s);
}

// Null when there is no shop service, or when that service has no session to give; callers test
// for it before asking who is signed in.
const AuthController *PurchaseController::signedInSession() const
{
    const ShopController *shops = m_list->uses().shops;
    return shops ? shops->authController() : nullptr;
}

// A user id of 0 means that the record names no user. It is ruled out before the comparison, or a
// session whose own id is 0 would match every such purchase.
bool PurchaseController::isOwnUser(const Purchase &record) const
{
    const AuthController *session = signedInSession();
    return session && session->isLogged() && record.userId != 0 && record.userId == session->user().id;
}

bool PurchaseController::showsReception(const Purchase &record) const
{
    // Status 5 has no text of its own: the purchase is on its way to the
    // person who ordered, receives or supplies it.
    constexpr qint64 awaitingReception = 5;
    const AuthController *session = signedInSession();
    if (record.status != awaitingReception || !session || !session->isLogged())
        return false;
    const qint64 me = session->user().id;
    // Without an id of its own the session can't be matched to anyone on the record.
    if (me == 0)
        return false;
    const bool receiver = record.receiver && record.receiverId != 0 && record.receiverId == me;
    // The type has to be tested along with the id: a supplier of type "shop" with type id 7 is not
    // user 7.
    const bool supplier
        = record.supplier && record.supplier->type == u"user" && record.supplier->typeId == me;
    return isOwnUser(record) || receiver || supplier;
}

// A purchase the server never took stays editable whatever its status; a saved one only up to
// Created.
bool PurchaseController::canEdit(const Purchase &record) const
{
    return (!record.id || record.status <= PurchaseStatus::Created) && can(u"process"_s);
}

// A saved purchase is addressed by its server id, an unsent one by its reference. Shop 12 and id
// 45 give "/businesses/12/purchases/45?&shop_id=12".
QString PurchaseController::pageRoute(const Purchase &record) const
{
    const QString shop = QString::number(record.shopId);
    const QString key = record.id ? QString::number(*record.id) : record.reference;
    return u"/businesses/"_s + shop + u"/purchases/"_s + key + u"?&shop_id="_s + shop;
}

// An unsent purchase has 0 in the path, which names no record. That is why edit() makes the
// purchase current before it opens this route.
QString PurchaseController::formRoute(const Purchase &record) const
{
    const QString shop = QString::number(record.shopId);
    return u"/businesses/"_s + shop + u"/edit_purchase/"_s + QString::number(record.id.value_or(0))
        + u"?&shop_id="_s + shop;
}

void PurchaseController::edit(const Purchase &record)
{
    setPurchase(record);
    Navigation::to(formRoute(record));
}

// The id is set beside the supplier itself because isSupplierOf() compares the purchase's
// supplierId.
void PurchaseController::chooseSupplier(const Supplier &supplier)
{
    Purchase &p = m_list->editCurrent();
    p.supplier = supplier;
    p.supplierId = supplier.id;
    changed();
}

// Builds a supplier out of a contact. It is given no supplier id, only the type "user" and the
// contact's user id, which showsReception() later compares with the signed-in user and by which
// hasPickedSupplier() knows it was picked.
void PurchaseController::chooseContact(const Friend &contact)
{
    User user;
    user.id = contact.friendId;
    user.name = contact.name;
    user.avatar = contact.avatar;
    user.phone = contact.phone;
    Supplier supplier;
    supplier.type = u"user"_s;
    supplier.typeId = contact.friendId;
    supplier.user = user;
    supplier.name = contact.name;
    supplier.contactName = contact.name;
    supplier.phone = contact.phone;
    supplier.photo = purchaseSupplierPhoto(contact.avatar);
    m_list->editCurrent().supplier = supplier;
    changed();
}

// Does the same for a shop: the type is "shop", typeId is the shop's id, and the shop's title
// serves as both the supplier's name and the contact's name.
void PurchaseController::chooseShop(const Shop &shop)
{
    Supplier supplier;
    supplier.type = u"shop"_s;
    supplier.typeId = shop.id;
    supplier.business = shop;
    supplier.name = shop.title;
    supplier.contactName = shop.title;
    supplier.phone = shop.phone;
    supplier.address = shop.address;
    supplier.website = shop.link;
    supplier.photo = purchaseSupplierPhoto(shop.image);
    m_list->editCurrent().supplier = supplier;
    changed();
}

// The ids are cleared with the objects: a supplierId left behind would keep isSupplierOf() true
// for the supplier just removed. The purchase's user goes as well, so isOwnUser() turns false for
// it.
void PurchaseController::removeSupplier()
{
    Purchase &p = m_list->editCurrent();
    p.user = nullptr;
    p.userId = 0;
    p.supplier = nullptr;
    p.supplierId = 0;
    changed();
}

// The first field typed creates the supplier, so the form needs no supplier to begin with. An
// unknown field name writes no text, but the supplier is still created and the change announced.
void PurchaseController::setSupplierField(const QString &field, const QString &text)
{
    Purchase &p = m_list->editCurrent();
    if (!p.supplier)
        p.supplier = Supplier {};
    if (field == u"name")
        p.supplier->name = text;
    else if (field == u"contactName")
        p.supplier->contactName = text;
    else if (field == u"phone")
        p.supplier->phone = text;
    else if (field == u"email")
        p.supplier->email = text;
    changed();
}

// Ids below one are ruled out first, or a supplier without an id would match every purchase that
// has none.
bool PurchaseController::isSupplierOf(const Purchase &record, const Supplier &supplier) const
{
    return supplier.id > 0 && record.supplierId == supplier.id;
}

// Tells a supplier picked from a list, which has its own id or a typeId, from one merely typed
// into the fields, which has neither.
bool PurchaseController::hasPickedSupplier(const Purchase &record) const
{
    return record.supplier && (record.supplier->id >= 1 || record.supplier->typeId >= 1);
}

void PurchaseController::setReference(const QString &text)
{
    m_list->editCurrent().reference = text;
    changed();
}

void PurchaseController::setDescription(const QString &text)
{
    m_list->editCurrent().description = text;
    changed();
}

void PurchaseController::setPurchaseDate(const QDateTime &at)
{
    // Stored as the text DateText makes, wrapped in Json, the same form startPurchase() gives a
    // new purchase's date.
    m_list->editCurrent().purchaseDate = Json(DateText::of(at));
    changed();
}

void PurchaseController::setDeliveryDate(const QDateTime &at)
{
    m_list->editCurrent().deliveryDate = Json(DateText::of(at));
    changed();
}

void PurchaseController::setPhotos(const QVariantList &photos)
{
    workflow::setPhotos(m_list->editCurrent(), photos);
    changed();
}

void PurchaseController::addSell(const Sell &sell)
{
    m_list->editCurrent().addSell(sell);
    changed();
}

// Keeps the product's own order, so a position in this list is the index addVariant() and
// variantChosen() expect. Offers of another type, or without their product, give an empty list.
QVariantList PurchaseController::variantsOf(const Sell &sell) const
{
    QVariantList out;
    if (sell.type == u"product" && sell.product)
        for (const Variant &v : sell.product->variants)
            out.append(QVariant::fromValue(v));
    return out;
}

void PurchaseController::addVariant(const Sell &sell, int index)
{
    // An index outside the variants is ignored, with no change announced.
    if (!sell.product || index < 0 || index >= sell.product->variants.size())
        return;
    m_list->editCurrent().addVariant(sell.product->variants.at(index), *sell.product);
    changed();
}

bool PurchaseController::sellChosen(const Purchase &record, const Sell &sell) const
{
    for (const PurchaseProduct &line : record.products.value_or(QList<PurchaseProduct> {}))
        if (line.type == sell.type && line.typeId == sell.typeId)
            return true;
    return false;
}

// A chosen variant is a line of type "variant" holding the variant's id. The type is compared too,
// so a product line with the same number doesn't count.
bool PurchaseController::variantChosen(const Purchase &record, const Sell &sell, int index) const
{
    if (!sell.product || index < 0 || index >= sell.product->variants.size())
        return false;
    const qint64 id = sell.product->variants.at(index).id;
    for (const PurchaseProduct &line : record.products.value_or(QList<PurchaseProduct> {}))
        if (line.type == u"variant" && line.typeId == id)
            return true;
    return false;
}

void PurchaseController::addFreeLine()
{
    m_list->editCurrent().newPurchaseProduct(m_lineSearch);
    // Cleared once the line has been made from it, so that the other lines show again.
    m_lineSearch.clear();
    changed();
}

// Gives positions in the full list, not the lines themselves, because editLine() and removeLine()
// take those positions. With lines "Rice", "Oil" and "Brown rice", the search "rice" gives 0 and
// 2.
QVariantList PurchaseController::visibleLines(const Purchase &record) const
{
    QVariantList out;
    const QList<PurchaseProduct> lines = record.products.value_or(QList<PurchaseProduct> {});
    const QString term = m_lineSearch.toLower();
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (term.isEmpty() || lines.at(i).getTitle().toLower().contains(term))
            out.append(int(i));
    return out;
}

// An index out of range gives a blank line, so callers need no check of their own.
PurchaseProduct PurchaseController::lineAt(const Purchase &record, int index) const
{
    const QList<PurchaseProduct> lines = record.products.value_or(QList<PurchaseProduct> {});
    return index >= 0 && index < lines.size() ? lines.at(index) : PurchaseProduct {};
}

// The one path for changing an existing line: it edits the line in place, recomputes the
// purchase's total from the result and then announces the change. A purchase without lines or an
// index out of range changes nothing and announces nothing.
void PurchaseController::editLine(int index, const std::function<void(PurchaseProduct &)> &edit)
{
    Purchase &p = m_list->editCurrent();
    if (!p.products || index < 0 || index >= p.products->size())
        return;
    edit((*p.products)[index]);
    p.calculateTotal();
    changed();
}

void PurchaseController::setLineQuantity(int index, int quantity)
{
    // A quantity below one changes nothing.
    if (quantity < 1)
        return;
    editLine(index, [quantity](PurchaseProduct &line) {
        line.quantity = quantity;
        purchaseLinePriced(line);
    });
}

// The quantity is the one asked for after the minus. A catalogue line at 1 asked for 0 is removed;
// a free line, whose type id is 0, is set to 1 again; a line at 3 asked for 2 becomes 2.
void PurchaseController::lessOfLine(int index, int quantity)
{
    const PurchaseProduct line = lineAt(purchase(), index);
    // A minus at one removes a catalogue line; a free line stays at one.
    if (line.typeId != 0 && line.quantity == 1 && quantity <= 1) {
        removeLine(index);
        return;
    }
    setLineQuantity(index, std::max(quantity, 1));
}

void PurchaseController::setLinePrice(int index, double price)
{
    editLine(index, [price](PurchaseProduct &line) {
        // A negative price counts as zero, so it can't lower the purchase's total.
        line.unitPrice = std::max(price, 0.0);
        purchaseLinePriced(line);
    });
}

void PurchaseController::setLineName(int index, const QString &name)
{
    editLine(index, [&name](PurchaseProduct &line) { line.productName = name; });
}

void PurchaseController::setLineSku(int index, const QString &sku)
{
    editLine(index, [&sku](PurchaseProduct &line) { line.productSku = sku; });
}

// An empty code and "-1" are not taken as a SKU, and the line keeps the one it has. The answer
// tells the caller whether the code was accepted.
bool PurchaseController::scanLineSku(int index, const QString &code)
{
    if (code.isEmpty() || code == u"-1")
        return false;
    setLineSku(index, code);
    return true;
}

void PurchaseController::removeLine(int index)
{
    Purchase &p = m_list->editCurrent();
    if (!p.products || index < 0 || index >= p.products->size())
        return;
    p.products->removeAt(index);
    p.calculateTotal();
    changed();
}

// Reads what the data controller already holds and asks the server for nothing. Without a data
// controller the list is empty.
QVariantList PurchaseController::heldSuppliers(int shopId) const
{
    QVariantList out;
    if (DataController *hub = m_list->uses().data)
        for (const Supplier &supplier : hub->supplierList().records())
            if (supplier.shopId == shopId)
                out.append(QVariant::fromValue(supplier));
    return out;
}

// Rows of another type are skipped; converting them would add blank suppliers.
void PurchaseController::keepSuppliers(const QVariantList &rows)
{
    if (DataController *hub = m_list->uses().data)
        for (const QVariant &row : rows)
            if (row.canConvert<Supplier>())
                hub->addSupplier(row.value<Supplier>());
}

QVariantList PurchaseController::heldOffers() const
{
    QVariantList out;
    if (DataController *hub = m_list->uses().data)
        for (const Sell &sell : hub->sellList().records())
            out.append(QVariant::fromValue(sell));
    return out;
}

void PurchaseController::keepOffers(const QVariantList &rows)
{
    if (DataController *hub = m_list->uses().data)
        for (const QVariant &row : rows)
            if (row.canConvert<Sell>())
                hub->addSell(row.value<Sell>());
}

QVariantList PurchaseController::heldShops() const
{
    QVariantList out;
    if (const ShopController *shops = m_list->uses().shops)
        for (const Shop &shop : shops->knownShops())
            out.append(QVariant::fromValue(shop));
    return out;
}

QString PurchaseController::priceText(const Purchase &record, double amount) const
{
    return formatPrice(record.currencyCode, amount);
}

// Shows the unit price, not the line's total: 3 at 2.5 reads "3 x " and then the price of one.
QString PurchaseController::lineText(const Purchase &record, const PurchaseProduct &line) const
{
    return QString::number(line.quantity) + u" x "_s + formatPrice(record.currencyCode, line.unitPrice);
}

QVariantList PurchaseController::linesOf(const Purchase &record) const
{
    QVariantList out;
    for (const PurchaseProduct &line : record.products.value_or(QList<PurchaseProduct> {}))
        out.append(QVariant::fromValue(line));
    return out;
}

QVariantList PurchaseController::batchesOf(const Purchase &record) const
{
    QVariantList out;
    // Each supply names the purchase it was received against: its card
    // reads the purchase's title from it.
    Purchase held = record;
    // The copy drops its own batches, or each batch would carry a purchase that carries all the
    // batches again. The loop below reads them from the untouched record.
    held.batches.reset();
    for (Batch batch : record.batches.value_or(QList<Batch> {})) {
        batch.purchase = held;
        out.append(QVariant::fromValue(batch));
    }
    return out;
}

QVariantList PurchaseController::photosOf(const Purchase &record) const
{
    return workflow::photosOf(record);
}

QString PurchaseController::dateText(const QDateTime &at) const
{
    return workflow::dateText(at);
}

QVariantList PurchaseController::staffRows(const Purchase &record) const
{
    QVariantList out;
    cardrows::appendStaffOf(out, record);
    return out;
}

User PurchaseController::staffMember(const Purchase &record, double userId) const
{
    return cardrows::staffMemberOf(record, userId);
}

QString PurchaseController::supplierName(const Purchase &record) const
{
    return record.supplier ? record.supplier->name : QString();
}

// The controller comes as a QPointer because the wait lasts as long as the form is open: the
// pointer turns null if the controller is destroyed meanwhile, where a plain one would dangle.
QCoro::Task<std::optional<Purchase>> PurchaseController::openFormAndWait(
    QPointer<PurchaseController> purchases, QString route)
{
    return workflow::openFormAndWait<PurchaseController, Purchase>(std::move(purchases), std::move(route));
}

// The purchase is copied before the paging is reset and the signal sent, so listeners get it as it
// was when the form closed. Closing without a purchase sends a blank one, and an unsent purchase
// leaves the list's paging as it is.
void PurchaseController::closeForm(bool withPurchase)
{
    const Purchase record = withPurchase ? purchase() : Purchase {};
    // A purchase the server took starts the list from its first page again.
    if (withPurchase && record.id)
        m_list->resetPaging();
    Q_EMIT formClosed(withPurchase, record);
}

#include "moc_PurchaseController.cpp"
