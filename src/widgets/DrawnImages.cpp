#include "widgets/DrawnImages.h"

#include "widgets/DrawnCache.h"

#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QRadialGradient>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The large pictures of one kind: drawn by `draw` from their address's id
// at the asked size, and kept.
class KeptImageProvider : public QQuickImageProvider
{
public:
    using Draw = QImage (*)(const QString &id, const QSize &requestedSize);
    explicit KeptImageProvider(Draw draw)
        : QQuickImageProvider(QQuickImageProvider::Image)
        , m_draw(draw)
    {
    }

    // The size goes into the cache key as it was asked, before the draw function fills in a
    // missing side. A gradient asked for at no size and the same one asked for at 100 x 100 are
    // therefore drawn and kept as two pictures, though their pixels are alike.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        const Draw draw = m_draw;
        const QImage out
            = m_drawn.take(id, requestedSize, [draw, id, requestedSize] { return draw(id, requestedSize); });
        // The size reported is that of the picture made, which differs from the asked one when a
        // side was missing. It is 0 x 0 when the drawing failed and gave a null picture.
        if (size)
            *size = out.size();
        return out;
    }

private:
    // A plain function pointer carries no state of its own, so the picture follows from the id and
    // the size alone. The cache rests on this, as those two are its whole key: anything else a
    // picture depends on has to be written into the id.
    Draw m_draw;
    // One cache for each provider, each with its own budget. They can't be merged as they stand: a
    // box and its corners have the same id, such as "33ffffff/12", and would be taken for each
    // other.
    DrawnCache m_drawn;
};

