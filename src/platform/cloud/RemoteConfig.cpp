#include "platform/cloud/RemoteConfig.h"

#include "platform/Log.h"
#include "platform/cloud/CloudSettings.h"

#include <QCoro/QCoroNetworkReply>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QtDebug>
#include <cmath>
#include <stdexcept>

namespace {

bool isPlainValue(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

QVariantMap plainValues(const QJsonObject &o)
{
    QVariantMap out;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QVariant v = it.value().toVariant();
        if (isPlainValue(v))
            out.insert(it.key(), v);
    }
    return out;
}

} // namespace

RemoteConfig::RemoteConfig(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_network(network)
{
}

void RemoteConfig::setCacheFile(const QString &path)
{
    m_cacheFile = path;
    loadCache();
}

void RemoteConfig::setDefaults(QVariantMap defaults)
{
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        if (!isPlainValue(it.value()))
            throw std::invalid_argument(
                "remote configuration default is not a text, number or flag: " + it.key().toStdString());
    }
    m_defaults = std::move(defaults);
}

QCoro::Task<bool> RemoteConfig::fetchAndActivate()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const bool fresh
        = m_fetchedAt.isValid() && m_fetchedAt.msecsTo(now) < qint64(m_settings.minimumFetchInterval.count());
    if (!m_endpoint.isEmpty() && !fresh) {
        if (!m_network)
            m_network = new QNetworkAccessManager(this);
        QNetworkRequest request(m_endpoint);
        request.setTransferTimeout(int(m_settings.fetchTimeout.count()));
        request.setRawHeader("Accept", "application/json");
        QPointer<RemoteConfig> self(this);
        QNetworkReply *reply = m_network->get(request);
        co_await reply;
        reply->deleteLater();
        if (!self)
            co_return false;
        if (reply->error() != QNetworkReply::NoError)
            throw std::runtime_error(
                "remote configuration fetch failed: " + reply->errorString().toStdString());
        const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
        if (!doc.isObject())
            throw std::runtime_error("remote configuration reply is not a JSON object");
        QJsonObject o = doc.object();
        if (o.value(QLatin1String("entries")).isObject())
            o = o.value(QLatin1String("entries")).toObject();
        m_fetched = plainValues(o);
        m_fetchedAt = now;
        saveCache();
    }
    if (m_fetched == m_active)
        co_return false;
    m_active = m_fetched;
    Q_EMIT activated();
    co_return true;
}

QVariant RemoteConfig::value(const QString &key) const
{
    auto it = m_active.constFind(key);
    if (it != m_active.cend())
        return *it;
    return m_defaults.value(key);
}

QString RemoteConfig::getString(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return v.toString();
}

bool RemoteConfig::getBool(const QString &key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QString) {
        // Remote values often arrive as texts; these are the ones that mean yes.
        static const QStringList yes { QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("t"),
            QStringLiteral("yes"), QStringLiteral("y"), QStringLiteral("on") };
        return yes.contains(v.toString().trimmed().toLower());
    }
    if (v.typeId() == QMetaType::Double)
        return v.toDouble() != 0;
    return v.toBool();
}

double RemoteConfig::getDouble(const QString &key) const
{
    // A text reads "nan" and "inf" as numbers: a minimum of "NaN" would let
    // every amount through, a fee of "Infinity" price everything at it.
    bool ok = false;
    const double d = value(key).toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

qint64 RemoteConfig::getInt(const QString &key) const
{
    const QVariant v = value(key);
    bool ok = false;
    const qint64 i = v.toLongLong(&ok);
    if (ok)
        return i;
    // A number past the whole numbers has no whole value: cast, it is
    // undefined.
    const double d = v.toDouble(&ok);
    constexpr double past = 9223372036854775808.0; // 2^63
    return ok && std::isfinite(d) && d > -past && d < past ? qint64(d) : 0;
}

void RemoteConfig::loadCache()
{
    m_fetched.clear();
    m_fetchedAt = {};
    if (m_cacheFile.isEmpty())
        return;
    QFile f(m_cacheFile);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    m_fetched = plainValues(o.value(QLatin1String("values")).toObject());
    const qint64 at = qint64(o.value(QLatin1String("fetched_at")).toDouble());
    if (at > 0)
        m_fetchedAt = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC);
    m_active = m_fetched;
}

