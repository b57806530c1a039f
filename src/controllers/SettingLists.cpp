// The reference lists of SettingController that come from the server and
// are kept in the container "settings", the price calculator's choices, and
// the status tables of the business lists, read in the current language.
#include "controllers/SettingController.h"

#include "controllers/AuthController.h"
#include "controllers/CategoryCache.h"
#include "controllers/DataController.h"
#include "core/RecordRows.h"
#include "core/i18n/Translator.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "models/catalogue/Category.h"
#include "models/sales/Order.h"
#include "models/support/StatusColours.h"
#include "platform/kvstore/KvContainer.h"
#include "providers/HomeProvider.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// Languages are matched by code. Being a plain function, this overload wins over the template
// below when mergeSettingRows passes a Language.
QString settingRowKey(const Language &language)
{
    return language.code;
}

// The id may be a plain number or an optional one, so the branch is picked at compile time. A row
// whose optional id is unset gets an empty key, which mergeSettingRows reads as "matches nothing".
template<class T> QString settingRowKey(const T &row)
{
    if constexpr (std::is_same_v<std::decay_t<decltype(row.id)>, std::optional<qint64>>)
        return row.id ? QString::number(*row.id) : QString();
    else
        return QString::number(row.id);
}

// Each row replaces the one of its key where it stands, or is appended.
template<class T> void mergeSettingRows(QList<T> &into, const QList<T> &rows)
{
    // With rows 1, 2, 3 held and 2, 4 arriving, the result is 1, the new 2, 3, 4: held rows the
    // reply does not mention stay. The search covers rows appended in this same loop, so of two
    // arriving rows with one key the later one wins.
    for (const T &row : rows) {
        const QString key = settingRowKey(row);
        auto at = std::find_if(
            into.begin(), into.end(), [&](const T &held) { return settingRowKey(held) == key; });
        // Two rows without an id share the empty key. Without the second test one would overwrite
        // the other; with it both are appended.
        if (at != into.end() && !key.isEmpty())
            *at = row;
        else
            into.append(row);
    }
}

// One row of "/types": the shop type and the catalogue category it also is.
struct ShopTypeRow
{
    ShopType type;
    Category category;
    // Both parts are read from the same JSON object; the brace order must follow the members'
    // order, type before category.
    static ShopTypeRow fromJson(const JsonIn &in)
    {
        return { ShopType::fromJson(in), Category::fromJson(in) };
    }
};

// Shared by restoreLists and searchTypeFromServer: a list written under one key is only found
// again under the same one.
const QString kTypesKey = u"types"_s;
const QString kSettingsReduction = u"reduction_type"_s;
const QString kSettingsProfit = u"profit_type"_s;

// The label is translated when the entry is built, so a table handed out earlier keeps its old
// language until it is asked for again.
QVariantMap tableEntry(qint64 id, const char *label, const QString &color)
{
    return { { u"id"_s, id }, { u"label"_s, tr_(label) }, { u"color"_s, color } };
}

// Qt reads eight digits as #AARRGGBB, so the leading FF makes this opaque.
const QString kBlack = u"#FF000000"_s;

} // namespace

// The code is what a server row is matched by: a row with code "fr" takes the place of the French
// one here instead of being listed beside it.
QList<Language> SettingController::builtInLanguages()
{
    Language en;
    en.code = u"en"_s;
    en.title = u"English"_s;
    en.iso = u"en-US"_s;
    Language fr;
    fr.code = u"fr"_s;
    fr.title = u"Français"_s;
    fr.iso = u"fr-FR"_s;
    return { en, fr };
}

DataController *SettingController::data() const
{
    return m_data;
}

AuthController *SettingController::auth() const
{
    return m_auth;
}

CategoryCache *SettingController::categoryCache() const
{
    return m_categories;
}

// Writes the whole list as one JSON text, not just the rows that came in, so callers pass the list
// after merging. Without a container the list lives in memory only.
template<class T> void SettingController::keepList(const QString &key, const QList<T> &rows)
{
    if (m_settingsBox)
        m_settingsBox->write(key, jsonArrayOf(rows).dump());
}

