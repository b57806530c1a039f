/*
 * Drives LocationField with fakes in place of the device's position, the address lookup and the
 * map, then loads the QML view once over the same kind of fakes. A test queues the answers it
 * wants, triggers a fetch, a tap, a pick or a removal, and reads the outcome from the field's
 * state and from spies on its signals. A fetch runs in two stages, first the position and then the
 * lookup of its address, and each stage can fail on its own. Refusals are read from the shared
 * MessageService.
 */
#include "widgets/LocationField.h"

#include "core/messages/MessageService.h"
#include "platform/ProgramServices.h"
#include "platform/device/Geolocation.h"
#include "platform/geo/PlacePicker.h"
#include "support/QmlHarness.h"
#include "support/ViewServices.h"
#include "support/Waits.h"
#include "utils/maps/NominatimGeocoding.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Only the suburb varies, because it is what the field shows as its text: "Akwa" is shown as Akwa,
// and an empty suburb leaves an address without a text. The fixed values are spelled out again in
// the expectations of the first test, so both must change together.
nominatim::Geocoding placeIn(const QString &suburb)
{
    nominatim::Address a;
    a.houseNumber = u"12"_s;
    a.road = u"Rue Joss"_s;
    a.neighbourhood = u"Bonanjo"_s;
    a.suburb = suburb;
    a.city = u"Douala"_s;
    a.district = u"Douala I"_s;
    a.state = u"Littoral"_s;
    a.postcode = 1234;
    a.country = u"Cameroon"_s;
    a.countryCode = u"cm"_s;
    a.locale = nominatim::Locale::EN;
    // The coordinate stays empty: the latitude expected later comes from the position that was
    // fetched, not from the lookup.
    return { .coordinate = {}, .address = a };
}

// Texts are in row order. The service is one instance for the whole program, so callers check that
// a text is contained and do not compare the whole list.
QStringList barTexts()
{
    MessageService *m = MessageService::instance();
    QStringList texts;
    for (int i = 0; i < m->rowCount(); ++i)
        texts.append(m->data(m->index(i), MessageService::MessageRole).toString());
    return texts;
}

class LocationFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fakes are handed over by address, so a test may still script them after this. The
        // user id 7 reappears in the address that is told.
        field.setServices({ .geolocation = &geo,
            .geocoder = &geocoder,
            .places = &places,
            .messages = MessageService::instance(),
            .userId = [] { return qint64(7); } });
    }
    // The fetch and the lookup it starts.
    void fetch()
    {
        // Waiting covers the position only; the events processed next let the lookup finish, so a
        // test can read the address signal right after.
        QCoro::waitFor(field.fetchPosition());
        QCoreApplication::processEvents();
    }

    // Order matters here: the field points to the fakes and the spies connect to the field, so
    // each is declared after what it uses and destroyed before it.
    FakeGeolocation geo;
    FakeGeocoder geocoder;
    FakePlacePicker places;
    LocationField field;
    QSignalSpy positions { &field, &LocationField::position };
    QSignalSpy addresses { &field, &LocationField::addressGiven };
    QSignalSpy consents { &field, &LocationField::consentRequested };
};

TEST_F(LocationFieldTest, AGrantedPositionIsToldAndItsAddressFilled)
{
    geo.positions.push_back({ 4.0511, 9.7679 });
    geocoder.answers.push_back(placeIn(u"Akwa"_s));
    // With autoLoad set, start() fetches without a tap. Nothing here waits on a coroutine, hence
    // the wait on the signal.
    field.setProperty("autoLoad", true);
    field.start();
    ASSERT_TRUE(waits::until([&] { return addresses.size() == 1; }, 5000));

    EXPECT_FALSE(field.loading());
    EXPECT_EQ(field.addressText(), u"Akwa"_s);
    ASSERT_EQ(positions.size(), 1);
    EXPECT_EQ(positions.first().at(0).toDouble(), 4.0511);
    const auto address = addresses.first().at(1).value<Address>();
    // Latitude and longitude are joined by a dash, which is a separator and not a sign: 4.0511 and
    // 9.7679 give 4.0511-9.7679.
    EXPECT_EQ(address.placeId, u"4.0511-9.7679"_s);
    EXPECT_EQ(address.formattedAddress, u"4.0511-9.7679"_s);
    EXPECT_EQ(address.adrAddress,
        u"Address(house_number: 12, road: Rue Joss, neighbourhood: Bonanjo, suburb: Akwa, city: Douala, "
        "district: Douala I, state: Littoral, postcode: 1234, country: Cameroon, country_code: cm, locale: en)"_s);
    // The name is the suburb, the sublocality the neighbourhood, the region the state and level 1
    // the district. A place picked on the map fills the last two address parts differently, as the
    // picking test shows.
    EXPECT_EQ(address.name, u"Akwa"_s);
    EXPECT_EQ(address.cityName, u"Douala"_s);
    EXPECT_EQ(address.sublocality, u"Bonanjo"_s);
    EXPECT_EQ(address.region, u"Littoral"_s);
    EXPECT_EQ(address.administrative_area_level_1, u"Douala I"_s);
    EXPECT_EQ(address.countryCode, u"cm"_s);
    EXPECT_EQ(address.cityCode, QString());
    EXPECT_EQ(address.latitude, 4.0511);
    EXPECT_EQ(address.userId, 7);
    EXPECT_FALSE(addresses.first().at(2).toBool());
}

