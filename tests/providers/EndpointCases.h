#pragma once

#include "services/ApiTestSupport.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <type_traits>

// What the endpoint table's test calls each provider's operation with, and
// what it expects the server to receive: the shared providers' rows are in
// EndpointTableTest.cpp, a feature's in its test folder
// (tests/features/<feature>/<Feature>EndpointRows.h).
namespace endpoint_rows {

using namespace Qt::StringLiterals;

// A record of the kind the callers bring to the templated operations.
struct Rec
{
    qint64 id = 0;
    static Rec fromJson(const JsonIn &in) { return { in.whole(u"id") }; }
};

// A record's id, whether the record holds it plain or optional.
template<class T> qint64 idOf(const T &record)
{
    if constexpr (requires { record.id.value_or(0); })
        return record.id.value_or(-1);
    else
        return record.id;
}

// What the server answers for a result of type R, and the id read back from
// it: every shape carries one record with id 1 (and the price a product
// cannot do without).
template<class R> struct Shape
{
    static QByteArray answer() { return R"({"id":1,"price":1})"; }
    static qint64 id(const R &r) { return idOf(r); }
};
template<class T> struct Shape<Page<T>>
{
    static QByteArray answer()
    {
        return R"({"data":[{"id":1,"price":1}],"meta":{"per_page":20,"current_page":1,"to":0},"extra":{"n":2}})";
    }
    static qint64 id(const Page<T> &r)
    {
        return r.data.size() == 1 && r.meta && r.extra.isObject() ? idOf(r.data.at(0)) : -1;
    }
};
template<class T> struct Shape<FlatPage<T>>
{
    static QByteArray answer() { return R"({"data":[{"id":1}],"per_page":20,"current_page":1,"to":0})"; }
    static qint64 id(const FlatPage<T> &r) { return r.data.size() == 1 && r.meta ? idOf(r.data.at(0)) : -1; }
};
template<class T> struct Shape<QList<T>>
{
    static QByteArray answer() { return R"([{"id":1}])"; }
    static qint64 id(const QList<T> &r) { return r.size() == 1 ? idOf(r.at(0)) : -1; }
};
template<> struct Shape<Done>
{
    static QByteArray answer() { return R"({"id":1})"; }
    static qint64 id(const Done &) { return 1; }
};
template<> struct Shape<QString>
{
    static QByteArray answer() { return "1"; }
    static qint64 id(const QString &r) { return r.toLongLong(); }
};
template<> struct Shape<SignIn>
{
    static QByteArray answer() { return R"({"id":1,"access_token":"t"})"; }
    static qint64 id(const SignIn &r) { return r.token.accessToken == u"t" ? idOf(r.user) : -1; }
};
template<> struct Shape<Profile>
{
    static QByteArray answer() { return R"({"id":1,"shops":[{"id":4}]})"; }
    static qint64 id(const Profile &r)
    {
        return r.user && r.shops && r.shops->size() == 1 ? idOf(*r.user) : -1;
    }
};

template<class T> struct ResultOf;
template<class T> struct ResultOf<QCoro::Task<ApiResult<T>>>
{
    using type = T;
};

// One typed call, the answer its result shape expects, and the id its
// decoded result holds (-1: it failed or read wrong).
struct Send
{
    QByteArray answer;
    std::function<QCoro::Task<qint64>()> call;
};

template<class P, class F> Send via(F call)
{
    using R = typename ResultOf<std::invoke_result_t<F, P &>>::type;
    return { Shape<R>::answer(), [call]() -> QCoro::Task<qint64> {
                auto task = call(P::instance());
                const ApiResult<R> result = co_await task;
                co_return result.ok() ? Shape<R>::id(result.value()) : -1;
            } };
}

inline Json paging()
{
    Json q = Json::object();
    q.set(u"page", Json(2));
    q.set(u"search", Json(u"a b&c/?"_s));
    return q;
}
inline Json body()
{
    Json b = Json::object();
    b.set(u"id", Json(5));
    b.set(u"note", Json(u"x"_s));
    return b;
}
inline ApiForm form()
{
    ApiForm f;
    f.field(u"title"_s, u"T"_s);
    f.file({ u"file"_s, u"a.jpg"_s, "image/jpeg", "JPEG" });
    return f;
}

enum class Expect { Nothing, Query, Body, EmptyBody, Form };

struct Case
{
    const char *name; // provider.operation
    Send send;
    QByteArray method;
    QString path; // as it arrives, without "/api" and the query
    Expect sends;
    QString writtenQuery = {}; // kept when no map is sent
};

} // namespace endpoint_rows
