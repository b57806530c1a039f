#include "widgets/PageBackdrops.h"
#include "platform/media/PictureFixtures.h"
#include "support/GeneratedPictures.h"
#include "support/Waits.h"
#include "widgets/DrawnImages.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Answer
{
    bool done = false;
    QImage image;
    QString error;
};

// Asks the engine's backdrop provider for an address at a size and waits
// for its answer.
class Backdrops
{
public:
    Backdrops()
    {
        fixtures.install(engine);
        PageBackdrops::install(engine);
    }

    Answer ask(const QString &address, QSize size)
    {
        const QUrl url(address);
        auto *provider = static_cast<QQuickAsyncImageProvider *>(engine.imageProvider(url.host()));
        std::unique_ptr<QQuickImageResponse> response(
            provider->requestImageResponse(url.path().mid(1), size));
        Answer answer;
        const auto read = [&] {
            std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
            answer.image = texture ? texture->image() : QImage();
            answer.error = response->errorString();
            answer.done = !answer.image.isNull() || !answer.error.isEmpty();
            return answer.done;
        };
        // A function with a result cannot stop the test: a missing answer
        // fails it here and leaves the answer empty.
        EXPECT_TRUE(waits::until(read, 5000)) << "no answer for " << address.toStdString();
        return answer;
    }

    QQmlEngine engine;
    PictureFixtures fixtures;
};

// A picture in vertical bands of the given colours, each `band` wide.
QImage bands(const QList<QColor> &colors, int band, int height)
{
    QImage out(band * int(colors.size()), height, QImage::Format_RGB32);
    QPainter painter(&out);
    for (int i = 0; i < colors.size(); ++i)
        painter.fillRect(i * band, 0, band, height, colors.at(i));
    return out;
}

bool near(const QColor &seen, const QColor &expected, int by = 3)
{
    return std::abs(seen.red() - expected.red()) <= by && std::abs(seen.green() - expected.green()) <= by
        && std::abs(seen.blue() - expected.blue()) <= by;
}

// A card's backdrop is the picture covering the page, its middle kept,
// blurred, at 0.64 over 0.16 of the gradient; a tile's is the photo covering
// the page under the radial shade (90 % black in the middle and at the edge);
// both opaque. A local file, a resource and a download give the same.
TEST(PageBackdrops, ComposesThePictureWithItsLookAtTheAskedSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Backdrops backdrops;
    // Green, red, blue and green, 600 x 100: a page of 200 x 100 keeps the
    // red and the blue of its middle.
    const QImage halves = bands({ Qt::green, Qt::red, Qt::red, Qt::blue, Qt::blue, Qt::green }, 100, 100);
    const QString halvesFile = folder.filePath(u"halves.png"_s);
    ASSERT_TRUE(halves.save(halvesFile));
    // Green, red, green: a square page keeps the red.
    const QImage middle = bands({ Qt::green, Qt::red, Qt::green }, 100, 100);
    const QUrl middleUrl(u"https://pictures.example/middle.png"_s);
    backdrops.fixtures.serve(middleUrl, encoded(middle, "PNG"));

    const QString colors = u"#336699,#336699"_s;
    const struct
    {
        QString address;
        QSize size;
        QPoint at;
        QColor shown;
    } cases[] = {
        // Far from the bands' edge the blur leaves the colour as it is.
        { PageBackdrops::card(QUrl::fromLocalFile(halvesFile).toString(), colors), { 200, 100 }, { 10, 50 },
            QColor(171, 16, 24) },
        { PageBackdrops::card(QUrl::fromLocalFile(halvesFile).toString(), colors), { 200, 100 }, { 190, 50 },
            QColor(8, 16, 188) },
        { PageBackdrops::tile(middleUrl.toString()), { 100, 100 }, { 50, 50 }, QColor(26, 0, 0) },
        { PageBackdrops::tile(middleUrl.toString()), { 100, 100 }, { 0, 50 }, QColor(26, 0, 0) },
        { PageBackdrops::tile(middleUrl.toString()), { 100, 100 }, { 25, 50 }, QColor(76, 0, 0) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.address + u" at "_s + QString::number(c.at.x())).toStdString());
        const Answer answer = backdrops.ask(c.address, c.size);
        ASSERT_TRUE(answer.error.isEmpty()) << answer.error.toStdString();
        ASSERT_EQ(answer.image.size(), c.size);
        EXPECT_FALSE(answer.image.hasAlphaChannel());
        EXPECT_TRUE(near(answer.image.pixelColor(c.at), c.shown))
            << answer.image.pixelColor(c.at).name().toStdString();
    }
    // Blurred: the red fades into the blue over some pixels, not at once
    // (unblurred, 171 up to the edge).
    const QImage card
        = backdrops.ask(PageBackdrops::card(QUrl::fromLocalFile(halvesFile).toString(), colors), { 200, 100 })
              .image;
    EXPECT_LT(card.pixelColor(92, 50).red(), 160);
    EXPECT_GT(card.pixelColor(92, 50).red(), 100);

    // A resource reads as a file does.
    const Answer asset = backdrops.ask(PageBackdrops::tile(DrawnImages::asset()), { 39, 84 });
    EXPECT_TRUE(asset.error.isEmpty()) << asset.error.toStdString();
    EXPECT_EQ(asset.image.size(), QSize(39, 84));
}

