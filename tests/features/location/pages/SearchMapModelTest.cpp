/*
 * Drives the map search page through fakes of the geocoder and the position source, with a real
 * MapView beside them. A tap or a followed position goes into the model, which pins or marks the
 * map, asks the geocoder for an address and lists the place once it comes. Typed text takes a
 * second path: it waits for a pause, fills the suggestions, and a chosen one joins the same list
 * of places. Replies come through the event loop, so the tests wait on counts before they compare
 * contents. The last test lets a MapPlacePicker wait on the page for its answer.
 */
#include "features/location/pages/SearchMapModel.h"
#include "features/location/pages/MapPlacePicker.h"
#include "features/location/pages/MapView.h"
#include "platform/device/Geolocation.h"
#include "support/Waits.h"
#include "utils/maps/Geocoder.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The coordinate is left at its default, so a tapped place can get its point only from the tap.
// City, state and country are fixed; tests tell places apart by suburb, road and house number.
nominatim::Geocoding answerIn(const QString &suburb, const QString &road = {}, const QString &house = {})
{
    nominatim::Address a;
    a.suburb = suburb;
    a.road = road;
    a.houseNumber = house;
    a.city = u"Douala"_s;
    a.state = u"Littoral"_s;
    a.country = u"Cameroon"_s;
    return { {}, a };
}

QStringList texts(const PickedPlaceList &list)
{
    QStringList out;
    for (const PickedPlace &p : list.places())
        out.append(p.text());
    return out;
}

// The model is given the addresses of the other members. It is declared last and so destroyed
// first, while the objects it points to still exist.
class SearchMapModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setGeolocation(&geo);
        model.setGeocoder(&geocoder);
        model.setMap(&map);
        geocoder.gapWaitMs = 30;
    }

    FakeGeocoder geocoder;
    FakeGeolocation geo;
    MapView map;
    SearchMapModel model;
};

