#include "services/ApiTestSupport.h"

#include "platform/media/FileCache.h"
#include "platform/media/MediaPicker.h"
#include "support/QmlHarness.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray pngOf(QColor colour)
{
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
        cache = std::make_unique<DiskFileCache>(filePath(u"cache"_s), &network);
        FileCache::setInstance(cache.get());
        MediaPicker::setInstance(&picker);
    }
    void TearDown() override
    {
        MediaPicker::setInstance(nullptr);
        FileCache::setInstance(nullptr);
        ApiTest::TearDown();
    }
    QString picture(const QString &name, QColor colour)
    {
        const QString file = filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pngOf(colour));
        return file;
    }
    void openEditor(QmlHarness &h, const QVariantMap &photo)
    {
        ASSERT_TRUE(h.load(QmlHarness::module(u"media/ImageEditor.qml"_s), { { u"photo"_s, photo } }))
            << h.errors().toStdString();
    }
    bool canvasShown(const QmlHarness &h) const
    {
        QQuickItem *canvas = h.item(u"editorCanvas"_s);
        return canvas && canvas->isVisible();
    }
    QVariantList photos(const QmlHarness &h) const { return h.root()->property("photos").toList(); }
    int current(const QmlHarness &h) const { return h.root()->property("index").toInt(); }
    void removeCurrent(QmlHarness &h)
    {
        ASSERT_TRUE(h.click(u"photoThumb_"_s + QString::number(current(h))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return h.find(u"removalDialog"_s)->property("opened").toBool(); }));
        ASSERT_TRUE(h.click(u"removeContinue"_s));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !h.find(u"removalDialog"_s)->property("visible").toBool(); }));
    }

    std::unique_ptr<DiskFileCache> cache;
    FakeMediaPicker picker;
};