// The asset scaled to cover the asked size, its middle kept, clipped to
// corners of 5; the asset as it is when no size is asked; an empty picture
// (an error for the view) when the asset is missing. An id of
// "cover/RRGGBB" names the opaque colour the picture lies on: its corners
// are filled with it and the picture is opaque, so the renderer draws
// nothing beneath it.
QImage drawPlaceholder(const QString &id, const QSize &requestedSize)
{
    // The asset is read again for each picture drawn; what the provider keeps is the finished
    // picture at its size.
    const QImage asset(QString::fromLatin1(DrawnImages::kAsset));
    if (asset.isNull())
        return {};
    // Without a slash, as in the plain "cover", the backdrop stays an invalid colour and the
    // corners are left clear. With "cover/ffffff" the text read is "#ffffff", which has full
    // alpha, so the picture becomes opaque. Eight digits are read as alpha first, and an alpha
    // below ff leads back to the format with clear corners.
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QColor backdrop = slash < 0 ? QColor() : QColor::fromString(QLatin1Char('#') + id.mid(slash + 1));
    const bool opaque = backdrop.isValid() && backdrop.alpha() == 255;
    // Each side falls back by itself. When only a width is asked, the height is the asset's own
    // and not one in proportion; paintCover then crops the asset to that shape, so it isn't
    // stretched.
    const int w = requestedSize.width() > 0 ? requestedSize.width() : asset.width();
    const int h = requestedSize.height() > 0 ? requestedSize.height() : asset.height();
    QImage out(w, h, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    out.fill(opaque ? backdrop : QColor(Qt::transparent));
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    // The asset is nearly always scaled here, and without this hint the scaling takes the nearest
    // pixel and leaves jagged edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(0, 0, w, h), 5, 5);
    // The clip has to be set before the asset is painted, since it acts only on what is drawn
    // after it.
    painter.setClipPath(corners);
    DrawnImages::paintCover(painter, QRectF(0, 0, w, h), asset);
    painter.end();
    return out;
}

// The outlines of the icon set on a 24 x 24 grid (absolute M, L, C and Z).
const QHash<QString, const char *> &iconOutlines()
{
    // Built once, at the first call, and only read after that, so icon and the provider can look
    // names up from different threads. In each outline an M opens a new part, and a part that is
    // to be a hole runs round the opposite way to the part about it, because outlinePath fills by
    // winding. A new icon has to keep to both, and to coordinates on the 24 x 24 grid, as anything
    // outside it is cut off by the picture's edge.
    static const QHash<QString, const char *> outlines {
        { QStringLiteral("home"),
            "M3 11 L12 3 L21 11 L19 11 L19 21 L14 21 L14 15 L10 15 L10 21 L5 21 L5 11 Z" },
        { QStringLiteral("heart"),
            "M12 21 L10.6 19.7 C5.4 15 2 11.9 2 8.1 C2 5 4.4 2.6 7.5 2.6 C9.2 2.6 10.9 3.4 12 4.7 C13.1 3.4 "
            "14.8 2.6 16.5 2.6 C19.6 2.6 22 5 22 8.1 C22 11.9 18.6 15 13.4 19.7 Z" },
        { QStringLiteral("heartSquare"),
            "M4 3 L20 3 C20.6 3 21 3.4 21 4 L21 20 C21 20.6 20.6 21 20 21 L4 21 C3.4 21 3 20.6 3 20 L3 4 C3 "
            "3.4 3.4 3 4 3 Z M12 17.5 L16.4 13.1 C17.6 11.9 17.6 10 16.4 8.9 C15.3 7.8 13.5 7.8 12.4 8.9 L12 "
            "9.3 L11.6 8.9 C10.5 7.8 8.7 7.8 7.6 8.9 C6.4 10 6.4 11.9 7.6 13.1 Z" },
        { QStringLiteral("chat"),
            "M4 3 L20 3 C21.1 3 22 3.9 22 5 L22 15 C22 16.1 21.1 17 20 17 L7 17 L3 21 L2 21 L2 5 C2 3.9 2.9 "
            "3 4 3 Z" },
        { QStringLiteral("person"),
            "M12 12 C14.2 12 16 10.2 16 8 C16 5.8 14.2 4 12 4 C9.8 4 8 5.8 8 8 C8 10.2 9.8 12 12 12 Z M12 14 "
            "C9.3 14 4 15.3 4 18 L4 20 L20 20 L20 18 C20 15.3 14.7 14 12 14 Z" },
        { QStringLiteral("plus"),
            "M11 4 L13 4 L13 11 L20 11 L20 13 L13 13 L13 20 L11 20 L11 13 L4 13 L4 11 L11 11 Z" },
        { QStringLiteral("arrowUpCircle"),
            "M12 2 C17.5 2 22 6.5 22 12 C22 17.5 17.5 22 12 22 C6.5 22 2 17.5 2 12 C2 6.5 6.5 2 12 2 Z M12 6 "
            "L7 11 L8.4 12.4 L11 9.8 L11 18 L13 18 L13 9.8 L15.6 12.4 L17 11 Z" },
        { QStringLiteral("back"), "M20 11 L7.8 11 L13.4 5.4 L12 4 L4 12 L12 20 L13.4 18.6 L7.8 13 L20 13 Z" },
        { QStringLiteral("forward"),
            "M4 11 L16.2 11 L10.6 5.4 L12 4 L20 12 L12 20 L10.6 18.6 L16.2 13 L4 13 Z" },
        // The forward arrow turned to point up, drawn so: a turned picture is
        // resampled in every frame by the software renderer.
        { QStringLiteral("upward"),
            "M11 20 L11 7.8 L5.4 13.4 L4 12 L12 4 L20 12 L18.6 13.4 L13 7.8 L13 20 Z" },
        // The map page's location button: following, fixed on the position, not fixed.
        { QStringLiteral("near_me"), "M21 3 L3 10.5 L3 11.5 L9.8 14.2 L12.5 21 L13.5 21 Z" },
        { QStringLiteral("location"),
            "M12 4 C16.4 4 20 7.6 20 12 C20 16.4 16.4 20 12 20 C7.6 20 4 16.4 4 12 C4 7.6 7.6 4 12 4 Z M12 6 "
            "C8.7 6 6 8.7 6 12 C6 15.3 8.7 18 12 18 C15.3 18 18 15.3 18 12 C18 8.7 15.3 6 12 6 Z M12 9 C13.7 "
            "9 15 10.3 15 12 C15 13.7 13.7 15 12 15 C10.3 15 9 13.7 9 12 C9 10.3 10.3 9 12 9 Z" },
        { QStringLiteral("gps_fixed"),
            "M12 4 C16.4 4 20 7.6 20 12 C20 16.4 16.4 20 12 20 C7.6 20 4 16.4 4 12 C4 7.6 7.6 4 12 4 Z M12 6 "
            "C8.7 6 6 8.7 6 12 C6 15.3 8.7 18 12 18 C15.3 18 18 15.3 18 12 C18 8.7 15.3 6 12 6 Z M12 9 C13.7 "
            "9 15 10.3 15 12 C15 13.7 13.7 15 12 15 C10.3 15 9 13.7 9 12 C9 10.3 10.3 9 12 9 Z M11 1 L13 1 "
            "L13 5 L11 5 Z M11 19 L13 19 L13 23 L11 23 Z M1 11 L5 11 L5 13 L1 13 Z M19 11 L23 11 L23 13 L19 "
            "13 Z" },
        { QStringLiteral("gps_not_fixed"),
            "M12 4 C16.4 4 20 7.6 20 12 C20 16.4 16.4 20 12 20 C7.6 20 4 16.4 4 12 C4 7.6 7.6 4 12 4 Z M12 6 "
            "C8.7 6 6 8.7 6 12 C6 15.3 8.7 18 12 18 C15.3 18 18 15.3 18 12 C18 8.7 15.3 6 12 6 Z M11 1 L13 1 "
            "L13 5 L11 5 Z M11 19 L13 19 L13 23 L11 23 Z M1 11 L5 11 L5 13 L1 13 Z M19 11 L23 11 L23 13 L19 "
            "13 Z" },
        { QStringLiteral("close"),
            "M19 6.4 L17.6 5 L12 10.6 L6.4 5 L5 6.4 L10.6 12 L5 17.6 L6.4 19 L12 13.4 L17.6 19 L19 17.6 "
            "L13.4 12 Z" },
        { QStringLiteral("search"),
            "M15.5 14 L14.7 14 L14.4 13.7 C15.4 12.6 16 11.1 16 9.5 C16 5.9 13.1 3 9.5 3 C5.9 3 3 5.9 3 9.5 "
            "C3 13.1 5.9 16 9.5 16 C11.1 16 12.6 15.4 13.7 14.4 L14 14.7 L14 15.5 L19 20.5 L20.5 19 Z M9.5 "
            "14 C7 14 5 12 5 9.5 C5 7 7 5 9.5 5 C12 5 14 7 14 9.5 C14 12 12 14 9.5 14 Z" },
        { QStringLiteral("qr"),
            "M3 3 L10 3 L10 10 L3 10 Z M5 5 L5 8 L8 8 L8 5 Z M14 3 L21 3 L21 10 L14 10 Z M16 5 L16 8 L19 8 "
            "L19 5 Z M3 14 L10 14 L10 21 L3 21 Z M5 16 L5 19 L8 19 L8 16 Z M14 14 L17 14 L17 17 L14 17 Z M18 "
            "17 L21 17 L21 21 L18 21 Z M14 18 L17 18 L17 21 L14 21 Z" },
        { QStringLiteral("camera"),
            "M9 3 L15 3 L17 5 L20 5 C21.1 5 22 5.9 22 7 L22 19 C22 20.1 21.1 21 20 21 L4 21 C2.9 21 2 20.1 2 "
            "19 L2 7 C2 5.9 2.9 5 4 5 L7 5 Z M12 8 C9.2 8 7 10.2 7 13 C7 15.8 9.2 18 12 18 C14.8 18 17 15.8 "
            "17 13 C17 10.2 14.8 8 12 8 Z" },
        { QStringLiteral("cart"),
            "M7 18 C5.9 18 5 18.9 5 20 C5 21.1 5.9 22 7 22 C8.1 22 9 21.1 9 20 C9 18.9 8.1 18 7 18 Z M17 18 "
            "C15.9 18 15 18.9 15 20 C15 21.1 15.9 22 17 22 C18.1 22 19 21.1 19 20 C19 18.9 18.1 18 17 18 Z "
            "M1 2 L4.3 2 L5.2 4 L21 4 L17.5 12 L8.1 12 L7.1 14 L19 14 L19 16 L4 16 L6.6 11 L3 4 L1 4 Z" },
        { QStringLiteral("halfCircle"),
            "M12 2 C17.5 2 22 6.5 22 12 C22 17.5 17.5 22 12 22 C6.5 22 2 17.5 2 12 C2 6.5 6.5 2 12 2 Z M12 4 "
            "L12 20 C16.4 20 20 16.4 20 12 C20 7.6 16.4 4 12 4 Z" },
        { QStringLiteral("halfCircleFilled"),
            "M12 2 C17.5 2 22 6.5 22 12 C22 17.5 17.5 22 12 22 C6.5 22 2 17.5 2 12 C2 6.5 6.5 2 12 2 Z" },
        { QStringLiteral("gift"),
            "M3 8 L21 8 L21 12 L20 12 L20 21 L4 21 L4 12 L3 12 Z M11 12 L11 19 L13 19 L13 12 Z M12 8 C10 4 6 "
            "4 7 7 C7.5 8 9 8 12 8 Z M12 8 C14 4 18 4 17 7 C16.5 8 15 8 12 8 Z" },
        { QStringLiteral("people"),
            "M9 11 C10.7 11 12 9.7 12 8 C12 6.3 10.7 5 9 5 C7.3 5 6 6.3 6 8 C6 9.7 7.3 11 9 11 Z M16.5 11 "
            "C17.9 11 19 9.9 19 8.5 C19 7.1 17.9 6 16.5 6 C15.1 6 14 7.1 14 8.5 C14 9.9 15.1 11 16.5 11 Z M9 "
            "13 C6.3 13 1 14.3 1 17 L1 19 L17 19 L17 17 C17 14.3 11.7 13 9 13 Z M16.5 13 C16.2 13 15.8 13 "
            "15.4 13.1 C16.6 13.9 18 15.1 18 17 L18 19 L23 19 L23 17 C23 14.8 18.8 13 16.5 13 Z" },
        // The display widgets' marks.
        { QStringLiteral("image"),
            "M21 19 L21 5 C21 3.9 20.1 3 19 3 L5 3 C3.9 3 3 3.9 3 5 L3 19 C3 20.1 3.9 21 5 21 L19 21 C20.1 "
            "21 21 20.1 21 19 Z M8.5 13.5 L11 16.5 L14.5 12 L19 18 L5 18 Z" },
        { QStringLiteral("infoOutline"),
            "M11 7 L13 7 L13 9 L11 9 Z M11 11 L13 11 L13 17 L11 17 Z M12 2 C6.5 2 2 6.5 2 12 C2 17.5 6.5 22 "
            "12 22 C17.5 22 22 17.5 22 12 C22 6.5 17.5 2 12 2 Z M12 20 C7.6 20 4 16.4 4 12 C4 7.6 7.6 4 12 4 "
            "C16.4 4 20 7.6 20 12 C20 16.4 16.4 20 12 20 Z" },
        { QStringLiteral("eye"),
            "M12 4.5 C7 4.5 2.7 7.6 1 12 C2.7 16.4 7 19.5 12 19.5 C17 19.5 21.3 16.4 23 12 C21.3 7.6 17 4.5 "
            "12 4.5 Z M12 17 C9.2 17 7 14.8 7 12 C7 9.2 9.2 7 12 7 C14.8 7 17 9.2 17 12 C17 14.8 14.8 17 12 "
            "17 Z M12 9 C10.3 9 9 10.3 9 12 C9 13.7 10.3 15 12 15 C13.7 15 15 13.7 15 12 C15 10.3 13.7 9 12 "
            "9 Z" },
        // A briefcase in outline: its handle and body cut out of the case.
        { QStringLiteral("briefcase"),
            "M14 6 L14 4 L10 4 L10 6 Z M4 8 L4 19 L20 19 L20 8 Z M20 6 C21.1 6 22 6.9 22 8 L22 19 C22 20.1 "
            "21.1 21 20 21 L4 21 C2.9 21 2 20.1 2 19 L2 8 C2 6.9 2.9 6 4 6 L8 6 L8 4 C8 2.9 8.9 2 10 2 L14 2 "
            "C15.1 2 16 2.9 16 4 L16 6 Z" },
        { QStringLiteral("store"),
            "M4 4 L20 4 L20 6 L4 6 Z M3 7 L21 7 L22 12 L22 14 L21 14 L21 20 L19 20 L19 14 L14 14 L14 20 L3 "
            "20 L3 14 L2 14 L2 12 Z M5 14 L5 18 L12 18 L12 14 Z" },
        { QStringLiteral("flash"), "M7 2 L17 2 L13 10 L18 10 L9 22 L11 13 L6 13 Z" },
        { QStringLiteral("moreVert"),
            "M12 8 C13.1 8 14 7.1 14 6 C14 4.9 13.1 4 12 4 C10.9 4 10 4.9 10 6 C10 7.1 10.9 8 12 8 Z M12 10 "
            "C10.9 10 10 10.9 10 12 C10 13.1 10.9 14 12 14 C13.1 14 14 13.1 14 12 C14 10.9 13.1 10 12 10 Z "
            "M12 16 C10.9 16 10 16.9 10 18 C10 19.1 10.9 20 12 20 C13.1 20 14 19.1 14 18 C14 16.9 13.1 16 12 "
            "16 Z" },
        { QStringLiteral("share"),
            "M18 16 C17.2 16 16.5 16.3 16 16.8 L8.9 12.7 C9 12.5 9 12.2 9 12 C9 11.8 9 11.5 8.9 11.3 L16 7.2 "
            "C16.5 7.7 17.2 8 18 8 C19.7 8 21 6.7 21 5 C21 3.3 19.7 2 18 2 C16.3 2 15 3.3 15 5 C15 5.2 15 "
            "5.5 15.1 5.7 L8 9.8 C7.5 9.3 6.8 9 6 9 C4.3 9 3 10.3 3 12 C3 13.7 4.3 15 6 15 C6.8 15 7.5 14.7 "
            "8 14.2 L15.1 18.3 C15 18.5 15 18.8 15 19 C15 20.7 16.3 22 18 22 C19.7 22 21 20.7 21 19 C21 17.3 "
            "19.7 16 18 16 Z" },
        { QStringLiteral("phone"),
            "M6.6 10.8 C8 13.6 10.4 16 13.2 17.4 L15.4 15.2 C15.7 14.9 16.1 14.8 16.4 15 C17.5 15.4 18.7 "
            "15.6 20 15.6 C20.6 15.6 21 16 21 16.6 L21 20 C21 20.6 20.6 21 20 21 C10.6 21 3 13.4 3 4 C3 3.4 "
            "3.4 3 4 3 L7.5 3 C8.1 3 8.5 3.4 8.5 4 C8.5 5.3 8.7 6.5 9.1 7.6 C9.2 7.9 9.1 8.3 8.9 8.6 Z" },
        { QStringLiteral("email"),
            "M20 4 L4 4 C2.9 4 2 4.9 2 6 L2 18 C2 19.1 2.9 20 4 20 L20 20 C21.1 20 22 19.1 22 18 L22 6 C22 "
            "4.9 21.1 4 20 4 Z M20 8 L12 13 L4 8 L4 6 L12 11 L20 6 Z" },
        { QStringLiteral("facebook"),
            "M13.5 22 L13.5 13 L16.5 13 L17 9.5 L13.5 9.5 L13.5 7.3 C13.5 6.3 13.8 5.6 15.2 5.6 L17.1 5.6 "
            "L17.1 2.5 C16.8 2.5 15.7 2.4 14.5 2.4 C11.9 2.4 10 4 10 6.9 L10 9.5 L7 9.5 L7 13 L10 13 L10 22 "
            "Z" },
        { QStringLiteral("globe"),
            "M12 2 C6.5 2 2 6.5 2 12 C2 17.5 6.5 22 12 22 C17.5 22 22 17.5 22 12 C22 6.5 17.5 2 12 2 Z M11 "
            "19.9 C7.1 19.4 4 16.1 4 12 C4 11.4 4.1 10.8 4.2 10.2 L9 15 L9 16 C9 17.1 9.9 18 11 18 Z M17.9 "
            "17.4 C17.6 16.6 16.9 16 16 16 L15 16 L15 13 C15 12.4 14.6 12 14 12 L8 12 L8 10 L10 10 C10.6 10 "
            "11 9.6 11 9 L11 7 L13 7 C14.1 7 15 6.1 15 5 L15 4.6 C17.9 5.8 20 8.7 20 12 C20 14.1 19.2 16 "
            "17.9 17.4 Z" },
        { QStringLiteral("category"),
            "M12 2 L17.5 11 L6.5 11 Z M17.5 13 C15 13 13 15 13 17.5 C13 20 15 22 17.5 22 C20 22 22 20 22 "
            "17.5 C22 15 20 13 17.5 13 Z M3 13.5 L11 13.5 L11 21.5 L3 21.5 Z" },
        { QStringLiteral("copy"),
            "M16 1 L4 1 C2.9 1 2 1.9 2 3 L2 17 L4 17 L4 3 L16 3 Z M19 5 L8 5 C6.9 5 6 5.9 6 7 L6 21 C6 22.1 "
            "6.9 23 8 23 L19 23 C20.1 23 21 22.1 21 21 L21 7 C21 5.9 20.1 5 19 5 Z M19 21 L8 21 L8 7 L19 7 "
            "Z" },
        { QStringLiteral("edit"),
            "M3 17.2 L3 21 L6.8 21 L17.8 10 L14 6.2 Z M20.7 7 C21.1 6.6 21.1 6 20.7 5.6 L18.4 3.3 C18 2.9 "
            "17.4 2.9 17 3.3 L15.2 5.1 L18.9 8.8 Z" },
        { QStringLiteral("truck"),
            "M20 8 L17 8 L17 4 L3 4 C1.9 4 1 4.9 1 6 L1 17 L3 17 C3 18.7 4.3 20 6 20 C7.7 20 9 18.7 9 17 L15 "
            "17 C15 18.7 16.3 20 18 20 C19.7 20 21 18.7 21 17 L23 17 L23 12 Z M6 18.5 C5.2 18.5 4.5 17.8 4.5 "
            "17 C4.5 16.2 5.2 15.5 6 15.5 C6.8 15.5 7.5 16.2 7.5 17 C7.5 17.8 6.8 18.5 6 18.5 Z M19.5 9.5 "
            "L21.5 12 L17 12 L17 9.5 Z M18 18.5 C17.2 18.5 16.5 17.8 16.5 17 C16.5 16.2 17.2 15.5 18 15.5 "
            "C18.8 15.5 19.5 16.2 19.5 17 C19.5 17.8 18.8 18.5 18 18.5 Z" },
        { QStringLiteral("undo"),
            "M12.5 8 C9.9 8 7.5 9 5.6 10.6 L2 7 L2 16 L11 16 L7.4 12.4 C8.8 11.2 10.6 10.5 12.5 10.5 C16 "
            "10.5 19 12.8 20.1 16 L22.4 15.2 C21 11.1 17.1 8 12.5 8 Z" },
        { QStringLiteral("doubleUp"),
            "M6 18.4 L7.4 19.8 L12 15.2 L16.6 19.8 L18 18.4 L12 12.4 Z M6 11.4 L7.4 12.8 L12 8.2 L16.6 12.8 "
            "L18 11.4 L12 5.4 Z" },
        { QStringLiteral("doubleDown"),
            "M18 5.6 L16.6 4.2 L12 8.8 L7.4 4.2 L6 5.6 L12 11.6 Z M18 12.6 L16.6 11.2 L12 15.8 L7.4 11.2 L6 "
            "12.6 L12 18.6 Z" },
        { QStringLiteral("doubleLeft"),
            "M18.4 18 L19.8 16.6 L15.2 12 L19.8 7.4 L18.4 6 L12.4 12 Z M11.4 18 L12.8 16.6 L8.2 12 L12.8 7.4 "
            "L11.4 6 L5.4 12 Z" },
        { QStringLiteral("bell"),
            "M12 22 C13.1 22 14 21.1 14 20 L10 20 C10 21.1 10.9 22 12 22 Z M18 16 L18 11 C18 7.9 16.4 5.4 "
            "13.5 4.7 L13.5 4 C13.5 3.2 12.8 2.5 12 2.5 C11.2 2.5 10.5 3.2 10.5 4 L10.5 4.7 C7.6 5.4 6 7.9 6 "
            "11 L6 16 L4 18 L4 19 L20 19 L20 18 Z" },
        // An alarm clock: a ring with its hands, and a bell on either side.
        { QStringLiteral("alarm"),
            "M12 5 C16.4 5 20 8.6 20 13 C20 17.4 16.4 21 12 21 C7.6 21 4 17.4 4 13 C4 8.6 7.6 5 12 5 Z M12 7 "
            "C8.7 7 6 9.7 6 13 C6 16.3 8.7 19 12 19 C15.3 19 18 16.3 18 13 C18 9.7 15.3 7 12 7 Z M11 9 L13 9 "
            "L13 12.4 L15.6 14 L14.6 15.7 L11 13.6 Z M2.3 6.2 L6.3 2.8 L7.6 4.3 L3.6 7.7 Z M21.7 6.2 L20.4 "
            "7.7 L16.4 4.3 L17.7 2.8 Z" },
        { QStringLiteral("money"),
            "M2 6 L22 6 L22 18 L2 18 Z M4 8 L4 16 L20 16 L20 8 Z M12 9 C10.3 9 9 10.3 9 12 C9 13.7 10.3 15 "
            "12 15 C13.7 15 15 13.7 15 12 C15 10.3 13.7 9 12 9 Z" },
        { QStringLiteral("logout"),
            "M10.1 15.6 L11.5 17 L16.5 12 L11.5 7 L10.1 8.4 L12.7 11 L3 11 L3 13 L12.7 13 Z M19 3 L5 3 C3.9 "
            "3 3 3.9 3 5 L3 9 L5 9 L5 5 L19 5 L19 19 L5 19 L5 15 L3 15 L3 19 C3 20.1 3.9 21 5 21 L19 21 "
            "C20.1 21 21 20.1 21 19 L21 5 C21 3.9 20.1 3 19 3 Z" },
        { QStringLiteral("privacy"),
            "M12 1 L3 5 L3 11 C3 16.5 6.8 21.7 12 23 C17.2 21.7 21 16.5 21 11 L21 5 Z M12 11.9 L19 11.9 "
            "C18.5 16 15.7 19.8 12 20.9 L12 12 L5 12 L5 6.3 L12 3.2 Z" },
        { QStringLiteral("list"),
            "M3 13 L5 13 L5 11 L3 11 Z M3 17 L5 17 L5 15 L3 15 Z M3 9 L5 9 L5 7 L3 7 Z M7 13 L21 13 L21 11 "
            "L7 11 Z M7 17 L21 17 L21 15 L7 15 Z M7 7 L7 9 L21 9 L21 7 Z" },
        { QStringLiteral("newFolder"),
            "M4 4 L10 4 L12 6 L20 6 C21.1 6 22 6.9 22 8 L22 18 C22 19.1 21.1 20 20 20 L4 20 C2.9 20 2 19.1 2 "
            "18 L2 6 C2 4.9 2.9 4 4 4 Z M13 9 L11 9 L11 12 L8 12 L8 14 L11 14 L11 17 L13 17 L13 14 L16 14 "
            "L16 12 L13 12 Z" },
        { QStringLiteral("menu"),
            "M3 6 L21 6 L21 8 L3 8 Z M3 11 L21 11 L21 13 L3 13 Z M3 16 L21 16 L21 18 L3 18 Z" },
        { QStringLiteral("lightMode"),
            "M12 7 C14.8 7 17 9.2 17 12 C17 14.8 14.8 17 12 17 C9.2 17 7 14.8 7 12 C7 9.2 9.2 7 12 7 Z M11 1 "
            "L13 1 L13 5 L11 5 Z M11 19 L13 19 L13 23 L11 23 Z M1 11 L5 11 L5 13 L1 13 Z M19 11 L23 11 L23 "
            "13 L19 13 Z M4.2 5.6 L5.6 4.2 L8.4 7 L7 8.4 Z M15.6 17 L17 15.6 L19.8 18.4 L18.4 19.8 Z M4.2 "
            "18.4 L7 15.6 L8.4 17 L5.6 19.8 Z M15.6 7 L18.4 4.2 L19.8 5.6 L17 8.4 Z" },
        { QStringLiteral("darkMode"),
            "M10.5 2.5 C9.5 4 9 5.7 9 7.5 C9 12.5 13 16.5 18 16.5 C19.1 16.5 20.2 16.3 21.2 15.9 C19.8 19.5 "
            "16.2 22 12.2 22 C6.8 22 2.5 17.7 2.5 12.3 C2.5 7.5 5.9 3.4 10.5 2.5 Z" },
        { QStringLiteral("doubleRight"),
            "M5.6 6 L4.2 7.4 L8.8 12 L4.2 16.6 L5.6 18 L11.6 12 Z M12.6 6 L11.2 7.4 L15.8 12 L11.2 16.6 "
            "L12.6 18 L18.6 12 Z" },
        // A time-lapse: a ring with the part of the hour gone by filled in.
        { QStringLiteral("print"),
            "M6 3 L18 3 L18 7 L6 7 Z M5 8 L19 8 C20.7 8 22 9.3 22 11 L22 17 L18 17 L18 21 L6 21 L6 17 L2 17 "
            "L2 11 "
            "C2 9.3 3.3 8 5 8 Z M8 14 L8 19 L16 19 L16 14 Z M18 10 L18 12 L20 12 L20 10 Z" },
        { QStringLiteral("timelapse"),
            "M12 2 C17.5 2 22 6.5 22 12 C22 17.5 17.5 22 12 22 C6.5 22 2 17.5 2 12 C2 6.5 6.5 2 12 2 Z "
            "M12 4 C7.6 4 4 7.6 4 12 C4 16.4 7.6 20 12 20 C16.4 20 20 16.4 20 12 C20 7.6 16.4 4 12 4 Z "
            "M12 12 L12 6 C15.3 6 18 8.7 18 12 C18 13.7 17.3 15.2 16.2 16.2 Z" },
    };
    return outlines;
}

QPainterPath outlinePath(const char *outline)
{
    // Commands and numbers, a command letter written against its first number.
    QStringList tokens;
    QString number;
    // A number is gathered character by character and ends at the first one that can't belong to
    // it; spaces only separate. "M3 11 L12 3" thus becomes the tokens M, 3, 11, L, 12, 3.
    for (const QChar c : QString::fromLatin1(outline)) {
        if (c.isDigit() || c == u'.' || (c == u'-' && number.isEmpty())) {
            number += c;
            continue;
        }
        // The exchange hands the number over and empties it in one step, so the next number starts
        // from nothing. It comes before the letter below is added, which keeps the tokens in order
        // when a letter directly follows a digit.
        if (!number.isEmpty())
            tokens.append(std::exchange(number, QString()));
        if (c.isLetter())
            tokens.append(QString(c));
    }
    // An outline that ends on a digit, not on a Z, still has its last number waiting here.
    if (!number.isEmpty())
        tokens.append(number);
    QPainterPath path;
    // By winding, a point is filled unless the turns around it cancel out. In "qr" the square from
    // 3 to 10 runs clockwise and the one from 5 to 8 inside it runs the other way: 1 - 1 = 0, so
    // the inner one is a hole. Were both drawn in the same direction, the sum would be 2 and the
    // square would be solid.
    path.setFillRule(Qt::WindingFill);
    qsizetype i = 0;
    // Past the last token this gives 0, so an outline cut short draws a wrong shape but doesn't
    // read beyond the list.
    const auto next = [&]() { return i < tokens.size() ? tokens.at(i++).toDouble() : 0.0; };
    // One command is taken in each round, with the numbers that belong to it. A token that is no
    // known command is passed over, so further points after an L need an L of their own: of "L1 2
    // 3 4" only the line to 1, 2 is drawn.
    while (i < tokens.size()) {
        const QString command = tokens.at(i++);
        if (command == u"M") {
            // The x is read into a variable first because C++ doesn't fix the order in which
            // arguments are evaluated; with next() called twice in one call, x and y could change
            // places.
            const double x = next();
            path.moveTo(x, next());
        } else if (command == u"L") {
            const double x = next();
            path.lineTo(x, next());
        } else if (command == u"C") {
            // Declarations in one statement are evaluated from left to right, so the five numbers
            // come in their written order: both control points, then the end's x. The sixth is the
            // only next() left in the call below.
            const double x1 = next(), y1 = next(), x2 = next(), y2 = next(), x = next();
            path.cubicTo(x1, y1, x2, y2, x, next());
        } else if (command == u"Z") {
            path.closeSubpath();
        }
    }
    return path;
}

// An id is "<name>/<ARGB in hex>"; the outline fills the asked size.
class IconImageProvider : public QQuickImageProvider
{
public:
    IconImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    // From "home/ff000000" come the name "home" and opaque black. An id without its colour part
    // reads as 0, which is fully clear, so nothing can be seen in the picture; it still has the
    // asked size and is no error for the view.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        const QString name = id.section(QLatin1Char('/'), 0, 0);
        const QColor color = QColor::fromRgba(id.section(QLatin1Char('/'), 1, 1).toUInt(nullptr, 16));
        // Without an asked size the picture is as large as the grid the outlines are drawn on, one
        // pixel to a unit.
        const int w = requestedSize.width() > 0 ? requestedSize.width() : 24;
        const int h = requestedSize.height() > 0 ? requestedSize.height() : 24;
        const QImage out = DrawnImages::iconPicture(name, color, QSize(w, h));
        if (size)
            *size = out.size();
        return out;
    }
};

