// A shop's figures as its reply carries them when "statistics" is asked:
// recomputed from the held records at each request, per period the query
// names, so a sale made a moment ago is in today's figure.

#include "Fields.h"
#include "Service.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

namespace sandbox {

namespace {

// A moment as the sandbox writes it ("yyyy-MM-dd HH:mm:ss"), or as the
// program sends it (ISO, with or without a fraction, or a date alone).
QDateTime timeOf(QString text)
{
    // The space is swapped for a "T" so that one ISO parser reads both forms: "2024-05-01
    // 10:00:00" has its space at index 10 and becomes "2024-05-01T10:00:00". The size test must
    // come first, since a date alone has ten characters and no index 10.
    text = text.trimmed();
    // No text and the literal word "null" both give an invalid moment, which Span reads as an open
    // end when it is a bound and as "not held" when it is a record's time.
    if (text.isEmpty() || text == QLatin1String("null"))
        return {};
    if (text.size() > 10 && text.at(10) == u' ')
        text[10] = u'T';
    // Three attempts, from the strictest to the loosest. The second cuts the text to its first 19
    // characters, "yyyy-MM-ddTHH:mm:ss", dropping whatever follows the seconds. The last keeps the
    // date and takes the start of that day.
    QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid())
        at = QDateTime::fromString(text.left(19), Qt::ISODate);
    if (!at.isValid())
        at = QDate::fromString(text.left(10), Qt::ISODate).startOfDay();
    // Moments with a zone are brought to local time, because the hours, days and period starts
    // they are matched with are local. Text without a zone is already read as local.
    return at.isValid() ? at.toLocalTime() : QDateTime();
}

// The moment a held record was made.
QDateTime madeAt(const QJsonObject &r)
{
    // A record without a readable "created_at" gives an invalid time. Span::holds refuses it, so
    // such a record enters no dated sum.
    return timeOf(r.value(QStringLiteral("created_at")).toString());
}

qint64 whole(const QJsonObject &o, const char *key)
{
    // A missing field reaches readWhole as an undefined JSON value, so what stands for "no value"
    // is decided there and not here.
    return readWhole(o.value(QString::fromLatin1(key)));
}

double decimal(const QJsonObject &o, const char *key)
{
    return readDecimal(o.value(QString::fromLatin1(key)));
}

// From and to, both included; an invalid end is open.
struct Span
{
    QDateTime from;
    QDateTime to;

    bool holds(const QDateTime &at) const
    {
        // The moment itself must be valid even when both ends are open, so an undated record is
        // held by no span.
        return at.isValid() && (!from.isValid() || at >= from) && (!to.isValid() || at <= to);
    }
    // The overlap of two spans: the later start and the earlier end, where an open end gives way
    // to a set one. A span from 1 January with no end, within 1 March to 31 March, gives 1 March
    // to 31 March. When the two don't meet, the start falls after the end and holds() is false for
    // any moment.
    Span within(const Span &range) const
    {
        Span out = *this;
        if (range.from.isValid() && (!out.from.isValid() || range.from > out.from))
            out.from = range.from;
        if (range.to.isValid() && (!out.to.isValid() || range.to < out.to))
            out.to = range.to;
        return out;
    }
};

QDateTime queryTime(const Call &call, const QString &key)
{
    return timeOf(call.arg(key));
}

// A status filter of the query: none, or the one status asked.
struct StatusFilter
{
    // A separate switch is needed because 0 is a status that can be asked for, so it can't also
    // mean "no filter".
    bool on = false;
    qint64 status = 0;

    bool keeps(const QJsonObject &r) const { return !on || whole(r, "status") == status; }
};

// The shop's periods by name, each from its first day to now.
QList<std::pair<const char *, QDate>> periodsUpTo(const QDate &today)
{
    // Qt numbers the weekdays from 1 for Monday, so on a Wednesday (3) the week starts 1 - 3 = -2
    // days away, on Monday. The names serve twice: as the query flag that asks for the period and
    // as the prefix of the reply's keys, such as "week_sales".
    return {
        { "today", today },
        { "week", today.addDays(1 - today.dayOfWeek()) },
        { "month", QDate(today.year(), today.month(), 1) },
        { "year", QDate(today.year(), 1, 1) },
    };
}

StatusFilter statusOf(const Call &call, const QString &key)
{
    StatusFilter f;
    bool ok = false;
    // Text that is not a number, the empty text included, leaves the filter off. "0" and "-1"
    // parse, so they switch it on.
    const qint64 s = call.arg(key).trimmed().toLongLong(&ok);
    if (ok) {
        f.on = true;
        f.status = s;
    }
    return f;
}

} // namespace

