#include "scene/Scene.h"

#include "controllers/ContactController.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "support/FakeServer.h"
#include "support/ShopOwner.h"

#include <algorithm>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// `json` with "{server}" standing for `address`.
QByteArray filled(QByteArray json, const QByteArray &address)
{
    return json.replace("{server}", address);
}

// "GET /api/customers" or "/api/customers".
bool splitKey(const QString &key, SceneReply &into)
{
    const qsizetype space = key.indexOf(u' ');
    into.method = space < 0 ? QByteArray("GET") : key.left(space).trimmed().toUpper().toLatin1();
    into.path = space < 0 ? key : key.mid(space + 1).trimmed();
    return into.path.startsWith(u'/') && !into.method.isEmpty();
}

} // namespace

QByteArray drawnTile(int z, int x, int y)
{
    constexpr int size = 256;
    // The town is laid out on the whole map's pixels at this zoom, so
    // streets and blocks meet across tile edges: blocks of 96 pixels with
    // streets of 12 between them, a wider avenue every fourth street.
    constexpr int block = 96;
    constexpr int street = 12;
    const qint64 left = qint64(x) * size;
    const qint64 top = qint64(y) * size;
    QImage tile(size, size, QImage::Format_RGB32);
    tile.fill(QColor(0xf2, 0xef, 0xe9));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    const auto floorDiv = [](qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    for (qint64 by = floorDiv(top, block); by * block < top + size; ++by)
        for (qint64 bx = floorDiv(left, block); bx * block < left + size; ++bx) {
            // The same block looks the same whichever tile draws it.
            const quint64 mix = quint64(bx * 73856093) ^ quint64(by * 19349663) ^ quint64(z * 83492791);
            const QColor ground = mix % 7 == 0 ? QColor(0xc8, 0xe6, 0xc9) // a park
                : mix % 3 == 0                 ? QColor(0xe0, 0xdb, 0xd3)
                                               : QColor(0xd9, 0xd0, 0xc9);
            const QRectF lot(double(bx * block - left) + street / 2.0,
                double(by * block - top) + street / 2.0, block - street, block - street);
            p.fillRect(lot, ground);
            if (mix % 7 != 0) {
                // Houses along the lot's edges.
                p.setPen(QPen(QColor(0xbc, 0xb3, 0xab), 1));
                p.setBrush(QColor(0xd0, 0xc6, 0xbe));
                for (int i = 0; i < 3; ++i) {
                    p.drawRect(QRectF(lot.left() + 6 + i * 26, lot.top() + 6, 20, 18));
                    p.drawRect(QRectF(lot.left() + 6 + i * 26, lot.bottom() - 24, 20, 18));
                }
            }
        }
    // The avenues, wider and yellow, over the streets' grid.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfc, 0xd6, 0xa4));
    for (qint64 ax = floorDiv(left, block * 4); ax * block * 4 < left + size; ++ax)
        p.drawRect(QRectF(double(ax * block * 4 - left) - street / 2.0 - 2, 0, street + 4, size));
    for (qint64 ay = floorDiv(top, block * 4); ay * block * 4 < top + size; ++ay)
        p.drawRect(QRectF(0, double(ay * block * 4 - top) - street / 2.0 - 2, size, street + 4));
    // Rivers winding down across the town, one every sixteen blocks.
    constexpr qint64 riverGap = block * 16;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xaa, 0xd3, 0xdf), 22, Qt::SolidLine, Qt::RoundCap));
    for (qint64 k = floorDiv(left - riverGap, riverGap); k * riverGap < left + size + riverGap; ++k) {
        QPainterPath river;
        for (int row = -8; row <= size + 8; row += 8) {
            const double across
                = double(k * riverGap + block * 6 - left) + 60 * std::sin(double(top + row) / 180.0);
            if (row == -8)
                river.moveTo(across, row);
            else
                river.lineTo(across, row);
        }
        p.drawPath(river);
    }
    p.end();
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    tile.save(&out, "PNG");
    return png;
}

QString shotName(const QString &route)
{
    QString name = route.mid(1).section(u'?', 0, 0);
    name.replace(u'/', u'_');
    return name.isEmpty() ? u"root"_s : name;
}

