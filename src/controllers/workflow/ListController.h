#pragma once

#include "controllers/ChartFetch.h"
#include "controllers/workflow/KindTraits.h"
#include "controllers/workflow/QueryMap.h"
#include "models/shop/Pagination.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class DataController;
struct ApiRefusal;
class KvContainer;
class MessageService;
class OrderController;
class ShopController;
class Translator;
class UploadProvider;
namespace objectbox {
class ObjectBox;
}

// What a workflow list uses, handed over at start-up.
struct ListDependencies
{
    DataController *data = nullptr;
    ShopController *shops = nullptr;
    std::shared_ptr<objectbox::ObjectBox> objects = {};
    // The kind's container ("returns", "deliveries"), read once at start.
    KvContainer *container = nullptr;
    // The data import's marks of records the server has not accepted yet
    // (ImportOutbox); none: saves mark nothing.
    KvContainer *outbox = nullptr;
    MessageService *messages = nullptr;
    // The translator whose language change tells the cards again; required
    // by the kinds whose cards are told in words.
    Translator *translator = nullptr;
    // The current moment (date windows, references).
    std::function<QDateTime()> now = {};
    // This till's tag (tillTag), which ends the references made here; none:
    // they end with their count.
    QString till = {};
    // Whether the signed-in member sees every branch of the shop.
    std::function<bool()> isShopAdmin = {};
    // The branches chosen with the branch button (their ids).
    std::function<QList<qint64>()> chosenBranches = {};
    // Whether the signed-in member may take `action` ("create", "update")
    // on `resource`; unset, every action is allowed.
    std::function<bool(const QString &action, const QString &resource)> can = {};
    // The service's address, on whose host exports are built, and the web
    // host of share links.
    QUrl serviceBase = {};
    QString webHost = QStringLiteral("quorvel.com");
    // The language code of the language setting; none: "en".
    std::function<QString()> language = {};
    // The signed-in user's id; none (or 0): nobody is signed in.
    std::function<qint64()> signedInUserId = {};
    // The shop's order tables, which a customer's orders open narrowed to
    // that customer; none: the orders page opens as it was.
    OrderController *orders = nullptr;
    // The forms' picture uploads (a partner's photo, a promotion's banner);
    // required by the kinds whose forms upload one.
    UploadProvider *uploads = nullptr;

    QDateTime currentTime() const { return now ? now() : QDateTime::currentDateTime(); }
    bool allows(const QString &action, const QString &resource) const
    {
        return !can || can(action, resource);
    }
};

// What a workflow list is whatever its kind: its filters, search, date
// range, status tab, paging records and flags, and the work that reads no
// record of its own. The controllers' shared base (WorkflowController)
// reaches a kind's list through this; ListController<R> does the work.
class ListFrame
{
public:
    enum class Change { Record, Flags, Filters, List, Total, Paging };

    explicit ListFrame(ListDependencies uses);
    virtual ~ListFrame();
    ListFrame(const ListFrame &) = delete;
    ListFrame &operator=(const ListFrame &) = delete;

    const ListDependencies &uses() const { return m_uses; }
    // Told of every change of state.
    std::function<void(Change)> changed = {};

    // ---- State ----------------------------------------------------------------
    QHash<QString, QList<FilterChoice>> chosen;
    QList<qint64> statuses;
    QString search;
    bool filterByDate = false;
    bool filterByStatus = false;
    QDateTime dateStart;
    QDateTime dateEnd;
    // The status tab; noStatus for all.
    static constexpr qint64 noStatus = -100;
    qint64 statusTab = noStatus;
    Pagination pagination;
    Pagination localPagination;

    bool fetching() const { return m_fetching; }
    bool localFetching() const { return m_localFetching; }
    bool loading() const { return m_loading; }
    bool reloading() const { return m_reloading; }
    // On while a shown record is fetched again (a pull on its page).
    void setReloading(bool on) { setFlag(m_reloading, on); }
    // How many records the list counts: the local store's in the offline
    // mode, else the server's.
    qint64 shownTotal() const;

    // The resource the rights name, and what console lines call the list.
    virtual QString resource() const = 0;
    virtual QString many() const = 0;
    // The amount total of the list: the server's, or offline the sum of
    // the amounts of the records the list last showed.
    virtual double total() const = 0;

