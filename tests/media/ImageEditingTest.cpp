/*
 * Checks the picture editor and its static filter, blur and render functions on small generated
 * images whose pixels can be worked out by hand. Editing tests pass a generated image through PNG
 * bytes into an editor, apply steps and compare size or pixels, then walk the undo history. Output
 * tests read the JPEG bytes back, either with Qt's reader or by walking the segments directly. No
 * test shares state with another.
 */
#include "media/ImageEditing.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A picture with a horizontal colour ramp, so colour transforms show.
QImage ramp(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // Red climbs from 0 to 255 left to right, blue falls from 255 to 0 top to bottom, and green
    // stays at 128. The max keeps a side of one pixel from dividing by zero.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / std::max(1, w - 1), 128, 255 - y * 255 / std::max(1, h - 1)));
    return image;
}

// PNG is lossless, so the pixels an editor loads are the ones generated.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(ImageEditingTest, TurnsFlipsCropsAndUndoesEachStep)
{
    ImageEditing editing;
    ASSERT_TRUE(editing.loadBytes(png(ramp(40, 20))));
    // A failed load has to leave the earlier picture in place, since the steps below work on the
    // 40 by 20 one.
    EXPECT_FALSE(editing.loadBytes("not a picture"));
    editing.rotate();
    EXPECT_EQ(editing.imageSize(), QSize(20, 40));
    // A quarter turn counter-clockwise: the right edge comes to the top.
    EXPECT_EQ(qRed(editing.image().pixel(0, 0)), 255);
    // The rectangle is in fractions of the current picture: half of 20 by 40 gives 10 by 20.
    editing.crop(QRectF(0, 0, 0.5, 0.5));
    EXPECT_EQ(editing.imageSize(), QSize(10, 20));
    // The first undo takes back the crop, the second the rotation. Nothing is then left, so
    // loading does not count as a step.
    editing.undo();
    editing.undo();
    EXPECT_EQ(editing.imageSize(), QSize(40, 20));
    EXPECT_FALSE(editing.canUndo());
    editing.redo();
    EXPECT_EQ(editing.imageSize(), QSize(20, 40));
    editing.flip();
    editing.reset();
    EXPECT_EQ(editing.imageSize(), QSize(40, 20)) << "reset goes back to the picture as loaded";
    // The reset is itself a step that can be undone.
    EXPECT_TRUE(editing.canUndo());
}

TEST(ImageEditingTest, EveryFilterTransformsTheColoursAndNoFilterKeepsThem)
{
    const QImage source = ramp(16, 16);
    const QStringList names = ImageEditing::filterNames();
    ASSERT_EQ(names.constFirst(), u"No Filter"_s);
    EXPECT_TRUE(names.contains(u"Pro II"_s));
    EXPECT_TRUE(names.contains(u"1977"_s));
    for (const QString &name : names) {
        const QImage out = ImageEditing::filtered(source, name);
        ASSERT_EQ(out.size(), source.size()) << qPrintable(name);
        // QImage compares formats as well as pixels, so the result is converted first; otherwise a
        // mere change of format would pass as a change of colour.
        if (name == u"No Filter"_s)
            EXPECT_EQ(out, source);
        else
            EXPECT_NE(out.convertToFormat(source.format()), source) << qPrintable(name);
    }
    EXPECT_EQ(ImageEditing::filtered(source, u"Unknown"_s), source);
    // Inkwell is black and white.
    const QRgb px = ImageEditing::filtered(source, u"Inkwell"_s).pixel(3, 3);
    EXPECT_EQ(qRed(px), qGreen(px));
    EXPECT_EQ(qGreen(px), qBlue(px));
}