std::optional<Scene> Scene::load(const QString &file, QString *error)
{
    const auto refuse = [&](const QString &why) -> std::optional<Scene> {
        if (error)
            *error = file + u": "_s + why;
        return std::nullopt;
    };
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return refuse(in.errorString());
    Json root;
    try {
        root = Json::parse(in.readAll());
    } catch (const JsonError &e) {
        return refuse(QString::fromUtf8(e.what()));
    }
    if (!root.isObject())
        return refuse(u"not a JSON object"_s);

    Scene scene;
    const Json session = root.value(u"session");
    const QString as = session.value(u"as").toText();
    if (as == u"owner"_s)
        scene.session = Session::Owner;
    else if (as == u"buyer"_s)
        scene.session = Session::Buyer;
    else if (!as.isEmpty())
        return refuse(u"session \"as\" is \"owner\" or \"buyer\", not \"%1\""_s.arg(as));
    scene.admin = session.value(u"admin").toBool();
    try {
        if (session.value(u"user").isObject()) {
            scene.m_userJson = session.value(u"user").dump();
            scene.user = readJson<User>(scene.m_userJson);
        }
        if (session.value(u"shop").isObject()) {
            scene.m_shopJson = session.value(u"shop").dump();
            scene.shop = readJson<Shop>(scene.m_shopJson);
        }
    } catch (const JsonError &e) {
        return refuse(u"session: "_s + QString::fromUtf8(e.what()));
    }
    if (scene.session != Session::SignedOut && scene.user.id == 0)
        return refuse(u"a signed-in session needs a user with an id"_s);
    if (scene.session == Session::Owner && scene.shop.id == 0)
        return refuse(u"the owner's session needs a shop with an id"_s);

    const Json routes = root.value(u"routes");
    for (qsizetype i = 0; i < routes.size(); ++i) {
        const Json entry = routes.at(i);
        SceneShot shot;
        shot.route = entry.isString() ? entry.toText() : entry.value(u"route").toText();
        shot.name = entry.value(u"name").toText();
        shot.settleMs = int(entry.value(u"settle").toWhole());
        shot.grabMs = int(entry.value(u"grab").toWhole());
        const Json taps = entry.value(u"tap");
        for (qsizetype t = 0; t < taps.size(); ++t)
            shot.taps.append(taps.at(t).toText());
        if (!shot.route.startsWith(u'/'))
            return refuse(u"route %1 does not start with \"/\""_s.arg(i + 1));
        scene.shots.append(shot);
    }

    const Json replies = root.value(u"replies");
    for (const QString &key : replies.keys()) {
        SceneReply reply;
        if (!splitKey(key, reply))
            return refuse(u"reply \"%1\" is not \"METHOD /path\""_s.arg(key));
        reply.body = replies.value(key).dump();
        scene.replies.append(reply);
    }
    const Json delays = root.value(u"delays");
    for (const QString &key : delays.keys()) {
        SceneReply delayed;
        if (!splitKey(key, delayed))
            return refuse(u"delay \"%1\" is not \"METHOD /path\""_s.arg(key));
        auto held = std::find_if(scene.replies.begin(), scene.replies.end(),
            [&](const SceneReply &r) { return r.method == delayed.method && r.path == delayed.path; });
        if (held == scene.replies.end())
            return refuse(u"delay \"%1\" names no reply"_s.arg(key));
        held->delayMs = int(delays.value(key).toWhole());
    }

    const QDir here = QFileInfo(file).absoluteDir();
    const Json files = root.value(u"files");
    const QMimeDatabase types;
    for (const QString &key : files.keys()) {
        SceneReply reply;
        if (!splitKey(key, reply))
            return refuse(u"file \"%1\" is not \"/path\""_s.arg(key));
        QFile bytes(here.filePath(files.value(key).toText()));
        if (!bytes.open(QIODevice::ReadOnly))
            return refuse(u"file \"%1\": %2"_s.arg(bytes.fileName(), bytes.errorString()));
        reply.body = bytes.readAll();
        reply.contentType = types.mimeTypeForFile(bytes.fileName()).name().toLatin1();
        scene.replies.append(reply);
    }
    scene.mapTiles = root.value(u"map_tiles").toBool();
    if (const QString book = root.value(u"address_book").toText(); !book.isEmpty()) {
        scene.addressBook = here.absoluteFilePath(book);
        if (!QFileInfo::exists(scene.addressBook))
            return refuse(u"no address book %1"_s.arg(scene.addressBook));
    }
    return scene;
}

void Scene::script(FakeServer &server) const
{
    const QByteArray address = server.url().toString().toUtf8();
    for (const SceneReply &r : replies) {
        FakeReply reply;
        reply.contentType = r.contentType;
        reply.body = r.contentType == "application/json" ? filled(r.body, address) : r.body;
        reply.delayMs = r.delayMs;
        server.on(r.method, r.path, reply);
    }
    if (mapTiles)
        server.handle("GET", u"/tiles"_s, [](const FakeRequest &r) {
            FakeReply tile = FakeReply::text(drawnTile(
                r.queryValue(u"z"_s).toInt(), r.queryValue(u"x"_s).toInt(), r.queryValue(u"y"_s).toInt()));
            tile.contentType = "image/png";
            return tile;
        });
}

void Scene::signIn(const FakeServer &server) const
{
    const QByteArray address = server.url().toString().toUtf8();
    const User person = m_userJson.isEmpty() ? user : readJson<User>(filled(m_userJson, address));
    switch (session) {
    case Session::SignedOut:
        break;
    case Session::Buyer:
        signInAsBuyer(person);
        break;
    case Session::Owner:
        signInAsShopOwner(
            m_shopJson.isEmpty() ? shop : readJson<Shop>(filled(m_shopJson, address)), admin, person);
        break;
    }
    if (!addressBook.isEmpty())
        ContactController::instance()->bookRead(addressBook);
}
