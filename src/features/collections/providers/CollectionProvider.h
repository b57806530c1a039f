#pragma once

#include "features/collections/providers/CollectionsEndpoints.h"
#include "providers/Provider.h"

#include "models/Collection.h"
#include <optional>

// The server's collections.
class CollectionProvider : public Provider
{
public:
    static CollectionProvider &instance() { return taken<CollectionProvider>(); }

    // An empty `path` asks for the default list; the caller names another (its own).
    QCoro::Task<ApiResult<Page<Collection>>> getCollections(Json query, QString path = {}) const
    {
        return fetch<Page<Collection>>(
            endpoints::collection::getCollections, { .payload = std::move(query), .path = std::move(path) });
    }

    QCoro::Task<ApiResult<Collection>> getCollection(qint64 id) const
    {
        return fetch<Collection>(endpoints::collection::getCollection, { .ids = { Provider::id(id) } });
    }

    QCoro::Task<ApiResult<Collection>> postCollection(ApiForm form) const
    {
        return fetch<Collection>(endpoints::collection::postCollection, { .form = std::move(form) });
    }

    QCoro::Task<ApiResult<Collection>> addProductToCollection(
        qint64 collectionId, qint64 productId, Json data = Json::object()) const
    {
        return fetch<Collection>(endpoints::collection::addProductToCollection,
            { .ids = { Provider::id(collectionId), Provider::id(productId) }, .payload = std::move(data) });
    }

    // With `vid` the variant alone leaves the collection.
    QCoro::Task<ApiResult<Done>> deleteProductFromCollection(
        qint64 collectionId, qint64 productId, std::optional<qint64> vid = std::nullopt) const
    {
        const Endpoint &row = endpoints::collection::deleteProductFromCollection;
        Request request { .ids = { Provider::id(collectionId), Provider::id(productId) } };
        if (vid) {
            request.ids.append(Provider::id(*vid));
            request.path = QString::fromLatin1(row.path) + QStringLiteral("/%3");
        }
        return fetch<Done>(row, std::move(request));
    }

    QCoro::Task<ApiResult<Done>> updateStatus(qint64 id, int status) const
    {
        return fetch<Done>(
            endpoints::collection::updateStatus, { .ids = { Provider::id(id), Provider::id(status) } });
    }

    QCoro::Task<ApiResult<Done>> deleteCollection(qint64 id) const
    {
        return fetch<Done>(endpoints::collection::deleteCollection, { .ids = { Provider::id(id) } });
    }

private:
    friend class Provider;
    CollectionProvider() = default;
};
