/*
 * Holds one picture being edited, with its undo and redo steps, and turns it into JPEG bytes at
 * the end. A picture comes in from bytes, a file or a web address, and each of these ways ends in
 * the same decoding step, which also starts a new history. An edit builds a new image from the
 * current one and hands it to one shared step that records the old image and announces the change.
 * Finishing renders and compresses the current picture, stores the bytes in the photo and then
 * signals them. The pixel work on colours, blur and JPEG writing is done by hand here, the rest by
 * Qt.
 */
#include "media/ImageEditing.h"

#include "widgets/DownloadFile.h"
#include "widgets/ImageTools.h"
#include "widgets/PhotoImages.h"
#include "widgets/PhotosManager.h"

#include "core/messages/Detached.h"
#include "platform/Log.h"
#include "platform/ProgramServices.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// A colour transform: saturation and contrast around the middle grey, a
// brightness offset, a per-channel gain, and how much sepia is mixed in.
struct Look
{
    const char *name;
    // 0 gives pure grey, 1 leaves the colours alone, and above 1 moves them further from grey.
    double saturation = 1;
    // Scales the distance from 128: at 1.5 a value of 148 becomes 158 and one of 108 becomes 98.
    double contrast = 1;
    double brightness = 0; // -255..255
    // In the order red, green, blue.
    std::array<double, 3> gain = { 1, 1, 1 };
    // The share of the sepia tone, from 0 (none) to 1 (sepia only).
    double sepia = 0;
};

// The filters: each a look of our own, named after the style it suggests.
const std::array<Look, 43> &looks()
{
    // Values left out of a row keep the neutral defaults above. The names are also the keys that
    // filters are looked up by, so renaming one changes what callers must pass. The array size has
    // to follow the number of rows: too few rows would leave looks with a null name.
    static const std::array<Look, 43> all { {
        { "No Filter" },
        { "Blue", 1, 1, 0, { 0.8, 0.9, 1.25 } },
        { "Red", 1, 1, 0, { 1.25, 0.9, 0.8 } },
        { "Aden", 0.85, 0.9, 12, { 1.05, 1.0, 1.0 } },
        { "Amaro", 1.2, 1.1, 10, { 1.0, 1.0, 1.05 } },
        { "Ashby", 0.9, 1.05, 5, { 1.05, 1.0, 0.95 }, 0.15 },
        { "Brannan", 0.9, 1.3, 0, { 1.05, 1.0, 0.9 }, 0.2 },
        { "Brooklyn", 0.9, 0.9, 10, { 0.95, 1.05, 1.0 } },
        { "Charmes", 1.2, 1.05, 0, { 1.1, 1.0, 0.95 } },
        { "Clarendon", 1.35, 1.2, 0, { 0.95, 1.0, 1.05 } },
        { "Crema", 0.8, 0.95, 5, { 1.05, 1.0, 0.95 }, 0.1 },
        { "Dogpatch", 1.1, 1.3, 5 },
        { "Earlybird", 0.8, 0.95, 5, { 1.1, 1.0, 0.85 }, 0.25 },
        { "1977", 1.3, 1.1, 10, { 1.1, 0.95, 0.95 } },
        { "Gingham", 0.7, 0.9, 15 },
        { "Ginza", 1.35, 1.15, 5, { 1.05, 1.0, 0.95 } },
        { "Hefe", 1.5, 1.2, 0, { 1.05, 1.0, 0.9 } },
        { "Helena", 1.35, 1.05, 5, { 1.05, 1.0, 0.95 } },
        { "Hudson", 1.1, 1.2, 5, { 0.9, 1.0, 1.15 } },
        { "Inkwell", 0, 1.1, 0 },
        { "Juno", 1.35, 1.15, 0, { 1.05, 1.0, 0.95 } },
        { "Kelvin", 1.2, 1.1, 10, { 1.2, 1.0, 0.8 } },
        { "Lark", 0.9, 0.9, 15, { 0.95, 1.0, 1.05 } },
        { "Lo-Fi", 1.1, 1.5, 0 },
        { "Ludwig", 0.9, 1.05, 5, { 1.05, 1.0, 0.95 } },
        { "Maven", 0.8, 0.95, 0, { 1.05, 1.05, 0.95 }, 0.25 },
        { "Mayfair", 1.1, 1.1, 10, { 1.05, 1.0, 1.0 } },
        { "Moon", 0, 1.1, 10 },
        { "Nashville", 1.2, 1.2, 5, { 1.1, 1.0, 0.9 }, 0.2 },
        { "Perpetua", 1.1, 1.0, 5, { 0.95, 1.05, 1.0 } },
        { "Reyes", 0.75, 0.85, 20, { 1.05, 1.0, 0.95 }, 0.22 },
        { "Rise", 0.9, 0.9, 10, { 1.05, 1.0, 0.95 }, 0.2 },
        { "Sierra", 0.9, 0.8, 10, { 1.05, 1.0, 0.95 }, 0.25 },
        { "Skyline", 1.2, 1.1, 5, { 0.95, 1.0, 1.05 } },
        { "Slumber", 0.65, 0.9, 5, { 1.0, 1.0, 0.95 }, 0.2 },
        { "Stinson", 0.85, 0.75, 15 },
        { "Sutro", 0.6, 1.2, -10, { 1.0, 0.95, 1.0 }, 0.4 },
        { "Toaster", 1.1, 1.3, 10, { 1.2, 1.0, 0.85 }, 0.2 },
        { "Valencia", 1.1, 1.08, 5, { 1.1, 1.0, 0.95 }, 0.08 },
        { "Vesper", 1.1, 1.15, 5, { 1.05, 1.0, 0.95 }, 0.1 },
        { "Walden", 1.6, 1.0, 15, { 1.05, 1.05, 0.9 }, 0.3 },
        { "Willow", 0.05, 0.95, 10 },
        { "Pro II", 1.2, 1.1, 5, { 1.05, 1.0, 0.95 } },
    } };
    return all;
}

