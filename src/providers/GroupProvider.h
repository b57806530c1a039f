#pragma once

#include "providers/EndpointTable.h"

// The server's checkout groups and delivery fees.
class GroupProvider : public ApiProvider
{
public:
    static std::unique_ptr<GroupProvider> instance() { return makeProvider<GroupProvider>(); }

    // `path` is the whole path: the caller chooses between the two forms.
    QCoro::Task<ApiReply> getGroup(QString path);
    QCoro::Task<ApiReply> checkTransport(Json body);
};
