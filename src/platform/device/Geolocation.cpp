#include "platform/device/Geolocation.h"
#include "platform/Log.h"

#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QFile>
#include <QFuture>
#include <QGeoPositionInfoSource>
#include <QNmeaPositionInfoSource>
#include <QPromise>

#include <memory>

namespace {

// What the signal handlers pass to the waiting coroutine: a point when ok is set, otherwise an
// error text.
struct PositionAnswer
{
    bool ok = false;
    GeoPoint point;
    QString error;
};
} // namespace

QtGeolocation::QtGeolocation() = default;

QtGeolocation::QtGeolocation(QString nmeaLog)
    : m_nmeaLog(std::move(nmeaLog))
{
}

QtGeolocation::~QtGeolocation() = default;

std::unique_ptr<QGeoPositionInfoSource> QtGeolocation::makeSource()
{
    // Created without a parent, so the returned pointer is the sole owner.
    if (m_nmeaLog.isEmpty())
        return std::unique_ptr<QGeoPositionInfoSource>(QGeoPositionInfoSource::createDefaultSource(nullptr));
    auto log = new QFile(m_nmeaLog);
    if (!log->open(QIODevice::ReadOnly)) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("The position log cannot be read:") << m_nmeaLog;
        delete log;
        return nullptr;
    }
    auto source = std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::SimulationMode);
    // The source reads from the file for as long as it plays, so the file becomes its child and is
    // deleted with it.
    log->setParent(source.get());
    source->setDevice(log);
    return source;
}

bool QtGeolocation::serviceEnabled()
{
    return makeSource() != nullptr;
}

QCoro::Task<LocationPermission> QtGeolocation::checkPermission()
{
    std::unique_ptr<QGeoPositionInfoSource> source = makeSource();
    // A missing source does not count as denied; serviceEnabled() is what reports that case.
    if (source && source->error() == QGeoPositionInfoSource::AccessError)
        co_return LocationPermission::Denied;
    co_return LocationPermission::Granted;
}

QCoro::Task<LocationPermission> QtGeolocation::requestPermission()
{
    // The system asks the person itself when a source starts.
    co_return co_await checkPermission();
}

QCoro::Task<GeoPoint> QtGeolocation::currentPosition()
{
    // Held in the coroutine's frame, so the source and its connections outlive the wait below.
    auto source = std::shared_ptr<QGeoPositionInfoSource>(makeSource());
    if (!source)
        throw GeolocationError("no position source");
    auto promise = std::make_shared<QPromise<PositionAnswer>>();
    promise->start();
    auto done = std::make_shared<bool>(false);
    // Both signals end here and either may fire more than once; only the first answer is taken,
    // since the promise is finished with it.
    auto finish = [promise, done](PositionAnswer answer) {
        if (*done)
            return;
        *done = true;
        promise->addResult(answer);
        promise->finish();
    };
    QObject::connect(source.get(), &QGeoPositionInfoSource::positionUpdated, source.get(),
        [finish](const QGeoPositionInfo &info) {
            const QGeoCoordinate c = info.coordinate();
            finish({ .ok = true, .point = { c.latitude(), c.longitude() }, .error = {} });
        });
    QObject::connect(source.get(), &QGeoPositionInfoSource::errorOccurred, source.get(),
        [finish](QGeoPositionInfoSource::Error error) {
            finish(
                { .ok = false, .point = {}, .error = QStringLiteral("position error %1").arg(int(error)) });
        });
    // Asked for only after both signals are connected, so an error raised at once is not lost.
    // Running out of time also arrives as an error, which ends the wait.
    source->requestUpdate(timeoutMs);
    // The promise keeps its result, so taking the future after an immediate answer still works.
    QFuture<PositionAnswer> future = promise->future();
    const PositionAnswer answer = co_await future;
    if (!answer.ok)
        throw GeolocationError(answer.error.toStdString());
    co_return answer.point;
}

void QtGeolocation::startUpdates(PositionUpdate update)
{
    // Replacing the source destroys the previous one with its connection, so the old listener
    // hears nothing more, even when no new source can be made.
    m_updates = makeSource();
    if (!m_updates) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("No position source: the position is not followed");
        return;
    }
    QObject::connect(m_updates.get(), &QGeoPositionInfoSource::positionUpdated, m_updates.get(),
        [update = std::move(update)](const QGeoPositionInfo &info) {
            const QGeoCoordinate c = info.coordinate();
            // A report without a usable coordinate is skipped and the listener keeps its last
            // point.
            if (!c.isValid())
                return;
            const double heading = info.hasAttribute(QGeoPositionInfo::Direction)
                ? info.attribute(QGeoPositionInfo::Direction)
                : 0.0;
            update({ c.latitude(), c.longitude() }, heading);
        });
    m_updates->startUpdates();
}

void QtGeolocation::stopUpdates()
{
    if (m_updates)
        m_updates->stopUpdates();
    // Destroying the source also releases the listener stored in its connection. Calling this when
    // nothing is followed does nothing.
    m_updates.reset();
}

QCoro::Task<LocationPermission> FakeGeolocation::checkPermission()
{
    co_return permission;
}

QCoro::Task<LocationPermission> FakeGeolocation::requestPermission()
{
    ++permissionRequests;
    // The answer becomes the state, so a later checkPermission() agrees with it.
    permission = requestAnswer;
    co_return requestAnswer;
}

QCoro::Task<GeoPoint> FakeGeolocation::currentPosition()
{
    // Counted before the check, so failed calls are included.
    ++positionRequests;
    if (positions.empty())
        throw GeolocationError("no position");
    const GeoPoint point = positions.front();
    positions.pop_front();
    co_return point;
}
