/*
 * Keeps picture bytes on one process-wide shelf and serves them to Qt Quick as decoded images.
 * address() finds or shelves the bytes and makes an address from their key; the provider, which Qt
 * Quick calls off the GUI thread, gets them back through bytesOf(). The shelf's mutex therefore
 * guards each access, and the order of its list is the order of eviction.
 */
#include "widgets/PhotoImages.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace {

struct KeptPicture
{
    QString key;
    QByteArray bytes;
};

// Most recent last. Pictures are few (the photos of one record being
// edited), so a list walk is all the lookup needs.
struct PictureShelf
{
    QMutex mutex;
    QList<KeptPicture> kept;
    quint64 nextKey = 1;
};

PictureShelf &shelf()
{
    static PictureShelf instance;
    return instance;
}

class PhotoImageProvider : public QQuickImageProvider
{
public:
    PhotoImageProvider()
        : QQuickImageProvider(
            QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
    {
    }

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        QImage image = QImage::fromData(PhotoImages::bytesOf(id));
        if (!image.isNull() && (requestedSize.width() > 0 || requestedSize.height() > 0)) {
            // A side that is not asked for is bounded by the picture's own: 4000x3000 asked at
            // width 400 gets the bound 400x3000 and becomes 400x300.
            const QSize bound(requestedSize.width() > 0 ? requestedSize.width() : image.width(),
                requestedSize.height() > 0 ? requestedSize.height() : image.height());
            image = image.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (size)
            *size = image.size();
        return image;
    }
};

} // namespace

QString PhotoImages::address(const QByteArray &bytes)
{
    PictureShelf &s = shelf();
    QMutexLocker lock(&s.mutex);
    QString key;
    // The same shared bytes keep their key: while kept here they cannot change.
    for (qsizetype i = 0; i < s.kept.size(); ++i) {
        const QByteArray &held = s.kept.at(i).bytes;
        // Compares the buffer, not the content: equal bytes in another buffer get a key of their
        // own.
        if (held.constData() == bytes.constData() && held.size() == bytes.size()) {
            KeptPicture found = s.kept.takeAt(i);
            key = found.key;
            // Put back at the end, so a picture asked for again is the last to be evicted.
            s.kept.append(std::move(found));
            break;
        }
    }
    if (key.isEmpty()) {
        key = QString::number(s.nextKey++);
        s.kept.append({ key, bytes });
    }
    qint64 total = 0;
    for (const KeptPicture &picture : std::as_const(s.kept))
        total += picture.bytes.size();
    // The newest picture stays even if it exceeds the budget alone. With 40 MiB kept and 30 MiB
    // added, 70 is over 64, so the older one goes.
    while (s.kept.size() > 1 && total > kBudgetBytes) {
        total -= s.kept.constFirst().bytes.size();
        s.kept.removeFirst();
    }
    return QStringLiteral("image://") + QLatin1String(kProvider) + QLatin1Char('/') + key;
}

QByteArray PhotoImages::bytesOf(const QString &key)
{
    PictureShelf &s = shelf();
    QMutexLocker lock(&s.mutex);
    for (const KeptPicture &picture : std::as_const(s.kept))
        if (picture.key == key)
            return picture.bytes;
    return {};
}

void PhotoImages::install(QQmlEngine &engine)
{
    // The engine owns the provider it is given; the check keeps a repeated call from replacing it.
    if (!engine.imageProvider(QLatin1String(kProvider)))
        engine.addImageProvider(QLatin1String(kProvider), new PhotoImageProvider);
}

void PhotoImages::installFor(const QObject *qmlObject)
{
    if (QQmlEngine *engine = qmlObject ? qmlEngine(qmlObject) : nullptr)
        install(*engine);
}