    // The current filters, search and branch rule, as the queries and the
    // selection read them.
    ListFilters snapshot() const;
    // The branch a new record of the current staff member takes: none (0)
    // for one who sees every branch, else the member's own, so that the
    // member's list keeps it.
    qint64 newRecordBranch() const;
    // Clears every filter, the search and the status tab, and starts both
    // paging records again (the server's `perPage` and "updated_at" first).
    void resetFilters();
    // The same, keeping the filters of `kept`.
    void resetFiltersKeeping(const QStringList &kept);
    void resetPaging();
    void toggle(const QString &key, const FilterChoice &choice);
    void toggleStatus(qint64 status);
    // The values of the filter chips, in filter order.
    struct Chip
    {
        QString key;
        QString text;
        qint64 id = 0;
        // Empty: the chips' own colour.
        QString color = {};
        QString image = {};
    };
    QList<Chip> chips() const;
    // The filter sheet's pickers (those of the wide layout with `wide`).
    virtual QList<FilterPicker> pickers(bool wide) const = 0;
    // A status number's name.
    virtual QString statusText(qint64 status) const = 0;
    void removeChip(const QString &key, qint64 id);

    // The record kept under the kind's key becomes the current one.
    virtual void restore() = 0;
    // The next server page, merged into the hub's list; true at once (also
    // when nothing is sent: the end was reached or a page is in flight).
    virtual QCoro::Task<bool> searchFromServer(qint64 shopId) = 0;
    // The next local page of the shop into the hub's list, with the count.
    virtual QCoro::Task<> loadLocal(qint64 shopId) = 0;
    // Whether a fresh start first drops from the hub's list what the
    // filters no longer keep (dropUnselected).
    virtual bool startsFromSelection() const = 0;
    virtual void dropUnselected(qint64 shopId) = 0;

    // The filter keys, in the kind's order; "statuses" always.
    QueryMap filterQuery() const;
    QueryMap listQuery(const Pagination &paging, qint64 shopId) const;

    // Deletes the record of `id` on the server under the loader; true when
    // the server took it. The hub's list is left to the callers' reload.
    QCoro::Task<bool> remove(qint64 id);

    QList<ChartTab> tabs() const;
    QueryMap statisticsQuery(const QString &group, qint64 shopId, const QString &dateType = {}) const;
    // Without a date range, the window is that of `dateType`, else of `group`.
    ChartFetch chart(const QString &group, qint64 shopId, const QString &dateType = {}) const;
    QCoro::Task<std::optional<QList<Ordinal>>> points(
        QString group, qint64 shopId, QString dateType = {}) const;
    QString listExportUrl(qint64 shopId) const;
    QString figuresExportUrl(qint64 shopId) const;
    // The message bars handed over, else the process's.
    MessageService *messages() const;

protected:
    // The kind's rules that read no record (its KindTraits).
    virtual const KindRules &rules() const = 0;
    void tell(Change change) const;
    void setFlag(bool &flag, bool on);
    // A step or a cancel the server did not take: its message, else why.
    void tellRefused(const ApiRefusal &refusal) const;
    QString currency() const;

