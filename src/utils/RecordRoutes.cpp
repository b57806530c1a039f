/*
 * Builds the in-app routes and share links of records as plain strings, plus a text and a grid
 * shape for the quick view. Ids pass through num() and free text through enc(), so a value cannot
 * break the query it is placed in.
 */
#include "utils/RecordRoutes.h"

#include "core/i18n/Translator.h"

#include <QUrl>

namespace {
QString enc(const QString &value)
{
    // Percent-encoding leaves only ASCII, so reading the bytes as Latin-1 loses nothing: "a&b"
    // becomes "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
QString num(qint64 value)
{
    return QString::number(value);
}
} // namespace

namespace RecordRoutes {

QString product(qint64 productId, const std::optional<QString> &uid, std::optional<qint64> collectionId,
    std::optional<qint64> wishId)
{
    // A missing uid or collection is written as the text "null", not left out: product 5 alone
    // gives "/products/5?&uid=null&collectionId=null".
    QString route = QStringLiteral("/products/") + num(productId) + QStringLiteral("?&uid=")
        + (uid ? enc(*uid) : QStringLiteral("null")) + QStringLiteral("&collectionId=")
        + (collectionId ? num(*collectionId) : QStringLiteral("null"));
    if (wishId)
        route += QStringLiteral("&wishId=") + num(*wishId);
    return route;
}

QString collection(std::optional<qint64> collectionId, std::optional<qint64> shopId,
    std::optional<qint64> wishId, const std::optional<QString> &uid)
{
    // Every optional part brings its own "&", so none needs to know whether it comes first: shop 3
    // alone gives "/collections/0?&shopId=3". RouteTable::match() skips query items with an empty
    // key.
    QString route = QStringLiteral("/collections/") + num(collectionId.value_or(0)) + QLatin1Char('?');
    if (shopId)
        route += QStringLiteral("&shopId=") + num(*shopId);
    if (wishId)
        route += QStringLiteral("&wishId=") + num(*wishId);
    if (uid)
        route += QStringLiteral("&uid=") + enc(*uid);
    return route;
}

QString shop(qint64 shopId)
{
    return QStringLiteral("/shops/") + num(shopId);
}
QString user(qint64 userId)
{
    return QStringLiteral("/profile/") + num(userId);
}
QString wish(qint64 wishId)
{
    return QStringLiteral("/wishes/") + num(wishId);
}

QString collectionShareLink(const QString &webHost, qint64 collectionId, const QString &language)
{
    return QStringLiteral("https://") + webHost + QStringLiteral("/collections/") + num(collectionId)
        + QStringLiteral("?&l=") + enc(language);
}

QString wishShareLink(const QString &webHost, qint64 wishId, const QString &language)
{
    return QStringLiteral("https://") + webHost + QStringLiteral("/wishes/") + num(wishId)
        + QStringLiteral("?&l=") + enc(language);
}

QString peopleGettingText(int count)
{
    if (count > 1)
        return tr_("@count people are getting this.", { { QStringLiteral("count"), count } });
    return QStringLiteral("1 person is getting this.");
}

GridShape categoryGrid(double screenWidth)
{
    // The limit is inclusive: 600 gives five columns, 599.5 gives three.
    return screenWidth >= 600 ? GridShape { 5, 0.6 } : GridShape { 3, 0.5 };
}

} // namespace RecordRoutes