// Fills the lists from what keepList wrote in an earlier run. A list restored with rows counts as
// held, so fetchList makes no request for it until something clears that flag, as refreshRoles
// does for the roles. The paging records are not restored.
void SettingController::restoreLists()
{
    if (!m_settingsBox)
        return;
    const auto restore = [this](auto &list, const QString &key) {
        using Row = typename std::decay_t<decltype(list.rows)>::value_type;
        // The row type is taken from the list itself, so one lambda serves lists of different
        // types. When nothing comes back from the container, the rows and the held flag stay as
        // they were.
        if (std::optional<QList<Row>> stored = storedList<Row>(m_settingsBox, key, BadEntry::SkipsEntry)) {
            list.rows = *stored;
            list.held = true;
        }
    };
    restore(m_languages, u"languages"_s);
    restore(m_attributes, u"attributes"_s);
    restore(m_occasions, u"occasions"_s);
    restore(m_interests, u"interests"_s);
    restore(m_transporters, u"transporters"_s);
    restore(m_roles, u"roles"_s);
    restore(m_shopTypes, kTypesKey);
    // Only restored roles go to the hub; otherwise an unfilled list would replace whatever roles
    // it has.
    if (m_roles.held)
        if (DataController *hub = data())
            hub->setStaffRoles(m_roles.rows);
    Q_EMIT listsChanged();
}

// Starts a request for one list unless it is already on its way, the list is held with rows, or
// there is no provider. It returns true in each case, so the result says nothing about success;
// the outcome is announced by listsChanged. The list is named by a member pointer, so that the
// coroutine can find it again through the guarded controller after the wait.
template<class T>
bool SettingController::fetchList(ReferenceList<T> SettingController::*member, const QString &path,
    const QString &key, Json extra, bool replace)
{
    ReferenceList<T> &list = this->*member;
    // The built-in languages are no reason not to ask for the server's.
    if (list.loading || (list.held && !list.rows.isEmpty()) || !m_home)
        return true;
    // Set before the coroutine starts, so a second call during the wait returns above instead of
    // sending the same request twice.
    list.loading = true;
    Json query = list.paging.toJson();
    for (const QString &name : extra.keys())
        query.set(name, extra.value(name));
    // The lambda captures nothing on purpose: a coroutine copies its parameters into its own
    // frame, while captures live in the lambda object, which is gone once fetchList returns.
    auto run = [](QPointer<SettingController> self, HomeProvider *home,
                   ReferenceList<T> SettingController::*member, QString path, QString key, Json query,
                   bool replace) -> QCoro::Task<> {
        // The roles have a row of their own; every other list is named by its path.
        auto request = path == QLatin1String(endpoints::home::getRoles.path)
            ? home->getRoles<Page<T>>(std::move(query))
            : home->getData<Page<T>>(path, std::move(query));
        const ApiResult<Page<T>> reply = co_await request;
        if (!self)
            co_return;
        // Taken only after the check on self: the controller may have been destroyed during the
        // wait, and its lists with it.
        ReferenceList<T> &list = self.data()->*member;
        list.loading = false;
        // A failed reply leaves the rows and the paging record as they were.
        if (reply.ok()) {
            if (reply->meta)
                list.paging = *reply->meta;
            // Replacing drops rows the server no longer lists and is used for the roles. The other
            // lists merge, so rows known before stay.
            if (replace)
                list.rows = reply->data;
            else
                mergeSettingRows(list.rows, reply->data);
            // An empty reply marks the list as held too, but the test at the top also wants rows,
            // so the next call asks again.
            list.held = true;
            self->keepList(key, list.rows);
            // The staff pages read the roles from the hub.
            if constexpr (std::is_same_v<T, Role>)
                if (DataController *hub = self->data())
                    hub->setStaffRoles(list.rows);
        }
        // Sent after a failure as well, since the loading flag has changed either way.
        Q_EMIT self->listsChanged();
    };
    startDetached(
        run(QPointer<SettingController>(this), m_home, member, path, key, std::move(query), replace),
        u"settings: "_s + path);
    Q_EMIT listsChanged();
    return true;
}

namespace {
Json withCounts()
{
    Json extra = Json::object();
    extra.set(u"with_counts", Json(u"1"_s));
    return extra;
}
} // namespace

bool SettingController::searchLanguagesFromServer()
{
    return fetchList(&SettingController::m_languages, u"/languages"_s, u"languages"_s, withCounts(), false);
}

