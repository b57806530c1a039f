/*
 * Fills the wide order table page by page and carries out its row menu. The table calls `fetch`,
 * which reads a page through the order controller, narrows it to what the person may see and turns
 * each order into a row with `rowOf`. Each row keeps its whole order, and the methods that take a
 * row number work from the copy `rowOrder` gives. The paging of the last read stays in `m_paging`
 * for the top bar. A saved order or payment replaces its one row, while a change of the customer
 * filter reads the table again.
 */
#include "features/orders/pages/OrderTableModel.h"

#include "controllers/DataController.h"
#include "core/format/Format.h"
#include "core/i18n/Translator.h"
#include "core/messages/Detached.h"
#include "core/messages/Navigation.h"
#include "features/orders/controllers/OrderController.h"
#include "features/orders/controllers/OrderFollowUps.h"
#include "features/orders/pages/PaymentFormModel.h"
#include "features/orders/pages/widgets/OrderCardModel.h"
#include "platform/ProgramServices.h"
#include "utils/Permissions.h"

#include <QCoro/QCoroTask>
#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

QString tablePrice(double amount)
{
    // The table's prices carry no currency sign.
    return formatPrice(QString(), amount);
}

// The next step's icon in the row menu, by the order's status.
QString tableStepIcon(qint64 status)
{
    switch (status) {
    case OrderStatus::Unpaid:
    case OrderStatus::Paid:
    case OrderStatus::Placed:
        return u"\u2713"_s; // a check mark
    case OrderStatus::Validated:
        return u"\u2705"_s; // a check mark in a circle
    case OrderStatus::Processed:
        return u"\u27A4"_s; // send
    default:
        return u"\u26F6"_s; // full screen
    }
}

} // namespace

// The first three must stay the selection, the products and the customer: the constructor freezes
// columns by count, not by key.
QList<PagedTableModel::Column> OrderTableModel::columns()
{
    const auto column = &PagedTableModel::column;
    return {
        PagedTableModel::selectionColumn(),
        column("act", "Products", false, 110),
        column("customer", "Customer", true, 200),
        column("total", "Sub Total", true, 150),
        column("transport", "Transport", true, 150),
        column("order_total", "Order Total", true, 150),
        column("payments", "Payments", false, 150),
        column("payments_left", "Amount left", true, 150),
        column("status", "Status", true, 150),
        column("created_at", "Date", true, 180),
        column("payment_method", "Payment method", true, 180),
        column("warehouse", "Branch", true, 150),
        column("address", "Address", true, 200),
        column("quarter", "Quarter", true, 200),
        column("city", "City", true, 200),
        column("country", "Country", true, 200),
    };
}

// Starts with no controller; `classBegin` finds it once QML has placed the object in its engine.
// Until then `fetch` gives an empty page and `runAction` does nothing.
OrderTableModel::OrderTableModel(QObject *parent)
    : OrderTableModel(nullptr, parent)
{
}

// A controller given to the constructor is kept. Otherwise the one found here must also go into
// the follow-ups, whose order controller the constructor had set to null.
void OrderTableModel::classBegin()
{
    if (m_controller)
        return;
    m_controller = ProgramServices::of(this).find<OrderController>();
    m_followUps.orders = m_controller;
}

OrderTableModel::OrderTableModel(OrderController *orders, QObject *parent)
    : QObject(parent)
    , m_controller(orders)
    , m_followUps(OrderFollowUps::programUses())
{
    m_followUps.orders = orders;
    m_table.setColumns(columns());
    // The selection, the products and the customer stay in place.
    m_table.setFrozenColumns(3);
    // The table is a member, so the lambda that captures `this` goes with the model. A read still
    // waiting when the model is destroyed is dealt with inside `fetch`.
    m_table.setFetch(
        [this](int size, PagedTableModel::Sort sort, QString token) { return fetch(size, sort, token); });
    // These are what `paging()` gives before the first page arrives. `fetch` builds its request
    // from its own arguments and does not read them.
    m_paging.perPage = 20;
    m_paging.orderBy = u"updated_at"_s;
}

// The set is taken whole, its order controller included, so that one replaces the controller the
// constructor put there.
void OrderTableModel::setFollowUps(OrderFollowUps::Uses uses)
{
    m_followUps = std::move(uses);
}

// Sets the shop of the next request and reads nothing itself: the rows shown stay until the table
// is fetched again.
void OrderTableModel::setShopId(qint64 id)
{
    if (m_shopId == id)
        return;
    m_shopId = id;
    m_paging.shopId = id;
    Q_EMIT shopIdChanged();
}

void OrderTableModel::reload()
{
    m_table.refresh();
}

