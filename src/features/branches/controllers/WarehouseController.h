#pragma once

#include "models/procurement/Warehouse.h"
#include "models/shop/Pagination.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class DataController;
class KvContainer;
class MessageService;
class UploadProvider;
class WarehouseProvider;
class QueryMap;
class ShopController;

// The shop's branches: the branch the form edits, the paging state and
// filters of the branch list, its two busy flags, and the loads and saves
// that fill the hub's branch list. The list itself is the hub's.
//
// The form edits the controller's own copy of a branch; the hub's list and
// the store only take it once it is saved, or kept here because the server
// could not be reached. Branches kept here are sent again by saveAll, one
// after another, each once; the server's copy then takes the place of the
// one kept here, in the list and in the store.
class WarehouseController : public QObject, public Singleton<WarehouseController>
{
    Q_OBJECT
    Q_PROPERTY(Warehouse warehouse READ warehouse NOTIFY warehouseChanged)
    Q_PROPERTY(bool hasCurrentId READ hasCurrentId NOTIFY warehouseChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY flagsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY flagsChanged)
    // Set while the form's lookup runs, and when it failed with an error.
    Q_PROPERTY(bool lookingUp READ lookingUp NOTIFY flagsChanged)
    Q_PROPERTY(bool lookupFailed READ lookupFailed NOTIFY flagsChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY filtersChanged)
    Q_PROPERTY(double total READ total NOTIFY pagingChanged)
    Q_PROPERTY(double warehousesTotal READ warehousesTotal NOTIFY pagingChanged)

public:
    struct Dependencies
    {
        DataController *data = nullptr;
        ShopController *shops = nullptr;
        // The container "warehouses", whose "warehouse" is read at start.
        KvContainer *container = nullptr;
        MessageService *messages = nullptr; // required
        // Whether the signed-in member may take `action` on `resource`;
        // unset, everything is allowed.
        std::function<bool(const QString &action, const QString &resource)> can = {};
        std::function<QDateTime()> now = {};
        // The container "location", whose "cities" the city picker lists.
        KvContainer *location = nullptr;
        // The import's outbox: a branch kept here waits in it to be sent.
        KvContainer *outbox = nullptr;
        // The server's branches; required.
        WarehouseProvider *branches = nullptr;
        // The branch photos' uploads; required.
        UploadProvider *uploads = nullptr;
    };

    explicit WarehouseController(Dependencies uses, QObject *parent = nullptr);
    ~WarehouseController() override;

    // Reads the branch kept under "warehouse", when there is one.
    void onInit();

    const Warehouse &warehouse() const { return m_warehouse; }
    bool hasCurrentId() const { return m_warehouse.saved(); }
    void setWarehouse(const Warehouse &branch);
    bool loading() const { return m_loading; }
    bool busy() const { return m_busy; }
    bool lookingUp() const { return m_lookingUp; }
    bool lookupFailed() const { return m_lookupFailed; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    const Pagination &pagination() const { return m_pagination; }
    void setPagination(const Pagination &paging);
    double total() const { return double(m_pagination.total); }
    double warehousesTotal() const { return m_warehousesTotal; }

    // The filters of the branch list's requests.
    QList<qint64> statuses;
    bool filterByDate = false;
    QDateTime dateStart;
    QDateTime dateEnd;

    // ---- The branch list --------------------------------------------------
    // The query of a page: the paging record's form, "api", "shop" and
    // "shop_id", the dates while they apply, and "statuses".
    QueryMap listQuery(qint64 shopId) const;
    // The next page of the shop's branches merged into the hub; true at
    // once, also when nothing is sent (the last page came, or one is out).
    QCoro::Task<bool> searchShopWarehousesFromServer(qint64 shopId);
    // The list page's first frame: its route values, the stored branches,
    // the branches kept here sent again, and the first page.
    Q_INVOKABLE void openList(
        double shopId, const QString &status, const QString &dateStart, const QString &dateEnd);
    // The first page again: 20 a page, newest change first, the search.
    Q_INVOKABLE void loadData(double shopId);
    Q_INVOKABLE void loadMore(double shopId);
    // Pulled down: other shops' branches leave the list, then loadData.
    Q_INVOKABLE void refresh(double shopId);

    // ---- One branch ---------------------------------------------------------
    // No id (or 0): the current branch. Else the hub's branch of that id
    // unless `refresh`, else the server's; none when it refuses (its
    // message shown). An id that is no whole number fails the task.
    QCoro::Task<std::optional<Warehouse>> getWarehouse(std::optional<QString> id, bool refresh);
    // The form's lookup; `lookingUp` and `lookupFailed` tell how it goes.
    // No id is a new branch of `shopId` (the current shop's when 0 or
    // less), unless the current branch is one not yet saved.
    Q_INVOKABLE void open(const QString &id, bool hasId, double shopId, bool refresh = false);
    // A new branch of the shop becomes the current one.
    Q_INVOKABLE void startNew(double shopId);
    // The hub's branch of this id becomes the current one.
    Q_INVOKABLE void edit(double id);

    // The form's edits of the current branch.
    Q_INVOKABLE void setCode(const QString &text);
    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void setPhone(const QString &text);
    Q_INVOKABLE void setWhatsapp(const QString &text);
    Q_INVOKABLE void setEmail(const QString &text);
    Q_INVOKABLE void setAddress(const QString &text);
    Q_INVOKABLE void setThumbnail(const QString &url);
    Q_INVOKABLE void setCountry(const QVariant &country);
    Q_INVOKABLE void setCity(const QVariant &city);
    Q_INVOKABLE void setPosition(double latitude, double longitude);
    // The cities known on this machine (city records), for the city picker.
    Q_INVOKABLE QVariantList cities() const;
    // Sends the (cropped) picture to "/warehouses/"; its address becomes
    // the branch's thumbnail. A failed upload changes nothing.
    Q_INVOKABLE void uploadThumbnail(const QString &path);

    // ---- Saving -------------------------------------------------------------
    // Whether the signed-in member may save branches.
    Q_INVOKABLE bool canSave() const;
    // Sends the current branch: the server's copy replaces it, joins the
    // hub's list and the store ("Warehouse saved"); without a reply it is
    // kept here ("Connection error. Saved locally."); a refusal shows the
    // server's message and changes no list.
    QCoro::Task<bool> save();
    // The form's Save: the right, a name, then save().
    Q_INVOKABLE void submit();
    // Sends every branch of the hub's list that the server does not hold,
    // one after another; a second call while one runs sends nothing.
    QCoro::Task<> saveAll();
    // Sends one such branch. True when the server took it.
    QCoro::Task<bool> saveOld(Warehouse branch);

Q_SIGNALS:
    void warehouseChanged();
    void flagsChanged();
    void filtersChanged();
    void pagingChanged();
    // A save the server took.
    void saved();

private:
    DataController *data() const;
    MessageService *messages() const;
    qint64 currentShopId() const;
    void setLoading(bool on);
    void setBusy(bool on);
    void setLookup(bool running, bool failed);
    // Stores the branch (a copy kept here gets its local key) on a worker;
    // the stored branch comes back.
    QCoro::Task<Warehouse> store(Warehouse branch);
    void settle(const Warehouse &sent, const Warehouse *placed) const;
    QCoro::Task<> forgetStored(QString localKey);
    void edited();

    Dependencies m_uses;
    Warehouse m_warehouse;
    Pagination m_pagination;
    bool m_loading = false;
    bool m_busy = false;
    bool m_lookingUp = false;
    bool m_lookupFailed = false;
    bool m_resending = false;
    QString m_searchText;
    double m_warehousesTotal = 0;
};
