#pragma once

#include "utils/maps/Geocoder.h"

#include <QByteArray>
#include <QDateTime>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>

class KvContainer;
class QNetworkAccessManager;

// What the reverse geocoder is given by start-up. Nothing is opened or sent
// until init() runs, when the map picker or a location field first needs it.
struct NominatimSettings
{
    // Opens the geocoder's own container (its cache and the time of the last
    // answer); none keeps both in memory.
    std::function<KvContainer *()> container;
    QNetworkAccessManager *network = nullptr;
    // The service's address; "/reverse" and "/search" are asked below it.
    QUrl server;
    bool allowPlainHttp = false;
    // The interface language's code; "en" when none is set.
    std::function<QString()> language;
    // The local time: the request rule reads it.
    std::function<QDateTime()> now;
    int timeoutMs = 5000;
};

// The HTTP client of the geocoding service: its own client, not the
// program's server client, as the service is another host with rules of its
// own (a user agent that names the program, no tokens).
class NominatimProvider
{
public:
    struct Reply
    {
        int status = 0; // 0: no reply (connection failure, time-out)
        QByteArray body;
    };

    explicit NominatimProvider(const NominatimSettings &settings);
    static NominatimProvider &to();

    // GET "/reverse": lat, lon, format, addressdetails, zoom, accept-language.
    QCoro::Task<Reply> reverseRequest(nominatim::Coordinate coordinate);
    // GET "/search": the text, format, addressdetails, limit 10, accept-language.
    QCoro::Task<Reply> searchRequest(QString text);

    QUrlQuery reverseQuery(const nominatim::Coordinate &coordinate) const;
    QString language() const;

    static const QByteArray userAgent;

private:
    QCoro::Task<Reply> get(QString path, QUrlQuery query);

    NominatimSettings m_settings;
};

// Maps the service's replies to answers or to errors.
class NominatimService
{
public:
    static NominatimService &to();

    // The answer for `coordinate`, its address in `locale`.
    QCoro::Task<nominatim::Geocoding> reverseCoding(
        nominatim::Coordinate coordinate, nominatim::Locale locale);
    QCoro::Task<QList<nominatim::Geocoding>> search(QString text);

    // The message of a status outside 200..299 (0: no reply).
    static QString statusMessage(int status);
    // A 2xx body as an answer: a map with "lat", "lon" and "address", or a
    // list whose first element is one; throws GeocodingError otherwise.
    static nominatim::Geocoding decodeReverse(const QByteArray &body);
    static QList<nominatim::Geocoding> decodeSearch(const QByteArray &body);
};

// The last answers (at most 100, oldest first, under "CACHED_DATA") and the
// local time of the last answer ("LAST_SENT").
class NominatimStorage
{
public:
    static constexpr int capacity = 100;
    static constexpr qint64 gapMs = 2000;

    NominatimStorage(KvContainer *box, std::function<QDateTime()> now);
    ~NominatimStorage();
    static NominatimStorage &to();

    // The first stored answer for exactly this point in this language.
    std::optional<nominatim::Geocoding> getCachedCoordinateData(
        const nominatim::Coordinate &coordinate, nominatim::Locale locale) const;
    // Two whole seconds or more since the last answer (or none yet).
    bool isLastSentSafe() const;
    // How long until isLastSentSafe() says yes; 0 when it does.
    qint64 msUntilSafe() const;
    void updateLastSent();
    void updateCacheData(const nominatim::Geocoding &answer);

    static const QString cachedData;
    static const QString lastSent;

private:
    QByteArray read(const QString &key) const;
    void write(const QString &key, const QByteArray &json);

    KvContainer *m_box = nullptr;
    std::function<QDateTime()> m_now;
    // Where no container is given.
    std::unique_ptr<QHash<QString, QByteArray>> m_memory;
};

// The one entry point: the cache first, then the request rule, then the
// service; each answer is timed and cached.
class NominatimGeocoding : public Geocoder
{
public:
    // Start-up hands the settings over; nothing opens yet.
    static void configure(NominatimSettings settings);
    // Opens the container and registers the four parts, once; later calls
    // return at once. Without settings it does nothing.
    static QCoro::Task<> init();
    static bool isRegistered();
    // The registered geocoder; throws std::logic_error before init().
    static NominatimGeocoding &to();
    // Forgets the parts and the settings (the end of a run, tests).
    static void reset();

    QCoro::Task<nominatim::Geocoding> reverseGeoCoding(nominatim::Coordinate coordinate) override;
    QCoro::Task<QList<nominatim::Geocoding>> search(QString text) override;

    // The language answers are asked and cached in.
    nominatim::Locale requestLocale() const;

    explicit NominatimGeocoding(std::function<QString()> language);

private:
    std::function<QString()> m_language;
    int m_waiting = 0;
};

// The program's geocoder: one a test installed, else the registered one
// (after init()), else null.
Geocoder *programGeocoder();
void installGeocoder(Geocoder *geocoder);
// `preferred` when given (a test's); else init(), then the program's geocoder.
QCoro::Task<Geocoder *> readyGeocoder(Geocoder *preferred = nullptr);
