/*
 * Draws barcodes in memory with ZXing's own writer and has ZxingCodeReader read them back, so no
 * picture files are needed. Each code is read upright, turned, enlarged and in another pixel
 * format, once in its own mode and once in the other. Pictures without a code must give no text.
 */
#include "platform/media/CodeScanner.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QImage>
#include <QTransform>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QImage codePicture(ZXing::BarcodeFormat format, const std::string &text, int width, int height)
{
    // The margin leaves a blank border round the code, which a reader needs to find where it
    // begins.
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(format).setMargin(4).encode(text, width, height);
    QImage image(matrix.width(), matrix.height(), QImage::Format_RGB32);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            image.setPixel(x, y, matrix.get(x, y) ? 0xFF000000u : 0xFFFFFFFFu);
    return image;
}

TEST(ZxingCodeReader, ReadsEachKindInItsModeStraightRotatedAndScaled)
{
    ZxingCodeReader reader;
    // The flag is the mode passed to the reader. An EAN-13 text must end in its check digit: here
    // 20 + 3 × 23 = 89, so 1 brings it to 90.
    const struct
    {
        ZXing::BarcodeFormat format;
        std::string text;
        int width, height;
        bool qr;
    } kinds[] = {
        { ZXing::BarcodeFormat::QRCode, "SKU-4711", 200, 200, true },
        { ZXing::BarcodeFormat::Code39, "STOCK-42", 400, 120, false },
        { ZXing::BarcodeFormat::Code128, "Asset-0099", 400, 120, false },
        { ZXing::BarcodeFormat::EAN13, "4006381333931", 300, 100, false },
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.text);
        const QImage straight = codePicture(kind.format, kind.text, kind.width, kind.height);
        const QString expected = QString::fromStdString(kind.text);
        for (const QImage &picture : { straight, straight.transformed(QTransform().rotate(90)),
                 straight.transformed(QTransform().rotate(180)), straight.scaled(straight.size() * 2),
                 straight.convertToFormat(QImage::Format_ARGB32) }) {
            EXPECT_EQ(reader.read(picture, kind.qr), expected);
            // The other mode does not look for this kind.
            EXPECT_FALSE(reader.read(picture, !kind.qr));
        }
    }

    QImage blank(100, 100, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_FALSE(reader.read(blank, false));
    // A null image has no pixels at all, unlike the blank one, and must also end in no result.
    EXPECT_FALSE(reader.read(QImage(), false));
}

} // namespace