// An id is the colours' ARGB in hex, joined by commas, then the boxes drawn
// over them, each after a "/".
QImage drawGradient(const QString &id, const QSize &requestedSize)
{
    // The first slash ends the colours; further slashes part the boxes from one another. An id
    // without any slash is the gradient alone.
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        // The same gradient under other boxes: the gradient is drawn once,
        // and copied under each set of boxes.
        static DrawnCache plain;
        const QString colors = id.left(slash);
        // The call inside passes the colours without a slash, so it takes the lower half of this
        // function and goes no deeper. It can hold its arguments by reference because take runs it
        // before returning. The cache is shared by the gradient providers of all engines, and is
        // separate from theirs, which keep the finished pictures under the whole id. The copy
        // gives the boxes pixels of their own to be painted on, so the kept gradient stays without
        // boxes for the next set.
        QImage out = plain
                         .take(colors, requestedSize,
                             [&colors, &requestedSize] { return drawGradient(colors, requestedSize); })
                         .copy();
        QPainter painter(&out);
        // For "ff000000,ffffffff/0,0,40,20,33ffffff,4" the one box handed on is
        // "0,0,40,20,33ffffff,4". Places are in pixels of the asked size, so the boxes don't
        // follow when the same address is asked for at another size.
        DrawnImages::paintBoxes(painter, id.mid(slash + 1).split(QLatin1Char('/')));
        return out;
    }
    const int w = requestedSize.width() > 0 ? requestedSize.width() : 100;
    const int h = requestedSize.height() > 0 ? requestedSize.height() : 100;
    const QList<QColor> stops = DrawnImages::colorsOf(id);
    // The test for an empty list is needed because all_of is true of no elements: an id without
    // colours would count as opaque and come out black instead of clear. One colour with an alpha
    // below 255 is enough to need the format with alpha.
    const bool opaque = !stops.isEmpty()
        && std::all_of(stops.begin(), stops.end(), [](const QColor &c) { return c.alpha() == 255; });
    // An opaque picture is copied without blending it with what lies
    // under it.
    QImage out(w, h, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // With no colours paintGradient returns without painting, and this fill is then the whole
    // picture. A new QImage holds undefined pixels until it is filled.
    out.fill(Qt::transparent);
    QPainter painter(&out);
    DrawnImages::paintGradient(painter, out.rect(), stops);
    return out;
}