// Walks the held records anew for each figure. The period figures are inserted when their flag is
// in the query, while the product, warehouse and promotion counts, the stock sum and the pending
// deliveries are inserted at each call. The date range limits the period figures and the partner
// counts, but not the stock or the deliveries.
QJsonObject Service::shopStatistics(qint64 shopId, const Call &call) const
{
    QJsonObject out;
    const auto ofShop = [&](const QJsonObject &r) { return whole(r, "shop_id") == shopId; };
    const auto flag = [&](const char *key) { return call.flag(QString::fromLatin1(key)); };

    // The clock is read once, so the periods and the delivery counts of one reply share the same
    // day even if midnight passes while they are computed.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    // A range given with the query bounds every dated figure and count.
    const Span range { queryTime(call, QStringLiteral("date_start")),
        queryTime(call, QStringLiteral("date_end")) };

    const StatusFilter orderStatus = statusOf(call, QStringLiteral("order_status"));
    const StatusFilter purchaseStatus = statusOf(call, QStringLiteral("purchase_status"));
    const StatusFilter batchStatus = statusOf(call, QStringLiteral("batch_status"));
    const StatusFilter returnStatus = statusOf(call, QStringLiteral("return_status"));
    const StatusFilter expenseStatus = statusOf(call, QStringLiteral("expense_status"));
    const StatusFilter supplierStatus = statusOf(call, QStringLiteral("supplier_status"));
    const StatusFilter customerStatus = statusOf(call, QStringLiteral("customer_status"));
    // Absent or unreadable text converts to 0, which isSale takes as "any customer".
    const qint64 customerId = call.arg(QStringLiteral("customer_id")).toLongLong();
    // A listing names what it offers: an order holds it when a line does.
    std::optional<QJsonObject> listing;
    if (const qint64 sellId = call.arg(QStringLiteral("sell_id")).toLongLong())
        listing = m_state.find(QStringLiteral("sells"), sellId);
    // Kept apart from `listing`, which is empty both when no listing was asked and when the one
    // asked is not held. The first must count the sales of the whole shop, the second must count
    // none.
    const bool listingAsked = call.arg(QStringLiteral("sell_id")).toLongLong() != 0;

    // Sales: the orders paid or gone further (not unpaid, placed or
    // canceled), for what the buyer owes the shop.
    const auto isSale = [&](const QJsonObject &o) {
        // The shop and the status asked are tested first. The floor at status 2 below applies when
        // no status was asked, so order_status=1 does sum orders of status 1.
        if (!ofShop(o) || !orderStatus.keeps(o))
            return false;
        const qint64 status = whole(o, "status");
        if (!orderStatus.on && status < 2)
            return false;
        if (customerId && whole(o, "customer_id") != customerId)
            return false;
        if (listingAsked) {
            if (!listing)
                return false;
            // Both the id and the type must match, since ids of different types come from
            // different stores and the same number may stand in two of them.
            const qint64 typeId = whole(*listing, "type_id");
            const QString type = listing->value(QStringLiteral("type")).toString();
            bool holds = false;
            for (const QJsonValue &v : o.value(QStringLiteral("products")).toArray())
                holds = holds
                    || (whole(v.toObject(), "type_id") == typeId
                        && v.toObject().value(QStringLiteral("type")).toString() == type);
            if (!holds)
                return false;
        }
        return true;
    };
    // The other money figures: the records of the shop not canceled.
    const auto standing = [&](const StatusFilter &filter) {
        // The filter is captured by value because it is a parameter of `standing` and may be gone
        // once the returned function is called. The other captures are locals of shopStatistics,
        // which outlive the list of figures.
        return [&, filter](const QJsonObject &r) {
            // Status -1 marks a canceled record. It is left out by default, but a filter that asks
            // for -1 brings it in.
            return ofShop(r) && filter.keeps(r) && (filter.on || whole(r, "status") != -1);
        };
    };
    // One money figure: the store to walk, the field to sum and the test that lets a record in. A
    // further figure needs just another row in the list below, as the loop treats the rows alike.
    struct Money
    {
        const char *key; // "sales" in "today_sales"
        const char *store;
        const char *amount;
        std::function<bool(const QJsonObject &)> counts;
    };
    // The amount field differs from store to store ("order_total", "total_amount", "amount",
    // "total"), so it is named per row.
    const QList<Money> money {
        { "sales", "orders", "order_total", isSale },
        { "purchases", "purchases", "total_amount", standing(purchaseStatus) },
        { "expenses", "expenses", "amount", standing(expenseStatus) },
        { "batches", "batches", "total_amount", standing(batchStatus) },
        { "returns", "returns", "total", standing(returnStatus) },
    };
    for (const auto &[period, first] : periodsUpTo(today)) {
        if (!flag(period))
            continue;
        // The period starts at local midnight of its first day and has no end of its own; the
        // query's range can narrow it but not widen it. With "year" asked on 10 May and a
        // date_start of 1 April, the span starts on 1 April.
        const Span span = Span { first.startOfDay(), {} }.within(range);
        for (const Money &m : money) {
            double sum = 0;
            for (const QJsonObject &r : m_state.records(QString::fromLatin1(m.store)))
                if (m.counts(r) && span.holds(madeAt(r)))
                    sum += decimal(r, m.amount);
            // The period and the key make the name: "month" and "expenses" give "month_expenses".
            // A period without any matching record still gets its key, with a sum of 0.
            out.insert(
                QStringLiteral("%1_%2").arg(QLatin1String(period), QLatin1String(m.key)), decimalText(sum));
        }
        // Page views carry no amount, so they are counted apart from the money figures. A view
        // belongs here when its type is "shop" and its "type_id" is this shop; views of products
        // or other items are passed over.
        qint64 views = 0;
        for (const QJsonObject &v : m_state.records(QStringLiteral("views")))
            if (v.value(QStringLiteral("type")).toString() == QLatin1String("shop")
                && whole(v, "type_id") == shopId && span.holds(madeAt(v)))
                ++views;
        out.insert(QStringLiteral("%1_views").arg(QLatin1String(period)), decimalText(double(views)));
    }

    // What the shop holds, asked or not.
    const auto count = [&](const char *store, const std::function<bool(const QJsonObject &)> &keep) {
        qint64 n = 0;
        for (const QJsonObject &r : m_state.records(QString::fromLatin1(store)))
            if (ofShop(r) && keep(r))
                ++n;
        return n;
    };
    const auto any = [](const QJsonObject &) { return true; };
    out.insert(QStringLiteral("products_count"), count("products", any));
    out.insert(QStringLiteral("warehouses_count"), count("warehouses", any));
    out.insert(QStringLiteral("promotions_count"), count("promotions", any));
    double levels = 0;
    qint64 in = 0;
    qint64 outOfStock = 0;
    // One pass gathers the three stock sums. The level goes out at each call, the other two when
    // "count_in_out" is asked.
    for (const QJsonObject &s : m_state.records(QStringLiteral("stocks")))
        if (ofShop(s)) {
            levels += double(whole(s, "level"));
            in += whole(s, "stock_in");
            outOfStock += whole(s, "stock_out");
        }
    out.insert(QStringLiteral("stocks_sum"), decimalText(levels));
    if (flag("count_in_out")) {
        out.insert(QStringLiteral("stock_in"), in);
        out.insert(QStringLiteral("stock_out"), outOfStock);
    }

    // Deliveries: waiting to leave (new or processed), on their way,
    // delivered, canceled, and late (not delivered past the shop's
    // longest delivery time, 3 days when it names none).
    const std::optional<QJsonObject> shop = m_state.find(QStringLiteral("shops"), shopId);
    // A missing shop, or a "max_delivery" of zero or less, falls back to 3 days.
    const qint64 longest = shop && whole(*shop, "max_delivery") > 0 ? whole(*shop, "max_delivery") : 3;
    const auto deliveryStatus = [&](const QJsonObject &d) { return whole(d, "status"); };
    // Inserted without a flag, unlike the delivery counts that follow. None of them looks at the
    // date range of the query.
    out.insert(QStringLiteral("pending_deliveries_count"), count("deliveries", [&](const QJsonObject &d) {
        return deliveryStatus(d) == 0 || deliveryStatus(d) == 1;
    }));
    if (flag("delivery")) {
        out.insert(QStringLiteral("upcoming_deliveries_count"),
            count("deliveries", [&](const QJsonObject &d) { return deliveryStatus(d) == 2; }));
        out.insert(QStringLiteral("completed_deliveries_count"),
            count("deliveries", [&](const QJsonObject &d) { return deliveryStatus(d) >= 3; }));
        out.insert(QStringLiteral("cancelled_deliveries_count"),
            count("deliveries", [&](const QJsonObject &d) { return deliveryStatus(d) == -1; }));
        // Goes by the day of delivery, not the day the record was made. A delivery without a
        // readable "delivered_date" has an invalid date, which differs from today and so isn't
        // counted.
        out.insert(QStringLiteral("today_deliveries_count"), count("deliveries", [&](const QJsonObject &d) {
            return deliveryStatus(d) >= 3
                && timeOf(d.value(QStringLiteral("delivered_date")).toString()).date() == today;
        }));
        out.insert(QStringLiteral("delayed_deliveries_count"), count("deliveries", [&](const QJsonObject &d) {
            // Whole days are compared, not hours. With 3 days allowed, a delivery made on the 1st
            // is due by the 4th (1 + 3) and counts as late from the 5th. Canceled (-1) and
            // delivered (3 and up) ones are ruled out by the status.
            const QDateTime made = madeAt(d);
            return deliveryStatus(d) >= 0 && deliveryStatus(d) < 3 && made.isValid()
                && made.date().addDays(longest) < today;
        }));
    }

    // Partners, each count within the range when one is given.
    const auto inRange = [&](const QJsonObject &r) {
        // Without a range, undated records must count too, so the test is skipped rather than left
        // to holds(), which refuses an invalid time even when both ends are open.
        return (!range.from.isValid() && !range.to.isValid()) || range.holds(madeAt(r));
    };
    // The status is optional because 0 is a real one, that of the leads; nullopt means any. The
    // query's "customer_status" applies as well, so asking for leads with customer_status=1 counts
    // none.
    const auto customersOf = [&](std::optional<qint64> status) {
        return count("customers", [&, status](const QJsonObject &c) {
            return inRange(c) && customerStatus.keeps(c) && (!status || whole(c, "status") == *status);
        });
    };
    if (flag("customer"))
        out.insert(QStringLiteral("customers_count"), customersOf(std::nullopt));
    if (flag("prospect"))
        out.insert(QStringLiteral("prospects_count"), customersOf(1));
    if (flag("lead"))
        out.insert(QStringLiteral("leads_count"), customersOf(0));
    if (flag("suspended"))
        out.insert(QStringLiteral("suspended_customers_count"), customersOf(-1));
    // One flag brings three counts: suppliers, purchases and expenses. These test the range and
    // the status asked but not for -1, so without a status filter the canceled purchases and
    // expenses are part of the counts, though not of the period sums above.
    if (flag("supplier")) {
        out.insert(QStringLiteral("suppliers_count"),
            count("suppliers", [&](const QJsonObject &s) { return inRange(s) && supplierStatus.keeps(s); }));
        out.insert(QStringLiteral("purchases_count"),
            count("purchases", [&](const QJsonObject &p) { return inRange(p) && purchaseStatus.keeps(p); }));
        out.insert(QStringLiteral("expenses_count"),
            count("expenses", [&](const QJsonObject &e) { return inRange(e) && expenseStatus.keeps(e); }));
    }
    // The status is fixed at -1 here, so "supplier_status" has no say in this count.
    if (flag("suspended_supplier"))
        out.insert(QStringLiteral("suspended_suppliers_count"),
            count("suppliers", [&](const QJsonObject &s) { return inRange(s) && whole(s, "status") == -1; }));
    return out;
}

} // namespace sandbox