// What cannot be read is an error for the view (which shows what lies
// under it): a missing file, a file that is no picture, a download refused,
// an address of another kind or without a scheme, one that names nothing.
TEST(PageBackdrops, AnUnreadablePictureIsAnError)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile text(folder.filePath(u"notes.png"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    const QString picture = folder.filePath(u"picture.png"_s);
    ASSERT_TRUE(bands({ Qt::red }, 10, 10).save(picture));
    Backdrops backdrops;
    const QString addresses[] = {
        PageBackdrops::card(folder.filePath(u"missing.png"_s), u"#000000"_s),
        PageBackdrops::tile(QUrl::fromLocalFile(text.fileName()).toString()),
        PageBackdrops::tile(u"https://pictures.example/gone.png"_s),
        PageBackdrops::card(u"ftp://pictures.example/a.png"_s, u"#000000"_s),
        // A path without a scheme is a server's relative address, not a file.
        PageBackdrops::card(picture, u"#000000"_s),
        PageBackdrops::tile(QString()),
        u"image://backdrop/nonsense"_s,
    };
    for (const QString &address : addresses) {
        SCOPED_TRACE(address.toStdString());
        const Answer answer = backdrops.ask(address, { 40, 40 });
        EXPECT_TRUE(answer.image.isNull());
        EXPECT_FALSE(answer.error.isEmpty());
    }
}

// A picture composed once is handed back as it is kept, per address and
// size, without reading it again; another size is composed anew.
TEST(PageBackdrops, KeepsWhatItComposedByAddressAndSize)
{
    Backdrops backdrops;
    const QUrl url(u"https://pictures.example/a.png"_s);
    backdrops.fixtures.serve(url, encoded(bands({ Qt::red }, 40, 40), "PNG"));
    const QString address = PageBackdrops::card(url.toString(), u"#1565C0,#5E35B1"_s);
    const QImage first = backdrops.ask(address, { 60, 120 }).image;
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(backdrops.ask(address, { 60, 120 }).image.cacheKey(), first.cacheKey());
    EXPECT_EQ(backdrops.fixtures.requests(url), 1);
    const QImage wider = backdrops.ask(address, { 120, 120 }).image;
    EXPECT_EQ(wider.size(), QSize(120, 120));
    EXPECT_EQ(backdrops.fixtures.requests(url), 2);
    // The same picture with other colours is another backdrop.
    EXPECT_NE(backdrops.ask(PageBackdrops::card(url.toString(), u"#000000"_s), { 60, 120 })
                  .image.pixelColor(30, 60),
        first.pixelColor(30, 60));
}

// A card's boxes are drawn over its backdrop as their pictures would be laid
// over it, and what is asked again is what was kept.
TEST(PageBackdrops, DrawsACardsBoxesOverItsPicture)
{
    Backdrops backdrops;
    const QUrl url(u"https://pictures.example/b.png"_s);
    backdrops.fixtures.serve(url, encoded(bands({ Qt::red, Qt::blue }, 20, 40), "PNG"));
    const QString colors = u"#1565C0,#5E35B1"_s;
    const QColor white(255, 255, 255, 51);
    const QSize size(60, 120);
    const QImage bare = backdrops.ask(PageBackdrops::card(url.toString(), colors), size).image;
    ASSERT_FALSE(bare.isNull());
    const QString panel = DrawnImages::boxAt(5, 10, 50, 40, white, 12);
    const QString bar = DrawnImages::boxAt(5, 70, 50, 20, white, 40);
    const auto laid = [&](const QStringList &boxes) {
        QImage out = bare.copy();
        QPainter painter(&out);
        DrawnImages::paintBoxes(painter, boxes);
        return out;
    };

    const QImage boxed = backdrops.ask(PageBackdrops::card(url.toString(), colors, panel), size).image;
    EXPECT_TRUE(boxed == laid({ panel }));
    const QImage both
        = backdrops.ask(PageBackdrops::card(url.toString(), colors, panel + u'/' + bar), size).image;
    EXPECT_TRUE(both == laid({ panel, bar }));
    EXPECT_EQ(backdrops.ask(PageBackdrops::card(url.toString(), colors, panel), size).image.cacheKey(),
        boxed.cacheKey());
}

// A picture the view no longer needs still says it is done, once what it
// started ends: only then does the engine let the answer go (a page left
// while its backdrop downloaded kept its answer, and what it held, to the end).
TEST(PageBackdrops, ACancelledPictureStillSaysItIsDone)
{
    Backdrops backdrops;
    const QUrl url(u"https://pictures.example/c.png"_s);
    backdrops.fixtures.serve(url, encoded(bands({ Qt::red }, 40, 40), "PNG"));
    const QUrl address(PageBackdrops::card(url.toString(), u"#000000"_s));
    auto *provider = static_cast<QQuickAsyncImageProvider *>(backdrops.engine.imageProvider(address.host()));
    std::unique_ptr<QQuickImageResponse> response(
        provider->requestImageResponse(address.path().mid(1), { 60, 120 }));
    // Said on the thread that composes the picture.
    std::atomic_bool done = false;
    QObject::connect(response.get(), &QQuickImageResponse::finished, [&done] { done = true; });
    response->cancel();
    EXPECT_TRUE(waits::until([&] { return done.load(); }, 5000));
    std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
    EXPECT_EQ(texture, nullptr);
}

} // namespace
