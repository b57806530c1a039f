/*
 * Runs the whole program in a window and drives the map page as a user would, with a local fake
 * server answering for both tiles and geocoder. A test calls start(), which points the settings at
 * that server, then opens the page through a LocationField and waits on the state of the map and
 * its model. Picked places travel back from the page to the field. Time comes from the fixture's
 * clock member, so a test moves it by hand to get past the gap between address lookups.
 */
#include "app/ProgramServiceList.h"
#include "features/location/pages/MapView.h"
#include "features/location/pages/SearchMapModel.h"
#include "platform/ProgramServices.h"
#include "support/ProgramWindow.h"
#include "widgets/LocationField.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Encodes a plain square as PNG. The default side is an ordinary tile; a larger one gives the
// oversized picture for the refusal test.
QByteArray tilePng(int side = 256)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(0xAA, 0xD3, 0xDF));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An NMEA sentence with its checksum.
QByteArray sentence(const QByteArray &body)
{
    // The checksum is the XOR of the characters between $ and *, written as two upper-case hex
    // digits: a sum of 5 becomes 05. The uchar cast keeps a negative char from printing as a
    // longer number.
    char sum = 0;
    for (char c : body)
        sum ^= c;
    return '$' + body + '*' + QByteArray::number(uchar(sum), 16).rightJustified(2, '0').toUpper() + "\r\n";
}

class MapPickerProgramTest : public ProgramWindowTest
{
protected:
    void SetUp() override
    {
        ProgramWindowTest::SetUp();
        tiles = std::make_unique<FakeServer>();
        const QByteArray png = tilePng();
        // The picture is captured by value because the handler runs long after SetUp has returned.
        tiles->handle("GET", u"/tiles"_s, [png](const FakeRequest &) { return FakeReply::text(png); });
        tiles->handle("GET", u"/osm/reverse"_s, [](const FakeRequest &r) {
            // Echoes the asked coordinates, so different taps give places with different points
            // though the address is the same.
            return FakeReply::json(R"({"lat": ")" + r.queryValue(u"lat"_s).toUtf8() + R"(", "lon": ")"
                + r.queryValue(u"lon"_s).toUtf8()
                + R"(", "address": {"road": "Rue Joss", "suburb": "Akwa", "city": "Douala", "state": "Littoral",
                     "country": "Cameroon", "country_code": "cm"}})");
        });
    }
    // Settings must be complete before StartUp is built from them. The return type has to be void
    // because the ASSERT macros leave with a plain return.
    void start(const QString &positionLog = {})
    {
        // The message service is one instance for the whole process, so messages of an earlier
        // test would otherwise still be there.
        MessageService::instance()->clear();
        // Qt Quick Controls takes its style before the first QML using it is loaded, hence ahead
        // of run().
        QQuickStyle::setStyle(u"Material"_s);
        StartUp::Options options = programOptions(path(), server);
        // The tile numbers go in the query, so the path stays /tiles and one handler answers for
        // them all.
        options.settings->mapTilesUrl = tiles->url(u"/tiles"_s).toString() + u"?z={z}&x={x}&y={y}"_s;
        options.settings->geocoderUrl = tiles->url(u"/osm"_s);
        options.settings->positionLog = positionLog;
        // Reads the member at each call, so a later change to clock is seen by the running
        // program.
        options.clock = [this] { return clock; };
        startUp = std::make_unique<StartUp>(options);
        ASSERT_TRUE(QCoro::waitFor(startUp->run()));
        window = qobject_cast<QQuickWindow *>(startUp->engine()->rootObjects().value(0));
        ASSERT_NE(window, nullptr);
        window->resize(390, 844);
    }
    // Looks the item up afresh and gives null while the page is closed, which is why waits test
    // map() before using it.
    MapView *map() const { return qobject_cast<MapView *>(find(u"mapView"_s)); }
    SearchMapModel *model() const
    {
        QQuickItem *page = find(u"searchMapPage"_s);
        return page ? page->property("model").value<SearchMapModel *>() : nullptr;
    }
    // Tiles and lookups share one server, so the requests are filtered by path.
    qsizetype reverseRequests() const
    {
        qsizetype n = 0;
        for (const FakeRequest &r : tiles->requests())
            n += r.path == u"/osm/reverse"_s;
        return n;
    }
    // The offset is counted from the middle of the map; { 60, 0 } taps 60 to the right of it.
    void tapMap(QPointF offset)
    {
        ASSERT_TRUE(nextFrame(window));
        MapView *view = map();
        ASSERT_NE(view, nullptr);
        const QPointF at = view->mapToScene(QPointF(view->width() / 2, view->height() / 2) + offset);
        QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
    }

    // Held by pointer so that a test can destroy the server and go offline. After that,
    // reverseRequests() must not be called.
    std::unique_ptr<FakeServer> tiles;
    QDateTime clock = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
};

