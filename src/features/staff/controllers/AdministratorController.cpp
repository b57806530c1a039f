/*
 * Keeps a shop's staff list and the one member being viewed or edited, and moves them between the
 * server, the hub, the local database and a key-value mirror. The open member is a copy of its
 * own, which the setters change and save() posts. Server work runs in coroutines that hold a
 * QPointer to the controller and stop using it once it is gone. List pulls are guarded by
 * m_loading and saves and removals by m_busy, while m_storing lets a removal wait for database
 * writes. onInit() loads the mirror before it starts following the list.
 */
#include "features/staff/controllers/AdministratorController.h"

#include "controllers/CaughtReply.h"
#include "controllers/ContactController.h"
#include "controllers/DataController.h"
#include "controllers/SettingController.h"
#include "controllers/data/PullLimits.h"
#include "controllers/data/StoreRecords.h"
#include "controllers/shop/ShopController.h"
#include "core/Required.h"
#include "core/Worker.h"
#include "core/i18n/Translator.h"
#include "core/json/JsonError.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "core/messages/MessageService.h"
#include "core/messages/Navigation.h"
#include "database/objectbox/Administrator.h"
#include "models/people/Friend.h"
#include "models/people/User.h"
#include "models/procurement/Warehouse.h"
#include "models/staff/RoleNames.h"
#include "platform/Log.h"
#include "platform/NextSignal.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/AdministratorProvider.h"

#include <QtDebug>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace administratorcontroller {

const QString kMirrorKey = u"administrators"_s;

// A route text read as a whole number; none when it is absent.
std::optional<qint64> wholeOf(const std::optional<QString> &text, const char *what)
{
    // Absent and empty differ: no text gives no value, while an empty text throws like any other
    // that is not a number. " 42 " reads as 42.
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->trimmed().toLongLong(&ok);
    if (!ok)
        throw JsonFormatError(QString::fromLatin1(what), u"not a whole number: "_s + *text);
    return value;
}

// Whether the server refused `reply`; its message is then shown.
template<class T> bool refusalShown(const ApiResult<T> &reply, MessageService *messages)
{
    if (reply)
        return false;
    messages->showError(reply.refusal().errorMessage());
    return true;
}

} // namespace administratorcontroller

AdministratorController::AdministratorController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_administrators([](const Administrator &member) { return member.id; })
    , m_pagination(freshPaging())
{
    // Messages and the staff provider are used without null checks from here on, so both are
    // demanded up front. The hub, the settings, the shops and the contacts may be null and are
    // tested before use.
    required(m_uses.messages, "AdministratorController::messages");
    required(m_uses.staff, "AdministratorController::staff");
    setInstance(this);
    // Roles that arrive after the member was opened, or after the list,
    // name their roles then.
    if (m_uses.settings)
        connect(m_uses.settings, &SettingController::listsChanged, this, [this] {
            // Each member is a copy, put back only when roles were filled in, so the other rows
            // are left alone.
            for (Administrator member : m_administrators.records()) {
                if (fillRoles(member))
                    m_administrators.upsert(member);
            }
            // The open member is separate from its list row, so it has to be filled on its own.
            if (fillRoles(m_administrator))
                Q_EMIT administratorChanged();
        });
}

AdministratorController::~AdministratorController() = default;

DataController *AdministratorController::data() const
{
    return m_uses.data;
}

MessageService *AdministratorController::messages() const
{
    return m_uses.messages;
}

Pagination AdministratorController::freshPaging(qint64 shopId)
{
    // The start of a pull: 20 members a page, highest id first. The shop id kept in it also tells
    // showShop() whose list is shown.
    Pagination paging;
    paging.perPage = 20;
    paging.orderBy = u"id"_s;
    paging.direction = u"DESC"_s;
    paging.shopId = shopId;
    return paging;
}

