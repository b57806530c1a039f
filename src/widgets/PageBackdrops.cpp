#include "widgets/PageBackdrops.h"

#include "widgets/DrawnCache.h"
#include "widgets/DrawnImages.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickImageProvider>
#include <QRecursiveMutex>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

enum class BackdropLook { Card, Tile };

// What an address asks for: "card/<ARGB list>/<source>", with the boxes
// over it each after a further "/", or "tile/<source>", the source in
// base64url (an address in an address keeps no escapes, and holds no "/").
struct BackdropAsk
{
    bool known = false;
    BackdropLook look = BackdropLook::Card;
    QList<QColor> colors = {};
    QString source = {};
    QStringList boxes = {};
};

QString encodedSource(const QString &source)
{
    return QString::fromLatin1(
        source.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

BackdropAsk readAsk(const QString &id)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    BackdropAsk ask;
    QString encoded;
    if (parts.size() >= 3 && parts.at(0) == u"card") {
        ask.look = BackdropLook::Card;
        ask.colors = DrawnImages::colorsOf(parts.at(1));
        encoded = parts.at(2);
        ask.boxes = parts.mid(3);
    } else if (parts.size() == 2 && parts.at(0) == u"tile") {
        ask.look = BackdropLook::Tile;
        encoded = parts.at(1);
    } else {
        return ask;
    }
    const auto decoded = QByteArray::fromBase64Encoding(
        encoded.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    ask.source = QString::fromUtf8(decoded.decoded);
    ask.known = bool(decoded) && !ask.source.isEmpty();
    return ask;
}

// Where a source is read from: the network, or a local file (a "qrc:"
// address is the resource's path). An address without a scheme names no
// local file: a server's relative path was never read from the disk.
struct SourcePlace
{
    bool network = false;
    QUrl url = {};
    QString path = {};
};

std::optional<SourcePlace> placeOf(const QString &source)
{
    const QUrl url(source);
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return SourcePlace { .network = true, .url = url };
    if (scheme == u"file")
        return SourcePlace { .path = url.toLocalFile() };
    if (scheme == u"qrc")
        return SourcePlace { .path = QLatin1Char(':') + url.path() };
    return std::nullopt;
}

// Reads the picture, no larger than what covers `target` needs (a large
// JPEG is scaled as it is decoded).
QImage readPicture(QImageReader &reader, QSize target)
{
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid() && !full.isEmpty() && target.width() > 0 && target.height() > 0) {
        // Either way round, as the picture may be turned as it is read.
        const double scale
            = std::max({ double(target.width()) / full.width(), double(target.height()) / full.height(),
                double(target.width()) / full.height(), double(target.height()) / full.width() });
        if (scale < 0.5)
            reader.setScaledSize(QSize(std::max(1, int(std::ceil(full.width() * scale))),
                std::max(1, int(std::ceil(full.height() * scale)))));
    }
    return reader.read();
}

// One pass of a box blur of `radius` along the lines of a premultiplied
// picture, across (rows) or down (columns), edges clamped.
void boxBlurPass(QImage &image, int radius, bool across)
{
    const int lines = across ? image.height() : image.width();
    const int length = across ? image.width() : image.height();
    const qsizetype stride = image.bytesPerLine() / 4;
    const qsizetype step = across ? 1 : stride;
    auto *pixels = reinterpret_cast<quint32 *>(image.bits());
    std::vector<quint32> line(static_cast<size_t>(length));
    const int width = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        quint32 *first = across ? pixels + l * stride : pixels + l;
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = first[i * step];
        const auto at = [&](int i) { return line[size_t(std::clamp(i, 0, length - 1))]; };
        std::array<int, 4> sums {};
        for (int i = -radius; i <= radius; ++i) {
            const quint32 p = at(i);
            for (int c = 0; c < 4; ++c)
                sums[size_t(c)] += int((p >> (8 * c)) & 0xff);
        }
        for (int i = 0; i < length; ++i) {
            quint32 out = 0;
            for (int c = 0; c < 4; ++c)
                out |= quint32((sums[size_t(c)] + width / 2) / width) << (8 * c);
            first[i * step] = out;
            const quint32 in = at(i + radius + 1);
            const quint32 gone = at(i - radius);
            for (int c = 0; c < 4; ++c)
                sums[size_t(c)] += int((in >> (8 * c)) & 0xff) - int((gone >> (8 * c)) & 0xff);
        }
    }
}

