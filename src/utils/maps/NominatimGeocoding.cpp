/*
 * Turns a coordinate into an address, or a text into a list of places, over HTTP with JSON
 * replies. Four parts kept in one registry share the work. For a coordinate, the entry point looks
 * through the stored answers, applies the wait rule and calls the service; the service gets a raw
 * status and body from the provider and decodes them; the entry point then stores the time and the
 * answer. A text search goes straight to the service. configure() has to come before init(), and
 * init() before a to(), which throws otherwise. A status outside 200 to 299 becomes a
 * GeocodingError.
 */
#include "utils/maps/NominatimGeocoding.h"

#include "core/json/JsonDoc.h"
#include "core/json/JsonError.h"
#include "core/json/JsonIn.h"
#include "platform/Log.h"
#include "platform/kvstore/KvContainer.h"

#include <QCoro/QCoroNetworkReply>
#include <QDebug>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using nominatim::Coordinate;
using nominatim::Geocoding;
using nominatim::Locale;

const char *const GeocodingGapError::message = "can not sent more than 1 request per second";

// waitMs is the time left in milliseconds, so a caller can plan its next try without reading the
// text.
GeocodingGapError::GeocodingGapError(qint64 wait)
    : GeocodingError(message)
    , waitMs(wait)
{
}

const QByteArray NominatimProvider::userAgent = QByteArrayLiteral("Quorvel-desktop/1.0 (reverse geocoding)");
const QString NominatimStorage::cachedData = u"CACHED_DATA"_s;
const QString NominatimStorage::lastSent = u"LAST_SENT"_s;

namespace {

// The parts, registered by init() and kept for the run.
struct NominatimRegistry
{
    // init() builds the parts from these and does nothing while they are empty.
    std::optional<NominatimSettings> settings;
    std::unique_ptr<NominatimProvider> provider;
    std::unique_ptr<NominatimService> service;
    std::unique_ptr<NominatimStorage> storage;
    std::unique_ptr<NominatimGeocoding> geocoding;
    // Not owned. While it is set it wins over the registered geocoder, and reset() leaves it in
    // place.
    Geocoder *installed = nullptr;
};

NominatimRegistry &nominatimRegistry()
{
    // Built on first use, so callers do not depend on the order in which static objects are set
    // up.
    static NominatimRegistry r;
    return r;
}

// Throws with the part's name when it is null, so a to() called before init() ends in a readable
// error and not in a null access.
template<class T> T &registered(const std::unique_ptr<T> &part, const char *name)
{
    if (!part)
        throw std::logic_error(std::string(name) + " not found: NominatimGeocoding::init() has not run");
    return *part;
}

// An unset clock falls back to the system's, so the settings may leave it empty.
QDateTime localNow(const std::function<QDateTime()> &now)
{
    return now ? now() : QDateTime::currentDateTime();
}

} // namespace

// --- provider

NominatimProvider::NominatimProvider(const NominatimSettings &settings)
    : m_settings(settings)
{
}

NominatimProvider &NominatimProvider::to()
{
    return registered(nominatimRegistry().provider, "NominatimProvider");
}

// Read anew for each request, so a language switch takes effect without another init(). " FR "
// gives "fr"; a blank code gives "en".
QString NominatimProvider::language() const
{
    const QString code = m_settings.language ? m_settings.language().trimmed().toLower() : QString();
    return code.isEmpty() ? u"en"_s : code;
}

QUrlQuery NominatimProvider::reverseQuery(const Coordinate &coordinate) const
{
    QUrlQuery query;
    // numberText() does not follow the interface language: the point is always a decimal mark, and
    // 11 is sent as "11.0".
    query.addQueryItem(u"lat"_s, Coordinate::numberText(coordinate.lat));
    query.addQueryItem(u"lon"_s, Coordinate::numberText(coordinate.lon));
    query.addQueryItem(u"format"_s, u"json"_s);
    query.addQueryItem(u"addressdetails"_s, u"1"_s);
    query.addQueryItem(u"zoom"_s, u"18"_s);
    query.addQueryItem(u"accept-language"_s, language());
    return query;
}

// The coordinate is taken by value because the coroutine outlives the call: its frame keeps the
// copy while the reply is awaited.
QCoro::Task<NominatimProvider::Reply> NominatimProvider::reverseRequest(Coordinate coordinate)
{
    QUrlQuery query = reverseQuery(coordinate);
    auto asking = get(u"/reverse"_s, std::move(query));
    Reply reply = co_await asking;
    co_return reply;
}

