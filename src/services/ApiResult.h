#pragma once

#include "core/json/Json.h"
#include "core/json/JsonError.h"
#include "core/json/JsonIn.h"
#include "models/shop/Pagination.h"
#include "services/ApiReply.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <variant>

// Why an operation gave no result. The reply rules are those of every
// caller: a reply succeeds only with a status in 200 to 299; a reply without
// a status means the server could not be reached; a failed reply's "message"
// is the text the person sees. A 2xx reply whose body cannot be read as what
// the operation gives is refused too, as `unreadable`.
struct ApiRefusal
{
    std::optional<int> status;
    QString statusText;
    // The server's "message" when it is a non-empty text.
    std::optional<QString> message;
    // The reply broke one of the client's limits (see ApiReply::refused).
    bool refused = false;
    // The body did not read as the operation's result; `statusText` says why.
    bool unreadable = false;
    // The failed reply's body, for callers with a rule of their own about
    // it: its bytes and, when it is JSON, its one parsed document.
    QByteArray bytes;
    std::shared_ptr<const JsonDoc> doc;

    static ApiRefusal of(const ApiReply &reply);

    JsonIn json() const;
    QString bodyText() const { return QString::fromUtf8(bytes); }
    // The body as a console line may show it: a bounded excerpt (logExcerpt);
    // without a body, the status or that the server could not be reached.
    QString bodyExcerpt() const;

    bool offline() const { return !status.has_value(); }
    // The server's "message"; for a reply that could not be read, the
    // message saying so; else the translated fallback.
    QString errorMessage(
        const QString &fallbackKey = QStringLiteral("An unknown error occurred. Please try again.")) const;
};

// An operation that gives only whether it succeeded.
struct Done
{
    bool operator==(const Done &) const = default;
};

// One page of a list: the list envelope's "data" rows, its "meta" (none when
// the reply has none) and its "extra" (null when absent; a small object of
// totals or a stored search, copied out of the reply).
template<class T> struct Page
{
    QList<T> data;
    std::optional<Pagination> meta;
    Json extra;
};

// A page whose paging fields stand at the top level beside "data" (the
// withdrawal list): read into a Page whose meta is the top level itself.
template<class T> struct FlatPage : Page<T>
{
};

