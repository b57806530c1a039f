/*
 * Drives the QML editors for one photo and for a list of photos through real clicks and typing,
 * and checks the Photo records they hold and report. The fixture installs a disk cache and a
 * scripted picker as global instances, and each test loads a QML file into a harness of its own
 * after handing the services to its engine. Results are read from the root item's properties and
 * from spies on its signals. Loading, dialogs and picks finish later, so the tests wait for a
 * visible effect before they take the next step.
 */
#include "services/ApiTestSupport.h"

#include "models/catalogue/Photo.h"
#include "platform/ProgramServices.h"
#include "platform/media/FileCache.h"
#include "platform/media/MediaPicker.h"
#include "support/QmlHarness.h"
#include "support/ViewServices.h"
#include "support/Waits.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray pngOf(QColor colour)
{
    // The 8 by 6 size is what a later test expects the canvas to report as its source size.
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The editors as their openers load them, over a fake server that is the
// service's API host, a file cache in a temporary folder and a scripted picker.
class PhotoEditorsTest : public ApiTest
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        // The base fixture is set up first because the cache is built on its network.
        cache = std::make_unique<DiskFileCache>(filePath(u"cache"_s), &network);
        FileCache::setInstance(cache.get());
        MediaPicker::setInstance(&picker);
    }
    void TearDown() override
    {
        // The global instances point at members of this fixture, so they are cleared before those
        // members are destroyed.
        MediaPicker::setInstance(nullptr);
        FileCache::setInstance(nullptr);
        ApiTest::TearDown();
    }
    QString picture(const QString &name, QColor colour)
    {
        const QString file = filePath(name);
        QFile out(file);
        // ASSERT macros need a function returning void, so this helper can only use EXPECT.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pngOf(colour));
        return file;
    }
    void openEditor(QmlHarness &h, const Photo &photo)
    {
        // A failed ASSERT leaves only this helper. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
        ASSERT_TRUE(h.load(
            QmlHarness::module(u"Media/ImageEditor.qml"_s), { { u"photo"_s, QVariant::fromValue(photo) } }))
            << h.errors().toStdString();
    }
    static Photo stored(qint64 id, const QString &url)
    {
        // No bytes are set, so an editor given this record has to fetch the picture from its
        // address.
        Photo photo;
        photo.id = id;
        photo.url = url;
        return photo;
    }
    bool canvasShown(const QmlHarness &h) const
    {
        // A missing canvas counts as not shown, which lets a test poll this while the editor is
        // still loading.
        QQuickItem *canvas = h.item(u"editorCanvas"_s);
        return canvas && canvas->isVisible();
    }
    QList<Photo> photos(const QmlHarness &h) const
    {
        // The list is read afresh from the editor on each call, so a result kept from before an
        // edit does not follow it.
        QList<Photo> out;
        for (const QVariant &entry : h.root()->property("photos").toList())
            out.append(entry.value<Photo>());
        return out;
    }
    int current(const QmlHarness &h) const { return h.root()->property("index").toInt(); }
    void removeCurrent(QmlHarness &h)
    {
        // Tapping the thumbnail that is already current asks for its removal; tapping another only
        // selects it. The button is clicked once the dialog is fully open, and the helper returns
        // only when it has gone, so that a second removal does not meet a dialog still closing.
        ASSERT_TRUE(h.click(u"photoThumb_"_s + QString::number(current(h))));
        ASSERT_TRUE(waits::until([&] { return h.find(u"removalDialog"_s)->property("opened").toBool(); }));
        ASSERT_TRUE(h.click(u"removeContinue"_s));
        ASSERT_TRUE(waits::until([&] { return !h.find(u"removalDialog"_s)->property("visible").toBool(); }));
    }

    // Created in SetUp, before the global pointer is set to it, and owned here until the fixture
    // goes.
    std::unique_ptr<DiskFileCache> cache;
    FakeMediaPicker picker;
};

