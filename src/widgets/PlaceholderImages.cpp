/*
 * Serves the placeholder picture to QML at whatever size a view asks for. create() registers the
 * provider on the engine through install(), and from then on the engine resolves the URL given by
 * source() by calling requestImage(), which draws the asset anew for the size asked.
 */
#include "widgets/PlaceholderImages.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace {

class PlaceholderImageProvider : public QQuickImageProvider
{
public:
    PlaceholderImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    // The asset scaled to cover the asked size, its middle kept, clipped to
    // corners of 5; the asset as it is when no size is asked; an empty
    // picture (an error for the view) when the asset is missing.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        Q_UNUSED(id)
        const QImage asset(QString::fromLatin1(PlaceholderImages::kAsset));
        if (asset.isNull())
            return {};
        // Each side falls back to the asset's own independently: 100 by 0 asked of a 200 by 300
        // asset gives 100 by 300.
        const int w = requestedSize.width() > 0 ? requestedSize.width() : asset.width();
        const int h = requestedSize.height() > 0 ? requestedSize.height() : asset.height();
        QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath corners;
        corners.addRoundedRect(QRectF(0, 0, w, h), 5, 5);
        painter.setClipPath(corners);
        // The larger ratio makes the asset cover both sides; the excess is cut equally from the
        // two ends. A 200 by 100 asset drawn at 100 by 100 has scale 1, so its source rectangle
        // starts at x 50 and is 100 wide.
        const double scale = qMax(double(w) / asset.width(), double(h) / asset.height());
        const double sw = w / scale;
        const double sh = h / scale;
        painter.drawImage(QRectF(0, 0, w, h), asset, QRectF((asset.width() - sw) / 2, (asset.height() - sh) / 2, sw, sh));
        painter.end();
        if (size)
            *size = out.size();
        return out;
    }
};

} // namespace

PlaceholderImages::PlaceholderImages(QObject *parent)
    : QObject(parent)
{
}

PlaceholderImages *PlaceholderImages::create(QQmlEngine *qml, QJSEngine *js)
{
    Q_UNUSED(js)
    if (qml)
        install(*qml);
    // No parent is needed, as the QML engine owns the singleton it gets here.
    return new PlaceholderImages(nullptr);
}

void PlaceholderImages::install(QQmlEngine &engine)
{
    // The engine takes ownership of the provider; the check keeps a repeated call from replacing
    // the one in use.
    if (!engine.imageProvider(QLatin1String(kProvider)))
        engine.addImageProvider(QLatin1String(kProvider), new PlaceholderImageProvider);
}

QString PlaceholderImages::source()
{
    return QStringLiteral("image://") + QLatin1String(kProvider) + QStringLiteral("/cover");
}
