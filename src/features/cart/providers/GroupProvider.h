#pragma once

#include "features/cart/providers/CartEndpoints.h"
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

    // Each buyer request has a signed-in row and a guest row.
    static const Endpoint &placeRow(bool signedIn)
    {
        return signedIn ? endpoints::group::postGroup : endpoints::group::postGuestGroup;
    }
    static const Endpoint &historyRow(bool signedIn)
    {
        return signedIn ? endpoints::group::getGroups : endpoints::group::getGuestGroups;
    }
    static const Endpoint &groupRow(bool signedIn)
    {
        return signedIn ? endpoints::group::getGroupById : endpoints::group::getGuestGroup;
    }

    template<class Group> QCoro::Task<ApiResult<Group>> placeGroup(Json body, bool signedIn) const
    {
        return fetch<Group>(placeRow(signedIn), { .payload = std::move(body) });
    }

    template<class Group> QCoro::Task<ApiResult<Page<Group>>> getGroups(Json query, bool signedIn) const
    {
        return fetch<Page<Group>>(historyRow(signedIn), { .payload = std::move(query) });
    }

    template<class Group> QCoro::Task<ApiResult<Group>> getGroupById(qint64 id, bool signedIn) const
    {
        return fetch<Group>(groupRow(signedIn), { .ids = { Provider::id(id) } });
    }

private:
    friend class Provider;
    GroupProvider() = default;
};