TEST_F(LocationFieldTest, RefusalsStopTheFetchWithTheirMessage)
{
    struct Case
    {
        bool enabled;
        LocationPermission permission;
        QString message; // empty: the consent dialog
    };
    // The first case has the permission granted and still ends in the disabled message, so the
    // service is checked whatever the permission says. The cases share one field and one consent
    // spy, and the count of 1 holds because a single case asks for consent.
    const QList<Case> cases {
        { false, LocationPermission::Granted,
            u"Location services are disabled. Please enable the services"_s },
        { true, LocationPermission::DeniedForever,
            u"Location permissions are permanently denied, we cannot request permissions."_s },
        { true, LocationPermission::Denied, QString() },
    };
    for (const Case &c : cases) {
        geo.enabled = c.enabled;
        geo.permission = c.permission;
        field.tapped();
        QCoreApplication::processEvents();
        EXPECT_FALSE(field.loading());
        if (c.message.isEmpty())
            EXPECT_EQ(consents.size(), 1);
        else
            EXPECT_TRUE(barTexts().contains(c.message)) << c.message.toStdString();
    }
    EXPECT_EQ(geo.positionRequests, 0);
    EXPECT_TRUE(positions.isEmpty());
    EXPECT_TRUE(addresses.isEmpty());
}

TEST_F(LocationFieldTest, AcceptingTheConsentOnlyAsksAndARefusalSaysSo)
{
    geo.permission = LocationPermission::Denied;
    geo.requestAnswer = LocationPermission::Granted;
    QCoro::waitFor(field.askPermission());
    EXPECT_EQ(geo.permissionRequests, 1);
    EXPECT_EQ(geo.positionRequests, 0) << "the person taps again to fetch";

    geo.requestAnswer = LocationPermission::Denied;
    QCoro::waitFor(field.askPermission());
    EXPECT_TRUE(barTexts().contains(u"Location permissions are denied"_s));
}

// The two failures stop at different stages: without a position no signal comes, while a failed
// lookup comes after the position was already told.
TEST_F(LocationFieldTest, APositionErrorOrAFailedLookupKeepsThePlaceShown)
{
    fetch(); // no position scripted: the position fails
    EXPECT_FALSE(field.loading());
    EXPECT_TRUE(positions.isEmpty());

    geo.positions.push_back({ 1, 2 });
    geocoder.answers.push_back(std::nullopt); // refused, as within one second of the last
    fetch();
    EXPECT_EQ(positions.size(), 1) << "the point is told even without an address";
    EXPECT_TRUE(addresses.isEmpty());
    EXPECT_FALSE(field.hasAddressText());
}

// The address signal does not depend on there being a text to show.
TEST_F(LocationFieldTest, ALookupWithoutSuburbStillGivesTheAddress)
{
    geo.positions.push_back({ 1, 2 });
    geocoder.answers.push_back(placeIn(QString()));
    fetch();
    ASSERT_EQ(addresses.size(), 1);
    EXPECT_FALSE(field.hasAddressText());
}

TEST_F(LocationFieldTest, TheCallersAddressIsShownAndItsPointToldAfterTheFirstFrame)
{
    struct Case
    {
        QVariantMap address;
        QString shown;
        bool told;
    };
    // The name is shown, or adr_address where there is no name. The point is told only in the case
    // with coordinates, which arrive as strings.
    const QList<Case> cases {
        { {}, QString(), false },
        { { { u"name"_s, u"Shop street"_s }, { u"latitude"_s, u"3.8"_s }, { u"longitude"_s, u"11.5"_s } },
            u"Shop street"_s, true },
        { { { u"adr_address"_s, u"Near the market"_s } }, u"Near the market"_s, false },
    };
    for (const Case &c : cases) {
        // A new field for each case, so that no text or point carries over from the one before.
        LocationField f;
        f.setServices({ .geolocation = &geo,
            .geocoder = &geocoder,
            .places = &places,
            .messages = MessageService::instance(),
            .userId = {} });
        QSignalSpy told(&f, &LocationField::position);
        f.setProperty("hasAddress", true);
        f.setProperty("address", c.address);
        f.start();
        f.firstFrame();
        EXPECT_EQ(f.addressText(), c.shown);
        EXPECT_EQ(told.size(), c.told ? 1 : 0);
        EXPECT_FALSE(f.loading());
    }
    EXPECT_EQ(geo.positionRequests, 0);
}

TEST_F(LocationFieldTest, ADisplayOnlyFieldFetchesNothing)
{
    field.setProperty("canEdit", false);
    field.start();
    field.tapped();
    QCoreApplication::processEvents();
    EXPECT_EQ(geo.positionRequests, 0);
    EXPECT_FALSE(field.loading());
}