bool SettingController::searchRolesFromServer()
{
    return fetchList(&SettingController::m_roles, QString::fromLatin1(endpoints::home::getRoles.path),
        u"roles"_s, withCounts(), true);
}

// Going from no language to "en" only records it; going from "en" to "fr" counts as a switch.
void SettingController::refreshRoles()
{
    // The server names the roles in the language asked for: a switch asks
    // for them again, signed in. The first language set is no switch.
    const QString language = Translator::instance()->localeName();
    const bool switched = !m_rolesLanguage.isEmpty() && m_rolesLanguage != language;
    m_rolesLanguage = language;
    if (!switched)
        return;
    // Without this fetchList would take the old names as good enough. The rows themselves stay on
    // show until the reply replaces them. When nobody is signed in the flag stays cleared, so the
    // next search after signing in asks the server.
    m_roles.held = false;
    AuthController *session = auth();
    if (session && session->isLogged())
        searchRolesFromServer();
}

bool SettingController::searchAttributesFromServer()
{
    // Only the attributes of no shop.
    Json extra = Json::object();
    // The value sent is the text "null", not a JSON null.
    extra.set(u"shop_id", Json(u"null"_s));
    return fetchList(
        &SettingController::m_attributes, u"/attributes"_s, u"attributes"_s, std::move(extra), false);
}

bool SettingController::searchTransportersFromServer()
{
    return fetchList(
        &SettingController::m_transporters, u"/transporters"_s, u"transporters"_s, withCounts(), false);
}

bool SettingController::searchOccasionsFromServer()
{
    return fetchList(&SettingController::m_occasions, u"/occasions"_s, u"occasions"_s, withCounts(), false);
}

bool SettingController::searchInterestsFromServer()
{
    return fetchList(&SettingController::m_interests, u"/interests"_s, u"interests"_s, withCounts(), false);
}

void SettingController::loadGiftChoices()
{
    searchOccasionsFromServer();
    searchInterestsFromServer();
}

// Asks for one page of shop types and feeds both the list here and the category cache. The result
// is true when a page was taken in or when there was nothing to ask, and false when the request
// failed or the controller went away during the wait.
QCoro::Task<bool> SettingController::searchTypeFromServer(bool reload, qint64 shopId)
{
    // After the last page, and while a page is on its way, only a reload asks.
    if (!m_home || (!reload && (m_shopTypes.paging.to == 0 || m_shopTypes.loading)))
        co_return true;
    if (reload)
        m_shopTypes.paging = pageOf(1000);
    // Noted before the request, because the reply's paging record overwrites the current page
    // before the rows are merged.
    const bool firstPage = m_shopTypes.paging.currentPage == 0;
    m_shopTypes.loading = true;
    Q_EMIT listsChanged();
    Json query = m_shopTypes.paging.toJson();
    // A shop id of 0 or less means no shop filter.
    if (shopId > 0)
        query.set(u"shop_id", Json(QString::number(shopId)));
    QPointer<SettingController> self(this);
    auto request = m_home->getData<Page<ShopTypeRow>>(u"/types"_s, std::move(query));
    const ApiResult<Page<ShopTypeRow>> reply = co_await request;
    if (!self)
        co_return false;
    m_shopTypes.loading = false;
    if (!reply.ok()) {
        Q_EMIT listsChanged();
        co_return false;
    }
    // The old rows are cleared only once a good reply is here, so a failed reload leaves the list
    // filled. Later pages are merged into the earlier ones.
    if (firstPage)
        m_shopTypes.rows.clear();
    if (reply->meta)
        m_shopTypes.paging = *reply->meta;
    QList<ShopType> types;
    QList<Category> categories;
    for (const ShopTypeRow &row : reply->data) {
        types.append(row.type);
        categories.append(row.category);
    }
    mergeSettingRows(m_shopTypes.rows, types);
    m_shopTypes.held = true;
    keepList(kTypesKey, m_shopTypes.rows);
    // The categories join those other screens met: the cache keeps them all.
    if (CategoryCache *cache = categoryCache())
        cache->put(categories);
    Q_EMIT listsChanged();
    co_return true;
}

// The id arrives as a double and is cut to a whole number, 12.7 becoming 12.
void SettingController::loadShopTypes(bool reload, double shopId)
{
    startDetached(searchTypeFromServer(reload, qint64(shopId)), u"settings: the shop types"_s);
}

