#include "scene/Scene.h"

#include "controllers/ContactController.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "support/FakeServer.h"
#include "support/ShopOwner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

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
        server.on(r.method, r.path, reply);
    }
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
        signInAsShopOwner(m_shopJson.isEmpty() ? shop : readJson<Shop>(filled(m_shopJson, address)), admin, person);
        break;
    }
    if (!addressBook.isEmpty())
        ContactController::instance()->bookRead(addressBook);
}
