/*
 * Draws a map by turning its centre and zoom into a list of tile squares, and keeps asking for the
 * squares it lacks. A change of view, size or template leads to askTiles, which starts fetchTile
 * coroutines; one that ends stores its image or its failure and calls askTiles again, until
 * nothing visible is left to ask. updatePaintNode draws only what m_images holds by then.
 * m_images, m_pending and m_failed share the keys made by keyOf, and a tile found in one of them
 * is not asked.
 */
#include "features/location/pages/MapView.h"

#include "core/Worker.h"
#include "core/messages/Detached.h"
#include "features/location/pages/TileCache.h"
#include "platform/media/ReplyBounds.h"

#include <QBuffer>
#include <QCoro/QCoroNetworkReply>
#include <QImageReader>
#include <QMap>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QSGSimpleRectNode>
#include <QSGSimpleTextureNode>
#include <QSGTransformNode>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTile = 256;
// Decoded tiles take 4 bytes a pixel: 256 by 256 pixels are 256 KB, so 256 such images come to 64
// MB.
constexpr qsizetype kKeptImages = 256;
// Measured as horizontal plus vertical distance: a move of (5, 2) counts 7 and is still a tap, (5,
// 3) counts 8 and starts a drag.
constexpr double kTapSlop = 8;

// A map copies the template and takes its cache when it is constructed, so those two must be set
// before. The network access, the plain http switch and the request limit are read at each use.
MapView::Defaults &mapDefaults()
{
    static MapView::Defaults d;
    return d;
}

// One cache object per folder: every map of the run shares its index.
std::shared_ptr<TileCache> cacheFor(const QString &folder, qint64 maxBytes)
{
    static QMutex mutex;
    // Weak pointers leave the ownership with the maps: when the last map of a folder goes, its
    // cache goes too, and the next map makes a new one.
    static QMap<QString, std::weak_ptr<TileCache>> caches;
    // Without a folder there is no cache, and fetchTile has to cope with a null one.
    if (folder.isEmpty())
        return nullptr;
    // Held over both the lookup and the insert, so that two callers cannot each make a cache for
    // the same folder.
    QMutexLocker lock(&mutex);
    if (std::shared_ptr<TileCache> held = caches.value(folder).lock())
        return held;
    // The size counts only when the cache is made; a later caller gets the held cache whatever
    // size it names. Zero or less means the default size.
    auto made = std::make_shared<TileCache>(folder, maxBytes > 0 ? maxBytes : TileCache::kDefaultMaxBytes);
    caches.insert(folder, made);
    return made;
}

QNetworkAccessManager *network()
{
    if (QNetworkAccessManager *given = mapDefaults().network)
        return given;
    // Made at the first request that finds no given access, then kept for the rest of the run.
    static QNetworkAccessManager *own = new QNetworkAccessManager;
    return own;
}

// A decoded tile in the form the scene graph draws fastest. A tile without
// transparency stays opaque, so that the software renderer leaves out what
// lies under it (the background) instead of painting every pixel twice.
// A tile is 256 pixels a side (512 for a dense screen). A picture the tile
// server sends larger is no tile: decoded, each square of the map would
// hold tens of megabytes (a 4 MB reply can name 2048 by 2048 pixels, 16 MB
// decoded, a screen of them 400 MB). Its size is read before its pixels.
constexpr int kMaxTileSide = 1024;

// Returns a null image for every refusal: no bytes, a size the reader cannot tell, or a side above
// the limit. A side of exactly 1024 still passes. Callers need to test only isNull.
QImage decodeTile(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (bytes.isEmpty() || !buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxTileSide || size.height() > kMaxTileSide)
        return {};
    return reader.read();
}

