#pragma once

// A scene: what the fake server answers and who is signed in, read from a
// JSON file (tools/scenes/*.json), so that pages can be looked at with data
// in them. The file:
//
//   {
//     "session": { "as": "owner", "admin": true,
//                  "user": { "id": 77, "name": "Amina" },
//                  "shop": { "id": 3, "name": "Chez Amina", "currency_code": "XAF" } },
//     "routes": [ { "name": "customers", "route": "/businesses/3/customers" }, "/profile",
//                 { "name": "stock-editor", "route": "/businesses/3/stocks", "tap": [ "stockTile_1" ] } ],
//     "replies": { "GET /api/customers": { "data": [ ... ], "meta": { ... } },
//                  "/api/v1/shops/3": { ... } },
//     "files": { "/pictures/avatar.png": "../../tests/widgets/gallery/pictures/avatar.png" },
//     "address_book": "contacts.vcf",
//     "map_tiles": true
//   }
//
// "session": "as" is "owner" (the shop's owner, with every right of the shop
// when "admin" holds), "buyer" (a signed-in user without a shop) or absent
// (signed out). "replies": a key is "METHOD /path" or "/path" (GET), the
// path as the server sees it; the value is the JSON body of a 200 reply, in
// which "{server}" stands for the fake server's address (pictures). "files":
// bytes served from files, named relative to the scene file. "routes": the
// routes rendered when none is given, each a route or a name and a route,
// with the controls to tap once the page is still ("tap") and the least
// time it takes to settle ("settle", milliseconds); "grab" (milliseconds):
// the page is taken that long after its last tap (or after the route, when
// it has none), still or not: a run shown on its way. "delays": by the key
// of a reply of "replies", the milliseconds it keeps its caller waiting.
// "address_book": a vCard file, relative to the scene file, taken as the
// address book the person allowed (so no page asks for it).
// "map_tiles": the map's tiles ("/tiles", where the program is aimed),
// drawn here for each place asked: blocks of houses and parks between
// streets that run on from tile to tile, and a river. Nothing is fetched.

#include "models/people/User.h"
#include "models/shop/Shop.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class FakeServer;

struct SceneShot
{
    QString name; // of the pictures; empty: named after the route
    QString route;
    // Controls tapped in turn, by object name, once the page is still (a
    // tile that opens its editor); "a|b" taps the first of a and b shown
    // (a phone tile, or the button of a table row at desktop width); "?a"
    // taps a only when it shows (a question asked once).
    QStringList taps;
    // Milliseconds the page is given at least before it counts as still
    // (a page that waits on a timer before it asks the server); 0: the
    // tool's own.
    int settleMs = 0;
    // Milliseconds after the last tap (after the route, when there is none)
    // the page is taken, at rest or not; 0: once it is still.
    int grabMs = 0;
};

struct SceneReply
{
    QByteArray method;
    QString path;
    QByteArray body; // "{server}" not yet filled
    QByteArray contentType = "application/json";
    int delayMs = 0;
};

class Scene
{
public:
    enum class Session { SignedOut, Owner, Buyer };

    // The scene of `file`; on a fault, none and `error` says what.
    static std::optional<Scene> load(const QString &file, QString *error);

    // Scripts every reply and file of the scene.
    void script(FakeServer &server) const;
    // Signs the scene's person in on the started program (their records'
    // "{server}" filled with `server`'s address) and opens the address book.
    void signIn(const FakeServer &server) const;

    Session session = Session::SignedOut;
    bool admin = false;
    User user;
    Shop shop;
    QList<SceneShot> shots;
    QList<SceneReply> replies;
    QString addressBook; // absolute; empty: none
    bool mapTiles = false;

private:
    // The session's records as the file gives them, "{server}" unfilled.
    QByteArray m_userJson;
    QByteArray m_shopJson;
};

// The picture of the map tile at zoom `z`, column `x` and row `y` (256 by
// 256, PNG) that a scene serves.
QByteArray drawnTile(int z, int x, int y);

// The file name a route's pictures take: "/businesses/3/customers?x=1"
// gives "businesses_3_customers".
QString shotName(const QString &route);
