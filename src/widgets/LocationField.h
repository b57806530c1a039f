#pragma once

#include "models/delivery/Address.h"
#include "platform/geo/GeoPoint.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class Geocoder;
class Geolocation;
class MessageService;
class PlacePicker;
struct PickedPlace;

// The location field's state: the place shown (from the caller's address,
// the device's position with its address, or the map) and the steps that
// change it. Every point is told through `position`, every new or removed
// place through `addressGiven`.
class LocationField : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool hasAddress MEMBER m_hasAddress NOTIFY settingsChanged)
    Q_PROPERTY(bool autoLoad MEMBER m_autoLoad NOTIFY settingsChanged)
    Q_PROPERTY(bool canEdit MEMBER m_canEdit NOTIFY settingsChanged)
    // The caller's address in its JSON form; read at start.
    Q_PROPERTY(QVariantMap address MEMBER m_addressMap NOTIFY settingsChanged)
    Q_PROPERTY(QString addressText READ addressText NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)

public:
    struct Services
    {
        Geolocation *geolocation = nullptr;
        Geocoder *geocoder = nullptr;
        PlacePicker *places = nullptr;
        MessageService *messages = nullptr;
        std::function<qint64()> userId;
    };

    explicit LocationField(QObject *parent = nullptr);
    // Made by QML, what is not handed comes from the engine that made it
    // (the position, the map picker, the signed-in user).
    void setServices(Services services);
    void setAddress(std::optional<Address> address);

    void classBegin() override;
    void componentComplete() override { }

    QString addressText() const { return m_addressText.value_or(QString()); }
    bool hasAddressText() const { return m_addressText.has_value(); }
    bool loading() const { return m_loading; }
    std::optional<GeoPoint> currentPoint() const { return m_currentPoint; }

    // When the field is made, and after its first frame.
    Q_INVOKABLE void start();
    Q_INVOKABLE void firstFrame();
    // A tap on the tile: fetches the position when the field is editable.
    Q_INVOKABLE void tapped();
    // "Accept" on the consent dialog.
    Q_INVOKABLE void acceptConsent();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void pickOnMap();

    // The flows, awaitable for tests.
    QCoro::Task<> fetchPosition();
    QCoro::Task<> lookUp(GeoPoint point);
    QCoro::Task<> askPermission();
    QCoro::Task<> pickPlace();
    void takePickedPlace(const PickedPlace &place);

    // The place as one line: name, street and house number, postcode,
    // city, state, country, the empty parts left out.
    static QString placeText(const PickedPlace &place);

Q_SIGNALS:
    void settingsChanged();
    void stateChanged();
    void position(double latitude, double longitude);
    void addressGiven(GeoPoint point, const Address &address, bool removed);
    // For the view: the place as a record.
    void addressPicked(double latitude, double longitude, const Address &address, bool removed);
    // The permission is denied: the view asks the person's consent.
    void consentRequested();

private:
    void setLoading(bool loading);
    void give(GeoPoint point, const Address &address, bool removed);

    Services m_services;
    bool m_hasAddress = false;
    bool m_autoLoad = true;
    bool m_canEdit = true;
    QVariantMap m_addressMap;
    std::optional<Address> m_address;
    bool m_addressSet = false;
    std::optional<QString> m_addressText;
    std::optional<GeoPoint> m_currentPoint;
    bool m_loading = false;
};