// An id is the colour's ARGB in hex and the corners' radius: "33ffffff/12";
// one not read so gives a clear picture.
template<class Paint> QImage drawRounded(const QString &id, const QSize &requestedSize, Paint paint)
{
    const int w = requestedSize.width() > 0 ? requestedSize.width() : 100;
    const int h = requestedSize.height() > 0 ? requestedSize.height() : 100;
    const QStringList parts = id.split(QLatin1Char('/'));
    // Each step is read only if the one before it succeeded. "known" first says that there are two
    // parts, then toUInt overwrites it with whether the colour was hex. For "33ffffff/12" that
    // gives white at an alpha of 0x33 and a radius of 12; "33ffffff" alone has one part and ends
    // in the clear picture below.
    bool known = parts.size() == 2;
    const QColor color = QColor::fromRgba(known ? parts.at(0).toUInt(&known, 16) : 0);
    bool hasRadius = false;
    const double radius = known ? parts.at(1).toDouble(&hasRadius) : 0;
    if (!known || !hasRadius) {
        QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        return out;
    }
    // The size given on has both sides above 0, as boxPicture and cornersPicture need for limiting
    // the radius.
    return paint(QSize(w, h), color, radius);
}

// A box of that colour with rounded corners.
QImage drawBox(const QString &id, const QSize &requestedSize)
{
    return drawRounded(id, requestedSize, &DrawnImages::boxPicture);
}