TEST_F(LocationFieldTest, RemovingGivesAnEmptyPlaceWithTheFlag)
{
    geo.positions.push_back({ 1, 2 });
    geocoder.answers.push_back(placeIn(u"Akwa"_s));
    fetch();
    field.remove();
    EXPECT_FALSE(field.hasAddressText());
    EXPECT_FALSE(field.currentPoint());
    // One signal from the fetch and one from the removal, so the last is the removal. It carries
    // the point 0,0 although the field itself then holds no point; the third argument marks it as
    // a removal.
    ASSERT_EQ(addresses.size(), 2);
    EXPECT_EQ(addresses.last().at(0).value<GeoPoint>(), (GeoPoint { 0, 0 }));
    EXPECT_EQ(addresses.last().at(1).value<Address>(), Address {});
    EXPECT_TRUE(addresses.last().at(2).toBool());
}

TEST_F(LocationFieldTest, APickedPlaceIsShownAsOneLine)
{
    // Filled by position, so the values must follow the order in which the struct declares its
    // members.
    const PickedPlace withStreet { { 3, 4 }, u"Total"_s, u"Rue Joss"_s, u"12"_s, u"237"_s, u"Douala"_s,
        u"Littoral"_s, u"Cameroon"_s };
    PickedPlace withoutStreet = withStreet;
    withoutStreet.street.clear();
    PickedPlace streetOnly = withStreet;
    streetOnly.houseNumber.clear();
    EXPECT_EQ(LocationField::placeText(withStreet), u"Total,Rue Joss 12,237,Douala,Littoral,Cameroon"_s);
    // The house number is still 12 here but is dropped with the street: the two form one part,
    // joined by a space, and a part without a street is left out with its comma.
    EXPECT_EQ(LocationField::placeText(withoutStreet), u"Total,237,Douala,Littoral,Cameroon"_s);
    EXPECT_EQ(LocationField::placeText(streetOnly), u"Total,Rue Joss,237,Douala,Littoral,Cameroon"_s);

    // Answers are used in the order queued: first the map left without a choice, then the place.
    places.answers.push_back(std::nullopt);
    places.answers.push_back(withStreet);
    QCoro::waitFor(field.pickPlace());
    EXPECT_TRUE(addresses.isEmpty()) << "leaving the map changes nothing";
    QCoro::waitFor(field.pickPlace());
    ASSERT_EQ(addresses.size(), 1);
    const auto address = addresses.first().at(1).value<Address>();
    EXPECT_EQ(address.adrAddress, LocationField::placeText(withStreet));
    EXPECT_EQ(address.sublocality, u"Douala"_s);
    EXPECT_EQ(address.administrative_area_level_1, u"Littoral"_s);
    EXPECT_EQ(field.currentPoint(), (GeoPoint { 3, 4 }));
}

// Not on the fixture, since the view brings its own field. The fakes are therefore installed
// program-wide, and before the view loads, because it fetches without a tap.
TEST(LocationWidgetTest, WithPermissionGrantedTheFieldFillsItsAddress)
{
    FakeGeolocation geo;
    FakeGeocoder geocoder;
    geo.positions.push_back({ 4.05, 9.77 });
    geocoder.answers.push_back(placeIn(u"Akwa"_s));
    Geolocation::setInstance(&geo);
    // The inner scope destroys the view before the fakes are uninstalled, so it does not outlive
    // what it uses.
    installGeocoder(&geocoder);
    {
        QmlHarness qml;
        ProgramServices::handTo(qml.engine(), widgetServices());
        ASSERT_TRUE(qml.load(
            QmlHarness::module(u"Widgets/LocationWidget.qml"_s), { { u"titleText"_s, u"Address"_s } }))
            << qml.errors().toStdString();
        // The signal is declared in QML and has no C++ member to point to, so it is named by its
        // signature as a string.
        QSignalSpy picked(qml.root(), SIGNAL(addressPicked(QVariant, Address, bool)));
        QQuickItem *text = qml.item(u"locationText"_s);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(waits::until([&] { return text->property("text").toString() == u"Akwa"_s; }, 5000));
        EXPECT_EQ(geocoder.asked.size(), 1);
        ASSERT_TRUE(qml.click(u"locationRemove"_s));
        ASSERT_EQ(picked.size(), 1);
        EXPECT_TRUE(picked.first().at(2).toBool());
        // The view hands on the record itself: "Remove" gives an empty place.
        EXPECT_EQ(picked.first().at(1).value<Address>(), Address {});
        // Without a place the view falls back to its prompt, and the remove button hides as there
        // is nothing left to remove.
        EXPECT_EQ(text->property("text").toString(), u"Tab here to see shops in your current location"_s);
        EXPECT_FALSE(qml.item(u"locationRemove"_s)->isVisible());
    }
    Geolocation::setInstance(nullptr);
    installGeocoder(nullptr);
}

} // namespace
