#pragma once

#include "models/catalogue/Photo.h"
#include "models/catalogue/Product.h"
#include "models/people/User.h"
#include "models/people/Wish.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// A page of a tile's photo pager: the network address ("" when none), the
// local file, whether it is a video, and the record for the video player.
struct TilePhotoPage
{
    Q_GADGET
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(bool video MEMBER video)
    Q_PROPERTY(Photo photo MEMBER photo)

public:
    bool operator==(const TilePhotoPage &) const = default;
    QString url = {};
    QString path = {};
    bool video = false;
    Photo photo = {};
};
Q_DECLARE_METATYPE(TilePhotoPage)

// A product page of a collection tile: the product, the wish it came
// through and the user the header shows (each with a flag), and the hints
// `firstChild` and `lastChild`.
struct CollectionProductPage
{
    Q_GADGET
    Q_PROPERTY(Product product MEMBER product)
    Q_PROPERTY(bool hasWish MEMBER hasWish)
    Q_PROPERTY(Wish wish MEMBER wish)
    Q_PROPERTY(bool hasUser MEMBER hasUser)
    Q_PROPERTY(User user MEMBER user)
    Q_PROPERTY(bool firstChild MEMBER firstChild)
    Q_PROPERTY(bool lastChild MEMBER lastChild)

public:
    bool operator==(const CollectionProductPage &) const = default;
    Product product = {};
    bool hasWish = false;
    Wish wish = {};
    bool hasUser = false;
    User user = {};
    bool firstChild = false;
    bool lastChild = false;
};
Q_DECLARE_METATYPE(CollectionProductPage)

// The cash-on-delivery terms as the card shows them: the amounts as texts
// and the names of the cities.
struct CodTerms
{
    Q_GADGET
    Q_PROPERTY(QString minimum MEMBER minimum)
    Q_PROPERTY(QString maximum MEMBER maximum)
    Q_PROPERTY(QStringList cities MEMBER cities)

public:
    bool operator==(const CodTerms &) const = default;
    QString minimum = {};
    QString maximum = {};
    QStringList cities = {};
};
Q_DECLARE_METATYPE(CodTerms)