void AdministratorController::onInit()
{
    bool keptPassword = false;
    if (std::optional<QList<Administrator>> kept = storedList<Administrator>(
            m_uses.container, administratorcontroller::kMirrorKey, BadEntry::SkipsEntry)) {
        for (Administrator &member : *kept) {
            // Noted before the clearing below, after which nothing shows that the stored copy held
            // a password.
            keptPassword = keptPassword || !member.password.isEmpty();
            member.password.clear();
            fillRoles(member);
        }
        m_administrators.assign(*kept);
    }
    // The mirror follows every change of the list, and never holds a
    // password: one an older run wrote there is written over at once.
    connect(&m_administrators, &RecordListModelBase::valuesChanged, this, [this] { writeMirror(); });
    // The list was filled before the connection was made, so that change wrote nothing; a leftover
    // password needs this explicit write.
    if (keptPassword)
        writeMirror();
}

void AdministratorController::writeMirror() const
{
    if (!m_uses.container)
        return;
    // Passwords are cleared on a copy, so writing the mirror does not change the members in the
    // list.
    QList<Administrator> members = m_administrators.records();
    for (Administrator &member : members)
        member.password.clear();
    m_uses.container->write(administratorcontroller::kMirrorKey, jsonArrayOf(members).dump());
}

void AdministratorController::setAdministrator(const Administrator &member)
{
    // Later edits touch this copy only; the list row changes when save() puts the server's reply
    // back.
    m_administrator = member;
    fillRoles(m_administrator);
    Q_EMIT administratorChanged();
}

// True only when role records were added, which tells callers whether there is anything to write
// back or announce.
bool AdministratorController::fillRoles(Administrator &member) const
{
    // The server sends some members with their role names only: the list
    // and the form show the roles' display names, and the form offers and
    // saves the role records of those names, so that an edit of anything
    // else keeps the member's roles.
    if (!m_uses.settings || !member.roles.isEmpty() || member.userRolesNames.isEmpty())
        return false;
    std::optional<QList<Role>> found = rolesNamed(m_uses.settings->roles(), member.userRolesNames);
    // With the names "manager" and "cashier" and only "manager" loaded, nothing is filled in; the
    // next listsChanged tries again.
    if (!found)
        return false; // the names stand until every role is known
    member.roles = std::move(*found);
    return true;
}

QString AdministratorController::userName() const
{
    return m_administrator.userId != 0 ? m_administrator.getTitle() : QString();
}

QString AdministratorController::userAvatar() const
{
    return m_administrator.getPhoto();
}

QString AdministratorController::roleNames() const
{
    return m_administrator.roleLabels();
}

QString AdministratorController::branchName() const
{
    // Branch id 0 means no branch. Otherwise the record the member carries wins, then the hub's
    // list is searched; an id found in neither gives an empty name.
    if (m_administrator.warehouseId == 0)
        return {};
    if (m_administrator.warehouse)
        return m_administrator.warehouse->name;
    if (DataController *hub = data())
        for (const Warehouse &branch : hub->warehouses())
            if (branch.id.value_or(0) == m_administrator.warehouseId)
                return branch.name;
    return {};
}

void AdministratorController::setLoading(bool on)
{
    if (m_loading == on)
        return;
    m_loading = on;
    Q_EMIT flagsChanged();
}

void AdministratorController::setBusy(bool on)
{
    if (m_busy == on)
        return;
    m_busy = on;
    Q_EMIT flagsChanged();
}

void AdministratorController::setLookup(bool running, bool failed)
{
    // Both flags change before the one signal, so a view never sees a new lookup together with the
    // failure of the last one.
    m_lookingUp = running;
    m_lookupFailed = failed;
    Q_EMIT flagsChanged();
}

QCoro::Task<> AdministratorController::storeMembers(QList<Administrator> members)
{
    DataController *hub = data();
    std::shared_ptr<objectstore::Store> store = hub ? hub->store() : nullptr;
    if (!store || members.isEmpty())
        co_return;
    QPointer<AdministratorController> self(this);
    // Counts the writes under way for forgetStored(). With two running it is 2, and each one that
    // ends lowers it and emits membersStored.
    ++m_storing;
    QCoro::Task<> storing = hub::storeEach(store, std::move(members));
    co_await std::move(storing);
    // The counter belongs to the controller, so it may be touched only if the controller outlived
    // the write.
    if (!self)
        co_return;
    --m_storing;
    Q_EMIT membersStored();
}