// A coroutine: the arguments are taken by value because they must outlive the wait, while the
// model itself may not. Without a controller the page comes back empty.
QCoro::Task<PagedTable<OrderTableRow>::Page> OrderTableModel::fetch(
    int size, PagedTableModel::Sort sort, QString token)
{
    Pagination paging = PagedTableModel::pagingFor(m_shopId, size, sort, token, m_searchText);
    PagedTable<OrderTableRow>::Page page;
    if (!m_controller)
        co_return page;
    // The store reads the page that `to` names, and the hub then holds every
    // page read since the first, in order; the server reads the one `page`
    // names and answers with that page alone.
    const bool stored = m_controller->data() && m_controller->data()->isOffline();
    if (stored) {
        // The slice below needs a page number of at least 1, as page 0 would give a negative
        // start.
        paging.page = std::max<qint64>(paging.page, 1);
        paging.to = paging.page;
    }
    // Must be taken before the wait. Afterwards the model may be gone, and then no member may be
    // touched, so just the local page is returned.
    QPointer<OrderTableModel> self(this);
    auto loading = m_controller->loadData(paging);
    const QVariantMap result = co_await loading;
    if (!self)
        co_return page;
    QList<Order> orders = result.value(u"orders"_s).value<QList<Order>>();
    // Cuts the wanted page out of all those the hub holds: page 3 of 20 starts at index 40 and
    // takes up to 20 orders. A start past the end gives an empty list.
    if (stored)
        orders = orders.mid((paging.page - 1) * size, size);
    // The service answers a staff member every branch's orders; the phone
    // list shows only those the person's branch rights give, and so does
    // the table.
    const OrderLists::BranchRights rights = m_controller->lists().branchRights();
    // Must come after the slice, whose offsets count the orders as the hub holds them. A page may
    // therefore show fewer rows than `size`.
    orders.removeIf([&rights](const Order &order) { return !rights.sees(order); });
    // An answer without paging leaves the request's own in place, so the top bar and the token
    // below still have a page number.
    m_paging = result.contains(u"pagination"_s) ? result.value(u"pagination"_s).value<Pagination>() : paging;
    Q_EMIT pagingChanged();
    const QString language = PagedTableModel::language();
    for (const Order &order : orders)
        page.rows.append(rowOf(order, language));
    // A token is always given: the table treats every page as having a next.
    page.nextToken = QString::number(m_paging.page);
    page.total = m_paging.total;
    co_return page;
}

// Needs nothing of the model, so it is static and serves fetched pages, edited orders and saved
// payments alike. The order is copied into the row, and the menu and the panels read that copy
// later.
OrderTableRow OrderTableModel::rowOf(const Order &order, const QString &language)
{
    OrderTableRow row;
    row.order = order;
    // An order without a products list counts as 0 lines and shows "(0)"; one with three lines
    // shows "(3)".
    const qsizetype lines = order.products ? order.products->size() : 0;
    row.act = { .text = u"("_s + QString::number(lines) + u")"_s, .count = int(lines) };
    row.customer = { .text = order.getTitle(),
        .reference = order.reference,
        .photo = order.getPhoto(),
        .hasCustomer = bool(order.customer) };
    row.total = tablePrice(order.getTotal());
    row.transport = tablePrice(order.transport);
    row.orderTotal = tablePrice(order.orderTotal);
    row.payments = { .text = tablePrice(order.getTotalPayments()), .advanced = order.advanced };
    const double left = PaymentFormModel::leftToPay(order);
    // An amount is shown only for an advanced order with something left: 60 left gives the
    // formatted 60 and marks the cell as owing. With 0 left, or when the order is not advanced,
    // the cell reads "-".
    const bool owing = order.advanced && left > 0;
    row.paymentsLeft
        = { .text = owing ? tablePrice(left) : u"-"_s, .advanced = order.advanced, .owing = owing };
    row.status = { .text = order.getStatusText(), .color = order.getStatusColor() };
    row.createdAt = formatDateToShortLocale(order.createdDate().dateTime, language, true);
    row.paymentMethod = paymentMethodCell(order.paymentMethod, order.payments);
    row.warehouse = order.warehouse ? order.warehouse->code : u"-"_s;
    // Points into the order's own customer, so it is good only as long as `order` is; the row
    // takes copies of the texts.
    const Customer *customer = order.customer ? &*order.customer : nullptr;
    // The customer's address comes first and the order's own stands in when it is empty. The
    // quarter and the city have no such substitute and stay blank.
    row.address = customer && !customer->address.isEmpty() ? customer->address : order.address;
    row.quarter = customer && customer->quarter ? customer->quarter->name : QString();
    row.city = customer && customer->city ? customer->city->name : QString();
    row.country = customer && customer->country ? customer->country->name : order.customerName;
    return row;
}

