#include "platform/device/Geolocation.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QGeoPositionInfoSource>
#include <QPromise>

#include <memory>

namespace {

struct PositionAnswer
{
    bool ok = false;
    GeoPoint point;
    QString error;
};
} // namespace

bool QtGeolocation::serviceEnabled()
{
    std::unique_ptr<QGeoPositionInfoSource> source(QGeoPositionInfoSource::createDefaultSource(nullptr));
    return source != nullptr;
}

QCoro::Task<LocationPermission> QtGeolocation::checkPermission()
{
    std::unique_ptr<QGeoPositionInfoSource> source(QGeoPositionInfoSource::createDefaultSource(nullptr));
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
    auto source = std::shared_ptr<QGeoPositionInfoSource>(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (!source)
        throw GeolocationError("no position source");
    auto promise = std::make_shared<QPromise<PositionAnswer>>();
    promise->start();
    auto done = std::make_shared<bool>(false);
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
            finish({ .ok = false, .point = {}, .error = QStringLiteral("position error %1").arg(int(error)) });
        });
    source->requestUpdate(timeoutMs);
    QFuture<PositionAnswer> future = promise->future();
    const PositionAnswer answer = co_await future;
    if (!answer.ok)
        throw GeolocationError(answer.error.toStdString());
    co_return answer.point;
}

QCoro::Task<LocationPermission> FakeGeolocation::checkPermission()
{
    co_return permission;
}

QCoro::Task<LocationPermission> FakeGeolocation::requestPermission()
{
    ++permissionRequests;
    permission = requestAnswer;
    co_return requestAnswer;
}

QCoro::Task<GeoPoint> FakeGeolocation::currentPosition()
{
    ++positionRequests;
    if (positions.empty())
        throw GeolocationError("no position");
    const GeoPoint point = positions.front();
    positions.pop_front();
    co_return point;
}