QCoro::Task<NominatimProvider::Reply> NominatimProvider::searchRequest(QString text)
{
    QUrlQuery query;
    query.addQueryItem(u"q"_s, text);
    query.addQueryItem(u"format"_s, u"json"_s);
    query.addQueryItem(u"addressdetails"_s, u"1"_s);
    query.addQueryItem(u"limit"_s, u"10"_s);
    query.addQueryItem(u"accept-language"_s, language());
    auto asking = get(u"/search"_s, std::move(query));
    Reply reply = co_await asking;
    co_return reply;
}

QCoro::Task<NominatimProvider::Reply> NominatimProvider::get(QString path, QUrlQuery query)
{
    QUrl url = m_settings.server;
    // A refused request sends nothing and returns status 0, which statusMessage() turns into
    // "Connection error". Plain http passes only with allowPlainHttp.
    if (!m_settings.network || !url.isValid()
        || (url.scheme() != u"https" && !(m_settings.allowPlainHttp && url.scheme() == u"http")))
        co_return Reply {};
    // The given path already starts with a slash, so those at the end of the base go first:
    // "/geo/" and "/reverse" make "/geo/reverse".
    QString base = url.path();
    while (base.endsWith(u'/'))
        base.chop(1);
    url.setPath(base + path);
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json; charset=utf-8"_s);
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(userAgent));
    request.setTransferTimeout(m_settings.timeoutMs);
    QNetworkReply *reply = m_settings.network->get(request);
    // The reply can be destroyed during the wait, for example together with its network manager.
    // The guard then reads null and the raw pointer must not be touched.
    QPointer<QNetworkReply> guard(reply);
    co_await qCoro(reply).waitForFinished();
    if (!guard)
        co_return Reply {};
    // The caller has to delete a reply of QNetworkAccessManager. The deletion waits for the event
    // loop, so the reads below still work.
    reply->deleteLater();
    Reply answer;
    // Without an HTTP answer the attribute is missing and toInt() gives 0, the "no reply" status.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    co_return answer;
}

// --- service

NominatimService &NominatimService::to()
{
    return registered(nominatimRegistry().service, "NominatimService");
}

QString NominatimService::statusMessage(int status)
{
    switch (status) {
    case 0:
        return u"Connection error"_s;
    case 401:
        return u"Unauthorized error"_s;
    case 403:
        return u"Forbidden error"_s;
    case 404:
        return u"Not found error"_s;
    default:
        return u"Server error"_s;
    }
}

// JSON errors are rethrown as GeocodingError, so callers handle one error type. A body that parses
// but has neither accepted shape reaches the throw at the end.
Geocoding NominatimService::decodeReverse(const QByteArray &body)
{
    try {
        const JsonDoc doc = JsonDoc::parse(body);
        const JsonIn root = doc.root();
        if (Geocoding::looksLikeOne(root))
            return Geocoding::fromJson(root, nominatim::Address::Form::Reply);
        // The size is tested before at(0), so an empty list ends as "holds no address".
        if (root.kind() == Json::Kind::Array && root.size() > 0 && Geocoding::looksLikeOne(root.at(0)))
            return Geocoding::fromJson(root.at(0), nominatim::Address::Form::Reply);
    } catch (const JsonError &e) {
        throw GeocodingError(std::string("The answer cannot be read: ") + e.what());
    }
    throw GeocodingError("The answer holds no address");
}

QList<Geocoding> NominatimService::decodeSearch(const QByteArray &body)
{
    QList<Geocoding> places;
    try {
        const JsonDoc doc = JsonDoc::parse(body);
        const JsonIn root = doc.root();
        if (root.kind() != Json::Kind::Array)
            throw GeocodingError("The answer holds no places");
        root.forEach([&places](const JsonIn &row) {
            // A row that cannot be read is left out; the others still show.
            try {
                // A row without the three keys is skipped silently; one that has them but cannot
                // be read goes to the catch and is logged. An empty list of rows gives an empty
                // result, not an error.
                if (Geocoding::looksLikeOne(row))
                    places.append(Geocoding::fromJson(row, nominatim::Address::Form::Reply));
            } catch (const JsonError &e) {
                qCDebug(lcViews).noquote() << u"A place of the address search cannot be read:"_s << e.what();
            }
        });
    } catch (const JsonError &e) {
        throw GeocodingError(std::string("The answer cannot be read: ") + e.what());
    }
    return places;
}

QCoro::Task<Geocoding> NominatimService::reverseCoding(Coordinate coordinate, Locale locale)
{
    auto asking = NominatimProvider::to().reverseRequest(coordinate);
    const NominatimProvider::Reply reply = co_await asking;
    if (reply.status < 200 || reply.status > 299)
        throw GeocodingError(statusMessage(reply.status).toStdString());
    // An address without a "locale" member decodes as English, so the asked locale has to be set
    // on a copy before the cache lookup can match it.
    const Geocoding answer = decodeReverse(reply.body);
    // Cached under the language it was asked in, so another language asks again.
    const Geocoding inLocale = answer.copyWith(answer.address.copyWith(locale));
    co_return inLocale;
}

