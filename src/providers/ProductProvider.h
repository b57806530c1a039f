/*
 * Declares the product calls, each of which returns the raw ApiReply for its caller to decode. The
 * caller owns the provider that instance() returns.
 */
#pragma once

#include "providers/EndpointTable.h"

// The server's products, variants, attributes, features.
class ProductProvider : public ApiProvider
{
public:
    static std::unique_ptr<ProductProvider> instance() { return makeProvider<ProductProvider>(); }
    ProductProvider()
        : ApiProvider("product provider init")
    {
    }

    QCoro::Task<ApiReply> getProducts(Json query);
    QCoro::Task<ApiReply> getProduct(qint64 id);
    // Takes a form, as findProduct does, because a form can carry files beside its fields.
    QCoro::Task<ApiReply> postProduct(ApiForm form);
    QCoro::Task<ApiReply> deleteProduct(qint64 id);
    QCoro::Task<ApiReply> updateStatus(qint64 id, int status);
    QCoro::Task<ApiReply> storeVariant(Json body);
    QCoro::Task<ApiReply> deleteVariant(qint64 id);
    QCoro::Task<ApiReply> storeAttribute(Json body);
    // Unlike the other deletes, this one names its target inside a JSON body.
    QCoro::Task<ApiReply> deleteAttribute(Json body);
    QCoro::Task<ApiReply> storeAttributeValue(Json body);
    // Both ids have the same type, so swapping them compiles: the shop comes first.
    QCoro::Task<ApiReply> deleteAttributeValue(qint64 shopId, qint64 id);
    QCoro::Task<ApiReply> storeFeatureValue(Json body);
    QCoro::Task<ApiReply> deleteFeatureValue(qint64 shopId, qint64 id);
    QCoro::Task<ApiReply> findProduct(ApiForm form);
};