    ListDependencies m_uses;
    bool m_fetching = false;
    bool m_localFetching = false;
    bool m_loading = false;
    bool m_reloading = false;
    // Outlives the coroutines that check it: a reply arriving after the
    // owner went changes nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The state and the server work of one kind's workflow list, the same for
// every kind: filters, search, date range, status tab, the server's and the
// local store's paging records, the current record; the list query and its
// next page merged into the data hub; the local pages and counts; the
// selection the pages show; one record fetched; the multipart save and the
// resend of a record kept here; the next step and the cancel; the charts
// and the exports. Everything a kind does differently comes from its
// KindTraits value.
//
// Not a QObject (a template): its owner passes `changed` on as signals.
template<class R> class ListController : public ListFrame
{
public:
    ListController(KindTraits<R> traits, ListDependencies uses);
    ~ListController() override;

    const KindTraits<R> &traits() const { return m_traits; }

    const R &current() const { return m_current; }
    R &editCurrent() { return m_current; }
    void setCurrent(const R &record);
    QString resource() const override { return m_traits.resource; }
    QString many() const override { return m_traits.many; }
    double total() const override;

    QList<FilterPicker> pickers(bool wide) const override
    {
        return wide && !m_traits.widePickers.isEmpty() ? m_traits.widePickers : m_traits.pickers;
    }
    QString statusText(qint64 status) const override
    {
        return m_traits.statusLabel ? m_traits.statusLabel(status) : QString::number(status);
    }

    // ---- Start ---------------------------------------------------------------------
    void restore() override;

    // ---- The list --------------------------------------------------------------
    QCoro::Task<bool> searchFromServer(qint64 shopId) override;
    QCoro::Task<> loadLocal(qint64 shopId) override;
    bool startsFromSelection() const override { return m_traits.startsFromSelection; }
    void dropUnselected(qint64 shopId) override;
    // The rows of the hub's list whose records are of `shopId` (0: any)
    // and pass the filters; nothing is copied.
    QList<qsizetype> selectRows(qint64 shopId) const;
    // The hub's records of `shopId` (0: any) that pass the filters.
    QList<R> select(qint64 shopId) const;
    // What the list shows: select(), whose amounts make the offline total.
    QList<R> shown(qint64 shopId);
    // The same, or nothing when the rows are those the last call gave, of
    // the same shop and mode, and the hub has not changed since: a
    // keystroke that keeps the rows shown copies and compares nothing.
    std::optional<QList<R>> shownIfChanged(qint64 shopId);
    // The amount of `record`: its own, or for one never sent that has none,
    // the sum of its lines.
    double amountOf(const R &record) const;
    // That amount in the current shop's currency.
    QString amountText(const R &record) const;
    // One page of the wide table, apart from the list's own paging: the
    // server's page that `paging` names, with the filters; offline, the
    // hub's records that pass them, `paging.perPage` at a time. None when
    // the server gave no page.
    struct TablePage
    {
        QList<R> rows;
        Pagination paging;
    };
    // `preset` keys (a staff member's table) join this page's query only.
    // The page's figure (the server's, or offline the amounts of the rows
    // the filters keep) becomes the list's total, as a list page's does.
    QCoro::Task<std::optional<TablePage>> tablePage(Pagination paging, qint64 shopId, QueryMap preset = {});

    // ---- One record ------------------------------------------------------------------
    // The record of `key` from the hub, else (or with `refresh`) from the
    // server; no key: the current record. It becomes current unless another
    // record became current or was asked for meanwhile (it is still merged
    // into the hub and given back).
    QCoro::Task<std::optional<R>> getOne(QString key, bool refresh);
    // How many records were asked for with a key: an asking that is no
    // longer the last one names no record a page waits for.
    quint64 asks() const { return m_asks; }
    // Rises with every asking and every other record made current: a reply
    // whose asking saw the turn it ends on became current.
    quint64 turn() const { return m_turn; }
    // A reference "stem + n", tagged with the till's tag, held neither in
    // the hub nor in the store, n rising from `count`.
    QString freeReference(const QString &stem, qint64 count) const;
    // The same for references made by `make` from the count.
    QString freeReference(const std::function<QString(qint64)> &make, qint64 count) const;

    // ---- Saves, steps and the cancel ------------------------------------------------------
    // Saves the current record; what it was saved as, else none. `silent`
    // keeps a success to itself (failures are always told).
    QCoro::Task<std::optional<R>> save(bool silent = false);
    // Sends a record kept here once more; true when the server took it. A
    // record the server took under another reference leaves no copy under
    // its local one, here or in the store.
    QCoro::Task<bool> saveOld(R record);
    // Posts the record's next step, or the action at `path` when one is
    // given (a status a person chose); the reply takes the record's place
    // and is given back (none when the server refused, or never answered).
    QCoro::Task<std::optional<R>> action(R record, bool refresh, QString path = {});
    // The same for the cancel; a record the server never had is dropped
    // here and none is given back.
    QCoro::Task<std::optional<R>> cancel(R record);

    // ---- Links ------------------------------------------------------------------------
    // "https://<web host>/businesses/<shop>/<kind>/<key>" (+ the shop query).
    QString shareLink(const R &record, bool withQuery) const;

    // A save's outcome in the import's outbox: accepted clears the marks of
    // the record sent and of the server's copy, anything else marks the sent
    // one. Public for the kinds whose controllers save by themselves.
    void settle(const R &sent, const R *placed);

protected:
    const KindRules &rules() const override { return m_traits; }

private:
    void merge(const R &record, bool atFront);
    void keep(const R &record);
    bool sameRecord(const R &a, const R &b) const;
    // Keeps m_texts row for row with the hub's list as records arrive,
    // change and go.
    void followHub();
    void prepareTexts(qsizetype first, qsizetype last) const;
    void prepareAll() const;
    // The records at `rows` of the hub's list.
    QList<R> recordsAt(const QList<qsizetype> &rows) const;
    // The same; offline their amounts make the total.
    QList<R> shownAt(const QList<qsizetype> &rows);

    KindTraits<R> m_traits;
    R m_current {};
    // Rise with every asking (getOne with a key), and with every asking or
    // other record made current; the asking whose fetch is the latest out.
    quint64 m_asks = 0;
    quint64 m_turn = 0;
    quint64 m_latestFetch = 0;
    double m_total = 0;
    double m_localTotal = 0;
    // The search texts of the hub's records, row for row, and their shops.
    mutable SearchTexts m_texts;
    QList<QMetaObject::Connection> m_hubLinks;
    // Rises with every change the hub tells; what shownIfChanged gave last.
    quint64 m_hubChanges = 0;
    struct Shown
    {
        QList<qsizetype> rows;
        qint64 shopId = 0;
        bool offline = false;
        quint64 hubChanges = 0;
    };
    std::optional<Shown> m_shown;
};