int channel(double v)
{
    // Rounds first, then limits: 254.6 becomes 255, 270 becomes 255 and -3 becomes 0.
    return std::clamp(int(std::lround(v)), 0, 255);
}

QImage applyLook(const QImage &source, const Look &look)
{
    // This format keeps the colours unmultiplied by alpha, so they can be changed on their own.
    // The source stays as it was, because writing to a scan line detaches the shared pixels.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = row[x];
            double r = qRed(px), g = qGreen(px), b = qBlue(px);
            // The usual luma weights, which add up to 1, so a grey pixel keeps its value. The
            // steps after this build on each other, so their order matters. With "Inkwell", the
            // pixel 200, 100, 50 has a grey of 124.2; saturation 0 sets all three channels to it,
            // and contrast 1.1 makes them 123.82, stored as 124.
            const double grey = 0.299 * r + 0.587 * g + 0.114 * b;
            r = grey + (r - grey) * look.saturation;
            g = grey + (g - grey) * look.saturation;
            b = grey + (b - grey) * look.saturation;
            r = (r - 128) * look.contrast + 128 + look.brightness;
            g = (g - 128) * look.contrast + 128 + look.brightness;
            b = (b - 128) * look.contrast + 128 + look.brightness;
            // The gains come after contrast and brightness: with "Blue" a grey of 100 becomes 80,
            // 90, 125. Nothing is limited to 0..255 yet, so a value that overshoots can still be
            // brought back by a later step.
            r *= look.gain[0];
            g *= look.gain[1];
            b *= look.gain[2];
            if (look.sepia > 0) {
                // The three tones are worked out before any channel changes, since each needs the
                // red, green and blue from before the mix.
                const double sr = 0.393 * r + 0.769 * g + 0.189 * b;
                const double sg = 0.349 * r + 0.686 * g + 0.168 * b;
                const double sb = 0.272 * r + 0.534 * g + 0.131 * b;
                r += (sr - r) * look.sepia;
                g += (sg - g) * look.sepia;
                b += (sb - b) * look.sepia;
            }
            row[x] = qRgba(channel(r), channel(g), channel(b), qAlpha(px));
        }
    }
    return image;
}