// The corners of "ARGB/radius" in that colour, the rest clear.
QImage drawCorners(const QString &id, const QSize &requestedSize)
{
    return drawRounded(id, requestedSize, &DrawnImages::cornersPicture);
}

// Black at 90 % in the centre, 70 % half way out and 90 % again at the edge.
QImage drawShade(const QString &id, const QSize &requestedSize)
{
    // The id changes nothing in the picture, but it is still part of the cache key: two different
    // ids would be drawn and kept twice.
    Q_UNUSED(id)
    const int w = requestedSize.width() > 0 ? requestedSize.width() : 100;
    const int h = requestedSize.height() > 0 ? requestedSize.height() : 100;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    DrawnImages::paintShade(painter, out.rect());
    return out;
}

} // namespace

QImage DrawnImages::boxPicture(QSize size, const QColor &color, double radius)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // The radius is held to half the shorter side, so 50 asked on a box of 40 x 20 becomes 10 and
    // the ends are half circles. A negative one becomes 0, a plain rectangle. The size must not be
    // negative, since std::clamp needs its lower bound to be no greater than its upper.
    const double r = std::clamp(radius, 0.0, std::min(size.width(), size.height()) / 2.0);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), r, r);
    return out;
}

QImage DrawnImages::cornersPicture(QSize size, const QColor &color, double radius)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(color);
    // The same limit as in boxPicture, so that for one size and radius the corners fit round the
    // box without a gap.
    const double r = std::clamp(radius, 0.0, std::min(size.width(), size.height()) / 2.0);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // In the mode set below only the alpha of the brush counts, not its colour. Black has full
    // alpha and clears the inside completely; a half-clear brush would leave half the colour
    // there.
    painter.setBrush(Qt::black);
    // The rounded box cleared: its edge keeps the colour in the share of
    // each pixel that lies outside it.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), r, r);
    return out;
}

