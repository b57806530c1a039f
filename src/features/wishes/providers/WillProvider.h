/*
 * Deletes a will on the server by its id.
 */
#pragma once

#include "features/wishes/providers/WishesEndpoints.h"
#include "providers/Provider.h"

// The server's wills.
class WillProvider : public Provider
{
public:
    static WillProvider &instance() { return taken<WillProvider>(); }

    // The id fills the "%1" of the endpoint's path: 7 gives a DELETE of "/wills/7".
    QCoro::Task<ApiResult<Done>> deleteWill(qint64 id) const
    {
        return fetch<Done>(endpoints::will::deleteWill, { .ids = { Provider::id(id) } });
    }

private:
    friend class Provider;
    WillProvider()
        : Provider("wish provider init")
    {
    }
};
