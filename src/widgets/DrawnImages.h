#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

class QImage;
class QJSEngine;
class QPainter;
class QRect;
class QRectF;
class QQmlEngine;

// Pictures drawn once per look and shared by every view that shows them,
// instead of each box painting its own:
// - `asset`: the placeholder asset itself, as a view's source;
// - `placeholder`: the placeholder asset scaled to cover the asked size (its
//   middle kept), corners rounded by 5, under "image://placeholder/";
// - icon(name, color): an icon of the fixed set in one colour, its 24 x 24
//   outline scaled to the asked size, under "image://icon/"; a name outside
//   the set gives an empty picture;
// - gradient(colors, boxes): a gradient through the colours (names joined
//   by commas, "#1565C0,#5E35B1"), evenly spaced from the top left corner to
//   the bottom right one, at the asked size, under "image://gradient/": the
//   software renderer fills a gradient box again in every frame, where a
//   picture of it is only copied; opaque colours give an opaque picture.
//   The boxes (boxAt's, joined by "/"), when given, are drawn over the
//   gradient as box() draws them: a card's translucent boxes are then
//   copied with its gradient instead of blended again in every frame;
// - box(color, radius): a box of one colour with corners of that radius
//   (no rounder than half its shorter side), at the asked size, under
//   "image://box/": the software renderer fills a translucent or rounded
//   rectangle again in every frame;
// - corners(color, radius): what lies outside a box with corners of that
//   radius, in one colour, the rest clear, at the asked size, under
//   "image://corners/": laid over a picture on an opaque backdrop of that
//   colour, it rounds the picture's corners, where a clipped canvas would
//   be made and painted again for each box;
// - shade(): the radial shade over a tile's photo, black at 90 % in the
//   middle, 70 % half way out and 90 % again at the edge, at the asked size,
//   under "image://shade/": a gradient shape is filled anew in every frame
//   (0.9 ms for a phone's page).
// Making the singleton installs the picture providers on its engine.
class DrawnImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString asset READ asset CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)

public:
    static DrawnImages *create(QQmlEngine *qml, QJSEngine *js);

    static QString asset();
    static QString placeholder();
    Q_INVOKABLE static QString icon(const QString &name, const QColor &color);
    Q_INVOKABLE static QString gradient(const QString &colors, const QString &boxes = QString());
    Q_INVOKABLE static QString box(const QColor &color, double radius);
    // One box of box()'s look at a place of a picture, for gradient() and
    // PageBackdrops.card(): its place and size in whole pixels, rounded as
    // the renderer places an item's picture.
    Q_INVOKABLE static QString corners(const QColor &color, double radius);
    Q_INVOKABLE static QString boxAt(
        double x, double y, double width, double height, const QColor &color, double radius);
    Q_INVOKABLE static QString shade();

    static constexpr const char *kPlaceholderProvider = "placeholder";
    static constexpr const char *kIconProvider = "icon";
    static constexpr const char *kGradientProvider = "gradient";
    static constexpr const char *kBoxProvider = "box";
    static constexpr const char *kShadeProvider = "shade";
    static constexpr const char *kCornersProvider = "corners";
    static constexpr const char *kAsset = ":/Quorvel/assets/images/product_place_holder.png";
    // install() is what create() does.
    static void install(QQmlEngine &engine);

    // The icon of icon(name, color) at `size` in pixels, for items that
    // paint it themselves.
    static QImage iconPicture(const QString &name, const QColor &color, QSize size);
    // The box of box(color, radius) at `size` in pixels, its corners rounded
    // by `radius` (no rounder than half its shorter side, as a rectangle's).
    static QImage boxPicture(QSize size, const QColor &color, double radius);
    // The corners of corners(color, radius) at `size` in pixels.
    static QImage cornersPicture(QSize size, const QColor &color, double radius);
    // The drawing of these pictures, for the pictures composed from them:
    // `picture` scaled to cover `box`, its middle kept; the gradient through
    // `stops` from the box's top left corner to its bottom right; the tile's
    // radial shade over `box`.
    static void paintCover(QPainter &painter, const QRectF &box, const QImage &picture);
    static void paintGradient(QPainter &painter, const QRect &box, const QList<QColor> &stops);
    static void paintShade(QPainter &painter, const QRect &box);
    // The boxes of boxAt's addresses (each "x,y,w,h,ARGB,radius"), drawn in
    // turn; a malformed one is left out.
    static void paintBoxes(QPainter &painter, const QStringList &boxes);
    // Colour names joined by commas as the colours' ARGB in hex, as an
    // address holds them, and back.
    static QString colorList(const QString &colors);
    static QList<QColor> colorsOf(const QString &list);

private:
    explicit DrawnImages(QObject *parent);
};