QCoro::Task<> AdministratorController::forgetStored(qint64 id)
{
    DataController *hub = data();
    std::shared_ptr<objectstore::Store> store = hub ? hub->store() : nullptr;
    if (!store || id <= 0)
        co_return;
    // A write still under way would put the member back after the removal.
    QPointer<AdministratorController> self(this);
    // A loop, because the signal marks the end of one write, and others may still be running or
    // have started meanwhile.
    while (m_storing > 0) {
        auto stored = nextSignal(this, &AdministratorController::membersStored);
        co_await stored;
        if (!self)
            co_return;
    }
    // The store is held by shared pointer and the id by value, so the worker needs nothing from
    // the controller.
    auto drop = [store, id] { return store->box<objectbox::Administrator>().remove(id); };
    QCoro::Task<bool> dropping = onWorker(std::move(drop));
    co_await std::move(dropping);
}

// ---- The list ---------------------------------------------------------------------

QCoro::Task<> AdministratorController::getAdministratorsFromServer(qint64 shopId, bool all)
{
    // One request at a time: a page asked while another is out would ask
    // the same page again.
    if (m_loading)
        co_return;
    QPointer<AdministratorController> self(this);
    // A `to` of 0 means start over with an empty list and the first page. A reply without paging
    // data sets it to 0 below, so the next pull starts over too.
    if (m_pagination.to == 0) {
        m_administrators.clear();
        m_pagination = freshPaging(shopId);
    }
    QList<Administrator> fetched;
    int pages = 0;
    bool more = false;
    bool whole = false; // every page came, from the first to the last
    // Only a pull that began on the first page can tell who is missing: one begun on page 3 would
    // make the members of pages 1 and 2 look dropped.
    const bool fresh = m_pagination.page <= 1;
    do {
        setLoading(true);
        // Kept aside because m_pagination already holds the reply's paging when the check for more
        // pages needs the page asked for.
        const qint64 asked = m_pagination.page;
        Json query = m_pagination.toJson();
        query.set(u"shop_id", Json(QString::number(shopId)));
        auto asking = caughtReply(m_uses.staff->getAdministrators(std::move(query)), "staff list:");
        const ApiResult<Page<Administrator>> reply = co_await asking;
        if (!self)
            co_return;
        setLoading(false);
        // Pages received before the failure stay listed and are stored below. `whole` is still
        // false here, so no member is dropped because of a broken pull.
        if (!reply) {
            qCDebug(lcControllers).noquote() << "error getting" << reply.refusal().statusText;
            break;
        }
        Pagination next = reply->meta.value_or(Pagination {});
        if (!reply->meta)
            next.to = 0;
        next.shopId = shopId;
        m_pagination = next;
        DataController *hub = data();
        for (const Administrator &member : reply->data) {
            // The list gets this copy with its roles filled in; the hub and the database get the
            // record as the server sent it.
            Administrator shown = member;
            fillRoles(shown);
            m_administrators.upsert(shown);
            if (hub)
                hub->addAdministrator(member);
        }
        fetched.append(reply->data);
        if (!m_administrators.records().isEmpty() && m_administrator.id == 0)
            setAdministrator(m_administrators.records().constFirst());
        Q_EMIT flagsChanged();
        more = pulls::morePagesAfter(reply->meta, asked, reply->data.size());
        whole = all && fresh && !more;
        // The count rises only while a further page is announced. Stopping here leaves `whole`
        // false, so members on the pages not fetched are not taken for dropped ones.
        if (all && more && ++pages >= pulls::mostPages) {
            qCWarning(lcControllers).noquote()
                << QStringLiteral("Pulling the staff list stopped after %1 pages: the server announces more")
                       .arg(pulls::mostPages);
            break;
        }
    } while (all && more);
    // Stored once the pages are in: each put is its own transaction, and
    // waiting for them between pages would hold the rest of the list back.
    QList<qint64> listed;
    // Taken before the waits below: m_loading is off by then, so another pull may clear the list
    // while this one still needs its own ids.
    for (const Administrator &member : m_administrators.records())
        listed.append(member.id);
    QCoro::Task<> storing = storeMembers(std::move(fetched));
    co_await std::move(storing);
    if (!self)
        co_return;
    // The whole list is in: members the server no longer lists go here too.
    if (DataController *hub = data(); whole && hub) {
        // Runs after the writes have ended, so the stored members already match the pull when the
        // unlisted ones are dropped.
        QCoro::Task<> dropping = hub->dropStaffNotListed(shopId, std::move(listed));
        co_await std::move(dropping);
    }
}

