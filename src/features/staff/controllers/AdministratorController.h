#pragma once

#include "core/RecordListModel.h"
#include "models/shop/Pagination.h"
#include "models/staff/Administrator.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class AdministratorProvider;
class ContactController;
class DataController;
class KvContainer;
class MessageService;
class SettingController;
class ShopController;

// The shop's staff: the list the staff page shows, the member the staff
// member's page edits, and the reads, saves and removals on the server.
// Every member the server sends joins the hub's staff list (which the
// permission checks read) and the store.
//
// The list is mirrored in the container "admin" under "administrators",
// never with a password: each is written empty, and one read from there is
// dropped. A member the server removed leaves this list, the mirror, the
// hub's staff list and the store, so that no right nor local sign-in of it
// is left on this machine.
class AdministratorController : public QObject, public Singleton<AdministratorController>
{
    Q_OBJECT
    Q_PROPERTY(RecordListModelBase *administrators READ administratorsModel CONSTANT)
    Q_PROPERTY(Administrator administrator READ administrator NOTIFY administratorChanged)
    Q_PROPERTY(double currentId READ currentId NOTIFY administratorChanged)
    Q_PROPERTY(double currentUserId READ currentUserId NOTIFY administratorChanged)
    Q_PROPERTY(double currentShopId READ currentShopId NOTIFY administratorChanged)
    Q_PROPERTY(double currentWarehouseId READ currentWarehouseId NOTIFY administratorChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY administratorChanged)
    Q_PROPERTY(QString userAvatar READ userAvatar NOTIFY administratorChanged)
    Q_PROPERTY(QString roleNames READ roleNames NOTIFY administratorChanged)
    Q_PROPERTY(QString branchName READ branchName NOTIFY administratorChanged)
    Q_PROPERTY(QString username READ username NOTIFY administratorChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY flagsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY flagsChanged)
    // Set while the staff member's page looks its member up, and when that
    // failed with an error.
    Q_PROPERTY(bool lookingUp READ lookingUp NOTIFY flagsChanged)
    Q_PROPERTY(bool lookupFailed READ lookupFailed NOTIFY flagsChanged)
    Q_PROPERTY(double shopId READ pagingShopId NOTIFY flagsChanged)

public:
    struct Dependencies
    {
        DataController *data = nullptr;
        ShopController *shops = nullptr;
        // The container "admin".
        KvContainer *container = nullptr;
        MessageService *messages = nullptr; // required
        // Whether the signed-in member may take `action` on `resource`;
        // unset, everything is allowed.
        std::function<bool(const QString &action, const QString &resource)> can = {};
        // Closes the staff member's page after a removal.
        std::function<void()> back = {};
        // Narrows the shop's order tables to the orders this member created.
        std::function<void(const Administrator &member)> showOrdersOf = {};
        // The roles the role chooser lists are asked of it; none: not asked.
        SettingController *settings = nullptr;
        // The address book's matched people the invite offers; none: nobody.
        ContactController *contacts = nullptr;
        // The server's staff resource; required.
        AdministratorProvider *staff = nullptr;
    };

    explicit AdministratorController(Dependencies uses, QObject *parent = nullptr);
    ~AdministratorController() override;

    // Restores the mirrored list and writes every later change back.
    void onInit();

    const QList<Administrator> &administrators() const { return m_administrators.records(); }
    RecordListModelBase *administratorsModel() { return &m_administrators; }
    const Administrator &administrator() const { return m_administrator; }
    void setAdministrator(const Administrator &member);
    const Pagination &pagination() const { return m_pagination; }
    bool loading() const { return m_loading; }
    bool busy() const { return m_busy; }
    bool lookingUp() const { return m_lookingUp; }
    bool lookupFailed() const { return m_lookupFailed; }
    double pagingShopId() const { return double(m_pagination.shopId); }

    double currentId() const { return double(m_administrator.id); }
    double currentUserId() const { return double(m_administrator.userId); }
    double currentShopId() const { return double(m_administrator.shopId); }
    double currentWarehouseId() const { return double(m_administrator.warehouseId); }
    QString userName() const;
    QString userAvatar() const;
    QString roleNames() const;
    QString branchName() const;
    QString username() const { return m_administrator.username; }

    // A paging record that starts the list again for a shop: 20 a page,
    // highest id first.
    static Pagination freshPaging(qint64 shopId = 0);

