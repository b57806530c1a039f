#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class TileCache;

// The map: square Web-Mercator tiles of 256 pixels from a URL template
// ("…/{z}/{x}/{y}.png"), read from the disk cache first (so a map seen once
// draws without the network), asked a few at a time, decoded on the
// workers. A drag pans, the wheel zooms (8 to 19, from 16); a tap that did
// not move reports its point. Over the tiles: the picker's pin and the
// markers, each turned to its heading.
class MapView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tileTemplate READ tileTemplate WRITE setTileTemplate NOTIFY tileTemplateChanged)
    Q_PROPERTY(int zoom READ zoom WRITE setZoom NOTIFY viewChanged)
    Q_PROPERTY(int minimumZoom MEMBER m_minimumZoom CONSTANT)
    Q_PROPERTY(int maximumZoom MEMBER m_maximumZoom CONSTANT)
    Q_PROPERTY(double latitude READ latitude NOTIFY viewChanged)
    Q_PROPERTY(double longitude READ longitude NOTIFY viewChanged)
    Q_PROPERTY(bool hasPin READ hasPin NOTIFY overlayChanged)
    Q_PROPERTY(double pinLatitude READ pinLatitude NOTIFY overlayChanged)
    Q_PROPERTY(double pinLongitude READ pinLongitude NOTIFY overlayChanged)
    Q_PROPERTY(int markerCount READ markerCount NOTIFY overlayChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY mapReady)
    // Tiles drawn, asked and given up on (no cached copy and no answer).
    Q_PROPERTY(int loadedTiles READ loadedTiles NOTIFY tilesChanged)
    Q_PROPERTY(int pendingTiles READ pendingTiles NOTIFY tilesChanged)
    Q_PROPERTY(int failedTiles READ failedTiles NOTIFY tilesChanged)

public:
    // What start-up hands every map: the tile template, the cache's folder
    // and size, the network access (none: a map of its own), whether plain
    // http may be used (the fake server of the tests).
    struct Defaults
    {
        QString tileTemplate;
        QString cacheFolder;
        qint64 cacheBytes = 0;
        QNetworkAccessManager *network = nullptr;
        bool allowPlainHttp = false;
        int maxRequests = 4;
    };
    static void setDefaults(Defaults defaults);
    static const Defaults &defaults();

    struct Marker
    {
        double latitude = 0;
        double longitude = 0;
        double heading = 0;
    };

    explicit MapView(QQuickItem *parent = nullptr);
    ~MapView() override;

    QString tileTemplate() const { return m_template; }
    void setTileTemplate(const QString &tileTemplate);
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    bool hasPin() const { return m_pin.has_value(); }
    double pinLatitude() const { return m_pin ? m_pin->latitude : 0; }
    double pinLongitude() const { return m_pin ? m_pin->longitude : 0; }
    int markerCount() const { return int(m_markers.size()); }
    const QList<Marker> &markers() const { return m_markers; }
    bool isReady() const { return m_ready; }
    int loadedTiles() const { return m_loaded; }
    int pendingTiles() const { return int(m_pending.size()); }
    int failedTiles() const { return int(m_failed.size()); }

    Q_INVOKABLE void moveTo(double latitude, double longitude);
    Q_INVOKABLE void setPin(double latitude, double longitude);
    Q_INVOKABLE void addMarker(double latitude, double longitude, double heading);
    Q_INVOKABLE void moveMarker(
        double fromLatitude, double fromLongitude, double toLatitude, double toLongitude, double heading);
    Q_INVOKABLE void removeMarker(double latitude, double longitude);
    Q_INVOKABLE void zoomIn() { setZoom(m_zoom + 1); }
    Q_INVOKABLE void zoomOut() { setZoom(m_zoom - 1); }
    Q_INVOKABLE void panBy(double dx, double dy);
    // The point under a place of the item, and the place of a point.
    Q_INVOKABLE double latitudeAt(double x, double y) const;
    Q_INVOKABLE double longitudeAt(double x, double y) const;
    Q_INVOKABLE QPointF positionOf(double latitude, double longitude) const;

    // Web-Mercator pixels of the whole world at `zoom`.
    static QPointF project(double latitude, double longitude, int zoom);
    static std::pair<double, double> unproject(QPointF world, int zoom);
    QString tileUrl(int z, int x, int y) const;

Q_SIGNALS:
    void tileTemplateChanged();
    void viewChanged();
    void overlayChanged();
    void tilesChanged();
    void mapReady();
    void singleTap(double latitude, double longitude);
    void regionChanged(double latitude, double longitude);

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void componentComplete() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct VisibleTile
    {
        quint64 key = 0;
        int z = 0;
        int x = 0;
        int y = 0;
        QRectF rect;
    };
    QList<VisibleTile> visibleTiles() const;
    static quint64 keyOf(int z, int x, int y);
    void askTiles();
    QCoro::Task<> fetchTile(VisibleTile tile);
    void forgetFarTiles();
    void viewMoved();

    QString m_template;
    int m_zoom = 16;
    int m_minimumZoom = 8;
    int m_maximumZoom = 19;
    double m_latitude = 4.0511;
    double m_longitude = 9.7679;
    std::optional<Marker> m_pin;
    QList<Marker> m_markers;
    bool m_ready = false;
    int m_loaded = 0;
    QHash<quint64, QImage> m_images;
    QSet<quint64> m_pending;
    QSet<quint64> m_failed;
    std::shared_ptr<TileCache> m_cache;
    QPointF m_pressAt;
    QPointF m_lastDrag;
    bool m_dragged = false;
};