void AdministratorController::openList(double shopId)
{
    // QML numbers arrive as doubles, which hold whole ids exactly up to 2^53.
    const qint64 shop = qint64(shopId);
    m_administrators.clear();
    if (DataController *hub = data())
        startDetached(hub->loadWarehouses(shop), u"Loading the shop's branches"_s);
    m_pagination = freshPaging(shop);
    Q_EMIT flagsChanged();
    startDetached(getAdministratorsFromServer(shop, true), u"Loading the shop's staff"_s);
    // The roles may arrive before or after the staff: members listed earlier get their role
    // records when listsChanged fires.
    if (SettingController *settings = m_uses.settings)
        settings->searchRolesFromServer();
}

void AdministratorController::showShop(double shopId)
{
    // Showing the same shop again keeps the list as it is; reload() is the way to ask for it anew.
    if (qint64(shopId) == m_pagination.shopId)
        return;
    reload(shopId);
}

void AdministratorController::reload(double shopId)
{
    // Tested before the list is cleared: the pull returns at once while another is running, which
    // would leave an emptied list with no request of its own.
    if (m_loading)
        return;
    m_administrators.clear();
    m_pagination = freshPaging(qint64(shopId));
    Q_EMIT flagsChanged();
    startDetached(getAdministratorsFromServer(qint64(shopId), true), u"Loading the shop's staff"_s);
}

void AdministratorController::addAdministrator(const Administrator &member)
{
    // Roles are filled on a copy, so the caller's record stays as it was. The list is keyed by id,
    // so a member already in it is updated in place of being listed twice.
    Administrator shown = member;
    fillRoles(shown);
    m_administrators.upsert(shown);
}

void AdministratorController::choose(double id)
{
    // An id that is not in the list leaves the open member unchanged.
    if (const std::optional<qsizetype> row = m_administrators.rowOf(qint64(id)))
        setAdministrator(m_administrators.at(*row));
}

void AdministratorController::startNew(double shopId)
{
    // Only the shop is set. Without a server id, canSave() asks for the right to add and
    // saveBody() sends the password field even when empty.
    Administrator blank;
    blank.shopId = qint64(shopId);
    setAdministrator(blank);
}

QVariantList AdministratorController::staffUsers() const
{
    // A user who is a member twice, say in two shops, is offered once; members without a user
    // record are skipped.
    QVariantList out;
    QList<qint64> seen;
    if (DataController *hub = data())
        for (const Administrator &member : hub->administrators())
            if (member.user && !seen.contains(member.user->id)) {
                seen.append(member.user->id);
                out.append(QVariant::fromValue(*member.user));
            }
    return out;
}

QVariantList AdministratorController::matchedContacts() const
{
    QVariantList out;
    if (ContactController *contacts = m_uses.contacts)
        for (const Friend &contact : contacts->contacts())
            if (contact.id > 0)
                out.append(QVariant::fromValue(contact));
    return out;
}

void AdministratorController::showOrdersOfCurrent()
{
    if (m_uses.showOrdersOf)
        m_uses.showOrdersOf(m_administrator);
}

// ---- One member -------------------------------------------------------------------