namespace sandbox {

namespace {

// The points of one chart, by the bucket's sort key: each its label (the
// number or the name), the total and the count.
class Chart
{
public:
    // The group is the query's "group_by" as it came. It decides both where addByTime puts a
    // record and how reply() sorts the points, so it is set once for the life of the chart.
    explicit Chart(QString group)
        : m_group(std::move(group))
    {
    }

    // Adds to the point under this key, creating it on first use. Records that share a key are
    // merged, and the label of the last one added stands.
    void add(const QString &sortKey, const QJsonValue &label, double amount, qint64 n)
    {
        // QMap's operator[] inserts a default point when the key is new, with total and count at
        // 0, so the additions below need no first case.
        Point &p = m_points[sortKey];
        p.label = label;
        p.total += amount;
        p.count += n;
    }
    // By the hour, the weekday (1 Monday), the day, the month, the year or
    // the status; false when the chart is grouped otherwise.
    bool addByTime(const QDateTime &at, qint64 status, double amount, qint64 n)
    {
        // Pads with zeros because the map sorts its keys as text: "2" would come after "10", while
        // "02" comes before it. A status is shifted by 10 first, so that -1 becomes "09" and sorts
        // ahead of 0 ("10") and 3 ("13") without a minus sign in the key.
        const auto number
            = [](int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); };
        // The buckets take one part of the time and drop the rest: sales at 14:05 on Monday and
        // 14:50 on Friday share the hour 14, and March of two years is one month. The window asked
        // is what keeps years or months apart.
        if (m_group == QLatin1String("hour"))
            add(number(at.time().hour(), 2), at.time().hour(), amount, n);
        else if (m_group == QLatin1String("day_of_week"))
            add(number(at.date().dayOfWeek(), 1), at.date().dayOfWeek(), amount, n);
        else if (m_group == QLatin1String("day_of_month") || m_group == QLatin1String("day"))
            add(number(at.date().day(), 2), at.date().day(), amount, n);
        else if (m_group == QLatin1String("month"))
            add(number(at.date().month(), 2), at.date().month(), amount, n);
        else if (m_group == QLatin1String("year"))
            add(number(at.date().year(), 4), at.date().year(), amount, n);
        else if (m_group == QLatin1String("status"))
            add(number(int(status + 10), 2), status, amount, n);
        else
            return false;
        // True tells the caller that the record has its place and must not be added again by name.
        return true;
    }
    // In time order for a time chart, else the largest first.
    Reply reply() const
    {
        // The map yields its points in key order, which is the time or status order thanks to the
        // padded keys.
        QList<Point> rows = m_points.values();
        // This list must name the same groups as addByTime. A group added there and not here would
        // come out sorted by its total instead of by time.
        const bool byTime = QStringList { QStringLiteral("hour"), QStringLiteral("day_of_week"),
            QStringLiteral("day_of_month"), QStringLiteral("day"), QStringLiteral("month"),
            QStringLiteral("year"), QStringLiteral("status") }
                                .contains(m_group);
        // The sort is stable, so points with equal totals stay in the order of their names.
        if (!byTime)
            std::stable_sort(
                rows.begin(), rows.end(), [](const Point &a, const Point &b) { return a.total > b.total; });
        QJsonArray out;
        // Label and title carry the same value. For a time chart it is a number, such as 14 for
        // the hour, not the padded key.
        for (const Point &p : rows)
            out.append(QJsonObject { { QStringLiteral("label"), p.label },
                { QStringLiteral("title"), p.label }, { QStringLiteral("total"), decimalText(p.total) },
                { QStringLiteral("count"), p.count } });
        return Reply::json(out);
    }

private:
    // One bar of the chart. The label is kept as a JSON value so that a number stays a number in
    // the reply.
    struct Point
    {
        QJsonValue label;
        double total = 0;
        qint64 count = 0;
    };
    QString m_group;
    // Has to be an ordered map: reply() relies on its key order and does not sort time charts
    // itself.
    QMap<QString, Point> m_points;
};

// Joins the list in "statuses" with the single "status", so a query may use either or both. An
// empty result means that nothing was asked, and the callers then apply their own default. The
// parse result is tested rather than the number, so that status=0 counts as asked.
QList<qint64> statusesOf(const Call &call)
{
    QList<qint64> statuses;
    for (const QJsonValue &v : readList(QJsonValue(call.arg(QStringLiteral("statuses")))))
        statuses.append(readWhole(v));
    bool single = false;
    const qint64 status = call.arg(QStringLiteral("status")).toLongLong(&single);
    if (single)
        statuses.append(status);
    return statuses;
}

// The query's window, with an absent or unreadable bound left open.
Span windowOf(const Call &call)
{
    return { queryTime(call, QStringLiteral("date_start")), queryTime(call, QStringLiteral("date_end")) };
}

} // namespace