TEST_F(PhotoEditorsTest, AStoredPhotoIsFetchedWithTheTokenOnlyFromTheServicesHost)
{
    storeToken(u"tok-7"_s);
    server.on("GET", u"/api/media/p.png"_s, FakeReply::text(pngOf(Qt::red)));
    server.on("GET", u"/media/q.png"_s, FakeReply::text(pngOf(Qt::blue)));

    QmlHarness own;
    ProgramServices::handTo(own.engine(), widgetServices());
    ASSERT_NO_FATAL_FAILURE(openEditor(own, stored(5, server.url(u"/api/media/p.png"_s).toString())));
    // The canvas appears only once the picture has arrived, so the request count below is final
    // for this editor.
    ASSERT_TRUE(waits::until([&] { return canvasShown(own); }));
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().header("Authorization"), QByteArray("Bearer tok-7"));

    // The same server under another host name is another host.
    QmlHarness other;
    ProgramServices::handTo(other.engine(), widgetServices());
    // The port is the same, so the request still reaches the fake server and its headers can be
    // inspected. Only the host name in the address differs from the service's own.
    ASSERT_NO_FATAL_FAILURE(
        openEditor(other, stored(6, u"http://localhost:%1/media/q.png"_s.arg(server.port()))));
    ASSERT_TRUE(waits::until([&] { return canvasShown(other); }));
    ASSERT_EQ(server.requestCount(), 2);
    EXPECT_TRUE(server.lastRequest().header("Authorization").isNull());

    // A photo that holds its content opens at once and fetches nothing.
    QmlHarness held;
    ProgramServices::handTo(held.engine(), widgetServices());
    // The address is one the server would answer with the token, so a needless fetch would raise
    // the count from 2 to 3.
    Photo holding = stored(8, server.url(u"/api/media/p.png"_s).toString());
    holding.bytes = pngOf(Qt::green);
    ASSERT_NO_FATAL_FAILURE(openEditor(held, holding));
    EXPECT_TRUE(canvasShown(held));
    // Drawn from what it holds: a fetch would have been asked before this.
    WAIT_FOR(held.item(u"editorCanvas"_s)->property("status").toInt() == 1);
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(PhotoEditorsTest, ACaptionAndAnEditComeBackOnTheSameTypedRecord)
{
    // The fake server does not serve this address; the picture shown can only come from the bytes
    // set below.
    Photo held = stored(4, u"https://files.example/4.png"_s);
    held.name = u"old"_s;
    held.description = u"old"_s;
    held.type = u"image"_s;
    held.bytes = pngOf(Qt::red);
    struct Case
    {
        const char *name;
        std::optional<Photo> photo;
    };
    // The same steps run with no record and with a full one, to show that the caption works alone
    // and that a record's other fields survive it.
    const QList<Case> cases { { "no photo", std::nullopt }, { "a stored photo", held } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QmlHarness h;
        ProgramServices::handTo(h.engine(), widgetServices());
        if (!c.photo)
            ASSERT_TRUE(h.load(QmlHarness::module(u"Media/ImageEditor.qml"_s))) << h.errors().toStdString();
        else
            ASSERT_NO_FATAL_FAILURE(openEditor(h, *c.photo));
        EXPECT_EQ(canvasShown(h), c.photo.has_value()) << "without a photo only the caption shows";
        if (c.photo) {
            // The picture drawn is the one held, through the engine's provider.
            QQuickItem *canvas = h.item(u"editorCanvas"_s);
            EXPECT_TRUE(canvas->property("source").toString().startsWith(u"image://photo/"_s));
            EXPECT_TRUE(waits::until([&] { return canvas->property("status").toInt() == 1; }, 2000))
                << "Image.Ready";
            // The size matches the generated PNG, so the provider delivered this very picture and
            // not a placeholder.
            EXPECT_EQ(canvas->property("sourceSize").toSize(), QSize(8, 6));
        }
        ASSERT_TRUE(h.item(u"captionControl"_s)->isVisible());
        // The signal is declared in QML and has no C++ member pointer, so it is named by its text
        // signature. isValid catches a signature that does not match, which would otherwise look
        // like a signal never sent.
        QSignalSpy changed(h.root(), SIGNAL(changed(Photo)));
        ASSERT_TRUE(changed.isValid());
        ASSERT_TRUE(h.click(u"captionControl"_s));
        ASSERT_TRUE(h.type(u"captionField"_s, u"Bag"_s));
        ASSERT_FALSE(changed.isEmpty());
        // The field starts from the caption there is; the rest of the record stays.
        Photo expected = c.photo.value_or(Photo());
        // The typed text goes after the old caption, and name and description both take the
        // result: "old" becomes "oldBag" in each. The name is built first because it reads the
        // description before that is overwritten.
        expected.name = expected.description + u"Bag"_s;
        expected.description = *expected.name;
        EXPECT_EQ(h.root()->property("photo").value<Photo>(), expected);
        // Typing may report more than once, so the last report is the one compared, and it must
        // agree with the property.
        EXPECT_EQ(changed.last().at(0).value<Photo>(), expected);
        EXPECT_EQ(h.item(u"captionControl"_s)->property("text").toString(), expected.description);

        if (!c.photo)
            continue;
        // The finished edit becomes the record's content, the caption kept.
        changed.clear();
        // The spy was emptied just before, so the wait ends on the report of the finished edit and
        // not on one left from typing.
        ASSERT_TRUE(h.click(u"editorDone"_s));
        ASSERT_TRUE(waits::until([&] { return !changed.isEmpty(); }, 5000));
        const Photo edited = changed.last().at(0).value<Photo>();
        ASSERT_TRUE(edited.bytes);
        // Finishing encodes the picture anew, so the content must differ from the PNG given and
        // still decode as an image.
        EXPECT_NE(*edited.bytes, *held.bytes);
        EXPECT_FALSE(QImage::fromData(*edited.bytes).isNull());
        EXPECT_EQ(edited.description, expected.description);
        EXPECT_EQ(edited.id, held.id);
    }
}