// A baseline JPEG of `quality` that keeps every colour sample (4:4:4);
// empty when libjpeg cannot write it.
QByteArray jpeg444(const QImage &source, int quality)
{
    // libjpeg's own error handler ends the process: give it nothing it refuses.
    if (source.isNull() || source.width() > JPEG_MAX_DIMENSION || source.height() > JPEG_MAX_DIMENSION)
        return {};
    // Three packed bytes a pixel, matching the component count and colour space given to libjpeg
    // below. Any transparency is dropped here.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    // The error handler has to be in place before the compressor is created, because creating it
    // can already report an error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // A null buffer with size 0 makes libjpeg allocate the output itself and enlarge it as needed.
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set above. It also fills in the sampling factors, so the loop
    // that overrides them has to come after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // The same factor for each component means that no colour sample is shared between pixels,
    // which keeps thin coloured lines and text sharp.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    // Computes Huffman tables for this very picture: a smaller file with the same pixels, for some
    // extra time.
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, but the compressor only reads from it. The const scan
        // line avoids copying the image.
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Writes out what is still pending; only after this do the buffer and size describe the
    // complete file.
    jpeg_finish_compress(&info);
    // Copies the bytes, so the buffer can be released afterwards.
    QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    // This releases the compressor's own memory but not the output buffer, which is left to the
    // caller and therefore freed separately.
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

// Turns a position given as fractions of the picture into pixels: 0.5, 0.5 in 800 by 600 is 400,
// 300. Views can thus pass positions without knowing the picture's real size.
QPointF at(const QImage &image, double x, double y)
{
    return { x * image.width(), y * image.height() };
}

} // namespace

ImageEditing::ImageEditing(QObject *parent)
    : QObject(parent)
{
}

QStringList ImageEditing::filterNames()
{
    QStringList names;
    for (const Look &look : looks())
        names << QString::fromUtf8(look.name);
    return names;
}

// The name must match exactly; an unknown one gives the picture back unchanged, as "No Filter"
// does.
QImage ImageEditing::filtered(const QImage &image, const QString &name)
{
    for (const Look &look : looks())
        if (name == QString::fromUtf8(look.name))
            return name == QStringLiteral("No Filter") ? image : applyLook(image, look);
    return image;
}

QImage ImageEditing::blurred(const QImage &image, double strength)
{
    // Strength is limited to 0..3 and tripled: 1 gives a radius of 3, so 7 samples are averaged in
    // each direction, and 3 gives a radius of 9, so 19 samples.
    const int radius = int(std::lround(std::clamp(strength, 0.0, 3.0) * 3));
    if (radius <= 0 || image.isNull())
        return image;
    QImage src = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), src.format());
    const int w = src.width(), h = src.height();
    // Two passes of a box blur: across, then down.
    QImage across(src.size(), src.format());
    // The first pass must finish the whole picture before the second starts, because the second
    // reads rows above and below the one it writes. Splitting the box this way costs two short
    // rows of samples a pixel instead of a full square.
    for (int pass = 0; pass < 2; ++pass) {
        const QImage &from = pass == 0 ? src : across;
        QImage &to = pass == 0 ? across : out;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int sum[4] = { 0, 0, 0, 0 };
                int n = 0;
                for (int d = -radius; d <= radius; ++d) {
                    // Positions beyond the edge repeat the edge pixel, so borders do not darken
                    // and the divisor stays the same.
                    const int sx = pass == 0 ? std::clamp(x + d, 0, w - 1) : x;
                    const int sy = pass == 0 ? y : std::clamp(y + d, 0, h - 1);
                    const QRgb p = reinterpret_cast<const QRgb *>(from.constScanLine(sy))[sx];
                    sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
                    ++n;
                }
                reinterpret_cast<QRgb *>(to.scanLine(y))[x]
                    = qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n);
            }
        }
    }
    return out;
}

// Shrinks a picture with a side above the limit to fit, keeping its proportions; smaller ones are
// not enlarged. Quality 100 leaves the real size reduction to the compression in `result`.
QByteArray ImageEditing::render(const QImage &image)
{
    QImage out = image;
    if (out.width() > maxSide || out.height() > maxSide)
        out = out.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return jpeg444(out, 100);
}

void ImageEditing::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

// Bytes that do not decode leave the current picture and its history untouched. On success the new
// picture is also what `reset` goes back to, and steps of the previous picture can no longer be
// undone.
bool ImageEditing::loadBytes(const QByteArray &bytes)
{
    QImage image;
    if (!image.loadFromData(bytes))
        return false;
    m_image = image;
    m_original = image;
    m_undo.clear();
    m_redo.clear();
    Q_EMIT imageChanged();
    return true;
}

