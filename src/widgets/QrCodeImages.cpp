#include "widgets/QrCodeImages.h"

#include "widgets/QrCodeEncoder.h"

#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QUrl>

namespace {

// Paints the code with whole pixels per module, as large as the asked size
// allows, so the squares stay sharp; a text that fits no symbol gives an
// empty (white) picture.
class QrCodeImageProvider : public QQuickImageProvider
{
public:
    QrCodeImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {
    }

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        const QString text = QUrl::fromPercentEncoding(id.toUtf8());
        const QrCodeEncoder::Symbol symbol = QrCodeEncoder::symbol(text);
        const int n = symbol.size;
        const int wanted = requestedSize.isValid() ? qMin(requestedSize.width(), requestedSize.height()) : 0;
        const int cell = n > 0 ? qMax(1, wanted > 0 ? wanted / n : 8) : 1;
        const int side = n > 0 ? n * cell : qMax(1, wanted);
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (symbol.modules.at(y * n + x) == QLatin1Char('1'))
                    painter.fillRect(x * cell, y * cell, cell, cell, Qt::black);
        painter.end();
        if (size)
            *size = image.size();
        return image;
    }
};

} // namespace

QrCodeImages::QrCodeImages(QObject *parent)
    : QObject(parent)
{
}

QrCodeImages *QrCodeImages::create(QQmlEngine *qml, QJSEngine *js)
{
    Q_UNUSED(js)
    if (qml)
        install(*qml);
    return new QrCodeImages(nullptr);
}

void QrCodeImages::install(QQmlEngine &engine)
{
    if (!engine.imageProvider(QLatin1String(kProvider)))
        engine.addImageProvider(QLatin1String(kProvider), new QrCodeImageProvider);
}

QString QrCodeImages::source(const QString &text)
{
    // Every character that could end the id or start a query is escaped.
    return QStringLiteral("image://") + QLatin1String(kProvider) + QLatin1Char('/')
        + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

#include "moc_QrCodeImages.cpp"