    // ---- The list -----------------------------------------------------------
    // The next page of the shop's staff, merged by id; the first member
    // becomes the current one while none is. With `all`, the pages that
    // follow are asked one after another until the last.
    QCoro::Task<> getAdministratorsFromServer(qint64 shopId, bool all = false);
    // The list page: empties the list, the shop's branches from the store,
    // every page of the shop's staff, the roles.
    Q_INVOKABLE void openList(double shopId);
    // The same for another shop than the list's; nothing for the same one.
    Q_INVOKABLE void showShop(double shopId);
    Q_INVOKABLE void reload(double shopId);
    // Puts the member into the list (by id, else at the end).
    void addAdministrator(const Administrator &member);
    // The list's member of this id becomes the current one.
    Q_INVOKABLE void choose(double id);
    // A blank member of the shop becomes the current one.
    Q_INVOKABLE void startNew(double shopId);

    // The user chooser's first rows: the users of the hub's staff list
    // (user records), and the contacts the server matched to a user
    // (friend records).
    Q_INVOKABLE QVariantList staffUsers() const;
    Q_INVOKABLE QVariantList matchedContacts() const;
    // The orders table that opens beside the list shows the orders the
    // current member created.
    Q_INVOKABLE void showOrdersOfCurrent();

    // ---- One member ---------------------------------------------------------
    // An id above 0: the listed member unless `refresh`, else the server's
    // (none when it refuses, its message shown). Otherwise a blank member
    // of the shop. An id or a shop that is no whole number fails the task.
    QCoro::Task<std::optional<Administrator>> getAdministrator(
        std::optional<QString> administratorId, std::optional<QString> shopId, bool refresh = false);
    // The page's lookup; `lookingUp` and `lookupFailed` tell how it goes.
    Q_INVOKABLE void open(const QString &administratorId, const QString &shopId, bool refresh = false);

    // The page's edits of the current member.
    Q_INVOKABLE void setUser(const QVariant &user);
    // A contact: its user, else one made of its name, avatar and user id.
    Q_INVOKABLE void setContact(const QVariant &friendRecord);
    Q_INVOKABLE void setRoles(const QVariantList &roles);
    Q_INVOKABLE bool hasRole(const QString &name) const;
    // The branch: a member that has one loses it, else takes this one.
    Q_INVOKABLE void toggleBranch(double warehouseId);
    Q_INVOKABLE void setUsername(const QString &text);
    // Never a property: the typed password stays in the controller.
    Q_INVOKABLE void setPassword(const QString &text);

    // ---- Saving and removing ----------------------------------------------
    // Whether the signed-in member may change the staff ("edit" on
    // "Administrator"): the edit icon, and Save and Delete of a member the
    // server has.
    Q_INVOKABLE bool canEdit() const;
    // Whether the signed-in member may add staff to the current shop (the
    // shop's "add_admin" right): "New Admin", and Save of a new member.
    Q_INVOKABLE bool canAdd() const;
    // The right the save of the current record needs: adding for a new
    // member, editing for one the server has.
    Q_INVOKABLE bool canSave() const;
    // The save's body: the member's JSON form with "user_roles_names" as the
    // JSON text of its roles' names, and no "password" when none was typed
    // for a member the server has.
    Json saveBody() const;
    // The checks in order (the right, a shop, a user, a role, a password
    // for a new sign-in); the first failure as a message, else empty.
    QString invalidReason() const;
    QCoro::Task<bool> save();
    QCoro::Task<bool> remove();
    // The page's Save and Delete: the checks, then save() or remove().
    Q_INVOKABLE void submit();
    Q_INVOKABLE void deleteCurrent();

Q_SIGNALS:
    void administratorChanged();
    void flagsChanged();
    // A write of members to the store has ended.
    void membersStored();
    // The server removed the member.
    void removed();

private:
    DataController *data() const;
    MessageService *messages() const;
    void setLoading(bool on);
    void setBusy(bool on);
    void setLookup(bool running, bool failed);
    void writeMirror() const;
    // Gives the member the role records its role names name, once every
    // one of them is known; true when it did.
    bool fillRoles(Administrator &member) const;
    QCoro::Task<> storeMembers(QList<Administrator> members);
    QCoro::Task<> forgetStored(qint64 id);

    Dependencies m_uses;
    RecordListModel<Administrator, qint64> m_administrators;
    int m_storing = 0;
    Administrator m_administrator;
    Pagination m_pagination;
    bool m_loading = false;
    bool m_busy = false;
    bool m_lookingUp = false;
    bool m_lookupFailed = false;
};