QImage DrawnImages::iconPicture(const QString &name, const QColor &color, QSize size)
{
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const auto found = iconOutlines().constFind(name);
    // A name outside the set, the empty one included, leaves the picture clear at its full size.
    if (found != iconOutlines().constEnd()) {
        QPainter painter(&out);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the grid to the picture: at 48 x 48 both factors are 2, and the point 12, 3 falls
        // on 24, 6. The sides are scaled apart from each other, so a size that isn't square
        // stretches the icon. As the outline is scaled and not a finished picture, its edges stay
        // sharp at large sizes.
        painter.scale(size.width() / 24.0, size.height() / 24.0);
        painter.fillPath(outlinePath(*found), color);
    }
    return out;
}

void DrawnImages::paintCover(QPainter &painter, const QRectF &box, const QImage &picture)
{
    // A null picture has sides of 0, by which the scale would be divided.
    if (picture.isNull() || box.isEmpty())
        return;
    // The larger of the two factors makes the picture reach across both sides; the smaller would
    // leave a strip bare. For a box of 200 x 100 and a picture of 100 x 100 the factors are 2 and
    // 1, so 2 is taken. The part shown is then 100 x 50 of the picture's own pixels, starting at
    // 0, 25: a quarter is cut off at the top and a quarter at the bottom.
    const double scale = qMax(box.width() / picture.width(), box.height() / picture.height());
    const double sw = box.width() / scale;
    const double sh = box.height() / scale;
    painter.drawImage(box, picture, QRectF((picture.width() - sw) / 2, (picture.height() - sh) / 2, sw, sh));
}

