#pragma once

#include "providers/Provider.h"

// The server's any list named by its caller.
// A template parameter names the record a reply is read as, for the records
// its callers bring.
class HomeProvider : public Provider
{
public:
    static HomeProvider &instance() { return taken<HomeProvider>(); }

    // `path` names the list and R how it is read (a Page, a list, a record); a null `data` keeps a query
    // written into the path, a map replaces it.
    template<class R> QCoro::Task<ApiResult<R>> getData(QString path, Json data = Json()) const
    {
        return fetch<R>(endpoints::home::getData, { .payload = std::move(data), .path = std::move(path) });
    }

    // The staff roles, R how they are read (a Page of roles).
    template<class R> QCoro::Task<ApiResult<R>> getRoles(Json query) const
    {
        return fetch<R>(endpoints::home::getRoles, { .payload = std::move(query) });
    }

    // The spreadsheet import of a shop's products: the column mapping as the body, R the reply's totals.
    template<class R> QCoro::Task<ApiResult<R>> importProducts(Json body) const
    {
        return fetch<R>(endpoints::home::importProducts, { .payload = std::move(body) });
    }

    // A pairing code for this machine's print station: "shop_id" and the
    // messaging "token" as the body, R the reply with its "code".
    template<class R> QCoro::Task<ApiResult<R>> printCode(Json body) const
    {
        return fetch<R>(endpoints::home::printCode, { .payload = std::move(body) });
    }

    // A set-up entry posted to its list (`row`, one of endpoints::setup),
    // R the saved entry the reply holds.
    template<class R> QCoro::Task<ApiResult<R>> storeEntry(const Endpoint &row, Json body) const
    {
        return fetch<R>(row, { .payload = std::move(body) });
    }

private:
    friend class Provider;
    HomeProvider() = default;
};
