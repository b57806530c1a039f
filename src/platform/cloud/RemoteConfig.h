#pragma once

#include "platform/Singleton.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <chrono>

class QNetworkAccessManager;
struct CloudSettings;

// Remote configuration: values that can change without a new release.
//
// A reader asks for a key by type; the answer is the last activated remote
// value, else the built-in default, else the empty value of the type ("",
// false, 0). Remote values come from a JSON object served at a configurable
// endpoint (either {key: value} or {"entries": {key: value}}); without an
// endpoint only the defaults are served. The last fetch is kept in a cache
// file so a later run starts from it and does not fetch again within the
// minimum interval.
//
// Everything runs on the thread that owns the object.
class RemoteConfig : public QObject, public Singleton<RemoteConfig>
{
    Q_OBJECT
public:
    struct Settings
    {
        std::chrono::milliseconds fetchTimeout { 10000 };
        std::chrono::milliseconds minimumFetchInterval { 10000 };
    };

    explicit RemoteConfig(QNetworkAccessManager *network = nullptr, QObject *parent = nullptr);

    void setEndpoint(const QUrl &url) { m_endpoint = url; }
    // Where the last fetched values are kept between runs; empty keeps nothing.
    void setCacheFile(const QString &path);

    void setConfigSettings(Settings settings) { m_settings = settings; }
    // Defaults must be texts, numbers or flags; anything else throws
    // std::invalid_argument naming the key, and no default is taken.
    void setDefaults(QVariantMap defaults);
    // Fetches (unless the last fetch is younger than the minimum interval) and
    // activates. True when the active values changed. A failed fetch throws
    // std::runtime_error and leaves the active values as they were.
    QCoro::Task<bool> fetchAndActivate();

    QString getString(const QString &key) const;
    bool getBool(const QString &key) const;
    double getDouble(const QString &key) const;
    qint64 getInt(const QString &key) const;

    Settings settings() const { return m_settings; }
    QVariantMap defaults() const { return m_defaults; }

Q_SIGNALS:
    void activated();

private:
    QVariant value(const QString &key) const;
    void loadCache();
    void saveCache() const;

    QPointer<QNetworkAccessManager> m_network;
    QUrl m_endpoint;
    QString m_cacheFile;
    Settings m_settings;
    QVariantMap m_defaults;
    QVariantMap m_active;
    QVariantMap m_fetched;
    QDateTime m_fetchedAt;
};

// The built-in defaults of every key the program reads. Keys of outside
// services come from the settings, not from the program.
QVariantMap remoteConfigDefaults(const CloudSettings &settings);

// Start-up's set-up: settings (10 s / 10 s), defaults (not awaited), fetch and
// activate, and the two console lines. Failures are printed, never thrown.
QCoro::Task<> setRemoteConfig(RemoteConfig *config, QVariantMap defaults);
