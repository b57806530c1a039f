// Providers of products, collections and listings.

#include "providers/CollectionProvider.h"
#include "providers/ProductProvider.h"
#include "providers/SellProvider.h"

// Like the other methods here, this is no coroutine itself: it returns the task of call(), so its
// by-value arguments have to be moved on into that call.
QCoro::Task<ApiReply> CollectionProvider::getCollections(Json query, QString path)
{
    // After the two names come the ids, the JSON, the form and the path, in that order. The empty
    // braces hold the places of the ids and the form so that the path lands in its own. The names
    // are plain strings that pick the row, so the compiler does not notice when one no longer
    // agrees with its row.
    return call("CollectionProvider", "getCollections", {}, std::move(query), {}, std::move(path));
}

QCoro::Task<ApiReply> CollectionProvider::getCollection(qint64 id)
{
    return call("CollectionProvider", "getCollection", { QString::number(id) });
}

QCoro::Task<ApiReply> CollectionProvider::postCollection(ApiForm form)
{
    // The form is the third argument after the names, so both the ids and the JSON before it are
    // left empty.
    return call("CollectionProvider", "postCollection", {}, {}, std::move(form));
}

QCoro::Task<ApiReply> CollectionProvider::addProductToCollection(
    qint64 collectionId, qint64 productId, Json data)
{
    // The collection's id fills %1 and the product's %2, so their order here has to follow the
    // row's path.
    return call("CollectionProvider", "addProductToCollection",
        { QString::number(collectionId), QString::number(productId) }, std::move(data));
}

QCoro::Task<ApiReply> CollectionProvider::deleteProductFromCollection(
    qint64 collectionId, qint64 productId, std::optional<qint64> vid)
{
    // The row is taken by itself because the variant case below builds on its path text.
    const Endpoint &row = endpoint("CollectionProvider", "deleteProductFromCollection");
    QStringList ids { QString::number(collectionId), QString::number(productId) };
    // Without a variant the row's own path serves, with two ids, and the whole product leaves the
    // collection.
    if (!vid)
        return call(row, std::move(ids));
    // The third id and the added /%3 belong together: for collection 4, product 9 and variant 12
    // the list is 4, 9, 12 and the path ends in /12. The empty object and form only hold the
    // places before the path.
    ids.append(QString::number(*vid));
    return call(
        row, std::move(ids), Json::object(), {}, QString::fromLatin1(row.path) + QStringLiteral("/%3"));
}

QCoro::Task<ApiReply> CollectionProvider::updateStatus(qint64 id, int status)
{
    // The status travels as the second id in the path and not in a body: status 1 for collection 5
    // gives the ids 5 and 1.
    return call("CollectionProvider", "updateStatus", { QString::number(id), QString::number(status) });
}

QCoro::Task<ApiReply> CollectionProvider::deleteCollection(qint64 id)
{
    return call("CollectionProvider", "deleteCollection", { QString::number(id) });
}

QCoro::Task<ApiReply> ProductProvider::getProducts(Json query)
{
    return call("ProductProvider", "getProducts", {}, std::move(query));
}

QCoro::Task<ApiReply> ProductProvider::getProduct(qint64 id)
{
    return call("ProductProvider", "getProduct", { QString::number(id) });
}

QCoro::Task<ApiReply> ProductProvider::postProduct(ApiForm form)
{
    return call("ProductProvider", "postProduct", {}, {}, std::move(form));
}

QCoro::Task<ApiReply> ProductProvider::deleteProduct(qint64 id)
{
    return call("ProductProvider", "deleteProduct", { QString::number(id) });
}

QCoro::Task<ApiReply> ProductProvider::updateStatus(qint64 id, int status)
{
    // The product comes first and the status second, as for collections.
    return call("ProductProvider", "updateStatus", { QString::number(id), QString::number(status) });
}

QCoro::Task<ApiReply> ProductProvider::storeVariant(Json body)
{
    return call("ProductProvider", "storeVariant", {}, std::move(body));
}

QCoro::Task<ApiReply> ProductProvider::deleteVariant(qint64 id)
{
    return call("ProductProvider", "deleteVariant", { QString::number(id) });
}

QCoro::Task<ApiReply> ProductProvider::storeAttribute(Json body)
{
    return call("ProductProvider", "storeAttribute", {}, std::move(body));
}

QCoro::Task<ApiReply> ProductProvider::deleteAttribute(Json body)
{
    // The attribute to delete is described by the JSON given here, while deleteVariant above names
    // its target by an id in the path.
    return call("ProductProvider", "deleteAttribute", {}, std::move(body));
}

QCoro::Task<ApiReply> ProductProvider::storeAttributeValue(Json body)
{
    return call("ProductProvider", "storeAttributeValue", {}, std::move(body));
}

QCoro::Task<ApiReply> ProductProvider::deleteAttributeValue(qint64 shopId, qint64 id)
{
    // The shop's id goes first and the value's second. Both are qint64, so swapped arguments would
    // still compile.
    return call("ProductProvider", "deleteAttributeValue", { QString::number(shopId), QString::number(id) });
}

QCoro::Task<ApiReply> ProductProvider::storeFeatureValue(Json body)
{
    return call("ProductProvider", "storeFeatureValue", {}, std::move(body));
}

QCoro::Task<ApiReply> ProductProvider::deleteFeatureValue(qint64 shopId, qint64 id)
{
    // Same order as for attribute values: the shop, then the value.
    return call("ProductProvider", "deleteFeatureValue", { QString::number(shopId), QString::number(id) });
}

QCoro::Task<ApiReply> ProductProvider::findProduct(ApiForm form)
{
    // Pictures go as a multipart form, so the search is a post although it only asks for products.
    return call("ProductProvider", "findProduct", {}, {}, std::move(form));
}

QCoro::Task<ApiReply> SellProvider::getSells(Json query)
{
    return call("SellProvider", "getSells", {}, std::move(query));
}

QCoro::Task<ApiReply> SellProvider::getSellsFromImage(ApiForm form)
{
    // Goes out as a form to a row of its own, /image_search, while getSells sends its filters as a
    // query.
    return call("SellProvider", "getSellsFromImage", {}, {}, std::move(form));
}

QCoro::Task<ApiReply> SellProvider::postSell(Json body)
{
    return call("SellProvider", "postSell", {}, std::move(body));
}

QCoro::Task<ApiReply> SellProvider::deleteSell(qint64 id)
{
    // The row's path is /sells/%1, so listing 42 is deleted at /sells/42.
    return call("SellProvider", "deleteSell", { QString::number(id) });
}