QList<Order> OrderTableModel::orders() const
{
    QList<Order> out;
    for (const OrderTableRow &row : m_table.rows())
        out.append(row.order);
    return out;
}

// The entries appear in the order they are added, so moving a block moves its menu item. Take an
// order with id 12 and status Validated: besides a possible next step it gets view, print and
// share, and delivery if the person may create one. It gets no edit, as the test is for a status
// below Validated, and no cancel.
QVariantList OrderTableModel::rowActions(int row) const
{
    QVariantList out;
    if (row < 0 || row >= m_table.rowCount())
        return out;
    const Order order = rowOrder(row);
    // A missing id and an id of 0 both count as none. A negative id passes here but not the
    // stricter test for "view", which asks for an id above 0.
    const bool hasId = order.id.has_value() && *order.id != 0;
    enum Accent { Plain, AccentIcon, AccentText };
    // A question goes along with the steps that need the user's agreement, "next" and "cancel".
    // `runAction` asks nothing itself, so the answer must be had before it is called.
    const auto entry = [&out](const QString &action, const QString &text, const QString &icon,
                           const QString &question = {}, Accent accent = Plain) {
        out.append(QVariant::fromValue(OrderRowAction { .action = action,
            .text = text,
            .icon = icon,
            .question = question,
            .accentIcon = accent == AccentIcon,
            .accentText = accent == AccentText }));
    };
    // A step the record has no path for is not offered: no entry says "-".
    if (hasId && order.status >= OrderStatus::Placed && order.status <= OrderStatus::Processed
        && order.hasAction())
        entry(
            u"next"_s, order.getActionText(), tableStepIcon(order.status), order.getActionTextDescription());
    if (order.id.value_or(0) > 0)
        entry(u"view"_s, tr_(u"View Order"_s), u"\U0001F441"_s);
    // The range tests here and above compare statuses as numbers, so they depend on the numeric
    // order of the status values.
    if (!order.id || order.status < OrderStatus::Validated)
        entry(u"edit"_s, tr_(u"Edit Order"_s), u"\u270E"_s);
    if (::can(u"edit"_s, u"Return"_s) && order.status == OrderStatus::Sent)
        entry(u"return"_s, tr_(u"Create Return"_s), u"\u21A9"_s, {}, AccentIcon);
    entry(u"print"_s, tr_(u"Print"_s), u"\U0001F5A8"_s);
    if (::can(u"create"_s, u"Delivery"_s) && order.status == OrderStatus::Validated)
        entry(u"delivery"_s, tr_(u"Create Delivery"_s), u"\U0001F69A"_s);
    // An order without an id can be cancelled whatever its status.
    if (order.status == OrderStatus::Paid || order.status == OrderStatus::Placed || !hasId)
        entry(u"cancel"_s, tr_(u"Cancel"_s), QString(), tr_(u"Are you sure to cancel the order?"_s),
            AccentText);
    entry(u"share"_s, tr_(u"Share Order"_s), u"\U0001F441"_s);
    return out;
}

// A row out of range or a missing controller makes this do nothing, and so does an action not
// named below, such as "print". The order is a copy, so it stays whole if the table changes while
// a step is under way.
void OrderTableModel::runAction(int row, const QString &action)
{
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return;
    const Order order = rowOrder(row);
    if (action == u"next") {
        m_controller->action(order);
    } else if (action == u"cancel") {
        // The row stays as it is; the hub and the store follow the server.
        m_controller->cancel(order);
    } else if (action == u"view" || action == u"edit") {
        // The controller gets the order before the page is opened, for both viewing and editing.
        m_controller->setOrder(order);
        const QString shop = QString::number(order.shopId);
        // Shop 7 and reference A12 give "/businesses/7/edit_order/A12?&shop_id=7".
        const QString route
            = u"/businesses/"_s + shop + u"/edit_order/"_s + order.reference + u"?&shop_id="_s + shop;
        if (action == u"view") {
            Navigation::to(route);
            return;
        }
        // The lambda captures nothing and takes all it needs as arguments. Arguments are kept in
        // the coroutine's frame, whereas captures would live in the lambda object, which is gone
        // once `runAction` returns. The model and the controller come as guarded pointers, as
        // either may be destroyed while the form is open.
        auto edit = [](QPointer<OrderTableModel> self, QPointer<OrderController> orders, QString route,
                        int row) -> QCoro::Task<> {
            if (!orders)
                co_return;
            auto opening = orders->openFormRoute(route);
            const std::optional<Order> saved = co_await opening;
            // No value means that the form gave back no saved order, and the row then stays as it
            // was.
            if (!saved || !self || !orders)
                co_return;
            // The saved order goes in before the signal, so that whoever answers `orderChanged`
            // finds the new copy.
            orders->addShopOrder(*saved);
            Q_EMIT orders->orderChanged();
            self->m_table.replaceRow(row, rowOf(*saved, PagedTableModel::language()));
        };
        startDetached(edit(this, m_controller, route, row), u"orders: editing an order"_s);
    } else if (action == u"return") {
        // The follow-ups and the order are passed by value, for the same reason as in the edit
        // above: they must last until the form is done. The delivery below is built the same way.
        auto creating = [](OrderFollowUps::Uses uses, Order order) -> QCoro::Task<> {
            auto waiting = OrderFollowUps::newReturn(uses, order);
            co_await waiting;
        };
        startDetached(creating(m_followUps, order), u"orders: a new return"_s);
    } else if (action == u"delivery") {
        auto creating = [](OrderFollowUps::Uses uses, Order order) -> QCoro::Task<> {
            auto waiting = OrderFollowUps::newDelivery(uses, order);
            co_await waiting;
        };
        startDetached(creating(m_followUps, order), u"orders: a new delivery"_s);
    }
}

