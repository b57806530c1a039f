#pragma once

#include "features/location/controllers/AddressController.h"
#include "features/location/controllers/LocationController.h"
#include "features/location/providers/LocationEndpoints.h"
#include "features/location/providers/LocationProvider.h"
#include "platform/ProgramServices.h"
#include "platform/kvstore/KvStore.h"
#include "utils/FeatureEntry.h"

// The saved addresses, and the places the forms offer: "country" opens when
// the countries are first read. (The map picker and its geocoder are
// start-up's, which keeps them to its end.)
inline void wireLocation(const FeatureWiring &w)
{
    KvStore *containers = w.store;
    w.put(std::make_unique<AddressController>(w.store->container(QStringLiteral("address"))));
    LocationController::Dependencies places;
    places.location = w.store->container(QStringLiteral("location"));
    places.country = [containers] { return containers->open(QStringLiteral("country")); };
    places.server = &w.services->need<LocationProvider>();
    w.put(std::make_unique<LocationController>(std::move(places)));
}

// The entry of the map search: its routes, the containers its state is kept in, its endpoint rows, its wiring
// and its services.
inline FeatureEntry locationEntry()
{
    using namespace entry;
    FeatureEntry e { QStringLiteral("location"),
        {
            route("/search-map", "SearchMapPage", "Location/SearchMapPage.qml"),
        },
        { QStringLiteral("location"), QStringLiteral("address") }, locationEndpoints() };
    e.wire = &wireLocation;
    e.services = [](ProgramServices &set) {
        set.putInstances<AddressController, LocationController, LocationProvider>();
    };
    return e;
}