// The result of one operation: the decoded value, or why there is none.
template<class T> class ApiResult
{
public:
    // No answer (a refusal without a status): what a result is before its
    // operation ends.
    ApiResult()
        : m_outcome(std::in_place_index<1>)
    {
    }
    ApiResult(T value)
        : m_outcome(std::in_place_index<0>, std::move(value))
    {
    }
    ApiResult(ApiRefusal refusal)
        : m_outcome(std::in_place_index<1>, std::move(refusal))
    {
    }

    bool ok() const { return m_outcome.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T &value() const { return std::get<0>(m_outcome); }
    T &value() { return std::get<0>(m_outcome); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }
    const T &operator*() const { return value(); }

    // Only when !ok().
    const ApiRefusal &refusal() const { return std::get<1>(m_outcome); }
    bool offline() const { return !ok() && refusal().offline(); }
    // The refusal's message; "" for a result.
    QString errorMessage(
        const QString &fallbackKey = QStringLiteral("An unknown error occurred. Please try again.")) const
    {
        return ok() ? QString() : refusal().errorMessage(fallbackKey);
    }

private:
    std::variant<T, ApiRefusal> m_outcome;
};

// How a reply's body is read as R. A record reads the top-level object with
// R::fromJson; the specialisations below read the other shapes. `json` says
// whether the body must be JSON (and is read on a worker thread).
template<class R> struct ReplyReader
{
    static constexpr bool json = true;
    static R read(const JsonIn &root)
    {
        if (!root.isObject())
            root.typeError(u"", QStringLiteral("expected an object"));
        return R::fromJson(root);
    }
};

// How many rows one page of a list may hold. A page holds what was asked
// ("per_page" of the query) plus a margin, as a server may keep a page size
// of its own a little above it; a list asked without a page size, at most
// `unasked` rows, far more than any list the service sends whole. A page of
// more rows is refused before its rows are built: the reply cap bounds
// bytes, and a million small rows fit in it.
namespace pageBounds {
inline constexpr qsizetype margin = 100;
inline constexpr qsizetype unasked = 2000;
// The bound for a page asked with `query` (a query map, or anything else:
// then as asked without a page size).
qsizetype mostFor(const Json &query);
} // namespace pageBounds

// Reads "data" (an array, or a JSON-encoded one), "meta" and "extra" of an
// envelope. An envelope without "data" is no envelope: it fails, as do more
// than `mostRows` rows (JsonLimitError).
template<class T> struct ReplyReader<Page<T>>
{
    static constexpr bool json = true;
    static constexpr bool paged = true;
    static Page<T> read(const JsonIn &root, qsizetype mostRows = pageBounds::unasked)
    {
        if (!root.isObject())
            root.typeError(u"", QStringLiteral("expected a list envelope"));
        Page<T> page;
        page.data = rowsOf(root, mostRows);
        if (const std::optional<JsonIn> meta = root.object(u"meta"))
            page.meta = Pagination::fromJson(*meta);
        page.extra = root.raw(u"extra");
        return page;
    }
    static QList<T> rowsOf(const JsonIn &root, qsizetype mostRows)
    {
        std::optional<QList<T>> rows = root.listOrNone<T>(u"data", ListRule::NullTextIsEmpty, mostRows);
        if (!rows)
            root.typeError(u"data", QStringLiteral("missing"));
        return std::move(*rows);
    }
};

template<class T> struct ReplyReader<FlatPage<T>>
{
    static constexpr bool json = true;
    static constexpr bool paged = true;
    static FlatPage<T> read(const JsonIn &root, qsizetype mostRows = pageBounds::unasked)
    {
        if (!root.isObject())
            root.typeError(u"", QStringLiteral("expected a list envelope"));
        FlatPage<T> page;
        page.data = ReplyReader<Page<T>>::rowsOf(root, mostRows);
        page.meta = Pagination::fromJson(root);
        return page;
    }
};

// A top-level array of objects (chart points, suggestions). An element that
// is not an object fails the whole list.
template<class T> struct ReplyReader<QList<T>>
{
    static constexpr bool json = true;
    static QList<T> read(const JsonIn &root)
    {
        if (!root.isArray())
            root.typeError(u"", QStringLiteral("expected an array"));
        QList<T> out;
        out.reserve(root.size());
        for (qsizetype i = 0; i < root.size(); ++i) {
            const JsonIn element = root.at(i);
            if (!element.isObject())
                element.typeError(u"", QStringLiteral("expected an object"));
            out.append(T::fromJson(element));
        }
        return out;
    }
};

template<> struct ReplyReader<Done>
{
    static constexpr bool json = false;
    static Done read(const ApiReply &) { return {}; }
};

// The body as text: a JSON string's own text, else the bytes as they came.
template<> struct ReplyReader<QString>
{
    static constexpr bool json = false;
    static QString read(const ApiReply &reply)
    {
        const JsonIn root = reply.json();
        return root.isString() ? root.textForm() : reply.bodyText();
    }
};

// Whether R is a list of records: a list whose answer cannot be read says so
// to the person, whichever page or pull asked for it, so that an empty list
// is never all they see.
template<class R> inline constexpr bool isListReply = requires
{
    ReplyReader<R>::paged;
};
template<class T> inline constexpr bool isListReply<QList<T>> = true;

// What a person sees when the service's answer to what they did could not
// be read, translated.
QString unreadableReplyText();

// The console line for a 2xx body that does not read as an operation's
// result; gives the refusal the caller receives.
ApiRefusal unreadableReply(const ApiReply &reply, const QString &endpoint, const QString &why);
