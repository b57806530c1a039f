#pragma once

#include "providers/EndpointTable.h"

// The server's supplies (goods received into a branch).
class BatchProvider : public ApiProvider
{
public:
    static std::unique_ptr<BatchProvider> instance() { return makeProvider<BatchProvider>(); }

    QCoro::Task<ApiReply> getBatches(Json query);
    QCoro::Task<ApiReply> getBatch(qint64 id);
    QCoro::Task<ApiReply> getBatchProducts(Json query);
    QCoro::Task<ApiReply> postBatch(ApiForm form);
    // `path` is the whole path of the workflow action.
    QCoro::Task<ApiReply> postAction(QString path);
};
