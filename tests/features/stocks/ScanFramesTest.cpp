/*
 * Feeds blank video frames to ScanFrames through a reader that blocks on a semaphore, so the test
 * decides how long one read stays in progress. Waiting on the read counter, the interval and the
 * found signal fixes the order of the steps between the two threads.
 */
#include "widgets/capture/ScanFrames.h"
#include "platform/media/CodeScanner.h"
#include "support/Waits.h"

#include <QImage>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <cstring>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Holds each read until the test lets it go, and says on which thread it
// ran.
class HeldReader : public CodeReader
{
public:
    // Starts with no permits, so a read blocks until the test releases one.
    QSemaphore go;
    std::atomic<int> reads = 0;
    std::atomic<bool> onUiThread = false;
    std::optional<QString> read(const QImage &, bool) override
    {
        ++reads;
        onUiThread = QThread::currentThread() == qApp->thread();
        go.acquire();
        return u"CODE-1"_s;
    }
};

QVideoFrame frame()
{
    QVideoFrame white(QVideoFrameFormat(QSize(64, 64), QVideoFrameFormat::Format_XRGB8888));
    white.map(QVideoFrame::WriteOnly);
    // mappedBytes takes in any row padding, so the whole plane is filled.
    std::memset(white.bits(0), 0xff, size_t(white.mappedBytes(0)));
    white.unmap();
    return white;
}

TEST(ScanFrames, AFrameIsReadOffTheUiThreadAndFramesArrivingMeanwhileAreDropped)
{
    HeldReader reader;
    ScanFrames frames;
    frames.setReader(&reader);
    QSignalSpy found(&frames, &ScanFrames::found);
    frames.onFrame(frame());
    EXPECT_TRUE(frames.decoding());
    WAIT_FOR(reader.reads == 1);
    // Past the interval, still decoding: dropped, not queued.
    WAIT_FOR(frames.intervalPassed());
    frames.onFrame(frame());
    frames.onFrame(frame());
    EXPECT_EQ(frames.droppedFrames(), 2);
    EXPECT_TRUE(found.isEmpty());
    reader.go.release();
    WAIT_FOR(found.size() == 1);
    EXPECT_EQ(found.first().first().toString(), u"CODE-1"_s);
    EXPECT_FALSE(reader.onUiThread);
    EXPECT_EQ(reader.reads, 1);
    // Found once: later frames are not read.
    WAIT_FOR(frames.intervalPassed());
    // The interval has passed again, so it cannot be the reason this frame goes unread.
    frames.onFrame(frame());
    EXPECT_EQ(reader.reads, 1);
}

} // namespace
