#include "platform/cloud/CloudSettings.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtDebug>

#include <cmath>

namespace {

struct Field
{
    const char *fileKey;
    const char *envName;
    void (*apply)(CloudSettings &, const QString &);
};

// A positive whole number; anything else leaves the default.
template<qint64 CloudSettings::*member> void positive(CloudSettings &s, const QString &v)
{
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok && n > 0)
        s.*member = n;
}

const Field kFields[] = {
    { "web_host", "QUORVEL_WEB_HOST", [](CloudSettings &s, const QString &v) { s.webHost = v; } },
    { "api_url", "QUORVEL_API_URL", [](CloudSettings &s, const QString &v) { s.apiUrl = QUrl(v); } },
    { "maker_site", "QUORVEL_MAKER_SITE", [](CloudSettings &s, const QString &v) { s.makerSite = v; } },
    { "remote_config_url", "QUORVEL_REMOTE_CONFIG_URL",
        [](CloudSettings &s, const QString &v) { s.remoteConfigUrl = QUrl(v); } },
    { "short_link_endpoint", "QUORVEL_SHORT_LINK_ENDPOINT",
        [](CloudSettings &s, const QString &v) { s.shortLinkEndpoint = QUrl(v); } },
    { "short_link_domain", "QUORVEL_SHORT_LINK_DOMAIN",
        [](CloudSettings &s, const QString &v) { s.shortLinkDomain = v; } },
    { "sign_in_url", "QUORVEL_SIGN_IN_URL",
        [](CloudSettings &s, const QString &v) { s.signInUrl = QUrl(v); } },
    { "sign_in_refresh_url", "QUORVEL_SIGN_IN_REFRESH_URL",
        [](CloudSettings &s, const QString &v) { s.signInRefreshUrl = QUrl(v); } },
    { "app_id", "QUORVEL_APP_ID", [](CloudSettings &s, const QString &v) { s.appId = v; } },
    { "firebase_web_api_key", "QUORVEL_FIREBASE_WEB_API_KEY",
        [](CloudSettings &s, const QString &v) { s.firebaseWebApiKey = v; } },
    { "android_place_key", "QUORVEL_ANDROID_PLACE_KEY",
        [](CloudSettings &s, const QString &v) { s.androidPlaceKey = v; } },
    { "web_place_key", "QUORVEL_WEB_PLACE_KEY",
        [](CloudSettings &s, const QString &v) { s.webPlaceKey = v; } },
    { "cloud_api_key", "QUORVEL_CLOUD_API_KEY",
        [](CloudSettings &s, const QString &v) { s.cloudApiKey = v; } },
    { "map_tiles_url", "QUORVEL_MAP_TILES_URL",
        [](CloudSettings &s, const QString &v) { s.mapTilesUrl = v; } },
    { "geocoder_url", "QUORVEL_GEOCODER_URL",
        [](CloudSettings &s, const QString &v) { s.geocoderUrl = QUrl(v); } },
    { "position_log", "QUORVEL_POSITION_LOG", [](CloudSettings &s, const QString &v) { s.positionLog = v; } },
    { "image_matching", "QUORVEL_IMAGE_MATCHING",
        [](CloudSettings &s, const QString &v) { s.imageMatching = v; } },
    { "allow_http", "QUORVEL_ALLOW_HTTP",
        [](CloudSettings &s, const QString &v) { s.allowPlainHttp = v == u"1" || v == u"true"; } },
    { "max_reply_bytes", "QUORVEL_MAX_REPLY_BYTES", &positive<&CloudSettings::maxReplyBytes> },
    { "max_picture_bytes", "QUORVEL_MAX_PICTURE_BYTES", &positive<&CloudSettings::maxPictureBytes> },
    { "max_import_error_lines", "QUORVEL_MAX_IMPORT_ERROR_LINES",
        &positive<&CloudSettings::maxImportErrorLines> },
    { "max_stored_shops", "QUORVEL_MAX_STORED_SHOPS", &positive<&CloudSettings::maxStoredShops> },
    { "max_stored_templates", "QUORVEL_MAX_STORED_TEMPLATES", &positive<&CloudSettings::maxStoredTemplates> },
};

// A number of the file as a field reads it: the digits of a whole number
// within range, else its text, which no whole-number field takes (casting
// 2.5 would give 2, and 1e30 has no 64-bit value at all).
QString numberText(double d)
{
    constexpr double past = 9223372036854775808.0; // 2^63
    if (std::isfinite(d) && d == std::trunc(d) && d >= -past && d < past)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 17);
}

QString defaultFile()
{
    const QString env = qEnvironmentVariable("QUORVEL_CONFIG");
    if (!env.isEmpty())
        return env;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("quorvel.json"));
}

} // namespace

CloudSettings CloudSettings::load()
{
    return load(defaultFile());
}

CloudSettings CloudSettings::load(const QString &file)
{
    CloudSettings s;
    QFile f(file);
    if (f.exists()) {
        QJsonParseError error;
        const QJsonDocument doc
            = f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll(), &error) : QJsonDocument();
        if (!doc.isObject()) {
            qCWarning(lcPlatform).noquote()
                << "configuration file" << file << "is not a JSON object; it is ignored";
        } else {
            const QJsonObject o = doc.object();
            for (const Field &field : kFields) {
                const QJsonValue v = o.value(QLatin1String(field.fileKey));
                if (v.isString())
                    field.apply(s, v.toString());
                else if (v.isBool())
                    field.apply(s, v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
                else if (v.isDouble())
                    field.apply(s, numberText(v.toDouble()));
            }
        }
    }
    for (const Field &field : kFields) {
        if (qEnvironmentVariableIsSet(field.envName))
            field.apply(s, qEnvironmentVariable(field.envName));
    }
    return s;
}