QImage forScreen(const QImage &decoded)
{
    if (decoded.isNull())
        return decoded;
    return decoded.convertToFormat(
        decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage pinImage()
{
    QImage image(28, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(14, 40);
    path.cubicTo(14, 30, 1, 24, 1, 13);
    // Sweeps clockwise from the left edge (1, 13) over the top to (27, 13), where the second curve
    // takes over and runs back down to the tip. The tip lies at the middle of the bottom edge,
    // which is the point updatePaintNode sets on the map position.
    path.arcTo(1, 0, 26, 26, 180, -180);
    path.cubicTo(27, 24, 14, 30, 14, 40);
    p.fillPath(path, QColor(0xE5, 0x39, 0x35));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(14, 13), 5, 5);
    return image;
}

// The navigation arrow, pointing up (north) before its heading turns it.
QImage markerImage()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x19, 0x76, 0xD2));
    p.setPen(QPen(Qt::white, 2));
    QPainterPath arrow;
    // The arrow lies around the image's centre (16, 16), about which the heading turns it.
    arrow.moveTo(16, 2);
    arrow.lineTo(29, 29);
    arrow.lineTo(16, 22);
    arrow.lineTo(3, 29);
    arrow.closeSubpath();
    p.drawPath(arrow);
    return image;
}

// The scene of one map: a background, the tiles by key (kept while seen),
// and the pin and markers over them.
class MapNode : public QSGNode
{
public:
    QSGSimpleRectNode *background = nullptr;
    QSGNode *tiles = nullptr;
    QSGNode *overlay = nullptr;
    QHash<quint64, QSGSimpleTextureNode *> tileNodes;
    QSGTexture *pin = nullptr;
    QSGTexture *marker = nullptr;

    ~MapNode() override
    {
        // The overlay's nodes only borrow these two textures, so the root frees them.
        delete pin;
        delete marker;
    }
};

} // namespace

void MapView::setDefaults(Defaults defaults)
{
    mapDefaults() = std::move(defaults);
}

const MapView::Defaults &MapView::defaults()
{
    return mapDefaults();
}

MapView::MapView(QQuickItem *parent)
    : QQuickItem(parent)
    , m_template(mapDefaults().tileTemplate)
    , m_cache(cacheFor(mapDefaults().cacheFolder, mapDefaults().cacheBytes))
{
    // Without this flag the scene graph would not call updatePaintNode.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Tiles at the edges reach past the item, and without clipping they would paint over its
    // neighbours.
    setClip(true);
}

MapView::~MapView() = default;

void MapView::setTileTemplate(const QString &tileTemplate)
{
    if (m_template == tileTemplate)
        return;
    m_template = tileTemplate;
    // Pictures and failures belong to the old template; with both emptied, askTiles asks for the
    // visible tiles anew.
    m_images.clear();
    m_failed.clear();
    Q_EMIT tileTemplateChanged();
    askTiles();
    update();
}