TEST_F(PhotoEditorsTest, CameraAndGalleryAddPicturesAtTheEndInTheOrderPicked)
{
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Media/PhotosEditor.qml"_s), { { u"photos"_s, QVariantList {} } }))
        << h.errors().toStdString();
    // The list editor reports its photos as a plain QVariant, unlike the single editor, whose
    // signal carries a Photo.
    QSignalSpy changed(h.root(), SIGNAL(changed(QVariant)));
    ASSERT_TRUE(changed.isValid());
    EXPECT_EQ(h.item(u"thumbnailStrip"_s)->property("count").toInt(), 0);

    const QString first = picture(u"first.png"_s, Qt::red);
    const QString second = picture(u"second.png"_s, Qt::blue);
    const QString shot = picture(u"shot.png"_s, Qt::green);
    // Each script answers one pick: two files for the gallery, then one for the camera. A pick
    // after these has no answer left and counts as cancelled.
    picker.script({ PickedFile::fromPath(first), PickedFile::fromPath(second) });
    picker.script({ PickedFile::fromPath(shot) });
    ASSERT_TRUE(h.click(u"photosGallery"_s));
    // Waiting for both gallery pictures before opening the camera fixes the order the names are
    // checked in.
    ASSERT_TRUE(waits::until([&] { return photos(h).size() == 2; }));
    ASSERT_TRUE(h.click(u"photosCamera"_s));
    ASSERT_TRUE(waits::until([&] { return photos(h).size() == 3; }));

    const QList<Photo> list = photos(h);
    const QStringList names { u"first.png"_s, u"second.png"_s, u"shot.png"_s };
    for (int i = 0; i < 3; ++i) {
        const Photo &p = list.at(i);
        EXPECT_EQ(p.name, names.at(i));
        EXPECT_EQ(p.path, filePath(names.at(i)));
        EXPECT_EQ(p.type, u"image"_s);
        EXPECT_FALSE(p.id) << "a picture the server does not know";
        // Small pictures keep their bytes as read.
        QFile file(filePath(names.at(i)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(p.bytes, file.readAll());
        // The thumbnail draws the content held, not a copy of it as text.
        auto *thumb
            = h.item(u"photoThumb_"_s + QString::number(i))->findChild<QQuickItem *>(u"imageWidgetNoEvent"_s);
        ASSERT_NE(thumb, nullptr);
        EXPECT_TRUE(thumb->property("url").toString().startsWith(u"image://photo/"_s));
        EXPECT_TRUE(waits::until([&] { return thumb->property("ready").toBool(); }, 2000));
    }
    // The selection follows the newest picture, at index 2 of three.
    EXPECT_EQ(current(h), 2);
    // The gallery pick of two files reports twice and the camera once.
    EXPECT_EQ(changed.count(), 3) << "one report per picture added";
    ASSERT_EQ(picker.asks().size(), 2);
    EXPECT_EQ(picker.asks().at(1).source, MediaPicker::Source::Camera);

    // A cancelled pick adds nothing.
    ASSERT_TRUE(h.click(u"photosGallery"_s));
    // The wait is for the picker to have been asked, so the unchanged count below is not merely
    // read too early.
    WAIT_EQ(picker.asks().size(), 3);
    EXPECT_EQ(photos(h).size(), 3);
}

TEST_F(PhotoEditorsTest, RemovingMovesToTheNeighbourAndTheLastRemovalCloses)
{
    QVariantList entries;
    for (const QString &name : { u"a"_s, u"b"_s, u"c"_s }) {
        // These records have neither bytes nor an address; removal and selection are tested on
        // names alone.
        Photo video;
        video.name = name;
        video.type = u"video"_s;
        entries.append(QVariant::fromValue(video));
    }
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Media/PhotosEditor.qml"_s), { { u"photos"_s, entries } }))
        << h.errors().toStdString();
    QSignalSpy done(h.root(), SIGNAL(done(QVariant)));
    // A lambda, so that each check reads the editor's current list.
    const auto names = [&] {
        QStringList out;
        for (const Photo &p : photos(h))
            out.append(p.nameText());
        return out;
    };

    // Tapping another thumbnail only moves there.
    ASSERT_TRUE(h.click(u"photoThumb_2"_s));
    EXPECT_EQ(current(h), 2);
    ASSERT_TRUE(h.click(u"photoThumb_0"_s));
    EXPECT_EQ(current(h), 0);
    EXPECT_EQ(names().size(), 3);

    // With a, b, c and index 0 current, removing a leaves b, c with index 1, which is c. Tapping
    // index 0 selects b, and removing that leaves c at index 0.
    ASSERT_NO_FATAL_FAILURE(removeCurrent(h));
    EXPECT_EQ(names(), (QStringList { u"b"_s, u"c"_s }));
    EXPECT_EQ(current(h), 1) << "the first of three gone: the second remaining one";
    ASSERT_TRUE(h.click(u"photoThumb_0"_s));
    ASSERT_NO_FATAL_FAILURE(removeCurrent(h));
    EXPECT_EQ(names(), QStringList { u"c"_s });
    EXPECT_EQ(current(h), 0);
    // Removals that leave a photo behind do not close the editor; only the one that empties the
    // list sends done, with the empty list as its argument.
    EXPECT_EQ(done.count(), 0);
    ASSERT_NO_FATAL_FAILURE(removeCurrent(h));
    ASSERT_EQ(done.count(), 1);
    EXPECT_TRUE(done.at(0).at(0).toList().isEmpty());
}

TEST_F(PhotoEditorsTest, AfterARemovalEachPageEditsTheRecordItShows)
{
    QVariantList entries;
    // Name, caption and colour all differ between the two records, so a mix-up in any of them
    // shows in the comparisons.
    for (const auto &[name, colour] :
        { std::pair { u"a"_s, QColor(Qt::red) }, std::pair { u"b"_s, QColor(Qt::blue) } }) {
        Photo picture;
        picture.name = name;
        picture.description = name;
        picture.type = u"image"_s;
        picture.bytes = pngOf(colour);
        entries.append(QVariant::fromValue(picture));
    }
    // Copied before the editor runs, to serve as the expected value of the record that stays.
    const Photo second = entries.at(1).value<Photo>();
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Media/PhotosEditor.qml"_s), { { u"photos"_s, entries } }))
        << h.errors().toStdString();
    ASSERT_NO_FATAL_FAILURE(removeCurrent(h));
    ASSERT_EQ(photos(h), QList<Photo> { second });

    // Looked up after the removal, so this is the page now on screen; it has to hold the second
    // record and not the one removed.
    QObject *shown = h.find(u"imageEditor"_s);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->property("photo").value<Photo>(), second);
    ASSERT_TRUE(h.click(u"captionControl"_s));
    ASSERT_TRUE(h.type(u"captionField"_s, u"!"_s));
    // Adding "!" to the caption "b" gives "b!" in both name and description, while type and bytes
    // stay. Comparing the whole list also shows that the edit was written to the remaining entry
    // and added none.
    Photo captioned = second;
    captioned.name = u"b!"_s;
    captioned.description = u"b!"_s;
    EXPECT_EQ(photos(h), QList<Photo> { captioned }) << "the removed record does not come back";
}

} // namespace
