/*
 * Keeps one branch under edit and moves branches between the form, the server, the hub's list and
 * the local store. Pages and lookups flow from the server into the hub, and a save goes out first
 * and is written down only once its outcome is known. A new branch carries a local key that ties
 * its stored copy, its outbox entry and its re-sent form together until the server gives an id.
 * Nearly all work runs in coroutines that can outlast the controller, so they hold a QPointer to
 * it and test that after a wait before touching members.
 */
#include "features/branches/controllers/WarehouseController.h"

#include "controllers/CaughtReply.h"
#include "controllers/DataController.h"
#include "controllers/data/ImportOutbox.h"
#include "controllers/shop/ShopController.h"
#include "controllers/workflow/DateText.h"
#include "controllers/workflow/KindTraits.h"
#include "controllers/workflow/QueryMap.h"
#include "core/Required.h"
#include "core/Worker.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonError.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "database/objectbox/LocalKey.h"
#include "database/objectbox/ObjectBox.h"
#include "database/objectbox/StaffStore.h"
#include "models/catalogue/Photo.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/UploadProvider.h"
#include "providers/WarehouseProvider.h"
#include "services/ApiForm.h"

#include <QtDebug>

using namespace Qt::StringLiterals;

namespace warehousecontroller {

// A 2xx reply that only says the wallet is short.
bool insufficientFunds(const ApiRefusal &refusal)
{
    // Such a reply arrives as a refusal in spite of its status, so the body decides. Status 200
    // with "INSUFFICIENT_FUNDS" and a line break gives true, as the text is trimmed; status 402
    // with the same body, or no status, gives false.
    return refusal.status && *refusal.status >= 200 && *refusal.status <= 299
        && refusal.bytes.trimmed() == QByteArrayLiteral("INSUFFICIENT_FUNDS");
}

// The branch's form fields: every key of its server form that is not null;
// a branch not yet on the server adds the key it is kept under here as
// "uid", the same for every attempt, so the server knows a re-sent branch.
ApiForm formOf(const Warehouse &branch, bool api)
{
    ApiForm form = ApiForm::fromJson(branch.toServerJson());
    if (!branch.saved() && !branch.localKey.isEmpty())
        form.field(u"uid"_s, branch.localKey);
    // save passes true and saveOld false, so a re-sent branch goes out without the "api" field.
    if (api)
        form.field(u"api"_s, u"true"_s);
    return form;
}

} // namespace warehousecontroller

WarehouseController::WarehouseController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
{
    // These three are used later without a null test. The hub, the shops and the outbox may be
    // null and are tested where they are needed.
    required(m_uses.messages, "WarehouseController::messages");
    required(m_uses.branches, "WarehouseController::branches");
    required(m_uses.uploads, "WarehouseController::uploads");
    setInstance(this);
    // Holds only until loadData puts its own paging record, with 20 a page, in place.
    m_pagination.perPage = 50;
    // The two dates start out equal and are not sent while `filterByDate` is false.
    dateStart = m_uses.now ? m_uses.now() : QDateTime::currentDateTime();
    dateEnd = dateStart;
}

WarehouseController::~WarehouseController() = default;

DataController *WarehouseController::data() const
{
    return m_uses.data;
}

MessageService *WarehouseController::messages() const
{
    return m_uses.messages;
}

qint64 WarehouseController::currentShopId() const
{
    // 0 stands for "no shop known".
    return m_uses.shops ? m_uses.shops->currentShop().id : 0;
}

void WarehouseController::onInit()
{
    // The current branch is assigned only after the whole text has been parsed, so an empty value,
    // a root that is no object or a JsonError leaves it as it was.
    const QByteArray kept = storedBytes(m_uses.container, u"warehouse"_s);
    if (kept.isEmpty())
        return;
    try {
        const JsonDoc doc = JsonDoc::parse(kept);
        if (!doc.root().isObject())
            return;
        m_warehouse = Warehouse::fromJson(doc.root());
        Q_EMIT warehouseChanged();
    } catch (const JsonError &e) {
        qCWarning(lcControllers).noquote() << "the kept branch cannot be read:" << e.what();
    }
}