// The order chart's points ("/orderproducts"): the shop's sales in the
// window asked, by time or status (Chart), or by branch, customer or
// product ("top_stock"); for a product the "count" is of units.
Reply Service::orderStatistics(const Call &call) const
{
    // A missing shop is refused before the permission is checked, since the permission is looked
    // up for that shop.
    const qint64 shopId = call.shopOfQuery();
    if (!shopId)
        return Reply::refuse(422, QStringLiteral("The shop field is required."));
    if (!can(call.userId, shopId, QStringLiteral("view-Order")))
        return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
    const QString group = call.arg(QStringLiteral("group_by"));
    const Span window = windowOf(call);
    const QList<qint64> statuses = statusesOf(call);
    Chart chart(group);
    // Gives an empty name when the record isn't held, and the branches below skip an empty name,
    // so such an order adds no point.
    const auto nameOf = [&](const char *store, qint64 id, const char *key) {
        const std::optional<QJsonObject> r = m_state.find(QString::fromLatin1(store), id);
        return r ? r->value(QString::fromLatin1(key)).toString() : QString();
    };
    for (const QJsonObject &o : m_state.records(QStringLiteral("orders"))) {
        if (whole(o, "shop_id") != shopId)
            continue;
        const qint64 status = whole(o, "status");
        // Without statuses, orders under 2 are left out, as in the sales figures of
        // shopStatistics. With some, just those listed pass, even 0 or -1.
        if (statuses.isEmpty() ? status < 2 : !statuses.contains(status))
            continue;
        const QDateTime at = madeAt(o);
        if (!window.holds(at))
            continue;
        const double total = decimal(o, "order_total");
        // The time and status groups are tried first. What goes on below is grouped by a name or
        // by something this chart doesn't know, in which case nothing is added and the reply is an
        // empty list.
        if (chart.addByTime(at, status, total, 1))
            continue;
        if (group == QLatin1String("warehouse")) {
            // The name is the key as well as the label, so two branches with the same name share
            // one point.
            const QString name = nameOf("warehouses", whole(o, "warehouse_id"), "name");
            if (!name.isEmpty())
                chart.add(name, name, total, 1);
        } else if (group == QLatin1String("customer")) {
            const QString name = nameOf("customers", whole(o, "customer_id"), "name");
            if (!name.isEmpty())
                chart.add(name, name, total, 1);
        } else if (group == QLatin1String("top_stock")) {
            // Here the lines are added and not the order, so one order can feed several points.
            // Two lines of the same product, 2 units at 500 in total and 3 units at 750, make one
            // point with a total of 1250 and a count of 5.
            for (const QJsonValue &v : o.value(QStringLiteral("products")).toArray()) {
                const QJsonObject line = v.toObject();
                const QString title = nameOf("products", whole(line, "product_id"), "title");
                if (!title.isEmpty())
                    chart.add(title, title, decimal(line, "total_price"), whole(line, "quantity"));
            }
        }
        // Promotions, sources, networks and campaigns: the demo's sales have none.
    }
    return chart.reply();
}

