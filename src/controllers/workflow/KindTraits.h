#pragma once

#include "controllers/workflow/QueryMap.h"
#include "controllers/workflow/SearchTexts.h"
#include "core/json/Json.h"
#include "core/json/JsonIn.h"
#include "models/shop/Pagination.h"
#include "services/ApiForm.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DataController;
class Json;
struct Endpoint;
struct Shop;
struct User;
struct Ordinal;
class JsonIn;
namespace objectbox {
class ObjectBox;
}

// One chosen value of a list filter: the record's own id (what the local
// store and the selection compare), the id the server is sent (a staff
// member's user id, else the same), and the name its tile and chip show.
struct FilterChoice
{
    Q_GADGET
    Q_PROPERTY(double id READ idValue)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString image MEMBER image)

public:
    qint64 id = 0;
    qint64 sent = 0;
    QString label = {};
    // What else the value stands for where a kind needs it (an offer's
    // "type:type_id").
    QString item = {};
    // What the filter tile shows under the first choice (a phone, a role,
    // a price) and its picture.
    QString detail = {};
    QString image = {};
    double idValue() const { return double(id); }
    bool operator==(const FilterChoice &) const = default;
};

// A chip of a list's active filters: the filter's key (kind), the value's
// id (index), its text, its colour and picture, as the chip row reads them.
struct FilterChip
{
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(double index MEMBER index)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(QString image MEMBER image)

public:
    QString kind = {};
    double index = 0;
    QString label = {};
    QString color = QStringLiteral("#2196F3");
    QString image = {};
    bool operator==(const FilterChip &) const = default;
};

// One picker of a filter sheet as the sheet draws it: the filter's key, the
// kind of its rows, the shown title, hint and tab (translated), the server
// list it pages with its query (the shop's id filled in), whether it reads
// the store offline and whether it offers the scanner.
struct PickerRow
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString hint MEMBER hint)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QVariantMap query MEMBER query)
    Q_PROPERTY(bool stored MEMBER stored)
    Q_PROPERTY(bool scan MEMBER scan)
    Q_PROPERTY(QString tab MEMBER tab)

public:
    QString key = {};
    QString kind = {};
    QString title = {};
    QString hint = {};
    QString path = {};
    QVariantMap query = {};
    bool stored = false;
    bool scan = false;
    QString tab = {};
    bool operator==(const PickerRow &) const = default;
};

// A card of a list's figures (FigureCardsGrid): its object name, caption
// and figure; a card that filters the list by a status tab has that tab's
// value and says whether it is the chosen one.
struct FigureCard
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString caption MEMBER caption)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString name = {};
    QString caption = {};
    QString text = {};
    int value = 0;
    bool selected = false;
    bool operator==(const FigureCard &) const = default;
};

// One filter of a workflow list: the query key its ids go under, its
// title (tile and statistics tab), its statistics group, the one-letter
// prefix of its chips (staff), and the picker kind that fills it.
struct FilterKey
{
    const char *key = "";
    const char *title = "";
    const char *group = "";
    const char *chip = "";
    const char *picker = "";
};

// One picker of a list's filter sheet: the filter key it fills, the kind of
// record its list shows ("status", "warehouse", "customer", "stock",
// "administrator", "receiver", "supplier", "payment_method", "sell"), its
// tile's title and hint while nothing is chosen, and where its rows come
// from: the server path with the keys its query adds to the picker's paging
// ("shop" and "shop_id" take the page's shop, "key=value" a value of its
// own), whether offline it reads the local store, and whether it scans.
struct FilterPicker
{
    enum class Tile {
        // The first choice's name over its detail.
        First,
        // Every choice's name joined, over the first one's detail.
        Joined,
        // `chosenTitle` over every choice's name joined.
        Listed,
    };
    const char *key = "";
    const char *kind = "";
    const char *title = "";
    const char *hint = "";
    const char *path = "";
    const char *query = "";
    bool stored = false;
    bool scan = false;
    Tile tile = Tile::First;
    const char *chosenTitle = "";
    // The one tab the list sits under ("Branches"); none.
    const char *tab = "";
};

// What a list's selection and its queries read of the controller at the
// moment they run.
struct ListFilters
{
    QString search = {};
    QList<qint64> statuses = {};
    // By filter key.
    QHash<QString, QList<FilterChoice>> chosen = {};
    bool filterByDate = false;
    QDateTime dateStart = {};
    QDateTime dateEnd = {};
    qint64 statusTab = -100;
    // The current staff member sees every branch; else only `ownBranch`
    // and the records of no branch (see `seesBranch`).
    bool allBranches = true;
    qint64 ownBranch = 0;
    // The branches chosen with the branch button (a branch without id is
    // 0); none chosen: every branch.
    QList<qint64> chosenBranches = {};