TEST_F(SearchMapModelTest, TapsPinAndListEachPointOnceWithItsRoad)
{
    QAbstractItemModelTester tester(model.places(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    geocoder.answers = { answerIn(u"Akwa"_s, u"Rue Joss"_s, u"12"_s), answerIn(u"Akwa"_s, u"Rue Kitchener"_s),
        std::nullopt, answerIn(u"Bonanjo"_s), std::nullopt };
    model.tapped(4.05, 9.70);
    EXPECT_TRUE(map.hasPin());
    EXPECT_EQ(map.pinLatitude(), 4.05);
    EXPECT_EQ(map.latitude(), 4.05) << "the view moves to the tap";
    WAIT_EQ(model.places()->rowCount(), 1);
    // Another point of the same suburb is another place.
    model.tapped(4.06, 9.71);
    WAIT_EQ(model.places()->rowCount(), 2);
    EXPECT_EQ(texts(*model.places()),
        (QStringList { u"Akwa,Rue Joss 12,Douala,Littoral,Cameroon"_s,
            u"Akwa,Rue Kitchener,Douala,Littoral,Cameroon"_s }));
    // A tap inside the gap is geocoded once it has passed.
    model.tapped(4.07, 9.72);
    WAIT_EQ(model.places()->rowCount(), 3);
    // Three taps make four requests: the third answer is empty, so the third point is asked again
    // and the fourth answer, Bonanjo, fills its row. The fourth request must therefore carry the
    // third tap's coordinate.
    EXPECT_EQ(geocoder.asked.size(), 4);
    EXPECT_EQ(geocoder.asked.at(3), (nominatim::Coordinate { 4.07, 9.72 }));
    EXPECT_EQ(model.places()->places().at(2).point, (GeoPoint { 4.07, 9.72 }));
    // A point already listed adds nothing; a point at sea neither.
    geocoder.answers = { answerIn(u"Akwa"_s) };
    model.tapped(4.05, 9.70);
    model.tapped(0, 0);
    // The row count is not expected to change here, so it can't show when the work is done. The
    // request count can: four so far and one for each of the two taps. The events are then
    // processed so that a late row would still be seen.
    WAIT_EQ(geocoder.asked.size(), 6);
    QCoreApplication::processEvents();
    EXPECT_EQ(model.places()->rowCount(), 3);
}

TEST_F(SearchMapModelTest, SuggestionsAreAskedOnceTheTypingPauses)
{
    model.setSearchDelay(40);
    nominatim::Geocoding joss = answerIn(u"Akwa"_s, u"Rue Joss"_s);
    joss.coordinate = { 4.05, 9.70 };
    geocoder.searchAnswers = { { joss }, {} };
    model.setSearchText(u"Rue J"_s);
    model.setSearchText(u"Rue Jo"_s);
    EXPECT_TRUE(geocoder.searched.isEmpty());
    WAIT_EQ(model.suggestions()->rowCount(), 1);
    EXPECT_EQ(geocoder.searched, QStringList { u"Rue Jo"_s }) << "only the longer text, once";
    EXPECT_TRUE(model.suggestionsVisible());
    EXPECT_FALSE(model.awaitingSuggestions());

    // A pick joins the places and moves the map; the same point again adds nothing.
    model.chooseSuggestion(0);
    EXPECT_EQ(model.places()->rowCount(), 1);
    EXPECT_EQ(map.pinLongitude(), 9.70);
    EXPECT_FALSE(model.suggestionsVisible());
    model.setSearchText(u"Rue Jos"_s);
    // Set after the text but before control returns to the event loop, so the delayed search finds
    // this list and not the empty one left from before.
    geocoder.searchAnswers = { { joss } };
    WAIT_EQ(model.suggestions()->rowCount(), 1);
    model.chooseSuggestion(0);
    EXPECT_EQ(model.places()->rowCount(), 1);

    // Emptied: hidden at once; three letters ask nothing, four do.
    model.setSearchText(u"Rue J"_s);
    model.setSearchText(QString());
    EXPECT_FALSE(model.suggestionsVisible());
    model.setSearchText(u"Bon"_s);
    model.setSearchText(u"Bona"_s);
    // The three searches are "Rue Jo", "Rue Jos" and "Bona". "Rue J" was emptied before its delay
    // ran out, and "Bon" is too short.
    WAIT_EQ(geocoder.searched.size(), 3);
    EXPECT_EQ(geocoder.searched.last(), u"Bona"_s);
}

TEST_F(SearchMapModelTest, FollowingThePositionMovesItsMarker)
{
    geocoder.answers = { answerIn(u"Akwa"_s), answerIn(u"Bonanjo"_s) };
    EXPECT_EQ(model.locationIcon(), u"near_me"_s);
    model.locationPressed();
    ASSERT_TRUE(model.tracking());
    geo.move({ 4.05, 9.70 }, 90);
    ASSERT_EQ(map.markerCount(), 1);
    EXPECT_EQ(map.markers().at(0).heading, 90);
    geo.move({ 4.06, 9.71 }, 180);
    ASSERT_EQ(map.markerCount(), 1) << "moved, not added";
    EXPECT_EQ(map.markers().at(0).latitude, 4.06);
    EXPECT_EQ(map.markers().at(0).heading, 180);
    EXPECT_EQ(map.latitude(), 4.06);
    WAIT_EQ(model.places()->rowCount(), 2);

    // 0.00005 degrees of latitude is under six metres from the followed position, so the view
    // still counts as centred on it. The next centre is almost a degree away and does not.
    model.regionChanged(4.06005, 9.71);
    EXPECT_EQ(model.locationIcon(), u"gps_fixed"_s);
    model.regionChanged(5, 9);
    EXPECT_EQ(model.locationIcon(), u"gps_not_fixed"_s);

    model.locationLongPressed();
    EXPECT_FALSE(model.tracking());
    EXPECT_EQ(map.markerCount(), 0);
    EXPECT_FALSE(geo.following);
    EXPECT_EQ(model.locationIcon(), u"near_me"_s);
}

TEST_F(SearchMapModelTest, APickedLineAnswersThePickerAndLeavingAnswersNothing)
{
    MapPlacePicker picker;
    geocoder.answers = { answerIn(u"Akwa"_s), answerIn(u"Bonanjo"_s) };
    // A QCoro task starts at once, so the pick is open before the page is given the picker. The
    // coroutine reads the picker through this lambda's capture, so the lambda has to outlive both
    // waits below.
    auto picking = [&picker]() -> QCoro::Task<std::optional<PickedPlace>> {
        auto pick = picker.pick(GeoPoint { 4, 9 });
        const std::optional<PickedPlace> place = co_await pick;
        co_return place;
    };
    {
        QCoro::Task<std::optional<PickedPlace>> waiting = picking();
        SearchMapModel page;
        page.setPicker(&picker);
        page.setGeocoder(&geocoder);
        MapView pageMap;
        page.setMap(&pageMap);
        EXPECT_EQ(pageMap.latitude(), 4) << "opened on the field's point";
        page.tapped(4.05, 9.70);
        page.tapped(4.06, 9.71);
        WAIT_EQ(page.places()->rowCount(), 2);
        page.pick(1);
        const std::optional<PickedPlace> place = QCoro::waitFor(std::move(waiting));
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(place->point, (GeoPoint { 4.06, 9.71 }));
        EXPECT_EQ(place->name, u"Bonanjo"_s);
    }
    {
        QCoro::Task<std::optional<PickedPlace>> waiting = picking();
        {
            SearchMapModel page;
            page.setPicker(&picker);
            page.leave();
        }
        EXPECT_FALSE(QCoro::waitFor(std::move(waiting)).has_value());
    }
}

} // namespace