void WarehouseController::setWarehouse(const Warehouse &branch)
{
    m_warehouse = branch;
    Q_EMIT warehouseChanged();
}

void WarehouseController::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    // Setting the text sends no request; loadData copies it into the paging record as the search
    // term.
    m_searchText = text;
    Q_EMIT filtersChanged();
}

void WarehouseController::setPagination(const Pagination &paging)
{
    m_pagination = paging;
    Q_EMIT pagingChanged();
}

void WarehouseController::setLoading(bool on)
{
    if (m_loading == on)
        return;
    m_loading = on;
    Q_EMIT flagsChanged();
}

void WarehouseController::setBusy(bool on)
{
    if (m_busy == on)
        return;
    m_busy = on;
    Q_EMIT flagsChanged();
}

void WarehouseController::setLookup(bool running, bool failed)
{
    // Both flags change before the one signal, so a listener cannot see the end of a lookup
    // without its result.
    m_lookingUp = running;
    m_lookupFailed = failed;
    Q_EMIT flagsChanged();
}

// ---- The branch list ----------------------------------------------------------

QueryMap WarehouseController::listQuery(qint64 shopId) const
{
    QueryMap query;
    query.setAll(m_pagination.toJson());
    query.set(u"api"_s, u"true"_s);
    query.set(u"shop"_s, shopId);
    query.set(u"shop_id"_s, shopId);
    // The dates are left out entirely unless the filter is on, although they hold values from
    // construction on.
    if (filterByDate) {
        query.set(u"date_start"_s, DateText::of(dateStart));
        query.set(u"date_end"_s, DateText::of(dateEnd));
    }
    // The statuses travel as the text of one JSON array, which is empty when no status is chosen.
    Json ids = Json::array();
    for (const qint64 status : statuses)
        ids.append(Json(status));
    query.set(u"statuses"_s, ids.dumpText());
    return query;
}

QCoro::Task<bool> WarehouseController::searchShopWarehousesFromServer(qint64 shopId)
{
    // A `to` of 0 marks the list as finished. The loading flag keeps two requests from advancing
    // the same paging record at once.
    if (m_pagination.to == 0 || m_loading)
        co_return true;
    QPointer<WarehouseController> self(this);
    setLoading(true);
    auto asking
        = caughtReply(m_uses.branches->getWarehouses<Warehouse>(listQuery(shopId).toJson()), "branch list:");
    const ApiResult<Page<Warehouse>> reply = co_await asking;
    if (!self)
        co_return true;
    // Cleared before the reply is judged, so that a refused page does not block later loads.
    setLoading(false);
    if (!reply) {
        // The paging record stays untouched here, so the next loadMore asks for the same page
        // again.
        qCDebug(lcControllers).noquote() << "error getting" << reply.refusal().statusText;
        co_return true;
    }
    m_warehousesTotal = pageTotal(reply->extra, u"warehouses_total"_s);
    Pagination next = m_pagination.following(reply->meta);
    next.shopId = shopId;
    m_pagination = next;
    if (DataController *hub = data())
        for (const Warehouse &branch : reply->data)
            hub->addWarehouse(branch);
    Q_EMIT pagingChanged();
    co_return true;
}

void WarehouseController::openList(
    double shopId, const QString &status, const QString &start, const QString &end)
{
    const qint64 shop = qint64(shopId);
    // An empty status leaves the earlier filter standing; "3" replaces it with the single status
    // 3.
    if (!status.isEmpty())
        statuses = { status.toLongLong() };
    // A valid start moves `dateStart` by itself, but the filter is switched on only when the end
    // is valid too. "2024-01-01" with "2024-01-31" turns it on; with an empty end it stays as it
    // was.
    if (!start.isEmpty()) {
        const QDateTime from = QDateTime::fromString(start, Qt::ISODate);
        if (from.isValid())
            dateStart = from;
        const QDateTime to = QDateTime::fromString(end, Qt::ISODate);
        if (from.isValid() && to.isValid()) {
            dateEnd = to;
            filterByDate = true;
        }
    }
    QPointer<WarehouseController> self(this);
    // The values come in as parameters because a coroutine's frame keeps its parameters, whereas
    // captures would die with the lambda. The stored branches must be in the hub before saveAll
    // runs, since saveAll picks the unsent ones from the hub's list.
    auto storedThenResent = [](QPointer<WarehouseController> self, qint64 shop) -> QCoro::Task<> {
        DataController *hub = self ? self->data() : nullptr;
        if (!hub)
            co_return;
        QCoro::Task<> reading = hub->loadWarehouses(shop);
        co_await std::move(reading);
        if (!self)
            co_return;
        QCoro::Task<> resending = self->saveAll();
        co_await std::move(resending);
    };
    startDetached(storedThenResent(self, shop), u"Sending the branches kept here"_s);
    // Does not wait for the task above: the first page is requested while stored branches are
    // still being read or sent.
    loadData(shopId);
}