// Bytes already held win over a fetch, and a photo known by id wins over a local path. A photo
// finished here earlier carries its bytes, so it reopens as edited.
void ImageEditing::open(const Photo &photo)
{
    m_photo = photo;
    Q_EMIT photoChanged();
    if (photo.bytes)
        loadBytes(*photo.bytes);
    else if (photo.idOrZero() != 0)
        loadUrl(photo.urlText());
    else if (photo.path)
        loadFile(*photo.path);
}

// Changes the photo's record only, so it makes no undo step.
void ImageEditing::setCaption(const QString &text)
{
    PhotosManager::setCaptionOf(m_photo, text);
    Q_EMIT photoChanged();
    Q_EMIT edited();
}

bool ImageEditing::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcViews, "The photo's file could not be read");
        return false;
    }
    return loadBytes(file.readAll());
}

QCoro::Task<> ImageEditing::fetch(QString url)
{
    // The editor can be destroyed while the download runs; this pointer then turns null and
    // nothing of it is touched.
    QPointer<ImageEditing> self(this);
    // Fetched into the file cache of the engine that made the editor.
    DownloadFile download;
    download.setServices(ProgramServices::of(this).find<FileCache>(), nullptr);
    auto getting = download.getFile(url);
    const FetchedFile file = co_await getting;
    if (!self)
        co_return;
    if (file)
        loadFile(*file);
    else
        qCWarning(lcViews, "The photo could not be fetched");
    // Reached after a failed fetch too, so the loading state does not stay on.
    setLoading(false);
}

void ImageEditing::loadUrl(const QString &url)
{
    // Raised before the fetch starts, so a view shows it from the first moment.
    setLoading(true);
    startDetached(fetch(url), QStringLiteral("Fetching a photo to edit"));
}

// The one way an edit enters the history. Beyond the limit the oldest step is dropped, and the
// redo steps go because they would lead on from a picture that is no longer current.
void ImageEditing::push(QImage next)
{
    m_undo.append(m_image);
    if (m_undo.size() > maxHistory)
        m_undo.removeFirst();
    m_redo.clear();
    m_image = std::move(next);
    Q_EMIT imageChanged();
}

void ImageEditing::rotate()
{
    // In Qt a negative angle turns anticlockwise, so this is a quarter turn to the left; width and
    // height change places.
    if (hasImage())
        push(m_image.transformed(QTransform().rotate(-90)));
}

void ImageEditing::flip()
{
    // Mirrors left to right, not top to bottom.
    if (hasImage())
        push(m_image.mirrored(true, false));
}

void ImageEditing::crop(const QRectF &normalized)
{
    if (!hasImage())
        return;
    const QRectF whole(0, 0, 1, 1);
    // Accepts a rectangle dragged in any direction and cuts off what lies outside the picture:
    // from -0.2 to 0.5 across becomes 0 to 0.5.
    const QRectF part = normalized.normalized().intersected(whole);
    // At least one pixel each way, so a very thin selection still gives an image. In a picture 400
    // wide, a part starting at 0.25 and 0.5 wide is cut from pixel 100 over 200 pixels.
    const QRect pixels(int(part.x() * m_image.width()), int(part.y() * m_image.height()),
        std::max(1, int(part.width() * m_image.width())), std::max(1, int(part.height() * m_image.height())));
    if (part.isEmpty())
        return;
    push(m_image.copy(pixels));
}

void ImageEditing::applyFilter(const QString &name)
{
    // "No Filter" adds no undo step. Filters work on the current picture, so a second one is laid
    // over the first.
    if (hasImage() && name != QStringLiteral("No Filter"))
        push(filtered(m_image, name));
}

void ImageEditing::blur(double strength)
{
    if (hasImage() && strength > 0)
        push(blurred(m_image, strength));
}

// Each point is a map with "x" and "y" as fractions of the picture, while the width counts in
// picture pixels. The whole stroke is a single undo step.
void ImageEditing::paintStroke(const QVariantList &points, const QColor &color, double width)
{
    if (!hasImage() || points.isEmpty())
        return;
    QImage next = m_image.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&next);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QVariantMap p = points.at(i).toMap();
        const QPointF point
            = at(next, p.value(QStringLiteral("x")).toDouble(), p.value(QStringLiteral("y")).toDouble());
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    // A path with only a starting point draws nothing, so a single tap is painted as a dot.
    if (points.size() == 1)
        painter.drawPoint(path.currentPosition());
    else
        painter.drawPath(path);
    // The painter has to let go of the image before it is moved into the history step.
    painter.end();
    push(std::move(next));
}