// Another list's chart: its records of the shop in the window asked, not
// canceled unless "statuses" or "status" asks for them, summed by `amount`
// (each counts 1 when none), by time or status, or by the record named in
// "<group>_id" (branch, supplier, customer, category, creator...), or by
// the product of its lines.
Reply Service::recordStatistics(
    const Call &call, const QString &store, const char *amount, const QString &permission) const
{
    // The same refusals as in orderStatistics, but with the permission handed in by the caller,
    // because it depends on the store.
    const qint64 shopId = call.shopOfQuery();
    if (!shopId)
        return Reply::refuse(422, QStringLiteral("The shop field is required."));
    if (!can(call.userId, shopId, permission))
        return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
    const QString group = call.arg(QStringLiteral("group_by"));
    const Span window = windowOf(call);
    const QList<qint64> statuses = statusesOf(call);
    // Maps the group asked to the store that holds the named record and to the field with its
    // name. It is built on the first call and shared by later ones, which is fine as it doesn't
    // change.
    static const QMap<QString, std::pair<const char *, const char *>> named {
        { QStringLiteral("warehouse"), { "warehouses", "name" } },
        { QStringLiteral("supplier"), { "suppliers", "name" } },
        { QStringLiteral("customer"), { "customers", "name" } },
        { QStringLiteral("category"), { "expense_categories", "name" } },
        { QStringLiteral("expense_category"), { "expense_categories", "name" } },
        { QStringLiteral("creator"), { "users", "name" } },
        { QStringLiteral("validator"), { "users", "name" } },
        { QStringLiteral("receiver"), { "users", "name" } },
        { QStringLiteral("city"), { "cities", "name" } },
    };
    Chart chart(group);
    for (const QJsonObject &r : m_state.records(store)) {
        if (whole(r, "shop_id") != shopId)
            continue;
        const qint64 status = whole(r, "status");
        // Unlike the order chart, just the canceled records (-1) are left out by default; statuses
        // 0 and 1 pass.
        if (statuses.isEmpty() ? status == -1 : !statuses.contains(status))
            continue;
        const QDateTime at = madeAt(r);
        if (!window.holds(at))
            continue;
        // A null `amount` makes the total a count, 1 per record. It must be tested before the
        // field is read.
        const double value = amount ? decimal(r, amount) : 1.0;
        if (chart.addByTime(at, status, value, 1))
            continue;
        if (const auto n = named.constFind(group); n != named.constEnd()) {
            // The id's field is the group with "_id" added: "supplier" reads "supplier_id". The
            // group "category" is the exception, as the records keep it under
            // "expense_category_id".
            const QString idKey = group == QLatin1String("category") ? QStringLiteral("expense_category_id")
                                                                     : group + QStringLiteral("_id");
            const auto of = m_state.find(QString::fromLatin1(n->first), readWhole(r.value(idKey)));
            // A record that points to nothing held, or names no one, adds no point.
            if (of) {
                const QString name = of->value(QString::fromLatin1(n->second)).toString();
                chart.add(name, name, value, 1);
            }
        } else if (group == QLatin1String("product") || group == QLatin1String("top_stock")) {
            for (const QJsonValue &v : r.value(QStringLiteral("products")).toArray()) {
                const QJsonObject line = v.toObject();
                // Lines name their product in one of two fields: "type_id" is taken when it isn't
                // 0, else "product_id".
                const qint64 productId = whole(line, "type_id") ?: whole(line, "product_id");
                const auto p = m_state.find(QStringLiteral("products"), productId);
                if (p) {
                    const QString title = p->value(QStringLiteral("title")).toString();
                    // The line's own total is used, since the record's amount covers all its lines
                    // and would be added once per line. The count is the units of the line, even
                    // when `amount` is null and the line weighs 1.
                    chart.add(
                        title, title, amount ? decimal(line, "total_amount") : 1.0, whole(line, "quantity"));
                }
            }
        }
    }
    return chart.reply();
}

