#pragma once

#include "providers/EndpointCases.h"

#include "features/profiles/providers/WithdrawProvider.h"

// Each operation of the profiles feature's providers, called through its typed
// method with ids 11, 22, 33.
inline QList<endpoint_rows::Case> profilesEndpointRows()
{
    using namespace endpoint_rows;
    using namespace Qt::StringLiterals;
    return {
        { "WithdrawProvider.getWithdraws",
            via<WithdrawProvider>([](auto &p) { return p.template getWithdraws<Rec>(paging()); }), "GET",
            u"/withdraws"_s, Expect::Query },
        { "WithdrawProvider.postWithdraw",
            via<WithdrawProvider>([](auto &p) { return p.template postWithdraw<Rec>(body()); }), "POST",
            u"/withdraws"_s, Expect::Body },
    };
}