void WarehouseController::loadData(double shopId)
{
    // A fresh record drops the old page position, so a new search or a refresh begins at the first
    // page.
    Pagination paging;
    paging.perPage = 20;
    paging.orderBy = u"updated_at"_s;
    paging.direction = u"DESC"_s;
    paging.term = m_searchText;
    setPagination(paging);
    startDetached(searchShopWarehousesFromServer(qint64(shopId)), u"Loading the branches"_s);
}

void WarehouseController::loadMore(double shopId)
{
    if (m_loading)
        return;
    startDetached(searchShopWarehousesFromServer(qint64(shopId)), u"Loading more branches"_s);
}

void WarehouseController::refresh(double shopId)
{
    if (DataController *hub = data()) {
        const qint64 shop = qint64(shopId);
        // A branch without a shop counts as shop 0. For shop 7, branches of shop 3 and those with
        // no shop go, while those of shop 7 stay, unsent ones included. The list is changed
        // directly, hence the signal by hand.
        hub->warehouseList().removeIf([shop](const Warehouse &w) { return w.shopId.value_or(0) != shop; });
        Q_EMIT hub->warehousesChanged();
    }
    loadData(shopId);
}

// ---- One branch -----------------------------------------------------------------

QCoro::Task<std::optional<Warehouse>> WarehouseController::getWarehouse(
    std::optional<QString> id, bool refresh)
{
    if (!id || id->trimmed() == u"0"_s) {
        const Warehouse current = m_warehouse;
        co_return current;
    }
    bool isNumber = false;
    // " 12 " is read as 12, while "12a" throws. The exception reaches whoever awaits the task;
    // open catches it and reports a failed lookup.
    const qint64 wanted = id->trimmed().toLongLong(&isNumber);
    if (!isNumber)
        throw JsonFormatError(u"warehouseId"_s, u"not a whole number: "_s + *id);
    // Catches other spellings of zero, such as "00", which the text comparison above lets through.
    if (wanted == 0) {
        const Warehouse current = m_warehouse;
        co_return current;
    }
    // Branches without an id count as 0 and cannot match, because `wanted` is not 0 at this point.
    if (!refresh)
        if (DataController *hub = data())
            for (const Warehouse &branch : hub->warehouses())
                if (branch.id.value_or(0) == wanted) {
                    setWarehouse(branch);
                    const Warehouse found = branch;
                    co_return found;
                }
    QPointer<WarehouseController> self(this);
    setBusy(true);
    auto asking = caughtReply(m_uses.branches->getWarehouse<Warehouse>(wanted), "branch:");
    const ApiResult<Warehouse> reply = co_await asking;
    if (!self)
        co_return std::nullopt;
    setBusy(false);
    // A refusal leaves the current branch and the hub's list unchanged.
    if (!reply) {
        messages()->showError(reply.refusal().errorMessage());
        co_return std::nullopt;
    }
    const Warehouse fetched = *reply;
    if (DataController *hub = data())
        hub->addWarehouse(fetched);
    setWarehouse(fetched);
    co_return fetched;
}

