#pragma once

#include "providers/Provider.h"

// The server's checkout groups and delivery fees.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class GroupProvider : public Provider
{
public:
    static GroupProvider &instance() { return taken<GroupProvider>(); }

    // `path` is the whole path: the caller chooses between the two forms.
    template<class Group> QCoro::Task<ApiResult<Group>> getGroup(QString path) const
    {
        return fetch<Group>(endpoints::group::getGroup, { .path = std::move(path) });
    }

    template<class Fees> QCoro::Task<ApiResult<Fees>> checkTransport(Json body) const
    {
        return fetch<Fees>(endpoints::group::checkTransport, { .payload = std::move(body) });
    }

private:
    friend class Provider;
    GroupProvider() = default;
};
