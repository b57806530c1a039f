// Orders, carts, groups and payments: what the sandbox recomputes and
// refuses, and how a mobile-money payment goes from pending to paid.

#include "Fields.h"
#include "Rights.h"
#include "Service.h"

#include <QDateTime>
#include <QJsonDocument>

#include <cmath>

namespace sandbox {

namespace {

// Handles what changes a sale or a purchase: orders, carts and groups, payments, customers and
// suppliers, deliveries, returns, supplies and shop staff. A posting handler reads the call's body
// through a kind's table, checks ids and figures against the records in m_state, answers a refusal
// on the first mismatch it tests for, and otherwise stores the record and answers it shaped. The
// action handlers then move a held record from status to status by a small table of steps, and
// some steps also move stock. Orders, payments and groups are tied by payable type and id and by a
// group's order_ids, so these must agree between the methods that write them and those that read
// them. Stock leaves once per order, guarded by a flag on the order, and comes back or comes in
// when a return is validated or a supply is delivered.
const QString kOrders = QStringLiteral("orders");
const QString kPayments = QStringLiteral("payments");

// Local time, not UTC, in a form whose texts sort in the order of time.
QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A record's own creation date as the form sent it (a counter sale typed
// in later, a return dated back); the moment it arrives when none was sent.
void keepCreatedOrNow(QJsonObject &record)
{
    // A date left out, an empty text and the word "null" are treated alike; another text is kept
    // just as it was sent, with no check of its form.
    const QString sent = record.value(QStringLiteral("created_at")).toString();
    if (sent.isEmpty() || sent == QLatin1String("null"))
        record.insert(QStringLiteral("created_at"), now());
}

bool same(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

// Reads a decimal held either as a number or as a text such as "1500.00", since bodies and held
// records may carry both. No failure is reported to the caller.
double num(const QJsonObject &o, const char *key)
{
    return readDecimal(o.value(QString::fromLatin1(key)));
}

// The same for ids, quantities and statuses. Callers treat a result of 0 as "no id given", so a
// test such as !stockId stands for a line that names none.
qint64 whole(const QJsonObject &o, const char *key)
{
    return readWhole(o.value(QString::fromLatin1(key)));
}

// What the buyer owes before transport: the lines' sum less the order's own
// reduction (a percentage is taken whole, rounded down) and the accepted
// discount proposals.
double amountDue(const QJsonObject &order, double total)
{
    // A proposal lowers the amount by the gap between its two prices: an original price of 500
    // agreed at 400 takes off 100. The list may come as JSON text, hence readList.
    double discounts = 0;
    for (const QJsonValue &d : readList(order.value(QStringLiteral("discounts"))))
        discounts += num(d.toObject(), "original_price") - num(d.toObject(), "price");
    const double reduction = num(order, "reduction");
    // A reduction of zero or below is ignored, so it can never raise the amount due.
    if (reduction <= 0)
        return total - discounts;
    if (order.value(QStringLiteral("reduction_type")).toString() == QLatin1String("amount"))
        return total - reduction - discounts;
    // A reduction type other than "amount" is read as a percentage. With a total of 999 and a
    // reduction of 10, the share is 99.9, floored to 99, so 900 is due before the proposals are
    // taken off.
    return total - std::floor(reduction / 100 * total) - discounts;
}

// Used for the amounts in refusals and fee answers, so that they read in the same two-decimal
// form.
QString money(double v)
{
    return decimalText(v);
}

// A form writes "null" for a value it has none of (a date not yet set): the
// service holds no value there.
QJsonObject withoutNulls(QJsonObject o)
{
    // erase hands back the position after the removed key, so the loop must not step again there;
    // stepping in both branches would skip a key. The object came by value, so the caller's own is
    // untouched.
    for (auto k = o.begin(); k != o.end();)
        if (k.value().isNull() || k.value() == QLatin1String("null"))
            k = o.erase(k);
        else
            ++k;
    return o;
}

} // namespace

// Both transport and postGroup price a cart with this method, which is why a fee quoted by the
// first passes the check of the second when shop, city and speed are the same.
double Service::shippingFee(qint64 shopId, qint64 cityId, const QString &speed) const
{
    // A flat fee per speed, higher when the buyer is in another city than
    // the shop.
    const auto shop = m_state.find(QStringLiteral("shops"), shopId);
    // A shop that is not found counts as being in another city and so gets the higher fee.
    const bool sameCity = shop && whole(*shop, "city_id") == cityId;
    const double base = sameCity ? 1000 : 2500;
    // From another city, express costs 5000 and premium 3750; within the shop's city they cost
    // 2000 and 1500. A speed not known here, an empty one included, pays the base fee.
    if (speed == QLatin1String("EXPRESS"))
        return base * 2;
    if (speed == QLatin1String("PREMIUM"))
        return base * 1.5;
    return base;
}

// Checks an order's lines and figures; fills `problem` with the first
// disagreement, in words a cashier can act on.
static bool checkFigures(const QJsonObject &order, QString *problem, bool counter)
{
    // The checks run from the lines up: each line first, then their sum, then the amount due, then
    // the change. A later check can therefore rely on the figures before it, and the first message
    // names the lowest level that is off.
    double sum = 0;
    const QJsonArray lines = order.value(QStringLiteral("products")).toArray();
    if (lines.isEmpty()) {
        *problem = QStringLiteral("An order needs at least one line.");
        return false;
    }
    // Counts lines from 1, as a person reading the message would.
    int n = 0;
    for (const QJsonValue &v : lines) {
        const QJsonObject line = v.toObject();
        ++n;
        const qint64 q = whole(line, "quantity");
        if (q < 1) {
            *problem = QStringLiteral("Line %1: the quantity must be at least 1.").arg(n);
            return false;
        }
        const double gross = q * num(line, "price");
        const double net = num(line, "total_price");
        // A line may be sent with or without its reduction taken off, and reduction_price covers
        // the whole line, not one unit. For 3 x 500 with a reduction of 200, both 1500 and 1300
        // are accepted.
        if (!same(net, gross) && !same(net, gross - num(line, "reduction_price"))) {
            *problem = QStringLiteral("Line %1: the total %2 is not %3 x %4.")
                           .arg(n)
                           .arg(money(net), QString::number(q), money(num(line, "price")));
            return false;
        }
        // The line's own net total is summed, not quantity times price, so line reductions already
        // taken stay taken in the order's total.
        sum += net;
    }
    if (!same(sum, num(order, "total"))) {
        *problem = QStringLiteral("The order's total %1 is not the sum of its lines, %2.")
                       .arg(money(num(order, "total")), money(sum));
        return false;
    }
    // The delivery fee is added after the reductions, so a percentage reduction does not touch it.
    const double due = amountDue(order, sum) + num(order, "transport");
    if (!same(due, num(order, "order_total"))) {
        *problem = QStringLiteral("The amount due %1 is not %2 (total, reductions and delivery fee).")
                       .arg(money(num(order, "order_total")), money(due));
        return false;
    }
    if (counter) {
        // The change is compared only when more was received than is due: 2000 received for 1500
        // must return 500. A smaller sum passes here, as a part payment or an order not yet paid
        // does.
        const double received = num(order, "cash_received");
        if (received > due && !same(num(order, "cash_returned"), received - due)) {
            *problem = QStringLiteral("The change %1 is not %2.")
                           .arg(money(num(order, "cash_returned")), money(received - due));
            return false;
        }
    }
    return true;
}

// Takes the order's goods out of stock and marks the order in place. The caller must pass the held
// record or store it afterwards; if the mark were lost, a later call would take the same goods
// again.
void Service::takeStock(QJsonObject &order)
{
    // An order can get here when it is posted as paid and again when it is validated; the flag
    // makes the second call do nothing.
    if (order.value(QStringLiteral("stock_taken")).toBool())
        return;
    // A reference to the held stocks, so the changes below reach the store without a put.
    auto &stocks = m_state.kind(QStringLiteral("stocks"));
    for (const QJsonValue &v : order.value(QStringLiteral("products")).toArray()) {
        const QJsonObject line = v.toObject();
        qint64 stockId = whole(line, "stock_id");
        if (!stockId) {
            // A line bought online names its product: it leaves the
            // order's branch, else the first branch that holds it.
            const qint64 product = whole(line, "product_id");
            // Branch 0 means the order names none, and the first stock record of the product then
            // serves, whichever branch it belongs to.
            const qint64 branch = whole(order, "warehouse_id");
            for (const QJsonObject &s : stocks)
                if (whole(s, "stockable_id") == product
                    && s.value(QStringLiteral("stockable_type")).toString() == QLatin1String("product")
                    && (branch == 0 || whole(s, "warehouse_id") == branch)) {
                    stockId = whole(s, "id");
                    break;
                }
        }
        // Without a held stock record the line is passed over, and the remaining lines are still
        // taken.
        auto s = stocks.find(stockId);
        if (s == stocks.end())
            continue;
        // The quantity goes in negative because goods leave. returnAction and stepRecord call the
        // same function with a positive one.
        moveStock(m_state, *s, -whole(line, "quantity"),
            QStringLiteral("Order %1").arg(order.value(QStringLiteral("reference")).toString()),
            whole(order, "creator_id"), now());
        // The stock record also gathers the money sold from it, taken from the line's total after
        // its reduction.
        s->insert(QStringLiteral("sales"), num(*s, "sales") + num(line, "total_price"));
    }
    // Set once the loop is over and even when lines were passed over, so those are not tried again
    // on the next call.
    order.insert(QStringLiteral("stock_taken"), true);
}

// Stores a sale made by the shop's staff. The checks that refuse come before the first number is
// drawn or record written, so a refused order leaves no trace; new checks belong above the point
// where the held record is merged.
Reply Service::postOrder(const Call &call)
{
    // shopRecord fills the refusal when it returns nothing, so the two are read together.
    Reply refusal;
    std::optional<QJsonObject> read
        = shopRecord(call, call.body, QStringLiteral("order"), QStringLiteral("create-Order"), &refusal);
    if (!read)
        return refusal;
    QJsonObject order = *read;
    const qint64 shopId = whole(order, "shop_id");
    const qint64 branch = whole(order, "warehouse_id");
    // The branch is optional, but one that is named must belong to the order's own shop, or stock
    // would leave another shop's shelves.
    if (branch) {
        const auto w = m_state.find(QStringLiteral("warehouses"), branch);
        if (!w || whole(*w, "shop_id") != shopId)
            return Reply::refuse(422, QStringLiteral("The selected warehouse id is invalid."));
    }
    for (const QJsonValue &v : order.value(QStringLiteral("products")).toArray()) {
        const qint64 stockId = whole(v.toObject(), "stock_id");
        // A line without a stock id is allowed: takeStock looks for one by product and branch
        // later.
        if (!stockId)
            continue;
        const auto s = m_state.find(QStringLiteral("stocks"), stockId);
        if (!s || whole(*s, "shop_id") != shopId)
            return Reply::refuse(422, QStringLiteral("The selected stock id %1 is invalid.").arg(stockId));
    }
    // The customer is optional too, and 0 stands for a sale to nobody in particular.
    const qint64 customer = whole(order, "customer_id");
    if (customer && !m_state.find(QStringLiteral("customers"), customer))
        return Reply::refuse(422, QStringLiteral("The selected customer id is invalid."));
    if (QString problem; !checkFigures(order, &problem, true))
        return Reply::refuse(422, problem);

    // The same order sent again (an import, a second save) is the same
    // record: found by its id, else by its reference.
    const QString reference = order.value(QStringLiteral("reference")).toString();
    std::optional<QJsonObject> held;
    if (const qint64 id = whole(order, "id"))
        held = m_state.find(kOrders, id);
    // An id that is not held here falls through to the reference, so an order numbered by the
    // sender is still recognized when it comes back.
    if (!held)
        held = m_state.findWhere(kOrders, [&](const QJsonObject &o) {
            return o.value(QStringLiteral("reference")).toString() == reference;
        });
    // This holds for both ways of finding the record: a reference or an id already used by another
    // shop must not let this shop overwrite that order.
    if (held && whole(*held, "shop_id") != shopId)
        return Reply::refuse(422, QStringLiteral("The reference %1 is taken.").arg(reference));
    // The sent keys are laid over the held ones, so what the service added itself, such as the
    // marks for stock taken and cash paid, survives when the body does not carry it.
    QJsonObject record = held.value_or(QJsonObject {});
    for (auto k = order.begin(); k != order.end(); ++k)
        record.insert(k.key(), k.value());
    // The merge has just copied the sender's id over the held one. For an order found by its
    // reference the two may differ, and the held id must win.
    if (held)
        record.insert(QStringLiteral("id"), whole(*held, "id"));
    else
        record.remove(QStringLiteral("id"));
    record.insert(QStringLiteral("updated_at"), now());
    // Creator and creation date are set on the first arrival; sending the order again changes
    // neither through this branch.
    if (!held) {
        record.insert(QStringLiteral("creator_id"), call.userId);
        keepCreatedOrNow(record);
    }
    // A new number is drawn only now, after the refusals, so refused orders use up none.
    const qint64 orderId = held ? whole(*held, "id") : m_state.nextId(kOrders);
    record.insert(QStringLiteral("id"), orderId);
    QJsonArray lines;
    auto &counter = m_state;
    for (const QJsonValue &v : record.value(QStringLiteral("products")).toArray()) {
        QJsonObject line = v.toObject();
        // A line that comes with an id keeps it, so returns that point to the line by
        // order_item_id still find it after the order is saved again.
        if (!whole(line, "id"))
            line.insert(QStringLiteral("id"), counter.nextId(QStringLiteral("order_products")));
        // Order and shop are written over whatever the line carried, which keeps each line tied to
        // the order that holds it.
        line.insert(QStringLiteral("order_id"), orderId);
        line.insert(QStringLiteral("shop_id"), shopId);
        lines.append(line);
    }
    record.insert(QStringLiteral("products"), lines);

    // Cash at the counter that covers the amount due pays the order.
    const double due = num(record, "order_total");
    // Enough cash, something to pay and a status not above 0 are needed together. With 1500 due
    // and 2000 received the order counts as paid; with nothing due no payment is made.
    const bool paidCash = record.value(QStringLiteral("payment_method")).toString() == QLatin1String("CASH")
        && num(record, "cash_received") + 0.005 >= due && due > 0 && whole(record, "status") <= 0;
    // The mark on the order keeps a second save from adding a second payment for the same cash.
    if (paidCash && !record.value(QStringLiteral("paid_cash")).toBool()) {
        // The payment is for the amount due, not for the cash handed over, since the difference
        // went back as change. It is stored as settled, and orderPayment counts it when it works
        // out what is left.
        QJsonObject pay { { QStringLiteral("amount"), due },
            { QStringLiteral("operator"), QStringLiteral("CASH") },
            { QStringLiteral("currency_code"), record.value(QStringLiteral("currency_code")) },
            { QStringLiteral("payable_id"), orderId },
            { QStringLiteral("payable_type"), QStringLiteral("App\\Models\\Order") },
            { QStringLiteral("status"), 2 }, { QStringLiteral("created_at"), now() },
            { QStringLiteral("user_id"), call.userId } };
        m_state.put(kPayments, pay);
        // These go on the record before it is stored below, so the payment and the order's paid
        // state are kept in the same call.
        record.insert(QStringLiteral("paid_cash"), true);
        record.insert(QStringLiteral("status"), 2);
        record.insert(QStringLiteral("payment_completed"), 1);
    }
    // Covers both an order paid just above and one sent with a status of 2 or more. It must come
    // before the put, because takeStock marks this copy and not the held record.
    if (whole(record, "status") >= 2)
        takeStock(record);
    m_state.put(kOrders, record);
    // 201 tells the sender that the order is new, 200 that a held one was updated.
    return Reply::json(shape(QStringLiteral("order"), expandOrder(record)), held ? 200 : 201);
}

// Finds an order and checks the right to edit it in the order's own shop. The pointer leads into
// the store, so what a caller inserts through it is kept without a put. On null the refusal has
// been filled; otherwise it is left alone.
QJsonObject *Service::editableOrder(const Call &call, qint64 id, Reply *refusal)
{
    auto &orders = m_state.kind(kOrders);
    auto o = orders.find(id);
    if (o == orders.end()) {
        *refusal = Reply::refuse(404, QStringLiteral("No order %1.").arg(id));
        return nullptr;
    }
    if (!can(call.userId, whole(*o, "shop_id"), QStringLiteral("edit-Order"))) {
        *refusal = Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        return nullptr;
    }
    return &*o;
}

// Moves an order one step. The order and the right are checked before the verb, so an unknown
// order gives 404 even with an unknown verb, and an unknown verb gives 501 only to someone who may
// edit the order.
Reply Service::orderAction(const Call &call, const QString &verb, qint64 id)
{
    Reply refusal;
    QJsonObject *o = editableOrder(call, id, &refusal);
    if (!o)
        return refusal;
    // Each step from the one before it; "cancel" from any state before delivery.
    static const QMap<QString, QPair<QList<qint64>, qint64>> steps {
        { QStringLiteral("validate"), { { -2, 0, 1, 2 }, 3 } },
        { QStringLiteral("process"), { { 3 }, 4 } },
        { QStringLiteral("ship"), { { 4 }, 5 } },
        { QStringLiteral("deliver"), { { 5 }, 6 } },
        { QStringLiteral("cancel"), { { -2, 0, 1, 2, 3, 4 }, -1 } },
    };
    // For example, an order in status 2 takes "validate" to 3, "process" to 4, "ship" to 5 and
    // "deliver" to 6. From 5 on "cancel" is refused, and -1 and 6 start no step, so nothing leads
    // out of them here.
    const auto step = steps.constFind(verb);
    if (step == steps.constEnd())
        return Reply::refuse(501, QStringLiteral("The sandbox does not answer /order/action/%1.").arg(verb));
    const qint64 status = whole(*o, "status");
    if (!step->first.contains(status))
        return Reply::refuse(
            422, QStringLiteral("An order in status %1 cannot take \"%2\".").arg(status).arg(verb));
    o->insert(QStringLiteral("status"), step->second);
    o->insert(QStringLiteral("updated_at"), now());
    // Validating is where goods leave for an order not yet taken from stock; one paid in cash at
    // posting already has the mark and loses nothing twice.
    if (verb == QLatin1String("validate")) {
        o->insert(QStringLiteral("validator_id"), call.userId);
        takeStock(*o);
    }
    return Reply::json(shape(QStringLiteral("order"), expandOrder(*o)));
}

// ---- payments ----------------------------------------------------------------

void Service::settlePayment(qint64 paymentId, int status)
{
    auto &payments = m_state.kind(kPayments);
    auto p = payments.find(paymentId);
    // Only a pending payment, status 1, can be settled. A late or repeated call therefore finds
    // nothing to do and cannot undo an earlier outcome.
    if (p == payments.end() || whole(*p, "status") != 1)
        return;
    p->insert(QStringLiteral("status"), status);
    const QString payable = p->value(QStringLiteral("payable_type")).toString();
    const qint64 payableId = whole(*p, "payable_id");
    // Settled as 2, the group and its orders become paid; another outcome puts them back to 0. For
    // the group, 0 is the open state that addToCart and postGroup ask for.
    const qint64 paid = status == 2 ? 2 : 0;
    // The type text must match the one postGroup writes, letter for letter, or the group would
    // stay as it was.
    if (payable == QLatin1String("App\\Models\\Group")) {
        auto &groups = m_state.kind(QStringLiteral("groups"));
        auto g = groups.find(payableId);
        if (g == groups.end())
            return;
        g->insert(QStringLiteral("status"), paid);
        // order_ids was written by postGroup when the group was placed. An order no longer held is
        // passed over, and the others are still updated.
        for (const QJsonValue &o : g->value(QStringLiteral("order_ids")).toArray()) {
            auto order = m_state.kind(kOrders).find(readWhole(o));
            if (order == m_state.kind(kOrders).end())
                continue;
            order->insert(QStringLiteral("status"), paid);
            order->insert(QStringLiteral("payment_completed"), status == 2 ? 1 : 0);
            if (status == 2) {
                // One group payment is also split into a settled payment per order. A group paid
                // 3500 for orders of 1500 and 2000 gets two such parts, so orderPayment, which
                // sums payments by order, finds nothing left on either.
                QJsonObject part { { QStringLiteral("amount"), num(*order, "order_total") },
                    { QStringLiteral("operator"), p->value(QStringLiteral("operator")) },
                    { QStringLiteral("phone"), p->value(QStringLiteral("phone")) },
                    { QStringLiteral("currency_code"), order->value(QStringLiteral("currency_code")) },
                    { QStringLiteral("payable_id"), whole(*order, "id") },
                    { QStringLiteral("payable_type"), QStringLiteral("App\\Models\\Order") },
                    { QStringLiteral("status"), 2 }, { QStringLiteral("created_at"), now() },
                    { QStringLiteral("user_id"), p->value(QStringLiteral("user_id")) } };
                m_state.put(kPayments, part);
            }
        }
    }
}

// Stores a payment as pending and lets a timer settle it later, so the program can be seen
// waiting, as it would for a mobile-money answer.
Reply Service::postPayment(const Call &call)
{
    // A wallet top-up or a payment of a record named by payable type and id.
    QJsonObject pay = readBody(QStringLiteral("payment"), call.body, nullptr);
    if (num(pay, "amount") <= 0)
        return Reply::refuse(422, QStringLiteral("The amount must be greater than 0."));
    // The sent id, status, user and date do not count: the record is kept as a new one, pending,
    // in the name of the caller.
    pay.remove(QStringLiteral("id"));
    pay.insert(QStringLiteral("status"), 1);
    pay.insert(QStringLiteral("user_id"), call.userId);
    pay.insert(QStringLiteral("created_at"), now());
    const qint64 id = m_state.put(kPayments, pay);
    // The callback carries the id and looks the payment up again when it fires, as the record may
    // have changed meanwhile. Passing this as the context drops the timer if the service is
    // destroyed first. With a delay of 0 no timer is started.
    if (m_paymentDelay > 0)
        QTimer::singleShot(m_paymentDelay, this, [this, id] {
            settlePayment(id, 2);
            // The timer fires after the call has been answered, so the change must be saved here.
            m_state.save();
        });
    return Reply::json(shape(QStringLiteral("payment"), *m_state.find(kPayments, id)), 201);
}

// Adds a payment to an order by hand, for all or part of what is left, with the right to edit the
// order.
Reply Service::orderPayment(const Call &call, qint64 id)
{
    Reply refusal;
    QJsonObject *o = editableOrder(call, id, &refusal);
    if (!o)
        return refusal;
    const double amount = readDecimal(call.body.value(QStringLiteral("amount")));
    double paid = 0;
    // Payable ids are numbered per kind, so an order and a group can share one; the type must be
    // compared as well. Pending payments are left out of the sum.
    for (const QJsonObject &p : m_state.records(kPayments))
        if (whole(p, "payable_id") == id && whole(p, "status") == 2
            && p.value(QStringLiteral("payable_type")).toString() == QLatin1String("App\\Models\\Order"))
            paid += num(p, "amount");
    const double left = num(*o, "order_total") - paid;
    // With 5000 due and 3000 settled, 2000 is left: 2000 passes and 2001 is refused. The half cent
    // keeps rounding from blocking the last payment.
    if (amount <= 0 || amount > left + 0.005)
        return Reply::refuse(422, QStringLiteral("The amount must be between 1 and %1.").arg(money(left)));
    const QString op = call.body.value(QStringLiteral("operator")).toString();
    QJsonObject pay { { QStringLiteral("amount"), amount }, { QStringLiteral("operator"), op },
        { QStringLiteral("phone"), call.body.value(QStringLiteral("payment_phone")) },
        { QStringLiteral("currency_code"), o->value(QStringLiteral("currency_code")) },
        { QStringLiteral("payable_id"), id },
        { QStringLiteral("payable_type"), QStringLiteral("App\\Models\\Order") },
        { QStringLiteral("status"), op == QLatin1String("CASH") ? 2 : 1 },
        { QStringLiteral("created_at"), now() }, { QStringLiteral("user_id"), call.userId } };
    m_state.put(kPayments, pay);
    // Cash that covers the whole rest completes the order. The status is raised to 2 but not
    // lowered, so an order already validated or shipped keeps its place.
    if (same(amount, left) && op == QLatin1String("CASH")) {
        o->insert(QStringLiteral("payment_completed"), 1);
        if (whole(*o, "status") < 2)
            o->insert(QStringLiteral("status"), 2);
    }
    return Reply::json(shape(QStringLiteral("order"), expandOrder(*o)));
}

// ---- carts and groups --------------------------------------------------------

QJsonObject Service::cartReply(const QJsonObject &cart) const
{
    QJsonObject out = cart;
    if (const auto shop = m_state.find(QStringLiteral("shops"), whole(cart, "shop_id")))
        out.insert(QStringLiteral("shop"), *shop);
    QJsonArray lines;
    for (const QJsonValue &v : cart.value(QStringLiteral("products")).toArray()) {
        QJsonObject line = v.toObject();
        // The product is tried first, and the collection only when no product is found, in the
        // same order of preference as addToCart.
        if (const auto p = m_state.find(QStringLiteral("products"), whole(line, "product_id")))
            line.insert(QStringLiteral("product"), expandProduct(*p, false));
        else if (const auto c = m_state.find(QStringLiteral("collections"), whole(line, "collection_id")))
            line.insert(QStringLiteral("collection"), *c);
        lines.append(line);
    }
    out.insert(QStringLiteral("products"), lines);
    return out;
}

// Puts one line in the buyer's basket. A group belongs to a buyer and holds one cart per shop;
// both are made here on the first line that needs them.
Reply Service::addToCart(const Call &call)
{
    QString problem;
    QJsonObject line = readBody(QStringLiteral("cart_product"), call.body, &problem);
    const qint64 shopId = whole(line, "shop_id");
    const qint64 productId = whole(line, "product_id");
    const qint64 collectionId = whole(line, "collection_id");
    // A line names a product, or, without one, a box (a shop's collection).
    const bool box = productId == 0 && collectionId > 0;
    const auto product = box ? m_state.find(QStringLiteral("collections"), collectionId)
                             : m_state.find(QStringLiteral("products"), productId);
    // Comparing the shop keeps an item from being put in another shop's cart, whose delivery fee
    // and order it would then follow.
    if (!product || whole(*product, "shop_id") != shopId)
        return Reply::refuse(422,
            box ? QStringLiteral("The selected collection id is invalid.")
                : QStringLiteral("The selected product id is invalid."));
    const qint64 q = whole(line, "quantity");
    if (q < 1)
        return Reply::refuse(422, QStringLiteral("The quantity must be at least 1."));
    // The shop's price is the service's, not the buyer's: the item's, less
    // the reduction a promotion gives it.
    const double price = num(*product, "price") - num(*product, "reduction");
    // An item at 5000 with a reduction of 500 must be sent at 4500, and two of them with a line
    // total of 9000. A price the buyer's screen has kept too long is refused rather than
    // corrected.
    if (!same(num(line, "price"), price))
        return Reply::refuse(422,
            QStringLiteral("The price %1 is not the shop's price %2.")
                .arg(money(num(line, "price")), money(price)));
    if (!same(num(line, "total_price"), q * price))
        return Reply::refuse(422,
            QStringLiteral("The line's total %1 is not %2 x %3.")
                .arg(money(num(line, "total_price")), QString::number(q), money(price)));

    auto &groups = m_state.kind(QStringLiteral("groups"));
    qint64 groupId = whole(line, "group_id");
    auto g = groups.find(groupId);
    // A group that is missing, belongs to someone else or was placed already is not an error: the
    // line goes into a new group, and the answer's group_id tells the program which.
    if (g == groups.end() || whole(*g, "user_id") != call.userId || whole(*g, "status") != 0) {
        QJsonObject group { { QStringLiteral("user_id"), call.userId }, { QStringLiteral("status"), 0 },
            { QStringLiteral("currency_code"), product->value(QStringLiteral("currency_code")) },
            { QStringLiteral("created_at"), now() } };
        // The reference is made from the id, which exists only after the put; hence the second
        // lookup and the insert into the held record. Group 42 becomes G00042.
        groupId = m_state.put(QStringLiteral("groups"), group);
        g = groups.find(groupId);
        g->insert(QStringLiteral("reference"), QStringLiteral("G%1").arg(groupId, 5, 10, QLatin1Char('0')));
    }
    auto &carts = m_state.kind(QStringLiteral("carts"));
    qint64 cartId = 0;
    // The cart is found by group and shop together, so lines from the same shop gather in one
    // cart, and so later in one order with one delivery fee.
    for (const QJsonObject &c : carts)
        if (whole(c, "group_id") == groupId && whole(c, "shop_id") == shopId)
            cartId = whole(c, "id");
    if (!cartId)
        cartId = m_state.put(QStringLiteral("carts"),
            QJsonObject { { QStringLiteral("group_id"), groupId }, { QStringLiteral("shop_id"), shopId },
                { QStringLiteral("user_id"), call.userId }, { QStringLiteral("status"), 0 },
                { QStringLiteral("currency_code"), product->value(QStringLiteral("currency_code")) } });
    // A reference to the held cart: the inserts further down change the store directly.
    QJsonObject &cart = *carts.find(cartId);
    QJsonArray lines = cart.value(QStringLiteral("products")).toArray();
    QJsonObject saved;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QJsonObject l = lines.at(i).toObject();
        // Two variants of one product are separate lines. A box matches by its collection, and
        // only on lines that have no product.
        const bool match = box
            ? whole(l, "product_id") == 0 && whole(l, "collection_id") == collectionId
            : whole(l, "product_id") == productId && whole(l, "variant_id") == whole(line, "variant_id");
        if (match) {
            // The sent quantity replaces the old one and is not added to it: a cart with 2 that is
            // sent 3 holds 3. The program can thus send the same line again without raising the
            // count.
            l.insert(QStringLiteral("quantity"), q);
            l.insert(QStringLiteral("total_price"), q * price);
            lines.replace(i, l);
            saved = l;
        }
    }
    // Still empty means that no line matched, as a matched one holds at least its quantity and
    // total.
    if (saved.isEmpty()) {
        saved = line;
        saved.insert(QStringLiteral("id"), m_state.nextId(QStringLiteral("cart_products")));
        saved.insert(QStringLiteral("type"), box ? QStringLiteral("collection") : QStringLiteral("product"));
        saved.insert(QStringLiteral("type_id"), box ? collectionId : productId);
        lines.append(saved);
    }
    // The total is summed afresh from the lines instead of being adjusted, so it cannot drift when
    // a quantity is replaced.
    double total = 0;
    for (const QJsonValue &l : lines)
        total += num(l.toObject(), "total_price");
    cart.insert(QStringLiteral("products"), lines);
    cart.insert(QStringLiteral("total"), total);
    // These keys go on after the lines were stored. JSON objects are copied by value, so the
    // nested item is in the answer and not in the cart.
    saved.insert(QStringLiteral("cart_id"), cartId);
    saved.insert(QStringLiteral("group_id"), groupId);
    saved.insert(QStringLiteral("user_id"), call.userId);
    if (box)
        saved.insert(QStringLiteral("collection"), *product);
    else
        saved.insert(QStringLiteral("product"), expandProduct(*product, false));
    return Reply::json(shape(QStringLiteral("cart_product"), saved));
}

// Quotes the delivery fees of a group and changes nothing. The buyer must own the group.
Reply Service::transport(const Call &call)
{
    const qint64 groupId = readWhole(call.body.value(QStringLiteral("group_id")));
    const auto group = m_state.find(QStringLiteral("groups"), groupId);
    if (!group || whole(*group, "user_id") != call.userId)
        return Reply::refuse(422, QStringLiteral("The selected group id is invalid."));
    const qint64 cityId = readWhole(call.body.value(QStringLiteral("city_id")));
    const QString type = call.body.value(QStringLiteral("delivery_type")).toString();
    const QString speed = call.body.value(QStringLiteral("delivery_speed")).toString();
    double express = 0, premium = 0, normal = 0, fee = 0;
    QJsonArray carts;
    for (const QJsonObject &c : m_state.records(QStringLiteral("carts"))) {
        if (whole(c, "group_id") != groupId)
            continue;
        const qint64 shop = whole(c, "shop_id");
        // A buyer who collects on site pays no fee, yet the three speeds are still priced below so
        // that the program can show them.
        const double cartFee = type == QLatin1String("site") ? 0 : shippingFee(shop, cityId, speed);
        // Fees are summed per cart, as each shop sends its own goods. With one shop in the buyer's
        // city and one outside it, normal comes to 3500, premium to 5250 and express to 7000.
        express += shippingFee(shop, cityId, QStringLiteral("EXPRESS"));
        premium += shippingFee(shop, cityId, QStringLiteral("PREMIUM"));
        normal += shippingFee(shop, cityId, QStringLiteral("NORMAL"));
        fee += cartFee;
        carts.append(QJsonObject { { QStringLiteral("id"), whole(c, "id") },
            { QStringLiteral("shop_id"), shop }, { QStringLiteral("transport"), money(cartFee) },
            { QStringLiteral("express_fee"), money(shippingFee(shop, cityId, QStringLiteral("EXPRESS"))) },
            { QStringLiteral("premium_fee"), money(shippingFee(shop, cityId, QStringLiteral("PREMIUM"))) },
            { QStringLiteral("normal_fee"), money(shippingFee(shop, cityId, QStringLiteral("NORMAL"))) } });
    }
    return Reply::json(QJsonObject { { QStringLiteral("transport"), money(fee) },
        { QStringLiteral("carts"), carts }, { QStringLiteral("relay_fee"), money(0) },
        { QStringLiteral("express_fee"), money(express) }, { QStringLiteral("premium_fee"), money(premium) },
        { QStringLiteral("normal_fee"), money(normal) } });
}

// Turns a basket into orders in two passes. The first checks the orders and the group's total
// without writing; the second draws numbers and stores. A refusal for the third order therefore
// does not leave the first two behind.
Reply Service::postGroup(const Call &call)
{
    const QJsonObject sent = call.body;
    const qint64 groupId = readWhole(sent.value(QStringLiteral("group_id")));
    auto &groups = m_state.kind(QStringLiteral("groups"));
    auto g = groups.find(groupId);
    if (g == groups.end() || whole(*g, "user_id") != call.userId)
        return Reply::refuse(422, QStringLiteral("The selected group id is invalid."));
    // A placed group is refused, so sending the basket twice does not create its orders twice.
    if (whole(*g, "status") != 0)
        return Reply::refuse(422, QStringLiteral("This group has been placed already."));
    const QString type = sent.value(QStringLiteral("delivery_type")).toString();
    const QString speed = sent.value(QStringLiteral("delivery_speed")).toString();
    const qint64 cityId = readWhole(sent.value(QStringLiteral("city_id")));
    QString problem;
    QJsonArray orders;
    double total = 0, fees = 0;
    int n = 0;
    // The orders may come as a JSON text inside the form, which readList also accepts.
    for (const QJsonValue &v : readList(sent.value(QStringLiteral("orders")))) {
        ++n;
        QJsonObject order = readBody(QStringLiteral("order"), v.toObject(), &problem);
        problem.clear(); // a group's orders name their lines by their cart
        const qint64 cartId = whole(order, "cart_id");
        const auto cart = m_state.find(QStringLiteral("carts"), cartId);
        // The cart must be part of this very group, whose owner was checked above; that also ties
        // the cart to the buyer.
        if (!cart || whole(*cart, "group_id") != groupId)
            return Reply::refuse(422, QStringLiteral("Order %1: the selected cart id is invalid.").arg(n));
        // The lines are the cart's, as the service holds them.
        QJsonArray lines;
        double sum = 0;
        for (const QJsonValue &l : cart->value(QStringLiteral("products")).toArray()) {
            QJsonObject line = l.toObject();
            // The line's id belongs to the cart's numbering. It is kept as cart_product_id, and
            // the second pass gives the line an id of its own among the order lines.
            line.remove(QStringLiteral("id"));
            line.insert(QStringLiteral("cart_product_id"), whole(l.toObject(), "id"));
            sum += num(line, "total_price");
            lines.append(line);
        }
        // The sum comes from the cart's held lines, so an order made from an outdated basket is
        // caught here.
        if (!same(num(order, "total"), sum))
            return Reply::refuse(422,
                QStringLiteral("Order %1: the total %2 is not its cart's %3.")
                    .arg(n)
                    .arg(money(num(order, "total")), money(sum)));
        const double fee
            = type == QLatin1String("site") ? 0 : shippingFee(whole(*cart, "shop_id"), cityId, speed);
        // The fee is worked out again by the rule used in transport, so the sender must have asked
        // for the same city, type and speed.
        if (!same(num(order, "transport"), fee))
            return Reply::refuse(422,
                QStringLiteral("Order %1: the delivery fee %2 is not %3.")
                    .arg(n)
                    .arg(money(num(order, "transport")), money(fee)));
        order.insert(QStringLiteral("products"), lines);
        // An order placed without a delivery address record carries its
        // amount due before the fee; the group's amount due adds the fees.
        const double due = amountDue(order, sum) + fee;
        const double sent = num(order, "order_total");
        // With lines of 9000 and a fee of 1000, both 10000 and 9000 are accepted. Either way 10000
        // is stored, so later payments are measured against the full amount.
        if (!same(sent, due) && !same(sent, due - fee))
            return Reply::refuse(422,
                QStringLiteral("Order %1: the amount due %2 is not %3.").arg(n).arg(money(sent), money(due)));
        order.insert(QStringLiteral("order_total"), due);
        order.insert(QStringLiteral("shop_id"), whole(*cart, "shop_id"));
        // An order that names no currency takes its shop's.
        if (order.value(QStringLiteral("currency_code")).toString().isEmpty())
            if (const auto shop = m_state.find(QStringLiteral("shops"), whole(*cart, "shop_id")))
                order.insert(QStringLiteral("currency_code"), shop->value(QStringLiteral("currency_code")));
        // Amounts and fees are kept apart, because an order's due already contains its fee; adding
        // due to total as it is would count the fee twice in the group's sum.
        total += due - fee;
        fees += fee;
        orders.append(order);
    }
    if (orders.isEmpty())
        return Reply::refuse(422, QStringLiteral("A group needs at least one order."));
    const double groupTotal = readDecimal(sent.value(QStringLiteral("group_total")));
    // Also compares the whole, since this sum is what the buyer is asked to pay for the group.
    if (!same(groupTotal, total + fees))
        return Reply::refuse(422,
            QStringLiteral("The group's amount due %1 is not %2.")
                .arg(money(groupTotal), money(total + fees)));

    const QString method = sent.value(QStringLiteral("payment_method")).toString();
    const bool cod = sent.value(QStringLiteral("payment_type")).toString() == QLatin1String("COD");
    QJsonArray orderIds;
    // From here on there are no more refusals, so numbers can be drawn and records stored.
    for (const QJsonValue &v : orders) {
        QJsonObject order = v.toObject();
        order.remove(QStringLiteral("id"));
        const qint64 id = m_state.nextId(kOrders);
        order.insert(QStringLiteral("id"), id);
        // The service names a checkout's orders: the buyer's own numbering
        // starts again in every basket.
        order.insert(QStringLiteral("reference"), QStringLiteral("W%1").arg(id, 6, 10, QLatin1Char('0')));
        order.insert(QStringLiteral("group_id"), groupId);
        order.insert(QStringLiteral("user_id"), call.userId);
        // Payment on delivery starts at -2, as no payment is awaited. The others start at 1 and
        // are moved to 2 or 0 by settlePayment. "validate" accepts both starts.
        order.insert(QStringLiteral("status"), cod ? -2 : 1);
        order.insert(QStringLiteral("created_at"), now());
        order.insert(QStringLiteral("updated_at"), now());
        QJsonArray lines;
        for (const QJsonValue &l : order.value(QStringLiteral("products")).toArray()) {
            QJsonObject line = l.toObject();
            // Numbered from the same sequence as the lines of counter orders, so a line id is not
            // shared between the two ways of selling.
            line.insert(QStringLiteral("id"), m_state.nextId(QStringLiteral("order_products")));
            line.insert(QStringLiteral("order_id"), id);
            lines.append(line);
        }
        order.insert(QStringLiteral("products"), lines);
        m_state.put(kOrders, order);
        orderIds.append(id);
    }
    // Copied as they were sent, for display; the figures below come from the service's own sums
    // instead.
    for (const char *key : { "delivery_type", "delivery_speed", "payment_method", "payment_type",
             "payment_phone", "contact_phone", "customer_name", "address" })
        g->insert(QString::fromLatin1(key), sent.value(QString::fromLatin1(key)));
    g->insert(QStringLiteral("city_id"), cityId);
    g->insert(QStringLiteral("total"), total);
    g->insert(QStringLiteral("transport"), fees);
    g->insert(QStringLiteral("group_total"), total + fees);
    // This list has two readers: settlePayment walks it to reach the orders, and groupsOf takes
    // its presence as the sign that the group was placed.
    g->insert(QStringLiteral("order_ids"), orderIds);
    // Leaving status 0 closes the group: addToCart will open a new one for the next line, and
    // postGroup will refuse this one.
    g->insert(QStringLiteral("status"), cod ? -2 : 1);
    for (auto c = m_state.kind(QStringLiteral("carts")).begin();
         c != m_state.kind(QStringLiteral("carts")).end(); ++c)
        if (whole(*c, "group_id") == groupId)
            c->insert(QStringLiteral("status"), 1);
    // Cash and payment on delivery create no payment here. The rest get a single pending one for
    // the group, which settlePayment later splits per order.
    if (!cod && method != QLatin1String("CASH")) {
        QJsonObject pay { { QStringLiteral("amount"), total + fees }, { QStringLiteral("operator"), method },
            { QStringLiteral("phone"), sent.value(QStringLiteral("payment_phone")) },
            { QStringLiteral("currency_code"), g->value(QStringLiteral("currency_code")) },
            { QStringLiteral("payable_id"), groupId },
            { QStringLiteral("payable_type"), QStringLiteral("App\\Models\\Group") },
            { QStringLiteral("status"), 1 }, { QStringLiteral("created_at"), now() },
            { QStringLiteral("user_id"), call.userId } };
        const qint64 payId = m_state.put(kPayments, pay);
        // Kept on the group so that the program can follow the payment it is waiting for.
        g->insert(QStringLiteral("payment_id"), payId);
        if (m_paymentDelay > 0)
            QTimer::singleShot(m_paymentDelay, this, [this, payId] {
                settlePayment(payId, 2);
                m_state.save();
            });
    }
    // Copied after the last change to the group, so the answer has its status, totals and payment
    // id.
    QJsonObject out = *g;
    QJsonArray shown;
    for (const QJsonValue &id : orderIds)
        shown.append(expandOrder(*m_state.find(kOrders, readWhole(id))));
    out.insert(QStringLiteral("orders"), shown);
    return Reply::json(shape(QStringLiteral("group"), out), 201);
}

// Lists the caller's placed groups. An open basket has no order_ids yet and so is left out.
Reply Service::groupsOf(const Call &call)
{
    return list(call, QStringLiteral("group"), QStringLiteral("groups"), [&](const QJsonObject &g) {
        return whole(g, "user_id") == call.userId && g.contains(QStringLiteral("order_ids"));
    });
}

// ---- partners ------------------------------------------------------------------

// A customer or supplier, read and checked by shopRecord.
static Reply postPartner(State &state, const QJsonObject &record, const QString &kind, const QString &store,
    const std::function<QJsonObject(QJsonObject)> &expand)
{
    // A free function shared by customers and suppliers, which differ in store and kind; the state
    // and the way to expand the answer are therefore handed in.
    const qint64 shopId = whole(record, "shop_id");
    const qint64 id = whole(record, "id");
    std::optional<QJsonObject> held = id ? state.find(store, id) : std::nullopt;
    // A new one sent again under its client key (its first answer was lost)
    // is the one already kept, not a second.
    const QString uid = record.value(QStringLiteral("uid")).toString();
    // The client key is looked up within the same shop, so two shops whose programs made the same
    // key do not get each other's record.
    if (!id && !uid.isEmpty())
        held = state.findWhere(store, [&](const QJsonObject &r) {
            return whole(r, "shop_id") == shopId && r.value(QStringLiteral("uid")).toString() == uid;
        });
    // An id that is not held is refused instead of being created under that number.
    if (id && !held)
        return Reply::refuse(404, QStringLiteral("No %1 with the id %2.").arg(kind).arg(id));
    // The caller's right was checked for the shop named in the body. Without this test, an id from
    // another shop could be changed by naming one's own.
    if (held && whole(*held, "shop_id") != shopId)
        return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
    // Keys that were not sent keep their held values, so a form may send just the fields it knows.
    QJsonObject merged = held.value_or(QJsonObject {});
    for (auto k = record.begin(); k != record.end(); ++k)
        merged.insert(k.key(), k.value());
    if (!held) {
        // Without an id the store gives the new record its own number, which put returns.
        merged.remove(QStringLiteral("id"));
        merged.insert(QStringLiteral("created_at"), now());
    }
    merged.insert(QStringLiteral("updated_at"), now());
    const qint64 saved = state.put(store, merged);
    return Reply::json(shape(kind, expand(*state.find(store, saved))), held ? 200 : 201);
}

// shopRecord checks fields, shop and right, and postPartner finds or creates the record. The
// lambda lends it the expansion, which needs this service.
Reply Service::postCustomer(const Call &call)
{
    Reply refusal;
    const std::optional<QJsonObject> record = shopRecord(
        call, call.body, QStringLiteral("customer"), QStringLiteral("create-Customer"), &refusal);
    return record ? postPartner(m_state, *record, QStringLiteral("customer"), QStringLiteral("customers"),
               [this](QJsonObject r) { return expandPartner(std::move(r)); })
                  : refusal;
}

// ---- deliveries ----------------------------------------------------------------

Reply Service::postDelivery(const Call &call)
{
    QJsonObject body = call.body;
    // Some forms name the shop "shop"; it is copied to "shop_id" before the table is applied, and
    // a "shop_id" that was sent has precedence.
    if (!body.contains(QStringLiteral("shop_id")) && body.contains(QStringLiteral("shop")))
        body.insert(QStringLiteral("shop_id"), body.value(QStringLiteral("shop")));
    Reply refusal;
    std::optional<QJsonObject> read
        = shopRecord(call, body, QStringLiteral("delivery"), QStringLiteral("create-Delivery"), &refusal);
    if (!read)
        return refusal;
    QJsonObject delivery = *read;
    const qint64 shopId = whole(delivery, "shop_id");
    const qint64 orderId = whole(delivery, "order_id");
    std::optional<QJsonObject> order;
    if (orderId) {
        order = m_state.find(kOrders, orderId);
        if (!order || whole(*order, "shop_id") != shopId)
            return Reply::refuse(422, QStringLiteral("The selected order id is invalid."));
        // Status 3 is what "validate" gives an order, so its goods have left stock by the time
        // they are sent out.
        if (whole(*order, "status") < 3)
            return Reply::refuse(422, QStringLiteral("Only a validated order can be delivered."));
    }
    // The receiver comes as its record (a form's JSON text): one of the
    // shop's by its id, or a new one, kept with the shop's receivers; the
    // delivery holds it by its id.
    const QJsonObject sentReceiver = delivery.take(QStringLiteral("receiver")).toObject();
    // The delivery's own receiver_id has precedence, and the nested record's id is used when it is
    // 0.
    qint64 receiverId = whole(delivery, "receiver_id") ?: whole(sentReceiver, "id");
    if (receiverId) {
        const auto r = m_state.find(QStringLiteral("receivers"), receiverId);
        if (!r || whole(*r, "shop_id") != shopId)
            return Reply::refuse(422, QStringLiteral("The selected receiver id is invalid."));
    }
    // A form left blank still sends an empty receiver. Only a name or a phone that is more than
    // spaces creates or updates one.
    const bool named = !sentReceiver.value(QStringLiteral("name")).toString().trimmed().isEmpty()
        || !sentReceiver.value(QStringLiteral("phone")).toString().trimmed().isEmpty();
    if (named) {
        QJsonObject receiver
            = receiverId ? *m_state.find(QStringLiteral("receivers"), receiverId) : QJsonObject {};
        // Nulls do not wipe what is held, and the id and shop in the sent record are ignored, so
        // an update cannot renumber a receiver or move it to another shop.
        for (auto k = sentReceiver.begin(); k != sentReceiver.end(); ++k)
            if (!k.value().isNull() && k.key() != QLatin1String("id") && k.key() != QLatin1String("shop_id"))
                receiver.insert(k.key(), k.value());
        receiver.insert(QStringLiteral("shop_id"), shopId);
        receiver.insert(QStringLiteral("updated_at"), now());
        if (!receiverId) {
            receiver.insert(QStringLiteral("status"), 1);
            receiver.insert(QStringLiteral("created_at"), now());
        }
        // For a known receiver the id is already in the record and stays; for a new one it is the
        // number just given.
        receiverId = m_state.put(QStringLiteral("receivers"), receiver);
    }
    if (receiverId)
        delivery.insert(QStringLiteral("receiver_id"), receiverId);
    QJsonArray lines;
    for (const QJsonValue &v : readList(delivery.value(QStringLiteral("products")))) {
        QJsonObject line = withoutNulls(v.toObject());
        // Nulls were dropped first, so a quantity sent as "null" counts as none and is refused
        // here.
        if (whole(line, "quantity") < 1)
            return Reply::refuse(422, QStringLiteral("A delivery line needs a quantity of at least 1."));
        if (!whole(line, "id"))
            line.insert(QStringLiteral("id"), m_state.nextId(QStringLiteral("delivery_products")));
        lines.append(line);
    }
    const QString reference = delivery.value(QStringLiteral("reference")).toString();
    const std::optional<QJsonObject> held = m_state.findWhere(QStringLiteral("deliveries"),
        [&](const QJsonObject &d) { return d.value(QStringLiteral("reference")).toString() == reference; });
    if (held && whole(*held, "shop_id") != shopId)
        return Reply::refuse(422, QStringLiteral("The reference %1 is taken.").arg(reference));
    QJsonObject record = held.value_or(QJsonObject {});
    for (auto k = delivery.begin(); k != delivery.end(); ++k)
        record.insert(k.key(), k.value());
    // Nulls are dropped after the merge, not before it: a date sent as "null" first covers the
    // held date and then disappears with it, which is how a form clears a field.
    record = withoutNulls(record);
    // Replaces the sent lines by the checked ones, which now have ids; it must follow the merge.
    record.insert(QStringLiteral("products"), lines);
    record.insert(
        QStringLiteral("id"), held ? whole(*held, "id") : m_state.nextId(QStringLiteral("deliveries")));
    // A new delivery starts at 0, the one status from which deliveryAction takes "processed".
    if (!held) {
        record.insert(QStringLiteral("status"), 0);
        record.insert(QStringLiteral("created_at"), now());
        record.insert(QStringLiteral("creator_id"), call.userId);
    }
    const qint64 id = m_state.put(QStringLiteral("deliveries"), record);
    QJsonObject out = *m_state.find(QStringLiteral("deliveries"), id);
    // The order is nested in the answer alone; the stored delivery keeps order_id.
    if (order)
        out.insert(QStringLiteral("order"), expandOrder(*order));
    return Reply::json(shape(QStringLiteral("delivery"), withReceiver(out)), held ? 200 : 201);
}

// Moves a delivery along 0, 1, 2, 3, one status per call, with the right checked in the delivery's
// own shop.
Reply Service::deliveryAction(const Call &call, const QString &verb, qint64 id)
{
    auto &deliveries = m_state.kind(QStringLiteral("deliveries"));
    auto d = deliveries.find(id);
    if (d == deliveries.end())
        return Reply::refuse(404, QStringLiteral("No delivery %1.").arg(id));
    if (!can(call.userId, whole(*d, "shop_id"), QStringLiteral("process-Delivery")))
        return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
    static const QMap<QString, QPair<qint64, qint64>> steps { { QStringLiteral("processed"), { 0, 1 } },
        { QStringLiteral("shipped"), { 1, 2 } }, { QStringLiteral("delivered"), { 2, 3 } } };
    // "cancel" is kept out of the table because it starts from two statuses. step is at the end
    // for it, so the cancel branch has to return before step is read.
    const auto step = steps.constFind(verb);
    const bool cancel = verb == QLatin1String("cancel");
    if (step == steps.constEnd() && !cancel)
        return Reply::refuse(
            501, QStringLiteral("The sandbox does not answer /delivery/action/%1.").arg(verb));
    // A delivery is canceled before it leaves.
    if (cancel) {
        if (whole(*d, "status") != 0 && whole(*d, "status") != 1)
            return Reply::refuse(
                422, QStringLiteral("A delivery in status %1 cannot be canceled.").arg(whole(*d, "status")));
        d->insert(QStringLiteral("status"), -1);
        return Reply::json(shape(QStringLiteral("delivery"), withReceiver(*d)));
    }
    if (whole(*d, "status") != step->first)
        return Reply::refuse(422,
            QStringLiteral("A delivery in status %1 cannot take \"%2\".").arg(whole(*d, "status")).arg(verb));
    d->insert(QStringLiteral("status"), step->second);
    QJsonObject out = *d;
    // Delivered: the order is, once nothing of it is left to ship.
    auto order = m_state.kind(kOrders).find(whole(*d, "order_id"));
    if (order != m_state.kind(kOrders).end()) {
        if (verb == QLatin1String("delivered")) {
            d->insert(QStringLiteral("delivered_date"), now());
            // Only an order between validated and shipped, 3 to 5, is raised to 6. A canceled one
            // stays canceled.
            if (whole(*order, "status") >= 3 && whole(*order, "status") < 6)
                order->insert(QStringLiteral("status"), 6);
            order->insert(QStringLiteral("updated_at"), now());
        }
        // The copy taken before is out of date once the delivery date is set, so it is taken again
        // before the order is nested in.
        out = *d;
        out.insert(QStringLiteral("order"), expandOrder(*order));
    }
    return Reply::json(shape(QStringLiteral("delivery"), withReceiver(out)));
}

// ---- returns ---------------------------------------------------------------------

QJsonObject Service::expandReturn(QJsonObject record) const
{
    const auto order = m_state.find(kOrders, whole(record, "order_id"));
    if (order)
        record.insert(QStringLiteral("order"), expandOrder(*order));
    QJsonArray lines;
    for (const QJsonValue &v : record.value(QStringLiteral("products")).toArray()) {
        QJsonObject line = v.toObject();
        if (order)
            for (const QJsonValue &l : order->value(QStringLiteral("products")).toArray())
                if (whole(l.toObject(), "id") == whole(line, "order_item_id"))
                    line.insert(QStringLiteral("order_item"), l);
        if (const auto s = m_state.find(QStringLiteral("stocks"), whole(line, "stock_id")))
            line.insert(QStringLiteral("stock"), expandStock(*s));
        // What comes back, as every line names what it refers to.
        if (line.value(QStringLiteral("type")).toString() == QLatin1String("product"))
            if (const auto p = m_state.find(QStringLiteral("products"), whole(line, "type_id")))
                line.insert(QStringLiteral("returnable"), *p);
        lines.append(line);
    }
    record.insert(QStringLiteral("products"), lines);
    return record;
}

// Stores a return against an order. It compares each line with what was sold and what has come
// back already; the stock itself moves later, when returnAction validates it.
Reply Service::postReturn(const Call &call)
{
    QJsonObject body = call.body;
    if (!body.contains(QStringLiteral("shop_id")) && body.contains(QStringLiteral("shop")))
        body.insert(QStringLiteral("shop_id"), body.value(QStringLiteral("shop")));
    QString problem;
    QJsonObject record = withoutNulls(readBody(QStringLiteral("return"), body, &problem));
    if (!problem.isEmpty())
        return Reply::refuse(422, problem);
    const qint64 shopId = whole(record, "shop_id");
    if (!can(call.userId, shopId, QStringLiteral("create-Return")))
        return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
    const auto order = m_state.find(kOrders, whole(record, "order_id"));
    if (!order || whole(*order, "shop_id") != shopId)
        return Reply::refuse(422, QStringLiteral("The selected order id is invalid."));
    // Status 2 is the first one at which an order is paid, so pending and canceled orders are
    // refused here.
    if (whole(*order, "status") < 2)
        return Reply::refuse(422, QStringLiteral("Only goods handed over can be returned."));
    // What of each order line was returned already, by returns not canceled.
    const qint64 returnId = whole(record, "id");
    // Quantities by order line, over this order's other returns. The return being sent is left out
    // by its id, or saving it again would count its own goods against it.
    QMap<qint64, qint64> returned;
    for (const QJsonObject &r : m_state.records(QStringLiteral("returns")))
        if (whole(r, "order_id") == whole(*order, "id") && whole(r, "status") != -1
            && whole(r, "id") != returnId)
            for (const QJsonValue &l : r.value(QStringLiteral("products")).toArray())
                returned[whole(l.toObject(), "order_item_id")] += whole(l.toObject(), "quantity");
    QJsonArray lines;
    double total = 0;
    for (const QJsonValue &v : record.value(QStringLiteral("products")).toArray()) {
        QJsonObject line = withoutNulls(v.toObject());
        const qint64 item = whole(line, "order_item_id");
        // Copied out of the loop as a value, since the array it comes from is a temporary that is
        // gone afterwards.
        std::optional<QJsonObject> sold;
        for (const QJsonValue &l : order->value(QStringLiteral("products")).toArray())
            if (whole(l.toObject(), "id") == item)
                sold = l.toObject();
        if (!sold)
            return Reply::refuse(422, QStringLiteral("The order has no line %1.").arg(item));
        const qint64 q = whole(line, "quantity");
        // With 5 sold and 2 returned before, 3 are left: 3 passes, 4 is refused. A line without
        // earlier returns reads as 0 from the map.
        const qint64 left = whole(*sold, "quantity") - returned.value(item);
        if (q < 1 || q > left)
            return Reply::refuse(
                422, QStringLiteral("Line %1: %2 can be returned, not %3.").arg(item).arg(left).arg(q));
        // The amount given back may be lower than what was paid, for worn goods say, but not
        // higher than the sold line's total after its reduction.
        if (num(line, "total_amount") > num(*sold, "total_price") + 0.005)
            return Reply::refuse(422,
                QStringLiteral("Line %1: the amount %2 is more than was paid, %3.")
                    .arg(item)
                    .arg(money(num(line, "total_amount")), money(num(*sold, "total_price"))));
        // The goods go back to the stock they were sold from unless the form names another;
        // returnAction needs this id to find it.
        if (!whole(line, "stock_id"))
            line.insert(QStringLiteral("stock_id"), whole(*sold, "stock_id"));
        if (!whole(line, "id"))
            line.insert(QStringLiteral("id"), m_state.nextId(QStringLiteral("return_products")));
        total += num(line, "total_amount");
        lines.append(line);
    }
    if (lines.isEmpty())
        return Reply::refuse(422, QStringLiteral("A return needs at least one line."));
    std::optional<QJsonObject> held
        = returnId ? m_state.find(QStringLiteral("returns"), returnId) : std::nullopt;
    QJsonObject kept = held.value_or(QJsonObject {});
    for (auto k = record.begin(); k != record.end(); ++k)
        kept.insert(k.key(), k.value());
    // Lines and totals are written after the merge so that the ones worked out here replace those
    // sent.
    kept.insert(QStringLiteral("products"), lines);
    kept.insert(QStringLiteral("total"), total);
    kept.insert(QStringLiteral("total_amount"), total);
    // A new return starts at 0 and waits for returnAction. Its date may be the one sent, for a
    // return entered late.
    if (!held) {
        kept.remove(QStringLiteral("id"));
        kept.insert(QStringLiteral("status"), 0);
        keepCreatedOrNow(kept);
        kept.insert(QStringLiteral("creator_id"), call.userId);
    }
    const qint64 id = m_state.put(QStringLiteral("returns"), kept);
    return Reply::json(
        shape(QStringLiteral("return"), expandReturn(*m_state.find(QStringLiteral("returns"), id))),
        held ? 200 : 201);
}

// Moves a return one step, with the right checked in the return's own shop.
Reply Service::returnAction(const Call &call, const QString &verb, qint64 id)
{
    auto &returns = m_state.kind(QStringLiteral("returns"));
    auto r = returns.find(id);
    if (r == returns.end())
        return Reply::refuse(404, QStringLiteral("No return %1.").arg(id));
    if (!can(call.userId, whole(*r, "shop_id"), QStringLiteral("process-Return")))
        return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
    // "validate" accepts a new return and also a canceled one. Once at 1 no step leads back to 0
    // or -1, so the goods below are put back in stock at most once per return.
    static const QMap<QString, QPair<QList<qint64>, qint64>> steps {
        { QStringLiteral("validate"), { { 0, -1 }, 1 } }, { QStringLiteral("process"), { { 1 }, 2 } },
        { QStringLiteral("delivered"), { { 2 }, 3 } }, { QStringLiteral("cancel"), { { 0 }, -1 } }
    };
    const auto step = steps.constFind(verb);
    if (step == steps.constEnd())
        return Reply::refuse(501, QStringLiteral("The sandbox does not answer /return/action/%1.").arg(verb));
    if (!step->first.contains(whole(*r, "status")))
        return Reply::refuse(422,
            QStringLiteral("A return in status %1 cannot take \"%2\".").arg(whole(*r, "status")).arg(verb));
    r->insert(QStringLiteral("status"), step->second);
    // Validated, the goods are back in the branch they left.
    if (verb == QLatin1String("validate")) {
        r->insert(QStringLiteral("validator_id"), call.userId);
        auto &stocks = m_state.kind(QStringLiteral("stocks"));
        for (const QJsonValue &l : r->value(QStringLiteral("products")).toArray()) {
            // A line whose stock record is not held moves nothing, and the others still do.
            auto s = stocks.find(whole(l.toObject(), "stock_id"));
            if (s == stocks.end())
                continue;
            moveStock(m_state, *s, whole(l.toObject(), "quantity"),
                QStringLiteral("Return %1").arg(r->value(QStringLiteral("reference")).toString()),
                call.userId, now());
        }
    }
    return Reply::json(shape(QStringLiteral("return"), expandReturn(*r)));
}

// ---- purchases and supplies -----------------------------------------------------

// A form's fields read through a kind's table, its shop named by "shop_id"
// or "shop", with nulls dropped; `problem` names what does not hold.
static QJsonObject formRecord(const Call &call, const QString &kind, QString *problem)
{
    // Works on a copy of the body, because the call is constant and the shop may have to be added
    // under the name the table knows.
    QJsonObject body = call.body;
    if (!body.contains(QStringLiteral("shop_id")) && body.contains(QStringLiteral("shop")))
        body.insert(QStringLiteral("shop_id"), body.value(QStringLiteral("shop")));
    return withoutNulls(readBody(kind, body, problem));
}

// The common gate for a posted record of a shop. It tests in turn that the fields can be read,
// that the shop exists and that the caller holds the right there. The refusal is filled exactly
// when nothing is returned, so callers must look at the result before they use either.
std::optional<QJsonObject> Service::shopRecord(const Call &call, const QJsonObject &body, const QString &kind,
    const QString &permission, Reply *refusal) const
{
    QString problem;
    const QJsonObject record = readBody(kind, body, &problem);
    if (!problem.isEmpty()) {
        *refusal = Reply::refuse(422, problem);
        return std::nullopt;
    }
    const qint64 shopId = whole(record, "shop_id");
    if (!m_state.find(QStringLiteral("shops"), shopId)) {
        *refusal = Reply::refuse(422, QStringLiteral("The selected shop id is invalid."));
        return std::nullopt;
    }
    if (!can(call.userId, shopId, permission)) {
        *refusal = Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        return std::nullopt;
    }
    return record;
}

// The counterpart for forms: it accepts the shop under either name and drops nulls, which
// shopRecord does not do. It does not look the shop up itself, but asks for the right in it.
std::optional<QJsonObject> Service::shopForm(
    const Call &call, const QString &kind, const QString &permission, Reply *refusal) const
{
    QString problem;
    const QJsonObject record = formRecord(call, kind, &problem);
    if (!problem.isEmpty()) {
        *refusal = Reply::refuse(422, problem);
        return std::nullopt;
    }
    if (!can(call.userId, whole(record, "shop_id"), permission)) {
        *refusal = Reply::refuse(403, QStringLiteral("This action is unauthorized."));
        return std::nullopt;
    }
    return record;
}

// Shared by purchases and supplies, whose callers have already checked the lines and summed the
// total. The lines passed in replace those in the record.
Reply Service::keepByReference(const Call &call, const QString &store, const QString &kind,
    const QJsonObject &record, const QJsonArray &lines, double total)
{
    // The same reference is the same record: sent again, it is updated.
    const auto held = byIdOrReference(store, record.value(QStringLiteral("reference")).toString());
    QJsonObject kept = held.value_or(QJsonObject {});
    // The sent keys come first and the checked lines, total and id after them; in the other order
    // the sender's figures would win.
    for (auto k = record.begin(); k != record.end(); ++k)
        kept.insert(k.key(), k.value());
    kept.insert(QStringLiteral("products"), lines);
    kept.insert(QStringLiteral("total_amount"), total);
    kept.insert(QStringLiteral("id"), held ? whole(*held, "id") : m_state.nextId(store));
    // Status 0 is where both step tables of stepRecord begin, so a new record waits for
    // "validate".
    if (!held) {
        kept.insert(QStringLiteral("status"), 0);
        kept.insert(QStringLiteral("created_at"), now());
        kept.insert(QStringLiteral("creator_id"), call.userId);
    }
    const qint64 id = m_state.put(store, kept);
    return Reply::json(shape(kind, expandLines(kind, *m_state.find(store, id))), held ? 200 : 201);
}

// Stores an order to a supplier after checking each line's product and the sum. No stock moves
// here.
Reply Service::postPurchase(const Call &call)
{
    Reply refusal;
    const std::optional<QJsonObject> form
        = shopForm(call, QStringLiteral("purchase"), QStringLiteral("create-Purchase"), &refusal);
    if (!form)
        return refusal;
    QJsonObject record = *form;
    const qint64 shopId = whole(record, "shop_id");
    if (const qint64 supplier = whole(record, "supplier_id")) {
        const auto s = m_state.find(QStringLiteral("suppliers"), supplier);
        // The supplier must belong to the same shop. Its record is copied into the purchase as it
        // stands now.
        if (!s || whole(*s, "shop_id") != shopId)
            return Reply::refuse(422, QStringLiteral("The selected supplier id is invalid."));
        record.insert(QStringLiteral("supplier"), *s);
    }
    double total = 0;
    QJsonArray lines;
    int n = 0;
    for (const QJsonValue &v : record.value(QStringLiteral("products")).toArray()) {
        QJsonObject line = withoutNulls(v.toObject());
        ++n;
        // A line of 12 at 250 must carry 3000. There is no room for a line reduction here, unlike
        // in an order.
        const double expected = whole(line, "quantity") * num(line, "unit_price");
        if (whole(line, "quantity") < 1 || !same(num(line, "total_amount"), expected))
            return Reply::refuse(422,
                QStringLiteral("Line %1: the total %2 is not %3 x %4.")
                    .arg(n)
                    .arg(money(num(line, "total_amount")), QString::number(whole(line, "quantity")),
                        money(num(line, "unit_price"))));
        if (!whole(line, "id"))
            line.insert(QStringLiteral("id"), m_state.nextId(QStringLiteral("purchase_products")));
        // The worked-out amount is added, not the sent one, so differences within the tolerance do
        // not pile up over many lines.
        total += expected;
        lines.append(line);
    }
    if (lines.isEmpty())
        return Reply::refuse(422, QStringLiteral("A purchase needs at least one line."));
    // The total may be left out; it is then filled with the lines' sum by keepByReference.
    if (record.contains(QStringLiteral("total_amount")) && !same(num(record, "total_amount"), total))
        return Reply::refuse(422,
            QStringLiteral("The purchase's total %1 is not its lines' %2.")
                .arg(money(num(record, "total_amount")), money(total)));
    return keepByReference(
        call, QStringLiteral("purchases"), QStringLiteral("purchase"), record, lines, total);
}

// Stores a supply, the goods received, with or without a purchase behind it. Stock is raised
// later, when stepRecord marks it delivered.
Reply Service::postBatch(const Call &call)
{
    Reply refusal;
    const std::optional<QJsonObject> form
        = shopForm(call, QStringLiteral("batch"), QStringLiteral("create-Batch"), &refusal);
    if (!form)
        return refusal;
    QJsonObject record = *form;
    const qint64 shopId = whole(record, "shop_id");
    std::optional<QJsonObject> purchase;
    if (const qint64 pid = whole(record, "purchase_id")) {
        purchase = m_state.find(QStringLiteral("purchases"), pid);
        if (!purchase || whole(*purchase, "shop_id") != shopId)
            return Reply::refuse(422, QStringLiteral("The selected purchase id is invalid."));
        // Status 1 is what "validate" gives a purchase, so one that is new or canceled cannot be
        // received.
        if (whole(*purchase, "status") < 1)
            return Reply::refuse(422, QStringLiteral("Only a validated purchase can be received."));
    }
    double total = 0;
    QJsonArray lines;
    int n = 0;
    for (const QJsonValue &v : record.value(QStringLiteral("products")).toArray()) {
        QJsonObject line = withoutNulls(v.toObject());
        ++n;
        const qint64 q = whole(line, "quantity");
        if (q < 1)
            return Reply::refuse(422, QStringLiteral("Line %1: the quantity must be at least 1.").arg(n));
        // A line is compared with the purchase only when it names one of its lines; goods that
        // came in addition are accepted as they are.
        if (purchase && whole(line, "purchase_item_id")) {
            std::optional<QJsonObject> ordered;
            for (const QJsonValue &l : purchase->value(QStringLiteral("products")).toArray())
                if (whole(l.toObject(), "id") == whole(line, "purchase_item_id"))
                    ordered = l.toObject();
            if (!ordered)
                return Reply::refuse(422, QStringLiteral("Line %1: the purchase has no such line.").arg(n));
            // With 10 ordered and 4 counted as received, 6 are left. The count is raised by
            // stepRecord when a supply is delivered, not when it is posted.
            const qint64 left = whole(*ordered, "quantity") - whole(*ordered, "batch_items_count");
            if (q > left)
                return Reply::refuse(
                    422, QStringLiteral("Line %1: %2 are left to receive, not %3.").arg(n).arg(left).arg(q));
        }
        if (!whole(line, "id"))
            line.insert(QStringLiteral("id"), m_state.nextId(QStringLiteral("batch_products")));
        total += num(line, "total_amount");
        lines.append(line);
    }
    if (lines.isEmpty())
        return Reply::refuse(422, QStringLiteral("A supply needs at least one line."));
    return keepByReference(call, QStringLiteral("batches"), QStringLiteral("batch"), record, lines, total);
}

// Moves a purchase or a supply one step; the kind selects the right that is asked for and the
// table of steps.
Reply Service::stepRecord(
    const Call &call, const QString &store, const QString &kind, const QString &verb, qint64 id)
{
    auto &records = m_state.kind(store);
    auto r = records.find(id);
    if (r == records.end())
        return Reply::refuse(404, QStringLiteral("No %1 %2.").arg(kind).arg(id));
    const bool supply = kind == QLatin1String("batch");
    if (!can(call.userId, whole(*r, "shop_id"),
            supply ? QStringLiteral("process-Batch") : QStringLiteral("process-Purchase")))
        return Reply::refuse(403, QStringLiteral("This action is unauthorized."));
    // A purchase: validated, then delivered; a supply: validated, processed, delivered.
    const QMap<QString, QPair<QList<qint64>, qint64>> steps = supply
        ? QMap<QString, QPair<QList<qint64>, qint64>> { { QStringLiteral("validate"), { { 0 }, 1 } },
              { QStringLiteral("process"), { { 1 }, 2 } }, { QStringLiteral("delivered"), { { 2 }, 3 } },
              { QStringLiteral("cancel"), { { 0, 1, 2 }, -1 } } }
        : QMap<QString, QPair<QList<qint64>, qint64>> { { QStringLiteral("validate"), { { 0 }, 1 } },
              { QStringLiteral("delivered"), { { 1 }, 2 } }, { QStringLiteral("cancel"), { { 0, 1 }, -1 } } };
    const auto step = steps.constFind(verb);
    if (step == steps.constEnd())
        return Reply::refuse(
            501, QStringLiteral("The sandbox does not answer /%1/action/%2.").arg(kind, verb));
    if (!step->first.contains(whole(*r, "status")))
        return Reply::refuse(422,
            QStringLiteral("A %1 in status %2 cannot take \"%3\".")
                .arg(kind)
                .arg(whole(*r, "status"))
                .arg(verb));
    r->insert(QStringLiteral("status"), step->second);
    if (verb == QLatin1String("validate"))
        r->insert(QStringLiteral("validator_id"), call.userId);
    // A supply delivered: its goods are in the branch's stock, and its
    // purchase's lines count what was received.
    if (supply && verb == QLatin1String("delivered")) {
        auto &stocks = m_state.kind(QStringLiteral("stocks"));
        // Stays at the end when the supply has no purchase, and the counting below is then skipped
        // while the stock still moves.
        auto purchase = m_state.kind(QStringLiteral("purchases")).find(whole(*r, "purchase_id"));
        for (const QJsonValue &v : r->value(QStringLiteral("products")).toArray()) {
            const QJsonObject line = v.toObject();
            // Each line is received into its own branch; the supply's stands
            // for a line that names none.
            const qint64 branch = whole(line, "warehouse_id") ?: whole(*r, "warehouse_id");
            qint64 stockId = whole(line, "stock_id");
            // Without a stock id the line is matched by type and id, as a supply may bring in
            // things other than products; branch 0 accepts a stock in whichever branch comes
            // first.
            if (!stockId)
                for (const QJsonObject &s : stocks)
                    if (whole(s, "stockable_id") == whole(line, "type_id")
                        && s.value(QStringLiteral("stockable_type")).toString()
                            == line.value(QStringLiteral("type")).toString()
                        && (branch == 0 || whole(s, "warehouse_id") == branch)) {
                        stockId = whole(s, "id");
                        break;
                    }
            auto s = stocks.find(stockId);
            if (s != stocks.end())
                moveStock(m_state, *s, whole(line, "quantity"),
                    QStringLiteral("Supply %1").arg(r->value(QStringLiteral("reference")).toString()),
                    call.userId, now());
            if (purchase != m_state.kind(QStringLiteral("purchases")).end()) {
                // The JSON array is a copy, so the changed line is put back into it and the array
                // back into the purchase. With 4 received and 6 more, the count becomes 10, and
                // postBatch then finds 0 left.
                QJsonArray ordered = purchase->value(QStringLiteral("products")).toArray();
                for (qsizetype i = 0; i < ordered.size(); ++i) {
                    QJsonObject o = ordered.at(i).toObject();
                    if (whole(o, "id") == whole(line, "purchase_item_id")) {
                        o.insert(QStringLiteral("batch_items_count"),
                            whole(o, "batch_items_count") + whole(line, "quantity"));
                        ordered.replace(i, o);
                    }
                }
                purchase->insert(QStringLiteral("products"), ordered);
            }
        }
    }
    return Reply::json(shape(kind, expandLines(kind, *r)));
}

// Adds a user to a shop's staff or updates the place already held there. The right to add staff is
// asked for in that shop.
Reply Service::postAdministrator(const Call &call)
{
    Reply refusal;
    std::optional<QJsonObject> read = shopRecord(
        call, call.body, QStringLiteral("administrator"), QStringLiteral("add_admin-Shop"), &refusal);
    if (!read)
        return refusal;
    QJsonObject member = *read;
    const qint64 shopId = whole(member, "shop_id");
    const qint64 userId = whole(member, "user_id");
    const auto user = m_state.find(QStringLiteral("users"), userId);
    if (!user)
        return Reply::refuse(422, QStringLiteral("The selected user id is invalid."));
    // Each name must be a held role, so a misspelled one is refused rather than giving a member
    // without rights.
    const QJsonArray names = member.value(QStringLiteral("user_roles_names")).toArray();
    QStringList given;
    QJsonArray roles;
    for (const QJsonValue &name : names) {
        const auto role = m_state.findWhere(QStringLiteral("roles"), [&](const QJsonObject &r) {
            return r.value(QStringLiteral("name")).toString() == name.toString();
        });
        if (!role)
            return Reply::refuse(422, QStringLiteral("The role %1 does not exist.").arg(name.toString()));
        roles.append(*role);
        // The rights of the roles are gathered into one list, which is then stored flat on the
        // member beside the roles themselves.
        given += rights::ofRole(name.toString());
    }
    if (roles.isEmpty())
        return Reply::refuse(422, QStringLiteral("The user roles names field is required."));
    const qint64 branch = whole(member, "warehouse_id");
    if (branch) {
        const auto w = m_state.find(QStringLiteral("warehouses"), branch);
        if (!w || whole(*w, "shop_id") != shopId)
            return Reply::refuse(422, QStringLiteral("The selected warehouse id is invalid."));
    }
    // One record per user and shop: sending the same user again changes roles and branch instead
    // of adding a second membership.
    std::optional<QJsonObject> held = staffOf(userId, shopId);
    QJsonObject record = held.value_or(QJsonObject {});
    // Written key by key instead of merging the body, so nothing but what is listed here enters
    // the stored record.
    record.insert(QStringLiteral("shop_id"), shopId);
    record.insert(QStringLiteral("user_id"), userId);
    record.insert(QStringLiteral("warehouse_id"), branch);
    record.insert(QStringLiteral("username"), member.value(QStringLiteral("username")).toString());
    record.insert(QStringLiteral("status"), 1);
    record.insert(QStringLiteral("user_roles_names"), names);
    // Two roles may grant the same right; the repeats are removed before the list is stored.
    given.removeDuplicates();
    record.insert(QStringLiteral("permissions"), QJsonArray::fromStringList(given));
    record.insert(QStringLiteral("roles"), roles);
    record.insert(QStringLiteral("user"), *user);
    // The password never goes back; the service keeps only whether one was set.
    if (!call.body.value(QStringLiteral("password")).toString().isEmpty())
        record.insert(QStringLiteral("has_password"), true);
    const qint64 id = m_state.put(QStringLiteral("administrators"), record);
    return Reply::json(
        shape(QStringLiteral("administrator"), *m_state.find(QStringLiteral("administrators"), id)),
        held ? 200 : 201);
}

// The same path as postCustomer, with the suppliers' store and the right to create suppliers.
Reply Service::postSupplier(const Call &call)
{
    Reply refusal;
    const std::optional<QJsonObject> record = shopRecord(
        call, call.body, QStringLiteral("supplier"), QStringLiteral("create-Supplier"), &refusal);
    return record ? postPartner(m_state, *record, QStringLiteral("supplier"), QStringLiteral("suppliers"),
               [this](QJsonObject r) { return expandPartner(std::move(r)); })
                  : refusal;
}

} // namespace sandbox
