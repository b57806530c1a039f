#include "platform/media/CodeScanner.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QImage codePicture(ZXing::BarcodeFormat format, const std::string &text, int width, int height)
{
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(format).setMargin(4).encode(text, width, height);
    QImage image(matrix.width(), matrix.height(), QImage::Format_RGB32);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            image.setPixel(x, y, matrix.get(x, y) ? 0xFF000000u : 0xFFFFFFFFu);
    return image;
}

TEST(ZxingCodeReader, ReadsTheCodeOfAPictureAndNothingOfAnEmptyOne)
{
    ZxingCodeReader reader;
    const QImage qr = codePicture(ZXing::BarcodeFormat::QRCode, "SKU-4711", 200, 200);
    EXPECT_EQ(reader.read(qr, true), u"SKU-4711"_s);
    EXPECT_EQ(reader.read(qr.convertToFormat(QImage::Format_ARGB32), false), u"SKU-4711"_s);

    const QImage ean = codePicture(ZXing::BarcodeFormat::EAN13, "4006381333931", 300, 100);
    EXPECT_EQ(reader.read(ean, false), u"4006381333931"_s);
    EXPECT_FALSE(reader.read(ean, true)) << "a QR-only scan ignores other codes";

    QImage blank(100, 100, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_FALSE(reader.read(blank, false));
    EXPECT_FALSE(reader.read(QImage(), false));
}

} // namespace
