#pragma once

#include "providers/EndpointTable.h"

#include <optional>

// The server's collections.
class CollectionProvider : public ApiProvider
{
public:
    static std::unique_ptr<CollectionProvider> instance() { return makeProvider<CollectionProvider>(); }

    // An empty `path` asks for the default list; the caller names another (its own).
    QCoro::Task<ApiReply> getCollections(Json query, QString path = {});
    QCoro::Task<ApiReply> getCollection(qint64 id);
    QCoro::Task<ApiReply> postCollection(ApiForm form);
    QCoro::Task<ApiReply> addProductToCollection(
        qint64 collectionId, qint64 productId, Json data = Json::object());
    // With `vid` the variant alone leaves the collection.
    QCoro::Task<ApiReply> deleteProductFromCollection(
        qint64 collectionId, qint64 productId, std::optional<qint64> vid = std::nullopt);
    QCoro::Task<ApiReply> updateStatus(qint64 id, int status);
    QCoro::Task<ApiReply> deleteCollection(qint64 id);
};
