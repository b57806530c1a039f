#pragma once

#include "core/QmlValueType.h"
#include "models/catalogue/Photo.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqml.h>
#include <QtQmlIntegration/qqmlintegration.h>

// The rows the product details page draws: its features, its tiles (a
// collection of the product or a shop that sells it), the slides of its
// carousel and the languages its texts are kept in.
struct ProductFeatureLine
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString value MEMBER value)

public:
    bool operator==(const ProductFeatureLine &) const = default;
    QString name = {};
    QString value = {};
};
Q_DECLARE_METATYPE(ProductFeatureLine)

// A priced attribute value of the product: its place in the product's
// list (what its editor opens), its name and what the row reads ("Red -
// 1,500 FCFA", or the price alone).
struct ProductAttributeLine
{
    Q_GADGET
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString text MEMBER text)

public:
    bool operator==(const ProductAttributeLine &) const = default;
    int index = 0;
    QString name = {};
    QString text = {};
};
Q_DECLARE_METATYPE(ProductAttributeLine)

struct ProductTileLink
{
    Q_GADGET
    Q_PROPERTY(double id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(bool longText MEMBER longText)

public:
    bool operator==(const ProductTileLink &) const = default;
    double id = 0;
    QString title = {};
    QString image = {};
    // The title is long enough for the wide caption.
    bool longText = false;
};
Q_DECLARE_METATYPE(ProductTileLink)

// A photo of the carousel: what to draw (`source`), whether it is drawn
// from its address (the only kind a tap opens), and the record itself for
// the video player.
struct ProductSlide
{
    Q_GADGET
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(bool network MEMBER network)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString videoUrl MEMBER videoUrl)
    Q_PROPERTY(Photo media MEMBER media)

public:
    bool operator==(const ProductSlide &) const = default;
    QString source = {};
    bool network = false;
    QString url = {};
    QString videoUrl = {};
    Photo media = {};
};
Q_DECLARE_METATYPE(ProductSlide)

struct TextLanguage
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString title MEMBER title)

public:
    bool operator==(const TextLanguage &) const = default;
    QString code = {};
    QString title = {};
};
Q_DECLARE_METATYPE(TextLanguage)

FOREIGN_QML_VALUE(ProductFeatureLine, productFeatureLine, "Rows come from the product details.")
FOREIGN_QML_VALUE(ProductAttributeLine, productAttributeLine, "Rows come from the product details.")
FOREIGN_QML_VALUE(ProductTileLink, productTileLink, "Rows come from the product details.")
FOREIGN_QML_VALUE(ProductSlide, productSlide, "Rows come from the product details.")
FOREIGN_QML_VALUE(TextLanguage, textLanguage, "Rows come from the product details.")
