#pragma once

#include <QString>

#include <optional>

// The routes a tap on a record leads to, and the small texts and sizes of its
// quick view. Values taken from records are percent-encoded, so a uid holding
// "&" or "?" stays one parameter.
namespace RecordRoutes {

// "/products/<id>?&uid=<uid or null>&collectionId=<id or null>[&wishId=<id>]"
QString product(qint64 productId, const std::optional<QString> &uid, std::optional<qint64> collectionId,
    std::optional<qint64> wishId = std::nullopt);
// "/collections/<id or 0>?[&shopId=..][&wishId=..][&uid=..]"
QString collection(std::optional<qint64> collectionId, std::optional<qint64> shopId,
    std::optional<qint64> wishId, const std::optional<QString> &uid);
QString shop(qint64 shopId);
QString user(qint64 userId);
QString wish(qint64 wishId);
// The share link of a collection: "https://<host>/collections/<id>?&l=<language>".
QString collectionShareLink(const QString &webHost, qint64 collectionId, const QString &language);
// "https://<web host>/wishes/<id>?&l=<language>".
QString wishShareLink(const QString &webHost, qint64 wishId, const QString &language);

// The quick view's line for the people getting a product (count from the
// collection's cart products).
QString peopleGettingText(int count);

struct GridShape
{
    int columns;
    double aspectRatio;
};
// The category quick view's grid: 5 columns of 0.6 from 600 pixels, else 3 of 0.5.
GridShape categoryGrid(double screenWidth);

} // namespace RecordRoutes