// The visits' chart: the shop's own page seen, by time; or its products,
// collections or promotions seen ("group_by" the kind), by the item's title.
Reply Service::viewStatistics(const Call &call) const
{
    const qint64 shopId = call.shopOfQuery();
    if (!shopId)
        return Reply::refuse(422, QStringLiteral("The shop field is required."));
    // Membership of the shop is enough here; no named permission is asked, as the order and record
    // charts do.
    if (!memberOf(call.userId, shopId))
        return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
    const QString group = call.arg(QStringLiteral("group_by"));
    const Span window = windowOf(call);
    // From the kind of item to the store that holds it. The keys are also the values of a view's
    // "type", which is why the group can be compared with it directly below.
    static const QMap<QString, QString> items { { QStringLiteral("product"), QStringLiteral("products") },
        { QStringLiteral("collection"), QStringLiteral("collections") },
        { QStringLiteral("promotion"), QStringLiteral("promotions") } };
    const auto item = items.constFind(group);
    Chart chart(group);
    for (const QJsonObject &v : m_state.records(QStringLiteral("views"))) {
        if (whole(v, "shop_id") != shopId || !window.holds(madeAt(v)))
            continue;
        const QString type = v.value(QStringLiteral("type")).toString();
        // No item kind was asked, so this is a time chart of the shop's own page. Views of
        // anything else are passed over, and a group that addByTime doesn't know leaves the chart
        // empty.
        if (item == items.constEnd()) {
            if (type == QLatin1String("shop"))
                chart.addByTime(madeAt(v), 0, 1, 1);
            continue;
        }
        if (type != group)
            continue;
        // A view of an item that is no longer held has no title to stand under and is left out.
        // Items with the same title share one point.
        if (const auto seen = m_state.find(*item, whole(v, "type_id"))) {
            const QString title = seen->value(QStringLiteral("title")).toString();
            chart.add(title, title, 1, 1);
        }
    }
    return chart.reply();
}