void MapView::setZoom(int zoom)
{
    // Clamped before the comparison, so zooming in at the maximum changes nothing and emits
    // nothing.
    zoom = std::clamp(zoom, m_minimumZoom, m_maximumZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    viewMoved();
    Q_EMIT regionChanged(m_latitude, m_longitude);
}

// The world is a square of 256 * 2^zoom pixels with y growing southwards: at zoom 16 its side is
// 16777216. Longitude 9.7679 gives x of about 8843825, which lies in tile column 34546.
QPointF MapView::project(double latitude, double longitude, int zoom)
{
    const double world = kTile * std::ldexp(1.0, zoom);
    // At the poles the logarithm below would be infinite; the clamp keeps y finite.
    const double sinLat = std::clamp(std::sin(latitude * std::numbers::pi / 180), -0.9999, 0.9999);
    const double x = (longitude + 180) / 360 * world;
    const double y = (0.5 - std::log((1 + sinLat) / (1 - sinLat)) / (4 * std::numbers::pi)) * world;
    return { x, y };
}

// The inverse of project. A y at half the world gives n = 0 and so latitude 0; a smaller y gives a
// positive n, which is north.
std::pair<double, double> MapView::unproject(QPointF point, int zoom)
{
    const double world = kTile * std::ldexp(1.0, zoom);
    const double longitude = point.x() / world * 360 - 180;
    const double n = std::numbers::pi - 2 * std::numbers::pi * point.y() / world;
    const double latitude = 180 / std::numbers::pi * std::atan(0.5 * (std::exp(n) - std::exp(-n)));
    return { latitude, longitude };
}

QString MapView::tileUrl(int z, int x, int y) const
{
    QString url = m_template;
    url.replace(u"{z}"_s, QString::number(z))
        .replace(u"{x}"_s, QString::number(x))
        .replace(u"{y}"_s, QString::number(y));
    return url;
}

quint64 MapView::keyOf(int z, int x, int y)
{
    // The fields cannot overlap: at zoom 19 a column or row is below 2^19, and each has 24 bits.
    // The zoom in the key keeps tiles of different levels apart in the same containers.
    return (quint64(z) << 48) | (quint64(x) << 24) | quint64(y);
}

double MapView::latitudeAt(double x, double y) const
{
    const QPointF centre = project(m_latitude, m_longitude, m_zoom);
    // Item coordinates start at the top left corner while the map is anchored at its centre, so
    // half the size is taken off first. The middle of the item gives back the map's own latitude.
    return unproject(centre + QPointF(x - width() / 2, y - height() / 2), m_zoom).first;
}

double MapView::longitudeAt(double x, double y) const
{
    const QPointF centre = project(m_latitude, m_longitude, m_zoom);
    return unproject(centre + QPointF(x - width() / 2, y - height() / 2), m_zoom).second;
}

QPointF MapView::positionOf(double latitude, double longitude) const
{
    const QPointF centre = project(m_latitude, m_longitude, m_zoom);
    // Uses the unrounded centre, so a marker may stand up to half a pixel off the tiles, which
    // visibleTiles rounds.
    return project(latitude, longitude, m_zoom) - centre + QPointF(width() / 2, height() / 2);
}

// Lists the tiles that touch the item, with their place in item coordinates. With left at 300 and
// a width of 600, columns 1 to 3 are seen, and column 1 is drawn from 256 - 300 = -44.
QList<MapView::VisibleTile> MapView::visibleTiles() const
{
    QList<VisibleTile> out;
    if (width() <= 0 || height() <= 0)
        return out;
    const int count = 1 << m_zoom;
    const QPointF centre = project(m_latitude, m_longitude, m_zoom);
    // Tiles stand on whole pixels: drawn at their own size, they are copied,
    // not resampled, and stay sharp.
    const double left = std::round(centre.x() - width() / 2);
    const double top = std::round(centre.y() - height() / 2);
    const int firstX = int(std::floor(left / kTile));
    const int lastX = int(std::floor((left + width()) / kTile));
    // Rows end at the world's top and bottom, while columns go on around it.
    const int firstY = std::max(0, int(std::floor(top / kTile)));
    const int lastY = std::min(count - 1, int(std::floor((top + height()) / kTile)));
    for (int ty = firstY; ty <= lastY; ++ty)
        for (int tx = firstX; tx <= lastX; ++tx) {
            // The second modulo step is for negative columns, where % gives a negative rest: of
            // 65536 columns, -1 becomes 65535. The rectangle keeps the unwrapped column, so the
            // tile is still drawn at its place.
            const int wrapped = ((tx % count) + count) % count;
            out.append({ keyOf(m_zoom, wrapped, ty), m_zoom, wrapped, ty,
                QRectF(tx * kTile - left, ty * kTile - top, kTile, kTile) });
        }
    // The centre's tiles are asked first.
    const QPointF middle(width() / 2, height() / 2);
    std::sort(out.begin(), out.end(), [&middle](const VisibleTile &a, const VisibleTile &b) {
        const QPointF da = a.rect.center() - middle;
        const QPointF db = b.rect.center() - middle;
        return QPointF::dotProduct(da, da) < QPointF::dotProduct(db, db);
    });
    return out;
}

// Fills the free request slots with visible tiles, nearest the centre first. It may be called at
// any moment and repeatedly, because known tiles are skipped; fetchTile calls it at its end, which
// lets the next tiles move up.
void MapView::askTiles()
{
    if (!isComponentComplete())
        return;
    // At least one slot, since with a limit of zero no tile would ever load.
    const int most = std::max(1, mapDefaults().maxRequests);
    for (const VisibleTile &tile : visibleTiles()) {
        if (m_pending.size() >= most)
            break;
        if (m_images.contains(tile.key) || m_pending.contains(tile.key) || m_failed.contains(tile.key))
            continue;
        // Entered before fetchTile is called, so that an askTiles in the meantime does not start
        // the same tile again.
        m_pending.insert(tile.key);
        startDetached(fetchTile(tile), u"Loading a map tile"_s);
    }
    Q_EMIT tilesChanged();
}

// Takes the tile by value, because the coroutine outlives the caller's list. The map may be
// destroyed at each wait, hence the check of self before a member is used again.
QCoro::Task<> MapView::fetchTile(VisibleTile tile)
{
    QPointer<MapView> self(this);
    // The workers get their own share of the cache, which keeps it alive even if the map goes
    // while they read or write.
    const std::shared_ptr<TileCache> cache = m_cache;
    const int z = tile.z, x = tile.x, y = tile.y;
    auto fromDisk = onWorker([cache, z, x, y] {
        const QByteArray bytes = cache ? cache->read(z, x, y) : QByteArray();
        return forScreen(decodeTile(bytes));
    });
    QImage image = co_await fromDisk;
    if (!self)
        co_return;
    const QUrl url(tileUrl(z, x, y));
    // A url that may not be asked is not an error here: the tile goes on with a null image and
    // ends among the failed ones.
    const bool allowed
        = url.scheme() == u"https" || (url.scheme() == u"http" && mapDefaults().allowPlainHttp);
    if (image.isNull() && allowed) {
        QNetworkRequest request(url);
        request.setTransferTimeout(10000);
        request.setHeader(QNetworkRequest::UserAgentHeader, u"Quorvel-desktop/1.0 (map)"_s);
        QPointer<QNetworkReply> reply = network()->get(request);
        // A tile is some tens of kilobytes: one that keeps coming past these
        // bounds is not one.
        abortPast(reply.data(), std::chrono::seconds(30));
        abortPastSize(reply.data(), qint64(4) << 20);
        co_await qCoro(reply.data()).waitForFinished();
        // Gone with the program's network access at its end.
        if (!reply)
            co_return;
        // The deletion waits for the event loop, so the reply can still be read here. It is not
        // touched after the next wait.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray bytes
            = reply->error() == QNetworkReply::NoError && status == 200 ? reply->readAll() : QByteArray();
        if (!bytes.isEmpty()) {
            auto decoding = onWorker([cache, z, x, y, bytes] {
                QImage decoded = decodeTile(bytes);
                // Only bytes that decode reach the disk, otherwise a broken answer would come back
                // from the cache at each visit. The server's own bytes are written, not the
                // converted picture.
                if (decoded.isNull())
                    return decoded;
                if (cache)
                    cache->write(z, x, y, bytes);
                return forScreen(decoded);
            });
            image = co_await decoding;
        }
        if (!self)
            co_return;
    }
    m_pending.remove(tile.key);
    if (image.isNull()) {
        // Remembering the failure stops a loop: the askTiles below would otherwise ask for the
        // same tile again at once.
        m_failed.insert(tile.key);
    } else {
        m_images.insert(tile.key, image);
        ++m_loaded;
        update();
    }
    forgetFarTiles();
    askTiles();
}

// Keeps the decoded tiles near what is shown; the far ones come back from disk.
void MapView::forgetFarTiles()
{
    if (m_images.size() <= kKeptImages)
        return;
    // Shown tiles stay even above the limit, because askTiles would fetch a dropped one right
    // away. The others go in the order of the hash, until the count is back at the limit.
    QSet<quint64> shown;
    for (const VisibleTile &tile : visibleTiles())
        shown.insert(tile.key);
    for (auto it = m_images.begin(); it != m_images.end() && m_images.size() > kKeptImages;) {
        if (shown.contains(it.key()))
            ++it;
        else
            it = m_images.erase(it);
    }
}

void MapView::viewMoved()
{
    // Tiles given up on are asked again once the view moves.
    m_failed.clear();
    Q_EMIT viewChanged();
    askTiles();
    update();
}

void MapView::moveTo(double latitude, double longitude)
{
    // The square map ends near 85.05 degrees, so 85 keeps the centre on it.
    m_latitude = std::clamp(latitude, -85.0, 85.0);
    m_longitude = longitude;
    viewMoved();
    Q_EMIT regionChanged(m_latitude, m_longitude);
}

// Called for each step of a drag, so it leaves regionChanged to the release of the mouse.
void MapView::panBy(double dx, double dy)
{
    // The content follows the pointer, so the centre goes the other way: 10 pixels to the right
    // move it 10 pixels west.
    const QPointF centre = project(m_latitude, m_longitude, m_zoom) - QPointF(dx, dy);
    const auto [latitude, longitude] = unproject(centre, m_zoom);
    m_latitude = std::clamp(latitude, -85.0, 85.0);
    // Brings the longitude back to -180 to 180 when a drag crosses the date line: 181 becomes
    // -179.
    m_longitude = std::remainder(longitude, 360.0);
    viewMoved();
}

void MapView::setPin(double latitude, double longitude)
{
    m_pin = Marker { latitude, longitude, 0 };
    Q_EMIT overlayChanged();
    update();
}

void MapView::addMarker(double latitude, double longitude, double heading)
{
    m_markers.append({ latitude, longitude, heading });
    Q_EMIT overlayChanged();
    update();
}

void MapView::moveMarker(
    double fromLatitude, double fromLongitude, double toLatitude, double toLongitude, double heading)
{
    for (Marker &m : m_markers)
        if (m.latitude == fromLatitude && m.longitude == fromLongitude) {
            m = { toLatitude, toLongitude, heading };
            break;
        }
    Q_EMIT overlayChanged();
    update();
}

void MapView::removeMarker(double latitude, double longitude)
{
    m_markers.removeIf([&](const Marker &m) { return m.latitude == latitude && m.longitude == longitude; });
    Q_EMIT overlayChanged();
    update();
}

void MapView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move of the item alone changes neither the tiles nor their places inside it.
    if (newGeometry.size() == oldGeometry.size())
        return;
    askTiles();
    update();
    // The size may arrive before or after completion. Both handlers therefore test for both, and
    // m_ready lets only the first of them announce the map.
    if (!m_ready && isComponentComplete() && newGeometry.width() > 0 && newGeometry.height() > 0) {
        m_ready = true;
        // Told from the event loop: the page's handlers exist by then.
        QTimer::singleShot(0, this, &MapView::mapReady);
    }
}