void WarehouseController::open(const QString &id, bool hasId, double shopId, bool refresh)
{
    if (!hasId) {
        // A deep link to a new branch: the branch being made stays, else a
        // new one of the route's shop, or the current shop's.
        const qint64 shop = shopId > 0 ? qint64(shopId) : currentShopId();
        // With shop 7, an unsaved branch of shop 7 keeps its edits; a saved branch, or an unsaved
        // one of shop 3, gives way to a new one.
        if (m_warehouse.saved() || m_warehouse.shopId.value_or(0) != shop)
            startNew(double(shop));
        setLookup(false, false);
        return;
    }
    setLookup(true, false);
    auto lookup = [](QPointer<WarehouseController> self, QString id, bool refresh) -> QCoro::Task<> {
        // Only an exception, such as one for a malformed id, counts as failed. A server refusal
        // comes back as an empty result with its message already shown, so the flag stays false.
        bool failed = false;
        try {
            QCoro::Task<std::optional<Warehouse>> finding = self->getWarehouse(id, refresh);
            co_await std::move(finding);
        } catch (const std::exception &e) {
            qCWarning(lcControllers).noquote() << "Error loading branch" << e.what();
            failed = true;
        }
        if (self)
            self->setLookup(false, failed);
    };
    startDetached(lookup(QPointer<WarehouseController>(this), id, refresh), u"Looking the branch up"_s);
}

void WarehouseController::startNew(double shopId)
{
    Warehouse fresh;
    fresh.shopId = qint64(shopId) > 0 ? qint64(shopId) : currentShopId();
    setWarehouse(fresh);
}

void WarehouseController::edit(double id)
{
    if (DataController *hub = data())
        for (const Warehouse &branch : hub->warehouses())
            if (double(branch.id.value_or(0)) == id) {
                // The form gets a copy, so its edits do not show in the hub's list. An unknown id
                // changes nothing.
                setWarehouse(branch);
                return;
            }
}

void WarehouseController::edited()
{
    // The form's setters end here; they change only the controller's copy, and nothing is stored
    // or sent until a save.
    Q_EMIT warehouseChanged();
}

void WarehouseController::setCode(const QString &text)
{
    m_warehouse.code = text;
    edited();
}

void WarehouseController::setName(const QString &text)
{
    m_warehouse.name = text;
    edited();
}

void WarehouseController::setPhone(const QString &text)
{
    m_warehouse.phone = text;
    edited();
}

void WarehouseController::setWhatsapp(const QString &text)
{
    m_warehouse.whatsapp = text;
    edited();
}

void WarehouseController::setEmail(const QString &text)
{
    m_warehouse.email = text;
    edited();
}

void WarehouseController::setAddress(const QString &text)
{
    m_warehouse.address = text;
    edited();
}

void WarehouseController::setThumbnail(const QString &url)
{
    m_warehouse.thumbnail = url;
    edited();
}

void WarehouseController::setCountry(const QVariant &country)
{
    // A value of another type leaves the country as it was, but the signal still goes out, so
    // bound views read it again.
    if (country.canConvert<Country>())
        m_warehouse.country = country.value<Country>();
    edited();
}

void WarehouseController::setCity(const QVariant &city)
{
    if (city.canConvert<City>())
        m_warehouse.city = city.value<City>();
    edited();
}

void WarehouseController::setPosition(double latitude, double longitude)
{
    // Both coordinates are set before the one signal, so no listener sees a new latitude with an
    // old longitude.
    m_warehouse.latitude = latitude;
    m_warehouse.longitude = longitude;
    edited();
}

QVariantList WarehouseController::cities() const
{
    QVariantList out;
    if (const std::optional<QList<City>> kept
        = storedList<City>(m_uses.location, u"cities"_s, BadEntry::SkipsEntry))
        for (const City &city : *kept)
            out.append(QVariant::fromValue(city));
    return out;
}

void WarehouseController::uploadThumbnail(const QString &path)
{
    if (path.isEmpty())
        return;
    // The uploads are handed in: a coroutine lambda captures nothing.
    auto upload
        = [](QPointer<WarehouseController> self, UploadProvider *uploads, QString path) -> QCoro::Task<> {
        // The controller is not touched until the upload ends. The address then goes into the
        // form's copy and reaches the server with the next save.
        QCoro::Task<std::optional<Photo>> sending = uploads->imageUpload(path, u"/warehouses/"_s);
        const std::optional<Photo> photo = co_await std::move(sending);
        if (self && photo)
            self->setThumbnail(photo->urlText());
    };
    startDetached(
        upload(QPointer<WarehouseController>(this), m_uses.uploads, path), u"Uploading the branch picture"_s);
}