// Builds the statement's rows from two sources: sales, returns and purchases come from
// shopStatistics, while the expenses are summed here, because they are needed by category.
QJsonObject Service::incomeStatement(qint64 shopId, const Call &call) const
{
    const QDate today = QDate::currentDate();
    Span range { queryTime(call, QStringLiteral("date_start")), queryTime(call, QStringLiteral("date_end")) };
    // Without a start date, the statement begins on 1 January of the current year.
    if (!range.from.isValid())
        range = { QDate(today.year(), 1, 1).startOfDay(), {} };
    // The year's figures, bounded by the period.
    Call period = call;
    // Switches on the "year" flag, without which shopStatistics would not insert the "year_" keys
    // read below.
    period.query.addQueryItem(QStringLiteral("year"), QStringLiteral("1"));
    // Added just when the query has none, so that the item isn't there twice. timeOf reads this
    // ISO text back as the same local moment.
    if (!call.query.hasQueryItem(QStringLiteral("date_start")))
        period.query.addQueryItem(QStringLiteral("date_start"), range.from.toString(Qt::ISODate));
    const QJsonObject f = shopStatistics(shopId, period);
    const double sales = readDecimal(f.value(QStringLiteral("year_sales")));
    const double returns = readDecimal(f.value(QStringLiteral("year_returns")));
    const double purchases = readDecimal(f.value(QStringLiteral("year_purchases")));

    // The expenses of the period by category, of the categories asked when
    // some are ("categories": a JSON list of ids).
    QList<qint64> asked;
    // Text that isn't a JSON list gives an empty array, and an empty list means that no category
    // was singled out, so the expenses of all of them count.
    for (const QJsonValue &v :
        QJsonDocument::fromJson(call.arg(QStringLiteral("categories")).toUtf8()).array())
        asked.append(readWhole(v));
    // Ordered by category id, which fixes the order of the rows in the reply.
    QMap<qint64, double> byCategory;
    for (const QJsonObject &e : m_state.records(QStringLiteral("expenses"))) {
        const qint64 category = whole(e, "expense_category_id");
        // Limiting the categories limits the total as well: expenses outside the ones asked are
        // missing from both the rows and the net profit.
        if (whole(e, "shop_id") != shopId || whole(e, "status") == -1 || !range.holds(madeAt(e))
            || (!asked.isEmpty() && !asked.contains(category)))
            continue;
        byCategory[category] += decimal(e, "amount");
    }
    double expenses = 0;
    for (const double sum : std::as_const(byCategory))
        expenses += sum;
    // With sales of 1000, returns of 100 and purchases of 300, the gross is 600; expenses of 150
    // then leave a net of 450.
    const double gross = sales - returns - purchases;
    const double net = gross - expenses;

    const QString shopPath = QStringLiteral("/businesses/%1/").arg(shopId);
    // One row of the statement. Money going out is handed in already negated, so that the values
    // can be read as a sum from top to bottom. `to` is the page the row leads to, empty when there
    // is none.
    const auto line = [](const char *type, const QString &title, double value, const QString &to = {},
                          const QString &valueColor = {}) {
        return QJsonObject { { QStringLiteral("type"), QLatin1String(type) },
            { QStringLiteral("title"), title }, { QStringLiteral("value"), decimalText(value) },
            { QStringLiteral("to"), to }, { QStringLiteral("title_color"), QString() },
            { QStringLiteral("value_color"), valueColor } };
    };
    // Zero takes the second colour, the same as a profit.
    const auto signColour
        = [](double v) { return v < 0 ? QStringLiteral("#E53935") : QStringLiteral("#43A047"); };
    const QJsonObject divider { { QStringLiteral("type"), QStringLiteral("divider") } };
    QJsonArray records { line("header", QStringLiteral("Sales"), sales, shopPath + QStringLiteral("orders")),
        line("list_item", QStringLiteral("Returns"), -returns, shopPath + QStringLiteral("returns")),
        line("list_item", QStringLiteral("Purchases"), -purchases, shopPath + QStringLiteral("purchases")),
        divider, line("header", QStringLiteral("Gross Profit"), gross, {}, signColour(gross)), divider,
        line("header", QStringLiteral("Expenses"), -expenses, shopPath + QStringLiteral("expenses")) };
    for (auto c = byCategory.cbegin(); c != byCategory.cend(); ++c) {
        // A category that is no longer held still gets its row, titled by its id, such as "#7", so
        // that the rows add up to the total of the expenses.
        const std::optional<QJsonObject> category
            = m_state.find(QStringLiteral("expense_categories"), c.key());
        records.append(line("list_item",
            category ? category->value(QStringLiteral("name")).toString()
                     : QStringLiteral("#%1").arg(c.key()),
            -c.value()));
    }
    // Looked up for its currency code; a shop that isn't held gets "XAF".
    const std::optional<QJsonObject> shop = m_state.find(QStringLiteral("shops"), shopId);
    // An open end means the statement runs up to today.
    const QDate last = range.to.isValid() ? range.to.date() : today;
    return QJsonObject { { QStringLiteral("period"),
                             call.query.hasQueryItem(QStringLiteral("date_start")) ? QStringLiteral("custom")
                                                                                   : QStringLiteral("year") },
        { QStringLiteral("period_start"), range.from.date().toString(Qt::ISODate) },
        { QStringLiteral("period_end"), last.toString(Qt::ISODate) },
        { QStringLiteral("currency_code"),
            shop ? shop->value(QStringLiteral("currency_code")).toString() : QStringLiteral("XAF") },
        { QStringLiteral("net_profit"), decimalText(net) }, { QStringLiteral("records"), records } };
}

