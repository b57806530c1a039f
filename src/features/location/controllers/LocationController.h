#pragma once

#include "core/RecordListModel.h"
#include "models/delivery/City.h"
#include "models/delivery/Country.h"
#include "models/delivery/Point.h"
#include "models/delivery/Quarter.h"
#include "models/delivery/Tariff.h"
#include "models/shop/Division.h"
#include "models/shop/Pagination.h"
#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>

#include <functional>

class KvContainer;
class LocationProvider;

// The places the forms offer without asking the server each time: the
// countries (container "country", opened when they are first read) and the
// cities with the lists beside them (container "location"). The cities come
// from the server a page at a time; every list is written back whole when
// it changes.
class LocationController : public QObject, public Singleton<LocationController>
{
    Q_OBJECT
    // The countries as rows of `country` values, and as a plain list for a
    // picker that filters in script.
    Q_PROPERTY(RecordListModelBase *countriesModel READ countriesModel CONSTANT)
    Q_PROPERTY(QVariantList countries READ countryValues NOTIFY countriesChanged)
    Q_PROPERTY(RecordListModelBase *cities READ citiesModel CONSTANT)
    Q_PROPERTY(bool complete READ complete NOTIFY changed)

public:
    struct Dependencies
    {
        KvContainer *location = nullptr; // "location"; none keeps the lists in memory
        std::function<KvContainer *()> country = {}; // opens "country" at its first use
        LocationProvider *server = nullptr; // the server's cities; required
    };

    explicit LocationController(Dependencies uses, QObject *parent = nullptr);
    ~LocationController() override;

    RecordListModel<Country> *countriesModel();
    QVariantList countryValues();
    const QList<Country> &countries();
    RecordListModel<City> *citiesModel() { return &m_cities; }
    const QList<City> &cities() const { return m_cities.records(); }
    const QList<Division> &divisions() const { return m_divisions; }
    const QList<Quarter> &quarters() const { return m_quarters; }
    const QList<Tariff> &tariffs() const { return m_tariffs; }
    const QList<Point> &points() const { return m_points; }

    Pagination pagination;
    bool complete() const { return pagination.to == 0; }

    // Adds the countries whose id is not listed yet: the rows of a server
    // page (JSON maps) or `country` values.
    Q_INVOKABLE void addCountries(const QVariantList &countries);
    // The country listed under `id`: an empty one (no name) when none is.
    // The id comes from script, where numbers are doubles.
    Q_INVOKABLE Country countryById(double id);

    // The next page of cities; a first page (current page 0) empties the
    // list before its rows come. Nothing is sent once `to` is 0; a refused
    // page changes nothing.
    QCoro::Task<> searchCityFromServer();
    // The same from the start: a fresh paging record first.
    Q_INVOKABLE void reloadCities();
    Q_INVOKABLE void moreCities();

Q_SIGNALS:
    void changed();
    void countriesChanged();

private:
    void restoreCountries();
    void storeCountries();
    void storeCities();

    Dependencies m_uses;
    KvContainer *m_countryBox = nullptr;
    bool m_countriesRestored = false;
    RecordListModel<Country> m_countries;
    RecordListModel<City> m_cities;
    QList<Division> m_divisions;
    QList<Quarter> m_quarters;
    QList<Tariff> m_tariffs;
    QList<Point> m_points;
};