TEST_F(MapPickerProgramTest, APickGoesBackToTheLocationFieldAndTheMapDrawsOffline)
{
    start();
    LocationField field;
    // No QML engine creates this field, so the test hands it the services and calls classBegin()
    // itself.
    ProgramServices::handTo(&field, programServices());
    field.classBegin();
    QSignalSpy picked(&field, &LocationField::addressGiven);
    field.pickOnMap();
    WAIT_FOR(map() && map()->isReady());
    // No pending tiles is also true before the first is asked for, so the loaded count is needed
    // as well.
    WAIT_FOR(map()->loadedTiles() > 0 && map()->pendingTiles() == 0);
    EXPECT_EQ(map()->zoom(), 16);
    EXPECT_EQ(map()->failedTiles(), 0);
    EXPECT_TRUE(find(u"mapLocation"_s) != nullptr) << "the location button shows once the map is ready";

    // A tap pins its point and lists its address.
    tapMap({ 0, 0 });
    WAIT_FOR(find(u"pickedPlace_0"_s));
    EXPECT_TRUE(map()->hasPin());
    EXPECT_EQ(reverseRequests(), 1);
    EXPECT_EQ(tiles->lastRequest().queryValue(u"zoom"_s), u"18"_s);

    // Another point 1.9 s after that answer waits for the gap, then is asked.
    clock = clock.addMSecs(1900);
    tapMap({ 60, 0 });
    WAIT_FOR(model()->waitingForGeocoder());
    EXPECT_EQ(reverseRequests(), 1);
    // 1900 + 100 ms makes 2 s since the answer, and the waiting lookup goes out.
    clock = clock.addMSecs(100);
    WAIT_FOR(find(u"pickedPlace_1"_s));
    EXPECT_EQ(reverseRequests(), 2);
    const PickedPlace second = model()->places()->places().at(1);
    // The order is suburb, road, city, state, country; the country code is left out.
    EXPECT_EQ(second.text(), u"Akwa,Rue Joss,Douala,Littoral,Cameroon"_s);
    // Tiles still on their way would be missing from the disk cache when the server is gone below.
    WAIT_FOR(map()->pendingTiles() == 0);

    // Its line closes the page and hands the place to the field.
    ASSERT_TRUE(click(u"pickedPlace_1"_s));
    WAIT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<GeoPoint>(), second.point);
    EXPECT_EQ(field.addressText(), second.text());
    // The old page must have left, or the next find could return its map.
    WAIT_FOR(!find(u"searchMapPage"_s));

    // With the tile server gone, the map draws from the disk cache.
    tiles.reset();
    field.pickOnMap();
    WAIT_FOR(map() && map()->loadedTiles() > 0 && map()->pendingTiles() == 0);
    EXPECT_EQ(map()->failedTiles(), 0);
    EXPECT_EQ(map()->latitude(), second.point.latitude) << "opened on the field's place";
    ASSERT_TRUE(click(u"mapBack"_s));
    WAIT_FOR(!find(u"searchMapPage"_s));
    EXPECT_EQ(picked.size(), 1) << "the back arrow hands back nothing";
}

