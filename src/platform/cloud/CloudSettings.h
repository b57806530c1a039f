#pragma once

#include <QString>
#include <QUrl>

// Deployment values of the cloud project and the service's web site. None of
// them is compiled in: they come from a configuration file and the
// environment, and every feature that uses one works (in a reduced way) when
// it is missing.
//
// Sources, later ones winning:
//   1. built-in defaults (addresses only; keys are empty),
//   2. the JSON file named by QUORVEL_CONFIG, else "quorvel.json" in the
//      program's configuration folder,
//   3. one environment variable per value (QUORVEL_WEB_HOST, ...).
struct CloudSettings
{
    QString webHost = QStringLiteral("quorvel.com"); // host of the service's own web site
    QUrl apiUrl; // the server's API address, ending in "/api"; empty: the web host's "/api"
    QString makerSite = QStringLiteral("https://quorvel.com"); // the maker's web site
    QUrl remoteConfigUrl; // remote configuration endpoint; empty: built-in defaults only
    QUrl shortLinkEndpoint; // base of the short-link REST interface; empty: long links are shared
    QString shortLinkDomain; // https prefix of the short links
    QUrl signInUrl; // the identity service's REST sign-in; empty: password sign-in only
    QUrl signInRefreshUrl; // its identity-token renewal; empty: tokens are not renewed
    QString appId = QStringLiteral("com.quorvel.app"); // package name and bundle id of the phone builds
    QString firebaseWebApiKey;
    QString androidPlaceKey;
    QString webPlaceKey;
    QString cloudApiKey;
    // The map: its tiles' address template ({z}, {x}, {y}), the reverse
    // geocoder's server, and a recorded NMEA log to play back as the
    // device's position (empty: the system's source).
    QString mapTilesUrl = QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png");
    QUrl geocoderUrl = QUrl(QStringLiteral("https://nominatim.openstreetmap.org"));
    QString positionLog;
    // Who recognises the photos of a photo search: "service" (the server)
    // or "device" (a comparison with the pictures this machine holds).
    QString imageMatching = QStringLiteral("service");
    // Development against a local server only: lets the API address be
    // plain http. Off, an http address is refused.
    bool allowPlainHttp = false;
    // The largest server reply read; 0: the client's own default.
    qint64 maxReplyBytes = 0;
    // The other bounds on what a server may make the program hold; 0: the
    // default of the part that holds it.
    qint64 maxPictureBytes = 0; // one downloaded picture
    qint64 maxImportErrorLines = 0; // error lines of an import reply kept to show
    qint64 maxStoredShops = 0; // the session's shops kept and stored
    qint64 maxStoredTemplates = 0; // printer templates kept and stored

    // Reads the file and the environment over the defaults. A file that is
    // missing is fine; one that cannot be read is named on the console (never
    // its contents: it holds keys) and skipped.
    static CloudSettings load();
    static CloudSettings load(const QString &file);

    QString webBase() const { return QStringLiteral("https://") + webHost; }
    QUrl apiBase() const { return apiUrl.isEmpty() ? QUrl(webBase() + QStringLiteral("/api")) : apiUrl; }
};