    // The record ids of one filter (the local store and the selection
    // compare these); empty when nothing is chosen.
    QList<qint64> ids(const QString &key) const
    {
        QList<qint64> out;
        for (const FilterChoice &c : chosen.value(key))
            out.append(c.id);
        return out;
    }
    QStringList words() const { return search.toLower().split(u' '); }
    SearchWords searchWords() const { return SearchWords(search.toLower()); }

    // The branch rule of every list of branch records: one who sees every
    // branch sees it; anyone else sees the records of their own branch and
    // those of no branch (0), which belong to the whole shop: supplies never
    // get one, online orders may come without one.
    static bool seesBranch(bool allBranches, qint64 ownBranch, qint64 recordBranch)
    {
        return allBranches || recordBranch == 0 || recordBranch == ownBranch;
    }
    bool seesBranch(qint64 recordBranch) const { return seesBranch(allBranches, ownBranch, recordBranch); }
};

// The part of a kind's traits that reads no record of it: what the list
// frame's compiled work (filters, chips, queries, charts, exports, paging)
// needs. KindTraits<R> holds the rest.
struct KindRules
{
    // ---- The server ---------------------------------------------------------
    const Endpoint *statistics = nullptr;
    // The export paths (after "/api") of the list and of its figures.
    QString exportPath = {};
    QString figuresExportPath = {};
    // Page sizes of the server and of the local store.
    qint64 serverPageSize = 20;
    qint64 localPageSize = 15;

    // ---- Filters, in the order the queries send them -----------------------
    QList<FilterKey> filters = {};
    // The query keys a status tab adds (and "statuses" it replaces).
    std::function<void(QueryMap &, qint64 statusTab)> statusTabKeys = {};
    // Keys the list query adds from the filters of that moment, after the
    // filters' own.
    std::function<void(QueryMap &, const ListFilters &)> moreKeys = {};
    // A status number's name (its chip).
    std::function<QString(qint64)> statusLabel = {};
    // The filters "Reset" keeps (the chosen branches…), and those of the
    // wide layout's "Reset" where it keeps more; the status tab and the
    // date switch always go, the statuses unless "statuses" is named.
    QStringList keptOnReset = {};
    // "Reset" leaves the search words as typed.
    bool resetKeepsSearch = false;
    // The filters shown elsewhere than in the chip row (the places a
    // delivery card highlights).
    QStringList chipless = {};
    // The date range, while it is on, is a chip of its own (after the
    // statuses').
    bool dateChip = false;

    // ---- Statistics -----------------------------------------------------------
    // The label of a chart point of `group`.
    std::function<QString(const QString &group, const JsonIn &value)> pointLabel = {};
    // A point counts the records of its row ("count", rows counting none
    // dropped) rather than summing their amounts.
    bool countsPoints = false;
    // "Today Returns", "This Week Returns"…, the four period charts.
    QStringList periodTitles = {};

    // ---- One status -------------------------------------------------------------
    // The list is narrowed by one status at a time (the status tab, noStatus
    // for all), sent as "status" and shown as a chip of its own, in place of
    // the chosen statuses sent as "statuses".
    bool singleStatus = false;
    // A status number's colour (its chip).
    std::function<QString(qint64)> statusColor = {};

    // ---- Saving -------------------------------------------------------------
    // The deletion by id; unset, a record cannot be deleted.
    const Endpoint *remove = nullptr;
    QString actionNotSent = {};
};