void DrawnImages::paintGradient(QPainter &painter, const QRect &box, const QList<QColor> &stops)
{
    if (stops.isEmpty())
        return;
    // The end is worked out from the width and height because QRect's own bottomRight lies one
    // pixel short: 99, 49 for a box of 100 x 50 at the origin, where the true corner is 100, 50.
    QLinearGradient fill(box.topLeft(), QPointF(box.x() + box.width(), box.y() + box.height()));
    // The colours are spread evenly from corner to corner: three of them lie at 0, 0.5 and 1. A
    // single one is set at 0, which avoids dividing by 0, and the gradient carries it on over the
    // whole box.
    for (int i = 0; i < stops.size(); ++i)
        fill.setColorAt(stops.size() > 1 ? double(i) / double(stops.size() - 1) : 0, stops.at(i));
    painter.fillRect(box, fill);
}

void DrawnImages::paintShade(QPainter &painter, const QRect &box)
{
    const QPointF centre(box.x() + box.width() / 2.0, box.y() + box.height() / 2.0);
    // The radius is half the longer side. In a box of 200 x 100 it is 100, so the middle of the
    // upper edge, 50 from the centre, lies at 0.5 and is the lightest there. The corners are about
    // 112 away, beyond the last stop, and keep its 90 %.
    QRadialGradient fill(centre, std::max(box.width(), box.height()) / 2.0, centre);
    fill.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.9f));
    fill.setColorAt(0.25, QColor::fromRgbF(0, 0, 0, 0.8f));
    fill.setColorAt(0.5, QColor::fromRgbF(0, 0, 0, 0.7f));
    fill.setColorAt(0.75, QColor::fromRgbF(0, 0, 0, 0.8f));
    fill.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.9f));
    painter.fillRect(box, fill);
}

void DrawnImages::paintBoxes(QPainter &painter, const QStringList &boxes)
{
    // Each box as its own picture laid over what is drawn, as the renderer
    // laid a box's picture over the card: the same pixels.
    for (const QString &box : boxes) {
        // The fields are those boxAt writes: left, top, width, height, colour and radius. Text
        // with another count is skipped, and so is the empty text left by a slash with nothing
        // after it; the other boxes are still painted.
        const QStringList fields = box.split(QLatin1Char(','));
        if (fields.size() != 6)
            continue;
        bool ok = true;
        // Each reading can turn ok to false but none turns it back, so one test after the last
        // field covers all six.
        const auto whole = [&](int i) {
            bool read = false;
            const int value = fields.at(i).toInt(&read);
            ok = ok && read;
            return value;
        };
        const QRect place(whole(0), whole(1), whole(2), whole(3));
        bool read = false;
        const QColor color = QColor::fromRgba(fields.at(4).toUInt(&read, 16));
        ok = ok && read;
        const double radius = fields.at(5).toDouble(&read);
        ok = ok && read;
        // A box no larger than a picture can be: a malformed address draws
        // nothing rather than asking for gigabytes.
        if (!ok || place.width() <= 0 || place.height() <= 0 || place.width() > 16384
            || place.height() > 16384)
            continue;
        // Boxes are painted in the order given, a later one over an earlier one. The place is in
        // whole pixels and the picture is drawn at its own size, so nothing is resampled. What
        // reaches past the painter's picture is cut off.
        painter.drawImage(place.topLeft(), boxPicture(place.size(), color, radius));
    }
}

