/*
 * Drives the photo manager through fake pickers, compressors and uploads, then loads its widget in
 * QML and checks the picture store and the list conversions it relies on. The fixture's services
 * record each upload and answer with a record or an empty one, at once or when the gate is
 * released. Uploads run on after the call that started them has finished, so tests wait for the
 * running count to reach zero before they look at the list. The message service is shared by the
 * tests, so each must leave no loader open.
 */
#include "widgets/PhotosManager.h"

#include "core/messages/MessageService.h"
#include "platform/NextSignal.h"
#include "platform/media/MediaPicker.h"
#include "platform/media/VideoCompressor.h"
#include "support/QmlHarness.h"
#include "support/QmlPage.h"
#include "support/Waits.h"
#include "widgets/PhotoImages.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// 10,485,760 bytes. The cases use this very size and one byte more, to fix on which side the limit
// itself falls.
constexpr qint64 tenMiB = 10 * 1048576;

// Holds uploads until the test lets them go, so that several are in flight.
class UploadGate : public QObject
{
    Q_OBJECT
public:
    // Read when an upload starts; changing it later does not free or hold one already under way.
    bool held = false;
Q_SIGNALS:
    // One emission lets go of each upload waiting at that moment, but not of one that starts to
    // wait afterwards.
    void release();
};

// What one upload was asked for, noted before it is answered, so failed and held ones count too.
struct UploadCall
{
    QString path;
    QString folder;
    QString fileType;
    // Empty for the video itself; for its thumbnail, the id the server gave the video.
    std::optional<qint64> fileId;
};

// The flag and the answer are taken by value because the coroutine may resume long after its
// caller's locals are gone. The gate is only pointed to and must outlive the wait.
QCoro::Task<Photo> answerUpload(UploadGate *gate, bool held, Photo answer)
{
    if (held) {
        auto released = nextSignal(gate, &UploadGate::release);
        co_await released;
    }
    co_return answer;
}

// Stands in for image compression. The prefix shows that a photo's bytes came from here and not
// from the file, which therefore need not exist.
QCoro::Task<std::optional<QByteArray>> keptBytes(QString path)
{
    co_return QByteArray("kept:") + path.toUtf8();
}

Photo serverRecord(qint64 id, const QString &type)
{
    Photo photo;
    photo.id = id;
    photo.type = type;
    photo.videoUrl = u"https://files.example/v%1.mp4"_s.arg(id);
    return photo;
}

// Gives each test a fresh manager wired to fakes it can script. The services refer back to the
// fixture's members, so those must live as long as the manager does.
class PhotosManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager.setServices({
            .picker = &picker,
            .compressor = &compressor,
            .upload =
                [this](QString path, QString folder, QString fileType, std::optional<qint64> fileId) {
                    calls.append({ path, folder, fileType, fileId });
                    // Left without an id unless the matching switch is on: this empty record is
                    // how a failed upload looks to the manager.
                    Photo answer;
                    if (fileType == u"video"_s && videoOk)
                        answer = serverRecord(41, u"video"_s);
                    if (fileType == u"video_thumbnail"_s && thumbnailOk)
                        answer = serverRecord(fileId.value_or(0), u"video"_s);
                    return answerUpload(&gate, gate.held, answer);
                },
            .compressImage = &keptBytes,
            .videoQuality = [this] { return quality; },
        });
    }
    void TearDown() override
    {
        // Whatever a test opened, it closed.
        EXPECT_EQ(messages()->loaderCount(), 0);
        // Clears what a failed test left open, after the check has reported it, so that the next
        // test does not fail for it as well.
        while (messages()->dismissLoader()) { }
    }

    static MessageService *messages() { return MessageService::instance(); }
    static QStringList barTexts()
    {
        QStringList texts;
        for (int i = 0; i < messages()->rowCount(); ++i)
            texts.append(messages()->data(messages()->index(i), MessageService::MessageRole).toString());
        return texts;
    }
    // Awaiting onVideo is not enough, as its task can end with uploads still in flight. Gives
    // false if they are not done in five seconds.
    bool uploadsDone()
    {
        return waits::until([&] { return manager.uploadsRunning() == 0; }, 5000);
    }

    FakeMediaPicker picker;
    FakeVideoCompressor compressor;
    UploadGate gate;
    QList<UploadCall> calls;
    bool videoOk = true;
    bool thumbnailOk = true;
    QString quality;
    // Declared last, so it is destroyed first, while the fakes its services refer to still exist.
    PhotosManager manager;
};