TEST_F(PhotoEditorsTest, AStoredPhotoIsFetchedWithTheTokenOnlyFromTheServicesHost)
{
    storeToken(u"tok-7"_s);
    server.on("GET", u"/api/media/p.png"_s, FakeReply::text(pngOf(Qt::red)));
    server.on("GET", u"/media/q.png"_s, FakeReply::text(pngOf(Qt::blue)));

    QmlHarness own;
    ASSERT_NO_FATAL_FAILURE(openEditor(own,
        { { u"id"_s, 5 }, { u"url"_s, server.url(u"/api/media/p.png"_s).toString() }, { u"type"_s, u"photo"_s } }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvasShown(own); }));
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().header("Authorization"), QByteArray("Bearer tok-7"));

    // The same server under another host name is another host.
    QmlHarness other;
    ASSERT_NO_FATAL_FAILURE(openEditor(other,
        { { u"id"_s, 6 }, { u"url"_s, u"http://localhost:%1/media/q.png"_s.arg(server.port()) } }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvasShown(other); }));
    ASSERT_EQ(server.requestCount(), 2);
    EXPECT_TRUE(server.lastRequest().header("Authorization").isNull());

    // A photo that holds its content opens at once and fetches nothing.
    QmlHarness held;
    ASSERT_NO_FATAL_FAILURE(openEditor(held,
        { { u"id"_s, 8 }, { u"url"_s, server.url(u"/api/media/p.png"_s).toString() },
            { u"bytes"_s, QString::fromLatin1(pngOf(Qt::green).toBase64()) } }));
    EXPECT_TRUE(canvasShown(held));
    QTest::qWait(50);
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(PhotoEditorsTest, ACaptionNamesTheHeldPhotoOrMakesANewOne)
{
    struct Case
    {
        const char *name;
        QVariantMap photo;
    };
    const QList<Case> cases {
        { "no photo", {} },
        { "a stored photo", { { u"id"_s, 4 }, { u"name"_s, u"old"_s }, { u"description"_s, u"old"_s }, { u"type"_s, u"image"_s },
                                { u"bytes"_s, QString::fromLatin1(pngOf(Qt::red).toBase64()) } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QmlHarness h;
        if (c.photo.isEmpty())
            ASSERT_TRUE(h.load(QmlHarness::module(u"media/ImageEditor.qml"_s))) << h.errors().toStdString();
        else
            ASSERT_NO_FATAL_FAILURE(openEditor(h, c.photo));
        EXPECT_EQ(canvasShown(h), !c.photo.isEmpty()) << "without a photo only the caption shows";
        ASSERT_TRUE(h.item(u"captionControl"_s)->isVisible());
        QSignalSpy changed(h.root(), SIGNAL(changed(QVariant)));
        ASSERT_TRUE(h.click(u"captionControl"_s));
        ASSERT_TRUE(h.type(u"captionField"_s, u"Bag"_s));
        ASSERT_FALSE(changed.isEmpty());
        // The field starts from the caption there is.
        const QString caption = c.photo.value(u"description"_s).toString() + u"Bag"_s;
        const QVariantMap photo = h.root()->property("photo").toMap();
        EXPECT_EQ(photo.value(u"name"_s).toString(), caption);
        EXPECT_EQ(photo.value(u"description"_s).toString(), caption);
        EXPECT_EQ(photo.value(u"type"_s).toString(), c.photo.isEmpty() ? u"photo"_s : u"image"_s);
        EXPECT_EQ(changed.last().at(0).toMap().value(u"name"_s).toString(), caption);
        EXPECT_EQ(h.item(u"captionControl"_s)->property("text").toString(), caption);
    }
}

TEST_F(PhotoEditorsTest, CameraAndGalleryAddPicturesAtTheEndInTheOrderPicked)
{
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"media/PhotosEditor.qml"_s), { { u"photos"_s, QVariantList {} } }))
        << h.errors().toStdString();
    QSignalSpy changed(h.root(), SIGNAL(changed(QVariant)));
    EXPECT_EQ(h.item(u"thumbnailStrip"_s)->property("count").toInt(), 0);

    const QString first = picture(u"first.png"_s, Qt::red);
    const QString second = picture(u"second.png"_s, Qt::blue);
    const QString shot = picture(u"shot.png"_s, Qt::green);
    picker.script({ PickedFile::fromPath(first), PickedFile::fromPath(second) });
    picker.script({ PickedFile::fromPath(shot) });
    ASSERT_TRUE(h.click(u"photosGallery"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return photos(h).size() == 2; }));
    ASSERT_TRUE(h.click(u"photosCamera"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return photos(h).size() == 3; }));

    const QVariantList list = photos(h);
    const QStringList names { u"first.png"_s, u"second.png"_s, u"shot.png"_s };
    for (int i = 0; i < 3; ++i) {
        const QVariantMap p = list.at(i).toMap();
        EXPECT_EQ(p.value(u"name"_s).toString(), names.at(i));
        EXPECT_EQ(p.value(u"type"_s).toString(), u"image"_s);
        EXPECT_TRUE(p.value(u"id"_s).isNull()) << "a picture the server does not know";
        // Small pictures keep their bytes as read.
        QFile file(filePath(names.at(i)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(p.value(u"bytes"_s).toString(), QString::fromLatin1(file.readAll().toBase64()));
    }
    EXPECT_EQ(current(h), 2);
    EXPECT_EQ(changed.count(), 3) << "one report per picture added";
    ASSERT_EQ(picker.asks().size(), 2);
    EXPECT_EQ(picker.asks().at(1).source, MediaPicker::Source::Camera);

    // A cancelled pick adds nothing.
    ASSERT_TRUE(h.click(u"photosGallery"_s));
    QTest::qWait(50);
    EXPECT_EQ(photos(h).size(), 3);
}

TEST_F(PhotoEditorsTest, RemovingMovesToTheNeighbourAndTheLastRemovalCloses)
{
    QVariantList entries;
    for (const QString &name : { u"a"_s, u"b"_s, u"c"_s })
        entries.append(QVariantMap { { u"name"_s, name }, { u"type"_s, u"video"_s }, { u"video_url"_s, u""_s } });
    QmlHarness h;
    ASSERT_TRUE(h.load(QmlHarness::module(u"media/PhotosEditor.qml"_s), { { u"photos"_s, entries } }))
        << h.errors().toStdString();
    QSignalSpy done(h.root(), SIGNAL(done(QVariant)));
    const auto names = [&] {
        QStringList out;
        for (const QVariant &p : photos(h))
            out.append(p.toMap().value(u"name"_s).toString());
        return out;
    };

    // Tapping another thumbnail only moves there.
    ASSERT_TRUE(h.click(u"photoThumb_2"_s));
    EXPECT_EQ(current(h), 2);
    ASSERT_TRUE(h.click(u"photoThumb_0"_s));
    EXPECT_EQ(current(h), 0);
    EXPECT_EQ(names().size(), 3);

    ASSERT_NO_FATAL_FAILURE(removeCurrent(h));
    EXPECT_EQ(names(), (QStringList { u"b"_s, u"c"_s }));
    EXPECT_EQ(current(h), 1) << "the first of three gone: the second remaining one";
    ASSERT_TRUE(h.click(u"photoThumb_0"_s));
    ASSERT_NO_FATAL_FAILURE(removeCurrent(h));
    EXPECT_EQ(names(), QStringList { u"c"_s });
    EXPECT_EQ(current(h), 0);
    EXPECT_EQ(done.count(), 0);
    ASSERT_NO_FATAL_FAILURE(removeCurrent(h));
    ASSERT_EQ(done.count(), 1);
    EXPECT_TRUE(done.at(0).at(0).toList().isEmpty());
}

} // namespace