// A tile server answering with pictures far larger than a tile: each is
// refused by its size before its pixels are decoded, none is kept on disk,
// and the map draws no tile rather than hold hundreds of megabytes.
TEST_F(MapPickerProgramTest, ATileFarLargerThanATileIsRefusedAndNotKept)
{
    // In 32-bit colour this takes 16 MiB decoded, against 256 KiB for a 256-pixel tile.
    const QByteArray huge = tilePng(2048);
    tiles->handle("GET", u"/tiles"_s, [huge](const FakeRequest &) { return FakeReply::text(huge); });
    start();
    LocationField field;
    ProgramServices::handTo(&field, programServices());
    field.classBegin();
    field.pickOnMap();
    WAIT_FOR(map() && map()->isReady());
    // Failures must be seen first; with no tile answered yet, a loaded count of 0 would prove
    // nothing.
    WAIT_FOR(map()->failedTiles() > 0 && map()->pendingTiles() == 0);
    EXPECT_EQ(map()->loadedTiles(), 0);
    QDirIterator kept(path(), { u"*.tile"_s }, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(kept.hasNext()) << "no tile is kept on disk";
}

TEST_F(MapPickerProgramTest, ARecordedPositionLogMovesTheMarker)
{
    const QString log = path() + u"/route.nmea"_s;
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // NMEA writes degrees and minutes together: 0403.0660 is 4 + 3.0660/60 = 4.0511. The second
    // fix gives 4.0521 north, 9.7689 east and course 90, the values expected below.
    file.write(sentence("GPRMC,100000.000,A,0403.0660,N,00946.0740,E,0.5,45.0,010326,,,A"));
    file.write(sentence("GPRMC,100001.000,A,0403.1260,N,00946.1340,E,0.5,90.0,010326,,,A"));
    // Closing flushes the sentences to disk before the program is told to read them.
    file.close();
    start(log);
    LocationField field;
    ProgramServices::handTo(&field, programServices());
    field.classBegin();
    field.pickOnMap();
    WAIT_FOR(find(u"mapLocation"_s));
    ASSERT_TRUE(click(u"mapLocation"_s));
    WAIT_FOR(map()->markerCount() == 1);
    // The marker may still stand on the first fix, 0.001 degrees away, so wait for the second
    // before checking heading and pin.
    WAIT_FOR(std::abs(map()->markers().at(0).latitude - 4.0521) < 1e-6);
    EXPECT_EQ(map()->markerCount(), 1);
    EXPECT_EQ(map()->markers().at(0).heading, 90);
    EXPECT_NEAR(map()->pinLongitude(), 9.7689, 1e-6);
    WAIT_FOR(find(u"pickedPlace_0"_s));
}

TEST_F(MapPickerProgramTest, ATypedAddressOffersSuggestionsToPick)
{
    tiles->handle("GET", u"/osm/search"_s, [](const FakeRequest &) {
        return FakeReply::json(
            R"([{"lat": "4.05", "lon": "9.7", "address": {"road": "Rue Joss", "suburb": "Akwa",
            "city": "Douala", "country": "Cameroon"}}])");
    });
    start();
    LocationField field;
    ProgramServices::handTo(&field, programServices());
    field.classBegin();
    field.pickOnMap();
    WAIT_FOR(map() && map()->isReady());
    // Shortens the pause between typing and asking, and must be set before the first key.
    model()->setSearchDelay(50);
    ASSERT_TRUE(click(u"mapSearch"_s));
    for (const char c : QByteArrayLiteral("Rue Joss"))
        QTest::keyClick(window, c);
    WAIT_FOR(find(u"suggestion_0"_s));
    EXPECT_EQ(tiles->lastRequest().queryValue(u"q"_s), u"Rue Joss"_s);
    // The list opens to a quarter of the page before its rows take taps.
    WAIT_FOR(find(u"mapSuggestions"_s)->height() >= find(u"searchMapPage"_s)->height() / 4 - 1);
    ASSERT_TRUE(click(u"suggestion_0"_s));
    WAIT_FOR(find(u"pickedPlace_0"_s));
    EXPECT_EQ(map()->pinLatitude(), 4.05);
    EXPECT_EQ(map()->latitude(), 4.05);
    WAIT_FOR(!find(u"suggestion_0"_s));
}

// The zoom buttons step one level within 8 to 19 and stop at each end;
// two fingers spreading apart zoom in, closing zoom out.
TEST_F(MapPickerProgramTest, TheZoomButtonsAndAPinchStayWithinTheMapsRange)
{
    start();
    LocationField field;
    ProgramServices::handTo(&field, programServices());
    field.classBegin();
    field.pickOnMap();
    WAIT_FOR(map() && map()->isReady());
    ASSERT_EQ(map()->zoom(), 16);
    struct Step
    {
        const char *button;
        int taps;
        int want;
    };
    // From 16, three taps in reach 19, eleven out reach 8, and one in gives 9.
    for (const Step &step :
        { Step { "mapZoomIn", 3, 19 }, Step { "mapZoomOut", 11, 8 }, Step { "mapZoomIn", 1, 9 } }) {
        SCOPED_TRACE(step.button);
        for (int i = 0; i < step.taps; ++i)
            ASSERT_TRUE(click(QString::fromLatin1(step.button)));
        WAIT_EQ(map()->zoom(), step.want);
    }
    ASSERT_TRUE(click(u"mapZoomOut"_s));
    WAIT_EQ(map()->zoom(), 8);
    EXPECT_FALSE(find(u"mapZoomOut"_s)->isEnabled()) << "at the least level";
    // click() reports false for the disabled button, so the level cannot drop below 8.
    EXPECT_FALSE(click(u"mapZoomOut"_s));

    static QPointingDevice *fingers = QTest::createTouchDevice();
    ASSERT_TRUE(nextFrame(window));
    const QPoint centre = map()->mapToScene(QPointF(map()->width() / 2, map()->height() / 2)).toPoint();
    // from and to are each finger's distance from the centre, so 20 to 160 spreads them from 40 to
    // 320 apart. The difference must be a multiple of 10, or the loop steps past its end value and
    // never stops. Each touchEvent statement sends one event when its temporary is destroyed.
    auto pinch = [&](int from, int to) {
        QTest::touchEvent(window, fingers)
            .press(0, centre - QPoint(from, 0))
            .press(1, centre + QPoint(from, 0));
        const int step = to > from ? 10 : -10;
        for (int spread = from + step; spread != to + step; spread += step)
            QTest::touchEvent(window, fingers)
                .move(0, centre - QPoint(spread, 0))
                .move(1, centre + QPoint(spread, 0));
        QTest::touchEvent(window, fingers)
            .release(0, centre - QPoint(to, 0))
            .release(1, centre + QPoint(to, 0));
    };
    // Starts at level 8, the lowest, so spreading has room to zoom in; the closing pinch is then
    // measured from the level reached.
    pinch(20, 160);
    WAIT_FOR(map()->zoom() > 8);
    const int spread = map()->zoom();
    pinch(160, 20);
    WAIT_FOR(map()->zoom() < spread);
}

} // namespace