TEST_F(PhotosManagerTest, ACameraPictureStaysOnTheMachineAsItsKeptBytes)
{
    QSignalSpy changed(&manager, &PhotosManager::listChanged);
    QSignalSpy editor(&manager, &PhotosManager::editorRequested);
    picker.script({ PickedFile { u"/pictures/shoe.jpg"_s, u"shoe.jpg"_s, 900 } });

    QCoro::waitFor(manager.takeCameraPicture());

    ASSERT_EQ(manager.photos().size(), 1);
    const Photo &photo = manager.photos().first();
    EXPECT_FALSE(photo.id);
    EXPECT_FALSE(photo.url);
    EXPECT_EQ(photo.bytes, QByteArray("kept:/pictures/shoe.jpg"));
    // The size is that of the kept bytes, not of the picked file: "kept:" and the 18 characters of
    // the path make 23, where the picker said 900.
    EXPECT_EQ(photo.size, double(photo.bytes->size()));
    EXPECT_EQ(photo.name, u"shoe.jpg"_s);
    EXPECT_EQ(photo.description, u"shoe.jpg"_s);
    EXPECT_EQ(photo.path, u"/pictures/shoe.jpg"_s);
    EXPECT_EQ(photo.thumbnail, u"/pictures/shoe.jpg"_s);
    EXPECT_EQ(photo.originalPath, u"/pictures/shoe.jpg"_s);
    EXPECT_EQ(photo.type, u"image"_s);
    EXPECT_TRUE(calls.isEmpty()) << "pictures go with the caller's form";
    EXPECT_EQ(changed.size(), 1);
    ASSERT_EQ(editor.size(), 1);
    EXPECT_EQ(editor.first().at(0).toInt(), 0);
    // What the tile draws is the kept bytes, even for a record that also has an address.
    EXPECT_EQ(manager.tiles().value(0).value<PhotoTile>().sourceKind, u"bytes"_s);
}

TEST_F(PhotosManagerTest, CancelledPicksChangeNothingAndAnEmptyGalleryPickStillOpensTheEditor)
{
    QSignalSpy changed(&manager, &PhotosManager::listChanged);
    QSignalSpy editor(&manager, &PhotosManager::editorRequested);
    // Nothing was scripted, so each of these picks comes back empty, as a cancelled one does.
    QCoro::waitFor(manager.takeCameraPicture());
    QCoro::waitFor(manager.pickVideo(MediaPicker::Source::Camera));
    QCoro::waitFor(manager.pickVideo(MediaPicker::Source::Gallery));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_EQ(editor.size(), 0);
    EXPECT_TRUE(calls.isEmpty());
    ASSERT_EQ(picker.asks().size(), 3);
    // Entry 0 is the picture asked for first. A video from the camera may last 30 seconds, one
    // from the gallery 60.
    EXPECT_EQ(picker.asks().at(1).maxSeconds, 30);
    EXPECT_EQ(picker.asks().at(2).maxSeconds, 60);

    QCoro::waitFor(manager.pickGalleryPictures());
    ASSERT_EQ(editor.size(), 1);
    // The list is empty, so there is no picture to open at and the request carries -1; with one
    // picture taken it carried 0.
    EXPECT_EQ(editor.first().at(0).toInt(), -1);
}