void MapView::componentComplete()
{
    // The base class comes first: it marks the item complete, and askTiles below does nothing
    // until then.
    QQuickItem::componentComplete();
    if (width() > 0 && height() > 0 && !m_ready) {
        m_ready = true;
        QTimer::singleShot(0, this, &MapView::mapReady);
    }
    askTiles();
}

void MapView::mousePressEvent(QMouseEvent *event)
{
    m_pressAt = event->position();
    // Starts at the press, so the first pan also makes up for the distance held back as tap slop.
    m_lastDrag = m_pressAt;
    m_dragged = false;
    event->accept();
}

void MapView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    if (!m_dragged && (at - m_pressAt).manhattanLength() < kTapSlop)
        return;
    m_dragged = true;
    const QPointF delta = at - m_lastDrag;
    m_lastDrag = at;
    panBy(delta.x(), delta.y());
}

void MapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragged)
        Q_EMIT regionChanged(m_latitude, m_longitude);
    else
        Q_EMIT singleTap(latitudeAt(event->position().x(), event->position().y()),
            longitudeAt(event->position().x(), event->position().y()));
    m_dragged = false;
}

void MapView::wheelEvent(QWheelEvent *event)
{
    // One notch of a common wheel is 120 units, so 240 zooms by two levels.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        setZoom(m_zoom + steps);
    event->accept();
}