void RemoteConfig::saveCache() const
{
    if (m_cacheFile.isEmpty())
        return;
    QSaveFile f(m_cacheFile);
    if (!f.open(QIODevice::WriteOnly))
        return;
    QJsonObject o;
    o.insert(QLatin1String("fetched_at"), double(m_fetchedAt.toMSecsSinceEpoch()));
    o.insert(QLatin1String("values"), QJsonObject::fromVariantMap(m_fetched));
    f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    // Remote values may include service keys: readable by this user only.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!f.commit())
        qCWarning(lcPlatform).noquote() << "remote configuration cache could not be written:" << m_cacheFile;
}

QVariantMap remoteConfigDefaults(const CloudSettings &s)
{
    const QString web = s.webBase();
    // The pictures shown before the service says otherwise ship with the
    // program: nothing is asked of a host the person did not choose.
    const QString logo = QStringLiteral("qrc:/Quorvel/assets/images/logos/logo.png");
    QVariantMap d {
        { QStringLiteral("quorvel_api_url"), QString(web + QStringLiteral("/api")) },
        { QStringLiteral("quorvel_api_url_debug"), QString(web + QStringLiteral("/api")) },
        { QStringLiteral("quorvel_blog"), QString(s.makerSite + QStringLiteral("/quorvel")) },
        { QStringLiteral("loader_indicator"), logo },
        { QStringLiteral("quorvel_social_image"), logo },
        { QStringLiteral("quorvel_default_slide"), logo },
        { QStringLiteral("products_import_sample-en"),
            QString(web + QStringLiteral("/products_import_sample-en.csv")) },
        { QStringLiteral("products_import_sample-fr"),
            QString(web + QStringLiteral("/products_import_sample-fr.csv")) },
        { QStringLiteral("product_categories_url"), QString(web + QStringLiteral("/product/categories")) },
        { QStringLiteral("product_attributes_url"), QString(web + QStringLiteral("/product/attributes")) },
        { QStringLiteral("product_features_url"), QString(web + QStringLiteral("/product/features")) },
        { QStringLiteral("android_place_key"), s.androidPlaceKey },
        { QStringLiteral("web_place_key"), s.webPlaceKey },
        { QStringLiteral("firebase_web_api_key"), s.firebaseWebApiKey },
        { QStringLiteral("cloud_api_key"), s.cloudApiKey },
        { QStringLiteral("transport_fee_per_kilometer"), 200 },
        { QStringLiteral("transport_fee_per_kilometer_parcel"), 200 },
        { QStringLiteral("transport_fee_per_kilogram"), 200 },
        { QStringLiteral("transport_fee_min_amount"), 1000 },
        { QStringLiteral("media_quality_web"), 100 },
        { QStringLiteral("media_quality_mobile"), 1 },
        { QStringLiteral("product_commission"), 5 },
        { QStringLiteral("lensoraers_count"), 5 },
        { QStringLiteral("max_search_radius"), 5000 },
        { QStringLiteral("login_with_phone"), false },
        { QStringLiteral("login_with_google"), true },
        { QStringLiteral("login_with_facebook"), true },
    };
    for (const char *gift : { "gift_for", "gift_occasion", "gift_interest", "gift_gender", "gift_preference",
             "gift_age", "gift_duration", "gift_wrapping", "gift_info" })
        d.insert(QLatin1String(gift), false);
    return d;
}

QCoro::Task<> setRemoteConfig(RemoteConfig *config, QVariantMap defaults)
{
    QPointer<RemoteConfig> guard(config);
    try {
        config->setConfigSettings({});
        config->setDefaults(std::move(defaults));
        const bool changed = co_await config->fetchAndActivate();
        if (!guard)
            co_return;
        qCDebug(lcPlatform).noquote()
            << (changed ? QStringLiteral("the config has been updated, new parameter values are available.")
                        : QStringLiteral("The config values were previously updated."));
        qCDebug(lcPlatform).noquote()
            << QStringLiteral("Welcome ") + config->getString(QStringLiteral("quorvel_api_url_debug"));
    } catch (const std::exception &e) {
        qCWarning(lcPlatform).noquote() << QString::fromUtf8(e.what())
                + QStringLiteral("; the last fetched or built-in values are used.");
    }
}

#include "moc_RemoteConfig.cpp"