TEST_F(PhotosManagerTest, GalleryPicturesAreAppendedInOrderEachReported)
{
    QSignalSpy changed(&manager, &PhotosManager::listChanged);
    picker.script(
        { PickedFile { u"/a/one.png"_s, u"one.png"_s, 1 }, PickedFile { u"/a/two.png"_s, u"two.png"_s, 1 } });
    QCoro::waitFor(manager.pickGalleryPictures());
    ASSERT_EQ(manager.photos().size(), 2);
    EXPECT_EQ(manager.photos().at(0).name, u"one.png"_s);
    EXPECT_EQ(manager.photos().at(1).name, u"two.png"_s);
    // One signal for each picture added, not one for the whole pick.
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(PhotosManagerTest, OnlyAVideoOverTenMiBIsCompressed)
{
    struct Case
    {
        qint64 size;
        std::optional<CompressedVideo> compressed;
        QString uploaded; // empty: refused
    };
    // Exactly ten MiB goes up untouched. One byte more is compressed, and the result goes up if it
    // is small enough. If compression gives no answer, or an answer without a path, the picked
    // file goes up instead. Only a result that is itself over the limit is refused.
    const QList<Case> cases {
        { tenMiB, std::nullopt, u"/v/picked.mp4"_s },
        { tenMiB + 1, CompressedVideo { u"/v/small.mp4"_s, 4 * 1048576 }, u"/v/small.mp4"_s },
        { tenMiB + 1, CompressedVideo { std::nullopt, std::nullopt }, u"/v/picked.mp4"_s },
        { tenMiB + 1, std::nullopt, u"/v/picked.mp4"_s },
        { tenMiB + 1, CompressedVideo { u"/v/still-big.mp4"_s, tenMiB + 1 }, QString() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        // The manager and the fakes are shared by the cases, so the records are emptied for
        // first() and the counts to speak of this case alone.
        calls.clear();
        compressor.compressions.clear();
        compressor.onCompress = [&c](const QString &) { return c.compressed; };
        QCoro::waitFor(manager.onVideo({ PickedFile { u"/v/picked.mp4"_s, u"picked.mp4"_s, c.size } }));
        ASSERT_TRUE(uploadsDone());
        EXPECT_EQ(compressor.compressions.size(), c.size > tenMiB ? 1 : 0);
        if (c.uploaded.isEmpty()) {
            EXPECT_TRUE(calls.isEmpty());
            EXPECT_TRUE(barTexts().contains(u"Sorry files bigger than 10MB can't be uploaded."_s));
        } else {
            ASSERT_FALSE(calls.isEmpty());
            // The video is sent before its thumbnail, so the first call holds the file that was
            // chosen.
            EXPECT_EQ(calls.first().path, c.uploaded);
        }
    }
}

TEST_F(PhotosManagerTest, AnUploadedVideoAndItsThumbnailGoToProductsAndTheVideoIsAdded)
{
    QSignalSpy changed(&manager, &PhotosManager::listChanged);
    QCoro::waitFor(manager.onVideo({ PickedFile { u"/v/clip.mp4"_s, u"clip.mp4"_s, 2048 } }));
    ASSERT_TRUE(uploadsDone());

    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls.at(0).folder, u"/products/"_s);
    EXPECT_EQ(calls.at(0).fileType, u"video"_s);
    EXPECT_FALSE(calls.at(0).fileId);
    EXPECT_EQ(calls.at(1).path, u"/v/clip.mp4.jpg"_s);
    EXPECT_EQ(calls.at(1).folder, u"/products/"_s);
    EXPECT_EQ(calls.at(1).fileType, u"video_thumbnail"_s);
    // 41 is the id from the answer to the first upload, so the thumbnail cannot be sent until the
    // video has been accepted.
    EXPECT_EQ(calls.at(1).fileId, 41);
    ASSERT_EQ(manager.photos().size(), 1);
    EXPECT_EQ(manager.photos().first().id, 41);
    // Two uploads make one entry and one signal: the thumbnail completes the video and is no photo
    // of its own.
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(PhotosManagerTest, AFailedVideoOrThumbnailUploadAddsNothingAndSaysSo)
{
    for (const bool videoFails : { true, false }) {
        SCOPED_TRACE(videoFails);
        // Exactly one of the two uploads fails in each round. If the video fails, no thumbnail is
        // tried, which leaves one call. If the thumbnail fails, both calls were made, and the
        // uploaded video is still not added.
        videoOk = !videoFails;
        thumbnailOk = videoFails;
        calls.clear();
        QCoro::waitFor(manager.onVideo({ PickedFile { u"/v/clip.mp4"_s, u"clip.mp4"_s, 2048 } }));
        ASSERT_TRUE(uploadsDone());
        EXPECT_EQ(calls.size(), videoFails ? 1 : 2);
        EXPECT_TRUE(manager.photos().isEmpty());
        EXPECT_TRUE(barTexts().contains(u"Couldn't upload media"_s));
    }
}

TEST_F(PhotosManagerTest, EachUploadClosesItsOwnDialogAndNothingOnTopOfIt)
{
    // Must be set before the videos are handed over, since each upload notes the flag as it
    // starts.
    gate.held = true;
    QCoro::waitFor(manager.onVideo(
        { PickedFile { u"/v/a.mp4"_s, u"a.mp4"_s, 10 }, PickedFile { u"/v/b.mp4"_s, u"b.mp4"_s, 10 } }));
    // onVideo has already returned here, yet both videos are still going up, each under a loader
    // of its own.
    ASSERT_EQ(manager.uploadsRunning(), 2);
    EXPECT_EQ(messages()->loaderCount(), 2);
    // Something else opens its own dialog above the uploads' ones.
    const int other = messages()->openLoader(false);

    // Opened before the release, because the thumbnail uploads start only after it. Were they held
    // too, no second release would come and the wait would run out.
    gate.held = false;
    Q_EMIT gate.release();
    ASSERT_TRUE(uploadsDone());
    EXPECT_TRUE(messages()->isLoaderOpen(other));
    EXPECT_EQ(messages()->loaderCount(), 1);
    EXPECT_EQ(manager.photos().size(), 2);
    // The test's own loader has to go as well, or the check at teardown fails.
    messages()->closeLoader(other);
}

TEST_F(PhotosManagerTest, TheQualityTextIsComparedExactly)
{
    // Compression gives nothing, so the picked file goes up; only the quality it was asked for
    // matters here.
    compressor.onCompress = [](const QString &) { return std::optional<CompressedVideo> {}; };
    // Capitals count: "High" is not "high" and falls back to the default, as an empty text does.
    const QList<QPair<QString, VideoQuality>> cases { { u"low"_s, VideoQuality::Low },
        { u"medium"_s, VideoQuality::Medium }, { u"high"_s, VideoQuality::High },
        { u"High"_s, VideoQuality::Default }, { u""_s, VideoQuality::Default } };
    for (const auto &[text, expected] : cases) {
        quality = text;
        compressor.compressions.clear();
        // One byte over the limit, since a smaller video would never reach the compressor and no
        // quality would be seen.
        QCoro::waitFor(manager.onVideo({ PickedFile { u"/v/big.mp4"_s, u"big.mp4"_s, tenMiB + 1 } }));
        ASSERT_TRUE(uploadsDone());
        ASSERT_EQ(compressor.compressions.size(), 1);
        EXPECT_EQ(compressor.compressions.first().quality, expected) << text.toStdString();
    }
}

TEST_F(PhotosManagerTest, RemovingMovingAndCaptioningEachReachTheCaller)
{
    // Added before the spy exists, so these three additions are not in the count at the end.
    for (const QString &name : { u"a"_s, u"b"_s, u"c"_s })
        manager.addFile(PickedFile { u"/p/"_s + name, name, 1 }, QByteArray("x"));
    QSignalSpy changed(&manager, &PhotosManager::listChanged);
    auto names = [&] {
        QStringList out;
        for (const Photo &p : manager.photos())
            out.append(p.name.value_or(QString()));
        return out;
    };

    // The second number is the place the photo ends up in, counted after it was taken out: a, b, c
    // becomes b, c, a.
    manager.move(0, 2);
    EXPECT_EQ(names(), (QStringList { u"b"_s, u"c"_s, u"a"_s }));
    manager.move(1, 1); // dropped where it was
    // A caption replaces both the name and the description, which is why the names read below show
    // it.
    manager.setCaption(0, u"Red shoe"_s);
    EXPECT_EQ(manager.photos().at(0).name, u"Red shoe"_s);
    EXPECT_EQ(manager.photos().at(0).description, u"Red shoe"_s);
    manager.remove(2);
    EXPECT_EQ(names(), (QStringList { u"Red shoe"_s, u"c"_s }));
    // The move, the caption and the removal make three; the move from 1 to 1 tells nothing.
    EXPECT_EQ(changed.size(), 3);
}

TEST_F(PhotosManagerTest, TheCallersListIsTakenOnceAndTheEditorsListReplacesIt)
{
    Photo first;
    first.id = 5;
    first.url = u"https://files.example/5.jpg"_s;
    manager.setInitialPhotos(QList<Photo> { first });
    // Ignored, though it is a different list: once the first has been taken, a later one must not
    // wipe out what the manager holds.
    manager.setInitialPhotos(QList<Photo> {});
    ASSERT_EQ(manager.photos().size(), 1);
    EXPECT_EQ(manager.tiles().value(0).value<PhotoTile>().sourceKind, u"network"_s);

    QSignalSpy changed(&manager, &PhotosManager::listChanged);
    // Unlike the caller's list, the editor's is taken as it stands, so an empty one clears the
    // photos and is told as a change.
    manager.takeEditorList(QList<Photo> {});
    EXPECT_TRUE(manager.photos().isEmpty());
    EXPECT_EQ(changed.size(), 1);
}

TEST(PhotosManagerWidgetTest, ShowsTheCallersTilesAndHidesTheButtonsWhenNotEditable)
{
    Photo stored;
    stored.id = 3;
    // Emplaced: at -O3, GCC 12 takes an assignment into an empty optional
    // string for a read of an uninitialised one.
    stored.url.emplace(u"https://files.example/3.jpg"_s);
    stored.description = u"Front"_s;
    // A real PNG, because the engine has to decode it; its 4 x 4 size is checked again on the item
    // that draws it.
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    Photo held;
    held.path = u"/pictures/red.png"_s;
    held.bytes = png;
    const QVariantList photos { QVariant::fromValue(stored), QVariant::fromValue(held) };
    for (const bool canEdit : { true, false }) {
        SCOPED_TRACE(canEdit);
        QmlHarness qml;
        ASSERT_TRUE(qml.load(QmlHarness::module(u"Widgets/PhotosManagerWidget.qml"_s),
            { { u"photos"_s, photos }, { u"canEdit"_s, canEdit } }))
            << qml.errors().toStdString();
        ASSERT_NE(qml.item(u"mediaTile_0"_s), nullptr);
        EXPECT_EQ(qml.item(u"mediaButtons"_s)->isVisible(), canEdit);
        EXPECT_EQ(qml.item(u"mediaCaption_0"_s)->isVisible(), canEdit);
        auto *manager = qml.root()->property("manager").value<PhotosManager *>();
        ASSERT_NE(manager, nullptr);
        // Compared whole and in order, so a field lost on the way through the QML list would show.
        EXPECT_EQ(manager->photos(), (QList<Photo> { stored, held })) << "the caller's records, whole";
        // Content held in memory is drawn through the engine's own provider.
        QQuickItem *picture = qml.item(u"mediaPicture_1"_s);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->property("source").toString().startsWith(u"image://photo/"_s));
        EXPECT_TRUE(waits::until([&] { return picture->property("status").toInt() == 1; }, 2000))
            << "Image.Ready";
        EXPECT_EQ(picture->property("sourceSize").toSize(), QSize(4, 4));
    }
}

// Made over the caller's list, the widget tells no change: the caller's
// record holds that list already. A change made in it is told.
TEST(PhotosManagerWidgetTest, TellsChangesButNotTheCallersListItWasMadeWith)
{
    Photo stored;
    stored.id = 3;
    stored.url.emplace(u"https://files.example/3.jpg"_s);
    QTemporaryDir dir;
    // The handler that counts is part of the page, so it is there from the widget's creation. A
    // spy attached after loading would miss a signal sent while the first list was set.
    const QUrl page = writeQmlPage(QDir(dir.path()),
        "import Quorvel.Widgets\n"
        "PhotosManagerWidget { property int told: 0; onChanged: told += 1 }\n");
    QmlHarness qml;
    ASSERT_TRUE(qml.load(page, { { u"photos"_s, QVariantList { QVariant::fromValue(stored) } } }))
        << qml.errors().toStdString();
    auto *manager = qml.root()->property("manager").value<PhotosManager *>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->photos().size(), 1);
    EXPECT_EQ(qml.root()->property("told").toInt(), 0);
    manager->takeEditorList(QList<Photo> {});
    EXPECT_EQ(qml.root()->property("told").toInt(), 1);
}

