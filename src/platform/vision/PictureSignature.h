#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <optional>

class QImage;

// What two pictures are compared by: a difference hash of the picture's
// brightness (64 bits: each of 8 × 8 cells brighter than its right
// neighbour or not), which survives scaling, compression and a change of
// tint or contrast, and a colour histogram (4 levels per channel), which
// tells apart pictures of one layout in other colours.
struct PictureSignature
{
    static constexpr int kBins = 64;

    quint64 hash = 0;
    std::array<float, kBins> colours {};

    static PictureSignature of(const QImage &image);
    // None for bytes that are no picture.
    static std::optional<PictureSignature> ofEncoded(const QByteArray &bytes);

    // Bits of the hashes that differ, 0 to 64.
    int distance(const PictureSignature &other) const;
    // How alike the colours are, 0 to 1 (histogram intersection).
    double colourOverlap(const PictureSignature &other) const;
    // 0 to 1: mostly the layout, then the colours.
    double similarity(const PictureSignature &other) const;
    // Whether the two show the same thing: the layouts close enough.
    bool matches(const PictureSignature &other) const;

    // The largest hash distance still taken as the same picture.
    static constexpr int kMaxDistance = 12;
};
