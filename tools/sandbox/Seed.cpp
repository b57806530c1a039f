// The demo seed: one shop with three branches and its month of trade, a
// second shop for a buyer's two-shop basket, staff with roles and a buyer.
// The same seed gives the same records each time (a fixed random seed), so
// the roads can name them.

#include "Fields.h"
#include "Rights.h"
#include "Service.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace sandbox {

namespace {

QJsonObject account(
    State &state, qint64 id, const QString &name, const QString &username, const QString &password)
{
    QByteArray salt(16, Qt::Uninitialized);
    for (char &c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    const QByteArray hash
        = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, 10000, 32);
    QJsonObject user { { QStringLiteral("id"), id }, { QStringLiteral("name"), name },
        { QStringLiteral("firstname"), name.section(QLatin1Char(' '), 0, 0) },
        { QStringLiteral("lastname"), name.section(QLatin1Char(' '), 1) },
        { QStringLiteral("username"), username },
        { QStringLiteral("email"), username + QStringLiteral("@demo.test") },
        { QStringLiteral("phone"), QStringLiteral("6770000%1").arg(id, 2, 10, QLatin1Char('0')) },
        { QStringLiteral("currency_code"), QStringLiteral("XAF") }, { QStringLiteral("city_id"), 1 },
        { QStringLiteral("password_salt"), QString::fromLatin1(salt.toHex()) },
        { QStringLiteral("password_hash"), QString::fromLatin1(hash.toHex()) } };
    state.put(QStringLiteral("users"), user);
    return QJsonObject { { QStringLiteral("name"), name }, { QStringLiteral("username"), username },
        { QStringLiteral("password"), password } };
}

QJsonArray photosOf(const QString &base, qint64 id)
{
    const QString url = QStringLiteral("%1/media/product-%2.png").arg(base).arg(id);
    return QJsonArray { QJsonObject { { QStringLiteral("id"), id },
        { QStringLiteral("name"), QStringLiteral("product-%1.png").arg(id) }, { QStringLiteral("url"), url },
        { QStringLiteral("thumbnail"), url }, { QStringLiteral("url300"), url },
        { QStringLiteral("type"), QStringLiteral("photo") } } };
}

QString stamp(const QDateTime &at)
{
    return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A moment `days` before today at `hour`, never later than now.
QString daysAgo(const QDateTime &now, int days, int hour)
{
    const QDateTime at(now.date().addDays(-days), QTime(hour, 15));
    return stamp(at < now ? at : now.addSecs(-60 * (days + 1)));
}

// The periods a list's figures and charts are read over, each up to now.
enum class Period { Today, Week, Month, Year };

// The `k`th moment of `period` before now that lies in no shorter period
// (a day of the week before today, of the month before Monday, of the year
// before the month), whatever day today is; when the calendar leaves no
// such day (a Monday has no earlier day of its week), one of the shorter
// period that is still in this one (`floor`: its first day). So that each
// period shows a record all year round.
QDateTime within(const QDateTime &now, Period period, int k, QDate floor = {})
{
    const QDate today = now.date();
    if (period == Period::Today) {
        const qint64 since = today.startOfDay().secsTo(now);
        return now.addSecs(-since * (k % 7 + 1) / 8);
    }
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    const QDate monthStart(today.year(), today.month(), 1);
    QDate first;
    QDate last;
    Period shorter = Period::Today;
    if (period == Period::Week) {
        first = monday;
        last = today.addDays(-1);
    } else if (period == Period::Month) {
        first = monthStart;
        last = monday.addDays(-1);
        shorter = Period::Week;
    } else {
        first = QDate(today.year(), 1, 1);
        last = std::min(monthStart, monday).addDays(-1);
        shorter = Period::Month;
    }
    floor = floor.isValid() ? floor : first;
    first = std::max(first, floor);
    if (first > last)
        return within(now, shorter, k, floor);
    const qint64 span = first.daysTo(last) + 1;
    return QDateTime(last.addDays(-(qint64(k) * 5 % span)), QTime(8 + k % 10, 20));
}

// The `k`th line of the books, `days` before today in the morning but
// kept within this year, so that the year's statement has its lines on its
// first days too (on the 1st of January every line falls on today). No two
// lines share a moment, and none is later than now.
QString bookDay(const QDateTime &now, int days, int k)
{
    const QDate today = now.date();
    const QDate day = today.addDays(-std::min<qint64>(days, QDate(today.year(), 1, 1).daysTo(today)));
    const QDateTime at(day, QTime(9, 15).addSecs(600 * k));
    return stamp(at < now ? at : within(now, Period::Today, k));
}

QString withinText(const QDateTime &now, Period period, int k)
{
    return stamp(within(now, period, k));
}

// The period of the `i`th of a kind's records: one of each in turn.
Period periodOf(int i)
{
    return Period(i % 4);
}

QJsonArray picture(const QString &base, const QString &name, qint64 id)
{
    const QString url = QStringLiteral("%1/media/%2.png").arg(base, name);
    return QJsonArray { QJsonObject { { QStringLiteral("id"), id },
        { QStringLiteral("name"), name + QStringLiteral(".png") }, { QStringLiteral("url"), url },
        { QStringLiteral("thumbnail"), url }, { QStringLiteral("url300"), url },
        { QStringLiteral("type"), QStringLiteral("photo") } } };
}

// An order line of the seed's order `orderId` (its first), for a delivery or a return.
QJsonObject firstLine(State &state, qint64 orderId)
{
    return state.find(QStringLiteral("orders"), orderId)
        ->value(QStringLiteral("products"))
        .toArray()
        .first()
        .toObject();
}

// The shop's books: expenses, purchases and their supplies, deliveries,
// returns and the owner's withdrawals, dated over the year with some of today.
void seedTrade(State &state, const QDateTime &now, const QStringList &names)
{
    const QStringList categories { QStringLiteral("Rent"), QStringLiteral("Electricity"),
        QStringLiteral("Transport") };
    for (int i = 0; i < categories.size(); ++i)
        state.put(QStringLiteral("expense_categories"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("name"), categories[i] },
                { QStringLiteral("description"), categories[i] }, { QStringLiteral("shop_id"), 1 } });
    const struct
    {
        int days;
        qint64 category;
        double amount;
        int status;
        const char *text;
    } expenses[] = { { 0, 3, 3500, 0, "Taxi for the Deido delivery" }, { 2, 2, 18000, 1, "Electricity bill" },
        { 10, 3, 5000, 1, "Fuel for the van" }, { 25, 1, 150000, 1, "Rent of the Akwa branch" },
        { 60, 1, 150000, 1, "Rent of the Akwa branch" }, { 120, 2, 21000, 1, "Electricity bill" },
        { 200, 3, 8000, -1, "Transport, canceled" } };
    int n = 0;
    for (const auto &e : expenses) {
        ++n;
        const QString when = bookDay(now, e.days, n);
        state.put(QStringLiteral("expenses"),
            QJsonObject { { QStringLiteral("id"), n },
                { QStringLiteral("reference_number"),
                    QStringLiteral("EXP-%1").arg(n, 3, 10, QLatin1Char('0')) },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("expense_category_id"), e.category },
                { QStringLiteral("amount"), e.amount },
                { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                { QStringLiteral("status"), e.status },
                { QStringLiteral("description"), QString::fromLatin1(e.text) },
                { QStringLiteral("payment_method"), QStringLiteral("CASH") },
                { QStringLiteral("date"), when }, { QStringLiteral("created_at"), when },
                { QStringLiteral("user_id"), 1 }, { QStringLiteral("creator_id"), 1 } });
    }

    // Purchases from the suppliers; the delivered ones came in as supplies.
    const struct
    {
        int days;
        qint64 supplier;
        int status;
        QList<std::pair<qint64, qint64>> lines; // product, quantity
    } purchases[] = { { 0, 1, 0, { { 1, 20 }, { 3, 30 } } }, { 3, 2, 1, { { 11, 48 }, { 13, 96 } } },
        { 12, 1, 2, { { 2, 24 }, { 6, 40 }, { 33, 25 } } }, { 40, 3, 2, { { 16, 12 }, { 24, 10 } } },
        { 150, 4, 2, { { 18, 12 }, { 19, 12 } } } };
    n = 0;
    qint64 batchId = 0;
    for (const auto &p : purchases) {
        ++n;
        // The validated purchase's first half comes in today, validated and
        // on its way (its stock not yet in); a delivered one came whole.
        const bool onItsWay = p.status == 1;
        const QString when = daysAgo(now, p.days, 8);
        // A supply is written up as its goods come in: it arrived when it was
        // made (the one on its way is expected today).
        const QString received = daysAgo(now, onItsWay ? 0 : qMax(0, p.days - 1), 15);
        QJsonArray lines;
        QJsonArray supplied;
        double total = 0;
        for (const auto &[productId, quantity] : p.lines) {
            const double unit = readDecimal(
                state.find(QStringLiteral("products"), productId)->value(QStringLiteral("cost_price")));
            const qint64 lineId = state.nextId(QStringLiteral("purchase_products"));
            total += unit * double(quantity);
            lines.append(QJsonObject { { QStringLiteral("id"), lineId }, { QStringLiteral("purchase_id"), n },
                { QStringLiteral("type"), QStringLiteral("product") },
                { QStringLiteral("type_id"), productId }, { QStringLiteral("quantity"), quantity },
                { QStringLiteral("unit_price"), unit },
                { QStringLiteral("total_amount"), unit * double(quantity) }, { QStringLiteral("shop_id"), 1 },
                { QStringLiteral("batch_items_count"), p.status == 2 ? quantity : 0 },
                { QStringLiteral("status"), 1 } });
            supplied.append(
                QJsonObject { { QStringLiteral("id"), state.nextId(QStringLiteral("batch_products")) },
                    { QStringLiteral("purchase_item_id"), lineId },
                    { QStringLiteral("type"), QStringLiteral("product") },
                    { QStringLiteral("type_id"), productId },
                    { QStringLiteral("quantity"), onItsWay ? quantity / 2 : quantity },
                    { QStringLiteral("total_amount"), unit * double(onItsWay ? quantity / 2 : quantity) },
                    { QStringLiteral("warehouse_id"), 1 }, { QStringLiteral("shop_id"), 1 },
                    { QStringLiteral("status"), 1 } });
        }
        state.put(QStringLiteral("purchases"),
            QJsonObject { { QStringLiteral("id"), n },
                { QStringLiteral("reference"), QStringLiteral("PU%1").arg(n, 5, 10, QLatin1Char('0')) },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("supplier_id"), p.supplier },
                { QStringLiteral("supplier"), *state.find(QStringLiteral("suppliers"), p.supplier) },
                { QStringLiteral("warehouse_id"), 1 },
                { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                { QStringLiteral("status"), p.status }, { QStringLiteral("products"), lines },
                { QStringLiteral("total_amount"), total }, { QStringLiteral("created_at"), when },
                // Dated as the purchase form dates every purchase, on the day
                // it was made; a delivered one on the day its goods came.
                { QStringLiteral("purchase_date"), when },
                { QStringLiteral("delivery_date"), p.status == 2 ? QJsonValue(received) : QJsonValue() },
                { QStringLiteral("creator_id"), 1 } });
        if (p.status == 2 || onItsWay)
            state.put(QStringLiteral("batches"),
                QJsonObject { { QStringLiteral("id"), ++batchId },
                    { QStringLiteral("reference"),
                        QStringLiteral("SU%1").arg(batchId, 5, 10, QLatin1Char('0')) },
                    { QStringLiteral("shop_id"), 1 }, { QStringLiteral("purchase_id"), n },
                    { QStringLiteral("supplier_id"), p.supplier }, { QStringLiteral("warehouse_id"), 1 },
                    { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                    { QStringLiteral("status"), onItsWay ? 1 : 3 }, { QStringLiteral("products"), supplied },
                    // Received by the owner, who validated them too.
                    { QStringLiteral("creator_id"), 1 }, { QStringLiteral("validator_id"), 1 },
                    { QStringLiteral("total_amount"), onItsWay ? total / 2 : total },
                    { QStringLiteral("created_at"), received },
                    { QStringLiteral("arrival_date"), received } });
    }

    // Deliveries: today's validated orders on their way, older ones delivered.
    const struct
    {
        qint64 order;
        int status;
        int days;
    } deliveries[] = { { 1, 0, 0 }, { 2, 1, 0 }, { 3, 2, 0 }, { 4, 0, 0 }, { 13, 3, 0 }, { 14, 3, 1 },
        { 20, 3, 4 }, { 30, 3, 9 }, { 40, 3, 15 }, { 210, 3, 60 }, { 50, -1, 6 } };
    n = 0;
    // Each delivery's receiver is its order's customer, kept once with the
    // shop's receivers.
    QHash<qint64, qint64> receiverOf;
    for (const auto &d : deliveries) {
        ++n;
        const QJsonObject order = *state.find(QStringLiteral("orders"), d.order);
        const qint64 customerId = readWhole(order.value(QStringLiteral("customer_id")));
        const QJsonObject customer = *state.find(QStringLiteral("customers"), customerId);
        if (!receiverOf.contains(customerId))
            receiverOf.insert(customerId,
                state.put(QStringLiteral("receivers"),
                    QJsonObject { { QStringLiteral("shop_id"), 1 },
                        { QStringLiteral("name"), customer.value(QStringLiteral("name")) },
                        { QStringLiteral("phone"), customer.value(QStringLiteral("phone")) },
                        { QStringLiteral("address"), customer.value(QStringLiteral("address")) },
                        { QStringLiteral("city_id"), n % 4 == 0 ? 2 : 1 }, { QStringLiteral("status"), 1 },
                        { QStringLiteral("created_at"), daysAgo(now, 90, 9) } }));
        QJsonArray lines;
        for (const QJsonValue &l : order.value(QStringLiteral("products")).toArray())
            lines.append(
                QJsonObject { { QStringLiteral("id"), state.nextId(QStringLiteral("delivery_products")) },
                    { QStringLiteral("order_product_id"), l[QStringLiteral("id")] },
                    // What the order line sells, at its price, as a delivery
                    // made from the order carries it.
                    { QStringLiteral("type"), l[QStringLiteral("type")] },
                    { QStringLiteral("type_id"), l[QStringLiteral("type_id")] },
                    { QStringLiteral("unit_price"), l[QStringLiteral("price")] },
                    { QStringLiteral("total_amount"), l[QStringLiteral("total_price")] },
                    { QStringLiteral("quantity"), l[QStringLiteral("quantity")] },
                    { QStringLiteral("status"), 1 } });
        const QString when
            = d.days == 0 ? order.value(QStringLiteral("created_at")).toString() : daysAgo(now, d.days, 10);
        QJsonObject delivery { { QStringLiteral("id"), n },
            { QStringLiteral("reference"), QStringLiteral("DL%1").arg(n, 5, 10, QLatin1Char('0')) },
            { QStringLiteral("shop_id"), 1 }, { QStringLiteral("order_id"), d.order },
            { QStringLiteral("warehouse_id"), order.value(QStringLiteral("warehouse_id")) },
            { QStringLiteral("status"), d.status },
            { QStringLiteral("receiver_id"), receiverOf.value(customerId) },
            { QStringLiteral("customer_name"), customer.value(QStringLiteral("name")) },
            { QStringLiteral("address"), customer.value(QStringLiteral("address")) },
            { QStringLiteral("delivery_type"), QStringLiteral("home") },
            // Most go within Douala, every fourth to Yaounde.
            { QStringLiteral("city_id"), n % 4 == 0 ? 2 : 1 }, { QStringLiteral("transport"), 1000 },
            { QStringLiteral("currency_code"), QStringLiteral("XAF") }, { QStringLiteral("products"), lines },
            { QStringLiteral("total"), order.value(QStringLiteral("order_total")) },
            { QStringLiteral("total_amount"), order.value(QStringLiteral("order_total")) },
            { QStringLiteral("created_at"), when }, { QStringLiteral("creator_id"), 1 } };
        if (d.status == 3)
            delivery.insert(
                QStringLiteral("delivered_date"), d.days == 0 ? stamp(now) : daysAgo(now, d.days, 16));
        state.put(QStringLiteral("deliveries"), delivery);
    }

    // Returns: one item of an order each, back at the counter.
    const struct
    {
        qint64 order;
        int status;
        int days;
    } returns[] = { { 5, 0, 0 }, { 22, 1, 3 }, { 35, 3, 12 }, { 220, 3, 90 } };
    n = 0;
    for (const auto &r : returns) {
        ++n;
        const QJsonObject line = firstLine(state, r.order);
        const double price = readDecimal(line.value(QStringLiteral("price")));
        const QJsonObject order = *state.find(QStringLiteral("orders"), r.order);
        state.put(QStringLiteral("returns"),
            QJsonObject { { QStringLiteral("id"), n }, { QStringLiteral("shop_id"), 1 },
                { QStringLiteral("order_id"), r.order },
                { QStringLiteral("warehouse_id"), order.value(QStringLiteral("warehouse_id")) },
                { QStringLiteral("customer_id"), order.value(QStringLiteral("customer_id")) },
                { QStringLiteral("status"), r.status },
                { QStringLiteral("description"),
                    QStringLiteral("%1 came back unopened.")
                        .arg(names.value(readWhole(line.value(QStringLiteral("product_id"))) - 1)) },
                { QStringLiteral("payment_method"), QStringLiteral("CASH") },
                { QStringLiteral("products"),
                    QJsonArray { QJsonObject { { QStringLiteral("id"), n },
                        { QStringLiteral("order_item_id"), line[QStringLiteral("id")] },
                        { QStringLiteral("quantity"), 1 }, { QStringLiteral("total_amount"), price },
                        { QStringLiteral("type"), QStringLiteral("product") },
                        { QStringLiteral("type_id"), line[QStringLiteral("product_id")] },
                        { QStringLiteral("shop_id"), 1 }, { QStringLiteral("status"), 1 } } } },
                { QStringLiteral("total"), price }, { QStringLiteral("total_amount"), price },
                { QStringLiteral("created_at"),
                    r.days == 0 ? stamp(now.addSecs(-30)) : daysAgo(now, r.days, 11) },
                { QStringLiteral("creator_id"), 1 } });
    }

    // The owner's wallet and what was taken out of it.
    QJsonObject &owner = state.kind(QStringLiteral("users"))[1];
    owner.insert(QStringLiteral("balance"), 85000);
    const struct
    {
        double amount;
        int status;
        Period period;
    } withdraws[] = { { 50000, 1, Period::Year }, { 20000, 1, Period::Month }, { 25000, 0, Period::Week },
        { 10000, 0, Period::Today } };
    n = 0;
    for (const auto &w : withdraws)
        state.put(QStringLiteral("withdraws"),
            QJsonObject { { QStringLiteral("user_id"), 1 }, { QStringLiteral("amount"), w.amount },
                { QStringLiteral("tax"), 0 }, { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                { QStringLiteral("tel"), QStringLiteral("677000001") },
                { QStringLiteral("type"), QStringLiteral("MTNMOMO") }, { QStringLiteral("status"), w.status },
                { QStringLiteral("created_at"), withinText(now, w.period, ++n) } });
}

// The buyer's side: wishes, collections, the feed, a follow, a gift idea,
// notifications, reviews, visits of the shop and three conversations.
void seedSocial(State &state, const QDateTime &now, const QStringList &names)
{
    const QString base = QStringLiteral("@base@");
    const QList<std::pair<qint64, qint64>> wishes { { 4, 8 }, { 4, 19 }, { 4, 28 }, { 4, 38 }, { 2, 12 },
        { 3, 26 }, { 5, 7 } };
    int n = 0;
    for (const auto &[user, productId] : wishes)
        state.put(QStringLiteral("wishes"),
            QJsonObject { { QStringLiteral("id"), ++n }, { QStringLiteral("user_id"), user },
                { QStringLiteral("type"), QStringLiteral("product") },
                { QStringLiteral("type_id"), productId },
                { QStringLiteral("description"), names.value(productId - 1) },
                { QStringLiteral("status"), 1 },
                { QStringLiteral("created_at"), withinText(now, periodOf(n), n) } });
    state.put(QStringLiteral("wills"),
        QJsonObject { { QStringLiteral("wish_id"), 1 }, { QStringLiteral("user_id"), 1 },
            { QStringLiteral("status"), 1 }, { QStringLiteral("created_at"), daysAgo(now, 1, 19) } });

    const struct
    {
        const char *title;
        const char *text;
        qint64 shop;
        qint64 user;
        double price;
        QList<qint64> products;
    } collections[] = {
        { "Breakfast box", "Coffee, milk, bread, eggs and butter for the week.", 1, 1, 9500,
            { 7, 8, 37, 38, 40 } },
        { "Cleaning kit", "Soap, detergent, a bucket and a broom.", 1, 1, 4000, { 15, 16, 24, 25 } },
        { "Party pack", "Soda, malt drinks, biscuits and candles.", 1, 1, 5500, { 13, 14, 36, 20 } },
        { "My birthday list", "What I would love this year.", 0, 4, 0, { 19, 22, 28 } },
    };
    n = 0;
    for (const auto &c : collections) {
        ++n;
        QJsonArray ids;
        for (qint64 id : c.products)
            ids.append(id);
        QJsonObject collection { { QStringLiteral("id"), n },
            { QStringLiteral("title"), QString::fromLatin1(c.title) },
            { QStringLiteral("description"), QString::fromLatin1(c.text) },
            { QStringLiteral("shop_id"), c.shop }, { QStringLiteral("user_id"), c.user },
            { QStringLiteral("currency_code"), QStringLiteral("XAF") }, { QStringLiteral("status"), 1 },
            { QStringLiteral("stock"), 10 }, { QStringLiteral("product_ids"), ids },
            { QStringLiteral("photos"), picture(base, QStringLiteral("collection-%1").arg(n), 100 + n) },
            { QStringLiteral("created_at"), withinText(now, periodOf(n - 1), n) } };
        if (c.price > 0)
            collection.insert(QStringLiteral("price"), c.price);
        state.put(QStringLiteral("collections"), collection);
    }

    // The feed: the shop's boxes and a dozen of its listings.
    n = 0;
    for (qint64 id = 1; id <= 3; ++id)
        state.put(QStringLiteral("feeds"),
            QJsonObject { { QStringLiteral("id"), ++n },
                { QStringLiteral("type"), QStringLiteral("collection") }, { QStringLiteral("type_id"), id },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("user_id"), 1 },
                { QStringLiteral("status"), 1 }, { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                { QStringLiteral("price"),
                    state.find(QStringLiteral("collections"), id)->value(QStringLiteral("price")) } });
    for (qint64 id = 1; id <= 12; ++id) {
        const QJsonObject p = *state.find(QStringLiteral("products"), id);
        state.put(QStringLiteral("feeds"),
            QJsonObject { { QStringLiteral("id"), ++n },
                { QStringLiteral("type"), QStringLiteral("product") }, { QStringLiteral("type_id"), id },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("user_id"), 1 },
                { QStringLiteral("status"), 1 }, { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                { QStringLiteral("price"), p.value(QStringLiteral("price")) },
                { QStringLiteral("stock"), 50 },
                { QStringLiteral("description"), p.value(QStringLiteral("title")) } });
    }
    // The buyer follows both shops and a box; the cashier follows the market.
    const struct
    {
        qint64 user;
        const char *type;
        qint64 id;
    } follows[] = { { 4, "shop", 1 }, { 4, "shop", 2 }, { 4, "collection", 1 }, { 2, "shop", 1 } };
    n = 0;
    for (const auto &f : follows) {
        ++n;
        state.put(QStringLiteral("follows"),
            QJsonObject { { QStringLiteral("user_id"), f.user },
                { QStringLiteral("type"), QString::fromLatin1(f.type) }, { QStringLiteral("type_id"), f.id },
                { QStringLiteral("status"), 1 },
                { QStringLiteral("created_at"), withinText(now, periodOf(n), n) } });
    }
    state.put(QStringLiteral("gifts"),
        QJsonObject { { QStringLiteral("user_id"), 4 }, { QStringLiteral("receiver_id"), 2 },
            { QStringLiteral("status"), 1 },
            { QStringLiteral("info"), QStringLiteral("For Bruno's birthday") },
            { QStringLiteral("budget"), 10000 }, { QStringLiteral("duration"), 24 },
            { QStringLiteral("duration_unit"), QStringLiteral("H") },
            { QStringLiteral("created_at"), daysAgo(now, 2, 20) } });

    const struct
    {
        qint64 user;
        const char *title;
        const char *body;
        const char *type;
        qint64 id;
        int days;
    } notes[] = {
        { 4, "Demo Market answered you", "Amina: yes, the rice is in stock at Akwa.", "App\\Models\\Chat", 1,
            0 },
        { 4, "Flash sale today", "Friday flash sale: 500 off at Demo Market.", "App\\Models\\Promotion", 2,
            0 },
        { 4, "A wish came true", "Amina will offer you the Coffee 250 g you wished for.", "App\\Models\\Wish",
            1, 1 },
        { 1, "New order D00012", "A counter sale of today at a branch.", "App\\Models\\Order", 12, 0 },
        { 1, "New review", "Daniel gave Rice 5 kg five stars.", "App\\Models\\Review", 1, 1 },
        { 1, "Supply received", "SU00001 is in the Akwa stock.", "App\\Models\\Batch", 1, 11 },
    };
    for (const auto &note : notes)
        state.put(QStringLiteral("notifications"),
            QJsonObject { { QStringLiteral("user_id"), note.user }, { QStringLiteral("to"), QString() },
                { QStringLiteral("title"), QString::fromLatin1(note.title) },
                { QStringLiteral("body"), QString::fromLatin1(note.body) },
                { QStringLiteral("content_type"), QStringLiteral("text") },
                { QStringLiteral("avatar"), QString() },
                { QStringLiteral("notifiable_type"), QString::fromLatin1(note.type) },
                { QStringLiteral("notifiable_id"), note.id },
                { QStringLiteral("created_at"),
                    note.days == 0 ? stamp(now.addSecs(-600)) : daysAgo(now, note.days, 9) } });

    const struct
    {
        qint64 user;
        qint64 product;
        double score;
        const char *text;
    } reviews[] = { { 4, 1, 5, "Good rice, no stones." }, { 2, 1, 4, "Fair price for 5 kg." },
        { 4, 8, 5, "Strong and fresh." }, { 3, 2, 4, "Clear oil." },
        { 4, 28, 3, "Heavy, but it cooks well." }, { 2, 16, 5, "Cleans well." } };
    n = 0;
    for (const auto &r : reviews)
        state.put(QStringLiteral("reviews"),
            QJsonObject { { QStringLiteral("id"), ++n }, { QStringLiteral("user_id"), r.user },
                { QStringLiteral("type"), QStringLiteral("product") },
                { QStringLiteral("type_id"), r.product }, { QStringLiteral("score"), r.score },
                { QStringLiteral("description"), QString::fromLatin1(r.text) },
                { QStringLiteral("status"), 1 },
                { QStringLiteral("created_at"), withinText(now, periodOf(n), n) } });

    // Visits of the shop and of its products, boxes and promotions: some of
    // today, most of the month, a few over the year.
    QRandomGenerator random(20241130);
    const qint64 sinceMidnight = qMax<qint64>(1, now.date().startOfDay().secsTo(now));
    for (int i = 0; i < 240; ++i) {
        const qint64 back = i < 20 ? sinceMidnight * (20 - i) / 21
            : i < 200              ? qint64(random.bounded(30 * 24 * 3600))
                                   : qint64(random.bounded(330 * 24 * 3600));
        const int kind = i % 4;
        const QString type = kind == 0 ? QStringLiteral("shop")
            : kind == 1                ? QStringLiteral("product")
            : kind == 2                ? QStringLiteral("collection")
                        : (i % 8 == 3 ? QStringLiteral("promotion") : QStringLiteral("product"));
        const qint64 typeId = type == QLatin1String("shop") ? 1
            : type == QLatin1String("collection")           ? 1 + random.bounded(3)
            : type == QLatin1String("promotion")            ? 1 + random.bounded(2)
                                                            : 1 + random.bounded(12);
        state.put(QStringLiteral("views"),
            QJsonObject { { QStringLiteral("type"), type }, { QStringLiteral("type_id"), typeId },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("user_id"), 4 },
                { QStringLiteral("city_id"), 1 }, { QStringLiteral("country_id"), 1 },
                { QStringLiteral("created_at"), stamp(now.addSecs(-back)) } });
    }

    // Three conversations of the buyer with the shop's owner.
    const struct
    {
        const char *type;
        qint64 id;
        QList<std::pair<qint64, const char *>> lines; // who, what
    } chats[] = {
        { "product", 1,
            { { 4, "Is the Rice 5 kg still available?" }, { 1, "Yes, at Akwa and Bonapriso." },
                { 4, "Can you keep two bags for me until tonight?" }, { 1, "Done, under your name." } } },
        { "product", 8, { { 4, "Is the coffee ground or in beans?" }, { 1, "Ground, 250 g packs." } } },
        { "shop", 1,
            { { 4, "Do you deliver to Deido on Sundays?" }, { 1, "Yes, from 10 to 14." },
                { 4, "Great, thank you!" } } },
    };
    n = 0;
    for (const auto &c : chats) {
        ++n;
        // Started this month, this week and today; its messages five
        // minutes apart, or closer when that would pass now.
        const QDateTime started = within(now, Period(3 - n), n);
        const qsizetype lines = c.lines.size();
        const qint64 step = qMin<qint64>(300, started.secsTo(now) / (lines + 1));
        state.put(QStringLiteral("chats"),
            QJsonObject { { QStringLiteral("id"), n },
                { QStringLiteral("type"), QString::fromLatin1(c.type) }, { QStringLiteral("type_id"), c.id },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("creator_id"), 4 },
                { QStringLiteral("status"), 1 }, { QStringLiteral("user_ids"), QJsonArray { 4, 1 } },
                { QStringLiteral("created_at"), stamp(started) },
                { QStringLiteral("updated_at"), stamp(started.addSecs(step * lines)) } });
        int m = 0;
        for (const auto &[who, text] : c.lines)
            state.put(QStringLiteral("messages"),
                QJsonObject { { QStringLiteral("chat_id"), n }, { QStringLiteral("user_id"), who },
                    { QStringLiteral("type"), QStringLiteral("text") },
                    { QStringLiteral("text"), QString::fromUtf8(text) }, { QStringLiteral("status"), 1 },
                    { QStringLiteral("created_at"), stamp(started.addSecs(step * ++m)) } });
    }
}

// The buyer's basket placed earlier this month: one cart of the market,
// its group paid by mobile money, its order delivered, as a checkout
// leaves them. The buyer's basket of today starts empty.
void seedPlacedBasket(State &state, const QDateTime &now)
{
    const QString when = withinText(now, Period::Month, 2);
    const qint64 groupId = state.nextId(QStringLiteral("groups"));
    const qint64 cartId = state.nextId(QStringLiteral("carts"));
    const qint64 orderId = state.nextId(QStringLiteral("orders"));
    QJsonArray cartLines;
    QJsonArray orderLines;
    double total = 0;
    for (const auto &[productId, quantity] : { std::pair<qint64, qint64> { 1, 2 }, { 8, 1 } }) {
        const double price
            = readDecimal(state.find(QStringLiteral("products"), productId)->value(QStringLiteral("price")));
        total += price * quantity;
        const QJsonObject line { { QStringLiteral("product_id"), productId },
            { QStringLiteral("type"), QStringLiteral("product") }, { QStringLiteral("type_id"), productId },
            { QStringLiteral("quantity"), quantity }, { QStringLiteral("price"), price },
            { QStringLiteral("total_price"), price * quantity }, { QStringLiteral("shop_id"), 1 },
            { QStringLiteral("user_id"), 4 }, { QStringLiteral("status"), 1 } };
        const qint64 cartLineId = state.nextId(QStringLiteral("cart_products"));
        QJsonObject inCart = line;
        inCart.insert(QStringLiteral("id"), cartLineId);
        inCart.insert(QStringLiteral("cart_id"), cartId);
        inCart.insert(QStringLiteral("group_id"), groupId);
        cartLines.append(inCart);
        QJsonObject inOrder = line;
        inOrder.insert(QStringLiteral("id"), state.nextId(QStringLiteral("order_products")));
        inOrder.insert(QStringLiteral("cart_product_id"), cartLineId);
        inOrder.insert(QStringLiteral("order_id"), orderId);
        inOrder.insert(QStringLiteral("warehouse_id"), 1);
        orderLines.append(inOrder);
    }
    const double fee = 1000; // the normal speed in the shop's city
    state.put(QStringLiteral("carts"),
        QJsonObject { { QStringLiteral("id"), cartId }, { QStringLiteral("user_id"), 4 },
            { QStringLiteral("shop_id"), 1 }, { QStringLiteral("group_id"), groupId },
            { QStringLiteral("status"), 1 }, { QStringLiteral("currency_code"), QStringLiteral("XAF") },
            { QStringLiteral("products"), cartLines }, { QStringLiteral("total"), total },
            { QStringLiteral("created_at"), when } });
    state.put(QStringLiteral("orders"),
        QJsonObject { { QStringLiteral("id"), orderId },
            { QStringLiteral("reference"), QStringLiteral("W%1").arg(orderId, 6, 10, QLatin1Char('0')) },
            { QStringLiteral("shop_id"), 1 }, { QStringLiteral("warehouse_id"), 1 },
            { QStringLiteral("user_id"), 4 }, { QStringLiteral("group_id"), groupId },
            { QStringLiteral("cart_id"), cartId }, { QStringLiteral("currency_code"), QStringLiteral("XAF") },
            { QStringLiteral("status"), 6 }, { QStringLiteral("payment_method"), QStringLiteral("MTNMOMO") },
            { QStringLiteral("payment_completed"), 1 }, { QStringLiteral("products"), orderLines },
            { QStringLiteral("total"), total }, { QStringLiteral("transport"), fee },
            { QStringLiteral("order_total"), total + fee },
            { QStringLiteral("address"), QStringLiteral("Rue 12") }, { QStringLiteral("city_id"), 1 },
            { QStringLiteral("delivery_type"), QStringLiteral("home") },
            { QStringLiteral("created_at"), when }, { QStringLiteral("updated_at"), when },
            { QStringLiteral("stock_taken"), true } });
    const qint64 paymentId = state.put(QStringLiteral("payments"),
        QJsonObject { { QStringLiteral("amount"), total + fee },
            { QStringLiteral("operator"), QStringLiteral("MTNMOMO") },
            { QStringLiteral("phone"), QStringLiteral("677000004") },
            { QStringLiteral("currency_code"), QStringLiteral("XAF") },
            { QStringLiteral("payable_id"), groupId },
            { QStringLiteral("payable_type"), QStringLiteral("App\\Models\\Group") },
            { QStringLiteral("status"), 2 }, { QStringLiteral("created_at"), when },
            { QStringLiteral("user_id"), 4 } });
    state.put(QStringLiteral("groups"),
        QJsonObject { { QStringLiteral("id"), groupId }, { QStringLiteral("user_id"), 4 },
            { QStringLiteral("status"), 2 }, { QStringLiteral("currency_code"), QStringLiteral("XAF") },
            { QStringLiteral("delivery_type"), QStringLiteral("home") },
            { QStringLiteral("delivery_speed"), QStringLiteral("NORMAL") },
            { QStringLiteral("payment_method"), QStringLiteral("MTNMOMO") },
            { QStringLiteral("payment_type"), QStringLiteral("ADVANCED") },
            { QStringLiteral("payment_phone"), QStringLiteral("677000004") },
            { QStringLiteral("contact_phone"), QStringLiteral("677000004") },
            { QStringLiteral("customer_name"), QStringLiteral("Daniel Buyer") },
            { QStringLiteral("address"), QStringLiteral("Rue 12") }, { QStringLiteral("city_id"), 1 },
            { QStringLiteral("total"), total }, { QStringLiteral("transport"), fee },
            { QStringLiteral("group_total"), total + fee },
            { QStringLiteral("order_ids"), QJsonArray { orderId } },
            { QStringLiteral("payment_id"), paymentId }, { QStringLiteral("created_at"), when } });
}

// What the seeded sales took out of each branch's stock, as the service
// books an order's goods when it is paid: each line leaves its branch's
// stock of its product. A stock's level is what is left, so what came in
// (the opening stock, the supplies received, the goods brought back) is the
// level and what went out. Each is a movement of the stock's history: the
// opening stock, on the day of the first sale, then each sale's lines.
void seedStockMovements(State &state)
{
    auto &stocks = state.kind(QStringLiteral("stocks"));
    QHash<std::pair<qint64, qint64>, qint64> stockOf; // (product, branch) -> stock id
    for (const QJsonObject &s : std::as_const(stocks))
        if (s.value(QStringLiteral("stockable_type")).toString() == QLatin1String("product"))
            stockOf.insert({ readWhole(s.value(QStringLiteral("stockable_id"))),
                               readWhole(s.value(QStringLiteral("warehouse_id"))) },
                readWhole(s.value(QStringLiteral("id"))));
    struct Taken
    {
        qint64 stock;
        qint64 quantity;
        double total;
        QString reference;
        QString at;
    };
    QList<Taken> taken;
    QHash<qint64, qint64> out; // stock id -> units the sales took
    QString first;
    for (QJsonObject &o : state.kind(QStringLiteral("orders"))) {
        // Each line names the stock it leaves, as a counter sale's does.
        QJsonArray lines = o.value(QStringLiteral("products")).toArray();
        for (QJsonValueRef v : lines) {
            QJsonObject line = v.toObject();
            const qint64 branch = readWhole(line.value(QStringLiteral("warehouse_id")))
                ?: readWhole(o.value(QStringLiteral("warehouse_id")));
            if (const qint64 stock
                = stockOf.value({ readWhole(line.value(QStringLiteral("product_id"))), branch }))
                line.insert(QStringLiteral("stock_id"), stock);
            v = line;
        }
        o.insert(QStringLiteral("products"), lines);
        if (!o.value(QStringLiteral("stock_taken")).toBool())
            continue;
        const QString at = o.value(QStringLiteral("created_at")).toString();
        if (first.isEmpty() || at < first)
            first = at;
        for (const QJsonValue &v : std::as_const(lines)) {
            const QJsonObject line = v.toObject();
            const qint64 stock = readWhole(line.value(QStringLiteral("stock_id")));
            if (!stocks.contains(stock))
                continue;
            const qint64 quantity = readWhole(line.value(QStringLiteral("quantity")));
            taken.append({ stock, quantity, readDecimal(line.value(QStringLiteral("total_price"))),
                o.value(QStringLiteral("reference")).toString(), at });
            out[stock] += quantity;
        }
    }
    std::sort(taken.begin(), taken.end(), [](const Taken &a, const Taken &b) { return a.at < b.at; });
    const QString opening = first.isEmpty() ? nowText() : first;
    for (QJsonObject &s : stocks) {
        const qint64 in = readWhole(s.value(QStringLiteral("level")))
            + out.value(readWhole(s.value(QStringLiteral("id"))));
        for (const char *key : { "level", "stock_in", "stock_out" })
            s.insert(QString::fromLatin1(key), 0);
        if (in > 0)
            moveStock(state, s, in, QStringLiteral("Opening stock"), 1, opening);
    }
    for (const Taken &t : std::as_const(taken)) {
        QJsonObject &s = stocks[t.stock];
        moveStock(state, s, -t.quantity, QStringLiteral("Order %1").arg(t.reference), 1, t.at);
        s.insert(QStringLiteral("sales"), readDecimal(s.value(QStringLiteral("sales"))) + t.total);
    }
}

} // namespace