void SettingController::loadData()
{
    loadReferenceLists();
    AuthController *session = auth();
    if (session && session->isLogged() && !session->isLoadingUser())
        startDetached(session->loadUser(), u"settings: the user's profile"_s);
}

// Only the roles need a signed-in user. Occasions and interests are not asked for here;
// loadGiftChoices does that. Lists already held cost no request, as fetchList returns at once.
void SettingController::loadReferenceLists()
{
    loadShopTypes();
    searchAttributesFromServer();
    AuthController *session = auth();
    if (session && session->isLogged())
        searchRolesFromServer();
    searchLanguagesFromServer();
    searchTransportersFromServer();
}

QVariantList SettingController::languageList() const
{
    return recordRows(m_languages.rows);
}

QVariantList SettingController::roleList() const
{
    return recordRows(m_roles.rows);
}

QVariantList SettingController::shopTypeList() const
{
    return recordRows(m_shopTypes.rows);
}

QVariantList SettingController::attributeList() const
{
    return recordRows(m_attributes.rows);
}

QVariantList SettingController::transporterList() const
{
    return recordRows(m_transporters.rows);
}

QVariantList SettingController::occasionList() const
{
    return recordRows(m_occasions.rows);
}

QVariantList SettingController::interestList() const
{
    return recordRows(m_interests.rows);
}

void SettingController::setReductionType(const QString &type)
{
    keepChosenType(kSettingsReduction, type);
    Q_EMIT listsChanged();
}

void SettingController::setProfitType(const QString &type)
{
    keepChosenType(kSettingsProfit, type);
    Q_EMIT listsChanged();
}

// ---------------------------------------------------------------- tables

QVariantList SettingController::purchaseStatuses() const
{
    return { tableEntry(-1, "Canceled", statusColour::red()),
        tableEntry(0, "Created", statusColour::orange()), tableEntry(1, "Validated", u"#FFB2FF59"_s),
        tableEntry(2, "Delivered", statusColour::green()) };
}

// The expenses and supplies share the returns' statuses.
QVariantList SettingController::expenseStatuses() const
{
    return returnStatusList();
}

QVariantList SettingController::supplyStatuses() const
{
    return expenseStatuses();
}

QVariantList SettingController::promotionStatuses() const
{
    return { tableEntry(-1, "Cancelled", statusColour::red()),
        tableEntry(0, "Created", statusColour::deepOrange()),
        tableEntry(1, "Validated", statusColour::green()) };
}

QVariantList SettingController::trackableStatuses() const
{
    return { tableEntry(-2, "Bad", statusColour::red()), tableEntry(0, "Unsold", statusColour::orange()),
        tableEntry(1, "Sold", statusColour::green()) };
}

// The id -100 of "All" lies outside the statuses -1 to 2, so a filter can tell it from a real
// status. The suppliers' table uses the same id.
QVariantList SettingController::customerStatuses() const
{
    return { tableEntry(-100, "All", kBlack), tableEntry(-1, "Suspended", statusColour::red()),
        tableEntry(0, "Lead", statusColour::orange()), tableEntry(1, "Prospect", statusColour::lightGreen()),
        tableEntry(2, "Customer", statusColour::green()) };
}

QVariantList SettingController::supplierStatuses() const
{
    return { tableEntry(-100, "All", kBlack), tableEntry(0, "Inactive", statusColour::red()),
        tableEntry(1, "Active", statusColour::green()) };
}

// The list starts on Monday, so the index is QDate::dayOfWeek() minus one: Wednesday is day 3 and
// stands at index 2.
QStringList SettingController::weekDays() const
{
    return { tr_("Monday"), tr_("Tuesday"), tr_("Wednesday"), tr_("Thursday"), tr_("Friday"), tr_("Saturday"),
        tr_("Sunday") };
}

// Unlike the tables above, which are built on each call, these entries are held with their labels,
// so the labels must be made again after a language switch. The ids and the order stay.
void SettingController::relabelOrderStatuses()
{
    for (QVariant &entry : m_orderStatuses) {
        QVariantMap status = entry.toMap();
        status.insert(u"label"_s, Order::getStatusTextByStatus(status.value(u"id"_s).toLongLong()));
        // toMap() returned a copy, so the changed map has to be put back into the list.
        entry = status;
    }
}
