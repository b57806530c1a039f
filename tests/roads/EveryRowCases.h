#pragma once

#include "controllers/workflow/DateText.h"
#include "models/Ordinal.h"
#include "providers/Provider.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

// What the every-row road (tests/roads/EveryRowTest.cpp) sends each row of
// the program with, and how it reads the answer as the pages read it. The
// shared providers' cases are in the road; a feature's stand in its test
// folder, tests/features/<feature>/<Feature>EveryRowCases.h, one inline
// function `<feature>EveryRowCases()` giving a QList<every_row::Case>, which
// the build gathers for the road (featureEveryRowCases()).
namespace every_row {

using namespace Qt::StringLiterals;

// What one request came back as.
struct Outcome
{
    bool ok = false; // 2xx, and read as the program reads it
    std::optional<int> status; // of a refusal; none: no answer at all
    bool unreadable = false;
    QString message;
};

template<class R> Outcome outcomeOf(const ApiResult<R> &result)
{
    Outcome out;
    out.ok = result.ok();
    if (out.ok)
        return out;
    const ApiRefusal &r = result.refusal();
    out.status = r.status;
    out.unreadable = r.unreadable;
    out.message = r.message.value_or(r.statusText);
    return out;
}

// Whether a refusal other than a listed 501 passes: a read of the seed
// must be answered; a write whose body is not a whole record may be refused
// with the sandbox's word.
enum class Must { Read, Answer };

// When a case runs, in the road's order; in each turn the shared rows' cases
// run first, then each feature's in the order of their folders.
enum class Turn {
    Buyer, // signed in as the demo buyer
    BuyerLeaving, // then the buyer's account removed, and a new one made
    Owner, // signed in as the demo shop's owner
    OwnerRemoving, // the removals of records made or left over above
    Guest, // the rows a guest and an old client send
};

// A chart row: how its list labels a point, and whether it counts its
// records rather than sums an amount.
struct Chart
{
    Ordinal::LabelOf label = &Ordinal::getLabel;
    bool counted = false;
};

struct Case
{
    const Endpoint *row;
    std::function<QCoro::Task<Outcome>()> call;
    Must must = Must::Read;
    Turn turn = Turn::Owner;
    std::optional<Chart> chart = {};
};

template<class R> Case fetching(const Endpoint &row, Provider::Request request = {}, Must must = Must::Read)
{
    return { &row,
        [&row, request]() -> QCoro::Task<Outcome> {
            auto asking = Provider::fetch<R>(row, request);
            const ApiResult<R> result = co_await asking;
            co_return outcomeOf(result);
        },
        must };
}

// A reply the program reads itself (the review check answers "no" or a review).
inline Case sending(
    const Endpoint &row, Provider::Request request, std::function<void(const ApiReply &)> read)
{
    return { &row, [&row, request, read]() -> QCoro::Task<Outcome> {
                auto asking = Provider::send(row, request);
                const ApiReply reply = co_await asking;
                Outcome out;
                out.ok = reply.ok();
                out.status = reply.status;
                if (!reply.ok())
                    out.message = reply.serverMessage().value_or(QString());
                else
                    try {
                        read(reply);
                    } catch (const JsonError &e) {
                        out.ok = false;
                        out.unreadable = true;
                        out.message = QString::fromUtf8(e.what());
                    }
                co_return out;
            } };
}

// `cases`, each run in `turn`.
inline QList<Case> during(Turn turn, QList<Case> cases)
{
    for (Case &c : cases)
        c.turn = turn;
    return cases;
}

inline Json object(std::initializer_list<std::pair<const char16_t *, Json>> fields)
{
    Json o = Json::object();
    for (const auto &[key, value] : fields)
        o.set(QStringView(key), value);
    return o;
}

inline Json shopQuery()
{
    return object({ { u"shop_id", Json(1) }, { u"shop", Json(1) }, { u"page", Json(1) } });
}

inline ApiForm formOf(std::initializer_list<std::pair<QString, QString>> fields)
{
    ApiForm f;
    for (const auto &[key, value] : fields)
        f.field(key, value);
    return f;
}

inline QStringList ids(std::initializer_list<qint64> values)
{
    QStringList out;
    for (qint64 v : values)
        out.append(QString::number(v));
    return out;
}

inline Provider::Request path(const QString &p)
{
    return { .path = p };
}
inline Provider::Request query(Json q)
{
    return { .payload = std::move(q) };
}
inline Provider::Request body(Json b)
{
    return { .payload = std::move(b) };
}
inline Provider::Request form(ApiForm f)
{
    return { .form = std::move(f) };
}
inline Provider::Request ofShop()
{
    return { .payload = shopQuery() };
}

// The rows of a workflow kind of the demo shop: its list, its first record,
// a form posted (refused: it holds no record) and a step of one of its
// records (refused where that record's state does not take it).
template<class R>
QList<Case> workflowRows(const Endpoint &list, const Endpoint &one, const Endpoint &post,
    const Endpoint &action, const QString &step)
{
    return { fetching<Page<R>>(list, ofShop()), fetching<R>(one, { .ids = { u"1"_s } }),
        fetching<R>(post, form(formOf({ { u"shop_id"_s, u"1"_s } })), Must::Answer),
        fetching<R>(action, path(step), Must::Answer) };
}

// A chart's query as the lists and the dashboard send it: the window of
// `group` up to now, every status.
inline Json chartQuery(const QString &group)
{
    const QDateTime now = QDateTime::currentDateTime();
    Json q = shopQuery();
    q.set(u"group_by", Json(group));
    q.set(u"date_start", Json(DateText::of(DateText::windowStart(group, now))));
    q.set(u"date_end", Json(DateText::of(now)));
    q.set(u"statuses", Json(u"[]"_s));
    return q;
}

// A chart row's answer read as its list reads it.
inline QList<Ordinal> pointsOf(const Chart &chart, const ApiReply &reply, const QString &group)
{
    return chart.counted ? Ordinal::countsOf(reply.json(), group, chart.label)
                         : Ordinal::pointsOf(reply.json(), group, u"XAF"_s, chart.label);
}

// A chart row asked for this month's window and read as its list reads it;
// the road also asks it for each period of the demo shop.
inline Case charting(const Endpoint &row, Chart chart = {})
{
    Case c = sending(row, { .payload = chartQuery(u"month"_s) },
        [chart](const ApiReply &reply) { (void)pointsOf(chart, reply, u"month"_s); });
    c.chart = std::move(chart);
    return c;
}

} // namespace every_row
