/*
 * Loads fixtures.json and the PNG pictures from one folder at construction, then answers the
 * gallery's QML from memory. A lookup parses the held JSON text again, picks the entry by type and
 * key, and builds typed values through readJson. List models are built on first request and held
 * in m_lists under "kind/key", so asking again returns the same object. shared() creates the one
 * instance, and install() has to be called for an engine before its pictures can load there.
 */
#include "GalleryFixtures.h"

#include "core/RecordListModel.h"
#include "core/json/Json.h"
#include "core/json/JsonDoc.h"
#include "models/catalogue/Category.h"
#include "models/catalogue/Collection.h"
#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/people/Wish.h"
#include "models/shop/Promotion.h"
#include "models/shop/Sell.h"
#include "models/shop/Shop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QUrl>

namespace {

// "@in:<seconds>" texts become local date-times that far from `now`, in
// lists too.
Json withDates(const Json &value, const QDateTime &now)
{
    if (value.isString()) {
        const QString text = value.toText();
        // With `now` at 10:00, "@in:3600" gives 2026-03-14T11:00:00, and a negative number goes
        // back in time. Text after the mark that is not a number counts as 0, which is `now`
        // itself.
        if (text.startsWith(u"@in:"))
            return Json(now.addSecs(text.mid(4).toLongLong()).toString(Qt::ISODate));
        return value;
    }
    if (value.isObject()) {
        Json out = Json::object();
        for (const QString &key : value.keys())
            out.set(key, withDates(value.value(key), now));
        return out;
    }
    if (value.isArray()) {
        Json out = Json::array();
        for (qsizetype i = 0; i < value.size(); ++i)
            out.append(withDates(value.at(i), now));
        return out;
    }
    return value;
}

template<class T> QVariant readAs(const Json &value)
{
    // readJson takes text, so the part is written out as JSON again first.
    return QVariant::fromValue(readJson<T>(value.dump()));
}

} // namespace

GalleryFixtures &GalleryFixtures::shared(const QString &folder)
{
    // Kept for the whole run: every engine of the run reaches the same one.
    static GalleryFixtures *fixtures = [&folder] {
        // The folder counts on the first call; a later call with another folder still gets this
        // instance.
        auto *made = new GalleryFixtures(folder);
        // Without this an engine would own the singleton and delete it on closing, while other
        // engines still hold the same pointer.
        QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
        qmlRegisterSingletonType<GalleryFixtures>("QuorvelGallery", 1, 0, "Fixtures",
            [made](QQmlEngine *, QJSEngine *) -> QObject * { return made; });
        return made;
    }();
    return *fixtures;
}

GalleryFixtures::GalleryFixtures(QString folder)
    : m_folder(std::move(folder))
    // A fixed, whole moment: the pictures of every run look the same.
    , m_now(QDateTime(QDate(2026, 3, 14), QTime(10, 0)))
{
    QFile file(QDir(m_folder).filePath(QStringLiteral("fixtures.json")));
    if (file.open(QIODevice::ReadOnly))
        m_json = file.readAll();
    const QDir pictures(QDir(m_folder).filePath(QStringLiteral("pictures")));
    // The address comes from picture(), so QML asking for picture("bag") reaches bag.png.
    // completeBaseName() drops the last suffix alone: "a.b.png" is served as "a.b".
    for (const QFileInfo &info : pictures.entryInfoList({ QStringLiteral("*.png") }, QDir::Files)) {
        QFile bytes(info.filePath());
        if (bytes.open(QIODevice::ReadOnly))
            m_pictures.serve(QUrl(picture(info.completeBaseName())), bytes.readAll());
    }
}

// Defined here because deleting the models needs the full RecordListModelBase, which the header
// only declares.
GalleryFixtures::~GalleryFixtures() = default;

void GalleryFixtures::install(QQmlEngine &engine)
{
    m_pictures.install(engine);
}

QStringList GalleryFixtures::sections() const
{
    QStringList out;
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList({ QStringLiteral("*Section.qml") }, QDir::Files, QDir::Name))
        out.append(QUrl::fromLocalFile(dir.absoluteFilePath(name)).toString());
    return out;
}

QString GalleryFixtures::picture(const QString &name) const
{
    return QStringLiteral("https://gallery.test/pictures/") + name + QStringLiteral(".png");
}

QVariant GalleryFixtures::record(const QString &type, const QString &key) const
{
    const Json all = Json::parse(m_json);
    // Dates are turned before the typed reader sees them, since it works on finished text.
    const Json value = withDates(all.value(type).value(key), m_now);
    if (!value.isObject()) {
        qWarning().noquote() << "gallery: no" << type << key;
        return {};
    }
    if (type == u"shop")
        return readAs<Shop>(value);
    if (type == u"user")
        return readAs<User>(value);
    if (type == u"promotion")
        return readAs<Promotion>(value);
    if (type == u"product")
        return readAs<Product>(value);
    if (type == u"collection")
        return readAs<Collection>(value);
    if (type == u"wish")
        return readAs<Wish>(value);
    if (type == u"category")
        return readAs<Category>(value);
    qWarning().noquote() << "gallery: no reader for" << type;
    return {};
}

template<class T>
static QObject *galleryList(std::map<QString, std::unique_ptr<RecordListModelBase>> &lists,
    const QString &name, const Json &rows, qint64 (*keyOf)(const T &))
{
    // `rows` matters only while the slot is empty; afterwards the first model is returned as it
    // is.
    auto &slot = lists[name];
    if (!slot) {
        auto model = std::make_unique<RecordListModel<T>>(keyOf);
        QList<T> records;
        for (qsizetype i = 0; i < rows.size(); ++i)
            records.append(readJson<T>(rows.at(i).dump()));
        model->assign(records);
        slot = std::move(model);
    }
    // A parentless object returned to QML would belong to its garbage collector, but the map owns
    // this one.
    QQmlEngine::setObjectOwnership(slot.get(), QQmlEngine::CppOwnership);
    return slot.get();
}

QObject *GalleryFixtures::sells(const QString &key)
{
    const Json rows = withDates(Json::parse(m_json).value(QStringLiteral("sells")).value(key), m_now);
    // The prefix keeps kinds apart: "sells/top" and "shops/top" are two entries.
    return galleryList<Sell>(
        m_lists, QStringLiteral("sells/") + key, rows, [](const Sell &s) { return s.id; });
}

QObject *GalleryFixtures::shops(const QString &key)
{
    const Json rows = Json::parse(m_json).value(QStringLiteral("shops")).value(key);
    return galleryList<Shop>(
        m_lists, QStringLiteral("shops/") + key, rows, [](const Shop &s) { return s.id; });
}

QObject *GalleryFixtures::collections(const QString &key)
{
    const Json rows = Json::parse(m_json).value(QStringLiteral("collections")).value(key);
    // An entry without an id gets key 0.
    return galleryList<Collection>(m_lists, QStringLiteral("collections/") + key, rows,
        [](const Collection &c) { return c.id.value_or(0); });
}

QObject *GalleryFixtures::categories(const QString &key)
{
    const Json rows = Json::parse(m_json).value(QStringLiteral("categories")).value(key);
    return galleryList<Category>(m_lists, QStringLiteral("categories/") + key, rows,
        [](const Category &c) { return c.id.value_or(0); });
}

QString GalleryFixtures::folderFor(const QString &qmlFile)
{
    const QFileInfo info(qmlFile);
    if (!info.exists())
        return {};
    const QString folder = info.absolutePath();
    return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("fixtures.json"))) ? folder : QString();
}

#include "moc_GalleryFixtures.cpp"
