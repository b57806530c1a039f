#pragma once

// Start-up options for running the whole program over the fake server: its
// store in `folder`, no credential store of the system, plain http to the
// server on loopback, and a shown window.

#include "app/StartUp.h"
#include "support/FakeServer.h"

inline StartUp::Options programOptions(const QString &folder, const FakeServer &server)
{
    StartUp::Options o;
    o.dataFolder = folder;
    o.osCredentialStore = false;
    CloudSettings s;
    s.apiUrl = server.url(QStringLiteral("/api"));
    s.remoteConfigUrl = server.url(QStringLiteral("/config"));
    s.allowPlainHttp = true; // the fake server speaks plain http on loopback
    // The map's tiles and the geocoder: never the public servers.
    s.mapTilesUrl = server.url(QStringLiteral("/tiles")).toString() + QStringLiteral("?z={z}&x={x}&y={y}");
    s.geocoderUrl = server.url(QStringLiteral("/osm"));
    o.settings = s;
    o.showWindow = true;
    return o;
}