void ImageEditing::addText(const QString &text, double x, double y, const QColor &color, double pixelSize)
{
    if (!hasImage() || text.isEmpty())
        return;
    QImage next = m_image.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&next);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(std::max(1, int(pixelSize)));
    painter.setFont(font);
    painter.setPen(color);
    const QPointF centre = at(next, x, y);
    // The box lies evenly around the point, so centred text has its middle there: for x at 400 in
    // a picture 800 wide it runs from -400 to 1200.
    const QRectF box(centre.x() - next.width(), centre.y() - pixelSize, 2.0 * next.width(), 2 * pixelSize);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.end();
    push(std::move(next));
}

void ImageEditing::addEmoji(const QString &emoji, double x, double y, double pixelSize)
{
    if (!hasImage() || emoji.isEmpty())
        return;
    QImage next = m_image.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&next);
    // The colour emoji font that the system carries.
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(std::max(1, int(pixelSize)));
    painter.setFont(font);
    // As with text, the point given is the middle of the emoji, not its corner.
    const QPointF centre = at(next, x, y);
    painter.drawText(QRectF(centre.x() - pixelSize, centre.y() - pixelSize, 2 * pixelSize, 2 * pixelSize),
        Qt::AlignCenter, emoji);
    painter.end();
    push(std::move(next));
}

// Moves the current picture to the redo steps and takes back the latest undo step.
void ImageEditing::undo()
{
    if (m_undo.isEmpty())
        return;
    m_redo.append(m_image);
    m_image = m_undo.takeLast();
    Q_EMIT imageChanged();
}

void ImageEditing::redo()
{
    if (m_redo.isEmpty())
        return;
    // No trimming is needed here: an edit clears the redo steps, and undo and redo only move
    // pictures between the lists, so together they stay within the limit.
    m_undo.append(m_image);
    m_image = m_redo.takeLast();
    Q_EMIT imageChanged();
}

void ImageEditing::reset()
{
    // Going back to the loaded picture is an edit like the others, so it can itself be undone.
    if (hasImage())
        push(m_original);
}

QCoro::Task<QByteArray> ImageEditing::result() const
{
    // Rendered before the first wait; after it only local values are used, so the editor may go
    // meanwhile.
    const QByteArray rendered = render(m_image);
    qCDebug(lcViews).noquote() << QStringLiteral("edited picture: %1 bytes").arg(rendered.size());
    auto shrinking = ImageTools::compressImageFromBytes(rendered);
    const std::optional<QByteArray> shrunk = co_await shrinking;
    // When the compression yields nothing, the full rendering is used instead.
    const QByteArray out = shrunk.value_or(rendered);
    co_return out;
}

void ImageEditing::finish()
{
    QPointer<ImageEditing> self(this);
    // The pointer is passed as an argument and not captured, because arguments are kept with the
    // running coroutine while captures would vanish with the lambda when this method returns.
    const auto run = [](QPointer<ImageEditing> editing) -> QCoro::Task<> {
        auto producing = editing->result();
        const QByteArray bytes = co_await producing;
        if (!editing)
            co_return;
        // Stored before the signals, so their receivers already find the new bytes in the photo.
        editing->m_photo.bytes = bytes;
        Q_EMIT editing->photoChanged();
        Q_EMIT editing->edited();
        Q_EMIT editing->finished(bytes);
    };
    startDetached(run(self), QStringLiteral("Producing the edited picture"));
}

QString ImageEditing::preview() const
{
    if (m_image.isNull())
        return {};
    // Limits the longer side to 1200 for display only: 2400 by 1600 is shown as 1200 by 800, while
    // the edited picture keeps its size.
    const QImage shown = m_image.width() > 1200 || m_image.height() > 1200
        ? m_image.scaled(1200, 1200, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : m_image;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG loses nothing and keeps transparency, so the preview shows no compression marks.
    shown.save(&buffer, "PNG");
    PhotoImages::installFor(this);
    return PhotoImages::address(bytes);
}

#include "moc_ImageEditing.cpp"