QCoro::Task<std::optional<Administrator>> AdministratorController::getAdministrator(
    std::optional<QString> administratorId, std::optional<QString> shopId, bool refresh)
{
    // "12" looks member 12 up, while no id, "0" or a negative one falls through to a blank member
    // at the end. Text that is not a number throws.
    const std::optional<qint64> id = administratorcontroller::wholeOf(administratorId, "administratorId");
    if (id && *id > 0) {
        // A member already listed is answered without a request, and then the shop id is not read
        // at all; `refresh` skips this and asks the server.
        if (!refresh)
            if (const std::optional<qsizetype> row = m_administrators.rowOf(*id)) {
                const Administrator found = m_administrators.at(*row);
                setAdministrator(found);
                co_return found;
            }
        const std::optional<qint64> shop = administratorcontroller::wholeOf(shopId, "shopId");
        if (!shop)
            throw JsonFormatError(u"shopId"_s, u"no shop"_s);
        QPointer<AdministratorController> self(this);
        setBusy(true);
        auto asking = caughtReply(m_uses.staff->getAdministrator(*id, *shop), "staff member:");
        const ApiResult<Administrator> reply = co_await asking;
        if (!self)
            co_return std::nullopt;
        setBusy(false);
        if (!reply) {
            // A refusal is shown here and returned as no member, without throwing, so open() does
            // not mark the lookup as failed. The member open before stays open.
            messages()->showError(reply.refusal().errorMessage());
            co_return std::nullopt;
        }
        const Administrator fetched = *reply;
        setAdministrator(fetched);
        co_return fetched;
    }
    const std::optional<qint64> shop = administratorcontroller::wholeOf(shopId, "shopId");
    if (!shop)
        throw JsonFormatError(u"shopId"_s, u"no shop"_s);
    Administrator blank;
    blank.shopId = *shop;
    setAdministrator(blank);
    co_return blank;
}

void AdministratorController::open(const QString &administratorId, const QString &shopId, bool refresh)
{
    // The role chooser lists the settings' roles.
    if (SettingController *settings = m_uses.settings)
        settings->searchRolesFromServer();
    setLookup(true, false);
    // The lambda captures nothing on purpose: captures live in the lambda object, which is gone
    // when open() returns, while parameters are copied into the coroutine and last through its
    // waits.
    auto lookup = [](QPointer<AdministratorController> self, QString id, QString shop,
                      bool refresh) -> QCoro::Task<> {
        bool failed = false;
        try {
            // An empty route text is passed on as absent. As an empty string it would throw
            // instead of opening a blank member.
            QCoro::Task<std::optional<Administrator>> finding
                = self->getAdministrator(id.isEmpty() ? std::nullopt : std::optional(id),
                    shop.isEmpty() ? std::nullopt : std::optional(shop), refresh);
            co_await std::move(finding);
        } catch (const std::exception &e) {
            qCWarning(lcControllers).noquote() << "Error loading shop" << e.what();
            failed = true;
        }
        if (self)
            self->setLookup(false, failed);
    };
    startDetached(lookup(QPointer<AdministratorController>(this), administratorId, shopId, refresh),
        u"Looking the staff member up"_s);
}

void AdministratorController::setUser(const QVariant &user)
{
    if (!user.canConvert<User>())
        return;
    const User chosen = user.value<User>();
    // The record and its id are set together: the record describes the user, while
    // invalidReason(), userName() and remove() go by userId.
    m_administrator.user = chosen;
    m_administrator.userId = chosen.id;
    Q_EMIT administratorChanged();
}

void AdministratorController::setContact(const QVariant &friendRecord)
{
    if (!friendRecord.canConvert<Friend>())
        return;
    const Friend contact = friendRecord.value<Friend>();
    User user;
    // A linked user record is taken whole; without one, a user is put together from the contact's
    // name, avatar and friendId. The member's userId comes from friendId either way.
    if (contact.friend_) {
        user = *contact.friend_;
    } else {
        user.name = contact.name;
        user.avatar = contact.avatar;
        user.id = contact.friendId;
    }
    m_administrator.user = user;
    m_administrator.userId = contact.friendId;
    Q_EMIT administratorChanged();
}

