#pragma once

// Product photos drawn for tests of the photo search: a scene placed by a
// seed, and the same scene taken again smaller and in other colours.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <random>

inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 85);
    return bytes;
}

// A product photo: a background, a few blocks and a disc, placed by `seed`.
inline QImage scene(int seed, QSize size = { 320, 240 })
{
    std::mt19937 random(seed);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int(random() % 360), 80, 230));
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor::fromHsv(int(random() % 360), 200, 40 + int(random() % 180)));
        p.drawRect(QRectF(
            random() % size.width(), random() % size.height(), 40 + random() % 140, 30 + random() % 120));
    }
    p.setBrush(QColor::fromHsv(int(random() % 360), 255, 120));
    p.drawEllipse(QPointF(random() % size.width(), random() % size.height()), 50, 50);
    return image;
}

// The same photo smaller and in warmer, flatter colours, as a phone would
// take it again.
inline QImage retaken(const QImage &original)
{
    QImage copy = original.scaled(original.size() * 0.55, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < copy.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            const QRgb c = row[x];
            row[x] = qRgb(std::min(255, 30 + qRed(c) * 9 / 10), qGreen(c) * 8 / 10, qBlue(c) * 6 / 10);
        }
    }
    return copy;
}