TEST(ImageEditingTest, BlurSoftensEdgesAndTheOutputIsABoundedJpeg)
{
    // Columns 0 to 9 are black and 10 to 19 white. After the blur, column 9 must have risen above
    // 0 and column 10 dropped below 255.
    QImage edge(20, 4, QImage::Format_ARGB32);
    edge.fill(Qt::black);
    for (int y = 0; y < 4; ++y)
        for (int x = 10; x < 20; ++x)
            edge.setPixel(x, y, qRgb(255, 255, 255));
    EXPECT_EQ(ImageEditing::blurred(edge, 0), edge);
    const QImage soft = ImageEditing::blurred(edge, 3);
    EXPECT_GT(qRed(soft.pixel(9, 1)), 0);
    EXPECT_LT(qRed(soft.pixel(10, 1)), 255);

    // The longer side is brought down to 2000 with the proportions kept, so 3000 by 1500 becomes
    // 2000 by 1000.
    const QByteArray bytes = ImageEditing::render(ramp(3000, 1500));
    ASSERT_TRUE(bytes.startsWith("\xFF\xD8"));
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    EXPECT_EQ(reader.size(), QSize(2000, 1000));
    const QByteArray small = ImageEditing::render(ramp(30, 20));
    buffer.close();
    QBuffer smallBuffer;
    smallBuffer.setData(small);
    EXPECT_EQ(QImageReader(&smallBuffer, "jpeg").size(), QSize(30, 20)) << "small pictures keep their size";
}

// The sampling factors of each colour component, read from the JPEG's frame header.
QList<int> jpegSampling(const QByteArray &jpeg)
{
    // The walk begins after the two-byte start marker. Each segment is a 0xFF byte, a marker byte
    // and a big-endian length that counts its own two bytes, hence the advance of 2 + length.
    for (qsizetype i = 2; i + 4 < jpeg.size();) {
        if (uchar(jpeg[i]) != 0xFF)
            return {};
        const uchar marker = uchar(jpeg[i + 1]);
        const int length = (uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]);
        // These markers open the baseline, extended and progressive frame headers.
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            QList<int> factors;
            // Marker, length, precision, height and width fill nine bytes, so the component count
            // is at i + 9. Components take three bytes each with the factors second: component 1
            // has its own at i + 14.
            const int components = uchar(jpeg[i + 9]);
            for (int c = 0; c < components; ++c)
                factors.append(uchar(jpeg[i + 10 + 3 * c + 1]));
            return factors;
        }
        i += 2 + length;
    }
    // An empty list means no frame header was found, which fails the comparison in the test below.
    return {};
}

TEST(ImageEditingTest, TheOutputKeepsEveryColourSampleAtFullResolution)
{
    // Each byte holds the horizontal and vertical factor; equal bytes for all three components
    // mean that colour is not stored more coarsely than brightness.
    EXPECT_EQ(jpegSampling(ImageEditing::render(ramp(64, 48))), (QList<int> { 0x11, 0x11, 0x11 })) << "4:4:4";
}

TEST(ImageEditingTest, PaintTextAndEmojiLandOnThePicture)
{
    QImage white(120, 120, QImage::Format_ARGB32);
    white.fill(Qt::white);
    ImageEditing editing;
    ASSERT_TRUE(editing.loadBytes(png(white)));
    // Points are fractions of the picture: the stroke runs from x 12 to 108 at y 12, and the pixel
    // checked lies in its middle, clear of soft edges.
    editing.paintStroke({ QVariantMap { { u"x"_s, 0.1 }, { u"y"_s, 0.1 } },
                            QVariantMap { { u"x"_s, 0.9 }, { u"y"_s, 0.1 } } },
        Qt::red, 6);
    EXPECT_EQ(editing.image().pixel(60, 12), qRgb(255, 0, 0));
    editing.addEmoji(u"😀"_s, 0.5, 0.6, 48);
    bool coloured = false;
    const QImage &out = editing.image();
    for (int y = 40; y < 110 && !coloured; ++y)
        for (int x = 20; x < 100 && !coloured; ++x) {
            const QColor c = out.pixelColor(x, y);
            // The saturation bound rules out the white ground and grey edges, and pure red is
            // excluded as the stroke's colour.
            coloured = c.saturation() > 100 && c != QColor(Qt::red);
        }
    EXPECT_TRUE(coloured) << "the emoji is drawn in colour";
    // This is a value, unlike the reference above, so it still holds the old pixels after the text
    // is drawn.
    const QImage beforeText = editing.image();
    editing.addText(u"SALE"_s, 0.5, 0.9, Qt::black, 18);
    EXPECT_NE(editing.image(), beforeText);
    editing.undo();
    EXPECT_EQ(editing.image(), beforeText);
}

} // namespace