// Runs while the scene graph syncs with the item, when the GUI thread is blocked, so the item's
// members can be read without a lock. The returned root comes back as old in the next call, and it
// is always the MapNode made here.
QSGNode *MapView::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *root = static_cast<MapNode *>(old);
    if (!root) {
        root = new MapNode;
        root->background = new QSGSimpleRectNode(boundingRect(), QColor(0xE8, 0xE4, 0xDC));
        root->tiles = new QSGNode;
        root->overlay = new QSGNode;
        // Children are painted in this order, which puts the overlay on top of the tiles.
        root->appendChildNode(root->background);
        root->appendChildNode(root->tiles);
        root->appendChildNode(root->overlay);
        root->pin = window()->createTextureFromImage(pinImage());
        root->marker = window()->createTextureFromImage(markerImage());
    }
    root->background->setRect(boundingRect());

    QSet<quint64> shown;
    for (const VisibleTile &tile : visibleTiles()) {
        const auto image = m_images.constFind(tile.key);
        // A tile still on its way has no node, and the background shows in its place.
        if (image == m_images.constEnd())
            continue;
        shown.insert(tile.key);
        QSGSimpleTextureNode *node = root->tileNodes.value(tile.key);
        // The texture is made once, when the tile first appears; later frames only move the node.
        if (!node) {
            node = new QSGSimpleTextureNode;
            node->setTexture(window()->createTextureFromImage(*image));
            // The texture then goes together with its node when the tile leaves the view.
            node->setOwnsTexture(true);
            root->tiles->appendChildNode(node);
            root->tileNodes.insert(tile.key, node);
        }
        node->setRect(tile.rect);
    }
    for (auto it = root->tileNodes.begin(); it != root->tileNodes.end();) {
        if (shown.contains(it.key())) {
            ++it;
            continue;
        }
        root->tiles->removeChildNode(it.value());
        delete it.value();
        it = root->tileNodes.erase(it);
    }

    // The overlay is a few nodes: made again each frame.
    while (QSGNode *child = root->overlay->firstChild()) {
        root->overlay->removeChildNode(child);
        delete child;
    }
    auto place = [&](QSGTexture *texture, const Marker &m, bool turned) {
        const QPointF at = positionOf(m.latitude, m.longitude);
        auto *transform = new QSGTransformNode;
        QMatrix4x4 matrix;
        matrix.translate(float(at.x()), float(at.y()));
        // Degrees about the axis out of the screen; as y points down, 90 turns the arrow to the
        // right, which is east.
        if (turned)
            matrix.rotate(float(m.heading), 0, 0, 1);
        transform->setMatrix(matrix);
        auto *node = new QSGSimpleTextureNode;
        node->setTexture(texture);
        const QSizeF size = texture->textureSize();
        // A pin stands on its point; a marker is centred on it.
        node->setRect(turned ? QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height())
                             : QRectF(-size.width() / 2, -size.height(), size.width(), size.height()));
        transform->appendChildNode(node);
        root->overlay->appendChildNode(transform);
    };
    for (const Marker &m : std::as_const(m_markers))
        place(root->marker, m, true);
    // Placed last, so the pin covers a marker at the same point, as happens with the user's
    // position.
    if (m_pin)
        place(root->pin, *m_pin, false);
    return root;
}

#include "moc_MapView.cpp"
