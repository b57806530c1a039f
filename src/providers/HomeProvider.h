#pragma once

#include "providers/EndpointTable.h"

// The server's any list named by its caller.
class HomeProvider : public ApiProvider
{
public:
    static std::unique_ptr<HomeProvider> instance() { return makeProvider<HomeProvider>(); }

    // `path` names the list; a null `data` keeps a query written into the path,
    // a map replaces it.
    QCoro::Task<ApiReply> getData(QString path, Json data = Json());
};
