/*
 * Serves lists of places from memory, filled from stored JSON and, for the cities, from server
 * pages. The constructor restores the cities and the smaller lists at once, while the countries
 * wait for restoreCountries, which their readers and addCountries call first. City pages arrive
 * through a coroutine steered by the public `pagination` record: each successful reply updates the
 * record, merges its rows and writes the list back.
 */
#include "features/location/controllers/LocationController.h"

#include "core/Required.h"
#include "core/json/Json.h"
#include "core/json/JsonError.h"
#include "core/json/StoredJson.h"
#include "core/messages/Detached.h"
#include "features/location/providers/LocationProvider.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"

#include <QDebug>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString kCountries = u"countries"_s;
const QString kCities = u"cities"_s;
const QString kDivisions = u"divisions"_s;
const QString kQuarters = u"quarters"_s;
const QString kTariffs = u"tariffs"_s;
const QString kPoints = u"points"_s;

// Leaves `into` untouched when the key yields no list; entries that cannot be read are skipped,
// not fatal to the rest.
template<class T> void restore(KvContainer *box, const QString &key, QList<T> &into)
{
    if (std::optional<QList<T>> stored = storedList<T>(box, key, BadEntry::SkipsEntry))
        into = std::move(*stored);
}

// A row of a server page, or a typed value handed back by a view.
std::optional<Country> countryFromView(const QVariant &value)
{
    // A typed value is taken as it is; anything else goes through JSON text, and a failed read
    // gives nullopt, which addCountries skips.
    if (value.metaType() == QMetaType::fromType<Country>())
        return value.value<Country>();
    try {
        return readJson<Country>(Json::fromVariant(value).dump());
    } catch (const JsonError &e) {
        qCDebug(lcControllers).noquote() << u"A country could not be read:"_s << QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

} // namespace

LocationController::LocationController(Dependencies uses, QObject *parent)
    : QObject(parent)
    , m_uses(std::move(uses))
    , m_countries([](const Country &c) { return c.idOrZero(); })
    , m_cities([](const City &c) { return c.id.value_or(0); })
{
    // searchCityFromServer uses this pointer without a check of its own.
    required(m_uses.server, "LocationController::server");
    KvContainer *box = m_uses.location;
    QList<City> cities;
    restore(box, kCities, cities);
    m_cities.assign(cities);
    restore(box, kDivisions, m_divisions);
    restore(box, kQuarters, m_quarters);
    restore(box, kTariffs, m_tariffs);
    restore(box, kPoints, m_points);
}

LocationController::~LocationController() = default;

void LocationController::restoreCountries()
{
    // Runs once, because assign() below replaces the rows: a second pass would drop countries
    // added in memory when there is no container.
    if (m_countriesRestored)
        return;
    m_countriesRestored = true;
    m_countryBox = m_uses.country ? m_uses.country() : nullptr;
    QList<Country> stored;
    restore(m_countryBox, kCountries, stored);
    m_countries.assign(stored);
}

RecordListModel<Country> *LocationController::countriesModel()
{
    restoreCountries();
    return &m_countries;
}

const QList<Country> &LocationController::countries()
{
    restoreCountries();
    return m_countries.records();
}

QVariantList LocationController::countryValues()
{
    restoreCountries();
    return m_countries.values();
}

void LocationController::storeCountries()
{
    // m_countryBox is null until restoreCountries has run, so a call before it would save nothing.
    if (m_countryBox)
        m_countryBox->write(kCountries, jsonArrayOf(m_countries.records()).dump());
}

void LocationController::storeCities()
{
    if (m_uses.location)
        m_uses.location->write(kCities, jsonArrayOf(m_cities.records()).dump());
}

void LocationController::addCountries(const QVariantList &countries)
{
    restoreCountries();
    bool added = false;
    for (const QVariant &value : countries) {
        const std::optional<Country> country = countryFromView(value);
        // Rows appended earlier in this loop count too: with 7 listed, the ids 5, 5, 7 add a
        // single row, 5.
        if (!country || m_countries.rowOf(country->idOrZero()))
            continue;
        m_countries.append({ *country });
        added = true;
    }
    if (!added)
        return;
    storeCountries();
    Q_EMIT countriesChanged();
}

Country LocationController::countryById(double id)
{
    restoreCountries();
    // The cast drops any fraction, so 12.0 looks up id 12.
    if (const std::optional<qsizetype> row = m_countries.rowOf(qint64(id)))
        return m_countries.at(*row);
    return {};
}

QCoro::Task<> LocationController::searchCityFromServer()
{
    Q_EMIT changed();
    if (pagination.to == 0)
        co_return;
    // The controller may be destroyed while the reply is awaited; no member may be touched before
    // this pointer is checked.
    QPointer<LocationController> self(this);
    // Noted before the wait, since `pagination` can be reset or replaced by the time the reply is
    // here.
    const bool firstPage = pagination.currentPage == 0;
    auto asking = m_uses.server->getCities<City>(pagination.toJson());
    const ApiResult<Page<City>> reply = co_await asking;
    if (!self)
        co_return;
    if (!reply.ok()) {
        qCDebug(lcControllers).noquote() << "error searching packages";
        qCDebug(lcControllers).noquote() << reply.errorMessage();
        co_return;
    }
    // Cleared only after a good reply, so a refused first page leaves the old cities in view.
    if (firstPage && !m_cities.records().isEmpty()) {
        qCDebug(lcControllers) << "clearing";
        m_cities.clear();
    }
    if (reply->meta)
        pagination = *reply->meta;
    for (const City &city : reply->data)
        m_cities.upsert(city);
    storeCities();
    Q_EMIT changed();
}

void LocationController::reloadCities()
{
    // Only the paging record is reset here; the listed cities stay until the first page arrives.
    pagination = Pagination();
    startDetached(searchCityFromServer(), u"Loading the cities"_s);
}

void LocationController::moreCities()
{
    startDetached(searchCityFromServer(), u"Loading the cities"_s);
}

#include "moc_LocationController.cpp"