// ---- Saving -----------------------------------------------------------------------

bool WarehouseController::canSave() const
{
    return !m_uses.can || m_uses.can(u"create"_s, u"Warehouse"_s);
}

QCoro::Task<Warehouse> WarehouseController::store(Warehouse branch)
{
    DataController *hub = data();
    std::shared_ptr<objectstore::Store> store = hub ? hub->store() : nullptr;
    // Without a store the branch comes back as it was given, so callers can go on the same way.
    if (!store)
        co_return branch;
    // The closure owns a copy of the branch and a share of the store, so the worker needs neither
    // the controller nor the hub to stay alive. It is mutable because the key the store used is
    // written back into the copy.
    auto write = [store, branch]() mutable {
        const objectbox::Warehouse written = branch.toObjectBox(*store);
        if (!branch.saved() && written.uid)
            branch.localKey = *written.uid;
        return branch;
    };
    QCoro::Task<Warehouse> writing = onWorker(std::move(write));
    Warehouse stored = co_await std::move(writing);
    co_return stored;
}

QCoro::Task<> WarehouseController::forgetStored(QString localKey)
{
    DataController *hub = data();
    std::shared_ptr<objectbox::ObjectBox> objects = hub ? hub->objects() : nullptr;
    // An empty key means no copy is kept under one, so there is nothing to delete.
    if (!objects || localKey.isEmpty())
        co_return;
    QCoro::Task<std::uint64_t> dropping = objects->deleteWarehouse(localKey);
    co_await std::move(dropping);
}

// A save's outcome in the import's outbox, under the key the branch is
// stored under: kept here, it waits; taken, neither the sent key nor the
// server's waits any more.
void WarehouseController::settle(const Warehouse &sent, const Warehouse *placed) const
{
    if (!m_uses.outbox)
        return;
    ImportOutbox outbox(m_uses.outbox);
    const QString kind = QString::fromUtf16(outboxkind::warehouses);
    // A saved branch is keyed by its id as text, an unsaved one by its local key. When a branch
    // sent under key K is taken as number 42, K is settled and "42" is cleared.
    const auto keyOf = [](const Warehouse &w) { return w.saved() ? QString::number(*w.id) : w.localKey; };
    outbox.settle(kind, keyOf(sent), placed != nullptr);
    if (placed)
        outbox.clear(kind, keyOf(*placed));
}

QCoro::Task<bool> WarehouseController::save()
{
    QPointer<WarehouseController> self(this);
    // Its key from the first attempt on, so that one whose reply is lost is
    // known again when it is sent once more.
    if (!m_warehouse.saved() && m_warehouse.localKey.isEmpty())
        m_warehouse.localKey = objectbox::newLocalKey();
    // The form can change the current branch while the reply is awaited, so the steps below work
    // with this copy of what was really sent.
    const Warehouse sent = m_warehouse;
    setBusy(true);
    auto asking = caughtReply(
        m_uses.branches->postWarehouse<Warehouse>(warehousecontroller::formOf(sent, true)), "branch save:");
    const ApiResult<Warehouse> reply = co_await asking;
    if (!self)
        co_return false;
    setBusy(false);
    DataController *hub = data();
    bool taken = false;
    if (reply) {
        // The server's copy takes the place of the one sent, and of the one
        // kept here before, when there was one.
        settle(sent, &*reply);
        // The server's copy is written before the local one is deleted, so a stop between the two
        // leaves an extra copy rather than none.
        QCoro::Task<Warehouse> storing = store(*reply);
        const Warehouse stored = co_await std::move(storing);
        if (!self)
            co_return true;
        // Only a branch sent without an id has a copy under a local key to remove; it leaves the
        // list before the server's copy is added.
        if (hub && !sent.saved() && !sent.localKey.isEmpty()) {
            hub->removeWarehouse(sent);
            QCoro::Task<> forgetting = forgetStored(sent.localKey);
            co_await std::move(forgetting);
            if (!self)
                co_return true;
        }
        if (hub)
            hub->addWarehouse(stored);
        setWarehouse(stored);
        messages()->showSuccess(tr_("Warehouse saved"));
        taken = true;
        // Emitted after the current branch has been replaced, so a slot already finds the server's
        // copy with its id.
        Q_EMIT saved();
    } else if (reply.refusal().offline()) {
        // A branch with no id comes back with the key it was stored under, and the outbox entry
        // below uses that same key.
        QCoro::Task<Warehouse> storing = store(sent);
        const Warehouse stored = co_await std::move(storing);
        if (!self)
            co_return false;
        settle(stored, nullptr);
        if (hub)
            hub->addWarehouse(stored);
        // Still the branch being edited, now with the key it is kept under.
        if (m_warehouse.localKey.isEmpty() && !m_warehouse.saved())
            m_warehouse.localKey = stored.localKey;
        messages()->showError(tr_("Connection error. Saved locally."));
    } else {
        // Refused: the list keeps what it showed; the form keeps the edits.
        messages()->showError(reply.refusal().errorMessage());
    }
    Q_EMIT warehouseChanged();
    // True only when the server took the branch; one kept here and one refused both give false.
    co_return taken;
}