// The picture covering a page of `size`, blurred by about a Gaussian of
// sigma 10 in the page's pixels: covering a quarter of the size, blurred
// there by three box blurs of radius 2 (sigma 2.45) across and down, and
// scaled back up smoothly. The blur leaves nothing finer than a quarter to
// keep, and a full-size blur took a pool's thread some 12 ms a page.
// Premultiplied, so that a picture's transparent parts stay so.
QImage blurredCover(const QImage &picture, QSize size)
{
    QImage small(std::max(1, (size.width() + 3) / 4), std::max(1, (size.height() + 3) / 4),
        QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        QPainter painter(&small);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        DrawnImages::paintCover(painter, small.rect(), picture);
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(small, 2, true);
        boxBlurPass(small, 2, false);
    }
    return small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The whole backdrop at `size` (the picture's own size when none is asked).
QImage compose(const QImage &picture, const BackdropAsk &ask, QSize asked)
{
    const QSize size(asked.width() > 0 ? asked.width() : picture.width(),
        asked.height() > 0 ? asked.height() : picture.height());
    const QRect box(QPoint(0, 0), size);
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    if (ask.look == BackdropLook::Tile) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        DrawnImages::paintCover(painter, box, picture);
        DrawnImages::paintShade(painter, box);
        return out;
    }
    DrawnImages::paintGradient(painter, box, ask.colors);
    painter.setOpacity(0.8);
    painter.drawImage(0, 0, blurredCover(picture, size));
    painter.setOpacity(1);
    painter.fillRect(box, QColor::fromRgbF(0, 0, 0, 0.2f));
    return out;
}

// One asked picture, shared by its response and the work on it. The
// response may go (cancelled, or its engine gone) while the work runs: it
// clears itself here under the lock, and the work finishes into nothing.
struct BackdropJob
{
    // Recursive: the view may read the result within finished().
    QRecursiveMutex mutex;
    QQuickImageResponse *response = nullptr;
    QImage image;
    QString error;
    std::atomic_bool cancelled = false;

    void finish(const QImage &picture, const QString &why)
    {
        const QMutexLocker lock(&mutex);
        image = picture;
        error = why;
        if (response)
            Q_EMIT response->finished();
    }
};

class BackdropResponse : public QQuickImageResponse
{
public:
    explicit BackdropResponse(std::shared_ptr<BackdropJob> job)
        : m_job(std::move(job))
    {
        const QMutexLocker lock(&m_job->mutex);
        m_job->response = this;
    }
    ~BackdropResponse() override
    {
        const QMutexLocker lock(&m_job->mutex);
        m_job->response = nullptr;
    }

    QQuickTextureFactory *textureFactory() const override
    {
        const QMutexLocker lock(&m_job->mutex);
        return m_job->image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(m_job->image);
    }
    QString errorString() const override
    {
        const QMutexLocker lock(&m_job->mutex);
        return m_job->error;
    }
    void cancel() override { m_job->cancelled = true; }

private:
    std::shared_ptr<BackdropJob> m_job;
};

// The downloads, on a thread of their own with an event loop, through an
// access manager the engine's factory makes there (the program's disk
// cache and limits; the tests' fixtures). Started at the first download.
class BackdropNetwork
{
public:
    using Done = std::function<void(const QByteArray &bytes, const QString &error)>;

    explicit BackdropNetwork(QQmlEngine *engine)
        : m_engine(engine)
    {
    }
    ~BackdropNetwork()
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_thread)
            return;
        // The access manager and its replies go on their own thread; a
        // download cut off so calls nothing back.
        QObject *context = m_context;
        QMetaObject::invokeMethod(
            context, [context] { delete context; }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }

    void get(const QUrl &url, Done done)
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_thread) {
            m_thread = new QThread;
            m_thread->setObjectName(QStringLiteral("Backdrop downloads"));
            m_context = new QObject;
            m_context->moveToThread(m_thread);
            m_thread->start();
        }
        QObject *context = m_context;
        QQmlEngine *engine = m_engine;
        QNetworkAccessManager **access = &m_access;
        QMetaObject::invokeMethod(
            context,
            [context, engine, access, url, done = std::move(done)] {
                if (!*access) {
                    QQmlNetworkAccessManagerFactory *factory = engine->networkAccessManagerFactory();
                    *access = factory ? factory->create(context) : new QNetworkAccessManager(context);
                }
                QNetworkReply *reply = (*access)->get(QNetworkRequest(url));
                QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
                    reply->deleteLater();
                    if (reply->error() != QNetworkReply::NoError)
                        done({}, QStringLiteral("The picture could not be downloaded"));
                    else
                        done(reply->readAll(), QString());
                });
            },
            Qt::QueuedConnection);
    }

