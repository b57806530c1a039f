/*
 * Reduces a picture to a brightness hash and a colour histogram, and compares two such signatures.
 * Both come from shrunken copies, so pictures of different sizes compare directly.
 */
#include "platform/vision/PictureSignature.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <bit>

PictureSignature PictureSignature::of(const QImage &image)
{
    PictureSignature s;
    // The empty signature has hash 0, as a plain one-colour picture does; ofEncoded returns none
    // instead, which keeps the two apart.
    if (image.isNull())
        return s;
    // Smooth scaling averages each cell, so the hash reads the picture's
    // layout and not its noise.
    const QImage grey = image.convertToFormat(QImage::Format_RGB32)
                            .scaled(9, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    // Runs as y * 8 + x, so row 2, column 3 sets bit 19. Nine columns give the eight neighbour
    // pairs of a row; equal neighbours leave the bit 0.
    int bit = 0;
    for (int y = 0; y < 8; ++y) {
        const uchar *row = grey.constScanLine(y);
        for (int x = 0; x < 8; ++x, ++bit)
            if (row[x] > row[x + 1])
                s.hash |= quint64(1) << bit;
    }
    const QImage small = image.convertToFormat(QImage::Format_RGB32)
                             .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int pixels = small.width() * small.height();
    for (int y = 0; y < small.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(small.constScanLine(y));
        for (int x = 0; x < small.width(); ++x) {
            const QRgb p = row[x];
            // The top two bits of each channel give 0 to 3: (200, 100, 30) falls in 3 * 16 + 1 * 4
            // + 0 = 52, and white in the last bin, 63.
            const int bin = (qRed(p) >> 6) * 16 + (qGreen(p) >> 6) * 4 + (qBlue(p) >> 6);
            // Each of the 1024 pixels adds 1/1024, so the bins sum to 1.
            s.colours[std::size_t(bin)] += 1.0f / float(pixels);
        }
    }
    return s;
}

std::optional<PictureSignature> PictureSignature::ofEncoded(const QByteArray &bytes)
{
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return std::nullopt;
    return of(image);
}

int PictureSignature::distance(const PictureSignature &other) const
{
    return std::popcount(hash ^ other.hash);
}

double PictureSignature::colourOverlap(const PictureSignature &other) const
{
    double overlap = 0;
    for (std::size_t i = 0; i < colours.size(); ++i)
        overlap += std::min(colours[i], other.colours[i]);
    return std::clamp(overlap, 0.0, 1.0);
}

double PictureSignature::similarity(const PictureSignature &other) const
{
    // A distance of 16 gives a layout of 0.75; with a colour overlap of 0.5 the result is 0.6 +
    // 0.1 = 0.7.
    const double layout = 1.0 - double(distance(other)) / 64.0;
    return 0.8 * layout + 0.2 * colourOverlap(other);
}

bool PictureSignature::matches(const PictureSignature &other) const
{
    // Colours play no part: 12 differing bits match, 13 do not.
    return distance(other) <= kMaxDistance;
}