QCoro::Task<QList<Geocoding>> NominatimService::search(QString text)
{
    auto asking = NominatimProvider::to().searchRequest(std::move(text));
    const NominatimProvider::Reply reply = co_await asking;
    if (reply.status < 200 || reply.status > 299)
        throw GeocodingError(statusMessage(reply.status).toStdString());
    const QList<Geocoding> places = decodeSearch(reply.body);
    co_return places;
}

// --- storage

NominatimStorage::NominatimStorage(KvContainer *box, std::function<QDateTime()> now)
    : m_box(box)
    , m_now(std::move(now))
{
    // Exactly one of m_box and m_memory is set from here on; read() and write() rely on it and do
    // not test the second.
    if (!m_box)
        m_memory = std::make_unique<QHash<QString, QByteArray>>();
}

NominatimStorage::~NominatimStorage() = default;

NominatimStorage &NominatimStorage::to()
{
    return registered(nominatimRegistry().storage, "NominatimStorage");
}

// A key that was never written gives an empty array in both modes, which the callers take as
// "nothing stored yet".
QByteArray NominatimStorage::read(const QString &key) const
{
    if (m_box)
        return m_box->hasData(key) ? m_box->read(key) : QByteArray();
    return m_memory->value(key);
}

void NominatimStorage::write(const QString &key, const QByteArray &json)
{
    if (m_box)
        m_box->write(key, json);
    else
        m_memory->insert(key, json);
}

std::optional<Geocoding> NominatimStorage::getCachedCoordinateData(
    const Coordinate &coordinate, Locale locale) const
{
    const QByteArray stored = read(cachedData);
    if (stored.isEmpty())
        return std::nullopt;
    const JsonDoc doc = JsonDoc::parse(stored);
    const JsonIn list = doc.root();
    // Goes from the oldest entry on and stops at the first match. The coordinates are compared
    // exactly, with no tolerance for a nearby point.
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Geocoding entry = Geocoding::fromJson(list.at(i), nominatim::Address::Form::Cache);
        if (entry.coordinate == coordinate && entry.address.locale == locale)
            return entry;
    }
    return std::nullopt;
}

qint64 NominatimStorage::msUntilSafe() const
{
    const QByteArray stored = read(lastSent);
    if (stored.isEmpty())
        return 0;
    // A stored time that cannot be parsed counts as none, so it does not block requests.
    const QDateTime last = QDateTime::fromString(Json::parse(stored).toText(), Qt::ISODateWithMs);
    if (!last.isValid())
        return 0;
    // The distance is taken without its sign, so a clock set back by an hour does not block
    // requests for an hour. With 1400 ms apart, 1400 / 1000 is 1 and 600 ms remain; at 2000 ms the
    // quotient is 2 and the result 0. The largest blocked distance, 1999, still gives 1, so 0
    // always means free.
    const qint64 apart = std::abs(last.msecsTo(localNow(m_now)));
    // Whole seconds, cut toward zero, must be more than one.
    return apart / 1000 > 1 ? 0 : gapMs - apart;
}

bool NominatimStorage::isLastSentSafe() const
{
    return msUntilSafe() == 0;
}

void NominatimStorage::updateLastSent()
{
    write(lastSent, Json(localNow(m_now).toString(Qt::ISODateWithMs)).dump());
}

// Rewrites the whole list with the new answer at the end. Equal entries are not merged; the lookup
// takes the older one.
void NominatimStorage::updateCacheData(const Geocoding &answer)
{
    const QByteArray stored = read(cachedData);
    const Json old = stored.isEmpty() ? Json::array() : Json::parse(stored);
    Json entries = Json::array();
    // Leaves room for one more entry: with 100 stored, copying starts at 1 and keeps 99; with 103
    // it starts at 4 and also keeps 99.
    const qsizetype from = old.size() >= capacity ? old.size() - capacity + 1 : 0;
    for (qsizetype i = from; i < old.size(); ++i)
        entries.append(old.at(i));
    entries.append(answer.toJson());
    write(cachedData, entries.dump());
}

// --- the entry point

NominatimGeocoding::NominatimGeocoding(std::function<QString()> language)
    : m_language(std::move(language))
{
}

// Takes effect at the next init() that builds the parts. Once they are registered, new settings
// wait until then.
void NominatimGeocoding::configure(NominatimSettings settings)
{
    nominatimRegistry().settings = std::move(settings);
}