private:
    QQmlEngine *m_engine = nullptr;
    QMutex m_mutex;
    QThread *m_thread = nullptr;
    QObject *m_context = nullptr;
    // Made and used on the thread only.
    QNetworkAccessManager *m_access = nullptr;
};

class BackdropProvider : public QQuickAsyncImageProvider
{
public:
    explicit BackdropProvider(QQmlEngine *engine)
    {
        m_network.emplace(engine);
        m_pool.setMaxThreadCount(2);
    }
    ~BackdropProvider() override
    {
        // The work asked for may still start downloads; once the network is
        // gone no download calls back, and what the last ones started ends
        // before what it uses does.
        m_pool.waitForDone();
        m_network.reset();
        m_pool.waitForDone();
    }

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override
    {
        auto job = std::make_shared<BackdropJob>();
        auto *response = new BackdropResponse(job);
        // A kept picture is handed over at once (the engine takes a response
        // finished before it is returned): a hop through the pool wakes two
        // more threads, which the view's thread pays for on a busy machine.
        const QImage kept = m_kept.find(id, requestedSize);
        if (!kept.isNull())
            job->finish(kept, QString());
        else
            m_pool.start([this, job, id, requestedSize] { serve(job, id, requestedSize); });
        return response;
    }

private:
    void serve(const std::shared_ptr<BackdropJob> &job, const QString &id, QSize size)
    {
        const BackdropAsk ask = readAsk(id);
        const std::optional<SourcePlace> place = ask.known ? placeOf(ask.source) : std::nullopt;
        if (!place) {
            job->finish({}, QStringLiteral("Not a picture's address"));
            return;
        }
        if (!place->network) {
            QImageReader reader(place->path);
            finishWith(job, id, ask, size, readPicture(reader, size));
            return;
        }
        m_network->get(place->url, [this, job, id, ask, size](const QByteArray &bytes, const QString &error) {
            if (!error.isEmpty()) {
                job->finish({}, error);
                return;
            }
            m_pool.start([this, job, id, ask, size, bytes] {
                QByteArray held = bytes;
                QBuffer buffer(&held);
                buffer.open(QIODevice::ReadOnly);
                QImageReader reader(&buffer);
                finishWith(job, id, ask, size, readPicture(reader, size));
            });
        });
    }

    void finishWith(const std::shared_ptr<BackdropJob> &job, const QString &id, const BackdropAsk &ask,
        QSize size, const QImage &picture)
    {
        if (picture.isNull()) {
            job->finish({}, QStringLiteral("Not a picture"));
            return;
        }
        // Said done all the same: the engine lets an answer go only once
        // it is done, cancelled or not.
        if (job->cancelled) {
            job->finish({}, QStringLiteral("Cancelled"));
            return;
        }
        QImage composed = compose(picture, ask, size);
        if (!ask.boxes.isEmpty()) {
            QPainter painter(&composed);
            DrawnImages::paintBoxes(painter, ask.boxes);
        }
        // Only what was asked is kept: the same picture under other boxes
        // is rare (a card's boxes move with its record's content), and
        // keeping both halved the pages the budget holds.
        m_kept.keep(id, size, composed);
        job->finish(composed, QString());
    }

    // A few full pages at a desktop's size.
    DrawnCache m_kept { 32 * 1024 * 1024 };
    QThreadPool m_pool;
    std::optional<BackdropNetwork> m_network;
};

} // namespace

PageBackdrops::PageBackdrops(QObject *parent)
    : QObject(parent)
{
}

PageBackdrops *PageBackdrops::create(QQmlEngine *qml, QJSEngine *js)
{
    Q_UNUSED(js)
    if (qml)
        install(*qml);
    return new PageBackdrops(nullptr);
}

void PageBackdrops::install(QQmlEngine &engine)
{
    if (!engine.imageProvider(QLatin1String(kProvider)))
        engine.addImageProvider(QLatin1String(kProvider), new BackdropProvider(&engine));
}

QString PageBackdrops::card(const QString &source, const QString &colors, const QString &boxes)
{
    QString out = QStringLiteral("image://") + QLatin1String(kProvider) + QStringLiteral("/card/")
        + DrawnImages::colorList(colors) + QLatin1Char('/') + encodedSource(source);
    if (!boxes.isEmpty())
        out += QLatin1Char('/') + boxes;
    return out;
}

QString PageBackdrops::tile(const QString &source)
{
    return QStringLiteral("image://") + QLatin1String(kProvider) + QStringLiteral("/tile/")
        + encodedSource(source);
}

#include "moc_PageBackdrops.cpp"