void WarehouseController::submit()
{
    // The right is checked before the name, so a member who may not save is told that first.
    if (!canSave()) {
        messages()->showError(tr_("You are not allowed to do this."));
        return;
    }
    if (m_warehouse.name.isEmpty()) {
        messages()->showError(tr_("Please add warehouse name"));
        return;
    }
    startDetached(save(), u"Saving the branch"_s);
}

QCoro::Task<> WarehouseController::saveAll()
{
    if (m_resending)
        co_return;
    DataController *hub = data();
    if (!hub)
        co_return;
    QPointer<WarehouseController> self(this);
    m_resending = true;
    // The unsent branches are copied out first, because saveOld removes from and adds to the hub's
    // list, which would upset a loop running over it.
    QList<Warehouse> unsent;
    for (const Warehouse &branch : hub->warehouses())
        if (!branch.saved())
            unsent.append(branch);
    for (const Warehouse &branch : unsent) {
        // The result is not looked at: a branch that fails stays unsent, and the next one is still
        // tried.
        QCoro::Task<bool> sending = saveOld(branch);
        co_await std::move(sending);
        if (!self)
            co_return;
    }
    m_resending = false;
}

QCoro::Task<bool> WarehouseController::saveOld(Warehouse branch)
{
    QPointer<WarehouseController> self(this);
    auto asking
        = caughtReply(m_uses.branches->postWarehouse<Warehouse>(warehousecontroller::formOf(branch, false)),
            "branch resend:");
    const ApiResult<Warehouse> reply = co_await asking;
    if (!self)
        co_return false;
    DataController *hub = data();
    if (!reply) {
        // Short funds are shown to the user; other refusals are only logged, since this runs in
        // the background. In both cases the stored copy and the outbox entry stay, so a later
        // saveAll can send the branch again.
        if (warehousecontroller::insufficientFunds(reply.refusal())) {
            messages()->showError(u"Insufficient funds."_s);
            if (hub)
                hub->addWarehouse(branch);
        } else {
            qCDebug(lcControllers).noquote() << "branch not sent:" << reply.refusal().statusText;
        }
        co_return false;
    }
    // Same order as in save: the outbox first, then the server's copy stored, and only then the
    // local copy deleted.
    settle(branch, &*reply);
    QCoro::Task<Warehouse> storing = store(*reply);
    const Warehouse stored = co_await std::move(storing);
    if (!self)
        co_return true;
    QCoro::Task<> forgetting = forgetStored(branch.localKey);
    co_await std::move(forgetting);
    if (!self)
        co_return true;
    if (hub) {
        hub->removeWarehouse(branch);
        hub->addWarehouse(stored);
    }
    // When the form still holds the branch just sent, recognised by its local key, it takes the
    // server's copy. Its next save then carries the id instead of going out as a new branch.
    if (!m_warehouse.saved() && !branch.localKey.isEmpty() && m_warehouse.localKey == branch.localKey)
        setWarehouse(stored);
    co_return true;
}

#include "moc_WarehouseController.cpp"