void AdministratorController::setRoles(const QVariantList &roles)
{
    QList<Role> chosen;
    for (const QVariant &v : roles)
        if (v.canConvert<Role>())
            chosen.append(v.value<Role>());
    m_administrator.roles = chosen;
    // The names are rebuilt from the chosen records. If old names stayed after every role was
    // taken off, fillRoles() would bring those roles back.
    m_administrator.userRolesNames.clear();
    for (const Role &role : chosen)
        m_administrator.userRolesNames.append(role.name);
    Q_EMIT administratorChanged();
}

bool AdministratorController::hasRole(const QString &name) const
{
    return m_administrator.roleNames().contains(name);
}

void AdministratorController::toggleBranch(double warehouseId)
{
    // A member that has a branch loses it, whichever row is tapped: moving
    // a member takes two choices, the first one shows "Tap to select a
    // branch" and the second sets the new branch.
    if (m_administrator.warehouseId != 0) {
        // With branch 5 set, a tap on 7 gives 0 and a second tap on 7 gives 7. The record and the
        // id are cleared together because branchName() reads both.
        m_administrator.warehouse = nullptr;
        m_administrator.warehouseId = 0;
    } else if (DataController *hub = data()) {
        for (const Warehouse &branch : hub->warehouses())
            if (double(branch.id.value_or(0)) == warehouseId) {
                m_administrator.warehouse = branch;
                m_administrator.warehouseId = branch.id.value_or(0);
                break;
            }
    }
    Q_EMIT administratorChanged();
}

void AdministratorController::setUsername(const QString &text)
{
    m_administrator.username = text;
    Q_EMIT administratorChanged();
}

void AdministratorController::setPassword(const QString &text)
{
    m_administrator.password = text;
    Q_EMIT administratorChanged();
}

// ---- Saving and removing ----------------------------------------------------------

bool AdministratorController::canEdit() const
{
    // Without a permission callback, editing is allowed.
    return !m_uses.can || m_uses.can(u"edit"_s, u"Administrator"_s);
}

bool AdministratorController::canAdd() const
{
    // The current shop decides when there is a shop controller; the permission callback is asked
    // only without one.
    if (m_uses.shops)
        return m_uses.shops->currentShop().canAddAdmins();
    return !m_uses.can || m_uses.can(u"add_admin"_s, u"Shop"_s);
}

bool AdministratorController::canSave() const
{
    return m_administrator.id > 0 ? canEdit() : canAdd();
}

Json AdministratorController::saveBody() const
{
    // The body starts from the member's full JSON, and only the password and the role names are
    // treated differently.
    const Json full = m_administrator.toJson();
    Json names = Json::array();
    for (const QString &name : m_administrator.roleNames())
        names.append(Json(name));
    // A member the server has keeps its password unless a new one is typed.
    const bool keepPassword = m_administrator.id > 0 && m_administrator.password.isEmpty();
    Json body = Json::object();
    for (const QString &key : full.keys()) {
        // The key is left out entirely, not sent empty: for member 7 with nothing typed, the body
        // has no password at all.
        if (key == u"password" && keepPassword)
            continue;
        // The role names travel as JSON text inside a string: the roles a and b become the text
        // ["a","b"], not an array.
        if (key == u"user_roles_names")
            body.set(key, Json(names.dumpText()));
        else
            body.set(key, full.value(key));
    }
    return body;
}

QString AdministratorController::invalidReason() const
{
    // The first failed check gives the message, with the right to save tested before the fields;
    // an empty text means the member may be sent.
    if (!canSave())
        return tr_("You are not allowed to do this.");
    if (m_administrator.shopId == 0)
        return tr_("Please select a shop");
    if (m_administrator.userId == 0)
        return tr_("Please select a user");
    if (m_administrator.roleNames().isEmpty())
        return tr_("Please select at least one role");
    // A new sign-in without a password could never be used here.
    if (m_administrator.id <= 0 && !m_administrator.username.isEmpty() && m_administrator.password.isEmpty())
        return tr_("Please add a password");
    return {};
}

