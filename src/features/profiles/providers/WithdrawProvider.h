#pragma once

#include "features/profiles/providers/ProfilesEndpoints.h"
#include "providers/Provider.h"

// The server's wallet withdrawals.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class WithdrawProvider : public Provider
{
public:
    static WithdrawProvider &instance() { return taken<WithdrawProvider>(); }

    // This list has its paging fields beside "data".
    template<class Withdraw> QCoro::Task<ApiResult<FlatPage<Withdraw>>> getWithdraws(Json query) const
    {
        return fetch<FlatPage<Withdraw>>(endpoints::withdraw::getWithdraws, { .payload = std::move(query) });
    }

    template<class Withdraw> QCoro::Task<ApiResult<Withdraw>> postWithdraw(Json body) const
    {
        return fetch<Withdraw>(endpoints::withdraw::postWithdraw, { .payload = std::move(body) });
    }

private:
    friend class Provider;
    WithdrawProvider()
        : Provider("withdraw provider init")
    {
    }
};
