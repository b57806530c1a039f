#pragma once

#include "services/BaseService.h"

#include <QList>
#include <QString>
#include <QStringList>

// The server's endpoints, one row per provider operation: the verb, the path
// (ids fill %1, %2 in the order the operation takes them) and what it sends.
enum class Sends {
    Nothing, // GET or DELETE without a query
    Query, // a key-value map as the whole query string (a null map: none)
    Body, // a JSON body
    EmptyBody, // the JSON body {}
    Form, // a multipart form
};

struct Endpoint
{
    const char *provider;
    const char *operation;
    BaseService::Method method;
    const char *path; // "" when the caller gives the whole path
    Sends sends;
};

const QList<Endpoint> &endpointTable();
// The row of `provider`.`operation`; throws std::out_of_range for none.
const Endpoint &endpoint(const char *provider, const char *operation);

// Sends one row of the table. Providers are thin: each operation names its
// row and hands over its ids and payload.
class ApiProvider : public BaseService
{
public:
    static std::unique_ptr<ApiProvider> instance() { return makeProvider<ApiProvider>(); }

    // `hookLine`: what the start hook prints, at debug level of the
    // providers' category ("quorvel.providers"); none for most providers.
    explicit ApiProvider(const char *hookLine = nullptr)
        : m_hookLine(hookLine)
    {
    }
    void onInit() override;

    // `ids` fill the path, each as one segment; `path` replaces it for rows
    // that take the path from the caller; `payload` is the query or the JSON
    // body; `form` the multipart body.
    QCoro::Task<ApiReply> call(const Endpoint &row, QStringList ids = {}, Json payload = Json::object(),
        ApiForm form = {}, QString path = {});
    QCoro::Task<ApiReply> call(const char *provider, const char *operation, QStringList ids = {},
        Json payload = Json::object(), ApiForm form = {}, QString path = {});

private:
    const char *m_hookLine;
};