QCoro::Task<bool> AdministratorController::save()
{
    QPointer<AdministratorController> self(this);
    // Taken before the wait, because the field can be edited meanwhile and setAdministrator()
    // below replaces the whole member.
    const QString typed = m_administrator.password;
    setBusy(true);
    auto asking = caughtReply(m_uses.staff->postAdministrator(saveBody()), "staff save:");
    const ApiResult<Administrator> reply = co_await asking;
    if (!self)
        co_return false;
    setBusy(false);
    // After a refusal the member keeps what was typed, so the form can be corrected and sent
    // again.
    if (administratorcontroller::refusalShown(reply, messages())) {
        Q_EMIT administratorChanged();
        co_return false;
    }
    const Administrator savedMember = *reply;
    // The server's record replaces the form's. A new member gets its id this way, so saving again
    // counts as an edit.
    setAdministrator(savedMember);
    addAdministrator(savedMember);
    if (DataController *hub = data())
        hub->addAdministrator(savedMember);
    // The store keeps the hash of the password typed here, which the server
    // never sends back, so that the member can sign in on this machine.
    Administrator stored = savedMember;
    // Only the copy for the database gets the typed password; the list, the hub and the open
    // member hold the reply as it came.
    if (stored.password.isEmpty())
        stored.password = typed;
    QCoro::Task<> storing = storeMembers({ stored });
    co_await std::move(storing);
    // The server has already taken the member, so the result is true even when the controller is
    // gone.
    if (!self)
        co_return true;
    messages()->showSuccess(tr_("Administrator successfully added."));
    // Starting from the first page again lets this pull also drop members the server no longer
    // lists.
    m_pagination = freshPaging(savedMember.shopId);
    startDetached(getAdministratorsFromServer(savedMember.shopId, true), u"Loading the shop's staff"_s);
    co_return true;
}

QCoro::Task<bool> AdministratorController::remove()
{
    QPointer<AdministratorController> self(this);
    // Copied before the wait, because another member may be opened meanwhile and every step below
    // must concern the one removed.
    const Administrator gone = m_administrator;
    setBusy(true);
    // The server is asked by user and shop, while the copies on this machine are removed by the
    // member's own id.
    auto asking = caughtReply(m_uses.staff->deleteAdministrator(gone.userId, gone.shopId), "staff removal:");
    const ApiResult<Done> reply = co_await asking;
    if (!self)
        co_return false;
    setBusy(false);
    if (administratorcontroller::refusalShown(reply, messages())) {
        Q_EMIT administratorChanged();
        co_return false;
    }
    // Gone from every copy on this machine: no right and no local sign-in
    // of the member is left.
    m_administrators.remove(gone.id);
    if (DataController *hub = data())
        hub->removeAdministrator(gone.id);
    QCoro::Task<> forgetting = forgetStored(gone.id);
    co_await std::move(forgetting);
    if (!self)
        co_return true;
    // The open member is replaced by a blank one of the same shop before the page is left, so no
    // view keeps showing the removed record.
    startNew(double(gone.shopId));
    if (m_uses.back)
        m_uses.back();
    else
        Navigation::back();
    messages()->showSuccess(tr_("Administrator successfully removed."));
    Q_EMIT removed();
    m_pagination = freshPaging(gone.shopId);
    startDetached(getAdministratorsFromServer(gone.shopId, true), u"Loading the shop's staff"_s);
    co_return true;
}

void AdministratorController::submit()
{
    // save() turns m_busy on before its first wait, so a second tap during a save is ignored and
    // does not post the member twice.
    if (m_busy)
        return;
    const QString reason = invalidReason();
    if (!reason.isEmpty()) {
        messages()->showError(reason);
        return;
    }
    startDetached(save(), u"Saving the staff member"_s);
}

void AdministratorController::deleteCurrent()
{
    // A member without a server id was never saved, so there is nothing to remove.
    if (m_busy || m_administrator.id <= 0)
        return;
    // The right is tested here because remove() sends its request without asking.
    if (!canEdit()) {
        messages()->showError(tr_("You are not allowed to do this."));
        return;
    }
    startDetached(remove(), u"Removing the staff member"_s);
}

#include "moc_AdministratorController.cpp"