// Takes the record by value and returns it with its figures added, so the held one stays as it is
// and the figures are computed anew at each call. A kind not listed comes back unchanged. `shopId`
// matters for a city alone; the other kinds go by the record's own id.
QJsonObject Service::withFigures(const QString &kind, QJsonObject record, qint64 shopId) const
{
    const qint64 id = whole(record, "id");
    // The records of `store` whose `key` names this one and that stand
    // (not canceled): how many, and what `amount` sums over them.
    const auto tally = [&](const char *store, const char *key, const char *amount) {
        qint64 n = 0;
        double sum = 0;
        for (const QJsonObject &r : m_state.records(QString::fromLatin1(store)))
            if (whole(r, key) == id && whole(r, "status") != -1) {
                ++n;
                sum += decimal(r, amount);
            }
        return std::pair { n, sum };
    };
    if (kind == QLatin1String("customer")) {
        // Orders of status 0 and 1 are in this tally, so it can exceed the customer's part of the
        // shop's sales, which start at status 2.
        const auto [n, sum] = tally("orders", "customer_id", "order_total");
        record.insert(QStringLiteral("orders_count"), n);
        record.insert(QStringLiteral("orders_sum"), decimalText(sum));
    } else if (kind == QLatin1String("supplier")) {
        const auto [n, sum] = tally("purchases", "supplier_id", "total_amount");
        record.insert(QStringLiteral("purchases_count"), n);
        record.insert(QStringLiteral("purchases_sum"), decimalText(sum));
        // Just the sum is wanted from this tally; the count is dropped.
        record.insert(
            QStringLiteral("expenses_sum"), decimalText(tally("expenses", "supplier_id", "amount").second));
    } else if (kind == QLatin1String("receiver")) {
        const auto [n, sum] = tally("deliveries", "receiver_id", "total_amount");
        record.insert(QStringLiteral("deliveries_count"), n);
        record.insert(QStringLiteral("deliveries_sum"), decimalText(sum));
    } else if (kind == QLatin1String("warehouse")) {
        record.insert(
            QStringLiteral("orders_sum"), decimalText(tally("orders", "warehouse_id", "order_total").second));
        double units = 0;
        for (const QJsonObject &s : m_state.records(QStringLiteral("stocks")))
            if (whole(s, "warehouse_id") == id)
                units += decimal(s, "level");
        record.insert(QStringLiteral("stocks_sum"), decimalText(units));
        // Its sales of each period, as the shop's: the orders paid or gone further.
        for (const auto &[period, first] : periodsUpTo(QDate::currentDate())) {
            const Span span { first.startOfDay(), {} };
            double sum = 0;
            for (const QJsonObject &o : m_state.records(QStringLiteral("orders")))
                if (whole(o, "warehouse_id") == id && whole(o, "status") >= 2 && span.holds(madeAt(o)))
                    sum += decimal(o, "order_total");
            record.insert(QStringLiteral("%1_sales").arg(QLatin1String(period)), decimalText(sum));
        }
    } else if (kind == QLatin1String("sell")) {
        // The product a listing offers, with what its branches hold now.
        QJsonObject offered = record.value(QStringLiteral("sellable")).toObject();
        // Listings of another type, and those without an embedded product, keep their "sellable"
        // as it is.
        if (record.value(QStringLiteral("type")).toString() == QLatin1String("product")
            && !offered.isEmpty()) {
            // `offered` is a copy, so the changed object has to be put back into the record for
            // the stock to show.
            offered.insert(QStringLiteral("stock"), unitsHeld(whole(offered, "id")));
            record.insert(QStringLiteral("sellable"), offered);
        }
    } else if (kind == QLatin1String("shop")) {
        // The lines its orders sold, those canceled left out: the shop's
        // own page shows them as its "Orders".
        qint64 lines = 0;
        // Lines are counted, not units or orders: an order with two lines adds 2, whatever their
        // quantities.
        for (const QJsonObject &o : m_state.records(QStringLiteral("orders")))
            if (whole(o, "shop_id") == id && whole(o, "status") != -1)
                lines += o.value(QStringLiteral("products")).toArray().size();
        record.insert(QStringLiteral("order_products_count"), lines);
    } else if (kind == QLatin1String("city")) {
        qint64 n = 0;
        // A shop id of 0 counts the deliveries of all shops to this city, another one just that
        // shop's. The status isn't looked at, so canceled deliveries are in the count.
        for (const QJsonObject &d : m_state.records(QStringLiteral("deliveries")))
            if (whole(d, "city_id") == id && (!shopId || whole(d, "shop_id") == shopId))
                ++n;
        record.insert(QStringLiteral("deliveries_count"), n);
    }
    return record;
}

} // namespace sandbox
