#include "features/collections/providers/CollectionProvider.h"

QCoro::Task<ApiResult<Page<Collection>>> CollectionProvider::getCollections(Json query, QString path) const
{
    return fetch<Page<Collection>>(
        endpoints::collection::getCollections, { .payload = std::move(query), .path = std::move(path) });
}

QCoro::Task<ApiResult<Collection>> CollectionProvider::getCollection(qint64 id) const
{
    return fetch<Collection>(endpoints::collection::getCollection, { .ids = { Provider::id(id) } });
}

QCoro::Task<ApiResult<Collection>> CollectionProvider::postCollection(ApiForm form) const
{
    return fetch<Collection>(endpoints::collection::postCollection, { .form = std::move(form) });
}

QCoro::Task<ApiResult<Collection>> CollectionProvider::addProductToCollection(
    qint64 collectionId, qint64 productId, Json data) const
{
    return fetch<Collection>(endpoints::collection::addProductToCollection,
        { .ids = { Provider::id(collectionId), Provider::id(productId) }, .payload = std::move(data) });
}

QCoro::Task<ApiResult<Done>> CollectionProvider::deleteProductFromCollection(
    qint64 collectionId, qint64 productId, std::optional<qint64> vid) const
{
    const Endpoint &row = endpoints::collection::deleteProductFromCollection;
    Request request { .ids = { Provider::id(collectionId), Provider::id(productId) } };
    if (vid) {
        request.ids.append(Provider::id(*vid));
        request.path = QString::fromLatin1(row.path) + QStringLiteral("/%3");
    }
    return fetch<Done>(row, std::move(request));
}

QCoro::Task<ApiResult<Done>> CollectionProvider::updateStatus(qint64 id, int status) const
{
    return fetch<Done>(
        endpoints::collection::updateStatus, { .ids = { Provider::id(id), Provider::id(status) } });
}

QCoro::Task<ApiResult<Done>> CollectionProvider::deleteCollection(qint64 id) const
{
    return fetch<Done>(endpoints::collection::deleteCollection, { .ids = { Provider::id(id) } });
}