QString DrawnImages::colorList(const QString &colors)
{
    QStringList argb;
    // Names and "#" forms alike become ARGB in hex, with spaces around them dropped: "red,
    // #0000ff" gives "ffff0000,ff0000ff". This also takes the "#" out, which would begin the
    // fragment of a URL.
    for (const QString &color : colors.split(QLatin1Char(','), Qt::SkipEmptyParts))
        argb.append(QString::number(QColor::fromString(color.trimmed()).rgba(), 16));
    return argb.join(QLatin1Char(','));
}

QList<QColor> DrawnImages::colorsOf(const QString &list)
{
    QList<QColor> out;
    // Reads back what colorList wrote. Leading zeros that were left out don't matter, as the text
    // is read as one number: "5ffffff" is white with an alpha of 5. Text that isn't hex gives 0, a
    // fully clear colour, and still takes its place among the stops.
    for (const QString &color : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.append(QColor::fromRgba(color.toUInt(nullptr, 16)));
    return out;
}

DrawnImages::DrawnImages(QObject *parent)
    : QObject(parent)
{
}

// The providers are put on the engine before the object exists, so an address it hands out can be
// resolved at once. The object has no parent, so its life is in the caller's hands.
DrawnImages *DrawnImages::create(QQmlEngine *qml, QJSEngine *js)
{
    Q_UNUSED(js)
    if (qml)
        install(*qml);
    return new DrawnImages(nullptr);
}

// Can be run again on the same engine: a provider already there is left in place, and with it the
// pictures it has kept. The engine takes ownership of each provider added, so they aren't deleted
// here, and each engine has its own.
void DrawnImages::install(QQmlEngine &engine)
{
    if (!engine.imageProvider(QLatin1String(kPlaceholderProvider)))
        engine.addImageProvider(QLatin1String(kPlaceholderProvider), new KeptImageProvider(drawPlaceholder));
    if (!engine.imageProvider(QLatin1String(kIconProvider)))
        engine.addImageProvider(QLatin1String(kIconProvider), new IconImageProvider);
    if (!engine.imageProvider(QLatin1String(kGradientProvider)))
        engine.addImageProvider(QLatin1String(kGradientProvider), new KeptImageProvider(drawGradient));
    if (!engine.imageProvider(QLatin1String(kBoxProvider)))
        engine.addImageProvider(QLatin1String(kBoxProvider), new KeptImageProvider(drawBox));
    if (!engine.imageProvider(QLatin1String(kCornersProvider)))
        engine.addImageProvider(QLatin1String(kCornersProvider), new KeptImageProvider(drawCorners));
    if (!engine.imageProvider(QLatin1String(kShadeProvider)))
        engine.addImageProvider(QLatin1String(kShadeProvider), new KeptImageProvider(drawShade));
}

QString DrawnImages::asset()
{
    // The constant has to begin with ":/". It then works as a resource path when drawPlaceholder
    // opens it, and as a "qrc:/" URL with the word put before it here.
    return QStringLiteral("qrc") + QLatin1String(kAsset);
}

QString DrawnImages::placeholder()
{
    // This address names no colour, so the corners come out clear. With "/RRGGBB" added to it the
    // picture is opaque on that colour.
    return QStringLiteral("image://") + QLatin1String(kPlaceholderProvider) + QStringLiteral("/cover");
}

QString DrawnImages::icon(const QString &name, const QColor &color)
{
    // The name is one of the set's plain words; anything else draws nothing.
    const QString word = iconOutlines().contains(name) ? name : QString();
    // For an unknown name the part between the two slashes is empty; the provider then finds no
    // outline and gives a clear picture.
    return QStringLiteral("image://") + QLatin1String(kIconProvider) + QLatin1Char('/') + word
        + QLatin1Char('/') + QString::number(color.rgba(), 16);
}

QString DrawnImages::gradient(const QString &colors, const QString &boxes)
{
    QString out = QStringLiteral("image://") + QLatin1String(kGradientProvider) + QLatin1Char('/')
        + colorList(colors);
    // The boxes are added as they are, so they have to be texts of boxAt joined by "/". Without
    // any, no slash is written and drawGradient treats the id as the plain gradient.
    if (!boxes.isEmpty())
        out += QLatin1Char('/') + boxes;
    return out;
}

QString DrawnImages::box(const QColor &color, double radius)
{
    // Gives an id such as "33ffffff/12", the two parts drawRounded expects. The radius is written
    // with up to six significant digits, so 12.5 stays "12.5".
    return QStringLiteral("image://") + QLatin1String(kBoxProvider) + QLatin1Char('/')
        + QString::number(color.rgba(), 16) + QLatin1Char('/') + QString::number(radius);
}

QString DrawnImages::corners(const QColor &color, double radius)
{
    return QStringLiteral("image://") + QLatin1String(kCornersProvider) + QLatin1Char('/')
        + QString::number(color.rgba(), 16) + QLatin1Char('/') + QString::number(radius);
}

QString DrawnImages::boxAt(
    double x, double y, double width, double height, const QColor &color, double radius)
{
    // Places and sizes are rounded one by one to the whole numbers paintBoxes reads: x 10.4, y 8,
    // width 20.6, height 16, white at an alpha of 0x33 and radius 4 give "10,8,21,16,33ffffff,4".
    // The radius alone keeps its fraction.
    return QStringLiteral("%1,%2,%3,%4,%5,%6")
        .arg(qRound(x))
        .arg(qRound(y))
        .arg(qRound(width))
        .arg(qRound(height))
        .arg(QString::number(color.rgba(), 16))
        .arg(radius);
}

QString DrawnImages::shade()
{
    return QStringLiteral("image://") + QLatin1String(kShadeProvider) + QStringLiteral("/radial");
}

#include "moc_DrawnImages.cpp"