QString OrderTableModel::rowReference(int row) const
{
    return rowOrder(row).reference;
}

// Checks the row itself so that no link is asked for an empty order; the result is then an empty
// text.
QString OrderTableModel::rowShareLink(int row) const
{
    return m_controller && row >= 0 && row < m_table.rowCount() ? m_controller->shareLink(rowOrder(row))
                                                                : QString();
}

QString OrderTableModel::rowDate(int row) const
{
    return formatDateToLocale(rowOrder(row).createdDate().dateTime, PagedTableModel::language());
}

bool OrderTableModel::rowAdvanced(int row) const
{
    return rowOrder(row).advanced;
}

// Lists each payment, paid or not, and lets the `paid` flag tell them apart. Unlike the table's
// cells, the amounts carry the order's currency.
QVariantList OrderTableModel::rowPayments(int row) const
{
    QVariantList out;
    if (row < 0 || row >= m_table.rowCount())
        return out;
    const Order order = rowOrder(row);
    const QString language = PagedTableModel::language();
    for (const Payment &payment : order.payments)
        out.append(QVariant::fromValue(OrderPaymentLine { .logo = OrderCardModel::logoOf(payment.operator_),
            .amount = formatPrice(order.currencyCode, payment.amount),
            .date = formatDateToLocale(payment.createdDate().dateTime, language),
            .paid = payment.status == PaymentStatus::Paid }));
    return out;
}

// Looks at the amount left alone, so an order that is not advanced can owe here while its "Amount
// left" cell reads "-".
bool OrderTableModel::owesPayment(int row) const
{
    if (row < 0 || row >= m_table.rowCount())
        return false;
    const Order order = rowOrder(row);
    return PaymentFormModel::leftToPay(order) > 0;
}

// A row out of range gives a default order, not an error. Callers that must tell the two apart
// check the row number first.
Order OrderTableModel::rowOrder(int row) const
{
    return row >= 0 && row < m_table.rowCount() ? m_table.rows().at(row).order : Order();
}

// The controller's copy and the shop's figures are brought up to date before the signal, so that
// its listeners read the new state. Just the one row is rebuilt, with no new read of the page;
// without a controller, that is all that happens.
void OrderTableModel::paymentSaved(int row, const Order &order)
{
    if (m_controller) {
        m_controller->addShopOrder(order);
        m_controller->refreshFigures(order.shopId);
        Q_EMIT m_controller->orderChanged();
    }
    m_table.replaceRow(row, rowOf(order, PagedTableModel::language()));
}

void OrderTableModel::toggleCustomer(int row)
{
    if (!m_controller || row < 0 || row >= m_table.rowCount())
        return;
    const Order order = rowOrder(row);
    if (!order.customer)
        return;
    // A reference to the controller's own list: the edits below are made in place, so the signals
    // that tell of them must be emitted here by hand.
    QList<Customer> &chosen = m_controller->customers;
    bool removed = false;
    // Looks for the row's customer by id and leaves the loop at the first match, as the removal
    // shifts the later places. With 4 and 9 chosen, a row of customer 9 leaves just 4; with 4
    // alone, customer 9 is appended.
    for (qsizetype i = 0; i < chosen.size(); ++i)
        if (chosen.at(i).id == order.customerId) {
            chosen.removeAt(i);
            removed = true;
            break;
        }
    if (!removed)
        chosen.append(*order.customer);
    Q_EMIT m_controller->filtersChanged();
    Q_EMIT m_controller->changed();
    // Comes last, because the new read goes through the controller and must find the changed
    // customer list.
    reload();
}

#include "moc_OrderTableModel.cpp"