QJsonArray seedDemo(State &state)
{
    const QString base = QStringLiteral("@base@");
    state.clear();
    QRandomGenerator random(20240501);
    QJsonArray accounts;
    accounts.append(account(
        state, 1, QStringLiteral("Amina Owner"), QStringLiteral("owner"), QStringLiteral("demo-owner")));
    accounts.append(account(state, 2, QStringLiteral("Bruno Cashier"), QStringLiteral("cashier"),
        QStringLiteral("demo-cashier")));
    accounts.append(account(state, 3, QStringLiteral("Chantal Stock"), QStringLiteral("stockkeeper"),
        QStringLiteral("demo-stock")));
    accounts.append(account(
        state, 4, QStringLiteral("Daniel Buyer"), QStringLiteral("buyer"), QStringLiteral("demo-buyer")));
    account(
        state, 5, QStringLiteral("Esther Corner"), QStringLiteral("corner"), QStringLiteral("demo-corner"));
    for (QJsonValueRef a : accounts) {
        QJsonObject o = a.toObject();
        o.insert(QStringLiteral("role"), o.value(QStringLiteral("username")));
        a = o;
    }

    // The cities and market zones the shops stand in, as the shop's reply
    // names them.
    const QStringList cityNames { QStringLiteral("Douala"), QStringLiteral("Yaounde") };
    const QStringList zoneNames { QStringLiteral("Akwa"), QStringLiteral("Mokolo") };
    // The country both shops stand in: it gives a shop its currency, and a
    // shop is saved only with one.
    const QJsonObject country { { QStringLiteral("id"), 1 }, { QStringLiteral("code"), QStringLiteral("CM") },
        { QStringLiteral("name"), QStringLiteral("Cameroon") },
        { QStringLiteral("currency"), QStringLiteral("XAF") },
        { QStringLiteral("timezones"), QJsonArray { QStringLiteral("Africa/Douala") } },
        { QStringLiteral("status"), 1 } };
    state.put(QStringLiteral("countries"), country);
    const auto shop = [&](qint64 id, const QString &title, qint64 owner, qint64 city) {
        const QJsonObject place { { QStringLiteral("id"), city },
            { QStringLiteral("name"), cityNames[city - 1] }, { QStringLiteral("country_id"), 1 } };
        const QJsonObject zone { { QStringLiteral("id"), city },
            { QStringLiteral("name"), zoneNames[city - 1] }, { QStringLiteral("city_id"), city },
            { QStringLiteral("country_id"), 1 } };
        state.put(QStringLiteral("shops"),
            QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("title"), title },
                { QStringLiteral("slug"), title.toLower().replace(u' ', u'-') },
                { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                { QStringLiteral("user_id"), owner }, { QStringLiteral("city_id"), city },
                { QStringLiteral("city"), place }, { QStringLiteral("zone_id"), city },
                { QStringLiteral("zone"), zone }, { QStringLiteral("country_id"), 1 },
                { QStringLiteral("country"), country },
                { QStringLiteral("phone"), QStringLiteral("699000%1").arg(id) },
                { QStringLiteral("address"),
                    QStringLiteral("Rue %1, %2").arg(id * 7).arg(cityNames[city - 1]) },
                { QStringLiteral("status"), 1 }, { QStringLiteral("verified"), 1 },
                { QStringLiteral("warehouses_count"), id == 1 ? 3 : 1 },
                { QStringLiteral("image"), QStringLiteral("%1/media/shop-%2.png").arg(base).arg(id) },
                // Its front, which the shop's card shows; the image is its logo.
                { QStringLiteral("photos"), picture(base, QStringLiteral("front-%1").arg(id), 200 + id) } });
    };
    shop(1, QStringLiteral("Demo Market"), 1, 1);
    shop(2, QStringLiteral("Corner Store"), 5, 2);
    // The market's slides: each opens the page it advertises.
    const QList<std::pair<QString, QString>> slides { { QStringLiteral("Fresh this week"),
                                                          QStringLiteral("/shops/1/products") },
        { QStringLiteral("Boxes for every day"), QStringLiteral("/collections") },
        { QStringLiteral("Visit Demo Market"), QStringLiteral("/shop/details/1") } };
    for (qsizetype i = 0; i < slides.size(); ++i) {
        const QString url = QStringLiteral("%1/media/slide-%2.png").arg(base).arg(i + 1);
        state.put(QStringLiteral("slides"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("name"), slides[i].first },
                { QStringLiteral("url"), url }, { QStringLiteral("thumbnail"), url },
                { QStringLiteral("path"), QStringLiteral("slide-%1.png").arg(i + 1) },
                { QStringLiteral("to"), slides[i].second } });
    }
    // The shop-creation wizard's pictures of its steps.
    const QStringList tutorials { QStringLiteral("Name your shop"), QStringLiteral("Add your products"),
        QStringLiteral("Share your shop") };
    for (int i = 0; i < tutorials.size(); ++i) {
        const QString url = QStringLiteral("%1/media/tutorial-%2.png").arg(base).arg(i + 1);
        state.put(QStringLiteral("tutorials"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("name"), tutorials[i] },
                { QStringLiteral("url"), url }, { QStringLiteral("thumbnail"), url },
                { QStringLiteral("url300"), url }, { QStringLiteral("type"), QStringLiteral("photo") } });
    }
    const QStringList branches { QStringLiteral("Akwa"), QStringLiteral("Bonapriso"),
        QStringLiteral("Deido") };
    for (int b = 0; b < 3; ++b)
        state.put(QStringLiteral("warehouses"),
            QJsonObject { { QStringLiteral("id"), b + 1 }, { QStringLiteral("name"), branches[b] },
                { QStringLiteral("code"), QStringLiteral("B%1").arg(b + 1) },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("city_id"), 1 },
                { QStringLiteral("status"), 1 } });
    state.put(QStringLiteral("warehouses"),
        QJsonObject { { QStringLiteral("id"), 4 }, { QStringLiteral("name"), QStringLiteral("Corner") },
            { QStringLiteral("code"), QStringLiteral("C1") }, { QStringLiteral("shop_id"), 2 },
            { QStringLiteral("city_id"), 2 }, { QStringLiteral("status"), 1 } });

    // Roles and staff: a cashier sells at the first branch, a stock keeper
    // keeps the stock of the second; each holds what its role gives.
    int roleId = 0;
    for (const rights::Role &role : rights::roles())
        state.put(QStringLiteral("roles"),
            QJsonObject { { QStringLiteral("id"), ++roleId },
                { QStringLiteral("name"), QString::fromLatin1(role.name) },
                { QStringLiteral("display_name"), QString::fromLatin1(role.displayName) },
                { QStringLiteral("status"), 1 } });
    const auto staff
        = [&](qint64 id, qint64 user, const QString &username, const QString &role, qint64 branch) {
              QJsonObject u = *state.find(QStringLiteral("users"), user);
              state.put(QStringLiteral("administrators"),
                  QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("user_id"), user },
                      { QStringLiteral("shop_id"), 1 }, { QStringLiteral("warehouse_id"), branch },
                      { QStringLiteral("username"), username }, { QStringLiteral("status"), 1 },
                      { QStringLiteral("user_roles_names"), QJsonArray::fromStringList({ role }) },
                      { QStringLiteral("permissions"), QJsonArray::fromStringList(rights::ofRole(role)) },
                      { QStringLiteral("user"), u } });
          };
    staff(1, 1, QStringLiteral("owner"), QStringLiteral("shop_admin"), 1);
    staff(2, 2, QStringLiteral("cashier"), QStringLiteral("cashier"), 1);
    staff(3, 3, QStringLiteral("stockkeeper"), QStringLiteral("stock_keeper"), 2);

    const QStringList cats { QStringLiteral("Food"), QStringLiteral("Drinks"), QStringLiteral("Home"),
        QStringLiteral("Beauty") };
    const QStringList catsSay { QStringLiteral("Staples for the kitchen and the table."),
        QStringLiteral("Hot and cold drinks."), QStringLiteral("For the house and the kitchen."),
        QStringLiteral("Care for the body and the hair.") };
    for (int i = 0; i < cats.size(); ++i)
        state.put(QStringLiteral("categories"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("name"), cats[i] },
                { QStringLiteral("title"), cats[i] }, { QStringLiteral("type"), QStringLiteral("category") },
                { QStringLiteral("description"), catsSay[i] },
                // Its picture, which its tile and its page show.
                { QStringLiteral("photo"), QStringLiteral("%1/media/category-%2.png").arg(base).arg(i + 1) },
                { QStringLiteral("status"), 1 } });

    // The catalogue: names, prices (XAF) and categories that fit each other.
    const QList<std::tuple<QString, double, qint64>> catalogue {
        { QStringLiteral("Rice 5 kg"), 4500, 1 },
        { QStringLiteral("Palm oil 1 L"), 1500, 1 },
        { QStringLiteral("Sugar 1 kg"), 900, 1 },
        { QStringLiteral("Tomato paste 400 g"), 600, 1 },
        { QStringLiteral("Sardines 125 g"), 500, 1 },
        { QStringLiteral("Spaghetti 500 g"), 450, 1 },
        { QStringLiteral("Milk powder 400 g"), 2800, 1 },
        { QStringLiteral("Coffee 250 g"), 2200, 2 },
        { QStringLiteral("Tea, 25 bags"), 800, 2 },
        { QStringLiteral("Cocoa 400 g"), 1900, 2 },
        { QStringLiteral("Mineral water 1.5 L"), 400, 2 },
        { QStringLiteral("Orange juice 1 L"), 1200, 2 },
        { QStringLiteral("Soda 33 cl"), 350, 2 },
        { QStringLiteral("Malt drink 33 cl"), 500, 2 },
        { QStringLiteral("Soap bar"), 300, 4 },
        { QStringLiteral("Detergent 1 kg"), 1600, 3 },
        { QStringLiteral("Toothpaste 100 ml"), 750, 4 },
        { QStringLiteral("Shampoo 400 ml"), 1800, 4 },
        { QStringLiteral("Body lotion 400 ml"), 2500, 4 },
        { QStringLiteral("Candles, pack of 6"), 600, 3 },
        { QStringLiteral("Matches, pack of 10"), 250, 3 },
        { QStringLiteral("Torch"), 3500, 3 },
        { QStringLiteral("Batteries AA, 4"), 1200, 3 },
        { QStringLiteral("Bucket 10 L"), 1500, 3 },
        { QStringLiteral("Broom"), 1000, 3 },
        { QStringLiteral("Plates, set of 6"), 4800, 3 },
        { QStringLiteral("Cups, set of 6"), 3600, 3 },
        { QStringLiteral("Cooking pot 5 L"), 8500, 3 },
        { QStringLiteral("Kitchen knife"), 2000, 3 },
        { QStringLiteral("Salt 1 kg"), 250, 1 },
        { QStringLiteral("Black pepper 50 g"), 700, 1 },
        { QStringLiteral("Stock cubes, 60"), 1500, 1 },
        { QStringLiteral("Flour 1 kg"), 800, 1 },
        { QStringLiteral("Beans 1 kg"), 1100, 1 },
        { QStringLiteral("Peanuts 500 g"), 900, 1 },
        { QStringLiteral("Biscuits"), 300, 1 },
        { QStringLiteral("Bread"), 250, 1 },
        { QStringLiteral("Eggs, tray of 30"), 3000, 1 },
        { QStringLiteral("Yoghurt 500 g"), 1000, 1 },
        { QStringLiteral("Butter 250 g"), 1700, 1 },
    };
    QStringList names;
    for (const auto &item : catalogue)
        names.append(std::get<0>(item));
    qint64 stockId = 0;
    const auto product = [&](qint64 id, qint64 shopId, const QString &title, double price, qint64 category,
                             const QList<qint64> &inBranches) {
        state.put(QStringLiteral("products"),
            QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("title"), title },
                { QStringLiteral("description"), title + QStringLiteral(", sold by the piece.") },
                { QStringLiteral("sku"), QStringLiteral("SKU-%1").arg(id, 3, 10, QLatin1Char('0')) },
                { QStringLiteral("price"), price }, { QStringLiteral("cost_price"), std::floor(price * 0.7) },
                { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                { QStringLiteral("shop_id"), shopId }, { QStringLiteral("user_id"), shopId == 1 ? 1 : 5 },
                { QStringLiteral("status"), 1 }, { QStringLiteral("quantity"), 1 },
                { QStringLiteral("cod"), 1 }, { QStringLiteral("max_cod"), 10 },
                { QStringLiteral("photos"), photosOf(base, id) },
                { QStringLiteral("category"), *state.find(QStringLiteral("categories"), category) } });
        for (qint64 branch : inBranches) {
            ++stockId;
            const qint64 level = 20 + random.bounded(60);
            state.put(QStringLiteral("stocks"),
                QJsonObject { { QStringLiteral("id"), stockId },
                    { QStringLiteral("stockable_type"), QStringLiteral("product") },
                    { QStringLiteral("stockable_id"), id }, { QStringLiteral("shop_id"), shopId },
                    { QStringLiteral("warehouse_id"), branch }, { QStringLiteral("level"), level },
                    { QStringLiteral("stock_in"), level }, { QStringLiteral("alert_level"), 5 },
                    { QStringLiteral("min_level"), 1 }, { QStringLiteral("max_level"), 200 },
                    { QStringLiteral("sku"), QStringLiteral("SKU-%1").arg(id, 3, 10, QLatin1Char('0')) },
                    // The code on the label: the product and the branch.
                    { QStringLiteral("code"),
                        QStringLiteral("2000%1%2").arg(id, 3, 10, QLatin1Char('0')).arg(branch) },
                    { QStringLiteral("unit_cost"), std::floor(price * 0.7) },
                    { QStringLiteral("status"), 1 } });
        }
        state.put(QStringLiteral("sells"),
            QJsonObject { { QStringLiteral("id"), id }, { QStringLiteral("type"), QStringLiteral("product") },
                { QStringLiteral("type_id"), id }, { QStringLiteral("shop_id"), shopId },
                { QStringLiteral("price"), price },
                { QStringLiteral("currency_code"), QStringLiteral("XAF") }, { QStringLiteral("status"), 1 },
                { QStringLiteral("stock"), 50 }, { QStringLiteral("description"), title } });
    };
    for (int i = 0; i < catalogue.size(); ++i)
        product(i + 1, 1, names[i], std::get<1>(catalogue[i]), std::get<2>(catalogue[i]), { 1, 2, 3 });
    const QStringList corner { QStringLiteral("Phone charger"), QStringLiteral("Earphones"),
        QStringLiteral("Phone case"), QStringLiteral("USB cable"), QStringLiteral("Power bank") };
    for (int i = 0; i < corner.size(); ++i)
        product(41 + i, 2, corner[i], 500.0 * (2 + i), 3, { 4 });
    // The running "Back to school" promotion takes a tenth off four
    // products: their listings are the market's promotions.
    for (const qint64 id : { 34, 35, 36, 39 }) {
        QJsonObject &p = state.kind(QStringLiteral("products"))[id];
        const double off = readDecimal(p.value(QStringLiteral("price"))) / 10;
        for (QJsonObject *r : { &p, &state.kind(QStringLiteral("sells"))[id] }) {
            r->insert(QStringLiteral("reduction"), off);
            r->insert(QStringLiteral("reduction_type"), QStringLiteral("amount"));
            r->insert(QStringLiteral("promotion_id"), 1);
        }
    }
    // The listings embed what they offer, and the shop.
    for (auto s = state.kind(QStringLiteral("sells")).begin(); s != state.kind(QStringLiteral("sells")).end();
         ++s) {
        QJsonObject p
            = *state.find(QStringLiteral("products"), readWhole(s->value(QStringLiteral("type_id"))));
        s->insert(QStringLiteral("sellable"), p);
        s->insert(QStringLiteral("shop"),
            *state.find(QStringLiteral("shops"), readWhole(s->value(QStringLiteral("shop_id")))));
    }

    const QStringList first { QStringLiteral("Ama"), QStringLiteral("Kofi"), QStringLiteral("Ngozi"),
        QStringLiteral("Paul"), QStringLiteral("Grace"), QStringLiteral("Ibrahim") };
    const QStringList last { QStringLiteral("Mensah"), QStringLiteral("Eto'o"), QStringLiteral("Fotso"),
        QStringLiteral("Njoya"), QStringLiteral("Abena") };
    // Partners of each period: the customer and supplier charts have points
    // today, this week, this month and this year.
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < 30; ++i)
        state.put(QStringLiteral("customers"),
            QJsonObject { { QStringLiteral("id"), i + 1 },
                { QStringLiteral("name"), first[i % 6] + u' ' + last[i % 5] },
                { QStringLiteral("phone"), QStringLiteral("6771%1").arg(i + 1, 5, 10, QLatin1Char('0')) },
                { QStringLiteral("address"), branches[i % 3] }, { QStringLiteral("shop_id"), 1 },
                // Customers who bought (2); the last four still prospects (1).
                { QStringLiteral("status"), i < 26 ? 2 : 1 },
                { QStringLiteral("type"), QStringLiteral("customer") },
                { QStringLiteral("created_at"), withinText(now, periodOf(i), i) },
                { QStringLiteral("updated_at"), withinText(now, periodOf(i), i) } });
    const QStringList suppliers { QStringLiteral("Sodeco Wholesale"), QStringLiteral("Littoral Drinks"),
        QStringLiteral("Home & Co"), QStringLiteral("Beauty Import"), QStringLiteral("Farm Direct") };
    for (int i = 0; i < suppliers.size(); ++i)
        state.put(QStringLiteral("suppliers"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("name"), suppliers[i] },
                { QStringLiteral("phone"), QStringLiteral("6990%1").arg(i + 1, 5, 10, QLatin1Char('0')) },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("status"), 1 },
                { QStringLiteral("created_at"), withinText(now, periodOf(i), i) },
                { QStringLiteral("updated_at"), withinText(now, periodOf(i), i) } });

    // 240 orders paid in cash at a branch: 12 of today (the first four
    // validated, waiting for their deliveries), 188 over the last 30 days
    // and 40 over the rest of the year (before this month, and this year
    // even in January), so that each period has its sales.
    const QDateTime &today = now;
    const qint64 sinceMidnight = qMax<qint64>(1, today.date().startOfDay().secsTo(today));
    const auto dated = [&](int i) {
        if (i >= 200)
            return withinText(today, Period::Year, int(random.bounded(300)));
        const qint64 back = i < 12 ? sinceMidnight * (12 - i) / 13 : qint64(random.bounded(30 * 24 * 3600));
        return today.addSecs(-back).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    for (int i = 0; i < 240; ++i) {
        const qint64 branch = 1 + random.bounded(3);
        QJsonArray lines;
        double total = 0;
        const int count = 1 + random.bounded(3);
        for (int l = 0; l < count; ++l) {
            const qint64 productId = 1 + random.bounded(40);
            const QJsonObject p = *state.find(QStringLiteral("products"), productId);
            const qint64 q = 1 + random.bounded(3);
            const double price = readDecimal(p.value(QStringLiteral("price")));
            total += q * price;
            lines.append(
                QJsonObject { { QStringLiteral("id"), state.nextId(QStringLiteral("order_products")) },
                    { QStringLiteral("product_id"), productId },
                    { QStringLiteral("type"), QStringLiteral("product") },
                    { QStringLiteral("type_id"), productId }, { QStringLiteral("quantity"), q },
                    { QStringLiteral("price"), price }, { QStringLiteral("total_price"), q * price },
                    { QStringLiteral("warehouse_id"), branch }, { QStringLiteral("shop_id"), 1 },
                    { QStringLiteral("status"), 1 }, { QStringLiteral("order_id"), i + 1 } });
        }
        const QString when = dated(i);
        const double cash = std::ceil(total / 1000) * 1000;
        state.put(QStringLiteral("orders"),
            QJsonObject { { QStringLiteral("id"), i + 1 },
                { QStringLiteral("reference"), QStringLiteral("D%1").arg(i + 1, 5, 10, QLatin1Char('0')) },
                { QStringLiteral("shop_id"), 1 }, { QStringLiteral("warehouse_id"), branch },
                { QStringLiteral("customer_id"), 1 + random.bounded(30) },
                { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                { QStringLiteral("status"), i < 4 ? 3 : 6 },
                { QStringLiteral("payment_method"), QStringLiteral("CASH") },
                { QStringLiteral("payment_completed"), 1 }, { QStringLiteral("products"), lines },
                { QStringLiteral("total"), total }, { QStringLiteral("order_total"), total },
                { QStringLiteral("cash_received"), cash }, { QStringLiteral("cash_returned"), cash - total },
                { QStringLiteral("created_at"), when }, { QStringLiteral("updated_at"), when },
                { QStringLiteral("stock_taken"), true }, { QStringLiteral("paid_cash"), true },
                { QStringLiteral("creator_id"), 1 } });
        state.put(QStringLiteral("payments"),
            QJsonObject { { QStringLiteral("amount"), total },
                { QStringLiteral("operator"), QStringLiteral("CASH") },
                { QStringLiteral("currency_code"), QStringLiteral("XAF") },
                { QStringLiteral("payable_id"), i + 1 },
                { QStringLiteral("payable_type"), QStringLiteral("App\\Models\\Order") },
                { QStringLiteral("status"), 2 }, { QStringLiteral("created_at"), when },
                { QStringLiteral("user_id"), 1 } });
    }

    state.put(QStringLiteral("promotions"),
        QJsonObject { { QStringLiteral("id"), 1 },
            { QStringLiteral("name"), QStringLiteral("Back to school") }, { QStringLiteral("shop_id"), 1 },
            { QStringLiteral("reduction"), 10 },
            { QStringLiteral("reduction_type"), QStringLiteral("percentage") },
            { QStringLiteral("start_date"), today.addDays(-3).toString(Qt::ISODate) },
            { QStringLiteral("end_date"), today.addDays(10).toString(Qt::ISODate) },
            { QStringLiteral("status"), 1 } });
    state.put(QStringLiteral("promotions"),
        QJsonObject { { QStringLiteral("id"), 2 },
            { QStringLiteral("name"), QStringLiteral("Friday flash sale") }, { QStringLiteral("shop_id"), 1 },
            { QStringLiteral("reduction"), 500 },
            { QStringLiteral("reduction_type"), QStringLiteral("amount") }, { QStringLiteral("is_flash"), 1 },
            { QStringLiteral("start_date"), today.toString(Qt::ISODate) },
            { QStringLiteral("end_date"), today.addDays(1).toString(Qt::ISODate) },
            { QStringLiteral("status"), 1 } });
    seedTrade(state, today, names);
    seedSocial(state, today, names);
    seedPlacedBasket(state, today);
    seedStockMovements(state);

    const QStringList cities { QStringLiteral("Douala"), QStringLiteral("Yaounde"),
        QStringLiteral("Bafoussam") };
    for (int i = 0; i < cities.size(); ++i)
        state.put(QStringLiteral("cities"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("name"), cities[i] },
                { QStringLiteral("country_id"), 1 }, { QStringLiteral("home_deliveries"), 1 },
                { QStringLiteral("status"), 1 } });
    const QList<QPair<QString, QString>> methods { { QStringLiteral("CASH"), QStringLiteral("Cash") },
        { QStringLiteral("MTNMOMO"), QStringLiteral("MTN Mobile Money") },
        { QStringLiteral("ORANGEMONEY"), QStringLiteral("Orange Money") } };
    for (int i = 0; i < methods.size(); ++i)
        state.put(QStringLiteral("payment_methods"),
            QJsonObject { { QStringLiteral("id"), i + 1 }, { QStringLiteral("code"), methods[i].first },
                { QStringLiteral("name"), methods[i].second }, { QStringLiteral("title"), methods[i].second },
                { QStringLiteral("description"), methods[i].second },
                { QStringLiteral("image"),
                    QStringLiteral("%1/media/pay-%2.png").arg(base, methods[i].first.toLower()) },
                { QStringLiteral("status"), 1 } });
    state.put(QStringLiteral("printers"),
        QJsonObject { { QStringLiteral("id"), 1 }, { QStringLiteral("code"), QStringLiteral("order_pos") },
            { QStringLiteral("name"), QStringLiteral("Counter") },
            { QStringLiteral("type"), QStringLiteral("POS") },
            { QStringLiteral("mode"), QStringLiteral("BLUETOOTH") } });
    state.extra().insert(QStringLiteral("accounts"), accounts);
    return accounts;
}

void seedReceiptPrinter(State &state, const QString &host, const QString &port)
{
    state.put(QStringLiteral("printers"),
        QJsonObject { { QStringLiteral("id"), 2 },
            { QStringLiteral("code"), QStringLiteral("order_network") },
            { QStringLiteral("name"), QStringLiteral("Receipt printer (network)") },
            { QStringLiteral("type"), QStringLiteral("POS") },
            { QStringLiteral("size"), QStringLiteral("mm80") },
            { QStringLiteral("mode"), QStringLiteral("NETWORK") }, { QStringLiteral("printerAddress"), host },
            { QStringLiteral("printerPort"), port } });
}

} // namespace sandbox
