#pragma once

#include "features/collections/providers/CollectionsEndpoints.h"
#include "providers/Provider.h"

#include "models/catalogue/Collection.h"
#include <optional>

// The server's collections.
class CollectionProvider : public Provider
{
public:
    static CollectionProvider &instance() { return taken<CollectionProvider>(); }

    // An empty `path` asks for the default list; the caller names another (its own).
    QCoro::Task<ApiResult<Page<Collection>>> getCollections(Json query, QString path = {}) const;

    QCoro::Task<ApiResult<Collection>> getCollection(qint64 id) const;

    QCoro::Task<ApiResult<Collection>> postCollection(ApiForm form) const;

    QCoro::Task<ApiResult<Collection>> addProductToCollection(
        qint64 collectionId, qint64 productId, Json data = Json::object()) const;

    // With `vid` the variant alone leaves the collection.
    QCoro::Task<ApiResult<Done>> deleteProductFromCollection(
        qint64 collectionId, qint64 productId, std::optional<qint64> vid = std::nullopt) const;

    QCoro::Task<ApiResult<Done>> updateStatus(qint64 id, int status) const;

    QCoro::Task<ApiResult<Done>> deleteCollection(qint64 id) const;

private:
    friend class Provider;
    CollectionProvider() = default;
};
