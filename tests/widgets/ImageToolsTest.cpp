#include "widgets/ImageTools.h"
#include "core/Worker.h"
#include "core/messages/MessageService.h"
#include "platform/ProgramServices.h"
#include "platform/media/MediaPicker.h"
#include "support/QmlHarness.h"
#include "support/ViewServices.h"
#include "support/Waits.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <memory>

#include <QCoro/QCoroTask>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray noisyPng(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    quint32 seed = 12345; // fixed: the same picture every run
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, seed | 0xFF000000u);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A coroutine of its own (not a capturing lambda, whose captures would not
// outlive the first suspension).
template<typename T> QCoro::Task<void> storeResult(QCoro::Task<T> task, std::optional<T> *out)
{
    *out = co_await std::move(task);
}

template<typename T> T await(QCoro::Task<T> task)
{
    std::optional<T> result;
    auto done = storeResult(std::move(task), &result);
    EXPECT_TRUE(waits::until([&] { return result.has_value(); }, 10000));
    return result.value_or(T {});
}

} // namespace

TEST(ImageTools, QualityBandsByKilobytes)
{
    const struct
    {
        qint64 bytes;
        std::optional<int> quality;
    } table[] = {
        { 0, std::nullopt },
        { 307200, std::nullopt }, // 300 KB: sent as it is
        { 307201, 100 },
        { 500 * 1024, 100 },
        { 500 * 1024 + 1, 95 },
        { 1500 * 1024, 95 },
        { 1500 * 1024 + 1, 90 },
        { 2000 * 1024, 90 },
        { 2000 * 1024 + 1, 80 },
        { 50 * 1024 * 1024, 80 },
    };
    for (const auto &row : table)
        EXPECT_EQ(ImageTools::compressQuality(row.bytes), row.quality) << row.bytes;
}

TEST(ImageTools, SmallPictureUnchangedLargeOneReencodedWithLoaderClosed)
{
    const QByteArray small = noisyPng(40, 40);
    ASSERT_LE(small.size(), 307200);
    EXPECT_EQ(await(ImageTools::compressImageFromBytes(small)), std::optional<QByteArray>(small));
    EXPECT_FALSE(MessageService::instance()->loaderOpen());

    const QByteArray large = noisyPng(400, 400);
    ASSERT_GT(large.size(), 307200);
    const std::optional<QByteArray> out = await(ImageTools::compressImageFromBytes(large));
    ASSERT_TRUE(out.has_value());
    QBuffer buffer;
    buffer.setData(*out);
    QImageReader reader(&buffer);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(400, 400));
    EXPECT_FALSE(MessageService::instance()->loaderOpen());

    // Qt's own pool, which a page's pictures wait on, is not where it runs:
    // with every thread of it held, a large picture is still compressed.
    // The gate is the held tasks' own: one that starts after the test has
    // let them go still finds it.
    const auto gate = std::make_shared<QSemaphore>();
    QThreadPool *qtPool = QThreadPool::globalInstance();
    const int held = qtPool->maxThreadCount();
    for (int i = 0; i < held; ++i)
        qtPool->start([gate] { gate->acquire(); });
    const auto opening = qScopeGuard([&] { gate->release(held); });
    EXPECT_TRUE(await(ImageTools::compressImageFromBytes(large)).has_value());
}

TEST(ImageTools, BrokenPictureReportsFailureAndClosesLoader)
{
    const QByteArray junk(400 * 1024, 'x');
    EXPECT_EQ(await(ImageTools::compressImageFromBytes(junk)), std::nullopt);
    EXPECT_FALSE(MessageService::instance()->loaderOpen());
    EXPECT_EQ(await(ImageTools::compressImage(u"/no/such/picture.jpg"_s)), std::nullopt);
}

namespace {

// A 200 x 100 picture of one colour, saved in `dir`; empty when it was not.
QString solidPicture(const QTemporaryDir &dir, const QString &name, Qt::GlobalColor colour)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

} // namespace

TEST(ImageTools, CropWritesTheChosenPartAsJpeg)
{
    QTemporaryDir dir;
    const QString source = solidPicture(dir, u"in.png"_s, Qt::red);
    ASSERT_FALSE(source.isEmpty());

    const QString out = ImageTools::cropToFile(source, QRectF(0.25, 0, 0.5, 1), 70);
    ASSERT_FALSE(out.isEmpty());
    QImageReader reader(out);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(100, 100));
    // A person's photo in the shared temporary folder: for this user only,
    // and a second crop of the same moment is a file of its own.
    const QFileDevice::Permissions others
        = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    EXPECT_FALSE(QFile::permissions(out) & others) << QFile::permissions(out).toInt();
    const QString again = ImageTools::cropToFile(source, QRectF(0.25, 0, 0.5, 1), 70);
    EXPECT_NE(again, out);
    QFile::remove(out);
    QFile::remove(again);

    EXPECT_TRUE(ImageTools::cropToFile(dir.filePath(u"missing.png"_s), QRectF(0, 0, 1, 1), 70).isEmpty());
    EXPECT_TRUE(ImageTools::cropToFile(source, QRectF(2, 2, 1, 1), 70).isEmpty()) << "outside the picture";
}

// The cropper a view shows for its model: "Crop" answers the JPEG copy,
// "Cancel" answers none.
TEST(ImageTools, TheHostsCropperAnswersTheCroppedCopyOrNoneWhenCancelled)
{
    QTemporaryDir dir;
    const QString source = solidPicture(dir, u"taken.png"_s, Qt::blue);
    ASSERT_FALSE(source.isEmpty());
    QObject model;
    QmlHarness h;
    ProgramServices::handTo(h.engine(), widgetServices());
    ASSERT_TRUE(h.load(QmlHarness::module(u"Widgets/capture/MediaPickerHost.qml"_s),
        { { u"owner"_s, QVariant::fromValue(&model) } }))
        << h.errors().toStdString();
    const auto cropperIn = [&] { return h.find(u"cropScreen"_s)->property("opened").toBool(); };

    std::optional<std::optional<QString>> cut;
    auto cutting = storeResult(MediaPicker::instance()->cropPicture(&model, source, 70), &cut);
    WAIT_FOR(cropperIn());
    {
        // The picture is cut on a worker, not within the press: with every
        // worker held, the press returns and nothing is answered yet.
        const auto gate = std::make_shared<QSemaphore>();
        const int workers = workerPool()->maxThreadCount();
        for (int i = 0; i < workers; ++i)
            workerPool()->start([gate] { gate->acquire(); });
        const auto opening = qScopeGuard([&] { gate->release(workers); });
        ASSERT_TRUE(h.click(u"cropConfirm"_s));
        EXPECT_FALSE(cut.has_value());
    }
    WAIT_FOR(cut.has_value());
    ASSERT_TRUE(*cut);
    EXPECT_EQ(QImageReader(**cut).format(), "jpeg");
    QFile::remove(**cut);

    std::optional<std::optional<QString>> kept;
    auto keeping = storeResult(MediaPicker::instance()->cropPicture(&model, source, 70), &kept);
    WAIT_FOR(cropperIn());
    ASSERT_TRUE(h.click(u"cropCancel"_s));
    WAIT_FOR(kept.has_value());
    EXPECT_FALSE(*kept);
}