QCoro::Task<> NominatimGeocoding::init()
{
    NominatimRegistry &r = nominatimRegistry();
    // The geocoding part is registered last, so its presence means that the other three are there
    // too.
    if (r.geocoding || !r.settings)
        co_return;
    const NominatimSettings &s = *r.settings;
    // A null container is allowed: the storage then keeps its data in memory for the run.
    KvContainer *box = s.container ? s.container() : nullptr;
    r.service = std::make_unique<NominatimService>();
    r.storage = std::make_unique<NominatimStorage>(box, s.now);
    r.provider = std::make_unique<NominatimProvider>(s);
    r.geocoding = std::make_unique<NominatimGeocoding>(s.language);
}

bool NominatimGeocoding::isRegistered()
{
    return nominatimRegistry().geocoding != nullptr;
}

NominatimGeocoding &NominatimGeocoding::to()
{
    return registered(nominatimRegistry().geocoding, "NominatimGeocoding");
}

// Afterwards init() does nothing until configure() has been called again.
void NominatimGeocoding::reset()
{
    NominatimRegistry &r = nominatimRegistry();
    r.geocoding.reset();
    r.provider.reset();
    r.storage.reset();
    r.service.reset();
    r.settings.reset();
}

// An empty or unlisted code, such as "pt-br", gives English.
Locale NominatimGeocoding::requestLocale() const
{
    const QString code = m_language ? m_language() : QString();
    return nominatim::localeOfCode(code).value_or(Locale::EN);
}

QCoro::Task<Geocoding> NominatimGeocoding::reverseGeoCoding(Coordinate coordinate)
{
    // Read once before the wait, so a language switch during the request does not change the
    // locale the answer is stored under.
    const Locale locale = requestLocale();
    NominatimStorage &storage = NominatimStorage::to();
    // A hit returns before the wait rule: it sends nothing, so it is never refused and does not
    // move the last time.
    if (const std::optional<Geocoding> cached = storage.getCachedCoordinateData(coordinate, locale)) {
        const Geocoding copy = *cached;
        co_return copy;
    }
    // A request still waiting counts as one sent now: the service sees no
    // two requests closer than the gap, whatever its replies take.
    if (m_waiting > 0)
        throw GeocodingGapError(NominatimStorage::gapMs);
    if (const qint64 wait = storage.msUntilSafe(); wait > 0)
        throw GeocodingGapError(wait);
    ++m_waiting;
    Geocoding answer;
    try {
        auto asking = NominatimService::to().reverseCoding(coordinate, locale);
        answer = co_await asking;
    } catch (...) {
        // Lowered on failure too, or every later uncached lookup would be refused. A failed
        // request is neither timed nor cached.
        --m_waiting;
        throw;
    }
    // There is no co_await from here to updateLastSent(), so no other call on this thread can run
    // between the end of one guard and the start of the next.
    --m_waiting;
    storage.updateLastSent();
    storage.updateCacheData(answer);
    co_return answer;
}

QCoro::Task<QList<Geocoding>> NominatimGeocoding::search(QString text)
{
    auto asking = NominatimService::to().search(std::move(text));
    const QList<Geocoding> places = co_await asking;
    co_return places;
}

Geocoder *programGeocoder()
{
    NominatimRegistry &r = nominatimRegistry();
    if (r.installed)
        return r.installed;
    return r.geocoding.get();
}

void installGeocoder(Geocoder *geocoder)
{
    nominatimRegistry().installed = geocoder;
}

QCoro::Task<Geocoder *> readyGeocoder(Geocoder *preferred)
{
    if (preferred)
        co_return preferred;
    // An installed geocoder makes init() needless, so the settings are not used and no container
    // is opened. The result can still be null when nothing was configured.
    if (!nominatimRegistry().installed) {
        auto starting = NominatimGeocoding::init();
        co_await starting;
    }
    co_return programGeocoder();
}

// --- the test double

QCoro::Task<Geocoding> FakeGeocoder::reverseGeoCoding(Coordinate coordinate)
{
    // Recorded before the script is looked at, so calls that end in an error are counted as well.
    asked.append(coordinate);
    if (answers.empty())
        throw GeocodingError("no scripted answer");
    // An empty optional in the script stands for a refused call and is thrown as a gap error with
    // gapWaitMs. It is used up like an ordinary answer.
    const std::optional<Geocoding> answer = answers.front();
    answers.pop_front();
    if (!answer)
        throw GeocodingGapError(gapWaitMs);
    // Only the scripted address is used; the result carries the coordinate that was asked.
    const Geocoding place = answer->copyWith(answer->address);
    co_return Geocoding { coordinate, place.address };
}

QCoro::Task<QList<Geocoding>> FakeGeocoder::search(QString text)
{
    searched.append(text);
    // Unlike the reverse lookup, a search with no script left gives an empty list and does not
    // throw.
    const QList<Geocoding> places = searchAnswers.isEmpty() ? QList<Geocoding> {} : searchAnswers.takeFirst();
    co_return places;
}