// Every way a workflow kind differs from another: its paths, keys, merge
// and reference rules, filters, messages, page sizes and rights (those that
// read no record in KindRules). The list frame (ListController) holds no
// rule of a kind of its own; a quirk of a kind is a value here.
template<class R> struct KindTraits : KindRules
{
    // The resource the rights name ("create", "process" … of it).
    QString resource = {};
    // What console lines call one record and the list.
    QString one = {};
    QString many = {};

    // ---- The server ---------------------------------------------------------
    const Endpoint *list = nullptr;
    const Endpoint *get = nullptr;
    const Endpoint *save = nullptr;
    const Endpoint *action = nullptr;
    // The cancel path; the record's id follows it.
    QString cancelPath = {};
    // The key of the list reply's "extra" holding the list's amount.
    QString totalKey = {};
    // The container and key of the record kept at start.
    QString container = {};
    QString containerKey = {};

    // ---- Filters, in the order the queries send them -----------------------
    // The lowered texts a record is searched by, worked out once as the
    // record joins the hub's list; always `searchTextCount` of them.
    std::function<QStringList(const R &)> searchTexts = {};
    qsizetype searchTextCount = 1;
    // The rows of a selection that pass the filters of that moment and the
    // search: the kind's rule made once from the filters and handed to
    // `Selection::keep`, which tests the shop and calls the rule for each
    // record with its search texts. A record that fails on its texts is
    // best refused before its own fields are read.
    std::function<QList<qsizetype>(const Selection<R> &, const ListFilters &)> selector = {};
    // A fresh start first drops from the hub's list the records the
    // filters no longer keep, so only matching rows show while the first
    // page comes.
    bool startsFromSelection = false;
    // The pickers of the filter sheet, in its order, and of the wide
    // layout's sheet where it differs (none: the same).
    QList<FilterPicker> pickers = {};
    QList<FilterPicker> widePickers = {};

    // ---- Records ------------------------------------------------------------
    // The key pages are opened by (a return's id, a delivery's reference).
    std::function<QString(const R &)> key = {};
    std::function<std::optional<qint64>(const R &)> serverId = {};
    std::function<qint64(const R &)> shopOf = {};
    std::function<bool(const R &)> hasLines = {};
    // The amount a record stands for, and the sum of its lines' amounts.
    std::function<double(const R &)> amount = {};
    std::function<double(const R &)> linesAmount = {};
    // The next step: its path, and whether there is one a person may take
    // (never one labelled "-").
    std::function<QString(const R &)> stepPath = {};
    std::function<bool(const R &)> hasStep = {};
    // The multipart save form.
    std::function<ApiForm(const R &)> form = {};
    // The form a record kept here is sent again with (saveOld); unset, the
    // save form.
    std::function<ApiForm(const R &)> resendForm = {};
    // Stores the record with its lines; forgets a never-sent one with its
    // lines.
    std::function<void(objectbox::ObjectBox &, const R &)> store = {};
    std::function<QCoro::Task<>(objectbox::ObjectBox &, R)> forget = {};
    // The local store's page and count of the shop under the filters.
    std::function<QCoro::Task<std::optional<Pagination>>(DataController &, qint64, Pagination, ListFilters)>
        localPage = {};
    std::function<QCoro::Task<qint64>(DataController &, qint64, Pagination, ListFilters)> localCount = {};
    // The records of the store's page `to` of the shop under the filters,
    // merged into the hub's list (the wide table's page offline, and the
    // list's next page where it is set in place of `localPage`); unset, the
    // table pages through what the hub holds.
    std::function<QCoro::Task<QList<R>>(DataController &, qint64, Pagination, ListFilters)> storedPage = {};
    // A stored reference already held here (the store's check).
    std::function<bool(objectbox::ObjectBox &, const QString &)> referenceStored = {};
    std::function<QString(const R &)> reference = {};
    // The data import's name of the kind, under which a save marks its
    // record (by `reference`) until the server accepts it; empty: the import
    // does not send the kind.
    QString outboxKind = {};

    // ---- One status -------------------------------------------------------------
    // The shop's counters this kind shows as tiles (FigureCard values).
    std::function<QList<FigureCard>(const Shop &)> counters = {};

    // ---- Contacts ------------------------------------------------------------
    // A registered user becomes the record's linked party (with the names
    // and numbers the contact gives), and the link goes again.
    std::function<void(R &, const User &)> link = {};
    std::function<void(R &)> unlink = {};

    // ---- Saving -------------------------------------------------------------
    // The JSON body a save posts; unset, the multipart `form`.
    std::function<Json(const R &)> body = {};
    // The success message; empty, a save says nothing when it succeeds.
    QString placed = {};
    // What the server saved is kept in the store too.
    bool storesSaved = true;
    // A saved record joins the hub's list at its top; off, in its place or
    // at the end.
    bool savedAtFront = true;
    // A save without a reply joins the hub's list all the same (off: a
    // record neither stored nor sent never looks saved).
    bool holdsUnsent = true;
    // A save without a reply keeps the record on this machine to be sent
    // again (saveOld), and says so; else it is held in memory only.
    bool keepsUnsent = false;
    QString unsentKept = {};
    // A refused save (and one the server could not pay for) still joins
    // the hub's list, at its top.
    bool holdsRefused = false;
    QString unsentHeld = {};

    // ---- Links --------------------------------------------------------------
    // "/businesses/<shop>/<shareKind>/<key>".
    QString shareKind = {};
    QString chatType = {};
};

// A list reply's figure under `key` of its "extra" (a number or its text),
// read as every amount is: a text that is no number ("NaN", "Infinity")
// is 0, never a "nan" total.
inline double pageTotal(const Json &extra, const QString &key)
{
    return extra.isObject() && extra.contains(key) ? decimalFromText(extra.value(key).textForm()).value_or(0)
                                                   : 0;
}