// Checks the store that lends in-memory pictures to the engine: bytes go in and get a key, the key
// gives the bytes back while they are kept, and an evicted key gives nothing.
TEST(PhotoImagesTest, KeepsTheRecentPicturesWithinItsBudgetAndNeverGivesAKeyTwice)
{
    // The key is what follows the last slash of the address. Asking for an address is also what
    // puts the bytes in the store.
    const auto keyOf = [](const QByteArray &bytes) { return PhotoImages::address(bytes).section(u'/', -1); };
    // One such picture fits the budget, but two come to 10/8 of it, so adding the second has to
    // push out the first.
    const qsizetype big = PhotoImages::kBudgetBytes * 5 / 8;
    const QByteArray first(big, 'a');
    const QByteArray second(big, 'b');
    const QString one = keyOf(first);
    EXPECT_EQ(keyOf(first), one) << "the same bytes keep their key";
    const QString two = keyOf(second);
    EXPECT_NE(two, one);
    EXPECT_TRUE(PhotoImages::bytesOf(one).isEmpty()) << "over the budget the oldest goes";
    EXPECT_EQ(PhotoImages::bytesOf(two), second);
    // Asked again, the evicted bytes come back under a new key, so a picture
    // cached under the old one never stands for them.
    const QString again = keyOf(first);
    EXPECT_NE(again, one);
    EXPECT_EQ(PhotoImages::bytesOf(again), first);
    // The latest is kept even alone over the budget.
    const QByteArray huge(PhotoImages::kBudgetBytes + 1, 'c');
    EXPECT_EQ(PhotoImages::bytesOf(keyOf(huge)), huge);
}

TEST(PhotosManagerValues, ListsOfPhotoValuesKeepTheRecordsAndDropAnythingElse)
{
    Photo picked
        = PhotosManager::localPicture(PickedFile { u"/a/one.png"_s, u"one.png"_s, 3 }, QByteArray("abc"));
    // There and back: the record must return equal, with its bytes and without having an id.
    const QVariantList values = PhotosManager::valuesOf({ picked });
    EXPECT_EQ(PhotosManager::photosOf(values), QList<Photo> { picked });
    // Neither the map, although it has a url, nor the empty value holds a Photo, so both are
    // dropped and the record between them stays.
    const QVariantList mixed { QVariantMap { { u"url"_s, u"x"_s } }, values.first(), QVariant() };
    EXPECT_EQ(PhotosManager::photosOf(mixed), QList<Photo> { picked });
}

} // namespace

#include "PhotosManagerTest.moc"
