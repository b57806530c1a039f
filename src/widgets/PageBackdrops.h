#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

// The full-page pictures behind the feed's cards, each ONE opaque picture
// at the page's size that the renderer only copies: scaling a picture to
// cover the page and blending a dimming or a shade over it in every frame
// costs a software-rendered frame 1 to 2 ms.
// - card(source, colors): the record cards' backdrop: the picture scaled to
//   cover the page (its middle kept), blurred (close to a Gaussian of sigma
//   10: box blurs at a quarter of the size, scaled back up smoothly),
//   at 80 % over the card's gradient through `colors` (names joined by
//   commas, as DrawnImages.gradient takes them), darkened by a 20 % black
//   layer: 0.64 of the picture and 0.16 of the gradient; with `boxes`
//   (DrawnImages.boxAt's, joined by "/"), the card's translucent boxes
//   drawn over it, as DrawnImages.gradient draws them;
// - tile(source): the listing tile's page: the photo scaled to cover the
//   page on black under the tile's radial shade (DrawnImages.shade).
// A source is a "file:" or "qrc:" address, or an http(s) address read
// through the engine's network access (its disk cache, the tests'
// fixtures). Pictures are read and composed on a thread pool and kept
// by address and size (DrawnCache), so a page coming back is not read again.
// A picture that cannot be read is an error for the view, which then shows
// what lies under it.
// Making the singleton installs the provider ("image://backdrop/") on its
// engine; nothing is read or started before a picture is asked for.
class PageBackdrops : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static PageBackdrops *create(QQmlEngine *qml, QJSEngine *js);

    Q_INVOKABLE static QString card(
        const QString &source, const QString &colors, const QString &boxes = QString());
    Q_INVOKABLE static QString tile(const QString &source);

    static constexpr const char *kProvider = "backdrop";
    // install() is what create() does.
    static void install(QQmlEngine &engine);

private:
    explicit PageBackdrops(QObject *parent);
};
